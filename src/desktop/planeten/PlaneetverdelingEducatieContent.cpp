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
         "westelijke helft en boven of onder de horizon. De indeling volgt de huizen, niet de tekens; ze is dus "
         "alleen zo betrouwbaar als de geboortetijd."},
        {"Kwadranten — de vier sectoren van de horoscoop",
         "De as Ascendant–Descendant en de as MC–IC verdelen de kaart in vier kwadranten van drie huizen. Kwadrant I "
         "(huizen 1–3) gaat over het zelf en de eigen middelen, II (4–6) over thuis, creativiteit en het dagelijks "
         "werk, III (7–9) over de ander en de wijdere wereld, IV (10–12) over maatschappij, roeping en het "
         "collectieve."},
        {"Oost/West-hemisfeer — initiatief of aanpassing",
         "De as MC–IC scheidt de oostelijke helft rond de Ascendant (huizen 10–12 en 1–3) van de westelijke rond de "
         "Descendant (huizen 4–9). Veel planeten in het oosten wijzen op eigen initiatief en zelfbepaling, veel in "
         "het westen op een leven dat zich vormt in de omgang met anderen."},
        {"Boven/Onder de horizon — bewust en maatschappelijk",
         "De horizon van Ascendant naar Descendant scheidt de huizen 7–12 boven van de huizen 1–6 onder. Boven de "
         "horizon ligt het zichtbare, naar buiten gerichte en maatschappelijke leven; eronder het persoonlijke, "
         "innerlijke en private."},
        {"Concentraties interpreteren — accent en compensatie",
         "Vijf of meer planeten in één kwadrant of helft leggen daar een duidelijk accent. Weeg mee welke planeten "
         "het zijn: de lichten en de persoonlijke planeten tellen zwaarder dan de trage buitenplaneten."
         "\n\n"
         "Een lege sector is geen gemis: dat levensgebied ontwikkelt zich vaak via anderen of later in het leven, "
         "en de heerser van de huizen daar vertelt hoe."},
        {"Puntenset — welke punten beïnvloeden de verdeling",
         "Standaard tellen de tien planeten. Chiron, de grote asteroïden en alle zichtbare punten kunnen erbij. De "
         "hoeken tellen in hun eigen huis: de Ascendant in kwadrant I, het IC in II, de Descendant in III en het MC "
         "in IV. Elk punt telt één keer; vergelijk kaarten dus altijd met dezelfde set."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::AstroloogEn()
{
    return {
        {"Planet distribution — what does this screen show?",
         "The three circles show where the points stand in the house frame: by quadrant, in the eastern or western "
         "half, and above or below the horizon. The division follows the houses, not the signs, so it is only as "
         "reliable as the birth time."},
        {"Quadrants — the four sectors of the horoscope",
         "The Ascendant–Descendant axis and the MC–IC axis divide the chart into four quadrants of three houses "
         "each. Quadrant I (houses 1–3) concerns the self and its resources, II (4–6) home, creativity and daily "
         "work, III (7–9) others and the wider world, IV (10–12) society, vocation and the collective."},
        {"East/West hemisphere — initiative or adaptation",
         "The MC–IC axis separates the eastern half around the Ascendant (houses 10–12 and 1–3) from the western "
         "half around the Descendant (houses 4–9). Many planets in the east point to initiative and "
         "self-determination, many in the west to a life shaped in dealings with others."},
        {"Above/below the horizon — visible and personal",
         "The horizon from Ascendant to Descendant separates houses 7–12 above from houses 1–6 below. Above lies "
         "the visible, outward and public life; below, the personal, inner and private one."},
        {"Interpreting concentrations — emphasis and compensation",
         "Five or more planets in one quadrant or half put a clear emphasis there. Weigh which planets they are: "
         "the lights and the personal planets count for more than the slow outer planets."
         "\n\n"
         "An empty sector is not a lack: that field of life often develops through others or later in life, and "
         "the ruler of its houses tells how."},
        {"Point set — which points influence the distribution",
         "By default the ten planets count. Chiron, the major asteroids and all visible points can be added. The "
         "angles count in their own houses: the Ascendant in quadrant I, the IC in II, the Descendant in III and "
         "the MC in IV. Every point counts once, so always compare charts with the same set."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::AstroloogDe()
{
    return {
        {"Planetenverteilung — was zeigt dieser Bildschirm?",
         "Die drei Kreise zeigen, wo die Punkte im Häusersystem stehen: nach Quadranten, in der östlichen oder "
         "westlichen Hälfte und über oder unter dem Horizont. Die Einteilung folgt den Häusern, nicht den Zeichen; "
         "sie ist daher nur so verlässlich wie die Geburtszeit."},
        {"Quadranten — die vier Sektoren des Horoskops",
         "Die Achse AC–DC und die Achse MC–IC teilen das Horoskop in vier Quadranten zu je drei Häusern. Quadrant I "
         "(Häuser 1–3) betrifft das Selbst und seine Mittel, II (4–6) Heim, Kreativität und Alltagsarbeit, III "
         "(7–9) das Gegenüber und die weite Welt, IV (10–12) Gesellschaft, Berufung und das Kollektive."},
        {"Ost-/Westhälfte — Initiative oder Anpassung",
         "Die Achse MC–IC trennt die östliche Hälfte um den Aszendenten (Häuser 10–12 und 1–3) von der westlichen "
         "um den Deszendenten (Häuser 4–9). Viele Planeten im Osten sprechen für Eigeninitiative und "
         "Selbstbestimmung, viele im Westen für ein Leben, das sich im Umgang mit anderen formt."},
        {"Über/unter dem Horizont — sichtbar und persönlich",
         "Der Horizont vom Aszendenten zum Deszendenten trennt die Häuser 7–12 oben von den Häusern 1–6 unten. Über "
         "dem Horizont liegt das sichtbare, nach außen gerichtete und öffentliche Leben, darunter das persönliche, "
         "innere und private."},
        {"Schwerpunkte deuten — Betonung und Ausgleich",
         "Fünf oder mehr Planeten in einem Quadranten oder einer Hälfte setzen dort einen deutlichen Akzent. Dabei "
         "zählt, welche Planeten es sind: Die Lichter und die persönlichen Planeten wiegen mehr als die langsamen "
         "äußeren Planeten."
         "\n\n"
         "Ein leerer Sektor ist kein Mangel: Dieser Lebensbereich entwickelt sich oft über andere oder später im "
         "Leben, und der Herrscher seiner Häuser zeigt, wie."},
        {"Punktauswahl — welche Punkte die Verteilung bestimmen",
         "Voreingestellt zählen die zehn Planeten. Chiron, die großen Asteroiden und alle sichtbaren Punkte lassen "
         "sich hinzunehmen. Die Eckpunkte zählen in ihrem eigenen Haus: der Aszendent in Quadrant I, das IC in II, "
         "der Deszendent in III und das MC in IV. Jeder Punkt zählt einmal; Horoskope vergleicht man daher stets "
         "mit derselben Auswahl."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::AstroloogFr()
{
    return {
        {"Répartition des planètes — que montre cet écran\u00A0?",
         "Les trois cercles montrent où se tiennent les points dans le système des maisons\u00A0: par quadrant, dans "
         "la moitié est ou ouest, au-dessus ou au-dessous de l'horizon. La division suit les maisons et non les "
         "signes\u00A0; elle n'est donc fiable que si l'heure de naissance l'est."},
        {"Quadrants — les quatre secteurs du thème",
         "L'axe Ascendant–Descendant et l'axe MC–FC divisent le thème en quatre quadrants de trois maisons. Le "
         "quadrant I (maisons 1 à 3) concerne le moi et ses ressources, le II (4 à 6) le foyer, la créativité et le "
         "travail quotidien, le III (7 à 9) l'autre et le monde plus vaste, le IV (10 à 12) la société, la vocation "
         "et le collectif."},
        {"Hémisphère est/ouest — initiative ou adaptation",
         "L'axe MC–FC sépare la moitié orientale, autour de l'Ascendant (maisons 10 à 12 et 1 à 3), de la moitié "
         "occidentale, autour du Descendant (maisons 4 à 9). Beaucoup de planètes à l'est indiquent l'initiative et "
         "l'autonomie, beaucoup à l'ouest une vie qui se construit dans la relation aux autres."},
        {"Au-dessus/au-dessous de l'horizon — visible et personnel",
         "L'horizon, de l'Ascendant au Descendant, sépare les maisons 7 à 12, au-dessus, des maisons 1 à 6, "
         "au-dessous. Au-dessus se trouve la vie visible, tournée vers l'extérieur et publique\u00A0; au-dessous, la "
         "vie personnelle, intérieure et privée."},
        {"Interpréter les concentrations — accent et compensation",
         "Cinq planètes ou plus dans un quadrant ou une moitié y placent un accent net. Il faut peser "
         "lesquelles\u00A0: "
         "les luminaires et les planètes personnelles comptent davantage que les lentes planètes transsaturniennes."
         "\n\n"
         "Un secteur vide n'est pas un manque\u00A0: ce domaine de vie se développe souvent à travers les autres ou "
         "plus "
         "tard, et le maître de ses maisons dit comment."},
        {"Ensemble de points — quels points comptent dans la répartition",
         "Par défaut, les dix planètes comptent. On peut y ajouter Chiron, les grands astéroïdes et tous les points "
         "visibles. Les angles comptent dans leur propre maison\u00A0: l'Ascendant dans le quadrant I, le FC dans le "
         "II, "
         "le Descendant dans le III et le MC dans le IV. Chaque point compte une fois\u00A0; on compare donc les "
         "thèmes "
         "avec le même ensemble."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerNl()
{
    return {
        {"Wat zie je in dit scherm?",
         "Drie kleine afbeeldingen van je horoscoop. Ze laten zien in welk deel van de hemel de planeten stonden "
         "toen je geboren werd, gezien vanaf je geboorteplaats."},
        {"De vier kwadranten — vier stukken van jouw kaart",
         "#Kwadrant I en II\nDe onderste helft: jijzelf, je bezit, je thuis en je dagelijkse leven."
         "\n\n"
         "#Kwadrant III en IV\nDe bovenste helft: de mensen om je heen, de wereld, je werk en je plaats in de "
         "samenleving."},
        {"Links, rechts, boven, onder — wat betekent dat?",
         "#Links en rechts\nLinks (het oosten, bij de Ascendant) gaat over wat je zelf in gang zet; rechts (het "
         "westen) over wat je samen met anderen doet."
         "\n\n"
         "#Boven en onder\nBoven de horizon staat wat anderen van je zien; eronder wat vooral voor jezelf telt."},
        {"Een nadruk in de horoscoop — wat betekent dat?",
         "Staan er veel planeten in één deel, dan krijgt dat levensgebied veel aandacht. Een leeg deel betekent niet "
         "dat er iets ontbreekt: het komt vaak via anderen of later in je leven tot bloei."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerEn()
{
    return {
        {"What does this screen show?",
         "Three small pictures of your chart. They show in which part of the sky the planets stood when you were "
         "born, seen from your place of birth."},
        {"The four quadrants — four sections of your chart",
         "#Quadrants I and II\nThe lower half: yourself, what you own, your home and your daily life."
         "\n\n"
         "#Quadrants III and IV\nThe upper half: the people around you, the world, your work and your place in "
         "society."},
        {"Left, right, above, below — what does it mean?",
         "#Left and right\nThe left (the east, at the Ascendant) is about what you set in motion yourself; the right "
         "(the west) about what you do together with others."
         "\n\n"
         "#Above and below\nAbove the horizon is what others see of you; below it what matters mostly to yourself."},
        {"An emphasis in the horoscope — what does it mean?",
         "When many planets stand in one part, that area of life gets a lot of attention. An empty part does not "
         "mean something is missing: it often blossoms through others or later in life."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerDe()
{
    return {
        {"Was zeigt dieser Bildschirm?",
         "Drei kleine Bilder deines Horoskops. Sie zeigen, in welchem Teil des Himmels die Planeten bei deiner "
         "Geburt standen, von deinem Geburtsort aus gesehen."},
        {"Die vier Quadranten — vier Teile deines Horoskops",
         "#Quadrant I und II\nDie untere Hälfte: du selbst, dein Besitz, dein Zuhause und dein Alltag."
         "\n\n"
         "#Quadrant III und IV\nDie obere Hälfte: die Menschen um dich, die Welt, deine Arbeit und dein Platz in "
         "der Gesellschaft."},
        {"Links, rechts, oben, unten — was bedeutet das?",
         "#Links und rechts\nLinks (der Osten, am Aszendenten) geht es um das, was du selbst anstößt; rechts (der "
         "Westen) um das, was du mit anderen zusammen tust."
         "\n\n"
         "#Oben und unten\nÜber dem Horizont steht, was andere von dir sehen; darunter, was vor allem für dich "
         "selbst zählt."},
        {"Ein Schwerpunkt im Horoskop — was bedeutet das?",
         "Stehen viele Planeten in einem Teil, bekommt dieser Lebensbereich viel Aufmerksamkeit. Ein leerer Teil "
         "heißt nicht, dass etwas fehlt: Er entfaltet sich oft über andere oder später im Leben."},
    };
}

EducatieSecties PlaneetverdelingEducatieContent::BeginnerFr()
{
    return {
        {"Que montre cet écran\u00A0?",
         "Trois petites images de ton thème. Elles montrent dans quelle partie du ciel se trouvaient les planètes à "
         "ta naissance, vues depuis ton lieu de naissance."},
        {"Les quatre quadrants — quatre parties de ton thème",
         "#Quadrants I et II\nLa moitié du bas\u00A0: toi-même, ce que tu possèdes, ton foyer et ta vie de tous les "
         "jours."
         "\n\n"
         "#Quadrants III et IV\nLa moitié du haut\u00A0: les gens autour de toi, le monde, ton travail et ta place "
         "dans "
         "la société."},
        {"À gauche, à droite, en haut, en bas — qu'est-ce que cela veut dire\u00A0?",
         "#Gauche et droite\nLa gauche (l'est, à l'Ascendant) parle de ce que tu lances toi-même\u00A0; la droite "
         "(l'ouest) de ce que tu fais avec les autres."
         "\n\n"
         "#Haut et bas\nAu-dessus de l'horizon se trouve ce que les autres voient de toi\u00A0; au-dessous, ce qui "
         "compte surtout pour toi."},
        {"Un accent dans le thème — qu'est-ce que cela veut dire\u00A0?",
         "Quand beaucoup de planètes se trouvent dans une même partie, ce domaine de vie reçoit beaucoup "
         "d'attention. Une partie vide ne veut pas dire qu'il manque quelque chose\u00A0: elle s'épanouit souvent à "
         "travers les autres ou plus tard dans la vie."},
    };
}

} // namespace vdv
