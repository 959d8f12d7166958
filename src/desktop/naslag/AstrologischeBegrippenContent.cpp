#include "desktop/naslag/AstrologischeBegrippenContent.h"

namespace vdv {

std::optional<std::vector<Begrip>> AstrologischeBegrippenContent::VoorTaal(std::string_view taal)
{
    if (taal == "nl") return ItemsNl();
    if (taal == "en") return ItemsEn();
    if (taal == "de") return ItemsDe();
    if (taal == "fr") return ItemsFr();
    return std::nullopt;
}

std::vector<Begrip> AstrologischeBegrippenContent::Items(std::string_view taal)
{
    auto items = VoorTaal(taal);
    return items ? std::move(*items) : ItemsNl();
}

std::vector<Begrip> AstrologischeBegrippenContent::ItemsNl()
{
    return {
        {"Aspect",
         {"aspecten", "hoekverhouding", "Ptolemeïsche aspecten", "aspect"},
         {{"Wat is een aspect?",
           "Een aspect is een vaste hoek tussen twee punten van de horoscoop, gemeten langs de ecliptica. Staat de "
           "afstand tussen twee planeten (bijna) op zo'n hoek, dan werken hun thema's op elkaar in.\n\n"
           "#De klassieke aspecten:\nConjunctie (0°), sextiel (60°), vierkant (90°), driehoek (120°) en oppositie "
           "(180°). Ze gaan terug op Ptolemaeus en heten daarom ook de Ptolemeïsche aspecten.\n\n"
           "#Zo lees je ze:\nSextiel en driehoek gelden als vloeiend: de planeten werken gemakkelijk samen. Vierkant "
           "en oppositie geven spanning die tot handelen dwingt. De conjunctie versmelt twee krachten; hoe dat "
           "uitvalt, hangt van de planeten af."},
          {"Applicerend en separerend",
           "Een aspect is applicerend zolang de snellere planeet nog naar de exacte hoek toe beweegt, en separerend "
           "zodra ze er weer vandaan gaat.\n\n"
           "De traditie weegt een applicerend aspect zwaarder: het beschrijft iets wat zich nog ontwikkelt. Een "
           "separerend aspect wijst op iets wat al voorbij is of aan kracht verliest. In de uurhoekastrologie beslist "
           "dit onderscheid: alleen een applicerend aspect brengt een zaak tot stand."}}},
        {"Conjunctie",
         {"conjunct", "samenstand", "0 graden"},
         {{"Conjunctie (0°)",
           "Bij een conjunctie staan twee punten op (bijna) dezelfde plaats in de dierenriem. Hun werking smelt samen "
           "en speelt zich meestal in hetzelfde teken en huis af.\n\n"
           "Of dat prettig uitvalt, hangt van de planeten af: Venus met Jupiter is iets anders dan Mars met Saturnus. "
           "Hoe kleiner de afstand, hoe sterker de werking. Een planeet dicht bij de Zon heet in de traditie "
           "verbrand, behalve binnen ongeveer 17 boogminuten: dan staat ze cazimi, in het hart van de Zon."}}},
        {"Sextiel",
         {"sextile", "zesdeschijn", "60 graden"},
         {{"Sextiel (60°)",
           "Een sextiel is een hoek van 60 graden, een zesde van de cirkel. De planeten staan meestal in tekens van "
           "verwante elementen: vuur met lucht, aarde met water.\n\n"
           "Het sextiel geldt als een kans: de samenwerking is er, maar vraagt een eerste stap. Het is zachter en "
           "minder vanzelfsprekend dan de driehoek."}}},
        {"Vierkant",
         {"kwadraat", "kwadrant", "square", "90 graden"},
         {{"Vierkant (90°)",
           "Een vierkant is een hoek van 90 graden, een kwart van de cirkel. De planeten staan meestal in tekens van "
           "dezelfde kwaliteit (hoofd, vast of beweeglijk) maar van botsende elementen.\n\n"
           "Het vierkant geeft wrijving en druk. Dat voelt vaak ongemakkelijk, maar het levert ook de energie om iets "
           "op te bouwen: juist rond de vierkanten groeit iemand vaak het meest."}}},
        {"Driehoek",
         {"trigoon", "trigon", "trine", "120 graden"},
         {{"Driehoek (120°)",
           "Een driehoek is een hoek van 120 graden, een derde van de cirkel. De planeten staan meestal in tekens "
           "van hetzelfde element en begrijpen elkaar daardoor zonder moeite.\n\n"
           "De driehoek geeft aanleg en gemak. Wat zo soepel loopt, wordt soms als vanzelfsprekend ervaren en blijft "
           "dan onbenut; samen met een spanningsaspect komt zo'n talent vaak het best tot zijn recht."}}},
        {"Oppositie",
         {"tegenstand", "opposition", "180 graden"},
         {{"Oppositie (180°)",
           "Bij een oppositie staan twee punten recht tegenover elkaar, 180 graden uiteen. Hun tekens delen de "
           "kwaliteit en hebben elementen die elkaar aanvullen, zoals Ram en Weegschaal.\n\n"
           "De oppositie vraagt om evenwicht. De twee kanten worden vaak om beurten beleefd of in een ander mens "
           "herkend. Wie beide leert erkennen, maakt van de tegenstelling een bewuste keuze."}}},
        {"Orb",
         {"orbis", "speling", "marge", "toegestane afwijking"},
         {{"Wat is een orb?",
           "De orb is hoeveel de afstand tussen twee punten van de exacte hoek mag afwijken om nog als aspect te "
           "tellen. Een vierkant met een orb van 6° telt dus van 84° tot 96°.\n\n"
           "Gebruikelijk zijn ruimere orbs voor de grote aspecten en voor Zon en Maan, en krappere voor de kleine "
           "aspecten. Hoe dichter een aspect bij exact staat, hoe sterker het werkt."}}},
    };
}

std::vector<Begrip> AstrologischeBegrippenContent::ItemsEn()
{
    return {
        {"Aspect",
         {"aspects", "angle", "Ptolemaic aspects"},
         {{"What is an aspect?",
           "An aspect is a set angle between two points of the chart, measured along the ecliptic. When two planets "
           "are (nearly) that far apart, their themes act on each other.\n\n"
           "#The classical aspects:\nConjunction (0°), sextile (60°), square (90°), trine (120°) and opposition "
           "(180°). They go back to Ptolemy, which is why they are also called the Ptolemaic aspects.\n\n"
           "#How to read them:\nSextiles and trines flow: the planets cooperate with ease. Squares and oppositions "
           "bring tension that calls for action. A conjunction fuses two forces; how that turns out depends on the "
           "planets involved."},
          {"Applying and separating",
           "An aspect is applying while the faster planet is still moving towards the exact angle, and separating "
           "once it moves away from it.\n\n"
           "Tradition gives an applying aspect more weight: it describes something still unfolding. A separating "
           "aspect points to something already past or fading. In horary astrology the difference is decisive: only "
           "an applying aspect can bring a matter about."}}},
        {"Conjunction",
         {"conjunct", "0 degrees", "conjunctio"},
         {{"Conjunction (0°)",
           "In a conjunction two points stand at (nearly) the same place in the zodiac. Their workings merge and "
           "usually play out in the same sign and house.\n\n"
           "Whether that is welcome depends on the planets: Venus with Jupiter is not Mars with Saturn. The closer "
           "the two, the stronger the effect. A planet close to the Sun is called combust in the tradition, except "
           "within about 17 minutes of arc, where it is cazimi, in the heart of the Sun."}}},
        {"Sextile",
         {"sextil", "60 degrees", "sextilis"},
         {{"Sextile (60°)",
           "A sextile is an angle of 60 degrees, a sixth of the circle. The planets usually stand in signs of "
           "related elements: fire with air, earth with water.\n\n"
           "The sextile is an opportunity: the cooperation is there but needs a first step. It is gentler and less "
           "automatic than the trine."}}},
        {"Square",
         {"quadrature", "quartile", "90 degrees"},
         {{"Square (90°)",
           "A square is an angle of 90 degrees, a quarter of the circle. The planets usually stand in signs of the "
           "same quality (cardinal, fixed or mutable) but of clashing elements.\n\n"
           "The square brings friction and pressure. It often feels uncomfortable, yet it supplies the drive to "
           "build something; the squares are frequently where a person grows most."}}},
        {"Trine",
         {"trigon", "triangle", "120 degrees"},
         {{"Trine (120°)",
           "A trine is an angle of 120 degrees, a third of the circle. The planets usually stand in signs of the "
           "same element and so understand each other without effort.\n\n"
           "The trine gives talent and ease. What runs so smoothly is sometimes taken for granted and left unused; "
           "together with a hard aspect such a gift often shows at its best."}}},
        {"Opposition",
         {"opposite", "180 degrees", "oppositio"},
         {{"Opposition (180°)",
           "In an opposition two points face each other across the chart, 180 degrees apart. Their signs share a "
           "quality and have complementary elements, such as Aries and Libra.\n\n"
           "The opposition asks for balance. Its two sides are often lived in turn, or met in another person. "
           "Learning to own both sides turns the conflict into a conscious choice."}}},
        {"Orb",
         {"orbis", "allowance", "margin"},
         {{"What is an orb?",
           "The orb is how far the distance between two points may differ from the exact angle and still count as "
           "an aspect. A square with an orb of 6° therefore counts from 84° to 96°.\n\n"
           "Wider orbs are usual for the major aspects and for the Sun and Moon, narrower ones for the minor "
           "aspects. The closer an aspect is to exact, the stronger it works."}}},
    };
}

std::vector<Begrip> AstrologischeBegrippenContent::ItemsDe()
{
    return {
        {"Aspekt",
         {"Aspekte", "Winkel", "ptolemäische Aspekte", "aspect"},
         {{"Was ist ein Aspekt?",
           "Ein Aspekt ist ein bestimmter Winkel zwischen zwei Punkten des Horoskops, gemessen entlang der Ekliptik. "
           "Stehen zwei Planeten (annähernd) in diesem Abstand, wirken ihre Themen aufeinander.\n\n"
           "#Die klassischen Aspekte:\nKonjunktion (0°), Sextil (60°), Quadrat (90°), Trigon (120°) und Opposition "
           "(180°). Sie gehen auf Ptolemäus zurück und heißen deshalb auch ptolemäische Aspekte.\n\n"
           "#So werden sie gedeutet:\nSextil und Trigon gelten als fließend: Die Planeten wirken mühelos zusammen. "
           "Quadrat und Opposition erzeugen Spannung, die zum Handeln drängt. Die Konjunktion verschmilzt zwei "
           "Kräfte; wie das ausfällt, hängt von den beteiligten Planeten ab."},
          {"Applikativ und separativ",
           "Ein Aspekt ist applikativ, solange sich der schnellere Planet noch auf den genauen Winkel zubewegt, und "
           "separativ, sobald er sich wieder davon entfernt.\n\n"
           "Die Tradition gewichtet einen applikativen Aspekt stärker: Er beschreibt etwas, das sich noch entwickelt. "
           "Ein separativer Aspekt weist auf etwas Vergangenes oder Abklingendes. In der Stundenastrologie "
           "entscheidet dieser Unterschied: Nur ein applikativer Aspekt bringt eine Sache zustande."}}},
        {"Konjunktion",
         {"Konjunkt", "0 Grad", "conjunction"},
         {{"Konjunktion (0°)",
           "Bei einer Konjunktion stehen zwei Punkte (fast) an derselben Stelle des Tierkreises. Ihre Wirkungen "
           "verschmelzen und zeigen sich meist im selben Zeichen und Haus.\n\n"
           "Ob das angenehm ist, hängt von den Planeten ab: Venus mit Jupiter ist etwas anderes als Mars mit Saturn. "
           "Je enger, desto stärker. Ein Planet nahe der Sonne gilt in der Tradition als verbrannt, außer innerhalb "
           "von etwa 17 Bogenminuten: Dann steht er cazimi, im Herzen der Sonne."}}},
        {"Sextil",
         {"Sechstelschein", "sextile", "60 Grad"},
         {{"Sextil (60°)",
           "Ein Sextil ist ein Winkel von 60 Grad, ein Sechstel des Kreises. Die Planeten stehen meist in Zeichen "
           "verwandter Elemente: Feuer mit Luft, Erde mit Wasser.\n\n"
           "Das Sextil gilt als Chance: Die Zusammenarbeit ist angelegt, braucht aber einen ersten Schritt. Es ist "
           "sanfter und weniger selbstverständlich als das Trigon."}}},
        {"Quadrat",
         {"Quadratur", "Geviertschein", "square", "90 Grad"},
         {{"Quadrat (90°)",
           "Ein Quadrat ist ein Winkel von 90 Grad, ein Viertel des Kreises. Die Planeten stehen meist in Zeichen "
           "derselben Qualität (kardinal, fix oder veränderlich), aber in einander widerstrebenden Elementen.\n\n"
           "Das Quadrat bringt Reibung und Druck. Das ist oft unbequem, liefert aber die Kraft, etwas aufzubauen; "
           "gerade an den Quadraten wächst ein Mensch häufig am meisten."}}},
        {"Trigon",
         {"Gedrittschein", "trine", "120 Grad"},
         {{"Trigon (120°)",
           "Ein Trigon ist ein Winkel von 120 Grad, ein Drittel des Kreises. Die Planeten stehen meist in Zeichen "
           "desselben Elements und verstehen sich deshalb mühelos.\n\n"
           "Das Trigon schenkt Begabung und Leichtigkeit. Was so glatt läuft, gilt mitunter als selbstverständlich "
           "und bleibt ungenutzt; zusammen mit einem Spannungsaspekt kommt eine solche Gabe oft am besten zur "
           "Geltung."}}},
        {"Opposition",
         {"Gegenschein", "180 Grad", "opposition"},
         {{"Opposition (180°)",
           "Bei einer Opposition stehen sich zwei Punkte genau gegenüber, 180 Grad voneinander entfernt. Ihre "
           "Zeichen teilen die Qualität und haben einander ergänzende Elemente, etwa Widder und Waage.\n\n"
           "Die Opposition verlangt nach Ausgleich. Ihre beiden Seiten werden oft abwechselnd gelebt oder in einem "
           "anderen Menschen wiedererkannt. Wer beide annimmt, macht aus dem Gegensatz eine bewusste Wahl."}}},
        {"Orbis",
         {"Orb", "Spielraum", "Toleranz"},
         {{"Was ist ein Orbis?",
           "Der Orbis gibt an, wie weit der Abstand zweier Punkte vom genauen Winkel abweichen darf, damit noch ein "
           "Aspekt besteht. Ein Quadrat mit einem Orbis von 6° gilt also von 84° bis 96°.\n\n"
           "Üblich sind weitere Orben für die Hauptaspekte sowie für Sonne und Mond und engere für die "
           "Nebenaspekte. Je genauer ein Aspekt, desto stärker wirkt er."}}},
    };
}

std::vector<Begrip> AstrologischeBegrippenContent::ItemsFr()
{
    return {
        {"Aspect",
         {"aspects", "angle", "aspects ptoléméens"},
         {{"Qu'est-ce qu'un aspect\u00a0?",
           "Un aspect est un angle déterminé entre deux points du thème, mesuré le long de l'écliptique. Lorsque "
           "deux planètes sont (presque) à cette distance, leurs thèmes agissent l'un sur l'autre.\n\n"
           "#Les aspects classiques\u00a0:\nConjonction (0°), sextile (60°), carré (90°), trigone (120°) et "
           "opposition (180°). Ils remontent à Ptolémée, d'où leur nom d'aspects ptoléméens.\n\n"
           "#Comment les lire\u00a0:\nSextile et trigone sont fluides\u00a0: les planètes collaborent sans peine. "
           "Carré et opposition créent une tension qui pousse à agir. La conjonction fond deux forces en une\u00a0; "
           "le résultat dépend des planètes en jeu."},
          {"Appliquant et séparant",
           "Un aspect est appliquant tant que la planète la plus rapide se dirige encore vers l'angle exact, et "
           "séparant dès qu'elle s'en éloigne.\n\n"
           "La tradition accorde plus de poids à l'aspect appliquant\u00a0: il décrit ce qui est encore en train de "
           "se faire. L'aspect séparant renvoie à ce qui est passé ou s'estompe. En astrologie horaire, la "
           "différence est décisive\u00a0: seul un aspect appliquant mène une affaire à son terme."}}},
        {"Conjonction",
         {"conjoint", "0 degré", "conjunction"},
         {{"Conjonction (0°)",
           "Dans une conjonction, deux points occupent (presque) la même place du zodiaque. Leurs effets se mêlent et "
           "s'expriment le plus souvent dans le même signe et la même maison.\n\n"
           "Que ce soit heureux dépend des planètes\u00a0: Vénus avec Jupiter n'est pas Mars avec Saturne. Plus "
           "l'écart est faible, plus l'effet est fort. Une planète proche du Soleil est dite combuste, sauf à moins "
           "d'environ 17 minutes d'arc\u00a0: elle est alors cazimi, au cœur du Soleil."}}},
        {"Sextile",
         {"sextil", "60 degrés", "sextile"},
         {{"Sextile (60°)",
           "Le sextile est un angle de 60 degrés, un sixième du cercle. Les planètes se trouvent le plus souvent "
           "dans des signes d'éléments apparentés\u00a0: feu et air, terre et eau.\n\n"
           "Le sextile est une occasion\u00a0: la collaboration est possible mais demande un premier pas. Il est "
           "plus doux et moins automatique que le trigone."}}},
        {"Carré",
         {"quadrature", "square", "90 degrés"},
         {{"Carré (90°)",
           "Le carré est un angle de 90 degrés, un quart du cercle. Les planètes se trouvent le plus souvent dans "
           "des signes de même mode (cardinal, fixe ou mutable) mais d'éléments qui se heurtent.\n\n"
           "Le carré apporte frottement et pression. C'est souvent inconfortable, mais il fournit l'énergie de "
           "construire\u00a0; c'est fréquemment autour des carrés qu'une personne grandit le plus."}}},
        {"Trigone",
         {"trigon", "trine", "120 degrés"},
         {{"Trigone (120°)",
           "Le trigone est un angle de 120 degrés, un tiers du cercle. Les planètes se trouvent le plus souvent "
           "dans des signes du même élément et se comprennent donc sans effort.\n\n"
           "Le trigone donne du talent et de l'aisance. Ce qui coule si facilement passe parfois pour acquis et "
           "reste inexploité\u00a0; associé à un aspect de tension, un tel don s'exprime souvent au mieux."}}},
        {"Opposition",
         {"opposé", "180 degrés", "opposition"},
         {{"Opposition (180°)",
           "Dans une opposition, deux points se font face, à 180 degrés l'un de l'autre. Leurs signes partagent le "
           "même mode et ont des éléments complémentaires, comme le Bélier et la Balance.\n\n"
           "L'opposition demande un équilibre. Ses deux pôles sont souvent vécus tour à tour, ou reconnus chez "
           "quelqu'un d'autre. Apprendre à assumer les deux fait de la tension un choix conscient."}}},
        {"Orbe",
         {"orb", "marge", "tolérance"},
         {{"Qu'est-ce qu'un orbe\u00a0?",
           "L'orbe indique de combien la distance entre deux points peut s'écarter de l'angle exact pour compter "
           "encore comme aspect. Un carré avec un orbe de 6° vaut donc de 84° à 96°.\n\n"
           "On accorde d'ordinaire des orbes plus larges aux aspects majeurs ainsi qu'au Soleil et à la Lune, et "
           "plus étroits aux aspects mineurs. Plus un aspect est proche de l'exactitude, plus il agit."}}},
    };
}

} // namespace vdv
