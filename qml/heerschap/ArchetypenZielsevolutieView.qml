pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The archetypes and soul-evolution screen: the frame of the rulership screens with the
// reference date of the generational layers and world cycles, and, beside the wheel,
// thirteen tabs: house rulers, hierarchy, outer-planet rulers, Pluto polarity, lunar nodes,
// skipped steps, wound and desire, planetary nodes, generational layers, world cycles,
// tradition history, the screen's settings and the education panel. A tab switched off in
// the settings leaves the strip but keeps its index.
Item {
    id: scherm
    objectName: "archetypenView"
    required property ArchetypenZielsevolutieViewModel vm

    // The point and aspect columns of Pluto's aspects: as wide as the widest name of both lists
    // (at least 90), made again whenever the rows change.
    property int aspectVersie: 0
    readonly property var aspectBreedtes: {
        void aspectVersie
        const uit = [90, 90]
        for (const lijst of [vm.plutoAspectenNaarKnopen, vm.plutoAspectenNaarPlaneten]) {
            void lijst.count
            for (let i = 0; i < lijst.count; ++i) {
                const r = lijst.at(i)
                uit[0] = Math.max(uit[0], Math.ceil(aspectMaat.advanceWidth(r.planeetNaam)) + 6)
                uit[1] = Math.max(uit[1], Math.ceil(aspectMaat.advanceWidth(r.aspectNaam)) + 6)
            }
        }
        return uit
    }
    FontMetrics { id: aspectMaat; font.pixelSize: Stijl.kleinGrootte }

    // The thirteen tabs, their texts and whether each is shown.
    readonly property var tabs: [
        { tekst: vm.Strings.ArchetypenTabHuisheersers, getoond: true },
        { tekst: vm.Strings.ArchetypenTabHierarchie, getoond: true },
        { tekst: vm.Strings.ArchetypenTabBuitenplaneten, getoond: true },
        { tekst: vm.Strings.ArchetypenTabPlutoPolariteit, getoond: vm.toonPlutoPolariteitTab },
        { tekst: vm.Strings.ArchetypenTabMaansknoopAs, getoond: vm.toonMaansknoopAsTab },
        { tekst: vm.Strings.ArchetypenTabSkippedSteps, getoond: vm.toonSkippedStepsTab },
        { tekst: vm.Strings.ArchetypenTabWondVerlangen, getoond: vm.toonWondVerlangenTab },
        { tekst: vm.Strings.ArchetypenTabPlanetenKnopen, getoond: vm.toonPlanetenKnopen },
        { tekst: vm.Strings.ArchetypenTabGenerationeleLagen, getoond: vm.toonGenerationeleLagenTab },
        { tekst: vm.Strings.ArchetypenTabZudoziWereldcycli, getoond: vm.toonZudoziWereldcycliTab },
        { tekst: vm.Strings.ArchetypenTabStromingsgeschiedenis, getoond: true },
        { tekst: "\u2699", getoond: true },
        { tekst: vm.Strings.ArchetypenTabEducatie, getoond: true } ]

    component Kop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
        rightPadding: 4
    }
    component Titel: Label {
        font.pixelSize: Stijl.tekstGrootte
        font.weight: Font.Medium
        wrapMode: Text.WordWrap
    }
    component Tekst: Label {
        font.pixelSize: Stijl.kleinGrootte
        wrapMode: Text.WordWrap
    }
    // A reading the user may select and copy; collapsed while empty.
    component Duiding: TextEdit {
        visible: text.length > 0
        readOnly: true
        selectByMouse: true
        font.pixelSize: Stijl.kleinGrootte
        opacity: 0.9
        wrapMode: Text.WordWrap
        color: scherm.U.Universal.foreground
        selectionColor: scherm.U.Universal.accent
    }
    component Notitie: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.italic: true
        font.weight: Font.DemiBold
        opacity: 0.7
        wrapMode: Text.WordWrap
    }
    component Lijn: Rectangle {
        height: 1
        opacity: 0.3
        color: scherm.U.Universal.baseMediumColor
    }
    // A notice band in one of the style's pairs of colours.
    component Band: Rectangle {
        id: band
        property alias tekst: bandTekst.text
        property color tekstKleur
        implicitHeight: bandTekst.implicitHeight + 12
        border.width: 1
        Label {
            id: bandTekst
            x: 12
            y: 6
            width: band.width - 24
            color: band.tekstKleur
            font.pixelSize: Stijl.kleinGrootte
            wrapMode: Text.WordWrap
        }
    }
    // A page that scrolls down, its column as wide as the page.
    component Pagina: ScrollView {
        id: pagina
        default property alias inhoud: kolom.data
        property alias spatie: kolom.spacing
        clip: true
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        Column {
            id: kolom
            x: 12
            width: pagina.availableWidth - 24
            topPadding: 8
            bottomPadding: 12
            spacing: 6
        }
    }
    component Vinkje: CheckBox {
        font.pixelSize: Stijl.kleinGrootte
        Accessible.name: text
    }
    // A row of the settings: the label and its choice list.
    component Keuze: RowLayout {
        id: keuze
        property alias label: keuzeLabel.text
        property alias model: keuzeLijst.model
        property alias gekozen: keuzeLijst.gekozen
        property alias lijstNaam: keuzeLijst.objectName
        signal gekozenDoor(int index)
        width: parent ? parent.width : 0
        spacing: 8
        Label {
            id: keuzeLabel
            Layout.fillWidth: true
            font.pixelSize: Stijl.kleinGrootte
            wrapMode: Text.WordWrap
        }
        KeuzeLijst {
            id: keuzeLijst
            Layout.preferredWidth: 240
            font.pixelSize: Stijl.kleinGrootte
            onActivated: (i) => keuze.gekozenDoor(i)
            Accessible.name: keuzeLabel.text
        }
    }
    // An orb in degrees with one decimal, in steps of half a degree.
    component Orb: RowLayout {
        id: orbRij
        property alias label: orbLabel.text
        property real waarde
        property real maximum: 20
        property alias veldNaam: orbVeld.objectName
        signal gewijzigd(real waarde)
        width: parent ? parent.width : 0
        spacing: 8
        Label {
            id: orbLabel
            Layout.fillWidth: true
            font.pixelSize: Stijl.kleinGrootte
            wrapMode: Text.WordWrap
        }
        // The program's own decimal form (10,0 in Dutch, German and French).
        DecimaalSpinBox {
            id: orbVeld
            Layout.preferredWidth: 90
            van: 0
            tot: orbRij.maximum
            stap: 0.5
            decimalen: 1
            waarde: orbRij.waarde
            onBewerkt: (w) => orbRij.gewijzigd(w)
            Accessible.name: orbLabel.text
        }
    }

    SchermScroll {
        anchors.fill: parent
        minimumHoogte: frame.implicitHeight + 320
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
            }

            // Wheel | splitter | tabs (the tabs alone without a wheel); where the tabs' tables
            // leave the wheel less than its legible width, the wheel and the splitter give way.
            KolomRaster {
                id: lichaam
                objectName: "archetypenLichaam"
                Layout.fillWidth: true
                Layout.fillHeight: true
                kolommen: [ KolomDefinitie { breedte: scherm.vm.heeftWiel ? 38 : 0; leesbaar: Stijl.wielLeesbaar },
                            KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                            KolomDefinitie { breedte: 62; minimum: 520 } ]

                Item {
                    KolomRaster.kolom: 0
                    Horoscoopwiel {
                        objectName: "archetypenWiel"
                        anchors.fill: parent
                        anchors.margins: 8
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

                    // One scrolling row of tabs; a tab switched off keeps its place in the
                    // row at no width, so every tab keeps its index. The right margin keeps the
                    // last tab clear of the page's scroll bar.
                    TabBalk {
                        id: tabBalk
                        objectName: "archetypenTabs"
                        Layout.fillWidth: true
                        Layout.rightMargin: 12
                        currentIndex: scherm.vm.actieveTabIndex
                        onCurrentIndexChanged: if (currentIndex >= 0) scherm.vm.actieveTabIndex = currentIndex
                        // The model is a count, so a language switch or a switched tab changes
                        // the tabs' texts and widths without making them anew.
                        Repeater {
                            model: 13
                            delegate: TabKnop {
                                required property int index
                                readonly property var tab: scherm.tabs[index]
                                objectName: "tab" + index
                                text: tab.tekst
                                visible: tab.getoond
                                width: visible ? implicitWidth : 0
                                Accessible.name: index === 11 ? scherm.vm.Strings.HeersersSchermInstellingen : text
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

                            // 0: house rulers, the ruler that counts being the modern one.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        id: huisTab
                                        spacing: 0
                                        // Each column as wide as its heading or its widest cell in
                                        // the language shown, and a gap; made again whenever rows
                                        // are drawn anew (new rows, another language).
                                        property int rijenVersie: 0
                                        readonly property var breedtes: {
                                            const lijst = scherm.vm.huisHeersersEvolutionair
                                            void rijenVersie
                                            const koppen = [scherm.vm.Strings.KolHuis, scherm.vm.Strings.KolTeken, scherm.vm.Strings.KolHeerser,
                                                            scherm.vm.Strings.KolPositie, scherm.vm.Strings.KolInHuis]
                                            const uit = koppen.map(k => kopMaat.advanceWidth(k))
                                            for (let i = 0; i < lijst.count; ++i) {
                                                const r = lijst.at(i)
                                                uit[0] = Math.max(uit[0], celMaat.advanceWidth(r.huis))
                                                uit[1] = Math.max(uit[1], celMaat.advanceWidth(r.teken))
                                                uit[2] = Math.max(uit[2], naamMaat.advanceWidth(r.modernNaam))
                                                uit[3] = Math.max(uit[3], celMaat.advanceWidth(r.heerserPositie))
                                                uit[4] = Math.max(uit[4], celMaat.advanceWidth(r.heerserInHuis))
                                            }
                                            return uit.map(w => Math.ceil(w) + 16)
                                        }
                                        FontMetrics { id: kopMaat; font.pixelSize: Stijl.kleinGrootte; font.weight: Font.DemiBold }
                                        FontMetrics { id: celMaat; font.pixelSize: Stijl.tekstGrootte }
                                        FontMetrics { id: naamMaat; font.pixelSize: Stijl.tekstGrootte; font.weight: Font.Medium }
                                        Row {
                                            objectName: "huisKop"
                                            Layout.leftMargin: 12
                                            Layout.topMargin: 6
                                            Repeater {
                                                model: [scherm.vm.Strings.KolHuis, scherm.vm.Strings.KolTeken, scherm.vm.Strings.KolHeerser,
                                                        scherm.vm.Strings.KolPositie, scherm.vm.Strings.KolInHuis]
                                                delegate: Kop {
                                                    required property string modelData
                                                    required property int index
                                                    width: huisTab.breedtes[index]
                                                    text: modelData
                                                }
                                            }
                                        }
                                        ListView {
                                            id: huisLijst
                                            objectName: "huisHeersersRijen"
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            clip: true
                                            model: scherm.vm.huisHeersersEvolutionair
                                            ScrollBar.vertical: ScrollBar {}
                                            delegate: Column {
                                                id: huisRij
                                                required property var modelData
                                                x: 12
                                                width: huisLijst.width - 24
                                                topPadding: 2
                                                bottomPadding: 4
                                                Component.onCompleted: ++huisTab.rijenVersie
                                                Row {
                                                    height: 20
                                                    Label { width: huisTab.breedtes[0]; text: huisRij.modelData.huis; font.pixelSize: Stijl.tekstGrootte }
                                                    Label { width: huisTab.breedtes[1]; text: huisRij.modelData.teken; font.pixelSize: Stijl.tekstGrootte }
                                                    Label {
                                                        objectName: "heerser"
                                                        width: huisTab.breedtes[2]
                                                        text: huisRij.modelData.modernNaam
                                                        font.pixelSize: Stijl.tekstGrootte
                                                        font.weight: Font.Medium
                                                    }
                                                    Label { width: huisTab.breedtes[3]; text: huisRij.modelData.heerserPositie; font.pixelSize: Stijl.tekstGrootte; opacity: 0.8 }
                                                    Label {
                                                        objectName: "inHuis"
                                                        width: huisTab.breedtes[4]
                                                        text: huisRij.modelData.heerserInHuis
                                                        font.pixelSize: Stijl.tekstGrootte
                                                        opacity: 0.8
                                                    }
                                                }
                                                // Under the row, from the second column to the list's
                                                // right edge.
                                                Duiding {
                                                    objectName: "huisDuiding"
                                                    x: huisTab.breedtes[0]
                                                    width: huisRij.width - x
                                                    text: huisRij.modelData.interpretatie
                                                    font.italic: true
                                                    opacity: 0.75
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 1: the ruler trees.
                            TabPagina {
                                pagina: Component {
                                    HierarchieTab { vm: scherm.vm }
                                }
                            }

                            // 2: the outer planets beside their classical co-rulers.
                            TabPagina {
                                pagina: Component {
                                    Pagina {
                                        Band {
                                            objectName: "buitenplanetenBand"
                                            width: parent.width
                                            visible: scherm.vm.heeftOntbrekendeBuitenplaneet
                                            color: Stijl.waarschuwingBand
                                            border.color: Stijl.waarschuwingBandRand
                                            tekstKleur: Stijl.waarschuwingBandTekst
                                            tekst: scherm.vm.Strings.ArchetypenBuitenplanetenOntbrekenBanner
                                        }
                                        Vinkje {
                                            objectName: "toonCoHeersers"
                                            text: scherm.vm.Strings.LabelToonKlassiekeCoHeersers
                                            checked: scherm.vm.toonKlassiekeCoHeersers
                                            onToggled: scherm.vm.toonKlassiekeCoHeersers = checked
                                        }
                                        Repeater {
                                            objectName: "buitenplanetenRijen"
                                            model: scherm.vm.buitenplanetenItems
                                            delegate: Column {
                                                id: bp
                                                required property var modelData
                                                width: parent ? parent.width : 0
                                                topPadding: 6
                                                bottomPadding: 6
                                                spacing: 2
                                                Flow {
                                                    width: bp.width
                                                    spacing: 6
                                                    Label {
                                                        text: bp.modelData.modernHeerserNaam + " / " + bp.modelData.tekenNaam
                                                        font.pixelSize: 13
                                                        font.weight: Font.Medium
                                                    }
                                                    Label {
                                                        visible: bp.modelData.heeftActuelePositie
                                                        text: "\u2014 " + bp.modelData.actuelePositie
                                                        font.pixelSize: Stijl.kleinGrootte
                                                        opacity: 0.65
                                                        topPadding: 2
                                                    }
                                                    Label {
                                                        objectName: "coHeerser"
                                                        visible: scherm.vm.toonKlassiekeCoHeersers
                                                        text: "\u2194  " + bp.modelData.klassiekCoHeerserNaam + " (" + scherm.vm.Strings.LabelKlassiek + ")"
                                                        font.pixelSize: 13
                                                        font.weight: Font.Medium
                                                    }
                                                }
                                                Tekst {
                                                    width: bp.width
                                                    text: bp.modelData.archetypeBeschrijving
                                                    opacity: 0.85
                                                }
                                                Lijn { width: bp.width }
                                            }
                                        }
                                    }
                                }
                            }

                            // 3: Pluto polarity.
                            TabPagina {
                                pagina: Component {
                                    Pagina {
                                        Row {
                                            spacing: 6
                                            Titel { text: scherm.vm.Strings.ArchetypenPlutoPolariteitTitel; width: Math.min(implicitWidth, scherm.width - 120) }
                                            Rectangle {
                                                objectName: "plutoRetrograde"
                                                visible: scherm.vm.heeftPlutoRetrograde
                                                anchors.verticalCenter: parent.verticalCenter
                                                width: rx.implicitWidth + 10
                                                height: rx.implicitHeight + 2
                                                radius: 3
                                                color: Stijl.retrogradeBadge
                                                Label {
                                                    id: rx
                                                    anchors.centerIn: parent
                                                    text: scherm.vm.Strings.ArchetypenPlutoRetrograde
                                                    font.pixelSize: Stijl.tabelGrootte
                                                    font.weight: Font.Medium
                                                    color: Stijl.actiefTekst
                                                }
                                            }
                                        }
                                        PlutoPolariteitCanvas {
                                            objectName: "plutoCanvas"
                                            width: parent.width
                                            height: 240
                                            visible: scherm.vm.heeftPluto
                                            heeftPolariteit: scherm.vm.heeftPluto
                                            plutoLengte: scherm.vm.plutoLengte
                                            polariteitLengte: scherm.vm.polariteitLengte
                                            knoopLengtes: scherm.vm.knoopAspectLengtes
                                            knoopAspecten: scherm.vm.knoopAspectTypen
                                            kleurenblindModus: scherm.vm.kleurenblindModus
                                            hoogContrast: scherm.vm.hoogContrast
                                            voorgrond: scherm.U.Universal.foreground
                                            omgeving: scherm.vm.wielOmgeving
                                        }
                                        Tekst { objectName: "plutoInfo"; width: parent.width; text: scherm.vm.plutoPolariteitInfoTekst; opacity: 0.75 }
                                        Duiding { width: parent.width; text: scherm.vm.plutoPolariteitInterpretatie }
                                        Row {
                                            spacing: 24
                                            Tekst { text: scherm.vm.Strings.LabelPlutoMarker + " \u2192 " + scherm.vm.plutoHeerserNaam; font.weight: Font.Medium }
                                            Tekst { text: scherm.vm.Strings.LabelPolariteitMarker + " \u2192 " + scherm.vm.polariteitHeerserNaam; font.weight: Font.Medium }
                                        }
                                        Band {
                                            objectName: "vierkantKnopenBand"
                                            width: parent.width
                                            visible: scherm.vm.heeftPlutoVierkantKnopenWaarschuwing
                                            color: Stijl.waarschuwingBand
                                            border.color: Stijl.waarschuwingBandRand
                                            tekstKleur: Stijl.waarschuwingBandTekst
                                            tekst: scherm.vm.plutoVierkantKnopenWaarschuwing
                                        }
                                        Band {
                                            objectName: "enkeleSignatuurBand"
                                            width: parent.width
                                            visible: scherm.vm.heeftPlutoSingleSignature
                                            color: Stijl.hintBand
                                            border.color: Stijl.hintBandRand
                                            tekstKleur: Stijl.hintBandTekst
                                            tekst: scherm.vm.plutoSingleSignatureWaarschuwing
                                        }
                                        Tekst {
                                            visible: scherm.vm.plutoAspectenNaarKnopen.count > 0
                                            text: scherm.vm.Strings.LabelPlutoAspectenNaarKnopen
                                            font.weight: Font.Medium
                                            topPadding: 6
                                        }
                                        Repeater {
                                            objectName: "plutoNaarKnopen"
                                            model: scherm.vm.plutoAspectenNaarKnopen
                                            delegate: AspectRegel {}
                                        }
                                        Tekst {
                                            visible: scherm.vm.plutoAspectenNaarPlaneten.count > 0
                                            text: scherm.vm.Strings.LabelPlutoOverigeAspecten
                                            font.weight: Font.Medium
                                            topPadding: 6
                                        }
                                        Repeater {
                                            objectName: "plutoNaarPlaneten"
                                            model: scherm.vm.plutoAspectenNaarPlaneten
                                            delegate: Column {
                                                id: pa
                                                required property var modelData
                                                width: parent ? parent.width : 0
                                                spacing: 2
                                                bottomPadding: 4
                                                AspectRegel { modelData: pa.modelData; metRichting: true }
                                                Duiding { width: pa.width; text: pa.modelData.interpretatie; font.pixelSize: Stijl.tabelGrootte; opacity: 0.75 }
                                            }
                                        }
                                    }
                                }
                            }

                            // 4: lunar nodal axis.
                            TabPagina {
                                pagina: Component {
                                    Pagina {
                                        MaansknoopAsCanvas {
                                            objectName: "knoopCanvas"
                                            width: parent.width
                                            height: 200
                                            visible: scherm.vm.heeftMaansknoop
                                            heeftAs: scherm.vm.heeftMaansknoop
                                            planetenOpZuid: scherm.vm.puntenOpZuid
                                            planetenOpNoord: scherm.vm.puntenOpNoord
                                            kleurenblindModus: scherm.vm.kleurenblindModus
                                            hoogContrast: scherm.vm.hoogContrast
                                            omgeving: scherm.vm.wielOmgeving
                                        }
                                        Titel { width: parent.width; text: scherm.vm.Strings.ArchetypenMaansknoopAsTitel }
                                        Tekst { objectName: "knoopInfo"; width: parent.width; text: scherm.vm.maansknoopAsInfoTekst; opacity: 0.75 }
                                        Duiding { width: parent.width; text: scherm.vm.maansknoopAsInterpretatie }
                                        Tekst {
                                            width: parent.width
                                            visible: scherm.vm.isTijdOnbekend
                                            text: scherm.vm.Strings.ArchetypenMaansknoopTijdOnbekendNoot
                                            font.pixelSize: Stijl.tabelGrootte
                                            opacity: 0.65
                                        }
                                        Row {
                                            width: parent.width
                                            Repeater {
                                                model: [ { kop: scherm.vm.Strings.LabelKnoopZuid, sub: scherm.vm.Strings.LabelKnoopZuidSub,
                                                           heerser: scherm.vm.zuidKnoopHeerserNaam, kopPlaneten: scherm.vm.Strings.LabelPlanetenOpZuidKnoop,
                                                           planeten: scherm.vm.planetenOpZuid },
                                                         { kop: scherm.vm.Strings.LabelKnoopNoord, sub: scherm.vm.Strings.LabelKnoopNoordSub,
                                                           heerser: scherm.vm.noordKnoopHeerserNaam, kopPlaneten: scherm.vm.Strings.LabelPlanetenOpNoordKnoop,
                                                           planeten: scherm.vm.planetenOpNoord } ]
                                                delegate: Column {
                                                    id: knoopKolom
                                                    required property var modelData
                                                    width: parent.width / 2
                                                    spacing: 2
                                                    Titel { text: knoopKolom.modelData.kop }
                                                    Tekst { text: knoopKolom.modelData.sub; font.pixelSize: Stijl.tabelGrootte; opacity: 0.6 }
                                                    Tekst { text: knoopKolom.modelData.heerser }
                                                    Item { width: 1; height: 6 }
                                                    Tekst { text: knoopKolom.modelData.kopPlaneten; font.pixelSize: Stijl.tabelGrootte; opacity: 0.6 }
                                                    Repeater {
                                                        model: knoopKolom.modelData.planeten
                                                        delegate: Row {
                                                            id: opKnoop
                                                            required property var modelData
                                                            spacing: 4
                                                            Tekst { text: opKnoop.modelData.planeetNaam }
                                                            Tekst { text: opKnoop.modelData.positieDisplay; font.pixelSize: Stijl.tabelGrootte; opacity: 0.7 }
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 5: skipped steps and the short arc.
                            TabPagina {
                                pagina: Component {
                                    Pagina {
                                        spatie: 8
                                        Titel { visible: scherm.vm.heeftMaansknoop; text: scherm.vm.Strings.ArchetypenLabelCoActors }
                                        Row {
                                            visible: scherm.vm.heeftMaansknoop
                                            width: parent.width
                                            Column {
                                                width: parent.width / 2
                                                Tekst { text: scherm.vm.Strings.ArchetypenCoActorZuid; font.pixelSize: Stijl.tabelGrootte; opacity: 0.6 }
                                                Tekst { objectName: "coActorZuid"; text: scherm.vm.zuidKnoopCoActorDisplay }
                                            }
                                            Column {
                                                width: parent.width / 2
                                                Tekst { text: scherm.vm.Strings.ArchetypenCoActorNoord; font.pixelSize: Stijl.tabelGrootte; opacity: 0.6 }
                                                Tekst { objectName: "coActorNoord"; text: scherm.vm.noordKnoopCoActorDisplay }
                                            }
                                        }
                                        Titel { width: parent.width; text: scherm.vm.Strings.ArchetypenLabelSkippedStepVierkant }
                                        Notitie {
                                            objectName: "geenSkippedSteps"
                                            width: parent.width
                                            visible: scherm.vm.geenSkippedStepsVierkant
                                            text: scherm.vm.Strings.ArchetypenGeenSkippedSteps
                                        }
                                        Repeater { objectName: "skippedSteps"; model: scherm.vm.skippedStepsVierkant; delegate: StapRegel {} }
                                        Titel {
                                            width: parent.width
                                            text: scherm.vm.Strings.ArchetypenLabelSkippedStepKortBoog
                                            topPadding: 8
                                            ToolTip.visible: kortBoogHover.hovered
                                            ToolTip.text: scherm.vm.Strings.ArchetypenKortBoogTooltip
                                            HoverHandler { id: kortBoogHover }
                                        }
                                        Notitie {
                                            width: parent.width
                                            visible: scherm.vm.geenSkippedStepsKortBoog
                                            text: scherm.vm.Strings.ArchetypenGeenSkippedSteps
                                        }
                                        Repeater { objectName: "kortBoog"; model: scherm.vm.skippedStepsKortBoog; delegate: StapRegel {} }
                                    }
                                }
                            }

                            // 6: wound, desire and triggers.
                            TabPagina {
                                pagina: Component {
                                    Pagina {
                                        spatie: 6
                                        Repeater {
                                            model: [ { titel: scherm.vm.Strings.ArchetypenChironTitel, info: scherm.vm.chironInfoTekst,
                                                       duiding: scherm.vm.chironInterpretatie, titelGetoond: true },
                                                     { titel: scherm.vm.Strings.ArchetypenZwarteMaanTitel, info: scherm.vm.zwarteMaanInfoTekst,
                                                       duiding: scherm.vm.zwarteMaanInterpretatie, titelGetoond: true },
                                                     { titel: scherm.vm.Strings.ArchetypenVertexTitel, info: scherm.vm.vertexInfoTekst,
                                                       duiding: scherm.vm.vertexInterpretatie, titelGetoond: true },
                                                     { titel: scherm.vm.Strings.ArchetypenLunatieTitel, info: scherm.vm.lunatieInfoTekst,
                                                       duiding: scherm.vm.lunatieInterpretatie, titelGetoond: scherm.vm.toonRudhyarLunatie } ]
                                            delegate: Column {
                                                id: sectie
                                                required property var modelData
                                                required property int index
                                                objectName: "wondSectie" + index
                                                width: parent ? parent.width : 0
                                                spacing: 4
                                                Titel { width: sectie.width; visible: sectie.modelData.titelGetoond; text: sectie.modelData.titel }
                                                Tekst { objectName: "info"; width: sectie.width; text: sectie.modelData.info; opacity: 0.75 }
                                                Duiding { width: sectie.width; text: sectie.modelData.duiding }
                                                Lijn { width: sectie.width; visible: sectie.index < 3 }
                                            }
                                        }
                                    }
                                }
                            }

                            // 7: the orbital nodes of the planets.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 0
                                        ProgressBar {
                                            Layout.fillWidth: true
                                            implicitHeight: 2
                                            indeterminate: true
                                            visible: scherm.vm.isBezigKnopen
                                        }
                                        Pagina {
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            Label {
                                                objectName: "plutoKnopenNoot"
                                                width: parent.width
                                                bottomPadding: 8
                                                text: scherm.vm.Strings.ArchetypenPlanetenKnopenTooltipPluto
                                                font.pixelSize: Stijl.tabelGrootte
                                                font.italic: true
                                                opacity: 0.6
                                                wrapMode: Text.WordWrap
                                            }
                                            Repeater {
                                                objectName: "planetenKnopen"
                                                model: scherm.vm.planetenKnopen
                                                delegate: Column {
                                                    id: pk
                                                    required property var modelData
                                                    width: parent ? parent.width : 0
                                                    spacing: 2
                                                    bottomPadding: 4
                                                    Row {
                                                        spacing: 8
                                                        Label { width: 90; text: pk.modelData.planeetNaam; font.pixelSize: Stijl.tekstGrootte; font.weight: Font.Medium }
                                                        Tekst { text: "\u260A " + pk.modelData.ascendingPositie }
                                                        Tekst { text: "\u260B " + pk.modelData.descendingPositie; opacity: 0.75 }
                                                        Tekst {
                                                            visible: pk.modelData.isPlutoKnoop
                                                            text: "\u24D8"
                                                            opacity: 0.5
                                                            ToolTip.visible: plutoHover.hovered
                                                            ToolTip.text: scherm.vm.Strings.ArchetypenPlanetenKnopenTooltipPlutoRij
                                                            HoverHandler { id: plutoHover }
                                                        }
                                                    }
                                                    Duiding { width: pk.width; text: pk.modelData.interpretatie; opacity: 0.8 }
                                                    Lijn { width: pk.width }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 8: generational layers and the Pluto milestones.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 0
                                        ProgressBar {
                                            Layout.fillWidth: true
                                            implicitHeight: 2
                                            indeterminate: true
                                            visible: scherm.vm.isBezigLagen
                                        }
                                        Pagina {
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            GeneratieTijdlijnCanvas {
                                                objectName: "generatieTijdlijn"
                                                width: parent.width
                                                height: 4 * 48 + 16
                                                visible: scherm.vm.generationeleLagen.count > 0
                                                lagen: scherm.vm.generationeleLagenBron
                                                referentieDatum: scherm.vm.referentieMoment
                                                geboorteDatum: scherm.vm.geboorteDatum
                                                toonSaturnReturnInfo: scherm.vm.toonSaturnReturnInfo
                                                schaalKleur: scherm.U.Universal.baseMediumHighColor
                                                omgeving: scherm.vm.wielOmgeving
                                            }
                                            // The Pluto milestones, between the drawing and the layers.
                                            Titel {
                                                visible: scherm.vm.toonPlutoReturnProxies
                                                text: scherm.vm.Strings.ArchetypenLabelPlutoProxies
                                            }
                                            Notitie {
                                                objectName: "geenPlutoProxies"
                                                width: parent.width
                                                visible: scherm.vm.toonPlutoReturnProxies && scherm.vm.geenPlutoProxies && !scherm.vm.isBezigLagen
                                                text: scherm.vm.Strings.ArchetypenPlutoProxiesLeeg
                                            }
                                            Repeater {
                                                objectName: "plutoProxies"
                                                model: scherm.vm.toonPlutoReturnProxies ? scherm.vm.plutoReturnProxies : null
                                                delegate: Column {
                                                    id: proxy
                                                    required property var modelData
                                                    width: parent ? parent.width : 0
                                                    Row {
                                                        spacing: 8
                                                        Label { width: 110; text: proxy.modelData.soortNaam; font.pixelSize: Stijl.kleinGrootte; font.weight: Font.Medium }
                                                        Tekst { objectName: "proxyDatum"; width: 90; text: proxy.modelData.datumDisplay; opacity: 0.7 }
                                                        Tekst { width: 50; text: proxy.modelData.leeftijdDisplay; opacity: 0.7 }
                                                    }
                                                    Duiding { width: proxy.width; text: proxy.modelData.interpretatie; font.pixelSize: Stijl.tabelGrootte; opacity: 0.75 }
                                                }
                                            }
                                            Lijn { width: parent.width; visible: scherm.vm.toonPlutoReturnProxies }
                                            Repeater {
                                                objectName: "generationeleLagen"
                                                model: scherm.vm.generationeleLagen
                                                delegate: Column {
                                                    id: laag
                                                    required property var modelData
                                                    width: parent ? parent.width : 0
                                                    spacing: 2
                                                    bottomPadding: 6
                                                    Flow {
                                                        width: laag.width
                                                        spacing: 10
                                                        Label { text: laag.modelData.planeetNaam; font.pixelSize: 13; font.weight: Font.Medium }
                                                        Tekst {
                                                            objectName: "cyclusFractie"
                                                            topPadding: 2
                                                            text: scherm.vm.Strings.ArchetypenLabelCyclus + " "
                                                                  + laag.modelData.voltooideCyclusDisplay
                                                            opacity: 0.85
                                                        }
                                                        Tekst {
                                                            topPadding: 2
                                                            visible: laag.modelData.volgendeReturnDisplay.length > 0
                                                            text: scherm.vm.Strings.ArchetypenLabelVolgendeReturn + " " + laag.modelData.volgendeReturnDisplay
                                                            opacity: 0.7
                                                        }
                                                    }
                                                    Tekst {
                                                        objectName: "volgendeAspect"
                                                        width: laag.width
                                                        visible: laag.modelData.heeftVolgendeAspect
                                                        text: laag.modelData.volgendeAspectDisplay
                                                        font.weight: Font.Medium
                                                    }
                                                    Flow {
                                                        width: laag.width
                                                        spacing: 12
                                                        Repeater {
                                                            model: laag.modelData.kwartCyclusItems
                                                            delegate: Row {
                                                                id: kwart
                                                                required property var modelData
                                                                spacing: 4
                                                                Tekst {
                                                                    text: kwart.modelData.kwartTypeDisplay + " \u2014 " + kwart.modelData.datumDisplay
                                                                    font.pixelSize: Stijl.tabelGrootte
                                                                    opacity: 0.65
                                                                }
                                                                Tekst {
                                                                    visible: text.length > 0
                                                                    text: kwart.modelData.leeftijdDisplay
                                                                    font.pixelSize: Stijl.tabelGrootte
                                                                    opacity: 0.45
                                                                }
                                                                // The returns of the planet, counted from the first.
                                                                Rectangle {
                                                                    objectName: "returnBadge"
                                                                    visible: kwart.modelData.isReturn
                                                                    anchors.verticalCenter: parent.verticalCenter
                                                                    width: badgeTekst.implicitWidth + 6
                                                                    height: badgeTekst.implicitHeight + 2
                                                                    radius: 2
                                                                    color: Stijl.accentLicht1
                                                                    Label {
                                                                        id: badgeTekst
                                                                        anchors.centerIn: parent
                                                                        text: scherm.vm.Strings.EvolutionairReturnLabel + " " + kwart.modelData.returnNummer
                                                                        font.pixelSize: 9
                                                                        font.weight: Font.Medium
                                                                        color: "#FFFFFF"
                                                                    }
                                                                }
                                                            }
                                                        }
                                                    }
                                                    Lijn { width: laag.width }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 9: the world cycles of the outer-planet pairs.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 0
                                        ProgressBar {
                                            Layout.fillWidth: true
                                            implicitHeight: 2
                                            indeterminate: true
                                            visible: scherm.vm.isBezigZudozi
                                        }
                                        Pagina {
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            Tekst { width: parent.width; text: scherm.vm.Strings.ArchetypenZudoziIntroTekst; opacity: 0.65 }
                                            WereldcyclusTijdlijnCanvas {
                                                objectName: "wereldcyclusTijdlijn"
                                                width: parent.width
                                                height: 7 * 24 + 16
                                                visible: scherm.vm.zudoziCycli.count > 0
                                                cycli: scherm.vm.zudoziCycliData
                                                referentieDatum: scherm.vm.referentieMoment
                                                // The span of the list below, so that every moment
                                                // listed has its mark and none is drawn unlisted.
                                                horizonJaren: 2 * scherm.vm.zudoziHorizonJaren
                                                labelKleur: scherm.U.Universal.baseMediumHighColor
                                                omgeving: scherm.vm.wielOmgeving
                                            }
                                            Repeater {
                                                objectName: "zudoziCycli"
                                                model: scherm.vm.zudoziCycli
                                                delegate: Column {
                                                    id: paar
                                                    required property var modelData
                                                    width: parent ? parent.width : 0
                                                    spacing: 2
                                                    bottomPadding: 6
                                                    Row {
                                                        spacing: 10
                                                        Label {
                                                            text: paar.modelData.planeetANaam + " \u2013 " + paar.modelData.planeetBNaam
                                                            font.pixelSize: 13
                                                            font.weight: Font.Medium
                                                        }
                                                        Tekst {
                                                            text: paar.modelData.orbDisplay.length > 0
                                                                  ? paar.modelData.faseNaam + " (" + paar.modelData.orbDisplay + ")"
                                                                  : paar.modelData.faseNaam
                                                            opacity: 0.75
                                                            topPadding: 2
                                                        }
                                                    }
                                                    Duiding { width: paar.width; text: paar.modelData.interpretatie; opacity: 0.85 }
                                                    Notitie {
                                                        visible: !paar.modelData.heeftTijdlijn
                                                        text: scherm.vm.Strings.ArchetypenZudoziPaarLeeg
                                                    }
                                                    Flow {
                                                        width: paar.width
                                                        spacing: 12
                                                        Repeater {
                                                            model: paar.modelData.tijdlijn
                                                            delegate: Row {
                                                                id: moment
                                                                required property var modelData
                                                                spacing: 6
                                                                Tekst { text: moment.modelData.datumDisplay; font.pixelSize: Stijl.tabelGrootte; opacity: 0.7 }
                                                                Tekst { text: moment.modelData.faseNaam; font.pixelSize: Stijl.tabelGrootte; opacity: 0.7 }
                                                            }
                                                        }
                                                    }
                                                    Lijn { width: paar.width }
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 10: tradition history.
                            TabPagina {
                                pagina: Component {
                                    StromingsgeschiedenisPaneel { vm: scherm.vm }
                                }
                            }

                            // 11: the screen's settings.
                            TabPagina {
                                pagina: Component {
                                    Pagina {
                                        spatie: 8
                                        Label {
                                            text: scherm.vm.Strings.HeersersSchermInstellingen
                                            font.pixelSize: Stijl.tekstGrootte
                                            font.weight: Font.Medium
                                            opacity: 0.7
                                        }
                                        Vinkje { objectName: "toonPlutoPolariteit"; text: scherm.vm.Strings.ArchetypenTabPlutoPolariteit
                                            checked: scherm.vm.toonPlutoPolariteitTab; onToggled: scherm.vm.toonPlutoPolariteitTab = checked }
                                        Vinkje { objectName: "toonMaansknoopAs"; text: scherm.vm.Strings.ArchetypenTabMaansknoopAs
                                            checked: scherm.vm.toonMaansknoopAsTab; onToggled: scherm.vm.toonMaansknoopAsTab = checked }
                                        Vinkje { objectName: "toonSkippedSteps"; text: scherm.vm.Strings.ArchetypenTabSkippedSteps
                                            checked: scherm.vm.toonSkippedStepsTab; onToggled: scherm.vm.toonSkippedStepsTab = checked }
                                        Vinkje { objectName: "toonWondVerlangen"; text: scherm.vm.Strings.ArchetypenTabWondVerlangen
                                            checked: scherm.vm.toonWondVerlangenTab; onToggled: scherm.vm.toonWondVerlangenTab = checked }
                                        Vinkje { objectName: "toonGenerationeleLagen"; text: scherm.vm.Strings.ArchetypenTabGenerationeleLagen
                                            checked: scherm.vm.toonGenerationeleLagenTab; onToggled: scherm.vm.toonGenerationeleLagenTab = checked }
                                        Vinkje { objectName: "toonZudozi"; text: scherm.vm.Strings.ArchetypenTabZudoziWereldcycli
                                            checked: scherm.vm.toonZudoziWereldcycliTab; onToggled: scherm.vm.toonZudoziWereldcycliTab = checked }
                                        Vinkje { objectName: "toonPlanetenKnopen"; text: scherm.vm.Strings.ArchetypenTabPlanetenKnopen
                                            checked: scherm.vm.toonPlanetenKnopen; onToggled: scherm.vm.toonPlanetenKnopen = checked }
                                        Vinkje { objectName: "toonSaturnReturn"; text: scherm.vm.Strings.EvolutionairToonSaturnReturnInfo
                                            checked: scherm.vm.toonSaturnReturnInfo; onToggled: scherm.vm.toonSaturnReturnInfo = checked }
                                        Vinkje { objectName: "toonLunatie"; text: scherm.vm.Strings.ArchetypenLunatieSettingsLabel
                                            checked: scherm.vm.toonRudhyarLunatie; onToggled: scherm.vm.toonRudhyarLunatie = checked }
                                        Lijn { width: parent.width }
                                        Vinkje { objectName: "toonMinors"; text: scherm.vm.Strings.ArchetypenLabelInclusiefMinors
                                            checked: scherm.vm.toonMinorAspecten; onToggled: scherm.vm.toonMinorAspecten = checked }
                                        Vinkje { objectName: "toonAscMc"; text: scherm.vm.Strings.ArchetypenLabelPlutoNaarAscMc
                                            checked: scherm.vm.toonPlutoNaarAscMc; onToggled: scherm.vm.toonPlutoNaarAscMc = checked }
                                        Vinkje { objectName: "moderneKnoopHeersers"; text: scherm.vm.Strings.EvolutionairGebruikModerneKnoopHeersers
                                            checked: scherm.vm.gebruikModerneKnoopHeersers; onToggled: scherm.vm.gebruikModerneKnoopHeersers = checked }
                                        Keuze {
                                            lijstNaam: "planetenKnopenSet"
                                            label: scherm.vm.Strings.EvolutionairPlanetenKnopenSet
                                            model: scherm.vm.planetenKnopenSets
                                            gekozen: scherm.vm.planetenKnopenSetIndex
                                            onGekozenDoor: (i) => scherm.vm.planetenKnopenSetIndex = i
                                        }
                                        Keuze {
                                            lijstNaam: "zwarteMaanVariant"
                                            label: scherm.vm.Strings.EvolutionairZwarteMaanVariant
                                            model: scherm.vm.zwarteMaanVarianten
                                            gekozen: scherm.vm.zwarteMaanVariantIndex
                                            onGekozenDoor: (i) => scherm.vm.zwarteMaanVariantIndex = i
                                        }
                                        Keuze {
                                            lijstNaam: "maansknoopVariant"
                                            label: scherm.vm.Strings.ArchetypenLabelMaansknoopVariant
                                            model: scherm.vm.maansknoopVarianten
                                            gekozen: scherm.vm.maansknoopVariantIndex
                                            onGekozenDoor: (i) => scherm.vm.maansknoopVariantIndex = i
                                        }
                                        Keuze {
                                            lijstNaam: "terminologie"
                                            label: scherm.vm.Strings.ArchetypenLabelTerminologie
                                            model: scherm.vm.terminologieen
                                            gekozen: scherm.vm.terminologieIndex
                                            onGekozenDoor: (i) => scherm.vm.terminologieIndex = i
                                        }
                                        Keuze {
                                            lijstNaam: "plutoVierkantModus"
                                            label: scherm.vm.Strings.ArchetypenLabelPlutoVierkantModus
                                            model: scherm.vm.plutoVierkantModi
                                            gekozen: scherm.vm.plutoVierkantModusIndex
                                            onGekozenDoor: (i) => scherm.vm.plutoVierkantModusIndex = i
                                        }
                                        Orb { veldNaam: "knoopAsOrb"; label: scherm.vm.Strings.EvolutionairKnoopAsOrb
                                            waarde: scherm.vm.knoopAsOrb; onGewijzigd: (w) => scherm.vm.knoopAsOrb = w }
                                        Orb { veldNaam: "skippedStepOrb"; label: scherm.vm.Strings.EvolutionairSkippedStepOrb
                                            waarde: scherm.vm.skippedStepOrb; onGewijzigd: (w) => scherm.vm.skippedStepOrb = w }
                                        Orb { veldNaam: "plutoNaarKnoopOrb"; label: scherm.vm.Strings.EvolutionairPlutoNaarKnoopOrb
                                            waarde: scherm.vm.plutoNaarKnoopOrb; onGewijzigd: (w) => scherm.vm.plutoNaarKnoopOrb = w }
                                        Orb { veldNaam: "plutoNaarPlaneetOrb"; label: scherm.vm.Strings.EvolutionairPlutoNaarPlaneetOrb
                                            waarde: scherm.vm.plutoNaarPlaneetOrb; onGewijzigd: (w) => scherm.vm.plutoNaarPlaneetOrb = w }
                                        Orb { veldNaam: "plutoVierkantKnopenOrb"; label: scherm.vm.Strings.EvolutionairPlutoVierkantKnopenOrb; maximum: 10
                                            waarde: scherm.vm.plutoVierkantKnopenOrb; onGewijzigd: (w) => scherm.vm.plutoVierkantKnopenOrb = w }
                                        Lijn { width: parent.width }
                                        RulershipOpties { vm: scherm.vm; metTooltips: false }
                                        Column {
                                            objectName: "decanatenBlok"
                                            spacing: 4
                                            Row {
                                                spacing: 4
                                                Label {
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    text: scherm.vm.Strings.HeersersDecanatenSysteem
                                                    font.pixelSize: Stijl.kleinGrootte
                                                    opacity: 0.7
                                                }
                                                Label {
                                                    objectName: "decanatenUitleg"
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    text: "\u24D8"
                                                    font.pixelSize: Stijl.tabelGrootte
                                                    opacity: 0.5
                                                    ToolTip.visible: decanUitlegHover.hovered
                                                    ToolTip.text: scherm.vm.Strings.HeersersDecanatenUitleg
                                                    HoverHandler { id: decanUitlegHover }
                                                }
                                            }
                                            KeuzeLijst {
                                                objectName: "decanatenKeuze"
                                                implicitWidth: 240
                                                font.pixelSize: Stijl.kleinGrootte
                                                model: scherm.vm.decanatenSystemen
                                                gekozen: scherm.vm.gekozenDecanatenIndex
                                                onActivated: (i) => scherm.vm.gekozenDecanatenIndex = i
                                                Accessible.name: scherm.vm.Strings.HeersersDecanatenSysteem
                                            }
                                        }
                                    }
                                }
                            }

                            // 12: education.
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

    // An aspect of Pluto: the point, the aspect, the orb, applying or separating and, with
    // `metRichting`, the waxing or waning half of the cycle.
    component AspectRegel: Row {
        id: aspect
        required property var modelData
        property bool metRichting: false
        spacing: 6
        Component.onCompleted: ++scherm.aspectVersie
        Label { width: scherm.aspectBreedtes[0]; text: aspect.modelData.planeetNaam; font.pixelSize: Stijl.kleinGrootte }
        Label { objectName: "aspectNaam"; width: scherm.aspectBreedtes[1]; text: aspect.modelData.aspectNaam; font.pixelSize: Stijl.kleinGrootte }
        Label { width: 44; text: aspect.modelData.orbDisplay; font.pixelSize: Stijl.tabelGrootte; opacity: 0.6 }
        Label { width: 16; text: aspect.modelData.ingaandDisplay; font.pixelSize: Stijl.tabelGrootte; opacity: 0.6 }
        Label {
            objectName: "richting"
            width: 16
            visible: aspect.metRichting && aspect.modelData.heeftInterpretatie
            text: aspect.modelData.waxingDisplay
            font.pixelSize: Stijl.tabelGrootte
            opacity: 0.6
            ToolTip.visible: richtingHover.hovered
            ToolTip.text: scherm.vm.Strings.PlutoAspectStijgendDalendTooltip
            HoverHandler { id: richtingHover }
        }
    }

    // A skipped step or a planet in the short arc: planet, sign and house in one line, then
    // the description.
    component StapRegel: Column {
        id: stap
        required property var modelData
        width: parent ? parent.width : 0
        spacing: 2
        bottomPadding: 6
        Label {
            width: stap.width
            text: stap.modelData.planeetNaam + " " + stap.modelData.inTekenDisplay + " (" + stap.modelData.huisDisplay + ")"
            font.pixelSize: 13
            font.weight: Font.Medium
            wrapMode: Text.WordWrap
        }
        Label {
            width: stap.width
            text: stap.modelData.beschrijving
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.85
            wrapMode: Text.WordWrap
        }
        Rectangle { width: stap.width; height: 1; opacity: 0.3; color: scherm.U.Universal.baseMediumColor }
    }
}
