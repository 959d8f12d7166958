// The Dutch explanations of the dignities screen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Returns the Dutch astrologer-level explanations, entry for entry the counterpart of
// DigniteitenAstroloogFr. Nothing in the code links the two lists, so an entry added, removed or
// renumbered in one needs the same edit in the other to keep them parallel. Within the list,
// entries 15 and 23 both spell out the Egyptian and Ptolemaic terms of Aries and must agree. Entry
// 23 also rests an example on them: 13° Aries lies in Mercury's 12–20° in the Egyptian table but
// in Venus's 6–14° in the Ptolemaic one, so the 2 points for the term move from one planet to the
// other.
std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogNl()
{
    // Entries 26 and 27 describe two different sums, and their wording must not be merged. The
    // first subtracts 5 or 4 for exile or fall, the second ignores debilities: a planet in
    // domicile at one point and in exile at another nets 5 − 5 = 0 there, but keeps 5 here. Entry
    // 26 also names no winner on a tie or when no total rises above 0, while 27 tells the reader
    // to weigh both tied planets. The second example in entry 19 holds under either term table,
    // since 15° Aries is Mercury's in both; the Sun wins with 4 + 3 + 1 = 8 against 5 for Mars.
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
Geen enkele waardigheid waar zij staat: de planeet leunt op haar dispositor en haar aspecten.

#Waarom deze getallen:
De punten zijn een afspraak uit de latere traditie om planeten te vergelijken. Domicilie weegt zwaarder dan verhoging, omdat een heerser het teken bezit en een verhoogde planeet een geëerde gast is. De kleinere waardigheden geven wat kracht, maar maken een zwakke planeet niet sterk.

#Vernietiging en val in de praktijk:
Een planeet in vernietiging, zoals Venus in Schorpioen of Mars in Weegschaal, werkt nog wel, maar op een manier die haar vreemd is: ze moet handelen in een teken van haar tegenpool. Een planeet in haar val, zoals de Zon in Weegschaal of de Maan in Schorpioen, is vernederd: ze heeft minder aanzien en wordt makkelijk overstemd.

#Peregrien, preciezer:
De traditie noemt een planeet pas peregrien als ze op haar graad geen van de vijf waardigheden heeft, zelfs geen term of gezicht. Een peregriene planeet is op zich niet slecht; ze is afhankelijk, en de staat van haar dispositor en van de planeten die haar bestralen, beslist hoe het haar vergaat.

#In de tabs:
De dispositorketen markeert een planeet in haar domicilie met ✓; het hiërarchie-diagram tekent een peregriene planeet met een gestippelde rode ring.)"},
        {3, "Huisheersers — accidentele waardigheden en Almuten",
         R"(Accidentele waardigheid is kracht door de omstandigheden, niet door het teken.

#Huispositie:
Hoekhuizen (1, 4, 7, 10) geven +5, opvolgende huizen +3, vallende huizen +1; een planeet tot 5° vóór een hoek telt als hoekig.

#Beweging en de Zon:
Retrogradatie kost 5, een snelle planeet wint 2, een trage verliest 2. Binnen 0°17' van de Zon is een planeet cazimi (+5); binnen ongeveer 8° is zij verbrand (−5), tot 17° onder de stralen (−4). De oriëntaliteit van Mercurius, de vreugde en de hayz van de planeet tellen mee.

#Almuten:
De Almuten Figuris telt de essentiële waardigheid op over de hoofdpunten van de kaart. Sommige astrologen nemen hem als tweede heerser van de hele kaart, naast de heerser van de Ascendant.

#Aspecten:
Conjuncties, driehoeken en sextielen van Jupiter en Venus versterken een planeet; vierkanten en opposities van Saturnus en Mars verzwakken haar. Een nauwe conjunctie met de noordknoop voegt toe, een met de zuidknoop neemt weg. Een planeet die tussen de twee kwaaddoeners omsingeld is, verliest het meest.

#Snelheid:
Een planeet die sneller loopt dan haar gemiddelde dagelijkse beweging, is vlot en handelt direct; een tragere aarzelt; een stationaire planeet verzamelt kracht voor een wending, maar handelt met vertraging.

#Essentieel en accidenteel samen:
Essentiële waardigheid zegt hoe goed een planeet is, accidentele waardigheid hoe goed ze kan handelen. Een sterke planeet in een cadent huis is een bekwaam iemand zonder kans; een zwakke planeet in een hoekhuis is zichtbaar en druk, maar handelt slecht. Lees beide voor je een huisheerser beoordeelt.

#Almuten of heerser van de Ascendant:
De heerser van de Ascendant is de traditionele heerser van de kaart. Is de Almuten Figuris een andere planeet, dan verdienen beide aandacht: de heerser van de Ascendant toont de persoon, de almuten de planeet die het zwaarst weegt over de hele figuur.)"},
        {14, "Hiërarchie-diagram — de huizenverbanden lezen",
         R"(De rechterboom toont de huizen in plaats van de planeten.

#Hoe hij is opgebouwd:
Elk huis is verbonden met het huis waarin zijn heerser staat. De heerser van het 7e in het 10e trekt een lijn van 7 naar 10: partners en loopbaan zijn aan elkaar gebonden.

#Lezen:
Huizen bovenaan de boom ontvangen veel lijnen; hun thema's verzamelen de andere en staan centraal in het leven. Een huis waarvan de heerser in het eigen huis staat, sluit zijn tak af.

#Indirecte verbanden:
Volg een tak over meerdere lagen: 3 → 6 → 10 betekent dat de zaken van het 3e via het 6e het 10e bereiken. De heatmap kleurt de huizen naar de kracht van de planeten erin.

#Huizen bovenaan:
Een huis bovenaan de boom waarvan de heerser erin staat, heerst over zichzelf: zijn zaken staan op eigen benen. Staan de heersers van twee huizen in elkaars huis, dan verbindt een boog ze en werken de twee gebieden als paar, de huizenvorm van een wederzijdse receptie.

#Met de planeten:
Vergelijk de huizenboom met de planetenboom: het huis van een eindheerser staat vaak hoog in de huizenboom.)"},
        {15, "Huisheersers — termsystemen vergeleken",
         R"(Termen (grenzen) verdelen elk teken in vijf ongelijke stukken, elk beheerst door een van de vijf planeten.

#Egyptische termen:
De oudste en meest gebruikte tabel. Ram: Jupiter 0–6°, Venus 6–12°, Mercurius 12–20°, Mars 20–25°, Saturnus 25–30°.

#Ptolemaeïsche termen:
Ptolemaeus' herziening, onder meer door Lilly gevolgd. Ram: Jupiter 0–6°, Venus 6–14°, Mercurius 14–21°, Mars 21–26°, Saturnus 26–30°.

#Decanaten:
De klassieke gezichten volgen de Chaldeeuwse volgorde vanaf Mars aan het begin van Ram (Mars, Zon, Venus). De moderne decanaten volgen de tripliciteit: het eerste decanaat hoort bij de heerser van het teken zelf, het tweede en derde bij de heersers van de volgende tekens van hetzelfde element (Ram: Mars, Zon, Jupiter).

#Welke tabel:
De meeste hellenistische en middeleeuwse auteurs gebruiken de Egyptische termen; Lilly en veel Engelse uurhoekastrologen de ptolemaeïsche. De keuze telt mee in de scores: een planeet die in de ene tabel de term heeft, heeft die in de andere misschien niet, wat een almuten of een oordeel peregrien kan veranderen.

#De gezichten:
De gezichten (decanaten) geven maar één punt. De Chaldeeuwse gezichten lopen door de hele dierenriem in de volgorde Saturnus, Jupiter, Mars, Zon, Venus, Mercurius, Maan, beginnend met Mars op 0° Ram, zodat het laatste gezicht van Vissen en het eerste van Ram allebei bij Mars horen. De Indiase decanaten (drekkana) volgen de volgorde van de tripliciteit, zoals de moderne decanaten.

#Op het scherm:
De termenkeuze en de decanaatkeuze veranderen elke score die deze waardigheden gebruikt: het waardigheidsgrid, de almuten van elke cusp en de accidentele tabel.)"},
        {16, "Huisheersers — vreugden van de planeten (Joys)",
         R"(Elke klassieke planeet heeft een huis waarin zij zich verheugt, waar haar aard past bij het onderwerp van het huis.

#De vreugden:
Mercurius in het 1e (lichaam en geest), de Maan in het 3e (de godin, korte reizen), Venus in het 5e (plezier, kinderen), Mars in het 6e (ziekte, zwoegen), de Zon in het 9e (god, religie), Jupiter in het 11e (goede geest, vrienden), Saturnus in het 12e (kwade geest, opsluiting).

#Waarom deze huizen:
Mercurius, de planeet van het verstand, verheugt zich in het huis van het lichaam en het zelf; de Maan in het huis van de godin; de Zon in het huis van god. De weldoeners verheugen zich in de goede huizen 5 en 11, de kwaaddoeners in de slechte huizen 6 en 12, waar hun kwaad bij het onderwerp past. De dagplaneten hebben hun vreugde boven de horizon, de nachtplaneten eronder, Mercurius op de horizon zelf.

#In de tabel:
Een planeet in haar vreugde krijgt +5 in de accidentele score en het teken ♪. De vreugden tonen de oudere, hellenistische betekenis van de huizen.)"},
        {19, "Almuten per huis — kolom en berekening",
         R"(De almuten van een cusp is de planeet met de meeste essentiële waardigheid op precies die graad.

#De punten:
Domicilie 5, verhoging 4, tripliciteit 3, term 2, gezicht 1. Elke klassieke planeet wordt op de graad van de cusp geteld; het hoogste totaal wint.

#Voorbeeld, 5° Leeuw in een dagkaart:
De Zon beheerst Leeuw (5) en is overdag heerser van het vuur (3): 8. Jupiter heeft de term (2), Saturnus het gezicht (1). De Zon is de almuten van die cusp.

#Lezen:
Verschilt de almuten van de tekenheerser, dan spreken beide voor het huis: de heerser door het teken, de almuten door kracht. De scorekolom toont hoe sterk die aanspraak is.

#De tripliciteit naar sekte:
De punten van de tripliciteit gaan naar de heerser van het element voor de sekte van de kaart: in een dagkaart de Zon voor vuur, in een nachtkaart Jupiter. Dezelfde cusp kan dus overdag en 's nachts een andere almuten hebben.

#Een tweede voorbeeld, 15° Ram in een dagkaart:
Mars heerst over Ram (5). De Zon is er verhoogd (4), heerst overdag over vuur (3) en heeft het gezicht van 10° tot 20° (1): 8. Mercurius heeft de term (2). De Zon weegt zwaarder dan de heerser van het teken.

#Gelijke stand:
Halen twee planeten hetzelfde totaal, dan delen ze de cusp; veel astrologen geven dan voorrang aan de heerser van het teken.)"},
        {21, "Waardigheidsgrid — de tab lezen",
         R"(Het grid geeft de essentiële waardigheden van alle twaalf tekens.

#Kolommen:
Domicilie en verhoging noemen de planeten die in het teken sterk zijn; vernietiging en val de planeten die er zwak staan. De heersers van de tripliciteit overdag en 's nachts komen van het element:
- Vuur: Zon overdag, Jupiter 's nachts
- Aarde: Venus overdag, Maan 's nachts
- Lucht: Saturnus overdag, Mercurius 's nachts
- Water: Venus overdag, Mars 's nachts

#Termen:
De laatste kolom geeft de vijf termen van het teken met hun graden. De schakelaar voor Ptolemaeïsche termen verandert deze kolom en elke score die termen gebruikt.

#Het grid met een kaart lezen:
Zoek het teken van een planeet op en kijk langs de rij: staat de planeet als heerser of verhoogd, dan is ze waardig; als vernietiging of val, dan verzwakt; als heerser van tripliciteit of term, dan heeft ze een kleinere waardigheid; komt ze nergens voor, dan is ze peregrien, tenzij ze het gezicht heeft.

#De meewerkende heerser:
Naast de dag- en nachtheerser noemt de traditie een meewerkende heerser van de tripliciteit: Saturnus voor vuur, Mars voor aarde, Jupiter voor lucht en de Maan voor water. Het grid toont de dag- en nachtheersers, die de scores gebruiken.)"},
        {23, "Ptolemaeïsche versus Egyptische termen — de toggle",
         R"(De schakelaar kiest de termtabel voor het hele scherm: de termheersers van het grid, de almuten van elke cusp, de Almuten Figuris en de accidentele tabel.

#Twee voorbeelden:
Ram, Egyptisch: Jupiter 0–6°, Venus 6–12°, Mercurius 12–20°, Mars 20–25°, Saturnus 25–30°. Ptolemaeïsch: Jupiter 0–6°, Venus 6–14°, Mercurius 14–21°, Mars 21–26°, Saturnus 26–30°.
Tweelingen, Egyptisch: Mercurius 0–6°, Jupiter 6–12°, Venus 12–17°, Mars 17–24°, Saturnus 24–30°. Ptolemaeïsch: Mercurius 0–7°, Jupiter 7–13°, Venus 13–21°, Saturnus 21–25°, Mars 25–30°.

#Welke kiezen:
De Egyptische termen zijn de gangbare keuze in de hellenistische en middeleeuwse praktijk. Kies de Ptolemaeïsche als je Lilly volgt of zijn voorbeelden narekent.

#Wat eruit volgt:
Een planeet kan in de ene tabel de term hebben en in de andere niet, en een almuten kan met de tabel veranderen, vooral waar termen aan elkaar grenzen. Hangt een oordeel van een term af, controleer het dan met beide tabellen.

#Waar de tabellen overeenkomen:
De eerste term van een teken is meestal dezelfde planeet, en veel grenzen verschillen maar een graad. Verschillen tellen het meest voor planeten en cusps bij een grens: een planeet op 13° Ram heeft volgens de Egyptische tabel de term van Mercurius, volgens de ptolemaeïsche die van Venus.)"},
        {25, "Cazimi en combustie — zon-nabijheid als accidentele waardigheid",
         R"(De afstand tot de Zon verandert de kracht van een planeet sterk.

#De zones:
- Cazimi, binnen 0°17': in het hart van de Zon, versterkt (+5)
- Verbrand, van 0°17' tot ongeveer 8°30': verschroeid en verborgen (−5)
- Onder de stralen, tot 17°: verzwakt en onzichtbaar (−4)

#Daarbij:
Retrogradatie kost nog eens 5. De huispositie geeft 5, 3 of 1. Met de planeetgebonden orb volgt de grens van verbranding de planeet (de Maan 12,5°, Mercurius 7°, Venus 8°, Saturnus 10°, Jupiter 12°).

#Waarom de zones verschillen:
De traditie ziet de Zon als koning: een planeet in haar hart zit naast de koning en deelt in zijn macht; een planeet dichtbij maar niet in haar hart wordt door haar verbrand; een planeet verder weg wordt alleen door haar licht verborgen. Gaat een planeet van de Zon weg, dan wint ze aan kracht; gaat ze naar haar toe, dan verliest ze kracht.

#Bijzondere gevallen:
De Maan is het sterkst verbrand vlak voor de nieuwe maan. Sommige auteurs tellen verbranding alleen binnen hetzelfde teken als de Zon; het scherm gebruikt alleen de afstand.

#Hoe vaak:
Mercurius en Venus ontmoeten de Zon meer keren per jaar, bij hun onderste en bovenste conjunctie; de buitenplaneten eens per jaar, als de Zon ze passeert. Verbranding is voor de binnenplaneten dus vaak en kort.

#Lezen:
Een verbrande significator toont een zaak of persoon die overweldigd, bang of uit het zicht is; een cazimi-significator een zaak die door het hoogste gezag begunstigd wordt.)"},
        {26, "Lord of the Geniture — de sterkste bewaker van de kaart",
         R"(De Lord of the Geniture is de planeet met de meeste essentiële waardigheid over de hoofdpunten van de kaart, hier de Ascendant, de Zon, de Maan, het Medium Coeli en het Gelukspunt (dagformule).

#De telling:
Elke planeet krijgt op elk punt 5, 4, 3, 2 of 1 voor domicilie, verhoging, tripliciteit, term en gezicht, en verliest 5 of 4 voor vernietiging of val. Het hoogste totaal wint; bij gelijkstand, of als geen totaal boven 0 komt, is er geen heer. De tab toont de score per punt en het totaal.

#Betekenis:
De heer toont de planeet die leven en temperament van de kaarthouder leidt. Hij verschilt van de almuten van de Ascendant, die maar naar één graad kijkt. Oudere auteurs gebruiken soms alleen Zon, Maan en Ascendant.

#Waarom meer punten:
Eén graad kan misleiden; een planeet die sterk is over alle hoofdplaatsen van de kaart, is een stevigere gids. De heer van de geniture wordt gelezen voor het temperament en de levenswijze van de geborene, en in sommige methoden voor de lengte en de kwaliteit van het leven.

#De heer lezen:
Een heer die ook goed staat naar huis en aspect, belooft een leven dat door zijn beste kwaliteiten geleid wordt; een zwakke toont een leidend thema dat moeilijk goed te leven is.

#Op het scherm:
De tab toont de score van elke planeet op elk punt. Kijk naar het verschil tussen de eerste en de tweede planeet: een duidelijke winnaar leidt de kaart, een nipte deelt die rol met zijn rivaal.)"},
        {27, "Almuten Figuris (Ibn Ezra) — scoremethode",
         R"(De Almuten Figuris telt de essentiële waardigheid op over vijf punten: de Zon, de Maan, de Ascendant, het Gelukspunt en de prenatale syzygie.

#De telling:
Op elk punt krijgt een planeet +5 voor domicilie, +4 verhoging, +3 tripliciteit, +2 term, +1 gezicht. Zwakten tellen niet mee. Met de modificaties van Ibn Ezra krijgt de dagheer +7, de uurheer +6, en elke planeet punten voor haar huis.

#Andere sets:
De Vazud-set vervangt de syzygie door het Medium Coeli; de experimentele moderne set neemt ze allebei.

#Tegenover de Lord of the Geniture:
De Almuten Figuris telt alleen positieve waardigheid en neemt de syzygie mee; de Lord of the Geniture telt ook zwakten en gebruikt het Medium Coeli. Vaak komen ze overeen, maar niet altijd.

#Waarom Ibn Ezra:
Abraham Ibn Ezra beschreef deze methode in de twaalfde eeuw; latere auteurs herhaalden haar met varianten. De vijf punten zijn de plaatsen van het leven uit de hellenistische traditie, waaruit de lichten, de horizon en het Gelukspunt beoordeeld worden.

#De syzygie:
De prenatale syzygie is de laatste nieuwe of volle maan voor de geboorte. Ze markeert de lunatie waarin de geboorte valt en telt mee zoals de andere punten.

#Het resultaat lezen:
De almuten noemt vaak de planeet waarvan de thema's door de hele kaart lopen. Is hij ook sterk naar huis en aspect, dan is zijn leiding duidelijk; is hij zwak, dan heeft de kaart een sterk thema dat moeilijk te dragen is. Eindigen twee planeten gelijk, lees ze dan allebei; zijn alle totalen laag, dan heeft de kaart geen sterke almuten en houdt de heerser van de Ascendant de leiding.)"},
    };
}

