// The File menu's backup item and the company details item open their dialogs over the
// window, and a restore in the backup dialog makes the window start over on the restored
// database.
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/hoofdvenster/SchermRegister.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/onderhoud/BackupEnHerstelDialogViewModel.h"
#include "desktop/onderhoud/BedrijfsgegevensDialogViewModel.h"
#include "desktop/support/NepBackupService.h"
#include "desktop/support/Taal.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vdv {
namespace {

TEST(OnderhoudDialogenOpenenTest, TheMenuItemsOpenTheirDialogsAndARestoreReloadsTheWindow)
{
    auto backup = std::make_shared<testhulp::NepBackupService>();
    backup->Lijst = {{"/b/vededuvezi_20250314_081500_Handmatig.db", DateTime(2025, 3, 14, 8, 15, 0, DateTimeKind::Utc),
                      4096, BackupReden::Handmatig}};
    testhulp::HoofdvensterOmgeving o([&](ServiceContainer& c) { c.RegistreerInstantie<IBackupService>(backup); });
    for (const char* id : {"openBackupDialogCommand", "openBedrijfsgegevensDialogCommand"}) {
        ASSERT_NE(SchermRegister::DialoogVoorCommando(id), nullptr) << id;
        ASSERT_NE(o.Vm->Commando(id), nullptr) << id;
        EXPECT_TRUE(o.Vm->Commando(id)->canExecute()) << id << " is no longer greyed out";
    }

    o.Vm->Commando("openBedrijfsgegevensDialogCommand")->execute();
    ASSERT_EQ(o.Dialogen.Getoond.size(), 1u);
    EXPECT_NE(o.Dialogen.Laatste<BedrijfsgegevensDialogViewModel>(), nullptr);

    const QObject* scherm = o.Vm->currentView();
    o.Vm->Commando("openBackupDialogCommand")->execute();
    auto* dialoog = o.Dialogen.Laatste<BackupEnHerstelDialogViewModel>();
    ASSERT_NE(dialoog, nullptr);
    EXPECT_EQ(o.Vm->currentView(), scherm) << "the content area stays as it is";
    o.Pool.VoerUitEnLever();
    ASSERT_EQ(dialoog->backups()->count(), 1);
    dialoog->backups()->setGekozen(0);
    dialoog->herstelCommand()->execute();
    o.Dialogen.Laatste<BevestigDialogViewModel>()->ja();
    o.Pool.VoerUitTotRust();
    ASSERT_EQ(backup->Hersteld.size(), 1u);
    EXPECT_EQ(o.Logger->Met("INFO", "[Backup] Sidebar + chart-cache gereset na herstel").size(), 1u);
    EXPECT_EQ(o.Vm->statusTekst(), QTekst(LocalizedViewModel::Teksten().BackupMeldingHersteld()));
}

// After a restore the status line says the database was restored; when the user restores
// again, that line goes as the next restore begins: a restore that then fails is not followed
// by the earlier "Database restored", one that works says it anew.
TEST(OnderhoudDialogenOpenenTest, TheStatusOfAnEarlierRestoreGoesWhenTheNextOneBegins)
{
    test::Taal taal("nl");
    auto backup = std::make_shared<testhulp::NepBackupService>();
    backup->Lijst = {{"/b/vededuvezi_20250314_081500_Handmatig.db", DateTime(2025, 3, 14, 8, 15, 0, DateTimeKind::Utc),
                      4096, BackupReden::Handmatig}};
    testhulp::HoofdvensterOmgeving o([&](ServiceContainer& c) { c.RegistreerInstantie<IBackupService>(backup); });
    const QString hersteld = QStringLiteral("Database hersteld. De gegevens zijn bijgewerkt.");
    const QString gereed = QStringLiteral("Gereed");
    // Opens the backup dialog from the File menu, chooses the backup and says yes.
    const auto herstel = [&] {
        o.Vm->Commando("openBackupDialogCommand")->execute();
        auto* dialoog = o.Dialogen.Laatste<BackupEnHerstelDialogViewModel>();
        ASSERT_NE(dialoog, nullptr);
        o.Pool.VoerUitEnLever();
        dialoog->backups()->setGekozen(0);
        dialoog->herstelCommand()->execute();
        o.Dialogen.Laatste<BevestigDialogViewModel>()->ja();
        o.Pool.VoerUitTotRust();
        o.Dialogen.BeantwoordOpen([](DialoogViewModel& d) { d.sluit(); });
        QCoreApplication::processEvents();
    };

    herstel();
    ASSERT_EQ(backup->Hersteld.size(), 1u);
    ASSERT_EQ(o.Vm->statusTekst(), hersteld);

    backup->Fouten["herstel"] = std::make_exception_ptr(std::runtime_error("schijf weg"));
    herstel();
    EXPECT_EQ(backup->Hersteld.size(), 1u);
    EXPECT_EQ(o.Vm->statusTekst(), gereed) << "the failed restore is followed by the earlier one's line";

    backup->Fouten.clear();
    herstel();
    EXPECT_EQ(backup->Hersteld.size(), 2u);
    EXPECT_EQ(o.Vm->statusTekst(), hersteld);
}

} // namespace
} // namespace vdv
