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
         "Links staat het geboortewiel; een aangeklikte rij wordt daarin gemarkeerd. De scheidingslijn ertussen kun "
         "je verschuiven, dubbelklikken maakt beide helften weer even breed.\n\n"
         "Bovenaan kies je een van de vijf methoden, bij primaire directies ook de rekenwijze, en of de directie "
         "conversief is. Daaronder geef je een leeftijd of een datum op. Rechts staan de tabbladen Posities en "
         "Aspecten; bij primaire directies komt de directietabel erbij."},
        {"Secundaire directies",
         "Eén dag in de efemeride na de geboorte staat voor één levensjaar. Wie 30 jaar en een half is, kijkt naar "
         "de stand van de planeten ruim dertig dagen na de geboorte; een gebroken leeftijd geeft een tijdstip binnen "
         "die dag.\n\n"
         "Het is de meest gebruikte methode: ze laat de innerlijke rijping zien, vooral via de geprogresseerde Zon, "
         "Maan en binnenplaneten en hun aspecten op de radix."},
        {"Zonneboog directies",
         "De zonneboog is de afstand die de Zon in de secundaire progressie heeft afgelegd, ongeveer een graad per "
         "jaar. Die boog wordt bij elk radixpunt opgeteld, ook bij de hoeken.\n\n"
         "Alle punten schuiven dus even ver op: de onderlinge aspecten van de radix blijven precies gelijk. Werk met "
         "kleine orbs, rond een graad; een graad komt overeen met ongeveer een jaar."},
        {"Primaire directies en de drie methoden",
         "Primaire directies volgen de dagelijkse draaiing van de hemel. De boog tussen promissor en significator "
         "wordt in tijd omgezet met de Naibod-sleutel: 0°59'08\" rechte klimming per jaar, de gemiddelde dagelijkse "
         "beweging van de Zon (ongeveer 0,98565°).\n\n"
         "De RA-boog meet het verschil in rechte klimming. Placidus werkt met halve dag- en nachtbogen: de promissor "
         "komt op dezelfde evenredige plaats als de significator. Regiomontanus gebruikt positiecirkels door het "
         "noord- en zuidpunt van de horizon. Het is de oudste voorspellende techniek, al bij Ptolemaeus beschreven "
         "en in de zeventiende eeuw door Placidus uitgewerkt."},
        {"Tertiaire directies",
         "Eén dag na de geboorte staat hier voor één synodische maand van 29,53 dagen. Een levensjaar komt zo "
         "overeen met ongeveer 12,37 dagen in de efemeride.\n\n"
         "Tertiaire directies bewegen sneller dan secundaire en laten de thema's van kortere perioden zien, van maand "
         "tot maand."},
        {"Min-één-systeem (minor) directies",
         "Hier staat één siderische maand van 27,32 dagen na de geboorte voor één levensjaar. De geprogresseerde Maan "
         "gaat dan ongeveer één keer per jaar de hele dierenriem rond.\n\n"
         "De methode valt tussen de secundaire en tertiaire in en wordt vooral gebruikt om de timing van secundaire "
         "thema's te verfijnen."},
        {"Conversieve directies",
         "Met het vakje Conversief rekent het scherm met een negatieve leeftijd: de efemeride wordt teruggelezen, "
         "vóór de geboorte. Dat geldt voor alle vijf methoden.\n\n"
         "Conversieve directies worden als aanvulling op de directe gelezen; sommige astrologen geven ze evenveel "
         "gewicht."},
        {"Leeftijd of datum: hoe de boog tot stand komt",
         "De leeftijd loopt van 0 tot 120 jaar in stappen van 0,1. Kies je een datum, dan rekent het scherm de "
         "precieze leeftijd uit: de dagen sinds de geboorte gedeeld door 365,2422. Voor vandaag is dat de leeftijd "
         "op dit moment, voor een andere dag de leeftijd om 12 uur 's middags op de plaats van de kaart.\n\n"
         "De berekening start kort nadat je de leeftijd niet meer wijzigt."},
        {"Tekenwissel (⊕) en huiswissel (⌂)",
         "⊕ betekent dat het punt in een ander teken staat dan in de radix; ⌂ dat het in een ander radixhuis staat. "
         "Beide markeren een nieuw hoofdstuk: het thema van het punt krijgt een andere kleur of speelt zich af op "
         "een ander levensgebied."},
        {"De aspectentabel lezen",
         "De tabel toont alleen aspecten tussen een geprogresseerd of gedirigeerd punt en een radixpunt, niet tussen "
         "de radixpunten onderling. De orbs komen uit de aspectinstellingen.\n\n"
         "Bij progressies en directies zijn kleine orbs gebruikelijk: het aspect werkt het sterkst in het jaar "
         "waarin het exact wordt."},
        {"Gedirigeerde assen: Ascendant en MC",
         "Hoe Ascendant en MC meebewegen, stel je in bij de aspectinstellingen. Bij zonneboog en primaire directies "
         "worden de hoeken zelf gedirigeerd: het MC schuift met de boog op en de Ascendant volgt uit het nieuwe MC "
         "op de geboorteplaats."},
        {"Welke punten verschijnen?",
         "Alleen de punten die in de instelling van actieve punten aanstaan, worden berekend en getoond, ook aan de "
         "geprogresseerde kant van de aspecten. Zet je een punt uit, dan verdwijnt het hier ook."},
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
         "halves; a double click makes them equal again.\n\n"
         "At the top you choose one of the five methods, the method of calculation for primary directions, and "
         "whether the direction is converse. Below that you enter an age or a date. On the right are the Positions "
         "and Aspects tabs; with primary directions the direction table is added."},
        {"Secondary progressions",
         "One day of the ephemeris after birth stands for one year of life. At thirty and a half you look at the "
         "planets a little over thirty days after birth; a fractional age gives a moment within that day.\n\n"
         "It is the most widely used method. It shows inner development, above all through the progressed Sun, Moon "
         "and inner planets and their aspects to the natal chart."},
        {"Solar arc directions",
         "The solar arc is the distance the Sun has travelled in the secondary progression, about one degree a year. "
         "That arc is added to every natal point, the angles included.\n\n"
         "All points move by the same amount, so the natal aspects among them stay exactly as they were. Use tight "
         "orbs of about one degree; one degree corresponds to roughly one year."},
        {"Primary directions and the three methods",
         "Primary directions follow the daily rotation of the sky. The arc between promissor and significator is "
         "turned into time with the Naibod key: 0°59'08\" of right ascension per year, the Sun's mean daily motion "
         "(about 0.98565°).\n\n"
         "The RA arc measures the difference in right ascension. Placidus works with diurnal and nocturnal "
         "semi-arcs: the promissor reaches the same proportional place as the significator. Regiomontanus uses "
         "circles of position through the north and south points of the horizon. It is the oldest predictive "
         "technique, described by Ptolemy and worked out by Placidus in the seventeenth century."},
        {"Tertiary progressions",
         "Here one day after birth stands for one synodic month of 29.53 days, so a year of life corresponds to "
         "about 12.37 days of the ephemeris.\n\n"
         "Tertiary progressions move faster than secondary ones and show the themes of shorter periods, month by "
         "month."},
        {"Minus-one-system (minor) progressions",
         "Here one sidereal month of 27.32 days after birth stands for one year of life. The progressed Moon then "
         "goes round the zodiac about once a year.\n\n"
         "The method lies between the secondary and tertiary ones and is mostly used to refine the timing of "
         "secondary themes."},
        {"Converse directions",
         "With the Converse box the screen computes with a negative age: the ephemeris is read backwards, before "
         "birth. This applies to all five methods.\n\n"
         "Converse directions are read alongside the direct ones; some astrologers give them equal weight."},
        {"Age or date: how the arc is found",
         "The age runs from 0 to 120 years in steps of 0.1. If you pick a date, the screen works out the exact age: "
         "the days since birth divided by 365.2422. For today that is the age at this moment; for any other day, the "
         "age at noon at the place of the chart.\n\n"
         "The calculation starts shortly after you stop changing the age."},
        {"Sign change (⊕) and house change (⌂)",
         "⊕ means the point stands in a different sign than in the natal chart; ⌂ that it stands in a different "
         "natal house. Both mark a new chapter: the point's theme takes on another colour or plays out in another "
         "area of life."},
        {"Reading the aspect table",
         "The table lists only aspects between a progressed or directed point and a natal point, never between two "
         "natal points. The orbs come from the aspect settings.\n\n"
         "Tight orbs are usual with progressions and directions: an aspect works most strongly in the year it "
         "becomes exact."},
        {"Directed angles: Ascendant and MC",
         "How the Ascendant and MC move is set in the aspect settings. With solar arc and primary directions the "
         "angles themselves are directed: the MC moves by the arc and the Ascendant follows from the new MC at the "
         "birthplace."},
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
         "Links steht das Radixrad; die angeklickte Zeile wird darin markiert. Die Trennlinie lässt sich verschieben, "
         "ein Doppelklick macht beide Hälften wieder gleich breit.\n\n"
         "Oben wählst du eine der fünf Methoden, bei Primärdirektionen auch das Rechenverfahren, und ob konvers "
         "gerechnet wird. Darunter gibst du ein Alter oder ein Datum ein. Rechts stehen die Reiter Positionen und "
         "Aspekte; bei Primärdirektionen kommt die Direktionstabelle hinzu."},
        {"Sekundärprogressionen",
         "Ein Tag der Ephemeride nach der Geburt entspricht einem Lebensjahr. Mit dreißigeinhalb Jahren schaut man "
         "auf den Stand der Planeten gut dreißig Tage nach der Geburt; ein gebrochenes Alter ergibt einen Zeitpunkt "
         "innerhalb dieses Tages.\n\n"
         "Es ist die gebräuchlichste Methode. Sie zeigt die innere Entwicklung, vor allem über die progressive "
         "Sonne, den Mond, die inneren Planeten und deren Aspekte zur Radix."},
        {"Sonnenbogendirektionen",
         "Der Sonnenbogen ist die Strecke, die die Sonne in der Sekundärprogression zurückgelegt hat; er wächst um "
         "etwa einen Grad pro Jahr. Dieser Bogen wird zu jedem Radixpunkt addiert, auch zu den Achsen.\n\n"
         "Alle Punkte rücken gleich weit vor; ihre Aspekte untereinander bleiben genau wie in der Radix. Arbeite mit "
         "engen Orben um ein Grad; ein Grad entspricht ungefähr einem Jahr."},
        {"Primärdirektionen und die drei Verfahren",
         "Primärdirektionen folgen der täglichen Drehung des Himmels. Der Bogen zwischen Promissor und Signifikator "
         "wird mit dem Naibod-Schlüssel in Zeit umgerechnet: 0°59'08\" Rektaszension pro Jahr, die mittlere "
         "tägliche Bewegung der Sonne (etwa 0,98565°).\n\n"
         "Der RA-Bogen misst den Unterschied in Rektaszension. Placidus arbeitet mit halben Tag- und Nachtbögen: der "
         "Promissor erreicht dieselbe verhältnismäßige Stelle wie der Signifikator. Regiomontanus verwendet "
         "Positionskreise durch den Nord- und Südpunkt des Horizonts. Es ist die älteste Prognosetechnik, schon bei "
         "Ptolemäus beschrieben und im 17. Jahrhundert von Placidus ausgearbeitet."},
        {"Tertiärprogressionen",
         "Hier steht ein Tag nach der Geburt für einen synodischen Monat von 29,53 Tagen. Ein Lebensjahr entspricht "
         "so etwa 12,37 Tagen der Ephemeride.\n\n"
         "Tertiärprogressionen laufen schneller als sekundäre und zeigen die Themen kürzerer Zeiträume, von Monat zu "
         "Monat."},
        {"Minus-eins-System (Minor-Progressionen)",
         "Hier steht ein siderischer Monat von 27,32 Tagen nach der Geburt für ein Lebensjahr. Der progressive Mond "
         "durchläuft den Tierkreis dann etwa einmal im Jahr.\n\n"
         "Die Methode liegt zwischen der sekundären und der tertiären und dient vor allem dazu, die zeitliche "
         "Auslösung sekundärer Themen zu verfeinern."},
        {"Konverse Direktionen",
         "Mit dem Kästchen Konvers rechnet der Bildschirm mit einem negativen Alter: die Ephemeride wird rückwärts "
         "gelesen, vor die Geburt. Das gilt für alle fünf Methoden.\n\n"
         "Konverse Direktionen werden ergänzend zu den direkten gedeutet; manche Astrologen geben ihnen das gleiche "
         "Gewicht."},
        {"Alter oder Datum: wie der Bogen entsteht",
         "Das Alter reicht von 0 bis 120 Jahren in Schritten von 0,1. Wählst du ein Datum, berechnet der Bildschirm "
         "das genaue Alter: die Tage seit der Geburt geteilt durch 365,2422. Für heute ist das das Alter in diesem "
         "Augenblick, für einen anderen Tag das Alter um 12 Uhr mittags am Ort des Horoskops.\n\n"
         "Die Berechnung beginnt kurz nachdem du das Alter nicht mehr änderst."},
        {"Zeichenwechsel (⊕) und Hauswechsel (⌂)",
         "⊕ bedeutet, dass der Punkt in einem anderen Zeichen steht als in der Radix; ⌂, dass er in einem anderen "
         "Radixhaus steht. Beide kennzeichnen ein neues Kapitel: das Thema des Punktes bekommt eine andere Färbung "
         "oder spielt sich in einem anderen Lebensbereich ab."},
        {"Die Aspekttabelle lesen",
         "Die Tabelle zeigt nur Aspekte zwischen einem progressiven oder dirigierten Punkt und einem Radixpunkt, nie "
         "zwischen zwei Radixpunkten. Die Orben stammen aus den Aspekteinstellungen.\n\n"
         "Bei Progressionen und Direktionen sind enge Orben üblich: ein Aspekt wirkt am stärksten in dem Jahr, in dem "
         "er exakt wird."},
        {"Dirigierte Achsen: Aszendent und MC",
         "Wie Aszendent und MC mitlaufen, legst du in den Aspekteinstellungen fest. Bei Sonnenbogen und "
         "Primärdirektionen werden die Achsen selbst dirigiert: das MC rückt um den Bogen vor, und der Aszendent "
         "ergibt sich aus dem neuen MC am Geburtsort."},
        {"Welche Punkte erscheinen?",
         "Nur die Punkte, die in der Einstellung der aktiven Punkte eingeschaltet sind, werden berechnet und "
         "gezeigt, auch auf der progressiven Seite der Aspekte. Schaltest du einen Punkt aus, verschwindet er auch "
         "hier."},
    };
}

