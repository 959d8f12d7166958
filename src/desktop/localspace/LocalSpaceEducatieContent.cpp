#include "desktop/localspace/LocalSpaceEducatieContent.h"

// Paragraphs are separated by an empty line.

namespace vdv {

EducatieSecties LocalSpaceEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties LocalSpaceEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

// ---- Dutch -----------------------------------------------------------------------------------

EducatieSecties LocalSpaceEducatieContent::AstroloogNl()
{
    return {
        {"Local Space — wat is het?",
         "Local Space kijkt naar de horoscoop vanaf de geboorteplaats zelf: elke planeet staat in een "
         "windrichting aan de horizon. Die richting wordt op de aarde doorgetrokken als een lijn die vanaf de "
         "plaats rond de wereld loopt.\n\n"
         "De techniek komt uit de twintigste eeuw en is vooral door Amerikaanse astrologen uitgewerkt. Anders dan "
         "astrocartografie, die vraagt waar op aarde een planeet op een hoek staat, vraagt Local Space in welke "
         "richting een planeet vanaf één plaats te vinden is."},
        {"Berekeningsbasis — azimut en hoogte",
         "De azimut is de kompasrichting van een punt, gemeten met de klok mee vanaf het noorden: N 0°, O 90°, "
         "Z 180°, W 270°. De hoogte zegt hoeveel graden het punt boven (positief) of onder (negatief) de horizon "
         "staat.\n\n"
         "Het programma rekent de posities van het geboortemoment om naar horizoncoördinaten voor de gekozen "
         "plaats, met de Swiss Ephemeris. Een planeet onder de horizon heeft ook een richting; haar lijn is even "
         "geldig als die van een planeet erboven."},
        {"Kompas versus kaart — twee weergaven",
         "Het tabblad Kompas toont de richtingen zoals je ze ter plaatse zou zien: het noorden boven, elke planeet "
         "op haar azimut. Dat is de weergave voor een huis, een kamer of een stad rondom je.\n\n"
         "Het tabblad Kaart trekt dezelfde richtingen door als grootcirkels over de wereld. Daar zie je welke "
         "steden en landen in de richting van een planeet liggen. Gebruik ze samen: het kompas voor dichtbij, de "
         "kaart voor reizen en verhuizen."},
        {"Planeet-archetypes per windrichting",
         "Lees een lijn zoals de planeet zelf: Venus wijst naar schoonheid en verbinding, Mars naar daadkracht en "
         "strijd, Saturnus naar werk, grenzen en verantwoordelijkheid. De richting vertelt waar die thema's zich "
         "voor jou aandienen; de hoogte kleurt het: boven de horizon zichtbaar en naar buiten, eronder innerlijk "
         "en persoonlijk.\n\n"
         "De oost-west-as en de noord-zuid-as zijn voor iedereen op dezelfde plaats gelijk. Let daarom vooral op "
         "welke planeten dicht bij een as liggen en op planeten die samen in één richting wijzen."},
        {"Local Space in woning-vededuvezi en feng shui",
         "Leg het kompas in gedachten op de plattegrond van je huis, met het middelpunt in het midden van de "
         "woning. Elke planeet valt dan in een sector: de kamer of hoek waar haar thema's het sterkst spelen.\n\n"
         "Met een achtergrondafbeelding leg je de plattegrond onder het kompas; draai hem tot het noorden van de "
         "tekening klopt met het echte noorden. Net als in feng shui gaat het om richtingen vanuit het centrum, "
         "maar hier komen ze uit je eigen horoscoop."},
        {"Gerelocaliseerd Local Space",
         "Verhuis je of verblijf je lang ergens anders, dan verandert je horizon. Zoek de nieuwe plaats in het "
         "zoekveld: het programma rekent de azimut en hoogte van dezelfde geboorteposities opnieuw uit, gezien "
         "vanaf die plaats.\n\n"
         "De planeten blijven in hun tekens en onderlinge aspecten, maar hun richtingen schuiven. Met de knop "
         "Terug naar geboorteplaats kom je weer bij de oorspronkelijke kaart."},
        {"Local Space versus Astrocartografie — wanneer gebruik je wat?",
         "Astrocartografie gaat uit van de hoeken van de horoscoop: waar op aarde staat een planeet op de "
         "ascendant, het MC, de descendant of het IC. Ze beantwoordt de vraag welke plek op de wereld een thema "
         "oproept.\n\n"
         "Local Space gaat uit van één plaats en kijkt in alle richtingen. Het werkt op elke schaal, van een kamer "
         "tot een continent, en past bij vragen als: welke kant op reis ik, waar zet ik mijn bureau. De twee "
         "vullen elkaar aan."},
    };
}

EducatieSecties LocalSpaceEducatieContent::BeginnerNl()
{
    return {
        {"Wat is Local Space?",
         "Stel je voor dat je op je geboorteplaats staat, op het moment van je geboorte. Elke planeet staat dan "
         "ergens aan de hemel, in een bepaalde windrichting. Local Space laat zien in welke richting elke planeet "
         "van jou uit te vinden was.\n\n"
         "Die richtingen kun je gebruiken in je huis, in je stad en op de wereldkaart."},
        {"Hoe lees je het kompas?",
         "Het kompas heeft het noorden boven. Vanuit het midden loopt voor elke planeet een lijn naar haar "
         "richting, met het symbool van de planeet en het aantal graden (de azimut). De hoogte zegt of de planeet "
         "boven of onder de horizon stond.\n\n"
         "Klik op het tabblad Kaart op een lijn: onder Details lees je de richting, de hoogte en wat die richting "
         "betekent."},
        {"'Mars wijst naar het noorden' — wat betekent dat?",
         "Staat Mars op een azimut van ongeveer 0°, dan wijst Mars naar het noorden. In die richting vind je "
         "energie, moed en ook spanning. In huis kan het noorden een goede plek zijn om te sporten of te werken, "
         "maar minder om uit te rusten.\n\n"
         "Op de kaart loopt de Marslijn naar het noorden de wereld rond; plaatsen op die lijn roepen hetzelfde "
         "thema op."},
        {"Wat kun je ermee doen?",
         "Kies een reisrichting die past bij wat je zoekt, bekijk welke kant van je nieuwe woonplaats bij je past, "
         "of richt een kamer in met een planeet in gedachten. Leg de plattegrond van je huis onder het kompas om "
         "te zien welke ruimte in welke richting ligt."},
        {"Beperkingen van Local Space",
         "Local Space zegt niets over wanneer iets gebeurt; het kent geen tijd. De richtingen gelden vanaf één "
         "plaats en veranderen als je verhuist. De techniek is modern en vervangt de geboortehoroscoop, "
         "transits of progressies niet: gebruik haar als aanvulling."},
    };
}

// ---- English ---------------------------------------------------------------------------------

EducatieSecties LocalSpaceEducatieContent::AstroloogEn()
{
    return {
        {"Local Space — what is it?",
         "Local Space looks at the chart from the birth place itself: every planet stands in a compass direction "
         "on the horizon. That direction is drawn on the Earth as a line that leaves the place and runs around "
         "the world.\n\n"
         "The technique comes from the twentieth century and was worked out mainly by American astrologers. "
         "Where astrocartography asks where on Earth a planet is angular, Local Space asks in which direction a "
         "planet lies from one place."},
        {"Calculation basis — azimuth and altitude",
         "The azimuth is the compass bearing of a point, measured clockwise from north: N 0°, E 90°, S 180°, W "
         "270°. The altitude tells how many degrees the point stands above (positive) or below (negative) the "
         "horizon.\n\n"
         "The program turns the positions of the birth moment into horizon coordinates for the chosen place, "
         "with the Swiss Ephemeris. A planet below the horizon has a direction too; its line counts as much as "
         "that of a planet above it."},
        {"Compass versus map — two views",
         "The Compass tab shows the directions as you would see them on the spot: north at the top, each planet "
         "at its azimuth. It is the view for a house, a room or the town around you.\n\n"
         "The Map tab draws the same directions as great circles across the world, so you see which towns and "
         "countries lie in a planet's direction. Use them together: the compass for what is near, the map for "
         "travel and moving."},
        {"Planetary archetypes by compass direction",
         "Read a line as the planet itself: Venus points to beauty and connection, Mars to drive and conflict, "
         "Saturn to work, limits and responsibility. The direction shows where these themes meet you; the "
         "altitude colours them: above the horizon visible and outward, below it inward and personal.\n\n"
         "The east–west and north–south axes are the same for everyone at one place. Watch above all for planets "
         "close to an axis and for planets that point the same way."},
        {"Local Space in home astrology and feng shui",
         "Lay the compass in your mind on the floor plan of your home, its centre in the middle of the house. "
         "Each planet then falls in a sector: the room or corner where its themes are strongest.\n\n"
         "With a background picture you lay the floor plan under the compass; turn it until the plan's north "
         "matches true north. As in feng shui the directions are read from the centre, but here they come from "
         "your own chart."},
        {"Relocated Local Space",
         "When you move or stay somewhere for a long time, your horizon changes. Search the new place in the "
         "search box: the program computes the azimuth and altitude of the same birth positions again, seen from "
         "that place.\n\n"
         "The planets keep their signs and aspects, but their directions shift. The Reset to birth place button "
         "brings back the original chart."},
        {"Local Space versus Astrocartography — when do you use which?",
         "Astrocartography starts from the angles of the chart: where on Earth a planet is on the Ascendant, the "
         "MC, the Descendant or the IC. It answers which place in the world brings out a theme.\n\n"
         "Local Space starts from one place and looks in every direction. It works at any scale, from a room to a "
         "continent, and suits questions such as which way to travel or where to put a desk. The two complete "
         "each other."},
    };
}

EducatieSecties LocalSpaceEducatieContent::BeginnerEn()
{
    return {
        {"What is Local Space?",
         "Imagine standing at your birth place at the moment you were born. Every planet is somewhere in the sky, "
         "in a certain compass direction. Local Space shows in which direction each planet could be found from "
         "where you were.\n\n"
         "You can use those directions in your home, in your town and on the world map."},
        {"How do you read the compass?",
         "The compass has north at the top. From the centre a line runs for each planet towards its direction, "
         "with the planet's symbol and its number of degrees (the azimuth). The altitude tells whether the planet "
         "was above or below the horizon.\n\n"
         "Click a line on the Map tab: the details beside it give the direction, the altitude and what that "
         "direction means."},
        {"'Mars points north' — what does that mean?",
         "When Mars has an azimuth of about 0°, Mars points north. In that direction you find energy, courage and "
         "also tension. At home the north may be a good place to exercise or work, less so to rest.\n\n"
         "On the map the Mars line runs north around the world; places on that line bring out the same theme."},
        {"What can you do with it?",
         "Choose a direction of travel that suits what you are looking for, see which side of your new town suits "
         "you, or arrange a room with a planet in mind. Lay the floor plan of your home under the compass to see "
         "which room lies in which direction."},
        {"Limitations of Local Space",
         "Local Space says nothing about when something happens; it has no timing. The directions hold from one "
         "place and change when you move. The technique is modern and does not replace the birth chart, transits "
         "or progressions: use it as an addition."},
    };
}

// ---- German ----------------------------------------------------------------------------------

EducatieSecties LocalSpaceEducatieContent::AstroloogDe()
{
    return {
        {"Lokaler Raum — was ist das?",
         "Der lokale Raum betrachtet das Horoskop vom Geburtsort selbst aus: Jeder Planet steht in einer "
         "Himmelsrichtung am Horizont. Diese Richtung wird auf der Erde als Linie gezogen, die vom Ort ausgeht und "
         "um die Welt läuft.\n\n"
         "Die Technik stammt aus dem zwanzigsten Jahrhundert und wurde vor allem von amerikanischen Astrologen "
         "ausgearbeitet. Die Astrokartografie fragt, wo auf der Erde ein Planet an einer Achse steht; der lokale "
         "Raum fragt, in welcher Richtung ein Planet von einem Ort aus liegt."},
        {"Berechnungsgrundlage — Azimut und Höhe",
         "Der Azimut ist die Kompassrichtung eines Punktes, im Uhrzeigersinn von Norden gemessen: N 0°, O 90°, "
         "S 180°, W 270°. Die Höhe gibt an, wie viele Grad der Punkt über (positiv) oder unter (negativ) dem "
         "Horizont steht.\n\n"
         "Das Programm rechnet die Positionen des Geburtsmoments mit der Swiss Ephemeris in Horizontkoordinaten "
         "für den gewählten Ort um. Auch ein Planet unter dem Horizont hat eine Richtung; seine Linie gilt "
         "ebenso wie die eines Planeten darüber."},
        {"Kompass und Karte — zwei Ansichten",
         "Der Reiter Kompass zeigt die Richtungen so, wie man sie vor Ort sähe: Norden oben, jeder Planet auf "
         "seinem Azimut. Das ist die Ansicht für ein Haus, ein Zimmer oder die Stadt um Sie herum.\n\n"
         "Der Reiter Karte zieht dieselben Richtungen als Großkreise über die Welt. Dort sehen Sie, welche Städte "
         "und Länder in der Richtung eines Planeten liegen. Nutzen Sie beide: den Kompass für die Nähe, die "
         "Karte für Reisen und Umzüge."},
        {"Planetenarchetypen nach Himmelsrichtung",
         "Lesen Sie eine Linie wie den Planeten selbst: Venus weist auf Schönheit und Verbindung, Mars auf "
         "Tatkraft und Streit, Saturn auf Arbeit, Grenzen und Verantwortung. Die Richtung zeigt, wo Ihnen diese "
         "Themen begegnen; die Höhe färbt sie: über dem Horizont sichtbar und nach außen, darunter innerlich und "
         "persönlich.\n\n"
         "Die Ost-West-Achse und die Nord-Süd-Achse sind für alle am selben Ort gleich. Achten Sie daher vor allem "
         "auf Planeten nahe einer Achse und auf Planeten, die in dieselbe Richtung weisen."},
        {"Lokaler Raum in der Wohnungsastrologie und im Feng Shui",
         "Legen Sie den Kompass in Gedanken auf den Grundriss Ihrer Wohnung, den Mittelpunkt in die Mitte des "
         "Hauses. Jeder Planet fällt dann in einen Sektor: das Zimmer oder die Ecke, in der seine Themen am "
         "stärksten wirken.\n\n"
         "Mit einem Hintergrundbild legen Sie den Grundriss unter den Kompass; drehen Sie ihn, bis der Norden des "
         "Plans mit dem wirklichen Norden übereinstimmt. Wie im Feng Shui liest man die Richtungen von der Mitte "
         "aus, hier aber aus Ihrem eigenen Horoskop."},
        {"Relokalisierter lokaler Raum",
         "Wenn Sie umziehen oder lange an einem anderen Ort leben, ändert sich Ihr Horizont. Suchen Sie den neuen "
         "Ort im Suchfeld: Das Programm berechnet Azimut und Höhe derselben Geburtspositionen neu, von diesem Ort "
         "aus gesehen.\n\n"
         "Die Planeten behalten ihre Zeichen und Aspekte, aber ihre Richtungen verschieben sich. Mit der "
         "Schaltfläche Auf Geburtsort zurücksetzen kehren Sie zum ursprünglichen Horoskop zurück."},
        {"Lokaler Raum und Astrokartografie — wann nimmt man was?",
         "Die Astrokartografie geht von den Achsen des Horoskops aus: Wo auf der Erde steht ein Planet am "
         "Aszendenten, am MC, am Deszendenten oder am IC? Sie beantwortet, welcher Ort der Welt ein Thema "
         "hervorruft.\n\n"
         "Der lokale Raum geht von einem Ort aus und blickt in alle Richtungen. Er wirkt in jedem Maßstab, vom "
         "Zimmer bis zum Kontinent, und passt zu Fragen wie: In welche Richtung reise ich, wohin stelle ich den "
         "Schreibtisch? Beide ergänzen einander."},
    };
}

EducatieSecties LocalSpaceEducatieContent::BeginnerDe()
{
    return {
        {"Was ist der lokale Raum?",
         "Stellen Sie sich vor, Sie stehen im Moment Ihrer Geburt an Ihrem Geburtsort. Jeder Planet steht dann "
         "irgendwo am Himmel, in einer bestimmten Himmelsrichtung. Der lokale Raum zeigt, in welcher Richtung "
         "jeder Planet von Ihnen aus zu finden war.\n\n"
         "Diese Richtungen können Sie in Ihrer Wohnung, in Ihrer Stadt und auf der Weltkarte nutzen."},
        {"Wie liest man den Kompass?",
         "Der Kompass hat Norden oben. Von der Mitte führt für jeden Planeten eine Linie in seine Richtung, mit "
         "dem Symbol des Planeten und der Gradzahl (dem Azimut). Die Höhe sagt, ob der Planet über oder unter "
         "dem Horizont stand.\n\n"
         "Klicken Sie auf dem Reiter Karte auf eine Linie: Daneben lesen Sie die Richtung, die Höhe und die "
         "Bedeutung dieser Richtung."},
        {"„Mars zeigt nach Norden“ — was bedeutet das?",
         "Hat Mars einen Azimut von etwa 0°, dann zeigt Mars nach Norden. In dieser Richtung finden Sie Energie, "
         "Mut und auch Spannung. In der Wohnung kann der Norden ein guter Platz für Sport oder Arbeit sein, "
         "weniger zum Ausruhen.\n\n"
         "Auf der Karte läuft die Marslinie nach Norden um die Welt; Orte auf dieser Linie rufen dasselbe Thema "
         "hervor."},
        {"Was kann man damit anfangen?",
         "Wählen Sie eine Reiserichtung, die zu Ihrem Anliegen passt, sehen Sie nach, welche Seite Ihres neuen "
         "Wohnorts zu Ihnen passt, oder richten Sie ein Zimmer mit einem Planeten im Sinn ein. Legen Sie den "
         "Grundriss Ihrer Wohnung unter den Kompass, um zu sehen, welcher Raum in welcher Richtung liegt."},
        {"Grenzen des lokalen Raums",
         "Der lokale Raum sagt nichts darüber, wann etwas geschieht; er kennt keine Zeit. Die Richtungen gelten "
         "von einem Ort aus und ändern sich bei einem Umzug. Die Technik ist modern und ersetzt weder das "
         "Geburtshoroskop noch Transite oder Progressionen: Nutzen Sie sie als Ergänzung."},
    };
}

// ---- French ----------------------------------------------------------------------------------

EducatieSecties LocalSpaceEducatieContent::AstroloogFr()
{
    return {
        {"Espace local — de quoi s'agit-il\u00a0?",
         "L'espace local regarde le thème depuis le lieu de naissance lui-même\u00a0: chaque planète se trouve dans "
         "une direction de la boussole, à l'horizon. Cette direction est tracée sur la Terre comme une ligne qui "
         "part du lieu et fait le tour du monde.\n\n"
         "La technique date du vingtième siècle et a surtout été développée par des astrologues américains. "
         "L'astrocartographie demande où sur Terre une planète est angulaire\u00a0; l'espace local demande dans "
         "quelle direction une planète se trouve depuis un lieu donné."},
        {"Base de calcul — azimut et hauteur",
         "L'azimut est la direction d'un point sur la boussole, mesurée dans le sens des aiguilles d'une montre à "
         "partir du nord\u00a0: N 0°, E 90°, S 180°, O 270°. La hauteur indique de combien de degrés le point est "
         "au-dessus (positive) ou au-dessous (négative) de l'horizon.\n\n"
         "Le programme convertit les positions du moment de naissance en coordonnées horizontales pour le lieu "
         "choisi, avec la Swiss Ephemeris. Une planète sous l'horizon a aussi une direction\u00a0; sa ligne compte "
         "autant que celle d'une planète au-dessus."},
        {"Boussole et carte — deux vues",
         "L'onglet Boussole montre les directions telles qu'on les verrait sur place\u00a0: le nord en haut, chaque "
         "planète sur son azimut. C'est la vue pour une maison, une pièce ou la ville autour de vous.\n\n"
         "L'onglet Carte prolonge les mêmes directions en grands cercles autour du monde\u00a0: on y voit quelles "
         "villes et quels pays se trouvent dans la direction d'une planète. Servez-vous des deux\u00a0: la boussole "
         "pour ce qui est proche, la carte pour voyager ou déménager."},
        {"Archétypes planétaires par direction",
         "Lisez une ligne comme la planète elle-même\u00a0: Vénus indique la beauté et le lien, Mars l'élan et le "
         "conflit, Saturne le travail, les limites et la responsabilité. La direction montre où ces thèmes vous "
         "attendent\u00a0; la hauteur les nuance\u00a0: au-dessus de l'horizon visibles et tournés vers l'extérieur, "
         "au-dessous intérieurs et personnels.\n\n"
         "Les axes est-ouest et nord-sud sont les mêmes pour tous en un même lieu. Observez surtout les planètes "
         "proches d'un axe et celles qui pointent dans la même direction."},
        {"L'espace local dans l'astrologie de l'habitat et le feng shui",
         "Posez en pensée la boussole sur le plan de votre logement, son centre au milieu de la maison. Chaque "
         "planète tombe alors dans un secteur\u00a0: la pièce ou le coin où ses thèmes sont les plus forts.\n\n"
         "Avec une image d'arrière-plan, vous placez le plan sous la boussole\u00a0; faites-le pivoter jusqu'à ce "
         "que le nord du plan corresponde au vrai nord. Comme en feng shui, on lit les directions depuis le "
         "centre, mais elles viennent ici de votre propre thème."},
        {"Espace local relocalisé",
         "Quand vous déménagez ou séjournez longtemps ailleurs, votre horizon change. Cherchez le nouveau lieu "
         "dans le champ de recherche\u00a0: le programme recalcule l'azimut et la hauteur des mêmes positions de "
         "naissance, vues depuis ce lieu.\n\n"
         "Les planètes gardent leurs signes et leurs aspects, mais leurs directions se déplacent. Le bouton "
         "Revenir au lieu de naissance rétablit le thème d'origine."},
        {"Espace local ou astrocartographie — quand utiliser l'un ou l'autre\u00a0?",
         "L'astrocartographie part des angles du thème\u00a0: où sur Terre une planète est-elle à l'Ascendant, au "
         "MC, au Descendant ou au FC\u00a0? Elle dit quel endroit du monde éveille un thème.\n\n"
         "L'espace local part d'un seul lieu et regarde dans toutes les directions. Il vaut à toutes les échelles, "
         "d'une pièce à un continent, et répond à des questions comme\u00a0: dans quelle direction voyager, où "
         "placer mon bureau\u00a0? Les deux se complètent."},
    };
}

EducatieSecties LocalSpaceEducatieContent::BeginnerFr()
{
    return {
        {"Qu'est-ce que l'espace local\u00a0?",
         "Imaginez-vous à votre lieu de naissance, au moment de votre naissance. Chaque planète se trouve quelque "
         "part dans le ciel, dans une certaine direction. L'espace local montre dans quelle direction chaque "
         "planète se trouvait par rapport à vous.\n\n"
         "Vous pouvez utiliser ces directions chez vous, dans votre ville et sur la carte du monde."},
        {"Comment lire la boussole\u00a0?",
         "La boussole a le nord en haut. Depuis le centre, une ligne part pour chaque planète vers sa direction, "
         "avec le symbole de la planète et son nombre de degrés (l'azimut). La hauteur indique si la planète "
         "était au-dessus ou au-dessous de l'horizon.\n\n"
         "Cliquez sur une ligne dans l'onglet Carte\u00a0: à côté, vous lisez la direction, la hauteur et le sens de "
         "cette direction."},
        {"«\u00a0Mars pointe vers le nord\u00a0» — qu'est-ce que cela veut dire\u00a0?",
         "Quand Mars a un azimut d'environ 0°, Mars pointe vers le nord. Dans cette direction, vous trouvez "
         "l'énergie, le courage et aussi la tension. Chez vous, le nord peut être un bon endroit pour le sport ou "
         "le travail, moins pour le repos.\n\n"
         "Sur la carte, la ligne de Mars part vers le nord et fait le tour du monde\u00a0; les lieux sur cette ligne "
         "éveillent le même thème."},
        {"Que peut-on en faire\u00a0?",
         "Choisissez une direction de voyage qui correspond à ce que vous cherchez, voyez quel côté de votre "
         "nouvelle ville vous convient, ou aménagez une pièce en pensant à une planète. Posez le plan de votre "
         "logement sous la boussole pour voir quelle pièce se trouve dans quelle direction."},
        {"Limites de l'espace local",
         "L'espace local ne dit rien du moment où les choses arrivent\u00a0; il ne connaît pas le temps. Les "
         "directions valent depuis un lieu et changent quand vous déménagez. La technique est moderne et ne "
         "remplace ni le thème natal, ni les transits, ni les progressions\u00a0: servez-vous-en comme d'un "
         "complément."},
    };
}

} // namespace vdv
