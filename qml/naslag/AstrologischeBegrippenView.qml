pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The glossary: back button and title band, the search box with its clear button, the A to
// Z bar, and the terms grouped by letter, each an expandable row; or, when the search finds
// nothing, a line that says so. The view follows the view model's two scroll requests.
Item {
    id: scherm
    objectName: "astrologischeBegrippenView"
    required property AstrologischeBegrippenViewModel vm
    readonly property var s: vm.Strings

    Connections {
        target: scherm.vm
        function onGroepGevraagd(index) { groepenLijst.positionViewAtIndex(index, ListView.Beginning) }
        function onScrollNaarBovenGevraagd() { groepenLijst.positionViewAtBeginning() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.vm.schermTitel
            commando: scherm.vm.terugCommand
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 10
            Layout.bottomMargin: 4
            spacing: 6
            TextField {
                objectName: "zoekVeld"
                Layout.fillWidth: true
                text: scherm.vm.zoekterm
                placeholderText: scherm.s.BegrippenZoekenPlaceholder
                Accessible.name: scherm.s.BegrippenZoekenPlaceholder
                font.pixelSize: Stijl.tekstGrootte
                onTextEdited: scherm.vm.zoekterm = text
            }
            Button {
                objectName: "wisKnop"
                visible: scherm.vm.kanWissen
                text: scherm.s.BegrippenWissen
                Accessible.name: text
                onClicked: scherm.vm.wisZoekenCommand.execute()
            }
        }

        Flow {
            objectName: "letterBalk"
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            Layout.topMargin: 2
            Layout.bottomMargin: 6
            spacing: 4
            Repeater {
                model: scherm.vm.letters
                delegate: Button {
                    id: letterKnop
                    required property var modelData
                    objectName: "letter" + modelData.tekst
                    text: modelData.tekst
                    enabled: modelData.beschikbaar
                    width: Math.max(26, implicitWidth)
                    padding: 4
                    topPadding: 2
                    bottomPadding: 2
                    font.pixelSize: Stijl.tekstGrootte
                    Accessible.name: text
                    onClicked: scherm.vm.springNaarLetterCommand.execute(letterKnop.modelData.tekst)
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
                text: scherm.s.BegrippenGeenResultaten
                opacity: 0.7
                wrapMode: Text.Wrap
                font.pixelSize: Stijl.tekstGrootte
            }

            ListView {
                id: groepenLijst
                objectName: "groepenLijst"
                anchors.fill: parent
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                anchors.bottomMargin: 16
                visible: !scherm.vm.geenResultaten
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: scherm.vm.groepen
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                delegate: Column {
                    id: groep
                    required property var modelData
                    width: ListView.view.width - 12
                    bottomPadding: 4
                    spacing: 0
                    Label {
                        objectName: "groepLetter"
                        topPadding: 12
                        bottomPadding: 4
                        text: groep.modelData.letter
                        font.pixelSize: 16
                        font.weight: Font.Bold
                    }
                    Rectangle {
                        width: parent.width
                        height: 1
                        color: groep.U.Universal.baseLowColor
                    }
                    Item { width: 1; height: 6 }
                    Repeater {
                        model: groep.modelData.begrippen
                        delegate: EducatiePaneel {
                            required property var modelData
                            rij: modelData
                            width: groep.width
                        }
                    }
                }
            }
        }
    }
}
