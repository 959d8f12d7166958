#include "desktop/aspectpatronen/AspectPatronenEducatieContent.h"

namespace vdv {

EducatieSecties AspectPatronenEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties AspectPatronenEducatieContent::ItemsNl()
{
    return {
        {"Wat zijn aspectpatronen?",
         "Een aspectpatroon is een figuur van drie of meer punten die onderling door aspecten verbonden zijn. "
         "Zo'n figuur werkt als één geheel: de betrokken planeten kleuren elkaar en vormen samen een thema dat "
         "zwaarder weegt dan elk los aspect. De lijst volgt de aspecten en orbs uit de instellingen; ontbreekt "
         "één aspect van een figuur, dan verschijnt ze niet. Welke punten meedoen, kies je bij Punten in "
         "patronen: standaard de planeten en Chiron, en met de schakelaars ook de vier grote asteroïden, de "
         "hoeken en de maansknoop. Met de aspectschool Ptolemaeïsch tellen alleen de klassieke aspecten, zodat "
         "figuren met een inconjunctie, halfvierkant, kwintiel of halfsextiel wegvallen. Klik op een figuur in de "
         "lijst om haar in het wiel te zien; bij een figuur met een top is dat het punt waar de spanning of de "
         "opgave samenkomt."},
        {"Grote Driehoek",
         "Drie planeten staan elk in driehoek (120°) met de andere twee, meestal in tekens van één element. Er "
         "stroomt talent en gemak rond; de valkuil is dat wat vanzelf gaat niet wordt ingezet."},
        {"T-Vierkant",
         "Twee planeten in oppositie staan allebei in vierkant (90°) met een derde, de apex. De spanning van de "
         "oppositie zoekt haar uitweg via de apex en dwingt tot handelen; het lege punt tegenover de apex wijst "
         "wat nog ontbreekt."},
        {"Groot Vierkant",
         "Twee opposities staan haaks op elkaar en vormen samen vier vierkanten, meestal in tekens van één kruis. "
         "Er is druk van alle kanten en geen vanzelfsprekende uitweg; wie ermee leert werken, wint veerkracht en "
         "uithoudingsvermogen."},
        {"Yod (Vinger van God)",
         "Twee planeten in sextiel (60°) staan allebei in kwinkunx (150°) met een derde, de apex. De apex wijst "
         "op een bijzondere opgave die steeds aanpassing vraagt; wat daar samenkomt, wil bewust vorm krijgen."},
        {"Vlieger",
         "Een grote driehoek met een vierde planeet in oppositie met één hoek en in sextiel met de andere twee; "
         "de vierde is de apex. De oppositie geeft de talenten van de driehoek richting en een doel."},
        {"Kleine Driehoek",
         "Twee planeten in driehoek staan allebei in sextiel met een derde, de apex. Het is een talent met een "
         "praktische uitweg: milder dan de grote driehoek, en makkelijker in te zetten."},
        {"Harde Rechthoek",
         "Twee opposities zijn verbonden door halfvierkanten (45°) en anderhalfvierkanten (135°). Het geeft "
         "aanhoudende wrijving die om voortdurende bijsturing vraagt en zo doorzettingsvermogen kweekt."},
        {"Thor's Hamer",
         "Twee planeten in vierkant staan allebei in anderhalfvierkant (135°) met een derde, de apex. De spanning "
         "van het vierkant ontlaadt zich krachtig via de apex, vaak plotseling en impulsief."},
        {"Irritatiedriehoek",
         "Bij een oppositie staat een derde planeet in halfvierkant (45°) met het ene uiteinde en in "
         "anderhalfvierkant (135°) met het andere; zij is de apex. Een lichte maar blijvende prikkel die de "
         "oppositie wakker houdt."},
        {"Pythagorische Driehoek",
         "Drie planeten vormen een vierkant, een driehoek en een kwinkunx. De apex staat waar het vierkant en de "
         "kwinkunx samenkomen. Druk, talent en aanpassing wisselen elkaar af: groei door vallen en opstaan."},
        {"Kleine Leerdriehoek (Huber-school)",
         "Een vierkant, een halfsextiel (30°) en een sextiel tussen drie planeten. In de Huber-school een "
         "leersituatie in het klein: alledaagse ervaringen waaruit je stap voor stap leert."},
        {"Middelgrote Leerdriehoek (Huber-school)",
         "Een vierkant, een halfsextiel en een driehoek tussen drie planeten. In de Huber-school een leersituatie "
         "waarin spanning en talent samen tot inzicht leiden."},
        {"Grote Leerdriehoek (Huber-school)",
         "Een vierkant, een kwinkunx en een sextiel tussen drie planeten. In de Huber-school een leersituatie met "
         "grote reikwijdte: lessen die een levensfase kunnen bepalen."},
        {"Gouden Yod", "Twee planeten in kwintiel (72°) staan allebei in bikwintiel (144°) met een derde, de apex. Een "
                       "creatieve gave: het talent om iets vorm te geven dat eigen is."},
        {"Wieg (Cradle)",
         "Vier planeten zijn in een rij verbonden door drie sextielen boven een oppositie, met twee driehoeken "
         "ertussen. De harmonische aspecten dragen de spanning van de oppositie als een wieg; talenten helpen "
         "haar op te lossen."},
        {"Vlinder",
         "Twee planeten in sextiel vormen het lijf; twee vleugelplaneten staan tegenover hen. Elke vleugel staat "
         "in kwinkunx met de ene planeet van het sextiel en in vierkant met de andere, en de vleugels staan "
         "onderling in driehoek, zodat de twee kwinkunxen elkaar boven het sextiel kruisen. Spanning en "
         "aanpassing worden gedragen door de driehoek tussen de vleugels: groei door bijsturen."},
        {"Dubbele Yod-sleutel",
         "Twee planeten die dicht bij elkaar staan, zijn allebei in kwinkunx met beide uiteinden van één sextiel: "
         "twee yods op dezelfde basis. Het thema van de yod is versterkt en vraagt nog nadrukkelijker om een "
         "bewuste koers."},
        {"Mystieke Rechthoek",
         "Twee opposities zijn verbonden door twee driehoeken en twee sextielen. De spanning van de opposities "
         "wordt praktisch bruikbaar; een productief evenwicht tussen strijd en gemak."},
        {"Stellium",
         "Drie of meer planeten staan binnen 8° van elkaar. Hun energie concentreert zich op één plek in de "
         "horoscoop; het teken en het huis van die plek krijgen groot gewicht."},
        {"Boomerang Yod",
         "Een yod met een vierde planeet in oppositie met de apex en in halfsextiel met beide basisplaneten. Wat "
         "zich in de apex opbouwt, kaatst via de oppositie terug en vindt zo een uitweg."},
        {"Grand Sextile (Davidster)",
         "Zes planeten vormen zes sextielen rondom de dierenriem en samen twee grote driehoeken. Een zeldzame "
         "figuur vol harmonisch vermogen, dat wel inzet vraagt om het te benutten."},
        {"Pentagram",
         "Vijf planeten vormen vijf kwintielen rondom de dierenriem. Een zeldzame, creatieve figuur waarin talent "
         "en eigen vormgeving centraal staan."},
        {"Wig (Wedge)",
         "Bij een oppositie staat een derde planeet in driehoek met het ene uiteinde en in sextiel met het "
         "andere; zij is de apex. Die planeet biedt een uitweg uit de spanning van de oppositie."},
        {"Trapezium",
         "Een oppositie en een driehoek vormen de twee evenwijdige zijden. De schuine zijden zijn halfsextielen "
         "en de diagonalen kwinkunxen. De spanning van de oppositie wordt verzacht door de driehoek, en kleine "
         "aanpassingen verbinden beide."},
    };
}

EducatieSecties AspectPatronenEducatieContent::ItemsEn()
{
    return {
        {"What are aspect patterns?",
         "An aspect pattern is a figure of three or more points joined to each other by aspects. Such a figure "
         "works as a whole: the planets involved colour one another and together form a theme that weighs more "
         "than any single aspect. The list follows the aspects and orbs of the settings; if one aspect of a "
         "figure is missing, the figure does not appear. You choose which points take part under Points in "
         "patterns: by default the planets and Chiron, and with the switches also the four big asteroids, the "
         "angles and the lunar node. With the Ptolemaic aspect school only the classical aspects count, so "
         "figures that need a quincunx, semi-square, quintile or semi-sextile drop out. Click a figure in the "
         "list to see it in the wheel; in a figure with an apex, that is the point where the tension or the task "
         "comes together."},
        {"Grand Trine",
         "Three planets each trine (120°) the other two, usually in signs of one element. Talent and ease flow "
         "round the figure; the risk is that what comes easily is never put to use."},
        {"T-Square",
         "Two planets in opposition both square (90°) a third, the apex. The tension of the opposition seeks its "
         "outlet through the apex and drives action; the empty point opposite the apex shows what is still "
         "missing."},
        {"Grand Cross",
         "Two oppositions at right angles form four squares, usually in signs of one modality. Pressure comes "
         "from every side with no easy way out; worked with, it builds great resilience and stamina."},
        {"Yod (Finger of God)",
         "Two planets in sextile (60°) are both quincunx (150°) a third, the apex. The apex points to a special "
         "task that keeps asking for adjustment; what meets there wants to be shaped consciously."},
        {"Kite", "A grand trine with a fourth planet opposite one corner and sextile the other two; the fourth is the "
                 "apex. The opposition gives the talents of the trine a direction and a purpose."},
        {"Minor Grand Trine",
         "Two planets in trine are both sextile a third, the apex. A talent with a practical outlet: milder than "
         "the grand trine and easier to use."},
        {"Hard Rectangle",
         "Two oppositions joined by semi-squares (45°) and sesquiquadrates (135°). It gives lasting friction that "
         "calls for constant correction and so builds perseverance."},
        {"Thor's Hammer",
         "Two planets in square are both sesquiquadrate (135°) a third, the apex. The tension of the square "
         "discharges forcefully through the apex, often suddenly and on impulse."},
        {"Irritation Triangle",
         "Across an opposition, a third planet is semi-square (45°) one end and sesquiquadrate (135°) the other; "
         "it is the apex. A slight but lasting itch that keeps the opposition awake."},
        {"Pythagorean Triangle",
         "Three planets form a square, a trine and a quincunx. The apex stands where the square and the quincunx "
         "meet. Pressure, talent and adjustment take turns: growth by trial and error."},
        {"Small Learning Triangle (Huber school)",
         "A square, a semi-sextile (30°) and a sextile among three planets. In the Huber school a learning "
         "situation on a small scale: everyday experiences that teach step by step."},
        {"Medium Learning Triangle (Huber school)",
         "A square, a semi-sextile and a trine among three planets. In the Huber school a learning situation in "
         "which tension and talent together lead to insight."},
        {"Large Learning Triangle (Huber school)",
         "A square, a quincunx and a sextile among three planets. In the Huber school a learning situation of "
         "wide reach: lessons that can shape a phase of life."},
        {"Golden Yod",
         "Two planets in quintile (72°) are both biquintile (144°) a third, the apex. A creative gift: the talent "
         "of giving form to something of one's own."},
        {"Cradle",
         "Four planets in a row joined by three sextiles over an opposition, with two trines between them. The "
         "harmonious aspects hold the tension of the opposition like a cradle; talents help to resolve it."},
        {"Butterfly",
         "Two planets in sextile form the body; two wing planets stand across from them. Each wing is quincunx "
         "one planet of the sextile and square the other, and the wings trine each other, so the two quincunxes "
         "cross over the sextile. Strain and adjustment are carried by the trine between the wings: growth by "
         "correction."},
        {"Double Yod Key",
         "Two planets close together are both quincunx both ends of one sextile: two yods on the same base. The "
         "theme of the yod is reinforced and asks all the more for a conscious course."},
        {"Mystic Rectangle",
         "Two oppositions joined by two trines and two sextiles. The tension of the oppositions becomes "
         "practically useful; a productive balance of struggle and ease."},
        {"Stellium",
         "Three or more planets within 8° of each other. Their energy gathers in one place of the chart; the sign "
         "and house of that place carry great weight."},
        {"Boomerang Yod",
         "A yod with a fourth planet opposite the apex and semi-sextile both base planets. What builds up in the "
         "apex rebounds through the opposition and so finds an outlet."},
        {"Grand Sextile (Star of David)",
         "Six planets form six sextiles round the zodiac, and with them two grand trines. A rare figure of great "
         "harmonious potential that still takes effort to use."},
        {"Pentagram",
         "Five planets form five quintiles round the zodiac. A rare, creative figure centred on talent and a form "
         "of one's own."},
        {"Wedge",
         "Across an opposition, a third planet trines one end and sextiles the other; it is the apex. That planet "
         "offers a way out of the opposition's tension."},
        {"Trapezoid",
         "An opposition and a trine form the two parallel sides. The legs are semi-sextiles and the diagonals "
         "quincunxes. The trine softens the tension of the opposition, and small adjustments link the two."},
    };
}

EducatieSecties AspectPatronenEducatieContent::ItemsDe()
{
    return {
        {"Was sind Aspektfiguren?",
         "Eine Aspektfigur ist eine Figur aus drei oder mehr Punkten, die untereinander durch Aspekte verbunden "
         "sind. Sie wirkt als Ganzes: Die beteiligten Planeten färben einander und bilden zusammen ein Thema, das "
         "schwerer wiegt als jeder einzelne Aspekt. Die Liste folgt den Aspekten und Orben der Einstellungen; "
         "fehlt ein Aspekt einer Figur, erscheint sie nicht. Welche Punkte mitzählen, wählen Sie unter Punkte in "
         "Figuren: voreingestellt die Planeten und Chiron, mit den Schaltern auch die vier großen Asteroiden, die "
         "Eckpunkte und der Mondknoten. Mit der ptolemäischen Aspektschule zählen nur die klassischen Aspekte, "
         "sodass Figuren, die ein Quincunx, Halbquadrat, Quintil oder Halbsextil brauchen, wegfallen. Klicken Sie "
         "auf eine Figur in der Liste, um sie im Rad zu sehen; bei einer Figur mit Spitze ist das der Punkt, in "
         "dem die Spannung oder die Aufgabe zusammenläuft."},
        {"Großes Dreieck",
         "Drei Planeten stehen jeweils im Trigon (120°) zu den beiden anderen, meist in Zeichen eines Elements. "
         "Begabung und Leichtigkeit fließen; die Gefahr ist, dass ungenutzt bleibt, was von selbst geht."},
        {"T-Quadrat",
         "Zwei Planeten in Opposition bilden beide ein Quadrat (90°) zu einem dritten, dem Scheitelpunkt. Die "
         "Spannung der Opposition sucht ihren Ausweg über den Scheitelpunkt und drängt zum Handeln; der leere "
         "Punkt gegenüber zeigt, was noch fehlt."},
        {"Großes Kreuz",
         "Zwei Oppositionen stehen rechtwinklig zueinander und bilden vier Quadrate, meist in Zeichen eines "
         "Kreuzes. Druck kommt von allen Seiten ohne bequemen Ausweg; wer damit arbeitet, gewinnt große "
         "Widerstandskraft und Ausdauer."},
        {"Yod (Finger Gottes)",
         "Zwei Planeten im Sextil (60°) stehen beide im Quincunx (150°) zu einem dritten, dem Scheitelpunkt. Er "
         "weist auf eine besondere Aufgabe, die immer wieder Anpassung verlangt; was dort zusammenläuft, will "
         "bewusst gestaltet werden."},
        {"Drachen",
         "Ein großes Dreieck mit einem vierten Planeten in Opposition zu einer Ecke und im Sextil zu den beiden "
         "anderen; der vierte ist der Scheitelpunkt. Die Opposition gibt den Begabungen des Trigons Richtung und "
         "Ziel."},
        {"Kleines Dreieck",
         "Zwei Planeten im Trigon stehen beide im Sextil zu einem dritten, dem Scheitelpunkt. Eine Begabung mit "
         "praktischem Ventil: milder als das große Dreieck und leichter einzusetzen."},
        {"Hartes Rechteck",
         "Zwei Oppositionen sind durch Halbquadrate (45°) und Anderthalbquadrate (135°) verbunden. Das ergibt "
         "anhaltende Reibung, die ständiges Nachsteuern verlangt und so Beharrlichkeit schult."},
        {"Thors Hammer",
         "Zwei Planeten im Quadrat stehen beide im Anderthalbquadrat (135°) zu einem dritten, dem Scheitelpunkt. "
         "Die Spannung des Quadrats entlädt sich kraftvoll über ihn, oft plötzlich und impulsiv."},
        {"Irritationsdreieck",
         "Zu einer Opposition steht ein dritter Planet im Halbquadrat (45°) zum einen Ende und im "
         "Anderthalbquadrat (135°) zum anderen; er ist der Scheitelpunkt. Ein leiser, aber dauernder Reiz, der "
         "die Opposition wach hält."},
        {"Pythagoreisches Dreieck",
         "Drei Planeten bilden ein Quadrat, ein Trigon und einen Quincunx. Der Scheitelpunkt liegt dort, wo "
         "Quadrat und Quincunx zusammentreffen. Druck, Begabung und Anpassung wechseln sich ab: Wachstum durch "
         "Versuch und Irrtum."},
        {"Kleines Lerndreieck (Huber-Schule)",
         "Ein Quadrat, ein Halbsextil (30°) und ein Sextil zwischen drei Planeten. In der Huber-Schule eine "
         "Lernsituation im Kleinen: alltägliche Erfahrungen, aus denen man Schritt für Schritt lernt."},
        {"Mittleres Lerndreieck (Huber-Schule)",
         "Ein Quadrat, ein Halbsextil und ein Trigon zwischen drei Planeten. In der Huber-Schule eine "
         "Lernsituation, in der Spannung und Begabung gemeinsam zur Einsicht führen."},
        {"Großes Lerndreieck (Huber-Schule)",
         "Ein Quadrat, ein Quincunx und ein Sextil zwischen drei Planeten. In der Huber-Schule eine Lernsituation "
         "mit großer Reichweite: Lektionen, die einen Lebensabschnitt prägen können."},
        {"Goldener Yod",
         "Zwei Planeten im Quintil (72°) stehen beide im Biquintil (144°) zu einem dritten, dem Scheitelpunkt. "
         "Eine schöpferische Gabe: das Talent, etwas Eigenem Gestalt zu geben."},
        {"Wiege",
         "Vier Planeten sind in einer Reihe durch drei Sextile über einer Opposition verbunden, mit zwei Trigonen "
         "dazwischen. Die harmonischen Aspekte tragen die Spannung der Opposition wie eine Wiege; Begabungen "
         "helfen, sie zu lösen."},
        {"Schmetterling",
         "Zwei Planeten im Sextil bilden den Körper; zwei Flügelplaneten stehen ihnen gegenüber. Jeder Flügel "
         "steht im Quincunx zum einen Planeten des Sextils und im Quadrat zum anderen, und die Flügel bilden "
         "untereinander ein Trigon, sodass sich die beiden Quincunxe über dem Sextil kreuzen. Spannung und "
         "Anpassung werden vom Trigon zwischen den Flügeln getragen: Wachstum durch Nachsteuern."},
        {"Doppelter Yod-Schlüssel",
         "Zwei eng beieinander stehende Planeten bilden beide einen Quincunx zu beiden Enden eines Sextils: zwei "
         "Yods auf derselben Basis. Das Thema des Yods ist verstärkt und verlangt umso deutlicher nach einem "
         "bewussten Kurs."},
        {"Mystisches Rechteck",
         "Zwei Oppositionen sind durch zwei Trigone und zwei Sextile verbunden. Die Spannung der Oppositionen "
         "wird praktisch nutzbar; ein fruchtbares Gleichgewicht zwischen Ringen und Leichtigkeit."},
        {"Stellium",
         "Drei oder mehr Planeten stehen innerhalb von 8° beieinander. Ihre Energie sammelt sich an einer Stelle "
         "des Horoskops; Zeichen und Haus dieser Stelle erhalten großes Gewicht."},
        {"Boomerang Yod",
         "Ein Yod mit einem vierten Planeten in Opposition zum Scheitelpunkt und im Halbsextil zu beiden "
         "Basisplaneten. Was sich im Scheitelpunkt aufbaut, prallt über die Opposition zurück und findet so einen "
         "Ausweg."},
        {"Großes Sextil (Davidstern)",
         "Sechs Planeten bilden sechs Sextile rund um den Tierkreis und damit zwei große Dreiecke. Eine seltene "
         "Figur mit großem harmonischem Potenzial, das dennoch Einsatz verlangt."},
        {"Pentagramm",
         "Fünf Planeten bilden fünf Quintile rund um den Tierkreis. Eine seltene, schöpferische Figur, in der "
         "Begabung und eigene Gestaltung im Mittelpunkt stehen."},
        {"Keil",
         "Zu einer Opposition steht ein dritter Planet im Trigon zum einen Ende und im Sextil zum anderen; er ist "
         "der Scheitelpunkt. Dieser Planet bietet einen Ausweg aus der Spannung der Opposition."},
        {"Trapez",
         "Eine Opposition und ein Trigon bilden die beiden parallelen Seiten. Die Schenkel sind Halbsextile, die "
         "Diagonalen Quincunxe. Das Trigon mildert die Spannung der Opposition, und kleine Anpassungen verbinden "
         "beide."},
    };
}

EducatieSecties AspectPatronenEducatieContent::ItemsFr()
{
    return {
        {"Qu'est-ce qu'une configuration d'aspects\u00A0?",
         "Une configuration d'aspects est une figure d'au moins trois points reliés entre eux par des aspects. "
         "Elle agit comme un tout\u00A0: les planètes concernées se colorent mutuellement et forment ensemble un "
         "thème qui pèse plus qu'un aspect isolé. La liste suit les aspects et les orbes des réglages\u00A0; s'il "
         "manque un aspect à une figure, elle n'apparaît pas. Les points pris en compte se choisissent sous "
         "Points dans les configurations\u00A0: par défaut les planètes et Chiron, et avec les interrupteurs "
         "aussi les quatre grands astéroïdes, les angles et le nœud lunaire. Avec l'école d'aspects ptoléméenne, "
         "seuls les aspects classiques comptent, si bien que les figures qui demandent un quinconce, un "
         "semi-carré, un quintile ou un semi-sextile disparaissent. Cliquez sur une figure de la liste pour la "
         "voir dans la roue\u00A0; dans une figure à sommet, c'est le point où se rassemblent la tension ou la "
         "tâche."},
        {"Grand trigone",
         "Trois planètes sont chacune en trigone (120°) avec les deux autres, le plus souvent dans des signes "
         "d'un même élément. Le talent et l'aisance circulent\u00A0; le piège est de laisser inemployé ce qui "
         "vient tout seul."},
        {"T-carré",
         "Deux planètes en opposition sont toutes deux en carré (90°) avec une troisième, le sommet. La tension "
         "de l'opposition cherche une issue par le sommet et pousse à agir\u00A0; le point vide en face du sommet "
         "montre ce qui manque encore."},
        {"Grande croix",
         "Deux oppositions se croisent à angle droit et forment quatre carrés, le plus souvent dans des signes "
         "d'une même croix. La pression vient de tous côtés sans issue facile\u00A0; travaillée, elle donne une "
         "grande résistance et de l'endurance."},
        {"Yod (doigt de Dieu)",
         "Deux planètes en sextile (60°) sont toutes deux en quinconce (150°) avec une troisième, le sommet. Le "
         "sommet désigne une tâche particulière qui demande sans cesse des ajustements\u00A0; ce qui s'y rejoint "
         "veut prendre forme consciemment."},
        {"Cerf-volant",
         "Un grand trigone avec une quatrième planète en opposition à l'un des coins et en sextile aux deux "
         "autres\u00A0; la quatrième est le sommet. L'opposition donne aux talents du trigone une direction et un "
         "but."},
        {"Petit trigone",
         "Deux planètes en trigone sont toutes deux en sextile avec une troisième, le sommet. Un talent doté d'un "
         "débouché pratique\u00A0: plus doux que le grand trigone et plus facile à employer."},
        {"Rectangle dur",
         "Deux oppositions reliées par des semi-carrés (45°) et des sesqui-carrés (135°). Il en naît une friction "
         "durable qui exige des corrections constantes et forge la persévérance."},
        {"Marteau de Thor",
         "Deux planètes en carré sont toutes deux en sesqui-carré (135°) avec une troisième, le sommet. La "
         "tension du carré se décharge avec force par le sommet, souvent de façon soudaine et impulsive."},
        {"Triangle d'irritation",
         "Face à une opposition, une troisième planète est en semi-carré (45°) avec une extrémité et en "
         "sesqui-carré (135°) avec l'autre\u00A0; elle en est le sommet. Une irritation légère mais tenace qui "
         "tient l'opposition en éveil."},
        {"Triangle pythagoricien",
         "Trois planètes forment un carré, un trigone et un quinconce. Le sommet se trouve là où le carré et le "
         "quinconce se rejoignent. Pression, talent et ajustement alternent\u00A0: on grandit par essais et "
         "erreurs."},
        {"Petit triangle d'apprentissage (école Huber)",
         "Un carré, un semi-sextile (30°) et un sextile entre trois planètes. Dans l'école Huber, une situation "
         "d'apprentissage à petite échelle\u00A0: des expériences quotidiennes qui enseignent pas à pas."},
        {"Triangle d'apprentissage moyen (école Huber)",
         "Un carré, un semi-sextile et un trigone entre trois planètes. Dans l'école Huber, une situation "
         "d'apprentissage où tension et talent mènent ensemble à la compréhension."},
        {"Grand triangle d'apprentissage (école Huber)",
         "Un carré, un quinconce et un sextile entre trois planètes. Dans l'école Huber, une situation "
         "d'apprentissage de grande portée\u00A0: des leçons qui peuvent marquer une étape de la vie."},
        {"Yod d'or",
         "Deux planètes en quintile (72°) sont toutes deux en biquintile (144°) avec une troisième, le sommet. Un "
         "don créatif\u00A0: le talent de donner forme à quelque chose de personnel."},
        {"Berceau",
         "Quatre planètes en rang sont reliées par trois sextiles au-dessus d'une opposition, avec deux trigones "
         "entre elles. Les aspects harmoniques portent la tension de l'opposition comme un berceau\u00A0; les "
         "talents aident à la résoudre."},
        {"Papillon",
         "Deux planètes en sextile forment le corps\u00A0; deux planètes-ailes leur font face. Chaque aile est en "
         "quinconce avec une planète du sextile et en carré avec l'autre, et les ailes sont en trigone entre "
         "elles, si bien que les deux quinconces se croisent au-dessus du sextile. Tension et ajustement sont "
         "portés par le trigone entre les ailes\u00A0: on grandit en corrigeant le cap."},
        {"Double clé de yod",
         "Deux planètes proches l'une de l'autre sont toutes deux en quinconce avec les deux extrémités d'un même "
         "sextile\u00A0: deux yods sur la même base. Le thème du yod s'en trouve renforcé et réclame d'autant "
         "plus un cap conscient."},
        {"Rectangle mystique",
         "Deux oppositions reliées par deux trigones et deux sextiles. La tension des oppositions devient "
         "utilisable en pratique\u00A0; un équilibre fécond entre lutte et aisance."},
        {"Stellium",
         "Trois planètes ou plus se trouvent à moins de 8° les unes des autres. Leur énergie se concentre en un "
         "seul endroit du thème\u00A0; le signe et la maison de cet endroit prennent un grand poids."},
        {"Boomerang Yod",
         "Un yod avec une quatrième planète en opposition au sommet et en semi-sextile avec les deux planètes de "
         "la base. Ce qui s'accumule au sommet rebondit par l'opposition et trouve ainsi une issue."},
        {"Grand sextile (étoile de David)",
         "Six planètes forment six sextiles tout autour du zodiaque, et avec eux deux grands trigones. Une figure "
         "rare, riche d'un grand potentiel harmonique qu'il faut pourtant s'efforcer d'employer."},
        {"Pentagramme",
         "Cinq planètes forment cinq quintiles tout autour du zodiaque. Une figure rare et créative, centrée sur "
         "le talent et une forme bien à soi."},
        {"Coin", "Face à une opposition, une troisième planète est en trigone avec une extrémité et en sextile avec "
                 "l'autre\u00A0; elle en est le sommet. Cette planète offre une issue à la tension de l'opposition."},
        {"Trapèze",
         "Une opposition et un trigone forment les deux côtés parallèles. Les côtés obliques sont des "
         "semi-sextiles et les diagonales des quinconces. Le trigone adoucit la tension de l'opposition, et de "
         "petits ajustements relient les deux."},
    };
}

} // namespace vdv
