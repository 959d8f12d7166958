// The archetypal texts: the quoted phrases of the tables word for word, the completeness of
// the four languages, the French spacing, and how each operation assembles its lines.
#include "core/format/Cultuur.h"
#include "services/evolutionair/ArchetypaalInterpretatieService.h"
#include "services/evolutionair/ArchetypeFrasen.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

using A = AstroPoint;
using F = WereldcyclusFase;

// Cuts a text at each newline and keeps the pieces in order, so the tests below can check an
// interpretation line by line. The result holds at least one element: an empty text gives one
// empty string, and a text that ends in a newline gives an empty last element. That is why a size
// check on the result also catches a stray newline at the end.
std::vector<std::string> Regels(const std::string& tekst)
{
    std::vector<std::string> uit;
    std::size_t begin = 0;
    // The loop has no condition of its own; it ends through the return on the last piece. For
    // "a\nb" the first pass finds the newline at 1 and stores "a", begin becomes 2, the second
    // pass finds none, stores "b" and returns.
    for (;;) {
        const std::size_t eind = tekst.find('\n', begin);
        // substr takes a count, not an end position, hence eind - begin. When no newline is left,
        // eind is npos, and npos as a count means everything up to the end of the text.
        uit.push_back(tekst.substr(begin, eind == std::string::npos ? eind : eind - begin));
        if (eind == std::string::npos) return uit;
        // Skips the newline itself. After a closing newline begin equals the length of the text,
        // which find and substr both accept: find reports npos and substr gives an empty string.
        begin = eind + 1;
    }
}

// One expected phrase: three fields that locate it in the frase tables, a language, and the
// wording it must have there. The fields are plain pointers to string literals, which live as long
// as the program, so the rows need no ownership or copying.
struct VasteFrase {
    const char* Tabel;
    // Matched as one whole string, also where it contains a dot, as in
    // "Didactisch.ConjunctZuidKnoop". The key "Algemeen" holds the general phrase that the service
    // tests below see when a value has no row of its own.
    const char* Sleutel;
    // Counts from 1. A second part is either a separate sentence, such as the task of a
    // LunatieType, or the rest of a sentence that was cut open: in Proxy, part 1 ends at "(age ~"
    // and part 2 starts at ")", with the age written between them.
    int Deel;
    // A language code, turned into an index by TaalIndex before the lookup. A phrase need not be
    // listed in all four languages here; that a translation exists at all is checked separately by
    // ElkeTabelVolledigInVierTalen.
    const char* Taal;
    // Compared in full, so dashes, curly quotes, no-break spaces and the final full stop all
    // count. A deliberate change of wording in the tables has to be made here as well.
    const char* Tekst;
};

