#pragma once

// The main window's menu bar as rows: menus with their entries, in the order shown. An entry
// names its text (a catalogue member), its command (a row of the command table) and the
// fixed parameter it passes; it is enabled while its command can run. A menu names the
// window property that enables it, or none. The language menu lists the languages there are,
// each under its own name.
//
// The layout builds the menu bar from these rows (MenuBalk.qml); nothing of a menu is
// written in QML.

#include <QVariantList>
#include <span>
#include <string_view>

namespace vdv {

struct MenuRij {
    enum class Soort { Optie, Scheiding, Menu, Talen };

    Soort Wat = Soort::Scheiding;
    std::string_view Tekst;          // the catalogue member of the text
    std::string_view Commando = {};  // an entry's command
    std::string_view Parameter = {}; // an entry's parameter; empty: none
    std::string_view Aan = {};       // a menu's enabling property; empty: always
    std::span<const MenuRij> Items = {};
};

std::span<const MenuRij> HoofdvensterMenu();

// The rows as the layout reads them; `talen` fills the language menu ({code, naam} each).
QVariantList MenuVoorQml(std::span<const MenuRij> rijen, const QVariantList& talen);

} // namespace vdv