// Returns the four Dutch beginner entries, with the same numbers 2, 12, 14 and 16 and the same
// examples as DigniteitenBeginnerFr. Sect matters in two of them: entry 12 shows how day or night
// moves the triplicity points, and entry 14 names the rulers behind that, the Sun by day and
// Jupiter by night for fire. If one of these changes, the other no longer explains it. The Moon in
// Taurus example in entry 14 likewise depends on the exaltation given for the Moon in astrologer
// entry 2, which places it at 3° Taurus.
std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerNl()
{
    // Some wording here describes the screen itself: entry 12 mentions an almuten column in the
    // house rulers table, entry 14 the columns of the grid in words, and entry 16 tells the reader
    // to hover over a planet to see where its points come from. These are plain text with no tie
    // to the interface, so renaming a column or changing the hover behaviour leaves them out of
    // date without any compile error. Accented letters, the degree sign and the long minus or dash
    // signs are written directly in the literals, so the file's encoding has to survive editing
    // for them to display correctly.
    return {
        {2, "Huisheersers — wat zijn essentiële waardigheden?",
         R"(Een planeet voelt zich in elk teken meer of minder thuis.

#Thuis:
In haar eigen teken (domicilie) is zij het sterkst, als een gastvrouw in haar eigen huis. In haar verhoging is zij een geëerde gast.

#Van huis:
In het tegenoverliggende teken (vernietiging) is zij misplaatst; in haar val is zij zwak en weinig geacht.

#Peregrien:
Een planeet zonder een van deze is een vreemdeling: zij moet op anderen steunen. Het waardigheidsgrid toont per teken welke planeten er sterk of zwak staan.

#Een voorbeeld:
Mars in Ram is thuis: direct, energiek, zeker van zichzelf. Mars in Weegschaal, het tegenoverliggende teken, staat in vernietiging: hij moet handelen waar harmonie gevraagd wordt, wat hem aarzelend of scherp maakt. De Zon in Ram is verhoogd en straalt; de Zon in Weegschaal staat in haar val en moet het toneel delen.

#Hoe sterk?
Het scherm geeft punten: 5 voor domicilie, 4 voor verhoging, en min 5 en min 4 voor vernietiging en val. De getallen helpen planeten te vergelijken, maar een zwakke planeet is geen slechte: ze moet alleen harder werken.)"},
        {12, "Almuten — de sterkste planeet op een cusp",
         R"(Elk teken heeft een heerser, maar op een bepaalde graad kunnen meerdere planeten een deel van de macht hebben.

#De punten:
Domicilie 5, verhoging 4, tripliciteit 3, term 2, gezicht 1. Tel ze per planeet op; de winnaar is de almuten.

#Voorbeeld:
Op 5° Leeuw overdag krijgt de Zon 5 + 3 = 8, Jupiter 2 en Saturnus 1. De Zon is daar de almuten.

#Wat de almuten je vertelt:
Vaak is de almuten gewoon de heerser van het teken. Wint een andere planeet, dan deelt die in de zaken van dat huis: de heerser bezit het huis, de almuten heeft er de meeste macht.

#Dag of nacht?
Eén deel van de score, de tripliciteit, hangt af van of je overdag of 's nachts geboren bent. Daarom kan dezelfde cusp in een nachtkaart een ander resultaat geven: op 5° Leeuw 's nachts houdt de Zon 5 voor haar eigen teken, terwijl Jupiter nu 3 voor vuur en 2 voor de term heeft en gelijk komt.

#In de tabel:
De almutenkolom van de huisheersers toont de winnaar voor elke cusp.)"},
        {14, "Waardigheidsgrid — een rij lezen",
         R"(Elke rij is één teken.

#Wat je ziet:
Wie het beheerst, wie er verhoogd is, wie er in vernietiging of val staat, wie het element overdag en 's nachts beheerst, en de vijf termen.

#Hoe je het gebruikt:
Zoek het teken van een planeet in je kaart op. Staat de planeet in de kolom heerser of verhoging, dan is zij sterk; in de kolom vernietiging of val is zij zwak.

#De kolommen een voor een:
Heerser en verhoging noemen de planeten die sterk zijn in het teken; vernietiging en val die daar zwak zijn. De dag- en nachtkolommen noemen de heerser van het element van het teken: voor vuur de Zon overdag en Jupiter 's nachts. De laatste kolom geeft de vijf termen: kleine stukjes van het teken, elk met een eigen planeet.

#Een voorbeeld:
Je Maan staat in Stier. De rij van Stier toont de Maan in de kolom verhoging: je Maan is daar sterk en op haar gemak.

#Kleinere kolommen:
De kolommen tripliciteit en term geven kleinere hoeveelheden kracht; ze tellen vooral als je twee planeten vergelijkt.)"},
        {16, "Almuten Figuris — welke planeet regeert de kaart?",
         R"(De Almuten Figuris is de planeet met de meeste waardigheid over vijf belangrijke punten: de Zon, de Maan, de Ascendant, het Gelukspunt en de laatste nieuwe of volle maan vóór de geboorte.

#Hoe:
Op elk punt scoort een planeet 5 voor domicilie, 4 voor verhoging, 3 voor tripliciteit, 2 voor term en 1 voor gezicht. Het hoogste totaal regeert de kaart.

#Lezen:
Beweeg in de tab over een planeet om te zien waar haar punten vandaan komen.

#Waarom deze vijf punten?
De Zon en de Maan zijn de twee lichten, de Ascendant is je rijzend teken, het Gelukspunt wordt uit die drie berekend, en de laatste nieuwe of volle maan markeert de maanmaand waarin je geboren bent. Samen staan ze voor leven, lichaam en fortuin.

#Wat betekent de winnaar?
De planeet die wint, wordt vaak gevoeld als het hoofdthema van de kaart: haar aard loopt door je leven. Staat ze ook goed naar huis, dan kun je op haar beste kwaliteiten steunen.)"},
    };
}

} // namespace vdv
