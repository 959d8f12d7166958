// Real wheels drawn to PNG: the files land in the test's temporary folder for a person
// to look at, and a few are compared with the golden images in data/golden (a change
// of more than a small share of pixels fails). Set VDV_GOLDEN_SCHRIJVEN=1 to write the
// golden images anew after a deliberate change of the drawing, and look at them.

#include "EchteKaarten.h"
#include "rendering/WielBitmap.h"

#include <QImage>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace vdv::test {
namespace {

namespace fs = std::filesystem;

// One folder per test process: test runs of other worktrees write the same file names.
fs::path UitvoerMap()
{
    const fs::path map = fs::temp_directory_path() / ("vdv-wielen-" + std::to_string(::getpid()));
    fs::create_directories(map);
    return map;
}

// Share of pixels whose largest channel difference exceeds 48 of 255.
double VerschilAandeel(const QImage& a, const QImage& b)
{
    if (a.size() != b.size()) return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    long anders = 0;
    for (int r = 0; r < x.height(); ++r) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(r));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(r));
        for (int c = 0; c < x.width(); ++c) {
            const int d = std::max({std::abs(qRed(p[c]) - qRed(q[c])), std::abs(qGreen(p[c]) - qGreen(q[c])),
                                    std::abs(qBlue(p[c]) - qBlue(q[c])), std::abs(qAlpha(p[c]) - qAlpha(q[c]))});
            if (d > 48) ++anders;
        }
    }
    return static_cast<double>(anders) / (static_cast<double>(x.width()) * x.height());
}

struct PngGeval {
    KaartInvoer kaart;
    const char* bestand;
    bool golden;
    bool ebertin = false;
    bool graden = false;
};

class WielPng : public ::testing::TestWithParam<PngGeval> {
protected:
    WielContext context = TestContext();
};

TEST_P(WielPng, TekentEchtWielNaarPng)
{
    const PngGeval& g = GetParam();
    EchteKaart k = MaakKaart(g.kaart);
    k.settings.Ebertinschijf = g.ebertin;
    auto lagen = k.settings.Layers->Clone();
    lagen->ZetPlanetDegrees(g.graden);
    k.settings.Layers = lagen;

    std::vector<PlaneetHit> hits;
    const QImage beeld = WielBitmap::Render(context, k.data, k.settings, 1000, &hits);
    ASSERT_FALSE(beeld.isNull());
    const fs::path uit = UitvoerMap() / g.bestand;
    ASSERT_TRUE(beeld.save(QString::fromStdString(uit.string()), "PNG"));

    // Every computed point that the default settings show has a glyph on the wheel.
    std::size_t zichtbaar = 0;
    for (const PuntPositie& p : k.data.Posities) {
        const bool* w = k.settings.PlanetVisible.Zoek(p.Punt);
        const bool as = p.Punt == AstroPoint::Ascendant || p.Punt == AstroPoint::Descendant ||
                        p.Punt == AstroPoint::Midhemel || p.Punt == AstroPoint::ImumCoeli;
        if (!as && (!w || *w)) ++zichtbaar;
    }
    EXPECT_EQ(hits.size(), zichtbaar);
    EXPECT_GE(hits.size(), 10u);

    if (!g.golden) return;
    const fs::path golden = fs::path(VDV_TEST_DATA_DIR) / "golden" / g.bestand;
    if (const char* schrijf = std::getenv("VDV_GOLDEN_SCHRIJVEN"); schrijf && std::string(schrijf) == "1") {
        ASSERT_TRUE(beeld.save(QString::fromStdString(golden.string()), "PNG"));
        return;
    }
    QImage verwacht(QString::fromStdString(golden.string()));
    ASSERT_FALSE(verwacht.isNull()) << golden;
    EXPECT_LT(VerschilAandeel(beeld, verwacht), 0.005) << "zie " << uit;
}

INSTANTIATE_TEST_SUITE_P(
    Kaarten, WielPng,
    ::testing::Values(
        PngGeval{{"Amsterdam middag", 1990, 6, 21, 12, 0, 52.37, 4.90}, "amsterdam-middag.png", true},
        PngGeval{
            {"Sydney middernacht", 1984, 12, 31, 14, 0, -33.87, 151.21}, "sydney-middernacht.png", true, false, true},
        PngGeval{{"Tromso winter", 2000, 12, 21, 10, 0, 69.65, 18.96}, "tromso-poolnacht.png", false},
        PngGeval{{"Delhi siderisch", 1975, 3, 15, 6, 30, 28.61, 77.21, ZodiacSystem::Siderisch},
                 "delhi-siderisch.png",
                 false},
        PngGeval{{"Stellium Waterman", 1962, 2, 4, 12, 0, 28.61, 77.21}, "stellium-waterman.png", true, false, true},
        PngGeval{{"Amsterdam Ebertin", 1990, 6, 21, 12, 0, 52.37, 4.90}, "amsterdam-ebertin.png", true, true},
        PngGeval{{"Amsterdam vijfde harmonische", 1990, 6, 21, 12, 0, 52.37, 4.90, ZodiacSystem::Tropisch,
                  ChartType::Harmonisch, 5.0},
                 "amsterdam-harmonisch-5.png",
                 false},
        // Neptune and the Moon just before the IC, the Sun just after the MC: the axis labels
        // stay free.
        PngGeval{{"Amsterdam bij het IC", 1990, 6, 21, 23, 20, 52.37, 4.90}, "amsterdam-bij-ic.png", false},
        PngGeval{{"Amsterdam bij het MC", 1990, 6, 21, 11, 30, 52.37, 4.90}, "amsterdam-bij-mc.png", false}),
    [](const auto& geval) {
        std::string n = geval.param.bestand;
        n = n.substr(0, n.find('.'));
        std::erase(n, '-');
        return n;
    });

} // namespace
} // namespace vdv::test
