/*
 * Supplies the German wording for horary chart judgements: verdicts, headings, testimonies, report
 * lines and the names of signs, planets, houses, dignities and lots. The methods are const and
 * return a finished std::string, either a literal, a text chosen by switch or condition, or pieces
 * joined by Plak or FormatteerTekst. Names of planets, signs and aspects enter the sentence
 * methods as ready text, so the German forms from AspectNaam, TekenNaam and PlaneetNaam have to be
 * obtained before a sentence is built. House themes and points of attention work differently: they
 * arrive as Dutch text and are looked up in two tables that are built once and shared by later
 * calls. Decisions such as strong or weak, favourable or not, come in as flags; the texts report
 * them and do not check them against the numbers beside them.
 */
#include "services/uurhoek/UurhoekOordeelStringsDe.h"

#include "core/format/DatumOpmaak.h"
#include "services/uurhoek/OordeelTekstHulp.h"

#include <array>
#include <stdexcept>

namespace vdv {

using namespace oordeeltekst;

namespace {

// Maps the Dutch theme of a natural significator to German. The complete Dutch text on the left is
// the key, including slashes and brackets, so a theme reworded at its source needs the same
// rewording here.
const Vertalingen& ThemaVertalingen()
{
    // A function-local static is built on the first call, with thread-safe initialisation, and
    // lives until the program ends. That keeps the returned reference valid and avoids depending
    // on the initialisation order of globals in other translation units.
    static const Vertalingen tabel{
        {"vitaliteit/levensenergie", "Vitalität/Lebensenergie"},
        {"lichamelijke conditie/energie", "körperlicher Zustand/Energie"},
        {"zenuwen/ledematen/communicatie", "Nerven/Gliedmaßen/Kommunikation"},
        {"welvaart/uitbreiding", "Wohlstand/Ausweitung"},
        {"bezit/genot", "Besitz/Genuss"},
        {"communicatie/broers & zussen", "Kommunikation/Geschwister"},
        {"vader (dagkaart)", "Vater (Taghoroskop)"},
        {"land/eindigheid/vastgoed", "Land/Vergänglichkeit/Immobilien"},
        {"liefde/plezier", "Liebe/Vergnügen"},
        {"kinderen/groei", "Kinder/Wachstum"},
        {"acute ziekte/chirurg", "akute Krankheit/Chirurg"},
        {"chronische ziekte/dienaar", "chronische Krankheit/Diener"},
        {"partner/huwelijk", "Partner/Ehe"},
        {"open vijand/strijd", "offener Feind/Streit"},
        {"dood/einde", "Tod/Ende"},
        {"gewelddadig einde/schuld", "gewaltsames Ende/Schuld"},
        {"religie/wijsheid/verre reis", "Religion/Weisheit/Fernreise"},
        {"reputatie/autoriteit", "Ruf/Autorität"},
        {"beroep van strijd/chirurgie", "Krieger-/Chirurgenberuf"},
        {"moeder (nachtkaart)", "Mutter (Nachthoroskop)"},
        {"vriend/bondgenoot", "Freund/Verbündeter"},
        {"hartelijkheid/steun", "Herzlichkeit/Unterstützung"},
        {"verborgen vijand/opsluiting", "verborgener Feind/Einkerkerung"},
    };
    return tabel;
}

// Maps whole Dutch advice sentences to German for Aandachtspunt. Because the sentence itself is
// the key, punctuation, arrows and abbreviations such as L1 or H7 are part of the match and must
// stay equal to the text that is passed in.
const Vertalingen& AandachtspuntVertalingen()
{
    // Built once on first use, like the theme table, so repeated lookups do not construct the
    // pairs again.
    static const Vertalingen tabel{
        {"L1 en Ascendant zijn primair", "L1 und Aszendent sind primär"},
        {"Maan als medesignificator extra belangrijk", "Mond als Mitsignifikator besonders wichtig"},
        {"Let op Maan-snelheid en -fase", "Mondgeschwindigkeit und -phase beachten"},
        {"L2 + Gelukspunt gezamenlijk beoordelen", "L2 + Glückspunkt gemeinsam beurteilen"},
        {"Jupiter als natuurlijke significator van welvaart", "Jupiter als natürlicher Signifikator des Wohlstands"},
        {"Kijk naar dispositor van L2", "Dispositor von L2 prüfen"},
        {"L3 als primair; Mercurius als natuurlijk", "L3 als primär; Merkur als natürlich"},
        {"H9 als tegenhanger (verre reis vs korte)", "H9 als Gegenstück (Fernreise vs. kurze Reise)"},
        {"Volgend aspect van de Maan voor het tempo", "Nächster Aspekt des Mondes für das Tempo"},
        {"L4 primair; Zon = vader (dag), Saturnus = grond", "L4 primär; Sonne = Vater (Tag), Saturn = Land"},
        {"Voor huis/koop: L4 conditie + cusp-aspecten", "Für Immobilien/Kauf: L4-Zustand + Cusp-Aspekte"},
        {"Let op vaste sterren op IC", "Fixsterne auf dem IC beachten"},
        {"L5 primair; Maan vruchtbaarheid bij kindvraag", "L5 primär; Mondfruchtbarkeit bei Kinderfragen"},
        {"Bij liefdesaffaire: Venus + H5-heerser", "Bei Liebesaffären: Venus + H5-Herrscher"},
        {"Jupiter natuurlijk voor kinderen", "Jupiter natürlich für Kinder"},
        {"L6 + Mars (acuut) + Saturnus (chronisch)", "L6 + Mars (akut) + Saturn (chronisch)"},
        {"Maan void of course = zaak loopt spaak (werkzoeken)",
         "Leerlauf des Mondes = Angelegenheit scheitert (Stellensuche)"},
        {"H1 vs H6: hoe sterk is vrager ten opzichte van kwaal?",
         "H1 vs H6: wie stark ist der Fragesteller gegenüber dem Übel?"},
        {"L7 primair; Venus natuurlijk bij liefdesvraag", "L7 primär; Venus natürlich bei Liebesfragen"},
        {"Kijk naar wederzijdse receptie L1↔L7", "Gegenseitige Rezeption L1↔L7 prüfen"},
        {"Bij rechtszaak: H1 vs H7, Jupiter = rechter", "Bei Rechtsstreit: H1 vs H7, Jupiter = Richter"},
        {"L8 primair; Saturnus natuurlijk voor dood/einde", "L8 primär; Saturn natürlich für Tod/Ende"},
        {"Bij erfenis: L8 + L2 (hun bezit vanuit H7)", "Bei Erbschaft: L8 + L2 (ihr Besitz aus H7)"},
        {"Pars Mortis (Doodspunt) als extra indicator", "Pars Mortis (Todespunkt) als Extra-Indikator"},
        {"L9 primair; Jupiter natuurlijk", "L9 primär; Jupiter natürlich"},
        {"Bij studievraag: L9 + Mercurius", "Bei Studiumsfragen: L9 + Merkur"},
        {"Bij rechtszaak: bekijk L1 vs L7 ook", "Bei Rechtsstreit: auch L1 vs L7 prüfen"},
        {"L10 primair; Zon natuurlijk (autoriteit)", "L10 primär; Sonne natürlich (Autorität)"},
        {"Bij sollicitatie: L10-heerser + Maan receptie", "Bei Bewerbungen: L10-Herrscher + Mondrezeption"},
        {"Bij vraag over chef: turn naar H10 van H10 = H7", "Bei Fragen über den Chef: H10 von H10 = H7"},
        {"L11 primair; Jupiter natuurlijk (vriend)", "L11 primär; Jupiter natürlich (Freund)"},
        {"Bij hoopvraag: check L1 aspect met L11-heerser", "Bei Hoffnungsfragen: L1-Aspekt zu L11-Herrscher prüfen"},
        {"Vriendenpunt (H11-lot) als context", "Freundschaftspunkt (H11-Los) als Kontext"},
        {"L12 primair; Saturnus natuurlijk", "L12 primär; Saturn natürlich"},
        {"Bij vermoed verraad: L12 aspect naar L1/L7", "Bei vermutetem Verrat: L12-Aspekt zu L1/L7"},
        {"Ernstige Mars/Saturnus in H12 = concrete bedreiging", "Ernsthafter Mars/Saturn in H12 = konkrete Bedrohung"},
    };
    return tabel;
}

// Zodiac order starting at zero: index 0 is Widder, 4 is Löwe, 11 is Fische. TekenNaam indexes
// straight into this array, so the order is part of its contract. A list with fewer than twelve
// names would still compile and leave null pointers at the end, from which no std::string may be
// built.
constexpr std::array<const char*, 12> TekenNamen{"Widder",  "Stier",     "Zwillinge",  "Krebs",
                                                 "Löwe",    "Jungfrau",  "Waage",      "Skorpion",
                                                 "Schütze", "Steinbock", "Wassermann", "Fische"};

// Selects the column in ReceptieSoort: Kort serves the brief testimony in
// WederzijdseReceptieTekst, Lang the report sentence in WederzijdseReceptieRegel, and Partieel the
// one-sided reception in PartieleReceptieTekst.
enum class ReceptieVorm { Kort, Lang, Partieel };

// Gives the phrase that says by which dignity a reception works. In German the short and long
// columns are equal in each row; the partial column differs for the mixed, triplicity, term and
// default rows, where it speaks of a minor dignity. The result is a view on a string literal, so
// it stays valid without an owner.
std::string_view ReceptieSoort(ReceptieType type, ReceptieVorm vorm)
{
    // Picks one of three candidate texts for the captured form. Writing the columns side by side
    // keeps the switch to one line per reception type; anything that is neither Kort nor Lang
    // takes the third column.
    const auto kies = [vorm](std::string_view kort, std::string_view lang, std::string_view partieel) {
        return vorm == ReceptieVorm::Kort ? kort : vorm == ReceptieVorm::Lang ? lang : partieel;
    };
    switch (type) {
    case ReceptieType::Domicilie:
        return kies("durch Domizil", "durch Domizil", "durch Domizil");
    case ReceptieType::Verhoging:
        return kies("durch Erhöhung", "durch Erhöhung", "durch Erhöhung");
    // A mixed reception names both dignities when it is mutual. For one-sided use the pair would
    // not fit: Gemengd with Kort gives "durch Domizil und Erhöhung", with Partieel "durch eine
    // geringe Würde".
    case ReceptieType::Gemengd:
        return kies("durch Domizil und Erhöhung", "durch Domizil und Erhöhung", "durch eine geringe Würde");
    case ReceptieType::Tripliciteit:
        return kies("durch Triplizität", "durch Triplizität", "durch eine geringe Würde");
    case ReceptieType::Term:
        return kies("durch Term", "durch Term", "durch eine geringe Würde");
    // Catches the types not listed above and words them as reception by face. A new enumerator
    // would land here silently, because the default label also stops the compiler from warning
    // about unhandled values.
    default:
        return kies("durch Gesicht", "durch Gesicht", "durch eine geringe Würde");
    }
}

// The indefinite article of an aspect's name: Konjunktion, Opposition and the two mirror
// contacts are feminine, the others neuter.
bool IsVrouwelijk(std::string_view aspect)
{
    // Works on the German ending: "Konjunktion" and "Opposition" match "ion", "Antiszie" and
    // "Gegenantiszie" match "ie", while "Trigon", "Quadrat" and "Sextil" match neither and count
    // as neuter. The argument must therefore be the bare German name from AspectNaam; a change to
    // a name there can change its article here.
    return aspect.ends_with("ion") || aspect.ends_with("ie");
}

// Used after "von" and "nähert sich", which govern the dative: "einer Opposition", "einem
// Quadrat". The article brings its own trailing space.
std::string EenDatief(std::string_view aspect)
{
    return Plak({IsVrouwelijk(aspect) ? "einer " : "einem ", aspect});
}

// Used where the aspect is the direct object of "vollendet": "eine Opposition", "ein Quadrat".
// Mixing this up with EenDatief compiles but yields wrong German.
std::string EenAccusatief(std::string_view aspect)
{
    return Plak({IsVrouwelijk(aspect) ? "eine " : "ein ", aspect});
}

// Optional qualifier for the word "Verhinderung" in Prohibitie. The leading space belongs to the
// phrase, so the caller can place it directly after the noun and gets no stray space when the
// result is empty.
std::string_view ProhibitorWoord(ProhibitorAard aard)
{
    switch (aard) {
    case ProhibitorAard::Malefiek:
        return " durch ein Maleficum";
    case ProhibitorAard::Benefiek:
        return " durch ein Beneficum";
    // Neither malefic nor benefic: leaves the switch for the shared empty return. Listing the
    // value instead of using a default lets the compiler warn when an enumerator is added without
    // a text.
    case ProhibitorAard::Overig:
        break;
    }
    return "";
}

} // namespace

// The names double as input for IsVrouwelijk, which reads the gender from the last letters, so
// their endings matter beyond this method.
std::string UurhoekOordeelStringsDe::AspectNaam(AspectType aspect) const
{
    switch (aspect) {
    case AspectType::Conjunctie:
        return "Konjunktion";
    case AspectType::SemiSextiel:
        return "Halbsextil";
    case AspectType::Sextiel:
        return "Sextil";
    case AspectType::Kwadrant:
        return "Quadrat";
    case AspectType::Trigon:
        return "Trigon";
    case AspectType::Quincunx:
        return "Quincunx";
    case AspectType::Antiscion:
        return "Antiszie";
    case AspectType::ContraAntiscion:
        return "Gegenantiszie";
    case AspectType::Oppositie:
        return "Opposition";
    // Aspect types without a German name here are handed to LidNaam, so the method still returns a
    // text for them.
    default:
        return LidNaam(aspect);
    }
}

// Short verdict without a closing full stop, because Oordeel and VoorlopigOordeel add one: JaSterk
// becomes "Urteil: Ja — starke Hinweise." The switch has no default, so a new verdict can raise a
// compiler warning; LidNaam is reached only for a value without a case.
std::string UurhoekOordeelStringsDe::VerdictTekst(VerdictSoort soort) const
{
    switch (soort) {
    case VerdictSoort::NietRadicaal:
        return "Nicht radikal — mit äußerster Vorsicht deuten";
    case VerdictSoort::JaSterk:
        return "Ja — starke Hinweise";
    case VerdictSoort::JaMetVoorbehoud:
        return "Ja — mit Vorbehalt";
    case VerdictSoort::LichtPositief:
        return "Leicht positiv — Vorsicht geboten";
    case VerdictSoort::Onzeker:
        return "Unsicher — das Horoskop zeigt keine klare Richtung";
    case VerdictSoort::LichtNegatief:
        return "Leicht negativ — die Angelegenheit erscheint schwierig";
    case VerdictSoort::NeeOverwegend:
        return "Nein — überwiegend negative Indikatoren";
    case VerdictSoort::NeeSterk:
        return "Nein — stark negative Indikatoren";
    // Bare "Nein", unlike the other negative verdicts, because the explanation for this one comes
    // separately from VerdictReden.
    case VerdictSoort::NeeGeenPerfectie:
        return "Nein";
    }
    return LidNaam(soort);
}

// Only the verdict for lacking perfection has a reason; each other value gives an empty string.
// Code that adds punctuation around the reason has to test for empty first.
std::string UurhoekOordeelStringsDe::VerdictReden(VerdictSoort soort) const
{
    return soort == VerdictSoort::NeeGeenPerfectie
               ? "Keine Perfektion zwischen den Signifikatoren (durch Aspekt, Lichtübertragung oder Lichtsammlung)"
               : "";
}

// Heading text per section of the judgement. A value outside the five cases falls through to
// LidNaam.
std::string UurhoekOordeelStringsDe::SectieLabel(OordeelSectieSoort soort) const
{
    switch (soort) {
    case OordeelSectieSoort::Opening:
        return "Eröffnung — Horoskop & Radikalität";
    case OordeelSectieSoort::Significatoren:
        return "Signifikatoren — Zustand und Würde";
    case OordeelSectieSoort::Perfectieroute:
        return "Perfektionsweg — wie (oder nicht) die Sache zustande kommt";
    case OordeelSectieSoort::Context:
        return "Kontext — Glückspunkt, Arabischer Punkt, Sterne, Knoten";
    case OordeelSectieSoort::Samenvatting:
        return "Professionelles Urteil — Zusammenfassung";
    }
    return LidNaam(soort);
}

// The optional moment is passed on as it is to Zin, which sits after the closing bracket. The time
// clause therefore follows the orb, and this text itself adds no separator in front of it and no
// full stop behind it.
std::string UurhoekOordeelStringsDe::DirectAspect(Tekst aspect, Tekst naamA, Tekst naamB, double orb,
                                                  std::optional<Tekst> moment) const
{
    return Plak({"Direkter Aspekt (", aspect, "): ", naamA, " ↔ ", naamB, " (", F1(orb), "°)", Zin(moment)});
}

// Counterpart of DirectAspect with the aspect name fixed in the sentence. It takes no moment, so
// this testimony carries no date.
std::string UurhoekOordeelStringsDe::DirectAntiscion(Tekst naamA, Tekst naamB, double orb) const
{
    return Plak({"Direkter Aspekt (Antiszie): ", naamA, " ↔ ", naamB, " (", F1(orb), "°)"});
}

// Describes an aspect that is approaching but is broken off. The aspect itself is not named here;
// StrikteRefranatie does name it.
std::string UurhoekOordeelStringsDe::Refranatie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const
{
    return Plak(
        {"Refrenation: ", naamA, "–", naamB, " nähert sich, zieht sich aber zurück (", F1(orb), "°)", Zin(moment)});
}

// The orb comes before the optional clause. StrikteRefranatieZin produces a clause that is worded
// to stand in that last position, explaining why the case counts as refranation.
std::string UurhoekOordeelStringsDe::StrikteRefranatie(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                       std::optional<Tekst> zin) const
{
    return Plak({"Refrenation: ", naamA, "–", naamB, ", ", aspect, " (", F1(orb), "°)", Zin(zin)});
}

// Explains the strict reading and, when a date is known, adds when the aspect would still become
// exact. Without a date the result ends after "gezählt"; with one it continues with "; exakt am "
// and the date.
std::string UurhoekOordeelStringsDe::StrikteRefranatieZin(std::optional<Tekst> datum) const
{
    std::string uit = "ein rückläufiger Planet: nach der strengen Lesart als Refrenation gezählt";
    // The optional may be read only inside this test, since dereferencing an empty one is
    // undefined. Going through ExactOp keeps the date wording equal to that of the other
    // testimonies.
    if (datum) uit += Plak({"; ", ExactOp(*datum)});
    return uit;
}

// Names both planets joined by "oder", because the method is not told which of the two leaves its
// sign first.
std::string UurhoekOordeelStringsDe::Abscissie(Tekst naamA, Tekst naamB, double orb, std::optional<Tekst> moment) const
{
    return Plak({"Abschneiden des Lichts: ", naamA, " oder ", naamB, " wechselt das Zeichen vor der Perfektion (",
                 F1(orb), "°)", Zin(moment)});
}

// Two distances in degrees meet here: orb is the present one, afstand the closest the planets will
// come, and datum says when that is. Both are doubles next to each other, so swapped arguments
// would compile and print a wrong sentence.
std::string UurhoekOordeelStringsDe::NaderingGestopt(Tekst naamA, Tekst naamB, Tekst aspect, double orb, double afstand,
                                                     Tekst datum) const
{
    return Plak({"Keine Perfektion: ", naamA, "–", naamB, ", ", aspect, " mit ", F1(orb), "°, kommt nicht näher als ",
                 F1(afstand), "° (", datum, ") und trennt sich wieder"});
}

// Formats with the fixed culture de-DE, whatever culture is current. The wall-clock value is
// passed on as received; no time zone conversion takes place here.
std::string UurhoekOordeelStringsDe::Datum(const DateTime& wandklok) const
{
    return DatumOpmaak::Voluit(wandklok, Cultuur::Voor("de-DE"));
}

// A bare clause without leading or closing punctuation, so that it can be placed in a longer
// sentence, as StrikteRefranatieZin does.
std::string UurhoekOordeelStringsDe::ExactOp(Tekst datum) const
{
    return Plak({"exakt am ", datum});
}

// The flag tells what the planet turns into, not what it was: true gives "direktläufig", false
// "rückläufig". The distance is what still lacks to the exact aspect at the moment of the station.
std::string UurhoekOordeelStringsDe::StatieVoorExact(Tekst naam, bool wordtDirect, Tekst datum, double afstand) const
{
    return Plak({naam, " wird am ", datum, wordtDirect ? " direktläufig, " : " rückläufig, ", F1(afstand),
                 "° vor dem exakten Aspekt"});
}

// Same pattern as StatieVoorExact, with a change of sign as the event. The distance again is the
// part of the aspect still to be covered.
std::string UurhoekOordeelStringsDe::TekenwisselVoorExact(Tekst naam, Tekst datum, double afstand) const
{
    return Plak({naam, " verlässt das Zeichen am ", datum, ", ", F1(afstand), "° vor dem exakten Aspekt"});
}

// The date is the end of the ephemeris, not the date of an aspect. The sentence says that
// exactness was not reached within the covered period, which differs from saying that it will not
// happen.
std::string UurhoekOordeelStringsDe::VoorbijEfemeride(Tekst datum) const
{
    return Plak({"nicht innerhalb der Ephemeride, die am ", datum, " endet, bevor der Aspekt exakt ist"});
}

// The first date belongs to the blocking aspect, the second to the significators. The sentence
// claims that the first comes earlier, but the order is not checked, so the caller must pass them
// that way round.
std::string UurhoekOordeelStringsDe::ProhibitieMoment(Tekst datum, Tekst datumSignificatoren) const
{
    return Plak({"exakt am ", datum, ", vor dem der Signifikatoren am ", datumSignificatoren});
}

// In a translation the named planet is the go-between that carries light from one significator to
// the other; in LichtCollectie below, it is the planet that receives light from both.
std::string UurhoekOordeelStringsDe::LichtTranslatie(Tekst tussenpersoonNaam) const
{
    return Plak({"Lichtübertragung über ", tussenpersoonNaam, " (Mittler bringt die Parteien zusammen)"});
}

std::string UurhoekOordeelStringsDe::LichtCollectie(Tekst tussenpersoonNaam) const
{
    return Plak({"Lichtsammlung über ", tussenpersoonNaam, " (dritte Partei sammelt das Licht)"});
}

// Reads as: blocker completes an aspect with the blocked planet sooner than the significators
// complete theirs. The first orb is blocker to blocked, the second is between the significators.
// With Malefiek, Mars, Opposition and Venus the text starts "Verhinderung durch ein Maleficum:
// Mars vollendet früher eine Opposition mit Venus".
std::string UurhoekOordeelStringsDe::Prohibitie(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam,
                                                ProhibitorAard aard, double orbTotGeblokkeerde,
                                                double orbSignificatorenOnderling, std::optional<Tekst> moment) const
{
    return Plak({"Verhinderung", ProhibitorWoord(aard), ": ", blokkerendeNaam, " vollendet früher ",
                 EenAccusatief(aspect), " mit ", geblokkeerdeNaam, " (", F1(orbTotGeblokkeerde), "° gegenüber ",
                 F1(orbSignificatorenOnderling), "° zwischen den Signifikatoren)", Zin(moment)});
}

// The word "retrograd" is fixed in the sentence, so this text fits only when the frustrating
// planet is in fact retrograde.
std::string UurhoekOordeelStringsDe::Frustratie(Tekst frustrerenderNaam) const
{
    return Plak({"Vereitelung: ", frustrerenderNaam, " (retrograd) zieht sich vor Exaktheit zurück"});
}

// Uses the short reception form. With Verhoging, Venus and Mars it gives "Gegenseitige Rezeption
// durch Erhöhung: Venus ↔ Mars".
std::string UurhoekOordeelStringsDe::WederzijdseReceptieTekst(ReceptieType type, Tekst naamA, Tekst naamB) const
{
    return Plak({"Gegenseitige Rezeption ", ReceptieSoort(type, ReceptieVorm::Kort), ": ", naamA, " ↔ ", naamB});
}

// The unnamed bool has no influence on the German text: true and false give the same line. The
// description itself can come from OmsingelingOmschrijving.
std::string UurhoekOordeelStringsDe::Omsingeling(Tekst omschrijving, bool) const
{
    return Plak({"Belagerung: ", omschrijving});
}

std::string UurhoekOordeelStringsDe::Cazimi(Tekst naam) const
{
    return Plak({naam, " Cazimi (im Herzen der Sonne) — außergewöhnlich stark"});
}

// The limit of 8°30' is plain wording, not a value read from the calculation. If the limit used
// for combustion changes, this sentence has to change with it.
std::string UurhoekOordeelStringsDe::Combust(Tekst naam) const
{
    return Plak({naam, " verbrannt (< 8°30' von der Sonne) — Kraft stark vermindert"});
}

// The node's name and meaning are fixed in the text; only the planet and its orb vary.
// ZuidknoopConjunctie mirrors it with the opposite meaning.
std::string UurhoekOordeelStringsDe::NoordknoopConjunctie(Tekst naam, double orb) const
{
    return Plak({naam, " Konjunktion Nordknoten ☊ (", F1(orb), "°) — Ausdehnung, Verstärkung"});
}

std::string UurhoekOordeelStringsDe::ZuidknoopConjunctie(Tekst naam, double orb) const
{
    return Plak({naam, " Konjunktion Südknoten ☋ (", F1(orb), "°) — Verminderung, Verlust"});
}

// Star orbs go through F2, here and in the other fixed star texts, while planet orbs in this class
// mostly go through F1. The quality is inserted as received and is not translated here.
std::string UurhoekOordeelStringsDe::VasteSterGunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const
{
    return Plak({punt, " Konjunktion ", sterNaam, " (", kwaliteit, ", ", F2(orb), "°) — günstig"});
}

std::string UurhoekOordeelStringsDe::VasteSterOngunstig(Tekst punt, Tekst sterNaam, Tekst kwaliteit, double orb) const
{
    return Plak({punt, " Konjunktion ", sterNaam, " (", kwaliteit, ", ", F2(orb), "°) — ungünstig"});
}

std::string UurhoekOordeelStringsDe::PlaneetdagBevestigt(Tekst heerser) const
{
    return Plak({"Planetentag (", heerser, ") bestätigt die Radikalität"});
}

std::string UurhoekOordeelStringsDe::PlaneetuurBevestigt(Tekst heerser) const
{
    return Plak({"Planetenstunde (", heerser, ") bestätigt die Radikalität"});
}

// States that the void Moon cancels the positive indicators. This is wording only: the weights
// themselves are not touched here. MaanVoidOfCourseZacht is the milder alternative.
std::string UurhoekOordeelStringsDe::MaanVoidOfCourse() const
{
    return "Leerlauf des Mondes — kein Ergebnis möglich (hebt alle positiven Indikatoren auf)";
}

// The sign goes in as ready text, so it must already be German, for example from TekenNaam. Val
// follows the same form with the word for fall.
std::string UurhoekOordeelStringsDe::Detriment(Tekst naam, Tekst teken) const
{
    return Plak({naam, " im Zeichen ", teken, " (Exil) — kann seine Versprechen schwer einlösen"});
}

std::string UurhoekOordeelStringsDe::Val(Tekst naam, Tekst teken) const
{
    return Plak({naam, " im Zeichen ", teken, " (Fall) — stark geschwächter Signifikator"});
}

// The speed is in degrees per day. What counts as fast is decided before the call; this method and
// MaanTraag merely print the value beside the conclusion.
std::string UurhoekOordeelStringsDe::MaanSnel(double snelheid) const
{
    return Plak({"Mond bewegt sich schnell (", F2(snelheid), "°/Tag) — schnelles Ergebnis erwartet"});
}

std::string UurhoekOordeelStringsDe::MaanTraag(double snelheid) const
{
    return Plak({"Mond bewegt sich langsam (", F2(snelheid), "°/Tag) — Verzögerung oder Stillstand"});
}

// The judgement comes from the flag and not from the aspect name, so an aspect and a contradicting
// flag are printed together without any check.
std::string UurhoekOordeelStringsDe::MaanVolgendAspectTekst(Tekst aspect, Tekst planeetNaam, bool isPositief) const
{
    return Plak(
        {"Nächster Aspekt des Mondes: ", aspect, " mit ", planeetNaam, " — ", isPositief ? "günstig" : "ungünstig"});
}

// Testimony form of the lunar phase, without a full stop. MaanFaseRegel holds the full report
// sentence, with its own wording for the waning Moon.
std::string UurhoekOordeelStringsDe::MaanFaseTekst(bool wassend) const
{
    return wassend ? "Zunehmender Mond — wachsende Energie, günstig für Neuanfänge"
                   : "Abnehmender Mond — abnehmende Energie, die Sache verliert an Schwung";
}

std::string UurhoekOordeelStringsDe::InSect(Tekst naam) const
{
    return Plak({naam, " in der Sekte — gestärkt im Tag-/Nachthoroskop"});
}

std::string UurhoekOordeelStringsDe::BuitenSect(Tekst naam) const
{
    return Plak({naam, " außerhalb der Sekte — geschwächt im Tag-/Nachthoroskop"});
}

// The closing "°)" stands inside both alternatives because the choice comes directly after the
// orb. A new variant must begin with it too, or the bracket stays open.
std::string UurhoekOordeelStringsDe::CuspAspect(Tekst naam, Tekst aspect, int huis, double orb, bool harmonisch) const
{
    return Plak({naam, " applikativ ", aspect, " auf Spitze von Haus ", Heel(huis), " (", F1(orb),
                 harmonisch ? "°) — direkte Verbindung zur Angelegenheit" : "°) — Spannung zur Angelegenheit"});
}

std::string UurhoekOordeelStringsDe::GelijkheidReceptieTekst(Tekst naamA, Tekst naamB) const
{
    return Plak({"Rezeption durch Gleichheit: ", naamA, " ↔ ", naamB, " auf demselben Grad (subtile Verbindung)"});
}

// The declination goes through DeclinatieTekst instead of F1, and no degree sign is added here,
// unlike in the texts that print an orb.
std::string UurhoekOordeelStringsDe::OutOfBounds(Tekst naam, double declinatie) const
{
    return Plak({naam, " ist Out of Bounds (", DeclinatieTekst(declinatie),
                 ") — wirkt außerhalb normaler Grenzen, unberechenbar stark"});
}

// The theme is a Dutch key and is translated through ThemaVertalingen before it enters the
// sentence. The closing remark follows the flag, not the score, so the caller must keep the two in
// agreement. House and score are both ints and easy to swap.
std::string UurhoekOordeelStringsDe::NatuurlijkeSignificatorHuis(int huis, Tekst naam, Tekst thema, int score,
                                                                 bool sterk) const
{
    return Plak({"Natürlicher Signifikator Haus ", Heel(huis), " (", Vertaal(ThemaVertalingen(), thema), "): ", naam,
                 " — wesenhaft ", TekenBehalveNul(score), " ",
                 sterk ? "(starke Bestätigung)" : "(schwach: spricht dagegen)"});
}

// The 17° limit is fixed wording, like the limit in Combust. The sentence also says the planet is
// not combust, so the two texts exclude each other for the same planet.
std::string UurhoekOordeelStringsDe::OnderDeStralen(Tekst naam) const
{
    return Plak({naam, " unter den Sonnenstrahlen (< 17°) — behindert, aber nicht verbrannt"});
}

// Built from a format string: {2:F2} formats the third argument, the orb. Number formatting
// follows Cultuur::Huidig(), in contrast with Datum, which fixes de-DE.
std::string UurhoekOordeelStringsDe::DeclinatieParallelTekst(Tekst naamA, Tekst naamB, double orb) const
{
    return FormatteerTekst(Cultuur::Huidig(), "Deklinationsparallele (verborgene Konjunktion): {0} ↔ {1} ({2:F2}°)",
                           naamA, naamB, orb);
}

std::string UurhoekOordeelStringsDe::ContraParallel(Tekst naamA, Tekst naamB, double orb) const
{
    return FormatteerTekst(Cultuur::Huidig(), "Kontraparallele (verborgene Opposition): {0} ↔ {1} ({2:F2}°)", naamA,
                           naamB, orb);
}

// The two leading spaces and the arrow mark this as a follow-up to a siege testimony. Mars and
// Saturn are named outright, as they are in OmsingelingOmschrijving.
std::string UurhoekOordeelStringsDe::OmsingelingGemitigeerd() const
{
    return "  → Mars und Saturn stehen in gegenseitiger Rezeption — Belagerung gemildert";
}

// The four signs are spelled out in the text and match the glyphs in the soft void-of-course
// message of RadicaliteitMelding. If the set of signs changes, both texts need the change.
std::string UurhoekOordeelStringsDe::MaanVoidOfCourseZacht() const
{
    return "Milderer Leerlauf des Mondes (Krebs/Stier/Schütze/Fische) — Angelegenheit kann dennoch eintreten, mit "
           "Verzögerung";
}

// Joins the links with arrows and closes with one of three endings. Ending in its own sign is
// tested first and so wins if both flags are set; with neither flag the sentence simply ends with
// a full stop and claims nothing about a final dispositor.
std::string UurhoekOordeelStringsDe::DispositorKetenTekst(Tekst startNaam, Teksten keten, bool eindigtInEigenTeken,
                                                          bool isCyclisch) const
{
    return Plak({"Dispositorenkette ", startNaam, ": ", Verbind(keten, " → "),
                 eindigtInEigenTeken ? " (endet im eigenen Zeichen — endgültiger Dispositor)."
                 : isCyclisch        ? " (zyklisch — kein endgültiger Dispositor)."
                                     : "."});
}

// Names the planet at which the chain of rulers stops. With Sonne and Sonne the planet rules its
// own chain; with Mond and Sonne the chain of Mond ends at Sonne, which then is said to hold the
// helm.
std::string UurhoekOordeelStringsDe::EindDispositor(Tekst startNaam, Tekst eindNaam) const
{
    // Identity is decided by comparing the two texts, so both names must come in the same language
    // and spelling; otherwise a planet that ends its own chain gets the general sentence.
    if (startNaam == eindNaam)
        return Plak({startNaam, " steht im eigenen Zeichen und ist der Enddispositor der eigenen Kette — ", startNaam,
                     " hält selbst das Steuer"});
    return Plak({"Dispositorenkette von ", startNaam, " endet bei ", eindNaam, " im eigenen Zeichen — ", eindNaam,
                 " hält das Steuer"});
}

std::string UurhoekOordeelStringsDe::DispositorKetenCyclisch() const
{
    return "Dispositorenkette zyklisch — kein endgültiger Dispositor";
}

// The score format has separate sections for positive, negative and zero: 5 becomes +5, -3 stays
// -3, and 0 is printed without a sign. As in NatuurlijkeSignificatorHuis, the theme is a Dutch key
// that is translated first.
std::string UurhoekOordeelStringsDe::NatuurlijkeSignificatorTekst(Tekst thema, Tekst naam, Tekst teken,
                                                                  Tekst waardigheid, int score) const
{
    return FormatteerTekst(Cultuur::Huidig(), "Natürlicher Signifikator ({0}): {1} in {2} — {3} ({4:+#;-#;0}).",
                           Vertaal(ThemaVertalingen(), thema), naam, teken, waardigheid, score);
}

// Nothing is computed here; the three numbers must already agree. Counting starts with the base
// house as the first, so the 2nd from house 7 is house 8, and the 10th from house 10 passes twelve
// and arrives at house 7.
std::string UurhoekOordeelStringsDe::AfgeleidHuis(int vanafHuis, int relatiefHuis, int radixHuis) const
{
    return Plak({"Abgeleitet von Haus ", Heel(vanafHuis), ": Haus ", Heel(relatiefHuis),
                 " von diesem Ausgangspunkt → Haus ", Heel(radixHuis), " in der Radix."});
}

// "von" requires the dative, and the verb closes with "getrennt", which is why both alternatives
// begin with that word. For a favourable Trigon with Venus it reads "von einem Trigon mit Venus
// getrennt — günstiges jüngeres Ereignis".
std::string UurhoekOordeelStringsDe::MaanVorigAspectTekst(Tekst aspect, Tekst planeetNaam, bool wasPositief) const
{
    return Plak(
        {"Mond hat sich gerade von ", EenDatief(aspect), " mit ", planeetNaam,
         wasPositief ? " getrennt — günstiges jüngeres Ereignis" : " getrennt — ungünstiges jüngeres Ereignis"});
}

// One flag drives both the verb and the ending: applying means delay to come, separating means
// harm already done. Both verb phrases take the dative, so the same article function serves them:
// "nähert sich einem Quadrat", "trennt sich von einem Quadrat".
std::string UurhoekOordeelStringsDe::MalefiekAspect(Tekst malefiekNaam, Tekst aspect, Tekst significatorNaam,
                                                    bool isApplying, double orb) const
{
    return FormatteerTekst(Cultuur::Huidig(), "{0} {1} {2} mit {3} ({4:F1}°) — allgemeines Maleficum {5}", malefiekNaam,
                           isApplying ? "nähert sich" : "trennt sich von", EenDatief(aspect), significatorNaam, orb,
                           isApplying ? "Blockade/Verzögerung" : "vergangener Schaden, noch spürbar");
}

// The receiving planet comes first, the received one second; reversing them reverses the meaning.
// With Mars, Venus and Term the line reads "Mars empfängt Venus durch eine geringe Würde", while
// Domicilie is still named as such.
std::string UurhoekOordeelStringsDe::PartieleReceptieTekst(Tekst ontvangerNaam, Tekst ontvangenNaam,
                                                           ReceptieType type) const
{
    return Plak({"Einseitige Rezeption: ", ontvangerNaam, " empfängt ", ontvangenNaam, " ",
                 ReceptieSoort(type, ReceptieVorm::Partieel)});
}

std::string UurhoekOordeelStringsDe::Peregrien(Tekst naam) const
{
    return Plak({naam, " peregrin (keine essentielle Würde) — umherschweifend, unzuverlässig"});
}

// The sign is inserted for the reader and is not tested for barrenness; the choice between this
// text and MaanVruchtbaar is made by the caller.
std::string UurhoekOordeelStringsDe::MaanOnvruchtbaar(Tekst teken) const
{
    return Plak({"Mond in unfruchtbarem Zeichen (", teken, ") — ungünstig für Fruchtbarkeit/Kinder"});
}

std::string UurhoekOordeelStringsDe::MaanVruchtbaar(Tekst teken) const
{
    return Plak({"Mond in fruchtbarem Zeichen (", teken, ") — günstig für Fruchtbarkeit/Kinder"});
}

// The score here is a total for the whole chart, printed through TekenBehalveNul like the
// essential score in NatuurlijkeSignificatorHuis.
std::string UurhoekOordeelStringsDe::AlmutenFigurisTekst(Tekst naam, int score) const
{
    return Plak({"Almuten Figuris des Horoskops: ", naam, " (Gesamtpunktzahl ", TekenBehalveNul(score), ")"});
}

// This line and the next two are indented remarks about the go-between planet, meant to follow a
// light transfer. They judge its quality, which LichtTranslatie and LichtCollectie leave open.
std::string UurhoekOordeelStringsDe::TussenpersoonSterk(Tekst naam) const
{
    return Plak({"  → Übermittler ", naam, " ist würdig — überbringt das Licht zuverlässig"});
}

// Gives "peregrin/verbrannt" as alternatives, because the method receives no information on which
// of them applies.
std::string UurhoekOordeelStringsDe::TussenpersoonZwak(Tekst naam) const
{
    return Plak({"  → Übermittler ", naam, " ist schwach (peregrin/verbrannt) — Übermittlung beeinträchtigt"});
}

std::string UurhoekOordeelStringsDe::MalefischeTranslator(Tekst naam) const
{
    return Plak({"  → ", naam, " ist malefisch — die Sache kommt nur mit Mühe oder Schaden zustande"});
}

// List form for an additional lot, with a bullet and no closing full stop. The formula arrives as
// finished text; LotFormuleWoord supplies German words and separators for such formulas.
std::string UurhoekOordeelStringsDe::AanvullendLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const
{
    return Plak({"• ", lotNaam, ": ", teken, ", Haus ", Heel(huis), " (", formule, ")"});
}

// The theme is placed in the heading as received, without a lookup in ThemaVertalingen. It
// therefore has to be German already, as the texts of HuisThema are.
std::string UurhoekOordeelStringsDe::AandachtspuntenKop(int huis, Tekst thema) const
{
    return Plak({"Hinweise für Haus ", Heel(huis), " (", thema, "):"});
}

// Takes the complete Dutch sentence as key, so the argument must not be trimmed, shortened or
// translated beforehand.
std::string UurhoekOordeelStringsDe::Aandachtspunt(Tekst aandachtspunt) const
{
    return Vertaal(AandachtspuntVertalingen(), aandachtspunt);
}

// The angle is a ready name, such as the German ones from HoekNaam. HoekWijkend gives the opposite
// statement for a planet moving away.
std::string UurhoekOordeelStringsDe::HoekNaderend(Tekst naam, Tekst hoek) const
{
    return Plak({naam, " nähert sich ", hoek, " — gewinnt an Stärke"});
}

std::string UurhoekOordeelStringsDe::HoekWijkend(Tekst naam, Tekst hoek) const
{
    return Plak({naam, " verlässt ", hoek, " — verliert an Stärke"});
}

std::string UurhoekOordeelStringsDe::KaartStatus(bool isRadicaal) const
{
    return Plak({"Horoskopstatus: das Horoskop ist ", isRadicaal ? "RADIKAL (gültig)" : "NICHT RADIKAL", "."});
}

std::string UurhoekOordeelStringsDe::BlokkerendeVoorwaardenKop() const
{
    return "Blockierende Bedingungen:";
}

std::string UurhoekOordeelStringsDe::WaarschuwingenKop() const
{
    return "Warnungen:";
}

// The sign on the cusp may be unknown. Without it the sentence ends after the house number, so no
// half-finished "steht im Zeichen" appears.
std::string UurhoekOordeelStringsDe::GevraagdeHuisRegel(int huis, std::optional<Tekst> teken) const
{
    if (!teken) return Plak({"Befragtes Haus: ", Heel(huis), "."});
    return Plak({"Befragtes Haus: ", Heel(huis), " — steht im Zeichen ", *teken, "."});
}

std::string UurhoekOordeelStringsDe::MaanFaseRegel(bool wassend) const
{
    return wassend ? "Mondphase: zunehmend — wachsende Energie; günstig für ein positives Ergebnis."
                   : "Mondphase: abnehmend — abnehmende Energie; günstig für Abschlüsse, weniger für Neubeginn.";
}

// Adds the full stop itself, so a verdict passed in should have none, which holds for the texts of
// VerdictTekst.
std::string UurhoekOordeelStringsDe::VoorlopigOordeel(Tekst verdict) const
{
    return Plak({"Vorläufiges Urteil: ", verdict, "."});
}

std::string UurhoekOordeelStringsDe::PlaneetdagRegel(Tekst heerser) const
{
    return Plak({"Der Planetentag (", heerser, ") bestätigt die Radikalität des Horoskops."});
}

// The role texts carry no colon, because SignificatorRegel and NietBepaald put one behind them:
// "Fragender (H1): nicht bestimmt."
std::string UurhoekOordeelStringsDe::RolVrager() const
{
    return "Fragender (H1)";
}

std::string UurhoekOordeelStringsDe::RolCoSignificatorMaan() const
{
    return "Mitsignifikator (Mond)";
}

// The querent's role has house 1 fixed in its text, but the quesited can belong to any house, so
// the number is filled in: 7 gives "Befragtes (H7)".
std::string UurhoekOordeelStringsDe::RolGevraagde(int huis) const
{
    return Plak({"Befragtes (H", Heel(huis), ")"});
}

std::string UurhoekOordeelStringsDe::RolModerneVrager() const
{
    return "Moderner Co-Sig. Fragender";
}

std::string UurhoekOordeelStringsDe::RolModerneGevraagde() const
{
    return "Moderner Co-Sig. Befragtes";
}

std::string UurhoekOordeelStringsDe::NietBepaald(Tekst rol) const
{
    return Plak({rol, ": nicht bestimmt."});
}

// Builds one line per significator: role, planet and sign, then essential and accidental dignity,
// each as a label followed by its score. Label and score must belong together, as neither is
// derived from the other here. Scores go through MetTeken and the traits follow in square
// brackets.
std::string UurhoekOordeelStringsDe::SignificatorRegel(Tekst rol, Tekst naam, Tekst teken, Tekst waardigheidsLabel,
                                                       int waardigheidsScore, Tekst accidenteelLabel,
                                                       int accidenteelScore, Teksten kenmerken) const
{
    std::string uit = Plak({rol, ": ", naam, " im Zeichen ", teken, " — ", "essentiell: ", waardigheidsLabel, " (",
                            MetTeken(waardigheidsScore), ")", ", ", "akzidentiell: ", accidenteelLabel, " (",
                            MetTeken(accidenteelScore), ")"});
    // Skipped when there are no traits, which avoids an empty pair of brackets. Two traits become
    // " [retrograd, im Haus seiner Freude (+)]".
    if (!kenmerken.empty()) uit += Plak({" [", Verbind(kenmerken, ", "), "]"});
    // The full stop is added last so that it closes the sentence with or without the bracketed
    // traits.
    return uit + ".";
}

// The trait texts are fragments without a full stop, since SignificatorRegel joins them with
// commas inside brackets.
std::string UurhoekOordeelStringsDe::KenmerkRetrograde() const
{
    return "retrograd";
}

std::string UurhoekOordeelStringsDe::KenmerkCazimi() const
{
    return "Cazimi ☀ — außergewöhnlich stark";
}

std::string UurhoekOordeelStringsDe::KenmerkCombust() const
{
    return "verbrannt — geschwächt";
}

std::string UurhoekOordeelStringsDe::KenmerkInJoy() const
{
    return "im Haus seiner Freude (+)";
}

// Says that the almuten differs from the ruler of the sign, without comparing the two. The caller
// makes that comparison and uses AlmutenGelijkAanHeerser when they are the same planet.
std::string UurhoekOordeelStringsDe::AlmutenVerschilt(int huis, Tekst naam) const
{
    return Plak({"Almuten von Haus ", Heel(huis), ": ", naam, " hat die meiste essentielle Würde ",
                 "auf der Spitze — unterscheidet sich vom Zeichenherrscher und ist ein alternativer Signifikator."});
}

std::string UurhoekOordeelStringsDe::DirectePerfectieKop() const
{
    return "Direkte Perfektion gefunden:";
}

std::string UurhoekOordeelStringsDe::GeenDirectePerfectie() const
{
    return "Keine direkte Perfektion zwischen den Signifikatoren.";
}

// The word "applikativ" is fixed, so the line suits only an applying aspect. The optional time
// clause stands before the full stop, which this report form adds and the DirectAspect testimony
// does not.
std::string UurhoekOordeelStringsDe::PerfectieRegel(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                                    std::optional<Tekst> moment) const
{
    return Plak({"  • ", naamA, " ", aspect, " ", naamB, ": Orb ", F1(orb), "°, applikativ", Zin(moment), "."});
}

std::string UurhoekOordeelStringsDe::RefranatieKop() const
{
    return "Refrenation (der Aspekt nähert sich, zählt aber nicht als Perfektion):";
}

// Report version of the refranation testimony: a bullet below RefranatieKop, with the aspect named
// and a full stop after the optional moment.
std::string UurhoekOordeelStringsDe::RefranatieRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                     std::optional<Tekst> moment) const
{
    return Plak({"  • ", naamA, "–", naamB, ": ", aspect, " (", F1(orb), "°)", Zin(moment), "."});
}

