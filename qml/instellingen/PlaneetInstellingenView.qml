pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The planet settings: the title band, the error line of a failed save, eight tabs (the
// planets, asteroids, plutoids, centaurs, lunar points and nodes with the two true-position
// choices under the list, angles, computed points, and the fixed stars), each list under
// headings that stay while the rows scroll, and the default, save and cancel buttons.
// Wider than the aspect settings so that the eight tabs stand side by side.
Item {
    id: scherm
    objectName: "planeetInstellingenView"
    required property PlaneetInstellingenViewModel vm
    readonly property var s: vm.Strings

    // Point, use, show; orb reduction and influence share the rest.
    readonly property var kolommen: [200, 75, 75]

    component KolomKop: Label {
        font.pixelSize: Stijl.kleinGrootte
        opacity: 0.6
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    component GecentreerdeVink: Item {
        id: vak
        property alias checked: vink.checked
        property alias naam: vink.objectName
        property string toegankelijkeNaam
        signal toggled()
        implicitHeight: vink.implicitHeight
        CheckBox {
            id: vink
            anchors.horizontalCenter: parent.horizontalCenter
            Accessible.name: vak.toegankelijkeNaam
            onToggled: vak.toggled()
        }
    }

    // One tab of points: the heading row and the scrolling rows.
    component PuntTabel: ColumnLayout {
        id: tabel
        property var rijen
        property string naam
        property real onderMarge: 8
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 8
            Layout.bottomMargin: 2
            spacing: 0
            KolomKop {
                text: scherm.s.KolPlaneet
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                Layout.preferredWidth: scherm.kolommen[0]
            }
            KolomKop { text: scherm.s.KolGebruik; Layout.preferredWidth: scherm.kolommen[1] }
            KolomKop { text: scherm.s.KolToon; Layout.preferredWidth: scherm.kolommen[2] }
            KolomKop { text: scherm.s.KolOrbReductie; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            KolomKop { text: scherm.s.KolInvloed; Layout.fillWidth: true; Layout.preferredWidth: 1 }
        }

        ListView {
            objectName: tabel.naam
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: tabel.onderMarge
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Rows are made when their tab is shown, not all eight tabs' at opening.
            model: tabel.visible ? tabel.rijen : null
            ScrollBar.vertical: ScrollBar {}
            delegate: RowLayout {
                id: regel
                required property var modelData
                width: ListView.view.width
                spacing: 0
                RowLayout {
                    // A layout in a layout fills its width unless told not to.
                    Layout.fillWidth: false
                    Layout.preferredWidth: scherm.kolommen[0]
                    Layout.topMargin: 3
                    Layout.bottomMargin: 3
                    spacing: 6
                    Label {
                        objectName: "puntNaam"
                        text: regel.modelData.naam
                        font.pixelSize: Stijl.tekstGrootte
                        elide: Text.ElideRight
                        Layout.maximumWidth: scherm.kolommen[0] - 30
                    }
                    PlanetGlyphControl {
                        punt: regel.modelData.punt
                        kleur: scherm.U.Universal.baseHighColor
                        opacity: 0.7
                        Layout.preferredWidth: 16
                        Layout.preferredHeight: 16
                    }
                    Item { Layout.fillWidth: true }
                }
                GecentreerdeVink {
                    Layout.preferredWidth: scherm.kolommen[1]
                    naam: "gebruikVink"
                    toegankelijkeNaam: scherm.s.KolGebruik + " " + regel.modelData.naam
                    checked: regel.modelData.gebruikPlaneet
                    onToggled: regel.modelData.gebruikPlaneet = checked
                }
                GecentreerdeVink {
                    Layout.preferredWidth: scherm.kolommen[2]
                    naam: "toonVink"
                    toegankelijkeNaam: scherm.s.KolToon + " " + regel.modelData.naam
                    checked: regel.modelData.tonenInTekening
                    onToggled: regel.modelData.tonenInTekening = checked
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: reductie.implicitHeight
                    DecimaalSpinBox {
                        id: reductie
                        anchors.horizontalCenter: parent.horizontalCenter
                        objectName: "orbReductieVeld"
                        width: 90
                        font.pixelSize: Stijl.tekstGrootte
                        van: 0
                        tot: scherm.vm.orbReductieTot
                        stap: 5
                        decimalen: 0
                        waarde: regel.modelData.orbReductie
                        onBewerkt: (w) => regel.modelData.orbReductie = Math.round(w)
                    }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    implicitHeight: invloed.implicitHeight
                    DecimaalSpinBox {
                        id: invloed
                        anchors.horizontalCenter: parent.horizontalCenter
                        objectName: "invloedVeld"
                        width: 90
                        font.pixelSize: Stijl.tekstGrootte
                        van: 0
                        tot: scherm.vm.invloedTot
                        stap: 0.5
                        decimalen: 1
                        waarde: regel.modelData.invloed
                        onBewerkt: (w) => regel.modelData.invloed = w
                    }
                }
            }
        }
    }

    // The title band and the settings below span the window, as on the other settings panels.
    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            objectName: "schermKop"
            titel: scherm.s.TitelPlaneetInstellingen
            metTerugKnop: false
        }

        ColumnLayout {
            Layout.fillHeight: true
            Layout.fillWidth: true
            spacing: 0

            Label {
                objectName: "foutmelding"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 6
                visible: scherm.vm.heeftFoutmelding
                text: scherm.vm.foutmelding
                color: Stijl.foutTekst
                wrapMode: Text.Wrap
            }

            // Eight tabs do not fit beside each other at the smallest window: the row wraps.
            Flow {
                id: tabs
                objectName: "planeetTabs"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 8
                Repeater {
                    model: [
                        ["tabPlaneten", scherm.s.Planeten], ["tabAsteroiden", scherm.s.HeaderAsteroiden],
                        ["tabPlutoiden", scherm.s.Plutoiden], ["tabCentauren", scherm.s.HeaderCentauren],
                        ["tabMaanpunten", scherm.s.HeaderMaangerelateerd], ["tabHoeken", scherm.s.HeaderLijnachtigePunten],
                        ["tabBerekend", scherm.s.HeaderBerekendePunten], ["tabSterren", scherm.s.HeaderVasteSterren]
                    ]
                    delegate: TabKnop {
                        required property int index
                        required property var modelData
                        objectName: modelData[0]
                        text: modelData[1]
                        checked: index === scherm.vm.actiefTabIndex
                        onClicked: scherm.vm.actiefTabIndex = index
                    }
                }
            }

            TabInhoud {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8

                StackLayout {
                    anchors.fill: parent
                    currentIndex: scherm.vm.actiefTabIndex

                    PuntTabel { naam: "planetenLijst"; rijen: scherm.vm.planeten }
                    PuntTabel { naam: "asteroidenLijst"; rijen: scherm.vm.asteroiden }
                    PuntTabel { naam: "plutoidenLijst"; rijen: scherm.vm.plutoiden }
                    PuntTabel { naam: "centaurenLijst"; rijen: scherm.vm.centauren }

                    ColumnLayout {
                        spacing: 0
                        PuntTabel {
                            naam: "maanpuntenLijst"
                            rijen: scherm.vm.maanpunten
                            onderMarge: 4
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 8
                            Layout.rightMargin: 8
                            Layout.topMargin: 4
                            Layout.bottomMargin: 8
                            spacing: 4
                            CheckBox {
                                id: wareNode
                                objectName: "wareNodeVink"
                                // With a text the style puts the indicator at the start.
                                text: scherm.s.CheckboxWarePositieKnoop
                                Layout.fillWidth: true
                                checked: scherm.vm.gebruikWareNode
                                onToggled: scherm.vm.gebruikWareNode = checked
                                Accessible.name: text
                                contentItem: Label {
                                    text: wareNode.text
                                    font.pixelSize: Stijl.tekstGrootte
                                    wrapMode: Text.Wrap
                                    leftPadding: wareNode.indicator.width + wareNode.spacing
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                            CheckBox {
                                id: wareZwarteMaan
                                objectName: "wareZwarteMaanVink"
                                // With a text the style puts the indicator at the start.
                                text: scherm.s.CheckboxWarePositieZwarteMaan
                                Layout.fillWidth: true
                                checked: scherm.vm.gebruikWareZwarteMaan
                                onToggled: scherm.vm.gebruikWareZwarteMaan = checked
                                Accessible.name: text
                                contentItem: Label {
                                    text: wareZwarteMaan.text
                                    font.pixelSize: Stijl.tekstGrootte
                                    wrapMode: Text.Wrap
                                    leftPadding: wareZwarteMaan.indicator.width + wareZwarteMaan.spacing
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }

                    PuntTabel { naam: "hoekenLijst"; rijen: scherm.vm.hoeken }
                    PuntTabel { naam: "berekendLijst"; rijen: scherm.vm.berekendePunten }

                    // ---- Fixed stars -------------------------------------------------------------
                    ColumnLayout {
                        spacing: 0
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 8
                            Layout.rightMargin: 8
                            Layout.topMargin: 8
                            Layout.bottomMargin: 2
                            spacing: 0
                            KolomKop {
                                text: scherm.s.KolSter
                                font.bold: true
                                horizontalAlignment: Text.AlignLeft
                                Layout.fillWidth: true
                            }
                            KolomKop { text: scherm.s.KolToon; Layout.preferredWidth: 75 }
                        }
                        ListView {
                            objectName: "sterrenLijst"
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.leftMargin: 8
                            Layout.rightMargin: 8
                            Layout.bottomMargin: 8
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            model: visible ? scherm.vm.vasteSterren : null
                            ScrollBar.vertical: ScrollBar {}
                            delegate: RowLayout {
                                id: ster
                                required property var modelData
                                width: ListView.view.width
                                spacing: 0
                                Label {
                                    objectName: "sterNaam"
                                    text: ster.modelData.naam
                                    font.pixelSize: Stijl.tekstGrootte
                                    elide: Text.ElideRight
                                    Layout.fillWidth: true
                                    Layout.topMargin: 3
                                    Layout.bottomMargin: 3
                                }
                                GecentreerdeVink {
                                    Layout.preferredWidth: 75
                                    naam: "sterVink"
                                    toegankelijkeNaam: scherm.s.KolToon + " " + ster.modelData.naam
                                    checked: ster.modelData.tonen
                                    onToggled: ster.modelData.tonen = checked
                                }
                            }
                        }
                    }
                }
            }

            RowLayout {
                Layout.margins: 8
                spacing: 8
                Button {
                    objectName: "standaardKnop"
                    text: scherm.s.ButtonStandaard
                    enabled: scherm.vm.standaardCommand.canExecute
                    onClicked: scherm.vm.standaardCommand.execute()
                    Accessible.name: text
                }
                Button {
                    objectName: "opslaanKnop"
                    text: scherm.s.Opslaan
                    Layout.minimumWidth: 90
                    enabled: scherm.vm.opslaanCommand.canExecute
                    onClicked: scherm.vm.opslaanCommand.execute()
                    Accessible.name: text
                }
                Button {
                    objectName: "annuleerKnop"
                    text: scherm.s.Annuleren
                    Layout.minimumWidth: 90
                    enabled: scherm.vm.terugCommand.canExecute
                    onClicked: scherm.vm.terugCommand.execute()
                    Accessible.name: text
                }
            }
        }
    }
}
