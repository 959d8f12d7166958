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

Die klassische und die Stundenastrologie verwenden nur die sieben sichtbaren Planeten. Das ganze System der Würden (Erhöhung, Triplizität, Termen, Gesichter) beruht auf ihnen; dort bleibt die Spalte Modern unberücksichtigt.)"},
        {4, "Hausherrscher — Sekte und Tag-/Nachtgeburt",
         R"(Ein Horoskop ist eine Taggeburt, wenn die Sonne über dem Horizont steht, in den Häusern 7 bis 12, und eine Nachtgeburt, wenn sie darunter steht. Diese eine Tatsache, die Sekte, teilt die Planeten in zwei Mannschaften.

#Die zwei Mannschaften:
Sonne, Jupiter und Saturn gehören zum Tag, Mond, Venus und Mars zur Nacht. Merkur schließt sich als Morgenstern, der vor der Sonne aufgeht, dem Tag an und als Abendstern, der nach ihr untergeht, der Nacht. Ein Planet der eigenen Sekte wirkt leichter und verlässlicher; ein Planet der anderen Mannschaft, vor allem der Übeltäter außerhalb der Sekte, zeigt, wo es reibt.

#Sekte in der Wertung:
Die Sekte entscheidet auch, welcher Triplizitätsherrscher zählt. Jedes Element hat einen Tagherrscher, einen Nachtherrscher und einen Mitherrscher: Feuer hat am Tag die Sonne und in der Nacht Jupiter. In der Almuten-Wertung gehen die Triplizitätspunkte an den Herrscher der Sekte des Horoskops, sodass Tag- und Nachtgeburt mit derselben Spitze einen anderen Almuten haben können.

#In diesem Bildschirm:
Die Spalte „In Sekte“ kennzeichnet jeden Hausherrscher: ★ aus der Sekte des Horoskops, ✕ aus der anderen, – neutral.)"},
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
Mars in den Fischen → Jupiter im Steinbock → Saturn im Wassermann → Saturn ✓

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
         R"(Das Programm erkennt gegenseitige Rezeptionen über alle fünf essentiellen Würden: Domizil, Erhöhung, Triplizität, Termen und Gesicht. Die Spalte Typ nennt die Würde.

Empfangen sich die beiden Planeten über verschiedene Würden, etwa der eine über das Zeichen und der andere über die Erhöhung, steht dort Gemischt.

