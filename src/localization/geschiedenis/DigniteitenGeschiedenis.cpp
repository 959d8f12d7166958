/*
 * Holds the background prose for one astrology topic in Dutch, English, German and French, and
 * hands out one language version per call. Each language has its own tables of sources, of
 * supporting notes and of cross-references. A static array joins these tables to three longer
 * passages, and the function at the end picks an entry from that array by index. Nothing is
 * calculated here: points, degrees and dates occur only inside sentences. The data is constant, so
 * calls share it without changing it. The four versions run parallel, so a change of fact in one
 * usually has to be made in the other three.
 */
#include "localization/geschiedenis/StromingsgeschiedenisTekst.h"

namespace vdv::geschiedenis {
namespace {

// The dignities and almuten screen: essential and accidental dignities, the almuten.

// Dutch.

constexpr BronTekst kBronnenNl[] = {
    {"Carmen Astrologicum", "Dorotheus", "ca. 75 n.Chr.",
     "Bron van de tripliciteitsheren voor dag en nacht, met een derde, deelnemende heer per element.", ""},
    {"Tetrabiblos", "Ptolemaeus", "ca. 150 n.Chr.",
     "Zet domicilies, verhogingen, tripliciteiten, termen en gezichten op een rij en geeft een eigen termenreeks naast "
     "de Egyptische.",
     ""},
    {"Brihat Jataka", "Varahamihira", "6e eeuw",
     "Klassiek Indiaas handboek over geboortehoroscopen dat de drekkana's beschrijft, de derden van een teken met hun "
     "heren in de volgorde van het element.",
     ""},
    {"Reshit Hokhmah (Het begin van de wijsheid)", "Ibn Ezra", "ca. 1148",
     "Hebreeuwse inleiding die de waardigheden van de planeten per teken uiteenzet en via Latijnse vertalingen veel "
     "gelezen werd.",
     ""},
    {"Liber astronomiae", "Guido Bonatti", "ca. 1277",
     "Omvangrijk Latijns handboek dat de waardigheden, de almuten en de heer van de geniture voor de middeleeuwse "
     "praktijk samenvat.",
     ""},
    {"Christian Astrology", "Lilly", "1647",
     "Geeft de tabel van de essentiële waardigheden met hun punten en de telling van sterkten en zwakten die "
     "traditionele astrologen nog gebruiken.",
     ""},
};

// Each row has five positional strings: title, period, origin, explanation, and finally the limits
// of the technique. All of them are plain text, so the compiler would accept two swapped fields
// and the reader would see them in the wrong place. Long fields are built from adjacent literals,
// which C++ joins without adding anything. The space before a closing quote therefore matters, and
// so does the comma between fields: leave one out and two fields fuse into one while the later
// ones move up a place. The rows keep the same order in all four languages.
constexpr OnderbouwingTekst kOnderbouwingenNl[] = {
    {"Ibn Ezra bonus-modifiers", "12e eeuw", "Ibn Ezra (Book of Reasons)",
     "Bij de almuten van de horoscoop krijgen de heer van de geboortedag en de heer van het geboorte-uur extra punten "
     "(+7 en +6). Zo telt mee dat het moment van geboorte zelf onder een planeet staat.",
     "Niet elke auteur telt deze bonus mee, en de heer van het planeetuur hangt af van de berekende zonsopkomst en "
     "-ondergang. Met de bonus kan de almuten verschuiven naar een planeet die verder weinig waardigheid heeft."},
    {"Modern 7-punts Almuten (experimenteel)", "21e eeuw", "Moderne traditionele praktijk; experimenteel",
     "Breidt de vijf klassieke significatoren (Ascendant, Zon, Maan, Gelukspunt en prenatale syzygie) uit met "
     "onder meer het Medium Coeli, zodat ook de maatschappelijke as meeweegt.",
     "Geen klassieke bron gebruikt deze set. Meer punten maken de uitkomst gemiddelder en minder scherp; de set dient "
     "als vergelijking, niet als vervanging."},
    {"Indische decanaten (Drekkana)", "Indiase oudheid; beschreven door Varahamihira (6e eeuw)",
     "Parashara-traditie, Varahamihira",
     "De drekkana's delen elk teken in drie delen van 10° met als heren de heer van het teken zelf, van het vijfde en "
     "van het negende teken vanaf dat teken, dus de tekens van hetzelfde element. Wie met Indiase technieken werkt of "
     "de volgorde van het element naast de Chaldeeuwse wil leggen, vindt ze hier.",
     "De drekkana hoort bij de siderische Indiase astrologie; op een tropische kaart mengt de optie twee tradities. "
     "Voor een klassieke westerse duiding blijven de Chaldeeuwse gezichten de norm."},
};

// The first string is the translated sentence, with the name of the other topic after the arrow.
// The second is identical in all four languages, even where the visible title differs: "Heerschap"
// goes with "Heerschap & Recepties" here and with "Herrschaft & Rezeptionen" in German. Treat it
// as an identifier rather than as text, so do not translate it or adapt it to a new title. The
// array has no written size, so an added row changes its length by itself.
constexpr VerwijzingTekst kVerwijzingenNl[] = {
    {"Hoe de planeten elkaar via tekens en recepties beheersen → Heerschap & Recepties", "Heerschap"},
    {"Welke planeet in welke periode van het leven de tijd regeert → Hellenistische Tijdsheren", "Tijdsheren"},
};

// English.

constexpr BronTekst kBronnenEn[] = {
    {"Carmen Astrologicum", "Dorotheus", "c. 75 CE",
     "The source of the triplicity lords for day and night, with a third, participating lord for each element.", ""},
    {"Tetrabiblos", "Ptolemy", "c. 150 CE",
     "Sets out domiciles, exaltations, triplicities, terms and faces and gives a series of terms of its own beside the "
     "Egyptian one.",
     ""},
    {"Brihat Jataka", "Varahamihira", "6th century",
     "A classical Indian manual of nativities that describes the drekkanas, the thirds of a sign with their lords in "
     "the order of the element.",
     ""},
    {"Reshit Hokhmah (The Beginning of Wisdom)", "Ibn Ezra", "c. 1148",
     "A Hebrew introduction that sets out the dignities of the planets sign by sign and was widely read in Latin "
     "translation.",
     ""},
    {"Liber astronomiae", "Guido Bonatti", "c. 1277",
     "A vast Latin manual that sums up the dignities, the almuten and the lord of the geniture for medieval practice.",
     ""},
    {"Christian Astrology", "Lilly", "1647",
     "Gives the table of essential dignities with their points and the count of fortitudes and debilities that "
     "traditional astrologers still use.",
     ""},
};

// The first row says that the day lord gains 7 and the hour lord 6. One planet can hold both
// roles: at a Sunday birth just after sunrise the Sun rules the day and the first hour, which
// makes 7 + 6 = 13. Just before that sunrise the planetary day is still Saturday, so Saturn takes
// the 7 and Mars, lord of the last night hour, the 6. This is why the last field stresses the
// calculated sunrise and sunset. The two figures are written out in every language, so they have
// to be edited four times.
constexpr OnderbouwingTekst kOnderbouwingenEn[] = {
    {"Ibn Ezra bonus modifiers", "12th century", "Ibn Ezra (Book of Reasons)",
     "In the almuten of the chart, the lord of the day of birth and the lord of the hour of birth receive extra points "
     "(+7 and +6). This counts the fact that the moment of birth itself stands under a planet.",
     "Not every author adds this bonus, and the lord of the planetary hour depends on the calculated sunrise and "
     "sunset. With the bonus, the almuten can shift to a planet that otherwise has little dignity."},
    {"Modern 7-point Almuten (experimental)", "21st century", "Modern traditional practice; experimental",
     "Extends the five classical significators (Ascendant, Sun, Moon, Part of Fortune and prenatal syzygy) with "
     "further points, the Midheaven among them, so that the public axis of the chart also counts.",
     "No classical source uses this set. More points make the result more of an average and less sharp; the set serves "
     "for comparison, not as a replacement."},
    {"Indian decanates (Drekkana)", "Indian antiquity; described by Varahamihira (6th century)",
     "Parashara tradition, Varahamihira",
     "The drekkanas divide every sign into three parts of 10° whose lords are the lords of the sign itself and of the "
     "fifth and ninth signs from it, that is, the signs of the same element. They are here for anyone who works with "
     "Indian techniques or wants to set the order of the element beside the Chaldean one.",
     "The drekkana belongs to sidereal Indian astrology; on a tropical chart the option mixes two traditions. For a "
     "classical Western reading, the Chaldean faces remain the standard."},
};

// Same order as the Dutch table: first the topic about rulership, then the one about time lords.
// The second field keeps its Dutch spelling although the sentence is English. That is intended,
// because the value has to match across languages; writing "Rulership" there would give the
// English version a different identifier from the other three. When a topic gets a new display
// title, only the words after the arrow need to change.
constexpr VerwijzingTekst kVerwijzingenEn[] = {
    {"How the planets rule one another through signs and receptions → Rulership & Receptions", "Heerschap"},
    {"Which planet rules which period of life → Hellenistic Time Lords", "Tijdsheren"},
};

// German.

constexpr BronTekst kBronnenDe[] = {
    {"Carmen Astrologicum", "Dorotheos", "um 75 n. Chr.",
     "Quelle der Triplizitätsherrscher für Tag und Nacht, mit einem dritten, teilnehmenden Herrscher je Element.", ""},
    {"Tetrabiblos", "Ptolemäus", "um 150 n. Chr.",
     "Stellt Domizile, Erhöhungen, Triplizitäten, Termen und Gesichter zusammen und gibt neben der ägyptischen eine "
     "eigene Termenreihe.",
     ""},
    {"Brihat Jataka", "Varahamihira", "6. Jahrhundert",
     "Klassisches indisches Handbuch der Geburtshoroskope, das die Drekkanas beschreibt, die Drittel eines Zeichens "
     "mit ihren Herrschern in der Folge des Elements.",
     ""},
    {"Reshit Hokhmah (Der Anfang der Weisheit)", "Ibn Ezra", "um 1148",
     "Hebräische Einführung, die die Würden der Planeten Zeichen für Zeichen darlegt und in lateinischer Übersetzung "
     "viel gelesen wurde.",
     ""},
    {"Liber astronomiae", "Guido Bonatti", "um 1277",
     "Umfangreiches lateinisches Handbuch, das die Würden, den Almuten und den Herrn der Geburt für die "
     "mittelalterliche Praxis zusammenfasst.",
     ""},
    {"Christian Astrology", "Lilly", "1647",
     "Gibt die Tabelle der essentiellen Würden mit ihren Punkten und die Zählung der Stärken und Schwächen, die "
     "traditionelle Astrologen noch verwenden.",
     ""},
};

// The Drekkana row counts signs inclusively, with the sign itself as the first. For Aries the
// first 10° belong to Mars, lord of Aries; the next 10° to the Sun, lord of Leo, the fifth sign;
// the last 10° to Jupiter, lord of Sagittarius, the ninth. All three are fire signs, as the text
// says. The Chaldean faces of Aries are Mars, Sun and Venus, so the two schemes differ there in
// the third part only. Keep "fifth" and "ninth" in every translation: counting exclusively would
// lead to signs of another element.
constexpr OnderbouwingTekst kOnderbouwingenDe[] = {
    {"Ibn-Ezra-Bonusmodifikatoren", "12. Jahrhundert", "Ibn Ezra (Book of Reasons)",
     "Beim Almuten des Horoskops erhalten der Herr des Geburtstages und der Herr der Geburtsstunde zusätzliche Punkte "
     "(+7 und +6). So zählt mit, dass der Augenblick der Geburt selbst unter einem Planeten steht.",
     "Nicht jeder Autor rechnet diesen Bonus ein, und der Herr der Planetenstunde hängt vom berechneten Sonnenauf- und "
     "-untergang ab. Mit dem Bonus kann der Almuten auf einen Planeten übergehen, der sonst wenig Würde hat."},
    {"Modernes 7-Punkte-Almuten (experimentell)", "21. Jahrhundert", "Moderne traditionelle Praxis; experimentell",
     "Erweitert die fünf klassischen Signifikatoren (Aszendent, Sonne, Mond, Glückspunkt und vorgeburtliche Syzygie) "
     "um weitere Punkte, darunter das Medium Coeli, sodass auch die gesellschaftliche Achse mitzählt.",
     "Keine klassische Quelle verwendet diesen Satz. Mehr Punkte machen das Ergebnis durchschnittlicher und weniger "
     "scharf; der Satz dient dem Vergleich, nicht als Ersatz."},
    {"Indische Dekane (Drekkana)", "Indische Antike; beschrieben von Varahamihira (6. Jahrhundert)",
     "Parashara-Tradition, Varahamihira",
     "Die Drekkanas teilen jedes Zeichen in drei Abschnitte zu 10°, deren Herrscher die Herrscher des Zeichens selbst "
     "sowie des fünften und neunten Zeichens von ihm aus sind, also die Zeichen desselben Elements. Sie dienen allen, "
     "die mit indischen Techniken arbeiten oder die Folge des Elements neben die chaldäische stellen möchten.",
     "Der Drekkana gehört zur siderischen indischen Astrologie; in einem tropischen Horoskop vermischt die Option zwei "
     "Traditionen. Für eine klassische westliche Deutung bleiben die chaldäischen Gesichter der Maßstab."},
};

// German titles follow the arrow here, while the second fields stay equal to those in the other
// languages. The arrow and the umlauts stand in the literals as ordinary characters, so this file
// must be saved and compiled in an encoding that preserves them, normally UTF-8. Under another
// encoding the code might still compile and yet show garbled text.
constexpr VerwijzingTekst kVerwijzingenDe[] = {
    {"Wie die Planeten einander über Zeichen und Rezeptionen beherrschen → Herrschaft & Rezeptionen", "Heerschap"},
    {"Welcher Planet welchen Lebensabschnitt regiert → Hellenistische Zeitherrscher", "Tijdsheren"},
};

// French.

constexpr BronTekst kBronnenFr[] = {
    {"Carmen Astrologicum", "Dorothée", "vers 75 apr. J.-C.",
     "Source des maîtres des triplicités de jour et de nuit, avec un troisième maître, participant, pour chaque "
     "élément.",
     ""},
    {"Tetrabiblos", "Ptolémée", "vers 150 apr. J.-C.",
     "Expose domiciles, exaltations, triplicités, termes et faces, et donne une série de termes propre à côté de la "
     "série égyptienne.",
     ""},
    {"Brihat Jataka", "Varahamihira", "VIe siècle",
     "Manuel indien classique des thèmes de naissance qui décrit les drekkanas, les tiers d'un signe avec leurs "
     "maîtres dans l'ordre de l'élément.",
     ""},
    {"Reshit Hokhmah (Le Commencement de la sagesse)", "Ibn Ezra", "vers 1148",
     "Introduction hébraïque qui expose les dignités des planètes signe par signe et fut très lue en traduction "
     "latine.",
     ""},
    {"Liber astronomiae", "Guido Bonatti", "vers 1277",
     "Vaste manuel latin qui résume les dignités, l'almuten et le seigneur de la géniture pour la pratique médiévale.",
     ""},
    {"Christian Astrology", "Lilly", "1647",
     "Donne la table des dignités essentielles avec leurs points et le décompte des forces et des faiblesses "
     "qu'utilisent encore les astrologues traditionnels.",
     ""},
};

constexpr OnderbouwingTekst kOnderbouwingenFr[] = {
    {"Modificateurs de bonus d'Ibn Ezra", "XIIe siècle", "Ibn Ezra (Book of Reasons)",
     "Dans l'almuten du thème, le maître du jour et le maître de l'heure de la naissance reçoivent des points "
     "supplémentaires (+7 et +6). On tient ainsi compte de ce que le moment même de la naissance se trouve sous une "
     "planète.",
     "Tous les auteurs n'ajoutent pas ce bonus, et le maître de l'heure planétaire dépend du lever et du coucher du "
     "Soleil calculés. Avec le bonus, l'almuten peut passer à une planète qui a par ailleurs peu de dignité."},
    {"Almuten moderne à 7 points (expérimental)", "XXIe siècle", "Pratique traditionnelle moderne\u00A0; expérimental",
     "Étend les cinq significateurs classiques (Ascendant, Soleil, Lune, Part de Fortune et syzygie prénatale) à "
     "d'autres points, dont le Milieu du Ciel, afin que l'axe social du thème compte aussi.",
     "Aucune source classique n'emploie ce jeu. Davantage de points rendent le résultat plus moyen et moins net\u00A0; "
     "le jeu sert de comparaison, non de remplacement."},
    {"Décans indiens (Drekkana)", "Antiquité indienne\u00A0; décrits par Varahamihira (VIe siècle)",
     "Tradition de Parashara, Varahamihira",
     "Les drekkanas divisent chaque signe en trois parts de 10° dont les maîtres sont ceux du signe lui-même et des "
     "cinquième et neuvième signes à partir de lui, c'est-à-dire des signes du même élément. Ils servent à qui "
     "travaille avec les techniques indiennes ou veut comparer l'ordre de l'élément à l'ordre chaldéen.",
     "Le drekkana appartient à l'astrologie indienne sidérale\u00A0; sur un thème tropical, l'option mêle deux "
     "traditions. Pour une interprétation occidentale classique, les faces chaldéennes restent la norme."},
};

// Last of the four cross-reference tables, again with the two shared identifiers in the same
// order. A new cross-reference needs a row in each of the four tables, with the same second field
// everywhere; otherwise what the reader is offered would depend on the chosen language.
constexpr VerwijzingTekst kVerwijzingenFr[] = {
    {"Comment les planètes se gouvernent par les signes et les réceptions → Maîtrises & réceptions", "Heerschap"},
    {"Quelle planète gouverne quelle période de la vie → Maîtres du temps hellénistiques", "Tijdsheren"},
};

} // namespace

// Returns the complete text set for one language. The parameter is a position in the array below:
// 0 is Dutch, 1 English, 2 German and 3 French. The caller must pass a value in that range, since
// the function neither checks it nor falls back on a default language. The type is unsigned, so a
// negative number passed in would turn into a very large index. The result is a reference to
// constant data with static lifetime: the caller may keep it, and must not free it.
const StromingsgeschiedenisTekst& Digniteiten(std::size_t taal)
{
    // The position of an entry is its language number, so reordering the entries would show
    // readers the wrong language without any compile error. Each entry is positional too: what the
    // doctrine is, its early history, the table of sources, its modern use, then the tables of
    // notes and cross-references. Those tables must carry the suffix of the same language, because
    // a kBronnenEn in the German entry would compile just as well. Being static constexpr, the
    // array is built at compile time and exists once, however often the function is called.
    static constexpr StromingsgeschiedenisTekst kTeksten[] = {
        {"De leer van de essentiële waardigheden meet hoe sterk een planeet op haar plek in de dierenriem staat: in "
         "haar eigen teken (domicilie), haar verhoging, haar tripliciteit, haar term of haar gezicht, of juist in "
         "vernietiging of val. Uit die waardigheden volgt de almuten, de planeet met de meeste zeggenschap over een "
         "punt of over de hele horoscoop. Accidentele waardigheden, zoals huispositie, snelheid en afstand tot de Zon, "
         "vullen het beeld aan.",
         "Domicilies, verhogingen, tripliciteiten, termen en gezichten staan al bij de Hellenistische auteurs van de "
         "1e en 2e eeuw en hebben Mesopotamische wortels: de verhogingen gaan terug op de Babylonische “geheime "
         "plaatsen” van de planeten. Dorotheus gaf de tripliciteitsheren voor dag en nacht, Ptolemaeus ordende het "
         "stelsel in de Tetrabiblos en stelde een eigen reeks termen voor. Astrologen in Bagdad en later in Spanje "
         "maakten er een rekenmethode van: zij kenden elke waardigheid punten toe en bepaalden zo de almuten, een "
         "techniek die Ibn Ezra in de 12e eeuw uitvoerig beschreef.",
         kBronnenNl,
         "In de psychologische astrologie van de 20e eeuw verdwenen termen, gezichten en de almuten bijna geheel; "
         "alleen domicilie, verhoging, vernietiging en val bleven in gebruik. Vanaf de jaren 1980 brachten "
         "uurhoekastrologen die Lilly herontdekten en vertalingen van Hellenistische en middeleeuwse teksten de "
         "volledige waardigheden en de almuten terug. Tegenwoordig rekenen traditionele astrologen weer met de "
         "puntentelling, met aandacht voor de verschillen tussen de termenstelsels en vaak naast de moderne heersers.",
         kOnderbouwingenNl, kVerwijzingenNl},
        {"The doctrine of essential dignities measures how strongly a planet stands at its place in the zodiac: in its "
         "own sign (domicile), its exaltation, its triplicity, its term or its face, or on the contrary in detriment "
         "or fall. From these dignities follows the almuten, the planet with the most say over a point or over the "
         "whole chart. Accidental dignities, such as house position, speed and distance from the Sun, complete the "
         "picture.",
         "Domiciles, exaltations, triplicities, terms and faces are already found in the Hellenistic authors of the "
         "1st and 2nd centuries and have Mesopotamian roots: the exaltations go back to the Babylonian “secret places” "
         "of the planets. Dorotheus gave the triplicity lords for day and night, Ptolemy ordered the scheme in the "
         "Tetrabiblos and proposed a series of terms of his own. Astrologers in Baghdad and later in Spain turned it "
         "into a method of calculation: they gave every dignity a number of points and so found the almuten, a "
         "technique that Ibn Ezra described at length in the 12th century.",
         kBronnenEn,
         "In the psychological astrology of the 20th century, terms, faces and the almuten almost disappeared; only "
         "domicile, exaltation, detriment and fall remained in use. From the 1980s, horary astrologers who "
         "rediscovered Lilly and translations of Hellenistic and medieval texts brought back the full dignities and "
         "the almuten. Today traditional astrologers calculate with the point scores again, mindful of the differences "
         "between the systems of terms and often alongside the modern rulers.",
         kOnderbouwingenEn, kVerwijzingenEn},
        {"Die Lehre von den essentiellen Würden misst, wie stark ein Planet an seinem Ort im Tierkreis steht: in "
         "seinem eigenen Zeichen (Domizil), seiner Erhöhung, seiner Triplizität, seinem Term oder seinem Gesicht, oder "
         "umgekehrt im Exil oder im Fall. Aus diesen Würden ergibt sich der Almuten, der Planet mit dem größten "
         "Einfluss auf einen Punkt oder auf das ganze Horoskop. Akzidentelle Würden wie Hausstellung, Geschwindigkeit "
         "und Abstand zur Sonne runden das Bild ab.",
         "Domizile, Erhöhungen, Triplizitäten, Termen und Gesichter finden sich schon bei den hellenistischen Autoren "
         "des 1. und 2. Jahrhunderts und haben mesopotamische Wurzeln: Die Erhöhungen gehen auf die babylonischen "
         "„geheimen Orte“ der Planeten zurück. Dorotheos gab die Triplizitätsherrscher für Tag und Nacht an, Ptolemäus "
         "ordnete das System in der Tetrabiblos und schlug eine eigene Termenreihe vor. Astrologen in Bagdad und "
         "später in Spanien machten daraus ein Rechenverfahren: Sie gaben jeder Würde Punkte und bestimmten so den "
         "Almuten, eine Technik, die Ibn Ezra im 12. Jahrhundert ausführlich beschrieb.",
         kBronnenDe,
         "In der psychologischen Astrologie des 20. Jahrhunderts verschwanden Termen, Gesichter und der Almuten fast "
         "ganz; nur Domizil, Erhöhung, Exil und Fall blieben in Gebrauch. Ab den 1980er-Jahren brachten "
         "Stundenastrologen, die Lilly wiederentdeckten, und Übersetzungen hellenistischer und mittelalterlicher Texte "
         "die vollständigen Würden und den Almuten zurück. Heute rechnen traditionelle Astrologen wieder mit den "
         "Punktwerten, achten auf die Unterschiede zwischen den Termensystemen und arbeiten oft zugleich mit den "
         "modernen Herrschern.",
         kOnderbouwingenDe, kVerwijzingenDe},
        {"La doctrine des dignités essentielles mesure la force d'une planète à sa place dans le zodiaque\u00A0: dans "
         "son propre signe (domicile), son exaltation, sa triplicité, son terme ou sa face, ou au contraire en exil ou "
         "en chute. De ces dignités découle l'almuten, la planète qui a le plus d'autorité sur un point ou sur "
         "l'ensemble du thème. Les dignités accidentelles, comme la position en maison, la vitesse et la distance au "
         "Soleil, complètent le tableau.",
         "Domiciles, exaltations, triplicités, termes et faces se trouvent déjà chez les auteurs hellénistiques des "
         "Ier et IIe siècles et ont des racines mésopotamiennes\u00A0: les exaltations remontent aux «\u00A0lieux "
         "secrets\u00A0» babyloniens des planètes. Dorothée donna les maîtres des triplicités pour le jour et la "
         "nuit, Ptolémée ordonna le système dans la Tétrabible et proposa une série de termes qui lui est propre. Les "
         "astrologues de Bagdad, puis d'Espagne, en firent une méthode de calcul\u00A0: ils attribuèrent des points à "
         "chaque dignité et déterminèrent ainsi l'almuten, une technique qu'Ibn Ezra décrivit en détail au XIIe "
         "siècle.",
         kBronnenFr,
         "Dans l'astrologie psychologique du XXe siècle, termes, faces et almuten disparurent presque "
         "entièrement\u00A0; seuls le domicile, l'exaltation, l'exil et la chute restèrent en usage. À partir des "
         "années 1980, les astrologues horaires qui redécouvrirent Lilly et les traductions de textes hellénistiques "
         "et médiévaux ramenèrent les dignités complètes et l'almuten. Aujourd'hui, les astrologues traditionnels "
         "calculent de nouveau avec le barème, attentifs aux différences entre les systèmes de termes et souvent aux "
         "côtés des maîtres modernes.",
         kOnderbouwingenFr, kVerwijzingenFr},
    };
    // Returning a reference is valid because the array is static; with an ordinary local array it
    // would dangle as soon as the function ended. Repeated calls with the same index give the same
    // object, so calling again costs no more than an array lookup. A fifth language needs its
    // entry at the end of the array, so that the existing numbers 0 to 3 keep their meaning.
    return kTeksten[taal];
}

} // namespace vdv::geschiedenis
