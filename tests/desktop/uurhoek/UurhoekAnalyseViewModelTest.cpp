// The horary screen over a real horary chart: "Will I get the job?", Amsterdam (52.37 N,
// 4.89 E), 15 March 2023, 10:20 CET (09:20 UTC), Regiomontanus houses. From swetest
// (-b15.3.2023 -ut9:20 -p0123456 -house4.89,52.37,R): Ascendant 22°06' Gemini (Mercury
// rules the querent), Descendant 22°06' Sagittarius (Jupiter rules the 7th), Midheaven
// 15°10' Aquarius (Saturn rules the 10th); Mercury at 22°34' Pisces, in detriment and fall
// and 1°57' from the Sun (combust).
//
// The screen's verdict is compared with the horary service's for the same inputs, and the
// mended faults each have a case: a failed run after a good one leaves no old result; a
// superseded run does not clear the newer run's busy flag; the moiety aspects follow a
// change of the aspect settings; a point without a finite position fails the run by name.
#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"

#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Taal.h"
#include "desktop/uurhoek/UurhoekEducatieContent.h"
#include "desktop/uurhoek/UurhoekRijen.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/settings/AppSettingsService.h"
#include "services/uurhoek/UurhoekAnalyseService.h"
#include "services/uurhoek/UurhoekOordeelFormatter.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"
#include "support/TestPlatform.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace vdv {
namespace {

using P = AstroPoint;

// The real analysis, told to fail when a test says so.
class FaalbareUurhoek final : public IUurhoekAnalyseService {
public:
    // Hands the inputs unchanged to the real service, so that without Faal or Timing the screen
    // gets the real analysis. The order matters: the call is counted, then it may fail, and the
    // timing is replaced in the finished result.
    UurhoekAnalyse Analyseer(std::span<const PuntPositie> posities, std::span<const HuisCusp> huizen,
                             std::span<const Aspect> aspecten, double asc, int huis,
                             const std::optional<UurhoekAnalyseOpties>& opties, std::optional<DateTime> utc,
                             std::optional<double> breedte, std::optional<double> lengte, std::optional<double> syzygy,
                             const std::map<std::string, double>& sterren,
                             const std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten>& dag,
                             std::optional<double> obliquiteit, ZodiacSystem zodiac, double ayanamsa,
                             double offset) override
    {
        // Counted before the failure, so a run that fails still counts as a call.
        ++Aanroepen;
        // This wording may reach the log but not the screen; the test of the failed run looks for
        // it in the screen's message.
        if (Faal) throw std::runtime_error("rekenfout in de analyse");
        auto a = echt_.Analyseer(posities, huizen, aspecten, asc, huis, opties, utc, breedte, lengte, syzygy, sterren,
                                 dag, obliquiteit, zodiac, ayanamsa, offset);
        if (Timing) a.TimingIndicatie = Timing;
        return a;
    }
    // Neither counted nor made to fail, so Aanroepen stands for analyses alone.
    std::vector<VasteSterInstelling> BenodigdeVasteSterren() override { return echt_.BenodigdeVasteSterren(); }

