pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The folder panel of the persons management screen, bound to its MappenPaneelViewModel
// `paneel`: the folders, then renaming, a new folder or subfolder, the delete question,
// the PIN row, and the screen's error line (`foutmelding`).
ColumnLayout {
    id: root
    required property MappenPaneelViewModel paneel
    property string foutmelding
    spacing: 0

    BeheerKop { text: Strings.HeaderMappen }

    BeheerLijst {
        id: mappenLijst
        objectName: "MappenLijst"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Accessible.name: Strings.HeaderMappen
        model: root.paneel.mappen
        gekozen: root.paneel.geselecteerdeMapIndex
        onKies: item => root.paneel.geselecteerdeMap = item
        delegate: BeheerRij {
            id: mapRij
            objectName: "map_" + modelData.weergavenaam
            gekozen: index === root.paneel.geselecteerdeMapIndex
            Accessible.name: modelData.weergavenaam
            onClicked: root.paneel.geselecteerdeMap = modelData
            contentItem: Row {
                leftPadding: mapRij.modelData.isSub ? 14 : 0
                Label {
                    visible: mapRij.modelData.isSub
                    text: "↳ "
                    font.pixelSize: Stijl.kleinGrootte
                    opacity: 0.55
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    text: mapRij.modelData.weergavenaam
                    font.pixelSize: Stijl.tekstGrootte
                }
                // A locked folder (its PIN not entered in this run) shows its lock; drawn, as
                // the glyph font has no emoji.
                Item {
                    objectName: "slot"
                    visible: mapRij.modelData.isVergrendeld
                    width: visible ? 18 : 0
                    height: 14
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.role: Accessible.StaticText
                    Accessible.name: Strings.TooltipMapVergrendeld
                    Icoon {
                        x: 6
                        width: 12
                        height: 12
                        anchors.verticalCenter: parent.verticalCenter
                        geometrie: Stijl.slotGeometry
                        kleur: U.Universal.foreground
                    }
                }
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: 8
        spacing: 4

        // Rename.
        ColumnLayout {
            objectName: "MapNaamBewerker"
            Layout.fillWidth: true
            visible: root.paneel.bewerktMap
            spacing: 4
            BeheerInvoer {
                id: bewerkNaam
                objectName: "BewerkNaam"
                text: root.paneel.bewerkNaam
                placeholderText: Strings.PlaceholderMapnaam
                onTextEdited: root.paneel.bewerkNaam = text
                enterCommand: root.paneel.opslaanMapBewerkingCommand
                escapeCommand: root.paneel.annuleerMapBewerkingCommand
            }
            RowLayout {
                spacing: 4
                BeheerActie { objectName: "MapOpslaan"; text: Strings.Opslaan; command: root.paneel.opslaanMapBewerkingCommand }
                BeheerActie { objectName: "MapBewerkingAnnuleren"; text: Strings.Annuleren; command: root.paneel.annuleerMapBewerkingCommand }
            }
        }

        // "Rename" hands the keyboard to the name, and the name gives it back to "Rename" when
        // the row closes; once the rows have swapped, so the item to focus is shown.
        Connections {
            target: root.paneel
            function onBewerktMapChanged() { mapFocus.restart() }
        }
        Timer {
            id: mapFocus
            interval: 0
            onTriggered: {
                if (root.paneel.bewerktMap) {
                    bewerkNaam.forceActiveFocus()
                    bewerkNaam.selectAll()
                } else if (hernoemKnop.visible) {
                    hernoemKnop.forceActiveFocus()
                }
            }
        }

        // Create and manage.
        ColumnLayout {
            objectName: "MapBeheer"
            Layout.fillWidth: true
            visible: !root.paneel.bewerktMap
            spacing: 4
            BeheerInvoer {
                objectName: "NieuwMapNaam"
                text: root.paneel.nieuwMapNaam
                placeholderText: Strings.PlaceholderNieuweMap
                onTextEdited: root.paneel.nieuwMapNaam = text
                enterCommand: root.paneel.nieuweMapAanmakenCommand
            }
            Flow {
                Layout.fillWidth: true
                spacing: 4
                BeheerActie { objectName: "MapAanmaken"; text: Strings.ButtonMapAanmaken; command: root.paneel.nieuweMapAanmakenCommand }
                BeheerActie {
                    objectName: "SubmapAanmaken"
                    text: Strings.ButtonSubmapAanmaken
                    command: root.paneel.nieuweSubmapAanmakenCommand
                    toon: root.paneel.heeftGeselecteerdeMap
                }
            }
            // The folder's actions keep their place without a folder chosen: choosing or
            // making one moves nothing under the pointer.
            BeheerPlek {
                Layout.fillWidth: true
                toon: root.paneel.heeftGeselecteerdeMap
                spacing: 4
                ColumnLayout {
                    objectName: "MapVerwijderVraag"
                    Layout.fillWidth: true
                    visible: root.paneel.bevestigMapVerwijdering
                    spacing: 4
                    BeheerVraag { text: Strings.ConfirmVerwijderenMap }
                    BeheerVraag {
                        objectName: "MapWaarschuwing"
                        text: root.paneel.waarschuwingPersonenInMapTekst
                        color: Stijl.waarschuwingTekst
                        visible: root.paneel.mapBevatPersonen
                    }
                    RowLayout {
                        spacing: 4
                        BeheerActie { objectName: "MapJaVerwijderen"; text: Strings.ButtonJaVerwijderen; command: root.paneel.verwijderMapBevestigdCommand }
                        BeheerActie { objectName: "MapVerwijderenAnnuleren"; text: Strings.Annuleren; command: root.paneel.annuleerMapVerwijderingCommand }
                    }
                }
                Flow {
                    objectName: "MapActies"
                    Layout.fillWidth: true
                    visible: !root.paneel.bevestigMapVerwijdering
                    spacing: 4
                    BeheerActie { id: hernoemKnop; objectName: "MapHernoemen"; text: Strings.ButtonHernoemen; command: root.paneel.startMapBewerkenCommand }
                    BeheerActie { objectName: "MapVerwijderen"; text: Strings.Verwijderen; command: root.paneel.vraagVerwijderMapCommand }
                }
            }
            // "Remove PIN" and the lock keep their place while the folder has no PIN: setting
            // one does not wrap the row and lift "Set PIN" away from the pointer, putting
            // "Remove PIN" under it.
            Flow {
                objectName: "PincodeRij"
                Layout.fillWidth: true
                opacity: root.paneel.heeftGeselecteerdeMap ? 1 : 0
                enabled: root.paneel.heeftGeselecteerdeMap
                spacing: 4
                BeheerActie { objectName: "PincodeInstellen"; text: Strings.ButtonPincodeInstellen; command: root.paneel.stelPincodeInCommand }
                BeheerActie {
                    objectName: "PincodeVerwijderen"
                    text: Strings.ButtonPincodeVerwijderen
                    command: root.paneel.verwijderPincodeCommand
                    toon: root.paneel.mapHeeftPincode
                }
                // The lock is drawn: the glyph font has no emoji.
                Item {
                    objectName: "PincodeSlot"
                    width: 16
                    height: 32
                    opacity: root.paneel.mapHeeftPincode ? 0.7 : 0
                    Accessible.role: Accessible.StaticText
                    Accessible.name: Strings.PincodeIsIngesteld
                    Accessible.ignored: !root.paneel.mapHeeftPincode
                    Icoon {
                        anchors.centerIn: parent
                        width: 14
                        height: 14
                        geometrie: Stijl.slotGeometry
                        kleur: U.Universal.foreground
                    }
                }
            }
            // Why the last action did not go through.
            BeheerVraag {
                objectName: "Foutmelding"
                text: root.foutmelding
                color: Stijl.foutTekst
                visible: root.foutmelding.length > 0
            }
        }
    }
}
