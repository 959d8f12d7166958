// Die deutschen Erläuterungen der Herrscherbildschirme.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogDe()
{
    return {
        {0, "Häuserherrscher — was zeigt dieser Reiter?",
         R"(Jede Zeile ist ein Haus mit drei Angaben: das Zeichen an seiner Spitze, der klassische Herrscher dieses Zeichens und sein moderner Herrscher.

#Zeichenherrscher und Hausherrscher:
Ein Planet herrscht über ein Zeichen. Steht dieses Zeichen an der Spitze eines Hauses, wird der Planet auch Herrscher dieses Hauses: Venus herrscht über die Waage, und mit der Waage an der Spitze des 7. Hauses ist Venus Herrscherin des 7. Hauses.

#Wo sich das Thema abspielt:
Der Herrscher trägt die Angelegenheiten seines Hauses an den Ort, an dem er steht. Sein Zeichen färbt, wie sie verlaufen, sein Haus zeigt den Lebensbereich, sein Grad, ob er früh oder spät im Zeichen steht. Die Spalten Position und Im Haus geben genau das an. Ein Herrscher mit ℞ ist rückläufig: sein Haus wirkt dann oft über Überprüfung und Wiederkehr.)"},
        {1, "Häuserherrscher — klassisch oder modern",
         R"(Für neun Zeichen stimmen beide Spalten überein. Drei Zeichen haben zwei Herrscher:
Skorpion: Mars (klassisch) und Pluto (modern)
Wassermann: Saturn (klassisch) und Uranus (modern)
Fische: Jupiter (klassisch) und Neptun (modern)

Die meisten modernen Astrologen deuten beide als Mitherrscher: der klassische zeigt, wie die Sache praktisch angegangen wird, der moderne die tiefere, langsamere Schicht.

Die klassische und die Stundenastrologie verwenden nur die sieben sichtbaren Planeten. Das ganze System der Würden (Erhöhung, Triplizität, Termini, Gesichter) beruht auf ihnen; dort bleibt die Spalte Modern unberücksichtigt.)"},
        {5, "Häuserherrscher — den Herrscher in einem Haus deuten",
         R"(Das Grundmuster: Der Herrscher von Haus X in Haus Y bringt die Themen von X in das Feld von Y. Fünf Beispiele:

1. Herrscher des 10. im 7.: Beruf über Partner, Klienten oder die Öffentlichkeit.
2. Herrscher des 2. im 10.: Einkommen aus Beruf oder Ansehen.
3. Herrscher des 1. im 9.: das Leben findet seine Richtung über Studium, Reisen oder Weltanschauung.
4. Herrscher des 7. im 12.: in Beziehungen wirkt etwas Verborgenes, oder man begegnet sich über Rückzug und Institutionen.
5. Herrscher des 4. im 11.: Heim und Familie sind mit Freunden und Gruppen verbunden.

Stets Zeichen und Zustand des Herrschers mitbedenken: ein würdiger Herrscher erfüllt leichter als einer im Exil oder Fall.)"},
        {6, "Dispositorkette — was zeigt dieser Reiter?",
         R"(Der Dispositor eines Planeten ist der Herrscher des Zeichens, in dem er steht. Folgt man Dispositor um Dispositor, entsteht eine Kette, die auf zwei Arten endet:

✓ bei einem Planeten im eigenen Zeichen, dem Enddispositor, der niemandem Rechenschaft schuldet;
↩ in einem geschlossenen Kreis, in dem Planeten einander disponieren (eine gegenseitige Rezeption oder eine längere Schleife).

Jeder Planet erscheint einmal, an der Stelle, an der die erste Kette ihn erreicht. Der Reiter ist die Textform des Zeichenherrscher-Baums auf dem Reiter Hierarchie.)"},
        {7, "Dispositorkette — Ketten lesen", R"(Eine Kette liest man von links nach rechts wie einen Befehlsweg:
Mars in Fische → Jupiter in Steinbock → Saturn in Wassermann → Saturn ✓

Mars handelt im Auftrag Jupiters, Jupiter im Auftrag Saturns, und Saturn, zu Hause im Wassermann, hat das letzte Wort: Saturns Themen färben die ganze Kette.

Eine kurze Kette bedeutet, dass ein Planet fast direkt dem Haupt des Horoskops untersteht und ohne Umweg wirkt. Eine lange Kette reicht seinen Einfluss durch viele Hände: seine Angelegenheiten hängen davon ab, wie gut die Planeten unterwegs stehen.)"},
        {8, "Dispositorkette — Schleifen (↩)",
         R"(Nicht jede Kette endet bei einem Planeten im eigenen Zeichen. Mit modernen Herrschern wird Saturn im Wassermann von Uranus disponiert und Uranus im Steinbock von Saturn: beide verweisen aufeinander, die Kette schließt sich.

Ein solcher Kreis hat kein einzelnes Haupt: seine Glieder teilen die Autorität und nähren gegenseitig ihre Themen. Der Reiter markiert den schließenden Schritt mit ↩; das Hierarchiediagramm zeichnet die Glieder nebeneinander in der obersten Reihe, durch einen Bogen verbunden.

Mit klassischen Herrschern steht derselbe Saturn einfach zu Hause im Wassermann und beendet die Kette ✓.)"},
        {9, "Gegenseitige Rezeption — was zeigt dieser Reiter?",
         R"(Zwei Planeten stehen in gegenseitiger Rezeption, wenn jeder in einem Zeichen steht, das der andere beherrscht: etwa Venus im Widder und Mars im Stier.

Der Reiter zeigt jedes solche Paar des Horoskops oder meldet, dass keines gefunden wurde, was häufig vorkommt. Die Verbindung hängt von keinem Aspekt ab: die beiden sind allein über ihre Zeichen verknüpft.

Rezeption gibt es auch durch Erhöhung: die Sonne in der Waage und Saturn im Widder stehen jeweils im Erhöhungszeichen des anderen.)"},
        {10, "Gegenseitige Rezeption — Bedeutung und Deutung",
         R"(In gegenseitiger Rezeption begegnen sich zwei Planeten als Gleichgestellte in einer Rückkopplung: jeder ist Gast im Haus des anderen und kann für ihn handeln. Die Tradition lässt sie sogar die Plätze tauschen, sodass beide wie im eigenen Zeichen gedeutet werden dürfen.

Beispiele:
Sonne im Widder, Mars im Löwen: Wille und Tatkraft stärken einander.
Mond im Steinbock, Saturn im Krebs: Gefühl und Pflicht lernen zusammenzuarbeiten.
Merkur in der Waage, Venus in den Zwillingen: Denken und Beziehung befruchten einander.

Ohne Aspekt ist die Verbindung leiser und wirkt im Hintergrund; mit einem Aspekt zwischen beiden wird sie sehr spürbar.)"},
        {11, "Gegenseitige Rezeption durch Erhöhung",
         R"(Neben dem Domizil hat jeder Planet ein Erhöhungszeichen. Die Sonne ist im Widder erhöht, Saturn in der Waage. Steht die Sonne in der Waage und Saturn im Widder, steht jeder in der Erhöhung des anderen: eine gegenseitige Rezeption durch Erhöhung.

Bemerkenswert ist, dass beide Planeten dort im Fall stehen; die Rezeption mildert diese Schwäche, weil jeder den anderen achtet.

#Gemischte Rezeption:
Ein Planet empfängt über das Zeichen, der andere über die Erhöhung. Mars im Krebs steht im Domizil des Mondes, der Mond im Steinbock in der Erhöhung des Mars: eine gemischte gegenseitige Rezeption.)"},
        {12, "Hierarchiediagramm — die zwei Felder", R"(Der Reiter Hierarchie zeigt zwei Diagramme.

Links: die Zeichenherrscher-Hierarchie der Planeten. Jeder Planet hängt unter dem Planeten, der sein Zeichen beherrscht.

Rechts: die Häuserverbindungen. Jedes Haus hängt unter dem Haus, in dem sein Herrscher steht.

Beide liest man von oben nach unten: die oberste Reihe enthält, was über den Rest herrscht, die unteren Reihen, was davon abhängt.)"},
        {13, "Hierarchiediagramm — den Dispositorbaum lesen",
         R"(Eine Linie verbindet einen Planeten mit seinem Dispositor darüber. Die Wurzeln in der obersten Reihe sind die Enddispositoren (ein Planet im eigenen Zeichen, mit großem Ring gezeichnet) oder die Glieder einer Schleife, durch einen Bogen verbunden.

Die Blätter unten beherrschen niemanden im Horoskop. Aszendent, MC und Mondknoten sind immer Blätter: es sind Punkte, keine Herrscher.

Die Tiefe eines Astes zählt die Schritte bis zur Wurzel. Planeten tief im Baum wirken über viele Mittler; eine Wurzel mit vielen direkten Kindern ordnet das Horoskop kräftig. Ein roter gestrichelter Ring kennzeichnet einen peregrinen Planeten ohne essentielle Würde.)"},
        {17, "Hierarchiediagramm — was die Baumform verrät", R"(#Eine breite Wurzel:
Ein Planet im eigenen Zeichen mit vielen Planeten direkt darunter: das Horoskop ordnet sich um seine Themen.

#Eine tiefe Wurzel:
Lange Ketten bis zum Haupt: Einfluss wandert langsam, durch viele Hände.

#Mehrere Wurzeln, durch Bögen verbunden:
Eine Schleife an der Spitze teilt die Autorität; das Horoskop wirkt über die Zusammenarbeit dieser Planeten.

#Mehrere getrennte Bäume:
Unabhängige Zentren: Lebensbereiche, die eigenen Linien folgen und in verschiedene Richtungen ziehen können.)"},
        {18, "Klassische oder moderne Herrscher (Schalter)",
         R"(Das Kästchen Moderne Herrscher verändert die Dispositorkette, die gegenseitigen Rezeptionen über das Zeichen und das Hierarchiediagramm.

Aus (Standard): die klassische Reihe der sieben Herrscher.
Ein: Pluto herrscht über Skorpion, Uranus über Wassermann und Neptun über Fische.

Klassisch ist der Standard, weil das ganze Gebäude der Würden auf den sieben sichtbaren Planeten ruht und jede Kette so innerhalb der traditionellen Planeten schließt. Schalten Sie es ein, um zu sehen, wie die äußeren Planeten an der Befehlsstruktur des Horoskops teilnehmen.)"},
        {20, "Eingeschlossene Zeichen — Ursache und astrologische Bedeutung",
         R"(In Quadrantensystemen wie Placidus oder Koch sind die Häuser verschieden groß. Ein Haus von mehr als 30° kann ein ganzes Zeichen enthalten, ohne dass dieses eine Spitze berührt: das Zeichen ist eingeschlossen.

Einschlüsse treten paarweise auf: das gegenüberliegende Zeichen ist im gegenüberliegenden Haus eingeschlossen. Weil zwölf Spitzen dann in zehn Zeichen fallen, stehen zwei andere Zeichen je an zwei Spitzen: sie sind doppelt.

Fern vom Äquator werden die Häuser sehr ungleich, und Einschlüsse werden häufig. Planeten in einem eingeschlossenen Zeichen gelten oft als weniger direkt wirksam: ihre Qualitäten verlangen mehr bewussten Einsatz oder entfalten sich später. Gleiche Häuser und Ganzzeichenhäuser kennen keinen Einschluss.)"},
        {22, "Gegenseitige Rezeption — alle fünf Würden",
         R"(Das Programm erkennt gegenseitige Rezeptionen über alle fünf essentiellen Würden: Domizil, Erhöhung, Triplizität, Terminus und Gesicht. Die Spalte Typ nennt die Würde.

Empfangen sich die beiden Planeten über verschiedene Würden, etwa der eine über das Zeichen und der andere über die Erhöhung, steht dort Gemischt.

Die Würden wiegen verschieden: Domizil zählt 5, Erhöhung 4, Triplizität 3, Terminus 2 und Gesicht 1. Eine Rezeption über das Domizil bindet stark, eine über das Gesicht nur leicht.)"},
        {24, "Eingeschlossene Zeichen — der Herrscher und seine Doppelrolle",
         R"(Ein eingeschlossenes Zeichen hat keine eigene Spitze, doch sein Herrscher wirkt in dem Haus mit, das es enthält, neben dem Herrscher der Spitze.

Beispiel: Fische an der Spitze des 2. Hauses, Widder im 2. Haus eingeschlossen, Stier an der Spitze des 3. Hauses. Jupiter herrscht über das 2. Haus durch die Fische, doch auch Mars, Herrscher des eingeschlossenen Widders, redet bei Geld und Mitteln mit, oft später oder weniger offen.

Ein doppeltes Zeichen wirkt umgekehrt: steht der Stier an der Spitze des 3. und des 4. Hauses, herrscht Venus über beide Häuser und verbindet ihre Angelegenheiten.)"},
        {29, "Einseitige Rezeptionen — was ist das?",
         R"(Eine einseitige Rezeption: Planet A steht in einem Zeichen oder Grad, in dem Planet B eine Würde hat; B empfängt also A, A empfängt B aber nicht zurück.

Beispiel: Venus im Steinbock, Saturn auf 5° Schütze. Saturn herrscht über den Steinbock und empfängt Venus über das Domizil; Saturn selbst steht an einer Stelle, an der Venus keine Würde hat.

Alle fünf Würden zählen, mit 5, 4, 3, 2 und 1 Punkt für Domizil, Erhöhung, Triplizität, Terminus und Gesicht. In der Stundenastrologie zeigt ein empfangender Planet Wohlwollen gegenüber dem empfangenen. Je Richtung wird die stärkste Würde angegeben.)"},
    };
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerDe()
{
    return {
        {0, "Häuserherrscher — was ist das?",
         R"(Jedes Haus beginnt in einem Zeichen, und jedes Zeichen hat einen herrschenden Planeten. Dieser Planet ist der Herrscher des Hauses.

Beispiel: Das 7. Haus (Partner) beginnt in der Waage. Die Waage wird von Venus beherrscht, also ist Venus Herrscherin des 7. Hauses.

Schauen Sie nun, wo Venus steht: im 10. Haus etwa begegnet man Partnern oft über Beruf oder Öffentlichkeit.)"},
        {1, "Häuserherrscher — klassisch und modern",
         R"(Warum zwei Herrscherspalten? Vor dem Fernrohr kannten Astrologen sieben Planeten und gaben jedem Zeichen einen davon.

Als neue Planeten entdeckt wurden, bekamen drei Zeichen einen modernen Herrscher: Uranus (entdeckt 1781) den Wassermann, Neptun (1846) die Fische und Pluto (1930) den Skorpion.

Die Spalte Klassisch zeigt die alten Herrscher, die Spalte Modern die neuen.)"},
        {3, "Häuserherrscher — eine Zeile lesen",
         R"(Eine Zeile liest man von links nach rechts: das Haus, das Zeichen an der Spitze, der klassische Herrscher, wo dieser steht (Zeichen und Grad), das Haus, in dem er steht, der Dekanherrscher der Spitze, der moderne Herrscher und der Almuten, der stärkste Planet an der Spitze.

Unterscheiden sich klassischer und moderner Herrscher, liest man beide: beim 8. Haus im Skorpion zeigt Mars, wie man handelt, Pluto die tiefere Wandlung.)"},
        {4, "Dispositorkette — was ist das?",
         R"(Der Dispositor eines Planeten ist der Herrscher des Zeichens, in dem er steht. Der Mond im Löwen hat die Sonne als Dispositor.

Folgen Sie der Kette: der Dispositor der Sonne und so weiter, bis Sie zu einem Planeten im eigenen Zeichen kommen, dem Enddispositor. Der Reiter markiert ihn mit ✓.

Manchmal dreht sich die Kette im Kreis; dann sehen Sie ↩.)"},
        {5, "Dispositorkette — ein Beispiel durchgehen", R"(Mars und Jupiter stehen im Widder, Sonne und Venus im Löwen.

Mars im Widder: eigenes Zeichen ✓
Jupiter im Widder → Mars ✓
Sonne im Löwen: eigenes Zeichen ✓
Venus im Löwen → Sonne ✓

Dieses Horoskop hat zwei unabhängige Enddispositoren, Mars und die Sonne: zwei Zentren, die jeweils ihre eigene Gruppe führen.)"},
        {6, "Gegenseitige Rezeption — was ist das?",
         R"(Zwei Planeten stehen in gegenseitiger Rezeption, wenn jeder im Zeichen des anderen steht.

Beispiel mit modernen Herrschern: Venus im Skorpion (Plutos Zeichen) und Pluto im Stier (Venus' Zeichen).

Im Hierarchiediagramm stehen die beiden oben nebeneinander, durch einen Bogen verbunden.)"},
        {7, "Gegenseitige Rezeption — warum ist das besonders?",
         R"(Gegenseitige Rezeption verbindet zwei Planeten auch ohne Aspekt zwischen ihnen: sie helfen einander über ihre Zeichen.

Kommt ein Aspekt hinzu, ist die Verbindung doppelt stark.

Ein leerer Reiter ist normal: viele Horoskope haben gar keine gegenseitige Rezeption.)"},
        {8, "Das Hierarchiediagramm — Überblick",
         R"(Der Reiter Hierarchie hat zwei Felder. Links steht der Dispositorbaum der Planeten, rechts sieht man, wie die Häuser über ihre Herrscher verbunden sind.

Beide liest man von oben nach unten: oben stehen die Planeten (oder Häuser), die führen, darunter die, die folgen.)"},
        {9, "Das Hierarchiediagramm — die Symbole verstehen",
         R"(Ein großer Kreis: ein Enddispositor, ein Planet im eigenen Zeichen.
Ein kleiner Kreis: ein Planet, der einem anderen untersteht.
Ein Bogen zwischen zwei Kreisen oben: Planeten, die einander beherrschen (eine Schleife).

Aszendent, MC und Mondknoten stehen immer unten: es sind Punkte, die über nichts herrschen.)"},
        {10, "Das Hierarchiediagramm — drei Baumformen", R"(#Ein Chef:
ein Baum mit einem Planeten an der Spitze.

#Zwei teilen sich die Macht:
zwei Planeten oben, durch einen Bogen verbunden.

#Mehrere unabhängige Chefs:
getrennte Bäume nebeneinander, jeder mit eigenem Haupt.)"},
        {11, "Häufige Fragen", R"(#Warum steht der Aszendent unten?
Er ist ein Punkt, kein Planet; er beherrscht kein Zeichen, also hängt nichts unter ihm.

#Warum gibt es keinen großen Kreis?
Kein Planet steht im eigenen Zeichen; die Ketten enden dann in einer Schleife.

#Verwendet der Baum klassische oder moderne Herrscher?
Das richtet sich nach dem Kästchen Moderne Herrscher.

#Was ist der Unterschied zwischen Fall und Exil?
Exil ist das Zeichen gegenüber dem eigenen (Mars in der Waage), Fall das Zeichen gegenüber der Erhöhung (die Sonne in der Waage).

#Was verrät mir der Baum?
Welche Planeten das Horoskop lenken und welche folgen.)"},
        {13, "Eingeschlossene und doppelte Zeichen — was ist das?",
         R"(In den meisten Häusersystemen sind die Häuser verschieden groß. Ein großes Haus kann ein ganzes Zeichen enthalten, das keine Spitze berührt: ein eingeschlossenes Zeichen. Sie treten immer paarweise auf, in gegenüberliegenden Häusern.

Dadurch stehen zwei andere Zeichen je an zwei Spitzen: doppelte Zeichen. Ihr Herrscher regiert dann zwei Häuser.

Von den Themen eines eingeschlossenen Zeichens heißt es oft, sie seien anfangs schwerer zugänglich und wüchsen mit der Zeit.)"},
        {17, "Einseitige Rezeption — was heißt es, wenn ein Planet „zu Gast“ ist?",
         R"(Ein Planet im Zeichen eines anderen Planeten ist dort zu Gast, und der Herrscher des Zeichens ist sein Gastgeber. Der Gastgeber empfängt den Gast.

Steht der Gastgeber nicht seinerseits im Zeichen des Gastes, verläuft die Rezeption nur in eine Richtung. Es ist eine freundliche Verbindung, aber schwächer als eine gegenseitige Rezeption.)"},
    };
}

} // namespace vdv
