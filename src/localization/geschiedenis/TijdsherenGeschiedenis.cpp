/*
 * Supplies the texts of the time-lords topic in four languages and selects one by number. Per
 * language there are 7 sources, 4 option backgrounds and 3 references to other screens; the table
 * in Tijdsheren ties them to an introduction, an origin text and a text on later development.
 * Control arrives from VoorOnderwerp through a function pointer, and the row returned goes
 * straight to MaakRecord, which copies it. Nothing is written at run time, so calls may come in
 * any order and need no lock. The web addresses of the two works with a readable copy come from
 * shared constants, so a changed address is edited in one place.
 */
#include "localization/geschiedenis/StromingsgeschiedenisTekst.h"

namespace vdv::geschiedenis {
namespace {

// The time-lords screen: profections, zodiacal releasing, decennials, firdaria and the ages of life.

// Dutch.

constexpr BronTekst kBronnenNl[] = {
    {"Anthologies", "Valens", "ca. 150–175 n.Chr.",
     "Hoofdbron van het Zodiacal Releasing, de loosing of the bond en de decennialen, met veel uitgewerkte "
     "levenslopen.",
     kAnthologiesUrl},
    {"Tetrabiblos", "Ptolemaeus", "ca. 150 n.Chr.",
     "Beschrijft in het vierde boek de indeling van de levenstijden en de zeven levensfasen met hun planeten.",
     kTetrabiblosUrl},
    {"Carmen Astrologicum", "Dorotheus", "ca. 75 n.Chr.",
     "Gebruikt de tripliciteitsheren voor de derden van het leven en de profectie voor het thema van een jaar.", ""},
    {"Mathesis", "Firmicus Maternus", "ca. 335",
     "Latijns handboek dat de heer van de geniture en de verdeling van de levenstijden aan het Westen doorgaf.", ""},
    {"Eisagogika (Inleiding)", "Paulus Alexandrinus", "378",
     "Beknopte Griekse inleiding met onder meer de heren van dag en uur en de lots die aan Hermes worden "
     "toegeschreven.",
     ""},
    {"Kitab tahawil sini al-mawalid (Over de omwentelingen van de geboortejaren)", "Abu Ma'shar", "9e eeuw",
     "Brengt profecties, firdaria en jaarhoroscopen samen in één methode om een levensjaar te beoordelen.", ""},
    {"Hellenistic Astrology: The Study of Fate and Fortune", "Brennan", "2017",
     "Modern standaardwerk dat profecties in hele tekens en het Zodiacal Releasing voor de huidige praktijk uitlegt.",
     ""},
};

// Availability is no field of its own: "(experimenteel)" and "(nog niet beschikbaar)" are just
// words in the option name. When the state of an option changes, the name has to be edited by hand
// in four languages, and for the lots set also the last field, which says in prose that releasing
// runs from Fortuin or Geest for now. The 129 months of the decennials are likewise text and not a
// constant. As a check, 129 months is 10 years and 9 months, and seven such periods make 903
// months, or 75 years and 3 months.
constexpr OnderbouwingTekst kOnderbouwingenNl[] = {
    {"Quadrant profecties (experimenteel)", "Modern (20e–21e eeuw)", "Moderne praktijk, zonder klassieke bron",
     "Sommige astrologen laten de profectie door de huizen van een quadrantstelsel lopen in plaats van door hele "
     "tekens, zodat het geprofecteerde huis aansluit bij de huizen die ze verder in hun duiding gebruiken.",
     "Quadrantprofecties hebben geen Hellenistisch precedent; de canonieke methode telt in hele tekens (Brennan). Bij "
     "sterk ongelijke huizen kan de jaarheerser bovendien een teken overslaan of twee jaar achter elkaar terugkeren."},
    {"ZR Loosing of the Bond op L3/L4", "Op L2: 2e eeuw (Valens); op L3 en L4: modern",
     "Valens; uitbreiding in de moderne Hellenistische praktijk",
     "Bij het Zodiacal Releasing springt een reeks subperioden die eenmaal alle twaalf tekens heeft doorlopen naar "
     "het teken tegenover het teken waarin ze begon: de loosing of the bond, een keerpunt. Valens beschrijft die "
     "sprong voor het tweede niveau; de optie past dezelfde regel ook toe op het derde en vierde niveau, waar de "
     "perioden korter zijn.",
     "Valens geeft de sprong alleen voor de subperioden van het tweede niveau. Op L3 en L4 gaat het om weken of dagen, "
     "en of zo'n kort keerpunt betekenis heeft, is niet aangetoond."},
    {"Decennials startingplanet sektelicht", "2e eeuw (Valens)", "Valens",
     "De decennialen beginnen bij het licht van de sekte: de Zon in een dagkaart, de Maan in een nachtkaart. Daarna "
     "volgen de planeten in de volgorde waarin ze in de dierenriem op dat licht volgen, elk met een periode van 129 "
     "maanden.",
     "Moderne lezingen van de tekst verschillen over de volgorde na de eerste planeet en over de lengte van de maand "
     "(30 dagen of een gemiddelde maand); het sektelicht als begin is de gangbare keuze, maar de uitkomst hangt ook "
     "van die andere keuzes af."},
    {"Hellenistische lots-set voor ZR (nog niet beschikbaar)",
     "2e eeuw (Valens); de lots van Hermes bij Paulus Alexandrinus (4e eeuw)",
     "Valens, Paulus Alexandrinus; Brennan (moderne praktijk)",
     "Naast het Gelukspunt en het Geestespunt kan het Zodiacal Releasing ook vanuit andere lots lopen, zoals het "
     "lot van Eros voor liefde en relaties. Zo'n set zou elk levensgebied een eigen tijdlijn geven.",
     "De bronnen geven weinig uitgewerkte voorbeelden met andere lots, en de formules van sommige lots verschillen per "
     "auteur. Daarom is de set nog niet beschikbaar en loopt het Zodiacal Releasing voorlopig alleen vanuit Fortuin of "
     "Geest."},
};

// The references run both ways: this list names "Heerschap", and the rulership topic names
// "Tijdsheren" in its own list. Each of the two leaves itself out and names the other three
// topics, so a topic added to the table in VoorOnderwerp appears in neither until both files are
// extended. The keys must match that table letter for letter, while the sentences before the arrow
// are free. They are written from the time lord's point of view, so they cannot be shared with the
// rulership file even where the target and its title are the same.
constexpr VerwijzingTekst kVerwijzingenNl[] = {
    {"Wie over het teken van de tijdsheer heerst en wie hem ontvangt → Heerschap & Recepties", "Heerschap"},
    {"Hoe sterk de tijdsheer in zijn teken staat → Digniteiten & Almuten", "Digniteiten"},
    {"De cycli van de buitenplaneten als generationele laag van de tijd → Archetypen & Zielsevolutie", "Archetypen"},
};

// English.

constexpr BronTekst kBronnenEn[] = {
    {"Anthologies", "Valens", "c. 150–175 CE",
     "The main source for zodiacal releasing, the loosing of the bond and the decennials, with many lives worked out "
     "as examples.",
     kAnthologiesUrl},
    {"Tetrabiblos", "Ptolemy", "c. 150 CE",
     "Its fourth book describes the division of the times of life and the seven ages with their planets.",
     kTetrabiblosUrl},
    {"Carmen Astrologicum", "Dorotheus", "c. 75 CE",
     "Uses the triplicity lords for the thirds of life and the profection for the theme of a year.", ""},
    {"Mathesis", "Firmicus Maternus", "c. 335",
     "A Latin manual that passed the lord of the geniture and the division of the times of life on to the West.", ""},
    {"Eisagogika (Introduction)", "Paulus Alexandrinus", "378",
     "A concise Greek introduction with, among other things, the lords of the day and the hour and the lots ascribed "
     "to Hermes.",
     ""},
    {"Kitab tahawil sini al-mawalid (On the Revolutions of the Years of Nativities)", "Abu Ma'shar", "9th century",
     "Brings profections, firdaria and annual charts together into one method of judging a year of life.", ""},
    {"Hellenistic Astrology: The Study of Fate and Fortune", "Brennan", "2017",
     "The modern standard work that explains whole-sign profections and zodiacal releasing for present-day practice.",
     ""},
};

// The first entry contrasts two ways of counting. In whole signs each year moves one sign, so with
// Aries rising age 29 gives 29 mod 12 = 5, five signs on from Aries: Virgo, with Mercury as lord
// of the year. Counting by quadrant houses follows the cusps instead. With successive cusps at 2
// Taurus, 29 Taurus and 3 Cancer, Venus returns two years in a row and Gemini is skipped, which is
// the effect the counter-argument describes. Keep both halves of that sentence when editing, since
// they are separate consequences of unequal houses.
constexpr OnderbouwingTekst kOnderbouwingenEn[] = {
    {"Quadrant profections (experimental)", "Modern (20th–21st century)", "Modern practice, without a classical source",
     "Some astrologers let the profection run through the houses of a quadrant system instead of whole signs, so that "
     "the profected house matches the houses they use elsewhere in their reading.",
     "Quadrant profections have no Hellenistic precedent; the canonical method counts whole signs (Brennan). With very "
     "unequal houses the lord of the year can also skip a sign or return two years in a row."},
    {"ZR Loosing of the Bond at L3/L4", "At L2: 2nd century (Valens); at L3 and L4: modern",
     "Valens; extension in modern Hellenistic practice",
     "In zodiacal releasing, a series of subperiods that has gone once through all twelve signs jumps to the sign "
     "opposite the one it began in: the loosing of the bond, a turning point. Valens describes the jump for the second "
     "level; the option applies the same rule to the third and fourth levels, where the periods are shorter.",
     "Valens gives the jump only for the subperiods of the second level. At L3 and L4 it concerns weeks or days, and "
     "whether so short a turning point means anything has not been shown."},
    {"Decennials starting planet sect light", "2nd century (Valens)", "Valens",
     "The decennials begin with the light of the sect: the Sun in a day chart, the Moon in a night chart. The planets "
     "follow in the order in which they come after that light in the zodiac, each with a period of 129 months.",
     "Modern readings of the text differ on the order after the first planet and on the length of the month (30 days "
     "or a mean month); the sect light as the start is the common choice, but the result also depends on those other "
     "choices."},
    {"Hellenistic lot set for ZR (not yet available)",
     "2nd century (Valens); the lots of Hermes in Paulus Alexandrinus (4th century)",
     "Valens, Paulus Alexandrinus; Brennan (modern practice)",
     "Besides the Part of Fortune and the Part of Spirit, releasing can also run from other parts, such as the Part of "
     "Eros for love and relationships. Such a set would give each area of life a timeline of its own.",
     "The sources give few worked examples with other lots, and the formulas of some lots differ between authors. The "
     "set is therefore not yet available, and releasing runs only from Fortune or Spirit for now."},
};

// The titles after the arrow are typed out and not taken from the screens, so they are copies that
// have to be kept in step by hand. "Dignities & Almuten" and "Archetypes & Soul Evolution" also
// stand in the English list of the rulership topic; renaming one of those screens means editing
// both files, and the matching titles in the other languages if they change too. The keys need no
// edit in that case, because they name the topic and not its title. That is the reason for keeping
// the two in separate fields.
constexpr VerwijzingTekst kVerwijzingenEn[] = {
    {"Who rules the time lord's sign and who receives it → Rulership & Receptions", "Heerschap"},
    {"How strongly the time lord stands in its sign → Dignities & Almuten", "Digniteiten"},
    {"The cycles of the outer planets as a generational layer of time → Archetypes & Soul Evolution", "Archetypen"},
};

// German.

constexpr BronTekst kBronnenDe[] = {
    {"Anthologies", "Valens", "um 150–175 n. Chr.",
     "Hauptquelle für das zodiakale Lösen, das Loosing of the Bond und die Dezennien, mit vielen ausgearbeiteten "
     "Lebensläufen.",
     kAnthologiesUrl},
    {"Tetrabiblos", "Ptolemäus", "um 150 n. Chr.",
     "Beschreibt im vierten Buch die Einteilung der Lebenszeiten und die sieben Lebensalter mit ihren Planeten.",
     kTetrabiblosUrl},
    {"Carmen Astrologicum", "Dorotheos", "um 75 n. Chr.",
     "Verwendet die Triplizitätsherrscher für die Drittel des Lebens und die Profektion für das Thema eines Jahres.",
     ""},
    {"Mathesis", "Firmicus Maternus", "um 335",
     "Lateinisches Handbuch, das den Herrn der Geburt und die Einteilung der Lebenszeiten an den Westen weitergab.",
     ""},
    {"Eisagogika (Einführung)", "Paulus Alexandrinus", "378",
     "Knappe griechische Einführung, unter anderem mit den Herrschern von Tag und Stunde und den Hermes "
     "zugeschriebenen Losen.",
     ""},
    {"Kitab tahawil sini al-mawalid (Über die Revolutionen der Geburtsjahre)", "Abu Ma'shar", "9. Jahrhundert",
     "Verbindet Profektionen, Firdarien und Jahreshoroskope zu einem Verfahren, ein Lebensjahr zu beurteilen.", ""},
    {"Hellenistic Astrology: The Study of Fate and Fortune", "Brennan", "2017",
     "Modernes Standardwerk, das Profektionen nach ganzen Zeichen und das zodiakale Lösen für die heutige Praxis "
     "erklärt.",
     ""},
};

// The second entry describes a rule that is easy to misread in translation. Suppose a series of
// subperiods starts in Leo. It runs through twelve signs and ends with Cancer; the next step would
// be Leo again, but the series jumps to the opposite sign, Aquarius. The jump is thus measured
// from the sign where the series began and not from the last one reached. The term "Loosing of the
// Bond" is left in English in all four languages, so that the option name, the explanation and the
// running text further down can be recognised as speaking of the same thing.
constexpr OnderbouwingTekst kOnderbouwingenDe[] = {
    {"Quadrantenprofektionen (experimentell)", "Modern (20.–21. Jahrhundert)", "Moderne Praxis, ohne klassische Quelle",
     "Manche Astrologen lassen die Profektion durch die Häuser eines Quadrantensystems statt durch ganze Zeichen "
     "laufen, damit das profizierte Haus zu den Häusern passt, die sie sonst in ihrer Deutung verwenden.",
     "Quadrantenprofektionen haben kein hellenistisches Vorbild; die kanonische Methode zählt nach ganzen Zeichen "
     "(Brennan). Bei sehr ungleichen Häusern kann der Jahresherrscher zudem ein Zeichen überspringen oder zwei Jahre "
     "hintereinander wiederkehren."},
    {"ZR: Loosing of the Bond auf L3/L4", "Auf L2: 2. Jahrhundert (Valens); auf L3 und L4: modern",
     "Valens; Erweiterung in der modernen hellenistischen Praxis",
     "Beim zodiakalen Lösen springt eine Folge von Unterperioden, die einmal alle zwölf Zeichen durchlaufen hat, in "
     "das Zeichen gegenüber dem, in dem sie begann: das Loosing of the Bond, ein Wendepunkt. Valens beschreibt diesen "
     "Sprung für die zweite Ebene; die Option wendet dieselbe Regel auch auf die dritte und vierte Ebene an, wo die "
     "Perioden kürzer sind.",
     "Valens gibt den Sprung nur für die Unterperioden der zweiten Ebene an. Auf L3 und L4 geht es um Wochen oder "
     "Tage, und ob ein so kurzer Wendepunkt etwas bedeutet, ist nicht belegt."},
    {"Dezennien: Startplanet nach dem Licht der Sekte", "2. Jahrhundert (Valens)", "Valens",
     "Die Dezennien beginnen mit dem Licht der Sekte: der Sonne in einem Taghoroskop, dem Mond in einem Nachthoroskop. "
     "Die Planeten folgen in der Reihenfolge, in der sie im Tierkreis auf dieses Licht folgen, jeder mit einer Periode "
     "von 129 Monaten.",
     "Moderne Lesarten des Textes unterscheiden sich in der Folge nach dem ersten Planeten und in der Länge des Monats "
     "(30 Tage oder ein mittlerer Monat); das Licht der Sekte als Anfang ist die übliche Wahl, doch das Ergebnis hängt "
     "auch von diesen anderen Entscheidungen ab."},
    {"Hellenistischer Lose-Satz für ZR (noch nicht verfügbar)",
     "2. Jahrhundert (Valens); die Lose des Hermes bei Paulus Alexandrinus (4. Jahrhundert)",
     "Valens, Paulus Alexandrinus; Brennan (moderne Praxis)",
     "Neben dem Glückspunkt und dem Geistpunkt kann das Lösen auch von anderen Losen ausgehen, etwa vom Erospunkt "
     "für Liebe und Beziehungen. Ein solcher Satz gäbe jedem Lebensbereich eine eigene Zeitlinie.",
     "Die Quellen geben wenige ausgearbeitete Beispiele mit anderen Losen, und die Formeln mancher Lose unterscheiden "
     "sich von Autor zu Autor. Deshalb ist der Satz noch nicht verfügbar, und das Lösen geht vorerst nur vom Glücks- "
     "oder vom Geistpunkt aus."},
};

// Each sentence carries its own arrow and title, for instance "→ Herrschaft & Rezeptionen" at the
// end of the first. MaakRecord does not split the text at the arrow; it copies the sentence as a
// whole and the key separately. The arrow, with a space on either side, is therefore a convention
// kept by hand in each entry, and a sentence without it would pass through unnoticed. An arrow
// used earlier in the sentence would blur where the title begins, so the arrow appears once per
// entry, directly before the title.
constexpr VerwijzingTekst kVerwijzingenDe[] = {
    {"Wer über das Zeichen des Zeitherrschers herrscht und wer ihn aufnimmt → Herrschaft & Rezeptionen", "Heerschap"},
    {"Wie stark der Zeitherrscher in seinem Zeichen steht → Würden & Almuten", "Digniteiten"},
    {"Die Zyklen der äußeren Planeten als Zeitschicht der Generationen → Archetypen & Seelenentwicklung", "Archetypen"},
};

// French.

constexpr BronTekst kBronnenFr[] = {
    {"Anthologies", "Valens", "vers 150–175 apr. J.-C.",
     "Source principale de la libération zodiacale, du loosing of the bond et des décennies, avec de nombreuses vies "
     "étudiées en exemple.",
     kAnthologiesUrl},
    {"Tetrabiblos", "Ptolémée", "vers 150 apr. J.-C.",
     "Décrit dans son quatrième livre la division des temps de la vie et les sept âges avec leurs planètes.",
     kTetrabiblosUrl},
    {"Carmen Astrologicum", "Dorothée", "vers 75 apr. J.-C.",
     "Emploie les maîtres des triplicités pour les tiers de la vie et la profection pour le thème d'une année.", ""},
    {"Mathesis", "Firmicus Maternus", "vers 335",
     "Manuel latin qui transmit à l'Occident le seigneur de la géniture et la division des temps de la vie.", ""},
    {"Eisagogika (Introduction)", "Paulus Alexandrinus", "378",
     "Introduction grecque concise, avec notamment les maîtres du jour et de l'heure et les lots attribués à Hermès.",
     ""},
    {"Kitab tahawil sini al-mawalid (Des révolutions des années des nativités)", "Abu Ma'shar", "IXe siècle",
     "Réunit profections, firdaria et révolutions annuelles en une seule méthode pour juger une année de vie.", ""},
    {"Hellenistic Astrology: The Study of Fate and Fortune", "Brennan", "2017",
     "Ouvrage de référence moderne qui explique les profections en signes entiers et la libération zodiacale pour la "
     "pratique actuelle.",
     ""},
};

// The no-break space occurs in short fields as well as in long ones. The third option name
// contains it before the colon, and the second entry's field on when the option was added has it
// three times. Such a name does not equal the same words typed with an ordinary space, so a search
// or comparison has to use the same character. For the decennials entry, take a day chart with the
// Sun in Gemini, Mars in Leo and the Moon in Libra: the Sun comes first, then Mars, then the Moon,
// each with 129 months.
constexpr OnderbouwingTekst kOnderbouwingenFr[] = {
    {"Profections par quadrants (expérimental)", "Moderne (XXe–XXIe siècle)", "Pratique moderne, sans source classique",
     "Certains astrologues font avancer la profection dans les maisons d'un système par quadrants plutôt que par "
     "signes entiers, afin que la maison profectée corresponde aux maisons qu'ils utilisent ailleurs dans leur "
     "interprétation.",
     "Les profections par quadrants n'ont aucun précédent hellénistique\u00A0; la méthode canonique compte en signes "
     "entiers (Brennan). Avec des maisons très inégales, le maître de l'année peut en outre sauter un signe ou revenir "
     "deux années de suite."},
    {"Loosing of the Bond ZR aux niveaux L3/L4",
     "Au niveau L2\u00A0: IIe siècle (Valens)\u00A0; aux niveaux L3 et L4\u00A0: moderne",
     "Valens\u00A0; extension dans la pratique hellénistique moderne",
     "Dans la libération zodiacale, une suite de sous-périodes qui a fait une fois le tour des douze signes saute au "
     "signe opposé à celui où elle a commencé\u00A0: c'est le loosing of the bond, un tournant. Valens décrit ce saut "
     "pour le deuxième niveau\u00A0; l'option applique la même règle aux troisième et quatrième niveaux, où les "
     "périodes sont plus courtes.",
     "Valens ne donne le saut que pour les sous-périodes du deuxième niveau. Aux niveaux L3 et L4, il s'agit de "
     "semaines ou de jours, et rien ne montre qu'un tournant aussi bref ait un sens."},
    {"Décennies\u00A0: planète de départ selon le luminaire de la secte", "IIe siècle (Valens)", "Valens",
     "Les décennies commencent par le luminaire de la secte\u00A0: le Soleil dans un thème diurne, la Lune dans un "
     "thème nocturne. Les planètes suivent dans l'ordre où elles viennent après ce luminaire dans le zodiaque, chacune "
     "avec une période de 129 mois.",
     "Les lectures modernes du texte divergent sur l'ordre après la première planète et sur la longueur du mois (30 "
     "jours ou un mois moyen)\u00A0; commencer par le luminaire de la secte est le choix courant, mais le résultat "
     "dépend aussi de ces autres choix."},
    {"Jeu de lots hellénistiques pour la ZR (pas encore disponible)",
     "IIe siècle (Valens)\u00A0; les lots d'Hermès chez Paulus Alexandrinus (IVe siècle)",
     "Valens, Paulus Alexandrinus\u00A0; Brennan (pratique moderne)",
     "Outre la Part de Fortune et la Part d'Esprit, la libération peut partir d'autres lots, comme le lot d'Éros "
     "pour l'amour et les relations. Un tel jeu donnerait à chaque domaine de la vie sa propre ligne du temps.",
     "Les sources donnent peu d'exemples développés avec d'autres lots, et les formules de certains lots varient selon "
     "les auteurs. C'est pourquoi le jeu n'est pas encore disponible et la libération ne part pour l'instant que de la "
     "Fortune ou de l'Esprit."},
};

// The last entry holds three literals but two fields. The first two stand side by side without a
// comma and form one sentence; the space at the end of "évolution de " is what keeps "de" and
// "l'âme" apart. The comma after "l'âme" then starts the key. Putting a comma between the first
// two would give three initialisers for a type with two members, which the compiler rejects.
// Dropping the later one is accepted and leaves the key empty, so that is the comma to watch when
// a sentence is wrapped differently.
constexpr VerwijzingTekst kVerwijzingenFr[] = {
    {"Qui gouverne le signe du maître du temps et qui le reçoit → Maîtrises & réceptions", "Heerschap"},
    {"La force du maître du temps dans son signe → Dignités & almuten", "Digniteiten"},
    {"Les cycles des planètes transsaturniennes comme couche générationnelle du temps → Archétypes & évolution de "
     "l'âme",
     "Archetypen"},
};

} // namespace

// Gives the time-lords texts in the language at place taal, by reference and without copying. It
// relies on its caller for the range: VoorOnderwerp turns the code into a number first and does
// not come here when there is none. The reference can be kept as long as the program runs, but the
// data behind it is const and shared by all callers; whoever needs a changeable copy uses the
// record that MaakRecord builds. Name, parameter and return type must agree with the declaration
// in the header, because the topic table takes the function's address through it.
const StromingsgeschiedenisTekst& Tijdsheren(std::size_t taal)
{
    // The spans in a row store a pointer and a length and copy nothing, so the arrays they refer
    // to must outlive them; at namespace scope they do. Those arrays also have to stand above this
    // function, since a name must be declared before it is used. Lengths travel with the spans,
    // which is why this topic can have 7 sources where rulership has 6, with no shared size to
    // maintain. The introduction, the origin and the later development have one and the same type,
    // so if two of them change places, no message appears and the texts show up under the wrong
    // part.
    static constexpr StromingsgeschiedenisTekst kTeksten[] = {
        {"Tijdsheren verdelen het leven in perioden die elk door een planeet of een teken worden geregeerd. Zo toont "
         "de horoscoop niet alleen wat beloofd is, maar ook wanneer: in een profectiejaar of een periode van het "
         "Zodiacal Releasing treedt de heer van die tijd naar voren en brengt hij zijn plaats in de kaart tot leven.",
         "De tijdsheertechnieken komen uit de Hellenistische astrologie van de 1e en 2e eeuw. De jaarlijkse profectie, "
         "die elk levensjaar één teken verder telt, staat al bij Dorotheus, die ook de tripliciteitsheren over de drie "
         "delen van het leven verdeelde. Valens beschreef in zijn Anthologies het Zodiacal Releasing vanuit het "
         "Gelukspunt en het Geestespunt, met de loosing of the bond, en de decennialen; Ptolemaeus gaf de zeven "
         "levensfasen die de planeten beurtelings regeren, van de Maan in de kindertijd tot Saturnus in de ouderdom. "
         "Perzische astrologen voegden de firdaria toe, die via Abu Ma'shar in de Arabische en Latijnse traditie "
         "kwamen.",
         kBronnenNl,
         "Na de middeleeuwen bleven vooral de zonnereturn en de profectie in gebruik; de meeste andere "
         "tijdsheertechnieken raakten in de renaissance uit zicht en ontbraken in de astrologie van de 20e eeuw "
         "vrijwel geheel. Vanaf de jaren 1990 maakten nieuwe vertalingen, te beginnen met die van Project Hindsight, "
         "de Griekse en Perzische teksten weer toegankelijk. Zo herleefden het Zodiacal Releasing, de decennialen en "
         "de firdaria; met zijn handboek uit 2017 maakte Brennan ze tot een vast onderdeel van de moderne "
         "Hellenistische praktijk.",
         kOnderbouwingenNl, kVerwijzingenNl},
        {"Time lords divide life into periods, each ruled by a planet or a sign. The chart then shows not only what is "
         "promised but also when: in a year of profection or a period of zodiacal releasing, the lord of that time "
         "comes to the fore and brings its place in the chart to life.",
         "Time-lord techniques come from the Hellenistic astrology of the 1st and 2nd centuries. The annual "
         "profection, which moves one sign further with every year of life, is already found in Dorotheus, who also "
         "divided the triplicity lords over the three parts of life. In his Anthologies Valens described zodiacal "
         "releasing from the Part of Fortune and the Part of Spirit, with the loosing of the bond, and the decennials; "
         "Ptolemy gave the seven ages of life that the planets rule in turn, from the Moon in childhood to Saturn in "
         "old age. Persian astrologers added the firdaria, which entered the Arabic and Latin tradition through Abu "
         "Ma'shar.",
         kBronnenEn,
         "After the Middle Ages mainly the solar return and the profection stayed in use; most other time-lord "
         "techniques were lost from view in the Renaissance and were all but absent from 20th-century astrology. From "
         "the 1990s new translations, beginning with those of Project Hindsight, made the Greek and Persian texts "
         "accessible again. Zodiacal releasing, the decennials and the firdaria revived; with his manual of 2017 "
         "Brennan made them a fixed part of modern Hellenistic practice.",
         kOnderbouwingenEn, kVerwijzingenEn},
        {"Zeitherrscher teilen das Leben in Abschnitte, die jeweils von einem Planeten oder einem Zeichen regiert "
         "werden. So zeigt das Horoskop nicht nur, was es verspricht, sondern auch wann: In einem Profektionsjahr oder "
         "einem Abschnitt des zodiakalen Lösens tritt der Herrscher dieser Zeit hervor und erweckt seine Stellung im "
         "Horoskop zum Leben.",
         "Die Techniken der Zeitherrscher stammen aus der hellenistischen Astrologie des 1. und 2. Jahrhunderts. Die "
         "jährliche Profektion, die mit jedem Lebensjahr ein Zeichen weiterzählt, findet sich schon bei Dorotheos, der "
         "auch die Triplizitätsherrscher auf die drei Abschnitte des Lebens verteilte. Valens beschrieb in seinen "
         "Anthologies das zodiakale Lösen vom Glückspunkt und vom Geistpunkt aus, mit dem Loosing of the Bond, sowie "
         "die Dezennien; Ptolemäus gab die sieben Lebensalter, die die Planeten der Reihe nach regieren, vom Mond in "
         "der Kindheit bis zum Saturn im Greisenalter. Persische Astrologen fügten die Firdarien hinzu, die über Abu "
         "Ma'shar in die arabische und lateinische Tradition gelangten.",
         kBronnenDe,
         "Nach dem Mittelalter blieben vor allem das Solarhoroskop und die Profektion in Gebrauch; die meisten anderen "
         "Zeitherrschertechniken gerieten in der Renaissance aus dem Blick und fehlten in der Astrologie des 20. "
         "Jahrhunderts fast ganz. Ab den 1990er-Jahren machten neue Übersetzungen, zuerst die des Project Hindsight, "
         "die griechischen und persischen Texte wieder zugänglich. So lebten das zodiakale Lösen, die Dezennien und "
         "die Firdarien wieder auf; mit seinem Handbuch von 2017 machte Brennan sie zu einem festen Bestandteil der "
         "modernen hellenistischen Praxis.",
         kOnderbouwingenDe, kVerwijzingenDe},
        {"Les maîtres du temps divisent la vie en périodes, chacune gouvernée par une planète ou un signe. Le thème "
         "montre alors non seulement ce qui est promis, mais aussi quand\u00A0: dans une année de profection ou une "
         "période de libération zodiacale, le maître de ce temps passe au premier plan et anime sa place dans le "
         "thème.",
         "Les techniques des maîtres du temps viennent de l'astrologie hellénistique des Ier et IIe siècles. La "
         "profection annuelle, qui avance d'un signe à chaque année de vie, se trouve déjà chez Dorothée, qui "
         "répartissait aussi les maîtres des triplicités sur les trois parties de la vie. Dans ses Anthologies, Valens "
         "décrivit la libération zodiacale à partir de la Part de Fortune et de la Part d'Esprit, avec le loosing "
         "of the bond, ainsi que les décennies\u00A0; Ptolémée donna les sept âges de la vie que les planètes "
         "gouvernent tour à tour, de la Lune dans l'enfance à Saturne dans la vieillesse. Les astrologues persans y "
         "ajoutèrent les firdaria, qui entrèrent dans la tradition arabe et latine par Abu Ma'shar.",
         kBronnenFr,
         "Après le Moyen Âge, ce sont surtout la révolution solaire et la profection qui restèrent en usage\u00A0; la "
         "plupart des autres techniques des maîtres du temps se perdirent de vue à la Renaissance et manquaient "
         "presque entièrement à l'astrologie du XXe siècle. À partir des années 1990, de nouvelles traductions, à "
         "commencer par celles du Project Hindsight, rendirent de nouveau accessibles les textes grecs et persans. La "
         "libération zodiacale, les décennies et les firdaria revécurent\u00A0; avec son manuel de 2017, Brennan en "
         "fit une part établie de la pratique hellénistique moderne.",
         kOnderbouwingenFr, kVerwijzingenFr},
    };
    // Indexing works without a search because the row number is the language number: taal 1 gives
    // the English row, taal 3 the French one, which is the last. The parameter is unsigned, so a
    // negative number converted to it becomes a very large index instead of being caught. Unknown
    // languages have to be turned away before this point, and VoorOnderwerp does so by answering
    // them with its entry of dashes. Falling back to a default language here would go against the
    // contract in its header, which promises that no other language is substituted.
    return kTeksten[taal];
}

} // namespace vdv::geschiedenis
