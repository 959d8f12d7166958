// The judgement of an analysis: the testimonies and their weights, the verdict bands
// and the five sections, on analysis records written out here and worded in English.

#include "services/uurhoek/UurhoekOordeelFormatter.h"

#include "UurhoekTestKaart.h"
#include "core/format/Cultuur.h"
#include "services/uurhoek/UurhoekOordeelStringsDe.h"
#include "services/uurhoek/UurhoekOordeelStringsEn.h"
#include "services/uurhoek/UurhoekOordeelStringsFr.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"

#include <gtest/gtest.h>

namespace vdv::test {
namespace {

using P = AstroPoint;
using A = AspectType;
using V = VerdictSoort;

// The wordings are shared by the tests below. Most expectations are in English while the records
// hold Dutch names, so an untranslated name shows up at once.
const UurhoekOordeelStringsEn En;
const UurhoekOordeelStringsNl Nl;
const UurhoekOordeelStringsDe De;
const UurhoekOordeelStringsFr Fr;

// The neutral starting point of the tests: radical, with the 7th house asked about directly, since
// the original and the final house are equal. It weighs 0 by itself, as LegeAnalyse checks, so a
// total in the other tests comes entirely from what they add.
UurhoekAnalyse Radicaal()
{
    UurhoekAnalyse a;
    a.IsRadicaal = true;
    a.GevraagdeHuis = 7;
    a.OrigineelGevraagdeHuis = 7;
    return a;
}

// Builds an aspect record by position. The perfectie argument fills two adjacent flags, so an
// aspect made with false neither applies nor perfects. Several neighbouring members are plain
// bools, so a change in their order would still compile and silently alter the cases below.
SignificatorAspect Sa(P a, P b, A type, double orb, bool perfectie, bool refranatie = false, bool abscisie = false)
{
    return SignificatorAspect{a,          UurhoekHelpers::PlaneetNaam(a),
                              b,          UurhoekHelpers::PlaneetNaam(b),
                              type,       orb,
                              perfectie,  perfectie,
                              refranatie, abscisie,
                              false};
}

// Uses the enum value as index, which holds as long as the formatter returns the five sections in
// enum order. LegeAnalyse checks that order.
std::string Sectie(const UurhoekOordeel& o, OordeelSectieSoort soort)
{
    return o.Secties[static_cast<std::size_t>(AlsGetal(soort))].Inhoud;
}

bool Bevat(const std::string& tekst, const std::string& stuk)
{
    return tekst.find(stuk) != std::string::npos;
}

// Tries the totals on both sides of the band edges: 8 and up, 4 to 7, 1 to 3, exactly 0, -1 to -3,
// -4 to -7, and -8 and down. The last argument stays true so that the weight alone decides between
// the bands.
TEST(UurhoekOordeelFormatter, VerdictBandenOpElkeGrens)
{
    struct Geval {
        int Totaal;
        V Soort;
    };
    for (const Geval g :
         {Geval{8, V::JaSterk}, Geval{7, V::JaMetVoorbehoud}, Geval{4, V::JaMetVoorbehoud}, Geval{3, V::LichtPositief},
          Geval{1, V::LichtPositief}, Geval{0, V::Onzeker}, Geval{-1, V::LichtNegatief}, Geval{-3, V::LichtNegatief},
          Geval{-4, V::NeeOverwegend}, Geval{-7, V::NeeOverwegend}, Geval{-8, V::NeeSterk}}) {
        SCOPED_TRACE(g.Totaal);
        EXPECT_EQ(UurhoekOordeelFormatter::BepaalVerdictSoort(true, g.Totaal, true), g.Soort);
        // A chart that is not radical overrules the weight at every total in the table, a strong 8
        // as much as a -8.
        EXPECT_EQ(UurhoekOordeelFormatter::BepaalVerdictSoort(false, g.Totaal, true), V::NietRadicaal);
    }
}

TEST(UurhoekOordeelFormatter, LegeAnalyse)
{
    // Called without options, so the defaults apply. With no testimony at all the total is 0,
    // which the bands would call uncertain, but the lack of perfection is judged first and gives a
    // plain no.
    const auto o = UurhoekOordeelFormatter::MaakOordeel(Radicaal(), En);
    EXPECT_EQ(o.TotaalGewicht, 0);
    // Nothing perfects: no, and the card says why.
    EXPECT_EQ(o.VerdictSoort, V::NeeGeenPerfectie);
    EXPECT_EQ(o.Verdict, "No");
    EXPECT_EQ(o.Reden, "No perfection between the significators (by aspect, translation or collection of light)");
    EXPECT_FALSE(o.IsPositief);
    EXPECT_TRUE(o.VoorIndicatoren.empty() && o.TegenIndicatoren.empty());
    ASSERT_EQ(o.Secties.size(), 5u);
    // Sectie() and the direct uses of Secties[4] depend on this order.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(AlsGetal(o.Secties[static_cast<std::size_t>(i)].Soort), i);
    EXPECT_EQ(o.Secties[0].Label, "Opening — chart & radicality");
    // A radical chart without checks: status, blank, quesited house, blank, preliminary.
    EXPECT_EQ(Sectie(o, OordeelSectieSoort::Opening),
              "Chart status: the chart is RADICAL (valid).\n\nQuesited house: 7.\n\n"
              "Preliminary judgement: No.");
    EXPECT_EQ(Sectie(o, OordeelSectieSoort::Significatoren),
              "Querent (L1): not determined.\nCo-significator (Moon): not determined.\nQuesited (L7): not determined.");
    EXPECT_EQ(Sectie(o, OordeelSectieSoort::Perfectieroute), "No direct perfection between the significators.");
    EXPECT_EQ(Sectie(o, OordeelSectieSoort::Context), "No additional context indicators for this quesited house.");
    // The flag of the summary section follows the sign of the total, and 0 counts as positive. It
    // is independent of o.IsPositief, which follows the verdict and is false here.
    EXPECT_TRUE(o.Secties[4].IsPositief);

    auto niet = Radicaal();
    // Now both grounds for refusal hold, no radicality and no perfection. Radicality is the one
    // reported, so it has to be tested first.
    niet.IsRadicaal = false;
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(niet, En).VerdictSoort, V::NietRadicaal);
}

// Weighs one aspect at a time, with and without the topic option. The option adds a point in the
// direction the aspect already has when the quesited is involved: a trine goes from 6 to 7, a
// refranated one from -4 to -5.
TEST(UurhoekOordeelFormatter, GewichtenVanDeAspecten)
{
    struct Geval {
        SignificatorAspect Aspect;
        int Gewicht, MetTopic;
    };
    // Venus is the quesited; Mars the querent.
    const Geval gevallen[] = {
        {Sa(P::Mars, P::Venus, A::Trigon, 2.0, true), 6, 7},
        {Sa(P::Mars, P::Venus, A::Conjunctie, 2.0, true), 6, 7},
        {Sa(P::Mars, P::Venus, A::Sextiel, 2.0, true), 5, 6},
        {Sa(P::Mars, P::Venus, A::Kwadrant, 2.0, true), 4, 5},
        {Sa(P::Mars, P::Venus, A::ContraAntiscion, 0.5, true), 4, 5},
        {Sa(P::Mars, P::Venus, A::Trigon, 2.0, false, true), -4, -5},
        {Sa(P::Mars, P::Venus, A::Trigon, 2.0, false, false, true), -4, -5},
        // Marked both refranation and perfection: counted once, as refranation.
        {Sa(P::Mars, P::Venus, A::Trigon, 2.0, true, true), -4, -5},
        // Not involving the quesited: no topic point.
        {Sa(P::Mars, P::Maan, A::Trigon, 2.0, true), 6, 6},
    };
    // Topic weighting is off by default, which is why the same analysis is judged twice below.
    UurhoekAnalyseOpties topic;
    topic.GebruikTopicGewogenTestimonies = true;
    for (const auto& g : gevallen) {
        SCOPED_TRACE(NaamOfGetal(g.Aspect.AspectType));
        auto a = Radicaal();
        // The topic point needs to know who the quesited is. With Venus in this role the aspect of
        // Mars and the Moon gets no extra point.
        a.GevraagdeSignificator = Sig(P::Venus, 190.0);
        // A querent or quesited out of sect would count as a negative testimony, so the flag is
        // set to give a known +2 that can be added to both expected totals.
        a.GevraagdeSignificator->IsInSect = true; // its own +2 beside the aspect's weight
        a.Aspecten = {g.Aspect};
        EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(a, En).TotaalGewicht, 2 + g.Gewicht);
        EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(a, En, topic).TotaalGewicht, 2 + g.MetTopic);
    }
    auto a = Radicaal();
    // Without any significator set the aspect is still weighed and named, because the names come
    // from the aspect record itself.
    a.Aspecten = {Sa(P::Mars, P::Venus, A::Trigon, 2.0, true)};
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(a, En).VoorIndicatoren[0].Omschrijving,
              "Direct aspect (trine): Mars ↔ Venus (2.0°)");
}

