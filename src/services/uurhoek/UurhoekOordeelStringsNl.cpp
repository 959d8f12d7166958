/*
 * Turns the outcomes of a horary chart judgement into Dutch text. The methods fall into two kinds:
 * switches that give an enum value or number its Dutch name, and sentence builders that glue
 * names, orbs, dates and scores together with Plak. Callers resolve names first and pass them in
 * as text, together with flags they have already decided; nothing here calculates or weighs a
 * chart. The methods read no member state, so they can be called in any order. Pairs such as
 * Refranatie and RefranatieRegel word one finding twice, as a loose phrase and as a finished
 * report line.
 */
#include "services/uurhoek/UurhoekOordeelStringsNl.h"

#include "core/format/DatumOpmaak.h"
#include "services/uurhoek/OordeelTekstHulp.h"

#include <array>
#include <stdexcept>

namespace vdv {

using namespace oordeeltekst;

namespace {

// The position in this array is the sign number that TekenNaam receives, counted from 0: index 0
// is Ram, 6 is Weegschaal, 11 is Vissen. Reordering the names would relabel every sign without any
// error.
constexpr std::array<const char*, 12> TekenNamen{"Ram",          "Stier",    "Tweelingen", "Kreeft",
                                                 "Leeuw",        "Maagd",    "Weegschaal", "Schorpioen",
                                                 "Boogschutter", "Steenbok", "Waterman",   "Vissen"};

// The kind of a mutual reception, as the testimonies and the perfection route both name it.
std::string_view ReceptieSoort(ReceptieType type)
{
    // The default branch carries the wording for gezicht, so a new ReceptieType would be announced
    // as "door gezicht" until it gets a case of its own. The returned views point at string
    // literals, which live as long as the program, so callers may hold on to them.
    switch (type) {
    case ReceptieType::Domicilie:
        return "door domicilie";
    case ReceptieType::Verhoging:
        return "door verhoging";
    case ReceptieType::Gemengd:
        return "door domicilie en verhoging";
    case ReceptieType::Tripliciteit:
        return "door tripliciteit";
    case ReceptieType::Term:
        return "door term";
    default:
        return "door gezicht";
    }
}

// Gives the qualifier that Prohibitie places straight after its first word. The leading space
// belongs to the result because the caller adds none: Malefiek leads to "Prohibitie door een
// malefiek: ".
std::string_view ProhibitorWoord(ProhibitorAard aard)
{
    switch (aard) {
    case ProhibitorAard::Malefiek:
        return " door een malefiek";
    case ProhibitorAard::Benefiek:
        return " door een benefiek";
    case ProhibitorAard::Overig:
        // Overig leaves the switch and shares the final return with unlisted values, so that
        // Prohibitie names no nature for the blocking planet.
        break;
    }
    return "";
}

} // namespace

// The names start with a capital so that they can stand alone; sentence builders below pass the
// aspect through Klein where it falls inside a sentence. Some labels differ from the enumerator on
// purpose of wording: Kwadrant reads "Vierkant", Trigon "Driehoek" and Quincunx "Inconjunctie".
// Aspects without a case get whatever LidNaam makes of them.
std::string UurhoekOordeelStringsNl::AspectNaam(AspectType aspect) const
{
    switch (aspect) {
    case AspectType::Conjunctie:
        return "Conjunctie";
    case AspectType::SemiSextiel:
        return "Semi-sextiel";
    case AspectType::Sextiel:
        return "Sextiel";
    case AspectType::Kwadrant:
        return "Vierkant";
    case AspectType::Trigon:
        return "Driehoek";
    case AspectType::Quincunx:
        return "Inconjunctie";
    case AspectType::Antiscion:
        return "Antiscion";
    case AspectType::ContraAntiscion:
        return "Contra-antiscion";
    case AspectType::Oppositie:
        return "Oppositie";
    default:
        return LidNaam(aspect);
    }
}

// The phrases carry no closing full stop, because VoorlopigOordeel and Oordeel add one: JaSterk
// passed on to Oordeel becomes "Oordeel: Ja — sterke aanwijzingen." There is no default label; a
// value outside the listed cases drops out of the switch and is named by LidNaam.
std::string UurhoekOordeelStringsNl::VerdictTekst(VerdictSoort soort) const
{
    switch (soort) {
    case VerdictSoort::NietRadicaal:
        return "Niet radicaal — interpreteer met uiterste voorzichtigheid";
    case VerdictSoort::JaSterk:
        return "Ja — sterke aanwijzingen";
    case VerdictSoort::JaMetVoorbehoud:
        return "Ja — met enig voorbehoud";
    case VerdictSoort::LichtPositief:
        return "Licht positief — voorzichtigheid geboden";
    case VerdictSoort::Onzeker:
        return "Onzeker — de kaart wijst geen duidelijke richting";
    case VerdictSoort::LichtNegatief:
        return "Licht negatief — de zaak lijkt moeizaam";
    case VerdictSoort::NeeOverwegend:
        return "Nee — overwegend negatieve indicatoren";
    case VerdictSoort::NeeSterk:
        return "Nee — sterk negatieve indicatoren";
    // This verdict is a bare "Nee" because its explanation is kept apart in VerdictReden. The
    // other verdicts have their nuance in the phrase itself.
    case VerdictSoort::NeeGeenPerfectie:
        return "Nee";
    }
    return LidNaam(soort);
}

// Supplies the explanation that VerdictTekst leaves out for NeeGeenPerfectie. The text names the
// routes that count as perfection, by aspect, translation or collection, so it has to follow along
// if another route is ever accepted.
std::string UurhoekOordeelStringsNl::VerdictReden(VerdictSoort soort) const
{
    return soort == VerdictSoort::NeeGeenPerfectie
               ? "Geen perfectie tussen de significatoren (door aspect, translatie of collectie van licht)"
               : "";
}

// Titles for the parts of the report. Each enumerator is tied to its own title, so the order of
// the cases has no effect on the order in which sections appear; that is up to the caller.
std::string UurhoekOordeelStringsNl::SectieLabel(OordeelSectieSoort soort) const
{
    switch (soort) {
    case OordeelSectieSoort::Opening:
        return "Opening — kaart & radicaliteit";
    case OordeelSectieSoort::Significatoren:
        return "Significatoren — staat en waardigheid";
    case OordeelSectieSoort::Perfectieroute:
        return "Perfectieroute — hoe (of niet) de zaak tot stand komt";
    case OordeelSectieSoort::Context:
        return "Context — Gelukspunt, Arabisch Punt, sterren, knopen";
    case OordeelSectieSoort::Samenvatting:
        return "Professioneel oordeel — samenvatting";
    }
    return LidNaam(soort);
}

// The moment is optional and goes to Zin as it is, so this method needs no branch for an unknown
// date. The other builders with an optional moment work the same way. The phrase ends without a
// full stop, which lets it be embedded in a longer sentence such as the one SterksteVoor makes.
std::string UurhoekOordeelStringsNl::DirectAspect(Tekst aspect, Tekst naamA, Tekst naamB, double orb,
                                                  std::optional<Tekst> moment) const
{
    return Plak({"Direct aspect (", Klein(aspect), "): ", naamA, " ↔ ", naamB, " (", F1(orb), "°)", Zin(moment)});
}

// The aspect is fixed in the wording, hence no aspect argument, and unlike DirectAspect it takes
// no moment either.
std::string UurhoekOordeelStringsNl::DirectAntiscion(Tekst naamA, Tekst naamB, double orb) const
{
    return Plak({"Direct aspect (antiscion): ", naamA, " ↔ ", naamB, " (", F1(orb), "°)"});
}

std::string UurhoekOordeelStringsNl::Refranatie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const
{
    return Plak({"Refranatie: ", naamA, "–", naamB, " nadert maar trekt terug (", F1(orb), "°)", Zin(moment)});
}

// Differs from Refranatie in naming the aspect and in not claiming that a planet draws back. The
// reason comes in through zin, for which StrikteRefranatieZin builds a fitting clause.
std::string UurhoekOordeelStringsNl::StrikteRefranatie(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                       std::optional<Tekst> zin) const
{
    return Plak({"Refranatie: ", naamA, "–", naamB, ", ", Klein(aspect), " (", F1(orb), "°)", Zin(zin)});
}

// Builds a clause without capital or full stop, so that it can be set inside another sentence.
// Without a date it ends after "geteld"; with one, a semicolon and the wording of ExactOp follow.
// Reusing ExactOp keeps the phrase for an exact moment equal in both places.
std::string UurhoekOordeelStringsNl::StrikteRefranatieZin(std::optional<Tekst> datum) const
{
    std::string uit = "een retrograde planeet: volgens de strikte lezing als refranatie geteld";
    // The optional is read only after this test, since dereferencing an empty one is undefined.
    // The string made by ExactOp is a temporary that lives until the end of the full expression,
    // long enough for Plak to read it.
    if (datum) uit += Plak({"; ", ExactOp(*datum)});
    return uit;
}

std::string UurhoekOordeelStringsNl::Abscissie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const
{
    return Plak({"Abscisie: ", naamA, " of ", naamB, " wisselt teken vóór perfectie (", F1(orb), "°)", Zin(moment)});
}

// The two doubles are easy to swap. The first, orb, is printed as where the aspect stands, the
// second, afstand, as the closest it will get, and datum is the day of that closest point. With
// orb 3 and afstand 0.5 the sentence says that an aspect at 3° comes no nearer than half a degree
// and then parts again.
std::string UurhoekOordeelStringsNl::NaderingGestopt(Tekst naamA, Tekst naamB, Tekst aspect, double orb, double afstand,
                                                     Tekst datum) const
{
    return Plak({"Geen perfectie: ", naamA, "–", naamB, ", ", Klein(aspect), " op ", F1(orb),
                 "°, komt niet dichter dan ", F1(afstand), "° (", datum, ") en gaat weer uiteen"});
}

// The one place in this class where a date value becomes text; the other methods take dates as
// finished text, so the result of this call is what belongs in their datum arguments. No time zone
// is applied here: the value is written as received, and it must already be the clock time the
// reader expects.
std::string UurhoekOordeelStringsNl::Datum(const DateTime& wandklok) const
{
    return DatumOpmaak::Voluit(wandklok, Cultuur::Voor("nl-NL"));
}

std::string UurhoekOordeelStringsNl::ExactOp(Tekst datum) const
{
    return Plak({"exact op ", datum});
}

// Explains why an aspect fails to become exact: the planet turns first. The flag chooses the
// direction after the station, so true means it was retrograde until then. The afstand is the part
// of the orb still open at that moment, which the sentence calls "te kort".
std::string UurhoekOordeelStringsNl::StatieVoorExact(Tekst naam, bool wordtDirect, Tekst datum, double afstand) const
{
    return Plak(
        {naam, wordtDirect ? " wordt direct op " : " wordt retrograde op ", datum, ", ", F1(afstand), "° te kort"});
}

// The counterpart of StatieVoorExact for a planet that leaves its sign first. Both put the
// remaining distance last and omit the full stop, so they can fill the same place in a sentence.
std::string UurhoekOordeelStringsNl::TekenwisselVoorExact(Tekst naam, Tekst datum, double afstand) const
{
    return Plak({naam, " verlaat het teken op ", datum, ", ", F1(afstand), "° te kort"});
}

// The date is the end of the ephemeris, not that of the aspect. The sentence therefore says only
// that exactness was not reached within the available range, and does not claim that it never
// comes.
std::string UurhoekOordeelStringsNl::VoorbijEfemeride(Tekst datum) const
{
    return Plak({"niet binnen de efemeride, die eindigt op ", datum, ", voordat het aspect exact is"});
}

// The order of the arguments carries the meaning: first the date of the blocking aspect, then that
// of the significators. The word "vóór" is fixed, so the caller must have established that the
// first date is the earlier one.
std::string UurhoekOordeelStringsNl::ProhibitieMoment(Tekst datum, Tekst datumSignificatoren) const
{
    return Plak({"exact op ", datum, ", vóór dat van de significatoren op ", datumSignificatoren});
}

std::string UurhoekOordeelStringsNl::LichtTranslatie(Tekst tussenpersoonNaam) const
{
    return Plak({"Translatie van licht via ", tussenpersoonNaam, " (tussenpersoon brengt partijen samen)"});
}

std::string UurhoekOordeelStringsNl::LichtCollectie(Tekst tussenpersoonNaam) const
{
    return Plak({"Collectie van licht via ", tussenpersoonNaam, " (derde partij verzamelt het licht)"});
}

// Places two orbs side by side: that of the blocking planet to the significator it reaches, then
// that between the significators. Orbs alone do not settle which aspect is exact first, because
// the planets differ in speed; the word "eerder" rests on the caller's decision, and the optional
// moment can carry the dates that support it.
std::string UurhoekOordeelStringsNl::Prohibitie(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam,
                                                ProhibitorAard aard, double orbTotGeblokkeerde,
                                                double orbSignificatorenOnderling, std::optional<Tekst> moment) const
{
    return Plak({"Prohibitie", ProhibitorWoord(aard), ": ", blokkerendeNaam, " maakt eerder een ", Klein(aspect),
                 " met ", geblokkeerdeNaam, " exact (", F1(orbTotGeblokkeerde), "° tegen ",
                 F1(orbSignificatorenOnderling), "° tussen de significatoren)", Zin(moment)});
}

std::string UurhoekOordeelStringsNl::Frustratie(Tekst frustrerenderNaam) const
{
    return Plak({"Frustratie: ", frustrerenderNaam, " (retrograde) trekt terug vóór exactheid"});
}

// Shares ReceptieSoort with WederzijdseReceptieRegel, so that the testimony and the perfection
// route name the same kind of reception with the same words.
std::string UurhoekOordeelStringsNl::WederzijdseReceptieTekst(ReceptieType type, Tekst naamA, Tekst naamB) const
{
    return Plak({"Wederzijdse receptie ", ReceptieSoort(type), ": ", naamA, " ↔ ", naamB});
}

// Expects a description without a closing full stop, such as OmsingelingOmschrijving makes, and
// only puts the label in front of it.
std::string UurhoekOordeelStringsNl::Omsingeling(Tekst omschrijving, bool) const
{
    return Plak({"Omsingeling: ", omschrijving});
}

std::string UurhoekOordeelStringsNl::Cazimi(Tekst naam) const
{
    return Plak({naam, " cazimi (in het hart van de Zon) — uitzonderlijk sterk"});
}

// The limit of 8°30' is part of the literal and is not read from the rule that decides on
// combustion. Whoever changes that limit has to change this text as well, or the report will state
// the wrong boundary. The same goes for the 17° in OnderDeStralen.
std::string UurhoekOordeelStringsNl::Combust(Tekst naam) const
{
    return Plak({naam, " combust (< 8°30' van de Zon) — kracht sterk verminderd"});
}

std::string UurhoekOordeelStringsNl::NoordknoopConjunctie(Tekst naam, double orb) const
{
    return Plak({naam, " conjunct Noordknoop ☊ (", F1(orb), "°) — expansie, versterking"});
}

std::string UurhoekOordeelStringsNl::ZuidknoopConjunctie(Tekst naam, double orb) const
{
    return Plak({naam, " conjunct Zuidknoop ☋ (", F1(orb), "°) — vermindering, verlies"});
}

// Star orbs go through F2, whereas orbs of aspects between planets go through F1. The favourable
// and unfavourable variants are separate methods here, while VasteSterRegel chooses between them
// with a flag; their wording should stay in step.
std::string UurhoekOordeelStringsNl::VasteSterGunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const
{
    return Plak({punt, " conjunct ", sterNaam, " (", kwaliteit, ", ", F2(orb), "°) — gunstig"});
}

std::string UurhoekOordeelStringsNl::VasteSterOngunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const
{
    return Plak({punt, " conjunct ", sterNaam, " (", kwaliteit, ", ", F2(orb), "°) — ongunstig"});
}

std::string UurhoekOordeelStringsNl::PlaneetdagBevestigt(Tekst heerser) const
{
    return Plak({"Planeetdag (", heerser, ") bevestigt radicaliteit"});
}

std::string UurhoekOordeelStringsNl::PlaneetuurBevestigt(Tekst heerser) const
{
    return Plak({"Planeetuur (", heerser, ") bevestigt radicaliteit"});
}

// The bracketed remark states a rule of the judgement, that this testimony outweighs the positive
// ones. It is fixed text, so it holds only as long as the weighing treats a void Moon that way.
// The milder case has its own wording in MaanVoidOfCourseZacht.
std::string UurhoekOordeelStringsNl::MaanVoidOfCourse() const
{
    return "Maan void of course — geen uitkomst mogelijk (weegt zwaarder dan alle positieve indicatoren)";
}

std::string UurhoekOordeelStringsNl::Detriment(Tekst naam, Tekst teken) const
{
    return Plak({naam, " in ", teken, " (vernietiging) — kan beloften moeilijk waarmaken"});
}

std::string UurhoekOordeelStringsNl::Val(Tekst naam, Tekst teken) const
{
    return Plak({naam, " in ", teken, " (val) — ernstig verzwakte significator"});
}

// Whether the Moon counts as fast or slow is settled by calling this method or MaanTraag; the
// speed, in degrees per day, is only printed and is not compared with anything here.
std::string UurhoekOordeelStringsNl::MaanSnel(double snelheid) const
{
    return Plak({"Maan beweegt snel (", F2(snelheid), "°/dag) — snelle uitkomst verwacht"});
}

std::string UurhoekOordeelStringsNl::MaanTraag(double snelheid) const
{
    return Plak({"Maan beweegt traag (", F2(snelheid), "°/dag) — vertraging of stilstand"});
}

// Passes judgement with a flag, where MaanVolgendAspectRegel gives the orb and no judgement. Both
// begin with the same words, so a change in one opening belongs in the other too.
std::string UurhoekOordeelStringsNl::MaanVolgendAspectTekst(Tekst aspect, Tekst planeetNaam, bool isPositief) const
{
    return Plak({"Volgend aspect van de Maan: ", Klein(aspect), " met ", planeetNaam, " — ",
                 isPositief ? "gunstig" : "ongunstig"});
}

std::string UurhoekOordeelStringsNl::MaanFaseTekst(bool wassend) const
{
    return wassend ? "Wassende Maan — energie neemt toe, gunstig voor nieuwe start"
                   : "Afnemende Maan — energie neemt af, de zaak verliest vaart";
}

std::string UurhoekOordeelStringsNl::InSect(Tekst naam) const
{
    return Plak({naam, " in sekte — versterkte positie in dag-/nachtkaart"});
}

std::string UurhoekOordeelStringsNl::BuitenSect(Tekst naam) const
{
    return Plak({naam, " uit sekte — verzwakte positie in dag-/nachtkaart"});
}

// The line is meant for an approaching aspect: "naderend" is fixed and no flag exists for a
// separating one.
std::string UurhoekOordeelStringsNl::CuspAspect(Tekst naam, Tekst aspect, int huis, double orb, bool harmonisch) const
{
    return Plak({naam, " naderend ", Klein(aspect), " op cusp huis ", Heel(huis), " (", F1(orb),
                 harmonisch ? "°) — directe connectie met het gevraagde" : "°) — spanning met het gevraagde"});
}

std::string UurhoekOordeelStringsNl::GelijkheidReceptieTekst(Tekst naamA, Tekst naamB) const
{
    return Plak({"Gelijkheid-receptie: ", naamA, " ↔ ", naamB, " op dezelfde graad (subtiele verbinding)"});
}

// DeclinatieTekst supplies the complete notation of the declination, so no degree sign is added
// here, unlike at the orbs that pass through F1 or F2.
std::string UurhoekOordeelStringsNl::OutOfBounds(Tekst naam, double declinatie) const
{
    return Plak({naam, " is Out of Bounds (", DeclinatieTekst(declinatie),
                 ") — werkt buiten normale grenzen, onvoorspelbaar krachtig"});
}

// The score and the verdict behind it come in separately: sterk alone chooses between confirmation
// and counting against, and the score is not looked at. The caller has to derive both from the
// same dignity, otherwise the line could show a high score next to "zwak".
std::string UurhoekOordeelStringsNl::NatuurlijkeSignificatorHuis(int huis, Tekst naam, Tekst thema, int score,
                                                                 bool sterk) const
{
    return Plak({"Natuurlijke significator huis ", Heel(huis), " (", thema, "): ", naam, " — essentieel ",
                 TekenBehalveNul(score), " ", sterk ? "(sterke bevestiging)" : "(zwak: telt tegen)"});
}

// By its wording this covers the band outside combustion: a planet 12° from the Sun belongs here,
// one at 5° belongs with Combust. The choice is made by the caller, who should use one of the two
// for a planet, since this text says explicitly that it is not burnt.
std::string UurhoekOordeelStringsNl::OnderDeStralen(Tekst naam) const
{
    return Plak({naam, " onder de stralen van de Zon (< 17°) — gehinderd maar niet verbrand"});
}

std::string UurhoekOordeelStringsNl::DeclinatieParallelTekst(Tekst naamA, Tekst naamB, double orb) const
{
    return Plak({"Declinatie-parallel (verborgen conjunctie): ", naamA, " ↔ ", naamB, " (", F2(orb), "°)"});
}

std::string UurhoekOordeelStringsNl::ContraParallel(Tekst naamA, Tekst naamB, double orb) const
{
    return Plak({"Contra-parallel (verborgen oppositie): ", naamA, " ↔ ", naamB, " (", F2(orb), "°)"});
}

// A line that starts with two spaces and an arrow is a remark on the line before it, here an
// Omsingeling, and makes little sense without it. The indent is part of the text, so trimming the
// result would lose the link.
std::string UurhoekOordeelStringsNl::OmsingelingGemitigeerd() const
{
    return "  → Mars en Saturnus in wederzijdse receptie — omsingeling verzacht";
}

// The four signs named here are the same four that RadicaliteitMelding lists as glyphs for
// MaanVoidOfCourseZacht. If the set of milder signs changes, both texts have to change.
std::string UurhoekOordeelStringsNl::MaanVoidOfCourseZacht() const
{
    return "Maan void of course, maar milder (Kreeft/Stier/Boogschutter/Vissen) — zaak komt alsnog, met vertraging";
}

// Writes the steps in the order received, joined by arrows. The ending is chosen in order of
// precedence: a chain that ends in its own sign is reported as such even if isCyclisch is also
// set, and with neither flag the sentence simply stops. Each ending supplies the full stop, so the
// caller must not add one.
std::string UurhoekOordeelStringsNl::DispositorKetenTekst(Tekst startNaam, Teksten keten, bool eindigtInEigenTeken,
                                                          bool isCyclisch) const
{
    return Plak({"Dispositorketen ", startNaam, ": ", Verbind(keten, " → "),
                 eindigtInEigenTeken ? " (eindigt in eigen teken — definitieve dispositor)."
                 : isCyclisch        ? " (cyclisch — geen definitieve dispositor)."
                                     : "."});
}

// Equal names mean that the planet rules its own chain. With Mars as both start and end, the
// general sentence would say that the chain of Mars ends at Mars, so that case gets a wording of
// its own.
std::string UurhoekOordeelStringsNl::EindDispositor(Tekst startNaam, Tekst eindNaam) const
{
    if (startNaam == eindNaam)
        return Plak({startNaam, " staat in eigen teken en is de eind-dispositor van de eigen keten — ", startNaam,
                     " heeft zelf het roer"});
    return Plak({"Dispositorketen van ", startNaam, " eindigt bij ", eindNaam, " in eigen teken — ", eindNaam,
                 " heeft het roer"});
}

std::string UurhoekOordeelStringsNl::DispositorKetenCyclisch() const
{
    return "Dispositorketen cyclisch — geen definitieve dispositor";
}

std::string UurhoekOordeelStringsNl::NatuurlijkeSignificatorTekst(Tekst thema, Tekst naam, Tekst teken,
                                                                  Tekst waardigheid, int score) const
{
    return Plak({"Natuurlijke significator (", thema, "): ", naam, " in ", teken, " — ", waardigheid, " (",
                 TekenBehalveNul(score), ")."});
}

// Prints three house numbers that the caller has already worked out. Counting is inclusive, with
// the starting house as number 1: house 2 seen from house 7 is radix house 8, and house 5 seen
// from house 11 passes 12 and lands on house 3. The method does not check that the third number
// agrees with the other two.
std::string UurhoekOordeelStringsNl::AfgeleidHuis(int vanafHuis, int relatiefHuis, int radixHuis) const
{
    return Plak({"Afgeleid vanaf huis ", Heel(vanafHuis), ": huis ", Heel(relatiefHuis),
                 " gezien vanuit dat vertrekpunt → huis ", Heel(radixHuis), " in de radix."});
}

// Looks back at the aspect the Moon has just left, the counterpart of MaanVolgendAspectTekst. The
// flag therefore colours an event that has already happened rather than the outcome.
std::string UurhoekOordeelStringsNl::MaanVorigAspectTekst(Tekst aspect, Tekst planeetNaam, bool wasPositief) const
{
    return Plak({"Maan net gescheiden van een ", Klein(aspect), " met ", planeetNaam,
                 wasPositief ? " — gunstige recente gebeurtenis" : " — ongunstige recente gebeurtenis"});
}

// One flag steers both the word for the movement and the conclusion, so the two cannot contradict
// each other: applying gives "naderend" with a coming blockage, separating gives "scheidend" with
// damage that lies behind.
std::string UurhoekOordeelStringsNl::MalefiekAspect(Tekst malefiekNaam, Tekst aspect, Tekst significatorNaam,
                                                    bool isApplying, double orb) const
{
    return Plak({malefiekNaam, " ", isApplying ? "naderend" : "scheidend", " ", Klein(aspect), " met ",
                 significatorNaam, " (", F1(orb), "°) — ",
                 isApplying ? "blokkade/vertraging" : "voorbije schade, nog voelbaar"});
}

std::string UurhoekOordeelStringsNl::PartieleReceptieTekst(Tekst ontvangerNaam, Tekst ontvangenNaam,
                                                           ReceptieType type) const
{
    // This choice is kept apart from ReceptieSoort because a one-sided reception is described more
    // coarsely: domicilie and verhoging are named, while the remaining types, term and
    // tripliciteit among them, are gathered under "een kleine waardigheid".
    const char* via = type == ReceptieType::Domicilie   ? "domicilie"
                      : type == ReceptieType::Verhoging ? "verhoging"
                                                        : "een kleine waardigheid";
    return Plak({"Eenzijdige receptie: ", ontvangerNaam, " ontvangt ", ontvangenNaam, " door ", via});
}

std::string UurhoekOordeelStringsNl::Peregrien(Tekst naam) const
{
    return Plak({naam, " peregrien (geen essentiële waardigheid) — zwervend, onbetrouwbaar"});
}

std::string UurhoekOordeelStringsNl::MaanOnvruchtbaar(Tekst teken) const
{
    return Plak({"Maan in onvruchtbaar teken (", teken, ") — ongunstig voor vruchtbaarheid/kinderen"});
}

std::string UurhoekOordeelStringsNl::MaanVruchtbaar(Tekst teken) const
{
    return Plak({"Maan in vruchtbaar teken (", teken, ") — gunstig voor vruchtbaarheid/kinderen"});
}

std::string UurhoekOordeelStringsNl::AlmutenFigurisTekst(Tekst naam, int score) const
{
    return Plak({"Almuten Figuris van de kaart: ", naam, " (totaalscore ", TekenBehalveNul(score), ")"});
}

// One of three remarks about the planet that transfers the light, to be placed under the line of
// LichtTranslatie or LichtCollectie. This one and TussenpersoonZwak exclude each other, whereas
// MalefischeTranslator speaks about the nature of the planet and can go with either.
std::string UurhoekOordeelStringsNl::TussenpersoonSterk(Tekst naam) const
{
    return Plak({"  → Tussenpersoon ", naam, " is waardig — draagt het licht betrouwbaar over"});
}

std::string UurhoekOordeelStringsNl::TussenpersoonZwak(Tekst naam) const
{
    return Plak({"  → Tussenpersoon ", naam, " is zwak (peregrien/combust) — overdracht in het gedrang"});
}

std::string UurhoekOordeelStringsNl::MalefischeTranslator(Tekst naam) const
{
    return Plak({"  → ", naam, " is malefisch — de zaak komt tot stand, maar met schade of conflict"});
}

std::string UurhoekOordeelStringsNl::AanvullendLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const
{
    return Plak({"• ", lotNaam, ": ", teken, ", huis ", Heel(huis), " (", formule, ")"});
}

std::string UurhoekOordeelStringsNl::AandachtspuntenKop(int huis, Tekst thema) const
{
    return Plak({"Aandachtspunten voor huis ", Heel(huis), " (", thema, "):"});
}

// The text is already in its final form and is passed on unchanged. The explicit conversion makes
// a string of its own, so the result does not depend on how long the argument stays alive.
std::string UurhoekOordeelStringsNl::Aandachtspunt(Tekst aandachtspunt) const
{
    return std::string(aandachtspunt);
}

// Takes the angle as text, for which HoekNaam gives the Dutch name. The pair with HoekWijkend puts
// approaching on a par with gaining strength and leaving with losing it.
std::string UurhoekOordeelStringsNl::HoekNaderend(Tekst naam, Tekst hoek) const
{
    return Plak({naam, " nadert ", hoek, " — wint kracht"});
}

std::string UurhoekOordeelStringsNl::HoekWijkend(Tekst naam, Tekst hoek) const
{
    return Plak({naam, " verlaat ", hoek, " — verliest kracht"});
}

std::string UurhoekOordeelStringsNl::KaartStatus(bool isRadicaal) const
{
    return Plak({"Kaart-status: de kaart is ", isRadicaal ? "RADICAAL (geldig)" : "NIET RADICAAL", "."});
}

std::string UurhoekOordeelStringsNl::BlokkerendeVoorwaardenKop() const
{
    return "Blokkerende voorwaarden:";
}

std::string UurhoekOordeelStringsNl::WaarschuwingenKop() const
{
    return "Waarschuwingen:";
}

// The sign on the cusp may be missing; the sentence then ends after the house number. Returning
// first keeps the dereference below within the case where a sign is present.
std::string UurhoekOordeelStringsNl::GevraagdeHuisRegel(int huis, std::optional<Tekst> teken) const
{
    if (!teken) return Plak({"Gevraagde huis: ", Heel(huis), "."});
    return Plak({"Gevraagde huis: ", Heel(huis), " — staat in ", *teken, "."});
}

std::string UurhoekOordeelStringsNl::MaanFaseRegel(bool wassend) const
{
    return wassend ? "Maanfase: wassend — energie neemt toe; gunstig voor een positieve afloop."
                   : "Maanfase: afnemend — energie ebbt; gunstig voor afsluiting, minder voor nieuw begin.";
}

// Adds the full stop itself, so the verdict should come without one, as VerdictTekst delivers it.
std::string UurhoekOordeelStringsNl::VoorlopigOordeel(Tekst verdict) const
{
    return Plak({"Voorlopig oordeel: ", verdict, "."});
}

std::string UurhoekOordeelStringsNl::PlaneetdagRegel(Tekst heerser) const
{
    return Plak({"De planeetdag (", heerser, ") bevestigt de radicaliteit van de kaart."});
}

// The role texts serve as the opening of SignificatorRegel and NietBepaald, which both put a colon
// after them. They therefore end without punctuation.
std::string UurhoekOordeelStringsNl::RolVrager() const
{
    return "Vrager (L1)";
}

std::string UurhoekOordeelStringsNl::RolCoSignificatorMaan() const
{
    return "Medesignificator (Maan)";
}

// The L stands before the house number, as in "Vrager (L1)": for house 7 the role reads "Gevraagde
// (L7)", and through NietBepaald it becomes "Gevraagde (L7): niet bepaald."
std::string UurhoekOordeelStringsNl::RolGevraagde(int huis) const
{
    return Plak({"Gevraagde (L", Heel(huis), ")"});
}

std::string UurhoekOordeelStringsNl::RolModerneVrager() const
{
    return "Moderne co-sig. vrager";
}

std::string UurhoekOordeelStringsNl::RolModerneGevraagde() const
{
    return "Moderne co-sig. gevraagde";
}

std::string UurhoekOordeelStringsNl::NietBepaald(Tekst rol) const
{
    return Plak({rol, ": niet bepaald."});
}

// Builds the line in three steps: the fixed part with essential and accidental dignity, the
// optional features, and the full stop. The two label and score pairs have the same types, so
// swapping them would compile and print the wrong strengths.
std::string UurhoekOordeelStringsNl::SignificatorRegel(Tekst rol, Tekst naam, Tekst teken, Tekst waardigheidsLabel,
                                                       int waardigheidsScore, Tekst accidenteelLabel,
                                                       int accidenteelScore, Teksten kenmerken) const
{
    std::string uit = Plak({rol, ": ", naam, " in ", teken, " — ", "essentieel: ", waardigheidsLabel, " (",
                            MetTeken(waardigheidsScore), "), ", "accidenteel: ", accidenteelLabel, " (",
                            MetTeken(accidenteelScore), ")"});
    // An empty list is skipped, because otherwise an empty pair of brackets would appear. With the
    // features "retrograde" and "combust — verzwakt" the line ends in " [retrograde, combust —
    // verzwakt]."
    if (!kenmerken.empty()) uit += Plak({" [", Verbind(kenmerken, ", "), "]"});
    // The full stop comes last so that it follows the features when there are any and the
    // accidental score when there are none.
    return uit + ".";
}

// The feature texts are lower-case fragments that SignificatorRegel joins with commas. They
// contain no comma themselves, so the boundaries between features stay visible.
std::string UurhoekOordeelStringsNl::KenmerkRetrograde() const
{
    return "retrograde";
}

std::string UurhoekOordeelStringsNl::KenmerkCazimi() const
{
    return "cazimi ☀ — uitzonderlijk sterk";
}

std::string UurhoekOordeelStringsNl::KenmerkCombust() const
{
    return "combust — verzwakt";
}

std::string UurhoekOordeelStringsNl::KenmerkInJoy() const
{
    return "in eigen vreugdehuis (+)";
}

// The caller compares the almuten with the sign ruler and picks this method when they differ, or
// AlmutenGelijkAanHeerser when they are the same planet. The comparison is not repeated here.
std::string UurhoekOordeelStringsNl::AlmutenVerschilt(int huis, Tekst naam) const
{
    return Plak({"Almuten van huis ", Heel(huis), ": ", naam, " heeft de meeste essentiële waardigheid ",
                 "op de cusp — verschilt van de tekenheerser en is een alternatieve significator."});
}

std::string UurhoekOordeelStringsNl::DirectePerfectieKop() const
{
    return "Directe perfectie gevonden:";
}

std::string UurhoekOordeelStringsNl::GeenDirectePerfectie() const
{
    return "Geen directe perfectie tussen de significatoren.";
}

// A line beneath DirectePerfectieKop. The word "naderend" is fixed, so separating aspects do not
// belong in this list. The indent and bullet are part of the text, as in the other list lines of
// the report.
std::string UurhoekOordeelStringsNl::PerfectieRegel(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                                    std::optional<Tekst> moment) const
{
    return Plak({"  • ", naamA, " ", Klein(aspect), " ", naamB, ": orb ", F1(orb), "°, naderend", Zin(moment), "."});
}

std::string UurhoekOordeelStringsNl::RefranatieKop() const
{
    return "Refranatie (het aspect nadert maar telt niet als perfectie):";
}

std::string UurhoekOordeelStringsNl::RefranatieRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                     std::optional<Tekst> moment) const
{
    return Plak({"  • ", naamA, "–", naamB, ": ", Klein(aspect), " (", F1(orb), "°)", Zin(moment), "."});
}

