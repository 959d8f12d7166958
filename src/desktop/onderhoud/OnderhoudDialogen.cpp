/*
 * Builds a view model from the opening's services and hands it to the caller through `gebouwd`.
 * The backup dialog is also wired to the main window, so that the window hears of a restore before
 * and after it; the company details dialog needs no such link.
 */
#include "desktop/onderhoud/OnderhoudDialogen.h"

#include "desktop/diensten/StartOpties.h"
#include "desktop/onderhoud/BackupEnHerstelDialogViewModel.h"
#include "desktop/onderhoud/BedrijfsgegevensDialogViewModel.h"

namespace vdv {

void OnderhoudDialogen::OpenBackupEnHerstel(const SchermOpening& opening, DialoogGebouwd gebouwd, SchermMislukt)
{
    const auto start = opening.Diensten.GeefAlsEr<StartOpties>();
    // Without registered StartOpties the last argument is false, so a restore is not refused on
    // that ground.
    auto vm = std::make_shared<BackupEnHerstelDialogViewModel>(BackupEnHerstelDialogViewModel::Diensten::Uit(
        opening.Diensten, opening.Dialogen, opening.Uitvoerder, start && start->HerstelGeweigerd));
    // A plain pointer is captured, not `opening`, which is a reference that need not outlive this
    // call; the window itself must outlive the view model.
    IHoofdvenster* venster = &opening.Venster;
    QObject::connect(vm.get(), &BackupEnHerstelDialogViewModel::herstelBegonnen, vm.get(),
                     [venster] { venster->VoorHerstel(); });
    QObject::connect(vm.get(), &BackupEnHerstelDialogViewModel::herstelVoltooid, vm.get(),
                     [venster] { venster->NaHerstel(); });
    vm->Laad();
    gebouwd(std::move(vm));
}

void OnderhoudDialogen::OpenBedrijfsgegevens(const SchermOpening& opening, DialoogGebouwd gebouwd, SchermMislukt)
{
    gebouwd(std::make_shared<BedrijfsgegevensDialogViewModel>(
        BedrijfsgegevensDialogViewModel::Diensten::Uit(opening.Diensten, opening.Uitvoerder)));
}

} // namespace vdv
