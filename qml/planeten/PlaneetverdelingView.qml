pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Universal as U
import Vededuvezi

// The planet distribution screen: back button and title band, then two tabs. The first has a
// dark bar with the four point-set switches over three circles of equal width: the quadrants,
// east and west, above and below the horizon. The second has the explanations at two levels.
// A chart without positions or cusps leaves the circles empty.
Item {
    id: scherm
    objectName: "planeetverdelingView"
    required property PlaneetverdelingViewModel vm
    readonly property var s: scherm.vm.Strings

    component Schakelaar: CheckBox {
        font.pixelSize: Stijl.tekstGrootte
        Accessible.name: text
    }
    component Cirkel: Rectangle {
        id: kaart
        property alias kop: cirkel.kop
        property alias layout: cirkel.layout
        property alias sectoren: cirkel.sectoren
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.minimumHeight: 320
        Layout.margins: 4
        radius: 6
        color: Stijl.verdelingKaart
        VerdelingsCirkelControl {
            id: cirkel
            anchors.fill: parent
            anchors.margins: 6
            omgeving: scherm.vm.wielOmgeving
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuPlaneetverdeling
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
        }

        TabBalk {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            Layout.topMargin: 8
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            TabKnop { objectName: "tabVerdeling"; text: scherm.s.PlaneetverdelingTabVerdeling }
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
                    objectName: "verdelingPagina"
                    spacing: 0

                    // Always dark, whatever the window's theme, so its texts are light.
                    Rectangle {
                        objectName: "puntensetBalk"
                        U.Universal.theme: U.Universal.Dark
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        Layout.topMargin: 12
                        Layout.bottomMargin: 12
                        implicitHeight: balk.implicitHeight + 16
                        radius: 4
                        color: Stijl.verdelingBalk
                        Flow {
                            id: balk
                            x: 10
                            y: 8
                            width: parent.width - 20
                            spacing: 14
                            Label {
                                height: chiron.height
                                verticalAlignment: Text.AlignVCenter
                                text: scherm.s.LabelPuntenset
                                font.pixelSize: Stijl.tekstGrootte
                                font.weight: Font.DemiBold
                            }
                            Schakelaar {
                                id: chiron
                                objectName: "incChiron"
                                text: scherm.s.PuntensetPlusChiron
                                checked: scherm.vm.incChiron
                                onToggled: scherm.vm.incChiron = checked
                            }
                            Schakelaar {
                                objectName: "incHoeken"
                                text: scherm.s.PuntensetPlusHoeken
                                checked: scherm.vm.incHoeken
                                onToggled: scherm.vm.incHoeken = checked
                            }
                            Schakelaar {
                                objectName: "incAsteroiden"
                                text: scherm.s.PuntensetPlusAsteroiden
                                checked: scherm.vm.incAsteroiden
                                onToggled: scherm.vm.incAsteroiden = checked
                            }
                            Schakelaar {
                                objectName: "incAlleZichtbaar"
                                text: scherm.s.PuntensetAlleZichtbaar
                                checked: scherm.vm.incAlleZichtbaar
                                onToggled: scherm.vm.incAlleZichtbaar = checked
                            }
                        }
                    }

                    // Side by side where each circle gets 280 pixels, else one under the other
                    // (the page then scrolls); in both the three cards have one width.
                    ScrollView {
                        id: rol
                        objectName: "cirkelRol"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        Layout.bottomMargin: 16
                        clip: true
                        contentWidth: availableWidth
                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                        GridLayout {
                            id: cirkels
                            objectName: "cirkels"
                            readonly property bool naast: rol.availableWidth >= 3 * 280
                            width: rol.availableWidth
                            height: cirkels.naast ? Math.max(rol.availableHeight, implicitHeight) : implicitHeight
                            columns: cirkels.naast ? 3 : 1
                            columnSpacing: 0
                            rowSpacing: 0
                            Cirkel {
                                objectName: "kwadranten"
                                kop: scherm.s.KopKwadranten
                                layout: 0
                                sectoren: scherm.vm.kwadrantSectoren
                            }
                            Cirkel {
                                objectName: "hemisferen"
                                kop: scherm.s.KopHemisferen
                                layout: 1
                                sectoren: scherm.vm.linksRechtsSectoren
                            }
                            Cirkel {
                                objectName: "horizon"
                                kop: scherm.s.KopHorizon
                                layout: 2
                                sectoren: scherm.vm.bovenOnderSectoren
                            }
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
