#include "desktop/windroos/WindroosEducatieContent.h"

namespace vdv {

EducatieSecties WindroosEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties WindroosEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties WindroosEducatieContent::AstroloogNl()
{
    return {
        {"De astrologische windroos — wat is het?",
         "De windroos toont de hemel zoals die boven de geboorteplaats stond op het moment van de geboorte. Het "
         "noorden staat boven, het oosten rechts, het zuiden onder en het westen links, zoals op een landkaart. Elk "
         "punt van de horoscoop staat in de windrichting waarin het werkelijk aan de hemel stond: de Zon die 's "
         "ochtends in het zuidoosten klimt, de Maan die net in het westen ondergaat.\n\nDe gewone horoscoop meet langs "
         "de ecliptica en kijkt naar tekens en huizen. De windroos kijkt naar de ruimte rond de mens: waar aan de "
         "horizon staat een planeet, en hoe hoog staat hij? Zo krijgt de kaart een richting in het landschap, die je "
         "kunt vergelijken met de plek waar iemand woont, werkt of naartoe reist.\n\nDe windroos voegt geen nieuwe "
         "posities toe. Ze is dezelfde hemel, anders getekend: met het noorden als vast punt in plaats van de "
         "Ascendant."
         "\n\nDe windroos wordt berekend uit dezelfde posities als de horoscoop, voor het geboortemoment en "
         "de geboorteplaats. Ze is daarom ook een goede controle van het huizenbeeld. Een planeet in het "
         "twaalfde huis staat net boven de oostelijke horizon en is pas opgekomen, een planeet in het eerste "
         "huis staat er net onder en komt nog op. Een planeet in het tiende huis staat hoog, op het "
         "noordelijk halfrond meestal in het zuiden, en een planeet in het vierde huis diep onder de voeten. "
         "Wie de horoscoop zo leert zien, leest de hemel als een landschap en niet alleen als een cirkel van "
         "tekens."},
        {"Azimut, hoogte en de opbouw van de kaart",
         "Elk punt heeft twee horizontale coördinaten. Het azimut is de kompasrichting, gemeten van het noorden (0°) "
         "via het oosten (90°), het zuiden (180°) en het westen (270°). De hoogte is de hoek boven de horizon: 0° op "
         "de horizon, +90° recht boven het hoofd in het zenit, −90° recht onder de voeten in het nadir.\n\nIn de "
         "tekening bepaalt het azimut de richting vanuit het middelpunt en de hoogte de afstand tot het middelpunt. "
         "Het zenit ligt in het midden, de horizon is de gestippelde cirkel en het nadir de buitenrand. Punten boven "
         "de horizon liggen dus binnen de gestippelde cirkel, punten eronder in de donkere ring daarbuiten.\n\nDe "
         "labels staan op een eigen ring zodat ze elkaar niet bedekken; een dun lijntje verbindt elk label met de "
         "werkelijke plek van het punt. Het getal bij het label is de hoogte in hele graden, het driehoekje wijst "
         "omhoog boven en omlaag onder de horizon. Beweeg de muis over een label voor het exacte azimut en de hoogte "
         "op een tiende graad.\n\nDe hoogte is de ware hoogte, zonder de breking van het licht in de dampkring. Voor "
         "de maansknopen en de Zwarte Maan, die geen lichamen zijn, rekent het programma met hun plaats op de "
         "ecliptica."
         "\n\nAlle posities zijn geocentrisch: het programma rekent alsof de waarnemer in het middelpunt van "
         "de aarde staat, zoals in de horoscoop zelf. Voor de Zon en de planeten maakt dat geen zichtbaar "
         "verschil, maar de Maan staat zo dichtbij dat haar hoogte aan de werkelijke hemel van de "
         "geboorteplaats tot ongeveer 1° lager is dan de windroos toont. Het verschil is het grootst bij de "
         "horizon en verdwijnt in het zenit. Een Maan die op de windroos +0,5° hoog staat, kan voor iemand op "
         "de geboorteplaats dus net onder de horizon hebben gestaan."},
        {"Boven en onder de horizon",
         "De horizon verdeelt de hemel in een zichtbare en een onzichtbare helft. In de horoscoop komt dat ongeveer "
         "overeen met de huizen 7 tot en met 12 boven en 1 tot en met 6 onder de horizon. Omdat de windroos de "
         "werkelijke hoogte gebruikt, kan een planeet met een grote ecliptische breedte, zoals Pluto of soms de Maan, "
         "net aan de andere kant van de horizon staan dan zijn huis doet vermoeden.\n\nTraditioneel geldt de bovenste "
         "helft als het zichtbare, openbare leven: wat anderen van je zien. De onderste helft is het private, "
         "innerlijke en verborgen leven. Een kaart met bijna alles boven de horizon wijst op iemand die zich in de "
         "wereld laat zien; bijna alles eronder op iemand die eerst binnen bouwt.\n\nLet vooral op de punten vlak bij "
         "de horizon: zij komen op of gaan onder en hebben in de oude leer extra kracht, zoals planeten bij de "
         "Ascendant of de Descendant."
         "\n\nHoe hoog een planeet kan komen, hangt af van zijn declinatie en van de geografische breedte. Op "
         "het noordelijk halfrond is de hoogte bij de culminatie in het zuiden 90° min de breedte plus de "
         "declinatie. Op 52° noorderbreedte staat de Zon eind juni daardoor ongeveer 61,5° hoog en eind "
         "december maar 14,5°. Een lage hoogte zegt dus eerst iets over seizoen en plaats en pas daarna over "
         "de kracht van een planeet. Vergelijk hoogten daarom vooral binnen één kaart: welke planeet staat "
         "het hoogst, welke het diepst, en welke staat het dichtst bij de horizon."},
        {"Boven/onder de horizon volgens sekte (klassiek)",
         "De klassieke astrologie verdeelt de kaarten in dag- en nachtkaarten. Staat de Zon boven de horizon, dan is "
         "het een dagkaart; staat ze eronder, een nachtkaart. De windroos laat dat in één oogopslag zien: ligt het "
         "zonnesymbool binnen de gestippelde cirkel, dan is de kaart een dagkaart.\n\nDe planeten horen bij een sekte. "
         "De Zon, Jupiter en Saturnus zijn dagplaneten, de Maan, Venus en Mars nachtplaneten; Mercurius volgt de kant "
         "waar hij staat ten opzichte van de Zon. Een dagplaneet staat het best boven de horizon in een dagkaart en "
         "onder de horizon in een nachtkaart; een nachtplaneet omgekeerd. Staat een planeet bovendien in een teken van "
         "zijn eigen geslacht, dan spreekt men van hayz, de sterkste vorm van sekteovereenstemming.\n\nDe sekte "
         "bepaalt ook welke weldoener het meest helpt en welke kwaadwillende het meest schaadt: in een dagkaart is "
         "Jupiter de weldoener van de sekte en Mars de kwaadwillende buiten de sekte, in een nachtkaart Venus en "
         "Saturnus."
         "\n\nVoor de Zon, die op de ecliptica staat, geven de windroos en de huizen bijna altijd hetzelfde "
         "antwoord over dag of nacht. Alleen vlak bij de horizon telt dat de windroos de ware hoogte van het "
         "middelpunt van de schijf geeft, zonder breking: bij een zonsopkomst die je met het oog ziet, staat "
         "het middelpunt nog ruim een halve graad onder de horizon. Mercurius hoort bij de dag als hij als "
         "morgenster vóór de Zon opkomt en bij de nacht als hij als avondster na haar ondergaat. Als "
         "morgenster loopt hij in de dagelijkse beweging vóór de Zon uit: hij komt eerder op, culmineert "
         "eerder en gaat eerder onder."},
        {"De windrichtingen lezen",
         "Op het noordelijk halfrond komt een planeet op in het oosten, staat op zijn hoogst in het zuiden en gaat "
         "onder in het westen. Het noorden is het gebied van wat onder de horizon middernacht passeert; alleen bij een "
         "grote noordelijke declinatie staat een planeet daar boven de horizon, zoals de Zon op een zomeravond in het "
         "noordwesten. Op het zuidelijk halfrond zijn noord en zuid in dit verhaal omgewisseld.\n\nIn de "
         "richtingenleer krijgt elke windrichting een eigen kleur. Het oosten is het begin, het opkomen en het "
         "initiatief; het zuiden het hoogtepunt en de zichtbare prestatie; het westen de ontmoeting en het afronden; "
         "het noorden de wortels en de rust. Een planeet in een richting kleurt die kant van de woonplaats en de "
         "wereld.\n\nLees de acht windrichtingen als een eerste indeling en het azimut als de precieze richting. Twee "
         "planeten met bijna hetzelfde azimut werken samen in die richting, ook als ze in de horoscoop in "
         "verschillende tekens staan."
         "\n\nDe uurhoekastrologie kent een eigen richtingenleer, bijvoorbeeld voor verloren voorwerpen en "
         "reizen. De hoekhuizen wijzen naar de windstreken: het eerste huis naar het oosten, het tiende naar "
         "het zuiden, het zevende naar het westen en het vierde naar het noorden. Ook de tekens krijgen een "
         "richting: de vuurtekens het oosten, de aardetekens het zuiden, de luchttekens het westen en de "
         "watertekens het noorden. Die leer gebruikt de horoscoop, de windroos de werkelijke richting aan de "
         "hemel. Waar beide dezelfde kant aanwijzen, is het beeld sterker; waar ze verschillen, gaat de "
         "windroos over de echte ruimte."},
        {"De windroos in huis — plattegrond en feng shui",
         "Een praktische toepassing is de windroos over de plattegrond van een woning te leggen, met het midden van "
         "het huis als middelpunt en het noorden op het ware noorden (niet het magnetische). Elke planeet wijst dan "
         "naar een deel van het huis. De richting van Venus kan een goede plek zijn voor wat mooi en gezellig moet "
         "zijn, die van Mercurius voor een werkplek, die van Saturnus voor wat rust en structuur vraagt.\n\nDe Chinese "
         "feng shui werkt ook met acht windrichtingen rond het midden van het huis, maar met een eigen stelsel van "
         "elementen en trigrammen. De twee zijn niet hetzelfde en vertalen zich niet één op één. Wie ze combineert, "
         "doet er goed aan ze als twee aparte bronnen te gebruiken die elkaar kunnen bevestigen.\n\nVoor deze "
         "toepassing telt alleen de richting, niet de hoogte. Een planeet ver onder de horizon wijst net zo goed naar "
         "een kamer als een planeet hoog aan de hemel, al geldt zijn werking dan als stiller en meer naar binnen "
         "gericht."
         "\n\nVoor de praktijk: bepaal het midden als het zwaartepunt van de plattegrond, ook bij een "
         "L-vormige woning, en verdeel de cirkel in acht vakken van 45° rond de windrichtingen. Een kompas "
         "wijst naar het magnetische noorden; houd rekening met de miswijzing van de plaats of neem het ware "
         "noorden van een topografische kaart. Gebruik in de eerste plaats de geboortehoroscoop; sommige "
         "astrologen leggen daarnaast de horoscoop van het moment waarop men het huis betrok. Lees een "
         "planeet in een vak samen met zijn staat in de horoscoop: een zwakke of gespannen Mars in de "
         "slaapkamer vraagt om een andere aanpak dan een sterke Mars in de werkruimte."},
        {"Windroos versus Local Space & astrocartografie",
         "De windroos, de lokale ruimte en de astrocartografie gebruiken dezelfde hemel op drie schalen. De windroos "
         "is de blik vanaf de geboorteplaats zelf: de richtingen rond de plek waar je staat.\n\nDe lokale ruimte trekt "
         "dezelfde azimuten door als grote cirkels over de aarde. Elke lijn loopt vanaf de geboorteplaats in de "
         "richting van een planeet over de hele wereld. Zo zie je welke steden en landen in de richting van Venus of "
         "Saturnus liggen, en in een stad welke wijken.\n\nDe astrocartografie stelt een andere vraag: waar op aarde "
         "stond een planeet op het geboortemoment op de Ascendant, de Descendant, het MC of het IC? Die lijnen hangen "
         "niet van de geboorteplaats af, alleen van het moment. Gebruik de windroos voor de directe omgeving, de "
         "lokale ruimte voor richtingen vanuit een vaste plek en de astrocartografie voor de keuze tussen plaatsen."
         "\n\nEen hoekplaneet ziet er op de windroos van die plaats herkenbaar uit. Een planeet op een AC- of "
         "DC-lijn staat op de horizon, in het oosten of het westen; een planeet op een MC- of IC-lijn staat "
         "op de noord-zuidas. Na een verhuizing hebben dezelfde planeten op hetzelfde moment een ander azimut "
         "en een andere hoogte. Wie de windroos van een nieuwe woonplaats wil zien, maakt een horoscoop voor "
         "hetzelfde moment in wereldtijd op die plaats en opent daarvan de windroos. De windroos van de "
         "geboorteplaats blijft de basis; die van de woonplaats laat zien hoe de richtingen daar liggen."},
    };
}

EducatieSecties WindroosEducatieContent::AstroloogEn()
{
    return {
        {"The astrological compass rose — what is it?",
         "The wind rose shows the sky as it stood over the place of birth at the moment of birth. North is at the top, "
         "east to the right, south at the bottom and west to the left, as on a map. Every point of the chart stands in "
         "the compass direction in which it really stood in the sky: the Sun climbing in the south-east in the "
         "morning, the Moon just setting in the west.\n\nThe ordinary chart measures along the ecliptic and looks at "
         "signs and houses. The wind rose looks at the space around the person: where on the horizon does a planet "
         "stand, and how high is it? This gives the chart a direction in the landscape that can be compared with where "
         "someone lives, works or travels.\n\nThe wind rose adds no new positions. It is the same sky drawn another "
         "way, with north as the fixed point instead of the Ascendant."
         "\n\nThe wind rose is computed from the same positions as the chart, for the moment and place of "
         "birth, so it is also a good check on the house picture. A planet in the twelfth house stands just "
         "above the eastern horizon and has only just risen; a planet in the first house stands just below it "
         "and is still to rise. A planet in the tenth house stands high, in the northern hemisphere usually "
         "in the south, and a planet in the fourth house lies deep below the feet. Once you learn to see the "
         "chart this way, you read the sky as a landscape and not only as a circle of signs."},
        {"Azimuth, altitude and the layout of the map",
         "Every point has two horizontal coordinates. The azimuth is the compass bearing, measured from north (0°) "
         "through east (90°), south (180°) and west (270°). The altitude is the angle above the horizon: 0° on the "
         "horizon, +90° straight overhead at the zenith, −90° straight below at the nadir.\n\nIn the drawing the "
         "azimuth gives the direction from the centre and the altitude the distance from it. The zenith is in the "
         "middle, the horizon is the dashed circle and the nadir the outer edge. Points above the horizon lie inside "
         "the dashed circle, points below it in the dark ring outside.\n\nThe labels stand on a ring of their own so "
         "that they do not cover each other; a thin line joins each label to the point's true place. The number beside "
         "a label is the altitude in whole degrees, and the small triangle points up above the horizon and down below "
         "it. Hover over a label for the exact azimuth and altitude to a tenth of a degree.\n\nThe altitude is the "
         "true altitude, without the refraction of light in the atmosphere. For the lunar nodes and the Black Moon, "
         "which are not bodies, the program works with their place on the ecliptic."
         "\n\nAll positions are geocentric: the program computes as if the observer stood at the centre of "
         "the earth, as the chart itself does. For the Sun and the planets this makes no visible difference, "
         "but the Moon is so close that her altitude in the real sky of the birthplace is up to about 1° "
         "lower than the wind rose shows. The difference is greatest at the horizon and vanishes at the "
         "zenith. A Moon drawn at +0.5° on the wind rose may therefore have stood just below the horizon for "
         "someone at the birthplace."},
        {"Above and below the horizon",
         "The horizon divides the sky into a visible and an invisible half. In the chart this corresponds roughly to "
         "houses 7 to 12 above and houses 1 to 6 below the horizon. Because the wind rose uses the real altitude, a "
         "planet with a large ecliptic latitude, such as Pluto or at times the Moon, can stand just on the other side "
         "of the horizon from what its house suggests.\n\nTraditionally the upper half stands for the visible, public "
         "life: what others see of you. The lower half is private, inner and hidden life. A chart with nearly "
         "everything above the horizon points to someone who shows themselves in the world; nearly everything below to "
         "someone who builds inwardly first.\n\nWatch the points close to the horizon: they are rising or setting and "
         "in the old teaching carry extra strength, like planets near the Ascendant or the Descendant."
         "\n\nHow high a planet can climb depends on its declination and on the geographic latitude. In the "
         "northern hemisphere the altitude at culmination in the south is 90° minus the latitude plus the "
         "declination. At 52° north the Sun therefore stands about 61.5° high at the end of June and only "
         "14.5° at the end of December. A low altitude thus speaks first of season and place and only then of "
         "a planet's strength. Compare altitudes mainly within one chart: which planet stands highest, which "
         "lowest, and which lies closest to the horizon."},
        {"Above/below the horizon by sect (classical)",
         "Classical astrology divides charts into day and night charts. With the Sun above the horizon the chart is a "
         "day chart; with the Sun below it, a night chart. The wind rose shows this at a glance: when the Sun's glyph "
         "lies inside the dashed circle, the chart is a day chart.\n\nThe planets belong to a sect. The Sun, Jupiter "
         "and Saturn are diurnal, the Moon, Venus and Mars nocturnal; Mercury follows the side on which it stands from "
         "the Sun. A diurnal planet does best above the horizon in a day chart and below it in a night chart; a "
         "nocturnal planet the other way round. When a planet also stands in a sign of its own gender, this is called "
         "hayz, the strongest form of agreement with its sect.\n\nSect also decides which benefic helps most and which "
         "malefic harms most: in a day chart Jupiter is the benefic of the sect and Mars the malefic out of sect; in a "
         "night chart Venus and Saturn."
         "\n\nFor the Sun, which stands on the ecliptic, the wind rose and the houses nearly always give the "
         "same answer about day or night. Only close to the horizon does it matter that the wind rose gives "
         "the true altitude of the centre of the disc, without refraction: at a sunrise seen with the eye, "
         "the centre still lies a good half degree below the horizon. Mercury belongs to the day when it "
         "rises before the Sun as a morning star and to the night when it sets after the Sun as an evening star. "
         "As a morning star it runs ahead of the Sun in the daily motion: it rises, culminates and sets "
         "before the Sun."},
        {"Reading the compass directions",
         "In the northern hemisphere a planet rises in the east, culminates in the south and sets in the west. The "
         "north is the region of what passes midnight below the horizon; only with a large northern declination does a "
         "planet stand there above the horizon, like the Sun on a summer evening in the north-west. In the southern "
         "hemisphere north and south swap places in this account.\n\nIn the teaching of directions each compass point "
         "has its own colour. East is the beginning, rising and initiative; south the peak and visible achievement; "
         "west the meeting and completion; north the roots and rest. A planet in a direction colours that side of the "
         "home and of the world.\n\nRead the eight winds as a first division and the azimuth as the precise bearing. "
         "Two planets with nearly the same azimuth work together in that direction, even when they stand in different "
         "signs of the chart."
         "\n\nHorary astrology has its own teaching of directions, for lost objects and journeys, for "
         "example. The angular houses point to the winds: the first house to the east, the tenth to the "
         "south, the seventh to the west and the fourth to the north. The signs are given directions too: the "
         "fire signs the east, the earth signs the south, the air signs the west and the water signs the "
         "north. That teaching uses the chart; the wind rose uses the real direction in the sky. Where both "
         "point to the same side, the picture is stronger; where they differ, the wind rose speaks of actual "
         "space."},
        {"The compass rose at home — floor plan and feng shui",
         "A practical use is to lay the wind rose over the floor plan of a home, with the centre of the house at the "
         "centre and north on true north (not magnetic north). Each planet then points to a part of the house. The "
         "direction of Venus can be a good place for what should be beautiful and welcoming, that of Mercury for a "
         "workplace, that of Saturn for what needs quiet and structure.\n\nChinese feng shui also works with eight "
         "directions around the centre of the house, but with its own system of elements and trigrams. The two are not "
         "the same and do not translate one to one. Whoever combines them does well to use them as two separate "
         "sources that can confirm each other.\n\nFor this use only the direction counts, not the altitude. A planet "
         "far below the horizon points to a room just as well as one high in the sky, though its working is then held "
         "to be quieter and more inward."
         "\n\nIn practice, find the centre as the centre of gravity of the floor plan, also for an L-shaped "
         "home, and divide the circle into eight sectors of 45° around the winds. A compass points to "
         "magnetic north; allow for the local magnetic declination or take true north from a topographic map. "
         "Use the natal chart first; some astrologers also lay down the chart of the moment the household "
         "moved in. Read a planet in a sector together with its condition in the chart: a weak or afflicted "
         "Mars in the bedroom calls for a different approach than a strong Mars in the workroom."},
        {"Compass rose versus Local Space & astrocartography",
         "The wind rose, Local Space and astrocartography use the same sky at three scales. The wind rose is the view "
         "from the birthplace itself: the directions around the spot where you stand.\n\nLocal Space extends the same "
         "azimuths as great circles over the earth. Each line runs from the birthplace in the direction of a planet "
         "around the whole world. It shows which cities and countries lie in the direction of Venus or Saturn and, "
         "within a city, which districts.\n\nAstrocartography asks another question: where on earth was a planet on "
         "the Ascendant, the Descendant, the MC or the IC at the moment of birth? Those lines do not depend on the "
         "birthplace, only on the moment. Use the wind rose for the immediate surroundings, Local Space for directions "
         "from a fixed place and astrocartography to choose between places."
         "\n\nAn angular planet looks familiar on the wind rose of that place. A planet on an AC or DC line "
         "stands on the horizon, in the east or the west; a planet on an MC or IC line stands on the "
         "north-south axis. After a move, the same planets at the same moment have another azimuth and "
         "another altitude. To see the wind rose of a new home town, make a chart for the same moment in "
         "universal time at that place and open its wind rose. The wind rose of the birthplace remains the "
         "basis; that of the place of residence shows how the directions lie there."},
    };
}

EducatieSecties WindroosEducatieContent::AstroloogDe()
{
    return {
        {"Die astrologische Windrose — was ist das?",
         "Die Windrose zeigt den Himmel, wie er zum Zeitpunkt der Geburt über dem Geburtsort stand. Norden ist oben, "
         "Osten rechts, Süden unten und Westen links, wie auf einer Landkarte. Jeder Punkt des Horoskops steht in der "
         "Himmelsrichtung, in der er wirklich am Himmel stand: die Sonne, die morgens im Südosten steigt, der Mond, "
         "der gerade im Westen untergeht.\n\nDas gewöhnliche Horoskop misst entlang der Ekliptik und betrachtet "
         "Zeichen und Häuser. Die Windrose betrachtet den Raum um den Menschen: Wo am Horizont steht ein Planet, und "
         "wie hoch steht er? So bekommt das Horoskop eine Richtung in der Landschaft, die sich mit dem Ort vergleichen "
         "lässt, an dem jemand wohnt, arbeitet oder hinreist.\n\nDie Windrose fügt keine neuen Positionen hinzu. Sie "
         "ist derselbe Himmel, anders gezeichnet: mit Norden als festem Punkt statt des Aszendenten."
         "\n\nDie Windrose wird aus denselben Positionen berechnet wie das Horoskop, für den Zeitpunkt und "
         "den Ort der Geburt. Sie ist darum auch eine gute Probe auf das Bild der Häuser. Ein Planet im "
         "zwölften Haus steht knapp über dem östlichen Horizont und ist gerade aufgegangen, ein Planet im "
         "ersten Haus steht knapp darunter und geht erst noch auf. Ein Planet im zehnten Haus steht hoch, auf "
         "der Nordhalbkugel meist im Süden, und ein Planet im vierten Haus tief unter den Füßen. Wer das "
         "Horoskop so sehen lernt, liest den Himmel als Landschaft und nicht nur als Kreis von Zeichen."},
        {"Azimut, Höhe und der Aufbau der Karte",
         "Jeder Punkt hat zwei horizontale Koordinaten. Das Azimut ist die Kompassrichtung, gemessen von Norden (0°) "
         "über Osten (90°), Süden (180°) und Westen (270°). Die Höhe ist der Winkel über dem Horizont: 0° auf dem "
         "Horizont, +90° senkrecht über dem Kopf im Zenit, −90° senkrecht unter den Füßen im Nadir.\n\nIn der "
         "Zeichnung bestimmt das Azimut die Richtung vom Mittelpunkt aus und die Höhe den Abstand zum Mittelpunkt. Der "
         "Zenit liegt in der Mitte, der Horizont ist der gestrichelte Kreis und der Nadir der äußere Rand. Punkte über "
         "dem Horizont liegen also innerhalb des gestrichelten Kreises, Punkte darunter im dunklen Ring "
         "außerhalb.\n\nDie Beschriftungen stehen auf einem eigenen Ring, damit sie sich nicht verdecken; eine dünne "
         "Linie verbindet jede Beschriftung mit dem wirklichen Ort des Punktes. Die Zahl daneben ist die Höhe in "
         "ganzen Grad, das kleine Dreieck zeigt über dem Horizont nach oben und darunter nach unten. Mit der Maus über "
         "einer Beschriftung erscheinen das genaue Azimut und die Höhe auf ein Zehntelgrad.\n\nDie Höhe ist die wahre "
         "Höhe, ohne die Lichtbrechung in der Atmosphäre. Für die Mondknoten und den Schwarzen Mond, die keine "
         "Himmelskörper sind, rechnet das Programm mit ihrem Ort auf der Ekliptik."
         "\n\nAlle Positionen sind geozentrisch: Das Programm rechnet so, als stünde der Beobachter im "
         "Mittelpunkt der Erde, wie im Horoskop selbst. Für die Sonne und die Planeten macht das keinen "
         "sichtbaren Unterschied, aber der Mond steht so nahe, dass seine Höhe am wirklichen Himmel des "
         "Geburtsorts bis zu etwa 1° geringer ist, als die Windrose zeigt. Der Unterschied ist am Horizont am "
         "größten und verschwindet im Zenit. Ein Mond, der in der Windrose +0,5° hoch steht, kann für "
         "jemanden am Geburtsort also knapp unter dem Horizont gestanden haben."},
        {"Über und unter dem Horizont",
         "Der Horizont teilt den Himmel in eine sichtbare und eine unsichtbare Hälfte. Im Horoskop entspricht das "
         "ungefähr den Häusern 7 bis 12 über und 1 bis 6 unter dem Horizont. Weil die Windrose die wirkliche Höhe "
         "verwendet, kann ein Planet mit großer ekliptikaler Breite, etwa Pluto oder zuweilen der Mond, knapp auf der "
         "anderen Seite des Horizonts stehen, als sein Haus vermuten lässt.\n\nTraditionell steht die obere Hälfte für "
         "das sichtbare, öffentliche Leben: was andere von einem sehen. Die untere Hälfte ist das private, innere und "
         "verborgene Leben. Ein Horoskop mit fast allem über dem Horizont weist auf jemanden, der sich in der Welt "
         "zeigt; fast alles darunter auf jemanden, der zuerst nach innen baut.\n\nAchten Sie besonders auf die Punkte "
         "nahe am Horizont: Sie gehen auf oder unter und haben in der alten Lehre besondere Kraft, wie Planeten am "
         "Aszendenten oder am Deszendenten."
         "\n\nWie hoch ein Planet steigen kann, hängt von seiner Deklination und von der geografischen Breite "
         "ab. Auf der Nordhalbkugel ist die Höhe bei der Kulmination im Süden 90° minus Breite plus "
         "Deklination. Auf 52° nördlicher Breite steht die Sonne Ende Juni daher etwa 61,5° hoch und Ende "
         "Dezember nur 14,5°. Eine geringe Höhe sagt also zuerst etwas über Jahreszeit und Ort und erst dann "
         "über die Kraft eines Planeten. Vergleichen Sie Höhen deshalb vor allem innerhalb eines Horoskops: "
         "Welcher Planet steht am höchsten, welcher am tiefsten, welcher am nächsten am Horizont?"},
        {"Über/unter dem Horizont nach Sekte (klassisch)",
         "Die klassische Astrologie teilt die Horoskope in Tag- und Nachthoroskope. Steht die Sonne über dem Horizont, "
         "ist es ein Taghoroskop; steht sie darunter, ein Nachthoroskop. Die Windrose zeigt das auf einen Blick: Liegt "
         "das Sonnensymbol innerhalb des gestrichelten Kreises, ist das Horoskop ein Taghoroskop.\n\nDie Planeten "
         "gehören zu einer Sekte. Sonne, Jupiter und Saturn sind Tagplaneten, Mond, Venus und Mars Nachtplaneten; "
         "Merkur folgt der Seite, auf der er von der Sonne aus steht. Ein Tagplanet steht am besten über dem Horizont "
         "in einem Taghoroskop und unter dem Horizont in einem Nachthoroskop; ein Nachtplanet umgekehrt. Steht ein "
         "Planet außerdem in einem Zeichen seines eigenen Geschlechts, spricht man von Hayz, der stärksten Form der "
         "Übereinstimmung mit seiner Sekte.\n\nDie Sekte entscheidet auch, welcher Wohltäter am meisten hilft und "
         "welcher Übeltäter am meisten schadet: im Taghoroskop ist Jupiter der Wohltäter der Sekte und Mars der "
         "Übeltäter außerhalb der Sekte, im Nachthoroskop Venus und Saturn."
         "\n\nFür die Sonne, die auf der Ekliptik steht, geben die Windrose und die Häuser fast immer "
         "dieselbe Antwort über Tag oder Nacht. Nur nahe am Horizont zählt, dass die Windrose die wahre Höhe "
         "der Scheibenmitte angibt, ohne Lichtbrechung: Bei einem Sonnenaufgang, den man mit dem Auge sieht, "
         "steht die Mitte noch gut einen halben Grad unter dem Horizont. Merkur gehört zum Tag, wenn er als "
         "Morgenstern vor der Sonne aufgeht, und zur Nacht, wenn er als Abendstern nach ihr untergeht. Als "
         "Morgenstern läuft er der Sonne in der täglichen Bewegung voraus: Er geht früher auf, kulminiert "
         "früher und geht früher unter."},
        {"Die Himmelsrichtungen lesen",
         "Auf der Nordhalbkugel geht ein Planet im Osten auf, erreicht im Süden seinen höchsten Stand und geht im "
         "Westen unter. Der Norden ist der Bereich dessen, was unter dem Horizont Mitternacht durchläuft; nur bei "
         "großer nördlicher Deklination steht ein Planet dort über dem Horizont, wie die Sonne an einem Sommerabend im "
         "Nordwesten. Auf der Südhalbkugel tauschen Norden und Süden in dieser Beschreibung die Plätze.\n\nIn der "
         "Richtungslehre hat jede Himmelsrichtung ihre eigene Färbung. Osten ist der Anfang, das Aufsteigen und die "
         "Initiative; Süden der Höhepunkt und die sichtbare Leistung; Westen die Begegnung und der Abschluss; Norden "
         "die Wurzeln und die Ruhe. Ein Planet in einer Richtung färbt diese Seite des Wohnorts und der Welt.\n\nLesen "
         "Sie die acht Windrichtungen als erste Einteilung und das Azimut als genaue Richtung. Zwei Planeten mit fast "
         "demselben Azimut wirken in dieser Richtung zusammen, auch wenn sie im Horoskop in verschiedenen Zeichen "
         "stehen."
         "\n\nDie Stundenastrologie kennt eine eigene Richtungslehre, etwa für verlorene Gegenstände und "
         "Reisen. Die Eckhäuser weisen auf die Himmelsrichtungen: das erste Haus nach Osten, das zehnte nach "
         "Süden, das siebte nach Westen und das vierte nach Norden. Auch die Zeichen erhalten eine Richtung: "
         "die Feuerzeichen den Osten, die Erdzeichen den Süden, die Luftzeichen den Westen und die "
         "Wasserzeichen den Norden. Diese Lehre verwendet das Horoskop, die Windrose die wirkliche Richtung "
         "am Himmel. Wo beide auf dieselbe Seite weisen, ist das Bild stärker; wo sie sich unterscheiden, "
         "spricht die Windrose vom wirklichen Raum."},
        {"Die Windrose im Haus — Grundriss und Feng Shui",
         "Eine praktische Anwendung ist, die Windrose über den Grundriss einer Wohnung zu legen, mit der Mitte des "
         "Hauses als Mittelpunkt und Norden auf geografisch Nord (nicht magnetisch Nord). Jeder Planet zeigt dann auf "
         "einen Teil des Hauses. Die Richtung der Venus kann ein guter Ort für das sein, was schön und gemütlich sein "
         "soll, die des Merkur für einen Arbeitsplatz, die des Saturn für das, was Ruhe und Struktur braucht.\n\nDas "
         "chinesische Feng Shui arbeitet ebenfalls mit acht Richtungen um die Mitte des Hauses, aber mit einem eigenen "
         "System aus Elementen und Trigrammen. Beide sind nicht dasselbe und lassen sich nicht eins zu eins "
         "übertragen. Wer sie verbindet, nutzt sie am besten als zwei getrennte Quellen, die einander bestätigen "
         "können.\n\nFür diese Anwendung zählt nur die Richtung, nicht die Höhe. Ein Planet tief unter dem Horizont "
         "zeigt ebenso auf einen Raum wie einer hoch am Himmel, auch wenn seine Wirkung dann als stiller und mehr nach "
         "innen gerichtet gilt."
         "\n\nFür die Praxis: Bestimmen Sie die Mitte als Schwerpunkt des Grundrisses, auch bei einer "
         "L-förmigen Wohnung, und teilen Sie den Kreis in acht Sektoren von 45° um die Himmelsrichtungen. Ein "
         "Kompass zeigt nach magnetisch Nord; berücksichtigen Sie die Missweisung des Ortes oder nehmen Sie "
         "das geografische Nord von einer topografischen Karte. Verwenden Sie zuerst das Geburtshoroskop; "
         "manche Astrologen legen zusätzlich das Horoskop des Einzugs auf. Lesen Sie einen Planeten in einem "
         "Sektor zusammen mit seinem Zustand im Horoskop: Ein schwacher oder verletzter Mars im Schlafzimmer "
         "verlangt etwas anderes als ein starker Mars im Arbeitszimmer."},
        {"Windrose, Lokaler Raum und Astrokartografie",
         "Die Windrose, der Lokale Raum und die Astrokartografie verwenden denselben Himmel in drei Maßstäben. Die "
         "Windrose ist der Blick vom Geburtsort selbst: die Richtungen rund um den Ort, an dem man steht.\n\nDer "
         "Lokale Raum verlängert dieselben Azimute als Großkreise über die Erde. Jede Linie läuft vom Geburtsort in "
         "der Richtung eines Planeten um die ganze Welt. So sieht man, welche Städte und Länder in der Richtung der "
         "Venus oder des Saturn liegen, und in einer Stadt, welche Viertel.\n\nDie Astrokartografie stellt eine andere "
         "Frage: Wo auf der Erde stand ein Planet im Geburtsaugenblick am Aszendenten, am Deszendenten, am MC oder am "
         "IC? Diese Linien hängen nicht vom Geburtsort ab, nur vom Zeitpunkt. Nutzen Sie die Windrose für die "
         "unmittelbare Umgebung, den Lokalen Raum für Richtungen von einem festen Ort aus und die Astrokartografie für "
         "die Wahl zwischen Orten."
         "\n\nEin Eckplanet sieht in der Windrose dieses Ortes vertraut aus. Ein Planet auf einer AC- oder "
         "DC-Linie steht auf dem Horizont, im Osten oder Westen; ein Planet auf einer MC- oder IC-Linie steht "
         "auf der Nord-Süd-Achse. Nach einem Umzug haben dieselben Planeten zum selben Zeitpunkt ein anderes "
         "Azimut und eine andere Höhe. Wer die Windrose eines neuen Wohnorts sehen will, erstellt ein "
         "Horoskop für denselben Zeitpunkt in Weltzeit an diesem Ort und öffnet dessen Windrose. Die Windrose "
         "des Geburtsorts bleibt die Grundlage; die des Wohnorts zeigt, wie die Richtungen dort liegen."},
    };
}

EducatieSecties WindroosEducatieContent::AstroloogFr()
{
    return {
        {"La rose des vents astrologique — qu'est-ce que c'est\u00A0?",
         "La rose des vents montre le ciel tel qu'il se trouvait au-dessus du lieu de naissance au moment de la "
         "naissance. Le nord est en haut, l'est à droite, le sud en bas et l'ouest à gauche, comme sur une carte. "
         "Chaque point du thème se trouve dans la direction où il était réellement dans le ciel\u00A0: le Soleil qui "
         "monte au sud-est le matin, la Lune qui se couche à l'ouest.\n\nLe thème ordinaire mesure le long de "
         "l'écliptique et regarde les signes et les maisons. La rose des vents regarde l'espace autour de la "
         "personne\u00A0: où se trouve une planète à l'horizon, et à quelle hauteur\u00A0? Le thème reçoit ainsi une "
         "direction dans le paysage, que l'on peut comparer avec le lieu où quelqu'un vit, travaille ou voyage.\n\nLa "
         "rose des vents n'ajoute aucune position nouvelle. C'est le même ciel, dessiné autrement\u00A0: avec le nord "
         "comme point fixe au lieu de l'Ascendant."
         "\n\nLa rose des vents est calculée à partir des mêmes positions que le thème, pour le moment et le "
         "lieu de naissance. Elle permet donc aussi de vérifier l'image des maisons. Une planète en maison "
         "XII se tient juste au-dessus de l'horizon est et vient de se lever\u00A0; une planète en maison I "
         "se tient juste au-dessous et va encore se lever. Une planète en maison X est haute, dans "
         "l'hémisphère Nord le plus souvent au sud, et une planète en maison IV est loin sous les pieds. En "
         "apprenant à voir le thème ainsi, vous lisez le ciel comme un paysage et non seulement comme un "
         "cercle de signes."},
        {"Azimut, hauteur et la construction de la carte",
         "Chaque point a deux coordonnées horizontales. L'azimut est la direction de la boussole, mesurée depuis le "
         "nord (0°) par l'est (90°), le sud (180°) et l'ouest (270°). La hauteur est l'angle au-dessus de "
         "l'horizon\u00A0: 0° sur l'horizon, +90° à la verticale au zénith, −90° sous les pieds au nadir.\n\nDans le "
         "dessin, l'azimut donne la direction depuis le centre et la hauteur la distance au centre. Le zénith est au "
         "milieu, l'horizon est le cercle en pointillés et le nadir le bord extérieur. Les points au-dessus de "
         "l'horizon se trouvent donc dans le cercle en pointillés, ceux au-dessous dans l'anneau sombre qui "
         "l'entoure.\n\nLes étiquettes se trouvent sur un anneau à part pour ne pas se recouvrir\u00A0; un trait fin "
         "relie chaque étiquette à la place réelle du point. Le nombre à côté est la hauteur en degrés entiers, le "
         "petit triangle pointe vers le haut au-dessus de l'horizon et vers le bas au-dessous. Passez la souris sur "
         "une étiquette pour l'azimut et la hauteur exacts au dixième de degré.\n\nLa hauteur est la hauteur vraie, "
         "sans la réfraction de la lumière dans l'atmosphère. Pour les nœuds lunaires et la Lune noire, qui ne sont "
         "pas des corps, le programme utilise leur place sur l'écliptique."
         "\n\nToutes les positions sont géocentriques\u00A0: le programme calcule comme si l'observateur se "
         "tenait au centre de la Terre, comme le thème lui-même. Pour le Soleil et les planètes, cela ne fait "
         "aucune différence visible, mais la Lune est si proche que sa hauteur dans le ciel réel du lieu de "
         "naissance est jusqu'à 1° environ plus basse que ne le montre la rose des vents. L'écart est le plus "
         "grand à l'horizon et disparaît au zénith. Une Lune dessinée à +0,5° peut donc s'être trouvée juste "
         "sous l'horizon pour quelqu'un au lieu de naissance."},
        {"Au-dessus et au-dessous de l'horizon",
         "L'horizon partage le ciel en une moitié visible et une moitié invisible. Dans le thème, cela correspond à "
         "peu près aux maisons 7 à 12 au-dessus et 1 à 6 au-dessous de l'horizon. Comme la rose des vents utilise la "
         "hauteur réelle, une planète de forte latitude écliptique, comme Pluton ou parfois la Lune, peut se trouver "
         "juste de l'autre côté de l'horizon par rapport à ce que sa maison laisse attendre.\n\nTraditionnellement, la "
         "moitié supérieure représente la vie visible et publique\u00A0: ce que les autres voient de vous. La moitié "
         "inférieure est la vie privée, intérieure et cachée. Un thème presque tout au-dessus de l'horizon indique "
         "quelqu'un qui se montre au monde\u00A0; presque tout au-dessous, quelqu'un qui construit d'abord à "
         "l'intérieur.\n\nSoyez attentif aux points proches de l'horizon\u00A0: ils se lèvent ou se couchent et ont, "
         "dans la doctrine ancienne, une force particulière, comme les planètes près de l'Ascendant ou du Descendant."
         "\n\nLa hauteur qu'une planète peut atteindre dépend de sa déclinaison et de la latitude "
         "géographique. Dans l'hémisphère Nord, la hauteur à la culmination au sud vaut 90° moins la latitude "
         "plus la déclinaison. À 52° de latitude nord, le Soleil monte ainsi à 61,5° environ fin juin et à "
         "14,5° seulement fin décembre. Une faible hauteur parle donc d'abord de la saison et du lieu, et "
         "ensuite seulement de la force d'une planète. Comparez les hauteurs surtout à l'intérieur d'un même "
         "thème\u00A0: quelle planète est la plus haute, laquelle la plus basse, laquelle la plus proche de "
         "l'horizon\u00A0?"},
        {"Au-dessus/au-dessous de l'horizon selon la secte (classique)",
         "L'astrologie classique distingue les thèmes de jour et de nuit. Si le Soleil est au-dessus de l'horizon, "
         "c'est un thème diurne\u00A0; s'il est au-dessous, un thème nocturne. La rose des vents le montre d'un coup "
         "d'œil\u00A0: si le symbole du Soleil est dans le cercle en pointillés, le thème est diurne.\n\nLes planètes "
         "appartiennent à une secte. Le Soleil, Jupiter et Saturne sont diurnes, la Lune, Vénus et Mars "
         "nocturnes\u00A0; Mercure suit le côté où il se trouve par rapport au Soleil. Une planète diurne est au mieux "
         "au-dessus de l'horizon dans un thème diurne et au-dessous dans un thème nocturne\u00A0; une planète "
         "nocturne, l'inverse. Si la planète se trouve en outre dans un signe de son propre genre, on parle de hayz, "
         "la forme la plus forte d'accord avec sa secte.\n\nLa secte décide aussi quel bénéfique aide le plus et quel "
         "maléfique nuit le plus\u00A0: dans un thème diurne, Jupiter est le bénéfique de la secte et Mars le "
         "maléfique hors secte\u00A0; dans un thème nocturne, Vénus et Saturne."
         "\n\nPour le Soleil, qui se trouve sur l'écliptique, la rose des vents et les maisons donnent "
         "presque toujours la même réponse sur le jour ou la nuit. Près de l'horizon seulement, il compte que "
         "la rose des vents donne la hauteur vraie du centre du disque, sans réfraction\u00A0: lors d'un "
         "lever de Soleil vu à l'œil, le centre est encore à un bon demi-degré sous l'horizon. Mercure "
         "appartient au jour quand il se lève avant le Soleil comme étoile du matin, et à la nuit quand il se "
         "couche après lui comme étoile du soir. Étoile du matin, il précède le Soleil dans le mouvement "
         "diurne\u00A0: il se lève, culmine et se couche avant lui."},
        {"Lire les directions cardinales",
         "Dans l'hémisphère nord, une planète se lève à l'est, culmine au sud et se couche à l'ouest. Le nord est la "
         "région de ce qui passe minuit sous l'horizon\u00A0; seule une forte déclinaison nord y place une planète "
         "au-dessus de l'horizon, comme le Soleil un soir d'été au nord-ouest. Dans l'hémisphère sud, le nord et le "
         "sud échangent leur rôle dans ce récit.\n\nDans la doctrine des directions, chaque point cardinal a sa "
         "couleur. L'est est le commencement, le lever et l'initiative\u00A0; le sud le sommet et la réussite "
         "visible\u00A0; l'ouest la rencontre et l'achèvement\u00A0; le nord les racines et le repos. Une planète dans "
         "une direction colore ce côté du logement et du monde.\n\nLisez les huit vents comme une première division et "
         "l'azimut comme la direction précise. Deux planètes de presque même azimut agissent ensemble dans cette "
         "direction, même si elles sont dans des signes différents du thème."
         "\n\nL'astrologie horaire a sa propre doctrine des directions, par exemple pour les objets perdus et "
         "les voyages. Les maisons angulaires désignent les points cardinaux\u00A0: la maison I l'est, la "
         "maison X le sud, la maison VII l'ouest et la maison IV le nord. Les signes reçoivent aussi une "
         "direction\u00A0: les signes de feu l'est, les signes de terre le sud, les signes d'air l'ouest et "
         "les signes d'eau le nord. Cette doctrine se sert du thème, la rose des vents de la direction réelle "
         "dans le ciel. Quand les deux désignent le même côté, l'image est plus forte\u00A0; quand elles "
         "diffèrent, la rose des vents parle de l'espace réel."},
        {"La rose des vents à la maison — plan et feng shui",
         "Une application pratique consiste à poser la rose des vents sur le plan d'un logement, le centre de la "
         "maison au centre et le nord sur le nord géographique (non le nord magnétique). Chaque planète désigne alors "
         "une partie de la maison. La direction de Vénus peut convenir à ce qui doit être beau et accueillant, celle "
         "de Mercure à un poste de travail, celle de Saturne à ce qui demande calme et structure.\n\nLe feng shui "
         "chinois travaille aussi avec huit directions autour du centre de la maison, mais avec son propre système "
         "d'éléments et de trigrammes. Les deux ne sont pas identiques et ne se traduisent pas terme à terme. Qui les "
         "associe gagne à les utiliser comme deux sources distinctes qui peuvent se confirmer.\n\nPour cet usage, "
         "seule la direction compte, pas la hauteur. Une planète loin sous l'horizon désigne une pièce tout aussi bien "
         "qu'une planète haute dans le ciel, même si son action passe alors pour plus discrète et plus intérieure."
         "\n\nEn pratique, prenez comme centre le centre de gravité du plan, même pour un logement en L, et "
         "divisez le cercle en huit secteurs de 45° autour des vents. Une boussole indique le nord "
         "magnétique\u00A0: tenez compte de la déclinaison magnétique du lieu ou prenez le nord géographique "
         "sur une carte topographique. Servez-vous d'abord du thème natal\u00A0; certains astrologues y "
         "ajoutent le thème du moment de l'emménagement. Lisez une planète dans un secteur avec son état dans "
         "le thème\u00A0: un Mars faible ou affligé dans la chambre demande une autre approche qu'un Mars "
         "fort dans le bureau."},
        {"Rose des vents, espace local et astrocartographie",
         "La rose des vents, l'espace local et l'astrocartographie utilisent le même ciel à trois échelles. La rose "
         "des vents est le regard depuis le lieu de naissance lui-même\u00A0: les directions autour de l'endroit où "
         "l'on se tient.\n\nL'espace local prolonge les mêmes azimuts en grands cercles sur la Terre. Chaque ligne "
         "part du lieu de naissance dans la direction d'une planète et fait le tour du monde. On voit ainsi quelles "
         "villes et quels pays se trouvent dans la direction de Vénus ou de Saturne et, dans une ville, quels "
         "quartiers.\n\nL'astrocartographie pose une autre question\u00A0: où sur Terre une planète était-elle à "
         "l'Ascendant, au Descendant, au MC ou au FC au moment de la naissance\u00A0? Ces lignes ne dépendent pas du "
         "lieu de naissance, seulement du moment. Utilisez la rose des vents pour l'environnement immédiat, l'espace "
         "local pour les directions depuis un lieu fixe et l'astrocartographie pour choisir entre des lieux."
         "\n\nUne planète angulaire a un aspect familier sur la rose des vents de ce lieu. Une planète sur "
         "une ligne AC ou DC se tient sur l'horizon, à l'est ou à l'ouest\u00A0; une planète sur une ligne MC "
         "ou IC se tient sur l'axe nord-sud. Après un déménagement, les mêmes planètes au même moment ont un "
         "autre azimut et une autre hauteur. Pour voir la rose des vents d'une nouvelle ville, établissez un "
         "thème pour le même moment en temps universel à cet endroit et ouvrez sa rose des vents. La rose des "
         "vents du lieu de naissance reste la base\u00A0; celle du lieu de résidence montre comment les "
         "directions s'y disposent."},
    };
}

EducatieSecties WindroosEducatieContent::BeginnerNl()
{
    return {
        {"Wat is de windroos?",
         "De windroos is een kaart van de hemel zoals je die zag op de plek en het moment van je geboorte. Het noorden "
         "staat boven, het oosten rechts, net als op een gewone kaart.\n\nIn het midden zit het punt recht boven je "
         "hoofd. De gestippelde cirkel is de horizon. Alles binnen die cirkel stond aan de zichtbare hemel, alles "
         "daarbuiten onder de horizon.\n\nElke planeet staat in de richting waarin hij toen echt stond. Zo zie je "
         "bijvoorbeeld dat de Zon in het zuiden hoog aan de hemel stond, of dat de Maan net in het oosten opkwam."
         "\n\nHet is geen nieuwe horoscoop: de planeten staan in dezelfde tekens en huizen als in je gewone "
         "kaart. Alleen de tekening is anders, met de windrichtingen in plaats van de dierenriem. Daarom ziet "
         "de windroos er voor twee mensen die op dezelfde dag geboren zijn, maar op een ander uur of een "
         "andere plaats, heel anders uit."},
        {"Hoe lees je de kaart?",
         "Kijk eerst naar de richting: een planeet rechts van het midden stond in het oosten, links in het westen, "
         "boven in het noorden en onder in het zuiden.\n\nKijk dan naar de afstand tot het midden. Hoe dichter bij het "
         "midden, hoe hoger de planeet aan de hemel stond. Op de gestippelde cirkel stond hij precies op de horizon, "
         "aan de buitenrand recht onder je voeten.\n\nBij elk symbool staat een getal: de hoogte in graden. Het "
         "driehoekje wijst omhoog als de planeet boven de horizon stond en omlaag als hij eronder stond. Houd de muis "
         "boven een symbool voor de precieze waarden."
         "\n\nEen kleine kanttekening bij de Maan: het programma rekent haar hoogte vanuit het middelpunt van "
         "de aarde. Vanaf de grond gezien stond ze tot ongeveer een graad lager. Staat de Maan op de windroos "
         "vlak boven de horizon, dan kan ze in werkelijkheid net onder de horizon hebben gestaan."},
        {"'Mars in het noorden' — wat betekent dat?",
         "Staat Mars in het noorden van je windroos, dan stond Mars bij je geboorte in die richting vanaf je "
         "geboorteplaats. Astrologen verbinden de energie van een planeet met zijn richting: Mars geeft daar actie, "
         "moed en soms strijd.\n\nDat kun je letterlijk lezen, bijvoorbeeld voor een reis of een verhuizing naar het "
         "noorden, of voor het noordelijke deel van je huis. Je kunt het ook als beeld lezen: het noorden staat voor "
         "rust en wortels, en Mars brengt daar beweging in.\n\nHet gaat om een accent, geen voorspelling. Vergelijk "
         "het altijd met de rest van je horoscoop."
         "\n\nZo werkt het met elke planeet. Venus in het westen legt de nadruk op liefde en samenwerking in "
         "die richting, Saturnus in het zuiden op werk en verantwoordelijkheid. Staat de planeet ook hoog aan "
         "de hemel, dan is het accent zichtbaarder voor anderen; staat hij diep onder de horizon, dan werkt "
         "het meer in stilte."},
        {"Wat kun je ermee doen?",
         "Je kunt de windroos gebruiken om te zien welke richtingen in je leven een planeet meekrijgen. Sommige mensen "
         "leggen haar over de plattegrond van hun huis om een werkplek of een rustige hoek te kiezen.\n\nJe ziet er "
         "ook meteen of je geboren bent met de Zon boven de horizon, overdag, of eronder, 's nachts. In de klassieke "
         "astrologie maakt dat verschil voor hoe de planeten werken.\n\nWil je verder kijken dan je geboorteplaats, "
         "gebruik dan de lokale ruimte, die dezelfde richtingen over de wereldkaart trekt, of de astrocartografie."
         "\n\nBegin eenvoudig: zoek de Zon en de Maan op en kijk in welke richting en hoe hoog ze stonden. "
         "Kijk daarna naar de planeet die in je horoscoop het sterkst spreekt, bijvoorbeeld de heerser van je "
         "Ascendant. Zo leer je de kaart stap voor stap kennen en zie je welke richtingen voor jou iets "
         "betekenen."},
    };
}

EducatieSecties WindroosEducatieContent::BeginnerEn()
{
    return {
        {"What is the compass rose?",
         "The wind rose is a map of the sky as you would have seen it at the place and moment of your birth. North is "
         "at the top and east to the right, just as on an ordinary map.\n\nThe centre is the point straight above your "
         "head. The dashed circle is the horizon. Everything inside that circle was in the visible sky, everything "
         "outside it below the horizon.\n\nEvery planet stands in the direction in which it really stood at the time. "
         "You can see, for example, that the Sun stood high in the south, or that the Moon was just rising in the "
         "east."
         "\n\nIt is not a new chart: the planets stand in the same signs and houses as in your ordinary "
         "chart. Only the drawing is different, with the compass directions instead of the zodiac. That is "
         "why the wind rose looks quite different for two people born on the same day but at another hour or "
         "in another place, even though their planets are almost the same."},
        {"How do you read the map?",
         "Look at the direction first: a planet to the right of the centre stood in the east, to the left in the west, "
         "at the top in the north and at the bottom in the south.\n\nThen look at the distance from the centre. The "
         "closer to the centre, the higher the planet stood in the sky. On the dashed circle it stood exactly on the "
         "horizon, at the outer edge straight below your feet.\n\nEach glyph has a number beside it: the altitude in "
         "degrees. The small triangle points up when the planet was above the horizon and down when it was below. Hold "
         "the mouse over a glyph for the exact values."
         "\n\nA small note about the Moon: the program computes her altitude from the centre of the earth. "
         "Seen from the ground she stood up to about one degree lower. When the Moon on the wind rose stands "
         "just above the horizon, she may in fact have stood just below it, so treat a Moon very close to the "
         "horizon as uncertain."},
        {"'Mars in the north' — what does that mean?",
         "When Mars is in the north of your wind rose, Mars stood in that direction from your birthplace when you were "
         "born. Astrologers link the energy of a planet with its direction: there Mars brings action, courage and at "
         "times conflict.\n\nYou can read this literally, for example for a journey or a move to the north, or for the "
         "northern part of your home. You can also read it as an image: the north stands for rest and roots, and Mars "
         "brings movement into them.\n\nIt is an emphasis, not a prediction. Always compare it with the rest of your "
         "chart."
         "\n\nIt works the same way with every planet. Venus in the west puts the emphasis on love and "
         "partnership in that direction, Saturn in the south on work and responsibility. When the planet also "
         "stands high in the sky, the emphasis is more visible to others; when it lies deep below the "
         "horizon, it works more quietly, in the background."},
        {"What can you do with it?",
         "You can use the wind rose to see which directions in your life carry a planet. Some people lay it over the "
         "floor plan of their home to choose a workplace or a quiet corner.\n\nIt also shows at once whether you were "
         "born with the Sun above the horizon, by day, or below it, at night. In classical astrology that makes a "
         "difference to how the planets work.\n\nTo look further than your birthplace, use Local Space, which draws "
         "the same directions over the world map, or astrocartography."
         "\n\nStart simply: find the Sun and the Moon and see in which direction and how high they stood. "
         "Then look at the planet that speaks most strongly in your chart, for example the ruler of your "
         "Ascendant. In this way you get to know the map step by step and see which directions mean something "
         "to you and which matter less for now."},
    };
}

EducatieSecties WindroosEducatieContent::BeginnerDe()
{
    return {
        {"Was ist die Windrose?",
         "Die Windrose ist eine Karte des Himmels, wie man ihn am Ort und im Augenblick der eigenen Geburt gesehen "
         "hätte. Norden ist oben und Osten rechts, genau wie auf einer gewöhnlichen Karte.\n\nIn der Mitte liegt der "
         "Punkt senkrecht über dem Kopf. Der gestrichelte Kreis ist der Horizont. Alles innerhalb dieses Kreises stand "
         "am sichtbaren Himmel, alles außerhalb unter dem Horizont.\n\nJeder Planet steht in der Richtung, in der er "
         "damals wirklich stand. So sieht man zum Beispiel, dass die Sonne hoch im Süden stand oder dass der Mond "
         "gerade im Osten aufging."
         "\n\nEs ist kein neues Horoskop: Die Planeten stehen in denselben Zeichen und Häusern wie in Ihrem "
         "gewohnten Horoskop. Nur die Zeichnung ist anders, mit den Himmelsrichtungen statt des Tierkreises. "
         "Darum sieht die Windrose für zwei Menschen, die am selben Tag, aber zu einer anderen Stunde oder an "
         "einem anderen Ort geboren sind, ganz verschieden aus."},
        {"Wie liest man die Karte?",
         "Schauen Sie zuerst auf die Richtung: Ein Planet rechts von der Mitte stand im Osten, links im Westen, oben "
         "im Norden und unten im Süden.\n\nSchauen Sie dann auf den Abstand zur Mitte. Je näher an der Mitte, desto "
         "höher stand der Planet am Himmel. Auf dem gestrichelten Kreis stand er genau auf dem Horizont, am äußeren "
         "Rand senkrecht unter den Füßen.\n\nNeben jedem Symbol steht eine Zahl: die Höhe in Grad. Das kleine Dreieck "
         "zeigt nach oben, wenn der Planet über dem Horizont stand, und nach unten, wenn er darunter stand. Halten Sie "
         "die Maus über ein Symbol, um die genauen Werte zu sehen."
         "\n\nEine kleine Anmerkung zum Mond: Das Programm berechnet seine Höhe vom Mittelpunkt der Erde aus. "
         "Vom Boden aus gesehen stand er bis zu etwa einem Grad tiefer. Steht der Mond in der Windrose knapp "
         "über dem Horizont, kann er in Wirklichkeit knapp darunter gestanden haben."},
        {"„Mars im Norden“ — was bedeutet das?",
         "Steht Mars im Norden Ihrer Windrose, dann stand Mars bei Ihrer Geburt in dieser Richtung vom Geburtsort aus. "
         "Astrologen verbinden die Energie eines Planeten mit seiner Richtung: Mars bringt dort Tatkraft, Mut und "
         "manchmal Streit.\n\nDas lässt sich wörtlich lesen, etwa für eine Reise oder einen Umzug nach Norden oder für "
         "den nördlichen Teil der Wohnung. Man kann es auch als Bild lesen: Der Norden steht für Ruhe und Wurzeln, und "
         "Mars bringt Bewegung hinein.\n\nEs geht um eine Betonung, nicht um eine Vorhersage. Vergleichen Sie es immer "
         "mit dem übrigen Horoskop."
         "\n\nSo funktioniert es mit jedem Planeten. Venus im Westen betont Liebe und Partnerschaft in dieser "
         "Richtung, Saturn im Süden Arbeit und Verantwortung. Steht der Planet außerdem hoch am Himmel, ist "
         "der Akzent für andere sichtbarer; steht er tief unter dem Horizont, wirkt er eher im Stillen."},
        {"Was kann man damit anfangen?",
         "Mit der Windrose sieht man, welche Richtungen im eigenen Leben einen Planeten tragen. Manche legen sie über "
         "den Grundriss ihrer Wohnung, um einen Arbeitsplatz oder eine ruhige Ecke zu wählen.\n\nSie zeigt auch "
         "sofort, ob man mit der Sonne über dem Horizont geboren ist, also am Tag, oder darunter, in der Nacht. In der "
         "klassischen Astrologie macht das einen Unterschied für die Wirkung der Planeten.\n\nWer über den Geburtsort "
         "hinausschauen möchte, nutzt den Lokalen Raum, der dieselben Richtungen über die Weltkarte zieht, oder die "
         "Astrokartografie."
         "\n\nBeginnen Sie einfach: Suchen Sie die Sonne und den Mond und sehen Sie nach, in welcher Richtung "
         "und wie hoch sie standen. Schauen Sie danach auf den Planeten, der in Ihrem Horoskop am stärksten "
         "spricht, etwa den Herrscher Ihres Aszendenten. So lernen Sie die Karte Schritt für Schritt kennen."},
    };
}

EducatieSecties WindroosEducatieContent::BeginnerFr()
{
    return {
        {"Qu'est-ce que la rose des vents\u00A0?",
         "La rose des vents est une carte du ciel tel que vous l'auriez vu au lieu et au moment de votre naissance. Le "
         "nord est en haut et l'est à droite, comme sur une carte ordinaire.\n\nAu centre se trouve le point juste "
         "au-dessus de votre tête. Le cercle en pointillés est l'horizon. Tout ce qui est à l'intérieur de ce cercle "
         "était dans le ciel visible, tout ce qui est à l'extérieur sous l'horizon.\n\nChaque planète se trouve dans "
         "la direction où elle était réellement à ce moment. Vous voyez par exemple que le Soleil était haut au sud, "
         "ou que la Lune se levait à l'est."
         "\n\nCe n'est pas un nouveau thème\u00A0: les planètes sont dans les mêmes signes et les mêmes "
         "maisons que dans votre thème habituel. Seul le dessin change, avec les points cardinaux au lieu du "
         "zodiaque. C'est pourquoi la rose des vents de deux personnes nées le même jour, à une autre heure "
         "ou dans un autre lieu, est très différente."},
        {"Comment lire la carte\u00A0?",
         "Regardez d'abord la direction\u00A0: une planète à droite du centre était à l'est, à gauche à l'ouest, en "
         "haut au nord et en bas au sud.\n\nRegardez ensuite la distance au centre. Plus elle est proche du centre, "
         "plus la planète était haute dans le ciel. Sur le cercle en pointillés, elle était exactement sur "
         "l'horizon\u00A0; au bord extérieur, juste sous vos pieds.\n\nÀ côté de chaque symbole figure un "
         "nombre\u00A0: la hauteur en degrés. Le petit triangle pointe vers le haut quand la planète était au-dessus "
         "de l'horizon et vers le bas quand elle était au-dessous. Gardez la souris sur un symbole pour voir les "
         "valeurs exactes."
         "\n\nUne petite remarque sur la Lune\u00A0: le programme calcule sa hauteur depuis le centre de la "
         "Terre. Vue du sol, elle était jusqu'à un degré environ plus basse. Si la Lune est dessinée juste "
         "au-dessus de l'horizon, elle se trouvait peut-être en réalité juste au-dessous."},
        {"«\u00A0Mars au nord\u00A0» — qu'est-ce que cela signifie\u00A0?",
         "Si Mars est au nord de votre rose des vents, Mars se trouvait dans cette direction depuis votre lieu de "
         "naissance quand vous êtes né. Les astrologues relient l'énergie d'une planète à sa direction\u00A0: Mars y "
         "apporte l'action, le courage et parfois le conflit.\n\nVous pouvez le lire à la lettre, par exemple pour un "
         "voyage ou un déménagement vers le nord, ou pour la partie nord de votre logement. Vous pouvez aussi le lire "
         "comme une image\u00A0: le nord représente le repos et les racines, et Mars y met du mouvement.\n\nC'est un "
         "accent, pas une prédiction. Comparez-le toujours avec le reste de votre thème."
         "\n\nIl en va de même pour chaque planète. Vénus à l'ouest met l'accent sur l'amour et l'association "
         "dans cette direction, Saturne au sud sur le travail et la responsabilité. Si la planète est aussi "
         "haute dans le ciel, l'accent est plus visible pour les autres\u00A0; si elle est loin sous "
         "l'horizon, elle agit plutôt en silence."},
        {"Qu'en faire\u00A0?",
         "La rose des vents montre quelles directions de votre vie portent une planète. Certains la posent sur le plan "
         "de leur logement pour choisir un poste de travail ou un coin tranquille.\n\nElle montre aussi tout de suite "
         "si vous êtes né avec le Soleil au-dessus de l'horizon, le jour, ou au-dessous, la nuit. En astrologie "
         "classique, cela change la façon dont les planètes agissent.\n\nPour regarder au-delà de votre lieu de "
         "naissance, utilisez l'espace local, qui trace les mêmes directions sur la carte du monde, ou "
         "l'astrocartographie."
         "\n\nCommencez simplement\u00A0: cherchez le Soleil et la Lune et regardez dans quelle direction et "
         "à quelle hauteur ils se trouvaient. Regardez ensuite la planète qui parle le plus fort dans votre "
         "thème, par exemple le maître de votre Ascendant. Vous apprendrez ainsi à connaître la carte pas à "
         "pas."},
    };
}

} // namespace vdv
