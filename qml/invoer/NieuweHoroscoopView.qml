import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// Qt 6.4's Loader makes its item in a context of its own, so this file's components cannot be
// bound to it (pragma ComponentBehavior: Bound, which lets qmllint see a component reach the
// file's ids): the lines of its components that read ids of the file say so to the check.

// The chart entry screen: the group of the chart kind's own inputs (each kind's in its file
// under soorten/, bound to `vm.soort`), the person and label, the status of a computed
// moment, the moment, the place, then save. For the pre-natal kinds a second tab holds the
// education panels. Bound to the NieuweHoroscoopViewModel `vm`.
Item {
    id: root
    required property NieuweHoroscoopViewModel vm
    // The kind's rules with its own members (the kind is one of several classes, as in the
    // group files).
    readonly property var soort: vm.soort

    component Groep: GroupBox {
        Layout.fillWidth: true
    }

    // Each kind's group is a Loader of its own (made only for the screen of that kind), in
    // this file so that its component is made in the context it belongs to.

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: root.vm.schermTitel
            commando: root.vm.terugCommand
        }

        TabBar {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            visible: root.vm.isPrenataal
            TabButton { objectName: "tabHoroscoop"; text: Strings.PrenatalTabHoroscoop; width: implicitWidth }
            TabButton { objectName: "tabEducatie"; text: Strings.PrenatalTabEducatie; width: implicitWidth }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.vm.isPrenataal ? tabs.currentIndex : 0

            FormulierScroll {
                id: scroll
                objectName: "formulierScroll"

                ColumnLayout {
                    width: Math.min(scroll.availableWidth - 48, 560)
                    x: Math.max(24, (scroll.availableWidth - width) / 2)
                    y: 24
                    spacing: 16

                    Loader {
                        Layout.fillWidth: true
                        visible: active
                        objectName: "seizoenGroep"
                        active: root.vm.isIngres
                        sourceComponent: Component { SeizoenGroep { soort: root.vm.soort } } // qmllint disable unqualified
                    }
                    Loader {
                        Layout.fillWidth: true
                        visible: active
                        objectName: "methodeGroep"
                        active: root.vm.isPrimaireDirectie
                        sourceComponent: Component { MethodeGroep { soort: root.vm.soort } } // qmllint disable unqualified
                    }
                    Loader {
                        Layout.fillWidth: true
                        visible: active
                        objectName: "directieGroep"
                        active: root.vm.isDirectie
                        sourceComponent: Component { DirectieGroep { soort: root.vm.soort } } // qmllint disable unqualified
                    }
                    Loader {
                        Layout.fillWidth: true
                        visible: active
                        objectName: "harmonischGroep"
                        active: root.vm.isHarmonisch
                        sourceComponent: Component { HarmonischGroep { soort: root.vm.soort } } // qmllint disable unqualified
                    }

                    Groep {
                        objectName: "persoonGroep"
                        title: Strings.HeaderPersoon
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 6
                            RowLayout {
                                spacing: 8
                                visible: root.vm.mappen.length > 0
                                Label {
                                    text: Strings.LabelMap
                                    font.pixelSize: Stijl.tekstGrootte
                                }
                                KeuzeLijst {
                                    id: mapKeuze
                                    objectName: "mapKeuze"
                                    Layout.preferredWidth: 260
                                    font.pixelSize: Stijl.tekstGrootte
                                    model: root.vm.mappen
                                    textRole: "naam"
                                    gekozen: root.vm.geselecteerdeMapIndex
                                    Accessible.name: Strings.LabelMap
                                    onActivated: (index) => root.vm.geselecteerdeMapIndex = index
                                    delegate: ItemDelegate {
                                        required property var modelData
                                        required property int index
                                        width: mapKeuze.width // qmllint disable unqualified
                                        leftPadding: modelData.ingesprongen ? 28 : 12
                                        text: modelData.naam
                                        font.pixelSize: Stijl.tekstGrootte
                                        highlighted: mapKeuze.highlightedIndex === index // qmllint disable unqualified
                                    }
                                }
                            }
                            KeuzeLijst {
                                objectName: "persoonKeuze"
                                Layout.fillWidth: true
                                model: root.vm.personen
                                textRole: "naam"
                                gekozen: root.vm.geselecteerdePersoonIndex
                                plaatshouder: Strings.PlaceholderKiesPersoon
                                Accessible.name: Strings.HeaderPersoon
                                onActivated: (index) => root.vm.geselecteerdePersoonIndex = index
                            }
                        }
                    }

                    Loader {
                        Layout.fillWidth: true
                        visible: active
                        objectName: "vraagGroep"
                        active: root.vm.isUurhoek
                        sourceComponent: Component { VraagGroep { soort: root.vm.soort } } // qmllint disable unqualified
                    }

                    Groep {
                        objectName: "labelGroep"
                        title: Strings.KolLabel
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 6
                            RowLayout {
                                Layout.fillWidth: true
                                TextField {
                                    objectName: "label"
                                    Layout.fillWidth: true
                                    placeholderText: Strings.PlaceholderLabel
                                    Accessible.name: Strings.KolLabel
                                    text: root.vm.labelTekst
                                    onTextEdited: root.vm.labelTekst = text
                                }
                                Button {
                                    objectName: "herstelLabel"
                                    Layout.leftMargin: 4
                                    text: "↺"
                                    font.pixelSize: Stijl.kopGrootte
                                    ToolTip.visible: hovered
                                    ToolTip.text: Strings.TooltipLabelHerstel
                                    Accessible.name: Strings.TooltipLabelHerstel
                                    onClicked: root.vm.herstelLabelCommand.execute()
                                }
                            }
                            Label {
                                objectName: "labelUitleg"
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: root.vm.labelUitleg
                                font.pixelSize: Stijl.tabelGrootte
                                opacity: 0.55
                                wrapMode: Text.Wrap
                            }
                        }
                    }

                    Rectangle {
                        objectName: "statusBox"
                        Layout.fillWidth: true
                        visible: root.vm.returnStatus.length > 0
                        implicitHeight: statusInhoud.implicitHeight + 16
                        radius: 4
                        color: root.U.Universal.chromeMediumColor
                        ColumnLayout {
                            id: statusInhoud
                            anchors.fill: parent
                            anchors.margins: 8
                            spacing: 6
                            Label {
                                objectName: "status"
                                Layout.fillWidth: true
                                text: root.vm.returnStatus
                                font.pixelSize: Stijl.tekstGrootte
                                font.italic: true
                                wrapMode: Text.Wrap
                            }
                            // A return's step to the previous and the next one (its ReturnSoort).
                            RowLayout {
                                objectName: "returnKnoppen"
                                visible: root.vm.isReturn
                                spacing: 8
                                Button {
                                    objectName: "vorigeReturn"
                                    text: Strings.ButtonVorige
                                    font.pixelSize: Stijl.tekstGrootte
                                    onClicked: root.soort.vorigeReturnCommand.execute()
                                }
                                Button {
                                    objectName: "volgendeReturn"
                                    text: Strings.ButtonVolgende
                                    font.pixelSize: Stijl.tekstGrootte
                                    onClicked: root.soort.volgendeReturnCommand.execute()
                                }
                            }
                        }
                    }

                    MomentGroep {
                        objectName: "datumGroep"
                        visible: root.vm.isDatumInvoerNodig
                        moment: root.vm.moment
                    }

                    PlaatsGroep {
                        id: locatieGroep
                        objectName: "locatieGroep"
                        visible: root.vm.isLocatieNodig
                        title: Strings.HeaderLocatie
                        plaats: root.vm.plaats
                        // A chosen place hands the keyboard on to saving; the suggestions come into view
                        // with the save button after them.
                        volgendVeld: opslaanKnop
                        onSuggestiesGetoond: scroll.toonBereik(locatieGroep.zoekVeld, opslaanKnop)
                        GridLayout {
                            Layout.fillWidth: true
                            columns: 2
                            columnSpacing: 6
                            rowSpacing: 2
                            Label { text: Strings.LabelBreedtegraad; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7; Layout.fillWidth: true }
                            Label { text: Strings.LabelLengtegraad; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7; Layout.fillWidth: true }
                            TextField {
                                objectName: "breedtegraad"
                                Layout.fillWidth: true
                                readOnly: !root.vm.bewerkLocatieHandmatig
                                text: root.vm.latitudeTekst
                                Accessible.name: Strings.LabelBreedtegraad
                                onTextEdited: root.vm.latitudeTekst = text
                            }
                            TextField {
                                objectName: "lengtegraad"
                                Layout.fillWidth: true
                                readOnly: !root.vm.bewerkLocatieHandmatig
                                text: root.vm.longitudeTekst
                                Accessible.name: Strings.LabelLengtegraad
                                onTextEdited: root.vm.longitudeTekst = text
                            }
                        }
                        CheckBox {
                            objectName: "locatieHandmatig"
                            text: Strings.LabelCoordinatenHandmatig
                            font.pixelSize: Stijl.kleinGrootte
                            checked: root.vm.bewerkLocatieHandmatig
                            onToggled: root.vm.bewerkLocatieHandmatig = checked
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

            Loader {
                active: root.vm.isPrenataal
                sourceComponent: Component { EducatieTab { objectName: "educatiePagina"; niveaus: root.soort.educatie } } // qmllint disable unqualified
            }
        }
    }
}
