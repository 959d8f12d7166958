pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The persons panel of the persons management screen, bound to its PersonenPaneelViewModel
// `paneel`: the persons of the selected folder, then renaming, the delete question and a
// button per folder of `mappen` to move the person there.
ColumnLayout {
    id: root
    required property PersonenPaneelViewModel paneel
    required property var mappen
    spacing: 0

    BeheerKop { text: Strings.HeaderPersonen }

    BeheerLijst {
        id: personenLijst
        objectName: "PersonenLijst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Accessible.name: Strings.HeaderPersonen
        model: root.paneel.personen
        gekozen: root.paneel.geselecteerdePersoonIndex
        onKies: item => root.paneel.geselecteerdePersoon = item
        delegate: BeheerRij {
            objectName: "persoon_" + modelData.persoonId
            gekozen: index === root.paneel.geselecteerdePersoonIndex
            text: modelData.naam
            font.pixelSize: Stijl.tekstGrootte
            Accessible.name: modelData.naam
            onClicked: root.paneel.geselecteerdePersoon = modelData
        }
    }

    // The person's actions keep their place without a person chosen: choosing one does not
    // shorten the list and lift its rows away from the pointer.
    BeheerPlek {
        objectName: "PersoonActies"
        Layout.fillWidth: true
        Layout.topMargin: 8
        toon: root.paneel.heeftGeselecteerdePersoon
        spacing: 4

        // "Change name" hands the keyboard to the first name, and the row gives it back when
        // it closes; once the rows have swapped, so the item to focus is shown.
        Connections {
            target: root.paneel
            function onBewerktPersoonChanged() { naamFocus.restart() }
        }
        Timer {
            id: naamFocus
            interval: 0
            onTriggered: {
                if (root.paneel.bewerktPersoon) {
                    bewerkVoornaam.forceActiveFocus()
                    bewerkVoornaam.selectAll()
                } else if (naamWijzigenKnop.visible) {
                    naamWijzigenKnop.forceActiveFocus()
                }
            }
        }

        ColumnLayout {
            objectName: "PersoonNaamBewerker"
            Layout.fillWidth: true
            visible: root.paneel.bewerktPersoon
            spacing: 4
            BeheerInvoer {
                id: bewerkVoornaam
                objectName: "BewerkVoornaam"
                text: root.paneel.bewerkVoornaam
                placeholderText: Strings.LabelVoornaam
                onTextEdited: root.paneel.bewerkVoornaam = text
                enterCommand: root.paneel.opslaanPersoonBewerkingCommand
                escapeCommand: root.paneel.annuleerPersoonBewerkingCommand
            }
            BeheerInvoer {
                objectName: "BewerkTussenvoegsels"
                text: root.paneel.bewerkTussenvoegsels
                placeholderText: Strings.LabelTussenvoegsels
                onTextEdited: root.paneel.bewerkTussenvoegsels = text
                enterCommand: root.paneel.opslaanPersoonBewerkingCommand
                escapeCommand: root.paneel.annuleerPersoonBewerkingCommand
            }
            BeheerInvoer {
                objectName: "BewerkAchternaam"
                text: root.paneel.bewerkAchternaam
                placeholderText: Strings.LabelAchternaam
                onTextEdited: root.paneel.bewerkAchternaam = text
                enterCommand: root.paneel.opslaanPersoonBewerkingCommand
                escapeCommand: root.paneel.annuleerPersoonBewerkingCommand
            }
            RowLayout {
                spacing: 4
                BeheerActie { objectName: "PersoonOpslaan"; text: Strings.Opslaan; command: root.paneel.opslaanPersoonBewerkingCommand }
                BeheerActie { objectName: "PersoonBewerkingAnnuleren"; text: Strings.Annuleren; command: root.paneel.annuleerPersoonBewerkingCommand }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: !root.paneel.bewerktPersoon
            spacing: 4
            ColumnLayout {
                objectName: "PersoonVerwijderVraag"
                Layout.fillWidth: true
                visible: root.paneel.bevestigPersoonVerwijdering
                spacing: 4
                BeheerVraag { text: Strings.ConfirmVerwijderenPersoon }
                RowLayout {
                    spacing: 4
                    BeheerActie { objectName: "PersoonJaVerwijderen"; text: Strings.ButtonJaVerwijderen; command: root.paneel.verwijderPersoonBevestigdCommand }
                    BeheerActie { objectName: "PersoonVerwijderenAnnuleren"; text: Strings.Annuleren; command: root.paneel.annuleerPersoonVerwijderingCommand }
                }
            }
            RowLayout {
                visible: !root.paneel.bevestigPersoonVerwijdering
                spacing: 4
                BeheerActie { id: naamWijzigenKnop; objectName: "NaamWijzigen"; text: Strings.ButtonNaamWijzigen; command: root.paneel.startPersoonBewerkenCommand }
                BeheerActie { objectName: "PersoonVerwijderen"; text: Strings.Verwijderen; command: root.paneel.vraagVerwijderPersoonCommand }
            }
        }

        // Move to another folder: one button per listed folder.
        RowLayout {
            objectName: "VerplaatsRij"
            Layout.fillWidth: true
            Layout.topMargin: 4
            visible: !root.paneel.bewerktPersoon
            spacing: 4
            Label {
                text: Strings.LabelVerplaatsenNaar
                font.pixelSize: Stijl.kleinGrootte
                opacity: 0.7
                Layout.alignment: Qt.AlignTop
                topPadding: 4
            }
            Flow {
                Layout.fillWidth: true
                Repeater {
                    model: root.mappen
                    delegate: Button {
                        required property var modelData
                        objectName: "verplaats_" + modelData.weergavenaam
                        text: modelData.weergavenaam
                        font.pixelSize: Stijl.tabelGrootte
                        leftPadding: 4; rightPadding: 4; topPadding: 2; bottomPadding: 2
                        leftInset: 2; rightInset: 2; topInset: 1; bottomInset: 1
                        enabled: root.paneel.verplaatsPersoonNaarMapCommand.canExecute
                        onClicked: root.paneel.verplaatsPersoonNaarMapCommand.execute(modelData)
                        Accessible.name: Strings.LabelVerplaatsenNaar + " " + modelData.weergavenaam
                    }
                }
            }
        }
    }

}
