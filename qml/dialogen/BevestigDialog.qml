import QtQuick
import Vededuvezi

// A yes/no question; no is the default: it has the focus, and Enter and Escape answer no.
// The window is as tall as the question, within the screen (a longer question scrolls above
// the buttons), and the user may make it taller or wider.
Dialoogvenster {
    id: venster
    required property BevestigDialogViewModel vm
    dialoog: vm
    width: 360
    // Taken before the window shows: the panel counts its text at the width it gets.
    height: Math.min(Math.max(160, vraag.implicitHeight + 36), Math.max(160, Screen.desktopAvailableHeight - 40))
    minimumWidth: 360
    maximumWidth: 16777215
    minimumHeight: 160
    maximumHeight: 16777215

    VraagPaneel {
        id: vraag
        anchors.fill: parent
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        anchors.topMargin: 20
        anchors.bottomMargin: 16
        focus: true
        tekst: venster.vm.vraagWeergave
        jaTekst: venster.vm.jaTekst
        neeTekst: venster.vm.neeTekst
        onJaGekozen: venster.vm.ja()
        onNeeGekozen: venster.vm.nee()
    }

    // Enter answers what the focus shows (no, unless the user moved it to yes); Escape no.
    standaardActie: function () { vraag.antwoordMetEnter() }
    annuleerActie: function () { venster.vm.nee() }
}
