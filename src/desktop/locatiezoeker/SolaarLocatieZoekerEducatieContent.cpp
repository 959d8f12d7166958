#include "desktop/locatiezoeker/SolaarLocatieZoekerEducatieContent.h"

// Paragraphs are separated by an empty line; a block that begins with "#" opens with a heading.

namespace vdv {

EducatieSecties SolaarLocatieZoekerEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties SolaarLocatieZoekerEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

// ---- Dutch -----------------------------------------------------------------------------------

EducatieSecties SolaarLocatieZoekerEducatieContent::AstroloogNl()
{
    return {
        {"Wat is Active Astrology?",
         "De zonnereturn valt elk jaar op hetzelfde moment, waar je ook bent: de planeten staan dan overal in "
         "dezelfde tekens en graden. Wat met de plaats verschuift, zijn de huizen, de ascendant en het MC. Wie "
         "rond de verjaardag reist, kiest zo in welke huizen de planeten van het jaar vallen.\n\n"
         "De methode vermijdt vooral de gevaarlijke huizen 1, 6 en 12: daar brengen de natale ascendant, een "
         "stellium, de Zon of de kwaaddoeners volgens deze school een zwaar jaar. Dit scherm rekent de "
         "zonnereturn voor elke stad van de plaatsendatabase door en telt per stad de punten van de regels."},
        {"Categorie A — Direct scorbaar (12 regels)",
         "Straffen: natale ascendant in SR-huis 1, 6 of 12 (R4a, −15); stellium van drie of meer in huis 1, 6 of "
         "12 (R4b, −10); Zon in huis 1, 6 of 12 (R4c, −8); Mars in huis 1, 6 of 12 (R5, −13); Saturnus, Uranus, "
         "Neptunus of Pluto in huis 1, 6 of 12 (R32, −6 per planeet); Jupiter in huis 2, 7 of 8 (R8, −3); "
         "stellium in huis 8 (R26, −8); een stellium verdeeld over huis 12 en 1 (R31, −10); Mars en Saturnus "
         "samen in één huis buiten 3 en 9 (R34, −10).\n\n"
         "Bonussen: natale ascendant in SR-huis 10 (R13, +8); Jupiter binnen 3° van het SR-MC (+12), anders "
         "Jupiter in huis 1, 3, 4, 5, 6 of 9 (+3), 10 (+2), 11 (+5) of 12 (+6); Venus of de Zon binnen 5° van het "
         "MC (+6 elk). Planeten in huis 11 worden genoemd maar tellen niet (R10)."},
        {"Categorie B — Meta-configuratie",
         "De punten liggen vast; er wordt niet gewogen of genormaliseerd. De orbs per planeet: Zon tot Mars 5°, "
         "Jupiter en Saturnus 3°, Pluto 1°, de overige 2°.\n\n"
         "Mars en de buitenplaneten tellen binnen 2,5° van de cusp van huis 1, 6 of 12 al in dat huis, van "
         "beide kanten. De natale ascendant doet dat ook bij de cusp van huis 10.\n\n"
         "Saturnus gaat voor de weldoeners (R33): staan Saturnus en Jupiter, Venus of de Zon samen binnen 5° van "
         "een hoek, of samen in een niet-hoekhuis, dan vervallen de bonussen van die weldoener."},
        {"Categorie C — Locatie + transit",
         "R14 (−12): een R13-plaats verliest een deel van haar voordeel wanneer Saturnus, Uranus, Neptunus of "
         "Pluto een hard aspect (0°, 45°, 90°, 135°, 180°) maakt met de natale ascendant, Zon, MC of Maan.\n\n"
         "R16: is het jaar al slecht (de som van de straffen lager dan −10) en raakt een buitenplaneet zo een "
         "natale ontvanger, dan telt het negatieve deel nog een keer mee."},
        {"Niet numeriek gemodelleerd",
         "Regels die niet van de plaats afhangen, zoals de jaarheerser, de eclipsen van het jaar en de "
         "vergelijking met de vorige returns, rekent dit scherm niet. Ook de praktische kant (reizen, veiligheid, "
         "het weer) beoordeelt de astroloog zelf."},
        {"Tips voor gebruik",
         "Een positieve score betekent vooral dat de gevaarlijke stand vermeden is; grote plussen komen van "
         "Jupiter of de weldoeners op het MC. Grote minnen komen van de natale ascendant of Mars in de huizen 1, "
         "6 en 12.\n\n"
         "De drempel van 30.000 inwoners houdt de lijst overzichtelijk; een lagere drempel beoordeelt meer "
         "kleine plaatsen. Controleer de beste plaatsen altijd in de kaart zelf."},
        {"De vijf thema's: gericht reizen per levensgebied",
         "Geld: Jupiter in huis 2 of 8 kost 5 punten. Familie: Jupiter en Venus in huis 5 +3, de Zon +2; Mars "
         "−4, Saturnus en Neptunus −3. Gezondheid: Venus in huis 6 +6 of in huis 1 +4, Jupiter in huis 6 +4. "
         "Carrière: Jupiter en Venus in huis 10 +5, de Zon +3; Mars −8, Saturnus −5. Liefde: Venus en Jupiter in "
         "huis 5 of 7 +5; Mars −8, Saturnus en Neptunus −5.\n\n"
         "De zoekregels van een planeet delen één code met haar algemene bonus, zodat R33 ze samen laat "
         "vervallen."},
    };
}

EducatieSecties SolaarLocatieZoekerEducatieContent::BeginnerNl()
{
    return {
        {"Wat dit scherm voor je doet",
         "Elk jaar keert de Zon terug naar de plaats waar ze bij je geboorte stond: dat is je zonnereturn. De "
         "kaart van dat moment zegt iets over het jaar dat komt.\n\nDe planeten staan dan overal hetzelfde, maar "
         "de huizen hangen af van waar je bent. Dit scherm zoekt de steden waar die huizen het gunstigst "
         "vallen.\n\nKies het jaar en klik op zoeken. Het scherm rekent de zonnereturn dan door voor elke stad "
         "met minstens het gekozen aantal inwoners (standaard 30.000). Dat duurt even; de balk toont hoever de "
         "zoektocht is, en met Stop breek je hem af."},
        {"Waarom de ene plek beter scoort dan de andere",
         "De huizen 1, 6 en 12 gelden hier als moeilijk: lichaam, zorgen en verborgen lasten. Een plaats waar "
         "Mars of je geboorte-ascendant daar terechtkomt, krijgt minpunten.\n\nJupiter, Venus en de Zon dicht bij "
         "het MC, bovenin de kaart, geven pluspunten.\n\nHet gaat daarbij om de huizen van de zonnereturn op die "
         "plaats, niet om je geboortehoroscoop. Een stad met een hoge score belooft geen goed jaar: ze vermijdt "
         "vooral de standen die deze methode als zwaar ziet."},
        {"Kies eerst één thema",
         "Met een thema bescherm je één levensgebied: geld, familie, gezondheid, carrière of liefde. Kies er één "
         "per jaar.\n\nZonder thema telt alleen de algemene veiligheid van de plaats.\n\nElk thema kijkt naar "
         "zijn eigen huizen: huis 10 voor je carrière, de huizen 5 en 7 voor de liefde, huis 5 voor je familie en "
         "de huizen 6 en 1 voor je gezondheid. Bij geld telt vooral Jupiter in huis 2 of 8, die daar juist punten "
         "kost."},
        {"Hoe je de lijst leest",
         "Bovenaan staan de steden met de hoogste score. Klik op een stad om te zien welke regels meetelden en "
         "hoeveel punten elk gaf.\n\nGroene getallen zijn pluspunten, rode minpunten; het totaal staat in de "
         "kolom Σ.\n\nHoeveel steden de lijst toont, stel je zelf in bij Top (standaard 500). Bekijk bij de beste "
         "steden ook de kaart zelf, en denk aan de praktische kant: de reis moet ook te maken zijn."},
    };
}

// ---- English ---------------------------------------------------------------------------------

EducatieSecties SolaarLocatieZoekerEducatieContent::AstroloogEn()
{
    return {
        {"What is Active Astrology?",
         "The solar return falls at the same moment wherever you are: the planets stand in the same signs and "
         "degrees everywhere. What moves with the place are the houses, the Ascendant and the MC. By travelling "
         "for the birthday one chooses the houses the year's planets fall in.\n\n"
         "The method above all avoids the danger houses 1, 6 and 12: there the natal Ascendant, a stellium, the "
         "Sun or the malefics bring a hard year in this school. This screen casts the solar return for every city "
         "of the places database and adds up the points of the rules for each."},
        {"Category A — Directly scored (12 rules)",
         "Penalties: natal Ascendant in SR house 1, 6 or 12 (R4a, −15); a stellium of three or more in house 1, "
         "6 or 12 (R4b, −10); the Sun in house 1, 6 or 12 (R4c, −8); Mars in house 1, 6 or 12 (R5, −13); Saturn, "
         "Uranus, Neptune or Pluto in house 1, 6 or 12 (R32, −6 each); Jupiter in house 2, 7 or 8 (R8, −3); a "
         "stellium in house 8 (R26, −8); a stellium split over houses 12 and 1 (R31, −10); Mars and Saturn in one "
         "house other than 3 and 9 (R34, −10).\n\n"
         "Bonuses: natal Ascendant in SR house 10 (R13, +8); Jupiter within 3° of the SR MC (+12), otherwise "
         "Jupiter in house 1, 3, 4, 5, 6 or 9 (+3), 10 (+2), 11 (+5) or 12 (+6); Venus or the Sun within 5° of the "
         "MC (+6 each). Planets in house 11 are named but do not count (R10)."},
        {"Category B — Meta-configuration",
         "The points are fixed; nothing is weighted or normalised. Orbs per planet: Sun to Mars 5°, Jupiter and "
         "Saturn 3°, Pluto 1°, all others 2°.\n\n"
         "Mars and the outer planets within 2.5° of the cusp of house 1, 6 or 12 already count in that house, on "
         "either side. The natal Ascendant does so at the cusp of house 10 as well.\n\n"
         "Saturn prevails over the benefics (R33): when Saturn and Jupiter, Venus or the Sun stand within 5° of "
         "one angle, or together in a house that is not angular, that benefic's bonuses lapse."},
        {"Category C — Location + transit",
         "R14 (−12): an R13 place loses part of its advantage when Saturn, Uranus, Neptune or Pluto makes a hard "
         "aspect (0°, 45°, 90°, 135°, 180°) to the natal Ascendant, Sun, MC or Moon.\n\n"
         "R16: when the year is already bad (penalties summing below −10) and an outer planet strikes a natal "
         "receiver that way, the negative part counts once more."},
        {"Not numerically modelled",
         "Rules that do not depend on the place, such as the lord of the year, the year's eclipses and the "
         "comparison with earlier returns, are not computed here. The practical side (travel, safety, weather) "
         "is for the astrologer to judge."},
        {"Tips for use",
         "A positive score mostly means the dangerous placements were avoided; large pluses come from Jupiter or "
         "the benefics on the MC. Large minuses come from the natal Ascendant or Mars in houses 1, 6 and 12.\n\n"
         "The threshold of 30,000 inhabitants keeps the list manageable; a lower one judges more small places. "
         "Always check the best places in the chart itself."},
        {"The five themes: travelling for one area of life",
         "Money: Jupiter in house 2 or 8 costs 5 points. Family: Jupiter and Venus in house 5 +3, the Sun +2; "
         "Mars −4, Saturn and Neptune −3. Health: Venus in house 6 +6 or in house 1 +4, Jupiter in house 6 +4. "
         "Career: Jupiter and Venus in house 10 +5, the Sun +3; Mars −8, Saturn −5. Love: Venus and Jupiter in "
         "house 5 or 7 +5; Mars −8, Saturn and Neptune −5.\n\n"
         "The seek rules of a planet share one code with its general bonus, so that R33 cancels them together."},
    };
}

EducatieSecties SolaarLocatieZoekerEducatieContent::BeginnerEn()
{
    return {
        {"What this screen does for you",
         "Every year the Sun comes back to the place it held at your birth: that is your solar return. The chart "
         "of that moment speaks of the year ahead.\n\nThe planets are the same everywhere then, but the houses "
         "depend on where you are. This screen looks for the cities where those houses fall best.\n\nChoose the "
         "year and start the search. The screen then works out the solar return for every city with at least the "
         "chosen population (30,000 by default). That takes a while; the bar shows how far the search has come, "
         "and Stop breaks it off."},
        {"Why one place scores better than another",
         "Houses 1, 6 and 12 count as difficult here: body, worries and hidden burdens. A place that puts Mars or "
         "your birth Ascendant there gets minus points.\n\nJupiter, Venus and the Sun close to the MC, at the top "
         "of the chart, give plus points.\n\nWhat counts are the houses of the solar return at that place, not "
         "your birth chart. A city with a high score does not promise a good year: above all it avoids the "
         "placements this method sees as heavy."},
        {"Choose one theme first",
         "A theme protects one area of life: money, family, health, career or love. Choose one per "
         "year.\n\nWithout a theme only the general safety of the place counts.\n\nEach theme looks at its own "
         "houses: house 10 for your career, houses 5 and 7 for love, house 5 for your family and houses 6 and 1 "
         "for your health. For money the main rule is Jupiter in house 2 or 8, which costs points there."},
        {"How to read the list",
         "The cities with the highest score stand at the top. Click a city to see which rules counted and how "
         "many points each gave.\n\nGreen numbers are plus points, red ones minus points; the total is in the Σ "
         "column.\n\nHow many cities the list shows is up to you under Top (500 by default). For the best cities, "
         "also look at the chart itself and at the practical side: the journey has to be possible too."},
    };
}

// ---- German ----------------------------------------------------------------------------------

EducatieSecties SolaarLocatieZoekerEducatieContent::AstroloogDe()
{
    return {
        {"Was ist Active Astrology?",
         "Das Solarhoroskop fällt überall auf denselben Moment: Die Planeten stehen an jedem Ort in denselben "
         "Zeichen und Graden. Mit dem Ort ändern sich die Häuser, der Aszendent und das MC. Wer zum Geburtstag "
         "verreist, wählt so, in welche Häuser die Planeten des Jahres fallen.\n\n"
         "Die Methode meidet vor allem die schwierigen Häuser 1, 6 und 12. Dieser Bildschirm berechnet das "
         "Solarhoroskop für jede Stadt der Ortsdatenbank und zählt die Punkte der Regeln zusammen."},
        {"Kategorie A — Direkt bewertet (12 Regeln)",
         "Abzüge: Radix-Aszendent im Solar-Haus 1, 6 oder 12 (R4a, −15); Stellium von drei oder mehr in Haus 1, "
         "6 oder 12 (R4b, −10); Sonne in Haus 1, 6 oder 12 (R4c, −8); Mars in Haus 1, 6 oder 12 (R5, −13); "
         "Saturn, Uranus, Neptun oder Pluto in Haus 1, 6 oder 12 (R32, je −6); Jupiter in Haus 2, 7 oder 8 (R8, "
         "−3); Stellium in Haus 8 (R26, −8); ein auf Haus 12 und 1 verteiltes Stellium (R31, −10); Mars und "
         "Saturn zusammen in einem Haus außer 3 und 9 (R34, −10).\n\n"
         "Zuschläge: Radix-Aszendent im Solar-Haus 10 (R13, +8); Jupiter innerhalb von 3° am Solar-MC (+12), "
         "sonst Jupiter in Haus 1, 3, 4, 5, 6 oder 9 (+3), 10 (+2), 11 (+5) oder 12 (+6); Venus oder Sonne "
         "innerhalb von 5° am MC (je +6)."},
        {"Kategorien B und C — Gewichte, Orben und Transite",
         "Die Punkte sind fest. Orben: Sonne bis Mars 5°, Jupiter und Saturn 3°, Pluto 1°, alle anderen 2°. Mars "
         "und die äußeren Planeten zählen innerhalb von 2,5° vor oder nach der Spitze von Haus 1, 6 oder 12 "
         "schon zu diesem Haus. Saturn geht den Wohltätern vor (R33) und hebt deren Zuschläge auf.\n\n"
         "R14 (−12) und R16 betreffen harte Aspekte (0°, 45°, 90°, 135°, 180°) der äußeren Planeten zu "
         "Radix-Aszendent, Sonne, MC oder Mond. R16 verdoppelt den negativen Teil, wenn die Abzüge zusammen "
         "unter −10 liegen."},
        {"Nicht rechnerisch abgebildet",
         "Regeln, die nicht vom Ort abhängen, etwa der Jahresherrscher oder die Finsternisse des Jahres, "
         "berechnet dieser Bildschirm nicht. Reise, Sicherheit und Wetter beurteilt die Astrologin oder der "
         "Astrologe selbst."},
        {"Die fünf Themen",
         "Geld: Jupiter in Haus 2 oder 8 kostet 5 Punkte. Familie: Haus 5 (Jupiter und Venus +3, Sonne +2; Mars "
         "−4, Saturn und Neptun −3). Gesundheit: Venus in Haus 6 (+6) oder 1 (+4), Jupiter in Haus 6 (+4). "
         "Karriere: Haus 10 (Jupiter und Venus +5, Sonne +3; Mars −8, Saturn −5). Liebe: Häuser 5 und 7 (Venus "
         "und Jupiter +5; Mars −8, Saturn und Neptun −5)."},
    };
}

EducatieSecties SolaarLocatieZoekerEducatieContent::BeginnerDe()
{
    return {
        {"Was dieser Bildschirm für Sie tut",
         "Jedes Jahr kehrt die Sonne an den Ort zurück, an dem sie bei Ihrer Geburt stand: Das ist Ihr "
         "Solarhoroskop. Es beschreibt das kommende Jahr.\n\nDie Planeten stehen dann überall gleich, doch die "
         "Häuser hängen vom Aufenthaltsort ab. Dieser Bildschirm sucht die Städte, an denen die Häuser am "
         "günstigsten fallen.\n\nWählen Sie das Jahr und starten Sie die Suche. Der Bildschirm berechnet dann das "
         "Solar für jede Stadt mit mindestens der gewählten Einwohnerzahl (voreingestellt 30.000). Das dauert "
         "eine Weile; der Balken zeigt, wie weit die Suche ist, und mit Stopp brechen Sie sie ab."},
        {"Warum ein Ort besser abschneidet als ein anderer",
         "Die Häuser 1, 6 und 12 gelten hier als schwierig. Ein Ort, an dem Mars oder Ihr Geburtsaszendent in "
         "eines dieser Häuser fällt, erhält Minuspunkte.\n\nJupiter, Venus und die Sonne nahe am MC, oben im "
         "Horoskop, bringen Pluspunkte.\n\nEs geht dabei um die Häuser des Solars an diesem Ort, nicht um Ihr "
         "Geburtshoroskop. Eine Stadt mit hoher Punktzahl verspricht kein gutes Jahr: Sie vermeidet vor allem die "
         "Stellungen, die diese Methode als schwer ansieht."},
        {"Wählen Sie zuerst ein Thema",
         "Ein Thema schützt einen Lebensbereich: Geld, Familie, Gesundheit, Karriere oder Liebe. Wählen Sie eines "
         "pro Jahr.\n\nOhne Thema zählt nur die allgemeine Sicherheit des Ortes.\n\nJedes Thema schaut auf seine "
         "eigenen Häuser: Haus 10 für die Karriere, die Häuser 5 und 7 für die Liebe, Haus 5 für die Familie und "
         "die Häuser 6 und 1 für die Gesundheit. Beim Geld zählt vor allem Jupiter in Haus 2 oder 8, der dort "
         "Punkte kostet."},
        {"So lesen Sie die Liste",
         "Oben stehen die Städte mit der höchsten Punktzahl. Klicken Sie auf eine Stadt, um die Regeln und ihre "
         "Punkte zu sehen.\n\nGrüne Zahlen sind Pluspunkte, rote Minuspunkte; die Summe steht in der Spalte "
         "Σ.\n\nWie viele Städte die Liste zeigt, stellen Sie unter Top ein (voreingestellt 500). Sehen Sie sich "
         "bei den besten Städten auch das Horoskop selbst an und denken Sie an die praktische Seite: Die Reise "
         "muss auch machbar sein."},
    };
}

// ---- French ----------------------------------------------------------------------------------

EducatieSecties SolaarLocatieZoekerEducatieContent::AstroloogFr()
{
    return {
        {"Qu'est-ce que l'Active Astrology",
         "La révolution solaire tombe au même instant où que l'on soit, et les planètes occupent partout les "
         "mêmes signes et degrés. Ce qui change avec le lieu, ce sont les maisons, l'ascendant et le MC. En "
         "voyageant pour son anniversaire, on choisit les maisons où tombent les planètes de l'année.\n\n"
         "La méthode évite avant tout les maisons difficiles 1, 6 et 12. Cet écran calcule la révolution "
         "solaire pour chaque ville de la base des lieux et additionne les points des règles."},
        {"Catégorie A — Règles notées (12 règles)",
         "Pénalités — ascendant natal en maison 1, 6 ou 12 de RS (R4a, −15), stellium de trois planètes ou plus "
         "en maison 1, 6 ou 12 (R4b, −10), Soleil en maison 1, 6 ou 12 (R4c, −8), Mars en maison 1, 6 ou 12 (R5, "
         "−13), Saturne, Uranus, Neptune ou Pluton en maison 1, 6 ou 12 (R32, −6 chacun), Jupiter en maison 2, 7 "
         "ou 8 (R8, −3), stellium en maison 8 (R26, −8), stellium partagé entre les maisons 12 et 1 (R31, −10), "
         "Mars et Saturne ensemble dans une maison autre que 3 et 9 (R34, −10).\n\n"
         "Bonus — ascendant natal en maison 10 de RS (R13, +8), Jupiter à moins de 3° du MC de RS (+12), sinon "
         "Jupiter en maison 1, 3, 4, 5, 6 ou 9 (+3), 10 (+2), 11 (+5) ou 12 (+6), Vénus ou le Soleil à moins de 5° "
         "du MC (+6 chacun)."},
        {"Catégories B et C — Poids, orbes et transits",
         "Les points sont fixes. Orbes — Soleil à Mars 5°, Jupiter et Saturne 3°, Pluton 1°, les autres 2°. Mars "
         "et les planètes lentes comptent déjà dans la maison 1, 6 ou 12 à moins de 2,5° de sa cuspide, d'un "
         "côté comme de l'autre. Saturne l'emporte sur les bénéfiques (R33) et annule leurs bonus.\n\n"
         "R14 (−12) et R16 portent sur les aspects durs (0°, 45°, 90°, 135°, 180°) des planètes lentes à "
         "l'ascendant, au Soleil, au MC ou à la Lune natals. R16 double la partie négative quand les pénalités "
         "passent sous −10."},
        {"Ce qui n'est pas chiffré",
         "Les règles qui ne dépendent pas du lieu, comme le maître de l'année ou les éclipses de l'année, ne "
         "sont pas calculées ici. Le voyage, la sécurité et le climat restent à l'appréciation de l'astrologue."},
        {"Les cinq thèmes",
         "Argent — Jupiter en maison 2 ou 8 coûte 5 points. Famille — maison 5 (Jupiter et Vénus +3, Soleil +2, "
         "Mars −4, Saturne et Neptune −3). Santé — Vénus en maison 6 (+6) ou 1 (+4), Jupiter en maison 6 (+4). "
         "Carrière — maison 10 (Jupiter et Vénus +5, Soleil +3, Mars −8, Saturne −5). Amour — maisons 5 et 7 "
         "(Vénus et Jupiter +5, Mars −8, Saturne et Neptune −5)."},
    };
}

EducatieSecties SolaarLocatieZoekerEducatieContent::BeginnerFr()
{
    return {
        {"Ce que cet écran fait pour vous",
         "Chaque année, le Soleil revient à la place qu'il occupait à votre naissance. C'est votre révolution "
         "solaire, et son thème parle de l'année qui vient.\n\nLes planètes sont alors partout les mêmes, mais "
         "les maisons dépendent du lieu où vous êtes. Cet écran cherche les villes où ces maisons tombent le "
         "mieux.\n\nChoisissez l'année et lancez la recherche. L'écran calcule alors la révolution solaire pour "
         "chaque ville comptant au moins la population choisie (30\u00A0000 par défaut). Cela prend un "
         "moment\u00A0; la barre montre où en est la recherche, et Arrêter l'interrompt."},
        {"Pourquoi un lieu obtient un meilleur score",
         "Les maisons 1, 6 et 12 passent ici pour difficiles. Un lieu qui y place Mars ou votre Ascendant natal "
         "reçoit des points en moins.\n\nJupiter, Vénus et le Soleil près du MC, en haut du thème, donnent des "
         "points en plus.\n\nCe qui compte, ce sont les maisons de la révolution solaire en ce lieu, non votre "
         "thème natal. Une ville au score élevé ne promet pas une bonne année\u00A0: elle évite surtout les "
         "positions que cette méthode juge lourdes."},
        {"Choisissez d'abord un thème",
         "Un thème protège un domaine de la vie — argent, famille, santé, carrière ou amour. Choisissez-en un par "
         "année.\n\nSans thème, seule compte la sécurité générale du lieu.\n\nChaque thème regarde ses propres "
         "maisons\u00A0: la maison 10 pour la carrière, les maisons 5 et 7 pour l'amour, la maison 5 pour la "
         "famille et les maisons 6 et 1 pour la santé. Pour l'argent, la règle principale est Jupiter en maison 2 "
         "ou 8, qui y coûte des points."},
        {"Comment lire la liste",
         "Les villes au meilleur score figurent en haut. Cliquez sur une ville pour voir les règles qui ont "
         "compté et leurs points.\n\nLes chiffres verts sont des points en plus, les rouges des points en moins, "
         "et le total se trouve dans la colonne Σ.\n\nLe nombre de villes affichées se règle sous Top (500 par "
         "défaut). Pour les meilleures villes, regardez aussi le thème lui-même et le côté pratique\u00A0: le "
         "voyage doit aussi être possible."},
    };
}

} // namespace vdv
