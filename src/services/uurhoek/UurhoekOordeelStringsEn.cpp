/*
 * Turns the findings of a horary chart judgement into English sentences, headings and labels. The
 * methods decide nothing about the chart: scores, flags, orbs and dates arrive as arguments, and a
 * const method returns the finished string. Small naming methods turn enum values and sign or
 * house numbers into words, and larger ones paste such words into a sentence through the helpers
 * from oordeeltekst. Two file-local tables map Dutch phrases to English, and two small helpers
 * word a reception and a blocking planet for several callers. No call changes state that a later
 * call depends on, so the methods may be called in whatever order a report needs.
 */
#include "services/uurhoek/UurhoekOordeelStringsEn.h"

#include "core/format/DatumOpmaak.h"
#include "services/uurhoek/OordeelTekstHulp.h"

#include <array>
#include <stdexcept>

namespace vdv {

using namespace oordeeltekst;

namespace {

// Pairs a Dutch theme with its English wording. The Dutch phrase itself is the key, slashes and
// brackets included, so a theme reworded where it is produced has to be reworded here as well.
// Both natural-significator sentences further down look up their theme in this table.
const Vertalingen& ThemaVertalingen()
{
    // A function-local static is built on the first call, with initialisation that C++11
    // guarantees to run once even under threads, and lives until the program ends. That is why
    // returning a reference is sound.
    static const Vertalingen tabel{
        {"vitaliteit/levensenergie", "vitality/life energy"},
        {"lichamelijke conditie/energie", "physical condition/energy"},
        {"zenuwen/ledematen/communicatie", "nerves/limbs/communication"},
        {"welvaart/uitbreiding", "prosperity/expansion"},
        {"bezit/genot", "possessions/pleasure"},
        {"communicatie/broers & zussen", "communication/siblings"},
        {"vader (dagkaart)", "father (day chart)"},
        {"land/eindigheid/vastgoed", "land/endings/real estate"},
        {"liefde/plezier", "love/pleasure"},
        {"kinderen/groei", "children/growth"},
        {"acute ziekte/chirurg", "acute illness/surgeon"},
        {"chronische ziekte/dienaar", "chronic illness/servant"},
        {"partner/huwelijk", "partner/marriage"},
        {"open vijand/strijd", "open enemy/conflict"},
        {"dood/einde", "death/endings"},
        {"gewelddadig einde/schuld", "violent end/debt"},
        {"religie/wijsheid/verre reis", "religion/wisdom/far travel"},
        {"reputatie/autoriteit", "reputation/authority"},
        {"beroep van strijd/chirurgie", "profession of warfare/surgery"},
        {"moeder (nachtkaart)", "mother (night chart)"},
        {"vriend/bondgenoot", "friend/ally"},
        {"hartelijkheid/steun", "warmth/support"},
        {"verborgen vijand/opsluiting", "hidden enemy/imprisonment"},
    };
    return tabel;
}

// Same scheme as the theme table, but for whole advice lines, read by Aandachtspunt. House and
// ruler codes such as H7 and L7 stay the same in both languages; only the words around them
// change.
const Vertalingen& AandachtspuntVertalingen()
{
    // Some phrases use turned houses, counting the starting house as one. The tenth from H10 is 10
    // + 9 = 19, less 12 gives H7; the second from H7 is 7 + 1 = H8, which is why L8 stands for the
    // other party's possessions. One key contains the character ↔, so this file must keep the same
    // text encoding as the place the Dutch phrase comes from.
    static const Vertalingen tabel{
        {"L1 en Ascendant zijn primair", "L1 and Ascendant are primary"},
        {"Maan als medesignificator extra belangrijk", "Moon as co-significator especially important"},
        {"Let op Maan-snelheid en -fase", "Note Moon speed and phase"},
        {"L2 + Gelukspunt gezamenlijk beoordelen", "Assess L2 + Part of Fortune together"},
        {"Jupiter als natuurlijke significator van welvaart", "Jupiter as natural significator of wealth"},
        {"Kijk naar dispositor van L2", "Check the dispositor of L2"},
        {"L3 als primair; Mercurius als natuurlijk", "L3 as primary; Mercury as natural"},
        {"H9 als tegenhanger (verre reis vs korte)", "H9 as counterpart (far vs short journey)"},
        {"Volgend aspect van de Maan voor het tempo", "Moon's next aspect for timing"},
        {"L4 primair; Zon = vader (dag), Saturnus = grond", "L4 primary; Sun = father (day), Saturn = land"},
        {"Voor huis/koop: L4 conditie + cusp-aspecten", "For property/purchase: L4 condition + cusp aspects"},
        {"Let op vaste sterren op IC", "Note fixed stars on IC"},
        {"L5 primair; Maan vruchtbaarheid bij kindvraag", "L5 primary; Moon fertility for child questions"},
        {"Bij liefdesaffaire: Venus + H5-heerser", "For love affair: Venus + H5 ruler"},
        {"Jupiter natuurlijk voor kinderen", "Jupiter natural for children"},
        {"L6 + Mars (acuut) + Saturnus (chronisch)", "L6 + Mars (acute) + Saturn (chronic)"},
        {"Maan void of course = zaak loopt spaak (werkzoeken)", "Moon void of course = matter fails (job-seeking)"},
        {"H1 vs H6: hoe sterk is vrager ten opzichte van kwaal?", "H1 vs H6: how strong is querent versus affliction?"},
        {"L7 primair; Venus natuurlijk bij liefdesvraag", "L7 primary; Venus natural for love questions"},
        {"Kijk naar wederzijdse receptie L1↔L7", "Check mutual reception L1↔L7"},
        {"Bij rechtszaak: H1 vs H7, Jupiter = rechter", "For lawsuits: H1 vs H7, Jupiter = judge"},
        {"L8 primair; Saturnus natuurlijk voor dood/einde", "L8 primary; Saturn natural for death/endings"},
        {"Bij erfenis: L8 + L2 (hun bezit vanuit H7)", "For inheritance: L8 + L2 (their possessions from H7)"},
        {"Pars Mortis (Doodspunt) als extra indicator", "Pars Mortis (Death Lot) as extra indicator"},
        {"L9 primair; Jupiter natuurlijk", "L9 primary; Jupiter natural"},
        {"Bij studievraag: L9 + Mercurius", "For study questions: L9 + Mercury"},
        {"Bij rechtszaak: bekijk L1 vs L7 ook", "For lawsuits: also check L1 vs L7"},
        {"L10 primair; Zon natuurlijk (autoriteit)", "L10 primary; Sun natural (authority)"},
        {"Bij sollicitatie: L10-heerser + Maan receptie", "For job applications: L10 ruler + Moon reception"},
        {"Bij vraag over chef: turn naar H10 van H10 = H7", "For questions about boss: turn to H10 of H10 = H7"},
        {"L11 primair; Jupiter natuurlijk (vriend)", "L11 primary; Jupiter natural (friend)"},
        {"Bij hoopvraag: check L1 aspect met L11-heerser", "For hope questions: check L1 aspect with L11 ruler"},
        {"Vriendenpunt (H11-lot) als context", "Friendship Lot (H11 lot) as context"},
        {"L12 primair; Saturnus natuurlijk", "L12 primary; Saturn natural"},
        {"Bij vermoed verraad: L12 aspect naar L1/L7", "For suspected betrayal: L12 aspect to L1/L7"},
        {"Ernstige Mars/Saturnus in H12 = concrete bedreiging", "Serious Mars/Saturn in H12 = concrete threat"},
    };
    return tabel;
}

// Zodiac order matters, because TekenNaam uses the sign number directly as index: 0 gives Aries, 6
// Libra, 11 Pisces. The size is fixed at 12, so dropping a name would still compile but leave a
// null pointer in the last slot, which must not be turned into a std::string.
constexpr std::array<const char*, 12> TekenNamen{"Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
                                                 "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces"};

// The kind of a mutual reception, as the testimonies and the perfection route both name it.
std::string_view ReceptieSoort(ReceptieType type)
{
    // The returned views point at string literals, which exist for the whole run, so callers may
    // keep them. The phrase starts with "by" and has no outer spaces; the caller writes the space
    // before it and the colon after it.
    switch (type) {
    case ReceptieType::Domicilie:
        return "by domicile";
    case ReceptieType::Verhoging:
        return "by exaltation";
    case ReceptieType::Gemengd:
        return "by domicile and exaltation";
    case ReceptieType::Tripliciteit:
        return "by triplicity";
    case ReceptieType::Term:
        return "by term";
    // Everything without a case of its own is worded as face, so a new reception type needs its
    // own case above this one.
    default:
        return "by face";
    }
}

// Gives the optional qualifier after the word "Prohibition". The leading space belongs to the
// result, so that leaving the qualifier out leaves no double space: a malefic yields "Prohibition
// by a malefic:", and Overig yields "Prohibition:".
std::string_view ProhibitorWoord(ProhibitorAard aard)
{
    switch (aard) {
    case ProhibitorAard::Malefiek:
        return " by a malefic";
    case ProhibitorAard::Benefiek:
        return " by a benefic";
    case ProhibitorAard::Overig:
        break;
    }
    return "";
}

} // namespace

// The names are capitalised so they can stand alone as labels. Sentences that place an aspect in
// running text pass it through Klein or MetLidwoord first, so new names should follow the same
// capitalised form.
std::string UurhoekOordeelStringsEn::AspectNaam(AspectType aspect) const
{
    switch (aspect) {
    case AspectType::Conjunctie:
        return "Conjunction";
    case AspectType::SemiSextiel:
        return "Semi-sextile";
    case AspectType::Sextiel:
        return "Sextile";
    case AspectType::Kwadrant:
        return "Square";
    case AspectType::Trigon:
        return "Trine";
    case AspectType::Quincunx:
        return "Quincunx";
    case AspectType::Antiscion:
        return "Antiscion";
    case AspectType::ContraAntiscion:
        return "Contra-antiscion";
    case AspectType::Oppositie:
        return "Opposition";
    // Aspects without an English name here fall back on LidNaam. Because a default exists, a
    // compiler will not warn when a new aspect is added to the enum and forgotten in this switch.
    default:
        return LidNaam(aspect);
    }
}

// These texts carry no closing full stop, since VoorlopigOordeel and Oordeel add one after the
// verdict they are given. A stop added here would show up twice there.
std::string UurhoekOordeelStringsEn::VerdictTekst(VerdictSoort soort) const
{
    switch (soort) {
    case VerdictSoort::NietRadicaal:
        return "Not radical — interpret with extreme caution";
    case VerdictSoort::JaSterk:
        return "Yes — strong indications";
    case VerdictSoort::JaMetVoorbehoud:
        return "Yes — with some reservations";
    case VerdictSoort::LichtPositief:
        return "Slightly positive — caution advised";
    case VerdictSoort::Onzeker:
        return "Uncertain — the chart shows no clear direction";
    case VerdictSoort::LichtNegatief:
        return "Slightly negative — the matter appears difficult";
    case VerdictSoort::NeeOverwegend:
        return "No — predominantly negative indicators";
    case VerdictSoort::NeeSterk:
        return "No — strongly negative indicators";
    // The bare "No" is deliberate in shape: the explanation for this verdict comes separately from
    // VerdictReden, so the two can be shown apart.
    case VerdictSoort::NeeGeenPerfectie:
        return "No";
    }
    // Reached only by a value that matches no case. Leaving out a default lets compilers that
    // check enum switches warn about a verdict that has no text yet.
    return LidNaam(soort);
}

// Only the verdict for lack of perfection has a reason of its own; for every other verdict the
// result is an empty string, so a caller has to be ready to print nothing.
std::string UurhoekOordeelStringsEn::VerdictReden(VerdictSoort soort) const
{
    return soort == VerdictSoort::NeeGeenPerfectie
               ? "No perfection between the significators (by aspect, translation or collection of light)"
               : "";
}

// Headings of the report sections. As in VerdictTekst there is no default, so a newly added
// section can be flagged at compile time and otherwise falls through to LidNaam.
std::string UurhoekOordeelStringsEn::SectieLabel(OordeelSectieSoort soort) const
{
    switch (soort) {
    case OordeelSectieSoort::Opening:
        return "Opening — chart & radicality";
    case OordeelSectieSoort::Significatoren:
        return "Significators — state and dignity";
    case OordeelSectieSoort::Perfectieroute:
        return "Perfection route — how (or not) the matter comes to pass";
    case OordeelSectieSoort::Context:
        return "Context — Part of Fortune, Arabic Part, stars, nodes";
    case OordeelSectieSoort::Samenvatting:
        return "Professional judgement — summary";
    }
    return LidNaam(soort);
}

// Short testimony form: no bullet and no closing full stop, unlike PerfectieRegel, which words the
// same kind of finding as a report line. The optional moment is pasted straight after the closing
// bracket, so any separator before it has to come from Zin.
std::string UurhoekOordeelStringsEn::DirectAspect(Tekst aspect, Tekst naamA, Tekst naamB, double orb,
                                                  std::optional<Tekst> moment) const
{
    return Plak({"Direct aspect (", Klein(aspect), "): ", naamA, " ↔ ", naamB, " (", F1(orb), "°)", Zin(moment)});
}

// Takes neither aspect nor moment, as the word antiscion is fixed in the text. It keeps the same
// opening as DirectAspect so the two read alike in one list.
std::string UurhoekOordeelStringsEn::DirectAntiscion(Tekst naamA, Tekst naamB, double orb) const
{
    return Plak({"Direct aspect (antiscion): ", naamA, " ↔ ", naamB, " (", F1(orb), "°)"});
}

std::string UurhoekOordeelStringsEn::Refranatie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const
{
    return Plak({"Refranation: ", naamA, "–", naamB, " approaches but withdraws (", F1(orb), "°)", Zin(moment)});
}

// Differs from Refranatie in naming the aspect, and in taking a ready-made clause instead of a
// moment. StrikteRefranatieZin produces text that fits that last parameter.
std::string UurhoekOordeelStringsEn::StrikteRefranatie(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                       std::optional<Tekst> zin) const
{
    return Plak({"Refranation: ", naamA, "–", naamB, ", ", Klein(aspect), " (", F1(orb), "°)", Zin(zin)});
}

std::string UurhoekOordeelStringsEn::StrikteRefranatieZin(std::optional<Tekst> datum) const
{
    std::string uit = "a retrograde planet: counted as refranation by the strict reading";
    // The date is optional, and it may be read only inside this test. When present it is added
    // after a semicolon in the wording of ExactOp, so the clause ends in "strict reading; exact
    // on" followed by the date; when absent the clause ends at "reading".
    if (datum) uit += Plak({"; ", ExactOp(*datum)});
    return uit;
}

std::string UurhoekOordeelStringsEn::Abscissie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const
{
    return Plak(
        {"Abscission: ", naamA, " or ", naamB, " changes sign before perfection (", F1(orb), "°)", Zin(moment)});
}

// The two doubles have different meanings and the compiler cannot tell them apart: orb is the
// distance quoted with the aspect, afstand the smallest distance reached on the given date. With 3
// and 0.4 the text says the aspect, at 3°, comes no closer than 0.4°. The date is required here,
// as the sentence is built around it.
std::string UurhoekOordeelStringsEn::NaderingGestopt(Tekst naamA, Tekst naamB, Tekst aspect, double orb, double afstand,
                                                     Tekst datum) const
{
    return Plak({"No perfection: ", naamA, "–", naamB, ", ", Klein(aspect), " at ", F1(orb), "°, comes no closer than ",
                 F1(afstand), "° (", datum, ") and separates again"});
}

// The culture is named explicitly, so the date wording follows British English and does not depend
// on what culture the rest of the program uses. The argument is formatted as the wall-clock time
// it is handed as; no time-zone conversion happens at this point, so it must already be local.
std::string UurhoekOordeelStringsEn::Datum(const DateTime& wandklok) const
{
    return DatumOpmaak::Voluit(wandklok, Cultuur::Voor("en-GB"));
}

// A lower-case clause without a full stop, meant to be continued inside a longer sentence.
// StrikteRefranatieZin reuses it, but ProhibitieMoment spells out the same opening words itself,
// so a change of wording has to be made in both.
std::string UurhoekOordeelStringsEn::ExactOp(Tekst datum) const
{
    return Plak({"exact on ", datum});
}

// Says why an aspect is not reached: the planet makes its station while afstand degrees are still
// to go. For a planet turning retrograde with 0.8 left, the clause reads as turning retrograde on
// the date, 0.8° short. The flag picks the direction after the station, not the one before it.
std::string UurhoekOordeelStringsEn::StatieVoorExact(Tekst naam, bool wordtDirect, Tekst datum, double afstand) const
{
    return Plak(
        {naam, wordtDirect ? " turns direct on " : " turns retrograde on ", datum, ", ", F1(afstand), "° short"});
}

// Sister clause of StatieVoorExact for a sign change. Both end in the distance still lacking, so
// they can take the same place in a sentence.
std::string UurhoekOordeelStringsEn::TekenwisselVoorExact(Tekst naam, Tekst datum, double afstand) const
{
    return Plak({naam, " leaves its sign on ", datum, ", ", F1(afstand), "° short"});
}

// The date is the end of the ephemeris, not a date of the aspect; the text says only that
// exactness lies beyond what could be looked up.
std::string UurhoekOordeelStringsEn::VoorbijEfemeride(Tekst datum) const
{
    return Plak({"not within the ephemeris, which ends on ", datum, ", before the aspect is exact"});
}

// Argument order carries the meaning: first the date of the blocking aspect, then the later date
// on which the significators would perfect. Swapped, the sentence would still compile and claim
// the reverse.
std::string UurhoekOordeelStringsEn::ProhibitieMoment(Tekst datum, Tekst datumSignificatoren) const
{
    return Plak({"exact on ", datum, ", before the significators' own on ", datumSignificatoren});
}

std::string UurhoekOordeelStringsEn::LichtTranslatie(Tekst tussenpersoonNaam) const
{
    return Plak({"Translation of light via ", tussenpersoonNaam, " (intermediary brings the parties together)"});
}

std::string UurhoekOordeelStringsEn::LichtCollectie(Tekst tussenpersoonNaam) const
{
    return Plak({"Collection of light via ", tussenpersoonNaam, " (third party gathers the light)"});
}

// States that a third planet gets there first, and backs it with two orbs: its own distance to the
// blocked significator, then the distance between the significators. With 1 and 4 it reads 1°
// against 4°. The comparison is not checked here, so the caller must have established it.
std::string UurhoekOordeelStringsEn::Prohibitie(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam,
                                                ProhibitorAard aard, double orbTotGeblokkeerde,
                                                double orbSignificatorenOnderling, std::optional<Tekst> moment) const
{
    // The article depends on the aspect, "a square" but "an opposition", which is why the aspect
    // goes through MetLidwoord and no article is written in the literal.
    return Plak({"Prohibition", ProhibitorWoord(aard), ": ", blokkerendeNaam, " perfects ", MetLidwoord(aspect),
                 " with ", geblokkeerdeNaam, " first (", F1(orbTotGeblokkeerde), "° against ",
                 F1(orbSignificatorenOnderling), "° between the significators)", Zin(moment)});
}

std::string UurhoekOordeelStringsEn::Frustratie(Tekst frustrerenderNaam) const
{
    return Plak({"Frustration: ", frustrerenderNaam, " (retrograde) withdraws before exactness"});
}

// The kind of reception comes from the same helper as in WederzijdseReceptieRegel, so the
// testimony and the report line cannot name it differently.
std::string UurhoekOordeelStringsEn::WederzijdseReceptieTekst(ReceptieType type, Tekst naamA, Tekst naamB) const
{
    return Plak({"Mutual reception ", ReceptieSoort(type), ": ", naamA, " ↔ ", naamB});
}

// The unnamed flag has no influence on the English wording; both values give the same sentence.
std::string UurhoekOordeelStringsEn::Omsingeling(Tekst omschrijving, bool) const
{
    return Plak({"Besiegement: ", omschrijving});
}

std::string UurhoekOordeelStringsEn::Cazimi(Tekst naam) const
{
    return Plak({naam, " cazimi (in the heart of the Sun) — exceptionally strong"});
}

// The limit of 8°30' is part of the sentence and is not tested here. If the limit used to detect
// combustion changes, this text has to be changed along with it.
std::string UurhoekOordeelStringsEn::Combust(Tekst naam) const
{
    return Plak({naam, " combust (< 8°30' from the Sun) — power greatly diminished"});
}

std::string UurhoekOordeelStringsEn::NoordknoopConjunctie(Tekst naam, double orb) const
{
    return Plak({naam, " conjunct North Node ☊ (", F1(orb), "°) — expansion, amplification"});
}

std::string UurhoekOordeelStringsEn::ZuidknoopConjunctie(Tekst naam, double orb) const
{
    return Plak({naam, " conjunct South Node ☋ (", F1(orb), "°) — diminishment, loss"});
}

// Star orbs go through F2, here and in the star lines of the report, while planet, node and cusp
// orbs go through F1. Keep that split when adding a star text, so the same orb is not shown in two
// ways. The point may be a planet or a label such as the one HuisLabel returns.
std::string UurhoekOordeelStringsEn::VasteSterGunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const
{
    return Plak({punt, " conjunct ", sterNaam, " (", kwaliteit, ", ", F2(orb), "°) — favourable"});
}

std::string UurhoekOordeelStringsEn::VasteSterOngunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const
{
    return Plak({punt, " conjunct ", sterNaam, " (", kwaliteit, ", ", F2(orb), "°) — unfavourable"});
}

std::string UurhoekOordeelStringsEn::PlaneetdagBevestigt(Tekst heerser) const
{
    return Plak({"Planetary day (", heerser, ") confirms radicality"});
}

std::string UurhoekOordeelStringsEn::PlaneetuurBevestigt(Tekst heerser) const
{
    return Plak({"Planetary hour (", heerser, ") confirms radicality"});
}

// The remark about overruling is wording only. Whatever effect the condition has on the score or
// verdict must already have been applied by the caller.
std::string UurhoekOordeelStringsEn::MaanVoidOfCourse() const
{
    return "Moon void of course — no outcome possible (overrules all positive indicators)";
}

std::string UurhoekOordeelStringsEn::Detriment(Tekst naam, Tekst teken) const
{
    return Plak({naam, " in ", teken, " (detriment) — struggles to deliver on its promises"});
}

std::string UurhoekOordeelStringsEn::Val(Tekst naam, Tekst teken) const
{
    return Plak({naam, " in ", teken, " (fall) — severely weakened significator"});
}

// Whether the Moon counts as fast is decided before the call; the speed is only printed. MaanTraag
// is its counterpart and prints the speed in the same format, in degrees per day.
std::string UurhoekOordeelStringsEn::MaanSnel(double snelheid) const
{
    return Plak({"Moon is fast (", F2(snelheid), "°/day) — quick outcome expected"});
}

std::string UurhoekOordeelStringsEn::MaanTraag(double snelheid) const
{
    return Plak({"Moon is slow (", F2(snelheid), "°/day) — delay or stagnation"});
}

// The judgement follows the flag alone and is not derived from the aspect, so a square passed with
// true would be called favourable. MaanVolgendAspectRegel covers the same event but gives the orb
// and no judgement.
std::string UurhoekOordeelStringsEn::MaanVolgendAspectTekst(Tekst aspect, Tekst planeetNaam, bool isPositief) const
{
    return Plak({"Moon's next aspect: ", Klein(aspect), " with ", planeetNaam, " — ",
                 isPositief ? "favourable" : "unfavourable"});
}

// The testimony wording for the Moon's phase. MaanFaseRegel takes the same flag for the report and
// says more about the outcome, so a change in one does not carry over to the other.
std::string UurhoekOordeelStringsEn::MaanFaseTekst(bool wassend) const
{
    return wassend ? "Waxing Moon — growing energy, favourable for new beginnings"
                   : "Waning Moon — ebbing energy, the matter loses momentum";
}

std::string UurhoekOordeelStringsEn::InSect(Tekst naam) const
{
    return Plak({naam, " in sect — strengthened in the day/night chart"});
}

std::string UurhoekOordeelStringsEn::BuitenSect(Tekst naam) const
{
    return Plak({naam, " out of sect — weakened in the day/night chart"});
}

std::string UurhoekOordeelStringsEn::CuspAspect(Tekst naam, Tekst aspect, int huis, double orb, bool harmonisch) const
{
    // The house number goes through Heel because the pasted parts must be text.
    return Plak({naam, " applying ", Klein(aspect), " to cusp of house ", Heel(huis), " (", F1(orb),
                 harmonisch ? "°) — direct connection with the matter" : "°) — tension with the matter"});
}

std::string UurhoekOordeelStringsEn::GelijkheidReceptieTekst(Tekst naamA, Tekst naamB) const
{
    return Plak({"Reception by equality: ", naamA, " ↔ ", naamB, " at the same degree (subtle connection)"});
}

// The declination is handed over with its sign, leaving it to DeclinatieTekst to word it;
// stripping the sign beforehand would lose whether it lies north or south.
std::string UurhoekOordeelStringsEn::OutOfBounds(Tekst naam, double declinatie) const
{
    return Plak({naam, " is Out of Bounds (", DeclinatieTekst(declinatie),
                 ") — acts outside normal rules, unpredictably powerful"});
}

// The score and the strong flag are separate inputs: the number is printed as given, and only the
// flag picks the closing words. The caller has to keep the two in agreement.
std::string UurhoekOordeelStringsEn::NatuurlijkeSignificatorHuis(int huis, Tekst naam, Tekst thema, int score,
                                                                 bool sterk) const
{
    // Placeholders are filled by position, so the argument order must match the numbers in the
    // text. The pattern for the score has three parts, for positive, negative and zero. House 7,
    // partner/huwelijk, Venus, 5 and true give "Natural significator house 7 (partner/marriage):
    // Venus — essential +5 (strong confirmation)"; a score of -4 shows as -4, and 0 shows without
    // a sign.
    return FormatteerTekst(
        Cultuur::Invariant(), "Natural significator house {0} ({1}): {2} — essential {3:+#;-#;0} ({4})", huis,
        Vertaal(ThemaVertalingen(), thema), naam, score, sterk ? "strong confirmation" : "weak: counts against");
}

// The theme must be the Dutch phrase, because it is looked up in the theme table, whereas name,
// sign and dignity are printed as they come and must already be English.
std::string UurhoekOordeelStringsEn::NatuurlijkeSignificatorTekst(Tekst thema, Tekst naam, Tekst teken,
                                                                  Tekst waardigheid, int score) const
{
    // Here the theme is placeholder 0 and the score placeholder 4, unlike in
    // NatuurlijkeSignificatorHuis, so argument lists cannot be copied between the two.
    return FormatteerTekst(Cultuur::Invariant(), "Natural significator ({0}): {1} in {2} — {3} ({4:+#;-#;0}).",
                           Vertaal(ThemaVertalingen(), thema), naam, teken, waardigheid, score);
}

// The two leading spaces and the arrow make this a follow-up line that hangs under the line it
// qualifies; on its own it does not say which matter is meant.
std::string UurhoekOordeelStringsEn::MalefischeTranslator(Tekst naam) const
{
    return Plak({"  → ", naam, " is malefic — the matter is brought about with difficulty or harm"});
}

// Starts with a bullet at the margin and ends without a full stop, unlike ArabischLotRegel, which
// introduces the lot in a full sentence.
std::string UurhoekOordeelStringsEn::AanvullendLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const
{
    return Plak({"• ", lotNaam, ": ", teken, ", house ", Heel(huis), " (", formule, ")"});
}

// The theme is printed without a lookup, so it has to be passed in English, for instance the text
// HuisThema returns for the same house.
std::string UurhoekOordeelStringsEn::AandachtspuntenKop(int huis, Tekst thema) const
{
    return Plak({"Considerations for house ", Heel(huis), " (", thema, "):"});
}

// Expects one of the Dutch advice lines word for word, since the whole line is the lookup key.
std::string UurhoekOordeelStringsEn::Aandachtspunt(Tekst aandachtspunt) const
{
    return Vertaal(AandachtspuntVertalingen(), aandachtspunt);
}

std::string UurhoekOordeelStringsEn::KaartStatus(bool isRadicaal) const
{
    return Plak({"Chart status: the chart is ", isRadicaal ? "RADICAL (valid)" : "NOT RADICAL", "."});
}

std::string UurhoekOordeelStringsEn::BlokkerendeVoorwaardenKop() const
{
    return "Blocking conditions:";
}

std::string UurhoekOordeelStringsEn::WaarschuwingenKop() const
{
    return "Warnings:";
}

// The sign is optional. With house 7 and Libra the line ends in "7 — sits in Libra."; without a
// sign it stops at "7.".
std::string UurhoekOordeelStringsEn::GevraagdeHuisRegel(int huis, std::optional<Tekst> teken) const
{
    // Testing for absence first is what makes the dereference on the next line valid. It tests
    // whether a value is present, not whether it is empty, so a caller without a sign must pass
    // nullopt and not empty text.
    if (!teken) return Plak({"Quesited house: ", Heel(huis), "."});
    return Plak({"Quesited house: ", Heel(huis), " — sits in ", *teken, "."});
}

std::string UurhoekOordeelStringsEn::MaanFaseRegel(bool wassend) const
{
    return wassend ? "Moon phase: waxing — growing energy; favourable for a positive outcome."
                   : "Moon phase: waning — ebbing energy; favourable for closure, less so for new beginnings.";
}

// The full stop is added here, so the verdict must come without one, as VerdictTekst delivers it.
std::string UurhoekOordeelStringsEn::VoorlopigOordeel(Tekst verdict) const
{
    return Plak({"Preliminary judgement: ", verdict, "."});
}

std::string UurhoekOordeelStringsEn::PlaneetdagRegel(Tekst heerser) const
{
    return Plak({"The planetary day (", heerser, ") confirms the radicality of the chart."});
}

std::string UurhoekOordeelStringsEn::RolVrager() const
{
    return "Querent (L1)";
}

std::string UurhoekOordeelStringsEn::RolCoSignificatorMaan() const
{
    return "Co-significator (Moon)";
}

// Builds the label from the quesited house, so house 7 becomes "Quesited (L7)". The querent's
// label is fixed at L1. These role texts are meant to be passed on as the rol argument of
// SignificatorRegel or NietBepaald, which add the colon themselves.
std::string UurhoekOordeelStringsEn::RolGevraagde(int huis) const
{
    return Plak({"Quesited (L", Heel(huis), ")"});
}

std::string UurhoekOordeelStringsEn::RolModerneVrager() const
{
    return "Modern co-sig. querent";
}

std::string UurhoekOordeelStringsEn::RolModerneGevraagde() const
{
    return "Modern co-sig. quesited";
}

std::string UurhoekOordeelStringsEn::NietBepaald(Tekst rol) const
{
    return Plak({rol, ": not determined."});
}

// The line is built in two steps because the list of marks may be empty. The full stop is added
// last, after the optional bracket, so the sentence closes properly in both cases.
std::string UurhoekOordeelStringsEn::SignificatorRegel(Tekst rol, Tekst naam, Tekst teken, Tekst waardigheidsLabel,
                                                       int waardigheidsScore, Tekst accidenteelLabel,
                                                       int accidenteelScore, Teksten kenmerken) const
{
    std::string uit = Plak({rol, ": ", naam, " in ", teken, " — ", "essential: ", waardigheidsLabel, " (",
                            MetTeken(waardigheidsScore), ")", ", ", "accidental: ", accidenteelLabel, " (",
                            MetTeken(accidenteelScore), ")"});
    // Without this test a planet with no marks would get an empty pair of brackets. The marks
    // "retrograde" and "in own joy house (+)" appear as " [retrograde, in own joy house (+)]".
    if (!kenmerken.empty()) uit += Plak({" [", Verbind(kenmerken, ", "), "]"});
    return uit + ".";
}

std::string UurhoekOordeelStringsEn::KenmerkRetrograde() const
{
    return "retrograde";
}

std::string UurhoekOordeelStringsEn::KenmerkCazimi() const
{
    return "cazimi ☀ — exceptionally strong";
}

std::string UurhoekOordeelStringsEn::KenmerkCombust() const
{
    return "combust — weakened";
}

std::string UurhoekOordeelStringsEn::KenmerkInJoy() const
{
    return "in own joy house (+)";
}

// Meant for the case where the almuten is not the sign ruler; AlmutenGelijkAanHeerser covers the
// case where they coincide. Neither method compares the two, so the caller must choose the right
// one.
std::string UurhoekOordeelStringsEn::AlmutenVerschilt(int huis, Tekst naam) const
{
    return Plak({"Almuten of house ", Heel(huis), ": ", naam, " holds the most essential dignity ",
                 "on the cusp — differs from the sign ruler and is an alternative significator."});
}

// A heading that expects at least one PerfectieRegel line beneath it. When there is nothing to
// list, GeenDirectePerfectie supplies a full sentence instead.
std::string UurhoekOordeelStringsEn::DirectePerfectieKop() const
{
    return "Direct perfection found:";
}

std::string UurhoekOordeelStringsEn::GeenDirectePerfectie() const
{
    return "No direct perfection between the significators.";
}

// The aspect stands between the two names and serves as the verb, so it takes no article. The word
// "applying" is fixed, so the line may be used only for aspects that are still closing. The full
// stop follows the optional moment.
std::string UurhoekOordeelStringsEn::PerfectieRegel(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                                    std::optional<Tekst> moment) const
{
    return Plak({"  • ", naamA, " ", Klein(aspect), " ", naamB, ": orb ", F1(orb), "°, applying", Zin(moment), "."});
}

std::string UurhoekOordeelStringsEn::RefranatieKop() const
{
    return "Refranation (the aspect applies but is not counted as perfecting):";
}

// Names the aspect after the planets, since the heading from RefranatieKop has already said what
// happened to it.
std::string UurhoekOordeelStringsEn::RefranatieRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                     std::optional<Tekst> moment) const
{
    return Plak({"  • ", naamA, "–", naamB, ": ", Klein(aspect), " (", F1(orb), "°)", Zin(moment), "."});
}