// The phrases whose wording is fixed, as they must read.
const VasteFrase VasteFrasen[] = {
    {"PlaneetKnoop", "Mercurius", 1, "en",
     "older soul patterns of learning, communication, and exchanging information across lives"},
    {"PlaneetKnoop", "Venus", 1, "en",
     "older soul patterns of relationship, beauty, and the exchange of value and affection"},
    {"PlaneetKnoop", "Mars", 1, "en", "older soul patterns of will, desire, assertion, and the initiation of action"},
    {"PlaneetKnoop", "Jupiter", 1, "en",
     "older soul patterns of faith, philosophy, expansion, and the search for meaning"},
    {"PlaneetKnoop", "Saturnus", 1, "en",
     "older soul patterns of discipline, authority, earned mastery, and structural integrity"},
    {"PlaneetKnoop", "Uranus", 1, "en",
     "older soul patterns of freedom, disruption, individuation, and paradigm-breaking"},
    {"PlaneetKnoop", "Neptunus", 1, "en",
     "older soul patterns of transcendence, spiritual seeking, sacrifice, and dissolution of boundaries"},
    {"PlaneetKnoop", "Pluto", 1, "en",
     "deep soul-memory patterns of transformation, survival, and contact with raw power"},
    {"PlaneetKnoop", "Algemeen", 1, "en", "older soul patterns held in this planetary node"},
    {"PlaneetKnoop", "Mercurius", 1, "nl",
     "oudere zielpatronen van leren, communicatie en informatie-uitwisseling over levens heen"},
    {"PlaneetKnoop", "Pluto", 1, "nl",
     "diepe ziel-geheugen-patronen van transformatie, overleving en contact met ruwe macht"},
    {"PlaneetKnoop", "Algemeen", 1, "nl", "oudere zielpatronen in deze planeet-baanknoop"},
    {"CyclusHelft", "Wassend", 1, "en",
     "Waxing (first half of cycle, 0°–180°): the soul is building new evolutionary patterns; this planet's themes are "
     "being seeded and developed — Green, Vol. I, ch. 3."},
    {"CyclusHelft", "Wassend", 1, "nl",
     "Wassend (eerste helft van de cyclus, 0°–180°): de ziel bouwt nieuwe evolutionaire patronen op; de thema's van "
     "deze planeet worden gezaaid en ontwikkeld — Green, deel I hfd. 3."},
    {"CyclusHelft", "Afnemend", 1, "en",
     "Waning (second half of cycle, 180°–360°): the soul is harvesting, distilling, and preparing to release old "
     "patterns; completion before the new cycle — Green, Vol. I, ch. 3."},
    {"CyclusHelft", "Afnemend", 1, "nl",
     "Afnemend (tweede helft van de cyclus, 180°–360°): de ziel oogst, distilleert en bereidt zich voor op het "
     "loslaten van oude patronen; afronding vóór de nieuwe cyclus — Green, deel I hfd. 3."},
    {"Spanning", "Spanningsvol", 1, "en",
     "Stressful aspect: evolutionary pressure is acute and felt as inner conflict or external crisis — the soul is "
     "forced to confront and transform (Green, Vol. I, ch. 3)."},
    {"Spanning", "Spanningsvol", 1, "nl",
     "Stressaspect: de evolutionaire druk is acuut en wordt ervaren als innerlijk conflict of externe crisis — de ziel "
     "wordt gedwongen te confronteren en te transformeren (Green, deel I hfd. 3)."},
    {"Spanning", "Ontspannen", 1, "en",
     "Non-stressful aspect: evolutionary energy flows with less resistance; integration happens through opportunity "
     "and natural unfolding (Green, Vol. I, ch. 3)."},
    {"Spanning", "Ontspannen", 1, "nl",
     "Niet-stressaspect: evolutionaire energie stroomt met minder weerstand; integratie verloopt via kansen en "
     "natuurlijke ontvouwing (Green, deel I hfd. 3)."},
    {"SaturnusPluto", "Conjunctie", 1, "en",
     "Saturn and Pluto meet — a new era of collective transformation and severe restructuring begins."},
    {"SaturnusPluto", "Conjunctie", 1, "nl",
     "Saturnus en Pluto ontmoeten elkaar — een nieuw tijdperk van collectieve transformatie en strenge "
     "herstructurering begint."},
    {"SaturnusPluto", "OpgaandVierkant", 1, "en",
     "The first crisis of the Saturn–Pluto cycle: collective structures are under acute pressure, power conflicts "
     "intensify."},
    {"SaturnusPluto", "OpgaandVierkant", 1, "nl",
     "Eerste crisis van de Saturnus-Pluto-cyclus: collectieve structuren staan onder acute druk, machtsconflicten "
     "nemen "
     "toe."},
    {"SaturnusPluto", "Oppositie", 1, "en",
     "Full confrontation between contraction and transformation: the cycle's deepest polarities become visible on the "
     "world stage."},
    {"SaturnusPluto", "Oppositie", 1, "nl",
     "Volledige confrontatie tussen samentrekking en transformatie: de diepste polariteiten van de cyclus worden "
     "zichtbaar op het wereldtoneel."},
    {"SaturnusPluto", "NeergaandVierkant", 1, "en",
     "Integration and aftermath: the cycle's transformative impact is digested, preparing the ground for the next "
     "conjunction."},
    {"SaturnusPluto", "NeergaandVierkant", 1, "nl",
     "Integratie en nawerkingen: de transformatieve impact van de cyclus wordt verwerkt, de grond bereid voor de "
     "volgende conjunctie."},
    {"JupiterSaturnus", "Conjunctie", 1, "en",
     "Jupiter and Saturn conjoin — the great social cycle renews; expansion and consolidation set the tone for the "
     "next 20 years."},
    {"JupiterPluto", "Conjunctie", 1, "en",
     "Jupiter and Pluto meet — a cycle of expanded power, transformative ambition, and economic or political renewal "
     "begins."},
    {"SaturnusUranus", "Conjunctie", 1, "en",
     "Saturn and Uranus meet — tradition and innovation fuse; a new tension between conservation and radical change "
     "takes root."},
    {"SaturnusNeptunus", "Conjunctie", 1, "en",
     "Saturn and Neptune meet — ideals and structures fuse; the boundary between dreams and reality temporarily "
     "dissolves."},
    {"UranusNeptunus", "Conjunctie", 1, "en",
     "Uranus and Neptune align — a long wave of spiritual innovation and transcendent change reshapes collective "
     "consciousness."},
    {"UranusPluto", "Conjunctie", 1, "en",
     "Uranus and Pluto align — a generational wave of revolutionary upheaval and radical transformation is seeded."},
    {"PaarNaam", "JupiterSaturnus", 1, "en", "Jupiter–Saturn"},
    {"PaarNaam", "JupiterSaturnus", 1, "de", "Jupiter–Saturn"},
    {"PaarNaam", "JupiterSaturnus", 1, "fr", "Jupiter–Saturne"},
    {"PaarNaam", "JupiterSaturnus", 1, "nl", "Jupiter–Saturnus"},
    {"PaarNaam", "JupiterPluto", 1, "en", "Jupiter–Pluto"},
    {"PaarNaam", "JupiterPluto", 1, "de", "Jupiter–Pluto"},
    {"PaarNaam", "JupiterPluto", 1, "fr", "Jupiter–Pluton"},
    {"PaarNaam", "JupiterPluto", 1, "nl", "Jupiter–Pluto"},
    {"PaarNaam", "SaturnusUranus", 1, "en", "Saturn–Uranus"},
    {"PaarNaam", "SaturnusUranus", 1, "de", "Saturn–Uranus"},
    {"PaarNaam", "SaturnusUranus", 1, "fr", "Saturne–Uranus"},
    {"PaarNaam", "SaturnusUranus", 1, "nl", "Saturn–Uranus"},
    {"PaarNaam", "SaturnusNeptunus", 1, "en", "Saturn–Neptune"},
    {"PaarNaam", "SaturnusNeptunus", 1, "de", "Saturn–Neptun"},
    {"PaarNaam", "SaturnusNeptunus", 1, "fr", "Saturne–Neptune"},
    {"PaarNaam", "SaturnusNeptunus", 1, "nl", "Saturn–Neptunus"},
    {"PaarNaam", "SaturnusPluto", 1, "en", "Saturn–Pluto"},
    {"PaarNaam", "SaturnusPluto", 1, "de", "Saturn–Pluto"},
    {"PaarNaam", "SaturnusPluto", 1, "fr", "Saturne–Pluton"},
    {"PaarNaam", "SaturnusPluto", 1, "nl", "Saturn–Pluto"},
    {"PaarNaam", "UranusNeptunus", 1, "en", "Uranus–Neptune"},
    {"PaarNaam", "UranusNeptunus", 1, "de", "Uranus–Neptun"},
    {"PaarNaam", "UranusNeptunus", 1, "fr", "Uranus–Neptune"},
    {"PaarNaam", "UranusNeptunus", 1, "nl", "Uranus–Neptunus"},
    {"PaarNaam", "UranusPluto", 1, "en", "Uranus–Pluto"},
    {"PaarNaam", "UranusPluto", 1, "de", "Uranus–Pluto"},
    {"PaarNaam", "UranusPluto", 1, "fr", "Uranus–Pluton"},
    {"PaarNaam", "UranusPluto", 1, "nl", "Uranus–Pluto"},
    {"Proxy", "OpgaandVierkant", 1, "en", "Pluto square natal Pluto (age ~"},
    {"Proxy", "OpgaandVierkant", 2, "en",
     "): mid-life evolutionary pressure — deep soul desires meet collective transformation."},
    {"Proxy", "OpgaandVierkant", 1, "nl", "Pluto vierkant geboorte-Pluto (leeftijd ~"},
    {"Proxy", "OpgaandVierkant", 2, "nl",
     "j): mid-life evolutionaire druk — diepe zielswensen ontmoeten collectieve transformatie."},
    {"Proxy", "Oppositie", 1, "en", "Pluto opposite natal Pluto (age ~"},
    {"Proxy", "Oppositie", 2, "en",
     "): Pluto half-return — the deepest evolutionary confrontation with soul patterns accumulated over a lifetime."},
    {"Proxy", "Oppositie", 1, "nl", "Pluto oppositie geboorte-Pluto (leeftijd ~"},
    {"Proxy", "Oppositie", 2, "nl",
     "j): Pluto-half-return — diepste evolutionaire confrontatie met zielpatronen van een heel leven."},
    {"Proxy", "OpgaandDriehoek", 1, "en", "Pluto trine natal Pluto (age ~"},
    {"Proxy", "OpgaandDriehoek", 2, "en",
     "): early evolutionary opening — soul desires surface with surprising ease and depth."},
    {"Proxy", "OpgaandDriehoek", 1, "nl", "Pluto driehoek geboorte-Pluto (leeftijd ~"},
    {"Proxy", "OpgaandDriehoek", 2, "nl",
     "j): vroege evolutionaire opening — zielswensen komen op met verrassend gemak en diepte."},
    {"Proxy", "Algemeen", 1, "en", "Pluto evolutionary proxy (age ~"},
    {"Proxy", "Algemeen", 2, "en", "): soul threshold moment."},
    {"Proxy", "Algemeen", 1, "nl", "Pluto evolutionair proxy-moment (leeftijd ~"},
    {"Proxy", "Algemeen", 2, "nl", "j): zielsvormend drempelmoment."},
    {"Proxy", "Algemeen", 1, "de", "Pluto evolutionärer Proxy (Alter ~"},
    {"Proxy", "Algemeen", 2, "de", "): Seelen-Schwellmoment."},
    {"Proxy", "Algemeen", 1, "fr", "Proxy évolutif de Pluton (âge ~"},
    {"Proxy", "Algemeen", 2, "fr", ")\u00a0: moment de seuil de l'âme."},
    {"Signatuur", "Didactisch.ConjunctGeneriek", 1, "en",
     "Single signature — Pluto conjuncts a Lunar Node: soul desire and evolutionary task coincide."},
    {"Signatuur", "Didactisch.ConjunctGeneriek", 1, "nl",
     "Enkelvoudige signatuur — Pluto staat conjunct een Maansknoop: zielsverlangen en evolutionaire taak vallen "
     "samen."},
    {"Signatuur", "Didactisch.ConjunctZuidKnoop", 1, "en",
     "Single signature (South Node) — Pluto conjuncts the South Lunar Node: three possible conditions (reliving / "
     "fruition / dual). The polarity point applies and is activated via the North Node."},
    {"Signatuur", "Didactisch.ConjunctZuidKnoop", 1, "nl",
     "Enkelvoudige signatuur (Zuid-knoop) — Pluto staat conjunct de Zuid-Maansknoop: drie mogelijke condities "
     "(her-leven / vrucht-dragen / duaal). Het polariteits-punt geldt en wordt via de Noord-knoop geactiveerd."},
    {"Signatuur", "Didactisch.VierkantKnoopAs", 1, "en",
     "Double signature — Pluto squares the nodal axis: skipped steps doubled in charge. The polarity point MUST be "
     "activated via the Lunar Node Pluto is applying to."},
    {"Signatuur", "Didactisch.VierkantKnoopAs", 1, "nl",
     "Dubbele-signatuur — Pluto staat vierkant de knoop-as: overgeslagen evolutionaire stappen verdubbeld in lading. "
     "Het polariteits-punt MOET geactiveerd worden via de Maansknoop waar Pluto naar applieert."},
    {"Signatuur", "GreenCanonisch.ConjunctGeneriek", 1, "en",
     "Pluto conjunct Lunar Node (Green): full reactivation of past-life patterns, or direct continuation of "
     "evolutionary intention."},
    {"Signatuur", "GreenCanonisch.ConjunctGeneriek", 1, "nl",
     "Pluto conjunct Maansknoop (Green): volledige heractivering van verleden-patronen, of directe voortzetting van "
     "evolutionaire intentie."},
    {"Signatuur", "GreenCanonisch.ConjunctZuidKnoop", 1, "en",
     "Pluto conjunct South Node (Green, Vol. I, ch. 1): one of three possible conditions — reliving, fruition, or "
     "dual. "
     "The polarity point (North Node + its planetary ruler) remains the evolutionary intention."},
    {"Signatuur", "GreenCanonisch.ConjunctZuidKnoop", 1, "nl",
     "Pluto conjunct Zuid-knoop (Green, deel I hfd. 1): één van drie mogelijke condities — her-leven, vrucht-dragen, "
     "of "
     "duaal. Het polariteits-punt (Noord-knoop + zijn heerser) blijft de evolutionaire intentie."},
    {"Signatuur", "Algemeen", 1, "en", "Pluto–Node aspect: evolutionary significance."},
    {"Signatuur", "Algemeen", 1, "de", "Pluto-Knoten-Aspekt: evolutionäre Bedeutung."},
    {"Signatuur", "Algemeen", 1, "fr", "Aspect Pluton–Nœud\u00a0: signification évolutive."},
    {"Signatuur", "Algemeen", 1, "nl", "Pluto-knoop-aspect: evolutionaire betekenis."},
    {"LunatieType", "Nieuw", 1, "en", "New Moon type — instinctive, pioneering force; carrier of a new seed-impulse."},
    {"LunatieType", "Nieuw", 2, "en", "Task: act from pure instinct; trust the impulse before understanding it."},
    {"LunatieType", "Wassend", 1, "en",
     "Crescent type — building, accumulating; the seed-impulse begins to take root."},
    {"LunatieType", "Wassend", 2, "en", "Task: overcome the past through stubborn forward momentum."},
    {"LunatieType", "EersteKwartier", 1, "en",
     "First Quarter type — action, decision, crisis; breaking through established structures."},
    {"LunatieType", "EersteKwartier", 2, "en",
     "Task: build the forms the new vision requires, even against resistance."},
    {"LunatieType", "Gibbeus", 1, "en",
     "Gibbous type — refinement, dedication, adjustment; almost-fulfilled yearning."},
    {"LunatieType", "Gibbeus", 2, "en", "Task: perfect and analyse until the ideal can truly manifest."},
    {"LunatieType", "Vol", 1, "en",
     "Full Moon type — illumination, fulfilment, conscious manifestation; polarised awareness."},
    {"LunatieType", "Vol", 2, "en", "Task: bring the seed-impulse to complete expression and share it."},
    {"LunatieType", "Verdelend", 1, "en",
     "Disseminating type — spreading, communicating, embodying; the fruit is shared."},
    {"LunatieType", "Verdelend", 2, "en", "Task: become a messenger of what the cycle has revealed."},
    {"LunatieType", "LaatsteKwartier", 1, "en",
     "Last Quarter type — crisis of consciousness, reorientation; the old form is challenged."},
    {"LunatieType", "LaatsteKwartier", 2, "en", "Task: reinterpret values and release what no longer serves."},
    {"LunatieType", "Balsamisch", 1, "en",
     "Balsamic type — closing, surrender, seed-preparation; the mystic renouncer."},
    {"LunatieType", "Balsamisch", 2, "en",
     "Task: release the past cycle and hold the seed for the next new beginning."},
    {"LunatieType", "Nieuw", 1, "nl",
     "Nieuwe-Maan-type — instinctieve, pionierende kracht; drager van een nieuwe zaadimpuls."},
    {"LunatieType", "Nieuw", 2, "nl",
     "Taak: handelen vanuit puur instinct; vertrouw de impuls voordat die begrepen wordt."},
    {"LunatieType", "Wassend", 1, "nl",
     "Wassend type — opbouwend, accumulerend; de zaadimpuls begint wortel te schieten."},
    {"LunatieType", "Wassend", 2, "nl", "Taak: het verleden overwinnen door standvastige voorwaartse beweging."},
    {"LunatieType", "EersteKwartier", 1, "nl",
     "Eerste-Kwartier-type — actie, beslissing, crisis; doorbreking van gevestigde structuren."},
    {"LunatieType", "EersteKwartier", 2, "nl",
     "Taak: de vormen bouwen die de nieuwe visie vereist, ook bij weerstand."},
    {"LunatieType", "Gibbeus", 1, "nl", "Gibbeus-type — verfijning, toewijding, aanpassing; bijna-vervuld verlangen."},
    {"LunatieType", "Gibbeus", 2, "nl",
     "Taak: perfectioneren en analyseren totdat het ideaal werkelijk kan manifesteren."},
    {"LunatieType", "Vol", 1, "nl",
     "Volle-Maan-type — verlichting, vervulling, bewuste manifestatie; gepolariseerd bewustzijn."},
    {"LunatieType", "Vol", 2, "nl", "Taak: de zaadimpuls tot volledige expressie brengen en delen."},
    {"LunatieType", "Verdelend", 1, "nl",
     "Verspreidend type — uitdelen, communiceren, belichamen; de vrucht wordt gedeeld."},
    {"LunatieType", "Verdelend", 2, "nl", "Taak: boodschapper worden van wat de cyclus heeft geopenbaard."},
    {"LunatieType", "LaatsteKwartier", 1, "nl",
     "Laatste-Kwartier-type — bewustzijnscrisis, heroriëntatie; de oude vorm wordt uitgedaagd."},
    {"LunatieType", "LaatsteKwartier", 2, "nl", "Taak: waarden herinterpreteren en loslaten wat niet meer dient."},
    {"LunatieType", "Balsamisch", 1, "nl",
     "Balsamisch type — afsluiting, overgave, zaadvoorbereiding; de mystieke verzaker."},
    {"LunatieType", "Balsamisch", 2, "nl",
     "Taak: de vorige cyclus loslaten en het zaad bewaren voor het volgende nieuwe begin."},
    {"LunatieType", "Algemeen", 1, "en", "Lunation phase — soli-lunar type according to Rudhyar."},
    {"LunatieType", "Algemeen", 1, "de", "Lunations-Phase — solilunarer Typ nach Rudhyar."},
    {"LunatieType", "Algemeen", 1, "fr", "Phase de lunaison — type soli-lunaire selon Rudhyar."},
    {"LunatieType", "Algemeen", 1, "nl", "Lunatie-fase — soli-lunair type volgens Rudhyar."},
    {"PlutoRetrograde", "Tekst", 1, "en",
     "EA consensus: Pluto retrograde — soul themes operate inwardly; inner processing precedes outer expression."},
    {"PlutoRetrograde", "Tekst", 1, "de",
     "EA-Konsens: Pluto rückläufig — Seelenthemen wirken nach innen; innere Verarbeitung vor äußerem Ausdruck."},
    {"PlutoRetrograde", "Tekst", 1, "fr",
     "Consensus EA\u00a0: Pluton rétrograde — les thèmes de l'âme opèrent vers l'intérieur\u00a0; le traitement "
     "intérieur précède l'expression extérieure."},
    {"PlutoRetrograde", "Tekst", 1, "nl",
     "EA-consensus: Pluto retrograde — zielsthema's werken naar binnen; innerlijke verwerking gaat vooraf aan "
     "uiterlijke expressie."},
    {"PlutoTeken", "Ram", 1, "en",
     "soul began a new evolutionary cycle: self-discovery through direct experience, a compelling need for freedom and "
     "independence (often self-focused in early life) — Green, Vol. I, ch. 2"},
    {"PlutoTeken", "Ram", 2, "en", "evolve via Libra polarity: equality, learning to give and to listen to the other"},
    {"PlutoTeken", "Stier", 1, "en",
     "soul sought self-reliance and self-sufficiency; rooted in a familiar but limited reality (Green's “frog in the "
     "well”, Vol. I, ch. 2)"},
    {"PlutoTeken", "Stier", 2, "en",
     "evolve via Scorpio polarity: transform personal limitations through merging with shared resources and other "
     "sources of power"},
    {"PlutoTeken", "Leeuw", 1, "en", "soul sought creative self-expression, personal glory, and the need to be seen"},
    {"PlutoTeken", "Leeuw", 2, "en", "evolve toward community, collective vision, and service beyond ego"},
    {"PlutoTeken", "Algemeen", 1, "en", "soul history in this sign"},
    {"PlutoTeken", "Algemeen", 2, "en", "evolution toward the opposite sign"},
    {"PlutoTeken", "Ram", 1, "nl",
     "ziel begon een nieuwe evolutionaire cyclus: zelf-ontdekking via directe ervaring, een dwingende drang naar "
     "vrijheid en onafhankelijkheid (vaak zelf-gericht in de vroege levensfase) — Green, deel I hfd. 2"},
    {"PlutoTeken", "Ram", 2, "nl",
     "evolutie via Weegschaal-polariteit: gelijkwaardigheid, leren geven en luisteren naar de ander"},
    {"PlutoTeken", "Waterman", 1, "nl",
     "ziel werkte aan het loslaten van gestolde, opgelegde zelf-definities (samenleving, ouders, peer group) — “de "
     "huiden van het verleden afwerpen” (Green, deel I hfd. 2)"},
    {"PlutoTeken", "Waterman", 2, "nl",
     "evolutie via Leeuw-polariteit: persoonlijke creatieve expressie, authentieke zelfopenbaring en hartswarmte"},
    {"PlutoTeken", "Algemeen", 1, "nl", "ziel-geschiedenis in dit teken"},
    {"PlutoTeken", "Algemeen", 2, "nl", "evolutie naar het tegenovergestelde teken"},
    {"KnoopTeken", "Ram", 1, "en", "automatic self-sufficiency, impulsive action, going it alone"},
    {"KnoopTeken", "Ram", 2, "en", "learning the art of partnership and yielding"},
    {"KnoopTeken", "Ram", 1, "nl", "automatische zelf-genoegzaamheid, impulsief handelen, alleen doorgaan"},
    {"KnoopTeken", "Ram", 2, "nl", "de kunst van partnerschap en toegeven leren"},
    {"ChironTeken", "Ram", 1, "en", "assault on personal courage and identity; difficulty initiating or asserting"},
    {"ChironTeken", "Ram", 2, "en", "becoming the pioneering warrior-healer who inspires others to act"},
    {"ChironTeken", "Ram", 1, "nl",
     "aanval op persoonlijke moed en identiteit; moeilijkheid om te beginnen of te strijden"},
    {"ChironTeken", "Ram", 2, "nl", "de moedige krijger-heler worden die anderen inspireert tot handelen"},
    {"ZwarteMaanTeken", "Ram", 1, "en", "absolute freedom to act without accountability or compromise"},
    {"ZwarteMaanTeken", "Ram", 2, "en", "oscillates between ruthless aggression and complete passivity"},
    {"ZwarteMaanTeken", "Ram", 1, "nl", "absolute vrijheid om te handelen zonder verantwoording of compromis"},
    {"ZwarteMaanTeken", "Ram", 2, "nl", "pendelt tussen meedogenloze agressie en volledige passiviteit"},
    {"VertexTeken", "Ram", 1, "en", "fated encounters that ignite courage and demand decisive self-assertion"},
    {"VertexTeken", "Ram", 2, "en", "embrace the warrior's path; discover identity through action, not reaction"},
    {"TekenKleuring", "Ram", 1, "en", "coloured by Aries' pioneering urgency, courage, and the drive to initiate"},
    {"TekenKleuring", "Stier", 1, "en",
     "expressed through Taurus' patient embodiment, sensory grounding, and accumulation"},
    {"TekenKleuring", "Algemeen", 1, "en", "coloured by this sign's archetypal qualities"},
    {"TekenKleuring", "Ram", 1, "nl", "gekleurd door Rams pioniersurgentie, moed en de drang om te initiëren"},
    {"TekenKleuring", "Algemeen", 1, "nl", "gekleurd door de archetypische kwaliteiten van dit teken"},
    {"PlutoPaar", "Zon", 1, "en",
     "Pluto–Sun: the soul's core evolutionary intent is woven into the Sun's creative self-expression and identity. "
     "The ego must periodically die and be reborn so the authentic Self can emerge — Green, Vol. I, ch. 3."},
    {"PlutoPaar", "Chiron", 1, "en",
     "Pluto–Chiron: core wounds and the healing impulse are under evolutionary metamorphosis. The soul's deepest "
     "wounds become the material for its most profound transformation."},
    {"PlutoPaar", "Algemeen", 1, "en",
     "Pluto in aspect: this planet is under intensified evolutionary metamorphosis — Green, Vol. I, ch. 3."},
    {"PlutoPaar", "Zon", 1, "nl",
     "Pluto–Zon: de evolutionaire kernintentie van de ziel is verweven in de creatieve zelfexpressie en identiteit van "
     "de Zon. Het ego moet periodiek sterven en herboren worden zodat het authentieke Zelf kan ontstaan — Green, deel "
     "I "
     "hfd. 3."},
    {"PlutoPaar", "Chiron", 1, "nl",
     "Pluto–Chiron: kernwonden en de helingsimpuls ondergaan evolutionaire metamorfose. De diepste wonden van de ziel "
     "worden het materiaal voor haar meest ingrijpende transformatie."},
    {"PlutoPaar", "Algemeen", 1, "nl",
     "Pluto in aspect: deze planeet staat onder geïntensiveerde evolutionaire metamorfose — Green, deel I hfd. 3."},
    {"VertexTeken", "Ram", 1, "nl", "noodlotsontmoetingen die moed ontbranden en beslissende zelfhandhaving eisen"},
    {"VertexTeken", "Ram", 2, "nl", "het krijgerspad omhelzen; identiteit ontdekken via actie, niet via reactie"},
    {"PlutoTeken", "Waterman", 2, "en",
     "evolve toward personal creative expression, authentic self-dramatisation, and warm heart"},
};

