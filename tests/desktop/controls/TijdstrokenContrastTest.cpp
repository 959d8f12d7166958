// The labels of the time strips (the planetary hours, zodiacal releasing) read at 4.5:1
// (WCAG AA) on the block they stand on, as drawn over the screen's ground in the light and in
// the dark theme (#F2F2F2, #2D2D2D). WCAG 2's relative luminance and contrast ratio are
// written out here.
#include "desktop/controls/PlanetaryHoursCanvas.h"
#include "desktop/controls/ZRTijdlijnCanvas.h"
#include "rendering/OpnameTekenVlak.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using test::Opname;

double Luminantie(std::uint32_t argb)
{
    const auto lineair = [&](int verschuiving) {
        const double c = static_cast<double>((argb >> verschuiving) & 0xFFu) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineair(16) + 0.7152 * lineair(8) + 0.0722 * lineair(0);
}

double Contrast(std::uint32_t a, std::uint32_t b)
{
    const double la = Luminantie(a), lb = Luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A fill as it shows over the ground: its alpha blended in.
std::uint32_t Over(std::uint32_t verf, std::uint32_t grond)
{
    const double a = static_cast<double>(verf >> 24) / 255.0;
    std::uint32_t uit = 0xFF000000u;
    for (int v : {16, 8, 0}) {
        const double c = ((verf >> v) & 0xFFu) * a + ((grond >> v) & 0xFFu) * (1.0 - a);
        uit |= static_cast<std::uint32_t>(std::lround(c)) << v;
    }
    return uit;
}

// Every label against the block under its anchor, on both grounds.
void LabelsLeesbaar(const test::OpnameTekenVlak& vlak, std::size_t verwacht)
{
    const auto blokken = vlak.Van(Opname::Rechthoek);
    const auto labels = vlak.Van(Opname::Tekst);
    ASSERT_EQ(labels.size(), verwacht);
    for (const Opname& label : labels) {
        SCOPED_TRACE(label.tekst);
        const Opname* onder = nullptr;
        for (const Opname& b : blokken)
            if (b.verf.Stijl == VerfStijl::Vullen && label.a.X >= b.a.X && label.a.X <= b.b.X && label.a.Y >= b.a.Y &&
                label.a.Y <= b.b.Y)
                onder = &b;
        ASSERT_NE(onder, nullptr);
        for (const std::uint32_t grond : {0xFFF2F2F2u, 0xFF2D2D2Du})
            EXPECT_GE(Contrast(label.verf.Kleur, Over(onder->verf.Kleur, grond)), 4.5)
                << std::hex << label.verf.Kleur << " on " << onder->verf.Kleur << " over " << grond;
    }
}

// A day of the seven rulers and an eighth point, long enough that the night hours carry their
// letters too: day hours of 120 minutes, night hours of 60 on a strip of 1440 pixels.
TEST(TijdstrokenContrastTest, PlanetaryHoursLabelsReadOnTheirBlocks)
{
    const A heersers[] = {A::Zon, A::Venus, A::Mercurius, A::Maan, A::Saturnus, A::Jupiter, A::Mars, A::Uranus};
    const DateTimeOffset opkomst(2024, 6, 16, 5, 0, 0, TimeSpan::FromHours(2));
    std::vector<PlanetairUurSegment> uren;
    for (int i = 0; i < 16; ++i) {
        const bool dag = i < 8;
        const DateTimeOffset start = dag ? opkomst.AddMinutes(120.0 * i) : opkomst.AddMinutes(960.0 + 60.0 * (i - 8));
        uren.push_back({start, start.AddMinutes(dag ? 120.0 : 60.0), heersers[i % 8], dag, i + 1});
    }
    PlanetaryHoursCanvas canvas;
    canvas.SetUren(std::make_shared<const std::vector<PlanetairUurSegment>>(uren));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 1440.0f, 200.0f);
    LabelsLeesbaar(vlak, 16);
}

TEST(TijdstrokenContrastTest, ReleasingLabelsReadOnTheirBars)
{
    const A heersers[] = {A::Zon, A::Maan, A::Mercurius, A::Venus, A::Mars, A::Jupiter, A::Saturnus, A::Uranus};
    const DateTime begin(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    std::vector<ZRPeriode> perioden;
    for (int i = 0; i < 8; ++i)
        perioden.push_back({static_cast<Zodiac>(i), heersers[i], begin.AddDays(3650.0 * i),
                            begin.AddDays(3650.0 * (i + 1)), 1, false, Lijst<ZRPeriode>()});
    ZRTijdlijnCanvas canvas;
    canvas.SetPerioden(std::make_shared<const std::vector<ZRPeriode>>(perioden));
    test::OpnameTekenVlak vlak;
    canvas.Teken(vlak, 800.0f, 100.0f);
    LabelsLeesbaar(vlak, 8);
}

} // namespace
} // namespace vdv
