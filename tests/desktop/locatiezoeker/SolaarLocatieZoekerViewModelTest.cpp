// The solar-return location finder screen: the search on the worker with its status lines,
// one for every way it can end (places judged, stopped, natal points missing, no places
// database, no solar return, a composite that cannot be searched), and the result rows.
#include "desktop/locatiezoeker/SolaarLocatieZoekerViewModel.h"

#include "StapKlok.h"
#include "core/base/Fouten.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/locatiezoeker/LocatieScoreRij.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "services/locatiezoeker/LocatieZoekerOmgeving.h"

#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vdv {
namespace {

using test::Stad;
using testhulp::HandmatigeUitvoerder;

// The tests share one pattern: set up the fakes, call Maak, start a search, and then let pool_ run
// the queued work with VoerUitEnLever. Until that call the search is pending, so a test can look
// at the busy state or stop the search in between.
class SolaarLocatieZoekerViewModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Five cities against the top of three set in Maak keep the number judged and the number
        // shown apart in the closing line.
        geo_->Steden = {Stad("Tokio", 35.69, 139.69, 8000000), Stad("Lagos", 6.45, 3.39, 7000000),
                        Stad("Lima", -12.05, -77.04, 6000000), Stad("Oslo", 59.91, 10.75, 600000),
                        Stad("Perth", -31.95, 115.86, 500000)};
        kaart_->Id = 7;
        kaart_->Label = "Proefkaart";
        kaart_->GeboorteTijdUtc = DateTimeOffset(1987, 6, 14, 7, 30, 0, TimeSpan::Zero());
        kaart_->Latitude = 52.37;
        kaart_->Longitude = 4.89;
    }

    std::unique_ptr<SolaarLocatieZoekerViewModel> Maak()
    {
        // The fakes and klok_ are handed over at this point, so a test that needs another clock
        // must assign klok_ before it calls Maak.
        SolaarLocatieZoekerViewModel::Argumenten a;
        a.Evaluator = std::make_shared<const SolaarLocatieEvaluator>(ephemeris_, geo_, logger_);
        a.Kaart = kaart_;
        a.Logger = logger_;
        a.Jaar = 2026;
        a.Klok = klok_;
        auto vm = std::make_unique<SolaarLocatieZoekerViewModel>(std::move(a), pool_);
        vm->SetTopN(3);
        return vm;
    }

    std::vector<LocatieScoreRij*> Rijen(const SolaarLocatieZoekerViewModel& vm)
    {
        // These are plain pointers to rows in the view model's list; use them only while that view
        // model is alive.
        return vm.Resultaten()->Als<LocatieScoreRij>();
    }

    // Dutch is set before the rest of the fixture is built, and the expected texts rely on it. A
    // test that checks another language creates a Taal of its own.
    test::Taal taal_{"nl"};
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    // Members are initialised in order of declaration, so logger_ has to stay above ephemeris_,
    // whose initialiser uses it.
    std::shared_ptr<test::ZoekerEfemeride> ephemeris_ = std::make_shared<test::ZoekerEfemeride>(logger_);
    std::shared_ptr<test::StedenLijst> geo_ = std::make_shared<test::StedenLijst>();
    std::shared_ptr<Radix> kaart_ = std::make_shared<Radix>();
    VoortgangsRem::Klok klok_;
    HandmatigeUitvoerder pool_;
};

