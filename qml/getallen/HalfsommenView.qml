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
//
// Qt 6.4's ListView makes its footer in a context of its own, so this file's components
// cannot be bound to it (pragma ComponentBehavior: Bound): the footer's lines that read ids
// of the file say so to the check.
Item {
    id: scherm
    objectName: "halfsommenView"
    required property HalfsommenViewModel vm
    readonly property var s: scherm.vm.Strings

    // One midpoint (a halfsomRij): the pair, its position and, when it has them, the points
    // that occupy it, a long list of them wrapping under itself: beside the position where the
    // cell has room for them, else on a line of their own under it.
    readonly property int paarBreedte: 64
    readonly property int positieBreedte: 86
    // A cell is never narrower than its pair and position.
    readonly property int celMinimum: paarBreedte + positieBreedte
    component HalfsomCel: Column {
        id: cel
        property var rij
        readonly property bool ernaast: width >= scherm.celMinimum + 80 // qmllint disable unqualified
        topPadding: 1
        bottomPadding: 1
        Row {
            Label {
                width: scherm.paarBreedte // qmllint disable unqualified
                text: cel.rij.weergave
                font.pixelSize: Stijl.tekstGrootte
            }
            Label {
                width: scherm.positieBreedte // qmllint disable unqualified
                text: cel.rij.positieTekst
                font.pixelSize: Stijl.tekstGrootte
            }
            Label {
                objectName: "bezetting"
                width: cel.width - scherm.celMinimum // qmllint disable unqualified
                visible: cel.ernaast && cel.rij.heeftBezetting
                text: cel.rij.bezettingLabel
                font.pixelSize: Stijl.kleinGrootte
                color: Stijl.bezettingTekst
                wrapMode: Text.Wrap
            }
        }
        Label {
            objectName: "bezettingOnder"
            leftPadding: scherm.paarBreedte // qmllint disable unqualified
            width: cel.width
            visible: !cel.ernaast && cel.rij.heeftBezetting
            text: cel.rij.bezettingLabel
            font.pixelSize: Stijl.kleinGrootte
            color: Stijl.bezettingTekst
            wrapMode: Text.Wrap
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuHalfsommen
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
            KopieerBalk {
                commando: scherm.vm.kopieerCommand
                status: scherm.vm.statusTekst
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
            // window the wheel keeps a readable part, but never takes the room of the three
            // cells' pairs and positions (and the rows' margins).
            kolommen: [ KolomDefinitie { minimum: 0; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? Math.max(3 * scherm.celMinimum + 28,
                                                                                 Math.min(780, scherm.width * 0.62)) : 0 } ]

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

            KolomSplitser {
                objectName: "splitter"
                KolomRaster.kolom: 1
                visible: scherm.vm.heeftWiel
                KolomSplitserHerstel.herstelenOp: 0
            }

            // The lines of the three columns in one list view, which makes only the lines in
            // view; the education panel follows the last line.
            ListView {
                id: lijst
                objectName: "lijst"
                KolomRaster.kolom: 2
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                topMargin: 4
                model: scherm.vm.regels
                delegate: Row {
                    id: regel
                    required property var modelData
                    required property int index
                    objectName: "regel" + index
                    x: 14
                    width: ListView.view.width - 28
                    HalfsomCel {
                        objectName: "cel1"
                        width: regel.width / 3
                        rij: regel.modelData.eerste
                    }
                    HalfsomCel {
                        objectName: "cel2"
                        width: regel.width / 3
                        visible: regel.modelData.heeftTweede
                        rij: regel.modelData.tweede
                    }
                    HalfsomCel {
                        objectName: "cel3"
                        width: regel.width / 3
                        visible: regel.modelData.heeftDerde
                        rij: regel.modelData.derde
                    }
                }
                footer: Column {
                    width: lijst.width // qmllint disable unqualified
                    Item { width: 1; height: 12 }
                    Rectangle {
                        x: 14
                        width: parent.width - 28
                        height: 1
                        opacity: 0.3
                        color: scherm.U.Universal.baseMediumColor // qmllint disable unqualified
                    }
                    Item { width: 1; height: 8 }
                    Label {
                        x: 14
                        text: scherm.s.HeersersEducatie // qmllint disable unqualified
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
                        items: scherm.vm.educatieItems // qmllint disable unqualified
                    }
                }
            }
        }
    }
}