// The weight is still worked out for a chart that is not radical, but it does not decide the
// verdict: 6 for the trine, 5 for the mutual reception by domicile and 2 for the planetary day
// make 13, which in a radical chart would be a strong yes.
TEST(UurhoekOordeelFormatter, NietRadicaalMaarWelGewogen)
{
    auto a = Radicaal();
    a.IsRadicaal = false;
    a.Aspecten = {Sa(P::Mars, P::Venus, A::Trigon, 2.0, true)};
    a.WederzijdseReceptie = WederzijdseReceptie{P::Mars, "Mars", P::Venus, "Venus", ReceptieType::Domicilie};
    a.PlaneetdagHeerser = P::Mars;
    a.PlaneetdagBevestigt = true;
    const auto o = UurhoekOordeelFormatter::MaakOordeel(a, En);
    EXPECT_EQ(o.TotaalGewicht, 13);
    EXPECT_EQ(o.VerdictSoort, V::NietRadicaal);
    EXPECT_FALSE(o.IsPositief);
    EXPECT_EQ(o.VoorIndicatoren.size(), 3u);
    // The summary carries two warnings that start alike: the closing advice and the remark on the
    // judgement. Both are matched in full so that one cannot stand in for the other.
    const auto samenvatting = Sectie(o, OordeelSectieSoort::Samenvatting);
    EXPECT_TRUE(Bevat(samenvatting, "The chart is not radical. Consider posing the question again at another time."));
    EXPECT_TRUE(
        Bevat(samenvatting, "The chart is not radical. The judgement is uncertain; consider rephrasing the question."));
    // The planetary day is named in the wording's language.
    EXPECT_EQ(o.VoorIndicatoren[2].Omschrijving, "Planetary day (Mars) confirms radicality");
}