std::string UurhoekOordeelStringsNl::AbscissieKop() const
{
    return "Abscisie (tekenwissel vóór perfectie):";
}

std::string UurhoekOordeelStringsNl::AbscissieRegel(Tekst naamA, Tekst naamB, double orb,
                                                    std::optional<Tekst> moment) const
{
    return Plak(
        {"  • ", naamA, "–", naamB, " (", F1(orb), "°): één planeet wisselt eerst van teken", Zin(moment), "."});
}

std::string UurhoekOordeelStringsNl::NaderingGestoptKop() const
{
    return "Nadering die stopt (het aspect wordt nooit exact):";
}

// Takes the same arguments in the same order as NaderingGestopt, and the same care is needed with
// the two distances: current orb first, closest approach second. The shared reason, that the
// aspect never becomes exact, stands in the heading above it.
std::string UurhoekOordeelStringsNl::NaderingGestoptRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                          double afstand, Tekst datum) const
{
    return Plak({"  • ", naamA, "–", naamB, ": ", Klein(aspect), " (", F1(orb), "°), niet dichter dan ", F1(afstand),
                 "° op ", datum, "."});
}

std::string UurhoekOordeelStringsNl::ProhibitieVia(Tekst naam) const
{
    return Plak({"Prohibitie via ", naam, ": de derde planeet blokkeert in plaats van te verbinden."});
}

