// The planet rating screen against dignities worked by hand from the published tables
// (domiciles, exaltations and their falls, the Dorothean triplicity rulers by sect, the
// Egyptian terms, the Chaldean faces): a real chart, the edge cases of the score and the
// statuses, a longitude that the formatter carries into the next sign, the sect of a chart
// without the Ascendant, the minor column in the copy text, the mark on the wheel, a planet
// without a longitude and a language switch.
#include "desktop/planeten/PlaneetwaarderingViewModel.h"

#include "core/rendering/ChartRenderData.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "support/VastleggendeLogger.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <limits>

namespace vdv {
namespace {

using A = AstroPoint;

class PlaneetwaarderingViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<PlaneetwaarderingViewModel> Scherm(std::vector<PuntPositie> posities, bool metWiel = true)
    {
        PlaneetwaarderingViewModel::Argumenten a(std::nullopt);
        a.Naam = "Vera";
        a.Posities = posities;
        if (metWiel) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = posities;
            a.WielData = wiel;
        }
        a.Logger = logger_;
        a.Klembord = &klembord_;
        return std::make_unique<PlaneetwaarderingViewModel>(std::move(a));
    }
    static std::vector<PlaneetwaarderingRij> Rijen(const PlaneetwaarderingViewModel& vm)
    {
        return vm.RijLijst()->Als<PlaneetwaarderingRij>();
    }
    static std::vector<std::string> Toon(const PlaneetwaarderingRij& r)
    {
        return {r.Planeet.toStdString(),       r.Positie.toStdString(),       r.Teken.toStdString(),
                r.MajeureStatus.toStdString(), r.MineureStatus.toStdString(), r.Score.toStdString()};
    }

    test::Taal taal_{"nl"};
    testhulp::NepKlembord klembord_;
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
};

// 21 June 1990 10:00 UT in Amsterdam (52°22' N, 4°54' E), Placidus:
//   swetest -b21.6.1990 -ut10:00 -p0123456789 -fPlZ -house4.9,52.37,P -eswe -head
// The Sun (89.78°) is above the horizon (Ascendant 162.06°): a day chart, so the triplicity
// rulers are the Sun (fire), Venus (earth), Saturn (air) and Venus (water).
TEST_F(PlaneetwaarderingViewModelTest, EenEchteKaartIsGewaardeerdZoalsMetDeHandGeteld)
{
    const auto vm = Scherm({{A::Zon, 89.7793640},
                            {A::Maan, 70.5105307},
                            {A::Mercurius, 76.6176695},
                            {A::Venus, 55.7510948},
                            {A::Mars, 15.2740364},
                            {A::Jupiter, 107.1805966},
                            {A::Saturnus, 293.6683460},
                            {A::Uranus, 277.9313879},
                            {A::Neptunus, 283.5659145},
                            {A::Pluto, 225.2891930},
                            {A::Ascendant, 162.0617839},
                            {A::Midhemel, 66.1227627}});
    const std::vector<std::vector<std::string>> verwacht = {
        // 29°46'46" Gemini: the third face of Gemini is the Sun's.
        {"Zon", "29°46'46\"", "♊", "—", "Gezicht", "+1"},
        // 10°30'38" Gemini: term of Jupiter, face of Mars; nothing of the Moon's.
        {"Maan", "10°30'38\"", "♊", "Peregrien", "—", "0"},
        // 16°37'04" Gemini: its own sign; term of Venus, face of Mars.
        {"Mercurius", "16°37'04\"", "♊", "Domicilie", "—", "+5"},
        // 25°45'04" Taurus: its own sign and the earth triplicity by day; term and face Saturn's.
        {"Venus", "25°45'04\"", "♉", "Domicilie", "Tripliciteit", "+8"},
        // 15°16'27" Aries: its own sign; term of Mercury, face of the Sun.
        {"Mars", "15°16'27\"", "♈", "Domicilie", "—", "+5"},
        // 17°10'50" Cancer: its exaltation; term and face of Mercury.
        {"Jupiter", "17°10'50\"", "♋", "Verhoging", "—", "+4"},
        // 23°40'06" Capricorn: its own sign and its own term (22°–26°); face of the Sun.
        {"Saturnus", "23°40'06\"", "♑", "Domicilie", "Termen", "+7"},
        // 7°55'53" and 13°33'57" Capricorn: no modern rulership there.
        {"Uranus", "07°55'53\"", "♑", "Peregrien", "—", "0"},
        {"Neptunus", "13°33'57\"", "♑", "Peregrien", "—", "0"},
        // 15°17'21" Scorpio: its modern domicile.
        {"Pluto", "15°17'21\"", "♏", "Domicilie", "—", "+5"},
    };
    const auto rijen = Rijen(*vm);
    ASSERT_EQ(rijen.size(), verwacht.size());
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Toon(rijen[i]), verwacht[i]);
    }
    EXPECT_FALSE(vm->heeftFoutmelding());
}