std::string UurhoekOordeelStringsDe::AbscissieKop() const
{
    return "Abschneiden des Lichts (Zeichenwechsel vor Perfektion):";
}

// Says that one planet changes sign first without telling which, for the same reason as in
// Abscissie: the method receives only the two names.
std::string UurhoekOordeelStringsDe::AbscissieRegel(Tekst naamA, Tekst naamB, double orb,
                                                    std::optional<Tekst> moment) const
{
    return Plak(
        {"  • ", naamA, "–", naamB, " (", F1(orb), "°): ein Planet wechselt zuerst das Zeichen", Zin(moment), "."});
}

std::string UurhoekOordeelStringsDe::NaderingGestoptKop() const
{
    return "Annäherung, die vorher endet (der Aspekt wird nie exakt):";
}

// Takes its arguments in the same order as NaderingGestopt: present orb, then closest distance,
// then the date of that closest point. Only the sentence differs, as this one is a list item.
std::string UurhoekOordeelStringsDe::NaderingGestoptRegel(Tekst naamA, Tekst naamB, Tekst aspect, double orb,
                                                          double afstand, Tekst datum) const
{
    return Plak({"  • ", naamA, "–", naamB, ": ", aspect, " (", F1(orb), "°), nicht näher als ", F1(afstand), "° am ",
                 datum, "."});
}

