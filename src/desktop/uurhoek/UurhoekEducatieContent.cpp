#include "desktop/uurhoek/UurhoekEducatieContent.h"

namespace vdv {

EducatieSecties UurhoekEducatieContent::Items(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &ItemsNl, &ItemsEn, &ItemsDe, &ItemsFr);
}

EducatieSecties UurhoekEducatieContent::ItemsNl()
{
    return {
        {"Wat is een uurhoekhoroscoop?",
         "Een uurhoekhoroscoop wordt getrokken voor het moment en de plaats waarop een vraag gesteld wordt, of waarop "
         "de astroloog die vraag begrijpt. De kaart beantwoordt alleen die ene vraag, niet het hele leven van de "
         "vrager.\n\nDe vraag moet oprecht zijn en de vrager moet er werkelijk mee zitten. Dezelfde vraag kort na "
         "elkaar opnieuw stellen, tot het antwoord bevalt, maakt de tweede kaart waardeloos."},
        {"Radicaliteit",
         "Voor de astroloog oordeelt, kijkt hij of de kaart 'radicaal' is: geschikt om te beoordelen. De klassieke "
         "overwegingen zijn onder meer een Ascendant in de eerste of laatste drie graden van een teken (te vroeg of "
         "te laat gevraagd), een Maan zonder verdere aspecten in haar teken (void of course), Saturnus in het eerste "
         "of zevende huis en een Maan in de via combusta (15° Weegschaal tot 15° Schorpioen).\n\nEen waarschuwing is "
         "geen verbod: ze vraagt om voorzichtigheid. Alleen wat als probleem (✗) gemarkeerd staat, maakt de kaart "
         "niet radicaal."},
        {"Welk huis bij welke vraag?",
         "De vrager is altijd het eerste huis. Het gevraagde krijgt het huis van zijn onderwerp: geld en bezit het "
         "tweede, broers, zussen en korte reizen het derde, huis en vader (of moeder, naar school) het vierde, "
         "kinderen en liefdesavontuur het vijfde, ziekte en personeel het zesde, partner en tegenstander het "
         "zevende, de dood en het geld van de ander het achtste, verre reizen en studie het negende, werk, eer en "
         "gezag het tiende, vrienden en hoop het elfde, verborgen vijanden en opsluiting het twaalfde.\n\nKies het "
         "huis vóór je de kaart leest, niet achteraf op grond van wat de kaart laat zien."},
        {"Significatoren",
         "De significator van de vrager is de heerser van het teken op de cusp van het eerste huis; de Maan is altijd "
         "zijn medebetekenaar. De significator van het gevraagde is de heerser van het teken op de cusp van het huis "
         "van de vraag.\n\nDe staat van een significator vertelt hoe die partij ervoor staat: in eigen teken of "
         "verhoging sterk, in detriment of val zwak, verbrand door de Zon machteloos, retrograde terugkerend of "
         "onbetrouwbaar."},
        {"Perfectie",
         "Een zaak komt tot stand (perfectie) als de significatoren van vrager en gevraagde een applicerend aspect "
         "maken: de snellere planeet nadert het exacte aspect met de tragere en bereikt het voordat een van beide "
         "van teken wisselt. Een conjunctie, sextiel of driehoek brengt de zaak makkelijk, een vierkant of oppositie "
         "met moeite of spijt.\n\nEen separerend aspect spreekt over wat voorbij is. Zonder perfectie, door aspect of "
         "door overdracht of verzameling van licht, is het antwoord hooguit onzeker, hoe gunstig de rest ook is."},
        {"Antiscia (Spiegelpunten)",
         "Het antiscion van een planeet is haar spiegelbeeld over de as Kreeft–Steenbok: 10° Tweelingen spiegelt op "
         "20° Kreeft. Een planeet op het antiscion van een andere werkt als een verborgen conjunctie; op het "
         "contra-antiscion (gespiegeld over Ram–Weegschaal) als een verborgen oppositie.\n\nIn de uurhoekpraktijk "
         "wijst zo'n contact vaak op iets wat buiten het zicht gebeurt. De rijen met de status 'spiegelpunt' zijn "
         "zulke contacten."},
        {"Translatie en collectie van licht",
         "Maken de significatoren geen aspect, dan kan een derde planeet de zaak toch samenbrengen. Bij translatie "
         "scheidt een snellere planeet zich van de ene significator en appliceert op de andere: zij draagt het licht "
         "over, zoals een bemiddelaar. Bij collectie appliceren beide significatoren op een tragere planeet die hun "
         "licht verzamelt.\n\nDe tussenpersoon zegt iets over wie of wat de zaak regelt; een zwakke of malefieke "
         "tussenpersoon brengt haar met moeite of met schade."},
        {"Wederzijdse receptie",
         "Twee planeten staan in wederzijdse receptie als elk in een teken of verhoging van de ander staat, "
         "bijvoorbeeld Mars in Stier en Venus in Ram. Ze zijn elkaar welgezind en helpen elkaar, ook zonder aspect.\n\n"
         "Receptie maakt een moeilijk aspect milder en kan een zaak die anders zou mislukken toch laten slagen; "
         "zonder enig contact brengt ze de zaak zelf niet tot stand."},
        {"Refranatie en combustie",
         "Refranatie: een significator die naar een aspect toe loopt, wordt retrograde of keert vóór de "
         "perfectie om. De belofte wordt niet ingelost; vaak trekt iemand zich op het laatste moment "
         "terug.\n\nCombustie: een planeet binnen ongeveer 8°30' van de Zon is verbrand en verliest haar "
         "kracht; de partij die zij toont, is bang, verborgen of overvraagd. Binnen 17' van de Zon (cazimi) "
         "is ze juist bijzonder sterk, als in het hart van de koning."},
        {"Omsingeling (obsessio) en orbs per planeet",
         "Een planeet staat omsingeld als ze tussen Mars en Saturnus in staat, of zich van de ene malefiek "
         "scheidt en naar de andere toe loopt. De partij die ze toont, zit klem tussen twee kwaden.\n\nIn de "
         "klassieke uurhoekastrologie heeft elke planeet een eigen orb (Zon ruim, Mercurius klein). Twee "
         "planeten staan in aspect als hun afstand tot het exacte aspect kleiner is dan de som van hun halve "
         "orbs (moieties)."},
        {"Essentiële waardigheid",
         "Essentiële waardigheid meet hoe goed een planeet in haar teken kan werken: domicilie (5), verhoging "
         "(4), tripliciteit (3), term (2) en decanaat of gezicht (1). In detriment (-5) of val (-4) is zij "
         "zwak.\n\nEen planeet zonder enige waardigheid is peregrien: zonder steun, afhankelijk van anderen. "
         "Een sterke significator kan zijn zaak doorzetten; een zwakke krijgt haar misschien, maar weinig "
         "waard."},
        {"Gelukspunt (Arabisch Punt van Fortuin)",
         "Het Gelukspunt is de Ascendant plus de Maan min de Zon. Vazud gebruikt die formule dag en nacht; de "
         "hellenistische traditie keert haar 's nachts om.\n\nIn de uurhoek toont het punt het fortuin of het "
         "geld van de vrager. Sterk in een hoekhuis en goed bestraald is gunstig; in het zesde, achtste of "
         "twaalfde huis, of bij Mars en Saturnus, ongunstig."},
        {"Vaste sterren",
         "Een vaste ster binnen ongeveer een graad van een significator of cusp kleurt de zaak. Regulus en "
         "Spica brengen succes en bescherming; Algol, Antares en de Pleiaden waarschuwen voor verlies of "
         "geweld.\n\nDe natuur van een ster wordt opgegeven in planeten (Mars/Jupiter): daaruit volgt of ze "
         "gunstig of ongunstig werkt. Sterren wegen in het oordeel minder zwaar dan de planeten zelf."},
        {"Timing",
         "De afstand in graden tot de perfectie geeft het aantal tijdseenheden. De eenheid volgt uit teken en "
         "huis: kardinale tekens en hoekhuizen zijn snel (dagen), vaste tekens en cadente huizen traag "
         "(maanden), beweeglijke tekens en opvolgende huizen daartussen (weken).\n\nTiming in de uurhoek is "
         "een schatting; gebruik het gezond verstand van de vraag (een verhuizing duurt geen drie dagen)."},
        {"Maanknooppunten (Drakenknopen)",
         "De Noordknoop (Drakenkop) vergroot en beschermt wat hij raakt; de Zuidknoop (Drakenstaart) "
         "verkleint, kost en verzwakt. Een significator in conjunctie met een knoop krijgt die werking "
         "mee.\n\nDe knopen maken geen aspecten en brengen een zaak niet tot perfectie; ze voegen alleen een "
         "getuigenis toe."},
        {"Moderne heersers (toggle)",
         "Aan: Uranus, Neptunus en Pluto worden als medeheersers van Waterman, Vissen en Schorpioen "
         "meegenomen, naast Saturnus, Jupiter en Mars. Ze verschijnen als extra significatoren van vrager of "
         "gevraagde.\n\nUit (standaard): alleen de zeven klassieke heersers, zoals de traditionele "
         "uurhoekastrologie werkt."},
        {"Buitenplaneten in uurhoekastrologie (toggle)",
         "Aan: Uranus, Neptunus en Pluto mogen licht overdragen of verzamelen en tellen mee bij de vaste "
         "sterren. Ze worden zo een mogelijke tussenpersoon of hindernis.\n\nUit (standaard): de "
         "buitenplaneten kleuren hooguit de achtergrond; alleen de zeven klassieke planeten dragen de zaak."},
        {"Minor aspecten: inconjunctie en semi-sextiel (toggle)",
         "Aan: ook de inconjunctie (150°) en het semi-sextiel (30°) tussen de significatoren worden bekeken. "
         "Ze wijzen op aanpassing of een kleine, moeizame kans.\n\nUit (standaard): alleen de vijf "
         "ptolemaeïsche aspecten (conjunctie, sextiel, vierkant, driehoek, oppositie) kunnen de zaak tot "
         "perfectie brengen."},
        {"Chiron in uurhoekastrologie (toggle)",
         "Aan: Chiron wordt als extra punt getoond, met zijn aspecten tot de significatoren. Moderne "
         "astrologen lezen hem als een wond of als genezing van de zaak.\n\nUit (standaard): Chiron blijft "
         "buiten het oordeel; hij was de klassieke uurhoekastrologie onbekend."},
        {"Soepele refranatie-interpretatie (toggle)",
         "Aan: een aspect telt als perfectie zolang beide planeten in hun huidige bewegingsrichting het "
         "exacte aspect bereiken; een latere stilstand wordt niet voorspeld.\n\nUit: een aspect tussen een "
         "directe en een retrograde planeet geldt als refranatie, ook als het nog exact zou worden. Dat is de "
         "strengere, klassieke lezing."},
        {"Ptolemaeïsche tripliciteit (toggle)",
         "Aan: de tripliciteiten volgen Ptolemaeus: per element een dag- en een nachtheerser, Water geheel "
         "door Mars.\n\nUit (standaard): de Dorotheaanse tripliciteit met drie heersers per element (dag, "
         "nacht en participerend), zoals veel moderne uurhoekauteurs werken. De keuze verandert de "
         "waardigheidsscore van de significatoren."},
        {"Overwegingen voor het oordeel",
         "De klassieke overwegingen waarschuwen dat de kaart misschien niet te beoordelen is: een vroege of "
         "late Ascendant, een Maan zonder aspect, Saturnus in het eerste of zevende huis, een verbrande "
         "Ascendantheerser, de Maan in de via combusta.\n\nStandaard blokkeren ze het oordeel niet: ze staan "
         "als waarschuwing bij de radicaliteit en wegen mee. Met de optie uit maakt een probleem de kaart "
         "niet radicaal."},
        {"Hayz en sekte",
         "Een kaart is een dagkaart als de Zon boven de horizon staat. Zon, Jupiter en Saturnus horen bij de "
         "dagsekte; Maan, Venus en Mars bij de nachtsekte. Een planeet in haar eigen sekte werkt "
         "beter.\n\nHayz is de sterkste vorm: een planeet van de dag boven de horizon in een mannelijk teken "
         "(overdag), of een nachtplaneet onder de horizon in een vrouwelijk teken."},
        {"Maanfase en Maan-leeftijd",
         "Een wassende Maan (van nieuwe naar volle) laat zaken groeien en naar buiten komen; een afnemende "
         "Maan laat ze slinken of verborgen blijven.\n\nDe Maan vlak na nieuwemaan is zwak en onder de "
         "stralen; vlak voor volle Maan op haar sterkst. In de uurhoek weegt de fase mee als een lichte "
         "getuigenis."},
        {"Almuten van het huis",
         "De almuten van een huis is de planeet met de meeste essentiële waardigheid op de cusp van dat huis. "
         "Hij kan naast de gewone heerser als medebetekenaar van de zaak dienen.\n\nVerschilt de almuten van "
         "de heerser, dan heeft de zaak als het ware twee gezichten: de eigenaar en degene die werkelijk de "
         "macht heeft."},
        {"Natuurlijke significatoren",
         "Naast de huisheersers heeft elke zaak een natuurlijke betekenaar: de Zon voor de vader en gezag, de "
         "Maan voor de moeder en het volk, Venus voor de liefde, Mars voor strijd, Jupiter voor rijkdom, "
         "Saturnus voor ouderdom en onroerend goed, Mercurius voor brieven en papieren (Vazud, CA boek "
         "I).\n\nStaat de natuurlijke betekenaar sterk en goed bestraald, dan steunt hij de zaak; zwak of "
         "verdrukt remt hij haar."},
        {"Afgeleide huizen (turning the chart)",
         "Gaat de vraag over iemand anders, dan draait men de kaart: het huis van die persoon wordt het "
         "nieuwe eerste huis. De auto van de broer (3) is het tweede vanaf het derde: huis 4.\n\nKies bij "
         "'Afgeleide huizen vanaf' het huis van de persoon en bij het gevraagde het onderwerp vanuit die "
         "persoon gezien; het scherm rekent het radicale huis uit."},
        {"Omsingeling gemitigeerd door receptie",
         "Een omsingelde planeet zit klem tussen Mars en Saturnus. Ontvangt een van beide malefieken haar in "
         "zijn teken of verhoging, dan verzacht dat de klem: de kwade planeet is haar gastheer en doet haar "
         "minder kwaad (naar Bonatti).\n\nMet de optie aan telt de omsingeling in dat geval lichter in het "
         "oordeel."},
        {"Oriëntaliteit, occidentaliteit en onder de stralen",
         "Een planeet die vóór de Zon opkomt, is oriëntaal (snel, naar buiten gericht); een die na de Zon "
         "ondergaat, occidentaal (trager, afwachtend). Voor Mars, Jupiter en Saturnus is oriëntaal gunstig, "
         "voor Mercurius en Venus occidentaal.\n\nTussen 8°30' en 17° van de Zon staat een planeet onder de "
         "stralen: verborgen en verzwakt, al minder erg dan verbrand."},
        {"Dispositorketen",
         "De dispositor van een planeet is de heerser van het teken waarin ze staat. Volg je de keten vanaf "
         "een significator, dan zie je van wie de zaak uiteindelijk afhangt.\n\nEindigt de keten in een "
         "planeet in haar eigen teken, dan heeft die planeet het laatste woord; een kring van planeten die "
         "elkaar disponeren deelt de macht."},
        {"Declinatie-parallellen (moderne toevoeging)",
         "Twee planeten op dezelfde declinatie (beide noord of beide zuid) staan in parallel; dat werkt als "
         "een zwakke conjunctie. Een contraparallel (gelijke declinatie aan weerszijden van de evenaar) werkt "
         "als een oppositie.\n\nMet de optie aan verschijnen parallellen tussen de significatoren binnen 1° "
         "als getuigenis; de klassieke uurhoek gebruikt ze niet."},
        {"Uitgebreide vaste-sterrenlijst",
         "Aan (standaard): behalve de bekende koningssterren worden ook minder bekende sterren zoals "
         "Vindemiatrix, Alkaid en Sirius bekeken.\n\nUit: alleen de kleine klassieke lijst. Minder sterren "
         "geeft een rustiger oordeel; meer sterren laat ook de zijdelingse kleuring zien."},
        {"Maan void of course: vier uitzonderingen",
         "Een Maan die in haar teken geen aspect meer maakt, belooft dat er niets van de zaak komt. Volgens "
         "Vazud (CA p. 122) presteert ze toch iets in Stier, Kreeft, Boogschutter en Vissen, de tekens van "
         "haar verhoging en domicilie en die van Jupiter.\n\nMet de optie aan geldt een void Maan in die "
         "tekens als zachte waarschuwing in plaats van als blokkade."},
        {"Timing verfijnd per huistype",
         "Aan (standaard): de tijdseenheid hangt niet alleen van het teken af, maar ook van het huis van de "
         "significatoren: hoekhuizen versnellen (×0,7), cadente huizen vertragen (×1,4).\n\nMet de "
         "snelheidsoptie daarbij tellen ook de snelheden: twee snelle planeten versnellen, een retrograde of "
         "bijna stilstaande planeet vertraagt."},
        {"Maan's vorige aspect (recente geschiedenis)",
         "Het aspect waarvan de Maan zich het laatst heeft gescheiden, vertelt wat er net gebeurd is of wat "
         "de vrager achter zich laat.\n\nHet volgende aspect van de Maan wijst naar wat er komen gaat; samen "
         "geven ze de lijn van het verhaal."},
        {"Malefic-aspecten op significatoren (Saturnus/Mars)",
         "Een vierkant of oppositie van Saturnus of Mars met een significator brengt tegenslag: Saturnus "
         "vertraging, verlies en zwaarte, Mars ruzie, haast of schade. Een applicerend aspect weegt zwaarder "
         "dan een scheidend.\n\nStaat de malefiek in receptie met de significator, dan wordt zijn kwaad "
         "aanzienlijk minder."},
        {"Partiële receptie",
         "Bij een eenzijdige receptie ontvangt de ene planeet de andere in haar waardigheid, maar niet "
         "omgekeerd. De ontvanger is welwillend tegenover de ontvangene.\n\nOntvangt de gevraagde de vrager, "
         "dan is de zaak of de ander de vrager gunstig gezind; ontvangt alleen de vrager, dan wil hij meer "
         "dan hij terugkrijgt."},
        {"Maan in vruchtbaar / onvruchtbaar teken",
         "De watertekens Kreeft, Schorpioen en Vissen zijn vruchtbaar; Tweelingen, Leeuw en Maagd gelden als "
         "onvruchtbaar.\n\nBij vragen over zwangerschap en kinderen (vijfde huis) is de Maan in een "
         "vruchtbaar teken een getuigenis vóór; bij andere vragen speelt het geen rol."},
        {"Almuten figuris",
         "De almuten van de figuur is de planeet met de meeste waardigheid over de belangrijke plaatsen van "
         "de kaart samen: de lichten, de Ascendant, het Gelukspunt en de voorafgaande syzygie (naar Ibn "
         "Ezra).\n\nIn de uurhoek toont hij de planeet die het geheel beheerst, vaak het wezenlijke thema van "
         "de vraag."},
        {"Tussenpersoon-kwaliteit bij translatie/collectie",
         "Bij translatie of collectie bepaalt de staat van de tussenpersoon hoe de zaak tot stand komt. Een "
         "sterke, waardige planeet brengt haar vlot en eerlijk; een verbrande of peregriene met moeite.\n\nIs "
         "de tussenpersoon Mars of Saturnus, dan komt de zaak wel tot stand, maar met schade, strijd of "
         "vertraging."},
        {"Angulaire beweging: significator nadert/verlaat een hoek",
         "Een significator die een hoek (Ascendant, MC, Descendant, IC) nadert, wint aan kracht en "
         "zichtbaarheid; zijn zaak komt naar voren.\n\nEen significator die zich net van een hoek verwijderd "
         "heeft, verliest kracht; wat hij toont, ebt weg of is over zijn hoogtepunt."},
        {"Arabische Punten per huis en als context",
         "Voor veel onderwerpen bestaat een eigen lot: het huwelijkspunt, het kinderpunt, het reispunt. Het "
         "scherm berekent het lot van het gevraagde huis met de gekozen traditie.\n\nEen lot is context, geen "
         "significator: goed geplaatst steunt het de zaak, slecht geplaatst waarschuwt het."},
        {"Topic-specifieke aanwijzingen per vraaghuis",
         "Elk huis heeft eigen aandachtspunten: bij het tiende de staat van de MC-heerser en de Zon, bij het "
         "zevende Venus en Mars, bij het zesde de heerser van het zesde en de Maan.\n\nMet gewogen "
         "testimonies telt een aspect dat het gevraagde raakt een punt zwaarder; refranatie en abscisie "
         "tellen dan een punt minder."},
        {"Peregrien (ejected) significator",
         "Een significator zonder enige essentiële waardigheid is peregrien: een zwerver zonder huis. De "
         "partij die hij toont, heeft geen middelen, is onbetrouwbaar of staat buiten de zaak.\n\nEen "
         "peregriene planeet in een hoekhuis kan toch veel doen, maar zonder steun; in een cadent huis is ze "
         "vrijwel machteloos."},
        {"Prohibitie — onderschepping van licht",
         "Prohibitie: een derde planeet maakt het aspect met een van de significatoren eerder exact dan de "
         "significatoren elkaar bereiken. Zij onderschept het licht en verhindert de perfectie.\n\nIs de "
         "onderschepper Mars of Saturnus, dan is het bijna altijd een hindernis; een weldoener kan de zaak "
         "ook omleiden."},
        {"Frustratie — de belofte die zich terugtrekt",
         "Frustratie: een significator loopt naar een aspect toe, maar de andere planeet maakt eerst een "
         "aspect met een derde en frustreert zo de eerste. De belofte vervalt omdat de ander zich elders "
         "bindt.\n\nBij liefdesvragen betekent dat vaak een derde persoon die ertussen komt."},
        {"Lichtoverdracht — cross-receptie als brug",
         "Staan de significatoren niet in aspect maar wel in receptie via een tussenpersoon, dan kan die "
         "tussenpersoon de zaak verbinden: hij ontvangt de een en wordt door de ander ontvangen.\n\nZo'n brug "
         "werkt beter dan een translatie zonder receptie: de bemiddelaar is beide partijen welgezind."},
    };
}

