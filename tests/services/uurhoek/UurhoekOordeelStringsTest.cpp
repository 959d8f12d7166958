// The wording of the horary judgement in its four languages: the English reference
// texts, the German, French and Dutch texts the judgement relies on, every member in
// every language, the French no-break spaces and the numbers in the current culture.

#include "core/format/Cultuur.h"
#include "core/text/Utf8.h"
#include "services/uurhoek/UurhoekOordeelStringsDe.h"
#include "services/uurhoek/UurhoekOordeelStringsEn.h"
#include "services/uurhoek/UurhoekOordeelStringsFr.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <stdexcept>

namespace vdv::test {
namespace {

using P = AstroPoint;
using A = AspectType;

// The four wording objects are const and shared by the whole test program below. The tests pass no
// culture to them, so the numbers in a text depend on the culture that is current at the moment of
// the call, and a test has to set one before it compares a text with a decimal in it.
const UurhoekOordeelStringsEn En;
const UurhoekOordeelStringsDe De;
const UurhoekOordeelStringsFr Fr;
const UurhoekOordeelStringsNl Nl;

// Scope guard for the current culture. The constructor sets the named culture and the destructor
// puts back the invariant one, also when a fatal assertion leaves the test early, so a later test
// doesn't inherit a decimal comma.
class MetCultuur {
public:
    explicit MetCultuur(std::string_view naam) { Cultuur::ZetHuidig(naam); }
    // This returns to the invariant culture, not to the one that was current before. An inner
    // guard inside an outer one would therefore leave the rest of the outer scope in the invariant
    // culture.
    ~MetCultuur() { Cultuur::ZetHuidig(Cultuur::Invariant()); }
    // A copy would reset the culture a second time, at the end of its own life, possibly while the
    // first guard is still meant to hold.
    MetCultuur(const MetCultuur&) = delete;
    MetCultuur& operator=(const MetCultuur&) = delete;
};

// Every member once, with names worded by the same object and numbers with decimals,
// keyed by the member's name.
std::map<std::string, std::string> AlleLeden(const IUurhoekOordeelStrings& s)
{
    // Sign numbers count from zero, so 6 is Libra in the language of the object. The names come
    // from the object under test, which keeps the sentences below in one language.
    const std::string a = s.PlaneetNaam(P::Mars), b = s.PlaneetNaam(P::Venus), t = s.TekenNaam(6);
    // A star is looked up by its Dutch name. The result is the name in the object's language, as
    // the star sentences further down expect it.
    const std::string asp = s.AspectNaam(A::Kwadrant), ster = s.SterNaam("Pleiaden");
    // A two-step chain: the first planet stands in a sign ruled by the second, and the second
    // stands in its own sign. That gives the chain sentence both kinds of step.
    const std::vector<std::string> keten{s.DispositorStapTekst(a, t, b), s.DispositorStapEigenTeken(b, t)};
    const std::vector<std::string> kenmerken{s.KenmerkRetrograde(), s.KenmerkCombust()};
    const std::string datum = s.Datum(DateTime(2024, 12, 4, 10, 0, 0));
    // This needs a named variable, because the optional below holds a view into it. A view on the
    // temporary result would dangle as soon as this statement ended.
    const std::string statie = s.StatieVoorExact(a, true, datum, 2.75);
    const std::optional<std::string_view> moment(statie);
    std::map<std::string, std::string> m;
// The macro uses the member's name twice: as a string for the map key and as the call itself, so
// key and member can't drift apart. The commas inside braces, as in TimingIndicatie{2.25,
// TimingEenheid::Weken}, split the macro arguments, but __VA_ARGS__ puts them back together with
// their commas. Members without parameters pass nothing after the name.
#define LID(naam, ...) m[#naam] = s.naam(__VA_ARGS__)
    LID(AspectNaam, A::Trigon);
    LID(VerdictTekst, VerdictSoort::JaSterk);
    LID(SectieLabel, OordeelSectieSoort::Context);
    LID(DirectAspect, asp, a, b, 1.25, moment);
    LID(DirectAntiscion, a, b, 1.25);
    LID(Refranatie, a, b, 1.25, moment);
    // The inner call returns a temporary string. It lives until the end of the full statement, so
    // it's still there while the outer call builds its text.
    LID(StrikteRefranatie, a, b, asp, 1.25, s.StrikteRefranatieZin(datum));
    LID(StrikteRefranatieZin, datum);
    LID(Abscissie, a, b, 1.25, moment);
    LID(NaderingGestopt, a, b, asp, 1.25, 0.75, datum);
    LID(Datum, DateTime(2024, 8, 28, 21, 0, 0));
    LID(ExactOp, datum);
    // The flag is false here, while the call that fills the local variable above passes true, so
    // both directions of the station get worded.
    LID(StatieVoorExact, a, false, datum, 2.75);
    LID(TekenwisselVoorExact, a, datum, 1.25);
    LID(VoorbijEfemeride, datum);
    LID(ProhibitieMoment, datum, datum);
    LID(LichtTranslatie, a);
    LID(LichtCollectie, a);
    LID(Prohibitie, a, asp, b, ProhibitorAard::Malefiek, 1.25, 2.5, moment);
    LID(Frustratie, a);
    LID(WederzijdseReceptieTekst, ReceptieType::Gemengd, a, b);
    // Free text goes in as a plain letter. A brace in such an argument would show up in the result
    // and be taken for a leftover placeholder by the test that checks these texts.
    LID(Omsingeling, "x", true);
    LID(Cazimi, a);
    LID(Combust, a);
    LID(NoordknoopConjunctie, a, 1.25);
    LID(ZuidknoopConjunctie, a, 1.25);
    LID(VasteSterGunstig, a, ster, "Mars/Maan", 0.5);
    LID(VasteSterOngunstig, a, ster, "Mars/Maan", 0.5);
    LID(PlaneetdagBevestigt, a);
    LID(PlaneetuurBevestigt, a);
    LID(MaanVoidOfCourse);
    LID(Detriment, a, t);
    LID(Val, a, t);
    LID(MaanSnel, 14.25);
    LID(MaanTraag, 11.5);
    LID(MaanVolgendAspectTekst, asp, a, true);
    LID(MaanFaseTekst, false);
    LID(InSect, a);
    LID(BuitenSect, a);
    LID(CuspAspect, a, asp, 7, 1.25, true);
    LID(GelijkheidReceptieTekst, a, b);
    LID(OutOfBounds, a, 24.55);
    // The theme is passed as the Dutch key, not as a translated word. The translated languages
    // look it up themselves.
    LID(NatuurlijkeSignificatorHuis, 7, b, "partner/huwelijk", 5, true);
    LID(OnderDeStralen, a);
    LID(DeclinatieParallelTekst, a, b, 0.45);
    LID(ContraParallel, a, b, 0.45);
    LID(OmsingelingGemitigeerd);
    LID(MaanVoidOfCourseZacht);
    LID(DispositorKetenTekst, a, keten, true, false);
    LID(EindDispositor, a, b);
    LID(DispositorKetenCyclisch);
    LID(NatuurlijkeSignificatorTekst, "welvaart/uitbreiding", b, t, "Domicilie", 5);
    LID(AfgeleidHuis, 7, 5, 11);
    LID(MaanVorigAspectTekst, asp, a, false);
    LID(MalefiekAspect, a, asp, b, true, 1.25);
    LID(PartieleReceptieTekst, a, b, ReceptieType::Term);
    LID(Peregrien, a);
    LID(MaanOnvruchtbaar, t);
    LID(MaanVruchtbaar, t);
    // A negative score, so the text with a minus sign is built as well. The other signed members
    // in this list get a mix of positive and negative numbers.
    LID(AlmutenFigurisTekst, a, -2);
    LID(TussenpersoonSterk, a);
    LID(TussenpersoonZwak, a);
    LID(MalefischeTranslator, a);
    // The minus in this formula is the typographic sign, which takes several bytes in UTF-8. It
    // sends non-ASCII input through the method along with the lot name of the same language.
    LID(AanvullendLotRegel, s.LotNaam(ArabischLotSoort::Geest), t, 5, "Asc + x − y");
    LID(AandachtspuntenKop, 7, s.HuisThema(7));
    LID(Aandachtspunt, "Let op Maan-snelheid en -fase");
    LID(HoekNaderend, a, s.HoekNaam(HoekSoort::Midhemel));
    LID(HoekWijkend, a, s.HoekNaam(HoekSoort::IC));
    LID(KaartStatus, true);
    LID(BlokkerendeVoorwaardenKop);
    LID(WaarschuwingenKop);
    LID(GevraagdeHuisRegel, 7, std::optional<std::string_view>(t));
    LID(MaanFaseRegel, true);
    LID(VoorlopigOordeel, "v");
    LID(PlaneetdagRegel, a);
    LID(RolVrager);
    LID(RolCoSignificatorMaan);
    LID(RolGevraagde, 7);
    LID(RolModerneVrager);
    LID(RolModerneGevraagde);
    LID(NietBepaald, s.RolVrager());
    // One positive and one negative score together with two marks, so both number signs and the
    // joined list of marks occur in one sentence.
    LID(SignificatorRegel, s.RolVrager(), a, t, "x", 3, "y", -2, kenmerken);
    LID(KenmerkRetrograde);
    LID(KenmerkCazimi);
    LID(KenmerkCombust);
    LID(KenmerkInJoy);
    LID(AlmutenVerschilt, 7, a);
    LID(DirectePerfectieKop);
    LID(GeenDirectePerfectie);
    LID(PerfectieRegel, a, asp, b, 1.25, moment);
    LID(RefranatieKop);
    LID(RefranatieRegel, a, b, asp, 1.25, moment);
    LID(AbscissieKop);
    LID(AbscissieRegel, a, b, 1.25, moment);
    LID(NaderingGestoptKop);
    LID(NaderingGestoptRegel, a, b, asp, 1.25, 0.75, datum);
    LID(ProhibitieVia, a);
    LID(TranslatieVia, a);
    LID(CollectieVia, a);
    LID(ProhibitieRegel, a, asp, b, 1.25, 2.5, moment);
    LID(FrustratieRegel, a);
    LID(WederzijdseReceptieRegel, ReceptieType::Domicilie, a, b);
    LID(TimingRegel, TimingIndicatie{2.25, TimingEenheid::Weken}, 1.25);
    LID(TimingTekst, TimingIndicatie{2.25, TimingEenheid::Maanden});
    LID(VerdictReden, VerdictSoort::NeeGeenPerfectie);
    LID(OmsingelingKop);
    LID(OmsingelingRegel, "x");
    LID(MaanVolgendAspectRegel, asp, a, 1.25);
    LID(CuspAspectRegel, a, asp, 7, 1.25);
    LID(ParsFortunaeRegel, t, 4, false);
    LID(ParsFortunaeMoeilijkHuis, 8);
    LID(ParsFortunaeHoekhuis, 10);
    LID(ArabischLotRegel, s.LotNaam(ArabischLotSoort::Huwelijk), t, 7, "f");
    LID(LotAdvies);
    LID(VasteSterrenKop);
    LID(VasteSterRegel, a, ster, "Mars/Maan", true, 0.5);
    LID(VasteSterCuspRegel, ster, 4, false, 0.5);
    LID(MaansknopenKop);
    LID(NoordknoopRegel, a, 1.25);
    LID(ZuidknoopRegel, a, 1.25);
    LID(AlmutenGelijkAanHeerser, 7, a);
    LID(GeenContextIndicatoren);
    LID(SectKop);
    LID(SectRegel, a, false);
    LID(WeegingKop);
    LID(PositieveWeging, 12, 4);
    LID(NegatieveWeging, -9, 3);
    LID(TotaalGewicht, 3);
    LID(SterksteVoorKop);
    LID(SterksteTegenKop);
    LID(Oordeel, "v");
    LID(NietRadicaalAdvies);
    LID(EvenwichtAdvies);
    LID(Tendens, 5);
    LID(SterksteVoor, "x", 4);
    LID(ZwaarsteBelemmering, "x", -4);
    LID(DirectePerfectieConclusie, a, asp, b, 1.25, moment);
    LID(GeenDirectePerfectieConclusie);
    LID(LichtOverdrachtConclusie, a, false);
    LID(VerdictAdvies, VerdictSoort::NeeSterk);
    LID(TekenNaam, 11);
    LID(PlaneetNaam, P::ParsFortunae);
    LID(RadicaliteitMelding, RadicaliteitCheckSoort::MaanConjunctZon, a, 1.25);
    LID(WaardigheidNaam, EssentieleWaardigheidSoort::Peregrien);
    LID(AccidenteelNiveauNaam, AccidenteelNiveau::ErnstigVerzwakt);
    LID(LotNaam, ArabischLotSoort::Vader);
    LID(LotFormuleWoord, LotFormuleWoordSoort::OnderDeStralen);
    LID(HuisThema, 12);
    LID(HuisLabel, 4);
    LID(DispositorStapTekst, a, t, b);
    LID(DispositorStapEigenTeken, a, t);
    LID(OmsingelingOmschrijving, a, 1.25, 2.5);
    LID(SterNaam, "Betelgeuze");
    LID(HoekNaam, HoekSoort::Descendant);
#undef LID
    return m;
}

// The loops over all languages use the interface through these pointers. Another language joins
// those loops by being added here, but the tests with literal texts need their own lines for it.
const IUurhoekOordeelStrings* Talen[] = {&En, &De, &Fr, &Nl};

// Builds all texts of AlleLeden for each language and checks properties that hold whatever the
// wording, then checks the values outside the worded ranges.
TEST(UurhoekOordeelStrings, ElkLidInElkeTaalGeeftTekstZonderPlaatshouders)
{
    // One culture serves all four languages here, since the checks below look at the shape of the
    // texts and not at their decimals.
    const MetCultuur nl("nl-NL");
    for (const auto* s : Talen) {
        const auto leden = AlleLeden(*s);
        // The map holds one entry per member name, so a name that was listed twice would overwrite
        // its first entry and lower the count. Adding a LID line for a new member means raising
        // this number too.
        EXPECT_EQ(leden.size(), 154u);
        for (const auto& [naam, tekst] : leden) {
            // The member's name goes into the failure message, because the loop would otherwise
            // report the same source line for all members.
            SCOPED_TRACE(naam);
            EXPECT_FALSE(tekst.empty());
            // A brace left in a text means a format placeholder was not filled in. None of the
            // arguments in AlleLeden contains a brace, so one found here comes from the wording
            // itself.
            EXPECT_EQ(tekst.find_first_of("{}"), std::string::npos) << tekst;
            EXPECT_TRUE(IsGeldigeUtf8(tekst)) << tekst;
            // The texts are single lines or paragraphs without a closing line break. Whoever joins
            // them adds the breaks.
            EXPECT_NE(tekst.back(), '\n');
        }
    }
    // The enumerations' fall-backs and the empty texts, in every language.
    for (const auto* s : Talen) {
        // An aspect without a wording of its own falls back to its enumerator name, which is the
        // same in all four languages.
        EXPECT_EQ(s->AspectNaam(A::SemiKwadrant), "SemiKwadrant");
        EXPECT_EQ(s->PlaneetNaam(P::Knoop), "Knoop");
        // For a value outside the enumeration the verdict text falls back to the number, while the
        // advice stays empty. A caller that prints advice has to allow for an empty string.
        EXPECT_EQ(s->VerdictTekst(static_cast<VerdictSoort>(99)), "99");
        EXPECT_EQ(s->VerdictAdvies(static_cast<VerdictSoort>(99)), "");
        // An unknown check gives an empty text even when a planet name and a number are passed
        // along.
        EXPECT_EQ(s->RadicaliteitMelding(RadicaliteitCheckSoort::Onbekend, "x", 1.0), "");
        EXPECT_EQ(s->LotNaam(ArabischLotSoort::Onbekend), "Onbekend");
        // Valid sign numbers run from 0 to 11. Unlike the enumerations above, a number outside
        // that range throws instead of giving a fall-back text.
        EXPECT_THROW(s->TekenNaam(12), std::out_of_range);
        EXPECT_THROW(s->TekenNaam(-1), std::out_of_range);
    }
    // House themes are numbered 1 to 12. The values 0 and 13, just outside on either side, give
    // the word for the remaining matters and don't throw, in contrast to the sign names.
    EXPECT_EQ(En.HuisThema(0), "Other");
    EXPECT_EQ(De.HuisThema(13), "Sonstiges");
    EXPECT_EQ(Fr.HuisThema(0), "Autre");
    EXPECT_EQ(Nl.HuisThema(13), "Overig");
}

// Table-driven test of the exact English texts. Each row pairs a call with its literal result, and
// the loop at the end runs them in order. A change of wording, punctuation, rounding or article in
// the English class shows up as one failing row.
TEST(UurhoekOordeelStrings, EngelseReferentieteksten)
{
    // Gives the decimal point that the expected texts are written with.
    const MetCultuur en("en-GB");
    // The rows that capture by reference use these three locals. They have to stay declared before
    // the table and in the same scope as the loop that runs it.
    const std::vector<std::string> geen;
    const std::vector<std::string> twee{En.KenmerkRetrograde(), En.KenmerkCombust()};
    const std::vector<std::string> keten{"Mars in Libra → Venus", "Venus in Taurus (own sign)"};
    // The call is stored, not its result, so the text is built inside the loop, where the trace is
    // active. std::function gives rows with and without captures the same type.
    struct Geval {
        std::function<std::string()> Roep;
        const char* Tekst;
    };
    // The rows sit on the edges of the rules. Scores of 7 and 4 share one tendency text and 8 has
    // the next one up. A total of 0 is written "+0", but an almuten score of 0 has no sign. A
    // declination of -0.04 rounds to zero and is then written "+0.0", not "-0.0". For the quesited
    // house nullopt drops the whole clause, while an empty string keeps it and leaves "sits in ."
    // behind.
    const Geval gevallen[] = {
        {[] { return En.AspectNaam(A::Kwadrant); }, "Square"},
        {[] { return En.PlaneetNaam(P::ParsFortunae); }, "Part of Fortune"},
        {[] { return En.Tendens(8); }, "The testimonies unanimously point to a positive outcome."},
        {[] { return En.Tendens(7); },
         "There are more indicators in favour than against, but the matter is not without qualification."},
        {[] { return En.Tendens(4); },
         "There are more indicators in favour than against, but the matter is not without qualification."},
        {[] { return En.Tendens(3); }, "The chart shows a slight positive tendency, but is not conclusive."},
        {[] { return En.Tendens(1); }, "The chart shows a slight positive tendency, but is not conclusive."},
        {[] { return En.Tendens(0); }, "The testimonies are in balance — the outcome is uncertain."},
        {[] { return En.Tendens(-1); }, "The prevailing testimonies lean towards a negative outcome."},
        {[] { return En.Tendens(-3); }, "The prevailing testimonies lean towards a negative outcome."},
        {[] { return En.Tendens(-4); },
         "The testimonies are predominantly negative. The matter will likely not succeed."},
        {[] { return En.TotaalGewicht(0); }, "  Total weight: +0"},
        {[] { return En.TotaalGewicht(-5); }, "  Total weight: -5"},
        {[] { return En.SterksteVoor("x", 3); }, "The strongest indicator in favour is: x (weight +3)."},
        {[] { return En.ZwaarsteBelemmering("x", -4); }, "The heaviest impediment is: x (weight -4)."},
        {[] { return En.AlmutenFigurisTekst("Mars", 0); }, "Almuten Figuris of the chart: Mars (overall score 0)"},
        {[] { return En.AlmutenFigurisTekst("Mars", 5); }, "Almuten Figuris of the chart: Mars (overall score +5)"},
        {[] { return En.AlmutenFigurisTekst("Mars", -2); }, "Almuten Figuris of the chart: Mars (overall score -2)"},
        {[] { return En.OutOfBounds("Mars", 23.46); },
         "Mars is Out of Bounds (+23.5°) — acts outside normal rules, unpredictably powerful"},
        {[] { return En.OutOfBounds("Mars", -23.46); },
         "Mars is Out of Bounds (-23.5°) — acts outside normal rules, unpredictably powerful"},
        {[] { return En.OutOfBounds("Mars", -0.04); },
         "Mars is Out of Bounds (+0.0°) — acts outside normal rules, unpredictably powerful"},
        {[&] {
             // With no marks the brackets are left out altogether and the sentence ends directly
             // after the score. A score of 0 still carries a plus sign here.
             return En.SignificatorRegel("Querent (L1)", "Mars", "Aries", "Domicile", 0, "Strong (acc.)", -3, geen);
         },
         "Querent (L1): Mars in Aries — essential: Domicile (+0), accidental: Strong (acc.) (-3)."},
        {[&] {
             // With two marks they appear between square brackets before the full stop, separated
             // by a comma.
             return En.SignificatorRegel("Querent (L1)", "Mars", "Aries", "Domicile", 5, "Strong (acc.)", 10, twee);
         },
         "Querent (L1): Mars in Aries — essential: Domicile (+5), accidental: Strong (acc.) (+10) [retrograde, "
         "combust — weakened]."},
        {[] { return En.GevraagdeHuisRegel(7, std::nullopt); }, "Quesited house: 7."},
        {[] { return En.GevraagdeHuisRegel(7, "Libra"); }, "Quesited house: 7 — sits in Libra."},
        {[] { return En.GevraagdeHuisRegel(7, ""); }, "Quesited house: 7 — sits in ."},
        {[&] { return En.DispositorKetenTekst("Mars", keten, true, true); },
         "Dispositor chain Mars: Mars in Libra → Venus → Venus in Taurus (own sign) (ends in own sign — final "
         "dispositor)."},
        {[&] { return En.DispositorKetenTekst("Mars", keten, false, true); },
         "Dispositor chain Mars: Mars in Libra → Venus → Venus in Taurus (own sign) (cyclic — no final dispositor)."},
        {[&] { return En.DispositorKetenTekst("Mars", keten, false, false); },
         "Dispositor chain Mars: Mars in Libra → Venus → Venus in Taurus (own sign)."},
        {[] { return En.DirectePerfectieConclusie("Mars", "Square", "Venus", 2.0, std::nullopt); },
         "There is direct perfection: Mars applies to a square with Venus (orb 2.0°). This is the strongest "
         "indication that the matter will come to pass."},
        {[] { return En.DirectePerfectieConclusie("Venus", "Opposition", "Mars", 2.0, "exact on 4 December 2024"); },
         "There is direct perfection: Venus applies to an opposition with Mars (orb 2.0°), exact on 4 December 2024. "
         "This is the strongest indication that the matter will come to pass."},
        {[] { return En.PerfectieRegel("Mars", "Square", "Venus", 2.0, std::nullopt); },
         "  • Mars square Venus: orb 2.0°, applying."},
        {[] { return En.PerfectieRegel("Mars", "Square", "Venus", 2.0, "exact on 4 December 2024"); },
         "  • Mars square Venus: orb 2.0°, applying — exact on 4 December 2024."},
        {[] {
             // The station sentence is built first and appended after a dash. Each part rounds to
             // one decimal on its own: 2.76 becomes 2.8.
             return En.Refranatie("Mercury", "Jupiter", 3.5,
                                  En.StatieVoorExact("Mercury", true, "28 August 2024", 2.76));
         },
         "Refranation: Mercury–Jupiter approaches but withdraws (3.5°) — Mercury turns direct on 28 August 2024, 2.8° "
         "short"},
        {[] {
             // 1.25 is an exact tie in binary and goes to the even digit, so the expected text
             // says 1.2 and not 1.3. The same happens with 3.25 to 3.2 and 6.25 to 6.2 in other
             // rows.
             return En.AbscissieRegel("Moon", "Saturn", 4.0, En.TekenwisselVoorExact("Moon", "17 March 2023", 1.25));
         },
         "  • Moon–Saturn (4.0°): one planet changes sign first — Moon leaves its sign on 17 March 2023, 1.2° short."},
        {[] { return En.NaderingGestopt("Jupiter", "Saturn", "Sextile", 1.36, 0.81, "6 February 2024"); },
         "No perfection: Jupiter–Saturn, sextile at 1.4°, comes no closer than 0.8° (6 February 2024) and "
         "separates again"},
        {[] {
             // The order of the arguments matters twice. The first orb belongs to the planet that
             // interferes and the second to the two significators, and the dates in
             // ProhibitieMoment follow the same order.
             return En.ProhibitieRegel("Mercury", "Trine", "Mars", 6.25, 5.8, En.ProhibitieMoment("1 May", "2 May"));
         },
         "Prohibition: Mercury perfects a trine with Mars first (6.2° against 5.8° between the significators) — exact "
         "on 1 May, before the significators' own on 2 May."},
        {[] { return En.Datum(DateTime(2024, 12, 3, 23, 59, 0)); }, "3 December 2024"},
        {[] { return En.PartieleReceptieTekst("Mars", "Venus", ReceptieType::Gemengd); },
         "One-way reception: Mars receives Venus by a minor dignity"},
        {[] { return En.PartieleReceptieTekst("Mars", "Venus", ReceptieType::Verhoging); },
         "One-way reception: Mars receives Venus by exaltation"},
        {[] { return En.WederzijdseReceptieRegel(ReceptieType::Gezicht, "Mars", "Venus"); },
         "Mutual reception by face: Mars ↔ Venus — a testimony of perfection even without a direct aspect."},
        {[] { return En.WederzijdseReceptieTekst(ReceptieType::Gemengd, "Mars", "Saturn"); },
         "Mutual reception by domicile and exaltation: Mars ↔ Saturn"},
        {[] { return En.Prohibitie("Saturn", "Square", "Venus", ProhibitorAard::Malefiek, 1.0, 2.5, std::nullopt); },
         "Prohibition by a malefic: Saturn perfects a square with Venus first (1.0° against 2.5° between the "
         "significators)"},
        {[] {
             // The article follows the aspect: "an opposition" here, "a square" and "a trine" in
             // the neighbouring rows. The nature of the interfering planet picks the opening
             // words, and the neutral case has no addition.
             return En.Prohibitie("Jupiter", "Opposition", "Venus", ProhibitorAard::Benefiek, 1.0, 2.5, std::nullopt);
         },
         "Prohibition by a benefic: Jupiter perfects an opposition with Venus first (1.0° against 2.5° between the "
         "significators)"},
        {[] { return En.Prohibitie("Mercury", "Trine", "Venus", ProhibitorAard::Overig, 1.0, 2.5, std::nullopt); },
         "Prohibition: Mercury perfects a trine with Venus first (1.0° against 2.5° between the significators)"},
        {[] {
             // The reason is passed in as a ready sentence. With a date it gets "; exact on ..."
             // at its end, and with nullopt, as in the next row, it stops before the semicolon.
             return En.StrikteRefranatie("Venus", "Mars", "Opposition", 5.8,
                                         En.StrikteRefranatieZin("12 December 2024"));
         },
         "Refranation: Venus–Mars, opposition (5.8°) — a retrograde planet: counted as refranation by the strict "
         "reading; exact on 12 December 2024"},
        {[] { return En.StrikteRefranatieZin(std::nullopt); },
         "a retrograde planet: counted as refranation by the strict reading"},
        {[] { return En.MaanFaseTekst(false); }, "Waning Moon — ebbing energy, the matter loses momentum"},
        {[] { return En.NatuurlijkeSignificatorTekst("welvaart/uitbreiding", "Jupiter", "Pisces", "Domicile", 5); },
         "Natural significator (prosperity/expansion): Jupiter in Pisces — Domicile (+5)."},
        {[] { return En.NatuurlijkeSignificatorHuis(2, "Jupiter", "Welvaart/uitbreiding", 0, false); },
         "Natural significator house 2 (Welvaart/uitbreiding): Jupiter — essential 0 (weak: counts against)"},
        {[] { return En.MalefiekAspect("Saturn", "Square", "Venus", false, 3.25); },
         "Saturn separating square with Venus (3.2°) — general malefic past harm, still felt"},
        {[] { return En.Aandachtspunt("Let op Maan-snelheid en -fase"); }, "Note Moon speed and phase"},
        {[] { return En.Aandachtspunt("Volgend aspect van de Maan voor het tempo"); }, "Moon's next aspect for timing"},
        {[] { return En.Aandachtspunt("iets anders"); }, "iets anders"},
        {[] { return En.SterNaam("Pleiaden"); }, "Pleiades"},
        {[] { return En.SterNaam("pleiaden"); }, "pleiaden"},
        {[] { return En.SterNaam("Regulus"); }, "Regulus"},
        {[] { return En.TekenNaam(0); }, "Aries"},
        {[] { return En.TekenNaam(11); }, "Pisces"},
        {[] { return En.OnderDeStralen("Venus"); }, "Venus under the Sun's beams (< 17°) — hindered but not combust"},
        {[] { return En.RadicaliteitMelding(RadicaliteitCheckSoort::SaturnusHuis9, "", 0.0); },
         "Saturn in the 9th house: the judgement may be clouded (9th = house of astrology)"},
        {[] { return En.RadicaliteitMelding(RadicaliteitCheckSoort::AscHeerserVerbrand, "Mercury", 0.0); },
         "Ascendant ruler Mercury is combust: the querent feels overwhelmed"},
        {[] {
             // The two numbers have different units: 4.2 is the estimated time in weeks and 3.0
             // the orb in degrees that is left until perfection.
             return En.TimingRegel(TimingIndicatie{4.2, TimingEenheid::Weken}, 3.0);
         },
         "Timing: 3.0° to perfection — ~4.2 weeks."},
    };
    // The index in the trace is the row's position in the table, counted from zero. It is the
    // quickest way to find a failing row, since all of them fail on the same line.
    for (std::size_t i = 0; i < std::size(gevallen); ++i) {
        SCOPED_TRACE(i);
        // The left side is a std::string, so the comparison with the char pointer is by content
        // and not by address.
        EXPECT_EQ(gevallen[i].Roep(), gevallen[i].Tekst);
    }
}

// Separates the language of a text from the culture of its numbers. The same object is called
// under a culture that doesn't belong to its language, which shows which members follow the
// culture and which have a fixed format.
TEST(UurhoekOordeelStrings, GetallenInDeHuidigeCultuurBehalveDeVasteFormaten)
{
    const MetCultuur nl("nl-NL");
    // English: parts one after another in the culture, the composite texts with a point.
    EXPECT_EQ(En.DirectAntiscion("Mars", "Venus", 8.5), "Direct aspect (antiscion): Mars ↔ Venus (8,5°)");
    // Under the same Dutch culture this one keeps its point, and it has two decimals where the
    // antiscion text above has one.
    EXPECT_EQ(En.DeclinatieParallelTekst("Mars", "Venus", 0.45), "Declination parallel (hidden conjunction): Mars ↔ "
                                                                 "Venus (0.45°)");
    // A theme that isn't in the table, here "x", is passed through unchanged. The score -3 carries
    // its own minus sign, and false selects the weak ending.
    EXPECT_EQ(En.NatuurlijkeSignificatorHuis(7, "Venus", "x", -3, false),
              "Natural significator house 7 (x): Venus — essential -3 (weak: counts against)");
    // Dutch writes every number in the culture.
    EXPECT_EQ(Nl.DeclinatieParallelTekst("Mars", "Venus", 0.45),
              "Declinatie-parallel (verborgen conjunctie): Mars ↔ Venus (0,45°)");
    EXPECT_EQ(Nl.ContraParallel("Mars", "Venus", 0.45), "Contra-parallel (verborgen oppositie): Mars ↔ Venus (0,45°)");
    // The tie 3.25 goes to the even digit here as well, giving 3,2 with the comma of the culture.
    EXPECT_EQ(Nl.MalefiekAspect("Saturnus", "Vierkant", "Venus", false, 3.25),
              "Saturnus scheidend vierkant met Venus (3,2°) — voorbije schade, nog voelbaar");
    EXPECT_EQ(Nl.NatuurlijkeSignificatorTekst("dood/einde", "Saturnus", "Steenbok", "Domicilie", 5),
              "Natuurlijke significator (dood/einde): Saturnus in Steenbok — Domicilie (+5).");
    // Switches directly, without a second guard. The guard at the top of the test still puts back
    // the invariant culture at the end, whatever was set in between.
    Cultuur::ZetHuidig("fr-FR");
    // Two decimals are always written out, so 0.5 becomes 0,50. The colon has a no-break space
    // before it, where the Dutch and German texts put it straight after the bracket.
    EXPECT_EQ(Fr.DeclinatieParallelTekst("Mars", "Vénus", 0.5),
              "Parallèle de déclinaison (conjonction cachée)\u00A0: Mars ↔ Vénus (0,50°)");
    EXPECT_EQ(Fr.MaanSnel(13.5), "La Lune est rapide (13,50°/jour) — résultat rapide attendu");
    // German, like French and Dutch, writes every number in its culture, in the composite
    // texts too, and its aspect nouns with their capital.
    Cultuur::ZetHuidig("de-DE");
    EXPECT_EQ(De.DeclinatieParallelTekst("Mars", "Venus", 0.45),
              "Deklinationsparallele (verborgene Konjunktion): Mars ↔ Venus (0,45°)");
    // The aspect keeps its capital inside the sentence, because it's a noun in German, while the
    // English and Dutch texts write it in lower case.
    EXPECT_EQ(De.MalefiekAspect("Saturn", "Quadrat", "Venus", true, 3.25),
              "Saturn nähert sich einem Quadrat mit Venus (3,2°) — allgemeines Maleficum Blockade/Verzögerung");
}

// Exact German texts, with names passed in German and numbers in the German culture. Several
// expectations come in pairs that show a sentence with and without its optional part.
TEST(UurhoekOordeelStrings, DuitseTeksten)
{
    const MetCultuur de("de-DE");
    EXPECT_EQ(De.DirectAspect(De.AspectNaam(A::Kwadrant), "Mars", "Saturn", 2.5, std::nullopt),
              "Direkter Aspekt (Quadrat): Mars ↔ Saturn (2,5°)");
    // The same call as above with a moment added: it comes after the closing bracket, behind a
    // dash. The date and the "exakt am" text are temporaries that last until this whole expression
    // has been evaluated.
    EXPECT_EQ(De.DirectAspect(De.AspectNaam(A::Kwadrant), "Mars", "Saturn", 2.5,
                              De.ExactOp(De.Datum(DateTime(2024, 12, 4, 10, 0, 0)))),
              "Direkter Aspekt (Quadrat): Mars ↔ Saturn (2,5°) — exakt am 4. Dezember 2024");
    EXPECT_EQ(De.StatieVoorExact("Merkur", true, "28. August 2024", 2.76),
              "Merkur wird am 28. August 2024 direktläufig, 2,8° vor dem exakten Aspekt");
    EXPECT_EQ(De.DirectePerfectieConclusie("Mars", De.AspectNaam(A::Kwadrant), "Saturn", 2.5, std::nullopt),
              "Es gibt direkte Perfektion: Mars nähert sich einem Quadrat mit Saturn (Orb 2,5°). Dies ist der stärkste "
              "Hinweis, dass die Angelegenheit zustande kommen wird.");
    EXPECT_EQ(De.MaanSnel(13.25), "Mond bewegt sich schnell (13,25°/Tag) — schnelles Ergebnis erwartet");
    // The Dutch key "partner/huwelijk" is translated into German inside the method, and a positive
    // score gets a plus sign.
    EXPECT_EQ(De.NatuurlijkeSignificatorHuis(7, "Venus", "partner/huwelijk", 5, true),
              "Natürlicher Signifikator Haus 7 (Partner/Ehe): Venus — wesenhaft +5 (starke Bestätigung)");
    // A key without a translation appears as it was passed. The score 0 stands without a sign
    // here, unlike the total weight below, which is written "+0".
    EXPECT_EQ(De.NatuurlijkeSignificatorHuis(7, "Venus", "onbekend", 0, false),
              "Natürlicher Signifikator Haus 7 (onbekend): Venus — wesenhaft 0 (schwach: spricht dagegen)");
    EXPECT_EQ(De.GevraagdeHuisRegel(7, std::nullopt), "Befragtes Haus: 7.");
    EXPECT_EQ(De.GevraagdeHuisRegel(7, "Waage"), "Befragtes Haus: 7 — steht im Zeichen Waage.");
    EXPECT_EQ(De.TotaalGewicht(0), "  Gesamtgewicht: +0");
    EXPECT_EQ(De.TotaalGewicht(-5), "  Gesamtgewicht: -5");
    // Star names are translated from their Dutch spelling, and the match is case-sensitive:
    // "Pleiaden" becomes "Plejaden", but "pleiaden" comes back untouched.
    EXPECT_EQ(De.SterNaam("Betelgeuze"), "Beteigeuze");
    EXPECT_EQ(De.SterNaam("Pleiaden"), "Plejaden");
    EXPECT_EQ(De.SterNaam("pleiaden"), "pleiaden");
    EXPECT_EQ(De.Aandachtspunt("Volgend aspect van de Maan voor het tempo"),
              "Nächster Aspekt des Mondes für das Tempo");
    EXPECT_EQ(De.RolGevraagde(10), "Befragtes (H10)");
    EXPECT_EQ(De.TekenNaam(0), "Widder");
    EXPECT_EQ(De.TekenNaam(11), "Fische");
    EXPECT_EQ(De.VerdictTekst(VerdictSoort::Onzeker), "Unsicher — das Horoskop zeigt keine klare Richtung");
    EXPECT_EQ(De.GeenDirectePerfectieConclusie(),
              "Zwischen den Signifikatoren wurde kein direkt applizierender Aspekt gefunden.");
    // These four kinds of reception share one wording for a lesser dignity. Domicile and
    // exaltation are left out of the list; the English table shows exaltation with a text of its
    // own.
    for (const auto type :
         {ReceptieType::Gemengd, ReceptieType::Tripliciteit, ReceptieType::Term, ReceptieType::Gezicht})
        EXPECT_EQ(De.PartieleReceptieTekst("Mars", "Venus", type),
                  "Einseitige Rezeption: Mars empfängt Venus durch eine geringe Würde");
    // The flag true selects the favourable ending. The aspect follows the dative article "einem"
    // and keeps its capital.
    EXPECT_EQ(De.MaanVorigAspectTekst("Trigon", "Venus", true),
              "Mond hat sich gerade von einem Trigon mit Venus getrennt — günstiges jüngeres Ereignis");
    EXPECT_EQ(De.TimingRegel(TimingIndicatie{2.1, TimingEenheid::Dagen}, 3.0),
              "Zeitbestimmung: 3,0° bis zur Perfektion — ~2,1 Tage.");
}

TEST(UurhoekOordeelStrings, FranseTeksten)
{
    const MetCultuur fr("fr-FR");
    EXPECT_EQ(Fr.NatuurlijkeSignificatorHuis(7, "Vénus", "partner/huwelijk", 5, true),
              "Significateur naturel maison 7 (partenaire/mariage)\u00A0: Vénus — essentiel +5 (confirmation forte)");
    EXPECT_EQ(Fr.GevraagdeHuisRegel(7, std::nullopt), "Maison questionnée\u00A0: 7.");
    EXPECT_EQ(Fr.GevraagdeHuisRegel(7, "Balance"), "Maison questionnée\u00A0: 7 — se trouve en Balance.");
    EXPECT_EQ(Fr.Aandachtspunt("Let op Maan-snelheid en -fase"), "Attention à la vitesse et à la phase de la Lune");
    // The Dutch hint is a lookup key, and its translation is a sentence of its own: H1 and H6
    // become houses in Roman numerals, and both the colon and the question mark get the no-break
    // space.
    EXPECT_EQ(Fr.Aandachtspunt("H1 vs H6: hoe sterk is vrager ten opzichte van kwaal?"),
              "Maison I contre maison VI\u00A0: quelle est la force du consultant face au mal\u00A0?");
    EXPECT_EQ(Fr.SterNaam("Sirius"), "Sirius");
    EXPECT_EQ(Fr.SterNaam("Pleiaden"), "Pléiades");
    EXPECT_EQ(Fr.RadicaliteitMelding(RadicaliteitCheckSoort::AscHeerserVerbrand, "Mercure", 0.0),
              "Le maître de l'Ascendant, Mercure, est combuste\u00A0: le consultant se sent dépassé");
    // Separating gives "d'un carré", with the preposition elided, and the feminine opposition in
    // the next expectation gives "à une opposition". The article thus depends on the aspect and
    // the preposition on the flag.
    EXPECT_EQ(Fr.MalefiekAspect("Saturne", "Carré", "Vénus", false, 3.0),
              "Saturne se sépare d'un carré avec Vénus (3,0°) — maléfique général\u00A0: tort passé, encore sensible");
    EXPECT_EQ(Fr.MalefiekAspect("Mars", "Opposition", "Vénus", true, 3.0),
              "Mars s'applique à une opposition avec Vénus (3,0°) — maléfique général\u00A0: blocage/retard");
    // A no-break space also stands between the number and its unit, so a line can't break between
    // "2,1" and "semaines".
    EXPECT_EQ(Fr.TimingRegel(TimingIndicatie{2.1, TimingEenheid::Weken}, 3.0),
              "Datation\u00A0: 3,0° jusqu'à la perfection — ~2,1\u00A0semaines.");
    EXPECT_EQ(Fr.StatieVoorExact("Mercure", true, Fr.Datum(DateTime(2024, 8, 28, 21, 0, 0)), 2.76),
              "Mercure redevient direct le 28 août 2024, à 2,8° de l'exactitude");
    // Without a moment the full stop comes directly after the bracket. 6.25 is a tie and becomes
    // 6,2.
    EXPECT_EQ(Fr.ProhibitieRegel("Mercure", "Trigone", "Mars", 6.25, 5.8, std::nullopt),
              "Prohibition\u00A0: Mercure achève plus tôt un trigone avec Mars (6,2° contre 5,8° entre les "
              "significateurs).");
}

// In French every ":", ";" and "?" has a no-break space before it, never a plain one.
TEST(UurhoekOordeelStrings, FranseHardeSpaties)
{
    const MetCultuur fr("fr-FR");
    // A modifiable copy of the texts, because the rows below add more of them under made-up keys.
    // The keys serve to name a text in a failure message.
    auto leden = AlleLeden(Fr);
    // These hints contain the punctuation in question with ordinary Dutch spacing. A hint that
    // came back untranslated would therefore fail the check below.
    const char* hints[] = {"L3 als primair; Mercurius als natuurlijk", "Voor huis/koop: L4 conditie + cusp-aspecten",
                           "H1 vs H6: hoe sterk is vrager ten opzichte van kwaal?",
                           "Bij rechtszaak: bekijk L1 vs L7 ook"};
    for (const char* h : hints) leden[h] = Fr.Aandachtspunt(h);
    // Calls the method with the numeric values 0 to 14, cast to the enumeration, so the messages
    // beyond the single one in AlleLeden are checked too. A value that gives an empty text does no
    // harm, since the character loop then has nothing to visit.
    for (int soort = 0; soort <= 14; ++soort)
        leden["RadicaliteitMelding " + std::to_string(soort)] =
            Fr.RadicaliteitMelding(static_cast<RadicaliteitCheckSoort>(soort), "Mars", 1.0);
    for (int soort = 0; soort <= 8; ++soort)
        leden["VerdictAdvies " + std::to_string(soort)] = Fr.VerdictAdvies(static_cast<VerdictSoort>(soort));
    // A lot's formula with its source, joined the same way in every language.
    const std::string formule = "Asc + Lune − Soleil (nuit); source: Paulus, on the father: Jupiter";
    leden["ArabischLotRegel met bron"] = Fr.ArabischLotRegel("Part du père", "Lion", 5, formule);
    leden["AanvullendLotRegel met bron"] = Fr.AanvullendLotRegel("Part d'Esprit", "Lion", 5, formule);
    EXPECT_EQ(leden["AanvullendLotRegel met bron"], "• Part d'Esprit\u00A0: Lion, maison 5 (Asc + Lune − Soleil "
                                                    "(nuit)\u00A0; source\u00A0: Paulus, on the father\u00A0: "
                                                    "Jupiter)");
    // In UTF-8 the no-break space takes two bytes. That is why the check below looks two positions
    // back and not one.
    const std::string nbsp = "\u00A0";
    for (const auto& [naam, tekst] : leden) {
        SCOPED_TRACE(naam);
        for (std::size_t i = 0; i < tekst.size(); ++i) {
            // The loop goes over bytes, not characters. That works because these three marks are
            // ASCII, and an ASCII byte never occurs inside a multi-byte UTF-8 character.
            if (tekst[i] != ':' && tekst[i] != ';' && tekst[i] != '?') continue;
            // Fatal on purpose: with i below 2 the unsigned subtraction on the next line would
            // wrap round to a huge position, and substr would throw.
            ASSERT_GE(i, 2u) << tekst;
            EXPECT_EQ(tekst.substr(i - 2, 2), nbsp) << tekst;
        }
    }
}

// Exact Dutch texts. The lookup keys for stars and hints are Dutch themselves, so here they come
// back as they went in.
TEST(UurhoekOordeelStrings, NederlandseTeksten)
{
    const MetCultuur nl("nl-NL");
    EXPECT_EQ(Nl.OutOfBounds("Mars", 24.53), "Mars is Out of Bounds (+24,5°) — werkt buiten normale grenzen, "
                                             "onvoorspelbaar krachtig");
    // Rounding comes before the choice of sign: -0.04 becomes zero and is then written with a
    // plus, as in English.
    EXPECT_EQ(Nl.OutOfBounds("Mars", -0.04), "Mars is Out of Bounds (+0,0°) — werkt buiten normale grenzen, "
                                             "onvoorspelbaar krachtig");
    EXPECT_EQ(Nl.TotaalGewicht(0), "  Totaal gewicht: +0");
    EXPECT_EQ(Nl.SterksteVoor("x", 3), "De krachtigste aanwijzing ten gunste is: x (gewicht +3).");
    EXPECT_EQ(Nl.AspectNaam(A::Kwadrant), "Vierkant");
    // A square to the cusp is a testimony against: tension, not a connection.
    EXPECT_EQ(Nl.CuspAspect("Mars", Nl.AspectNaam(A::Kwadrant), 7, 2.0, false),
              "Mars naderend vierkant op cusp huis 7 (2,0°) — spanning met het gevraagde");
    EXPECT_EQ(Nl.CuspAspect("Mars", Nl.AspectNaam(A::Trigon), 7, 2.0, true),
              "Mars naderend driehoek op cusp huis 7 (2,0°) — directe connectie met het gevraagde");
    EXPECT_EQ(Nl.MalefiekAspect("Mars", "Vierkant", "Venus", true, 1.0),
              "Mars naderend vierkant met Venus (1,0°) — blokkade/vertraging");
    EXPECT_EQ(Nl.SterNaam("Pleiaden"), "Pleiaden");
    EXPECT_EQ(Nl.Aandachtspunt("Let op Maan-snelheid en -fase"), "Let op Maan-snelheid en -fase");
    EXPECT_EQ(Nl.TekenNaam(11), "Vissen");
    // Both values of the flag give the same Dutch sentence, so the difference between them can't
    // be read from this text.
    EXPECT_EQ(Nl.Omsingeling("x", true), Nl.Omsingeling("x", false));
    // An empty sign name is not the same as none: the clause is kept and the name is simply blank.
    // A caller without a sign has to pass nullopt.
    EXPECT_EQ(Nl.GevraagdeHuisRegel(7, ""), "Gevraagde huis: 7 — staat in .");
    EXPECT_EQ(Nl.Tendens(-1), "De overwegende testimonies wijzen eerder op een negatieve uitkomst.");
    EXPECT_EQ(Nl.Tendens(-3), "De overwegende testimonies wijzen eerder op een negatieve uitkomst.");
    EXPECT_EQ(Nl.Tendens(-9), "De testimonies zijn overwegend negatief. De zaak zal waarschijnlijk niet slagen.");
    EXPECT_EQ(Nl.TimingRegel(TimingIndicatie{2.1, TimingEenheid::Dagen}, 3.0),
              "Timing: 3,0° tot perfectie — ~2,1 dagen.");
    // Both numbers are rounded separately, 3.54 to 3,5 and 2.76 to 2,8, and the station sentence
    // is appended behind the dash.
    EXPECT_EQ(Nl.Refranatie("Mercurius", "Jupiter", 3.54,
                            Nl.StatieVoorExact("Mercurius", true, Nl.Datum(DateTime(2024, 8, 28, 21, 0, 0)), 2.76)),
              "Refranatie: Mercurius–Jupiter nadert maar trekt terug (3,5°) — Mercurius wordt direct op 28 augustus "
              "2024, 2,8° te kort");
}

// Checks the limits of the bands in each language without repeating the texts: two scores in one
// band must give equal texts, and scores from different bands must differ.
TEST(UurhoekOordeelStrings, TendensPerTaalOpDeBandgrenzen)
{
    // Each language has one text per band: 8 and up, 4..7, 1..3, 0, -3..-1, -4 and down.
    for (const auto* s : Talen) {
        // One score per band, taken from the edge nearest to zero, except for the zero band, which
        // has a single value. The order from high to low fixes the indexes used below.
        const std::string banden[] = {s->Tendens(8), s->Tendens(4),  s->Tendens(1),
                                      s->Tendens(0), s->Tendens(-1), s->Tendens(-4)};
        // The other end of each band, or a far value where the band is open. With 7 equal to entry
        // 1 and 8 being entry 0, the step between 7 and 8 is pinned down exactly.
        EXPECT_EQ(s->Tendens(100), banden[0]);
        EXPECT_EQ(s->Tendens(7), banden[1]);
        EXPECT_EQ(s->Tendens(3), banden[2]);
        EXPECT_EQ(s->Tendens(-3), banden[4]);
        EXPECT_EQ(s->Tendens(-100), banden[5]);
        // A set drops duplicates, so six entries left means no two bands share a text. Without
        // this, a language that gave one sentence for all scores would pass the lines above.
        EXPECT_EQ(std::set<std::string>(std::begin(banden), std::end(banden)).size(), 6u);
    }
    EXPECT_EQ(De.Tendens(8), "Die Zeugnisse weisen einhellig auf ein positives Ergebnis hin.");
    EXPECT_EQ(Fr.Tendens(0), "Les témoignages s'équilibrent — l'issue est incertaine.");
}

// Compares one message across Dutch, German and French; its English text is in the table of
// reference texts.
TEST(UurhoekOordeelStrings, SaturnusInHetNegendeNoemtDeAstrologie)
{
    // This check uses neither the planet name nor the number in its text, so an empty name and 0.0
    // leave no trace in the result.
    const auto melding = [](const IUurhoekOordeelStrings& s) {
        return s.RadicaliteitMelding(RadicaliteitCheckSoort::SaturnusHuis9, "", 0.0);
    };
    EXPECT_EQ(melding(Nl),
              "Saturnus in het 9e huis — horoscopische analyse kan vertroebeld zijn (9e = huis van de astrologie)");
    EXPECT_EQ(melding(De), "Saturn im 9. Haus: die Deutung kann getrübt sein (9. = Haus der Astrologie)");
    EXPECT_EQ(melding(Fr), "Saturne en maison 9\u00A0: le jugement peut être troublé (maison 9 = maison de "
                           "l'astrologie)");
}

} // namespace
} // namespace vdv::test