// Contrasts with TranslatieVia and CollectieVia: there the third planet connects the
// significators, here it stands between them.
std::string UurhoekOordeelStringsDe::ProhibitieVia(Tekst naam) const
{
    return Plak({"Verhinderung über ", naam, ": der dritte Planet blockiert, statt zu verbinden."});
}

std::string UurhoekOordeelStringsDe::TranslatieVia(Tekst naam) const
{
    return Plak({"Lichtübertragung über ", naam, ": der Mittler trägt das Licht hinüber."});
}

std::string UurhoekOordeelStringsDe::CollectieVia(Tekst naam) const
{
    return Plak({"Lichtsammlung über ", naam, ": eine dritte Partei sammelt beide Signifikatoren."});
}

// Report form of Prohibitie. It takes no ProhibitorAard, so it does not say whether the blocker is
// malefic or benefic; the two orbs keep the same order.
std::string UurhoekOordeelStringsDe::ProhibitieRegel(Tekst blokkerendeNaam, Tekst aspect, Tekst geblokkeerdeNaam,
                                                     double orbTotGeblokkeerde, double orbSignificatorenOnderling,
                                                     std::optional<Tekst> moment) const
{
    return Plak({"Verhinderung: ", blokkerendeNaam, " vollendet früher ", EenAccusatief(aspect), " mit ",
                 geblokkeerdeNaam, " (", F1(orbTotGeblokkeerde), "° gegenüber ", F1(orbSignificatorenOnderling),
                 "° zwischen den Signifikatoren)", Zin(moment), "."});
}

