pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The aspect list: back button and title band, then the wheel on the left and beside it two
// tabs. "Aspects" holds the option band (sorting, copy, the aspect type filter) over the
// table of aspects, or, while the view model offers no columns, the plain text in a fixed-
// width font; "Education" holds the folding explanations. Without a wheel, or where the
// window leaves no room for a legible one beside the table, the tabs take the whole width.
Item {
    id: scherm
    objectName: "tekstlijstView"
    required property TekstlijstViewModel vm
    readonly property var s: vm.Strings
    // The eight columns of the header and of every row: glyph, name, glyph, name, glyph,
    // aspect, orb, direction. Where the list is narrower than their 632 pixels the three name
    // columns give up room first, so the orb stays in view; a name that no longer fits its
    // column wraps between its words onto a second line (the row grows), 6 pixels from the
    // next column. No column is narrower than its heading and the longest word of its cells
    // in the language shown (an aspect's name whole, the orb whole), so no word is broken.
    readonly property var kolomBreedtes: [28, 140, 28, 140, 28, 160, orbBreedte, 28]
    readonly property var kolomMinima: [28, Math.max(48, kopMaat.advanceWidth(s.KolPlaneetA) + 9, langste.naamA),
                                        28, Math.max(48, kopMaat.advanceWidth(s.KolPlaneetB) + 9, langste.naamB),
                                        28, Math.max(48, kopMaat.advanceWidth(s.KolAspect) + 9, langste.aspect),
                                        orbBreedte, 28]
    readonly property real orbBreedte: Math.max(kopMaat.advanceWidth(s.KolOrb) + 9, langste.orb)
    readonly property real tabelBreedte: 632
    // The narrowest table with the margins of the tab column (12 on either side), of its page
    // (8) and of the rows (14).
    readonly property real tabelMinimum: kolomMinima.reduce((a, b) => a + b, 0) + 2 * (12 + 8 + 14)
    // Beside the table at its narrowest the wheel needs 220 pixels to be legible; where less is
    // left (a small window in a long language) the tabs take the whole width.
    readonly property bool wielNaastTabel: vm.heeftWiel && lichaam.width - 4 - Math.max(440, tabelMinimum) >= 220

    // Measured in the fonts of a cell and a heading as the layout resolves them.
    Label { id: celVoorbeeld; visible: false; font.pixelSize: Stijl.tekstGrootte }
    Label { id: kopVoorbeeld; visible: false; font.pixelSize: Stijl.kleinGrootte; font.weight: Font.Medium }
    FontMetrics { id: celMaat; font: celVoorbeeld.font }
    FontMetrics { id: kopMaat; font: kopVoorbeeld.font }
    // The list is replaced whole (a new sort, filter or language).
    property int rijenVersie: 0
    Connections {
        target: scherm.vm.aspectRijen
        function onModelReset() { ++scherm.rijenVersie }
        function onRowsInserted() { ++scherm.rijenVersie }
    }
    // The widest word of each name column, the widest aspect name and orb, with a cell's
    // padding (6) and three pixels for the rounding and the last glyph's overhang.
    readonly property var langste: {
        const uit = { naamA: 0, naamB: 0, aspect: 0, orb: 0 }
        const lijst = scherm.vm.aspectRijen
        const woord = t => Math.max(0, ...t.split(" ").map(w => celMaat.advanceWidth(w)))
        for (let i = 0; rijenVersie >= 0 && i < lijst.count; ++i) {
            const r = lijst.at(i)
            uit.naamA = Math.max(uit.naamA, woord(r.naamA))
            uit.naamB = Math.max(uit.naamB, woord(r.naamB))
            uit.aspect = Math.max(uit.aspect, celMaat.advanceWidth(r.aspectNaam))
            uit.orb = Math.max(uit.orb, celMaat.advanceWidth(r.orb))
        }
        for (const k in uit) uit[k] = Math.ceil(uit[k]) + 9
        return uit
    }

    // The columns of the table as a grid: glyph and orb columns fixed, the name columns
    // sharing what is left by their widths, each at least its minimum.
    component KolomTabelRij: KolomRaster {
        kolommen: [ KolomDefinitie { breedte: scherm.kolomBreedtes[0]; eenheid: KolomDefinitie.Pixels },
                    KolomDefinitie { breedte: scherm.kolomBreedtes[1]; minimum: scherm.kolomMinima[1] },
                    KolomDefinitie { breedte: scherm.kolomBreedtes[2]; eenheid: KolomDefinitie.Pixels },
                    KolomDefinitie { breedte: scherm.kolomBreedtes[3]; minimum: scherm.kolomMinima[3] },
                    KolomDefinitie { breedte: scherm.kolomBreedtes[4]; eenheid: KolomDefinitie.Pixels },
                    KolomDefinitie { breedte: scherm.kolomBreedtes[5]; minimum: scherm.kolomMinima[5] },
                    KolomDefinitie { breedte: scherm.kolomBreedtes[6]; eenheid: KolomDefinitie.Pixels },
                    KolomDefinitie { breedte: scherm.kolomBreedtes[7]; eenheid: KolomDefinitie.Pixels } ]
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.vm.schermTitel
            commando: scherm.vm.terugCommand
        }

        // Body: wheel | splitter | tabs. A double tap on the splitter makes both halves
        // equal again.
        KolomRaster {
            id: lichaam
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The list keeps room for its table with the names at their narrowest; the
            // wheel takes what is left beside it, at least 220 pixels, or is not shown.
            kolommen: [ KolomDefinitie { minimum: scherm.wielNaastTabel ? 220 : 0 },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels },
                        KolomDefinitie { minimum: scherm.wielNaastTabel ? Math.max(440, scherm.tabelMinimum) : 0 } ]

            Item {
                KolomRaster.kolom: 0
                Horoscoopwiel {
                    objectName: "wiel"
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: scherm.wielNaastTabel
                    chartData: scherm.vm.wielData
                    settings: scherm.vm.displaySettings
                    omgeving: scherm.vm.wielOmgeving
                }
            }

            KolomSplitser {
                objectName: "splitter"
                KolomRaster.kolom: 1
                visible: scherm.wielNaastTabel
                KolomSplitserHerstel.herstelenOp: 0
            }

            Item {
                id: tabKolom
                objectName: "tabKolom"
                KolomRaster.kolom: scherm.wielNaastTabel ? scherm.vm.tabKolom : 0
                KolomRaster.overspanning: scherm.wielNaastTabel ? scherm.vm.tabKolomBreed : 3

                ColumnLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    anchors.bottomMargin: 12
                    spacing: 0

                    TabBalk {
                        id: tabs
                        objectName: "tekstlijstTabs"
                        Layout.fillWidth: true
                        TabKnop { objectName: "tabAspecten"; text: scherm.s.TabAspecten }
                        TabKnop { objectName: "tabEducatie"; text: scherm.s.TabEducatie }
                    }

                    TabInhoud {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        StackLayout {
                            anchors.fill: parent
                            anchors.margins: 8
                            currentIndex: tabs.currentIndex

                            // ---- Aspects ------------------------------------------------
                            ColumnLayout {
                                objectName: "aspectenPagina"
                                spacing: 0

                                Rectangle {
                                    objectName: "optieBand"
                                    Layout.fillWidth: true
                                    Layout.bottomMargin: 6
                                    visible: scherm.vm.toonAspectenKolommen
                                    implicitHeight: opties.implicitHeight + 12
                                    radius: 4
                                    color: scherm.U.Universal.chromeMediumColor

                                    ColumnLayout {
                                        id: opties
                                        x: 8
                                        y: 6
                                        width: parent.width - 16
                                        spacing: 6

                                        Flow {
                                            Layout.fillWidth: true
                                            spacing: 16

                                            Row {
                                                spacing: 8
                                                Label {
                                                    text: scherm.s.HeaderSortering
                                                    font.pixelSize: Stijl.tekstGrootte
                                                    font.weight: Font.Medium
                                                    anchors.verticalCenter: parent.verticalCenter
                                                }
                                                ButtonGroup { id: aspectSortering }
                                                RadioButton {
                                                    objectName: "sorteerPlaneten"
                                                    text: scherm.s.OptionPlaneten
                                                    font.pixelSize: Stijl.tekstGrootte
                                                    ButtonGroup.group: aspectSortering
                                                    checked: scherm.vm.sorteringIsPlaneten
                                                    onToggled: scherm.vm.sorteringIsPlaneten = checked
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    Accessible.name: text
                                                }
                                                RadioButton {
                                                    objectName: "sorteerAspectType"
                                                    text: scherm.s.OptionAspectType
                                                    font.pixelSize: Stijl.tekstGrootte
                                                    ButtonGroup.group: aspectSortering
                                                    checked: scherm.vm.sorteringIsAspectType
                                                    onToggled: scherm.vm.sorteringIsAspectType = checked
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    Accessible.name: text
                                                }
                                            }

                                            KopieerBalk {
                                                knopGrootte: Stijl.tekstGrootte
                                                statusGrootte: Stijl.tekstGrootte
                                                commando: scherm.vm.kopieerCommand
                                                status: scherm.vm.statusTekst
                                                Button {
                                                    objectName: "afdrukKnop"
                                                    text: scherm.s.Afdrukken
                                                    font.pixelSize: Stijl.tekstGrootte
                                                    topPadding: 4
                                                    bottomPadding: 4
                                                    enabled: scherm.vm.afdrukkenCommand.canExecute
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    Accessible.name: text
                                                    onClicked: scherm.vm.afdrukkenCommand.execute()
                                                }
                                            }
                                        }

                                        RowLayout {
                                            objectName: "aspectFilter"
                                            Layout.fillWidth: true
                                            visible: scherm.vm.toonAspectFilter
                                            spacing: 8
                                            Label {
                                                text: scherm.s.HeaderAspectenTonen
                                                font.pixelSize: Stijl.tekstGrootte
                                                font.weight: Font.Medium
                                                Layout.alignment: Qt.AlignTop
                                                topPadding: 6
                                            }
                                            Flow {
                                                Layout.fillWidth: true
                                                Repeater {
                                                    model: scherm.vm.aspectFilters
                                                    CheckBox {
                                                        required property var modelData
                                                        required property int index
                                                        objectName: "filter" + index
                                                        rightPadding: 10
                                                        topPadding: 2
                                                        bottomPadding: 2
                                                        font.pixelSize: Stijl.tekstGrootte
                                                        text: modelData.symbool + " " + modelData.naam
                                                        checked: modelData.zichtbaar
                                                        onToggled: modelData.zichtbaar = checked
                                                        Accessible.name: modelData.naam
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }

                                Rectangle {
                                    objectName: "lijstVlak"
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    color: "transparent"
                                    radius: 4
                                    border.width: 1
                                    border.color: scherm.U.Universal.baseMediumLowColor

                                    // The column table.
                                    ColumnLayout {
                                        objectName: "kolomTabel"
                                        anchors.fill: parent
                                        anchors.margins: 1
                                        spacing: 0
                                        visible: scherm.vm.toonAspectenKolommen

                                        Rectangle {
                                            objectName: "kolomKop"
                                            Layout.fillWidth: true
                                            implicitHeight: kopRij.implicitHeight + 6
                                            color: scherm.U.Universal.chromeMediumLowColor
                                            KolomTabelRij {
                                                id: kopRij
                                                x: 14
                                                y: 3
                                                width: Math.min(parent.width - 28, scherm.tabelBreedte)
                                                implicitHeight: 16
                                                Repeater {
                                                    model: [ "", scherm.s.KolPlaneetA, "", scherm.s.KolPlaneetB, "",
                                                             scherm.s.KolAspect, scherm.s.KolOrb, "\u00B1" ]
                                                    Label {
                                                        required property string modelData
                                                        required property int index
                                                        objectName: "kopCel" + index
                                                        KolomRaster.kolom: index
                                                        text: modelData
                                                        font.pixelSize: Stijl.kleinGrootte
                                                        font.weight: Font.Medium
                                                        opacity: index === 7 ? 0.55 : 1.0
                                                        rightPadding: index === 7 ? 0 : 6
                                                        elide: Text.ElideRight
                                                    }
                                                }
                                            }
                                        }

                                        ListView {
                                            id: rijen
                                            objectName: "aspectRijen"
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            clip: true
                                            boundsBehavior: Flickable.StopAtBounds
                                            // Always shown where the rows run on below the list, so
                                            // that a row cut at the bottom reads as more to scroll.
                                            ScrollBar.vertical: ScrollBar {
                                                objectName: "aspectRijenBalk"
                                                policy: rijen.contentHeight > rijen.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                                            }
                                            model: scherm.vm.aspectRijen
                                            delegate: Item {
                                                id: rij
                                                required property var modelData
                                                width: rijen.width
                                                implicitHeight: cellen.implicitHeight + 2
                                                KolomTabelRij {
                                                    id: cellen
                                                    x: 14
                                                    y: 1
                                                    width: Math.min(rijen.width - 28, scherm.tabelBreedte)
                                                    implicitHeight: Math.max(naamA.implicitHeight, naamB.implicitHeight, aspectNaam.implicitHeight)
                                                    Label { KolomRaster.kolom: 0; text: rij.modelData.symboolA; font.pixelSize: Stijl.tekstGrootte }
                                                    Label { id: naamA; objectName: "naamA"; KolomRaster.kolom: 1; text: rij.modelData.naamA; font.pixelSize: Stijl.tekstGrootte; rightPadding: 6; wrapMode: Text.Wrap }
                                                    Label { KolomRaster.kolom: 2; text: rij.modelData.symboolB; font.pixelSize: Stijl.tekstGrootte }
                                                    Label { id: naamB; objectName: "naamB"; KolomRaster.kolom: 3; text: rij.modelData.naamB; font.pixelSize: Stijl.tekstGrootte; rightPadding: 6; wrapMode: Text.Wrap }
                                                    Label { KolomRaster.kolom: 4; text: rij.modelData.aspectSymbool; font.pixelSize: Stijl.tekstGrootte }
                                                    Label { id: aspectNaam; objectName: "aspectNaam"; KolomRaster.kolom: 5; text: rij.modelData.aspectNaam; font.pixelSize: Stijl.tekstGrootte; rightPadding: 6; wrapMode: Text.Wrap }
                                                    Label { KolomRaster.kolom: 6; text: rij.modelData.orb; font.pixelSize: Stijl.tekstGrootte; opacity: 0.7 }
                                                    Label {
                                                        KolomRaster.kolom: 7
                                                        text: rij.modelData.richting
                                                        font.pixelSize: Stijl.kleinGrootte
                                                        opacity: 0.65
                                                        verticalAlignment: Text.AlignVCenter
                                                    }
                                                }
                                            }
                                        }
                                    }

                                    // The plain text, in fixed columns.
                                    ScrollView {
                                        objectName: "plattetekst"
                                        anchors.fill: parent
                                        anchors.margins: 1
                                        visible: !scherm.vm.toonAspectenKolommen
                                        clip: true
                                        TextEdit {
                                            objectName: "inhoud"
                                            readOnly: true
                                            selectByMouse: true
                                            wrapMode: TextEdit.NoWrap
                                            leftPadding: 10
                                            topPadding: 8
                                            rightPadding: 10
                                            bottomPadding: 8
                                            text: scherm.vm.inhoud
                                            color: scherm.U.Universal.foreground
                                            selectionColor: scherm.U.Universal.accent
                                            font: Weergaven.vasteBreedteLettertype(["Courier New", "Consolas", "monospace"], 12)
                                        }
                                    }

                                    // Over whatever else is shown while the list is made.
                                    Column {
                                        objectName: "bezig"
                                        anchors.centerIn: parent
                                        spacing: 8
                                        visible: scherm.vm.isBezig
                                        ProgressBar {
                                            width: 200
                                            indeterminate: true
                                        }
                                        Label {
                                            anchors.horizontalCenter: parent.horizontalCenter
                                            text: scherm.s.MessageBerekenen
                                            font.pixelSize: Stijl.tekstGrootte
                                        }
                                    }
                                }
                            }

                            // ---- Education ----------------------------------------------
                            EducatieTab {
                                id: educatie
                                objectName: "educatiePagina"
                                items: scherm.vm.educatieItems
                            }
                        }
                    }
                }
            }
        }
    }
}
