// The splash as it is drawn: the logo of the program's data folder on white, at its own
// size, in a window of the splash's size without decorations that says when it is drawn.
#include "desktop/shell/SplashWindow.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(SplashWindowTest, AFixedWindowWithoutDecorationsAboveTheOthers)
{
    SplashWindow splash;
    EXPECT_EQ(splash.objectName(), QStringLiteral("splash"));
    EXPECT_EQ(splash.size(), QSize(734, 550));
    EXPECT_EQ(splash.minimumSize(), QSize(734, 550));
    EXPECT_EQ(splash.maximumSize(), QSize(734, 550));
    EXPECT_TRUE(splash.flags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(splash.flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(splash.flags() & Qt::WindowType_Mask, Qt::SplashScreen);
}

TEST(SplashWindowTest, TheLogoFitsTheWindowCentredWithItsProportions)
{
    struct Geval {
        QSizeF logo, venster;
        QRectF verwacht;
    };
    const Geval gevallen[] = {
        {{734, 550}, {734, 550}, {0, 0, 734, 550}},
        // 734 / 100 = 7.34 across, 550 / 50 = 11 down: the width decides, 367 high, (550 - 367) / 2 above.
        {{100, 50}, {734, 550}, {0, 91.5, 734, 367}},
        // 550 / 100 = 5.5 down decides: 275 wide, (734 - 275) / 2 on the left.
        {{50, 100}, {734, 550}, {229.5, 0, 275, 550}},
        // Larger than the window: scaled down by 734 / 1468 = 0.5.
        {{1468, 1100}, {734, 550}, {0, 0, 734, 550}},
        {{0, 0}, {734, 550}, {}},
    };
    for (const auto& g : gevallen) {
        const QRectF vlak = SplashWindow::LogoVlak(g.logo, g.venster);
        EXPECT_EQ(vlak, g.verwacht) << g.logo.width() << "x" << g.logo.height();
    }
}

TEST(SplashWindowTest, ShowsTheLogoOfTheDataFolderOnWhiteAndSaysWhenItIsDrawn)
{
    // The logo as the data folder holds it, laid on white by hand.
    const QImage bron =
        QImage(QStringLiteral(VDV_SOURCE_DIR "/data/images/sternwaldlogo.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(bron.size(), QSize(734, 550));
    const auto opWit = [](QRgb p) {
        const int a = qAlpha(p);
        const auto kanaal = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
        return QColor(kanaal(qRed(p)), kanaal(qGreen(p)), kanaal(qBlue(p)));
    };

    SplashWindow splash;
    ASSERT_FALSE(splash.Logo().isNull());
    const QImage beeld = splash.Beeld();
    ASSERT_EQ(beeld.size(), QSize(734, 550));
    // Every 7th pixel of every 5th row: the logo's own colours where it is opaque, white
    // where it is clear, nothing moved or scaled.
    int gekleurd = 0, afwijkend = 0;
    for (int y = 0; y < bron.height(); y += 5) {
        for (int x = 0; x < bron.width(); x += 7) {
            const QColor verwacht = opWit(bron.pixel(x, y));
            const QColor gezien = beeld.pixelColor(x, y);
            if (verwacht != QColor(Qt::white)) ++gekleurd;
            if (std::abs(verwacht.red() - gezien.red()) > 2 || std::abs(verwacht.green() - gezien.green()) > 2 ||
                std::abs(verwacht.blue() - gezien.blue()) > 2)
                ++afwijkend;
        }
    }
    EXPECT_GT(gekleurd, 500) << "the logo has colour to compare";
    EXPECT_EQ(afwijkend, 0);

    QSignalSpy getekend(&splash, &SplashWindow::getekend);
    EXPECT_FALSE(splash.IsGetekend());
    splash.show();
    EXPECT_TRUE(getekend.count() == 1 || getekend.wait(10000));
    EXPECT_TRUE(splash.IsGetekend());
    splash.requestUpdate();
    QCoreApplication::processEvents();
    EXPECT_EQ(getekend.count(), 1) << "only the first frame";
}

// The window the main window replaces goes by deleteLater(), as the application lets it
// go: handling its own deferred delete reads nothing of it afterwards (the sanitizer
// preset sees a read of the freed window otherwise).
TEST(SplashWindowTest, GoesByDeleteLaterWithoutReadingItselfAfterwards)
{
    auto* splash = new SplashWindow;
    QSignalSpy getekend(splash, &SplashWindow::getekend);
    splash->show();
    ASSERT_TRUE(getekend.count() == 1 || getekend.wait(10000));
    QPointer<SplashWindow> bewaakt(splash);
    splash->close();
    splash->deleteLater();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(bewaakt.isNull());
}

} // namespace
} // namespace vdv