std::string UurhoekOordeelStringsDe::FrustratieRegel(Tekst frustrerenderNaam) const
{
    return Plak(
        {"Vereitelung: ", frustrerenderNaam, " ist retrograd und zieht sich zurück, bevor der Aspekt exakt wird."});
}

// Uses the long reception form and adds that this counts as a testimony even without an aspect,
// which the short text leaves out.
std::string UurhoekOordeelStringsDe::WederzijdseReceptieRegel(ReceptieType type, Tekst naamA, Tekst naamB) const
{
    return Plak({"Gegenseitige Rezeption ", ReceptieSoort(type, ReceptieVorm::Lang), ": ", naamA, " ↔ ", naamB,
                 " — ein Zeugnis der Perfektion auch ohne direkten Aspekt."});
}

// Puts the degrees left until perfection beside the time estimate. The estimate is phrased by
// TimingTekst, so its unit and rounding stay the same wherever it appears.
std::string UurhoekOordeelStringsDe::TimingRegel(const TimingIndicatie& indicatie, double graden) const
{
    return Plak({"Zeitbestimmung: ", F1(graden), "° bis zur Perfektion — ", TimingTekst(indicatie), "."});
}

std::string UurhoekOordeelStringsDe::TimingTekst(const TimingIndicatie& indicatie) const
{
    // Anything other than months or weeks is written as days, including a unit added later. The
    // words are plurals in each case, also for an amount of one; the tilde in front marks the
    // figure as an estimate.
    const char* eenheid = indicatie.Eenheid == TimingEenheid::Maanden ? "Monate"
                          : indicatie.Eenheid == TimingEenheid::Weken ? "Wochen"
                                                                      : "Tage";
    return Plak({"~", F1(indicatie.Aantal), " ", eenheid});
}