// Takes the Moon's testimonies one by one: void of course, her speed, and the aspect she makes
// next. The last depends on the first.
TEST(UurhoekOordeelFormatter, DeMaanInHaarLoop)
{
    auto hard = Radicaal();
    hard.IsHardeVoC = true;
    const auto h = UurhoekOordeelFormatter::MaakOordeel(hard, En);
    EXPECT_EQ(h.TotaalGewicht, -8);
    EXPECT_EQ(h.VerdictSoort, V::NeeGeenPerfectie); // nothing perfects
    // Weighted, not forced: with a perfection the void Moon's -8 still leaves a yes possible.
    hard.Aspecten = {Sa(P::Mars, P::Venus, A::Trigon, 2.0, true), Sa(P::Maan, P::Venus, A::Sextiel, 3.0, true)};
    // -8 + 6 + 5 = 3, the top of the slightly positive band. The perfecting aspects also lift the
    // refusal for lack of perfection that decided the case above.
    const auto metPerfectie = UurhoekOordeelFormatter::MaakOordeel(hard, En);
    EXPECT_EQ(metPerfectie.TotaalGewicht, -8 + 6 + 5);
    EXPECT_EQ(metPerfectie.VerdictSoort, V::LichtPositief);
    auto zacht = Radicaal();
    zacht.IsZachteVoC = true;
    // Void in one of the signs where she still performs is a mild plus, not a smaller minus.
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(zacht, En).TotaalGewicht, 2);

    // The Moon's speed against 13.176°/day: exactly 1.05 or 0.95 times gives nothing.
    struct Geval {
        double Snelheid;
        int Gewicht;
    };
    // The limits are 13.8348 and 12.5172, and the comparison is strict, so a speed on a limit
    // counts as average. The speed is taken without its sign: -14 weighs the same as 14.
    for (const Geval g :
         {Geval{13.176 * 1.05, 0}, Geval{13.176 * 0.95, 0}, Geval{14.0, 2}, Geval{12.0, -2}, Geval{-14.0, 2}}) {
        SCOPED_TRACE(g.Snelheid);
        auto a = Radicaal();
        // The Moon stands here as co-significator, a role in which sect is not weighed. That is
        // why the speeds on the limits can give a total of exactly 0.
        a.VragerCoSignificator = Sig(P::Maan, 100.0, g.Snelheid);
        EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(a, En).TotaalGewicht, g.Gewicht);
    }
    // Venus at 20° a day is far above the limit but gives nothing: the speed testimony belongs to
    // the Moon, not to whoever fills the co-significator's place.
    auto geenMaan = Radicaal();
    geenMaan.VragerCoSignificator = Sig(P::Venus, 100.0, 20.0);
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(geenMaan, En).TotaalGewicht, 0);

    // The next aspect: +4 or -4, but none when the Moon is void of course (it lies beyond
    // her sign) unless she is void in one of the soft signs.
    auto volgend = Radicaal();
    volgend.MaanVolgendAspect = MaanVolgendAspect{P::Jupiter, "Jupiter", A::Trigon, 3.0, true};
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(volgend, En).TotaalGewicht, 4);
    volgend.IsZachteVoC = true;
    // 4 for the next aspect plus 2 for the soft void.
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(volgend, En).TotaalGewicht, 6);
    // The soft flag is cleared first so that the hard one is seen alone. The total then falls to
    // -8, not -4, which shows that the next aspect is dropped rather than merely outweighed.
    volgend.IsZachteVoC = false;
    volgend.IsHardeVoC = true;
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(volgend, En).TotaalGewicht, -8);
}

// The fruitful or barren sign of the Moon counts when the question is about the 5th house, by its
// original number, and is ignored for other matters such as the 7th.
TEST(UurhoekOordeelFormatter, VruchtbaarheidTeltBijKindervragen)
{
    for (const auto& [huis, gewicht] : {std::pair{5, 2}, std::pair{7, 0}}) {
        SCOPED_TRACE(huis);
        auto a = Radicaal();
        a.GevraagdeHuis = huis;
        a.OrigineelGevraagdeHuis = huis;
        // The speed is the mean speed itself, so it adds nothing and the total shows the fertility
        // testimony alone.
        a.VragerCoSignificator = Sig(P::Maan, 100.0, 13.176); // Cancer
        a.MaanVruchtbaarheid = MoonVruchtbaarheidSoort::Vruchtbaar;
        const auto o = UurhoekOordeelFormatter::MaakOordeel(a, En);
        EXPECT_EQ(o.TotaalGewicht, gewicht);
        // With a weight of 0 there is no testimony in the list, so the first element may be read
        // only in the other case.
        if (gewicht) {
            EXPECT_EQ(o.VoorIndicatoren[0].Omschrijving,
                      "Moon in fruitful sign (Cancer) — favourable for fertility/children");
        }
    }
    // The 5th counted from another house (the children of the partner: 5th from the 7th).
    auto afgeleid = Radicaal();
    // The 5th from the 7th is 7 + 4 = 11. The final house 11 alone would hide that children are
    // asked about, so the rule has to look at the original house.
    afgeleid.OrigineelGevraagdeHuis = 5;
    afgeleid.GevraagdeHuis = 11;
    afgeleid.VragerCoSignificator = Sig(P::Maan, 130.0, 13.176); // Leo
    afgeleid.MaanVruchtbaarheid = MoonVruchtbaarheidSoort::Onvruchtbaar;
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(afgeleid, En).TotaalGewicht, -2);
}

// A peregrine planet loses 2, unless another planet receives it. The same querent is judged three
// times: without reception, with a partial one and with a mutual one.
TEST(UurhoekOordeelFormatter, PeregrienZonderReceptie)
{
    auto a = Radicaal();
    SignificatorInfo vrager = Sig(P::Mars, 130.0);
    // The dignity record has to exist before its flag can be set, since Digniteit is optional.
    vrager.Digniteit = DignityScore{};
    vrager.Digniteit->IsPeregrine = true;
    a.VragerSignificator = vrager;
    a.VragerSignificator->IsInSect = true; // +2, so the peregrine -2 shows in the total
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(a, En).TotaalGewicht, 0);
    // Mars at 130° is in Leo, so the Sun receives him by domicile. The -2 disappears and the
    // reception adds 2: 2 + 2 = 4.
    a.PartieleRecepties =
        Lijst<PartieleReceptie>{PartieleReceptie{P::Zon, "Zon", P::Mars, "Mars", ReceptieType::Domicilie}};
    // Received: no peregrine testimony, and the reception's own +2.
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(a, En).TotaalGewicht, 4);
    // Cleared so that the mutual reception is tested on its own. A reception by term, a minor
    // dignity, still brings the total from 0 to 3.
    a.PartieleRecepties.reset();
    a.WederzijdseReceptie = WederzijdseReceptie{P::Venus, "Venus", P::Mars, "Mars", ReceptieType::Term};
    EXPECT_EQ(UurhoekOordeelFormatter::MaakOordeel(a, En).TotaalGewicht, 3);
}

