import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// A time of day typed as "HH:mm" (seconds allowed: "14:30:15"). A text that reads as a time
// is handed on with `bewerkt` in the form "HH:mm"; one that does not marks the field (a red
// edge and a tooltip) and makes `geldig` false, so the form can refuse to save until it
// reads. The field never hands on the previous time in place of a wrong one.
//
//   TijdVeld { tijd: vm.tijd; onBewerkt: (t) => vm.tijd = t; onGeldigChanged: vm.tijdGeldig = geldig }
TextField {
    id: root
    // The time shown: a text "HH:mm" or a time value.
    property var tijd
    readonly property bool geldig: Weergaven.leesTijd(text) !== undefined
    signal bewerkt(string tijd)

    placeholderText: Strings.PlaceholderTijd
    Accessible.name: Strings.PlaceholderTijd
    inputMethodHints: Qt.ImhPreferNumbers
    selectByMouse: true
    // Shown anew when the time changes from outside; not while the user types in it.
    Component.onCompleted: text = Weergaven.tijdTekst(tijd)
    onTijdChanged: if (!activeFocus) text = Weergaven.tijdTekst(tijd)

    onTextEdited: {
        const gelezen = Weergaven.leesTijd(text)
        if (gelezen !== undefined) root.bewerkt(gelezen)
    }
    // Back to the time in its own form once the field is left with a good text.
    onEditingFinished: if (geldig) text = Weergaven.tijdTekst(Weergaven.leesTijd(text))

    ToolTip.visible: !geldig && text.length > 0 && (hovered || activeFocus)
    ToolTip.text: Strings.PlaceholderTijd
    ToolTip.delay: 300

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 32
        color: root.U.Universal.background
        border.width: root.geldig || root.text.length === 0 ? (root.activeFocus ? 2 : 1) : 2
        border.color: !root.geldig && root.text.length > 0 ? Stijl.foutRand
                    : root.activeFocus ? root.U.Universal.accent : root.U.Universal.chromeDisabledLowColor
    }
}
