#include "desktop/locatiezoeker/LunaarLocatieZoekerEducatieContent.h"

// Paragraphs are separated by an empty line; a block that begins with "#" opens with a heading.

namespace vdv {

EducatieSecties LunaarLocatieZoekerEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties LunaarLocatieZoekerEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

// ---- Dutch -----------------------------------------------------------------------------------

EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogNl()
{
    return {
        {"⚠ Lunaar moduleert — beoordeel solaar eerst",
         "De maanreturn werkt binnen de zonnereturn: hij kleurt een maand, maar kan het jaar niet omdraaien. Een "
         "goed gekozen plaats voor de maand verzacht een moeilijke zonnereturn hooguit voor vier weken, en een "
         "zware maandkaart bederft een goed jaar evenmin.\n\nWerk daarom in twee stappen. Kies eerst met de "
         "solaar-locatie-zoeker (de knop op dit scherm brengt je erheen) de plaats voor de verjaardag en "
         "beoordeel die kaart. Zoek pas daarna in deze lijst per maand een plaats, vooral voor de maanden waarin "
         "iets belangrijks gepland staat: een operatie, een verhuizing, een sollicitatie."},
        {"Mechaniek: wat verplaatst er bij de lunaar-return?",
         "De Maan keert ongeveer elke 27,3 dagen terug naar haar natale lengte; een kalenderjaar telt daarom "
         "dertien of veertien maanreturns, en dit scherm berekent ze allemaal voor het gekozen jaar. Het moment "
         "van een return ligt vast, waar je ook bent: de planeten staan dan overal in dezelfde tekens en "
         "graden.\n\nWat met de plaats verschuift, zijn de huiscuspen, de ascendant en het MC. Die hangen af van "
         "de plaats waar je op het exacte moment bent, niet van je woonplaats. De regels tellen daarom alleen wat "
         "met de huizen verandert: in welk huis de natale ascendant, de Zon, Mars, Jupiter of een stellium valt, "
         "en welke planeten dicht bij het MC staan."},
        {"Toegepaste regels (zelfde als solaar)",
         "Elke stad krijgt de punten van dezelfde regels als bij de zonnereturn, nu met de huizen van de "
         "maanreturn.\n\nStraffen: de natale ascendant in huis 1, 6 of 12 (R4a, −15); een stellium van drie of "
         "meer planeten in huis 1, 6 of 12 (R4b, −10); de Zon daar (R4c, −8); Mars daar (R5, −13); Saturnus, "
         "Uranus, Neptunus of Pluto daar (R32, −6 per planeet); Jupiter in huis 2, 7 of 8 (R8, −3); een stellium "
         "in huis 8 (R26, −8); een stellium verdeeld over huis 12 en 1 (R31, −10); Mars en Saturnus samen in één "
         "huis buiten 3 en 9 (R34, −10).\n\nBonussen: de natale ascendant in huis 10 (R13, +8); Jupiter binnen 3° "
         "van het MC (+12), anders in huis 1, 3, 4, 5, 6 of 9 (+3), 10 (+2), 11 (+5) of 12 (+6); Venus of de Zon "
         "binnen 5° van het MC (+6 elk). Staat Saturnus bij een weldoener aan een hoek of in hetzelfde zwakke "
         "huis, dan vervallen diens bonussen (R33). Komen de straffen samen onder −10 en maakt een buitenplaneet "
         "een hard aspect met de natale ascendant, Zon, MC of Maan, dan tellen ze dubbel (R16)."},
        {"R14 niet van toepassing bij lunaar",
         "Bij de zonnereturn verliest een plaats die R13 verdient (de natale ascendant in huis 10, +8) weer 12 "
         "punten wanneer Saturnus, Uranus, Neptunus of Pluto een hard aspect (0°, 45°, 90°, 135° of 180°) maakt "
         "met de natale ascendant, Zon, MC of Maan: dat is R14. Bij de maanreturn slaat de zoeker die regel over; "
         "R13 zelf telt wel mee.\n\nEen aspect van een langzame planeet staat het hele jaar vrijwel gelijk en is "
         "al gewogen bij de keuze van de zonnereturn; per maand zou het geen onderscheid maken. Dit is het enige "
         "verschil met de puntentelling van de zonnereturn."},
        {"Niet numeriek gemodelleerd (LR-specifiek)",
         "Een paar beginselen van de maanreturn hangen niet van de plaats af en tellen daarom niet mee in de "
         "score. Het belangrijkste is de verhouding tussen beide returns: een maand onderstreept wat de "
         "zonnereturn belooft of dreigt, en een thema dat in de zonnereturn ontbreekt, brengt de maanreturn "
         "zelden tot leven.\n\nOok de maanfase op het moment van de return, het huis van de zonnereturn waarin de "
         "return-Maan valt en de aspecten die ze maakt, worden uitgelegd maar niet geteld. Beoordeel ze zelf in "
         "de kaart van de maand."},
        {"De vijf thema's: hetzelfde keuzemenu als bij de solaar",
         "Het themamenu is hetzelfde als bij de zonnereturn, en het gekozen thema geldt voor alle maanreturns van "
         "de zoektocht. Het zoekt of vermijdt planeten in de huizen van dat levensgebied.\n\nGeld: Jupiter in "
         "huis 2 of 8 kost 5 punten extra. Familie: Jupiter en Venus in huis 5 +3, de Zon +2; Mars −4, Saturnus "
         "en Neptunus −3. Gezondheid: Venus in huis 6 +6 of in huis 1 +4, Jupiter in huis 6 +4. Carrière: Jupiter "
         "en Venus in huis 10 +5, de Zon +3; Mars −8, Saturnus −5. Liefde: Venus en Jupiter in huis 5 of 7 +5; "
         "Mars −8, Saturnus en Neptunus −5.\n\nDe zoekregels van een planeet delen één code met haar algemene "
         "bonus, zodat R33 ze samen laat vervallen. Zonder thema telt alleen de algemene veiligheid van de plaats."},
    };
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerNl()
{
    return {
        {"Wat de lunaar toevoegt aan je jaar",
         "Ongeveer elke 27 dagen keert de Maan terug naar de plaats die ze bij je geboorte had. Dat moment heet "
         "een maanreturn, en de kaart ervan zegt iets over de maand die volgt: waar je aandacht naartoe gaat, wat "
         "je bezighoudt en hoe je je voelt.\n\nNet als bij de zonnereturn staan de planeten dan overal hetzelfde, "
         "maar de huizen hangen af van waar je bent. Een paar dagen elders kan een maand dus een andere kleur "
         "geven."},
        {"Eerst de solaar, dan de maand",
         "De zonnereturn zet de toon van het hele jaar, de maanreturn alleen die van een maand. Een goede maand "
         "maakt een zwaar jaar niet licht, en een lastige maand bederft een goed jaar niet.\n\nKies daarom eerst "
         "de plaats voor je verjaardag met de solaar-locatie-zoeker; de knop op dit scherm brengt je erheen. "
         "Gebruik deze lijst daarna voor de maanden die voor jou het zwaarst wegen."},
        {"Kies één thema per maand",
         "Kies het levensgebied dat je wilt beschermen: geld, familie, gezondheid, carrière of liefde. Elk thema "
         "kijkt naar zijn eigen huizen, zoals huis 10 voor je werk en de huizen 5 en 7 voor de liefde. Zonder "
         "thema telt alleen of een plaats de moeilijke huizen 1, 6 en 12 vermijdt. Een zoektocht rekent het hele "
         "jaar met één thema; zoek opnieuw als je voor een bepaalde maand iets anders wilt beschermen.\n\nElke "
         "rij is één maanreturn met de datum en de beste stad. Klik erop om de andere goede steden te zien, en "
         "klik op een stad om te lezen welke regels meetelden en hoeveel punten elk gaf."},
    };
}

// ---- English ---------------------------------------------------------------------------------

EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogEn()
{
    return {
        {"⚠ Lunar modulates — evaluate solar return first",
         "The lunar return works inside the solar return: it colours a month but cannot overturn the year. A "
         "well-chosen place for the month softens a difficult solar return for four weeks at most, and a heavy "
         "monthly chart does not spoil a good year either.\n\nSo work in two steps. First choose the birthday "
         "place with the solar return location finder (the button on this screen takes you there) and judge that "
         "chart. Only then look in this list for a place month by month, above all for months with something "
         "important planned: an operation, a move, a job interview."},
        {"Mechanics: what shifts with a lunar return?",
         "The Moon comes back to its natal longitude about every 27.3 days, so a calendar year holds thirteen or "
         "fourteen lunar returns, and this screen computes all of them for the chosen year. The moment of a "
         "return is the same wherever you are: the planets then stand in the same signs and degrees "
         "everywhere.\n\nWhat moves with the place are the house cusps, the Ascendant and the MC. They depend on "
         "where you are at the exact moment, not on where you live. The rules therefore count only what changes "
         "with the houses: the house of the natal Ascendant, the Sun, Mars, Jupiter or a stellium, and which "
         "planets stand close to the MC."},
        {"Applied rules (same as solar return)",
         "Every city earns the points of the same rules as for the solar return, now with the houses of the lunar "
         "return.\n\nPenalties: the natal Ascendant in house 1, 6 or 12 (R4a, −15); a stellium of three or more "
         "planets in house 1, 6 or 12 (R4b, −10); the Sun there (R4c, −8); Mars there (R5, −13); Saturn, Uranus, "
         "Neptune or Pluto there (R32, −6 per planet); Jupiter in house 2, 7 or 8 (R8, −3); a stellium in house 8 "
         "(R26, −8); a stellium split over houses 12 and 1 (R31, −10); Mars and Saturn together in one house "
         "other than 3 and 9 (R34, −10).\n\nBonuses: the natal Ascendant in house 10 (R13, +8); Jupiter within 3° "
         "of the MC (+12), otherwise in house 1, 3, 4, 5, 6 or 9 (+3), 10 (+2), 11 (+5) or 12 (+6); Venus or the "
         "Sun within 5° of the MC (+6 each). When Saturn stands with a benefic at an angle or in the same weak "
         "house, that benefic's bonuses lapse (R33). When the penalties add up to less than −10 and an outer "
         "planet makes a hard aspect to the natal Ascendant, Sun, MC or Moon, they count twice (R16)."},
        {"R14 not applied for lunar returns",
         "In a solar return, a place that earns R13 (the natal Ascendant in house 10, +8) loses 12 points again "
         "when Saturn, Uranus, Neptune or Pluto makes a hard aspect (0°, 45°, 90°, 135° or 180°) to the natal "
         "Ascendant, Sun, MC or Moon: that is R14. For lunar returns the finder skips this rule; R13 itself still "
         "counts.\n\nAn aspect of a slow planet stays almost the same all year and has already been weighed in "
         "choosing the solar return; month by month it would make no difference. This is the only difference from "
         "the solar scoring."},
        {"Not numerically modeled (LR-specific)",
         "A few principles of the lunar return do not depend on the place and so play no part in the score. The "
         "chief one is the relation between the two returns: a month underlines what the solar return promises or "
         "threatens, and a theme that is missing from the solar return is rarely brought to life by a lunar "
         "one.\n\nThe lunar phase at the moment of the return, the solar-return house in which the return Moon "
         "falls and the aspects she makes are explained but not scored either. Judge them yourself in the month's "
         "chart."},
        {"The five themes: the same choice menu as for the solar return",
         "The theme menu is the same as for the solar return, and the chosen theme applies to every lunar return "
         "of the search. It seeks or avoids planets in the houses of that area of life.\n\nMoney: Jupiter in "
         "house 2 or 8 costs 5 more points. Family: Jupiter and Venus in house 5 +3, the Sun +2; Mars −4, Saturn "
         "and Neptune −3. Health: Venus in house 6 +6 or in house 1 +4, Jupiter in house 6 +4. Career: Jupiter "
         "and Venus in house 10 +5, the Sun +3; Mars −8, Saturn −5. Love: Venus and Jupiter in house 5 or 7 +5; "
         "Mars −8, Saturn and Neptune −5.\n\nThe seek rules of a planet share one code with its general bonus, so "
         "that R33 cancels them together. Without a theme only the general safety of the place counts."},
    };
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerEn()
{
    return {
        {"What the lunar return adds to your year",
         "About every 27 days the Moon comes back to the place it held at your birth. That moment is called a "
         "lunar return, and its chart says something about the month that follows: where your attention goes, "
         "what occupies you and how you feel.\n\nAs with the solar return, the planets are the same everywhere at "
         "that moment, but the houses depend on where you are. A few days elsewhere can therefore give a month "
         "another colour."},
        {"Solar return first, then the month",
         "The solar return sets the tone of the whole year, the lunar return only that of a month. A good month "
         "does not make a heavy year light, and a hard month does not spoil a good year.\n\nSo first choose the "
         "place for your birthday with the solar return location finder; the button on this screen takes you "
         "there. Then use this list for the months that matter most to you."},
        {"Choose one theme per month",
         "Choose the area of life you want to protect: money, family, health, career or love. Each theme looks at "
         "its own houses, such as house 10 for your work and houses 5 and 7 for love. Without a theme the only "
         "question is whether a place keeps clear of the difficult houses 1, 6 and 12. A search scores the whole "
         "year with one theme; search again if you want to protect something else in a particular month.\n\nEach "
         "row is one lunar return with its date and best city. Click it to see the other good cities, and click a "
         "city to read which rules counted and how many points each gave."},
    };
}

// ---- German ----------------------------------------------------------------------------------

EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogDe()
{
    return {
        {"⚠ Lunar moduliert — zuerst das Solar beurteilen",
         "Das Lunar wirkt innerhalb des Solars: Es färbt einen Monat, kann das Jahr aber nicht umkehren. Ein gut "
         "gewählter Ort für den Monat mildert ein schwieriges Solar höchstens für vier Wochen, und ein schweres "
         "Monatshoroskop verdirbt ebenso wenig ein gutes Jahr.\n\nGehen Sie deshalb in zwei Schritten vor. Wählen "
         "Sie zuerst mit der Solar-Ort-Suche (die Schaltfläche auf diesem Bildschirm führt dorthin) den Ort für "
         "den Geburtstag und beurteilen Sie dieses Horoskop. Erst danach suchen Sie in dieser Liste Monat für "
         "Monat einen Ort, vor allem für Monate, in denen etwas Wichtiges ansteht: eine Operation, ein Umzug, ein "
         "Vorstellungsgespräch."},
        {"Angewandte Regeln (wie beim Solar)",
         "Jede Stadt erhält die Punkte derselben Regeln wie beim Solar, jetzt mit den Häusern des Lunars. Der "
         "Zeitpunkt einer Revolution ist überall derselbe; mit dem Ort verschieben sich nur die Häuserspitzen, "
         "der Aszendent und das MC, und zwar nach dem Ort, an dem Sie im exakten Moment sind.\n\nAbzüge: "
         "Radix-Aszendent in Haus 1, 6 oder 12 (R4a, −15); ein Stellium aus drei oder mehr Planeten in Haus 1, 6 "
         "oder 12 (R4b, −10); die Sonne dort (R4c, −8); Mars dort (R5, −13); Saturn, Uranus, Neptun oder Pluto "
         "dort (R32, −6 je Planet); Jupiter in Haus 2, 7 oder 8 (R8, −3); ein Stellium in Haus 8 (R26, −8); ein "
         "Stellium, das sich auf Haus 12 und 1 verteilt (R31, −10); Mars und Saturn zusammen in einem Haus außer "
         "3 und 9 (R34, −10).\n\nZuschläge: Radix-Aszendent in Haus 10 (R13, +8); Jupiter innerhalb von 3° am MC "
         "(+12), sonst in Haus 1, 3, 4, 5, 6 oder 9 (+3), 10 (+2), 11 (+5) oder 12 (+6); Venus oder Sonne "
         "innerhalb von 5° am MC (je +6). Steht Saturn bei einem Wohltäter an einer Achse oder im selben "
         "schwachen Haus, entfallen dessen Zuschläge (R33). Liegen die Abzüge zusammen unter −10 und bildet ein "
         "äußerer Planet einen harten Aspekt zum Radix-Aszendenten, zur Sonne, zum MC oder zum Mond, zählen sie "
         "doppelt (R16)."},
        {"R14 gilt nicht beim Lunar",
         "Beim Solar verliert ein Ort, der R13 erhält (Radix-Aszendent in Haus 10, +8), wieder 12 Punkte, wenn "
         "Saturn, Uranus, Neptun oder Pluto einen harten Aspekt (0°, 45°, 90°, 135° oder 180°) zum "
         "Radix-Aszendenten, zur Sonne, zum MC oder zum Mond bildet: Das ist R14. Beim Lunar überspringt die "
         "Suche diese Regel; R13 selbst zählt weiter.\n\nDer Aspekt eines langsamen Planeten bleibt das ganze "
         "Jahr fast gleich und ist bei der Wahl des Solars schon gewogen; von Monat zu Monat würde er nichts "
         "unterscheiden. Das ist der einzige Unterschied zur Punktwertung des Solars."},
        {"Nicht rechnerisch abgebildet",
         "Einige Grundsätze des Lunars hängen nicht vom Ort ab und gehen deshalb nicht in die Wertung ein. Der "
         "wichtigste ist das Verhältnis der beiden Revolutionen: Ein Monat unterstreicht, was das Solar "
         "verspricht oder androht, und ein Thema, das im Solar fehlt, erweckt das Lunar selten zum Leben.\n\nAuch "
         "die Mondphase im Moment der Revolution, das Solarhaus, in das der Lunar-Mond fällt, und seine Aspekte "
         "werden erklärt, aber nicht gezählt. Beurteilen Sie sie selbst im Horoskop des Monats."},
        {"Die fünf Themen: dieselbe Auswahl wie beim Solar",
         "Die Themenauswahl ist dieselbe wie beim Solar, und das gewählte Thema gilt für alle Lunare der Suche. "
         "Es sucht oder meidet Planeten in den Häusern dieses Lebensbereichs.\n\nGeld: Jupiter in Haus 2 oder 8 "
         "kostet 5 weitere Punkte. Familie: Jupiter und Venus in Haus 5 +3, die Sonne +2; Mars −4, Saturn und "
         "Neptun −3. Gesundheit: Venus in Haus 6 +6 oder in Haus 1 +4, Jupiter in Haus 6 +4. Karriere: Jupiter "
         "und Venus in Haus 10 +5, die Sonne +3; Mars −8, Saturn −5. Liebe: Venus und Jupiter in Haus 5 oder 7 "
         "+5; Mars −8, Saturn und Neptun −5.\n\nDie Suchregeln eines Planeten teilen sich einen Code mit seinem "
         "allgemeinen Zuschlag, sodass R33 beide zusammen aufhebt. Ohne Thema zählt nur die allgemeine Sicherheit "
         "des Ortes."},
    };
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerDe()
{
    return {
        {"Was das Lunar Ihrem Jahr hinzufügt",
         "Etwa alle 27 Tage kehrt der Mond an die Stelle zurück, an der er bei Ihrer Geburt stand. Dieser Moment "
         "heißt Lunar oder Mondrevolution, und sein Horoskop sagt etwas über den folgenden Monat: wohin Ihre "
         "Aufmerksamkeit geht, was Sie beschäftigt und wie Sie sich fühlen.\n\nWie beim Solar stehen die Planeten "
         "in diesem Moment überall gleich, die Häuser aber hängen davon ab, wo Sie sind. Ein paar Tage an einem "
         "anderen Ort können einem Monat deshalb eine andere Färbung geben."},
        {"Zuerst das Solar, dann der Monat",
         "Das Solar bestimmt den Ton des ganzen Jahres, das Lunar nur den eines Monats. Ein guter Monat macht ein "
         "schweres Jahr nicht leicht, und ein schwieriger Monat verdirbt kein gutes Jahr.\n\nWählen Sie deshalb "
         "zuerst den Ort für Ihren Geburtstag mit der Solar-Ort-Suche; die Schaltfläche auf diesem Bildschirm "
         "führt dorthin. Nutzen Sie diese Liste danach für die Monate, die für Sie am meisten zählen."},
        {"Ein Thema pro Monat",
         "Wählen Sie den Lebensbereich, den Sie schützen möchten: Geld, Familie, Gesundheit, Karriere oder Liebe. "
         "Jedes Thema schaut auf seine eigenen Häuser, etwa Haus 10 für den Beruf und die Häuser 5 und 7 für die "
         "Liebe. Ohne Thema zählt nur, ob ein Ort die schwierigen Häuser 1, 6 und 12 meidet. Eine Suche wertet "
         "das ganze Jahr mit einem Thema; suchen Sie erneut, wenn Sie in einem bestimmten Monat etwas anderes "
         "schützen möchten.\n\nJede Zeile ist ein Lunar mit Datum und bester Stadt. Klicken Sie darauf, um die "
         "anderen guten Städte zu sehen, und auf eine Stadt, um zu lesen, welche Regeln zählten und wie viele "
         "Punkte jede gab."},
    };
}

// ---- French ----------------------------------------------------------------------------------

EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogFr()
{
    return {
        {"⚠ La RL module — évaluez d'abord la révolution solaire",
         "La révolution lunaire agit à l'intérieur de la révolution solaire\u00A0: elle colore un mois mais ne "
         "peut pas renverser l'année. Un lieu bien choisi pour le mois adoucit une révolution solaire difficile "
         "pendant quatre semaines au plus, et un thème mensuel lourd ne gâche pas davantage une bonne "
         "année.\n\nProcédez donc en deux temps. Choisissez d'abord le lieu de l'anniversaire avec la recherche "
         "du lieu de révolution solaire (le bouton de cet écran y mène) et jugez ce thème. Cherchez ensuite "
         "seulement, mois par mois, un lieu dans cette liste, surtout pour les mois où quelque chose d'important "
         "est prévu\u00A0: une opération, un déménagement, un entretien d'embauche."},
        {"Règles appliquées (comme pour la RS)",
         "Chaque ville reçoit les points des mêmes règles que pour la révolution solaire, cette fois avec les "
         "maisons de la révolution lunaire. Le moment d'une révolution est le même partout\u00A0; avec le lieu ne "
         "se déplacent que les cuspides, l'Ascendant et le MC, selon l'endroit où vous vous trouvez au moment "
         "exact.\n\nPénalités\u00A0: l'Ascendant natal en maison 1, 6 ou 12 (R4a, −15)\u00A0; un stellium de "
         "trois planètes ou plus en maison 1, 6 ou 12 (R4b, −10)\u00A0; le Soleil à cet endroit (R4c, −8)\u00A0; "
         "Mars à cet endroit (R5, −13)\u00A0; Saturne, Uranus, Neptune ou Pluton à cet endroit (R32, −6 par "
         "planète)\u00A0; Jupiter en maison 2, 7 ou 8 (R8, −3)\u00A0; un stellium en maison 8 (R26, −8)\u00A0; un "
         "stellium partagé entre les maisons 12 et 1 (R31, −10)\u00A0; Mars et Saturne ensemble dans une même "
         "maison autre que 3 et 9 (R34, −10).\n\nBonus\u00A0: l'Ascendant natal en maison 10 (R13, +8)\u00A0; "
         "Jupiter à moins de 3° du MC (+12), sinon en maison 1, 3, 4, 5, 6 ou 9 (+3), 10 (+2), 11 (+5) ou 12 "
         "(+6)\u00A0; Vénus ou le Soleil à moins de 5° du MC (+6 chacun). Quand Saturne se tient près d'un "
         "bénéfique sur un angle ou dans la même maison faible, les bonus de ce bénéfique tombent (R33). Quand "
         "les pénalités totalisent moins de −10 et qu'une planète lente fait un aspect dur à l'Ascendant, au "
         "Soleil, au MC ou à la Lune natals, elles comptent double (R16)."},
        {"R14 ne s'applique pas à la RL",
         "En révolution solaire, un lieu qui obtient R13 (l'Ascendant natal en maison 10, +8) perd de nouveau 12 "
         "points quand Saturne, Uranus, Neptune ou Pluton fait un aspect dur (0°, 45°, 90°, 135° ou 180°) à "
         "l'Ascendant, au Soleil, au MC ou à la Lune natals\u00A0: c'est R14. Pour la révolution lunaire, la "
         "recherche saute cette règle\u00A0; R13 continue de compter.\n\nL'aspect d'une planète lente reste "
         "presque le même toute l'année et a déjà été pesé dans le choix de la révolution solaire\u00A0; d'un "
         "mois à l'autre, il ne ferait aucune différence. C'est la seule différence avec le barème de la "
         "révolution solaire."},
        {"Ce qui n'est pas chiffré",
         "Quelques principes de la révolution lunaire ne dépendent pas du lieu et n'entrent donc pas dans le "
         "score. Le principal est le rapport entre les deux révolutions\u00A0: un mois souligne ce que la "
         "révolution solaire promet ou annonce, et un thème absent de la révolution solaire prend rarement vie "
         "dans une révolution lunaire.\n\nLa phase lunaire au moment de la révolution, la maison de la révolution "
         "solaire où tombe la Lune de RL et les aspects qu'elle forme sont expliqués mais pas comptés non plus. "
         "Jugez-les vous-même dans le thème du mois."},
        {"Les cinq thèmes, le même menu que pour la RS",
         "Le menu des thèmes est le même que pour la révolution solaire, et le thème choisi vaut pour toutes les "
         "révolutions lunaires de la recherche. Il recherche ou évite des planètes dans les maisons de ce domaine "
         "de la vie.\n\nArgent\u00A0: Jupiter en maison 2 ou 8 coûte 5 points de plus. Famille\u00A0: Jupiter et "
         "Vénus en maison 5 +3, le Soleil +2\u00A0; Mars −4, Saturne et Neptune −3. Santé\u00A0: Vénus en maison "
         "6 +6 ou en maison 1 +4, Jupiter en maison 6 +4. Carrière\u00A0: Jupiter et Vénus en maison 10 +5, le "
         "Soleil +3\u00A0; Mars −8, Saturne −5. Amour\u00A0: Vénus et Jupiter en maison 5 ou 7 +5\u00A0; Mars −8, "
         "Saturne et Neptune −5.\n\nLes règles de recherche d'une planète partagent un code avec son bonus "
         "général, de sorte que R33 les annule ensemble. Sans thème, seule compte la sécurité générale du lieu."},
    };
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerFr()
{
    return {
        {"Ce que la révolution lunaire ajoute à votre année",
         "Tous les 27 jours environ, la Lune revient à la place qu'elle occupait à votre naissance. Ce moment "
         "s'appelle une révolution lunaire, et son thème dit quelque chose du mois qui suit\u00A0: où va votre "
         "attention, ce qui vous occupe et comment vous vous sentez.\n\nComme pour la révolution solaire, les "
         "planètes sont alors les mêmes partout, mais les maisons dépendent de l'endroit où vous êtes. Quelques "
         "jours ailleurs peuvent donc donner au mois une autre couleur."},
        {"D'abord la révolution solaire, puis le mois",
         "La révolution solaire donne le ton de toute l'année, la révolution lunaire seulement celui d'un mois. "
         "Un bon mois ne rend pas légère une année lourde, et un mois difficile ne gâche pas une bonne "
         "année.\n\nChoisissez donc d'abord le lieu de votre anniversaire avec la recherche du lieu de révolution "
         "solaire\u00A0; le bouton de cet écran y mène. Servez-vous ensuite de cette liste pour les mois qui "
         "comptent le plus pour vous."},
        {"Un thème par mois",
         "Choisissez le domaine de la vie que vous voulez protéger\u00A0: argent, famille, santé, carrière ou "
         "amour. Chaque thème regarde ses propres maisons, comme la maison 10 pour le travail et les maisons 5 et "
         "7 pour l'amour. Sans thème, la seule question est de savoir si un lieu évite les maisons difficiles 1, "
         "6 et 12. Une recherche note toute l'année avec un seul thème\u00A0; relancez-la si vous voulez protéger "
         "autre chose pendant un mois donné.\n\nChaque ligne est une révolution lunaire avec sa date et sa "
         "meilleure ville. Cliquez dessus pour voir les autres bonnes villes, puis sur une ville pour lire les "
         "règles qui ont compté et les points de chacune."},
    };
}

} // namespace vdv
