#include "desktop/naslag/GeschiedenisContent.h"

namespace vdv {

namespace {

enum class Taal { Nl, En, De, Fr };

Taal Kies(std::string_view taal)
{
    if (taal == "en") return Taal::En;
    if (taal == "de") return Taal::De;
    if (taal == "fr") return Taal::Fr;
    return Taal::Nl;
}

// ---- The astrologer's level ----------------------------------------------------------------

EducatieSecties AstroloogNl()
{
    return {
        {"Hemelvoortekens in Mesopotamië",
         "In Mesopotamië lazen schrijvers de hemel als een boodschap van de goden. Vanaf het tweede millennium voor "
         "Christus werden voortekens verzameld in de reeks Enūma Anu Enlil: ruim zeventig kleitabletten met "
         "duizenden regels als \"als de Maan bij haar verschijnen zus, dan zo\".\n\n"
         "#Voor koning en land:\nDe voortekens golden het rijk, niet de enkeling. Verduisteringen, de eerste sikkel "
         "van de Maan en de zichtbaarheid van Venus werden aan het hof gemeld, zodat de koning zich kon beschermen.\n\n"
         "#Van voorteken tot horoscoop:\nIn de vijfde eeuw voor Christus verschijnt de dierenriem van twaalf gelijke "
         "tekens van 30 graden. Kort daarna, rond 410 voor Christus, volgen de oudste bekende geboortehoroscopen: "
         "korte lijsten met de standen van de planeten op de dag van een geboorte.\n\n"
         "#Bronnen:\nFrancesca Rochberg, The Heavenly Writing (Cambridge University Press, 2004)\n"
         "Hermann Hunger en David Pingree, Astral Sciences in Mesopotamia (Brill, 1999)\n"
         "Francesca Rochberg, Babylonian Horoscopes (American Philosophical Society, 1998)"},
        {"Bagdad en de vertaalbeweging",
         "Toen kalief al-Mansur in 762 Bagdad stichtte, liet hij volgens de overlevering het moment van de "
         "eerste steen door astrologen kiezen, onder wie Nawbakht en Masha'allah. De stad werd het centrum van een "
         "eeuwenlange vertaalbeweging.\n\n"
         "#Drie tradities samen:\nGriekse, Perzische en Indiase werken werden in het Arabisch vertaald, de "
         "Tetrabiblos van Ptolemaeus voorop. Uit die samensmelting groeide een astrologie met lots, tijdsheren en "
         "een uitgewerkte leer van receptie.\n\n"
         "#Abu Ma'shar:\nAbu Ma'shar (787–886) schreef een grote inleiding in de astrologie en een leer van de grote "
         "conjuncties van Jupiter en Saturnus als wijzers van de geschiedenis. In de twaalfde eeuw werden zijn werken "
         "in het Latijn vertaald en zo gingen ze de Europese traditie in.\n\n"
         "#Bronnen:\nDimitri Gutas, Greek Thought, Arabic Culture (Routledge, 1998)\n"
         "Keiji Yamamoto en Charles Burnett, Abū Maʿšar on Historical Astrology (Brill, 2000)"},
        {"Hoe een horoscoop wordt berekend",
         "Een horoscoop begint bij de geboortetijd. De plaatselijke kloktijd wordt eerst omgerekend naar "
         "wereldtijd, met de tijdzone en de zomertijd die op die dag op die plaats golden.\n\n"
         "#De hoeken:\nUit de wereldtijd en de geografische lengte volgt de plaatselijke sterrentijd. Met de "
         "geografische breedte en de helling van de ecliptica geeft die de ascendant en het MC; het huissysteem "
         "verdeelt daarna de ruimte ertussen in twaalf huizen.\n\n"
         "#De planeten:\nDe standen van de planeten komen uit een efemeride. Vroeger waren dat gedrukte tabellen, nu "
         "numerieke efemeriden van NASA's Jet Propulsion Laboratory. Sternwald rekent met de Swiss Ephemeris, die "
         "daarop is gebaseerd.\n\n"
         "#Bronnen:\nJean Meeus, Astronomical Algorithms, 2e druk (Willmann-Bell, 1998)\n"
         "Sean Urban en P. Kenneth Seidelmann (red.), Explanatory Supplement to the Astronomical Almanac, 3e druk "
         "(University Science Books, 2013)"},
    };
}

EducatieSecties AstroloogEn()
{
    return {
        {"Celestial omens in Mesopotamia",
         "In Mesopotamia scribes read the sky as a message from the gods. From the second millennium BC omens were "
         "collected in the series Enūma Anu Enlil: some seventy clay tablets with thousands of entries of the form "
         "\"if the Moon at its appearance is such, then so\".\n\n"
         "#For king and country:\nThe omens concerned the realm, not the individual. Eclipses, the first crescent of "
         "the Moon and the visibility of Venus were reported to the court so that the king could protect himself.\n\n"
         "#From omen to horoscope:\nIn the fifth century BC the zodiac of twelve equal signs of 30 degrees appears. "
         "Soon after, around 410 BC, come the oldest known birth horoscopes: short lists of the planets' positions "
         "on the day of a birth.\n\n"
         "#Sources:\nFrancesca Rochberg, The Heavenly Writing (Cambridge University Press, 2004)\n"
         "Hermann Hunger and David Pingree, Astral Sciences in Mesopotamia (Brill, 1999)\n"
         "Francesca Rochberg, Babylonian Horoscopes (American Philosophical Society, 1998)"},
        {"Baghdad and the translation movement",
         "When the caliph al-Mansur founded Baghdad in 762, tradition has it that astrologers chose the moment of "
         "laying the first stone, among them Nawbakht and Masha'allah. The city became the centre of a translation "
         "movement that lasted for centuries.\n\n"
         "#Three traditions combined:\nGreek, Persian and Indian works were translated into Arabic, Ptolemy's "
         "Tetrabiblos foremost. From that blend grew an astrology with lots, time lords and a developed doctrine of "
         "reception.\n\n"
         "#Abu Ma'shar:\nAbu Ma'shar (787–886) wrote a great introduction to astrology and a doctrine of the great "
         "conjunctions of Jupiter and Saturn as markers of history. His works were translated into Latin in the "
         "twelfth century and so entered the European tradition.\n\n"
         "#Sources:\nDimitri Gutas, Greek Thought, Arabic Culture (Routledge, 1998)\n"
         "Keiji Yamamoto and Charles Burnett, Abū Maʿšar on Historical Astrology (Brill, 2000)"},
        {"How a chart is calculated",
         "A chart starts from the birth time. The local clock time is first converted to universal time, using the "
         "time zone and the daylight saving time in force on that day at that place.\n\n"
         "#The angles:\nUniversal time and geographic longitude give the local sidereal time. Together with the "
         "geographic latitude and the obliquity of the ecliptic it yields the Ascendant and the Midheaven; the house "
         "system then divides the space between them into twelve houses.\n\n"
         "#The planets:\nThe planets' positions come from an ephemeris. Once these were printed tables, today they "
         "are numerical ephemerides of NASA's Jet Propulsion Laboratory. Sternwald computes with the Swiss "
         "Ephemeris, which is based on them.\n\n"
         "#Sources:\nJean Meeus, Astronomical Algorithms, 2nd ed. (Willmann-Bell, 1998)\n"
         "Sean Urban and P. Kenneth Seidelmann (eds.), Explanatory Supplement to the Astronomical Almanac, 3rd ed. "
         "(University Science Books, 2013)"},
    };
}

EducatieSecties AstroloogDe()
{
    return {
        {"Himmelsomina in Mesopotamien",
         "In Mesopotamien lasen Schreiber den Himmel als Botschaft der Götter. Seit dem zweiten Jahrtausend v. Chr. "
         "wurden Omina in der Serie Enūma Anu Enlil gesammelt: rund siebzig Tontafeln mit Tausenden von Einträgen "
         "nach dem Muster \"Wenn der Mond bei seinem Erscheinen so ist, dann geschieht dies\".\n\n"
         "#Für König und Land:\nDie Omina galten dem Reich, nicht dem Einzelnen. Finsternisse, die erste Mondsichel "
         "und die Sichtbarkeit der Venus wurden dem Hof gemeldet, damit sich der König schützen konnte.\n\n"
         "#Vom Omen zum Horoskop:\nIm fünften Jahrhundert v. Chr. erscheint der Tierkreis aus zwölf gleichen Zeichen "
         "zu je 30 Grad. Bald darauf, um 410 v. Chr., folgen die ältesten bekannten Geburtshoroskope: kurze Listen "
         "der Planetenstände am Tag einer Geburt.\n\n"
         "#Quellen:\nFrancesca Rochberg, The Heavenly Writing (Cambridge University Press, 2004)\n"
         "Hermann Hunger und David Pingree, Astral Sciences in Mesopotamia (Brill, 1999)\n"
         "Francesca Rochberg, Babylonian Horoscopes (American Philosophical Society, 1998)"},
        {"Bagdad und die Übersetzungsbewegung",
         "Als der Kalif al-Mansur 762 Bagdad gründete, ließ er der Überlieferung nach den Zeitpunkt der "
         "Grundsteinlegung von Astrologen wählen, darunter Nawbakht und Masha'allah. Die Stadt wurde zum Zentrum "
         "einer jahrhundertelangen Übersetzungsbewegung.\n\n"
         "#Drei Traditionen vereint:\nGriechische, persische und indische Werke wurden ins Arabische übersetzt, "
         "allen voran die Tetrabiblos des Ptolemäus. Aus dieser Verbindung wuchs eine Astrologie mit Losen, "
         "Zeitherrschern und einer ausgearbeiteten Lehre der Rezeption.\n\n"
         "#Abu Ma'shar:\nAbu Ma'shar (787–886) schrieb eine große Einführung in die Astrologie und eine Lehre der "
         "großen Konjunktionen von Jupiter und Saturn als Zeiger der Geschichte. Im zwölften Jahrhundert wurden "
         "seine Werke ins Lateinische übersetzt und gingen so in die europäische Tradition ein.\n\n"
         "#Quellen:\nDimitri Gutas, Greek Thought, Arabic Culture (Routledge, 1998)\n"
         "Keiji Yamamoto und Charles Burnett, Abū Maʿšar on Historical Astrology (Brill, 2000)"},
        {"Wie ein Horoskop berechnet wird",
         "Ein Horoskop beginnt mit der Geburtszeit. Die örtliche Uhrzeit wird zuerst in Weltzeit umgerechnet, mit "
         "der Zeitzone und der Sommerzeit, die an diesem Tag an diesem Ort galten.\n\n"
         "#Die Achsen:\nAus Weltzeit und geografischer Länge folgt die örtliche Sternzeit. Mit der geografischen "
         "Breite und der Schiefe der Ekliptik ergibt sie Aszendent und MC; das Häusersystem teilt den Raum "
         "dazwischen in zwölf Häuser.\n\n"
         "#Die Planeten:\nDie Planetenstände stammen aus einer Ephemeride. Früher waren das gedruckte Tafeln, heute "
         "sind es numerische Ephemeriden des Jet Propulsion Laboratory der NASA. Sternwald rechnet mit der Swiss "
         "Ephemeris, die darauf beruht.\n\n"
         "#Quellen:\nJean Meeus, Astronomical Algorithms, 2. Aufl. (Willmann-Bell, 1998)\n"
         "Sean Urban und P. Kenneth Seidelmann (Hg.), Explanatory Supplement to the Astronomical Almanac, 3. Aufl. "
         "(University Science Books, 2013)"},
    };
}

EducatieSecties AstroloogFr()
{
    return {
        {"Les présages célestes en Mésopotamie",
         "En Mésopotamie, les scribes lisaient le ciel comme un message des dieux. Dès le deuxième millénaire avant "
         "notre ère, les présages furent réunis dans la série Enūma Anu Enlil\u00a0: quelque soixante-dix tablettes "
         "d'argile et des milliers d'entrées du type «\u00a0si la Lune, à son apparition, est ainsi, alors il "
         "arrivera cela\u00a0».\n\n"
         "#Pour le roi et le pays\u00a0:\nLes présages concernaient le royaume, non l'individu. Éclipses, premier "
         "croissant de Lune et visibilité de Vénus étaient rapportés à la cour afin que le roi puisse se protéger.\n\n"
         "#Du présage à l'horoscope\u00a0:\nAu cinquième siècle avant notre ère apparaît le zodiaque de douze signes "
         "égaux de 30 degrés. Peu après, vers 410 avant notre ère, viennent les plus anciens thèmes de naissance "
         "connus\u00a0: de brèves listes des positions des planètes au jour d'une naissance.\n\n"
         "#Sources\u00a0:\nFrancesca Rochberg, The Heavenly Writing (Cambridge University Press, 2004)\n"
         "Hermann Hunger et David Pingree, Astral Sciences in Mesopotamia (Brill, 1999)\n"
         "Francesca Rochberg, Babylonian Horoscopes (American Philosophical Society, 1998)"},
        {"Bagdad et le mouvement de traduction",
         "Lorsque le calife al-Mansur fonda Bagdad en 762, il fit choisir, dit la tradition, le moment de la pose de "
         "la première pierre par des astrologues, parmi lesquels Nawbakht et Masha'allah. La ville devint le centre "
         "d'un mouvement de traduction qui dura des siècles.\n\n"
         "#Trois traditions réunies\u00a0:\nDes œuvres grecques, persanes et indiennes furent traduites en arabe, "
         "la Tétrabible de Ptolémée en tête. De cette fusion naquit une astrologie riche en lots, en maîtres du temps "
         "et en une doctrine élaborée de la réception.\n\n"
         "#Abu Ma'shar\u00a0:\nAbu Ma'shar (787–886) écrivit une grande introduction à l'astrologie et une doctrine "
         "des grandes conjonctions de Jupiter et de Saturne comme repères de l'histoire. Traduites en latin au "
         "douzième siècle, ses œuvres entrèrent ainsi dans la tradition européenne.\n\n"
         "#Sources\u00a0:\nDimitri Gutas, Greek Thought, Arabic Culture (Routledge, 1998)\n"
         "Keiji Yamamoto et Charles Burnett, Abū Maʿšar on Historical Astrology (Brill, 2000)"},
        {"Comment un thème est calculé",
         "Un thème part de l'heure de naissance. L'heure locale est d'abord convertie en temps universel, avec le "
         "fuseau horaire et l'heure d'été en vigueur ce jour-là en ce lieu.\n\n"
         "#Les angles\u00a0:\nLe temps universel et la longitude géographique donnent le temps sidéral local. Avec "
         "la latitude et l'obliquité de l'écliptique, il fournit l'Ascendant et le Milieu du Ciel\u00a0; le système "
         "de maisons partage ensuite l'espace entre eux en douze maisons.\n\n"
         "#Les planètes\u00a0:\nLes positions des planètes proviennent d'une éphéméride. Autrefois des tables "
         "imprimées, ce sont aujourd'hui les éphémérides numériques du Jet Propulsion Laboratory de la NASA. "
         "Sternwald calcule avec la Swiss Ephemeris, qui s'appuie sur elles.\n\n"
         "#Sources\u00a0:\nJean Meeus, Astronomical Algorithms, 2e éd. (Willmann-Bell, 1998)\n"
         "Sean Urban et P. Kenneth Seidelmann (dir.), Explanatory Supplement to the Astronomical Almanac, 3e éd. "
         "(University Science Books, 2013)"},
    };
}

// ---- The beginner's level ------------------------------------------------------------------

EducatieSecties BeginnerNl()
{
    return {
        {"Tekens aan de hemel",
         "Al meer dan drieduizend jaar geleden keken mensen in Mesopotamië, het huidige Irak, elke nacht naar de "
         "hemel. Ze schreven op wat ze zagen en wat er daarna gebeurde.\n\n"
         "Eerst ging het om het land en de koning: een verduistering kon onheil betekenen. Later, ongeveer 2400 "
         "jaar geleden, maakten ze de eerste horoscopen voor één mens, met de plaatsen van de planeten op de dag "
         "van de geboorte."},
        {"Hoe een horoscoop wordt berekend",
         "Voor een horoscoop zijn drie dingen nodig: de datum, de tijd en de plaats van de geboorte.\n\n"
         "Uit de tijd en de plaats berekent het programma welk teken op dat moment in het oosten opkwam, de "
         "ascendant, en waar de planeten stonden. Daarvoor gebruikt het nauwkeurige tabellen van sterrenkundigen."},
    };
}

EducatieSecties BeginnerEn()
{
    return {
        {"Signs in the sky",
         "More than three thousand years ago, people in Mesopotamia, today's Iraq, watched the sky every night. "
         "They wrote down what they saw and what happened afterwards.\n\n"
         "At first it was about the land and the king: an eclipse could mean disaster. Later, about 2,400 years ago, "
         "they made the first horoscopes for a single person, with the places of the planets on the day of birth."},
        {"How a chart is calculated",
         "A chart needs three things: the date, the time and the place of birth.\n\n"
         "From the time and the place the program works out which sign was rising in the east at that moment, the "
         "Ascendant, and where the planets stood. For that it uses precise tables made by astronomers."},
    };
}

EducatieSecties BeginnerDe()
{
    return {
        {"Zeichen am Himmel",
         "Schon vor mehr als dreitausend Jahren beobachteten Menschen in Mesopotamien, dem heutigen Irak, jede Nacht "
         "den Himmel. Sie schrieben auf, was sie sahen und was danach geschah.\n\n"
         "Zuerst ging es um das Land und den König: Eine Finsternis konnte Unheil bedeuten. Später, vor etwa 2400 "
         "Jahren, entstanden die ersten Horoskope für einen einzelnen Menschen, mit den Orten der Planeten am Tag der "
         "Geburt."},
        {"Wie ein Horoskop berechnet wird",
         "Für ein Horoskop braucht man drei Angaben: Datum, Uhrzeit und Ort der Geburt.\n\n"
         "Aus Zeit und Ort berechnet das Programm, welches Zeichen in diesem Moment im Osten aufging, den "
         "Aszendenten, und wo die Planeten standen. Dafür nutzt es genaue Tafeln von Astronomen."},
    };
}

EducatieSecties BeginnerFr()
{
    return {
        {"Des signes dans le ciel",
         "Il y a plus de trois mille ans, en Mésopotamie, l'actuel Irak, on observait le ciel chaque nuit. On "
         "notait ce que l'on voyait et ce qui arrivait ensuite.\n\n"
         "Il s'agissait d'abord du pays et du roi\u00a0: une éclipse pouvait annoncer un malheur. Plus tard, il y a "
         "environ 2\u00a0400 ans, apparurent les premiers horoscopes pour une seule personne, avec la place des "
         "planètes au jour de la naissance."},
        {"Comment un thème est calculé",
         "Un thème demande trois informations\u00a0: la date, l'heure et le lieu de naissance.\n\n"
         "À partir de l'heure et du lieu, le programme calcule quel signe se levait à l'est à ce moment, "
         "l'Ascendant, et où se trouvaient les planètes. Il utilise pour cela des tables précises établies par des "
         "astronomes."},
    };
}

} // namespace

EducatieSecties GeschiedenisContent::Astroloog(std::string_view taal)
{
    switch (Kies(taal)) {
    case Taal::En:
        return AstroloogEn();
    case Taal::De:
        return AstroloogDe();
    case Taal::Fr:
        return AstroloogFr();
    case Taal::Nl:
        break;
    }
    return AstroloogNl();
}

EducatieSecties GeschiedenisContent::Beginner(std::string_view taal)
{
    switch (Kies(taal)) {
    case Taal::En:
        return BeginnerEn();
    case Taal::De:
        return BeginnerDe();
    case Taal::Fr:
        return BeginnerFr();
    case Taal::Nl:
        break;
    }
    return BeginnerNl();
}

std::array<std::string, GeschiedenisContent::AantalTijdperken>
GeschiedenisContent::TijdperkNamenVoor(std::string_view taal)
{
    switch (Kies(taal)) {
    case Taal::En:
        return {"Antiquity",
                "The East & late antiquity",
                "Persia & the Islamic world",
                "Middle Ages & return",
                "Renaissance & early modern period",
                "Decline & revival",
                "Modern times"};
    case Taal::De:
        return {"Antike",
                "Osten & Spätantike",
                "Persien & die islamische Welt",
                "Mittelalter & Rückkehr",
                "Renaissance & Frühe Neuzeit",
                "Niedergang & Wiederbelebung",
                "Moderne"};
    case Taal::Fr:
        return {"Antiquité",           "L'Orient & l'Antiquité tardive", "La Perse & le monde islamique",
                "Moyen Âge & retour",  "Renaissance & époque moderne",   "Déclin & renouveau",
                "Époque contemporaine"};
    case Taal::Nl:
        break;
    }
    return {"Oudheid",
            "Oosten & laat-antiek",
            "Perzië & de islamitische wereld",
            "Middeleeuwen & terugkeer",
            "Renaissance & vroegmoderne tijd",
            "Verval & heropleving",
            "Moderne tijd"};
}

const GeschiedenisContent::Grenzen& GeschiedenisContent::AstroloogGrenzen()
{
    static const Grenzen grenzen{
        {"Hemelvoortekens in Mesopotamië", 0},
        {"Bagdad en de vertaalbeweging", 2},
        {"Hoe een horoscoop wordt berekend", 6},
    };
    return grenzen;
}

const GeschiedenisContent::Grenzen& GeschiedenisContent::BeginnerGrenzen()
{
    static const Grenzen grenzen{
        {"Tekens aan de hemel", 0},
        {"Hoe een horoscoop wordt berekend", 6},
    };
    return grenzen;
}

std::map<std::size_t, int> GeschiedenisContent::GrensIndices(const Grenzen& grenzen, const EducatieSecties& secties)
{
    std::map<std::size_t, int> uit;
    for (const auto& [titel, tijdperk] : grenzen) {
        for (std::size_t i = 0; i < secties.size(); ++i) {
            if (secties[i].Titel == titel) {
                uit[i] = tijdperk;
                break;
            }
        }
    }
    return uit;
}

} // namespace vdv