TEST_F(PlaneetwaarderingViewModelTest, ScoreEnStatusVanDeRandgevallen)
{
    struct Geval {
        const char* wat;
        std::vector<PuntPositie> posities;
        AstroPoint punt;
        const char* majeur;
        const char* mineur;
        const char* score;
        bool positief, negatief, majeurPositief, majeurNegatief;
    };
    // The Sun at 100° and the Ascendant at 200°: the Sun above the horizon, a day chart.
    const Geval gevallen[] = {
        // 3° Scorpio by day: domicile, Mars's own term (0°–7°) and face (0°–10°): 5 + 2 + 1.
        {"eigen teken, term en gezicht",
         {{A::Zon, 100.0}, {A::Ascendant, 200.0}, {A::Mars, 213.0}},
         A::Mars,
         "Domicilie",
         "Termen + Gezicht",
         "+8",
         true,
         false,
         true,
         false},
        // The same at night (no Ascendant): Mars also rules the water triplicity by night.
        {"bij nacht ook tripliciteit",
         {{A::Zon, 100.0}, {A::Mars, 213.0}},
         A::Mars,
         "Domicilie",
         "Tripliciteit + Termen + Gezicht",
         "+11",
         true,
         false,
         true,
         false},
        // 15° Aries: Venus's detriment; term of Mercury, face of the Sun.
        {"alleen vernietiging", {{A::Venus, 15.0}}, A::Venus, "Vernietiging", "—", "-5", false, true, false, true},
        // 3° Libra, the Sun below the horizon (night): its fall; term of Saturn, face of the
        // Moon, the air triplicity Mercury's.
        {"val", {{A::Zon, 183.0}, {A::Ascendant, 100.0}}, A::Zon, "Val", "—", "-4", false, true, false, true},
        // 12° Virgo: Mercury's domicile and exaltation; term of Venus, face of Venus.
        {"domicilie en verhoging",
         {{A::Mercurius, 162.0}},
         A::Mercurius,
         "Domicilie + Verhoging",
         "—",
         "+9",
         true,
         false,
         true,
         false},
        // 10.5° Gemini: nothing of the Moon's.
        {"peregrien", {{A::Maan, 70.5}}, A::Maan, "Peregrien", "—", "0", false, false, false, false},
        // 29°59'59.6" Virgo reads 00°00'00" Libra and is rated in Libra: at night Mercury rules
        // the air triplicity (+3), not its own sign and exaltation of Virgo (+9).
        {"over de tekengrens",
         {{A::Mercurius, 179.0 + 59.0 / 60 + 59.6 / 3600}},
         A::Mercurius,
         "—",
         "Tripliciteit",
         "+3",
         true,
         false,
         false,
         false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        const auto vm = Scherm(g.posities);
        const auto rijen = Rijen(*vm);
        const auto it = std::find_if(rijen.begin(), rijen.end(), [&](const auto& r) { return r.Punt == g.punt; });
        ASSERT_NE(it, rijen.end());
        EXPECT_EQ(it->MajeureStatus.toStdString(), g.majeur);
        EXPECT_EQ(it->MineureStatus.toStdString(), g.mineur);
        EXPECT_EQ(it->Score.toStdString(), g.score);
        EXPECT_EQ((std::vector<bool>{it->IsPositief, it->IsNegatief, it->MajeurPositief, it->MajeurNegatief}),
                  (std::vector<bool>{g.positief, g.negatief, g.majeurPositief, g.majeurNegatief}));
    }
    // The carried longitude shows the sign it is rated in.
    const auto vm = Scherm({{A::Mercurius, 179.0 + 59.0 / 60 + 59.6 / 3600}});
    EXPECT_EQ(Toon(Rijen(*vm).at(0))[1], "00°00'00\"");
    EXPECT_EQ(Toon(Rijen(*vm).at(0))[2], "♎");
}

TEST_F(PlaneetwaarderingViewModelTest, KopiePerRijMetDeMineureKolomAlsDieGetoondWordt)
{
    const auto vm = Scherm({{A::Zon, 100.0}, {A::Ascendant, 200.0}, {A::Mars, 213.0}, {A::Venus, 15.0}});
    ASSERT_EQ(Rijen(*vm).size(), 3u); // the Sun, Venus, Mars; the Ascendant gets no row
    const auto veld = [](const std::string& tekst, int tekens, int breedte) {
        return tekst + std::string(static_cast<std::size_t>(breedte - tekens + 1), ' ');
    };
    // The Sun at 10° Cancer by day: term of Venus, face of Mercury, triplicity Venus's: peregrine.
    const auto glyph = [&](std::size_t i) { return Rijen(*vm).at(i).Symbool.toStdString() + " "; };
    const std::string zonder = glyph(0) + veld("Zon", 3, 20) + veld("Peregrien", 9, 22) + "0\n" + glyph(1) +
                               veld("Venus", 5, 20) + veld("Vernietiging", 12, 22) + "-5\n" + glyph(2) +
                               veld("Mars", 4, 20) + veld("Domicilie", 9, 22) + "+8";
    vm->KopieerCommand()->execute();
    ASSERT_TRUE(klembord_.Inhoud);
    EXPECT_EQ(klembord_.Inhoud->toStdString(), zonder);

    const auto voor = Rijen(*vm);
    vm->SetToonMineure(true);
    EXPECT_EQ(Toon(Rijen(*vm).at(2)), Toon(voor.at(2)));
    vm->KopieerCommand()->execute();
    const std::string met = glyph(0) + veld("Zon", 3, 20) + veld("Peregrien", 9, 22) + veld("—", 1, 22) + "0\n" +
                            glyph(1) + veld("Venus", 5, 20) + veld("Vernietiging", 12, 22) + veld("—", 1, 22) + "-5\n" +
                            glyph(2) + veld("Mars", 4, 20) + veld("Domicilie", 9, 22) +
                            veld("Termen + Gezicht", 16, 22) + "+8";
    EXPECT_EQ(klembord_.Inhoud->toStdString(), met);
}

TEST_F(PlaneetwaarderingViewModelTest, DeGekozenRijMarkeertHaarPlaneetEnEenTaalwisselBouwtDeRijenOpnieuw)
{
    const auto vm = Scherm({{A::Zon, 100.0}, {A::Maan, 70.5}});
    EXPECT_FALSE(vm->WielData()->Markering);
    vm->SetGeselecteerdeIndex(1);
    ASSERT_TRUE(vm->WielData()->Markering);
    EXPECT_EQ(vm->WielData()->Markering->Vector(), (std::vector<AstroPoint>{A::Maan}));
    vm->SetGeselecteerdeIndex(-1);
    EXPECT_FALSE(vm->WielData()->Markering);
    vm->SetGeselecteerdeIndex(0);

    EXPECT_EQ(vm->EducatieLijst()->count(), 4);
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(vm->GeselecteerdeIndex(), -1);
    EXPECT_FALSE(vm->WielData()->Markering);
    EXPECT_EQ(Rijen(*vm).at(1).Planeet.toStdString(), "Moon");
    EXPECT_EQ(Rijen(*vm).at(1).MajeureStatus.toStdString(), "Peregrine");
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Planetary Dignity — Vera");
    EXPECT_EQ(vm->EducatieLijst()->count(), 4);
}

TEST_F(PlaneetwaarderingViewModelTest, EenPlaneetZonderLengteLaatDeWaarderingMislukken)
{
    const auto vm = Scherm({{A::Zon, 100.0}, {A::Maan, std::numeric_limits<double>::quiet_NaN()}}, false);
    EXPECT_TRUE(vm->heeftFoutmelding());
    EXPECT_EQ(vm->RijLijst()->count(), 0);
    EXPECT_EQ(logger_->Met("ERROR", "[Planeetwaardering] Waardering mislukt").size(), 1u);
}

} // namespace
} // namespace vdv
