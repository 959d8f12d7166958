#pragma once

// The backup dialog as the user opens it from the main window, with the backup at `pad`
// chosen in its list: null when the dialog did not open or the backup did not show
// within `wachtMs`.

#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/onderhoud/BackupEnHerstelDialogViewModel.h"
#include "desktop/support/GescripteDialogHost.h"

#include <QTest>
#include <string>

namespace vdv::testhulp {

inline BackupEnHerstelDialogViewModel* KiesBackupInDialoog(MainWindowViewModel& vm, GescripteDialogHost& dialogen,
                                                           const std::string& pad, int wachtMs)
{
    vm.Commando("openBackupDialogCommand")->execute();
    auto* dialoog = dialogen.Laatste<BackupEnHerstelDialogViewModel>();
    if (dialoog == nullptr) return nullptr;
    int keuze = -1;
    const bool gevonden = QTest::qWaitFor(
        [&] {
            const auto& lijst = dialoog->backups()->Bestanden();
            for (std::size_t i = 0; i < lijst.size(); ++i)
                if (lijst[i].Pad == pad) keuze = static_cast<int>(i);
            return keuze >= 0;
        },
        wachtMs);
    if (!gevonden) return nullptr;
    dialoog->backups()->setGekozen(keuze);
    return dialoog;
}

} // namespace vdv::testhulp
