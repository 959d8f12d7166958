import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The persons management screen: the folders on the left, on the right the persons of the
// selected folder above the charts of the selected person. Every action sits under the list
// it acts on, and every question is asked in place: a panel with the question and its two
// buttons takes the place of the action buttons. PIN questions are the view model's.
Item {
    id: root
    objectName: "PersonenBeheerView"
    required property PersonenBeheerViewModel vm

    readonly property color selectieKleur: Qt.rgba(Universal.accent.r, Universal.accent.g, Universal.accent.b, 0.35)

    component Actie: Button {
        required property Command command
        font.pixelSize: 11
        enabled: command.canExecute
        onClicked: command.execute()
        Accessible.name: text
    }

    component Vraag: Label {
        Layout.fillWidth: true
        font.pixelSize: 11
        wrapMode: Text.Wrap
    }

    component Invoer: TextField {
        Layout.fillWidth: true
        font.pixelSize: 12
        Accessible.name: placeholderText
    }

    component Kop: Label {
        font.pixelSize: 13
        font.weight: 500
        Layout.bottomMargin: 4
    }

    // A single-selection list whose selection lives in the view model; the arrow keys move
    // it as a click does.
    component Lijst: ListView {
        id: lijst
        required property int gekozen
        signal kies(var item)
        clip: true
        focus: true
        activeFocusOnTab: true
        currentIndex: gekozen
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Keys.onUpPressed: if (gekozen > 0) kies(model.at(gekozen - 1))
        Keys.onDownPressed: if (gekozen < count - 1) kies(model.at(gekozen + 1))
        Rectangle {
            anchors.fill: parent
            color: "transparent"
            border.width: 1
            border.color: lijst.activeFocus ? Universal.accent : Universal.baseLowColor
            z: -1
        }
    }

    component Rij: ItemDelegate {
        id: rij
        required property int index
        required property var modelData
        property bool gekozen: false
        width: ListView.view ? ListView.view.width : implicitWidth
        topPadding: 4
        bottomPadding: 4
        focusPolicy: Qt.NoFocus
        background: Rectangle {
            color: rij.gekozen ? root.selectieKleur : rij.down ? rij.Universal.baseLowColor : "transparent"
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TerugKnop {
            objectName: "Terug"
            text: Strings.NavTerug
            onClicked: root.vm.terugCommand.execute()
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: titel.implicitHeight + 24
            color: Universal.chromeMediumColor
            Label {
                id: titel
                objectName: "Titel"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.PersonenBeheren
                font.pixelSize: 18
                font.weight: 500
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            Layout.topMargin: 8
            spacing: 0

            // Folders.
            ColumnLayout {
                Layout.preferredWidth: 220
                Layout.maximumWidth: 220
                Layout.fillHeight: true
                Layout.rightMargin: 8
                spacing: 0

                Kop { text: Strings.HeaderMappen }

                Lijst {
                    id: mappenLijst
                    objectName: "MappenLijst"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Accessible.name: Strings.HeaderMappen
                    model: root.vm.mappen
                    gekozen: root.vm.geselecteerdeMapIndex
                    onKies: item => root.vm.geselecteerdeMap = item
                    delegate: Rij {
                        id: mapRij
                        objectName: "map_" + modelData.weergavenaam
                        gekozen: index === root.vm.geselecteerdeMapIndex
                        Accessible.name: modelData.weergavenaam
                        onClicked: root.vm.geselecteerdeMap = modelData
                        contentItem: Row {
                            leftPadding: mapRij.modelData.isSub ? 14 : 0
                            Label {
                                visible: mapRij.modelData.isSub
                                text: "↳ "
                                font.pixelSize: 11
                                opacity: 0.55
                                anchors.verticalCenter: parent.verticalCenter
                            }
                            Label {
                                text: mapRij.modelData.weergavenaam
                                font.pixelSize: 12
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
                        visible: root.vm.bewerktMap
                        spacing: 4
                        Invoer {
                            objectName: "BewerkNaam"
                            text: root.vm.bewerkNaam
                            placeholderText: Strings.PlaceholderMapnaam
                            onTextEdited: root.vm.bewerkNaam = text
                        }
                        RowLayout {
                            spacing: 4
                            Actie { objectName: "MapOpslaan"; text: Strings.Opslaan; command: root.vm.opslaanMapBewerkingCommand }
                            Actie { objectName: "MapBewerkingAnnuleren"; text: Strings.Annuleren; command: root.vm.annuleerMapBewerkingCommand }
                        }
                    }

                    // Create and manage.
                    ColumnLayout {
                        objectName: "MapBeheer"
                        Layout.fillWidth: true
                        visible: !root.vm.bewerktMap
                        spacing: 4
                        Invoer {
                            objectName: "NieuwMapNaam"
                            text: root.vm.nieuwMapNaam
                            placeholderText: Strings.PlaceholderNieuweMap
                            onTextEdited: root.vm.nieuwMapNaam = text
                        }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 4
                            Actie { objectName: "MapAanmaken"; text: Strings.ButtonMapAanmaken; command: root.vm.nieuweMapAanmakenCommand }
                            Actie {
                                objectName: "SubmapAanmaken"
                                text: Strings.ButtonSubmapAanmaken
                                command: root.vm.nieuweSubmapAanmakenCommand
                                visible: root.vm.heeftGeselecteerdeMap
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            visible: root.vm.heeftGeselecteerdeMap
                            spacing: 4
                            ColumnLayout {
                                objectName: "MapVerwijderVraag"
                                Layout.fillWidth: true
                                visible: root.vm.bevestigMapVerwijdering
                                spacing: 4
                                Vraag { text: Strings.ConfirmVerwijderenMap }
                                Vraag {
                                    objectName: "MapWaarschuwing"
                                    text: root.vm.waarschuwingPersonenInMapTekst
                                    color: "#CC2020"
                                    visible: root.vm.mapBevatPersonen
                                }
                                RowLayout {
                                    spacing: 4
                                    Actie { objectName: "MapJaVerwijderen"; text: Strings.ButtonJaVerwijderen; command: root.vm.verwijderMapBevestigdCommand }
                                    Actie { objectName: "MapVerwijderenAnnuleren"; text: Strings.Annuleren; command: root.vm.annuleerMapVerwijderingCommand }
                                }
                            }
                            Flow {
                                objectName: "MapActies"
                                Layout.fillWidth: true
                                visible: !root.vm.bevestigMapVerwijdering
                                spacing: 4
                                Actie { objectName: "MapHernoemen"; text: Strings.ButtonHernoemen; command: root.vm.startMapBewerkenCommand }
                                Actie { objectName: "MapVerwijderen"; text: Strings.Verwijderen; command: root.vm.vraagVerwijderMapCommand }
                            }
                        }
                        Flow {
                            objectName: "PincodeRij"
                            Layout.fillWidth: true
                            visible: root.vm.heeftGeselecteerdeMap
                            spacing: 4
                            Actie { objectName: "PincodeInstellen"; text: Strings.ButtonPincodeInstellen; command: root.vm.stelPincodeInCommand }
                            Actie {
                                objectName: "PincodeVerwijderen"
                                text: Strings.ButtonPincodeVerwijderen
                                command: root.vm.verwijderPincodeCommand
                                visible: root.vm.mapHeeftPincode
                            }
                            // The lock is drawn: the glyph font has no emoji.
                            Item {
                                objectName: "PincodeSlot"
                                visible: root.vm.mapHeeftPincode
                                width: 16
                                height: 32
                                opacity: 0.7
                                Accessible.role: Accessible.StaticText
                                Accessible.name: Strings.PincodeIsIngesteld
                                Icoon {
                                    anchors.centerIn: parent
                                    width: 14
                                    height: 14
                                    geometrie: Stijl.slotGeometry
                                    kleur: Universal.foreground
                                }
                            }
                        }
                        // Why the last action did not go through.
                        Vraag {
                            objectName: "Foutmelding"
                            text: root.vm.foutmelding
                            color: Stijl.foutTekst
                            visible: root.vm.heeftFoutmelding
                        }
                    }
                }
            }

            // Persons and charts.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                Kop { text: Strings.HeaderPersonen }

                Lijst {
                    id: personenLijst
                    objectName: "PersonenLijst"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Accessible.name: Strings.HeaderPersonen
                    model: root.vm.personen
                    gekozen: root.vm.geselecteerdePersoonIndex
                    onKies: item => root.vm.geselecteerdePersoon = item
                    delegate: Rij {
                        objectName: "persoon_" + modelData.persoonId
                        gekozen: index === root.vm.geselecteerdePersoonIndex
                        text: modelData.naam
                        font.pixelSize: 12
                        Accessible.name: modelData.naam
                        onClicked: root.vm.geselecteerdePersoon = modelData
                    }
                }

                ColumnLayout {
                    objectName: "PersoonActies"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    visible: root.vm.heeftGeselecteerdePersoon
                    spacing: 4

                    ColumnLayout {
                        objectName: "PersoonNaamBewerker"
                        Layout.fillWidth: true
                        visible: root.vm.bewerktPersoon
                        spacing: 4
                        Invoer {
                            objectName: "BewerkVoornaam"
                            text: root.vm.bewerkVoornaam
                            placeholderText: Strings.LabelVoornaam
                            onTextEdited: root.vm.bewerkVoornaam = text
                        }
                        Invoer {
                            objectName: "BewerkTussenvoegsels"
                            text: root.vm.bewerkTussenvoegsels
                            placeholderText: Strings.LabelTussenvoegsels
                            onTextEdited: root.vm.bewerkTussenvoegsels = text
                        }
                        Invoer {
                            objectName: "BewerkAchternaam"
                            text: root.vm.bewerkAchternaam
                            placeholderText: Strings.LabelAchternaam
                            onTextEdited: root.vm.bewerkAchternaam = text
                        }
                        RowLayout {
                            spacing: 4
                            Actie { objectName: "PersoonOpslaan"; text: Strings.Opslaan; command: root.vm.opslaanPersoonBewerkingCommand }
                            Actie { objectName: "PersoonBewerkingAnnuleren"; text: Strings.Annuleren; command: root.vm.annuleerPersoonBewerkingCommand }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        visible: !root.vm.bewerktPersoon
                        spacing: 4
                        ColumnLayout {
                            objectName: "PersoonVerwijderVraag"
                            Layout.fillWidth: true
                            visible: root.vm.bevestigPersoonVerwijdering
                            spacing: 4
                            Vraag { text: Strings.ConfirmVerwijderenPersoon }
                            RowLayout {
                                spacing: 4
                                Actie { objectName: "PersoonJaVerwijderen"; text: Strings.ButtonJaVerwijderen; command: root.vm.verwijderPersoonBevestigdCommand }
                                Actie { objectName: "PersoonVerwijderenAnnuleren"; text: Strings.Annuleren; command: root.vm.annuleerPersoonVerwijderingCommand }
                            }
                        }
                        RowLayout {
                            visible: !root.vm.bevestigPersoonVerwijdering
                            spacing: 4
                            Actie { objectName: "NaamWijzigen"; text: Strings.ButtonNaamWijzigen; command: root.vm.startPersoonBewerkenCommand }
                            Actie { objectName: "PersoonVerwijderen"; text: Strings.Verwijderen; command: root.vm.vraagVerwijderPersoonCommand }
                        }
                    }

                    // Move to another folder: one button per listed folder.
                    RowLayout {
                        objectName: "VerplaatsRij"
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        visible: !root.vm.bewerktPersoon
                        spacing: 4
                        Label {
                            text: Strings.LabelVerplaatsenNaar
                            font.pixelSize: 11
                            opacity: 0.7
                            Layout.alignment: Qt.AlignTop
                            topPadding: 4
                        }
                        Flow {
                            Layout.fillWidth: true
                            Repeater {
                                model: root.vm.mappen
                                delegate: Button {
                                    required property var modelData
                                    objectName: "verplaats_" + modelData.weergavenaam
                                    text: modelData.weergavenaam
                                    font.pixelSize: 10
                                    leftPadding: 4; rightPadding: 4; topPadding: 2; bottomPadding: 2
                                    leftInset: 2; rightInset: 2; topInset: 1; bottomInset: 1
                                    enabled: root.vm.verplaatsPersoonNaarMapCommand.canExecute
                                    onClicked: root.vm.verplaatsPersoonNaarMapCommand.execute(modelData)
                                    Accessible.name: Strings.LabelVerplaatsenNaar + " " + modelData.weergavenaam
                                }
                            }
                        }
                    }
                }

                Kop {
                    text: Strings.HeaderHoroscopen
                    Layout.topMargin: 12
                    visible: root.vm.heeftGeselecteerdePersoon
                }

                Lijst {
                    id: kaartenLijst
                    objectName: "HoroscopenLijst"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.maximumHeight: 160
                    visible: root.vm.heeftGeselecteerdePersoon
                    Accessible.name: Strings.HeaderHoroscopen
                    model: root.vm.horoscopenVanPersoon
                    gekozen: root.vm.geselecteerdeHoroscoopIndex
                    onKies: item => root.vm.geselecteerdeHoroscoop = item
                    delegate: Rij {
                        id: kaartRij
                        objectName: "kaart_" + modelData.id
                        gekozen: index === root.vm.geselecteerdeHoroscoopIndex
                        Accessible.name: modelData.label
                        onClicked: root.vm.geselecteerdeHoroscoop = modelData
                        contentItem: Column {
                            spacing: 1
                            padding: 2
                            Label {
                                width: parent.width
                                text: kaartRij.modelData.label
                                font.pixelSize: 12
                                font.weight: 500
                                elide: Text.ElideRight
                            }
                            Label {
                                width: parent.width
                                text: kaartRij.modelData.typeEnPlaats
                                font.pixelSize: 10
                                opacity: 0.65
                                elide: Text.ElideRight
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "HoroscoopActies"
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    visible: root.vm.heeftGeselecteerdeHoroscoop
                    spacing: 4

                    ColumnLayout {
                        objectName: "HoroscoopVerwijderVraag"
                        Layout.fillWidth: true
                        visible: root.vm.bevestigVerwijdering
                        spacing: 4
                        Vraag { text: Strings.ConfirmVerwijderenHoroscoop }
                        RowLayout {
                            spacing: 4
                            Actie { objectName: "HoroscoopJaVerwijderen"; text: Strings.ButtonJaVerwijderen; command: root.vm.bevestigVerwijderingHoroscoopCommand }
                            Actie { objectName: "HoroscoopVerwijderenAnnuleren"; text: Strings.Annuleren; command: root.vm.annuleerVerwijderingCommand }
                        }
                    }

                    ColumnLayout {
                        objectName: "HerstelVraag"
                        Layout.fillWidth: true
                        visible: root.vm.bevestigComposietHerstel
                        spacing: 4
                        Vraag { text: root.vm.composietHerstelBevestigingsTekst }
                        RowLayout {
                            spacing: 4
                            Actie { objectName: "JaHerstellen"; text: Strings.ButtonJaHerstellen; command: root.vm.bevestigComposietHerstelDoorgaanCommand }
                            Actie { objectName: "HerstelAnnuleren"; text: Strings.Annuleren; command: root.vm.annuleerComposietHerstelCommand }
                        }
                    }

                    ColumnLayout {
                        objectName: "HoroscoopActierij"
                        Layout.fillWidth: true
                        visible: root.vm.horoscoopActierijZichtbaar
                        spacing: 4
                        RowLayout {
                            spacing: 4
                            Actie {
                                objectName: "HoroscoopVerwijderen"
                                text: Strings.HoroscoopVerwijderenKnop
                                command: root.vm.vraagVerwijderHoroscoopCommand
                                visible: root.vm.kanHoroscoopVerwijderen
                            }
                            Actie {
                                objectName: "GeboortegegevensWijzigen"
                                text: Strings.ButtonGeboortegegevensWijzigen
                                command: root.vm.bewerktHoroscoopCommand
                                visible: root.vm.kanGeboortegegevensBewerken
                            }
                            Actie {
                                objectName: "ComposietHerstellen"
                                text: Strings.ComposietHerstellenKnop
                                command: root.vm.herstelComposietCommand
                                visible: root.vm.kanComposietHerstellen
                                enabled: command.canExecute && !root.vm.composietHerstelBezig
                            }
                        }
                        Vraag {
                            objectName: "HerstelOnmogelijk"
                            text: Strings.ComposietHerstelOuderOntbreekt
                            opacity: 0.75
                            visible: root.vm.composietHerstellenOnmogelijk
                        }
                        Vraag {
                            objectName: "HerstelMelding"
                            text: root.vm.composietHerstelMelding
                            opacity: 0.85
                            visible: root.vm.heeftComposietHerstelMelding
                        }
                    }
                }
            }
        }
    }
}
