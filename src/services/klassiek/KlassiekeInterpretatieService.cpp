/*
 * Turns outcomes of classical astrology into readable text in Dutch, English, German or French.
 * The constant tables hold one row per planet, sign, house or condition and one column per
 * language; KiesTaal picks the column and Kies reads the cell. The name and meaning functions
 * check the row number and supply a fallback, and the Interpreteer functions build whole sentences
 * from them, with one branch per language because word order and punctuation differ. The scores,
 * flags and placements are taken as given by the caller; nothing is calculated from a chart here.
 */
#include "services/klassiek/KlassiekeInterpretatieService.h"

#include "core/base/Enum.h"
#include "core/format/Formatteer.h"

#include <array>

namespace vdv {

namespace {

// nl, en, de, fr.
enum Taal : int { Nl = 0, En = 1, De = 2, Fr = 3 };
using Woorden = std::array<const char*, 4>;

// The match is exact and case-sensitive: "EN" or "en-GB" gives Dutch, as does an empty or unknown
// code. The result is one of the four column numbers, so it can index a Woorden row without a
// further check.
Taal KiesTaal(std::string_view taal) noexcept
{
    if (taal == "en") return En;
    if (taal == "de") return De;
    if (taal == "fr") return Fr;
    return Nl;
}

// French puts a no-break space before ":" and ";".
constexpr const char* Nbsp = "\u00A0";

// Formats by the current culture, not by the `taal` argument of the callers; that argument chooses
// words and leaves the notation of numbers alone.
std::string Getal(int waarde)
{
    return FormatteerGetal(waarde, {}, Cultuur::Huidig());
}

// Puts the sign in front without looking at the value, so zero becomes "+0".
// InterpreteerBonificatie and InterpreteerHuisSoort split off negative scores before they call
// this and use Getal for those, which brings its own minus.
std::string Plus(int waarde)
{
    return "+" + Getal(waarde);
}

// The row is the number of the AstroPoint, 0 for the Sun up to 9 for Pluto. The order must follow
// the enum, and PlaneetPrincipes below must keep the same order, or names and meanings would no
// longer belong together.
constexpr std::array<Woorden, 10> PlaneetNamen = {{
    {"Zon", "Sun", "Sonne", "Soleil"},
    {"Maan", "Moon", "Mond", "Lune"},
    {"Mercurius", "Mercury", "Merkur", "Mercure"},
    {"Venus", "Venus", "Venus", "Vénus"},
    {"Mars", "Mars", "Mars", "Mars"},
    {"Jupiter", "Jupiter", "Jupiter", "Jupiter"},
    {"Saturnus", "Saturn", "Saturn", "Saturne"},
    {"Uranus", "Uranus", "Uranus", "Uranus"},
    {"Neptunus", "Neptune", "Neptun", "Neptune"},
    {"Pluto", "Pluto", "Pluto", "Pluton"},
}};

// German names a sign with its article: "im Widder", "in der Waage", "in den Fischen".
constexpr std::array<const char*, 12> TekenImDe = {
    "im Widder",    "im Stier",    "in den Zwillingen", "im Krebs",     "im Löwen",      "in der Jungfrau",
    "in der Waage", "im Skorpion", "im Schützen",       "im Steinbock", "im Wassermann", "in den Fischen"};

// Each phrase, the numeric fallback included, starts with a small "i". The German branch of
// InterpreteerHuisHeerser depends on that when it swaps the first letter for a capital, so a
// phrase with another first letter would come out wrong there.
std::string TekenIn(Zodiac teken)
{
    const int n = AlsGetal(teken);
    return n >= 0 && n < 12 ? TekenImDe[static_cast<std::size_t>(n)] : "in " + std::to_string(n);
}

// Row 0 is Aries and row 11 Pisces, following the number of the Zodiac value. TekenImDe,
// TekenKwaliteiten and ReleasingThemas are read with the same number and need the same order.
constexpr std::array<Woorden, 12> TekenNamen = {{
    {"Ram", "Aries", "Widder", "Bélier"},
    {"Stier", "Taurus", "Stier", "Taureau"},
    {"Tweelingen", "Gemini", "Zwillinge", "Gémeaux"},
    {"Kreeft", "Cancer", "Krebs", "Cancer"},
    {"Leeuw", "Leo", "Löwe", "Lion"},
    {"Maagd", "Virgo", "Jungfrau", "Vierge"},
    {"Weegschaal", "Libra", "Waage", "Balance"},
    {"Schorpioen", "Scorpio", "Skorpion", "Scorpion"},
    {"Boogschutter", "Sagittarius", "Schütze", "Sagittaire"},
    {"Steenbok", "Capricorn", "Steinbock", "Capricorne"},
    {"Waterman", "Aquarius", "Wassermann", "Verseau"},
    {"Vissen", "Pisces", "Fische", "Poissons"},
}};

// Row 0 belongs to house 1, so readers subtract one from the house number. The phrases start with
// a small letter because they also stand between brackets in the middle of a sentence.
constexpr std::array<Woorden, 12> HuisBetekenissen = {{
    {"identiteit, lichaam", "identity, body", "Identität, Körper", "identité, corps"},
    {"bezit, middelen", "possessions, resources", "Besitz, Ressourcen", "biens, ressources"},
    {"communicatie, broers/zussen", "communication, siblings", "Kommunikation, Geschwister",
     "communication, frères et sœurs"},
    {"thuis, familie", "home, family", "Zuhause, Familie", "foyer, famille"},
    {"plezier, kinderen", "pleasure, children", "Vergnügen, Kinder", "plaisir, enfants"},
    {"werk, gezondheid", "work, health", "Arbeit, Gesundheit", "travail, santé"},
    {"partnerschap", "partnership", "Partnerschaft", "partenariat"},
    {"transformatie, erfenis", "transformation, inheritance", "Wandlung, Erbe", "transformation, héritage"},
    {"filosofie, reizen", "philosophy, travel", "Philosophie, Reisen", "philosophie, voyages"},
    {"carrière, reputatie", "career, reputation", "Beruf, Ansehen", "carrière, réputation"},
    {"vrienden, wensen", "friends, wishes", "Freunde, Wünsche", "amis, espérances"},
    {"verborgen zaken, spiritualiteit", "hidden matters, spirituality", "Verborgenes, Spiritualität",
     "choses cachées, spiritualité"},
}};

// Each word ends in a blank, as the house number is joined straight on. German has a capital
// because it is a noun; the others are lower case, like the meanings they stand in for.
constexpr Woorden HuisWoord = {"huis ", "house ", "Haus ", "maison "};

// Describes how a planet acts in a sign, used for the sign in which a house ruler stands. What a
// releasing period in that sign brings is kept apart in ReleasingThemas, so a change to one table
// does not alter the other text.
constexpr std::array<Woorden, 12> TekenKwaliteiten = {{
    {"initiatiefkracht, moed, pioniersenergie", "initiative, courage, pioneering energy",
     "Initiative, Mut, Pioniergeist", "esprit d'initiative, courage, énergie pionnière"},
    {"standvastigheid, zintuiglijk genot, uithoudingsvermogen", "steadiness, sensory pleasure, endurance",
     "Beständigkeit, Sinnesfreude, Ausdauer", "constance, plaisir des sens, endurance"},
    {"veelzijdigheid, nieuwsgierigheid, communicatieve beweeglijkheid", "versatility, curiosity, communicative agility",
     "Vielseitigkeit, Neugier, kommunikative Beweglichkeit", "polyvalence, curiosité, aisance dans l'échange"},
    {"gevoeligheid, zorg, verbondenheid met wortels", "sensitivity, nurturing, attachment to roots",
     "Empfindsamkeit, Fürsorge, Verbundenheit mit den Wurzeln", "sensibilité, sollicitude, attachement aux racines"},
    {"zelfexpressie, trots, leiderschapsimpuls", "self-expression, pride, leadership impulse",
     "Selbstausdruck, Stolz, Führungsdrang", "expression de soi, fierté, élan de commandement"},
    {"precisie, dienstgerichtheid, onderscheidend vermogen", "precision, service orientation, discriminating analysis",
     "Genauigkeit, Dienstbereitschaft, Unterscheidungsvermögen", "précision, sens du service, discernement"},
    {"evenwichtszoeken, esthetisch gevoel, relationele harmonie",
     "balance-seeking, aesthetic sense, relational harmony",
     "Streben nach Ausgleich, Sinn für Schönheit, Harmonie in Beziehungen",
     "recherche d'équilibre, sens esthétique, harmonie relationnelle"},
    {"diepgang, intensiteit, transformatieve drang", "depth, intensity, transformative drive",
     "Tiefe, Intensität, Drang zur Wandlung", "profondeur, intensité, besoin de transformation"},
    {"expansie, idealisme, zin-zoeken", "expansion, idealism, quest for meaning", "Expansion, Idealismus, Sinnsuche",
     "expansion, idéalisme, quête de sens"},
    {"ambitie, discipline, geduldig opbouwen van structuur", "ambition, discipline, patient structure-building",
     "Ehrgeiz, Disziplin, geduldiger Aufbau von Strukturen", "ambition, discipline, construction patiente"},
    {"originaliteit, gemeenschapsbewustzijn, vernieuwing", "originality, community consciousness, innovation",
     "Originalität, Gemeinschaftssinn, Erneuerung", "originalité, conscience collective, innovation"},
    {"compassie, intuïtie, grensoverschrijding", "compassion, intuition, transcendence of boundaries",
     "Mitgefühl, Intuition, Überschreiten von Grenzen", "compassion, intuition, dépassement des limites"},
}};

// One row per sign, with the subjects of a period in it. The phrases have no full stop, because
// the warning of LoosingOfBond or a line break may follow directly.
constexpr std::array<Woorden, 12> ReleasingThemas = {{
    {"nieuwe beginnen, frisse impulsen, daadkrachtig handelen", "new beginnings, fresh starts, assertive action",
     "Neubeginn, frische Impulse, tatkräftiges Handeln", "nouveaux départs, élans neufs, action résolue"},
    {"materiële consolidatie, financiën, zintuiglijk welzijn", "material consolidation, finances, sensory wellbeing",
     "materielle Festigung, Finanzen, sinnliches Wohlbefinden",
     "consolidation matérielle, finances, bien-être des sens"},
    {"communicatie, leren, korte reizen, broers/zussen-thema's",
     "communication, learning, short journeys, sibling matters",
     "Kommunikation, Lernen, kurze Reisen, Geschwisterthemen",
     "communication, apprentissage, courts voyages, questions fraternelles"},
    {"thuis, familie, emotionele grondslagen, het verleden", "home, family, emotional foundations, the past",
     "Zuhause, Familie, emotionale Grundlagen, die Vergangenheit", "foyer, famille, assises émotionnelles, le passé"},
    {"creatieve projecten, kinderen, zelfexpressie, erkenning",
     "creative projects, children, self-expression, recognition",
     "kreative Projekte, Kinder, Selbstausdruck, Anerkennung",
     "projets créatifs, enfants, expression de soi, reconnaissance"},
    {"gezondheidskwesties, dagelijks werk, dienst, detailtaken", "health concerns, daily work, service, detailed tasks",
     "Gesundheitsfragen, tägliche Arbeit, Dienst, Detailarbeit",
     "questions de santé, travail quotidien, service, tâches minutieuses"},
    {"partnerschappen, huwelijk, juridische zaken, open tegenstanders",
     "partnerships, marriage, legal matters, open adversaries",
     "Partnerschaften, Ehe, Rechtsangelegenheiten, offene Gegner",
     "partenariats, mariage, affaires juridiques, adversaires déclarés"},
    {"crisis, transformatie, gedeelde middelen, diepe verandering",
     "crisis, transformation, shared resources, deep change",
     "Krise, Wandlung, gemeinsame Ressourcen, tiefgreifende Veränderung",
     "crise, transformation, ressources partagées, changement profond"},
    {"hoger onderwijs, verre reizen, filosofie, zingeving", "higher education, long travel, philosophy, meaning",
     "höhere Bildung, Fernreisen, Philosophie, Sinngebung",
     "études supérieures, voyages lointains, philosophie, quête de sens"},
    {"carrière-hoogtepunt, autoriteit, reputatie, publieke rollen", "career peak, authority, reputation, public roles",
     "beruflicher Höhepunkt, Autorität, Ansehen, öffentliche Rollen",
     "sommet de carrière, autorité, réputation, rôles publics"},
    {"vrienden, sociale netwerken, winsten, groepsprojecten", "friends, social networks, gains, group projects",
     "Freunde, soziale Netzwerke, Gewinne, Gruppenprojekte", "amis, réseaux, gains, projets collectifs"},
    {"terugtrekking, verborgen zaken, spiritueel werk, afsluitingen",
     "retreat, hidden matters, spiritual work, endings", "Rückzug, Verborgenes, spirituelle Arbeit, Abschlüsse",
     "retrait, choses cachées, travail spirituel, fins de cycle"},
}};

// Serves when the sign number falls outside the table, so that a period text still has something
// after its colon.
constexpr Woorden AlgemeenReleasingThema = {"algemene releasing-thema's", "general releasing themes",
                                            "allgemeine Themen des zodiakalen Lösens",
                                            "thèmes généraux de la libération zodiacale"};

// Has ten rows like PlaneetNamen. Adding a planet means extending both tables, since PlaneetNaam
// and PlaneetPrincipe each take their limit from the size of their own table.
constexpr std::array<Woorden, 10> PlaneetPrincipes = {{
    {"vitaliteit, autoriteit, wil, identiteit", "vitality, authority, will, identity",
     "Vitalität, Autorität, Wille, Identität", "vitalité, autorité, volonté, identité"},
    {"emoties, instincten, gewoonten, het publiek", "emotions, instincts, habits, the public",
     "Gefühle, Instinkte, Gewohnheiten, die Öffentlichkeit", "émotions, instincts, habitudes, le public"},
    {"intellect, communicatie, handel, redeneren", "intellect, communication, trade, reasoning",
     "Verstand, Kommunikation, Handel, Urteilskraft", "intellect, communication, commerce, raisonnement"},
    {"schoonheid, liefde, harmonie, genot", "beauty, love, harmony, pleasure", "Schönheit, Liebe, Harmonie, Genuss",
     "beauté, amour, harmonie, plaisir"},
    {"actie, aandrijving, conflict, lichamelijke energie", "action, drive, conflict, physical energy",
     "Tatkraft, Antrieb, Konflikt, körperliche Energie", "action, élan, conflit, énergie physique"},
    {"expansie, wijsheid, overvloed, optimisme", "expansion, wisdom, abundance, optimism",
     "Expansion, Weisheit, Fülle, Optimismus", "expansion, sagesse, abondance, optimisme"},
    {"discipline, beperking, structuur, tijd", "discipline, limitation, structure, time",
     "Disziplin, Begrenzung, Struktur, Zeit", "discipline, limitation, structure, temps"},
    {"plotselinge verandering, innovatie, vrijheid", "sudden change, innovation, freedom",
     "plötzliche Veränderung, Innovation, Freiheit", "changement soudain, innovation, liberté"},
    {"oplossing, idealisme, mystiek", "dissolution, idealism, mysticism", "Auflösung, Idealismus, Mystik",
     "dissolution, idéalisme, mysticisme"},
    {"transformatie, kracht, dood en wedergeboorte", "transformation, power, death and rebirth",
     "Wandlung, Macht, Tod und Wiedergeburt", "transformation, pouvoir, mort et renaissance"},
}};

// Source citations, each with its leading blank.
constexpr Woorden CitaatReceptie = {" (Ibn Ezra, Begin van de wijsheid)", " (Ibn Ezra, The Beginning of Wisdom)",
                                    " (Ibn Ezra, Der Anfang der Weisheit)",
                                    " (Ibn Ezra, Le Commencement de la sagesse)"};
// The French cell carries a no-break space before the semicolon, written into the text itself
// because the citation is appended as a whole.
constexpr Woorden CitaatAlmuten = {" (Ibn Ezra, Begin van de wijsheid; Bonatti, Liber Astronomiae)",
                                   " (Ibn Ezra, The Beginning of Wisdom; Bonatti, Liber Astronomiae)",
                                   " (Ibn Ezra, Der Anfang der Weisheit; Bonatti, Liber Astronomiae)",
                                   " (Ibn Ezra, Le Commencement de la sagesse\u00A0; Bonatti, Liber Astronomiae)"};
constexpr Woorden CitaatSekte = {" (Ptolemaeus, Tetrabiblos I.7)", " (Ptolemy, Tetrabiblos I.7)",
                                 " (Ptolemäus, Tetrabiblos I.7)", " (Ptolémée, Tétrabible I.7)"};
constexpr Woorden CitaatHayyiz = {" (Abu Ma'shar, Verkorte inleiding)",
                                  " (Abu Ma'shar, Abbreviation of the Introduction)",
                                  " (Abu Ma'shar, Kurze Einführung)", " (Abu Ma'shar, Abrégé de l'introduction)"};
// Added to the net-malefic text of InterpreteerBonificatie and not to the net-benefic one.
constexpr Woorden CitaatBonificatie = {
    " (Porphyrius, Inleiding tot de Tetrabiblos)", " (Porphyry, Introduction to the Tetrabiblos)",
    " (Porphyrios, Einführung in die Tetrabiblos)", " (Porphyre, Introduction au Tétrabible)"};

// Starts with a blank because it is joined directly to the theme of the period, before the line
// break. The term itself stays English in all four languages.
constexpr Woorden LoosingOfBond = {
    " ⚠ Loosing of the Bond: activering — crisis, kans of grote levensovergang.",
    " ⚠ Loosing of the Bond: activating — crisis, opportunity or major life transition.",
    " ⚠ Loosing of the Bond: Aktivierung — Krise, Chance oder großer Lebensübergang.",
    " ⚠ Loosing of the Bond\u00A0: activation — crise, occasion ou grande transition de vie.",
};

// Used inside a compound or phrase, which fixes case and form: "dag" + "-kaart", "Tag" +
// "horoskop", "thème de " + "jour". A replacement word has to fit all the places in
// InterpreteerSect where it is joined.
constexpr Woorden Dag = {"dag", "day", "Tag", "jour"};
constexpr Woorden Nacht = {"nacht", "night", "Nacht", "nuit"};

// The rows are angular, succedent and cadent, in the order of the numbers 0, 1 and 2 that
// InterpreteerHuisSoort derives from the house type.
constexpr std::array<Woorden, 3> HuisSoorten = {{
    {"hoekig", "angular", "Eckhaus", "angulaire"},
    {"succedeent", "succedent", "nachfolgendes Haus", "succédant"},
    {"cadent", "cadent", "fallendes Haus", "cadent"},
}};

// Row order must equal the order of the flags in InterpreteerHuisSoort, as both are read with one
// index. The points between the brackets are fixed text; they are not taken from the score that is
// passed in, so a change of the scoring must be carried over here by hand.
constexpr std::array<Woorden, 6> Opmerkingen = {{
    {" — cazimi (in het hart van de Zon, +5)", " — cazimi (heart of the Sun, +5)",
     " — Cazimi (im Herzen der Sonne, +5)", " — cazimi (au cœur du Soleil, +5)"},
    {" — verbrand (−5)", " — combust (−5)", " — verbrannt (−5)", " — combuste (−5)"},
    {" — retrograde (−5)", " — retrograde (−5)", " — rückläufig (−5)", " — rétrograde (−5)"},
    {" — volledig hayyiz (+6)", " — fully hayyiz (+6)", " — voll in Hayyiz (+6)", " — pleinement en hayyiz (+6)"},
    {" — in vreugde (+5)", " — in joy (+5)", " — in Freude (+5)", " — en joie (+5)"},
    {" — peregrien (geen essentiële waardigheid, −5)", " — peregrine (no essential dignity, −5)",
     " — peregrin (keine essentielle Würde, −5)", " — pérégrin (sans dignité essentielle, −5)"},
}};

// Does not check the index, so callers must have compared it with the table first; a negative
// number would turn into a huge one in the cast. The size is a template parameter, which lets one
// function read the tables of 3, 6, 10 and 12 rows.
template <std::size_t N> const char* Kies(const std::array<Woorden, N>& tabel, int index, Taal t)
{
    return tabel[static_cast<std::size_t>(index)][t];
}

} // namespace

// A point outside the table, such as an angle, gets the general name from NaamOfGetal, which does
// not receive the language. A sentence can therefore contain a name that is not translated.
std::string KlassiekeInterpretatieService::PlaneetNaam(AstroPoint planeet, std::string_view taal)
{
    const int n = AlsGetal(planeet);
    if (n >= 0 && n < static_cast<int>(PlaneetNamen.size())) return Kies(PlaneetNamen, n, KiesTaal(taal));
    return NaamOfGetal(planeet);
}

// An unknown sign yields its bare number, counted from 0, so the surrounding sentence can still be
// formed.
std::string KlassiekeInterpretatieService::TekenNaam(Zodiac teken, std::string_view taal)
{
    const int n = AlsGetal(teken);
    if (n >= 0 && n < 12) return Kies(TekenNamen, n, KiesTaal(taal));
    return std::to_string(n);
}

// House 1 reads row 0 and house 12 row 11. Any other number is named instead of described: 13 in
// English gives "house 13".
std::string KlassiekeInterpretatieService::HuisBetekenis(int huis, std::string_view taal)
{
    const Taal t = KiesTaal(taal);
    if (huis >= 1 && huis <= 12) return Kies(HuisBetekenissen, huis - 1, t);
    return HuisWoord[t] + Getal(huis);
}

// The dash fills the place of an unknown quality, so the line that announces it in
// InterpreteerHuisHeerser does not end in nothing.
std::string KlassiekeInterpretatieService::TekenKwaliteit(Zodiac teken, std::string_view taal)
{
    const int n = AlsGetal(teken);
    if (n >= 0 && n < 12) return Kies(TekenKwaliteiten, n, KiesTaal(taal));
    return "—";
}

// Unlike the qualities, the themes fall back on a real phrase and not on a dash, because the theme
// is the main part of the period text.
std::string KlassiekeInterpretatieService::ReleasingThema(Zodiac teken, std::string_view taal)
{
    const int n = AlsGetal(teken);
    if (n >= 0 && n < 12) return Kies(ReleasingThemas, n, KiesTaal(taal));
    return AlgemeenReleasingThema[KiesTaal(taal)];
}

// Covers the same ten planets as PlaneetNaam. Other points get a dash, even though their name can
// still be shown.
std::string KlassiekeInterpretatieService::PlaneetPrincipe(AstroPoint planeet, std::string_view taal)
{
    const int n = AlsGetal(planeet);
    if (n >= 0 && n < static_cast<int>(PlaneetPrincipes.size())) return Kies(PlaneetPrincipes, n, KiesTaal(taal));
    return "—";
}

// Gives four lines: the ruler and its place, its principle, the quality of its sign, and the field
// of the house it stands in. For house 1 ruled by Mars in Leo in house 5, the first line in
// English is "House 1 (identity, body) is ruled by Mars, placed in Leo (House 5)."
std::string KlassiekeInterpretatieService::InterpreteerHuisHeerser(int huis, AstroPoint heerser, Zodiac heerserTeken,
                                                                   int heerserHuis, std::string_view taal) const
{
    // All parts are fetched before the branches, with the same `taal`, so that the four versions
    // differ in wording alone. HuisBetekenis is used twice, for the ruled house and for the house
    // the ruler stands in.
    const std::string h = Getal(huis);
    const std::string hh = Getal(heerserHuis);
    const std::string p = PlaneetNaam(heerser, taal);
    const std::string tk = TekenNaam(heerserTeken, taal);
    const std::string betekenis = HuisBetekenis(huis, taal);
    const std::string principe = PlaneetPrincipe(heerser, taal);
    const std::string kwaliteit = TekenKwaliteit(heerserTeken, taal);
    const std::string gebied = HuisBetekenis(heerserHuis, taal);
    switch (KiesTaal(taal)) {
    case En:
        return "House " + h + " (" + betekenis + ") is ruled by " + p + ", placed in " + tk + " (House " + hh + ").\n" +
               p + " principle: " + principe + "\nIn " + tk + ": " + kwaliteit + "\nPlacement in House " + hh + ": " +
               gebied + " becomes the domain of expression.";
    case De: {
        // German needs the sign with its preposition and article, which TekenNaam does not give;
        // the plain name in `tk` goes unused in this branch.
        const std::string in = TekenIn(heerserTeken);
        // The phrase occurs twice, first inside the sentence and then at the start of a line.
        // There "I" + substr(1) makes "Im Widder" out of "im Widder"; substr(1) requires a phrase
        // that is not empty, which TekenIn ensures.
        return "Haus " + h + " (" + betekenis + ") wird von " + p + " regiert, " + in + " stehend (Haus " + hh +
               ").\nPrinzip von " + p + ": " + principe + "\nI" + in.substr(1) + ": " + kwaliteit +
               "\nStellung in Haus " + hh + ": " + gebied + " wird zum Feld des Ausdrucks.";
    }
    // The no-break space comes before the colon as a separate piece, so that a line is not broken
    // between the word and its punctuation.
    case Fr:
        return "La maison " + h + " (" + betekenis + ") est gouvernée par " + p + ", en " + tk + " (maison " + hh +
               ").\n" + p + " — principe" + Nbsp + ": " + principe + "\nEn " + tk + Nbsp + ": " + kwaliteit +
               "\nPlacement en maison " + hh + Nbsp + ": " + gebied + " devient le domaine d'expression.";
    // KiesTaal maps unknown codes to Nl, and Nl has no case of its own, so the Dutch text serves
    // as the default here and in the other switches.
    default:
        return "Huis " + h + " (" + betekenis + ") wordt geregeerd door " + p + ", geplaatst in " + tk + " (Huis " +
               hh + ").\nPrincipe van " + p + ": " + principe + "\nIn " + tk + ": " + kwaliteit +
               "\nPlaatsing in Huis " + hh + ": " + gebied + " wordt het uitingsgebied.";
    }
}

// The names and the kind of reception are printed as received, so the caller must supply them in
// the language of `taal`. For a one-sided reception the order matters: A is the planet that is
// dignified in the domain of B. In the mutual text the two play equal parts.
std::string KlassiekeInterpretatieService::InterpreteerReceptie(std::string_view naamA, std::string_view naamB,
                                                                std::string_view soort, bool isWederzijds,
                                                                std::string_view taal) const
{
    const Taal t = KiesTaal(taal);
    const std::string a(naamA), b(naamB), s(soort);
    // Every branch of this switch returns, so the one-sided texts below need no test of their own.
    // The citation belongs to the mutual texts.
    if (isWederzijds) {
        switch (t) {
        case En:
            return "Mutual reception between " + a + " and " + b + " (" + s +
                   "): each planet is dignified in the other's domain, forming a powerful bond of support and "
                   "exchange." +
                   CitaatReceptie[t];
        case De:
            return "Gegenseitige Rezeption zwischen " + a + " und " + b + " (" + s +
                   "): Jeder Planet steht in der Würde des anderen — ein starkes Band gegenseitiger Unterstützung." +
                   CitaatReceptie[t];
        case Fr:
            return "Réception mutuelle entre " + a + " et " + b + " (" + s + ")" + Nbsp +
                   ": chaque planète est en dignité dans le domaine de l'autre — un lien puissant de soutien "
                   "réciproque." +
                   CitaatReceptie[t];
        default:
            return "Wederzijdse receptie tussen " + a + " en " + b + " (" + s +
                   "): elke planeet is waardig in het domein van de ander — een krachtige band van wederzijdse "
                   "ondersteuning." +
                   CitaatReceptie[t];
        }
    }
    switch (t) {
    case En:
        return "Partial reception: " + a + " is dignified in " + b + "'s domain (" + s +
               "), creating a one-directional resource flow.";
    case De:
        return "Einseitige Rezeption: " + a + " steht in der Würde von " + b + " (" + s +
               "), ein Austausch von Kräften in nur eine Richtung.";
    case Fr:
        // The first piece is made a std::string because two character pointers cannot be added.
        // With a string in front, the rest of the chain can be joined from left to right.
        return std::string("Réception simple") + Nbsp + ": " + a + " est en dignité dans le domaine que gouverne " + b +
               " (" + s + "), un échange de ressources à sens unique.";
    default:
        return "Partiële receptie: " + a + " is waardig in het domein van " + b + " (" + s +
               "), een eenzijdige hulpbron-uitwisseling.";
    }
}

// The second line explains the term almuten, so the text can be read on its own. Score and planet
// are printed as given; whether this planet really has the highest score is for the caller to
// ensure.
std::string KlassiekeInterpretatieService::InterpreteerHuisAlmuten(int huis, AstroPoint almuten, int score,
                                                                   std::string_view taal) const
{
    const Taal t = KiesTaal(taal);
    const std::string h = Getal(huis);
    const std::string betekenis = HuisBetekenis(huis, taal);
    const std::string p = PlaneetNaam(almuten, taal);
    // The score gets its plus sign without a test, so this text expects a value of zero or more.
    const std::string s = Plus(score);
    switch (t) {
    case En:
        return "The almuten of House " + h + " (" + betekenis + ") is " + p + " (score: " + s +
               ").\nThe almuten represents the planet with the greatest essential strength over this house cusp — "
               "potentially stronger than the formal ruler." +
               CitaatAlmuten[t];
    case De:
        return "Der Almuten von Haus " + h + " (" + betekenis + ") ist " + p + " (Punktzahl: " + s +
               ").\nDer Almuten ist der Planet mit der größten essentiellen Würde über dieser Häuserspitze — "
               "möglicherweise einflussreicher als der formale Herrscher." +
               CitaatAlmuten[t];
    case Fr:
        return "L'almuten de la maison " + h + " (" + betekenis + ") est " + p + " (score" + Nbsp + ": " + s +
               ").\nL'almuten est la planète la plus forte en dignité essentielle sur cette cuspide — parfois plus "
               "influente que le maître en titre." +
               CitaatAlmuten[t];
    default:
        return "De almuten van Huis " + h + " (" + betekenis + ") is " + p + " (score: " + s +
               ").\nDe almuten is de planeet met de hoogste essentiële waarde over deze huiscusp — mogelijk "
               "invloedrijker dan de formele heerser." +
               CitaatAlmuten[t];
    }
}

// The planet is named twice, in the heading and as the subject of the second line. The source is
// mentioned in the sentence itself, which is why no citation is appended as in
// InterpreteerHuisAlmuten.
std::string KlassiekeInterpretatieService::InterpreteerAlmutenFiguris(AstroPoint planeet, int totaalScore,
                                                                      std::string_view taal) const
{
    const std::string p = PlaneetNaam(planeet, taal);
    const std::string s = Plus(totaalScore);
    switch (KiesTaal(taal)) {
    case En:
        return "Almuten Figuris: " + p + " (total score: " + s + ").\n" + p +
               " holds the highest cumulative essential dignity across the major significators of this chart — the "
               "overall chart ruler per Ibn Ezra.";
    case De:
        return "Almuten Figuris: " + p + " (Gesamtpunktzahl: " + s + ").\n" + p +
               " besitzt die höchste gesammelte essentielle Würde über die Hauptsignifikatoren dieses Horoskops — "
               "der übergeordnete Herrscher des Horoskops nach Ibn Ezra.";
    case Fr:
        // Built from a std::string for the same reason as the one-sided French reception: the text
        // would otherwise begin with two character pointers, which cannot be added.
        return std::string("Almuten Figuris") + Nbsp + ": " + p + " (score total" + Nbsp + ": " + s + ").\n" + p +
               " cumule la plus haute dignité essentielle sur les principaux significateurs de ce thème — le maître "
               "général du thème selon Ibn Ezra.";
    default:
        return "Almuten Figuris: " + p + " (totaalscore: " + s + ").\n" + p +
               " bezit de hoogste gecumuleerde essentiële waarde over de hoofdsignificatoren van deze kaart — de "
               "algehele kaartheerser volgens Ibn Ezra.";
    }
}

// The two flags work independently. `isLoosingOfBond` adds a warning to the first line, and
// `isActief` chooses the second line, so a period that is not active now can still carry the
// warning.
std::string KlassiekeInterpretatieService::InterpreteerReleasingPeriode(Zodiac teken, AstroPoint heerser, bool isActief,
                                                                        bool isLoosingOfBond,
                                                                        std::string_view taal) const
{
    const Taal t = KiesTaal(taal);
    const std::string tk = TekenNaam(teken, taal);
    const std::string p = PlaneetNaam(heerser, taal);
    const std::string thema = ReleasingThema(teken, taal);
    // Without the flag this is an empty string, so the branches can join it without a condition
    // and the theme is followed directly by the line break.
    const std::string lob = isLoosingOfBond ? LoosingOfBond[t] : "";
    switch (t) {
    case En:
        // An active Aries period without the warning reads "Aries period (ruler: Mars): new
        // beginnings, fresh starts, assertive action", followed by "⚡ Currently active period." on
        // the next line.
        return tk + " period (ruler: " + p + "): " + thema + lob + "\n" +
               (isActief ? "⚡ Currently active period." : "Inactive — part of the broader releasing cycle.");
    case De:
        return "Periode " + tk + " (Herrscher: " + p + "): " + thema + lob + "\n" +
               (isActief ? "⚡ Derzeit aktive Periode." : "Inaktiv — Teil des größeren Zyklus des Lösens.");
    case Fr:
        return "Période " + tk + " (maître" + Nbsp + ": " + p + ")" + Nbsp + ": " + thema + lob + "\n" +
               (isActief ? "⚡ Période actuellement active."
                         : "Inactive — élément du cycle plus large de la libération zodiacale.");
    default:
        return "Periode " + tk + " (heerser: " + p + "): " + thema + lob + "\n" +
               (isActief ? "⚡ Momenteel actieve periode." : "Inactief — onderdeel van de bredere releasingcyclus.");
    }
}

// Three outcomes are tested from strong to weak: hayyiz, in sect, out of sect. The planet's state
// is not derived from the chart here, so the flags must already agree with each other.
std::string KlassiekeInterpretatieService::InterpreteerSect(AstroPoint planeet, bool isDagkaart, bool inSekte,
                                                            bool inHayyiz, std::string_view taal) const
{
    const Taal t = KiesTaal(taal);
    const std::string p = PlaneetNaam(planeet, taal);
    // Hayyiz goes first and every branch returns, so `inSekte` and `isDagkaart` have no effect on
    // this text. Tested after the sect, it would be hidden whenever both flags are set.
    if (inHayyiz) {
        switch (t) {
        case En:
            return p + " is in Hayyiz — in full sect harmony, elevated in condition." + CitaatHayyiz[t];
        case De:
            return p + " ist in Hayyiz — in vollem Einklang mit der Sekte, in gehobener Verfassung." + CitaatHayyiz[t];
        case Fr:
            return p + " est en hayyiz — en pleine harmonie de secte, dans une condition rehaussée." + CitaatHayyiz[t];
        default:
            return p + " is in Hayyiz — in volledige sekt-harmonie, verhoogde conditie." + CitaatHayyiz[t];
        }
    }
    // Needed by the two sect texts below and not by the hayyiz text, which does not mention day or
    // night.
    const std::string d = isDagkaart ? Dag[t] : Nacht[t];
    if (inSekte) {
        switch (t) {
        case En:
            return p + " is in sect in this " + d + " chart — operating with greater ease and benefic expression." +
                   CitaatSekte[t];
        // The word is joined to "horoskop" without a blank, giving "Taghoroskop" or
        // "Nachthoroskop".
        case De:
            return p + " ist in der Sekte in diesem " + d +
                   "horoskop — wirkt mit größerer Leichtigkeit und wohltätigem Ausdruck." + CitaatSekte[t];
        case Fr:
            return p + " est en secte dans ce thème de " + d +
                   " — agit avec plus d'aisance et une expression bénéfique." + CitaatSekte[t];
        default:
            return p + " is in sekte in deze " + d + "-kaart — werkt met meer gemak en gunstige uitdrukking." +
                   CitaatSekte[t];
        }
    }
    // Reached when neither flag is set. These texts name a tendency towards harm and cite the same
    // source as the texts for a planet in sect.
    switch (t) {
    case En:
        return p + " is out of sect in this " + d +
               " chart — greater tendency toward malefic expression; strength may turn toward harm." + CitaatSekte[t];
    case De:
        return p + " steht gegen die Sekte in diesem " + d +
               "horoskop — stärkere Neigung zu schädlicher Wirkung; Stärke kann in Schaden umschlagen." +
               CitaatSekte[t];
    case Fr:
        // French also wants the no-break space before a semicolon, so the sentence is cut in two
        // at that point.
        return p + " est contre la secte dans ce thème de " + d + " — tendance plus marquée à l'expression maléfique" +
               Nbsp + "; sa force peut devenir nuisible." + CitaatSekte[t];
    default:
        return p + " staat buiten sekte in deze " + d + "-kaart — sterkere neiging tot schadelijke uitwerking." +
               CitaatSekte[t];
    }
}

// The sign of the score chooses the text: -3 gives the net-malefic one with "-3" in a culture that
// writes its minus that way, and 4 gives the net-benefic one with "+4".
std::string KlassiekeInterpretatieService::InterpreteerBonificatie(AstroPoint planeet, int score,
                                                                   std::string_view taal) const
{
    const Taal t = KiesTaal(taal);
    const std::string p = PlaneetNaam(planeet, taal);
    if (score < 0) {
        // Getal and not Plus, since the number already carries a minus.
        const std::string s = Getal(score);
        switch (t) {
        case En:
            return p + " is net-malefic (score: " + s +
                   "): more planets harm than support it — challenges likely in the domains of " + p + "." +
                   CitaatBonificatie[t];
        case De:
            return p + " ist netto-malefisch (Punktzahl: " + s +
                   "): mehr Planeten schaden als stützen — Herausforderungen in den Bereichen von " + p + "." +
                   CitaatBonificatie[t];
        case Fr:
            return p + " est globalement maléfique (score" + Nbsp + ": " + s + ")" + Nbsp +
                   ": les atteintes l'emportent sur les soutiens — des difficultés sont probables dans les domaines "
                   "que signifie " +
                   p + "." + CitaatBonificatie[t];
        // The planet's name comes back at the end as the owner of the domains, so it is joined
        // twice; a new wording must keep both places.
        default:
            return p + " is netto-malefisch (score: " + s +
                   "): meer planeten schaden dan ondersteunen — uitdagingen in de domeinen van " + p + "." +
                   CitaatBonificatie[t];
        }
    }
    // The negative case has returned in full above, so the plus sign fits every score that arrives
    // here.
    const std::string s = Plus(score);
    switch (t) {
    case En:
        return p + " is net-benefic (score: " + s +
               "): more planets support than harm it — favourable for significations of " + p + ".";
    case De:
        return p + " ist netto-benefisch (Punktzahl: " + s +
               "): mehr Planeten stützen als schaden — günstig für die Bedeutungen von " + p + ".";
    case Fr:
        return p + " est globalement bénéfique (score" + Nbsp + ": " + s + ")" + Nbsp +
               ": les soutiens l'emportent sur les atteintes — favorable à ce que signifie " + p + ".";
    default:
        return p + " is netto-benefisch (score: " + s +
               "): meer planeten ondersteunen dan schaden — gunstig voor de betekenissen van " + p + ".";
    }
}

// Gives the house with its kind and at most one remark on the first line, and the principle and
// score on the second. Mars in house 10, angular, combust and retrograde, reads "Mars in House 10
// (angular — combust (−5))." in English; the retrograde state is then not mentioned.
std::string KlassiekeInterpretatieService::InterpreteerHuisSoort(AstroPoint planeet, HuisType huisSoort, int huisNummer,
                                                                 bool isCazimi, bool isVerbrand, bool isRetrograde,
                                                                 bool isHayyiz, bool isInVreugde, bool isPeregrien,
                                                                 int score, std::string_view taal) const
{
    const Taal t = KiesTaal(taal);
    // Any value other than angular or succedent counts as cadent, so the index stays within the
    // three rows of HuisSoorten. The kind comes from the caller and is not compared with the house
    // number.
    const int soort = huisSoort == HuisType::Hoekig ? 0 : huisSoort == HuisType::Succedeent ? 1 : 2;
    const std::string k = Kies(HuisSoorten, soort, t);
    std::string r;
    // The order sets the priority as well as the row in Opmerkingen. Cazimi stands before combust,
    // so when both flags are set the text shows the favourable state.
    const bool condities[] = {isCazimi, isVerbrand, isRetrograde, isHayyiz, isInVreugde, isPeregrien};
    // The 6 must match both the flags above and the rows of Opmerkingen. Stopping at the first hit
    // keeps it to one remark; without a hit `r` stays empty and the brackets hold just the kind of
    // house.
    for (int i = 0; i < 6; ++i) {
        if (condities[i]) {
            r = Kies(Opmerkingen, i, t);
            break;
        }
    }
    const std::string p = PlaneetNaam(planeet, taal);
    const std::string n = Getal(huisNummer);
    // The score covers more than the remark that is shown, so both signs can occur whichever
    // remark was chosen; zero is written with a plus.
    const std::string s = score >= 0 ? Plus(score) : Getal(score);
    const std::string principe = PlaneetPrincipe(planeet, taal);
    switch (t) {
    case En:
        return p + " in House " + n + " (" + k + r + ").\n" + principe + " Score: " + s + ".";
    case De:
        return p + " in Haus " + n + " (" + k + r + ").\n" + principe + " Punktzahl: " + s + ".";
    case Fr:
        return p + " en maison " + n + " (" + k + r + ").\n" + principe + " Score" + Nbsp + ": " + s + ".";
    default:
        return p + " in Huis " + n + " (" + k + r + ").\n" + principe + " Score: " + s + ".";
    }
}

} // namespace vdv
