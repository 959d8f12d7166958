/*
 * Gives the short theme text of a milestone in one of four languages, from two constant tables.
 * Voor turns the language code into a column and then chooses the table: firdaria periods are
 * looked up by planet, all other kinds by kind and ordinal. The functions named after a language
 * go to the same two lookups with a fixed column. An entry that is not found gives an empty text,
 * not an exception, so a kind left out of the tables shows up only as a blank theme.
 */
#include "desktop/levenslijn/LevenslijnThemaContent.h"

#include <array>
#include <optional>

namespace vdv {

namespace {

using T = MijlpaalType;
// The values 0 to 3 are the positions in the Tekst arrays, so this order and the order of the
// texts in every row must change together. The enum is unscoped, which lets a Taal serve directly
// as an index.
enum Taal { Nl, En, De, Fr };

// A theme of a kind, of one member of its series (`ordinaal`) or of every other one (none).
struct Thema {
    T Type;
    // Negative numbers are members of the series too: the Saturn squares have rows for -1 and -2
    // next to 1, 2 and 3. An empty value marks the general row of the kind, which is different
    // from a row for ordinal 0.
    std::optional<std::int32_t> Ordinaal;
    // All four texts must be filled in. A row with fewer still compiles, but the rest become null
    // pointers, and building a std::string from a null pointer is undefined behaviour.
    std::array<const char*, 4> Tekst; // nl, en, de, fr
};

// clang-format off
const Thema themas[] = {
    {T::JupiterReturn, 1, {"Groei, avontuur, eerste horizon", "Growth, adventure, first horizon", "Wachstum, Abenteuer, erster Horizont", "Croissance, aventure, premier horizon"}},
    {T::JupiterReturn, 2, {"Zelfstandigheid, levenspad kiest", "Independence, life path emerges", "Selbstständigkeit, Lebensweg formt sich", "Indépendance, chemin de vie se dessine"}},
    {T::JupiterReturn, 3, {"Kansen grijpen, nieuw perspectief", "Seizing chances, new perspective", "Chancen ergreifen, neue Perspektive", "Saisir les chances, nouvelle perspective"}},
    {T::JupiterReturn, 4, {"Heroriëntatie, rijping", "Re-orientation, maturing", "Neuorientierung, Reifung", "Réorientation, maturation"}},
    {T::JupiterReturn, 5, {"Levenswijsheid, generositeit", "Life wisdom, generosity", "Lebensweisheit, Großzügigkeit", "Sagesse de vie, générosité"}},
    {T::JupiterReturn, 6, {"Reflectie en overgave", "Reflection and surrender", "Reflexion und Hingabe", "Réflexion et lâcher-prise"}},
    {T::JupiterReturn, std::nullopt, {"Groei en nieuwe kansen", "Growth and new opportunities", "Wachstum und neue Chancen", "Croissance et nouvelles chances"}},
    {T::JupiterReturnEinde, std::nullopt, {"Groeifase sluit af", "Growth phase closes", "Wachstumsphase schließt", "La phase de croissance se clôt"}},
    {T::SaturnReturn, 1, {"Drempel naar volwassenheid", "Threshold to adulthood", "Schwelle zur Reife", "Seuil vers la maturité"}},
    {T::SaturnReturn, 2, {"Balans opmaken, oogst", "Taking stock, harvest", "Bilanz ziehen, Ernte", "Faire le bilan, récolte"}},
    {T::SaturnReturn, std::nullopt, {"Levensafronding, rijping", "Life completion, deepening", "Lebensabschluss, Vertiefung", "Accomplissement, approfondissement"}},
    {T::SaturnReturnEinde, std::nullopt, {"Afrondingsfase voltooid", "Completion phase concludes", "Abschlussphase vollendet", "La phase d'accomplissement se termine"}},
    {T::SaturnKwadrant, 1, {"Eerste grenzen en verantwoordelijkheden", "First limits and responsibilities", "Erste Grenzen und Pflichten", "Premières limites et responsabilités"}},
    {T::SaturnKwadrant, 2, {"Structuur heroriënteren", "Re-structuring life's framework", "Lebensstruktur neu gestalten", "Restructurer le cadre de vie"}},
    {T::SaturnKwadrant, 3, {"Bevrijding van het verouderde", "Liberation from the outdated", "Befreiung vom Veralteten", "Libération de l'obsolète"}},
    {T::SaturnKwadrant, -1, {"Ambities herstructureren", "Restructuring ambitions", "Ziele umstrukturieren", "Restructurer les ambitions"}},
    {T::SaturnKwadrant, -2, {"Levenswerk herbezien", "Reviewing life's work", "Lebenswerk neu bewerten", "Réviser l'œuvre de vie"}},
    {T::SaturnKwadrant, std::nullopt, {"Grenzen en herstructurering", "Limits and restructuring", "Grenzen und Umstrukturierung", "Limites et restructuration"}},
    {T::SaturnKwadrantEinde, std::nullopt, {"Herstructurering voltooid", "Restructuring concludes", "Umstrukturierung abgeschlossen", "La restructuration s'achève"}},
    {T::SaturnOppositie, 1, {"Identiteit vs. eisen buitenwereld", "Identity vs. external demands", "Identität vs. äußere Anforderungen", "Identité vs. exigences extérieures"}},
    {T::SaturnOppositie, 2, {"Midden in het leven, balans zoeken", "Midlife balance, re-evaluation", "Midlife-Balance, Neubetrachtung", "Équilibre du milieu de vie"}},
    {T::SaturnOppositie, std::nullopt, {"Diepste levensbalans", "Deepest life balance", "Tiefste Lebensbalance", "Équilibre de vie le plus profond"}},
    {T::SaturnOppositieEinde, std::nullopt, {"Balansfase sluit af", "Balance phase closes", "Balancephase schließt", "La phase d'équilibre se clôt"}},
    {T::UranusKwadrant, 1, {"Drang naar autonomie en vrijheid", "Drive for autonomy and freedom", "Drang nach Autonomie und Freiheit", "Besoin d'autonomie et de liberté"}},
    {T::UranusKwadrant, std::nullopt, {"Bevrijding van het vastgeroeste", "Liberation from the outdated", "Befreiung vom Festgefahrenen", "Libération de ce qui est figé"}},
    {T::UranusKwadrantEinde, std::nullopt, {"Bevrijdingsgolf trekt weg", "Liberation wave recedes", "Befreiungswelle ebbt ab", "La vague de libération se retire"}},
    {T::UranusOppositie, std::nullopt, {"Midlifecrisis, authentiek leven", "Midlife crisis, authentic choices", "Midlife-Krise, authentische Wahl", "Crise du milieu de vie, choix authentiques"}},
    {T::UranusOppositieEinde, std::nullopt, {"Crisisfase sluit af", "Crisis phase closes", "Krisenphase schließt", "La phase de crise se clôt"}},
    {T::UranusReturn, std::nullopt, {"Volledige Uranus-integratie", "Full Uranus integration", "Vollständige Uranus-Integration", "Intégration complète d'Uranus"}},
    {T::UranusReturnEinde, std::nullopt, {"Integratie voltooid", "Integration concludes", "Integration abgeschlossen", "L'intégration s'achève"}},
    {T::ChironReturn, std::nullopt, {"Wond wordt wijsheid", "Wound becomes wisdom", "Wunde wird zur Weisheit", "La blessure devient sagesse"}},
    {T::ChironReturnEinde, std::nullopt, {"Helingsfase sluit af", "Healing phase closes", "Heilungsphase schließt", "La phase de guérison se clôt"}},
    {T::NodalReturn, 1, {"Eerste karmische cyclus voltooid", "First karmic cycle complete", "Erster Karma-Zyklus abgeschlossen", "Premier cycle karmique accompli"}},
    {T::NodalReturn, 2, {"Bestemming wordt scherper", "Destiny sharpens", "Bestimmung wird klarer", "La destinée se précise"}},
    {T::NodalReturn, 3, {"Tweede karmische rijping", "Second karmic ripening", "Zweite karmische Reifung", "Deuxième maturation karmique"}},
    {T::NodalReturn, std::nullopt, {"Diepe zielenwijsheid", "Deep soul wisdom", "Tiefe Seelenweisheit", "Sagesse de l'âme profonde"}},
    {T::NodalOppositie, 1, {"Karma-koers bijstellen", "Karmic course correction", "Karmische Kurskorrektur", "Correction de cap karmique"}},
    {T::NodalOppositie, 2, {"Levensrichting heroriënteren", "Life direction re-oriented", "Lebensrichtung neu ausrichten", "Réorientation de la direction de vie"}},
    {T::NodalOppositie, 3, {"Karma-keerpunt midlife", "Karmic turning point", "Karma-Wendepunkt Midlife", "Tournant karmique du milieu de vie"}},
    {T::NodalOppositie, std::nullopt, {"Wijze koerscorrectie", "Wise course correction", "Weise Kurskorrektur", "Sage correction de cap"}},
    {T::PlutoKwadrant, std::nullopt, {"Diepe transformatie, ego-sterven", "Deep transformation, ego death", "Tiefe Transformation, Ego-Tod", "Transformation profonde, mort de l'ego"}},
    {T::PlutoKwadrantEinde, std::nullopt, {"Transformatiegolf trekt weg", "Transformation wave recedes", "Transformationswelle ebbt ab", "La vague transformatrice se retire"}},
    {T::PlutoDriehoek, std::nullopt, {"Integratie, levenswijsheid rijpt", "Integration, life wisdom ripens", "Integration, Lebensweisheit reift", "Intégration, sagesse de vie mûrit"}},
    {T::PlutoDriehoekEinde, std::nullopt, {"Rijpe integratie afgerond", "Mature integration complete", "Reife Integration abgeschlossen", "Intégration mature accomplie"}},
    {T::NeptunusKwadrant, std::nullopt, {"Illusies doorprikt, identiteit", "Illusions punctured, identity", "Illusionen platzen, Identität", "Illusions brisées, identité"}},
    {T::NeptunusKwadrantEinde, std::nullopt, {"Illusie-ontmanteling voltooid", "Illusion-dissolving concludes", "Illusionsauflösung abgeschlossen", "La dissolution des illusions s'achève"}},
    {T::ProgressiefNieuweMaan, 1, {"Nieuw levenshoofdstuk begint", "New life chapter begins", "Neues Lebenskapitel beginnt", "Nouveau chapitre de vie commence"}},
    {T::ProgressiefNieuweMaan, 2, {"Tweede levenshoofdstuk", "Second life chapter", "Zweites Lebenskapitel", "Deuxième chapitre de vie"}},
    {T::ProgressiefNieuweMaan, std::nullopt, {"Volgend levenshoofdstuk", "Next life chapter", "Nächstes Lebenskapitel", "Prochain chapitre de vie"}},
    {T::ProgressiefNieuweMaanEinde, std::nullopt, {"Nieuwe-maan-fase sluit af", "New-moon phase closes", "Neumond-Phase schließt sich", "La phase de nouvelle lune se clôt"}},
    {T::ProgressiefVolleMaan, std::nullopt, {"Culminatie, vruchten zichtbaar", "Culmination, fruits visible", "Höhepunkt, Früchte sichtbar", "Culmination, fruits visibles"}},
    {T::ProgressiefEersteVierkant, std::nullopt, {"Actie, doorbraak, weerstand", "Action, breakthrough, resistance", "Aktion, Durchbruch, Widerstand", "Action, percée, résistance"}},
    {T::ProgressiefLaatsteVierkant, std::nullopt, {"Herwaardering, koerscorrectie", "Re-evaluation, course correction", "Neubewertung, Kurskorrektur", "Réévaluation, correction de cap"}},
    {T::ZonneReturn, std::nullopt, {"Jaarlijkse nieuwe start", "Annual fresh start", "Jährlicher Neubeginn", "Nouveau départ annuel"}},
    {T::MaanReturn, std::nullopt, {"Maandelijkse emotionele reset", "Monthly emotional reset", "Monatlicher emotionaler Reset", "Réinitialisation émotionnelle mensuelle"}},
};

// The counterpart of Thema for firdaria periods: the ruling planet is the whole key. There is no
// ordinal, so a second cycle under the same ruler has the same theme as the first.
struct FirdariaThema {
    AstroPoint Planeet;
    // In the column order of Taal, as in Thema.
    std::array<const char*, 4> Tekst;
};

// Has one row for each of nine rulers: the Sun, the Moon, Mercury to Saturn and the two lunar
// nodes. There is no general row to fall back on, so any other point gives an empty theme.
const FirdariaThema firdariaThemas[] = {
    {AstroPoint::Zon, {"Vitaliteit, leiderschap, eer", "Vitality, leadership, honour", "Vitalität, Führung, Ehre", "Vitalité, leadership, honneur"}},
    {AstroPoint::Maan, {"Emoties, thuis, familie", "Emotions, home, family", "Gefühle, Heim, Familie", "Émotions, foyer, famille"}},
    {AstroPoint::Mercurius, {"Leren, communiceren, denken", "Learning, communication, thought", "Lernen, Kommunikation, Denken", "Apprentissage, communication, pensée"}},
    {AstroPoint::Venus, {"Liefde, kunst, harmonie", "Love, art, harmony", "Liebe, Kunst, Harmonie", "Amour, art, harmonie"}},
    {AstroPoint::Mars, {"Daadkracht, conflict, ambitie", "Action, conflict, ambition", "Tatkraft, Konflikt, Ehrgeiz", "Action, conflit, ambition"}},
    {AstroPoint::Jupiter, {"Kansen, groei, betekenis", "Opportunity, growth, meaning", "Chancen, Wachstum, Sinn", "Opportunités, croissance, sens"}},
    {AstroPoint::Saturnus, {"Discipline, beproeving, structuur", "Discipline, trial, structure", "Disziplin, Prüfung, Struktur", "Discipline, épreuve, structure"}},
    {AstroPoint::Knoop, {"Karmische ontwikkeling", "Karmic development", "Karmische Entwicklung", "Développement karmique"}},
    {AstroPoint::Zuidknoop, {"Loslaten, afsluiten", "Release, completion", "Loslassen, Abschließen", "Lâcher prise, clôture"}},
};
// clang-format on

std::string ThemaIn(Taal taal, MijlpaalType type, std::int32_t ordinaal)
{
    // Remembers the general row of the kind while the loop looks for an exact one. The choice can
    // be made only after the whole table has been read, because an exact row may stand before or
    // after the general one.
    const Thema* algemeen = nullptr;
    for (const Thema& t : themas) {
        // Rows of other kinds are passed over, so the rows of one kind need not stand together.
        if (t.Type != type) continue;
        // An empty optional never equals a number, so a general row cannot match here, not even
        // for ordinal 0. The first exact row wins: SaturnReturn with 2 returns its second row,
        // "Taking stock, harvest" in English.
        if (t.Ordinaal == ordinaal) return t.Tekst[taal];
        // Reached only by rows of the right kind whose ordinal did not match. A row for another
        // ordinal is ignored; were a kind to have two general rows, the last would count.
        if (!t.Ordinaal) algemeen = &t;
    }
    // SaturnReturn with 4 has no row of its own and gets the general "Life completion, deepening".
    // Each kind in the table has a general row, so the empty text is left for kinds with no row at
    // all, such as FirdariaPeriode.
    return algemeen ? algemeen->Tekst[taal] : "";
}

// Searches by planet and stops at the first match, so a second row for the same planet would never
// be used.
std::string FirdariaIn(Taal taal, AstroPoint planeet)
{
    for (const FirdariaThema& t : firdariaThemas)
        if (t.Planeet == planeet) return t.Tekst[taal];
    // Reached for a point that is not one of the nine rulers in the table.
    return "";
}

} // namespace

// The entry point when language and kind are known only at run time; LevenslijnRij::Maak calls it
// with the milestone's own fields. Which of the arguments count depends on the kind: the planet
// for a firdaria period, the ordinal for everything else.
std::string LevenslijnThemaContent::Voor(MijlpaalType type, std::int32_t ordinaal, AstroPoint planeet,
                                         std::string_view taalCode)
{
    // The comparison is exact and case-sensitive: "en" gives English, but "EN" and "en-GB" fall
    // through to Dutch, as does an empty code.
    const Taal taal = taalCode == "en" ? En : taalCode == "de" ? De : taalCode == "fr" ? Fr : Nl;
    // This must come before the general lookup: the main table has no row for FirdariaPeriode, so
    // without this branch each such period would have an empty theme.
    if (type == MijlpaalType::FirdariaPeriode) return FirdariaIn(taal, planeet);
    return ThemaIn(taal, type, ordinaal);
}

// Goes straight to the main table, past the firdaria branch of Voor, so FirdariaPeriode gives an
// empty text here and in the three functions that follow. Its themes come from the Firdaria
// functions below.
std::string LevenslijnThemaContent::VoorNl(MijlpaalType type, std::int32_t ordinaal)
{
    return ThemaIn(Nl, type, ordinaal);
}
// For example, UranusKwadrant with 3 has no row of its own and gives the general "Liberation from
// the outdated".
std::string LevenslijnThemaContent::VoorEn(MijlpaalType type, std::int32_t ordinaal)
{
    return ThemaIn(En, type, ordinaal);
}
// For example, SaturnKwadrant with -2 matches its own row and gives "Lebenswerk neu bewerten".
std::string LevenslijnThemaContent::VoorDe(MijlpaalType type, std::int32_t ordinaal)
{
    return ThemaIn(De, type, ordinaal);
}
// For example, NodalReturn with 4 is past the numbered rows, 1 to 3, and gives the general
// "Sagesse de l'âme profonde".
std::string LevenslijnThemaContent::VoorFr(MijlpaalType type, std::int32_t ordinaal)
{
    return ThemaIn(Fr, type, ordinaal);
}

// Needs only the planet, so a caller without a milestone can ask for the theme of a ruler.
std::string LevenslijnThemaContent::FirdariaNl(AstroPoint planeet)
{
    return FirdariaIn(Nl, planeet);
}
// For example, Venus gives "Love, art, harmony".
std::string LevenslijnThemaContent::FirdariaEn(AstroPoint planeet)
{
    return FirdariaIn(En, planeet);
}
// The two lunar nodes have separate rows: Knoop gives "Karmische Entwicklung", Zuidknoop
// "Loslassen, Abschließen".
std::string LevenslijnThemaContent::FirdariaDe(AstroPoint planeet)
{
    return FirdariaIn(De, planeet);
}
// As in the other three languages, a planet without a row gives an empty text.
std::string LevenslijnThemaContent::FirdariaFr(AstroPoint planeet)
{
    return FirdariaIn(Fr, planeet);
}

} // namespace vdv