EducatieSecties UurhoekEducatieContent::ItemsEn()
{
    return {
        {"What is a horary chart?",
         "A horary chart is cast for the moment and place a question is asked, or at which the astrologer takes it "
         "in. The chart answers that one question, not the whole life of the querent.\n\nThe question must be "
         "sincere and truly on the querent's mind. Asking the same question again soon after, until the answer "
         "pleases, makes the second chart worthless."},
        {"Radicality",
         "Before judging, the astrologer checks whether the chart is radical, that is fit to be judged. The "
         "classical considerations include an Ascendant in the first or last three degrees of a sign (asked too "
         "early or too late), a Moon void of course, Saturn in the first or seventh house, and the Moon in the via "
         "combusta (15° Libra to 15° Scorpio).\n\nA caution is no prohibition: it asks for care. Only what is marked "
         "as a problem (✗) makes the chart not radical."},
        {"Which house for which question?",
         "The querent is always the first house. The quesited takes the house of its topic: money and goods the "
         "second, siblings and short journeys the third, home, land and father the fourth, children and love "
         "affairs the fifth, illness and servants the sixth, partner and open enemy the seventh, death and other "
         "people's money the eighth, long journeys and study the ninth, career, honour and authority the tenth, "
         "friends and hopes the eleventh, secret enemies and confinement the twelfth.\n\nChoose the house before "
         "reading the chart, not afterwards from what the chart seems to show."},
        {"Significators",
         "The querent's significator is the ruler of the sign on the cusp of the first house; the Moon is always "
         "co-significator. The quesited's significator is the ruler of the sign on the cusp of the house of the "
         "question.\n\nA significator's condition shows how that party stands: strong in its own sign or "
         "exaltation, weak in detriment or fall, powerless when combust, returning or unreliable when retrograde."},
        {"Perfection",
         "A matter comes to pass (perfection) when the significators of querent and quesited form an applying "
         "aspect: the faster planet approaches the exact aspect with the slower one and reaches it before either "
         "changes sign. A conjunction, sextile or trine brings the matter easily; a square or opposition with "
         "difficulty or regret.\n\nA separating aspect speaks of what is past. Without perfection, by aspect or by "
         "translation or collection of light, the answer is uncertain at best, however favourable the rest."},
        {"Antiscia (Mirror Points)",
         "A planet's antiscion is its mirror image across the Cancer–Capricorn axis: 10° Gemini mirrors onto 20° "
         "Cancer. A planet on another's antiscion acts as a hidden conjunction; on its contra-antiscion (mirrored "
         "across Aries–Libra) as a hidden opposition.\n\nIn horary practice such a contact often points to something "
         "happening out of sight. The rows marked 'antiscion' are such contacts."},
        {"Translation and collection of light",
         "When the significators make no aspect, a third planet may still bring the matter together. In translation "
         "a faster planet separates from one significator and applies to the other, carrying the light across like "
         "a go-between. In collection both significators apply to a slower planet, which gathers their light.\n\n"
         "The intermediary tells who or what arranges the matter; a weak or malefic one brings it with difficulty "
         "or with harm."},
        {"Mutual reception",
         "Two planets are in mutual reception when each stands in a sign or exaltation of the other, such as Mars in "
         "Taurus and Venus in Aries. They are well disposed to each other and help each other, even without an "
         "aspect.\n\nReception softens a hard aspect and can let a matter succeed that would otherwise fail; "
         "without any contact it does not bring the matter about by itself."},
        {"Refranation and combustion",
         "Refranation: a significator applying to an aspect turns retrograde, or turns back, before the "
         "aspect perfects. The promise is not kept; often someone withdraws at the last "
         "moment.\n\nCombustion: a planet within about 8°30' of the Sun is burnt and loses its strength; the "
         "party it shows is afraid, hidden or overwhelmed. Within 17' of the Sun (cazimi) it is, on the "
         "contrary, exceptionally strong, as if in the heart of the king."},
        {"Besiegement and orbs per planet",
         "A planet is besieged when it stands between Mars and Saturn, or separates from one malefic and "
         "applies to the other. The party it shows is caught between two evils.\n\nIn classical horary every "
         "planet has an orb of its own (the Sun wide, Mercury narrow). Two planets are in aspect when their "
         "distance from the exact aspect is less than the sum of their half orbs (moieties)."},
        {"Essential dignity",
         "Essential dignity measures how well a planet can act in its place: domicile (5), exaltation (4), "
         "triplicity (3), term (2) and face (1). In detriment (-5) or fall (-4) it is weak.\n\nA planet with "
         "no dignity at all is peregrine: without support, dependent on others. A strong significator can "
         "push its matter through; a weak one may obtain it, but of little worth."},
        {"Part of Fortune",
         "The Part of Fortune is the Ascendant plus the Moon minus the Sun. Vazud uses this formula by day "
         "and by night; the Hellenistic tradition reverses it at night.\n\nIn horary it shows the querent's "
         "fortune or money. Strong in an angle and well aspected it is favourable; in the sixth, eighth or "
         "twelfth house, or with Mars or Saturn, unfavourable."},
        {"Fixed stars",
         "A fixed star within about one degree of a significator or a cusp colours the matter. Regulus and "
         "Spica bring success and protection; Algol, Antares and the Pleiades warn of loss or violence.\n\nA "
         "star's nature is given as planets (Mars/Jupiter), which tells whether it acts favourably or not. "
         "Stars weigh less in the judgement than the planets themselves."},
        {"Timing",
         "The distance in degrees to perfection gives the number of units of time. The unit follows from sign "
         "and house: cardinal signs and angular houses are quick (days), fixed signs and cadent houses slow "
         "(months), mutable signs and succedent houses in between (weeks).\n\nHorary timing is an estimate; "
         "use the common sense of the question (a house move does not take three days)."},
        {"Lunar nodes (Dragon's Head and Tail)",
         "The North Node (Dragon's Head) enlarges and protects what it touches; the South Node (Dragon's "
         "Tail) diminishes, costs and weakens. A significator conjunct a node takes on its effect.\n\nThe "
         "nodes make no aspects and do not bring a matter to perfection; they only add a testimony."},
        {"Modern rulers (toggle)",
         "On: Uranus, Neptune and Pluto are taken as co-rulers of Aquarius, Pisces and Scorpio, beside "
         "Saturn, Jupiter and Mars. They appear as further significators of querent or quesited.\n\nOff "
         "(default): only the seven classical rulers, as traditional horary works."},
        {"Outer planets in horary (toggle)",
         "On: Uranus, Neptune and Pluto may translate or collect light and count among the fixed-star "
         "contacts. They become a possible intermediary or obstacle.\n\nOff (default): the outer planets "
         "colour the background at most; only the seven classical planets carry the matter."},
        {"Minor aspects: inconjunction and semi-sextile (toggle)",
         "On: the inconjunction (150°) and the semi-sextile (30°) between the significators are considered "
         "too. They point to adjustment or a small, laboured chance.\n\nOff (default): only the five "
         "Ptolemaic aspects (conjunction, sextile, square, trine, opposition) can perfect the matter."},
        {"Chiron in horary astrology (toggle)",
         "On: Chiron is shown as an extra point, with its aspects to the significators. Modern astrologers "
         "read it as a wound in the matter or as its healing.\n\nOff (default): Chiron stays out of the "
         "judgement; classical horary did not know it."},
        {"Relaxed refranation interpretation (toggle)",
         "On: an aspect counts as perfecting as long as both planets reach the exact aspect in their present "
         "direction of motion; a later station is not anticipated.\n\nOff: an aspect between a direct and a "
         "retrograde planet counts as refranation, even if it would still become exact. That is the stricter, "
         "classical reading."},
        {"Ptolemaic triplicity (toggle)",
         "On: the triplicities follow Ptolemy: a day and a night ruler per element, Water ruled entirely by "
         "Mars.\n\nOff (default): the Dorothean triplicity with three rulers per element (day, night and "
         "participating), as many modern horary authors work. The choice changes the dignity scores of the "
         "significators."},
        {"Considerations before judgment",
         "The classical considerations warn that the chart may not be fit to judge: an early or late "
         "Ascendant, a Moon void of course, Saturn in the first or seventh house, a combust ruler of the "
         "Ascendant, the Moon in the via combusta.\n\nBy default they do not block the judgement: they stand "
         "as cautions under radicality and are weighed. With the option off, a problem makes the chart not "
         "radical."},
        {"Derived houses (turning the chart)",
         "When the question concerns someone else, the chart is turned: that person's house becomes the new "
         "first house. The brother's (3rd) car is the second from the third: house 4.\n\nChoose the person's "
         "house under 'Derived houses starting from' and the topic as seen from that person as the quesited; "
         "the screen works out the radical house."},
        {"Hayz and sect",
         "A chart is a day chart when the Sun is above the horizon. The Sun, Jupiter and Saturn belong to the "
         "diurnal sect; the Moon, Venus and Mars to the nocturnal one. A planet of the chart's sect works "
         "better.\n\nHayz is the strongest form: a diurnal planet above the horizon in a masculine sign by "
         "day, or a nocturnal planet below the horizon in a feminine sign by night."},
        {"Moon phase and Moon age",
         "A waxing Moon (from new to full) lets matters grow and come into the open; a waning Moon lets them "
         "diminish or stay hidden.\n\nJust after the new moon the Moon is weak and under the beams; just "
         "before the full moon she is at her strongest. In horary the phase adds a light testimony."},
        {"Almuten of the house",
         "The almuten of a house is the planet with the most essential dignity at that house's cusp. It may "
         "serve beside the ordinary ruler as co-significator of the matter.\n\nWhen the almuten differs from "
         "the ruler, the matter has two faces, as it were: the owner and the one who really holds the power."},
        {"Natural significators",
         "Besides the house rulers every matter has a natural significator: the Sun for the father and "
         "authority, the Moon for the mother and the common people, Venus for love, Mars for strife, Jupiter "
         "for wealth, Saturn for old age and land, Mercury for letters and papers (Vazud, CA book "
         "I).\n\nStrong and well aspected, the natural significator supports the matter; weak or afflicted, "
         "it holds it back."},
        {"Besiegement mitigated by reception",
         "A besieged planet is caught between Mars and Saturn. When one of the two malefics receives it in "
         "its sign or exaltation, the grip eases: the malefic is its host and harms it less (after "
         "Bonatti).\n\nWith the option on, such a besiegement weighs less in the judgement."},
        {"Orientality, occidentality and under the beams",
         "A planet rising before the Sun is oriental (quick, outgoing); one setting after the Sun is "
         "occidental (slower, waiting). For Mars, Jupiter and Saturn oriental is favourable, for Mercury and "
         "Venus occidental.\n\nBetween 8°30' and 17° from the Sun a planet is under the beams: hidden and "
         "weakened, though less so than when combust."},
        {"Dispositor chain",
         "A planet's dispositor is the ruler of the sign it stands in. Following the chain from a "
         "significator shows on whom the matter finally depends.\n\nIf the chain ends in a planet in its own "
         "sign, that planet has the last word; a circle of planets disposing of each other shares the power."},
        {"Declination parallels (modern addition)",
         "Two planets at the same declination (both north or both south) are parallel, which acts as a weak "
         "conjunction. A contra-parallel (equal declination on either side of the equator) acts as an "
         "opposition.\n\nWith the option on, parallels between the significators within 1° appear as "
         "testimonies; classical horary does not use them."},
        {"Extended fixed-star list",
         "On (default): besides the well-known royal stars, lesser ones such as Vindemiatrix, Alkaid and "
         "Sirius are considered.\n\nOff: only the short classical list. Fewer stars give a quieter judgement; "
         "more stars show the side colouring too."},
        {"Void-of-course Moon: four exceptions",
         "A Moon that makes no further aspect in her sign promises that nothing will come of the matter. "
         "According to Vazud (CA p. 122) she still performs something in Taurus, Cancer, Sagittarius and "
         "Pisces, the signs of her exaltation and domicile and those of Jupiter.\n\nWith the option on, a "
         "void Moon in those signs counts as a soft caution instead of a block."},
        {"Timing refined by house type",
         "On (default): the unit of time depends not only on the sign but also on the houses of the "
         "significators: angular houses hasten (×0.7), cadent houses delay (×1.4).\n\nWith the speed option "
         "as well, the speeds count too: two fast planets hasten, a retrograde or nearly stationary one "
         "delays."},
        {"Moon's previous aspect (recent history)",
         "The aspect the Moon last separated from tells what has just happened or what the querent leaves "
         "behind.\n\nThe Moon's next aspect points to what is coming; together they give the line of the "
         "story."},
        {"Malefic aspects on significators (Saturn/Mars)",
         "A square or opposition of Saturn or Mars to a significator brings adversity: Saturn delay, loss and "
         "heaviness, Mars quarrels, haste or damage. An applying aspect weighs more than a separating "
         "one.\n\nWhen the malefic is in reception with the significator, its harm is much reduced."},
        {"Partial reception",
         "In a one-way reception one planet receives the other in its dignity, but not the other way round. "
         "The receiver is well disposed to the received.\n\nIf the quesited receives the querent, the matter "
         "or the other person favours the querent; if only the querent receives, he wants more than he gets "
         "back."},
        {"Moon in fertile / barren sign",
         "The water signs Cancer, Scorpio and Pisces are fertile; Gemini, Leo and Virgo count as "
         "barren.\n\nIn questions of pregnancy and children (fifth house) the Moon in a fertile sign is a "
         "testimony for; in other questions it plays no part."},
        {"Almuten of the figure",
         "The almuten of the figure is the planet with the most dignity over the chief places of the chart "
         "together: the lights, the Ascendant, the Part of Fortune and the preceding syzygy (after Ibn "
         "Ezra).\n\nIn horary it shows the planet that rules the whole, often the real theme of the question."},
        {"Intermediary quality in translation/collection",
         "In translation or collection the condition of the intermediary decides how the matter comes about. "
         "A strong, dignified planet brings it smoothly and honestly; a combust or peregrine one with "
         "difficulty.\n\nIf the intermediary is Mars or Saturn, the matter does come about, but with damage, "
         "strife or delay."},
        {"Angular motion: significator approaching / leaving an angle",
         "A significator approaching an angle (Ascendant, MC, Descendant, IC) gains strength and visibility; "
         "its matter comes to the fore.\n\nA significator that has just left an angle loses strength; what it "
         "shows is ebbing away or past its peak."},
        {"Arabic Parts per house and as context",
         "Many topics have a lot of their own: the Part of Marriage, of Children, of Journeys. The screen "
         "computes the lot of the quesited house in the chosen tradition.\n\nA lot is context, not a "
         "significator: well placed it supports the matter, badly placed it warns."},
        {"Topic-specific pointers per quesited house",
         "Each house has points of its own to watch: for the tenth the condition of the ruler of the MC and "
         "of the Sun, for the seventh Venus and Mars, for the sixth the ruler of the sixth and the "
         "Moon.\n\nWith weighted testimonies an aspect touching the quesited counts one point more; "
         "refranation and abscission then count one point less."},
        {"Peregrine (ejected) significator",
         "A significator without any essential dignity is peregrine: a wanderer without a home. The party it "
         "shows has no means, is unreliable or stands outside the matter.\n\nA peregrine planet in an angle "
         "can still do much, but without support; in a cadent house it is nearly powerless."},
    };
}

