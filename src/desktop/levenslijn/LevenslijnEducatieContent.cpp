#include "desktop/levenslijn/LevenslijnEducatieContent.h"

namespace vdv {

EducatieSecties LevenslijnEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties LevenslijnEducatieContent::ItemsNl()
{
    return {
        {"Wat is de astrologische levenslijn?",
         "De levenslijn zet de grote cycli van een leven op volgorde van datum. De ruggengraat zijn de trage planeten "
         "die hun eigen geboorteplaats opnieuw ontmoeten: hun terugkeer, en de vierkanten, opposities en driehoeken "
         "die ze maken met de plek waar ze bij de geboorte stonden. Gevolgd worden Jupiter, Saturnus, Uranus, "
         "Neptunus, Pluto en Chiron, samen met de cyclus van de maansknopen en de fasen van de geprogresseerde "
         "lunatie; "
         "zonnereturns, maanreturns en de firdaria kun je erbij aanzetten.\n"
         "\n"
         "Omdat deze planeten voor iedereen ongeveer even snel gaan, komen dezelfde mijlpalen in elk leven op ongeveer "
         "dezelfde leeftijd: de Saturnus-terugkeer rond 29, de Uranus-oppositie rond 42, de Chiron-terugkeer rond 50. "
         "Daardoor leest de levenslijn als een kaart van de levensfasen.\n"
         "\n"
         "Lees elke rij als een tijdvenster, niet als een gebeurtenis. De levenslijn zegt wanneer een thema aan de "
         "orde komt, niet wat er gebeurt: wat iemand ermee doet, hangt af van de hele horoscoop en van het leven dat "
         "geleefd wordt.\n"
         "• ~ voor een datum: er is geen exacte doorgang gevonden en de datum is geschat uit de gemiddelde omlooptijd\n"
         "• “?” voor een datum: de doelgraad wordt meer dan eens exact geraakt; de tooltip boven de datum noemt elke "
         "doorgang"},
        {"Saturnus-cyclus (29,5 jaar)",
         "Saturnus doet ≈29,5 jaar over één rondgang door de dierenriem. De terugkeer naar de geboorteplaats, op ≈29 "
         "en opnieuw op ≈59 jaar, is de bekendste mijlpaal van de levenslijn: het einde van de jeugd en de stap naar "
         "volwassen verantwoordelijkheid, en de tweede keer een oogst en een moment van balans opmaken.\n"
         "\n"
         "Net als de cyclus van de Maan kent elke Saturnus-cyclus vier keerpunten:\n"
         "• wassend vierkant (≈7, ≈37, ≈66 jaar): eerste grenzen; wat is opgebouwd, wordt getoetst\n"
         "• oppositie (≈15, ≈44, ≈74 jaar): wat de wereld vraagt tegenover wat je zelf wilt\n"
         "• afnemend vierkant (≈22, ≈51, ≈81 jaar): loslaten wat verouderd is\n"
         "• terugkeer (≈29, ≈59, ≈88 jaar): een nieuw fundament voor de volgende cyclus\n"
         "\n"
         "Saturnus wordt elk jaar retrograde en passeert daardoor vaak drie keer binnen ongeveer negen maanden "
         "dezelfde graad. De levenslijn dateert de mijlpaal dan op het binnengaan van een orb van één graad en "
         "markeert het einde met een eigen rij."},
        {"Jupiter-cyclus (≈12 jaar)",
         "Jupiter keert ongeveer elke 12 jaar (11,86) terug naar zijn geboorteplaats: op ≈12, ≈24, ≈36, ≈47, ≈59, ≈71 "
         "en ≈83 jaar. Elke terugkeer opent een nieuwe groeicyclus: een wijdere horizon, nieuwe kansen, vertrouwen en "
         "zingeving.\n"
         "\n"
         "Een aantal Jupiter-terugkeren valt dicht bij een mijlpaal van Saturnus: die op ≈36 bij het tweede wassende "
         "Saturnus-vierkant (≈37), die op ≈59 bij de tweede Saturnus-terugkeer. Waar ze samenvallen, worden groei en "
         "structuur tegelijk gevraagd, en Jupiter maakt de Saturnus-fase vaak beter te dragen.\n"
         "\n"
         "De Jupiter-terugkeer is een milde mijlpaal: een goed moment om iets te beginnen, zelden een crisis."},
        {"Uranus-cyclus (84 jaar)",
         "Uranus heeft ≈84 jaar nodig voor een rondgang door de dierenriem, ongeveer de duur van een lang leven. Elke "
         "fase ten opzichte van zijn eigen geboorteplaats komt daarom maar één keer:\n"
         "• wassend vierkant (≈21): de drang om zelfstandig te worden en los te komen van wat meegegeven is\n"
         "• oppositie (≈42): het ontwaken halverwege het leven; wat nog niet geleefd is, vraagt ruimte\n"
         "• afnemend vierkant (≈63): vrijheid van rollen en plichten die niet meer passen\n"
         "• terugkeer (≈84): de hele cyclus voltooid, een zeldzame mijlpaal op hoge leeftijd\n"
         "\n"
         "Zijn baan is licht excentrisch, zodat deze leeftijden per geboortejaar een jaar of twee verschuiven. Omdat "
         "Uranus traag gaat en elk jaar retrograde wordt, is elke fase meestal drie keer exact; de orb-periode beslaat "
         "dan een jaar of langer."},
        {"Chiron-return (≈50 jaar)",
         "Chiron, het kleine hemellichaam tussen Saturnus en Uranus, heeft een sterk excentrische baan van ≈50,7 jaar. "
         "Zijn vierkanten en oppositie vallen daardoor per geboortejaar op heel verschillende leeftijden, maar de "
         "terugkeer naar de geboorteplaats komt altijd rond ≈49–51 jaar.\n"
         "\n"
         "Chiron is de gewonde heler uit de mythe, de centaur die anderen kon genezen maar zijn eigen wond niet. Bij "
         "zijn terugkeer komt de oude wond van de geboortehoroscoop opnieuw in beeld, nu met de ervaring om er begrip "
         "van te maken en dat door te geven: in lesgeven, zorgen en begeleiden.\n"
         "\n"
         "De Chiron-terugkeer valt in dezelfde jaren als het tweede afnemende Saturnus-vierkant (≈51), wat deze "
         "levensfase haar gewicht geeft."},
        {"Nodale cyclus (≈18,6 jaar)",
         "De maansknopen, de punten waar de baan van de Maan de ecliptica snijdt, bewegen achteruit door de dierenriem "
         "en gaan in ≈18,6 jaar één keer rond. De levenslijn toont twee mijlpalen van deze cyclus:\n"
         "• noordknoop-terugkeer (≈18,6, ≈37, ≈56, ≈75 jaar): de noordknoop terug op zijn geboorteplaats; de "
         "groeirichting van de horoscoop komt scherp in beeld en er begint een nieuw hoofdstuk van\n"
         "• noordknoop-oppositie (≈9,3, ≈28, ≈47, ≈66 jaar): de noordknoop op de zuidknoop van de geboorte; wat "
         "vanzelf gaat en wat nog geleerd moet worden, wisselen van plaats, een moment om bij te sturen\n"
         "\n"
         "De gemiddelde knoop beweegt gelijkmatig; de ware knoop slingert eromheen en kan binnen enkele weken "
         "meermaals dezelfde graad passeren. Met de optie voor de ware knoop volgt de levenslijn de ware knoop, wat de "
         "data hooguit enkele weken verschuift."},
        {"Neptunus-vierkant (≈41 jaar)",
         "Neptunus gaat zo traag, ≈165 jaar voor een rondgang, dat een leven alleen zijn eerste vierkant met zijn "
         "eigen plaats meemaakt, op ≈41 jaar.\n"
         "\n"
         "Het Neptunus-vierkant lost op: idealen en illusies over jezelf en over het leven dat je hebt opgebouwd, "
         "komen ter discussie. Wat zeker was, kan vaag worden, ambities verliezen hun greep, en het verlangen naar "
         "zin, schoonheid of het spirituele groeit.\n"
         "\n"
         "Het valt in dezelfde jaren als de Uranus-oppositie (≈42) en, voor wie tussen ongeveer 1940 en 1970 geboren "
         "is, het Pluto-vierkant; samen vormen ze de overgang halverwege het leven. De levenslijn toont het "
         "Neptunus-vierkant met begin en einde: de periode waarin Neptunus binnen één graad van het exacte vierkant "
         "staat, meestal langer dan een jaar."},
        {"Pluto-cyclus (variabel per geboortejaar)",
         "De baan van Pluto is zo excentrisch dat hij in sommige tekens ≈12 jaar verblijft en in andere ≈30. De "
         "leeftijd waarop hij een vierkant met zijn eigen geboorteplaats maakt, hangt daarom sterk af van het "
         "geboortejaar: voor de meeste mensen van nu ligt die tussen ≈36 en ≈52 jaar. De driehoek met de "
         "geboorteplaats volgt tussen ≈50 en ≈75 jaar.\n"
         "• Pluto vierkant Pluto: een diepe transformatie; wat hol is geworden, moet weg, vragen van macht en controle "
         "komen op, en wat vernieuwd wordt, gaat tot op de wortel\n"
         "• Pluto driehoek Pluto: de harmonieuze tegenhanger later in het leven; wat getransformeerd is, kan nu "
         "geïntegreerd en doorgegeven worden\n"
         "\n"
         "Beide worden getoond met een begin- en een eindmijlpaal: het binnengaan en het verlaten van een orb van één "
         "graad rond het exacte aspect, wat bij Pluto vaak twee jaar of langer duurt."},
        {"Geprogresseerde Maan-cyclus (≈29,5j)",
         "In de secundaire progressie staat elke dag na de geboorte voor een levensjaar. De geprogresseerde Maan gaat "
         "dan in ≈27 jaar door de dierenriem, en haar hoek tot de geprogresseerde Zon vormt een cyclus van ≈29,5 jaar: "
         "de geprogresseerde lunatie. Net als de Maan aan de hemel doorloopt ze acht fasen van elk ≈3,7 jaar:\n"
         "• Nieuwe Maan (0°): een nieuw levenshoofdstuk begint, vaak nog onduidelijk\n"
         "• Wassend (45°): de nieuwe richting moet zich tegenover het oude bewijzen\n"
         "• Eerste Kwartier (90°): actie, doorbraak, weerstand\n"
         "• Gibbeus (135°): verfijnen en verbeteren\n"
         "• Volle Maan (180°): culminatie; wat gezaaid is, wordt zichtbaar\n"
         "• Verspreidend (225°): delen wat geleerd is\n"
         "• Laatste Kwartier (270°): herwaardering en koerscorrectie\n"
         "• Balsamisch (315°): loslaten, de volgende Nieuwe Maan voorbereiden\n"
         "\n"
         "De schakelaar voor de geprogresseerde maan toont de Nieuwe Maan, het einde van de nieuwe-maanfase (het begin "
         "van de wassende fase bij 45°) en de Volle Maan; de schakelaar voor de geprogresseerde vierkanten voegt het "
         "Eerste en het Laatste Kwartier toe."},
        {"Solaar (jaarlijks)",
         "Eén keer per jaar, rond de verjaardag, komt de Zon terug op de exacte graad waar ze bij de geboorte stond: "
         "de zonnereturn. Dat moment opent het astrologische jaar, en een horoscoop voor dat moment wordt gelezen voor "
         "het jaar dat komt.\n"
         "\n"
         "Aangezet toont de levenslijn één mijlpaal per jaar, op het exacte moment van de return, dat een dag voor of "
         "na de verjaardag kan vallen. Over een heel leven geeft dat veel rijen: gebruik het om de jaren tussen de "
         "grote cycli te zien, of om de zonnereturn van een bepaald jaar te vinden."},
        {"Lunaar (maandelijks)",
         "De Maan komt elke ≈27,3 dagen, de siderische maand, terug op haar geboorteplaats: de maanreturn. Die "
         "markeert een korte emotionele cyclus, en een horoscoop voor dat moment wordt gelezen voor de maand die "
         "komt.\n"
         "\n"
         "Aangezet toont de levenslijn elke maanreturn, zo'n 13 per jaar: bij een bereik van 90 jaar ruim 1200 "
         "mijlpalen. Hun label telt de maanden van de leeftijd. Ze zijn het nuttigst met een korter bereik, of om de "
         "maanreturn van één bepaalde maand te vinden."},
        {"Firdaria (Perzische tijdheersers)",
         "De firdaria verdelen het leven in perioden die elk door een planeet of een maansknoop worden geregeerd, in "
         "een vaste volgorde die de Perzische en Arabische astrologen van de middeleeuwen hebben overgeleverd. De "
         "volgorde hangt af van de sekte van de horoscoop:\n"
         "• dagkaart (de Zon boven de horizon): Zon 10, Venus 8, Mercurius 13, Maan 9, Saturnus 11, Jupiter 12, Mars 7 "
         "jaar\n"
         "• nachtkaart: Maan 9, Saturnus 11, Jupiter 12, Mars 7, Zon 10, Venus 8, Mercurius 13 jaar\n"
         "• daarna, in beide, de noordknoop 3 en de zuidknoop 2 jaar\n"
         "\n"
         "Samen is dat 75 jaar, waarna de reeks opnieuw begint. De heerser van een periode kleurt die jaren met zijn "
         "aard en met zijn staat in de geboortehoroscoop; de levenslijn markeert het begin van elke periode."},
    };
}

EducatieSecties LevenslijnEducatieContent::ItemsEn()
{
    return {
        {"What is the astrological life timeline?",
         "The life timeline lists the great cycles of a life in the order in which they fall. Its backbone is the slow "
         "planets meeting their own natal place again: their returns, and the squares, oppositions and trines they "
         "make to where they stood at birth. Jupiter, Saturn, Uranus, Neptune, Pluto and Chiron are followed, together "
         "with the cycle of the lunar nodes and the phases of the progressed lunation; solar returns, lunar returns "
         "and the firdaria can be switched on.\n"
         "\n"
         "Because these planets move at much the same pace for everyone, the same milestones come in every life at "
         "much the same age: the Saturn return around 29, the Uranus opposition around 42, the Chiron return around "
         "50. That is why the timeline reads as a map of the stages of life.\n"
         "\n"
         "Read each row as a window of time, not as an event. The timeline says when a theme comes up, not what will "
         "happen: what someone makes of it depends on the whole chart and on the life that is lived.\n"
         "• ~ before a date: no exact passage was found and the date is estimated from the mean period\n"
         "• “?” before a date: the target degree is crossed exactly more than once; the tooltip over the date lists "
         "every passage"},
        {"Saturn cycle (29.5 years)",
         "Saturn takes ≈29.5 years to go once round the zodiac. Its return to its natal place, at ≈29 and again at "
         "≈59, is the best-known milestone of the timeline: the end of youth and the step into adult responsibility, "
         "and the second time a harvest and a taking of stock.\n"
         "\n"
         "Like the Moon's cycle, each Saturn cycle has four turning points:\n"
         "• waxing square (≈7, ≈37, ≈66 years): first limits; what has been built is tested\n"
         "• opposition (≈15, ≈44, ≈74 years): what the world asks against what one wants\n"
         "• waning square (≈22, ≈51, ≈81 years): letting go of what has become outdated\n"
         "• return (≈29, ≈59, ≈88 years): a new foundation for the next cycle\n"
         "\n"
         "Saturn turns retrograde every year, so it often crosses the same degree three times within about nine "
         "months. The timeline then dates the milestone at the entry into a one-degree orb and marks its end with a "
         "row of its own."},
        {"Jupiter cycle (≈12 years)",
         "Jupiter returns to its natal place about every 12 years (11.86): at ≈12, ≈24, ≈36, ≈47, ≈59, ≈71 and ≈83. "
         "Each return opens a new cycle of growth: a wider horizon, new opportunities, trust and a sense of meaning.\n"
         "\n"
         "Several Jupiter returns fall close to a Saturn milestone: the one at ≈36 meets the second waxing Saturn "
         "square (≈37), the one at ≈59 the second Saturn return. Where the two meet, expansion and structure are asked "
         "for at the same time, and Jupiter often makes the Saturn phase easier to carry.\n"
         "\n"
         "The Jupiter return is a mild milestone: a good moment to begin something, seldom a crisis."},
        {"Uranus cycle (84 years)",
         "Uranus needs ≈84 years to go round the zodiac, about the length of a long life, so each of its phases to its "
         "own natal place comes only once:\n"
         "• waxing square (≈21): the urge to become independent and break away from what was given\n"
         "• opposition (≈42): the awakening of midlife; what has not yet been lived asks for room\n"
         "• waning square (≈63): freedom from roles and duties that no longer fit\n"
         "• return (≈84): the whole cycle completed, a rare milestone of old age\n"
         "\n"
         "Its orbit is slightly eccentric, so depending on the birth year these ages shift by a year or two. Because "
         "Uranus moves slowly and turns retrograde every year, each phase is usually exact three times; the orb period "
         "then spans a year or more."},
        {"Chiron return (≈50 years)",
         "Chiron, the small body between Saturn and Uranus, has a strongly eccentric orbit of ≈50.7 years. Its squares "
         "and opposition therefore fall at very different ages depending on the birth year, but its return to its "
         "natal place always comes at ≈49–51.\n"
         "\n"
         "Chiron is the wounded healer of myth, the centaur who could heal others but not his own wound. At its return "
         "the old wound of the natal chart comes into view once more, now with the experience to turn it into "
         "understanding and pass it on, in teaching, caring for and guiding others.\n"
         "\n"
         "The Chiron return falls in the same years as the second waning Saturn square (≈51), which gives this period "
         "of life its weight."},
        {"Nodal cycle (≈18.6 years)",
         "The lunar nodes, the points where the Moon's orbit crosses the ecliptic, move backwards through the zodiac "
         "and go round once in ≈18.6 years. The timeline shows two milestones of this cycle:\n"
         "• nodal return (≈18.6, ≈37, ≈56, ≈75 years): the North Node back on its natal place; the direction of growth "
         "in the chart comes into focus and a new chapter of it begins\n"
         "• nodal opposition (≈9.3, ≈28, ≈47, ≈66 years): the North Node on the natal South Node; what comes easily "
         "and what is still to be learned change places, a moment to reorient\n"
         "\n"
         "The mean node moves evenly; the true node swings around it and can cross the same degree several times "
         "within a few weeks. With the true-node option the timeline follows the true node, which shifts the dates by "
         "a few weeks at most."},
        {"Neptune square (≈41 years)",
         "Neptune moves so slowly, ≈165 years round the zodiac, that a life sees only its first square to its own "
         "place, at ≈41.\n"
         "\n"
         "The Neptune square dissolves: ideals and illusions about oneself and about the life built so far are called "
         "into question. What was certain can become vague, ambitions lose their hold, and a longing for meaning, "
         "beauty or the spiritual grows.\n"
         "\n"
         "It falls in the same years as the Uranus opposition (≈42) and, for those born between about 1940 and 1970, "
         "the Pluto square; together they make up the transition of midlife. The timeline shows the Neptune square "
         "with its start and its end: the period in which Neptune stands within one degree of the exact square, "
         "usually more than a year."},
        {"Pluto cycle (variable by birth year)",
         "Pluto's orbit is so eccentric that it spends ≈12 years in some signs and ≈30 in others. The age at which it "
         "squares its own natal place therefore depends strongly on the birth year: for most people living today it "
         "lies between ≈36 and ≈52. Its trine to the natal place follows between ≈50 and ≈75.\n"
         "• Pluto square Pluto: a deep transformation; what has become hollow has to go, questions of power and "
         "control come up, and what is renewed goes to the root\n"
         "• Pluto trine Pluto: the harmonious counterpart later in life; what was transformed can now be integrated "
         "and passed on\n"
         "\n"
         "Each is shown with a start and an end milestone: the entry into and the exit from a one-degree orb of the "
         "exact aspect, which for Pluto often lasts two years or more."},
        {"Progressed Moon cycle (≈29.5y)",
         "In secondary progression each day after birth stands for a year of life. The progressed Moon then goes round "
         "the zodiac in ≈27 years, and its angle to the progressed Sun makes a cycle of ≈29.5 years: the progressed "
         "lunation. Like the Moon in the sky it passes through eight phases of ≈3.7 years each:\n"
         "• New Moon (0°): a new chapter of life begins, often still unclear\n"
         "• Crescent (45°): the new direction has to assert itself against the old\n"
         "• First Quarter (90°): action, breakthrough, resistance\n"
         "• Gibbous (135°): refining and improving\n"
         "• Full Moon (180°): culmination; what was sown becomes visible\n"
         "• Disseminating (225°): sharing what has been learned\n"
         "• Last Quarter (270°): re-evaluation and course correction\n"
         "• Balsamic (315°): letting go, preparing the next New Moon\n"
         "\n"
         "The progressed-moon switch shows the New Moon, the end of the new-moon phase (the start of the Crescent at "
         "45°) and the Full Moon; the progressed-squares switch adds the First and the Last Quarter."},
        {"Solar return (annual)",
         "Once a year, around the birthday, the Sun comes back to the exact degree it held at birth: the solar return. "
         "Its moment opens the astrological year, and a chart cast for it is read for the year ahead.\n"
         "\n"
         "Switched on, the timeline shows one milestone a year at the exact moment of the return, which can fall a day "
         "before or after the calendar birthday. Over a whole life that adds many rows: use it to see the years "
         "between the great cycles, or to find the solar return of a particular year."},
        {"Lunar return (monthly)",
         "The Moon comes back to its natal place every ≈27.3 days, the sidereal month: the lunar return. It marks a "
         "short emotional cycle, and a chart cast for it is read for the month ahead.\n"
         "\n"
         "Switched on, the timeline lists every lunar return, about 13 a year: some 1,200 milestones over a span of 90 "
         "years. Their label counts the months of age. They are most useful with a shorter span, or to find the lunar "
         "return of one particular month."},
        {"Firdaria (Persian time lords)",
         "The firdaria divide life into periods, each ruled by a planet or a lunar node, in a fixed order handed down "
         "by the Persian and Arabic astrologers of the Middle Ages. The order depends on the sect of the chart:\n"
         "• day chart (the Sun above the horizon): Sun 10, Venus 8, Mercury 13, Moon 9, Saturn 11, Jupiter 12, Mars 7 "
         "years\n"
         "• night chart: Moon 9, Saturn 11, Jupiter 12, Mars 7, Sun 10, Venus 8, Mercury 13 years\n"
         "• then, in both, the North Node 3 and the South Node 2 years\n"
         "\n"
         "Together that makes 75 years, after which the sequence starts again from the beginning. The ruler of a "
         "period colours those years with its nature and with its condition in the natal chart; the timeline marks the "
         "start of each period."},
    };
}

EducatieSecties LevenslijnEducatieContent::ItemsDe()
{
    return {
        {"Was ist die astrologische Lebenslinie?",
         "Die Lebenslinie ordnet die großen Zyklen eines Lebens nach ihrem Datum. Ihr Gerüst bilden die langsamen "
         "Planeten, die ihrem eigenen Geburtsort wiederbegegnen: ihre Rückkehr sowie die Quadrate, Oppositionen und "
         "Trigone zu der Stelle, an der sie bei der Geburt standen. Verfolgt werden Jupiter, Saturn, Uranus, Neptun, "
         "Pluto und Chiron, dazu der Zyklus der Mondknoten und die Phasen der progressiven Lunation; "
         "Sonnenrevolutionen, Mondrevolutionen und die Firdarien lassen sich zuschalten.\n"
         "\n"
         "Da sich diese Planeten für alle Menschen ungefähr gleich schnell bewegen, kommen dieselben Meilensteine in "
         "jedem Leben in ungefähr demselben Alter: die Saturn-Rückkehr um 29, die Uranus-Opposition um 42, die "
         "Chiron-Rückkehr um 50. Deshalb liest sich die Lebenslinie wie eine Karte der Lebensphasen.\n"
         "\n"
         "Lesen Sie jede Zeile als Zeitfenster, nicht als Ereignis. Die Lebenslinie sagt, wann ein Thema ansteht, "
         "nicht, was geschieht: Was jemand daraus macht, hängt vom ganzen Horoskop und vom gelebten Leben ab.\n"
         "• ~ vor einem Datum: Es wurde kein exakter Durchgang gefunden, das Datum ist aus der mittleren Umlaufzeit "
         "geschätzt\n"
         "• „?“ vor einem Datum: Der Zielgrad wird mehr als einmal exakt erreicht; der Tooltip über dem Datum nennt "
         "jeden Durchgang"},
        {"Saturn-Zyklus (29,5 Jahre)",
         "Saturn braucht ≈29,5 Jahre für einen Umlauf durch den Tierkreis. Seine Rückkehr an den Geburtsort, mit ≈29 "
         "und noch einmal mit ≈59 Jahren, ist der bekannteste Meilenstein der Lebenslinie: das Ende der Jugend und der "
         "Schritt in die Verantwortung des Erwachsenen, beim zweiten Mal eine Ernte und eine Bilanz.\n"
         "\n"
         "Wie der Zyklus des Mondes hat jeder Saturn-Zyklus vier Wendepunkte:\n"
         "• zunehmendes Quadrat (≈7, ≈37, ≈66 Jahre): erste Grenzen; was aufgebaut wurde, wird geprüft\n"
         "• Opposition (≈15, ≈44, ≈74 Jahre): was die Welt verlangt, gegenüber dem, was man selbst will\n"
         "• abnehmendes Quadrat (≈22, ≈51, ≈81 Jahre): loslassen, was überholt ist\n"
         "• Rückkehr (≈29, ≈59, ≈88 Jahre): ein neues Fundament für den nächsten Zyklus\n"
         "\n"
         "Saturn wird jedes Jahr rückläufig und überquert denselben Grad daher oft dreimal innerhalb von etwa neun "
         "Monaten. Die Lebenslinie datiert den Meilenstein dann auf den Eintritt in einen Orbis von einem Grad und "
         "markiert sein Ende mit einer eigenen Zeile."},
        {"Jupiter-Zyklus (≈12 Jahre)",
         "Jupiter kehrt etwa alle 12 Jahre (11,86) an seinen Geburtsort zurück: mit ≈12, ≈24, ≈36, ≈47, ≈59, ≈71 und "
         "≈83 Jahren. Jede Rückkehr eröffnet einen neuen Wachstumszyklus: einen weiteren Horizont, neue Chancen, "
         "Vertrauen und Sinn.\n"
         "\n"
         "Einige Jupiter-Rückkehren fallen nahe an einen Saturn-Meilenstein: die mit ≈36 an das zweite zunehmende "
         "Saturn-Quadrat (≈37), die mit ≈59 an die zweite Saturn-Rückkehr. Wo beide zusammentreffen, sind Wachstum und "
         "Struktur zugleich gefragt, und Jupiter macht die Saturn-Phase oft leichter zu tragen.\n"
         "\n"
         "Die Jupiter-Rückkehr ist ein milder Meilenstein: ein guter Zeitpunkt, etwas zu beginnen, selten eine Krise."},
        {"Uranus-Zyklus (84 Jahre)",
         "Uranus braucht ≈84 Jahre für einen Umlauf durch den Tierkreis, etwa die Dauer eines langen Lebens. Jede "
         "Phase zu seinem eigenen Geburtsort kommt daher nur einmal:\n"
         "• zunehmendes Quadrat (≈21): der Drang, selbstständig zu werden und sich vom Mitgegebenen zu lösen\n"
         "• Opposition (≈42): das Erwachen der Lebensmitte; was noch nicht gelebt wurde, verlangt Raum\n"
         "• abnehmendes Quadrat (≈63): Freiheit von Rollen und Pflichten, die nicht mehr passen\n"
         "• Rückkehr (≈84): der ganze Zyklus vollendet, ein seltener Meilenstein des hohen Alters\n"
         "\n"
         "Seine Bahn ist leicht exzentrisch, sodass sich diese Alter je nach Geburtsjahr um ein bis zwei Jahre "
         "verschieben. Da Uranus langsam läuft und jedes Jahr rückläufig wird, ist jede Phase meist dreimal exakt; der "
         "Orbis-Zeitraum umfasst dann ein Jahr oder mehr."},
        {"Chiron-Rückkehr (≈50 Jahre)",
         "Chiron, der kleine Himmelskörper zwischen Saturn und Uranus, hat eine stark exzentrische Bahn von ≈50,7 "
         "Jahren. Seine Quadrate und seine Opposition fallen deshalb je nach Geburtsjahr in ganz unterschiedliche "
         "Lebensalter, die Rückkehr an den Geburtsort aber kommt immer mit ≈49–51 Jahren.\n"
         "\n"
         "Chiron ist der verwundete Heiler des Mythos, der Kentaur, der andere heilen konnte, nicht aber seine eigene "
         "Wunde. Bei seiner Rückkehr rückt die alte Wunde des Geburtshoroskops noch einmal ins Bild, nun mit der "
         "Erfahrung, daraus Verständnis zu machen und es weiterzugeben: im Lehren, Pflegen und Begleiten.\n"
         "\n"
         "Die Chiron-Rückkehr fällt in dieselben Jahre wie das zweite abnehmende Saturn-Quadrat (≈51), was dieser "
         "Lebensphase ihr Gewicht gibt."},
        {"Knoten-Zyklus (≈18,6 Jahre)",
         "Die Mondknoten, die Punkte, an denen die Mondbahn die Ekliptik schneidet, wandern rückwärts durch den "
         "Tierkreis und umrunden ihn einmal in ≈18,6 Jahren. Die Lebenslinie zeigt zwei Meilensteine dieses Zyklus:\n"
         "• Nordknoten-Rückkehr (≈18,6, ≈37, ≈56, ≈75 Jahre): der Nordknoten wieder an seinem Geburtsort; die "
         "Wachstumsrichtung des Horoskops tritt deutlich hervor, und ein neues Kapitel davon beginnt\n"
         "• Nordknoten-Opposition (≈9,3, ≈28, ≈47, ≈66 Jahre): der Nordknoten auf dem Südknoten der Geburt; was "
         "leichtfällt und was noch zu lernen ist, tauschen die Plätze, ein Moment der Neuausrichtung\n"
         "\n"
         "Der mittlere Knoten bewegt sich gleichmäßig; der wahre Knoten pendelt um ihn und kann denselben Grad "
         "innerhalb weniger Wochen mehrmals überqueren. Mit der Option für den wahren Knoten folgt die Lebenslinie dem "
         "wahren Knoten, was die Daten um höchstens einige Wochen verschiebt."},
        {"Neptun-Quadrat (≈41 Jahre)",
         "Neptun bewegt sich so langsam, ≈165 Jahre für einen Umlauf, dass ein Leben nur sein erstes Quadrat zum "
         "eigenen Ort erlebt, mit ≈41 Jahren.\n"
         "\n"
         "Das Neptun-Quadrat löst auf: Ideale und Illusionen über sich selbst und über das bisher aufgebaute Leben "
         "werden infrage gestellt. Was sicher war, kann verschwimmen, Ziele verlieren ihren Halt, und die Sehnsucht "
         "nach Sinn, Schönheit oder dem Spirituellen wächst.\n"
         "\n"
         "Es fällt in dieselben Jahre wie die Uranus-Opposition (≈42) und, für die etwa zwischen 1940 und 1970 "
         "Geborenen, das Pluto-Quadrat; zusammen bilden sie den Übergang der Lebensmitte. Die Lebenslinie zeigt das "
         "Neptun-Quadrat mit Beginn und Ende: den Zeitraum, in dem Neptun innerhalb eines Grades vom exakten Quadrat "
         "steht, meist länger als ein Jahr."},
        {"Pluto-Zyklus (variabel je nach Geburtsjahr)",
         "Plutos Bahn ist so exzentrisch, dass er in manchen Zeichen ≈12 Jahre verweilt und in anderen ≈30. Das Alter, "
         "in dem er ein Quadrat zu seinem eigenen Geburtsort bildet, hängt daher stark vom Geburtsjahr ab: Für die "
         "meisten heute Lebenden liegt es zwischen ≈36 und ≈52 Jahren. Das Trigon zum Geburtsort folgt zwischen ≈50 "
         "und ≈75 Jahren.\n"
         "• Pluto Quadrat Pluto: eine tiefe Wandlung; was hohl geworden ist, muss gehen, Fragen von Macht und "
         "Kontrolle kommen auf, und was erneuert wird, reicht bis an die Wurzel\n"
         "• Pluto Trigon Pluto: das harmonische Gegenstück später im Leben; was verwandelt wurde, kann nun integriert "
         "und weitergegeben werden\n"
         "\n"
         "Beide werden mit einem Anfangs- und einem Endmeilenstein gezeigt: dem Eintritt in einen Orbis von einem Grad "
         "um den exakten Aspekt und dem Austritt daraus, was bei Pluto oft zwei Jahre oder länger dauert."},
        {"Progressionsmond-Zyklus (≈29,5 J.)",
         "In der Sekundärprogression steht jeder Tag nach der Geburt für ein Lebensjahr. Der progressive Mond "
         "durchläuft den Tierkreis dann in ≈27 Jahren, und sein Winkel zur progressiven Sonne bildet einen Zyklus von "
         "≈29,5 Jahren: die progressive Lunation. Wie der Mond am Himmel durchläuft sie acht Phasen von je ≈3,7 "
         "Jahren:\n"
         "• Neumond (0°): ein neues Lebenskapitel beginnt, oft noch unklar\n"
         "• Zunehmend (45°): die neue Richtung muss sich gegen das Alte behaupten\n"
         "• Erstes Viertel (90°): Handeln, Durchbruch, Widerstand\n"
         "• Gibbous (135°): verfeinern und verbessern\n"
         "• Vollmond (180°): Höhepunkt; was gesät wurde, wird sichtbar\n"
         "• Verbreitend (225°): teilen, was gelernt wurde\n"
         "• Letztes Viertel (270°): Neubewertung und Kurskorrektur\n"
         "• Balsamisch (315°): loslassen, den nächsten Neumond vorbereiten\n"
         "\n"
         "Der Schalter für den progressiven Mond zeigt den Neumond, das Ende der Neumondphase (den Beginn der "
         "zunehmenden Phase bei 45°) und den Vollmond; der Schalter für die progressiven Quadrate fügt das erste und "
         "das letzte Viertel hinzu."},
        {"Sonnenrevolution (jährlich)",
         "Einmal im Jahr, um den Geburtstag, kehrt die Sonne auf den exakten Grad zurück, den sie bei der Geburt "
         "einnahm: die Sonnenrevolution. Ihr Zeitpunkt eröffnet das astrologische Jahr, und ein Horoskop auf diesen "
         "Zeitpunkt wird für das kommende Jahr gedeutet.\n"
         "\n"
         "Eingeschaltet zeigt die Lebenslinie einen Meilenstein pro Jahr, zum exakten Zeitpunkt der Revolution, der "
         "einen Tag vor oder nach dem Geburtstag liegen kann. Über ein ganzes Leben ergibt das viele Zeilen: Nutzen "
         "Sie es, um die Jahre zwischen den großen Zyklen zu sehen oder die Sonnenrevolution eines bestimmten Jahres "
         "zu finden."},
        {"Mondrevolution (monatlich)",
         "Der Mond kehrt alle ≈27,3 Tage, im siderischen Monat, an seinen Geburtsort zurück: die Mondrevolution. Sie "
         "markiert einen kurzen emotionalen Zyklus, und ein Horoskop auf diesen Zeitpunkt wird für den kommenden Monat "
         "gedeutet.\n"
         "\n"
         "Eingeschaltet listet die Lebenslinie jede Mondrevolution auf, etwa 13 im Jahr: bei einer Spanne von 90 "
         "Jahren rund 1.200 Meilensteine. Ihre Beschriftung zählt die Lebensmonate. Am nützlichsten sind sie mit einer "
         "kürzeren Spanne oder um die Mondrevolution eines bestimmten Monats zu finden."},
        {"Firdaria (Persische Zeitherrscher)",
         "Die Firdarien teilen das Leben in Abschnitte, die jeweils von einem Planeten oder einem Mondknoten regiert "
         "werden, in einer festen Reihenfolge, die die persischen und arabischen Astrologen des Mittelalters "
         "überliefert haben. Die Reihenfolge hängt von der Sekte des Horoskops ab:\n"
         "• Taghoroskop (die Sonne über dem Horizont): Sonne 10, Venus 8, Merkur 13, Mond 9, Saturn 11, Jupiter 12, "
         "Mars 7 Jahre\n"
         "• Nachthoroskop: Mond 9, Saturn 11, Jupiter 12, Mars 7, Sonne 10, Venus 8, Merkur 13 Jahre\n"
         "• danach in beiden der Nordknoten 3 und der Südknoten 2 Jahre\n"
         "\n"
         "Zusammen sind das 75 Jahre, danach beginnt die Reihe von vorn. Der Herrscher eines Abschnitts färbt diese "
         "Jahre mit seinem Wesen und mit seinem Zustand im Geburtshoroskop; die Lebenslinie markiert den Beginn jedes "
         "Abschnitts."},
    };
}

EducatieSecties LevenslijnEducatieContent::ItemsFr()
{
    return {
        {"Qu'est-ce que la ligne de vie astrologique ?",
         "La ligne de vie range les grands cycles d'une vie dans l'ordre où ils surviennent. Son ossature, ce sont les "
         "planètes lentes qui retrouvent leur propre place natale : leur retour, ainsi que les carrés, oppositions et "
         "trigones qu'elles forment avec l'endroit où elles se trouvaient à la naissance. Elle suit Jupiter, Saturne, "
         "Uranus, Neptune, Pluton et Chiron, ainsi que le cycle des nœuds lunaires et les phases de la lunaison "
         "progressée ; on peut y ajouter les révolutions solaires, les révolutions lunaires et les firdaria.\n"
         "\n"
         "Comme ces planètes avancent à peu près au même rythme pour tout le monde, les mêmes jalons reviennent dans "
         "chaque vie à peu près au même âge : le retour de Saturne vers 29 ans, l'opposition d'Uranus vers 42 ans, le "
         "retour de Chiron vers 50 ans. C'est pourquoi la ligne de vie se lit comme une carte des étapes de la vie.\n"
         "\n"
         "Lisez chaque ligne comme une fenêtre de temps, non comme un événement. La ligne de vie dit quand un thème se "
         "présente, pas ce qui arrivera : ce que chacun en fait dépend du thème natal entier et de la vie vécue.\n"
         "• ~ devant une date : aucun passage exact n'a été trouvé et la date est estimée d'après la période moyenne\n"
         "• ? devant une date : le degré cible est atteint exactement plus d'une fois ; l'infobulle de la date donne "
         "chaque passage"},
        {"Cycle de Saturne (29,5 ans)",
         "Saturne met ≈29,5 ans à faire le tour du zodiaque. Son retour à sa place natale, vers ≈29 ans puis de "
         "nouveau vers ≈59 ans, est le jalon le plus connu de la ligne de vie : la fin de la jeunesse et l'entrée dans "
         "les responsabilités de l'adulte, puis, la seconde fois, une récolte et un bilan.\n"
         "\n"
         "Comme le cycle de la Lune, chaque cycle de Saturne compte quatre tournants :\n"
         "• carré croissant (≈7, ≈37, ≈66 ans) : premières limites ; ce qui a été bâti est mis à l'épreuve\n"
         "• opposition (≈15, ≈44, ≈74 ans) : ce que le monde demande face à ce que l'on veut soi-même\n"
         "• carré décroissant (≈22, ≈51, ≈81 ans) : lâcher ce qui est devenu dépassé\n"
         "• retour (≈29, ≈59, ≈88 ans) : une nouvelle fondation pour le cycle suivant\n"
         "\n"
         "Saturne devient rétrograde chaque année et franchit donc souvent le même degré trois fois en neuf mois "
         "environ. La ligne de vie date alors le jalon à l'entrée dans un orbe d'un degré et en marque la fin par une "
         "ligne à part."},
        {"Cycle de Jupiter (≈12 ans)",
         "Jupiter revient à sa place natale environ tous les 12 ans (11,86) : à ≈12, ≈24, ≈36, ≈47, ≈59, ≈71 et ≈83 "
         "ans. Chaque retour ouvre un nouveau cycle de croissance : un horizon plus large, de nouvelles chances, de la "
         "confiance et du sens.\n"
         "\n"
         "Plusieurs retours de Jupiter tombent près d'un jalon de Saturne : celui de ≈36 ans rejoint le deuxième carré "
         "croissant de Saturne (≈37), celui de ≈59 ans le deuxième retour de Saturne. Là où les deux se rencontrent, "
         "l'expansion et la structure sont demandées en même temps, et Jupiter rend souvent la phase saturnienne plus "
         "facile à porter.\n"
         "\n"
         "Le retour de Jupiter est un jalon doux : un bon moment pour commencer quelque chose, rarement une crise."},
        {"Cycle d'Uranus (84 ans)",
         "Uranus a besoin de ≈84 ans pour faire le tour du zodiaque, à peu près la durée d'une longue vie ; chacune de "
         "ses phases par rapport à sa place natale ne vient donc qu'une fois :\n"
         "• carré croissant (≈21) : le besoin de devenir autonome et de se détacher de ce qui a été donné\n"
         "• opposition (≈42) : l'éveil du milieu de vie ; ce qui n'a pas encore été vécu réclame sa place\n"
         "• carré décroissant (≈63) : se libérer des rôles et des devoirs qui ne conviennent plus\n"
         "• retour (≈84) : le cycle entier accompli, un jalon rare du grand âge\n"
         "\n"
         "Son orbite est légèrement excentrique, si bien que ces âges se décalent d'un an ou deux selon l'année de "
         "naissance. Comme Uranus avance lentement et devient rétrograde chaque année, chaque phase est le plus "
         "souvent exacte trois fois ; la période d'orbe couvre alors un an ou davantage."},
        {"Retour de Chiron (≈50 ans)",
         "Chiron, le petit corps céleste situé entre Saturne et Uranus, décrit une orbite très excentrique de ≈50,7 "
         "ans. Ses carrés et son opposition tombent donc à des âges très différents selon l'année de naissance, mais "
         "son retour à sa place natale arrive toujours vers ≈49–51 ans.\n"
         "\n"
         "Chiron est le guérisseur blessé du mythe, le centaure qui pouvait guérir les autres mais pas sa propre "
         "blessure. À son retour, la vieille blessure du thème natal revient au premier plan, désormais avec "
         "l'expérience nécessaire pour en faire de la compréhension et la transmettre : en enseignant, en soignant, en "
         "accompagnant.\n"
         "\n"
         "Le retour de Chiron tombe dans les mêmes années que le deuxième carré décroissant de Saturne (≈51), ce qui "
         "donne son poids à cette période de la vie."},
        {"Cycle nodal (≈18,6 ans)",
         "Les nœuds lunaires, points où l'orbite de la Lune coupe l'écliptique, reculent dans le zodiaque et en font "
         "le tour en ≈18,6 ans. La ligne de vie montre deux jalons de ce cycle :\n"
         "• retour du nœud Nord (≈18,6, ≈37, ≈56, ≈75 ans) : le nœud Nord de retour sur sa place natale ; la direction "
         "de croissance du thème se précise et un nouveau chapitre s'ouvre\n"
         "• opposition nodale (≈9,3, ≈28, ≈47, ≈66 ans) : le nœud Nord sur le nœud Sud natal ; ce qui vient facilement "
         "et ce qui reste à apprendre échangent leur place, un moment de réorientation\n"
         "\n"
         "Le nœud moyen avance régulièrement ; le nœud vrai oscille autour de lui et peut franchir le même degré "
         "plusieurs fois en quelques semaines. Avec l'option du nœud vrai, la ligne de vie suit le nœud vrai, ce qui "
         "décale les dates de quelques semaines au plus."},
        {"Carré de Neptune (≈41 ans)",
         "Neptune avance si lentement, ≈165 ans pour un tour, qu'une vie ne connaît que son premier carré à sa propre "
         "place, vers ≈41 ans.\n"
         "\n"
         "Le carré de Neptune dissout : les idéaux et les illusions sur soi-même et sur la vie construite jusque-là "
         "sont remis en question. Ce qui était sûr peut devenir flou, les ambitions perdent leur prise, et le désir de "
         "sens, de beauté ou de spiritualité grandit.\n"
         "\n"
         "Il tombe dans les mêmes années que l'opposition d'Uranus (≈42) et, pour les personnes nées entre 1940 et "
         "1970 environ, le carré de Pluton ; ensemble, ils forment la transition du milieu de vie. La ligne de vie "
         "montre le carré de Neptune avec son début et sa fin : la période où Neptune se tient à moins d'un degré du "
         "carré exact, le plus souvent plus d'un an."},
        {"Cycle de Pluton (variable selon l'année de naissance)",
         "L'orbite de Pluton est si excentrique qu'il reste ≈12 ans dans certains signes et ≈30 ans dans d'autres. "
         "L'âge auquel il forme un carré à sa place natale dépend donc fortement de l'année de naissance : pour la "
         "plupart des personnes vivant aujourd'hui, il se situe entre ≈36 et ≈52 ans. Le trigone à sa place natale "
         "suit entre ≈50 et ≈75 ans.\n"
         "• Pluton carré Pluton : une transformation profonde ; ce qui est devenu creux doit partir, les questions de "
         "pouvoir et de contrôle surgissent, et ce qui se renouvelle va jusqu'à la racine\n"
         "• Pluton trigone Pluton : le pendant harmonieux, plus tard dans la vie ; ce qui a été transformé peut "
         "maintenant être intégré et transmis\n"
         "\n"
         "Chacun est montré avec un jalon de début et un jalon de fin : l'entrée dans un orbe d'un degré autour de "
         "l'aspect exact et la sortie de cet orbe, ce qui, pour Pluton, dure souvent deux ans ou plus."},
        {"Cycle de la Lune progressée (≈29,5 ans)",
         "En progression secondaire, chaque jour après la naissance représente une année de vie. La Lune progressée "
         "fait alors le tour du zodiaque en ≈27 ans, et son angle avec le Soleil progressé forme un cycle de ≈29,5 "
         "ans : la lunaison progressée. Comme la Lune dans le ciel, elle traverse huit phases de ≈3,7 ans chacune :\n"
         "• Nouvelle Lune (0°) : un nouveau chapitre de vie commence, souvent encore flou\n"
         "• Croissant (45°) : la nouvelle direction doit s'affirmer face à l'ancienne\n"
         "• Premier Quartier (90°) : action, percée, résistance\n"
         "• Gibbeuse (135°) : affiner et améliorer\n"
         "• Pleine Lune (180°) : culmination ; ce qui a été semé devient visible\n"
         "• Disséminant (225°) : partager ce qui a été appris\n"
         "• Dernier Quartier (270°) : réévaluation et correction de cap\n"
         "• Balsamique (315°) : lâcher prise, préparer la prochaine Nouvelle Lune\n"
         "\n"
         "L'option de la Lune progressée montre la Nouvelle Lune, la fin de la phase de Nouvelle Lune (le début du "
         "Croissant à 45°) et la Pleine Lune ; l'option des carrés progressés ajoute le Premier et le Dernier "
         "Quartier."},
        {"Révolution solaire (annuelle)",
         "Une fois par an, autour de l'anniversaire, le Soleil revient au degré exact qu'il occupait à la naissance : "
         "la révolution solaire. Ce moment ouvre l'année astrologique, et un thème dressé pour lui se lit pour l'année "
         "à venir.\n"
         "\n"
         "Activée, la ligne de vie montre un jalon par an, au moment exact de la révolution, qui peut tomber un jour "
         "avant ou après la date anniversaire. Sur toute une vie, cela fait beaucoup de lignes : servez-vous-en pour "
         "voir les années entre les grands cycles, ou pour trouver la révolution solaire d'une année donnée."},
        {"Révolution lunaire (mensuelle)",
         "La Lune revient à sa place natale tous les ≈27,3 jours, le mois sidéral : la révolution lunaire. Elle marque "
         "un court cycle émotionnel, et un thème dressé pour ce moment se lit pour le mois à venir.\n"
         "\n"
         "Activée, la ligne de vie liste chaque révolution lunaire, environ 13 par an : quelque 1 200 jalons pour une "
         "durée de 90 ans. Leur libellé compte les mois de l'âge. Elles sont le plus utiles avec une durée plus "
         "courte, ou pour trouver la révolution lunaire d'un mois précis."},
        {"Firdaria (seigneurs du temps persans)",
         "Les firdaria divisent la vie en périodes gouvernées chacune par une planète ou un nœud lunaire, dans un "
         "ordre fixe transmis par les astrologues persans et arabes du Moyen Âge. L'ordre dépend de la secte du "
         "thème :\n"
         "• thème diurne (le Soleil au-dessus de l'horizon) : Soleil 10, Vénus 8, Mercure 13, Lune 9, Saturne 11, "
         "Jupiter 12, Mars 7 ans\n"
         "• thème nocturne : Lune 9, Saturne 11, Jupiter 12, Mars 7, Soleil 10, Vénus 8, Mercure 13 ans\n"
         "• ensuite, dans les deux cas, le nœud Nord 3 ans et le nœud Sud 2 ans\n"
         "\n"
         "Cela fait 75 ans en tout, après quoi la série recommence depuis le début. Le maître d'une période colore ces "
         "années de sa nature et de son état dans le thème natal ; la ligne de vie marque le début de chaque période."},
    };
}

} // namespace vdv
