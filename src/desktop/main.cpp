#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QtQml/QQmlExtensionPlugin>

#include "desktop/shell/QmlStart.h"

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Vededuvezi"));
    QGuiApplication::setOrganizationName(QStringLiteral("Vededuvezi"));
    QQuickStyle::setStyle(QStringLiteral("Fusion"));

    QQmlApplicationEngine engine;
    if (vdv::LaadHoofdvenster(engine) == nullptr) return 1;
    return QGuiApplication::exec();
}