std::string UurhoekOordeelStringsEn::AbscissieKop() const
{
    return "Abscission (sign change before perfection):";
}

// Does not say which planet changes sign; the caller can make that known through the optional
// moment, for example with the clause from TekenwisselVoorExact.
std::string UurhoekOordeelStringsEn::AbscissieRegel(Tekst naamA, Tekst naamB, double orb,
                                                    std::optional<Tekst> moment) const
{
    return Plak({"  • ", naamA, "–", naamB, " (", F1(orb), "°): one planet changes sign first", Zin(moment), "."});
}

std::string UurhoekOordeelStringsEn::NaderingGestoptKop() const
{
    return "Approach that stops short (the aspect is never exact):";
}

// As in NaderingGestopt, orb comes before afstand in the argument list and the date belongs to
// afstand. Putting the two distances the wrong way round would print a closest approach that is
// wider than the starting orb.
std::string UurhoekOordeelStringsEn::NaderingGestoptRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                          double afstand, Tekst datum) const
{
    return Plak({"  • ", naamA, "–", naamB, ": ", Klein(aspect), " (", F1(orb), "°), no closer than ", F1(afstand),
                 "° on ", datum, "."});
}

// One of three lines that name a third planet between the significators. This one marks it as a
// blocker, while TranslatieVia and CollectieVia treat it as a connection, so picking the wrong
// method reverses the meaning.
std::string UurhoekOordeelStringsEn::ProhibitieVia(Tekst naam) const
{
    return Plak({"Prohibition via ", naam, ": the third planet blocks rather than connects."});
}