// Looks every row up through the same Frase call that the completeness test uses, so it covers
// both the stored wording and the way table, key, part and language lead to it.
TEST(ArchetypeFrasen, VasteFrasenWoordVoorWoord)
{
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every phrase that
    // differs. All rows share this one assertion, so the streamed table, key, part and language
    // are what tells which row failed.
    for (const VasteFrase& v : VasteFrasen)
        EXPECT_EQ(ArchetypeFrasen::Frase(v.Tabel, v.Sleutel, v.Deel, ArchetypeFrasen::TaalIndex(v.Taal)), v.Tekst)
            << v.Tabel << " " << v.Sleutel << " " << v.Deel << " " << v.Taal;
}

// Checks the tables in two directions. First it goes from the list to the texts: each key of each
// table must have non-empty text for every part in all four languages. Then it goes from the texts
// back to the list: each row that was read must belong to a listed table and key, which catches a
// misspelled key that no lookup would ever reach.
TEST(ArchetypeFrasen, ElkeTabelVolledigInVierTalen)
{
    // The message after << is evaluated only when the expectation fails, so front() is not called
    // on an empty list. On failure it shows the first reading error, which usually explains the
    // missing phrases reported further down.
    EXPECT_TRUE(ArchetypeFrasen::LeesFouten().empty()) << ArchetypeFrasen::LeesFouten().front();
    for (const auto& t : ArchetypeFrasen::Tabellen())
        for (const std::string& k : t.Sleutels)
            for (int deel = 1; deel <= t.Delen; ++deel)
                for (int taal = 0; taal < 4; ++taal)
                    EXPECT_FALSE(ArchetypeFrasen::Frase(t.Tabel, k, deel, taal).empty())
                        << t.Tabel << " " << k << " " << deel << " " << taal;
    // Every row belongs to a table and key of the list, so none is dead.
    for (const auto& r : ArchetypeFrasen::Rijen()) {
        // The general LunatieType row is accepted by name, and for part 1 alone, instead of
        // through the list. It has a single line and no task sentence, whereas the named types
        // have two parts; the last test in this file shows that one line as the complete result
        // for an unknown phase.
        bool bekend = r.Tabel == "LunatieType" && r.Sleutel == "Algemeen" && r.Deel == 1;
        // A row counts as known once one listed table has the same name, has at least as many
        // parts as the row's number, and contains its key. A row with part 3 in a table of two
        // parts therefore fails even if its key is right. Because bekend is combined with ||, a
        // later key that does not match cannot undo an earlier match.
        for (const auto& t : ArchetypeFrasen::Tabellen())
            if (t.Tabel == r.Tabel && r.Deel <= t.Delen)
                for (const std::string& k : t.Sleutels) bekend = bekend || k == r.Sleutel;
        // Names the source of the row first, since a row that no table claims cannot be found by
        // way of the list.
        EXPECT_TRUE(bekend) << r.Bestand << " " << r.Tabel << " " << r.Sleutel;
    }
}

