// The English explanations of the dignities screen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Builds a fresh vector on each call from literals alone: no chart, setting or stored state is
// read, so the result is the same each time and the caller owns it. Entries come back in the order
// written here, with rising but gapped numbers (2, 3, 14, 15 and on to 27), so a position in the
// vector is not an entry's number. The numbers hold within this list only: 14 is the hierarchy
// diagram here but the dignity grid in DigniteitenBeginnerEn, and 16 is the joys here but the
// Almuten Figuris there. Anything that looks up an entry by number has to know which list it came
// from.
std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogEn()
{
    // Fields are matched by position: number, title, body. A comma lost between title and body
    // would join the two adjacent literals into one string. Bodies are raw strings, so line breaks
    // and leading spaces become part of the text, which is why they start at the left margin; a
    // closing parenthesis directly followed by a double quote would end one early. Each body opens
    // with a plain introduction, then has headings starting with # and, in places, list lines
    // starting with a dash. Figures are typed prose and sometimes repeated: the Aries terms stand
    // in entries 15 and 23, so edit both together.
    return {
        {2, "House rulers — essential dignities",
         R"(A planet's essential dignity is its strength by the sign and degree it stands in.

#Domicile (+5):
The planet is in a sign it rules, like Mars in Aries. It acts fully on its own terms.

#Exaltation (+4):
The sign where it is honoured: Sun 19° Aries, Moon 3° Taurus, Mercury 15° Virgo, Venus 27° Pisces, Mars 28° Capricorn, Jupiter 15° Cancer, Saturn 21° Libra.

#Triplicity, term, face (+3, +2, +1):
The lesser dignities: ruler of the element by day or night, of a few degrees (the terms) and of a ten-degree face.

#Detriment (−5) and fall (−4):
The signs opposite domicile and exaltation: the planet works against the grain.

#Peregrine:
No dignity at all where it stands: the planet depends on its dispositor and its aspects.

#Why the numbers:
The points are a convention of the later tradition, used to compare planets. Domicile outweighs exaltation because a ruler owns the sign, while an exalted planet is an honoured guest. The lesser dignities give some strength but do not make a weak planet strong.

#Detriment and fall in practice:
A planet in detriment, like Venus in Scorpio or Mars in Libra, still acts, but in a manner foreign to it: it has to work in a sign ruled by its opposite. A planet in fall, like the Sun in Libra or the Moon in Scorpio, is humbled: it has less standing and is easily overruled.

#Peregrine, more precisely:
Tradition calls a planet peregrine only when it has none of the five dignities, not even a term or a face, in its degree. A peregrine planet is not bad by itself; it is dependent, and the condition of its dispositor and of the planets aspecting it decides how it fares.

#In the tabs:
The dispositor chain marks a planet in its domicile with ✓; the hierarchy diagram draws a peregrine planet with a dashed red ring.)"},
        {3, "House rulers — accidental dignities and Almuten",
         R"(Accidental dignity is strength by circumstance rather than by sign.

#House position:
Angular houses (1, 4, 7, 10) give +5, succedent ones +3, cadent ones +1; a planet up to 5° before an angle counts as angular.

#Motion and the Sun:
Retrogradation costs 5, a fast planet gains 2, a slow one loses 2. Within 0°17' of the Sun a planet is cazimi (+5); within about 8° it is combust (−5), up to 17° under the beams (−4). Mercury's orientality and the planet's joy and hayz add to the score.

#Almuten:
The Almuten Figuris adds up essential dignity over the main points of the chart. Some astrologers take it as an alternative ruler of the whole chart, beside the ruler of the Ascendant.

#Aspects:
Conjunctions, trines and sextiles of Jupiter and Venus strengthen a planet; squares and oppositions of Saturn and Mars weaken it. A close conjunction with the North Node adds, one with the South Node takes away. A planet besieged between the two malefics loses most.

#Essential and accidental together:
Essential dignity tells how good a planet is, accidental dignity how able it is to act. A strong planet in a cadent house is a capable person without opportunity; a weak planet in an angle is visible and busy but acts poorly. Read both before judging a house ruler.

#Almuten or ruler of the Ascendant:
The ruler of the Ascendant is the traditional ruler of the chart. When the Almuten Figuris is a different planet, both deserve attention: the ruler of the Ascendant shows the person, the almuten the planet that carries the most weight over the whole figure.

#Speed:
A planet moving faster than its mean daily motion is quick and acts promptly; one slower than its mean is slow and hesitant; a stationary planet gathers strength for a turn but acts with delay.)"},
        {14, "Hierarchy diagram — reading the house connections",
         R"(The right-hand tree shows the houses instead of the planets.

#How it is built:
Each house is linked to the house in which its ruler stands. The ruler of the 7th in the 10th draws a line from 7 to 10: partners and career are bound together.

#Reading it:
Houses at the top of the tree receive many lines; their themes gather the others and are central to the life. A house whose ruler stands in it closes its own branch.

#Indirect links:
Follow a branch over several layers: 3 → 6 → 10 means that the affairs of the 3rd reach the 10th by way of the 6th. The heat map colours the houses by the strength of the planets in them.

#Houses at the top:
A house at the top of the tree whose ruler stands in it rules itself: its matters stand on their own. Where two houses have their rulers in each other, an arc joins them and the two areas work as a pair, the house equivalent of a mutual reception.

#With the planets:
Compare the house tree with the planet tree: the house of a final dispositor often appears high in the house tree.)"},
        {15, "House rulers — term systems compared",
         R"(Terms divide each sign into five unequal parts, each ruled by one of the five planets.

#Egyptian terms:
The oldest and most used table. Aries: Jupiter 0–6°, Venus 6–12°, Mercury 12–20°, Mars 20–25°, Saturn 25–30°.

#Ptolemaic terms:
Ptolemy's revision, followed by Lilly among others. Aries: Jupiter 0–6°, Venus 6–14°, Mercury 14–21°, Mars 21–26°, Saturn 26–30°.

#Decans:
The classical faces follow the Chaldean order from Mars at the start of Aries (Mars, Sun, Venus). The modern decans follow the triplicity: the first decan belongs to the sign's own ruler, the second and third to the rulers of the next signs of the same element (Aries: Mars, Sun, Jupiter).

#Which table to use:
Most Hellenistic and medieval authors use the Egyptian terms; Lilly and many English horary astrologers the Ptolemaic ones. The choice matters in the scoring: a planet that has the term in one table may not have it in the other, which can change an almuten or a peregrine verdict.

#The faces:
The faces (decans) give only one point. The Chaldean faces run through the whole zodiac in the order Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon, beginning with Mars at 0° Aries, so that the last face of Pisces and the first of Aries both belong to Mars. The Indian decans (drekkana) follow the triplicity order, as the modern decans do.

#On the screen:
The term switch and the decan choice change every score that uses these dignities: the dignity grid, the almuten of each cusp and the accidental table.)"},
        {16, "House rulers — joys of the planets",
         R"(Each classical planet has a house in which it rejoices, where its nature fits the house's topic.

#The joys:
Mercury in the 1st (body and mind), the Moon in the 3rd (the goddess, short journeys), Venus in the 5th (pleasure, children), Mars in the 6th (illness, toil), the Sun in the 9th (god, religion), Jupiter in the 11th (good spirit, friends), Saturn in the 12th (bad spirit, confinement).

#Why these houses:
Mercury, the planet of the mind, rejoices in the house of the body and the self; the Moon in the house of the goddess; the Sun in the house of god. The benefics rejoice in the good houses 5 and 11, the malefics in the bad houses 6 and 12, where their harm fits the topic. The day planets have their joys above the horizon, the night planets below, Mercury on the horizon itself.

#In the table:
A planet in its joy gets +5 in the accidental score and the mark ♪. The joys show the older, Hellenistic meaning of the houses.)"},
        {19, "Almuten per house — column and calculation",
         R"(The almuten of a cusp is the planet with the most essential dignity at that exact degree.

#The points:
Domicile 5, exaltation 4, triplicity 3, term 2, face 1. Every classical planet is scored at the cusp's degree; the highest total wins.

#Example, 5° Leo in a day chart:
The Sun rules Leo (5) and is the fire ruler by day (3): 8. Jupiter has the term (2), Saturn the face (1). The Sun is the almuten of that cusp.

#Reading:
Where the almuten differs from the sign ruler, both speak for the house: the ruler by sign, the almuten by strength. The score column shows how firm the claim is.

#The triplicity by sect:
The triplicity points go to the ruler of the element for the chart's sect: in a day chart the Sun for fire, in a night chart Jupiter. The same cusp can therefore have a different almuten by day and by night.

#A second example, 15° Aries in a day chart:
Mars rules Aries (5). The Sun is exalted there (4), rules fire by day (3) and has the face from 10° to 20° (1): 8. Mercury has the term (2). The Sun outweighs the sign ruler.

#Ties:
When two planets reach the same total, both share the cusp; many astrologers then give precedence to the ruler of the sign.)"},
        {21, "Dignity grid — how to read the tab",
         R"(The grid lists the essential dignities of all twelve signs.

#Columns:
Domicile and exaltation name the planets strong in the sign; detriment and fall the planets weak there. The day and night triplicity rulers come from the element:
- Fire: Sun by day, Jupiter by night
- Earth: Venus by day, Moon by night
- Air: Saturn by day, Mercury by night
- Water: Venus by day, Mars by night

#Terms:
The last column gives the five terms of the sign with their degrees. The Ptolemaic-terms switch changes this column and every score that uses terms.

#Reading the grid with a chart:
Find the sign of a planet and look along the row: if the planet appears as ruler or exalted, it is dignified; as detriment or fall, debilitated; as triplicity or term ruler, it has a lesser dignity; if it appears nowhere, it is peregrine unless it has the face.

#The participating ruler:
Beside the day and night rulers tradition names a participating triplicity ruler: Saturn for fire, Mars for earth, Jupiter for air and the Moon for water. The grid shows the day and night rulers, which the scores use.)"},
        {23, "Ptolemaic vs. Egyptian terms — the toggle",
         R"(The switch chooses the table of terms for the whole screen: the term rulers of the grid, the almuten of each cusp, the Almuten Figuris and the accidental table.

#Two examples:
Aries, Egyptian: Jupiter 0–6°, Venus 6–12°, Mercury 12–20°, Mars 20–25°, Saturn 25–30°. Ptolemaic: Jupiter 0–6°, Venus 6–14°, Mercury 14–21°, Mars 21–26°, Saturn 26–30°.
Gemini, Egyptian: Mercury 0–6°, Jupiter 6–12°, Venus 12–17°, Mars 17–24°, Saturn 24–30°. Ptolemaic: Mercury 0–7°, Jupiter 7–13°, Venus 13–21°, Saturn 21–25°, Mars 25–30°.

#Which to use:
The Egyptian terms are the usual convention in Hellenistic and medieval practice. Choose the Ptolemaic ones when you follow Lilly or check his examples.

#What follows from it:
A planet may have the term in one table and not in the other, and an almuten may change with the table, above all where terms border on each other. When a judgement hangs on a term, check it with both tables.

#Where the tables agree:
The first term of every sign is the same planet in most cases, and many term boundaries differ by only a degree. Differences matter most for planets and cusps near a boundary: a planet at 13° Aries has Mercury's term by the Egyptian table but Venus's by the Ptolemaic one.)"},
        {25, "Cazimi and combustion — solar proximity as accidental dignity",
         R"(The distance from the Sun changes a planet's strength a great deal.

#The zones:
- Cazimi, within 0°17': in the heart of the Sun, strengthened (+5)
- Combust, from 0°17' to about 8°30': burnt and hidden (−5)
- Under the beams, up to 17°: weakened and invisible (−4)

#With it:
Retrogradation costs 5 more. House position adds 5, 3 or 1. With the planet-specific orb the combustion limit follows the planet (the Moon 12.5°, Mercury 7°, Venus 8°, Saturn 10°, Jupiter 12°).

#Why the zones differ:
Tradition sees the Sun as the king: a planet in its heart sits beside the king and shares its power; a planet close by but not in its heart is burnt by it; a planet further off is merely hidden by its light. Moving away from the Sun, a planet gains strength; moving towards it, it loses.

#Special cases:
The Moon is combust most strongly just before the new moon. Some authors count combustion only within the same sign as the Sun; the screen uses the distance alone.

#Reading:
A combust significator shows a matter or a person overpowered, afraid or out of sight; a cazimi one a matter favoured by the highest authority.

#How often:
Mercury and Venus meet the Sun several times a year, at their inferior and superior conjunctions; the outer planets once a year, when the Sun passes them. Combustion is therefore common and short for the inner planets.)"},
        {26, "Lord of the Geniture — the strongest guardian of the chart",
         R"(The Lord of the Geniture is the planet with the most essential dignity over the chart's main points, here the Ascendant, the Sun, the Moon, the Midheaven and the Part of Fortune (day formula).

#The count:
Each planet gets 5, 4, 3, 2 or 1 for domicile, exaltation, triplicity, term and face at every point, and loses 5 or 4 for detriment or fall. The highest total wins; a tie, or no total above 0, gives no lord. The tab shows each point's score and the total.

#Meaning:
The lord shows the planet that guides the native's life and temperament. It differs from the almuten of the Ascendant, which looks at one degree only. Older authors sometimes use only the Sun, the Moon and the Ascendant.

#Why several points:
One degree can mislead; a planet strong over all the chief places of the chart is a steadier guide. The Lord of the Geniture is read for the native's temperament and way of life, and in some methods for the length and quality of life.

#Reading the lord:
A lord that is also well placed by house and aspect promises a life led by its best qualities; a weak one shows a guiding theme that is hard to live well.

#On the screen:
The tab lists the score of every planet at every point. Look at the margin between the first and the second planet: a clear winner guides the chart, a narrow one shares the role with its rival.)"},
        {27, "Almuten Figuris (Ibn Ezra) — scoring method",
         R"(The Almuten Figuris adds up essential dignity over five points: the Sun, the Moon, the Ascendant, the Part of Fortune and the pre-natal syzygy.

#Scoring:
At each point a planet gets +5 for domicile, +4 exaltation, +3 triplicity, +2 term, +1 face. Debilities do not count. With Ibn Ezra's modifiers the lord of the day gets +7, the lord of the hour +6, and each planet points for its house.

#Other sets:
The Vazud set replaces the syzygy by the Midheaven; the experimental modern set takes both.

#Against the Lord of the Geniture:
The Almuten Figuris counts only positive dignity and includes the syzygy; the Lord of the Geniture also counts debilities and uses the Midheaven. The two often agree, but not always.

#Why Ibn Ezra:
Abraham Ibn Ezra described this method in the twelfth century; later authors repeated it with variations. The five points are the places of life of the Hellenistic tradition, from which the lights, the horizon and Fortune are judged.

#The syzygy:
The pre-natal syzygy is the last new or full moon before birth. It marks the lunation that the birth falls in and is counted like the other points.

#Reading the result:
The almuten often names the planet whose themes run through the whole chart. When it is also strong by house and aspect, its lead is clear; when it is weak, the chart has a strong theme that is difficult to carry.

#Ties and weak results:
When two planets end level, read both; when all totals are low, the chart has no strong almuten and the ruler of the Ascendant keeps its lead.)"},
    };
}