std::string UurhoekOordeelStringsEn::TranslatieVia(Tekst naam) const
{
    return Plak({"Translation of light via ", naam, ": intermediary carries the light across."});
}

std::string UurhoekOordeelStringsEn::CollectieVia(Tekst naam) const
{
    return Plak({"Collection of light via ", naam, ": third party gathers both significators."});
}

// Follows the sentence of Prohibitie but leaves out whether the blocking planet is malefic or
// benefic, and adds a full stop after the moment. Changes to the shared wording have to be made in
// both methods.
std::string UurhoekOordeelStringsEn::ProhibitieRegel(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam,
                                                     double orbTotGeblokkeerde, double orbSignificatorenOnderling,
                                                     std::optional<Tekst> moment) const
{
    return Plak({"Prohibition: ", blokkerendeNaam, " perfects ", MetLidwoord(aspect), " with ", geblokkeerdeNaam,
                 " first (", F1(orbTotGeblokkeerde), "° against ", F1(orbSignificatorenOnderling),
                 "° between the significators)", Zin(moment), "."});
}

std::string UurhoekOordeelStringsEn::FrustratieRegel(Tekst frustrerenderNaam) const
{
    return Plak({"Frustration: ", frustrerenderNaam, " is retrograde and withdraws before the aspect perfects."});
}

