/*
 * Gives the text for a point's compass direction in the language in use. Four constant row lists,
 * one per language, hold the sentences; Bouw turns each into a map keyed by point, and
 * TekstenVoorTaal keeps the four maps in one static array and picks one by language code.
 * Omschrijving asks the localization service for the code, looks the point up in that map and
 * returns a copy of the text, or the point's name when there is no map or no row. The maps are the
 * only shared state and are read-only once built.
 */
#include "localization/relocatie/LocalSpaceRichtingTeksten.h"

#include "localization/LocalizationService.h"
#include "localization/TaalTabelIndex.h"
#include "localization/astro/AstroTeksten.h"

#include <array>
#include <span>

namespace vdv {
namespace {

// One row of a language's list. The lists are constexpr arrays of this plain aggregate, so they
// need no work at start-up; the maps made from them are what callers search.
struct Rij {
    // The key under which Bouw files the row. It should occur once per list: the map keeps the
    // first row for a point and silently drops a later one.
    AstroPoint Punt;
    // A view on a string literal, which lives as long as the program, so neither the row nor the
    // map built from it owns or copies the text. A row must not be given a view on a temporary
    // string. Each text is split into adjacent literals that the compiler joins as they stand, so
    // every piece but the last ends in a space; without it two words would run together.
    std::string_view Tekst;
};

using P = AstroPoint;

// Three sentences each: what the direction stirs, what lies favourably that way, and where
// to use it in daily life (a room, a route, a place to go).

constexpr Rij kNl[] = {
    {P::Zon,
     "De richting van de Zon activeert vitaliteit, zelfexpressie en zichtbaarheid. Bewegen of werken in deze richting "
     "versterkt je identiteit en trekt erkenning aan. Ideaal voor je werkplek of een vaste route die je dagelijks "
     "volgt."},
    {P::Maan,
     "De richting van de Maan activeert gevoel, geborgenheid en zorg. Plaatsen en mensen in deze richting geven je "
     "rust en het gevoel van thuiskomen. Geschikt voor je slaapkamer, je keuken of familie die je vaak bezoekt."},
    {P::Mercurius,
     "De richting van Mercurius activeert denken, leren en communicatie. In deze richting vind je scholen, "
     "boekhandels en mensen met wie je gemakkelijk praat. Zet je bureau of je studiehoek aan deze kant."},
    {P::Venus,
     "De richting van Venus activeert liefde, schoonheid en plezier. Ontmoetingen en uitstapjes in deze richting "
     "verlopen harmonieus en brengen aangename mensen op je pad. Een goede kant voor je woonkamer, voor kunst of voor "
     "een afspraakje."},
    {P::Mars,
     "De richting van Mars activeert energie, moed en daadkracht. Sportscholen, werkplaatsen en actieve mensen in deze "
     "richting zetten je in beweging. Gebruik deze kant voor sport en lichamelijk werk, minder voor rust of slaap."},
    {P::Jupiter,
     "De richting van Jupiter activeert groei, vertrouwen en kansen. Reizen, opleidingen en weldoeners in deze "
     "richting helpen je verder. Ideaal voor je werkkamer of voor een bestemming waar je iets nieuws wilt beginnen."},
    {P::Saturnus,
     "De richting van Saturnus activeert structuur, discipline en verantwoordelijkheid. Instanties, ouderen en "
     "langdurige verplichtingen in deze richting vragen geduld, maar geven houvast. Geschikt voor geconcentreerd werk "
     "en je archief, minder om te ontspannen."},
    {P::Uranus,
     "De richting van Uranus activeert vernieuwing, vrijheid en verrassing. Plaatsen en mensen in deze richting "
     "brengen onverwachte ideeën en doorbraken. Goed voor je technische apparatuur of creatieve experimenten; reken "
     "niet op voorspelbaarheid."},
    {P::Neptunus,
     "De richting van Neptunus activeert intuïtie, verbeelding en spiritualiteit. Water, gebedshuizen, ateliers en "
     "gevoelige mensen in deze richting inspireren je. Gebruik deze kant voor meditatie of muziek en blijf alert bij "
     "zakelijke beslissingen."},
    {P::Pluto,
     "De richting van Pluto activeert diepgang, macht en transformatie. Wat in deze richting ligt, raakt je intens en "
     "kan je leven ingrijpend veranderen. Geschikt voor therapie of diepgaand onderzoek; kies deze kant bewust."},
    {P::Chiron,
     "De richting van Chiron activeert kwetsbaarheid, heling en wijsheid uit ervaring. Therapeuten, leraren en "
     "helende plekken in deze richting helpen je oude wonden te verzorgen. Een goede kant voor een rustige plek van "
     "zelfzorg of begeleiding."},
    {P::Ceres,
     "De richting van Ceres activeert voeding, zorg en het ritme van zaaien en oogsten. Tuinen, markten en zorgzame "
     "mensen in deze richting voeden je. Geschikt voor je keuken, je moestuin of plekken waar je voor anderen zorgt."},
    {P::Pallas,
     "De richting van Pallas activeert inzicht, strategie en creatief vakmanschap. Bibliotheken, adviseurs en mensen "
     "die patronen zien vind je in deze richting. Richt hier je werkplek in om te plannen, te ontwerpen of te "
     "onderhandelen."},
    {P::Juno,
     "De richting van Juno activeert verbintenis, trouw en gelijkwaardig partnerschap. Mensen en plaatsen in deze "
     "richting ondersteunen je vaste relaties en afspraken. Een goede kant voor gedeelde ruimtes of om belangrijke "
     "afspraken te maken."},
    {P::Vesta,
     "De richting van Vesta activeert toewijding, concentratie en het innerlijke vuur. In deze richting vind je stilte "
     "en mensen die je focus respecteren. Ideaal voor een werkhoek, een meditatieplek of een klein huisaltaar."},
};

// The same fifteen points as in the Dutch list, in the same order. The order has no effect on
// lookups, since the map sorts by point, but it makes the lists easy to compare side by side. A
// point added to one list alone would show its full text in that language and just its name in the
// other three. The point names are written into the sentences and do not come from AstroTeksten,
// so a name changed there has to be changed here as well.
constexpr Rij kEn[] = {
    {P::Zon,
     "The Sun's direction activates vitality, self-expression and visibility. Moving or working in this direction "
     "strengthens your sense of identity and draws recognition. Ideal for your workplace or a fixed route you follow "
     "every day."},
    {P::Maan,
     "The Moon's direction activates feeling, security and care. Places and people in this direction give you rest "
     "and a sense of coming home. Suited to your bedroom, your kitchen or family you often visit."},
    {P::Mercurius,
     "The direction of Mercury activates thinking, learning and communication. In this direction you find schools, "
     "bookshops and people you talk to easily. Put your desk or your study corner on this side."},
    {P::Venus,
     "The direction of Venus activates love, beauty and pleasure. Meetings and outings in this direction go smoothly "
     "and bring pleasant people your way. A good side for your living room, for works of art or for a date."},
    {P::Mars,
     "The direction of Mars activates energy, courage and drive. Gyms, workshops and active people in this direction "
     "get you moving. Use this side for sport and physical work rather than for rest or sleep."},
    {P::Jupiter,
     "The direction of Jupiter activates growth, confidence and opportunity. Journeys, studies and benefactors in this "
     "direction help you on your way. Ideal for your study or for a destination where you want to start something "
     "new."},
    {P::Saturnus,
     "The direction of Saturn activates structure, discipline and responsibility. Institutions, older people and "
     "long-term commitments in this direction ask for patience but give you something to hold on to. Suited to "
     "focused work and your archive, less so to relaxing."},
    {P::Uranus,
     "The direction of Uranus activates renewal, freedom and surprise. Places and people in this direction bring "
     "unexpected ideas and breakthroughs. Good for your technical equipment or creative experiments; do not count on "
     "predictability."},
    {P::Neptunus,
     "The direction of Neptune activates intuition, imagination and spirituality. Water, places of worship, studios "
     "and sensitive people in this direction inspire you. Use this side for meditation or music, and stay alert when "
     "making business decisions."},
    {P::Pluto,
     "The direction of Pluto activates depth, power and transformation. Whatever lies in this direction touches you "
     "intensely and can change your life profoundly. Suited to therapy or in-depth research; choose this side "
     "deliberately."},
    {P::Chiron,
     "The direction of Chiron activates vulnerability, healing and the wisdom of experience. Therapists, teachers and "
     "healing places in this direction help you tend old wounds. A good side for a quiet place of self-care or "
     "counselling."},
    {P::Ceres,
     "The direction of Ceres activates nourishment, care and the rhythm of sowing and harvest. Gardens, markets and "
     "caring people in this direction nourish you. Suited to your kitchen, your vegetable garden or places where you "
     "look after others."},
    {P::Pallas,
     "The direction of Pallas activates insight, strategy and creative skill. Libraries, advisers and people who see "
     "patterns are found in this direction. Set up your workspace here for planning, designing or negotiating."},
    {P::Juno,
     "The direction of Juno activates commitment, loyalty and partnership between equals. People and places in this "
     "direction support your lasting relationships and agreements. A good side for shared rooms or for making "
     "important agreements."},
    {P::Vesta,
     "The direction of Vesta activates devotion, concentration and the inner flame. In this direction you find quiet "
     "and people who respect your focus. Ideal for a work corner, a place to meditate or a small home altar."},
};

// The reader is addressed with the formal "Sie" throughout, where the Dutch list uses "je"; a new
// or edited row should keep to that. The article before the point's name changes with its gender,
// as in "der Sonne", "des Mondes" and "der Ceres", which is why a single sentence pattern with the
// name filled in would not do for these texts.
constexpr Rij kDe[] = {
    {P::Zon,
     "Die Richtung der Sonne aktiviert Vitalität, Selbstausdruck und Sichtbarkeit. Wenn Sie sich in diese Richtung "
     "bewegen oder dort arbeiten, stärkt das Ihre Identität und bringt Ihnen Anerkennung. Ideal für Ihren "
     "Arbeitsplatz oder einen festen Weg, den Sie täglich gehen."},
    {P::Maan,
     "Die Richtung des Mondes aktiviert Gefühl, Geborgenheit und Fürsorge. Orte und Menschen in dieser Richtung "
     "schenken Ihnen Ruhe und das Gefühl, nach Hause zu kommen. Geeignet für Ihr Schlafzimmer, Ihre Küche oder "
     "Verwandte, die Sie oft besuchen."},
    {P::Mercurius,
     "Die Richtung des Merkur aktiviert Denken, Lernen und Kommunikation. In dieser Richtung finden Sie Schulen, "
     "Buchhandlungen und Menschen, mit denen Sie sich leicht unterhalten. Stellen Sie Ihren Schreibtisch oder Ihre "
     "Lernecke auf diese Seite."},
    {P::Venus,
     "Die Richtung der Venus aktiviert Liebe, Schönheit und Genuss. Begegnungen und Ausflüge in dieser Richtung "
     "verlaufen harmonisch und führen Ihnen angenehme Menschen zu. Eine gute Seite für Ihr Wohnzimmer, für Kunstwerke "
     "oder für ein Rendezvous."},
    {P::Mars,
     "Die Richtung des Mars aktiviert Energie, Mut und Tatkraft. Fitnessstudios, Werkstätten und aktive Menschen in "
     "dieser Richtung bringen Sie in Bewegung. Nutzen Sie diese Seite für Sport und körperliche Arbeit, weniger für "
     "Ruhe und Schlaf."},
    {P::Jupiter,
     "Die Richtung des Jupiter aktiviert Wachstum, Zuversicht und Chancen. Reisen, Ausbildungen und Förderer in dieser "
     "Richtung bringen Sie weiter. Ideal für Ihr Arbeitszimmer oder für ein Ziel, an dem Sie etwas Neues beginnen "
     "möchten."},
    {P::Saturnus,
     "Die Richtung des Saturn aktiviert Struktur, Disziplin und Verantwortung. Behörden, ältere Menschen und "
     "langfristige Verpflichtungen in dieser Richtung verlangen Geduld, geben aber Halt. Geeignet für konzentrierte "
     "Arbeit und Ihr Archiv, weniger zum Entspannen."},
    {P::Uranus,
     "Die Richtung des Uranus aktiviert Erneuerung, Freiheit und Überraschung. Orte und Menschen in dieser Richtung "
     "bringen unerwartete Ideen und Durchbrüche. Gut für technische Geräte oder kreative Experimente; rechnen Sie "
     "nicht mit Vorhersehbarkeit."},
    {P::Neptunus,
     "Die Richtung des Neptun aktiviert Intuition, Fantasie und Spiritualität. Gewässer, Gotteshäuser, Ateliers und "
     "feinfühlige Menschen in dieser Richtung inspirieren Sie. Nutzen Sie diese Seite für Meditation oder Musik, und "
     "bleiben Sie bei geschäftlichen Entscheidungen wachsam."},
    {P::Pluto,
     "Die Richtung des Pluto aktiviert Tiefe, Macht und Wandlung. Was in dieser Richtung liegt, berührt Sie intensiv "
     "und kann Ihr Leben grundlegend verändern. Geeignet für Therapie oder gründliche Forschung; wählen Sie diese "
     "Seite bewusst."},
    {P::Chiron,
     "Die Richtung des Chiron aktiviert Verletzlichkeit, Heilung und die Weisheit der Erfahrung. Therapeuten, Lehrer "
     "und heilsame Orte in dieser Richtung helfen Ihnen, alte Wunden zu versorgen. Eine gute Seite für einen ruhigen "
     "Ort der Selbstfürsorge oder der Begleitung."},
    {P::Ceres,
     "Die Richtung der Ceres aktiviert Nahrung, Fürsorge und den Rhythmus von Säen und Ernten. Gärten, Märkte und "
     "fürsorgliche Menschen in dieser Richtung nähren Sie. Geeignet für Ihre Küche, Ihren Gemüsegarten oder Orte, an "
     "denen Sie für andere sorgen."},
    {P::Pallas,
     "Die Richtung der Pallas aktiviert Einsicht, Strategie und kreatives Können. Bibliotheken, Berater und Menschen, "
     "die Muster erkennen, finden Sie in dieser Richtung. Richten Sie hier Ihren Arbeitsplatz zum Planen, Entwerfen "
     "oder Verhandeln ein."},
    {P::Juno,
     "Die Richtung der Juno aktiviert Bindung, Treue und gleichberechtigte Partnerschaft. Menschen und Orte in dieser "
     "Richtung stützen Ihre festen Beziehungen und Vereinbarungen. Eine gute Seite für gemeinsame Räume oder um "
     "wichtige Vereinbarungen zu treffen."},
    {P::Vesta,
     "Die Richtung der Vesta aktiviert Hingabe, Konzentration und das innere Feuer. In dieser Richtung finden Sie "
     "Stille und Menschen, die Ihren Fokus respektieren. Ideal für eine Arbeitsecke, einen Meditationsplatz oder "
     "einen kleinen Hausaltar."},
};

constexpr Rij kFr[] = {
    {P::Zon,
     "La direction du Soleil active la vitalité, l'expression de soi et la visibilité. Vous déplacer ou travailler "
     "dans cette direction renforce votre identité et attire la reconnaissance. Idéale pour votre lieu de travail ou "
     "pour un trajet que vous suivez chaque jour."},
    {P::Maan,
     "La direction de la Lune active les émotions, la sécurité affective et le soin. Les lieux et les personnes situés "
     "dans cette direction vous apportent du repos et le sentiment de rentrer chez vous. Elle convient à votre "
     "chambre, à votre cuisine ou à la famille que vous visitez souvent."},
    {P::Mercurius,
     "La direction de Mercure active la pensée, l'apprentissage et la communication. Dans cette direction se trouvent "
     "les écoles, les librairies et les personnes avec qui vous échangez facilement. Placez de ce côté votre bureau ou "
     "votre coin d'étude."},
    {P::Venus,
     "La direction de Vénus active l'amour, la beauté et le plaisir. Les rencontres et les sorties dans cette "
     "direction se déroulent en harmonie et mettent des personnes agréables sur votre chemin. Un bon côté pour votre "
     "salon, pour des œuvres d'art ou pour un rendez-vous galant."},
    {P::Mars,
     "La direction de Mars active l'énergie, le courage et l'esprit d'initiative. Les salles de sport, les ateliers et "
     "les personnes actives dans cette direction vous mettent en mouvement. Réservez ce côté au sport et à l'effort "
     "physique plutôt qu'au repos ou au sommeil."},
    {P::Jupiter,
     "La direction de Jupiter active la croissance, la confiance et les occasions favorables. Les voyages, les études "
     "et les bienfaiteurs dans cette direction vous font avancer. Idéale pour votre bureau ou pour une destination où "
     "vous voulez commencer quelque chose de nouveau."},
    {P::Saturnus,
     "La direction de Saturne active la structure, la discipline et la responsabilité. Les institutions, les personnes "
     "âgées et les engagements durables dans cette direction demandent de la patience, mais donnent de la stabilité. "
     "Elle convient au travail concentré et à vos archives, moins à la détente."},
    {P::Uranus,
     "La direction d'Uranus active le renouveau, la liberté et la surprise. Les lieux et les personnes dans cette "
     "direction apportent des idées inattendues et des percées. Favorable à votre matériel technique ou à vos "
     "expériences créatives\u00A0; ne comptez pas sur la prévisibilité."},
    {P::Neptunus,
     "La direction de Neptune active l'intuition, l'imagination et la spiritualité. L'eau, les lieux de culte, les "
     "ateliers et les personnes sensibles dans cette direction vous inspirent. Réservez ce côté à la méditation ou à "
     "la musique, et faites preuve de prudence dans vos décisions d'affaires."},
    {P::Pluto,
     "La direction de Pluton active la profondeur, le pouvoir et la transformation. Ce qui se trouve dans cette "
     "direction vous touche intensément et peut changer votre vie en profondeur. Elle convient à une thérapie ou à une "
     "recherche approfondie\u00A0; choisissez ce côté en connaissance de cause."},
    {P::Chiron,
     "La direction de Chiron active la vulnérabilité, la guérison et la sagesse de l'expérience. Les thérapeutes, les "
     "enseignants et les lieux de guérison dans cette direction vous aident à soigner d'anciennes blessures. Un bon "
     "côté pour un lieu calme consacré au soin de soi ou à l'accompagnement."},
    {P::Ceres,
     "La direction de Cérès active la nourriture, le soin et le rythme des semailles et des récoltes. Les jardins, les "
     "marchés et les personnes bienveillantes dans cette direction vous nourrissent. Elle convient à votre cuisine, à "
     "votre potager ou aux lieux où vous prenez soin des autres."},
    {P::Pallas,
     "La direction de Pallas active la clairvoyance, la stratégie et le savoir-faire créatif. Les bibliothèques, les "
     "conseillers et les personnes qui savent repérer les schémas se trouvent dans cette direction. Installez-y votre "
     "espace de travail pour planifier, concevoir ou négocier."},
    {P::Juno,
     "La direction de Junon active l'engagement, la fidélité et le partenariat d'égal à égal. Les personnes et les "
     "lieux dans cette direction soutiennent vos relations durables et vos engagements. Un bon côté pour les pièces "
     "communes ou pour conclure des accords importants."},
    {P::Vesta,
     "La direction de Vesta active le dévouement, la concentration et la flamme intérieure. Dans cette direction, vous "
     "trouvez le calme et des personnes qui respectent votre concentration. Idéale pour un coin de travail, un lieu de "
     "méditation ou un petit autel domestique."},
};

// Builds the lookup map for one language. Taking a span lets the one function accept each of the
// row arrays, with the length taken from the array itself, so adding a row needs no count to be
// changed. An empty span would give an empty map, and every lookup in it would end in the point's
// name.
LocalSpaceRichtingTeksten::Tabel Bouw(std::span<const Rij> rijen)
{
    LocalSpaceRichtingTeksten::Tabel tabel;
    // emplace leaves an existing entry alone, so with two rows for the same point the first in the
    // list wins and nothing reports the second. Only the point and the view are stored; the
    // characters stay in the literal.
    for (const Rij& r : rijen) tabel.emplace(r.Punt, r.Tekst);
    // Returned by value, and it becomes the array element in TekstenVoorTaal without the rows
    // being copied a second time.
    return tabel;
}

} // namespace

// Returns a pointer into a static array, so it stays valid for the rest of the program's normal
// run and the caller must not delete it. The first call builds all four maps, whichever language
// it asks for and even if the code is unknown, because the static is initialised before the code
// is looked at. If several threads arrive at once, one builds and the others wait, as the language
// guarantees for a local static. The order Dutch, English, German, French must match the numbering
// of TaalTabelIndex: "de" has to give 2, the place of Bouw(kDe). Changing one without the other
// would show texts in the wrong language with no error.
const LocalSpaceRichtingTeksten::Tabel* LocalSpaceRichtingTeksten::TekstenVoorTaal(std::string_view taalCode) noexcept
{
    // Made once, on first use, and never changed.
    static const std::array<Tabel, 4> tabellen = {Bouw(kNl), Bouw(kEn), Bouw(kDe), Bouw(kFr)};
    // Yields a position in the array, or an empty result for a code without a table. The two must
    // be told apart by testing the result itself and not the number in it, because 0 is a valid
    // position, that of Dutch.
    const auto taal = TaalTabelIndex(taalCode);
    // The array's operator[] does not check its index, so every position TaalTabelIndex can give
    // must be below 4. A language added there needs its own row list, a fourth-plus-one element
    // here and a larger array size in the same change.
    return taal ? &tabellen[*taal] : nullptr;
}

// Reads the language code afresh on each call, so a switch of language shows in the next text
// without anything having to be reset. The result is a string of its own, which the caller may
// keep or change without touching the tables. For Mars with the code "en" the second map is
// chosen, the row is found, and the text starting "The direction of Mars activates energy, courage
// and drive." comes back.
std::string LocalSpaceRichtingTeksten::Omschrijving(AstroPoint punt)
{
    // The language code is needed only while the call runs. The pointer that comes back refers to
    // the static tables and not to the code, so it stays usable for the whole block. A null
    // pointer means the language has no table and goes straight to the name below.
    if (const Tabel* tabel = TekstenVoorTaal(LocalizationService::Instance().LanguageCode())) {
        // find is used because a missing point is an ordinary outcome here. The map is const, so
        // operator[] is not available, and at() would throw where a fallback is wanted.
        const auto rij = tabel->find(punt);
        // The iterator may be dereferenced only after this test against end(). The explicit
        // std::string is required, since a string_view does not convert to a string by itself, and
        // it is the point where the text is copied.
        if (rij != tabel->end()) return std::string(rij->second);
    }
    // Both misses end here: a language without a table, and a table without a row for the point.
    // The caller therefore cannot tell from the result which of the two happened, nor that it got
    // a name in place of an explanation; code that needs to know can ask TekstenVoorTaal and
    // search the map itself.
    return AstroTeksten::PuntNaam(punt);
}

} // namespace vdv
