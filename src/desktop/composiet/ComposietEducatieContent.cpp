#include "desktop/composiet/ComposietEducatieContent.h"

namespace vdv {

EducatieSecties ComposietEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties ComposietEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties ComposietEducatieContent::AstroloogNl()
{
    return {
        {"Composiet — midpuntmethode",
         "Elke planeet van de composiet staat op het middelpunt van dezelfde planeet in beide horoscopen, gemeten "
         "over de kortste boog van de dierenriem. De gebruikelijke methode neemt ook voor de huizen het midden van de "
         "cuspen van beide horoscopen, zodat Ascendant en MC middelpunten zijn.\n\n"
         "Met “ASC uit MC-middelpunt” wordt alleen het middelpunt van de ARMC genomen en daaruit een nieuwe Ascendant "
         "en nieuwe huizen berekend. Sommige scholen werken zo; het helpt ook wanneer de gewone Ascendant onduidelijk "
         "uitvalt, bijvoorbeeld bij ingesloten tekens.\n\n"
         "De snelheid van een composietplaneet is het gemiddelde van beide: is een planeet in de ene horoscoop "
         "retrograde en in de andere direct, dan staat ze in de composiet bijna stil. Houd de orbs krap; een "
         "orbreductie van 50 tot 70 procent werkt goed. De optie “Halfsommen” voegt vijf planeethalfsommen toe "
         "(Zon/Maan, Venus/Mars, Jupiter/Saturnus, Mercurius/Venus, Maan/Chiron) en het caduceuspunt."},
        {"Composiet versus synastrie",
         "Synastrie legt twee horoscopen naast elkaar en laat zien hoe twee mensen op elkaar inwerken. De composiet "
         "is één horoscoop van de relatie zelf, met een eigen karakter dat geen van beiden alleen heeft.\n\n"
         "Saturnus op de composiet-Ascendant geeft bijvoorbeeld een relatie die verantwoordelijkheid en duur vraagt, "
         "ook als beide partners luchtig van aard zijn.\n\n"
         "Lees de synastrie voor aantrekking, wrijving en de dynamiek tussen de twee; lees de composiet voor het doel "
         "en de functie van de verbinding."},
        {"Davison (Combine) — tijd-ruimtemiddelpunt",
         "De Davison-horoscoop neemt het middelpunt in de tijd (het gemiddelde van beide geboortemomenten) en in de "
         "ruimte (het gemiddelde van beide geboorteplaatsen) en trekt daarvoor een echte horoscoop.\n\n"
         "Omdat het een werkelijk moment is, gedraagt hij zich als een gewone horoscoop: transits en progressies zijn "
         "erop toe te passen. De Davison is daardoor meer op gebeurtenissen gericht, de composiet meer thematisch; ze "
         "vullen elkaar aan.\n\n"
         "Het geografische middelpunt is standaard het rekenkundige gemiddelde van breedte en lengte. Over grote "
         "afstanden wijkt dat af van het middelpunt op de grootcirkel; de optie “Grootcirkel-middelpunt” rekent dat "
         "nauwkeuriger."},
        {"Opslaan als horoscoop",
         "Met “Opslaan bij” wordt de composiet- of Davison-horoscoop met de berekende posities en huizen bewaard "
         "onder persoon 1 of persoon 2. Hij verschijnt dan in de zijbalk en opent opnieuw vanuit zijn twee "
         "bronhoroscopen.\n\n"
         "Transits en progressies hebben alleen zin op de Davison, waarvan de datum echt is; de datum van een "
         "composiet is symbolisch."},
    };
}

EducatieSecties ComposietEducatieContent::AstroloogEn()
{
    return {
        {"Composite — midpoint method",
         "Each composite planet stands at the midpoint of the same planet in both charts, taken over the shorter arc "
         "of the zodiac. The usual method also averages the house cusps of both charts, so the Ascendant and the MC "
         "are midpoints too.\n\n"
         "“MC midpoint ASC” takes only the midpoint of the two ARMCs and derives a new Ascendant and new houses from "
         "it. Some schools work this way, and it helps where the standard Ascendant is ambiguous, for instance with "
         "intercepted signs.\n\n"
         "A composite planet moves at the average speed of both: a planet retrograde in one chart and direct in the "
         "other is almost stationary in the composite. Keep orbs tight; an orb reduction of 50 to 70 percent works "
         "well. “Midpoints” adds five planetary midpoints (Sun/Moon, Venus/Mars, Jupiter/Saturn, Mercury/Venus, "
         "Moon/Chiron) and the caduceus point."},
        {"Composite versus synastry",
         "Synastry sets two charts side by side and shows how two people act on each other. The composite is one "
         "chart of the relationship itself, with a character neither partner has alone.\n\n"
         "Saturn on the composite Ascendant, for instance, describes a bond that asks for commitment and endurance, "
         "even between two light-hearted people.\n\n"
         "Read synastry for chemistry, friction and the dynamics between the two; read the composite for the purpose "
         "and function of the relationship."},
        {"Davison (Combine) — time/space midpoint",
         "The Davison chart takes the midpoint in time (the average of the two birth moments) and in space (the "
         "average of the two birthplaces) and casts a real chart for it.\n\n"
         "Being a real moment, it behaves like any natal chart: transits and progressions apply to it.\n\n"
         "The geographic midpoint is by default the arithmetic mean of latitude and longitude. Over large distances "
         "this departs from the midpoint on the great circle; the “Great-circle midpoint” option computes that more "
         "exactly."},
        {"Save as chart",
         "“Save under” stores the composite or Davison chart, with its computed positions and houses, under person 1 "
         "or person 2. It then appears in the side bar and reopens from its two source charts.\n\n"
         "Transits and progressions make sense only on the Davison chart, whose date is real; the date of a "
         "composite is symbolic."},
    };
}

EducatieSecties ComposietEducatieContent::AstroloogDe()
{
    return {
        {"Composit — Mittelpunktmethode",
         "Jeder Planet des Composits steht auf der Halbsumme desselben Planeten in beiden Horoskopen, über den "
         "kürzeren Bogen gemessen. Üblich ist, auch die Häuserspitzen beider Horoskope zu mitteln; AC und MC sind "
         "dann ebenfalls Halbsummen.\n\n"
         "„AC aus der MC-Halbsumme“ mittelt nur die beiden ARMC und berechnet daraus einen neuen Aszendenten und neue "
         "Häuser. Manche Schulen arbeiten so; es hilft auch, wenn der gewöhnliche Aszendent unklar ausfällt, etwa bei "
         "eingeschlossenen Zeichen.\n\n"
         "Die Geschwindigkeit eines Composit-Planeten ist das Mittel beider: Ist ein Planet in einem Horoskop "
         "rückläufig und im anderen direkt, steht er im Composit fast still. Halten Sie die Orben eng; eine "
         "Orbisreduktion von 50 bis 70 Prozent hat sich bewährt. „Halbsummen“ fügt fünf Planetenhalbsummen (Sonne/"
         "Mond, Venus/Mars, Jupiter/Saturn, Merkur/Venus, Mond/Chiron) und den Caduceus-Punkt hinzu."},
        {"Composit versus Synastrie",
         "Die Synastrie vergleicht zwei Horoskope und zeigt, wie zwei Menschen aufeinander wirken. Das Composit ist "
         "ein Horoskop der Beziehung selbst; Saturn am Composit-Aszendenten etwa steht für eine Verbindung, die "
         "Verbindlichkeit und Ausdauer verlangt.\n\n"
         "Die Synastrie zeigt Anziehung und Reibung zwischen den beiden, das Composit Sinn und Aufgabe der "
         "Beziehung."},
        {"Davison (Combin) — Zeit-/Raummittelpunkt",
         "Das Davison-Horoskop nimmt den Mittelpunkt in der Zeit (das Mittel beider Geburtszeiten) und im Raum (das "
         "Mittel beider Geburtsorte) und stellt dafür ein wirkliches Horoskop auf.\n\n"
         "Weil es einen realen Zeitpunkt hat, verhält es sich wie ein Geburtshoroskop: Transite und Progressionen "
         "lassen sich darauf anwenden.\n\n"
         "Der geographische Mittelpunkt ist zunächst das arithmetische Mittel von Breite und Länge. Über große "
         "Entfernungen weicht dieses vom Mittelpunkt auf dem Großkreis ab; die Option „Großkreis-Mittelpunkt“ "
         "rechnet genauer."},
        {"Als Horoskop speichern",
         "„Speichern bei“ legt das Composit- oder Davison-Horoskop mit seinen berechneten Positionen und Häusern bei "
         "Person 1 oder Person 2 ab. Es erscheint dann in der Seitenleiste und öffnet sich wieder aus seinen beiden "
         "Ausgangshoroskopen.\n\n"
         "Transite und Progressionen sind nur beim Davison sinnvoll, dessen Datum real ist; das Datum eines "
         "Composits ist symbolisch."},
    };
}

EducatieSecties ComposietEducatieContent::AstroloogFr()
{
    return {
        {"Composite — méthode des points milieux",
         "Chaque planète du composite se place au point milieu de la même planète dans les deux thèmes, pris sur le "
         "plus court arc du zodiaque. La méthode habituelle fait aussi la moyenne des cuspides des deux thèmes : "
         "l'Ascendant et le MC sont alors eux aussi des points milieux.\n\n"
         "« AS dérivé du mi-point du MC » ne prend que le point milieu des deux ARMC et en déduit un nouvel Ascendant "
         "et de nouvelles maisons. Certaines écoles procèdent ainsi ; c'est utile aussi quand l'Ascendant habituel "
         "est ambigu, par exemple avec des signes interceptés.\n\n"
         "La vitesse d'une planète composite est la moyenne des deux : rétrograde dans un thème et directe dans "
         "l'autre, elle est presque stationnaire dans le composite. Gardez des orbes serrés ; une réduction de 50 à "
         "70 % convient bien. « Mi-points » ajoute cinq mi-points planétaires (Soleil/Lune, Vénus/Mars, Jupiter/"
         "Saturne, Mercure/Vénus, Lune/Chiron) et le point caducée."},
        {"Composite versus synastrie",
         "La synastrie compare deux thèmes et montre comment deux personnes agissent l'une sur l'autre. Le composite "
         "est le thème de la relation elle-même ; Saturne sur l'Ascendant composite, par exemple, décrit un lien qui "
         "demande engagement et durée.\n\n"
         "La synastrie se lit pour l'attirance et les frictions, le composite pour le but et la fonction du couple."},
        {"Davison (Combine) — point milieu temps/espace",
         "Le thème de Davison prend le point milieu dans le temps (la moyenne des deux naissances) et dans l'espace "
         "(la moyenne des deux lieux de naissance) et dresse pour lui un véritable thème.\n\n"
         "Comme il correspond à un moment réel, il se comporte comme un thème natal : transits et progressions s'y "
         "appliquent.\n\n"
         "Le point milieu géographique est par défaut la moyenne arithmétique des latitudes et des longitudes. Sur "
         "de grandes distances, il s'écarte du point milieu sur le grand cercle ; l'option « Point médian sur le "
         "grand cercle » le calcule plus exactement."},
        {"Enregistrer comme thème",
         "« Enregistrer chez » conserve le thème composite ou de Davison, avec ses positions et ses maisons calculées, "
         "chez la personne 1 ou la personne 2. Il apparaît alors dans la barre latérale et se rouvre à partir de ses "
         "deux thèmes sources.\n\n"
         "Transits et progressions n'ont de sens que sur le Davison, dont la date est réelle ; la date d'un "
         "composite est symbolique."},
    };
}

EducatieSecties ComposietEducatieContent::BeginnerNl()
{
    return {
        {"Wat is een composiethoroscoop?",
         "Een composiet is een horoscoop van de relatie, gemaakt uit de middelpunten van de geboorteposities van "
         "twee mensen. Staat de Zon van de een op 0° Ram en die van de ander op 0° Weegschaal, dan valt de "
         "composiet-Zon op 0° Kreeft (of Steenbok): het middelpunt van de kortste boog.\n\n"
         "Lees hem als “jullie samen”. Een sterke Saturnus zegt dan iets over de relatie zelf: ernst, trouw, werk dat "
         "samen gedaan moet worden."},
        {"Composiet versus Davison — welk verschil?",
         "De composiet is puur rekenkundig: hij bestaat niet aan de hemel. De Davison is de horoscoop van een echt "
         "moment, precies tussen beide geboortes in, op een plaats tussen beide geboorteplaatsen.\n\n"
         "Beide geven vergelijkbare thema's. De composiet vraagt wat ervaring om te duiden; de Davison is handig om "
         "met transits te zien wanneer de relatie in beweging komt."},
        {"Wat zijn synastrie-aspecten?",
         "Het tabblad Synastrie-aspecten toont hoe de planeten van persoon 1 en persoon 2 op elkaar inwerken. Staat "
         "de Venus van de een in aspect met de Mars van de ander, dan is er vaak aantrekking.\n\n"
         "Synastrie gaat over twee mensen tegenover elkaar; de composiet over wat ze samen vormen."},
    };
}

EducatieSecties ComposietEducatieContent::BeginnerEn()
{
    return {
        {"What is a composite chart?",
         "A composite is a chart of the relationship, made from the midpoints of two people's birth positions. With "
         "one Sun at 0° Aries and the other at 0° Libra, the composite Sun falls at 0° Cancer (or Capricorn): the "
         "midpoint of the shorter arc.\n\n"
         "Read it as “the two of you together'. A prominent Saturn then speaks of the relationship itself: "
         "seriousness, loyalty, work to be done together."},
        {"Composite versus Davison — what is the difference?",
         "The composite is purely mathematical: it never stood in the sky. The Davison is the chart of a real moment "
         "halfway between the two births, at a place between the two birthplaces.\n\n"
         "Both show comparable themes. The composite takes some experience to read; the Davison is handy for seeing "
         "through transits when the relationship becomes active."},
        {"What are synastry aspects?",
         "The synastry tab shows how the planets of person 1 and person 2 interact. When one person's Venus aspects "
         "the other's Mars, there is often attraction.\n\n"
         "Synastry is about two people facing each other; the composite about what they form together."},
    };
}

EducatieSecties ComposietEducatieContent::BeginnerDe()
{
    return {
        {"Was ist ein Composit-Horoskop?",
         "Ein Composit ist ein Horoskop der Beziehung, gebildet aus den Halbsummen der Geburtspositionen zweier "
         "Menschen. Steht die eine Sonne auf 0° Widder und die andere auf 0° Waage, fällt die Composit-Sonne auf "
         "0° Krebs (oder Steinbock): die Mitte des kürzeren Bogens.\n\n"
         "Man liest es als „ihr beide zusammen“. Ein betonter Saturn sagt dann etwas über die Beziehung selbst: "
         "Ernst, Treue, gemeinsame Aufgaben."},
        {"Composit versus Davison — was ist der Unterschied?",
         "Das Composit ist rein rechnerisch; das Davison-Horoskop ist das Horoskop eines wirklichen Zeitpunkts "
         "zwischen beiden Geburten."},
        {"Was sind Synastrie-Aspekte?",
         "Der Reiter Synastrie-Aspekte zeigt, wie die Planeten von Person 1 und Person 2 aufeinander wirken. Steht "
         "die Venus des einen im Aspekt zum Mars des anderen, gibt es oft Anziehung.\n\n"
         "Die Synastrie betrachtet zwei Menschen einander gegenüber, das Composit das, was sie gemeinsam bilden."},
    };
}

EducatieSecties ComposietEducatieContent::BeginnerFr()
{
    return {
        {"Qu'est-ce qu'un thème composite ?",
         "Un composite est le thème de la relation, construit à partir des points milieux des positions natales de "
         "deux personnes. Avec un Soleil à 0° Bélier et l'autre à 0° Balance, le Soleil composite tombe à 0° Cancer "
         "(ou Capricorne) : le milieu du plus court arc.\n\n"
         "On le lit comme « vous deux ensemble ». Un Saturne marquant parle alors de la relation elle-même : sérieux, "
         "fidélité, tâches communes."},
        {"Composite versus Davison — quelle différence ?",
         "Le composite est purement mathématique ; le Davison est le thème d'un moment réel situé entre les deux "
         "naissances."},
        {"Que sont les aspects de synastrie ?",
         "L'onglet des aspects de synastrie montre comment les planètes de la personne 1 et de la personne 2 "
         "agissent l'une sur l'autre. Quand la Vénus de l'un aspecte le Mars de l'autre, il y a souvent de "
         "l'attirance.\n\n"
         "La synastrie met deux personnes face à face ; le composite décrit ce qu'elles forment ensemble."},
    };
}

} // namespace vdv