std::string UurhoekOordeelStringsNl::TranslatieVia(Tekst naam) const
{
    return Plak({"Translatie van licht via ", naam, ": de tussenpersoon draagt het licht over."});
}

std::string UurhoekOordeelStringsNl::CollectieVia(Tekst naam) const
{
    return Plak({"Collectie van licht via ", naam, ": een derde partij verzamelt beide significatoren."});
}

// The report version of Prohibitie. It does not take the nature of the blocking planet, so whether
// that is a malefic shows only in the testimony. The remaining wording is the same and should be
// changed in both.
std::string UurhoekOordeelStringsNl::ProhibitieRegel(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam,
                                                     double orbTotGeblokkeerde, double orbSignificatorenOnderling,
                                                     std::optional<Tekst> moment) const
{
    return Plak({"Prohibitie: ", blokkerendeNaam, " maakt eerder een ", Klein(aspect), " met ", geblokkeerdeNaam,
                 " exact (", F1(orbTotGeblokkeerde), "° tegen ", F1(orbSignificatorenOnderling),
                 "° tussen de significatoren)", Zin(moment), "."});
}

std::string UurhoekOordeelStringsNl::FrustratieRegel(Tekst frustrerenderNaam) const
{
    return Plak({"Frustratie: ", frustrerenderNaam, " is retrograde en trekt terug voordat het aspect exact wordt."});
}

