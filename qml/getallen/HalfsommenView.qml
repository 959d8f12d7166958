pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The half-sums screen: back button and title band (with the copy button), the option bar
// (all or real midpoints only, occupied only; sorted by the points, by degree or occupied
// first), then the wheel on the left and beside it the midpoints in three columns that read
// down one after the other, with the education panel below them. Without a wheel the list
// keeps the right half.
Item {
    id: scherm
    objectName: "halfsommenView"
    required property HalfsommenViewModel vm
    readonly property var s: scherm.vm.Strings

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuHalfsommen
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
            Row {
                spacing: 8
                Button {
                    objectName: "kopieerKnop"
                    text: scherm.s.Kopieren
                    font.pixelSize: Stijl.kleinGrootte
                    topPadding: 4
                    bottomPadding: 4
                    enabled: scherm.vm.kopieerCommand.canExecute
                    onClicked: scherm.vm.kopieerCommand.execute()
                    Accessible.name: text
                }
                Label {
                    objectName: "statusTekst"
                    anchors.verticalCenter: parent.verticalCenter
                    text: scherm.vm.statusTekst
                    font.pixelSize: Stijl.kleinGrootte
                    opacity: 0.7
                }
            }
        }

        Rectangle {
            objectName: "optieBalk"
            Layout.fillWidth: true
            implicitHeight: opties.implicitHeight + 12
            color: scherm.U.Universal.chromeMediumColor
            Flow {
                id: opties
                x: 10
                y: 6
                width: parent.width - 20
                spacing: 24
                GroupBox {
                    title: scherm.s.HeaderHalfsommen
                    padding: 8
                    topPadding: implicitLabelHeight + 4
                    bottomPadding: 4
                    Row {
                        spacing: 12
                        RadioButton {
                            objectName: "optieAllemaal"
                            text: scherm.s.OptionAllemaal
                            font.pixelSize: Stijl.tekstGrootte
                            checked: !scherm.vm.alleenEchte
                            onToggled: if (checked) scherm.vm.alleenEchte = false
                            Accessible.name: text
                        }
                        RadioButton {
                            objectName: "optieAlleenEchte"
                            text: scherm.s.OptionAlleenEchte
                            font.pixelSize: Stijl.tekstGrootte
                            checked: scherm.vm.alleenEchte
                            onToggled: if (checked) scherm.vm.alleenEchte = true
                            Accessible.name: text
                        }
                        CheckBox {
                            objectName: "optieBezet"
                            text: scherm.s.OptionBezet
                            font.pixelSize: Stijl.tekstGrootte
                            checked: scherm.vm.alleenBezet
                            onToggled: scherm.vm.alleenBezet = checked
                            Accessible.name: text
                        }
                    }
                }
                GroupBox {
                    title: scherm.s.HeaderSortering
                    padding: 8
                    topPadding: implicitLabelHeight + 4
                    bottomPadding: 4
                    Row {
                        spacing: 12
                        RadioButton {
                            objectName: "sorteerPlaneten"
                            text: scherm.s.OptionPlaneten
                            font.pixelSize: Stijl.tekstGrootte
                            checked: scherm.vm.sorteringIsPlaneten
                            onToggled: scherm.vm.sorteringIsPlaneten = checked
                            Accessible.name: text
                        }
                        RadioButton {
                            objectName: "sorteerGraden"
                            text: scherm.s.OptionGraden
                            font.pixelSize: Stijl.tekstGrootte
                            checked: scherm.vm.sorteringIsGraden
                            onToggled: scherm.vm.sorteringIsGraden = checked
                            Accessible.name: text
                        }
                        RadioButton {
                            objectName: "sorteerBezetting"
                            text: scherm.s.OptionBezettingEerst
                            font.pixelSize: Stijl.tekstGrootte
                            checked: scherm.vm.sorteringIsBezetting
                            onToggled: scherm.vm.sorteringIsBezetting = checked
                            Accessible.name: text
                        }
                    }
                }
            }
        }

        KolomRaster {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The columns keep their width beside the wheel while the window allows; in a narrow
            // window the wheel keeps a readable part.
            kolommen: [ KolomDefinitie { minimum: 0 },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? Math.min(780, scherm.width * 0.62) : 0 } ]

            Item {
                KolomRaster.kolom: 0
                Horoscoopwiel {
                    objectName: "wiel"
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: scherm.vm.heeftWiel
                    chartData: scherm.vm.wielData
                    settings: scherm.vm.displaySettings
                    omgeving: scherm.vm.wielOmgeving
                }
            }

            GridSplitter {
                objectName: "splitter"
                KolomRaster.kolom: 1
                visible: scherm.vm.heeftWiel
                GridSplitterHerstelBehavior.herstelenOp: 0
            }

            ScrollView {
                id: rol
                objectName: "lijst"
                KolomRaster.kolom: 2
                clip: true
                contentWidth: availableWidth
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                Column {
                    width: rol.availableWidth
                    topPadding: 4

                    Row {
                        x: 14
                        width: parent.width - 28
                        Repeater {
                            model: [ scherm.vm.kolom1, scherm.vm.kolom2, scherm.vm.kolom3 ]
                            delegate: Column {
                                id: kolom
                                required property var modelData
                                required property int index
                                objectName: "kolom" + (index + 1)
                                width: parent.width / 3
                                Repeater {
                                    objectName: "kolomRijen" + (kolom.index + 1)
                                    model: kolom.modelData
                                    // A long list of occupants wraps under itself.
                                    delegate: Row {
                                        id: rij
                                        required property var modelData
                                        topPadding: 1
                                        bottomPadding: 1
                                        Label {
                                            width: 64
                                            text: rij.modelData.weergave
                                            font.pixelSize: Stijl.tekstGrootte
                                        }
                                        Label {
                                            width: 86
                                            text: rij.modelData.positieTekst
                                            font.pixelSize: Stijl.tekstGrootte
                                        }
                                        Label {
                                            objectName: "bezetting"
                                            width: Math.max(20, kolom.width - 150)
                                            visible: rij.modelData.heeftBezetting
                                            text: rij.modelData.bezettingLabel
                                            font.pixelSize: Stijl.kleinGrootte
                                            color: Stijl.bezettingTekst
                                            wrapMode: Text.Wrap
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Item { width: 1; height: 12 }
                    Rectangle {
                        x: 14
                        width: parent.width - 28
                        height: 1
                        opacity: 0.3
                        color: scherm.U.Universal.baseMediumColor
                    }
                    Item { width: 1; height: 8 }
                    Label {
                        x: 14
                        text: scherm.s.HeersersEducatie
                        font.pixelSize: Stijl.kleinGrootte
                        font.weight: Font.DemiBold
                        opacity: 0.55
                        bottomPadding: 4
                    }
                    EducatieLijst {
                        objectName: "educatie"
                        x: 14
                        width: parent.width - 28
                        bottomPadding: 12
                        items: scherm.vm.educatieItems
                    }
                }
            }
        }
    }
}
