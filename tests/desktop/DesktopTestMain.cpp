// Desktop tests run inside one Qt application object on the offscreen platform.
#include "desktop/kit/WerkPool.h"
#include "desktop/stijl/Vensterstijl.h"

#include <QGuiApplication>
#include <QtQml/QQmlExtensionPlugin>
#include <gtest/gtest.h>

Q_IMPORT_QML_PLUGIN(VededuveziPlugin)

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    vdv::Vensterstijl::Kies();
    const int uitkomst = RUN_ALL_TESTS();
    // Work a test left running must end before the statics it uses are destroyed.
    vdv::WerkPool::RondAf();
    return uitkomst;
}
