// The lunar-return location finder screen: one row per lunar return of the year, the progress
// bar divided by the year's number of returns (never above 100 %, also in a year with
// fourteen), a stop that keeps the rows shown, and the status line of each ending.
#include "desktop/locatiezoeker/LunaarLocatieZoekerViewModel.h"

#include "StapKlok.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/locatiezoeker/LocatieScoreRij.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "services/locatiezoeker/LocatieZoekerOmgeving.h"

#include <QObject>
#include <QRegularExpression>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

using test::Stad;
using testhulp::HandmatigeUitvoerder;

class LunaarLocatieZoekerViewModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        geo_->Steden = {Stad("Tokio", 35.69, 139.69, 8000000), Stad("Lima", -12.05, -77.04, 6000000)};
        // Nineteen years before 3 January 2026 the Moon stood within a degree of where it
        // stands then, so 2026 opens with a lunar return and holds fourteen.
        kaart_->Label = "Proefkaart";
        kaart_->GeboorteTijdUtc = DateTimeOffset(2007, 1, 3, 0, 0, 0, TimeSpan::Zero());
        kaart_->Latitude = 52.37;
        kaart_->Longitude = 4.89;
    }

    std::unique_ptr<LunaarLocatieZoekerViewModel> Maak()
    {
        LunaarLocatieZoekerViewModel::Argumenten a;
        a.Evaluator = std::make_shared<const LunaarLocatieEvaluator>(ephemeris_, geo_, logger_);
        a.Kaart = kaart_;
        a.Logger = logger_;
        a.Jaar = 2026;
        a.SolaarZoekerOpenen = [this] { ++solaarGeopend_; };
        a.Klok = klok_;
        return std::make_unique<LunaarLocatieZoekerViewModel>(std::move(a), pool_);
    }

    test::Taal taal_{"nl"};
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<test::ZoekerEfemeride> ephemeris_ = std::make_shared<test::ZoekerEfemeride>(logger_);
    std::shared_ptr<test::StedenLijst> geo_ = std::make_shared<test::StedenLijst>();
    std::shared_ptr<Radix> kaart_ = std::make_shared<Radix>();
    VoortgangsRem::Klok klok_;
    HandmatigeUitvoerder pool_;
    int solaarGeopend_ = 0;
};

TEST_F(LunaarLocatieZoekerViewModelTest, VeertienReturnsEnDeBalkNooitBovenHonderd)
{
    auto vm = Maak();
    double hoogste = 0.0;
    QObject::connect(vm.get(), &LunaarLocatieZoekerViewModel::voortgangChanged,
                     [&] { hoogste = std::max(hoogste, vm->Voortgang()); });
    vm->ZoekBesteLunaarLocaties();
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    ASSERT_EQ(vm->Returns()->Grootte(), 14U);
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("14 lunaar-returns berekend"));
    EXPECT_LE(hoogste, 100.0);
    EXPECT_EQ(vm->Voortgang(), 100.0);
    auto* eerste = vm->Returns()->Op<LunaarReturnRij>(0);
    EXPECT_EQ(eerste->Volgnummer(), 1);
    EXPECT_EQ(eerste->NummerTekst(), QStringLiteral("LR 1"));
    // The language's numeric date and time (universal time, as the column heading says).
    const QRegularExpression nederlands(QStringLiteral("^0\\d-01-2026 \\d\\d:\\d\\d$"));
    EXPECT_TRUE(nederlands.match(eerste->DatumTekst()).hasMatch()) << eerste->DatumTekst().toStdString();
    EXPECT_EQ(eerste->TopLocaties()->Grootte(), 2U);
    vm->KlapUitCommand()->execute(QVariant::fromValue<QObject*>(eerste));
    EXPECT_TRUE(eerste->IsUitgeklapt());
    auto* plaats = eerste->TopLocaties()->Op<LocatieScoreRij>(0);
    vm->KlapUitCommand()->execute(QVariant::fromValue<QObject*>(plaats));
    EXPECT_TRUE(plaats->IsUitgeklapt());
    vm->SolaarZoekerOpenenCommand()->execute();
    EXPECT_EQ(solaarGeopend_, 1);

    // The places' rule lines speak of the lunar return, never of the solar one.
    bool metLr = false;
    for (auto* r : eerste->TopLocaties()->Als<LocatieScoreRij>()) {
        for (const auto& regel : r->Regels()->Als<RegelBreakdownRij>()) {
            EXPECT_FALSE(regel.Omschrijving.contains(QStringLiteral("SR"))) << regel.Omschrijving.toStdString();
            metLr = metLr || regel.Omschrijving.contains(QStringLiteral("LR"));
        }
    }
    EXPECT_TRUE(metLr);

    const QString datum = eerste->DatumTekst();
    test::Taal duits("de");
    EXPECT_EQ(eerste->NummerTekst(), QStringLiteral("MR 1"));
    EXPECT_EQ(eerste->DatumTekst(), QString(datum).replace(QLatin1Char('-'), QLatin1Char('.')));
    for (auto* r : eerste->TopLocaties()->Als<LocatieScoreRij>())
        for (const auto& regel : r->Regels()->Als<RegelBreakdownRij>())
            EXPECT_FALSE(regel.Omschrijving.contains(QStringLiteral("Solar"))) << regel.Omschrijving.toStdString();
}

