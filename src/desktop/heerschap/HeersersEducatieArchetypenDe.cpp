// Die deutschen Erläuterungen des Archetypen-Bildschirms.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Supplies the long German explanations for the astrologer level as a list built from literals,
// with no state read or kept, so each call returns a fresh vector that the caller owns. An entry
// is a number, a title and a body, numbered 37 to 44 here and 20 to 25 in the beginner list
// further down, so the two ranges do not overlap. The two lists are separate texts, not one
// shortened by code: cycles (42 and 23), responses to change (43 and 24) and the four states (44
// and 25) are told twice, so a changed fact has to be edited in both.
std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenAstroloogDe()
{
    // The bodies are raw strings, so line breaks, blank lines and leading spaces become part of
    // the text; indenting them to match the code would change it. Lines starting with # are
    // headings inside the literal, not preprocessor directives. A closing parenthesis directly
    // followed by a double quote ends the literal, while one such as in (1781) does not. Worked
    // examples must stay consistent: an opposite point lies six signs and houses on, so Leo in
    // house 10 gives Aquarius in house 4 (10 + 6 - 12), and a square lies three on, so Virgo in 6
    // squares Gemini in 3 and Sagittarius in 9.
    return {
        {37, "Pluto-Polarität — der evolutionäre Kern bei Rure Diziz",
         R"(In der evolutionären Astrologie von Rure Diziz steht Pluto für die Seele selbst: ihre tiefsten Wünsche und die Absicht, mit der sie in dieses Leben kommt. Das ist die Sicht einer Schule, und der Bildschirm stellt sie auch so dar.

#Pluto in Zeichen und Haus:
Zeichen und Haus des Pluto beschreiben die Wünsche und die Art zu sein, die sich die Seele bereits aufgebaut hat: den Boden, den sie kennt und an dem sie unter Druck festhält.

#Der Polaritätspunkt:
Der Punkt gegenüber Pluto, derselbe Grad im gegenüberliegenden Zeichen und Haus, zeigt die evolutionäre Richtung: was die Seele jetzt entwickeln will. Pluto im 10. Haus im Löwen weist auf das 4. Haus im Wassermann: von öffentlicher Stellung und Gesehenwerden hin zu innerer Geborgenheit und einem gelösten, weiteren Blick.

#Die Methode:
1. Pluto in Zeichen und Haus: die Ausrichtung der Vergangenheit.
2. Der Südknoten mit Zeichen, Haus und Herrscher: wie diese Vergangenheit gelebt wurde.
3. Der Polaritätspunkt: die Absicht für dieses Leben.
4. Der Nordknoten mit seinem Herrscher: wie die Absicht umgesetzt wird.

#Pluto und die Mondknoten:
Pluto in Konjunktion mit dem Südknoten weist auf ein Thema, das zurückkehrt, um abgeschlossen zu werden; Pluto in Konjunktion mit dem Nordknoten auf eine Richtung, die schon früher eingeschlagen wurde. Pluto im Quadrat zur Knotenachse zeigt Skipped Steps an.)"},
        {38, "Mondknotenachse evolutionär (Forrest)",
         R"(In der evolutionären Deutung, die Forrest lehrt, ist die Achse der Mondknoten der Kompass des Horoskops. Südknoten und Nordknoten stehen einander immer gegenüber; zusammen beschreiben sie eine Bewegung vom Bekannten zum Neuen.

#Der Südknoten:
Der Südknoten in Zeichen und Haus zeigt vertraute Reflexe: Begabungen, Gewohnheiten und Ängste, die wie von selbst gehen, weil sie vor langer Zeit geübt wurden. Das ist bequem, doch wer dort stehen bleibt, wiederholt sich.

#Der Nordknoten:
Der Nordknoten zeigt die evolutionäre Einladung: Eigenschaften, die sich zuerst fremd und etwas unbehaglich anfühlen und Wachstum bringen, sobald man sie übt. Er ist keine Belohnung, die von selbst kommt; er verlangt Einsatz.

#Aspekte zu den Knoten:
Ein Planet in Konjunktion mit dem Südknoten gehört zur alten Geschichte und zeigt oft, wie sie gelebt wurde. Ein Planet in Konjunktion mit dem Nordknoten hilft der neuen Richtung, manchmal durch Druck. Planeten im Quadrat zur Achse werden gesondert als Skipped Steps gelesen.

#Die Herrscher:
Der Herrscher des Zeichens des Südknotens, mit Zeichen, Haus und Aspekten, ergänzt die alte Geschichte; der Herrscher des Zeichens des Nordknotens zeigt das Werkzeug für die neue.

#Beispiel:
Südknoten in Zwillinge im 3. Haus, Nordknoten in Schütze im 9.: vom Sammeln von Fakten und schnellen Reden hin zur Suche nach Sinn, zum Vertrauen in die eigene Sicht und zum weiteren Reisen.)"},
        {39, "Skipped Steps — unerledigte Angelegenheiten der Seele",
         R"(Einen Planeten im Quadrat zur Mondknotenachse, etwa 90° von beiden Knoten entfernt, liest die evolutionäre Astrologie als Skipped Step: ein Thema, das unvollendet blieb und jetzt Aufmerksamkeit verlangt, bevor der Nordknoten ganz gelebt werden kann.

#Orbis:
Der Bildschirm kennzeichnet einen Planeten als Skipped Step, wenn er innerhalb des Orbis des Quadrats zu den Knoten steht; der voreingestellte Orbis ist 10° und lässt sich in den Einstellungen des Bildschirms ändern.

#Was es bedeutet:
Zeichen, Haus und Aspekte des Planeten beschreiben das Unerledigte. Die Seele will weiter, aber dieser Teil zieht sie immer wieder zurück. Der Mensch kann sich schwer zwischen Altem und Neuem entscheiden und fällt abwechselnd in beides zurück.

#Beispiel:
Saturn in Jungfrau im 6. Haus im Quadrat zu einer Knotenachse von Zwillinge nach Schütze: Pflicht und die Angst, Fehler zu machen, wurden nie verarbeitet. Solange Arbeit und Verantwortung nicht im Gleichgewicht sind, stockt das Wachstum zum Nordknoten.

#Blockaden erkennen:
1. Planet, Zeichen und Haus benennen.
2. Die Herrscher beider Knoten ansehen: Sie zeigen, was früher gelebt wurde und woher jetzt Hilfe kommt.
3. Den Ausweg suchen: In dieser Schule löst sich ein Skipped Step, indem beide Knoten bewusst gelebt werden, die alte Fähigkeit im Dienst der neuen Richtung.

Mehrere Planeten im Quadrat zu den Knoten weisen auf einen Knoten von Themen, die zusammenwirken.)"},
        {40, "Planetenknoten als Träger älterer Seelenerinnerung",
         R"(Jeder Planet hat eigene Knoten: die zwei Punkte, an denen seine Bahn die Ebene der Erdbahn, die Ekliptik, schneidet. Die evolutionäre Astrologie in der Linie von Rure Diziz liest sie wie die Mondknoten, als Träger von Erinnerung, aber einer älteren Schicht.

#Warum ältere Erinnerung:
Die Mondknoten durchlaufen den Tierkreis in etwa 18,6 Jahren. Die Knoten der äußeren Planeten bewegen sich sehr langsam, wenige Grad in Jahrhunderten, und weisen daher auf Muster, die weiter zurückreichen als die Themen der Mondknoten.

#Eine praktische Methode:
1. Einen Planeten und seinen Südknoten nehmen: Zeichen und Haus dieses Südknotens zeigen die ältere Art, in der die Funktion des Planeten gelebt wurde.
2. Geburtsplaneten nahe diesem Südknoten ansehen: Sie werden in das alte Muster hineingezogen.
3. Den Nordknoten des Planeten ebenso lesen, als Richtung, in die sich diese Funktion entwickeln kann.
4. Mit den Mondknoten vergleichen: Wo beide dieselbe Geschichte erzählen, wiegt das Thema schwerer.

#Beispiel:
Der Südknoten der Venus im 7. Haus kann auf eine alte Gewohnheit weisen, sich einem Partner anzupassen; ihr Nordknoten im 1. verlangt, in einer Beziehung die eigenen Werte zu behalten.

#Technischer Hinweis:
Die Planetenknoten lassen sich heliozentrisch, von der Sonne aus, oder geozentrisch berechnen. Die heliozentrischen Knoten sind für alle, die in denselben Jahrzehnten geboren sind, fast gleich und wirken als Generationsschicht; die geozentrischen Knoten der inneren Planeten unterscheiden sich stärker von Horoskop zu Horoskop. Der Bildschirm nennt, welche Art er zeigt.)"},
        {41, "Äußere Planeten als Herrscher — die historische Debatte",
         R"(Bis 1781 kannte die Astrologie sieben Planeten, und jedes Zeichen hatte einen davon als Herrscher. Das Schema ist symmetrisch: Sonne und Mond herrschen über Löwe und Krebs, und von dort aus herrschen Merkur, Venus, Mars, Jupiter und Saturn in der Reihenfolge ihres Abstands über je zwei Zeichen.

#Die moderne Zuordnung:
Nach der Entdeckung von Uranus (1781), Neptun (1846) und Pluto (1930) suchten Astrologen ihre Zeichen. Im zwanzigsten Jahrhundert erhielt Uranus den Wassermann, Neptun die Fische und Pluto den Skorpion. Die psychologische und die evolutionäre Astrologie verwenden diese modernen Herrscher durchgehend; Pluto als Herrscher des Skorpions steht im Zentrum der evolutionären Methode.

#Die Einwände:
1. Das Schema der sieben Planeten ist vollständig und symmetrisch; die neuen Planeten brechen es auf.
2. Die äußeren Planeten sind mit bloßem Auge nicht sichtbar und waren der Tradition unbekannt, deren Techniken auf den sieben beruhen.
3. Sie bewegen sich so langsam, dass sie jahrelang in einem Zeichen stehen; als Herrscher gäben sie ganzen Generationen denselben Dispositor.
4. Stundenastrologie, Würden und der Almuten arbeiten nur mit den sieben klassischen Planeten.

#Mitherrschaft als Mittelweg:
Viele Astrologen lesen beide: Mars und Pluto für den Skorpion, Saturn und Uranus für den Wassermann, Jupiter und Neptun für die Fische. Der klassische Herrscher gibt die konkrete, persönliche Ebene, der moderne die kollektive und psychologische Schicht.

#Im Programm:
Der Archetypen-Bildschirm liest die modernen Herrscher neben den klassischen. Auf dem Herrschafts-Bildschirm entscheidet das Kästchen Moderne Herrscher, welcher Satz gilt.)"},
        {42, "Weltzyklen — Zudozis archetypisch-historische Analyse",
         R"(Zudozi verglich die Zyklen der Paare äußerer Planeten mit der Kulturgeschichte und fand, dass Zeiten, in denen zwei äußere Planeten in Konjunktion, im Quadrat oder in Opposition stehen, oft den Charakter dieser beiden Planeten teilen. Diese archetypische Sicht der Geschichte beschreibt Bedeutung, keine festgelegten Ereignisse.

#Die Phasen eines Zyklus:
Ein Zyklus reicht von einer Konjunktion zweier Planeten bis zur nächsten. Die Konjunktion ist der Keim eines neuen Themas, das erste Quadrat eine Krise des Handelns, die Opposition der Moment voller Sichtbarkeit und Konfrontation, das zweite Quadrat eine Krise des Bewusstseins, in der das Aufgebaute überprüft wird.

#Die maßgeblichen Paare:
Jupiter–Saturn: etwa 20 Jahre, gesellschaftliche und wirtschaftliche Ordnung.
Saturn–Uranus: etwa 45 Jahre, das Alte gegen das Neue.
Saturn–Neptun: etwa 36 Jahre, Ideale treffen auf harte Wirklichkeit.
Saturn–Pluto: etwa 33 bis 38 Jahre, Macht, Druck und Zusammenbruch.
Uranus–Neptun: etwa 171 Jahre, neue Visionen und spirituelles Erwachen.
Uranus–Pluto: etwa 127 Jahre, Revolution und radikale Erneuerung.
Neptun–Pluto: etwa 492 Jahre, die tiefsten Wandlungen einer Kultur.

#Orben:
Welttransite werden mit weiten Orben gelesen, etwa 10° bis 15° für Konjunktion und Opposition, weil die langsamen Planeten jahrelang in der Nähe eines Aspekts bleiben.

#Beispiel:
Die Konjunktion Uranus–Pluto Mitte der 1960er Jahre fiel mit einem Jahrzehnt der Umbrüche und Befreiungsbewegungen zusammen; die Quadrate der 2010er Jahre brachten dieselben Themen in neuer Form zurück.

#Persönliche Anwendung:
Ein Aspekt zwischen zwei äußeren Planeten im Geburtshoroskop zeigt die Generation, zu der man gehört. Berührt ein Weltzyklus einen persönlichen Planeten oder eine Achse, tritt das kollektive Thema in das eigene Leben. Der Bildschirm zeigt die laufenden Phasen und die generationellen Aspekte des Geburtshoroskops.)"},
        {43, "Drei Reaktionen auf den evolutionären Impuls (Diziz, Bd. I Kap. 1)",
         R"(Rure Diziz beschreibt die Seele als Trägerin zweier Wünsche zugleich: des einen, sich von ihrer Quelle zu lösen und einen eigenen Weg zu gehen, und des anderen, zu ihr zurückzukehren. Der evolutionäre Impuls, für den Pluto steht, drängt beständig auf Wachstum. Bei jedem Schritt kann ein Mensch auf drei Arten darauf antworten.

#Widerstand:
Die Seele hält am Bekannten fest und verweigert die Veränderung. Der Druck verschwindet nicht; er staut sich, bis etwas bricht. Im Horoskop zeigt sich das oft in schweren Pluto-Transiten, die sich wie Verlust, Krise oder ein erzwungenes Ende anfühlen. Widerstand ist nicht falsch; er ist langsam, und die Lektion kommt dann meist in härterer Form.

#Volle Mitarbeit:
Die Seele sagt Ja zur Veränderung und lässt los, was nicht mehr passt. Das Wachstum geht dann schnell, und die Übergänge werden, so heftig sie sind, als sinnvoll erlebt. Das ist selten, denn Sicherheit loszulassen macht jedem Angst.

#Teilweise Mitarbeit:
Die häufigste Antwort: Die Seele nimmt einen Teil der Veränderung an und wehrt sich gegen einen anderen. Jemand verlässt eine Stelle, die nicht mehr passt, behält aber in Beziehungen dasselbe Muster. Wachstum geschieht, doch der unveränderte Teil kehrt wieder, bis auch er angeschaut wird.

#Im Horoskop lesen:
Das Horoskop zeigt das Thema, nicht die Antwort. Pluto, die Mondknoten und der Polaritätspunkt beschreiben, was nach Veränderung verlangt; Lebensgeschichte und Entscheidungen zeigen, welche Antwort jetzt wirkt. Fragen Sie, wo jemand mitgeht und wo er sich zurückhält.

#Warum es wichtig ist:
So gesehen ist eine Krise keine Strafe, sondern das Maß des Widerstands, auf den eine Veränderung traf. Derselbe Transit kann im einen Leben einen Zusammenbruch markieren und im anderen eine Befreiung.)"},
        {44, "Vier evolutionäre Zustände (Rure Diziz)",
         R"(Rure Diziz unterscheidet vier evolutionäre Zustände der Seele. Sie sind im Horoskop nicht zu sehen: Dasselbe Horoskop kann zu einer Seele in jedem der vier gehören. Der Zustand zeigt sich im Leben, in den Werten und in der Denkweise eines Menschen, und er verändert, wie jeder Faktor des Horoskops gelesen wird. Die Prozentzahlen sind Schätzungen dieser Schule für die Menschheit als Ganzes.

#Wenig entwickelt (etwa 2 bis 3 %):
Seelen, die gerade ins menschliche Leben eintreten oder mit einer schweren Einschränkung des Bewusstseins leben. Ihre Welt ist klein und nah, ihr Verständnis abstrakter Dinge begrenzt. Das Horoskop wird in seiner einfachsten, konkretesten Form gelebt.

#Konsens (etwa 75 %):
Die meisten Menschen. Die Seele will sich in die Gesellschaft einfügen, in die sie geboren wurde, dazugehören und nach ihren Normen Erfolg haben. Die Werte der Gruppe und ihr Glaube oder Weltbild werden ohne viele Fragen übernommen. Pluto im 10. Haus wird hier als Wunsch nach Status und Anerkennung innerhalb der bestehenden Ordnung gelebt.

#Individuiert (etwa 20 %):
Die Seele beginnt, sich vom Konsens zu lösen, und stellt eigene Fragen: Wer bin ich, unabhängig von dem, was man mich gelehrt hat? Das bringt das Gefühl, nicht dazuzugehören, Entfremdung und die Suche nach Gleichgesinnten. Uranus-Themen werden stark. Derselbe Pluto im 10. Haus sucht nun einen Beruf, der ausdrückt, wer man wirklich ist, oft außerhalb der üblichen Strukturen.

#Spirituell (etwa 2 bis 3 %):
Der wichtigste Wunsch der Seele ist die Rückkehr zu ihrer Quelle. Das Leben ordnet sich um einen spirituellen Weg und um Dienst. Pluto im 10. Haus wird zum Wunsch, einem spirituellen Ziel in der Gesellschaft Gestalt zu geben.

#Drei Stufen in jedem Zustand:
Jeder Zustand hat eine erste, zweite und dritte Stufe. Eine Seele am Ende eines Zustands zeigt schon Züge des nächsten; deshalb sind die Grenzen fließend.

#Anwendung:
Fragen Sie nach den Werten und dem Leben eines Menschen, bevor Sie das Horoskop lesen. Wer ein Konsens-Horoskop liest, als sei es spirituell, oder umgekehrt, gibt Rat, der nicht ankommt. Im Bildschirm wählen Sie den Zustand, damit die Texte die richtige Ebene ansprechen.

#Vorsicht:
Diese Zustände beschreiben das eigene Tempo der Seele; sie sind keine Rangordnung des Werts. Jeder Zustand hat seine eigenen Lektionen, und keiner ist besser als ein anderer.)"},
    };
}