std::string UurhoekOordeelStringsEn::WederzijdseReceptieRegel(ReceptieType type, Tekst naamA, Tekst naamB) const
{
    return Plak({"Mutual reception ", ReceptieSoort(type), ": ", naamA, " ↔ ", naamB,
                 " — a testimony of perfection even without a direct aspect."});
}

// Combines two separate inputs: the degrees left to perfection, and the time estimate that
// TimingTekst words. They are not checked against each other, so both must belong to the same
// aspect. For 3 degrees and an estimate of 3 weeks, the line gives the 3° first and then the weeks
// with a tilde in front.
std::string UurhoekOordeelStringsEn::TimingRegel(const TimingIndicatie& indicatie, double graden) const
{
    return Plak({"Timing: ", F1(graden), "° to perfection — ", TimingTekst(indicatie), "."});
}

std::string UurhoekOordeelStringsEn::TimingTekst(const TimingIndicatie& indicatie) const
{
    // Only months and weeks are tested; whatever else the unit holds is written as days. A new
    // unit would need its own branch before that last one.
    const char* eenheid = indicatie.Eenheid == TimingEenheid::Maanden ? "months"
                          : indicatie.Eenheid == TimingEenheid::Weken ? "weeks"
                                                                      : "days";
    return Plak({"~", F1(indicatie.Aantal), " ", eenheid});
}

