// The settings screen in the program as it runs: its own services on a fresh user database
// and the ephemeris files. A chart of 21 June 1990, 12:00 UT at 52.37 N, 4.90 E is open in
// Placidus; the settings command opens the screen, Koch is chosen and saved, and the chart
// comes back recomputed with the Koch cusps of the ephemeris library's own test program.
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "desktop/instellingen/SettingsViewModel.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/shell/HoofdvensterOpbouw.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/support/Taal.h"
#include "services/settings/AppSettingsService.h"
#include "support/TijdelijkeMap.h"

#include <QTest>
#include <array>
#include <gtest/gtest.h>

namespace vdv {
namespace {

// swetest -b21.6.1990 -ut12:00:00 -p -house4.90,52.37,P -fPl -edir/usr/share/libswe/ephe
constexpr std::array<double, 12> placidus = {183.0172924, 207.0659521, 237.4387844, 273.9696430,
                                             310.0466332, 339.7111324, 3.0172924,   27.0659521,
                                             57.4387844,  93.9696430,  130.0466332, 159.7111324};
// swetest -b21.6.1990 -ut12:00:00 -p -house4.90,52.37,K -fPl -edir/usr/share/libswe/ephe
constexpr std::array<double, 12> koch = {183.0172924, 211.7423531, 240.5906591, 273.9696430, 305.5567731, 334.2370855,
                                         3.0172924,   31.7423531,  60.5906591,  93.9696430,  125.5567731, 154.2370855};

void VergelijkCusps(const ChartStateCache& cache, const std::array<double, 12>& verwacht)
{
    ASSERT_TRUE(cache.ActieveHuizen().has_value());
    const auto& huizen = *cache.ActieveHuizen();
    ASSERT_EQ(huizen.size(), 12u);
    for (const HuisCusp& h : huizen) {
        SCOPED_TRACE(h.Huis);
        ASSERT_GE(h.Huis, 1);
        ASSERT_LE(h.Huis, 12);
        EXPECT_NEAR(h.Longitude, verwacht[static_cast<std::size_t>(h.Huis - 1)], 1e-6);
    }
}

TEST(SettingsHuizenTest, KochSavedInTheSettingsRecomputesTheOpenChart)
{
    test::Taal nl{"nl"};
    test::TijdelijkeMap home;
    auto opstart = testhulp::StartProgrammaDiensten(home.Pad());
    std::shared_ptr<ServiceContainer> diensten = opstart.Diensten;
    auto persoon = std::make_shared<Persoon>();
    persoon->Voornaam = "Anna";
    persoon = diensten->Geef<IPersonRepository>()->Add(persoon);
    auto kaart = std::make_shared<Radix>();
    kaart->PersoonId = persoon->Id;
    kaart->Label = "Geboortekaart Anna";
    kaart->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
    kaart->TijdzoneId = "Europe/Amsterdam";
    kaart->Latitude = 52.37;
    kaart->Longitude = 4.90;
    kaart->Plaatsnaam = "Amsterdam";
    kaart = diensten->Geef<IRadixRepository>()->Add(kaart);

    testhulp::GescripteDialogHost dialogen;
    auto vm = HoofdvensterOpbouw::Maak(diensten, dialogen);
    std::optional<bool> getoond;
    vm->OpenKaartOpId(kaart->Id, [&](bool g) { getoond = g; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return getoond.has_value(); }, 20000));
    ASSERT_EQ(getoond, std::optional<bool>(true));
    ASSERT_EQ(diensten->Geef<AppSettingsService>()->Huidig()->HuisSysteem, HouseSystem::Placidus);
    VergelijkCusps(*vm->Cache(), placidus);

    Command* open = vm->commando(QStringLiteral("openSettingsCommand"));
    ASSERT_NE(open, nullptr);
    ASSERT_TRUE(open->canExecute());
    open->execute();
    auto* scherm = qobject_cast<SettingsViewModel*>(vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(vm->titel().contains(QStringLiteral("Horoscoopinstellingen")), true) << vm->titel().toStdString();
    scherm->SetHuisSysteem(HouseSystem::Koch);
    scherm->OpslaanCommand()->execute();

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return qobject_cast<ChartViewModel*>(vm->currentView()) != nullptr && !vm->isBezig(); }, 20000));
    EXPECT_EQ(diensten->Geef<AppSettingsService>()->Huidig()->HuisSysteem, HouseSystem::Koch);
    VergelijkCusps(*vm->Cache(), koch);
    vm->Dispose();
}

} // namespace
} // namespace vdv