// Holds the French spacing rule for all rows that were read, not just the phrases fixed above: a
// colon or semicolon must follow a no-break space, and the other three languages must not contain
// that character at all. A normal space looks the same on screen, so a mistake here is hard to
// spot by eye.
TEST(ArchetypeFrasen, FransHeeftEenVasteSpatieVoorDubbelePuntEnPuntkomma)
{
    // One character but two bytes in UTF-8 (C2 A0). The comparison below works on bytes and
    // depends on that length of two.
    const std::string nbsp = "\u00a0";
    for (const auto& r : ArchetypeFrasen::Rijen()) {
        // Indices 0 to 2 are the languages other than French, which has index 3. A no-break space
        // in one of them would typically come from text copied out of the French column.
        for (int taal = 0; taal < 3; ++taal)
            EXPECT_EQ(r.Tekst[static_cast<std::size_t>(taal)].find(nbsp), std::string::npos)
                << r.Tabel << " " << r.Sleutel << " " << taal;
        const std::string& fr = r.Tekst[3];
        // Visits every colon and semicolon, not just the first, by resuming one byte after the
        // last hit. Searching by byte is sound in UTF-8, because the bytes of a multi-byte
        // character are all 0x80 or higher and can never equal ':' or ';'.
        for (std::size_t i = fr.find_first_of(":;"); i != std::string::npos; i = fr.find_first_of(":;", i + 1)) {
            const bool vast = i >= 2 && fr.compare(i - 2, 2, nbsp) == 0;
            EXPECT_TRUE(vast) << r.Tabel << " " << r.Sleutel << " " << fr;
        }
    }
}

