#include "desktop/getallen/HalfsommenEducatieContent.h"

namespace vdv {

EducatieSecties HalfsommenEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties HalfsommenEducatieContent::ItemsNl()
{
    return {
        {"Wat is een midpunt (halfsom)?",
         "Het midpunt van twee punten ligt precies halverwege, langs de kortste boog tussen hen. Staat de Zon op 10° "
         "Ram en de Maan op 20° Tweelingen, dan ligt hun midpunt op 15° Stier. De naam halfsom komt van de berekening: "
         "de som van de twee lengtes, gedeeld door twee."
         "\n\n"
         "Tegenover elk midpunt ligt zijn spiegelpunt op de as, 180° verder; het werkt mee. Een midpunt verbindt de "
         "twee planeten ook zonder dat ze een aspect maken."},
        {"Echte halfsommen",
         "Een midpunt wordt bezet als een derde punt erop staat of er een hard aspect mee maakt: een conjunctie, een "
         "halfvierkant (45°), vierkant (90°), anderhalfvierkant (135°) of oppositie, hier binnen 1,5°. Een conjunctie "
         "is de sterkste bezetting; alleen die maakt een halfsom echt (=). De harde hoeken (bijvoorbeeld /90°) werken "
         "zwakker."
         "\n\n"
         "Met 'Alleen echte' en 'Bezet' toont het scherm alleen die midpunten; 'Bezette eerst' zet ze bovenaan."},
        {"Midpunten lezen",
         "Lees een bezet midpunt als een zin: de bezettende planeet brengt de twee planeten van het paar tot "
         "uitdrukking. Mars op Zon/Maan zet de verbinding van wil en gevoel om in daadkracht, of in ruzie in het "
         "gezin; Venus op Mars/Jupiter geeft warmte en geluk in wat men onderneemt."
         "\n\n"
         "Een leeg midpunt is een gevoelig punt dat pas spreekt wanneer een transit of directie het raakt."},
        {"Halfsom-methode in de praktijk",
         "De methode komt uit de Hamburger school van Alfred Witte in het begin van de twintigste eeuw en werd door "
         "Reinhold Ebertin in de kosmobiologie verder uitgewerkt. Men werkt met kleine orbs en vooral met de harde "
         "hoeken, vaak op een draaischijf van 90° waarop alle harde aspecten samenvallen."
         "\n\n"
         "In de praktijk kijkt men eerst naar de midpunten van de Zon, de Maan, de Ascendant en het MC, en daarna naar "
         "wat transits en directies op de bezette midpunten doen."},
    };
}

EducatieSecties HalfsommenEducatieContent::ItemsEn()
{
    return {
        {"What is a midpoint (halfsum)?",
         "The midpoint of two points lies exactly halfway between them along the shorter arc. With the Sun at 10° "
         "Aries and the Moon at 20° Gemini, their midpoint is at 15° Taurus. The name halfsum comes from the "
         "arithmetic: the sum of the two longitudes divided by two."
         "\n\n"
         "Opposite every midpoint lies its far point on the axis, 180° on; it works as well. A midpoint links the two "
         "planets even where they make no aspect."},
        {"Occupied midpoints",
         "A midpoint is occupied when a third point stands on it or makes a hard aspect to it: a conjunction, "
         "semi-square (45°), square (90°), sesquiquadrate (135°) or opposition, here within 1.5°. The conjunction is "
         "the strongest occupation and the only one that makes a midpoint real (=); the hard angles (such as /90°) "
         "act more weakly."
         "\n\n"
         "'Real only' and 'Occupied' show only those midpoints; 'Occupied first' puts them at the top."},
        {"Reading midpoints",
         "Read an occupied midpoint as a sentence: the occupying planet brings out the pair. Mars on Sun/Moon turns "
         "the bond of will and feeling into drive, or into quarrels at home; Venus on Mars/Jupiter brings warmth and "
         "good fortune to what one undertakes."
         "\n\n"
         "An empty midpoint is a sensitive point that speaks only when a transit or a direction touches it."},
        {"Midpoint method in practice",
         "The method comes from Alfred Witte's Hamburg school of the early twentieth century and was developed further "
         "by Reinhold Ebertin in cosmobiology. It works with small orbs and above all with the hard angles, often on "
         "a 90° dial on which all hard aspects fall together."
         "\n\n"
         "In practice one looks first at the midpoints of the Sun, the Moon, the Ascendant and the MC, and then at "
         "what "
         "transits and directions do to the occupied midpoints."},
    };
}

EducatieSecties HalfsommenEducatieContent::ItemsDe()
{
    return {
        {"Was ist eine Halbsumme?",
         "Die Halbsumme zweier Punkte liegt genau in ihrer Mitte, auf dem kürzeren Bogen. Steht die Sonne auf 10° "
         "Widder und der Mond auf 20° Zwillinge, liegt ihre Halbsumme auf 15° Stier. Der Name kommt von der Rechnung: "
         "die Summe der beiden Längen, geteilt durch zwei."
         "\n\n"
         "Gegenüber jeder Halbsumme liegt ihr Gegenpunkt auf der Achse, 180° weiter; er wirkt mit. Eine Halbsumme "
         "verbindet die beiden Planeten auch ohne Aspekt."},
        {"Besetzte Halbsummen",
         "Eine Halbsumme ist besetzt, wenn ein dritter Punkt auf ihr steht oder einen harten Aspekt zu ihr bildet: "
         "Konjunktion, Halbquadrat (45°), Quadrat (90°), Anderthalbquadrat (135°) oder Opposition, hier innerhalb "
         "1,5°. Die Konjunktion ist die stärkste Besetzung und macht die Halbsumme echt (=); die harten Winkel (etwa "
         "/90°) wirken schwächer."
         "\n\n"
         "'Nur echte' und 'Besetzt' zeigen nur diese Halbsummen; 'Besetzte zuerst' stellt sie nach oben."},
        {"Halbsummen deuten",
         "Lesen Sie eine besetzte Halbsumme wie einen Satz: Der besetzende Planet bringt das Paar zum Ausdruck. Mars "
         "auf Sonne/Mond macht aus der Verbindung von Wille und Gefühl Tatkraft oder Streit in der Familie; Venus auf "
         "Mars/Jupiter bringt Wärme und Glück in die eigenen Unternehmungen."
         "\n\n"
         "Eine leere Halbsumme ist ein empfindlicher Punkt, der erst spricht, wenn ein Transit oder eine Direktion ihn "
         "berührt."},
        {"Die Halbsummenmethode in der Praxis",
         "Die Methode stammt aus der Hamburger Schule Alfred Wittes zu Beginn des 20. Jahrhunderts und wurde von "
         "Reinhold Ebertin in der Kosmobiologie weiterentwickelt. Man arbeitet mit kleinen Orben und vor allem mit den "
         "harten Winkeln, oft auf der 90°-Scheibe, auf der alle harten Aspekte zusammenfallen."
         "\n\n"
         "In der Praxis betrachtet man zuerst die Halbsummen von Sonne, Mond, Aszendent und MC, danach, was Transite "
         "und Direktionen an den besetzten Halbsummen auslösen."},
    };
}

EducatieSecties HalfsommenEducatieContent::ItemsFr()
{
    return {
        {"Qu'est-ce qu'un mi-point\u00A0?",
         "Le mi-point de deux points se trouve exactement à mi-chemin, sur l'arc le plus court. Avec le Soleil à "
         "10° Bélier et la Lune à 20° Gémeaux, leur mi-point est à 15° Taureau. On parle aussi de demi-somme, "
         "d'après le calcul\u00A0: la somme des deux longitudes divisée par deux.\n\nÀ l'opposé de chaque "
         "mi-point se trouve son point opposé sur l'axe, 180° plus loin\u00A0; il agit lui aussi. Un mi-point "
         "relie les deux planètes même sans aspect entre elles."},
        {"Mi-points occupés",
         "Un mi-point est occupé quand un troisième point s'y trouve ou lui fait un aspect dur\u00A0: "
         "conjonction, semi-carré (45°), carré (90°), sesqui-carré (135°) ou opposition, ici à moins de 1,5°. La "
         "conjonction est l'occupation la plus forte et la seule qui rende le mi-point réel (=)\u00A0; les angles "
         "durs (par exemple /90°) agissent plus faiblement.\n\n«\u00A0Réels seulement\u00A0» et "
         "«\u00A0Occupés\u00A0» n'affichent que ces mi-points\u00A0; «\u00A0Occupés d'abord\u00A0» les place en "
         "tête."},
        {"Lire les mi-points",
         "Lisez un mi-point occupé comme une phrase\u00A0: la planète qui l'occupe exprime le couple. Mars sur "
         "Soleil/Lune change le lien entre volonté et sensibilité en énergie d'action, ou en disputes au "
         "foyer\u00A0; Vénus sur Mars/Jupiter apporte chaleur et réussite dans ce que l'on entreprend.\n\nUn "
         "mi-point vide est un point sensible qui ne parle que lorsqu'un transit ou une direction le touche."},
        {"La méthode des mi-points en pratique",
         "La méthode vient de l'école de Hambourg d'Alfred Witte, au début du XXe siècle, et Reinhold Ebertin l'a "
         "développée dans la cosmobiologie. On y travaille avec de petits orbes et surtout avec les angles durs, "
         "souvent sur un cadran de 90° où tous les aspects durs se confondent.\n\nEn pratique, on regarde d'abord "
         "les mi-points du Soleil, de la Lune, de l'Ascendant et du MC, puis ce que les transits et les "
         "directions déclenchent sur les mi-points occupés."},
    };
}

} // namespace vdv
