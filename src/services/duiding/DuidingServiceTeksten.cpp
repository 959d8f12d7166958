// The texts of the service: lookups in the compiled tables, the aspect sentences with their
// vocabulary, and the fixed framing of the report.

#include "core/text/Unicode.h"
#include "core/text/Utf8.h"
#include "services/duiding/DuidingService.h"
#include "services/duiding/DuidingTekstCel.h"

#include <algorithm>

namespace vdv {

namespace {

using Talen = std::array<std::string_view, 4>;

// One row of vocabulary: the point is the key, the two Talen hold its wording in the language
// order that Taal() numbers. Woorden() looks the row up by value, so the rows may stand in any
// order, but a second row for the same point would never be reached.
struct PuntWoorden {
    // Compared for equality by Woorden(); it is not an index, so the numeric values of AstroPoint
    // do not matter to this table.
    AstroPoint Punt;
    // Written as it reads in the middle of a sentence, with its article where it takes one, as in
    // "de Zon" or "l'Ascendant". When a template opens with the name, MetHoofdletter supplies the
    // capital afterwards.
    Talen Naam;
    // A phrase without a closing full stop, because the templates set it between parentheses or
    // after a colon. It has to read well in both places, since the report and the narrative
    // sentences share it.
    Talen Thema;
};

// The vocabulary of the aspect sentences, Dutch first, then English, German and French.
constexpr std::array<PuntWoorden, 24> kPuntWoorden = {{
    {AstroPoint::Zon,
     {"de Zon", "the Sun", "die Sonne", "le Soleil"},
     {"je vitale kern en wil om te schijnen", "your vital core and your will to shine",
      "Ihr lebendiger Kern und Ihr Wille zu strahlen", "votre noyau vital et votre volonté de briller"}},
    {AstroPoint::Maan,
     {"de Maan", "the Moon", "der Mond", "la Lune"},
     {"je gevoelsleven en behoefte aan geborgenheid", "your emotional life and your need for shelter",
      "Ihr Gefühlsleben und Ihr Bedürfnis nach Geborgenheit", "votre vie émotionnelle et votre besoin d'abri"}},
    {AstroPoint::Mercurius,
     {"Mercurius", "Mercury", "Merkur", "Mercure"},
     {"de manier waarop je denkt en verbindt", "the way you think and make connections",
      "Ihre Art zu denken und Verbindungen herzustellen", "votre manière de penser et de relier"}},
    {AstroPoint::Venus,
     {"Venus", "Venus", "Venus", "Vénus"},
     {"wat je aantrekt en hoe je liefhebt", "what attracts you and how you love",
      "das, was Sie anzieht, und die Art, wie Sie lieben", "ce qui vous attire et votre façon d'aimer"}},
    {AstroPoint::Mars,
     {"Mars", "Mars", "Mars", "Mars"},
     {"je actiekracht en de manier waarop je opkomt voor jezelf",
      "your drive to act and the way you stand up for yourself",
      "Ihre Tatkraft und die Art, wie Sie für sich eintreten",
      "votre force d'action et votre manière de vous défendre"}},
    {AstroPoint::Jupiter,
     {"Jupiter", "Jupiter", "Jupiter", "Jupiter"},
     {"je drang naar groei, zin en ruimte", "your urge for growth, meaning and room",
      "Ihr Drang nach Wachstum, Sinn und Weite", "votre élan vers la croissance, le sens et l'espace"}},
    {AstroPoint::Saturnus,
     {"Saturnus", "Saturn", "Saturn", "Saturne"},
     {"je verantwoordelijkheidsgevoel en de grenzen die je stelt",
      "your sense of responsibility and the limits you set", "Ihr Verantwortungsgefühl und die Grenzen, die Sie setzen",
      "votre sens des responsabilités et les limites que vous posez"}},
    {AstroPoint::Uranus,
     {"Uranus", "Uranus", "Uranus", "Uranus"},
     {"je behoefte aan vrijheid en verandering", "your need for freedom and change",
      "Ihr Bedürfnis nach Freiheit und Veränderung", "votre besoin de liberté et de changement"}},
    {AstroPoint::Neptunus,
     {"Neptunus", "Neptune", "Neptun", "Neptune"},
     {"je gevoeligheid voor het onzichtbare en je dromen", "your sensitivity to the unseen and your dreams",
      "Ihr Gespür für das Unsichtbare und Ihre Träume", "votre sensibilité à l'invisible et vos rêves"}},
    {AstroPoint::Pluto,
     {"Pluto", "Pluto", "Pluto", "Pluton"},
     {"de diepe krachten van transformatie in je leven", "the deep forces of transformation in your life",
      "die tiefen Kräfte der Wandlung in Ihrem Leben", "la force profonde de transformation dans votre vie"}},
    {AstroPoint::Knoop,
     {"de Noordknoop", "the North Node", "der Nordknoten", "le Nœud Nord"},
     {"de richting waarin je groeit, voorbij het vertrouwde", "your growth beyond the familiar",
      "die Richtung, in die Sie wachsen, über das Vertraute hinaus",
      "la direction dans laquelle vous grandissez au-delà de ce qui vous est familier"}},
    {AstroPoint::Chiron,
     {"Chiron", "Chiron", "Chiron", "Chiron"},
     {"de plek waar pijn en heling elkaar raken", "the place where pain and healing touch",
      "die Stelle, an der sich Schmerz und Heilung berühren", "l'endroit où la douleur et la guérison se rejoignent"}},
    {AstroPoint::ZwarteMaanGemiddeld,
     {"de Zwarte Maan", "the Black Moon", "der Schwarze Mond", "la Lune Noire"},
     {"de plek waar je je niet gezien of gehoord voelt", "the place where you feel unseen or unheard",
      "die Stelle, an der Sie sich nicht gesehen oder gehört fühlen",
      "l'endroit où personne ne semble vous voir ni vous entendre"}},
    {AstroPoint::ZwarteMaanGecorrigeerd,
     {"de Gecorrigeerde Zwarte Maan", "the corrected Black Moon", "der korrigierte Schwarze Mond",
      "la Lune Noire corrigée"},
     {"een fijnere laag van de pijn om niet gezien of gehoord te worden",
      "a finer layer of the pain of going unseen or unheard",
      "eine feinere Schicht des Schmerzes, nicht gesehen oder gehört zu werden",
      "la part la plus fine d'une douleur restée invisible"}},
    {AstroPoint::WitteMaan,
     {"de Witte Maan", "the White Moon", "der Weiße Mond", "la Lune Blanche"},
     {"de genade die jou beschermt en optilt", "the grace that protects you and lifts you up",
      "die Gnade, die Sie beschützt und aufrichtet", "la grâce qui vous protège et vous élève"}},
    {AstroPoint::Vertex,
     {"de Vertex", "the Vertex", "der Vertex", "le Vertex"},
     {"de lotmatige ontmoetingen die je pad kruisen", "the fated encounters that cross your path",
      "die schicksalhaften Begegnungen, die Ihren Weg kreuzen", "chaque rencontre du destin qui croise votre chemin"}},
    {AstroPoint::Ceres,
     {"Ceres", "Ceres", "Ceres", "Cérès"},
     {"hoe je zorgt en gevoed wilt worden", "how you care for others and want to be nourished",
      "die Art, wie Sie sorgen und genährt werden wollen", "votre façon de prendre soin et de recevoir des soins"}},
    {AstroPoint::Pallas,
     {"Pallas", "Pallas", "Pallas", "Pallas"},
     {"je vermogen om patronen te zien en te plannen", "your ability to see patterns and make plans",
      "Ihre Fähigkeit, Muster zu sehen und zu planen", "votre capacité à voir des schémas et à planifier"}},
    {AstroPoint::Juno,
     {"Juno", "Juno", "Juno", "Junon"},
     {"je toewijding aan een gelijkwaardige band", "your devotion to a bond between equals",
      "Ihre Hingabe an eine gleichwertige Bindung", "votre engagement envers un lien d'égal à égal"}},
    {AstroPoint::Vesta,
     {"Vesta", "Vesta", "Vesta", "Vesta"},
     {"waar je je met heilige focus aan wijdt", "what you devote yourself to with sacred focus",
      "das, dem Sie sich mit heiliger Konzentration widmen",
      "ce à quoi vous vous consacrez avec une attention sacrée"}},
    {AstroPoint::Ascendant,
     {"de Ascendant", "the Ascendant", "der Aszendent", "l'Ascendant"},
     {"de manier waarop je de wereld tegemoet treedt", "the way you meet the world",
      "die Art, wie Sie der Welt begegnen", "votre manière d'aller au-devant du monde"}},
    {AstroPoint::Midhemel,
     {"de Midhemel", "the Midheaven", "das Medium Coeli", "le Milieu du Ciel"},
     {"je richting in de buitenwereld en je roeping", "your direction in the outside world and your calling",
      "Ihre Richtung in der Außenwelt und Ihre Berufung", "votre direction dans le monde et votre vocation"}},
    {AstroPoint::ParsFortunae,
     {"het Gelukspunt", "the Part of Fortune", "der Glückspunkt", "la Part de Fortune"},
     {"waar het leven je vanzelf meezit", "where life goes your way of its own accord",
      "der Bereich, in dem Ihnen das Leben wie von selbst entgegenkommt", "ce qui vous porte de lui-même dans la vie"}},
    {AstroPoint::NachtPars,
     {"het Geestespunt", "the Part of Spirit", "der Geistpunkt", "la Part d'Esprit"},
     {"waar je ziel naar streeft", "what your soul strives for", "das, wonach Ihre Seele strebt",
      "ce à quoi votre âme aspire"}},
}};

// [birth chart, solar return][aspect kind in the order of kMajeur][language]
constexpr std::array<std::array<Talen, 6>, 2> kRapportSjablonen = {{
    {{
        Talen{"In je kaart vloeien {0} ({1}) en {2} ({3}) samen tot één kracht.",
              "In your chart, {0} ({1}) and {2} ({3}) flow together into one force.",
              "In Ihrem Horoskop fließen {0} ({1}) und {2} ({3}) zu einer einzigen Kraft zusammen.",
              "Dans votre thème, {0} ({1}) et {2} ({3}) se fondent en une seule force."}, // Conjunctie
        Talen{"{0} ({1}) en {2} ({3}) sluiten in je kaart moeiteloos op elkaar aan, een kans die er "
              "ligt zodra je hem pakt.",
              "In your chart, {0} ({1}) links up easily with {2} ({3}), an opportunity that is there "
              "as soon as you take it.",
              "In Ihrem Horoskop schließen {0} ({1}) und {2} ({3}) mühelos aneinander an, eine Chance, "
              "die bereitliegt, sobald Sie sie ergreifen.",
              "Dans votre thème, {0} ({1}) et {2} ({3}) s'accordent sans effort : une chance qui "
              "s'offre dès que vous la saisissez."}, // Sextiel
        Talen{"In je kaart schuurt het tussen {0} ({1}) en {2} ({3}); die wrijving zet je aan tot groei.",
              "In your chart there is friction between {0} ({1}) and {2} ({3}); that friction pushes you "
              "to grow.",
              "In Ihrem Horoskop reiben sich {0} ({1}) und {2} ({3}) aneinander; diese Reibung treibt "
              "Sie zum Wachsen an.",
              "Dans votre thème, cela frotte entre {0} ({1}) et {2} ({3}) ; cette friction vous pousse à "
              "grandir."}, // Kwadrant
        Talen{"In je kaart stromen {0} ({1}) en {2} ({3}) van nature samen.",
              "In your chart, {0} ({1}) and {2} ({3}) flow together naturally.",
              "In Ihrem Horoskop fließen {0} ({1}) und {2} ({3}) ganz natürlich ineinander.",
              "Dans votre thème, {0} ({1}) et {2} ({3}) s'accordent naturellement."}, // Trigon
        Talen{"{0} ({1}) en {2} ({3}) passen in je kaart niet vanzelf bij elkaar, je stemt ze steeds "
              "opnieuw op elkaar af.",
              "In your chart, {0} ({1}) does not fit naturally with {2} ({3}); you keep having to "
              "attune the two.",
              "In Ihrem Horoskop passen {0} ({1}) und {2} ({3}) nicht von selbst zusammen; Sie stimmen "
              "sie immer wieder neu aufeinander ab.",
              "Dans votre thème, {0} ({1}) et {2} ({3}) ne s'emboîtent pas naturellement ; vous devez "
              "sans cesse les accorder."}, // Quincunx
        Talen{"{0} ({1}) en {2} ({3}) staan in je kaart tegenover elkaar en vragen om een blijvend "
              "evenwicht.",
              "In your chart, {0} ({1}) stands opposite {2} ({3}), and the two ask for a lasting "
              "balance.",
              "In Ihrem Horoskop stehen {0} ({1}) und {2} ({3}) einander gegenüber und verlangen ein "
              "dauerhaftes Gleichgewicht.",
              "Dans votre thème, {0} ({1}) et {2} ({3}) se font face et demandent un équilibre "
              "durable."}, // Oppositie
    }},
    {{
        Talen{"Dit solaarjaar versmelten {0} ({1}) en {2} ({3}) tot één thema.",
              "This solar-return year, {0} ({1}) and {2} ({3}) merge into a single theme.",
              "In diesem Solarjahr verschmelzen {0} ({1}) und {2} ({3}) zu einem einzigen Thema.",
              "Pendant cette révolution solaire, {0} ({1}) et {2} ({3}) se fondent en un seul fil "
              "conducteur."}, // Conjunctie
        Talen{"Dit solaarjaar sluiten {0} ({1}) en {2} ({3}) soepel op elkaar aan, een opening die "
              "het jaar je biedt.",
              "This solar-return year, {0} ({1}) links up smoothly with {2} ({3}), an opening the year "
              "offers you.",
              "In diesem Solarjahr schließen {0} ({1}) und {2} ({3}) geschmeidig aneinander an, eine "
              "Öffnung, die Ihnen das Jahr bietet.",
              "Pendant cette révolution solaire, {0} ({1}) et {2} ({3}) s'accordent avec souplesse, "
              "une ouverture que l'année vous offre."}, // Sextiel
        Talen{"Dit solaarjaar botsen {0} ({1}) en {2} ({3}) net genoeg om je in beweging te krijgen.",
              "This solar-return year, {0} ({1}) clashes with {2} ({3}) just enough to get you moving.",
              "In diesem Solarjahr stoßen {0} ({1}) und {2} ({3}) gerade so weit zusammen, dass Sie in "
              "Bewegung kommen.",
              "Au cours de cette révolution solaire, {0} ({1}) et {2} ({3}) se heurtent juste assez "
              "pour vous mettre en mouvement."}, // Kwadrant
        Talen{"Dit solaarjaar lopen {0} ({1}) en {2} ({3}) harmonieus met elkaar mee.",
              "This solar-return year, {0} ({1}) and {2} ({3}) move along together in harmony.",
              "In diesem Solarjahr gehen {0} ({1}) und {2} ({3}) harmonisch Hand in Hand.",
              "Pendant cette révolution solaire, {0} ({1}) et {2} ({3}) avancent en harmonie."}, // Trigon
        Talen{"Dit solaarjaar vragen {0} ({1}) en {2} ({3}) om een steeds hernieuwde aanpassing aan "
              "elkaar.",
              "This solar-return year, {0} ({1}) and {2} ({3}) ask for an adjustment to each other that "
              "keeps being renewed.",
              "In diesem Solarjahr fordern {0} ({1}) und {2} ({3}) eine immer neue Anpassung aneinander.",
              "Au cours de cette révolution solaire, {0} ({1}) et {2} ({3}) demandent un ajustement "
              "mutuel sans cesse renouvelé."}, // Quincunx
        Talen{"Dit solaarjaar trekken {0} ({1}) en {2} ({3}) naar tegengestelde kanten, op zoek naar "
              "balans.",
              "This solar-return year, {0} ({1}) and {2} ({3}) pull in opposite directions, looking "
              "for balance.",
              "In diesem Solarjahr ziehen {0} ({1}) und {2} ({3}) in entgegengesetzte Richtungen, auf "
              "der Suche nach Ausgleich.",
              "Pendant cette révolution solaire, {0} ({1}) et {2} ({3}) tirent en sens contraires, en "
              "quête d'équilibre."}, // Oppositie
    }},
}};

// [birth chart, solar return][aspect kind in the order of kMajeur][language]
constexpr std::array<std::array<Talen, 6>, 2> kVerhaalSjablonen = {{
    {{
        Talen{"Vanbinnen voel je het samensmelten tot één kracht: {0} samen met {1}.",
              "Inside you feel it fuse into one force: {0} together with {1}.",
              "Innerlich spüren Sie, wie es zu einer einzigen Kraft verschmilzt: {0}, untrennbar damit verwoben {1}.",
              "Au fond de vous, deux forces se fondent en une seule : {0} aux côtés de {1}."}, // Conjunctie
        Talen{"Er ligt een kans klaar die je moeiteloos kunt grijpen: {0} naast {1}.",
              "There is an opportunity waiting that you can seize with ease: {0} alongside {1}.",
              "Eine Chance liegt bereit, die Sie ohne Mühe ergreifen können: {0}, daneben {1}.",
              "Une occasion vous attend, facile à saisir : {0} aux côtés de {1}."}, // Sextiel
        Talen{"Er zit een wrijving die je aanzet tot groei: {0} tegenover {1}.",
              "There is a friction that pushes you to grow: {0} against {1}.",
              "Es gibt eine Reibung, die Sie zum Wachsen antreibt: {0}, dagegen {1}.",
              "Une friction vous pousse à grandir : {0} face à {1}."}, // Kwadrant
        Talen{"Moeiteloos voel je het meestromen, alsof het nooit anders is geweest: {0} samen met {1}.",
              "You feel it flow along effortlessly, as if it had always been that way: {0} together with {1}.",
              "Mühelos spüren Sie es mitfließen, als wäre es nie anders gewesen: {0}, im Einklang damit {1}.",
              "Tout coule de source, comme si cela n'avait jamais été autrement : {0} aux côtés de {1}."}, // Trigon
        Talen{"Iets bij jou past niet vanzelf in elkaar en vraagt om steeds nieuwe afstemming: {0} tegenover {1}.",
              "Something in you does not naturally fit together and keeps asking for new attunement: {0} against "
              "{1}.",
              "Etwas in Ihnen fügt sich nicht ohne Weiteres zusammen und verlangt nach immer neuer Abstimmung: "
              "{0}, dagegen {1}.",
              "Quelque chose en vous ne s'emboîte pas de lui-même et demande un accord toujours renouvelé : {0} "
              "face à {1}."}, // Quincunx
        Talen{"Er is een aanhoudende trek naar twee kanten, op zoek naar een evenwicht dat je telkens opnieuw "
              "vindt: {0} tegenover {1}.",
              "There is a constant pull in two directions, in search of a balance you find again and again: {0} "
              "against {1}.",
              "Es gibt einen anhaltenden Zug in zwei Richtungen, auf der Suche nach einem Gleichgewicht, das Sie "
              "immer wieder neu finden: {0}, auf der anderen Seite {1}.",
              "Deux forces vous tiraillent sans relâche et cherchent un équilibre que vous devez toujours "
              "retrouver : {0} face à {1}."}, // Oppositie
    }},
    {{
        Talen{"Dit jaar voel je het versmelten tot één thema: {0} samen met {1}.",
              "This year you feel it merge into a single theme: {0} together with {1}.",
              "In diesem Jahr spüren Sie, wie es zu einem einzigen Thema verschmilzt: {0}, untrennbar damit verwoben "
              "{1}.",
              "Cette année, deux forces se fondent en un seul fil conducteur : {0} aux côtés de {1}."}, // Conjunctie
        Talen{"Een kans ligt dit jaar voor het grijpen: {0} naast {1}.",
              "An opportunity is there for the taking this year: {0} alongside {1}.",
              "Eine Chance liegt in diesem Jahr zum Greifen bereit: {0}, daneben {1}.",
              "Cette année, une occasion est à portée de main : {0} aux côtés de {1}."}, // Sextiel
        Talen{"Er zit dit jaar wrijving, precies genoeg om je in beweging te krijgen: {0} tegenover {1}.",
              "There is friction this year, just enough to get you moving: {0} against {1}.",
              "In diesem Jahr gibt es Reibung, gerade genug, um Sie in Bewegung zu bringen: {0}, dagegen {1}.",
              "Cette année, une friction se fait sentir, juste assez pour vous mettre en mouvement : {0} face à "
              "{1}."}, // Kwadrant
        Talen{"Moeiteloos voel je het meelopen dit jaar: {0} samen met {1}.",
              "This year you feel it move along effortlessly: {0} together with {1}.",
              "Mühelos spüren Sie es in diesem Jahr mitgehen: {0}, im Einklang damit {1}.",
              "Cette année, tout avance de concert sans effort : {0} aux côtés de {1}."}, // Trigon
        Talen{"Dit jaar vraagt het telkens om een nieuwe aanpassing: {0} tegenover {1}.",
              "This year it keeps asking for a new adjustment: {0} against {1}.",
              "In diesem Jahr verlangt es immer wieder eine neue Anpassung: {0}, dagegen {1}.",
              "Cette année, il faut sans cesse un nouvel ajustement : {0} face à {1}."}, // Quincunx
        Talen{"Dit jaar trek je naar tegengestelde kanten, op zoek naar een nieuw evenwicht: {0} tegenover {1}.",
              "This year you are pulled in opposite directions, in search of a new balance: {0} against {1}.",
              "In diesem Jahr zieht es Sie in entgegengesetzte Richtungen, auf der Suche nach einem neuen "
              "Gleichgewicht: {0}, auf der anderen Seite {1}.",
              "Cette année, deux pôles tirent dans des directions contraires, à la recherche d'un nouvel "
              "équilibre : {0} face à {1}."}, // Oppositie
    }},
}};

// SemiSextiel, SemiKwadrant, SesquiKwadrant. Each phrase is written to stand inside its frame, so
// it begins in lower case; the sentence gets its capital once it is framed.
constexpr std::array<Talen, 3> kMineurZinnen = {{
    Talen{"een zachte aanpassing die om een kleine, bewuste stap vraagt",
          "a gentle adjustment that asks for a small, conscious step",
          "eine sanfte Anpassung, die einen kleinen, bewussten Schritt verlangt",
          "un léger ajustement qui demande un petit pas conscient"}, // SemiSextiel
    Talen{"een wrijving die aanzet tot actie, ook al voelt het ongemakkelijk",
          "a friction that spurs you to act, even if it feels uncomfortable",
          "eine Reibung, die zum Handeln antreibt, auch wenn es sich unbequem anfühlt",
          "une friction qui pousse à agir, même si c'est inconfortable"}, // SemiKwadrant
    Talen{"een aanhoudende spanning die om herhaalde aanpassing vraagt",
          "a lingering tension that asks for repeated adjustment",
          "eine anhaltende Spannung, die wiederholtes Nachjustieren verlangt",
          "une tension persistante qui demande des ajustements répétés"}, // SesquiKwadrant
}};

// The report frame names the two points and their themes first and then what plays between them,
// in one sentence. German keeps the names in the nominative its name table gives.
constexpr Talen kRapportMineurKader = {
    "Tussen {1} ({2}) en {3} ({4}) speelt {0}.", "Between {1} ({2}) and {3} ({4}) there is {0}.",
    "{1} ({2}) und {3} ({4}) stehen in einem Nebenaspekt: Zwischen beiden wirkt {0}.",
    "Entre {1} ({2}) et {3} ({4}) se joue {0}."};
// The numbering differs from the report frame: {0} is again the minor phrase, but {1} and {2} are
// the two themes, as the narrative gives no names. English, German and French open with {0}, so
// the phrase itself receives the capital: "a gentle adjustment" becomes "A gentle adjustment".
constexpr Talen kVerhaalMineurKader = {"Er speelt {0}: {1} tegenover {2}.", "{0}: {1}, set against {2}.",
                                       "{0}: {1}, daneben {2}.", "{0} : {1}, face à {2}."};

// Vigintiel, Deciel, Noviel, Septiel, Quintiel, Tredeciel, BiQuintiel
constexpr std::array<Talen, 7> kHarmonisch = {{
    Talen{"Vigintiel: subtiel, bijna onmerkbaar accent.", "Vigintile: a subtle, almost imperceptible accent.",
          "Vigintil: ein feiner, fast unmerklicher Akzent.",
          "Vigintile : accent subtil, presque imperceptible."}, // Vigintiel
    Talen{"Deciel: praktische, kleine ondersteuning.", "Decile: practical, small support.",
          "Dezil: praktische, kleine Unterstützung.", "Décile : petit soutien pratique."}, // Deciel
    Talen{"Noviel: zachte spirituele afstemming.", "Novile: gentle spiritual attunement.",
          "Novil: sanfte spirituelle Abstimmung.", "Novile : douce harmonie spirituelle."}, // Noviel
    Talen{"Septiel: lotsbestemming en een vleugje mystiek.", "Septile: destiny and a touch of mystery.",
          "Septil: Schicksal und ein Hauch von Geheimnis.", "Septile : destinée et une touche de mystère."}, // Septiel
    Talen{"Quintiel: creatief accent, een persoonlijke signatuur.",
          "Quintile: a creative accent, a personal signature.",
          "Quintil: ein kreativer Akzent, eine persönliche Handschrift.",
          "Quintile : accent créatif, une signature personnelle."}, // Quintiel
    Talen{"Tredeciel: gedreven, licht dwingend accent.", "Tredecile: a driven, slightly compelling accent.",
          "Tredezil: ein getriebener, leicht drängender Akzent.",
          "Tredécile : accent résolu, légèrement contraignant."}, // Tredeciel
    Talen{"Biquintiel: verfijnd talent dat om erkenning vraagt.",
          "Biquintile: refined talent that asks for recognition.",
          "Biquintil: verfeinertes Talent, das nach Anerkennung verlangt.",
          "Bi-quintile : talent raffiné qui demande à être reconnu."}, // BiQuintiel
}};

// The fixed texts of the report.
constexpr Talen kInleidingGeboortekaart = {
    "Deze duiding tekent een tijdloos portret: de kern die door alle levensfasen heen dezelfde blijft, ook al kleurt "
    "elke fase 'm anders in.",
    "This reading paints a timeless portrait: the core that remains the same through every phase of life, even as each "
    "phase colours it differently.",
    "Diese Deutung zeichnet ein zeitloses Porträt: den Kern, der durch alle Lebensphasen hindurch derselbe bleibt, "
    "auch wenn jede Phase ihn anders einfärbt.",
    "Cette lecture dessine un portrait intemporel : le noyau qui reste identique à travers toutes les phases de la "
    "vie, même si chaque phase le colore différemment."};
// Adjacent literals are joined by the compiler and only the commas separate the languages. A comma
// lost between two languages would still compile: the two texts would merge, the later ones would
// move up one place and the last entry would be empty.
constexpr Talen kInleidingZonneReturn = {
    "Deze duiding geldt voor het komende jaar, van verjaardag tot verjaardag. De Solaar-huizen verschuiven elk jaar en "
    "werken hier als jaaraccenten, niet als blijvende levensgebieden.",
    "This reading applies to the coming year, from birthday to birthday. The Solar-return houses shift every year and "
    "work here as yearly accents, not as lasting life areas.",
    "Diese Deutung gilt für das kommende Jahr, von Geburtstag zu Geburtstag. Die Solar-Häuser verschieben sich jedes "
    "Jahr und wirken hier als Jahresakzente, nicht als bleibende Lebensbereiche.",
    "Cette lecture s'applique à l'année à venir, d'anniversaire à anniversaire. Les maisons de la révolution solaire "
    "se déplacent chaque année et fonctionnent ici comme des accents annuels, non comme des domaines de vie "
    "permanents."};
// The text itself names Porphyry and the polar circle and has no placeholder. It is therefore true
// only for a chart whose houses were replaced for that reason, and the caller has to establish
// that before asking for it.
constexpr Talen kHuizenTerugval = {
    "De huizen van deze kaart zijn met Porphyry berekend: binnen de poolcirkel bestaat het gekozen huizensysteem op "
    "dit moment niet. Lees wat hieronder over de huizen staat met voorbehoud.",
    "The houses of this chart were calculated with Porphyry: inside the polar circle the chosen house system does not "
    "exist at this moment. Read what follows about the houses with reservation.",
    "Die Häuser dieses Horoskops wurden mit Porphyry berechnet: Innerhalb des Polarkreises gibt es das gewählte "
    "Häusersystem zu diesem Zeitpunkt nicht. Was im Folgenden über die Häuser steht, ist mit Vorbehalt zu lesen.",
    "Les maisons de ce thème ont été calculées selon Porphyre : au-delà du cercle polaire, le système de maisons "
    "choisi n'est pas défini à ce moment. Lisez donc avec prudence ce qui suit sur les maisons."};
// Speaks of the birth, so it does not suit a solar return. DagNachtTekst uses it for every chart
// type other than ZonneReturn.
constexpr Talen kDagkaart = {"Dit is een daghoroscoop: de Zon staat boven de horizon bij de geboorte.",
                             "This is a day chart: the Sun stands above the horizon at birth.",
                             "Dies ist ein Tageshoroskop: die Sonne steht bei der Geburt über dem Horizont.",
                             "Ceci est un thème diurne : le Soleil est au-dessus de l'horizon à la naissance."};
// The night half of the pair; DagNachtTekst chooses between the two on its isDag argument alone,
// so a change of wording in one usually belongs in the other as well.
constexpr Talen kNachtkaart = {"Dit is een nachthoroscoop: de Zon staat onder de horizon bij de geboorte.",
                               "This is a night chart: the Sun stands below the horizon at birth.",
                               "Dies ist ein Nachthoroskop: die Sonne steht bei der Geburt unter dem Horizont.",
                               "Ceci est un thème nocturne : le Soleil est sous l'horizon à la naissance."};
// A solar return is cast for the moment the Sun comes back to its place in the birth chart: its day or
// night belongs to that moment, not to the birth.
constexpr Talen kDagkaartSolaar = {
    "Dit solaarjaar begint met een daghoroscoop: op het moment dat de Zon terugkeert naar haar stand in je "
    "geboortekaart, staat ze boven de horizon.",
    "This solar-return year begins with a day chart: at the moment the Sun returns to its place in your birth chart, "
    "it stands above the horizon.",
    "Dieses Solarjahr beginnt mit einem Tageshoroskop: In dem Moment, in dem die Sonne an ihren Platz in Ihrem "
    "Geburtshoroskop zurückkehrt, steht sie über dem Horizont.",
    "Cette année de révolution solaire commence par un thème diurne : au moment où le Soleil retrouve sa place dans "
    "votre thème natal, il se trouve au-dessus de l'horizon."};
// Forms a pair with kDagkaartSolaar. Both are complete sentences that need no filling in, which
// lets DagNachtTekst return a view without building a string.
constexpr Talen kNachtkaartSolaar = {
    "Dit solaarjaar begint met een nachthoroscoop: op het moment dat de Zon terugkeert naar haar stand in je "
    "geboortekaart, staat ze onder de horizon.",
    "This solar-return year begins with a night chart: at the moment the Sun returns to its place in your birth "
    "chart, it stands below the horizon.",
    "Dieses Solarjahr beginnt mit einem Nachthoroskop: In dem Moment, in dem die Sonne an ihren Platz in Ihrem "
    "Geburtshoroskop zurückkehrt, steht sie unter dem Horizont.",
    "Cette année de révolution solaire commence par un thème nocturne : au moment où le Soleil retrouve sa place "
    "dans votre thème natal, il se trouve sous l'horizon."};
// This holds for the degree of the Sun: a solar return is cast for the moment the Sun is back at
// its birth position, so that degree and its symbol are the same each year. For another point,
// whose position differs from year to year, the sentence would not be true.
constexpr Talen kSabianUitleg = {
    "Dit Sabian-symbool keert ieder jaar terug op precies dezelfde graad: het is de constante levensdraad waarlangs "
    "elk solaarjaar zich ontvouwt, niet een nieuw jaarbericht.",
    "This Sabian symbol returns every year at exactly the same degree: it is the constant thread of life along which "
    "each Solar-return year unfolds, not a new yearly message.",
    "Dieses Sabian-Symbol kehrt jedes Jahr auf genau demselben Grad wieder: Es ist der konstante Lebensfaden, entlang "
    "dessen sich jedes Solar-Jahr entfaltet, keine neue Jahresbotschaft.",
    "Ce symbole Sabian revient chaque année exactement au même degré : c'est le fil de vie constant le long duquel "
    "chaque année de révolution solaire se déploie, non un nouveau message annuel."};
// A bare heading without colon or full stop; any punctuation or layout around it is left to the
// caller.
constexpr Talen kSabianKop = {"Sabian-symbool", "Sabian symbol", "Sabian-Symbol", "Symbole Sabian"};
// The English and French words are spelled alike, so the second and fourth entries are meant to be
// equal.
constexpr Talen kAspectenKop = {"Aspecten", "Aspects", "Aspekte", "Aspects"};
// A notice to show in place of the symbol. Sabian() receives just a degree and a language and
// cannot tell which zodiac the degree was measured in, so the choice for this text falls to the
// caller.
constexpr Talen kSiderisch = {
    "Sabian-symbolen zijn gebonden aan de tropische dierenriem; deze duiding is niet beschikbaar bij een siderische "
    "instelling.",
    "Sabian symbols are tied to the tropical zodiac; this reading is unavailable with a sidereal setting.",
    "Sabian-Symbole sind an den tropischen Tierkreis gebunden; diese Deutung ist bei siderischer Einstellung nicht "
    "verfügbar.",
    "Les symboles Sabian sont liés au zodiaque tropical ; cette lecture n'est pas disponible avec un réglage sidéral."};
// The two chart types named here are the ones KaartIndex accepts. Supporting a third means
// changing this text together with KaartIndex, the outer dimension of both template tables and the
// pair of tables passed to PuntTabel.
constexpr Talen kKaarttypeNietOndersteund = {
    "Duidingen is alleen beschikbaar voor de Geboortekaart en de Solaar (Zonnereturn); dit kaarttype wordt (nog) niet "
    "ondersteund.",
    "Interpretations are only available for the birth chart and the Solar return; this chart type is not (yet) "
    "supported.",
    "Deutungen sind nur für das Geburtshoroskop und die Sonnenrevolution verfügbar; dieser Kartentyp wird (noch) nicht "
    "unterstützt.",
    "Les interprétations ne sont disponibles que pour le thème natal et la révolution solaire ; ce type de thème n'est "
    "pas (encore) pris en charge."};

// The position in this list is the second index of kRapportSjablonen and kVerhaalSjablonen.
// Kwadrant stands at 2, so it takes the third group of sentences. Reordering the list without
// reordering both tables compiles but attaches the sentences to the wrong aspects.
constexpr std::array<AspectType, 6> kMajeur = {AspectType::Conjunctie, AspectType::Sextiel,  AspectType::Kwadrant,
                                               AspectType::Trigon,     AspectType::Quincunx, AspectType::Oppositie};

// Turns a language code into the index used by the texts here and by the compiled cells alike.
// Index 0 is Dutch, the master language, which is why Cel and Sabian test for 0 before they look
// for a translation.
int Taal(std::string_view code) noexcept
{
    // The result goes straight into arrays of four, so it must lie in 0 to 3 for whatever code
    // comes in, including an empty or unknown one.
    return DuidingTabelSleutels::TaalIndex(code);
}

// Picks one language from a set of texts. The view refers to a string literal, which exists for
// the whole run of the program, so the result may outlive the Talen it was read from and methods
// can return it without a copy.
std::string_view In(const Talen& t, std::string_view code) noexcept
{
    // The subscript is not range checked; it relies on the range that Taal() delivers. With index
    // 1 this gives the English entry, with 3 the French.
    return t[static_cast<std::size_t>(Taal(code))];
}

// Linear search that yields a position or -1. A caller that goes on to use the position as a
// subscript must test the sign first, because -1 cast to std::size_t becomes the largest possible
// index. The list and the value must have the same type for the template to match.
template <std::size_t N, class T> int Plaats(const std::array<T, N>& lijst, T waarde) noexcept
{
    // The lists searched here hold a handful of enum values in an order that carries meaning, so
    // they are scanned and need not be sorted.
    const auto it = std::find(lijst.begin(), lijst.end(), waarde);
    // For example, Plaats(kMajeur, AspectType::Trigon) finds the fourth element and returns 3,
    // while an aspect outside the list ends at end() and returns -1.
    return it == lijst.end() ? -1 : static_cast<int>(it - lijst.begin());
}

// Maps the chart type to the first index of the sentence templates, and in PuntTabel to the choice
// between the birth and the solar return table. Both uses depend on 0 meaning birth chart and 1
// solar return.
int KaartIndex(ChartType kaarttype) noexcept
{
    if (kaarttype == ChartType::Geboortekaart) return 0;
    if (kaarttype == ChartType::ZonneReturn) return 1;
    // Any other chart type has no texts of its own. The lookups turn this -1 into an empty
    // optional instead of borrowing the birth chart's wording.
    return -1;
}

// A cell of a table by the rule of the master language: no Dutch text, no text; else the text of
// the language when it has one, else the Dutch.
std::optional<std::string_view> Cel(const DuidingCellen& cellen, DuidingTabel tabel, int index, std::string_view code,
                                    int deel = 0)
{
    // The key functions' result arrives here unchecked, so a negative index is treated as "no such
    // cell" before it can reach the cell accessor.
    if (index < 0) return std::nullopt;
    // The Dutch cell is read first even when another language was asked for, because it decides
    // whether there is a text at all.
    const std::string_view nl = cellen(tabel, 0, index, deel);
    // A translation whose Dutch original is empty stays hidden. Clearing the Dutch cell is thus
    // enough to withdraw a text in all languages.
    if (nl.empty()) return std::nullopt;
    const int taal = Taal(code);
    // For Dutch the cell has already been read; a second lookup would fetch the same one.
    if (taal != 0) {
        const std::string_view vertaling = cellen(tabel, taal, index, deel);
        // An empty translation is not an error but the signal to fall through. If the Dutch cell
        // is filled and the German one is empty, a German reader gets the Dutch text, not an empty
        // optional.
        if (!vertaling.empty()) return vertaling;
    }
    // The view is passed on without a copy, so it is valid for as long as the storage behind the
    // cells. Callers that need to own the text make a std::string of it, as AspectTekst does.
    return nl;
}

// Returns a pointer into the constant table, so there is nothing to release and it stays valid
// throughout. Null means that the point has no row; PuntNaam and PuntThema each have their own
// answer to that.
const PuntWoorden* Woorden(AstroPoint punt) noexcept
{
    // The loop runs by reference because the address of the element is returned; a copy would
    // leave a dangling pointer.
    for (const auto& w : kPuntWoorden)
        if (w.Punt == punt) return &w;
    return nullptr;
}

// Composite formatting of {0} .. {9}: each placeholder replaced by its value.
std::string Vul(std::string_view sjabloon, std::initializer_list<std::string_view> waarden)
{
    // The template is read once from left to right and the values are appended without being read
    // again, so braces inside a value are kept as plain text. "{0} naast {1}" with "a" and "b"
    // gives "a naast b".
    std::string uit;
    // The extra 96 bytes are only a head start for the inserted names and themes; a longer result
    // makes the string grow as usual.
    uit.reserve(sjabloon.size() + 96);
    // The array behind the initializer list lives until the end of the call, as do temporaries
    // written in it. The pointer and the views are used inside this function only and must not be
    // stored.
    const auto* v = waarden.begin();
    for (std::size_t i = 0; i < sjabloon.size(); ++i) {
        const char c = sjabloon[i];
        // The length test comes first so that the reads at i + 1 and i + 2 stay inside the
        // template. Exactly one digit between braces counts as a placeholder; a lone brace near
        // the end, or "{10}", is copied as it stands.
        if (c == '{' && i + 2 < sjabloon.size() && sjabloon[i + 2] == '}' && sjabloon[i + 1] >= '0' &&
            sjabloon[i + 1] <= '9') {
            // The digits are consecutive in the character set, so '3' - '0' gives 3.
            const auto n = static_cast<std::size_t>(sjabloon[i + 1] - '0');
            // A number beyond the supplied values makes the placeholder disappear without an
            // error: with three values, "{3}" adds nothing. When a template gains a placeholder,
            // the call that fills it must therefore gain a value too.
            if (n < waarden.size()) uit += v[n];
            // Two steps here and one from the loop itself skip all three characters of the
            // placeholder.
            i += 2;
            continue;
        }
        // Copying byte by byte keeps UTF-8 intact: the bytes of a multi-byte character are all
        // 0x80 or higher, so none of them can be taken for a brace or a digit.
        uit += c;
    }
    return uit;
}

// The first character in upper case by the invariant rules, the rest unchanged.
std::string MetHoofdletter(std::string zin)
{
    // Without a first character there is nothing to decode, so the empty string leaves before the
    // decoder is called.
    if (zin.empty()) return zin;
    std::size_t na = 0;
    // The decoder works on a whole code point, not a byte, because a sentence may begin with an
    // accented letter. It moves na past that character; the rest is copied from there.
    const char32_t eerste = DecodeerVolgende(zin, na);
    const char32_t groot = NaarHoofdletter(eerste);
    // Covers sentences that already begin with a capital and first characters without an upper
    // case form. Many templates start with a fixed capitalised word and take this exit.
    if (groot == eerste) return zin;
    std::string uit;
    // The capital is encoded afresh instead of written over the old bytes, since the two forms of
    // a letter can differ in length in UTF-8.
    VoegUtf8Toe(uit, groot);
    // Copies from na to the end. For "de Zon" na is 1, so "D" is followed by "e Zon".
    uit.append(zin, na, std::string::npos);
    return uit;
}

} // namespace

// ---- Tables ------------------------------------------------------------------------------

std::optional<std::string_view> DuidingService::PuntTabel(DuidingTabel natal, DuidingTabel solaar, ChartType kaarttype,
                                                          int index, std::string_view taal) const
{
    // The sign, house and aspect pair lookups all pass through here, so the rule for unsupported
    // chart types is kept in one place.
    const int kaart = KaartIndex(kaarttype);
    if (kaart < 0) return std::nullopt;
    // Both tables are read with the same index, so a birth table and its solar return counterpart
    // must share one layout. A negative index is passed along on purpose; Cel answers it with an
    // empty optional.
    return Cel(cellen_, kaart == 0 ? natal : solaar, index, taal);
}

// The point goes through TekstPunt before the key is made, so points that it maps to the same one
// share a text. The sign enters the key by its numeric enum value, which ties the order of Zodiac
// to the layout of the table.
std::optional<std::string_view> DuidingService::TekenTekst(ChartType kaarttype, AstroPoint punt, Zodiac teken,
                                                           std::string_view taal) const
{
    return PuntTabel(DuidingTabel::NatalSignReport, DuidingTabel::ReturnSignReport, kaarttype,
                     DuidingTabelSleutels::TekenIndex(TekstPunt(punt), static_cast<int>(teken)), taal);
}

// Builds the same key as TekenTekst and differs only in the tables, so for one placement the
// report and narrative cells sit at the same index. A change to the key in one method must be made
// in the other.
std::optional<std::string_view> DuidingService::VerhaalTekenTekst(ChartType kaarttype, AstroPoint punt, Zodiac teken,
                                                                  std::string_view taal) const
{
    return PuntTabel(DuidingTabel::NatalSignNarrative, DuidingTabel::ReturnSignNarrative, kaarttype,
                     DuidingTabelSleutels::TekenIndex(TekstPunt(punt), static_cast<int>(teken)), taal);
}

// The house number is passed to the key function as it comes. A negative key gives an empty
// optional by way of Cel, so the caller has to expect "no text" as a normal outcome.
std::optional<std::string_view> DuidingService::HuisTekst(ChartType kaarttype, AstroPoint punt, int huis,
                                                          std::string_view taal) const
{
    return PuntTabel(DuidingTabel::NatalHouseReport, DuidingTabel::ReturnHouseReport, kaarttype,
                     DuidingTabelSleutels::HuisIndex(TekstPunt(punt), huis), taal);
}

// Uses the key of HuisTekst on the narrative tables. One of the two may have a text where the
// other has none, because each cell is judged separately.
std::optional<std::string_view> DuidingService::VerhaalHuisTekst(ChartType kaarttype, AstroPoint punt, int huis,
                                                                 std::string_view taal) const
{
    return PuntTabel(DuidingTabel::NatalHouseNarrative, DuidingTabel::ReturnHouseNarrative, kaarttype,
                     DuidingTabelSleutels::HuisIndex(TekstPunt(punt), huis), taal);
}

// The index counts degrees from 0, so the last valid one is 359. The language affects the two
// texts but not which symbol is chosen.
std::optional<SabianSymbool> DuidingService::Sabian(int graadIndex, std::string_view taal) const
{
    // The degree is used directly as the cell index, without a key function that could refuse it,
    // so the range is checked here. 360 is rejected and not wrapped round to 0.
    if (graadIndex < 0 || graadIndex > 359) return std::nullopt;
    // The image and the interpretation come together: both from the language, or both Dutch.
    auto paar = [&](int t) -> std::optional<SabianSymbool> {
        // Both texts share one cell index and differ in the last argument: part 0 is the image,
        // part 1 the interpretation.
        const std::string_view beeld = cellen_(DuidingTabel::SabianSymbols, t, graadIndex, 0);
        const std::string_view duiding = cellen_(DuidingTabel::SabianSymbols, t, graadIndex, 1);
        // A half-filled pair counts as missing. If a French image exists without its
        // interpretation, the reader gets both in Dutch, not an image in one language and its
        // explanation in another.
        if (beeld.empty() || duiding.empty()) return std::nullopt;
        // The views are copied into strings here, so the symbol owns its texts and does not depend
        // on the cells afterwards.
        return SabianSymbool::VoorIndex(graadIndex, std::string(beeld), std::string(duiding));
    };
    // As in Cel, Dutch decides whether there is anything to return: an incomplete Dutch pair gives
    // no symbol, even if the translation is complete.
    auto nl = paar(0);
    if (!nl) return std::nullopt;
    // The parameter taal is the code and t its index; the lambda has a t of its own, which is how
    // it can be called for Dutch as well as for the requested language.
    const int t = Taal(taal);
    if (t != 0)
        if (auto vertaling = paar(t)) return vertaling;
    // Reached when Dutch was asked for or when the translation is missing or half filled.
    return nl;
}

// ---- Aspect sentences ---------------------------------------------------------------------

std::optional<std::string> DuidingService::AspectTekst(ChartType kaarttype, AstroPoint punt, AstroPoint ander,
                                                       AspectType soort, std::string_view taal) const
{
    // The kind of aspect decides where the text comes from: major aspects use a written pair text
    // or a built sentence, minor ones a built sentence, harmonic ones a fixed line. The lists are
    // tried in this order, so the first one that contains the kind wins.
    if (Plaats(MajeureAspecten, soort) >= 0) {
        // Both points must be on the list; one outsider is enough to send the aspect to the built
        // sentence. The test looks at the points as given, before TekstPunt has mapped them.
        const bool paar = Plaats(PaarTekstPunten, punt) >= 0 && Plaats(PaarTekstPunten, ander) >= 0;
        if (paar) {
            const auto tekst = AspectPaarTekst(kaarttype, punt, ander, soort, taal);
            // For two listed points an empty cell means that there is no text. The built sentence
            // does not step in, so the caller can see that the pair is unwritten.
            if (!tekst) return std::nullopt;
            // The cell is only viewed, while this method promises a string of its own because its
            // other branches build their sentences on the spot.
            return std::string(*tekst);
        }
        // At least one of the points has no pair texts, so the sentence is composed from the names
        // and themes in kPuntWoorden.
        return AspectZin(kaarttype, punt, ander, soort, taal);
    }
    // AspectZin passes minor kinds on without looking at the chart type, so they yield a sentence
    // even for a chart type that has no major texts.
    if (Plaats(MineureAspecten, soort) >= 0) return AspectZin(kaarttype, punt, ander, soort, taal);
    // These lines depend on the kind and the language alone; the two points and the chart type
    // play no part, so two aspects of the same harmonic kind read the same.
    if (Plaats(HarmonischeAspecten, soort) >= 0) {
        const auto tekst = HarmonischAspectTekst(soort, taal);
        if (!tekst) return std::nullopt;
        return std::string(*tekst);
    }
    // A kind found in none of the three lists has no text, and the caller gets an empty optional,
    // not an empty string.
    return std::nullopt;
}

// Reads the written text for two specific points. Both are mapped by TekstPunt before the key is
// made, and they are handed to PaarIndex in the order in which they came in.
std::optional<std::string_view> DuidingService::AspectPaarTekst(ChartType kaarttype, AstroPoint punt, AstroPoint ander,
                                                                AspectType soort, std::string_view taal) const
{
    return PuntTabel(DuidingTabel::NatalAspectPairs, DuidingTabel::ReturnAspectPairs, kaarttype,
                     DuidingTabelSleutels::PaarIndex(TekstPunt(punt), TekstPunt(ander), soort), taal);
}

// Builds a sentence from the fixed vocabulary and a template, without touching the compiled cells.
// It can therefore serve points for which no pair text was written.
std::optional<std::string> DuidingService::AspectZin(ChartType kaarttype, AstroPoint punt, AstroPoint ander,
                                                     AspectType soort, std::string_view taal)
{
    // This must come before the chart type is examined: the minor frame is the same for all
    // charts, and the check below would refuse a minor kind because it is not in kMajeur.
    if (Plaats(MineureAspecten, soort) >= 0) return MineurAspectZin(punt, ander, soort, taal);
    const int kaart = KaartIndex(kaarttype);
    // The position is taken from kMajeur and not from MajeureAspecten, because the templates
    // follow the order of kMajeur.
    const int s = Plaats(kMajeur, soort);
    // Both indexes are checked before they are cast to an unsigned type for the template table.
    if (kaart < 0 || s < 0) return std::nullopt;
    // Name and theme are taken from the mapped point, so the two always belong together and agree
    // with the point used for the table texts.
    const AstroPoint a = TekstPunt(punt);
    const AstroPoint b = TekstPunt(ander);
    // These strings are kept in locals because Vul receives views; the text has to stay alive
    // until the sentence has been built.
    const std::string naamA = PuntNaam(a, taal);
    const std::string themaA = PuntThema(a, taal);
    const std::string naamB = PuntNaam(b, taal);
    const std::string themaB = PuntThema(b, taal);
    // Chart first, then aspect, then language. A trigon in a solar return is [1][3], which in
    // English gives "This solar-return year, {0} ({1}) and {2} ({3}) move along together in
    // harmony."
    const std::string_view sjabloon =
        In(kRapportSjablonen[static_cast<std::size_t>(kaart)][static_cast<std::size_t>(s)], taal);
    // The order name, theme, name, theme must match {0} to {3}. If TekstPunt leaves both points as
    // they are, a conjunction of Zon and Maan in an English birth chart begins "In your chart, the
    // Sun (your vital core and your will to shine) and the Moon (your emotional life". The capital
    // is needed for templates that open with {0}, where "de Zon" becomes "De Zon".
    return MetHoofdletter(Vul(sjabloon, {naamA, themaA, naamB, themaB}));
}

// Takes no chart type, as the phrase and its frame are worded to fit a birth chart and a solar
// return equally.
std::optional<std::string> DuidingService::MineurAspectZin(AstroPoint punt, AstroPoint ander, AspectType soort,
                                                           std::string_view taal)
{
    // The position in MineureAspecten selects the row of kMineurZinnen, so that list and the table
    // must keep the same order and length.
    const int s = Plaats(MineureAspecten, soort);
    if (s < 0) return std::nullopt;
    const AstroPoint a = TekstPunt(punt);
    const AstroPoint b = TekstPunt(ander);
    const std::string naamA = PuntNaam(a, taal);
    const std::string themaA = PuntThema(a, taal);
    const std::string naamB = PuntNaam(b, taal);
    const std::string themaB = PuntThema(b, taal);
    // A sentence in two layers: the phrase for the kind goes in as {0}, which moves the names and
    // themes up to {1} to {4}. For a semisextile the English text reads "Between the Sun (...) and
    // the Moon (...) there is a gentle adjustment that asks for a small, conscious step." German
    // opens with the name in {1}, which is why the capital is set after filling.
    return MetHoofdletter(Vul(In(kRapportMineurKader, taal),
                              {In(kMineurZinnen[static_cast<std::size_t>(s)], taal), naamA, themaA, naamB, themaB}));
}

// Returns a view of a literal and allocates nothing, which allows it to be noexcept. The caller
// may keep the view.
std::optional<std::string_view> DuidingService::HarmonischAspectTekst(AspectType soort, std::string_view taal) noexcept
{
    // The position in HarmonischeAspecten is used directly as a row of kHarmonisch; the two must
    // stay in step, or a quintile would be described as another aspect.
    const int s = Plaats(HarmonischeAspecten, soort);
    if (s < 0) return std::nullopt;
    return In(kHarmonisch[static_cast<std::size_t>(s)], taal);
}

// The narrative counterpart of AspectZin. It leaves out the names and speaks through the themes
// alone, so its templates have two placeholders where the report has four.
std::optional<std::string> DuidingService::VerhaalAspectZin(ChartType kaarttype, AstroPoint punt, AstroPoint ander,
                                                            AspectType soort, std::string_view taal)
{
    // Both themes are fetched before the kind is known because the major and the minor branch each
    // need them. For a kind that turns out to have no sentence they are simply dropped.
    const std::string themaA = PuntThema(TekstPunt(punt), taal);
    const std::string themaB = PuntThema(TekstPunt(ander), taal);
    const int kaart = KaartIndex(kaarttype);
    const int s = Plaats(kMajeur, soort);
    // Both conditions must hold for a major sentence. Otherwise the method does not give up yet,
    // since a minor kind needs no chart type.
    if (kaart >= 0 && s >= 0) {
        const std::string_view sjabloon =
            In(kVerhaalSjablonen[static_cast<std::size_t>(kaart)][static_cast<std::size_t>(s)], taal);
        // The templates supply the sentence around the colon: a sextile in an English birth chart
        // starts "There is an opportunity waiting that you can seize with ease:" and ends with
        // theme A, "alongside" and theme B.
        return MetHoofdletter(Vul(sjabloon, {themaA, themaB}));
    }
    // A major kind with an unsupported chart type also arrives here. It gets an empty optional,
    // just like any other kind that the minor list does not contain.
    const int m = Plaats(MineureAspecten, soort);
    if (m < 0) return std::nullopt;
    // Here the phrase is {0} and the themes are {1} and {2}. This order belongs to
    // kVerhaalMineurKader and cannot be exchanged with that of the report frame.
    return MetHoofdletter(
        Vul(In(kVerhaalMineurKader, taal), {In(kMineurZinnen[static_cast<std::size_t>(m)], taal), themaA, themaB}));
}

// Looks up the point exactly as given. The sentence builders apply TekstPunt beforehand; a caller
// that wants the same wording has to do so too.
std::string DuidingService::PuntNaam(AstroPoint punt, std::string_view taal)
{
    if (const auto* w = Woorden(punt)) return std::string(In(w->Naam, taal));
    // A point outside the vocabulary still gets a label, so the sentence keeps a subject. The
    // language is not passed on, so this label is the same for every language.
    return NaamOfGetal(punt);
}

// Works like PuntNaam on the same row, so a name and a theme requested for one point and one
// language always match.
std::string DuidingService::PuntThema(AstroPoint punt, std::string_view taal)
{
    if (const auto* w = Woorden(punt)) return std::string(In(w->Thema, taal));
    // A general phrase for points without a row; it keeps the parentheses of the report templates
    // from standing empty.
    return "een deel van jezelf";
}

// ---- Framing ------------------------------------------------------------------------------

std::string_view DuidingService::InleidingGeboortekaartTekst(std::string_view taal) noexcept
{
    // The birth chart and solar return introductions have separate methods and neither looks at
    // the chart type, so the caller must pick the one that fits the chart.
    return In(kInleidingGeboortekaart, taal);
}

std::string_view DuidingService::InleidingZonneReturnTekst(std::string_view taal) noexcept
{
    // The text speaks of the year ahead and of houses that shift, so it belongs above a solar
    // return only.
    return In(kInleidingZonneReturn, taal);
}

std::string_view DuidingService::HuizenTerugvalTekst(std::string_view taal) noexcept
{
    // Gives the warning without checking whether the houses were in fact replaced. It says "what
    // follows", so it has to be placed before the texts about the houses.
    return In(kHuizenTerugval, taal);
}

// Gives a text for every chart type: the result is a plain view and not an optional, so an
// unsupported type has to be filtered out earlier.
std::string_view DuidingService::DagNachtTekst(bool isDag, ChartType kaarttype, std::string_view taal) noexcept
{
    // The solar return is tested by name and not through KaartIndex, because everything else
    // shares the wording about the birth. Whether the Sun is up must be determined for the moment
    // of the chart being described.
    if (kaarttype == ChartType::ZonneReturn) return In(isDag ? kDagkaartSolaar : kNachtkaartSolaar, taal);
    return In(isDag ? kDagkaart : kNachtkaart, taal);
}

std::optional<std::string> DuidingService::DominantieZin(const std::vector<StructuurTelling::Telling>& elementen,
                                                         const std::vector<StructuurTelling::Telling>& kwaliteiten,
                                                         std::string_view taal)
{
    // Without any count there is nothing to report, and the empty optional lets the caller leave
    // out the whole line.
    if (elementen.empty() && kwaliteiten.empty()) return std::nullopt;
    // The trailing space is part of the text, since the list is attached directly behind it.
    // French typography puts a space before the colon; the no-break space keeps the colon from
    // landing alone on the next line.
    static constexpr Talen opening = {
        "Dominante elementen: ", "Dominant elements: ", "Dominante Elemente: ", "Éléments dominants\u00A0: "};
    // Starts with the full stop that ends the elements, so the first list must not bring one of
    // its own.
    static constexpr Talen midden = {". Dominante kwaliteiten: ", ". Dominant qualities: ", ". Dominante Qualitäten: ",
                                     ". Qualités dominantes\u00A0: "};
    // The counts carry the Dutch names; the sentence names them in its own language.
    static constexpr std::array<std::pair<std::string_view, Talen>, 7> namen = {{
        {"Vuur", {"Vuur", "Fire", "Feuer", "Feu"}},
        {"Aarde", {"Aarde", "Earth", "Erde", "Terre"}},
        {"Lucht", {"Lucht", "Air", "Luft", "Air"}},
        {"Water", {"Water", "Water", "Wasser", "Eau"}},
        {"Hoofd", {"Hoofd", "Cardinal", "Kardinal", "Cardinal"}},
        {"Vast", {"Vast", "Fixed", "Fix", "Fixe"}},
        {"Beweeglijk", {"Beweeglijk", "Mutable", "Veränderlich", "Mutable"}},
    }};
    // Serves elements and qualities alike, which is possible because the seven names in the table
    // are all different. The table is static and needs no capture; only the language is captured.
    auto lijst = [taal](const std::vector<StructuurTelling::Telling>& l) {
        std::string s;
        for (const auto& a : l) {
            // An entry adds at least a space and a number, so after the first one s is never empty
            // and the comma appears between entries only.
            if (!s.empty()) s += ", ";
            // The comparison is exact, capitals included: "Vuur" is found, "vuur" would not be.
            const auto naam =
                std::find_if(namen.begin(), namen.end(), [&](const auto& n) { return n.first == a.Naam; });
            // A name that is not in the table is printed unchanged, so a new or differently
            // spelled category still appears in the sentence, in its original wording.
            s += naam == namen.end() ? std::string_view(a.Naam) : In(naam->second, taal);
            s += ' ';
            // With Vuur 4 and Aarde 3 the English list becomes "Fire 4, Earth 3". The entries keep
            // the order in which they came in; any sorting by weight must be done beforehand.
            s += std::to_string(a.Aantal);
        }
        return s;
    };
    // The pieces follow one another without extra spacing. With those elements and Vast 5 the
    // result is "Dominant elements: Fire 4, Earth 3. Dominant qualities: Fixed 5." The first
    // operand is made a std::string because string views cannot be joined with +.
    return std::string(In(opening, taal)) + lijst(elementen) + std::string(In(midden, taal)) + lijst(kwaliteiten) + ".";
}

std::string_view DuidingService::SabianUitlegTekst(std::string_view taal) noexcept
{
    // Explains why the symbol is the same every year, so it makes sense beside a solar return and
    // not beside a birth chart.
    return In(kSabianUitleg, taal);
}

std::string_view DuidingService::SabianKopTekst(std::string_view taal) noexcept
{
    // Goes with the texts that Sabian() returns, which contain the symbol but no heading.
    return In(kSabianKop, taal);
}

std::string_view DuidingService::AspectenKopTekst(std::string_view taal) noexcept
{
    // A heading only; whether any aspect has a text must be known before it is shown, or it would
    // stand above nothing.
    return In(kAspectenKop, taal);
}

std::string_view DuidingService::SiderischTekst(std::string_view taal) noexcept
{
    // Offered as text and not as a failure of Sabian(): an empty optional there says that the
    // symbol is missing or the index is out of range, not that the zodiac does not fit.
    return In(kSiderisch, taal);
}

std::string_view DuidingService::KaarttypeNietOndersteundTekst(std::string_view taal) noexcept
{
    // The lookups report an unsupported chart type merely as an empty optional, the same answer as
    // for an unwritten cell. A caller that wants to tell the reader the reason has to test the
    // chart type itself and use this text.
    return In(kKaarttypeNietOndersteund, taal);
}

} // namespace vdv
