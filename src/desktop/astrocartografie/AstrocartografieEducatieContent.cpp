#include "desktop/astrocartografie/AstrocartografieEducatieContent.h"

// Paragraphs are separated by an empty line; inside a paragraph a single line break separates
// the items of a list. French puts a no-break space (U+00A0) before ":", ";", "?" and "!".

namespace vdv {

EducatieSecties AstrocartografieEducatieContent::Astroloog(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &AstroloogNl, &AstroloogEn, &AstroloogDe, &AstroloogFr);
}

EducatieSecties AstrocartografieEducatieContent::Beginner(std::string_view taalCode)
{
    return EducatieVoorTaal(taalCode, &BeginnerNl, &BeginnerEn, &BeginnerDe, &BeginnerFr);
}

// ---- Dutch -----------------------------------------------------------------------------------

EducatieSecties AstrocartografieEducatieContent::AstroloogNl()
{
    return {
        {"Astrocartografie — wat is het?",
         "Astrocartografie legt de geboortehoroscoop op de wereldkaart: voor elke planeet zie je waar zij op het "
         "moment van de geboorte op een van de vier hoeken stond. De methode kreeg in de jaren zeventig van de "
         "twintigste eeuw haar vorm, toen computers zulke kaarten voor het eerst snel konden tekenen.\n\n"
         "Het uitgangspunt: een planeet die op een plaats hoekig stond, spreekt daar sterker. Lees de kaart "
         "beschrijvend, niet als een lot. Psychologische astrologen zien er thema's in die op een plaats naar voren "
         "komen; klassiek werkende astrologen wegen ook de staat van de planeet in de radix.\n\n"
         "Sternwald tekent de tien klassieke planeten en Chiron. Zet in de lijst links een planeet uit om de kaart "
         "rustiger te maken."},
        {"De vier lijntypes — AC, DC, MC en IC",
         "Elke planeet geeft vier lijnen. Op de AC-lijn komt zij op (huis I: het optreden, het lichaam, het begin); "
         "op de MC-lijn culmineert zij (huis X: beroep, naam, doel); op de DC-lijn gaat zij onder (huis VII: "
         "partners, tegenspelers, contracten); op de IC-lijn staat zij in het laagste punt (huis IV: huis, "
         "familie, wortels).\n\n"
         "AC en MC werken naar buiten, DC en IC eerder naar binnen of via anderen. MC- en IC-lijnen lopen langs "
         "meridianen van noord naar zuid; AC- en DC-lijnen zijn gebogen, omdat het opkomen van een planeet van de "
         "breedte afhangt."
         "\n\nDe vier lijnen van één planeet horen bij elkaar: de MC- en de IC-lijn liggen altijd 180° lengte "
         "uit elkaar, en de AC- en DC-lijn lopen ertussen en komen op hoge breedte bij elkaar. Ligt de "
         "AC-lijn van de ene planeet vlak bij de MC-lijn van een andere, dan zijn op die plek twee hoeken "
         "tegelijk actief."},
        {"Orb — hoe ver werkt een lijn?",
         "Een lijn is geen scherpe grens maar het midden van een zone waarin de werking afneemt met de afstand. "
         "Oudere bronnen noemden enkele honderden mijlen; modernere werken rekenen eerder met zo'n 150 tot 300 "
         "kilometer, en soms met de helft daarvan voor een sterk gevoelde werking.\n\n"
         "Er is geen algemeen aanvaarde kernzone. Ook de duur van het verblijf telt: wie er woont, merkt een lijn "
         "verder weg dan wie er een week doorbrengt. Sternwald tekent geen orbzone; beoordeel de afstand zelf."
         "\n\nMeet de afstand in kilometers en niet in graden op de kaart. Een graad lengte is aan de evenaar "
         "ongeveer 111 km breed, maar op 52° breedte nog maar zo'n 68 km. Een lijn die op de kaart even ver "
         "van twee steden lijkt te liggen, kan in werkelijkheid bij de noordelijkste van de twee dichterbij "
         "liggen."},
        {"Paranen — planeet-kruisingen op latitude",
         "Een paran ontstaat wanneer twee planeten op hetzelfde moment elk op een hoek staan, op verschillende "
         "meridianen: de ene komt bijvoorbeeld op terwijl de andere culmineert. Dat gebeurt langs een hele "
         "breedtegraad. Het woord komt van het Griekse paranatellonta, de sterren die samen opkomen.\n\n"
         "Klassieke parans verbinden vaak een planeet met een vaste ster, moderne astrocartografie vooral twee "
         "planeten. Lees een paran als een gesprek tussen beide planeten dat overal op die breedte meeklinkt. "
         "Lijnen werken per lengte, parans per breedte; een orb van ongeveer één graad breedte is gebruikelijk.\n\n"
         "Een kruising van twee lijnen op de kaart ligt altijd op zo'n paranbreedte. Met de optie Parans tonen "
         "tekent Sternwald ze als horizontale stippellijnen; klik op een lijn om alleen de parans van die planeet "
         "te zien."},
        {"Kaartprojectie — Equirectangular versus Mercator",
         "Elke vlakke kaart vervormt de bol. De platte projectie (Equirectangular, de standaard) zet lengte en "
         "breedte op een gelijkmatig raster: MC- en IC-lijnen blijven rechte verticale lijnen en breedtes zijn "
         "overal even ver uit elkaar.\n\n"
         "Mercator houdt hoeken juist, maar rekt de hoge breedtes sterk uit, zodat AC- en DC-lijnen daar steiler "
         "buigen en gebieden bij de polen te groot lijken. Voor astrocartografie is de platte projectie daarom "
         "meestal de betere keuze; Mercator is handig met de straatkaart-tegels."},
        {"Referentielijnen — de aardse referentiepunten",
         "De referentielijnen tonen de evenaar, de Kreefts- en Steenbokskeerkring (ongeveer 23,5°) en de noord- en "
         "zuidpoolcirkel (ongeveer 66,5°).\n\n"
         "Tussen de keerkringen kan de Zon in het zenit culmineren. Voorbij de poolcirkels komen sommige graden "
         "van de dierenriem niet meer op of gaan ze niet meer onder: daar worden AC- en DC-lijnen onderbroken en "
         "verliezen huizen hun gewone betekenis."
         "\n\nEen planeet kan alleen in het zenit culmineren op de breedte die gelijk is aan zijn declinatie. "
         "Voor de Zon ligt die tussen de keerkringen; de Maan kan tot ongeveer 28,5° declinatie komen en dus "
         "iets verder. De AC- en DC-lijn van een planeet houden op waar hij niet meer opkomt of ondergaat, op "
         "90° min zijn declinatie: daar raken ze zijn MC- of IC-lijn. Lees lijnen in het poolgebied daarom "
         "met voorzichtigheid."},
        {"Relocation versus reizen — twee toepassingen",
         "Wonen op een plaats is iets anders dan er een tijd verblijven. Bij verhuizing werkt een lijn jaren "
         "door, als een vaste kleur van het dagelijks leven; op reis merk je haar eerder als een episode.\n\n"
         "Een lijn beschrijft een mogelijkheid, niet de enige factor: de radix zelf, de transits en de "
         "progressies van dat moment bepalen mee wat er gebeurt. Gebruik de kaart daarom samen met die "
         "technieken."
         "\n\nKijk bij een verhuizing naar de lijnen binnen enkele honderden kilometers van de nieuwe "
         "woonplaats en naar de gerelokaliseerde horoscoop van die plek: daar vallen de planeten in andere "
         "huizen. Bij een reis telt ook het moment: een transit over de planeet van een lijn tijdens het "
         "verblijf maakt het thema van die lijn merkbaarder."},
        {"Lijntype × planeet — hoe archetype en hoek zich vermengen",
         "Duid een lijn als de planeet gekleurd door het huis van de hoek. Venus op de AC maakt je aantrekkelijk "
         "en sociaal zichtbaar; op de MC helpt zij het beroep en de reputatie; op de DC trekt zij partners aan; "
         "op de IC maakt zij het thuis harmonieus.\n\n"
         "Liggen lijnen van twee planeten dicht bij elkaar (minder dan ongeveer 3°), dan vermengen hun werkingen "
         "zich. Klik op een lijn: het paneel rechts geeft de duiding van die planeet op die hoek."
         "\n\nZo gaat het met elke planeet. Saturnus op de MC vraagt geduldig werk aan een blijvende "
         "positie; op het IC kan hij het huis als een plicht laten voelen of juist een stevige basis geven. "
         "Mars op de AC geeft daadkracht en directheid, op de DC levendige maar soms strijdbare relaties. "
         "Laat de staat van de planeet in de geboortehoroscoop, zijn teken en aspecten, de duiding mee "
         "kleuren."},
        {"In-mundo vs. in-zodiaco — twee berekeningsmethoden",
         "In mundo rekent met de rechte klimming en de declinatie van de planeet: de werkelijke plaats aan de "
         "hemel. In zodiaco projecteert eerst op de ecliptica en gebruikt alleen de lengte, alsof de planeet "
         "geen breedte heeft.\n\n"
         "Meestal verschillen beide één of twee graden. Bij planeten met een grote breedte, zoals Pluto of de "
         "Maan op haar uiterste, kan het verschil groot worden. De gangbare astrocartografie en Sternwald rekenen "
         "in mundo; kies in zodiaco alleen als je bewust met dierenriemgraden werkt."
         " Dit scherm biedt die keuze niet: het tekent de lijnen altijd in mundo."},
        {"Cyclo*Carto*Graphy — wanneer is een locatie actief?",
         "Cyclocartografie voegt tijd toe aan de kaart. De geprogresseerde persoonlijke planeten (Zon tot Mars) "
         "en de transiterende buitenplaneten (Jupiter tot Pluto) krijgen lijnen die over de wereld schuiven.\n\n"
         "Transiterende buitenplaneten bewegen langzaam: hun lijnen blijven weken tot maanden bij een plaats. "
         "Geprogresseerde lijnen bewegen nog trager en kleuren een plaats jaren. Het sterkste signaal ligt waar "
         "zo'n bewegende lijn een natale lijn raakt.\n\n"
         "Kies de bron CCG, stel de datum in of speel de animatie af: de stippellijnen volgen de gekozen datum."},
        {"Solaar-ACG — het Solaar op de wereldkaart",
         "De solaar is het moment waarop de Zon terugkeert op haar geboortelengte, elk jaar rond de verjaardag. "
         "De horoscoop van dat moment beschrijft het komende jaar.\n\n"
         "Solaar-ACG tekent de lijnen van de solaarplaneten op de wereldkaart. Natale lijnen beschrijven "
         "blijvende thema's van een plaats; solaarlijnen die van dit ene jaar. Waar een natale lijn en een "
         "solaarlijn elkaar ontmoeten, spreekt een plaats dubbel: kies daarvoor de bron Vergelijken."
         "\n\nHet moment van de solaar is overal op aarde hetzelfde; alleen de hoeken en de huizen "
         "verschillen per plaats. De kaart laat daarom in één beeld zien waar elke solaarplaneet hoekig zou "
         "staan. Dat is precies de vraag van Solaar-gericht reizen in de twee volgende onderwerpen."},
        {"Active Astrology (Solaar-gericht reizen) — de beste locatie voor je verjaardag",
         "Deze school kiest de plaats waar je het moment van de solaar doorbrengt, zodat gunstige planeten op de "
         "hoeken van de solaar vallen. Jupiter en Venus op de MC of de AC gelden als gunstig; Mars, Saturnus en "
         "de buitenplaneten op de AC, of zware bezetting van huis I, VI en XII, worden vermeden.\n\n"
         "De werkwijze rust op de oude regel dat de solaar geldt voor de plaats waar je op dat moment bent. Zij "
         "werd in de twintigste eeuw uitgewerkt en op grote schaal toegepast. De knoppen voor de beste "
         "solaar- en lunaar-locaties zoeken zulke plaatsen."},
        {"Active Astrology (Solaar-gericht reizen) — praktisch plannen en kritische kanttekeningen",
         "Je moet op het exacte moment van de solaar op de gekozen plaats zijn; de meeste beoefenaars reizen een "
         "dag eerder en blijven enkele dagen. Een duidelijke verschuiving van de huizen vraagt meestal een reis "
         "over meerdere tijdzones.\n\n"
         "Plan maanden vooruit: vluchten, verblijf en een reservedag. Kun je niet reizen, leef dan het symbool van "
         "een gunstige planeet bewust uit.\n\n"
         "De plaatskeuze verandert alleen de huizen van de solaar. Transits en progressies blijven dezelfde, waar "
         "je ook bent."
         "\n\nWees ook kritisch over de geboortetijd: een fout van vier minuten verschuift de hoeken van de "
         "solaar al met een graad of meer. Bij een onzekere geboortetijd heeft een fijne keuze tussen twee "
         "plaatsen dus weinig zin."},
    };
}

