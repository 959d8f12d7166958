// The reception network draws each reception in its dignity's colour of the accessibility
// palette the user chose: the palette's colours of a mutual reception by triplicity, by
// domicile and of a one-sided one by term (at 0xC0 alpha), in the standard palette, for
// red-green deficiency (deuteranopia), tritanopia and high contrast.
#include "desktop/controls/ReceptieNetwerkCanvas.h"

#include "rendering/OpnameTekenVlak.h"

#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

using A = AstroPoint;
using R = ReceptieType;
using test::Opname;

ReceptieNetwerkPtr Netwerk()
{
    ReceptieNetwerkData d;
    d.Knopen = std::vector<ReceptieKnoop>{{A::Zon, "Zon", 1}, {A::Maan, "Maan", 1}, {A::Mars, "Mars", 1}};
    d.Edges = std::vector<ReceptieEdge>{{A::Zon, A::Maan, R::Tripliciteit, 3, true, false},
                                        {A::Maan, A::Mars, R::Domicilie, 5, true, false},
                                        {A::Mars, A::Zon, R::Term, 2, false, false}};
    return std::make_shared<const ReceptieNetwerkData>(std::move(d));
}

TEST(ReceptieNetwerkCanvasTest, EveryReceptionIsDrawnInItsDignitysColourOfThePaletteChosen)
{
    const struct {
        const char* Naam;
        int Modus;
        bool HoogContrast;
        std::uint32_t Tripliciteit, Domicilie, Term;
    } gevallen[] = {
        {"standaard", 0, false, 0xFF3CB371u, 0xFFD4AF37u, 0xC0FF8C00u},
        {"deuteranopie", 1, false, 0xFF0072B2u, 0xFFE0AC00u, 0xC0D55E00u},
        {"tritanopie", 3, false, 0xFF009E73u, 0xFFD4AF37u, 0xC0FF8C00u},
        {"hoog contrast", 0, true, 0xFF808080u, 0xFF000000u, 0xC0A0A0A0u},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        ReceptieNetwerkCanvas canvas;
        canvas.SetData(Netwerk());
        canvas.SetKleurenblindModus(g.Modus);
        canvas.SetHoogContrast(g.HoogContrast);
        test::OpnameTekenVlak vlak;
        canvas.Teken(vlak, 300.0f, 300.0f);
        // Each reception is its line and then the fan of nine strokes of its arrowhead.
        const auto lijnen = vlak.Van(Opname::Lijn);
        ASSERT_EQ(lijnen.size(), 3u * 10u);
        EXPECT_EQ(lijnen[0].verf.Kleur, g.Tripliciteit);
        EXPECT_EQ(lijnen[10].verf.Kleur, g.Domicilie);
        EXPECT_EQ(lijnen[20].verf.Kleur, g.Term);
    }
}

} // namespace
} // namespace vdv
