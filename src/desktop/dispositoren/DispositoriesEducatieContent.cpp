#include "desktop/dispositoren/DispositoriesEducatieContent.h"

namespace vdv {

EducatieSecties DispositoriesEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties DispositoriesEducatieContent::ItemsNl()
{
    return {
        {"Wat is een dispositorketen?",
         "Een planeet staat altijd in een teken, en elk teken heeft een heerser. Die heerser noemen we de dispositor "
         "van de planeet: hij 'beschikt' over haar, zoals een gastheer over zijn gast. De dispositor staat zelf ook "
         "weer in een teken, met een eigen heerser, enzovoort. Zo ontstaat een keten."
         "\n\n"
         "Een voorbeeld: de Maan staat in Ram, dus Mars is haar dispositor. Mars staat in Steenbok en wordt "
         "gedisponeerd door Saturnus. Saturnus staat in Waterman, zijn eigen teken: daar eindigt de keten. De Maan "
         "werkt dus via Mars uiteindelijk in dienst van Saturnus."
         "\n\n"
         "De tabel volgt zo'n keten voor elk van de zeven klassieke planeten en noemt elke planeet één keer, op de "
         "plek waar een keten haar het eerst bereikt."},
        {"Eindheerser en lussen",
         "Een keten stopt bij een planeet in haar eigen teken: de eindheerser (✓). Alle planeten waarvan de keten daar "
         "uitkomt, hangen uiteindelijk van haar af. Leiden alle ketens naar één planeet, dan is dat een sterk "
         "middelpunt van de horoscoop; er kunnen er ook twee of meer zijn."
         "\n\n"
         "Staat geen enkele planeet in domicilie, dan lopen de ketens in een lus (↩): twee of meer planeten "
         "disponeren elkaar in een kring, zoals Mars in Weegschaal en Venus in Ram. Er is dan geen eindheerser; de "
         "planeten van de lus delen de leiding en verwijzen steeds naar elkaar."
         "\n\n"
         "De samenvatting onder de tabel noemt de eindheersers, of, als die er niet zijn, de planeten in een lus."},
        {"Wederzijdse receptie",
         "Er is wederzijdse receptie als twee planeten elk in een teken van de ander staan: Venus in Ram (het teken "
         "van Mars) en Mars in Stier (het teken van Venus). Ze ontvangen elkaar als gastheer en kunnen in de "
         "traditie zelfs van plaats ruilen; de samenwerking is vlot, ook zonder aspect."
         "\n\n"
         "Receptie per domicilie weegt het zwaarst, daarna die per verhoging en een gemengde (de een per domicilie, "
         "de ander per verhoging). De lichtere vormen, per tripliciteit, term of decanaat (gezicht), staan er ook "
         "bij. Voor de tripliciteit telt of het een dag- of een nachthoroscoop is; zonder Zon of Ascendant rekent "
         "het scherm met een nachthoroscoop. De schakelaar 'Ptolemeïsche termen' kiest de termentabel van Ptolemeus "
         "in plaats van de Egyptische."},
        {"Klassieke vs. moderne heersers",
         "De klassieke astrologie kent zeven planeten, van de Zon tot en met Saturnus. Zon en Maan heersen elk over "
         "één teken (Leeuw en Kreeft), de andere vijf over twee: Mercurius over Tweelingen en Maagd, Venus over "
         "Stier en Weegschaal, Mars over Ram en Schorpioen, Jupiter over Boogschutter en Vissen, Saturnus over "
         "Steenbok en Waterman."
         "\n\n"
         "Na de ontdekking van Uranus, Neptunus en Pluto kregen die moderne heerschappijen: Uranus over Waterman, "
         "Neptunus over Vissen en Pluto over Schorpioen. Met 'Moderne heersers' aan lopen de ketens via die "
         "planeten en doen ze mee in de recepties; uit staan ze buiten de ketens. Veel traditionele astrologen "
         "houden het bij de zeven, omdat het hele stelsel van waardigheden daarop rust."},
    };
}

EducatieSecties DispositoriesEducatieContent::ItemsEn()
{
    return {
        {"What is a dispositorship chain?",
         "Every planet stands in a sign, and every sign has a ruler. That ruler is the planet's dispositor: it "
         "disposes of the planet as a host does of a guest. The dispositor in turn stands in a sign with a ruler of "
         "its own, and so on, which makes a chain."
         "\n\n"
         "An example: the Moon is in Aries, so Mars is her dispositor. Mars is in Capricorn and is disposed by "
         "Saturn. Saturn is in Aquarius, his own sign, and there the chain ends. Through Mars the Moon works, in the "
         "end, on Saturn's behalf."
         "\n\n"
         "The table follows such a chain for each of the seven classical planets and lists every planet once, where "
         "a chain first reaches it."},
        {"Final dispositors and loops",
         "A chain stops at a planet in its own sign: the final dispositor (✓). Every planet whose chain arrives "
         "there depends on it in the end. When all chains lead to one planet it is a strong focus of the chart; "
         "there may also be two or more."
         "\n\n"
         "When no planet is in its domicile the chains run into a loop (↩): two or more planets dispose of each "
         "other in a circle, such as Mars in Libra and Venus in Aries. There is no final dispositor then; the "
         "planets of the loop share the lead and keep referring to one another."
         "\n\n"
         "The summary under the table names the final dispositors or, when there are none, the planets in a loop."},
        {"Mutual reception",
         "Two planets are in mutual reception when each stands in a sign of the other: Venus in Aries (Mars's sign) "
         "and Mars in Taurus (Venus's sign). They receive each other as hosts and, in the tradition, may even "
         "exchange places; they cooperate readily, even without an aspect."
         "\n\n"
         "Reception by domicile is the strongest, then by exaltation and the mixed kind (one by domicile, the other "
         "by exaltation). The lighter kinds, by triplicity, term or face, are listed as well. Triplicity depends on "
         "whether the chart is diurnal or nocturnal; without the Sun or the Ascendant the screen takes it as a night "
         "chart. The switch 'Ptolemaic terms' uses Ptolemy's table of terms instead of the Egyptian one."},
        {"Classical vs. modern rulers",
         "Classical astrology knows seven planets, the Sun to Saturn. The Sun and the Moon rule one sign each (Leo "
         "and Cancer), the other five two: Mercury Gemini and Virgo, Venus Taurus and Libra, Mars Aries and Scorpio, "
         "Jupiter Sagittarius and Pisces, Saturn Capricorn and Aquarius."
         "\n\n"
         "After their discovery Uranus, Neptune and Pluto were given modern rulerships: Uranus Aquarius, Neptune "
         "Pisces and Pluto Scorpio. With 'Modern rulers' on, the chains pass through these planets and they take "
         "part in the receptions; with it off they stay outside the chains. Many traditional astrologers keep to "
         "the seven, since the whole scheme of dignities rests on them."},
    };
}

EducatieSecties DispositoriesEducatieContent::ItemsDe()
{
    return {
        {"Was ist eine Dispositorenkette?",
         "Jeder Planet steht in einem Zeichen, und jedes Zeichen hat einen Herrscher. Dieser Herrscher ist der "
         "Dispositor des Planeten: Er verfügt über ihn wie ein Gastgeber über seinen Gast. Der Dispositor steht "
         "seinerseits in einem Zeichen mit eigenem Herrscher, und so fort – so entsteht eine Kette."
         "\n\n"
         "Ein Beispiel: Der Mond steht im Widder, sein Dispositor ist also Mars. Mars steht im Steinbock und wird "
         "von Saturn disponiert. Saturn steht im Wassermann, seinem eigenen Zeichen; dort endet die Kette. Über Mars "
         "wirkt der Mond letztlich im Dienst Saturns."
         "\n\n"
         "Die Tabelle verfolgt eine solche Kette für jeden der sieben klassischen Planeten und nennt jeden Planeten "
         "einmal, an der Stelle, an der eine Kette ihn zuerst erreicht."},
        {"Enddispositor und Schleifen",
         "Eine Kette endet bei einem Planeten im eigenen Zeichen: dem Enddispositor (✓). Alle Planeten, deren Kette "
         "dort ankommt, hängen letztlich von ihm ab. Führen alle Ketten zu einem einzigen Planeten, ist er ein "
         "starker Mittelpunkt des Horoskops; es können aber auch zwei oder mehr sein."
         "\n\n"
         "Steht kein Planet im Domizil, laufen die Ketten in eine Schleife (↩): Zwei oder mehr Planeten disponieren "
         "einander im Kreis, etwa Mars in der Waage und Venus im Widder. Dann gibt es keinen Enddispositor; die "
         "Planeten der Schleife teilen sich die Führung und verweisen aufeinander."
         "\n\n"
         "Die Zusammenfassung unter der Tabelle nennt die Enddispositoren oder, wenn es keine gibt, die Planeten "
         "einer Schleife."},
        {"Gegenseitige Rezeption",
         "Zwei Planeten stehen in gegenseitiger Rezeption, wenn jeder in einem Zeichen des anderen steht: Venus im "
         "Widder (dem Zeichen des Mars) und Mars im Stier (dem Zeichen der Venus). Sie nehmen einander als Gastgeber "
         "auf und können nach der Tradition sogar die Plätze tauschen; sie arbeiten gut zusammen, auch ohne Aspekt."
         "\n\n"
         "Am stärksten wiegt die Rezeption über das Domizil, danach die über die Erhöhung und die gemischte (einer "
         "über das Domizil, der andere über die Erhöhung). Die leichteren Formen über Triplizität, Term oder Dekan "
         "(Face) stehen ebenfalls in der Liste. Für die Triplizität zählt, ob es ein Tag- oder Nachthoroskop ist; "
         "ohne Sonne oder Aszendent rechnet die Ansicht mit einem Nachthoroskop. Der Schalter „Ptolemäische Termen“ "
         "nimmt die Termentafel des Ptolemäus statt der ägyptischen."},
        {"Klassische und moderne Herrscher",
         "Die klassische Astrologie kennt sieben Planeten, von der Sonne bis zum Saturn. Sonne und Mond herrschen "
         "über je ein Zeichen (Löwe und Krebs), die übrigen fünf über zwei: Merkur über Zwillinge und Jungfrau, "
         "Venus über Stier und Waage, Mars über Widder und Skorpion, Jupiter über Schütze und Fische, Saturn über "
         "Steinbock und Wassermann."
         "\n\n"
         "Nach ihrer Entdeckung erhielten Uranus, Neptun und Pluto moderne Herrschaften: Uranus über den "
         "Wassermann, Neptun über die Fische und Pluto über den Skorpion. Mit „Moderne Herrscher“ laufen die Ketten "
         "über diese Planeten, und sie nehmen an den Rezeptionen teil; ohne bleiben sie außerhalb der Ketten. Viele "
         "traditionelle Astrologen bleiben bei den sieben, weil das ganze System der Würden auf ihnen beruht."},
    };
}

EducatieSecties DispositoriesEducatieContent::ItemsFr()
{
    return {
        {"Qu'est-ce qu'une chaîne de dispositeurs ?",
         "Toute planète se trouve dans un signe, et chaque signe a un maître. Ce maître est le dispositeur de la "
         "planète : il en dispose comme un hôte de son invité. Le dispositeur occupe à son tour un signe qui a son "
         "propre maître, et ainsi de suite : on obtient une chaîne."
         "\n\n"
         "Un exemple : la Lune est en Bélier, Mars est donc son dispositeur. Mars est en Capricorne et a Saturne "
         "pour dispositeur. Saturne est en Verseau, son propre signe : la chaîne s'arrête là. Par l'intermédiaire "
         "de Mars, la Lune agit finalement au service de Saturne."
         "\n\n"
         "Le tableau suit une telle chaîne pour chacune des sept planètes classiques et cite chaque planète une "
         "seule fois, là où une chaîne l'atteint en premier."},
        {"Dispositeur final et boucles",
         "Une chaîne s'arrête sur une planète dans son propre signe : le dispositeur final (✓). Toutes les planètes "
         "dont la chaîne y aboutit dépendent finalement de lui. Quand toutes les chaînes mènent à une seule planète, "
         "celle-ci devient un centre fort du thème ; il peut aussi y en avoir deux ou davantage."
         "\n\n"
         "Si aucune planète n'est en domicile, les chaînes tournent en boucle (↩) : deux planètes ou plus se "
         "disposent mutuellement en cercle, comme Mars en Balance et Vénus en Bélier. Il n'y a alors pas de "
         "dispositeur final ; les planètes de la boucle se partagent la direction et renvoient sans cesse l'une à "
         "l'autre."
         "\n\n"
         "Le résumé sous le tableau nomme les dispositeurs finaux ou, à défaut, les planètes d'une boucle."},
        {"Réception mutuelle",
         "Deux planètes sont en réception mutuelle quand chacune occupe un signe de l'autre : Vénus en Bélier (signe "
         "de Mars) et Mars en Taureau (signe de Vénus). Elles se reçoivent comme des hôtes et peuvent même, selon la "
         "tradition, échanger leurs places ; elles collaborent aisément, même sans aspect."
         "\n\n"
         "La réception par domicile est la plus forte, puis celle par exaltation et la réception mixte (l'une par "
         "domicile, l'autre par exaltation). Les formes plus légères, par triplicité, terme ou décan (face), sont "
         "également indiquées. La triplicité dépend du caractère diurne ou nocturne du thème ; sans Soleil ni "
         "Ascendant, l'écran le traite comme un thème de nuit. L'option « Termes de Ptolémée » remplace la table "
         "égyptienne des termes par celle de Ptolémée."},
        {"Maîtres classiques et modernes",
         "L'astrologie classique connaît sept planètes, du Soleil à Saturne. Le Soleil et la Lune gouvernent chacun "
         "un signe (le Lion et le Cancer), les cinq autres deux : Mercure les Gémeaux et la Vierge, Vénus le Taureau "
         "et la Balance, Mars le Bélier et le Scorpion, Jupiter le Sagittaire et les Poissons, Saturne le Capricorne "
         "et le Verseau."
         "\n\n"
         "Après leur découverte, Uranus, Neptune et Pluton ont reçu des maîtrises modernes : Uranus le Verseau, "
         "Neptune les Poissons et Pluton le Scorpion. Avec « Maîtres modernes », les chaînes passent par ces "
         "planètes et elles participent aux réceptions ; sans cette option, elles restent hors des chaînes. Beaucoup "
         "d'astrologues traditionnels s'en tiennent aux sept, car tout le système des dignités repose sur elles."},
    };
}

} // namespace vdv
