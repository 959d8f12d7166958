// De Nederlandse uitleg van de heerschapsschermen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogNl()
{
    return {
        {0, "Huisheersers — wat lees je in deze tab?",
         R"(Elke rij is één huis met drie gegevens: het teken op de cusp, de klassieke heerser van dat teken en de moderne heerser.

#Tekenheerser en huisheerser:
Een planeet heerst over een teken. Staat dat teken op de cusp van een huis, dan wordt de planeet ook heerser van dat huis: Venus heerst over Weegschaal, en met Weegschaal op de cusp van het zevende huis is Venus de heerser van huis 7.

#Waar het thema zich afspeelt:
De heerser neemt de zaken van zijn huis mee naar de plek waar hij staat. Zijn teken kleurt hoe ze verlopen, zijn huis laat zien op welk levensgebied ze zich afspelen en zijn graad of hij vroeg of laat in het teken staat. De kolommen Positie en In huis geven precies dat. Een heerser met ℞ is retrograde: zijn huis werkt dan vaak via herziening en terugkeer.)"},
        {1, "Huisheersers — klassiek versus modern",
         R"(Voor negen tekens zijn beide kolommen gelijk. Drie tekens hebben twee heersers:
Schorpioen: Mars (klassiek) en Pluto (modern)
Waterman: Saturnus (klassiek) en Uranus (modern)
Vissen: Jupiter (klassiek) en Neptunus (modern)

De meeste moderne astrologen lezen ze als mede-heersers: de klassieke heerser toont hoe de zaak in de praktijk wordt aangepakt, de moderne de diepere, tragere laag.

Klassiek en horair werk gebruikt alleen de zeven zichtbare planeten. Het hele stelsel van waardigheden (verhoging, tripliciteit, termen, gezichten) is op hen gebouwd; in die methoden blijft de kolom Modern daarom buiten beschouwing.)"},
        {4, "Huisheersers — sekte en dag/nachtgeboorte",
         R"(Een horoscoop is een dagkaart wanneer de Zon boven de horizon staat, in de huizen 7 tot en met 12, en een nachtkaart wanneer ze eronder staat. Dat ene gegeven, de sekte, verdeelt de planeten in twee ploegen.

#De twee ploegen:
Zon, Jupiter en Saturnus horen bij de dag; Maan, Venus en Mars bij de nacht. Mercurius sluit zich als morgenster, opkomend vóór de Zon, bij de dag aan en als avondster, ondergaand na de Zon, bij de nacht. Een planeet van de eigen sekte van de kaart werkt soepeler en betrouwbaarder; een planeet van de andere ploeg, vooral de malefic buiten sekte, laat zien waar het schuurt.

#Sekte in de telling:
De sekte bepaalt ook welke tripliciteitsheerser meetelt. Elk element heeft een dagheerser, een nachtheerser en een meewerkende heerser: vuur heeft overdag de Zon en 's nachts Jupiter. In de almutentelling gaan de tripliciteitspunten naar de heerser van de sekte van de kaart, zodat een dag- en een nachtkaart met dezelfde cusp een andere almuten kunnen hebben.

#In dit scherm:
De kolom “In sekte” markeert elke huisheerser: ★ van de sekte van de kaart, ✕ van de andere, – neutraal.)"},
        {5, "Huisheersers — de heerser in een huis lezen",
         R"(Het grondpatroon: de heerser van huis X in huis Y brengt de zaken van X naar het terrein van Y. Vijf voorbeelden:

1. Heerser van 10 in 7: loopbaan via partners, cliënten of het publiek.
2. Heerser van 2 in 10: inkomen uit beroep of aanzien.
3. Heerser van 1 in 9: het leven krijgt richting via studie, reizen of levensbeschouwing.
4. Heerser van 7 in 12: in relaties speelt iets verborgens, of men ontmoet elkaar via afzondering en instellingen.
5. Heerser van 4 in 11: thuis en familie zijn verweven met vrienden en groepen.

Weeg altijd het teken en de staat van de heerser mee: een waardige heerser levert makkelijker dan een heerser in vernietiging of val.)"},
        {6, "Dispositorketen — wat lees je in deze tab?",
         R"(De dispositor van een planeet is de heerser van het teken waarin zij staat. Wie dispositor na dispositor volgt, krijgt een keten die op twee manieren eindigt:

✓ bij een planeet in haar eigen teken, de eindheerser, die aan niemand verantwoording aflegt;
↩ in een gesloten kring, waarin planeten elkaar disponeren (een wederzijdse receptie of een langere lus).

Elke planeet staat één keer in de lijst, op de plek waar de eerste keten haar bereikt. De tab is de tekstvorm van de tekenheerser-boom op de tab Hiërarchie.)"},
        {7, "Dispositorketen — ketens lezen", R"(Lees een keten van links naar rechts als een bevelslijn:
Mars in Vissen → Jupiter in Steenbok → Saturnus in Waterman → Saturnus ✓

Mars handelt namens Jupiter, Jupiter namens Saturnus, en Saturnus, thuis in Waterman, heeft het laatste woord: Saturnus' thema's kleuren de hele keten.

Een korte keten betekent dat een planeet bijna rechtstreeks aan het hoofd van de kaart rapporteert en zonder omweg werkt. Een lange keten geeft haar invloed door vele handen: de zaken van die planeet hangen af van hoe goed de planeten onderweg staan.)"},
        {8, "Dispositorketen — ketens met een lus (↩)",
         R"(Niet elke keten eindigt bij een planeet in haar eigen teken. Met moderne heersers aan wordt Saturnus in Waterman gedisponeerd door Uranus, en Uranus in Steenbok door Saturnus: de twee verwijzen naar elkaar en de keten sluit.

Zo'n kring heeft geen enkel hoofd: de leden delen het gezag en voeden elkaars thema's. De tab markeert de sluitende stap met ↩; het hiërarchie-diagram tekent de leden naast elkaar in de bovenste rij, verbonden door een boog.

Met klassieke heersers staat dezelfde Saturnus gewoon thuis in Waterman en sluit hij de keten af ✓.)"},
        {9, "Wederzijdse receptie — wat lees je in deze tab?",
         R"(Twee planeten staan in wederzijdse receptie als elk in een teken staat waarover de ander heerst: bijvoorbeeld Venus in Ram en Mars in Stier.

De tab toont elk zo'n paar van de kaart, of meldt dat er geen is gevonden; dat komt vaak voor. De band hangt niet af van een aspect: de twee zijn alleen al via hun tekens verbonden.

Receptie bestaat ook via verhoging: de Zon in Weegschaal en Saturnus in Ram staan in elkaars verhogingsteken.)"},
        {10, "Wederzijdse receptie — betekenis en interpretatie",
         R"(In wederzijdse receptie ontmoeten twee planeten elkaar als gelijken in een terugkoppeling: elk is te gast in het huis van de ander en elk kan voor de ander optreden. De traditie laat ze zelfs van plaats wisselen, zodat beide gelezen mogen worden alsof ze in hun eigen teken staan.

Voorbeelden:
Zon in Ram, Mars in Leeuw: wil en daadkracht versterken elkaar.
Maan in Steenbok, Saturnus in Kreeft: gevoel en plicht leren samenwerken.
Mercurius in Weegschaal, Venus in Tweelingen: denken en verbinden voeden elkaar.

Zonder aspect is de band stiller en werkt hij op de achtergrond; met een aspect ertussen wordt hij zeer merkbaar.)"},
        {11, "Wederzijdse receptie door verhoging",
         R"(Naast het domicilie heeft elke planeet een verhogingsteken. De Zon is verheven in Ram, Saturnus in Weegschaal. Staat de Zon in Weegschaal en Saturnus in Ram, dan staat elk in de verhoging van de ander: een wederzijdse receptie door verhoging.

Opvallend is dat beide planeten daar in hun val staan; de receptie verzacht die zwakte, omdat elk de ander hoogacht.

#Gemengde receptie:
De ene planeet ontvangt via het teken, de andere via de verhoging. Mars in Kreeft staat in het domicilie van de Maan, de Maan in Steenbok in de verhoging van Mars: een gemengde wederzijdse receptie.)"},
        {12, "Hiërarchie-diagram — de twee panelen", R"(De tab Hiërarchie toont twee diagrammen.

Links: de tekenheerser-hiërarchie van de planeten. Elke planeet hangt onder de planeet die over haar teken heerst.

Rechts: de huizenverbanden. Elk huis hangt onder het huis waarin zijn heerser staat.

Lees beide van boven naar beneden: de bovenste rij bevat wat over de rest heerst, de rijen eronder wat ervan afhangt.)"},
        {13, "Hiërarchie-diagram — de dispositor-boom lezen",
         R"(Een lijn verbindt een planeet met haar dispositor erboven. De wortels in de bovenste rij zijn de eindheersers (een planeet in haar eigen teken, met een grote ring getekend) of de leden van een lus, verbonden door een boog.

De bladeren onderaan heersen over niemand in de kaart. Ascendant, MC en Noordknoop zijn altijd bladeren: het zijn punten, geen heersers.

De diepte van een tak telt de stappen tot de wortel. Planeten diep in de boom werken via veel tussenpersonen; een wortel met veel directe kinderen organiseert de kaart krachtig. Een rode stippelring markeert een peregriene planeet, zonder essentiële waardigheid.)"},
        {17, "Hiërarchie-diagram — wat de boomvorm vertelt", R"(#Eén brede wortel:
Eén planeet in haar eigen teken met veel planeten direct eronder: de kaart draait om haar thema's.

#Eén diepe wortel:
Lange ketens naar het hoofd: invloed gaat langzaam, via veel handen.

#Meerdere wortels verbonden door bogen:
Een lus aan de top deelt het gezag; de kaart werkt via samenwerking tussen die planeten.

#Meerdere losse bomen:
Onafhankelijke centra: levensgebieden die elk hun eigen lijn volgen en verschillende kanten op kunnen trekken.)"},
        {18, "Klassieke versus moderne heersers (toggle)",
         R"(Het vakje Moderne heersers verandert de dispositorketen, de wederzijdse recepties via het teken en het hiërarchie-diagram.

Uit (standaard): de klassieke reeks van zeven heersers.
Aan: Pluto heerst over Schorpioen, Uranus over Waterman en Neptunus over Vissen.

Klassiek is de standaard omdat het hele bouwwerk van waardigheden op de zeven zichtbare planeten rust, en omdat daarmee elke keten binnen de traditionele planeten sluit. Zet het aan om te zien hoe de buitenplaneten meedoen in de bevelsstructuur van de kaart.)"},
        {20, "Onderschepte tekens — oorzaak en astrologische betekenis",
         R"(In kwadrantsystemen zoals Placidus of Koch verschillen de huizen in grootte. Een huis van meer dan 30° kan een heel teken bevatten zonder dat dat teken een cusp raakt: het teken is onderschept.

Onderscheppingen komen in paren: het tegenoverliggende teken is onderschept in het tegenoverliggende huis. Omdat twaalf cuspen dan in tien tekens vallen, staan twee andere tekens elk op twee cuspen: ze zijn gedupliceerd.

Ver van de evenaar worden huizen sterk ongelijk en komen onderscheppingen vaak voor. Planeten in een onderschept teken worden vaak gelezen als minder direct werkend: hun kwaliteiten vragen meer bewuste inzet of ontwikkelen zich later. Gelijke huizen en hele-tekenhuizen kennen geen onderschepping.)"},
        {22, "Wederzijdse receptie — alle vijf waardigheden",
         R"(Het programma vindt wederzijdse recepties via alle vijf essentiële waardigheden: domicilie, verhoging, tripliciteit, term en gezicht. De kolom Type noemt de waardigheid.

Ontvangen de twee planeten elkaar via verschillende waardigheden, bijvoorbeeld de een via het teken en de ander via de verhoging, dan staat er Gemengd.

De waardigheden wegen verschillend: domicilie telt 5, verhoging 4, tripliciteit 3, term 2 en gezicht 1. Een receptie via domicilie bindt sterk, een via gezicht slechts licht.)"},
        {24, "Onderschepte tekens — de heerser en zijn dubbele taak",
         R"(Een onderschept teken heeft geen eigen cusp, toch neemt zijn heerser deel aan het huis waarin het ligt, naast de heerser van de cusp.

Voorbeeld: Vissen op de cusp van huis 2, Ram onderschept in huis 2, Stier op de cusp van huis 3. Jupiter heerst over huis 2 via Vissen, maar ook Mars, heerser van de onderschepte Ram, spreekt mee over geld en middelen, vaak later of minder openlijk.

Een gedupliceerd teken werkt omgekeerd: staat Stier op de cusp van huis 3 en van huis 4, dan heerst Venus over beide huizen en verbindt hun zaken.)"},
        {29, "Eenzijdige recepties (partial reception) — wat zijn dat?",
         R"(Een eenzijdige receptie: planeet A staat in een teken of graad waar planeet B een waardigheid heeft, dus B ontvangt A, maar A ontvangt B niet terug.

Voorbeeld: Venus in Steenbok met Saturnus op 5° Boogschutter. Saturnus heerst over Steenbok en ontvangt Venus via domicilie; Saturnus zelf staat op een plek waar Venus geen waardigheid heeft.

Alle vijf waardigheden tellen, met 5, 4, 3, 2 en 1 punt voor domicilie, verhoging, tripliciteit, term en gezicht. In de horaire astrologie toont een ontvangende planeet welwillendheid tegenover de ontvangen planeet. Per richting wordt de sterkste waardigheid getoond.)"},
        {30, "Hellenistische Tijdsheren — inleiding",
         R"(Hellenistische astrologen vroegen niet alleen wat een horoscoop belooft, maar ook wanneer. Hun antwoord waren de tijdsheren: planeten die om beurten een stuk van het leven besturen, zodat de belofte van een planeet in de geboortekaart in haar eigen periode rijpt.

Dit scherm brengt de belangrijkste technieken samen voor één gekozen dag. De jaarlijkse profectie schuift de Ascendant elk jaar een teken op en noemt de jaarheerser. De chronocrators geven de heersers van planetaire dag en uur. Zodiacal releasing begint bij het Geestpunt of het Gelukspunt en loopt in perioden van vaste lengte door de tekens, op tot vier niveaus. Firdaria, decennialen en levensfasen zijn verdere periodestelsels.

#Zo lees je ze:
Een tijdsheer maakt actief wat hij in de geboortekaart betekent: zijn huizen, zijn gesteldheid, zijn sekte. Een goed geplaatste jaarheerser geeft meestal een lichter jaar dan een verzwakte. Noemen meerdere stelsels tegelijk dezelfde planeet, dan springen haar thema's eruit.)"},
        {31, "Profecties — jaarheersers via Whole Sign",
         R"(Bij de jaarlijkse profectie schuift de Ascendant per voltooid levensjaar één heel teken op. Bij de geboorte en op 12, 24, 36 en 48 jaar valt het jaar in het eerste huis; op 1 jaar in het tweede, op 2 jaar in het derde, enzovoort.

#De jaarheerser:
De heerser van het geprofecteerde teken is de jaarheerser. Zijn huis, teken en aspecten in de geboortekaart beschrijven de thema's van dat jaar, en transits over hem wegen zwaarder dan anders.

#Maanden en dagen:
Het jaar laat zich verder verdelen: elke profectiemaand schuift nog een teken op (een twaalfde van het jaar, zo'n 30,4 dagen na de verjaardag), en elke maand weer in twaalf dagen van ongeveer 2,5 dag.

#In de praktijk:
Kijk eerst naar het geprofecteerde huis (welk levensgebied aangaat) en dan naar de jaarheerser (hoe het hem vergaat). De kwadrantvariant telt huizen van het gekozen huissysteem in plaats van hele tekens; die is als experimenteel gemarkeerd.)"},
        {32, "Zodiacal Releasing — L1/L2-cycli",
         R"(Zodiacal releasing begint bij het teken van een lot: het Geestpunt voor loopbaan en handelen, het Gelukspunt voor lichaam en omstandigheden. Vanaf dat teken lopen de perioden in volgorde door de dierenriem.

#Lengtes:
Elk teken duurt de kleine jaren van zijn heerser: Ram en Schorpioen 15, Stier en Weegschaal 8, Tweelingen en Maagd 20, Kreeft 25, Leeuw 19, Boogschutter en Vissen 12, Waterman 30 jaar; Steenbok krijgt 27 in plaats van de 30 van Saturnus.

#Niveaus:
Elke periode van niveau 1 wordt op dezelfde manier verdeeld in perioden van niveau 2 in maanden (één eenheid is 30 dagen), die in niveau 3 van eenheden van 2,5 dag, en die in niveau 4 van eenheden van 5 uur. Niveau 1 geeft de hoofdstukken van een leven, niveau 2 de alinea's.

#Pieken:
Perioden in de hoektekens vanaf Fortuna (1, 10, 7 en 4 vanaf het Gelukspunt) zijn de tijden van de meeste activiteit en zichtbaarheid; het tiende vanaf Fortuna is het sterkst.)"},
        {33, "Zodiacal Releasing — Loosing of the Bond (LB)",
         R"(De subperioden van een niveau lopen vanaf het teken van hun ouder door de dierenriem. Sommige ouders duren langer dan één ronde langs alle twaalf tekens. Zijn de twaalf voorbij, dan begint de reeks niet opnieuw bij het teken van de ouder, maar springt ze naar het tegenoverliggende teken. Die sprong heet het losmaken van de band.

#Wat het markeert:
Het losmaken van de band geldt als keerpunt: een plotse koerswijziging, een bevrijding van wat de periode tot dan bond, vaak een nieuw begin dat achteraf beslissend blijkt. Bij het Geestpunt valt het vaak samen met een wending in de loopbaan.

#Waar het gebeurt:
Het wordt vooral op niveau 2 gebruikt. Een volle ronde van niveau-2-perioden duurt zo'n 17 jaar, dus alleen de langere perioden van niveau 1 maken de band los: die van Tweelingen, Kreeft, Leeuw, Maagd, Steenbok en Waterman. Het scherm markeert zulke perioden met LB; losmaken op niveau 3 en 4 zet je aan in de instellingen.)"},
        {34, "Chronocrators — grote tijdheren en kleine perioden",
         R"(Chronocrator betekent heerser van de tijd. Elke planeet heeft een kleine periode in jaren: Zon 19, Maan 25, Saturnus 30, Jupiter 12, Mars 15, Venus 8 en Mercurius 20. Die getallen keren terug in zodiacal releasing en in de decennialen, en geven de tijd waarin een planeet waarmaakt wat ze belooft.

#Dag en uur:
Op kleinere schaal hebben planetaire dag en uur hun heersers. De planetaire dag begint bij zonsopkomst; zijn heerser volgt de weekdag (zondag de Zon, maandag de Maan, zaterdag Saturnus), en de uren volgen de Chaldeeuwse reeks Saturnus, Jupiter, Mars, Zon, Venus, Mercurius, Maan.

#Gebruik:
Het scherm toont de heersers van uur en dag bij de geboorte en op de gekozen dag. Een planeet die zowel het geboorte-uur als een lopende periode beheerst, krijgt extra gewicht in de duiding.)"},
        {35, "Sekte en Bonificatie in tijdsheren-analyse",
         R"(Een tijdsheer werkt naar zijn gesteldheid in de geboortekaart, en de sekte is daarvan het eerste deel. Een weldoener van de eigen sekte geeft zijn goede gaven het volst; een malefic buiten sekte is het zwaarst.

#Bonificatie en maltreatie:
Een planeet wordt gebonificeerd wanneer Jupiter of Venus haar bereiken met conjunctie, sextiel, driehoek, vierkant of oppositie, en gemaltreateerd wanneer Saturnus of Mars dat doen. De score telt die bijdragen op; een weldoener in sekte helpt meer en een receptie verzacht de klap van een malefic. Ingesloten staan tussen beide malefics heet belegering.

#Doryphorie:
Speerdragers begeleiden een licht: planeten die binnen zo'n 45° vóór de Zon opkomen en buiten haar stralen staan, of dicht bij de Maan staan. Ze geven het licht waardigheid en tonen wie het dient.

#Duiding:
Lees een periode via de score van haar heerser: een gebonificeerde jaarheerser of releasingheer beschermt meestal, een gemaltreateerde stelt op de proef.)"},
        {36, "Tripliciteitsheren — seizoensgebonden tijdsheren",
         R"(De drie tripliciteitsheersers van het element van de Ascendant kunnen een leven in drie delen verdelen. De heerser van de sekte van de kaart regeert het eerste derde, de andere sekteheerser het tweede en de meewerkende heerser het laatste.

#De gebruikte tabel:
Het programma volgt Dorotheus. Vuur: overdag de Zon, 's nachts Jupiter, Saturnus meewerkend. Aarde: Venus, Maan, Mars. Lucht: Saturnus, Mercurius, Jupiter. Water: Venus, Mars, Maan.

#De levensduur:
De derden hangen af van de levensduur die je invult: 90 jaar geeft grenzen op 30 en 60, 75 jaar op 25 en 50. Die duur is een afspraak om het leven te verdelen, geen voorspelling van zijn lengte.

#Duiding:
Een goed geplaatste tripliciteitsheer belooft een stabiele periode; een zwakke vraagt meer inspanning. Samen laten de drie zien of het leven met de jaren lichter of zwaarder wordt.)"},
        {45, "Circumambulatie — Loslater, Verdeler en Partner",
         R"(Bij circumambulatie wordt een punt van de kaart, de loslater, door primaire beweging door de termen (grenzen) van de dierenriem gedirigeerd, met ongeveer één graad per jaar. De heerser van de term waar de loslater doorheen gaat, is de verdeler: hij zet de toon van dat stuk leven. Elke planeet wiens lichaam of straal de loslater onderweg ontmoet, is een partner die de periode vanaf dat moment mee kleurt.

#Het verschil met de andere technieken:
Profecties springen een teken per jaar en zodiacal releasing gaat met vaste tekenperioden. Circumambulatie gaat langzaam en gelijkmatig: een term van zes graden duurt zo'n zes jaar, een heel teken zo'n dertig.

#Loslaters per thema:
De Ascendant staat voor lichaam en levensloop, het Midhemel voor handelen en aanzien, de Zon voor eer en de vader, de Maan voor lichaam en fortuin, het Gelukspunt voor omstandigheden en bezit, het Geestpunt voor geest en loopbaan. De hyleg van de levensduurmodus is een loslater die volgens regels gekozen wordt.

#In dit scherm:
Elke rij is één term: de loslater, de leeftijden, het teken, de graden van de term, de verdeler en de data; een groene stip markeert de lopende periode.)"},
        {46, "Circumambulatie — de vier grenzensystemen",
         R"(De termen (grenzen) verdelen elk teken in vijf ongelijke delen, elk beheerst door een van de vijf planeten naast de lichten. Welk systeem je kiest, verandert de verdelers.

#Egyptisch:
De oudste en meest gebruikte reeks. De graden van elke planeet over de hele dierenriem tellen op tot haar grote jaren: Saturnus 57, Jupiter 79, Mars 66, Venus 82, Mercurius 76, samen 360. Het programma behandelt de termen van Davuvi als de Egyptische.

#Ptolemeïsch:
Ptolemaeus vond de Egyptische termen onregelmatig en gaf een reeks die volgens hem uit een oud handschrift kwam, geordend naar regels van verhoging, tripliciteit en domicilie.

#Chaldeeuws:
Deze termen volgen regels in plaats van een tabel: in elke tripliciteit lopen de termen vanaf de tripliciteitsheerser in Chaldeeuwse volgorde, in stukken van 8, 7, 6, 5 en 4 graden. Het programma bouwt ze regel voor regel op; ze vragen de sekte.

#In zodiaco en in mundo:
In zodiaco wordt de loslater langs de ecliptica gemeten. In mundo meet zijn beweging door de huizen, met of zonder breedte, en is er alleen voor Zon en Maan.)"},
        {47, "Circumambulatie — Hyleg-electie en de geneste ronden",
         R"(In de levensduurmodus wordt de loslater niet per thema gekozen maar verkozen: de hyleg, de gever van het leven.

#De verkiezing:
Overdag worden de kandidaten geprobeerd in de volgorde Zon, Maan, de heerser van het teken van de Zon, het punt van de prenatale syzygie en de Ascendant; 's nachts Maan, Zon, de heerser van het teken van de Maan, het syzygiepunt en het Gelukspunt. De eerste die in huis 1, 7, 9, 10 of 11 staat, wordt de hyleg; staat er geen, dan het licht van de sekte. Na een volle maan staat de syzygie voor Fortuin, na een nieuwe maan voor de Ascendant.

#Levensduur:
De hyleg wordt gedirigeerd tot hij een vernietigend punt treft: de Descendant of de lichamen, vierkanten en opposities van Saturnus en Mars. Het eerste zulke contact, de anareta, geeft de traditionele schatting. Lees die als historische techniek, nooit als voorspelling voor iemand.

#Geneste ronden:
Met geneste ronden aan wordt elke termperiode opnieuw verdeeld in ronden van jaar, maand en dag, zodat je de verdelers van kortere stukken binnen een lange kunt lezen.)"},
    };
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerNl()
{
    return {
        {0, "Huisheersers — wat zijn dat?",
         R"(Elk huis begint in een teken, en elk teken heeft een heersende planeet. Die planeet is de heerser van het huis.

Voorbeeld: het zevende huis (partners) begint in Weegschaal. Weegschaal wordt geregeerd door Venus, dus Venus is de heerser van huis 7.

Kijk dan waar Venus staat: in het tiende huis bijvoorbeeld ontmoet je partners vaak via werk of het openbare leven.)"},
        {1, "Huisheersers — klassiek en modern",
         R"(Waarom twee kolommen met heersers? Vóór de telescoop kenden astrologen zeven planeten en gaven ze elk teken een van hen.

Toen er nieuwe planeten werden ontdekt, kregen drie tekens een moderne heerser: Uranus (ontdekt in 1781) Waterman, Neptunus (1846) Vissen en Pluto (1930) Schorpioen.

De kolom Klassiek toont de oude heersers, de kolom Modern de nieuwe.)"},
        {3, "Huisheersers — een rij lezen",
         R"(Een rij lees je van links naar rechts: het huis, het teken op de cusp, de klassieke heerser, waar die heerser staat (teken en graad), het huis waarin hij staat, de decanaatheerser van de cusp, de moderne heerser en de almuten, de sterkste planeet op de cusp.

Verschillen de klassieke en de moderne heerser, lees dan beide: voor huis 8 in Schorpioen toont Mars hoe je handelt, Pluto de diepere verandering.)"},
        {4, "Dispositorketen — wat is dat?",
         R"(De dispositor van een planeet is de heerser van het teken waarin zij staat. De Maan in Leeuw heeft de Zon als dispositor.

Volg de keten: de dispositor van de Zon, enzovoort, tot je bij een planeet in haar eigen teken komt, de eindheerser. De tab markeert die met ✓.

Soms draait de keten in een kring; dan zie je ↩.)"},
        {5, "Dispositorketen — een voorbeeld doorlopen", R"(Mars en Jupiter staan in Ram, de Zon en Venus in Leeuw.

Mars in Ram: eigen teken ✓
Jupiter in Ram → Mars ✓
Zon in Leeuw: eigen teken ✓
Venus in Leeuw → Zon ✓

Deze kaart heeft twee onafhankelijke eindheersers, Mars en de Zon: twee centra die elk hun eigen groep leiden.)"},
        {6, "Wederzijdse receptie — wat is dat?",
         R"(Twee planeten staan in wederzijdse receptie als elk in het teken van de ander staat.

Voorbeeld met moderne heersers: Venus in Schorpioen (het teken van Pluto) en Pluto in Stier (het teken van Venus).

In het hiërarchie-diagram staan de twee bovenaan naast elkaar, verbonden door een boog.)"},
        {7, "Wederzijdse receptie — waarom is dit bijzonder?",
         R"(Wederzijdse receptie verbindt twee planeten ook zonder aspect ertussen: ze helpen elkaar via hun tekens.

Is er ook een aspect, dan is de band dubbel sterk.

Een lege tab is normaal: veel kaarten hebben helemaal geen wederzijdse receptie.)"},
        {8, "Het hiërarchie-diagram — overzicht",
         R"(De tab Hiërarchie heeft twee panelen. Links staat de dispositor-boom van de planeten, rechts zie je hoe de huizen via hun heersers met elkaar verbonden zijn.

Lees beide van boven naar beneden: bovenaan staan de planeten (of huizen) die leiden, daaronder de volgers.)"},
        {9, "Het hiërarchie-diagram — symbolen begrijpen",
         R"(Een grote cirkel: een eindheerser, een planeet in haar eigen teken.
Een kleine cirkel: een planeet die aan een andere verantwoording aflegt.
Een boog tussen twee cirkels bovenaan: planeten die over elkaar heersen (een lus).

Ascendant, MC en Noordknoop staan altijd onderaan: het zijn punten die nergens over heersen.)"},
        {10, "Het hiërarchie-diagram — drie boomvormen", R"(#Eén baas:
één boom met één planeet aan de top.

#Twee die het gezag delen:
twee planeten bovenaan, verbonden door een boog.

#Meerdere onafhankelijke bazen:
losse bomen naast elkaar, elk met een eigen hoofd.)"},
        {11, "Veelgestelde vragen", R"(#Waarom staat de Ascendant onderaan?
Het is een punt, geen planeet; het heerst over geen teken, dus er hangt niets onder.

#Waarom is er geen grote cirkel?
Geen planeet staat in haar eigen teken; de ketens eindigen dan in een lus.

#Gebruikt de boom klassieke of moderne heersers?
Dat volgt het vakje Moderne heersers.

#Wat is het verschil tussen val en vernietiging?
Vernietiging is het teken tegenover het eigen teken (Mars in Weegschaal), val het teken tegenover de verhoging (de Zon in Weegschaal).

#Wat vertelt de boom mij?
Welke planeten de kaart sturen en welke volgen.)"},
        {13, "Onderschepte en gedupliceerde tekens — wat zijn dat?",
         R"(In de meeste huissystemen verschillen de huizen in grootte. Een groot huis kan een heel teken bevatten dat geen cusp raakt: een onderschept teken. Ze komen altijd in paren, in tegenoverliggende huizen.

Daardoor staan twee andere tekens elk op twee cuspen: gedupliceerde tekens. Hun heerser regeert dan over twee huizen.

Van de thema's van een onderschept teken wordt vaak gezegd dat ze eerst moeilijker bereikbaar zijn en met de tijd groeien.)"},
        {17, "Eenzijdige receptie — wat is een planeet 'te gast'?",
         R"(Een planeet die in het teken van een andere planeet staat, is daar te gast, en de heerser van het teken is haar gastheer. De gastheer ontvangt de gast.

Staat de gastheer niet op zijn beurt in het teken van de gast, dan loopt de receptie maar één kant op. Het is een vriendelijke band, maar zwakker dan een wederzijdse receptie.)"},
        {18, "Profecties — wat is een jaarheer?",
         R"(Elk jaar van je leven heeft een planeet die het leidt: de jaarheer.

Je vindt hem door vanaf je Ascendantteken bij elke verjaardag één teken verder te tellen. In het jaar dat je 1 wordt, sta je in het teken na je Ascendant, op je tweede in het volgende, en op je twaalfde ben je terug bij het begin.

#Voorbeeld:
Met een Maagd-Ascendant valt het jaar waarin je 30 wordt in het zevende teken vanaf Maagd, Vissen. De heerser daarvan, Jupiter, is je jaarheer. Waar Jupiter in je kaart staat en hoe hij er bij staat, vertelt waar dat jaar om draait.

Het huis van dat teken toont het levensgebied dat aangaat: bij het zevende huis partners en relaties.)"},
        {19, "Zodiacal Releasing — wat is het en waarvoor gebruik je het?",
         R"(Zodiacal releasing toont het ritme van een leven: perioden van opbouw, pieken en rustiger dalen.

Het vertrekt vanuit een van twee loten. Het Geestpunt gaat over wat je doet, je werk en je richting; het Gelukspunt over je lichaam, gezondheid en omstandigheden. Vanaf het teken van het lot gaan de perioden door de tekens, elk een vast aantal jaren.

#Vier niveaus:
De lange perioden worden verdeeld in kortere, tot vier niveaus diep, van jaren tot uren.

#Pieken:
Sommige perioden zijn pieken, waarin dingen zichtbaar worden. Het losmaken van de band (LB) is een keerpunt, een koerswijziging.)"},
        {26, "Circumambulatie — een film door je leven",
         R"(Stel je voor dat een punt van je kaart, zoals je Ascendant of je Zon, langzaam door de dierenriem schuift, ongeveer één graad per jaar. Dat punt is de loslater.

De dierenriem is verdeeld in kleine stukken, de termen, elk met een eigen heersende planeet. Zolang je punt door een term gaat, zet haar heerser, de verdeler, de toon van dat deel van je leven. Een term van zes graden duurt zo'n zes jaar.

#Partners:
Onderweg ontmoet het punt andere planeten, of de plekken waar ze een aspect naartoe werpen. Elk daarvan doet vanaf dat moment mee als partner.

#In de tabel:
Elke rij is een hoofdstuk: van welke leeftijd tot welke, in welke term, onder welke verdeler. De groene stip toont het hoofdstuk waarin je nu zit.)"},
        {27, "Circumambulatie versus jaarheer: twee soorten tijdreizen",
         R"(De jaarheer en de circumambulatie zeggen allebei welke planeet een stuk van je leven leidt, maar ze gaan met heel verschillende snelheid.

#De jaarheer:
De profectie springt bij elke verjaardag een heel teken verder. Na twaalf jaar ben je terug bij het begin. Het is een snel, regelmatig ritme: elk jaar heeft zijn eigen thema.

#Circumambulatie:
De loslater schuift ongeveer één graad per jaar, dus een heel teken duurt zo'n dertig jaar. Ze beschrijft de lange fasen van een leven, waar veel profectiejaren in passen.

#Samen:
Lees de lange fase uit de circumambulatie en het jaar daarbinnen uit de profectie. Noemen beide dezelfde planeet, dan heeft die planeet duidelijk iets te zeggen.)"},
    };
}

} // namespace vdv