EducatieSecties ProgressiesEducatieContent::BeginnerDe()
{
    return {
        {"Was ist eine Direktion?",
         "Eine Direktion oder Progression lässt das Geburtshoroskop symbolisch in der Zeit weiterlaufen. Transite "
         "vergleichen die wirklichen Planeten von heute mit deiner Radix; hier entfaltet sich die Radix selbst: ein "
         "fester Zeitschlüssel verbindet ein kleines Stück Himmelsbewegung mit einem Lebensjahr."},
        {"Welche Methode wählst du?",
         "Die fünf Methoden unterscheiden sich in ihrem Zeitschlüssel. Beginne mit den Sekundärprogressionen: ein "
         "Tag nach der Geburt ist ein Jahr deines Lebens. Sonnenbogen und Primärdirektionen lassen alle Punkte "
         "gemeinsam vorrücken; tertiäre und Minor-Progressionen arbeiten mit kürzeren Zeiträumen."},
        {"Der progressive Mond als Gefühlsuhr",
         "Der progressive Mond bewegt sich um etwa einen Grad pro Monat und braucht so rund zweieinhalb Jahre für ein "
         "Zeichen. Sein Zeichen und Haus zeigen, wohin sich Gefühle und Bedürfnisse in diesen Jahren richten."},
        {"Zeichen- und Hauswechsel: Schwellen",
         "Tritt ein Punkt in ein neues Zeichen (⊕) oder ein neues Haus (⌂), beginnt für sein Thema eine neue Phase. "
         "Solche Übergänge fallen oft mit spürbaren Veränderungen zusammen."},
        {"Konvers: zurückschauen statt vorwärts",
         "Eine konverse Direktion rechnet von der Geburt aus rückwärts statt vorwärts. Sie liefert eine zweite, "
         "ergänzende Reihe von Zeitpunkten, die man neben die übliche legen kann."},
        {"Was fängst du mit den Aspekten an?",
         "Je kleiner der Orbis, desto aktueller der Aspekt. Quadrat und Opposition verlangen eine Entscheidung oder "
         "Anstrengung; Trigon und Sextil öffnen eine Gelegenheit. Klicke auf eine Zeile, und der Punkt wird im Rad "
         "markiert."},
    };
}

