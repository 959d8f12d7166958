// The English explanations of the archetypes screen.
#include "desktop/heerschap/HeersersEducatieContent.h"

namespace vdv {

// Builds the astrologer-level list in one return expression, with no parameters, no shared state
// and no cache, so the caller gets its own new vector at every call. Item order is the order of
// the initialiser, numbers 37 to 44 ascending. The beginner list uses 20 to 25, so a number stays
// unique even when both lists are put together; an added item needs a number that neither list
// uses. Several themes have a plainer counterpart in the beginner list: 43 matches 24, 44 matches
// 25, and the cycles of 42 match 23. A correction in one usually belongs in the other too.
std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenAstroloogEn()
{
    // Each item is a number, a title and a raw string body. In a raw string the line breaks and
    // leading spaces are part of the text, so body lines start at column zero; indenting them with
    // the code would change the text. A closing parenthesis directly followed by a double quote
    // ends the literal, so the prose must not contain that pair. Every body opens with a plain
    // paragraph, then sections whose heading line starts with # and which are separated by an
    // empty line. The 10° default orb in 39 is plain text, repeated in 21; neither follows a
    // changed default by itself.
    return {
        {37, "Pluto polarity — Rure Diziz's evolutionary core",
         R"(In the evolutionary astrology of Rure Diziz, Pluto stands for the soul itself: its deepest desires and the intention it brings into this life. This is one school's view, and the screen presents it as such.

#Pluto by sign and house:
Pluto's sign and house describe the desires and the way of being the soul has already built up, the ground it knows and holds on to under pressure.

#The polarity point:
The point opposite Pluto, the same degree in the opposite sign and house, shows the evolutionary direction: what the soul intends to develop now. Pluto in the 10th house in Leo points to the 4th house in Aquarius: from public standing and being seen towards inner security and a detached, wider view.

#The method:
1. Pluto by sign and house: the past orientation.
2. The South Node with its sign, house and ruler: how that past was lived.
3. The polarity point: the intention for this life.
4. The North Node with its ruler: how the intention is put into practice.

#Pluto and the lunar nodes:
Pluto conjunct the South Node points to a theme that returns to be completed; Pluto conjunct the North Node to a direction already begun before. Pluto square the nodal axis marks skipped steps.)"},
        {38, "Lunar node axis — evolutionary interpretation (Forrest)",
         R"(In the evolutionary reading that Forrest teaches, the lunar node axis is the compass of the chart. The South Node and the North Node always stand opposite each other; together they describe a movement from the known to the new.

#The South Node:
The South Node by sign and house shows familiar reflexes: talents, habits and fears that come easily because they were practised long ago. It is comfortable, but staying there leads to repetition.

#The North Node:
The North Node shows the evolutionary invitation: the qualities that feel strange and a little uneasy at first and bring growth once practised. It is not a reward that comes by itself; it asks for effort.

#Aspects to the nodes:
A planet conjunct the South Node belongs to the old story and often shows how it was lived. A planet conjunct the North Node helps the new direction, sometimes by pushing. Planets square the axis are treated separately as skipped steps.

#The rulers:
The ruler of the South Node's sign, with its sign, house and aspects, adds detail to the old story; the ruler of the North Node's sign shows the tools for the new one.

#Example:
South Node in Gemini in the 3rd house, North Node in Sagittarius in the 9th: from gathering facts and talking quickly towards seeking meaning, trusting one's own view and travelling further.)"},
        {39, "Skipped Steps — unfinished soul business",
         R"(A planet that stands square to the lunar node axis, about 90° from both nodes, is read in evolutionary astrology as a skipped step: a theme that was left unfinished and now asks for attention before the North Node can be lived fully.

#Orb:
The screen marks a planet as a skipped step when it stands within the orb of the square to the nodes; the default orb is 10°, set in the screen's settings.

#What it means:
The planet's sign, house and aspects describe the unfinished business. The soul wants to move on, but this part keeps pulling it back. The person may find it hard to choose between the old and the new, and fall back into both in turn.

#Example:
Saturn in Virgo in the 6th house square a nodal axis from Gemini to Sagittarius: duty and the fear of doing things wrong were never settled. Until work and responsibility are brought into balance, the growth towards the North Node keeps stalling.

#Diagnosing blocks:
1. Name the planet, its sign and its house.
2. Look at the rulers of both nodes: they show what was lived in the past and where help comes from now.
3. Look for the way out: in this school the skipped step is resolved by consciously living both nodes, the old skill used for the new direction.

Several planets square the nodes point to a knot of themes that work together.)"},
        {40, "Planetary nodes as older soul memory carriers",
         R"(Every planet has its own nodes: the two points where its orbit crosses the plane of the Earth's orbit, the ecliptic. Evolutionary astrology in the line of Rure Diziz reads them like the lunar nodes, as carriers of memory, but of an older layer.

#Why older memory:
The lunar nodes move through the zodiac in about 18.6 years. The nodes of the outer planets move very slowly, a few degrees in centuries, so they point to patterns that go back further than the themes of the lunar nodes.

#A practical method:
1. Take one planet and its South Node: the sign and house where that South Node falls show the older way in which the planet's function was lived.
2. Look at natal planets near that South Node: they are drawn into the old pattern.
3. Take the planet's North Node in the same way as the direction in which that function can develop.
4. Compare with the lunar nodes: where both tell the same story, the theme weighs more.

#Example:
Venus's South Node in the 7th house can show an old habit of shaping oneself to a partner; its North Node in the 1st asks to keep one's own values in a relationship.

#Technical note:
The planetary nodes can be computed heliocentrically, from the Sun, or geocentrically. The heliocentric nodes are nearly the same for everyone born in the same decades and work as a generational layer; the geocentric nodes of the inner planets differ more from chart to chart. The screen says which kind it shows.)"},
        {41, "Outer planets as rulers — the historical debate",
         R"(Until 1781 astrology knew seven planets, and each sign had one of them as its ruler. The scheme is symmetrical: the Sun and the Moon rule Leo and Cancer, and outwards from there Mercury, Venus, Mars, Jupiter and Saturn each rule two signs in the order of their distance.

#The modern assignment:
After the discovery of Uranus (1781), Neptune (1846) and Pluto (1930) astrologers looked for their signs. In the twentieth century Uranus was given to Aquarius, Neptune to Pisces and Pluto to Scorpio. Psychological and evolutionary astrology use these modern rulers widely; Pluto as the ruler of Scorpio is central to the evolutionary method.

#The arguments against:
1. The seven-planet scheme is complete and symmetrical; the new planets break it.
2. The outer planets are invisible to the naked eye and were unknown to the tradition whose techniques rest on the seven.
3. They move so slowly that they stay in one sign for years; as rulers they would give whole generations the same dispositor.
4. Horary, dignities and the almuten work only with the seven classical planets.

#Co-rulership as the middle way:
Many astrologers read both: Mars and Pluto for Scorpio, Saturn and Uranus for Aquarius, Jupiter and Neptune for Pisces. The classical ruler gives the concrete, personal level, the modern ruler the collective and psychological layer.

#In the program:
The archetypes screen reads the modern rulers next to the classical ones. On the rulership screen the check box Modern rulers decides which set is used.)"},
        {42, "World Cycles — Zudozi's archetypal-historical analysis",
         R"(Zudozi compared the cycles of the outer-planet pairs with the history of culture and found that periods in which two outer planets are conjunct, square or opposite often share the character of those two planets. This archetypal view of history describes meaning, not fixed events.

#The phases of a cycle:
A cycle runs from one conjunction of two planets to the next. The conjunction is the seed of a new theme, the first square a crisis of action, the opposition the moment of full visibility and confrontation, the second square a crisis of consciousness in which what was built is revised.

#The relevant pairs:
Jupiter–Saturn: about 20 years, social and economic order.
Saturn–Uranus: about 45 years, the old against the new.
Saturn–Neptune: about 36 years, ideals meeting hard reality.
Saturn–Pluto: about 33 to 38 years, power, pressure and collapse.
Uranus–Neptune: about 171 years, new visions and spiritual awakening.
Uranus–Pluto: about 127 years, revolution and radical renewal.
Neptune–Pluto: about 492 years, the deepest changes of culture.

#Orbs:
World transits are read with wide orbs, about 10° to 15° for the conjunction and opposition, because the slow planets stay near an aspect for years.

#Example:
The Uranus–Pluto conjunction of the mid-1960s coincided with a decade of upheaval and liberation movements; the squares of the 2010s brought the same themes back in a new form.

#Personal use:
A natal aspect between two outer planets shows the generation you belong to. When a world cycle touches a personal planet or angle, the collective theme enters your own life. The screen lists the current phases and the natal generational aspects.)"},
        {43, "Three reactions to the evolutionary impulse (Diziz, Vol I ch. 1)",
         R"(Rure Diziz describes the soul as carrying two desires at once: one to separate from its source and go its own way, and one to return to it. The evolutionary impulse, which Pluto symbolises, keeps pressing for growth. At every step a person can respond to it in one of three ways.

#Resistance:
The soul holds on to what it knows and refuses the change. The pressure does not go away; it builds up until something breaks. In the chart this often shows in hard Pluto transits that feel like loss, crisis or a forced ending. Resistance is not wrong; it is slow, and it tends to bring the lesson in a harder form.

#Wholehearted cooperation:
The soul says yes to the change and lets go of what no longer fits. Growth then goes fast and the transitions, though intense, are felt as meaningful. This response is rare, because letting go of security is frightening for everyone.

#Selective cooperation:
The most common response: the soul accepts part of the change and resists another part. Someone leaves a job that no longer fits but keeps the same pattern in relationships. Growth takes place, yet the unchanged part keeps returning until it is met as well.

#Reading it in a chart:
The chart shows the theme, not the response. Pluto, the nodes and the polarity point describe what is asking for change; the person's history and choices show which response is active now. Ask where someone cooperates and where they hold back.

#Why it matters:
Seen this way, a crisis is not a punishment but the measure of how much resistance a change met. The same transit can mark a breakdown in one life and a liberation in another.)"},
        {44, "Four evolutionary conditions (Rure Diziz)",
         R"(Rure Diziz distinguishes four evolutionary conditions of the soul. They are not visible in the chart: the same chart can belong to a soul in any of the four. The condition is judged from the person's life, values and way of thinking, and it changes how every factor of the chart is read. The percentages are estimates of this school for humanity as a whole.

#Dimly evolved (about 2 to 3 %):
Souls that are just entering human life or that live with a severe limitation of awareness. Their world is small and close, their understanding of abstract matters limited. The chart is lived in its simplest, most concrete form.

#Consensus (about 75 %):
Most people. The soul wants to fit into the society it was born into, to belong and to succeed by its norms. The values of the group and its religion or world view are accepted without much questioning. Pluto in the 10th house is lived here as a wish for status and recognition within the accepted order.

#Individuated (about 20 %):
The soul begins to separate from the consensus and asks its own questions: who am I apart from what I was taught? This brings a sense of not belonging, alienation and the search for like-minded people. Uranus themes become strong. The same Pluto in the 10th house now seeks a career that expresses who one truly is, often outside the usual structures.

#Spiritual (about 2 to 3 %):
The soul's main desire is to return to its source. Life is organised around a spiritual path and service. Pluto in the 10th house becomes a wish to give a spiritual purpose a form in society.

#Three stages in each:
Each condition has a first, second and third stage. A soul at the end of one condition already shows traits of the next, which is why the boundaries are fluid.

#Using it:
Ask the person about their values and their life before reading the chart. Reading a consensus chart as if it were spiritual, or the other way round, leads to advice that does not land. The screen lets you choose the condition so that the texts speak to the right level.

#Caution:
These conditions describe the soul's own pace; they are no ranking of worth. Every condition has its own lessons, and none is better than another.)"},
    };
}

// Gives the beginner explanations the same way as the astrologer list: a new vector per call, in
// initialiser order, numbers 20 to 25. The two methods do not call each other or share strings, so
// facts told at both levels are typed twice. The cycle lengths in 23 repeat those in 42, for
// example 36 years for Saturn–Neptune and 492 for Neptune–Pluto, while Saturn–Pluto appears in 42
// alone. The shares in 25 repeat those in 44: 2 to 3, 75, 20 and 2 to 3 %, together 99 to 101 %,
// so changing one share means checking the total and both texts.
std::vector<HeersersEducatieItem> HeersersEducatieContent::ArchetypenBeginnerEn()
{
    // The same body layout holds here: opening paragraph, # headings at column zero, empty lines
    // between sections. A heading may end in a question mark instead of a colon, as in 23, 24 and
    // 25, so the leading # is the mark shared by all headings. Item 21 names the screen's tabs in
    // literal text, so renaming a tab does not update it. The phases in 23 measure how far the
    // faster planet is ahead: with the slower one at 40° and the faster at 310° the lead is 270°,
    // the second square, which is also 90° behind. Degree signs and dashes are non-ASCII, so the
    // source encoding matters.
    return {
        {20, "What is evolutionary astrology?",
         R"(Evolutionary astrology is one school within modern astrology. It reads the chart as the picture of a soul on a long journey of growth, spanning more than one life. Whether you take that literally or as an image, the questions it asks are useful.

#Pluto as the soul:
In this school Pluto stands for the soul's deepest desires: what it holds on to and what it wants to become. Pluto's sign and house show where the soul comes from; the point opposite Pluto shows where it wants to go.

#The lunar nodes as compass:
The South Node shows what is familiar and comes easily; the North Node shows the direction of growth. Together they work like a compass needle that points from the old to the new.

#Key names:
Rure Diziz laid the foundations of the method in the 1970s and 1980s. Forrest made it known to a wide public with his books on the lunar nodes and evolutionary reading. Zudozi linked the cycles of the outer planets to the history of culture.

#The central question:
Not what will happen to me, but why is my soul here, and what does it want to learn? The chart does not describe a fixed fate: it describes a purpose and the choices you have in living it.)"},
        {21, "Evolutionary lens mode — what do I see on this screen?",
         R"(The archetypes screen reads your chart through the evolutionary lens. Each tab shows one layer; some can be hidden in the settings.

#House rulers, Hierarchy and Outer planet rulers:
The rulers of your houses, the tree of which planet leads which, and Uranus, Neptune and Pluto next to their classical co-rulers.

#Pluto polarity:
Pluto's sign and house, what the soul has built up, and the opposite point, the direction it wants to grow in now.

#Lunar nodes:
The South Node and the North Node by sign and house, with their rulers and the planets that aspect them.

#Skipped Steps:
Planets square to the lunar nodes: themes left unfinished. The orb is 10° unless you change it.

#Wound, Desire & Triggers:
Chiron, the Black Moon and the Vertex: where it hurts, what you long for and what sets things in motion.

#Planetary nodes and Generational layers:
The nodes of the other planets as older layers of memory, and the signs of the slow planets you share with everyone born in the same years.

#World Cycles (Zudozi):
The phases of the great planet-pair cycles, now and at your birth.

#Tradition history and Education:
How this school came about, and the explanations you are reading now.

Read the rows as questions to reflect on, not as fixed statements: the screen names the theme, you know how you live it.)"},
        {22, "Modern-Western vs evolutionary astrology — what is the difference?",
         R"(Both are modern Western astrology. They use the same chart, the same planets and signs, and mostly the same rulers. The difference is where they put the emphasis.

#Modern Western psychological astrology:
It reads the chart as a picture of your personality: your needs, talents, inner conflicts and possibilities. The Sun, the Moon and the Ascendant are central. The main question is: who am I, and how can I become more fully myself? The time frame is this one life.

#Evolutionary astrology:
It reads the same chart as a stage in the soul's growth over a longer time. Pluto and the lunar nodes come first: where does the soul come from, and where does it want to go? The main question is: why am I here, and what am I here to learn? The South Node and Pluto's place are read as old patterns, the North Node and the point opposite Pluto as the new direction.

#An example:
Moon in the 12th house. A psychological reading says: you need quiet and time alone, and your feelings are not always easy to show. An evolutionary reading adds: the soul is learning to let go of control and to trust something larger than itself.

#What they share:
Both see the chart as a source of self-knowledge, not as a fixed fate, and both leave the choice with you. Many astrologers combine them: first the personality, then the evolutionary thread behind it.

#On this screen:
The archetypes screen takes the evolutionary view; the other screens of the program mostly use the modern or the classical one.)"},
        {23, "What is a planet-pair cycle?",
         R"(Two planets that move around the zodiac at different speeds meet again and again: a conjunction. From one meeting to the next they go through a cycle, like the Moon from new moon to new moon.

#The four phases:
1. Conjunction: the two planets stand together. Something new begins, often still hidden.
2. First square: the faster planet is 90° ahead. The new thing meets resistance and has to prove itself in action.
3. Opposition: 180° apart. What began is now fully visible, and the tension between the two sides is at its peak.
4. Second square: 270° ahead, or 90° behind. What was built is tested and revised, and the next beginning is prepared.

#How long does a cycle last?
The slower the pair, the longer the cycle:
Jupiter–Saturn: about 20 years.
Saturn–Neptune: about 36 years.
Saturn–Uranus: about 45 years.
Uranus–Pluto: about 127 years.
Uranus–Neptune: about 171 years.
Neptune–Pluto: about 492 years.

#Why it matters:
The cycles of the slow planets describe the spirit of an era, which everyone shares. When such a cycle touches a planet in your own chart, the theme of the era enters your life too.

#Not deterministic:
A cycle does not make things happen. It describes the kind of theme that is in the air; what people and societies do with it is their choice.)"},
        {24, "How do you respond to change?",
         R"(In evolutionary astrology, life keeps inviting us to grow, and that invitation often comes as change: an ending, a loss, a new chance. Everyone responds to it in their own way, and this school names three.

#Resistance:
You hold on to what you know, even if it no longer fits. That is human: the familiar feels safe. But the pressure to change does not go away. It often returns stronger, until something breaks open. Then a change that could have been gentle feels like a crisis.

#Wholehearted cooperation:
You say yes to the change and let go of what has had its time. It is still intense, but it feels meaningful, and growth goes fast. Few people manage this every time, because letting go takes courage.

#A bit of both:
This is the most common. You accept part of the change and keep another part as it was. You move house and start afresh, for example, but keep falling into the same kind of relationship. What you did not change returns later, until you face it as well.

#What does the chart show?
The chart shows which themes ask for change, mainly through Pluto and the lunar nodes. How you respond is not in the chart: it is your choice, and it can differ from year to year and from theme to theme.)"},
        {25, "Four evolutionary stages — where does the soul stand?",
         R"(Evolutionary astrology distinguishes four stages in the growth of a soul. You cannot see the stage in the chart: two people with the same chart can be in different stages. The stage shows in how someone lives, what they value and which questions they ask. The percentages are rough estimates of this school.

#The first stage (about 2 to 3 %):
Souls whose world is small and close by. Life is simple and concrete, and abstract thought plays little part. This stage is rare.

#The consensus stage (about 75 %):
Most people. The soul wants to belong, to fit in and to succeed in the society it grew up in. The rules and beliefs of the group are taken as they are. Success, family and a good name matter most.

#The individuated stage (about 20 %):
The soul starts to ask its own questions: who am I, apart from what I was taught? People in this stage often feel different from those around them and look for like-minded people. They want a life that truly fits them, even if it goes against the norm.

#The spiritual stage (about 2 to 3 %):
The soul's main wish is to connect with something larger than itself. Life is organised around a spiritual path and serving others.

#Why does this matter?
The same planet is lived differently in each stage. A strong 10th house may mean a wish for status in the consensus stage, a career that expresses who you are in the individuated stage and a spiritual task in the world in the spiritual stage.

#No ranking:
A stage says nothing about a person's worth. Each stage has its own lessons, and each soul goes at its own pace. Within each stage there are three steps, so the boundaries between stages are fluid.)"},
    };
}

} // namespace vdv