EducatieSecties AstrocartografieEducatieContent::BeginnerNl()
{
    return {
        {"Wat is een astrolijnenkaart?",
         "De kaart laat zien waar op aarde elke planeet van je geboorte op een hoek van de horoscoop stond: "
         "opkomend, in het hoogste punt, ondergaand of in het laagste punt. Zo krijgt elke planeet vier "
         "lijnen.\n\n"
         "Een lijn wijst een richting aan, geen garantie: zij vertelt welk thema op die plaats sterker speelt."},
        {"Hoe lees je een AC-lijn versus een MC-lijn?",
         "Op een AC-lijn kleurt de planeet hoe je overkomt: je uitstraling, je energie, je persoonlijkheid. Op een "
         "MC-lijn kleurt zij je beroep, je naam en je plaats in de wereld.\n\n"
         "Een DC-lijn gaat over relaties en partners, een IC-lijn over thuis, familie en je gevoel van "
         "geworteld zijn."},
        {"Planeetlijnen — wat zoek je?", "Voor liefde: Venus, en de Maan op de DC.\n"
                                         "Voor loopbaan: de Zon, Jupiter en Saturnus op de MC.\n"
                                         "Voor een thuis: de Maan en Venus op de IC.\n"
                                         "Voor avontuur: Uranus en Jupiter.\n"
                                         "Voor innerlijke groei: Neptunus, Pluto en Chiron.\n\n"
                                         "Geen lijn is op zichzelf goed of slecht: het hangt af van wat je zoekt."},
        {"Valkuilen — een Saturnus-lijn is niet 'slecht'",
         "Elke planeet heeft steunende en uitdagende kanten. Een Saturnus-lijn kan zwaar voelen, maar helpt ook "
         "om iets duurzaams op te bouwen; een Jupiter-lijn kan te veel van het goede geven.\n\n"
         "Hoe een planeet in je radix staat, telt mee. Gebruik de kaart om te verkennen, niet om te waarschuwen."},
        {"Hoe gebruik je de kaart in de praktijk?", "1. Klik op een lijn en lees de uitleg in het paneel ernaast.\n"
                                                    "2. Zet planeten uit om de kaart overzichtelijk te maken.\n"
                                                    "3. Begin bij planeten die nu in je leven actief zijn.\n"
                                                    "4. Zoom in op een streek met het muiswiel of de knoppen.\n"
                                                    "5. Combineer met transits en progressies."},
        {"Veelgemaakte fouten bij het lezen van de kaart",
         "Planeten in goede en slechte verdelen.\n"
         "Denken dat een planeet op elke hoek hetzelfde doet.\n"
         "Lijnen over zee wegwuiven: een kust of eiland in de buurt kan er wel onder vallen.\n"
         "Parans en kruisingen over het hoofd zien.\n"
         "Zoeken naar één perfecte plaats.\n"
         "De kaart lezen los van de geboortehoroscoop."},
        {"Wat is Solaar-gericht reizen?",
         "De solaar is het moment waarop de Zon terugkeert naar haar plaats bij je geboorte, rond je verjaardag. "
         "De horoscoop van dat moment verschilt per plaats, omdat de huizen en de hoeken van de plaats "
         "afhangen.\n\n"
         "Bij Solaar-gericht reizen ga je voor je verjaardag naar een gekozen plaats, zodat de solaar daar "
         "gunstiger valt. De techniek komt uit de Europese solaarastrologie van de twintigste eeuw."},
        {"Welke planeten wil je hoekig in je solaar?",
         "De vier hoeken van de solaar zijn de AC, de MC, de DC en de IC. Jupiter, Venus en de Zon op de MC of "
         "de AC gelden als gunstig. Mars, Saturnus, Uranus, Neptunus en Pluto op de AC worden liever "
         "vermeden.\n\n"
         "Zie dit als uitgangspunt, niet als vaste regel: het jaar hangt ook af van je transits en progressies."},
    };
}