// A failure shows the lunar finder's line of its own in the user's language; the engine's
// message goes to the log with the finder's tag.
TEST_F(LunaarLocatieZoekerViewModelTest, EenFoutWordtGelogdEnInDeTaalVanDeGebruikerGetoond)
{
    ephemeris_->ReturnGooit = true;
    auto vm = Maak();
    vm->ZoekBesteLunaarLocaties();
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_EQ(vm->StatusTekst(),
              QStringLiteral("Het zoeken naar locaties voor 2026 is mislukt; het logbestand noemt de oorzaak."));
    const auto regels = logger_->Met("ERROR", "[Discepolo][LR] Zoeken mislukt");
    ASSERT_EQ(regels.size(), 1U);
    EXPECT_TRUE(regels[0].HeeftFout); // the exception, with its message, goes along to the log
    test::Taal engels("en");
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("The location search for 2026 failed; the log file names the cause."));
}

// The fourteenth return of fourteen, half done, is at 96.4 %; with thirteen it would be 103.8.
// The progress is paced, the returns are not: on a clock that stands still one report comes,
// that of the last place of the last return, and every return's row; on one that moves on a
// tenth of a second at every look the report of each of the two places of each return.
TEST_F(LunaarLocatieZoekerViewModelTest, DeVoortgangKomtHoogstensElkeTiendeSecondeDeReturnsAllemaal)
{
    using namespace std::chrono_literals;
    const struct {
        const char* Naam;
        std::chrono::milliseconds Stap;
        std::size_t Meldingen;
    } gevallen[] = {{"stilstaande klok", 0ms, 1}, {"een tiende seconde per blik", 100ms, 28}};
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        klok_ = test::StapKlok(g.Stap);
        auto vm = Maak();
        std::vector<QString> gezien;
        QObject::connect(vm.get(), &LunaarLocatieZoekerViewModel::statusTekstChanged, [&] {
            if (vm->StatusKind() == LunaarLocatieZoekerViewModel::StatusSoort::Voortgang)
                gezien.push_back(vm->StatusTekst());
        });
        vm->ZoekBesteLunaarLocaties();
        pool_.VoerUitEnLever();
        ASSERT_EQ(gezien.size(), g.Meldingen);
        EXPECT_EQ(gezien.back(), QStringLiteral("LR 14 \u2014 2 / 2"));
        EXPECT_EQ(vm->Returns()->Grootte(), 14U);
        EXPECT_EQ(vm->StatusTekst(), QStringLiteral("14 lunaar-returns berekend"));
        EXPECT_EQ(vm->Voortgang(), 100.0);
    }
}

TEST(LunaarVoortgang, DeeltDoorHetAantalReturnsVanHetJaar)
{
    EXPECT_NEAR(LunaarLocatieZoekerViewModel::VoortgangVan(14, 14, 1, 2), 100.0 * 13.5 / 14.0, 1e-9);
    EXPECT_NEAR(LunaarLocatieZoekerViewModel::VoortgangVan(3, 13, 120, 480), 100.0 * 2.25 / 13.0, 1e-9);
    EXPECT_EQ(LunaarLocatieZoekerViewModel::VoortgangVan(2, 13, 5, 0), 100.0 / 13.0);
    EXPECT_EQ(LunaarLocatieZoekerViewModel::VoortgangVan(1, 0, 0, 0), 0.0);
}

TEST_F(LunaarLocatieZoekerViewModelTest, ZonderPlaatsendatabaseEenEigenStatusEnStoppenHoudtDeRijen)
{
    geo_->Beschikbaar = false;
    auto vm = Maak();
    vm->ZoekBesteLunaarLocaties();
    pool_.VoerUitEnLever();
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Geo-database (geonames.db) niet gevonden."));
    EXPECT_TRUE(vm->Returns()->IsLeeg());

    geo_->Beschikbaar = true;
    vm->ZoekBesteLunaarLocaties();
    vm->StopZoeken();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Geannuleerd"));
    pool_.VoerUitEnLever();
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Geannuleerd"));
}

} // namespace
} // namespace vdv
