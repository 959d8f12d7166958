pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The time-lords screen: the frame of the rulership screens with the chosen day, and beside
// the wheel eight tabs: house rulers, hierarchy, sect (while shown), time lords,
// circumambulation, the tradition history, the settings and the education panel. The tab
// index counts the hidden sect tab too, so index 3 is always the time lords.
Item {
    id: scherm
    objectName: "tijdsherenView"
    required property TijdsherenViewModel vm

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
    component Titel: Label {
        font.pixelSize: Stijl.tekstGrootte
        font.weight: Font.Medium
    }
    component Scheiding: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        opacity: 0.3
        color: scherm.U.Universal.baseMediumColor
    }
    // A row's reading, under its cells.
    component Duiding: Label {
        leftPadding: 36
        rightPadding: 12
        bottomPadding: 4
        visible: text.length > 0
        font.pixelSize: Stijl.kleinGrootte
        font.italic: true
        opacity: 0.75
        wrapMode: Text.WordWrap
    }
    // A period in force in semi-bold, the others in normal weight.
    component Actief: Label {
        property bool actief: false
        font.pixelSize: Stijl.tekstGrootte
        font.weight: actief ? Font.DemiBold : Font.Normal
        elide: Text.ElideRight
    }
    // One period of zodiacal releasing; `gekozen` marks the selected one of its list.
    component ZrRij: Rectangle {
        id: zrRij
        required property var modelData
        required property int index
        property bool gekozen: false
        signal gekozenDoor(int index)
        width: 330
        height: 20
        color: gekozen ? Qt.rgba(scherm.U.Universal.accent.r, scherm.U.Universal.accent.g, scherm.U.Universal.accent.b, 0.25) : "transparent"
        Accessible.role: Accessible.ListItem
        Accessible.name: modelData.teken + " " + modelData.start
        Row {
            anchors.verticalCenter: parent.verticalCenter
            Actief { width: 90; actief: zrRij.modelData.isActief; text: zrRij.modelData.teken; font.pixelSize: Stijl.kleinGrootte }
            Label { width: 80; text: zrRij.modelData.heerser; font.pixelSize: Stijl.kleinGrootte; elide: Text.ElideRight }
            Label { width: 65; text: zrRij.modelData.start; font.pixelSize: Stijl.tabelGrootte; opacity: 0.75 }
            Label { width: 65; text: zrRij.modelData.eind; font.pixelSize: Stijl.tabelGrootte; opacity: 0.75 }
            Label {
                width: 30
                visible: zrRij.modelData.isLoosingOfBond
                text: scherm.vm.Strings.TijdsherenZrLbKort
                font.pixelSize: Stijl.tabelGrootte
                color: Stijl.losmaking
            }
        }
        TapHandler { onTapped: zrRij.gekozenDoor(zrRij.index) }
    }
    // A radio group over a list of names, after its label when it has one; `gekozen` is the
    // index of the chosen one. It is as wide as its choices on one line, at most the width of
    // its container, and wraps its choices onto further lines when they don't fit.
    component Keuzes: Flow {
        id: keuzes
        property string naam
        property string label
        property var namen: []
        property int gekozen: -1
        property bool kiesbaar: true
        property real beschikbaar: parent ? parent.width : 0
        signal gekozenDoor(int index)
        // The width of the label and every choice on one line.
        readonly property real volleBreedte: {
            let breedte = 0
            let aantal = 0
            for (let i = 0; i < children.length; ++i) {
                const deel = children[i]
                if (!deel.visible || deel.implicitWidth <= 0)
                    continue
                breedte += deel.implicitWidth
                ++aantal
            }
            return breedte + Math.max(0, aantal - 1) * spacing
        }
        width: beschikbaar > 0 ? Math.min(volleBreedte, beschikbaar) : volleBreedte
        spacing: 8
        Label11 {
            visible: keuzes.label !== ""
            height: knoppen.count > 0 && knoppen.itemAt(0) ? knoppen.itemAt(0).height : implicitHeight
            width: Math.min(implicitWidth, keuzes.width)
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: keuzes.label
        }
        Repeater {
            id: knoppen
            model: keuzes.namen
            delegate: RadioButton {
                required property string modelData
                required property int index
                objectName: keuzes.naam + index
                width: Math.min(implicitWidth, keuzes.width)
                text: modelData
                font.pixelSize: Stijl.kleinGrootte
                enabled: keuzes.kiesbaar
                autoExclusive: false
                checked: index === keuzes.gekozen
                onClicked: {
                    checked = Qt.binding(() => index === keuzes.gekozen)
                    keuzes.gekozenDoor(index)
                }
                Accessible.name: text
            }
        }
    }
    component Label11: Label {
        font.pixelSize: Stijl.kleinGrootte
        opacity: 0.7
    }
    // One period of circumambulation with its partners; a nested round (the list holds them
    // after their period) only while they are shown.
    component CircumRij: Column {
        id: circumRij
        required property var modelData
        // Its own flag, not `visible`: that is false on a tab not shown, and rows of no
        // height would make the list build every row.
        readonly property bool getoond: modelData.diepte === 0 || scherm.vm.circumToonGenesteRonden
        visible: getoond
        height: getoond ? implicitHeight : 0
        topPadding: 1
        bottomPadding: 1
        Row {
            height: 22
            Actief {
                width: 124
                leftPadding: circumRij.modelData.inspringing
                anchors.verticalCenter: parent.verticalCenter
                actief: circumRij.modelData.isActief
                text: circumRij.modelData.loslaterNaam
            }
            // Room for "100 J" and "11 M" in every language.
            Row {
                width: 160
                anchors.verticalCenter: parent.verticalCenter
                Cel { width: 38; horizontalAlignment: Text.AlignRight; text: circumRij.modelData.vanJarenStr }
                Item { width: 3; height: 1 }
                Cel { width: 34; horizontalAlignment: Text.AlignRight; text: circumRij.modelData.vanMaandenStr }
                Cel { width: 12; horizontalAlignment: Text.AlignHCenter; text: "\u2013"; opacity: 0.5 }
                Cel { width: 38; horizontalAlignment: Text.AlignRight; text: circumRij.modelData.totJarenStr }
                Item { width: 3; height: 1 }
                Cel { width: 34; horizontalAlignment: Text.AlignRight; text: circumRij.modelData.totMaandenStr }
            }
            Cel { width: 64; leftPadding: 12; anchors.verticalCenter: parent.verticalCenter; text: circumRij.modelData.tekenSymbool; font.pixelSize: 13 }
            Cel { width: 104; anchors.verticalCenter: parent.verticalCenter; text: circumRij.modelData.grensTekst; opacity: 0.85 }
            Row {
                width: 110
                spacing: 4
                anchors.verticalCenter: parent.verticalCenter
                Cel { width: 16; text: circumRij.modelData.verdelerSymbool; font.pixelSize: 13 }
                Cel { width: 90; text: circumRij.modelData.verdelerNaam }
            }
            Label {
                width: 120
                anchors.verticalCenter: parent.verticalCenter
                text: circumRij.modelData.periode
                font.pixelSize: Stijl.kleinGrootte
                opacity: 0.7
            }
            Rectangle {
                objectName: "actiefStip"
                anchors.verticalCenter: parent.verticalCenter
                visible: circumRij.modelData.isActief
                width: 8
                height: 8
                radius: 4
                color: Stijl.inSekte
                ToolTip.visible: stipHover.hovered
                ToolTip.text: scherm.vm.Strings.TripliciteitActief
                HoverHandler { id: stipHover }
            }
        }
        Column {
            leftPadding: 18
            visible: scherm.vm.circumToonPartners
            Repeater {
                model: circumRij.modelData.partners
                delegate: Row {
                    id: partner
                    required property var modelData
                    spacing: 6
                    Label { width: 16; text: partner.modelData.planeetSymbool; font.pixelSize: Stijl.tekstGrootte }
                    Label { width: 14; text: partner.modelData.aspectSymbool; font.pixelSize: Stijl.tekstGrootte; opacity: 0.7 }
                    Label { width: 20; text: partner.modelData.dexterSinisterMarker; font.pixelSize: Stijl.tabelGrootte; opacity: 0.6 }
                    Label { text: partner.modelData.leeftijdTekst; font.pixelSize: Stijl.kleinGrootte; opacity: 0.75 }
                }
            }
        }
    }
    component PeriodeRij: Row {
        id: periodeRij
        required property var modelData
        topPadding: 2
        bottomPadding: 2
        Actief {
            width: 120
            actief: periodeRij.modelData.isActief
            opacity: actief ? 1 : 0.75
            text: periodeRij.modelData.planeet
        }
        Label { width: 100; text: periodeRij.modelData.start; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7 }
        Label { width: 100; text: periodeRij.modelData.eind; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7 }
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
                    DatumKiezer {
                        objectName: "simulatieDatum"
                        width: Math.max(210, implicitWidth)
                        datum: scherm.vm.simulatieDatum // qmllint disable type
                        onBewerkt: (d) => scherm.vm.simulatieDatum = d
                    }
                    Button {
                        objectName: "vandaag"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: scherm.vm.heeftSimulatieDatum
                        text: scherm.vm.Strings.TijdsherenDatumVandaag
                        font.pixelSize: Stijl.kleinGrootte
                        padding: 4
                        onClicked: scherm.vm.resetSimulatieDatumCommand.execute()
                        Accessible.name: text
                    }
                }
            }

            // Wheel | splitter | tabs; where the tabs' tables leave the wheel less than its
            // legible width, the wheel and the splitter give way.
            KolomRaster {
                id: lichaam
                objectName: "tijdsherenLichaam"
                Layout.fillWidth: true
                Layout.fillHeight: true
                kolommen: [ KolomDefinitie { breedte: 40; leesbaar: Stijl.wielLeesbaar },
                            KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                            KolomDefinitie { breedte: 60; minimum: 520 } ]

                Item {
                    KolomRaster.kolom: 0
                    Horoscoopwiel {
                        objectName: "tijdsherenWiel"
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
                            model: [ { tekst: scherm.vm.Strings.HeersersHuisheersers, getoond: true },
                                     { tekst: scherm.vm.Strings.HeersersHierarchie, getoond: true },
                                     { tekst: scherm.vm.Strings.TijdsherenTabSekte, getoond: scherm.vm.toonSekteTab },
                                     { tekst: scherm.vm.Strings.TijdsherenTabTijdsheren, getoond: true },
                                     { tekst: scherm.vm.Strings.CircumambulatieTab, getoond: true },
                                     { tekst: scherm.vm.Strings.ArchetypenTabStromingsgeschiedenis, getoond: true },
                                     { tekst: "\u2699", getoond: true },
                                     { tekst: scherm.vm.Strings.HeersersEducatie, getoond: true } ]
                            delegate: TabKnop {
                                required property var modelData
                                required property int index
                                objectName: "tab" + index
                                text: modelData.tekst
                                autoExclusive: false
                                visible: modelData.getoond
                                checked: scherm.vm.actieveTabIndex === index
                                onClicked: scherm.vm.actieveTabIndex = index
                                Accessible.name: index === 6 ? scherm.vm.Strings.HeersersSchermInstellingen : text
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
                                                Kop { width: 52; text: scherm.vm.Strings.KolHuis }
                                                Kop { width: 80; text: scherm.vm.Strings.KolTeken }
                                                Kop { width: 110; text: scherm.vm.Strings.HeersersKlassiek }
                                                Kop { width: 56; text: scherm.vm.Strings.TijdsherenInSekte }
                                                Kop { width: 80; text: scherm.vm.Strings.HeersersDecanaat }
                                            }
                                        }
                                        TabelScroll {
                                            id: huisRijen
                                            objectName: "huisHeersersTabel"
                                            contentWidth: huisKolom.width
                                            contentHeight: huisKolom.height
                                            Column {
                                                id: huisKolom
                                                width: Math.max(huisRijen.width, 420)
                                                leftPadding: 12
                                                rightPadding: 26
                                                bottomPadding: 8
                                                Repeater {
                                                    objectName: "huisHeersersRijen"
                                                    model: scherm.vm.huisHeersersHellenistisch
                                                    delegate: Column {
                                                        id: huisRij
                                                        required property var modelData
                                                        width: huisKolom.width - 38
                                                        Row {
                                                            height: 22
                                                            Cel { width: 52; text: huisRij.modelData.huis }
                                                            Cel { width: 80; text: huisRij.modelData.teken }
                                                            Cel { width: 110; text: huisRij.modelData.klassiekNaam; font.weight: Font.Medium }
                                                            Cel { width: 56; text: huisRij.modelData.sectSymbool }
                                                            Cel { width: 80; text: huisRij.modelData.decanaatNaam; opacity: 0.7 }
                                                            Rectangle {
                                                                objectName: "retrograde"
                                                                anchors.verticalCenter: parent.verticalCenter
                                                                visible: huisRij.modelData.heerserIsRetrograde
                                                                color: Stijl.retrogradeBadge
                                                                radius: 3
                                                                implicitWidth: rx.implicitWidth + 8
                                                                implicitHeight: rx.implicitHeight + 2
                                                                Label {
                                                                    id: rx
                                                                    anchors.centerIn: parent
                                                                    text: "Rx"
                                                                    font.pixelSize: Stijl.tabelGrootte - 1
                                                                    font.weight: Font.Medium
                                                                    color: Stijl.actiefTekst
                                                                }
                                                            }
                                                        }
                                                        Duiding {
                                                            width: parent.width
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

                            // 2: sect, bonification and doryphory.
                            TabPagina {
                                pagina: Component {
                                    ScrollView {
                                        id: sekteScroll
                                        objectName: "sekteTab"
                                        clip: true
                                        contentWidth: availableWidth
                                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                        ColumnLayout {
                                            x: 12
                                            width: sekteScroll.availableWidth - 24
                                            spacing: 12
                                            Item { implicitHeight: 4 }
                                            Row {
                                                spacing: 8
                                                Label { text: scherm.vm.Strings.TijdsherenSectLight; font.pixelSize: Stijl.tekstGrootte; opacity: 0.6 }
                                                Label {
                                                    objectName: "sectLight"
                                                    text: scherm.vm.sectLightTekst
                                                    font.pixelSize: 13
                                                    font.weight: Font.DemiBold
                                                }
                                            }
                                            ColumnLayout {
                                                spacing: 2
                                                Titel { text: scherm.vm.Strings.TijdsherenTabSekte }
                                                Row {
                                                    Kop { width: 120; text: scherm.vm.Strings.KolPlaneet }
                                                    Kop { width: 44; text: scherm.vm.Strings.AccidenteelKolSect }
                                                    Kop { width: 60; text: scherm.vm.Strings.AccidenteelKolHayyiz }
                                                }
                                                Repeater {
                                                    objectName: "sectRijen"
                                                    model: scherm.vm.sectRijen
                                                    delegate: Column {
                                                        id: sectRij
                                                        required property var modelData
                                                        Layout.fillWidth: true
                                                        Row {
                                                            height: 20
                                                            Cel { width: 120; text: sectRij.modelData.planeet }
                                                            Cel {
                                                                width: 44
                                                                text: sectRij.modelData.status
                                                                color: sectRij.modelData.isInSekte ? Stijl.inSekte : scherm.U.Universal.foreground
                                                            }
                                                            Cel { width: 60; text: sectRij.modelData.hayyiz }
                                                        }
                                                        Duiding { width: parent.width; text: sectRij.modelData.interpretatie }
                                                    }
                                                }
                                                Label {
                                                    objectName: "sectAggregaatRegel"
                                                    Layout.fillWidth: true
                                                    Layout.topMargin: 4
                                                    visible: text.length > 0
                                                    text: scherm.vm.sectAggregaatTekst
                                                    font.pixelSize: Stijl.tekstGrootte
                                                    font.weight: Font.Medium
                                                    wrapMode: Text.WordWrap
                                                }
                                            }
                                            Scheiding {}
                                            ColumnLayout {
                                                spacing: 2
                                                Titel { text: scherm.vm.Strings.TijdsherenSectie_Bonificatie }
                                                Row {
                                                    Kop { width: 110; text: scherm.vm.Strings.KolPlaneet }
                                                    Kop { width: 44; text: scherm.vm.Strings.TijdsherenSekteBonKort }
                                                    Kop { width: 44; text: scherm.vm.Strings.TijdsherenSekteMalKort }
                                                    Kop { width: 60; text: scherm.vm.Strings.TijdsherenSekteTotaalKort }
                                                }
                                                Repeater {
                                                    objectName: "bonificatieRijen"
                                                    model: scherm.vm.bonificatieRijen
                                                    delegate: Column {
                                                        id: bonRij
                                                        required property var modelData
                                                        Layout.fillWidth: true
                                                        Row {
                                                            height: 20
                                                            Cel { width: 110; text: bonRij.modelData.planeet }
                                                            Cel { width: 44; text: bonRij.modelData.bonScore; color: Stijl.inSekte }
                                                            Cel { width: 44; text: bonRij.modelData.malScore; color: Stijl.maltreatie }
                                                            Cel { width: 60; text: bonRij.modelData.totaal; font.weight: Font.Medium }
                                                            Cel { text: bonRij.modelData.bonificerend; opacity: 0.7 }
                                                        }
                                                        Duiding { width: parent.width; text: bonRij.modelData.interpretatie }
                                                    }
                                                }
                                            }
                                            Scheiding {}
                                            ColumnLayout {
                                                spacing: 2
                                                Titel { text: scherm.vm.Strings.TijdsherenSectie_Doryphory }
                                                Repeater {
                                                    objectName: "doryphorieRijen"
                                                    model: scherm.vm.doryphorieRijen
                                                    delegate: Row {
                                                        id: doryRij
                                                        required property var modelData
                                                        spacing: 8
                                                        Cel { width: 100; text: doryRij.modelData.significator; font.weight: Font.Medium }
                                                        Cel { text: doryRij.modelData.satellieten; opacity: 0.75 }
                                                    }
                                                }
                                            }
                                            Item { implicitHeight: 8 }
                                        }
                                    }
                                }
                            }

                            // 3: the running time lords.
                            TabPagina {
                                pagina: Component {
                                    ScrollView {
                                        id: heersersScroll
                                        objectName: "tijdsherenTab"
                                        clip: true
                                        contentWidth: availableWidth
                                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                        ColumnLayout {
                                            x: 12
                                            width: heersersScroll.availableWidth - 24
                                            spacing: 16
                                            Item { implicitHeight: 0 }

                                            // Profections.
                                            ColumnLayout {
                                                spacing: 4
                                                Row {
                                                    spacing: 6
                                                    Titel { text: scherm.vm.Strings.TijdsherenSectie_Profecties }
                                                    Rectangle {
                                                        objectName: "quadrantBadge"
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        visible: scherm.vm.profectiesIsQuadrant
                                                        color: Stijl.waarschuwingBand
                                                        border.color: Stijl.waarschuwingBandRand
                                                        radius: 3
                                                        implicitWidth: badge.implicitWidth + 8
                                                        implicitHeight: badge.implicitHeight + 2
                                                        Label {
                                                            id: badge
                                                            anchors.centerIn: parent
                                                            text: scherm.vm.Strings.BadgeExperimenteel
                                                            font.pixelSize: Stijl.tabelGrootte - 1
                                                            color: Stijl.waarschuwingBandTekst
                                                        }
                                                        ToolTip.visible: badgeHover.hovered
                                                        ToolTip.text: scherm.vm.Strings.TooltipQuadrantExperimenteel
                                                        HoverHandler { id: badgeHover }
                                                    }
                                                }
                                                Flow {
                                                    Layout.fillWidth: true
                                                    spacing: 0
                                                    Repeater {
                                                        model: [ { kop: scherm.vm.Strings.TijdsherenLeeftijdsjaar, waarde: scherm.vm.profectieLeeftijdsjaar, breed: 100, gewicht: Font.Medium, dekking: 1 },
                                                                 { kop: scherm.vm.Strings.ProfectiesHuisJaar, waarde: scherm.vm.profectieHuisJaar, breed: 100, gewicht: Font.DemiBold, dekking: 1 },
                                                                 { kop: scherm.vm.Strings.TijdsherenJaarHeerser, waarde: scherm.vm.profectieJaarHeerser, breed: 120, gewicht: Font.Normal, dekking: 1 },
                                                                 { kop: scherm.vm.Strings.ProfectiesHuisMaand, waarde: scherm.vm.profectieHuisMaand, breed: 100, gewicht: Font.Normal, dekking: 0.85 },
                                                                 { kop: scherm.vm.Strings.ProfectieMaandHeerserKol, waarde: scherm.vm.profectieMaandHeerser, breed: 120, gewicht: Font.Normal, dekking: 0.85 },
                                                                 { kop: scherm.vm.Strings.ProfectiesHuisDag, waarde: scherm.vm.profectieHuisDag, breed: 100, gewicht: Font.Normal, dekking: 0.75 },
                                                                 { kop: scherm.vm.Strings.ProfectieDagHeerserKol, waarde: scherm.vm.profectieDagHeerser, breed: 120, gewicht: Font.Normal, dekking: 0.75 } ]
                                                        delegate: Column {
                                                            id: profectieKolom
                                                            required property var modelData
                                                            required property int index
                                                            width: modelData.breed
                                                            bottomPadding: 4
                                                            Kop { width: parent.width - 4; text: profectieKolom.modelData.kop }
                                                            Label {
                                                                objectName: "profectie" + profectieKolom.index
                                                                width: parent.width - 4
                                                                text: profectieKolom.modelData.waarde
                                                                font.pixelSize: profectieKolom.index < 2 ? 13 : Stijl.tekstGrootte
                                                                font.weight: profectieKolom.modelData.gewicht
                                                                opacity: profectieKolom.modelData.dekking
                                                                elide: Text.ElideRight
                                                            }
                                                        }
                                                    }
                                                }
                                            }
                                            Scheiding {}

                                            // Chronocrators.
                                            ColumnLayout {
                                                spacing: 4
                                                Titel { text: scherm.vm.Strings.TijdsherenSectie_Chronocrators }
                                                Row {
                                                    spacing: 12
                                                    Kop { anchors.verticalCenter: parent.verticalCenter; text: scherm.vm.Strings.TijdsherenProfectieGeboorte }
                                                    Cel { objectName: "chronoGeboorte"; text: scherm.vm.chronoGeboorteTekst }
                                                }
                                                Row {
                                                    spacing: 12
                                                    Kop { anchors.verticalCenter: parent.verticalCenter; text: scherm.vm.Strings.TijdsherenProfectieHuidig }
                                                    Cel { objectName: "chronoHuidig"; text: scherm.vm.chronoHuidigTekst; font.weight: Font.Medium }
                                                }
                                            }
                                            Scheiding {}

                                            // Triplicity lords.
                                            ColumnLayout {
                                                spacing: 4
                                                RowLayout {
                                                    spacing: 8
                                                    Titel { text: scherm.vm.Strings.TijdsherenSectie_Tripliciteit }
                                                    Kop { text: scherm.vm.Strings.TijdsherenTriplLevensduur }
                                                    CompacteSpinBox {
                                                        objectName: "levensduur"
                                                        from: 3
                                                        to: 120
                                                        stepSize: 3
                                                        editable: true
                                                        font.pixelSize: Stijl.kleinGrootte
                                                        implicitWidth: 90
                                                        value: Math.round(scherm.vm.tripliciteitLevensduurJaren)
                                                        onValueModified: scherm.vm.tripliciteitLevensduurJaren = value
                                                        ToolTip.visible: hovered
                                                        ToolTip.text: scherm.vm.Strings.TijdsherenTriplLevensduurUitleg
                                                        Accessible.name: scherm.vm.Strings.TijdsherenTriplLevensduur
                                                    }
                                                }
                                                Row {
                                                    Kop { width: 90; text: scherm.vm.Strings.TripliciteitPrimair }
                                                    Kop { width: 90; text: scherm.vm.Strings.TripliciteitSecundair }
                                                    Kop { width: 100; text: scherm.vm.Strings.TripliciteitParticiperend }
                                                    Kop { text: scherm.vm.Strings.TripliciteitActief }
                                                }
                                                Row {
                                                    Cel { objectName: "triplPrimair"; width: 90; text: scherm.vm.triplPrimairTekst }
                                                    Cel { objectName: "triplSecundair"; width: 90; text: scherm.vm.triplSecundairTekst }
                                                    Cel { objectName: "triplPart"; width: 100; text: scherm.vm.triplPartTekst }
                                                    Cel { objectName: "triplActief"; text: scherm.vm.triplActieveTekst; font.weight: Font.Medium }
                                                }
                                            }

                                            // Zodiacal releasing, while the settings show it; like the
                                            // lists below it begins with its own separator.
                                            ColumnLayout {
                                                objectName: "zrSectie"
                                                visible: scherm.vm.zrTonen
                                                spacing: 4
                                                Layout.fillWidth: true
                                                Scheiding {}
                                                RowLayout {
                                                    spacing: 8
                                                    Titel { text: scherm.vm.Strings.TijdsherenSectie_ZR }
                                                    Kop { text: scherm.vm.Strings.TijdsherenZRBron }
                                                    KeuzeLijst {
                                                        objectName: "zrBron"
                                                        implicitWidth: 150
                                                        font.pixelSize: Stijl.kleinGrootte
                                                        model: scherm.vm.zrBronnen
                                                        gekozen: scherm.vm.zrBronIndex
                                                        onActivated: (i) => scherm.vm.zrBronIndex = i
                                                        Accessible.name: scherm.vm.Strings.TijdsherenZRBron
                                                    }
                                                }
                                                Repeater {
                                                    model: [ scherm.vm.zrActieveL1Tekst, scherm.vm.zrActieveL2Tekst, scherm.vm.zrActieveL3Tekst ]
                                                    delegate: Row {
                                                        id: actiefRegel
                                                        required property string modelData
                                                        required property int index
                                                        topPadding: index === 0 ? 4 : 0
                                                        Label {
                                                            width: 30
                                                            anchors.verticalCenter: parent.verticalCenter
                                                            text: scherm.vm.zrNiveauLabels[actiefRegel.index]
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            opacity: 0.5
                                                        }
                                                        Label {
                                                            objectName: "zrActief" + (actiefRegel.index + 1)
                                                            text: actiefRegel.modelData
                                                            font.pixelSize: actiefRegel.index === 0 ? Stijl.tekstGrootte : Stijl.kleinGrootte
                                                            font.weight: actiefRegel.index === 0 ? Font.DemiBold : Font.Normal
                                                            opacity: actiefRegel.index === 0 ? 1 : 0.85
                                                        }
                                                    }
                                                }
                                                Rectangle {
                                                    Layout.fillWidth: true
                                                    implicitHeight: 80
                                                    color: "transparent"
                                                    border.color: scherm.U.Universal.baseLowColor
                                                    radius: 3
                                                    ZRTijdlijnCanvas {
                                                        objectName: "zrTijdlijn"
                                                        anchors.fill: parent
                                                        anchors.margins: 1
                                                        perioden: scherm.vm.zrPeriodenRaw
                                                        referentieDatum: scherm.vm.zrReferentieDatum
                                                        voorgrond: scherm.U.Universal.foreground
                                                        omgeving: scherm.vm.wielOmgeving
                                                    }
                                                }
                                                Row {
                                                    Label { width: 90; text: scherm.vm.Strings.KolTeken; font.pixelSize: Stijl.tabelGrootte; opacity: 0.5 }
                                                    Label { width: 80; text: scherm.vm.Strings.KolHeerser; font.pixelSize: Stijl.tabelGrootte; opacity: 0.5 }
                                                    Label { width: 65; text: scherm.vm.Strings.TijdsherenStart; font.pixelSize: Stijl.tabelGrootte; opacity: 0.5 }
                                                    Label { width: 65; text: scherm.vm.Strings.TijdsherenEind; font.pixelSize: Stijl.tabelGrootte; opacity: 0.5 }
                                                    Label { width: 30; text: scherm.vm.Strings.TijdsherenZrLbKort; font.pixelSize: Stijl.tabelGrootte; opacity: 0.5 }
                                                }
                                                Label { text: scherm.vm.zrNiveauLabels[0]; font.pixelSize: Stijl.tabelGrootte; opacity: 0.5 }
                                                Column {
                                                    Repeater {
                                                        objectName: "zrL1Rijen"
                                                        model: scherm.vm.zrPeriodeRijen
                                                        delegate: ZrRij {
                                                            gekozen: index === scherm.vm.geselecteerdeL1Index
                                                            onGekozenDoor: (i) => scherm.vm.geselecteerdeL1Index = i
                                                        }
                                                    }
                                                }
                                                Rectangle {
                                                    objectName: "zrDuiding"
                                                    Layout.fillWidth: true
                                                    visible: scherm.vm.geselecteerdeL1Interpretatie.length > 0
                                                    implicitHeight: duidingTekst.implicitHeight + 12
                                                    color: scherm.U.Universal.chromeMediumLowColor
                                                    radius: 3
                                                    TextEdit {
                                                        id: duidingTekst
                                                        x: 10
                                                        y: 6
                                                        width: parent.width - 20
                                                        readOnly: true
                                                        selectByMouse: true
                                                        wrapMode: Text.WordWrap
                                                        text: scherm.vm.geselecteerdeL1Interpretatie
                                                        font.pixelSize: Stijl.kleinGrootte
                                                        color: scherm.U.Universal.foreground
                                                        opacity: 0.85
                                                    }
                                                }
                                                Label {
                                                    visible: scherm.vm.heeftZRL2
                                                    text: scherm.vm.zrNiveauLabels[1]
                                                    font.pixelSize: Stijl.tabelGrootte
                                                    opacity: 0.5
                                                }
                                                Column {
                                                    visible: scherm.vm.heeftZRL2
                                                    Repeater {
                                                        objectName: "zrL2Rijen"
                                                        model: scherm.vm.zrL2Rijen
                                                        delegate: ZrRij {
                                                            gekozen: index === scherm.vm.geselecteerdeL2Index
                                                            onGekozenDoor: (i) => scherm.vm.geselecteerdeL2Index = i
                                                        }
                                                    }
                                                }
                                                Label {
                                                    visible: scherm.vm.heeftZRL3
                                                    text: scherm.vm.zrNiveauLabels[2]
                                                    font.pixelSize: Stijl.tabelGrootte
                                                    opacity: 0.5
                                                }
                                                Column {
                                                    visible: scherm.vm.heeftZRL3
                                                    Repeater {
                                                        objectName: "zrL3Rijen"
                                                        model: scherm.vm.zrL3Rijen
                                                        delegate: ZrRij {}
                                                    }
                                                }
                                            }

                                            // Ages of man.
                                            ColumnLayout {
                                                objectName: "agesOfManSectie"
                                                visible: scherm.vm.toonAgesOfMan
                                                spacing: 4
                                                Scheiding {}
                                                Titel { text: scherm.vm.Strings.TijdsherenSectie_AgesOfMan }
                                                Repeater {
                                                    objectName: "agesOfManRijen"
                                                    model: scherm.vm.agesOfManRijen
                                                    delegate: Row {
                                                        id: leeftijdRij
                                                        required property var modelData
                                                        Actief { width: 130; actief: leeftijdRij.modelData.isActief; text: leeftijdRij.modelData.naam }
                                                        Cel { width: 80; text: leeftijdRij.modelData.planeet }
                                                        Label { width: 70; text: leeftijdRij.modelData.jaren; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7 }
                                                    }
                                                }
                                            }

                                            // Firdaria.
                                            ColumnLayout {
                                                objectName: "firdariaSectie"
                                                visible: scherm.vm.toonFirdaria
                                                spacing: 4
                                                Scheiding {}
                                                Titel { text: scherm.vm.Strings.TijdsherenSectie_Firdaria }
                                                Repeater {
                                                    objectName: "firdariaRijen"
                                                    model: scherm.vm.firdariaRijen
                                                    delegate: PeriodeRij {}
                                                }
                                            }

                                            // Decennials.
                                            ColumnLayout {
                                                objectName: "decennialsSectie"
                                                visible: scherm.vm.toonDecennials
                                                spacing: 4
                                                Scheiding {}
                                                Titel { text: scherm.vm.Strings.TijdsherenSectie_Decennials }
                                                CheckBox {
                                                    objectName: "davuviKlok"
                                                    text: scherm.vm.Strings.TijdsherenDecennialsDavuviKlok
                                                    font.pixelSize: Stijl.kleinGrootte
                                                    checked: scherm.vm.decennialsDavuviKlok
                                                    onToggled: scherm.vm.decennialsDavuviKlok = checked
                                                    ToolTip.visible: hovered
                                                    ToolTip.text: scherm.vm.Strings.TijdsherenDecennialsDavuviKlokUitleg
                                                    Accessible.name: text
                                                }
                                                Label {
                                                    objectName: "decennialsMelding"
                                                    Layout.fillWidth: true
                                                    visible: scherm.vm.heeftDecennialsMelding
                                                    text: scherm.vm.decennialsMelding
                                                    font.pixelSize: Stijl.kleinGrootte
                                                    opacity: 0.8
                                                    wrapMode: Text.WordWrap
                                                }
                                                Repeater {
                                                    objectName: "decennialsRijen"
                                                    model: scherm.vm.decennialsRijen
                                                    delegate: PeriodeRij {}
                                                }
                                            }
                                            Item { implicitHeight: 8 }
                                        }
                                    }
                                }
                            }

                            // 4: circumambulation through the bounds.
                            TabPagina {
                                pagina: Component {
                                    // Where the tab is too low for the settings and 200 pixels of the table, it
                                    // scrolls as a page.
                                    SchermScroll {
                                        objectName: "circumScroll"
                                        minimumHoogte: circumKolom.implicitHeight + (scherm.vm.toonCircumambulatie ? 200 : 0)
                                        ColumnLayout {
                                            id: circumKolom
                                            objectName: "circumTab"
                                            anchors.fill: parent
                                            spacing: 6
                                            CheckBox {
                                                objectName: "toonCircumambulatie"
                                                Layout.leftMargin: 12
                                                Layout.topMargin: 6
                                                text: scherm.vm.Strings.ToonCircumambulatieLabel
                                                font.pixelSize: Stijl.tekstGrootte
                                                font.weight: Font.Medium
                                                checked: scherm.vm.toonCircumambulatie
                                                onToggled: scherm.vm.toonCircumambulatie = checked
                                                Accessible.name: text
                                            }
                                            ColumnLayout {
                                                objectName: "circumInstellingen"
                                                visible: scherm.vm.toonCircumambulatie
                                                Layout.fillWidth: true
                                                Layout.leftMargin: 12
                                                Layout.rightMargin: 12
                                                spacing: 6
                                                Flow {
                                                    Layout.fillWidth: true
                                                    spacing: 16
                                                    Keuzes {
                                                        naam: "circumModus"
                                                        namen: [ scherm.vm.Strings.CircumModusThema, scherm.vm.Strings.CircumModusLevensduur ]
                                                        gekozen: scherm.vm.circumModus
                                                        onGekozenDoor: (i) => scherm.vm.circumModus = i
                                                    }
                                                    Row {
                                                        spacing: 6
                                                        Label11 { anchors.verticalCenter: parent.verticalCenter; text: scherm.vm.Strings.CircumMaxLeeftijdLabel }
                                                        CompacteSpinBox {
                                                            objectName: "circumMaxLeeftijd"
                                                            from: 1
                                                            to: 120
                                                            editable: true
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            implicitWidth: 90
                                                            value: Math.round(scherm.vm.circumMaxLeeftijd)
                                                            onValueModified: scherm.vm.circumMaxLeeftijd = value
                                                            Accessible.name: scherm.vm.Strings.CircumMaxLeeftijdLabel
                                                        }
                                                    }
                                                }
                                                Flow {
                                                    Layout.fillWidth: true
                                                    spacing: 8
                                                    Label11 { height: 32; verticalAlignment: Text.AlignVCenter; text: scherm.vm.Strings.CircumLoslater }
                                                    Repeater {
                                                        model: scherm.vm.circumLoslaterNamen
                                                        delegate: CheckBox {
                                                            required property string modelData
                                                            required property int index
                                                            objectName: "circumLoslater" + index
                                                            text: modelData
                                                            font.pixelSize: Stijl.kleinGrootte
                                                            checked: scherm.vm.circumLoslaters[index] === true
                                                            onToggled: scherm.vm.zetCircumLoslater(index, checked)
                                                            Accessible.name: text
                                                        }
                                                    }
                                                }
                                                Flow {
                                                    Layout.fillWidth: true
                                                    spacing: 16
                                                    Keuzes {
                                                        naam: "circumGrenzen"
                                                        label: scherm.vm.Strings.CircumGrens
                                                        namen: scherm.vm.circumGrenzenNamen
                                                        gekozen: scherm.vm.circumGrenzen
                                                        onGekozenDoor: (i) => scherm.vm.circumGrenzen = i
                                                        ToolTip.visible: grensHover.hovered
                                                        ToolTip.text: scherm.vm.Strings.HeersersTermenTooltip
                                                        HoverHandler { id: grensHover }
                                                    }
                                                    Keuzes {
                                                        naam: "circumSleutel"
                                                        label: scherm.vm.Strings.CircumSleutelLabel
                                                        namen: scherm.vm.circumSleutelNamen
                                                        gekozen: scherm.vm.circumSleutel
                                                        onGekozenDoor: (i) => scherm.vm.circumSleutel = i
                                                    }
                                                }
                                                Flow {
                                                    Layout.fillWidth: true
                                                    spacing: 16
                                                    Keuzes {
                                                        naam: "circumCoordinaat"
                                                        label: scherm.vm.Strings.CircumCoordinaatLabel
                                                        namen: scherm.vm.circumCoordinaatNamen
                                                        gekozen: scherm.vm.circumCoordinaat
                                                        onGekozenDoor: (i) => scherm.vm.circumCoordinaat = i
                                                    }
                                                    Keuzes {
                                                        naam: "circumStralen"
                                                        label: scherm.vm.Strings.CircumStralenLabel
                                                        namen: scherm.vm.circumStralenNamen
                                                        gekozen: scherm.vm.circumStralen
                                                        onGekozenDoor: (i) => scherm.vm.circumStralen = i
                                                    }
                                                    Label {
                                                        objectName: "mundaanHint"
                                                        visible: scherm.vm.toonMundaanHint
                                                        width: Math.min(360, implicitWidth)
                                                        text: scherm.vm.Strings.CircumMundaanHint
                                                        font.pixelSize: Stijl.tabelGrootte
                                                        font.italic: true
                                                        opacity: 0.6
                                                        wrapMode: Text.WordWrap
                                                    }
                                                    Keuzes {
                                                        naam: "circumZodiak"
                                                        label: scherm.vm.Strings.CircumZodiakLabel
                                                        namen: scherm.vm.circumZodiakNamen
                                                        gekozen: scherm.vm.circumZodiak
                                                        kiesbaar: false
                                                    }
                                                }
                                                Flow {
                                                    Layout.fillWidth: true
                                                    spacing: 14
                                                    CheckBox {
                                                        objectName: "circumToonPartners"
                                                        text: scherm.vm.Strings.CircumPartner
                                                        font.pixelSize: Stijl.kleinGrootte
                                                        checked: scherm.vm.circumToonPartners
                                                        onToggled: scherm.vm.circumToonPartners = checked
                                                        Accessible.name: text
                                                    }
                                                    CheckBox {
                                                        objectName: "circumToonGenesteRonden"
                                                        text: scherm.vm.Strings.CircumSubPrefix + scherm.vm.Strings.TijdsherenKolPeriode
                                                        font.pixelSize: Stijl.kleinGrootte
                                                        checked: scherm.vm.circumToonGenesteRonden
                                                        onToggled: scherm.vm.circumToonGenesteRonden = checked
                                                        Accessible.name: text
                                                    }
                                                }
                                                TextEdit {
                                                    objectName: "hylegSuggestie"
                                                    Layout.fillWidth: true
                                                    visible: scherm.vm.hylegSuggestie.length > 0
                                                    readOnly: true
                                                    selectByMouse: true
                                                    wrapMode: Text.WordWrap
                                                    text: scherm.vm.hylegSuggestie
                                                    font.pixelSize: Stijl.kleinGrootte
                                                    font.italic: true
                                                    color: scherm.U.Universal.foreground
                                                    opacity: 0.8
                                                }
                                            }
                                            Item {
                                                visible: scherm.vm.toonCircumambulatie
                                                Layout.fillWidth: true
                                                implicitHeight: 20
                                                clip: true
                                                Row {
                                                    id: circumKop
                                                    x: -circumRijen.contentX
                                                    Kop { width: 124; text: scherm.vm.Strings.CircumKolLoslater }
                                                    Kop { width: 160; text: scherm.vm.Strings.CircumLeeftijd }
                                                    Kop { width: 64; text: scherm.vm.Strings.KolTeken }
                                                    Kop { width: 104; text: scherm.vm.Strings.CircumKolGrens }
                                                    Kop { width: 110; text: scherm.vm.Strings.CircumKolVerdeler }
                                                    Kop { width: 120; text: scherm.vm.Strings.TijdsherenKolPeriode }
                                                }
                                            }
                                            // Only the rows in view are made: a long life with its nested rounds
                                            // has hundreds of them.
                                            ListView {
                                                id: circumRijen
                                                objectName: "circumTabel"
                                                visible: scherm.vm.toonCircumambulatie
                                                Layout.fillWidth: true
                                                Layout.fillHeight: true
                                                clip: true
                                                leftMargin: 12
                                                rightMargin: 12
                                                bottomMargin: 8
                                                contentWidth: circumKop.width + 8
                                                flickableDirection: Flickable.HorizontalAndVerticalFlick
                                                boundsBehavior: Flickable.StopAtBounds
                                                ScrollBar.vertical: ScrollBar {}
                                                // A table wider than its place says so with its scroll bar, not only on a drag.
                                                ScrollBar.horizontal: ScrollBar { policy: circumRijen.contentWidth > circumRijen.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
                                                model: scherm.vm.circumambulatiePerioden
                                                delegate: CircumRij {}
                                            }
                                            Item {
                                                visible: !scherm.vm.toonCircumambulatie
                                                Layout.fillHeight: true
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
                                        objectName: "instellingenTab"
                                        clip: true
                                        contentWidth: availableWidth
                                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                        Column {
                                            width: instellingenScroll.availableWidth
                                            padding: 12
                                            spacing: 10
                                            CheckBox {
                                                objectName: "zrTonen"
                                                text: scherm.vm.Strings.TijdsherenZRWeergeven
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.zrTonen
                                                onToggled: scherm.vm.zrTonen = checked
                                                Accessible.name: text
                                            }
                                            Column {
                                                spacing: 4
                                                Label11 { text: scherm.vm.Strings.TijdsherenZRBron }
                                                KeuzeLijst {
                                                    objectName: "instellingZrBron"
                                                    implicitWidth: 220
                                                    font.pixelSize: Stijl.kleinGrootte
                                                    model: scherm.vm.zrBronnen
                                                    gekozen: scherm.vm.zrBronIndex
                                                    onActivated: (i) => scherm.vm.zrBronIndex = i
                                                    Accessible.name: scherm.vm.Strings.TijdsherenZRBron
                                                }
                                            }
                                            Column {
                                                spacing: 4
                                                Label11 { text: scherm.vm.Strings.TijdsherenZRNiveaus }
                                                KeuzeLijst {
                                                    objectName: "instellingZrNiveaus"
                                                    implicitWidth: 220
                                                    font.pixelSize: Stijl.kleinGrootte
                                                    model: scherm.vm.zrNiveaus
                                                    gekozen: scherm.vm.zrNiveauIndex
                                                    onActivated: (i) => scherm.vm.zrNiveauDiepte = scherm.vm.zrNiveaus[i]
                                                    Accessible.name: scherm.vm.Strings.TijdsherenZRNiveaus
                                                }
                                            }
                                            Column {
                                                spacing: 4
                                                Label11 { text: scherm.vm.Strings.TijdsherenProfectiesSysteem }
                                                KeuzeLijst {
                                                    objectName: "instellingProfecties"
                                                    implicitWidth: 260
                                                    font.pixelSize: Stijl.kleinGrootte
                                                    model: scherm.vm.profectiesSystemen
                                                    gekozen: scherm.vm.profectiesSysteemIndex
                                                    onActivated: (i) => scherm.vm.profectiesSysteemIndex = i
                                                    Accessible.name: scherm.vm.Strings.TijdsherenProfectiesSysteem
                                                }
                                            }
                                            CheckBox {
                                                objectName: "sectAggregaat"
                                                text: scherm.vm.Strings.TijdsherenSectAggregaatScore
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonSectAggregaatScore
                                                onToggled: scherm.vm.toonSectAggregaatScore = checked
                                                Accessible.name: text
                                            }
                                            CheckBox {
                                                objectName: "toonAgesOfMan"
                                                text: scherm.vm.Strings.TijdsherenAgesOfManWeergeven
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonAgesOfMan
                                                onToggled: scherm.vm.toonAgesOfMan = checked
                                                Accessible.name: text
                                            }
                                            CheckBox {
                                                objectName: "toonFirdaria"
                                                text: scherm.vm.Strings.TijdsherenFirdariaWeergeven
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonFirdaria
                                                onToggled: scherm.vm.toonFirdaria = checked
                                                Accessible.name: text
                                            }
                                            CheckBox {
                                                objectName: "toonDecennials"
                                                text: scherm.vm.Strings.TijdsherenDecennialsWeergeven
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonDecennials
                                                onToggled: scherm.vm.toonDecennials = checked
                                                Accessible.name: text
                                            }
                                            Column {
                                                spacing: 4
                                                Row {
                                                    spacing: 4
                                                    Label11 { text: scherm.vm.Strings.HeersersDecanatenSysteem }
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
                                            Rectangle { width: instellingenScroll.availableWidth - 24; height: 1; opacity: 0.3; color: scherm.U.Universal.baseMediumColor }
                                            CheckBox {
                                                objectName: "toonSekteTab"
                                                text: scherm.vm.Strings.TijdsherenToonSekteTab
                                                font.pixelSize: Stijl.kleinGrootte
                                                checked: scherm.vm.toonSekteTab
                                                onToggled: scherm.vm.toonSekteTab = checked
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
}