// Testimonies are sorted by weight, and those of equal weight must keep the order in which the
// formatter collects them, so the sort has to be stable. The step numbers below are the places in
// that order.
TEST(UurhoekOordeelFormatter, GelijkeGewichtenInVolgordeVanVerzamelen)
{
    auto a = Radicaal();
    // The Part of Fortune gives no testimony here, even with both flags set: the four testimonies
    // below account for the whole total, 2 + 2 - 1 - 1 = 2.
    a.ParsFortunae = ParsFortunaeInfo{10.0, "Ram", 10, true, true};
    // Filled in before the angle but expected after it in the result: the formatter's steps set
    // the order, not the order of assignment here.
    a.KnoopConjuncties = {KnoopConjunctie{P::Knoop, true, P::Venus, "Venus", 1.0}}; // +2, step 28
    a.AngulaireSignificatoren = Lijst<AngulaireSignificator>{
        AngulaireSignificator{P::Mars, "Mars", true, "Ascendant", 2.0, HoekSoort::Ascendant}}; // +2, step 18
    // Present but empty, which must weigh the same as absent. The list of planets out of bounds
    // below is there for the same reason.
    a.DispositorKetens = Lijst<DispositorKeten>{};
    a.MaanVorigAspect = MaanVorigAspect{P::Saturnus, "Saturnus", A::Kwadrant, 1.0, false}; // -1, step 13
    a.OobSignificatoren = Lijst<OobSignificator>{};
    a.VragerSignificator = Sig(P::Mars, 10.0); // out of sect: -1, step 24
    const auto o = UurhoekOordeelFormatter::MaakOordeel(a, En);
    ASSERT_EQ(o.VoorIndicatoren.size(), 2u);
    EXPECT_EQ(o.VoorIndicatoren[0].Omschrijving, "Mars approaching Ascendant — gains strength");
    EXPECT_EQ(o.VoorIndicatoren[1].Omschrijving, "Venus conjunct North Node ☊ (1.0°) — expansion, amplification");
    ASSERT_EQ(o.TegenIndicatoren.size(), 2u);
    EXPECT_EQ(o.TegenIndicatoren[0].Omschrijving,
              "Moon just separated from a square with Saturn — unfavourable recent event");
    EXPECT_EQ(o.TegenIndicatoren[1].Omschrijving, "Mars out of sect — weakened in the day/night chart");
    EXPECT_EQ(o.TotaalGewicht, 2);
}

// Checks the whole opening at once, so the order of the blocks, the blank lines between them and
// the indentation are all part of the expectation.
TEST(UurhoekOordeelFormatter, DeOpening)
{
    auto a = Radicaal();
    a.IsRadicaal = false;
    // The first flag puts a check under the warnings, the second under the blocking conditions,
    // and the last check has both and so appears twice. A check of a known kind is worded by its
    // kind and its stored text is ignored. For the unknown kind the stored text is printed as it
    // stands.
    a.RadicaliteitChecks = Lijst<RadicaliteitCheck>{
        RadicaliteitCheck{"Maan void of course — de zaak komt niet tot stand", false, true,
                          RadicaliteitCheckSoort::MaanVoidOfCourse},
        RadicaliteitCheck{"tekst", true, false, RadicaliteitCheckSoort::SaturnusHuis9},
        RadicaliteitCheck{"Huizenlijst onvolledig", true, true, RadicaliteitCheckSoort::Onbekend}};
    // The sign is named from this enum value, hence Libra in the result. The Dutch name stored
    // next to it does not appear.
    a.GevraagdeHuisTekenSoort = Zodiac::Weegschaal;
    a.GevraagdeHuisTeken = "Weegschaal";
    a.MaanIsWassend = true;
    // The planetary hour comes after the preliminary judgement, as the closing line of the
    // section.
    a.PlaneetuurHeerser = P::Venus;
    a.PlaneetuurBevestigt = true;
    const auto o = UurhoekOordeelFormatter::MaakOordeel(a, En);
    EXPECT_EQ(Sectie(o, OordeelSectieSoort::Opening),
              "Chart status: the chart is NOT RADICAL.\n"
              "Blocking conditions:\n"
              "  • Moon void of course: nothing will come of the matter\n"
              "  • Huizenlijst onvolledig\n"
              "Warnings:\n"
              "  • Saturn in the 9th house: the judgement may be clouded (9th = house of astrology)\n"
              "  • Huizenlijst onvolledig\n"
              "\n"
              "Quesited house: 7 — sits in Libra.\n"
              "Moon phase: waxing — growing energy; favourable for a positive outcome.\n"
              "\n"
              "Preliminary judgement: Not radical — interpret with extreme caution.\n"
              "Planetary hour (Venus) confirms radicality");
}

