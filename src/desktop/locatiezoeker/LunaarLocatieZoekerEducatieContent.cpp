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
         "De maanreturn werkt binnen de zonnereturn: hij kleurt een maand, maar kan het jaar niet omdraaien. Kies "
         "daarom eerst de plaats voor de zonnereturn en pas daarna, per maand, een plaats voor de maanreturn."},
        {"Mechaniek: wat verplaatst er bij de lunaar-return?",
         "De Maan keert ongeveer elke 27,3 dagen terug naar haar natale lengte; een jaar telt dertien of veertien "
         "maanreturns. Op dat moment staan de planeten overal in dezelfde tekens, maar de huiscuspen, de ascendant "
         "en het MC hangen af van waar je bent. Daarom verschuiven met de plaats alleen de huizen."},
        {"Toegepaste regels (zelfde als solaar)",
         "Elke plaats wordt beoordeeld met dezelfde regels als bij de zonnereturn: de natale ascendant in huis 1, "
         "6 of 12 (−15) of in huis 10 (+8), stelliums in de gevaarlijke huizen (−10) en in huis 8 (−8), Mars (−13) "
         "en de buitenplaneten (−6) in huis 1, 6 of 12, Jupiter op het MC (+12) of in een gunstig huis, Venus en "
         "de Zon op het MC (+6), en Saturnus die de bonussen van de weldoeners opheft (R33)."},
        {"R14 niet van toepassing bij lunaar",
         "R14, de verzwakking van een R13-plaats door een hard aspect van een buitenplaneet met een natale "
         "ontvanger, geldt alleen voor de zonnereturn. R13 zelf telt wel mee. Dit is het enige verschil met de "
         "puntentelling van de zonnereturn."},
        {"Niet numeriek gemodelleerd (LR-specifiek)",
         "De verhouding tussen maan- en zonnereturn, de maanfase van de return en de plaats van de return-Maan "
         "in de huizen van de zonnereturn worden uitgelegd maar niet geteld. Beoordeel ze zelf in de kaart."},
        {"De vijf thema's: hetzelfde keuzemenu als bij de solaar",
         "Geld weegt huis 2 en 8, familie huis 5, gezondheid de huizen 6 en 1, carrière huis 10 en het MC, liefde "
         "de huizen 5 en 7. Jupiter, Venus en de Zon daar geven punten; Mars, Saturnus en Neptunus daar kosten "
         "punten."},
    };
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerNl()
{
    return {
        {"Wat de lunaar toevoegt aan je jaar",
         "Ongeveer elke maand keert de Maan terug naar de plaats die ze bij je geboorte had: een maanreturn. De "
         "kaart van dat moment kleurt de maand die volgt."},
        {"Eerst de solaar, dan de maand",
         "De zonnereturn bepaalt het jaar; de maanreturn alleen de maand. Gebruik deze lijst pas nadat je de plaats "
         "voor je zonnereturn hebt gekozen."},
        {"Kies één thema per maand",
         "Kies per maand één levensgebied om te beschermen. Klik op een return om de beste steden te zien, en op "
         "een stad om de regels en hun punten te lezen."},
    };
}

// ---- English ---------------------------------------------------------------------------------

EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogEn()
{
    return {
        {"⚠ Lunar modulates — evaluate solar return first",
         "The lunar return works inside the solar return: it colours a month but cannot overturn the year. Choose "
         "the place of the solar return first, and only then a place for each month's lunar return."},
        {"Mechanics: what shifts with a lunar return?",
         "The Moon comes back to its natal longitude about every 27.3 days; a year holds thirteen or fourteen lunar "
         "returns. At that moment the planets stand in the same signs everywhere, but the house cusps, the "
         "Ascendant and the MC depend on where you are. So only the houses move with the place."},
        {"Applied rules (same as solar return)",
         "Every place is judged by the same rules as for the solar return: the natal Ascendant in house 1, 6 or 12 "
         "(−15) or in house 10 (+8), stelliums in the danger houses (−10) and in house 8 (−8), Mars (−13) and the "
         "outer planets (−6) in house 1, 6 or 12, Jupiter on the MC (+12) or in a favourable house, Venus and the Sun "
         "on the MC (+6), and Saturn cancelling the benefics' bonuses (R33)."},
        {"R14 not applied for lunar returns",
         "R14, the weakening of an R13 place by an outer planet's hard aspect to a natal receiver, applies to the "
         "solar return only. R13 itself still counts. This is the only difference from the solar scoring."},
        {"Not numerically modeled (LR-specific)",
         "The relation between lunar and solar return, the lunar phase of the return and the house of the return "
         "Moon in the solar return chart are explained but not scored. Judge them in the chart yourself."},
        {"The five themes: the same choice menu as for the solar return",
         "Money weighs houses 2 and 8, family house 5, health houses 6 and 1, career house 10 and the MC, love houses "
         "5 and 7. Jupiter, Venus and the Sun there earn points; Mars, Saturn and Neptune there cost points."},
    };
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerEn()
{
    return {
        {"What the lunar return adds to your year",
         "About once a month the Moon comes back to the place it held at your birth: a lunar return. The chart of "
         "that moment colours the month that follows."},
        {"Solar return first, then the month",
         "The solar return sets the year; the lunar return only the month. Use this list after you have chosen the "
         "place of your solar return."},
        {"Choose one theme per month",
         "Choose one area of life to protect each month. Click a return to see its best cities, and a city to read "
         "its rules and their points."},
    };
}

// ---- German ----------------------------------------------------------------------------------

EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogDe()
{
    return {
        {"⚠ Lunar moduliert — zuerst das Solar beurteilen",
         "Das Lunarhoroskop wirkt innerhalb des Solarhoroskops: Es färbt einen Monat, kann das Jahr aber nicht "
         "umkehren. Wählen Sie zuerst den Solar-Ort und erst danach für jeden Monat einen Lunar-Ort."},
        {"Angewandte Regeln (wie beim Solar)",
         "Jeder Ort wird nach denselben Regeln bewertet wie beim Solarhoroskop: Radix-Aszendent in Haus 1, 6 oder "
         "12 (−15) oder in Haus 10 (+8), Stellien in den schwierigen Häusern (−10) und in Haus 8 (−8), Mars (−13) "
         "und die äußeren Planeten (−6) in Haus 1, 6 oder 12, Jupiter am MC (+12) oder in einem günstigen Haus, "
         "Venus und Sonne am MC (+6), und Saturn hebt die Zuschläge der Wohltäter auf (R33)."},
        {"R14 gilt nicht beim Lunar",
         "R14 schwächt einen R13-Ort durch einen harten Aspekt eines äußeren Planeten zu einem Radix-Punkt und gilt "
         "nur für das Solarhoroskop. R13 selbst zählt weiter."},
        {"Nicht rechnerisch abgebildet",
         "Das Verhältnis von Lunar und Solar, die Mondphase der Revolution und das Haus des Lunar-Mondes im "
         "Solarhoroskop werden erklärt, aber nicht gezählt."},
        {"Die fünf Themen: dieselbe Auswahl wie beim Solar",
         "Geld gewichtet die Häuser 2 und 8, Familie Haus 5, Gesundheit die Häuser 6 und 1, Karriere Haus 10 und "
         "das MC, Liebe die Häuser 5 und 7."},
    };
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerDe()
{
    return {
        {"Was das Lunar Ihrem Jahr hinzufügt",
         "Etwa einmal im Monat kehrt der Mond an den Ort zurück, an dem er bei Ihrer Geburt stand: ein "
         "Lunarhoroskop. Es färbt den folgenden Monat."},
        {"Zuerst das Solar, dann der Monat",
         "Das Solarhoroskop bestimmt das Jahr, das Lunarhoroskop nur den Monat. Nutzen Sie diese Liste erst, wenn "
         "Sie Ihren Solar-Ort gewählt haben."},
        {"Ein Thema pro Monat",
         "Wählen Sie jeden Monat einen Lebensbereich. Klicken Sie auf eine Revolution, um die besten Städte zu "
         "sehen, und auf eine Stadt, um ihre Regeln zu lesen."},
    };
}

// ---- French ----------------------------------------------------------------------------------

EducatieSecties LunaarLocatieZoekerEducatieContent::AstroloogFr()
{
    return {
        {"⚠ La RL module — évaluez d'abord la révolution solaire",
         "La révolution lunaire agit à l'intérieur de la révolution solaire. Elle colore un mois mais ne peut pas "
         "renverser l'année. Choisissez d'abord le lieu de la révolution solaire, puis un lieu pour chaque mois."},
        {"Règles appliquées (comme pour la RS)",
         "Chaque lieu est évalué avec les mêmes règles que pour la révolution solaire — ascendant natal en maison "
         "1, 6 ou 12 (−15) ou en maison 10 (+8), stelliums dans les maisons difficiles (−10) et en maison 8 (−8), "
         "Mars (−13) et les planètes lentes (−6) en maison 1, 6 ou 12, Jupiter au MC (+12) ou dans une maison "
         "favorable, Vénus et le Soleil au MC (+6), Saturne qui annule les bonus des bénéfiques (R33)."},
        {"R14 ne s'applique pas à la RL",
         "R14 affaiblit un lieu R13 par un aspect dur d'une planète lente à un point natal et ne vaut que pour la "
         "révolution solaire. R13 continue de compter."},
        {"Ce qui n'est pas chiffré",
         "Le rapport entre révolution lunaire et solaire, la phase lunaire de la révolution et la maison de la Lune "
         "de RL dans la révolution solaire sont expliqués mais pas comptés."},
        {"Les cinq thèmes, le même menu que pour la RS",
         "L'argent pèse sur les maisons 2 et 8, la famille sur la maison 5, la santé sur les maisons 6 et 1, la "
         "carrière sur la maison 10 et le MC, l'amour sur les maisons 5 et 7."},
    };
}

EducatieSecties LunaarLocatieZoekerEducatieContent::BeginnerFr()
{
    return {
        {"Ce que la révolution lunaire ajoute à votre année",
         "Environ une fois par mois, la Lune revient à la place qu'elle occupait à votre naissance. C'est une "
         "révolution lunaire, et son thème colore le mois qui suit."},
        {"D'abord la révolution solaire, puis le mois",
         "La révolution solaire donne le ton de l'année, la révolution lunaire celui du mois. Utilisez cette liste "
         "après avoir choisi le lieu de votre révolution solaire."},
        {"Un thème par mois",
         "Choisissez chaque mois un domaine de la vie à protéger. Cliquez sur une révolution pour voir ses "
         "meilleures villes, puis sur une ville pour lire ses règles."},
    };
}

} // namespace vdv
