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
        {24, "Onderschepte tekens — de heerser en zijn dubbele taak", R"(Een onderschept teken heeft geen eigen cusp, toch neemt zijn heerser deel aan het huis waarin het ligt, naast de heerser van de cusp.

Voorbeeld: Vissen op de cusp van huis 2, Ram onderschept in huis 2, Stier op de cusp van huis 3. Jupiter heerst over huis 2 via Vissen, maar ook Mars, heerser van de onderschepte Ram, spreekt mee over geld en middelen, vaak later of minder openlijk.

Een gedupliceerd teken werkt omgekeerd: staat Stier op de cusp van huis 3 en van huis 4, dan heerst Venus over beide huizen en verbindt hun zaken.)"},
        {29, "Eenzijdige recepties (partial reception) — wat zijn dat?",
         R"(Een eenzijdige receptie: planeet A staat in een teken of graad waar planeet B een waardigheid heeft, dus B ontvangt A, maar A ontvangt B niet terug.

Voorbeeld: Venus in Steenbok met Saturnus op 5° Boogschutter. Saturnus heerst over Steenbok en ontvangt Venus via domicilie; Saturnus zelf staat op een plek waar Venus geen waardigheid heeft.

Alle vijf waardigheden tellen, met 5, 4, 3, 2 en 1 punt voor domicilie, verhoging, tripliciteit, term en gezicht. In de horaire astrologie toont een ontvangende planeet welwillendheid tegenover de ontvangen planeet. Per richting wordt de sterkste waardigheid getoond.)"},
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
         R"(In de meeste huizensystemen verschillen de huizen in grootte. Een groot huis kan een heel teken bevatten dat geen cusp raakt: een onderschept teken. Ze komen altijd in paren, in tegenoverliggende huizen.

Daardoor staan twee andere tekens elk op twee cuspen: gedupliceerde tekens. Hun heerser regeert dan over twee huizen.

Van de thema's van een onderschept teken wordt vaak gezegd dat ze eerst moeilijker bereikbaar zijn en met de tijd groeien.)"},
        {17, "Eenzijdige receptie — wat is een planeet 'te gast'?",
         R"(Een planeet die in het teken van een andere planeet staat, is daar te gast, en de heerser van het teken is haar gastheer. De gastheer ontvangt de gast.

Staat de gastheer niet op zijn beurt in het teken van de gast, dan loopt de receptie maar één kant op. Het is een vriendelijke band, maar zwakker dan een wederzijdse receptie.)"},
    };
}

} // namespace vdv
