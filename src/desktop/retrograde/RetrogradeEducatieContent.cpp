#include "desktop/retrograde/RetrogradeEducatieContent.h"

// Paragraphs are separated by an empty line; a block that begins with "#" opens with a heading.

namespace vdv {

EducatieSecties RetrogradeEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties RetrogradeEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

// ---- Dutch -----------------------------------------------------------------------------------

EducatieSecties RetrogradeEducatieContent::BeginnerNl()
{
    return {
        {"Wat betekent 'retrograde'?",
         "Retrograde betekent 'teruglopend'. Een planeet is retrograde wanneer ze, gezien vanaf de aarde, een tijd "
         "lang achteruit door de dierenriem lijkt te gaan. In werkelijkheid keert geen planeet om: het is een "
         "schijnbeweging, zoals een trein naast de jouwe achteruit lijkt te rijden wanneer jouw trein hem "
         "inhaalt.\r\n\r\nAstrologen zien zo'n periode als een tijd van terugkijken: zaken die bij de planeet horen "
         "komen opnieuw "
         "langs, worden herzien en krijgen een tweede kans."},
        {"Waarom lijkt een planeet achteruit te lopen?",
         "De aarde draait sneller om de zon dan de buitenplaneten Mars tot Pluto. Wanneer de aarde zo'n planeet "
         "inhaalt, lijkt die tegen de achtergrond van de sterren even terug te schuiven, en daarna weer "
         "vooruit.\r\n\r\nMercurius en Venus staan dichter bij de zon en lopen sneller dan de aarde. Zij lijken "
         "achteruit te gaan "
         "wanneer ze tussen de aarde en de zon door lopen en ons zo inhalen."},
        {"De drie fasen van een retrograde periode",
         "Eerst vertraagt de planeet tot ze stil lijkt te staan: het station retrograde. Dan volgt de teruglopende "
         "fase, waarin ze een stuk van de dierenriem opnieuw aflegt. Bij het station direct staat ze weer even stil "
         "en daarna gaat ze vooruit.\r\n\r\nDaaromheen ligt de schaduwperiode: vóór het station retrograde komt de "
         "planeet al over de graden die ze "
         "straks terugloopt, en na het station direct loopt ze die nog een keer vooruit. Op dit scherm is de schaduw "
         "de lichtere balk aan weerszijden van de retrograde balk."},
        {"Hoe vaak en hoe lang per planeet?",
         "#Mercurius, Venus en Mars\r\nMercurius is drie tot vier keer per jaar ongeveer drie weken retrograde. "
         "Venus ongeveer eens in de anderhalf "
         "jaar zes weken lang. Mars eens in ruim twee jaar, twee tot tweeënhalve maand.\r\n\r\n#De "
         "buitenplaneten\r\nJupiter en Saturnus zijn elk jaar vier tot vijf maanden retrograde, Uranus, Neptunus "
         "en Pluto elk jaar "
         "ongeveer vijf maanden. Bij hen is retrograde dus heel gewoon."},
        {"Mythes en nuchterheid",
         "Mercurius retrograde is geen periode waarin alles misgaat. Het is wel een tijd waarin vergissingen in "
         "afspraken, reizen, post en apparaten sneller opvallen, en waarin het loont om na te lezen en te "
         "controleren.\r\n\r\nJe hoeft het leven niet stil te zetten. Retrograde periodes zijn geschikt om af te "
         "maken, te herstellen en "
         "oude draden op te pakken; met iets helemaal nieuws beginnen kan vaak beter even wachten."},
        {"Heb jij een retrograde planeet?",
         "Bijna iedereen heeft er een of meer in de geboortehoroscoop, want de buitenplaneten zijn ongeveer 40 "
         "procent van de tijd retrograde. Mercurius is het ongeveer een vijfde van de tijd, Venus en Mars veel "
         "minder vaak.\r\n\r\nEen retrograde geboorteplaneet werkt meer naar binnen: je verwerkt haar thema op je "
         "eigen manier, vaak "
         "later of grondiger dan anderen. Het is geen zwakte, wel een eigen kleur."},
        {"Hoe lees je dit scherm?",
         "Kies boven het jaar; het scherm toont elke periode die dat jaar raakt, ook als ze in het vorige jaar begon. "
         "Alle tijden staan in de getoonde tijdzone.\r\n\r\nOp de jaartijdlijn is de volle balk de retrograde fase en "
         "zijn de lichtere, smallere uiteinden de voor- en "
         "naschaduw; de rode stippellijn is vandaag. De maandtijdlijn toont één maand met een lijn per dag. De tabel "
         "geeft de stations tot op de minuut, met positie, duur, boog en schaduwperiode, en dit tabblad legt het "
         "uit."},
    };
}

EducatieSecties RetrogradeEducatieContent::AstroloogNl()
{
    return {
        {"Statiemechanica en daggang",
         "De daggang van een planeet neemt af naar nul bij het station retrograde (SR), wordt negatief, en keert "
         "bij het station direct (SD) weer door nul. Rond een station staat de planeet dagen tot weken vrijwel op "
         "dezelfde graad; daarom gelden de stations als de krachtigste momenten van de cyclus.\r\n\r\nDit scherm geeft "
         "beide stations tot op de minuut, berekend als het moment waarop de snelheid in lengte van "
         "teken wisselt."},
        {"De schaduwperiode en de retrograde zone",
         "De retrograde zone is het stuk dierenriem tussen de graad van het SD en die van het SR. De planeet "
         "doorkruist het drie keer: vooruit, achteruit en weer vooruit.\r\n\r\nDe voorschaduw begint wanneer de "
         "planeet de graad van het SD voor het eerst bereikt; de naschaduw eindigt "
         "wanneer ze na het SD de graad van het SR weer passeert. Wat in de voorschaduw opkomt, komt in de "
         "retrograde fase terug en krijgt in de naschaduw zijn vorm."},
        {"Astronomische achtergrond: de synodische cyclus",
         "Retrograde beweging is een gevolg van het geocentrische standpunt: we kijken vanaf een bewegende aarde. "
         "Een buitenplaneet is retrograde rond haar oppositie met de zon, een binnenplaneet rond haar "
         "benedenconjunctie.\r\n\r\nDe tijd tussen twee gelijke standen ten opzichte van de zon is de synodische "
         "periode: bij Mercurius 116 "
         "dagen, bij Venus 584, bij Mars 780, bij Jupiter 399, bij Saturnus 378 en bij de langzaamste planeten iets "
         "meer dan een jaar."},
        {"Mercurius retrograde — communicatie, revisie en elementcyclus",
         "Mercurius is drie tot vier keer per jaar retrograde, telkens ongeveer 22 dagen, en loopt daarbij 10 tot 14 "
         "graden terug. Het thema is denken, spreken, schrijven, handel en verkeer: herzien, herschrijven en "
         "heronderhandelen.\r\n\r\nOpeenvolgende retrogrades vallen enkele jaren na elkaar in tekens van hetzelfde "
         "element en schuiven dan "
         "langzaam naar het volgende element; die reeks kleurt de thema's over langere tijd."},
        {"Venus retrograde — relaties, waarden en de synodische lus",
         "Venus is ongeveer eens per 19 maanden retrograde (synodische cyclus van 584 dagen), ongeveer 40 dagen "
         "lang, met een boog van 10 tot 15 graden. In het midden staat ze in benedenconjunctie met de zon en gaat ze "
         "over van avondster naar morgenster.\r\n\r\nHet is een tijd om relaties, smaak, geld en eigenwaarde te "
         "herwaarderen; oude liefdes en oude vragen over "
         "wat je waardeert komen terug."},
        {"Mars retrograde — energie, herrichting en de tweejaarcyclus",
         "Mars is ongeveer eens per 26 maanden retrograde, 58 tot 80 dagen, met een boog tot ongeveer 18 graden. "
         "Rond het midden staat Mars in oppositie met de zon en het helderst aan de hemel.\r\n\r\nDe drijfkracht keert "
         "naar binnen: plannen stokken of moeten opnieuw gericht worden, en boosheid die geen "
         "uitweg vindt vraagt aandacht. Het is een goede tijd om strategie te herzien, minder om een strijd te "
         "beginnen."},
        {"Jupiter en Saturnus retrograde — jaarlijkse binnenwaartse cyclus",
         "Jupiter en Saturnus zijn elk jaar vier tot vijf maanden retrograde. Jupiter loopt ongeveer 10 graden "
         "terug, Saturnus ongeveer 7.\r\n\r\nJupiter retrograde richt groei en geloof naar binnen: inzicht boven "
         "uitbreiding. Saturnus retrograde "
         "vraagt structuren, plichten en grenzen te herzien voordat ze verder gebouwd worden."},
        {"Uranus, Neptunus en Pluto retrograde — generationeel en persoonlijk",
         "De langzaamste planeten zijn elk jaar ongeveer vijf maanden retrograde en lopen maar enkele graden terug. "
         "Collectief werken ze over generaties; hun retrograde periodes zijn dus geen uitzondering.\r\n\r\nPersoonlijk "
         "tellen ze wanneer een station op een geboorteplaneet of een hoek valt: dan blijft een transit "
         "maanden op zijn plaats en wordt hij drie keer exact."},
        {"Retrograde in de geboortehoroscoop (radix)",
         "Een retrograde geboorteplaneet drukt zich meer naar binnen, eigenzinniger of later uit. Bij Mercurius "
         "denkt iemand vaak na voordat hij spreekt, bij Venus zijn waarden eigen en weinig conventioneel, bij Mars "
         "wordt energie eerst verwerkt voordat ze naar buiten gaat.\r\n\r\nLet ook op de progressies: een planeet die "
         "in de loop van het leven door progressie direct of retrograde "
         "wordt, markeert een keerpunt in haar thema."},
        {"Retrograde in tijdkeuze en als stationaire planeet",
         "Bij het kiezen van een moment mijdt men een retrograde Mercurius voor contracten, aankopen en lanceringen, "
         "en een retrograde Venus of Mars voor huwelijk en nieuwe ondernemingen. Afronden, herstellen en terugkeren "
         "gaan juist goed.\r\n\r\nEen planeet die bij de geboorte of op het gekozen moment stationair staat, is sterk "
         "geaccentueerd: zij "
         "beweegt nauwelijks en drukt haar thema nadrukkelijk uit."},
        {"Veelgemaakte fouten in de duiding",
         "Retrograde niet als ongeluk lezen: het is een verandering van richting, geen verlies van kracht. De "
         "schaduwperiode niet vergeten, want het thema begint en eindigt daar.\r\n\r\nOok niet elke buitenplaneet "
         "retrograde zwaar wegen: dat gebeurt elk jaar. Tel vooral stations die op "
         "geboortepunten vallen, en kijk naar teken, huis en aspecten van de planeet, niet alleen naar haar "
         "richting."},
    };
}

// ---- English ---------------------------------------------------------------------------------

EducatieSecties RetrogradeEducatieContent::BeginnerEn()
{
    return {
        {"What does 'retrograde' mean?",
         "Retrograde means 'moving backward'. A planet is retrograde when, seen from Earth, it seems to move back "
         "through the zodiac for a while. No planet really turns round: it is an apparent motion, like a train beside "
         "yours that seems to roll backward while your train overtakes it.\r\n\r\nAstrologers treat such a period as a "
         "time of looking back: the planet's matters come round again, are "
         "reviewed and get a second chance."},
        {"Why does a planet seem to move backward?",
         "Earth goes round the Sun faster than the outer planets, Mars to Pluto. When Earth overtakes one of them, "
         "that planet seems to slide back against the stars for a while, then forward again.\r\n\r\nMercury and Venus "
         "are closer to the Sun and faster than Earth. They seem to move backward when they pass "
         "between Earth and the Sun and so overtake us."},
        {"The three phases of a retrograde period",
         "First the planet slows until it seems to stand still: the retrograde station. Then comes the backward "
         "phase, in which it covers part of the zodiac again. At the direct station it stands still once more, and "
         "then moves forward.\r\n\r\nAround this lies the shadow period: before the retrograde station the planet "
         "already crosses the degrees "
         "it will go back over, and after the direct station it crosses them forward once more. On this screen the "
         "shadow is the lighter bar on either side of the retrograde bar."},
        {"How often and how long for each planet?",
         "#Mercury, Venus and Mars\r\nMercury is retrograde three or four times a year for about three weeks. "
         "Venus about once every eighteen "
         "months for six weeks. Mars once in a little over two years, for two to two and a half months.\r\n\r\n#The "
         "outer planets\r\nJupiter and Saturn are retrograde every year for four to five months, Uranus, Neptune "
         "and Pluto for about "
         "five months every year. For them retrograde is perfectly ordinary."},
        {"Myths and common sense",
         "Mercury retrograde is not a time when everything goes wrong. It is a time when mistakes in appointments, "
         "travel, mail and devices show up more easily, and when it pays to reread and check.\r\n\r\nYou need not put "
         "life on hold. Retrograde periods suit finishing, repairing and picking up old threads; "
         "starting something completely new is often better left until afterwards."},
        {"Do you have a retrograde planet?",
         "Almost everyone has one or more in the birth chart, because the outer planets are retrograde about 40 per "
         "cent of the time. Mercury is retrograde about a fifth of the time, Venus and Mars much less often.\r\n\r\nA "
         "retrograde natal planet works more inwardly: you handle its theme in your own way, often later or more "
         "thoroughly than others. It is not a weakness, rather a colour of its own."},
        {"How to read this screen",
         "Choose the year at the top; the screen shows every period that touches that year, even one that began the "
         "year before. All times are in the time zone shown.\r\n\r\nOn the year timeline the full bar is the "
         "retrograde phase and the lighter, narrower ends are the pre- and "
         "post-shadow; the red dotted line is today. The month timeline shows one month with a line per day. The "
         "table gives the stations to the minute, with position, length, arc and shadow period, and this tab "
         "explains it."},
    };
}

EducatieSecties RetrogradeEducatieContent::AstroloogEn()
{
    return {
        {"Station mechanics and daily motion",
         "A planet's daily motion falls to zero at the station retrograde (SR), turns negative, and passes through "
         "zero again at the station direct (SD). Around a station the planet stays on almost the same degree for "
         "days or weeks, which is why stations count as the strongest moments of the cycle.\r\n\r\nThis screen gives "
         "both stations to the minute, computed as the moment the speed in longitude changes "
         "sign."},
        {"The shadow period and the retrograde zone",
         "The retrograde zone is the stretch of zodiac between the SD degree and the SR degree. The planet crosses "
         "it three times: forward, backward and forward again.\r\n\r\nThe pre-shadow begins when the planet first "
         "reaches the SD degree; the post-shadow ends when, after the "
         "SD, it passes the SR degree again. What surfaces in the pre-shadow returns in the retrograde phase and "
         "takes shape in the post-shadow."},
        {"Astronomical background: the synodic cycle",
         "Retrograde motion follows from the geocentric viewpoint: we watch from a moving Earth. An outer planet is "
         "retrograde around its opposition to the Sun, an inner planet around its inferior conjunction.\r\n\r\nThe "
         "time between two equal positions relative to the Sun is the synodic period: 116 days for Mercury, 584 "
         "for Venus, 780 for Mars, 399 for Jupiter, 378 for Saturn and a little over a year for the slowest "
         "planets."},
        {"Mercury retrograde — communication, revision and the element cycle",
         "Mercury is retrograde three to four times a year, each time for about 22 days, going back 10 to 14 "
         "degrees. Its themes are thinking, speaking, writing, trade and traffic: review, rewrite and "
         "renegotiate.\r\n\r\nSuccessive retrogrades fall in signs of one element for several years, then slowly shift "
         "to the next "
         "element; that sequence colours the themes over a longer time."},
        {"Venus retrograde — relationships, values and the synodic loop",
         "Venus is retrograde about once every 19 months (a synodic cycle of 584 days), for about 40 days, over an "
         "arc of 10 to 15 degrees. In the middle it is in inferior conjunction with the Sun and passes from evening "
         "star to morning star.\r\n\r\nIt is a time to reassess relationships, taste, money and self-worth; old loves "
         "and old questions about "
         "what you value come back."},
        {"Mars retrograde — energy, redirection and the two-year cycle",
         "Mars is retrograde about once every 26 months, for 58 to 80 days, over an arc of up to about 18 degrees. "
         "Around the middle Mars is opposite the Sun and at its brightest.\r\n\r\nDrive turns inward: plans stall or "
         "need new aim, and anger without an outlet asks for attention. A good "
         "time to revise strategy, a poor one to start a fight."},
        {"Jupiter and Saturn retrograde — the yearly inward cycle",
         "Jupiter and Saturn are retrograde every year for four to five months. Jupiter goes back about 10 degrees, "
         "Saturn about 7.\r\n\r\nJupiter retrograde turns growth and belief inward: insight before expansion. Saturn "
         "retrograde asks for "
         "structures, duties and limits to be reviewed before more is built on them."},
        {"Uranus, Neptune and Pluto retrograde — generational and personal",
         "The slowest planets are retrograde for about five months every year and go back only a few degrees. "
         "Collectively they work over generations, so their retrograde periods are no exception.\r\n\r\nPersonally "
         "they count when a station falls on a natal planet or angle: the transit then stays in place "
         "for months and becomes exact three times."},
        {"Retrograde in the birth chart (natal)",
         "A retrograde natal planet expresses itself more inwardly, more independently or later. With Mercury a "
         "person often thinks before speaking, with Venus values are personal and unconventional, with Mars energy "
         "is processed before it goes out.\r\n\r\nWatch the progressions too: a planet that turns direct or retrograde "
         "by progression during life marks a "
         "turning point in its theme."},
        {"Retrograde in elections and as a stationary planet",
         "When choosing a moment, astrologers avoid a retrograde Mercury for contracts, purchases and launches, and "
         "a retrograde Venus or Mars for marriage and new ventures. Finishing, repairing and returning go "
         "well.\r\n\r\nA planet stationary at birth or at the chosen moment is strongly emphasised: it hardly moves "
         "and expresses "
         "its theme emphatically."},
        {"Common mistakes in interpretation",
         "Do not read retrograde as misfortune: it is a change of direction, not a loss of strength. Do not forget "
         "the shadow period, because the theme begins and ends there.\r\n\r\nNor should every retrograde outer planet "
         "weigh heavily: it happens every year. Count above all stations "
         "that fall on natal points, and look at the planet's sign, house and aspects, not only at its direction."},
    };
}

// ---- German ----------------------------------------------------------------------------------

EducatieSecties RetrogradeEducatieContent::BeginnerDe()
{
    return {
        {"Was bedeutet 'rückläufig'?",
         "Rückläufig (retrograd) heißt: Ein Planet scheint, von der Erde aus gesehen, eine Zeit lang rückwärts "
         "durch den Tierkreis zu wandern. Tatsächlich kehrt kein Planet um; es ist eine scheinbare Bewegung, so "
         "wie ein Zug neben dem eigenen rückwärts zu fahren scheint, wenn man ihn überholt.\r\n\r\nIn der "
         "Astrologie gilt eine solche Phase als Zeit der Rückschau: Themen des Planeten kommen wieder, werden "
         "überprüft und bekommen eine zweite Chance."},
        {"Warum scheint ein Planet rückwärts zu laufen?",
         "Die Erde umrundet die Sonne schneller als die äußeren Planeten von Mars bis Pluto. Überholt die Erde "
         "einen von ihnen, scheint er vor dem Sternenhintergrund eine Weile zurückzuweichen und dann wieder "
         "vorwärts zu gehen.\r\n\r\nMerkur und Venus stehen der Sonne näher und sind schneller als die Erde. Sie "
         "werden scheinbar rückläufig, wenn sie zwischen Erde und Sonne hindurchziehen und uns dabei überholen."},
        {"Die drei Phasen einer Rückläufigkeit",
         "Zuerst wird der Planet langsamer, bis er stillzustehen scheint: die rückläufige Station. Es folgt die "
         "rückläufige Phase, in der er ein Stück des Tierkreises noch einmal durchläuft. In der direktläufigen "
         "Station steht er wieder still, danach geht es vorwärts.\r\n\r\nDarum herum liegt die Schattenphase: Vor "
         "der rückläufigen Station überquert der Planet schon die Grade, die er dann zurückläuft, und nach der "
         "direktläufigen Station durchläuft er sie ein drittes Mal. Auf diesem Bildschirm ist der Schatten der "
         "hellere Balken zu beiden Seiten des rückläufigen Balkens."},
        {"Wie oft und wie lange je Planet?",
         "#Merkur, Venus und Mars\r\nMerkur ist drei- bis viermal im Jahr rund drei Wochen rückläufig, Venus etwa "
         "alle anderthalb Jahre sechs Wochen lang, Mars alle gut zwei Jahre für zwei bis zweieinhalb "
         "Monate.\r\n\r\n#Die äußeren Planeten\r\nJupiter und Saturn sind jedes Jahr vier bis fünf Monate "
         "rückläufig, Uranus, Neptun und Pluto jedes Jahr etwa fünf Monate. Bei ihnen ist Rückläufigkeit ganz "
         "alltäglich."},
        {"Mythen und Nüchternheit",
         "Ein rückläufiger Merkur bedeutet nicht, dass alles schiefgeht. Fehler bei Absprachen, Reisen, Post und "
         "Geräten fallen aber leichter auf, und es lohnt sich, nachzulesen und zu prüfen.\r\n\r\nMan muss das "
         "Leben nicht anhalten. Rückläufige Phasen eignen sich zum Abschließen, Reparieren und Wiederaufnehmen; "
         "ganz Neues beginnt man oft besser danach."},
        {"Haben Sie einen rückläufigen Planeten?",
         "Fast jeder hat einen oder mehrere im Geburtshoroskop, denn die äußeren Planeten sind etwa 40 Prozent "
         "der Zeit rückläufig. Merkur ist es rund ein Fünftel der Zeit, Venus und Mars viel seltener.\r\n\r\nEin "
         "rückläufiger Geburtsplanet wirkt stärker nach innen: Man lebt sein Thema auf eigene Weise, oft später "
         "oder gründlicher als andere. Das ist keine Schwäche, sondern eine eigene Färbung."},
        {"Wie liest man diesen Bildschirm?",
         "Oben wählt man das Jahr; gezeigt wird jede Phase, die dieses Jahr berührt, auch wenn sie im Vorjahr "
         "begann. Alle Zeiten gelten in der angezeigten Zeitzone.\r\n\r\nAuf der Jahreszeitleiste ist der volle "
         "Balken die rückläufige Phase, die helleren, schmaleren Enden sind Vor- und Nachschatten; die rote "
         "gestrichelte Linie ist heute. Die Monatszeitleiste zeigt einen Monat mit einer Linie je Tag. Die "
         "Tabelle nennt die Stationen auf die Minute mit Position, Dauer, Bogen und Schattenphase, und dieser "
         "Reiter erklärt alles."},
    };
}

EducatieSecties RetrogradeEducatieContent::AstroloogDe()
{
    return {
        {"Stationsmechanik und Tagesbewegung",
         "Die Tagesbewegung eines Planeten sinkt zur rückläufigen Station (SR) auf null, wird negativ und geht in "
         "der direktläufigen Station (SD) wieder durch null. Um eine Station herum verharrt der Planet Tage bis "
         "Wochen fast auf demselben Grad; deshalb gelten Stationen als die stärksten Momente des Zyklus.\r\n\r\nDieser "
         "Bildschirm nennt beide Stationen auf die Minute, berechnet als der Moment, in dem die Geschwindigkeit "
         "in Länge das Vorzeichen wechselt."},
        {"Die Schattenphase und die rückläufige Zone",
         "Die rückläufige Zone ist der Abschnitt des Tierkreises zwischen dem Grad der SD und dem der SR. Der Planet "
         "durchquert ihn dreimal: vorwärts, rückwärts und wieder vorwärts.\r\n\r\nDer Vorschatten beginnt, wenn der "
         "Planet den Grad der SD zum ersten Mal erreicht; der Nachschatten endet, "
         "wenn er nach der SD den Grad der SR wieder überschreitet. Was im Vorschatten auftaucht, kehrt in der "
         "Rückläufigkeit wieder und nimmt im Nachschatten Gestalt an."},
        {"Astronomischer Hintergrund: der synodische Zyklus",
         "Rückläufigkeit folgt aus dem geozentrischen Blick von einer bewegten Erde. Ein äußerer Planet ist um seine "
         "Opposition zur Sonne rückläufig, ein innerer um seine untere Konjunktion.\r\n\r\nDie Zeit zwischen zwei "
         "gleichen Stellungen zur Sonne ist die synodische Periode: 116 Tage bei Merkur, 584 "
         "bei Venus, 780 bei Mars, 399 bei Jupiter, 378 bei Saturn und etwas mehr als ein Jahr bei den langsamsten "
         "Planeten."},
        {"Merkur rückläufig — Kommunikation, Revision und Elementzyklus",
         "Merkur ist drei- bis viermal im Jahr rückläufig, jeweils etwa 22 Tage, und läuft dabei 10 bis 14 Grad "
         "zurück. Seine Themen sind Denken, Sprechen, Schreiben, Handel und Verkehr: überprüfen, umschreiben, neu "
         "verhandeln.\r\n\r\nAufeinanderfolgende Rückläufigkeiten fallen einige Jahre lang in Zeichen desselben "
         "Elements und wandern "
         "dann allmählich ins nächste; diese Folge färbt die Themen über längere Zeit."},
        {"Venus rückläufig — Beziehungen, Werte und die synodische Schleife",
         "Venus ist etwa alle 19 Monate rückläufig (synodischer Zyklus von 584 Tagen), rund 40 Tage lang, über einen "
         "Bogen von 10 bis 15 Grad. In der Mitte steht sie in unterer Konjunktion mit der Sonne und wechselt vom "
         "Abend- zum Morgenstern.\r\n\r\nEine Zeit, Beziehungen, Geschmack, Geld und Selbstwert neu zu bewerten; alte "
         "Lieben und alte Fragen danach, "
         "was einem wichtig ist, kehren zurück."},
        {"Mars rückläufig — Energie, Neuausrichtung und der Zweijahreszyklus",
         "Mars ist etwa alle 26 Monate rückläufig, 58 bis 80 Tage lang, über einen Bogen bis etwa 18 Grad. Um die "
         "Mitte steht er in Opposition zur Sonne und am hellsten am Himmel.\r\n\r\nDer Antrieb wendet sich nach innen: "
         "Vorhaben stocken oder brauchen ein neues Ziel, und Ärger ohne Ventil "
         "will beachtet werden. Gut, um die Strategie zu überdenken, schlecht, um einen Streit zu beginnen."},
        {"Jupiter und Saturn rückläufig — der jährliche Zyklus nach innen",
         "Jupiter und Saturn sind jedes Jahr vier bis fünf Monate rückläufig. Jupiter läuft etwa 10 Grad zurück, "
         "Saturn etwa 7.\r\n\r\nEin rückläufiger Jupiter richtet Wachstum und Glauben nach innen: Einsicht vor "
         "Ausdehnung. Ein "
         "rückläufiger Saturn verlangt, Strukturen, Pflichten und Grenzen zu prüfen, bevor weiter gebaut wird."},
        {"Uranus, Neptun und Pluto rückläufig — generationell und persönlich",
         "Die langsamsten Planeten sind jedes Jahr etwa fünf Monate rückläufig und laufen nur wenige Grad zurück. "
         "Kollektiv wirken sie über Generationen; ihre Rückläufigkeit ist also keine Ausnahme.\r\n\r\nPersönlich "
         "zählen sie, wenn eine Station auf einen Geburtsplaneten oder eine Achse fällt: Dann bleibt ein "
         "Transit monatelang stehen und wird dreimal exakt."},
        {"Rückläufigkeit im Geburtshoroskop (Radix)",
         "Ein rückläufiger Geburtsplanet äußert sich eher nach innen, eigenwilliger oder später. Bei Merkur denkt man "
         "oft, bevor man spricht, bei Venus sind die Werte eigen und wenig konventionell, bei Mars wird Energie erst "
         "verarbeitet, bevor sie nach außen geht.\r\n\r\nAuch die Progressionen beachten: Ein Planet, der im Laufe des "
         "Lebens durch Progression direkt- oder "
         "rückläufig wird, markiert einen Wendepunkt seines Themas."},
        {"Rückläufigkeit in der Elektion und als stationärer Planet",
         "Bei der Wahl eines Zeitpunkts meidet man einen rückläufigen Merkur für Verträge, Käufe und Starts, "
         "eine rückläufige Venus oder einen rückläufigen Mars für Heirat und neue Unternehmungen. Abschließen, "
         "Reparieren und Zurückkehren "
         "gelingen dagegen gut.\r\n\r\nEin Planet, der bei der Geburt oder zum gewählten Zeitpunkt stationär steht, "
         "ist stark betont: Er bewegt "
         "sich kaum und bringt sein Thema nachdrücklich zum Ausdruck."},
        {"Häufige Deutungsfehler",
         "Rückläufigkeit nicht als Unglück lesen: Sie ist ein Richtungswechsel, kein Kraftverlust. Die "
         "Schattenphase nicht vergessen, denn dort beginnt und endet das Thema.\r\n\r\nAuch nicht jeden rückläufigen "
         "äußeren Planeten schwer gewichten, das geschieht jedes Jahr. Vor allem "
         "Stationen auf Geburtspunkten zählen; und Zeichen, Haus und Aspekte des Planeten sagen mehr als seine "
         "Richtung allein."},
    };
}

// ---- French ----------------------------------------------------------------------------------

EducatieSecties RetrogradeEducatieContent::BeginnerFr()
{
    return {
        {"Que signifie 'rétrograde'\u00a0?",
         "Rétrograde veut dire «\u00a0qui revient en arrière\u00a0». Une planète est rétrograde lorsque, vue de la "
         "Terre, elle semble reculer dans le zodiaque pendant un temps. Aucune planète ne fait réellement "
         "demi-tour\u00a0: "
         "c'est un mouvement apparent, comme le train voisin qui semble reculer quand le vôtre le dépasse.\r\n\r\nLes "
         "astrologues y voient un temps de retour sur soi\u00a0: les affaires de la planète reviennent, sont "
         "revues et reçoivent une seconde chance."},
        {"Pourquoi une planète semble-t-elle reculer\u00a0?",
         "La Terre tourne autour du Soleil plus vite que les planètes extérieures, de Mars à Pluton. Quand la Terre "
         "en dépasse une, celle-ci semble glisser en arrière sur le fond des étoiles, puis repartir en "
         "avant.\r\n\r\nMercure et Vénus sont plus proches du Soleil et plus rapides que la Terre. Elles semblent "
         "reculer quand "
         "elles passent entre la Terre et le Soleil et nous dépassent ainsi."},
        {"Les trois phases d'une rétrogradation",
         "La planète ralentit d'abord jusqu'à sembler immobile\u00a0: c'est la station rétrograde. Vient ensuite la "
         "phase rétrograde, où elle parcourt de nouveau une portion du zodiaque. À la station directe elle "
         "s'immobilise encore, puis elle repart en avant.\r\n\r\nAutour se trouve la période d'ombre\u00a0: avant la "
         "station rétrograde, la planète franchit déjà les degrés "
         "qu'elle va reparcourir, et après la station directe elle les franchit une troisième fois. Sur cet écran, "
         "l'ombre est la barre plus claire de part et d'autre de la barre rétrograde."},
        {"À quelle fréquence et combien de temps par planète\u00a0?",
         "#Mercure, Vénus et Mars\r\nMercure est rétrograde trois ou quatre fois par an, environ trois semaines. "
         "Vénus environ tous les dix-huit "
         "mois pendant six semaines. Mars une fois en un peu plus de deux ans, pendant deux mois à deux mois et "
         "demi.\r\n\r\n#Les planètes extérieures\r\nJupiter et Saturne sont rétrogrades chaque année quatre à cinq "
         "mois, Uranus, Neptune et Pluton environ cinq "
         "mois par an. Pour elles, la rétrogradation est tout à fait ordinaire."},
        {"Mythes et bon sens",
         "Mercure rétrograde n'est pas une période où tout va mal. Les erreurs de rendez-vous, de voyage, de courrier "
         "et d'appareils s'y remarquent plus vite, et il vaut la peine de relire et de vérifier.\r\n\r\nInutile de "
         "mettre sa vie entre parenthèses. Ces périodes conviennent pour terminer, réparer et reprendre "
         "d'anciens fils\u00a0; mieux vaut souvent attendre la fin pour commencer quelque chose de tout nouveau."},
        {"Avez-vous une planète rétrograde\u00a0?",
         "Presque tout le monde en a une ou plusieurs dans son thème natal, car les planètes extérieures sont "
         "rétrogrades environ 40\u00a0% du temps. Mercure l'est environ un cinquième du temps, Vénus et Mars bien "
         "plus rarement.\r\n\r\nUne planète natale rétrograde agit davantage vers l'intérieur\u00a0: on vit son thème "
         "à sa manière, souvent "
         "plus tard ou plus en profondeur que les autres. Ce n'est pas une faiblesse, plutôt une couleur propre."},
        {"Comment lire cet écran\u00a0?",
         "Choisissez l'année en haut\u00a0; l'écran montre chaque période qui touche cette année, même celle qui a "
         "commencé l'année précédente. Toutes les heures sont données dans le fuseau affiché.\r\n\r\nSur la frise de "
         "l'année, la barre pleine est la phase rétrograde, les extrémités plus claires et plus "
         "étroites sont la pré-ombre et la post-ombre\u00a0; la ligne pointillée rouge marque aujourd'hui. La frise du "
         "mois montre un mois avec une ligne par jour. Le tableau donne les stations à la minute, avec position, "
         "durée, arc et période d'ombre, et cet onglet explique le tout."},
    };
}

EducatieSecties RetrogradeEducatieContent::AstroloogFr()
{
    return {
        {"Mécanique des stations et mouvement journalier",
         "Le mouvement journalier d'une planète tombe à zéro à la station rétrograde (SR), devient négatif, puis "
         "repasse par zéro à la station directe (SD). Autour d'une station, la planète reste des jours, voire des "
         "semaines, presque sur le même degré\u00a0; c'est pourquoi les stations sont les moments les plus forts du "
         "cycle.\r\n\r\nCet écran donne les deux stations à la minute, calculées comme l'instant où la vitesse en "
         "longitude change "
         "de signe."},
        {"La période d'ombre et la zone rétrograde",
         "La zone rétrograde est la portion du zodiaque entre le degré de la SD et celui de la SR. La planète la "
         "traverse trois fois\u00a0: en avant, en arrière, puis de nouveau en avant.\r\n\r\nLa pré-ombre commence "
         "quand la planète atteint pour la première fois le degré de la SD\u00a0; la post-ombre "
         "s'achève quand, après la SD, elle repasse le degré de la SR. Ce qui apparaît dans la pré-ombre revient "
         "pendant la rétrogradation et prend forme dans la post-ombre."},
        {"Contexte astronomique\u00a0: le cycle synodique",
         "La rétrogradation découle du point de vue géocentrique\u00a0: nous observons depuis une Terre en mouvement. "
         "Une planète extérieure est rétrograde autour de son opposition au Soleil, une planète intérieure autour de "
         "sa conjonction inférieure.\r\n\r\nLe temps entre deux positions semblables par rapport au Soleil est la "
         "période synodique\u00a0: 116 jours pour "
         "Mercure, 584 pour Vénus, 780 pour Mars, 399 pour Jupiter, 378 pour Saturne et un peu plus d'un an pour les "
         "planètes les plus lentes."},
        {"Mercure rétrograde — communication, révision et cycle des éléments",
         "Mercure est rétrograde trois à quatre fois par an, environ 22 jours chaque fois, et recule de 10 à 14 "
         "degrés. Ses thèmes sont la pensée, la parole, l'écrit, le commerce et les déplacements\u00a0: revoir, "
         "réécrire, renégocier.\r\n\r\nLes rétrogradations successives tombent plusieurs années de suite dans des "
         "signes d'un même élément, puis "
         "glissent lentement vers l'élément suivant\u00a0; cette suite colore les thèmes sur une plus longue durée."},
        {"Vénus rétrograde — relations, valeurs et boucle synodique",
         "Vénus est rétrograde environ tous les 19 mois (cycle synodique de 584 jours), pendant environ 40 jours, sur "
         "un arc de 10 à 15 degrés. Au milieu, elle est en conjonction inférieure avec le Soleil et passe d'étoile du "
         "soir à étoile du matin.\r\n\r\nC'est le moment de réévaluer les relations, les goûts, l'argent et l'estime "
         "de soi\u00a0; d'anciennes amours "
         "et d'anciennes questions sur ce qui compte reviennent."},
        {"Mars rétrograde — énergie, réorientation et cycle de deux ans",
         "Mars est rétrograde environ tous les 26 mois, pendant 58 à 80 jours, sur un arc pouvant atteindre environ "
         "18 degrés. Vers le milieu, Mars est en opposition au Soleil et au plus brillant dans le ciel.\r\n\r\nL'élan "
         "se tourne vers l'intérieur\u00a0: les projets piétinent ou demandent un nouveau cap, et une colère "
         "sans "
         "issue réclame de l'attention. Bon moment pour revoir sa stratégie, mauvais pour engager un combat."},
        {"Jupiter et Saturne rétrogrades — le cycle annuel vers l'intérieur",
         "Jupiter et Saturne sont rétrogrades chaque année quatre à cinq mois. Jupiter recule d'environ 10 degrés, "
         "Saturne d'environ 7.\r\n\r\nJupiter rétrograde tourne la croissance et la foi vers l'intérieur\u00a0: la "
         "compréhension avant l'expansion. "
         "Saturne rétrograde demande de revoir structures, devoirs et limites avant de bâtir davantage."},
        {"Uranus, Neptune et Pluton rétrogrades — générationnel et personnel",
         "Les planètes les plus lentes sont rétrogrades environ cinq mois chaque année et ne reculent que de quelques "
         "degrés. Collectivement, elles agissent sur des générations\u00a0; leur rétrogradation n'a donc rien "
         "d'exceptionnel.\r\n\r\nPersonnellement, elles comptent quand une station tombe sur une planète natale ou un "
         "angle\u00a0: le transit "
         "reste alors en place des mois et devient exact trois fois."},
        {"La rétrogradation dans le thème natal",
         "Une planète natale rétrograde s'exprime plus vers l'intérieur, de façon plus indépendante ou plus tardive. "
         "Avec Mercure, on réfléchit souvent avant de parler\u00a0; avec Vénus, les valeurs sont personnelles et peu "
         "conventionnelles\u00a0; avec Mars, l'énergie est d'abord digérée avant de sortir.\r\n\r\nRegardez aussi les "
         "progressions\u00a0: une planète qui devient directe ou rétrograde par progression au "
         "cours "
         "de la vie marque un tournant de son thème."},
        {"La rétrogradation en astrologie élective et la planète stationnaire",
         "Pour choisir un moment, on évite Mercure rétrograde pour les contrats, les achats et les lancements, Vénus "
         "ou Mars rétrogrades pour le mariage et les nouvelles entreprises. Terminer, réparer et revenir réussissent "
         "en revanche bien.\r\n\r\nUne planète stationnaire à la naissance ou au moment choisi est fortement "
         "soulignée\u00a0: elle bouge à peine "
         "et exprime son thème avec insistance."},
        {"Erreurs d'interprétation fréquentes",
         "Ne pas lire la rétrogradation comme un malheur\u00a0: c'est un changement de direction, non une perte de "
         "force. Ne pas oublier la période d'ombre, car le thème y commence et s'y achève.\r\n\r\nNe pas non plus "
         "donner trop de poids à chaque planète extérieure rétrograde\u00a0: cela arrive chaque année. "
         "Comptez surtout les stations qui tombent sur des points natals, et regardez le signe, la maison et les "
         "aspects de la planète, pas seulement sa direction."},
    };
}

} // namespace vdv