// The callback that the polarity tests hand to the service to turn a point into a name. It knows
// just the two points those tests pass, Mars and Venus; any other point gives "?", which would
// show up in the script-writers line and fail the comparison. It takes no language, so the names
// are the same in every translation.
std::string Naam(AstroPoint p)
{
    return p == A::Mars ? "Mars" : p == A::Venus ? "Venus" : "?";
}

// Follows one call through all its lines: Pluto's own sign, the polarity sign, the two
// script-writers and, on request, the retrograde remark. A second call flips the two booleans to
// show what each of them changes.
TEST(ArchetypaalInterpretatie, PlutoPolariteitInHetEngels)
{
    const ArchetypaalInterpretatieService s;
    // The first boolean leaves out the houses when true, and the last one adds the retrograde line
    // when true. Both are false here, which gives three lines with the houses shown.
    const auto r = Regels(s.InterpreteerPlutoPolariteit(Zodiac::Ram, 8, Zodiac::Weegschaal, 2, A::Mars, A::Venus, false,
                                                        Naam, "en", false));
    // ASSERT instead of EXPECT, because the lines below index into r; with fewer lines they would
    // read past its end instead of reporting a failure.
    ASSERT_EQ(r.size(), 3u);
    // The label before the first ": " is assembled from planet, sign and house; what follows is
    // part 1 of the PlutoTeken row "Ram", unchanged.
    EXPECT_EQ(r[0], "Pluto in Aries (house 8): soul began a new evolutionary cycle: self-discovery through direct "
                    "experience, a compelling need for freedom and independence (often self-focused in early life) "
                    "— Green, Vol. I, ch. 2");
    // The label names the second sign and its house, but the text is part 2 of the row of the
    // first sign. The Ram row itself speaks of Libra, so sign and text agree here.
    EXPECT_EQ(r[1], "Polarity Libra (house 2): evolve via Libra polarity: equality, learning to give and to listen to "
                    "the other");
    // The order follows the arguments: the first point passed is given as the soul's past, the
    // second as the evolutionary direction. Swapping them would give a line that reads just as
    // well but says the opposite.
    EXPECT_EQ(r[2], "Script-writers: Mars (soul past) · Venus (evolutionary direction)");

    // Same signs, houses and points as above, now with both booleans true. The houses 8 and 2 are
    // still passed, so their absence from the result comes from the flag and not from missing
    // input.
    const auto zonder = Regels(s.InterpreteerPlutoPolariteit(Zodiac::Ram, 8, Zodiac::Weegschaal, 2, A::Mars, A::Venus,
                                                             true, Naam, "en", true));
    ASSERT_EQ(zonder.size(), 4u);
    // rfind with position 0 can match at the very start or not at all, so a result of 0 means
    // "starts with". Otherwise it returns npos and the comparison with 0u fails. The tests below
    // use the same idiom wherever the rest of a line does not matter; the streamed line then shows
    // what was really there.
    EXPECT_EQ(zonder[0].rfind("Pluto in Aries: soul began", 0), 0u) << zonder[0];
    EXPECT_EQ(zonder[1].rfind("Polarity Libra: evolve via", 0), 0u) << zonder[1];
    // The retrograde remark is appended last, so the first three lines keep their index whether or
    // not it is present.
    EXPECT_EQ(zonder[3], "EA consensus: Pluto retrograde — soul themes operate inwardly; inner processing precedes "
                         "outer expression.");

    // Pluto in Leo: the polarity line names Aquarius and reads the Leo row.
    const auto leeuw = Regels(s.InterpreteerPlutoPolariteit(Zodiac::Leeuw, 5, Zodiac::Waterman, 11, A::Mars, A::Venus,
                                                            false, Naam, "en", false));
    // A pair that exposes a wrong lookup. Read from the Aquarius row, the line would say "evolve
    // toward personal creative expression, authentic self-dramatisation, and warm heart", which
    // sends the reader back to Leo instead of on to Aquarius.
    EXPECT_EQ(leeuw[1], "Polarity Aquarius (house 11): evolve toward community, collective vision, and service beyond "
                        "ego");
}

