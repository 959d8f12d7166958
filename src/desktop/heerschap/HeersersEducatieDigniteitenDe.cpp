// The German explanations of the dignities screen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Builds the list afresh on each call and returns it by value, so a caller may sort it or move
// from it without affecting the next call. Astroloog merges these entries into the level by
// number, and the screen's Filter then picks them out again. The eleven numbers here are exactly
// those of the astrologer dignities list: 2, 3, 14, 15, 16, 19, 21, 23, 25, 26 and 27. An entry
// with a number outside that list would not reach the dignities screen, and one that reuses a
// number of another table would stand beside that entry, since merging removes no duplicates.
std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogDe()
{
    // Each entry is a number, a title and a raw string. The text starts right after the opening
    // bracket, so it has no leading line break, and every later line break and blank line is part
    // of it. A closing bracket directly followed by a straight double quote would end the literal
    // early, so quotations inside use German quotation marks. Section headings start with # and
    // end in a colon, and list lines start with a hyphen. Umlauts, the degree and minus signs, ✓,
    // ♪ and → stand in the source as themselves, so the file's encoding has to survive editing.
    return {
        {2, "Hausherrscher — essentielle Würden",
         R"(Die essentielle Würde eines Planeten ist seine Stärke durch Zeichen und Grad, in dem er steht.

#Domizil (+5):
Der Planet steht in einem Zeichen, das er beherrscht, wie Mars im Widder. Er wirkt ganz aus eigenem Recht.

#Erhöhung (+4):
Das Zeichen, in dem er geehrt wird: Sonne 19° Widder, Mond 3° Stier, Merkur 15° Jungfrau, Venus 27° Fische, Mars 28° Steinbock, Jupiter 15° Krebs, Saturn 21° Waage.

#Triplizität, Term, Dekan (+3, +2, +1):
Die kleineren Würden: Herrscher des Elements bei Tag oder Nacht, einiger Grade (die Termen) und eines zehngradigen Gesichts.

#Exil (−5) und Fall (−4):
Die Zeichen gegenüber Domizil und Erhöhung: Der Planet arbeitet gegen seine Natur.

#Peregrin:
Keinerlei Würde am Ort: Der Planet ist auf seinen Dispositor und seine Aspekte angewiesen.

#Warum diese Zahlen:
Die Punkte sind eine Übereinkunft der späteren Tradition, um Planeten zu vergleichen. Das Domizil wiegt mehr als die Erhöhung, weil ein Herrscher das Zeichen besitzt, während ein erhöhter Planet ein geehrter Gast ist. Die kleineren Würden geben etwas Kraft, machen einen schwachen Planeten aber nicht stark.

#Exil und Fall in der Praxis:
Ein Planet im Exil, etwa Venus im Skorpion oder Mars in der Waage, wirkt zwar, aber auf eine ihm fremde Weise: Er muss in einem Zeichen seines Gegenspielers handeln. Ein Planet im Fall, etwa die Sonne in der Waage oder der Mond im Skorpion, ist erniedrigt: Er hat weniger Ansehen und wird leicht überstimmt.

#Peregrin, genauer:
Die Tradition nennt einen Planeten erst dann peregrin, wenn er in seinem Grad keine der fünf Würden hat, nicht einmal Termen oder Gesicht. Ein peregriner Planet ist nicht an sich schlecht; er ist abhängig, und der Zustand seines Dispositors und der Planeten, die ihn aspektieren, entscheidet, wie es ihm ergeht.

#In den Reitern:
Die Dispositorkette kennzeichnet einen Planeten im Domizil mit ✓; das Hierarchiediagramm zeichnet einen peregrinen Planeten mit einem gestrichelten roten Ring.)"},
        {3, "Hausherrscher — akzidentelle Würden und Almuten",
         R"(Akzidentelle Würde ist Stärke durch die Umstände, nicht durch das Zeichen.

#Hausstellung:
Eckhäuser (1, 4, 7, 10) geben +5, nachfolgende Häuser +3, fallende +1; ein Planet bis 5° vor einer Achse zählt als eckständig.

#Bewegung und Sonne:
Rückläufigkeit kostet 5, ein schneller Planet gewinnt 2, ein langsamer verliert 2. Innerhalb von 0°17' zur Sonne ist ein Planet cazimi (+5), innerhalb von etwa 8° verbrannt (−5), bis 17° unter den Strahlen (−4). Die Orientalität Merkurs, die Freude und das Hayz des Planeten kommen hinzu.

#Almuten:
Der Almuten Figuris zählt die essentielle Würde über die Hauptpunkte des Horoskops zusammen. Manche Astrologen nehmen ihn als zweiten Herrscher des ganzen Horoskops neben dem Herrscher des Aszendenten.

#Aspekte:
Konjunktionen, Trigone und Sextile von Jupiter und Venus stärken einen Planeten; Quadrate und Oppositionen von Saturn und Mars schwächen ihn. Eine enge Konjunktion mit dem Nordknoten fügt hinzu, eine mit dem Südknoten nimmt weg. Ein Planet, der zwischen den beiden Übeltätern belagert ist, verliert am meisten.

#Geschwindigkeit:
Ein Planet, der schneller läuft als seine mittlere tägliche Bewegung, ist rasch und handelt prompt; ein langsamerer zögert; ein stationärer Planet sammelt Kraft für eine Wende, handelt aber verzögert.

#Essentiell und akzidentell zusammen:
Die essentielle Würde sagt, wie gut ein Planet ist, die akzidentelle, wie gut er handeln kann. Ein starker Planet in einem fallenden Haus ist ein fähiger Mensch ohne Gelegenheit; ein schwacher Planet in einem eckständigen Haus ist sichtbar und geschäftig, handelt aber schlecht. Lesen Sie beides, bevor Sie einen Hausherrscher beurteilen.

#Almuten oder Herrscher des Aszendenten:
Der Herrscher des Aszendenten ist der traditionelle Herrscher des Horoskops. Ist der Almuten Figuris ein anderer Planet, verdienen beide Aufmerksamkeit: Der Herrscher des Aszendenten zeigt die Person, der Almuten den Planeten, der über die ganze Figur am meisten Gewicht hat.)"},
        {14, "Hierarchie-Diagramm — die Hausverbindungen lesen",
         R"(Der rechte Baum zeigt die Häuser statt der Planeten.

#Aufbau:
Jedes Haus ist mit dem Haus verbunden, in dem sein Herrscher steht. Der Herrscher des 7. im 10. zieht eine Linie von 7 nach 10: Partnerschaft und Beruf sind miteinander verknüpft.

#Lesen:
Häuser oben im Baum empfangen viele Linien; ihre Themen bündeln die anderen und stehen im Mittelpunkt des Lebens. Ein Haus, dessen Herrscher in ihm selbst steht, schließt seinen Zweig ab.

#Mittelbare Verbindungen:
Folgen Sie einem Zweig über mehrere Ebenen: 3 → 6 → 10 bedeutet, dass die Dinge des 3. Hauses über das 6. das 10. erreichen. Die Heatmap färbt die Häuser nach der Stärke der Planeten darin.

#Häuser oben:
Ein Haus oben im Baum, dessen Herrscher in ihm steht, beherrscht sich selbst: Seine Angelegenheiten stehen auf eigenen Füßen. Stehen die Herrscher zweier Häuser jeweils im Haus des anderen, verbindet sie ein Bogen, und die beiden Bereiche wirken als Paar, die Häuserform einer gegenseitigen Rezeption.

#Mit den Planeten:
Vergleichen Sie den Häuserbaum mit dem Planetenbaum: Das Haus eines Enddispositors steht oft weit oben im Häuserbaum.)"},
        {15, "Hausherrscher — Termsysteme im Vergleich",
         R"(Termen (Grenzen) teilen jedes Zeichen in fünf ungleiche Abschnitte, jeder von einem der fünf Planeten beherrscht.

#Ägyptische Termen:
Die älteste und meistgebrauchte Tafel. Widder: Jupiter 0–6°, Venus 6–12°, Merkur 12–20°, Mars 20–25°, Saturn 25–30°.

#Ptolemäische Termen:
Die Überarbeitung des Ptolemäus, der unter anderem Lilly folgt. Widder: Jupiter 0–6°, Venus 6–14°, Merkur 14–21°, Mars 21–26°, Saturn 26–30°.

#Dekane:
Die klassischen Gesichter folgen der chaldäischen Reihe ab Mars am Anfang des Widders (Mars, Sonne, Venus). Die modernen Dekane folgen der Triplizität: Der erste gehört dem Herrscher des Zeichens, der zweite und dritte den Herrschern der folgenden Zeichen desselben Elements (Widder: Mars, Sonne, Jupiter).

#Welche Tabelle:
Die meisten hellenistischen und mittelalterlichen Autoren verwenden die ägyptischen Termen; Lilly und viele englische Stundenastrologen die ptolemäischen. Die Wahl wirkt sich auf die Punkte aus: Ein Planet, der in der einen Tabelle die Termen hat, hat sie in der anderen vielleicht nicht, was einen Almuten oder ein Urteil „peregrin“ ändern kann.

#Die Gesichter:
Die Gesichter (Dekane) geben nur einen Punkt. Die chaldäischen Gesichter laufen durch den ganzen Tierkreis in der Reihenfolge Saturn, Jupiter, Mars, Sonne, Venus, Merkur, Mond, beginnend mit Mars bei 0° Widder, sodass das letzte Gesicht der Fische und das erste des Widders beide Mars gehören. Die indischen Dekane (Drekkana) folgen der Reihenfolge der Triplizität, wie die modernen Dekane.

#Auf dem Bildschirm:
Der Termen-Schalter und die Dekanwahl ändern jede Punktzahl, die diese Würden verwendet: die Würdentabelle, den Almuten jeder Häuserspitze und die akzidentelle Tabelle.)"},
        {16, "Hausherrscher — Freuden der Planeten",
         R"(Jeder klassische Planet hat ein Haus, in dem er sich freut, weil seine Natur zum Thema des Hauses passt.

#Die Freuden:
Merkur im 1. (Körper und Geist), der Mond im 3. (die Göttin, kurze Reisen), Venus im 5. (Vergnügen, Kinder), Mars im 6. (Krankheit, Mühe), die Sonne im 9. (Gott, Religion), Jupiter im 11. (guter Geist, Freunde), Saturn im 12. (böser Geist, Abgeschiedenheit).

#Warum diese Häuser:
Merkur, der Planet des Verstandes, freut sich im Haus des Körpers und des Selbst; der Mond im Haus der Göttin; die Sonne im Haus des Gottes. Die Wohltäter freuen sich in den guten Häusern 5 und 11, die Übeltäter in den schlechten Häusern 6 und 12, wo ihr Übel zum Thema passt. Die Tagplaneten haben ihre Freude über dem Horizont, die Nachtplaneten darunter, Merkur am Horizont selbst.

#In der Tabelle:
Ein Planet in seiner Freude erhält +5 in der akzidentellen Wertung und das Zeichen ♪. Die Freuden zeigen die ältere, hellenistische Bedeutung der Häuser.)"},
        {19, "Almuten pro Haus — Spalte und Berechnung",
         R"(Der Almuten einer Spitze ist der Planet mit der größten essentiellen Würde genau auf diesem Grad.

#Die Punkte:
Domizil 5, Erhöhung 4, Triplizität 3, Term 2, Dekan 1. Jeder klassische Planet wird auf dem Grad der Spitze gewertet; die höchste Summe gewinnt.

#Beispiel, 5° Löwe in einem Taghoroskop:
Die Sonne beherrscht den Löwen (5) und ist bei Tag Herrscherin des Feuers (3): 8. Jupiter hat den Term (2), Saturn den Dekan (1). Die Sonne ist der Almuten dieser Spitze.

#Deutung:
Weicht der Almuten vom Zeichenherrscher ab, sprechen beide für das Haus: der Herrscher durch das Zeichen, der Almuten durch Stärke. Die Wertungsspalte zeigt, wie fest dieser Anspruch ist.

#Die Triplizität nach der Sekte:
Die Punkte der Triplizität gehen an den Herrscher des Elements für die Sekte des Horoskops: im Taghoroskop die Sonne für Feuer, im Nachthoroskop Jupiter. Dieselbe Spitze kann daher bei Tag und bei Nacht einen anderen Almuten haben.

#Ein zweites Beispiel, 15° Widder im Taghoroskop:
Mars herrscht über den Widder (5). Die Sonne ist dort erhöht (4), herrscht bei Tag über das Feuer (3) und hat das Gesicht von 10° bis 20° (1): 8. Merkur hat die Termen (2). Die Sonne übertrifft den Zeichenherrscher.

#Gleichstand:
Erreichen zwei Planeten dieselbe Summe, teilen sie sich die Spitze; viele Astrologen geben dann dem Zeichenherrscher den Vorrang.)"},
        {21, "Würdentabelle — den Reiter lesen",
         R"(Die Tabelle nennt die essentiellen Würden aller zwölf Zeichen.

#Spalten:
Domizil und Erhöhung nennen die Planeten, die im Zeichen stark sind, Exil und Fall die dort schwachen. Die Triplizitätsherrscher bei Tag und Nacht kommen vom Element:
- Feuer: Sonne bei Tag, Jupiter bei Nacht
- Erde: Venus bei Tag, Mond bei Nacht
- Luft: Saturn bei Tag, Merkur bei Nacht
- Wasser: Venus bei Tag, Mars bei Nacht

#Termen:
Die letzte Spalte gibt die fünf Termen des Zeichens mit ihren Graden. Der Schalter für ptolemäische Termen ändert diese Spalte und jede Wertung, die Termen verwendet.

#Die Tabelle mit einem Horoskop lesen:
Suchen Sie das Zeichen eines Planeten und sehen Sie die Zeile entlang: Steht der Planet als Herrscher oder erhöht da, ist er würdig; bei Exil oder Fall geschwächt; als Herrscher der Triplizität oder der Termen hat er eine kleinere Würde; kommt er nirgends vor, ist er peregrin, es sei denn, er hat das Gesicht.

#Der teilnehmende Herrscher:
Neben dem Tag- und dem Nachtherrscher nennt die Tradition einen teilnehmenden Herrscher der Triplizität: Saturn für Feuer, Mars für Erde, Jupiter für Luft und den Mond für Wasser. Die Tabelle zeigt Tag- und Nachtherrscher, die in die Punkte eingehen.)"},
        {23, "Ptolemäische vs. ägyptische Termen — der Schalter",
         R"(Der Schalter wählt die Termtafel für den ganzen Bildschirm: die Termherrscher der Tabelle, den Almuten jeder Spitze, den Almuten Figuris und die akzidentelle Tabelle.

#Zwei Beispiele:
Widder, ägyptisch: Jupiter 0–6°, Venus 6–12°, Merkur 12–20°, Mars 20–25°, Saturn 25–30°. Ptolemäisch: Jupiter 0–6°, Venus 6–14°, Merkur 14–21°, Mars 21–26°, Saturn 26–30°.
Zwillinge, ägyptisch: Merkur 0–6°, Jupiter 6–12°, Venus 12–17°, Mars 17–24°, Saturn 24–30°. Ptolemäisch: Merkur 0–7°, Jupiter 7–13°, Venus 13–21°, Saturn 21–25°, Mars 25–30°.

#Welche wählen:
Die ägyptischen Termen sind in hellenistischer und mittelalterlicher Praxis üblich. Wählen Sie die ptolemäischen, wenn Sie Lilly folgen oder seine Beispiele nachrechnen.

#Was daraus folgt:
Ein Planet kann in der einen Tabelle die Termen haben und in der anderen nicht, und ein Almuten kann sich mit der Tabelle ändern, vor allem dort, wo Termen aneinandergrenzen. Hängt ein Urteil an den Termen, prüfen Sie es mit beiden Tabellen.

#Wo die Tabellen übereinstimmen:
Die ersten Termen eines Zeichens gehören meist demselben Planeten, und viele Grenzen weichen nur um einen Grad ab. Die Unterschiede zählen vor allem für Planeten und Spitzen nahe einer Grenze: Ein Planet bei 13° Widder steht nach der ägyptischen Tabelle in den Termen des Merkur, nach der ptolemäischen in denen der Venus.)"},
        {25, "Cazimi und Verbrennung — Sonnennähe als akzidentelle Würde",
         R"(Der Abstand zur Sonne verändert die Stärke eines Planeten erheblich.

#Die Zonen:
- Cazimi, innerhalb von 0°17': im Herzen der Sonne, gestärkt (+5)
- Verbrannt, von 0°17' bis etwa 8°30': versengt und verborgen (−5)
- Unter den Strahlen, bis 17°: geschwächt und unsichtbar (−4)

#Dazu:
Rückläufigkeit kostet weitere 5. Die Hausstellung gibt 5, 3 oder 1. Mit dem planetenbezogenen Orbis folgt die Grenze der Verbrennung dem Planeten (Mond 12,5°, Merkur 7°, Venus 8°, Saturn 10°, Jupiter 12°).

#Warum die Zonen verschieden sind:
Die Tradition sieht die Sonne als König: Ein Planet in ihrem Herzen sitzt neben dem König und teilt seine Macht; ein Planet nahe, aber nicht im Herzen wird von ihr verbrannt; ein Planet weiter entfernt wird nur von ihrem Licht verdeckt. Entfernt sich ein Planet von der Sonne, gewinnt er an Kraft; nähert er sich ihr, verliert er.

#Sonderfälle:
Der Mond ist kurz vor dem Neumond am stärksten verbrannt. Manche Autoren zählen die Verbrennung nur im selben Zeichen wie die Sonne; der Bildschirm verwendet allein den Abstand.

#Wie oft:
Merkur und Venus treffen die Sonne mehrmals im Jahr, in ihrer unteren und oberen Konjunktion; die äußeren Planeten einmal im Jahr, wenn die Sonne an ihnen vorbeizieht. Für die inneren Planeten ist die Verbrennung daher häufig und kurz.

#Deutung:
Ein verbrannter Signifikator zeigt eine Sache oder Person, die überwältigt, ängstlich oder außer Sicht ist; ein Signifikator in Cazimi eine Sache, die von höchster Stelle begünstigt wird.)"},
        {26, "Lord of the Geniture — der stärkste Hüter des Horoskops",
         R"(Der Lord of the Geniture ist der Planet mit der größten essentiellen Würde über die Hauptpunkte des Horoskops, hier Aszendent, Sonne, Mond, Medium Coeli und Glückspunkt (Tagformel).

#Die Zählung:
Jeder Planet erhält an jedem Punkt 5, 4, 3, 2 oder 1 für Domizil, Erhöhung, Triplizität, Term und Dekan und verliert 5 oder 4 für Exil oder Fall. Die höchste Summe gewinnt; bei Gleichstand oder ohne Summe über 0 gibt es keinen Herrn. Der Reiter zeigt die Wertung je Punkt und die Summe.

#Bedeutung:
Der Herr zeigt den Planeten, der Leben und Temperament des Eigners lenkt. Er unterscheidet sich vom Almuten des Aszendenten, der nur einen Grad betrachtet. Ältere Autoren nehmen manchmal nur Sonne, Mond und Aszendent.

#Warum mehrere Punkte:
Ein einzelner Grad kann täuschen; ein Planet, der über alle Hauptorte des Horoskops stark ist, ist ein verlässlicherer Führer. Der Herr der Geburt wird für Temperament und Lebensweise des Geborenen gelesen, in manchen Methoden auch für Länge und Güte des Lebens.

#Den Herrn lesen:
Ein Herr, der auch nach Haus und Aspekt gut steht, verspricht ein Leben, das von seinen besten Eigenschaften geführt wird; ein schwacher zeigt ein leitendes Thema, das schwer gut zu leben ist.

#Auf dem Bildschirm:
Der Reiter zeigt die Punkte jedes Planeten an jedem Ort. Achten Sie auf den Abstand zwischen dem ersten und dem zweiten Planeten: Ein klarer Sieger führt das Horoskop, ein knapper teilt die Rolle mit seinem Rivalen.)"},
        {27, "Almuten Figuris (Ibn Ezra) — Wertungsmethode",
         R"(Der Almuten Figuris zählt die essentielle Würde über fünf Punkte zusammen: Sonne, Mond, Aszendent, Glückspunkt und vorgeburtliche Syzygie.

#Wertung:
An jedem Punkt erhält ein Planet +5 für Domizil, +4 Erhöhung, +3 Triplizität, +2 Term, +1 Dekan. Schwächen zählen nicht. Mit Ibn Ezras Zuschlägen erhält der Tagesherrscher +7, der Stundenherrscher +6 und jeder Planet Punkte für sein Haus.

#Andere Sätze:
Der Vazud-Satz ersetzt die Syzygie durch das Medium Coeli; der experimentelle moderne Satz nimmt beide.

#Gegenüber dem Lord of the Geniture:
Der Almuten Figuris zählt nur positive Würde und schließt die Syzygie ein; der Lord of the Geniture zählt auch Schwächen und verwendet das Medium Coeli. Oft stimmen beide überein, aber nicht immer.

#Warum Ibn Ezra:
Abraham Ibn Ezra beschrieb diese Methode im zwölften Jahrhundert; spätere Autoren übernahmen sie mit Abwandlungen. Die fünf Punkte sind die Orte des Lebens der hellenistischen Tradition, aus denen die Lichter, der Horizont und der Glückspunkt beurteilt werden.

#Die Syzygie:
Die vorgeburtliche Syzygie ist der letzte Neu- oder Vollmond vor der Geburt. Sie bezeichnet die Lunation, in die die Geburt fällt, und zählt wie die anderen Punkte.

#Das Ergebnis lesen:
Der Almuten nennt oft den Planeten, dessen Themen sich durch das ganze Horoskop ziehen. Ist er auch nach Haus und Aspekt stark, ist seine Führung klar; ist er schwach, hat das Horoskop ein starkes Thema, das schwer zu tragen ist. Enden zwei Planeten gleichauf, lesen Sie beide; sind alle Summen niedrig, hat das Horoskop keinen starken Almuten, und der Herrscher des Aszendenten behält die Führung.)"},
    };
}