// ---- English ---------------------------------------------------------------------------------

EducatieSecties AstrocartografieEducatieContent::AstroloogEn()
{
    return {
        {"Astrocartography — what is it?",
         "Astrocartography lays the birth chart over the map of the world: for each planet you see where it stood "
         "on one of the four angles at the moment of birth. The method took its shape in the 1970s, when "
         "computers could first draw such maps quickly.\n\n"
         "The idea is that a planet that was angular at a place speaks more strongly there. Read the map "
         "descriptively, not as fate. Psychological astrologers see themes that come to the fore at a place; "
         "astrologers of the classical school also weigh the planet's condition in the natal chart.\n\n"
         "Sternwald draws the ten classical planets and Chiron. Switch a planet off in the list on the left to "
         "calm the map."},
        {"The four line types — AC, DC, MC and IC",
         "Every planet gives four lines. On the AC line it rises (house I: appearance, body, beginnings); on the "
         "MC line it culminates (house X: career, name, aims); on the DC line it sets (house VII: partners, "
         "opponents, contracts); on the IC line it stands at its lowest point (house IV: home, family, roots).\n\n"
         "AC and MC work outwards, DC and IC inwards or through others. MC and IC lines run along meridians from "
         "north to south; AC and DC lines curve, because the rising of a planet depends on the latitude."
         "\n\nThe four lines of one planet belong together: the MC and IC lines always lie 180° of longitude "
         "apart, and the AC and DC lines run between them and meet at high latitude. Where the AC line of one "
         "planet lies close to the MC line of another, two angles are active at that place at once."},
        {"Orb — how far does a line reach?",
         "A line is not a sharp border but the middle of a zone whose effect fades with distance. Older sources "
         "spoke of several hundred miles; more recent works rather count 150 to 300 kilometres, and sometimes half "
         "of that for a strongly felt effect.\n\n"
         "There is no agreed core zone. The length of stay matters too: someone who lives there feels a line "
         "farther away than someone who spends a week. Sternwald draws no orb zone; judge the distance yourself."
         "\n\nMeasure the distance in kilometres, not in degrees on the map. A degree of longitude is about "
         "111 km wide at the equator, but only some 68 km at 52° latitude. A line that seems equally far from "
         "two cities on the map may in fact lie closer to the more northern of the two."},
        {"Parans — planet crossings at latitude",
         "A paran arises when two planets are each on an angle at the same moment, on different meridians: one "
         "rising, for instance, while the other culminates. This happens along a whole latitude. The word comes "
         "from the Greek paranatellonta, the stars that rise together.\n\n"
         "Classical parans often join a planet with a fixed star; modern astrocartography mostly two planets. "
         "Read a paran as a conversation between both planets that sounds everywhere on that latitude. Lines "
         "work by longitude, parans by latitude; an orb of about one degree of latitude is usual.\n\n"
         "A crossing of two lines on the map always lies on such a paran latitude. With the option Show parans "
         "Sternwald draws them as horizontal dotted lines; click a line to see only the parans of that planet."},
        {"Map projection — Equirectangular versus Mercator",
         "Every flat map distorts the globe. The flat projection (Equirectangular, the default) puts longitude "
         "and latitude on an even grid: MC and IC lines stay straight and vertical, and latitudes are equally far "
         "apart everywhere.\n\n"
         "Mercator keeps angles true but stretches high latitudes strongly, so AC and DC lines bend more steeply "
         "there and polar regions look too large. For astrocartography the flat projection is therefore usually "
         "the better choice; Mercator is handy with the street map tiles."},
        {"Reference lines — terrestrial reference points",
         "The reference lines show the equator, the tropics of Cancer and Capricorn (about 23.5°) and the arctic "
         "and antarctic circles (about 66.5°).\n\n"
         "Between the tropics the Sun can culminate at the zenith. Beyond the polar circles some degrees of the "
         "zodiac no longer rise or set: there AC and DC lines break off and the houses lose their usual meaning."
         "\n\nA planet can culminate at the zenith only at the latitude equal to its declination. For the Sun "
         "that lies between the tropics; the Moon can reach a declination of about 28.5° and so a little "
         "farther. The AC and DC lines of a planet end where it no longer rises or sets, at 90° minus its "
         "declination: there they touch its MC or IC line. Read lines in the polar regions with care for that "
         "reason."},
        {"Relocation versus travel — two applications",
         "Living at a place is different from staying there for a while. After a move a line works for years, as "
         "a lasting colour of daily life; on a journey you rather notice it as an episode.\n\n"
         "A line describes a potential, not the only factor: the natal chart itself and the transits and "
         "progressions of the time decide what happens as well. Use the map together with those techniques."
         "\n\nFor a move, look at the lines within a few hundred kilometres of the new home and at the "
         "relocated chart of that place: there the planets fall into other houses. For a journey the timing "
         "counts as well: a transit to the planet of a line during the stay makes the theme of that line more "
         "noticeable."},
        {"Line type × planet — how archetype and angle blend",
         "Interpret a line as the planet coloured by the house of the angle. Venus on the AC makes you attractive "
         "and socially visible; on the MC she helps career and reputation; on the DC she draws partners; on the "
         "IC she makes the home harmonious.\n\n"
         "When the lines of two planets lie close together (less than about 3°), their effects blend. Click a "
         "line: the panel beside the map gives the interpretation of that planet on that angle."
         "\n\nThe same holds for every planet. Saturn on the MC asks for patient work towards a lasting "
         "position; on the IC it can make the home feel like a duty or give it a solid base. Mars on the AC "
         "gives drive and directness, on the DC lively but at times combative relationships. Let the planet's "
         "condition in the natal chart, its sign and aspects, colour the interpretation."},
        {"In-mundo vs. in-zodiaco — two calculation methods",
         "In mundo works with the planet's right ascension and declination: its real place in the sky. In "
         "zodiaco first projects onto the ecliptic and uses the longitude alone, as if the planet had no "
         "latitude.\n\n"
         "Usually the two differ by one or two degrees. For planets of high latitude, such as Pluto or the Moon at "
         "her extremes, the difference can become large. Common astrocartography and Sternwald compute in mundo; "
         "choose in zodiaco only when you deliberately work with zodiac degrees."
         " This screen does not offer that choice: it always draws the lines in mundo."},
        {"Cyclo•Carto•Graphy — when is a location active?",
         "Cyclocartography adds time to the map. The progressed personal planets (Sun to Mars) and the transiting "
         "outer planets (Jupiter to Pluto) get lines that move across the world.\n\n"
         "Transiting outer planets move slowly: their lines stay near a place for weeks to months. Progressed "
         "lines move slower still and colour a place for years. The strongest signal lies where such a moving "
         "line meets a natal line.\n\n"
         "Choose the source CCG, set the date or play the animation: the dotted lines follow the chosen date."},
        {"Solar Return ACG — the annual chart on the world map",
         "The solar return is the moment the Sun comes back to its natal longitude, each year around the birthday. "
         "The chart of that moment describes the year ahead.\n\n"
         "Solar return ACG draws the lines of the return's planets on the world map. Natal lines describe lasting "
         "themes of a place, solar return lines those of this one year. Where a natal line and a solar return "
         "line meet, a place is doubly significant: choose the source Comparison for that."
         "\n\nThe moment of the solar return is the same everywhere on earth; only the angles and the houses "
         "differ from place to place. The map therefore shows in one picture where each planet of the return "
         "would be angular. That is exactly the question of Active Astrology in the next two topics."},
        {"Active Astrology — choosing the best location for your birthday",
         "This school chooses the place where you spend the moment of the solar return, so that favourable "
         "planets fall on its angles. Jupiter and Venus on the MC or the AC count as favourable; Mars, Saturn and "
         "the outer planets on the AC, or a heavy occupation of houses I, VI and XII, are avoided.\n\n"
         "The practice rests on the old rule that the solar return holds for the place where you are at its "
         "moment. It was worked out in the twentieth century and applied on a large scale. The buttons for the "
         "best solar and lunar locations search for such places."},
        {"Active Astrology — practical planning and critical considerations",
         "You must be at the chosen place at the exact moment of the solar return; most practitioners travel a "
         "day early and stay a few days. A clear shift of the houses usually needs a journey across several time "
         "zones.\n\n"
         "Plan months ahead: flights, lodging and a spare day. If you cannot travel, consciously live out the "
         "symbol of a favourable planet.\n\n"
         "The choice of place changes only the houses of the solar return. Transits and progressions stay the "
         "same wherever you are."
         "\n\nBe critical about the birth time as well: an error of four minutes already shifts the angles of "
         "the solar return by a degree or more. With an uncertain birth time, a fine choice between two "
         "places therefore makes little sense."},
    };
}