// The querent and the quesited show the two sources of the essential dignity text: the stored
// label for the one, the separate dignity flags for the other.
TEST(UurhoekOordeelFormatter, DeSignificatoren)
{
    auto a = Radicaal();
    SignificatorInfo vrager = Sig(P::Mercurius, 15.0);
    vrager.IsRetrograde = true;
    vrager.IsCombust = true;
    vrager.IsInJoy = true;
    vrager.WaardigheidsScore = -3;
    // Printed literally, in Dutch even in the English text, because it is a ready-made label and
    // not a value that the wording can translate.
    vrager.WaardigheidsLabel = "Peregrien";
    // The accidental score gets a description as well as its number: 7 reads as above average, and
    // the quesited's 0 as neutral. Scores carry their sign, also for 0.
    vrager.AccidenteelScore = 7;
    a.VragerSignificator = vrager;
    SignificatorInfo gevraagde = Sig(P::Venus, 190.0);
    gevraagde.Digniteit = DignityScore{};
    // The flags that are set are joined with a plus sign, giving Domicile + Triplicity. With them
    // present no label is needed.
    gevraagde.Digniteit->IsEigenTeken = true;
    gevraagde.Digniteit->IsTripliciteit = true;
    gevraagde.WaardigheidsScore = 8;
    a.GevraagdeSignificator = gevraagde;
    // This flag brings in the closing paragraph on the almuten. It names Saturn in the language of
    // the wording, not by the stored Dutch name.
    a.AlmutenVerschiltVanHeerser = true;
    a.AlmutenGevraagde = P::Saturnus;
    a.AlmutenGevraagdeNaam = "Saturnus";
    const auto o = UurhoekOordeelFormatter::MaakOordeel(a, En);
    EXPECT_EQ(
        Sectie(o, OordeelSectieSoort::Significatoren),
        "Querent (L1): Mercury in Aries — essential: Peregrien (-3), accidental: Above average (acc.) (+7) "
        "[retrograde, combust — weakened, in own joy house (+)].\n"
        "Co-significator (Moon): not determined.\n"
        "Quesited (L7): Venus in Libra — essential: Domicile + Triplicity (+8), accidental: Neutral (acc.) (+0).\n"
        "\n"
        "Almuten of house 7: Saturn holds the most essential dignity on the cusp — differs from the sign ruler "
        "and is an alternative significator.");
}

// Fills every part of the perfection section at once to fix the order of its blocks, from direct
// perfection down to besiegement.
TEST(UurhoekOordeelFormatter, DePerfectieroute)
{
    // The orbs in this section take the decimal sign of the current culture, not of the English
    // wording, hence 0,5°. The setting is global, so it has to be put back at the end.
    Cultuur::ZetHuidig("nl-NL");
    auto a = Radicaal();
    // The three aspects each belong to a different block, chosen by their flags: the first
    // perfects, the second is refranated and the third ends in abscission.
    a.Aspecten = {Sa(P::Mars, P::Venus, A::ContraAntiscion, 0.5, true),
                  Sa(P::Maan, P::Venus, A::Kwadrant, 3.0, false, true),
                  Sa(P::Mars, P::Venus, A::Trigon, 1.5, false, false, true)};
    // Saturn's square with Venus is 1.0 away from exact and the significators' own aspect 2.0, so
    // Saturn gets there first. Both orbs are printed to show why.
    a.Prohibitie = ProhibitieInfo{P::Saturnus, "Saturnus", P::Venus, "Venus", A::Kwadrant, 1.0, 2.0, true};
    a.GradenTotPerfectie = 0.5;
    a.TimingIndicatie = TimingIndicatie{0.4, TimingEenheid::Dagen};
    // The distances are given in the order Mars, Saturn, the two planets that enclose Venus.
    a.Omsingelingen = {OmsingelingInfo::Maak(P::Venus, "Venus", 2.0, 3.5)};
    a.Lichtoverdracht = LichtOverdracht{P::Maan, "Maan", true, false, false, false, false};
    const auto o = UurhoekOordeelFormatter::MaakOordeel(a, En);
    EXPECT_EQ(Sectie(o, OordeelSectieSoort::Perfectieroute),
              "Direct perfection found:\n"
              "  • Mars antiscion Venus: orb 0,5°, applying.\n"
              "Refranation (the aspect applies but is not counted as perfecting):\n"
              "  • Moon–Venus: square (3,0°).\n"
              "Abscission (sign change before perfection):\n"
              "  • Mars–Venus (1,5°): one planet changes sign first.\n"
              "Translation of light via Moon: intermediary carries the light across.\n"
              "Prohibition: Saturn perfects a square with Venus first (1,0° against 2,0° between the significators).\n"
              "Timing: 0,5° to perfection — ~0,4 days.\n"
              "Besiegement (obsessio):\n"
              "  • Venus enclosed between Mars (2,0°) and Saturn (3,5°). Powerful negative indicator.");
    // The summary names the contra-antiscion by its own name.
    EXPECT_TRUE(Bevat(Sectie(o, OordeelSectieSoort::Samenvatting),
                      "There is direct perfection: Mars applies to a contra-antiscion with Venus (orb 0,5°)."));
    // Later tests expect a decimal point, as in 1.0°, and would fail under the Dutch culture.
    Cultuur::ZetHuidig(Cultuur::Invariant());
}

