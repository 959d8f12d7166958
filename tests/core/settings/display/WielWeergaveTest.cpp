// The wheel display records: layers with change notification, radii, loose layouts,
// colour schemes and the display settings with their shallow copy.
#include "core/serialization/JsonVorm.h"
#include "core/serialization/VededuveziJsonContext.h"
#include "core/settings/display/ChartDisplaySettings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

// A setter must compare before it reports. Planets starts out true, so setting it to true leaves
// the list empty, while the next two calls flip a flag and add one name each, in call order.
TEST(LayerVisibility, NotifiesOnlyRealChanges)
{
    LayerVisibility lagen;
    std::vector<std::string> meldingen;
    // The name arrives as a string_view, so the listener copies it into a string the list owns.
    // The returned token is the handle that Opzeggen needs later.
    const auto token = lagen.Abonneer([&](const LayerVisibility& afzender, std::string_view naam) {
        EXPECT_EQ(&afzender, &lagen);
        meldingen.emplace_back(naam);
    });
    lagen.ZetPlanets(true); // already on
    EXPECT_TRUE(meldingen.empty());
    lagen.ZetPlanets(false);
    lagen.ZetVasteSterren(true);
    EXPECT_EQ(meldingen, (std::vector<std::string>{"Planets", "VasteSterren"}));
    // Planets is false at this point, so the next call is a real change. The list staying at two
    // names therefore shows that the listener was removed, not that the setter saw nothing to do.
    lagen.Opzeggen(token);
    lagen.ZetPlanets(true);
    EXPECT_EQ(meldingen.size(), 2u);
}

// Clone carries over the flags and the subscriptions, but later flag changes stay apart. Aspects
// is switched off before the subscription, so the counter starts at 0 and the one report comes
// from the clone, through a listener that was registered on the source.
TEST(LayerVisibility, CloneKeepsFlagsAndListeners)
{
    LayerVisibility lagen;
    lagen.ZetAspects(false);
    int meldingen = 0;
    lagen.Abonneer([&](const LayerVisibility&, std::string_view) { ++meldingen; });
    auto kloon = lagen.Clone();
    EXPECT_FALSE(kloon->Aspects());
    kloon->ZetHouses(false);
    EXPECT_EQ(meldingen, 1);
    EXPECT_TRUE(lagen.Houses()); // the source keeps its own flags
}

// Defaults differ per flag: ZodiacRing and HuiscuspLijnen read as true, AntisciaRing as false.
// Reading must therefore start from a normally constructed object and not from cleared flags.
TEST(LayerVisibility, ReadsAbsentFlagsAsDefaults)
{
    const auto lagen = json::LeesTekst<std::shared_ptr<LayerVisibility>>(R"({"planetDegrees":true})");
    ASSERT_TRUE(lagen);
    EXPECT_TRUE(lagen->PlanetDegrees());
    EXPECT_TRUE(lagen->ZodiacRing());
    EXPECT_FALSE(lagen->AntisciaRing());
    EXPECT_TRUE(lagen->HuiscuspLijnen());
}

// Reading does no range check, so -1 and 0 are kept as given, and radii missing from the text keep
// their defaults of 0.82 and 1.2.
TEST(WheelRadii, StoresAnyValue)
{
    const auto r = json::LeesTekst<WheelRadii>(R"({"outer":0.9,"houseInner":-1,"planetRing":0})");
    EXPECT_EQ(r.Outer, 0.9f);
    EXPECT_EQ(r.HouseInner, -1.0f);
    EXPECT_EQ(r.PlanetRing, 0.0f);
    EXPECT_EQ(r.ZodiacInner, 0.82f);
    EXPECT_EQ(r.OuterRingOuter, 1.2f);
}

