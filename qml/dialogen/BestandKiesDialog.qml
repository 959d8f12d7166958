pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt.labs.folderlistmodel
import QtQuick.Controls.Universal as U
import Vededuvezi

// The program's file dialog: open a file, save a file or choose a folder, as a desktop's own
// file chooser does. The list shows the folder on show, folders first; a click on a file puts
// its name in the name field, a double click on a folder enters it (the name stays and no file
// is selected), on a file takes it. A typed name is placed in the folder on show (the view
// model reads it: bare, relative, absolute or "~"), a typed folder is entered. Saving over an
// existing file asks first; No returns here with the name kept. Modal over the window beneath,
// which stays open while the dialog is: asked to close, it brings the dialog to the front and
// the dialog says so.
Dialoogvenster {
    id: venster
    required property BestandKiesDialogViewModel vm
    dialoog: vm
    width: Math.min(780, Math.max(520, Screen.desktopAvailableWidth - 60))
    height: Math.min(540, Math.max(380, Screen.desktopAvailableHeight - 80))
    minimumWidth: 480
    minimumHeight: 360
    maximumWidth: 16777215
    maximumHeight: 16777215
    modality: Qt.ApplicationModal

    readonly property bool opslaan: vm.soort === BestandKiesDialogViewModel.Opslaan
    readonly property bool mapKiezen: vm.soort === BestandKiesDialogViewModel.Map
    // The folder on show.
    property url map: vm.beginMap
    // The row the user selected; none after entering a folder.
    property int gekozen: -1
    // Why what was typed cannot be taken; empty while nothing is wrong.
    property string melding: ""
    // The suggested name without its folder, for the field and after a typed folder.
    readonly property string beginNaam: {
        const n = vm.voorgesteldeNaam
        return n.substring(n.lastIndexOf("/") + 1)
    }
    readonly property bool kanKiezen: mapKiezen || naamVeld.text.trim().length > 0
                                      || (gekozen >= 0 && gekozenIsMap)
    readonly property bool gekozenIsMap: gekozen >= 0 && gekozen < inhoud.count
                                         && inhoud.get(gekozen, "fileIsDir") === true

    // Shows another folder; the name field keeps what it holds and no row is selected.
    function ga(naar) {
        map = naar
        gekozen = -1
        melding = ""
    }
    onMapChanged: mapVeld.text = vm.padVan(map)
    Component.onCompleted: mapVeld.text = vm.padVan(map)

    function gaNaarGetypteMap() {
        const pad = vm.volledigPad(mapVeld.text, map)
        if (vm.isMap(pad)) {
            ga(vm.urlVan(pad))
            naamVeld.forceActiveFocus()
        } else {
            melding = vm.foutVoor(pad)
        }
    }

    function bevestig() {
        melding = ""
        if (mapKiezen) {
            vm.kiesPad(gekozenIsMap ? inhoud.get(gekozen, "filePath") : vm.padVan(map))
            return
        }
        const tekst = naamVeld.text.trim()
        if (tekst.length === 0) {
            if (gekozenIsMap) ga(inhoud.get(gekozen, "fileUrl"))
            return
        }
        const pad = vm.volledigPad(tekst, map)
        if (vm.isMap(pad)) {
            ga(vm.urlVan(pad))
            naamVeld.text = opslaan ? beginNaam : ""
            return
        }
        const fout = vm.foutVoor(pad)
        if (fout.length > 0) {
            melding = fout
            return
        }
        if (opslaan && vm.bestaat(pad)) {
            vraag.pad = pad
            vraag.open()
            return
        }
        vm.kiesPad(pad)
    }

    // What was typed or pasted into a field, as the view model cleans it (no control
    // characters, no extension typed twice over a selected stem).
    function neemBewerking(veld, naam) {
        const b = vm.bewerkt(veld.text, veld.cursorPosition, naam)
        if (b.tekst === veld.text) return
        veld.text = b.tekst
        veld.cursorPosition = b.cursor
    }

    function kiesRij(index) {
        if (index < 0 || index >= inhoud.count) return
        gekozen = index
        if (!mapKiezen && inhoud.get(index, "fileIsDir") !== true) naamVeld.text = inhoud.get(index, "fileName")
    }

    function activeerRij(index) {
        if (index < 0 || index >= inhoud.count) return
        if (inhoud.get(index, "fileIsDir") === true) {
            ga(inhoud.get(index, "fileUrl"))
        } else if (!mapKiezen) {
            naamVeld.text = inhoud.get(index, "fileName")
            bevestig()
        }
    }

    standaardActie: function () {
        if (vraag.opened) {
            vervangPaneel.antwoordMetEnter()
        } else if (mapVeld.activeFocus) {
            venster.gaNaarGetypteMap()
        } else if (lijst.activeFocus && venster.gekozen >= 0) {
            venster.activeerRij(venster.gekozen)
        } else {
            venster.bevestig()
        }
    }
    annuleerActie: function () {
        if (vraag.opened) vraag.close()
        else venster.vm.sluit()
    }

    FolderListModel {
        id: inhoud
        folder: venster.map
        // The first choice from the start, so the folder is not read twice.
        nameFilters: venster.vm.patronenVan(Math.max(0, filterKeuze.currentIndex))
        caseSensitive: false
        sortCaseSensitive: false
        showDirsFirst: true
        showDotAndDotDot: false
        showHidden: false
        showFiles: !venster.mapKiezen
    }

    // The widths of the size and date columns: their widest texts in the user's language.
    TextMetrics {
        id: grootteMaat
        font.pixelSize: Stijl.tekstGrootte
        text: venster.vm.grootteTekst(999999999)
    }
    TextMetrics {
        id: datumMaat
        font.pixelSize: Stijl.tekstGrootte
        text: venster.vm.datumTekst(new Date(2028, 11, 28, 23, 58))
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            spacing: 6
            Layout.fillWidth: true
            Button {
                objectName: "OmhoogKnop"
                contentItem: Icoon { geometrie: Stijl.omhoogIcoonGeometry; kleur: venster.U.Universal.foreground }
                enabled: venster.vm.padVan(venster.vm.bovenMap(venster.map)) !== venster.vm.padVan(venster.map)
                Accessible.name: Strings.BestandsDialoogBovenliggendeMap
                ToolTip.visible: hovered
                ToolTip.text: Strings.BestandsDialoogBovenliggendeMap
                onClicked: venster.ga(venster.vm.bovenMap(venster.map))
            }
            Button {
                objectName: "ThuisKnop"
                contentItem: Icoon { geometrie: Stijl.thuisIcoonGeometry; kleur: venster.U.Universal.foreground }
                Accessible.name: Strings.BestandsDialoogThuismap
                ToolTip.visible: hovered
                ToolTip.text: Strings.BestandsDialoogThuismap
                onClicked: venster.ga(venster.vm.thuisMap)
            }
            Button {
                objectName: "DocumentenKnop"
                text: Strings.BestandsDialoogDocumenten
                visible: venster.vm.padVan(venster.vm.documentenMap).length > 0
                Accessible.name: text
                onClicked: venster.ga(venster.vm.documentenMap)
            }
            TextField {
                id: mapVeld
                objectName: "MapVeld"
                selectByMouse: true
                Layout.fillWidth: true
                Accessible.name: Strings.LabelKijkenIn
                onTextEdited: venster.neemBewerking(mapVeld, false)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "transparent"
            border.width: 1
            border.color: venster.U.Universal.chromeDisabledLowColor

            Item {
                id: kop
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.margins: 1
                height: 26
                KolomKop {
                    x: lijst.naamX
                    width: lijst.naamBreedte
                    height: parent.height
                    font.pixelSize: Stijl.tekstGrootte
                    text: Strings.BestandsDialoogNaamKolom
                }
                KolomKop {
                    id: grootteKop
                    x: lijst.grootteX
                    width: lijst.grootteBreedte
                    height: parent.height
                    visible: !venster.mapKiezen
                    horizontalAlignment: Text.AlignRight
                    font.pixelSize: Stijl.tekstGrootte
                    text: Strings.BestandsDialoogGrootteKolom
                }
                KolomKop {
                    id: datumKop
                    x: lijst.datumX
                    width: lijst.datumBreedte
                    height: parent.height
                    font.pixelSize: Stijl.tekstGrootte
                    text: Strings.BestandsDialoogGewijzigdKolom
                }
            }

            ListView {
                id: lijst
                objectName: "BestandLijst"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: kop.bottom
                anchors.bottom: parent.bottom
                anchors.margins: 1
                clip: true
                model: inhoud
                boundsBehavior: Flickable.StopAtBounds
                currentIndex: venster.gekozen
                highlightFollowsCurrentItem: false
                activeFocusOnTab: true
                ScrollBar.vertical: ScrollBar {}
                Keys.onUpPressed: if (count > 0) venster.kiesRij(Math.max(0, venster.gekozen - 1))
                Keys.onDownPressed: if (count > 0) venster.kiesRij(Math.min(count - 1, venster.gekozen + 1))
                Keys.onPressed: (event) => {
                    if (event.key === Qt.Key_Backspace) {
                        venster.ga(venster.vm.bovenMap(venster.map))
                        event.accepted = true
                    }
                }

                // The columns from the right: the date, then the size, the name in what is left;
                // a name too long for its column is cut short with an ellipsis.
                readonly property int rand: 8
                readonly property int tussen: 16
                readonly property int datumBreedte: Math.ceil(Math.max(datumMaat.advanceWidth, datumKop.implicitWidth))
                readonly property int grootteBreedte: venster.mapKiezen ? 0
                    : Math.ceil(Math.max(grootteMaat.advanceWidth, grootteKop.implicitWidth))
                readonly property int datumX: width - rand - datumBreedte
                readonly property int grootteX: datumX - tussen - grootteBreedte
                readonly property int naamX: rand
                readonly property int naamBreedte: Math.max(0, (venster.mapKiezen ? datumX : grootteX) - tussen - naamX)

                delegate: Rectangle {
                    id: rij
                    required property int index
                    required property string fileName
                    required property bool fileIsDir
                    required property var fileSize
                    required property var fileModified
                    readonly property bool gekozen: index === venster.gekozen
                    readonly property color tekstKleur: gekozen ? Stijl.actiefTekst : venster.U.Universal.foreground
                    objectName: "Rij_" + fileName
                    width: ListView.view.width
                    height: 26
                    color: gekozen ? Stijl.actiefAchtergrond
                                   : (muis.containsMouse ? venster.U.Universal.listLowColor : "transparent")
                    Accessible.role: Accessible.ListItem
                    Accessible.name: fileName
                    Icoon {
                        x: lijst.naamX
                        anchors.verticalCenter: parent.verticalCenter
                        geometrie: rij.fileIsDir ? Stijl.mapIcoonGeometry : Stijl.bestandIcoonGeometry
                        kleur: rij.tekstKleur
                    }
                    Text {
                        objectName: "NaamText"
                        x: lijst.naamX + 22
                        width: Math.max(0, lijst.naamBreedte - 22)
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        // At the column's start whatever the name's script: a Text left to
                        // itself puts an Arabic or Hebrew name at its right end.
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        font.pixelSize: Stijl.tekstGrootte
                        color: rij.tekstKleur
                        text: rij.fileName
                    }
                    Text {
                        objectName: "GrootteText"
                        x: lijst.grootteX
                        width: lijst.grootteBreedte
                        height: parent.height
                        visible: !rij.fileIsDir
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        elide: Text.ElideLeft
                        font.pixelSize: Stijl.tekstGrootte
                        color: rij.tekstKleur
                        text: rij.fileIsDir ? "" : venster.vm.grootteTekst(rij.fileSize)
                    }
                    Text {
                        objectName: "DatumText"
                        x: lijst.datumX
                        width: lijst.datumBreedte
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        font.pixelSize: Stijl.tekstGrootte
                        color: rij.tekstKleur
                        text: venster.vm.datumTekst(rij.fileModified)
                    }
                    MouseArea {
                        id: muis
                        anchors.fill: parent
                        hoverEnabled: true
                        onClicked: {
                            lijst.forceActiveFocus()
                            venster.kiesRij(rij.index)
                        }
                        onDoubleClicked: venster.activeerRij(rij.index)
                    }
                }

                Label {
                    objectName: "LegeMapText"
                    anchors.centerIn: parent
                    visible: inhoud.status === FolderListModel.Ready && inhoud.count === 0
                    opacity: 0.7
                    text: Strings.BestandsDialoogLegeMap
                }
            }
        }

        GridLayout {
            visible: !venster.mapKiezen
            columns: 2
            columnSpacing: 10
            rowSpacing: 6
            Layout.fillWidth: true
            Label {
                text: Strings.BestandsDialoogBestandsnaam
                visible: !venster.mapKiezen
            }
            TextField {
                id: naamVeld
                objectName: "NaamVeld"
                visible: !venster.mapKiezen
                selectByMouse: true
                focus: true
                Layout.fillWidth: true
                Accessible.name: Strings.BestandsDialoogBestandsnaam
                onTextEdited: {
                    venster.melding = ""
                    venster.neemBewerking(naamVeld, true)
                }
                Component.onCompleted: {
                    text = venster.beginNaam
                    const punt = text.lastIndexOf(".")
                    select(0, punt > 0 ? punt : text.length)
                }
            }
            Label {
                text: Strings.BestandsDialoogFilter
                visible: venster.vm.filters.length > 0
            }
            // A choice only where there is one to make; one kind is said as it is.
            ComboBox {
                id: filterKeuze
                objectName: "FilterKeuze"
                model: venster.vm.filters
                visible: venster.vm.filters.length > 1
                Layout.fillWidth: true
                Accessible.name: Strings.BestandsDialoogFilter
            }
            Label {
                objectName: "FilterText"
                text: venster.vm.filters.length === 1 ? venster.vm.filters[0] : ""
                visible: venster.vm.filters.length === 1
                Layout.fillWidth: true
            }
        }

        Label {
            objectName: "FoutText"
            text: venster.melding
            visible: text.length > 0
            color: Stijl.foutTekst
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        // Why the window behind did not close when the user asked it to.
        Label {
            objectName: "SluitText"
            text: venster.vm.sluitMelding
            visible: text.length > 0
            color: Stijl.aandachtTekst
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            Button {
                objectName: "KiesKnop"
                text: venster.opslaan ? Strings.Opslaan
                      : (venster.mapKiezen ? Strings.BestandsDialoogMapKiezen : Strings.BestandsDialoogOpenen)
                enabled: venster.kanKiezen
                highlighted: true
                Layout.minimumWidth: 100
                Accessible.name: text
                onClicked: venster.bevestig()
            }
            Button {
                objectName: "AnnuleerKnop"
                text: Strings.Annuleren
                Layout.minimumWidth: 100
                Accessible.name: text
                onClicked: venster.vm.sluit()
            }
        }
    }

    // Before an existing file is replaced; No is the default and returns to the dialog.
    Popup {
        id: vraag
        objectName: "VervangVraag"
        property string pad: ""
        modal: true
        focus: true
        closePolicy: Popup.CloseOnEscape
        anchors.centerIn: Overlay.overlay
        width: Math.min(420, venster.width - 40)
        height: Math.min(implicitHeight, venster.height - 40)
        padding: 20
        onClosed: naamVeld.forceActiveFocus()
        onOpened: vervangPaneel.geefFocus()

        VraagPaneel {
            id: vervangPaneel
            anchors.fill: parent
            focus: true
            tekst: venster.vm.vervangVraag(vraag.pad)
            jaTekst: Strings.Ja
            neeTekst: Strings.Nee
            onJaGekozen: venster.vm.kiesPad(vraag.pad)
            onNeeGekozen: vraag.close()
        }
    }
}