TEST(UurhoekOordeelFormatter, DeContext)
{
    // The second number is how many lines the section has. In the 4th house the Part of Fortune
    // gets its position line and nothing more, while the 10th and the 12th add a second line.
    for (const auto& [huis, regels] : {std::pair{4, 1}, std::pair{10, 2}, std::pair{12, 2}}) {
        SCOPED_TRACE(huis);
        auto a = Radicaal();
        a.ParsFortunae = ParsFortunaeInfo{100.0, "Kreeft", huis, false, false};
        const auto context = Sectie(UurhoekOordeelFormatter::MaakOordeel(a, En), OordeelSectieSoort::Context);
        // The text has no newline at the end, so the number of lines is one more than the number
        // of newlines.
        EXPECT_EQ(std::count(context.begin(), context.end(), '\n') + 1, regels);
        EXPECT_TRUE(context.starts_with("Part of Fortune: Cancer, house "));
    }
    auto a = Radicaal();
    // Counting includes the starting house: the 5th seen from the 7th is 7 + 5 - 1 = 11.
    a.AfgeleidVanafHuis = 7;
    a.OrigineelGevraagdeHuis = 5;
    a.GevraagdeHuis = 11;
    // The first text is a known point and gets its translation. The second is unknown and has to
    // come through unchanged, not be dropped. The heading above them names house 5, the original
    // one, and not house 11.
    a.TopicAandachtspunten = Lijst<std::string>{"L5 primair; Maan vruchtbaarheid bij kindvraag", "onbekend punt"};
    // A node without a dispositor is a planet in its own sign and closes the chain. The last two
    // flags say that it ends there and that it is not cyclic.
    a.DispositorKetens = Lijst<DispositorKeten>{DispositorKeten{
        P::Mars, "Mars",
        Lijst<DispositorNode>{DispositorNode{P::Mars, "Mars", "Weegschaal", P::Venus, "Venus", Zodiac::Weegschaal},
                              DispositorNode{P::Venus, "Venus", "Stier", std::nullopt, std::nullopt, Zodiac::Stier}},
        true, false}};
    const auto context = Sectie(UurhoekOordeelFormatter::MaakOordeel(a, En), OordeelSectieSoort::Context);
    EXPECT_EQ(context, "Dispositor chain Mars: Mars in Libra → Venus → Venus in Taurus (own sign) (ends in own sign — "
                       "final dispositor).\n"
                       "Derived from house 7: house 5 seen from that origin → house 11 in the radix.\n"
                       "\n"
                       "Considerations for house 5 (Children, love affairs, speculation):\n"
                       "  ◦ L5 primary; Moon fertility for child questions\n"
                       "  ◦ onbekend punt");
}

// A testimony reads as what it is counted for: the querent's chain names the planet it ends
// with, and a hard aspect to the quesited cusp, counted against, is no connection.
TEST(UurhoekOordeelFormatter, GetuigenissenZeggenWaarvoorZeTellen)
{
    Cultuur::ZetHuidig("en-GB");
    auto a = Radicaal();
    // Makes Mars the querent, so that the chain starting with Mars is the querent's own.
    a.VragerSignificator = Sig(P::Mars, 190.0);
    // Mars in Libra goes to Venus, who is in her own Taurus: Venus has the reins.
    a.DispositorKetens = Lijst<DispositorKeten>{DispositorKeten{
        P::Mars, "Mars",
        Lijst<DispositorNode>{DispositorNode{P::Mars, "Mars", "Weegschaal", P::Venus, "Venus", Zodiac::Weegschaal},
                              DispositorNode{P::Venus, "Venus", "Stier", std::nullopt, std::nullopt, Zodiac::Stier}},
        true, false}};
    // Equal in size but opposite in sign: the square to the cusp counts -3 and reads as tension,
    // the trine +3 and reads as connection.
    a.SigCuspAspecten = Lijst<SignificatorCuspAspect>{SignificatorCuspAspect{P::Mars, "Mars", 7, A::Kwadrant, 1.5},
                                                      SignificatorCuspAspect{P::Maan, "Maan", 7, A::Trigon, 2.0}};
    const auto o = UurhoekOordeelFormatter::MaakOordeel(a, En);
    // Compares the text and the weight of one and the same testimony, so a right sentence with a
    // wrong weight does not pass. The lists are searched without regard to order.
    const auto heeft = [](const Lijst<UurhoekTestimonie>& l, const std::string& tekst, int gewicht) {
        return std::any_of(l.begin(), l.end(),
                           [&](const UurhoekTestimonie& t) { return t.Omschrijving == tekst && t.Gewicht == gewicht; });
    };
    EXPECT_TRUE(heeft(o.VoorIndicatoren,
                      "Dispositor chain of Mars ends with Venus in its own sign — Venus holds the reins", 2));
    EXPECT_TRUE(
        heeft(o.TegenIndicatoren, "Mars applying square to cusp of house 7 (1.5°) — tension with the matter", -3));
    EXPECT_TRUE(heeft(o.VoorIndicatoren,
                      "Moon applying trine to cusp of house 7 (2.0°) — direct connection with the matter", 3));
    // A planet in its own sign starts and ends its chain.
    a.DispositorKetens = Lijst<DispositorKeten>{DispositorKeten{
        P::Mars, "Mars",
        Lijst<DispositorNode>{DispositorNode{P::Mars, "Mars", "Ram", std::nullopt, std::nullopt, Zodiac::Ram}}, true,
        false}};
    // The querent still stands at 190° in Libra while the chain now says Aries. The testimony
    // follows the chain and not the longitude, and with a single node it gets its own sentence.
    EXPECT_TRUE(heeft(UurhoekOordeelFormatter::MaakOordeel(a, En).VoorIndicatoren,
                      "Mars in its own sign is the final dispositor of its chain — Mars holds the reins", 2));
}