    // Atomic because a run may be on another thread than the test; one test below runs the tasks
    // on threads of their own.
    std::atomic<bool> Faal{false};
    std::atomic<int> Aanroepen{0};
    // Not atomic, so it is to be set before a run can read it, as the timing test does before it
    // makes the screen.
    std::optional<TimingIndicatie> Timing; // in place of the analysis' own when set

private:
    UurhoekAnalyseService echt_;
};

// Computes the chart anew for each test and keeps the outcome, from which Argumenten makes the
// screen's inputs. Scherm starts a first analysis that waits in pool_, so a test drains the pool
// before it reads a result. The settings, service and logger are shared with the screen, so a test
// can change or inspect them while it is open.
class UurhoekAnalyseViewModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the chart is built, since the cusps, and with them the significators, follow
        // the house system.
        instellingen_->WerkBij([](AppSettings& s) { s.HuisSysteem = HouseSystem::Regiomontanus; });
        ChartAssembler assembler{std::make_shared<EphemerisService>("/usr/share/libswe/ephe"),
                                 std::make_shared<AspectEngine>()};
        kaart_->Type = ChartType::Horary;
        kaart_->Label = "Sollicitatie";
        kaart_->Vraag = "Krijg ik de baan?";
        kaart_->GeboorteTijdUtc = DateTimeOffset(2023, 3, 15, 9, 20, 0, TimeSpan::Zero());
        kaart_->Latitude = 52.37;
        kaart_->Longitude = 4.89;
        const AppSettings& s = *instellingen_->Huidig();
        // The aspect configuration comes from the same settings as the chart, so the aspects and
        // the houses belong together.
        uitkomst_ = assembler.Build(*kaart_, s, AspectConfiguratieBouwer::Bouw(s));
    }

    // Gives a fresh set of inputs on each call, so a test may alter its own copy. The chart,
    // service, logger and settings behind the pointers stay the fixture's own.
    UurhoekAnalyseViewModel::Argumenten Argumenten()
    {
        UurhoekAnalyseViewModel::Argumenten a;
        a.Kaart = kaart_;
        a.Posities = uitkomst_.ActievePosities;
        a.Huizen = uitkomst_.Huizen;
        std::vector<Aspect> aspecten = uitkomst_.Aspecten.Vector();
        // The screen takes one list of aspects, so the mirror points are joined to the ordinary
        // ones here.
        for (const Aspect& x : uitkomst_.Spiegelpunten) aspecten.push_back(x);
        a.Aspecten = Lijst<Aspect>(std::move(aspecten));
        a.Asc = uitkomst_.Asc;
        a.Mc = uitkomst_.Mc;
        a.Dienst = dienst_;
        a.Logger = logger_;
        a.Instellingen = instellingen_;
        a.AspectEngine = std::make_shared<AspectEngine>();
        return a;
    }

    // Maak queues the first analysis itself: the screen is busy on return and has no result until
    // the pool has run. The screen is also kept in schermen_, so that TearDown can dispose of it.
    std::shared_ptr<UurhoekAnalyseViewModel> Scherm(UurhoekAnalyseViewModel::Argumenten a)
    {
        auto vm = UurhoekAnalyseViewModel::Maak(std::move(a), pool_);
        schermen_.push_back(vm);
        return vm;
    }

    // As the window does with a screen it leaves: its work and subscriptions end with the test.
    void TearDown() override
    {
        for (const auto& vm : schermen_) vm->Dispose();
    }

    // The service and the judgement for the screen's inputs of now, worded in Dutch.
    UurhoekOordeel Verwacht(UurhoekAnalyseViewModel& vm, const UurhoekAnalyseViewModel::Argumenten& a)
    {
        const auto opties = vm.Opties();
        const auto aspecten = vm.AspectenVoorHuidigeStrategie();
        // A service of its own instead of dienst_: the comparison adds nothing to Aanroepen and is
        // untouched by Faal and Timing. The inputs after the latitude and longitude are left at
        // their defaults.
        const UurhoekAnalyse analyse = UurhoekAnalyseService().Analyseer(
            a.Posities.Vector(), a.Huizen.Vector(), aspecten, a.Asc, vm.GeselecteerdHuis(), opties,
            kaart_->GeboorteTijdUtc.UtcDateTime(), kaart_->Latitude, kaart_->Longitude);
        return UurhoekOordeelFormatter::MaakOordeel(analyse, UurhoekOordeelStringsNl(), opties);
    }

    // Gives no value when there is no result or no significator for the matter asked, so a
    // comparison with a planet then fails as a normal expectation instead of crashing.
    static std::optional<P> Gevraagde(const UurhoekAnalyseViewModel& vm)
    {
        const auto& u = vm.HuidigeUitslag();
        if (!u || !u->Analyse.GevraagdeSignificator) return std::nullopt;
        return u->Analyse.GevraagdeSignificator->Punt;
    }

    // The level, the tag and the text must all be found in one and the same line.
    bool FoutGelogd(const std::string& tekst) const
    {
        for (const auto& r : logger_->Regels())
            if (r.Niveau == "ERROR" && r.Tekst.find("[Uurhoek]") != std::string::npos &&
                r.Tekst.find(tekst) != std::string::npos)
                return true;
        return false;
    }

    // Declared first, so Dutch is set before anything else is built and stays until the other
    // members are gone.
    test::Taal taal_{"nl"};
    // Must stand before instellingen_, whose initialiser uses the path of this folder.
    test::TijdelijkeMap map_;
    std::shared_ptr<AppSettingsService> instellingen_ =
        std::make_shared<AppSettingsService>(std::make_shared<test::TestPlatform>(map_.Pad()));
    std::shared_ptr<Radix> kaart_ = std::make_shared<Radix>();
    ChartBerekeningResultaat uitkomst_;
    std::shared_ptr<FaalbareUurhoek> dienst_ = std::make_shared<FaalbareUurhoek>();
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    // Holds the queued runs until a test lets them go, which makes the moments before, between and
    // after two runs testable.
    testhulp::HandmatigeUitvoerder pool_;
    // Declared last and so destroyed first, while the pool and the services the screens use still
    // exist.
    std::vector<std::shared_ptr<UurhoekAnalyseViewModel>> schermen_;
};

