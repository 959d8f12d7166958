// The horary analysis result: defaults of the optional part, the incomplete-houses
// result, list identity, the timing text and the besiegement text.
#include "core/models/uurhoek/UurhoekAnalyse.h"

#include "core/format/Cultuur.h"
#include "core/models/uurhoek/OmsingelingInfo.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// Sets the process-wide culture for one test and puts the previous one back.
class MetCultuur {
public:
    // The previous culture is stored in the member initializer, which runs before the body
    // switches to the new one. Only a pointer is kept, so that culture object must outlive this
    // guard.
    explicit MetCultuur(const char* naam) : vorige_(&Cultuur::Huidig()) { Cultuur::ZetHuidig(naam); }
    // Restoring in the destructor also covers a test that returns early at a fatal assertion, so
    // the culture does not leak into later tests.
    ~MetCultuur() { Cultuur::ZetHuidig(*vorige_); }
    // A copy would restore the old culture a second time, possibly after another one had been set.
    MetCultuur(const MetCultuur&) = delete;
    MetCultuur& operator=(const MetCultuur&) = delete;

private:
    const Cultuur* vorige_;
};

TEST(UurhoekAnalyse, OptionalFactorsAreNullNotEmptyByDefault)
{
    const UurhoekAnalyse a{Lijst<RadicaliteitCheck>{}, true};
    // Absent and empty are different states for these members, so each check asks whether there is
    // a value and not whether a list is empty.
    EXPECT_FALSE(a.SigCuspAspecten.has_value());
    EXPECT_FALSE(a.VasteSterrenOpCuspen.has_value());
    EXPECT_FALSE(a.OobSignificatoren.has_value());
    EXPECT_FALSE(a.NatuurlijkeSignificatoren.has_value());
    EXPECT_FALSE(a.DeclinatieParallellen.has_value());
    EXPECT_FALSE(a.DispositorKetens.has_value());
    EXPECT_FALSE(a.MalefiekeAspecten.has_value());
    EXPECT_FALSE(a.PartieleRecepties.has_value());
    EXPECT_FALSE(a.AngulaireSignificatoren.has_value());
    EXPECT_FALSE(a.AanvullendeArabischePunten.has_value());
    EXPECT_FALSE(a.TopicAandachtspunten.has_value());
    EXPECT_FALSE(a.ExtraTestimonies.has_value());
    EXPECT_FALSE(a.BreedePartieleRecepties.has_value());
    EXPECT_FALSE(a.MaanIsWassend.has_value());
    EXPECT_EQ(a.MaanVruchtbaarheid, MoonVruchtbaarheidSoort::Neutraal);
    EXPECT_EQ(a.OrigineelGevraagdeHuis, 0);
}

TEST(UurhoekAnalyse, IncompleteHousesGiveOneProblematicCheckAndNoSignificators)
{
    const auto a = UurhoekAnalyse::HuizenOnvolledig(7);
    // The fatal size check guards the access to the first element on the next line.
    ASSERT_EQ(a.RadicaliteitChecks.size(), 1u);
    const auto& check = a.RadicaliteitChecks[0];
    EXPECT_EQ(check.Omschrijving, "Huizenlijst onvolledig — kan kaart niet analyseren");
    EXPECT_TRUE(check.IsProblematisch);
    EXPECT_FALSE(check.IsWaarschuwing);
    EXPECT_EQ(check.Soort, RadicaliteitCheckSoort::Onbekend);
    EXPECT_FALSE(a.IsRadicaal);
    // The stored verdict must agree with the one derived from the list of checks. Here the single
    // problematic check makes both false.
    EXPECT_EQ(a.IsRadicaal, RadicaliteitCheck::IsRadicaal(a.RadicaliteitChecks));
    EXPECT_EQ(a.GevraagdeHuis, 7);
    // The house passed in, 7, fills both the current and the original house, whereas a plainly
    // built result has 0 as the original.
    EXPECT_EQ(a.OrigineelGevraagdeHuis, 7);
    EXPECT_FALSE(a.GevraagdeHuisTeken.has_value());
    // One expression covers six members, so a failure here says that at least one is set but not
    // which.
    EXPECT_FALSE(a.VragerSignificator || a.VragerCoSignificator || a.GevraagdeSignificator ||
                 a.ModerneVragerSignificator || a.ModerneGevraagdeSignificator || a.ChironInfo);
    // These lists are not optional, so without data they are empty and can be looped over without
    // a check for presence.
    EXPECT_TRUE(a.Aspecten.empty());
    EXPECT_TRUE(a.VasteSterConjuncties.empty());
    EXPECT_TRUE(a.Omsingelingen.empty());
    EXPECT_TRUE(a.KnoopConjuncties.empty());
    EXPECT_FALSE(a.AfgeleidVanafHuis.has_value());
}