// The beginner numbers form their own series, so an equal number need not mean an equal subject:
// 14 is the house tree for astrologers but the dignity table here, and 16 is the planetary joys
// there but the Almuten Figuris here. Copying an entry between the levels therefore means
// renumbering it. The numbers 2, 12, 14 and 16 are exactly the beginner dignities list, and those
// between them, such as 3 and 13, belong to the rulership screen. Beginner puts the entries in
// their place by number, so their order in this list does not matter as long as no number occurs
// twice.
std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerDe()
{
    // The point scale of 5, 4, 3, 2 and 1 returns in several entries of both levels, and the
    // worked sums depend on it. At 5° Leo by day the Sun gets 5 for domicile and 3 for triplicity,
    // 8 in all, against 2 for Jupiter and 1 for Saturn. By night the triplicity passes to Jupiter,
    // which then has 3 + 2 = 5 and draws level with the Sun's 5. The astrologer entry 19 uses the
    // same daytime case, so a change to the scale or the example has to be made in both lists.
    return {
        {2, "Hausherrscher — was sind essentielle Würden?",
         R"(Ein Planet fühlt sich in jedem Zeichen mehr oder weniger zu Hause.

#Zu Hause:
In seinem eigenen Zeichen (Domizil) ist er am stärksten, wie ein Gastgeber im eigenen Haus. In seiner Erhöhung ist er ein geehrter Gast.

#In der Fremde:
Im gegenüberliegenden Zeichen (Exil) ist er fehl am Platz, in seinem Fall schwach und wenig geachtet.

#Peregrin:
Ein Planet ohne all dies ist ein Fremder: Er muss sich auf andere stützen. Die Würdentabelle zeigt für jedes Zeichen, welche Planeten dort stark oder schwach sind.

#Ein Beispiel:
Mars im Widder ist zu Hause: direkt, tatkräftig, selbstsicher. Mars in der Waage, dem gegenüberliegenden Zeichen, steht im Exil: Er muss handeln, wo Harmonie gefragt ist, was ihn zögerlich oder scharf macht. Die Sonne im Widder ist erhöht und strahlt; die Sonne in der Waage steht im Fall und muss die Bühne teilen.

#Wie stark?
Der Bildschirm vergibt Punkte: 5 für Domizil, 4 für Erhöhung, minus 5 und minus 4 für Exil und Fall. Die Zahlen helfen, Planeten zu vergleichen, aber ein schwacher Planet ist kein schlechter: Er muss nur mehr arbeiten.)"},
        {12, "Almuten — der stärkste Planet an einer Spitze",
         R"(Jedes Zeichen hat einen Herrscher, doch auf einem bestimmten Grad können mehrere Planeten einen Teil der Macht haben.

#Die Punkte:
Domizil 5, Erhöhung 4, Triplizität 3, Term 2, Dekan 1. Zählen Sie sie je Planet zusammen; der Sieger ist der Almuten.

#Beispiel:
Auf 5° Löwe bei Tag erhält die Sonne 5 + 3 = 8, Jupiter 2 und Saturn 1. Die Sonne ist dort der Almuten.

#Was der Almuten sagt:
Oft ist der Almuten einfach der Herrscher des Zeichens. Gewinnt ein anderer Planet, hat er teil an den Angelegenheiten dieses Hauses: Der Herrscher besitzt das Haus, der Almuten hat dort die meiste Macht.

#Tag oder Nacht?
Ein Teil der Punkte, die Triplizität, hängt davon ab, ob Sie am Tag oder in der Nacht geboren sind. Deshalb kann dieselbe Spitze im Nachthoroskop ein anderes Ergebnis geben: Bei 5° Löwe in der Nacht behält die Sonne 5 für ihr eigenes Zeichen, während Jupiter nun 3 für das Feuer und 2 für die Termen hat und gleichzieht.

#In der Tabelle:
Die Almuten-Spalte der Hausherrscher zeigt den Sieger für jede Spitze.)"},
        {14, "Würdentabelle — eine Zeile lesen",
         R"(Jede Zeile ist ein Zeichen.

#Was Sie sehen:
Wer es beherrscht, wer dort erhöht ist, wer im Exil oder Fall steht, wer das Element bei Tag und bei Nacht beherrscht, und seine fünf Termen.

#Wie man sie nutzt:
Suchen Sie das Zeichen eines Planeten Ihres Horoskops. Steht der Planet in der Spalte Herrscher oder Erhöhung, ist er stark; in der Spalte Exil oder Fall ist er schwach.

#Die Spalten der Reihe nach:
Herrscher und Erhöhung nennen die Planeten, die im Zeichen stark sind; Exil und Fall jene, die dort schwach sind. Die Tag- und Nachtspalten nennen den Herrscher des Elements: für Feuer die Sonne bei Tag und Jupiter bei Nacht. Die letzte Spalte zeigt die fünf Termen: kleine Abschnitte des Zeichens mit je einem eigenen Planeten.

#Ein Beispiel:
Ihr Mond steht im Stier. Die Zeile des Stiers zeigt den Mond in der Spalte Erhöhung: Ihr Mond ist dort stark und fühlt sich wohl.

#Kleinere Spalten:
Die Spalten Triplizität und Termen geben kleinere Mengen an Kraft; sie zählen vor allem, wenn Sie zwei Planeten vergleichen.)"},
        {16, "Almuten Figuris — welcher Planet regiert das Horoskop?",
         R"(Der Almuten Figuris ist der Planet mit der größten Würde über fünf wichtige Punkte: Sonne, Mond, Aszendent, Glückspunkt und der letzte Neu- oder Vollmond vor der Geburt.

#Wie:
An jedem Punkt erhält ein Planet 5 für Domizil, 4 für Erhöhung, 3 für Triplizität, 2 für Term und 1 für Dekan. Die höchste Summe regiert das Horoskop.

#Lesen:
Fahren Sie im Reiter über einen Planeten, um zu sehen, woher seine Punkte kommen.

#Warum diese fünf Punkte?
Sonne und Mond sind die beiden Lichter, der Aszendent ist Ihr aufsteigendes Zeichen, der Glückspunkt wird aus diesen dreien berechnet, und der letzte Neu- oder Vollmond bezeichnet den Mondmonat, in dem Sie geboren sind. Zusammen stehen sie für Leben, Körper und Glück.

#Was bedeutet der Sieger?
Der Planet, der gewinnt, wird oft als Hauptthema des Horoskops empfunden: Seine Natur zieht sich durch Ihr Leben. Steht er auch nach dem Haus gut, können Sie sich auf seine besten Eigenschaften stützen.)"},
    };
}

} // namespace vdv
