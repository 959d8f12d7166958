#include "desktop/getallen/HarmonicsEducatieContent.h"

namespace vdv {

EducatieSecties HarmonicsEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties HarmonicsEducatieContent::ItemsNl()
{
    return {
        {"Wat zijn harmonische horoscopen?",
         "Een harmonische horoscoop vermenigvuldigt elke lengte met een getal H en neemt de rest na 360°. In de "
         "vierde harmonische wordt 95° zo 380°, dus 20°; 30° wordt in de twaalfde harmonische 0°."
         "\n\n"
         "Wat in de geboortehoroscoop een hoek van 360°/H maakt, valt in de H-de harmonische samen tot een "
         "conjunctie. Zo maakt de harmonische kaart een familie van aspecten zichtbaar: in H4 de vierkanten en "
         "opposities, in H5 de quintielen, in H7 de septielen."},
        {"Wat toont elke factor?", "H2: polariteit, spanning tussen twee kanten.\n"
                                   "H3: gemak, genot, wat vanzelf stroomt.\n"
                                   "H4: inspanning, strijd, wat zich moet bewijzen in de wereld.\n"
                                   "H5: creativiteit, vorm, vakmanschap en macht.\n"
                                   "H6: samenwerking, dienstbaarheid, vaardigheid.\n"
                                   "H7: inspiratie, verbeelding, wat de mens boven zichzelf uittilt.\n"
                                   "H8: hard werk onder druk, doorzetten.\n"
                                   "H9: vreugde, vervulling, idealen; ook de partner.\n"
                                   "H10: scheppingskracht die naar buiten treedt.\n"
                                   "H12: offer, overgave, verborgen inzet.\n"
                                   "H16: spanning in versterkte vorm, de strijd van H4 verdiept."},
        {"Hoe lees je de harmonische kaart?",
         "De tabel Posities geeft per punt de lengte in de geboortehoroscoop en in de gekozen harmonische. De tabel "
         "Aspecten noemt de grote aspecten tussen de harmonische posities: conjunctie en oppositie tot 8°, vierkant, "
         "driehoek en sextiel tot 6°."
         "\n\n"
         "Vooral de conjuncties tellen: planeten die in een harmonische samenvallen, vormen samen het thema van die "
         "factor. Een planeet zonder contact speelt er weinig mee."},
        {"Praktisch gebruik",
         "Begin met H5, H7 en H9 voor talent, inspiratie en vreugde, en met H4 en H8 voor waar iemand moeite doet. "
         "Kies "
         "een factor en zoek de conjuncties; klik een positie of aspect aan om de punten op het wiel te zien."
         "\n\n"
         "Harmonischen zijn gevoelig voor de geboortetijd: een fout van enkele minuten verschuift de hoekpunten in "
         "hoge harmonischen flink. Houd bij een onzekere tijd vooral de planeten aan."},
    };
}

EducatieSecties HarmonicsEducatieContent::ItemsEn()
{
    return {
        {"What are harmonic charts?",
         "A harmonic chart multiplies every longitude by a number H and keeps what is left over after 360°. In the "
         "fourth harmonic 95° becomes 380°, that is 20°; in the twelfth harmonic 30° becomes 0°."
         "\n\n"
         "Points that stand 360°/H apart in the birth chart fall together in a conjunction in the Hth harmonic. The "
         "harmonic chart thus brings out one family of aspects: squares and oppositions in H4, quintiles in H5, "
         "septiles in H7."},
        {"What does each factor show?", "H2: polarity, tension between two sides.\n"
                                        "H3: ease, enjoyment, what flows by itself.\n"
                                        "H4: effort, struggle, what has to prove itself in the world.\n"
                                        "H5: creativity, form, craft and power.\n"
                                        "H6: cooperation, service, skill.\n"
                                        "H7: inspiration, imagination, what lifts one beyond oneself.\n"
                                        "H8: hard work under pressure, perseverance.\n"
                                        "H9: joy, fulfilment, ideals; also the partner.\n"
                                        "H10: creative power that goes out into the world.\n"
                                        "H12: sacrifice, surrender, hidden commitment.\n"
                                        "H16: tension at a higher pitch, the struggle of H4 taken deeper."},
        {"How to read the harmonic chart",
         "The Positions table gives each point's longitude in the birth chart and in the chosen harmonic. The Aspects "
         "table lists the major aspects between the harmonic positions: conjunction and opposition within 8°, square, "
         "trine and sextile within 6°."
         "\n\n"
         "Conjunctions count most: planets that fall together in a harmonic share the theme of that factor. A planet "
         "without contacts plays little part in it."},
        {"Practical use",
         "Start with H5, H7 and H9 for talent, inspiration and joy, and with H4 and H8 for where a person strives. "
         "Choose a factor and look for the conjunctions; click a position or an aspect to see its points on the wheel."
         "\n\n"
         "Harmonics are sensitive to the birth time: an error of a few minutes moves the angles a long way in the high "
         "harmonics. With an uncertain time, rely mainly on the planets."},
    };
}

EducatieSecties HarmonicsEducatieContent::ItemsDe()
{
    return {
        {"Was sind harmonische Horoskope?",
         "Ein harmonisches Horoskop multipliziert jede Länge mit einer Zahl H und behält den Rest nach 360°. In der "
         "vierten Harmonischen wird 95° so zu 380°, also 20°; in der zwölften Harmonischen wird 30° zu 0°."
         "\n\n"
         "Punkte, die im Geburtshoroskop 360°/H auseinanderstehen, fallen in der H-ten Harmonischen zu einer "
         "Konjunktion zusammen. So zeigt das harmonische Horoskop eine Familie von Aspekten: in H4 Quadrate und "
         "Oppositionen, in H5 Quintile, in H7 Septile."},
        {"Was zeigt jeder Faktor?", "H2: Polarität, Spannung zwischen zwei Seiten.\n"
                                    "H3: Leichtigkeit, Genuss, was von selbst fließt.\n"
                                    "H4: Anstrengung, Kampf, was sich in der Welt bewähren muss.\n"
                                    "H5: Kreativität, Form, Können und Macht.\n"
                                    "H6: Zusammenarbeit, Dienst, Geschick.\n"
                                    "H7: Inspiration, Vorstellungskraft, was über sich hinausführt.\n"
                                    "H8: harte Arbeit unter Druck, Durchhaltevermögen.\n"
                                    "H9: Freude, Erfüllung, Ideale; auch der Partner.\n"
                                    "H10: Schaffenskraft, die nach außen tritt.\n"
                                    "H12: Opfer, Hingabe, verborgener Einsatz.\n"
                                    "H16: Spannung in gesteigerter Form, der Kampf von H4 vertieft."},
        {"Wie liest man das harmonische Horoskop?",
         "Die Tabelle Positionen nennt für jeden Punkt die Länge im Geburtshoroskop und in der gewählten "
         "Harmonischen. Die Tabelle Aspekte zeigt die Hauptaspekte zwischen den harmonischen Positionen: Konjunktion "
         "und Opposition bis 8°, Quadrat, Trigon und Sextil bis 6°."
         "\n\n"
         "Vor allem die Konjunktionen zählen: Planeten, die in einer Harmonischen zusammenfallen, tragen gemeinsam das "
         "Thema dieses Faktors. Ein Planet ohne Kontakt spielt darin kaum eine Rolle."},
        {"Praktischer Gebrauch",
         "Beginnen Sie mit H5, H7 und H9 für Begabung, Inspiration und Freude, mit H4 und H8 für das, worum jemand "
         "ringt. Wählen Sie einen Faktor und suchen Sie die Konjunktionen; ein Klick auf eine Position oder einen "
         "Aspekt zeigt die Punkte im Rad."
         "\n\n"
         "Harmonische reagieren empfindlich auf die Geburtszeit: Ein Fehler von wenigen Minuten verschiebt die Achsen "
         "in hohen Harmonischen deutlich. Bei unsicherer Zeit halten Sie sich vor allem an die Planeten."},
    };
}

EducatieSecties HarmonicsEducatieContent::ItemsFr()
{
    return {
        {"Que sont les thèmes harmoniques ?",
         "Un thème harmonique multiplie chaque longitude par un nombre H et garde le reste au-delà de 360°. En "
         "harmonique 4, 95° devient 380°, soit 20° ; en harmonique 12, 30° devient 0°."
         "\n\n"
         "Les points séparés de 360°/H dans le thème natal se rejoignent en conjonction dans l'harmonique H. Le thème "
         "harmonique fait ainsi ressortir une famille d'aspects : carrés et oppositions en H4, quintiles en H5, "
         "septiles en H7."},
        {"Que montre chaque facteur ?", "H2 : polarité, tension entre deux pôles.\n"
                                        "H3 : aisance, plaisir, ce qui coule de source.\n"
                                        "H4 : effort, lutte, ce qui doit faire ses preuves dans le monde.\n"
                                        "H5 : créativité, forme, savoir-faire et pouvoir.\n"
                                        "H6 : coopération, service, habileté.\n"
                                        "H7 : inspiration, imagination, ce qui élève au-delà de soi.\n"
                                        "H8 : travail acharné sous pression, persévérance.\n"
                                        "H9 : joie, accomplissement, idéaux ; aussi le partenaire.\n"
                                        "H10 : force créatrice qui s'exprime au-dehors.\n"
                                        "H12 : sacrifice, abandon, engagement caché.\n"
                                        "H16 : tension à un degré plus fort, la lutte de H4 approfondie."},
        {"Comment lire le thème harmonique ?",
         "Le tableau Positions donne pour chaque point sa longitude dans le thème natal et dans l'harmonique choisie. "
         "Le tableau Aspects indique les aspects majeurs entre les positions harmoniques : conjonction et opposition "
         "jusqu'à 8°, carré, trigone et sextile jusqu'à 6°."
         "\n\n"
         "Ce sont surtout les conjonctions qui comptent : les planètes réunies dans une harmonique partagent le thème "
         "de ce facteur. Une planète sans contact y joue peu de rôle."},
        {"Usage pratique",
         "Commencez par H5, H7 et H9 pour le talent, l'inspiration et la joie, puis H4 et H8 pour ce qui demande "
         "effort. Choisissez un facteur et cherchez les conjonctions ; un clic sur une position ou un aspect montre "
         "ses "
         "points sur la roue."
         "\n\n"
         "Les harmoniques sont sensibles à l'heure de naissance : une erreur de quelques minutes déplace nettement les "
         "angles dans les harmoniques élevées. Si l'heure est incertaine, fiez-vous surtout aux planètes."},
    };
}

} // namespace vdv
