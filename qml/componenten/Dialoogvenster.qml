import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// The window every modal dialog is built on: the size its layout sets (its width fixed, its
// height growing with the text), the dialog's title, Enter for
// its default button and Escape for its cancel button, and its close control as "no
// answer". `dialoog` is the dialog's view model.
ApplicationWindow {
    id: venster
    property DialoogViewModel dialoog
    // What Enter and Escape do; none by default.
    property var standaardActie: null
    property var annuleerActie: null

    title: dialoog ? dialoog.titel : ""
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Dialog

    onClosing: if (dialoog) dialoog.sluit()

    // A thin edge, so the dialog stands out over a window of the same colour.
    background: Rectangle {
        color: venster.U.Universal.background
        border.width: 1
        border.color: venster.U.Universal.chromeDisabledLowColor
    }

    // The actions are functions the dialog hands over; they are called through this one.
    function voerUit(actie) { actie() }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: venster.standaardActie !== null
        onActivated: venster.voerUit(venster.standaardActie)
    }
    Shortcut {
        sequence: "Escape"
        enabled: venster.annuleerActie !== null
        onActivated: venster.voerUit(venster.annuleerActie)
    }
}