std::string UurhoekOordeelStringsDe::OmsingelingKop() const
{
    return "Belagerung (obsessio):";
}

// The description must not end in a full stop, as one follows directly here.
// OmsingelingOmschrijving ends in a bracket and fits.
std::string UurhoekOordeelStringsDe::OmsingelingRegel(Tekst omschrijving) const
{
    return Plak({"  • ", omschrijving, ". Starker negativer Indikator."});
}

std::string UurhoekOordeelStringsDe::MaanVolgendAspectRegel(Tekst aspect, Tekst planeetNaam, double orb) const
{
    return Plak({"Nächster Aspekt des Mondes: ", aspect, " mit ", planeetNaam, " (", F1(orb), "°) — ",
                 "bestimmt klassisch (Lilly) die Richtung der Angelegenheit."});
}

std::string UurhoekOordeelStringsDe::CuspAspectRegel(Tekst naam, Tekst aspect, int huis, double orb) const
{
    return Plak({naam, " bildet applikativ ", aspect, " auf der Spitze von Haus ", Heel(huis), " (", F1(orb), "°)."});
}

// The formulas are wording only; the lot is calculated elsewhere. With ascendant 100°, Moon 200°
// and Sun 50° the day formula gives 250°, and the night formula gives -50°, which is 310° on the
// circle. The flag must name the formula that was really used for the sign and house.
std::string UurhoekOordeelStringsDe::ParsFortunaeRegel(Tekst teken, int huis, bool isDagFormule) const
{
    return Plak({"Glückspunkt (Pars Fortunae): ", teken, ", Haus ", Heel(huis), " (",
                 isDagFormule ? "Tagformel: Asz + Mond − Sonne" : "Nachtformel: Asz + Sonne − Mond", ")."});
}

