pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The notes of one chart: back button, a title band with the person, dates and chart type,
// then the wheel on the left and on the right the editor card above the list of notes.
// The format buttons act on the editor ("ComposerEditor") itself; everything else goes
// through the view model.
Item {
    id: scherm
    objectName: "notitiesView"
    required property NotitiesViewModel vm

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.vm.Strings.MenuNotities
            commando: scherm.vm.terugCommand
            regelAfstand: 6
            Flow {
                Layout.fillWidth: true
                spacing: 20

                Row {
                    spacing: 6
                    Label { text: scherm.vm.Strings.NieuwePersonNaam; font.pixelSize: Stijl.tekstGrootte; opacity: 0.7 }
                    Label { objectName: "naamTekst"; text: scherm.vm.naam; font.pixelSize: Stijl.tekstGrootte; font.weight: Font.Medium }
                }
                Row {
                    spacing: 6
                    visible: scherm.vm.toonGeboortedatum
                    Label { text: scherm.vm.Strings.Geboortedatum; font.pixelSize: Stijl.tekstGrootte; opacity: 0.7 }
                    Label { objectName: "geboortedatumTekst"; text: scherm.vm.geboortedatum; font.pixelSize: Stijl.tekstGrootte }
                }
                Row {
                    spacing: 6
                    visible: scherm.vm.toonHoroscoopDatum
                    Label { text: scherm.vm.Strings.NotitieHoroscoopDatum; font.pixelSize: Stijl.tekstGrootte; opacity: 0.7 }
                    Label { objectName: "horoscoopDatumTekst"; text: scherm.vm.horoscoopDatum; font.pixelSize: Stijl.tekstGrootte }
                }
                Row {
                    spacing: 6
                    Label { text: scherm.vm.Strings.LabelHoroscooptype; font.pixelSize: Stijl.tekstGrootte; opacity: 0.7 }
                    Label { objectName: "horoscooptypeTekst"; text: scherm.vm.horoscooptype; font.pixelSize: Stijl.tekstGrootte }
                }
            }
        }

        // Body: wheel | splitter | notes. A double tap on the splitter makes both halves
        // equal again; where the notes leave the wheel less than its legible width, the wheel
        // and the splitter give way.
        KolomRaster {
            id: lichaam
            objectName: "notitiesLichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            kolommen: [ KolomDefinitie { breedte: 50; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { breedte: 50; minimum: 460 } ]

            Item {
                KolomRaster.kolom: 0

                Horoscoopwiel {
                    objectName: "notitiesWiel"
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: scherm.vm.heeftWiel
                    chartData: scherm.vm.wielData
                    settings: scherm.vm.displaySettings
                    omgeving: scherm.vm.wielOmgeving
                }
            }

            KolomSplitser {
                objectName: "splitser"
                KolomRaster.kolom: 1
                visible: scherm.vm.heeftWiel
                KolomSplitserHerstel.herstelenOp: 0
            }

            Item {
                KolomRaster.kolom: 2
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 8
                    spacing: 0

                    // Editor card.
                    Rectangle {
                        Layout.fillWidth: true
                        Layout.bottomMargin: 10
                        implicitHeight: kaart.implicitHeight + 20
                        radius: 6
                        color: scherm.U.Universal.chromeMediumColor

                        ColumnLayout {
                            id: kaart
                            x: 10
                            y: 10
                            width: parent.width - 20
                            spacing: 6

                            TextField {
                                objectName: "titelVeld"
                                Layout.fillWidth: true
                                text: scherm.vm.editorTitel
                                onTextEdited: scherm.vm.editorTitel = text
                                placeholderText: scherm.vm.Strings.NotitieTitelPlaceholder
                                maximumLength: 200
                                Accessible.name: placeholderText
                            }

                            Row {
                                spacing: 4
                                // The buttons take no focus, so the editor keeps its caret
                                // and selection while a style is switched.
                                Knop {
                                    objectName: "vetKnop"
                                    width: 34
                                    padding: 0
                                    focusPolicy: Qt.NoFocus
                                    text: "B"
                                    font.weight: Font.Bold
                                    actief: editor.isVetActief
                                    ToolTip.text: scherm.vm.Strings.NotitieVet
                                    ToolTip.visible: hovered
                                    Accessible.name: scherm.vm.Strings.NotitieVet
                                    onClicked: editor.toggleVet()
                                }
                                Knop {
                                    objectName: "cursiefKnop"
                                    width: 34
                                    padding: 0
                                    focusPolicy: Qt.NoFocus
                                    text: "I"
                                    font.italic: true
                                    actief: editor.isCursiefActief
                                    ToolTip.text: scherm.vm.Strings.NotitieCursief
                                    ToolTip.visible: hovered
                                    Accessible.name: scherm.vm.Strings.NotitieCursief
                                    onClicked: editor.toggleCursief()
                                }
                                Knop {
                                    objectName: "onderstreepKnop"
                                    width: 34
                                    padding: 0
                                    focusPolicy: Qt.NoFocus
                                    text: "U"
                                    font.underline: true
                                    actief: editor.isOnderstreeptActief
                                    ToolTip.text: scherm.vm.Strings.NotitieOnderstrepen
                                    ToolTip.visible: hovered
                                    Accessible.name: scherm.vm.Strings.NotitieOnderstrepen
                                    onClicked: editor.toggleOnderstreep()
                                }
                                Knop {
                                    objectName: "doorhaalKnop"
                                    width: 34
                                    padding: 0
                                    focusPolicy: Qt.NoFocus
                                    text: "S"
                                    font.strikeout: true
                                    actief: editor.isDoorgehaaldActief
                                    ToolTip.text: scherm.vm.Strings.NotitieDoorhalen
                                    ToolTip.visible: hovered
                                    Accessible.name: scherm.vm.Strings.NotitieDoorhalen
                                    onClicked: editor.toggleDoorhaal()
                                }
                            }

                            Rectangle {
                                Layout.fillWidth: true
                                Layout.minimumHeight: 120
                                Layout.maximumHeight: 280
                                implicitHeight: editor.implicitHeight + 2
                                radius: 3
                                border.width: 1
                                border.color: scherm.U.Universal.baseLowColor
                                color: scherm.U.Universal.altHighColor

                                RijkeTekstEditor {
                                    id: editor
                                    objectName: "ComposerEditor"
                                    anchors.fill: parent
                                    anchors.margins: 1
                                    markup: scherm.vm.editorTekst
                                    onMarkupChanged: scherm.vm.editorTekst = markup
                                    placeholderText: scherm.vm.Strings.NotitieNieuwePlaceholder
                                    kleur: scherm.U.Universal.foreground
                                    font.pixelSize: 13
                                    Accessible.role: Accessible.EditableText
                                    Accessible.name: scherm.vm.Strings.NotitieNieuwePlaceholder
                                }
                            }

                            // A write that failed, until the next one starts.
                            Label {
                                objectName: "foutmelding"
                                Layout.fillWidth: true
                                visible: scherm.vm.heeftFoutmelding
                                text: scherm.vm.foutmelding
                                color: Stijl.foutTekst
                                wrapMode: Text.Wrap
                            }

                            Row {
                                spacing: 6
                                Button {
                                    objectName: "opslaanKnop"
                                    text: scherm.vm.opslaanKnopTekst
                                    highlighted: true
                                    enabled: scherm.vm.opslaanCommand.canExecute
                                    Accessible.name: text
                                    onClicked: scherm.vm.opslaanCommand.execute()
                                }
                                Button {
                                    objectName: "annuleerKnop"
                                    text: scherm.vm.Strings.NotitieAnnuleren
                                    visible: scherm.vm.isBewerkModus
                                    Accessible.name: text
                                    onClicked: scherm.vm.annuleerBewerkenCommand.execute()
                                }
                            }
                        }
                    }

                    // The notes, or the line that there are none.
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Label {
                            objectName: "geenNotitiesTekst"
                            anchors.fill: parent
                            anchors.leftMargin: 4
                            anchors.rightMargin: 4
                            anchors.topMargin: 8
                            visible: !scherm.vm.heeftNotities
                            text: scherm.vm.Strings.NotitieGeenNotities
                            opacity: 0.6
                            wrapMode: Text.Wrap
                        }

                        ListView {
                            id: lijst
                            objectName: "notitieLijst"
                            anchors.fill: parent
                            anchors.rightMargin: 4
                            visible: scherm.vm.heeftNotities
                            clip: true
                            spacing: 4
                            model: scherm.vm.notities
                            boundsBehavior: Flickable.StopAtBounds
                            ScrollBar.vertical: ScrollBar { }

                            delegate: Column {
                                id: rij
                                required property var modelData
                                width: lijst.width
                                spacing: 2

                                AbstractButton {
                                    id: rijKop
                                    objectName: "notitieKop"
                                    width: parent.width
                                    hoverEnabled: true
                                    checkable: true
                                    checked: rij.modelData.isUitgeklapt
                                    onToggled: rij.modelData.isUitgeklapt = checked
                                    leftPadding: 8
                                    rightPadding: 8
                                    topPadding: 6
                                    bottomPadding: 6
                                    Accessible.role: Accessible.Button
                                    Accessible.name: rij.modelData.kopTekst

                                    contentItem: RowLayout {
                                        spacing: 0
                                        Label {
                                            text: "\u25B6"
                                            font.pixelSize: Stijl.tabelGrootte
                                            visible: !rij.modelData.isUitgeklapt
                                            Layout.rightMargin: 8
                                        }
                                        Label {
                                            text: "\u25BC"
                                            font.pixelSize: Stijl.tabelGrootte
                                            visible: rij.modelData.isUitgeklapt
                                            Layout.rightMargin: 8
                                        }
                                        Label {
                                            text: rij.modelData.aangemaaktOpTekst
                                            font.pixelSize: Stijl.kleinGrootte
                                            opacity: 0.6
                                            Layout.rightMargin: 8
                                        }
                                        Label {
                                            objectName: "notitieKopTekst"
                                            text: rij.modelData.kopTekst
                                            font.pixelSize: Stijl.tekstGrootte
                                            elide: Text.ElideRight
                                            Layout.fillWidth: true
                                        }
                                        Label {
                                            objectName: "bewerktTekst"
                                            text: rij.modelData.laatstBewerktTekst
                                            font.pixelSize: Stijl.tabelGrootte
                                            opacity: 0.6
                                            visible: rij.modelData.heeftBewerking
                                            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                                        }
                                    }
                                    background: Rectangle {
                                        color: rijKop.down ? rijKop.U.Universal.baseMediumLowColor
                                             : rijKop.hovered ? rijKop.U.Universal.baseLowColor
                                                              : rijKop.U.Universal.chromeLowColor
                                        border.width: rijKop.visualFocus ? 2 : 0
                                        border.color: rijKop.U.Universal.baseHighColor
                                    }
                                }

                                Rectangle {
                                    objectName: "notitieLichaam"
                                    width: parent.width
                                    visible: rij.modelData.isUitgeklapt
                                    implicitHeight: inhoud.implicitHeight + 16
                                    radius: 3
                                    color: scherm.U.Universal.chromeMediumLowColor

                                    Column {
                                        id: inhoud
                                        x: 10
                                        y: 8
                                        width: parent.width - 20
                                        spacing: 8

                                        TextEdit {
                                            objectName: "notitieTekst"
                                            width: parent.width
                                            readOnly: true
                                            selectByMouse: true
                                            wrapMode: TextEdit.Wrap
                                            color: scherm.U.Universal.foreground
                                            selectionColor: scherm.U.Universal.accent
                                            font.pixelSize: 13
                                            OpmaakTekst.markup: rij.modelData.markup
                                        }

                                        Row {
                                            spacing: 4
                                            Button {
                                                objectName: "kopieerKnop"
                                                leftPadding: 6; rightPadding: 6; topPadding: 3; bottomPadding: 3
                                                contentItem: Icoon { geometrie: Stijl.kopieerIcoonGeometry; kleur: scherm.U.Universal.foreground; implicitWidth: 13; implicitHeight: 13 }
                                                ToolTip.text: scherm.vm.Strings.NotitieKopieer
                                                ToolTip.visible: hovered
                                                Accessible.name: scherm.vm.Strings.NotitieKopieer
                                                onClicked: scherm.vm.kopieerCommand.execute(rij.modelData)
                                            }
                                            Button {
                                                objectName: "bewerkKnop"
                                                leftPadding: 6; rightPadding: 6; topPadding: 3; bottomPadding: 3
                                                contentItem: Icoon { geometrie: Stijl.bewerkIcoonGeometry; kleur: scherm.U.Universal.foreground; implicitWidth: 13; implicitHeight: 13 }
                                                ToolTip.text: scherm.vm.Strings.NotitieBewerken
                                                ToolTip.visible: hovered
                                                Accessible.name: scherm.vm.Strings.NotitieBewerken
                                                onClicked: scherm.vm.bewerkLadenCommand.execute(rij.modelData)
                                            }
                                            Button {
                                                objectName: "verwijderKnop"
                                                leftPadding: 6; rightPadding: 6; topPadding: 3; bottomPadding: 3
                                                enabled: scherm.vm.verwijderenCommand.canExecute
                                                contentItem: Icoon { geometrie: Stijl.verwijderIcoonGeometry; kleur: scherm.U.Universal.foreground; implicitWidth: 13; implicitHeight: 13 }
                                                ToolTip.text: scherm.vm.Strings.NotitieVerwijderen
                                                ToolTip.visible: hovered
                                                Accessible.name: scherm.vm.Strings.NotitieVerwijderen
                                                onClicked: scherm.vm.verwijderenCommand.execute(rij.modelData)
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
