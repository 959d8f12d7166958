// Die deutschen Erläuterungen der Herrscherbildschirme.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Builds the German texts for the astrologer level and returns them as a new vector on each call,
// so a caller can change its copy without affecting a later call. The leading numbers rise but
// leave gaps (1 is followed by 4, 13 by 17, 36 by 45), so a number is not a position in the
// vector: the entry numbered 4 sits at index 2. The numbers are also not shared by topic with
// BeginnerDe: 4 is about sect here and about the dispositor chain there, so a number identifies a
// text only together with its level.
std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogDe()
{
    // Bodies are raw strings: line breaks and leading spaces become part of the text, so
    // continuation lines start at column zero, and a closing parenthesis directly followed by a
    // straight double quote would end the literal. Entry 9 cites the title of entry 22 word for
    // word, so rename both together. Figures also depend on each other: in entry 32 the twelve
    // sign lengths add up to 211, and 211 units of 30 days are 6330 days, about 17.3 years. That
    // is why entry 33 lists only signs of 19 years or more as loosing the bond; changing a length
    // means rechecking that list.
    return {
        {0, "Hausherrscher — was zeigt dieser Reiter?",
         R"(Jede Zeile ist ein Haus mit drei Angaben: das Zeichen an seiner Spitze, der klassische Herrscher dieses Zeichens und sein moderner Herrscher.

#Zeichenherrscher und Hausherrscher:
Ein Planet herrscht über ein Zeichen. Steht dieses Zeichen an der Spitze eines Hauses, wird der Planet auch Herrscher dieses Hauses: Venus herrscht über die Waage, und mit der Waage an der Spitze des 7. Hauses ist Venus Herrscherin des 7. Hauses.

#Wo sich das Thema abspielt:
Der Herrscher trägt die Angelegenheiten seines Hauses an den Ort, an dem er steht. Sein Zeichen färbt, wie sie verlaufen, sein Haus zeigt den Lebensbereich, sein Grad, ob er früh oder spät im Zeichen steht. Die Spalten Position und Im Haus geben genau das an. Ein Herrscher mit ℞ ist rückläufig: sein Haus wirkt dann oft über Überprüfung und Wiederkehr.

#Die drei zusammen lesen:
Beginnen Sie beim Zeichen an der Spitze, das dem Haus seinen Stil gibt, gehen Sie dann zum Herrscher und folgen Sie ihm in sein eigenes Haus: Die beiden Häuser werden eine Geschichte. Mit Zwillingen am 2. und Merkur im 9. Haus hängt das Einkommen an Lehre, Veröffentlichung oder Reisen. Ein Herrscher im eigenen Haus hält die Sache zu Hause; ein Herrscher in einem fallenden Haus lässt sie oft hinter den Kulissen wirken. Weichen klassischer und moderner Herrscher voneinander ab, lesen Sie zuerst den klassischen und den modernen als zweite Schicht.)"},
        {1, "Hausherrscher — klassisch oder modern",
         R"(Für neun Zeichen stimmen beide Spalten überein. Drei Zeichen haben zwei Herrscher:
Skorpion: Mars (klassisch) und Pluto (modern)
Wassermann: Saturn (klassisch) und Uranus (modern)
Fische: Jupiter (klassisch) und Neptun (modern)

Die meisten modernen Astrologen deuten beide als Mitherrscher: der klassische zeigt, wie die Sache praktisch angegangen wird, der moderne die tiefere, langsamere Schicht.

Die klassische und die Stundenastrologie verwenden nur die sieben sichtbaren Planeten. Das ganze System der Würden (Erhöhung, Triplizität, Termen, Gesichter) beruht auf ihnen; dort bleibt die Spalte Modern unberücksichtigt.

#Das Paar lesen:
Nehmen Sie das 8. Haus im Skorpion. Mars zeigt, wie gemeinsames Geld, Schulden und Krisen konkret angepackt werden; Pluto die langsame, tiefe Wandlung, die sie bewirken. Stehen die beiden Herrscher an sehr verschiedenen Orten, wirkt das Haus auf zwei Ebenen zugleich.

#Warum die Traditionen abweichen:
Die äußeren Planeten sind mit bloßem Auge nicht zu sehen und wurden lange nach der Vollendung des Systems der Herrschaften entdeckt. Ihnen Zeichen zu geben, war eine Entscheidung des zwanzigsten Jahrhunderts, über die bis heute gestritten wird.)"},
        {4, "Hausherrscher — Sekte und Tag-/Nachtgeburt",
         R"(Ein Horoskop ist eine Taggeburt, wenn die Sonne über dem Horizont steht, in den Häusern 7 bis 12, und eine Nachtgeburt, wenn sie darunter steht. Diese eine Tatsache, die Sekte, teilt die Planeten in zwei Mannschaften.

#Die zwei Mannschaften:
Sonne, Jupiter und Saturn gehören zum Tag, Mond, Venus und Mars zur Nacht. Merkur schließt sich als Morgenstern, der vor der Sonne aufgeht, dem Tag an und als Abendstern, der nach ihr untergeht, der Nacht. Ein Planet der eigenen Sekte wirkt leichter und verlässlicher; ein Planet der anderen Mannschaft, vor allem der Übeltäter außerhalb der Sekte, zeigt, wo es reibt.

#Sekte in der Wertung:
Die Sekte entscheidet auch, welcher Triplizitätsherrscher zählt. Jedes Element hat einen Tagherrscher, einen Nachtherrscher und einen Mitherrscher: Feuer hat am Tag die Sonne und in der Nacht Jupiter. In der Almuten-Wertung gehen die Triplizitätspunkte an den Herrscher der Sekte des Horoskops, sodass Tag- und Nachtgeburt mit derselben Spitze einen anderen Almuten haben können.

#Merkur und die Lichter:
Merkur hat keine eigene Sekte und folgt seinem Stand: Als Morgenstern zählt er zum Tag, als Abendstern zur Nacht. Die Sonne führt die Tagsekte und der Mond die Nachtsekte; das Licht der Sekte des Horoskops ist das Licht der Sekte und wiegt in jeder Technik schwerer, die zwischen den Lichtern wählt.

#Hayz:
Ein Planet ist in Hayz, wenn er zur Sekte des Horoskops gehört, auf der richtigen Seite des Horizonts steht (ein Tagplanet bei Tag darüber, ein Nachtplanet bei Nacht darüber) und in einem Zeichen seines Geschlechts. Es ist die vollste Form des Standes in der Sekte.

#Einen Herrscher nach der Sekte lesen:
Ein Haus, dessen Herrscher ein Wohltäter in der Sekte ist, bringt seine guten Dinge meist leicht; ein Haus, dessen Herrscher der Übeltäter gegen die Sekte ist (Mars bei Tag, Saturn bei Nacht), ist oft der Ort der schwersten Lektionen.

#In diesem Bildschirm:
Die Spalte „In Sekte“ kennzeichnet jeden Hausherrscher: ★ aus der Sekte des Horoskops, ✕ aus der anderen, – neutral.)"},
        {5, "Hausherrscher — den Herrscher in einem Haus deuten",
         R"(Das Grundmuster: Der Herrscher von Haus X in Haus Y bringt die Themen von X in das Feld von Y. Fünf Beispiele:

1. Herrscher des 10. im 7.: Beruf über Partner, Klienten oder die Öffentlichkeit.
2. Herrscher des 2. im 10.: Einkommen aus Beruf oder Ansehen.
3. Herrscher des 1. im 9.: das Leben findet seine Richtung über Studium, Reisen oder Weltanschauung.
4. Herrscher des 7. im 12.: in Beziehungen wirkt etwas Verborgenes, oder man begegnet sich über Rückzug und Institutionen.
5. Herrscher des 4. im 11.: Heim und Familie sind mit Freunden und Gruppen verbunden.

Stets Zeichen und Zustand des Herrschers mitbedenken: ein würdiger Herrscher erfüllt leichter als einer im Exil oder Fall.

#Zwei weitere Schritte:
Nehmen Sie die Aspekte des Herrschers hinzu: Ein Aspekt zum Herrscher des Hauses, in dem er steht, verbindet die beiden Bereiche noch enger. Und sehen Sie auf die Gegenrichtung: Steht der Herrscher von Y auch in X, tauschen die beiden Häuser und wirken als Paar.)"},
        {6, "Dispositorkette — was zeigt dieser Reiter?",
         R"(Der Dispositor eines Planeten ist der Herrscher des Zeichens, in dem er steht. Folgt man Dispositor um Dispositor, entsteht eine Kette, die auf zwei Arten endet:

✓ bei einem Planeten im eigenen Zeichen, dem Enddispositor, der niemandem Rechenschaft schuldet;
↩ in einem geschlossenen Kreis, in dem Planeten einander disponieren (eine gegenseitige Rezeption oder eine längere Schleife).

Jeder Planet erscheint einmal, an der Stelle, an der die erste Kette ihn erreicht. Der Reiter ist die Textform des Zeichenherrscher-Baums auf dem Reiter Hierarchie.

#Warum das wichtig ist:
Ein Planet hängt von seinem Dispositor ab wie ein Gast von seinem Gastgeber: Was der Dispositor vermag, kann der Planet nutzen. Die Kette zu verfolgen zeigt, von wem jeder Planet am Ende abhängt und welcher Planet die meisten Fäden des Horoskops in der Hand hält.)"},
        {7, "Dispositorkette — Ketten lesen", R"(Eine Kette liest man von links nach rechts wie einen Befehlsweg:
Mars in den Fischen → Jupiter im Steinbock → Saturn im Wassermann → Saturn ✓

Mars handelt im Auftrag Jupiters, Jupiter im Auftrag Saturns, und Saturn, zu Hause im Wassermann, hat das letzte Wort: Saturns Themen färben die ganze Kette.

Eine kurze Kette bedeutet, dass ein Planet fast direkt dem Haupt des Horoskops untersteht und ohne Umweg wirkt. Eine lange Kette reicht seinen Einfluss durch viele Hände: seine Angelegenheiten hängen davon ab, wie gut die Planeten unterwegs stehen.

#Der Zustand entlang der Kette:
Lesen Sie den Zustand jedes Glieds. Ein starker Enddispositor am Ende einer Kette schwacher Planeten sammelt ihre Angelegenheiten dennoch; ein schwaches Haupt macht die ganze Kette unsicher. Enden mehrere Ketten im selben Planeten, organisiert dieser einen großen Teil des Horoskops, wie die Wurzel des Hierarchiediagramms.)"},
        {8, "Dispositorkette — Schleifen (↩)",
         R"(Nicht jede Kette endet bei einem Planeten im eigenen Zeichen. Mit modernen Herrschern wird Saturn im Wassermann von Uranus disponiert und Uranus im Steinbock von Saturn: beide verweisen aufeinander, die Kette schließt sich.

Ein solcher Kreis hat kein einzelnes Haupt: seine Glieder teilen die Autorität und nähren gegenseitig ihre Themen. Der Reiter markiert den schließenden Schritt mit ↩; das Hierarchiediagramm zeichnet die Glieder nebeneinander in der obersten Reihe, durch einen Bogen verbunden.

Mit klassischen Herrschern steht derselbe Saturn einfach zu Hause im Wassermann und beendet die Kette ✓.

#Schleifen aus mehr als zwei:
Eine Schleife kann auch über drei oder mehr Planeten laufen, von denen jeder den nächsten disponiert, bis der erste wieder erreicht ist. Je länger die Schleife, desto mehr hängen ihre Glieder voneinander ab; keines entscheidet allein.)"},
        {9, "Gegenseitige Rezeption — was zeigt dieser Reiter?",
         R"(Zwei Planeten stehen in gegenseitiger Rezeption, wenn jeder in einem Zeichen steht, das der andere beherrscht: etwa Venus im Widder und Mars im Stier.

Der Reiter zeigt jedes solche Paar des Horoskops oder meldet, dass keines gefunden wurde, was häufig vorkommt. Die Verbindung hängt von keinem Aspekt ab: die beiden sind allein über ihre Zeichen verknüpft.

Rezeption gibt es auch durch Erhöhung: die Sonne in der Waage und Saturn im Widder stehen jeweils im Erhöhungszeichen des anderen.

#Wo es zu sehen ist:
Jede Zeile nennt die beiden Planeten, ihre Zeichen und die Würde, durch die sie einander aufnehmen. Dasselbe Paar erscheint im Hierarchiediagramm: zwei durch einen Bogen verbundene Wurzeln oder ein Bogen weiter unten in einem Baum. Auch Rezeptionen durch die kleineren Würden stehen in der Liste (siehe „Gegenseitige Rezeption — alle fünf Würden“).)"},
        {10, "Gegenseitige Rezeption — Bedeutung und Deutung",
         R"(In gegenseitiger Rezeption begegnen sich zwei Planeten als Gleichgestellte in einer Rückkopplung: jeder ist Gast im Haus des anderen und kann für ihn handeln. Die Tradition lässt sie sogar die Plätze tauschen, sodass beide wie im eigenen Zeichen gedeutet werden dürfen.

Beispiele:
Sonne im Widder, Mars im Löwen: Wille und Tatkraft stärken einander.
Mond im Steinbock, Saturn im Krebs: Gefühl und Pflicht lernen zusammenzuarbeiten.
Merkur in der Waage, Venus in den Zwillingen: Denken und Beziehung befruchten einander.

Ohne Aspekt ist die Verbindung leiser und wirkt im Hintergrund; mit einem Aspekt zwischen beiden wird sie sehr spürbar.

#Was der Tausch bedeutet:
Weil jeder Planet an der Stelle des anderen handeln kann, macht eine gegenseitige Rezeption aus zwei getrennten Themen ein gemeinsames Vorhaben. Die Häuser, in denen die beiden stehen und die sie beherrschen, sind verbunden: Was in einem Bereich geschieht, ruft den anderen auf.

#Stärke der Bindung:
Eine Rezeption durch Domizil bindet stärker als eine durch Erhöhung, und beide stärker als Rezeptionen durch Triplizität, Termen oder Gesicht. Eine gegenseitige Rezeption zwischen Planeten, die zugleich im Exil oder im Fall stehen, etwa Mars im Krebs und der Mond im Skorpion, beide im Fall, hilft dennoch: Jeder leiht dem anderen etwas von der Würde, die ihm an seinem Ort fehlt.

#In der Stundenastrologie:
Eine gegenseitige Rezeption zwischen den Signifikatoren kann eine Sache zustande kommen lassen, die die Aspekte allein nicht versprechen, und zeigt zwei Parteien, die einander wohlgesinnt sind.)"},
        {11, "Gegenseitige Rezeption durch Erhöhung",
         R"(Neben dem Domizil hat jeder Planet ein Erhöhungszeichen. Die Sonne ist im Widder erhöht, Saturn in der Waage. Steht die Sonne in der Waage und Saturn im Widder, steht jeder in der Erhöhung des anderen: eine gegenseitige Rezeption durch Erhöhung.

Bemerkenswert ist, dass beide Planeten dort im Fall stehen; die Rezeption mildert diese Schwäche, weil jeder den anderen achtet.

#Gemischte Rezeption:
Ein Planet empfängt über das Zeichen, der andere über die Erhöhung. Mars im Krebs steht im Domizil des Mondes, der Mond im Steinbock in der Erhöhung des Mars: eine gemischte gegenseitige Rezeption.

#Die Erhöhungsgrade:
Die Tradition gibt jeder Erhöhung einen Grad, an dem sie am stärksten ist: die Sonne 19° Widder, Saturn 21° Waage. Eine Rezeption durch Erhöhung gilt für das ganze Zeichen, nicht nur an diesem Grad.

#Gewicht:
Die Erhöhung zählt 4 gegenüber 5 für das Domizil. Eine Rezeption durch Erhöhung ist daher etwas schwächer, hat aber eine eigene Färbung: Die Planeten ehren einander, statt nur die Macht zu teilen.)"},
        {12, "Hierarchiediagramm — die zwei Felder", R"(Der Reiter Hierarchie zeigt zwei Diagramme.

Links: die Zeichenherrscher-Hierarchie der Planeten. Jeder Planet hängt unter dem Planeten, der sein Zeichen beherrscht.

Rechts: die Häuserverbindungen. Jedes Haus hängt unter dem Haus, in dem sein Herrscher steht.

Beide liest man von oben nach unten: die oberste Reihe enthält, was über den Rest herrscht, die unteren Reihen, was davon abhängt.

#Wie sie zusammenhängen:
Das linke Feld sagt, welche Planeten die anderen lenken; das rechte, welche Lebensbereiche in welche anderen münden. Ein Planet oben im linken Baum herrscht oft über ein Haus oben im rechten. Zusammen ergeben sie die Befehlskette des Horoskops und die Felder, in denen sie wirkt.)"},
        {13, "Hierarchiediagramm — den Dispositorbaum lesen",
         R"(Eine Linie verbindet einen Planeten mit seinem Dispositor darüber. Die Wurzeln in der obersten Reihe sind die Enddispositoren (ein Planet im eigenen Zeichen, mit großem Ring gezeichnet) oder die Glieder einer Schleife, durch einen Bogen verbunden.

Die Blätter unten beherrschen niemanden im Horoskop. Aszendent, MC und Mondknoten sind immer Blätter: es sind Punkte, keine Herrscher.

Die Tiefe eines Astes zählt die Schritte bis zur Wurzel. Planeten tief im Baum wirken über viele Mittler; eine Wurzel mit vielen direkten Kindern ordnet das Horoskop kräftig. Ein roter gestrichelter Ring kennzeichnet einen peregrinen Planeten ohne essentielle Würde.

#Einen Ast lesen:
Folgen Sie einem Ast von unten nach oben: Jeder Schritt nennt den Planeten, in dessen Auftrag der Planet darunter handelt. Ein Ast, der seine Wurzel in einem Schritt erreicht, ist direkt; einer, der durch einen schwachen Planeten läuft, wird dort gebremst oder umgeleitet.

#Breit oder tief:
Ein breiter, flacher Baum zeigt ein Horoskop mit einem klaren Mittelpunkt; ein schmaler, tiefer eines, in dem der Einfluss entlang einer langen Linie nach unten geht.)"},
        {17, "Hierarchiediagramm — was die Baumform verrät", R"(#Eine breite Wurzel:
Ein Planet im eigenen Zeichen mit vielen Planeten direkt darunter: das Horoskop ordnet sich um seine Themen.

#Eine tiefe Wurzel:
Lange Ketten bis zum Haupt: Einfluss wandert langsam, durch viele Hände.

#Mehrere Wurzeln, durch Bögen verbunden:
Eine Schleife an der Spitze teilt die Autorität; das Horoskop wirkt über die Zusammenarbeit dieser Planeten.

#Mehrere getrennte Bäume:
Unabhängige Zentren: Lebensbereiche, die eigenen Linien folgen und in verschiedene Richtungen ziehen können.

#Die Form nutzen:
Die Form beschreibt, wie das Horoskop geordnet ist, nicht, ob es gut ist. Eine breite Wurzel kann auf Fokus deuten, aber auch auf Abhängigkeit von einem Planeten; mehrere getrennte Bäume auf Vielseitigkeit, aber auch auf zerstreute Kräfte. Lesen Sie die Form zusammen mit dem Zustand der Wurzeln.)"},
        {18, "Klassische oder moderne Herrscher (Schalter)",
         R"(Das Kästchen Moderne Herrscher verändert die Dispositorkette, die gegenseitigen Rezeptionen über das Zeichen und das Hierarchiediagramm.

Aus (Standard): die klassische Reihe der sieben Herrscher.
Ein: Pluto herrscht über Skorpion, Uranus über Wassermann und Neptun über Fische.

Klassisch ist der Standard, weil das ganze Gebäude der Würden auf den sieben sichtbaren Planeten ruht und jede Kette so innerhalb der traditionellen Planeten schließt. Schalten Sie es ein, um zu sehen, wie die äußeren Planeten an der Befehlsstruktur des Horoskops teilnehmen.

#Was sich ändert:
Mit modernen Herrschern wird ein Planet im Skorpion von Pluto disponiert, einer im Wassermann von Uranus und einer in den Fischen von Neptun. Ketten, die bei Mars, Saturn oder Jupiter endeten, laufen jetzt vielleicht zu einem äußeren Planeten weiter, und neue Schleifen können entstehen. Gegenseitige Rezeptionen durch Zeichen mit einem äußeren Planeten erscheinen, etwa Venus im Skorpion und Pluto im Stier.

#Was sich nicht ändert:
Die Würdepunkte, der Almuten und die Herrscher von Termen und Gesichtern bleiben klassisch, weil die äußeren Planeten in diesem System keinen Platz haben. Vergleichen Sie beide Einstellungen: Was in beiden gilt, ist der festeste Teil der Deutung.)"},
        {20, "Eingeschlossene Zeichen — Ursache und astrologische Bedeutung",
         R"(In Quadrantensystemen wie Placidus oder Koch sind die Häuser verschieden groß. Ein Haus von mehr als 30° kann ein ganzes Zeichen enthalten, ohne dass dieses eine Spitze berührt: das Zeichen ist eingeschlossen.

Einschlüsse treten paarweise auf: das gegenüberliegende Zeichen ist im gegenüberliegenden Haus eingeschlossen. Weil zwölf Spitzen dann in zehn Zeichen fallen, stehen zwei andere Zeichen je an zwei Spitzen: sie sind doppelt.

Fern vom Äquator werden die Häuser sehr ungleich, und Einschlüsse werden häufig. Planeten in einem eingeschlossenen Zeichen gelten oft als weniger direkt wirksam: ihre Qualitäten verlangen mehr bewussten Einsatz oder entfalten sich später. Gleiche Häuser und Ganzzeichenhäuser kennen keinen Einschluss.

#Breitengrad:
Oberhalb von etwa 50° Breite steigen manche Zeichen sehr schnell und andere sehr langsam auf, sodass Quadrantenhäuser anschwellen und schrumpfen; jenseits der Polarkreise versagen Quadrantensysteme ganz. Deshalb zeigen Horoskope für Nordeuropa viel häufiger Einschlüsse als Horoskope für die Tropen.

#Mit Vorsicht lesen:
Die Bedeutung eingeschlossener Zeichen ist eine moderne Idee; die klassische Astrologie, die meist Häuser nach ganzen Zeichen verwendete, kannte sie nicht. Viele Astrologen lesen ein eingeschlossenes Zeichen daher vor allem über seinen Herrscher und die Häuser, die dieser beherrscht.)"},
        {22, "Gegenseitige Rezeption — alle fünf Würden",
         R"(Das Programm erkennt gegenseitige Rezeptionen über alle fünf essentiellen Würden: Domizil, Erhöhung, Triplizität, Termen und Gesicht. Die Spalte Typ nennt die Würde.

Empfangen sich die beiden Planeten über verschiedene Würden, etwa der eine über das Zeichen und der andere über die Erhöhung, steht dort Gemischt.

Die Würden wiegen verschieden: Domizil zählt 5, Erhöhung 4, Triplizität 3, Termen 2 und Gesicht 1. Eine Rezeption über das Domizil bindet stark, eine über das Gesicht nur leicht.

#Die kleineren Rezeptionen:
Rezeptionen durch Triplizität, Termen oder Gesicht sind häufiger und wiegen viel leichter: Sie zeigen guten Willen, keinen echten Austausch von Macht. Viele Astrologen zählen sie nur, wenn eine stärkere Rezeption oder ein Aspekt hinzukommt.

#Rezeptionen durch das Gesicht:
Durch das Gesicht nehmen die Planeten einander nur innerhalb von zehn Grad auf; solche Rezeptionen sind am flüchtigsten und stehen der Vollständigkeit halber in der Liste.

#In der Stundenastrologie:
In der Stundenastrologie zählen auch die kleineren Rezeptionen: Ein Signifikator, der den anderen durch Termen oder Gesicht aufnimmt, zeigt ihm gegenüber zumindest etwas Freundlichkeit.

#Die Liste lesen:
Gewichten Sie jedes Paar nach seiner Art und nach dem Zustand der beiden Planeten; eine Rezeption zwischen zwei starken Planeten trägt mehr als eine zwischen zwei schwachen.)"},
        {24, "Eingeschlossene Zeichen — der Herrscher und seine Doppelrolle",
         R"(Ein eingeschlossenes Zeichen hat keine eigene Spitze, doch sein Herrscher wirkt in dem Haus mit, das es enthält, neben dem Herrscher der Spitze.

Beispiel: Fische an der Spitze des 2. Hauses, Widder im 2. Haus eingeschlossen, Stier an der Spitze des 3. Hauses. Jupiter herrscht über das 2. Haus durch die Fische, doch auch Mars, Herrscher des eingeschlossenen Widders, redet bei Geld und Mitteln mit, oft später oder weniger offen.

Ein doppeltes Zeichen wirkt umgekehrt: steht der Stier an der Spitze des 3. und des 4. Hauses, herrscht Venus über beide Häuser und verbindet ihre Angelegenheiten.

#Zeitpunkt und Gewicht:
Einschlüsse werden oft als Themen gelesen, die später im Leben hervortreten oder erst nach bewusster Arbeit. Der Herrscher des eingeschlossenen Zeichens spricht im Haus mit, wird aber leicht übersehen: Folgen Sie ihm in sein eigenes Haus, um zu sehen, wo dieses verborgene Thema gelebt wird.

#Beide Herrscher:
Lesen Sie für das 2. Haus im Beispiel zuerst Jupiter, dann Mars. Ist Mars stark, kann das eingeschlossene Thema (Verdienst durch Initiative) eine echte Einkommensquelle werden.

#Ganze Zeichen und gleiche Häuser:
Mit Häusern nach ganzen Zeichen oder gleichen Häusern gibt es keine eingeschlossenen oder doppelten Zeichen: Jedes Zeichen hat genau eine Spitze oder keine. Ein anderes Häusersystem zu wählen, ist ein guter Weg zu sehen, welche Deutungen vom Einschluss abhängen.)"},
        {29, "Einseitige Rezeptionen — was ist das?",
         R"(Eine einseitige Rezeption: Planet A steht in einem Zeichen oder Grad, in dem Planet B eine Würde hat; B empfängt also A, A empfängt B aber nicht zurück.

Beispiel: Venus im Steinbock, Saturn auf 5° Schütze. Saturn herrscht über den Steinbock und empfängt Venus über das Domizil; Saturn selbst steht an einer Stelle, an der Venus keine Würde hat.

Alle fünf Würden zählen, mit 5, 4, 3, 2 und 1 Punkt für Domizil, Erhöhung, Triplizität, Termen und Gesicht. In der Stundenastrologie zeigt ein empfangender Planet Wohlwollen gegenüber dem empfangenen. Je Richtung wird die stärkste Würde angegeben.

#Technische Einzelheiten:
Je Richtung wird die stärkste Würde aufgeführt: Nimmt B den Planeten A durch Domizil und durch Termen auf, nennt die Zeile das Domizil. Eine Rezeption in beide Richtungen steht unter gegenseitiger Rezeption.

#Einseitig oder gegenseitig:
Eine Rezeption ist nur dann einseitig, wenn die andere Richtung fehlt. Ein Paar, in dem jeder Planet den anderen aufnimmt, auch durch verschiedene Würden, ist eine gemischte gegenseitige Rezeption, nicht zwei einseitige.

#Klassische Anwendungen:
In der Stundenastrologie zeigt eine einseitige Rezeption, welche Partei wohlgesinnt ist: Nimmt der Signifikator des Gefragten den des Fragestellers auf, ist die Sache oder der andere dem Fragesteller gewogen. Im Geburtshoroskop kann der aufgenommene Planet auf seinen Gastgeber bauen: Venus, von Saturn aufgenommen, kann sich auf Saturns Beständigkeit stützen.

#Rezeption mit Aspekt:
Eine Rezeption wiegt am meisten, wenn die beiden Planeten auch einen Aspekt bilden: Dann kann der Gastgeber wirklich geben, was der Gast braucht.)"},
        {30, "Hellenistische Zeitherrscher — Einführung",
         R"(Hellenistische Astrologen fragten nicht nur, was ein Horoskop verspricht, sondern auch wann. Ihre Antwort waren die Zeitherrscher: Planeten, die abwechselnd einen Lebensabschnitt regieren, sodass das Versprechen eines Planeten im Radix in seiner eigenen Periode reift.

Dieser Bildschirm bringt die wichtigsten Techniken für einen gewählten Tag zusammen. Die jährliche Profektion rückt den Aszendenten jedes Jahr um ein Zeichen weiter und nennt den Jahresherrscher. Die Chronokratoren geben die Herrscher von Planetentag und -stunde. Zodiacal Releasing beginnt beim Pars Spiritus oder Pars Fortunae und läuft in Perioden fester Länge durch die Zeichen, auf bis zu vier Ebenen. Firdarien, Dezennien und Lebensalter sind weitere Periodensysteme.

#So liest man sie:
Ein Zeitherrscher aktiviert, was er im Radix bedeutet: seine Häuser, seinen Zustand, seine Sekte. Ein gut gestellter Jahresherrscher bringt meist ein leichteres Jahr als ein geschwächter. Nennen mehrere Systeme zugleich denselben Planeten, treten seine Themen hervor.)"},
        {31, "Profektionen — Jahresherrscher über ganze Zeichen",
         R"(Bei der jährlichen Profektion rückt der Aszendent für jedes vollendete Lebensjahr um ein ganzes Zeichen vor. Bei der Geburt und mit 12, 24, 36 und 48 Jahren fällt das Jahr ins erste Haus, mit 1 Jahr ins zweite, mit 2 Jahren ins dritte und so fort.

#Der Jahresherrscher:
Der Herrscher des profizierten Zeichens ist der Jahresherrscher. Sein Haus, Zeichen und seine Aspekte im Radix beschreiben die Themen dieses Jahres, und Transite über ihn wiegen schwerer als sonst.

#Monate und Tage:
Das Jahr lässt sich weiter teilen: Jeder Profektionsmonat rückt ein weiteres Zeichen vor (ein Zwölftel des Jahres, etwa 30,4 Tage nach dem Geburtstag), jeder Monat wieder in zwölf Tage von etwa 2,5 Tagen.

#In der Praxis:
Zuerst das profizierte Haus ansehen (welcher Lebensbereich angesprochen ist), dann den Jahresherrscher (wie es ihm ergeht). Die Quadrantenvariante zählt Häuser des gewählten Häusersystems statt ganzer Zeichen; sie ist als experimentell gekennzeichnet.)"},
        {32, "Zodiacal Releasing — L1/L2-Zyklen",
         R"(Zodiacal Releasing beginnt im Zeichen eines Loses: Pars Spiritus für Beruf und Handeln, Pars Fortunae für Körper und Lebensumstände. Von diesem Zeichen an laufen die Perioden der Reihe nach durch den Tierkreis.

#Längen:
Jedes Zeichen dauert die kleinen Jahre seines Herrschers: Widder und Skorpion 15, Stier und Waage 8, Zwillinge und Jungfrau 20, Krebs 25, Löwe 19, Schütze und Fische 12, Wassermann 30 Jahre; der Steinbock erhält 27 statt der 30 des Saturn.

#Ebenen:
Jede Periode der Ebene 1 wird ebenso in Perioden der Ebene 2 in Monaten geteilt (eine Einheit sind 30 Tage), diese in Ebene 3 mit Einheiten von 2,5 Tagen und diese in Ebene 4 mit Einheiten von 5 Stunden. Ebene 1 gibt die Kapitel eines Lebens, Ebene 2 die Absätze.

#Höhepunkte:
Perioden in den von Fortuna aus eckständigen Zeichen (1, 10, 7 und 4 von ihr) sind die Zeiten größter Aktivität und Sichtbarkeit; das zehnte Zeichen von Fortuna ist das stärkste.)"},
        {33, "Zodiacal Releasing — Lösung der Bindung (LB)",
         R"(Die Unterperioden einer Ebene laufen vom Zeichen ihrer übergeordneten Periode an durch den Tierkreis. Manche Perioden dauern länger als eine Runde durch alle zwölf Zeichen. Sind die zwölf durchlaufen, beginnt die Folge nicht wieder beim Ausgangszeichen, sondern springt ins gegenüberliegende Zeichen. Dieser Sprung ist die Lösung der Bindung (Loosing of the Bond).

#Was sie anzeigt:
Die Lösung der Bindung gilt als Wendepunkt: ein plötzlicher Richtungswechsel, eine Befreiung von dem, was die Periode bisher band, oft ein Neuanfang, der sich im Rückblick als entscheidend erweist. Beim Pars Spiritus fällt sie häufig mit einer beruflichen Wende zusammen.

#Wo sie auftritt:
Sie wird vor allem auf Ebene 2 genutzt. Eine volle Runde von Ebene-2-Perioden dauert etwa 17 Jahre, daher lösen nur die längeren Perioden der Ebene 1 die Bindung: die von Zwillingen, Krebs, Löwe, Jungfrau, Steinbock und Wassermann. Der Bildschirm kennzeichnet solche Perioden mit LB; die Lösung auf Ebene 3 und 4 lässt sich in den Einstellungen einschalten.)"},
        {34, "Chronokratoren — große Zeitherrscher und kleine Perioden",
         R"(Chronokrator heißt Herrscher der Zeit. Jeder Planet hat eine kleine Periode in Jahren: Sonne 19, Mond 25, Saturn 30, Jupiter 12, Mars 15, Venus 8 und Merkur 20. Diese Zahlen kehren im Zodiacal Releasing und in den Dezennien wieder und geben die Spanne, in der ein Planet einlöst, was er verspricht.

#Tag und Stunde:
Im Kleinen haben Planetentag und Planetenstunde ihre Herrscher. Der Planetentag beginnt mit Sonnenaufgang; sein Herrscher folgt dem Wochentag (Sonntag die Sonne, Montag der Mond, Samstag Saturn), und die Stunden folgen der chaldäischen Reihe Saturn, Jupiter, Mars, Sonne, Venus, Merkur, Mond.

#Gebrauch:
Der Bildschirm zeigt die Herrscher von Stunde und Tag bei der Geburt und am gewählten Tag. Ein Planet, der sowohl die Geburtsstunde als auch eine laufende Periode regiert, gewinnt in der Deutung an Gewicht.)"},
        {35, "Sekte und Bonifikation in der Zeitherrscher-Analyse",
         R"(Ein Zeitherrscher wirkt nach seinem Zustand im Radix, und die Sekte ist dessen erster Teil. Ein Wohltäter der eigenen Sekte gibt sein Gutes am vollsten; ein Übeltäter außerhalb der Sekte ist am schwersten.

#Bonifikation und Misshandlung:
Ein Planet wird bonifiziert, wenn Jupiter oder Venus ihn durch Konjunktion, Sextil, Trigon, Quadrat oder Opposition erreichen, und misshandelt, wenn Saturn oder Mars es tun. Die Wertung zählt diese Beiträge zusammen; ein Wohltäter in Sekte hilft mehr, und eine Rezeption mildert den Schlag eines Übeltäters. Zwischen beiden Übeltätern eingeschlossen zu sein, ist eine Belagerung.

#Doryphorie:
Speerträger geleiten ein Licht: Planeten, die bis etwa 45° vor der Sonne und außerhalb ihrer Strahlen aufgehen, oder die nahe beim Mond stehen. Sie verleihen dem Licht Würde und zeigen, wer ihm dient.

#Deutung:
Eine Periode über die Wertung ihres Herrschers lesen: Ein bonifizierter Jahres- oder Releasing-Herrscher schützt meist, ein misshandelter stellt auf die Probe.)"},
        {36, "Triplizitätsherrscher — jahreszeitliche Zeitherrscher",
         R"(Die drei Triplizitätsherrscher des Aszendentenelements können ein Leben in drei Teile gliedern. Der Herrscher der Sekte des Horoskops regiert das erste Drittel, der andere Sektenherrscher das zweite und der Mitherrscher das letzte.

#Die verwendete Tafel:
Das Programm folgt Dorotheus. Feuer: am Tag die Sonne, in der Nacht Jupiter, Saturn als Mitherrscher. Erde: Venus, Mond, Mars. Luft: Saturn, Merkur, Jupiter. Wasser: Venus, Mars, Mond.

#Die Lebensspanne:
Die Drittel hängen von der eingegebenen Spanne ab: 90 Jahre ergeben Grenzen bei 30 und 60, 75 Jahre bei 25 und 50. Die Spanne ist eine Vereinbarung zur Gliederung des Lebens, keine Vorhersage seiner Länge.

#Deutung:
Ein gut gestellter Triplizitätsherrscher verspricht eine stabile Zeit, ein schwacher verlangt mehr Einsatz. Zusammen zeigen die drei, ob das Leben mit den Jahren leichter oder schwerer wird.)"},
        {45, "Zirkumambulation — Aphet, Verteiler und Partner",
         R"(Bei der Zirkumambulation wird ein Punkt des Horoskops, der Aphet (Loslasser), durch die Primärbewegung durch die Termen des Tierkreises dirigiert, mit etwa einem Grad pro Jahr. Der Herrscher der Term, die der Aphet durchläuft, ist der Verteiler: Er gibt den Ton dieses Lebensabschnitts an. Jeder Planet, dessen Körper oder Strahl der Aphet unterwegs trifft, ist ein Partner, der die Periode von da an mitfärbt.

#Der Unterschied zu den anderen Techniken:
Profektionen springen ein Zeichen pro Jahr, Zodiacal Releasing geht in festen Zeichenperioden. Die Zirkumambulation bewegt sich langsam und gleichmäßig: Eine Term von sechs Grad dauert etwa sechs Jahre, ein ganzes Zeichen etwa dreißig.

#Aphete nach Thema:
Der Aszendent steht für Körper und Lebenslauf, das Medium Coeli für Handeln und Ansehen, die Sonne für Ehre und den Vater, der Mond für Körper und Glück, Pars Fortunae für Umstände und Besitz, Pars Spiritus für Geist und Beruf. Der Hyleg der Lebensdauer-Betrachtung ist ein nach Regeln gewählter Aphet.

#Partner und Aspekte:
Ein Partner kann den Aphet mit seinem Körper treffen (ein Planet auf diesem Grad) oder mit seinem Strahl (dem Grad seines Sextils, Quadrats, Trigons oder seiner Opposition). Ein Wohltäter als Partner hellt eine Periode auf, ein Übeltäter macht sie schwerer; der Verteiler bleibt die Grundfarbe.

#Einen Aphet wählen:
Folgen Sie dem Aphet, der zu Ihrer Frage gehört: dem MC für den Beruf, dem Mond oder dem Glückspunkt für Gesundheit und Umstände, dem Aszendenten für den allgemeinen Lebenslauf. Zwei Aphete über dieselben Jahre zu vergleichen zeigt, ob sich die Lebensbereiche gemeinsam oder auseinander bewegen.

#Zusammen mit anderen Techniken:
Ein Wechsel des Verteilers markiert ein neues Kapitel. Fällt er in dasselbe Jahr wie ein Wechsel des Jahresherrschers oder eine Lösung der Bindung, tritt der Wendepunkt deutlich hervor.

#In diesem Bildschirm:
Jede Zeile ist eine Term: der Aphet, die Lebensalter, das Zeichen, die Grade der Term, der Verteiler und die Daten; ein grüner Punkt markiert die laufende Periode.)"},
        {46, "Zirkumambulation — die vier Termensysteme",
         R"(Die Termen (Grenzen) teilen jedes Zeichen in fünf ungleiche Abschnitte, jeder von einem der fünf Planeten außer den Lichtern regiert. Das gewählte System verändert die Verteiler.

#Ägyptisch:
Die älteste und meistgebrauchte Reihe. Die Grade jedes Planeten über den ganzen Tierkreis ergeben seine großen Jahre: Saturn 57, Jupiter 79, Mars 66, Venus 82, Merkur 76, zusammen 360. Das Programm behandelt die Termen nach Davuvi als die ägyptischen.

#Ptolemäisch:
Ptolemäus fand die ägyptischen Termen unregelmäßig und gab eine Reihe an, die nach seinen Worten aus einer alten Handschrift stammte, geordnet nach Regeln von Erhöhung, Triplizität und Domizil.

#Chaldäisch:
Diese Termen folgen Regeln statt einer Tafel: In jeder Triplizität laufen sie vom Triplizitätsherrscher an in chaldäischer Reihenfolge, in Abschnitten von 8, 7, 6, 5 und 4 Grad. Das Programm baut sie Regel für Regel auf; sie brauchen die Sekte.

#In zodiaco und in mundo:
In zodiaco wird der Aphet entlang der Ekliptik gemessen. In mundo misst seinen Weg durch die Häuser, mit oder ohne Breite, und steht nur für Sonne und Mond zur Verfügung.

#Welches System wählen:
Die meisten überlieferten Beispiele der Zirkumambulation verwenden die ägyptischen Termen, und sie sind die Voreinstellung. Die ptolemäischen Termen gibt es für alle, die der Fassung des Ptolemäus folgen, die chaldäischen zum Vergleich mit der älteren babylonischen Ordnung. Ein anderes System verschiebt die Grenzen der Perioden um einige Grad, also um einige Jahre.

#Grade und Jahre:
In zodiaco dauert ein Grad der Ekliptik etwa ein Jahr, doch durch die Primärbewegung hängt das Tempo von der Aufstiegszeit des Zeichens am Geburtsort ab: Schnell aufsteigende Zeichen geben kürzere Perioden, langsam aufsteigende längere.

#Systeme vergleichen:
Lassen Sie denselben Aphet mit zwei Systemen laufen: Die Alter der Wechsel verschieben sich, die Folge der Verteiler bleibt aber meist ähnlich. Wo ein Planet im einen System vorkommt und im anderen nicht, entscheidet die Wahl des Systems über die Deutung dieses Abschnitts.

#Breite in mundo:
In mundo mit Breite wird der Aphet dort genommen, wo er wirklich steht, abseits der Ekliptik; ohne Breite wird er auf die Ekliptik projiziert. Am größten ist der Unterschied beim Mond, dessen Breite bis etwa fünf Grad erreicht.)"},
        {47, "Zirkumambulation — Hyleg-Wahl und die geschachtelten Runden",
         R"(In der Lebensdauer-Betrachtung wird der Aphet nicht nach Thema gewählt, sondern ermittelt: der Hyleg, der Lebensspender.

#Die Wahl:
Am Tag werden die Kandidaten in der Reihenfolge Sonne, Mond, Herrscher des Sonnenzeichens, Punkt der vorgeburtlichen Syzygie und Aszendent geprüft, in der Nacht Mond, Sonne, Herrscher des Mondzeichens, Syzygiepunkt und Pars Fortunae. Der erste, der in Haus 1, 7, 9, 10 oder 11 steht, wird Hyleg; steht keiner dort, das Licht der Sekte. Nach einem Vollmond steht die Syzygie für Fortuna, nach einem Neumond für den Aszendenten.

#Lebensdauer:
Der Hyleg wird dirigiert, bis er einen zerstörenden Punkt trifft: den Deszendenten oder Körper, Quadrate und Oppositionen von Saturn und Mars. Der erste solche Kontakt, der Anareta, ergibt die überlieferte Schätzung. Sie ist als historische Technik zu lesen, nie als Vorhersage für einen Menschen.

#Geschachtelte Runden:
Mit geschachtelten Runden wird jede Termenperiode erneut in Runden von Jahr, Monat und Tag geteilt, sodass sich die Verteiler kürzerer Abschnitte innerhalb eines langen lesen lassen.

#Warum diese Kandidaten:
Die Lichter, der Aszendent, der Glückspunkt und die Syzygie sind in der hellenistischen Astrologie die Orte des Lebens: Aus ihnen wurden Kraft und Verlauf des Lebens beurteilt. Die Häuser 1, 7, 9, 10 und 11 sind jene, in denen ein Kandidat als stark genug galt, Leben zu geben.

#Wenn kein Kandidat infrage kommt:
Steht keiner der Kandidaten in einem aphetischen Haus, dient das Licht der Sekte als Hyleg. Manche Autoren beurteilten das Leben dann als schwach; der Bildschirm folgt der Regel und nennt das Licht.

#Die Runden lesen:
Die Jahresrunde gibt den Herrn jedes Jahres innerhalb einer Termenperiode, die Monatsrunde den Herrn jedes Monats in diesem Jahr, die Tagesrunde den Herrn jeweils einiger Tage. Lesen Sie sie vom Langen zum Kurzen, jede innerhalb der übergeordneten.)"},
    };
}