TEST_F(SolaarLocatieZoekerViewModelTest, ToontDeBesteStedenOpRangMetHetAantalBeoordeeld)
{
    auto vm = Maak();
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Beste solaar-locatie zoeken (Discepolo) — Proefkaart"));
    vm->ZoekBesteLocaties();
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_FALSE(vm->ZoekBesteLocatiesCommand()->canExecute());
    vm->ZoekBesteLocaties(); // refused while one runs
    // One waiting job after two calls shows that the second call queued nothing.
    EXPECT_EQ(pool_.Wachtend(), 1U);
    pool_.VoerUitEnLever();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("5 steden beoordeeld, top 3 getoond"));
    EXPECT_EQ(vm->Voortgang(), 100.0);
    const auto rijen = Rijen(*vm);
    ASSERT_EQ(rijen.size(), 3U);
    // Ranks count from 1 in list order. Neighbouring rows may have equal scores, so the check is
    // "not lower" rather than "higher".
    for (std::size_t i = 0; i < rijen.size(); ++i) {
        EXPECT_EQ(rijen[i]->Rang(), static_cast<int>(i) + 1);
        if (i > 0) {
            EXPECT_GE(rijen[i - 1]->Score(), rijen[i]->Score());
        }
        // One line is expected for each applied rule of the underlying score, whatever its points.
        EXPECT_EQ(rijen[i]->Regels()->count(), static_cast<int>(rijen[i]->Bron().ToegepasteRegels.size()));
    }
    vm->KlapUitCommand()->execute(QVariant::fromValue<QObject*>(rijen[0]));
    EXPECT_TRUE(rijen[0]->IsUitgeklapt());

    // The language changes after the search has ended. The status line must be retranslated
    // without a new run, and the row opened above must still be there and still be open.
    test::Taal engels("en");
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("5 cities evaluated, top 3 shown"));
    EXPECT_EQ(vm->ThemaOpties().front(), QStringLiteral("None"));
    EXPECT_TRUE(rijen[0]->IsUitgeklapt());
}

// The progress reaches the screen at most once a tenth of a second, and at the end: on a
// clock that stands still only the report of the last place comes, on one that moves on a
// tenth of a second at every look the report of every place.
TEST_F(SolaarLocatieZoekerViewModelTest, DeVoortgangKomtHoogstensElkeTiendeSecondeEnAanHetEinde)
{
    using namespace std::chrono_literals;
    struct Geval {
        const char* Naam;
        std::chrono::milliseconds Stap;
        std::vector<std::string> Verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"stilstaande klok", 0ms, {"5 / 5"}},
        {"een tiende seconde per blik", 100ms, {"1 / 5", "2 / 5", "3 / 5", "4 / 5", "5 / 5"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // The clock is replaced before Maak passes it on, and each case gets a new view model, so
        // no progress from the previous case carries over.
        klok_ = test::StapKlok(g.Stap);
        auto vm = Maak();
        std::vector<std::string> gezien;
        // The signal covers the whole status line, so the kind is checked first; otherwise a
        // closing line such as "5 steden beoordeeld, top 3 getoond" could end up among the
        // progress reports.
        QObject::connect(vm.get(), &SolaarLocatieZoekerViewModel::statusTekstChanged, [&] {
            if (vm->Status() == SolaarLocatieZoekerViewModel::StatusSoort::Voortgang)
                gezien.push_back(vm->StatusTekst().toStdString());
        });
        vm->ZoekBesteLocaties();
        pool_.VoerUitEnLever();
        EXPECT_EQ(gezien, g.Verwacht);
        EXPECT_EQ(vm->StatusTekst(), QStringLiteral("5 steden beoordeeld, top 3 getoond"));
        EXPECT_EQ(vm->Voortgang(), 100.0);
    }
}

// Every outcome without places has its own line, never "0 steden beoordeeld".
TEST_F(SolaarLocatieZoekerViewModelTest, ElkeUitkomstZonderStedenHeeftEenEigenStatus)
{
    // Zet brings about the one condition under test; Verwacht is the beginning of the status line
    // that must follow from it.
    struct Geval {
        const char* Naam;
        std::function<void()> Zet;
        QString Verwacht;
    };
    // In the houses case 52.37 is the latitude of the chart's birth place and of none of the five
    // cities, so the calculation fails for the natal houses alone. The exact comparison works
    // because both sides come from the same literal.
    const std::vector<Geval> gevallen = {
        {"geen plaatsendatabase", [this] { geo_->Beschikbaar = false; },
         QStringLiteral("Geo-database (geonames.db) niet gevonden.")},
        {"geen zonnereturn", [this] { ephemeris_->GeenReturns = true; },
         QStringLiteral("Solaar-return niet gevonden voor dit jaar")},
        {"natale huizen onberekenbaar",
         [this] { ephemeris_->HuizenFalen = [](const GeoLocation& g) { return g.Latitude == 52.37; }; },
         QStringLiteral("De regels hebben natale punten nodig die niet te berekenen zijn: Ascendant, Midhemel. "
                        "Controleer de geboortetijd en de geboorteplaats.")},
        {"composiet zonder context", [this] { kaart_->Type = ChartType::Composiet; },
         QStringLiteral("De locatiezoeker is niet beschikbaar voor deze composietkaart")},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Naam);
        // The fakes are shared by all cases. SetUp refills the cities and the chart data but does
        // not touch the four switches below, so these are put back by hand; without that a missing
        // database would carry over into the next case.
        SetUp();
        geo_->Beschikbaar = true;
        ephemeris_->GeenReturns = false;
        ephemeris_->HuizenFalen = nullptr;
        kaart_->Type = ChartType::Geboortekaart;
        // This must come after the resets, which would otherwise undo it.
        g.Zet();
        auto vm = Maak();
        vm->ZoekBesteLocaties();
        pool_.VoerUitEnLever();
        EXPECT_FALSE(vm->IsBezig());
        // Just the beginning is compared, so the line may continue after the expected words.
        EXPECT_TRUE(vm->StatusTekst().startsWith(g.Verwacht)) << vm->StatusTekst().toStdString();
        EXPECT_TRUE(Rijen(*vm).empty());
        // These endings are ordinary outcomes and not failures. The logger is not emptied between
        // cases, so an error logged in one case also fails the later ones.
        EXPECT_TRUE(logger_->Met("ERROR", "[ActiveAstro]").empty());
    }
}