EducatieSecties UurhoekEducatieContent::ItemsDe()
{
    return {
        {"Was ist ein Stundenhoroskop?",
         "Ein Stundenhoroskop wird für den Augenblick und den Ort erstellt, an dem eine Frage gestellt wird oder an "
         "dem der Astrologe sie versteht. Es beantwortet nur diese eine Frage, nicht das ganze Leben des "
         "Fragestellers.\n\nDie Frage muss ernst gemeint sein und den Fragesteller wirklich beschäftigen. Wer sie bald "
         "danach erneut stellt, bis die Antwort gefällt, erhält ein wertloses zweites Horoskop."},
        {"Radikalität",
         "Vor dem Urteil prüft der Astrologe, ob das Horoskop radikal, also beurteilbar ist. Zu den klassischen "
         "Erwägungen gehören ein Aszendent in den ersten oder letzten drei Graden eines Zeichens (zu früh oder zu "
         "spät gefragt), ein Mond ohne weitere Aspekte in seinem Zeichen (Lauf ins Leere), Saturn im ersten oder "
         "siebten Haus und der Mond in der Via combusta (15° Waage bis 15° Skorpion).\n\nEine Warnung ist kein Verbot, "
         "sie mahnt zur Vorsicht. Nur was als Problem (✗) markiert ist, macht das Horoskop nicht radikal."},
        {"Welches Haus für welche Frage?",
         "Der Fragesteller ist immer das erste Haus. Das Gefragte erhält das Haus seines Themas: Geld und Besitz das "
         "zweite, Geschwister und kurze Reisen das dritte, Heim, Grundbesitz und Vater das vierte, Kinder und "
         "Liebschaften das fünfte, Krankheit und Angestellte das sechste, Partner und offener Gegner das siebte, Tod "
         "und fremdes Geld das achte, weite Reisen und Studium das neunte, Beruf, Ehre und Obrigkeit das zehnte, "
         "Freunde und Hoffnungen das elfte, heimliche Feinde und Gefangenschaft das zwölfte.\n\nWählen Sie das Haus, "
         "bevor Sie das Horoskop lesen, nicht danach."},
        {"Signifikatoren",
         "Signifikator des Fragestellers ist der Herrscher des Zeichens an der Spitze des ersten Hauses; der Mond ist "
         "stets Mitsignifikator. Signifikator des Gefragten ist der Herrscher des Zeichens an der Spitze des Hauses "
         "der Frage.\n\nDer Zustand eines Signifikators zeigt, wie es um diese Partei steht: im eigenen Zeichen oder "
         "in der Erhöhung stark, im Exil oder Fall schwach, verbrannt machtlos, rückläufig umkehrend oder "
         "unzuverlässig."},
        {"Perfektion",
         "Eine Sache kommt zustande (Perfektion), wenn die Signifikatoren von Fragesteller und Gefragtem einen "
         "applikativen Aspekt bilden: Der schnellere Planet nähert sich dem exakten Aspekt mit dem langsameren und "
         "erreicht ihn, bevor einer der beiden das Zeichen wechselt. Konjunktion, Sextil oder Trigon bringen die "
         "Sache leicht, Quadrat oder Opposition mühsam oder mit Reue.\n\nEin separativer Aspekt spricht von "
         "Vergangenem. Ohne Perfektion, durch Aspekt, Lichtübertragung oder Lichtsammlung, ist die Antwort höchstens "
         "unsicher, wie günstig der Rest auch sei."},
        {"Antiszien (Spiegelpunkte)",
         "Das Antiszium eines Planeten ist sein Spiegelbild über die Achse Krebs–Steinbock: 10° Zwillinge spiegelt "
         "sich auf 20° Krebs. Ein Planet auf dem Antiszium eines anderen wirkt wie eine verborgene Konjunktion, auf "
         "dem Kontra-Antiszium (gespiegelt über Widder–Waage) wie eine verborgene Opposition.\n\nIn der "
         "Stundenastrologie weist ein solcher Kontakt oft auf etwas hin, das im Verborgenen geschieht. Die Zeilen "
         "mit dem Status „Spiegelpunkt“ sind solche Kontakte."},
        {"Lichtübertragung und Lichtsammlung",
         "Bilden die Signifikatoren keinen Aspekt, kann ein dritter Planet die Sache dennoch zusammenführen. Bei der "
         "Übertragung löst sich ein schnellerer Planet von einem Signifikator und läuft auf den anderen zu: Er "
         "trägt das Licht hinüber wie ein Vermittler. Bei der Sammlung laufen beide Signifikatoren auf einen "
         "langsameren Planeten zu, der ihr Licht sammelt.\n\nDer Vermittler zeigt, wer oder was die Sache regelt; ein "
         "schwacher oder übeltätiger bringt sie mühsam oder mit Schaden."},
        {"Gegenseitige Rezeption",
         "Zwei Planeten stehen in gegenseitiger Rezeption, wenn jeder in einem Zeichen oder der Erhöhung des anderen "
         "steht, etwa Mars im Stier und Venus im Widder. Sie sind einander wohlgesinnt und helfen sich, auch ohne "
         "Aspekt.\n\nRezeption mildert einen harten Aspekt und kann eine Sache gelingen lassen, die sonst scheitern "
         "würde; ohne jeden Kontakt bringt sie die Sache nicht von selbst zustande."},
        {"Refrenation und Verbrennung",
         "Refrenation: Ein Signifikator, der auf einen Aspekt zuläuft, wird rückläufig oder kehrt um, bevor "
         "der Aspekt exakt wird. Das Versprechen wird nicht eingelöst; oft zieht sich jemand im letzten "
         "Augenblick zurück.\n\nVerbrennung: Ein Planet innerhalb von etwa 8°30' zur Sonne ist verbrannt und "
         "verliert seine Kraft; die Partei, die er zeigt, ist ängstlich, verborgen oder überfordert. "
         "Innerhalb von 17' zur Sonne (Cazimi) ist er dagegen besonders stark, gleichsam im Herzen des Königs."},
        {"Belagerung und Orben je Planet",
         "Ein Planet ist belagert, wenn er zwischen Mars und Saturn steht oder sich von einem Übeltäter löst "
         "und auf den anderen zuläuft. Die Partei, die er zeigt, sitzt zwischen zwei Übeln fest.\n\nIn der "
         "klassischen Stundenastrologie hat jeder Planet einen eigenen Orbis (die Sonne weit, Merkur eng). "
         "Zwei Planeten stehen im Aspekt, wenn ihr Abstand zum exakten Aspekt kleiner ist als die Summe ihrer "
         "halben Orben (Moieties)."},
        {"Essentielle Würde",
         "Die essentielle Würde misst, wie gut ein Planet an seinem Ort wirken kann: Domizil (5), Erhöhung "
         "(4), Triplizität (3), Term (2) und Dekan (1). Im Exil (-5) oder Fall (-4) ist er schwach.\n\nEin "
         "Planet ohne jede Würde ist peregrin: ohne Rückhalt, von anderen abhängig. Ein starker Signifikator "
         "setzt seine Sache durch; ein schwacher erhält sie vielleicht, aber von geringem Wert."},
        {"Glückspunkt (Pars Fortunae)",
         "Der Glückspunkt ist der Aszendent plus Mond minus Sonne. Vazud verwendet diese Formel bei Tag und "
         "bei Nacht; die hellenistische Tradition kehrt sie nachts um.\n\nIm Stundenhoroskop zeigt er das "
         "Glück oder das Geld des Fragestellers. In einem Eckhaus und gut bestrahlt ist er günstig; im "
         "sechsten, achten oder zwölften Haus oder bei Mars und Saturn ungünstig."},
        {"Fixsterne",
         "Ein Fixstern innerhalb von etwa einem Grad zu einem Signifikator oder einer Spitze färbt die Sache. "
         "Regulus und Spica bringen Erfolg und Schutz; Algol, Antares und die Plejaden warnen vor Verlust "
         "oder Gewalt.\n\nDie Natur eines Sterns wird in Planeten angegeben (Mars/Jupiter); daraus folgt, ob "
         "er günstig wirkt. Sterne wiegen im Urteil weniger als die Planeten selbst."},
        {"Zeitbestimmung",
         "Der Abstand in Graden bis zur Perfektion ergibt die Zahl der Zeiteinheiten. Die Einheit folgt aus "
         "Zeichen und Haus: kardinale Zeichen und Eckhäuser sind schnell (Tage), fixe Zeichen und fallende "
         "Häuser langsam (Monate), bewegliche Zeichen und folgende Häuser dazwischen (Wochen).\n\nDie "
         "Zeitbestimmung ist eine Schätzung; der gesunde Menschenverstand der Frage entscheidet mit (ein "
         "Umzug dauert keine drei Tage)."},
        {"Mondknoten (Drachenkopf und Drachenschwanz)",
         "Der Nordknoten (Drachenkopf) vergrößert und schützt, was er berührt; der Südknoten (Drachenschwanz) "
         "verringert, kostet und schwächt. Ein Signifikator in Konjunktion mit einem Knoten nimmt dessen "
         "Wirkung an.\n\nDie Knoten bilden keine Aspekte und führen keine Sache zur Perfektion; sie fügen nur "
         "ein Zeugnis hinzu."},
        {"Moderne Herrscher (Schalter)",
         "Ein: Uranus, Neptun und Pluto gelten neben Saturn, Jupiter und Mars als Mitherrscher von "
         "Wassermann, Fischen und Skorpion. Sie erscheinen als zusätzliche Signifikatoren.\n\nAus (Standard): "
         "nur die sieben klassischen Herrscher, wie die traditionelle Stundenastrologie arbeitet."},
        {"Äußere Planeten in der Stundenastrologie (Schalter)",
         "Ein: Uranus, Neptun und Pluto dürfen Licht übertragen oder sammeln und zählen bei den Fixsternen "
         "mit. Sie werden so zu möglichen Vermittlern oder Hindernissen.\n\nAus (Standard): Die äußeren "
         "Planeten färben höchstens den Hintergrund; nur die sieben klassischen Planeten tragen die Sache."},
        {"Nebenaspekte: Quincunx und Halbsextil (Schalter)",
         "Ein: Auch das Quincunx (150°) und das Halbsextil (30°) zwischen den Signifikatoren werden "
         "betrachtet. Sie deuten auf Anpassung oder eine kleine, mühsame Gelegenheit.\n\nAus (Standard): Nur "
         "die fünf ptolemäischen Aspekte (Konjunktion, Sextil, Quadrat, Trigon, Opposition) können die Sache "
         "zur Perfektion bringen."},
        {"Chiron in der Stundenastrologie (Schalter)",
         "Ein: Chiron wird als zusätzlicher Punkt mit seinen Aspekten zu den Signifikatoren gezeigt. Moderne "
         "Astrologen lesen ihn als Wunde der Sache oder als ihre Heilung.\n\nAus (Standard): Chiron bleibt "
         "außerhalb des Urteils; die klassische Stundenastrologie kannte ihn nicht."},
        {"Lockere Deutung der Refrenation (Schalter)",
         "Ein: Ein Aspekt gilt als Perfektion, solange beide Planeten in ihrer jetzigen Bewegungsrichtung den "
         "exakten Aspekt erreichen; eine spätere Station wird nicht vorweggenommen.\n\nAus: Ein Aspekt "
         "zwischen einem direktläufigen und einem rückläufigen Planeten gilt als Refrenation, auch wenn er "
         "noch exakt würde. Das ist die strengere, klassische Lesart."},
        {"Ptolemäische Triplizität (Schalter)",
         "Ein: Die Triplizitäten folgen Ptolemäus: je Element ein Tag- und ein Nachtherrscher, Wasser ganz "
         "von Mars beherrscht.\n\nAus (Standard): die dorotheische Triplizität mit drei Herrschern je Element "
         "(Tag, Nacht und teilnehmend), wie viele moderne Stundenastrologen arbeiten. Die Wahl ändert die "
         "Würdenpunkte der Signifikatoren."},
        {"Erwägungen vor dem Urteil",
         "Die klassischen Erwägungen warnen, dass das Horoskop vielleicht nicht beurteilbar ist: ein früher "
         "oder später Aszendent, ein Mond im Lauf ins Leere, Saturn im ersten oder siebten Haus, ein "
         "verbrannter Aszendentenherrscher, der Mond in der Via combusta.\n\nStandardmäßig blockieren sie das "
         "Urteil nicht: Sie stehen als Warnung unter der Radikalität und werden gewogen. Mit ausgeschalteter "
         "Option macht ein Problem das Horoskop nicht radikal."},
        {"Abgeleitete Häuser (Drehen des Horoskops)",
         "Betrifft die Frage einen anderen Menschen, wird das Horoskop gedreht: Das Haus dieser Person wird "
         "zum neuen ersten Haus. Das Auto des Bruders (3) ist das zweite vom dritten: Haus 4.\n\nWählen Sie "
         "unter „Abgeleitete Häuser ab“ das Haus der Person und als Gefragtes das Thema aus ihrer Sicht; der "
         "Bildschirm errechnet das Radixhaus."},
        {"Hayz und Sekte",
         "Ein Horoskop ist ein Taghoroskop, wenn die Sonne über dem Horizont steht. Sonne, Jupiter und Saturn "
         "gehören zur Tagsekte, Mond, Venus und Mars zur Nachtsekte. Ein Planet der eigenen Sekte wirkt "
         "besser.\n\nHayz ist die stärkste Form: ein Tagplanet über dem Horizont in einem männlichen Zeichen "
         "bei Tag oder ein Nachtplanet unter dem Horizont in einem weiblichen Zeichen bei Nacht."},
        {"Mondphase und Mondalter",
         "Ein zunehmender Mond (von Neu- zu Vollmond) lässt die Dinge wachsen und ans Licht kommen; ein "
         "abnehmender lässt sie schwinden oder verborgen bleiben.\n\nKurz nach Neumond ist der Mond schwach "
         "und unter den Strahlen, kurz vor Vollmond am stärksten. Im Stundenhoroskop ist die Phase ein "
         "leichtes Zeugnis."},
        {"Almuten des Hauses",
         "Der Almuten eines Hauses ist der Planet mit der meisten essentiellen Würde an der Spitze dieses "
         "Hauses. Er kann neben dem gewöhnlichen Herrscher als Mitsignifikator der Sache dienen.\n\nWeicht "
         "der Almuten vom Herrscher ab, hat die Sache gleichsam zwei Gesichter: den Besitzer und den, der "
         "wirklich die Macht hat."},
        {"Natürliche Signifikatoren",
         "Neben den Hausherrschern hat jede Sache einen natürlichen Signifikator: die Sonne für den Vater und "
         "die Obrigkeit, der Mond für die Mutter und das Volk, Venus für die Liebe, Mars für Streit, Jupiter "
         "für Reichtum, Saturn für das Alter und Grundbesitz, Merkur für Briefe und Schriften (Vazud, CA Buch "
         "I).\n\nStark und gut bestrahlt stützt er die Sache, schwach oder bedrängt hemmt er sie."},
        {"Belagerung, gemildert durch Rezeption",
         "Ein belagerter Planet sitzt zwischen Mars und Saturn fest. Nimmt einer der beiden Übeltäter ihn in "
         "seinem Zeichen oder seiner Erhöhung auf, lockert sich der Griff: Der Übeltäter ist sein Gastgeber "
         "und schadet ihm weniger (nach Bonatti).\n\nMit eingeschalteter Option wiegt eine solche Belagerung "
         "im Urteil leichter."},
        {"Orientalität, Okzidentalität und unter den Strahlen",
         "Ein Planet, der vor der Sonne aufgeht, ist orientalisch (schnell, nach außen gerichtet); einer, der "
         "nach der Sonne untergeht, okzidental (langsamer, abwartend). Für Mars, Jupiter und Saturn ist "
         "orientalisch günstig, für Merkur und Venus okzidental.\n\nZwischen 8°30' und 17° zur Sonne steht "
         "ein Planet unter den Strahlen: verborgen und geschwächt, doch weniger als verbrannt."},
        {"Dispositorenkette",
         "Der Dispositor eines Planeten ist der Herrscher des Zeichens, in dem er steht. Folgt man der Kette "
         "von einem Signifikator aus, sieht man, von wem die Sache letztlich abhängt.\n\nEndet die Kette in "
         "einem Planeten im eigenen Zeichen, hat dieser das letzte Wort; ein Kreis von Planeten, die einander "
         "disponieren, teilt sich die Macht."},
        {"Deklinationsparallelen (moderne Ergänzung)",
         "Zwei Planeten auf gleicher Deklination (beide nördlich oder beide südlich) stehen parallel; das "
         "wirkt wie eine schwache Konjunktion. Eine Kontraparallele (gleiche Deklination beiderseits des "
         "Äquators) wirkt wie eine Opposition.\n\nMit eingeschalteter Option erscheinen Parallelen zwischen "
         "den Signifikatoren innerhalb von 1° als Zeugnisse; die klassische Stundenastrologie verwendet sie "
         "nicht."},
        {"Erweiterte Fixsternliste",
         "Ein (Standard): Neben den bekannten Königssternen werden auch weniger bekannte Sterne wie "
         "Vindemiatrix, Alkaid und Sirius betrachtet.\n\nAus: nur die kurze klassische Liste. Weniger Sterne "
         "ergeben ein ruhigeres Urteil; mehr Sterne zeigen auch die Nebenfärbung."},
        {"Mond im Lauf ins Leere: vier Ausnahmen",
         "Ein Mond, der in seinem Zeichen keinen Aspekt mehr bildet, verheißt, dass aus der Sache nichts "
         "wird. Nach Vazud (CA S. 122) bewirkt er in Stier, Krebs, Schütze und Fischen dennoch etwas, in den "
         "Zeichen seiner Erhöhung und seines Domizils und in denen Jupiters.\n\nMit eingeschalteter Option "
         "gilt ein leerlaufender Mond in diesen Zeichen als sanfte Warnung statt als Sperre."},
        {"Zeitbestimmung nach Hausart",
         "Ein (Standard): Die Zeiteinheit hängt nicht nur vom Zeichen ab, sondern auch von den Häusern der "
         "Signifikatoren: Eckhäuser beschleunigen (×0,7), fallende Häuser verzögern (×1,4).\n\nMit der "
         "Geschwindigkeitsoption zählen auch die Geschwindigkeiten: zwei schnelle Planeten beschleunigen, ein "
         "rückläufiger oder fast stationärer verzögert."},
        {"Der letzte Aspekt des Mondes (jüngste Vergangenheit)",
         "Der Aspekt, von dem sich der Mond zuletzt gelöst hat, erzählt, was gerade geschehen ist oder was "
         "der Fragesteller hinter sich lässt.\n\nDer nächste Aspekt des Mondes weist auf das Kommende; "
         "zusammen ergeben sie den Faden der Geschichte."},
        {"Übeltäter-Aspekte auf Signifikatoren (Saturn/Mars)",
         "Ein Quadrat oder eine Opposition von Saturn oder Mars zu einem Signifikator bringt Widrigkeiten: "
         "Saturn Verzögerung, Verlust und Schwere, Mars Streit, Eile oder Schaden. Ein applikativer Aspekt "
         "wiegt schwerer als ein separativer.\n\nSteht der Übeltäter mit dem Signifikator in Rezeption, ist "
         "sein Schaden deutlich geringer."},
        {"Teilrezeption",
         "Bei einer einseitigen Rezeption nimmt ein Planet den anderen in seiner Würde auf, aber nicht "
         "umgekehrt. Der Aufnehmende ist dem Aufgenommenen wohlgesinnt.\n\nNimmt das Gefragte den "
         "Fragesteller auf, ist ihm die Sache oder der andere gewogen; nimmt nur der Fragesteller auf, will "
         "er mehr, als er zurückbekommt."},
        {"Mond in fruchtbarem / unfruchtbarem Zeichen",
         "Die Wasserzeichen Krebs, Skorpion und Fische sind fruchtbar; Zwillinge, Löwe und Jungfrau gelten "
         "als unfruchtbar.\n\nBei Fragen nach Schwangerschaft und Kindern (fünftes Haus) ist der Mond in "
         "einem fruchtbaren Zeichen ein Zeugnis dafür; bei anderen Fragen spielt es keine Rolle."},
        {"Almuten figuris",
         "Der Almuten der Figur ist der Planet mit der meisten Würde über die wichtigsten Orte des Horoskops "
         "zusammen: die Lichter, den Aszendenten, den Glückspunkt und die vorgeburtliche Syzygie (nach Ibn "
         "Esra).\n\nIm Stundenhoroskop zeigt er den Planeten, der das Ganze beherrscht, oft das eigentliche "
         "Thema der Frage."},
        {"Güte des Vermittlers bei Übertragung und Sammlung",
         "Bei Lichtübertragung oder -sammlung entscheidet der Zustand des Vermittlers, wie die Sache zustande "
         "kommt. Ein starker, gewürdigter Planet bringt sie glatt und redlich, ein verbrannter oder "
         "peregriner nur mühsam.\n\nIst der Vermittler Mars oder Saturn, kommt die Sache zwar zustande, aber "
         "mit Schaden, Streit oder Verzögerung."},
        {"Eckbewegung: Signifikator nähert sich einer Ecke oder verlässt sie",
         "Ein Signifikator, der sich einer Ecke (Aszendent, MC, Deszendent, IC) nähert, gewinnt an Kraft und "
         "Sichtbarkeit; seine Sache tritt hervor.\n\nEin Signifikator, der eine Ecke gerade verlassen hat, "
         "verliert an Kraft; was er zeigt, ebbt ab oder hat seinen Höhepunkt überschritten."},
        {"Arabische Punkte je Haus und als Hintergrund",
         "Viele Themen haben einen eigenen Punkt: den Heiratspunkt, den Kinderpunkt, den Reisepunkt. Der "
         "Bildschirm berechnet den Punkt des gefragten Hauses in der gewählten Tradition.\n\nEin Punkt ist "
         "Hintergrund, kein Signifikator: gut gestellt stützt er die Sache, schlecht gestellt warnt er."},
        {"Themenbezogene Hinweise je Fragehaus",
         "Jedes Haus hat eigene Gesichtspunkte: beim zehnten der Zustand des MC-Herrschers und der Sonne, "
         "beim siebten Venus und Mars, beim sechsten der Herrscher des sechsten und der Mond.\n\nMit "
         "gewichteten Zeugnissen zählt ein Aspekt, der das Gefragte berührt, einen Punkt mehr; Refrenation "
         "und Abszission zählen dann einen Punkt weniger."},
        {"Peregriner (heimatloser) Signifikator",
         "Ein Signifikator ohne jede essentielle Würde ist peregrin: ein Wanderer ohne Haus. Die Partei, die "
         "er zeigt, hat keine Mittel, ist unzuverlässig oder steht außerhalb der Sache.\n\nEin peregriner "
         "Planet in einem Eckhaus kann dennoch viel bewirken, aber ohne Rückhalt; in einem fallenden Haus ist "
         "er nahezu machtlos."},
    };
}

