// The sect beyond the polar circle on every screen that shows it, each opened by the main
// window as the user opens it, on a chart the program computes. Two births in Tromsø (69.6492 N,
// 18.9553 E), after swetest (-topo18.9553,69.6492,0 -hor; -house18.9553,69.6492,P):
//
// - 21 June 1990, 01:00 CEST (20 June 23:00 UT), under the midnight Sun: the Sun at 29°20'
//   Gemini stands 3.12° above the horizon, yet 107° after the Ascendant (12°22' Pisces) along
//   the ecliptic, where the half below the horizon lies between the polar circles. A day chart.
// - 21 December 1990, 12:00 CET (11:00 UT), in the polar night: the Sun at 29°19' Sagittarius
//   stands 3.15° below the horizon, 292° after the Ascendant (7°35' Pisces). A night chart.
//
// What the sect turns, worked by hand from swetest's longitudes:
// - the firdaria begin with the Sun by day, with the Moon by night;
// - the lot of Spirit (zodiacal releasing's default) is Asc + Sun - Moon by day and
//   Asc + Moon - Sun by night: in June 342.36 + 89.34 - 63.61 = 8.09 (8° Aries), by the
//   night formula 316.63 (Aquarius); in December 337.58 + 316.19 - 269.32 = 24.45 (24°
//   Aries), by the day formula 290.71 (Capricorn);
// - the Sun is of the sect by day and out of it by night;
// - the triplicity rulers (Dorothean): by night fire is Jupiter's, water Mars's, air Mercury's
//   and earth the Moon's, by day the Sun's, Venus's, Saturn's and Venus's. In June Mars (14°57'
//   Aries) and Jupiter (17°05' Cancer) receive each other by triplicity at night only (their
//   terms and faces are Mercury's and the Sun's); in December the Moon (16°11' Aquarius) and
//   Mercury (5°58' Capricorn) do, by night, and not by day.
// - the prenatal syzygy's own significator is chosen with the birth's sect.
#include "core/interfaces/IPreNatalSyzygyService.h"
#include "desktop/dispositoren/DispositoriesViewModel.h"
#include "desktop/heerschap/DigniteitenRijen.h"
#include "desktop/heerschap/DigniteitenViewModel.h"
#include "desktop/heerschap/HeerschapRijen.h"
#include "desktop/heerschap/HeerschapViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/tijdsheren/TijdsherenRijen.h"
#include "desktop/tijdsheren/TijdsherenViewModel.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/klassiek/PlaneetPatroonAnalyzer.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

// The sect the screens hand to the syzygy search, every time one is asked for.
class OnthoudSyzygy final : public IPreNatalSyzygyService {
public:
    std::vector<bool> Dagen;
    std::optional<PreNatalSyzygyResultaat> Bereken(const DateTimeOffset&, double, double, bool isDag,
                                                   SyzygyOppositieRegel, ZodiacSystem, Ayanamsa, double,
                                                   std::stop_token) override
    {
        Dagen.push_back(isDag);
        return std::nullopt;
    }
};

struct Geval {
    const char* Naam;
    DateTimeOffset Geboorte;
    bool Dag;
    const char* EersteFirdaria;
    const char* ZonSekte; // the Sun's mark in the accidental table
    // The pair that receives each other by triplicity at night, in the Dutch names.
    const char* NachtA;
    const char* NachtB;
};

const Geval Gevallen[] = {
    {"middernachtzon", DateTimeOffset(1990, 6, 21, 1, 0, 0, TimeSpan::FromHours(2)), true, "Zon", "\u2605", "Mars",
     "Jupiter"},
    {"poolnacht", DateTimeOffset(1990, 12, 21, 12, 0, 0, TimeSpan::FromHours(1)), false, "Maan", "\u2715", "Maan",
     "Mercurius"},
};

class SekteVoorbijDePoolcirkelTest : public ::testing::TestWithParam<Geval> {
protected:
    std::shared_ptr<OnthoudSyzygy> syzygy_ = std::make_shared<OnthoudSyzygy>();
    testhulp::HoofdvensterOmgeving o_{[this](ServiceContainer& c) {
        c.RegistreerInstantie<IEphemerisService>(std::make_shared<EphemerisService>("/usr/share/libswe/ephe"));
        c.RegistreerInstantie<IAspectEngine>(std::make_shared<AspectEngine>());
        c.RegistreerInstantie<IPlaneetPatroonAnalyzer>(std::make_shared<PlaneetPatroonAnalyzer>());
        c.RegistreerInstantie<IPreNatalSyzygyService>(syzygy_);
    }};