TEST_F(UurhoekAnalyseViewModelTest, OordeelOpHetSchermIsDatVanDeDienstVoorDezelfdeInvoer)
{
    const auto a = Argumenten();
    auto vm = Scherm(a);
    // Nothing has run yet: being busy starts with making the screen, not with the run itself.
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_EQ(vm->GeselecteerdHuis(), 7);
    pool_.VoerUitTotRust();
    ASSERT_FALSE(vm->IsBezig());
    ASSERT_TRUE(vm->HeeftResultaat()) << vm->foutmelding().toStdString();

    // Querent Mercury and the 7th house's Jupiter, as the cusps give them.
    const auto rijen = vm->SignificatorItems()->Als<SignificatorRij>();
    // Three rows at least: the querent, the Moon as co-significator, and the ruler of the house
    // asked about.
    ASSERT_GE(rijen.size(), 3u);
    EXPECT_EQ(rijen[0].Punt, P::Mercurius);
    EXPECT_EQ(rijen[1].Punt, P::Maan);
    EXPECT_EQ(Gevraagde(*vm), P::Jupiter);
    EXPECT_TRUE(rijen[0].Extra.contains(QStringLiteral("verbrand")));
    // No options record carries a derived-from house at first.
    EXPECT_FALSE(vm->Opties().AfgeleidVanafHuis.has_value());

    // A Wednesday: Mercury rules the day; its row's icon is the only mark.
    const auto perfectie = vm->PerfectieItems()->Als<PerfectieRij>();
    const auto dag = std::find_if(perfectie.begin(), perfectie.end(),
                                  [](const PerfectieRij& r) { return r.Omschrijving.contains("Planeetdag"); });
    ASSERT_NE(dag, perfectie.end());
    EXPECT_EQ(dag->Omschrijving.toStdString(), "Planeetdag: Mercurius bevestigt de vraag");
    EXPECT_EQ(dag->Icoon.toStdString(), "\u2713");

    // Verwacht reads the house and the options from the screen, so it has to be called again after
    // each change; an earlier outcome belongs to the earlier question.
    const auto zeven = Verwacht(*vm, a);
    EXPECT_EQ(vm->OordeelVerdict().toStdString(), zeven.Verdict);
    EXPECT_EQ(vm->OordeelVerdictKleur(), UurhoekAnalyseViewModel::VerdictKleur(zeven.VerdictSoort));
    EXPECT_EQ(vm->OordeelVoorItems()->count(), static_cast<int>(zeven.VoorIndicatoren.size()));

    // The job: the 10th house, Saturn.
    vm->SetGeselecteerdHuisIndex(9);
    pool_.VoerUitTotRust();
    EXPECT_EQ(Gevraagde(*vm), P::Saturnus);
    const auto tien = Verwacht(*vm, a);
    EXPECT_EQ(vm->OordeelVerdict().toStdString(), tien.Verdict);
    // A plus stands before zero as well: 3 reads "+3", 0 reads "+0" and -2 reads "-2", its minus
    // coming from the number.
    EXPECT_EQ(vm->OordeelScoreTekst().toStdString(),
              (tien.TotaalGewicht >= 0 ? "+" : "") + std::to_string(tien.TotaalGewicht));

    // Another tradition for the Part of Marriage: the next run carries it, the settings keep it.
    auto* huwelijk = vm->LotTraditieRijen()->Op<LotTraditieRij>(1);
    ASSERT_EQ(huwelijk->Lot(), ArabischLotSoort::Huwelijk);
    ASSERT_GE(huwelijk->Opties().size(), 2u);
    // Picks an option other than the current one, whichever that is, so the choice is a real
    // change.
    const int anders = huwelijk->GekozenIndex() == 0 ? 1 : 0;
    const LotTraditie gekozen = huwelijk->Opties()[static_cast<std::size_t>(anders)].Traditie;
    huwelijk->SetGekozenIndex(anders);
    // The options carry the new tradition at once, before the run it causes; the settings and the
    // verdict are checked after the pool is drained.
    EXPECT_EQ(vm->Opties().LotTradities->Huwelijk, gekozen);
    pool_.VoerUitTotRust();
    EXPECT_EQ(instellingen_->Huidig()->UurhoekLoten->Huwelijk, gekozen);
    EXPECT_EQ(vm->OordeelVerdict().toStdString(), Verwacht(*vm, a).Verdict);
}