// Returns the shorter, plainer counterpart of DigniteitenAstroloogEn, built anew from literals on
// each call in the same number, title, body layout. The lists are independent, and related
// subjects mostly carry different numbers: 2 matches 2, but 12 here goes with 19 there, 14 with
// 21, and 16 with 27. A changed point value or example therefore has to be carried over by
// subject, not by number. For instance, the scale of 5, 4, 3, 2 and 1 for domicile, exaltation,
// triplicity, term and face is written out in entries 12 and 16 here and again in several
// astrologer entries.
std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerEn()
{
    // The worked figures depend on each other, so recheck the sums when one changes. In entry 12,
    // at 5° Leo by day, the Sun has 5 for its sign and 3 for fire, making 8 against Jupiter's 2
    // and Saturn's 1. By night the 3 for fire passes to Jupiter, giving 3 + 2 = 5, level with the
    // Sun's remaining 5. That tie rests on the fire rulers named in entry 14, the Sun by day and
    // Jupiter by night, and the day sum repeats the example in astrologer entry 19. Some headings
    // here end in a question mark instead of a colon, so the leading # is their shared mark.
    return {
        {2, "House rulers — what are essential dignities?",
         R"(A planet feels more or less at home in each sign.

#At home:
In its own sign (domicile) it is strongest, like a host in its own house. In its exaltation it is an honoured guest.

#Away from home:
In the opposite sign (detriment) it is out of place; in its fall it is weak and little regarded.

#Peregrine:
A planet with none of these is a stranger: it has to rely on others. The dignity grid shows for each sign which planets are strong or weak there.

#An example:
Mars in Aries is at home: direct, energetic, sure of itself. Mars in Libra, the opposite sign, is in detriment: it has to act where harmony is asked, which makes it hesitant or sharp. The Sun in Aries is exalted and shines; the Sun in Libra is in its fall and has to share the stage.

#How strong is it?
The screen gives points: 5 for domicile, 4 for exaltation, and minus 5 and minus 4 for detriment and fall. The numbers help to compare planets, but a weak planet is not a bad one: it simply has to work harder.)"},
        {12, "Almuten — the strongest planet at a cusp",
         R"(Every sign has a ruler, but at a given degree several planets can hold a share of power.

#The points:
Domicile 5, exaltation 4, triplicity 3, term 2, face 1. Add them up for each planet; the winner is the almuten.

#Example:
At 5° Leo by day the Sun gets 5 + 3 = 8, Jupiter 2 and Saturn 1. The Sun is the almuten there.

#What the almuten tells you:
Often the almuten is simply the ruler of the sign. When another planet wins, it shares in the matters of that house: the ruler owns the house, the almuten has the most power there.

#Day or night?
One part of the score, the triplicity, depends on whether you were born by day or by night. That is why the same cusp can give a different result in a night chart: at 5° Leo by night the Sun keeps 5 for its own sign, while Jupiter now has 3 for fire and 2 for the term, and draws level with it.

#In the table:
The almuten column of the house rulers shows the winner for each cusp.)"},
        {14, "Dignity grid — reading a row",
         R"(Each row is one sign.

#What you see:
Who rules it, who is exalted there, who is in detriment or fall, who rules the element by day and by night, and its five terms.

#How to use it:
Look up the sign of a planet in your chart. If the planet is named in the ruler or exaltation column, it is strong; in the detriment or fall column, it is weak.

#The columns one by one:
Ruler and exaltation name the planets that are strong in the sign; detriment and fall those that are weak there. The day and night columns name the ruler of the sign's element: for fire the Sun by day and Jupiter by night. The last column lists the five terms: small pieces of the sign, each with its own planet.

#An example:
Your Moon is in Taurus. The Taurus row shows the Moon in the exaltation column: your Moon is strong and at ease there.

#Lesser columns:
The triplicity and term columns give smaller amounts of strength; they matter most when two planets are compared.)"},
        {16, "Almuten Figuris — which planet rules the chart?",
         R"(The Almuten Figuris is the planet with the most dignity over five important points: the Sun, the Moon, the Ascendant, the Part of Fortune and the last new or full moon before birth.

#How:
At each point a planet scores 5 for domicile, 4 for exaltation, 3 for triplicity, 2 for term and 1 for face. The highest total rules the chart.

#Reading:
Hover over a planet in the tab to see where its points come from.

#Why these five points?
The Sun and Moon are the two lights, the Ascendant is your rising sign, the Part of Fortune is a point computed from the three, and the last new or full moon marks the lunar month you were born in. Together they stand for life, body and fortune.

#What does the winner mean?
The planet that wins is often felt as the main theme of the chart: its nature runs through your life. If it is also well placed by house, you can lean on its best qualities.)"},
    };
}

} // namespace vdv
