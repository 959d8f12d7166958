// The antiscia screen: mirror points, their signs and rulers against cases worked by hand
// (antiscion = 180° − λ, contra-antiscion = 360° − λ, over the tropical axes also in a
// sidereal chart), the ruler school, the contact rows, the education levels and a language
// switch.
#include "desktop/getallen/AntiscionenViewModel.h"

#include "core/rendering/ChartRenderData.h"
#include "desktop/getallen/AntiscionenEducatieContent.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/EducatieRij.h"

#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

using A = AstroPoint;

std::unique_ptr<AntiscionenViewModel> Scherm(std::vector<PuntPositie> posities, std::vector<Aspect> contacten = {},
                                             bool siderisch = false, double ayanamsa = 0.0, double offset = 0.0)
{
    AntiscionenViewModel::Argumenten a;
    a.Naam = "Vera";
    a.Posities = posities;
    a.Verbindingen = contacten;
    auto weergave = std::make_shared<ChartDisplaySettings>();
    weergave->ActiefZodiacSysteem = siderisch ? ZodiacSystem::Siderisch : ZodiacSystem::Tropisch;
    a.DisplaySettings = weergave;
    a.AyanamsaGraden = ayanamsa;
    a.ZodiacOffset = offset;
    return std::make_unique<AntiscionenViewModel>(std::move(a));
}

std::vector<SpiegelpuntRij> Rijen(const AntiscionenViewModel& vm)
{
    return vm.SpiegelpuntLijst()->Als<SpiegelpuntRij>();
}

// One mirror point as shown: degrees, glyph, ruler.
std::string Toon(const QString& getal, const QString& teken, const QString& heerser)
{
    return (getal + QLatin1Char(' ') + teken + QLatin1Char(' ') + heerser).toStdString();
}

