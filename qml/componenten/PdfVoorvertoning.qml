import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The preview column of an export screen (an ExportBasisViewModel): the header "Preview" with
// its progress bar while the pages are made, the page (fitted into the area, or as wide as
// the zoom says and scrolled), the zoom bar (−, the percentage, +, "Fit to screen") and,
// for a document of several pages, the page navigation (‹, "2 / 5", ›). The screen's error
// line shows under the header while a preview failed. Before the first page exists only the
// header shows.
ColumnLayout {
    id: paneel
    required property ExportBasisViewModel vm
    readonly property var s: vm.Strings
    spacing: 0

    RowLayout {
        Layout.bottomMargin: 14
        spacing: 10
        Label {
            objectName: "voorvertoningKop"
            text: paneel.s.TitelVoorvertoning
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }
        ProgressBar {
            objectName: "voorvertoningBezig"
            indeterminate: true
            visible: paneel.vm.isVoorvertoningBezig
            Layout.preferredWidth: 80
            Layout.preferredHeight: 3
            Layout.alignment: Qt.AlignVCenter
        }
    }

    Label {
        objectName: "voorvertoningFout"
        text: paneel.vm.foutmelding
        visible: paneel.vm.heeftFoutmelding
        color: Stijl.foutTekst
        font.pixelSize: Stijl.tekstGrootte
        wrapMode: Text.Wrap
        Layout.fillWidth: true
        Layout.bottomMargin: 8
    }

    Item {
        objectName: "voorvertoningVak"
        Layout.fillWidth: true
        Layout.fillHeight: true

        // Fitted: the white page in the middle of the cell, framed.
        Item {
            objectName: "pasPagina"
            anchors.fill: parent
            visible: !paneel.vm.isPreviewZoomed && paneel.vm.heeftPagina
            Rectangle {
                // The page sits 1 inside the cell; its frame 1 around it.
                x: pasBeeld.paginaVlak.x
                y: pasBeeld.paginaVlak.y
                width: pasBeeld.paginaVlak.width + 2
                height: pasBeeld.paginaVlak.height + 2
                color: Stijl.voorbeeldPagina
                border.width: 1
                border.color: Stijl.voorbeeldPaginaRand
            }
            PdfPaginaBeeld {
                id: pasBeeld
                objectName: "pasBeeld"
                anchors.fill: parent
                anchors.margins: 1
                beeld: paneel.vm.huidigePagina
            }
        }
        // Zoomed: the page as wide as the zoom says, scrolled.
        ScrollView {
            id: zoomVak
            objectName: "zoomPagina"
            anchors.fill: parent
            visible: paneel.vm.isPreviewZoomed && paneel.vm.heeftPagina
            clip: true
            contentWidth: Math.max(availableWidth, paneel.vm.previewZoomBreedte + 2)
            contentHeight: zoomBeeld.height + 2
            Rectangle {
                x: Math.max(0, (zoomVak.availableWidth - width) / 2)
                width: paneel.vm.previewZoomBreedte + 2
                height: zoomBeeld.height + 2
                color: Stijl.voorbeeldPagina
                border.width: 1
                border.color: Stijl.voorbeeldPaginaRand
                PdfPaginaBeeld {
                    id: zoomBeeld
                    objectName: "zoomBeeld"
                    x: 1
                    y: 1
                    width: paneel.vm.previewZoomBreedte
                    height: width * paneel.vm.paginaVerhouding
                    beeld: paneel.vm.huidigePagina
                }
            }
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 6
        spacing: 4
        Button {
            objectName: "zoomUit"
            text: "−"
            leftPadding: 8
            rightPadding: 8
            topPadding: 2
            bottomPadding: 2
            enabled: paneel.vm.previewZoomUitCommand.canExecute
            onClicked: paneel.vm.previewZoomUitCommand.execute()
            Accessible.name: paneel.s.TitelVoorvertoning + " −"
        }
        Label {
            objectName: "zoomTekst"
            text: paneel.vm.previewZoomLabel
            Layout.minimumWidth: 38
            Layout.alignment: Qt.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.7
        }
        Button {
            objectName: "zoomIn"
            text: "+"
            leftPadding: 8
            rightPadding: 8
            topPadding: 2
            bottomPadding: 2
            enabled: paneel.vm.previewZoomInCommand.canExecute
            onClicked: paneel.vm.previewZoomInCommand.execute()
            Accessible.name: paneel.s.TitelVoorvertoning + " +"
        }
        Button {
            objectName: "zoomPassend"
            text: paneel.s.ZoomAanpassen
            enabled: paneel.vm.isPreviewZoomed
            font.pixelSize: Stijl.tabelGrootte
            leftPadding: 6
            rightPadding: 6
            topPadding: 2
            bottomPadding: 2
            onClicked: paneel.vm.previewZoomResetCommand.execute()
            Accessible.name: text
            UitTip { objectName: "zoomPassendTip"; tekst: paneel.s.TooltipZoomAlPassend }
        }
    }

    RowLayout {
        objectName: "paginaNavigatie"
        visible: paneel.vm.heeftMeerderePaginas
        Layout.fillWidth: true
        Layout.topMargin: 4
        Button {
            objectName: "vorigePagina"
            text: "‹"
            font.pixelSize: 16
            leftPadding: 10
            rightPadding: 10
            topPadding: 4
            bottomPadding: 4
            enabled: paneel.vm.heeftVorigePagina
            onClicked: paneel.vm.vorigePaginaCommand.execute()
            Accessible.name: paneel.s.TitelVoorvertoning + " ‹"
        }
        Label {
            objectName: "paginaLabel"
            text: paneel.vm.paginaLabel
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Stijl.tekstGrootte
            opacity: 0.7
        }
        Button {
            objectName: "volgendePagina"
            text: "›"
            font.pixelSize: 16
            leftPadding: 10
            rightPadding: 10
            topPadding: 4
            bottomPadding: 4
            enabled: paneel.vm.heeftVolgendePagina
            onClicked: paneel.vm.volgendePaginaCommand.execute()
            Accessible.name: paneel.s.TitelVoorvertoning + " ›"
        }
    }
}
