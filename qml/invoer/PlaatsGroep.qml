import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The place of an entry screen, bound to its PlaatsInvoer `plaats`: the place search with
// its suggestions and the chosen place (its name and a second line where the screen gives
// one). What a screen adds below (typed coordinates) goes in as children.
//
//   PlaatsGroep { objectName: "locatieGroep"; title: Strings.HeaderLocatie; plaats: root.vm.plaats }
GroupBox {
    id: groep
    required property PlaatsInvoer plaats
    default property alias extra: kolom.data
    // The search box, what takes the keyboard once a place is chosen, and the news that the
    // suggestions opened or grew (PlaatsZoekVeld).
    property alias zoekVeld: zoeken.veld
    property alias volgendVeld: zoeken.volgendVeld
    signal suggestiesGetoond()

    Layout.fillWidth: true
    title: Strings.Geboorteplaats

    ColumnLayout {
        id: kolom
        anchors.fill: parent
        spacing: 8
        PlaatsZoekVeld {
            id: zoeken
            objectName: "plaatsZoeken"
            Layout.fillWidth: true
            zoekterm: groep.plaats.zoekterm
            suggesties: groep.plaats.suggesties
            toonSuggesties: groep.plaats.toonSuggesties
            onZoektermBewerkt: (t) => groep.plaats.zoekterm = t
            onZoek: (t) => groep.plaats.zoekCommand.execute(t)
            onGekozen: (i) => groep.plaats.kies(i)
            onSuggestiesGetoond: groep.suggestiesGetoond()
        }
        Rectangle {
            objectName: "plaatsKaart"
            Layout.fillWidth: true
            visible: groep.plaats.gekozen
            implicitHeight: kaartInhoud.implicitHeight + 20
            radius: 4
            border.width: 1
            border.color: groep.U.Universal.accent
            color: groep.U.Universal.chromeMediumLowColor
            ColumnLayout {
                id: kaartInhoud
                anchors.fill: parent
                anchors.margins: 10
                spacing: 2
                Label {
                    objectName: "plaatsTekst"
                    Layout.fillWidth: true
                    text: groep.plaats.tekst
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "plaatsDetail"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: groep.plaats.detail
                    font.pixelSize: Stijl.kleinGrootte
                    opacity: 0.75
                    wrapMode: Text.Wrap
                }
            }
        }
    }
}
