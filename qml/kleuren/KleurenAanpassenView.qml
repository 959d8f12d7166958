pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The colour scheme editor: the title band with save and cancel, then the list of schemes
// with new, rename and delete on the left and, beside a splitter, the colours of the selected
// scheme in five groups on the right. A built-in scheme shows a notice and its colours are
// read-only. Each colour is its name, a swatch that opens the palette of the program's
// colours and its hexadecimal entry for any other colour.
Item {
    id: scherm
    objectName: "kleurenAanpassenView"
    required property KleurenAanpassenViewModel vm
    readonly property var s: vm.Strings

    // The row being chosen in the colour chooser.
    property KleurRij kiesRij: null

    KleurKiezer {
        id: kiezer
        kleuren: scherm.vm.paletKleuren
        onGekozen: (kleur) => {
            if (scherm.kiesRij !== null) scherm.kiesRij.kies(kleur)
        }
    }

    // One colour: its name, the swatch and the entry (at most "#" and eight digits).
    component KleurRegel: RowLayout {
        id: regel
        required property var modelData
        required property int index
        readonly property KleurRij rij: modelData
        width: parent ? parent.width : 0
        spacing: 8

        Label {
            Layout.fillWidth: true
            Layout.leftMargin: 2
            text: regel.rij.label
            elide: Text.ElideRight
            font.pixelSize: Stijl.tekstGrootte
        }
        Button {
            id: staal
            objectName: "staal"
            Layout.preferredWidth: 44
            Layout.preferredHeight: 24
            padding: 3
            Accessible.name: regel.rij.label
            ToolTip.visible: hovered
            ToolTip.text: regel.rij.label
            // A built-in scheme's swatch shows its colour in full; it only opens no palette.
            enabled: scherm.vm.bewerkbaar
            opacity: 1.0
            contentItem: Rectangle {
                color: regel.rij.kleur
                border.width: 1
                border.color: regel.U.Universal.baseMediumLowColor
            }
            onClicked: {
                scherm.kiesRij = regel.rij
                kiezer.toonOnder(staal, scherm)
            }
        }
        TextField {
            objectName: "hexInvoer"
            Layout.preferredWidth: 100
            Layout.rightMargin: 2
            text: regel.rij.invoer
            maximumLength: 9
            readOnly: !scherm.vm.bewerkbaar
            font.family: "monospace"
            font.pixelSize: Stijl.tekstGrootte
            color: regel.rij.isGeldig ? regel.U.Universal.foreground : Stijl.foutTekst
            Accessible.name: regel.rij.label
            onTextEdited: regel.rij.invoer = text
            onEditingFinished: regel.rij.bevestigInvoer()
        }
    }

    component KleurLijst: Column {
        id: lijst
        property ObjectLijst rijen
        width: parent ? parent.width : 0
        spacing: 6
        Repeater {
            model: lijst.rijen
            delegate: KleurRegel {}
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Title band: the title, save and cancel.
        Rectangle {
            objectName: "titelBand"
            Layout.fillWidth: true
            implicitHeight: band.implicitHeight + 24
            color: scherm.U.Universal.chromeMediumColor

            RowLayout {
                id: band
                x: 16
                y: 12
                width: parent.width - 32
                spacing: 8
                Label {
                    objectName: "titel"
                    Layout.fillWidth: true
                    text: scherm.vm.schermTitel
                    font.pixelSize: Stijl.titelGrootte
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                }
                Button {
                    objectName: "opslaanKnop"
                    text: scherm.s.Opslaan
                    Accessible.name: text
                    enabled: scherm.vm.opslaanCommand.canExecute
                    onClicked: scherm.vm.opslaanCommand.execute()
                }
                Button {
                    objectName: "annulerenKnop"
                    text: scherm.s.Annuleren
                    Accessible.name: text
                    enabled: scherm.vm.terugCommand.canExecute
                    onClicked: scherm.vm.terugCommand.execute()
                }
            }
        }

        Label {
            objectName: "foutmelding"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.topMargin: 6
            visible: scherm.vm.heeftFoutmelding
            text: scherm.vm.foutmelding
            color: Stijl.foutTekst
            wrapMode: Text.Wrap
            font.pixelSize: Stijl.tekstGrootte
        }

        SplitView {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            orientation: Qt.Horizontal

            handle: Rectangle {
                implicitWidth: 4
                color: "transparent"
            }

            // The schemes.
            ColumnLayout {
                SplitView.preferredWidth: 240
                SplitView.minimumWidth: 160
                spacing: 6

                Label {
                    Layout.leftMargin: 12
                    Layout.topMargin: 8
                    text: scherm.s.LabelSchemaLijst
                    font.weight: Font.DemiBold
                    font.pixelSize: Stijl.tekstGrootte
                }
                ListView {
                    id: schemaLijst
                    objectName: "schemaLijst"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 4
                    clip: true
                    model: scherm.vm.schemas
                    currentIndex: scherm.vm.geselecteerdeIndex
                    keyNavigationEnabled: true
                    activeFocusOnTab: true
                    Accessible.name: scherm.s.LabelSchemaLijst
                    onCurrentIndexChanged: if (currentIndex !== scherm.vm.geselecteerdeIndex) scherm.vm.geselecteerdeIndex = currentIndex
                    delegate: ItemDelegate {
                        id: schemaRij
                        required property var modelData
                        required property int index
                        width: ListView.view.width
                        highlighted: ListView.isCurrentItem
                        text: schemaRij.modelData.naam
                        font.pixelSize: Stijl.tekstGrootte
                        Accessible.name: text
                        onClicked: scherm.vm.geselecteerdeIndex = index
                        Label {
                            objectName: "slot"
                            anchors.right: parent.right
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            visible: schemaRij.modelData.isIngebouwd
                            text: "\u{1F512}"
                            opacity: 0.6
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 12
                    Layout.rightMargin: 4
                    Layout.bottomMargin: 8
                    spacing: 4
                    Button {
                        objectName: "nieuwSchemaKnop"
                        Layout.fillWidth: true
                        text: scherm.s.ButtonNieuwSchema
                        Accessible.name: text
                        enabled: scherm.vm.nieuwSchemaCommand.canExecute
                        onClicked: scherm.vm.nieuwSchemaCommand.execute()
                    }
                    Button {
                        objectName: "hernoemKnop"
                        Layout.fillWidth: true
                        text: scherm.s.ButtonHernoemen
                        Accessible.name: text
                        enabled: scherm.vm.hernoemSchemaCommand.canExecute
                        onClicked: scherm.vm.hernoemSchemaCommand.execute()
                    }
                    Button {
                        objectName: "verwijderKnop"
                        Layout.fillWidth: true
                        text: scherm.s.Verwijderen
                        Accessible.name: text
                        enabled: scherm.vm.verwijderSchemaCommand.canExecute
                        onClicked: scherm.vm.verwijderSchemaCommand.execute()
                    }
                }
            }

            // The colours of the selected scheme.
            ColumnLayout {
                SplitView.fillWidth: true
                SplitView.minimumWidth: 320
                spacing: 8

                Rectangle {
                    objectName: "ingebouwdMelding"
                    Layout.fillWidth: true
                    Layout.leftMargin: 4
                    Layout.rightMargin: 12
                    Layout.topMargin: 8
                    visible: !scherm.vm.bewerkbaar
                    implicitHeight: melding.implicitHeight + 12
                    radius: 4
                    color: Stijl.waarschuwingBand
                    border.width: 1
                    border.color: Stijl.waarschuwingBandRand
                    Label {
                        id: melding
                        x: 10
                        y: 6
                        width: parent.width - 20
                        text: scherm.s.BerichtIngebouwdSchema
                        color: Stijl.waarschuwingBandTekst
                        wrapMode: Text.Wrap
                        font.pixelSize: Stijl.tekstGrootte
                    }
                }

                ScrollView {
                    id: kleurenScroll
                    objectName: "kleurenScroll"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.leftMargin: 4
                    Layout.bottomMargin: 8
                    contentWidth: availableWidth
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                    Column {
                        objectName: "kleurGroepen"
                        width: kleurenScroll.availableWidth - 12
                        spacing: 6

                        Uitklapper {
                            objectName: "groepStructuur"
                            width: parent.width
                            titel: scherm.s.HeaderAchtergrondStructuur
                            open: true
                            KleurLijst { rijen: scherm.vm.structuurRijen }
                        }
                        Uitklapper {
                            objectName: "groepAssen"
                            width: parent.width
                            titel: scherm.s.HeaderAssen
                            KleurLijst { rijen: scherm.vm.assEnZielRijen }
                        }
                        Uitklapper {
                            objectName: "groepDierenriem"
                            width: parent.width
                            titel: scherm.s.HeaderDierenriem
                            Column {
                                width: parent.width
                                spacing: 6
                                KleurLijst { rijen: scherm.vm.elementRijen }
                                Uitklapper {
                                    objectName: "groepPerTeken"
                                    width: parent.width
                                    titel: scherm.s.HeaderPerTeken
                                    KleurLijst { rijen: scherm.vm.tekenRijen }
                                }
                            }
                        }
                        Uitklapper {
                            objectName: "groepPlaneten"
                            width: parent.width
                            titel: scherm.s.HeaderPlaneetKleuren
                            Column {
                                width: parent.width
                                spacing: 6
                                Button {
                                    objectName: "pasToeOpAlleKnop"
                                    text: scherm.s.ButtonPasToeOpAlle
                                    Accessible.name: text
                                    ToolTip.visible: hovered
                                    ToolTip.text: scherm.s.TooltipPasToeOpAlle
                                    enabled: scherm.vm.pasPlaneetKleurToeOpAlleCommand.canExecute
                                    onClicked: scherm.vm.pasPlaneetKleurToeOpAlleCommand.execute()
                                }
                                KleurLijst { rijen: scherm.vm.planeetRijen }
                            }
                        }
                        Uitklapper {
                            objectName: "groepAspecten"
                            width: parent.width
                            titel: scherm.s.HeaderAspectKleuren
                            KleurLijst { rijen: scherm.vm.aspectRijen }
                        }
                    }
                }
            }
        }
    }
}