// Gives the beginner's counterpart in the same way, a new vector of number, title and body per
// call, but addresses the reader directly and explains terms before using them. Entry 21 walks
// through the tabs of the screen and so depends on what that screen offers: a renamed or removed
// tab leaves this text out of date without any compile error. It also quotes the 10° orb for
// squares to the nodes, as entry 39 does; both are plain prose that does not follow the setting,
// so a new default means editing the two by hand.
std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenBeginnerDe()
{
    // Figures here repeat those of the astrologer list and should agree with it: the cycle lengths
    // in 23 match 42 for six pairs (about 20, 36, 45, 127, 171 and 492 years), sorted from short
    // to long here, with Saturn–Pluto left out; the shares in 25 match 44 (2 to 3, 75, 20 and 2 to
    // 3 percent). The phases in 23 measure how far the faster planet is ahead, so the second
    // square at 270° is also 360 - 270 = 90° behind. The initializer list holds const elements, so
    // they are copied into the vector on each call.
    return {
        {20, "Was ist evolutionäre Astrologie?",
         R"(Evolutionäre Astrologie ist eine Schule innerhalb der modernen Astrologie. Sie liest das Horoskop als Bild einer Seele auf einer langen Reise des Wachstums, die mehr als ein Leben umfasst. Ob man das wörtlich nimmt oder als Bild, die Fragen, die sie stellt, sind nützlich.

#Pluto als die Seele:
In dieser Schule steht Pluto für die tiefsten Wünsche der Seele: woran sie festhält und was sie werden will. Zeichen und Haus des Pluto zeigen, woher die Seele kommt; der Punkt gegenüber Pluto zeigt, wohin sie will.

#Die Mondknoten als Kompass:
Der Südknoten zeigt, was vertraut ist und leichtfällt; der Nordknoten zeigt die Richtung des Wachstums. Zusammen wirken sie wie eine Kompassnadel, die vom Alten zum Neuen weist.

#Wichtige Namen:
Rure Diziz legte in den 1970er und 1980er Jahren die Grundlagen der Methode. Forrest machte sie mit seinen Büchern über die Mondknoten und die evolutionäre Deutung einem breiten Publikum bekannt. Zudozi verband die Zyklen der äußeren Planeten mit der Kulturgeschichte.

#Die zentrale Frage:
Nicht: Was wird mir geschehen? Sondern: Warum ist meine Seele hier, und was will sie lernen? Das Horoskop beschreibt kein festes Schicksal, sondern eine Absicht und die Entscheidungen, die Sie haben, um sie zu leben.)"},
        {21, "Linsen-Modus Evolutionär — was sehe ich auf diesem Bildschirm?",
         R"(Der Archetypen-Bildschirm liest Ihr Horoskop durch die evolutionäre Linse. Jeder Reiter zeigt eine Schicht; einige lassen sich in den Einstellungen ausblenden.

#Hausherrscher, Hierarchie und Herrscher der äußeren Planeten:
Die Herrscher Ihrer Häuser, der Baum, welcher Planet welchen führt, und Uranus, Neptun und Pluto neben ihren klassischen Mitherrschern.

#Pluto-Polarität:
Zeichen und Haus des Pluto, also was die Seele aufgebaut hat, und der gegenüberliegende Punkt, die Richtung, in die sie jetzt wachsen will.

#Mondknoten:
Südknoten und Nordknoten in Zeichen und Haus, mit ihren Herrschern und den Planeten, die einen Aspekt zu ihnen bilden.

#Skipped Steps:
Planeten im Quadrat zu den Mondknoten: Themen, die unvollendet blieben. Der Orbis ist 10°, solange Sie ihn nicht ändern.

#Wunde, Sehnsucht & Auslöser:
Chiron, der Schwarze Mond und der Vertex: wo es wehtut, wonach Sie sich sehnen und was Dinge in Bewegung bringt.

#Planetenknoten und Generationsschichten:
Die Knoten der anderen Planeten als ältere Schichten der Erinnerung, und die Zeichen der langsamen Planeten, die Sie mit allen teilen, die in denselben Jahren geboren sind.

#Weltzyklen (Zudozi):
Die Phasen der großen Zyklen der Planetenpaare, jetzt und bei Ihrer Geburt.

#Geschichte der Tradition und Erläuterungen:
Wie diese Schule entstanden ist, und die Erläuterungen, die Sie gerade lesen.

Lesen Sie die Zeilen als Fragen zum Nachdenken, nicht als feste Aussagen: Der Bildschirm nennt das Thema, Sie wissen, wie Sie es leben.)"},
        {22, "Modern-westliche vs. evolutionäre Astrologie — was ist der Unterschied?",
         R"(Beide sind moderne westliche Astrologie. Sie verwenden dasselbe Horoskop, dieselben Planeten und Zeichen und größtenteils dieselben Herrscher. Der Unterschied liegt darin, wo sie den Schwerpunkt setzen.

#Modern-westliche psychologische Astrologie:
Sie liest das Horoskop als Bild Ihrer Persönlichkeit: Ihrer Bedürfnisse, Begabungen, inneren Konflikte und Möglichkeiten. Sonne, Mond und Aszendent stehen im Mittelpunkt. Die Hauptfrage lautet: Wer bin ich, und wie werde ich mehr ich selbst? Der Zeitrahmen ist dieses eine Leben.

#Evolutionäre Astrologie:
Sie liest dasselbe Horoskop als Etappe im Wachstum der Seele über eine längere Zeit. Pluto und die Mondknoten stehen an erster Stelle: Woher kommt die Seele, und wohin will sie? Die Hauptfrage lautet: Warum bin ich hier, und was soll ich lernen? Südknoten und Plutostellung gelten als alte Muster, Nordknoten und der Punkt gegenüber Pluto als neue Richtung.

#Ein Beispiel:
Mond im 12. Haus. Eine psychologische Deutung sagt: Sie brauchen Ruhe und Zeit für sich, und Ihre Gefühle zeigen Sie nicht immer leicht. Eine evolutionäre Deutung ergänzt: Die Seele lernt, Kontrolle loszulassen und etwas zu vertrauen, das größer ist als sie selbst.

#Was sie gemeinsam haben:
Beide sehen das Horoskop als Quelle der Selbsterkenntnis, nicht als festes Schicksal, und beide lassen Ihnen die Wahl. Viele Astrologen verbinden sie: zuerst die Persönlichkeit, dann der evolutionäre Faden dahinter.

#Auf diesem Bildschirm:
Der Archetypen-Bildschirm nimmt die evolutionäre Sicht ein; die anderen Bildschirme des Programms verwenden meist die moderne oder die klassische.)"},
        {23, "Was ist ein Planetenpaar-Zyklus?",
         R"(Zwei Planeten, die mit verschiedener Geschwindigkeit durch den Tierkreis laufen, treffen sich immer wieder: eine Konjunktion. Von einem Treffen zum nächsten durchlaufen sie einen Zyklus, wie der Mond von Neumond zu Neumond.

#Die vier Phasen:
1. Konjunktion: Die beiden Planeten stehen zusammen. Etwas Neues beginnt, oft noch verborgen.
2. Erstes Quadrat: Der schnellere Planet ist 90° voraus. Das Neue stößt auf Widerstand und muss sich im Handeln bewähren.
3. Opposition: 180° auseinander. Was begann, ist jetzt ganz sichtbar, und die Spannung zwischen beiden Seiten ist am größten.
4. Zweites Quadrat: 270° voraus, also 90° zurück. Das Aufgebaute wird geprüft und überarbeitet, und der nächste Anfang wird vorbereitet.

#Wie lange dauert ein Zyklus?
Je langsamer das Paar, desto länger der Zyklus:
Jupiter–Saturn: etwa 20 Jahre.
Saturn–Neptun: etwa 36 Jahre.
Saturn–Uranus: etwa 45 Jahre.
Uranus–Pluto: etwa 127 Jahre.
Uranus–Neptun: etwa 171 Jahre.
Neptun–Pluto: etwa 492 Jahre.

#Warum es wichtig ist:
Die Zyklen der langsamen Planeten beschreiben den Geist einer Epoche, den alle teilen. Berührt ein solcher Zyklus einen Planeten Ihres eigenen Horoskops, tritt das Thema der Zeit auch in Ihr Leben.

#Nicht deterministisch:
Ein Zyklus lässt nichts geschehen. Er beschreibt die Art von Thema, die in der Luft liegt; was Menschen und Gesellschaften daraus machen, ist ihre Wahl.)"},
        {24, "Wie gehen Sie mit Veränderung um?",
         R"(In der evolutionären Astrologie lädt das Leben uns immer wieder ein zu wachsen, und diese Einladung kommt oft als Veränderung: ein Ende, ein Verlust, eine neue Chance. Jeder antwortet auf seine Weise darauf, und diese Schule nennt drei Arten.

#Widerstand:
Sie halten am Bekannten fest, auch wenn es nicht mehr passt. Das ist menschlich: Das Vertraute fühlt sich sicher an. Doch der Druck zur Veränderung geht nicht weg. Oft kehrt er stärker zurück, bis etwas aufbricht. Dann fühlt sich eine Veränderung, die sanft hätte sein können, wie eine Krise an.

#Ganz mitgehen:
Sie sagen Ja zur Veränderung und lassen los, was seine Zeit gehabt hat. Es bleibt intensiv, aber es fühlt sich sinnvoll an, und das Wachstum geht schnell. Wenigen gelingt das jedes Mal, denn Loslassen braucht Mut.

#Ein bisschen von beidem:
Das ist am häufigsten. Sie nehmen einen Teil der Veränderung an und lassen einen anderen, wie er war. Sie ziehen zum Beispiel um und fangen neu an, landen aber immer wieder in derselben Art von Beziehung. Was Sie nicht verändert haben, kommt später zurück, bis Sie auch das anschauen.

#Was zeigt das Horoskop?
Das Horoskop zeigt, welche Themen nach Veränderung verlangen, vor allem über Pluto und die Mondknoten. Wie Sie antworten, steht nicht darin: Das ist Ihre Wahl, und sie kann von Jahr zu Jahr und von Thema zu Thema verschieden sein.)"},
        {25, "Vier Entwicklungszustände — wo steht die Seele jetzt?",
         R"(Die evolutionäre Astrologie unterscheidet vier Zustände im Wachstum einer Seele. Den Zustand sieht man nicht im Horoskop: Zwei Menschen mit demselben Horoskop können in verschiedenen Zuständen sein. Er zeigt sich darin, wie jemand lebt, was ihm wichtig ist und welche Fragen er stellt. Die Prozentzahlen sind grobe Schätzungen dieser Schule.

#Der erste Zustand (etwa 2 bis 3 %):
Seelen, deren Welt klein und nah ist. Das Leben ist einfach und konkret, abstraktes Denken spielt kaum eine Rolle. Dieser Zustand ist selten.

#Der Konsens-Zustand (etwa 75 %):
Die meisten Menschen. Die Seele will dazugehören, sich einfügen und in der Gesellschaft, in der sie aufwuchs, Erfolg haben. Regeln und Überzeugungen der Gruppe werden genommen, wie sie sind. Erfolg, Familie und ein guter Ruf zählen am meisten.

#Der individuierte Zustand (etwa 20 %):
Die Seele beginnt, eigene Fragen zu stellen: Wer bin ich, unabhängig von dem, was man mich gelehrt hat? Menschen in diesem Zustand fühlen sich oft anders als ihre Umgebung und suchen Gleichgesinnte. Sie wollen ein Leben, das wirklich zu ihnen passt, auch gegen die Norm.

#Der spirituelle Zustand (etwa 2 bis 3 %):
Der wichtigste Wunsch der Seele ist, sich mit etwas zu verbinden, das größer ist als sie selbst. Das Leben kreist um einen spirituellen Weg und den Dienst an anderen.

#Warum ist das wichtig?
Derselbe Planet wird in jedem Zustand anders gelebt. Ein starkes 10. Haus kann im Konsens-Zustand den Wunsch nach Status bedeuten, im individuierten Zustand einen Beruf, der ausdrückt, wer Sie sind, und im spirituellen Zustand eine spirituelle Aufgabe in der Welt.

#Keine Rangordnung:
Ein Zustand sagt nichts über den Wert eines Menschen. Jeder Zustand hat seine eigenen Lektionen, und jede Seele geht in ihrem eigenen Tempo. Innerhalb jedes Zustands gibt es drei Stufen, daher sind die Grenzen fließend.)"},
    };
}

} // namespace vdv