std::string UurhoekOordeelStringsNl::WederzijdseReceptieRegel(ReceptieType type, Tekst naamA, Tekst naamB) const
{
    return Plak({"Wederzijdse receptie ", ReceptieSoort(type), ": ", naamA, " ↔ ", naamB,
                 " — ook zonder direct aspect een getuigenis van perfectie."});
}

// Shows the basis as well as the result: first the degrees left until perfection, then the period
// that TimingTekst makes of the indication. The conversion from degrees to time has been done
// beforehand, so both arguments must concern the same aspect.
std::string UurhoekOordeelStringsNl::TimingRegel(const TimingIndicatie& indicatie, double graden) const
{
    return Plak({"Timing: ", F1(graden), "° tot perfectie — ", TimingTekst(indicatie), "."});
}

std::string UurhoekOordeelStringsNl::TimingTekst(const TimingIndicatie& indicatie) const
{
    // Months and weeks are tested by name and anything else is written as days, so a new unit in
    // TimingEenheid needs its own branch here.
    const char* eenheid = indicatie.Eenheid == TimingEenheid::Maanden ? "maanden"
                          : indicatie.Eenheid == TimingEenheid::Weken ? "weken"
                                                                      : "dagen";
    // The tilde marks the number as an estimate. It is added here, so TimingRegel and other
    // callers must not write it again.
    return Plak({"~", F1(indicatie.Aantal), " ", eenheid});
}