EducatieSecties AstrocartografieEducatieContent::BeginnerEn()
{
    return {
        {"What is an astrocartography map?",
         "The map shows where on earth each planet of your birth stood on an angle of the chart: rising, at its "
         "highest point, setting or at its lowest point. So every planet gets four lines.\n\n"
         "A line points a direction, it is no guarantee: it tells which theme plays more strongly at that place."},
        {"How do you read an AC line versus an MC line?",
         "On an AC line the planet colours how you come across: your presence, your energy, your personality. On "
         "an MC line it colours your career, your name and your place in the world.\n\n"
         "A DC line is about relationships and partners, an IC line about home, family and feeling rooted."},
        {"Planet lines — what are you looking for?",
         "For love: Venus, and the Moon on the DC.\n"
         "For career: the Sun, Jupiter and Saturn on the MC.\n"
         "For a home: the Moon and Venus on the IC.\n"
         "For adventure: Uranus and Jupiter.\n"
         "For inner growth: Neptune, Pluto and Chiron.\n\n"
         "No line is good or bad in itself: it depends on what you are looking for."},
        {"Pitfalls — a Saturn line is not 'bad'",
         "Every planet has supportive and challenging sides. A Saturn line can feel heavy, but it also helps to "
         "build something lasting; a Jupiter line can give too much of a good thing.\n\n"
         "How the planet stands in your natal chart matters. Use the map to explore, not to warn."},
        {"How do you use the map in practice?", "1. Click a line and read the explanation in the panel beside it.\n"
                                                "2. Switch planets off to make the map clearer.\n"
                                                "3. Start from the planets that are active in your life now.\n"
                                                "4. Zoom into a region with the mouse wheel or the buttons.\n"
                                                "5. Combine with transits and progressions."},
        {"Common mistakes when reading the map",
         "Dividing planets into good and bad ones.\n"
         "Thinking a planet does the same on every angle.\n"
         "Dismissing lines over the sea: a nearby coast or island can still fall under them.\n"
         "Overlooking parans and crossings.\n"
         "Looking for one perfect place.\n"
         "Reading the map apart from the birth chart."},
        {"What is an active solar return?",
         "The solar return is the moment the Sun comes back to its place at your birth, around your birthday. The "
         "chart of that moment differs from place to place, because the houses and the angles depend on the "
         "place.\n\n"
         "In an active solar return you travel to a chosen place for your birthday, so that the return falls more "
         "favourably there. The technique comes from the European solar return astrology of the twentieth "
         "century."},
        {"Which planets do you want angular in your solar return?",
         "The four angles of the solar return are the AC, the MC, the DC and the IC. Jupiter, Venus and the Sun on "
         "the MC or the AC count as favourable. Mars, Saturn, Uranus, Neptune and Pluto on the AC are better "
         "avoided.\n\n"
         "Take this as a starting point, not a fixed rule: the year also depends on your transits and "
         "progressions."},
    };
}

// ---- German ----------------------------------------------------------------------------------

