pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The moon dates screen: back button and title band, the year bar (previous, the year, next,
// the busy note, the zone of the times), the error line, then four tabs: the quarter phases,
// the void-of-course periods, the eclipses with their note, and the explanations; under them
// the copy button. Each list is a ListView under its column headings.
Item {
    id: scherm
    objectName: "maandatumsView"
    required property MaandatumsViewModel vm
    readonly property var s: vm.Strings
    // Column widths: the date and time (18 characters), the phase glyph, the phase, the type
    // of an eclipse, the sign.
    readonly property int datumBreedte: 175
    readonly property int glyphBreedte: 22
    readonly property int faseBreedte: 180
    readonly property int typeBreedte: 260
    readonly property int tekenBreedte: 150

    component JaarKnop: Button {
        padding: 8
        topPadding: 4
        bottomPadding: 4
        font.pixelSize: 13
    }

    component Kop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
    }

    component Cel: Label {
        font.pixelSize: Stijl.tekstGrootte
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.vm.schermTitel
            commando: scherm.vm.terugCommand
        }

        // ---- The year bar ------------------------------------------------------------------
        Flow {
            objectName: "jaarBalk"
            Layout.fillWidth: true
            Layout.leftMargin: 40
            Layout.rightMargin: 40
            Layout.topMargin: 8
            spacing: 8

            JaarKnop {
                id: vorigJaar
                objectName: "vorigJaarKnop"
                text: "◀"
                enabled: scherm.vm.vorigJaarCommand.canExecute
                Accessible.name: scherm.s.RetrogradeVorigJaar
                ToolTip.visible: hovered
                ToolTip.text: scherm.s.RetrogradeVorigJaar
                onClicked: scherm.vm.vorigJaarCommand.execute()
            }
            Label {
                objectName: "jaarTekst"
                height: vorigJaar.height
                width: Math.max(50, implicitWidth)
                text: String(scherm.vm.jaar)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 16
                font.weight: Font.Medium
                Accessible.name: scherm.s.RetrogradeJaar
            }
            JaarKnop {
                objectName: "volgendJaarKnop"
                text: "▶"
                enabled: scherm.vm.volgendJaarCommand.canExecute
                Accessible.name: scherm.s.RetrogradeVolgendJaar
                ToolTip.visible: hovered
                ToolTip.text: scherm.s.RetrogradeVolgendJaar
                onClicked: scherm.vm.volgendJaarCommand.execute()
            }
            Label {
                objectName: "bezigTekst"
                height: vorigJaar.height
                leftPadding: 12
                verticalAlignment: Text.AlignVCenter
                text: scherm.s.MaandatumsBezig
                visible: scherm.vm.isBezig
                font.pixelSize: Stijl.tekstGrootte
                opacity: 0.7
            }
            Label {
                objectName: "zoneTekst"
                height: vorigJaar.height
                leftPadding: 12
                verticalAlignment: Text.AlignVCenter
                text: scherm.vm.tijdenInZoneTekst
                visible: !scherm.vm.isBezig
                font.pixelSize: Stijl.tekstGrootte
                opacity: 0.7
            }
        }
        Label {
            objectName: "foutmelding"
            Layout.fillWidth: true
            Layout.leftMargin: 40
            Layout.rightMargin: 40
            Layout.topMargin: 6
            visible: scherm.vm.heeftFoutmelding
            text: scherm.vm.foutmelding
            color: Stijl.foutTekst
            wrapMode: Text.Wrap
        }

        // ---- The tabs ----------------------------------------------------------------------
        TabBalk {
            id: tabs
            objectName: "maandatumsTabs"
            Layout.fillWidth: true
            Layout.leftMargin: 40
            Layout.rightMargin: 40
            Layout.topMargin: 8
            TabKnop { objectName: "tabFasen"; text: scherm.s.MaandatumsTabMaanfasen }
            TabKnop { objectName: "tabVoc"; text: scherm.s.MaandatumsTabVoc }
            TabKnop { objectName: "tabEclipsen"; text: scherm.s.MaandatumsTabEclipsen }
            TabKnop { objectName: "tabEducatie"; text: scherm.s.TabEducatie }
        }
        TabInhoud {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 40
            Layout.rightMargin: 40

            StackLayout {
                anchors.fill: parent
                anchors.margins: 8
                currentIndex: tabs.currentIndex

                // ---- Phases ----------------------------------------------------------------
                ColumnLayout {
                    objectName: "fasenPagina"
                    spacing: 4
                    Row {
                        objectName: "fasenKoppen"
                        Kop { width: scherm.datumBreedte; text: scherm.s.KolDatumTijdstip }
                        Item { width: scherm.glyphBreedte; height: 1 }
                        Kop { width: scherm.faseBreedte; text: scherm.s.MaandatumsKolFase }
                        Kop { width: scherm.tekenBreedte; text: scherm.s.KolTeken }
                    }
                    ListView {
                        objectName: "fasenLijst"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        model: scherm.vm.datums
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                        delegate: Row {
                            id: fase
                            required property var modelData
                            height: 22
                            Cel { width: scherm.datumBreedte; text: fase.modelData.datumTijd; anchors.verticalCenter: parent.verticalCenter }
                            Cel { width: scherm.glyphBreedte; text: fase.modelData.faseGlyph; anchors.verticalCenter: parent.verticalCenter }
                            Cel { width: scherm.faseBreedte; text: fase.modelData.fase; anchors.verticalCenter: parent.verticalCenter }
                            Cel { width: scherm.tekenBreedte; text: fase.modelData.teken; opacity: 0.8; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }

                // ---- Void of course --------------------------------------------------------
                ColumnLayout {
                    objectName: "vocPagina"
                    spacing: 4
                    Row {
                        objectName: "vocKoppen"
                        Kop { width: scherm.datumBreedte; text: scherm.s.VocKolBegin }
                        Kop { width: scherm.datumBreedte; text: scherm.s.VocKolEinde }
                        Kop { width: scherm.tekenBreedte; text: scherm.s.KolTeken }
                    }
                    ListView {
                        objectName: "vocLijst"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        model: scherm.vm.vocDatums
                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                        delegate: Row {
                            id: voc
                            required property var modelData
                            height: 22
                            Cel { width: scherm.datumBreedte; text: voc.modelData.begin; anchors.verticalCenter: parent.verticalCenter }
                            Cel { width: scherm.datumBreedte; text: voc.modelData.einde; anchors.verticalCenter: parent.verticalCenter }
                            Cel { width: scherm.tekenBreedte; text: voc.modelData.teken; opacity: 0.8; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }

                // ---- Eclipses --------------------------------------------------------------
                ColumnLayout {
                    objectName: "eclipsenPagina"
                    spacing: 4
                    Row {
                        objectName: "eclipsenKoppen"
                        Kop { width: scherm.datumBreedte; text: scherm.s.KolDatumTijdstip }
                        Kop { width: scherm.typeBreedte; text: scherm.s.EclipsKolType }
                        Kop { width: scherm.tekenBreedte; text: scherm.s.KolTeken }
                    }
                    ListView {
                        objectName: "eclipsenLijst"
                        Layout.fillWidth: true
                        Layout.preferredHeight: contentHeight
                        interactive: false
                        model: scherm.vm.eclipsDatums
                        delegate: Row {
                            id: eclips
                            required property var modelData
                            height: 22
                            Cel { width: scherm.datumBreedte; text: eclips.modelData.datumTijd; anchors.verticalCenter: parent.verticalCenter }
                            Cel { width: scherm.typeBreedte; text: eclips.modelData.type; anchors.verticalCenter: parent.verticalCenter }
                            Cel { width: scherm.tekenBreedte; text: eclips.modelData.teken; opacity: 0.8; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                    Label {
                        objectName: "eclipsNotitie"
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        text: scherm.vm.eclipsNotitie
                        wrapMode: Text.Wrap
                        font.pixelSize: Stijl.kleinGrootte
                        opacity: 0.75
                    }
                    Item { Layout.fillHeight: true }
                }

                // ---- Explanations ----------------------------------------------------------
                EducatieTab {
                    objectName: "educatiePagina"
                    items: scherm.vm.educatieItems
                }
            }
        }

        // ---- The action bar ----------------------------------------------------------------
        RowLayout {
            Layout.leftMargin: 40
            Layout.rightMargin: 40
            Layout.topMargin: 12
            Layout.bottomMargin: 16
            spacing: 8
            KopieerBalk {
                compact: false
                statusGrootte: Stijl.tekstGrootte
                commando: scherm.vm.kopieerCommand
                status: scherm.vm.statusTekst
            }
        }
    }
}