std::string UurhoekOordeelStringsEn::OmsingelingKop() const
{
    return "Besiegement (obsessio):";
}

// A full stop follows the description directly, so it must arrive without one.
// OmsingelingOmschrijving returns text in that form.
std::string UurhoekOordeelStringsEn::OmsingelingRegel(Tekst omschrijving) const
{
    return Plak({"  • ", omschrijving, ". Powerful negative indicator."});
}

std::string UurhoekOordeelStringsEn::MaanVolgendAspectRegel(Tekst aspect, Tekst planeetNaam, double orb) const
{
    return Plak({"Moon's next aspect: ", Klein(aspect), " with ", planeetNaam, " (", F1(orb), "°) — ",
                 "classically (Lilly) determines the direction of the matter."});
}

// The article belongs to "applying" and not to the aspect, so "an" fits whatever aspect follows,
// and Klein is enough where other sentences need MetLidwoord.
std::string UurhoekOordeelStringsEn::CuspAspectRegel(Tekst naam, Tekst aspect, int huis, double orb) const
{
    return Plak(
        {naam, " forms an applying ", Klein(aspect), " to the cusp of house ", Heel(huis), " (", F1(orb), "°)."});
}

// The flag selects which formula is named; the position itself was computed beforehand and has to
// have used the same formula. They differ by swapping Sun and Moon: with the Ascendant at 100°,
// the Sun at 40° and the Moon at 70°, day gives 130° and night gives 70°.
std::string UurhoekOordeelStringsEn::ParsFortunaeRegel(Tekst teken, int huis, bool isDagFormule) const
{
    return Plak({"Part of Fortune: ", teken, ", house ", Heel(huis), " (",
                 isDagFormule ? "day formula: Asc + Moon − Sun" : "night formula: Asc + Sun − Moon", ")."});
}

