#include "desktop/maandatums/MaandatumsEducatieContent.h"

// Paragraphs are separated by an empty line.

namespace vdv {

EducatieSecties MaandatumsEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties MaandatumsEducatieContent::ItemsNl()
{
    return {
        {"Maanfasen en hun betekenis",
         "De synodische maancyclus duurt ongeveer 29,5 dagen. Nieuwe Maan (0°): begin, zaad planten, nieuwe "
         "voornemens. Eerste kwartier (90°): actie, groei, obstakels overwinnen. Volle Maan (180°): hoogtepunt, "
         "voltooiing, verlichting, bewustwording. Laatste kwartier (270°): afronding, loslaten, evaluatie, "
         "terugtrekking.\n\nHet teken van de Maan kleurt de kwaliteit van elke fase."},
        {"Eclipsen",
         "Een zonsverduistering valt op een Nieuwe Maan wanneer de Maan dicht bij een knoop staat. Een "
         "maansverduistering valt op een Volle Maan bij een knoop. Totale eclipsen zijn sterker dan gedeeltelijke; "
         "ringvormige liggen daartussen.\n\nEclipsen activeren horoscoopfactoren dicht bij de graad van de "
         "knopen. Ze kunnen maanden voor en lang na de gebeurtenis werken."},
        {"Void of Course Maan",
         "De Maan is 'Void of Course' (VoC) vanaf haar laatste exacte aspect in een teken tot ze het volgende teken "
         "binnengaat. Klassiek advies: begin tijdens VoC geen belangrijke nieuwe activiteiten. Lopende zaken gaan "
         "gewoon door.\n\nVoC is vooral van belang in uurhoekastrologie en electieve astrologie. De duur varieert "
         "van enkele minuten tot meer dan 24 uur."},
        {"Gebruik van de maandatums",
         "Kijk welke maanfasen krachtige posities in je horoscoop raken. Een Nieuwe Maan conjunct je Ascendant of "
         "een geboorteplaneet is persoonlijk van belang. Eclipsen op of bij je Zon, Maan of knopenas zijn bijzonder "
         "belangrijk.\n\nGebruik VoC-perioden voor bezinning, afronding en rust, niet om iets nieuws te beginnen. "
         "Combineer de maandatums met je overzicht van transits en progressies voor de beste timing."},
    };
}

EducatieSecties MaandatumsEducatieContent::ItemsEn()
{
    return {
        {"Moon phases and their meaning",
         "The synodic Moon cycle lasts ≈29.5 days. New Moon (0°): beginning, planting seeds, setting new "
         "intentions. First quarter (90°): action, growth, overcoming obstacles. Full Moon (180°): climax, "
         "completion, illumination, awareness. Last quarter (270°): completion, release, evaluation, "
         "withdrawal.\n\nThe sign of the Moon colors the quality of each phase."},
        {"Eclipses",
         "A solar eclipse occurs at a New Moon when the Moon is close to a node. A lunar eclipse occurs at a Full "
         "Moon near a node. Total eclipses are stronger than partial ones; annular eclipses are in between.\n\n"
         "Eclipses activate chart elements near the nodal degree. They can work months before and long after the "
         "event."},
        {"Void of Course Moon",
         "The Moon is 'Void of Course' (VoC) from its last exact aspect in a sign until it enters the next sign. "
         "Classical advice: do not begin important new activities during VoC. Ongoing matters continue as "
         "normal.\n\nVoC is especially relevant in horary charts and electional astrology. Duration varies from "
         "minutes to more than 24 hours."},
        {"Using the moon dates",
         "Check which moon phases hit powerful positions in your chart. A New Moon conjunct your Ascendant or a "
         "natal planet is personally relevant. Eclipses on or near your Sun, Moon or nodal axis are especially "
         "important.\n\nUse VoC periods for reflection, completion and rest instead of new beginnings. Combine the "
         "moon dates with your transit and progression overview for best timing."},
    };
}

EducatieSecties MaandatumsEducatieContent::ItemsDe()
{
    return {
        {"Mondphasen und ihre Bedeutung",
         "Der synodische Mondzyklus dauert etwa 29,5 Tage. Neumond (0°): Anfang, Saat legen, neue Vorsätze. "
         "Erstes Viertel (90°): Handeln, Wachstum, Hindernisse überwinden. Vollmond (180°): Höhepunkt, "
         "Vollendung, Erleuchtung, Bewusstwerdung. Letztes Viertel (270°): Abschluss, Loslassen, Auswertung, "
         "Rückzug.\n\nDas Zeichen des Mondes färbt die Qualität jeder Phase."},
        {"Finsternisse",
         "Eine Sonnenfinsternis fällt auf einen Neumond, wenn der Mond nahe einem Mondknoten steht. Eine "
         "Mondfinsternis fällt auf einen Vollmond nahe einem Knoten. Totale Finsternisse wirken stärker als "
         "partielle; ringförmige liegen dazwischen.\n\nFinsternisse aktivieren Horoskopfaktoren nahe dem Grad der "
         "Knoten. Sie können Monate vorher und lange danach wirken."},
        {"Void of Course Mond",
         "Der Mond läuft leer (Leerlauf des Mondes, kurz VoC nach dem englischen Ausdruck) vom letzten exakten "
         "Aspekt in einem Zeichen an, bis er das nächste Zeichen betritt. Klassischer Rat: Beginnen Sie im "
         "Leerlauf keine wichtigen neuen Vorhaben. Laufende Angelegenheiten gehen normal weiter.\n\nDer Leerlauf "
         "ist vor allem in der Stundenastrologie und der Elektionsastrologie wichtig. Die Dauer reicht von "
         "wenigen Minuten bis über 24 Stunden."},
        {"Verwendung der Monddaten",
         "Prüfen Sie, welche Mondphasen starke Stellen Ihres Horoskops treffen. Ein Neumond in Konjunktion mit "
         "Ihrem Aszendenten oder einem Geburtsplaneten ist persönlich bedeutsam. Finsternisse auf oder nahe Ihrer "
         "Sonne, Ihrem Mond oder Ihrer Knotenachse sind besonders wichtig.\n\nNutzen Sie die Leerlaufzeiten für "
         "Besinnung, Abschluss und Ruhe statt für Neuanfänge. Verbinden Sie die Monddaten mit Ihrer Übersicht der "
         "Transite und Progressionen, um den besten Zeitpunkt zu finden."},
    };
}

EducatieSecties MaandatumsEducatieContent::ItemsFr()
{
    return {
        {"Phases lunaires et leur signification",
         "Le cycle synodique de la Lune dure environ 29,5 jours. Nouvelle Lune (0°)\u00A0: commencement, semer, "
         "poser de nouvelles intentions. Premier quartier (90°)\u00A0: action, croissance, surmonter les "
         "obstacles. Pleine Lune (180°)\u00A0: apogée, accomplissement, illumination, prise de conscience. "
         "Dernier quartier (270°)\u00A0: achèvement, lâcher-prise, évaluation, retrait.\n\nLe signe de la Lune "
         "colore la qualité de chaque phase."},
        {"Éclipses",
         "Une éclipse solaire se produit à une Nouvelle Lune lorsque la Lune est proche d'un nœud. Une éclipse "
         "lunaire se produit à une Pleine Lune près d'un nœud. Les éclipses totales sont plus fortes que les "
         "partielles\u00A0; les annulaires se situent entre les deux.\n\nLes éclipses activent les facteurs du "
         "thème proches du degré des nœuds. Elles peuvent agir des mois avant et longtemps après l'événement."},
        {"Lune Hors Cours (Void of Course)",
         "La Lune est «\u00A0vide de course\u00A0» (VoC) depuis son dernier aspect exact dans un signe jusqu'à "
         "son entrée dans le signe suivant. Conseil classique\u00A0: ne commencez pas d'activité nouvelle "
         "importante pendant la Lune vide de course. Les affaires en cours suivent leur chemin.\n\nLa Lune vide "
         "de course compte surtout en astrologie horaire et en astrologie élective. Sa durée va de quelques "
         "minutes à plus de 24 heures."},
        {"Utiliser les dates lunaires",
         "Regardez quelles phases lunaires touchent des positions fortes de votre thème. Une Nouvelle Lune "
         "conjointe à votre Ascendant ou à une planète natale vous concerne personnellement. Les éclipses sur ou "
         "près de votre Soleil, de votre Lune ou de votre axe des nœuds sont particulièrement "
         "importantes.\n\nRéservez les périodes de Lune vide de course à la réflexion, à l'achèvement et au repos "
         "plutôt qu'aux commencements. Associez les dates lunaires à votre vue d'ensemble des transits et des "
         "progressions pour choisir le meilleur moment."},
    };
}

} // namespace vdv