std::string UurhoekOordeelStringsNl::OmsingelingKop() const
{
    return "Omsingeling (obsessio):";
}

// Closes the description with a full stop before adding its own judgement, which is why
// OmsingelingOmschrijving ends without one.
std::string UurhoekOordeelStringsNl::OmsingelingRegel(Tekst omschrijving) const
{
    return Plak({"  • ", omschrijving, ". Krachtige negatieve aanwijzing."});
}

std::string UurhoekOordeelStringsNl::MaanVolgendAspectRegel(Tekst aspect, Tekst planeetNaam, double orb) const
{
    return Plak({"Volgend aspect van de Maan: ", Klein(aspect), " met ", planeetNaam, " (", F1(orb), "°) — ",
                 "dit bepaalt klassiek (Lilly) de richting van de zaak."});
}

std::string UurhoekOordeelStringsNl::CuspAspectRegel(Tekst naam, Tekst aspect, int huis, double orb) const
{
    return Plak(
        {naam, " vormt een naderend ", Klein(aspect), " op de cusp van huis ", Heel(huis), " (", F1(orb), "°)."});
}

// The flag only selects which formula is shown; the Sun and Moon change places between day and
// night. Sign and house come in ready-made, so the flag must be the one used in calculating them,
// or the line would explain the position with the wrong formula.
std::string UurhoekOordeelStringsNl::ParsFortunaeRegel(Tekst teken, int huis, bool isDagFormule) const
{
    return Plak({"Gelukspunt: ", teken, ", huis ", Heel(huis), " (",
                 isDagFormule ? "dagformule: Asc + Maan − Zon" : "nachtformule: Asc + Zon − Maan", ")."});
}

// Which houses count as difficult is not laid down here: any number passed in is called difficult.
// The same holds for ParsFortunaeHoekhuis and angular houses, so the selection has to happen
// before the call.
std::string UurhoekOordeelStringsNl::ParsFortunaeMoeilijkHuis(int huis) const
{
    return Plak(
        {"  → Huis ", Heel(huis), " is een moeilijk huis — het Gelukspunt wijst hier op materiële complicaties."});
}

