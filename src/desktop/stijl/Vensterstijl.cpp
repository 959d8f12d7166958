#include "desktop/stijl/Vensterstijl.h"

#include <QQuickStyle>
#include <QString>
#include <QtQml/QQmlExtensionPlugin>

// The style is a static QML module: its plugin is linked in with the code that selects it.
Q_IMPORT_QML_PLUGIN(Vededuvezi_VensterstijlPlugin)

namespace vdv::Vensterstijl {

void Kies()
{
    QQuickStyle::setStyle(QString::fromLatin1(Naam));
}

} // namespace vdv::Vensterstijl