EducatieSecties AstrocartografieEducatieContent::AstroloogDe()
{
    return {
        {"Astrokartografie — was ist das?",
         "Die Astrokartografie legt das Geburtshoroskop auf die Weltkarte: Für jeden Planeten sieht man, wo er im "
         "Augenblick der Geburt auf einer der vier Achsen stand. Ihre Form erhielt die Methode in den 1970er-Jahren, "
         "als Computer solche Karten erstmals schnell zeichnen konnten.\n\n"
         "Der Grundgedanke: Ein Planet, der an einem Ort eckständig war, spricht dort stärker. Lesen Sie die Karte "
         "beschreibend, nicht als Schicksal. Psychologisch arbeitende Astrologen sehen darin Themen, die an einem "
         "Ort hervortreten; klassisch arbeitende wägen auch den Zustand des Planeten im Radix.\n\n"
         "Sternwald zeichnet die zehn klassischen Planeten und Chiron. Schalten Sie einen Planeten in der Liste "
         "links aus, um die Karte zu beruhigen."},
        {"Die vier Linientypen — AC, DC, MC und IC",
         "Jeder Planet ergibt vier Linien. Auf der AC-Linie geht er auf (Haus I: Auftreten, Körper, Anfang); auf "
         "der MC-Linie kulminiert er (Haus X: Beruf, Ruf, Ziele); auf der DC-Linie geht er unter (Haus VII: "
         "Partner, Gegenüber, Verträge); auf der IC-Linie steht er am tiefsten Punkt (Haus IV: Heim, Familie, "
         "Wurzeln).\n\n"
         "AC und MC wirken nach außen, DC und IC eher nach innen oder über andere. MC- und IC-Linien verlaufen "
         "entlang der Meridiane von Nord nach Süd; AC- und DC-Linien sind gekrümmt, weil der Aufgang eines "
         "Planeten von der geografischen Breite abhängt."
         "\n\nDie vier Linien eines Planeten gehören zusammen: Die MC- und die IC-Linie liegen immer 180° "
         "Länge auseinander, und die AC- und die DC-Linie verlaufen dazwischen und treffen sich in hohen "
         "Breiten. Liegt die AC-Linie eines Planeten nahe an der MC-Linie eines anderen, sind an diesem Ort "
         "zwei Achsen zugleich aktiv."},
        {"Orbis — wie weit wirkt eine Linie?",
         "Eine Linie ist keine scharfe Grenze, sondern die Mitte einer Zone, deren Wirkung mit der Entfernung "
         "abnimmt. Ältere Quellen nannten mehrere hundert Meilen; neuere Werke rechnen eher mit 150 bis 300 "
         "Kilometern, für eine deutlich spürbare Wirkung manchmal mit der Hälfte.\n\n"
         "Eine allgemein anerkannte Kernzone gibt es nicht. Auch die Dauer des Aufenthalts zählt: Wer dort wohnt, "
         "spürt eine Linie weiter entfernt als jemand, der eine Woche bleibt. Sternwald zeichnet keine Orbiszone; "
         "beurteilen Sie den Abstand selbst."
         "\n\nMessen Sie den Abstand in Kilometern und nicht in Grad auf der Karte. Ein Längengrad ist am "
         "Äquator etwa 111 km breit, auf 52° Breite aber nur noch rund 68 km. Eine Linie, die auf der Karte "
         "gleich weit von zwei Städten entfernt scheint, kann in Wirklichkeit näher an der nördlicheren der "
         "beiden liegen."},
        {"Parans — Planetenkreuzungen auf einer Breite",
         "Ein Paran entsteht, wenn zwei Planeten im selben Augenblick jeweils auf einer Achse stehen, auf "
         "verschiedenen Meridianen: der eine geht zum Beispiel auf, während der andere kulminiert. Das geschieht "
         "entlang einer ganzen Breite. Das Wort stammt vom griechischen paranatellonta, den Sternen, die zusammen "
         "aufgehen.\n\n"
         "Klassische Parans verbinden oft einen Planeten mit einem Fixstern, die moderne Astrokartografie vor "
         "allem zwei Planeten. Lesen Sie einen Paran als Gespräch zwischen beiden Planeten, das überall auf dieser "
         "Breite mitklingt. Linien wirken nach der Länge, Parans nach der Breite; üblich ist ein Orbis von etwa "
         "einem Breitengrad.\n\n"
         "Eine Kreuzung zweier Linien auf der Karte liegt immer auf einer solchen Paran-Breite. Mit der Option "
         "Parans anzeigen zeichnet Sternwald sie als waagerechte gepunktete Linien; klicken Sie auf eine Linie, um "
         "nur die Parans dieses Planeten zu sehen."},
        {"Kartenprojektion — Equirectangular oder Mercator",
         "Jede flache Karte verzerrt die Kugel. Die flache Projektion (Equirectangular, die Voreinstellung) legt "
         "Länge und Breite auf ein gleichmäßiges Raster: MC- und IC-Linien bleiben gerade und senkrecht, und die "
         "Breitengrade liegen überall gleich weit auseinander.\n\n"
         "Mercator erhält die Winkel, dehnt aber die hohen Breiten stark, sodass AC- und DC-Linien dort steiler "
         "biegen und Polargebiete zu groß wirken. Für die Astrokartografie ist die flache Projektion daher meist "
         "die bessere Wahl; Mercator ist mit den Kacheln der Straßenkarte praktisch."},
        {"Referenzlinien — die irdischen Bezugspunkte",
         "Die Referenzlinien zeigen den Äquator, den Wendekreis des Krebses und des Steinbocks (etwa 23,5°) sowie "
         "den nördlichen und südlichen Polarkreis (etwa 66,5°).\n\n"
         "Zwischen den Wendekreisen kann die Sonne im Zenit kulminieren. Jenseits der Polarkreise gehen manche "
         "Grade des Tierkreises nicht mehr auf oder unter: Dort brechen AC- und DC-Linien ab, und die Häuser "
         "verlieren ihre gewohnte Bedeutung."
         "\n\nEin Planet kann nur auf der Breite im Zenit kulminieren, die seiner Deklination gleich ist. Für "
         "die Sonne liegt sie zwischen den Wendekreisen; der Mond kann eine Deklination von etwa 28,5° "
         "erreichen und damit etwas weiter. Die AC- und DC-Linie eines Planeten enden dort, wo er nicht mehr "
         "auf- oder untergeht, bei 90° minus seiner Deklination: Dort berühren sie seine MC- oder IC-Linie. "
         "Lesen Sie Linien in den Polargebieten deshalb mit Vorsicht."},
        {"Umzug oder Reise — zwei Anwendungen",
         "An einem Ort zu wohnen ist etwas anderes, als eine Zeit lang dort zu sein. Nach einem Umzug wirkt eine "
         "Linie jahrelang, als bleibende Farbe des Alltags; auf einer Reise bemerkt man sie eher als Episode.\n\n"
         "Eine Linie beschreibt eine Möglichkeit, nicht den einzigen Faktor: Das Radix selbst sowie die Transite "
         "und Progressionen der Zeit bestimmen mit, was geschieht. Nutzen Sie die Karte zusammen mit diesen "
         "Techniken."
         "\n\nAchten Sie bei einem Umzug auf die Linien im Umkreis von einigen hundert Kilometern um den "
         "neuen Wohnort und auf das relokalisierte Horoskop dieses Ortes: Dort fallen die Planeten in andere "
         "Häuser. Bei einer Reise zählt auch der Zeitpunkt: Ein Transit über den Planeten einer Linie während "
         "des Aufenthalts macht das Thema dieser Linie spürbarer."},
        {"Linientyp × Planet — wie Archetyp und Achse sich mischen",
         "Deuten Sie eine Linie als den Planeten, gefärbt vom Haus der Achse. Venus am AC macht anziehend und "
         "gesellschaftlich sichtbar; am MC fördert sie Beruf und Ansehen; am DC zieht sie Partner an; am IC macht "
         "sie das Zuhause harmonisch.\n\n"
         "Liegen die Linien zweier Planeten nahe beieinander (weniger als etwa 3°), mischen sich ihre Wirkungen. "
         "Klicken Sie auf eine Linie: Das Feld neben der Karte gibt die Deutung dieses Planeten auf dieser Achse."
         "\n\nSo geht es mit jedem Planeten. Saturn am MC verlangt geduldige Arbeit an einer dauerhaften "
         "Stellung; am IC kann er das Zuhause wie eine Pflicht erscheinen lassen oder ihm ein festes "
         "Fundament geben. Mars am AC gibt Tatkraft und Direktheit, am DC lebhafte, zuweilen streitbare "
         "Beziehungen. Lassen Sie den Zustand des Planeten im Geburtshoroskop, sein Zeichen und seine "
         "Aspekte, die Deutung mitbestimmen."},
        {"In mundo oder in zodiaco — zwei Berechnungsweisen",
         "In mundo rechnet mit Rektaszension und Deklination des Planeten: seinem wirklichen Ort am Himmel. In "
         "zodiaco projiziert zuerst auf die Ekliptik und verwendet nur die Länge, als hätte der Planet keine "
         "Breite.\n\n"
         "Meist unterscheiden sich beide um ein oder zwei Grad. Bei Planeten mit großer Breite, etwa Pluto oder "
         "dem Mond in seinen äußersten Stellungen, kann der Unterschied groß werden. Die übliche Astrokartografie "
         "und Sternwald rechnen in mundo; wählen Sie in zodiaco nur, wenn Sie bewusst mit Tierkreisgraden "
         "arbeiten."
         " Dieser Bildschirm bietet diese Wahl nicht: Er zeichnet die Linien immer in mundo."},
        {"Cyclo•Carto•Graphy — wann ist ein Ort aktiv?",
         "Die Zyklokartografie bringt die Zeit auf die Karte. Die progressiven persönlichen Planeten (Sonne bis "
         "Mars) und die transitierenden äußeren Planeten (Jupiter bis Pluto) erhalten Linien, die über die Welt "
         "wandern.\n\n"
         "Transitierende äußere Planeten bewegen sich langsam: Ihre Linien bleiben Wochen bis Monate bei einem "
         "Ort. Progressive Linien bewegen sich noch langsamer und prägen einen Ort über Jahre. Das stärkste Signal "
         "liegt dort, wo eine solche wandernde Linie eine Geburtslinie trifft.\n\n"
         "Wählen Sie die Quelle CCG, stellen Sie das Datum ein oder spielen Sie die Animation ab: Die gestrichelten "
         "Linien folgen dem gewählten Datum."},
        {"Solar-ACG — das Jahreshoroskop auf der Weltkarte",
         "Das Solar ist der Augenblick, in dem die Sonne auf ihre Geburtslänge zurückkehrt, jedes Jahr um den "
         "Geburtstag. Das Horoskop dieses Augenblicks beschreibt das kommende Jahr.\n\n"
         "Solar-ACG zeichnet die Linien der Solarplaneten auf die Weltkarte. Geburtslinien beschreiben bleibende "
         "Themen eines Ortes, Solarlinien die dieses einen Jahres. Wo sich eine Geburtslinie und eine Solarlinie "
         "treffen, ist ein Ort doppelt bedeutsam: Wählen Sie dafür die Quelle Vergleich."
         "\n\nDer Augenblick des Solars ist überall auf der Erde derselbe; nur die Achsen und die Häuser "
         "unterscheiden sich von Ort zu Ort. Die Karte zeigt darum in einem Bild, wo jeder Solarplanet an "
         "einer Achse stünde. Genau das ist die Frage der Active Astrology in den beiden folgenden Themen."},
        {"Active Astrology — der beste Ort für den Geburtstag",
         "Diese Schule wählt den Ort, an dem man den Augenblick des Solars verbringt, sodass günstige Planeten auf "
         "dessen Achsen fallen. Jupiter und Venus am MC oder am AC gelten als günstig; Mars, Saturn und die "
         "äußeren Planeten am AC oder eine starke Besetzung der Häuser I, VI und XII werden gemieden.\n\n"
         "Die Praxis beruht auf der alten Regel, dass das Solar für den Ort gilt, an dem man sich in seinem "
         "Augenblick befindet. Sie wurde im zwanzigsten Jahrhundert ausgearbeitet und in großem Umfang angewandt. "
         "Die Schaltflächen für die besten Solar- und Lunar-Orte suchen solche Orte."},
        {"Active Astrology — praktische Planung und kritische Anmerkungen",
         "Man muss im genauen Augenblick des Solars am gewählten Ort sein; die meisten reisen einen Tag früher an "
         "und bleiben einige Tage. Eine deutliche Verschiebung der Häuser verlangt meist eine Reise über mehrere "
         "Zeitzonen.\n\n"
         "Planen Sie Monate im Voraus: Flüge, Unterkunft und einen Reservetag. Wer nicht reisen kann, lebt das "
         "Symbol eines günstigen Planeten bewusst aus.\n\n"
         "Die Wahl des Ortes ändert nur die Häuser des Solars. Transite und Progressionen bleiben dieselben, wo "
         "man auch ist."
         "\n\nSeien Sie auch bei der Geburtszeit kritisch: Ein Fehler von vier Minuten verschiebt die Achsen "
         "des Solars schon um ein Grad oder mehr. Bei einer unsicheren Geburtszeit hat eine feine Wahl zwischen "
         "zwei Orten darum wenig Sinn."},
    };
}

