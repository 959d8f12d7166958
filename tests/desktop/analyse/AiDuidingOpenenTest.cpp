// The main window's AI prompt command: the points the chart screen's wheel shows and the
// aspects between them, in a prompt that names no person, date, time or place of the chart.
#include "desktop/analyse/AiDuidingViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;
using T = AspectType;

TEST(AiDuidingOpenenTest, DePromptVanHetWielZonderPersoonsgegevens)
{
    testhulp::HoofdvensterOmgeving o;
    o.Kaarten.Instellingen->WerkBij([](AppSettings& s) {
        for (PlaneetInstelling& p : *s.Planeten)
            if (p.Punt == A::Maan) p.TonenInTekening = false;
    });
    o.Aspecten->aspecten = {Aspect{T::Trigon, A::Zon, A::Maan, 120, 1.0, true}};

    auto kaart = o.Kaarten.Kaart("Anna");
    EXPECT_FALSE(o.Vm->Commando("toonAiDuidingCommand")->canExecute()) << "no chart yet";
    ASSERT_EQ(o.Open(kaart), true);
    ASSERT_TRUE(o.Vm->Commando("toonAiDuidingCommand")->canExecute());
    ASSERT_TRUE(o.Cache->ActieveHuizen());

    o.Vm->Commando("toonAiDuidingCommand")->execute();
    o.Draai();
    auto scherm = std::dynamic_pointer_cast<AiDuidingViewModel>(o.Navigatie->CurrentView());
    ASSERT_TRUE(scherm);
    EXPECT_EQ(o.Navigatie->Title(), QStringLiteral("Prompt voor AI-duiding genereren \u2014 Anna"));
    EXPECT_EQ(scherm->Naam(), QStringLiteral("Anna"));

    scherm->SetMetMajeureAspecten(true);
    scherm->SetMetStructuuroverzicht(true);
    scherm->SetMetHuiscuspen(true);
    const std::string prompt = scherm->PromptTekst().toStdString();
    // The fake ephemeris puts the Sun at 10° Aries, the cusps 30° apart from 15°.
    EXPECT_NE(prompt.find("\nZon 10°00' Ram in het 12e huis\n"), std::string::npos) << prompt;
    EXPECT_EQ(prompt.find("Maan"), std::string::npos) << "the Moon is not drawn, nor its trine";
    EXPECT_EQ(prompt.find("Majeure aspecten"), std::string::npos) << prompt;
    // Only the chart's positions and the question go out; the chart's record stays home.
    for (const char* prive :
         {"Anna", "Amsterdam", "Nederland", "1990", "15-06", "14:30", "52,37", "52.37", "4,89", "4.89", "Europe"})
        EXPECT_EQ(prompt.find(prive), std::string::npos) << prive;

    scherm->TerugCommand()->execute();
    o.Draai();
    EXPECT_TRUE(o.ChartScherm()) << "back on the chart";
}

TEST(AiDuidingOpenenTest, ZonderWielkaartDePuntenDieDeInstellingenTekenen)
{
    AppSettings s;
    s.Planeten = std::vector<PlaneetInstelling>{{A::Zon, true, 100, 1}, {A::Maan, true, 100, 1}};
    (*s.Planeten)[1].TonenInTekening = false;
    s.Objecten = std::vector<PlaneetInstelling>{{A::Ascendant, true, 100, 1}};
    const std::vector<PuntPositie> posities = {
        {A::Zon, 10, 0, 1, 1}, {A::Maan, 20, 0, 1, 1}, {A::Ascendant, 30, 0, 1, 0}, {A::LotLiefde, 40, 0, 1, 0}};
    const std::vector<Aspect> aspecten = {{T::Trigon, A::Zon, A::Maan, 120, 1, true},
                                          {T::Sextiel, A::Zon, A::Ascendant, 60, 1, true}};
    const AiDuidingKaart k = AiDuidingViewModel::KaartVoorPrompt(posities, {}, aspecten, nullptr, s, std::nullopt);
    std::vector<A> punten;
    for (const auto& p : k.Posities) punten.push_back(p.Punt);
    EXPECT_EQ(punten, (std::vector<A>{A::Zon, A::Ascendant})) << "drawn by the settings only";
    ASSERT_EQ(k.Aspecten.size(), 1u);
    EXPECT_EQ(k.Aspecten[0].PuntB, A::Ascendant);

    // With a wheel its map decides; a point it does not name is shown.
    ChartDisplaySettings wiel;
    wiel.PlanetVisible = GeordendeMap<A, bool>{};
    wiel.PlanetVisible.Zet(A::Zon, false);
    wiel.PlanetVisible.Zet(A::Ascendant, true);
    const AiDuidingKaart w = AiDuidingViewModel::KaartVoorPrompt(posities, {}, aspecten, &wiel, s, std::nullopt);
    punten.clear();
    for (const auto& p : w.Posities) punten.push_back(p.Punt);
    EXPECT_EQ(punten, (std::vector<A>{A::Maan, A::Ascendant, A::LotLiefde}));
    EXPECT_TRUE(w.Aspecten.empty());

    // A chart whose settings draw no point at all gets empty lists.
    s.Planeten = std::vector<PlaneetInstelling>{};
    s.Objecten = std::vector<PlaneetInstelling>{};
    const AiDuidingKaart leeg = AiDuidingViewModel::KaartVoorPrompt(posities, {}, aspecten, nullptr, s, std::nullopt);
    EXPECT_TRUE(leeg.Posities.empty());
    EXPECT_TRUE(leeg.Aspecten.empty());
}

} // namespace
} // namespace vdv