Die Würden wiegen verschieden: Domizil zählt 5, Erhöhung 4, Triplizität 3, Termen 2 und Gesicht 1. Eine Rezeption über das Domizil bindet stark, eine über das Gesicht nur leicht.)"},
        {24, "Eingeschlossene Zeichen — der Herrscher und seine Doppelrolle",
         R"(Ein eingeschlossenes Zeichen hat keine eigene Spitze, doch sein Herrscher wirkt in dem Haus mit, das es enthält, neben dem Herrscher der Spitze.

Beispiel: Fische an der Spitze des 2. Hauses, Widder im 2. Haus eingeschlossen, Stier an der Spitze des 3. Hauses. Jupiter herrscht über das 2. Haus durch die Fische, doch auch Mars, Herrscher des eingeschlossenen Widders, redet bei Geld und Mitteln mit, oft später oder weniger offen.

Ein doppeltes Zeichen wirkt umgekehrt: steht der Stier an der Spitze des 3. und des 4. Hauses, herrscht Venus über beide Häuser und verbindet ihre Angelegenheiten.)"},
        {29, "Einseitige Rezeptionen — was ist das?",
         R"(Eine einseitige Rezeption: Planet A steht in einem Zeichen oder Grad, in dem Planet B eine Würde hat; B empfängt also A, A empfängt B aber nicht zurück.

Beispiel: Venus im Steinbock, Saturn auf 5° Schütze. Saturn herrscht über den Steinbock und empfängt Venus über das Domizil; Saturn selbst steht an einer Stelle, an der Venus keine Würde hat.

Alle fünf Würden zählen, mit 5, 4, 3, 2 und 1 Punkt für Domizil, Erhöhung, Triplizität, Termen und Gesicht. In der Stundenastrologie zeigt ein empfangender Planet Wohlwollen gegenüber dem empfangenen. Je Richtung wird die stärkste Würde angegeben.)"},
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
In zodiaco wird der Aphet entlang der Ekliptik gemessen. In mundo misst seinen Weg durch die Häuser, mit oder ohne Breite, und steht nur für Sonne und Mond zur Verfügung.)"},
        {47, "Zirkumambulation — Hyleg-Wahl und die geschachtelten Runden",
         R"(In der Lebensdauer-Betrachtung wird der Aphet nicht nach Thema gewählt, sondern ermittelt: der Hyleg, der Lebensspender.

#Die Wahl:
Am Tag werden die Kandidaten in der Reihenfolge Sonne, Mond, Herrscher des Sonnenzeichens, Punkt der vorgeburtlichen Syzygie und Aszendent geprüft, in der Nacht Mond, Sonne, Herrscher des Mondzeichens, Syzygiepunkt und Pars Fortunae. Der erste, der in Haus 1, 7, 9, 10 oder 11 steht, wird Hyleg; steht keiner dort, das Licht der Sekte. Nach einem Vollmond steht die Syzygie für Fortuna, nach einem Neumond für den Aszendenten.

#Lebensdauer:
Der Hyleg wird dirigiert, bis er einen zerstörenden Punkt trifft: den Deszendenten oder Körper, Quadrate und Oppositionen von Saturn und Mars. Der erste solche Kontakt, der Anareta, ergibt die überlieferte Schätzung. Sie ist als historische Technik zu lesen, nie als Vorhersage für einen Menschen.

#Geschachtelte Runden:
Mit geschachtelten Runden wird jede Termenperiode erneut in Runden von Jahr, Monat und Tag geteilt, sodass sich die Verteiler kürzerer Abschnitte innerhalb eines langen lesen lassen.)"},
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
        {18, "Profektionen — was ist ein Jahresherrscher?",
         R"(Jedes Jahr Ihres Lebens hat einen Planeten, der es anführt: den Jahresherrscher.

Sie finden ihn, indem Sie von Ihrem Aszendentenzeichen aus an jedem Geburtstag ein Zeichen weiterzählen. In dem Jahr, in dem Sie 1 werden, stehen Sie im Zeichen nach Ihrem Aszendenten, mit 2 im nächsten, und mit 12 sind Sie wieder am Anfang.

#Beispiel:
Mit Aszendent Jungfrau fällt das Jahr, in dem Sie 30 werden, ins siebte Zeichen ab Jungfrau, die Fische. Deren Herrscher Jupiter ist Ihr Jahresherrscher. Wo Jupiter in Ihrem Horoskop steht und wie er gestellt ist, sagt, worum es in diesem Jahr geht.

Das Haus dieses Zeichens zeigt den angesprochenen Lebensbereich: beim siebten Haus Partner und Beziehungen.)"},
        {19, "Zodiacal Releasing — was ist das und wofür braucht man es?",
         R"(Zodiacal Releasing zeigt den Rhythmus eines Lebens: Zeiten des Aufbaus, Höhepunkte und ruhigere Täler.

Es geht von einem von zwei Losen aus. Pars Spiritus betrifft, was Sie tun, Ihre Arbeit und Richtung; Pars Fortunae Ihren Körper, Ihre Gesundheit und Umstände. Vom Zeichen des Loses an laufen die Perioden durch die Zeichen, jede eine feste Zahl von Jahren.

#Vier Ebenen:
Die langen Perioden werden in kürzere geteilt, bis zu vier Ebenen tief, von Jahren bis zu Stunden.

#Höhepunkte:
Manche Perioden sind Höhepunkte, in denen Dinge sichtbar werden. Die Lösung der Bindung (LB) ist ein Wendepunkt, ein Kurswechsel.)"},
        {26, "Zirkumambulation — ein Film durch Ihr Leben",
         R"(Stellen Sie sich vor, ein Punkt Ihres Horoskops, etwa Ihr Aszendent oder Ihre Sonne, gleitet langsam durch den Tierkreis, ungefähr ein Grad pro Jahr. Dieser Punkt ist der Aphet.

Der Tierkreis ist in kleine Stücke geteilt, die Termen, jedes mit einem eigenen herrschenden Planeten. Solange Ihr Punkt durch eine Term zieht, gibt ihr Herrscher, der Verteiler, den Ton dieses Lebensabschnitts an. Eine Term von sechs Grad dauert etwa sechs Jahre.

#Partner:
Unterwegs trifft der Punkt andere Planeten oder die Stellen, auf die sie einen Aspekt werfen. Jeder von ihnen wirkt von da an als Partner mit.

#In der Tabelle:
Jede Zeile ist ein Kapitel: von welchem Alter bis zu welchem, in welcher Term, unter welchem Verteiler. Der grüne Punkt zeigt das Kapitel, in dem Sie jetzt stehen.)"},
        {27, "Zirkumambulation und Jahresherrscher: zwei Arten von Zeitreise",
         R"(Jahresherrscher und Zirkumambulation sagen beide, welcher Planet einen Lebensabschnitt anführt, doch sie bewegen sich sehr verschieden schnell.

#Der Jahresherrscher:
Die Profektion springt an jedem Geburtstag ein ganzes Zeichen weiter. Nach zwölf Jahren sind Sie wieder am Anfang. Es ist ein schneller, regelmäßiger Rhythmus: Jedes Jahr hat sein eigenes Thema.

#Zirkumambulation:
Der Aphet rückt um etwa einen Grad pro Jahr vor, ein ganzes Zeichen dauert also rund dreißig Jahre. Sie beschreibt die langen Phasen eines Lebens, in die viele Profektionsjahre passen.

#Zusammen:
Lesen Sie die lange Phase aus der Zirkumambulation und das Jahr darin aus der Profektion. Nennen beide denselben Planeten, hat dieser Planet deutlich etwas zu sagen.)"},
    };
}

} // namespace vdv