// ---- Français --------------------------------------------------------------------------------

EducatieSecties ProgressiesEducatieContent::AstroloogFr()
{
    return {
        {"Que montre cet écran ?",
         "À gauche se trouve la roue du thème natal ; la ligne sur laquelle vous cliquez y est marquée. Vous pouvez "
         "déplacer la séparation entre les deux moitiés ; un double clic les rend à nouveau égales.\n\n"
         "En haut, vous choisissez l'une des cinq méthodes, le mode de calcul pour les directions primaires, et si "
         "la direction est converse. En dessous, vous indiquez un âge ou une date. À droite figurent les onglets "
         "Positions et Aspects ; avec les directions primaires s'ajoute la table des directions."},
        {"Progressions secondaires",
         "Un jour d'éphéméride après la naissance correspond à une année de vie. À trente ans et demi, on regarde les "
         "planètes un peu plus de trente jours après la naissance ; un âge fractionnaire donne un instant à "
         "l'intérieur de ce jour.\n\n"
         "C'est la méthode la plus employée. Elle montre la maturation intérieure, surtout à travers le Soleil, la "
         "Lune et les planètes rapides progressés et leurs aspects au thème natal."},
        {"Directions en arc solaire",
         "L'arc solaire est la distance parcourue par le Soleil dans la progression secondaire, environ un degré par "
         "an. Cet arc est ajouté à chaque point natal, angles compris.\n\n"
         "Tous les points avancent d'autant : leurs aspects mutuels restent exactement ceux du thème natal. Travaillez "
         "avec des orbes serrés, d'environ un degré ; un degré équivaut à peu près à une année."},
        {"Directions primaires et les trois méthodes",
         "Les directions primaires suivent la rotation diurne du ciel. L'arc entre promissor et significateur est "
         "converti en temps avec la clé de Naibod : 0°59'08\" d'ascension droite par an, le mouvement quotidien moyen "
         "du Soleil (environ 0,98565°).\n\n"
         "L'arc en AR mesure la différence d'ascension droite. Placidus travaille avec les demi-arcs diurnes et "
         "nocturnes : le promissor atteint la même place proportionnelle que le significateur. Regiomontanus utilise "
         "les cercles de position passant par les points nord et sud de l'horizon. C'est la plus ancienne technique "
         "prévisionnelle, décrite par Ptolémée et développée par Placidus au XVIIe siècle."},
        {"Progressions tertiaires",
         "Ici, un jour après la naissance vaut un mois synodique de 29,53 jours ; une année de vie correspond donc à "
         "environ 12,37 jours d'éphéméride.\n\n"
         "Les progressions tertiaires avancent plus vite que les secondaires et montrent les thèmes de périodes plus "
         "courtes, de mois en mois."},
        {"Système moins un (progressions mineures)",
         "Ici, un mois sidéral de 27,32 jours après la naissance vaut une année de vie. La Lune progressée fait alors "
         "à peu près le tour du zodiaque en un an.\n\n"
         "La méthode se situe entre la secondaire et la tertiaire ; on l'emploie surtout pour affiner le moment où se "
         "déclenchent les thèmes secondaires."},
        {"Directions converses",
         "Avec la case Converse, l'écran calcule avec un âge négatif : l'éphéméride est lue à rebours, avant la "
         "naissance. Cela vaut pour les cinq méthodes.\n\n"
         "Les directions converses se lisent en complément des directes ; certains astrologues leur donnent le même "
         "poids."},
        {"Âge ou date : comment l'arc est obtenu",
         "L'âge va de 0 à 120 ans par pas de 0,1. Si vous choisissez une date, l'écran calcule l'âge exact : les jours "
         "écoulés depuis la naissance divisés par 365,2422. Pour aujourd'hui, c'est l'âge à cet instant ; pour un "
         "autre jour, l'âge à midi au lieu du thème.\n\n"
         "Le calcul démarre peu après que vous avez fini de modifier l'âge."},
        {"Changement de signe (⊕) et de maison (⌂)",
         "⊕ indique que le point se trouve dans un autre signe que dans le thème natal ; ⌂ qu'il se trouve dans une "
         "autre maison natale. Tous deux marquent un nouveau chapitre : le thème du point prend une autre couleur ou "
         "se joue dans un autre domaine de la vie."},
        {"Lire la table des aspects",
         "La table ne montre que les aspects entre un point progressé ou dirigé et un point natal, jamais entre deux "
         "points natals. Les orbes viennent des réglages des aspects.\n\n"
         "En progressions et directions, on garde des orbes serrés : un aspect agit le plus fort l'année où il "
         "devient exact."},
        {"Angles dirigés : Ascendant et MC",
         "La façon dont l'Ascendant et le MC avancent se règle dans les réglages des aspects. En arc solaire et en "
         "directions primaires, les angles sont eux-mêmes dirigés : le MC avance de l'arc et l'Ascendant découle du "
         "nouveau MC au lieu de naissance."},
        {"Quels points apparaissent ?",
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
