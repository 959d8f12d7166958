#include "desktop/planeten/PlaneetverdelingEducatieContent.h"

namespace vdv {

EducatieSecties PlaneetverdelingEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties PlaneetverdelingEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties PlaneetverdelingEducatieContent::AstroloogNl()
{
    return {
        {"Planeetverdeling — wat lees je in dit scherm?",
         "De drie cirkels tonen waar de punten in het huizenstelsel staan: per kwadrant, in de oostelijke of "
         "westelijke helft en boven of onder de horizon. In elke sector staan de symbolen van de punten die erin "
         "vallen, zodat je in één oogopslag ziet waar het gewicht van de kaart ligt.\n\nDe indeling volgt de "
         "huizen, niet de tekens: een punt telt in het huis waarin het valt, met de cuspen van het huissysteem "
         "uit de instellingen. Ze is dus alleen zo betrouwbaar als de geboortetijd. Een planeet vlak bij de cusp "
         "van huis 1, 4, 7 of 10 kan bij een iets andere tijd of een ander huissysteem van sector wisselen; kijk "
         "bij twijfel in het wiel hoe dicht ze bij de as staat."},
        {"Kwadranten — de vier sectoren van de horoscoop",
         "De as Ascendant–Descendant en de as MC–IC verdelen de kaart in vier kwadranten van drie huizen. "
         "Kwadrant I (huizen 1–3) gaat over het zelf en de eigen middelen, II (4–6) over thuis, creativiteit en "
         "het dagelijks werk, III (7–9) over de ander en de wijdere wereld, IV (10–12) over maatschappij, roeping "
         "en het collectieve.\n\nJe kunt de kwadranten ook lezen als een weg door het leven: van het eigen begin "
         "in I, via het eigen domein en de vaardigheden in II en de ontmoeting met anderen in III, naar de plaats "
         "in de wereld in IV. Een kwadrant met veel planeten toont waar iemand de meeste levenservaring opdoet."},
        {"Oost/West-hemisfeer — initiatief of aanpassing",
         "De as MC–IC scheidt de oostelijke helft rond de Ascendant (huizen 10–12 en 1–3) van de westelijke rond "
         "de Descendant (huizen 4–9). Veel planeten in het oosten wijzen op eigen initiatief en zelfbepaling, "
         "veel in het westen op een leven dat zich vormt in de omgang met anderen.\n\nOp het scherm staat het "
         "oosten links, zoals in het wiel, waar de Ascendant links ligt. Een oostelijk accent neemt beslissingen "
         "liever zelf en wacht niet op de omstandigheden; een westelijk accent reageert op wat anderen aanreiken "
         "en heeft partners, klanten of een publiek nodig om tot bloei te komen."},
        {"Boven/Onder de horizon — bewust en maatschappelijk",
         "De horizon van Ascendant naar Descendant scheidt de huizen 7–12 boven van de huizen 1–6 onder. Boven de "
         "horizon ligt het zichtbare, naar buiten gerichte en maatschappelijke leven; eronder het persoonlijke, "
         "innerlijke en private.\n\nEen kaart met het zwaartepunt boven de horizon laat iemand zien die zich in "
         "de buitenwereld waarmaakt, in werk, relaties en openbaarheid. Ligt het zwaartepunt eronder, dan groeit "
         "de persoonlijkheid vooral in de eigen kring, in thuis, lichaam en dagelijks leven, en is wat er "
         "gebeurt voor buitenstaanders minder zichtbaar."},
        {"Concentraties interpreteren — accent en compensatie",
         "Vijf of meer planeten in één kwadrant of helft leggen daar een duidelijk accent. Weeg mee welke "
         "planeten het zijn: de lichten en de persoonlijke planeten tellen zwaarder dan de trage "
         "buitenplaneten.\n\nEen lege sector is geen gemis: dat levensgebied ontwikkelt zich vaak via anderen of "
         "later in het leven, en de heerser van de huizen daar vertelt hoe.\n\nLees de drie cirkels samen en "
         "naast de tekens: een kaart met alle planeten in het oosten maar veel water en aarde verschilt van een "
         "oostelijke kaart vol vuur. De verdeling toont de richting van de energie, de tekens en aspecten haar "
         "aard."},
        {"Puntenset — welke punten beïnvloeden de verdeling",
         "Standaard tellen de tien planeten, van de Zon tot Pluto. Met de schakelaars komen Chiron, de vier "
         "hoeken (Ascendant, Descendant, MC en IC), de vier grote asteroïden (Ceres, Pallas, Juno en Vesta) of "
         "alle punten die het wiel toont erbij. De hoeken tellen in hun eigen huis: de Ascendant in kwadrant I, "
         "het IC in II, de Descendant in III en het MC in IV.\n\nElk punt telt één keer, ook als twee schakelaars "
         "het noemen. Elke extra set verandert de telling; vergelijk kaarten dus altijd met dezelfde set, en houd "
         "bij de duiding van een concentratie de tien planeten als maat."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::AstroloogEn()
{
    return {
        {"Planet distribution — what does this screen show?",
         "The three circles show where the points stand in the house frame: by quadrant, in the eastern or "
         "western half, and above or below the horizon. Each sector holds the glyphs of the points that fall in "
         "it, so you see at a glance where the weight of the chart lies.\n\nThe division follows the houses, not "
         "the signs: a point counts in the house it falls in, with the cusps of the house system in the settings. "
         "It is therefore only as reliable as the birth time. A planet close to the cusp of house 1, 4, 7 or 10 "
         "can change sector with a slightly different time or another house system; when in doubt, check in the "
         "wheel how close it stands to the axis."},
        {"Quadrants — the four sectors of the horoscope",
         "The Ascendant–Descendant axis and the MC–IC axis divide the chart into four quadrants of three houses "
         "each. Quadrant I (houses 1–3) concerns the self and its resources, II (4–6) home, creativity and daily "
         "work, III (7–9) others and the wider world, IV (10–12) society, vocation and the collective.\n\nThe "
         "quadrants can also be read as a path through life: from one's own beginning in I, through one's own "
         "ground and skills in II and the meeting with others in III, to one's place in the world in IV. A "
         "quadrant with many planets shows where a person gathers most of their experience."},
        {"East/West hemisphere — initiative or adaptation",
         "The MC–IC axis separates the eastern half around the Ascendant (houses 10–12 and 1–3) from the western "
         "half around the Descendant (houses 4–9). Many planets in the east point to initiative and "
         "self-determination, many in the west to a life shaped in dealings with others.\n\nOn the screen the "
         "east is on the left, as in the wheel, where the Ascendant lies on the left. An eastern emphasis prefers "
         "to make its own decisions and does not wait for circumstances; a western emphasis responds to what "
         "others bring and needs partners, clients or an audience to flourish."},
        {"Above/below the horizon — visible and personal",
         "The horizon from Ascendant to Descendant separates houses 7–12 above from houses 1–6 below. Above lies "
         "the visible, outward and public life; below, the personal, inner and private one.\n\nA chart weighted "
         "above the horizon shows someone who proves themselves in the outer world, in work, relationships and "
         "public life. When the weight lies below, the personality grows mainly in its own circle, at home, in "
         "the body and in daily life, and much of what happens is less visible to outsiders."},
        {"Interpreting concentrations — emphasis and compensation",
         "Five or more planets in one quadrant or half put a clear emphasis there. Weigh which planets they are: "
         "the lights and the personal planets count for more than the slow outer planets.\n\nAn empty sector is "
         "not a lack: that field of life often develops through others or later in life, and the ruler of its "
         "houses tells how.\n\nRead the three circles together and beside the signs: a chart with every planet in "
         "the east but much water and earth differs from an eastern chart full of fire. The distribution shows "
         "the direction of the energy, the signs and aspects its nature."},
        {"Point set — which points influence the distribution",
         "By default the ten planets count, from the Sun to Pluto. The switches add Chiron, the four angles "
         "(Ascendant, Descendant, MC and IC), the four major asteroids (Ceres, Pallas, Juno and Vesta) or every "
         "point the wheel shows. The angles count in their own houses: the Ascendant in quadrant I, the IC in II, "
         "the Descendant in III and the MC in IV.\n\nEvery point counts once, even when two switches name it. "
         "Each extra set changes the count, so always compare charts with the same set, and keep the ten planets "
         "as the measure when you interpret a concentration."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::AstroloogDe()
{
    return {
        {"Planetenverteilung — was zeigt dieser Bildschirm?",
         "Die drei Kreise zeigen, wo die Punkte im Häusersystem stehen: nach Quadranten, in der östlichen oder "
         "westlichen Hälfte und über oder unter dem Horizont. In jedem Sektor stehen die Symbole der Punkte, die "
         "hineinfallen, sodass man auf einen Blick sieht, wo das Gewicht des Horoskops liegt.\n\nDie Einteilung "
         "folgt den Häusern, nicht den Zeichen: Ein Punkt zählt in dem Haus, in das er fällt, mit den "
         "Häuserspitzen des Häusersystems aus den Einstellungen. Sie ist daher nur so verlässlich wie die "
         "Geburtszeit. Ein Planet nahe der Spitze von Haus 1, 4, 7 oder 10 kann bei einer etwas anderen Zeit oder "
         "einem anderen Häusersystem den Sektor wechseln; prüfen Sie im Zweifel im Rad, wie nahe er an der Achse "
         "steht."},
        {"Quadranten — die vier Sektoren des Horoskops",
         "Die Achse AC–DC und die Achse MC–IC teilen das Horoskop in vier Quadranten zu je drei Häusern. Quadrant "
         "I (Häuser 1–3) betrifft das Selbst und seine Mittel, II (4–6) Heim, Kreativität und Alltagsarbeit, III "
         "(7–9) das Gegenüber und die weite Welt, IV (10–12) Gesellschaft, Berufung und das Kollektive.\n\nMan "
         "kann die Quadranten auch als Weg durch das Leben lesen: vom eigenen Anfang in I über den eigenen Boden "
         "und die Fähigkeiten in II und die Begegnung mit anderen in III bis zum Platz in der Welt in IV. Ein "
         "Quadrant mit vielen Planeten zeigt, wo ein Mensch die meisten Lebenserfahrungen sammelt."},
        {"Ost-/Westhälfte — Initiative oder Anpassung",
         "Die Achse MC–IC trennt die östliche Hälfte um den Aszendenten (Häuser 10–12 und 1–3) von der westlichen "
         "um den Deszendenten (Häuser 4–9). Viele Planeten im Osten sprechen für Eigeninitiative und "
         "Selbstbestimmung, viele im Westen für ein Leben, das sich im Umgang mit anderen formt.\n\nAuf dem "
         "Bildschirm liegt der Osten links, wie im Rad, wo der Aszendent links steht. Eine Betonung des Ostens "
         "entscheidet lieber selbst und wartet nicht auf die Umstände; eine Betonung des Westens antwortet auf "
         "das, was andere einbringen, und braucht Partner, Kunden oder ein Publikum, um sich zu entfalten."},
        {"Über/unter dem Horizont — sichtbar und persönlich",
         "Der Horizont vom Aszendenten zum Deszendenten trennt die Häuser 7–12 oben von den Häusern 1–6 unten. "
         "Über dem Horizont liegt das sichtbare, nach außen gerichtete und öffentliche Leben, darunter das "
         "persönliche, innere und private.\n\nEin Horoskop mit dem Schwerpunkt über dem Horizont zeigt einen "
         "Menschen, der sich in der Außenwelt bewährt, in Beruf, Beziehungen und Öffentlichkeit. Liegt der "
         "Schwerpunkt darunter, wächst die Persönlichkeit vor allem im eigenen Kreis, im Zuhause, im Körper und "
         "im Alltag, und vieles bleibt für Außenstehende weniger sichtbar."},
        {"Schwerpunkte deuten — Betonung und Ausgleich",
         "Fünf oder mehr Planeten in einem Quadranten oder einer Hälfte setzen dort einen deutlichen Akzent. "
         "Dabei zählt, welche Planeten es sind: Die Lichter und die persönlichen Planeten wiegen mehr als die "
         "langsamen äußeren Planeten.\n\nEin leerer Sektor ist kein Mangel: Dieser Lebensbereich entwickelt sich "
         "oft über andere oder später im Leben, und der Herrscher seiner Häuser zeigt, wie.\n\nLesen Sie die drei "
         "Kreise zusammen und neben den Zeichen: Ein Horoskop mit allen Planeten im Osten, aber viel Wasser und "
         "Erde, unterscheidet sich von einem östlichen Horoskop voller Feuer. Die Verteilung zeigt die Richtung "
         "der Kräfte, Zeichen und Aspekte zeigen ihre Art."},
        {"Punktauswahl — welche Punkte die Verteilung bestimmen",
         "Voreingestellt zählen die zehn Planeten von der Sonne bis Pluto. Mit den Schaltern kommen Chiron, die "
         "vier Eckpunkte (Aszendent, Deszendent, MC und IC), die vier großen Asteroiden (Ceres, Pallas, Juno und "
         "Vesta) oder alle Punkte, die das Rad zeigt, hinzu. Die Eckpunkte zählen in ihrem eigenen Haus: der "
         "Aszendent in Quadrant I, das IC in II, der Deszendent in III und das MC in IV.\n\nJeder Punkt zählt "
         "einmal, auch wenn zwei Schalter ihn nennen. Jede zusätzliche Auswahl verändert die Zählung; vergleichen "
         "Sie Horoskope daher stets mit derselben Auswahl und nehmen Sie bei der Deutung eines Schwerpunkts die "
         "zehn Planeten als Maß."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::AstroloogFr()
{
    return {
        {"Répartition des planètes — que montre cet écran\u00A0?",
         "Les trois cercles montrent où se tiennent les points dans le système des maisons\u00A0: par quadrant, "
         "dans la moitié est ou ouest, au-dessus ou au-dessous de l'horizon. Chaque secteur porte les symboles "
         "des points qui y tombent, si bien qu'on voit d'un coup d'œil où se trouve le poids du thème.\n\nLa "
         "division suit les maisons et non les signes\u00A0: un point compte dans la maison où il tombe, avec les "
         "cuspides du système de maisons choisi dans les paramètres. Elle n'est donc fiable que si l'heure de "
         "naissance l'est. Une planète proche de la cuspide de la maison 1, 4, 7 ou 10 peut changer de secteur "
         "avec une heure légèrement différente ou un autre système de maisons\u00A0; en cas de doute, regardez "
         "dans la roue à quelle distance de l'axe elle se trouve."},
        {"Quadrants — les quatre secteurs du thème",
         "L'axe Ascendant–Descendant et l'axe MC–FC divisent le thème en quatre quadrants de trois maisons. Le "
         "quadrant I (maisons 1 à 3) concerne le moi et ses ressources, le II (4 à 6) le foyer, la créativité et "
         "le travail quotidien, le III (7 à 9) l'autre et le monde plus vaste, le IV (10 à 12) la société, la "
         "vocation et le collectif.\n\nOn peut aussi lire les quadrants comme un chemin de vie\u00A0: du "
         "commencement personnel en I, par le terrain propre et les savoir-faire en II et la rencontre avec les "
         "autres en III, jusqu'à la place dans le monde en IV. Un quadrant riche en planètes montre où une "
         "personne fait l'essentiel de son expérience."},
        {"Hémisphère est/ouest — initiative ou adaptation",
         "L'axe MC–FC sépare la moitié orientale, autour de l'Ascendant (maisons 10 à 12 et 1 à 3), de la moitié "
         "occidentale, autour du Descendant (maisons 4 à 9). Beaucoup de planètes à l'est indiquent l'initiative "
         "et l'autonomie, beaucoup à l'ouest une vie qui se construit dans la relation aux autres.\n\nÀ l'écran, "
         "l'est est à gauche, comme dans la roue où l'Ascendant se trouve à gauche. Un accent oriental préfère "
         "décider seul et n'attend pas les circonstances\u00A0; un accent occidental répond à ce que les autres "
         "apportent et a besoin de partenaires, de clients ou d'un public pour s'épanouir."},
        {"Au-dessus/au-dessous de l'horizon — visible et personnel",
         "L'horizon, de l'Ascendant au Descendant, sépare les maisons 7 à 12, au-dessus, des maisons 1 à 6, "
         "au-dessous. Au-dessus se trouve la vie visible, tournée vers l'extérieur et publique\u00A0; au-dessous, "
         "la vie personnelle, intérieure et privée.\n\nUn thème dont le poids est au-dessus de l'horizon montre "
         "quelqu'un qui fait ses preuves dans le monde extérieur, dans le travail, les relations et la vie "
         "publique. Quand le poids est au-dessous, la personnalité grandit surtout dans son propre cercle, au "
         "foyer, dans le corps et la vie quotidienne, et une grande part de ce qui se passe reste peu visible du "
         "dehors."},
        {"Interpréter les concentrations — accent et compensation",
         "Cinq planètes ou plus dans un quadrant ou une moitié y placent un accent net. Il faut peser "
         "lesquelles\u00A0: les luminaires et les planètes personnelles comptent davantage que les lentes "
         "planètes transsaturniennes.\n\nUn secteur vide n'est pas un manque\u00A0: ce domaine de vie se "
         "développe souvent à travers les autres ou plus tard, et le maître de ses maisons dit comment.\n\nLisez "
         "les trois cercles ensemble et à côté des signes\u00A0: un thème où toutes les planètes sont à l'est "
         "mais qui compte beaucoup d'eau et de terre diffère d'un thème oriental plein de feu. La répartition "
         "montre la direction de l'énergie, les signes et les aspects sa nature."},
        {"Ensemble de points — quels points comptent dans la répartition",
         "Par défaut, les dix planètes comptent, du Soleil à Pluton. Les interrupteurs ajoutent Chiron, les "
         "quatre angles (Ascendant, Descendant, MC et FC), les quatre grands astéroïdes (Cérès, Pallas, Junon et "
         "Vesta) ou tous les points que montre la roue. Les angles comptent dans leur propre maison\u00A0: "
         "l'Ascendant dans le quadrant I, le FC dans le II, le Descendant dans le III et le MC dans le "
         "IV.\n\nChaque point compte une fois, même quand deux interrupteurs le nomment. Chaque ensemble "
         "supplémentaire modifie le décompte\u00A0; comparez donc les thèmes avec le même ensemble, et gardez les "
         "dix planètes comme mesure pour interpréter une concentration."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerNl()
{
    return {
        {"Wat zie je in dit scherm?",
         "Drie kleine afbeeldingen van je horoscoop. Ze laten zien in welk deel van de hemel de planeten stonden "
         "toen je geboren werd, gezien vanaf je geboorteplaats.\n\nDe eerste verdeelt de kaart in vier stukken, "
         "de tweede in een linker- en een rechterhelft, de derde in een boven- en een onderhelft. In elk stuk "
         "staan de symbolen van de planeten die erin vallen. Omdat alles van de huizen afhangt, heb je hiervoor "
         "een vrij precieze geboortetijd nodig."},
        {"De vier kwadranten — vier stukken van jouw kaart",
         "#Kwadrant I en II\nDe onderste helft: jijzelf, je bezit, je thuis en je dagelijkse leven.\n\n#Kwadrant "
         "III en IV\nDe bovenste helft: de mensen om je heen, de wereld, je werk en je plaats in de "
         "samenleving.\n\nElk kwadrant bestaat uit drie huizen. Het kwadrant met de meeste planeten laat zien "
         "waar je in het leven de meeste ervaring opdoet."},
        {"Links, rechts, boven, onder — wat betekent dat?",
         "#Links en rechts\nLinks (het oosten, bij de Ascendant) gaat over wat je zelf in gang zet; rechts (het "
         "westen) over wat je samen met anderen doet.\n\n#Boven en onder\nBoven de horizon staat wat anderen van "
         "je zien; eronder wat vooral voor jezelf telt.\n\nGeen van beide is beter. Iemand met veel planeten "
         "links neemt graag zelf het initiatief; iemand met veel planeten rechts bloeit op in samenwerking."},
        {"Een nadruk in de horoscoop — wat betekent dat?",
         "Staan er veel planeten in één deel, dan krijgt dat levensgebied veel aandacht. Een leeg deel betekent "
         "niet dat er iets ontbreekt: het komt vaak via anderen of later in je leven tot bloei.\n\nMet de "
         "schakelaars boven de cirkels tel je ook Chiron, de hoeken of de grote asteroïden mee. Zo verandert de "
         "telling; vergelijk twee horoscopen daarom altijd met dezelfde keuze."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerEn()
{
    return {
        {"What does this screen show?",
         "Three small pictures of your chart. They show in which part of the sky the planets stood when you were "
         "born, seen from your place of birth.\n\nThe first divides the chart into four parts, the second into a "
         "left and a right half, the third into an upper and a lower half. Each part holds the glyphs of the "
         "planets that fall in it. Because everything depends on the houses, you need a fairly accurate birth "
         "time for this."},
        {"The four quadrants — four sections of your chart",
         "#Quadrants I and II\nThe lower half: yourself, what you own, your home and your daily "
         "life.\n\n#Quadrants III and IV\nThe upper half: the people around you, the world, your work and your "
         "place in society.\n\nEach quadrant is made of three houses. The quadrant with the most planets shows "
         "where you gather most of your experience in life."},
        {"Left, right, above, below — what does it mean?",
         "#Left and right\nThe left (the east, at the Ascendant) is about what you set in motion yourself; the "
         "right (the west) about what you do together with others.\n\n#Above and below\nAbove the horizon is what "
         "others see of you; below it what matters mostly to yourself.\n\nNeither is better. Someone with many "
         "planets on the left likes to take the initiative; someone with many planets on the right thrives in "
         "working with others."},
        {"An emphasis in the horoscope — what does it mean?",
         "When many planets stand in one part, that area of life gets a lot of attention. An empty part does not "
         "mean something is missing: it often blossoms through others or later in life.\n\nWith the switches "
         "above the circles you can also count Chiron, the angles or the major asteroids. That changes the count, "
         "so always compare two charts with the same choice."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerDe()
{
    return {
        {"Was zeigt dieser Bildschirm?",
         "Drei kleine Bilder Ihres Horoskops. Sie zeigen, in welchem Teil des Himmels die Planeten bei Ihrer "
         "Geburt standen, von Ihrem Geburtsort aus gesehen.\n\nDas erste teilt das Horoskop in vier Teile, das "
         "zweite in eine linke und eine rechte Hälfte, das dritte in eine obere und eine untere Hälfte. In jedem "
         "Teil stehen die Symbole der Planeten, die hineinfallen. Weil alles von den Häusern abhängt, brauchen "
         "Sie dafür eine recht genaue Geburtszeit."},
        {"Die vier Quadranten — vier Teile Ihres Horoskops",
         "#Quadrant I und II\nDie untere Hälfte: Sie selbst, Ihr Besitz, Ihr Zuhause und Ihr Alltag.\n\n#Quadrant "
         "III und IV\nDie obere Hälfte: die Menschen um Sie herum, die Welt, Ihre Arbeit und Ihr Platz in der "
         "Gesellschaft.\n\nJeder Quadrant besteht aus drei Häusern. Der Quadrant mit den meisten Planeten zeigt, "
         "wo Sie im Leben die meisten Erfahrungen sammeln."},
        {"Links, rechts, oben, unten — was bedeutet das?",
         "#Links und rechts\nLinks (der Osten, beim Aszendenten) geht es um das, was Sie selbst in Gang setzen; "
         "rechts (der Westen) um das, was Sie gemeinsam mit anderen tun.\n\n#Oben und unten\nÜber dem Horizont "
         "steht, was andere von Ihnen sehen; darunter, was vor allem für Sie selbst zählt.\n\nKeines von beiden "
         "ist besser. Wer viele Planeten links hat, ergreift gern selbst die Initiative; wer viele rechts hat, "
         "blüht in der Zusammenarbeit auf."},
        {"Ein Schwerpunkt im Horoskop — was bedeutet das?",
         "Stehen viele Planeten in einem Teil, bekommt dieser Lebensbereich viel Aufmerksamkeit. Ein leerer Teil "
         "bedeutet nicht, dass etwas fehlt: Er kommt oft über andere oder später im Leben zur Blüte.\n\nMit den "
         "Schaltern über den Kreisen zählen Sie auch Chiron, die Eckpunkte oder die großen Asteroiden mit. Das "
         "verändert die Zählung; vergleichen Sie zwei Horoskope deshalb immer mit derselben Auswahl."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerFr()
{
    return {
        {"Que montre cet écran\u00A0?",
         "Trois petites images de votre thème. Elles montrent dans quelle partie du ciel se trouvaient les "
         "planètes à votre naissance, vues depuis votre lieu de naissance.\n\nLa première divise le thème en "
         "quatre parties, la deuxième en une moitié gauche et une moitié droite, la troisième en une moitié haute "
         "et une moitié basse. Chaque partie porte les symboles des planètes qui y tombent. Comme tout dépend des "
         "maisons, il faut pour cela une heure de naissance assez précise."},
        {"Les quatre quadrants — quatre parties de votre thème",
         "#Quadrants I et II\nLa moitié basse\u00A0: vous-même, ce que vous possédez, votre foyer et votre vie "
         "quotidienne.\n\n#Quadrants III et IV\nLa moitié haute\u00A0: les gens qui vous entourent, le monde, "
         "votre travail et votre place dans la société.\n\nChaque quadrant compte trois maisons. Le quadrant qui "
         "a le plus de planètes montre où vous faites l'essentiel de votre expérience de vie."},
        {"Gauche, droite, haut, bas — qu'est-ce que cela veut dire\u00A0?",
         "#Gauche et droite\nLa gauche (l'est, près de l'Ascendant) parle de ce que vous lancez vous-même\u00A0; "
         "la droite (l'ouest) de ce que vous faites avec les autres.\n\n#Haut et bas\nAu-dessus de l'horizon se "
         "trouve ce que les autres voient de vous\u00A0; au-dessous, ce qui compte surtout pour "
         "vous-même.\n\nAucun des deux n'est meilleur. Qui a beaucoup de planètes à gauche aime prendre "
         "l'initiative\u00A0; qui en a beaucoup à droite s'épanouit dans la collaboration."},
        {"Un accent dans le thème — qu'est-ce que cela veut dire\u00A0?",
         "Quand beaucoup de planètes se trouvent dans une partie, ce domaine de la vie reçoit beaucoup "
         "d'attention. Une partie vide ne veut pas dire qu'il manque quelque chose\u00A0: elle s'épanouit souvent "
         "à travers les autres ou plus tard dans la vie.\n\nAvec les interrupteurs au-dessus des cercles, vous "
         "comptez aussi Chiron, les angles ou les grands astéroïdes. Le décompte change alors\u00A0; comparez "
         "donc toujours deux thèmes avec le même choix."},
    };
}

} // namespace vdv
