#include "desktop/duiding/DuidingenEducatieContent.h"

namespace vdv {

EducatieSecties DuidingenEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties DuidingenEducatieContent::ItemsNl()
{
    return {
        {"Wat je hier ziet",
         "Dit scherm schrijft een duiding van de geopende kaart. Het tabblad Duiding geeft een rapport: eerst een "
         "inleiding over de kaart als geheel, daarna een afdeling per punt met zijn teken, zijn huis, zijn "
         "Sabian-symbool en zijn aspecten."
         "\n\n"
         "Het tabblad Verhaal maakt van dezelfde gegevens een doorlopende tekst over de hele kaart of over één "
         "levensthema. Punten en aspectsoorten die je in de tekening hebt uitgezet, blijven ook in de duiding weg."},
        {"Wat een Sabian-symbool is",
         "Een Sabian-symbool is een beeld bij één graad van de dierenriem: 360 graden, 360 beelden. Zo'n beeld "
         "voorspelt niets; het is een korte scène die de toon van die graad vangt, een beeld om bij stil te staan."
         "\n\n"
         "Het rapport geeft bij elk punt het beeld van zijn graad, met een korte duiding ervan."},
        {"Waar Sabian-symbolen vandaan komen",
         "De reeks ontstond in 1925 in San Diego. De astroloog Marc Edmund Jones legde kaartjes neer die elk voor "
         "één graad stonden, in willekeurige volgorde, en schreef op welk beeld het medium Elsie Wheeler bij elk "
         "kaartje zag."
         "\n\n"
         "Jones gaf de symbolen later met zijn uitleg uit; Dane Rudhyar werkte ze opnieuw uit en maakte ze bij een "
         "breed publiek bekend. De duidingen in dit programma zijn eigen teksten."},
        {"Hoe een graad zijn symbool krijgt",
         "Elke begonnen graad telt als een hele. Een punt van 0°00' tot 0°59' van een teken heeft het symbool van "
         "de eerste graad, een punt op 12°40' Stier dat van de dertiende graad van Stier."
         "\n\n"
         "#Voorbeeld\n"
         "De Zon op 29°30' Leeuw leest het symbool van de dertigste graad van Leeuw; op 0°10' Maagd is het de "
         "eerste graad van Maagd."},
        {"Waarom alleen bij de tropische dierenriem",
         "De symbolen horen bij de graden van de tropische dierenriem, die bij het lentepunt begint. In de "
         "siderische dierenriem liggen de tekens nu zo'n 24 graden verschoven, zodat elk punt op een andere graad "
         "en dus bij een ander beeld zou uitkomen."
         "\n\n"
         "Daarom maakt het programma geen duiding zolang in de instellingen de siderische dierenriem gekozen is."},
        {"Teken, huis en aspecten",
         "Elke afdeling van het rapport bouwt op drie lagen."
         "\n\n"
         "#Het teken\n"
         "Hoe een punt werkt: de stijl en de kleur van zijn uiting."
         "\n\n"
         "#Het huis\n"
         "Waar het werkt: het levensgebied waarin het punt het duidelijkst merkbaar is."
         "\n\n"
         "#De aspecten\n"
         "Met welke andere punten het in gesprek is. Een conjunctie versmelt twee krachten, een trigoon en een "
         "sextiel laten ze samen stromen, een vierkant en een oppositie vragen om een oplossing."},
        {"Geboortekaart en Solaar",
         "Bij een geboortekaart beschrijft de duiding blijvende aanleg: wie je bent en hoe je in elkaar zit. Bij een "
         "Solaar, de kaart van het moment waarop de Zon terugkeert op haar plaats bij je geboorte, gaat het over het "
         "jaar dat dan begint: de thema's die in dat jaar op de voorgrond treden."
         "\n\n"
         "De teksten zijn daarom anders geformuleerd. Het Sabian-symbool van de Zon is in elke Solaar hetzelfde, "
         "omdat de Zon dan steeds op dezelfde graad staat: het beschrijft de doorgaande lijn van je leven, geen "
         "nieuw jaarthema."},
        {"De punten in je duiding",
         "Het rapport behandelt de Zon en de Maan, de planeten van Mercurius tot Pluto, Chiron, de Zwarte Maan en "
         "de Witte Maan, de planetoïden Ceres, Pallas, Juno en Vesta, de Vertex, de Maansknoop, de Ascendant, het MC "
         "en het Gelukspunt in de formule voor dag en voor nacht."
         "\n\n"
         "Alleen de punten die de tekening toont, komen aan bod. De Ascendant en het MC zijn zelf grenzen van "
         "huizen en krijgen daarom geen huis."},
        {"Hoe je een duiding leest",
         "Lees de teksten als bouwstenen, niet als oordelen. Elk punt wordt apart beschreven, maar in een mens "
         "werken ze samen: waar twee teksten elkaar lijken tegen te spreken, zit vaak juist de spanning die de kaart "
         "kenmerkt."
         "\n\n"
         "#Wat zwaar weegt\n"
         "De Zon, de Maan en de Ascendant vormen de kern. Een punt met veel aspecten, of een thema dat bij meerdere "
         "punten terugkomt, weegt zwaarder dan een losse zin."
         "\n\n"
         "#Het verhaal\n"
         "Kies op het tabblad Verhaal een levensthema om de punten te lezen die bij dat gebied horen: de punten in "
         "het huis van dat thema, de heerser van dat huis en de natuurlijke significatoren."},
    };
}

EducatieSecties DuidingenEducatieContent::ItemsEn()
{
    return {
        {"What you see here",
         "This screen writes an interpretation of the open chart. The Interpretation tab gives a report: first an "
         "introduction to the chart as a whole, then a section for each point with its sign, its house, its Sabian "
         "symbol and its aspects."
         "\n\n"
         "The Story tab turns the same material into a running text about the whole chart or about one area of "
         "life. Points and aspect kinds you have switched off in the wheel are left out here as well."},
        {"What a Sabian symbol is",
         "A Sabian symbol is an image for a single degree of the zodiac: 360 degrees, 360 images. The image "
         "predicts nothing; it is a small scene that catches the tone of its degree, something to reflect on."
         "\n\n"
         "For every point the report gives the image of its degree together with a short reading of it."},
        {"Where Sabian symbols come from",
         "The series was made in San Diego in 1925. The astrologer Marc Edmund Jones laid out cards that each stood "
         "for one degree, in random order, and wrote down the image the medium Elsie Wheeler saw for each card."
         "\n\n"
         "Jones later published the symbols with his commentary; Dane Rudhyar reworked them and brought them to a "
         "wide readership. The readings in this program are texts of its own."},
        {"How a degree gets its symbol",
         "Every degree begun counts as a whole one. A point from 0°00' to 0°59' of a sign takes the symbol of the "
         "first degree, a point at 12°40' Taurus that of the thirteenth degree of Taurus."
         "\n\n"
         "#Example\n"
         "The Sun at 29°30' Leo reads the symbol of the thirtieth degree of Leo; at 0°10' Virgo it is the first "
         "degree of Virgo."},
        {"Why only with the tropical zodiac",
         "The symbols belong to the degrees of the tropical zodiac, which starts at the vernal point. In the "
         "sidereal zodiac the signs are now shifted by about 24 degrees, so every point would fall on another "
         "degree and meet another image."
         "\n\n"
         "That is why the program writes no interpretation while the sidereal zodiac is chosen in the settings."},
        {"Sign, house and aspects",
         "Each section of the report is built from three layers."
         "\n\n"
         "#The sign\n"
         "How a point works: the style and colour in which it expresses itself."
         "\n\n"
         "#The house\n"
         "Where it works: the area of life in which the point shows most clearly."
         "\n\n"
         "#The aspects\n"
         "Which other points it is in conversation with. A conjunction fuses two forces, a trine or a sextile lets "
         "them flow together, a square or an opposition asks for a resolution."},
        {"Birth chart and solar return",
         "For a birth chart the interpretation describes lasting disposition: who you are and how you are made. For "
         "a solar return, the chart of the moment the Sun comes back to its place at your birth, it speaks of the "
         "year that then begins and the themes that come to the fore in it."
         "\n\n"
         "The texts are therefore worded differently. The Sun's Sabian symbol is the same in every solar return, "
         "since the Sun always stands on the same degree then: it describes the continuing thread of your life, "
         "not a new theme for the year."},
        {"The points in your reading",
         "The report covers the Sun and the Moon, the planets from Mercury to Pluto, Chiron, the Black Moon and the "
         "White Moon, the asteroids Ceres, Pallas, Juno and Vesta, the Vertex, the Moon's node, the Ascendant, the "
         "Midheaven and the Part of Fortune in its day and its night formula."
         "\n\n"
         "Only the points the wheel shows are discussed. The Ascendant and the Midheaven are house boundaries "
         "themselves and so are given no house."},
        {"How to read a reading",
         "Read the texts as building blocks, not as verdicts. Each point is described on its own, but in a person "
         "they work together: where two texts seem to contradict each other, that is often the very tension the "
         "chart is about."
         "\n\n"
         "#What weighs most\n"
         "The Sun, the Moon and the Ascendant form the core. A point with many aspects, or a theme that returns with "
         "several points, carries more weight than a single sentence."
         "\n\n"
         "#The story\n"
         "Choose an area of life on the Story tab to read the points that belong to it: the points in the house of "
         "that theme, the ruler of that house and its natural significators."},
    };
}

EducatieSecties DuidingenEducatieContent::ItemsDe()
{
    return {
        {"Was Sie hier sehen",
         "Dieses Fenster schreibt eine Deutung des geöffneten Horoskops. Der Reiter Deutung enthält einen Bericht: "
         "zuerst eine Einleitung zum Horoskop als Ganzem, dann für jeden Punkt einen Abschnitt mit Zeichen, Haus, "
         "Sabian-Symbol und Aspekten."
         "\n\n"
         "Der Reiter Erzählung macht daraus einen fortlaufenden Text über das ganze Horoskop oder über ein "
         "Lebensthema. Punkte und Aspektarten, die Sie in der Zeichnung ausgeblendet haben, fehlen auch hier."},
        {"Was ein Sabian-Symbol ist",
         "Ein Sabian-Symbol ist ein Bild für einen einzelnen Grad des Tierkreises: 360 Grade, 360 Bilder. Das Bild "
         "sagt nichts voraus; es ist eine kleine Szene, die den Ton dieses Grades einfängt, ein Bild zum Nachsinnen."
         "\n\n"
         "Der Bericht nennt für jeden Punkt das Bild seines Grades und eine kurze Deutung dazu."},
        {"Woher die Sabian-Symbole stammen",
         "Die Reihe entstand 1925 in San Diego. Der Astrologe Marc Edmund Jones legte Karten aus, die jeweils für "
         "einen Grad standen, in zufälliger Folge, und schrieb auf, welches Bild das Medium Elsie Wheeler zu jeder "
         "Karte sah."
         "\n\n"
         "Jones veröffentlichte die Symbole später mit seinen Erläuterungen; Dane Rudhyar arbeitete sie neu aus und "
         "machte sie einem breiten Publikum bekannt. Die Deutungen in diesem Programm sind eigene Texte."},
        {"Wie ein Grad zu seinem Symbol kommt",
         "Jeder angefangene Grad zählt als ganzer. Ein Punkt zwischen 0°00' und 0°59' eines Zeichens erhält das "
         "Symbol des ersten Grades, ein Punkt auf 12°40' Stier das des dreizehnten Grades im Stier."
         "\n\n"
         "#Beispiel\n"
         "Die Sonne auf 29°30' Löwe liest das Symbol des dreißigsten Grades im Löwen; auf 0°10' Jungfrau ist es "
         "der erste Grad der Jungfrau."},
        {"Warum nur im tropischen Tierkreis",
         "Die Symbole gehören zu den Graden des tropischen Tierkreises, der am Frühlingspunkt beginnt. Im "
         "siderischen Tierkreis sind die Zeichen heute um etwa 24 Grad verschoben; jeder Punkt fiele dort auf einen "
         "anderen Grad und damit auf ein anderes Bild."
         "\n\n"
         "Deshalb schreibt das Programm keine Deutung, solange in den Einstellungen der siderische Tierkreis "
         "gewählt ist."},
        {"Zeichen, Haus und Aspekte",
         "Jeder Abschnitt des Berichts hat drei Schichten."
         "\n\n"
         "#Das Zeichen\n"
         "Wie ein Punkt wirkt: Stil und Färbung seines Ausdrucks."
         "\n\n"
         "#Das Haus\n"
         "Wo er wirkt: der Lebensbereich, in dem der Punkt am deutlichsten spürbar wird."
         "\n\n"
         "#Die Aspekte\n"
         "Mit welchen anderen Punkten er im Gespräch ist. Eine Konjunktion verschmilzt zwei Kräfte, Trigon und "
         "Sextil lassen sie zusammenfließen, Quadrat und Opposition verlangen nach einer Lösung."},
        {"Geburtshoroskop und Solar",
         "Im Geburtshoroskop beschreibt die Deutung bleibende Anlagen: wer Sie sind und wie Sie angelegt sind. Im "
         "Solar, dem Horoskop des Augenblicks, in dem die Sonne an ihren Platz bei Ihrer Geburt zurückkehrt, geht es "
         "um das Jahr, das dann beginnt, und um die Themen, die darin in den Vordergrund treten."
         "\n\n"
         "Die Texte sind darum anders formuliert. Das Sabian-Symbol der Sonne ist in jedem Solar dasselbe, weil die "
         "Sonne dann stets auf demselben Grad steht: Es beschreibt den durchgehenden Faden Ihres Lebens, kein neues "
         "Jahresthema."},
        {"Die Punkte Ihrer Deutung",
         "Der Bericht behandelt Sonne und Mond, die Planeten von Merkur bis Pluto, Chiron, den Schwarzen und den "
         "Weißen Mond, die Asteroiden Ceres, Pallas, Juno und Vesta, den Vertex, den Mondknoten, den Aszendenten, "
         "das MC und den Glückspunkt nach der Tag und der Nachtformel."
         "\n\n"
         "Zur Sprache kommen nur die Punkte, die die Zeichnung zeigt. Aszendent und MC sind selbst Häusergrenzen und "
         "erhalten deshalb kein Haus."},
        {"Wie man eine Deutung liest",
         "Lesen Sie die Texte als Bausteine, nicht als Urteile. Jeder Punkt wird für sich beschrieben, doch im "
         "Menschen wirken sie zusammen: Wo sich zwei Texte zu widersprechen scheinen, liegt oft gerade die Spannung, "
         "die das Horoskop prägt."
         "\n\n"
         "#Was schwer wiegt\n"
         "Sonne, Mond und Aszendent bilden den Kern. Ein Punkt mit vielen Aspekten oder ein Thema, das bei mehreren "
         "Punkten wiederkehrt, wiegt schwerer als ein einzelner Satz."
         "\n\n"
         "#Die Erzählung\n"
         "Wählen Sie im Reiter Erzählung ein Lebensthema, um die Punkte zu lesen, die zu diesem Bereich gehören: "
         "die Punkte im Haus des Themas, den Herrscher dieses Hauses und die natürlichen Signifikatoren."},
    };
}

EducatieSecties DuidingenEducatieContent::ItemsFr()
{
    return {
        {"Ce que vous voyez ici",
         "Cet écran rédige une interprétation du thème ouvert. L'onglet Interprétation présente un rapport\u00A0: "
         "d'abord une introduction au thème dans son ensemble, puis une partie pour chaque point avec son signe, sa "
         "maison, son symbole sabian et ses aspects."
         "\n\n"
         "L'onglet Récit tire des mêmes éléments un texte suivi sur le thème entier ou sur un domaine de vie. Les "
         "points et les types d'aspects que vous avez masqués dans la roue en sont écartés ici aussi."},
        {"Qu'est-ce qu'un symbole sabian\u00A0?",
         "Un symbole sabian est une image attachée à un seul degré du zodiaque\u00A0: 360 degrés, 360 images. "
         "L'image ne prédit rien\u00A0; c'est une courte scène qui saisit la tonalité du degré, une image à méditer."
         "\n\n"
         "Pour chaque point, le rapport donne l'image de son degré, accompagnée d'une brève interprétation."},
        {"D'où viennent les symboles sabians",
         "La série est née à San Diego en 1925. L'astrologue Marc Edmund Jones disposait des cartes représentant "
         "chacune un degré, dans un ordre aléatoire, et notait l'image que le médium Elsie Wheeler voyait pour "
         "chacune."
         "\n\n"
         "Jones publia plus tard les symboles avec ses commentaires\u00A0; Dane Rudhyar les retravailla et les fit "
         "connaître d'un large public. Les interprétations de ce programme sont des textes qui lui sont propres."},
        {"Comment un degré reçoit son symbole",
         "Tout degré entamé compte pour un degré entier. Un point situé entre 0°00' et 0°59' d'un signe prend le "
         "symbole du premier degré, un point à 12°40' du Taureau celui du treizième degré du Taureau."
         "\n\n"
         "#Exemple\n"
         "Le Soleil à 29°30' du Lion lit le symbole du trentième degré du Lion\u00A0; à 0°10' de la Vierge, c'est "
         "le premier degré de la Vierge."},
        {"Pourquoi seulement avec le zodiaque tropical",
         "Les symboles sont liés aux degrés du zodiaque tropical, qui commence au point vernal. Dans le zodiaque "
         "sidéral, les signes sont aujourd'hui décalés d'environ 24 degrés\u00A0: chaque point tomberait sur un "
         "autre degré, donc sur une autre image."
         "\n\n"
         "C'est pourquoi le programme ne rédige aucune interprétation tant que le zodiaque sidéral est choisi dans "
         "les paramètres."},
        {"Signe, maison et aspects",
         "Chaque partie du rapport repose sur trois niveaux."
         "\n\n"
         "#Le signe\n"
         "Comment un point agit\u00A0: le style et la couleur de son expression."
         "\n\n"
         "#La maison\n"
         "Où il agit\u00A0: le domaine de vie dans lequel le point se fait le plus sentir."
         "\n\n"
         "#Les aspects\n"
         "Avec quels autres points il dialogue. Une conjonction fond deux forces en une, un trigone ou un sextile "
         "les fait circuler ensemble, un carré ou une opposition appelle une résolution."},
        {"Thème natal et révolution solaire",
         "Pour un thème natal, l'interprétation décrit des dispositions durables\u00A0: qui vous êtes et comment "
         "vous êtes fait. Pour une révolution solaire, le thème de l'instant où le Soleil revient à sa place de "
         "votre naissance, elle parle de l'année qui commence alors et des thèmes qui y passent au premier plan."
         "\n\n"
         "Les textes sont donc formulés autrement. Le symbole sabian du Soleil est le même dans chaque révolution "
         "solaire, puisque le Soleil se trouve alors toujours au même degré\u00A0: il décrit le fil continu de "
         "votre vie, non un nouveau thème de l'année."},
        {"Les points de votre interprétation",
         "Le rapport traite du Soleil et de la Lune, des planètes de Mercure à Pluton, de Chiron, de la Lune noire "
         "et de la Lune blanche, des astéroïdes Cérès, Pallas, Junon et Vesta, du Vertex, du nœud lunaire, de "
         "l'Ascendant, du Milieu du Ciel et de la Part de Fortune dans sa formule de jour et de nuit."
         "\n\n"
         "Seuls les points que montre la roue sont abordés. L'Ascendant et le Milieu du Ciel sont eux-mêmes des "
         "limites de maisons et ne reçoivent donc pas de maison."},
        {"Comment lire une interprétation",
         "Lisez les textes comme des pierres de construction, non comme des jugements. Chaque point est décrit à "
         "part, mais chez une personne ils agissent ensemble\u00A0: là où deux textes semblent se contredire se "
         "trouve souvent la tension même qui caractérise le thème."
         "\n\n"
         "#Ce qui pèse le plus\n"
         "Le Soleil, la Lune et l'Ascendant forment le cœur. Un point chargé d'aspects, ou un thème qui revient "
         "avec plusieurs points, pèse plus lourd qu'une phrase isolée."
         "\n\n"
         "#Le récit\n"
         "Choisissez un domaine de vie dans l'onglet Récit pour lire les points qui s'y rattachent\u00A0: les "
         "points dans la maison de ce domaine, le maître de cette maison et ses significateurs naturels."},
    };
}

} // namespace vdv