TEST_F(SolaarLocatieZoekerViewModelTest, StoppenToontGeannuleerdEnLaatGeenRijen)
{
    auto vm = Maak();
    vm->ZoekBesteLocaties();
    vm->StopZoeken();
    // Nothing has run on the pool yet: StopZoeken itself ends the busy state and sets the line,
    // without waiting for the worker.
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Geannuleerd"));
    pool_.VoerUitEnLever(); // the stopped run hands back nothing
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Geannuleerd"));
    EXPECT_TRUE(Rijen(*vm).empty());
    EXPECT_TRUE(vm->ZoekBesteLocatiesCommand()->canExecute());
}

// A failure is a kind of its own: the line says in the user's language which search failed
// and follows a language switch; the engine's words ("stuk") go to the log only.
TEST_F(SolaarLocatieZoekerViewModelTest, EenFoutWordtGelogdEnInDeTaalVanDeGebruikerGetoond)
{
    ephemeris_->ReturnGooit = true;
    auto vm = Maak();
    vm->ZoekBesteLocaties();
    pool_.VoerUitEnLever();
    EXPECT_EQ(vm->Status(), SolaarLocatieZoekerViewModel::StatusSoort::Fout);
    EXPECT_EQ(vm->StatusTekst(),
              QStringLiteral("Het zoeken naar locaties voor 2026 is mislukt; het logbestand noemt de oorzaak."));
    const auto regels = logger_->Met("ERROR", "[ActiveAstro] Zoeken mislukt");
    ASSERT_EQ(regels.size(), 1U);
    EXPECT_TRUE(regels[0].HeeftFout); // the exception, with its message, goes along to the log

    // Connected after the search has ended, so the counter sees the language switches and none of
    // the search's own changes. Three languages must give at least three signals.
    int gemeld = 0;
    QObject::connect(vm.get(), &SolaarLocatieZoekerViewModel::statusTekstChanged, [&] { ++gemeld; });
    const struct {
        const char* taal;
        const char* tekst;
    } talen[] = {
        {"en", "The location search for 2026 failed; the log file names the cause."},
        {"de", "Die Ortssuche für 2026 ist fehlgeschlagen; die Protokolldatei nennt die Ursache."},
        {"fr", "La recherche de lieux pour 2026 a échoué\u00A0; le fichier journal en indique la cause."},
    };
    for (const auto& t : talen) {
        test::Taal taal(t.taal);
        // The table holds narrow strings with letters such as ü and é and a no-break space, hence
        // the decoding as UTF-8.
        EXPECT_EQ(vm->StatusTekst(), QString::fromUtf8(t.tekst)) << t.taal;
        EXPECT_FALSE(vm->StatusTekst().contains(QStringLiteral("stuk")));
    }
    EXPECT_GE(gemeld, 3);
}