std::string UurhoekOordeelStringsNl::ParsFortunaeHoekhuis(int huis) const
{
    return Plak(
        {"  → Huis ", Heel(huis), " is een hoekhuis — het Gelukspunt is hier een positief teken voor de uitkomst."});
}

// Gives the main lot of the question as a full sentence, while AanvullendLotRegel puts the same
// four data in a shorter bulleted form. LotAdvies can follow as an indented remark.
std::string UurhoekOordeelStringsNl::ArabischLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const
{
    return Plak({"Arabisch Punt (", lotNaam, "): ", teken, ", huis ", Heel(huis), ". Formule: ", formule, "."});
}

std::string UurhoekOordeelStringsNl::LotAdvies() const
{
    return "  → Beoordeel het huis en de staat van de heerser van het punt als extra aanwijzing.";
}

std::string UurhoekOordeelStringsNl::VasteSterrenKop() const
{
    return "Vaste ster-conjuncties (significatoren of Gelukspunt):";
}

// The flag runs opposite to isPositief in MaanVolgendAspectTekst: true means unfavourable here.
// VasteSterCuspRegel follows this same direction.
std::string UurhoekOordeelStringsNl::VasteSterRegel(Tekst naam, Tekst sterNaam, Tekst kwaliteit, bool isOngunstig,
                                                    double orb) const
{
    return Plak({"  • ", naam, " conjunct ", sterNaam, " (", kwaliteit, ") — ", isOngunstig ? "ongunstig" : "gunstig",
                 ", orb ", F2(orb), "°."});
}

std::string UurhoekOordeelStringsNl::VasteSterCuspRegel(Tekst sterNaam, int huis, bool isOngunstig, double orb) const
{
    return Plak({"  • ", sterNaam, " op cusp huis ", Heel(huis), " — ", isOngunstig ? "ongunstig" : "gunstig", ", orb ",
                 F2(orb), "°."});
}

std::string UurhoekOordeelStringsNl::MaansknopenKop() const
{
    return "Maansknopen:";
}

std::string UurhoekOordeelStringsNl::NoordknoopRegel(Tekst naam, double orb) const
{
    return Plak({"  • ", naam, " conjunct Noordknoop ☊ (expansie, versterking), orb ", F1(orb), "°."});
}

std::string UurhoekOordeelStringsNl::ZuidknoopRegel(Tekst naam, double orb) const
{
    return Plak({"  • ", naam, " conjunct Zuidknoop ☋ (vermindering, verlies), orb ", F1(orb), "°."});
}

std::string UurhoekOordeelStringsNl::AlmutenGelijkAanHeerser(int huis, Tekst naam) const
{
    return Plak({"Almuten van huis ", Heel(huis), ": ", naam, " (= tekenheerser — consistent)."});
}

// A sentence for a context section that would otherwise have nothing to report, so that the
// heading is not left without text.
std::string UurhoekOordeelStringsNl::GeenContextIndicatoren() const
{
    return "Geen aanvullende contextindicatoren voor dit gevraagde huis.";
}

std::string UurhoekOordeelStringsNl::SectKop() const
{
    return "Sekte:";
}

std::string UurhoekOordeelStringsNl::SectRegel(Tekst naam, bool isInSect) const
{
    return Plak({"  • ", naam, " is ", isInSect ? "in sekte" : "uit sekte", "."});
}

std::string UurhoekOordeelStringsNl::WeegingKop() const
{
    return "Weging van de testimonies:";
}

// Points come first and the number of indicators second; both are plain integers, so a swap goes
// unnoticed. With 7 points from 3 indicators the line reads "  Positief: 7 punten (3
// indicatoren)".
std::string UurhoekOordeelStringsNl::PositieveWeging(int punten, int aantal) const
{
    return Plak({"  Positief: ", Heel(punten), " punten (", Heel(aantal), " indicatoren)"});
}

std::string UurhoekOordeelStringsNl::NegatieveWeging(int punten, int aantal) const
{
    return Plak({"  Negatief: ", Heel(punten), " punten (", Heel(aantal), " indicatoren)"});
}

// Uses MetTeken where the two lines above the total use Heel, because the total can fall on either
// side of zero and its direction is what the reader needs.
std::string UurhoekOordeelStringsNl::TotaalGewicht(int totaal) const
{
    return Plak({"  Totaal gewicht: ", MetTeken(totaal)});
}

std::string UurhoekOordeelStringsNl::SterksteVoorKop() const
{
    return "Sterkste aanwijzingen vóór:";
}

std::string UurhoekOordeelStringsNl::SterksteTegenKop() const
{
    return "Sterkste aanwijzingen tegen:";
}

std::string UurhoekOordeelStringsNl::Oordeel(Tekst verdict) const
{
    return Plak({"Oordeel: ", verdict, "."});
}

std::string UurhoekOordeelStringsNl::NietRadicaalAdvies() const
{
    return "De kaart is niet radicaal. Overweeg de vraag op een ander moment opnieuw te stellen.";
}

std::string UurhoekOordeelStringsNl::EvenwichtAdvies() const
{
    return "De indicatoren houden elkaar in evenwicht — de situatie is genuanceerd. Gebruik aanvullende informatie "
           "uit het gesprek.";
}

// Translates the total weight into a sentence. The tests run from high to low and the first match
// returns, so each line needs only a lower bound and the order must be kept. A total of 5 fails
// the test for 8 and passes the one for 4; -3 still gives the cautious negative sentence and -4
// falls through to the firm one. The steps are not symmetrical: the negative side has two levels,
// the positive side three.
std::string UurhoekOordeelStringsNl::Tendens(int totaal) const
{
    if (totaal >= 8) return "De testimonies wijzen eensgezind op een positieve uitkomst.";
    if (totaal >= 4) return "Er zijn meer aanwijzingen vóór dan tegen, maar de zaak is niet zonder voorbehoud.";
    if (totaal >= 1) return "De kaart geeft een lichte positieve tendens, maar is niet overtuigend.";
    if (totaal == 0) return "De testimonies houden elkaar in balans — de uitkomst is onzeker.";
    if (totaal >= -3) return "De overwegende testimonies wijzen eerder op een negatieve uitkomst.";
    return "De testimonies zijn overwegend negatief. De zaak zal waarschijnlijk niet slagen.";
}

// The plus sign is part of the literal, so the weight has to be positive: 5 gives "(gewicht +5)",
// while a negative number would get two signs.
std::string UurhoekOordeelStringsNl::SterksteVoor(Tekst omschrijving, int gewicht) const
{
    return Plak({"De krachtigste aanwijzing ten gunste is: ", omschrijving, " (gewicht +", Heel(gewicht), ")."});
}

// No sign is added here, in contrast with SterksteVoor. The weight should come in with its own
// minus, otherwise an obstacle would read like a point in favour.
std::string UurhoekOordeelStringsNl::ZwaarsteBelemmering(Tekst omschrijving, int gewicht) const
{
    return Plak({"De zwaarste belemmering is: ", omschrijving, " (gewicht ", Heel(gewicht), ")."});
}

std::string UurhoekOordeelStringsNl::DirectePerfectieConclusie(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                                               std::optional<Tekst> moment) const
{
    // Passes its own separator to Zin, because in this running sentence the moment follows the
    // closing bracket of the orb after a comma. The full stop comes after the moment, and only
    // then the conclusion.
    return Plak({"Er is directe perfectie: ", naamA, " nadert een ", Klein(aspect), " met ", naamB, " (orb ", F1(orb),
                 "°)", Zin(moment, ", "), ". ", "Dit is de sterkste aanwijzing dat de zaak tot stand zal komen."});
}

std::string UurhoekOordeelStringsNl::GeenDirectePerfectieConclusie() const
{
    return "Er is geen direct naderend aspect tussen de significatoren gevonden.";
}

// Covers both ways in which a third planet connects the significators. In translation it carries
// the light from one to the other; in collection both significators apply to it, which is why its
// name occurs twice in that sentence.
std::string UurhoekOordeelStringsNl::LichtOverdrachtConclusie(Tekst naam, bool isTranslatie) const
{
    if (isTranslatie)
        return Plak({"De zaak kan verlopen via translatie van licht door ", naam,
                     ", die het licht van de ene significator naar de andere draagt."});
    return Plak({"Collectie van licht door ", naam, " maakt verbinding mogelijk — ", "beide significatoren naderen ",
                 naam, " en worden via hem/haar verbonden."});
}