TEST_F(UurhoekAnalyseViewModelTest, EenMislukteHerberekeningLaatGeenOudOordeelStaan)
{
    auto vm = Scherm(Argumenten());
    pool_.VoerUitTotRust();
    ASSERT_TRUE(vm->HeeftResultaat());
    ASSERT_FALSE(vm->OordeelVerdict().isEmpty());

    dienst_->Faal = true;
    // The inputs are those of the good run, so what disappears below disappears because of the
    // failure.
    vm->HerberekeningCommand()->execute();
    pool_.VoerUitTotRust();

    EXPECT_FALSE(vm->HeeftResultaat());
    EXPECT_TRUE(vm->OordeelVerdict().isEmpty());
    EXPECT_TRUE(vm->OordeelScoreTekst().isEmpty());
    // The neutral grey, which the colour table also gives for an uncertain verdict, so no colour
    // of the old verdict lingers.
    EXPECT_EQ(vm->OordeelVerdictKleur(), QStringLiteral("#9E9E9E"));
    EXPECT_TRUE(vm->RadicaalTekst().isEmpty());
    EXPECT_TRUE(vm->PerfectieTekst().isEmpty());
    EXPECT_TRUE(vm->ParsFortunaeInfo().isEmpty());
    EXPECT_TRUE(vm->GevraagdeHuisTekenTekst().isEmpty());
    // Each list is named, since one that was left filled would show rows of the earlier analysis
    // beside the error.
    for (WaardeLijst* lijst : {vm->RadicaliteitItems(), vm->SignificatorItems(), vm->PerfectieItems(),
                               vm->VasteSterItems(), vm->OordeelVoorItems(), vm->OordeelTegenItems()})
        EXPECT_EQ(lijst->count(), 0);
    EXPECT_EQ(vm->OordeelSecties()->count(), 0);
    EXPECT_FALSE(vm->foutmelding().contains(QStringLiteral("rekenfout in de analyse")))
        << "the failure's own message is for the log";
    EXPECT_FALSE(vm->foutmelding().isEmpty());
    EXPECT_TRUE(FoutGelogd("Analyse mislukt"));

    // A good run afterwards clears the error line.
    dienst_->Faal = false;
    vm->HerberekeningCommand()->execute();
    pool_.VoerUitTotRust();
    EXPECT_TRUE(vm->HeeftResultaat());
    EXPECT_FALSE(vm->heeftFoutmelding());
}

TEST_F(UurhoekAnalyseViewModelTest, AlleenDeLaatsteRunWistDeBezigVlag)
{
    auto vm = Scherm(Argumenten());  // house 7, waiting
    vm->SetGeselecteerdHuisIndex(9); // house 10 supersedes it
    // The superseded run is not taken out of the queue; it still gets its turn, and its outcome
    // has to be ignored.
    ASSERT_EQ(pool_.Wachtend(), 2u);

    // Takes the first waiting run, that of house 7, and completes it on another thread. Lever then
    // delivers on this thread what the run sent back, so the checks below see a finished but
    // outdated run.
    std::thread(pool_.Neem()).join();
    testhulp::HandmatigeUitvoerder::Lever();
    // If the outdated run cleared the flag, the screen would look ready without a result while
    // house 10 still waits.
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_FALSE(vm->HeeftResultaat());
    EXPECT_FALSE(vm->HerberekeningCommand()->canExecute());

    std::thread(pool_.Neem()).join();
    testhulp::HandmatigeUitvoerder::Lever();
    EXPECT_FALSE(vm->IsBezig());
    // Saturn rules the 10th house, so the result is that of the second run.
    EXPECT_EQ(Gevraagde(*vm), P::Saturnus);
    EXPECT_TRUE(vm->HerberekeningCommand()->canExecute());
}