EducatieSecties AstrocartografieEducatieContent::BeginnerDe()
{
    return {
        {"Was ist eine Astrokartografie-Karte?",
         "Die Karte zeigt, wo auf der Erde jeder Planet Ihrer Geburt auf einer Achse des Horoskops stand: "
         "aufgehend, am höchsten Punkt, untergehend oder am tiefsten Punkt. So erhält jeder Planet vier "
         "Linien.\n\n"
         "Eine Linie weist eine Richtung, sie ist keine Garantie: Sie sagt, welches Thema an diesem Ort stärker "
         "spielt."},
        {"Wie liest man eine AC-Linie im Vergleich zu einer MC-Linie?",
         "Auf einer AC-Linie färbt der Planet, wie Sie wirken: Ihre Ausstrahlung, Ihre Energie, Ihre "
         "Persönlichkeit. Auf einer MC-Linie färbt er Beruf, Ruf und Ihren Platz in der Welt.\n\n"
         "Eine DC-Linie handelt von Beziehungen und Partnern, eine IC-Linie von Zuhause, Familie und dem Gefühl, "
         "verwurzelt zu sein."},
        {"Planetenlinien — was suchen Sie?",
         "Für die Liebe: Venus, und der Mond am DC.\n"
         "Für den Beruf: Sonne, Jupiter und Saturn am MC.\n"
         "Für ein Zuhause: Mond und Venus am IC.\n"
         "Für das Abenteuer: Uranus und Jupiter.\n"
         "Für inneres Wachstum: Neptun, Pluto und Chiron.\n\n"
         "Keine Linie ist an sich gut oder schlecht: Es kommt darauf an, was Sie suchen."},
        {"Fallstricke — eine Saturn-Linie ist nicht „schlecht“",
         "Jeder Planet hat unterstützende und herausfordernde Seiten. Eine Saturn-Linie kann schwer wirken, hilft "
         "aber auch, etwas Dauerhaftes aufzubauen; eine Jupiter-Linie kann zu viel des Guten geben.\n\n"
         "Wie der Planet in Ihrem Radix steht, zählt mit. Nutzen Sie die Karte zum Erkunden, nicht zum Warnen."},
        {"Wie nutzt man die Karte in der Praxis?",
         "1. Klicken Sie auf eine Linie und lesen Sie die Erklärung im Feld daneben.\n"
         "2. Schalten Sie Planeten aus, damit die Karte übersichtlich wird.\n"
         "3. Beginnen Sie mit den Planeten, die jetzt in Ihrem Leben aktiv sind.\n"
         "4. Zoomen Sie mit dem Mausrad oder den Schaltflächen in eine Gegend.\n"
         "5. Verbinden Sie die Karte mit Transiten und Progressionen."},
        {"Häufige Fehler beim Lesen der Karte",
         "Planeten in gute und schlechte einteilen.\n"
         "Glauben, ein Planet wirke auf jeder Achse gleich.\n"
         "Linien über dem Meer abtun: Eine nahe Küste oder Insel kann trotzdem darunter fallen.\n"
         "Parans und Kreuzungen übersehen.\n"
         "Den einen perfekten Ort suchen.\n"
         "Die Karte getrennt vom Geburtshoroskop lesen."},
        {"Was ist eine gezielte Solarreise?",
         "Das Solar ist der Augenblick, in dem die Sonne an ihren Ort bei Ihrer Geburt zurückkehrt, um Ihren "
         "Geburtstag. Das Horoskop dieses Augenblicks ist an jedem Ort anders, weil Häuser und Achsen vom Ort "
         "abhängen.\n\n"
         "Bei einer gezielten Solarreise fahren Sie zum Geburtstag an einen gewählten Ort, damit das Solar dort "
         "günstiger fällt. Die Technik stammt aus der europäischen Solarastrologie des zwanzigsten Jahrhunderts."},
        {"Welche Planeten möchten Sie im Solar eckständig haben?",
         "Die vier Achsen des Solars sind AC, MC, DC und IC. Jupiter, Venus und die Sonne am MC oder am AC gelten "
         "als günstig. Mars, Saturn, Uranus, Neptun und Pluto am AC meidet man lieber.\n\n"
         "Sehen Sie das als Ausgangspunkt, nicht als feste Regel: Das Jahr hängt auch von Ihren Transiten und "
         "Progressionen ab."},
    };
}

// ---- French ----------------------------------------------------------------------------------

