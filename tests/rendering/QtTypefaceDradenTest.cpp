#include "rendering/QtTypeface.h"

#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <atomic>
#include <barrier>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

namespace vdv::test {
namespace {

std::shared_ptr<const QtTypeface> Astro()
{
    std::ifstream in(std::string(VDV_SOURCE_DIR) + "/data/fonts/DejaVuSansAstro.ttf", std::ios::binary);
    const std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return QtTypeface::UitData(data);
}

struct Meting {
    std::vector<qreal> voortgang;
    QImage beeld;
    bool operator==(const Meting&) const = default;
};

// The advances of a line of text at one size, asked of the typeface anew as a canvas does
// for every text it draws, and the line drawn.
Meting Meet(const QtTypeface& typeface, float grootte)
{
    static const QString tekst = QStringLiteral("The quick brown fox jumps over the lazy dog 0123456789 "
                                                "ZON MAAN \u00B0' \u2609\u263D\u263F\u2640\u2642\u2643\u2644");
    const QRawFont font = typeface.OpGrootte(grootte);
    const QList<quint32> glyphs = font.glyphIndexesForString(tekst);
    Meting uit;
    QList<QPointF> posities;
    qreal x = 0;
    for (const QPointF& v : font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics)) {
        uit.voortgang.push_back(v.x());
        posities.push_back(QPointF(x, 0));
        x += v.x();
    }
    uit.beeld = QImage(static_cast<int>(x) + 4, static_cast<int>(grootte * 1.5f), QImage::Format_ARGB32_Premultiplied);
    uit.beeld.fill(Qt::white);
    QPainter p(&uit.beeld);
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(posities);
    p.drawGlyphRun(QPointF(2, grootte), run);
    return uit;
}

// A new size every round (the fractional sizes of a window being resized), so the
// threads meet at fonts whose glyphs are not yet loaded.
float Grootte(int ronde)
{
    return 8.0f + static_cast<float>(ronde) / 64.0f;
}

TEST(QtTypefaceDradenTest, ThreadsMeasuringTheSameSizesAtOnceGetTheOneThreadResult)
{
    constexpr int Draden = 4, Rondes = 300;
    // The reference comes from a typeface of its own, so the threads below start from an
    // empty cache and make their sizes while the others measure.
    const auto referentie = Astro();
    ASSERT_TRUE(referentie);
    std::vector<Meting> verwacht;
    for (int r = 0; r < Rondes; ++r) verwacht.push_back(Meet(*referentie, Grootte(r)));
    ASSERT_FALSE(verwacht.front().voortgang.empty());

    const auto typeface = Astro();
    std::atomic<int> afwijkend{0};
    // Every round starts on all threads together, so they load the new size's glyphs at once.
    std::barrier samen(Draden);
    std::vector<std::thread> draden;
    for (int d = 0; d < Draden; ++d) {
        draden.emplace_back([&] {
            for (int r = 0; r < Rondes; ++r) {
                samen.arrive_and_wait();
                for (int keer = 0; keer < 2; ++keer)
                    if (!(Meet(*typeface, Grootte(r)) == verwacht[static_cast<std::size_t>(r)])) ++afwijkend;
            }
        });
    }
    for (auto& d : draden) d.join();
    EXPECT_EQ(afwijkend.load(), 0);
}

TEST(QtTypefaceDradenTest, EachThreadDrawsWithItsOwnFont)
{
    const auto typeface = Astro();
    ASSERT_TRUE(typeface);
    // QRawFont compares equal exactly when two fonts share one engine.
    for (const float grootte : {10.0f, 14.0f}) {
        const QRawFont hier = typeface->OpGrootte(grootte);
        EXPECT_TRUE(hier == typeface->OpGrootte(grootte)) << grootte; // kept for this thread
        QRawFont daar, daarNogmaals;
        std::thread([&] {
            daar = typeface->OpGrootte(grootte);
            daarNogmaals = typeface->OpGrootte(grootte);
        }).join();
        ASSERT_TRUE(daar.isValid());
        EXPECT_FALSE(hier == daar) << grootte;
        EXPECT_TRUE(daar == daarNogmaals) << grootte;
        EXPECT_EQ(daar.pixelSize(), grootte);
        EXPECT_EQ(hier.pixelSize(), grootte);
    }
}

} // namespace
} // namespace vdv::test
