/*
 * Holds the wording of the rulership topic in Dutch, English, German and French and hands out one
 * language by its number. Each language has its own arrays of sources, option backgrounds and
 * screen references, and a static table inside Heerschap joins them with three running texts. The
 * data consists of constexpr views on string literals, so a lookup builds nothing and the
 * reference it returns stays valid for the whole run. VoorOnderwerp reaches the function through
 * the key "Heerschap", after which MaakRecord copies the views into owned strings. The unnamed
 * namespace lets TijdsherenGeschiedenis.cpp use the same array names without a clash.
 */
#include "localization/geschiedenis/StromingsgeschiedenisTekst.h"

namespace vdv::geschiedenis {
namespace {

// The rulership screen: sign rulers, dispositors and receptions.

// Dutch.

constexpr BronTekst kBronnenNl[] = {
    {"Tetrabiblos", "Ptolemaeus", "ca. 150 n.Chr.",
     "Onderbouwt de tekenheerschappen, verhogingen en tripliciteiten en maakte ze voor eeuwen tot maatstaf.",
     kTetrabiblosUrl},
    {"Anthologies", "Valens", "ca. 150–175 n.Chr.",
     "Praktijkboek met meer dan honderd voorbeeldhoroscopen waarin de heer van een teken en de sekte van de planeten "
     "steeds meewegen.",
     kAnthologiesUrl},
    {"Carmen Astrologicum", "Dorotheus", "ca. 75 n.Chr.",
     "Leerdicht over geboortehoroscopen, bewaard in een Arabische vertaling, met de tripliciteitsheren en hun gebruik "
     "in de duiding.",
     ""},
    {"De receptione (Over receptie)", "Masha'allah", "ca. 800",
     "Het klassieke werk over receptie: laat aan voorbeeldvragen zien hoe planeten elkaar in hun waardigheden "
     "ontvangen en wat dat voor de afloop betekent.",
     ""},
    {"Kitab al-madkhal al-kabir (Groot inleidend werk)", "Abu Ma'shar", "848",
     "Brede inleiding die heerschappen, waardigheden en de betrekkingen tussen planeten ordent; via Latijnse "
     "vertalingen bereikte ze Europa.",
     ""},
    {"Christian Astrology", "Lilly", "1647",
     "Engels handboek dat receptie, dispositie en de puntentelling van de waardigheden voor uurhoek- en "
     "geboorteastrologie vastlegde.",
     ""},
};

// Fields are filled by position: option name, when it was added, by whom, the case for it, the
// case against. All five are string views, so two swapped texts still compile and simply appear in
// each other's place. A comma dropped between two fields also compiles: the neighbouring literals
// join into one and the last field stays empty. The weights 5, 4, 3, 2 and 1 are prose, tied to no
// calculation here; domicile with triplicity reads as 5 + 3 = 8, term with face as 2 + 1 = 3.
// Changing a weight means changing it in four languages.
constexpr OnderbouwingTekst kOnderbouwingenNl[] = {
    {"Antiscion-recepties",
     "Spiegelpunten sinds de Oudheid (Ptolemaeus, Firmicus Maternus); als verbinding in het receptienetwerk een "
     "moderne uitbreiding",
     "Firmicus Maternus, Lilly (uurhoekpraktijk); het netwerk is een moderne toevoeging",
     "Een planeet op het spiegelpunt van een andere staat even ver van de as Kreeft–Steenbok en deelt daardoor haar "
     "daglengte. De traditie las zo'n contact als een verborgen verbinding; in het receptienetwerk toont de optie die "
     "verbindingen naast de gewone recepties.",
     "Klassiek is een spiegelpunt een verbinding, geen receptie in waardigheid. Wie beide in één netwerk opneemt, kan "
     "zwakke contacten overschatten; een krappe orb houdt het netwerk zuiver."},
    {"Receptie-sterkte-score",
     "Puntenschaal van de waardigheden: middeleeuws, bekend uit Lilly (1647); als maat voor recepties modern",
     "Lilly (puntenschaal); moderne uitwerking",
     "Niet elke receptie weegt even zwaar: ontvangst in domicilie zegt meer dan ontvangst in gezicht. De score telt de "
     "betrokken waardigheden op (domicilie 5, verhoging 4, tripliciteit 3, term 2, gezicht 1), zodat sterke en zwakke "
     "recepties uit elkaar te houden zijn.",
     "De oude auteurs beoordeelden recepties in hun samenhang en telden ze niet op. Een getal suggereert een "
     "nauwkeurigheid die de traditie niet claimt."},
};

// The two fields play different parts. The first is Dutch display text that ends in an arrow and
// the title of a screen; the second is a key, spelled exactly like the ones VoorOnderwerp compares
// in its table. Keys stay the same in all four languages, so only the first field is translated.
// The topic's own key, "Heerschap", is left out, since a screen that refers to itself would tell
// the reader nothing new.
constexpr VerwijzingTekst kVerwijzingenNl[] = {
    {"Hoe sterk elke planeet in haar teken staat en welke de almuten is → Digniteiten & Almuten", "Digniteiten"},
    {"Welke heren de perioden van het leven besturen → Hellenistische Tijdsheren", "Tijdsheren"},
    {"Hoe de buitenplaneten als heersers in de zielsevolutie werken → Archetypen & Zielsevolutie", "Archetypen"},
};

// English.

constexpr BronTekst kBronnenEn[] = {
    {"Tetrabiblos", "Ptolemy", "c. 150 CE",
     "Gives the reasons for the sign rulerships, exaltations and triplicities and made them the standard for "
     "centuries.",
     kTetrabiblosUrl},
    {"Anthologies", "Valens", "c. 150–175 CE",
     "A working manual with more than a hundred example charts in which the lord of a sign and the sect of the planets "
     "are always weighed.",
     kAnthologiesUrl},
    {"Carmen Astrologicum", "Dorotheus", "c. 75 CE",
     "A didactic poem on nativities, preserved in an Arabic translation, with the triplicity lords and their use in "
     "judgement.",
     ""},
    {"De receptione (On Reception)", "Masha'allah", "c. 800",
     "The classic work on reception: shows through example questions how planets receive each other in their dignities "
     "and what that means for the outcome.",
     ""},
    {"Kitab al-madkhal al-kabir (The Great Introduction)", "Abu Ma'shar", "848",
     "A broad introduction that orders rulerships, dignities and the relations between planets; its Latin translations "
     "carried it to Europe.",
     ""},
    {"Christian Astrology", "Lilly", "1647",
     "An English manual that fixed reception, disposition and the point scores of the dignities for horary and natal "
     "astrology.",
     ""},
};

// Entries keep the order of the Dutch array, antiscion first and score second, because MaakRecord
// copies them in array order and nothing sorts them later in that function. For the axis named in
// the first entry, take a planet at 10 Taurus, which is longitude 40. Its mirror point is 180 - 40
// = 140, or 20 Leo, and both lie 50 degrees from the start of Cancer at 90. That equal distance is
// why the text speaks of a shared length of day, and it helps when checking a reworded
// translation.
constexpr OnderbouwingTekst kOnderbouwingenEn[] = {
    {"Antiscion receptions",
     "Antiscia since antiquity (Ptolemy, Firmicus Maternus); as a link in the reception network a modern extension",
     "Firmicus Maternus, Lilly (horary practice); the network is a modern addition",
     "A planet at another's antiscion lies as far from the Cancer–Capricorn axis and so shares the length of its day. "
     "Tradition read such a contact as a hidden connection; in the reception network the option shows these links "
     "beside the ordinary receptions.",
     "Classically an antiscion is a connection, not a reception by dignity. Putting both in one network can overrate "
     "weak contacts; a tight orb keeps the network clean."},
    {"Reception strength score",
     "Point scale of the dignities: medieval, known from Lilly (1647); as a measure of receptions modern",
     "Lilly (point scale); modern elaboration",
     "Not every reception weighs the same: reception by domicile says more than reception by face. The score adds up "
     "the dignities involved (domicile 5, exaltation 4, triplicity 3, term 2, face 1), so that strong and weak "
     "receptions can be told apart.",
     "The old authors judged receptions in context and did not add them up. A number suggests a precision the "
     "tradition does not claim."},
};

// Here the title and the key visibly part ways: the text ends in "Dignities & Almuten" while the
// key beside it remains "Digniteiten". Translating the key as well would break the match, because
// VoorOnderwerp compares whole strings and knows no English names for topics. The array takes its
// length from its entries and the span in the table picks that length up, so a fourth reference
// needs no count changed. It does need adding to the other three languages by hand, as no entry is
// borrowed from another language.
constexpr VerwijzingTekst kVerwijzingenEn[] = {
    {"How strongly each planet stands in its sign and which is the almuten → Dignities & Almuten", "Digniteiten"},
    {"Which lords govern the periods of life → Hellenistic Time Lords", "Tijdsheren"},
    {"How the outer planets work as rulers in the soul's evolution → Archetypes & Soul Evolution", "Archetypen"},
};

// German.

constexpr BronTekst kBronnenDe[] = {
    {"Tetrabiblos", "Ptolemäus", "um 150 n. Chr.",
     "Begründet die Zeichenherrschaften, Erhöhungen und Triplizitäten und machte sie für Jahrhunderte zum Maßstab.",
     kTetrabiblosUrl},
    {"Anthologies", "Valens", "um 150–175 n. Chr.",
     "Ein Praxisbuch mit über hundert Beispielhoroskopen, in denen der Herr eines Zeichens und die Sekte der Planeten "
     "stets mitgewogen werden.",
     kAnthologiesUrl},
    {"Carmen Astrologicum", "Dorotheos", "um 75 n. Chr.",
     "Lehrgedicht über Geburtshoroskope, in arabischer Übersetzung erhalten, mit den Triplizitätsherrschern und ihrem "
     "Gebrauch in der Deutung.",
     ""},
    {"De receptione (Über die Rezeption)", "Masha'allah", "um 800",
     "Das klassische Werk über die Rezeption: Es zeigt an Beispielfragen, wie Planeten einander in ihren Würden "
     "aufnehmen und was das für den Ausgang bedeutet.",
     ""},
    {"Kitab al-madkhal al-kabir (Große Einführung)", "Abu Ma'shar", "848",
     "Umfassende Einführung, die Herrschaften, Würden und die Beziehungen der Planeten ordnet; über ihre lateinischen "
     "Übersetzungen gelangte sie nach Europa.",
     ""},
    {"Christian Astrology", "Lilly", "1647",
     "Englisches Handbuch, das Rezeption, Disposition und die Punktwerte der Würden für Stunden- und Geburtsastrologie "
     "festlegte.",
     ""},
};

// The option name is translated too, "Antiszion-Rezeptionen" here against "Antiscion receptions"
// in English, so it is display text and cannot serve as a key across languages. What the four
// arrays share is position: index 0 is the antiscion option and index 1 the score. Reordering one
// array alone would leave its texts correct but break that correspondence. Long texts are split
// into neighbouring literals that the compiler joins without adding anything, which is why the
// pieces end in a space where a word ends; without it two words would run together.
constexpr OnderbouwingTekst kOnderbouwingenDe[] = {
    {"Antiszion-Rezeptionen",
     "Spiegelpunkte seit der Antike (Ptolemäus, Firmicus Maternus); als Verbindung im Rezeptionsnetz eine moderne "
     "Erweiterung",
     "Firmicus Maternus, Lilly (Stundenastrologie); das Netz ist eine moderne Ergänzung",
     "Ein Planet im Spiegelpunkt eines anderen steht ebenso weit von der Achse Krebs–Steinbock entfernt und teilt "
     "daher dessen Tageslänge. Die Tradition las einen solchen Kontakt als verborgene Verbindung; im Rezeptionsnetz "
     "zeigt die Option diese Verbindungen neben den gewöhnlichen Rezeptionen.",
     "Klassisch ist ein Spiegelpunkt eine Verbindung, keine Rezeption durch Würde. Wer beides in ein Netz aufnimmt, "
     "kann schwache Kontakte überbewerten; ein enger Orbis hält das Netz sauber."},
    {"Punktwert der Rezeptionsstärke",
     "Punkteskala der Würden: mittelalterlich, bekannt aus Lilly (1647); als Maß für Rezeptionen modern",
     "Lilly (Punkteskala); moderne Ausarbeitung",
     "Nicht jede Rezeption wiegt gleich: Eine Aufnahme durch Domizil sagt mehr als eine durch Gesicht. Der Wert zählt "
     "die beteiligten Würden zusammen (Domizil 5, Erhöhung 4, Triplizität 3, Term 2, Gesicht 1), sodass sich starke "
     "und schwache Rezeptionen unterscheiden lassen.",
     "Die alten Autoren beurteilten Rezeptionen im Zusammenhang und zählten sie nicht zusammen. Eine Zahl täuscht eine "
     "Genauigkeit vor, die die Tradition nicht beansprucht."},
};

// The last entry is spread over two lines but still has two fields, because a comma closes the
// first literal. Leaving out that comma would glue "Archetypen" onto the visible sentence and
// leave the key empty, and the compiler would accept it, since an aggregate may have fewer
// initialisers than members. The same holds for a key put first by mistake: both members are
// string views, so the type system cannot tell a sentence from a key.
constexpr VerwijzingTekst kVerwijzingenDe[] = {
    {"Wie stark jeder Planet in seinem Zeichen steht und welcher der Almuten ist → Würden & Almuten", "Digniteiten"},
    {"Welche Herrscher die Abschnitte des Lebens regieren → Hellenistische Zeitherrscher", "Tijdsheren"},
    {"Wie die äußeren Planeten als Herrscher in der Seelenentwicklung wirken → Archetypen & Seelenentwicklung",
     "Archetypen"},
};

// French.

constexpr BronTekst kBronnenFr[] = {
    {"Tetrabiblos", "Ptolémée", "vers 150 apr. J.-C.",
     "Justifie les maîtrises des signes, les exaltations et les triplicités, et en fit la norme pendant des siècles.",
     kTetrabiblosUrl},
    {"Anthologies", "Valens", "vers 150–175 apr. J.-C.",
     "Manuel pratique de plus de cent thèmes d'exemple, où le maître d'un signe et la secte des planètes entrent "
     "toujours en compte.",
     kAnthologiesUrl},
    {"Carmen Astrologicum", "Dorothée", "vers 75 apr. J.-C.",
     "Poème didactique sur les thèmes de naissance, conservé dans une traduction arabe, avec les maîtres des "
     "triplicités et leur emploi dans l'interprétation.",
     ""},
    {"De receptione (De la réception)", "Masha'allah", "vers 800",
     "L'ouvrage classique sur la réception\u00A0: il montre par des questions d'exemple comment les planètes se "
     "reçoivent dans leurs dignités et ce que cela signifie pour l'issue.",
     ""},
    {"Kitab al-madkhal al-kabir (Grande Introduction)", "Abu Ma'shar", "848",
     "Vaste introduction qui ordonne les maîtrises, les dignités et les relations entre planètes\u00A0; ses "
     "traductions latines la firent connaître en Europe.",
     ""},
    {"Christian Astrology", "Lilly", "1647",
     "Manuel anglais qui fixa la réception, la disposition et le barème des dignités pour l'astrologie horaire et "
     "natale.",
     ""},
};

constexpr OnderbouwingTekst kOnderbouwingenFr[] = {
    {"Réceptions par antiscie",
     "Antiscies depuis l'Antiquité (Ptolémée, Firmicus Maternus)\u00A0; comme lien du réseau des réceptions, une "
     "extension moderne",
     "Firmicus Maternus, Lilly (pratique horaire)\u00A0; le réseau est un ajout moderne",
     "Une planète à l'antiscie d'une autre se trouve à la même distance de l'axe Cancer–Capricorne et partage ainsi la "
     "durée de son jour. La tradition lisait ce contact comme un lien caché\u00A0; dans le réseau des réceptions, "
     "l'option montre ces liens à côté des réceptions ordinaires.",
     "Classiquement, une antiscie est un lien, non une réception par dignité. Réunir les deux dans un même réseau peut "
     "surestimer des contacts faibles\u00A0; un orbe serré garde le réseau lisible."},
    {"Score de force des réceptions",
     "Barème des dignités\u00A0: médiéval, connu par Lilly (1647)\u00A0; comme mesure des réceptions, moderne",
     "Lilly (barème)\u00A0; élaboration moderne",
     "Toutes les réceptions ne se valent pas\u00A0: une réception par domicile dit davantage qu'une réception par "
     "face. Le score additionne les dignités en jeu (domicile 5, exaltation 4, triplicité 3, terme 2, face 1), ce qui "
     "permet de distinguer les réceptions fortes des faibles.",
     "Les auteurs anciens jugeaient les réceptions dans leur contexte et ne les additionnaient pas. Un chiffre suggère "
     "une précision que la tradition ne revendique pas."},
};

// Accents belong in the first field and not in the second: the title reads "Archétypes" but the
// key stays "Archetypen". A key written with the French spelling would match no row in
// VoorOnderwerp, and looking it up would give the entry with dashes instead of a text, without an
// error. The order of the three targets, dignities, time lords, archetypes, is the same as in the
// other languages and is the order in which MaakRecord puts them in the list.
constexpr VerwijzingTekst kVerwijzingenFr[] = {
    {"La force de chaque planète dans son signe et l'almuten du thème → Dignités & almuten", "Digniteiten"},
    {"Les maîtres qui gouvernent les périodes de la vie → Maîtres du temps hellénistiques", "Tijdsheren"},
    {"Le rôle des planètes transsaturniennes comme maîtres dans l'évolution de l'âme → Archétypes & évolution de l'âme",
     "Archetypen"},
};

} // namespace

// Returns the rulership texts for a place in the language tables, as a reference into static data;
// the caller neither owns nor frees it. The argument must be 0 to 3, because the function does no
// range check of its own. VoorOnderwerp meets this by calling it only when TaalTabelIndex has
// given a value. The signature has to stay the same as that of the other topics, since its address
// is stored in a table of function pointers of one type.
const StromingsgeschiedenisTekst& Heerschap(std::size_t taal)
{
    // Static is needed here because the function returns a reference to a row; an ordinary local
    // array would be gone once the function returned. The row's place is its language number, so
    // rows may not be reordered: 0 nl, 1 en, 2 de, 3 fr. Within a row come introduction, origin,
    // sources, later development, option backgrounds and references. The array types differ, so
    // putting sources where backgrounds belong does not compile. An array of the right kind but
    // the wrong language does compile, so check that the suffixes Nl, En, De and Fr agree within
    // each row.
    static constexpr StromingsgeschiedenisTekst kTeksten[] = {
        {"Heerschap verbindt elke planeet met de heer van het teken waarin ze staat. Die heer ontvangt haar als gast "
         "en zorgt voor wat zij betekent; zo ontstaan dispositorketens die eindigen bij een eindheerser of in een "
         "kring van planeten die elkaar beheersen. Staan twee planeten elk in een waardigheid van de ander, dan "
         "ontvangen ze elkaar: een receptie, die een aspect steun geeft of een moeizame verhouding verzacht.",
         "De tekenheerschappen stammen uit de Hellenistische astrologie van Egypte, rond het begin van onze "
         "jaartelling. De zeven zichtbare planeten kregen de tekens in de volgorde van hun omloop: de Zon de Leeuw en "
         "de Maan de Kreeft, daarna Mercurius Tweelingen en Maagd, Venus Stier en Weegschaal, Mars Ram en Schorpioen, "
         "Jupiter Boogschutter en Vissen en Saturnus Steenbok en Waterman. Dorotheus en Valens duidden met deze heren "
         "in de 1e en 2e eeuw; Ptolemaeus gaf het stelsel in de Tetrabiblos een natuurfilosofische onderbouwing. De "
         "leer van de receptie werd in de 8e en 9e eeuw door Perzische en Arabische astrologen uitgewerkt, het "
         "uitvoerigst door Masha'allah.",
         kBronnenNl,
         "Met de wetenschappelijke revolutie verdween de astrologie in de 18e eeuw van de universiteiten, en "
         "waardigheden en recepties raakten grotendeels buiten gebruik. Na de ontdekking van Uranus (1781), Neptunus "
         "(1846) en Pluto (1930) gaven astrologen van de 19e en 20e eeuw hun Waterman, Vissen en Schorpioen, en de "
         "psychologische astrologie werkte verder met tien heersers. Sinds de jaren 1980 brengen herdrukken van "
         "Christian Astrology en nieuwe vertalingen van Griekse, Arabische en Latijnse teksten de klassieke "
         "heerschappen en de receptie terug in de praktijk, naast de moderne heersers.",
         kOnderbouwingenNl, kVerwijzingenNl},
        {"Rulership links every planet to the lord of the sign it occupies. That lord receives it as a guest and looks "
         "after what it signifies; so dispositor chains arise that end in a final dispositor or in a loop of planets "
         "ruling one another. When two planets each stand in a dignity of the other, they receive each other: a "
         "reception, which lends an aspect support or softens a difficult relationship.",
         "The sign rulerships come from the Hellenistic astrology of Egypt around the beginning of the Common Era. The "
         "seven visible planets were given the signs in the order of their orbits: the Sun Leo and the Moon Cancer, "
         "then Mercury Gemini and Virgo, Venus Taurus and Libra, Mars Aries and Scorpio, Jupiter Sagittarius and "
         "Pisces, and Saturn Capricorn and Aquarius. Dorotheus and Valens judged charts by these lords in the 1st and "
         "2nd centuries; Ptolemy gave the scheme a basis in natural philosophy in the Tetrabiblos. The doctrine of "
         "reception was worked out by Persian and Arabic astrologers in the 8th and 9th centuries, most fully by "
         "Masha'allah.",
         kBronnenEn,
         "With the scientific revolution astrology left the universities in the 18th century, and dignities and "
         "receptions largely fell out of use. After the discovery of Uranus (1781), Neptune (1846) and Pluto (1930), "
         "astrologers of the 19th and 20th centuries gave them Aquarius, Pisces and Scorpio, and psychological "
         "astrology carried on with ten rulers. Since the 1980s, reprints of Christian Astrology and new translations "
         "of Greek, Arabic and Latin texts have brought the classical rulerships and reception back into practice, "
         "alongside the modern rulers.",
         kOnderbouwingenEn, kVerwijzingenEn},
        {"Die Herrschaft verbindet jeden Planeten mit dem Herrn des Zeichens, in dem er steht. Dieser Herr nimmt ihn "
         "als Gast auf und sorgt für das, was er bedeutet; so entstehen Dispositorenketten, die in einem Enddispositor "
         "oder in einem Kreis einander beherrschender Planeten enden. Steht jeder von zwei Planeten in einer Würde des "
         "anderen, so nehmen sie einander auf: eine Rezeption, die einen Aspekt stützt oder ein schwieriges Verhältnis "
         "mildert.",
         "Die Zeichenherrschaften stammen aus der hellenistischen Astrologie Ägyptens um die Zeitenwende. Die sieben "
         "sichtbaren Planeten erhielten die Zeichen in der Reihenfolge ihrer Umläufe: die Sonne den Löwen und der Mond "
         "den Krebs, dann Merkur Zwillinge und Jungfrau, Venus Stier und Waage, Mars Widder und Skorpion, Jupiter "
         "Schütze und Fische und Saturn Steinbock und Wassermann. Dorotheos und Valens deuteten im 1. und 2. "
         "Jahrhundert mit diesen Herrschern; Ptolemäus gab dem System in der Tetrabiblos eine naturphilosophische "
         "Begründung. Die Lehre von der Rezeption arbeiteten persische und arabische Astrologen im 8. und 9. "
         "Jahrhundert aus, am ausführlichsten Masha'allah.",
         kBronnenDe,
         "Mit der wissenschaftlichen Revolution verschwand die Astrologie im 18. Jahrhundert von den Universitäten, "
         "und Würden und Rezeptionen gerieten weitgehend außer Gebrauch. Nach der Entdeckung von Uranus (1781), Neptun "
         "(1846) und Pluto (1930) gaben ihnen Astrologen des 19. und 20. Jahrhunderts Wassermann, Fische und Skorpion, "
         "und die psychologische Astrologie arbeitete mit zehn Herrschern weiter. Seit den 1980er-Jahren holen "
         "Nachdrucke von Christian Astrology und neue Übersetzungen griechischer, arabischer und lateinischer Texte "
         "die klassischen Herrschaften und die Rezeption wieder in die Praxis, neben den modernen Herrschern.",
         kOnderbouwingenDe, kVerwijzingenDe},
        {"La maîtrise relie chaque planète au maître du signe qu'elle occupe. Ce maître la reçoit comme son hôte et "
         "prend soin de ce qu'elle signifie\u00A0; ainsi naissent des chaînes de dispositeurs qui aboutissent à un "
         "dispositeur final ou à une boucle de planètes qui se gouvernent mutuellement. Lorsque deux planètes se "
         "trouvent chacune dans une dignité de l'autre, elles se reçoivent\u00A0: c'est une réception, qui soutient un "
         "aspect ou adoucit une relation difficile.",
         "Les maîtrises des signes viennent de l'astrologie hellénistique d'Égypte, vers le début de notre ère. Les "
         "sept planètes visibles reçurent les signes dans l'ordre de leurs révolutions\u00A0: le Soleil le Lion et la "
         "Lune le Cancer, puis Mercure les Gémeaux et la Vierge, Vénus le Taureau et la Balance, Mars le Bélier et le "
         "Scorpion, Jupiter le Sagittaire et les Poissons, Saturne le Capricorne et le Verseau. Dorothée et Valens "
         "interprétaient les thèmes avec ces maîtres aux Ier et IIe siècles\u00A0; Ptolémée donna au système un "
         "fondement de philosophie naturelle dans la Tétrabible. La doctrine de la réception fut développée par les "
         "astrologues persans et arabes aux VIIIe et IXe siècles, de la façon la plus complète par Masha'allah.",
         kBronnenFr,
         "Avec la révolution scientifique, l'astrologie quitta les universités au XVIIIe siècle, et dignités et "
         "réceptions tombèrent largement en désuétude. Après la découverte d'Uranus (1781), de Neptune (1846) et de "
         "Pluton (1930), les astrologues des XIXe et XXe siècles leur attribuèrent le Verseau, les Poissons et le "
         "Scorpion, et l'astrologie psychologique continua avec dix maîtres. Depuis les années 1980, les rééditions de "
         "Christian Astrology et de nouvelles traductions de textes grecs, arabes et latins ramènent les maîtrises "
         "classiques et la réception dans la pratique, à côté des maîtres modernes.",
         kOnderbouwingenFr, kVerwijzingenFr},
    };
    // For taal 2 this picks the third row, the German one, whose spans then point at 6 sources, 2
    // option backgrounds and 3 references. Four rows mean that 3 is the highest valid index; 4
    // would read past the end, which is undefined behaviour and not an empty result. A fifth
    // language therefore needs its row here, and in the other topics' tables, before
    // TaalTabelIndex may give the number 4.
    return kTeksten[taal];
}

} // namespace vdv::geschiedenis
