// Two real charts as the program computes them (tropical, Placidus): 21 June 1990, 12:00 UT,
// Amsterdam, and 10 March 1985, 08:00 UT, Stockholm. The number screens against swetest:
//   swetest -b21.6.1990 -ut12:00 -p0123456789 -fPl -roundsec -head
//   swetest -b10.3.1985 -ut8:00 -p0123456789 -fPl -roundsec -head
// Antiscia (180° − λ) and contra-antiscia (360° − λ), harmonics 5, 7 and 9 ((λ × n) mod 360),
// three midpoints on the shorter arc, worked by hand from those longitudes; decans and their
// rulers from the Chaldean and the modern triplicity tables. Every midpoint and every harmonic
// of the screens is also checked against the formula on the chart's own longitudes.
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "desktop/getallen/AntiscionenViewModel.h"
#include "desktop/getallen/DecanatenViewModel.h"
#include "desktop/getallen/HalfsommenViewModel.h"
#include "desktop/getallen/HarmonicsViewModel.h"
#include "desktop/support/Taal.h"
#include "localization/astro/AstroTeksten.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EphemerisService.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace vdv {
namespace {

using A = AstroPoint;

// The strings are compared whole, so the padding zeros, the single space and the sign glyph are
// part of each expectation, and the ruler names are the Dutch ones.
struct Punt {
    A punt;
    double swetest;         // longitude, degrees
    std::string antiscion;  // 180° − λ, rounded to whole seconds
    std::string contra;     // 360° − λ
    std::string h5, h7, h9; // (λ × n) mod 360
    std::string modern;     // decan ruler, modern triplicity
    std::string chaldeeuws; // decan ruler, Chaldean faces
};

// The table fills this struct by position. The three midpoint strings at the end share one type,
// so swapping two of them, or two of the numbers, still compiles and only shows as a failing
// comparison.
struct Kaart {
    // The first word ends up in the test's name (see Naam), so it must differ between charts and
    // hold only letters, digits or underscores.
    const char* naam;
    int jaar, maand, dag, uur;
    // Geographic latitude and longitude in degrees, with east positive. Inside the test the name
    // lengte is used again for ecliptic longitudes.
    double breedte, lengte;
    // Only these points are compared with fixed texts. Any further point the chart yields still
    // goes through the harmonic formula check and, where it forms a midpoint, the midpoint check.
    std::vector<Punt> punten;
    // Sun/Moon, Mars/Saturn, Sun/Pluto on the shorter arc.
    std::string zonMaan, marsSaturnus, zonPluto;
};

// 89.8589235° (29°51'32" Gemini): 180 − λ = 90.1410765° = 0°08'28" Cancer; × 5 = 449.29° −
// 360 = 89.2946° = 29°17'41" Gemini; × 7 = 629.0125 − 360 = 269.0125° = 29°00'45"
// Sagittarius; × 9 = 808.7303 − 720 = 88.7303° = 28°43'49" Gemini; Gemini's third decan:
// Aquarius's ruler (Uranus) by triplicity, the Sun in the Chaldean order; and so on.
const Kaart kaarten[] = {
    {"Amsterdam 1990",
     1990,
     6,
     21,
     12,
     52.37,
     4.90,
     {
         {A::Zon, 89.8589235, "00°08'28\" ♋", "00°08'28\" ♑", "29°17'41\" ♊", "29°00'45\" ♐", "28°43'49\" ♊", "Uranus",
          "Zon"},
         {A::Maan, 71.7656773, "18°14'04\" ♋", "18°14'04\" ♑", "28°49'42\" ♓", "22°21'35\" ♌", "15°53'28\" ♑", "Venus",
          "Mars"},
         {A::Mercurius, 76.7820361, "13°13'05\" ♋", "13°13'05\" ♑", "23°54'37\" ♈", "27°28'27\" ♍", "01°02'18\" ♓",
          "Venus", "Mars"},
         {A::Venus, 55.8495267, "04°09'02\" ♌", "04°09'02\" ♒", "09°14'51\" ♑", "00°56'48\" ♉", "22°38'45\" ♌",
          "Saturnus", "Saturnus"},
         {A::Mars, 15.3333310, "14°40'00\" ♍", "14°40'00\" ♓", "16°40'00\" ♊", "17°20'00\" ♋", "18°00'00\" ♌", "Zon",
          "Zon"},
         {A::Jupiter, 107.1989062, "12°48'04\" ♊", "12°48'04\" ♐", "25°59'40\" ♍", "00°23'32\" ♉", "04°47'25\" ♐",
          "Pluto", "Mercurius"},
         {A::Saturnus, 293.6630042, "06°20'13\" ♐", "06°20'13\" ♊", "28°18'54\" ♈", "15°38'28\" ♐", "02°58'01\" ♌",
          "Mercurius", "Zon"},
         {A::Uranus, 277.9280550, "22°04'19\" ♐", "22°04'19\" ♊", "09°38'25\" ♒", "25°29'47\" ♌", "11°21'09\" ♓",
          "Saturnus", "Jupiter"},
         {A::Neptunus, 283.5637483, "16°26'11\" ♐", "16°26'11\" ♊", "07°49'07\" ♓", "04°56'46\" ♎", "02°04'25\" ♉",
          "Venus", "Mars"},
         {A::Pluto, 225.2877184, "14°42'44\" ♒", "14°42'44\" ♌", "16°26'19\" ♉", "17°00'51\" ♌", "17°35'22\" ♏",
          "Neptunus", "Zon"},
     },
     // (89.8589 + 71.7657) / 2 = 80.8123° = 20°48'44" Gemini; Mars 15.33° and Saturn 293.66°
     // are 278.33° apart, so the shorter arc's midpoint is 154.498° + 180° = 334.498° = 4°29'53"
     // Pisces; (89.8589 + 225.2877) / 2 = 157.5733° = 7°34'24" Virgo.
     "20°48'44\" ♊",
     "04°29'53\" ♓",
     "07°34'24\" ♍"},
    {"Stockholm 1985",
     1985,
     3,
     10,
     8,
     59.33,
     18.07,
     {
         {A::Zon, 349.6960184, "10°18'14\" ♎", "10°18'14\" ♈", "08°28'48\" ♒", "17°52'20\" ♑", "27°15'51\" ♐", "Maan",
          "Jupiter"},
         {A::Maan, 215.0557298, "24°56'39\" ♒", "24°56'39\" ♌", "25°16'43\" ♓", "05°23'24\" ♊", "15°30'06\" ♌", "Pluto",
          "Mars"},
         {A::Mercurius, 5.7142879, "24°17'09\" ♍", "24°17'09\" ♓", "28°34'17\" ♈", "10°00'00\" ♉", "21°25'43\" ♉",
          "Mars", "Mars"},
         {A::Venus, 22.0633360, "07°56'12\" ♍", "07°56'12\" ♓", "20°19'00\" ♋", "04°26'36\" ♍", "18°34'12\" ♎",
          "Jupiter", "Venus"},
         {A::Mars, 26.4440514, "03°33'21\" ♍", "03°33'21\" ♓", "12°13'13\" ♌", "05°06'30\" ♎", "27°59'47\" ♏",
          "Jupiter", "Venus"},
         {A::Jupiter, 306.8954252, "23°06'16\" ♏", "23°06'16\" ♉", "04°28'38\" ♋", "18°16'05\" ♓", "02°03'32\" ♐",
          "Uranus", "Venus"},
         {A::Saturnus, 238.1194319, "01°52'50\" ♒", "01°52'50\" ♌", "20°35'50\" ♋", "16°50'10\" ♏", "13°04'30\" ♓",
          "Maan", "Venus"},
         {A::Uranus, 257.9151885, "12°05'05\" ♑", "12°05'05\" ♋", "29°34'33\" ♎", "05°24'23\" ♈", "11°14'12\" ♍",
          "Mars", "Maan"},
         {A::Neptunus, 273.4323926, "26°34'03\" ♐", "26°34'03\" ♊", "17°09'43\" ♑", "24°01'36\" ♋", "00°53'30\" ♒",
          "Saturnus", "Jupiter"},
         {A::Pluto, 214.4505208, "25°32'58\" ♒", "25°32'58\" ♌", "22°15'09\" ♓", "01°09'13\" ♊", "10°03'17\" ♌",
          "Pluto", "Mars"},
     },
     // Sun 349.70° and Moon 215.06°: (349.70 + 215.06) / 2 = 282.376° = 12°22'33" Capricorn;
     // Mars 26.44° and Saturn 238.12° are 211.68° apart: 132.282° + 180° = 312.282° = 12°16'54"
     // Aquarius; Sun and Pluto 214.45°: 282.073° = 12°04'24" Capricorn.
     "12°22'33\" ♑",
     "12°16'54\" ♒",
     "12°04'24\" ♑"},
};

class GetallenEchteKaartenTest : public ::testing::TestWithParam<Kaart> {
protected:
    Lijst<PuntPositie> Posities(const Kaart& k)
    {
        auto radix = std::make_shared<Radix>();
        // The zero offset makes k.uur count as UT. An hour's error would move the Moon by roughly
        // half a degree, about 1800 seconds of arc, against the half second that the test allows.
        radix->GeboorteTijdUtc = DateTimeOffset(k.jaar, k.maand, k.dag, k.uur, 0, 0, TimeSpan::Zero());
        radix->Latitude = k.breedte;
        radix->Longitude = k.lengte;
        // One default settings object serves both the chart and the aspect configuration, so the
        // two cannot disagree.
        const AppSettings s;
        ChartAssembler assembler{std::make_shared<EphemerisService>("/usr/share/libswe/ephe"),
                                 std::make_shared<AspectEngine>()};
        return assembler.Build(*radix, s, AspectConfiguratieBouwer::Bouw(s)).ActievePosities;
    }
    // Passed as the active set to the harmonics and midpoint screens, so that none of the computed
    // points counts as switched off there.
    static std::set<AstroPoint> Alle(const Lijst<PuntPositie>& posities)
    {
        std::set<AstroPoint> uit;
        for (const PuntPositie& p : posities) uit.insert(p.Punt);
        return uit;
    }

