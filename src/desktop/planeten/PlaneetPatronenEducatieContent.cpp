#include "desktop/planeten/PlaneetPatronenEducatieContent.h"

namespace vdv {

EducatieSecties PlaneetPatronenEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties PlaneetPatronenEducatieContent::ItemsNl()
{
    return {
        {"Wat zijn Jones-patronen?",
         "Marc Edmund Jones beschreef in 1941 zeven basisvormen waarin de planeten over de horoscoop verdeeld kunnen "
         "liggen: spat, bundel, locomotief, kom, emmer, wip en splay. Later kwamen daar varianten bij, zoals de sling "
         "en de waaier."
         "\n\n"
         "Een Jones-patroon kijkt niet naar aspecten maar naar de spreiding: waar staan de planeten en waar is de "
         "dierenriem leeg? Het is de eerste indruk van de hele kaart, nog voor je een planeet afzonderlijk leest."},
        {"Zeven klassieke vs tien moderne planeten",
         "Jones werkte met de tien planeten van Zon tot en met Pluto; dat is hier de standaard. Met de klassieke set "
         "tellen alleen de zeven zichtbare planeten, Zon tot en met Saturnus, zoals in de traditionele astrologie."
         "\n\n"
         "Minder punten geven grotere gaten, dus een kaart kan met zeven planeten een andere vorm krijgen. Voor een "
         "betrouwbare indeling zijn minstens zeven punten nodig (vijf met de klassieke set); met minder blijft het "
         "patroon onbepaald."},
        {"Bundel",
         "Alle planeten staan binnen een boog van 120°, een derde van de dierenriem. Het leven draait om een "
         "afgebakend terrein waarop veel kracht samenkomt."
         "\n\n"
         "De lege twee derde is geen gemis maar onbekend terrein: daar liggen de ervaringen die de persoon van buiten "
         "toekomen."},
        {"Kom",
         "Alle planeten staan binnen 180°, in één helft van de kaart; de andere helft is leeg. De kom is in zichzelf "
         "besloten en draagt een duidelijke opdracht."
         "\n\n"
         "De lege helft is wat gezocht wordt. De planeet aan de voorste rand van de bezette helft geeft aan hoe de "
         "persoon op de wereld afgaat."},
        {"Emmer",
         "Alle planeten op één na staan in één helft; die ene planeet staat alleen, met aan beide kanten een gat van "
         "minstens 90° (met het strenge hengsel 120°). Zij is het hengsel."
         "\n\n"
         "Het hengsel richt de kracht van de hele groep op één doel. Teken, huis en aspecten van die planeet zeggen "
         "waar de persoon zijn energie in stopt."},
        {"Locomotief (Komeet)",
         "De planeten beslaan ongeveer twee derde van de dierenriem en laten één leeg stuk van meer dan 120° (maar "
         "minder dan 180°) open."
         "\n\n"
         "Zo'n kaart werkt als een motor: gedreven en doelgericht. De leidende planeet, die vooraan bij het lege "
         "stuk staat, is de trekkracht van de horoscoop."},
        {"Wip (Leer)",
         "Twee groepen planeten staan tegenover elkaar, gescheiden door twee lege stukken van elk minstens 60°, met "
         "aan elke kant minstens twee planeten."
         "\n\n"
         "Het leven beweegt tussen twee polen. Wie dat leert wegen, ziet beide kanten van een zaak en komt tot een "
         "evenwichtig oordeel."},
        {"Spat (Strooier)",
         "De planeten liggen verspreid over minstens acht tekens, zonder gat van meer dan 60° en zonder opeenhoping "
         "van vier planeten binnen 10°."
         "\n\n"
         "Dat geeft brede belangstelling en aanpassingsvermogen; de uitdaging is de aandacht niet te versnipperen."},
        {"Splay (Uitwaaiervorm)",
         "De planeten vormen drie of meer groepen van minstens drie, gescheiden door lege stukken van 61° of meer. Er "
         "is geen regelmaat zoals bij de spat."
         "\n\n"
         "Een uitgesproken individualist met eigen zwaartepunten, die zich niet laat indelen."},
        {"Sling (Dubbelemmer)",
         "Een variant van de emmer: in plaats van één hengselplaneet staan er twee dicht bij elkaar, binnen 20°, "
         "tegenover de grote groep."
         "\n\n"
         "Het hengsel is dan een paar: de twee planeten werken samen als richtpunt en hun verbinding kleurt het doel."},
        {"Waaier (Fanvorm)",
         "Planeten die in geen van de andere vormen passen: meerdere groepen, onregelmatig verdeeld."
         "\n\n"
         "Lees hier de afzonderlijke groepen: elk vormt een eigen levensterrein waarin de persoon zijn eigen weg "
         "zoekt."},
    };
}

EducatieSecties PlaneetPatronenEducatieContent::ItemsEn()
{
    return {
        {"What are Jones patterns?",
         "In 1941 Marc Edmund Jones described seven basic ways in which the planets can be spread around a chart: "
         "splash, bundle, locomotive, bowl, bucket, seesaw and splay. Variants such as the sling and the fan were "
         "added later."
         "\n\n"
         "A Jones pattern ignores the aspects and looks at the distribution alone: where do the planets stand and "
         "where is the zodiac empty? It is the first impression of the whole chart, before any single planet is "
         "read."},
        {"Seven classical vs ten modern planets",
         "Jones used the ten planets from the Sun to Pluto, and so does this screen by default. The classic set "
         "counts only the seven visible planets, the Sun to Saturn, as traditional astrology does."
         "\n\n"
         "Fewer points leave wider gaps, so a chart may take another shape with seven planets. A reliable "
         "classification needs at least seven points (five with the classic set); with fewer the pattern stays "
         "undetermined."},
        {"Bundle",
         "All planets lie within an arc of 120°, a third of the zodiac. Life centres on one well-defined field where "
         "a great deal of strength comes together."
         "\n\n"
         "The empty two thirds are not a lack but unknown territory: the experiences that come to the person from "
         "outside."},
        {"Bowl",
         "All planets lie within 180°, in one half of the chart; the other half is empty. The bowl is self-contained "
         "and carries a clear sense of mission."
         "\n\n"
         "The empty half is what is sought. The planet at the leading rim of the occupied half shows how the person "
         "goes out to meet the world."},
        {"Bucket",
         "All planets but one lie in one half; that one stands alone, with a gap of at least 90° on either side "
         "(120° with the strict handle). It is the handle."
         "\n\n"
         "The handle directs the strength of the whole group towards one aim. Its sign, house and aspects show where "
         "the person puts their energy."},
        {"Locomotive (Comet)",
         "The planets cover about two thirds of the zodiac and leave one empty stretch of more than 120° (but less "
         "than 180°)."
         "\n\n"
         "Such a chart runs like an engine: driven and purposeful. The leading planet, standing at the front of the "
         "empty stretch, is the pulling power of the horoscope."},
        {"Seesaw",
         "Two groups of planets face each other across two empty stretches of at least 60° each, with at least two "
         "planets on each side."
         "\n\n"
         "Life swings between two poles. Learning to weigh them gives the ability to see both sides of a matter and "
         "to judge with balance."},
        {"Splash",
         "The planets are spread over at least eight signs, with no gap wider than 60° and no four planets within "
         "10°."
         "\n\n"
         "This gives wide interests and adaptability; the challenge is not to scatter one's attention."},
        {"Splay",
         "The planets form three or more groups of at least three, separated by empty stretches of 61° or more, "
         "without the evenness of the splash."
         "\n\n"
         "A marked individualist with focal points of their own, who resists being pigeonholed."},
        {"Sling (Double Bucket)",
         "A variant of the bucket: instead of one handle planet, two stand close together, within 20°, opposite the "
         "main group."
         "\n\n"
         "The handle is then a pair: the two planets act together as the point of focus, and their contact colours "
         "the aim."},
        {"Fan (general)",
         "Planets that fit none of the other shapes: several groups, irregularly spread."
         "\n\n"
         "Read the groups one by one: each is a field of life of its own in which the person finds their own way."},
    };
}

EducatieSecties PlaneetPatronenEducatieContent::ItemsDe()
{
    return {
        {"Was sind Jones-Muster?",
         "Marc Edmund Jones beschrieb 1941 sieben Grundformen, in denen die Planeten im Horoskop verteilt sein "
         "können: Streuer, Bündel, Lokomotive, Schale, Eimer, Wippe und Splay. Später kamen Spielarten wie der "
         "Sling (Doppel-Eimer) und der Fächer hinzu."
         "\n\n"
         "Ein Jones-Muster lässt die Aspekte beiseite und betrachtet nur die Verteilung: Wo stehen die Planeten, wo "
         "ist der Tierkreis leer? Es ist der erste Eindruck des ganzen Horoskops, bevor ein einzelner Planet gedeutet "
         "wird."},
        {"Sieben klassische oder zehn moderne Planeten",
         "Jones rechnete mit den zehn Planeten von der Sonne bis Pluto; das ist hier die Voreinstellung. Die "
         "klassische Auswahl zählt nur die sieben sichtbaren Planeten, Sonne bis Saturn, wie die traditionelle "
         "Astrologie."
         "\n\n"
         "Weniger Punkte lassen größere Lücken, daher kann ein Horoskop mit sieben Planeten eine andere Form "
         "annehmen. Eine verlässliche Einordnung braucht mindestens sieben Punkte (fünf bei der klassischen "
         "Auswahl); mit weniger bleibt das Muster unbestimmt."},
        {"Bündel",
         "Alle Planeten stehen in einem Bogen von 120°, einem Drittel des Tierkreises. Das Leben kreist um ein klar "
         "umgrenztes Gebiet, in dem sich viel Kraft sammelt."
         "\n\n"
         "Die leeren zwei Drittel sind kein Mangel, sondern unbekanntes Land: Dort liegen die Erfahrungen, die von "
         "außen kommen."},
        {"Schale",
         "Alle Planeten stehen innerhalb von 180°, in einer Hälfte des Horoskops; die andere Hälfte ist leer. Die "
         "Schale ist in sich geschlossen und trägt einen deutlichen Auftrag."
         "\n\n"
         "Die leere Hälfte ist das Gesuchte. Der Planet am vorderen Rand der besetzten Hälfte zeigt, wie der Mensch "
         "auf die Welt zugeht."},
        {"Eimer",
         "Alle Planeten bis auf einen stehen in einer Hälfte; dieser eine steht allein, mit einer Lücke von "
         "mindestens 90° zu beiden Seiten (beim strengen Henkel 120°). Er ist der Henkel."
         "\n\n"
         "Der Henkel lenkt die Kraft der ganzen Gruppe auf ein Ziel. Zeichen, Haus und Aspekte dieses Planeten "
         "zeigen, wofür der Mensch seine Energie einsetzt."},
        {"Lokomotive (Komet)",
         "Die Planeten belegen etwa zwei Drittel des Tierkreises und lassen eine leere Strecke von mehr als 120° "
         "(aber weniger als 180°) frei."
         "\n\n"
         "Ein solches Horoskop läuft wie ein Motor: getrieben und zielstrebig. Der führende Planet vorn an der "
         "leeren Strecke ist die Zugkraft des Horoskops."},
        {"Wippe",
         "Zwei Planetengruppen stehen einander gegenüber, getrennt durch zwei leere Strecken von je mindestens 60°, "
         "mit mindestens zwei Planeten auf jeder Seite."
         "\n\n"
         "Das Leben pendelt zwischen zwei Polen. Wer sie abzuwägen lernt, sieht beide Seiten einer Sache und urteilt "
         "ausgewogen."},
        {"Streuer",
         "Die Planeten verteilen sich über mindestens acht Zeichen, ohne Lücke über 60° und ohne vier Planeten "
         "innerhalb von 10°."
         "\n\n"
         "Das schenkt breite Interessen und Anpassungsfähigkeit; die Aufgabe ist, sich nicht zu verzetteln."},
        {"Splay",
         "Die Planeten bilden drei oder mehr Gruppen aus mindestens drei Planeten, getrennt durch leere Strecken von "
         "61° oder mehr, ohne die Gleichmäßigkeit des Streuers."
         "\n\n"
         "Ein ausgeprägter Individualist mit eigenen Schwerpunkten, der sich nicht einordnen lässt."},
        {"Sling (Doppel-Eimer)",
         "Eine Spielart des Eimers: Statt eines Henkelplaneten stehen zwei dicht beieinander, innerhalb von 20°, der "
         "großen Gruppe gegenüber."
         "\n\n"
         "Der Henkel ist dann ein Paar: Die beiden Planeten wirken gemeinsam als Brennpunkt, und ihre Verbindung "
         "färbt das Ziel."},
        {"Fächer (allgemein)",
         "Planeten, die in keine der anderen Formen passen: mehrere Gruppen, unregelmäßig verteilt."
         "\n\n"
         "Hier deutet man die Gruppen einzeln: Jede ist ein eigenes Lebensgebiet, in dem der Mensch seinen eigenen "
         "Weg sucht."},
    };
}

EducatieSecties PlaneetPatronenEducatieContent::ItemsFr()
{
    return {
        {"Que sont les figures de Jones ?",
         "En 1941, Marc Edmund Jones a décrit sept formes de base selon lesquelles les planètes se répartissent dans "
         "le thème : l'éclaboussure, le faisceau, la locomotive, la coupe, le seau, la bascule et le splay. "
         "D'autres variantes, comme la fronde et l'éventail, sont venues ensuite."
         "\n\n"
         "Une figure de Jones ne regarde pas les aspects mais la seule répartition : où se tiennent les planètes, où "
         "le zodiaque est-il vide ? C'est la première impression du thème entier, avant toute lecture planète par "
         "planète."},
        {"Sept planètes classiques ou dix modernes",
         "Jones travaillait avec les dix planètes du Soleil à Pluton ; c'est ici le réglage par défaut. L'ensemble "
         "classique ne retient que les sept planètes visibles, du Soleil à Saturne, comme l'astrologie "
         "traditionnelle."
         "\n\n"
         "Moins de points laissent des vides plus larges : un thème peut donc changer de forme avec sept planètes. "
         "Un classement fiable demande au moins sept points (cinq avec l'ensemble classique) ; en deçà, la figure "
         "reste indéterminée."},
        {"Faisceau",
         "Toutes les planètes tiennent dans un arc de 120°, un tiers du zodiaque. La vie se concentre sur un domaine "
         "bien délimité où se rassemble beaucoup de force."
         "\n\n"
         "Les deux tiers vides ne sont pas un manque mais un territoire inconnu : celui des expériences qui viennent "
         "de l'extérieur."},
        {"Coupe",
         "Toutes les planètes tiennent dans 180°, dans une moitié du thème ; l'autre moitié est vide. La coupe est "
         "refermée sur elle-même et porte une mission claire."
         "\n\n"
         "La moitié vide est ce que l'on cherche. La planète au bord avant de la moitié occupée montre comment la "
         "personne va au-devant du monde."},
        {"Seau",
         "Toutes les planètes sauf une occupent une moitié ; celle-là se tient seule, avec un vide d'au moins 90° de "
         "chaque côté (120° avec l'anse stricte). C'est l'anse."
         "\n\n"
         "L'anse oriente la force de tout le groupe vers un seul but. Son signe, sa maison et ses aspects disent où "
         "la personne investit son énergie."},
        {"Locomotive (comète)",
         "Les planètes couvrent environ deux tiers du zodiaque et laissent un seul espace vide de plus de 120° (mais "
         "de moins de 180°)."
         "\n\n"
         "Un tel thème fonctionne comme un moteur : volontaire et tendu vers son but. La planète de tête, à l'avant "
         "de l'espace vide, en est la force de traction."},
        {"Bascule",
         "Deux groupes de planètes se font face, séparés par deux espaces vides d'au moins 60° chacun, avec au moins "
         "deux planètes de chaque côté."
         "\n\n"
         "La vie oscille entre deux pôles. Apprendre à les peser donne le sens des deux faces d'une question et un "
         "jugement équilibré."},
        {"Éclaboussure",
         "Les planètes se répartissent sur au moins huit signes, sans vide de plus de 60° ni quatre planètes "
         "réunies en 10°."
         "\n\n"
         "Cela donne des intérêts variés et une grande faculté d'adaptation ; le défi est de ne pas se disperser."},
        {"Splay",
         "Les planètes forment trois groupes ou plus d'au moins trois planètes, séparés par des vides de 61° ou "
         "plus, sans la régularité de l'éclaboussure."
         "\n\n"
         "Un individualiste affirmé, avec ses propres centres de gravité, qui refuse d'être classé."},
        {"Fronde (double seau)",
         "Une variante du seau : au lieu d'une seule planète-anse, deux planètes proches, à moins de 20° l'une de "
         "l'autre, font face au grand groupe."
         "\n\n"
         "L'anse est alors un couple : les deux planètes agissent ensemble comme point de focalisation, et leur lien "
         "colore le but."},
        {"Éventail (général)",
         "Des planètes qui n'entrent dans aucune des autres formes : plusieurs groupes, répartis sans régularité."
         "\n\n"
         "On lit alors chaque groupe pour lui-même : chacun est un domaine de vie où la personne trace sa propre "
         "voie."},
    };
}

} // namespace vdv