// Does not test which houses count as difficult; it only words that conclusion as a follow-up
// under ParsFortunaeRegel. ParsFortunaeHoekhuis does the same for angular houses, so at most the
// one that applies should be added.
std::string UurhoekOordeelStringsEn::ParsFortunaeMoeilijkHuis(int huis) const
{
    return Plak({"  → House ", Heel(huis),
                 " is a difficult house — the Part of Fortune here suggests material complications."});
}

std::string UurhoekOordeelStringsEn::ParsFortunaeHoekhuis(int huis) const
{
    return Plak({"  → House ", Heel(huis),
                 " is an angular house — the Part of Fortune here is a positive sign for the outcome."});
}

std::string UurhoekOordeelStringsEn::ArabischLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const
{
    return Plak({"Arabic Part (", lotNaam, "): ", teken, ", house ", Heel(huis), ". Formula: ", formule, "."});
}

std::string UurhoekOordeelStringsEn::LotAdvies() const
{
    return "  → Assess the house and the condition of the ruler of the lot as an additional indicator.";
}

std::string UurhoekOordeelStringsEn::VasteSterrenKop() const
{
    return "Fixed star conjunctions (significators or Part):";
}

// The flag is true for an unfavourable star, the opposite sense of the flag in
// MaanVolgendAspectTekst, where true means favourable. Check the direction when passing a value
// from one to the other.
std::string UurhoekOordeelStringsEn::VasteSterRegel(Tekst naam, Tekst sterNaam, Tekst kwaliteit, bool isOngunstig,
                                                    double orb) const
{
    return Plak({"  • ", naam, " conjunct ", sterNaam, " (", kwaliteit, ") — ",
                 isOngunstig ? "unfavourable" : "favourable", ", orb ", F2(orb), "°."});
}

// Used when the star falls on a house cusp instead of a planet or lot. The star comes first and
// its quality is left out, but the flag has the same sense as in VasteSterRegel.
std::string UurhoekOordeelStringsEn::VasteSterCuspRegel(Tekst sterNaam, int huis, bool isOngunstig, double orb) const
{
    return Plak({"  • ", sterNaam, " on cusp of house ", Heel(huis), " — ", isOngunstig ? "unfavourable" : "favourable",
                 ", orb ", F2(orb), "°."});
}

std::string UurhoekOordeelStringsEn::MaansknopenKop() const
{
    return "Lunar nodes:";
}

std::string UurhoekOordeelStringsEn::NoordknoopRegel(Tekst naam, double orb) const
{
    return Plak({"  • ", naam, " conjunct North Node ☊ (expansion, amplification), orb ", F1(orb), "°."});
}

std::string UurhoekOordeelStringsEn::ZuidknoopRegel(Tekst naam, double orb) const
{
    return Plak({"  • ", naam, " conjunct South Node ☋ (diminishment, loss), orb ", F1(orb), "°."});
}

std::string UurhoekOordeelStringsEn::AlmutenGelijkAanHeerser(int huis, Tekst naam) const
{
    return Plak({"Almuten of house ", Heel(huis), ": ", naam, " (= sign ruler — consistent)."});
}

// Fills the context section when no other line was produced, so the heading is not followed by
// nothing.
std::string UurhoekOordeelStringsEn::GeenContextIndicatoren() const
{
    return "No additional context indicators for this quesited house.";
}

std::string UurhoekOordeelStringsEn::SectKop() const
{
    return "Sect:";
}

std::string UurhoekOordeelStringsEn::SectRegel(Tekst naam, bool isInSect) const
{
    return Plak({"  • ", naam, " is ", isInSect ? "in sect" : "out of sect", "."});
}

std::string UurhoekOordeelStringsEn::WeegingKop() const
{
    return "Weighting of testimonies:";
}

// Points and number of indicators are both int and easy to swap: 12 and 4 give 12 points from 4
// indicators.
std::string UurhoekOordeelStringsEn::PositieveWeging(int punten, int aantal) const
{
    return Plak({"  Positive: ", Heel(punten), " points (", Heel(aantal), " indicators)"});
}

std::string UurhoekOordeelStringsEn::NegatieveWeging(int punten, int aantal) const
{
    return Plak({"  Negative: ", Heel(punten), " points (", Heel(aantal), " indicators)"});
}

// The total can fall on either side of zero, which is why it goes through MetTeken, whereas the
// positive and negative subtotals already have their direction in the label and use Heel.
std::string UurhoekOordeelStringsEn::TotaalGewicht(int totaal) const
{
    return Plak({"  Total weight: ", MetTeken(totaal)});
}

std::string UurhoekOordeelStringsEn::SterksteVoorKop() const
{
    return "Strongest indicators for:";
}

std::string UurhoekOordeelStringsEn::SterksteTegenKop() const
{
    return "Strongest indicators against:";
}

std::string UurhoekOordeelStringsEn::Oordeel(Tekst verdict) const
{
    return Plak({"Judgement: ", verdict, "."});
}

std::string UurhoekOordeelStringsEn::NietRadicaalAdvies() const
{
    return "The chart is not radical. Consider posing the question again at another time.";
}

std::string UurhoekOordeelStringsEn::EvenwichtAdvies() const
{
    return "The indicators are balanced — the situation is nuanced. Use additional information from the "
           "conversation.";
}

// Turns the total weight into a closing sentence. The tests run from high to low, so each needs
// only a lower bound, and moving one would let it catch totals meant for another.
std::string UurhoekOordeelStringsEn::Tendens(int totaal) const
{
    // The bands are 8 and up, 4 to 7, 1 to 3, exactly 0, -3 to -1, and -4 and below. A total of 5
    // fails the first test and is caught by the second; -2 passes over the first four and is
    // caught by the fifth.
    if (totaal >= 8) return "The testimonies unanimously point to a positive outcome.";
    if (totaal >= 4)
        return "There are more indicators in favour than against, but the matter is not without qualification.";
    if (totaal >= 1) return "The chart shows a slight positive tendency, but is not conclusive.";
    if (totaal == 0) return "The testimonies are in balance — the outcome is uncertain.";
    if (totaal >= -3) return "The prevailing testimonies lean towards a negative outcome.";
    // Takes what is left, that is -4 and lower, so every int gets a sentence.
    return "The testimonies are predominantly negative. The matter will likely not succeed.";
}

std::string UurhoekOordeelStringsEn::SterksteVoor(Tekst omschrijving, int gewicht) const
{
    // The plus sign is a literal, so the weight must be positive; 3 is shown as +3.
    // ZwaarsteBelemmering writes no sign of its own, so a minus there can only come from the
    // weight passed in.
    return Plak({"The strongest indicator in favour is: ", omschrijving, " (weight +", Heel(gewicht), ")."});
}

std::string UurhoekOordeelStringsEn::ZwaarsteBelemmering(Tekst omschrijving, int gewicht) const
{
    return Plak({"The heaviest impediment is: ", omschrijving, " (weight ", Heel(gewicht), ")."});
}