// A language code must match exactly, including case and without a region suffix. Anything that is
// not recognised gives Dutch and not an error, so a caller that passes "en-GB" gets Dutch text.
TEST(ArchetypaalInterpretatie, TaalcodeExactAndersNederlands)
{
    const ArchetypaalInterpretatieService s;
    // "nl" stands among the unrecognised codes on purpose of comparison: it must give the very
    // same text as "EN", "en-GB" and "xx".
    for (const char* code : {"EN", "en-GB", "", "nl", "xx"}) {
        const auto r = Regels(s.InterpreteerPlutoPolariteit(Zodiac::Ram, 8, Zodiac::Weegschaal, 2, A::Mars, A::Venus,
                                                            false, Naam, code, false));
        // Sign name, the word for house and the phrase itself must all be Dutch, so one prefix
        // shows that the fallback holds for every piece of the line and not just for the table
        // text.
        EXPECT_EQ(r[0].rfind("Pluto in Ram (huis 8): ziel begon een nieuwe evolutionaire cyclus:", 0), 0u) << code;
        EXPECT_EQ(r[2], "Script-schrijvers: Mars (zielsverleden) · Venus (evolutionaire richting)") << code;
    }
    // A recognised code for contrast. The German node labels put the sign straight after the noun,
    // without "in", so no article appears here, unlike in the Pluto and Chiron lines of the next
    // test.
    const auto de = Regels(s.InterpreteerMaansknoopAs(Zodiac::Ram, 1, Zodiac::Weegschaal, 7, false, "de"));
    EXPECT_EQ(de[0].rfind("Südknoten Widder (Haus 1): ", 0), 0u) << de[0];
    EXPECT_EQ(de[1].rfind("Nordknoten Waage (Haus 7): ", 0), 0u) << de[1];
}

// German names a sign after "in" with its article, as the language declines it.
TEST(ArchetypaalInterpretatie, DuitsZetHetLidwoordBijHetTeken)
{
    const ArchetypaalInterpretatieService s;
    // Each case gives a sign with the start of its Pluto line and of its Chiron line. The four
    // cover the three forms that occur here: "im" for the masculine Skorpion, "in der" for the
    // feminine Waage, and "in den" for the plurals Fische and Zwillinge. The plural Fische also
    // takes an extra n, so the sign name itself can change after "in".
    const struct {
        Zodiac teken;
        const char* pluto;
        const char* chiron;
    } gevallen[] = {
        {Zodiac::Schorpioen, "Pluto im Skorpion (Haus 8): ", "Chiron im Skorpion: "},
        {Zodiac::Vissen, "Pluto in den Fischen (Haus 8): ", "Chiron in den Fischen: "},
        {Zodiac::Weegschaal, "Pluto in der Waage (Haus 8): ", "Chiron in der Waage: "},
        {Zodiac::Tweelingen, "Pluto in den Zwillingen (Haus 8): ", "Chiron in den Zwillingen: "},
    };
    for (const auto& g : gevallen) {
        // The polarity sign stays Ram for every case, since just the first line is examined and
        // that line depends on g.teken.
        const auto p = Regels(
            s.InterpreteerPlutoPolariteit(g.teken, 8, Zodiac::Ram, 2, A::Mars, A::Venus, false, Naam, "de", false));
        EXPECT_EQ(p[0].rfind(g.pluto, 0), 0u) << p[0];
        // Without a house the bracketed part is missing, so the Chiron prefix runs from the sign
        // directly into the colon. Passing the same sign to both operations shows that they
        // decline it in the same way.
        const auto c = Regels(s.InterpreteerChiron(g.teken, std::nullopt, "de"));
        EXPECT_EQ(c[0].rfind(g.chiron, 0), 0u) << c[0];
    }
}

// Where the row test looks at the French phrases as stored, this one looks at the assembled lines,
// whose labels have colons of their own. Those need the no-break space too.
TEST(ArchetypaalInterpretatie, FransMetVasteSpatieEnMaison)
{
    const ArchetypaalInterpretatieService s;
    const auto r = Regels(s.InterpreteerPlutoPolariteit(Zodiac::Ram, 8, Zodiac::Weegschaal, 2, A::Mars, A::Venus, false,
                                                        Naam, "fr", false));
    // French uses "en" without an article for the sign, and the house becomes "maison". The
    // no-break space stands between the closing bracket and the colon, with a normal space after
    // the colon.
    EXPECT_EQ(r[0].rfind("Pluton en Bélier (maison 8)\u00a0: ", 0), 0u) << r[0];
    EXPECT_EQ(r[1].rfind("Polarité Balance (maison 2)\u00a0: ", 0), 0u) << r[1];
    // Checked in full because this line has both spacings: a no-break space before the colon and
    // ordinary ones around the middle dot.
    EXPECT_EQ(r[2], "Auteurs du script\u00a0: Mars (passé de l'âme) · Venus (direction évolutive)");
    // No house is given, so the no-break space must follow the sign name directly instead of a
    // closing bracket.
    const auto v = Regels(s.InterpreteerVertex(Zodiac::Ram, std::nullopt, "fr"));
    EXPECT_EQ(v[0].rfind("Vertex Bélier\u00a0: ", 0), 0u) << v[0];
    EXPECT_EQ(v[1].rfind("Invitation évolutive\u00a0: ", 0), 0u) << v[1];
}

