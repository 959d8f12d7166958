// The Dutch explanations of the dignities screen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogNl()
{
    return {
        {2, "Huisheersers — essentiële waardigheden",
         R"(De essentiële waardigheid van een planeet is haar kracht door het teken en de graad waarin zij staat.

#Domicilie (+5):
De planeet staat in een teken dat zij beheerst, zoals Mars in Ram. Zij werkt volledig op eigen voorwaarden.

#Verhoging (+4):
Het teken waarin zij geëerd wordt: Zon 19° Ram, Maan 3° Stier, Mercurius 15° Maagd, Venus 27° Vissen, Mars 28° Steenbok, Jupiter 15° Kreeft, Saturnus 21° Weegschaal.

#Tripliciteit, term, gezicht (+3, +2, +1):
De kleinere waardigheden: heerser van het element overdag of 's nachts, van enkele graden (de termen) en van een gezicht van tien graden.

#Vernietiging (−5) en val (−4):
De tekens tegenover domicilie en verhoging: de planeet werkt tegen de draad in.

#Peregrien:
Geen enkele waardigheid waar zij staat: de planeet leunt op haar dispositor en haar aspecten.)"},
        {3, "Huisheersers — accidentele waardigheden en Almuten",
         R"(Accidentele waardigheid is kracht door de omstandigheden, niet door het teken.

#Huispositie:
Hoekhuizen (1, 4, 7, 10) geven +5, opvolgende huizen +3, vallende huizen +1; een planeet tot 5° vóór een hoek telt als hoekig.

#Beweging en de Zon:
Retrogradatie kost 5, een snelle planeet wint 2, een trage verliest 2. Binnen 0°17' van de Zon is een planeet cazimi (+5); binnen ongeveer 8° is zij verbrand (−5), tot 17° onder de stralen (−4). De oriëntaliteit van Mercurius, de vreugde en de hayz van de planeet tellen mee.

#Almuten:
De Almuten Figuris telt de essentiële waardigheid op over de hoofdpunten van de kaart. Sommige astrologen nemen hem als tweede heerser van de hele kaart, naast de heerser van de Ascendant.)"},
        {14, "Hiërarchie-diagram — de huizenverbanden lezen",
         R"(De rechterboom toont de huizen in plaats van de planeten.

#Hoe hij is opgebouwd:
Elk huis is verbonden met het huis waarin zijn heerser staat. De heerser van het 7e in het 10e trekt een lijn van 7 naar 10: partners en loopbaan zijn aan elkaar gebonden.

#Lezen:
Huizen bovenaan de boom ontvangen veel lijnen; hun thema's verzamelen de andere en staan centraal in het leven. Een huis waarvan de heerser in het eigen huis staat, sluit zijn tak af.

#Indirecte verbanden:
Volg een tak over meerdere lagen: 3 → 6 → 10 betekent dat de zaken van het 3e via het 6e het 10e bereiken. De heatmap kleurt de huizen naar de kracht van de planeten erin.)"},
        {15, "Huisheersers — termsystemen vergeleken",
         R"(Termen (grenzen) verdelen elk teken in vijf ongelijke stukken, elk beheerst door een van de vijf planeten.

#Egyptische termen:
De oudste en meest gebruikte tabel. Ram: Jupiter 0–6°, Venus 6–12°, Mercurius 12–20°, Mars 20–25°, Saturnus 25–30°.

#Ptolemaeïsche termen:
Ptolemaeus' herziening, onder meer door Lilly gevolgd. Ram: Jupiter 0–6°, Venus 6–14°, Mercurius 14–21°, Mars 21–26°, Saturnus 26–30°.

#Decanaten:
De klassieke gezichten volgen de Chaldeeuwse volgorde vanaf Mars aan het begin van Ram (Mars, Zon, Venus). De moderne decanaten volgen de tripliciteit: het eerste decanaat hoort bij de heerser van het teken zelf, het tweede en derde bij de heersers van de volgende tekens van hetzelfde element (Ram: Mars, Zon, Jupiter).)"},
        {16, "Huisheersers — vreugden van de planeten (Joys)",
         R"(Elke klassieke planeet heeft een huis waarin zij zich verheugt, waar haar aard past bij het onderwerp van het huis.

#De vreugden:
Mercurius in het 1e (lichaam en geest), de Maan in het 3e (de godin, korte reizen), Venus in het 5e (plezier, kinderen), Mars in het 6e (ziekte, zwoegen), de Zon in het 9e (god, religie), Jupiter in het 11e (goede geest, vrienden), Saturnus in het 12e (kwade geest, opsluiting).

#In de tabel:
Een planeet in haar vreugde krijgt +5 in de accidentele score en het teken ♪. De vreugden tonen de oudere, hellenistische betekenis van de huizen.)"},
        {19, "Almuten per huis — kolom en berekening",
         R"(De almuten van een cusp is de planeet met de meeste essentiële waardigheid op precies die graad.

#De punten:
Domicilie 5, verhoging 4, tripliciteit 3, term 2, gezicht 1. Elke klassieke planeet wordt op de graad van de cusp geteld; het hoogste totaal wint.

#Voorbeeld, 5° Leeuw in een dagkaart:
De Zon beheerst Leeuw (5) en is overdag heerser van het vuur (3): 8. Jupiter heeft de term (2), Saturnus het gezicht (1). De Zon is de almuten van die cusp.

#Lezen:
Verschilt de almuten van de tekenheerser, dan spreken beide voor het huis: de heerser door het teken, de almuten door kracht. De scorekolom toont hoe sterk die aanspraak is.)"},
        {21, "Waardigheidsgrid — de tab lezen",
         R"(Het grid geeft de essentiële waardigheden van alle twaalf tekens.

#Kolommen:
Domicilie en verhoging noemen de planeten die in het teken sterk zijn; vernietiging en val de planeten die er zwak staan. De heersers van de tripliciteit overdag en 's nachts komen van het element:
- Vuur: Zon overdag, Jupiter 's nachts
- Aarde: Venus overdag, Maan 's nachts
- Lucht: Saturnus overdag, Mercurius 's nachts
- Water: Venus overdag, Mars 's nachts

#Termen:
De laatste kolom geeft de vijf termen van het teken met hun graden. De schakelaar voor Ptolemaeïsche termen verandert deze kolom en elke score die termen gebruikt.)"},
        {23, "Ptolemaeïsche versus Egyptische termen — de toggle",
         R"(De schakelaar kiest de termtabel voor het hele scherm: de termheersers van het grid, de almuten van elke cusp, de Almuten Figuris en de accidentele tabel.

#Twee voorbeelden:
Ram, Egyptisch: Jupiter 0–6°, Venus 6–12°, Mercurius 12–20°, Mars 20–25°, Saturnus 25–30°. Ptolemaeïsch: Jupiter 0–6°, Venus 6–14°, Mercurius 14–21°, Mars 21–26°, Saturnus 26–30°.
Tweelingen, Egyptisch: Mercurius 0–6°, Jupiter 6–12°, Venus 12–17°, Mars 17–24°, Saturnus 24–30°. Ptolemaeïsch: Mercurius 0–7°, Jupiter 7–13°, Venus 13–21°, Saturnus 21–25°, Mars 25–30°.

#Welke kiezen:
De Egyptische termen zijn de gangbare keuze in de hellenistische en middeleeuwse praktijk. Kies de Ptolemaeïsche als je Lilly volgt of zijn voorbeelden narekent.)"},
        {25, "Cazimi en combustie — zon-nabijheid als accidentele waardigheid",
         R"(De afstand tot de Zon verandert de kracht van een planeet sterk.

#De zones:
- Cazimi, binnen 0°17': in het hart van de Zon, versterkt (+5)
- Verbrand, van 0°17' tot ongeveer 8°30': verschroeid en verborgen (−5)
- Onder de stralen, tot 17°: verzwakt en onzichtbaar (−4)

#Daarbij:
Retrogradatie kost nog eens 5. De huispositie geeft 5, 3 of 1. Met de planeetgebonden orb volgt de grens van verbranding de planeet (de Maan 12,5°, Mercurius 7°, Venus 8°, Saturnus 10°, Jupiter 12°).)"},
        {26, "Lord of the Geniture — de sterkste bewaker van de kaart",
         R"(De Lord of the Geniture is de planeet met de meeste essentiële waardigheid over de hoofdpunten van de kaart, hier de Ascendant, de Zon, de Maan, het Medium Coeli en het Gelukspunt (dagformule).

#De telling:
Elke planeet krijgt op elk punt 5, 4, 3, 2 of 1 voor domicilie, verhoging, tripliciteit, term en gezicht, en verliest 5 of 4 voor vernietiging of val. Het hoogste totaal wint; bij gelijkstand, of als geen totaal boven 0 komt, is er geen heer. De tab toont de score per punt en het totaal.

#Betekenis:
De heer toont de planeet die leven en temperament van de kaarthouder leidt. Hij verschilt van de almuten van de Ascendant, die maar naar één graad kijkt. Oudere auteurs gebruiken soms alleen Zon, Maan en Ascendant.)"},
        {27, "Almuten Figuris (Ibn Ezra) — scoremethode",
         R"(De Almuten Figuris telt de essentiële waardigheid op over vijf punten: de Zon, de Maan, de Ascendant, het Gelukspunt en de prenatale syzygie.

#De telling:
Op elk punt krijgt een planeet +5 voor domicilie, +4 verhoging, +3 tripliciteit, +2 term, +1 gezicht. Zwakten tellen niet mee. Met de modificaties van Ibn Ezra krijgt de dagheer +7, de uurheer +6, en elke planeet punten voor haar huis.

#Andere sets:
De Vazud-set vervangt de syzygie door het Medium Coeli; de experimentele moderne set neemt ze allebei.

#Tegenover de Lord of the Geniture:
De Almuten Figuris telt alleen positieve waardigheid en neemt de syzygie mee; de Lord of the Geniture telt ook zwakten en gebruikt het Medium Coeli. Vaak komen ze overeen, maar niet altijd.)"},
    };
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerNl()
{
    return {
        {2, "Huisheersers — wat zijn essentiële waardigheden?",
         R"(Een planeet voelt zich in elk teken meer of minder thuis.

#Thuis:
In haar eigen teken (domicilie) is zij het sterkst, als een gastvrouw in haar eigen huis. In haar verhoging is zij een geëerde gast.

#Van huis:
In het tegenoverliggende teken (vernietiging) is zij misplaatst; in haar val is zij zwak en weinig geacht.

#Peregrien:
Een planeet zonder een van deze is een vreemdeling: zij moet op anderen steunen. Het waardigheidsgrid toont per teken welke planeten er sterk of zwak staan.)"},
        {12, "Almuten — de sterkste planeet op een cusp",
         R"(Elk teken heeft een heerser, maar op een bepaalde graad kunnen meerdere planeten een deel van de macht hebben.

#De punten:
Domicilie 5, verhoging 4, tripliciteit 3, term 2, gezicht 1. Tel ze per planeet op; de winnaar is de almuten.

#Voorbeeld:
Op 5° Leeuw overdag krijgt de Zon 5 + 3 = 8, Jupiter 2 en Saturnus 1. De Zon is daar de almuten.)"},
        {14, "Waardigheidsgrid — een rij lezen",
         R"(Elke rij is één teken.

#Wat je ziet:
Wie het beheerst, wie er verhoogd is, wie er in vernietiging of val staat, wie het element overdag en 's nachts beheerst, en de vijf termen.

#Hoe je het gebruikt:
Zoek het teken van een planeet in je kaart op. Staat de planeet in de kolom heerser of verhoging, dan is zij sterk; in de kolom vernietiging of val is zij zwak.)"},
        {16, "Almuten Figuris — welke planeet regeert de kaart?",
         R"(De Almuten Figuris is de planeet met de meeste waardigheid over vijf belangrijke punten: de Zon, de Maan, de Ascendant, het Gelukspunt en de laatste nieuwe of volle maan vóór de geboorte.

#Hoe:
Op elk punt scoort een planeet 5 voor domicilie, 4 voor verhoging, 3 voor tripliciteit, 2 voor term en 1 voor gezicht. Het hoogste totaal regeert de kaart.

#Lezen:
Beweeg in de tab over een planeet om te zien waar haar punten vandaan komen.)"},
    };
}

} // namespace vdv
