/*
 * Holds the explanatory text of one screen in four languages and hands out the version asked for.
 * Each language has three constant tables, for books, for the background of techniques and for
 * pointers to other screens, and Archetypen joins them with three paragraphs of prose into one row
 * per language. A caller passes a language number and gets a reference to the finished row;
 * nothing is copied, formatted or looked up on the way. The four versions run parallel, entry by
 * entry, so a change of substance in one has to be carried through to the other three.
 */
#include "localization/geschiedenis/StromingsgeschiedenisTekst.h"

namespace vdv::geschiedenis {
namespace {

// The archetypes and soul-evolution screen: evolutionary and archetypal astrology.

// Dutch.

constexpr BronTekst kBronnenNl[] = {
    {"The Astrology of Personality", "Rudhyar", "1936",
     "Legde de grondslag voor een humanistische, op groei gerichte astrologie met Jungiaanse wortels.", ""},
    {"The Lunation Cycle", "Rudhyar", "1967",
     "Werkt de acht fasen van de cyclus van Zon en Maan uit als soli-lunaire persoonlijkheidstypen.", ""},
    {"Pluto: The Evolutionary Journey of the Soul", "Jeffrey Wolf Green", "1985",
     "Grondwerk van de evolutionaire astrologie: Pluto, zijn polariteitspunt en de maansknopen als as van de "
     "zielsontwikkeling.",
     ""},
    {"Pluto, Volume II: The Soul's Evolution Through Relationships", "Jeffrey Wolf Green", "1997",
     "Past de evolutionaire benadering toe op relaties en op het vergelijken van horoscopen.", ""},
    {"Yesterday's Sky: Astrology and Reincarnation", "Forrest", "2008",
     "Leest de maansknopen, hun heersers en de planeten in vierkant met de knopenas als sporen van eerdere levens.",
     ""},
    {"Cosmos and Psyche: Intimations of a New World View", "Tarnas", "2006",
     "Legt de cycli van de buitenplaneten naast historische tijdvakken en levensverhalen als archetypische patronen.",
     ""},
};

// Each row gives a technique's name, its period, the people behind it, what it means and what can
// be said against it. Position alone tells these fields apart, as all are plain string literals. A
// comma lost between two of them joins the literals into one, moves the later fields up a place
// and leaves the last one without a value, and that can still compile. In the first row the
// planets and signs are listed in matching order, Uranus with Aquarius, Neptune with Pisces and
// Pluto with Scorpio, so reordering one list alone would change the statement.
constexpr OnderbouwingTekst kOnderbouwingenNl[] = {
    {"Buitenplaneten als heersers", "19e–20e eeuw, na de ontdekking van Uranus, Neptunus en Pluto",
     "Moderne astrologen; in de evolutionaire astrologie Jeffrey Wolf Green en Forrest",
     "Uranus, Neptunus en Pluto worden gelezen als (mede)heersers van Waterman, Vissen en Schorpioen. In de "
     "evolutionaire duiding is Pluto de sleutel van de horoscoop, dus telt zijn heerschap mee in ketens en recepties.",
     "De klassieke heerschappen kennen alleen de zeven zichtbare planeten, en het stelsel van domicilies is vanuit "
     "Kreeft en Leeuw symmetrisch opgebouwd. Moderne heersers doorbreken die symmetrie en maken de ketens langer en "
     "minder scherp."},
    {"Pluto-polariteit (Jeffrey Wolf Green)", "1985", "Jeffrey Wolf Green",
     "Het punt tegenover Pluto, in het tegenoverliggende teken en huis, toont volgens Jeffrey Wolf Green de richting "
     "waarin de "
     "ziel wil groeien, terwijl Pluto zelf de verlangens en patronen uit het verleden aangeeft. Met de maansknopen en "
     "hun heersers vormt dit de kern van de evolutionaire duiding.",
     "De methode berust op een leer van reïncarnatie die niet te toetsen is en niet in de klassieke bronnen voorkomt. "
     "Wie de horoscoop zonder dat wereldbeeld leest, kan het polariteitspunt als psychologisch thema opvatten."},
    {"Skipped Steps (Forrest)", "Eind 20e eeuw; uitgewerkt in 2008 (Yesterday's Sky)", "Jeffrey Wolf Green en Forrest",
     "Een planeet in vierkant met de maansknopenas staat volgens deze lezing voor een ontwikkelingsstap die eerder is "
     "overgeslagen en nu aandacht vraagt. De optie markeert zulke planeten binnen de ingestelde orb.",
     "Het begrip is modern en hangt af van de gekozen orb en van de ware of gemiddelde knoop; een kleine verschuiving "
     "maakt van een planeet een skipped step, of juist niet."},
    {"Planeten-knopen (Forrest)", "Baanknopen: sterrenkunde sinds de oudheid; astrologisch gebruik in de 20e eeuw",
     "Forrest en de evolutionaire school",
     "Ook de planeten hebben knopen: de punten waar hun baan de ecliptica snijdt. Evolutionaire astrologen lezen ze "
     "zoals de maansknopen, als een as van herkomst en bestemming per planeet.",
     "Geocentrische knopen van de binnenplaneten bewegen grillig, en die van Pluto zijn alleen als osculerende knopen "
     "te berekenen; bovendien is er weinig gedocumenteerde praktijk. Daarom is er een set met alleen de geldige "
     "baanknopen van Mars tot Pluto."},
};

// The first string is the sentence for the reader: a question, an arrow and the title of the
// screen that answers it. The second is a short word that is the same in all four languages, so it
// does not follow the wording before it: the first row reads "Heerschap & Recepties" but carries
// "Heerschap". When a screen is retitled, the text after the arrow has to change in four tables,
// while the second string can stay. The rows stand in the same order in each language, which makes
// it easy to compare the tables side by side.
constexpr VerwijzingTekst kVerwijzingenNl[] = {
    {"Hoe de buitenplaneten in de klassieke dispositorketen passen → Heerschap & Recepties", "Heerschap"},
    {"Wanneer de thema's van de horoscoop in het leven aan de beurt zijn → Hellenistische Tijdsheren", "Tijdsheren"},
    {"Hoe sterk de planeten volgens de klassieke waardigheden staan → Digniteiten & Almuten", "Digniteiten"},
};

// English.

constexpr BronTekst kBronnenEn[] = {
    {"The Astrology of Personality", "Rudhyar", "1936",
     "Laid the foundation of a humanistic, growth-oriented astrology with Jungian roots.", ""},
    {"The Lunation Cycle", "Rudhyar", "1967",
     "Works out the eight phases of the cycle of Sun and Moon as soli-lunar personality types.", ""},
    {"Pluto: The Evolutionary Journey of the Soul", "Jeffrey Wolf Green", "1985",
     "The founding work of evolutionary astrology: Pluto, its polarity point and the lunar nodes as the axis of the "
     "soul's development.",
     ""},
    {"Pluto, Volume II: The Soul's Evolution Through Relationships", "Jeffrey Wolf Green", "1997",
     "Applies the evolutionary approach to relationships and to the comparison of charts.", ""},
    {"Yesterday's Sky: Astrology and Reincarnation", "Forrest", "2008",
     "Reads the lunar nodes, their rulers and the planets square the nodal axis as traces of earlier lives.", ""},
    {"Cosmos and Psyche: Intimations of a New World View", "Tarnas", "2006",
     "Sets the cycles of the outer planets beside historical periods and life stories as archetypal patterns.", ""},
};

// Adjacent literals are joined without anything between them, so the space at the end of a piece
// is part of the sentence; without the one after "in which" the text would read "whichthe soul".
// The skipped-steps row warns that the outcome depends on orb and node. With an orb of 3°, a
// planet 92.5° from the mean node is within it, but if the true node puts the distance at 93.5°,
// it is not. That row and the one on planetary nodes describe an option and a set the user can
// choose, so they have to change along with those.
constexpr OnderbouwingTekst kOnderbouwingenEn[] = {
    {"Outer planets as rulers", "19th–20th century, after the discovery of Uranus, Neptune and Pluto",
     "Modern astrologers; in evolutionary astrology Jeffrey Wolf Green and Forrest",
     "Uranus, Neptune and Pluto are read as (co-)rulers of Aquarius, Pisces and Scorpio. In the evolutionary reading "
     "Pluto is the key to the chart, so its rulership counts in chains and receptions.",
     "The classical rulerships know only the seven visible planets, and the scheme of domiciles is built symmetrically "
     "out from Cancer and Leo. Modern rulers break that symmetry and make the chains longer and less sharp."},
    {"Pluto polarity (Jeffrey Wolf Green)", "1985", "Jeffrey Wolf Green",
     "The point opposite Pluto, in the opposite sign and house, shows according to Jeffrey Wolf Green the direction in "
     "which "
     "the soul wants to grow, while Pluto itself marks the desires and patterns of the past. With the lunar nodes and "
     "their rulers it forms the core of the evolutionary reading.",
     "The method rests on a doctrine of reincarnation that cannot be tested and does not occur in the classical "
     "sources. Read without that world view, the polarity point can be taken as a psychological theme."},
    {"Skipped Steps (Forrest)", "Late 20th century; worked out in 2008 (Yesterday's Sky)",
     "Jeffrey Wolf Green and Forrest",
     "In this reading a planet square the nodal axis stands for a step of development that was skipped before and now "
     "asks for attention. The option marks such planets within the orb set.",
     "The idea is modern and depends on the orb chosen and on the true or mean node; a small shift makes a planet a "
     "skipped step, or not."},
    {"Planetary nodes (Forrest)", "Orbital nodes: astronomy since antiquity; astrological use in the 20th century",
     "Forrest and the evolutionary school",
     "The planets have nodes too: the points where their orbits cross the ecliptic. Evolutionary astrologers read them "
     "like the lunar nodes, as an axis of origin and destination for each planet.",
     "Geocentric nodes of the inner planets move erratically, and those of Pluto can only be calculated as osculating "
     "nodes; there is also little documented practice. That is why there is a set with only the valid orbital nodes "
     "from Mars to Pluto."},
};

// Only the first string of a row is in English. The second stays the Dutch word used in the other
// three tables: "Rulership & Receptions" goes with "Heerschap", "Hellenistic Time Lords" with
// "Tijdsheren" and "Dignities & Almuten" with "Digniteiten". Translating that word too would make
// the English rows differ from the rest in a field that is otherwise independent of language. The
// arrow is an ordinary character inside the sentence, not a separator between fields, so the
// sentence and the screen title after it form one string, and a translator may word both freely.
constexpr VerwijzingTekst kVerwijzingenEn[] = {
    {"How the outer planets fit into the classical dispositor chain → Rulership & Receptions", "Heerschap"},
    {"When the themes of the chart come due in life → Hellenistic Time Lords", "Tijdsheren"},
    {"How strongly the planets stand by the classical dignities → Dignities & Almuten", "Digniteiten"},
};

// German.

constexpr BronTekst kBronnenDe[] = {
    {"The Astrology of Personality", "Rudhyar", "1936",
     "Legte den Grund für eine humanistische, auf Wachstum ausgerichtete Astrologie mit jungianischen Wurzeln.", ""},
    {"The Lunation Cycle", "Rudhyar", "1967",
     "Arbeitet die acht Phasen des Zyklus von Sonne und Mond als solilunare Persönlichkeitstypen aus.", ""},
    {"Pluto: The Evolutionary Journey of the Soul", "Jeffrey Wolf Green", "1985",
     "Grundlagenwerk der evolutionären Astrologie: Pluto, sein Polaritätspunkt und die Mondknoten als Achse der "
     "Seelenentwicklung.",
     ""},
    {"Pluto, Volume II: The Soul's Evolution Through Relationships", "Jeffrey Wolf Green", "1997",
     "Wendet den evolutionären Ansatz auf Beziehungen und auf den Vergleich von Horoskopen an.", ""},
    {"Yesterday's Sky: Astrology and Reincarnation", "Forrest", "2008",
     "Liest die Mondknoten, ihre Herrscher und die Planeten im Quadrat zur Knotenachse als Spuren früherer Leben.", ""},
    {"Cosmos and Psyche: Intimations of a New World View", "Tarnas", "2006",
     "Stellt die Zyklen der äußeren Planeten als archetypische Muster neben historische Epochen und Lebensgeschichten.",
     ""},
};

// In the polarity row one piece ends in "in die" and the next begins with "die Seele". Both words
// are needed, the first as relative pronoun and the second as article, so the doubled "die" must
// not be removed as a slip. The polarity point lies half a circle from Pluto, in the opposite sign
// at the same degree: Pluto at 10° Scorpio puts it at 10° Taurus. "Skipped Steps" keeps its
// English name here, as it does in the Dutch and French tables, so the term can be recognised
// whatever the language of the screen.
constexpr OnderbouwingTekst kOnderbouwingenDe[] = {
    {"Äußere Planeten als Herrscher", "19.–20. Jahrhundert, nach der Entdeckung von Uranus, Neptun und Pluto",
     "Moderne Astrologen; in der evolutionären Astrologie Jeffrey Wolf Green und Forrest",
     "Uranus, Neptun und Pluto werden als (Mit-)Herrscher von Wassermann, Fischen und Skorpion gelesen. In der "
     "evolutionären Deutung ist Pluto der Schlüssel des Horoskops, daher zählt seine Herrschaft in Ketten und "
     "Rezeptionen mit.",
     "Die klassischen Herrschaften kennen nur die sieben sichtbaren Planeten, und das System der Domizile ist von "
     "Krebs und Löwe aus symmetrisch aufgebaut. Moderne Herrscher brechen diese Symmetrie und machen die Ketten länger "
     "und unschärfer."},
    {"Pluto-Polarität (Jeffrey Wolf Green)", "1985", "Jeffrey Wolf Green",
     "Der Punkt gegenüber Pluto, im gegenüberliegenden Zeichen und Haus, zeigt nach Jeffrey Wolf Green die Richtung, "
     "in die "
     "die Seele wachsen will, während Pluto selbst die Wünsche und Muster der Vergangenheit anzeigt. Zusammen mit den "
     "Mondknoten und ihren Herrschern bildet er den Kern der evolutionären Deutung.",
     "Die Methode beruht auf einer Lehre der Reinkarnation, die sich nicht prüfen lässt und in den klassischen Quellen "
     "nicht vorkommt. Wer das Horoskop ohne dieses Weltbild liest, kann den Polaritätspunkt als psychologisches Thema "
     "auffassen."},
    {"Skipped Steps (Forrest)", "Spätes 20. Jahrhundert; ausgearbeitet 2008 (Yesterday's Sky)",
     "Jeffrey Wolf Green und Forrest",
     "Ein Planet im Quadrat zur Mondknotenachse steht in dieser Lesart für einen Entwicklungsschritt, der früher "
     "übersprungen wurde und nun Aufmerksamkeit verlangt. Die Option markiert solche Planeten innerhalb des "
     "eingestellten Orbis.",
     "Der Begriff ist modern und hängt vom gewählten Orbis und vom wahren oder mittleren Knoten ab; eine kleine "
     "Verschiebung macht aus einem Planeten einen Skipped Step oder eben nicht."},
    {"Planetenknoten (Forrest)", "Bahnknoten: Astronomie seit der Antike; astrologischer Gebrauch im 20. Jahrhundert",
     "Forrest und die evolutionäre Schule",
     "Auch die Planeten haben Knoten: die Punkte, an denen ihre Bahn die Ekliptik schneidet. Evolutionäre Astrologen "
     "lesen sie wie die Mondknoten, als Achse von Herkunft und Bestimmung für jeden Planeten.",
     "Geozentrische Knoten der inneren Planeten bewegen sich sprunghaft, und die des Pluto lassen sich nur als "
     "oskulierende Knoten berechnen; zudem gibt es wenig dokumentierte Praxis. Deshalb gibt es einen Satz nur mit den "
     "gültigen Bahnknoten von Mars bis Pluto."},
};

// The umlauts and the arrow stand in the literals as themselves, not as escapes, so the source has
// to be saved and compiled as UTF-8; read in another encoding, the words would come out garbled
// without an error. The second strings look like untranslated remains next to "Herrschaft" and
// "Zeitherrscher", but they match the other languages' tables letter for letter and have to keep
// doing so. A new pointer needs a row here and in the three other tables, with its own sentence in
// each and one shared second string.
constexpr VerwijzingTekst kVerwijzingenDe[] = {
    {"Wie sich die äußeren Planeten in die klassische Dispositorenkette fügen → Herrschaft & Rezeptionen", "Heerschap"},
    {"Wann die Themen des Horoskops im Leben an der Reihe sind → Hellenistische Zeitherrscher", "Tijdsheren"},
    {"Wie stark die Planeten nach den klassischen Würden stehen → Würden & Almuten", "Digniteiten"},
};

// French.

constexpr BronTekst kBronnenFr[] = {
    {"The Astrology of Personality", "Rudhyar", "1936",
     "Posa les fondements d'une astrologie humaniste, tournée vers la croissance, aux racines jungiennes.", ""},
    {"The Lunation Cycle", "Rudhyar", "1967",
     "Développe les huit phases du cycle du Soleil et de la Lune comme types de personnalité soli-lunaires.", ""},
    {"Pluto: The Evolutionary Journey of the Soul", "Jeffrey Wolf Green", "1985",
     "Ouvrage fondateur de l'astrologie évolutive\u00A0: Pluton, son point de polarité et les nœuds lunaires comme axe "
     "de l'évolution de l'âme.",
     ""},
    {"Pluto, Volume II: The Soul's Evolution Through Relationships", "Jeffrey Wolf Green", "1997",
     "Applique l'approche évolutive aux relations et à la comparaison des thèmes.", ""},
    {"Yesterday's Sky: Astrology and Reincarnation", "Forrest", "2008",
     "Lit les nœuds lunaires, leurs maîtres et les planètes en carré à l'axe des nœuds comme des traces de vies "
     "antérieures.",
     ""},
    {"Cosmos and Psyche: Intimations of a New World View", "Tarnas", "2006",
     "Met en regard les cycles des planètes transsaturniennes, les époques historiques et les biographies comme autant "
     "de schémas archétypaux.",
     ""},
};

constexpr OnderbouwingTekst kOnderbouwingenFr[] = {
    {"Planètes transsaturniennes comme maîtres",
     "XIXe–XXe siècle, après la découverte d'Uranus, de Neptune et de Pluton",
     "Astrologues modernes\u00A0; dans l'astrologie évolutive, Jeffrey Wolf Green et Forrest",
     "Uranus, Neptune et Pluton sont lus comme (co-)maîtres du Verseau, des Poissons et du Scorpion. Dans la lecture "
     "évolutive, Pluton est la clé du thème\u00A0: sa maîtrise compte donc dans les chaînes et les réceptions.",
     "Les maîtrises classiques ne connaissent que les sept planètes visibles, et le système des domiciles est "
     "construit symétriquement à partir du Cancer et du Lion. Les maîtres modernes rompent cette symétrie et rendent "
     "les chaînes plus longues et moins nettes."},
    {"Polarité de Pluton (Jeffrey Wolf Green)", "1985", "Jeffrey Wolf Green",
     "Le point opposé à Pluton, dans le signe et la maison opposés, montre selon Jeffrey Wolf Green la direction dans "
     "laquelle "
     "l'âme veut grandir, tandis que Pluton lui-même indique les désirs et les schémas du passé. Avec les nœuds "
     "lunaires et leurs maîtres, il forme le cœur de la lecture évolutive.",
     "La méthode repose sur une doctrine de la réincarnation qui ne peut être vérifiée et n'apparaît pas dans les "
     "sources classiques. Sans cette vision du monde, le point de polarité peut se lire comme un thème psychologique."},
    {"Skipped Steps (Forrest)", "Fin du XXe siècle\u00A0; développé en 2008 (Yesterday's Sky)",
     "Jeffrey Wolf Green et Forrest",
     "Dans cette lecture, une planète en carré à l'axe des nœuds lunaires représente une étape de développement sautée "
     "auparavant et qui demande maintenant de l'attention. L'option signale ces planètes dans l'orbe choisi.",
     "La notion est moderne et dépend de l'orbe choisi et du nœud vrai ou moyen\u00A0; un léger décalage fait d'une "
     "planète un skipped step, ou non."},
    {"Nœuds planétaires (Forrest)",
     "Nœuds orbitaux\u00A0: astronomie depuis l'Antiquité\u00A0; usage astrologique au XXe siècle",
     "Forrest et l'école évolutive",
     "Les planètes ont elles aussi des nœuds\u00A0: les points où leur orbite coupe l'écliptique. Les astrologues "
     "évolutifs les lisent comme les nœuds lunaires, comme un axe d'origine et de destination propre à chaque planète.",
     "Les nœuds géocentriques des planètes intérieures se déplacent de façon erratique, et ceux de Pluton ne se "
     "calculent que comme nœuds osculateurs\u00A0; la pratique documentée est en outre mince. C'est pourquoi il existe "
     "un jeu limité aux nœuds orbitaux valides de Mars à Pluton."},
};

// The first row is split over two source lines only for its length; the comma after the first
// literal still separates the sentence from its second string. Without that comma "Heerschap"
// would be joined to the end of the visible sentence and the second field would be left without a
// value. The screen titles follow French usage, with a small letter after the ampersand, as in
// "Maîtrises & réceptions", where the English title has a capital. These are therefore texts to be
// written for each language, not to be derived from one another.
constexpr VerwijzingTekst kVerwijzingenFr[] = {
    {"La place des planètes transsaturniennes dans la chaîne classique des dispositeurs → Maîtrises & réceptions",
     "Heerschap"},
    {"Le moment où les promesses du thème se réalisent dans la vie → Maîtres du temps hellénistiques", "Tijdsheren"},
    {"La force des planètes selon les dignités classiques → Dignités & almuten", "Digniteiten"},
};

} // namespace

// Gives the complete text for one language by its number: 0 Dutch, 1 English, 2 German, 3 French.
// The number is used directly as an index, so it has to be one of these four; choosing a fallback
// language is up to the caller. The result is a reference to constant data that lives as long as
// the program, so a caller may keep it, but it stays in the language it was asked for. After a
// change of language the caller has to ask again with the new number to get the other text.
const StromingsgeschiedenisTekst& Archetypen(std::size_t taal)
{
    // Static storage is what makes it valid to return a reference to a row, and constexpr has the
    // table built at compile time, so it doesn't depend on the order in which other objects are
    // initialised. The text types must stay usable in constant expressions for this to work. A row
    // holds an introduction, the origin, the books, the later reception, the background and the
    // pointers, in that order. Each row must name the tables with its own language's ending:
    // kBronnenEn in the German row would compile just as well and put English descriptions among
    // the German text.
    static constexpr StromingsgeschiedenisTekst kTeksten[] = {
        {"De evolutionaire en archetypische astrologie leest de horoscoop als een verhaal van ontwikkeling. Pluto en "
         "de maansknopen tonen waar de ziel vandaan komt en waarheen ze groeit; de buitenplaneten staan voor "
         "collectieve krachten die een generatie vormen en die een mens in zijn eigen leven kan integreren. De "
         "planeten gelden daarbij als archetypen: grondpatronen van ervaring die in mythen, in de geschiedenis en in "
         "een persoonlijk leven terugkeren.",
         "Deze stroming ontstond in de 20e eeuw uit de ontmoeting van astrologie en psychologie. Rudhyar bracht vanaf "
         "de jaren 1930 het denken van Carl Gustav Jung en een humanistisch mensbeeld in de astrologie en las de "
         "horoscoop als een beeld van mogelijkheden in plaats van een lot. Jeffrey Wolf Green ontwikkelde in de jaren "
         "1970 de "
         "evolutionaire astrologie rond Pluto, zijn polariteitspunt en de maansknopen en publiceerde haar in 1985; "
         "Forrest werkte de knopen, de skipped steps en de planeetknopen verder uit. Tarnas legde de cycli van de "
         "buitenplaneten naast de cultuurgeschiedenis en gaf de archetypische astrologie haar vorm.",
         kBronnenNl,
         "Jeffrey Wolf Green en Forrest gaven hun benadering door in eigen opleidingen, en sinds de jaren 1990 is de "
         "evolutionaire astrologie een herkenbare stroming met eigen conferenties en literatuur. De archetypische "
         "astrologie van Tarnas vond ingang bij psychologen en cultuurhistorici. Tegelijk bracht de herleving van de "
         "Hellenistische astrologie kritiek: traditionele astrologen wijzen erop dat de buitenplaneten geen klassieke "
         "heerschappen hebben en dat begrippen als zielsevolutie niet uit de oude bronnen komen. Veel astrologen "
         "gebruiken beide lagen nu naast elkaar.",
         kOnderbouwingenNl, kVerwijzingenNl},
        {"Evolutionary and archetypal astrology reads the chart as a story of development. Pluto and the lunar nodes "
         "show where the soul comes from and what it is growing towards; the outer planets stand for collective forces "
         "that shape a generation and that a person can integrate in their own life. The planets count as archetypes: "
         "basic patterns of experience that recur in myth, in history and in a single life.",
         "This school arose in the 20th century from the meeting of astrology and psychology. From the 1930s Rudhyar "
         "brought the thought of Carl Gustav Jung and a humanistic view of the person into astrology and read the "
         "chart as a picture of potential rather than of fate. In the 1970s Jeffrey Wolf Green developed evolutionary "
         "astrology around Pluto, its polarity point and the lunar nodes, and published it in 1985; Forrest worked out "
         "the nodes, the skipped steps and the planetary nodes further. Tarnas set the cycles of the outer planets "
         "beside cultural history and gave archetypal astrology its shape.",
         kBronnenEn,
         "Jeffrey Wolf Green and Forrest passed on their approach in schools of their own, and since the 1990s "
         "evolutionary "
         "astrology has been a recognisable school with its own conferences and literature. The archetypal astrology "
         "of Tarnas found its way to psychologists and cultural historians. At the same time the revival of "
         "Hellenistic astrology brought criticism: traditional astrologers point out that the outer planets have no "
         "classical rulerships and that ideas such as the evolution of the soul do not come from the old sources. Many "
         "astrologers now use both layers side by side.",
         kOnderbouwingenEn, kVerwijzingenEn},
        {"Die evolutionäre und archetypische Astrologie liest das Horoskop als Geschichte einer Entwicklung. Pluto und "
         "die Mondknoten zeigen, woher die Seele kommt und wohin sie wächst; die äußeren Planeten stehen für "
         "kollektive Kräfte, die eine Generation prägen und die ein Mensch in sein eigenes Leben integrieren kann. Die "
         "Planeten gelten dabei als Archetypen: Grundmuster der Erfahrung, die in Mythen, in der Geschichte und in "
         "einem einzelnen Leben wiederkehren.",
         "Diese Strömung entstand im 20. Jahrhundert aus der Begegnung von Astrologie und Psychologie. Rudhyar brachte "
         "ab den 1930er-Jahren das Denken von Carl Gustav Jung und ein humanistisches Menschenbild in die Astrologie "
         "und las das Horoskop als Bild von Möglichkeiten statt als Schicksal. Jeffrey Wolf Green entwickelte in den "
         "1970er-Jahren die evolutionäre Astrologie um Pluto, seinen Polaritätspunkt und die Mondknoten und "
         "veröffentlichte sie 1985; Forrest arbeitete die Knoten, die Skipped Steps und die Planetenknoten weiter aus. "
         "Tarnas stellte die Zyklen der äußeren Planeten neben die Kulturgeschichte und gab der archetypischen "
         "Astrologie ihre Gestalt.",
         kBronnenDe,
         "Jeffrey Wolf Green und Forrest gaben ihren Ansatz in eigenen Ausbildungen weiter, und seit den 1990er-Jahren "
         "ist die "
         "evolutionäre Astrologie eine erkennbare Strömung mit eigenen Konferenzen und eigener Literatur. Die "
         "archetypische Astrologie von Tarnas fand Eingang bei Psychologen und Kulturhistorikern. Zugleich brachte die "
         "Wiederbelebung der hellenistischen Astrologie Kritik: Traditionelle Astrologen weisen darauf hin, dass die "
         "äußeren Planeten keine klassischen Herrschaften haben und dass Begriffe wie Seelenentwicklung nicht aus den "
         "alten Quellen stammen. Viele Astrologen verwenden heute beide Schichten nebeneinander.",
         kOnderbouwingenDe, kVerwijzingenDe},
        {"L'astrologie évolutive et archétypale lit le thème comme le récit d'un développement. Pluton et les nœuds "
         "lunaires montrent d'où vient l'âme et vers quoi elle grandit\u00A0; les planètes transsaturniennes "
         "représentent des forces collectives qui façonnent une génération et qu'une personne peut intégrer dans sa "
         "propre vie. Les planètes y valent comme archétypes\u00A0: des schémas fondamentaux de l'expérience qui "
         "reviennent dans les mythes, dans l'histoire et dans une vie singulière.",
         "Ce courant est né au XXe siècle de la rencontre de l'astrologie et de la psychologie. À partir des années "
         "1930, Rudhyar fit entrer dans l'astrologie la pensée de Carl Gustav Jung et une vision humaniste de la "
         "personne, et lut le thème comme une image de potentialités plutôt que de destin. Dans les années 1970, "
         "Jeffrey "
         "Wolf Green développa l'astrologie évolutive autour de Pluton, de son point de polarité et des nœuds "
         "lunaires, et "
         "la publia en 1985\u00A0; Forrest approfondit les nœuds, les skipped steps et les nœuds planétaires. Tarnas "
         "mit les cycles des planètes transsaturniennes en regard de l'histoire culturelle et donna sa forme à "
         "l'astrologie archétypale.",
         kBronnenFr,
         "Jeffrey Wolf Green et Forrest transmirent leur approche dans leurs propres écoles, et depuis les années 1990 "
         "l'astrologie évolutive est un courant reconnaissable, avec ses conférences et sa littérature. L'astrologie "
         "archétypale de Tarnas a trouvé un écho chez des psychologues et des historiens de la culture. Dans le même "
         "temps, le renouveau de l'astrologie hellénistique a suscité des critiques\u00A0: les astrologues "
         "traditionnels rappellent que les planètes transsaturniennes n'ont pas de maîtrises classiques et que des "
         "notions comme l'évolution de l'âme ne viennent pas des sources anciennes. Beaucoup d'astrologues emploient "
         "aujourd'hui les deux approches côte à côte.",
         kOnderbouwingenFr, kVerwijzingenFr},
    };
    // The row's position in the table is the only link between number and language; no language
    // code is stored here to check it against. With taal 2 this gives the third row, the German
    // prose with kBronnenDe, kOnderbouwingenDe and kVerwijzingenDe. Moving a row or inserting one
    // in the middle would therefore shift the languages for every caller without a compile error;
    // a further language belongs at the end, as number 4, with three tables of its own defined
    // above the function.
    return kTeksten[taal];
}

} // namespace vdv::geschiedenis
