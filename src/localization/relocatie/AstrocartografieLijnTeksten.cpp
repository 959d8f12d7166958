/*
 * Supplies the explanatory text for a line that pairs a celestial point with one of four angles,
 * in Dutch, English, German or French. The texts sit in four constant row arrays, which
 * TekstenVoorTaal has Bouw turn into lookup tables that later calls share. LijnNaam takes the
 * current language from LocalizationService, picks that language's table and looks up the pair.
 * When the table or the row is missing, it falls back on StandaardLijnNaam, which composes a short
 * name from the translated point and the result of LijnTypeNaam.
 */
#include "localization/relocatie/AstrocartografieLijnTeksten.h"

#include "core/base/Enum.h"
#include "localization/LocalizationService.h"
#include "localization/TaalTabelIndex.h"
#include "localization/astro/AstroTeksten.h"

#include <array>
#include <span>

namespace vdv {
namespace {

// One row of a language array: a point and a line type as the key, and the text shown for that
// pair. Each of the four arrays holds 44 rows, the same 11 points times AC, DC, MC and IC, with
// each pair present once. Nothing checks that the arrays stay equal: a row added to one language
// only gives the explanatory text there and the short composed name in the others. The members are
// filled by position, so their order here must match the order in the rows.
struct Rij {
    // First half of the key. The arrays have rows for Zon through Pluto and for Chiron; a value of
    // AstroPoint without rows is allowed and simply finds no text later on.
    AstroPoint Punt;
    // Second half of the key. Point and type are needed together, because a point has four
    // different texts, one for each angle, and an angle has eleven, one for each point.
    LijnType Type;
    // A view of a string literal, which lives as long as the program, so a row owns no memory and
    // the arrays can be constexpr. Text put together at run time would not fit here, since the row
    // would not keep it alive.
    std::string_view Tekst;
};

using P = AstroPoint;
using L = LijnType;

// The themes of the four angles: the self (AC), partners (DC), career and standing (MC),
// home and roots (IC). The texts speak to the reader as the screen does in each language:
// "je" in Dutch, "Sie" in German, "vous" in French.

constexpr Rij kNl[] = {
    {P::Zon, L::AC,
     "Je persoonlijkheid straalt hier extra sterk. Je wordt opgemerkt, voelt je vitaal en kunt je ware zelf laten "
     "zien."},
    {P::Zon, L::DC, "Relaties staan hier centraal. Je trekt sterke, zelfbewuste mensen aan die je spiegel zijn."},
    {P::Zon, L::MC,
     "Een krachtige locatie voor carrière en reputatie. Je wordt gezien als autoriteit; erkenning ligt binnen "
     "bereik."},
    {P::Zon, L::IC,
     "Hier voel je je thuis in de diepste zin. Gezin, wortels en innerlijke trots krijgen een warm fundament."},
    {P::Maan, L::AC,
     "Je gevoelens liggen hier dicht aan de oppervlakte. Je komt zacht en benaderbaar over en voelt snel aan wat "
     "anderen nodig hebben."},
    {P::Maan, L::DC,
     "Hier zoek je geborgenheid in je relaties. Je trekt zorgzame mensen aan, en partners raken je gevoelsleven "
     "diep."},
    {P::Maan, L::MC,
     "Je werkt hier graag met en voor mensen. Het publiek voelt zich bij je betrokken, al kan je reputatie met de "
     "stemming meebewegen."},
    {P::Maan, L::IC,
     "Een plek om echt wortel te schieten. Huis, familie en emotionele veiligheid staan hier voorop, en je voelt je "
     "er snel thuis."},
    {P::Mercurius, L::AC,
     "Je geest is hier wakker en nieuwsgierig. Je praat, leert en legt gemakkelijk contact, en anderen zien je als "
     "slim en vlot."},
    {P::Mercurius, L::DC,
     "Relaties draaien hier om gesprekken en gedeelde interesses. Je trekt gevatte, communicatieve mensen en "
     "zakenpartners aan."},
    {P::Mercurius, L::MC,
     "Gunstig voor werk met taal, handel, onderwijs of media. Je wordt gewaardeerd om je ideeën en de manier waarop "
     "je ze overbrengt."},
    {P::Mercurius, L::IC,
     "Je huis wordt hier een plek van studie, lezen en gesprek. Het gezinsleven is levendig en je denkt veel na over "
     "waar je vandaan komt."},
    {P::Venus, L::AC,
     "Je charme komt hier tot bloei. Je voelt je aantrekkelijk, geniet van schoonheid en wordt met sympathie "
     "ontvangen."},
    {P::Venus, L::DC,
     "Een van de gunstigste plekken voor liefde en partnerschap. Je ontmoet hier gemakkelijk mensen met wie het "
     "klikt."},
    {P::Venus, L::MC,
     "Goed voor een loopbaan in kunst, mode, schoonheid of diplomatie. Je reputatie is hier vriendelijk en steun "
     "krijg je gemakkelijk."},
    {P::Venus, L::IC,
     "Hier maak je van je huis een mooie, harmonieuze plek. Het familieleven is warm en je vindt innerlijke rust."},
    {P::Mars, L::AC,
     "Je energie en daadkracht nemen hier toe. Je durft meer en neemt het initiatief, maar pas op voor haast, ruzie "
     "en ongelukken."},
    {P::Mars, L::DC,
     "Relaties zijn hier hartstochtelijk en soms strijdbaar. Je trekt uitgesproken, actieve mensen aan; conflicten "
     "liggen op de loer."},
    {P::Mars, L::MC,
     "Je ambitie vat hier vlam. Goed voor ondernemen, sport of leiderschap, al moet je wel opboksen tegen "
     "concurrentie."},
    {P::Mars, L::IC,
     "Thuis gaat het hier levendig en soms onrustig toe. Je steekt veel energie in verbouwen of in je familie; "
     "spanningen kunnen oplaaien."},
    {P::Jupiter, L::AC,
     "Hier voel je je optimistisch en ruimhartig. Kansen komen naar je toe en je straalt vertrouwen uit; waak alleen "
     "voor overdaad."},
    {P::Jupiter, L::DC,
     "Je ontmoet hier gulle, wijze of invloedrijke mensen. Partnerschappen en samenwerking brengen je groei en "
     "geluk."},
    {P::Jupiter, L::MC,
     "Een klassieke plek voor succes en erkenning. Je carrière groeit, er gaan deuren open en mensen geven je hun "
     "vertrouwen."},
    {P::Jupiter, L::IC,
     "Je huis en gezin bloeien hier op. Je voelt je beschermd, raakt er goed gevestigd en vindt een rijk innerlijk "
     "leven."},
    {P::Saturnus, L::AC,
     "Hier word je serieuzer en gedisciplineerder. Je komt betrouwbaar over, maar het leven kan zwaar en beperkend "
     "aanvoelen."},
    {P::Saturnus, L::DC,
     "Relaties vragen hier verantwoordelijkheid en geduld. Je trekt oudere of serieuze partners aan; banden zijn "
     "duurzaam, maar niet licht."},
    {P::Saturnus, L::MC,
     "Je bouwt hier langzaam maar solide aan je carrière. Erkenning komt door hard werken; reken op "
     "verantwoordelijkheid en toetsing."},
    {P::Saturnus, L::IC,
     "Je thuis kan hier streng of eenzaam aanvoelen. Een goede plek om bewust een stevig fundament te leggen, minder "
     "om te ontspannen."},
    {P::Uranus, L::AC,
     "Hier voel je je vrij en anders dan anders. Je vindt jezelf opnieuw uit, maar het leven kan onvoorspelbaar en "
     "onrustig worden."},
    {P::Uranus, L::DC,
     "Relaties zijn hier spannend, ongewoon en wisselvallig. Je trekt eigenzinnige mensen aan en hebt zelf veel "
     "ruimte nodig."},
    {P::Uranus, L::MC,
     "Goed voor vernieuwend, technisch of zelfstandig werk. Je carrière kan plotselinge wendingen nemen en je valt "
     "op door originaliteit."},
    {P::Uranus, L::IC,
     "Je woonsituatie verandert hier vaak en onverwacht. Je zoekt een vrije, onconventionele manier van wonen en "
     "breekt met familiepatronen."},
    {P::Neptunus, L::AC,
     "Je gevoeligheid en verbeelding groeien hier. Anderen vinden je inspirerend, maar je grenzen en je zelfbeeld "
     "kunnen vervagen."},
    {P::Neptunus, L::DC,
     "Hier zoek je in relaties een ideaal of een zielsverwant. Liefde kan diep gaan, maar ook misleiding of "
     "teleurstelling brengen."},
    {P::Neptunus, L::MC,
     "Gunstig voor kunst, muziek, film, zorg of spiritueel werk. Je loopbaan is minder duidelijk uitgestippeld; "
     "pas op voor vage afspraken."},
    {P::Neptunus, L::IC,
     "Je huis wordt hier een toevluchtsoord voor dromen en bezinning. Let wel op onduidelijkheden rond je woning of "
     "je familie."},
    {P::Pluto, L::AC,
     "Hier onderga je een diepe persoonlijke transformatie. Je straalt intensiteit en kracht uit; oude identiteiten "
     "vallen weg."},
    {P::Pluto, L::DC,
     "Relaties zijn hier intens en veranderen je ingrijpend. Pas op voor machtsstrijd; een band kan je ook heel "
     "sterk maken."},
    {P::Pluto, L::MC,
     "Je ambitie en invloed krijgen hier diepgang. Je kunt macht verwerven of je maatschappelijke rol radicaal "
     "omgooien."},
    {P::Pluto, L::IC,
     "Hier kom je je familiegeschiedenis en je diepste emoties tegen. Het verleden komt boven, zodat je het kunt "
     "verwerken en loslaten."},
    {P::Chiron, L::AC,
     "Hier komen oude wonden rond je identiteit aan het licht. Door ze te erkennen word je een voorbeeld voor anderen "
     "die zoeken."},
    {P::Chiron, L::DC,
     "Relaties raken hier je kwetsbare plekken. Je ontmoet mensen die je helpen helen, of die jij zelf helpt."},
    {P::Chiron, L::MC,
     "Goed voor een roeping als genezer, coach of leraar. Je publieke rol groeit uit wat je zelf hebt doorstaan."},
    {P::Chiron, L::IC,
     "Hier raak je aan pijn uit je jeugd of je familie. Je huis wordt een plek van heling als je die pijn durft aan "
     "te kijken."},
};

// English texts, with the same pairs in the same order as the Dutch array, which makes it easy to
// compare the languages row by row. The lookup itself does not depend on that order. The spelling
// is British ("centre stage", "favourable"). A long text is split over adjacent literals that the
// language joins without adding anything, so the space between two words has to stand at the end
// of the first piece: "People notice you, you feel full of life, and you can show " is followed by
// "who you really are.".
constexpr Rij kEn[] = {
    {P::Zon, L::AC,
     "Your personality shines especially brightly here. People notice you, you feel full of life, and you can show "
     "who you really are."},
    {P::Zon, L::DC,
     "Relationships take centre stage here. You attract strong, self-assured people who act as your mirror."},
    {P::Zon, L::MC,
     "A powerful place for career and reputation. People see you as an authority, and recognition is within "
     "reach."},
    {P::Zon, L::IC,
     "Here you feel at home in the deepest sense. Family, roots and inner pride rest on a warm foundation."},
    {P::Maan, L::AC,
     "Your feelings lie close to the surface here. You come across as gentle and approachable, and you quickly sense "
     "what others need."},
    {P::Maan, L::DC,
     "Here you look for emotional security in your relationships. You attract caring people, and partners touch your "
     "inner life deeply."},
    {P::Maan, L::MC,
     "Here you like to work with people and for them. The public feels close to you, though your reputation may rise "
     "and fall with the public mood."},
    {P::Maan, L::IC,
     "A place to put down real roots. Home, family and emotional security come first here, and you soon feel at "
     "home."},
    {P::Mercurius, L::AC,
     "Your mind is alert and curious here. You talk, learn and make contacts with ease, and others see you as quick "
     "and clever."},
    {P::Mercurius, L::DC,
     "Relationships here revolve around conversation and shared interests. You attract witty, communicative people "
     "and business partners."},
    {P::Mercurius, L::MC,
     "Good for work in language, trade, teaching or the media. You are valued for your ideas and for the way you put "
     "them across."},
    {P::Mercurius, L::IC,
     "Your home becomes a place of study, reading and conversation here. Family life is lively, and you think a great "
     "deal about where you come from."},
    {P::Venus, L::AC,
     "Your charm blossoms here. You feel attractive, enjoy beauty and are met with warmth and goodwill."},
    {P::Venus, L::DC,
     "One of the most favourable places for love and partnership. Here you easily meet people you click with."},
    {P::Venus, L::MC,
     "Good for a career in art, fashion, beauty or diplomacy. Your reputation is friendly here, and support comes "
     "easily."},
    {P::Venus, L::IC,
     "Here you make your home a beautiful, harmonious place. Family life is warm, and you find inner peace."},
    {P::Mars, L::AC,
     "Your energy and drive increase here. You dare more and take the initiative, but watch out for haste, quarrels "
     "and accidents."},
    {P::Mars, L::DC,
     "Relationships here are passionate and at times combative. You attract outspoken, active people, and conflict "
     "is never far away."},
    {P::Mars, L::MC,
     "Your ambition catches fire here. Good for business, sport or leadership, though you will have to hold your own "
     "against competition."},
    {P::Mars, L::IC,
     "Home life here is lively and at times restless. You put a lot of energy into renovating or into your family, "
     "and tensions can flare up."},
    {P::Jupiter, L::AC,
     "Here you feel optimistic and generous. Opportunities come your way and you radiate confidence; just beware of "
     "excess."},
    {P::Jupiter, L::DC,
     "Here you meet generous, wise or influential people. Partnerships and cooperation bring you growth and good "
     "fortune."},
    {P::Jupiter, L::MC,
     "A classic place for success and recognition. Your career grows, doors open, and people put their trust in "
     "you."},
    {P::Jupiter, L::IC,
     "Your home and family flourish here. You feel protected, settle in well and find a rich inner life."},
    {P::Saturnus, L::AC,
     "Here you become more serious and disciplined. You come across as reliable, but life can feel heavy and "
     "restrictive."},
    {P::Saturnus, L::DC,
     "Relationships here ask for responsibility and patience. You attract older or serious partners; bonds last, but "
     "they are not light."},
    {P::Saturnus, L::MC,
     "Here you build your career slowly but solidly. Recognition comes through hard work; expect responsibility and "
     "scrutiny."},
    {P::Saturnus, L::IC,
     "Your home can feel strict or lonely here. A good place to lay a firm foundation on purpose, less so for "
     "relaxing."},
    {P::Uranus, L::AC,
     "Here you feel free and unlike your usual self. You reinvent yourself, but life can become unpredictable and "
     "restless."},
    {P::Uranus, L::DC,
     "Relationships here are exciting, unusual and changeable. You attract independent-minded people and need plenty "
     "of space yourself."},
    {P::Uranus, L::MC,
     "Good for innovative, technical or freelance work. Your career can take sudden turns, and your originality makes "
     "you stand out."},
    {P::Uranus, L::IC,
     "Your living situation changes often and unexpectedly here. You look for a free, unconventional way of living "
     "and break with family patterns."},
    {P::Neptunus, L::AC,
     "Your sensitivity and imagination grow here. People find you inspiring, but your boundaries and your self-image "
     "can blur."},
    {P::Neptunus, L::DC,
     "Here you look for an ideal or a soulmate in relationships. Love can run deep, but it can also bring deception "
     "or disappointment."},
    {P::Neptunus, L::MC,
     "Favourable for art, music, film, care or spiritual work. Your career path is less clear-cut; beware of vague "
     "agreements."},
    {P::Neptunus, L::IC,
     "Your home becomes a refuge for dreams and reflection here. Do watch out for unclear matters around your house "
     "or your family."},
    {P::Pluto, L::AC,
     "Here you go through a deep personal transformation. You radiate intensity and strength, and old identities fall "
     "away."},
    {P::Pluto, L::DC,
     "Relationships here are intense and change you profoundly. Beware of power struggles; a bond can also make you "
     "very strong."},
    {P::Pluto, L::MC,
     "Your ambition and influence gain depth here. You can gain power or radically change your role in society."},
    {P::Pluto, L::IC,
     "Here you meet your family history and your deepest emotions. The past comes to the surface so that you can work "
     "through it and let it go."},
    {P::Chiron, L::AC,
     "Old wounds around your identity come to light here. By acknowledging them you become an example to others who "
     "are searching."},
    {P::Chiron, L::DC,
     "Relationships here touch your vulnerable spots. You meet people who help you heal, or whom you help in turn."},
    {P::Chiron, L::MC,
     "Good for a calling as a healer, coach or teacher. Your public role grows out of what you have been through "
     "yourself."},
    {P::Chiron, L::IC,
     "Here you touch on pain from your childhood or your family. Home becomes a place of healing if you dare to face "
     "that pain."},
};

// German texts, with the same 44 pairs. The capital letter carries meaning here: "Sie", "Ihr" and
// "Ihnen" address the reader, while a small "sie" refers to something named earlier. In "wie Sie
// sie vermitteln" the first word is the reader and the second the ideas, and "Indem Sie sie
// anerkennen" does the same with the old wounds. Neither is a doubled word, and changing the case
// of one of them changes who is meant.
constexpr Rij kDe[] = {
    {P::Zon, L::AC,
     "Ihre Persönlichkeit strahlt hier besonders stark. Sie werden wahrgenommen, fühlen sich vital und können Ihr "
     "wahres Selbst zeigen."},
    {P::Zon, L::DC,
     "Beziehungen stehen hier im Mittelpunkt. Sie ziehen starke, selbstbewusste Menschen an, die Ihnen einen Spiegel "
     "vorhalten."},
    {P::Zon, L::MC,
     "Ein kraftvoller Ort für Beruf und Ansehen. Man sieht in Ihnen eine Autorität; Anerkennung ist in Reichweite."},
    {P::Zon, L::IC,
     "Hier fühlen Sie sich im tiefsten Sinne zu Hause. Familie, Wurzeln und innerer Stolz erhalten ein warmes "
     "Fundament."},
    {P::Maan, L::AC,
     "Ihre Gefühle liegen hier dicht unter der Oberfläche. Sie wirken sanft und zugänglich und spüren schnell, was "
     "andere brauchen."},
    {P::Maan, L::DC,
     "Hier suchen Sie Geborgenheit in Ihren Beziehungen. Sie ziehen fürsorgliche Menschen an, und Partner berühren Ihr "
     "Gefühlsleben tief."},
    {P::Maan, L::MC,
     "Hier arbeiten Sie gern mit Menschen und für Menschen. Die Öffentlichkeit fühlt sich Ihnen verbunden, doch Ihr "
     "Ansehen kann mit der Stimmung schwanken."},
    {P::Maan, L::IC,
     "Ein Ort, um wirklich Wurzeln zu schlagen. Zuhause, Familie und emotionale Sicherheit stehen hier an erster "
     "Stelle, und Sie fühlen sich schnell heimisch."},
    {P::Mercurius, L::AC,
     "Ihr Geist ist hier wach und neugierig. Sie reden, lernen und knüpfen mühelos Kontakte, und andere halten Sie "
     "für klug und gewandt."},
    {P::Mercurius, L::DC,
     "Beziehungen drehen sich hier um Gespräche und gemeinsame Interessen. Sie ziehen schlagfertige, kommunikative "
     "Menschen und Geschäftspartner an."},
    {P::Mercurius, L::MC,
     "Günstig für Berufe mit Sprache, Handel, Unterricht oder Medien. Man schätzt Sie für Ihre Ideen und dafür, wie "
     "Sie sie vermitteln."},
    {P::Mercurius, L::IC,
     "Ihr Zuhause wird hier zu einem Ort des Lernens, Lesens und Gesprächs. Das Familienleben ist lebhaft, und Sie "
     "denken viel über Ihre Herkunft nach."},
    {P::Venus, L::AC,
     "Ihr Charme blüht hier auf. Sie fühlen sich anziehend, genießen das Schöne und werden mit Sympathie empfangen."},
    {P::Venus, L::DC,
     "Einer der günstigsten Orte für Liebe und Partnerschaft. Hier begegnen Sie leicht Menschen, mit denen es "
     "passt."},
    {P::Venus, L::MC,
     "Gut für eine Laufbahn in Kunst, Mode, Schönheit oder Diplomatie. Ihr Ruf ist hier freundlich, und Unterstützung "
     "finden Sie mühelos."},
    {P::Venus, L::IC,
     "Hier machen Sie Ihr Zuhause zu einem schönen, harmonischen Ort. Das Familienleben ist warm, und Sie finden "
     "innere Ruhe."},
    {P::Mars, L::AC,
     "Ihre Energie und Tatkraft nehmen hier zu. Sie wagen mehr und ergreifen die Initiative, doch hüten Sie sich vor "
     "Eile, Streit und Unfällen."},
    {P::Mars, L::DC,
     "Beziehungen sind hier leidenschaftlich und mitunter kämpferisch. Sie ziehen direkte, aktive Menschen an; "
     "Konflikte liegen in der Luft."},
    {P::Mars, L::MC,
     "Ihr Ehrgeiz fängt hier Feuer. Gut für Unternehmertum, Sport oder Führungsaufgaben, allerdings müssen Sie sich "
     "gegen Konkurrenz behaupten."},
    {P::Mars, L::IC,
     "Zu Hause geht es hier lebhaft und manchmal unruhig zu. Sie stecken viel Energie in Umbauten oder in Ihre "
     "Familie; Spannungen können aufflammen."},
    {P::Jupiter, L::AC,
     "Hier fühlen Sie sich zuversichtlich und großzügig. Chancen kommen auf Sie zu, und Sie strahlen Vertrauen aus; "
     "hüten Sie sich nur vor Maßlosigkeit."},
    {P::Jupiter, L::DC,
     "Hier begegnen Sie großzügigen, weisen oder einflussreichen Menschen. Partnerschaften und Zusammenarbeit bringen "
     "Ihnen Wachstum und Glück."},
    {P::Jupiter, L::MC,
     "Ein klassischer Ort für Erfolg und Anerkennung. Ihre Laufbahn wächst, Türen öffnen sich, und man bringt Ihnen "
     "Vertrauen entgegen."},
    {P::Jupiter, L::IC,
     "Ihr Zuhause und Ihre Familie gedeihen hier. Sie fühlen sich beschützt, lassen sich gut nieder und finden ein "
     "reiches Innenleben."},
    {P::Saturnus, L::AC,
     "Hier werden Sie ernster und disziplinierter. Sie wirken verlässlich, doch das Leben kann sich schwer und "
     "eingeengt anfühlen."},
    {P::Saturnus, L::DC,
     "Beziehungen verlangen hier Verantwortung und Geduld. Sie ziehen ältere oder ernsthafte Partner an; Bindungen "
     "halten, sind aber nicht leicht."},
    {P::Saturnus, L::MC,
     "Hier bauen Sie Ihre Laufbahn langsam, aber solide auf. Anerkennung kommt durch harte Arbeit; rechnen Sie mit "
     "Verantwortung und Prüfungen."},
    {P::Saturnus, L::IC,
     "Ihr Zuhause kann sich hier streng oder einsam anfühlen. Ein guter Ort, um bewusst ein festes Fundament zu legen, "
     "weniger zum Entspannen."},
    {P::Uranus, L::AC,
     "Hier fühlen Sie sich frei und anders als sonst. Sie erfinden sich neu, doch das Leben kann unberechenbar und "
     "unruhig werden."},
    {P::Uranus, L::DC,
     "Beziehungen sind hier aufregend, ungewöhnlich und wechselhaft. Sie ziehen eigenwillige Menschen an und brauchen "
     "selbst viel Freiraum."},
    {P::Uranus, L::MC,
     "Gut für innovative, technische oder selbstständige Arbeit. Ihre Laufbahn kann plötzliche Wendungen nehmen, und "
     "Sie fallen durch Originalität auf."},
    {P::Uranus, L::IC,
     "Ihre Wohnsituation ändert sich hier oft und unerwartet. Sie suchen eine freie, unkonventionelle Art zu wohnen "
     "und brechen mit Familienmustern."},
    {P::Neptunus, L::AC,
     "Ihre Empfindsamkeit und Vorstellungskraft wachsen hier. Man findet Sie inspirierend, doch Ihre Grenzen und Ihr "
     "Selbstbild können verschwimmen."},
    {P::Neptunus, L::DC,
     "Hier suchen Sie in Beziehungen ein Ideal oder einen Seelenverwandten. Die Liebe kann tief gehen, aber auch "
     "Täuschung oder Enttäuschung bringen."},
    {P::Neptunus, L::MC,
     "Günstig für Kunst, Musik, Film, Pflege oder spirituelle Arbeit. Ihr Berufsweg ist weniger klar vorgezeichnet; "
     "achten Sie auf vage Absprachen."},
    {P::Neptunus, L::IC,
     "Ihr Zuhause wird hier zum Zufluchtsort für Träume und Besinnung. Achten Sie aber auf Unklarheiten rund um Haus "
     "oder Familie."},
    {P::Pluto, L::AC,
     "Hier durchlaufen Sie eine tiefe persönliche Wandlung. Sie strahlen Intensität und Kraft aus; alte Identitäten "
     "fallen ab."},
    {P::Pluto, L::DC,
     "Beziehungen sind hier intensiv und verändern Sie grundlegend. Hüten Sie sich vor Machtkämpfen; eine Bindung "
     "kann Sie auch sehr stark machen."},
    {P::Pluto, L::MC,
     "Ihr Ehrgeiz und Ihr Einfluss gewinnen hier an Tiefe. Sie können Macht erlangen oder Ihre gesellschaftliche "
     "Rolle radikal verändern."},
    {P::Pluto, L::IC,
     "Hier begegnen Sie Ihrer Familiengeschichte und Ihren tiefsten Gefühlen. Die Vergangenheit kommt an die "
     "Oberfläche, damit Sie sie verarbeiten und loslassen können."},
    {P::Chiron, L::AC,
     "Hier kommen alte Wunden rund um Ihre Identität ans Licht. Indem Sie sie anerkennen, werden Sie zum Vorbild für "
     "andere Suchende."},
    {P::Chiron, L::DC,
     "Beziehungen berühren hier Ihre verletzlichen Stellen. Sie begegnen Menschen, die Ihnen beim Heilen helfen, oder "
     "denen Sie selbst helfen."},
    {P::Chiron, L::MC,
     "Gut für eine Berufung in Heilkunde, Beratung oder Lehre. Ihre öffentliche Rolle wächst aus dem, was Sie selbst "
     "durchgestanden haben."},
    {P::Chiron, L::IC,
     "Hier rühren Sie an Schmerz aus Ihrer Kindheit oder Ihrer Familie. Das Zuhause wird zu einem Ort der Heilung, "
     "wenn Sie diesem Schmerz ins Auge sehen."},
};

constexpr Rij kFr[] = {
    {P::Zon, L::AC,
     "Votre personnalité rayonne ici avec une force particulière. On vous remarque, vous débordez de vitalité et "
     "pouvez montrer qui vous êtes vraiment."},
    {P::Zon, L::DC,
     "Les relations occupent ici le premier plan. Vous attirez des personnes fortes et sûres d'elles, qui vous "
     "servent de miroir."},
    {P::Zon, L::MC,
     "Un lieu puissant pour la carrière et la réputation. On voit en vous une autorité\u00A0; la reconnaissance est à "
     "portée de main."},
    {P::Zon, L::IC,
     "Ici, vous vous sentez chez vous au sens le plus profond. La famille, les racines et la fierté intérieure "
     "reposent sur des fondations chaleureuses."},
    {P::Maan, L::AC,
     "Vos émotions affleurent ici à la surface. Vous dégagez de la douceur, l'on vous approche facilement et vous "
     "sentez vite ce dont les autres ont besoin."},
    {P::Maan, L::DC,
     "Ici, vous cherchez la sécurité affective dans vos relations. Vous attirez des personnes attentionnées, et vos "
     "partenaires touchent profondément votre vie émotionnelle."},
    {P::Maan, L::MC,
     "Ici, vous aimez travailler avec les gens et pour eux. Le public se sent proche de vous, mais votre réputation "
     "peut fluctuer au gré de l'humeur générale."},
    {P::Maan, L::IC,
     "Un lieu où vous enraciner vraiment. Le foyer, la famille et la sécurité affective passent ici au premier "
     "plan\u00A0; vous vous y sentez vite chez vous."},
    {P::Mercurius, L::AC,
     "Votre esprit est ici vif et curieux. Vous parlez, apprenez et nouez des contacts avec aisance, et l'on apprécie "
     "votre vivacité d'esprit."},
    {P::Mercurius, L::DC,
     "Ici, les relations tournent autour de la conversation et des centres d'intérêt partagés. Vous attirez des "
     "personnes pleines d'esprit et communicatives, ainsi que des associés."},
    {P::Mercurius, L::MC,
     "Favorable aux métiers de la langue, du commerce, de l'enseignement ou des médias. On vous apprécie pour vos "
     "idées et votre façon de les transmettre."},
    {P::Mercurius, L::IC,
     "Votre foyer devient ici un lieu d'étude, de lecture et de discussion. La vie de famille est animée\u00A0; vous "
     "réfléchissez beaucoup à vos origines."},
    {P::Venus, L::AC,
     "Votre charme s'épanouit ici. Vous rayonnez de séduction, savourez la beauté et l'on vous accueille avec "
     "sympathie."},
    {P::Venus, L::DC,
     "L'un des lieux les plus favorables à l'amour et à la vie de couple. Vous y rencontrez facilement des personnes "
     "avec qui le courant passe."},
    {P::Venus, L::MC,
     "Propice à une carrière dans l'art, la mode, la beauté ou la diplomatie. Votre réputation est ici bienveillante "
     "et les soutiens viennent facilement."},
    {P::Venus, L::IC,
     "Ici, vous faites de votre foyer un lieu beau et harmonieux. La vie de famille est chaleureuse et vous trouvez "
     "la paix intérieure."},
    {P::Mars, L::AC,
     "Votre énergie et votre esprit d'initiative augmentent ici. Vous osez davantage et prenez les devants, mais gare "
     "à la précipitation, aux disputes et aux accidents."},
    {P::Mars, L::DC,
     "Ici, les relations sont passionnées et parfois conflictuelles. Vous attirez des personnes franches et "
     "actives\u00A0; les heurts ne sont jamais loin."},
    {P::Mars, L::MC,
     "Votre ambition s'enflamme ici. Favorable à l'entrepreneuriat, au sport ou aux fonctions de direction, même s'il "
     "vous faudra tenir tête à la concurrence."},
    {P::Mars, L::IC,
     "Ici, la vie au foyer est animée et parfois agitée. Vous investissez beaucoup d'énergie dans des travaux ou dans "
     "votre famille\u00A0; les tensions peuvent s'embraser."},
    {P::Jupiter, L::AC,
     "Ici, l'optimisme et la générosité vous portent. Les occasions viennent à vous et vous inspirez confiance\u00A0; "
     "gare seulement aux excès."},
    {P::Jupiter, L::DC,
     "Vous rencontrez ici des personnes généreuses, sages ou influentes. Les partenariats et la coopération vous "
     "apportent croissance et chance."},
    {P::Jupiter, L::MC,
     "Un lieu classique de réussite et de reconnaissance. Votre carrière progresse, des portes s'ouvrent et l'on vous "
     "accorde sa confiance."},
    {P::Jupiter, L::IC,
     "Votre foyer et votre famille prospèrent ici. Vous vous y sentez en sécurité, vous vous installez aisément et "
     "trouvez une vie intérieure riche."},
    {P::Saturnus, L::AC,
     "Ici, vous gagnez en sérieux et en discipline. Vous inspirez confiance, mais la vie peut sembler lourde et "
     "contraignante."},
    {P::Saturnus, L::DC,
     "Ici, les relations demandent responsabilité et patience. Vous attirez des partenaires plus âgés ou "
     "sérieux\u00A0; les liens durent, mais ils ne sont pas légers."},
    {P::Saturnus, L::MC,
     "Vous bâtissez ici votre carrière lentement mais solidement. La reconnaissance vient par un travail "
     "acharné\u00A0; attendez-vous à des responsabilités et à des épreuves."},
    {P::Saturnus, L::IC,
     "Votre foyer peut ici sembler austère ou solitaire. Un bon lieu pour poser sciemment des fondations solides, "
     "moins pour se détendre."},
    {P::Uranus, L::AC,
     "Ici, vous goûtez la liberté et sortez de vos habitudes. Vous vous réinventez, mais la vie peut devenir "
     "imprévisible et agitée."},
    {P::Uranus, L::DC,
     "Ici, les relations sont stimulantes, inhabituelles et changeantes. Vous attirez des esprits indépendants et "
     "avez vous-même besoin de beaucoup d'espace."},
    {P::Uranus, L::MC,
     "Favorable à un travail novateur, technique ou indépendant. Votre carrière peut prendre des tournants soudains, "
     "et votre originalité vous distingue."},
    {P::Uranus, L::IC,
     "Votre situation domestique change ici souvent et de façon inattendue. Vous cherchez une manière d'habiter libre "
     "et non conventionnelle, et rompez avec les schémas familiaux."},
    {P::Neptunus, L::AC,
     "Votre sensibilité et votre imagination grandissent ici. Vous inspirez les autres, mais vos limites et l'image "
     "que vous avez de vous-même peuvent se brouiller."},
    {P::Neptunus, L::DC,
     "Ici, vous cherchez dans vos relations un idéal ou une âme sœur. L'amour peut être profond, mais aussi apporter "
     "illusion ou déception."},
    {P::Neptunus, L::MC,
     "Propice à l'art, à la musique, au cinéma, au soin ou au travail spirituel. Votre voie professionnelle est moins "
     "nette\u00A0; méfiez-vous des accords flous."},
    {P::Neptunus, L::IC,
     "Votre foyer devient ici un refuge pour le rêve et le recueillement. Gardez toutefois l'œil sur les questions "
     "floues touchant la maison ou la famille."},
    {P::Pluto, L::AC,
     "Ici, vous traversez une profonde transformation personnelle. Vous dégagez intensité et force\u00A0; d'anciennes "
     "identités tombent."},
    {P::Pluto, L::DC,
     "Ici, les relations sont intenses et vous transforment en profondeur. Gare aux luttes de pouvoir\u00A0; un lien "
     "peut aussi devenir pour vous une grande force."},
    {P::Pluto, L::MC,
     "Votre ambition et votre influence gagnent ici en profondeur. Vous pouvez acquérir du pouvoir ou transformer "
     "radicalement votre rôle dans la société."},
    {P::Pluto, L::IC,
     "Ici, vous rencontrez votre histoire familiale et vos émotions les plus profondes. Le passé remonte à la surface "
     "afin que vous puissiez l'assimiler et le laisser partir."},
    {P::Chiron, L::AC,
     "D'anciennes blessures liées à votre identité se révèlent ici. En les reconnaissant, vous devenez un exemple pour "
     "ceux qui cherchent leur voie."},
    {P::Chiron, L::DC,
     "Ici, les relations touchent vos points sensibles. Vous rencontrez des personnes qui vous aident à guérir, ou "
     "que vous aidez à votre tour."},
    {P::Chiron, L::MC,
     "Propice à une vocation de soignant, de coach ou d'enseignant. Votre rôle public naît de ce que vous avez "
     "vous-même traversé."},
    {P::Chiron, L::IC,
     "Ici, vous touchez à des douleurs de l'enfance ou de la famille. Le foyer devient un lieu de guérison si vous "
     "osez regarder cette douleur en face."},
};

// Turns one row array into a table that can be searched by point and line type. The span parameter
// accepts an array of any length and takes the length from the array's type, so adding or removing
// rows needs no change here or in a separate count. The span is only read during the call and is
// not kept.
AstrocartografieLijnTeksten::Tabel Bouw(std::span<const Rij> rijen)
{
    // Starts empty, so an empty span would give a valid table without entries. Every lookup in it
    // would then miss, and LijnNaam would use the composed name.
    AstrocartografieLijnTeksten::Tabel tabel;
    // The key is the pair in the order point, line type, and LijnNaam has to build its search key
    // in that same order. The row {P::Zon, L::AC, ...} becomes the entry (Zon, AC) with its text.
    // Keep pairs unique within an array: in a standard map with unique keys, emplace leaves an
    // existing entry alone, so a second row for the same pair would be dropped without any message
    // and the first text would stay.
    for (const Rij& r : rijen) tabel.emplace(std::pair{r.Punt, r.Type}, r.Tekst);
    return tabel;
}

} // namespace

// Gives the table for a language code, or a null pointer when TaalTabelIndex does not know the
// code, so a caller has to test the result before using it. The pointer refers to an element of a
// function-local static array: the caller does not own it, must not delete it, and may keep it
// after the call. The first call pays for building all four tables, whichever language it asks
// for; later calls only work out the index. C++ guarantees that this first construction happens
// once even when several threads arrive together.
const AstrocartografieLijnTeksten::Tabel*
AstrocartografieLijnTeksten::TekstenVoorTaal(std::string_view taalCode) noexcept
{
    // Made once, on first use, and never changed.
    static const std::array<Tabel, 4> tabellen = {Bouw(kNl), Bouw(kEn), Bouw(kDe), Bouw(kFr)};
    // Yields an optional position in the array above, which is filled in the order Dutch, English,
    // German, French, so 0 is the Dutch table and 3 the French one. That order is a contract with
    // TaalTabelIndex: swapping two Bouw calls still compiles but shows texts in the wrong
    // language. A further language needs its own row array, a larger array size and a Bouw call at
    // the matching position. If only the size were raised, the extra table would be empty and its
    // language would get composed names.
    const auto taal = TaalTabelIndex(taalCode);
    // The optional is tested before it is read, so an unknown code never reaches the array. The
    // index itself is not checked against the array size by operator[], so a value found by
    // TaalTabelIndex has to lie between 0 and 3.
    return taal ? &tabellen[*taal] : nullptr;
}

// Gives the name of a line type in the language that is current at the moment of the call. The
// words come from the application's string set and not from the tables in this file, so this also
// works for a language that has no table here. A result kept by the caller does not follow a later
// change of language; ask again after such a change.
std::string AstrocartografieLijnTeksten::LijnTypeNaam(LijnType type)
{
    // Bound once, so the case that is chosen reads from the string set that was current on entry.
    // The reference is used only within this call and is not stored, so a later call picks up
    // whatever set is current by then.
    const IAppStrings& t = LocalizationService::Instance().Strings();
    // The switch has no default on purpose of use: with the cases written out, a compiler that
    // warns about unhandled enumerators can point here when LijnType gains a value. Such a value
    // needs a case here and, for the explanatory texts, rows in all four arrays.
    switch (type) {
    // Each case returns directly, so no break is needed and nothing falls through to the next one.
    // The explicit std::string gives the caller text of its own that does not depend on the string
    // set afterwards.
    case LijnType::AC:
        return std::string(t.LijnTypeAC());
    case LijnType::DC:
        return std::string(t.LijnTypeDC());
    case LijnType::MC:
        return std::string(t.LijnTypeMC());
    case LijnType::IC:
        return std::string(t.LijnTypeIC());
    }
    // Reached for a value that matches none of the four cases, for example a number cast to
    // LijnType. Handing it to NaamOfGetal means the function still returns something on this path,
    // where running off the end of a non-void function would be undefined behaviour.
    return NaamOfGetal(type);
}

// Composes a short name such as "Sun AC line" from the point and the line type, with a word order
// and punctuation of its own for each language. It does not look at the text tables, so it can
// name pairs that have no row; that is what makes it usable as the fallback of LijnNaam. Its parts
// are fetched by separate calls that each concern the current language, so the language should not
// change while it runs, or the result could mix words of one language with the pattern of another.
std::string AstrocartografieLijnTeksten::StandaardLijnNaam(AstroPoint punt, LijnType type)
{
    // The translated point comes first in all four patterns below, and is used exactly as
    // AstroTeksten returns it, without a change of case or any trimming.
    const std::string p = AstroTeksten::PuntNaam(punt);
    // Goes through LijnTypeNaam instead of using fixed letters, so the angle follows the string
    // set of the current language, and a line type outside the four known ones still gets a label
    // in the composed name.
    const std::string l = LijnTypeNaam(type);
    // Selects only the pattern, since both names are already translated at this point. The
    // comparisons that follow are exact and case-sensitive: "en" matches, while a longer form such
    // as "en-GB" would pass all three and end at the last return.
    const std::string code = LocalizationService::Instance().LanguageCode();
    // English puts plain spaces between the three words: with "Sun" and "AC" the result is "Sun AC
    // line".
    if (code == "en") return p + " " + l + " line";
    // German joins the parts with hyphens into one compound and capitalises the noun at its end:
    // "Sonne" and "AC" give "Sonne-AC-Linie". A space in place of a hyphen would break the
    // compound apart.
    if (code == "de") return p + "-" + l + "-Linie";
    // French puts the noun before the angle and sets it off with a colon: "Soleil" and "AC" give
    // "Soleil : ligne AC". The space before the colon is a no-break one, as with the semicolons in
    // the French texts, so the colon stays on the same line as the point's name.
    if (code == "fr") return p + "\u00A0: ligne " + l;
    // The Dutch pattern, where only the angle and "lijn" are hyphenated: "Zon" and "AC" give "Zon
    // AC-lijn". There is no test for "nl", so this is also the pattern for every code not handled
    // above. In such a language the two names can be translated while the word "lijn" stays Dutch.
    return p + " " + l + "-lijn";
}

// Returns the full explanatory text of a line when there is one, and the short composed name
// otherwise. In Dutch, (Zon, DC) gives the text that starts with "Relaties staan hier centraal",
// whereas a point without rows gives a name ending in "-lijn". The length of the result therefore
// varies from a few words to several sentences, and a caller cannot tell from the string which of
// the two it received. Call StandaardLijnNaam directly where a short label is required.
std::string AstrocartografieLijnTeksten::LijnNaam(AstroPoint punt, LijnType type)
{
    // The pointer is declared in the condition, so it exists only where it is known not to be
    // null; a language without a table skips the block and goes straight to the composed name. The
    // table does not refer to the code string passed in, so that string need not outlive the call.
    if (const Tabel* tabel = TekstenVoorTaal(LocalizationService::Instance().LanguageCode())) {
        // The braces build the key in place, point first and line type second, as Bouw stored it.
        // Searching with find leaves the shared table untouched, and it has to, because the table
        // is const and serves all callers.
        const auto rij = tabel->find({punt, type});
        // The iterator may be read only after the comparison with end(), since a pair without a
        // row has no entry behind it. The text is copied into a new string, so the caller can
        // change or keep it without affecting the table.
        if (rij != tabel->end()) return std::string(rij->second);
    }
    // Two paths arrive here: the language has no table, or its table has no row for this pair.
    // Both are ordinary outcomes, so nothing is reported.
    return StandaardLijnNaam(punt, type);
}

} // namespace vdv
