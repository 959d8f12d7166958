// The English explanations of the rulership screens.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

std::vector<HeersersEducatieItem> HeersersEducatieContent::AstroloogEn()
{
    return {
        {0, "House rulers — what does this tab show?",
         R"(Each row is one house with three facts: the sign on its cusp, the classical ruler of that sign and its modern ruler.

#Sign ruler and house ruler:
A planet rules a sign. Because that sign stands on the cusp of a house, the planet also becomes the ruler of that house: Venus rules Libra, and with Libra on the 7th cusp Venus is the ruler of the 7th house.

#Where the theme plays out:
The ruler carries the affairs of its house to the place where it stands. Its sign colours how they unfold, its house shows in which area of life they are lived, and its degree tells whether it stands early or late in the sign. The Position and In house columns give exactly that. A ruler marked ℞ is retrograde: its house tends to work through revision and return.)"},
        {1, "House rulers — classical vs. modern", R"(For nine signs both columns agree. Three signs have two rulers:
Scorpio: Mars (classical) and Pluto (modern)
Aquarius: Saturn (classical) and Uranus (modern)
Pisces: Jupiter (classical) and Neptune (modern)

Most modern astrologers read the two as co-rulers: the classical ruler shows how the matter is handled in practice, the modern one the deeper, slower layer.

Classical and horary work uses only the seven visible planets. The whole system of dignities (exaltation, triplicity, terms, faces) is built on them, so in those methods the Modern column is left aside.)"},
        {4, "House rulers — sect and day/night birth",
         R"(A chart is diurnal when the Sun stands above the horizon, in houses 7 to 12, and nocturnal when it stands below. That single fact, the sect, divides the planets into two teams.

#The two teams:
The Sun, Jupiter and Saturn belong to the day; the Moon, Venus and Mars to the night. Mercury joins the day as a morning star, rising before the Sun, and the night as an evening star, setting after it. A planet of the chart's own sect works more easily and more reliably; a planet of the other team, above all the malefic out of sect, shows where things rub.

#Sect in the scoring:
Sect also decides which triplicity ruler counts. Each element has a day ruler, a night ruler and a participating one: fire has the Sun by day and Jupiter by night. In the almuten scoring the triplicity points go to the ruler of the chart's sect, so a day chart and a night chart with the same cusp may name a different almuten.

#In this screen:
The column “In sect” marks each house ruler: ★ of the chart's sect, ✕ of the other, – neutral.)"},
        {5, "House rulers — reading the ruler in a house",
         R"(The basic pattern: the ruler of house X in house Y brings the matters of X into the field of Y. Five examples:

1. Ruler of the 10th in the 7th: career through partners, clients or the public.
2. Ruler of the 2nd in the 10th: income from one's profession or standing.
3. Ruler of the 1st in the 9th: life takes its direction through study, travel or belief.
4. Ruler of the 7th in the 12th: partnerships carry something hidden, or meet through retreat and institutions.
5. Ruler of the 4th in the 11th: home and family are bound up with friends and groups.

Always weigh the ruler's sign and condition: a dignified ruler delivers more easily than one in detriment or fall.)"},
        {6, "Dispositor chain — what does this tab show?",
         R"(The dispositor of a planet is the ruler of the sign it stands in. Following dispositor after dispositor gives a chain that ends in one of two ways:

✓ at a planet in its own sign, the final dispositor, which answers to nobody;
↩ in a closed ring, where planets dispose each other (a mutual reception or a longer loop).

Every planet is listed once, at the place where the first chain reaches it. The tab is the text form of the sign-ruler tree on the Hierarchy tab.)"},
        {7, "Dispositor chain — reading chains", R"(Read a chain from left to right as a line of command:
Mars in Pisces → Jupiter in Capricorn → Saturn in Aquarius → Saturn ✓

Mars acts on behalf of Jupiter, Jupiter on behalf of Saturn, and Saturn, at home in Aquarius, has the last word: the themes of Saturn colour the whole chain.

A short chain means a planet reports almost directly to the head of the chart and acts with little delay. A long chain passes its influence through many hands: the planet's matters depend on how well the planets along the way are placed.)"},
        {8, "Dispositor chain — loops (↩)",
         R"(Not every chain ends at a planet in its own sign. With modern rulers on, Saturn in Aquarius is disposed by Uranus, and Uranus in Capricorn by Saturn: the two refer to each other and the chain closes.

Such a ring has no single head: its members share the authority and keep feeding each other's themes. The tab marks the closing step with ↩; the hierarchy diagram draws the members side by side on the top row, joined by an arc.

With classical rulers the same Saturn is simply at home in Aquarius and ends the chain ✓.)"},
        {9, "Mutual reception — what does this tab show?",
         R"(Two planets are in mutual reception when each stands in a sign ruled by the other: Venus in Aries and Mars in Taurus, for example.

The tab lists every such pair of the chart, or says that none was found, which is common. The bond does not depend on an aspect: the two are linked through their signs alone.

Reception also exists by exaltation: the Sun in Libra and Saturn in Aries stand in each other's exaltation signs.)"},
        {10, "Mutual reception — meaning and interpretation",
         R"(In mutual reception the two planets meet as equals in a feedback loop: each is a guest in the other's house and each can act for the other. Tradition even lets them exchange places, so that both may be read as if in their own sign.

Examples:
Sun in Aries, Mars in Leo: will and drive strengthen each other.
Moon in Capricorn, Saturn in Cancer: feeling and duty learn to cooperate.
Mercury in Libra, Venus in Gemini: thinking and relating inform each other.

Without an aspect the link is quieter and works in the background; with an aspect between them it becomes very noticeable.)"},
        {11, "Mutual reception by exaltation",
         R"(Besides domicile, each planet has an exaltation sign. The Sun is exalted in Aries and Saturn in Libra. With the Sun in Libra and Saturn in Aries each stands in the other's exaltation: a mutual reception by exaltation.

It is worth noting that both planets are in fall there; the reception softens that weakness, as each holds the other in esteem.

#Mixed reception:
One planet receives by sign, the other by exaltation. Mars in Cancer stands in the Moon's domicile, the Moon in Capricorn in Mars's exaltation: a mixed mutual reception.)"},
        {12, "Hierarchy diagram — the two panels", R"(The Hierarchy tab shows two diagrams.

Left: the sign-ruler hierarchy of the planets. Each planet hangs under the planet that rules its sign.

Right: the house connections. Each house hangs under the house in which its ruler stands.

Read both from the top down: the top row holds what rules the rest, the lower rows what depends on it.)"},
        {13, "Hierarchy diagram — reading the dispositor tree",
         R"(A line joins a planet to its dispositor above it. The roots on the top row are the final dispositors (a planet in its own sign, drawn with a large ring) or the members of a loop, joined by an arc.

The leaves at the bottom rule nobody in the chart. The Ascendant, the Midheaven and the North Node are always leaves: they are points, not rulers.

The depth of a branch counts the steps to its root. Planets deep in the tree act through many intermediaries; a root with many direct children is a strong organiser of the chart. A dashed red ring marks a peregrine planet, without essential dignity.)"},
        {17, "Hierarchy diagram — what the tree shape tells", R"(#One broad root:
A single planet in its own sign with many planets directly under it: the chart is organised around its themes.

#One deep root:
Long chains down to the head: influence passes slowly, through many hands.

#Several roots joined by arcs:
A loop at the top shares the authority; the chart works through cooperation between those planets.

#Several separate trees:
Independent centres: areas of life that run on their own lines and may pull in different directions.)"},
        {18, "Classical vs. modern rulers (toggle)",
         R"(The check box Modern rulers changes the dispositor chain, the mutual receptions by sign and the hierarchy diagram.

Off (the default): the classical set of seven rulers.
On: Pluto rules Scorpio, Uranus Aquarius and Neptune Pisces.

The classical set is the default because the whole structure of dignities rests on the seven visible planets, and because with them every chain closes within the traditional planets. Switch it on to see how the outer planets take part in the chart's command structure.)"},
        {20, "Intercepted signs — cause and astrological meaning",
         R"(In quadrant systems such as Placidus or Koch houses differ in size. A house wider than 30° can contain a whole sign without that sign touching a cusp: the sign is intercepted.

Interceptions come in pairs: the opposite sign is intercepted in the opposite house. Because twelve cusps then fall in ten signs, two other signs each appear on two cusps: they are duplicated.

Far from the equator houses become very unequal and interceptions grow frequent. Planets in an intercepted sign are often read as working less directly: their qualities ask more conscious effort or develop later in life. Equal and whole-sign houses never intercept.)"},
        {22, "Mutual reception — all five dignities",
         R"(The program detects mutual receptions by all five essential dignities: domicile, exaltation, triplicity, term and face. The Type column names the dignity.

When the two planets receive each other by different dignities, for instance one by sign and the other by exaltation, the type reads Mixed.

The dignities differ in weight: domicile counts 5, exaltation 4, triplicity 3, term 2 and face 1. A reception by domicile binds strongly; one by face only lightly.)"},
        {24, "Intercepted signs — the ruler and its dual role",
         R"(An intercepted sign has no cusp of its own, yet its ruler still takes part in the house that contains it, next to the ruler of the cusp.

Example: Pisces on the 2nd cusp, Aries intercepted in the 2nd, Taurus on the 3rd. Jupiter rules the 2nd through Pisces, but Mars, ruler of the intercepted Aries, also speaks in matters of money and resources, often later or less openly.

A duplicated sign works the other way round: when Taurus stands on the 3rd and the 4th cusp, Venus rules both houses and links their affairs.)"},
        {29, "One-way receptions (partial reception) — what are they?",
         R"(A one-way reception: planet A stands in a sign or degree where planet B has a dignity, so B receives A, but A does not receive B in return.

Example: Venus in Capricorn with Saturn at 5° Sagittarius. Saturn rules Capricorn and receives Venus by domicile; Saturn itself stands in a place where Venus has no dignity.

All five dignities count, with 5, 4, 3, 2 and 1 points for domicile, exaltation, triplicity, term and face. In horary a receiving planet shows goodwill towards the received one. Per direction the strongest dignity is listed.)"},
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

#In this screen:
Each row is one term: the releaser, the ages, the sign, the term's degrees, the distributor and the dates; a green dot marks the period in force.)"},
        {46, "Circumambulation — the four term systems",
         R"(The terms (terms) divide every sign into five unequal parts, each ruled by one of the five planets other than the lights. Which system is used changes the distributors.

#Egyptian:
The oldest and most used set. The degrees of each planet over the zodiac add up to its greater years: Saturn 57, Jupiter 79, Mars 66, Venus 82, Mercury 76, together 360. The program treats the Davuvi terms as the Egyptian ones.

#Ptolemaic:
Ptolemy found the Egyptian terms irregular and gave a set that he said came from an old manuscript, ordered by exaltation, triplicity and domicile rules.

#Chaldean:
These terms follow rules rather than a table: in each triplicity the terms run from the triplicity ruler in the Chaldean order, in segments of 8, 7, 6, 5 and 4 degrees. The program builds them rule by rule; they need the sect.

#In zodiaco and in mundo:
In zodiaco the releaser is measured along the ecliptic. In mundo measures it by its motion through the houses, with or without its latitude, and is offered for the Sun and the Moon only.)"},
        {47, "Circumambulation — Hyleg election and the nested rounds",
         R"(In the life-span mode the releaser is not chosen by theme but elected: the hyleg, the giver of life.

#The election:
By day the candidates are tried in the order Sun, Moon, the ruler of the Sun's sign, the point of the pre-natal syzygy and the Ascendant; by night Moon, Sun, the ruler of the Moon's sign, the syzygy point and the Part of Fortune. The first that stands in house 1, 7, 9, 10 or 11 becomes the hyleg; if none does, the light of the sect. After a full moon the syzygy stands for Fortune, after a new moon for the Ascendant.

#Length of life:
The hyleg is directed until it meets a destructive point: the Descendant or the bodies, squares and oppositions of Saturn and Mars. The first such contact, the anareta, gives the traditional estimate. Read it as a historical technique, never as a prediction to give anyone.

#Nested rounds:
With nested rounds switched on each term period is divided again into rounds of year, month and day, so that the distributors of shorter stretches can be read within a long one.)"},
    };
}

std::vector<HeersersEducatieItem> HeersersEducatieContent::BeginnerEn()
{
    return {
        {0, "House rulers — what are they?",
         R"(Every house begins in a sign, and every sign has a ruling planet. That planet is the ruler of the house.

Example: the 7th house (partners) begins in Libra. Libra is ruled by Venus, so Venus is the ruler of the 7th house.

Now look where Venus stands: in the 10th house, for instance, partners are often met through work or public life.)"},
        {1, "House rulers — classical and modern",
         R"(Why two ruler columns? Before telescopes astrologers knew seven planets and gave each sign one of them.

When new planets were found, three signs received a modern ruler: Uranus (found in 1781) Aquarius, Neptune (1846) Pisces and Pluto (1930) Scorpio.

The Classical column shows the old rulers, the Modern column the new ones.)"},
        {3, "House rulers — reading a row",
         R"(A row reads from left to right: the house, the sign on its cusp, the classical ruler, where that ruler stands (sign and degree), the house it stands in, the decan ruler of the cusp, the modern ruler and the almuten, the strongest planet at the cusp.

When the classical and modern rulers differ, read both: for the 8th house in Scorpio, Mars shows how you act, Pluto the deeper transformation.)"},
        {4, "Dispositor chain — what is it?",
         R"(The dispositor of a planet is the ruler of the sign it stands in. The Moon in Leo has the Sun as its dispositor.

Follow the chain: the Sun's dispositor, and so on, until you reach a planet in its own sign, the final dispositor. The tab marks it with ✓.

Sometimes the chain turns in a circle instead; then you see ↩.)"},
        {5, "Dispositor chain — walking through an example",
         R"(Mars and Jupiter stand in Aries, the Sun and Venus in Leo.

Mars in Aries: its own sign ✓
Jupiter in Aries → Mars ✓
Sun in Leo: its own sign ✓
Venus in Leo → Sun ✓

This chart has two independent final dispositors, Mars and the Sun: two centres that each lead their own group.)"},
        {6, "Mutual reception — what is it?",
         R"(Two planets are in mutual reception when each stands in the other's sign.

Example with modern rulers: Venus in Scorpio (Pluto's sign) and Pluto in Taurus (Venus's sign).

In the hierarchy diagram the two stand side by side at the top, joined by an arc.)"},
        {7, "Mutual reception — why is this special?",
         R"(Mutual reception links two planets even without an aspect between them: they help each other through their signs.

With an aspect as well, the bond is doubly strong.

An empty tab is normal: many charts have no mutual reception at all.)"},
        {8, "The hierarchy diagram — overview",
         R"(The hierarchy tab has two panels. The left one is the dispositor tree of the planets, the right one shows how the houses are connected through their rulers.

Read both from the top down: at the top stand the planets (or houses) that lead, below them the ones that follow.)"},
        {9, "The hierarchy diagram — understanding the symbols",
         R"(A large circle: a final dispositor, a planet in its own sign.
A small circle: a planet that answers to another.
An arc between two circles at the top: planets that rule each other (a loop).

The Ascendant, the Midheaven and the North Node are always at the bottom: they are points that rule nothing.)"},
        {10, "The hierarchy diagram — three tree shapes", R"(#One boss:
a single tree with one planet at the top.

#Two sharing authority:
two planets at the top, joined by an arc.

#Several independent bosses:
separate trees side by side, each with its own head.)"},
        {11, "Frequently asked questions", R"(#Why is the Ascendant at the bottom?
It is a point, not a planet; it rules no sign, so nothing hangs under it.

#Why is there no large circle?
No planet stands in its own sign; the chains then end in a loop.

#Are classical or modern rulers used in the tree?
That follows the Modern rulers check box.

#What is the difference between fall and detriment?
Detriment is the sign opposite a planet's own sign (Mars in Libra), fall the sign opposite its exaltation (the Sun in Libra).

#What does the tree tell me?
Which planets steer the chart and which follow.)"},
        {13, "Intercepted and duplicated signs — what are they?",
         R"(With most house systems houses differ in size. A large house can hold a whole sign that touches no cusp: an intercepted sign. They always come in pairs, in opposite houses.

Because of that, two other signs stand on two cusps each: duplicated signs. Their ruler then rules two houses.

The themes of an intercepted sign are often said to be harder to reach at first and to grow with time.)"},
        {17, "One-way reception — what does it mean for a planet to be 'a guest'?",
         R"(A planet standing in another planet's sign is a guest there, and the ruler of the sign is its host. The host receives the guest.

When the host does not stand in the guest's sign in return, the reception runs one way. It is a friendly bond, but weaker than a mutual reception.)"},
        {18, "Profections — what is a time-lord for the year?",
         R"(Every year of your life has a planet that leads it: the lord of the year.

You find it by counting one sign further from your Ascendant sign for every birthday. In the year you turn 1 you are in the sign after your Ascendant, at 2 in the next, and at 12 you are back at the start.

#Example:
With a Virgo Ascendant, the year you turn 30 falls in the seventh sign from Virgo, Pisces. Its ruler, Jupiter, is your lord of the year. Where Jupiter stands in your chart and how it is placed tell you what that year is about.

The house of that sign shows the area of life that is switched on: with the seventh house, partners and relationships.)"},
        {19, "Zodiacal Releasing — what is it and what is it used for?",
         R"(Zodiacal releasing shows the rhythm of a life: periods of building, peaks and quieter valleys.

It starts from one of two lots. The Part of Spirit is about what you do, your work and your direction; the Part of Fortune about your body, health and circumstances. From the sign of the lot the periods go through the signs, each for a fixed number of years.

#Four levels:
The long periods are divided into shorter ones, down to four levels, from years to hours.

#Peaks:
Some periods are marked as peaks, when things become visible. A loosing of the bond (LB) is a turning point, a change of course.)"},
        {26, "Circumambulation — a film through your life",
         R"(Imagine a point of your chart, such as your Ascendant or your Sun, slowly moving through the zodiac at roughly one degree a year. That point is the releaser.

The zodiac is divided into small pieces called terms, each with its own ruling planet. While your point moves through a term, its ruler, the distributor, sets the tone of that part of your life. A term of six degrees lasts about six years.

#Partners:
On the way the point meets other planets, or the places they aspect. Each of them joins in from that moment on as a partner.

#In the table:
Each row is a chapter: from which age to which age, in which term, under which distributor. The green dot shows the chapter you are in now.)"},
        {27, "Circumambulation versus the Lord of the Year: two kinds of time travel",
         R"(The lord of the year and circumambulation both say which planet leads a stretch of your life, but they move at very different speeds.

#The lord of the year:
Profection jumps a whole sign every birthday. After twelve years you are back at the start. It is a quick, regular rhythm: each year has its own theme.

#Circumambulation:
The releaser moves about one degree a year, so a whole sign takes about thirty years. It describes the long phases of a life, in which many profection years fit.

#Together:
Read the long phase from circumambulation and the year within it from the profection. Where both name the same planet, that planet clearly has something to say.)"},
    };
}

} // namespace vdv