// The summary from end to end, first for a strong yes with its full text, then for totals close to
// zero where the advice changes.
TEST(UurhoekOordeelFormatter, DeSamenvatting)
{
    Cultuur::ZetHuidig("nl-NL");
    auto a = Radicaal();
    // Five pro testimonies (the trine 6, two angles 2 and 2, the Node 2, the day 2) and
    // two against (-4, -1).
    a.Aspecten = {Sa(P::Mars, P::Venus, A::Trigon, 2.0, true)};
    a.AngulaireSignificatoren = Lijst<AngulaireSignificator>{
        AngulaireSignificator{P::Mars, "Mars", true, "Ascendant", 2.0, HoekSoort::Ascendant},
        AngulaireSignificator{P::Venus, "Venus", true, "Descendant", 1.0, HoekSoort::Descendant}};
    a.KnoopConjuncties = {KnoopConjunctie{P::Knoop, true, P::Venus, "Venus", 1.0}};
    a.PlaneetdagHeerser = P::Venus;
    a.PlaneetdagBevestigt = true;
    // An applying square of Saturn to Venus gives the -4. Together with the waning Moon's -1 it
    // fills the negative side, so both lists of strongest indicators appear.
    a.MalefiekeAspecten = Lijst<MalefiekAspectOpSignificator>{
        MalefiekAspectOpSignificator{P::Saturnus, "Saturnus", P::Venus, "Venus", A::Kwadrant, 3.0, true}};
    a.MaanIsWassend = false;
    const auto o = UurhoekOordeelFormatter::MaakOordeel(a, En);
    // 6 + 2 + 2 + 2 + 2 = 14 in favour and -5 against leaves 9. That is above the limit of 8 for a
    // strong yes, and the perfecting trine allows it.
    EXPECT_EQ(o.TotaalGewicht, 9);
    // The points and the count cover all five favourable testimonies, but the list below them
    // stops at four. Among equal weights the planetary day was collected last, so it is the one
    // left out.
    EXPECT_EQ(Sectie(o, OordeelSectieSoort::Samenvatting),
              "Weighting of testimonies:\n"
              "  Positive: 14 points (5 indicators)\n"
              "  Negative: -5 points (2 indicators)\n"
              "  Total weight: +9\n"
              "\n"
              "Strongest indicators for:\n"
              "  + [+6] Direct aspect (trine): Mars ↔ Venus (2,0°)\n"
              "  + [+2] Mars approaching Ascendant — gains strength\n"
              "  + [+2] Venus approaching Descendant — gains strength\n"
              "  + [+2] Venus conjunct North Node ☊ (1,0°) — expansion, amplification\n"
              "Strongest indicators against:\n"
              "  − [-4] Saturn applying square with Venus (3.0°) — general malefic blockage/delay\n"
              "  − [-1] Waning Moon — ebbing energy, the matter loses momentum\n"
              "\n"
              "The testimonies unanimously point to a positive outcome.\n"
              "The strongest indicator in favour is: Direct aspect (trine): Mars ↔ Venus (2,0°) (weight +6).\n"
              "The heaviest impediment is: Saturn applying square with Venus (3.0°) — general malefic blockage/delay "
              "(weight -4).\n"
              "There is direct perfection: Mars applies to a trine with Venus (orb 2,0°). This is the strongest "
              "indication that the matter will come to pass.\n"
              "\n"
              "Judgement: Yes — strong indications.\n"
              "The judgement is clearly positive. The querent may act with confidence.");
    EXPECT_TRUE(o.Secties[4].IsPositief);
    EXPECT_TRUE(o.IsPositief);
    ASSERT_EQ(o.VoorIndicatoren.size(), 5u);
    // The testimony that the summary leaves out is still in the full list, in last place.
    EXPECT_EQ(o.VoorIndicatoren[4].Omschrijving, "Planetary day (Venus) confirms radicality");
    // Has to happen before the second half, which continues with new judgements, and before the
    // tests that follow.
    Cultuur::ZetHuidig(Cultuur::Invariant());

    // Balanced totals get the advice for balance; a total of 3 does not; -1 reads negative.
    for (const auto& [wassend, vorig, totaal] : {std::tuple{true, true, 2}, std::tuple{false, false, -2}}) {
        auto b = Radicaal();
        b.MaanIsWassend = wassend;
        b.MaanVorigAspect = MaanVorigAspect{P::Venus, "Venus", A::Trigon, 1.0, vorig};
        const auto ob = UurhoekOordeelFormatter::MaakOordeel(b, En);
        EXPECT_EQ(ob.TotaalGewicht, totaal);
        EXPECT_TRUE(Bevat(Sectie(ob, OordeelSectieSoort::Samenvatting), "The indicators are balanced"));
        // Neither chart has a perfection, so the verdict is no in both. The section flag
        // nevertheless differs, since it looks at the total.
        EXPECT_EQ(ob.Secties[4].IsPositief, totaal >= 0);
    }
    // A total of 3 lies just outside that range on the positive side. There is no aspect in this
    // analysis, so the summary has to say that no direct one applies.
    auto drie = Radicaal();
    drie.ParsFortunae = ParsFortunaeInfo{};
    drie.GelijkheidReceptie = GelijkheidReceptie{P::Mars, "Mars", P::Venus, "Venus", 0.5};
    drie.KnoopConjuncties = {KnoopConjunctie{P::Knoop, true, P::Venus, "Venus", 1.0}};
    const auto od = UurhoekOordeelFormatter::MaakOordeel(drie, En);
    EXPECT_EQ(od.TotaalGewicht, 3);
    EXPECT_FALSE(Bevat(Sectie(od, OordeelSectieSoort::Samenvatting), "balanced"));
    EXPECT_TRUE(Bevat(Sectie(od, OordeelSectieSoort::Samenvatting), "No direct applying aspect"));
}