TEST(LosseObjectLayout, Normaliseer)
{
    struct Geval {
        LosseObjectLayout invoer;
        LosseObjectLayout verwacht;
    };
    // The expected values follow from limiting the size to 0..1 first and then the position to
    // 0..1 minus that size. X 0.9 with Breedte 0.25 becomes 0.75, and Breedte 1.4 becomes 1, which
    // leaves only 0 for X. With the order reversed, X 0.3 would be judged against a width that is
    // still too large. The last case is already in range and must pass through unchanged,
    // including Modus and ZIndex.
    const Geval gevallen[] = {
        {{.X = 0.3, .Breedte = 1.4}, {.X = 0, .Breedte = 1}},
        {{.X = 0.9, .Breedte = 0.25}, {.X = 0.75, .Breedte = 0.25}},
        {{.X = -0.2, .Breedte = 0.25}, {.X = 0, .Breedte = 0.25}},
        {{.Y = 1.5, .Hoogte = -0.5}, {.Y = 1, .Hoogte = 0}},
        {{.Modus = LayoutModus::Vrij, .X = 0.1, .Y = 0.2, .Breedte = 0.3, .Hoogte = 0.4, .ZIndex = 7},
         {.Modus = LayoutModus::Vrij, .X = 0.1, .Y = 0.2, .Breedte = 0.3, .Hoogte = 0.4, .ZIndex = 7}},
    };
    for (const auto& g : gevallen) {
        // The copy is compared afterwards to show that Normaliseer returns a new value and leaves
        // its input alone.
        const auto kopie = g.invoer;
        EXPECT_EQ(g.invoer.Normaliseer(), g.verwacht) << g.invoer;
        EXPECT_EQ(g.invoer, kopie);
    }
    // ZIndex takes part in equality, and equal layouts must give equal hashes. Nothing is asked of
    // the hashes of unequal layouts, since those may collide.
    const LosseObjectLayout a{.ZIndex = 1}, b{.ZIndex = 2};
    EXPECT_NE(a, b);
    EXPECT_EQ(HashWaarde(a), HashWaarde(LosseObjectLayout{.ZIndex = 1}));
    EXPECT_EQ(LosseObjectLayout{.X = 0.5}.ToString(),
              "LosseObjectLayout { Modus = Vast, X = 0.5, Y = 0, Breedte = 0, Hoogte = 0, ZIndex = 0 }");
}

TEST(LosseObjectLayout, Json)
{
    // The mode can be read by name or by number, and members left out of the text stay at their
    // defaults.
    EXPECT_EQ(json::LeesTekst<LosseObjectLayout>(R"({"modus":"Vrij","x":0.5})"),
              (LosseObjectLayout{.Modus = LayoutModus::Vrij, .X = 0.5}));
    EXPECT_EQ(json::LeesTekst<LosseObjectLayout>(R"({"modus":1})").Modus, LayoutModus::Vrij);
    // These values lie outside the normal range on purpose: Normaliseer would turn X 1.5 into
    // 0.875 and Hoogte 3 into 1, so an equal result shows that the round trip keeps them as
    // stored.
    const LosseObjectLayout l{
        .Modus = LayoutModus::Vrij, .X = 1.5, .Y = -2, .Breedte = 0.125, .Hoogte = 3, .ZIndex = -4};
    EXPECT_EQ(json::LeesTekst<LosseObjectLayout>(json::SchrijfTekst(l)), l); // not normalised on reading
}