std::string UurhoekOordeelStringsEn::DirectePerfectieConclusie(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                                               std::optional<Tekst> moment) const
{
    // Here the separator before the moment is passed to Zin explicitly as a comma and a space, to
    // suit a full sentence, where the shorter lines use the one-argument call.
    return Plak({"There is direct perfection: ", naamA, " applies to ", MetLidwoord(aspect), " with ", naamB, " (orb ",
                 F1(orb), "°)", Zin(moment, ", "), ". ",
                 "This is the strongest indication that the matter will come to pass."});
}

std::string UurhoekOordeelStringsEn::GeenDirectePerfectieConclusie() const
{
    return "No direct applying aspect between the significators was found.";
}

// One method serves both ways in which a third planet can link the significators. In a translation
// it carries light from one to the other; in a collection both apply to it. The flag must match
// the kind found, because the explanation spells out the movement.
std::string UurhoekOordeelStringsEn::LichtOverdrachtConclusie(Tekst naam, bool isTranslatie) const
{
    if (isTranslatie)
        return Plak({"The matter may proceed via translation of light by ", naam,
                     ", who carries the light from one significator to the other."});
    return Plak({"Collection of light by ", naam, " makes a connection possible — ", "both significators apply to ",
                 naam, ", who collects and joins them."});
}

// Gives the practical advice that goes with a verdict, in full sentences with their own full
// stops, so these texts should not be passed to Oordeel as a verdict.
std::string UurhoekOordeelStringsEn::VerdictAdvies(VerdictSoort soort) const
{
    switch (soort) {
    case VerdictSoort::NietRadicaal:
        return "The chart is not radical. The judgement is uncertain; consider rephrasing the question.";
    case VerdictSoort::JaSterk:
        return "The judgement is clearly positive. The querent may act with confidence.";
    case VerdictSoort::JaMetVoorbehoud:
        return "The matter can succeed, but requires caution and active initiative from the querent.";
    case VerdictSoort::LichtPositief:
        return "There are positive indicators, but the outcome is not certain. Additional context may help.";
    case VerdictSoort::Onzeker:
        return "The chart gives no clear answer. Consider posing a second horary at a later time.";
    case VerdictSoort::LichtNegatief:
        return "The indicators are slightly negative. Reconsider the approach or timing.";
    case VerdictSoort::NeeOverwegend:
        return "The matter seems unlikely to succeed in current circumstances.";
    case VerdictSoort::NeeSterk:
        return "The chart is clearly negative. The matter will not come about as asked.";
    case VerdictSoort::NeeGeenPerfectie:
        return "Without perfection the matter does not come about as asked; the weighed testimonies tell only how it "
               "stands.";
    }
    // A value without a case yields an empty string here, where VerdictTekst falls back on
    // LidNaam: a bare member name would make no sense as advice.
    return {};
}

std::string UurhoekOordeelStringsEn::TekenNaam(int teken) const
{
    // The check has to come before the cast: -1 converted to an unsigned index becomes a huge
    // number, and operator[] on std::array does no bounds check of its own. Signs are counted from
    // 0, so 12 throws even though there are twelve of them.
    if (teken < 0 || teken > 11) throw std::out_of_range("TekenNaam: teken moet tussen 0 en 11 liggen.");
    return TekenNamen[static_cast<std::size_t>(teken)];
}

std::string UurhoekOordeelStringsEn::PlaneetNaam(AstroPoint punt) const
{
    switch (punt) {
    case AstroPoint::Zon:
        return "Sun";
    case AstroPoint::Maan:
        return "Moon";
    case AstroPoint::Mercurius:
        return "Mercury";
    case AstroPoint::Venus:
        return "Venus";
    case AstroPoint::Mars:
        return "Mars";
    case AstroPoint::Jupiter:
        return "Jupiter";
    case AstroPoint::Saturnus:
        return "Saturn";
    case AstroPoint::Uranus:
        return "Uranus";
    case AstroPoint::Neptunus:
        return "Neptune";
    case AstroPoint::Pluto:
        return "Pluto";
    case AstroPoint::Chiron:
        return "Chiron";
    case AstroPoint::ParsFortunae:
        return "Part of Fortune";
    // Points beyond those listed, such as ones added to the enum later, get whatever LidNaam
    // returns and not an error.
    default:
        return LidNaam(punt);
    }
}

// One entry point for all radicality messages, so it takes arguments that only some of them use:
// naam is read for the self-question and the combust ruler, orb for the Moon's conjunction with
// and opposition to the Sun. For the other kinds any value will do.
std::string UurhoekOordeelStringsEn::RadicaliteitMelding(RadicaliteitCheckSoort soort, Tekst naam, double orb) const
{
    switch (soort) {
    case RadicaliteitCheckSoort::AscTeVroeg:
        // The limits of 3° and 27° are fixed text here and in the next case; the test was made
        // before the call, so the limits have to be kept equal in both places.
        return "Ascendant < 3°: too early (the question is not yet ripe)";
    case RadicaliteitCheckSoort::AscTeLaat:
        return "Ascendant ≥ 27°: too late (the matter is already decided)";
    case RadicaliteitCheckSoort::MaanVoidOfCourse:
        return "Moon void of course: nothing will come of the matter";
    case RadicaliteitCheckSoort::MaanVoidOfCourseZacht:
        // The symbols stand for Cancer, Taurus, Sagittarius and Pisces. This milder message is a
        // separate kind, so the caller must already have looked at the Moon's sign before choosing
        // between it and the case above.
        return "Moon void of course, but in ♋/♉/♐/♓ (Lilly CA p122): the matter may still come about, with delay";
    case RadicaliteitCheckSoort::MaanViaCombusta:
        // Counted along the zodiac, with Libra as sign 6 and Scorpio as sign 7, this stretch runs
        // from 6 × 30 + 15 = 195° to 7 × 30 + 15 = 225°.
        return "Moon in Via Combusta (15° ♎ – 15° ♏)";
    case RadicaliteitCheckSoort::MaanLaatsteGraden:
        return "Moon in the last degrees of her sign: the situation changes quickly before the outcome";
    // Repeats the ordinary message for the last degrees and adds a warning, so a rewording of the
    // shared half belongs in both cases.
    case RadicaliteitCheckSoort::MaanLaatsteGradenVerzwarend:
        return "Moon in the last degrees of her sign: the situation changes quickly before the outcome; especially "
               "grave in this sign (Lilly CA p122)";
    case RadicaliteitCheckSoort::MaanConjunctZon:
        return Plak({"Moon conjunct Sun (orb ", F1(orb), "°): matters are fleeting, the outcome unclear"});
    case RadicaliteitCheckSoort::MaanOppositieZon:
        return Plak({"Moon opposite Sun (orb ", F1(orb), "°): matters are fleeting, the outcome unclear"});
    case RadicaliteitCheckSoort::SaturnusHuis7:
        return "Saturn in the 7th house: the astrologer may err (Lilly CA p121)";
    case RadicaliteitCheckSoort::SaturnusHuis9:
        return "Saturn in the 9th house: the judgement may be clouded (9th = house of astrology)";
    case RadicaliteitCheckSoort::AscDcZelfdeTeken:
        return "Ascendant and 7th cusp in the same sign: astrologer and opposing party coincide; consider whether "
               "judging is appropriate (Lilly CA p121)";
    case RadicaliteitCheckSoort::Zelfvraag:
        return Plak({"Querent and quesited are the same planet (", naam,
                     "): a question about oneself, no direct perfection possible"});
    case RadicaliteitCheckSoort::AscHeerserVerbrand:
        return Plak({"Ascendant ruler ", naam, " is combust: the querent feels overwhelmed"});
    // An unlisted kind gives an empty message, so a caller that prints the result unchecked would
    // show a blank entry for it.
    default:
        return {};
    }
}

