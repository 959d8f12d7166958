pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The charts panel of the persons management screen, bound to its HoroscopenPaneelViewModel
// `paneel`: the charts of the selected person (shown while there is one, `metPersoon`),
// then the delete and repair questions and the chart's actions. The list and the actions
// keep their place while they are not shown (BeheerPlek).
ColumnLayout {
    id: root
    required property HoroscopenPaneelViewModel paneel
    property bool metPersoon: false
    spacing: 0

    BeheerKop {
        text: Strings.HeaderHoroscopen
        Layout.topMargin: 12
        opacity: root.metPersoon ? 1 : 0
    }

    BeheerLijst {
        id: kaartenLijst
        objectName: "HoroscopenLijst"
        Layout.fillWidth: true
        Layout.preferredHeight: 160
        opacity: root.metPersoon ? 1 : 0
        enabled: root.metPersoon
        Accessible.ignored: !root.metPersoon
        Accessible.name: Strings.HeaderHoroscopen
        model: root.paneel.horoscopenVanPersoon
        gekozen: root.paneel.geselecteerdeHoroscoopIndex
        onKies: item => root.paneel.geselecteerdeHoroscoop = item
        delegate: BeheerRij {
            id: kaartRij
            objectName: "kaart_" + modelData.id
            gekozen: index === root.paneel.geselecteerdeHoroscoopIndex
            Accessible.name: modelData.label
            onClicked: root.paneel.geselecteerdeHoroscoop = modelData
            contentItem: Column {
                spacing: 1
                padding: 2
                Label {
                    width: parent.width
                    text: kaartRij.modelData.label
                    font.pixelSize: Stijl.tekstGrootte
                    font.weight: 500
                    elide: Text.ElideRight
                }
                Label {
                    width: parent.width
                    text: kaartRij.modelData.typeEnPlaats
                    font.pixelSize: Stijl.tabelGrootte
                    opacity: 0.65
                    elide: Text.ElideRight
                }
            }
        }
    }

    BeheerPlek {
        objectName: "HoroscoopActies"
        Layout.fillWidth: true
        Layout.topMargin: 6
        toon: root.paneel.heeftGeselecteerdeHoroscoop
        spacing: 4

        ColumnLayout {
            objectName: "HoroscoopVerwijderVraag"
            Layout.fillWidth: true
            visible: root.paneel.bevestigVerwijdering
            spacing: 4
            BeheerVraag { text: Strings.ConfirmVerwijderenHoroscoop }
            RowLayout {
                spacing: 4
                BeheerActie { objectName: "HoroscoopJaVerwijderen"; text: Strings.ButtonJaVerwijderen; command: root.paneel.bevestigVerwijderingHoroscoopCommand }
                BeheerActie { objectName: "HoroscoopVerwijderenAnnuleren"; text: Strings.Annuleren; command: root.paneel.annuleerVerwijderingCommand }
            }
        }

        ColumnLayout {
            objectName: "HerstelVraag"
            Layout.fillWidth: true
            visible: root.paneel.bevestigComposietHerstel
            spacing: 4
            BeheerVraag { text: root.paneel.composietHerstelBevestigingsTekst }
            RowLayout {
                spacing: 4
                BeheerActie { objectName: "JaHerstellen"; text: Strings.ButtonJaHerstellen; command: root.paneel.bevestigComposietHerstelDoorgaanCommand }
                BeheerActie { objectName: "HerstelAnnuleren"; text: Strings.Annuleren; command: root.paneel.annuleerComposietHerstelCommand }
            }
        }

        ColumnLayout {
            objectName: "HoroscoopActierij"
            Layout.fillWidth: true
            visible: root.paneel.horoscoopActierijZichtbaar
            spacing: 4
            RowLayout {
                spacing: 4
                // As high as its buttons while none shows (no chart chosen yet).
                Layout.minimumHeight: verwijderKnop.implicitHeight
                BeheerActie {
                    id: verwijderKnop
                    objectName: "HoroscoopVerwijderen"
                    text: Strings.HoroscoopVerwijderenKnop
                    command: root.paneel.vraagVerwijderHoroscoopCommand
                    visible: root.paneel.kanHoroscoopVerwijderen
                }
                BeheerActie {
                    objectName: "GeboortegegevensWijzigen"
                    text: Strings.ButtonGeboortegegevensWijzigen
                    command: root.paneel.bewerktHoroscoopCommand
                    visible: root.paneel.kanGeboortegegevensBewerken
                }
                BeheerActie {
                    objectName: "ComposietHerstellen"
                    text: Strings.ComposietHerstellenKnop
                    command: root.paneel.herstelComposietCommand
                    visible: root.paneel.kanComposietHerstellen
                }
            }
            BeheerVraag {
                objectName: "HerstelOnmogelijk"
                text: Strings.ComposietHerstelOuderOntbreekt
                opacity: 0.75
                visible: root.paneel.composietHerstellenOnmogelijk
            }
            BeheerVraag {
                objectName: "HerstelMelding"
                text: root.paneel.composietHerstelMelding
                opacity: 0.85
                visible: root.paneel.heeftComposietHerstelMelding
            }
        }
    }
}
