import QtQuick
import QtQuick.Controls
import Vededuvezi

// The body of every yes/no question: its text, and under it the Yes and No buttons at the
// right. The text is as tall as it needs (`implicitHeight` counts it whole, at the width the
// panel is given, so a window can take its size before it shows); when the panel is lower
// than that, the text scrolls above the buttons, which always stay in view. A short text
// stands in the middle of the room above the buttons.
//
// No has the keyboard focus when the question opens (`geefFocus`). The button with the focus
// shows it from the start, not only after Tab; Tab and the left and right arrows move it, the
// up and down arrows and Page Up and Page Down scroll a long text, and Enter answers what the
// focus shows (`antwoordMetEnter`, for the window's Enter).
FocusScope {
    id: paneel
    objectName: "VraagPaneel"
    property string tekst
    property string jaTekst
    property string neeTekst
    signal jaGekozen()
    signal neeGekozen()

    readonly property bool jaHeeftFocus: ja.activeFocus
    readonly property int tussenruimte: 16

    function geefFocus() { nee.forceActiveFocus() }
    function antwoordMetEnter() {
        if (ja.activeFocus) paneel.jaGekozen()
        else paneel.neeGekozen()
    }

    implicitWidth: 312
    implicitHeight: vraagTekst.contentHeight + tussenruimte + knoppen.height

    Keys.onUpPressed: schuif.decrease()
    Keys.onDownPressed: schuif.increase()
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_PageUp || event.key === Qt.Key_PageDown) {
            const stap = vlak.height / Math.max(1, vlak.contentHeight)
            schuif.position = Math.max(0, Math.min(1 - schuif.size, schuif.position
                                                   + (event.key === Qt.Key_PageDown ? stap : -stap)))
            event.accepted = true
        }
    }

    Flickable {
        id: vlak
        objectName: "VraagScroll"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.max(0, paneel.height - paneel.tussenruimte - knoppen.height)
        contentWidth: width
        contentHeight: vraagTekst.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            id: schuif
            objectName: "VraagSchuif"
            policy: vlak.contentHeight > vlak.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Label {
            id: vraagTekst
            objectName: "VraagText"
            // Room for the scroll bar whether it shows or not: were the text to wrap anew when
            // it comes, the height the window asks would follow the bar, and the bar the height
            // the window manager gives, one after the other.
            width: vlak.width - schuif.width - 4
            height: Math.max(contentHeight, vlak.height)
            text: paneel.tekst
            font.pixelSize: Stijl.kopGrootte
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
        }
    }

    Row {
        id: knoppen
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        spacing: 8
        Button {
            id: ja
            objectName: "JaKnop"
            text: paneel.jaTekst
            width: Math.max(90, implicitWidth)
            // The window's focus frame reads it: shown whenever the button has the focus.
            readonly property bool toonFocusAltijd: true
            Accessible.name: text
            KeyNavigation.right: nee
            KeyNavigation.tab: nee
            KeyNavigation.backtab: nee
            onClicked: paneel.jaGekozen()
        }
        Button {
            id: nee
            objectName: "NeeKnop"
            text: paneel.neeTekst
            width: Math.max(90, implicitWidth)
            focus: true
            readonly property bool toonFocusAltijd: true
            Accessible.name: text
            KeyNavigation.left: ja
            KeyNavigation.tab: ja
            KeyNavigation.backtab: ja
            onClicked: paneel.neeGekozen()
        }
    }
}
