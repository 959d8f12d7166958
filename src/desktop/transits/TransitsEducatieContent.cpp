#include "desktop/transits/TransitsEducatieContent.h"

namespace vdv {

TransitsEducatieContent::Set TransitsEducatieContent::Items(std::string_view taalCode)
{
    if (taalCode == "en") return ItemsEn();
    if (taalCode == "de") return ItemsDe();
    if (taalCode == "fr") return ItemsFr();
    return ItemsNl();
}

TransitsEducatieContent::Set TransitsEducatieContent::ItemsNl()
{
    return {
        {"Wat zijn transits?",
         "Transits vergelijken de planeten zoals ze nu aan de hemel staan met de vaste posities van de "
         "geboortehoroscoop. Vormt een lopende planeet een exacte hoek met een geboorteplaneet of een hoekpunt, dan "
         "is dat een transit: het thema van het geraakte punt wordt aangesproken, het sterkst rond het exacte moment."
         "\r\n\r\n"
         "De lopende planeet zegt wat er speelt, het geboortepunt waar het je raakt en het aspect hoe: de conjunctie "
         "bundelt, vierkant en oppositie zetten onder spanning, sextiel en driehoek openen een gemakkelijke weg."},
        {"Orb bij transits",
         "De orb is de afwijking van de exacte hoek die nog meetelt. Bij transits houdt men die klein: binnen één "
         "graad is een transit het duidelijkst voelbaar. Een langzame planeet blijft weken, rond een station zelfs "
         "maanden binnen die graad; de Maan is er in een paar uur doorheen."
         "\r\n\r\n"
         "Dit scherm zoekt met de orbs uit de aspectinstellingen en toont per transit het moment waarop de hoek het "
         "dichtst benaderd wordt, met de resterende orb. Een naderende transit (↗) weegt zwaarder dan een scheidende "
         "(↘): de werking bouwt op naar het exacte moment en ebt daarna weg."},
        {"Periode kiezen",
         "Een week laat de snelle planeten zien: de Maan, de Zon, Mercurius en Venus, de toon van de komende dagen. "
         "Een maand of kwartaal toont de lopende thema's van Mars en de binnenplaneten. Een jaar is de maat voor "
         "Jupiter, Saturnus en de buitenplaneten, waarvan één transit maanden kan duren."
         "\r\n\r\n"
         "Kies daarom de periode bij de vraag: voor de planning van de week de Maan erbij, voor de grote lijn van het "
         "jaar alleen de langzame planeten."},
        {"Stations (retrograde/direct)",
         "Een planeet die retrograde of direct gaat, staat een paar dagen vrijwel stil. Haar thema krijgt dan extra "
         "nadruk, zeker wanneer het station op een geboorteplaneet of een hoekpunt valt: de transit werkt dan lang en "
         "geconcentreerd na."
         "\r\n\r\n"
         "Onder de aspecten staan de stations van Mercurius tot en met Pluto en van Chiron die in de gekozen periode "
         "vallen; ze worden vanzelf berekend voor de gekozen lichamen."},
    };
}

TransitsEducatieContent::Set TransitsEducatieContent::ItemsEn()
{
    return {
        {"What are transits?",
         "Transits compare the planets where they stand in the sky now with the fixed positions of the birth chart. "
         "When a moving planet forms an exact angle to a natal planet or angle, that is a transit: it stirs the "
         "matters of the natal point, most strongly around the moment of exactness."
         "\r\n\r\n"
         "The transiting planet tells what is happening, the natal point where it touches you, and the aspect how: "
         "the conjunction fuses, the square and opposition bring pressure, the sextile and trine open an easier path."},
        {"Orb in transits",
         "The orb is the distance from the exact angle that still counts. With transits it is kept small: within one "
         "degree a transit is felt most clearly. A slow planet stays inside that degree for weeks, around a station "
         "for months; the Moon passes through it in a few hours."
         "\r\n\r\n"
         "This screen searches with the orbs of your aspect settings and lists each transit at the moment it comes "
         "closest to the exact angle, with the orb left at that moment. An applying transit (↗) carries more weight "
         "than a separating one (↘): it builds up to exactness and then fades."},
        {"Choosing a period",
         "A week shows the fast movers: the Moon, the Sun, Mercury and Venus, the tone of the days ahead. A month or "
         "a quarter brings out Mars and the inner planets. A year is the measure for Jupiter, Saturn and the outer "
         "planets, whose single transits can last for months."
         "\r\n\r\n"
         "So fit the period to the question: include the Moon when planning the week, keep to the slow planets for "
         "the outline of the year."},
        {"Stations (retrograde/direct)",
         "A planet turning retrograde or direct seems to stand still for a few days. Its theme is emphasised then, "
         "above all when the station falls on a natal planet or angle: that transit works long and concentrated."
         "\r\n\r\n"
         "Below the aspects you find the stations of Mercury through Pluto and of Chiron that fall in the chosen "
         "period; they are computed for the bodies you have chosen."},
    };
}

TransitsEducatieContent::Set TransitsEducatieContent::ItemsDe()
{
    return {
        {"Was sind Transite?",
         "Transite setzen die Planeten, wie sie jetzt am Himmel stehen, in Beziehung zu den festen Positionen des "
         "Geburtshoroskops. Bildet ein laufender Planet einen exakten Winkel zu einem Radixplaneten oder einer "
         "Achse, spricht man von einem Transit: Das Thema des berührten Punktes wird angesprochen, am stärksten um "
         "den Zeitpunkt der Exaktheit."
         "\r\n\r\n"
         "Der Transitplanet sagt, was geschieht, der Radixpunkt, wo es Sie trifft, und der Aspekt, wie: Die "
         "Konjunktion verschmilzt, Quadrat und Opposition setzen unter Spannung, Sextil und Trigon öffnen einen "
         "leichteren Weg."},
        {"Orbis bei Transiten",
         "Der Orbis ist die Abweichung vom exakten Winkel, die noch zählt. Bei Transiten hält man ihn klein: Innerhalb "
         "eines Grades ist ein Transit am deutlichsten spürbar. Ein langsamer Planet bleibt wochenlang, um eine "
         "Station herum sogar monatelang in diesem Grad; der Mond durchläuft ihn in wenigen Stunden."
         "\r\n\r\n"
         "Dieses Fenster sucht mit den Orben Ihrer Aspekteinstellungen und zeigt jeden Transit zu dem Zeitpunkt, an "
         "dem er dem exakten Winkel am nächsten kommt, mit dem verbleibenden Orbis. Ein applikativer Transit (↗) "
         "wiegt schwerer als ein separativer (↘): Er baut sich bis zur Exaktheit auf und klingt danach ab."},
        {"Zeitraum wählen",
         "Eine Woche zeigt die schnellen Planeten: Mond, Sonne, Merkur und Venus, die Stimmung der nächsten Tage. Ein "
         "Monat oder Quartal bringt Mars und die inneren Planeten hervor. Ein Jahr ist das Maß für Jupiter, Saturn "
         "und die äußeren Planeten, deren einzelne Transite Monate dauern können."
         "\r\n\r\n"
         "Wählen Sie den Zeitraum also nach der Frage: für die Wochenplanung mit dem Mond, für die große Linie des "
         "Jahres nur die langsamen Planeten."},
        {"Stationen (rückläufig/direktläufig)",
         "Ein Planet, der rückläufig oder direktläufig wird, scheint einige Tage stillzustehen. Sein Thema erhält "
         "dann besonderes Gewicht, vor allem wenn die Station auf einen Radixplaneten oder eine Achse fällt: Dieser "
         "Transit wirkt lange und konzentriert."
         "\r\n\r\n"
         "Unter den Aspekten stehen die Stationen von Merkur bis Pluto und von Chiron im gewählten Zeitraum; sie "
         "werden für die gewählten Himmelskörper berechnet."},
    };
}

TransitsEducatieContent::Set TransitsEducatieContent::ItemsFr()
{
    return {
        {"Que sont les transits ?",
         "Les transits comparent les planètes telles qu'elles se trouvent aujourd'hui dans le ciel aux positions "
         "fixes du thème natal. Lorsqu'une planète en mouvement forme un angle exact avec une planète ou un angle "
         "natal, on parle de transit : le domaine du point touché est sollicité, surtout autour du moment exact."
         "\r\n\r\n"
         "La planète en transit dit ce qui se joue, le point natal où cela vous touche, et l'aspect de quelle "
         "manière : la conjonction fusionne, le carré et l'opposition mettent sous tension, le sextile et le trigone "
         "ouvrent une voie plus facile."},
        {"Orbe des transits",
         "L'orbe est l'écart à l'angle exact qui compte encore. En transit on le garde étroit : à moins d'un degré, "
         "un transit se fait le plus nettement sentir. Une planète lente reste des semaines dans ce degré, des mois "
         "autour d'une station ; la Lune le traverse en quelques heures."
         "\r\n\r\n"
         "Cet écran cherche les transits avec les orbes des paramètres des aspects et donne chaque transit au moment "
         "où il approche "
         "le plus de l'angle exact, avec l'orbe restant. Un transit appliquant (↗) pèse plus qu'un transit séparant "
         "(↘) : son effet monte jusqu'à l'exactitude puis s'estompe."},
        {"Choisir la période",
         "Une semaine montre les planètes rapides : la Lune, le Soleil, Mercure et Vénus, la couleur des jours à "
         "venir. Un mois ou un trimestre fait ressortir Mars et les planètes intérieures. Une année est la mesure de "
         "Jupiter, de Saturne et des planètes lentes, dont un seul transit peut durer des mois."
         "\r\n\r\n"
         "Accordez donc la période à la question : avec la Lune pour organiser la semaine, les seules planètes lentes "
         "pour les grandes lignes de l'année."},
        {"Stations (rétrograde/directe)",
         "Une planète qui devient rétrograde ou directe semble immobile pendant quelques jours. Son thème est alors "
         "accentué, surtout quand la station tombe sur une planète ou un angle natal : ce transit agit longtemps et "
         "avec intensité."
         "\r\n\r\n"
         "Sous les aspects figurent les stations de Mercure à Pluton et de Chiron qui tombent dans la période "
         "choisie ; elles sont calculées pour les corps que vous avez choisis."},
    };
}

} // namespace vdv