// Does not decide which houses are difficult; it prints whatever number it gets. The same goes for
// the angular houses in ParsFortunaeHoekhuis.
std::string UurhoekOordeelStringsDe::ParsFortunaeMoeilijkHuis(int huis) const
{
    return Plak({"  → Haus ", Heel(huis),
                 " ist ein schwieriges Haus — der Glückspunkt hier deutet auf materielle Komplikationen hin."});
}

std::string UurhoekOordeelStringsDe::ParsFortunaeHoekhuis(int huis) const
{
    return Plak({"  → Haus ", Heel(huis),
                 " ist ein Eckhaus — der Glückspunkt hier ist ein positives Zeichen für das Ergebnis."});
}

// Main lot line, written as a sentence with the formula after its own label. AanvullendLotRegel is
// the shorter list form with the formula in brackets.
std::string UurhoekOordeelStringsDe::ArabischLotRegel(Tekst lotNaam, Tekst teken, int huis, Tekst formule) const
{
    return Plak({"Arabischer Punkt (", lotNaam, "): ", teken, ", Haus ", Heel(huis), ". Formel: ", formule, "."});
}

std::string UurhoekOordeelStringsDe::LotAdvies() const
{
    return "  → Beurteilen Sie das Haus und den Zustand des Herrschers des Loses als zusätzlichen Indikator.";
}

std::string UurhoekOordeelStringsDe::VasteSterrenKop() const
{
    return "Fixstern-Konjunktionen (Signifikatoren oder Pars):";
}

// The flag has the opposite sense of isPositief elsewhere in this class: true means unfavourable.
// A value copied over without inversion would turn the judgement around.
std::string UurhoekOordeelStringsDe::VasteSterRegel(Tekst naam, Tekst sterNaam, Tekst kwaliteit, bool isOngunstig,
                                                    double orb) const
{
    return Plak({"  • ", naam, " Konjunktion ", sterNaam, " (", kwaliteit, ") — ",
                 isOngunstig ? "ungünstig" : "günstig", ", Orb ", F2(orb), "°."});
}

// For a star on a house cusp instead of one with a planet or lot, so it takes a house number where
// VasteSterRegel takes a name.
std::string UurhoekOordeelStringsDe::VasteSterCuspRegel(Tekst sterNaam, int huis, bool isOngunstig, double orb) const
{
    return Plak({"  • ", sterNaam, " auf der Spitze von Haus ", Heel(huis), " — ",
                 isOngunstig ? "ungünstig" : "günstig", ", Orb ", F2(orb), "°."});
}

std::string UurhoekOordeelStringsDe::MaansknopenKop() const
{
    return "Mondknoten:";
}

std::string UurhoekOordeelStringsDe::NoordknoopRegel(Tekst naam, double orb) const
{
    return Plak({"  • ", naam, " Konjunktion Nordknoten ☊ (Ausdehnung, Verstärkung), Orb ", F1(orb), "°."});
}

std::string UurhoekOordeelStringsDe::ZuidknoopRegel(Tekst naam, double orb) const
{
    return Plak({"  • ", naam, " Konjunktion Südknoten ☋ (Verminderung, Verlust), Orb ", F1(orb), "°."});
}

std::string UurhoekOordeelStringsDe::AlmutenGelijkAanHeerser(int huis, Tekst naam) const
{
    return Plak({"Almuten von Haus ", Heel(huis), ": ", naam, " (= Zeichenherrscher — stimmig)."});
}

std::string UurhoekOordeelStringsDe::GeenContextIndicatoren() const
{
    return "Keine zusätzlichen Kontextindikatoren für dieses befragte Haus.";
}

std::string UurhoekOordeelStringsDe::SectKop() const
{
    return "Sekte:";
}

// Covers both cases in one list line, whereas the testimonies InSect and BuitenSect are separate
// methods that also name the effect.
std::string UurhoekOordeelStringsDe::SectRegel(Tekst naam, bool isInSect) const
{
    return Plak({"  • ", naam, " ist ", isInSect ? "in der Sekte" : "außerhalb der Sekte", "."});
}

std::string UurhoekOordeelStringsDe::WeegingKop() const
{
    return "Gewichtung der Testimonies:";
}

// Points come first, then the number of indicators: 12 and 4 give "  Positiv: 12 Punkte (4
// Indikatoren)". Both are ints, so a swap would not be noticed by the compiler.
std::string UurhoekOordeelStringsDe::PositieveWeging(int punten, int aantal) const
{
    return Plak({"  Positiv: ", Heel(punten), " Punkte (", Heel(aantal), " Indikatoren)"});
}

std::string UurhoekOordeelStringsDe::NegatieveWeging(int punten, int aantal) const
{
    return Plak({"  Negativ: ", Heel(punten), " Punkte (", Heel(aantal), " Indikatoren)"});
}

// The total can fall on either side of zero, hence MetTeken where the two partial weights use
// Heel.
std::string UurhoekOordeelStringsDe::TotaalGewicht(int totaal) const
{
    return Plak({"  Gesamtgewicht: ", MetTeken(totaal)});
}

std::string UurhoekOordeelStringsDe::SterksteVoorKop() const
{
    return "Stärkste Indikatoren dafür:";
}

std::string UurhoekOordeelStringsDe::SterksteTegenKop() const
{
    return "Stärkste Indikatoren dagegen:";
}

std::string UurhoekOordeelStringsDe::Oordeel(Tekst verdict) const
{
    return Plak({"Urteil: ", verdict, "."});
}

std::string UurhoekOordeelStringsDe::NietRadicaalAdvies() const
{
    return "Das Horoskop ist nicht radikal. Erwägen Sie, die Frage zu einem anderen Zeitpunkt erneut zu stellen.";
}

std::string UurhoekOordeelStringsDe::EvenwichtAdvies() const
{
    return "Die Indikatoren sind ausgeglichen — die Situation ist nuanciert. Verwenden Sie zusätzliche Informationen "
           "aus dem Gespräch.";
}