TEST_F(UurhoekAnalyseViewModelTest, MoietyAspectenVolgenDeAspectInstellingen)
{
    auto vm = Scherm(Argumenten());
    pool_.VoerUitTotRust();
    const auto heeft = [](const std::vector<Aspect>& lijst, AspectType type) {
        return std::any_of(lijst.begin(), lijst.end(), [type](const Aspect& x) { return x.Type == type; });
    };

    vm->SetGebruikMoietyOrb(true);
    pool_.VoerUitTotRust();
    // Counts the moiety lists computed, not the analyses run.
    EXPECT_EQ(vm->MoietyBerekeningen(), 1);
    // A precondition for the end of the test: without a sextile here, its absence later would
    // prove nothing.
    ASSERT_TRUE(heeft(vm->AspectenVoorHuidigeStrategie(), AspectType::Sextiel));
    // The same column again: the kept list.
    vm->SetGebruikMoietyOrb(false);
    // Off and on again ends at the same strategy and column, so the count stays at 1 even though
    // the analysis is asked for again.
    vm->SetGebruikMoietyOrb(true);
    pool_.VoerUitTotRust();
    EXPECT_EQ(vm->MoietyBerekeningen(), 1);
    // The other column is a list of its own.
    vm->SetGebruikAndereKolom(true);
    pool_.VoerUitTotRust();
    EXPECT_EQ(vm->MoietyBerekeningen(), 2);
    vm->SetGebruikAndereKolom(false); // unticking a radio button chooses nothing
    EXPECT_TRUE(vm->GebruikAndereKolom());

    // The user turns the sextile off: the kept lists no longer hold.
    instellingen_->WerkBij([](AppSettings& s) {
        // Changes the stored aspect itself, so the key of strategy and column stays the same while
        // the contents of the kept list become outdated.
        for (auto& a : *s.MajeureAspecten)
            if (a.Type == AspectType::Sextiel) a.GebruikAspect = false;
    });
    vm->HerberekeningCommand()->execute();
    pool_.VoerUitTotRust();
    // One computation more for the current column: the list kept before the change was not used
    // again.
    EXPECT_EQ(vm->MoietyBerekeningen(), 3);
    EXPECT_FALSE(heeft(vm->AspectenVoorHuidigeStrategie(), AspectType::Sextiel));
    const auto& u = vm->HuidigeUitslag();
    ASSERT_TRUE(u);
    // The analysis must have been given the new list too, not merely the function that the check
    // above calls.
    for (const auto& sa : u->Analyse.Aspecten) EXPECT_NE(sa.AspectType, AspectType::Sextiel);
}

TEST_F(UurhoekAnalyseViewModelTest, EenPuntZonderGeldigePositieWordtGenoemd)
{
    auto a = Argumenten();
    std::vector<PuntPositie> posities = a.Posities.Vector();
    // Only the Moon loses her longitude, so the message has to name the Moon and not just report a
    // bad chart.
    for (auto& p : posities)
        if (p.Punt == P::Maan) p.Longitude = std::nan("");
    a.Posities = Lijst<PuntPositie>(std::move(posities));
    auto vm = Scherm(std::move(a));
    pool_.VoerUitTotRust();

    EXPECT_FALSE(vm->HeeftResultaat());
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_TRUE(vm->foutmelding().contains(QStringLiteral("Maan heeft geen geldige positie")))
        << vm->foutmelding().toStdString();
    EXPECT_TRUE(FoutGelogd("Analyse mislukt"));
    // The position is checked before the service is called, so the count stays at 0, although the
    // failure is logged like one of the analysis.
    EXPECT_EQ(dienst_->Aanroepen.load(), 0);
}