TEST(ColorScheme, EffectiveColoursAndMiniBars)
{
    ColorScheme s;
    EXPECT_EQ(s.EffectiefVasteSter(), "#FFD700");
    s.VasteSterKleur = "#8B0000";
    EXPECT_EQ(s.EffectiefVasteSter(), "#8B0000");
    // An empty string counts as a set colour, so it is returned as it is and the fallback is
    // skipped.
    s.AscDscKleur = ""; // only an unset colour falls back
    EXPECT_EQ(s.EffectiefAscDsc(), "");

    // In each of these schemes the effective colours must come out equal to a base colour of the
    // same scheme: AscMcStroke for both axes, TextPrimary for the symbols and HouseStroke for the
    // last one. The name is streamed so that a failure tells which scheme broke.
    for (const auto& b : {ColorScheme::Neutral(), ColorScheme::Light(), ColorScheme::ElementColors(),
                          ColorScheme::ZwartWitLicht(), ColorScheme::Print()}) {
        EXPECT_TRUE(b.IsIngebouwd);
        EXPECT_EQ(b.EffectiefAscDsc(), b.AscMcStroke) << b.Name;
        EXPECT_EQ(b.EffectiefMcIc(), b.AscMcStroke) << b.Name;
        EXPECT_EQ(b.EffectiefZiel(), b.TextPrimary) << b.Name;
        EXPECT_EQ(b.EffectiefZodiacSymbool(), b.TextPrimary) << b.Name;
        EXPECT_EQ(b.EffectiefKreeftSteenbok(), b.HouseStroke) << b.Name;
    }

    // The mini bar colours of this built-in scheme are separate from its element colours: Fire is
    // #1A3A6B, while the bar for it is #C04000.
    const auto neutraal = ColorScheme::Neutral();
    EXPECT_EQ(neutraal.Fire, "#1A3A6B");
    EXPECT_EQ(neutraal.MiniElementenVuur(), "#C04000");
    EXPECT_EQ(neutraal.MiniElementenWater(), "#0B3B6E");
    ColorScheme eigenNeutraal; // a user's scheme with the same name
    EXPECT_EQ(eigenNeutraal.Name, "Neutraal");
    EXPECT_EQ(eigenNeutraal.MiniElementenVuur(), eigenNeutraal.Fire);

    // The list order here must match the expected lists below, because the vectors are compared
    // position by position.
    auto mini = [](const ColorScheme& c) {
        return std::vector<std::string>{c.MiniPolariteitPositief(), c.MiniPolariteitNegatief(), c.MiniModaliteitHoofd(),
                                        c.MiniModaliteitVast(), c.MiniModaliteitBeweeglijk()};
    };
    EXPECT_EQ(mini(ColorScheme::ZwartWitLicht()), std::vector<std::string>(5, "#FFFFFF"));
    EXPECT_EQ(mini(ColorScheme::Light()),
              (std::vector<std::string>{"#FFD0A8", "#9EC8C8", "#F0ACA8", "#C8B0E8", "#A8D8B8"}));
    EXPECT_EQ(mini(ColorScheme::ElementColors()),
              (std::vector<std::string>{"#E67E22", "#16A085", "#E74C3C", "#9B59B6", "#27AE60"}));
    // A user's scheme named Licht gets the same five colours as ElementColors, not the pale set of
    // the built-in Light, so the name alone must not select the set.
    ColorScheme eigenLicht;
    eigenLicht.Name = "Licht";
    EXPECT_EQ(mini(eigenLicht), mini(ColorScheme::ElementColors()));

    const auto print = ColorScheme::Print();
    EXPECT_EQ(print.PlanetColors.size(), 13u);
    EXPECT_EQ(print.PlanetColors.at("Knoop"), "#444444");
    EXPECT_EQ(print.AspectColors.at("Kwadrant"), "#222222");
    EXPECT_EQ(ColorScheme::ZwartWitLicht().AspectColors.at("ContraAntiscion"), "#909090");
}

// TekenKleur returns the scheme's own colour for a sign and otherwise the second argument. The
// steps walk through the ways to end up at that fallback: no map at all, a map without the sign,
// and a blank entry.
TEST(ColorScheme, SignColours)
{
    ColorScheme s;
    EXPECT_EQ(s.TekenKleur("Ram", "#C04000"), "#C04000");
    s.DierenriemTekenKleuren = ColorScheme::KleurMap{{"Stier", "#00FF00"}};
    EXPECT_EQ(s.TekenKleur("Ram", "#C04000"), "#C04000");
    s.DierenriemTekenKleuren->Zet("Ram", "  ");
    EXPECT_EQ(s.TekenKleur("Ram", "#C04000"), "#C04000");
    // White space is Unicode white space: a no-break space and an ideographic space are blank too.
    s.DierenriemTekenKleuren->Zet("Ram", "\u00A0\u3000");
    EXPECT_EQ(s.TekenKleur("Ram", "#C04000"), "#C04000");
    s.DierenriemTekenKleuren->Zet("Ram", "#FF0000");
    EXPECT_EQ(s.TekenKleur("Ram", "#C04000"), "#FF0000");
    // Sign names are matched with case, so an entry for "ram" does not serve "Ram".
    ColorScheme k;
    k.DierenriemTekenKleuren = ColorScheme::KleurMap{{"ram", "#FF0000"}};
    EXPECT_EQ(k.TekenKleur("Ram", "#C04000"), "#C04000");
}

