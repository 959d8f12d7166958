// Restoring a stored composite: which charts it refuses, what it computes with, and that
// a failed store changes nothing in memory either.
#include "services/composiet/ComposietHerstelService.h"

#include "core/base/Fouten.h"
#include "support/KaartBewijzen.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace vdv {
namespace {

// Replaces the real calculator by a fake, so the tests can see which options the restore service
// passes on and can trace a known result into the chart. Opzet wires that fake, the charts in
// memory and the settings to the service; a test then makes a composite, takes its proof from
// Bewijs and hands that to Herstel. Every test builds its own Opzet, so recorded options, settings
// and a forced store failure do not carry over to the next.
class NepCalculator final : public IComposietCalculator {
public:
    // One copy of the options per Bereken call, in call order; an empty list means that nothing
    // was computed.
    std::vector<ComposietBerekenOpties> Gezien;
    ComposietResultaat Bereken(const Radix&, const Radix&, const ComposietBerekenOpties& o, std::stop_token) override
    {
        Gezien.push_back(o);
        ComposietResultaat r;
        r.ResultPosities = {PuntPositie{AstroPoint::Zon, 123.0}};
        r.ResultHuizen = {HuisCusp{1, 10.0}};
        r.ResultAsc = 10.0;
        r.ResultMc = 280.0;
        r.TijdBerekend = DateTimeOffset(1985, 1, 1, 0, 0, 0, TimeSpan::Zero());
        r.LatBerekend = 51.0;
        r.LonBerekend = 5.0;
        // Differs from the 0 that the options carry, so a test can tell that the chart takes over
        // the factor of the result and not the requested one.
        r.HarmonischeFactorGebruikt = 1;
        return r;
    }
    ComposietAspectenResultaat HerberekenAspecten(std::span<const PuntPositie>, std::span<const PuntPositie>,
                                                  std::span<const PuntPositie>, std::span<const HuisCusp>,
                                                  const ComposietBerekenOpties&, double, double) override
    {
        return {};
    }
    std::vector<HuisCusp> BerekenHuizen(const Radix&, HouseSystem, std::stop_token) override { return {}; }
};

// The charts and their proofs in memory, the settings in a temporary folder.
struct Omgeving : test::KaartBewijzen {
    // Stays above Platform, whose initialiser calls Map.Pad(): members are built in the order of
    // their declaration.
    test::TijdelijkeMap Map;
    std::shared_ptr<test::TestPlatform> Platform = std::make_shared<test::TestPlatform>(Map.Pad());
    std::shared_ptr<AppSettingsService> Instellingen = std::make_shared<AppSettingsService>(Platform);
};

struct Opzet {
    Omgeving O;
    std::shared_ptr<NepCalculator> Calculator = std::make_shared<NepCalculator>();
    // Built from O and Calculator, so it has to be declared after both.
    ComposietHerstelService Service{O.Kaarten, Calculator, O.Instellingen};

    std::shared_ptr<Radix> Composiet(ChartType type, bool beideBronnen = true)
    {
        auto a = O.Kaart("Anna");
        auto b = O.Kaart("Bram");
        // Without beideBronnen the second parent is nullopt, although the chart for Bram is still
        // made.
        auto c = O.Kaarten->Maak(a->PersoonId, a->Id, beideBronnen ? std::optional(b->Id) : std::nullopt);
        c->Type = type;
        c->Label = "Anna & Bram";
        return c;
    }
};

TEST(ComposietHerstelServiceTest, OnlyCompositesWithBothParentsAreRestored)
{
    Opzet o;
    const auto natal = o.O.Kaart("Cees");
    EXPECT_EQ(o.Service.Herstel(o.O.Bewijs(natal)),
              ComposietHerstelResultaat::Mislukt(ComposietHerstelFout::GeenComposiet));
    const auto half = o.Composiet(ChartType::Composiet, false);
    EXPECT_EQ(o.Service.Herstel(o.O.Bewijs(half)),
              ComposietHerstelResultaat::Mislukt(ComposietHerstelFout::BronnenOntbreken));
    // Checked after both refusals, so it shows that neither of them reached the calculator.
    EXPECT_TRUE(o.Calculator->Gezien.empty());
    EXPECT_THROW(o.Service.Herstel(nullptr), ArgumentNullFout);
}

TEST(ComposietHerstelServiceTest, TheChartIsRecomputedWithTheCurrentSettingsButNeverAsAHarmonic)
{
    Opzet o;
    o.O.Instellingen->WerkBij([](AppSettings& s) {
        // A factor of 5 would show up in the recorded options if the setting were simply copied;
        // the test expects 0 there, while the weight and the great-circle choice do pass through.
        s.Composiet->HarmonischeFactor = 5;
        s.Composiet->GewichtP1 = 0.25;
        s.Composiet->GebruikGrootCirkelMiddelpunt = true;
    });
    const auto davison = o.Composiet(ChartType::Combine);
    const auto r = o.Service.Herstel(o.O.Bewijs(davison));
    ASSERT_TRUE(r.Succes);
    ASSERT_EQ(o.Calculator->Gezien.size(), 1u);
    const auto& opties = o.Calculator->Gezien[0];
    EXPECT_TRUE(opties.IsDavison);
    EXPECT_EQ(opties.HarmonischeFactor, 0);
    EXPECT_DOUBLE_EQ(opties.GewichtP1, 0.25);
    EXPECT_TRUE(opties.GebruikGrootCirkelMiddelpunt);
    EXPECT_EQ(r.Bijgewerkt, davison); // the proof's own chart object
    EXPECT_EQ(davison->GeboorteTijdUtc, DateTimeOffset(1985, 1, 1, 0, 0, 0, TimeSpan::Zero()));
    // The 1 comes from the fake's result, not from the setting of 5.
    EXPECT_EQ(davison->ComposietHarmonischeFactor, 1);
    EXPECT_EQ(davison->ComposietZodiacSysteem, ZodiacSystem::Tropisch);
    EXPECT_DOUBLE_EQ((*davison->Posities)[0].Longitude, 123.0);
    EXPECT_EQ(o.O.Kaarten->GetById(davison->Id)->Latitude, 51.0);
}

TEST(ComposietHerstelServiceTest, AFailedStoreLeavesTheChartInMemoryAsItWas)
{
    Opzet o;
    const auto c = o.Composiet(ChartType::Composiet);
    // Unlike the 51.0 of the fake, so a write to the chart before the store succeeded would be
    // visible.
    c->Latitude = 12.0;
    const auto bewijs = o.O.Bewijs(c);
    // From here the table fails, after the composite and its proof were made normally.
    o.O.Kaarten->Tabel.Faal = true;
    EXPECT_THROW(o.Service.Herstel(bewijs), IoFout);
    EXPECT_DOUBLE_EQ(c->Latitude, 12.0);
    EXPECT_FALSE(c->Posities.has_value());
    EXPECT_FALSE(c->ComposietHarmonischeFactor.has_value());
}

} // namespace
} // namespace vdv