    // Must be in place before the screens are built, because ruler names such as "Zon" and
    // "Saturnus" are compared as Dutch text.
    test::Taal taal_{"nl"};
};

// The chart is computed once and each screen gets the same positions. Rows are gathered in maps
// keyed by point before anything is compared, so the order in which a screen lists them plays no
// part.
TEST_P(GetallenEchteKaartenTest, DeGetallenschermenRekenenAlsDeHandberekeningOpSwetest)
{
    const Kaart& k = GetParam();
    const Lijst<PuntPositie> posities = Posities(k);
    std::map<A, double> lengte;
    for (const PuntPositie& p : posities) lengte[p.Punt] = p.Longitude;
    for (const Punt& p : k.punten) {
        // Checked first because operator[] on the map would quietly insert 0.0 for an absent
        // point.
        ASSERT_TRUE(lengte.contains(p.punt));
        // Half a second of arc, about 0.00014°. It is an ASSERT because the texts further on all
        // derive from these longitudes. They are the stricter check: in the ninth harmonic a
        // deviation here counts nine times.
        ASSERT_NEAR(lengte[p.punt], p.swetest, 0.5 / 3600) << AstroTeksten::PuntNaam(p.punt);
    }

    AntiscionenViewModel::Argumenten a;
    a.Posities = posities;
    const AntiscionenViewModel antiscia(std::move(a));
    std::map<A, SpiegelpuntRij> spiegel;
    for (const SpiegelpuntRij& r : antiscia.SpiegelpuntLijst()->Als<SpiegelpuntRij>()) spiegel[r.Punt] = r;

    DecanatenViewModel::Argumenten d;
    d.Posities = posities;
    DecanatenViewModel decanaten(std::move(d));
    // Captures the screen by reference and reads its rows at the moment of the call, so the same
    // lambda serves before and after the table switch. It returns copies, which keeps the first
    // result intact.
    const auto heersers = [&] {
        std::map<A, std::string> uit;
        for (const DecanaatRij& r : decanaten.RijLijst()->Als<DecanaatRij>()) uit[r.Punt] = r.Heerser.toStdString();
        return uit;
    };
    // Has to be read before SetIsKlassiek: the screen starts with the modern rulers. Jupiter in
    // 1990, at 17°12' Cancer, is in the second decan: Pluto here through Scorpio, Mercurius after
    // the switch.
    const auto modern = heersers();
    decanaten.SetIsKlassiek(true);
    const auto chaldeeuws = heersers();

    HarmonicsViewModel::Argumenten h;
    h.Posities = posities;
    h.ActievePunten = Alle(posities);
    HarmonicsViewModel harmonics(std::move(h));
    std::map<int, std::map<A, HarmonicsRij>> harmonisch;
    // The rows are copied per factor, since the same list is read again after each change.
    for (int n : {5, 7, 9}) {
        harmonics.SetHarmonieFactor(n);
        for (const HarmonicsRij& r : harmonics.PositieLijst()->Als<HarmonicsRij>()) {
            harmonisch[n][r.Punt] = r;
            // Runs over all rows of the screen, not just the points in the table. Pluto in 1990
            // with factor 7: 225.2877 × 7 = 1577.0140, less 4 × 360 = 137.0140°, which is
            // 17°00'51" Leo.
            EXPECT_NEAR(r.Longitude, std::fmod(lengte[r.Punt] * n, 360.0), 1e-9) << n;
        }
    }

    for (const Punt& p : k.punten) {
        SCOPED_TRACE(AstroTeksten::PuntNaam(p.punt));
        // at() throws when a screen has left the point out, which fails the test instead of
        // comparing an empty row.
        const SpiegelpuntRij& s = spiegel.at(p.punt);
        // This screen keeps number and glyph in separate fields, so they are joined here. Mars at
        // 15.3333° gives 164.6667°, or 14°40'00" Virgo. The contra-antiscion lies 180° further,
        // hence the same degrees in the opposite sign, Pisces.
        EXPECT_EQ((s.AntiscionGetal + QLatin1Char(' ') + s.AntiscionTeken).toStdString(), p.antiscion);
        EXPECT_EQ((s.ContraAntiscionGetal + QLatin1Char(' ') + s.ContraAntiscionTeken).toStdString(), p.contra);
        EXPECT_EQ(harmonisch[5].at(p.punt).HarmonicsLengte.toStdString(), p.h5);
        EXPECT_EQ(harmonisch[7].at(p.punt).HarmonicsLengte.toStdString(), p.h7);
        EXPECT_EQ(harmonisch[9].at(p.punt).HarmonicsLengte.toStdString(), p.h9);
        EXPECT_EQ(modern.at(p.punt), p.modern);
        EXPECT_EQ(chaldeeuws.at(p.punt), p.chaldeeuws);
    }

    HalfsommenViewModel::Argumenten m;
    m.Posities = posities;
    m.ActievePunten = Alle(posities);
    const HalfsommenViewModel halfsommen(std::move(m));
    std::map<std::pair<A, A>, std::string> gevonden;
    for (const HalfsomRij& r : halfsommen.AlleRijen()) {
        // The midpoint on the shorter arc: halfway, and 180° on when the pair is more than
        // 180° apart.
        const double x = lengte[r.PuntA];
        const double y = lengte[r.PuntB];
        double verwacht = (x + y) / 2.0;
        // The modulo matters when the far midpoint passes 360°: for 350° and 20° the mean is 185°,
        // and 365° becomes 5°. A pair exactly 180° apart keeps the plain mean.
        if (std::fabs(x - y) > 180.0) verwacht = std::fmod(verwacht + 180.0, 360.0);
        EXPECT_NEAR(r.Positie, verwacht, 1e-9) << r.NaamA.toStdString() << "/" << r.NaamB.toStdString();
        // The key keeps the order of the row, so the lookups below must name the points in that
        // same order.
        gevonden[{r.PuntA, r.PuntB}] = r.PositieTekst.toStdString();
    }
    // A pair that is absent yields an empty string, which differs from the expected text and so
    // fails.
    EXPECT_EQ(gevonden[std::pair(A::Zon, A::Maan)], k.zonMaan);
    EXPECT_EQ(gevonden[std::pair(A::Mars, A::Saturnus)], k.marsSaturnus);
    EXPECT_EQ(gevonden[std::pair(A::Zon, A::Pluto)], k.zonPluto);
}

// Cuts the chart's name at its first space: "Amsterdam 1990" becomes "Amsterdam". Without a space,
// find gives npos and the whole name is kept. GoogleTest accepts no spaces in these names and
// requires them to be unique.
std::string Naam(const ::testing::TestParamInfo<Kaart>& kaart)
{
    return std::string(kaart.param.naam).substr(0, std::string(kaart.param.naam).find(' '));
}

// The tests appear as TweeKaarten/GetallenEchteKaartenTest, with the city as the last part of the
// name, so one chart can be run through a filter.
INSTANTIATE_TEST_SUITE_P(TweeKaarten, GetallenEchteKaartenTest, ::testing::ValuesIn(kaarten), Naam);

} // namespace
} // namespace vdv
