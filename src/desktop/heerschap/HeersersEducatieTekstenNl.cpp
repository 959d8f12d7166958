// De Nederlandse uitleg van de heerschapsschermen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Builds the in-depth Dutch explanations as one literal list and returns it by value, so the
// caller owns the vector and can sort or trim it without changing what a later call gives. There
// is no input and no shared state, so this method and BeginnerNl can be called in any order. The
// entries run from house rulers through dispositor chains, receptions, the hierarchy diagram and
// intercepted signs to time lords and circumambulation. BeginnerNl returns the same kind of list
// in simpler words with its own numbering, so an entry's number only identifies a topic together
// with the list it came from.
std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogNl()
{
    // Entries are filled by position: number, title, body; title and body are both text, so
    // swapping them still compiles. Numbers ascend with gaps and aren't indexes: 4 sits at index
    // 2, 47 at index 27. A body ends at the first closing parenthesis followed by a straight
    // double quote, so quotations inside use curly quotes; line breaks and indentation become
    // text. Entry 9 cites the title of 22 literally, so rename both together. Entry 33 depends on
    // the lengths in 32: twelve signs total 211 units of 30 days, 6330 days or about 17.3 years,
    // so Leeuw (19) qualifies and Ram (15) doesn't.
    return {
        {0, "Huisheersers — wat lees je in deze tab?",
         R"(Elke rij is één huis met drie gegevens: het teken op de cusp, de klassieke heerser van dat teken en de moderne heerser.

#Tekenheerser en huisheerser:
Een planeet heerst over een teken. Staat dat teken op de cusp van een huis, dan wordt de planeet ook heerser van dat huis: Venus heerst over Weegschaal, en met Weegschaal op de cusp van het zevende huis is Venus de heerser van huis 7.

#Waar het thema zich afspeelt:
De heerser neemt de zaken van zijn huis mee naar de plek waar hij staat. Zijn teken kleurt hoe ze verlopen, zijn huis laat zien op welk levensgebied ze zich afspelen en zijn graad of hij vroeg of laat in het teken staat. De kolommen Positie en In huis geven precies dat. Een heerser met ℞ is retrograde: zijn huis werkt dan vaak via herziening en terugkeer.

#De drie samen lezen:
Begin bij het teken op de cusp, dat het huis zijn stijl geeft, ga dan naar de heerser en volg hem naar zijn eigen huis: de twee huizen worden één verhaal. Met Tweelingen op het 2e en Mercurius in het 9e hangt het inkomen samen met lesgeven, publiceren of reizen. Een heerser in zijn eigen huis houdt de zaak thuis; een heerser in een cadent huis laat de zaak vaak achter de schermen werken. Verschillen de klassieke en de moderne heerser, lees dan eerst de klassieke en de moderne als tweede laag.)"},
        {1, "Huisheersers — klassiek versus modern",
         R"(Voor negen tekens zijn beide kolommen gelijk. Drie tekens hebben twee heersers:
Schorpioen: Mars (klassiek) en Pluto (modern)
Waterman: Saturnus (klassiek) en Uranus (modern)
Vissen: Jupiter (klassiek) en Neptunus (modern)

De meeste moderne astrologen lezen ze als mede-heersers: de klassieke heerser toont hoe de zaak in de praktijk wordt aangepakt, de moderne de diepere, tragere laag.

Klassiek en horair werk gebruikt alleen de zeven zichtbare planeten. Het hele stelsel van waardigheden (verhoging, tripliciteit, termen, gezichten) is op hen gebouwd; in die methoden blijft de kolom Modern daarom buiten beschouwing.

#Het paar lezen:
Neem het 8e huis in Schorpioen. Mars toont hoe gedeeld geld, schulden en crises concreet worden aangepakt; Pluto de trage, diepe verandering die ze teweegbrengen. Staan de twee heersers op heel verschillende plaatsen, dan werkt het huis op twee niveaus tegelijk.

#Waarom de tradities verschillen:
De buitenplaneten zijn met het blote oog niet te zien en werden lang na de voltooiing van het stelsel van heerschappijen gevonden. Hun tekens toekennen was een keuze van de twintigste eeuw, waarover nog steeds gediscussieerd wordt.)"},
        {4, "Huisheersers — sekte en dag/nachtgeboorte",
         R"(Een horoscoop is een dagkaart wanneer de Zon boven de horizon staat, in de huizen 7 tot en met 12, en een nachtkaart wanneer ze eronder staat. Dat ene gegeven, de sekte, verdeelt de planeten in twee ploegen.

#De twee ploegen:
Zon, Jupiter en Saturnus horen bij de dag; Maan, Venus en Mars bij de nacht. Mercurius sluit zich als morgenster, opkomend vóór de Zon, bij de dag aan en als avondster, ondergaand na de Zon, bij de nacht. Een planeet van de eigen sekte van de kaart werkt soepeler en betrouwbaarder; een planeet van de andere ploeg, vooral de malefic buiten sekte, laat zien waar het schuurt.

#Sekte in de telling:
De sekte bepaalt ook welke tripliciteitsheerser meetelt. Elk element heeft een dagheerser, een nachtheerser en een meewerkende heerser: vuur heeft overdag de Zon en 's nachts Jupiter. In de almutentelling gaan de tripliciteitspunten naar de heerser van de sekte van de kaart, zodat een dag- en een nachtkaart met dezelfde cusp een andere almuten kunnen hebben.

#Mercurius en de lichten:
Mercurius heeft geen eigen sekte en volgt zijn plaats: als morgenster telt hij bij de dag, als avondster bij de nacht. De Zon leidt de dagsekte en de Maan de nachtsekte; het licht van de sekte van de kaart is het sektelicht en weegt zwaarder in elke techniek die tussen de lichten kiest.

#Hayz:
Een planeet is in hayz als ze van de sekte van de kaart is, aan de goede kant van de horizon staat (een dagplaneet overdag erboven, een nachtplaneet 's nachts erboven) en in een teken van haar geslacht. Het is de volste vorm van in sekte zijn.

#Een heerser naar sekte lezen:
Een huis met een weldoener in sekte als heerser brengt zijn goede dingen meestal makkelijk; een huis met de kwaaddoener buiten sekte als heerser (Mars overdag, Saturnus 's nachts) is vaak waar de zwaarste lessen liggen.

#In dit scherm:
De kolom “In sekte” markeert elke huisheerser: ★ van de sekte van de kaart, ✕ van de andere, – neutraal.)"},
        {5, "Huisheersers — de heerser in een huis lezen",
         R"(Het grondpatroon: de heerser van huis X in huis Y brengt de zaken van X naar het terrein van Y. Vijf voorbeelden:

1. Heerser van 10 in 7: loopbaan via partners, cliënten of het publiek.
2. Heerser van 2 in 10: inkomen uit beroep of aanzien.
3. Heerser van 1 in 9: het leven krijgt richting via studie, reizen of levensbeschouwing.
4. Heerser van 7 in 12: in relaties speelt iets verborgens, of men ontmoet elkaar via afzondering en instellingen.
5. Heerser van 4 in 11: thuis en familie zijn verweven met vrienden en groepen.

Weeg altijd het teken en de staat van de heerser mee: een waardige heerser levert makkelijker dan een heerser in vernietiging of val.

#Nog twee stappen:
Tel de aspecten van de heerser mee: een aspect met de heerser van het huis waarin hij staat, verbindt de twee gebieden nog nauwer. En kijk naar de omgekeerde band: staat de heerser van Y ook in X, dan wisselen de twee huizen uit en werken ze als paar.)"},
        {6, "Dispositorketen — wat lees je in deze tab?",
         R"(De dispositor van een planeet is de heerser van het teken waarin zij staat. Wie dispositor na dispositor volgt, krijgt een keten die op twee manieren eindigt:

✓ bij een planeet in haar eigen teken, de eindheerser, die aan niemand verantwoording aflegt;
↩ in een gesloten kring, waarin planeten elkaar disponeren (een wederzijdse receptie of een langere lus).

Elke planeet staat één keer in de lijst, op de plek waar de eerste keten haar bereikt. De tab is de tekstvorm van de tekenheerser-boom op de tab Hiërarchie.

#Waarom het ertoe doet:
Een planeet hangt van haar dispositor af als een gast van een gastheer: wat de dispositor kan, kan de planeet gebruiken. De keten volgen laat zien van wie elke planeet uiteindelijk afhangt, en welke planeet de meeste draden van de kaart in handen heeft.)"},
        {7, "Dispositorketen — ketens lezen", R"(Lees een keten van links naar rechts als een bevelslijn:
Mars in Vissen → Jupiter in Steenbok → Saturnus in Waterman → Saturnus ✓

Mars handelt namens Jupiter, Jupiter namens Saturnus, en Saturnus, thuis in Waterman, heeft het laatste woord: Saturnus' thema's kleuren de hele keten.

Een korte keten betekent dat een planeet bijna rechtstreeks aan het hoofd van de kaart rapporteert en zonder omweg werkt. Een lange keten geeft haar invloed door vele handen: de zaken van die planeet hangen af van hoe goed de planeten onderweg staan.

#De staat langs de keten:
Lees de staat van elke schakel. Een sterke eindheerser aan het eind van een keten van zwakke planeten verzamelt hun zaken toch; een zwak hoofd maakt de hele keten onzeker. Eindigen meer ketens in dezelfde planeet, dan organiseert die planeet een groot deel van de kaart, zoals de wortel van het hiërarchie-diagram.)"},
        {8, "Dispositorketen — ketens met een lus (↩)",
         R"(Niet elke keten eindigt bij een planeet in haar eigen teken. Met moderne heersers aan wordt Saturnus in Waterman gedisponeerd door Uranus, en Uranus in Steenbok door Saturnus: de twee verwijzen naar elkaar en de keten sluit.

Zo'n kring heeft geen enkel hoofd: de leden delen het gezag en voeden elkaars thema's. De tab markeert de sluitende stap met ↩; het hiërarchie-diagram tekent de leden naast elkaar in de bovenste rij, verbonden door een boog.

Met klassieke heersers staat dezelfde Saturnus gewoon thuis in Waterman en sluit hij de keten af ✓.

#Lussen van meer dan twee:
Een lus kan ook over drie of meer planeten lopen, die elk de volgende disponeren tot de eerste weer bereikt is. Hoe langer de lus, hoe meer de leden van elkaar afhangen; geen van hen beslist alleen.)"},
        {9, "Wederzijdse receptie — wat lees je in deze tab?",
         R"(Twee planeten staan in wederzijdse receptie als elk in een teken staat waarover de ander heerst: bijvoorbeeld Venus in Ram en Mars in Stier.

De tab toont elk zo'n paar van de kaart, of meldt dat er geen is gevonden; dat komt vaak voor. De band hangt niet af van een aspect: de twee zijn alleen al via hun tekens verbonden.

Receptie bestaat ook via verhoging: de Zon in Weegschaal en Saturnus in Ram staan in elkaars verhogingsteken.

#Waar het te zien is:
Elke rij noemt de twee planeten, hun tekens en de waardigheid waardoor ze elkaar ontvangen. Hetzelfde paar verschijnt in het hiërarchie-diagram: twee wortels verbonden door een boog, of een boog lager in een boom. Ook recepties door de kleinere waardigheden staan in de lijst (zie “Wederzijdse receptie — alle vijf waardigheden”).)"},
        {10, "Wederzijdse receptie — betekenis en interpretatie",
         R"(In wederzijdse receptie ontmoeten twee planeten elkaar als gelijken in een terugkoppeling: elk is te gast in het huis van de ander en elk kan voor de ander optreden. De traditie laat ze zelfs van plaats wisselen, zodat beide gelezen mogen worden alsof ze in hun eigen teken staan.

Voorbeelden:
Zon in Ram, Mars in Leeuw: wil en daadkracht versterken elkaar.
Maan in Steenbok, Saturnus in Kreeft: gevoel en plicht leren samenwerken.
Mercurius in Weegschaal, Venus in Tweelingen: denken en verbinden voeden elkaar.

Zonder aspect is de band stiller en werkt hij op de achtergrond; met een aspect ertussen wordt hij zeer merkbaar.

#Wat de uitwisseling betekent:
Omdat elke planeet op de plaats van de ander kan handelen, maakt een wederzijdse receptie van twee aparte thema's een gezamenlijk project. De huizen waarin de twee planeten staan en waarover ze heersen, zijn verbonden: wat in het ene gebied gebeurt, doet een beroep op het andere.

#De sterkte van de band:
Een receptie door domicilie bindt sterker dan een door verhoging, en beide sterker dan recepties door tripliciteit, termen of gezicht. Een wederzijdse receptie tussen planeten die ook in vernietiging of val staan, zoals Mars in Kreeft en de Maan in Schorpioen, allebei in hun val, helpt toch: elk leent de ander iets van de waardigheid die hem op zijn plaats ontbreekt.

#In de uurhoek:
Een wederzijdse receptie tussen de significatoren kan een zaak tot stand laten komen die de aspecten alleen niet beloven, en toont twee partijen die elkaar welgezind zijn.)"},
        {11, "Wederzijdse receptie door verhoging",
         R"(Naast het domicilie heeft elke planeet een verhogingsteken. De Zon is verheven in Ram, Saturnus in Weegschaal. Staat de Zon in Weegschaal en Saturnus in Ram, dan staat elk in de verhoging van de ander: een wederzijdse receptie door verhoging.

Opvallend is dat beide planeten daar in hun val staan; de receptie verzacht die zwakte, omdat elk de ander hoogacht.

#Gemengde receptie:
De ene planeet ontvangt via het teken, de andere via de verhoging. Mars in Kreeft staat in het domicilie van de Maan, de Maan in Steenbok in de verhoging van Mars: een gemengde wederzijdse receptie.

#De verhogingsgraden:
De traditie geeft elke verhoging een graad waar ze het sterkst is: de Zon 19° Ram, Saturnus 21° Weegschaal. Een receptie door verhoging geldt voor het hele teken, niet alleen op die graad.

#Gewicht:
Verhoging telt 4 tegen 5 voor domicilie. Een receptie door verhoging is dus iets zwakker, maar heeft een eigen kleur: de planeten eren elkaar in plaats van alleen macht te delen.)"},
        {12, "Hiërarchie-diagram — de twee panelen", R"(De tab Hiërarchie toont twee diagrammen.

Links: de tekenheerser-hiërarchie van de planeten. Elke planeet hangt onder de planeet die over haar teken heerst.

Rechts: de huizenverbanden. Elk huis hangt onder het huis waarin zijn heerser staat.

Lees beide van boven naar beneden: de bovenste rij bevat wat over de rest heerst, de rijen eronder wat ervan afhangt.

#Hoe ze samenhangen:
Het linkerpaneel zegt welke planeten de andere sturen; het rechterpaneel welke levensgebieden in welke andere uitmonden. Een planeet bovenaan de linkerboom heerst vaak over een huis bovenaan de rechter. Samen geven ze de bevelslijn van de kaart en de velden waarin die werkt.)"},
        {13, "Hiërarchie-diagram — de dispositor-boom lezen",
         R"(Een lijn verbindt een planeet met haar dispositor erboven. De wortels in de bovenste rij zijn de eindheersers (een planeet in haar eigen teken, met een grote ring getekend) of de leden van een lus, verbonden door een boog.

De bladeren onderaan heersen over niemand in de kaart. Ascendant, MC en Noordknoop zijn altijd bladeren: het zijn punten, geen heersers.

De diepte van een tak telt de stappen tot de wortel. Planeten diep in de boom werken via veel tussenpersonen; een wortel met veel directe kinderen organiseert de kaart krachtig. Een rode stippelring markeert een peregriene planeet, zonder essentiële waardigheid.

#Een tak lezen:
Volg een tak van onder naar boven: elke stap noemt de planeet namens wie de planeet eronder handelt. Een tak die zijn wortel in één stap bereikt, is direct; een die door een zwakke planeet loopt, wordt daar vertraagd of omgeleid.

#Breed tegenover diep:
Een brede, ondiepe boom toont een kaart met een duidelijk middelpunt; een smalle, diepe een kaart waarin invloed langs een lange lijn naar beneden gaat.)"},
        {17, "Hiërarchie-diagram — wat de boomvorm vertelt", R"(#Eén brede wortel:
Eén planeet in haar eigen teken met veel planeten direct eronder: de kaart draait om haar thema's.

#Eén diepe wortel:
Lange ketens naar het hoofd: invloed gaat langzaam, via veel handen.

#Meerdere wortels verbonden door bogen:
Een lus aan de top deelt het gezag; de kaart werkt via samenwerking tussen die planeten.

#Meerdere losse bomen:
Onafhankelijke centra: levensgebieden die elk hun eigen lijn volgen en verschillende kanten op kunnen trekken.

#De vorm gebruiken:
De vorm beschrijft hoe de kaart georganiseerd is, niet of ze goed is. Eén brede wortel kan op focus wijzen, maar ook op afhankelijkheid van één planeet; meer losse bomen op veelzijdigheid, maar ook op versnipperde energie. Lees de vorm samen met de staat van de wortels.)"},
        {18, "Klassieke versus moderne heersers (toggle)",
         R"(Het vakje Moderne heersers verandert de dispositorketen, de wederzijdse recepties via het teken en het hiërarchie-diagram.

Uit (standaard): de klassieke reeks van zeven heersers.
Aan: Pluto heerst over Schorpioen, Uranus over Waterman en Neptunus over Vissen.

Klassiek is de standaard omdat het hele bouwwerk van waardigheden op de zeven zichtbare planeten rust, en omdat daarmee elke keten binnen de traditionele planeten sluit. Zet het aan om te zien hoe de buitenplaneten meedoen in de bevelsstructuur van de kaart.

#Wat verandert:
Met moderne heersers aan wordt een planeet in Schorpioen door Pluto gedisponeerd, een in Waterman door Uranus en een in Vissen door Neptunus. Ketens die bij Mars, Saturnus of Jupiter eindigden, lopen nu misschien door naar een buitenplaneet, en er kunnen nieuwe lussen ontstaan. Wederzijdse recepties door teken met een buitenplaneet verschijnen, zoals Venus in Schorpioen en Pluto in Stier.

#Wat niet verandert:
De waardigheidsscores, de almuten en de heersers van termen en gezichten blijven klassiek, want de buitenplaneten hebben in dat stelsel geen plaats. Vergelijk beide instellingen: wat in beide klopt, is het stevigste deel van de duiding.)"},
        {20, "Onderschepte tekens — oorzaak en astrologische betekenis",
         R"(In kwadrantsystemen zoals Placidus of Koch verschillen de huizen in grootte. Een huis van meer dan 30° kan een heel teken bevatten zonder dat dat teken een cusp raakt: het teken is onderschept.

Onderscheppingen komen in paren: het tegenoverliggende teken is onderschept in het tegenoverliggende huis. Omdat twaalf cuspen dan in tien tekens vallen, staan twee andere tekens elk op twee cuspen: ze zijn gedupliceerd.

Ver van de evenaar worden huizen sterk ongelijk en komen onderscheppingen vaak voor. Planeten in een onderschept teken worden vaak gelezen als minder direct werkend: hun kwaliteiten vragen meer bewuste inzet of ontwikkelen zich later. Gelijke huizen en hele-tekenhuizen kennen geen onderschepping.

#Breedtegraad:
Boven ongeveer 50° breedte komen sommige tekens heel snel en andere heel traag op, zodat kwadranthuizen opzwellen en krimpen; voorbij de poolcirkels werken kwadrantsystemen helemaal niet meer. Daarom tonen kaarten voor Noord-Europa veel vaker onderscheppingen dan kaarten voor de tropen.

#Voorzichtig lezen:
De betekenis van onderscheppingen is een modern idee; de klassieke astrologie, die meestal hele-tekenhuizen gebruikte, kende ze niet. Veel astrologen lezen een onderschept teken daarom vooral via zijn heerser en de huizen waarover die heerst.)"},
        {22, "Wederzijdse receptie — alle vijf waardigheden",
         R"(Het programma vindt wederzijdse recepties via alle vijf essentiële waardigheden: domicilie, verhoging, tripliciteit, term en gezicht. De kolom Type noemt de waardigheid.

Ontvangen de twee planeten elkaar via verschillende waardigheden, bijvoorbeeld de een via het teken en de ander via de verhoging, dan staat er Gemengd.

De waardigheden wegen verschillend: domicilie telt 5, verhoging 4, tripliciteit 3, term 2 en gezicht 1. Een receptie via domicilie bindt sterk, een via gezicht slechts licht.

#De kleinere recepties:
Recepties door tripliciteit, termen of gezicht komen vaker voor en wegen veel lichter: ze tonen goede wil, geen echte uitwisseling van macht. Veel astrologen tellen ze alleen mee als een sterkere receptie of een aspect erbij komt.

#Recepties door gezicht:
Door gezicht ontvangen de planeten elkaar alleen binnen tien graden, dus zulke recepties zijn het vluchtigst; ze staan in de lijst voor de volledigheid.

#In de uurhoek:
In de uurhoek tellen de kleinere recepties toch: een significator die de ander door term of gezicht ontvangt, toont er op zijn minst enige vriendelijkheid tegenover.

#De lijst lezen:
Weeg elk paar naar zijn type en naar de staat van de twee planeten; een receptie tussen twee sterke planeten draagt meer dan een tussen twee zwakke.)"},
        {24, "Onderschepte tekens — de heerser en zijn dubbele taak",
         R"(Een onderschept teken heeft geen eigen cusp, toch neemt zijn heerser deel aan het huis waarin het ligt, naast de heerser van de cusp.

Voorbeeld: Vissen op de cusp van huis 2, Ram onderschept in huis 2, Stier op de cusp van huis 3. Jupiter heerst over huis 2 via Vissen, maar ook Mars, heerser van de onderschepte Ram, spreekt mee over geld en middelen, vaak later of minder openlijk.

Een gedupliceerd teken werkt omgekeerd: staat Stier op de cusp van huis 3 en van huis 4, dan heerst Venus over beide huizen en verbindt hun zaken.

#Timing en nadruk:
Onderscheppingen worden vaak gelezen als zaken die later in het leven naar voren komen, of pas na bewust werk. De heerser van het onderschepte teken spreekt mee in het huis maar wordt makkelijk over het hoofd gezien: volg hem naar zijn eigen huis om te zien waar dat verborgen thema geleefd wordt.

#Beide heersers:
Lees voor het 2e huis uit het voorbeeld eerst Jupiter, dan Mars. Is Mars sterk, dan kan het onderschepte thema (verdienen door initiatief) een echte bron van inkomen worden.

#Hele-teken- en gelijke huizen:
Met hele-tekenhuizen of gelijke huizen zijn er geen onderschepte of gedupliceerde tekens: elk teken heeft precies één cusp of geen, en de vraag speelt niet. Een ander huissysteem kiezen is een goede manier om te zien welke duidingen van de onderschepping afhangen.)"},
        {29, "Eenzijdige recepties (partial reception) — wat zijn dat?",
         R"(Een eenzijdige receptie: planeet A staat in een teken of graad waar planeet B een waardigheid heeft, dus B ontvangt A, maar A ontvangt B niet terug.

Voorbeeld: Venus in Steenbok met Saturnus op 5° Boogschutter. Saturnus heerst over Steenbok en ontvangt Venus via domicilie; Saturnus zelf staat op een plek waar Venus geen waardigheid heeft.

Alle vijf waardigheden tellen, met 5, 4, 3, 2 en 1 punt voor domicilie, verhoging, tripliciteit, term en gezicht. In de horaire astrologie toont een ontvangende planeet welwillendheid tegenover de ontvangen planeet. Per richting wordt de sterkste waardigheid getoond.

#Technische details:
Per richting staat de sterkste waardigheid in de lijst: ontvangt B A door domicilie en door term, dan zegt de rij domicilie. Een receptie in beide richtingen staat bij wederzijdse receptie.

#Eenzijdig of wederzijds:
Een receptie is alleen eenzijdig als de andere richting ontbreekt. Een paar waarin elke planeet de ander ontvangt, ook door verschillende waardigheden, is een gemengde wederzijdse receptie, geen twee eenzijdige.

#Klassiek gebruik:
In de uurhoek toont een eenzijdige receptie welke partij welgezind is: ontvangt de significator van het gevraagde die van de vrager, dan is de zaak of de ander de vrager gunstig gezind. In een geboortehoroscoop kan de ontvangen planeet op haar gastheer steunen: Venus die door Saturnus ontvangen wordt, kan leunen op de standvastigheid van Saturnus.

#Receptie met een aspect:
Een receptie weegt het zwaarst als de twee planeten ook een aspect maken: dan kan de gastheer werkelijk geven wat de gast nodig heeft.)"},
        {30, "Hellenistische Tijdsheren — inleiding",
         R"(Hellenistische astrologen vroegen niet alleen wat een horoscoop belooft, maar ook wanneer. Hun antwoord waren de tijdsheren: planeten die om beurten een stuk van het leven besturen, zodat de belofte van een planeet in de geboortekaart in haar eigen periode rijpt.

Dit scherm brengt de belangrijkste technieken samen voor één gekozen dag. De jaarlijkse profectie schuift de Ascendant elk jaar een teken op en noemt de jaarheerser. De chronocrators geven de heersers van planetaire dag en uur. Zodiacal releasing begint bij het Geestpunt of het Gelukspunt en loopt in perioden van vaste lengte door de tekens, op maximaal vier niveaus. Firdaria, decennialen en levensfasen zijn verdere periodestelsels.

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
         R"(De subperioden van een niveau lopen vanaf het teken van de bovenliggende periode door de dierenriem. Sommige bovenliggende perioden duren langer dan één ronde langs alle twaalf tekens. Zijn de twaalf voorbij, dan begint de reeks niet opnieuw bij het teken van de bovenliggende periode, maar springt ze naar het tegenoverliggende teken. Die sprong heet het losmaken van de band.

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
         R"(Bij circumambulatie wordt een punt van de kaart, de loslater, door primaire beweging door de termen (grenzen) van de dierenriem gedirigeerd, met ongeveer één graad per jaar. De heerser van de term waar de loslater doorheen gaat, is de verdeler: hij zet de toon van dat stuk leven. Elke planeet waarvan het lichaam of de straal de loslater onderweg ontmoet, is een partner die de periode vanaf dat moment mee kleurt.

#Het verschil met de andere technieken:
Profecties springen een teken per jaar en zodiacal releasing gaat met vaste tekenperioden. Circumambulatie gaat langzaam en gelijkmatig: een term van zes graden duurt zo'n zes jaar, een heel teken zo'n dertig.

#Loslaters per thema:
De Ascendant staat voor lichaam en levensloop, het Midhemel voor handelen en aanzien, de Zon voor eer en de vader, de Maan voor lichaam en fortuin, het Gelukspunt voor omstandigheden en bezit, het Geestpunt voor geest en loopbaan. De hyleg van de levensduurmodus is een loslater die volgens regels gekozen wordt.

#Partners en aspecten:
Een partner kan de loslater ontmoeten met zijn lichaam (een planeet op die graad) of met zijn straal (de graad van zijn sextiel, vierkant, driehoek of oppositie). Een weldoener als partner verheldert een periode, een kwaaddoener maakt haar zwaarder; de verdeler blijft de hoofdkleur.

#Een loslater kiezen:
Volg de loslater die bij je vraag hoort: het MC voor de loopbaan, de Maan of het Gelukspunt voor gezondheid en omstandigheden, de Ascendant voor de algemene levensloop. Twee loslaters over dezelfde jaren vergelijken laat zien of de levensgebieden samen of uit elkaar bewegen.

#Timing met andere technieken:
Een wisseling van verdeler markeert een nieuw hoofdstuk. Valt ze in hetzelfde jaar als een wisseling van jaarheerser of een loosing of the bond, dan springt het keerpunt duidelijk naar voren.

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
In zodiaco wordt de loslater langs de ecliptica gemeten. In mundo meet zijn beweging door de huizen, met of zonder breedte, en is er alleen voor Zon en Maan.

#Welk stelsel kiezen:
De meeste overgeleverde voorbeelden van circumambulatie gebruiken de Egyptische termen, en die zijn de standaard. De ptolemaeïsche termen zijn er voor wie de versie van Ptolemaeus volgt, de Chaldeeuwse ter vergelijking met de oudere Babylonische volgorde. Een ander stelsel verschuift de grenzen van de perioden met een paar graden, dus met een paar jaar.

#Graden en jaren:
In zodiaco duurt een graad van de ecliptica ongeveer een jaar, maar door de primaire beweging hangt het tempo af van de opkomsttijd van het teken op de geboorteplaats: tekens die snel opkomen, geven kortere perioden, tekens die traag opkomen, langere.

#Stelsels vergelijken:
Laat dezelfde loslater met twee stelsels lopen: de leeftijden van de wisselingen verschuiven, maar de volgorde van de verdelers blijft meestal vergelijkbaar. Waar een planeet in het ene stelsel voorkomt en in het andere niet, beslist de keuze van het stelsel over de duiding van dat stuk.

#Breedte in mundo:
In mundo met breedte wordt de loslater genomen waar hij werkelijk staat, buiten de ecliptica; zonder breedte wordt hij op de ecliptica geprojecteerd. Het verschil is het grootst bij de Maan, wier breedte tot ongeveer vijf graden oploopt.)"},
        {47, "Circumambulatie — Hyleg-electie en de geneste ronden",
         R"(In de levensduurmodus wordt de loslater niet per thema gekozen maar verkozen: de hyleg, de gever van het leven.

#De verkiezing:
Overdag worden de kandidaten geprobeerd in de volgorde Zon, Maan, de heerser van het teken van de Zon, het punt van de prenatale syzygie en de Ascendant; 's nachts Maan, Zon, de heerser van het teken van de Maan, het syzygiepunt en het Gelukspunt. De eerste die in huis 1, 7, 9, 10 of 11 staat, wordt de hyleg; staat er geen, dan het licht van de sekte. Na een volle maan staat de syzygie voor Fortuin, na een nieuwe maan voor de Ascendant.

#Levensduur:
De hyleg wordt gedirigeerd tot hij een vernietigend punt treft: de Descendant of de lichamen, vierkanten en opposities van Saturnus en Mars. Het eerste zulke contact, de anareta, geeft de traditionele schatting. Lees die als historische techniek, nooit als voorspelling voor iemand.

#Geneste ronden:
Met geneste ronden aan wordt elke termperiode opnieuw verdeeld in ronden van jaar, maand en dag, zodat je de verdelers van kortere stukken binnen een lange kunt lezen.

#Waarom deze kandidaten:
De lichten, de Ascendant, het Gelukspunt en de syzygie zijn in de hellenistische astrologie de plaatsen van het leven: daaruit werden de kracht en de loop van het leven beoordeeld. De huizen 1, 7, 9, 10 en 11 zijn die waarin een kandidaat sterk genoeg gold om leven te geven.

#Als geen kandidaat in aanmerking komt:
Staat geen van de kandidaten in een afetisch huis, dan dient het licht van de sekte als hyleg. Sommige auteurs beoordeelden het leven dan als zwak; het scherm volgt de regel en noemt het licht.

#De ronden lezen:
De jaarronde geeft de heer van elk jaar binnen een termperiode, de maandronde de heer van elke maand binnen dat jaar, de dagronde de heer van elke paar dagen. Lees ze van lang naar kort, elk binnen de bovenliggende.)"},
    };
}

// Returns a freshly built beginner list on each call, in the same number, title, body form as
// AstroloogNl. The numbers don't line up between the two: 4 is the dispositor chain here but sect
// there, and circumambulation is 26 and 27 here but 45 to 47 there, so looking up one list's
// number in the other gives a different topic or none. Both lists explain the same screen
// elements, such as the ✓ and ↩ marks, the dashed red ring and the Moderne heersers checkbox, so a
// change to one of those has to be carried through in both.
std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerNl()
{
    // Worked examples here contain derived values that must change together. In entry 18, age 30
    // leaves 6 after two rounds of twelve; six signs on from Maagd is Vissen, the seventh when
    // Maagd counts as the first, which gives the seventh house and Jupiter as year lord. Entry 27
    // reuses age 30 and Jupiter inside a Saturn term from 27 to 33, six years, matching entry 26's
    // six-degree term at about one degree per year. Gaps in the numbers mean index and number
    // differ: 3 is at index 2 and 27 at index 16.
    return {
        {0, "Huisheersers — wat zijn dat?",
         R"(Elk huis begint in een teken, en elk teken heeft een heersende planeet. Die planeet is de heerser van het huis.

Voorbeeld: het zevende huis (partners) begint in Weegschaal. Weegschaal wordt geregeerd door Venus, dus Venus is de heerser van huis 7.

Kijk dan waar Venus staat: in het tiende huis bijvoorbeeld ontmoet je partners vaak via werk of het openbare leven.

#Een tweede voorbeeld:
Het 2e huis (geld) begint in Tweelingen, met Mercurius als heerser. Staat Mercurius in het 3e huis, dan komt geld vaak via schrijven, praten of korte reizen. Zo kun je elk huis lezen: zoek de heerser, en kijk waar hij naartoe gaat.)"},
        {1, "Huisheersers — klassiek en modern",
         R"(Waarom twee kolommen met heersers? Vóór de telescoop kenden astrologen zeven planeten en gaven ze elk teken een van hen.

Toen er nieuwe planeten werden ontdekt, kregen drie tekens een moderne heerser: Uranus (ontdekt in 1781) Waterman, Neptunus (1846) Vissen en Pluto (1930) Schorpioen.

De kolom Klassiek toont de oude heersers, de kolom Modern de nieuwe.

#Welke gebruik je?
Veel astrologen lezen allebei. De oude heerser toont vaak wat je doet, de nieuwe een dieper thema dat zich langzaam ontvouwt. In de klassieke astrologie en de uurhoekastrologie gebruikt men alleen de oude heersers, omdat alle regels van die traditie voor zeven planeten gemaakt zijn.)"},
        {3, "Huisheersers — een rij lezen",
         R"(Een rij lees je van links naar rechts: het huis, het teken op de cusp, de klassieke heerser, waar die heerser staat (teken en graad), het huis waarin hij staat, de decanaatheerser van de cusp, de moderne heerser en de almuten, de sterkste planeet op de cusp.

Verschillen de klassieke en de moderne heerser, lees dan beide: voor huis 8 in Schorpioen toont Mars hoe je handelt, Pluto de diepere verandering.

#Tip:
Begin bij de huizen die je het meest bezighouden, zoals het 10e voor werk of het 7e voor partners, en volg hun heersers. Een heerser in eigen teken of in een hoekhuis (1, 4, 7 of 10) draagt zijn huis met meer kracht.)"},
        {4, "Dispositorketen — wat is dat?",
         R"(De dispositor van een planeet is de heerser van het teken waarin zij staat. De Maan in Leeuw heeft de Zon als dispositor.

Volg de keten: de dispositor van de Zon, enzovoort, tot je bij een planeet in haar eigen teken komt, de eindheerser. De tab markeert die met ✓.

Soms draait de keten in een kring; dan zie je ↩.

#Waarom de keten volgen?
Elke planeet steunt op de heerser van haar teken, zoals een gast op de gastheer. Het eind van de keten toont welke planeet uiteindelijk de draden in handen heeft. Veel kaarten hebben één of twee zulke planeten; ze zijn vaak sterk voelbaar in iemands leven.)"},
        {5, "Dispositorketen — een voorbeeld doorlopen", R"(Mars en Jupiter staan in Ram, de Zon en Venus in Leeuw.

Mars in Ram: eigen teken ✓
Jupiter in Ram → Mars ✓
Zon in Leeuw: eigen teken ✓
Venus in Leeuw → Zon ✓

Deze kaart heeft twee onafhankelijke eindheersers, Mars en de Zon: twee centra die elk hun eigen groep leiden.

#Wat dit betekent:
Twee aparte centra leiden de kaart: de groep van Mars (initiatief, moed) en de groep van de Zon (zelfexpressie, trots). Zo'n kaart toont vaak twee sterke kanten van iemand, elk met eigen metgezellen. In het hiërarchie-diagram zie je twee aparte bomen.)"},
        {6, "Wederzijdse receptie — wat is dat?",
         R"(Twee planeten staan in wederzijdse receptie als elk in het teken van de ander staat.

Voorbeeld met moderne heersers: Venus in Schorpioen (het teken van Pluto) en Pluto in Stier (het teken van Venus).

In het hiërarchie-diagram staan de twee bovenaan naast elkaar, verbonden door een boog.

#Wat het betekent:
Elke planeet is te gast in het huis van de ander, en elk kan voor de ander invallen. Hun thema's raken verbonden: in het voorbeeld werken liefde en aantrekking (Venus) en diepe verandering (Pluto) samen. In de tab van de dispositorketen sluit zo'n paar de keten met ↩.)"},
        {7, "Wederzijdse receptie — waarom is dit bijzonder?",
         R"(Wederzijdse receptie verbindt twee planeten ook zonder aspect ertussen: ze helpen elkaar via hun tekens.

Is er ook een aspect, dan is de band dubbel sterk.

Een lege tab is normaal: veel kaarten hebben helemaal geen wederzijdse receptie.

#Hoe lees je het?
Kijk naar de huizen van de twee planeten: de levensgebieden waarin ze staan en waarover ze heersen, zijn verbonden, zodat wat in het ene gebeurt het andere raakt. Een wederzijdse receptie wordt meestal gelezen als een helpende band, omdat elke planeet de ander steunt waar die zwakker is.

#Ook door verhoging:
Planeten kunnen elkaar ook door verhoging ontvangen, het teken waar een planeet geëerd wordt, zoals de Zon in Weegschaal en Saturnus in Ram.)"},
        {8, "Het hiërarchie-diagram — overzicht",
         R"(De tab Hiërarchie heeft twee panelen. Links staat de dispositor-boom van de planeten, rechts zie je hoe de huizen via hun heersers met elkaar verbonden zijn.

Lees beide van boven naar beneden: bovenaan staan de planeten (of huizen) die leiden, daaronder de volgers.

#Waarom twee panelen?
De planetenboom zegt wie wie leidt onder de planeten; de huizenboom welke levensgebieden vanuit welke andere gestuurd worden. Samen tonen ze de opbouw van de kaart in één oogopslag, voor je de details leest.

#Waar begin je?
Kijk eerst naar de bovenste rij van elk paneel: die planeten en huizen zetten de toon.)"},
        {9, "Het hiërarchie-diagram — symbolen begrijpen",
         R"(Een grote cirkel: een eindheerser, een planeet in haar eigen teken.
Een kleine cirkel: een planeet die aan een andere verantwoording aflegt.
Een boog tussen twee cirkels bovenaan: planeten die over elkaar heersen (een lus).

Ascendant, MC en Noordknoop staan altijd onderaan: het zijn punten die nergens over heersen.

#Kleuren en ringen:
Een gestippelde rode ring markeert een planeet zonder enige waardigheid waar ze staat (peregrien): ze hangt helemaal van anderen af. Lijnen lopen altijd van een planeet omhoog naar de planeet die over haar teken heerst. Hoe hoger een planeet staat, hoe meer andere van haar afhangen.)"},
        {10, "Het hiërarchie-diagram — drie boomvormen", R"(#Eén baas:
één boom met één planeet aan de top.

#Twee die het gezag delen:
twee planeten bovenaan, verbonden door een boog.

#Meerdere onafhankelijke bazen:
losse bomen naast elkaar, elk met een eigen hoofd.

#Wat de vormen zeggen:
Eén baas: de kaart is georganiseerd rond één planeet, waarvan de thema's alles kleuren. Twee die het gezag delen: twee planeten sturen samen; hun samenwerking doet ertoe. Meer bazen: verschillende delen van het leven volgen elk hun eigen leider, wat afwisseling kan geven maar ook spanning.

#Welke is de jouwe?
Tel de grote cirkels en bogen bovenaan het linkerpaneel. Eén cirkel: één baas. Twee cirkels met een boog: twee die delen. Meer losse groepen: meer bazen. Kijk dan over welke huizen die planeten heersen om te zien welke levensgebieden voorop gaan.)"},
        {11, "Veelgestelde vragen", R"(#Waarom staat de Ascendant onderaan?
Het is een punt, geen planeet; het heerst over geen teken, dus er hangt niets onder.

#Waarom is er geen grote cirkel?
Geen planeet staat in haar eigen teken; de ketens eindigen dan in een lus.

#Gebruikt de boom klassieke of moderne heersers?
Dat volgt het vakje Moderne heersers.

#Wat is het verschil tussen val en vernietiging?
Vernietiging is het teken tegenover het eigen teken (Mars in Weegschaal), val het teken tegenover de verhoging (de Zon in Weegschaal).

#Wat vertelt de boom mij?
Welke planeten de kaart sturen en welke volgen.

#Waarom staat een planeet bovenaan zonder ring?
Ze hoort bij een lus: planeten die over elkaar heersen, delen de top en zijn door een boog verbonden.

#Waarom verandert de boom als ik moderne heersers aanzet?
Met moderne heersers heersen Pluto, Uranus en Neptunus over Schorpioen, Waterman en Vissen, dus planeten in die tekens hangen onder een andere planeet.

#Betekent een planeet onderaan dat ze zwak is?
Nee. De boom toont wie van wie afhangt, niet hoe sterk een planeet is. Kracht lees je af aan haar teken en huis.

#Wat is een peregriene planeet?
Een planeet zonder enige waardigheid waar ze staat; ze wordt getekend met een gestippelde rode ring.)"},
        {13, "Onderschepte en gedupliceerde tekens — wat zijn dat?",
         R"(In de meeste huissystemen verschillen de huizen in grootte. Een groot huis kan een heel teken bevatten dat geen cusp raakt: een onderschept teken. Ze komen altijd in paren, in tegenoverliggende huizen.

Daardoor staan twee andere tekens elk op twee cuspen: gedupliceerde tekens. Hun heerser regeert dan over twee huizen.

Van de thema's van een onderschept teken wordt vaak gezegd dat ze eerst moeilijker bereikbaar zijn en met de tijd groeien.

#Waar komen ze vandaan?
In de meeste huissystemen worden de huizen berekend uit de tijd die de tekens nodig hebben om op je geboorteplaats op te komen. Sommige tekens komen snel op, andere traag, dus huizen worden groter of kleiner dan 30°. Hoe verder van de evenaar je geboren bent, hoe sterker dat effect: in Noord-Europa hebben veel kaarten onderschepte tekens.

#Een voorbeeld:
Ram en Weegschaal kunnen onderschept zijn in het 1e en 7e huis. Dan staat Vissen op de 1e cusp en Stier op de 2e, en staat geen cusp in Ram. Mars, de heerser van Ram, spreekt nog steeds mee voor het 1e huis, naast Jupiter, de heerser van Vissen.

#Wat betekenen ze?
Veel astrologen zeggen dat de kwaliteiten van een onderschept teken er wel zijn, maar moeilijker bereikbaar, en zich vaak later in het leven ontwikkelen. De gedupliceerde tekens verbinden twee naburige huizen: één planeet heerst over beide, dus hun thema's gaan samen.

#Gelijke huizen:
Met gelijke huizen of hele-tekenhuizen zijn er nooit onderschepte of gedupliceerde tekens.)"},
        {17, "Eenzijdige receptie — wat is een planeet 'te gast'?",
         R"(Een planeet die in het teken van een andere planeet staat, is daar te gast, en de heerser van het teken is haar gastheer. De gastheer ontvangt de gast.

Staat de gastheer niet op zijn beurt in het teken van de gast, dan loopt de receptie maar één kant op. Het is een vriendelijke band, maar zwakker dan een wederzijdse receptie.

#Een voorbeeld:
Venus in Steenbok is te gast bij Saturnus, de heerser van Steenbok. Saturnus is de gastheer en is Venus welgezind: hij geeft haar structuur en geduld. Staat Saturnus niet in Stier of Weegschaal, de tekens van Venus, dan loopt de gastvrijheid maar één kant op.

#Waarom het ertoe doet:
De gast kan gebruiken wat de gastheer aanbiedt. In een kaart kan de ontvangen planeet op de kwaliteiten van haar gastheer leunen, vooral als de twee ook een aspect maken.)"},
        {18, "Profecties — wat is een jaarheer?",
         R"(Elk jaar van je leven heeft een planeet die het leidt: de jaarheer.

Je vindt hem door vanaf je Ascendantteken bij elke verjaardag één teken verder te tellen. In het jaar dat je 1 wordt, sta je in het teken na je Ascendant, op je tweede in het volgende, en op je twaalfde ben je terug bij het begin.

#Voorbeeld:
Met een Maagd-Ascendant valt het jaar waarin je 30 wordt in het zevende teken vanaf Maagd, Vissen. De heerser daarvan, Jupiter, is je jaarheer. Waar Jupiter in je kaart staat en hoe hij er bij staat, vertelt waar dat jaar om draait.

Het huis van dat teken toont het levensgebied dat aangaat: bij het zevende huis partners en relaties.

#Maand voor maand:
Het jaar kan verdeeld worden in twaalf profectiemaanden, elk een teken verder. De heer van de maand voegt een kleiner thema toe binnen het jaar.)"},
        {19, "Zodiacal Releasing — wat is het en waarvoor gebruik je het?",
         R"(Zodiacal releasing toont het ritme van een leven: perioden van opbouw, pieken en rustiger dalen.

Het vertrekt vanuit een van twee loten. Het Geestpunt gaat over wat je doet, je werk en je richting; het Gelukspunt over je lichaam, gezondheid en omstandigheden. Vanaf het teken van het lot gaan de perioden door de tekens, elk een vast aantal jaren.

#Vier niveaus:
De lange perioden worden verdeeld in kortere, tot vier niveaus diep, van jaren tot uren.

#Pieken:
Sommige perioden zijn pieken, waarin dingen zichtbaar worden. Het losmaken van de band (LB) is een keerpunt, een koerswijziging.

#Hoe gebruik je het?
Kijk naar de periode waarin je nu zit en naar de volgende wisseling: dan keert je werk of je levensomstandigheden waarschijnlijk. Vergelijk de data met gebeurtenissen die je je herinnert om te zien hoe het ritme voor jou werkt.)"},
        {26, "Circumambulatie — een film door je leven",
         R"(Stel je voor dat een punt van je kaart, zoals je Ascendant of je Zon, langzaam door de dierenriem schuift, ongeveer één graad per jaar. Dat punt is de loslater.

De dierenriem is verdeeld in kleine stukken, de termen, elk met een eigen heersende planeet. Zolang je punt door een term gaat, zet haar heerser, de verdeler, de toon van dat deel van je leven. Een term van zes graden duurt zo'n zes jaar.

#Partners:
Onderweg ontmoet het punt andere planeten, of de plekken waar ze een aspect naartoe werpen. Elk daarvan doet vanaf dat moment mee als partner.

#Wie is de loslater?
Het scherm biedt meer punten, elk voor een thema: de Ascendant voor lichaam en levensloop, het MC voor de loopbaan, de Zon voor eer, de Maan voor lichaam en fortuin, het Gelukspunt voor omstandigheden. Kies het thema dat je wilt volgen.

#Een hoofdstuk lezen:
Een weldoener als verdeler (Venus, Jupiter) geeft meestal een makkelijker stuk, een kwaaddoener (Mars, Saturnus) een zwaarder, altijd gekleurd door hoe goed die planeet in je kaart staat.

#Een trage klok:
Omdat een heel teken ongeveer dertig jaar duurt, gaat één leven door maar drie of vier tekens. De wisselingen van verdeler zijn de keerpunten om op te letten.

#Goed om te weten:
Circumambulatie is een oude techniek, gebruikt in de hellenistische en middeleeuwse astrologie om de lange fasen van het leven te beschrijven. Ze is traag: de meeste mensen beleven maar een handvol verdelers.

#In de tabel:
Elke rij is een hoofdstuk: van welke leeftijd tot welke, in welke term, onder welke verdeler. De groene stip toont het hoofdstuk waarin je nu zit.)"},
        {27, "Circumambulatie versus jaarheer: twee soorten tijdreizen",
         R"(De jaarheer en de circumambulatie zeggen allebei welke planeet een stuk van je leven leidt, maar ze gaan met heel verschillende snelheid.

#De jaarheer:
De profectie springt bij elke verjaardag een heel teken verder. Na twaalf jaar ben je terug bij het begin. Het is een snel, regelmatig ritme: elk jaar heeft zijn eigen thema.

#Circumambulatie:
De loslater schuift ongeveer één graad per jaar, dus een heel teken duurt zo'n dertig jaar. Ze beschrijft de lange fasen van een leven, waar veel profectiejaren in passen.

#Samen:
Lees de lange fase uit de circumambulatie en het jaar daarbinnen uit de profectie. Noemen beide dezelfde planeet, dan heeft die planeet duidelijk iets te zeggen.

#Een voorbeeld:
Op je 30e kan Jupiter de jaarheer zijn, terwijl de circumambulatie in een term van Saturnus staat die op je 27e begon en tot je 33e duurt. Het jaar heeft het thema van Jupiter binnen een langere fase van Saturnus: groei binnen een periode van opbouw en verantwoordelijkheid.)"},
    };
}

} // namespace vdv
