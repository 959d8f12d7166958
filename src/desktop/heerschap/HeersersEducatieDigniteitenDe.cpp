// The German explanations of the dignities screen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogDe()
{
    return {
        {2, "Häuserherrscher — essentielle Würden",
         R"(Die essentielle Würde eines Planeten ist seine Stärke durch Zeichen und Grad, in dem er steht.

#Domizil (+5):
Der Planet steht in einem Zeichen, das er beherrscht, wie Mars im Widder. Er wirkt ganz aus eigenem Recht.

#Erhöhung (+4):
Das Zeichen, in dem er geehrt wird: Sonne 19° Widder, Mond 3° Stier, Merkur 15° Jungfrau, Venus 27° Fische, Mars 28° Steinbock, Jupiter 15° Krebs, Saturn 21° Waage.

#Triplizität, Term, Dekan (+3, +2, +1):
Die kleineren Würden: Herrscher des Elements bei Tag oder Nacht, einiger Grade (die Terme) und eines zehngradigen Gesichts.

#Exil (−5) und Fall (−4):
Die Zeichen gegenüber Domizil und Erhöhung: Der Planet arbeitet gegen seine Natur.

#Peregrin:
Keinerlei Würde am Ort: Der Planet ist auf seinen Dispositor und seine Aspekte angewiesen.)"},
        {3, "Häuserherrscher — akzidentelle Würden und Almuten",
         R"(Akzidentelle Würde ist Stärke durch die Umstände, nicht durch das Zeichen.

#Hausstellung:
Eckhäuser (1, 4, 7, 10) geben +5, nachfolgende Häuser +3, fallende +1; ein Planet bis 5° vor einer Achse zählt als eckständig.

#Bewegung und Sonne:
Rückläufigkeit kostet 5, ein schneller Planet gewinnt 2, ein langsamer verliert 2. Innerhalb von 0°17' zur Sonne ist ein Planet cazimi (+5), innerhalb von etwa 8° verbrannt (−5), bis 17° unter den Strahlen (−4). Die Orientalität Merkurs, die Freude und das Hayz des Planeten kommen hinzu.

#Almuten:
Der Almuten Figuris zählt die essentielle Würde über die Hauptpunkte des Horoskops zusammen. Manche Astrologen nehmen ihn als zweiten Herrscher des ganzen Horoskops neben dem Herrscher des Aszendenten.)"},
        {14, "Hierarchie-Diagramm — die Hausverbindungen lesen",
         R"(Der rechte Baum zeigt die Häuser statt der Planeten.

#Aufbau:
Jedes Haus ist mit dem Haus verbunden, in dem sein Herrscher steht. Der Herrscher des 7. im 10. zieht eine Linie von 7 nach 10: Partnerschaft und Beruf sind miteinander verknüpft.

#Lesen:
Häuser oben im Baum empfangen viele Linien; ihre Themen bündeln die anderen und stehen im Mittelpunkt des Lebens. Ein Haus, dessen Herrscher in ihm selbst steht, schließt seinen Zweig ab.

#Mittelbare Verbindungen:
Folgen Sie einem Zweig über mehrere Ebenen: 3 → 6 → 10 bedeutet, dass die Dinge des 3. Hauses über das 6. das 10. erreichen. Die Heatmap färbt die Häuser nach der Stärke der Planeten darin.)"},
        {15, "Häuserherrscher — Termsysteme im Vergleich",
         R"(Terme (Grenzen) teilen jedes Zeichen in fünf ungleiche Abschnitte, jeder von einem der fünf Planeten beherrscht.

#Ägyptische Terme:
Die älteste und meistgebrauchte Tafel. Widder: Jupiter 0–6°, Venus 6–12°, Merkur 12–20°, Mars 20–25°, Saturn 25–30°.

#Ptolemäische Terme:
Die Überarbeitung des Ptolemäus, der unter anderem Lilly folgt. Widder: Jupiter 0–6°, Venus 6–14°, Merkur 14–21°, Mars 21–26°, Saturn 26–30°.

#Dekane:
Die klassischen Gesichter folgen der chaldäischen Reihe ab Mars am Anfang des Widders (Mars, Sonne, Venus). Die modernen Dekane folgen der Triplizität: Der erste gehört dem Herrscher des Zeichens, der zweite und dritte den Herrschern der folgenden Zeichen desselben Elements (Widder: Mars, Sonne, Jupiter).)"},
        {16, "Häuserherrscher — Freuden der Planeten",
         R"(Jeder klassische Planet hat ein Haus, in dem er sich freut, weil seine Natur zum Thema des Hauses passt.

#Die Freuden:
Merkur im 1. (Körper und Geist), der Mond im 3. (die Göttin, kurze Reisen), Venus im 5. (Vergnügen, Kinder), Mars im 6. (Krankheit, Mühe), die Sonne im 9. (Gott, Religion), Jupiter im 11. (guter Geist, Freunde), Saturn im 12. (böser Geist, Abgeschiedenheit).

#In der Tabelle:
Ein Planet in seiner Freude erhält +5 in der akzidentellen Wertung und das Zeichen ♪. Die Freuden zeigen die ältere, hellenistische Bedeutung der Häuser.)"},
        {19, "Almuten pro Haus — Spalte und Berechnung",
         R"(Der Almuten einer Spitze ist der Planet mit der größten essentiellen Würde genau auf diesem Grad.

#Die Punkte:
Domizil 5, Erhöhung 4, Triplizität 3, Term 2, Dekan 1. Jeder klassische Planet wird auf dem Grad der Spitze gewertet; die höchste Summe gewinnt.

#Beispiel, 5° Löwe in einem Taghoroskop:
Die Sonne beherrscht den Löwen (5) und ist bei Tag Herrscherin des Feuers (3): 8. Jupiter hat den Term (2), Saturn den Dekan (1). Die Sonne ist der Almuten dieser Spitze.

#Deutung:
Weicht der Almuten vom Zeichenherrscher ab, sprechen beide für das Haus: der Herrscher durch das Zeichen, der Almuten durch Stärke. Die Wertungsspalte zeigt, wie fest dieser Anspruch ist.)"},
        {21, "Würdentabelle — den Reiter lesen",
         R"(Die Tabelle nennt die essentiellen Würden aller zwölf Zeichen.

#Spalten:
Domizil und Erhöhung nennen die Planeten, die im Zeichen stark sind, Exil und Fall die dort schwachen. Die Triplizitätsherrscher bei Tag und Nacht kommen vom Element:
- Feuer: Sonne bei Tag, Jupiter bei Nacht
- Erde: Venus bei Tag, Mond bei Nacht
- Luft: Saturn bei Tag, Merkur bei Nacht
- Wasser: Venus bei Tag, Mars bei Nacht

#Terme:
Die letzte Spalte gibt die fünf Terme des Zeichens mit ihren Graden. Der Schalter für ptolemäische Terme ändert diese Spalte und jede Wertung, die Terme verwendet.)"},
        {23, "Ptolemäische vs. ägyptische Terme — der Schalter",
         R"(Der Schalter wählt die Termtafel für den ganzen Bildschirm: die Termherrscher der Tabelle, den Almuten jeder Spitze, den Almuten Figuris und die akzidentelle Tabelle.

#Zwei Beispiele:
Widder, ägyptisch: Jupiter 0–6°, Venus 6–12°, Merkur 12–20°, Mars 20–25°, Saturn 25–30°. Ptolemäisch: Jupiter 0–6°, Venus 6–14°, Merkur 14–21°, Mars 21–26°, Saturn 26–30°.
Zwillinge, ägyptisch: Merkur 0–6°, Jupiter 6–12°, Venus 12–17°, Mars 17–24°, Saturn 24–30°. Ptolemäisch: Merkur 0–7°, Jupiter 7–13°, Venus 13–21°, Saturn 21–25°, Mars 25–30°.

#Welche wählen:
Die ägyptischen Terme sind in hellenistischer und mittelalterlicher Praxis üblich. Wählen Sie die ptolemäischen, wenn Sie Lilly folgen oder seine Beispiele nachrechnen.)"},
        {25, "Cazimi und Verbrennung — Sonnennähe als akzidentelle Würde",
         R"(Der Abstand zur Sonne verändert die Stärke eines Planeten erheblich.

#Die Zonen:
- Cazimi, innerhalb von 0°17': im Herzen der Sonne, gestärkt (+5)
- Verbrannt, von 0°17' bis etwa 8°30': versengt und verborgen (−5)
- Unter den Strahlen, bis 17°: geschwächt und unsichtbar (−4)

#Dazu:
Rückläufigkeit kostet weitere 5. Die Hausstellung gibt 5, 3 oder 1. Mit dem planetenbezogenen Orbis folgt die Grenze der Verbrennung dem Planeten (Mond 12,5°, Merkur 7°, Venus 8°, Saturn 10°, Jupiter 12°).)"},
        {26, "Lord of the Geniture — der stärkste Hüter des Horoskops",
         R"(Der Lord of the Geniture ist der Planet mit der größten essentiellen Würde über die Hauptpunkte des Horoskops, hier Aszendent, Sonne, Mond, Medium Coeli und Glückspunkt (Tagformel).

#Die Zählung:
Jeder Planet erhält an jedem Punkt 5, 4, 3, 2 oder 1 für Domizil, Erhöhung, Triplizität, Term und Dekan und verliert 5 oder 4 für Exil oder Fall. Die höchste Summe gewinnt; bei Gleichstand oder ohne Summe über 0 gibt es keinen Herrn. Der Reiter zeigt die Wertung je Punkt und die Summe.

#Bedeutung:
Der Herr zeigt den Planeten, der Leben und Temperament des Eigners lenkt. Er unterscheidet sich vom Almuten des Aszendenten, der nur einen Grad betrachtet. Ältere Autoren nehmen manchmal nur Sonne, Mond und Aszendent.)"},
        {27, "Almuten Figuris (Ibn Ezra) — Wertungsmethode",
         R"(Der Almuten Figuris zählt die essentielle Würde über fünf Punkte zusammen: Sonne, Mond, Aszendent, Glückspunkt und vorgeburtliche Syzygie.

#Wertung:
An jedem Punkt erhält ein Planet +5 für Domizil, +4 Erhöhung, +3 Triplizität, +2 Term, +1 Dekan. Schwächen zählen nicht. Mit Ibn Ezras Zuschlägen erhält der Tagesherrscher +7, der Stundenherrscher +6 und jeder Planet Punkte für sein Haus.

#Andere Sätze:
Der Vazud-Satz ersetzt die Syzygie durch das Medium Coeli; der experimentelle moderne Satz nimmt beide.

#Gegenüber dem Lord of the Geniture:
Der Almuten Figuris zählt nur positive Würde und schließt die Syzygie ein; der Lord of the Geniture zählt auch Schwächen und verwendet das Medium Coeli. Oft stimmen beide überein, aber nicht immer.)"},
    };
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerDe()
{
    return {
        {2, "Häuserherrscher — was sind essentielle Würden?",
         R"(Ein Planet fühlt sich in jedem Zeichen mehr oder weniger zu Hause.

#Zu Hause:
In seinem eigenen Zeichen (Domizil) ist er am stärksten, wie ein Gastgeber im eigenen Haus. In seiner Erhöhung ist er ein geehrter Gast.

#In der Fremde:
Im gegenüberliegenden Zeichen (Exil) ist er fehl am Platz, in seinem Fall schwach und wenig geachtet.

#Peregrin:
Ein Planet ohne all dies ist ein Fremder: Er muss sich auf andere stützen. Die Würdentabelle zeigt für jedes Zeichen, welche Planeten dort stark oder schwach sind.)"},
        {12, "Almuten — der stärkste Planet an einer Spitze",
         R"(Jedes Zeichen hat einen Herrscher, doch auf einem bestimmten Grad können mehrere Planeten einen Teil der Macht haben.

#Die Punkte:
Domizil 5, Erhöhung 4, Triplizität 3, Term 2, Dekan 1. Zählen Sie sie je Planet zusammen; der Sieger ist der Almuten.

#Beispiel:
Auf 5° Löwe bei Tag erhält die Sonne 5 + 3 = 8, Jupiter 2 und Saturn 1. Die Sonne ist dort der Almuten.)"},
        {14, "Würdentabelle — eine Zeile lesen",
         R"(Jede Zeile ist ein Zeichen.

#Was Sie sehen:
Wer es beherrscht, wer dort erhöht ist, wer im Exil oder Fall steht, wer das Element bei Tag und bei Nacht beherrscht, und seine fünf Terme.

#Wie man sie nutzt:
Suchen Sie das Zeichen eines Planeten Ihres Horoskops. Steht der Planet in der Spalte Herrscher oder Erhöhung, ist er stark; in der Spalte Exil oder Fall ist er schwach.)"},
        {16, "Almuten Figuris — welcher Planet regiert das Horoskop?",
         R"(Der Almuten Figuris ist der Planet mit der größten Würde über fünf wichtige Punkte: Sonne, Mond, Aszendent, Glückspunkt und der letzte Neu- oder Vollmond vor der Geburt.

#Wie:
An jedem Punkt erhält ein Planet 5 für Domizil, 4 für Erhöhung, 3 für Triplizität, 2 für Term und 1 für Dekan. Die höchste Summe regiert das Horoskop.

#Lesen:
Fahren Sie im Reiter über einen Planeten, um zu sehen, woher seine Punkte kommen.)"},
    };
}

} // namespace vdv
