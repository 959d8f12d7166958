// Circumambulation options with their optional arc-to-years function, and the empty
// members of a length-of-life result without an anaretic contact.
#include "core/base/Fouten.h"
#include "core/models/technieken/CircumambulatieOpties.h"
#include "core/models/technieken/LevensduurResultaat.h"

#include <gtest/gtest.h>
#include <string>

namespace vdv {
namespace {

// Covers the option record and the length-of-life result: which members start empty, what an empty
// key function does when called, and how a function takes part in equality. Opties builds the
// common starting value from the required fields alone, and a test adds a key function where it
// needs one.
CircumambulatieOpties Opties()
{
    return CircumambulatieOpties{.Loslaters = Lijst<CircumambulatieLoslater>{CircumambulatieLoslater::Ascendant},
                                 .Grenzen = TermenSysteem::Egyptisch,
                                 .Sleutel = CircumambulatieSleutel::Placidus,
                                 .Coordinaat = DirectieCoordinaat::InZodiaco,
                                 .Stralen = PartnerStralen::Zodiakaal,
                                 .Zodiak = GrensZodiak::Tropisch,
                                 .Modus = CircumambulatieModus::Thema,
                                 .ToonPartners = true,
                                 .MaxLeeftijd = 100.0,
                                 .Ayanamsha = 0.0};
}

TEST(CircumambulatieOpties, OnlyTheTenRequiredFieldsLeaveNestedRoundsOffAndNoPlacidusKey)
{
    const CircumambulatieOpties o = Opties();
    EXPECT_FALSE(o.ToonGenesteRonden);
    EXPECT_FALSE(static_cast<bool>(o.PlacidusSleutel));
    // Calling the empty wrapper throws, so code that uses the key must test its bool conversion
    // first.
    EXPECT_THROW(o.PlacidusSleutel(10.0), OngeldigeBewerkingFout);
}

TEST(CircumambulatieOpties, TheKeyFunctionIsCalledAndComparedByInstance)
{
    CircumambulatieOpties a = Opties();
    a.PlacidusSleutel = BoogNaarJarenFunctie([](double boog) { return boog / 0.9856472222222221; });
    ASSERT_TRUE(static_cast<bool>(a.PlacidusSleutel));
    // An arc equal to the divisor must give exactly one year, which shows that the call reaches
    // the wrapped lambda.
    EXPECT_DOUBLE_EQ(a.PlacidusSleutel(0.9856472222222221), 1.0);

    const CircumambulatieOpties kopie = a;
    EXPECT_EQ(a, kopie) << "a copy shares the function";
    EXPECT_EQ(HashWaarde(a), HashWaarde(kopie));

    CircumambulatieOpties b = Opties();
    // A std::function cannot be compared with another by target, so identity of the shared
    // function object is what equality and hash can rest on.
    b.PlacidusSleutel = BoogNaarJarenFunctie([](double boog) { return boog / 0.9856472222222221; });
    EXPECT_NE(a, b) << "the same formula in another function object is another instance";

    // If the wrapper counted as filled here, the bool test would pass and the failure would only
    // come at the call.
    EXPECT_FALSE(static_cast<bool>(BoogNaarJarenFunctie(std::function<double(double)>{})))
        << "an empty function stays empty";
}

TEST(LevensduurResultaat, WithoutAnareticContactBothOptionalMembersPrintAsNothing)
{
    const LevensduurResultaat r{
        .Hyleg = HylegElectie{.Hyleg = AstroPoint::Zon, .AlsLoslater = CircumambulatieLoslater::Zon}};
    EXPECT_FALSE(r.EersteAnareta.has_value());
    EXPECT_FALSE(r.LevensduurJaren.has_value());
    EXPECT_TRUE(r.AlleContacten.empty());
    // An absent optional prints nothing after its equals sign and space, whereas an empty list
    // prints as a pair of brackets.
    EXPECT_EQ(r.ToString(),
              "LevensduurResultaat { Hyleg = HylegElectie { Hyleg = Zon, AlsLoslater = Zon, Kandidaten = [] }, "
              "EersteAnareta = , LevensduurJaren = , AlleContacten = [] }");
}

} // namespace
} // namespace vdv