TEST(AntiscionenViewModel, SpiegelpuntenTekensEnHeersersZijnDieVanDeHandberekening)
{
    test::Taal taal("nl");
    struct Geval {
        const char* wat;
        double lengte;
        bool siderisch;
        double ayanamsa;
        std::string antiscion, contra;
    };
    const Geval gevallen[] = {
        // 175° = 25° Virgo: 180 − 175 = 5° Aries (Mars); 360 − 175 = 185° = 5° Libra (Venus).
        {"25 Maagd", 175.0, false, 0, "05°00'00\" ♈ Mars", "05°00'00\" ♎ Venus"},
        // 0° Cancer is its own antiscion; its contra-antiscion is 270° = 0° Capricorn.
        {"0 Kreeft", 90.0, false, 0, "00°00'00\" ♋ Maan", "00°00'00\" ♑ Saturnus"},
        // 0° Aries: antiscion 180° (0° Libra), contra-antiscion 0° itself.
        {"0 Ram", 0.0, false, 0, "00°00'00\" ♎ Venus", "00°00'00\" ♈ Mars"},
        // 123.456789° = 3°27'24.44" Leo: antiscion 56.543211° = 26°32'35.56" Taurus -> 26°32'36";
        // contra 236.543211° = 26°32'36" Scorpio (Mars, classical).
        {"3 Leeuw", 123.456789, false, 0, "26°32'36\" ♉ Venus", "26°32'36\" ♏ Mars"},
        // Sidereal 10° Aries with ayanamsa 24°: tropical 34°, mirrored 146° and 326°, back
        // sidereal 122° (2° Leo, Sun) and 302° (2° Aquarius, Saturn).
        {"siderisch", 10.0, true, 24.0, "02°00'00\" ♌ Zon", "02°00'00\" ♒ Saturnus"},
        // 29°59'59.7" Gemini (89.999917°): antiscion 90.000083° = 0°00'00.3" Cancer; the
        // contra-antiscion 270.000083° is 0° Capricorn.
        {"rand", 89.0 + 59.0 / 60 + 59.7 / 3600, false, 0, "00°00'00\" ♋ Maan", "00°00'00\" ♑ Saturnus"},
        // 0.0001° (0°00'00.36" Aries): antiscion 179.9999° = 29°59'59.64" Virgo rounds to 0°
        // Libra and contra-antiscion 359.9999° to 0° Aries; the rulers go with the shown sign
        // (Venus, not Mercury; Mars, not Jupiter).
        {"rand 2", 0.0001, false, 0, "00°00'00\" ♎ Venus", "00°00'00\" ♈ Mars"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const auto vm = Scherm({{A::Zon, g.lengte}}, {}, g.siderisch, g.ayanamsa);
        const auto rijen = Rijen(*vm);
        ASSERT_EQ(rijen.size(), 1u);
        const SpiegelpuntRij& r = rijen[0];
        EXPECT_EQ(Toon(r.AntiscionGetal, r.AntiscionTeken, r.AntiscionHeerser), g.antiscion);
        EXPECT_EQ(Toon(r.ContraAntiscionGetal, r.ContraAntiscionTeken, r.ContraAntiscionHeerser), g.contra);
    }
}

TEST(AntiscionenViewModel, DeModerneSchoolVerandertAlleenDeHeersersVanSchorpioenWatermanEnVissen)
{
    test::Taal taal("nl");
    // 215° (5° Scorpio): antiscion 325° (25° Aquarius), contra 145° (25° Leo).
    // 45° (15° Taurus): antiscion 135° (15° Leo), contra 315° (15° Aquarius).
    // 190° (10° Libra): antiscion 350° (20° Pisces), contra 170° (20° Virgo).
    const auto vm = Scherm({{A::Zon, 215.0}, {A::Maan, 45.0}, {A::Mars, 190.0}});
    const auto heersers = [&] {
        std::vector<std::string> uit;
        for (const SpiegelpuntRij& r : Rijen(*vm))
            uit.push_back((r.AntiscionHeerser + QLatin1Char('/') + r.ContraAntiscionHeerser).toStdString());
        return uit;
    };
    EXPECT_EQ(heersers(), (std::vector<std::string>{"Saturnus/Zon", "Zon/Saturnus", "Jupiter/Mercurius"}));
    vm->SetGebruikModerneHeersers(true);
    EXPECT_EQ(heersers(), (std::vector<std::string>{"Uranus/Zon", "Zon/Uranus", "Neptunus/Mercurius"}));
    // The positions themselves stay.
    EXPECT_EQ(Rijen(*vm)[0].PositieGetal.toStdString(), "05°00'00\"");
    EXPECT_EQ(Rijen(*vm)[0].PositieTeken.toStdString(), "♏");
}

TEST(AntiscionenViewModel, EenPuntZonderWaardeKrijgtGeenSpiegelpunt)
{
    test::Taal taal("nl");
    const auto vm = Scherm({{A::ParsFortunae, std::numeric_limits<double>::quiet_NaN()}});
    const SpiegelpuntRij r = Rijen(*vm).at(0);
    EXPECT_EQ(r.PositieGetal.toStdString(), "\u2014");
    EXPECT_EQ(r.AntiscionGetal.toStdString(), "\u2014");
    EXPECT_EQ(r.AntiscionHeerser.toStdString(), "\u2014");
    EXPECT_EQ(r.ContraAntiscionTeken.toStdString(), "");
}

TEST(AntiscionenViewModel, DeContactenMetHunSoortEnOrbInDeCultuurVanDeTaal)
{
    test::Taal taal("nl");
    const std::vector<Aspect> contacten = {
        {AspectType::Antiscion, A::Zon, A::Maan, 0.0, 0.42, false},
        {AspectType::Kwadrant, A::Zon, A::Mars, 90.0, 1.0, false}, // no mirror point: not listed
        {AspectType::ContraAntiscion, A::Venus, A::Saturnus, 0.0, 0.876, true},
    };
    const auto vm = Scherm({{A::Zon, 10.0}}, contacten);
    EXPECT_FALSE(vm->GeenVerbindingen());
    auto rijen = vm->VerbindingLijst()->Als<SpiegelpuntVerbindingRij>();
    ASSERT_EQ(rijen.size(), 2u);
    EXPECT_EQ(rijen[0].PuntA.toStdString(), "Zon");
    EXPECT_EQ(rijen[0].PuntB.toStdString(), "Maan");
    EXPECT_EQ(rijen[0].Type.toStdString(), "Spiegelpunt");
    EXPECT_EQ(rijen[0].Orb.toStdString(), "0,42°");
    // 0.876 to two decimals: 0.88.
    EXPECT_EQ(rijen[1].Type.toStdString(), "Contra-antiscion");
    EXPECT_EQ(rijen[1].Orb.toStdString(), "0,88°");

    LocalizationService::Instance().SetLanguage("en");
    rijen = vm->VerbindingLijst()->Als<SpiegelpuntVerbindingRij>();
    EXPECT_EQ(rijen[0].Orb.toStdString(), "0.42°");
    EXPECT_EQ(rijen[0].Type.toStdString(), "Antiscion");
    EXPECT_EQ(rijen[0].PuntA.toStdString(), "Sun");
    EXPECT_EQ(Rijen(*vm)[0].Planeet.toStdString(), "Sun");
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Antiscia \u2014 Vera");

    const auto leeg = Scherm({{A::Zon, 10.0}}, {{AspectType::Kwadrant, A::Zon, A::Mars, 90.0, 1.0, false}});
    EXPECT_TRUE(leeg->GeenVerbindingen());
}

TEST(AntiscionenViewModel, TweeLeesniveausInElkeTaal)
{
    for (const char* code : {"nl", "en", "de", "fr"}) {
        SCOPED_TRACE(code);
        test::Taal taal(code);
        const auto vm = Scherm({{A::Zon, 10.0}});
        EXPECT_EQ(vm->Educatie()->AstroloogItems()->count(), 4);
        EXPECT_EQ(vm->Educatie()->BeginnerItems()->count(), 3);
        EXPECT_TRUE(vm->Educatie()->ToonAstroloog());
        vm->Educatie()->SetToonBeginner(true);
        EXPECT_FALSE(vm->Educatie()->ToonAstroloog());
    }
    // Every language has its own text, not a copy of another's.
    EXPECT_NE(AntiscionenEducatieContent::AstroloogNl()[0].Tekst, AntiscionenEducatieContent::AstroloogDe()[0].Tekst);
    EXPECT_EQ(AntiscionenEducatieContent::BeginnerEn()[0].Titel, "What are antiscia?");
}

} // namespace
} // namespace vdv
