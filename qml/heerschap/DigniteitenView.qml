pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The dignities screen: the frame of the rulership screens (RulershipFrame) with the
// reference date and the significator set, and beside the wheel ten tabs: house rulers with
// the cusps' almuten, the two ruler trees, the essential dignities of the signs with the faces
// ring, the accidental dignities under the planetary hours (while shown), the almuten per
// cusp (while shown), the Almuten Figuris, the Lord of the Geniture (while shown), the
// tradition history, the screen's settings and the education panel. The tab index counts the
// hidden tabs too, so index 5 is always the Almuten Figuris. Only the tab on show makes its
// rows.
Item {
    id: scherm
    objectName: "digniteitenView"
    required property DigniteitenViewModel vm

    component Kop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
    }
    component Cel: Label {
        font.pixelSize: Stijl.tekstGrootte
        elide: Text.ElideRight
    }
    component Duiding: Label {
        visible: text.length > 0
        font.pixelSize: Stijl.kleinGrootte
        font.italic: true
        opacity: 0.75
        wrapMode: Text.WordWrap
        bottomPadding: 4
    }
    // A header cell with a glyph or short word and its explanation on hover.
    component KopMetTip: Kop {
        id: kopMetTip
        property string tip
        horizontalAlignment: Text.AlignHCenter
        ToolTip.visible: tipHover.hovered && tip.length > 0
        ToolTip.text: tip
        HoverHandler { id: tipHover }
    }

    // The frame with its options is tall: below 600 pixels of height the screen scrolls as
    // a page, so that the tabs keep at least 300 pixels.
    SchermScroll {
        anchors.fill: parent
        minimumHoogte: frame.implicitHeight + 300
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RulershipFrame {
                id: frame
                Layout.fillWidth: true
                vm: scherm.vm
                schermHoogte: scherm.height
                Row {
                    spacing: 8
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: scherm.vm.Strings.ArchetypenReferentieDatum
                        font.pixelSize: Stijl.kleinGrootte
                        opacity: 0.7
                    }
                    DatumKiezer {
                        objectName: "referentieDatum"
                        width: Math.max(210, implicitWidth)
                        datum: scherm.vm.referentieDatum // qmllint disable type
                        onBewerkt: (d) => scherm.vm.referentieDatum = d
                    }
                    Button {
                        objectName: "vandaag"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: scherm.vm.heeftReferentieDatum
                        text: scherm.vm.Strings.TijdsherenDatumVandaag
                        font.pixelSize: Stijl.kleinGrootte
                        padding: 4
                        onClicked: scherm.vm.resetReferentieDatumCommand.execute()
                        Accessible.name: text
                    }
                }
                Row {
                    spacing: 4
                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: scherm.vm.Strings.DigniteitenAlmutenSetLabel
                        font.pixelSize: Stijl.kleinGrootte
                        opacity: 0.7
                    }
                    KeuzeLijst {
                        objectName: "almutenSetKop"
                        implicitWidth: 190
                        font.pixelSize: Stijl.kleinGrootte
                        model: scherm.vm.almutenSets
                        gekozen: scherm.vm.almutenSetIndex
                        onActivated: (i) => scherm.vm.almutenSetIndex = i
                        Accessible.name: scherm.vm.Strings.DigniteitenAlmutenSetLabel
                    }
                }
            }

            // Wheel | splitter | tabs; where the tabs' tables leave the wheel less than its
            // legible width, the wheel and the splitter give way.
            KolomRaster {
                id: lichaam
                objectName: "digniteitenLichaam"
                Layout.fillWidth: true
                Layout.fillHeight: true
                kolommen: [ KolomDefinitie { breedte: 38; leesbaar: Stijl.wielLeesbaar },
                            KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                            KolomDefinitie { breedte: 62; minimum: 520 } ]

                Item {
                    KolomRaster.kolom: 0
                    Horoscoopwiel {
                        objectName: "digniteitenWiel"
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

                ColumnLayout {
                    objectName: "HoofdTabs"
                    KolomRaster.kolom: 2
                    spacing: 0

                    Flow {
                        objectName: "tabs"
                        Layout.fillWidth: true
                        Repeater {
                            model: [ scherm.vm.Strings.HeersersHuisheersers, scherm.vm.Strings.HeersersHierarchie,
                                     scherm.vm.Strings.HeersersWaardigheden, scherm.vm.Strings.HeersersAccidenteel,
                                     scherm.vm.Strings.DigniteitenTabAlmutenPerCusp,
                                     scherm.vm.Strings.DigniteitenTabAlmutenFiguris,
                                     scherm.vm.Strings.DigniteitenTabLordOfGeniture,
                                     scherm.vm.Strings.ArchetypenTabStromingsgeschiedenis, "\u2699",
                                     scherm.vm.Strings.HeersersEducatie ]
                            delegate: TabKnop {
                                required property string modelData
                                required property int index
                                objectName: "tab" + index
                                text: modelData
                                autoExclusive: false
                                visible: (index !== 3 || scherm.vm.toonAccidenteel)
                                         && (index !== 4 || scherm.vm.toonAlmutenPerCusp)
                                         && (index !== 6 || scherm.vm.toonLordOfGeniture)
                                checked: scherm.vm.actieveTabIndex === index
                                onClicked: scherm.vm.actieveTabIndex = index
                                Accessible.name: index === 8 ? scherm.vm.Strings.HeersersSchermInstellingen : modelData
                            }
                        }
                    }

                    TabInhoud {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        StackLayout {
                            objectName: "tabPaginas"
                            anchors.fill: parent
                            currentIndex: scherm.vm.actieveTabIndex

                            // 0: house rulers with the cusps' almuten. The header follows the rows sideways.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 0
                                        Item {
                                            Layout.fillWidth: true
                                            Layout.topMargin: 6
                                            implicitHeight: 20
                                            clip: true
                                            Row {
                                                id: huisKop
                                                objectName: "huisKop"
                                                x: 12 - huisRijen.contentX
                                                Kop { id: huisKol0; width: Math.max(36, implicitWidth + 8); text: scherm.vm.Strings.KolHuis }
                                                Kop { id: huisKol1; width: Math.max(50, implicitWidth + 8); text: scherm.vm.Strings.KolTeken }
                                                Kop { id: huisKol2; width: Math.max(80, implicitWidth + 8); text: scherm.vm.Strings.HeersersKlassiek }
                                                Kop { id: huisKol3; width: Math.max(100, implicitWidth + 8); text: scherm.vm.Strings.KolPositie }
                                                Kop { id: huisKol4; width: Math.max(80, implicitWidth + 8); text: scherm.vm.Strings.HeersersDecanaat }
                                                Kop { id: huisKol5; width: Math.max(80, implicitWidth + 8); text: scherm.vm.Strings.HeersersModern }
                                                Kop { id: huisKol6; width: Math.max(56, implicitWidth + 8); text: scherm.vm.Strings.DigniteitenEssentieelScore }
                                                Kop { id: huisKol7; width: Math.max(90, implicitWidth + 8); text: scherm.vm.Strings.HeersersAlmuten }
                                            }
                                        }
                                        TabelScroll {
                                            id: huisRijen
                                            objectName: "huisHeersersTabel"
                                            contentWidth: huisKolom.width
                                            contentHeight: huisKolom.height
                                            Column {
                                                id: huisKolom
                                                leftPadding: 12
                                                rightPadding: 26
                                                bottomPadding: 8
                                                Repeater {
                                                    objectName: "huisHeersersRijen"
                                                    model: scherm.vm.actieveTabIndex === 0 ? scherm.vm.huisHeersersAlmuten : null
                                                    delegate: Column {
                                                        id: huisRij
                                                        required property var modelData
                                                        Row {
                                                            height: 22
                                                            Cel { width: huisKol0.width; text: huisRij.modelData.huis }
                                                            Cel { width: huisKol1.width; text: huisRij.modelData.teken }
                                                            Cel { width: huisKol2.width; text: huisRij.modelData.klassiekNaam; font.weight: Font.Medium }
                                                            Cel { width: huisKol3.width; text: huisRij.modelData.klassiekPos; opacity: 0.8 }
                                                            Cel { width: huisKol4.width; text: huisRij.modelData.decanaatNaam; opacity: 0.7 }
                                                            Cel { width: huisKol5.width; text: huisRij.modelData.modernNaam; opacity: 0.75 }
                                                            Cel { width: huisKol6.width; text: huisRij.modelData.essentieelScore; font.weight: Font.Medium }
                                                            Cel { width: huisKol7.width; text: huisRij.modelData.almutenNaam; opacity: 0.75 }
                                                        }
                                                        Duiding {
                                                            objectName: "huisDuiding"
                                                            // Wrapped within what shows of the table.
                                                            width: Math.min(huisKop.width, huisRijen.width - huisKolom.leftPadding - 14)
                                                            leftPadding: 36
                                                            text: huisRij.modelData.interpretatie
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 1: the two trees, the Jones pattern and the tree legend.
                            TabPagina {
                                pagina: Component {
                                    HierarchieTab {
                                        vm: scherm.vm
                                    }
                                }
                            }

                            // 2: the essential dignities of the signs and the faces ring.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 0
                                        RowLayout {
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 12
                                            Layout.rightMargin: 12
                                            Layout.topMargin: 6
                                            Layout.bottomMargin: 4
                                            Kop { Layout.fillWidth: true; text: scherm.vm.Strings.LabelGezichtenWeergave }
                                            KeuzeLijst {
                                                objectName: "gezichtenWeergave"
                                                implicitWidth: 120
                                                font.pixelSize: Stijl.tabelGrootte
                                                model: scherm.vm.gezichtenWeergaven
                                                gekozen: scherm.vm.gezichtenWeergaveIndex
                                                onActivated: (i) => scherm.vm.gezichtenWeergaveIndex = i
                                                ToolTip.visible: hovered
                                                ToolTip.text: scherm.vm.Strings.TooltipGezichtenWeergave
                                                Accessible.name: scherm.vm.Strings.LabelGezichtenWeergave
                                            }
                                        }
                                        // The sign table with its scroll bar right under it, then the faces
                                        // ring; the two scroll down as one page.
                                        Flickable {
                                            id: tekenPagina
                                            objectName: "waardighedenPagina"
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            clip: true
                                            contentWidth: width
                                            contentHeight: tekenInhoud.height
                                            flickableDirection: Flickable.VerticalFlick
                                            boundsBehavior: Flickable.StopAtBounds
                                            ScrollBar.vertical: ScrollBar {}
                                            Column {
                                                id: tekenInhoud
                                                width: tekenPagina.width
                                                spacing: 8
                                                bottomPadding: 8
                                                TabelScroll {
                                                    id: tekenRijen
                                                    objectName: "waardighedenTabel"
                                                    width: tekenInhoud.width
                                                    visible: scherm.vm.toontGezichtenTabel
                                                    contentWidth: tekenKolom.width
                                                    contentHeight: tekenKolom.height
                                                    flickableDirection: Flickable.HorizontalFlick
                                                    Column {
                                                        id: tekenKolom
                                                        leftPadding: 12
                                                        rightPadding: 12
                                                        bottomPadding: 4
                                                        Row {
                                                            objectName: "tekenKop"
                                                            height: 20
                                                            Kop { id: tekenKol0; width: Math.max(100, implicitWidth + 8); text: scherm.vm.Strings.KolTeken }
                                                            Kop { id: tekenKol1; width: Math.max(85, implicitWidth + 8); text: scherm.vm.Strings.KolDomicilie }
                                                            Kop { id: tekenKol2; width: Math.max(85, implicitWidth + 8); text: scherm.vm.Strings.KolVerhoging }
                                                            Kop { id: tekenKol3; width: Math.max(85, implicitWidth + 8); text: scherm.vm.Strings.KolVernietiging }
                                                            Kop { id: tekenKol4; width: Math.max(85, implicitWidth + 8); text: scherm.vm.Strings.KolVal }
                                                            Kop { id: tekenKol5; width: Math.max(90, implicitWidth + 8); text: scherm.vm.Strings.KolTriplicDag }
                                                            Kop { id: tekenKol6; width: Math.max(90, implicitWidth + 8); text: scherm.vm.Strings.KolTriplicNacht }
                                                            Kop { width: Math.max(400, implicitWidth + 8); text: scherm.vm.Strings.KolTermen }
                                                        }
                                                        Repeater {
                                                            objectName: "waardighedenRijen"
                                                            model: scherm.vm.actieveTabIndex === 2 && scherm.vm.toontGezichtenTabel ? scherm.vm.waardigheden : null
                                                            delegate: Row {
                                                                id: tekenRij
                                                                required property var modelData
                                                                height: 22
                                                                Cel { width: tekenKol0.width; text: tekenRij.modelData.teken; font.weight: Font.Medium }
                                                                Cel { width: tekenKol1.width; text: tekenRij.modelData.domicilie }
                                                                Cel { width: tekenKol2.width; text: tekenRij.modelData.verhoging }
                                                                Cel { width: tekenKol3.width; text: tekenRij.modelData.vernietiging; opacity: 0.7 }
                                                                Cel { width: tekenKol4.width; text: tekenRij.modelData.val; opacity: 0.7 }
                                                                Cel { width: tekenKol5.width; text: tekenRij.modelData.triplicDag }
                                                                Cel { width: tekenKol6.width; text: tekenRij.modelData.triplicNacht }
                                                                Label {
                                                                    text: tekenRij.modelData.termen
                                                                    font.pixelSize: Stijl.kleinGrootte
                                                                    opacity: 0.8
                                                                }
                                                            }
                                                        }
                                                    }
                                                }
                                                // The 36 faces of the decan system.
                                                Rectangle {
                                                    objectName: "gezichtenRing"
                                                    x: 12
                                                    visible: scherm.vm.toontGezichtenRing
                                                    width: Math.max(320, tekenInhoud.width - 24)
                                                    height: Math.max(320, Math.min(width, 480))
                                                    color: "transparent"
                                                    border.color: scherm.U.Universal.baseLowColor
                                                    radius: 4
                                                    GezichtenRingCanvas {
                                                        objectName: "gezichtenRingCanvas"
                                                        anchors.fill: parent
                                                        anchors.margins: 1
                                                        segmenten: scherm.vm.gezichtenSegmenten
                                                        systeem: scherm.vm.gekozenDecanatenIndex
                                                        voorgrond: scherm.U.Universal.foreground
                                                        kleurenblindModus: scherm.vm.kleurenblindModus
                                                        hoogContrast: scherm.vm.hoogContrast
                                                        omgeving: scherm.vm.wielOmgeving
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 3: the planetary hours and the accidental dignities. The header stays
                            // above the rows and follows them sideways.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 0
                                        Rectangle {
                                            objectName: "planetaireUren"
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 12
                                            Layout.rightMargin: 12
                                            Layout.topMargin: 8
                                            Layout.bottomMargin: 4
                                            implicitHeight: 64
                                            visible: scherm.vm.heeftPlanetaireUren
                                            color: "transparent"
                                            border.color: scherm.U.Universal.baseLowColor
                                            radius: 3
                                            PlanetaryHoursCanvas {
                                                objectName: "planetaireUrenCanvas"
                                                anchors.fill: parent
                                                anchors.margins: 1
                                                uren: scherm.vm.planetaireUren
                                                referentieDatum: scherm.vm.planetaireUrenPeilmoment
                                                omgeving: scherm.vm.wielOmgeving
                                            }
                                        }
                                        Item {
                                            objectName: "accidenteelKopVak"
                                            Layout.fillWidth: true
                                            Layout.topMargin: 6
                                            implicitHeight: 20
                                            clip: true
                                            Row {
                                                objectName: "accidenteelKop"
                                                x: 12 - accidenteelRijen.contentX
                                                Kop { width: 120; text: scherm.vm.Strings.KolPlaneet }
                                                KopMetTip { width: 28; text: "H"; tip: scherm.vm.Strings.AccidenteelKolHuis }
                                                Kop { width: 85; text: scherm.vm.Strings.AccidenteelKolHuispositie }
                                                KopMetTip { width: 28; text: "\u25C7"; tip: scherm.vm.Strings.AccidenteelNabijHoekTooltip }
                                                KopMetTip { width: 28; text: "\u2605"; tip: scherm.vm.Strings.AccidenteelCazimiTooltip }
                                                KopMetTip { width: 28; text: "\u2715"; tip: scherm.vm.Strings.AccidenteelVerbrandTooltip }
                                                KopMetTip { width: 28; text: "~"; tip: scherm.vm.Strings.AccidenteelOnderStralenTooltip }
                                                KopMetTip { width: 28; text: "\u211E"; tip: scherm.vm.Strings.AccidenteelRetrogradeTooltip }
                                                KopMetTip { width: 28; text: "\u266A"; tip: scherm.vm.Strings.AccidenteelVreugdeTooltip }
                                                KopMetTip { width: 36; text: scherm.vm.Strings.AccidenteelKolHayyizKort; tip: scherm.vm.Strings.AccidenteelHayyizTooltip }
                                                KopMetTip { width: 40; text: scherm.vm.Strings.AccidenteelKolSect; tip: scherm.vm.Strings.SectTooltip }
                                                KopMetTip { width: 36; text: scherm.vm.Strings.AccidenteelKolOriental; tip: scherm.vm.Strings.AccidenteelOrientalTooltip }
                                                KopMetTip { width: 28; text: "\u25EF"; tip: scherm.vm.Strings.AccidenteelPeregrienTooltip }
                                                KopMetTip { width: 28; text: "\u26A1"; tip: scherm.vm.Strings.AccidenteelSnelheidTooltip }
                                                KopMetTip { width: 44; text: scherm.vm.Strings.AccidenteelKolEssentieel }
                                                KopMetTip { width: 48; text: scherm.vm.Strings.AccidenteelKolScore }
                                                KopMetTip { width: 36; text: scherm.vm.Strings.KolNavamsaKort; tip: scherm.vm.Strings.KolNavamsa }
                                            }
                                        }
                                        TabelScroll {
                                            id: accidenteelRijen
                                            objectName: "accidenteelTabel"
                                            contentWidth: accidenteelKolom.width
                                            contentHeight: accidenteelKolom.height
                                            Column {
                                                id: accidenteelKolom
                                                leftPadding: 12
                                                rightPadding: 12
                                                bottomPadding: 8
                                                Repeater {
                                                    objectName: "accidenteelRijen"
                                                    model: scherm.vm.actieveTabIndex === 3 ? scherm.vm.accidenteel : null
                                                    delegate: Column {
                                                        id: accRij
                                                        required property var modelData
                                                        Row {
                                                            height: 22
                                                            Cel { width: 120; text: accRij.modelData.planeet }
                                                            Cel { width: 28; text: accRij.modelData.huis; horizontalAlignment: Text.AlignHCenter }
                                                            Cel { width: 85; text: accRij.modelData.huispositie; opacity: 0.75 }
                                                            Cel { width: 28; text: accRij.modelData.nabijHoek; horizontalAlignment: Text.AlignHCenter; color: Stijl.nabijHoek }
                                                            Cel { width: 28; text: accRij.modelData.cazimi; horizontalAlignment: Text.AlignHCenter; color: Stijl.cazimi }
                                                            Cel { width: 28; text: accRij.modelData.verbrand; horizontalAlignment: Text.AlignHCenter; opacity: 0.7 }
                                                            Cel { width: 28; text: accRij.modelData.onderStralen; horizontalAlignment: Text.AlignHCenter; opacity: 0.7 }
                                                            Cel { width: 28; text: accRij.modelData.retrograde; horizontalAlignment: Text.AlignHCenter; opacity: 0.7 }
                                                            Cel { width: 28; text: accRij.modelData.vreugde; horizontalAlignment: Text.AlignHCenter; opacity: 0.85 }
                                                            Cel { width: 36; text: accRij.modelData.hayyiz; horizontalAlignment: Text.AlignHCenter; opacity: 0.85 }
                                                            Cel { width: 40; text: accRij.modelData.sect; horizontalAlignment: Text.AlignHCenter; opacity: 0.85 }
                                                            Cel { width: 36; text: accRij.modelData.oriental; horizontalAlignment: Text.AlignHCenter; opacity: 0.7 }
                                                            Cel { width: 28; text: accRij.modelData.peregrien; horizontalAlignment: Text.AlignHCenter; opacity: 0.7 }
                                                            Cel { width: 28; text: accRij.modelData.snelheid; horizontalAlignment: Text.AlignHCenter; opacity: 0.7 }
                                                            Cel { width: 44; text: accRij.modelData.essentieelScore; horizontalAlignment: Text.AlignHCenter; opacity: 0.85 }
                                                            Cel { width: 48; text: accRij.modelData.score; horizontalAlignment: Text.AlignHCenter; font.weight: Font.Medium }
                                                            Cel { width: 36; text: accRij.modelData.navamsa; horizontalAlignment: Text.AlignHCenter; opacity: 0.7 }
                                                        }
                                                        Duiding {
                                                            width: 745
                                                            leftPadding: 120
                                                            text: accRij.modelData.interpretatie
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 4: the almuten of every cusp.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 0
                                        Row {
                                            Layout.leftMargin: 12
                                            Layout.topMargin: 8
                                            Layout.bottomMargin: 4
                                            Kop { id: cuspKol0; width: Math.max(36, implicitWidth + 8); text: scherm.vm.Strings.KolHuis }
                                            Kop { id: cuspKol1; width: Math.max(60, implicitWidth + 8); text: scherm.vm.Strings.KolTeken }
                                            Kop { id: cuspKol2; width: Math.max(140, implicitWidth + 8); text: scherm.vm.Strings.HeersersAlmuten }
                                            Kop { id: cuspKol3; width: Math.max(60, implicitWidth + 8); text: scherm.vm.Strings.DigniteitenAlmutenScore }
                                        }
                                        ScrollView {
                                            id: cuspScroll
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            clip: true
                                            contentWidth: availableWidth
                                            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                            Column {
                                                width: cuspScroll.availableWidth
                                                leftPadding: 12
                                                rightPadding: 12
                                                bottomPadding: 8
                                                Repeater {
                                                    objectName: "almutenPerCuspRijen"
                                                    model: scherm.vm.actieveTabIndex === 4 ? scherm.vm.almutenPerCusp : null
                                                    delegate: Column {
                                                        id: cuspRij
                                                        required property var modelData
                                                        width: cuspScroll.availableWidth - 24
                                                        Row {
                                                            height: 22
                                                            Cel { width: cuspKol0.width; text: cuspRij.modelData.huis }
                                                            Cel { width: cuspKol1.width; text: cuspRij.modelData.teken }
                                                            Cel { width: cuspKol2.width; text: cuspRij.modelData.almutenNaam }
                                                            Cel { width: cuspKol3.width; text: cuspRij.modelData.score; font.weight: Font.Medium }
                                                        }
                                                        Duiding {
                                                            width: parent.width
                                                            leftPadding: 36
                                                            text: cuspRij.modelData.interpretatie
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 5: the Almuten Figuris.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 0
                                        Label {
                                            Layout.leftMargin: 12
                                            Layout.topMargin: 8
                                            Layout.bottomMargin: 6
                                            text: scherm.vm.Strings.HeersersAlmutenFigurisLabel
                                            font.pixelSize: Stijl.tekstGrootte
                                            font.weight: Font.Medium
                                        }
                                        Label {
                                            objectName: "syzygyRegel"
                                            Layout.fillWidth: true
                                            Layout.leftMargin: 12
                                            Layout.rightMargin: 12
                                            Layout.bottomMargin: 6
                                            visible: text.length > 0
                                            text: scherm.vm.syzygyInfoTekst
                                            font.pixelSize: Stijl.kleinGrootte
                                            font.italic: true
                                            opacity: 0.7
                                            wrapMode: Text.WordWrap
                                        }
                                        Row {
                                            Layout.leftMargin: 12
                                            Layout.bottomMargin: 2
                                            Kop { width: 140; text: scherm.vm.Strings.KolPlaneet }
                                            Kop { width: 60; text: scherm.vm.Strings.DigniteitenAlmutenScore }
                                        }
                                        ScrollView {
                                            id: figurisScroll
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            clip: true
                                            contentWidth: availableWidth
                                            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                            Column {
                                                width: figurisScroll.availableWidth
                                                leftPadding: 12
                                                rightPadding: 12
                                                bottomPadding: 8
                                                Repeater {
                                                    objectName: "almutenFigurisRijen"
                                                    model: scherm.vm.actieveTabIndex === 5 ? scherm.vm.almutenFiguris : null
                                                    delegate: Column {
                                                        id: figurisRij
                                                        required property var modelData
                                                        width: figurisScroll.availableWidth - 24
                                                        Row {
                                                            height: 22
                                                            Cel {
                                                                width: 140
                                                                text: figurisRij.modelData.planeet
                                                                ToolTip.visible: figurisHover.hovered && figurisRij.modelData.tooltipTekst.length > 0
                                                                ToolTip.text: figurisRij.modelData.tooltipTekst
                                                                HoverHandler { id: figurisHover }
                                                            }
                                                            Cel { width: 60; text: figurisRij.modelData.score; font.weight: Font.Medium }
                                                        }
                                                        Duiding {
                                                            width: parent.width
                                                            leftPadding: 36
                                                            text: figurisRij.modelData.interpretatie
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 6: the Lord of the Geniture and how it was chosen.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 8
                                        RowLayout {
                                            Layout.leftMargin: 12
                                            Layout.topMargin: 8
                                            spacing: 8
                                            Label {
                                                text: scherm.vm.Strings.HeersersLordOfGeniture
                                                font.pixelSize: Stijl.tekstGrootte
                                                opacity: 0.6
                                            }
                                            Label {
                                                objectName: "lordOfGeniture"
                                                text: scherm.vm.lordOfGenitureTekst
                                                font.pixelSize: Stijl.kopGrootte
                                                font.weight: Font.DemiBold
                                            }
                                        }
                                        Repeater {
                                            objectName: "lordOfGenitureRijen"
                                            model: scherm.vm.actieveTabIndex === 6 ? scherm.vm.lordOfGenitureKandidaten : null
                                            delegate: Label {
                                                id: kandidaat
                                                required property var modelData
                                                Layout.fillWidth: true
                                                Layout.leftMargin: 12
                                                Layout.rightMargin: 12
                                                visible: text.length > 0
                                                text: kandidaat.modelData.tooltipTekst
                                                font.pixelSize: Stijl.kleinGrootte
                                                font.family: "monospace"
                                                opacity: 0.75
                                                wrapMode: Text.WordWrap
                                            }
                                        }
                                        Item { Layout.fillHeight: true }
                                    }
                                }
                            }

                            // 7: tradition history.
                            TabPagina {
                                pagina: Component {
                                    StromingsgeschiedenisPaneel {
                                        vm: scherm.vm
                                    }
                                }
                            }

                            // 8: the screen's settings.
                            TabPagina {
                                pagina: Component {
                                    ScrollView {
                                        id: instellingenScroll
                                        clip: true
                                        contentWidth: availableWidth
                                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                        Column {
                                            width: instellingenScroll.availableWidth
                                            padding: 12
                                            spacing: 10
                                            Label {
                                                text: scherm.vm.Strings.HeersersSchermInstellingen
                                                font.pixelSize: Stijl.tekstGrootte
                                                font.weight: Font.Medium
                                                opacity: 0.7
                                            }
                                            RulershipOpties { vm: scherm.vm; metTooltips: false; naamVoorvoegsel: "instelling" }
                                            Column {
                                                spacing: 4
                                                Row {
                                                    spacing: 4
                                                    Label { text: scherm.vm.Strings.HeersersDecanatenSysteem; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7 }
                                                    Label {
                                                        text: "\u24D8"
                                                        font.pixelSize: Stijl.tabelGrootte
                                                        opacity: 0.5
                                                        ToolTip.visible: uitlegHover.hovered
                                                        ToolTip.text: scherm.vm.Strings.HeersersDecanatenUitleg
                                                        HoverHandler { id: uitlegHover }
                                                    }
                                                }
                                                KeuzeLijst {
                                                    objectName: "decanatenKeuze"
                                                    implicitWidth: 220
                                                    font.pixelSize: Stijl.kleinGrootte
                                                    model: scherm.vm.decanatenSystemen
                                                    gekozen: scherm.vm.gekozenDecanatenIndex
                                                    onActivated: (i) => scherm.vm.gekozenDecanatenIndex = i
                                                    Accessible.name: scherm.vm.Strings.HeersersDecanatenSysteem
                                                }
                                            }
                                            Column {
                                                spacing: 4
                                                Label { text: scherm.vm.Strings.DigniteitenAlmutenSetLabel; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7 }
                                                KeuzeLijst {
                                                    objectName: "almutenSetKeuze"
                                                    implicitWidth: 220
                                                    font.pixelSize: Stijl.kleinGrootte
                                                    model: scherm.vm.almutenSets
                                                    gekozen: scherm.vm.almutenSetIndex
                                                    onActivated: (i) => scherm.vm.almutenSetIndex = i
                                                    Accessible.name: scherm.vm.Strings.DigniteitenAlmutenSetLabel
                                                }
                                            }
                                            CheckBox {
                                                objectName: "ibnEzraBonus"
                                                width: instellingenScroll.availableWidth - 24
                                                text: scherm.vm.Strings.DigniteitenIbnEzraBonusModifiers
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonIbnEzraBonusModifiers
                                                onToggled: scherm.vm.toonIbnEzraBonusModifiers = checked
                                                ToolTip.visible: hovered
                                                ToolTip.text: scherm.vm.Strings.DigniteitenIbnEzraBonusTooltip
                                                Accessible.name: text
                                            }
                                            CheckBox {
                                                objectName: "debilities"
                                                width: instellingenScroll.availableWidth - 24
                                                text: scherm.vm.Strings.DigniteitenDebilitiesLabel
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.gebruikDebilities
                                                onToggled: scherm.vm.gebruikDebilities = checked
                                                Accessible.name: text
                                            }
                                            Rectangle { width: instellingenScroll.availableWidth - 24; height: 1; opacity: 0.3; color: scherm.U.Universal.baseMediumColor }
                                            CheckBox {
                                                objectName: "toonAccidenteel"
                                                text: scherm.vm.Strings.DigniteitenToonAccidenteel
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonAccidenteel
                                                onToggled: scherm.vm.toonAccidenteel = checked
                                                Accessible.name: text
                                            }
                                            CheckBox {
                                                objectName: "toonAlmutenPerCusp"
                                                text: scherm.vm.Strings.DigniteitenToonAlmutenPerCusp
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonAlmutenPerCusp
                                                onToggled: scherm.vm.toonAlmutenPerCusp = checked
                                                Accessible.name: text
                                            }
                                            CheckBox {
                                                objectName: "toonLordOfGeniture"
                                                text: scherm.vm.Strings.DigniteitenToonLordOfGeniture
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonLordOfGeniture
                                                onToggled: scherm.vm.toonLordOfGeniture = checked
                                                Accessible.name: text
                                            }
                                        }
                                    }
                                }
                            }

                            // 9: education.
                            TabPagina {
                                pagina: Component {
                                    EducatieTab {
                                        objectName: "educatie"
                                        niveaus: scherm.vm.educatie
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
