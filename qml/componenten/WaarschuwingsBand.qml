import QtQuick
import Vededuvezi

// A band across the top of a screen in the style's warning colours with a text that wraps
// over as many lines as it needs; it takes no room while the text is empty.
//
//   WaarschuwingsBand { objectName: "rekenwijzeBanner"; tekst: vm.rekenwijzeWaarschuwing }
Rectangle {
    id: band
    property string tekst
    // The text's own name, for the tests that read it.
    property alias tekstNaam: bandTekst.objectName

    visible: tekst.length > 0
    implicitHeight: visible ? bandTekst.implicitHeight + 13 : 0
    height: implicitHeight
    color: Stijl.waarschuwingBand
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Stijl.waarschuwingBandRand
    }
    Text {
        id: bandTekst
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.topMargin: 6
        text: band.tekst
        color: Stijl.waarschuwingBandTekst
        font.pixelSize: Stijl.tekstGrootte
        wrapMode: Text.Wrap
        Accessible.role: Accessible.AlertMessage
        Accessible.name: band.tekst
    }
}