// Turns the total weight into a closing sentence by testing from high to low; the first match
// wins, so the order of the tests defines the bands. They are 8 and up, 4 to 7, 1 to 3, exactly 0,
// -1 to -3, and -4 and down. A total of 5 fails the first test and gets the second sentence.
std::string UurhoekOordeelStringsDe::Tendens(int totaal) const
{
    if (totaal >= 8) return "Die Zeugnisse weisen einhellig auf ein positives Ergebnis hin.";
    if (totaal >= 4) return "Es gibt mehr Hinweise dafür als dagegen, aber die Sache ist nicht ohne Vorbehalt.";
    if (totaal >= 1) return "Das Horoskop zeigt eine leicht positive Tendenz, ist aber nicht überzeugend.";
    if (totaal == 0) return "Die Zeugnisse halten sich die Waage — das Ergebnis ist ungewiss.";
    // Zero and positive totals have returned by now, so this catches -1 to -3 only, and the last
    // return takes everything lower. There are three positive bands against two negative ones.
    if (totaal >= -3) return "Die überwiegenden Zeugnisse tendieren zu einem negativen Ausgang.";
    return "Die Zeugnisse sind überwiegend negativ. Die Sache wird wahrscheinlich nicht gelingen.";
}

// The plus sign is a literal in front of the number, so the weight has to be positive; 5 is
// printed as "+5".
std::string UurhoekOordeelStringsDe::SterksteVoor(Tekst omschrijving, int gewicht) const
{
    return Plak({"Der stärkste Hinweis zugunsten ist: ", omschrijving, " (Gewicht +", Heel(gewicht), ")."});
}

// No sign is written here, in contrast with SterksteVoor. A minus in the output has to come from
// the weight itself.
std::string UurhoekOordeelStringsDe::ZwaarsteBelemmering(Tekst omschrijving, int gewicht) const
{
    return Plak({"Das schwerste Hindernis ist: ", omschrijving, " (Gewicht ", Heel(gewicht), ")."});
}

// "nähert sich" takes the dative, as in "nähert sich einer Konjunktion mit". Zin receives ", " as
// a second argument here, unlike the other calls in this class, because the moment is followed by
// a full stop and a further sentence.
std::string UurhoekOordeelStringsDe::DirectePerfectieConclusie(Tekst naamA, Tekst aspect, Tekst naamB, double orb,
                                                               std::optional<Tekst> moment) const
{
    return Plak({"Es gibt direkte Perfektion: ", naamA, " nähert sich ", EenDatief(aspect), " mit ", naamB, " (Orb ",
                 F1(orb), "°)", Zin(moment, ", "), ". ",
                 "Dies ist der stärkste Hinweis, dass die Angelegenheit zustande kommen wird."});
}

std::string UurhoekOordeelStringsDe::GeenDirectePerfectieConclusie() const
{
    return "Zwischen den Signifikatoren wurde kein direkt applizierender Aspekt gefunden.";
}

// The flag chooses between two different roles: true means the planet carries light from one
// significator to the other, false means both significators apply to it. The collection sentence
// therefore names the planet twice.
std::string UurhoekOordeelStringsDe::LichtOverdrachtConclusie(Tekst naam, bool isTranslatie) const
{
    if (isTranslatie)
        return Plak({"Die Angelegenheit kann über eine Lichtübertragung durch ", naam,
                     " verlaufen, der das Licht von einem Signifikator zum anderen trägt."});
    return Plak({"Lichtsammlung durch ", naam, " ermöglicht eine Verbindung — ", "beide Signifikatoren nähern sich ",
                 naam, ", der sie sammelt und verbindet."});
}

// Longer advice that goes with the verdict, in full sentences with their own punctuation, so
// nothing needs to be appended.
std::string UurhoekOordeelStringsDe::VerdictAdvies(VerdictSoort soort) const
{
    switch (soort) {
    case VerdictSoort::NietRadicaal:
        return "Das Horoskop ist nicht radikal. Das Urteil ist unsicher; erwägen Sie eine Umformulierung der Frage.";
    case VerdictSoort::JaSterk:
        return "Das Urteil ist eindeutig positiv. Der Fragesteller kann zuversichtlich handeln.";
    case VerdictSoort::JaMetVoorbehoud:
        return "Die Sache kann gelingen, erfordert jedoch Vorsicht und aktive Initiative.";
    case VerdictSoort::LichtPositief:
        return "Es gibt positive Hinweise, aber das Ergebnis ist nicht sicher. Zusätzlicher Kontext kann helfen.";
    case VerdictSoort::Onzeker:
        return "Das Horoskop gibt keine klare Antwort. Erwägen Sie eine erneute Befragung zu einem späteren "
               "Zeitpunkt.";
    case VerdictSoort::LichtNegatief:
        return "Die Indikatoren sind leicht negativ. Überdenken Sie den Ansatz oder den Zeitpunkt.";
    case VerdictSoort::NeeOverwegend:
        return "Die Sache scheint unter den aktuellen Umständen nicht zu gelingen.";
    case VerdictSoort::NeeSterk:
        return "Das Horoskop ist eindeutig negativ. Die Angelegenheit wird in der gefragten Form nicht zustande "
               "kommen.";
    case VerdictSoort::NeeGeenPerfectie:
        return "Ohne Perfektion kommt die Sache nicht wie gefragt zustande; die gewogenen Zeugnisse sagen nur, wie sie "
               "steht.";
    }
    // Reached only for a value without a case and gives an empty string. VerdictTekst falls back
    // to LidNaam at this point instead.
    return {};
}

// Signs count from 0 to 11 here, whereas houses elsewhere in the class count from 1 to 12.
std::string UurhoekOordeelStringsDe::TekenNaam(int teken) const
{
    // The range test must come before the conversion to size_t: -1 would turn into a huge index,
    // and operator[] of std::array does no bounds checking of its own. Both -1 and 12 throw, while
    // 0 gives Widder and 11 gives Fische.
    if (teken < 0 || teken > 11) throw std::out_of_range("TekenNaam: teken moet tussen 0 en 11 liggen.");
    return TekenNamen[static_cast<std::size_t>(teken)];
}

std::string UurhoekOordeelStringsDe::PlaneetNaam(AstroPoint punt) const
{
    switch (punt) {
    case AstroPoint::Zon:
        return "Sonne";
    case AstroPoint::Maan:
        return "Mond";
    case AstroPoint::Mercurius:
        return "Merkur";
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
        return "Neptun";
    case AstroPoint::Pluto:
        return "Pluto";
    case AstroPoint::Chiron:
        return "Chiron";
    case AstroPoint::ParsFortunae:
        return "Glückspunkt";
    // Points outside this list get the text of LidNaam, so the caller still receives a label.
    default:
        return LidNaam(punt);
    }
}

// Not each parameter matters for each check: the name is used for Zelfvraag and
// AscHeerserVerbrand, the orb for the Moon's conjunction and opposition with the Sun. In the other
// cases both are ignored, so a caller may pass any value there.
std::string UurhoekOordeelStringsDe::RadicaliteitMelding(RadicaliteitCheckSoort soort, Tekst naam, double orb) const
{
    switch (soort) {
    // The limits of 3° here and 27° below leave three degrees at either end of a 30° sign. They
    // are wording only and have to follow the limits used by the check itself.
    case RadicaliteitCheckSoort::AscTeVroeg:
        return "Aszendent < 3°: zu früh (die Frage ist noch nicht reif)";
    case RadicaliteitCheckSoort::AscTeLaat:
        return "Aszendent ≥ 27°: zu spät (die Sache ist bereits entschieden)";
    case RadicaliteitCheckSoort::MaanVoidOfCourse:
        return "Leerlauf des Mondes: aus der Sache wird nichts";
    case RadicaliteitCheckSoort::MaanVoidOfCourseZacht:
        return "Leerlauf des Mondes, aber in ♋/♉/♐/♓ (Lilly CA S. 122): die Sache kann mit Verzögerung doch zustande "
               "kommen";
    // The span in the text runs from 195° to 225° of ecliptic longitude: Libra begins at 180° and
    // Scorpio at 210°, and 15° is added to each.
    case RadicaliteitCheckSoort::MaanViaCombusta:
        return "Mond in der Via Combusta (15° ♎ – 15° ♏)";
    case RadicaliteitCheckSoort::MaanLaatsteGraden:
        return "Mond in den letzten Graden seines Zeichens: die Lage ändert sich vor dem Ausgang rasch";
    case RadicaliteitCheckSoort::MaanLaatsteGradenVerzwarend:
        return "Mond in den letzten Graden seines Zeichens: die Lage ändert sich vor dem Ausgang rasch; in diesem "
               "Zeichen besonders schwerwiegend (Lilly CA p122)";
    case RadicaliteitCheckSoort::MaanConjunctZon:
        return Plak({"Mond Konjunktion Sonne (Orbis ", F1(orb), "°): die Dinge sind flüchtig, der Ausgang unklar"});
    case RadicaliteitCheckSoort::MaanOppositieZon:
        return Plak({"Mond Opposition Sonne (Orbis ", F1(orb), "°): die Dinge sind flüchtig, der Ausgang unklar"});
    case RadicaliteitCheckSoort::SaturnusHuis7:
        return "Saturn im 7. Haus: der Astrologe kann irren (Lilly CA p121)";
    case RadicaliteitCheckSoort::SaturnusHuis9:
        return "Saturn im 9. Haus: die Deutung kann getrübt sein (9. = Haus der Astrologie)";
    case RadicaliteitCheckSoort::AscDcZelfdeTeken:
        return "Aszendent und 7. Häuserspitze im selben Zeichen: Astrologe und Gegenpartei fallen zusammen; prüfen, "
               "ob eine Deutung angebracht ist (Lilly CA p121)";
    case RadicaliteitCheckSoort::Zelfvraag:
        return Plak({"Fragesteller und Gefragtes sind derselbe Planet (", naam,
                     "): eine Frage über sich selbst, keine direkte Perfektion möglich"});
    case RadicaliteitCheckSoort::AscHeerserVerbrand:
        return Plak({"Aszendentenherrscher ", naam, " ist verbrannt: der Fragesteller fühlt sich überwältigt"});
    // A check without a message gives an empty string and not a name from LidNaam, so a newly
    // added check stays without text until it gets a case here.
    default:
        return {};
    }
}

// Label for essential dignity, usable as the essential part of SignificatorRegel. Vernietiging
// reads "Exil" and Val reads "Fall", the same words that the Detriment and Val sentences use.
std::string UurhoekOordeelStringsDe::WaardigheidNaam(EssentieleWaardigheidSoort soort) const
{
    switch (soort) {
    case EssentieleWaardigheidSoort::Domicilie:
        return "Domizil";
    case EssentieleWaardigheidSoort::Verhoging:
        return "Erhöhung";
    case EssentieleWaardigheidSoort::Tripliciteit:
        return "Triplizität";
    case EssentieleWaardigheidSoort::Term:
        return "Grenze";
    case EssentieleWaardigheidSoort::Gezicht:
        return "Gesicht";
    case EssentieleWaardigheidSoort::Vernietiging:
        return "Exil";
    case EssentieleWaardigheidSoort::Val:
        return "Fall";
    case EssentieleWaardigheidSoort::Peregrien:
        return "Peregrin";
    }
    return LidNaam(soort);
}

