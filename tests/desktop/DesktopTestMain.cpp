// Desktop tests run inside one Qt application object on the offscreen platform: a
// QApplication, as the program's own, since Qt's test header (built against the widgets)
// takes the application object for one.
#include "desktop/kit/WerkPool.h"
#include "desktop/stijl/Vensterstijl.h"

#include <QApplication>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    vdv::Vensterstijl::Kies();
    const int uitkomst = RUN_ALL_TESTS();
    // Work a test left running must end before the statics it uses are destroyed.
    vdv::WerkPool::RondAf();
    return uitkomst;
}