TEST_F(UurhoekAnalyseViewModelTest, TaalwisselBehoudtHuizenEnBeoordeeltOpnieuw)
{
    auto vm = Scherm(Argumenten());
    pool_.VoerUitTotRust();
    vm->SetGeselecteerdHuisIndex(9);
    // In this list index 0 means no derivation, and index 6 gives house 7, as the text "derived
    // from H7" below confirms.
    vm->SetAfgeleidVanafIndex(6);
    pool_.VoerUitTotRust();
    // Taken after the pool is drained, so the runs for both choices above are already in the
    // count.
    const int voor = dienst_->Aanroepen;
    {
        // The switch itself queues a new run, which is why the pool is drained next without any
        // command.
        test::Taal engels("en");
        pool_.VoerUitTotRust();
        EXPECT_EQ(vm->GeselecteerdHuisIndex(), 9);
        EXPECT_EQ(vm->AfgeleidVanafIndex(), 6);
        EXPECT_EQ(vm->HuisOpties()[9], QStringLiteral("10 — Career, father, reputation"));
        EXPECT_EQ(vm->AfgeleidVanafOpties()[0], QStringLiteral("None (radical)"));
        // Exactly one run more: refilling the two house lists in the new language must not count
        // as choosing a house again.
        EXPECT_EQ(dienst_->Aanroepen, voor + 1);
        // House 10 counted from house 7: the radical 4th ((10 + 7 - 2) mod 12 + 1).
        ASSERT_TRUE(vm->HeeftResultaat());
        // Worked out: 10 + 7 - 2 = 15, 15 mod 12 = 3, and 3 + 1 = 4.
        EXPECT_EQ(vm->HuidigeUitslag()->Analyse.GevraagdeHuis, 4);
        EXPECT_TRUE(vm->GevraagdeHuisTekenTekst().startsWith(QStringLiteral("House 4 in ")));
        EXPECT_TRUE(vm->GevraagdeHuisTekenTekst().endsWith(QStringLiteral("(= H10 derived from H7)")));
        // Thirteen characters take in the opening words and the space after them, but not the
        // judgement itself, which is left open here.
        EXPECT_EQ(vm->RadicaalTekst().left(13), QStringLiteral("The chart is "));
    }
}

// Without perfection (the job, the 10th house: Mercury and Saturn make no aspect, the Moon's
// sextile to Saturn is cut off by her leaving Sagittarius) the card reads no and says why; the
// weight stays beside it. The timing is worded in the language shown, its number and unit too.
TEST_F(UurhoekAnalyseViewModelTest, DeKaartZegtWaaromHetNeeIsEnDeTimingVolgtDeTaal)
{
    // A fixed timing makes the wording the one thing that varies below. The fraction is needed to
    // show the decimal mark, a comma or a point by language.
    dienst_->Timing = TimingIndicatie{0.6, TimingEenheid::Dagen};
    auto vm = Scherm(Argumenten());
    pool_.VoerUitTotRust();
    vm->SetGeselecteerdHuisIndex(9);
    pool_.VoerUitTotRust();
    ASSERT_TRUE(vm->HeeftResultaat());
    EXPECT_EQ(vm->HuidigeUitslag()->Oordeel.VerdictSoort, VerdictSoort::NeeGeenPerfectie);
    EXPECT_EQ(vm->OordeelVerdict(), QStringLiteral("Nee"));
    EXPECT_EQ(
        vm->OordeelReden(),
        QStringLiteral("Geen perfectie tussen de significatoren (door aspect, translatie of collectie van licht)"));
    // The verdict comes from the missing perfection and not from the weight, so the score must
    // remain readable beside the "Nee".
    EXPECT_FALSE(vm->OordeelScoreTekst().isEmpty());
    // The French text has non-breaking spaces, before the colon and between number and unit; an
    // ordinary space there would fail the comparison.
    const struct {
        const char* Taal;
        QString Timing;
        QString Verdict;
    } talen[] = {{"nl", QStringLiteral("Timing: ~0,6 dagen"), QStringLiteral("Nee")},
                 {"en", QStringLiteral("Timing: ~0.6 days"), QStringLiteral("No")},
                 {"de", QStringLiteral("Zeitbestimmung: ~0,6 Tage"), QStringLiteral("Nein")},
                 {"fr", QStringLiteral("Datation\u00A0: ~0,6\u00A0jours"), QStringLiteral("Non")}};
    for (const auto& t : talen) {
        SCOPED_TRACE(t.Taal);
        // Lives for one round of the loop, so each language is set for its own checks.
        test::Taal taal(t.Taal);
        // A language switch judges anew in the pool; read before this, the verdict could still be
        // in the previous language.
        pool_.VoerUitTotRust();
        EXPECT_EQ(vm->TimingTekst(), t.Timing);
        EXPECT_EQ(vm->OordeelVerdict(), t.Verdict);
        EXPECT_FALSE(vm->OordeelReden().isEmpty());
    }
}

