// The aspect configuration built from the settings: orb reduction clamps, enabled
// types, per-point factors and influences, the mean-to-true carry-over, and the pair
// orb and weight rules.
#include "core/calculation/AspectConfiguratieBouwer.h"

#include <gtest/gtest.h>
#include <vector>

namespace vdv {
namespace {

AspectInstelling Asp(AspectType t, bool aan, double orb)
{
    PlaneetOrbs orbs;
    orbs.Zon = orb;
    return AspectInstelling(t, aan, 0, true, orbs);
}

AppSettings Leeg()
{
    AppSettings s;
    s.MajeureAspecten = std::vector<AspectInstelling>{};
    s.MineureAspecten = std::vector<AspectInstelling>{};
    s.Planeten = std::vector<PlaneetInstelling>{};
    s.Objecten = std::vector<PlaneetInstelling>{};
    return s;
}

TEST(AspectConfiguratieBouwer, OrbReductieWordtBegrensd)
{
    AppSettings s = Leeg();
    s.MajeureAspecten = std::vector<AspectInstelling>{Asp(AspectType::Trigon, true, 7.0)};
    s.WielWeergave->OrbReductie = 80;
    EXPECT_DOUBLE_EQ(AspectConfiguratieBouwer::Bouw(s).Orbs.at(AspectType::Trigon), 5.6);
    EXPECT_DOUBLE_EQ(AspectConfiguratieBouwer::Bouw(s, 150).Orbs.at(AspectType::Trigon), 7.0);
    EXPECT_DOUBLE_EQ(AspectConfiguratieBouwer::Bouw(s, -10).Orbs.at(AspectType::Trigon), 0.0);
    EXPECT_DOUBLE_EQ(AspectConfiguratieBouwer::Bouw(s, 50).Orbs.at(AspectType::Trigon), 3.5);
    s.WielWeergave->OrbReductie = 250;
    EXPECT_DOUBLE_EQ(AspectConfiguratieBouwer::Bouw(s).Orbs.at(AspectType::Trigon), 7.0);
    // A settings file without a wheel section: no reduction.
    s.WielWeergave.reset();
    EXPECT_DOUBLE_EQ(AspectConfiguratieBouwer::Bouw(s).Orbs.at(AspectType::Trigon), 7.0);
}

TEST(AspectConfiguratieBouwer, AspectenAanEnUit)
{
    AppSettings s = Leeg();
    s.WielWeergave->OrbReductie = 100;
    s.MajeureAspecten =
        std::vector<AspectInstelling>{Asp(AspectType::Conjunctie, true, 9.0), Asp(AspectType::Oppositie, false, 6.0)};
    s.MineureAspecten =
        std::vector<AspectInstelling>{Asp(AspectType::Quintiel, false, 1.0), Asp(AspectType::Septiel, true, 1.2),
                                      Asp(AspectType::Conjunctie, true, 4.0)};
    const auto c = AspectConfiguratieBouwer::Bouw(s);
    EXPECT_EQ(c.EnabledAspects, (std::set<AspectType>{AspectType::Conjunctie, AspectType::Septiel}));
    // Switched-off aspects still get their orb; the later conjunction entry wins; types
    // in neither list keep the default.
    EXPECT_EQ(c.Orbs.at(AspectType::Quintiel), 1.0);
    EXPECT_EQ(c.Orbs.at(AspectType::Oppositie), 6.0);
    EXPECT_EQ(c.Orbs.at(AspectType::Conjunctie), 4.0);
    EXPECT_EQ(c.Orbs.at(AspectType::Trigon), 7.0);
    EXPECT_TRUE(c.IncludeAscMc);
    EXPECT_TRUE(c.IncludeSpiegelpunten);
    EXPECT_EQ(c.SpiegelpuntModus, SpiegelpuntModus::KreeftSteenbok);
}

TEST(AspectConfiguratieBouwer, LegeLijstenLatenDeStandaardorbs)
{
    const auto c = AspectConfiguratieBouwer::Bouw(Leeg());
    EXPECT_TRUE(c.EnabledAspects.empty());
    EXPECT_EQ(c.Orbs, AspectConfiguration{}.Orbs);
    EXPECT_EQ(c.Orbs.size(), 9u);
    // Absent lists (null in the settings file) count as empty.
    AppSettings s = Leeg();
    s.MajeureAspecten.reset();
    s.Planeten.reset();
    const auto d = AspectConfiguratieBouwer::Bouw(s);
    EXPECT_TRUE(d.EnabledAspects.empty());
    EXPECT_TRUE(d.PuntOrbFactor.empty());
}

TEST(AspectConfiguratieBouwer, PuntFactorenEnInvloed)
{
    AppSettings s = Leeg();
    s.Planeten = std::vector<PlaneetInstelling>{
        PlaneetInstelling(AstroPoint::Zon, true, 100, 2.0), PlaneetInstelling(AstroPoint::Maan, true, 50, 1.0),
        PlaneetInstelling(AstroPoint::Mars, true, 250, 0.0), PlaneetInstelling(AstroPoint::Saturnus, true, -1, 0.0),
        PlaneetInstelling(AstroPoint::Venus, true, 0, 0.5)};
    s.Objecten = std::vector<PlaneetInstelling>{PlaneetInstelling(AstroPoint::Knoop, true, 40, 3.0),
                                                PlaneetInstelling(AstroPoint::ZwarteMaanGemiddeld, true, 70, 1.5),
                                                PlaneetInstelling(AstroPoint::ZwarteMaanWaar, true, 100, 0.25)};
    const auto c = AspectConfiguratieBouwer::Bouw(s);
    EXPECT_FALSE(c.PuntOrbFactor.contains(AstroPoint::Zon));
    EXPECT_FALSE(c.PuntOrbFactor.contains(AstroPoint::Mars));
    EXPECT_EQ(c.PuntOrbFactor.at(AstroPoint::Maan), 0.5);
    EXPECT_EQ(c.PuntOrbFactor.at(AstroPoint::Saturnus), 0.0);
    EXPECT_EQ(c.PuntOrbFactor.at(AstroPoint::Venus), 0.0);
    EXPECT_EQ(c.PuntInvloed.at(AstroPoint::Zon), 2.0);

    // The mean node's values serve the true node, which has none of its own; the true
    // Black Moon keeps its own influence, and its full orb (no factor entry) is then
    // filled from the mean one.
    EXPECT_EQ(c.PuntInvloed.at(AstroPoint::NoordknoopWaar), 3.0);
    EXPECT_EQ(c.PuntOrbFactor.at(AstroPoint::NoordknoopWaar), 0.4);
    EXPECT_EQ(c.PuntInvloed.at(AstroPoint::ZwarteMaanWaar), 0.25);
    EXPECT_EQ(c.PuntOrbFactor.at(AstroPoint::ZwarteMaanWaar), 0.7);
    EXPECT_FALSE(c.PuntInvloed.contains(AstroPoint::ZuidknoopWaar));

    EXPECT_EQ(AspectConfiguratieBouwer::OrbVoorPuntenpaar(c, AstroPoint::Saturnus, AstroPoint::Zon, 7.0), 0.0);
    EXPECT_EQ(AspectConfiguratieBouwer::OrbVoorPuntenpaar(c, AstroPoint::Maan, AstroPoint::Mars, 7.0), 3.5);
    EXPECT_EQ(AspectConfiguratieBouwer::OrbVoorPuntenpaar(c, AstroPoint::Zon, AstroPoint::Mars, 7.0), 7.0);
}

TEST(AspectConfiguratieBouwer, EffectieveOrb)
{
    AspectConfiguration c; // largest orb 8
    const Aspect exact{.Type = AspectType::Trigon, .PuntA = AstroPoint::Zon, .PuntB = AstroPoint::Maan, .Orb = 0.0};
    EXPECT_EQ(AspectConfiguratieBouwer::EffectieveOrb(exact, c), 1.0);
    Aspect ruim = exact;
    ruim.Orb = 4.0;
    EXPECT_EQ(AspectConfiguratieBouwer::EffectieveOrb(ruim, c), 0.5);
    ruim.Orb = -8.0;
    EXPECT_EQ(AspectConfiguratieBouwer::EffectieveOrb(ruim, c), 0.0);
    ruim.Orb = 12.0; // beyond the largest orb: clamped to 0
    EXPECT_EQ(AspectConfiguratieBouwer::EffectieveOrb(ruim, c), 0.0);

    c.PuntInvloed[AstroPoint::Zon] = 2.0;
    c.PuntInvloed[AstroPoint::Maan] = 0.5;
    ruim.Orb = 2.0;
    EXPECT_EQ(AspectConfiguratieBouwer::EffectieveOrb(ruim, c), 3.5 * 0.75);

    c.Orbs.clear(); // largest orb taken as 1
    ruim.Orb = 0.25;
    EXPECT_EQ(AspectConfiguratieBouwer::EffectieveOrb(ruim, c), 3.5 * 0.75);
    c.Orbs = {{AspectType::Trigon, 0.0}};
    EXPECT_EQ(AspectConfiguratieBouwer::EffectieveOrb(exact, c), 0.0);
}

TEST(AspectConfiguratieBouwer, CompositieOrbs)
{
    auto standaard = AspectConfiguratieBouwer::StandaardOrbsPerHoek();
    EXPECT_EQ(standaard.size(), 9u);
    EXPECT_EQ(standaard.at(AspectType::Conjunctie), 7.0);
    EXPECT_EQ(standaard.at(AspectType::Sextiel), 4.5);
    EXPECT_EQ(standaard.at(AspectType::SemiSextiel), 1.5);
    // The wider set is the default of a new configuration.
    EXPECT_EQ(AspectConfiguratieBouwer::RuimeOrbsPerHoek(), AspectConfiguration{}.Orbs);
    // Each call gives a map of its own.
    standaard[AspectType::Conjunctie] = 1.0;
    EXPECT_EQ(AspectConfiguratieBouwer::StandaardOrbsPerHoek().at(AspectType::Conjunctie), 7.0);
}

} // namespace
} // namespace vdv
