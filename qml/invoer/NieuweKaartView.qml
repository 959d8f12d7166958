pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The new person screen: name, folder (or a new one), birth date and time, birth place,
// then save. Everything is bound to the NieuweKaartViewModel `vm`.
Item {
    id: root
    required property NieuweKaartViewModel vm

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TerugKnop {
            objectName: "terugKnop"
            text: Strings.NavTerug
            onClicked: root.vm.terugCommand.execute()
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: titel.implicitHeight + 24
            color: root.U.Universal.chromeMediumColor
            Label {
                id: titel
                objectName: "titel"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.vm.schermTitel
                font.pixelSize: Stijl.titelGrootte
                font.weight: Font.Medium
            }
        }

        FormulierScroll {
            id: scroll
            objectName: "formulierScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                width: Math.min(scroll.availableWidth - 48, 560)
                x: 24
                y: 24
                spacing: 16

                GroupBox {
                    Layout.fillWidth: true
                    title: Strings.HeaderPersoon
                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 4
                        TextField {
                            objectName: "voornaam"
                            Layout.fillWidth: true
                            placeholderText: Strings.LabelVoornaam
                            Accessible.name: Strings.LabelVoornaam
                            text: root.vm.persoonVoornaam
                            onTextEdited: root.vm.persoonVoornaam = text
                        }
                        TextField {
                            objectName: "tussenvoegsels"
                            Layout.fillWidth: true
                            placeholderText: Strings.LabelTussenvoegsels
                            Accessible.name: Strings.LabelTussenvoegsels
                            text: root.vm.persoonTussenvoegsels
                            onTextEdited: root.vm.persoonTussenvoegsels = text
                        }
                        TextField {
                            objectName: "achternaam"
                            Layout.fillWidth: true
                            placeholderText: Strings.LabelAchternaam
                            Accessible.name: Strings.LabelAchternaam
                            text: root.vm.persoonAchternaam
                            onTextEdited: root.vm.persoonAchternaam = text
                        }
                    }
                }

                GroupBox {
                    Layout.fillWidth: true
                    title: Strings.HeaderMap
                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 6
                        Label {
                            objectName: "geenMappen"
                            Layout.fillWidth: true
                            visible: root.vm.geenMappen
                            text: Strings.MessageGeenMappen
                            color: Stijl.aandachtTekst
                            font.pixelSize: Stijl.kleinGrootte
                            wrapMode: Text.Wrap
                        }
                        RowLayout {
                            visible: !root.vm.toonNieuweMap
                            Layout.fillWidth: true
                            spacing: 4
                            KeuzeLijst {
                                id: mapKeuze
                                objectName: "mapKeuze"
                                Layout.fillWidth: true
                                model: root.vm.mappen
                                textRole: "naam"
                                gekozen: root.vm.geselecteerdeMapIndex
                                plaatshouder: Strings.PlaceholderKiesMap
                                Accessible.name: Strings.HeaderMap
                                onActivated: (index) => root.vm.geselecteerdeMapIndex = index
                                delegate: ItemDelegate {
                                    required property var modelData
                                    required property int index
                                    width: mapKeuze.width
                                    leftPadding: modelData.ingesprongen ? 28 : 12
                                    text: modelData.naam
                                    highlighted: mapKeuze.highlightedIndex === index
                                }
                            }
                            Button {
                                id: nieuweMapKnop
                                objectName: "nieuweMapKnop"
                                text: "+"
                                leftPadding: 8
                                rightPadding: 8
                                ToolTip.visible: hovered
                                ToolTip.text: Strings.TooltipNieuweMap
                                Accessible.name: Strings.TooltipNieuweMap
                                onClicked: root.vm.toggleNieuweMapCommand.execute()
                            }
                        }
                        // The name field takes the keyboard when the row opens, and the "+"
                        // button gets it back when the row closes.
                        Connections {
                            target: root.vm
                            function onToonNieuweMapChanged() { mapFocus.restart() }
                        }
                        // Once the rows have swapped, so the field to focus is shown.
                        Timer {
                            id: mapFocus
                            interval: 0
                            onTriggered: {
                                if (root.vm.toonNieuweMap)
                                    nieuweMapNaam.forceActiveFocus()
                                else if (nieuweMapKnop.visible)
                                    nieuweMapKnop.forceActiveFocus()
                            }
                        }
                        RowLayout {
                            visible: root.vm.toonNieuweMap
                            Layout.fillWidth: true
                            spacing: 4
                            TextField {
                                id: nieuweMapNaam
                                objectName: "nieuweMapNaam"
                                Layout.fillWidth: true
                                placeholderText: Strings.PlaceholderNieuweMap
                                Accessible.name: Strings.PlaceholderNieuweMap
                                text: root.vm.nieuweMapNaam
                                onTextEdited: root.vm.nieuweMapNaam = text
                                Keys.onReturnPressed: root.vm.maakNieuweMapCommand.execute()
                            }
                            Button {
                                objectName: "maakMapKnop"
                                text: Strings.ButtonAanmaken
                                enabled: root.vm.maakNieuweMapCommand.canExecute
                                onClicked: root.vm.maakNieuweMapCommand.execute()
                            }
                            Button {
                                objectName: "annuleerMapKnop"
                                text: "✕"
                                ToolTip.visible: hovered
                                ToolTip.text: Strings.Annuleren
                                Accessible.name: Strings.Annuleren
                                onClicked: root.vm.toggleNieuweMapCommand.execute()
                            }
                        }
                    }
                }

                MomentGroep {
                    objectName: "datumGroep"
                    moment: root.vm.moment
                }

                PlaatsGroep {
                    id: locatieGroep
                    objectName: "locatieGroep"
                    plaats: root.vm.plaats
                    // A chosen place hands the keyboard on to saving; the suggestions come into view
                    // with the save button after them.
                    volgendVeld: opslaanKnop
                    onSuggestiesGetoond: scroll.toonBereik(locatieGroep.zoekVeld, opslaanKnop)
                }

                Label {
                    objectName: "foutmelding"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.vm.foutmelding
                    color: Stijl.foutTekst
                    wrapMode: Text.Wrap
                }

                Button {
                    id: opslaanKnop
                    objectName: "opslaanKnop"
                    // Enter presses it, as Space does.
                    Keys.onReturnPressed: if (enabled) root.vm.opslaanCommand.execute()
                    Keys.onEnterPressed: if (enabled) root.vm.opslaanCommand.execute()
                    Layout.alignment: Qt.AlignRight
                    Layout.bottomMargin: 24
                    text: Strings.OpslaanEnBerekenen
                    enabled: root.vm.opslaanCommand.canExecute
                    onClicked: root.vm.opslaanCommand.execute()
                }
            }
        }
    }
}
