#include "rendering/QtTypeface.h"

#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QThread>
#include <atomic>
#include <barrier>
#include <fstream>
#include <functional>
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

// Runs `werk` on a thread of its own, as a window's render thread draws, until that thread
// has ended.
void OpEigenDraad(std::function<void()> werk)
{
    std::unique_ptr<QThread> draad(QThread::create(std::move(werk)));
    draad->start();
    draad->wait();
}

// A window's render thread ends with the window, and the next window's render thread draws
// with the typefaces the first one asked for first (the default typeface and those of the
// system's fonts are made where they are first asked for), possibly under the same thread
// id: each thread draws with fonts of its own, and an ended thread's fonts go with it.
TEST(QtTypefaceDradenTest, RenderThreadsOneAfterTheOtherDrawWithTheTypefaceTheFirstMade)
{
    struct Geval {
        const char* naam;
        std::function<std::shared_ptr<const QtTypeface>()> maak;
    };
    const Geval gevallen[] = {
        {"font file", [] { return Astro(); }},
        {"system family", [] { return QtTypeface::UitFamilie(QStringLiteral("DejaVu Sans")); }},
    };
    for (const Geval& g : gevallen) {
        const auto hier = g.maak();
        ASSERT_TRUE(hier) << g.naam;
        const Meting verwacht = Meet(*hier, 13.0f);
        const Meting verwachtGroter = Meet(*hier, 21.5f);
        ASSERT_FALSE(verwacht.voortgang.empty()) << g.naam;

        std::shared_ptr<const QtTypeface> typeface;
        Meting eerste, tweede, tweedeGroter;
        bool eersteHeeft = false, tweedeHeeft = false;
        OpEigenDraad([&] {
            typeface = g.maak();
            if (!typeface) return;
            eerste = Meet(*typeface, 13.0f);
            eersteHeeft = typeface->HeeftGlyph(U'Z');
        });
        ASSERT_TRUE(typeface) << g.naam;
        OpEigenDraad([&] {
            tweede = Meet(*typeface, 13.0f);
            tweedeGroter = Meet(*typeface, 21.5f);
            tweedeHeeft = typeface->HeeftGlyph(U'Z');
        });
        EXPECT_TRUE(eerste == verwacht) << g.naam;
        EXPECT_TRUE(tweede == verwacht) << g.naam;
        EXPECT_TRUE(tweedeGroter == verwachtGroter) << g.naam;
        EXPECT_TRUE(eersteHeeft && tweedeHeeft) << g.naam;
        // And on this thread, which did not draw with it yet.
        EXPECT_TRUE(Meet(*typeface, 13.0f) == verwacht) << g.naam;
        EXPECT_EQ(typeface->Familienaam(), hier->Familienaam()) << g.naam;
        EXPECT_EQ(typeface->GlyphAantal(), hier->GlyphAantal()) << g.naam;
    }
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
