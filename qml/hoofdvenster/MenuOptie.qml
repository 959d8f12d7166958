import QtQuick
import QtQuick.Controls
import Vededuvezi

// A menu item that runs a command of the main window, with a fixed parameter where it has
// one. It is enabled while its command can execute: when it may run is the command's rule.
MenuItem {
    id: optie
    property Command commando
    property var parameter

    enabled: commando !== null && commando.canExecute
    Accessible.name: text
    onTriggered: commando.execute(parameter)
}
