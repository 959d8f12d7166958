import QtQuick
import QtQuick.Controls
import Vededuvezi

// A menu item that runs a command of the main window, with a fixed parameter where it has
// one. It is enabled while its command can execute and `toegestaan` (the state the menu
// binds to it, true where it binds none) holds.
MenuItem {
    id: optie
    property Command commando
    property var parameter
    property bool toegestaan: true

    enabled: toegestaan && commando !== null && commando.canExecute
    Accessible.name: text
    onTriggered: commando.execute(parameter)
}
