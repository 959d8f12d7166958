import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// A time of day typed as "HH:mm" (seconds allowed: "14:30:15"); with `metSeconden` (a clock
// that moves a second at a time) the field always shows the seconds, "14:00:00" as well. A text that reads as a time
// is handed on with `bewerkt` in the form "HH:mm"; one that does not marks the field (a red
// edge), says under it what a time looks like once the field is left (in the field's own
// height, so the message moves what follows rather than covering it), and makes `geldig`
// false, so the form can refuse to save until it reads. The field never hands on the
// previous time in place of a wrong one. A time set from outside shows at once, also while
// the user types (over a text that reads as another time; one still being typed is left).
//
//   TijdVeld { tijd: vm.tijd; onBewerkt: (t) => vm.tijd = t; onGeldigChanged: vm.tijdGeldig = geldig }
TextField {
    id: root
    // The time shown: a text "HH:mm" or a time value.
    property var tijd
    property bool metSeconden: false
    readonly property bool geldig: Weergaven.leesTijd(text) !== undefined
    signal bewerkt(string tijd)

    placeholderText: Strings.PlaceholderTijd
    Accessible.name: Strings.PlaceholderTijd
    inputMethodHints: Qt.ImhPreferNumbers
    selectByMouse: true
    // The text is no time and the field was left with it: the message shows.
    readonly property bool meldtFout: fout.visible
    property bool afgewezen: false

    function toon() {
        text = Weergaven.tijdTekst(tijd, metSeconden)
        afgewezen = false
    }
    Component.onCompleted: toon()
    // In a field the user is typing in, a new time shows only over a text that reads as
    // another time (a half-typed text is left to be finished).
    onTijdChanged: {
        const gelezen = Weergaven.leesTijd(text)
        if (!activeFocus || (gelezen !== undefined && gelezen !== Weergaven.leesTijd(Weergaven.tijdTekst(tijd, metSeconden))))
            toon()
    }

    onTextEdited: {
        const gelezen = Weergaven.leesTijd(text)
        if (gelezen !== undefined) {
            afgewezen = false
            root.bewerkt(gelezen)
        }
    }
    // Back to the time in its own form once the field is left with a good text; a wrong one
    // stays and says so.
    onEditingFinished: {
        if (geldig)
            text = Weergaven.tijdTekst(Weergaven.leesTijd(text), metSeconden)
        else
            afgewezen = true
    }

    // Under the box, in the field's height: the box keeps its height above it.
    readonly property real meldingRuimte: fout.visible ? fout.implicitHeight + 4 : 0
    bottomInset: meldingRuimte
    bottomPadding: 7 + meldingRuimte
    Label {
        id: fout
        objectName: "tijdFout"
        y: root.height - root.meldingRuimte + 4
        // As wide as the field, or as its one line up to 320 where the field is narrower.
        width: Math.max(root.width, Math.min(Math.ceil(regel.advanceWidth) + 2, 320))
        visible: root.afgewezen && !root.geldig && root.visible
        text: Strings.TijdOngeldigMelding
        wrapMode: Text.Wrap
        color: Stijl.foutTekst
        font.pixelSize: Stijl.kleinGrootte
        TextMetrics {
            id: regel
            font: fout.font
            text: fout.text
        }
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 32
        color: root.U.Universal.background
        border.width: root.geldig || root.text.length === 0 ? (root.activeFocus ? 2 : 1) : 2
        border.color: !root.geldig && root.text.length > 0 ? Stijl.foutRand
                    : root.activeFocus ? root.U.Universal.accent : root.U.Universal.chromeDisabledLowColor
    }
}
