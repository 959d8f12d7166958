pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The history of astrology: back button and title band, one row with the level switch
// (astrologer or beginner) and the search box with its clear button, one row of era buttons that
// scrolls sideways where it is too wide, and the sections as expandable rows, the first of each
// era under the era's heading, an open section with its drawing and caption above its text once
// the drawing has come, and under the last section the credits of the drawings; or, when the
// search finds nothing, a line that says so. The view follows the view model's two scroll
// requests.
Item {
    id: scherm
    objectName: "geschiedenisView"
    required property GeschiedenisViewModel vm
    readonly property var s: vm.Strings

    Connections {
        target: scherm.vm
        function onItemGevraagd(index) { sectieLijst.positionViewAtIndex(index, ListView.Beginning) }
        function onScrollNaarBovenGevraagd() { sectieLijst.positionViewAtBeginning() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.vm.schermTitel
            commando: scherm.vm.terugCommand
        }

        // The level switch and the search box share one row, and the eras stand in one row
        // that scrolls sideways where it is too wide: the sections keep the height.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 8
            Layout.bottomMargin: 4
            spacing: 12
            RadioButton {
                objectName: "niveauAstroloog"
                text: scherm.s.EducatieAstroloog
                font.pixelSize: Stijl.tekstGrootte
                checked: scherm.vm.toonAstroloog
                Accessible.name: text
                onToggled: if (checked) scherm.vm.toonBeginner = false
            }
            RadioButton {
                objectName: "niveauBeginner"
                text: scherm.s.EducatieBeginner
                font.pixelSize: Stijl.tekstGrootte
                checked: scherm.vm.toonBeginner
                Accessible.name: text
                onToggled: if (checked) scherm.vm.toonBeginner = true
            }
            TextField {
                objectName: "zoekVeld"
                Layout.fillWidth: true
                Layout.minimumWidth: 160
                text: scherm.vm.zoekterm
                placeholderText: scherm.s.GeschiedenisZoekenPlaceholder
                Accessible.name: scherm.s.GeschiedenisZoekenPlaceholder
                font.pixelSize: Stijl.tekstGrootte
                onTextEdited: scherm.vm.zoekterm = text
            }
            Button {
                objectName: "wisKnop"
                visible: scherm.vm.kanWissen
                text: scherm.s.GeschiedenisWissen
                Accessible.name: scherm.s.GeschiedenisZoektermWissenAccessibelNaam
                ToolTip.visible: hovered
                ToolTip.text: scherm.s.GeschiedenisZoektermWissenAccessibelNaam
                onClicked: scherm.vm.wisZoekenCommand.execute()
            }
        }

        Flickable {
            id: tijdperkRol
            objectName: "tijdperkRol"
            readonly property bool teBreed: contentWidth > width
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 2
            Layout.bottomMargin: 6
            Layout.preferredHeight: tijdperkBalk.implicitHeight + (teBreed ? 12 : 0)
            contentWidth: tijdperkBalk.implicitWidth
            contentHeight: tijdperkBalk.implicitHeight
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.horizontal: ScrollBar { policy: tijdperkRol.teBreed ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
            Row {
                id: tijdperkBalk
                objectName: "tijdperkBalk"
                spacing: 4
                Repeater {
                    model: scherm.vm.tijdperken
                    delegate: Button {
                        id: tijdperkKnop
                        required property var modelData
                        required property int index
                        objectName: "tijdperk" + index
                        text: modelData.tekst
                        enabled: modelData.beschikbaar
                        horizontalPadding: 8
                        topPadding: 3
                        bottomPadding: 3
                        font.pixelSize: Stijl.tekstGrootte
                        Accessible.name: text
                        onClicked: scherm.vm.springNaarTijdperkCommand.execute(tijdperkKnop.modelData.tekst)
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Label {
                objectName: "geenResultaten"
                x: 20
                y: 16
                width: parent.width - 40
                visible: scherm.vm.geenResultaten
                text: scherm.s.GeschiedenisGeenResultaten
                opacity: 0.7
                wrapMode: Text.Wrap
                font.pixelSize: Stijl.tekstGrootte
            }

            ListView {
                id: sectieLijst
                objectName: "sectieLijst"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.bottomMargin: 16
                visible: !scherm.vm.geenResultaten
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: scherm.vm.zichtbareItems
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                // The credits of the drawings close the list, under the last section: a list
                // footer cannot be made from this file's bound components.
                delegate: Column {
                    id: sectie
                    required property var modelData
                    required property int index
                    readonly property GeschiedenisItem item: modelData
                    readonly property bool isLaatste: index === sectieLijst.count - 1
                    width: ListView.view.width - 12
                    bottomPadding: 4
                    spacing: 0
                    Label {
                        objectName: "tijdperkKop"
                        visible: sectie.item.toonTijdperkKop
                        topPadding: 12
                        bottomPadding: 4
                        text: sectie.item.tijdperk
                        font.pixelSize: 16
                        font.weight: Font.Bold
                    }
                    Rectangle {
                        visible: sectie.item.toonTijdperkKop
                        width: parent.width
                        height: 1
                        color: sectie.U.Universal.baseLowColor
                    }
                    Item { width: 1; height: 6; visible: sectie.item.toonTijdperkKop }
                    EducatiePaneel {
                        rij: sectie.item.rij
                        width: sectie.width
                        Column {
                            objectName: "afbeelding"
                            visible: sectie.item.heeftAfbeelding
                            width: parent ? parent.width : 0
                            spacing: 6
                            bottomPadding: 8
                            BeeldVlak {
                                id: beeld
                                objectName: "afbeeldingBeeld"
                                beeld: sectie.item.afbeelding
                                schaal: 2
                                // At most 360 high and the panel's width, never enlarged.
                                readonly property real passend: natuurlijkeBreedte > 0
                                    ? Math.min(1, (sectie.width - 24) / natuurlijkeBreedte, 360 / natuurlijkeHoogte) : 0
                                width: natuurlijkeBreedte * passend
                                height: natuurlijkeHoogte * passend
                                Accessible.role: Accessible.Graphic
                                Accessible.name: sectie.item.bijschrift
                            }
                            Label {
                                objectName: "afbeeldingBijschrift"
                                width: sectie.width - 24
                                text: sectie.item.bijschrift
                                wrapMode: Text.Wrap
                                font.pixelSize: Stijl.kleinGrootte
                                font.italic: true
                                opacity: 0.75
                            }
                        }
                    }
                    Item { width: 1; height: 12; visible: sectie.isLaatste }
                    EducatiePaneel {
                        objectName: "beeldverantwoording"
                        visible: sectie.isLaatste
                        width: sectie.width
                        rij: sectie.isLaatste ? scherm.vm.beeldverantwoording : null
                    }
                }
            }
        }
    }
}