// Builds the beginner counterpart of AstroloogDe in the same way: a fresh vector of number, title
// and body, in rising order with gaps (1 is followed by 3, 19 by 26). The texts address the reader
// directly and use shorter examples, but they describe the same screens, including the ✓ and ↩
// marks, the arcs, the dashed red ring and the Moderne Herrscher checkbox. A change to one of
// these descriptions therefore usually has to be made in both functions, matched by subject and
// not by number: one-sided reception is 17 here and 29 there.
std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerDe()
{
    // A # at the start of a line inside a raw string is plain text, not a preprocessor directive,
    // even where it is the first character of the body, as in entries 10 and 11. Worked examples
    // must keep adding up when edited. In entry 18, age 30 leaves 6 after two full rounds of
    // twelve, and six signs on from Virgo is Pisces, the seventh sign counted inclusively, whose
    // classical ruler is Jupiter. Entry 27 uses the same age and the same year ruler, and places
    // them inside a Saturn period from 27 to 33, so its age must stay between those limits.
    return {
        {0, "Hausherrscher — was ist das?",
         R"(Jedes Haus beginnt in einem Zeichen, und jedes Zeichen hat einen herrschenden Planeten. Dieser Planet ist der Herrscher des Hauses.

Beispiel: Das 7. Haus (Partner) beginnt in der Waage. Die Waage wird von Venus beherrscht, also ist Venus Herrscherin des 7. Hauses.

Schauen Sie nun, wo Venus steht: im 10. Haus etwa begegnet man Partnern oft über Beruf oder Öffentlichkeit.

#Ein zweites Beispiel:
Das 2. Haus (Geld) beginnt in den Zwillingen, mit Merkur als Herrscher. Steht Merkur im 3. Haus, kommt Geld oft über Schreiben, Reden oder kurze Reisen. So lässt sich jedes Haus lesen: Suchen Sie den Herrscher und sehen Sie, wohin er geht.)"},
        {1, "Hausherrscher — klassisch und modern",
         R"(Warum zwei Herrscherspalten? Vor dem Fernrohr kannten Astrologen sieben Planeten und gaben jedem Zeichen einen davon.

Als neue Planeten entdeckt wurden, bekamen drei Zeichen einen modernen Herrscher: Uranus (entdeckt 1781) den Wassermann, Neptun (1846) die Fische und Pluto (1930) den Skorpion.

Die Spalte Klassisch zeigt die alten Herrscher, die Spalte Modern die neuen.

#Welchen verwenden?
Viele Astrologen lesen beide. Der alte Herrscher zeigt oft, was Sie tun, der neue ein tieferes Thema, das sich langsam entfaltet. In der klassischen Astrologie und der Stundenastrologie verwendet man nur die alten Herrscher, weil alle Regeln dieser Tradition für sieben Planeten gemacht sind.)"},
        {3, "Hausherrscher — eine Zeile lesen",
         R"(Eine Zeile liest man von links nach rechts: das Haus, das Zeichen an der Spitze, der klassische Herrscher, wo dieser steht (Zeichen und Grad), das Haus, in dem er steht, der Dekanherrscher der Spitze, der moderne Herrscher und der Almuten, der stärkste Planet an der Spitze.

Unterscheiden sich klassischer und moderner Herrscher, liest man beide: beim 8. Haus im Skorpion zeigt Mars, wie man handelt, Pluto die tiefere Wandlung.

#Tipp:
Beginnen Sie bei den Häusern, die Ihnen am wichtigsten sind, etwa dem 10. für den Beruf oder dem 7. für Partner, und folgen Sie ihren Herrschern. Ein Herrscher im eigenen Zeichen oder in einem eckständigen Haus (1, 4, 7 oder 10) trägt sein Haus mit mehr Kraft.)"},
        {4, "Dispositorkette — was ist das?",
         R"(Der Dispositor eines Planeten ist der Herrscher des Zeichens, in dem er steht. Der Mond im Löwen hat die Sonne als Dispositor.

Folgen Sie der Kette: der Dispositor der Sonne und so weiter, bis Sie zu einem Planeten im eigenen Zeichen kommen, dem Enddispositor. Der Reiter markiert ihn mit ✓.

Manchmal dreht sich die Kette im Kreis; dann sehen Sie ↩.

#Warum der Kette folgen?
Jeder Planet stützt sich auf den Herrscher seines Zeichens, wie ein Gast auf den Gastgeber. Das Ende der Kette zeigt, welcher Planet am Ende die Fäden in der Hand hält. Viele Horoskope haben einen oder zwei solcher Planeten; sie sind im Leben oft deutlich spürbar.)"},
        {5, "Dispositorkette — ein Beispiel durchgehen", R"(Mars und Jupiter stehen im Widder, Sonne und Venus im Löwen.

Mars im Widder: eigenes Zeichen ✓
Jupiter im Widder → Mars ✓
Sonne im Löwen: eigenes Zeichen ✓
Venus im Löwen → Sonne ✓

Dieses Horoskop hat zwei unabhängige Enddispositoren, Mars und die Sonne: zwei Zentren, die jeweils ihre eigene Gruppe führen.

#Was das bedeutet:
Zwei getrennte Zentren führen das Horoskop: die Gruppe des Mars (Initiative, Mut) und die Gruppe der Sonne (Selbstausdruck, Stolz). Ein solches Horoskop zeigt oft zwei starke Seiten eines Menschen, jede mit eigenen Begleitern. Im Hierarchiediagramm sehen Sie zwei getrennte Bäume.)"},
        {6, "Gegenseitige Rezeption — was ist das?",
         R"(Zwei Planeten stehen in gegenseitiger Rezeption, wenn jeder im Zeichen des anderen steht.

Beispiel mit modernen Herrschern: Venus im Skorpion (Plutos Zeichen) und Pluto im Stier (Venus' Zeichen).

Im Hierarchiediagramm stehen die beiden oben nebeneinander, durch einen Bogen verbunden.

#Was es bedeutet:
Jeder Planet ist Gast im Haus des anderen, und jeder kann für den anderen einspringen. Ihre Themen verbinden sich: Im Beispiel wirken Liebe und Anziehung (Venus) und tiefe Wandlung (Pluto) zusammen. Im Reiter der Dispositorkette schließt ein solches Paar die Kette mit ↩.)"},
        {7, "Gegenseitige Rezeption — warum ist das besonders?",
         R"(Gegenseitige Rezeption verbindet zwei Planeten auch ohne Aspekt zwischen ihnen: sie helfen einander über ihre Zeichen.

Kommt ein Aspekt hinzu, ist die Verbindung doppelt stark.

Ein leerer Reiter ist normal: viele Horoskope haben gar keine gegenseitige Rezeption.

#Wie liest man es?
Sehen Sie auf die Häuser der beiden Planeten: Die Lebensbereiche, in denen sie stehen und die sie beherrschen, sind verbunden, sodass das, was im einen geschieht, den anderen berührt. Eine gegenseitige Rezeption wird meist als hilfreiche Verbindung gelesen, weil jeder Planet den anderen dort stützt, wo dieser schwächer ist.

#Auch durch Erhöhung:
Planeten können einander auch durch Erhöhung aufnehmen, das Zeichen, in dem ein Planet geehrt wird, etwa die Sonne in der Waage und Saturn im Widder.)"},
        {8, "Das Hierarchiediagramm — Überblick",
         R"(Der Reiter Hierarchie hat zwei Felder. Links steht der Dispositorbaum der Planeten, rechts sieht man, wie die Häuser über ihre Herrscher verbunden sind.

Beide liest man von oben nach unten: oben stehen die Planeten (oder Häuser), die führen, darunter die, die folgen.

#Warum zwei Felder?
Der Planetenbaum sagt, wer unter den Planeten wen führt; der Häuserbaum, welche Lebensbereiche von welchen anderen gelenkt werden. Zusammen zeigen sie den Aufbau des Horoskops auf einen Blick, bevor Sie die Einzelheiten lesen.

#Wo anfangen?
Sehen Sie zuerst auf die oberste Reihe jedes Feldes: Diese Planeten und Häuser geben den Ton an.)"},
        {9, "Das Hierarchiediagramm — die Symbole verstehen",
         R"(Ein großer Kreis: ein Enddispositor, ein Planet im eigenen Zeichen.
Ein kleiner Kreis: ein Planet, der einem anderen untersteht.
Ein Bogen zwischen zwei Kreisen oben: Planeten, die einander beherrschen (eine Schleife).

Aszendent, MC und Mondknoten stehen immer unten: es sind Punkte, die über nichts herrschen.

#Farben und Ringe:
Ein gestrichelter roter Ring kennzeichnet einen Planeten ganz ohne Würde an seinem Ort (peregrin): Er hängt völlig von anderen ab. Linien laufen immer von einem Planeten hinauf zu dem Planeten, der über sein Zeichen herrscht. Je höher ein Planet steht, desto mehr andere hängen von ihm ab.)"},
        {10, "Das Hierarchiediagramm — drei Baumformen", R"(#Ein Chef:
ein Baum mit einem Planeten an der Spitze.

#Zwei teilen sich die Macht:
zwei Planeten oben, durch einen Bogen verbunden.

#Mehrere unabhängige Chefs:
getrennte Bäume nebeneinander, jeder mit eigenem Haupt.

#Was die Formen sagen:
Ein Chef: Das Horoskop ist um einen Planeten geordnet, dessen Themen alles färben. Zwei teilen sich die Führung: Zwei Planeten lenken gemeinsam; ihr Zusammenspiel zählt. Mehrere Chefs: Verschiedene Lebensbereiche folgen je ihrem eigenen Anführer, was Abwechslung, aber auch Spannung bringen kann.

#Welche ist Ihre?
Zählen Sie die großen Kreise und Bögen oben im linken Feld. Ein Kreis: ein Chef. Zwei Kreise mit einem Bogen: zwei, die teilen. Mehrere getrennte Gruppen: mehrere Chefs. Sehen Sie dann, über welche Häuser diese Planeten herrschen, um zu erkennen, welche Lebensbereiche vorangehen.)"},
        {11, "Häufige Fragen", R"(#Warum steht der Aszendent unten?
Er ist ein Punkt, kein Planet; er beherrscht kein Zeichen, also hängt nichts unter ihm.

#Warum gibt es keinen großen Kreis?
Kein Planet steht im eigenen Zeichen; die Ketten enden dann in einer Schleife.

#Verwendet der Baum klassische oder moderne Herrscher?
Das richtet sich nach dem Kästchen Moderne Herrscher.

#Was ist der Unterschied zwischen Fall und Exil?
Exil ist das Zeichen gegenüber dem eigenen (Mars in der Waage), Fall das Zeichen gegenüber der Erhöhung (die Sonne in der Waage).

#Was verrät mir der Baum?
Welche Planeten das Horoskop lenken und welche folgen.

#Warum steht ein Planet oben ohne Ring?
Er gehört zu einer Schleife: Planeten, die übereinander herrschen, teilen sich die Spitze und sind durch einen Bogen verbunden.

#Warum ändert sich der Baum, wenn ich moderne Herrscher einschalte?
Mit modernen Herrschern herrschen Pluto, Uranus und Neptun über Skorpion, Wassermann und Fische, sodass Planeten in diesen Zeichen unter einem anderen Planeten hängen.

#Ist ein Planet unten schwach?
Nein. Der Baum zeigt, wer von wem abhängt, nicht, wie stark ein Planet ist. Die Stärke lesen Sie an seinem Zeichen und Haus ab.

#Was ist ein peregriner Planet?
Ein Planet ohne jede Würde an seinem Ort; er wird mit einem gestrichelten roten Ring gezeichnet.)"},
        {13, "Eingeschlossene und doppelte Zeichen — was ist das?",
         R"(In den meisten Häusersystemen sind die Häuser verschieden groß. Ein großes Haus kann ein ganzes Zeichen enthalten, das keine Spitze berührt: ein eingeschlossenes Zeichen. Sie treten immer paarweise auf, in gegenüberliegenden Häusern.

Dadurch stehen zwei andere Zeichen je an zwei Spitzen: doppelte Zeichen. Ihr Herrscher regiert dann zwei Häuser.

Von den Themen eines eingeschlossenen Zeichens heißt es oft, sie seien anfangs schwerer zugänglich und wüchsen mit der Zeit.

#Woher kommen sie?
In den meisten Häusersystemen werden die Häuser aus der Zeit berechnet, die die Zeichen brauchen, um an Ihrem Geburtsort aufzusteigen. Manche Zeichen steigen schnell auf, andere langsam, sodass Häuser größer oder kleiner als 30° werden. Je weiter vom Äquator Sie geboren sind, desto stärker ist dieser Effekt: In Nordeuropa haben viele Horoskope eingeschlossene Zeichen.

#Ein Beispiel:
Widder und Waage können im 1. und 7. Haus eingeschlossen sein. Dann stehen die Fische an der 1. Spitze und der Stier an der 2., und keine Spitze liegt im Widder. Mars, der Herrscher des Widders, spricht trotzdem für das 1. Haus mit, neben Jupiter, dem Herrscher der Fische.

#Was bedeuten sie?
Viele Astrologen sagen, die Eigenschaften eines eingeschlossenen Zeichens seien vorhanden, aber schwerer zugänglich, und entwickelten sich oft später im Leben. Die doppelten Zeichen verbinden zwei benachbarte Häuser: Ein Planet herrscht über beide, ihre Themen gehen also zusammen.

#Gleiche Häuser:
Mit gleichen Häusern oder Häusern nach ganzen Zeichen gibt es nie eingeschlossene oder doppelte Zeichen.)"},
        {17, "Einseitige Rezeption — was heißt es, wenn ein Planet „zu Gast“ ist?",
         R"(Ein Planet im Zeichen eines anderen Planeten ist dort zu Gast, und der Herrscher des Zeichens ist sein Gastgeber. Der Gastgeber empfängt den Gast.

Steht der Gastgeber nicht seinerseits im Zeichen des Gastes, verläuft die Rezeption nur in eine Richtung. Es ist eine freundliche Verbindung, aber schwächer als eine gegenseitige Rezeption.

#Ein Beispiel:
Venus im Steinbock ist zu Gast bei Saturn, dem Herrscher des Steinbocks. Saturn ist der Gastgeber und Venus wohlgesinnt: Er gibt ihr Struktur und Geduld. Steht Saturn nicht im Stier oder in der Waage, den Zeichen der Venus, verläuft die Gastfreundschaft nur in eine Richtung.

#Warum das wichtig ist:
Der Gast kann nutzen, was der Gastgeber anbietet. Im Horoskop kann sich der aufgenommene Planet auf die Eigenschaften seines Gastgebers stützen, besonders wenn die beiden auch einen Aspekt bilden.)"},
        {18, "Profektionen — was ist ein Jahresherrscher?",
         R"(Jedes Jahr Ihres Lebens hat einen Planeten, der es anführt: den Jahresherrscher.

Sie finden ihn, indem Sie von Ihrem Aszendentenzeichen aus an jedem Geburtstag ein Zeichen weiterzählen. In dem Jahr, in dem Sie 1 werden, stehen Sie im Zeichen nach Ihrem Aszendenten, mit 2 im nächsten, und mit 12 sind Sie wieder am Anfang.

#Beispiel:
Mit Aszendent Jungfrau fällt das Jahr, in dem Sie 30 werden, ins siebte Zeichen ab Jungfrau, die Fische. Deren Herrscher Jupiter ist Ihr Jahresherrscher. Wo Jupiter in Ihrem Horoskop steht und wie er gestellt ist, sagt, worum es in diesem Jahr geht.

Das Haus dieses Zeichens zeigt den angesprochenen Lebensbereich: beim siebten Haus Partner und Beziehungen.

#Monat für Monat:
Das Jahr lässt sich in zwölf Profektionsmonate teilen, jeder ein Zeichen weiter. Der Herrscher des Monats fügt innerhalb des Jahres ein kleineres Thema hinzu.)"},
        {19, "Zodiacal Releasing — was ist das und wofür braucht man es?",
         R"(Zodiacal Releasing zeigt den Rhythmus eines Lebens: Zeiten des Aufbaus, Höhepunkte und ruhigere Täler.

Es geht von einem von zwei Losen aus. Pars Spiritus betrifft, was Sie tun, Ihre Arbeit und Richtung; Pars Fortunae Ihren Körper, Ihre Gesundheit und Umstände. Vom Zeichen des Loses an laufen die Perioden durch die Zeichen, jede eine feste Zahl von Jahren.

#Vier Ebenen:
Die langen Perioden werden in kürzere geteilt, bis zu vier Ebenen tief, von Jahren bis zu Stunden.

#Höhepunkte:
Manche Perioden sind Höhepunkte, in denen Dinge sichtbar werden. Die Lösung der Bindung (LB) ist ein Wendepunkt, ein Kurswechsel.

#Wie man es nutzt:
Sehen Sie auf die Periode, in der Sie gerade sind, und auf den nächsten Wechsel: Dann wenden sich Ihre Arbeit oder Ihre Lebensumstände wahrscheinlich. Vergleichen Sie die Daten mit Ereignissen, an die Sie sich erinnern, um zu sehen, wie der Rhythmus bei Ihnen wirkt.)"},
        {26, "Zirkumambulation — ein Film durch Ihr Leben",
         R"(Stellen Sie sich vor, ein Punkt Ihres Horoskops, etwa Ihr Aszendent oder Ihre Sonne, gleitet langsam durch den Tierkreis, ungefähr ein Grad pro Jahr. Dieser Punkt ist der Aphet.

Der Tierkreis ist in kleine Stücke geteilt, die Termen, jedes mit einem eigenen herrschenden Planeten. Solange Ihr Punkt durch eine Term zieht, gibt ihr Herrscher, der Verteiler, den Ton dieses Lebensabschnitts an. Eine Term von sechs Grad dauert etwa sechs Jahre.

#Partner:
Unterwegs trifft der Punkt andere Planeten oder die Stellen, auf die sie einen Aspekt werfen. Jeder von ihnen wirkt von da an als Partner mit.

#Wer ist der Aphet?
Der Bildschirm bietet mehrere Punkte, jeden für ein Thema: den Aszendenten für Körper und Lebenslauf, das MC für den Beruf, die Sonne für Ehre, den Mond für Körper und Glück, den Glückspunkt für die Umstände. Wählen Sie das Thema, dem Sie folgen möchten.

#Ein Kapitel lesen:
Ein Wohltäter als Verteiler (Venus, Jupiter) gibt meist einen leichteren Abschnitt, ein Übeltäter (Mars, Saturn) einen schwereren, immer gefärbt davon, wie gut dieser Planet in Ihrem Horoskop steht.

#Eine langsame Uhr:
Weil ein ganzes Zeichen etwa dreißig Jahre dauert, durchläuft ein Leben nur drei oder vier Zeichen. Die Wechsel des Verteilers sind die Wendepunkte, auf die man achten sollte.

#Gut zu wissen:
Die Zirkumambulation ist eine alte Technik, in der hellenistischen und mittelalterlichen Astrologie verwendet, um die langen Phasen des Lebens zu beschreiben. Sie ist langsam: Die meisten Menschen erleben nur eine Handvoll Verteiler.

#In der Tabelle:
Jede Zeile ist ein Kapitel: von welchem Alter bis zu welchem, in welcher Term, unter welchem Verteiler. Der grüne Punkt zeigt das Kapitel, in dem Sie jetzt stehen.)"},
        {27, "Zirkumambulation und Jahresherrscher: zwei Arten von Zeitreise",
         R"(Jahresherrscher und Zirkumambulation sagen beide, welcher Planet einen Lebensabschnitt anführt, doch sie bewegen sich sehr verschieden schnell.

#Der Jahresherrscher:
Die Profektion springt an jedem Geburtstag ein ganzes Zeichen weiter. Nach zwölf Jahren sind Sie wieder am Anfang. Es ist ein schneller, regelmäßiger Rhythmus: Jedes Jahr hat sein eigenes Thema.

#Zirkumambulation:
Der Aphet rückt um etwa einen Grad pro Jahr vor, ein ganzes Zeichen dauert also rund dreißig Jahre. Sie beschreibt die langen Phasen eines Lebens, in die viele Profektionsjahre passen.

#Zusammen:
Lesen Sie die lange Phase aus der Zirkumambulation und das Jahr darin aus der Profektion. Nennen beide denselben Planeten, hat dieser Planet deutlich etwas zu sagen.

#Ein Beispiel:
Mit 30 kann Jupiter der Jahresherrscher sein, während die Zirkumambulation in Termen des Saturn steht, die mit 27 begannen und bis 33 dauern. Das Jahr hat Jupiters Thema innerhalb einer längeren Saturnphase: Wachstum in einer Zeit des Aufbaus und der Verantwortung.)"},
    };
}

} // namespace vdv