TEST(ColorScheme, JsonAndClone)
{
    const auto kloon = ColorScheme::Light().Clone();
    EXPECT_TRUE(kloon.IsIngebouwd);
    // The built-in mark survives Clone but not a trip through JSON, so a scheme that was read back
    // counts as the user's own. Comparing the two texts checks all written members at once.
    const auto terug = json::LeesTekst<ColorScheme>(json::SchrijfTekst(ColorScheme::Light()));
    EXPECT_FALSE(terug.IsIngebouwd);
    EXPECT_EQ(json::SchrijfTekst(terug), json::SchrijfTekst(ColorScheme::Light()));

    auto bron = ColorScheme::Print();
    auto kopie = bron.Clone();
    // The clone has its own colour map; a shared one would let this change reach the source.
    kopie.AspectColors.Zet("Trigon", "#123456");
    EXPECT_EQ(bron.AspectColors.at("Trigon"), "#555555");

    const auto gelezen = json::LeesTekst<ColorScheme>(R"({"name":"Mijn schema"})");
    EXPECT_EQ(gelezen.Background, "#1E1E2E");
    EXPECT_EQ(gelezen.AspectColors.size(), 18u);
    // A dictionary in the text replaces the default one instead of being merged into it, so one
    // entry leaves a size of 1 and not 18.
    const auto alleenConjunctie = json::LeesTekst<ColorScheme>(R"({"aspectColors":{"Conjunctie":"#000000"}})");
    EXPECT_EQ(alleenConjunctie.AspectColors.size(), 1u);
    // Keys that the scheme does not store are skipped.
    const auto overgeslagen =
        json::LeesTekst<ColorScheme>(R"({"isIngebouwd":true,"effectiefAscDsc":"#000000","miniElementenVuur":"x"})");
    EXPECT_FALSE(overgeslagen.IsIngebouwd);
    // Dictionary keys are written as they are (escaped like texts); a null colour reads empty.
    ColorScheme s;
    s.PlanetColors.Zet("Zon \"1\"", "#FFFFFF");
    EXPECT_NE(json::SchrijfTekst(s).find(R"("planetColors":{"Zon \u00221\u0022":"#FFFFFF"})"), std::string::npos);
    // Null differs from absent: a missing background keeps #1E1E2E, a null one becomes the empty
    // string.
    EXPECT_EQ(json::LeesTekst<ColorScheme>(R"({"background":null,"planetColors":null})").Background, "");
}

TEST(ChartDisplaySettings, Defaults)
{
    ChartDisplaySettings d;
    EXPECT_EQ(d.PlanetVisible.size(), 41u);
    // The maps hold an entry for hidden items too, so size and number switched on are checked
    // apart: 13 of 41 points and 5 of 18 aspects.
    int zichtbaar = 0;
    for (const auto& [punt, aan] : d.PlanetVisible) zichtbaar += aan ? 1 : 0;
    EXPECT_EQ(zichtbaar, 13);
    EXPECT_EQ(d.AspectVisible.size(), 18u);
    int aspecten = 0;
    for (const auto& [type, aan] : d.AspectVisible) aspecten += aan ? 1 : 0;
    EXPECT_EQ(aspecten, 5);
    EXPECT_FALSE(d.OrbOverrides);
    EXPECT_EQ(d.Colors->Name, "Element (levendig)");
    EXPECT_TRUE(d.Colors->IsIngebouwd);
    EXPECT_EQ(d.HuisringDikte, 0.41f);
    // Two calls give two distinct objects.
    auto a = ChartDisplaySettings::Default();
    auto b = ChartDisplaySettings::Default();
    // If two displays shared these objects, a colour or layer changed in one would also change in
    // the other.
    EXPECT_NE(a.Colors.get(), b.Colors.get());
    EXPECT_NE(a.Layers.get(), b.Layers.get());

    // The tree shows what gets stored. An unset orbOverrides is left out, and so is
    // actiefZodiacSysteem. The count of 34 has to be updated whenever a stored member is added or
    // removed.
    const auto boom = VededuveziJsonContext::ChartDisplaySettings().NaarBoom(d);
    EXPECT_EQ(boom.size(), 34u);
    EXPECT_FALSE(boom.contains("orbOverrides"));
    EXPECT_FALSE(boom.contains("actiefZodiacSysteem"));
    EXPECT_TRUE(boom["colors"].is_object());
}

TEST(ChartDisplaySettings, Reading)
{
    const auto& toegang = VededuveziJsonContext::ChartDisplaySettings();
    auto d = *toegang.Lees(R"({"symbolSize":24})");
    EXPECT_EQ(d.SymbolSize, 24.0f);
    EXPECT_EQ(d.Colors->Name, "Element (levendig)");
    EXPECT_EQ(d.PlanetVisible.size(), 41u);

    // A colors object is filled from the plain ColorScheme defaults. The name Licht does not load
    // the built-in Light, so the background remains #1E1E2E and the scheme is not marked as built
    // in.
    d = *toegang.Lees(R"({"colors":{"name":"Licht"}})");
    EXPECT_EQ(d.Colors->Name, "Licht");
    EXPECT_EQ(d.Colors->Background, "#1E1E2E");
    EXPECT_FALSE(d.Colors->IsIngebouwd);

    // The single entry replaces all 41 default points. Both orb keys stand for the same aspect, so
    // the later value 5 overwrites 6.5.
    d = *toegang.Lees(R"({"planetVisible":{"Zon":true},"orbOverrides":{"Trigon":6.5,"120":5}})");
    ASSERT_EQ(d.PlanetVisible.size(), 1u);
    EXPECT_TRUE(d.PlanetVisible.at(AstroPoint::Zon));
    ASSERT_TRUE(d.OrbOverrides);
    EXPECT_EQ(d.OrbOverrides->size(), 1u); // "120" is the Trigon again
    EXPECT_EQ(d.OrbOverrides->at(AspectType::Trigon), 5);

    // These three members are ignored on reading and keep their defaults, even when the text
    // supplies values.
    d = *toegang.Lees(R"({"actiefZodiacSysteem":"Siderisch","actieveAyanamsaGraden":24,"actieveZodiacOffset":1})");
    EXPECT_EQ(d.ActiefZodiacSysteem, ZodiacSystem::Tropisch);
    EXPECT_EQ(d.ActieveAyanamsaGraden, 0);
    EXPECT_EQ(d.ActieveZodiacOffset, 0);

    // Null members never leave the display without its objects.
    d = *toegang.Lees(R"({"layers":null,"colors":null,"radii":null,"planetVisible":null,"wielLayout":null})");
    EXPECT_TRUE(d.Layers);
    EXPECT_TRUE(d.Colors);
    EXPECT_TRUE(d.Radii);
    // A null map reads as empty and does not fall back to the 41 defaults, whereas WielLayout may
    // really be null.
    EXPECT_TRUE(d.PlanetVisible.empty());
    EXPECT_FALSE(d.WielLayout);
    EXPECT_NO_THROW((void)d.ShallowCopy());

    // An unknown aspect name makes the whole read fail instead of being skipped; the known name is
    // Kwadrant.
    EXPECT_THROW((void)toegang.Lees(R"({"aspectVisible":{"Kwadraat":true}})"), FormaatFout);

    ChartDisplaySettings z;
    z.PlanetVisible = GeordendeMap<AstroPoint, bool>{{AstroPoint::Zon, true}};
    EXPECT_NE(toegang.Schrijf(z).find(R"("planetVisible":{"Zon":true})"), std::string::npos);
}

// ShallowCopy gives the copy its own layers and visibility maps, so toggling something there
// leaves the source as it was.
TEST(ChartDisplaySettings, ShallowCopySharesSchemeAndRadiiOnly)
{
    ChartDisplaySettings bron;
    auto kopie = bron.ShallowCopy();
    kopie.Layers->ZetPlanets(false);
    kopie.PlanetVisible.Zet(AstroPoint::Zon, false);
    kopie.AspectVisible.Zet(AspectType::Trigon, false);
    EXPECT_TRUE(bron.Layers->Planets());
    EXPECT_TRUE(bron.PlanetVisible.at(AstroPoint::Zon));
    EXPECT_TRUE(bron.AspectVisible.at(AspectType::Trigon));

    // Colors and Radii point to the same objects in both settings, so writing through the copy
    // also changes the source. Code that wants a separate scheme must first give the copy a new
    // object.
    kopie.Colors->Background = "#000000";
    kopie.Radii->Outer = 0.95f;
    EXPECT_EQ(bron.Colors->Background, "#000000");
    EXPECT_EQ(bron.Radii->Outer, 0.95f);
    EXPECT_FALSE(kopie.OrbOverrides);

    // Orb overrides are set only now, after the first copy was checked for staying unset. The
    // second copy must own its map, so the source keeps 8 when the copy is set to 2.
    bron.OrbOverrides = GeordendeMap<AspectType, double>{{AspectType::Oppositie, 8}};
    auto tweede = bron.ShallowCopy();
    tweede.OrbOverrides->Zet(AspectType::Oppositie, 2);
    EXPECT_EQ(bron.OrbOverrides->at(AspectType::Oppositie), 8);
}

} // namespace
} // namespace vdv