EducatieSecties UurhoekEducatieContent::ItemsFr()
{
    return {
        {"Qu'est-ce qu'un thème horaire\u00a0?",
         "Un thème horaire est dressé pour l'instant et le lieu où une question est posée, ou celui où l'astrologue "
         "la comprend. Il ne répond qu'à cette question, non à toute la vie du consultant.\n\nLa question doit être "
         "sincère et préoccuper vraiment le consultant. La reposer peu après, jusqu'à obtenir la réponse souhaitée, "
         "rend le second thème sans valeur."},
        {"Radicalité",
         "Avant de juger, l'astrologue vérifie que le thème est radical, c'est-à-dire apte au jugement. Parmi les "
         "considérations classiques\u00a0: un Ascendant dans les trois premiers ou derniers degrés d'un signe "
         "(question trop précoce ou trop tardive), une Lune vide de course, Saturne en maison I ou VII, la Lune dans "
         "la via combusta (15° Balance à 15° Scorpion).\n\nUn avertissement n'est pas une interdiction\u00a0: il "
         "invite à la prudence. Seul ce qui est marqué comme problème (✗) rend le thème non radical."},
        {"Quelle maison pour quelle question\u00a0?",
         "Le consultant est toujours la maison I. Le questionné prend la maison de son sujet\u00a0: argent et biens "
         "la II, frères, sœurs et courts voyages la III, foyer, terres et père la IV, enfants et amours la V, maladie "
         "et domestiques la VI, conjoint et ennemi déclaré la VII, mort et argent d'autrui la VIII, longs voyages et "
         "études la IX, carrière, honneurs et autorité la X, amis et espérances la XI, ennemis cachés et "
         "enfermement la XII.\n\nChoisissez la maison avant de lire le thème, non après coup."},
        {"Significateurs",
         "Le significateur du consultant est le maître du signe à la pointe de la maison I\u00a0; la Lune en est "
         "toujours le co-significateur. Le significateur du questionné est le maître du signe à la pointe de la "
         "maison de la question.\n\nL'état d'un significateur montre la situation de cette partie\u00a0: fort en "
         "domicile ou en exaltation, faible en exil ou en chute, impuissant s'il est combuste, revenant en arrière "
         "ou peu fiable s'il est rétrograde."},
        {"Perfection",
         "Une affaire se réalise (perfection) quand les significateurs du consultant et du questionné forment un "
         "aspect appliquant\u00a0: la planète la plus rapide s'approche de l'aspect exact avec la plus lente et "
         "l'atteint avant que l'une d'elles change de signe. Conjonction, sextile ou trigone amènent l'affaire "
         "aisément, carré ou opposition avec peine ou regret.\n\nUn aspect séparant parle du passé. Sans perfection, "
         "par aspect, translation ou collection de lumière, la réponse reste au mieux incertaine, si favorable que "
         "soit le reste."},
        {"Antiscia (points miroirs)",
         "L'antiscie d'une planète est son reflet par rapport à l'axe Cancer–Capricorne\u00a0: 10° Gémeaux se "
         "reflète en 20° Cancer. Une planète sur l'antiscie d'une autre agit comme une conjonction cachée, sur sa "
         "contre-antiscie (reflet par rapport à Bélier–Balance) comme une opposition cachée.\n\nEn astrologie "
         "horaire, un tel contact signale souvent ce qui se passe à l'abri des regards. Les lignes marquées "
         "«\u00a0antiscie\u00a0» sont de tels contacts."},
        {"Translation et collection de lumière",
         "Si les significateurs ne forment aucun aspect, une troisième planète peut encore réunir l'affaire. Dans la "
         "translation, une planète plus rapide se sépare d'un significateur et s'applique à l'autre\u00a0: elle "
         "transporte la lumière comme un intermédiaire. Dans la collection, les deux significateurs s'appliquent à "
         "une planète plus lente qui recueille leur lumière.\n\nL'intermédiaire indique qui ou quoi arrange "
         "l'affaire\u00a0; s'il est faible ou maléfique, elle se fait avec peine ou dommage."},
        {"Réception mutuelle",
         "Deux planètes sont en réception mutuelle quand chacune se trouve dans un signe ou l'exaltation de "
         "l'autre, par exemple Mars en Taureau et Vénus en Bélier. Elles se veulent du bien et s'entraident, même "
         "sans aspect.\n\nLa réception adoucit un aspect dur et peut faire réussir une affaire qui sinon "
         "échouerait\u00a0; sans aucun contact, elle ne la réalise pas d'elle-même."},
        {"Réfrénation et combustion",
         "Réfrénation\u00a0: un significateur qui s'applique à un aspect devient rétrograde, ou rebrousse "
         "chemin, avant que l'aspect soit exact. La promesse n'est pas tenue\u00a0; souvent quelqu'un se "
         "retire au dernier moment.\n\nCombustion\u00a0: une planète à moins de 8°30' environ du Soleil est "
         "brûlée et perd sa force\u00a0; la partie qu'elle représente a peur, se cache ou est dépassée. À "
         "moins de 17' du Soleil (cazimi), elle est au contraire particulièrement forte, comme au cœur du roi."},
        {"Assiègement et orbes par planète",
         "Une planète est assiégée lorsqu'elle se trouve entre Mars et Saturne, ou qu'elle se sépare d'un "
         "maléfique pour s'appliquer à l'autre. La partie qu'elle représente est prise entre deux maux.\n\nEn "
         "astrologie horaire classique, chaque planète a son orbe propre (large pour le Soleil, étroit pour "
         "Mercure). Deux planètes sont en aspect quand leur écart à l'aspect exact est inférieur à la somme "
         "de leurs demi-orbes (moitiés)."},
        {"Dignité essentielle",
         "La dignité essentielle mesure la capacité d'une planète à agir là où elle se trouve\u00a0: domicile "
         "(5), exaltation (4), triplicité (3), terme (2) et décan ou face (1). En exil (-5) ou en chute (-4), "
         "elle est faible.\n\nUne planète sans aucune dignité est pérégrine\u00a0: sans appui, dépendante des "
         "autres. Un significateur fort mène son affaire à bien\u00a0; un faible l'obtient peut-être, mais de "
         "peu de valeur."},
        {"Part de Fortune",
         "La Part de Fortune est l'Ascendant plus la Lune moins le Soleil. Vazud emploie cette formule de "
         "jour comme de nuit\u00a0; la tradition hellénistique l'inverse la nuit.\n\nEn horaire, elle montre "
         "la fortune ou l'argent du consultant. Forte dans un angle et bien aspectée, elle est "
         "favorable\u00a0; en maison VI, VIII ou XII, ou avec Mars ou Saturne, défavorable."},
        {"Étoiles fixes",
         "Une étoile fixe à un degré environ d'un significateur ou d'une pointe colore l'affaire. Régulus et "
         "l'Épi apportent succès et protection\u00a0; Algol, Antarès et les Pléiades avertissent d'une perte "
         "ou d'une violence.\n\nLa nature d'une étoile s'exprime en planètes (Mars/Jupiter), ce qui dit si "
         "elle agit favorablement. Les étoiles pèsent moins dans le jugement que les planètes elles-mêmes."},
        {"Temporisation",
         "L'écart en degrés jusqu'à la perfection donne le nombre d'unités de temps. L'unité dépend du signe "
         "et de la maison\u00a0: signes cardinaux et maisons angulaires rapides (jours), signes fixes et "
         "maisons cadentes lents (mois), signes mutables et maisons succédentes entre les deux "
         "(semaines).\n\nLa temporisation horaire est une estimation\u00a0; le bon sens de la question compte "
         "aussi (un déménagement ne se fait pas en trois jours)."},
        {"Nœuds lunaires (Tête et Queue du Dragon)",
         "Le Nœud Nord (Tête du Dragon) augmente et protège ce qu'il touche\u00a0; le Nœud Sud (Queue du "
         "Dragon) diminue, coûte et affaiblit. Un significateur conjoint à un nœud en prend l'effet.\n\nLes "
         "nœuds ne forment pas d'aspects et n'amènent pas l'affaire à perfection\u00a0; ils n'ajoutent qu'un "
         "témoignage."},
        {"Maîtres modernes (option)",
         "Activé\u00a0: Uranus, Neptune et Pluton sont pris comme co-maîtres du Verseau, des Poissons et du "
         "Scorpion, à côté de Saturne, Jupiter et Mars. Ils apparaissent comme significateurs "
         "supplémentaires.\n\nDésactivé (par défaut)\u00a0: seuls les sept maîtres classiques, comme dans "
         "l'horaire traditionnelle."},
        {"Planètes transsaturniennes en horaire (option)",
         "Activé\u00a0: Uranus, Neptune et Pluton peuvent transférer ou recueillir la lumière et comptent "
         "parmi les contacts d'étoiles fixes. Ils deviennent intermédiaires ou obstacles "
         "possibles.\n\nDésactivé (par défaut)\u00a0: les transsaturniennes colorent tout au plus "
         "l'arrière-plan\u00a0; seules les sept planètes classiques portent l'affaire."},
        {"Aspects mineurs\u00a0: quinconce et semi-sextile (option)",
         "Activé\u00a0: le quinconce (150°) et le semi-sextile (30°) entre significateurs sont également "
         "examinés. Ils indiquent un ajustement ou une petite chance laborieuse.\n\nDésactivé (par "
         "défaut)\u00a0: seuls les cinq aspects ptoléméens (conjonction, sextile, carré, trigone, opposition) "
         "peuvent amener l'affaire à perfection."},
        {"Chiron en astrologie horaire (option)",
         "Activé\u00a0: Chiron est montré comme point supplémentaire, avec ses aspects aux significateurs. "
         "Les astrologues modernes y lisent une blessure de l'affaire ou sa guérison.\n\nDésactivé (par "
         "défaut)\u00a0: Chiron reste hors du jugement\u00a0; l'horaire classique l'ignorait."},
        {"Lecture souple de la réfrénation (option)",
         "Activé\u00a0: un aspect compte comme perfection tant que les deux planètes atteignent l'aspect "
         "exact dans leur sens de marche actuel\u00a0; une station ultérieure n'est pas "
         "anticipée.\n\nDésactivé\u00a0: un aspect entre une planète directe et une rétrograde compte comme "
         "réfrénation, même s'il deviendrait encore exact. C'est la lecture classique, plus stricte."},
        {"Triplicité ptoléméenne (option)",
         "Activé\u00a0: les triplicités suivent Ptolémée\u00a0: un maître de jour et un maître de nuit par "
         "élément, l'Eau entièrement gouvernée par Mars.\n\nDésactivé (par défaut)\u00a0: la triplicité "
         "dorothéenne, avec trois maîtres par élément (jour, nuit et participant), comme chez de nombreux "
         "auteurs horaires modernes. Le choix modifie les scores de dignité des significateurs."},
        {"Considérations avant le jugement",
         "Les considérations classiques avertissent que le thème n'est peut-être pas jugeable\u00a0: un "
         "Ascendant trop précoce ou tardif, une Lune vide de course, Saturne en maison I ou VII, un maître de "
         "l'Ascendant combuste, la Lune dans la via combusta.\n\nPar défaut, elles ne bloquent pas le "
         "jugement\u00a0: elles figurent comme avertissements sous la radicalité et sont pesées. Option "
         "désactivée, un problème rend le thème non radical."},
        {"Maisons dérivées (tourner le thème)",
         "Si la question concerne autrui, on tourne le thème\u00a0: la maison de cette personne devient la "
         "nouvelle maison I. La voiture du frère (III) est la deuxième à partir de la troisième\u00a0: la "
         "maison IV.\n\nChoisissez la maison de la personne sous «\u00a0Maisons dérivées à partir de\u00a0» "
         "et le sujet vu depuis elle comme questionné\u00a0; l'écran calcule la maison radicale."},
        {"Hayz et secte",
         "Un thème est diurne quand le Soleil est au-dessus de l'horizon. Le Soleil, Jupiter et Saturne "
         "appartiennent à la secte diurne, la Lune, Vénus et Mars à la secte nocturne. Une planète de la "
         "secte du thème agit mieux.\n\nLe hayz en est la forme la plus forte\u00a0: une planète diurne "
         "au-dessus de l'horizon dans un signe masculin de jour, ou une planète nocturne sous l'horizon dans "
         "un signe féminin de nuit."},
        {"Phase et âge de la Lune",
         "Une Lune croissante (de la nouvelle à la pleine) fait croître les choses et les met au jour\u00a0; "
         "une Lune décroissante les fait diminuer ou rester cachées.\n\nJuste après la nouvelle lune, la Lune "
         "est faible et sous les rayons\u00a0; juste avant la pleine lune, à son plus fort. En horaire, la "
         "phase est un léger témoignage."},
        {"Almuten de la maison",
         "L'almuten d'une maison est la planète la plus dignifiée à la pointe de cette maison. Il peut "
         "servir, à côté du maître ordinaire, de co-significateur de l'affaire.\n\nQuand l'almuten diffère du "
         "maître, l'affaire a pour ainsi dire deux visages\u00a0: le propriétaire et celui qui détient "
         "réellement le pouvoir."},
        {"Significateurs naturels",
         "Outre les maîtres de maison, toute affaire a un significateur naturel\u00a0: le Soleil pour le père "
         "et l'autorité, la Lune pour la mère et le peuple, Vénus pour l'amour, Mars pour la querelle, "
         "Jupiter pour la richesse, Saturne pour la vieillesse et les terres, Mercure pour les lettres et les "
         "écrits (Vazud, CA livre I).\n\nFort et bien aspecté, il soutient l'affaire\u00a0; faible ou "
         "affligé, il la freine."},
        {"Assiègement atténué par réception",
         "Une planète assiégée est prise entre Mars et Saturne. Si l'un des deux maléfiques la reçoit dans "
         "son signe ou son exaltation, l'étau se desserre\u00a0: le maléfique est son hôte et lui nuit moins "
         "(d'après Bonatti).\n\nOption activée, un tel assiègement pèse moins dans le jugement."},
        {"Orientalité, occidentalité et sous les rayons",
         "Une planète qui se lève avant le Soleil est orientale (rapide, tournée vers l'extérieur)\u00a0; "
         "celle qui se couche après lui est occidentale (plus lente, dans l'attente). Pour Mars, Jupiter et "
         "Saturne l'orientalité est favorable, pour Mercure et Vénus l'occidentalité.\n\nEntre 8°30' et 17° "
         "du Soleil, une planète est sous les rayons\u00a0: cachée et affaiblie, mais moins que combuste."},
        {"Chaîne de dispositeurs",
         "Le dispositeur d'une planète est le maître du signe où elle se trouve. En suivant la chaîne depuis "
         "un significateur, on voit de qui l'affaire dépend en fin de compte.\n\nSi la chaîne aboutit à une "
         "planète dans son propre signe, celle-ci a le dernier mot\u00a0; un cercle de planètes qui se "
         "disposent mutuellement se partage le pouvoir."},
        {"Parallèles de déclinaison (ajout moderne)",
         "Deux planètes de même déclinaison (toutes deux nord ou toutes deux sud) sont en parallèle, ce qui "
         "agit comme une faible conjonction. Un contre-parallèle (même déclinaison de part et d'autre de "
         "l'équateur) agit comme une opposition.\n\nOption activée, les parallèles entre significateurs à "
         "moins de 1° apparaissent comme témoignages\u00a0; l'horaire classique ne les emploie pas."},
        {"Liste étendue d'étoiles fixes",
         "Activé (par défaut)\u00a0: outre les étoiles royales bien connues, des étoiles moins connues comme "
         "Vindemiatrix, Alkaid et Sirius sont examinées.\n\nDésactivé\u00a0: seule la courte liste classique. "
         "Moins d'étoiles donnent un jugement plus sobre\u00a0; davantage montrent aussi les nuances "
         "secondaires."},
        {"Lune vide de course\u00a0: quatre exceptions",
         "Une Lune qui ne forme plus d'aspect dans son signe annonce que rien ne sortira de l'affaire. Selon "
         "Vazud (CA p. 122), elle accomplit pourtant quelque chose en Taureau, Cancer, Sagittaire et "
         "Poissons, signes de son exaltation et de son domicile et signes de Jupiter.\n\nOption activée, une "
         "Lune vide de course dans ces signes compte comme un avertissement léger et non comme un blocage."},
        {"Temporisation affinée selon la maison",
         "Activé (par défaut)\u00a0: l'unité de temps dépend non seulement du signe mais aussi des maisons "
         "des significateurs\u00a0: les angulaires accélèrent (×0,7), les cadentes retardent (×1,4).\n\nAvec "
         "l'option de vitesse en plus, les vitesses comptent aussi\u00a0: deux planètes rapides accélèrent, "
         "une rétrograde ou presque stationnaire retarde."},
        {"Aspect précédent de la Lune (passé récent)",
         "L'aspect dont la Lune s'est séparée en dernier dit ce qui vient de se passer ou ce que le "
         "consultant laisse derrière lui.\n\nLe prochain aspect de la Lune indique ce qui vient\u00a0; "
         "ensemble, ils donnent le fil de l'histoire."},
        {"Aspects maléfiques sur les significateurs (Saturne/Mars)",
         "Un carré ou une opposition de Saturne ou de Mars à un significateur apporte l'adversité\u00a0: "
         "Saturne retard, perte et lourdeur, Mars querelle, précipitation ou dommage. Un aspect appliquant "
         "pèse plus qu'un aspect séparant.\n\nSi le maléfique est en réception avec le significateur, le mal "
         "est nettement moindre."},
        {"Réception partielle",
         "Dans une réception unilatérale, une planète reçoit l'autre dans sa dignité, mais non l'inverse. "
         "Celle qui reçoit est bien disposée envers celle qui est reçue.\n\nSi le questionné reçoit le "
         "consultant, l'affaire ou l'autre lui est favorable\u00a0; si seul le consultant reçoit, il désire "
         "plus qu'il ne reçoit en retour."},
        {"Lune en signe fertile / stérile",
         "Les signes d'eau, Cancer, Scorpion et Poissons, sont fertiles\u00a0; Gémeaux, Lion et Vierge "
         "passent pour stériles.\n\nDans les questions de grossesse et d'enfants (maison V), la Lune en signe "
         "fertile est un témoignage favorable\u00a0; dans les autres questions, elle ne joue aucun rôle."},
        {"Almuten figuris",
         "L'almuten de la figure est la planète la plus dignifiée sur l'ensemble des lieux principaux du "
         "thème\u00a0: les luminaires, l'Ascendant, la Part de Fortune et la syzygie prénatale (d'après Ibn "
         "Ezra).\n\nEn horaire, il désigne la planète qui gouverne l'ensemble, souvent le véritable thème de "
         "la question."},
        {"Qualité de l'intermédiaire (translation, collection)",
         "Dans la translation ou la collection, l'état de l'intermédiaire décide de la manière dont l'affaire "
         "se réalise. Une planète forte et dignifiée l'amène aisément et honnêtement\u00a0; une planète "
         "combuste ou pérégrine, avec peine.\n\nSi l'intermédiaire est Mars ou Saturne, l'affaire se fait "
         "bien, mais avec dommage, conflit ou retard."},
        {"Mouvement angulaire\u00a0: significateur qui approche ou quitte un angle",
         "Un significateur qui approche d'un angle (Ascendant, MC, Descendant, FC) gagne en force et en "
         "visibilité\u00a0; son affaire passe au premier plan.\n\nUn significateur qui vient de quitter un "
         "angle perd de sa force\u00a0; ce qu'il montre reflue ou a passé son sommet."},
        {"Parts arabes par maison et comme contexte",
         "Beaucoup de sujets ont leur part propre\u00a0: Part du mariage, des enfants, des voyages. L'écran "
         "calcule la part de la maison questionnée selon la tradition choisie.\n\nUne part est un contexte, "
         "non un significateur\u00a0: bien placée, elle soutient l'affaire\u00a0; mal placée, elle met en "
         "garde."},
        {"Indications propres à chaque maison questionnée",
         "Chaque maison a ses points d'attention\u00a0: pour la X l'état du maître du MC et du Soleil, pour "
         "la VII Vénus et Mars, pour la VI le maître de la VI et la Lune.\n\nAvec les témoignages pondérés, "
         "un aspect touchant le questionné compte un point de plus\u00a0; réfrénation et abscission comptent "
         "alors un point de moins."},
        {"Significateur pérégrin (errant)",
         "Un significateur sans aucune dignité essentielle est pérégrin\u00a0: un errant sans demeure. La "
         "partie qu'il représente n'a pas de moyens, n'est pas fiable ou se tient en dehors de "
         "l'affaire.\n\nUne planète pérégrine dans un angle peut encore beaucoup, mais sans appui\u00a0; dans "
         "une maison cadente, elle est presque impuissante."},
    };
}

} // namespace vdv