// Favourable testimonies describe the circumstances, but without perfection the answer stays no.
// The test first takes the coming together away from a very favourable chart and then gives it
// back in several ways.
TEST(UurhoekOordeelFormatter, ZonderPerfectieNeeMetDeReden)
{
    // Everything favourable but the coming together: a mutual reception by domicile, both
    // significators approaching an angle, the North Node, the planetary day, a waxing Moon.
    const auto gunstig = [] {
        // A new analysis on every call, so what one case adds does not reach the next. It weighs 5
        // + 2 + 2 + 2 + 2 = 13 even before the waxing Moon.
        auto a = Radicaal();
        a.WederzijdseReceptie = WederzijdseReceptie{P::Mars, "Mars", P::Venus, "Venus", ReceptieType::Domicilie};
        a.AngulaireSignificatoren = Lijst<AngulaireSignificator>{
            AngulaireSignificator{P::Mars, "Mars", true, "Ascendant", 2.0, HoekSoort::Ascendant},
            AngulaireSignificator{P::Venus, "Venus", true, "Descendant", 1.0, HoekSoort::Descendant}};
        a.KnoopConjuncties = {KnoopConjunctie{P::Knoop, true, P::Venus, "Venus", 1.0}};
        a.PlaneetdagHeerser = P::Venus;
        a.PlaneetdagBevestigt = true;
        a.MaanIsWassend = true;
        return a;
    };
    const auto zonder = UurhoekOordeelFormatter::MaakOordeel(gunstig(), En);
    // The weight stays the strength of the testimonies; the verdict is no, with its reason.
    ASSERT_GE(zonder.TotaalGewicht, 8);
    EXPECT_EQ(zonder.VerdictSoort, V::NeeGeenPerfectie);
    EXPECT_EQ(zonder.Verdict, "No");
    EXPECT_FALSE(zonder.Reden.empty());
    EXPECT_FALSE(zonder.IsPositief);
    EXPECT_TRUE(Bevat(Sectie(zonder, OordeelSectieSoort::Samenvatting), "Judgement: No."));
    EXPECT_TRUE(Bevat(Sectie(zonder, OordeelSectieSoort::Samenvatting), "Without perfection the matter"));
    // Every language gives the no its reason.
    for (const IUurhoekOordeelStrings* s : std::initializer_list<const IUurhoekOordeelStrings*>{&Nl, &De, &Fr}) {
        const auto vertaald = UurhoekOordeelFormatter::MaakOordeel(gunstig(), *s);
        EXPECT_EQ(vertaald.VerdictSoort, V::NeeGeenPerfectie);
        EXPECT_FALSE(vertaald.Reden.empty());
        EXPECT_NE(vertaald.Reden, zonder.Reden);
    }

    // Perfection by an aspect, by translation and by collection each give the weighed yes back;
    // a refranated aspect or a prohibited translation do not.
    struct Geval {
        const char* Waarom;
        std::vector<SignificatorAspect> Aspecten;
        std::optional<LichtOverdracht> Overdracht;
        bool Ja;
    };
    // The first flag of the transfer of light tells a translation from a collection and the second
    // marks it as prohibited. Flags that are not given keep their defaults.
    const Geval gevallen[] = {
        {"aspect", {Sa(P::Mars, P::Venus, A::Sextiel, 2.0, true)}, std::nullopt, true},
        {"translation", {}, LichtOverdracht{P::Mercurius, "Mercurius", true}, true},
        {"collection", {}, LichtOverdracht{P::Saturnus, "Saturnus", false}, true},
        {"prohibited", {}, LichtOverdracht{P::Mercurius, "Mercurius", true, true}, false},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Waarom);
        auto a = gunstig();
        a.Aspecten = Lijst<SignificatorAspect>(g.Aspecten);
        a.Lichtoverdracht = g.Overdracht;
        // Kept in line with the case so that the record does not contradict itself.
        a.HeeftPerfectie = g.Ja;
        const auto o = UurhoekOordeelFormatter::MaakOordeel(a, En);
        // Holds for the prohibited case too: the weight would be enough for a strong yes, so the
        // no there can come only from the missing perfection.
        ASSERT_GE(o.TotaalGewicht, 8);
        EXPECT_EQ(o.IsPositief, g.Ja);
        EXPECT_EQ(o.VerdictSoort, g.Ja ? V::JaSterk : V::NeeGeenPerfectie);
        // A reason accompanies the no for lack of perfection and stays empty for a yes.
        EXPECT_EQ(o.Reden.empty(), g.Ja);
    }
    // An aspect marked perfecting but refranated weighs against (-4) and perfects nothing.
    auto geweigerd = gunstig();
    geweigerd.Aspecten = {Sa(P::Mars, P::Venus, A::Trigon, 2.0, true, true)};
    // Even with this flag and the aspect's own perfection flag set the verdict is no. The
    // formatter looks at the aspects themselves, and there refranation goes before perfection.
    geweigerd.HeeftPerfectie = true;
    const auto o = UurhoekOordeelFormatter::MaakOordeel(geweigerd, En);
    EXPECT_GT(o.TotaalGewicht, 0);
    EXPECT_EQ(o.VerdictSoort, V::NeeGeenPerfectie);
}

// The records store Dutch planet names, but a sentence has to name the planet in the language of
// its wording. The same analysis is therefore worded twice.
TEST(UurhoekOordeelFormatter, NamenInDeTaalVanDeFormulering)
{
    auto a = Radicaal();
    // Saturnus is stored and Saturn is expected, so the name is looked up from the planet. The
    // last flag marks the planet as a malefic, which gives the heavier sentence and the weight of
    // -6.
    a.Prohibitie = ProhibitieInfo{P::Saturnus, "Saturnus", P::Venus, "Venus", A::Kwadrant, 1.0, 2.0, true};
    a.PlaneetuurHeerser = P::Mercurius;
    a.PlaneetuurBevestigt = true;
    const auto o = UurhoekOordeelFormatter::MaakOordeel(a, En);
    EXPECT_EQ(o.TegenIndicatoren[0].Omschrijving,
              "Prohibition by a malefic: Saturn perfects a square with Venus first (1.0° against 2.0° between the "
              "significators)");
    EXPECT_EQ(o.TegenIndicatoren[0].Gewicht, -6);
    EXPECT_EQ(o.VoorIndicatoren[0].Omschrijving, "Planetary hour (Mercury) confirms radicality");
    const UurhoekOordeelStringsNl nl;
    const auto n = UurhoekOordeelFormatter::MaakOordeel(a, nl);
    EXPECT_EQ(n.VoorIndicatoren[0].Omschrijving, "Planeetuur (Mercurius) bevestigt radicaliteit");
    // The planetary hour appears both as a testimony and as the last line of the opening, and both
    // have to use the same wording.
    EXPECT_TRUE(Bevat(Sectie(n, OordeelSectieSoort::Opening), "Planeetuur (Mercurius) bevestigt radicaliteit"));
}

} // namespace
} // namespace vdv::test
