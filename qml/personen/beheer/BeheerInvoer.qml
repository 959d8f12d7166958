import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// A text field of the persons management screen, named by its placeholder. Enter runs
// `enterCommand` while it may, Escape runs `escapeCommand`: a name typed and confirmed with
// Enter is saved, not left behind when the user moves on.
TextField {
    id: veld
    property Command enterCommand: null
    property Command escapeCommand: null
    Layout.fillWidth: true
    font.pixelSize: Stijl.tekstGrootte
    Accessible.name: placeholderText

    function bevestig(gebeurtenis) {
        if (veld.enterCommand === null) {
            gebeurtenis.accepted = false
            return
        }
        if (veld.enterCommand.canExecute) veld.enterCommand.execute()
    }
    Keys.onReturnPressed: (gebeurtenis) => veld.bevestig(gebeurtenis)
    Keys.onEnterPressed: (gebeurtenis) => veld.bevestig(gebeurtenis)
    Keys.onEscapePressed: (gebeurtenis) => {
        if (veld.escapeCommand === null) {
            gebeurtenis.accepted = false
            return
        }
        if (veld.escapeCommand.canExecute) veld.escapeCommand.execute()
    }
}
