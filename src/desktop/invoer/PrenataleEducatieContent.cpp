#include "desktop/invoer/PrenataleEducatieContent.h"

namespace vdv {

PrenataleEducatieContent::Set PrenataleEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

PrenataleEducatieContent::Set PrenataleEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

PrenataleEducatieContent::Set PrenataleEducatieContent::BeginnerNl()
{
    return {
        {"Wat is een prenatale horoscoop?",
         "Een prenatale horoscoop is de kaart van de laatste Nieuwe of Volle Maan vlak vóór je geboorte. Hij wordt "
         "getrokken voor dat moment, maar voor je geboorteplaats, zodat de huizen op dezelfde horizon liggen als die "
         "van je eigen radix. Astrologen kijken al eeuwen naar dit moment als een soort voorspel: vlak voor je komst "
         "ontmoetten Zon en Maan elkaar of stonden ze tegenover elkaar."
         "\r\n\r\n#"
         "De maan vóór je eerste ademhaling"
         "\r\n"
         "Zie het als de maanfase die in gang was gezet toen je onderweg was. Hij vervangt je geboortehoroscoop niet; "
         "hij laat zien in welk ritme van de Maan je geboren bent."},
        {"Nieuwe Maan of Volle Maan?",
         "Welke van de twee je krijgt, hangt af van de Maan bij je geboorte. Was de Maan wassend, dan was de laatste "
         "ontmoeting van Zon en Maan vóór je geboorte een Nieuwe Maan. Was de Maan afnemend, dan was de laatste "
         "syzygie een Volle Maan, toen Zon en Maan tegenover elkaar aan de hemel stonden."
         "\r\n\r\n#"
         "Wassend of afnemend"
         "\r\n"
         "Een geboorte bij wassende Maan wordt vaak gelezen als opbouwen en beginnen; een geboorte bij afnemende Maan "
         "als rijpen, delen en loslaten. Zie dit als een kleur, niet als een oordeel: de rest van de kaart zegt veel "
         "meer."},
        {"Syzygie, lunatie en eclips — wat is het verschil?",
         "Het programma biedt drie verwante kaarten. De syzygie is de laatste Nieuwe of Volle Maan vóór de geboorte, "
         "welke van de twee het laatst kwam. De lunatie is altijd de laatste Nieuwe Maan, ook als er daarna nog een "
         "Volle Maan was. De eclipskaart hoort bij de laatste zons- of maansverduistering vóór je geboorte."
         "\r\n\r\n#"
         "Drie nabije momenten"
         "\r\n"
         "Vaak vallen twee ervan samen, bijvoorbeeld als de laatste syzygie een Nieuwe Maan was: dan zijn syzygie en "
         "lunatie hetzelfde moment. De eclips kan tot ongeveer een half jaar vóór de geboorte liggen, want "
         "verduisteringen komen in seizoenen."},
        {"Wat kun je ermee?",
         "Gebruik de prenatale horoscoop als achtergrondkaart naast je radix. Let op het teken en de graad van het "
         "syzygiepunt, op de planeet die over dat teken heerst en op de plaats van die heerser in je "
         "geboortehoroscoop. Planeten in je radix die een nauw aspect met het punt maken, dragen volgens de traditie "
         "het thema ervan."
         "\r\n\r\n#"
         "Een gevoelig punt"
         "\r\n"
         "De graad van de syzygie werkt vaak als gevoelig punt: als een transiterende of geprogresseerde planeet hem "
         "bereikt, kunnen de zaken waar hij voor staat op de voorgrond komen. Houd de orbs klein, een of twee graden, "
         "en let op herhaalde contacten."},
    };
}

PrenataleEducatieContent::Set PrenataleEducatieContent::AstroloogNl()
{
    return {
        {"De prenatale syzygie: definitie en oorsprong",
         "De prenatale syzygie is de conjunctie of oppositie van de lichten die als laatste aan de geboorte "
         "voorafging. Hellenistische en middeleeuwse auteurs rekenden haar tot de zwaarwegende punten van een "
         "nativiteit, naast de lichten, de Ascendant en het Lot van Fortuna, en gebruikten haar bij het bepalen van de "
         "hyleg en de levensduur. Het programma zoekt vanaf de geboorte terug naar de laatste exacte conjunctie en de "
         "laatste exacte oppositie in lengte en neemt de laatste van de twee."
         "\r\n\r\n#"
         "Een klassieke pijler"
         "\r\n"
         "Ptolemaeus gebruikt haar om de graad van de Ascendant te verbeteren en telt haar tot de plaatsen die als "
         "hyleg kunnen dienen; latere auteurs lezen de graad van de syzygie en haar heer naast de andere "
         "significatoren van lichaam en leven."},
        {"Syzygie, lunatie en eclips onderscheiden",
         "Hier worden drie keuzes gemaakt. De syzygie neemt de laatste van de laatste Nieuwe Maan en de laatste Volle "
         "Maan. De lunatie neemt altijd de laatste Nieuwe Maan, zodat zij bij een geboorte onder afnemende Maan "
         "ongeveer twee weken vóór de syzygie ligt. De eclipskeuze neemt de laatste zons- of maansverduistering vóór "
         "de geboorte en geeft haar soort: totaal, ringvormig of gedeeltelijk."
         "\r\n\r\n#"
         "Drie keuzes"
         "\r\n"
         "Is de Maan bij de geboorte wassend, dan zijn syzygie en lunatie dezelfde conjunctie en vallen beide kaarten "
         "samen. De eclipskaart staat apart: een eclips is een syzygie dicht bij de knopen, en de laatste kan maanden "
         "terug liggen."},
        {"Het syzygiepunt lezen",
         "Lees de graad van de syzygie naar teken, naar het huis waarin hij in de natale huizen valt, naar zijn heer "
         "en naar de nauwe aspecten die natale planeten ermee maken. Een weldoener op of bij het punt steunt de zaken "
         "van dat huis; een kwaadwillende daar laat zien waar moeite of spanning zich verzamelt. De heer van de "
         "syzygie, goed of slecht geplaatst in de nativiteit, kleurt hoe vlot die zaken verlopen."
         "\r\n\r\n#"
         "Achtergrondgetuigenis, geen tweede leven"
         "\r\n"
         "De syzygie voegt getuigenis toe aan de radix; zij beschrijft geen tweede persoonlijkheid. Geef haar gewicht "
         "waar zij herhaalt wat de nativiteit al toont, en weinig gewicht waar zij alleen staat."},
        {"De prenatale eclips als gevoelige graad",
         "Een verduistering vóór de geboorte laat een graad achter die veel astrologen als blijvend gevoelig voor de "
         "geborene beschouwen. Noteer teken en graad, of het een zons- of maansverduistering was, en de natale "
         "planeten en hoeken binnen een of twee graden. Een prenatale eclips op een hoek of op een licht krijgt "
         "meestal meer gewicht dan een die niets raakt."
         "\r\n\r\n#"
         "Activering in de tijd"
         "\r\n"
         "Transits van de trage planeten over de eclipsgraad, de terugkeer van verduisteringen naar dezelfde graad "
         "zo'n negentien jaar later en geprogresseerde planeten of hoeken die hem bereiken, zijn de tijden waarop men "
         "de thema's ervan in het leven zoekt."},
    };
}

PrenataleEducatieContent::Set PrenataleEducatieContent::BeginnerEn()
{
    return {
        {"What is a prenatal chart?",
         "A prenatal chart is the chart of the last New Moon or Full Moon before you were born. It is cast for that "
         "moment, but for your place of birth, so its houses fall on the same horizon as your own birth chart. "
         "Astrologers have looked at this moment for many centuries as a kind of prelude: the Sun and Moon met or "
         "faced each other shortly before your arrival."
         "\r\n\r\n#"
         "The moon before your first breath"
         "\r\n"
         "Think of it as the phase of the Moon that was set in motion when you were on your way. It does not replace "
         "your birth chart; it shows the lunar rhythm you were born into."},
        {"New Moon or Full Moon?",
         "Which of the two you get depends on the Moon at your birth. If the Moon was growing (waxing), the last "
         "meeting of Sun and Moon before your birth was a New Moon. If the Moon was shrinking (waning), the last "
         "syzygy was a Full Moon, when the Sun and Moon stood opposite each other in the sky."
         "\r\n\r\n#"
         "Waxing or waning"
         "\r\n"
         "A birth under a waxing Moon is often read as building up, starting things; a birth under a waning Moon as "
         "ripening, sharing and letting go. Treat these as flavours, not as verdicts: the rest of the chart says far "
         "more."},
        {"Syzygy, lunation and eclipse — what's the difference?",
         "The program offers three related charts. The syzygy is the last New or Full Moon before birth, whichever "
         "came later. The lunation is always the last New Moon, even when a Full Moon followed it. The eclipse chart "
         "is cast for the nearest solar or lunar eclipse before your birth."
         "\r\n\r\n#"
         "Three nearby moments"
         "\r\n"
         "Often two of them fall on the same day, for example when the last syzygy was a New Moon: then syzygy and "
         "lunation are one and the same moment. The eclipse can lie up to about six months before birth, because "
         "eclipses come in seasons."},
        {"What can you do with it?",
         "Use the prenatal chart as a background chart beside your birth chart. Note the sign and degree of the syzygy "
         "point, the planet that rules that sign and where that ruler stands in your birth chart. Planets in your "
         "birth chart that aspect the point closely are said to carry its theme."
         "\r\n\r\n#"
         "A sensitive point"
         "\r\n"
         "The degree of the syzygy often acts as a sensitive point: when a transiting planet or a progressed planet "
         "reaches it, the matters it stands for may come to the fore. Keep orbs small, one or two degrees, and look "
         "for repeated contacts."},
    };
}

PrenataleEducatieContent::Set PrenataleEducatieContent::AstroloogEn()
{
    return {
        {"The prenatal syzygy: definition and origin",
         "The prenatal syzygy is the conjunction or opposition of the luminaries that last preceded the birth. "
         "Hellenistic and medieval authors counted it among the weighty points of a nativity, beside the luminaries, "
         "the Ascendant and the Part of Fortune, and used it in judging the hyleg and the length of life. The program "
         "finds the moment by searching back from the birth for the last exact conjunction and the last exact "
         "opposition in longitude and taking the later of the two."
         "\r\n\r\n#"
         "A classical pillar"
         "\r\n"
         "Ptolemy uses it to correct the degree of the Ascendant and counts it among the places that may serve as "
         "hyleg; later authors read the syzygy's degree and its lord beside the other significators of body and life."},
        {"Distinguishing syzygy, lunation and eclipse",
         "Three selections are made here. The syzygy takes the later of the last New Moon and the last Full Moon. The "
         "lunation always takes the last New Moon, so for a birth under a waning Moon it lies about two weeks before "
         "the syzygy. The eclipse selection takes the last solar or lunar eclipse before birth and gives its kind: "
         "total, annular or partial."
         "\r\n\r\n#"
         "Three selections"
         "\r\n"
         "When the Moon at birth is waxing, syzygy and lunation are the same conjunction and the two charts coincide. "
         "The eclipse chart is a separate consideration: an eclipse is a syzygy near the nodes, and the last one may "
         "lie months back."},
        {"Reading the syzygy point",
         "Read the syzygy degree by sign, by the house it falls in on the natal houses, by its lord and by the close "
         "aspects natal planets make to it. A benefic on or with the point supports the matters of its house; a "
         "malefic there marks where effort or strain collects. The lord of the syzygy, well or poorly placed in the "
         "nativity, colours how readily those matters unfold."
         "\r\n\r\n#"
         "Background testimony, not a second life"
         "\r\n"
         "The syzygy adds testimony to the natal chart; it does not describe a second personality. Give it weight "
         "where it repeats what the nativity already shows, and little weight where it stands alone."},
        {"The prenatal eclipse as a sensitive degree",
         "An eclipse before birth leaves a degree that many astrologers treat as lastingly sensitive for the native. "
         "Note the sign and degree, whether it was solar or lunar, and the natal planets and angles within a degree or "
         "two. A prenatal eclipse on an angle or on a luminary is usually given more weight than one that contacts "
         "nothing."
         "\r\n\r\n#"
         "Activation over time"
         "\r\n"
         "Transits of the slow planets over the eclipse degree, the return of eclipses to the same degree some "
         "nineteen years later, and progressed planets or angles reaching it are the times when its themes are looked "
         "for in the life."},
    };
}

PrenataleEducatieContent::Set PrenataleEducatieContent::BeginnerDe()
{
    return {
        {"Was ist ein pränatales Horoskop?",
         "Ein pränatales Horoskop ist das Horoskop des letzten Neumonds oder Vollmonds kurz vor Ihrer Geburt. Es "
         "wird für diesen Augenblick berechnet, aber für Ihren Geburtsort, sodass seine Häuser auf demselben "
         "Horizont liegen wie die Ihres Radix. Astrologen betrachten diesen Moment seit Jahrhunderten als eine "
         "Art Vorspiel: Kurz vor Ihrer Ankunft trafen sich Sonne und Mond oder standen einander "
         "gegenüber.\r\n\r\n#Der Mond vor Ihrem ersten Atemzug\r\nSehen Sie es als die Mondphase, die in Gang "
         "gekommen war, als Sie unterwegs waren. Es ersetzt Ihr Geburtshoroskop nicht; es zeigt den Rhythmus des "
         "Mondes, in den Sie hineingeboren wurden."},
        {"Neumond oder Vollmond?",
         "Welcher der beiden es ist, hängt vom Mond bei Ihrer Geburt ab. War der Mond zunehmend, dann war die "
         "letzte Begegnung von Sonne und Mond vor Ihrer Geburt ein Neumond. War der Mond abnehmend, dann war die "
         "letzte Syzygie ein Vollmond, als Sonne und Mond einander am Himmel gegenüberstanden.\r\n\r\n#Zunehmend "
         "oder abnehmend\r\nEine Geburt bei zunehmendem Mond wird oft als Aufbauen und Beginnen gelesen, eine "
         "Geburt bei abnehmendem Mond als Reifen, Teilen und Loslassen. Nehmen Sie das als Färbung, nicht als "
         "Urteil: Der Rest des Horoskops sagt weit mehr."},
        {"Syzygie, Lunation und Finsternis — was ist der Unterschied?",
         "Das Programm bietet drei verwandte Horoskope. Die Syzygie ist der letzte Neu- oder Vollmond vor der "
         "Geburt, je nachdem, welcher später kam. Die Lunation ist immer der letzte Neumond, auch wenn danach "
         "noch ein Vollmond folgte. Das Finsternishoroskop gilt der letzten Sonnen- oder Mondfinsternis vor Ihrer "
         "Geburt.\r\n\r\n#Drei nahe Momente\r\nOft fallen zwei davon zusammen, etwa wenn die letzte Syzygie ein "
         "Neumond war: Dann sind Syzygie und Lunation derselbe Moment. Die Finsternis kann bis zu etwa einem "
         "halben Jahr vor der Geburt liegen, denn Finsternisse kommen in Zeiträumen."},
        {"Was kann man damit anfangen?",
         "Nutzen Sie das pränatale Horoskop als Hintergrundhoroskop neben Ihrem Radix. Achten Sie auf Zeichen und "
         "Grad des Syzygiepunkts, auf den Planeten, der dieses Zeichen beherrscht, und darauf, wo dieser "
         "Herrscher in Ihrem Geburtshoroskop steht. Planeten im Radix, die einen engen Aspekt zum Punkt bilden, "
         "tragen nach der Überlieferung sein Thema.\r\n\r\n#Ein empfindlicher Punkt\r\nDer Grad der Syzygie wirkt "
         "oft als empfindlicher Punkt: Erreicht ihn ein laufender oder progressiver Planet, können die Dinge, für "
         "die er steht, in den Vordergrund treten. Halten Sie die Orben klein, ein bis zwei Grad, und achten Sie "
         "auf wiederholte Kontakte."},
    };
}

PrenataleEducatieContent::Set PrenataleEducatieContent::AstroloogDe()
{
    return {
        {"Die pränatale Syzygie: Definition und Herkunft",
         "Die pränatale Syzygie ist die Konjunktion oder Opposition der Lichter, die der Geburt zuletzt vorausging. "
         "Hellenistische und mittelalterliche Autoren zählten sie zu den gewichtigen Punkten einer Nativität, neben "
         "den Lichtern, dem Aszendenten und dem Glückspunkt, und zogen sie bei der Bestimmung des Hyleg und der "
         "Lebensdauer heran. Das Programm sucht von der Geburt aus rückwärts die letzte exakte Konjunktion und die "
         "letzte exakte Opposition in Länge und nimmt die spätere der beiden."
         "\r\n\r\n#"
         "Ein klassischer Pfeiler"
         "\r\n"
         "Ptolemäus nutzt sie, um den Grad des Aszendenten zu berichtigen, und zählt sie zu den Orten, die als Hyleg "
         "dienen können; spätere Autoren lesen den Grad der Syzygie und ihren Herrn neben den anderen Signifikatoren "
         "von Körper und Leben."},
        {"Syzygie, Lunation und Finsternis unterscheiden",
         "Hier werden drei Auswahlen getroffen. Die Syzygie nimmt den späteren von letztem Neumond und letztem "
         "Vollmond. Die Lunation nimmt immer den letzten Neumond, sodass sie bei einer Geburt unter abnehmendem Mond "
         "etwa zwei Wochen vor der Syzygie liegt. Die Finsternisauswahl nimmt die letzte Sonnen- oder Mondfinsternis "
         "vor der Geburt und nennt ihre Art: total, ringförmig oder partiell."
         "\r\n\r\n#"
         "Drei Auswahlen"
         "\r\n"
         "Ist der Mond bei der Geburt zunehmend, sind Syzygie und Lunation dieselbe Konjunktion und beide Horoskope "
         "fallen zusammen. Das Finsternishoroskop steht für sich: Eine Finsternis ist eine Syzygie nahe den Knoten, "
         "und die letzte kann Monate zurückliegen."},
        {"Den Syzygiepunkt deuten",
         "Deute den Grad der Syzygie nach Zeichen, nach dem Haus, in das er in den Radixhäusern fällt, nach seinem "
         "Herrn und nach den engen Aspekten, die Radixplaneten zu ihm bilden. Ein Wohltäter auf oder beim Punkt stützt "
         "die Dinge dieses Hauses; ein Übeltäter dort zeigt, wo sich Mühe oder Spannung sammelt. Der Herr der Syzygie, "
         "gut oder schlecht gestellt in der Nativität, färbt, wie leicht sich diese Dinge entfalten."
         "\r\n\r\n#"
         "Hintergrundzeugnis, kein zweites Leben"
         "\r\n"
         "Die Syzygie fügt dem Radix ein Zeugnis hinzu; sie beschreibt keine zweite Persönlichkeit. Gib ihr Gewicht, "
         "wo sie wiederholt, was die Nativität schon zeigt, und wenig Gewicht, wo sie allein steht."},
        {"Die pränatale Finsternis als empfindlicher Grad",
         "Eine Finsternis vor der Geburt hinterlässt einen Grad, den viele Astrologen für den Geborenen als dauerhaft "
         "empfindlich ansehen. Notiere Zeichen und Grad, ob es eine Sonnen- oder Mondfinsternis war, und die "
         "Radixplaneten und Achsen innerhalb von ein bis zwei Grad. Eine pränatale Finsternis auf einer Achse oder "
         "einem Licht erhält meist mehr Gewicht als eine, die nichts berührt."
         "\r\n\r\n#"
         "Auslösung im Lauf der Zeit"
         "\r\n"
         "Transite der langsamen Planeten über den Finsternisgrad, die Wiederkehr der Finsternisse zum selben Grad "
         "etwa neunzehn Jahre später und progressive Planeten oder Achsen, die ihn erreichen, sind die Zeiten, in "
         "denen man seine Themen im Leben sucht."},
    };
}

PrenataleEducatieContent::Set PrenataleEducatieContent::BeginnerFr()
{
    return {
        {"Qu'est-ce qu'un thème prénatal\u00A0?",
         "Un thème prénatal est le thème de la dernière Nouvelle Lune ou Pleine Lune juste avant votre naissance. "
         "Il est calculé pour ce moment, mais pour votre lieu de naissance, de sorte que ses maisons reposent sur "
         "le même horizon que celles de votre thème natal. Depuis des siècles, les astrologues voient ce moment "
         "comme un prélude\u00A0: peu avant votre arrivée, le Soleil et la Lune se rencontraient ou se faisaient "
         "face.\r\n\r\n#La lune avant votre premier souffle\r\nVoyez-le comme la phase lunaire qui était en cours "
         "pendant que vous étiez en route. Il ne remplace pas votre thème natal\u00A0; il montre le rythme de la "
         "Lune dans lequel vous êtes né."},
        {"Nouvelle Lune ou Pleine Lune\u00A0?",
         "Lequel des deux vous obtenez dépend de la Lune à votre naissance. Si la Lune était croissante, la "
         "dernière rencontre du Soleil et de la Lune avant votre naissance était une Nouvelle Lune. Si la Lune "
         "était décroissante, la dernière syzygie était une Pleine Lune, quand le Soleil et la Lune se trouvaient "
         "face à face dans le ciel.\r\n\r\n#Croissante ou décroissante\r\nUne naissance sous une Lune croissante "
         "se lit souvent comme construire et commencer\u00A0; une naissance sous une Lune décroissante comme "
         "mûrir, partager et lâcher prise. Prenez-le comme une nuance, non comme un verdict\u00A0: le reste du "
         "thème en dit bien plus."},
        {"Syzygie, lunaison et éclipse — quelle différence\u00A0?",
         "Le programme propose trois thèmes apparentés. La syzygie est la dernière Nouvelle ou Pleine Lune avant "
         "la naissance, celle des deux qui est venue en dernier. La lunaison est toujours la dernière Nouvelle "
         "Lune, même si une Pleine Lune l'a suivie. Le thème d'éclipse est dressé pour la dernière éclipse de "
         "Soleil ou de Lune avant votre naissance.\r\n\r\n#Trois moments proches\r\nSouvent deux d'entre eux "
         "coïncident, par exemple quand la dernière syzygie était une Nouvelle Lune\u00A0: syzygie et lunaison "
         "sont alors le même moment. L'éclipse peut se situer jusqu'à environ six mois avant la naissance, car "
         "les éclipses viennent par saisons."},
        {"Qu'en faire\u00A0?",
         "Utilisez le thème prénatal comme thème de fond à côté de votre thème natal. Observez le signe et le "
         "degré du point de syzygie, la planète qui gouverne ce signe et la place de ce maître dans votre thème "
         "natal. Les planètes natales en aspect étroit avec le point en portent, selon la tradition, le "
         "thème.\r\n\r\n#Un point sensible\r\nLe degré de la syzygie agit souvent comme un point sensible\u00A0: "
         "quand une planète en transit ou progressée l'atteint, les domaines qu'il représente peuvent passer au "
         "premier plan. Gardez des orbes serrés, un ou deux degrés, et cherchez les contacts répétés."},
    };
}

PrenataleEducatieContent::Set PrenataleEducatieContent::AstroloogFr()
{
    return {
        {"La syzygie prénatale : définition et origine",
         "La syzygie prénatale est la conjonction ou l'opposition des luminaires qui a précédé la naissance en "
         "dernier. Les auteurs hellénistiques et médiévaux la comptaient parmi les points de poids d'une nativité, à "
         "côté des luminaires, de l'Ascendant et de la Part de Fortune, et s'en servaient pour déterminer le hyleg et "
         "la durée de vie. Le programme cherche, en remontant depuis la naissance, la dernière conjonction exacte et "
         "la dernière opposition exacte en longitude et retient la plus récente."
         "\r\n\r\n#"
         "Un pilier classique"
         "\r\n"
         "Ptolémée s'en sert pour corriger le degré de l'Ascendant et la compte parmi les lieux qui peuvent servir de "
         "hyleg ; des auteurs plus tardifs lisent le degré de la syzygie et son maître à côté des autres "
         "significateurs du corps et de la vie."},
        {"Distinguer syzygie, lunaison et éclipse",
         "Trois sélections sont faites ici. La syzygie retient la plus récente de la dernière Nouvelle Lune et de la "
         "dernière Pleine Lune. La lunaison retient toujours la dernière Nouvelle Lune, si bien que pour une naissance "
         "sous une Lune décroissante elle se situe environ deux semaines avant la syzygie. La sélection d'éclipse "
         "retient la dernière éclipse de Soleil ou de Lune avant la naissance et en donne le type : totale, annulaire "
         "ou partielle."
         "\r\n\r\n#"
         "Trois sélections"
         "\r\n"
         "Quand la Lune de naissance est croissante, syzygie et lunaison sont la même conjonction et les deux thèmes "
         "coïncident. Le thème d'éclipse est à part : une éclipse est une syzygie proche des nœuds, et la dernière "
         "peut remonter à plusieurs mois."},
        {"Lire le point de syzygie",
         "Lis le degré de la syzygie selon son signe, la maison natale où il tombe, son maître et les aspects étroits "
         "que les planètes natales forment avec lui. Un bénéfique sur le point ou près de lui soutient les affaires de "
         "cette maison ; un maléfique à cet endroit montre où l'effort ou la tension s'accumulent. Le maître de la "
         "syzygie, bien ou mal placé dans la nativité, colore l'aisance avec laquelle ces affaires se déroulent."
         "\r\n\r\n#"
         "Un témoignage de fond, pas une seconde vie"
         "\r\n"
         "La syzygie ajoute un témoignage au thème natal ; elle ne décrit pas une seconde personnalité. Donne-lui du "
         "poids là où elle répète ce que la nativité montre déjà, et peu de poids là où elle est seule."},
        {"L'éclipse prénatale comme degré sensible",
         "Une éclipse avant la naissance laisse un degré que beaucoup d'astrologues tiennent pour durablement sensible "
         "pour le natif. Note le signe et le degré, s'il s'agissait d'une éclipse de Soleil ou de Lune, et les "
         "planètes et angles natals à un ou deux degrés. Une éclipse prénatale sur un angle ou sur un luminaire reçoit "
         "en général plus de poids qu'une éclipse qui ne touche rien."
         "\r\n\r\n#"
         "Activation dans le temps"
         "\r\n"
         "Les transits des planètes lentes sur le degré de l'éclipse, le retour des éclipses au même degré environ "
         "dix-neuf ans plus tard et les planètes ou angles progressés qui l'atteignent sont les moments où l'on "
         "cherche ses thèmes dans la vie."},
    };
}

} // namespace vdv