// Gives the closing advice that goes with the verdict of VerdictTekst, so a new VerdictSoort needs
// a case in both. An unlisted value yields an empty text here instead of a name from LidNaam,
// since an enumerator name would not read as advice.
std::string UurhoekOordeelStringsNl::VerdictAdvies(VerdictSoort soort) const
{
    switch (soort) {
    case VerdictSoort::NietRadicaal:
        return "De kaart is niet radicaal. Het oordeel is onzeker; overweeg een herformulering van de vraag.";
    case VerdictSoort::JaSterk:
        return "Het oordeel is duidelijk positief. De vrager kan met vertrouwen handelen.";
    case VerdictSoort::JaMetVoorbehoud:
        return "De zaak kan slagen, maar vraagt voorzichtigheid en actief initiatief van de vrager.";
    case VerdictSoort::LichtPositief:
        return "Er zijn positieve aanwijzingen, maar de uitkomst is niet zeker. Extra context kan helpen.";
    case VerdictSoort::Onzeker:
        return "De kaart geeft geen duidelijk antwoord. Vraag eventueel een tweede horoscoop op een later moment.";
    case VerdictSoort::LichtNegatief:
        return "De indicatoren zijn licht negatief. Heroverweeg de aanpak of het moment.";
    case VerdictSoort::NeeOverwegend:
        return "De zaak lijkt niet te slagen in de huidige omstandigheden.";
    case VerdictSoort::NeeSterk:
        return "De kaart is duidelijk negatief. De zaak zal in de gevraagde vorm niet tot stand komen.";
    // The score may be favourable while this verdict still applies, so the advice explains that
    // the weighed testimonies describe only the condition of the matter and do not decide whether
    // it comes about.
    case VerdictSoort::NeeGeenPerfectie:
        return "Zonder perfectie komt de zaak niet tot stand zoals gevraagd; de gewogen getuigenissen zeggen alleen "
               "hoe ze ervoor staat.";
    }
    return {};
}

std::string UurhoekOordeelStringsNl::TekenNaam(int teken) const
{
    // The check has to come before the cast: a negative number would turn into a huge index as
    // size_t, and operator[] on std::array does not guard its bounds. Signs count from 0, so a
    // caller working with 1 to 12 would get the next sign each time and an exception at 12.
    if (teken < 0 || teken > 11) throw std::out_of_range("TekenNaam: teken moet tussen 0 en 11 liggen.");
    return TekenNamen[static_cast<std::size_t>(teken)];
}

// Gives the names that the sentence builders take as naam. ParsFortunae is worded as "Gelukspunt",
// the same word the fixed sentences about that point use, so that the report does not mix two
// names for it.
std::string UurhoekOordeelStringsNl::PlaneetNaam(AstroPoint punt) const
{
    switch (punt) {
    case AstroPoint::Zon:
        return "Zon";
    case AstroPoint::Maan:
        return "Maan";
    case AstroPoint::Mercurius:
        return "Mercurius";
    case AstroPoint::Venus:
        return "Venus";
    case AstroPoint::Mars:
        return "Mars";
    case AstroPoint::Jupiter:
        return "Jupiter";
    case AstroPoint::Saturnus:
        return "Saturnus";
    case AstroPoint::Uranus:
        return "Uranus";
    case AstroPoint::Neptunus:
        return "Neptunus";
    case AstroPoint::Pluto:
        return "Pluto";
    case AstroPoint::Chiron:
        return "Chiron";
    case AstroPoint::ParsFortunae:
        return "Gelukspunt";
    default:
        return LidNaam(punt);
    }
}

// Uses naam only for Zelfvraag and AscHeerserVerbrand, and orb only for the conjunction and
// opposition of Moon and Sun. For the other checks both arguments are ignored, so their values do
// not matter there. An unlisted check gives an empty text.
std::string UurhoekOordeelStringsNl::RadicaliteitMelding(RadicaliteitCheckSoort soort, Tekst naam, double orb) const
{
    switch (soort) {
    // The limits are part of the wording: an Ascendant at 2.9° is too early, at 3° no longer, and
    // from exactly 27° it is too late. They are not linked to the check itself, so a changed limit
    // has to be carried over here by hand.
    case RadicaliteitCheckSoort::AscTeVroeg:
        return "Ascendant < 3° — te vroeg (vraag nog niet rijp)";
    case RadicaliteitCheckSoort::AscTeLaat:
        return "Ascendant ≥ 27° — te laat (zaak reeds beslist)";
    case RadicaliteitCheckSoort::MaanVoidOfCourse:
        return "Maan void of course — de zaak komt niet tot stand";
    case RadicaliteitCheckSoort::MaanVoidOfCourseZacht:
        return "Maan void of course — maar in ♋/♉/♐/♓ (Lilly CA p122): zaak kan met vertraging alsnog tot stand "
               "komen";
    case RadicaliteitCheckSoort::MaanViaCombusta:
        return "Maan in Via Combusta (15° ♎ – 15° ♏)";
    case RadicaliteitCheckSoort::MaanLaatsteGraden:
        return "Maan in laatste graden van haar teken — situatie verandert snel vóór uitkomst";
    // Repeats the sentence of MaanLaatsteGraden in full and adds the aggravation. This is an
    // alternative to that message, not an addition; showing both would say the same thing twice.
    case RadicaliteitCheckSoort::MaanLaatsteGradenVerzwarend:
        return "Maan in laatste graden van haar teken — situatie verandert snel vóór uitkomst — extra verzwarend in "
               "dit teken (Lilly CA p122)";
    case RadicaliteitCheckSoort::MaanConjunctZon:
        return Plak({"Maan conjunct Zon (orb ", F1(orb), "°) — zaken zijn vluchtig, resultaat onduidelijk"});
    case RadicaliteitCheckSoort::MaanOppositieZon:
        return Plak({"Maan oppositie Zon (orb ", F1(orb), "°) — zaken zijn vluchtig, resultaat onduidelijk"});
    case RadicaliteitCheckSoort::SaturnusHuis7:
        return "Saturnus in het 7e huis — astroloog kan zich vergissen (Lilly CA p121)";
    case RadicaliteitCheckSoort::SaturnusHuis9:
        return "Saturnus in het 9e huis — horoscopische analyse kan vertroebeld zijn (9e = huis van de astrologie)";
    case RadicaliteitCheckSoort::AscDcZelfdeTeken:
        return "Ascendant en 7e cusp in hetzelfde teken — astroloog en tegenpartij vallen samen; overweeg of "
               "oordelen gepast is (Lilly CA p121)";
    case RadicaliteitCheckSoort::Zelfvraag:
        return Plak(
            {"Vrager en gevraagde zijn dezelfde planeet (", naam, ") — zelfvraag, geen directe perfectie mogelijk"});
    case RadicaliteitCheckSoort::AscHeerserVerbrand:
        return Plak({"Ascendant-heerser ", naam, " is verbrand — vrager voelt zich overmand"});
    default:
        return {};
    }
}

std::string UurhoekOordeelStringsNl::WaardigheidNaam(EssentieleWaardigheidSoort soort) const
{
    switch (soort) {
    case EssentieleWaardigheidSoort::Domicilie:
        return "Domicilie";
    case EssentieleWaardigheidSoort::Verhoging:
        return "Verhoging";
    case EssentieleWaardigheidSoort::Tripliciteit:
        return "Tripliciteit";
    case EssentieleWaardigheidSoort::Term:
        return "Term";
    case EssentieleWaardigheidSoort::Gezicht:
        return "Gezicht";
    case EssentieleWaardigheidSoort::Vernietiging:
        return "Vernietiging";
    case EssentieleWaardigheidSoort::Val:
        return "Val";
    case EssentieleWaardigheidSoort::Peregrien:
        return "Peregrien";
    }
    return LidNaam(soort);
}

// The suffix "(acc.)" keeps these levels apart from the essential dignities that WaardigheidNaam
// gives, since both can appear in the same SignificatorRegel.
std::string UurhoekOordeelStringsNl::AccidenteelNiveauNaam(AccidenteelNiveau niveau) const
{
    switch (niveau) {
    case AccidenteelNiveau::Sterk:
        return "Sterk (acc.)";
    case AccidenteelNiveau::Bovengemiddeld:
        return "Bovengemiddeld (acc.)";
    case AccidenteelNiveau::Gemiddeld:
        return "Gemiddeld (acc.)";
    case AccidenteelNiveau::Neutraal:
        return "Neutraal (acc.)";
    case AccidenteelNiveau::Verzwakt:
        return "Verzwakt (acc.)";
    case AccidenteelNiveau::ErnstigVerzwakt:
        return "Ernstig verzwakt (acc.)";
    }
    return LidNaam(niveau);
}