TEST_F(UurhoekAnalyseViewModelTest, RegelsVanDeHeerschapsInstellingenEnStandaardLoten)
{
    auto a = Argumenten();
    HeersersInstellingen h;
    // The screen's option is the reverse of this one: strict refranation here must read as
    // SoepeleRefranatie false.
    h.RefranatieStrict = true;
    // One stored strategy sets two things on the screen: the moiety orb is switched on, and the
    // column below decides which of the two tables it uses.
    h.Essentieel->AspectOrb = AspectOrbStrategie::MoietyVazud;
    h.Essentieel->VazudOrbKolom = VazudOrbKolom::VolgensAnderen;
    h.VoCAlleenPlaneten = false;
    a.Heerschap = h;
    auto vm = Scherm(std::move(a));
    // The pool is drained once, after the screen has taken over the settings, so several queued
    // runs would show in the count below.
    pool_.VoerUitTotRust();
    const auto o = vm->Opties();
    EXPECT_FALSE(o.SoepeleRefranatie);
    EXPECT_TRUE(vm->GebruikMoietyOrb());
    EXPECT_TRUE(vm->GebruikAndereKolom());
    EXPECT_FALSE(o.VoCAlleenPlaneten);
    // One analysis only, though the rulership settings set four options.
    EXPECT_EQ(dienst_->Aanroepen.load(), 1);

    // No stored traditions: the Part of Fortune after Vazud, each lot on its default formula.
    EXPECT_TRUE(vm->GebruikVazudParsFortunae());
    EXPECT_EQ(vm->LotTraditieRijen()->count(), 5);
    // Unticking the Vazud formula chooses the Arabic-Latin tradition for the Part of Fortune; it
    // does not leave the lot without one.
    vm->SetGebruikVazudParsFortunae(false);
    pool_.VoerUitTotRust();
    EXPECT_EQ(instellingen_->Huidig()->UurhoekLoten->Gelukspunt, LotTraditie::ArabischLatijns);
    // Both parts are asserted because the next line reads through them: a result must exist and it
    // must contain the Part of Fortune.
    ASSERT_TRUE(vm->HuidigeUitslag() && vm->HuidigeUitslag()->Analyse.ParsFortunae);
    EXPECT_FALSE(vm->HuidigeUitslag()->Analyse.ParsFortunae->VazudUniform);
}

// The row texts and colours, as the bands are defined.
TEST(UurhoekRijen, KleurenIconenEnStatus)
{
    test::Taal taal("nl");
    const UurhoekOordeelStringsNl s;
    const IAppStrings& t = LocalizedViewModel::Teksten();

    RadicaliteitCheck beide;
    // Both flags are set, so the row must choose: the problem goes before the warning and gives
    // the red cross.
    beide.IsProblematisch = true;
    beide.IsWaarschuwing = true;
    const RadicaliteitRij r(beide, s);
    EXPECT_EQ(r.Icoon, QStringLiteral("✗"));
    EXPECT_EQ(r.IcoonKleur, QStringLiteral("#E53935"));

    // One score with its two colours, since the scales differ. A 5 is the second green for dignity
    // but already the first for accidental strength, and 0 is orange for dignity and grey for
    // accidental strength.
    struct Band {
        int Score;
        const char* Waardigheid;
        const char* Accidenteel;
    };
    // The scores -3 and -4 lie on either side of the border to red, which both scales share.
    for (const Band b :
         {Band{10, "#43A047", "#43A047"}, Band{5, "#7CB342", "#43A047"}, Band{1, "#9E9E9E", "#7CB342"},
          Band{0, "#FF9800", "#9E9E9E"}, Band{-3, "#FF9800", "#FF9800"}, Band{-4, "#E53935", "#E53935"}}) {
        EXPECT_EQ(SignificatorRij::WaardigheidsKleurVan(b.Score), QLatin1String(b.Waardigheid)) << b.Score;
        EXPECT_EQ(SignificatorRij::AccidenteelKleurVan(b.Score), QLatin1String(b.Accidenteel)) << b.Score;
    }

    // Cazimi and combust are both set to show that cazimi wins and the combust mark is left out.
    // Retrograde stands beside it and comes first.
    SignificatorInfo sig;
    sig.Punt = P::Venus;
    sig.Longitude = 15.0;
    sig.IsCazimi = true;
    sig.IsCombust = true;
    sig.IsRetrograde = true;
    EXPECT_EQ(SignificatorRij(sig, s, t, {}).Extra, QStringLiteral("ℛ retrograde, ☀ cazimi"));
    // With cazimi cleared, the combust flag that was set all along becomes visible.
    sig.IsCazimi = false;
    sig.IsRetrograde = false;
    EXPECT_EQ(SignificatorRij(sig, s, t, {}).Extra, QStringLiteral("☀ verbrand"));

    // The flags can overlap, so the rows test which one decides the text. An antiscion reads as a
    // mirror point although it applies, and a change of sign goes before refranation when both are
    // set. The last two rows have just the applying flag to tell them apart.
    struct Geval {
        AspectType Type;
        bool Applicerend, Abscisie, Refranatie, Terugkeer;
        const char* Status;
    };
    for (const Geval g :
         {Geval{AspectType::Antiscion, true, false, false, false, "spiegelpunt"},
          Geval{AspectType::Trigon, true, true, true, false, "↗ naderend (abscisie — tekenwisseling vóór perfectie)"},
          Geval{AspectType::Trigon, true, false, true, false, "↗ naderend (refranatie)"},
          Geval{AspectType::Kwadrant, false, false, false, true, "↺ terugkeerperfectie (retrograde keert terug)"},
          Geval{AspectType::Sextiel, true, false, false, false, "↗ naderend"},
          Geval{AspectType::Sextiel, false, false, false, false, "↘ scheidend"}}) {
        SignificatorAspect a;
        a.AspectType = g.Type;
        a.IsApplicerand = g.Applicerend;
        a.IsAbscisie = g.Abscisie;
        a.IsRefranatie = g.Refranatie;
        a.IsReturnPerfectie = g.Terugkeer;
        EXPECT_EQ(PerfectieRij::StatusTekst(a, t), QString::fromUtf8(g.Status));
    }

    // The second argument marks testimony in favour, which gets a plus. Testimony against shows
    // its number as it is: -2 keeps its minus and 2 gets no sign.
    EXPECT_EQ(TestimonieRij({"x", 2}, true).GewichtTekst, QStringLiteral("+2"));
    EXPECT_EQ(TestimonieRij({"x", -2}, false).GewichtTekst, QStringLiteral("-2"));
    EXPECT_EQ(TestimonieRij({"x", 2}, false).GewichtTekst, QStringLiteral("2"));
    EXPECT_EQ(UurhoekAnalyseViewModel::VerdictKleur(VerdictSoort::NeeSterk), QStringLiteral("#B71C1C"));
    EXPECT_EQ(UurhoekAnalyseViewModel::VerdictKleur(VerdictSoort::Onzeker), QStringLiteral("#9E9E9E"));
}