// These names are used as labels and also inside sentences such as the dignity in
// NatuurlijkeSignificatorTekst, where they keep their capital.
std::string UurhoekOordeelStringsEn::WaardigheidNaam(EssentieleWaardigheidSoort soort) const
{
    switch (soort) {
    case EssentieleWaardigheidSoort::Domicilie:
        return "Domicile";
    case EssentieleWaardigheidSoort::Verhoging:
        return "Exaltation";
    case EssentieleWaardigheidSoort::Tripliciteit:
        return "Triplicity";
    case EssentieleWaardigheidSoort::Term:
        return "Term";
    case EssentieleWaardigheidSoort::Gezicht:
        return "Face";
    case EssentieleWaardigheidSoort::Vernietiging:
        return "Detriment";
    case EssentieleWaardigheidSoort::Val:
        return "Fall";
    case EssentieleWaardigheidSoort::Peregrien:
        return "Peregrine";
    }
    return LidNaam(soort);
}

// The suffix in brackets marks the level as accidental when it stands beside an essential dignity.
// In SignificatorRegel it is followed by the score in a second pair of brackets.
std::string UurhoekOordeelStringsEn::AccidenteelNiveauNaam(AccidenteelNiveau niveau) const
{
    switch (niveau) {
    case AccidenteelNiveau::Sterk:
        return "Strong (acc.)";
    case AccidenteelNiveau::Bovengemiddeld:
        return "Above average (acc.)";
    case AccidenteelNiveau::Gemiddeld:
        return "Average (acc.)";
    case AccidenteelNiveau::Neutraal:
        return "Neutral (acc.)";
    case AccidenteelNiveau::Verzwakt:
        return "Weakened (acc.)";
    case AccidenteelNiveau::ErnstigVerzwakt:
        return "Severely weakened (acc.)";
    }
    return LidNaam(niveau);
}

// Lots that share a name are kept apart by the source in brackets: there are two Parts of
// Necessity and two of Marriage, and without the addition they could not be told apart in a
// report.
std::string UurhoekOordeelStringsEn::LotNaam(ArabischLotSoort soort) const
{
    switch (soort) {
    case ArabischLotSoort::Kinderen:
        return "Part of Children";
    case ArabischLotSoort::Ziekte:
        return "Part of Sickness";
    case ArabischLotSoort::Huwelijk:
        return "Part of Marriage";
    case ArabischLotSoort::Dood:
        return "Part of Death";
    case ArabischLotSoort::Reis:
        return "Part of Journeys";
    case ArabischLotSoort::Carriere:
        return "Part of Career";
    case ArabischLotSoort::Vrienden:
        return "Part of Friends";
    case ArabischLotSoort::Geest:
        return "Part of Spirit (Pars Spiritus)";
    case ArabischLotSoort::HuwelijkManDavuvi:
        return "Part of Marriage for Men (Valens II.38)";
    case ArabischLotSoort::LiefdeAlBiruni:
        return "Part of Love (Pars Amoris, al-Biruni)";
    case ArabischLotSoort::Geloof:
        return "Part of Faith (Pars Fidei)";
    case ArabischLotSoort::NoodzaakDavuvi:
        return "Part of Necessity (Valens)";
    case ArabischLotSoort::ErosPaulus:
        return "Part of Eros (Hellenistic, Paulus)";
    case ArabischLotSoort::NoodzaakPaulus:
        return "Part of Necessity (Hellenistic, Paulus)";
    case ArabischLotSoort::Vijanden:
        return "Part of Enemies (Pars Inimicorum)";
    case ArabischLotSoort::Vader:
        return "Part of the Father";
    default:
        return LidNaam(soort);
    }
}

// Supplies the words and punctuation from which a lot formula is put together. The words have no
// surrounding spaces, so the code that joins them must place those.
std::string UurhoekOordeelStringsEn::LotFormuleWoord(LotFormuleWoordSoort soort) const
{
    switch (soort) {
    case LotFormuleWoordSoort::Nacht:
        return "night";
    case LotFormuleWoordSoort::Fortuin:
        return "Fortune";
    case LotFormuleWoordSoort::Geest:
        return "Spirit";
    case LotFormuleWoordSoort::Cusp:
        return "cusp";
    case LotFormuleWoordSoort::Heer:
        return "ruler";
    case LotFormuleWoordSoort::OnderDeStralen:
        return "Saturn under the beams";
    case LotFormuleWoordSoort::Bron:
        return "source";
    // Semicolon and colon bring their trailing space with them; adding another when joining would
    // double it.
    case LotFormuleWoordSoort::Puntkomma:
        return "; ";
    case LotFormuleWoordSoort::Dubbelepunt:
        return ": ";
    }
    return LidNaam(soort);
}

// The citation is passed on as LotBronCitaat gives it, with no English version of its own in this
// class.
std::string UurhoekOordeelStringsEn::LotBronTekst(LotBron bron) const
{
    return std::string(LotBronCitaat(bron));
}

// Houses are numbered from 1 to 12 here, while TekenNaam counts signs from 0. A number outside the
// range does not throw but gives "Other", so a wrong index passes unnoticed and must be caught
// earlier.
std::string UurhoekOordeelStringsEn::HuisThema(int huis) const
{
    switch (huis) {
    case 1:
        return "Own health, body, person";
    case 2:
        return "Money, possessions, earnings";
    case 3:
        return "Siblings, short journeys, communication";
    case 4:
        return "Home, father, real estate";
    case 5:
        return "Children, love affairs, speculation";
    case 6:
        return "Health, work, subordinates";
    case 7:
        return "Partner, marriage, open enemies, contracts";
    case 8:
        return "Death, inheritance, other people's money, transformations";
    case 9:
        return "Long journeys, study, religion, law";
    case 10:
        return "Career, reputation, government, father (night)";
    case 11:
        return "Friends, hopes, wishes, allies";
    case 12:
        return "Hidden enemies, imprisonment, self-sabotage";
    default:
        return "Other";
    }
}

// Starts in lower case because it is meant to stand inside a sentence or in place of a planet
// name, as in "cusp of house 7".
std::string UurhoekOordeelStringsEn::HuisLabel(int huis) const
{
    return Plak({"cusp of house ", Heel(huis)});
}

// One step in a chain of rulers: the ruler named after the arrow is the planet with which the next
// step begins. DispositorStapEigenTeken words the step where the chain stops, since a planet in
// its own sign is its own ruler.
std::string UurhoekOordeelStringsEn::DispositorStapTekst(Tekst naam, Tekst teken, Tekst heerser) const
{
    return Plak({naam, " in ", teken, " → ", heerser});
}

std::string UurhoekOordeelStringsEn::DispositorStapEigenTeken(Tekst naam, Tekst teken) const
{
    return Plak({naam, " in ", teken, " (own sign)"});
}

// The distances are placed by position, Mars first and Saturn second. The clause has no full stop,
// so it fits both Omsingeling and OmsingelingRegel.
std::string UurhoekOordeelStringsEn::OmsingelingOmschrijving(Tekst naam, double afstandTotMars,
                                                             double afstandTotSaturnus) const
{
    return Plak(
        {naam, " enclosed between Mars (", F1(afstandTotMars), "°) and Saturn (", F1(afstandTotSaturnus), "°)"});
}

// Only these two names are spelled differently in English; any other star name is returned
// unchanged, so a further Dutch spelling needs its own line here.
std::string UurhoekOordeelStringsEn::SterNaam(Tekst sterNaam) const
{
    if (sterNaam == "Pleiaden") return "Pleiades";
    if (sterNaam == "Betelgeuze") return "Betelgeuse";
    return std::string(sterNaam);
}

// IC keeps its abbreviation while the other three angles are written out, matching the way the
// advice table refers to it.
std::string UurhoekOordeelStringsEn::HoekNaam(HoekSoort hoek) const
{
    switch (hoek) {
    case HoekSoort::Ascendant:
        return "Ascendant";
    case HoekSoort::Midhemel:
        return "Midheaven";
    case HoekSoort::Descendant:
        return "Descendant";
    case HoekSoort::IC:
        return "IC";
    }
    return LidNaam(hoek);
}

} // namespace vdv