// Labels mention a tradition where the plain name would not be enough to tell lots apart: both
// NoodzaakDavuvi and NoodzaakPaulus are a "Noodzaakpunt" and differ only in the part between
// brackets. Lots without a case are named by LidNaam.
std::string UurhoekOordeelStringsNl::LotNaam(ArabischLotSoort soort) const
{
    switch (soort) {
    case ArabischLotSoort::Kinderen:
        return "Kinderpunt";
    case ArabischLotSoort::Ziekte:
        return "Ziektepunt";
    case ArabischLotSoort::Huwelijk:
        return "Huwelijkspunt";
    case ArabischLotSoort::Dood:
        return "Doodspunt";
    case ArabischLotSoort::Reis:
        return "Reispunt";
    case ArabischLotSoort::Carriere:
        return "Carrièrepunt";
    case ArabischLotSoort::Vrienden:
        return "Vriendenpunt";
    case ArabischLotSoort::Geest:
        return "Geestespunt (Pars Spiritus)";
    case ArabischLotSoort::HuwelijkManDavuvi:
        return "Huwelijkspunt van de man (Valens II.38)";
    case ArabischLotSoort::LiefdeAlBiruni:
        return "Liefdespunt (Pars Amoris, al-Biruni)";
    case ArabischLotSoort::Geloof:
        return "Geloofspunt (Pars Fidei)";
    case ArabischLotSoort::NoodzaakDavuvi:
        return "Noodzaakpunt (Valens)";
    case ArabischLotSoort::ErosPaulus:
        return "Erospunt (hellenistisch, Paulus)";
    case ArabischLotSoort::NoodzaakPaulus:
        return "Noodzaakpunt (hellenistisch, Paulus)";
    case ArabischLotSoort::Vijanden:
        return "Vijandenpunt (Pars Inimicorum)";
    case ArabischLotSoort::Vader:
        return "Vaderpunt";
    default:
        return LidNaam(soort);
    }
}

// Delivers the loose words from which a lot formula is put together. They are lower case or
// capitalised as they should appear within the formula, not as headings.
std::string UurhoekOordeelStringsNl::LotFormuleWoord(LotFormuleWoordSoort soort) const
{
    switch (soort) {
    case LotFormuleWoordSoort::Nacht:
        return "nacht";
    case LotFormuleWoordSoort::Fortuin:
        return "Fortuin";
    case LotFormuleWoordSoort::Geest:
        return "Geest";
    case LotFormuleWoordSoort::Cusp:
        return "cusp";
    case LotFormuleWoordSoort::Heer:
        return "heer";
    case LotFormuleWoordSoort::OnderDeStralen:
        return "Saturnus onder de stralen";
    case LotFormuleWoordSoort::Bron:
        return "bron";
    // The separators include the space that follows them, so the code assembling the formula must
    // not add another one.
    case LotFormuleWoordSoort::Puntkomma:
        return "; ";
    case LotFormuleWoordSoort::Dubbelepunt:
        return ": ";
    }
    return LidNaam(soort);
}

std::string UurhoekOordeelStringsNl::LotBronTekst(LotBron bron) const
{
    switch (bron) {
    case LotBron::BiruniHuizen:
        return "al-Biruni, Boek der onderrichting, over de Arabische punten van de huizen";
    case LotBron::BiruniPlaneten:
        return "al-Biruni, Boek der onderrichting, over de zeven Arabische punten van de planeten";
    case LotBron::Bonatti:
        return "Bonatti, Liber Astronomiae, tractaat VIII";
    case LotBron::Firmicus:
        return "Firmicus Maternus, Mathesis VI.32";
    case LotBron::Paulus:
        return "Paulus Alexandrinus, Inleiding, hfd. 23";
    case LotBron::AbuMashar:
        return "Abu Ma'shar, Verkorte inleiding VI";
    case LotBron::DorotheusKinderen:
        return "Dorotheus, Carmen Astrologicum II, over kinderen";
    // This source note also explains the substitution it describes, Jupiter for Saturn under the
    // beams. It belongs with the formula word of OnderDeStralen, which names Saturn as well.
    case LotBron::DorotheusVader:
        return "Dorotheus, Carmen Astrologicum I, over de vader: Jupiter in plaats van Saturnus wanneer Saturnus onder "
               "de stralen staat";
    case LotBron::LillyVijfdeHuis:
        return "Lilly, Christian Astrology, over de Arabische punten van het vijfde huis";
    case LotBron::ValensReizen:
        return "Valens, Anthologies, over het punt van reizen naar het buitenland";
    case LotBron::ValensHuwelijkMan:
        return "Valens, Anthologies, over het huwelijkspunt van de man";
    case LotBron::ValensNoodzaak:
        return "Valens, Anthologies, over het punt van de noodzaak";
    case LotBron::HermesVolgensBiruni:
        return "Hermes, volgens al-Biruni, Boek der onderrichting, over de Arabische punten van de huizen";
    }
    // Sources without a Dutch description above fall back on the citation from LotBronCitaat
    // rather than on an enumerator name as in the other lists, so the reader still gets a usable
    // reference.
    return std::string(LotBronCitaat(bron));
}

// Houses count from 1 to 12, unlike the signs in TekenNaam that start at 0. A number outside that
// range gives "Overig" instead of an exception, so a wrong house number shows up only in the text.
std::string UurhoekOordeelStringsNl::HuisThema(int huis) const
{
    switch (huis) {
    case 1:
        return "Eigen gezondheid, lichaam, persoon";
    case 2:
        return "Geld, bezit, verdiensten";
    case 3:
        return "Broers/zussen, korte reizen, communicatie";
    case 4:
        return "Thuis, vader, vastgoed";
    case 5:
        return "Kinderen, liefdesaffaires, speculatie";
    case 6:
        return "Gezondheid, werk, ondergeschikten";
    case 7:
        return "Partner, huwelijk, open vijanden, contracten";
    case 8:
        return "Dood, erfenis, andermans geld, transformaties";
    case 9:
        return "Verre reizen, studie, religie, recht";
    case 10:
        return "Carrière, reputatie, overheid, vader (nacht)";
    case 11:
        return "Vrienden, hoop, wensen, bondgenoten";
    case 12:
        return "Verborgen vijanden, gevangenschap, zelfsabotage";
    default:
        return "Overig";
    }
}

// Makes a cusp usable where a sentence expects the name of a point, for example as punt in
// VasteSterGunstig: house 7 gives "cusp huis 7 conjunct" followed by the star.
std::string UurhoekOordeelStringsNl::HuisLabel(int huis) const
{
    return Plak({"cusp huis ", Heel(huis)});
}

// One link of a chain: the planet, its sign and the ruler of that sign, who is the subject of the
// next link. A planet in its own sign has no further ruler to point to and gets
// DispositorStapEigenTeken.
std::string UurhoekOordeelStringsNl::DispositorStapTekst(Tekst naam, Tekst teken, Tekst heerser) const
{
    return Plak({naam, " in ", teken, " → ", heerser});
}

std::string UurhoekOordeelStringsNl::DispositorStapEigenTeken(Tekst naam, Tekst teken) const
{
    return Plak({naam, " in ", teken, " (eigen teken)"});
}

// Names Mars and Saturn in fixed order, so the distances must be passed in that order whichever of
// the two comes first in the zodiac. The result is the description that Omsingeling and
// OmsingelingRegel take.
std::string UurhoekOordeelStringsNl::OmsingelingOmschrijving(Tekst naam, double afstandTotMars,
                                                             double afstandTotSaturnus) const
{
    return Plak(
        {naam, " ingesloten tussen Mars (", F1(afstandTotMars), "°) en Saturnus (", F1(afstandTotSaturnus), "°)"});
}

// Star names are used in Dutch as they come in, so this only makes a copy that the caller owns.
std::string UurhoekOordeelStringsNl::SterNaam(Tekst sterNaam) const
{
    return std::string(sterNaam);
}

std::string UurhoekOordeelStringsNl::HoekNaam(HoekSoort hoek) const
{
    switch (hoek) {
    case HoekSoort::Ascendant:
        return "Ascendant";
    case HoekSoort::Midhemel:
        return "Midhemel";
    case HoekSoort::Descendant:
        return "Descendant";
    case HoekSoort::IC:
        return "IC";
    }
    return LidNaam(hoek);
}

} // namespace vdv
