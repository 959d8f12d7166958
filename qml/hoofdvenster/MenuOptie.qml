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
    leftPadding: 8
    topPadding: 4
    rightPadding: 8
    bottomPadding: 4
    Accessible.name: text
    background: MenuAchtergrond { item: optie }
    onTriggered: commando.execute(parameter)
}
