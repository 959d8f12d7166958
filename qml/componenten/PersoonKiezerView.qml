pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The person picker: its title (what the chosen chart is for), a folder filter, the persons
// of that folder as cards, the charts of the chosen person, and Ok and Cancel. The picker
// keeps its own size (300 to 500 wide, at least 250 high) centred in whatever hosts it. It
// holds the keyboard while it is shown: Tab and Shift+Tab go round its own controls, Enter
// is Ok (also on a closed drop-down list) and Escape Cancel, from wherever the keyboard is
// in it. The selections live in the view model.
FocusScope {
    id: root
    objectName: "PersoonKiezerView"
    required property PersoonKiezerViewModel vm

    focus: true
    Keys.onReturnPressed: (e) => root.bevestig(e)
    Keys.onEnterPressed: (e) => root.bevestig(e)
    Keys.onEscapePressed: if (root.vm.annuleerCommand.canExecute) root.vm.annuleerCommand.execute()
    Keys.onTabPressed: (e) => root.tab(e, true)
    Keys.onBacktabPressed: (e) => root.tab(e, false)
    function bevestig(e) {
        if (root.vm.okCommand.canExecute)
            root.vm.okCommand.execute()
        else
            e.accepted = false
    }
    // Enter on a drop-down list: its own while the list is open, else Ok.
    function bevestigOp(lijst, e) {
        if (lijst.popup.visible)
            e.accepted = false
        else
            root.bevestig(e)
    }
    Component.onCompleted: forceActiveFocus()
    // Its own size with a margin, for a screen that lays it over itself (the two-wheel screen).
    implicitWidth: kiezer.implicitWidth + 24
    implicitHeight: kiezer.implicitHeight + 24

    // The next (or previous) control of the window's tab chain that lies in the picker: past
    // its last control Tab comes back to its first, not to the tool bar behind it.
    function binnen(item) {
        for (let i = item; i !== null; i = i.parent)
            if (i === root) return true
        return false
    }
    function tab(e, vooruit) {
        let volgende = root.Window.activeFocusItem
        // The chain goes round the whole window once at most.
        for (let stap = 0; stap < 500 && volgende !== null; ++stap) {
            volgende = volgende.nextItemInFocusChain(vooruit)
            if (volgende !== null && binnen(volgende)) {
                volgende.forceActiveFocus(vooruit ? Qt.TabFocusReason : Qt.BacktabFocusReason)
                break
            }
        }
        e.accepted = true
    }

    Item {
        id: kiezer
        objectName: "kiezer"
        anchors.centerIn: parent
        implicitWidth: 500
        implicitHeight: kader.implicitHeight
        width: Math.max(300, Math.min(implicitWidth, root.width - 24))
        height: Math.max(250, Math.min(implicitHeight, root.height - 24))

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
                        Keys.onTabPressed: (e) => root.tab(e, true)
                        Keys.onBacktabPressed: (e) => root.tab(e, false)
                        Keys.onReturnPressed: (e) => root.bevestigOp(mapKeuze, e)
                        Keys.onEnterPressed: (e) => root.bevestigOp(mapKeuze, e)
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
                    // As tall as its cards, up to 220; then it scrolls.
                    Layout.preferredHeight: Math.min(220, kaarten.contentHeight + 6)
                    Layout.maximumHeight: 220
                    Layout.minimumHeight: 60
                    color: "transparent"
                    border.width: 1
                    // The accent while the cards have the keyboard.
                    border.color: kaarten.activeFocus ? U.Universal.accent : U.Universal.baseMediumLowColor
                    GridView {
                        id: kaarten
                        objectName: "PersonenKaarten"
                        Keys.onTabPressed: (e) => root.tab(e, true)
                        Keys.onBacktabPressed: (e) => root.tab(e, false)
                        // The arrows choose the card beside, above or below the chosen one, as
                        // a click does; with none chosen, the first.
                        Keys.onLeftPressed: kies(-1)
                        Keys.onRightPressed: kies(1)
                        Keys.onUpPressed: kies(-kolommen)
                        Keys.onDownPressed: kies(kolommen)
                        function kies(stap) {
                            const nu = root.vm.geselecteerdePersoonIndex
                            const volgende = nu < 0 ? 0 : nu + stap
                            if (volgende >= 0 && volgende < count)
                                root.vm.geselecteerdePersoon = root.vm.personen.at(volgende)
                        }
                        anchors.fill: parent
                        anchors.margins: 2
                        clip: true
                        // Cards side by side, wrapping to the next line, as many as leave each
                        // room for a first name and a last name with its particles.
                        readonly property int kolommen: Math.max(1, Math.floor(width / 130))
                        cellWidth: Math.floor(width / kolommen)
                        cellHeight: 34
                        model: root.vm.personen
                        currentIndex: root.vm.geselecteerdePersoonIndex
                        // The chosen card is in view, also one the arrows chose beyond the edge.
                        onCurrentIndexChanged: if (currentIndex >= 0) positionViewAtIndex(currentIndex, GridView.Contain)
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
                            leftPadding: 4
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
                                PersoonKaartNaam {
                                    width: kaart.availableWidth - 12 - 4
                                    anchors.verticalCenter: parent.verticalCenter
                                    rij: kaart.modelData
                                    aangewezen: kaart.hovered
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
                            Keys.onTabPressed: (e) => root.tab(e, true)
                            Keys.onBacktabPressed: (e) => root.tab(e, false)
                            Keys.onReturnPressed: (e) => root.bevestigOp(kaartKeuze, e)
                            Keys.onEnterPressed: (e) => root.bevestigOp(kaartKeuze, e)
                            anchors.left: parent.left
                            anchors.right: parent.right
                            font.pixelSize: Stijl.tekstGrootte
                            model: root.vm.horoscopenVanPersoon
                            gekozen: root.vm.geselecteerdeHoroscoopIndex
                            plaatshouder: root.vm.horoscoopPlaatshouder
                            displayText: root.vm.geselecteerdeHoroscoop ? root.vm.geselecteerdeHoroscoop.label : plaatshouder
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
                        Keys.onTabPressed: (e) => root.tab(e, true)
                        Keys.onBacktabPressed: (e) => root.tab(e, false)
                        text: Strings.Ok
                        Layout.minimumWidth: 70
                        enabled: root.vm.okCommand.canExecute
                        onClicked: root.vm.okCommand.execute()
                        Accessible.name: text
                    }
                    Button {
                        objectName: "Annuleer"
                        Keys.onTabPressed: (e) => root.tab(e, true)
                        Keys.onBacktabPressed: (e) => root.tab(e, false)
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
}
