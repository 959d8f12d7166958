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
    };
}

} // namespace vdv
