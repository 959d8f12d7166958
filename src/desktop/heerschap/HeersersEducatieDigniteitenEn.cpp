// The English explanations of the dignities screen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenAstroloogEn()
{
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
No dignity at all where it stands: the planet depends on its dispositor and its aspects.)"},
        {3, "House rulers — accidental dignities and Almuten",
         R"(Accidental dignity is strength by circumstance rather than by sign.

#House position:
Angular houses (1, 4, 7, 10) give +5, succedent ones +3, cadent ones +1; a planet up to 5° before an angle counts as angular.

#Motion and the Sun:
Retrogradation costs 5, a fast planet gains 2, a slow one loses 2. Within 0°17' of the Sun a planet is cazimi (+5); within about 8° it is combust (−5), up to 17° under the beams (−4). Mercury's orientality and the planet's joy and hayz add to the score.

#Almuten:
The Almuten Figuris adds up essential dignity over the main points of the chart. Some astrologers take it as an alternative ruler of the whole chart, beside the ruler of the Ascendant.)"},
        {14, "Hierarchy diagram — reading the house connections",
         R"(The right-hand tree shows the houses instead of the planets.

#How it is built:
Each house is linked to the house in which its ruler stands. The ruler of the 7th in the 10th draws a line from 7 to 10: partners and career are term together.

#Reading it:
Houses at the top of the tree receive many lines; their themes gather the others and are central to the life. A house whose ruler stands in it closes its own branch.

#Indirect links:
Follow a branch over several layers: 3 → 6 → 10 means that the affairs of the 3rd reach the 10th by way of the 6th. The heat map colours the houses by the strength of the planets in them.)"},
        {15, "House rulers — term systems compared",
         R"(Terms (terms) divide each sign into five unequal parts, each ruled by one of the five planets.

#Egyptian terms:
The oldest and most used table. Aries: Jupiter 0–6°, Venus 6–12°, Mercury 12–20°, Mars 20–25°, Saturn 25–30°.

#Ptolemaic terms:
Ptolemy's revision, followed by Lilly among others. Aries: Jupiter 0–6°, Venus 6–14°, Mercury 14–21°, Mars 21–26°, Saturn 26–30°.

#Decans:
The classical faces follow the Chaldean order from Mars at the start of Aries (Mars, Sun, Venus). The modern decans follow the triplicity: the first decan belongs to the sign's own ruler, the second and third to the rulers of the next signs of the same element (Aries: Mars, Sun, Jupiter).)"},
        {16, "House rulers — joys of the planets",
         R"(Each classical planet has a house in which it rejoices, where its nature fits the house's topic.

#The joys:
Mercury in the 1st (body and mind), the Moon in the 3rd (the goddess, short journeys), Venus in the 5th (pleasure, children), Mars in the 6th (illness, toil), the Sun in the 9th (god, religion), Jupiter in the 11th (good spirit, friends), Saturn in the 12th (bad spirit, confinement).

#In the table:
A planet in its joy gets +5 in the accidental score and the mark ♪. The joys show the older, Hellenistic meaning of the houses.)"},
        {19, "Almuten per house — column and calculation",
         R"(The almuten of a cusp is the planet with the most essential dignity at that exact degree.

#The points:
Domicile 5, exaltation 4, triplicity 3, term 2, face 1. Every classical planet is scored at the cusp's degree; the highest total wins.

#Example, 5° Leo in a day chart:
The Sun rules Leo (5) and is the fire ruler by day (3): 8. Jupiter has the term (2), Saturn the face (1). The Sun is the almuten of that cusp.

#Reading:
Where the almuten differs from the sign ruler, both speak for the house: the ruler by sign, the almuten by strength. The score column shows how firm the claim is.)"},
        {21, "Dignity grid — how to read the tab",
         R"(The grid lists the essential dignities of all twelve signs.

#Columns:
Domicile and exaltation name the planets strong in the sign; detriment and fall the planets weak there. The day and night triplicity rulers come from the element:
- Fire: Sun by day, Jupiter by night
- Earth: Venus by day, Moon by night
- Air: Saturn by day, Mercury by night
- Water: Venus by day, Mars by night

#Terms:
The last column gives the five terms of the sign with their degrees. The Ptolemaic-terms switch changes this column and every score that uses terms.)"},
        {23, "Ptolemaic vs. Egyptian terms — the toggle",
         R"(The switch chooses the table of terms for the whole screen: the term rulers of the grid, the almuten of each cusp, the Almuten Figuris and the accidental table.

#Two examples:
Aries, Egyptian: Jupiter 0–6°, Venus 6–12°, Mercury 12–20°, Mars 20–25°, Saturn 25–30°. Ptolemaic: Jupiter 0–6°, Venus 6–14°, Mercury 14–21°, Mars 21–26°, Saturn 26–30°.
Gemini, Egyptian: Mercury 0–6°, Jupiter 6–12°, Venus 12–17°, Mars 17–24°, Saturn 24–30°. Ptolemaic: Mercury 0–7°, Jupiter 7–13°, Venus 13–21°, Saturn 21–25°, Mars 25–30°.

#Which to use:
The Egyptian terms are the usual convention in Hellenistic and medieval practice. Choose the Ptolemaic ones when you follow Lilly or check his examples.)"},
        {25, "Cazimi and combustion — solar proximity as accidental dignity",
         R"(The distance from the Sun changes a planet's strength a great deal.

#The zones:
- Cazimi, within 0°17': in the heart of the Sun, strengthened (+5)
- Combust, from 0°17' to about 8°30': burnt and hidden (−5)
- Under the beams, up to 17°: weakened and invisible (−4)

#With it:
Retrogradation costs 5 more. House position adds 5, 3 or 1. With the planet-specific orb the combustion limit follows the planet (the Moon 12.5°, Mercury 7°, Venus 8°, Saturn 10°, Jupiter 12°).)"},
        {26, "Lord of the Geniture — the strongest guardian of the chart",
         R"(The Lord of the Geniture is the planet with the most essential dignity over the chart's main points, here the Ascendant, the Sun, the Moon, the Midheaven and the Part of Fortune (day formula).

#The count:
Each planet gets 5, 4, 3, 2 or 1 for domicile, exaltation, triplicity, term and face at every point, and loses 5 or 4 for detriment or fall. The highest total wins; a tie, or no total above 0, gives no lord. The tab shows each point's score and the total.

#Meaning:
The lord shows the planet that guides the native's life and temperament. It differs from the almuten of the Ascendant, which looks at one degree only. Older authors sometimes use only the Sun, the Moon and the Ascendant.)"},
        {27, "Almuten Figuris (Ibn Ezra) — scoring method",
         R"(The Almuten Figuris adds up essential dignity over five points: the Sun, the Moon, the Ascendant, the Part of Fortune and the pre-natal syzygy.

#Scoring:
At each point a planet gets +5 for domicile, +4 exaltation, +3 triplicity, +2 term, +1 face. Debilities do not count. With Ibn Ezra's modifiers the lord of the day gets +7, the lord of the hour +6, and each planet points for its house.

#Other sets:
The Vazud set replaces the syzygy by the Midheaven; the experimental modern set takes both.

#Against the Lord of the Geniture:
The Almuten Figuris counts only positive dignity and includes the syzygy; the Lord of the Geniture also counts debilities and uses the Midheaven. The two often agree, but not always.)"},
    };
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::DigniteitenBeginnerEn()
{
    return {
        {2, "House rulers — what are essential dignities?",
         R"(A planet feels more or less at home in each sign.

#At home:
In its own sign (domicile) it is strongest, like a host in its own house. In its exaltation it is an honoured guest.

#Away from home:
In the opposite sign (detriment) it is out of place; in its fall it is weak and little regarded.

#Peregrine:
A planet with none of these is a stranger: it has to rely on others. The dignity grid shows for each sign which planets are strong or weak there.)"},
        {12, "Almuten — the strongest planet at a cusp",
         R"(Every sign has a ruler, but at a given degree several planets can hold a share of power.

#The points:
Domicile 5, exaltation 4, triplicity 3, term 2, face 1. Add them up for each planet; the winner is the almuten.

#Example:
At 5° Leo by day the Sun gets 5 + 3 = 8, Jupiter 2 and Saturn 1. The Sun is the almuten there.)"},
        {14, "Dignity grid — reading a row",
         R"(Each row is one sign.

#What you see:
Who rules it, who is exalted there, who is in detriment or fall, who rules the element by day and by night, and its five terms.

#How to use it:
Look up the sign of a planet in your chart. If the planet is named in the ruler or exaltation column, it is strong; in the detriment or fall column, it is weak.)"},
        {16, "Almuten Figuris — which planet rules the chart?",
         R"(The Almuten Figuris is the planet with the most dignity over five important points: the Sun, the Moon, the Ascendant, the Part of Fortune and the last new or full moon before birth.

#How:
At each point a planet scores 5 for domicile, 4 for exaltation, 3 for triplicity, 2 for term and 1 for face. The highest total rules the chart.

#Reading:
Hover over a planet in the tab to see where its points come from.)"},
    };
}

} // namespace vdv
