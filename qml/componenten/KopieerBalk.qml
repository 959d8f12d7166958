import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// A screen's copy button and its status line: what the copy command reports ("Copied", the
// clipboard not available) and whatever else the screen's status line (SchermStatus) holds.
// The button follows the command's canExecute and runs it; the line takes the room left
// beside the button and wraps, so a long German or French text at 900×600 never runs over the
// buttons; a text that needs more than three lines there takes a row of its own, the bar's
// whole width (three lines at most, then an ellipsis). Its colour is the text colour dimmed
// as far as 4.5:1 on the style's ground allows, or the error colour while `statusIsFout`.
//
//   KopieerBalk { commando: scherm.vm.kopieerCommand; status: scherm.vm.statusTekst }
//
// In a title band (SchermKop) the button is the small one (`compact`, the default, at
// `knopGrootte`); in an action bar at a screen's foot the full-size one (`compact: false`). `statusEerst` puts the
// line before the button (a status bar whose buttons stand on the right), `onderElkaar` under
// it; a line that goes to a row of its own goes above the buttons where it stood before them,
// which keep their side, else under them. Further buttons of the same row (print, export) are
// its children and stand after the copy button.
GridLayout {
    id: balk
    property var commando: null
    property string status
    property bool statusIsFout: false
    property bool compact: true
    property bool statusEerst: false
    property bool onderElkaar: false
    property bool knopZichtbaar: true
    property int statusGrootte: Stijl.kleinGrootte
    // Right-aligned toward the button where the line stands before it; a status bar that reads
    // from the left sets Text.AlignLeft.
    property int statusUitlijning: statusEerst && !eigenRij ? Text.AlignRight : Text.AlignLeft
    property int knopGrootte: Stijl.kleinGrootte
    default property alias knoppen: knopRij.data
    readonly property int maxRegels: 3
    // The line in a row of its own: asked for, or the text needs more lines beside the buttons
    // than it may have. Measured at the width beside the buttons whatever the line's place, so
    // the place does not change what is measured.
    readonly property bool eigenRij: onderElkaar || (status.length > 0 && maat.lineCount > maxRegels)

    // The foreground with 30 % of the ground through it, as the dimmed lines of the style.
    readonly property color gedempt: Stijl.leesbaar(Qt.tint(balk.U.Universal.foreground,
                                                            Qt.rgba(Stijl.tekstGrond.r, Stijl.tekstGrond.g,
                                                                    Stijl.tekstGrond.b, 0.3)))

    Layout.fillWidth: true
    rowSpacing: 2
    columnSpacing: 8

    Row {
        id: knopRij
        objectName: "kopieerKnoppen"
        Layout.row: balk.eigenRij && balk.statusEerst ? 1 : 0
        Layout.column: balk.statusEerst && !balk.eigenRij ? 1 : 0
        Layout.alignment: Qt.AlignVCenter | (balk.statusEerst ? Qt.AlignRight : Qt.AlignLeft)
        spacing: 8

        Button {
            id: knop
            objectName: "kopieerKnop"
            visible: balk.knopZichtbaar
            anchors.verticalCenter: parent.verticalCenter
            text: Strings.Kopieren
            enabled: balk.commando !== null && balk.commando.canExecute
            onClicked: balk.commando.execute()
            Accessible.name: text
            // The small button of a title band; the full-size one keeps the style's font and padding.
            Binding on font.pixelSize { when: balk.compact; value: balk.knopGrootte }
            Binding on topPadding { when: balk.compact; value: 4 }
            Binding on bottomPadding { when: balk.compact; value: 4 }
        }
    }

    Label {
        id: regel
        objectName: "statusTekst"
        Layout.row: balk.eigenRij && !balk.statusEerst ? 1 : 0
        Layout.column: balk.eigenRij || balk.statusEerst ? 0 : 1
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        visible: text.length > 0
        text: balk.status
        color: balk.statusIsFout ? Stijl.foutTekst : balk.gedempt
        font.pixelSize: balk.statusGrootte
        wrapMode: Text.Wrap
        maximumLineCount: balk.maxRegels
        elide: Text.ElideRight
        horizontalAlignment: balk.statusUitlijning
        Accessible.name: text
    }

    // The line as it would wrap beside the buttons; never shown, so the layout leaves it out.
    Text {
        id: maat
        visible: false
        width: Math.max(1, balk.width - knopRij.implicitWidth - balk.columnSpacing)
        text: balk.status
        font: regel.font
        wrapMode: Text.Wrap
    }
}