// Dutch has the 44 topics of the other languages and three more, with the derived houses
// after the natural significators; every other code reads Dutch.
TEST(UurhoekEducatie, VierTalenInDeVasteVolgorde)
{
    const auto nl = UurhoekEducatieContent::Items("nl");
    ASSERT_EQ(nl.size(), 47u);
    for (const char* taal : {"en", "de", "fr"}) EXPECT_EQ(UurhoekEducatieContent::Items(taal).size(), 44u) << taal;
    EXPECT_EQ(UurhoekEducatieContent::Items("").front().Titel, nl.front().Titel);
    // The code is compared as written, without folding case, so "EN" is not English and gives the
    // Dutch topics.
    EXPECT_EQ(UurhoekEducatieContent::Items("EN").front().Titel, nl.front().Titel);
    EXPECT_EQ(UurhoekEducatieContent::Items("de").front().Titel, "Was ist ein Stundenhoroskop?");
    const auto en = UurhoekEducatieContent::Items("en");
    // The derived houses follow directly on the considerations in English, while in Dutch they are
    // sought by title, as the extra topics shift the positions.
    EXPECT_EQ(en[22].Titel, "Derived houses (turning the chart)");
    EXPECT_EQ(en[21].Titel, "Considerations before judgement");
    // Gives the position of a title, or the size of the list when it is absent. Two absent titles
    // would both give 47, and 47 is not 47 + 1, so the comparison below would still fail.
    const auto plek = [&](const std::string& titel) {
        return std::find_if(nl.begin(), nl.end(), [&](const EducatieSectie& s) { return s.Titel == titel; }) -
               nl.begin();
    };
    EXPECT_EQ(plek("Afgeleide huizen (de kaart draaien)"), plek("Natuurlijke significatoren") + 1);
    // The same position as in the English list, so up to here the two languages run alike for this
    // topic.
    EXPECT_EQ(nl[21].Titel, "Overwegingen voor het oordeel");
    EXPECT_EQ(nl.back().Titel, "Lichtoverdracht — cross-receptie als brug");
    for (const auto& taal : {nl, en})
        for (const EducatieSectie& s : taal) {
            EXPECT_FALSE(s.Tekst.empty()) << s.Titel;
            // No number sign may be left in the text, as it would be shown to the reader as it
            // stands.
            EXPECT_EQ(s.Tekst.find('#'), std::string::npos) << s.Titel;
        }
}

} // namespace
} // namespace vdv
