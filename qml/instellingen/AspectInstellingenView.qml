pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The aspect settings, the width of the window: the title band, the error line of a failed save,
// three tabs (general: the sign option and the colour of each aspect kind, with a swatch
// that opens the palette and the hex text; the major and the minor aspects under headings
// that stay while the rows scroll) and the default, save and cancel buttons.
Item {
    id: scherm
    objectName: "aspectInstellingenView"
    required property AspectInstellingenViewModel vm
    readonly property var s: vm.Strings

    // The columns of the aspect tables: aspect, use, show, angle, orb (the rest).
    // Wide enough for the longest name and heading of the four languages ("Anderthalbquadrat",
    // "Verwenden").
    readonly property var kolommen: [170, 72, 72]

    component KolomKop: Label {
        font.pixelSize: Stijl.kleinGrootte
        opacity: 0.6
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    // One tab of aspects: the heading row and the scrolling rows.
    component AspectTabel: ColumnLayout {
        id: tabel
        property var rijen
        property real hoekBreedte: 55
        property string naam
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.topMargin: 6
            Layout.bottomMargin: 2
            spacing: 0
            KolomKop {
                text: scherm.s.KolAspect
                font.bold: true
                horizontalAlignment: Text.AlignLeft
                Layout.preferredWidth: scherm.kolommen[0]
            }
            KolomKop { text: scherm.s.KolGebruik; Layout.preferredWidth: scherm.kolommen[1] }
            KolomKop { text: scherm.s.KolToon; Layout.preferredWidth: scherm.kolommen[2] }
            KolomKop { text: scherm.s.KolHoek; Layout.preferredWidth: tabel.hoekBreedte }
            KolomKop { text: scherm.s.KolOrb; Layout.fillWidth: true }
        }

        ListView {
            objectName: tabel.naam
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 8
            Layout.rightMargin: 8
            Layout.bottomMargin: 8
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            // Rows are made when their tab is shown, not every tab's at opening.
            model: tabel.visible ? tabel.rijen : null
            ScrollBar.vertical: ScrollBar {}
            delegate: RowLayout {
                id: regel
                required property var modelData
                required property int index
                width: ListView.view.width
                spacing: 0
                RowLayout {
                    // A layout in a layout fills its width unless told not to.
                    Layout.fillWidth: false
                    Layout.preferredWidth: scherm.kolommen[0]
                    Layout.topMargin: 3
                    Layout.bottomMargin: 3
                    spacing: 4
                    Label {
                        objectName: "aspectNaam"
                        text: regel.modelData.naam
                        font.pixelSize: Stijl.tekstGrootte
                        font.weight: Font.Medium
                        elide: Text.ElideRight
                        Layout.maximumWidth: scherm.kolommen[0] - 40
                    }
                    Label {
                        text: regel.modelData.symbool
                        font.pixelSize: Stijl.tekstGrootte
                        opacity: 0.7
                    }
                    Item { Layout.fillWidth: true }
                }
                Item {
                    Layout.preferredWidth: scherm.kolommen[1]
                    implicitHeight: gebruik.implicitHeight
                    CheckBox {
                        id: gebruik
                        objectName: "gebruikVink"
                        anchors.horizontalCenter: parent.horizontalCenter
                        checked: regel.modelData.gebruikAspect
                        onToggled: regel.modelData.gebruikAspect = checked
                        Accessible.name: scherm.s.KolGebruik + " " + regel.modelData.naam
                    }
                }
                Item {
                    Layout.preferredWidth: scherm.kolommen[2]
                    implicitHeight: toon.implicitHeight
                    CheckBox {
                        id: toon
                        objectName: "toonVink"
                        anchors.horizontalCenter: parent.horizontalCenter
                        checked: regel.modelData.tonenInTekening
                        onToggled: regel.modelData.tonenInTekening = checked
                        Accessible.name: scherm.s.KolToon + " " + regel.modelData.naam
                    }
                }
                Label {
                    objectName: "hoek"
                    text: regel.modelData.hoek
                    font.pixelSize: Stijl.tekstGrootte
                    horizontalAlignment: Text.AlignHCenter
                    Layout.preferredWidth: tabel.hoekBreedte
                }
                Item {
                    Layout.fillWidth: true
                    implicitHeight: orb.implicitHeight
                    DecimaalSpinBox {
                        id: orb
                        objectName: "orbVeld"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 90
                        font.pixelSize: Stijl.tekstGrootte
                        van: 0
                        tot: regel.modelData.orbTot
                        stap: 0.5
                        decimalen: 1
                        waarde: regel.modelData.orb
                        onBewerkt: (w) => regel.modelData.orb = w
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
            titel: scherm.s.AspectInstellingen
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

            TabBalk {
                id: tabs
                objectName: "aspectTabs"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.topMargin: 8
                currentIndex: scherm.vm.actiefTabIndex
                onCurrentIndexChanged: scherm.vm.actiefTabIndex = currentIndex
                TabKnop { objectName: "tabAlgemeen"; text: scherm.s.HeaderAlgemeen }
                TabKnop { objectName: "tabMajeur"; text: scherm.s.HeaderMajeureAspecten }
                TabKnop { objectName: "tabMineur"; text: scherm.s.HeaderMineureAspecten }
            }

            TabInhoud {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8

                StackLayout {
                    anchors.fill: parent
                    currentIndex: tabs.currentIndex

                    // ---- General ---------------------------------------------------------------
                    ScrollView {
                        id: algemeen
                        objectName: "algemeenPagina"
                        contentWidth: availableWidth
                        clip: true

                        ColumnLayout {
                            x: 16
                            width: algemeen.availableWidth - 32
                            spacing: 12

                            Item { Layout.preferredHeight: 4 }

                            Frame {
                                Layout.fillWidth: true
                                padding: 12
                                background: Rectangle {
                                    color: "transparent"
                                    radius: 4
                                    border.width: 1
                                    border.color: scherm.U.Universal.baseMediumLowColor
                                }
                                CheckBox {
                                    objectName: "tekenVink"
                                    text: scherm.s.CheckboxRekeningHouden
                                    font.pixelSize: Stijl.tekstGrootte
                                    checked: scherm.vm.rekeningHoudenMetTeken
                                    onToggled: scherm.vm.rekeningHoudenMetTeken = checked
                                    Accessible.name: text
                                }
                            }

                            Frame {
                                Layout.fillWidth: true
                                padding: 12
                                background: Rectangle {
                                    color: "transparent"
                                    radius: 4
                                    border.width: 1
                                    border.color: scherm.U.Universal.baseMediumLowColor
                                }
                                ColumnLayout {
                                    width: parent.width
                                    spacing: 6
                                    Label {
                                        text: scherm.s.LabelKleurPerAspect
                                        font.pixelSize: Stijl.tekstGrootte
                                        font.weight: Font.Medium
                                        Layout.bottomMargin: 4
                                    }
                                    RowLayout {
                                        Layout.fillWidth: true
                                        Layout.bottomMargin: 2
                                        spacing: 8
                                        Label {
                                            text: scherm.s.KolAspect
                                            font.pixelSize: Stijl.tabelGrootte
                                            opacity: 0.5
                                            Layout.fillWidth: true
                                        }
                                        Label {
                                            text: scherm.s.KolHexKleur
                                            font.pixelSize: Stijl.tabelGrootte
                                            opacity: 0.5
                                            horizontalAlignment: Text.AlignHCenter
                                            Layout.preferredWidth: 100
                                        }
                                    }
                                    Repeater {
                                        objectName: "kleurRijen"
                                        model: scherm.vm.aspectKleuren
                                        delegate: RowLayout {
                                            id: kleurRegel
                                            required property var modelData
                                            Layout.fillWidth: true
                                            Layout.topMargin: 3
                                            Layout.bottomMargin: 3
                                            spacing: 8
                                            Label {
                                                objectName: "kleurNaam"
                                                text: kleurRegel.modelData.naam
                                                font.pixelSize: Stijl.tekstGrootte
                                                elide: Text.ElideRight
                                                Layout.fillWidth: true
                                            }
                                            AbstractButton {
                                                id: staal
                                                objectName: "kleurStaal"
                                                implicitWidth: 36
                                                implicitHeight: 22
                                                Accessible.name: kleurRegel.modelData.naam + " " + kleurRegel.modelData.kleurHex
                                                background: Rectangle {
                                                    radius: 3
                                                    color: kleurRegel.modelData.kleur
                                                    border.width: staal.activeFocus || staal.hovered ? 2 : 1
                                                    border.color: scherm.U.Universal.baseMediumColor
                                                }
                                                onClicked: {
                                                    kiezer.rij = kleurRegel.modelData
                                                    kiezer.toonOnder(staal, scherm)
                                                }
                                            }
                                            TextField {
                                                objectName: "kleurHex"
                                                Layout.preferredWidth: 100
                                                text: kleurRegel.modelData.kleurHex
                                                maximumLength: 9
                                                font.family: "monospace"
                                                font.pixelSize: Stijl.tekstGrootte
                                                color: kleurRegel.modelData.isGeldig ? scherm.U.Universal.foreground : Stijl.foutTekst
                                                onTextEdited: kleurRegel.modelData.kleurHex = text
                                                Accessible.name: scherm.s.KolHexKleur + " " + kleurRegel.modelData.naam
                                            }
                                        }
                                    }
                                }
                            }

                            Item { Layout.preferredHeight: 4 }
                        }
                    }

                    // ---- Major and minor aspects ---------------------------------------------
                    AspectTabel {
                        objectName: "majeurPagina"
                        naam: "majeurLijst"
                        rijen: scherm.vm.majeureAspecten
                    }
                    AspectTabel {
                        objectName: "mineurPagina"
                        naam: "mineurLijst"
                        rijen: scherm.vm.mineureAspecten
                        hoekBreedte: 65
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

    // The palette of the colour row whose swatch was clicked.
    KleurKiezer {
        id: kiezer
        property var rij: null
        kleuren: scherm.vm.paletKleuren
        onGekozen: (kleur) => {
            if (kiezer.rij) kiezer.rij.kleur = kleur
        }
    }
}