EducatieSecties AstrocartografieEducatieContent::AstroloogFr()
{
    return {
        {"Astrocartographie — qu'est-ce que c'est ?",
         "L'astrocartographie pose le thème natal sur la carte du monde : pour chaque planète, on voit où elle se "
         "trouvait sur l'un des quatre angles au moment de la naissance. La méthode a pris forme dans les années "
         "1970, quand les ordinateurs ont pu tracer rapidement de telles cartes.\n\n"
         "L'idée de base : une planète angulaire en un lieu s'y exprime plus fortement. Lisez la carte de façon "
         "descriptive, non comme un destin. Les astrologues de l'école psychologique y voient des thèmes qui "
         "ressortent en un lieu ; ceux de l'école classique pèsent aussi l'état de la planète dans le thème "
         "natal.\n\n"
         "Sternwald trace les dix planètes classiques et Chiron. Désactivez une planète dans la liste de gauche "
         "pour alléger la carte."},
        {"Les quatre types de lignes — AC, DC, MC et IC",
         "Chaque planète donne quatre lignes. Sur la ligne AC elle se lève (maison I : l'allure, le corps, les "
         "débuts) ; sur la ligne MC elle culmine (maison X : la carrière, la réputation, les buts) ; sur la ligne "
         "DC elle se couche (maison VII : les partenaires, les adversaires, les contrats) ; sur la ligne IC elle "
         "est au plus bas (maison IV : le foyer, la famille, les racines).\n\n"
         "AC et MC agissent vers l'extérieur, DC et IC plutôt vers l'intérieur ou par les autres. Les lignes MC et "
         "IC suivent les méridiens du nord au sud ; les lignes AC et DC sont courbes, car le lever d'une planète "
         "dépend de la latitude."
         "\n\nLes quatre lignes d'une planète vont ensemble\u00A0: les lignes MC et IC sont toujours à 180° "
         "de longitude l'une de l'autre, et les lignes AC et DC passent entre elles et se rejoignent aux "
         "hautes latitudes. Là où la ligne AC d'une planète passe près de la ligne MC d'une autre, deux "
         "angles sont actifs à la fois en ce lieu."},
        {"Orbe — jusqu'où agit une ligne ?",
         "Une ligne n'est pas une frontière nette mais le milieu d'une zone dont l'effet diminue avec la distance. "
         "Les sources anciennes parlaient de plusieurs centaines de milles ; les ouvrages récents comptent plutôt "
         "150 à 300 kilomètres, parfois la moitié pour un effet nettement ressenti.\n\n"
         "Il n'existe pas de zone centrale admise par tous. La durée du séjour compte aussi : qui habite un lieu "
         "ressent une ligne plus loin que qui y passe une semaine. Sternwald ne trace pas de zone d'orbe ; jugez "
         "vous-même la distance."
         "\n\nMesurez la distance en kilomètres et non en degrés sur la carte. Un degré de longitude mesure "
         "environ 111 km à l'équateur, mais seulement quelque 68 km à 52° de latitude. Une ligne qui semble à "
         "égale distance de deux villes sur la carte peut en réalité être plus proche de la plus "
         "septentrionale des deux."},
        {"Parans — croisements de planètes en latitude",
         "Un paran naît quand deux planètes sont chacune sur un angle au même moment, sur des méridiens "
         "différents : l'une se lève, par exemple, pendant que l'autre culmine. Cela se produit le long d'une "
         "latitude entière. Le mot vient du grec paranatellonta, les étoiles qui se lèvent ensemble.\n\n"
         "Les parans classiques relient souvent une planète à une étoile fixe, l'astrocartographie moderne surtout "
         "deux planètes. Lisez un paran comme un dialogue entre les deux planètes qui résonne partout sur cette "
         "latitude. Les lignes agissent selon la longitude, les parans selon la latitude ; un orbe d'environ un "
         "degré de latitude est d'usage.\n\n"
         "Un croisement de deux lignes sur la carte se trouve toujours sur une telle latitude de paran. Avec "
         "l'option Afficher les parans, Sternwald les trace en lignes pointillées horizontales ; cliquez sur une "
         "ligne pour ne voir que les parans de cette planète."},
        {"Projection — équirectangulaire ou Mercator",
         "Toute carte plane déforme le globe. La projection plate (équirectangulaire, par défaut) place longitude "
         "et latitude sur une grille régulière : les lignes MC et IC restent droites et verticales, et les "
         "latitudes sont partout également espacées.\n\n"
         "Mercator conserve les angles mais étire fortement les hautes latitudes : les lignes AC et DC s'y "
         "courbent davantage et les régions polaires paraissent trop grandes. Pour l'astrocartographie, la "
         "projection plate est donc en général le meilleur choix ; Mercator est pratique avec les tuiles de la "
         "carte routière."},
        {"Lignes de référence — les repères terrestres",
         "Les lignes de référence montrent l'équateur, les tropiques du Cancer et du Capricorne (environ 23,5°) et "
         "les cercles polaires arctique et antarctique (environ 66,5°).\n\n"
         "Entre les tropiques, le Soleil peut culminer au zénith. Au-delà des cercles polaires, certains degrés du "
         "zodiaque ne se lèvent ou ne se couchent plus : les lignes AC et DC s'y interrompent et les maisons "
         "perdent leur sens habituel."
         "\n\nUne planète ne peut culminer au zénith qu'à la latitude égale à sa déclinaison. Pour le Soleil, "
         "elle se situe entre les tropiques\u00A0; la Lune peut atteindre une déclinaison d'environ 28,5° et "
         "donc aller un peu au-delà. Les lignes AC et DC d'une planète s'arrêtent là où elle ne se lève ni ne "
         "se couche plus, à 90° moins sa déclinaison\u00A0: elles y touchent sa ligne MC ou IC. Lisez donc "
         "avec prudence les lignes des régions polaires."},
        {"S'installer ou voyager — deux usages",
         "Habiter un lieu n'est pas la même chose qu'y séjourner un temps. Après un déménagement, une ligne agit "
         "pendant des années, comme une couleur durable du quotidien ; en voyage, on la perçoit plutôt comme un "
         "épisode.\n\n"
         "Une ligne décrit un potentiel, non le seul facteur : le thème natal lui-même, les transits et les "
         "progressions du moment décident aussi de ce qui arrive. Utilisez la carte avec ces techniques."
         "\n\nPour un déménagement, regardez les lignes à quelques centaines de kilomètres du nouveau "
         "domicile et le thème relocalisé de ce lieu\u00A0: les planètes y tombent dans d'autres maisons. "
         "Pour un voyage, le moment compte aussi\u00A0: un transit sur la planète d'une ligne pendant le "
         "séjour rend le thème de cette ligne plus sensible."},
        {"Type de ligne × planète — quand archétype et angle se mêlent",
         "Interprétez une ligne comme la planète colorée par la maison de l'angle. Vénus à l'AC rend attirant et "
         "visible en société ; au MC elle sert la carrière et la réputation ; au DC elle attire des partenaires ; "
         "à l'IC elle rend le foyer harmonieux.\n\n"
         "Quand les lignes de deux planètes sont proches (moins d'environ 3°), leurs effets se mêlent. Cliquez sur "
         "une ligne : le panneau à côté de la carte donne l'interprétation de cette planète sur cet angle."
         "\n\nIl en va de même pour chaque planète. Saturne au MC demande un travail patient vers une "
         "position durable\u00A0; à l'IC, il peut faire du foyer un devoir ou lui donner une base solide. "
         "Mars à l'AC donne de l'élan et de la franchise, au DC des relations vives mais parfois "
         "conflictuelles. Laissez l'état de la planète dans le thème natal, son signe et ses aspects, colorer "
         "l'interprétation."},
        {"In mundo ou in zodiaco — deux méthodes de calcul",
         "In mundo calcule avec l'ascension droite et la déclinaison de la planète : sa place réelle dans le ciel. "
         "In zodiaco projette d'abord sur l'écliptique et n'utilise que la longitude, comme si la planète n'avait "
         "pas de latitude.\n\n"
         "En général, les deux diffèrent d'un ou deux degrés. Pour les planètes de forte latitude, comme Pluton "
         "ou la Lune à ses extrêmes, l'écart peut devenir grand. L'astrocartographie courante et Sternwald "
         "calculent in mundo ; ne choisissez in zodiaco que si vous travaillez délibérément avec les degrés du "
         "zodiaque."
         " Cet écran ne propose pas ce choix\u00A0: il trace toujours les lignes in mundo."},
        {"Cyclo•Carto•Graphy — quand un lieu est-il actif ?",
         "La cyclocartographie ajoute le temps à la carte. Les planètes personnelles progressées (du Soleil à "
         "Mars) et les planètes lentes en transit (de Jupiter à Pluton) reçoivent des lignes qui se déplacent sur "
         "le monde.\n\n"
         "Les planètes lentes en transit avancent peu : leurs lignes restent des semaines ou des mois près d'un "
         "lieu. Les lignes progressées vont plus lentement encore et marquent un lieu pendant des années. Le "
         "signal le plus fort se trouve là où une telle ligne mobile rencontre une ligne natale.\n\n"
         "Choisissez la source CCG, réglez la date ou lancez l'animation : les lignes tiretées suivent la date "
         "choisie."},
        {"ACG de révolution solaire — le thème annuel sur la carte du monde",
         "La révolution solaire est le moment où le Soleil revient à sa longitude natale, chaque année autour de "
         "l'anniversaire. Le thème de ce moment décrit l'année à venir.\n\n"
         "L'ACG de révolution solaire trace les lignes des planètes de la révolution sur la carte du monde. Les "
         "lignes natales décrivent les thèmes durables d'un lieu, celles de la révolution ceux de cette seule "
         "année. Là où une ligne natale et une ligne de révolution se rencontrent, un lieu compte doublement : "
         "choisissez pour cela la source Comparaison."
         "\n\nLe moment de la révolution solaire est le même partout sur Terre\u00A0; seuls les angles et les "
         "maisons changent d'un lieu à l'autre. La carte montre donc d'un seul coup d'œil où chaque planète "
         "de la révolution serait angulaire. C'est précisément la question de l'Active Astrology dans les "
         "deux sujets suivants."},
        {"Active Astrology — choisir le meilleur lieu pour son anniversaire",
         "Cette école choisit le lieu où l'on passe le moment de la révolution solaire, pour que des planètes "
         "favorables tombent sur ses angles. Jupiter et Vénus au MC ou à l'AC passent pour favorables ; on évite "
         "Mars, Saturne et les planètes lentes à l'AC, ou une forte occupation des maisons I, VI et XII.\n\n"
         "La pratique repose sur la règle ancienne selon laquelle la révolution vaut pour le lieu où l'on se "
         "trouve à son moment. Elle a été développée au vingtième siècle et appliquée à grande échelle. Les "
         "boutons des meilleurs lieux solaires et lunaires cherchent de tels lieux."},
        {"Active Astrology — planification pratique et réserves critiques",
         "Il faut être au lieu choisi au moment exact de la révolution solaire ; la plupart des praticiens "
         "arrivent la veille et restent quelques jours. Un net déplacement des maisons demande le plus souvent un "
         "voyage à travers plusieurs fuseaux horaires.\n\n"
         "Prévoyez des mois à l'avance : vols, logement et un jour de réserve. Si vous ne pouvez pas voyager, "
         "vivez consciemment le symbole d'une planète favorable.\n\n"
         "Le choix du lieu ne change que les maisons de la révolution. Les transits et les progressions restent "
         "les mêmes, où que vous soyez."
         "\n\nSoyez aussi critique sur l'heure de naissance\u00A0: une erreur de quatre minutes décale déjà "
         "les angles de la révolution solaire d'un degré ou plus. Avec une heure de naissance incertaine, un "
         "choix fin entre deux lieux a donc peu de sens."},
    };
}

