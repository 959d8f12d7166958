import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The wind rose of the active chart: back button and title band, then two tabs. The compass
// tab shows a moving bar while the azimuths are computed and the rose once they are there,
// with the legend of the two zones under it; the education tab the explanations at two
// levels. A failure shows in the error line under the title band.
Item {
    id: scherm
    objectName: "windroosView"
    required property WindroosViewModel vm
    readonly property var s: scherm.vm.Strings

    component LegendaStip: Rectangle {
        width: 8
        height: 8
        radius: 4
        border.width: 1
        border.color: Stijl.tabBorderBrush
        Layout.alignment: Qt.AlignVCenter
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuWindroos
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
        }

        Label {
            objectName: "foutmelding"
            Layout.fillWidth: true
            Layout.topMargin: 6
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: scherm.vm.heeftFoutmelding
            text: scherm.vm.foutmelding
            color: Stijl.foutTekst
            font.pixelSize: Stijl.tekstGrootte
            wrapMode: Text.Wrap
        }

        TabBalk {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            TabKnop { objectName: "tabKompas"; text: scherm.s.TabKompas }
            TabKnop { objectName: "tabEducatie"; text: scherm.s.HeersersEducatie }
        }

        TabInhoud {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 8

            StackLayout {
                objectName: "tabPaginas"
                anchors.fill: parent
                currentIndex: tabs.currentIndex

                ColumnLayout {
                    objectName: "kompasPagina"
                    spacing: 0

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: 240

                        ProgressBar {
                            objectName: "bezig"
                            anchors.centerIn: parent
                            width: 200
                            height: 4
                            indeterminate: true
                            visible: scherm.vm.isBezig
                            Accessible.name: scherm.s.Bezig
                        }

                        WindroosControl {
                            objectName: "windroos"
                            anchors.fill: parent
                            visible: !scherm.vm.isBezig
                            omgeving: scherm.vm.wielOmgeving
                            renderData: scherm.vm.renderData
                            Accessible.name: scherm.s.MenuWindroos
                            DiagramTooltip {}
                        }
                    }

                    RowLayout {
                        objectName: "legenda"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        Layout.topMargin: 6
                        Layout.bottomMargin: 8
                        spacing: 10
                        LegendaStip { color: "#FFFFCC" }
                        Label {
                            objectName: "legendaBoven"
                            text: scherm.s.WindroosBovenHorizon
                            font.pixelSize: Stijl.kleinGrootte
                        }
                        LegendaStip { color: "#8899AA" }
                        Label {
                            objectName: "legendaOnder"
                            text: scherm.s.WindroosOnderHorizon
                            font.pixelSize: Stijl.kleinGrootte
                        }
                    }
                }

                EducatieTab {
                    objectName: "educatiePagina"
                    niveaus: scherm.vm.educatie
                }
            }
        }
    }
}
