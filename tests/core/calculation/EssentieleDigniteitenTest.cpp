/*
 * Checks the scoring of a planet by its zodiac position and the sign, term, decan and year tables
 * behind such a score. The first tests feed a planet, a day or night flag, table choices and a
 * longitude to BerekenScore and compare rulers, total, flags and text. The later ones query the
 * lookups directly, so a wrong table entry shows up apart from a wrong sum. Longitudes outside 0
 * to 360 wrap around, and a term or decan includes its start but not its end. An undefined
 * longitude makes BerekenScore throw, while the lookups answer with nullopt or an empty list.
 */
#include "core/calculation/EssentieleDigniteiten.h"

#include "core/base/Fouten.h"
#include "core/calculation/KlassiekeJaren.h"

#include <gtest/gtest.h>
#include <limits>
#include <map>

namespace vdv {
namespace {

using P = AstroPoint;
using Z = Zodiac;
using ED = EssentieleDigniteiten;

// Stands for a longitude that could not be computed. It compares unequal even to itself, so it
// serves here only as input and never as an expected value.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Rows fill this struct by position, so moving a field means moving that column in every row.
struct ScoreGeval {
    const char* Naam;
    AstroPoint Planeet;
    // These five flags stand in the order of BerekenScore's parameters. They are all bool, so two
    // swapped columns still compile and only show up as wrong rulers or scores.
    bool IsDag;
    bool ModerneDecanaten;
    bool PtolemaeischeTripliciteit;
    bool PtolemaeischeTermen;
    bool IndischeDecanaten;
    double Lengte;
    // expected
    Zodiac Teken;
    // Degrees within the sign, not on the circle: longitude 298 lies in Steenbok, which starts at
    // 270, so this holds 28.
    double Graad;
    AstroPoint Tripliciteit;
    std::optional<AstroPoint> Term;
    AstroPoint Gezicht;
    // The sum of the weights that apply: domicile 5, exaltation 4, triplicity 3, term 2, face 1,
    // detriment -5 and fall -4. Mars at 215 by night gets 5 + 3 + 2 + 1 = 11; Venus in Ram inside
    // its own term gets 2 - 5 = -3.
    int Score;
    // The names of the parts that apply, joined by " + " with dignities ahead of debilities, or
    // "Peregrien" when nothing applies.
    const char* Label;
};

TEST(DignityScore, UitgewerkteVoorbeelden)
{
    // Several rows repeat one position with a single flag changed, so a difference in the result
    // comes from that flag. Mars at 215 drops from 11 to 8 by day, because the water triplicity
    // then passes from Mars to Venus and its 3 points go.
    const ScoreGeval gevallen[] = {
        // 28° Steenbok: exaltation 4, own Egyptian term (26..30) 2; face index 2 is the Sun.
        {"Mars 298 dag", P::Mars, true, false, false, false, false, 298, Z::Steenbok, 28, P::Venus, P::Mars, P::Zon, 6,
         "Verhoging + Term"},
        {"Saturnus 0 nacht", P::Saturnus, false, false, false, false, false, 0, Z::Ram, 0, P::Jupiter, P::Jupiter,
         P::Mars, -4, "Val"},
        {"Zon 15 Leeuw dag", P::Zon, true, false, false, false, false, 135, Z::Leeuw, 15, P::Zon, P::Saturnus,
         P::Jupiter, 8, "Domicilie + Tripliciteit"},
        {"Zon 15 Leeuw dag, Ptolemaeisch", P::Zon, true, false, true, false, false, 135, Z::Leeuw, 15, P::Zon,
         P::Saturnus, P::Jupiter, 8, "Domicilie + Tripliciteit"},
        {"Mercurius 1 Kreeft dag", P::Mercurius, true, false, false, false, false, 91, Z::Kreeft, 1, P::Venus, P::Mars,
         P::Venus, 0, "Peregrien"},
        // Detriment without any exaltation or fall.
        {"Uranus 10 Leeuw", P::Uranus, true, false, false, false, false, 130, Z::Leeuw, 10, P::Zon, P::Venus,
         P::Jupiter, -5, "Vernietiging"},
        // Venus at exactly 12° Ram: the Egyptian Venus term ends at 12 (exclusive), the Ptolemaic one at 14.
        {"Venus 12 Ram Egyptisch", P::Venus, true, false, false, false, false, 12, Z::Ram, 12, P::Zon, P::Mercurius,
         P::Zon, -5, "Vernietiging"},
        {"Venus 12 Ram Ptolemaeisch", P::Venus, true, false, false, true, false, 12, Z::Ram, 12, P::Zon, P::Venus,
         P::Zon, -3, "Term + Vernietiging"},
        // 5° Schorpioen: domicile 5, Egyptian term 2, Chaldean face 1, and the water night ruler 3.
        {"Mars 215 nacht", P::Mars, false, false, false, false, false, 215, Z::Schorpioen, 5, P::Mars, P::Mars, P::Mars,
         11, "Domicilie + Tripliciteit + Term + Gezicht"},
        {"Mars 215 dag", P::Mars, true, false, false, false, false, 215, Z::Schorpioen, 5, P::Venus, P::Mars, P::Mars,
         8, "Domicilie + Term + Gezicht"},
        // Ptolemaic water triplicity is Mars by day and by night.
        {"Mars 215 dag, Ptolemaeisch", P::Mars, true, false, true, false, false, 215, Z::Schorpioen, 5, P::Mars,
         P::Mars, P::Mars, 11, "Domicilie + Tripliciteit + Term + Gezicht"},
        // Modern decans give the first face of Schorpioen to Pluto; the Indian table wins over the modern one.
        {"Mars 215 modern", P::Mars, false, true, false, false, false, 215, Z::Schorpioen, 5, P::Mars, P::Mars,
         P::Pluto, 10, "Domicilie + Tripliciteit + Term"},
        {"Mars 215 modern en indisch", P::Mars, false, true, false, false, true, 215, Z::Schorpioen, 5, P::Mars,
         P::Mars, P::Mars, 11, "Domicilie + Tripliciteit + Term + Gezicht"},
        // A negative longitude: -5 is 25° Vissen (Egyptian term Mars 19..28, face index 2 Mars).
        {"Jupiter -5 dag", P::Jupiter, true, false, false, false, false, -5, Z::Vissen, 25, P::Venus, P::Mars, P::Mars,
         5, "Domicilie"},
        // The node has an exaltation (Tweelingen) and nothing else.
        {"Knoop 3 Tweelingen", P::Knoop, true, false, false, false, false, 63, Z::Tweelingen, 3, P::Saturnus,
         P::Mercurius, P::Jupiter, 4, "Verhoging"},
    };
    for (const auto& g : gevallen) {
        // The checks below do not stop the loop, so a failure has to carry the name of its row.
        SCOPED_TRACE(g.Naam);
        const auto s = ED::BerekenScore(g.Planeet, g.IsDag, g.ModerneDecanaten, g.PtolemaeischeTripliciteit,
                                        g.PtolemaeischeTermen, g.IndischeDecanaten, g.Lengte);
        EXPECT_EQ(s.Punt, g.Planeet);
        EXPECT_EQ(s.Teken, g.Teken);
        // The degree comes out of floating point reduction, such as -5 + 360 - 330 = 25, hence a
        // tolerance instead of equality.
        EXPECT_NEAR(s.GraadInTeken, g.Graad, 1e-9);
        EXPECT_EQ(s.TripliciteitHeerser, g.Tripliciteit);
        EXPECT_EQ(s.TermHeerser, g.Term);
        EXPECT_EQ(s.GezichtHeerser, g.Gezicht);
        EXPECT_EQ(s.Score, g.Score);
        EXPECT_EQ(s.Label(), g.Label);
        // The static description and the member label must give the same text.
        EXPECT_EQ(DignityScore::Omschrijving(s), g.Label);
        // Peregrine is expected only in the Mercurius row, where no ruler is Mercurius itself. The
        // label is wrapped in std::string because comparing it bare with a literal would compare
        // two pointers.
        EXPECT_EQ(s.IsPeregrine, g.Score == 0 && std::string(g.Label) == "Peregrien");
    }
}

TEST(DignityScore, VlaggenVanHetVoorbeeldEnGedrukteVorm)
{
    // Saturnus at 0° Ram by night rules neither triplicity (Jupiter), term (Jupiter) nor face
    // (Mars), so only the fall remains and the score is -4.
    const auto s = ED::BerekenScore(P::Saturnus, false, false, false, false, false, 0.0);
    EXPECT_TRUE(s.IsVal);
    EXPECT_FALSE(s.IsPeregrine);
    // A fall on its own already rules out peregrine, even though no dignity is present.
    EXPECT_FALSE(s.IsEigenTeken || s.IsExaltatie || s.IsTripliciteit || s.IsTerm || s.IsGezicht || s.IsDetriment);
    // The whole text is compared, so field order, the capitals in True and False and the bare 0
    // for the degree are all part of the format.
    EXPECT_EQ(
        s.ToString(),
        "DignityScore { Punt = Saturnus, Teken = Ram, GraadInTeken = 0, IsEigenTeken = False, IsExaltatie = False, "
        "IsTripliciteit = False, IsTerm = False, IsGezicht = False, IsDetriment = False, IsVal = True, "
        "IsPeregrine = False, TripliciteitHeerser = Jupiter, TermHeerser = Jupiter, GezichtHeerser = Mars, "
        "Score = -4, Label = Val }");
}

TEST(DignityScore, OngedefinieerdeLengteIsEenArgumentfout)
{
    // Neither NaN nor infinity can be reduced to a sign, and a score has no empty form to return,
    // so both must throw.
    EXPECT_THROW(ED::BerekenScore(P::Zon, true, false, false, false, false, NaN), ArgumentFout);
    EXPECT_THROW(ED::BerekenScore(P::Zon, true, false, false, false, false, std::numeric_limits<double>::infinity()),
                 ArgumentFout);
}

TEST(EssentieleDigniteiten, HeersersPerTeken)
{
    struct Geval {
        Zodiac Teken;
        AstroPoint Traditioneel, Modern;
    };
    // The two columns differ only for Schorpioen, Waterman and Vissen, where the modern ruler is
    // Pluto, Uranus or Neptunus.
    const Geval gevallen[] = {
        {Z::Ram, P::Mars, P::Mars},
        {Z::Stier, P::Venus, P::Venus},
        {Z::Tweelingen, P::Mercurius, P::Mercurius},
        {Z::Kreeft, P::Maan, P::Maan},
        {Z::Leeuw, P::Zon, P::Zon},
        {Z::Maagd, P::Mercurius, P::Mercurius},
        {Z::Weegschaal, P::Venus, P::Venus},
        {Z::Schorpioen, P::Mars, P::Pluto},
        {Z::Boogschutter, P::Jupiter, P::Jupiter},
        {Z::Steenbok, P::Saturnus, P::Saturnus},
        {Z::Waterman, P::Saturnus, P::Uranus},
        {Z::Vissen, P::Jupiter, P::Neptunus},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(NaamOfGetal(g.Teken));
        EXPECT_EQ(ED::TraditioneleHeerser(g.Teken), g.Traditioneel);
        EXPECT_EQ(ED::ModerneHeerser(g.Teken), g.Modern);
    }
    // Signs are numbered 0 to 11. The casts go just past each end and must give no ruler instead
    // of reading outside a table.
    EXPECT_EQ(ED::TraditioneleHeerser(static_cast<Z>(12)), std::nullopt);
    EXPECT_EQ(ED::ModerneHeerser(static_cast<Z>(-1)), std::nullopt);

    // Exaltation and fall lie six signs apart: the node is exalted in Tweelingen (2) and falls in
    // Boogschutter (8).
    EXPECT_EQ(ED::VerhogingsHeerser(Z::Tweelingen), P::Knoop);
    EXPECT_EQ(ED::VerhogingsHeerser(Z::Steenbok), P::Mars);
    EXPECT_EQ(ED::ValPlaneet(Z::Boogschutter), P::Knoop);
    EXPECT_EQ(ED::ValPlaneet(Z::Ram), P::Saturnus);
    for (auto t : {Z::Leeuw, Z::Schorpioen, Z::Boogschutter, Z::Waterman})
        EXPECT_EQ(ED::VerhogingsHeerser(t), std::nullopt) << NaamOfGetal(t);
    // These are the signs opposite the ones in the loop above: a sign without an exalted planet
    // leaves its opposite without a planet in fall.
    for (auto t : {Z::Tweelingen, Z::Leeuw, Z::Waterman, Z::Stier})
        EXPECT_EQ(ED::ValPlaneet(t), std::nullopt) << NaamOfGetal(t);

    // The order is day ruler, night ruler, then the third one. That agrees with the score rows,
    // where water gives Venus by day and Mars by night.
    EXPECT_EQ(ED::TriplicititeitsHeersers(Z::Vissen), (ED::TriplicititeitsHeerserDrietal{P::Venus, P::Mars, P::Maan}));
    EXPECT_EQ(ED::TriplicititeitsHeersers(Z::Waterman),
              (ED::TriplicititeitsHeerserDrietal{P::Saturnus, P::Mercurius, P::Jupiter}));
    // This result is a day and night pair, not the third ruler of the triple: Kreeft gives Mars
    // twice, as in the Ptolemaic score row for water.
    EXPECT_EQ(ED::ParticiperendeHeerser(Z::Kreeft), (ED::DagNachtHeersers{P::Mars, P::Mars}));
    EXPECT_EQ(ED::ParticiperendeHeerser(Z::Maagd), (ED::DagNachtHeersers{P::Venus, P::Maan}));
    EXPECT_EQ(ED::TriplicititeitsHeersers(static_cast<Z>(12)), std::nullopt);
    EXPECT_EQ(ED::ParticiperendeHeerser(static_cast<Z>(12)), std::nullopt);

    EXPECT_EQ(ED::VerhogingVan(P::Venus), (ED::Verhoging{Z::Vissen, 27}));
    EXPECT_EQ(ED::VerhogingVan(P::Uranus), std::nullopt);
    // Chiron has one domicile but no detriment, so detriments cannot be derived for every point by
    // taking the sign opposite its domicile.
    EXPECT_TRUE(ED::DetrimentTekens(P::Chiron).empty());
    EXPECT_EQ(ED::DomicilieTekens(P::Chiron).size(), 1u);
}

TEST(EssentieleDigniteiten, TermtabellenTellenOpTotDePlaneetjaren)
{
    // The Egyptian bounds give each planet its "years": Saturn 57, Jupiter 79, Mars 66,
    // Venus 82, Mercury 76 (together 360). Ptolemy's table keeps the same totals.
    for (auto systeem : {TermenSysteem::Egyptisch, TermenSysteem::Ptolemaeisch}) {
        SCOPED_TRACE(NaamOfGetal(systeem));
        std::map<AstroPoint, int> graden;
        for (int teken = 0; teken < 12; ++teken) {
            // Term ends are counted from the start of their own sign, so the running start goes
            // back to 0 for each sign.
            int vorige = 0;
            const auto termen = ED::TermenVoorTeken(teken, systeem, true);
            // Must stop the test on a wrong size, because back() on an empty list is undefined.
            ASSERT_EQ(termen.size(), 5u);
            EXPECT_EQ(termen.back().Einde, 30);
            for (const auto& t : termen) {
                // Strictly rising ends, with the last at 30, mean that the terms cover the sign
                // without gaps, overlaps or empty terms.
                EXPECT_GT(t.Einde, vorige);
                // Adds the width of the term, not its end. In Ram the Egyptian ends 6, 12 and 20
                // give Jupiter 6, Venus 6 and Mercurius 8 degrees.
                graden[t.Heerser] += t.Einde - vorige;
                vorige = t.Einde;
            }
        }
        // Comparing whole maps also fails when a planet outside these five, such as the Sun, turns
        // up as a term ruler.
        EXPECT_EQ(graden, (std::map<AstroPoint, int>{
                              {P::Saturnus, 57}, {P::Jupiter, 79}, {P::Mars, 66}, {P::Venus, 82}, {P::Mercurius, 76}}));
    }
}

TEST(EssentieleDigniteiten, TermHeerserEnTabelkeuze)
{
    // The same degree has another ruler by day than by night in the Chaldean system, so the flag
    // must reach the table.
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Chaldeeuws, true, 20), P::Saturnus);
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Chaldeeuws, false, 20), P::Mercurius);
    // Across 0° Ram: the last Egyptian term of Vissen is Saturnus (28..30), the first of Ram Jupiter.
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Egyptisch, true, 359.9), P::Saturnus);
    // -0.1 wraps to 359.9 and 360 to 0, so each must give the ruler of its wrapped longitude.
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Egyptisch, true, -0.1), P::Saturnus);
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Egyptisch, true, 360.0), P::Jupiter);
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Egyptisch, true, 0.0), P::Jupiter);
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Egyptisch, true, 5.999), P::Jupiter);
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Egyptisch, true, 6.0), P::Venus); // an end is exclusive
    // Davuvi and undeclared systems use the Egyptian table; Ptolemy differs at 13° Ram.
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Davuvi, false, 13), P::Mercurius);
    EXPECT_EQ(ED::TermHeerser(static_cast<TermenSysteem>(9), false, 13), P::Mercurius);
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Ptolemaeisch, false, 13), P::Venus);
    EXPECT_EQ(ED::TermHeerser(TermenSysteem::Egyptisch, true, NaN), std::nullopt);

    EXPECT_TRUE(ED::TermenVoorTeken(12, TermenSysteem::Egyptisch, true).empty());
    EXPECT_TRUE(ED::TermenVoorTeken(-1, TermenSysteem::Egyptisch, true).empty());
    // This term, running up to 14, is why Venus at 12° Ram scores its term only with the Ptolemaic
    // table.
    EXPECT_EQ(ED::TermenVoorTeken(0, TermenSysteem::Ptolemaeisch, true)[1], (ED::Term{14, P::Venus}));
    EXPECT_EQ(ED::TermenVoorTeken(11, TermenSysteem::Chaldeeuws, false)[3], (ED::Term{26, P::Mercurius}));
}

