import QtQuick
import QtQuick.Controls
import Vededuvezi

// The name on a person card of the person picker: the first names on one line, the particles
// with the last name on the next (a name of one part on one line), each cut short only when
// even that line is too long; then the whole name shows while the pointer rests on the card
// (`aangewezen`).
Column {
    id: naam
    required property PersoonRij rij
    property bool aangewezen: false
    readonly property bool ingekort: voornaam.truncated || achternaam.truncated

    ToolTip.visible: aangewezen && ingekort
    ToolTip.text: rij.naam

    Label {
        id: voornaam
        objectName: "voornaam"
        width: naam.width
        text: naam.rij.voornaam
        visible: text.length > 0
        font.pixelSize: Stijl.kleinGrootte
        elide: Text.ElideRight
    }
    Label {
        id: achternaam
        objectName: "achternaam"
        width: naam.width
        text: naam.rij.achternaamVoluit
        visible: text.length > 0
        font.pixelSize: Stijl.kleinGrootte
        elide: Text.ElideRight
    }
}
