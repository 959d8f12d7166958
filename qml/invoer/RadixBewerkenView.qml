import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The chart edit screen: the person, date and time with the zone, the place (searched with
// the button or Enter), then cancel or save. Bound to the RadixBewerkenViewModel `vm`.
Item {
    id: root
    required property var vm

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: titel.implicitHeight + 24
            color: root.Universal.chromeMediumColor
            Label {
                id: titel
                objectName: "titel"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.TitelRadixBewerken
                font.pixelSize: 18
                font.weight: Font.Medium
            }
        }

        ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: Math.min(scroll.availableWidth - 48, 560)
                x: 24
                y: 24
                spacing: 16

                GroupBox {
                    Layout.fillWidth: true
                    title: Strings.HeaderPersoon
                    Label {
                        objectName: "persoon"
                        text: root.vm.persoonNaam
                        font.pixelSize: 12
                    }
                }

                GroupBox {
                    Layout.fillWidth: true
                    title: Strings.HeaderDatumEnTijd
                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 8
                        DatumKiezer {
                            objectName: "datum"
                            Layout.fillWidth: true
                            datum: root.vm.datum
                            onBewerkt: (d) => root.vm.datum = d
                        }
                        TijdVeld {
                            objectName: "tijd"
                            Layout.fillWidth: true
                            tijd: root.vm.tijd
                            onBewerkt: (t) => root.vm.tijd = t
                            onGeldigChanged: root.vm.tijdGeldig = geldig
                        }
                        TextField {
                            objectName: "tijdzone"
                            Layout.fillWidth: true
                            readOnly: true
                            placeholderText: Strings.PlaceholderTijdzone
                            Accessible.name: Strings.PlaceholderTijdzone
                            text: root.vm.tijdzoneId
                        }
                        Label {
                            objectName: "tijdMelding"
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: root.vm.tijdMelding
                            font.pixelSize: 12
                            font.italic: true
                            wrapMode: Text.Wrap
                        }
                    }
                }

                GroupBox {
                    Layout.fillWidth: true
                    title: Strings.Geboorteplaats
                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 8
                        PlaatsZoekVeld {
                            objectName: "plaatsZoeken"
                            Layout.fillWidth: true
                            zoekterm: root.vm.plaatsZoek
                            suggesties: root.vm.plaatsSuggesties
                            toonSuggesties: root.vm.toonPlaatsSuggesties
                            onZoektermBewerkt: (t) => root.vm.plaatsZoek = t
                            onZoek: (t) => root.vm.zoekPlaatsCommand.execute(t)
                            onGekozen: (i) => root.vm.kiesPlaats(i)
                        }
                        Label {
                            objectName: "gekozenPlaats"
                            visible: root.vm.plaatsGekozen
                            text: root.vm.gekozenPlaatsTekst
                            font.pixelSize: 11
                            opacity: 0.6
                        }
                    }
                }

                Label {
                    objectName: "foutmelding"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.vm.foutmelding
                    color: Stijl.foutTekst
                    wrapMode: Text.Wrap
                }

                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    Layout.bottomMargin: 24
                    spacing: 8
                    Button {
                        objectName: "annuleerKnop"
                        text: Strings.Annuleren
                        enabled: !root.vm.isBezig
                        onClicked: root.vm.annuleerCommand.execute()
                    }
                    Button {
                        objectName: "opslaanKnop"
                        text: Strings.Opslaan
                        enabled: root.vm.opslaanCommand.canExecute && !root.vm.isBezig
                        onClicked: root.vm.opslaanCommand.execute()
                    }
                }
            }
        }
    }
}