TEST(EssentieleDigniteiten, TermgrenzenOpEenBoog)
{
    struct Geval {
        const char* Naam;
        double Start, Lengte;
        // Expected boundaries, reduced to the circle and sorted by value, not in the order in
        // which the arc meets them.
        std::vector<double> Grenzen;
    };
    // From 355 over 12 degrees the arc ends at 367 and passes 358, 360 and 366, which become 0, 6
    // and 358. With 10 degrees it ends at 365, short of 366, so 6 drops out. A boundary on the
    // start or end of the arc is not reported, and an arc that is empty, negative or not finite
    // has none.
    const Geval gevallen[] = {
        // 358 ends the Mars term in Vissen, 360 is the sign boundary, 366 ends Jupiter in Ram.
        {"over 0 Ram", 355, 12, {0, 6, 358}},
        {"tot voor 6 Ram", 355, 10, {0, 358}},
        {"negatieve start", -5, 12, {0, 6, 358}},
        {"heel Ram, eindpunten niet", 0, 30, {6, 12, 20, 25}},
        {"start op een grens", 6, 1, {}},
        {"lengte 0", 100, 0, {}},
        {"negatieve lengte", 100, -5, {}},
        {"NaN-start", NaN, 10, {}},
        {"oneindige boog", 10, std::numeric_limits<double>::infinity(), {}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        const auto grenzen = ED::TermGrenzenInBoog(TermenSysteem::Egyptisch, true, g.Start, g.Lengte);
        // The loop below indexes both lists, so unequal sizes must end the test first.
        ASSERT_EQ(grenzen.size(), g.Grenzen.size());
        for (std::size_t i = 0; i < grenzen.size(); ++i) EXPECT_NEAR(grenzen[i], g.Grenzen[i], 1e-9);
    }
}

TEST(Decanaten, BepaalDecanaat)
{
    struct Geval {
        bool Modern, Indisch;
        double Lengte;
        // Holds sign, decan number counted from 1, ruler and degree in the sign. Exactly 10°
        // already belongs to decan 2.
        DecanaatInfo Verwacht;
    };
    // Longitude 100 is 10° Kreeft and separates the tables: Mars whenever the Indian flag is set,
    // whatever the modern flag says, and Pluto with the modern flag alone.
    const Geval gevallen[] = {
        {false, false, 10.0, {Z::Ram, 2, P::Zon, 10.0}},
        {true, false, 10.0, {Z::Ram, 2, P::Zon, 10.0}},
        {false, false, 215.0, {Z::Schorpioen, 1, P::Mars, 5.0}},
        {true, false, 215.0, {Z::Schorpioen, 1, P::Pluto, 5.0}},
        {true, true, 100.0, {Z::Kreeft, 2, P::Mars, 10.0}},
        {false, true, 100.0, {Z::Kreeft, 2, P::Mars, 10.0}},
        {true, false, 100.0, {Z::Kreeft, 2, P::Pluto, 10.0}},
        {false, false, -5.0, {Z::Vissen, 3, P::Mars, 25.0}},
        {false, false, 359.999, {Z::Vissen, 3, P::Mars, 29.999}},
        {true, false, 305.0, {Z::Waterman, 1, P::Uranus, 5.0}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(testing::Message() << g.Modern << g.Indisch << " " << g.Lengte);
        const auto info = ED::BepaalDecanaat(g.Modern, g.Indisch, g.Lengte);
        // Guards the dereferences below, which are undefined on an empty optional.
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(info->Teken, g.Verwacht.Teken);
        EXPECT_EQ(info->Decanaat, g.Verwacht.Decanaat);
        EXPECT_EQ(info->Heerser, g.Verwacht.Heerser);
        EXPECT_NEAR(info->GraadInTeken, g.Verwacht.GraadInTeken, 1e-9);
    }
    EXPECT_EQ(ED::BepaalDecanaat(false, false, NaN), std::nullopt);
    // The list is indexed from 0 while decan numbers start at 1, so [1] is the ruler of the second
    // decan.
    EXPECT_EQ(ED::DecanHeersers(DecanatenSysteem::Indisch, Z::Vissen)[1], P::Maan);
    EXPECT_TRUE(ED::DecanHeersers(DecanatenSysteem::Klassiek, static_cast<Z>(12)).empty());
}

TEST(Decanaten, NavamsaTeken)
{
    struct Geval {
        double Lengte;
        Zodiac Teken;
    };
    // Each sign has nine parts of 3°20', and the count runs on through the zodiac: 93.4 lies in
    // part 28, and 28 mod 12 = 4 is Leeuw. The values 3.3333 and 3.3334 stand on either side of
    // the first boundary.
    const Geval
        gevallen[] =
            {
                {0, Z::Ram},         {29.99, Z::Boogschutter}, {30, Z::Steenbok},  {93.4, Z::Leeuw},
                {359.99, Z::Vissen}, {3.3333, Z::Ram},         {3.3334, Z::Stier}, {-0.01, Z::Vissen},
                {65, Z::Schorpioen}, // 5° Tweelingen: air counts from Weegschaal, ninth part 1
            };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Lengte);
        EXPECT_EQ(ED::NavamsaTeken(g.Lengte), g.Teken);
    }
    EXPECT_EQ(ED::NavamsaTeken(NaN), std::nullopt);
}

TEST(KlassiekeJaren, PlaneetEnTekenjaren)
{
    // The totals catch a single changed number in either table but not two swapped ones; the
    // separate lookups below pin a few entries.
    int planeten = 0;
    for (const auto& [p, j] : KlassiekeJaren::Planeten()) planeten += j;
    int tekens = 0;
    for (const auto& [t, j] : KlassiekeJaren::Tekens()) tekens += j;
    EXPECT_EQ(planeten, 129);
    EXPECT_EQ(tekens, 211);
    // The planets come as an ordered list that begins with Saturnus, so the order is checked too.
    EXPECT_EQ(KlassiekeJaren::Planeten().front(), (std::pair{P::Saturnus, 30}));
    EXPECT_EQ(KlassiekeJaren::JarenVan(P::Maan), 25);
    // A planet without classical years gives nullopt, not 0, so a caller can tell the two apart.
    EXPECT_EQ(KlassiekeJaren::JarenVan(P::Uranus), std::nullopt);
    EXPECT_EQ(KlassiekeJaren::JarenVan(Z::Steenbok), 27);
    EXPECT_EQ(KlassiekeJaren::JarenVan(static_cast<Z>(12)), std::nullopt);
}

} // namespace
} // namespace vdv
