#include "desktop/getallen/AntiscionenEducatieContent.h"

namespace vdv {

EducatieSecties AntiscionenEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties AntiscionenEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

EducatieSecties AntiscionenEducatieContent::AstroloogNl()
{
    return {
        {"Antiscia — definitie en astronomische basis",
         "Het antiscion (meervoud antiscia) is het spiegelbeeld van een positie over de zonnewende-as, de lijn van "
         "0° Kreeft naar 0° Steenbok. In het Nederlands spreken we meestal van spiegelpunten: de techniek zoekt "
         "het punt dat even ver vóór de zonnewende ligt als het gegeven punt erna."
         "\n\n"
         "De grond is de declinatie. Twee punten in antiscion hebben dezelfde declinatie, even ver van de evenaar, "
         "en de zon heeft op beide punten dezelfde daglengte. Formule: antiscion = (180° − λ + 360°) mod 360°."
         "\n\n"
         "De tekenparen zijn Ram ↔ Maagd, Stier ↔ Leeuw, Tweelingen ↔ Kreeft, Weegschaal ↔ Vissen, Schorpioen ↔ "
         "Waterman en Boogschutter ↔ Steenbok. Een punt op 0° Kreeft of 0° Steenbok is zijn eigen antiscion."},
        {"Contra-antiscia",
         "Het contra-antiscion spiegelt over de equinoxas, van 0° Ram naar 0° Weegschaal: contra-antiscion = (360° − "
         "λ) mod 360°. Het ligt precies tegenover het antiscion, dus antiscion plus 180°."
         "\n\n"
         "De tekenparen zijn Ram ↔ Vissen, Stier ↔ Waterman, Tweelingen ↔ Steenbok, Kreeft ↔ Boogschutter, Leeuw ↔ "
         "Schorpioen en Maagd ↔ Weegschaal. In de klassieke leer heeft een contra-antiscion de aard van een "
         "vierkant of oppositie."},
        {"Duiding en orbs",
         "Een planeet op het antiscion van een andere werkt als een verborgen conjunctie. In de geboortehoroscoop "
         "geeft een antiscion stille steun, vergelijkbaar met een harmonisch aspect; een contra-antiscion stille "
         "spanning, vergelijkbaar met een vierkant of oppositie. In de uurhoekastrologie kan een contact via een "
         "spiegelpunt een zaak laten slagen zonder klassiek aspect."
         "\n\n"
         "Orbs: klassiek ongeveer 1° tot 3°, modern 1° tot 2°, met volle kracht onder 1°. Houd voor de "
         "geboortehoroscoop 1° aan, voor transits 2° applicerend en 1° separerend. Contacten met de hoeken, de "
         "huisgrenzen en de lotpunten tellen ook."},
        {"Historische achtergrond",
         "De spiegelpunten gaan terug op de late oudheid: de tekens die elkaar 'zien' omdat ze even lange dagen "
         "hebben, werden al in de Hellenistische leer beschreven, en Romeinse auteurs werkten de antiscia per graad "
         "uit. De zeventiende-eeuwse uurhoekastrologen gebruikten ze geregeld in hun oordelen."
         "\n\n"
         "In de twintigste eeuw kregen de spiegelpunten een nieuwe plaats in de Hamburger school en de "
         "kosmobiologie, die naast halfsommen ook met spiegelpunten op de as 0° Kreeft–Steenbok werkt. Via die "
         "stroming kwam de term spiegelpunt ook in de Nederlandse astrologie in gebruik."},
    };
}

EducatieSecties AntiscionenEducatieContent::AstroloogEn()
{
    return {
        {"Antiscia — definition and astronomical basis",
         "An antiscion (plural antiscia) is the reflection of a position across the solstice axis, the line from 0° "
         "Cancer to 0° Capricorn: the point that lies as far before a solstice as the given point lies after it."
         "\n\n"
         "Its basis is declination. Two points in antiscion have the same declination on the same side of the "
         "equator, so the Sun has the same length of day at either point. Formula: antiscion = (180° − λ + 360°) "
         "mod 360°."
         "\n\n"
         "The sign pairs are Aries ↔ Virgo, Taurus ↔ Leo, Gemini ↔ Cancer, Libra ↔ Pisces, Scorpio ↔ Aquarius and "
         "Sagittarius ↔ Capricorn. A point at 0° Cancer or 0° Capricorn is its own antiscion."},
        {"Contra-antiscia",
         "The contra-antiscion reflects across the equinox axis, from 0° Aries to 0° Libra: contra-antiscion = (360° "
         "− λ) mod 360°. It lies exactly opposite the antiscion, that is the antiscion plus 180°."
         "\n\n"
         "The sign pairs are Aries ↔ Pisces, Taurus ↔ Aquarius, Gemini ↔ Capricorn, Cancer ↔ Sagittarius, Leo ↔ "
         "Scorpio and Virgo ↔ Libra. Classically a contra-antiscion is of the nature of a square or opposition."},
        {"Interpretation and orbs",
         "A planet on another's antiscion acts like a hidden conjunction. In a natal chart an antiscion is quiet "
         "support, much like a harmonious aspect, and a contra-antiscion quiet tension, like a square or "
         "opposition. In horary work a contact by antiscion can bring a matter to perfection where no classical "
         "aspect does."
         "\n\n"
         "Orbs: classically about 1° to 3°, in modern practice 1° to 2°, at full strength within 1°. A good guide is "
         "1° for natal contacts and 2° applying, 1° separating for transits. Contacts to the angles, the house cusps "
         "and the lots count as well."},
        {"Historical background",
         "Antiscia go back to late antiquity: the signs that 'behold' each other because their days are equally long "
         "were described in Hellenistic doctrine, and Roman authors worked the antiscia out degree by degree. The "
         "horary astrologers of the seventeenth century used them routinely in their judgements."
         "\n\n"
         "In the twentieth century the midpoint school of Hamburg and cosmobiology gave them a new place, reading "
         "mirror points on the 0° Cancer–Capricorn axis beside the midpoints."},
    };
}

EducatieSecties AntiscionenEducatieContent::AstroloogDe()
{
    return {
        {"Antiszien — Begriff und astronomische Grundlage",
         "Das Antiszion (Mehrzahl Antiszien) ist die Spiegelung einer Position an der Solstitialachse, der Linie von "
         "0° Krebs nach 0° Steinbock: der Punkt, der ebenso weit vor einer Sonnenwende liegt wie der gegebene Punkt "
         "danach. Im Deutschen spricht man auch vom Spiegelpunkt."
         "\n\n"
         "Grundlage ist die Deklination. Zwei Punkte im Antiszion haben dieselbe Deklination auf derselben Seite "
         "des Äquators; die Sonne hat an beiden dieselbe Tageslänge. Formel: Antiszion = (180° − λ + 360°) mod 360°."
         "\n\n"
         "Die Zeichenpaare: Widder ↔ Jungfrau, Stier ↔ Löwe, Zwillinge ↔ Krebs, Waage ↔ Fische, Skorpion ↔ "
         "Wassermann, Schütze ↔ Steinbock. Ein Punkt auf 0° Krebs oder 0° Steinbock ist sein eigenes Antiszion."},
        {"Kontra-Antiszien",
         "Das Kontra-Antiszion spiegelt an der Äquinoktialachse, von 0° Widder nach 0° Waage: Kontra-Antiszion = "
         "(360° − λ) mod 360°. Es liegt dem Antiszion genau gegenüber, ist also Antiszion plus 180°."
         "\n\n"
         "Die Zeichenpaare: Widder ↔ Fische, Stier ↔ Wassermann, Zwillinge ↔ Steinbock, Krebs ↔ Schütze, Löwe ↔ "
         "Skorpion, Jungfrau ↔ Waage. Klassisch hat ein Kontra-Antiszion die Natur eines Quadrats oder einer "
         "Opposition."},
        {"Deutung und Orben",
         "Ein Planet auf dem Antiszion eines anderen wirkt wie eine verborgene Konjunktion. Im Geburtshoroskop ist "
         "ein Antiszion stille Unterstützung, ähnlich einem harmonischen Aspekt, ein Kontra-Antiszion stille "
         "Spannung, ähnlich Quadrat oder Opposition. In der Stundenastrologie kann ein Kontakt über den "
         "Spiegelpunkt eine Sache vollenden, wo kein klassischer Aspekt es tut."
         "\n\n"
         "Orben: klassisch etwa 1° bis 3°, heute meist 1° bis 2°, mit voller Kraft unter 1°. Als Richtwert gelten 1° "
         "im Geburtshoroskop und für Transite 2° applikativ, 1° separativ. Kontakte zu den Achsen, Häuserspitzen und "
         "Losen zählen ebenfalls."},
        {"Geschichtlicher Hintergrund",
         "Die Antiszien reichen in die Spätantike zurück: Zeichen, die sich wegen gleich langer Tage 'sehen', "
         "beschreibt schon die hellenistische Lehre, und römische Autoren rechneten die Antiszien Grad für Grad aus. "
         "Die Stundenastrologen des 17. Jahrhunderts nutzten sie regelmäßig in ihren Urteilen."
         "\n\n"
         "Im 20. Jahrhundert gaben die Hamburger Schule und die Kosmobiologie ihnen einen neuen Platz: Sie lesen die "
         "Spiegelpunkte an der Achse 0° Krebs–Steinbock neben den Halbsummen."},
    };
}

EducatieSecties AntiscionenEducatieContent::AstroloogFr()
{
    return {
        {"Antiscies — définition et fondement astronomique",
         "L'antiscie est le reflet d'une position par rapport à l'axe des solstices, de 0° Cancer à 0° Capricorne : "
         "le point situé aussi loin avant un solstice que le point donné l'est après."
         "\n\n"
         "Son fondement est la déclinaison. Deux points en antiscie ont la même déclinaison, du même côté de "
         "l'équateur, et le Soleil y connaît la même durée du jour. Formule : antiscie = (180° − λ + 360°) mod 360°."
         "\n\n"
         "Les couples de signes : Bélier ↔ Vierge, Taureau ↔ Lion, Gémeaux ↔ Cancer, Balance ↔ Poissons, Scorpion ↔ "
         "Verseau, Sagittaire ↔ Capricorne. Un point à 0° Cancer ou à 0° Capricorne est sa propre antiscie."},
        {"Contre-antiscies",
         "La contre-antiscie est le reflet par rapport à l'axe des équinoxes, de 0° Bélier à 0° Balance : "
         "contre-antiscie = (360° − λ) mod 360°. Elle est exactement opposée à l'antiscie, soit l'antiscie plus "
         "180°."
         "\n\n"
         "Les couples de signes : Bélier ↔ Poissons, Taureau ↔ Verseau, Gémeaux ↔ Capricorne, Cancer ↔ Sagittaire, "
         "Lion ↔ Scorpion, Vierge ↔ Balance. Dans la tradition, une contre-antiscie a la nature d'un carré ou d'une "
         "opposition."},
        {"Interprétation et orbes",
         "Une planète sur l'antiscie d'une autre agit comme une conjonction cachée. En thème natal, l'antiscie est un "
         "soutien discret, proche d'un aspect harmonique ; la contre-antiscie une tension discrète, proche du carré "
         "ou de l'opposition. En astrologie horaire, un contact par antiscie peut faire aboutir une affaire sans "
         "aspect classique."
         "\n\n"
         "Orbes : classiquement de 1° à 3° environ, en pratique moderne de 1° à 2°, pleine force sous 1°. On retient "
         "1° en natal, et pour les transits 2° en application, 1° en séparation. Les contacts aux angles, aux "
         "cuspides et aux parts comptent aussi."},
        {"Contexte historique",
         "Les antiscies remontent à l'Antiquité tardive : les signes qui « se voient » parce que leurs jours ont la "
         "même longueur figurent déjà dans la doctrine hellénistique, et des auteurs romains ont calculé les "
         "antiscies degré par degré. Les astrologues horaires du XVIIe siècle les employaient couramment."
         "\n\n"
         "Au XXe siècle, l'école de Hambourg et la cosmobiologie leur ont redonné une place, en lisant les points "
         "miroirs sur l'axe 0° Cancer–Capricorne à côté des mi-points."},
    };
}

EducatieSecties AntiscionenEducatieContent::BeginnerNl()
{
    return {
        {"Wat zijn spiegelpunten?",
         "Denk aan een weegschaal waarvan het draaipunt de as van 0° Kreeft naar 0° Steenbok is. Een punt en zijn "
         "spiegelpunt (antiscion) liggen even ver aan weerszijden van die as. Op beide punten is de dag even lang."
         "\n\n"
         "Het spiegelpunt is als een stille partner van de planeet: het staat niet in de horoscoop getekend, maar de "
         "planeet werkt er wel door."},
        {"Wat betekent een spiegelpunt in de horoscoop?",
         "Staat een planeet op het spiegelpunt van een andere, dan zijn ze verbonden, ook al vormen ze geen gewoon "
         "aspect. Een antiscion is stille steun; een contra-antiscion is stille spanning."},
        {"Hoe worden ze berekend?",
         "Het programma rekent ze zelf uit. Met de hand: tel de afstand tot 0° Kreeft en zet het spiegelpunt even "
         "ver aan de andere kant. De Zon op 25° Maagd geeft zo een spiegelpunt op 5° Ram."
         "\n\n"
         "De tekens horen in paren bij elkaar: Ram en Maagd, Stier en Leeuw, Tweelingen en Kreeft, Weegschaal en "
         "Vissen, Schorpioen en Waterman, Boogschutter en Steenbok. Het contra-antiscion is het punt tegenover het "
         "spiegelpunt."},
    };
}

EducatieSecties AntiscionenEducatieContent::BeginnerEn()
{
    return {
        {"What are antiscia?",
         "Picture a balance whose pivot is the axis from 0° Cancer to 0° Capricorn. A point and its antiscion sit at "
         "equal distances on either side of that axis, and the day is equally long at both."
         "\n\n"
         "The antiscion is a silent partner of the planet: it is not drawn in the chart, yet the planet works "
         "through it."},
        {"What does an antiscion mean in the chart?",
         "When a planet stands on another planet's antiscion, the two are linked even though they make no ordinary "
         "aspect. An antiscion is silent support; a contra-antiscion is silent tension."},
        {"How are they calculated?",
         "The program works them out for you. By hand: count the distance from 0° Cancer and place the antiscion as "
         "far on the other side. The Sun at 25° Virgo thus has its antiscion at 5° Aries."
         "\n\n"
         "The signs belong together in pairs: Aries and Virgo, Taurus and Leo, Gemini and Cancer, Libra and Pisces, "
         "Scorpio and Aquarius, Sagittarius and Capricorn. The contra-antiscion is the point opposite the antiscion."},
    };
}

EducatieSecties AntiscionenEducatieContent::BeginnerDe()
{
    return {
        {"Was sind Antiszien?",
         "Stellen Sie sich eine Waage vor, deren Drehpunkt die Achse von 0° Krebs nach 0° Steinbock ist. Ein Punkt "
         "und sein Antiszion (Spiegelpunkt) liegen gleich weit auf beiden Seiten dieser Achse; an beiden ist der Tag "
         "gleich lang."
         "\n\n"
         "Der Spiegelpunkt ist ein stiller Partner des Planeten: Er ist nicht ins Horoskop gezeichnet, und doch "
         "wirkt der Planet über ihn."},
        {"Was bedeutet ein Antiszion im Horoskop?",
         "Steht ein Planet auf dem Spiegelpunkt eines anderen, sind beide verbunden, auch ohne gewöhnlichen Aspekt. "
         "Ein Antiszion ist stille Unterstützung, ein Kontra-Antiszion stille Spannung."},
        {"Wie werden sie berechnet?",
         "Das Programm rechnet sie selbst aus. Von Hand: Zählen Sie den Abstand zu 0° Krebs und setzen Sie den "
         "Spiegelpunkt ebenso weit auf die andere Seite. Die Sonne auf 25° Jungfrau hat ihr Antiszion also auf 5° "
         "Widder."
         "\n\n"
         "Die Zeichen gehören paarweise zusammen: Widder und Jungfrau, Stier und Löwe, Zwillinge und Krebs, Waage und "
         "Fische, Skorpion und Wassermann, Schütze und Steinbock. Das Kontra-Antiszion liegt dem Antiszion "
         "gegenüber."},
    };
}

EducatieSecties AntiscionenEducatieContent::BeginnerFr()
{
    return {
        {"Que sont les antiscies ?",
         "Imaginez une balance dont le pivot est l'axe de 0° Cancer à 0° Capricorne. Un point et son antiscie se "
         "trouvent à la même distance de part et d'autre de cet axe, et le jour y a la même durée."
         "\n\n"
         "L'antiscie est un partenaire silencieux de la planète : elle n'est pas dessinée dans le thème, mais la "
         "planète agit à travers elle."},
        {"Que signifie une antiscie dans le thème ?",
         "Quand une planète se trouve sur l'antiscie d'une autre, les deux sont liées, même sans aspect ordinaire. "
         "L'antiscie est un soutien silencieux ; la contre-antiscie une tension silencieuse."},
        {"Comment les calcule-t-on ?",
         "Le programme les calcule pour vous. À la main : comptez la distance jusqu'à 0° Cancer et placez l'antiscie "
         "à la même distance de l'autre côté. Le Soleil à 25° Vierge a ainsi son antiscie à 5° Bélier."
         "\n\n"
         "Les signes vont par paires : Bélier et Vierge, Taureau et Lion, Gémeaux et Cancer, Balance et Poissons, "
         "Scorpion et Verseau, Sagittaire et Capricorne. La contre-antiscie est le point opposé à l'antiscie."},
    };
}

} // namespace vdv
