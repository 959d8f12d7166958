#include "desktop/analyse/AspectenlijstEducatieContent.h"

namespace vdv {

AspectenlijstEducatieContent::Set AspectenlijstEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

AspectenlijstEducatieContent::Set AspectenlijstEducatieContent::ItemsNl()
{
    return {
        {"Wat is de aspectenlijst?",
         "De aspectenlijst zet elk actief aspect van de horoscoop op een eigen regel. Per regel zie je punt A, punt "
         "B, het soort aspect met zijn symbool, de orb in graden, minuten en seconden en de richting: ↗ voor een "
         "applicatief, ↘ voor een separatief aspect."
         "\r\n\r\n"
         "Standaard staan de regels gesorteerd op punt A en daarbinnen op punt B, in de vaste volgorde van de punten: "
         "Zon, Maan, Mercurius, Venus, Mars, Jupiter, Saturnus, Uranus, Neptunus, Pluto en daarna de overige punten, "
         "zoals de maansknopen, Chiron, de asteroïden en de hoeken (AS, MC). Met de keuze 'Aspecttype' onder "
         "'Sortering' zet je de aspecten van één soort bij elkaar."},
        {"Toepassing versus Scheiding (↗ / ↘)",
         "Een pijl ↗ betekent dat het aspect applicatief (toepassend) is: de twee punten bewegen naar de exacte hoek "
         "toe, de orb wordt kleiner en het exacte moment moet nog komen."
         "\r\n\r\n"
         "Een pijl ↘ betekent dat het aspect separatief (scheidend) is: de punten zijn de exacte hoek al voorbij, de "
         "orb wordt groter en het exacte moment ligt achter je. Het programma leidt de richting af uit de snelheden "
         "van beide punten op het moment van de horoscoop, zodat ook een retrograde beweging meetelt."
         "\r\n\r\n"
         "De klassieke astrologie geeft een applicatief aspect meer gewicht: het wijst op iets dat nog in wording is "
         "en naar zijn hoogtepunt groeit. Een separatief aspect beschrijft iets dat zijn werk al gedaan heeft en "
         "langzaam wegebt. In de uurhoekastrologie is dat verschil vaak beslissend: alleen een applicatief aspect kan "
         "een zaak nog tot stand brengen."},
        {"Orb-tolerantie",
         "Twee punten vormen alleen een aspect als hun onderlinge afstand dicht genoeg bij de exacte hoek ligt. Die "
         "toegestane afwijking heet de orb. Staan twee planeten 94° uit elkaar, dan vormen ze een vierkant met een "
         "orb van 4°; valt de afstand buiten de orb, dan komt het paar niet in de lijst."
         "\r\n\r\n"
         "Standaard is de orb 7° voor de conjunctie, het vierkant, de driehoek en de oppositie, 6° voor het sextiel, "
         "3° voor de inconjunctie (kwinkunx) en 2° voor het halfvierkant. De andere mineure aspecten krijgen 1° tot "
         "2°: 1° voor het vigintiel en het septiel, 2° voor de rest. Je past de orbs aan in de aspectinstellingen "
         "(menu Instellingen › Aspecten)."},
        {"Welke aspecten worden getoond?",
         "De lijst toont de aspecten die in de aspectinstellingen aan staan, tussen de punten die het horoscoopwiel "
         "toont. Standaard staan aan: de conjunctie, het sextiel, het vierkant, de driehoek, de oppositie en het "
         "halfvierkant."
         "\r\n\r\n"
         "Standaard uit staan de inconjunctie (kwinkunx) en de andere mineure aspecten, zoals het halfsextiel, het "
         "kwintiel en het anderhalfvierkant. Zet ze aan onder Instellingen › Aspecten als je ermee werkt. Met de "
         "vakjes onder 'Aspecten tonen' verberg je een soort tijdelijk in de lijst, zonder je instellingen te "
         "wijzigen."},
    };
}

AspectenlijstEducatieContent::Set AspectenlijstEducatieContent::ItemsEn()
{
    return {
        {"What is the aspect list?",
         "The aspect list puts every active aspect of the chart on a line of its own. Each line shows point A, point "
         "B, the kind of aspect with its glyph, the orb in degrees, minutes and seconds, and the direction: ↗ for an "
         "applying aspect, ↘ for a separating one."
         "\r\n\r\n"
         "By default the lines are sorted by point A and then by point B, in the fixed order of the points: Sun, "
         "Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, then the other points such as the "
         "lunar nodes, Chiron, the asteroids and the angles (ASC, MC). The option 'Aspect type' under 'Sorting' "
         "brings the aspects of one kind together."},
        {"Applying versus Separating (↗ / ↘)",
         "An arrow ↗ means that the aspect is applying: the two points are moving towards the exact angle, the orb is "
         "shrinking and the exact moment is still to come."
         "\r\n\r\n"
         "An arrow ↘ means that the aspect is separating: the points have already passed the exact angle, the orb is "
         "growing and the exact moment lies behind you. The program takes the direction from the speeds of both "
         "points at the moment of the chart, so a retrograde motion counts too."
         "\r\n\r\n"
         "Classical astrology gives an applying aspect more weight: it points to something still taking shape and "
         "growing towards its peak. A separating aspect describes something that has already done its work and is "
         "slowly fading. In horary astrology the difference is often decisive: only an applying aspect can still "
         "bring a matter about."},
        {"Orb tolerance",
         "Two points form an aspect only when the distance between them lies close enough to the exact angle. That "
         "allowed margin is called the orb. Two planets 94° apart form a square with an orb of 4°; when the distance "
         "falls outside the orb, the pair does not appear in the list."
         "\r\n\r\n"
         "By default the orb is 7° for the conjunction, square, trine and opposition, 6° for the sextile, 3° for the "
         "quincunx (inconjunct) and 2° for the semi-square. The other minor aspects get 1° to 2°: 1° for the "
         "vigintile and the septile, 2° for the rest. You change the orbs in the aspect settings (menu Settings › "
         "Aspects)."},
        {"Which aspects are shown?",
         "The list shows the aspects that are switched on in the aspect settings, between the points that the chart "
         "wheel shows. On by default are the conjunction, sextile, square, trine, opposition and semi-square."
         "\r\n\r\n"
         "Off by default are the quincunx (inconjunct) and the other minor aspects, such as the semi-sextile, "
         "quintile and sesquiquadrate. Switch them on under Settings › Aspects if you work with them. With the boxes "
         "under 'Show aspects' you hide a kind in the list for a while, without changing your settings."},
    };
}

AspectenlijstEducatieContent::Set AspectenlijstEducatieContent::ItemsDe()
{
    return {
        {"Was ist die Aspektliste?",
         "Die Aspektliste zeigt jeden aktiven Aspekt des Horoskops in einer eigenen Zeile. Jede Zeile nennt Punkt "
         "A, Punkt B, die Aspektart mit ihrem Symbol, den Orbis in Grad, Minuten und Sekunden und die Richtung: ↗ "
         "für einen applikativen, ↘ für einen separativen Aspekt.\r\n\r\nStandardmäßig sind die Zeilen nach Punkt "
         "A und danach nach Punkt B sortiert, in der festen Reihenfolge der Punkte: Sonne, Mond, Merkur, Venus, "
         "Mars, Jupiter, Saturn, Uranus, Neptun, Pluto, danach die übrigen Punkte wie die Mondknoten, Chiron, die "
         "Asteroiden und die Achsen (AC, MC). Mit der Option „Aspektart“ unter „Sortierung“ stehen die Aspekte "
         "einer Art beieinander."},
        {"Zunehmend versus Abnehmend (↗ / ↘)",
         "Ein Pfeil ↗ bedeutet, dass der Aspekt applikativ (zunehmend) ist: Die beiden Punkte bewegen sich auf "
         "den exakten Winkel zu, der Orbis wird kleiner, und der exakte Moment steht noch bevor.\r\n\r\nEin Pfeil "
         "↘ bedeutet, dass der Aspekt separativ (abnehmend) ist: Die Punkte haben den exakten Winkel schon hinter "
         "sich, der Orbis wird größer, und der exakte Moment ist vorbei. Das Programm bestimmt die Richtung aus "
         "den Geschwindigkeiten beider Punkte zum Zeitpunkt des Horoskops, sodass auch eine rückläufige Bewegung "
         "zählt.\r\n\r\nDie klassische Astrologie gibt einem applikativen Aspekt mehr Gewicht: Er weist auf "
         "etwas, das noch im Werden ist und auf seinen Höhepunkt zuwächst. Ein separativer Aspekt beschreibt "
         "etwas, das seine Wirkung schon entfaltet hat und langsam abklingt. In der Stundenastrologie ist dieser "
         "Unterschied oft entscheidend: Nur ein applikativer Aspekt kann eine Sache noch zustande bringen."},
        {"Orbtoleranz",
         "Zwei Punkte bilden nur dann einen Aspekt, wenn ihr Abstand nahe genug am exakten Winkel liegt. Diese "
         "erlaubte Abweichung heißt Orbis. Stehen zwei Planeten 94° auseinander, bilden sie ein Quadrat mit einem "
         "Orbis von 4°; liegt der Abstand außerhalb des Orbis, erscheint das Paar nicht in der "
         "Liste.\r\n\r\nStandardmäßig beträgt der Orbis 7° für Konjunktion, Quadrat, Trigon und Opposition, 6° "
         "für das Sextil, 3° für den Quincunx (Inkonjunktion) und 2° für das Halbquadrat. Die übrigen "
         "Nebenaspekte erhalten 1° bis 2°: 1° für Vigintil und Septil, 2° für die anderen. Du änderst die Orben "
         "in den Aspekt-Einstellungen (Menü Einstellungen › Aspekte)."},
        {"Welche Aspekte werden angezeigt?",
         "Die Liste zeigt die Aspekte, die in den Aspekt-Einstellungen eingeschaltet sind, zwischen den Punkten, "
         "die das Horoskoprad zeigt. Standardmäßig eingeschaltet sind Konjunktion, Sextil, Quadrat, Trigon, "
         "Opposition und Halbquadrat.\r\n\r\nStandardmäßig ausgeschaltet sind der Quincunx (Inkonjunktion) und "
         "die übrigen Nebenaspekte wie Halbsextil, Quintil und Anderthalbquadrat. Schalten Sie sie unter "
         "Einstellungen › Aspekte ein, wenn Sie mit ihnen arbeiten. Mit den Kästchen unter „Aspekte anzeigen“ "
         "blenden Sie eine Art vorübergehend in der Liste aus, ohne Ihre Einstellungen zu ändern."},
    };
}

AspectenlijstEducatieContent::Set AspectenlijstEducatieContent::ItemsFr()
{
    return {
        {"Qu'est-ce que la liste d'aspects\u00A0?",
         "La liste d'aspects place chaque aspect actif du thème sur sa propre ligne. Chaque ligne montre le point "
         "A, le point B, le type d'aspect avec son symbole, l'orbe en degrés, minutes et secondes, et la "
         "direction\u00A0: ↗ pour un aspect appliquant, ↘ pour un aspect séparant.\r\n\r\nPar défaut, les lignes "
         "sont triées par point A, puis par point B, dans l'ordre fixe des points\u00A0: Soleil, Lune, Mercure, "
         "Vénus, Mars, Jupiter, Saturne, Uranus, Neptune, Pluton, puis les autres points comme les nœuds "
         "lunaires, Chiron, les astéroïdes et les angles (AS, MC). L'option «\u00A0Type d'aspect\u00A0» sous "
         "«\u00A0Tri\u00A0» regroupe les aspects d'une même sorte."},
        {"Applicant versus Séparant (↗ / ↘)",
         "Une flèche ↗ indique que l'aspect est appliquant\u00A0: les deux points se rapprochent de l'angle "
         "exact, l'orbe diminue et le moment exact est encore à venir.\r\n\r\nUne flèche ↘ indique que l'aspect "
         "est séparant\u00A0: les points ont déjà dépassé l'angle exact, l'orbe augmente et le moment exact est "
         "passé. Le programme déduit la direction des vitesses des deux points au moment du thème, de sorte qu'un "
         "mouvement rétrograde compte aussi.\r\n\r\nL'astrologie classique donne plus de poids à un aspect "
         "appliquant\u00A0: il annonce quelque chose qui se prépare encore et grandit vers son point culminant. "
         "Un aspect séparant décrit quelque chose qui a déjà fait son œuvre et s'estompe peu à peu. En astrologie "
         "horaire, la différence est souvent décisive\u00A0: seul un aspect appliquant peut encore faire aboutir "
         "une affaire."},
        {"Tolérance d'orbe",
         "Deux points ne forment un aspect que si la distance entre eux est assez proche de l'angle exact. Cet "
         "écart permis s'appelle l'orbe. Deux planètes distantes de 94° forment un carré avec un orbe de "
         "4°\u00A0; si la distance sort de l'orbe, la paire n'apparaît pas dans la liste.\r\n\r\nPar défaut, "
         "l'orbe est de 7° pour la conjonction, le carré, le trigone et l'opposition, de 6° pour le sextile, de "
         "3° pour le quinconce (inconjonction) et de 2° pour le semi-carré. Les autres aspects mineurs reçoivent "
         "de 1° à 2°\u00A0: 1° pour le vigintile et le septile, 2° pour les autres. Tu modifies les orbes dans "
         "les paramètres des aspects (menu Paramètres › Aspects)."},
        {"Quels aspects sont affichés\u00A0?",
         "La liste montre les aspects activés dans les paramètres des aspects, entre les points que la roue du "
         "thème affiche. Par défaut sont activés la conjonction, le sextile, le carré, le trigone, l'opposition "
         "et le semi-carré.\r\n\r\nPar défaut sont désactivés le quinconce (inconjonction) et les autres aspects "
         "mineurs, comme le semi-sextile, le quintile et le sesqui-carré. Activez-les sous Paramètres › Aspects "
         "si vous travaillez avec eux. Les cases sous «\u00A0Afficher les aspects\u00A0» masquent un type dans la "
         "liste pour un moment, sans changer vos paramètres."},
    };
}

} // namespace vdv
