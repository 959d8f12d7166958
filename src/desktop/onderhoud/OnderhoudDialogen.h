#pragma once

// The openers of the maintenance dialogs of the main window's menu (rows of the screen
// register): the backup and restore dialog and the company details dialog, each a new view
// model on the program's services per opening. A restore in the backup dialog tells the
// window as it begins and once it replaced the database (IHoofdvenster::VoorHerstel,
// NaHerstel).

#include "desktop/scherm/SchermOpening.h"

namespace vdv {

class OnderhoudDialogen {
public:
    OnderhoudDialogen() = delete;

    static void OpenBackupEnHerstel(const SchermOpening& opening, DialoogGebouwd gebouwd, SchermMislukt mislukt);
    static void OpenBedrijfsgegevens(const SchermOpening& opening, DialoogGebouwd gebouwd, SchermMislukt mislukt);
};

} // namespace vdv