    void SetUp() override
    {
        o_.Kaarten.Instellingen->WerkBij([](AppSettings& s) {
            HeersersInstellingen h;
            TijdsherenInstellingen t;
            t.FirdariaTonen = true;
            h.Tijdsheren = t;
            s.HeersersTijdsheren = h;
        });
        auto kaart = o_.Kaarten.Kaart("Ingrid");
        kaart->GeboorteTijdUtc = GetParam().Geboorte;
        kaart->Latitude = 69.6492;
        kaart->Longitude = 18.9553;
        ASSERT_TRUE(o_.Open(kaart).value_or(false));
        ASSERT_TRUE(o_.Cache->ActieveHorizon());
    }

    template <class Scherm> Scherm* Open(const char* commando)
    {
        o_.Vm->Commando(commando)->execute();
        o_.Draai();
        return dynamic_cast<Scherm*>(o_.Navigatie->CurrentView().get());
    }

    bool ElkeSyzygyMetDeSekte() const
    {
        return !syzygy_->Dagen.empty() &&
               std::ranges::all_of(syzygy_->Dagen, [](bool d) { return d == GetParam().Dag; });
    }
};

// Whether two Dutch planet names stand in a label, in either order.
bool Noemt(const QString& tekst, const char* a, const char* b)
{
    return tekst.contains(QString::fromUtf8(a)) && tekst.contains(QString::fromUtf8(b));
}

TEST_P(SekteVoorbijDePoolcirkelTest, RulershipScreen)
{
    const Geval& g = GetParam();
    auto* scherm = Open<HeerschapViewModel>("toonHeerschapCommand");
    ASSERT_NE(scherm, nullptr);
    EXPECT_FALSE(scherm->SectOnbekend());
    EXPECT_EQ(scherm->IsDagKaart(), g.Dag);
    EXPECT_TRUE(ElkeSyzygyMetDeSekte());
    // The receptions by triplicity follow the sect.
    bool nachtPaar = false;
    for (const GegroepeerdeReceptieRij& r : scherm->WederzijdseLijst()->Als<GegroepeerdeReceptieRij>())
        if (r.IsWederzijds && Noemt(r.PaarLabel, g.NachtA, g.NachtB)) nachtPaar = true;
    EXPECT_EQ(nachtPaar, !g.Dag);
}

TEST_P(SekteVoorbijDePoolcirkelTest, DignitiesScreen)
{
    const Geval& g = GetParam();
    auto* scherm = Open<DigniteitenViewModel>("toonDigniteitenCommand");
    ASSERT_NE(scherm, nullptr);
    o_.Draai();
    EXPECT_EQ(scherm->IsDagKaart(), g.Dag);
    const auto rijen = scherm->AccidenteelLijst()->Als<AccidenteelRij>();
    const auto zon = std::ranges::find_if(rijen, [](const AccidenteelRij& r) { return r.Punt == AstroPoint::Zon; });
    ASSERT_NE(zon, rijen.end());
    EXPECT_EQ(zon->Sect, QString::fromUtf8(g.ZonSekte));
    EXPECT_TRUE(ElkeSyzygyMetDeSekte());
}

TEST_P(SekteVoorbijDePoolcirkelTest, TimeLordsScreen)
{
    const Geval& g = GetParam();
    auto* scherm = Open<TijdsherenViewModel>("toonTijdsherenCommand");
    ASSERT_NE(scherm, nullptr);
    o_.Draai();
    EXPECT_EQ(scherm->SectLightTekst(), g.Dag ? QStringLiteral("Zon (dag)") : QStringLiteral("Maan (nacht)"));
    const auto firdaria = scherm->FirdariaRijen()->Als<TijdsherenPeriodeRij>();
    ASSERT_FALSE(firdaria.empty());
    EXPECT_EQ(firdaria.front().Planeet.toStdString(), g.EersteFirdaria);
    // Spirit falls in Aries by the formula of the chart's own sect in both charts.
    const auto l1 = scherm->ZrPeriodeRijen()->Als<ZRPeriodeDisplayRij>();
    ASSERT_FALSE(l1.empty());
    EXPECT_EQ(l1.front().Teken, QStringLiteral("Ram"));
}

TEST_P(SekteVoorbijDePoolcirkelTest, DispositorsScreen)
{
    const Geval& g = GetParam();
    auto* scherm = Open<DispositoriesViewModel>("toonDispositorCommand");
    ASSERT_NE(scherm, nullptr);
    o_.Draai();
    bool nachtPaar = false;
    for (const MutueleReceptieRij& r : scherm->ReceptieLijst()->Als<MutueleReceptieRij>())
        if (Noemt(r.PuntA + QLatin1Char(' ') + r.PuntB, g.NachtA, g.NachtB)) nachtPaar = true;
    EXPECT_EQ(nachtPaar, !g.Dag);
}

INSTANTIATE_TEST_SUITE_P(Tromso, SekteVoorbijDePoolcirkelTest, ::testing::ValuesIn(Gevallen),
                         [](const ::testing::TestParamInfo<Geval>& i) { return std::string(i.param.Naam); });

} // namespace
} // namespace vdv
