#include "desktop/kaartgegevens/HoroscoopgegevensEducatieContent.h"

namespace vdv {

EducatieSecties HoroscoopgegevensEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties HoroscoopgegevensEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties HoroscoopgegevensEducatieContent::AstroloogNl()
{
    return {
        {"Wat zie je op dit scherm?",
         "Dit scherm zet alle berekende gegevens van de actieve horoscoop bij elkaar, naast een klein wiel. De "
         "tabbladen: Gegevens (geboortegegevens en tijdmaten), Posities (de punten met lengte, huis, "
         "declinatie, breedte en I-Tjing), Huizen (de cuspen met hun heersers), Statistieken (de verdeling "
         "over elementen, modaliteiten en polariteiten) en deze uitleg.\n\nAlle graden zijn afgerond op de "
         "boogseconde voordat ze in graden, minuten en seconden worden gesplitst; het teken is dat van de "
         "afgeronde lengte. Een punt op 29°59'59,6\" Maagd staat dus als 00°00'00\" Weegschaal in de tabel."},
        {"Het horoscoopwiel",
         "Het wiel links is hetzelfde wiel als op het horoscoopscherm, met dezelfde weergave-instellingen. De "
         "scheidingslijn tussen wiel en tabbladen kun je verslepen; dubbeltikken maakt beide helften weer even "
         "breed.\n\nWelke punten in de tabel Posities staan, volgt de zichtbaarheid die je bij de punten hebt "
         "ingesteld: een punt dat je in het wiel verbergt, ontbreekt ook hier."},
        {"Basisgegevens: tijd, sterrentijd en RAMC",
         "De geboortedatum staat in de lokale tijd met de afkorting van de tijdzone (CET, CEST, of LMT voor "
         "plaatselijke middelbare tijd); G.M.T. is hetzelfde moment in wereldtijd.\n\nDe sterrentijd is de "
         "plaatselijke sterrentijd: de sterrentijd van Greenwich plus de geografische lengte gedeeld door 15 "
         "(oosterlengte telt op). De RAMC is diezelfde sterrentijd in graden: de rechte klimming van het "
         "midhemel. Uit de RAMC, de geografische breedte en de helling van de ecliptica volgen het MC, de "
         "ascendant en de huizen."},
        {"Juliaanse dag",
         "De Juliaanse dag telt de dagen en dagdelen sinds 1 januari 4713 v.Chr., 12:00 wereldtijd. Zo wordt "
         "elk moment één getal, waarmee efemeriden en programma's rekenen; het getal springt om 12:00 "
         "wereldtijd naar de volgende dag, niet om middernacht.\n\nHet scherm rekent de datum in de "
         "gregoriaanse kalender, ook vóór 1582 (proleptisch). Een historische datum die in de juliaanse "
         "kalender is overgeleverd, moet je dus eerst omrekenen voordat je hem invoert."},
        {"Vertex en East Point",
         "De vertex is het punt in het westen waar de eerste verticaal (de cirkel door oost, zenit en west) de "
         "ecliptica snijdt. Veel astrologen lezen hem als een punt van ontmoetingen die 'op je pad "
         "komen'.\n\nHet East Point (oostpunt) is de graad van de ecliptica waarvan de rechte klimming de RAMC "
         "plus 90° is: de ascendant zoals die op de evenaar zou liggen. Het wordt gelezen als een tweede, "
         "persoonlijker ascendant. Ontbreekt een van beide in de berekening, dan staat er een streep."},
        {"Planeetposities lezen",
         "Per punt zie je het symbool, de naam, de lengte binnen het teken (graden, minuten, seconden) met het "
         "tekensymbool, het huis, een R bij retrograde beweging, de declinatie, de ecliptische breedte en het "
         "I-Tjing-hexagram met de lijn.\n\nAscendant en MC staan onderaan, in huis 1 en 10. Een punt zonder "
         "huis (de horoscoop heeft geen huizen) heeft een lege huiskolom. De breedte is de afstand boven "
         "(positief) of onder (negatief) de ecliptica."},
        {"Declinaties",
         "De declinatie is de afstand van een punt tot de hemelevenaar, noord positief en zuid negatief, "
         "afgerond op de boogminuut. Ze volgt uit de ecliptische lengte en breedte en de helling van de "
         "ecliptica op het geboortemoment.\n\nBij een siderische horoscoop rekent het scherm de declinatie uit "
         "de tropische lengte (de siderische lengte plus de ayanamsa); teken, huis en hexagram blijven die van "
         "de getoonde lengte. Twee punten met dezelfde declinatie staan in parallel, met tegengestelde "
         "declinatie in contraparallel."},
        {"Out of Bounds (OOB)",
         "Een punt is out of bounds als zijn declinatie groter is dan de helling van de ecliptica (ongeveer "
         "23°26'), dus verder van de evenaar dan de Zon ooit komt. Een declinatie precies gelijk aan de "
         "helling telt niet. De declinatie staat dan in het rood met de markering OOB.\n\nDe Maan, Mercurius, "
         "Venus en Mars komen geregeld buiten de grenzen. Zo'n planeet wordt gelezen als eigenzinnig en "
         "moeilijk te sturen: ze volgt haar eigen weg, buiten de gewone orde van de Zon."},
        {"Huizen en hun heersers",
         "De tabel Huizen toont per cusp de lengte met het tekensymbool, de klassieke en de moderne heerser "
         "van het teken op de cusp, en het I-Tjing-hexagram. Klassiek en modern verschillen alleen bij "
         "Schorpioen (Mars, modern Pluto), Waterman (Saturnus, modern Uranus) en Vissen (Jupiter, modern "
         "Neptunus).\n\nDe heerser van een cusp verbindt het huis met het huis en teken waar die planeet zelf "
         "staat: zo lees je heerserketens door de horoscoop. Het huissysteem staat op het tabblad Gegevens."},
        {"I-Tjing hexagrammen",
         "Het scherm verdeelt de dierenriem vanaf 0° Ram in 64 gelijke sectoren van 5,625°, elk met zes lijnen "
         "van 0,9375°. De notatie is hexagram/lijn: 1/1 is 0° Ram tot 0°56'15\", 64/6 het laatste stuk van "
         "Vissen.\n\nHet nummer telt de sectoren vanaf 0° Ram; het is een eenvoudige gelijke indeling, niet de "
         "klassieke volgorde van King Wen, en niet de plaatsing die sommige andere systemen op de dierenriem "
         "gebruiken. Gebruik het als hulpmiddel bij je eigen I-Tjing-studie."},
        {"Elementen, modaliteiten en polariteiten",
         "# Per teken\nVuur zijn Ram, Leeuw en Boogschutter; aarde Stier, Maagd en Steenbok; lucht Tweelingen, "
         "Weegschaal en Waterman; water Kreeft, Schorpioen en Vissen. Hoofdtekens zijn Ram, Kreeft, Weegschaal "
         "en Steenbok, vaste tekens Stier, Leeuw, Schorpioen en Waterman, de overige beweeglijk. Vuur en lucht "
         "zijn positief, aarde en water negatief.\n\n# Per huis\nDe huizen volgen hetzelfde patroon: 1, 5 en 9 "
         "vuur, 2, 6 en 10 aarde, 3, 7 en 11 lucht, 4, 8 en 12 water; hoekhuizen (1, 4, 7, 10) als hoofd, "
         "opvolgende (2, 5, 8, 11) als vast, vallende (3, 6, 9, 12) als beweeglijk; oneven huizen "
         "positief.\n\nPercentages worden naar beneden afgerond, dus samen kunnen ze onder de 100% blijven."},
        {"Aanleg, ontwikkeling en de opties",
         "De telling per teken heet aanleg: wat de planeten van nature meebrengen. De telling per huis heet "
         "ontwikkeling: in welke levensgebieden dat zich uit. Een horoscoop met veel aarde in de tekens maar "
         "veel water in de huizen heeft een praktische aanleg die zich vooral in het gevoelsleven "
         "ontwikkelt.\n\nStandaard tellen alleen Zon tot en met Pluto. De opties voegen Ascendant en MC, "
         "Chiron en de maansknopen toe; ze tellen in beide verdelingen. Heeft de horoscoop geen huizen, dan "
         "telt geen punt in een huis, maar wel in het totaal: de verdeling per huis blijft dan leeg."},
    };
}

EducatieSecties HoroscoopgegevensEducatieContent::AstroloogEn()
{
    return {
        {"What does this screen show?",
         "This screen gathers every computed value of the active chart beside a small wheel. The tabs: Data "
         "(birth data and time measures), Positions (the points with longitude, house, declination, latitude "
         "and I-Ching), Houses (the cusps with their rulers), Statistics (the spread over elements, modalities "
         "and polarities) and this explanation.\n\nEvery degree is rounded to the arc-second before it is "
         "split into degrees, minutes and seconds, and the sign is that of the rounded longitude: a point at "
         "29°59'59.6\" Virgo is listed as 00°00'00\" Libra."},
        {"The chart wheel",
         "The wheel on the left is the chart screen's wheel with the same display settings. Drag the divider "
         "between wheel and tabs to resize them; a double tap makes both halves equal again.\n\nThe Positions "
         "tab lists the points you have made visible: a point you hide in the wheel is left out here too."},
        {"Basic data: time, sidereal time and RAMC",
         "The date of birth is given in local time with the zone abbreviation (GMT, BST, or LMT for local mean "
         "time); G.M.T. is the same moment in Universal Time.\n\nSidereal time is local sidereal time: "
         "Greenwich sidereal time plus the geographic longitude divided by 15 (east adds). The RAMC is that "
         "sidereal time in degrees, the right ascension of the Midheaven. The RAMC, the geographic latitude "
         "and the obliquity of the ecliptic give the MC, the Ascendant and the house cusps."},
        {"Julian Day",
         "The Julian Day counts days and fractions of a day since 1 January 4713 BC at 12:00 Universal Time. "
         "It turns every moment into a single number for ephemerides and software; it rolls over at noon UT, "
         "not at midnight.\n\nThe screen reckons dates in the Gregorian calendar, also before 1582 "
         "(proleptic). A historical date recorded in the Julian calendar has to be converted before you enter "
         "it."},
        {"Vertex and East Point",
         "The Vertex is the point in the west where the prime vertical (the great circle through east, zenith "
         "and west) crosses the ecliptic. Many astrologers read it as a point of fated encounters.\n\nThe East "
         "Point (equatorial Ascendant) is the degree of the ecliptic whose right ascension is the RAMC plus "
         "90°. It is read as a second, more personal Ascendant. When either point is missing from the "
         "calculation a dash is shown."},
        {"Reading planet positions",
         "Each row gives the glyph, the name, the longitude within the sign (degrees, minutes, seconds) with "
         "the sign glyph, the house, an R for retrograde motion, the declination, the ecliptic latitude and "
         "the I-Ching hexagram and line.\n\nThe Ascendant and MC close the table, in houses 1 and 10. A point "
         "without a house (the chart has no houses) leaves the house column empty. Latitude is the distance "
         "north (positive) or south (negative) of the ecliptic."},
        {"Declination",
         "Declination is a point's distance from the celestial equator, north positive and south negative, "
         "rounded to the arc-minute. It follows from the ecliptic longitude and latitude and the obliquity of "
         "the ecliptic at the moment of birth.\n\nFor a sidereal chart the declination comes from the tropical "
         "longitude (the sidereal longitude plus the ayanamsa); sign, house and hexagram stay those of the "
         "longitude shown. Two points at the same declination are parallel; at opposite declinations, "
         "contraparallel."},
        {"Out of Bounds (OOB)",
         "A point is out of bounds when its declination exceeds the obliquity of the ecliptic (about 23°26'), "
         "so it lies further from the equator than the Sun can go. A declination exactly equal to the "
         "obliquity does not count. The declination is then shown in red with the mark OOB.\n\nThe Moon, "
         "Mercury, Venus and Mars go out of bounds regularly. Such a planet is read as independent and hard to "
         "steer: it follows its own path, outside the Sun's ordinary rule."},
        {"Houses and their rulers",
         "The Houses tab shows, for each cusp, its longitude with the sign glyph, the classical and the modern "
         "ruler of the sign on the cusp, and the I-Ching hexagram. Classical and modern rulers differ only for "
         "Scorpio (Mars, modern Pluto), Aquarius (Saturn, modern Uranus) and Pisces (Jupiter, modern "
         "Neptune).\n\nA cusp ruler links the house to the house and sign the ruler itself occupies, which "
         "lets you follow chains of rulership through the chart. The house system is named on the Data tab."},
        {"I-Ching hexagrams",
         "The screen divides the zodiac from 0° Aries into 64 equal sectors of 5.625°, each with six lines of "
         "0.9375°. The notation is hexagram/line: 1/1 runs from 0° Aries to 0°56'15\", 64/6 is the last "
         "stretch of Pisces.\n\nThe number counts the sectors from 0° Aries; it is a plain equal division, not "
         "the classical King Wen order, nor the placement some other systems give the hexagrams on the zodiac. "
         "Treat it as an aid to your own I-Ching study."},
        {"Elements, modalities and polarities",
         "# By sign\nFire is Aries, Leo and Sagittarius; earth Taurus, Virgo and Capricorn; air Gemini, Libra "
         "and Aquarius; water Cancer, Scorpio and Pisces. The cardinal signs are Aries, Cancer, Libra and "
         "Capricorn, the fixed signs Taurus, Leo, Scorpio and Aquarius, the rest mutable. Fire and air are "
         "positive, earth and water negative.\n\n# By house\nThe houses follow the same pattern: 1, 5 and 9 "
         "fire, 2, 6 and 10 earth, 3, 7 and 11 air, 4, 8 and 12 water; angular houses (1, 4, 7, 10) count as "
         "cardinal, succedent (2, 5, 8, 11) as fixed, cadent (3, 6, 9, 12) as mutable; odd houses are "
         "positive.\n\nPercentages are rounded down, so together they may stay below 100%."},
        {"Predisposition, expression and the options",
         "The count by sign is the predisposition: what the planets bring by nature. The count by house is the "
         "expression: the areas of life where it shows. A chart with much earth in the signs but much water in "
         "the houses has a practical nature that unfolds mostly in emotional life.\n\nBy default only the Sun "
         "to Pluto are counted. The options add the Ascendant and MC, Chiron and the lunar nodes, in both "
         "counts. A chart without houses puts no point in a house, though every point stays in the total, so "
         "the count by house stays empty."},
    };
}

EducatieSecties HoroscoopgegevensEducatieContent::AstroloogDe()
{
    return {
        {"Was zeigt dieser Bildschirm?",
         "Hier stehen alle berechneten Werte des aktiven Horoskops beisammen, neben einem kleinen Rad. Die "
         "Reiter: Daten (Geburtsdaten und Zeitmaße), Positionen (die Punkte mit Länge, Haus, Deklination, "
         "Breite und I Ging), Häuser (die Spitzen mit ihren Herrschern), Statistik (die Verteilung auf "
         "Elemente, Modalitäten und Polaritäten) und diese Erläuterungen.\n\nJede Gradangabe wird auf die "
         "Bogensekunde gerundet, bevor sie in Grad, Minuten und Sekunden zerlegt wird; das Zeichen ist das der "
         "gerundeten Länge. Ein Punkt auf 29°59'59,6\" Jungfrau erscheint daher als 00°00'00\" Waage."},
        {"Das Horoskoprad",
         "Das Rad links ist das Rad des Horoskopbildschirms mit denselben Darstellungseinstellungen. Die "
         "Trennlinie zwischen Rad und Reitern lässt sich verschieben; ein Doppeltipp macht beide Hälften "
         "wieder gleich breit.\n\nDer Reiter Positionen zeigt die Punkte, die Sie sichtbar geschaltet haben: "
         "Ein im Rad ausgeblendeter Punkt fehlt auch hier."},
        {"Grunddaten: Zeit, Sternzeit und RAMC",
         "Das Geburtsdatum steht in Ortszeit mit dem Kürzel der Zeitzone (MEZ, MESZ oder LMT für mittlere "
         "Ortszeit); G.M.T. ist derselbe Augenblick in Weltzeit.\n\nDie Sternzeit ist die Ortssternzeit: die "
         "Sternzeit von Greenwich plus die geographische Länge geteilt durch 15 (östliche Länge zählt hinzu). "
         "Der RAMC ist diese Sternzeit in Grad, die Rektaszension der Himmelsmitte. Aus RAMC, geographischer "
         "Breite und Schiefe der Ekliptik ergeben sich MC, Aszendent und Häuserspitzen."},
        {"Julianisches Datum",
         "Das Julianische Datum zählt die Tage und Tagesbruchteile seit dem 1. Januar 4713 v. Chr., 12:00 "
         "Weltzeit. So wird jeder Augenblick zu einer einzigen Zahl für Ephemeriden und Programme; der Tag "
         "wechselt um 12:00 Weltzeit, nicht um Mitternacht.\n\nDer Bildschirm rechnet Daten im gregorianischen "
         "Kalender, auch vor 1582 (proleptisch). Ein historisches Datum im julianischen Kalender ist vor der "
         "Eingabe umzurechnen."},
        {"Vertex und Ostpunkt",
         "Der Vertex ist der Punkt im Westen, an dem der erste Vertikal (der Großkreis durch Osten, Zenit und "
         "Westen) die Ekliptik schneidet. Viele Astrologen deuten ihn als Punkt schicksalhafter "
         "Begegnungen.\n\nDer Ostpunkt (äquatorialer Aszendent) ist der Grad der Ekliptik, dessen "
         "Rektaszension RAMC plus 90° beträgt. Er gilt als zweiter, persönlicherer Aszendent. Fehlt einer der "
         "beiden in der Berechnung, steht dort ein Strich."},
        {"Planetenpositionen lesen",
         "Jede Zeile nennt Symbol, Namen, die Länge im Zeichen (Grad, Minuten, Sekunden) mit dem "
         "Zeichensymbol, das Haus, ein R bei rückläufiger Bewegung, die Deklination, die ekliptikale Breite "
         "und Hexagramm und Linie des I Ging.\n\nAszendent und MC schließen die Tabelle ab, in Haus 1 und 10. "
         "Ein Punkt ohne Haus (das Horoskop hat keine Häuser) lässt die Hausspalte leer. Die Breite ist der "
         "Abstand nördlich (positiv) oder südlich (negativ) der Ekliptik."},
        {"Deklination",
         "Die Deklination ist der Abstand eines Punktes vom Himmelsäquator, nördlich positiv, südlich negativ, "
         "auf die Bogenminute gerundet. Sie ergibt sich aus ekliptikaler Länge und Breite und der Schiefe der "
         "Ekliptik zur Geburtszeit.\n\nBei einem siderischen Horoskop wird die Deklination aus der tropischen "
         "Länge berechnet (siderische Länge plus Ayanamsa); Zeichen, Haus und Hexagramm bleiben die der "
         "angezeigten Länge. Zwei Punkte gleicher Deklination stehen im Parallel, bei entgegengesetzter "
         "Deklination im Kontraparallel."},
        {"Out of Bounds (OOB)",
         "Ein Punkt ist out of bounds, wenn seine Deklination die Schiefe der Ekliptik (etwa 23°26') "
         "übersteigt, er also weiter vom Äquator entfernt ist, als die Sonne je kommt. Eine Deklination genau "
         "gleich der Schiefe zählt nicht. Die Deklination erscheint dann rot mit der Marke OOB.\n\nMond, "
         "Merkur, Venus und Mars verlassen die Grenzen regelmäßig. Ein solcher Planet gilt als eigenwillig und "
         "schwer zu lenken: Er geht seinen eigenen Weg, außerhalb der gewohnten Ordnung der Sonne."},
        {"Häuser und ihre Herrscher",
         "Der Reiter Häuser zeigt für jede Spitze die Länge mit dem Zeichensymbol, den klassischen und den "
         "modernen Herrscher des Zeichens an der Spitze und das Hexagramm. Klassisch und modern unterscheiden "
         "sich nur bei Skorpion (Mars, modern Pluto), Wassermann (Saturn, modern Uranus) und Fische (Jupiter, "
         "modern Neptun).\n\nDer Herrscher einer Spitze verbindet das Haus mit Haus und Zeichen, in denen er "
         "selbst steht; so lassen sich Herrscherketten durch das Horoskop verfolgen. Das Häusersystem steht im "
         "Reiter Daten."},
        {"I-Ging-Hexagramme",
         "Der Bildschirm teilt den Tierkreis ab 0° Widder in 64 gleiche Abschnitte zu 5,625°, jeder mit sechs "
         "Linien zu 0,9375°. Die Schreibweise ist Hexagramm/Linie: 1/1 reicht von 0° Widder bis 0°56'15\", "
         "64/6 ist das letzte Stück der Fische.\n\nDie Nummer zählt die Abschnitte ab 0° Widder; es ist eine "
         "schlichte gleichmäßige Teilung, weder die klassische Reihenfolge nach König Wen noch die Zuordnung, "
         "die manche anderen Systeme im Tierkreis verwenden. Nutzen Sie sie als Hilfe für Ihr eigenes "
         "I-Ging-Studium."},
        {"Elemente, Modalitäten und Polaritäten",
         "# Nach Zeichen\nFeuer sind Widder, Löwe und Schütze; Erde Stier, Jungfrau und Steinbock; Luft "
         "Zwillinge, Waage und Wassermann; Wasser Krebs, Skorpion und Fische. Kardinal sind Widder, Krebs, "
         "Waage und Steinbock, fix Stier, Löwe, Skorpion und Wassermann, die übrigen veränderlich. Feuer und "
         "Luft sind positiv, Erde und Wasser negativ.\n\n# Nach Häusern\nDie Häuser folgen demselben Muster: "
         "1, 5 und 9 Feuer, 2, 6 und 10 Erde, 3, 7 und 11 Luft, 4, 8 und 12 Wasser; Eckhäuser (1, 4, 7, 10) "
         "zählen kardinal, folgende (2, 5, 8, 11) fix, fallende (3, 6, 9, 12) veränderlich; ungerade Häuser "
         "sind positiv.\n\nDie Prozentwerte werden abgerundet und können zusammen unter 100 % bleiben."},
        {"Anlage, Entwicklung und die Optionen",
         "Die Zählung nach Zeichen heißt Anlage: was die Planeten ihrem Wesen nach mitbringen. Die Zählung "
         "nach Häusern heißt Entwicklung: in welchen Lebensbereichen es sich zeigt. Ein Horoskop mit viel Erde "
         "in den Zeichen, aber viel Wasser in den Häusern hat eine praktische Anlage, die sich vor allem im "
         "Gefühlsleben entfaltet.\n\nStandardmäßig zählen nur Sonne bis Pluto. Die Optionen nehmen Aszendent "
         "und MC, Chiron und die Mondknoten hinzu, in beiden Zählungen. Hat das Horoskop keine Häuser, steht "
         "kein Punkt in einem Haus, zählt aber im Ganzen mit; die Verteilung nach Häusern bleibt dann leer."},
    };
}

EducatieSecties HoroscoopgegevensEducatieContent::AstroloogFr()
{
    return {
        {"Que montre cet écran ?",
         "Cet écran réunit toutes les valeurs calculées du thème actif, à côté d'une petite roue. Les "
         "onglets : Données (données de naissance et mesures du temps), Positions (les points avec longitude, "
         "maison, déclinaison, latitude et Yi King), Maisons (les cuspides et leurs maîtres), Statistiques (la "
         "répartition entre éléments, modalités et polarités) et ces explications.\n\nChaque degré est arrondi "
         "à la seconde d'arc avant d'être décomposé en degrés, minutes et secondes, et le signe est celui de "
         "la longitude arrondie : un point à 29°59'59,6\" Vierge figure comme 00°00'00\" Balance."},
        {"La roue du thème",
         "La roue de gauche est celle de l'écran du thème, avec les mêmes réglages d'affichage. On peut "
         "déplacer la séparation entre la roue et les onglets ; un double appui rend les deux moitiés "
         "égales.\n\nL'onglet Positions montre les points que vous avez rendus visibles : un point masqué dans "
         "la roue manque aussi ici."},
        {"Données de base : heure, temps sidéral et RAMC",
         "La date de naissance est donnée en heure locale avec l'abréviation du fuseau (CET, CEST, ou LMT pour "
         "le temps moyen local) ; G.M.T. est le même instant en temps universel.\n\nLe temps sidéral est le "
         "temps sidéral local : celui de Greenwich plus la longitude géographique divisée par 15 (la longitude "
         "est s'ajoute). Le RAMC est ce temps sidéral en degrés, l'ascension droite du Milieu du Ciel. Le "
         "RAMC, la latitude géographique et l'obliquité de l'écliptique donnent le MC, l'Ascendant et les "
         "cuspides."},
        {"Jour julien",
         "Le jour julien compte les jours et fractions de jour depuis le 1er janvier 4713 av. J.-C. à 12 h "
         "temps universel. Chaque instant devient ainsi un seul nombre pour les éphémérides et les logiciels ; "
         "il change de jour à midi TU, non à minuit.\n\nL'écran compte les dates dans le calendrier grégorien, "
         "même avant 1582 (proleptique). Une date historique transmise dans le calendrier julien doit être "
         "convertie avant d'être saisie."},
        {"Vertex et Point Est",
         "Le Vertex est le point, à l'ouest, où le premier vertical (le grand cercle passant par l'est, le "
         "zénith et l'ouest) coupe l'écliptique. Beaucoup d'astrologues y voient le lieu des rencontres du "
         "destin.\n\nLe Point Est (Ascendant équatorial) est le degré de l'écliptique dont l'ascension droite "
         "vaut le RAMC plus 90°. On le lit comme un second Ascendant, plus personnel. Si l'un des deux manque "
         "au calcul, un tiret s'affiche."},
        {"Lire les positions des planètes",
         "Chaque ligne donne le symbole, le nom, la longitude dans le signe (degrés, minutes, secondes) avec "
         "le symbole du signe, la maison, un R en cas de rétrogradation, la déclinaison, la latitude "
         "écliptique ainsi que l'hexagramme et le trait du Yi King.\n\nL'Ascendant et le MC terminent le "
         "tableau, en maisons 1 et 10. Un point sans maison (le thème n'a pas de maisons) laisse la colonne "
         "vide. La latitude est l'écart au nord (positif) ou au sud (négatif) de l'écliptique."},
        {"Déclinaison",
         "La déclinaison est la distance d'un point à l'équateur céleste, positive au nord et négative au sud, "
         "arrondie à la minute d'arc. Elle découle de la longitude et de la latitude écliptiques et de "
         "l'obliquité de l'écliptique au moment de la naissance.\n\nPour un thème sidéral, la déclinaison est "
         "calculée à partir de la longitude tropicale (longitude sidérale plus ayanamsa) ; signe, maison et "
         "hexagramme restent ceux de la longitude affichée. Deux points de même déclinaison sont en parallèle, "
         "de déclinaisons opposées en contre-parallèle."},
        {"Hors limites (HdB)",
         "Un point est hors limites quand sa déclinaison dépasse l'obliquité de l'écliptique (environ "
         "23°26') : il s'éloigne de l'équateur plus que le Soleil ne le peut. Une déclinaison exactement égale "
         "à l'obliquité ne compte pas. La déclinaison s'affiche alors en rouge avec la marque HdB.\n\nLa Lune, "
         "Mercure, Vénus et Mars sortent régulièrement des limites. Une telle planète passe pour indépendante "
         "et difficile à diriger : elle suit sa propre voie, hors de l'ordre habituel du Soleil."},
        {"Les maisons et leurs maîtres",
         "L'onglet Maisons montre pour chaque cuspide sa longitude avec le symbole du signe, le maître "
         "classique et le maître moderne du signe de la cuspide, et l'hexagramme. Ils ne diffèrent que pour le "
         "Scorpion (Mars, moderne Pluton), le Verseau (Saturne, moderne Uranus) et les Poissons (Jupiter, "
         "moderne Neptune).\n\nLe maître d'une cuspide relie la maison à la maison et au signe qu'il occupe "
         "lui-même : on suit ainsi les chaînes de maîtrise à travers le thème. Le système de maisons figure "
         "dans l'onglet Données."},
        {"Les hexagrammes du Yi King",
         "L'écran divise le zodiaque, à partir de 0° Bélier, en 64 secteurs égaux de 5,625°, chacun de six "
         "traits de 0,9375°. La notation est hexagramme/trait : 1/1 va de 0° Bélier à 0°56'15\", 64/6 est la "
         "dernière portion des Poissons.\n\nLe numéro compte les secteurs depuis 0° Bélier ; c'est une simple "
         "division égale, ni l'ordre classique du roi Wen, ni la disposition que d'autres systèmes donnent aux "
         "hexagrammes sur le zodiaque. Servez-vous-en comme d'un appui pour votre propre étude du Yi King."},
        {"Éléments, modalités et polarités",
         "# Par signe\nLe feu, ce sont le Bélier, le Lion et le Sagittaire ; la terre le Taureau, la Vierge et "
         "le Capricorne ; l'air les Gémeaux, la Balance et le Verseau ; l'eau le Cancer, le Scorpion et les "
         "Poissons. Les signes cardinaux sont le Bélier, le Cancer, la Balance et le Capricorne, les fixes le "
         "Taureau, le Lion, le Scorpion et le Verseau, les autres mutables. Le feu et l'air sont positifs, la "
         "terre et l'eau négatives.\n\n# Par maison\nLes maisons suivent le même schéma : 1, 5 et 9 feu, 2, 6 "
         "et 10 terre, 3, 7 et 11 air, 4, 8 et 12 eau ; les maisons angulaires (1, 4, 7, 10) comptent comme "
         "cardinales, les succédentes (2, 5, 8, 11) comme fixes, les cadentes (3, 6, 9, 12) comme mutables ; "
         "les maisons impaires sont positives.\n\nLes pourcentages sont arrondis vers le bas et peuvent donc "
         "totaliser moins de 100 %."},
        {"Prédisposition, développement et les options",
         "Le décompte par signe est la prédisposition : ce que les planètes apportent par nature. Le décompte "
         "par maison est le développement : les domaines de vie où cela s'exprime. Un thème riche en terre "
         "dans les signes mais en eau dans les maisons a une nature pratique qui s'épanouit surtout dans la "
         "vie affective.\n\nPar défaut, seuls le Soleil à Pluton comptent. Les options ajoutent l'Ascendant et "
         "le MC, Chiron et les nœuds lunaires, dans les deux décomptes. Un thème sans maisons ne place aucun "
         "point en maison, mais chaque point reste dans le total : la répartition par maison reste alors vide."},
    };
}

EducatieSecties HoroscoopgegevensEducatieContent::BeginnerNl()
{
    return {
        {"Wat is dit scherm?",
         "Hier staan alle gegevens van de horoscoop bij elkaar: wanneer en waar iemand geboren is, waar elke "
         "planeet stond en hoe de huizen liggen. Links zie je het wiel, rechts de tabbladen met de "
         "getallen.\n\nJe hoeft niet alles meteen te begrijpen. Begin bij de tabbladen Posities en "
         "Statistieken; de andere getallen zijn vooral voor wie zelf wil narekenen."},
        {"Het horoscoopwiel — wat zie je?",
         "Het wiel is een kaart van de hemel op het moment van geboorte. De buitenste ring toont de twaalf "
         "tekens, de binnenste de twaalf huizen. De symbolen zijn de planeten, op hun plaats in teken en "
         "huis.\n\nLinks in het wiel ligt de ascendant, het teken dat op dat moment opkwam aan de oosthorizon; "
         "bovenaan ligt het MC, het hoogste punt."},
        {"Planeten op een rij",
         "De tabel Posities zet elke planeet op een regel. 15°30'00\" met het symbool van Stier betekent: 15 "
         "graden en 30 minuten in Stier. Het huisnummer zegt in welk levensgebied de planeet werkt.\n\nEen R "
         "betekent retrograde: vanaf de aarde gezien lijkt de planeet even achteruit te lopen. Dat is schijn, "
         "maar astrologen lezen er een meer naar binnen gekeerde werking in."},
        {"Declinatie — hoe ver boven of onder de evenaar?",
         "Behalve langs de dierenriem kun je een planeet ook meten vanaf de hemelevenaar: hoe ver staat ze ten "
         "noorden of ten zuiden ervan? Dat heet declinatie. Een plusteken is noord, een minteken zuid.\n\nDe "
         "Zon komt nooit verder dan ongeveer 23,5 graden van de evenaar: rond 21 juni in het noorden, rond 21 "
         "december in het zuiden."},
        {"Out of Bounds — planeten die de zon voorbijschieten",
         "Soms komt een planeet verder van de evenaar dan de Zon ooit komt. Dan staat ze 'out of bounds', "
         "buiten de grenzen. In de tabel zie je haar declinatie in het rood en de letters OOB.\n\nZo'n planeet "
         "gedraagt zich vaak ongewoon: origineel, onafhankelijk, soms ongrijpbaar. Vooral de Maan, Mercurius, "
         "Venus en Mars doen dit geregeld."},
        {"Huizen en hun heersers",
         "De twaalf huizen zijn levensgebieden: het eerste huis ben je zelf, het zevende je partner, het "
         "tiende je loopbaan, enzovoort. Elk huis begint bij een cusp, en het teken op die cusp kleurt het "
         "huis.\n\nElk teken heeft een heersende planeet. De tabel noemt de klassieke heerser en de moderne; "
         "ze verschillen alleen bij Schorpioen, Waterman en Vissen."},
        {"Wat zeggen de cirkeldiagrammen?",
         "De cirkels tonen de verhoudingen in de horoscoop: hoeveel planeten in vuur, aarde, lucht en water "
         "staan, hoeveel in hoofd-, vaste en beweeglijke tekens, en hoeveel positief of negatief. Links telt "
         "het teken, rechts het huis.\n\nVeel vuur geeft vaak geestdrift, veel aarde praktische zin, veel "
         "lucht denken en praten, veel water gevoel. Een element dat ontbreekt, is niet slecht: het vraagt "
         "vaak juist aandacht."},
    };
}

EducatieSecties HoroscoopgegevensEducatieContent::BeginnerEn()
{
    return {
        {"What is this screen?",
         "This is where all the data of the chart come together: when and where someone was born, where each "
         "planet stood and how the houses fall. On the left is the wheel, on the right the tabs with the "
         "figures.\n\nYou need not understand everything at once. Start with the Positions and Statistics "
         "tabs; the other figures are mainly for those who like to check the calculation."},
        {"The chart wheel — what do you see?",
         "The wheel is a map of the sky at the moment of birth. The outer ring shows the twelve signs, the "
         "inner ring the twelve houses. The glyphs are the planets, each in its sign and house.\n\nOn the left "
         "of the wheel is the Ascendant, the sign rising on the eastern horizon at that moment; at the top is "
         "the MC, the highest point."},
        {"Planets in a row",
         "The Positions tab puts each planet on a line. 15°30'00\" with the Taurus glyph means 15 degrees and "
         "30 minutes of Taurus. The house number tells you the area of life where the planet works.\n\nAn R "
         "means retrograde: seen from Earth the planet seems to move backwards for a while. It is an illusion, "
         "but astrologers read it as a more inward way of working."},
        {"Declination — how far north or south of the equator?",
         "Besides measuring a planet along the zodiac, you can measure it from the celestial equator: how far "
         "north or south of it does it stand? That is its declination. A plus sign means north, a minus sign "
         "south.\n\nThe Sun never goes further than about 23.5 degrees from the equator: around 21 June in the "
         "north, around 21 December in the south."},
        {"Out of Bounds — planets that outrun the Sun",
         "Sometimes a planet goes further from the equator than the Sun ever does. It is then 'out of bounds'. "
         "In the table its declination turns red and the letters OOB appear.\n\nSuch a planet often behaves "
         "unusually: original, independent, sometimes hard to pin down. The Moon, Mercury, Venus and Mars do "
         "this most often."},
        {"Houses and their rulers",
         "The twelve houses are areas of life: the first is yourself, the seventh your partner, the tenth your "
         "career, and so on. Each house begins at a cusp, and the sign on that cusp colours the "
         "house.\n\nEvery sign has a ruling planet. The table gives the classical ruler and the modern one; "
         "they differ only for Scorpio, Aquarius and Pisces."},
        {"What do the pie charts say?",
         "The circles show the balance of the chart: how many planets are in fire, earth, air and water, how "
         "many in cardinal, fixed and mutable signs, and how many positive or negative. The left side counts "
         "by sign, the right by house.\n\nMuch fire often gives enthusiasm, much earth practical sense, much "
         "air thinking and talking, much water feeling. A missing element is no flaw: it often asks for "
         "attention."},
    };
}

EducatieSecties HoroscoopgegevensEducatieContent::BeginnerDe()
{
    return {
        {"Was ist das für ein Bildschirm?",
         "Hier stehen alle Daten des Horoskops beisammen: wann und wo jemand geboren ist, wo jeder Planet "
         "stand und wie die Häuser liegen. Links sehen Sie das Rad, rechts die Reiter mit den Zahlen.\n\nSie "
         "müssen nicht alles sofort verstehen. Beginnen Sie mit den Reitern Positionen und Statistik; die "
         "übrigen Zahlen sind vor allem für alle, die selbst nachrechnen möchten."},
        {"Das Horoskoprad – was sehen Sie?",
         "Das Rad ist eine Karte des Himmels im Augenblick der Geburt. Der äußere Ring zeigt die zwölf "
         "Zeichen, der innere die zwölf Häuser. Die Symbole sind die Planeten, jeder an seinem Platz in "
         "Zeichen und Haus.\n\nLinks im Rad liegt der Aszendent, das Zeichen, das in diesem Augenblick am "
         "östlichen Horizont aufstieg; oben liegt das MC, der höchste Punkt."},
        {"Planeten der Reihe nach",
         "Der Reiter Positionen setzt jeden Planeten in eine Zeile. 15°30'00\" mit dem Symbol des Stiers "
         "heißt: 15 Grad und 30 Minuten im Stier. Die Hausnummer sagt, in welchem Lebensbereich der Planet "
         "wirkt.\n\nEin R bedeutet rückläufig: Von der Erde aus scheint der Planet eine Zeit lang rückwärts zu "
         "laufen. Das ist ein Schein, doch Astrologen lesen darin eine mehr nach innen gerichtete Wirkung."},
        {"Deklination – wie weit nördlich oder südlich des Äquators?",
         "Außer entlang des Tierkreises kann man einen Planeten auch vom Himmelsäquator aus messen: Wie weit "
         "steht er nördlich oder südlich davon? Das ist die Deklination. Ein Plus bedeutet Norden, ein Minus "
         "Süden.\n\nDie Sonne entfernt sich nie weiter als etwa 23,5 Grad vom Äquator: um den 21. Juni nach "
         "Norden, um den 21. Dezember nach Süden."},
        {"Out of Bounds – Planeten, die über die Sonne hinausgehen",
         "Manchmal entfernt sich ein Planet weiter vom Äquator, als die Sonne es je tut. Dann steht er „out of "
         "bounds“, außerhalb der Grenzen. In der Tabelle wird seine Deklination rot und die Buchstaben OOB "
         "erscheinen.\n\nEin solcher Planet verhält sich oft ungewöhnlich: originell, unabhängig, manchmal "
         "schwer zu fassen. Vor allem Mond, Merkur, Venus und Mars tun das regelmäßig."},
        {"Häuser und ihre Herrscher",
         "Die zwölf Häuser sind Lebensbereiche: Das erste sind Sie selbst, das siebte Ihr Partner, das zehnte "
         "Ihr Beruf und so weiter. Jedes Haus beginnt an einer Spitze, und das Zeichen an dieser Spitze färbt "
         "das Haus.\n\nJedes Zeichen hat einen herrschenden Planeten. Die Tabelle nennt den klassischen und "
         "den modernen Herrscher; sie unterscheiden sich nur bei Skorpion, Wassermann und Fische."},
        {"Was sagen die Kreisdiagramme?",
         "Die Kreise zeigen die Gewichtung im Horoskop: wie viele Planeten in Feuer, Erde, Luft und Wasser "
         "stehen, wie viele in kardinalen, fixen und veränderlichen Zeichen und wie viele positiv oder "
         "negativ. Links zählt das Zeichen, rechts das Haus.\n\nViel Feuer gibt oft Begeisterung, viel Erde "
         "praktischen Sinn, viel Luft Denken und Reden, viel Wasser Gefühl. Ein fehlendes Element ist kein "
         "Mangel: Es verlangt oft gerade Aufmerksamkeit."},
    };
}

EducatieSecties HoroscoopgegevensEducatieContent::BeginnerFr()
{
    return {
        {"Qu'est-ce que cet écran ?",
         "Ici sont réunies toutes les données du thème : quand et où la personne est née, où se trouvait "
         "chaque planète et comment tombent les maisons. À gauche la roue, à droite les onglets avec les "
         "chiffres.\n\nInutile de tout comprendre d'emblée. Commencez par les onglets Positions et "
         "Statistiques ; les autres chiffres servent surtout à qui veut vérifier le calcul."},
        {"La roue du thème — que voit-on ?",
         "La roue est une carte du ciel au moment de la naissance. L'anneau extérieur montre les douze signes, "
         "l'anneau intérieur les douze maisons. Les symboles sont les planètes, chacune à sa place dans un "
         "signe et une maison.\n\nÀ gauche de la roue se trouve l'Ascendant, le signe qui se levait à "
         "l'horizon est à cet instant ; en haut, le MC, le point le plus élevé."},
        {"Les planètes une à une",
         "L'onglet Positions place chaque planète sur une ligne. 15°30'00\" avec le symbole du Taureau "
         "signifie 15 degrés et 30 minutes du Taureau. Le numéro de maison indique le domaine de vie où agit "
         "la planète.\n\nUn R signifie rétrograde : vue de la Terre, la planète semble reculer un temps. C'est "
         "une apparence, mais les astrologues y lisent une action plus tournée vers l'intérieur."},
        {"La déclinaison — à quelle distance de l'équateur ?",
         "Outre le long du zodiaque, on peut mesurer une planète depuis l'équateur céleste : à quelle distance "
         "au nord ou au sud se trouve-t-elle ? C'est sa déclinaison. Un plus indique le nord, un moins le "
         "sud.\n\nLe Soleil ne s'écarte jamais de plus de 23,5 degrés environ de l'équateur : vers le 21 juin "
         "au nord, vers le 21 décembre au sud."},
        {"Hors limites — les planètes qui dépassent le Soleil",
         "Parfois une planète s'éloigne de l'équateur plus que le Soleil ne le fait jamais. Elle est alors "
         "« hors limites ». Dans le tableau, sa déclinaison passe en rouge et les lettres HdB "
         "apparaissent.\n\nUne telle planète se comporte souvent de façon inhabituelle : originale, "
         "indépendante, parfois insaisissable. La Lune, Mercure, Vénus et Mars le font le plus souvent."},
        {"Les maisons et leurs maîtres",
         "Les douze maisons sont des domaines de vie : la première, c'est vous-même, la septième votre "
         "partenaire, la dixième votre carrière, et ainsi de suite. Chaque maison commence à une cuspide, et "
         "le signe de cette cuspide colore la maison.\n\nChaque signe a une planète maîtresse. Le tableau "
         "donne le maître classique et le maître moderne ; ils ne diffèrent que pour le Scorpion, le Verseau "
         "et les Poissons."},
        {"Que disent les diagrammes circulaires ?",
         "Les cercles montrent l'équilibre du thème : combien de planètes en feu, terre, air et eau, combien "
         "en signes cardinaux, fixes et mutables, combien positives ou négatives. À gauche on compte par "
         "signe, à droite par maison.\n\nBeaucoup de feu donne souvent de l'enthousiasme, beaucoup de terre le "
         "sens pratique, beaucoup d'air la pensée et la parole, beaucoup d'eau la sensibilité. Un élément "
         "absent n'est pas un défaut : il demande souvent de l'attention."},
    };
}

} // namespace vdv
