// The question of the first start after the change, over the program's own services on a
// temporary home whose database holds the rows an earlier build made (the infrastructure
// tests' data/stads-lmt-kaarten.sql): a backup first, then the charts, and each answer as the
// user gives it. The Ascendants the question lists are swetest's (swetest -b14.3.1879
// -ut10:36:32 -house9.99155,48.39841,P: 98.8249317; -ut10:50:02.028: 101.6449925).
#include "desktop/onderhoud/StadsLmtVraag.h"

#include "core/interfaces/IBackupService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "desktop/onderhoud/StadsLmtDialogViewModel.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "desktop/support/Taal.h"
#include "infrastructure/hulp/DbInspectie.h"
#include "support/TijdelijkeMap.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

namespace vdv {
namespace {

namespace fs = std::filesystem;

// Fixture that puts a fresh home with the old rows in front of the question and lets a test answer
// it. The constructor body runs after the members are built, so the schema already exists when the
// rows go in, and nothing is asked until a test calls Vraag.
struct Start {
    Start()
    {
        std::ifstream in(std::string(VDV_SOURCE_DIR) + "/tests/infrastructure/data/stads-lmt-kaarten.sql");
        const std::string rijen{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // A file that does not open reads as an empty string, and this check reports it. It is an
        // EXPECT because an ASSERT cannot return from a constructor.
        EXPECT_FALSE(rijen.empty());
        testhulp::OpenTest(opstart.Platform->GetDatabasePath())->Exec(rijen);
    }

    // Runs the question until it waits for the user or is over.
    void Draai()
    {
        // Delivering a result can queue the next step, so work and delivery alternate until
        // nothing waits. The limit of ten rounds ends a chain that keeps queueing.
        for (int i = 0; i < 10 && uitvoerder.Wachtend() > 0; ++i) {
            uitvoerder.VoerUit();
            testhulp::HandmatigeUitvoerder::Lever();
        }
    }

    bool Gevraagd() const { return opstart.Diensten->Geef<AppSettingsService>()->Huidig()->StadsLmtGevraagd; }
    std::size_t Backups() const
    {
        std::size_t n = 0;
        // Only backups of the kind VoorMigratie count, so other kinds do not affect the totals.
        for (const auto& b : opstart.Diensten->Geef<IBackupService>()->LijstBackups())
            n += b.Reden == BackupReden::VoorMigratie ? 1 : 0;
        return n;
    }
    KaartTijd Einstein() const
    {
        // Needs chart 1 in the database, so it cannot be used after a test has deleted that row.
        const auto kaart = opstart.Diensten->Geef<IRadixRepository>()->GetById(1);
        return KaartTijdzone::KaartTijdVanRadix(*kaart, opstart.Diensten->Geef<ITimezoneService>());
    }

    // Asks; `antwoord` answers the question (nothing: it stays open).
    bool Vraag(std::function<void(StadsLmtDialogViewModel&)> antwoord = {})
    {
        // Set before the start, because the dialog can appear while Draai runs. Dialogs of another
        // type are left unanswered.
        if (antwoord)
            dialogen.Antwoord = [antwoord](DialoogViewModel& d) {
                if (auto* v = dynamic_cast<StadsLmtDialogViewModel*>(&d)) antwoord(*v);
            };
        bool klaar = false;
        vraag.Start([&klaar] { klaar = true; });
        Draai();
        return klaar;
    }

    // Members are built in this order and destroyed in reverse: the services need the home folder,
    // and the question needs the services, the dialog host and the executor.
    test::Taal taal{"nl"};
    test::TijdelijkeMap home;
    DatabaseOpstartResultaat opstart = testhulp::StartProgrammaDiensten(home.Pad());
    testhulp::GescripteDialogHost dialogen;
    testhulp::HandmatigeUitvoerder uitvoerder;
    StadsLmtVraag vraag{StadsLmtVraag::Diensten::Uit(*opstart.Diensten), dialogen, uitvoerder};
};

TEST(StadsLmtVraag, RecomputeAfterABackupAndTheClockTimeTypedStays)
{
    Start s;
    // The old offset is clock time minus UTC: 11:30:00 - 10:36:32 = 00:53:28.
    EXPECT_EQ(s.Einstein().Afkorting, "UTC+00:53:28");
    std::size_t backupsBijVraag = 0;
    ASSERT_TRUE(s.Vraag([&](StadsLmtDialogViewModel& d) {
        // Counted inside the answer, which shows that the backup exists before the user chooses.
        backupsBijVraag = s.Backups();
        d.ja();
    }));
    EXPECT_EQ(backupsBijVraag, 1u);
    auto* d = s.dialogen.Laatste<StadsLmtDialogViewModel>();
    ASSERT_NE(d, nullptr);
    // Six charts, the one in the folder with a PIN counted, not named.
    ASSERT_EQ(d->rijen()->count(), 5);
    EXPECT_TRUE(d->heeftVerborgen());
    EXPECT_NE(d->verborgenTekst().indexOf(QStringLiteral("(1)")), -1) << d->verborgenTekst().toStdString();
    const auto einstein = d->rijen()->at(1).value<StadsLmtRij>();
    EXPECT_EQ(einstein.Kop.toStdString(), "Albert Einstein · Natal · Ulm, Duitsland");
    // Cancer starts at 90°, so 98.8249317 is 8.8249317° into the sign, or 8° 49' 30" rounded.
    // Likewise 101.6449925 gives 11° 38' 42".
    EXPECT_EQ(einstein.Regel.toStdString(),
              "14-03-1879 11:30 · UTC 10:36:32 → 10:50:02 · Ascendant 08° Kreeft 49' 30\" → 11° Kreeft 38' 42\"");
    for (int i = 0; i < d->rijen()->count(); ++i)
        EXPECT_EQ(d->rijen()->at(i).value<StadsLmtRij>().Kop.contains(QStringLiteral("Verborgen")), false);

    EXPECT_TRUE(s.Gevraagd());
    const KaartTijd nu = s.Einstein();
    // The typed clock time stays 11:30 while UTC moves to 10:50:02, an offset of 39:58.
    EXPECT_EQ(nu.Wandklok, DateTime(1879, 3, 14, 11, 30));
    EXPECT_EQ(nu.Afkorting, "LMT");
}

TEST(StadsLmtVraag, KeepLeavesTheChartsAndIsRemembered)
{
    Start s;
    ASSERT_TRUE(s.Vraag([](StadsLmtDialogViewModel& d) { d.nee(); }));
    EXPECT_TRUE(s.Gevraagd());
    const KaartTijd t = s.Einstein();
    // Both the instant and the clock time are checked, since a recompute would change only the
    // first.
    EXPECT_EQ(t.Utc(), DateTime(1879, 3, 14, 10, 36, 32));
    EXPECT_EQ(t.Wandklok, DateTime(1879, 3, 14, 11, 30));
    EXPECT_EQ(t.Afkorting, "UTC+00:53:28");

    // The next start asks nothing and makes no backup.
    const std::size_t backups = s.Backups();
    // A second question over the same services stands in for the next start. It finishes within
    // Start itself, as no queued work is run before the check.
    StadsLmtVraag opnieuw(StadsLmtVraag::Diensten::Uit(*s.opstart.Diensten), s.dialogen, s.uitvoerder);
    bool klaar = false;
    opnieuw.Start([&klaar] { klaar = true; });
    EXPECT_TRUE(klaar);
    EXPECT_EQ(s.dialogen.Getoond.size(), 1u);
    EXPECT_EQ(s.Backups(), backups);
}

TEST(StadsLmtVraag, ClosedWithoutAnAnswerAsksAgainAtTheNextStart)
{
    Start s;
    ASSERT_FALSE(s.Vraag());
    ASSERT_EQ(s.dialogen.Getoond.size(), 1u);
    s.dialogen.Getoond[0]->sluit();
    s.Draai();
    // Closing is not an answer, so the flag stays unset and the charts keep their old offset.
    EXPECT_FALSE(s.Gevraagd());
    EXPECT_EQ(s.Einstein().Afkorting, "UTC+00:53:28");
}

TEST(StadsLmtVraag, ADatabaseWithoutSuchChartsIsNotAskedAbout)
{
    Start s;
    testhulp::OpenTest(s.opstart.Platform->GetDatabasePath())
        ->Exec("DELETE FROM Horoscopen WHERE Id IN (1, 2, 3, 4, 6, 8)");
    // True without any answer given means the question ended by itself.
    ASSERT_TRUE(s.Vraag());
    EXPECT_TRUE(s.dialogen.Getoond.empty());
    EXPECT_EQ(s.Backups(), 0u);
    // The flag is set even though no dialog was shown.
    EXPECT_TRUE(s.Gevraagd());
}

} // namespace
} // namespace vdv