// Both lines come from one KnoopTeken row, the one for the sign of the South Node: part 1
// describes the South Node and part 2 the North Node. The sign of the North Node supplies no text,
// just the name in its label.
TEST(ArchetypaalInterpretatie, KnoopAsLeestDeRijVanDeZuidknoop)
{
    const ArchetypaalInterpretatieService s;
    const auto r = Regels(s.InterpreteerMaansknoopAs(Zodiac::Ram, 1, Zodiac::Weegschaal, 7, false, "en"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "South Node Aries (house 1): automatic self-sufficiency, impulsive action, going it alone");
    // This is part 2 of the Ram row, although the label says Libra. A lookup by the North Node's
    // own sign would put the text of the Libra row here.
    EXPECT_EQ(r[1], "North Node Libra (house 7): learning the art of partnership and yielding");
    // The boolean drops the houses, as in the polarity call, even though 1 and 7 are still passed.
    const auto zonder = Regels(s.InterpreteerMaansknoopAs(Zodiac::Ram, 1, Zodiac::Weegschaal, 7, true, "en"));
    EXPECT_EQ(zonder[0], "South Node Aries: automatic self-sufficiency, impulsive action, going it alone");
}

// These three operations share one shape: a first line with a label, an optional house and part 1
// of the sign's row, then a second line with a fixed heading and part 2. They take the house as an
// optional value instead of a separate flag.
TEST(ArchetypaalInterpretatie, ChironZwarteMaanEnVertex)
{
    const ArchetypaalInterpretatieService s;
    // An absent house leaves out the brackets altogether; no placeholder or empty pair remains
    // between sign and colon.
    const auto c = Regels(s.InterpreteerChiron(Zodiac::Stier, std::nullopt, "en"));
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].rfind("Chiron in Taurus: ", 0), 0u) << c[0];
    EXPECT_EQ(c[1].rfind("Healing direction: ", 0), 0u) << c[1];
    const auto c1 = Regels(s.InterpreteerChiron(Zodiac::Ram, 4, "en"));
    EXPECT_EQ(c1[0], "Chiron in Aries (house 4): assault on personal courage and identity; difficulty initiating or "
                     "asserting");
    EXPECT_EQ(c1[1], "Healing direction: becoming the pioneering warrior-healer who inspires others to act");
    // The third argument appears between square brackets after the house and before the colon,
    // exactly as it was passed, here "mean".
    const auto z = Regels(s.InterpreteerZwarteMaan(Zodiac::Ram, 12, "mean", "en"));
    EXPECT_EQ(z[0], "Black Moon Aries (house 12) [mean]: absolute freedom to act without accountability or compromise");
    EXPECT_EQ(z[1], "Shadow pattern: oscillates between ruthless aggression and complete passivity");
    // Run in Dutch to show that label, house word and second heading follow the language together
    // with the phrase.
    const auto v = Regels(s.InterpreteerVertex(Zodiac::Ram, 7, "nl"));
    EXPECT_EQ(v[0],
              "Vertex Ram (huis 7): noodlotsontmoetingen die moed ontbranden en beslissende zelfhandhaving eisen");
    EXPECT_EQ(v[1].rfind("Evolutionaire uitnodiging: ", 0), 0u);
    // A sign outside the table reads the general row.
    const auto g = Regels(s.InterpreteerChiron(static_cast<Zodiac>(12), std::nullopt, "en"));
    // The wording of this general phrase is not in the fixed list above, so this is the place that
    // pins it; the completeness test just asks that it is not empty.
    EXPECT_EQ(g[1], "Healing direction: healing through the opposite sign's gifts");
}

