import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// Qt 6.4's Loader makes its item in a context of its own, so this file's components cannot be
// bound to it (pragma ComponentBehavior: Bound, which lets qmllint see a component reach the
// file's ids): the lines of its components that read ids of the file say so to the check.

// The side bar of the main window: the search box, the persons grouped by folder (or,
// while a search is entered, the matching persons), and the charts of the selected person.
// The folder tree is one flat list of the view model (`regels`): a folder header, then,
// while it is open, its persons and subfolders; only what is on screen gets a delegate.
Item {
    id: root
    objectName: "Root"
    required property PersonenLijstViewModel vm

    // The accent background of a selected person ("geselecteerd").
    readonly property color geselecteerdKleur: Qt.rgba(U.Universal.accent.r, U.Universal.accent.g, U.Universal.accent.b, 0.6)

    // The lock of a folder header, closed or open, which names itself while the pointer
    // rests on it.
    component SlotTeken: Control {
        id: slotTeken
        property string geometrie
        property color kleur
        property string tip
        property real maat: 12
        padding: 0
        hoverEnabled: true
        Accessible.name: tip
        ToolTip.visible: hovered
        ToolTip.text: tip
        contentItem: Icoon {
            geometrie: slotTeken.geometrie
            kleur: slotTeken.kleur
            implicitWidth: slotTeken.maat
            implicitHeight: slotTeken.maat
        }
    }

    component PlatteKnop: Button {
        id: platteKnop
        flat: true
        background: Rectangle { color: platteKnop.down ? U.Universal.baseLowColor : "transparent" }
    }

    // A person row of the folder tree: the name alone.
    component PersoonKnop: Button {
        id: knop
        required property var rij
        property int tekstGrootte: 12
        Layout.fillWidth: true
        width: ListView.view ? ListView.view.width : implicitWidth
        leftPadding: 4
        rightPadding: leftPadding
        topPadding: 2
        bottomPadding: topPadding
        // A reused row is let go of its person when the rows are read anew, for a moment
        // before it gets the next one: the bindings read nothing of no person.
        objectName: "persoon_" + (rij ? rij.persoonId : "")
        Accessible.name: rij ? rij.naam : ""
        onClicked: if (rij) root.vm.kiesPersoonCommand.execute(rij) // qmllint disable unqualified
        // The person's own actions: a right click or the menu key.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: root.toonPersoonMenu(knop) // qmllint disable unqualified
        }
        Keys.onMenuPressed: root.toonPersoonMenu(knop) // qmllint disable unqualified
        background: Rectangle {
            color: knop.rij && knop.rij.isGeselecteerd ? root.geselecteerdKleur
                 : knop.down ? knop.U.Universal.baseMediumLowColor : knop.U.Universal.baseLowColor
        }
        contentItem: Label {
            text: knop.rij ? knop.rij.naam : ""
            font.pixelSize: knop.tekstGrootte
            elide: Text.ElideRight
        }
    }

    // A search result: the name and, under it, the folder.
    component GevondenKnop: PersoonKnop {
        id: gevonden
        leftPadding: 6
        topPadding: 4
        contentItem: Column {
            spacing: 1
            Label {
                width: parent.width
                text: gevonden.rij ? gevonden.rij.naam : ""
                font.pixelSize: gevonden.tekstGrootte
                elide: Text.ElideRight
            }
            Label {
                width: parent.width
                text: gevonden.rij ? gevonden.rij.mapLabel : ""
                font.pixelSize: Stijl.tabelGrootte
                opacity: 0.5
                elide: Text.ElideRight
            }
        }
    }

    // One menu for every person row; it acts on the row it was opened for.
    property var menuRij: null
    function toonPersoonMenu(knop) {
        menuRij = knop.rij
        persoonMenu.popup(knop)
    }
    Menu {
        id: persoonMenu
        objectName: "PersoonMenu"
        MenuItem {
            objectName: "VerwijderPersoon"
            text: Strings.Verwijderen
            onTriggered: root.vm.verwijderPersoonCommand.execute(root.menuRij)
        }
    }

    ColumnLayout {
        id: raster
        anchors.fill: parent
        anchors.margins: 6
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            spacing: 4
            TextField {
                id: zoekveld
                objectName: "Zoekveld"
                Layout.fillWidth: true
                text: root.vm.zoekterm
                placeholderText: Strings.ZoekPersoon
                Accessible.name: Strings.ZoekPersoon
                onTextEdited: root.vm.zoekterm = text
            }
            PlatteKnop {
                objectName: "Vernieuwen"
                text: "↻"
                font.pixelSize: Stijl.kopGrootte
                leftPadding: 6; rightPadding: 6; topPadding: 4; bottomPadding: 4
                enabled: root.vm.refreshCommand.canExecute
                onClicked: root.vm.refreshCommand.execute()
                ToolTip.visible: hovered
                ToolTip.text: Strings.TooltipVernieuwen
                Accessible.name: Strings.TooltipVernieuwen
            }
        }

        // A failed read of the persons; the lists keep what they showed.
        Label {
            objectName: "Foutmelding"
            Layout.fillWidth: true
            Layout.bottomMargin: 6
            visible: root.vm.heeftFoutmelding
            text: root.vm.foutmelding
            color: Stijl.foutTekst
            font.pixelSize: Stijl.kleinGrootte
            wrapMode: Text.Wrap
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: mappenBoom
                objectName: "MappenBoom"
                anchors.fill: parent
                visible: !root.vm.isZoekActief
                clip: true
                model: root.vm.regels
                reuseItems: true
                ScrollBar.vertical: ScrollBar {}
                delegate: Loader {
                    id: regel
                    required property var modelData
                    width: mappenBoom.width // qmllint disable unqualified
                    sourceComponent: modelData.isPersoon ? persoonRegel : groepRegel

                    // The two kinds of row, made in the row's own context (they read its data).
                    Component {
                        id: groepRegel
                        PlatteKnop {
                            id: kop
                            readonly property var groep: regel.modelData // qmllint disable unqualified
                            readonly property bool sub: groep ? groep.isSub : false
                            objectName: "groep_" + (groep ? groep.naam : "")
                            leftPadding: sub ? 12 : 4
                            rightPadding: 4
                            topPadding: sub ? 4 : 5
                            bottomPadding: topPadding
                            Accessible.name: groep ? groep.naam : ""
                            onClicked: root.vm.wisselGroepCommand.execute(groep) // qmllint disable unqualified
                            contentItem: RowLayout {
                                spacing: 4
                                Label {
                                    text: kop.groep && kop.groep.isOpen ? "▼" : "▶"
                                    font.pixelSize: kop.sub ? 8 : 9
                                    opacity: kop.sub ? 0.6 : 0.7
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                Icoon {
                                    objectName: "mapIcoon"
                                    geometrie: kop.sub ? Stijl.openMapGeometry : Stijl.mapGeometry
                                    kleur: kop.U.Universal.foreground
                                    implicitWidth: kop.sub ? 13 : 15
                                    implicitHeight: implicitWidth
                                    opacity: 0.8
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                Label {
                                    text: kop.groep ? kop.groep.naam : ""
                                    font.pixelSize: kop.sub ? Stijl.kleinGrootte : Stijl.tekstGrootte
                                    font.weight: kop.sub ? Font.Bold : Font.DemiBold
                                    elide: Text.ElideRight
                                    Layout.maximumWidth: kop.availableWidth - 60
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                SlotTeken {
                                    objectName: "slot"
                                    visible: kop.groep ? kop.groep.isVergrendeld : false
                                    geometrie: Stijl.slotGeometry
                                    kleur: kop.U.Universal.foreground
                                    maat: kop.sub ? 11 : 12
                                    tip: Strings.TooltipMapVergrendeld
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                SlotTeken {
                                    objectName: "open"
                                    visible: kop.groep ? kop.groep.isOntgrendeld : false
                                    geometrie: Stijl.slotOpenGeometry
                                    kleur: kop.U.Universal.foreground
                                    maat: kop.sub ? 11 : 12
                                    opacity: 0.6
                                    tip: Strings.TooltipMapOntgrendeld
                                    Layout.alignment: Qt.AlignVCenter
                                }
                                Item { Layout.fillWidth: true }
                            }
                        }
                    }

                    Component {
                        id: persoonRegel
                        Item {
                            readonly property var rij: regel.modelData // qmllint disable unqualified
                            implicitHeight: knop.implicitHeight + 1
                            PersoonKnop {
                                id: knop
                                x: rij && rij.inSubgroep ? 20 : 12
                                y: 1
                                width: parent.width - x
                                rij: parent.rij
                                tekstGrootte: rij && rij.inSubgroep ? 11 : 12
                            }
                        }
                    }
                }
            }

            ListView {
                id: zoekLijst
                objectName: "Zoekresultaten"
                anchors.fill: parent
                visible: root.vm.isZoekActief
                clip: true
                spacing: 1
                model: root.vm.zoekresultaten
                reuseItems: true
                ScrollBar.vertical: ScrollBar {}
                delegate: GevondenKnop {
                    required property var modelData
                    rij: modelData
                }
            }
        }

        Rectangle {
            id: kaartPaneel
            objectName: "KaartPaneel"
            Layout.fillWidth: true
            Layout.topMargin: 4
            Layout.preferredHeight: Weergaven.horoscoopPaneelHoogte(raster.height)
            visible: root.vm.toonHoroscopen
            color: "transparent"
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 1
                color: U.Universal.baseLowColor
            }
            ColumnLayout {
                anchors.fill: parent
                anchors.topMargin: 6
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "PersoonNaam"
                        Layout.fillWidth: true
                        Layout.leftMargin: 2
                        Layout.bottomMargin: 2
                        text: root.vm.geselecteerdePersoonNaam
                        font.pixelSize: Stijl.kleinGrootte
                        font.weight: Font.DemiBold
                        opacity: 0.7
                        elide: Text.ElideRight
                    }
                    PlatteKnop {
                        objectName: "SluitHoroscopen"
                        text: "✕"
                        font.pixelSize: Stijl.tabelGrootte
                        leftPadding: 6; rightPadding: 6; topPadding: 2; bottomPadding: 2
                        onClicked: root.vm.sluitHoroscopenCommand.execute()
                        ToolTip.visible: hovered
                        ToolTip.text: Strings.Sluiten
                        Accessible.name: Strings.Sluiten
                    }
                }
                ListView {
                    id: kaartLijst
                    objectName: "Horoscopen"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 1
                    model: root.vm.horoscopenVanPersoon
                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                    delegate: PlatteKnop {
                        id: kaartKnop
                        required property var modelData
                        // The rows of the charts go when the person's charts are read anew; a
                        // delegate may outlive its row for a moment.
                        objectName: "kaart_" + (modelData ? modelData.id : "")
                        width: kaartLijst.width // qmllint disable unqualified
                        leftPadding: 6; rightPadding: 6; topPadding: 4; bottomPadding: 4
                        Accessible.name: modelData ? modelData.label : ""
                        onClicked: if (modelData) root.vm.openHoroscoopCommand.execute(modelData) // qmllint disable unqualified
                        contentItem: Column {
                            spacing: 1
                            Label {
                                width: parent.width
                                text: kaartKnop.modelData ? kaartKnop.modelData.label : ""
                                font.pixelSize: Stijl.tekstGrootte
                                font.weight: Font.Medium
                                elide: Text.ElideRight
                            }
                            Label {
                                width: parent.width
                                text: kaartKnop.modelData ? kaartKnop.modelData.typeNaam : ""
                                font.pixelSize: Stijl.tabelGrootte
                                opacity: 0.6
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
