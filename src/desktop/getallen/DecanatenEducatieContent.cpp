#include "desktop/getallen/DecanatenEducatieContent.h"

namespace vdv {

EducatieSecties DecanatenEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties DecanatenEducatieContent::ItemsNl()
{
    return {
        {"Wat is een decanaat?",
         "Elk teken van 30° valt uiteen in drie stukken van 10°: het eerste decanaat loopt van 0° tot 10°, het tweede "
         "van 10° tot 20°, het derde van 20° tot 30°. Zo telt de dierenriem 36 decanaten."
         "\n\n"
         "De decanaten komen uit het oude Egypte, waar 36 sterrengroepen de uren van de nacht aangaven. Elk decanaat "
         "heeft een eigen heerser, die de toon van het teken voor dat stuk kleurt: Mars in Ram klinkt anders in het "
         "eerste decanaat dan in het derde."},
        {"Chaldeïsch systeem",
         "Het klassieke systeem volgt de Chaldeeuwse volgorde van de planeten, van traag naar snel: Saturnus, "
         "Jupiter, Mars, Zon, Venus, Mercurius, Maan. De reeks begint bij 0° Ram met Mars en loopt door de hele "
         "dierenriem."
         "\n\n"
         "Ram krijgt zo Mars, Zon en Venus; Stier Mercurius, Maan en Saturnus; Tweelingen Jupiter, Mars en Zon. In de "
         "traditionele waardigheden heten deze decanaten 'gezichten'; een planeet in haar eigen gezicht heeft een "
         "kleine waardigheid."},
        {"Tripliciteits-systeem (Indisch)",
         "Het tweede systeem werkt per element. Het eerste decanaat wordt beheerst door de heerser van het teken zelf, "
         "het tweede door de heerser van het volgende teken van hetzelfde element, het derde door de heerser van het "
         "derde teken van dat element."
         "\n\n"
         "Ram (vuur) krijgt zo Mars, dan de Zon van Leeuw, dan Jupiter van Boogschutter. Dit is ook de indeling van de "
         "Indiase astrologie. Hier gelden de klassieke heersers."},
        {"Westers (Moderne heersers)",
         "Het moderne westerse systeem volgt dezelfde indeling per element, maar met de moderne heersers: Pluto voor "
         "Schorpioen, Uranus voor Waterman en Neptunus voor Vissen."
         "\n\n"
         "Schorpioen krijgt zo Pluto, Neptunus (van Vissen) en de Maan (van Kreeft); Kreeft de Maan, Pluto en "
         "Neptunus. Dit systeem staat bij het openen van het scherm ingesteld."},
        {"Hoe wijken de systemen af?",
         "Een punt op 25° Ram valt in het derde decanaat: Chaldeeuws Venus, volgens de tripliciteit Jupiter, westers "
         "ook Jupiter. Op 15° Stier: Chaldeeuws de Maan, in de beide andere systemen Mercurius (van Maagd)."
         "\n\n"
         "Op 5° Schorpioen geven het Chaldeeuwse en het tripliciteitssysteem Mars, het westerse Pluto. Het verschil "
         "tussen tripliciteit en westers zit alleen in de tekens met een moderne heerser; het Chaldeeuwse systeem "
         "verschilt vaker, omdat het de planeten in een vaste reeks doorloopt."},
    };
}

EducatieSecties DecanatenEducatieContent::ItemsEn()
{
    return {
        {"What is a decan?",
         "Each sign of 30° falls into three parts of 10°: the first decan runs from 0° to 10°, the second from 10° to "
         "20°, the third from 20° to 30°. The zodiac thus has 36 decans."
         "\n\n"
         "The decans come from ancient Egypt, where 36 star groups marked the hours of the night. Each decan has a "
         "ruler of its own that colours the sign in that stretch: Mars in Aries sounds different in the first decan "
         "than in the third."},
        {"Chaldean system",
         "The classical system follows the Chaldean order of the planets, from slowest to fastest: Saturn, Jupiter, "
         "Mars, Sun, Venus, Mercury, Moon. The sequence starts at 0° Aries with Mars and runs on through the whole "
         "zodiac."
         "\n\n"
         "Aries thus has Mars, the Sun and Venus; Taurus Mercury, the Moon and Saturn; Gemini Jupiter, Mars and the "
         "Sun. Among the traditional dignities these decans are called faces; a planet in its own face has a minor "
         "dignity."},
        {"Triplicity system (Indian)",
         "The second system works by element. The first decan is ruled by the ruler of the sign itself, the second by "
         "the ruler of the next sign of the same element, the third by the ruler of the third sign of that element."
         "\n\n"
         "Aries (fire) thus has Mars, then the Sun of Leo, then Jupiter of Sagittarius. This is also the division used "
         "in Indian astrology. The classical rulers apply here."},
        {"Western (Modern rulers)",
         "The modern Western system uses the same division by element, but with the modern rulers: Pluto for Scorpio, "
         "Uranus for Aquarius and Neptune for Pisces."
         "\n\n"
         "Scorpio thus has Pluto, Neptune (of Pisces) and the Moon (of Cancer); Cancer the Moon, Pluto and Neptune. "
         "This system is chosen when the screen opens."},
        {"How do the systems differ?",
         "A point at 25° Aries is in the third decan: Chaldean Venus, by triplicity Jupiter, Western Jupiter as well. "
         "At 15° Taurus: Chaldean the Moon, in both other systems Mercury (of Virgo)."
         "\n\n"
         "At 5° Scorpio the Chaldean and the triplicity systems give Mars, the Western one Pluto. Triplicity and "
         "Western differ only in the signs with a modern ruler; the Chaldean system differs more often, because it "
         "runs through the planets in one fixed sequence."},
    };
}

EducatieSecties DecanatenEducatieContent::ItemsDe()
{
    return {
        {"Was ist ein Dekan?",
         "Jedes Zeichen von 30° zerfällt in drei Abschnitte zu 10°: Der erste Dekan reicht von 0° bis 10°, der zweite "
         "von 10° bis 20°, der dritte von 20° bis 30°. Der Tierkreis hat also 36 Dekane."
         "\n\n"
         "Die Dekane stammen aus dem alten Ägypten, wo 36 Sterngruppen die Stunden der Nacht anzeigten. Jeder Dekan "
         "hat einen eigenen Herrscher, der das Zeichen in diesem Abschnitt färbt: Mars im Widder klingt im ersten "
         "Dekan anders als im dritten."},
        {"Chaldäisches System",
         "Das klassische System folgt der chaldäischen Reihe der Planeten, vom langsamsten zum schnellsten: Saturn, "
         "Jupiter, Mars, Sonne, Venus, Merkur, Mond. Die Reihe beginnt bei 0° Widder mit Mars und läuft durch den "
         "ganzen Tierkreis."
         "\n\n"
         "Der Widder erhält so Mars, Sonne und Venus, der Stier Merkur, Mond und Saturn, die Zwillinge Jupiter, Mars "
         "und Sonne. In der traditionellen Würdenlehre heißen diese Dekane Gesichter; ein Planet im eigenen Gesicht "
         "hat eine kleine Würde."},
        {"Triplizitätssystem (indisch)",
         "Das zweite System richtet sich nach dem Element. Den ersten Dekan beherrscht der Herrscher des Zeichens "
         "selbst, den zweiten der Herrscher des nächsten Zeichens desselben Elements, den dritten der Herrscher des "
         "dritten Zeichens."
         "\n\n"
         "Der Widder (Feuer) erhält so Mars, dann die Sonne des Löwen, dann Jupiter des Schützen. Diese Einteilung "
         "kennt auch die indische Astrologie. Es gelten die klassischen Herrscher."},
        {"Westlich (moderne Herrscher)",
         "Das moderne westliche System nutzt dieselbe Einteilung nach Elementen, aber mit den modernen Herrschern: "
         "Pluto für den Skorpion, Uranus für den Wassermann, Neptun für die Fische."
         "\n\n"
         "Der Skorpion erhält so Pluto, Neptun (der Fische) und den Mond (des Krebses), der Krebs Mond, Pluto und "
         "Neptun. Beim Öffnen des Bildschirms ist dieses System gewählt."},
        {"Wie unterscheiden sich die Systeme?",
         "Ein Punkt auf 25° Widder steht im dritten Dekan: chaldäisch Venus, nach Triplizität Jupiter, westlich "
         "ebenfalls Jupiter. Auf 15° Stier: chaldäisch der Mond, in den beiden anderen Systemen Merkur (der Jungfrau)."
         "\n\n"
         "Auf 5° Skorpion ergeben das chaldäische und das Triplizitätssystem Mars, das westliche Pluto. Triplizität "
         "und westliches System unterscheiden sich nur in den Zeichen mit einem modernen Herrscher; das chaldäische "
         "weicht öfter ab, weil es die Planeten in einer festen Reihe durchläuft."},
    };
}

EducatieSecties DecanatenEducatieContent::ItemsFr()
{
    return {
        {"Qu'est-ce qu'un décan ?",
         "Chaque signe de 30° se divise en trois parts de 10° : le premier décan va de 0° à 10°, le deuxième de 10° à "
         "20°, le troisième de 20° à 30°. Le zodiaque compte ainsi 36 décans."
         "\n\n"
         "Les décans viennent de l'Égypte ancienne, où 36 groupes d'étoiles marquaient les heures de la nuit. Chaque "
         "décan a son propre maître, qui colore le signe sur cette portion : Mars en Bélier ne sonne pas de la même "
         "façon dans le premier décan que dans le troisième."},
        {"Système chaldéen",
         "Le système classique suit l'ordre chaldéen des planètes, de la plus lente à la plus rapide : Saturne, "
         "Jupiter, Mars, Soleil, Vénus, Mercure, Lune. La série commence à 0° Bélier par Mars et se poursuit sur tout "
         "le zodiaque."
         "\n\n"
         "Le Bélier reçoit ainsi Mars, le Soleil et Vénus ; le Taureau Mercure, la Lune et Saturne ; les Gémeaux "
         "Jupiter, Mars et le Soleil. Dans les dignités traditionnelles, ces décans s'appellent des faces ; une "
         "planète dans sa propre face a une dignité mineure."},
        {"Système des triplicités (indien)",
         "Le deuxième système suit les éléments. Le premier décan est gouverné par le maître du signe lui-même, le "
         "deuxième par celui du signe suivant du même élément, le troisième par celui du troisième signe de cet "
         "élément."
         "\n\n"
         "Le Bélier (feu) reçoit ainsi Mars, puis le Soleil du Lion, puis Jupiter du Sagittaire. C'est aussi la "
         "division de l'astrologie indienne. Les maîtres classiques s'appliquent ici."},
        {"Occidental (maîtres modernes)",
         "Le système occidental moderne reprend la même division par éléments, mais avec les maîtres modernes : "
         "Pluton pour le Scorpion, Uranus pour le Verseau et Neptune pour les Poissons."
         "\n\n"
         "Le Scorpion reçoit ainsi Pluton, Neptune (des Poissons) et la Lune (du Cancer) ; le Cancer la Lune, Pluton "
         "et Neptune. C'est le système choisi à l'ouverture de l'écran."},
        {"En quoi les systèmes diffèrent-ils ?",
         "Un point à 25° Bélier est dans le troisième décan : Vénus en chaldéen, Jupiter par triplicité, Jupiter "
         "aussi en occidental. À 15° Taureau : la Lune en chaldéen, Mercure (de la Vierge) dans les deux autres."
         "\n\n"
         "À 5° Scorpion, les systèmes chaldéen et des triplicités donnent Mars, l'occidental Pluton. Triplicité et "
         "occidental ne diffèrent que pour les signes à maître moderne ; le chaldéen s'en écarte plus souvent, car il "
         "parcourt les planètes dans une série fixe."},
    };
}

} // namespace vdv
