#pragma once

// What a screen's factory is given when the main window opens the screen (SchermRegister
// names the factory of every screen): the program's services, from which the screen takes
// its own (XxxViewModel::Diensten::Uit), the security parts, the window's worker pool, its
// steps in the background and its dialogs, the active chart with its data, the chart the
// screen is for with the way back, the command's parameter and the window's ways on.
//
// The opening lives only during the factory's call: a factory that goes on later copies
// what it needs (the services, the security parts, the pool, the steps, the dialogs, the
// cache and the window all outlive every screen, so references to them may be kept).
//
// A factory hands the built screen with its title to `gebouwd`, at once or when what it
// waits for has come, or its failure to `mislukt`; never both, and the opener shows or
// reports it.

#include "composition/ServiceContainer.h"
#include "core/settings/AppSettings.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/ITaakUitvoerder.h"
#include "desktop/kit/Scherm.h"
#include "desktop/scherm/IHoofdvenster.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QString>
#include <QVariant>
#include <exception>
#include <functional>
#include <memory>

namespace vdv {

struct SchermMetTitel {
    Scherm View;
    QString Titel;
};

struct SchermOpening {
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    const ServiceContainer& Diensten;
    const BeveiligingsDiensten& Beveiliging;
    ITaakUitvoerder& Uitvoerder;
    // Steps on the pool whose results arrive only while the window lives.
    AchtergrondStappen& Stappen;
    IDialogHost& Dialogen;
    // The active chart: its proof, person name, positions, cusps, aspects, chart screen; the
    // rulership screens also keep their chosen tab and selected planet in it.
    ChartStateCache& Cache;
    IHoofdvenster& Venster;
    // The settings as they are now.
    std::shared_ptr<const AppSettings> Instellingen;
    // The chart the screen is for; none for a screen that needs no chart.
    Bewijs Kaart;
    // Leaves the screen: back to the chart it was opened for, or where its opener said.
    std::function<void()> Terug;
    QVariant Parameter;
};

using SchermGebouwd = std::function<void(SchermMetTitel)>;
// A modal dialog of the register: its factory hands the built dialog's view model over,
// and the window shows it over itself.
using DialoogGebouwd = std::function<void(std::shared_ptr<DialoogViewModel>)>;
using SchermMislukt = std::function<void(std::exception_ptr)>;
using SchermFabriek = void (*)(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
using DialoogFabriek = void (*)(const SchermOpening& opening, DialoogGebouwd gebouwd, SchermMislukt mislukt);
// A step after the screen is shown (its loading, while the window is busy); `klaar` with the
// error when it failed.
using SchermNaTonen = void (*)(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar);

} // namespace vdv
