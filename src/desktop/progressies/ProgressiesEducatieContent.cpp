#include "desktop/progressies/ProgressiesEducatieContent.h"

namespace vdv {

EducatieSecties ProgressiesEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties ProgressiesEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

// ---- Nederlands ------------------------------------------------------------------------------

EducatieSecties ProgressiesEducatieContent::AstroloogNl()
{
    return {
        {"Wat zie je op dit scherm?",
         "Links staat het geboortewiel; een aangeklikte rij wordt daarin gemarkeerd. De scheidingslijn ertussen "
         "kun je verschuiven, dubbelklikken maakt beide helften weer even breed.\n\nBovenaan kies je een van de "
         "vijf methoden, bij primaire directies ook de rekenwijze, en of de directie conversief is. Daaronder "
         "geef je een leeftijd of een datum op. Rechts staan de tabbladen Posities en Aspecten; bij primaire "
         "directies komt de directietabel erbij."},
        {"Secundaire directies",
         "Eén dag in de efemeride na de geboorte staat voor één levensjaar. Wie 30 jaar en een half is, kijkt "
         "naar de stand van de planeten ruim dertig dagen na de geboorte; een gebroken leeftijd geeft een "
         "tijdstip binnen die dag.\n\nHet is de meest gebruikte methode: ze laat de innerlijke rijping zien, "
         "vooral via de geprogresseerde Zon, Maan en binnenplaneten en hun aspecten op de radix."},
        {"Zonneboog directies",
         "De zonneboog is de afstand die de Zon in de secundaire progressie heeft afgelegd, ongeveer een graad "
         "per jaar. Die boog wordt bij elk radixpunt opgeteld, ook bij de hoeken.\n\nAlle punten schuiven dus "
         "even ver op: de onderlinge aspecten van de radix blijven precies gelijk. Werk met kleine orbs, rond een "
         "graad; een graad komt overeen met ongeveer een jaar."},
        {"Primaire directies en de drie methoden",
         "Primaire directies volgen de dagelijkse draaiing van de hemel. De boog tussen promissor en significator "
         "wordt in tijd omgezet met de Naibod-sleutel: 0°59'08\" rechte klimming per jaar, de gemiddelde "
         "dagelijkse beweging van de Zon (ongeveer 0,98565°).\n\nDe RA-boog meet het verschil in rechte klimming. "
         "Placidus werkt met halve dag- en nachtbogen: de promissor komt op dezelfde evenredige plaats als de "
         "significator. Regiomontanus gebruikt positiecirkels door het noord- en zuidpunt van de horizon. Het is "
         "de oudste voorspellende techniek, al bij Ptolemaeus beschreven en in de zeventiende eeuw door Placidus "
         "uitgewerkt."},
        {"Tertiaire directies",
         "Eén dag na de geboorte staat hier voor één synodische maand van 29,53 dagen. Een levensjaar komt zo "
         "overeen met ongeveer 12,37 dagen in de efemeride.\n\nTertiaire directies bewegen sneller dan secundaire "
         "en laten de thema's van kortere perioden zien, van maand tot maand."},
        {"Min-één-systeem (minor) directies",
         "Hier staat één siderische maand van 27,32 dagen na de geboorte voor één levensjaar. De geprogresseerde "
         "Maan gaat dan ongeveer één keer per jaar de hele dierenriem rond, en ook Zon en binnenplaneten leggen "
         "per jaar een flinke boog af.\n\nVan de drie tijdsleutels met efemeridedagen is dit de snelste: een jaar "
         "is bij secundaire directies één dag, bij tertiaire ongeveer 12,37 dagen en hier 27,32 dagen. Minor "
         "directies worden vooral gebruikt om de timing van secundaire thema's te verfijnen: een secundair aspect "
         "dat dit jaar speelt, wordt vaak voelbaar in de maand waarin ook een minor aspect exact wordt."},
        {"Conversieve directies",
         "Met het vakje Conversief rekent het scherm met een negatieve leeftijd: de efemeride wordt teruggelezen, "
         "vóór de geboorte. Dat geldt voor alle vijf methoden.\n\nConversieve directies worden als aanvulling op "
         "de directe gelezen; sommige astrologen geven ze evenveel gewicht."},
        {"Leeftijd of datum: hoe de boog tot stand komt",
         "De leeftijd loopt van 0 tot 120 jaar in stappen van 0,1. Kies je een datum, dan rekent het scherm de "
         "precieze leeftijd uit: de dagen sinds de geboorte gedeeld door 365,2422. Voor vandaag is dat de "
         "leeftijd op dit moment, voor een andere dag de leeftijd om 12 uur 's middags op de plaats van de "
         "kaart.\n\nDe berekening start kort nadat je de leeftijd niet meer wijzigt."},
        {"Tekenwissel (⊕) en huiswissel (⌂)",
         "⊕ betekent dat het punt in een ander teken staat dan in de radix; ⌂ dat het in een ander radixhuis "
         "staat. Beide markeren een nieuw hoofdstuk: het thema van het punt krijgt een andere kleur of speelt "
         "zich af op een ander levensgebied."},
        {"De aspectentabel lezen",
         "De tabel toont alleen aspecten tussen een geprogresseerd of gedirigeerd punt en een radixpunt, niet "
         "tussen de radixpunten onderling. De orbs komen uit de aspectinstellingen.\n\nBij progressies en "
         "directies zijn kleine orbs gebruikelijk: het aspect werkt het sterkst in het jaar waarin het exact "
         "wordt."},
        {"Gedirigeerde assen: Ascendant en MC",
         "Bij secundaire, tertiaire en minor directies rekent het scherm de huizen opnieuw voor het "
         "geprogresseerde moment op de geboorteplaats: Ascendant en MC lopen zo met de tijdsleutel mee.\n\nBij "
         "zonneboog bepaalt de instelling Huizen bij zonneboog wat de hoeken doen: standaard schuiven alle "
         "cuspen, Ascendant en MC met de boog op (Met de boog verschuiven); met Herberekenen vanuit het MC "
         "schuift alleen het MC op en volgen Ascendant en cuspen uit dat nieuwe MC op de geboorteplaats. Bij "
         "primaire directies kiest de instelling Gedirigeerd MC tussen het MC dat met de directiemethode "
         "meebeweegt (standaard) en het klassieke RAMC plus de boog; de huizen volgen uit dat gedirigeerde MC."},
        {"Welke punten verschijnen?",
         "Alleen de punten die in de instelling van actieve punten aanstaan, worden berekend en getoond, ook aan "
         "de geprogresseerde kant van de aspecten. Zet je een punt uit, dan verdwijnt het hier ook."},
    };
}

EducatieSecties ProgressiesEducatieContent::BeginnerNl()
{
    return {
        {"Wat is een directie?",
         "Een directie of progressie laat de geboortehoroscoop symbolisch in de tijd verder lopen. Anders dan "
         "transits, die de werkelijke planeten van nu vergelijken met je radix, groeit hier de radix zelf: een vaste "
         "tijdsleutel koppelt een klein stukje hemelbeweging aan een levensjaar."},
        {"Welke methode kies je?",
         "De vijf methoden verschillen in hun tijdsleutel. Begin met secundaire directies: één dag na de geboorte is "
         "één jaar van je leven. Zonneboog en primaire directies laten alle punten samen opschuiven; tertiaire en "
         "minor directies werken met kortere perioden."},
        {"De geprogresseerde Maan als gevoelsklok",
         "De geprogresseerde Maan beweegt ongeveer een graad per maand en doet zo ongeveer tweeënhalf jaar over een "
         "teken. Haar teken en huis laten zien waar je gevoel en je behoeften in deze jaren naar uitgaan."},
        {"Tekenwissel en huiswissel: drempelmomenten",
         "Gaat een punt naar een nieuw teken (⊕) of een nieuw huis (⌂), dan begint er voor dat thema een nieuwe fase. "
         "Zulke overgangen vallen vaak samen met merkbare veranderingen."},
        {"Conversief: terugkijken in plaats van vooruit",
         "Een conversieve directie rekent terug vanaf de geboorte in plaats van vooruit. Ze laat een tweede, "
         "aanvullende reeks momenten zien die je naast de gewone kunt leggen."},
        {"Wat doe je met de aspecten?",
         "Hoe kleiner de orb, hoe actueler het aspect. Vierkant en oppositie vragen om een keuze of inspanning; "
         "driehoek en sextiel openen een kans. Klik op een rij en het punt wordt in het wiel gemarkeerd."},
    };
}

// ---- English ---------------------------------------------------------------------------------

EducatieSecties ProgressiesEducatieContent::AstroloogEn()
{
    return {
        {"What does this screen show?",
         "On the left is the natal wheel; the row you click is marked in it. You can drag the divider between the "
         "halves; a double click makes them equal again.\n\nAt the top you choose one of the five methods, the "
         "method of calculation for primary directions, and whether the direction is converse. Below that you "
         "enter an age or a date. On the right are the Positions and Aspects tabs; with primary directions the "
         "direction table is added."},
        {"Secondary progressions",
         "One day of the ephemeris after birth stands for one year of life. At thirty and a half you look at the "
         "planets a little over thirty days after birth; a fractional age gives a moment within that day.\n\nIt "
         "is the most widely used method. It shows inner development, above all through the progressed Sun, Moon "
         "and inner planets and their aspects to the natal chart."},
        {"Solar arc directions",
         "The solar arc is the distance the Sun has travelled in the secondary progression, about one degree a "
         "year. That arc is added to every natal point, the angles included.\n\nAll points move by the same "
         "amount, so the natal aspects among them stay exactly as they were. Use tight orbs of about one degree; "
         "one degree corresponds to roughly one year."},
        {"Primary directions and the three methods",
         "Primary directions follow the daily rotation of the sky. The arc between promissor and significator is "
         "turned into time with the Naibod key: 0°59'08\" of right ascension per year, the Sun's mean daily "
         "motion (about 0.98565°).\n\nThe RA arc measures the difference in right ascension. Placidus works with "
         "diurnal and nocturnal semi-arcs: the promissor reaches the same proportional place as the significator. "
         "Regiomontanus uses circles of position through the north and south points of the horizon. It is the "
         "oldest predictive technique, described by Ptolemy and worked out by Placidus in the seventeenth century."},
        {"Tertiary progressions",
         "Here one day after birth stands for one synodic month of 29.53 days, so a year of life corresponds to "
         "about 12.37 days of the ephemeris.\n\nTertiary progressions move faster than secondary ones and show "
         "the themes of shorter periods, month by month."},
        {"Minus-one-system (minor) progressions",
         "Here one sidereal month of 27.32 days after birth stands for one year of life. The progressed Moon then "
         "goes round the zodiac about once a year, and the Sun and inner planets also cover a wide arc each "
         "year.\n\nOf the three time keys that count ephemeris days it is the fastest: one year is one day in "
         "secondary progressions, about 12.37 days in tertiary ones and 27.32 days here. Minor progressions are "
         "used mostly to refine the timing of secondary themes: a secondary aspect that is active this year often "
         "makes itself felt in the month in which a minor aspect becomes exact as well."},
        {"Converse directions",
         "With the Converse box the screen computes with a negative age: the ephemeris is read backwards, before "
         "birth. This applies to all five methods.\n\nConverse directions are read alongside the direct ones; "
         "some astrologers give them equal weight."},
        {"Age or date: how the arc is found",
         "The age runs from 0 to 120 years in steps of 0.1. If you pick a date, the screen works out the exact "
         "age: the days since birth divided by 365.2422. For today that is the age at this moment; for any other "
         "day, the age at noon at the place of the chart.\n\nThe calculation starts shortly after you stop "
         "changing the age."},
        {"Sign change (⊕) and house change (⌂)",
         "⊕ means the point stands in a different sign than in the natal chart; ⌂ that it stands in a different "
         "natal house. Both mark a new chapter: the point's theme takes on another colour or plays out in another "
         "area of life."},
        {"Reading the aspect table",
         "The table lists only aspects between a progressed or directed point and a natal point, never between "
         "two natal points. The orbs come from the aspect settings.\n\nTight orbs are usual with progressions and "
         "directions: an aspect works most strongly in the year it becomes exact."},
        {"Directed angles: Ascendant and MC",
         "With secondary, tertiary and minor progressions the screen computes the houses anew for the progressed "
         "moment at the birthplace, so the Ascendant and MC move with the time key.\n\nWith solar arc the setting "
         "Houses in solar arc decides what the angles do: by default every cusp, the Ascendant and the MC move by "
         "the arc (Shift with the arc); with Recalculate from the MC only the MC moves, and the Ascendant and "
         "cusps follow from that new MC at the birthplace. With primary directions the setting Directed MC "
         "chooses between an MC that moves with the direction method (the default) and the classical RAMC plus "
         "the arc; the houses follow from that directed MC."},
        {"Which points appear?",
         "Only the points switched on in the active-points setting are computed and shown, on the progressed side "
         "of the aspects too. Switch a point off and it disappears here as well."},
    };
}

EducatieSecties ProgressiesEducatieContent::BeginnerEn()
{
    return {
        {"What is a direction?",
         "A direction or progression moves the birth chart forward in time symbolically. Transits compare today's "
         "real planets with your natal chart; here the natal chart itself unfolds: a fixed time key links a small "
         "piece of the sky's motion to one year of life."},
        {"Which method should you choose?",
         "The five methods differ in their time key. Start with secondary progressions: one day after birth is one "
         "year of your life. Solar arc and primary directions move all points together; tertiary and minor "
         "progressions work with shorter periods."},
        {"The progressed Moon as an emotional clock",
         "The progressed Moon moves about one degree a month and takes roughly two and a half years to cross a sign. "
         "Its sign and house show where your feelings and needs turn during those years."},
        {"Sign and house changes: thresholds",
         "When a point enters a new sign (⊕) or a new house (⌂), a new phase begins for its theme. Such changes "
         "often coincide with noticeable turns in life."},
        {"Converse: looking back instead of forward",
         "A converse direction counts backwards from birth instead of forwards. It gives a second, complementary "
         "series of moments to set beside the usual one."},
        {"What do you do with the aspects?",
         "The smaller the orb, the more current the aspect. Squares and oppositions ask for a choice or an effort; "
         "trines and sextiles open an opportunity. Click a row and the point is marked on the wheel."},
    };
}

// ---- Deutsch ---------------------------------------------------------------------------------

EducatieSecties ProgressiesEducatieContent::AstroloogDe()
{
    return {
        {"Was zeigt dieser Bildschirm?",
         "Links steht das Radixrad; die angeklickte Zeile wird darin markiert. Die Trennlinie lässt sich "
         "verschieben, ein Doppelklick macht beide Hälften wieder gleich breit.\n\nOben wählen Sie eine der fünf "
         "Methoden, bei Primärdirektionen auch das Rechenverfahren, und ob konvers gerechnet wird. Darunter geben "
         "Sie ein Alter oder ein Datum ein. Rechts stehen die Reiter Positionen und Aspekte; bei "
         "Primärdirektionen kommt die Direktionstabelle hinzu."},
        {"Sekundärprogressionen",
         "Ein Tag der Ephemeride nach der Geburt entspricht einem Lebensjahr. Mit dreißigeinhalb Jahren schaut "
         "man auf den Stand der Planeten gut dreißig Tage nach der Geburt; ein gebrochenes Alter ergibt einen "
         "Zeitpunkt innerhalb dieses Tages.\n\nEs ist die gebräuchlichste Methode. Sie zeigt die innere "
         "Entwicklung, vor allem über die progressive Sonne, den Mond, die inneren Planeten und deren Aspekte zur "
         "Radix."},
        {"Sonnenbogendirektionen",
         "Der Sonnenbogen ist die Strecke, die die Sonne in der Sekundärprogression zurückgelegt hat; er wächst "
         "um etwa einen Grad pro Jahr. Dieser Bogen wird zu jedem Radixpunkt addiert, auch zu den Achsen.\n\nAlle "
         "Punkte rücken gleich weit vor; ihre Aspekte untereinander bleiben genau wie in der Radix. Arbeite mit "
         "engen Orben um ein Grad; ein Grad entspricht ungefähr einem Jahr."},
        {"Primärdirektionen und die drei Verfahren",
         "Primärdirektionen folgen der täglichen Drehung des Himmels. Der Bogen zwischen Promissor und "
         "Signifikator wird mit dem Naibod-Schlüssel in Zeit umgerechnet: 0°59'08\" Rektaszension pro Jahr, die "
         "mittlere tägliche Bewegung der Sonne (etwa 0,98565°).\n\nDer RA-Bogen misst den Unterschied in "
         "Rektaszension. Placidus arbeitet mit halben Tag- und Nachtbögen: der Promissor erreicht dieselbe "
         "verhältnismäßige Stelle wie der Signifikator. Regiomontanus verwendet Positionskreise durch den Nord- "
         "und Südpunkt des Horizonts. Es ist die älteste Prognosetechnik, schon bei Ptolemäus beschrieben und im "
         "17. Jahrhundert von Placidus ausgearbeitet."},
        {"Tertiärprogressionen",
         "Hier steht ein Tag nach der Geburt für einen synodischen Monat von 29,53 Tagen. Ein Lebensjahr "
         "entspricht so etwa 12,37 Tagen der Ephemeride.\n\nTertiärprogressionen laufen schneller als sekundäre "
         "und zeigen die Themen kürzerer Zeiträume, von Monat zu Monat."},
        {"Minus-eins-System (Minor-Progressionen)",
         "Hier steht ein siderischer Monat von 27,32 Tagen nach der Geburt für ein Lebensjahr. Der progressive "
         "Mond durchläuft den Tierkreis dann etwa einmal im Jahr, und auch Sonne und innere Planeten legen jedes "
         "Jahr einen weiten Bogen zurück.\n\nVon den drei Zeitschlüsseln, die Ephemeridentage zählen, ist dies "
         "der schnellste: Ein Jahr entspricht bei Sekundärprogressionen einem Tag, bei Tertiärprogressionen etwa "
         "12,37 Tagen und hier 27,32 Tagen. Minor-Progressionen dienen vor allem dazu, die zeitliche Auslösung "
         "sekundärer Themen zu verfeinern: Ein sekundärer Aspekt, der in diesem Jahr wirkt, wird oft in dem Monat "
         "spürbar, in dem auch ein Minor-Aspekt exakt wird."},
        {"Konverse Direktionen",
         "Mit dem Kästchen Konvers rechnet der Bildschirm mit einem negativen Alter: die Ephemeride wird "
         "rückwärts gelesen, vor die Geburt. Das gilt für alle fünf Methoden.\n\nKonverse Direktionen werden "
         "ergänzend zu den direkten gedeutet; manche Astrologen geben ihnen das gleiche Gewicht."},
        {"Alter oder Datum: wie der Bogen entsteht",
         "Das Alter reicht von 0 bis 120 Jahren in Schritten von 0,1. Wählen Sie ein Datum, berechnet der "
         "Bildschirm das genaue Alter: die Tage seit der Geburt geteilt durch 365,2422. Für heute ist das das "
         "Alter in diesem Augenblick, für einen anderen Tag das Alter um 12 Uhr mittags am Ort des "
         "Horoskops.\n\nDie Berechnung beginnt kurz nachdem Sie das Alter nicht mehr ändern."},
        {"Zeichenwechsel (⊕) und Hauswechsel (⌂)",
         "⊕ bedeutet, dass der Punkt in einem anderen Zeichen steht als in der Radix; ⌂, dass er in einem anderen "
         "Radixhaus steht. Beide kennzeichnen ein neues Kapitel: das Thema des Punktes bekommt eine andere "
         "Färbung oder spielt sich in einem anderen Lebensbereich ab."},
        {"Die Aspekttabelle lesen",
         "Die Tabelle zeigt nur Aspekte zwischen einem progressiven oder dirigierten Punkt und einem Radixpunkt, "
         "nie zwischen zwei Radixpunkten. Die Orben stammen aus den Aspekteinstellungen.\n\nBei Progressionen und "
         "Direktionen sind enge Orben üblich: ein Aspekt wirkt am stärksten in dem Jahr, in dem er exakt wird."},
        {"Dirigierte Achsen: Aszendent und MC",
         "Bei Sekundär-, Tertiär- und Minor-Progressionen berechnet der Bildschirm die Häuser für den "
         "progressiven Zeitpunkt am Geburtsort neu; Aszendent und MC laufen so mit dem Zeitschlüssel mit.\n\nBeim "
         "Sonnenbogen bestimmt die Einstellung Häuser beim Sonnenbogen, was die Achsen tun: Voreingestellt rücken "
         "alle Häuserspitzen, Aszendent und MC um den Bogen vor (Mit dem Bogen verschieben); mit Vom MC aus neu "
         "berechnen rückt nur das MC vor, und Aszendent und Häuserspitzen ergeben sich aus diesem neuen MC am "
         "Geburtsort. Bei Primärdirektionen wählt die Einstellung Dirigiertes MC zwischen einem MC, das sich mit "
         "der Direktionsmethode bewegt (voreingestellt), und dem klassischen RAMC plus Bogen; die Häuser folgen "
         "aus diesem dirigierten MC."},
        {"Welche Punkte erscheinen?",
         "Nur die Punkte, die in der Einstellung der aktiven Punkte eingeschaltet sind, werden berechnet und "
         "gezeigt, auch auf der progressiven Seite der Aspekte. Schalten Sie einen Punkt aus, verschwindet er "
         "auch hier."},
    };
}

EducatieSecties ProgressiesEducatieContent::BeginnerDe()
{
    return {
        {"Was ist eine Direktion?",
         "Eine Direktion oder Progression lässt das Geburtshoroskop symbolisch in der Zeit weiterlaufen. Transite "
         "vergleichen die wirklichen Planeten von heute mit Ihrer Radix; hier entfaltet sich die Radix selbst: "
         "ein fester Zeitschlüssel verbindet ein kleines Stück Himmelsbewegung mit einem Lebensjahr."},
        {"Welche Methode wählen Sie?",
         "Die fünf Methoden unterscheiden sich in ihrem Zeitschlüssel. Beginnen Sie mit den "
         "Sekundärprogressionen: Ein Tag nach der Geburt ist ein Jahr Ihres Lebens. Sonnenbogen und "
         "Primärdirektionen lassen alle Punkte gemeinsam vorrücken; tertiäre und Minor-Progressionen arbeiten mit "
         "kürzeren Zeiträumen."},
        {"Der progressive Mond als Gefühlsuhr",
         "Der progressive Mond bewegt sich um etwa einen Grad pro Monat und braucht so rund zweieinhalb Jahre für "
         "ein Zeichen. Sein Zeichen und Haus zeigen, wohin sich Gefühle und Bedürfnisse in diesen Jahren richten."},
        {"Zeichen- und Hauswechsel: Schwellen",
         "Tritt ein Punkt in ein neues Zeichen (⊕) oder ein neues Haus (⌂), beginnt für sein Thema eine neue "
         "Phase. Solche Übergänge fallen oft mit spürbaren Veränderungen zusammen."},
        {"Konvers: zurückschauen statt vorwärts",
         "Eine konverse Direktion rechnet von der Geburt aus rückwärts statt vorwärts. Sie liefert eine zweite, "
         "ergänzende Reihe von Zeitpunkten, die man neben die übliche legen kann."},
        {"Was fangen Sie mit den Aspekten an?",
         "Je kleiner der Orbis, desto aktueller der Aspekt. Quadrat und Opposition verlangen eine Entscheidung "
         "oder Anstrengung; Trigon und Sextil öffnen eine Gelegenheit. Klicke auf eine Zeile, und der Punkt wird "
         "im Rad markiert."},
    };
}

// ---- Français --------------------------------------------------------------------------------

EducatieSecties ProgressiesEducatieContent::AstroloogFr()
{
    return {
        {"Que montre cet écran\u00A0?",
         "À gauche se trouve la roue du thème natal\u00A0; la ligne sur laquelle vous cliquez y est marquée. Vous "
         "pouvez déplacer la séparation entre les deux moitiés\u00A0; un double clic les rend à nouveau "
         "égales.\n\nEn haut, vous choisissez l'une des cinq méthodes, le mode de calcul pour les directions "
         "primaires, et si la direction est converse. En dessous, vous indiquez un âge ou une date. À droite "
         "figurent les onglets Positions et Aspects\u00A0; avec les directions primaires s'ajoute la table des "
         "directions."},
        {"Progressions secondaires",
         "Un jour d'éphéméride après la naissance correspond à une année de vie. À trente ans et demi, on regarde "
         "les planètes un peu plus de trente jours après la naissance\u00A0; un âge fractionnaire donne un "
         "instant à l'intérieur de ce jour.\n\nC'est la méthode la plus employée. Elle montre la maturation "
         "intérieure, surtout à travers le Soleil, la Lune et les planètes rapides progressés et leurs aspects au "
         "thème natal."},
        {"Directions en arc solaire",
         "L'arc solaire est la distance parcourue par le Soleil dans la progression secondaire, environ un degré "
         "par an. Cet arc est ajouté à chaque point natal, angles compris.\n\nTous les points avancent "
         "d'autant\u00A0: leurs aspects mutuels restent exactement ceux du thème natal. Travaillez avec des orbes "
         "serrés, d'environ un degré\u00A0; un degré équivaut à peu près à une année."},
        {"Directions primaires et les trois méthodes",
         "Les directions primaires suivent la rotation diurne du ciel. L'arc entre promissor et significateur est "
         "converti en temps avec la clé de Naibod\u00A0: 0°59'08\" d'ascension droite par an, le mouvement "
         "quotidien moyen du Soleil (environ 0,98565°).\n\nL'arc en AR mesure la différence d'ascension droite. "
         "Placidus travaille avec les demi-arcs diurnes et nocturnes\u00A0: le promissor atteint la même place "
         "proportionnelle que le significateur. Regiomontanus utilise les cercles de position passant par les "
         "points nord et sud de l'horizon. C'est la plus ancienne technique prévisionnelle, décrite par Ptolémée "
         "et développée par Placidus au XVIIe siècle."},
        {"Progressions tertiaires",
         "Ici, un jour après la naissance vaut un mois synodique de 29,53 jours\u00A0; une année de vie "
         "correspond donc à environ 12,37 jours d'éphéméride.\n\nLes progressions tertiaires avancent plus vite "
         "que les secondaires et montrent les thèmes de périodes plus courtes, de mois en mois."},
        {"Système moins un (progressions mineures)",
         "Ici, un mois sidéral de 27,32 jours après la naissance vaut une année de vie. La Lune progressée fait "
         "alors à peu près le tour du zodiaque en un an, et le Soleil et les planètes rapides parcourent eux "
         "aussi un arc important chaque année.\n\nDes trois clés de temps qui comptent des jours d'éphémérides, "
         "c'est la plus rapide\u00A0: une année vaut un jour en progressions secondaires, environ 12,37 jours en "
         "tertiaires et 27,32 jours ici. On emploie surtout les progressions mineures pour affiner le moment où "
         "se déclenchent les thèmes secondaires\u00A0: un aspect secondaire actif cette année se fait souvent "
         "sentir le mois où un aspect mineur devient exact à son tour."},
        {"Directions converses",
         "Avec la case Converse, l'écran calcule avec un âge négatif\u00A0: l'éphéméride est lue à rebours, avant "
         "la naissance. Cela vaut pour les cinq méthodes.\n\nLes directions converses se lisent en complément des "
         "directes\u00A0; certains astrologues leur donnent le même poids."},
        {"Âge ou date\u00A0: comment l'arc est obtenu",
         "L'âge va de 0 à 120 ans par pas de 0,1. Si vous choisissez une date, l'écran calcule l'âge exact\u00A0: "
         "les jours écoulés depuis la naissance divisés par 365,2422. Pour aujourd'hui, c'est l'âge à cet "
         "instant\u00A0; pour un autre jour, l'âge à midi au lieu du thème.\n\nLe calcul démarre peu après que "
         "vous avez fini de modifier l'âge."},
        {"Changement de signe (⊕) et de maison (⌂)",
         "⊕ indique que le point se trouve dans un autre signe que dans le thème natal\u00A0; ⌂ qu'il se trouve "
         "dans une autre maison natale. Tous deux marquent un nouveau chapitre\u00A0: le thème du point prend une "
         "autre couleur ou se joue dans un autre domaine de la vie."},
        {"Lire la table des aspects",
         "La table ne montre que les aspects entre un point progressé ou dirigé et un point natal, jamais entre "
         "deux points natals. Les orbes viennent des réglages des aspects.\n\nEn progressions et directions, on "
         "garde des orbes serrés\u00A0: un aspect agit le plus fort l'année où il devient exact."},
        {"Angles dirigés\u00A0: Ascendant et MC",
         "En progressions secondaires, tertiaires et mineures, l'écran recalcule les maisons pour le moment "
         "progressé au lieu de naissance\u00A0: l'Ascendant et le MC avancent ainsi avec la clé de temps.\n\nEn "
         "arc solaire, le réglage Maisons en arc solaire décide du sort des angles\u00A0: par défaut, toutes les "
         "cuspides, l'Ascendant et le MC avancent de l'arc (Décaler avec l'arc)\u00A0; avec Recalculer à partir "
         "du MC, seul le MC avance, et l'Ascendant et les cuspides découlent de ce nouveau MC au lieu de "
         "naissance. En directions primaires, le réglage MC dirigé choisit entre un MC qui avance selon la "
         "méthode de direction (par défaut) et le RAMC classique augmenté de l'arc\u00A0; les maisons découlent "
         "de ce MC dirigé."},
        {"Quels points apparaissent\u00A0?",
         "Seuls les points activés dans le réglage des points actifs sont calculés et affichés, y compris du côté "
         "progressé des aspects. Si vous désactivez un point, il disparaît aussi ici."},
    };
}

EducatieSecties ProgressiesEducatieContent::BeginnerFr()
{
    return {
        {"Qu'est-ce qu'une direction ?",
         "Une direction ou une progression fait avancer symboliquement le thème natal dans le temps. Les transits "
         "comparent les planètes réelles d'aujourd'hui à votre thème ; ici, c'est le thème lui-même qui se déploie : "
         "une clé de temps fixe relie un petit morceau du mouvement céleste à une année de vie."},
        {"Quelle méthode choisir ?",
         "Les cinq méthodes diffèrent par leur clé de temps. Commencez par les progressions secondaires : un jour "
         "après la naissance vaut une année de votre vie. L'arc solaire et les directions primaires font avancer "
         "tous les points ensemble ; les progressions tertiaires et mineures travaillent sur des périodes plus "
         "courtes."},
        {"La Lune progressée, horloge des émotions",
         "La Lune progressée avance d'environ un degré par mois et met ainsi à peu près deux ans et demi à traverser "
         "un signe. Son signe et sa maison montrent vers quoi se tournent vos sentiments et vos besoins pendant ces "
         "années."},
        {"Changements de signe et de maison : des seuils",
         "Quand un point entre dans un nouveau signe (⊕) ou une nouvelle maison (⌂), une nouvelle phase commence pour "
         "son thème. Ces passages coïncident souvent avec des changements sensibles."},
        {"Converse : regarder en arrière plutôt qu'en avant",
         "Une direction converse compte à rebours depuis la naissance au lieu d'avancer. Elle donne une seconde série "
         "de moments, complémentaire, à placer à côté de la série habituelle."},
        {"Que faire des aspects ?",
         "Plus l'orbe est petit, plus l'aspect est actuel. Le carré et l'opposition demandent un choix ou un effort ; "
         "le trigone et le sextile ouvrent une occasion. Cliquez sur une ligne et le point est marqué sur la roue."},
    };
}

} // namespace vdv
