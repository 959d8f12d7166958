// The English explanations of the rulership screens.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Builds the longer, more technical of the two English sets and returns it by value, so a caller
// gets its own vector and can change it without affecting a later call. It takes no input, and the
// entries depend on no chart or setting, so statements about defaults, columns and symbols are
// fixed prose that must be kept in step with the screens by hand. The number opening an entry is
// an identifier, not a position: the third entry carries 4 and the last 47. Numbers rise and stay
// unique within this list, but BeginnerEn reuses them for other subjects, so 4 is sect here and
// the dispositor chain there.
std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogEn()
{
    // The raw literals keep line breaks, blank lines and leading spaces exactly, so continuation
    // lines start at column zero; indenting them would put spaces into the text and move the # off
    // the start of its heading line. A closing parenthesis directly followed by a straight double
    // quote ends a literal, which is why quotations inside use curly quotes. Symbols such as ℞, ✓
    // and ↩ need the source read in the right encoding. Entry 9 quotes part of the title of entry
    // 22, so rename them together. The dignity weights 5, 4, 3, 2, 1 recur in entries 11, 22 and
    // 29.
    return {
        {0, "House rulers — what does this tab show?",
         R"(Each row is one house with three facts: the sign on its cusp, the classical ruler of that sign and its modern ruler.

#Sign ruler and house ruler:
A planet rules a sign. Because that sign stands on the cusp of a house, the planet also becomes the ruler of that house: Venus rules Libra, and with Libra on the 7th cusp Venus is the ruler of the 7th house.

#Where the theme plays out:
The ruler carries the affairs of its house to the place where it stands. Its sign colours how they unfold, its house shows in which area of life they are lived, and its degree tells whether it stands early or late in the sign. The Position and In house columns give exactly that. A ruler marked ℞ is retrograde: its house tends to work through revision and return.

#Reading the three together:
Start with the cusp sign, which gives the house its style, then go to the ruler and follow it to its own house: the two houses become one story. With Gemini on the 2nd and Mercury in the 9th, income is tied to teaching, publishing or travel. A ruler in its own house keeps the matter at home; a ruler in a cadent house often makes the matter work behind the scenes. When the classical and the modern ruler differ, read the classical one first and the modern one as the second layer.)"},
        {1, "House rulers — classical vs. modern", R"(For nine signs both columns agree. Three signs have two rulers:
Scorpio: Mars (classical) and Pluto (modern)
Aquarius: Saturn (classical) and Uranus (modern)
Pisces: Jupiter (classical) and Neptune (modern)

Most modern astrologers read the two as co-rulers: the classical ruler shows how the matter is handled in practice, the modern one the deeper, slower layer.

Classical and horary work uses only the seven visible planets. The whole system of dignities (exaltation, triplicity, terms, faces) is built on them, so in those methods the Modern column is left aside.

#Reading the pair:
Take the 8th house in Scorpio as an example. Mars shows the concrete handling of shared money, debts and crises; Pluto the slow, deep change those matters bring about. If the two rulers stand in very different places, the house works on two levels at once.

#Why the traditions differ:
The outer planets cannot be seen with the naked eye and were found long after the system of rulerships was complete. Giving them signs was a twentieth-century choice, still debated.)"},
        {4, "House rulers — sect and day/night birth",
         R"(A chart is diurnal when the Sun stands above the horizon, in houses 7 to 12, and nocturnal when it stands below. That single fact, the sect, divides the planets into two teams.

#The two teams:
The Sun, Jupiter and Saturn belong to the day; the Moon, Venus and Mars to the night. Mercury joins the day as a morning star, rising before the Sun, and the night as an evening star, setting after it. A planet of the chart's own sect works more easily and more reliably; a planet of the other team, above all the malefic out of sect, shows where things rub.

#Sect in the scoring:
Sect also decides which triplicity ruler counts. Each element has a day ruler, a night ruler and a participating one: fire has the Sun by day and Jupiter by night. In the almuten scoring the triplicity points go to the ruler of the chart's sect, so a day chart and a night chart with the same cusp may name a different almuten.

#Mercury and the lights:
Mercury has no sect of its own and follows its place: as a morning star it counts with the day, as an evening star with the night. The Sun leads the day sect and the Moon the night sect; the light of the chart's sect is the sect light and weighs more in every technique that chooses between the lights.

#Hayz:
A planet is in hayz when it is of the chart's sect, stands on the right side of the horizon (a diurnal planet above it by day, a nocturnal one above it by night) and in a sign of its gender. It is the fullest form of being in sect.

#Reading a ruler by sect:
A house ruled by a benefic in sect tends to bring its good things easily; a house ruled by the malefic out of sect (Mars by day, Saturn by night) is often where the hardest lessons come.

#In this screen:
The column “In sect” marks each house ruler: ★ of the chart's sect, ✕ of the other, – neutral.)"},
        {5, "House rulers — reading the ruler in a house",
         R"(The basic pattern: the ruler of house X in house Y brings the matters of X into the field of Y. Five examples:

1. Ruler of the 10th in the 7th: career through partners, clients or the public.
2. Ruler of the 2nd in the 10th: income from one's profession or standing.
3. Ruler of the 1st in the 9th: life takes its direction through study, travel or belief.
4. Ruler of the 7th in the 12th: partnerships carry something hidden, or meet through retreat and institutions.
5. Ruler of the 4th in the 11th: home and family are bound up with friends and groups.

Always weigh the ruler's sign and condition: a dignified ruler delivers more easily than one in detriment or fall.

#Two more steps:
Add the ruler's aspects: an aspect to the ruler of the house it stands in ties the two areas closer still. And look at the reverse link: if the ruler of Y also stands in X, the two houses exchange and work as a pair.)"},
        {6, "Dispositor chain — what does this tab show?",
         R"(The dispositor of a planet is the ruler of the sign it stands in. Following dispositor after dispositor gives a chain that ends in one of two ways:

✓ at a planet in its own sign, the final dispositor, which answers to nobody;
↩ in a closed ring, where planets dispose each other (a mutual reception or a longer loop).

Every planet is listed once, at the place where the first chain reaches it. The tab is the text form of the sign-ruler tree on the Hierarchy tab.

#Why it matters:
A planet depends on its dispositor as a guest on a host: what the dispositor can do, the planet can use. Following the chain tells on whom each planet finally depends, and which planet holds the most threads of the chart.)"},
        {7, "Dispositor chain — reading chains", R"(Read a chain from left to right as a line of command:
Mars in Pisces → Jupiter in Capricorn → Saturn in Aquarius → Saturn ✓

Mars acts on behalf of Jupiter, Jupiter on behalf of Saturn, and Saturn, at home in Aquarius, has the last word: the themes of Saturn colour the whole chain.

A short chain means a planet reports almost directly to the head of the chart and acts with little delay. A long chain passes its influence through many hands: the planet's matters depend on how well the planets along the way are placed.

#Condition along the chain:
Read the condition of every link. A strong final dispositor at the end of a chain of weak planets still gathers their matters; a weak head makes the whole chain uncertain. Where several chains end in the same planet, that planet organises a large part of the chart, much like the root of the hierarchy diagram.)"},
        {8, "Dispositor chain — loops (↩)",
         R"(Not every chain ends at a planet in its own sign. With modern rulers on, Saturn in Aquarius is disposed by Uranus, and Uranus in Capricorn by Saturn: the two refer to each other and the chain closes.

Such a ring has no single head: its members share the authority and keep feeding each other's themes. The tab marks the closing step with ↩; the hierarchy diagram draws the members side by side on the top row, joined by an arc.

With classical rulers the same Saturn is simply at home in Aquarius and ends the chain ✓.

#Loops of more than two:
A loop can also run over three or more planets, each disposing the next until the first is reached again. The longer the loop, the more its members depend on one another; no one of them decides alone.)"},
        {9, "Mutual reception — what does this tab show?",
         R"(Two planets are in mutual reception when each stands in a sign ruled by the other: Venus in Aries and Mars in Taurus, for example.

The tab lists every such pair of the chart, or says that none was found, which is common. The bond does not depend on an aspect: the two are linked through their signs alone.

Reception also exists by exaltation: the Sun in Libra and Saturn in Aries stand in each other's exaltation signs.

#Where it appears:
Each row names the two planets, their signs and the dignity by which they receive each other. The same pair shows up in the hierarchy diagram: two roots joined by an arc, or an arc lower in a tree. Reception by the lesser dignities is listed too (see “Mutual reception — all five dignities”).)"},
        {10, "Mutual reception — meaning and interpretation",
         R"(In mutual reception the two planets meet as equals in a feedback loop: each is a guest in the other's house and each can act for the other. Tradition even lets them exchange places, so that both may be read as if in their own sign.

Examples:
Sun in Aries, Mars in Leo: will and drive strengthen each other.
Moon in Capricorn, Saturn in Cancer: feeling and duty learn to cooperate.
Mercury in Libra, Venus in Gemini: thinking and relating inform each other.

Without an aspect the link is quieter and works in the background; with an aspect between them it becomes very noticeable.

#What the exchange means:
Because each planet can act in the other's place, a mutual reception turns two separate themes into a shared project. The houses the two planets stand in and rule are linked: what happens in one area calls on the other.

#Strength of the bond:
A reception by domicile binds more than one by exaltation, and both more than receptions by triplicity, term or face. A mutual reception between planets that are also in detriment or fall, such as Mars in Cancer and the Moon in Scorpio, both in their fall, still helps: each lends the other some of the dignity it lacks where it stands.

#In horary:
A mutual reception between the significators can let a matter come about that the aspects alone would not promise, and shows two parties who are well disposed to each other.)"},
        {11, "Mutual reception by exaltation",
         R"(Besides domicile, each planet has an exaltation sign. The Sun is exalted in Aries and Saturn in Libra. With the Sun in Libra and Saturn in Aries each stands in the other's exaltation: a mutual reception by exaltation.

It is worth noting that both planets are in fall there; the reception softens that weakness, as each holds the other in esteem.

#Mixed reception:
One planet receives by sign, the other by exaltation. Mars in Cancer stands in the Moon's domicile, the Moon in Capricorn in Mars's exaltation: a mixed mutual reception.

#The exaltation degrees:
Tradition gives each exaltation a degree where it is strongest: the Sun 19° Aries, Saturn 21° Libra. A reception by exaltation counts for the whole sign, not only at that degree.

#Weight:
Exaltation counts 4 against 5 for domicile. A reception by exaltation is therefore slightly weaker, but it has a colour of its own: the planets honour each other rather than simply sharing power.)"},
        {12, "Hierarchy diagram — the two panels", R"(The Hierarchy tab shows two diagrams.

Left: the sign-ruler hierarchy of the planets. Each planet hangs under the planet that rules its sign.

Right: the house connections. Each house hangs under the house in which its ruler stands.

Read both from the top down: the top row holds what rules the rest, the lower rows what depends on it.

#How they relate:
The left panel tells which planets steer the others; the right panel tells which areas of life feed into which. A planet at the top of the left tree often rules a house near the top of the right one. Reading both gives the chain of command of the chart and the fields in which it works.)"},
        {13, "Hierarchy diagram — reading the dispositor tree",
         R"(A line joins a planet to its dispositor above it. The roots on the top row are the final dispositors (a planet in its own sign, drawn with a large ring) or the members of a loop, joined by an arc.

The leaves at the bottom rule nobody in the chart. The Ascendant, the Midheaven and the North Node are always leaves: they are points, not rulers.

The depth of a branch counts the steps to its root. Planets deep in the tree act through many intermediaries; a root with many direct children is a strong organiser of the chart. A dashed red ring marks a peregrine planet, without essential dignity.

#Reading a branch:
Follow a branch from the bottom up: each step names the planet on whose behalf the planet below acts. A branch that reaches its root in one step is direct; one that passes through a weak planet is slowed or diverted there.

#Width against depth:
A wide, shallow tree shows a chart with a clear centre; a narrow, deep one shows a chart where influence passes down a long line.)"},
        {17, "Hierarchy diagram — what the tree shape tells", R"(#One broad root:
A single planet in its own sign with many planets directly under it: the chart is organised around its themes.

#One deep root:
Long chains down to the head: influence passes slowly, through many hands.

#Several roots joined by arcs:
A loop at the top shares the authority; the chart works through cooperation between those planets.

#Several separate trees:
Independent centres: areas of life that run on their own lines and may pull in different directions.

#Using the shape:
The shape describes how the chart is organised, not whether it is good. A single broad root can mean focus, but also dependence on one planet; several separate trees can mean versatility, but also scattered energy. Read the shape together with the condition of the roots.)"},
        {18, "Classical vs. modern rulers (toggle)",
         R"(The check box Modern rulers changes the dispositor chain, the mutual receptions by sign and the hierarchy diagram.

Off (the default): the classical set of seven rulers.
On: Pluto rules Scorpio, Uranus Aquarius and Neptune Pisces.

The classical set is the default because the whole structure of dignities rests on the seven visible planets, and because with them every chain closes within the traditional planets. Switch it on to see how the outer planets take part in the chart's command structure.

#What changes:
With modern rulers on, a planet in Scorpio is disposed by Pluto, one in Aquarius by Uranus and one in Pisces by Neptune. Chains that ended at Mars, Saturn or Jupiter may now run on to an outer planet, and new loops can form. Mutual receptions by sign with an outer planet appear, such as Venus in Scorpio and Pluto in Taurus.

#What does not change:
The dignity scores, the almuten and the term and face rulers stay classical, because the outer planets have no place in that system. Compare both settings: what is true with either set is the firmest part of the reading.)"},
        {20, "Intercepted signs — cause and astrological meaning",
         R"(In quadrant systems such as Placidus or Koch houses differ in size. A house wider than 30° can contain a whole sign without that sign touching a cusp: the sign is intercepted.

Interceptions come in pairs: the opposite sign is intercepted in the opposite house. Because twelve cusps then fall in ten signs, two other signs each appear on two cusps: they are duplicated.

Far from the equator houses become very unequal and interceptions grow frequent. Planets in an intercepted sign are often read as working less directly: their qualities ask more conscious effort or develop later in life. Equal and whole-sign houses never intercept.

#Latitude:
Above about 50° latitude some signs rise very fast and others very slowly, so that quadrant houses swell and shrink; beyond the polar circles quadrant systems fail altogether. That is why charts for northern Europe show interceptions far more often than charts for the tropics.

#Reading with care:
The meaning of interceptions is a modern idea; classical astrology, which mostly used whole-sign houses, did not know them. Many astrologers therefore read an intercepted sign mainly through its ruler and the houses that ruler rules.)"},
        {22, "Mutual reception — all five dignities",
         R"(The program detects mutual receptions by all five essential dignities: domicile, exaltation, triplicity, term and face. The Type column names the dignity.

When the two planets receive each other by different dignities, for instance one by sign and the other by exaltation, the type reads Mixed.

The dignities differ in weight: domicile counts 5, exaltation 4, triplicity 3, term 2 and face 1. A reception by domicile binds strongly; one by face only lightly.

#The lesser receptions:
Receptions by triplicity, term or face are more common and much lighter: they show goodwill rather than a real exchange of power. Many astrologers count them only when a stronger reception or an aspect joins them.

#In horary:
In horary the lesser receptions still matter: a significator that receives the other by term or face shows at least some friendliness towards it.

#Reading the list:
Weigh each pair by its type and by the condition of the two planets; a reception between two strong planets carries more than one between two weak ones.

#Face receptions:
By face the planets receive each other only within ten degrees, so such receptions are the most fleeting; they are listed for completeness.)"},
        {24, "Intercepted signs — the ruler and its dual role",
         R"(An intercepted sign has no cusp of its own, yet its ruler still takes part in the house that contains it, next to the ruler of the cusp.

Example: Pisces on the 2nd cusp, Aries intercepted in the 2nd, Taurus on the 3rd. Jupiter rules the 2nd through Pisces, but Mars, ruler of the intercepted Aries, also speaks in matters of money and resources, often later or less openly.

A duplicated sign works the other way round: when Taurus stands on the 3rd and the 4th cusp, Venus rules both houses and links their affairs.

#Timing and emphasis:
Interceptions are often read as matters that come to the fore later in life, or only after conscious work. The ruler of the intercepted sign speaks through the house but is easily overlooked: follow it to its own house to see where that hidden theme is lived.

#Both rulers:
For the 2nd house in the example, read Jupiter first, then Mars. If Mars is strong, the intercepted theme (earning by initiative) can become a real source of income.

#Whole-sign and equal houses:
With whole-sign or equal houses there are no intercepted or duplicated signs: every sign has exactly one cusp or none, and the question does not arise. Switching the house system is a good way to see which readings depend on the interception.)"},
        {29, "One-way receptions (partial reception) — what are they?",
         R"(A one-way reception: planet A stands in a sign or degree where planet B has a dignity, so B receives A, but A does not receive B in return.

Example: Venus in Capricorn with Saturn at 5° Sagittarius. Saturn rules Capricorn and receives Venus by domicile; Saturn itself stands in a place where Venus has no dignity.

All five dignities count, with 5, 4, 3, 2 and 1 points for domicile, exaltation, triplicity, term and face. In horary a receiving planet shows goodwill towards the received one. Per direction the strongest dignity is listed.

#Technical details:
Per direction the strongest dignity is listed: if B receives A by domicile and by term, the row says domicile. A reception in both directions appears under mutual reception instead.

#Classical uses:
In horary a one-way reception shows which party is well disposed: if the significator of the quesited receives the querent's, the matter or the other person favours the querent. In a natal chart the received planet can draw on its host: Venus received by Saturn can lean on Saturn's steadiness.

#Reception with an aspect:
A reception weighs most when the two planets also aspect each other: then the host can actually give what the guest needs.

#Mutual or one-way:
A reception is one-way only when the other direction is missing. A pair in which each planet receives the other, even by different dignities, is a mixed mutual reception, not two one-way receptions.)"},
        {30, "Hellenistic Time-Lords — introduction",
         R"(Hellenistic astrologers did not only ask what a chart promises but also when. Their answer was the time lords: planets that take turns governing a stretch of life, so that the natal promise of a planet ripens in its own period.

This screen brings the main techniques together for one chosen day. Annual profections move the Ascendant one sign a year and name the lord of the year. The chronocrators give the lords of the planetary day and hour. Zodiacal releasing starts from the Part of Spirit or of Fortune and runs through the signs in periods of fixed length, on up to four levels. The firdaria, the decennials and the ages of man are further period systems.

#How to read them:
A time lord activates what it signifies in the natal chart: its houses, its condition, its sect. A well-placed lord of the year tends to bring an easier year than a debilitated one. Where several systems name the same planet at the same time, its themes stand out.)"},
        {31, "Profections — yearly time-lords via Whole Sign",
         R"(Annual profection moves the Ascendant forward one whole sign for every completed year of life. At birth and at ages 12, 24, 36 and 48 the year falls in the first house; at age 1 in the second, at age 2 in the third, and so on.

#The lord of the year:
The ruler of the profected sign is the lord of the year. Its natal house, sign and aspects describe the themes of that year, and transits to it weigh more than usual.

#Months and days:
The year can be divided further: each profection month moves one more sign (a twelfth of the year, about 30.4 days from the birthday), and each month again into twelve days of about 2.5 days.

#In practice:
Look at the profected house first (which area of life is switched on), then at the lord of the year (how it fares). The quadrant variant counts houses of the chosen house system instead of whole signs; it is marked experimental.)"},
        {32, "Zodiacal Releasing — L1/L2 cycles",
         R"(Zodiacal releasing begins at the sign of a lot: the Part of Spirit for career and action, the Part of Fortune for body and circumstances. From that sign the periods run through the zodiac in order.

#Lengths:
Every sign lasts the minor years of its ruler: Aries and Scorpio 15, Taurus and Libra 8, Gemini and Virgo 20, Cancer 25, Leo 19, Sagittarius and Pisces 12, Aquarius 30 years; Capricorn has 27 instead of Saturn's 30.

#Levels:
Each level-1 period is divided in the same way into level-2 periods of months (one unit is 30 days), those into level 3 of 2.5-day units, and those into level 4 of 5-hour units. Level 1 gives the chapters of a life, level 2 its paragraphs.

#Peaks:
Periods in the angular signs counted from Fortune (1, 10, 7 and 4 from it) are the periods of most activity and visibility; the tenth from Fortune is the strongest.)"},
        {33, "Zodiacal Releasing — Loosing of the Bond (LB)",
         R"(The sub-periods of a level run from the sign of their parent through the zodiac. Some parents last longer than one round of all twelve signs. When the twelve have passed, the sequence does not start again at the parent's sign: it jumps to the sign opposite it. That jump is the loosing of the bond.

#What it marks:
The loosing of the bond is read as a turning point: a sudden change of direction, a release from what bound the period so far, often a new start that in hindsight becomes decisive. For the Part of Spirit it frequently coincides with a change of career.

#Where it happens:
It is used above all on level 2. A full round of level-2 periods takes about 17 years, so only the longer level-1 periods loosen the bond: those of Gemini, Cancer, Leo, Virgo, Capricorn and Aquarius. The screen marks such periods with LB; loosing on levels 3 and 4 can be switched on in the settings.)"},
        {34, "Chronocrators — great time-lords and minor periods",
         R"(Chronocrator means ruler of time. Every planet has a minor period in years: the Sun 19, the Moon 25, Saturn 30, Jupiter 12, Mars 15, Venus 8 and Mercury 20. These numbers come back in zodiacal releasing and in the decennials, and they give the span in which a planet tends to fulfil what it promises.

#Day and hour:
On a smaller scale the planetary day and hour have their lords. The planetary day begins at sunrise; its lord follows the weekday (Sunday the Sun, Monday the Moon, Saturday Saturn), and the hours follow in the Chaldean order Saturn, Jupiter, Mars, Sun, Venus, Mercury, Moon.

#Use:
The screen shows the lords of hour and day at birth and on the chosen day. A planet that rules both the birth hour and a running period gains weight in the reading.)"},
        {35, "Sect and Bonification in time-lord analysis",
         R"(A time lord acts according to its condition in the natal chart, and sect is the first part of that condition. A benefic of the chart's sect gives its good things most fully; a malefic out of sect is the hardest of all.

#Bonification and maltreatment:
A planet is bonified when Jupiter or Venus reach it by conjunction, sextile, trine, square or opposition, and maltreated when Saturn or Mars do. The score adds these contributions; a benefic in sect helps more and a reception softens a malefic's blow. Being enclosed between both malefics is a siege.

#Doryphory:
Spear-bearers escort a light: planets that rise before the Sun within about 45° and clear of its beams, or that stand close to the Moon. They lend the light dignity and show who serves it.

#Reading:
Read a period through its lord's score: a bonified lord of the year or of a releasing period tends to protect, a maltreated one to test.)"},
        {36, "Triplicity time-lords — seasonal time-lords",
         R"(The three triplicity rulers of the Ascendant's element can divide a life into three parts. The ruler of the chart's sect rules the first third, the other sect ruler the second and the participating ruler the last.

#The table used:
The program follows Dorotheus. Fire: the Sun by day, Jupiter by night, Saturn participating. Earth: Venus, the Moon, Mars. Air: Saturn, Mercury, Jupiter. Water: Venus, Mars, the Moon.

#The span of life:
The thirds depend on the span you enter: 90 years gives limits at 30 and 60, 75 years at 25 and 50. The span is a convention for dividing the life, not a prediction of its length.

#Reading:
A well-placed triplicity lord promises a stable period; a weak one asks for more effort. Together the three lords show whether life grows easier or harder over time.)"},
        {45, "Circumambulation — Releaser, Distributor and Partner",
         R"(Circumambulation directs a point of the chart, the releaser, through the terms of the zodiac by primary motion, at about one degree a year. The lord of the term the releaser passes through is the distributor: it sets the tone of that stretch of life. Every planet whose body or ray the releaser meets on its way is a partner, who colours the period from the moment of contact.

#The difference from the other techniques:
Profections jump one sign a year and zodiacal releasing moves by fixed sign periods. Circumambulation moves slowly and smoothly: a term of six degrees lasts about six years, a whole sign about thirty.

#Releasers by theme:
The Ascendant stands for body and life course, the Midheaven for action and reputation, the Sun for honour and the father, the Moon for body and fortune, the Part of Fortune for circumstances and wealth, the Part of Spirit for mind and career. The hyleg of the life-span mode is a releaser chosen by rule.

#Partners and aspects:
A partner can meet the releaser by body (a planet at that degree) or by ray (the degree of its sextile, square, trine or opposition). A benefic partner brightens a period; a malefic one makes it harder; the distributor remains the main colour.

#How to choose a releaser:
Follow the releaser that belongs to your question: the Midheaven for career, the Moon or Fortune for health and circumstances, the Ascendant for the general course of life. Comparing two releasers over the same years shows whether the life areas move together or apart.

#Timing with other techniques:
A change of distributor marks a new chapter. When it falls in the same year as a change of the lord of the year or a loosing of the bond, the turning point stands out clearly.

#In this screen:
Each row is one term: the releaser, the ages, the sign, the term's degrees, the distributor and the dates; a green dot marks the period in force.)"},
        {46, "Circumambulation — the four bound systems",
         R"(The terms divide every sign into five unequal parts, each ruled by one of the five planets other than the lights. Which system is used changes the distributors.

#Egyptian:
The oldest and most used set. The degrees of each planet over the zodiac add up to its greater years: Saturn 57, Jupiter 79, Mars 66, Venus 82, Mercury 76, together 360. The program treats the Davuvi terms as the Egyptian ones.

#Ptolemaic:
Ptolemy found the Egyptian terms irregular and gave a set that he said came from an old manuscript, ordered by exaltation, triplicity and domicile rules.

#Chaldean:
These terms follow rules rather than a table: in each triplicity the terms run from the triplicity ruler in the Chaldean order, in segments of 8, 7, 6, 5 and 4 degrees. The program builds them rule by rule; they need the sect.

#In zodiaco and in mundo:
In zodiaco the releaser is measured along the ecliptic. In mundo measures it by its motion through the houses, with or without its latitude, and is offered for the Sun and the Moon only.

#Which system to choose:
Most surviving examples of circumambulation use the Egyptian terms, and they are the default. The Ptolemaic terms are offered for those who follow Ptolemy's version; the Chaldean terms for comparison with the older Babylonian order. A change of system shifts the boundaries of the periods by a few degrees, that is by a few years.

#Degrees and years:
In zodiaco one degree of the ecliptic takes about one year, but by primary motion the rate depends on the sign's rising time at the place of birth: signs that rise fast give shorter periods, signs that rise slowly longer ones.

#Comparing systems:
Run the same releaser with two systems: the ages of the changes move, but the sequence of distributors usually stays similar. Where a planet appears in one system and not in the other, the choice of system decides the reading of that stretch.

#Latitude in mundo:
Measured in mundo with latitude, the releaser is taken where it really stands, off the ecliptic; without latitude it is projected onto the ecliptic. The differences are largest for the Moon, whose latitude reaches about five degrees.)"},
        {47, "Circumambulation — Hyleg election and the nested rounds",
         R"(In the life-span mode the releaser is not chosen by theme but elected: the hyleg, the giver of life.

#The election:
By day the candidates are tried in the order Sun, Moon, the ruler of the Sun's sign, the point of the pre-natal syzygy and the Ascendant; by night Moon, Sun, the ruler of the Moon's sign, the syzygy point and the Part of Fortune. The first that stands in house 1, 7, 9, 10 or 11 becomes the hyleg; if none does, the light of the sect. After a full moon the syzygy stands for Fortune, after a new moon for the Ascendant.

#Length of life:
The hyleg is directed until it meets a destructive point: the Descendant or the bodies, squares and oppositions of Saturn and Mars. The first such contact, the anareta, gives the traditional estimate. Read it as a historical technique, never as a prediction to give anyone.

#Nested rounds:
With nested rounds switched on each term period is divided again into rounds of year, month and day, so that the distributors of shorter stretches can be read within a long one.

#Why these candidates:
The lights, the Ascendant, Fortune and the syzygy are the places of life in Hellenistic astrology: from them the strength and the course of life were judged. The houses 1, 7, 9, 10 and 11 are those in which a candidate was held strong enough to give life.

#When no candidate qualifies:
If none of the candidates stands in an aphetic house, the light of the sect serves as hyleg. Some authors then judged the life weak; the screen follows the rule and names the light.

#Reading the rounds:
The year round gives the lord of each year inside a term period, the month round the lord of each month inside that year, the day round the lord of each few days. Read them from the long to the short, each inside the one above.)"},
    };
}

// Builds the plainer set, with shorter examples and question-style headings, independently of
// AstroloogEn: neither method calls the other or shares text, so a changed rule or symbol has to
// be edited in both. Match entries by subject, not by number: 18 is profections here but the ruler
// toggle there, while 13 is intercepted signs here and the dispositor tree there. A lookup by
// number therefore needs to know which list it is searching. Gaps in the numbering are normal, and
// the third entry happens to carry 3 although the list ends at 27, so the number cannot serve as
// an index.
std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerEn()
{
    // The examples are worked through, so changing one value means recalculating the rest. In
    // entry 18, age 30 leaves 6 after two full rounds of 12, and six signs on from Virgo is
    // Pisces, the seventh counted inclusively, hence Jupiter. Entry 27 reuses age 30 with Jupiter,
    // and its Saturn term from 27 to 33 is six years, matching the six-degree term of entry 26 at
    // about one degree a year. Entry 6 holds only with modern rulers, since classically Mars rules
    // Scorpio; entry 5 holds with either set because Aries and Leo keep the same ruler.
    return {
        {0, "House rulers — what are they?",
         R"(Every house begins in a sign, and every sign has a ruling planet. That planet is the ruler of the house.

Example: the 7th house (partners) begins in Libra. Libra is ruled by Venus, so Venus is the ruler of the 7th house.

Now look where Venus stands: in the 10th house, for instance, partners are often met through work or public life.

#A second example:
The 2nd house (money) begins in Gemini, ruled by Mercury. If Mercury stands in the 3rd house, money often comes through writing, talking or short trips. Every house can be read this way: find the ruler, then see where it goes.)"},
        {1, "House rulers — classical and modern",
         R"(Why two ruler columns? Before telescopes astrologers knew seven planets and gave each sign one of them.

When new planets were found, three signs received a modern ruler: Uranus (found in 1781) Aquarius, Neptune (1846) Pisces and Pluto (1930) Scorpio.

The Classical column shows the old rulers, the Modern column the new ones.

#Which one to use?
Many astrologers read both. The old ruler often shows what you do, the new one a deeper theme that unfolds slowly. In classical and horary astrology only the old rulers are used, because all the rules of that tradition were made for seven planets.)"},
        {3, "House rulers — reading a row",
         R"(A row reads from left to right: the house, the sign on its cusp, the classical ruler, where that ruler stands (sign and degree), the house it stands in, the decan ruler of the cusp, the modern ruler and the almuten, the strongest planet at the cusp.

When the classical and modern rulers differ, read both: for the 8th house in Scorpio, Mars shows how you act, Pluto the deeper transformation.

#Tip:
Start with the houses you care most about, such as the 10th for work or the 7th for partners, and follow their rulers. A ruler that stands in its own sign or in an angular house (1, 4, 7 or 10) carries its house with more force.)"},
        {4, "Dispositor chain — what is it?",
         R"(The dispositor of a planet is the ruler of the sign it stands in. The Moon in Leo has the Sun as its dispositor.

Follow the chain: the Sun's dispositor, and so on, until you reach a planet in its own sign, the final dispositor. The tab marks it with ✓.

Sometimes the chain turns in a circle instead; then you see ↩.

#Why follow the chain?
Each planet relies on the ruler of its sign, as a guest relies on the host. The end of the chain shows which planet finally holds the threads. Many charts have one or two such planets; they are often felt strongly in a person's life.)"},
        {5, "Dispositor chain — walking through an example",
         R"(Mars and Jupiter stand in Aries, the Sun and Venus in Leo.

Mars in Aries: its own sign ✓
Jupiter in Aries → Mars ✓
Sun in Leo: its own sign ✓
Venus in Leo → Sun ✓

This chart has two independent final dispositors, Mars and the Sun: two centres that each lead their own group.

#What this means:
Two separate centres lead the chart: the Mars group (initiative, courage) and the Sun group (self-expression, pride). Such a chart often shows two strong sides of a person, each with its own companions. In the hierarchy diagram you see two separate trees.)"},
        {6, "Mutual reception — what is it?",
         R"(Two planets are in mutual reception when each stands in the other's sign.

Example with modern rulers: Venus in Scorpio (Pluto's sign) and Pluto in Taurus (Venus's sign).

In the hierarchy diagram the two stand side by side at the top, joined by an arc.

#What it means:
Each planet is a guest in the other's home, and each can stand in for the other. Their themes become linked: in the example, love and attraction (Venus) and deep change (Pluto) work together. In the chain tab such a pair closes the chain with ↩.)"},
        {7, "Mutual reception — why is this special?",
         R"(Mutual reception links two planets even without an aspect between them: they help each other through their signs.

With an aspect as well, the bond is doubly strong.

An empty tab is normal: many charts have no mutual reception at all.

#How to read it:
Look at the houses of the two planets: the areas of life they stand in and rule are linked, so that what happens in one affects the other. A mutual reception is usually read as a helpful bond, because each planet supports the other where it is weaker.

#Also by exaltation:
Planets can also receive each other by exaltation, the sign where a planet is honoured, such as the Sun in Libra and Saturn in Aries.)"},
        {8, "The hierarchy diagram — overview",
         R"(The hierarchy tab has two panels. The left one is the dispositor tree of the planets, the right one shows how the houses are connected through their rulers.

Read both from the top down: at the top stand the planets (or houses) that lead, below them the ones that follow.

#Why two panels?
The planet tree tells who leads whom among the planets; the house tree tells which areas of life are steered from which others. Together they show the structure of the chart at a glance, before you read the details.

#Where to start:
Look first at the top row of each panel: those planets and houses set the tone.)"},
        {9, "The hierarchy diagram — understanding the symbols",
         R"(A large circle: a final dispositor, a planet in its own sign.
A small circle: a planet that answers to another.
An arc between two circles at the top: planets that rule each other (a loop).

The Ascendant, the Midheaven and the North Node are always at the bottom: they are points that rule nothing.

#Colours and rings:
A dashed red ring marks a planet without any dignity where it stands (peregrine): it depends fully on others. Lines always run from a planet up to the planet that rules its sign. The higher a planet stands, the more others depend on it.)"},
        {10, "The hierarchy diagram — three tree shapes", R"(#One boss:
a single tree with one planet at the top.

#Two sharing authority:
two planets at the top, joined by an arc.

#Several independent bosses:
separate trees side by side, each with its own head.

#What the shapes tell:
One boss: the chart is organised around one planet, whose themes colour everything. Two sharing authority: two planets steer together; their cooperation matters. Several bosses: different parts of life each follow their own leader, which can give variety but also tension.

#Which one is yours?
Count the large circles and arcs at the top of the left panel. One circle: one boss. Two circles joined by an arc: two sharing. Several separate groups: several bosses. Then look at which houses those planets rule to see which areas of life lead.)"},
        {11, "Frequently asked questions", R"(#Why is the Ascendant at the bottom?
It is a point, not a planet; it rules no sign, so nothing hangs under it.

#Why is there no large circle?
No planet stands in its own sign; the chains then end in a loop.

#Are classical or modern rulers used in the tree?
That follows the Modern rulers check box.

#What is the difference between fall and detriment?
Detriment is the sign opposite a planet's own sign (Mars in Libra), fall the sign opposite its exaltation (the Sun in Libra).

#What does the tree tell me?
Which planets steer the chart and which follow.

#Why is a planet at the top without a ring?
It is part of a loop: planets that rule each other share the top and are joined by an arc.

#Why does the tree change when I switch on modern rulers?
With modern rulers Pluto, Uranus and Neptune rule Scorpio, Aquarius and Pisces, so planets in those signs hang under a different planet.

#Does a planet at the bottom mean it is weak?
No. The tree shows who depends on whom, not how strong a planet is. Strength is read from its sign and house.

#What is a peregrine planet?
A planet without any dignity where it stands; it is drawn with a dashed red ring.)"},
        {13, "Intercepted and duplicated signs — what are they?",
         R"(With most house systems houses differ in size. A large house can hold a whole sign that touches no cusp: an intercepted sign. They always come in pairs, in opposite houses.

Because of that, two other signs stand on two cusps each: duplicated signs. Their ruler then rules two houses.

The themes of an intercepted sign are often said to be harder to reach at first and to grow with time.

#Where do they come from?
In most house systems the houses are drawn from the time it takes the signs to rise at your birthplace. Some signs rise quickly, others slowly, so houses become larger or smaller than 30°. The further you are born from the equator, the stronger this effect: in northern Europe many charts have intercepted signs.

#An example:
Aries and Libra can be intercepted in the 1st and 7th houses. Then Pisces stands on the 1st cusp and Taurus on the 2nd, and no cusp is in Aries. Mars, the ruler of Aries, still speaks for the 1st house, beside Jupiter, the ruler of Pisces.

#What do they mean?
Many astrologers say that the qualities of an intercepted sign are there but harder to reach, and often develop later in life. The duplicated signs link two neighbouring houses: one planet rules both, so their themes go together.

#Equal houses:
With equal or whole-sign houses there are never intercepted or duplicated signs.)"},
        {17, "One-way reception — what does it mean for a planet to be 'a guest'?",
         R"(A planet standing in another planet's sign is a guest there, and the ruler of the sign is its host. The host receives the guest.

When the host does not stand in the guest's sign in return, the reception runs one way. It is a friendly bond, but weaker than a mutual reception.

#An example:
Venus in Capricorn is a guest of Saturn, the ruler of Capricorn. Saturn is the host and is well disposed to Venus: it gives Venus structure and patience. If Saturn does not stand in Taurus or Libra, Venus's signs, the hospitality runs one way only.

#Why it matters:
The guest can use what the host offers. In a chart, the received planet can lean on the qualities of its host, especially when the two also make an aspect.)"},
        {18, "Profections — what is a time-lord for the year?",
         R"(Every year of your life has a planet that leads it: the lord of the year.

You find it by counting one sign further from your Ascendant sign for every birthday. In the year you turn 1 you are in the sign after your Ascendant, at 2 in the next, and at 12 you are back at the start.

#Example:
With a Virgo Ascendant, the year you turn 30 falls in the seventh sign from Virgo, Pisces. Its ruler, Jupiter, is your lord of the year. Where Jupiter stands in your chart and how it is placed tell you what that year is about.

The house of that sign shows the area of life that is switched on: with the seventh house, partners and relationships.

#Month by month:
The year can be split into twelve profection months, each a sign further. The lord of the month adds a smaller theme inside the year.)"},
        {19, "Zodiacal Releasing — what is it and what is it used for?",
         R"(Zodiacal releasing shows the rhythm of a life: periods of building, peaks and quieter valleys.

It starts from one of two lots. The Part of Spirit is about what you do, your work and your direction; the Part of Fortune about your body, health and circumstances. From the sign of the lot the periods go through the signs, each for a fixed number of years.

#Four levels:
The long periods are divided into shorter ones, down to four levels, from years to hours.

#Peaks:
Some periods are marked as peaks, when things become visible. A loosing of the bond (LB) is a turning point, a change of course.

#How to use it:
Look at the period you are in now and at the next change: that is when your work or your life circumstances are likely to turn. Compare the dates with events you remember to see how the rhythm works for you.)"},
        {26, "Circumambulation — a film through your life",
         R"(Imagine a point of your chart, such as your Ascendant or your Sun, slowly moving through the zodiac at roughly one degree a year. That point is the releaser.

The zodiac is divided into small pieces called terms, each with its own ruling planet. While your point moves through a term, its ruler, the distributor, sets the tone of that part of your life. A term of six degrees lasts about six years.

#Partners:
On the way the point meets other planets, or the places they aspect. Each of them joins in from that moment on as a partner.

#Who is the releaser?
The screen offers several points, each for a theme: the Ascendant for body and life course, the Midheaven for career, the Sun for honour, the Moon for body and fortune, the Part of Fortune for circumstances. Choose the theme you want to follow.

#Reading a chapter:
A benefic distributor (Venus, Jupiter) tends to give an easier stretch, a malefic one (Mars, Saturn) a harder one, always coloured by how well that planet is placed in your chart.

#A slow clock:
Because a whole sign takes about thirty years, one lifetime passes through only three or four signs. The changes of distributor are the turning points to watch.

#Good to know:
Circumambulation is an old technique, used in Hellenistic and medieval astrology to describe the long phases of life. It is slow: most people live through only a handful of distributors.

#In the table:
Each row is a chapter: from which age to which age, in which term, under which distributor. The green dot shows the chapter you are in now.)"},
        {27, "Circumambulation versus the Lord of the Year: two kinds of time travel",
         R"(The lord of the year and circumambulation both say which planet leads a stretch of your life, but they move at very different speeds.

#The lord of the year:
Profection jumps a whole sign every birthday. After twelve years you are back at the start. It is a quick, regular rhythm: each year has its own theme.

#Circumambulation:
The releaser moves about one degree a year, so a whole sign takes about thirty years. It describes the long phases of a life, in which many profection years fit.

#Together:
Read the long phase from circumambulation and the year within it from the profection. Where both name the same planet, that planet clearly has something to say.

#An example:
At 30 the lord of the year might be Jupiter, while circumambulation is in a term of Saturn that began at 27 and lasts until 33. The year has Jupiter's theme inside a longer Saturn phase: growth within a period of building and responsibility.)"},
    };
}

} // namespace vdv