EducatieSecties AstrocartografieEducatieContent::BeginnerFr()
{
    return {
        {"Qu'est-ce qu'une carte d'astrocartographie ?",
         "La carte montre où, sur la Terre, chaque planète de votre naissance se trouvait sur un angle du thème : "
         "se levant, au plus haut, se couchant ou au plus bas. Chaque planète reçoit ainsi quatre lignes.\n\n"
         "Une ligne indique une direction, non une garantie : elle dit quel thème joue plus fort en ce lieu."},
        {"Comment lire une ligne AC par rapport à une ligne MC ?",
         "Sur une ligne AC, la planète colore la façon dont vous apparaissez : votre présence, votre énergie, "
         "votre personnalité. Sur une ligne MC, elle colore votre carrière, votre réputation et votre place dans "
         "le monde.\n\n"
         "Une ligne DC parle des relations et des partenaires, une ligne IC du foyer, de la famille et du "
         "sentiment d'être enraciné."},
        {"Lignes planétaires — que cherchez-vous ?",
         "Pour l'amour : Vénus, et la Lune au DC.\n"
         "Pour la carrière : le Soleil, Jupiter et Saturne au MC.\n"
         "Pour un foyer : la Lune et Vénus à l'IC.\n"
         "Pour l'aventure : Uranus et Jupiter.\n"
         "Pour la croissance intérieure : Neptune, Pluton et Chiron.\n\n"
         "Aucune ligne n'est bonne ou mauvaise en soi : tout dépend de ce que vous cherchez."},
        {"Pièges — une ligne de Saturne n'est pas « mauvaise »",
         "Chaque planète a des côtés porteurs et des côtés exigeants. Une ligne de Saturne peut sembler lourde, "
         "mais elle aide aussi à bâtir quelque chose de durable ; une ligne de Jupiter peut donner trop d'une "
         "bonne chose.\n\n"
         "La façon dont la planète se trouve dans votre thème natal compte. Servez-vous de la carte pour explorer, "
         "non pour mettre en garde."},
        {"Comment utiliser la carte en pratique ?",
         "1. Cliquez sur une ligne et lisez l'explication dans le panneau voisin.\n"
         "2. Désactivez des planètes pour rendre la carte plus claire.\n"
         "3. Partez des planètes actives dans votre vie en ce moment.\n"
         "4. Zoomez sur une région avec la molette ou les boutons.\n"
         "5. Combinez avec les transits et les progressions."},
        {"Erreurs fréquentes dans la lecture de la carte",
         "Classer les planètes en bonnes et mauvaises.\n"
         "Croire qu'une planète agit de même sur chaque angle.\n"
         "Écarter les lignes en mer : une côte ou une île proche peut en relever.\n"
         "Négliger les parans et les croisements.\n"
         "Chercher un lieu parfait.\n"
         "Lire la carte sans le thème natal."},
        {"Qu'est-ce qu'une révolution solaire choisie ?",
         "La révolution solaire est le moment où le Soleil revient à sa place de votre naissance, autour de votre "
         "anniversaire. Le thème de ce moment diffère d'un lieu à l'autre, car les maisons et les angles dépendent "
         "du lieu.\n\n"
         "Pour une révolution solaire choisie, vous partez pour votre anniversaire vers un lieu choisi, afin que "
         "la révolution y tombe plus favorablement. La technique vient de l'astrologie européenne des révolutions "
         "solaires du vingtième siècle."},
        {"Quelles planètes voulez-vous angulaires dans votre révolution solaire ?",
         "Les quatre angles de la révolution solaire sont l'AC, le MC, le DC et l'IC. Jupiter, Vénus et le Soleil "
         "au MC ou à l'AC passent pour favorables. Il vaut mieux éviter Mars, Saturne, Uranus, Neptune et Pluton à "
         "l'AC.\n\n"
         "Prenez cela comme un point de départ, non comme une règle fixe : l'année dépend aussi de vos transits "
         "et de vos progressions."},
    };
}

} // namespace vdv
