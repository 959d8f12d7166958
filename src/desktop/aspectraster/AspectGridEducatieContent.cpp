#include "desktop/aspectraster/AspectGridEducatieContent.h"

namespace vdv {

EducatieSecties AspectGridEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties AspectGridEducatieContent::ItemsNl()
{
    return {
        {"Wat is een aspectgrid?",
         "Het aspectgrid zet alle aspecten van de horoscoop in één vierkante tabel. Elke planeet en elk hoofdpunt "
         "heeft een rij en een kolom met haar symbool als kop: de Zon tot en met Pluto, de maansknopen, Chiron, "
         "de Zwarte Maan, de Ascendant en het MC, voor zover de kaart ze berekent.\n\nOmdat een aspect tussen A "
         "en B hetzelfde is als tussen B en A, is alleen de onderste driehoek ingevuld; de bovenste zou er het "
         "spiegelbeeld van zijn. Het grid toont dezelfde aspecten als het wiel en de aspectenlijst van deze "
         "kaart; contacten via spiegelpunten staan op het scherm Spiegelpunten."},
        {"Het grid lezen",
         "Zoek de rij van de ene planeet en volg haar tot de kolom van de andere: in die cel staat het aspect "
         "tussen beide, met zijn symbool en zijn orb.\n\nDe stip op de diagonaal is de plek waar een planeet "
         "zichzelf zou ontmoeten. Een lege cel betekent dat de twee punten geen aspect binnen de orb "
         "vormen.\n\nLees daarna per rij: een planeet met veel gevulde cellen is sterk verbonden met de rest van "
         "de kaart, een rij zonder aspecten wijst op een planeet die los staat en haar eigen gang gaat. Met de "
         "kopieerknop zet je het grid als tekst op het klembord."},
        {"Kleurcodering",
         "De kleur van een cel toont de familie van het aspect: geel de conjunctie, groen de harmonieuze aspecten "
         "(driehoek en sextiel), rood de gespannen aspecten (vierkant en oppositie), oranje de inconjunctie "
         "(kwinkunx) en blauw de mineure aspecten zoals halfvierkant, anderhalfvierkant, halfsextiel en kwintiel. "
         "De legenda onder het grid herhaalt die kleuren.\n\nZo zie je in één oogopslag of een horoscoop vooral "
         "stroomt of vooral schuurt. Veel rood vraagt inspanning en geeft drijfkracht, veel groen geeft gemak en "
         "talent; de meeste kaarten hebben van beide."},
        {"Orb-waarden",
         "Onder het symbool staat de orb: hoeveel graden, tot op een tiende, het aspect van exact verwijderd is. "
         "Of het aspect nog nadert of al scheidt, staat er niet bij. Hoe kleiner de orb, hoe sterker het aspect "
         "doorgaans werkt.\n\nWelke aspecten meetellen en hoe ruim hun orbs zijn, stel je in bij de "
         "aspectinstellingen; het grid volgt die keuze."},
    };
}

EducatieSecties AspectGridEducatieContent::ItemsEn()
{
    return {
        {"What is an aspect grid?",
         "The aspect grid puts all the aspects of the chart into one square table. Each planet and main point has "
         "a row and a column headed by its glyph: the Sun to Pluto, the lunar nodes, Chiron, the Black Moon, the "
         "Ascendant and the MC, as far as the chart computes them.\n\nSince an aspect between A and B is the same "
         "as one between B and A, only the lower triangle is filled in; the upper one would simply mirror it. The "
         "grid shows the same aspects as the wheel and the aspect list of this chart; contacts through mirror "
         "points are on the Antiscia screen."},
        {"Reading the grid",
         "Find the row of one planet and follow it to the column of the other: that cell holds the aspect between "
         "them, with its glyph and its orb.\n\nThe dot on the diagonal is where a planet would meet itself. An "
         "empty cell means the two points form no aspect within orb.\n\nThen read row by row: a planet with many "
         "filled cells is closely tied to the rest of the chart, while a row without aspects points to an "
         "unaspected planet that goes its own way. The copy button puts the grid on the clipboard as text."},
        {"Colour coding",
         "A cell's colour shows the aspect's family: yellow for the conjunction, green for the harmonious aspects "
         "(trine and sextile), red for the tense ones (square and opposition), orange for the inconjunction "
         "(quincunx) and blue for the minor aspects such as the semi-square, sesquiquadrate, semi-sextile and "
         "quintile. The legend below the grid repeats these colours.\n\nAt a glance you see whether a chart "
         "mostly flows or is full of friction. Much red asks for effort and gives drive, much green gives ease "
         "and talent; most charts have some of both."},
        {"Orb values",
         "Below the glyph stands the orb: how many degrees, to a tenth, the aspect is from exact. Whether it is "
         "still applying or already separating is not shown here. The tighter the orb, the stronger the aspect "
         "usually works.\n\nWhich aspects count and how wide their orbs are is set in the aspect settings; the "
         "grid follows that choice."},
    };
}

EducatieSecties AspectGridEducatieContent::ItemsDe()
{
    return {
        {"Was ist ein Aspektgitter?",
         "Das Aspektgitter fasst alle Aspekte des Horoskops in einer quadratischen Tabelle zusammen. Jeder Planet "
         "und jeder Hauptpunkt hat eine Zeile und eine Spalte, über der sein Symbol steht: Sonne bis Pluto, die "
         "Mondknoten, Chiron, der Schwarze Mond, der Aszendent und das MC, soweit das Horoskop sie "
         "berechnet.\n\nDa ein Aspekt zwischen A und B derselbe ist wie zwischen B und A, ist nur das untere "
         "Dreieck ausgefüllt; das obere wäre sein Spiegelbild. Das Gitter zeigt dieselben Aspekte wie das Rad und "
         "die Aspektliste dieses Horoskops; Kontakte über Spiegelpunkte stehen auf dem Bildschirm Spiegelpunkte."},
        {"Das Gitter lesen",
         "Suchen Sie die Zeile des einen Planeten und folgen Sie ihr bis zur Spalte des anderen: In dieser Zelle "
         "steht der Aspekt zwischen beiden, mit Symbol und Orbis.\n\nDer Punkt auf der Diagonale ist die Stelle, "
         "an der ein Planet sich selbst begegnen würde. Eine leere Zelle heißt, dass die beiden Punkte keinen "
         "Aspekt innerhalb des Orbis bilden.\n\nLesen Sie danach Zeile für Zeile: Ein Planet mit vielen gefüllten "
         "Zellen ist eng mit dem übrigen Horoskop verbunden, eine Zeile ohne Aspekte weist auf einen "
         "unaspektierten Planeten, der seinen eigenen Weg geht. Mit der Kopierschaltfläche legen Sie das Gitter "
         "als Text in die Zwischenablage."},
        {"Farbcode",
         "Die Farbe einer Zelle zeigt die Familie des Aspekts: Gelb die Konjunktion, Grün die harmonischen "
         "Aspekte (Trigon und Sextil), Rot die spannungsreichen (Quadrat und Opposition), Orange das Quincunx und "
         "Blau die Nebenaspekte wie Halbquadrat, Anderthalbquadrat, Halbsextil und Quintil. Die Legende unter dem "
         "Gitter wiederholt diese Farben.\n\nSo erkennen Sie auf einen Blick, ob ein Horoskop eher fließt oder "
         "eher reibt. Viel Rot verlangt Anstrengung und gibt Antrieb, viel Grün schenkt Leichtigkeit und "
         "Begabung; die meisten Horoskope haben von beidem etwas."},
        {"Orbiswerte",
         "Unter dem Symbol steht der Orbis: um wie viele Grad, auf ein Zehntel genau, der Aspekt vom exakten "
         "Winkel abweicht. Ob er zu- oder abnehmend ist, zeigt das Gitter nicht. Je enger der Orbis, desto "
         "stärker wirkt der Aspekt in der Regel.\n\nWelche Aspekte zählen und wie weit ihre Orben sind, legen Sie "
         "in den Aspekteinstellungen fest; das Gitter folgt dieser Wahl."},
    };
}

EducatieSecties AspectGridEducatieContent::ItemsFr()
{
    return {
        {"Qu'est-ce qu'une grille d'aspects\u00A0?",
         "La grille d'aspects réunit tous les aspects du thème dans un seul tableau carré. Chaque planète et "
         "chaque point principal y a une ligne et une colonne, coiffées de son symbole\u00A0: du Soleil à Pluton, "
         "les nœuds lunaires, Chiron, la Lune noire, l'Ascendant et le MC, pour autant que le thème les "
         "calcule.\n\nUn aspect entre A et B étant le même qu'entre B et A, seul le triangle inférieur est "
         "rempli\u00A0; le triangle supérieur n'en serait que le reflet. La grille montre les mêmes aspects que "
         "la roue et la liste des aspects de ce thème\u00A0; les contacts par points miroirs figurent sur l'écran "
         "Antiscies."},
        {"Lire la grille",
         "Cherchez la ligne d'une planète et suivez-la jusqu'à la colonne de l'autre\u00A0: la case contient "
         "l'aspect qui les relie, avec son symbole et son orbe.\n\nLe point sur la diagonale marque l'endroit où "
         "une planète se rencontrerait elle-même. Une case vide signifie que les deux points ne forment aucun "
         "aspect dans l'orbe.\n\nLisez ensuite ligne par ligne\u00A0: une planète dont beaucoup de cases sont "
         "remplies est étroitement liée au reste du thème, une ligne sans aspect désigne une planète non aspectée "
         "qui suit son propre chemin. Le bouton de copie place la grille dans le presse-papiers sous forme de "
         "texte."},
        {"Code des couleurs",
         "La couleur d'une case indique la famille de l'aspect\u00A0: jaune pour la conjonction, vert pour les "
         "aspects harmoniques (trigone et sextile), rouge pour les aspects tendus (carré et opposition), orange "
         "pour le quinconce et bleu pour les aspects mineurs comme le semi-carré, le sesqui-carré, le "
         "semi-sextile et le quintile. La légende sous la grille reprend ces couleurs.\n\nOn voit ainsi d'un coup "
         "d'œil si un thème coule plutôt de source ou s'il frotte. Beaucoup de rouge demande de l'effort et donne "
         "de l'élan, beaucoup de vert apporte aisance et talent\u00A0; la plupart des thèmes ont un peu des deux."},
        {"Valeurs d'orbe",
         "Sous le symbole figure l'orbe\u00A0: de combien de degrés, au dixième près, l'aspect s'écarte de "
         "l'exactitude. La grille n'indique pas s'il est appliquant ou séparant. Plus l'orbe est serré, plus "
         "l'aspect agit en général avec force.\n\nLes aspects retenus et la largeur de leurs orbes se règlent "
         "dans les paramètres des aspects\u00A0; la grille suit ce choix."},
    };
}

} // namespace vdv
