// De Nederlandse uitleg van het archetypenscherm.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Supplies the Dutch wording of the archetypes explanations as two constant lists, built on the
// spot at each call and returned by value. No state is shared between the methods, and a caller
// that changes the vector it received does not affect a later call. Control runs straight through:
// there is no lookup, no condition and no failure path of its own beyond running out of memory
// while the list is built. Inside a body, a line that begins with # opens a section, and numbered
// steps and blank lines are plain characters of the text. The section order within each entry
// follows the French one, which makes the two languages easy to compare side by side.
std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenAstroloogNl()
{
    // Each inner pair of braces starts one entry, and its three values are matched by position:
    // number, then title, then body. Swapping title and body would put the long text in the
    // title's place. The body begins right after the opening parenthesis and stops right before
    // the closing one, so there is no empty line at either end. Entry 37 holds a worked case to
    // keep consistent when edited: the opposite point lies six houses and six signs away, so house
    // 10 in Leeuw gives 10 − 6 = 4, the 4th house, in Waterman.
    return {
        {37, "Pluto-polariteit — Rure Diziz's evolutionaire kern",
         R"(In de evolutionaire astrologie van Rure Diziz staat Pluto voor de ziel zelf: haar diepste verlangens en de bedoeling waarmee ze dit leven ingaat. Dat is de visie van één school, en het scherm brengt haar ook zo.

#Pluto in teken en huis:
Het teken en het huis van Pluto beschrijven de verlangens en de manier van zijn die de ziel al heeft opgebouwd: de grond die ze kent en waar ze onder druk aan vasthoudt.

#Het polariteitspunt:
Het punt tegenover Pluto, dezelfde graad in het tegenoverliggende teken en huis, toont de evolutionaire richting: wat de ziel nu wil ontwikkelen. Pluto in het 10e huis in Leeuw wijst naar het 4e huis in Waterman: van publieke positie en gezien worden naar innerlijke veiligheid en een onthechte, ruimere blik.

#De methode:
1. Pluto in teken en huis: de oriëntatie uit het verleden.
2. De Zuidknoop met teken, huis en heerser: hoe dat verleden geleefd werd.
3. Het polariteitspunt: de bedoeling voor dit leven.
4. De Noordknoop met zijn heerser: hoe die bedoeling in praktijk komt.

#Pluto en de maansknopen:
Pluto conjunct de Zuidknoop wijst op een thema dat terugkomt om afgerond te worden; Pluto conjunct de Noordknoop op een richting die al eerder is ingezet. Pluto in vierkant met de knopenas duidt op Skipped Steps.)"},
        {38, "Maansknopen-as evolutionair (Forrest)",
         R"(In de evolutionaire lezing die Forrest onderwijst, is de as van de maansknopen het kompas van de kaart. De Zuidknoop en de Noordknoop staan altijd tegenover elkaar; samen beschrijven ze een beweging van het bekende naar het nieuwe.

#De Zuidknoop:
De Zuidknoop in teken en huis toont vertrouwde reflexen: talenten, gewoonten en angsten die vanzelf gaan omdat ze lang geleden geoefend zijn. Het voelt comfortabel, maar wie daar blijft, gaat herhalen.

#De Noordknoop:
De Noordknoop toont de evolutionaire uitnodiging: eigenschappen die eerst vreemd en wat ongemakkelijk voelen en groei brengen zodra je ze oefent. Het is geen beloning die vanzelf komt; ze vraagt inzet.

#Aspecten met de knopen:
Een planeet conjunct de Zuidknoop hoort bij het oude verhaal en laat vaak zien hoe het geleefd werd. Een planeet conjunct de Noordknoop helpt de nieuwe richting, soms door te duwen. Planeten in vierkant met de as worden apart gelezen, als Skipped Steps.

#De heersers:
De heerser van het teken van de Zuidknoop, met zijn teken, huis en aspecten, vult het oude verhaal aan; de heerser van het teken van de Noordknoop toont het gereedschap voor het nieuwe.

#Voorbeeld:
Zuidknoop in Tweelingen in het 3e huis, Noordknoop in Boogschutter in het 9e: van feiten verzamelen en snel praten naar zin zoeken, op de eigen visie vertrouwen en verder reizen.)"},
        {39, "Skipped Steps — onafgemaakte zielsbusiness",
         R"(Een planeet in vierkant met de as van de maansknopen, ongeveer 90° van beide knopen, leest de evolutionaire astrologie als een Skipped Step: een thema dat onaf is gebleven en nu aandacht vraagt voordat de Noordknoop helemaal geleefd kan worden.

#Orb:
Het scherm markeert een planeet als Skipped Step wanneer ze binnen de orb van het vierkant met de knopen staat; de standaardorb is 10°, in te stellen bij de instellingen van het scherm.

#Wat het betekent:
Teken, huis en aspecten van de planeet beschrijven wat onafgemaakt is. De ziel wil verder, maar dit deel trekt haar steeds terug. Iemand kan moeilijk kiezen tussen het oude en het nieuwe en valt beurtelings in beide terug.

#Voorbeeld:
Saturnus in Maagd in het 6e huis in vierkant met een knopenas van Tweelingen naar Boogschutter: plicht en de angst om fouten te maken zijn nooit verwerkt. Zolang werk en verantwoordelijkheid niet in evenwicht zijn, blijft de groei naar de Noordknoop haperen.

#Blokkades herkennen:
1. Benoem de planeet, haar teken en haar huis.
2. Kijk naar de heersers van beide knopen: ze tonen wat vroeger geleefd werd en waar nu hulp vandaan komt.
3. Zoek de uitweg: in deze school wordt een Skipped Step opgelost door beide knopen bewust te leven, met de oude vaardigheid in dienst van de nieuwe richting.

Meerdere planeten in vierkant met de knopen wijzen op een knoop van thema's die samenwerken.)"},
        {40, "Planeten-knopen als older soul memory carriers",
         R"(Elke planeet heeft eigen knopen: de twee punten waar haar baan het vlak van de aardbaan, de ecliptica, snijdt. De evolutionaire astrologie in de lijn van Rure Diziz leest ze zoals de maansknopen, als dragers van herinnering, maar van een oudere laag.

#Waarom oudere herinnering:
De maansknopen gaan in ongeveer 18,6 jaar door de dierenriem. De knopen van de buitenplaneten bewegen heel langzaam, een paar graden in eeuwen, en wijzen daarom op patronen die verder teruggaan dan de thema's van de maansknopen.

#Een praktische methode:
1. Neem één planeet en haar zuidknoop: het teken en het huis waar die valt, tonen de oudere manier waarop de functie van de planeet geleefd werd.
2. Kijk naar geboorteplaneten dicht bij die zuidknoop: ze worden in het oude patroon meegetrokken.
3. Lees de noordknoop van de planeet op dezelfde manier, als de richting waarin die functie kan groeien.
4. Vergelijk met de maansknopen: waar beide hetzelfde verhaal vertellen, weegt het thema zwaarder.

#Voorbeeld:
De zuidknoop van Venus in het 7e huis kan wijzen op een oude gewoonte om je naar een partner te voegen; haar noordknoop in het 1e vraagt om in een relatie je eigen waarden te houden.

#Technische noot:
De planeetknopen zijn heliocentrisch, vanuit de Zon, of geocentrisch te berekenen. De heliocentrische knopen zijn vrijwel gelijk voor iedereen die in dezelfde decennia geboren is en werken als generationele laag; de geocentrische knopen van de binnenplaneten verschillen meer per kaart. Het scherm vermeldt welke soort het toont.)"},
        {41, "Buitenplaneten als heersers — historisch debat",
         R"(Tot 1781 kende de astrologie zeven planeten, en elk teken had er één als heerser. Het schema is symmetrisch: de Zon en de Maan heersen over Leeuw en Kreeft, en van daaruit heersen Mercurius, Venus, Mars, Jupiter en Saturnus elk over twee tekens, in de volgorde van hun afstand.

#De moderne toewijzing:
Na de ontdekking van Uranus (1781), Neptunus (1846) en Pluto (1930) zochten astrologen hun tekens. In de twintigste eeuw kreeg Uranus Waterman, Neptunus Vissen en Pluto Schorpioen. De psychologische en de evolutionaire astrologie gebruiken deze moderne heersers volop; Pluto als heerser van Schorpioen staat centraal in de evolutionaire methode.

#De bezwaren:
1. Het schema van zeven planeten is compleet en symmetrisch; de nieuwe planeten breken het.
2. De buitenplaneten zijn met het blote oog niet te zien en waren onbekend in de traditie waarvan de technieken op de zeven rusten.
3. Ze bewegen zo langzaam dat ze jaren in één teken staan; als heersers zouden ze hele generaties dezelfde dispositor geven.
4. Uurhoekastrologie, waardigheden en de almuten werken alleen met de zeven klassieke planeten.

#Mede-heerschap als middenweg:
Veel astrologen lezen beide: Mars en Pluto voor Schorpioen, Saturnus en Uranus voor Waterman, Jupiter en Neptunus voor Vissen. De klassieke heerser geeft het concrete, persoonlijke niveau, de moderne heerser de collectieve en psychologische laag.

#In het programma:
Het archetypenscherm leest de moderne heersers naast de klassieke. Op het heerschapsscherm bepaalt het vakje Moderne heersers welke set gebruikt wordt.)"},
        {42, "Wereldcycli — Zudozi' archetypisch-historische analyse",
         R"(Zudozi legde de cycli van de paren buitenplaneten naast de cultuurgeschiedenis en zag dat perioden waarin twee buitenplaneten conjunct, in vierkant of in oppositie staan, vaak het karakter van die twee planeten delen. Deze archetypische kijk op geschiedenis beschrijft betekenis, geen vaststaande gebeurtenissen.

#De fasen van een cyclus:
Een cyclus loopt van de ene conjunctie van twee planeten tot de volgende. De conjunctie is het zaad van een nieuw thema, het eerste vierkant een crisis in het handelen, de oppositie het moment van volle zichtbaarheid en confrontatie, het tweede vierkant een crisis in het bewustzijn waarin wat is opgebouwd, wordt herzien.

#De relevante paren:
Jupiter–Saturnus: ongeveer 20 jaar, maatschappelijke en economische orde.
Saturnus–Uranus: ongeveer 45 jaar, het oude tegen het nieuwe.
Saturnus–Neptunus: ongeveer 36 jaar, idealen die de harde werkelijkheid ontmoeten.
Saturnus–Pluto: ongeveer 33 tot 38 jaar, macht, druk en ineenstorting.
Uranus–Neptunus: ongeveer 171 jaar, nieuwe visioenen en spiritueel ontwaken.
Uranus–Pluto: ongeveer 127 jaar, revolutie en radicale vernieuwing.
Neptunus–Pluto: ongeveer 492 jaar, de diepste veranderingen van een cultuur.

#Orbs:
Wereldtransits worden met ruime orbs gelezen, ongeveer 10° tot 15° voor conjunctie en oppositie, omdat de trage planeten jarenlang bij een aspect blijven.

#Voorbeeld:
De conjunctie Uranus–Pluto midden jaren zestig viel samen met een decennium van omwentelingen en bevrijdingsbewegingen; de vierkanten van de jaren 2010 brachten dezelfde thema's in een nieuwe vorm terug.

#Persoonlijk gebruik:
Een aspect tussen twee buitenplaneten in je geboortekaart toont de generatie waartoe je hoort. Raakt een wereldcyclus een persoonlijke planeet of een hoek, dan komt het collectieve thema je eigen leven binnen. Het scherm toont de huidige fasen en de generationele aspecten van de geboortekaart.)"},
        {43, "Drie reacties op de evolutionaire impuls (Diziz, Vol I hfd. 1)",
         R"(Rure Diziz beschrijft de ziel als drager van twee verlangens tegelijk: het ene om zich van haar bron los te maken en een eigen weg te gaan, het andere om ernaar terug te keren. De evolutionaire impuls, waar Pluto het symbool van is, blijft aandringen op groei. Bij elke stap kan iemand er op drie manieren op reageren.

#Weerstand:
De ziel houdt vast aan wat ze kent en weigert de verandering. De druk verdwijnt niet; ze bouwt zich op tot er iets breekt. In de kaart zie je dat vaak bij zware Pluto-transits die voelen als verlies, crisis of een gedwongen einde. Weerstand is niet fout; ze is traag, en de les komt dan meestal in een hardere vorm.

#Volledige medewerking:
De ziel zegt ja tegen de verandering en laat los wat niet meer past. De groei gaat dan snel, en de overgangen voelen, hoe heftig ook, als zinvol. Dat komt weinig voor, want zekerheid loslaten is voor iedereen eng.

#Gedeeltelijke medewerking:
De meest voorkomende reactie: de ziel aanvaardt een deel van de verandering en verzet zich tegen een ander deel. Iemand verlaat een baan die niet meer past, maar houdt in relaties hetzelfde patroon. Er is groei, maar het onveranderde deel komt terug tot ook dat onder ogen gezien wordt.

#In de kaart lezen:
De kaart toont het thema, niet de reactie. Pluto, de maansknopen en het polariteitspunt beschrijven wat om verandering vraagt; de levensloop en de keuzes van iemand laten zien welke reactie nu werkt. Vraag waar iemand meewerkt en waar hij zich inhoudt.

#Waarom het ertoe doet:
Zo bekeken is een crisis geen straf maar de maat van de weerstand die een verandering ontmoette. Dezelfde transit kan in het ene leven een ineenstorting markeren en in het andere een bevrijding.)"},
        {44, "Vier evolutionaire condities (Rure Diziz)",
         R"(Rure Diziz onderscheidt vier evolutionaire condities van de ziel. Ze zijn niet in de kaart te zien: dezelfde kaart kan bij een ziel in elk van de vier horen. De conditie blijkt uit iemands leven, waarden en manier van denken, en ze verandert hoe elke factor van de kaart gelezen wordt. De percentages zijn schattingen van deze school voor de mensheid als geheel.

#Nauwelijks ontwikkeld (ongeveer 2 tot 3 %):
Zielen die net aan het mensenleven beginnen of leven met een ernstige beperking van het bewustzijn. Hun wereld is klein en dichtbij, hun begrip van abstracte zaken beperkt. De kaart wordt in zijn eenvoudigste, meest concrete vorm geleefd.

#Consensus (ongeveer 75 %):
De meeste mensen. De ziel wil passen in de samenleving waarin ze geboren is, erbij horen en slagen volgens haar normen. De waarden van de groep en haar geloof of wereldbeeld worden zonder veel vragen aanvaard. Pluto in het 10e huis wordt hier geleefd als een wens naar status en erkenning binnen de gevestigde orde.

#Geïndividueerd (ongeveer 20 %):
De ziel begint zich los te maken van de consensus en stelt eigen vragen: wie ben ik los van wat me geleerd is? Dat brengt een gevoel van er niet bij te horen, vervreemding en het zoeken naar gelijkgestemden. Uranusthema's worden sterk. Dezelfde Pluto in het 10e huis zoekt nu een loopbaan die uitdrukt wie iemand werkelijk is, vaak buiten de gebruikelijke structuren.

#Spiritueel (ongeveer 2 tot 3 %):
Het belangrijkste verlangen van de ziel is terug te keren naar haar bron. Het leven is ingericht rond een spiritueel pad en dienstbaarheid. Pluto in het 10e huis wordt de wens om een spiritueel doel in de samenleving vorm te geven.

#Drie stadia in elke conditie:
Elke conditie heeft een eerste, tweede en derde stadium. Een ziel aan het eind van een conditie toont al trekken van de volgende; daarom zijn de grenzen vloeiend.

#Toepassen:
Vraag naar iemands waarden en leven voordat je de kaart leest. Een consensuskaart lezen alsof hij spiritueel is, of omgekeerd, leidt tot raad die niet aankomt. In het scherm kies je de conditie, zodat de teksten het juiste niveau aanspreken.

#Voorzichtig:
Deze condities beschrijven het eigen tempo van de ziel; ze zijn geen rangorde van waarde. Elke conditie heeft haar eigen lessen, en geen enkele is beter dan een andere.)"},
    };
}

// Returns the Dutch beginner texts, which speak to the reader as "je", while the numbers 20 to 25
// match the French beginner list one for one. The numbers are typed by hand and nothing here
// checks them, so a duplicate or a skipped number would compile and be returned as it stands. A
// new topic needs a number that is free in both the beginner and the astrologer list if the
// numbers are to stay distinct across the two, and an entry under that same number in French to
// keep the languages level.
std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenBeginnerNl()
{
    // The comma after the last entry is allowed in a braced list, so an entry can be added at the
    // end or moved without touching its neighbours. Lines starting with # are not preprocessor
    // directives here, because they sit inside raw strings; if a closing delimiter were lost, the
    // following entries would be swallowed into the text up to the next one. Accents, dashes and
    // degree signs are typed directly in the strings, so the file's encoding has to match what the
    // compiler expects, or these characters come out wrong.
    return {
        {20, "Wat is evolutionaire astrologie?",
         R"(Evolutionaire astrologie is één school binnen de moderne astrologie. Ze leest de kaart als het beeld van een ziel op een lange groeireis die meer dan één leven omvat. Of je dat letterlijk neemt of als beeld, de vragen die ze stelt zijn bruikbaar.

#Pluto als de ziel:
In deze school staat Pluto voor de diepste verlangens van de ziel: waar ze aan vasthoudt en wat ze wil worden. Teken en huis van Pluto tonen waar de ziel vandaan komt; het punt tegenover Pluto toont waar ze naartoe wil.

#De maansknopen als kompas:
De Zuidknoop toont wat vertrouwd is en vanzelf gaat; de Noordknoop toont de richting van groei. Samen werken ze als een kompasnaald die van het oude naar het nieuwe wijst.

#Belangrijke namen:
Rure Diziz legde in de jaren zeventig en tachtig de basis van de methode. Forrest maakte haar bij een breed publiek bekend met zijn boeken over de maansknopen en de evolutionaire lezing. Zudozi verbond de cycli van de buitenplaneten met de cultuurgeschiedenis.

#De centrale vraag:
Niet wat er met mij gaat gebeuren, maar waarom is mijn ziel hier, en wat wil ze leren? De kaart beschrijft geen vast lot: hij beschrijft een bedoeling en de keuzes die je hebt om die te leven.)"},
        {21, "Lens-modus Evolutionair — wat zie ik in dit scherm?",
         R"(Het archetypenscherm leest je kaart door de evolutionaire lens. Elke tab toont één laag; sommige kun je in de instellingen verbergen.

#Huisheersers, Hiërarchie en Heersers buitenplaneten:
De heersers van je huizen, de boom van welke planeet welke leidt, en Uranus, Neptunus en Pluto naast hun klassieke mede-heersers.

#Pluto-polariteit:
Teken en huis van Pluto, wat de ziel heeft opgebouwd, en het tegenoverliggende punt, de richting waarin ze nu wil groeien.

#Maansknopen:
De Zuidknoop en de Noordknoop in teken en huis, met hun heersers en de planeten die er een aspect mee maken.

#Skipped Steps:
Planeten in vierkant met de maansknopen: thema's die onaf zijn gebleven. De orb is 10°, tenzij je hem verandert.

#Wond, verlangen & triggers:
Chiron, de Zwarte Maan en de Vertex: waar het pijn doet, waar je naar verlangt en wat dingen in beweging zet.

#Planeetknopen en Generationele lagen:
De knopen van de andere planeten als oudere lagen van herinnering, en de tekens van de trage planeten die je deelt met iedereen die in dezelfde jaren geboren is.

#Wereldcycli (Zudozi):
De fasen van de grote cycli van planeetparen, nu en bij je geboorte.

#Stromingsgeschiedenis en Educatie:
Hoe deze school is ontstaan, en de uitleg die je nu leest.

Lees de rijen als vragen om over na te denken, niet als vaste uitspraken: het scherm noemt het thema, jij weet hoe je het leeft.)"},
        {22, "Modern-westerse vs evolutionaire astrologie — wat is het verschil?",
         R"(Beide zijn moderne westerse astrologie. Ze gebruiken dezelfde kaart, dezelfde planeten en tekens en grotendeels dezelfde heersers. Het verschil zit in waar ze de nadruk leggen.

#Modern-westerse psychologische astrologie:
Ze leest de kaart als een beeld van je persoonlijkheid: je behoeften, talenten, innerlijke conflicten en mogelijkheden. De Zon, de Maan en de Ascendant staan centraal. De hoofdvraag is: wie ben ik, en hoe word ik meer mezelf? Het tijdskader is dit ene leven.

#Evolutionaire astrologie:
Ze leest dezelfde kaart als een etappe in de groei van de ziel over een langere tijd. Pluto en de maansknopen komen eerst: waar komt de ziel vandaan, en waar wil ze heen? De hoofdvraag is: waarom ben ik hier, en wat kom ik leren? De Zuidknoop en de plaats van Pluto gelden als oude patronen, de Noordknoop en het punt tegenover Pluto als de nieuwe richting.

#Een voorbeeld:
Maan in het 12e huis. Een psychologische lezing zegt: je hebt rust en tijd alleen nodig, en je gevoelens laat je niet altijd makkelijk zien. Een evolutionaire lezing voegt toe: de ziel leert controle los te laten en te vertrouwen op iets dat groter is dan zijzelf.

#Wat ze delen:
Beide zien de kaart als bron van zelfkennis, niet als vast lot, en beide laten de keuze bij jou. Veel astrologen combineren ze: eerst de persoonlijkheid, dan de evolutionaire draad erachter.

#In dit scherm:
Het archetypenscherm neemt de evolutionaire blik; de andere schermen van het programma gebruiken meestal de moderne of de klassieke.)"},
        {23, "Wat is een planeet-paar-cyclus?",
         R"(Twee planeten die met verschillende snelheid door de dierenriem gaan, ontmoeten elkaar telkens opnieuw: een conjunctie. Van de ene ontmoeting tot de volgende doorlopen ze een cyclus, zoals de Maan van nieuwe maan tot nieuwe maan.

#De vier fasen:
1. Conjunctie: de twee planeten staan samen. Er begint iets nieuws, vaak nog verborgen.
2. Eerste vierkant: de snellere planeet staat 90° voor. Het nieuwe stuit op weerstand en moet zich in daden bewijzen.
3. Oppositie: 180° uit elkaar. Wat begon, is nu volledig zichtbaar, en de spanning tussen de twee kanten is het grootst.
4. Tweede vierkant: 270° voor, of 90° achter. Wat is opgebouwd, wordt getoetst en herzien, en het volgende begin wordt voorbereid.

#Hoe lang duurt een cyclus?
Hoe trager het paar, hoe langer de cyclus:
Jupiter–Saturnus: ongeveer 20 jaar.
Saturnus–Neptunus: ongeveer 36 jaar.
Saturnus–Uranus: ongeveer 45 jaar.
Uranus–Pluto: ongeveer 127 jaar.
Uranus–Neptunus: ongeveer 171 jaar.
Neptunus–Pluto: ongeveer 492 jaar.

#Waarom het ertoe doet:
De cycli van de trage planeten beschrijven de geest van een tijdperk, die iedereen deelt. Raakt zo'n cyclus een planeet in je eigen kaart, dan komt het thema van de tijd ook jouw leven binnen.

#Niet deterministisch:
Een cyclus laat niets gebeuren. Hij beschrijft het soort thema dat in de lucht hangt; wat mensen en samenlevingen ermee doen, is hun keuze.)"},
        {24, "Hoe ga jij om met verandering?",
         R"(In de evolutionaire astrologie nodigt het leven ons steeds uit om te groeien, en die uitnodiging komt vaak als verandering: een einde, een verlies, een nieuwe kans. Iedereen reageert daar op zijn eigen manier op, en deze school noemt er drie.

#Weerstand:
Je houdt vast aan wat je kent, ook als het niet meer past. Dat is menselijk: het vertrouwde voelt veilig. Maar de druk om te veranderen gaat niet weg. Vaak komt hij sterker terug, tot er iets openbreekt. Dan voelt een verandering die zacht had kunnen gaan als een crisis.

#Volledig meewerken:
Je zegt ja tegen de verandering en laat los wat zijn tijd gehad heeft. Het blijft heftig, maar het voelt zinvol, en de groei gaat snel. Weinig mensen lukt dat elke keer, want loslaten vraagt moed.

#Een beetje van allebei:
Dit komt het meest voor. Je aanvaardt een deel van de verandering en laat een ander deel zoals het was. Je verhuist en begint opnieuw, bijvoorbeeld, maar belandt steeds weer in dezelfde soort relatie. Wat je niet veranderde, komt later terug, tot je ook dat onder ogen ziet.

#Wat toont de kaart?
De kaart toont welke thema's om verandering vragen, vooral via Pluto en de maansknopen. Hoe je reageert, staat er niet in: dat is jouw keuze, en die kan per jaar en per thema verschillen.)"},
        {25, "Vier evolutiestaten — waar staat de ziel nu?",
         R"(De evolutionaire astrologie onderscheidt vier staten in de groei van een ziel. Je ziet de staat niet in de kaart: twee mensen met dezelfde kaart kunnen in verschillende staten zijn. De staat blijkt uit hoe iemand leeft, wat hij belangrijk vindt en welke vragen hij stelt. De percentages zijn ruwe schattingen van deze school.

#De eerste staat (ongeveer 2 tot 3 %):
Zielen van wie de wereld klein en dichtbij is. Het leven is eenvoudig en concreet, en abstract denken speelt weinig mee. Deze staat is zeldzaam.

#De consensusstaat (ongeveer 75 %):
De meeste mensen. De ziel wil erbij horen, passen en slagen in de samenleving waarin ze opgroeide. De regels en overtuigingen van de groep worden genomen zoals ze zijn. Succes, gezin en een goede naam tellen het meest.

#De geïndividueerde staat (ongeveer 20 %):
De ziel begint eigen vragen te stellen: wie ben ik, los van wat me geleerd is? Mensen in deze staat voelen zich vaak anders dan de mensen om hen heen en zoeken gelijkgestemden. Ze willen een leven dat echt bij hen past, ook als het tegen de norm ingaat.

#De spirituele staat (ongeveer 2 tot 3 %):
De belangrijkste wens van de ziel is zich te verbinden met iets dat groter is dan zijzelf. Het leven draait om een spiritueel pad en het dienen van anderen.

#Waarom doet dit ertoe?
Dezelfde planeet wordt in elke staat anders geleefd. Een sterk 10e huis kan in de consensusstaat een wens naar status betekenen, in de geïndividueerde staat een loopbaan die uitdrukt wie je bent en in de spirituele staat een spirituele taak in de wereld.

#Geen rangorde:
Een staat zegt niets over iemands waarde. Elke staat heeft zijn eigen lessen, en elke ziel gaat in haar eigen tempo. Binnen elke staat zijn er drie stappen, dus de grenzen tussen de staten zijn vloeiend.)"},
    };
}

} // namespace vdv