TEST(UurhoekAnalyse, ListsCompareByInstanceAndSurviveACopy)
{
    const SignificatorAspect aspect{
        AstroPoint::Mars, "Mars", AstroPoint::Venus, "Venus", AspectType::Trigon, 2.5, true, true, false};
    UurhoekAnalyse a{Lijst<RadicaliteitCheck>{}, true};
    a.Aspecten = Lijst<SignificatorAspect>{aspect};

    UurhoekAnalyse b = a;
    // Changing another field of the copy must not replace its lists. Comparing the lists
    // afterwards shows that both results still refer to the same instances.
    b.GevraagdeHuis = 10;
    EXPECT_EQ(b.Aspecten, a.Aspecten) << "a changed copy keeps the very same list";
    EXPECT_EQ(b.RadicaliteitChecks, a.RadicaliteitChecks);

    UurhoekAnalyse c = a;
    c.Aspecten = Lijst<SignificatorAspect>{aspect};
    // The contents match and yet the results differ, so code that needs to compare the aspects
    // themselves has to use ZelfdeInhoud instead of the equality operator.
    EXPECT_TRUE(c.Aspecten.ZelfdeInhoud(a.Aspecten));
    EXPECT_NE(c, a) << "same aspects in another list instance";
}

TEST(UurhoekAnalyse, TimingUnitFollowsTheSlowerSignQuality)
{
    using M = Modaliteit;
    using E = TimingEenheid;
    struct Geval {
        M Vrager, Gevraagde;
        E Eenheid;
    };
    // Cardinal stands for days, mutable for weeks and fixed for months, and the slower of the two
    // wins. The mixed pairs appear in both orders, because it must not matter which side brings
    // the slower sign.
    const Geval gevallen[] = {
        {M::Cardinaal, M::Cardinaal, E::Dagen},  {M::Cardinaal, M::Beweeglijk, E::Weken},
        {M::Beweeglijk, M::Cardinaal, E::Weken}, {M::Vast, M::Beweeglijk, E::Maanden},
        {M::Beweeglijk, M::Vast, E::Maanden},
    };
    for (const auto& g : gevallen) {
        const TimingIndicatie t = UurhoekAnalyse::BepaalTiming(2.5, g.Vrager, g.Gevraagde);
        EXPECT_EQ(t.Eenheid, g.Eenheid);
        // The number passes through unchanged and only the unit depends on the signs, so 2.5
        // becomes 2.5 days, weeks or months.
        EXPECT_EQ(t.Aantal, 2.5);
    }
}

TEST(OmsingelingInfo, BesiegementTextWithOneDecimalInTheCurrentCulture)
{
    // The culture must be set before the info is made, as the text is formatted with the culture
    // current at that moment. Dutch gives the decimal comma expected below.
    const MetCultuur nl("nl-NL");
    const auto o = OmsingelingInfo::Maak(AstroPoint::Venus, "Venus", 3.24, 4.0);
    EXPECT_EQ(o.Omschrijving, "Venus ingesloten tussen Mars (3,2°) en Saturnus (4,0°)");
    EXPECT_TRUE(o.IsPerfecteBesieging);
    // Rounding touches only the text: 3.24 reads as 3,2 there, while the stored distance keeps its
    // full value.
    EXPECT_EQ(o.AfstandTotMars, 3.24);
}

} // namespace
} // namespace vdv