// Two tables feed this text: the first line takes the phrase of the planet from PlaneetKnoop, the
// second takes the colouring of the sign from TekenKleuring. The label gives sign and house
// without naming the planet, so a caller has to show the planet itself.
TEST(ArchetypaalInterpretatie, PlaneetKnoop)
{
    const ArchetypaalInterpretatieService s;
    const auto r = Regels(s.InterpreteerPlaneetKnoop(A::Mercurius, Zodiac::Stier, 3, "en"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "Taurus (house 3): older soul patterns of learning, communication, and exchanging information "
                    "across lives");
    EXPECT_EQ(r[1], "expressed through Taurus' patient embodiment, sensory grounding, and accumulation");
    // Points without a row of their own in PlaneetKnoop use the general row instead of failing or
    // leaving the line empty. Sun and Moon are included because they are easily taken for planets
    // with their own phrase.
    for (A p : {A::Zon, A::Maan, A::Chiron})
        EXPECT_EQ(Regels(s.InterpreteerPlaneetKnoop(p, Zodiac::Ram, std::nullopt, "en"))[0],
                  "Aries: older soul patterns held in this planetary node");
}

// The answer comes in three grades. A pair and phase with a phrase give that full sentence; a
// known pair without a phrase for the phase gives the translated pair name and the phase; an
// unknown pair gives a general sentence with both points and the phase. The phase name in the last
// two grades stays Dutch in every language.
TEST(ArchetypaalInterpretatie, BuitenplaneetCyclus)
{
    const ArchetypaalInterpretatieService s;
    // Jupiter and Neptune have no pair name, so the general sentence is used. It writes the points
    // by their Dutch names, hence "Neptunus" in an English text.
    EXPECT_EQ(s.InterpreteerBuitenplaneetCyclus(A::Jupiter, A::Neptunus, F::Conjunctie, "en"),
              "Outer-planet cycle (Jupiter–Neptunus): Conjunctie.");
    // The order of the two points matters: Saturn–Jupiter is not recognised as the pair
    // Jupiter–Saturn and falls back to the general sentence. To get the named pair a caller must
    // pass Jupiter first.
    EXPECT_EQ(s.InterpreteerBuitenplaneetCyclus(A::Saturnus, A::Jupiter, F::Oppositie, "fr"),
              "Cycle de planètes lentes (Saturnus–Jupiter)\u00a0: Oppositie.");
    // A known pair, but this phase has no phrase of its own, so the translated pair name is
    // followed by the bare phase name. The next case does the same in French, where the name
    // changes to "Saturne–Pluton" and the colon gets its no-break space.
    EXPECT_EQ(s.InterpreteerBuitenplaneetCyclus(A::Saturnus, A::Pluto, F::OpgaandDriehoek, "en"),
              "Saturn–Pluto: OpgaandDriehoek.");
    EXPECT_EQ(s.InterpreteerBuitenplaneetCyclus(A::Saturnus, A::Pluto, F::OpgaandDriehoek, "fr"),
              "Saturne–Pluton\u00a0: OpgaandDriehoek.");
    // When a phrase exists it is the whole answer, without the pair name in front, since the
    // sentence names both planets itself.
    EXPECT_EQ(s.InterpreteerBuitenplaneetCyclus(A::Saturnus, A::Pluto, F::Conjunctie, "en"),
              "Saturn and Pluto meet — a new era of collective transformation and severe restructuring begins.");
    // An unknown phase is treated like any phase without a phrase: the pair keeps its Dutch name
    // and the result is not empty.
    EXPECT_EQ(s.InterpreteerBuitenplaneetCyclus(A::Uranus, A::Neptunus, F::Onbekend, "nl"),
              "Uranus–Neptunus: Onbekend.");
}

// The proxy texts write the age in the number format of the current culture; each case
// sets it and puts the previous one back.
class MetCultuur {
public:
    // The order matters: the initialiser list stores the current culture before the body replaces
    // it. The other way round, the destructor would restore the culture that was just set.
    explicit MetCultuur(std::string_view naam) : vorige_(Cultuur::Huidig()) { Cultuur::ZetHuidig(naam); }
    // Runs on every way out of the block, also when an exception passes through, so a failing case
    // does not leave its number format behind for the tests that follow.
    ~MetCultuur() { Cultuur::ZetHuidig(vorige_); }

private:
    // A reference, not a copy, so the culture object that was current at construction has to
    // outlive this guard.
    const Cultuur& vorige_;
};

// The sentence is part 1 of the Proxy row, the age with one decimal, then part 2. The language
// argument chooses the words and the current culture chooses the decimal sign; the two are set
// independently.
TEST(ArchetypaalInterpretatie, PlutoProxyMetEenDecimaal)
{
    const ArchetypaalInterpretatieService s;
    {
        // The guard needs a name: an unnamed temporary would be destroyed at the end of this
        // statement, and the old culture would be back before the first call. The surrounding
        // braces end its life before the Dutch case sets its own culture.
        const MetCultuur c("en-GB");
        // 40.46 must become 40.5. Cutting off after one decimal would give 40.4, so this case
        // proves rounding, and the next one, 40.44 to 40.4, proves that it does not always go up.
        EXPECT_EQ(s.InterpreteerPlutoProxy(F::OpgaandVierkant, "en", 40.46),
                  "Pluto square natal Pluto (age ~40.5): mid-life evolutionary pressure — deep soul desires meet "
                  "collective transformation.");
        EXPECT_EQ(s.InterpreteerPlutoProxy(F::OpgaandVierkant, "en", 40.44)
                      .rfind("Pluto square natal Pluto (age ~40.4): ", 0),
                  0u);
        // A conjunction has no Proxy row of its own and takes the general one. The whole number
        // 1.0 keeps its decimal, so the age is written as 1.0 and not as 1.
        EXPECT_EQ(s.InterpreteerPlutoProxy(F::Conjunctie, "en", 1.0),
                  "Pluto evolutionary proxy (age ~1.0): soul threshold moment.");
    }
    {
        const MetCultuur c("nl-NL");
        // With the Dutch culture the decimal sign is a comma, and 88.04 rounds to 88,0 with the
        // zero kept. The "j" after the number belongs to part 2 of the Dutch phrase and is not
        // added by the number format.
        EXPECT_EQ(s.InterpreteerPlutoProxy(F::Oppositie, "nl", 88.04),
                  "Pluto oppositie geboorte-Pluto (leeftijd ~88,0j): Pluto-half-return — diepste evolutionaire "
                  "confrontatie met zielpatronen van een heel leven.");
    }
}

// Covers the remaining operations, with for each of them a value that has its own phrase and a
// value that has none and so reads the general row.
TEST(ArchetypaalInterpretatie, SignatuurAspectEnLunatie)
{
    const ArchetypaalInterpretatieService s;
    // Signature number 3 is the square to the nodal axis. Together with the terminology it selects
    // the row "Didactisch.VierkantKnoopAs" of the fixed list.
    EXPECT_EQ(s.InterpreteerPlutoKnoopSignatuur(3, AspectTerminologie::Didactisch, "en"),
              "Double signature — Pluto squares the nodal axis: skipped steps doubled in charge. The polarity point "
              "MUST be activated via the Lunar Node Pluto is applying to.");
    // The number 4 has no signature row, so the general phrase appears, still in the language
    // asked for.
    EXPECT_EQ(s.InterpreteerPlutoKnoopSignatuur(4, AspectTerminologie::Didactisch, "de"),
              "Pluto-Knoten-Aspekt: evolutionäre Bedeutung.");
    // The number 1 is valid by itself, as the next case shows; here the terminology is the unknown
    // part. Either half being unknown is enough to end at the general phrase.
    EXPECT_EQ(s.InterpreteerPlutoKnoopSignatuur(1, static_cast<AspectTerminologie>(5), "en"),
              "Pluto–Node aspect: evolutionary significance.");
    // The same number 1 with a known terminology reaches a specific phrase, the conjunction with
    // the North Node. Just its opening is pinned here, and the fixed list does not contain it.
    EXPECT_EQ(
        s.InterpreteerPlutoKnoopSignatuur(1, AspectTerminologie::GreenCanonisch, "en")
            .rfind("Pluto conjunct North Node (after Green, Vol. I, ch. 1, Vol. II, ch. 2 and 5): the individual", 0),
        0u);

    // The first boolean selects the half of the cycle (true is waxing), the second the tension
    // (true is stressful). The result is two lines: the phrase of the planet paired with Pluto,
    // then the two general remarks.
    const auto zon = Regels(s.InterpreteerPlutoAspect(A::Zon, true, false, "en"));
    ASSERT_EQ(zon.size(), 2u);
    EXPECT_EQ(zon[0].rfind("Pluto–Sun: the soul's core evolutionary intent", 0), 0u);
    // The cycle phrase and the tension phrase are joined by a single space on one line. A newline
    // between them would raise the line count to three and already stop the test at the size check
    // above.
    EXPECT_EQ(zon[1], "Waxing (first half of cycle, 0°–180°): the soul is building new evolutionary patterns; this "
                      "planet's themes are being seeded and developed — Green, Vol. I, ch. 3. Non-stressful aspect: "
                      "evolutionary energy flows with less resistance; integration happens through opportunity and "
                      "natural unfolding (Green, Vol. I, ch. 3).");
    EXPECT_EQ(Regels(s.InterpreteerPlutoAspect(A::Chiron, false, true, "en"))[0].rfind("Pluto–Chiron: ", 0), 0u);
    // An angle, and Pluto itself, have no row in PlutoPaar. Both get the general phrase, so a
    // caller that passes Pluto as its own partner receives ordinary text and no error.
    for (A p : {A::Ascendant, A::Pluto})
        EXPECT_EQ(
            Regels(s.InterpreteerPlutoAspect(p, false, true, "en"))[0],
            "Pluto in aspect: this planet is under intensified evolutionary metamorphosis — Green, Vol. I, ch. 3.");

    // Compared without splitting, so the newline between the description and the task is part of
    // what is checked.
    EXPECT_EQ(s.InterpreteerLunatieType(LunatiePhase::Nieuw, "en"),
              "New Moon type — instinctive, pioneering force; carrier of a new seed-impulse.\nTask: act from pure "
              "instinct; trust the impulse before understanding it.");
    // The value 8 matches none of the eight named types and takes the general row. That row has
    // one part, so the result is a single line without a newline or an empty task line after it;
    // this is the row that the completeness test accepts by name.
    EXPECT_EQ(s.InterpreteerLunatieType(static_cast<LunatiePhase>(8), "fr"),
              "Phase de lunaison — type soli-lunaire selon Rudhyar.");
}

} // namespace
} // namespace vdv