// The suffix "(akz.)" keeps these levels apart from the essential labels when both stand in the
// same line.
std::string UurhoekOordeelStringsDe::AccidenteelNiveauNaam(AccidenteelNiveau niveau) const
{
    switch (niveau) {
    case AccidenteelNiveau::Sterk:
        return "Stark (akz.)";
    case AccidenteelNiveau::Bovengemiddeld:
        // Soft hyphens: the long word breaks in a narrow column.
        return "Über\u00ADdurch\u00ADschnittlich (akz.)";
    case AccidenteelNiveau::Gemiddeld:
        // The soft hyphen is invisible in most output but is part of the string, so comparing with
        // or searching for the plainly written word does not match.
        return "Durch\u00ADschnittlich (akz.)";
    case AccidenteelNiveau::Neutraal:
        return "Neutral (akz.)";
    case AccidenteelNiveau::Verzwakt:
        return "Geschwächt (akz.)";
    case AccidenteelNiveau::ErnstigVerzwakt:
        return "Stark geschwächt (akz.)";
    }
    return LidNaam(niveau);
}

// Variants of one lot carry their source or tradition in the name, which keeps two marriage or
// necessity points distinguishable when they appear in the same list. Kinds without a case get the
// text of LidNaam.
std::string UurhoekOordeelStringsDe::LotNaam(ArabischLotSoort soort) const
{
    switch (soort) {
    case ArabischLotSoort::Kinderen:
        return "Kinderpunkt";
    case ArabischLotSoort::Ziekte:
        return "Krankheitspunkt";
    case ArabischLotSoort::Huwelijk:
        return "Heiratspunkt";
    case ArabischLotSoort::Dood:
        return "Todespunkt";
    case ArabischLotSoort::Reis:
        return "Reisepunkt";
    case ArabischLotSoort::Carriere:
        return "Berufspunkt";
    case ArabischLotSoort::Vrienden:
        return "Freundespunkt";
    case ArabischLotSoort::Geest:
        return "Geistpunkt (Pars Spiritus)";
    case ArabischLotSoort::HuwelijkManDavuvi:
        return "Heiratspunkt des Mannes (Valens II.38)";
    case ArabischLotSoort::LiefdeAlBiruni:
        return "Liebespunkt (Pars Amoris, al-Biruni)";
    case ArabischLotSoort::Geloof:
        return "Glaubenspunkt (Pars Fidei)";
    case ArabischLotSoort::NoodzaakDavuvi:
        return "Notwendigkeitspunkt (Valens)";
    case ArabischLotSoort::ErosPaulus:
        return "Erospunkt (hellenistisch, Paulus)";
    case ArabischLotSoort::NoodzaakPaulus:
        return "Notwendigkeitspunkt (hellenistisch, Paulus)";
    case ArabischLotSoort::Vijanden:
        return "Feindschaftspunkt (Pars Inimicorum)";
    case ArabischLotSoort::Vader:
        return "Vaterpunkt";
    default:
        return LidNaam(soort);
    }
}

// Building blocks for lot formulas. The words have no surrounding spaces, but the two separators
// include their trailing space, so a caller that adds its own would double it.
std::string UurhoekOordeelStringsDe::LotFormuleWoord(LotFormuleWoordSoort soort) const
{
    switch (soort) {
    case LotFormuleWoordSoort::Nacht:
        return "Nacht";
    case LotFormuleWoordSoort::Fortuin:
        return "Glück";
    case LotFormuleWoordSoort::Geest:
        return "Geist";
    case LotFormuleWoordSoort::Cusp:
        return "Spitze";
    case LotFormuleWoordSoort::Heer:
        return "Herrscher";
    case LotFormuleWoordSoort::OnderDeStralen:
        return "Saturn unter den Strahlen";
    case LotFormuleWoordSoort::Bron:
        return "Quelle";
    case LotFormuleWoordSoort::Puntkomma:
        return "; ";
    case LotFormuleWoordSoort::Dubbelepunt:
        return ": ";
    }
    return LidNaam(soort);
}

// Gives the source reference of a lot formula in German. The switch has no default, which lets the
// compiler report a source that was added without a translation.
std::string UurhoekOordeelStringsDe::LotBronTekst(LotBron bron) const
{
    switch (bron) {
    case LotBron::BiruniHuizen:
        return "al-Biruni, Buch der Unterweisung, über die arabischen Punkte der Häuser";
    case LotBron::BiruniPlaneten:
        return "al-Biruni, Buch der Unterweisung, über die sieben arabischen Punkte der Planeten";
    case LotBron::Bonatti:
        return "Bonatti, Liber Astronomiae, Traktat VIII";
    case LotBron::Firmicus:
        return "Firmicus Maternus, Mathesis VI.32";
    case LotBron::Paulus:
        return "Paulus Alexandrinus, Einführung, Kap. 23";
    case LotBron::AbuMashar:
        return "Abu Ma'shar, Kurze Einführung VI";
    case LotBron::DorotheusKinderen:
        return "Dorotheos, Carmen Astrologicum II, über die Kinder";
    // This source also states a rule: Jupiter replaces Saturn when Saturn is under the beams.
    // LotFormuleWoord has a matching phrase for that condition.
    case LotBron::DorotheusVader:
        return "Dorotheos, Carmen Astrologicum I, über den Vater: Jupiter statt Saturn, wenn Saturn unter den Strahlen "
               "steht";
    case LotBron::LillyVijfdeHuis:
        return "Lilly, Christian Astrology, über die arabischen Punkte des fünften Hauses";
    case LotBron::ValensReizen:
        return "Valens, Anthologies, über den Punkt der Auslandsreisen";
    case LotBron::ValensHuwelijkMan:
        return "Valens, Anthologies, über den Heiratspunkt des Mannes";
    case LotBron::ValensNoodzaak:
        return "Valens, Anthologies, über den Punkt der Notwendigkeit";
    case LotBron::HermesVolgensBiruni:
        return "Hermes, nach al-Biruni, Buch der Unterweisung, über die arabischen Punkte der Häuser";
    }
    // Sources without a German text use the general citation from LotBronCitaat, converted
    // explicitly to an owning std::string.
    return std::string(LotBronCitaat(bron));
}

// Houses count from 1. A number outside 1 to 12 gives "Sonstiges" and does not throw, unlike
// TekenNaam. These themes are already German and are not keys of ThemaVertalingen.
std::string UurhoekOordeelStringsDe::HuisThema(int huis) const
{
    switch (huis) {
    case 1:
        return "Eigene Gesundheit, Körper, Person";
    case 2:
        return "Geld, Besitz, Verdienst";
    case 3:
        return "Geschwister, kurze Reisen, Kommunikation";
    case 4:
        return "Zuhause, Vater, Immobilien";
    case 5:
        return "Kinder, Liebschaften, Spekulation";
    case 6:
        return "Gesundheit, Arbeit, Untergebene";
    case 7:
        return "Partner, Ehe, offene Feinde, Verträge";
    case 8:
        return "Tod, Erbschaft, fremdes Geld, Wandlungen";
    case 9:
        return "Fernreisen, Studium, Religion, Recht";
    case 10:
        return "Beruf, Ansehen, Obrigkeit, Vater (Nacht)";
    case 11:
        return "Freunde, Hoffnungen, Wünsche, Verbündete";
    case 12:
        return "Verborgene Feinde, Gefangenschaft, Selbstsabotage";
    default:
        return "Sonstiges";
    }
}

std::string UurhoekOordeelStringsDe::HuisLabel(int huis) const
{
    return Plak({"Spitze von Haus ", Heel(huis)});
}

// One step in a chain of rulers: the planet, its sign, and the planet ruling that sign.
// DispositorStapEigenTeken covers the step where planet and ruler coincide, so it has no arrow to
// a next planet.
std::string UurhoekOordeelStringsDe::DispositorStapTekst(Tekst naam, Tekst teken, Tekst heerser) const
{
    return Plak({naam, " im Zeichen ", teken, " → ", heerser});
}

std::string UurhoekOordeelStringsDe::DispositorStapEigenTeken(Tekst naam, Tekst teken) const
{
    return Plak({naam, " im Zeichen ", teken, " (eigenes Zeichen)"});
}

// Both distances are doubles in a fixed order, Mars first and Saturn second. The text has no full
// stop, so it can serve as the description for both Omsingeling and OmsingelingRegel.
std::string UurhoekOordeelStringsDe::OmsingelingOmschrijving(Tekst naam, double afstandTotMars,
                                                             double afstandTotSaturnus) const
{
    return Plak(
        {naam, " eingeschlossen zwischen Mars (", F1(afstandTotMars), "°) und Saturn (", F1(afstandTotSaturnus), "°)"});
}

// Translates only the star names whose German spelling differs; any other name is returned
// unchanged, so Regulus stays Regulus. The comparison is exact and case-sensitive, and a further
// name that differs in German needs its own line here.
std::string UurhoekOordeelStringsDe::SterNaam(Tekst sterNaam) const
{
    if (sterNaam == "Pleiaden") return "Plejaden";
    if (sterNaam == "Betelgeuze") return "Beteigeuze";
    return std::string(sterNaam);
}

// The two meridian points keep their Latin names, while ascendant and descendant get the German
// form. The results fit the angle argument of HoekNaderend and HoekWijkend.
std::string UurhoekOordeelStringsDe::HoekNaam(HoekSoort hoek) const
{
    switch (hoek) {
    case HoekSoort::Ascendant:
        return "Aszendent";
    case HoekSoort::Midhemel:
        return "Medium Coeli";
    case HoekSoort::Descendant:
        return "Deszendent";
    case HoekSoort::IC:
        return "Imum Coeli";
    }
    return LidNaam(hoek);
}

} // namespace vdv