// The rule lines of a solar return's places name the solar return.
TEST_F(SolaarLocatieZoekerViewModelTest, DeRegelsVanDeStedenNoemenDeSolaar)
{
    auto vm = Maak();
    vm->ZoekBesteLocaties();
    pool_.VoerUitEnLever();
    // The check on "LR" would also pass with no rows or no rules at all; this flag proves that at
    // least one rule line was seen and names the SR.
    bool metSr = false;
    for (auto* rij : Rijen(*vm)) {
        for (const auto& regel : rij->Regels()->Als<RegelBreakdownRij>()) {
            EXPECT_FALSE(regel.Omschrijving.contains(QStringLiteral("LR"))) << regel.Omschrijving.toStdString();
            metSr = metSr || regel.Omschrijving.contains(QStringLiteral("SR"));
        }
    }
    EXPECT_TRUE(metSr);
}

TEST(LocatieScoreRij, TeltPlussenEnMinnenEnSchrijftDeKolommen)
{
    test::Taal taal("nl");
    LocatieScore s;
    s.Locatie = Stad("Sydney", -33.8688, 151.2093, 1000000);
    s.TotaalScore = 2;
    // The points are 12 + 3 = 15 on the plus side and -13 on the minus side, which agrees with the
    // total of 2 set by hand. R10 with 0 points counts on neither side, giving 2+/1−, yet it still
    // appears in the list of rules.
    s.ToegepasteRegels =
        Lijst<DiscepoloRegel>{DiscepoloRegel{"R-JupPos", "", 12, {}}, DiscepoloRegel{"R-SunPos", "", 3, {}},
                              DiscepoloRegel{"R10", "", 0, {}}, DiscepoloRegel{"R5", "", -13, {}}};
    LocatieScoreRij rij(s, 1, LocatieReturnSoort::Solaar);
    EXPECT_EQ(rij.ScoreDisplay(), QStringLiteral("+2"));
    EXPECT_EQ(rij.PositieveScore(), 15);
    EXPECT_EQ(rij.NegatieveScore(), -13);
    EXPECT_EQ(rij.PositieveScoreDisplay(), QStringLiteral("+15"));
    EXPECT_EQ(rij.NegatieveScoreDisplay(), QStringLiteral("-13"));
    EXPECT_EQ(rij.RegelTelling(), QStringLiteral("2+/1\u2212"));
    EXPECT_EQ(rij.ToegepasteRegels(), QStringLiteral("R-JupPos, R-SunPos, R10, R5"));
    // Minutes are cut off, not rounded: 0.2093 × 60 = 12.56 becomes 12', and 0.8688 × 60 = 52.13
    // becomes 52'. The sign turns into the letter S or W, N or E.
    EXPECT_EQ(rij.LatLonTekst(), QStringLiteral("33°52'S 151°12'E"));
    EXPECT_EQ(rij.InwonersTekst(), QStringLiteral("1,0M"));

    // A score without rules shows a dash in the plus, minus and rule columns, while the total
    // still reads "+0" and the count stays 0+/0−.
    LocatieScore leeg;
    LocatieScoreRij zonder(leeg, 2, LocatieReturnSoort::Solaar);
    EXPECT_EQ(zonder.ScoreDisplay(), QStringLiteral("+0"));
    EXPECT_EQ(zonder.PositieveScoreDisplay(), QStringLiteral("—"));
    EXPECT_EQ(zonder.NegatieveScoreDisplay(), QStringLiteral("—"));
    EXPECT_EQ(zonder.RegelTelling(), QStringLiteral("0+/0\u2212"));
    EXPECT_EQ(zonder.ToegepasteRegels(), QStringLiteral("—"));
    EXPECT_EQ(LocatieScoreRij::FormatLatLon(0.0, 4.8897), QStringLiteral("0°00'N 4°53'E"));
    // 10000 is already shortened to thousands, whereas 9500 is written in full.
    EXPECT_EQ(LocatieScoreRij::FormatInwoners(10000), QStringLiteral("10k"));
    EXPECT_EQ(LocatieScoreRij::FormatInwoners(9500), QStringLiteral("9500"));
    // The decimal sign follows the language in force: a comma in the Dutch "1,0M" above, a point
    // here, with 1234567 brought down to one decimal.
    test::Taal engels("en");
    EXPECT_EQ(LocatieScoreRij::FormatInwoners(1234567), QStringLiteral("1.2M"));
}

} // namespace
} // namespace vdv
