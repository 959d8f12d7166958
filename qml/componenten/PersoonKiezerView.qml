pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The person picker: its title (what the chosen chart is for), a folder filter, the persons
// of that folder as cards, the charts of the chosen person, and Ok and Cancel; Enter is Ok
// and Escape Cancel, from wherever the keyboard is in it. The selections live in the view
// model.
Item {
    id: root
    objectName: "PersoonKiezerView"
    required property PersoonKiezerViewModel vm

    focus: true
    Keys.onReturnPressed: (e) => root.bevestig(e)
    Keys.onEnterPressed: (e) => root.bevestig(e)
    Keys.onEscapePressed: if (root.vm.annuleerCommand.canExecute) root.vm.annuleerCommand.execute()
    function bevestig(e) {
        if (root.vm.okCommand.canExecute)
            root.vm.okCommand.execute()
        else
            e.accepted = false
    }
    Component.onCompleted: forceActiveFocus()

    implicitWidth: 420
    implicitHeight: kader.implicitHeight
    width: Math.max(300, Math.min(500, implicitWidth))
    height: Math.max(250, implicitHeight)

    // The drop shadow (offset 0, 6; blur 18; black at half opacity), as rings that fade out.
    Repeater {
        model: 6
        Rectangle {
            required property int index
            x: kader.x - index * 3
            y: kader.y + 6 - index * 3
            width: kader.width + index * 6
            height: kader.height + index * 6
            radius: 6 + index * 3
            color: "transparent"
            border.width: 3
            border.color: Qt.rgba(0, 0, 0, 0.5 * (6 - index) / 21)
        }
    }

    Rectangle {
        id: kader
        anchors.fill: parent
        implicitHeight: inhoud.implicitHeight + 24
        radius: 6
        border.width: 1
        border.color: U.Universal.baseMediumLowColor
        color: U.Universal.chromeMediumColor

        ColumnLayout {
            id: inhoud
            anchors.fill: parent
            anchors.margins: 12
            spacing: 8

            Label {
                objectName: "Titel"
                Layout.fillWidth: true
                text: root.vm.schermTitel
                font.pixelSize: Stijl.kopGrootte
                font.weight: Font.DemiBold
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            RowLayout {
                spacing: 8
                Label {
                    text: Strings.LabelKijkenIn
                    font.pixelSize: Stijl.tekstGrootte
                    Layout.alignment: Qt.AlignVCenter
                }
                KeuzeLijst {
                    id: mapKeuze
                    objectName: "MapKeuze"
                    Layout.preferredWidth: 200
                    font.pixelSize: Stijl.tekstGrootte
                    model: root.vm.mapItems
                    gekozen: root.vm.geselecteerdMapItemIndex
                    displayText: currentIndex >= 0 && root.vm.geselecteerdMapItem ? root.vm.geselecteerdMapItem.weergavenaam : ""
                    onActivated: index => root.vm.geselecteerdMapItem = root.vm.mapItems.at(index)
                    Accessible.name: Strings.LabelKijkenIn
                    delegate: ItemDelegate {
                        id: mapRegel
                        required property var modelData
                        required property int index
                        objectName: "mapItem_" + index
                        width: mapKeuze.width
                        highlighted: mapKeuze.highlightedIndex === index
                        contentItem: Row {
                            spacing: 4
                            Item {
                                objectName: "inspringing"
                                width: 14
                                height: 1
                                visible: mapRegel.modelData.isSub
                            }
                            Label {
                                objectName: "icoon"
                                text: mapRegel.modelData.icoon
                                font.pixelSize: Stijl.kleinGrootte
                                visible: !mapRegel.modelData.isSentinel
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Label {
                                text: mapRegel.modelData.weergavenaam
                                font.pixelSize: Stijl.tekstGrootte
                            }
                        }
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumHeight: 220
                Layout.minimumHeight: 60
                color: "transparent"
                border.width: 1
                border.color: U.Universal.baseMediumLowColor
                GridView {
                    id: kaarten
                    objectName: "PersonenKaarten"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    // As many columns of at least 150 as fit, sharing the width; a name that is
                    // still too long takes a second line.
                    readonly property int kolommen: Math.max(1, Math.floor(width / 150))
                    cellWidth: Math.floor(width / kolommen)
                    cellHeight: 34
                    model: root.vm.personen
                    currentIndex: root.vm.geselecteerdePersoonIndex
                    activeFocusOnTab: true
                    Accessible.name: Strings.HeaderPersonen
                    ScrollBar.vertical: ScrollBar {}
                    delegate: ItemDelegate {
                        id: kaart
                        required property var modelData
                        required property int index
                        objectName: "persoon_" + modelData.persoonId
                        width: kaarten.cellWidth - 4
                        height: kaarten.cellHeight - 2
                        padding: 2
                        focusPolicy: Qt.NoFocus
                        highlighted: index === root.vm.geselecteerdePersoonIndex
                        onClicked: root.vm.geselecteerdePersoon = modelData
                        Accessible.name: modelData.naam
                        contentItem: Row {
                            spacing: 4
                            // The person glyph, drawn: the glyph font has no emoji.
                            Icoon {
                                width: 12
                                height: 12
                                geometrie: "M12 12 A4 4 0 1 0 12 4 A4 4 0 1 0 12 12 Z M4 21 C4 14 20 14 20 21 Z"
                                kleur: U.Universal.foreground
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            // A name cut short shows whole while the pointer rests on its card.
                            Label {
                                objectName: "naam"
                                width: kaart.width - 4 - 16 - 4
                                text: kaart.modelData.naam
                                ToolTip.visible: kaart.hovered && truncated
                                ToolTip.text: text
                                font.pixelSize: Stijl.kleinGrootte
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                anchors.verticalCenter: parent.verticalCenter
                            }
                        }
                    }
                }
            }

            RowLayout {
                GroupBox {
                    title: Strings.MenuHoroscoop
                    Layout.minimumWidth: 200
                    Layout.fillWidth: true
                    KeuzeLijst {
                        id: kaartKeuze
                        objectName: "HoroscoopKeuze"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        font.pixelSize: Stijl.tekstGrootte
                        model: root.vm.horoscopenVanPersoon
                        gekozen: root.vm.geselecteerdeHoroscoopIndex
                        displayText: root.vm.geselecteerdeHoroscoop ? root.vm.geselecteerdeHoroscoop.label : Strings.PlaceholderKiesHoroscoop
                        onActivated: index => root.vm.geselecteerdeHoroscoop = root.vm.horoscopenVanPersoon.at(index)
                        Accessible.name: Strings.MenuHoroscoop
                        delegate: ItemDelegate {
                            required property var modelData
                            required property int index
                            objectName: "horoscoop_" + index
                            width: kaartKeuze.width
                            text: modelData.label
                            font.pixelSize: Stijl.tekstGrootte
                            highlighted: kaartKeuze.highlightedIndex === index
                        }
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 8
                Button {
                    objectName: "Ok"
                    text: Strings.Ok
                    Layout.minimumWidth: 70
                    enabled: root.vm.okCommand.canExecute
                    onClicked: root.vm.okCommand.execute()
                    Accessible.name: text
                }
                Button {
                    objectName: "Annuleer"
                    text: Strings.Annuleer
                    Layout.minimumWidth: 90
                    enabled: root.vm.annuleerCommand.canExecute
                    onClicked: root.vm.annuleerCommand.execute()
                    Accessible.name: text
                }
                Button {
                    objectName: "Help"
                    text: Strings.MenuHelp
                    Layout.preferredWidth: 60
                    enabled: false
                    Accessible.name: text
                    UitTip { objectName: "HelpTip"; tekst: Strings.TooltipHelpPersoonKiezer }
                }
            }
        }
    }
}
