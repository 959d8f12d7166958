pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The company details for the printed block of the reports: a row per line with its print
// flag, the US address order, the font size, and the block as it will print. Escape
// cancels, Enter saves.
Dialoogvenster {
    id: venster
    objectName: "bedrijfsgegevens"
    required property BedrijfsgegevensDialogViewModel vm
    dialoog: vm

    width: 540
    height: Math.min(900, inhoud.implicitHeight + 36)

    standaardActie: function () { venster.vm.opslaanCommand.execute() }
    annuleerActie: function () { venster.vm.annuleerCommand.execute() }

    // One detail row: its print flag beside a caption over its inputs.
    component Regel: RowLayout {
        id: regel
        property alias toon: vlag.checked
        property string kop
        default property alias invoer: velden.data
        signal omgezet(bool aan)
        spacing: 8
        Layout.fillWidth: true
        CheckBox {
            id: vlag
            objectName: "toon_" + regel.objectName
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 12
            Accessible.name: regel.kop
            onToggled: regel.omgezet(checked)
        }
        ColumnLayout {
            id: velden
            spacing: 2
            Layout.fillWidth: true
            Label {
                text: regel.kop
                font.pixelSize: Stijl.tabelGrootte
                opacity: 0.6
            }
        }
    }
    component Veld: TextField {
        property string naam
        // The width its hint needs, measured in the font the box draws in.
        readonly property real hintBreedte: Math.ceil(Weergaven.tekstBreedte(placeholderText, font, Font.Normal))
                                            + leftPadding + rightPadding + 2
        selectByMouse: true
        Accessible.name: placeholderText.length > 0 ? placeholderText : naam
        Layout.fillWidth: true
    }

    ScrollView {
        id: rol
        anchors.fill: parent
        contentWidth: availableWidth
        contentHeight: inhoud.implicitHeight + 36
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        ColumnLayout {
            id: inhoud
            x: 24
            y: 18
            width: rol.availableWidth - 48
            spacing: 12

            Label {
                text: Strings.BedrijfsgegevensDialoogTitel
                font.pixelSize: Stijl.kopGrootte
                font.weight: Font.DemiBold
            }

            Regel {
                objectName: "naam"
                kop: Strings.BedrijfsgegevensNaamRegel
                toon: venster.vm.toonNaam
                onOmgezet: aan => venster.vm.toonNaam = aan
                // The three parts share a row by the room their hints need; where the row is
                // too narrow for the three hints ("Tussenvoegsel (optioneel)", "Namenszusatz
                // (optional)" beside the others), the surname goes onto a row of its own, so
                // that no hint is cut.
                GridLayout {
                    id: naamRaster
                    objectName: "naamRaster"
                    Layout.fillWidth: true
                    columnSpacing: 4
                    rowSpacing: 4
                    readonly property real nodig: voornaamVeld.hintBreedte + tussenvoegselVeld.hintBreedte
                                                  + achternaamVeld.hintBreedte + 2 * columnSpacing
                    columns: width >= nodig ? 3 : 2
                    Veld {
                        id: voornaamVeld
                        maximumLength: venster.vm.maxLengte
                        objectName: "voornaam"
                        text: venster.vm.voornaam
                        placeholderText: Strings.BedrijfsgegevensVoornaam
                        Layout.minimumWidth: hintBreedte
                        onTextEdited: venster.vm.voornaam = text
                    }
                    Veld {
                        id: tussenvoegselVeld
                        maximumLength: venster.vm.maxLengte
                        objectName: "tussenvoegsel"
                        text: venster.vm.tussenvoegsel
                        placeholderText: Strings.BedrijfsgegevensTussenvoegsel
                        Layout.minimumWidth: hintBreedte
                        onTextEdited: venster.vm.tussenvoegsel = text
                    }
                    Veld {
                        id: achternaamVeld
                        maximumLength: venster.vm.maxLengte
                        objectName: "achternaam"
                        text: venster.vm.achternaam
                        placeholderText: Strings.BedrijfsgegevensAchternaam
                        Layout.minimumWidth: hintBreedte
                        Layout.columnSpan: naamRaster.columns === 3 ? 1 : 2
                        onTextEdited: venster.vm.achternaam = text
                    }
                }
            }
            Regel {
                objectName: "bedrijfsnaam"
                kop: Strings.BedrijfsgegevensBedrijfsnaam
                toon: venster.vm.toonBedrijfsnaam
                onOmgezet: aan => venster.vm.toonBedrijfsnaam = aan
                Veld {
                    maximumLength: venster.vm.maxLengte
                    objectName: "bedrijfsnaamVeld"
                    naam: Strings.BedrijfsgegevensBedrijfsnaam
                    text: venster.vm.bedrijfsnaam
                    onTextEdited: venster.vm.bedrijfsnaam = text
                }
            }
            Regel {
                objectName: "adres"
                kop: Strings.BedrijfsgegevensStraatHuisnummer
                toon: venster.vm.toonAdres
                onOmgezet: aan => venster.vm.toonAdres = aan
                Veld {
                    maximumLength: venster.vm.maxLengte
                    objectName: "straatHuisnummer"
                    naam: Strings.BedrijfsgegevensStraatHuisnummer
                    text: venster.vm.straatHuisnummer
                    onTextEdited: venster.vm.straatHuisnummer = text
                }
            }
            Regel {
                objectName: "plaats"
                kop: Strings.BedrijfsgegevensVestigingsplaats
                toon: venster.vm.toonPlaats
                onOmgezet: aan => venster.vm.toonPlaats = aan
                RowLayout {
                    spacing: 4
                    Layout.fillWidth: true
                    Veld {
                        maximumLength: venster.vm.maxLengte
                        objectName: "postcode"
                        text: venster.vm.postcode
                        placeholderText: Strings.BedrijfsgegevensPostcode
                        Layout.fillWidth: false
                        Layout.preferredWidth: 120
                        onTextEdited: venster.vm.postcode = text
                    }
                    Veld {
                        maximumLength: venster.vm.maxLengte
                        objectName: "vestigingsplaats"
                        text: venster.vm.vestigingsplaats
                        placeholderText: Strings.BedrijfsgegevensVestigingsplaats
                        onTextEdited: venster.vm.vestigingsplaats = text
                    }
                }
                Veld {
                    maximumLength: venster.vm.maxLengte
                    objectName: "staat"
                    text: venster.vm.staat
                    placeholderText: Strings.BedrijfsgegevensStaatHint
                    Layout.topMargin: 4
                    onTextEdited: venster.vm.staat = text
                }
            }
            Regel {
                objectName: "land"
                kop: Strings.BedrijfsgegevensLand
                toon: venster.vm.toonLand
                onOmgezet: aan => venster.vm.toonLand = aan
                Veld {
                    maximumLength: venster.vm.maxLengte
                    objectName: "landVeld"
                    naam: Strings.BedrijfsgegevensLand
                    text: venster.vm.land
                    onTextEdited: venster.vm.land = text
                }
            }
            Regel {
                objectName: "website"
                kop: Strings.BedrijfsgegevensWebsite
                toon: venster.vm.toonWebsite
                onOmgezet: aan => venster.vm.toonWebsite = aan
                Veld {
                    maximumLength: venster.vm.maxLengte
                    objectName: "websiteVeld"
                    naam: Strings.BedrijfsgegevensWebsite
                    text: venster.vm.website
                    onTextEdited: venster.vm.website = text
                }
            }
            Regel {
                objectName: "email"
                kop: Strings.BedrijfsgegevensEmail
                toon: venster.vm.toonEmail
                onOmgezet: aan => venster.vm.toonEmail = aan
                Veld {
                    maximumLength: venster.vm.maxLengte
                    objectName: "emailVeld"
                    naam: Strings.BedrijfsgegevensEmail
                    text: venster.vm.email
                    onTextEdited: venster.vm.email = text
                }
            }
            Regel {
                objectName: "telefoon"
                kop: Strings.BedrijfsgegevensTelefoonnummer
                toon: venster.vm.toonTelefoonnummer
                onOmgezet: aan => venster.vm.toonTelefoonnummer = aan
                RowLayout {
                    spacing: 4
                    Layout.fillWidth: true
                    Veld {
                        objectName: "landcode"
                        naam: Strings.BedrijfsgegevensTelefoonnummer
                        text: venster.vm.telefoonnummerLandcode
                        placeholderText: venster.vm.landcodeVoorbeeld
                        maximumLength: 4
                        Layout.fillWidth: false
                        Layout.preferredWidth: 70
                        onTextEdited: venster.vm.telefoonnummerLandcode = text
                    }
                    Veld {
                        objectName: "nummer"
                        naam: Strings.BedrijfsgegevensTelefoonnummer
                        text: venster.vm.telefoonnummerNummer
                        placeholderText: "612345678"
                        maximumLength: 12
                        onTextEdited: venster.vm.telefoonnummerNummer = text
                    }
                }
            }

            CheckBox {
                objectName: "vsNotatie"
                text: Strings.BedrijfsgegevensVsNotatie
                checked: venster.vm.vsAdresnotatie
                Accessible.name: text
                ToolTip.visible: hovered
                ToolTip.text: Strings.TooltipVsNotatie
                onToggled: venster.vm.vsAdresnotatie = checked
            }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    text: Strings.BedrijfsgegevensPuntGrootte
                    Layout.fillWidth: true
                }
                KeuzeLijst {
                    objectName: "puntGrootte"
                    model: venster.vm.puntGrootteOpties
                    gekozen: venster.vm.puntGrootteIndex
                    Layout.minimumWidth: 80
                    Accessible.name: Strings.BedrijfsgegevensPuntGrootte
                    onActivated: index => venster.vm.puntGrootte = venster.vm.puntGrootteOpties[index]
                }
            }
            Rectangle {
                objectName: "voorbeeldVak"
                color: Stijl.subtleFillSecondary
                radius: 4
                Layout.fillWidth: true
                Layout.topMargin: 4
                implicitHeight: voorbeeld.implicitHeight + 16
                ColumnLayout {
                    id: voorbeeld
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    anchors.topMargin: 8
                    anchors.bottomMargin: 8
                    spacing: 4
                    Label {
                        text: Strings.BedrijfsgegevensVoorbeeld
                        font.pixelSize: Stijl.tabelGrootte
                        font.weight: Font.DemiBold
                        opacity: 0.55
                    }
                    Label {
                        objectName: "voorbeeld"
                        text: venster.vm.voorbeeldTekst
                        // The block's own point size, as it will print.
                        font.pointSize: venster.vm.puntGrootte
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignRight
                        Layout.fillWidth: true
                    }
                }
            }
            Label {
                objectName: "foutmelding"
                text: venster.vm.foutmelding
                visible: venster.vm.heeftFoutmelding
                color: Stijl.foutTekst
                wrapMode: Text.Wrap
                Layout.fillWidth: true
            }
            RowLayout {
                spacing: 8
                Layout.alignment: Qt.AlignRight
                Layout.topMargin: 4
                Layout.bottomMargin: 18
                Button {
                    objectName: "annuleerKnop"
                    text: Strings.Annuleren
                    Accessible.name: text
                    onClicked: venster.vm.annuleerCommand.execute()
                }
                Button {
                    objectName: "opslaanKnop"
                    text: Strings.Opslaan
                    highlighted: true
                    enabled: venster.vm.opslaanCommand.canExecute
                    Accessible.name: text
                    onClicked: venster.vm.opslaanCommand.execute()
                }
            }
        }
    }
}
