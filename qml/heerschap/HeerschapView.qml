pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The rulership screen: the frame of the rulership screens (RulershipFrame: title, chart
// type, options, legend, notices, presets, the switch to the sibling screens) and, beside
// the wheel, eight tabs: house rulers, the two ruler trees, the dispositor chain, the
// receptions (a table and the network), the intercepted signs (while shown), the tradition
// history, the screen's settings and the education panel. The tab index counts the hidden
// tab too, so index 5 is always the history.
Item {
    id: scherm
    objectName: "heerschapView"
    required property HeerschapViewModel vm
    // The columns of the house-ruler table, header and rows alike; the retrograde mark
    // follows the last. Each is as wide as its heading and the longest of its texts in the
    // language shown, measured in the fonts they are drawn in, with 10 pixels after it.
    readonly property var huisKoppen: [ scherm.vm.Strings.KolHuis, scherm.vm.Strings.KolTeken,
                                        scherm.vm.Strings.HeersersKlassiek, scherm.vm.Strings.KolPositie,
                                        scherm.vm.Strings.KolInHuis, scherm.vm.Strings.HeersersDecanaat,
                                        scherm.vm.Strings.HeersersModern, scherm.vm.Strings.HeersersAlmuten ]
    Kop { id: kopVoorbeeld; visible: false }
    Cel { id: celVoorbeeld; visible: false }
    property int huisVersie: 0
    Connections {
        target: scherm.vm.huisHeersers
        function onModelReset() { ++scherm.huisVersie }
        function onRowsInserted() { ++scherm.huisVersie }
    }
    readonly property var huisBreedtes: {
        void [kopVoorbeeld.font, celVoorbeeld.font, scherm.huisVersie]
        const cel = (t, gewicht) => Weergaven.tekstBreedte(t, celVoorbeeld.font, gewicht)
        const uit = scherm.huisKoppen.map(k => Weergaven.tekstBreedte(k, kopVoorbeeld.font, Font.DemiBold) + kopVoorbeeld.rightPadding)
        const lijst = scherm.vm.huisHeersers
        for (let i = 0; i < lijst.count; ++i) {
            const r = lijst.at(i)
            const rij = [cel(r.huis, Font.Normal), cel(r.teken, Font.Normal), cel(r.klassiekNaam, Font.Medium),
                         cel(r.klassiekPos, Font.Normal), cel(r.klassiekInHuis, Font.Normal), cel(r.decanaatNaam, Font.Normal),
                         cel(r.modernNaam, Font.Normal), cel(r.almutenNaam, Font.Normal)]
            for (let k = 0; k < rij.length; ++k) uit[k] = Math.max(uit[k], rij[k])
        }
        return uit.map(b => Math.ceil(b) + 10)
    }
    readonly property real huisTabelBreedte: huisBreedtes.reduce((a, b) => a + b, 0)
    readonly property var tabTeksten: [ scherm.vm.Strings.HeersersHuisheersers, scherm.vm.Strings.HeersersHierarchie,
                                        scherm.vm.Strings.HeersersDispositor, scherm.vm.Strings.HeerschapTabRecepties,
                                        scherm.vm.Strings.HeersersOnderschepteTekens,
                                        scherm.vm.Strings.ArchetypenTabStromingsgeschiedenis, "\u2699",
                                        scherm.vm.Strings.HeersersEducatie ]

    component Kop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
        rightPadding: 4
    }
    component Cel: Label {
        font.pixelSize: Stijl.tekstGrootte
        elide: Text.ElideRight
    }
    component Notitie: Label {
        font.pixelSize: Stijl.tekstGrootte
        font.italic: true
        opacity: 0.5
        wrapMode: Text.WordWrap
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
            }

            // Wheel | splitter | tabs; where the tabs' tables leave the wheel less than its
            // legible width, the wheel and the splitter give way.
            KolomRaster {
                id: lichaam
                objectName: "heerschapLichaam"
                Layout.fillWidth: true
                Layout.fillHeight: true
                kolommen: [ KolomDefinitie { breedte: 42; leesbaar: Stijl.wielLeesbaar },
                            KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                            KolomDefinitie { breedte: 58; minimum: 520 } ]

                Item {
                    KolomRaster.kolom: 0
                    Horoscoopwiel {
                        objectName: "heerschapWiel"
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
                            model: scherm.tabTeksten
                            delegate: TabKnop {
                                id: tabKnop
                                required property string modelData
                                required property int index
                                objectName: "tab" + index
                                text: modelData
                                autoExclusive: false
                                visible: index !== 4 || scherm.vm.toonOnderschepteTekens
                                checked: scherm.vm.actieveTabIndex === index
                                onClicked: scherm.vm.actieveTabIndex = index
                                Accessible.name: index === 6 ? scherm.vm.Strings.HeersersSchermInstellingen : modelData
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

                            // 0: house rulers. The header stays above the rows and follows them sideways.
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
                                                objectName: "huisKop"
                                                x: 12 - huisRijen.contentX
                                                Repeater {
                                                    model: scherm.huisKoppen
                                                    delegate: Kop {
                                                        required property string modelData
                                                        required property int index
                                                        width: scherm.huisBreedtes[index]
                                                        text: modelData
                                                    }
                                                }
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
                                                    model: scherm.vm.huisHeersers
                                                    delegate: Column {
                                                        id: huisRij
                                                        required property var modelData
                                                        Row {
                                                            height: 22
                                                            Cel { width: scherm.huisBreedtes[0]; text: huisRij.modelData.huis }
                                                            Cel { width: scherm.huisBreedtes[1]; text: huisRij.modelData.teken }
                                                            Cel {
                                                                objectName: "klassiekNaam"
                                                                width: scherm.huisBreedtes[2]
                                                                text: huisRij.modelData.klassiekNaam
                                                                font.weight: Font.Medium
                                                            }
                                                            Cel { width: scherm.huisBreedtes[3]; text: huisRij.modelData.klassiekPos; opacity: 0.8 }
                                                            Cel { width: scherm.huisBreedtes[4]; text: huisRij.modelData.klassiekInHuis; opacity: 0.8 }
                                                            Cel { width: scherm.huisBreedtes[5]; text: huisRij.modelData.decanaatNaam; opacity: 0.7 }
                                                            Cel { width: scherm.huisBreedtes[6]; text: huisRij.modelData.modernNaam; opacity: 0.75 }
                                                            Cel {
                                                                objectName: "almuten"
                                                                width: scherm.huisBreedtes[7]
                                                                text: huisRij.modelData.almutenNaam
                                                                opacity: 0.75
                                                                ToolTip.visible: almutenHover.hovered && huisRij.modelData.almutenTooltip.length > 0
                                                                ToolTip.text: huisRij.modelData.almutenTooltip
                                                                HoverHandler { id: almutenHover }
                                                            }
                                                            // The ruler moves backwards.
                                                            Rectangle {
                                                                objectName: "retrograde"
                                                                visible: huisRij.modelData.heerserIsRetrograde
                                                                anchors.verticalCenter: parent.verticalCenter
                                                                width: rx.implicitWidth + 8
                                                                height: rx.implicitHeight + 2
                                                                radius: 3
                                                                color: Stijl.retrogradeBadge
                                                                Label {
                                                                    id: rx
                                                                    anchors.centerIn: parent
                                                                    text: "Rx"
                                                                    font.pixelSize: Stijl.tabelGrootte
                                                                    font.weight: Font.Medium
                                                                    color: Stijl.actiefTekst
                                                                }
                                                            }
                                                        }
                                                        TextEdit {
                                                            objectName: "huisDuiding"
                                                            // Wrapped within what shows of the table, so that no sentence
                                                            // runs on under the right edge.
                                                            width: Math.min(scherm.huisTabelBreedte, huisRijen.width - huisKolom.leftPadding - 14)
                                                            leftPadding: scherm.huisBreedtes[0]
                                                            rightPadding: 12
                                                            topPadding: 2
                                                            bottomPadding: 6
                                                            visible: text.length > 0
                                                            text: huisRij.modelData.interpretatie
                                                            readOnly: true
                                                            selectByMouse: true
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            font.italic: true
                                                            opacity: 0.75
                                                            wrapMode: Text.WordWrap
                                                            color: scherm.U.Universal.foreground
                                                            selectionColor: scherm.U.Universal.accent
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

                            // 2: the dispositor chain.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 0
                                        Row {
                                            Layout.leftMargin: 12
                                            Layout.topMargin: 6
                                            height: 20
                                            Kop { width: 130; text: scherm.vm.Strings.KolPlaneet }
                                            Kop { width: 130; text: scherm.vm.Strings.KolInTeken }
                                            Kop { width: 130; text: scherm.vm.Strings.KolHeerser }
                                            Kop { width: 90; text: scherm.vm.Strings.HeersersEigenTeken }
                                            Kop { width: 64; text: scherm.vm.Strings.HeersersLus }
                                        }
                                        ListView {
                                            id: ketenLijst
                                            objectName: "dispositorLijst"
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            clip: true
                                            model: scherm.vm.dispositor
                                            currentIndex: scherm.vm.geselecteerdeDispositorIndex
                                            activeFocusOnTab: true
                                            Accessible.name: scherm.vm.Strings.HeersersDispositor
                                            Accessible.role: Accessible.List
                                            Keys.onUpPressed: scherm.vm.geselecteerdeDispositorIndex = Math.max(0, scherm.vm.geselecteerdeDispositorIndex - 1)
                                            Keys.onDownPressed: scherm.vm.geselecteerdeDispositorIndex = Math.min(ketenLijst.count - 1, scherm.vm.geselecteerdeDispositorIndex + 1)
                                            delegate: Item {
                                                id: ketenRij
                                                required property var modelData
                                                required property int index
                                                objectName: "dispositorRij" + index
                                                width: ketenLijst.width
                                                height: 24
                                                Rectangle {
                                                    anchors.fill: parent
                                                    visible: ketenRij.index === scherm.vm.geselecteerdeDispositorIndex
                                                    color: Stijl.actiefAchtergrond
                                                    opacity: 0.25
                                                }
                                                Row {
                                                    x: 12
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    Cel { width: 130; text: ketenRij.modelData.planeetSymbool + "  " + ketenRij.modelData.planeet }
                                                    Cel { width: 130; text: ketenRij.modelData.inTeken }
                                                    Cel { width: 130; text: ketenRij.modelData.heerser }
                                                    Cel { width: 90; text: ketenRij.modelData.eigenTeken }
                                                    Cel { width: 64; text: ketenRij.modelData.isLus }
                                                }
                                                TapHandler {
                                                    onTapped: {
                                                        ketenLijst.forceActiveFocus()
                                                        scherm.vm.geselecteerdeDispositorIndex = ketenRij.index
                                                    }
                                                }
                                            }
                                        }
                                        Row {
                                            objectName: "eindHeerserRegel"
                                            Layout.margins: 12
                                            spacing: 6
                                            visible: scherm.vm.eindHeersersSamenvatting.length > 0
                                            Label { text: scherm.vm.Strings.HeersersEindHeerser; font.pixelSize: Stijl.tekstGrootte; opacity: 0.6 }
                                            Label {
                                                objectName: "eindHeersers"
                                                text: scherm.vm.eindHeersersSamenvatting
                                                font.pixelSize: Stijl.tekstGrootte
                                                font.weight: Font.DemiBold
                                            }
                                        }
                                    }
                                }
                            }

                            // 3: receptions, a table and the network.
                            TabPagina {
                                pagina: Component {
                                    ColumnLayout {
                                        spacing: 0
                                        TabBalk {
                                            id: receptieTabs
                                            objectName: "receptieTabs"
                                            Layout.fillWidth: true
                                            TabKnop { objectName: "receptieTabel"; text: scherm.vm.Strings.ReceptieSubTabTabel }
                                            TabKnop {
                                                objectName: "receptieNetwerkTab"
                                                text: scherm.vm.Strings.ReceptieSubTabNetwerk
                                                visible: scherm.vm.toonReceptiesNetwerk
                                                width: visible ? implicitWidth : 0
                                            }
                                        }
                                        StackLayout {
                                            Layout.fillWidth: true
                                            Layout.fillHeight: true
                                            currentIndex: scherm.vm.toonReceptiesNetwerk ? receptieTabs.currentIndex : 0
                                            ScrollView {
                                                id: receptieScroll
                                                clip: true
                                                contentWidth: availableWidth
                                                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                                Column {
                                                    width: receptieScroll.availableWidth
                                                    leftPadding: 12
                                                    rightPadding: 12
                                                    topPadding: 8
                                                    spacing: 4
                                                    Label {
                                                        text: scherm.vm.Strings.HeerschapWederzijdseRecepties
                                                        font.pixelSize: Stijl.tekstGrootte
                                                        font.weight: Font.Medium
                                                    }
                                                    Notitie {
                                                        objectName: "geenWederzijdse"
                                                        visible: scherm.vm.geenWederzijdse
                                                        text: scherm.vm.Strings.HeerschapGeenWederzijdse
                                                    }
                                                    Repeater {
                                                        objectName: "wederzijdseRijen"
                                                        model: scherm.vm.gegroepeerdeWederzijdse
                                                        delegate: ReceptieGroep {}
                                                    }
                                                    Rectangle { width: receptieScroll.availableWidth - 24; height: 1; opacity: 0.3; color: scherm.U.Universal.baseMediumColor }
                                                    Label {
                                                        topPadding: 8
                                                        text: scherm.vm.Strings.HeerschapEenzijdigeRecepties
                                                        font.pixelSize: Stijl.tekstGrootte
                                                        font.weight: Font.Medium
                                                    }
                                                    Notitie {
                                                        objectName: "geenPartiele"
                                                        visible: scherm.vm.geenPartiele
                                                        text: scherm.vm.Strings.HeerschapGeenPartiele
                                                    }
                                                    Repeater {
                                                        objectName: "eenzijdigeRijen"
                                                        model: scherm.vm.eenzijdigeRecepties
                                                        delegate: EenzijdigeGroep {}
                                                    }
                                                }
                                            }
                                            ColumnLayout {
                                                spacing: 0
                                                Rectangle {
                                                    Layout.fillWidth: true
                                                    Layout.margins: 8
                                                    implicitHeight: legenda.implicitHeight + 8
                                                    color: scherm.U.Universal.chromeMediumColor
                                                    radius: 3
                                                    Flow {
                                                        id: legenda
                                                        x: 8
                                                        y: 4
                                                        width: parent.width - 16
                                                        spacing: 12
                                                        Label { text: scherm.vm.Strings.ReceptieLegendaTitel; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7 }
                                                        Repeater {
                                                            model: [ { kleur: Stijl.receptieDomicilie, tekst: scherm.vm.Strings.KolDomicilie },
                                                                     { kleur: Stijl.receptieVerhoging, tekst: scherm.vm.Strings.KolVerhoging },
                                                                     { kleur: Stijl.receptieTripliciteit, tekst: scherm.vm.Strings.KolTripliciteit },
                                                                     { kleur: Stijl.receptieTermen, tekst: scherm.vm.Strings.KolTermen },
                                                                     { kleur: Stijl.receptieGezicht, tekst: scherm.vm.Strings.KolGezicht } ]
                                                            delegate: Row {
                                                                id: soort
                                                                required property var modelData
                                                                spacing: 4
                                                                Rectangle { width: 14; height: 10; color: soort.modelData.kleur; anchors.verticalCenter: parent.verticalCenter }
                                                                Label { text: soort.modelData.tekst; font.pixelSize: Stijl.tabelGrootte }
                                                            }
                                                        }
                                                    }
                                                }
                                                ReceptieNetwerkCanvas {
                                                    objectName: "receptieNetwerk"
                                                    Layout.fillWidth: true
                                                    Layout.fillHeight: true
                                                    Layout.leftMargin: 8
                                                    Layout.rightMargin: 8
                                                    Layout.bottomMargin: 35
                                                    data: scherm.vm.receptieNetwerk
                                                    kleurenblindModus: scherm.vm.kleurenblindModus
                                                    hoogContrast: scherm.vm.hoogContrast
                                                    omgeving: scherm.vm.wielOmgeving
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 4: intercepted and duplicated signs.
                            TabPagina {
                                pagina: Component {
                                    ScrollView {
                                        clip: true
                                        Column {
                                            padding: 12
                                            spacing: 4
                                            Notitie {
                                                objectName: "geenOnderschepteTekens"
                                                visible: !scherm.vm.heeftOnderschepteTekens
                                                text: "\u2014"
                                            }
                                            Repeater {
                                                objectName: "onderschepteTekens"
                                                model: scherm.vm.onderschepteTekens
                                                delegate: Cel {
                                                    required property var modelData
                                                    text: modelData
                                                }
                                            }
                                        }
                                    }
                                }
                            }

                            // 5: tradition history.
                            TabPagina {
                                pagina: Component {
                                    StromingsgeschiedenisPaneel {
                                        vm: scherm.vm
                                    }
                                }
                            }

                            // 6: the screen's settings.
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
                                            RulershipOpties { vm: scherm.vm; metTooltips: false }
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
                                                Label { text: scherm.vm.Strings.HeersersReceptieOrbStrictheid; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7 }
                                                KeuzeLijst {
                                                    objectName: "orbKeuze"
                                                    implicitWidth: 220
                                                    font.pixelSize: Stijl.kleinGrootte
                                                    model: scherm.vm.orbStrictheden
                                                    gekozen: scherm.vm.orbStrictheidIndex
                                                    onActivated: (i) => scherm.vm.orbStrictheidIndex = i
                                                    Accessible.name: scherm.vm.Strings.HeersersReceptieOrbStrictheid
                                                }
                                            }
                                            CheckBox {
                                                objectName: "refranatieStrict"
                                                text: scherm.vm.Strings.HeersersVazudRefranatie
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.refranatieStrict
                                                onToggled: scherm.vm.refranatieStrict = checked
                                                ToolTip.visible: hovered
                                                ToolTip.text: scherm.vm.Strings.HeersersVazudRefranatieTooltip
                                                Accessible.name: text
                                            }
                                            Rectangle { width: instellingenScroll.availableWidth - 24; height: 1; opacity: 0.3; color: scherm.U.Universal.baseMediumColor }
                                            CheckBox {
                                                objectName: "toonNetwerk"
                                                text: scherm.vm.Strings.HeerschapToonReceptiesNetwerk
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonReceptiesNetwerk
                                                onToggled: scherm.vm.toonReceptiesNetwerk = checked
                                                Accessible.name: text
                                            }
                                            CheckBox {
                                                objectName: "toonOnderschepteTekens"
                                                text: scherm.vm.Strings.HeerschapToonOnderschepteTekens
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonOnderschepteTekens
                                                onToggled: scherm.vm.toonOnderschepteTekens = checked
                                                Accessible.name: text
                                            }
                                        }
                                    }
                                }
                            }

                            // 7: education.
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

    // One planet pair in mutual reception: the pair and its kind, a line per single
    // reception and the reading.
    component ReceptieGroep: Column {
        id: groep
        required property var modelData
        // The column of the list, less its padding.
        width: parent ? parent.width - 24 : 0
        topPadding: 3
        bottomPadding: 3
        spacing: 1
        Row {
            spacing: 8
            Label { text: groep.modelData.paarLabel; font.pixelSize: Stijl.tekstGrootte; font.weight: Font.Medium }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                visible: groep.modelData.typeLabel.length > 0
                text: groep.modelData.typeLabel
                font.pixelSize: Stijl.kleinGrootte
                opacity: 0.65
            }
        }
        Repeater {
            model: groep.modelData.componentRegels
            delegate: Label {
                required property string modelData
                leftPadding: 12
                topPadding: 1
                bottomPadding: 1
                text: modelData
                font.pixelSize: Stijl.kleinGrootte
                opacity: 0.7
            }
        }
        TextEdit {
            objectName: "receptieDuiding"
            width: parent.width
            leftPadding: 12
            rightPadding: 12
            topPadding: 2
            bottomPadding: 6
            visible: text.length > 0
            text: groep.modelData.interpretatie
            readOnly: true
            selectByMouse: true
            font.pixelSize: Stijl.kleinGrootte
            font.italic: true
            opacity: 0.75
            wrapMode: Text.WordWrap
            color: scherm.U.Universal.foreground
            selectionColor: scherm.U.Universal.accent
        }
    }

    // One planet pair of which only one receives the other: its single receptions alone.
    component EenzijdigeGroep: Column {
        id: eenzijdig
        required property var modelData
        topPadding: 3
        bottomPadding: 3
        Repeater {
            model: eenzijdig.modelData.componentRegels
            delegate: Label {
                required property string modelData
                topPadding: 1
                bottomPadding: 1
                text: modelData
                font.pixelSize: Stijl.tekstGrootte
            }
        }
    }
}
