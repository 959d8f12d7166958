#pragma once

// The main window's commands, one row each: the name layouts, tests and the menu table use
// ("toonNotitiesCommand"), what it does and when it may run. A row without a deed opens the
// screen that the screen register names for it; while no screen is registered for it, it
// cannot run. A new screen therefore adds no row here: its command is in the table already
// and its register row makes it run.
//
// Every command is asked again on every change of the window's state; a command reports
// only a real change of its answer. A command that leaves the screen shown goes through the
// window's one question before a form with typed data goes (MainWindowViewModel::VerlaatScherm).

#include <QVariant>
#include <exception>
#include <functional>
#include <span>
#include <string_view>

namespace vdv {

class MainWindowViewModel;

struct CommandoRij {
    using Fout = std::function<void(std::exception_ptr)>;
    // Runs the command with its parameter; `fout` is the command's error handler for the
    // operation it starts (it shows and logs; a null error means it ended well).
    using Handeling = void (*)(MainWindowViewModel&, const QVariant& parameter, const Fout& fout);
    using Voorwaarde = bool (*)(const MainWindowViewModel&);

    std::string_view Id;
    Handeling Doet = nullptr; // null: opens the screen registered for the command
    Voorwaarde Mag = nullptr; // null: always
    // The area tag of the error line of a command that is not a screen's ("[Chart]"); a
    // screen's command takes the tag of its register row.
    std::string_view Tag = {};
    // It works beside the screen shown (a switch, a dialog over the window, the language):
    // a form keeps what was typed in it. Every other command leaves the screen, and a form
    // that holds typed data asks first (a command that opens a dialog of the register
    // stays without saying so).
    bool Blijft = false;
};

std::span<const CommandoRij> HoofdvensterCommandos();

} // namespace vdv
