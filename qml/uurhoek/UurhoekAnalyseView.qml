pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The horary screen: back button and title band (the screen's title, the chart's name, its
// date, time and place, the error line), the house-system hint, then the wheel on the left
// and beside it one scrolled column: the question, radicality, the house of the quesited,
// the options (modern extensions, classical refinements with the moiety columns and the
// derived houses, the lot traditions), the significators, perfection, receptions, the
// judgement, the fixed stars and the education panel. Every option reruns the analysis in
// the view model; the layout only binds.
Item {
    id: scherm
    objectName: "uurhoekAnalyseView"
    required property UurhoekAnalyseViewModel vm
    readonly property var s: scherm.vm.Strings

    component Kop: Label {
        font.pixelSize: Stijl.tabelGrootte
        opacity: 0.55
        wrapMode: Text.WordWrap
    }
    component Leeg: Label {
        font.pixelSize: Stijl.tekstGrootte
        opacity: 0.6
        wrapMode: Text.WordWrap
        Layout.fillWidth: true
    }
    component Groep: GroupBox {
        Layout.fillWidth: true
        // Never wider than the column, whatever the texts inside would like.
        Layout.maximumWidth: parent ? parent.width : 100000
        font.pixelSize: Stijl.tekstGrootte
    }
    component Schakelaar: CheckBox {
        id: schakelaar
        required property var modelData
        objectName: "optie_" + schakelaar.modelData.sleutel
        Layout.fillWidth: true
        text: schakelaar.modelData.tekst
        font.pixelSize: Stijl.tekstGrootte
        checked: schakelaar.modelData.aan
        onToggled: schakelaar.modelData.aan = checked
        ToolTip.visible: hovered && schakelaar.modelData.uitleg.length > 0
        ToolTip.text: schakelaar.modelData.uitleg
        ToolTip.delay: 500
        Accessible.name: text
    }
    // The testimonies for or against: a heading over rows of glyph, text (wrapping) and
    // weight. Placed by hand rather than by layouts: a list of twenty wrapping rows is laid
    // out once instead of measured again by every row's layout.
    component TestimonieLijst: Column {
        id: getuigen
        property string kop
        property color kleur
        property var model: null
        spacing: 4
        Label {
            text: getuigen.kop
            font.pixelSize: Stijl.kleinGrootte
            font.weight: Font.Medium
            color: getuigen.kleur
        }
        Repeater {
            model: getuigen.model
            Item {
                id: getuige
                required property var modelData
                width: getuigen.width
                implicitHeight: Math.max(icoon.implicitHeight, omschrijving.implicitHeight, gewicht.implicitHeight)
                Label {
                    id: icoon
                    width: Math.max(14, implicitWidth)
                    text: getuige.modelData.icoon
                    color: Stijl.leesbaar(getuige.modelData.kleur)
                    font.bold: true
                    font.pixelSize: Stijl.kleinGrootte
                }
                Label {
                    id: omschrijving
                    x: icoon.width + 6
                    width: Math.max(0, getuige.width - x - gewicht.width - 6)
                    text: getuige.modelData.omschrijving
                    font.pixelSize: Stijl.kleinGrootte
                    wrapMode: Text.WordWrap
                }
                Label {
                    id: gewicht
                    x: getuige.width - width
                    text: getuige.modelData.gewichtTekst
                    color: Stijl.leesbaar(getuige.modelData.kleur)
                    font.pixelSize: Stijl.kleinGrootte
                    font.weight: Font.Medium
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.UurhoekTitel
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            Label {
                objectName: "datumTijdPlaats"
                Layout.fillWidth: true
                text: scherm.vm.datumTijdPlaats
                font.pixelSize: Stijl.kleinGrootte
                opacity: 0.6
                elide: Text.ElideRight
            }
            Label {
                objectName: "foutmelding"
                Layout.fillWidth: true
                visible: scherm.vm.heeftFoutmelding
                text: scherm.vm.foutmelding
                color: Stijl.foutTekst
                font.pixelSize: Stijl.tekstGrootte
                wrapMode: Text.WordWrap
            }
        }

        Rectangle {
            objectName: "huisSysteemHint"
            Layout.fillWidth: true
            visible: scherm.vm.toonAanbevolenHuisSysteemHint
            implicitHeight: hintRij.implicitHeight + 12
            color: Stijl.hintBand
            Rectangle { width: parent.width; height: 1; color: Stijl.hintBandRand }
            Rectangle { width: parent.width; height: 1; y: parent.height - 1; color: Stijl.hintBandRand }
            RowLayout {
                id: hintRij
                x: 12
                y: 6
                width: parent.width - 24
                spacing: 8
                Label {
                    Layout.fillWidth: true
                    text: scherm.vm.aanbevolenHuisSysteemHintTekst
                    color: Stijl.hintBandTekst
                    font.pixelSize: Stijl.kleinGrootte
                    wrapMode: Text.WordWrap
                }
                Button {
                    objectName: "pasHuisSysteemToe"
                    text: scherm.s.HeersersAanbevolenHuisSysteemToepassen
                    font.pixelSize: Stijl.kleinGrootte
                    padding: 2
                    leftPadding: 6
                    rightPadding: 6
                    enabled: scherm.vm.pasAanbevolenHuisSysteemToeCommand.canExecute
                    onClicked: scherm.vm.pasAanbevolenHuisSysteemToeCommand.execute()
                    Accessible.name: text
                }
            }
        }

        // Body: wheel | splitter | the analysis column. A double tap on the splitter makes
        // both halves equal again. The analysis keeps the width its tables need; where that
        // leaves the wheel less than its legible width, the wheel gives way.
        KolomRaster {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            kolommen: [ KolomDefinitie { minimum: 0; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? 520 : 0 } ]

            Item {
                KolomRaster.kolom: 0
                Horoscoopwiel {
                    objectName: "wiel"
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: scherm.vm.heeftWiel
                    chartData: scherm.vm.wielData
                    settings: scherm.vm.displaySettings
                    omgeving: scherm.vm.wielOmgeving
                }
            }

            KolomSplitser {
                objectName: "splitter"
                KolomRaster.kolom: 1
                visible: scherm.vm.heeftWiel
                KolomSplitserHerstel.herstelenOp: 0
            }

            ScrollView {
                id: rol
                objectName: "analyseKolom"
                KolomRaster.kolom: scherm.vm.heeftWiel ? 2 : 0
                KolomRaster.overspanning: scherm.vm.heeftWiel ? 1 : 3
                clip: true
                contentWidth: availableWidth
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                ColumnLayout {
                    id: kolom
                    x: 8
                    width: rol.availableWidth - 24
                    spacing: 12

                    Item { Layout.preferredHeight: 0 }

                    // 1. The question.
                    Rectangle {
                        objectName: "vraagKaart"
                        Layout.fillWidth: true
                        implicitHeight: vraagKolom.implicitHeight + 16
                        radius: 4
                        color: scherm.U.Universal.chromeMediumLowColor
                        ColumnLayout {
                            id: vraagKolom
                            x: 10
                            y: 8
                            width: parent.width - 20
                            spacing: 4
                            Label {
                                text: scherm.s.UurhoekVraag
                                font.pixelSize: Stijl.kleinGrootte
                                font.weight: Font.Medium
                                opacity: 0.65
                            }
                            Label {
                                objectName: "vraag"
                                Layout.fillWidth: true
                                text: scherm.vm.vraag
                                font.pixelSize: 13
                                font.italic: true
                                wrapMode: Text.WordWrap
                            }
                        }
                    }

                    // 2. Radicality.
                    Groep {
                        objectName: "radicaliteitGroep"
                        title: scherm.s.UurhoekRadicaliteit
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 6
                            Rectangle {
                                Layout.fillWidth: true
                                visible: scherm.vm.radicaalTekst.length > 0
                                implicitHeight: radicaal.implicitHeight + 16
                                radius: 3
                                color: scherm.U.Universal.chromeMediumColor
                                Label {
                                    id: radicaal
                                    objectName: "radicaalTekst"
                                    x: 10
                                    y: 8
                                    width: parent.width - 20
                                    text: scherm.vm.radicaalTekst
                                    font.pixelSize: 13
                                    font.weight: Font.Medium
                                    wrapMode: Text.WordWrap
                                }
                            }
                            Repeater {
                                objectName: "radicaliteitLijst"
                                model: scherm.vm.radicaliteitItems
                                Item {
                                    id: check
                                    required property var modelData
                                    Layout.fillWidth: true
                                    implicitHeight: Math.max(checkIcoon.implicitHeight, checkTekst.implicitHeight)
                                    Label {
                                        id: checkIcoon
                                        width: Math.max(14, implicitWidth)
                                        text: check.modelData.icoon
                                        color: Stijl.leesbaar(check.modelData.icoonKleur)
                                        font.bold: true
                                        font.pixelSize: Stijl.tekstGrootte
                                    }
                                    Label {
                                        id: checkTekst
                                        x: checkIcoon.width + 8
                                        width: Math.max(0, check.width - x)
                                        text: check.modelData.omschrijving
                                        font.pixelSize: Stijl.tekstGrootte
                                        elide: Text.ElideRight
                                        ToolTip.visible: truncated && kijk.hovered
                                        ToolTip.text: text
                                        HoverHandler { id: kijk }
                                    }
                                }
                            }
                            Leeg {
                                objectName: "geenWaarschuwingen"
                                visible: scherm.vm.heeftResultaat && scherm.vm.radicaliteitItems.count === 0
                                text: scherm.s.UurhoekGeenWaarschuwingen
                            }
                        }
                    }

                    // 3. The house of the quesited.
                    Groep {
                        title: scherm.s.UurhoekGevraagdeHuis
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 6
                            Label {
                                text: scherm.s.UurhoekKiesHuis
                                font.pixelSize: Stijl.tekstGrootte
                                opacity: 0.75
                            }
                            KeuzeLijst {
                                objectName: "huisKeuze"
                                Layout.fillWidth: true
                                font.pixelSize: Stijl.tekstGrootte
                                model: scherm.vm.huisOpties
                                gekozen: scherm.vm.geselecteerdHuisIndex
                                onActivated: (index) => scherm.vm.geselecteerdHuisIndex = index
                                Accessible.name: scherm.s.UurhoekKiesHuis
                            }
                        }
                    }

                    // 4. Modern extensions. The three option blocks fold away (closed at first)
                    // so the judgement is in view without scrolling past twenty switches.
                    Uitklapper {
                        id: moderneModus
                        objectName: "moderneModus"
                        Layout.fillWidth: true
                        titel: scherm.s.UurhoekModerneModus
                        property bool gemaakt: false
                        onOpenChanged: if (open) gemaakt = true
                        Repeater {
                            model: moderneModus.gemaakt ? 1 : 0
                            ColumnLayout {
                                width: parent.width
                                spacing: 6
                                Label {
                                    Layout.fillWidth: true
                                    text: scherm.s.UurhoekModerneModusToelichting
                                    font.pixelSize: Stijl.kleinGrootte
                                    opacity: 0.65
                                    wrapMode: Text.WordWrap
                                }
                                Repeater {
                                    model: scherm.vm.moderneOpties
                                    Schakelaar {}
                                }
                            }
                        }
                    }

                    // 5. Classical refinements, the moiety columns and the derived houses.
                    Uitklapper {
                        id: klassiekeVerfijningen
                        objectName: "klassiekeVerfijningen"
                        Layout.fillWidth: true
                        titel: scherm.s.UurhoekKlassiekeVerfijningenHeader
                        property bool gemaakt: false
                        onOpenChanged: if (open) gemaakt = true
                        Repeater {
                            model: klassiekeVerfijningen.gemaakt ? 1 : 0
                            ColumnLayout {
                                width: parent.width
                                spacing: 4
                                Repeater {
                                    model: scherm.vm.klassiekeOpties
                                    Schakelaar {}
                                }
                                CheckBox {
                                    objectName: "moietyOrb"
                                    Layout.fillWidth: true
                                    text: scherm.s.UurhoekToggleMoietyOrb
                                    font.pixelSize: Stijl.tekstGrootte
                                    checked: scherm.vm.gebruikMoietyOrb
                                    onToggled: scherm.vm.gebruikMoietyOrb = checked
                                    ToolTip.visible: hovered
                                    ToolTip.text: scherm.s.UurhoekToggleMoietyOrbUitleg
                                    ToolTip.delay: 500
                                    Accessible.name: text
                                }
                                Flow {
                                    objectName: "moietyKolommen"
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 18
                                    spacing: 10
                                    enabled: scherm.vm.gebruikMoietyOrb
                                    Label {
                                        height: vazudEigen.height
                                        verticalAlignment: Text.AlignVCenter
                                        text: scherm.s.UurhoekMoietyKolomLabel
                                        font.pixelSize: Stijl.tekstGrootte
                                        opacity: 0.8
                                    }
                                    RadioButton {
                                        id: vazudEigen
                                        objectName: "kolomVazudEigen"
                                        text: scherm.s.UurhoekMoietyKolomVazudEigen
                                        font.pixelSize: Stijl.tekstGrootte
                                        checked: scherm.vm.gebruikVazudEigenKolom
                                        onToggled: scherm.vm.gebruikVazudEigenKolom = checked
                                        ToolTip.visible: hovered
                                        ToolTip.text: scherm.s.UurhoekMoietyKolomVazudEigenUitleg
                                        ToolTip.delay: 500
                                        Accessible.name: text
                                    }
                                    RadioButton {
                                        objectName: "kolomVolgensAnderen"
                                        text: scherm.s.UurhoekMoietyKolomVolgensAnderen
                                        font.pixelSize: Stijl.tekstGrootte
                                        checked: scherm.vm.gebruikAndereKolom
                                        onToggled: scherm.vm.gebruikAndereKolom = checked
                                        ToolTip.visible: hovered
                                        ToolTip.text: scherm.s.UurhoekMoietyKolomVolgensAnderenUitleg
                                        ToolTip.delay: 500
                                        Accessible.name: text
                                    }
                                }
                                Repeater {
                                    model: scherm.vm.klassiekeOptiesNaMoiety
                                    Schakelaar {}
                                }
                                Flow {
                                    Layout.fillWidth: true
                                    Layout.topMargin: 4
                                    spacing: 6
                                    Label {
                                        height: afgeleid.height
                                        verticalAlignment: Text.AlignVCenter
                                        text: scherm.s.UurhoekAfgeleideHuizenLabel
                                        font.pixelSize: Stijl.tekstGrootte
                                    }
                                    KeuzeLijst {
                                        id: afgeleid
                                        objectName: "afgeleidVanaf"
                                        width: Math.max(160, implicitWidth)
                                        font.pixelSize: Stijl.tekstGrootte
                                        model: scherm.vm.afgeleidVanafOpties
                                        gekozen: scherm.vm.afgeleidVanafIndex
                                        onActivated: (index) => scherm.vm.afgeleidVanafIndex = index
                                        ToolTip.visible: hovered
                                        ToolTip.text: scherm.s.UurhoekAfgeleideHuizenUitleg
                                        ToolTip.delay: 500
                                        Accessible.name: scherm.s.UurhoekAfgeleideHuizenLabel
                                    }
                                }
                            }
                        }
                    }

                    // 6. The lot traditions.
                    Uitklapper {
                        id: lotTradities
                        objectName: "lotTradities"
                        Layout.fillWidth: true
                        titel: scherm.s.UurhoekLotTraditiesHeader
                        property bool gemaakt: false
                        onOpenChanged: if (open) gemaakt = true
                        Repeater {
                            model: lotTradities.gemaakt ? 1 : 0
                            ColumnLayout {
                                width: parent.width
                                spacing: 4
                                Label {
                                    Layout.fillWidth: true
                                    text: scherm.s.UurhoekLotTraditiesToelichting
                                    font.pixelSize: Stijl.kleinGrootte
                                    opacity: 0.65
                                    wrapMode: Text.WordWrap
                                }
                                Repeater {
                                    objectName: "lotTraditieLijst"
                                    model: scherm.vm.lotTraditieRijen
                                    RowLayout {
                                        id: lot
                                        required property var modelData
                                        required property int index
                                        Layout.fillWidth: true
                                        Label {
                                            Layout.fillWidth: true
                                            text: lot.modelData.naam
                                            font.pixelSize: Stijl.tekstGrootte
                                            elide: Text.ElideRight
                                        }
                                        KeuzeLijst {
                                            id: traditie
                                            objectName: "lotTraditie" + lot.index
                                            // As wide as its longest tradition, so no name is cut.
                                            implicitContentWidthPolicy: ComboBox.WidestText
                                            Layout.minimumWidth: Math.max(150, implicitWidth)
                                            font.pixelSize: Stijl.tekstGrootte
                                            model: lot.modelData.opties
                                            gekozen: lot.modelData.gekozenIndex
                                            onActivated: (index) => lot.modelData.gekozenIndex = index
                                            ToolTip.visible: hovered && lot.modelData.uitleg.length > 0
                                            ToolTip.text: lot.modelData.uitleg
                                            ToolTip.delay: 500
                                            Accessible.name: lot.modelData.naam
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // 7. Significators.
                    Groep {
                        objectName: "significatorGroep"
                        title: scherm.s.UurhoekSignificatoren
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 0
                            Rectangle {
                                objectName: "huisTeken"
                                Layout.fillWidth: true
                                Layout.bottomMargin: 8
                                visible: scherm.vm.gevraagdeHuisTekenTekst.length > 0
                                implicitHeight: huisTeken.implicitHeight + 10
                                radius: 3
                                color: scherm.U.Universal.chromeMediumColor
                                Label {
                                    id: huisTeken
                                    x: 6
                                    y: 5
                                    width: parent.width - 12
                                    text: scherm.vm.gevraagdeHuisTekenTekst
                                    font.pixelSize: Stijl.tekstGrootte
                                    font.weight: Font.Medium
                                    opacity: 0.85
                                    wrapMode: Text.WordWrap
                                }
                            }
                            Rectangle {
                                objectName: "fortuin"
                                Layout.fillWidth: true
                                Layout.bottomMargin: 8
                                visible: scherm.vm.parsFortunaeInfo.length > 0
                                implicitHeight: fortuinRij.implicitHeight + 10
                                radius: 3
                                color: scherm.U.Universal.chromeMediumColor
                                Row {
                                    id: fortuinRij
                                    x: 6
                                    y: 5
                                    spacing: 8
                                    Label {
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: "⊕"
                                        font.pixelSize: 13
                                        opacity: 0.8
                                    }
                                    Column {
                                        spacing: 1
                                        Label {
                                            text: scherm.s.UurhoekParsFortunae
                                            font.pixelSize: Stijl.tabelGrootte
                                            font.weight: Font.Medium
                                            opacity: 0.55
                                        }
                                        Label {
                                            objectName: "fortuinTekst"
                                            text: scherm.vm.parsFortunaeInfo
                                            font.pixelSize: Stijl.tekstGrootte
                                        }
                                    }
                                }
                            }
                            Row {
                                id: sigKop
                                Layout.fillWidth: true
                                Layout.leftMargin: 6
                                Layout.rightMargin: 6
                                spacing: 4
                                readonly property real eenheid: (width - 4 * spacing) / 9
                                Kop { width: 2 * sigKop.eenheid; text: scherm.s.UurhoekRolKop }
                                Kop { width: 2 * sigKop.eenheid; text: scherm.s.UurhoekPlaneet }
                                Kop { width: 2 * sigKop.eenheid; text: scherm.s.UurhoekDigniteit }
                                Kop { width: 2 * sigKop.eenheid; text: scherm.s.UurhoekAccidenteel }
                                Kop { width: sigKop.eenheid; text: scherm.s.UurhoekExtra }
                            }
                            Repeater {
                                objectName: "significatorLijst"
                                model: scherm.vm.significatorItems
                                Rectangle {
                                    id: sig
                                    required property var modelData
                                    Layout.fillWidth: true
                                    implicitHeight: sigRij.implicitHeight + 8
                                    color: "transparent"
                                    Rectangle {
                                        width: parent.width
                                        height: 1
                                        y: parent.height - 1
                                        color: scherm.U.Universal.baseMediumLowColor
                                    }
                                    Row {
                                        id: sigRij
                                        x: 6
                                        y: 4
                                        width: parent.width - 12
                                        spacing: 4
                                        readonly property real eenheid: (width - 4 * spacing) / 9
                                        Label {
                                            width: 2 * sigRij.eenheid
                                            text: sig.modelData.rol
                                            font.pixelSize: Stijl.kleinGrootte
                                            opacity: 0.7
                                            wrapMode: Text.WordWrap
                                        }
                                        Column {
                                            width: 2 * sigRij.eenheid
                                            spacing: 2
                                            Label {
                                                width: parent.width
                                                text: sig.modelData.symbool + "   " + sig.modelData.naam
                                                font.pixelSize: Stijl.tekstGrootte
                                                font.weight: Font.Medium
                                                elide: Text.ElideRight
                                            }
                                            Label {
                                                text: sig.modelData.tekenNaam
                                                font.pixelSize: Stijl.kleinGrootte
                                                opacity: 0.65
                                            }
                                        }
                                        Label {
                                            width: 2 * sigRij.eenheid
                                            text: sig.modelData.waardigheid
                                            color: Stijl.leesbaar(sig.modelData.waardigheidsKleur)
                                            font.pixelSize: Stijl.tekstGrootte
                                            wrapMode: Text.Wrap
                                        }
                                        Label {
                                            width: 2 * sigRij.eenheid
                                            text: sig.modelData.accidenteelLabel
                                            color: Stijl.leesbaar(sig.modelData.accidenteelKleur)
                                            font.pixelSize: Stijl.kleinGrootte
                                            // A word longer than the column breaks inside it rather than run into the next.
                                            wrapMode: Text.Wrap
                                        }
                                        Label {
                                            width: sigRij.eenheid
                                            text: sig.modelData.extra
                                            font.pixelSize: Stijl.kleinGrootte
                                            opacity: 0.7
                                            wrapMode: Text.WordWrap
                                        }
                                    }
                                }
                            }
                        }
                    }

                    // 8. Perfection.
                    Groep {
                        objectName: "perfectieGroep"
                        title: scherm.s.UurhoekPerfectie
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 8
                            Label {
                                objectName: "perfectieTekst"
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: scherm.vm.perfectieTekst
                                font.pixelSize: 13
                                font.weight: Font.Medium
                                wrapMode: Text.WordWrap
                            }
                            Label {
                                objectName: "timingTekst"
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: scherm.vm.timingTekst
                                font.pixelSize: Stijl.tekstGrootte
                                opacity: 0.75
                                wrapMode: Text.WordWrap
                            }
                            Repeater {
                                objectName: "perfectieLijst"
                                model: scherm.vm.perfectieItems
                                Item {
                                    id: perf
                                    required property var modelData
                                    Layout.fillWidth: true
                                    implicitHeight: Math.max(perfIcoon.implicitHeight, perfTekst.implicitHeight)
                                    Label {
                                        id: perfIcoon
                                        width: Math.max(14, implicitWidth)
                                        text: perf.modelData.icoon
                                        color: Stijl.leesbaar(perf.modelData.icoonKleur)
                                        font.bold: true
                                        font.pixelSize: Stijl.tekstGrootte
                                    }
                                    Label {
                                        id: perfTekst
                                        x: perfIcoon.width + 8
                                        width: Math.max(0, perf.width - x)
                                        text: perf.modelData.isLichtoverdracht ? perf.modelData.omschrijving
                                                                               : perf.modelData.samengesteldeTekst
                                        font.pixelSize: Stijl.tekstGrootte
                                        elide: Text.ElideRight
                                        ToolTip.visible: truncated && perfKijk.hovered
                                        ToolTip.text: text
                                        HoverHandler { id: perfKijk }
                                    }
                                }
                            }
                            Leeg {
                                objectName: "geenAspecten"
                                visible: scherm.vm.geenSignificatorAspecten
                                text: scherm.s.UurhoekGeenAspecten
                            }
                            RowLayout {
                                Layout.alignment: Qt.AlignRight
                                spacing: 8
                                ProgressBar {
                                    objectName: "bezig"
                                    visible: scherm.vm.isBezig
                                    indeterminate: true
                                    Layout.preferredWidth: 100
                                    Layout.minimumWidth: 60
                                    Layout.preferredHeight: 4
                                }
                                Button {
                                    objectName: "herberekenKnop"
                                    text: scherm.s.UurhoekHerbereken
                                    font.pixelSize: Stijl.tekstGrootte
                                    enabled: scherm.vm.herberekeningCommand.canExecute
                                    onClicked: scherm.vm.herberekeningCommand.execute()
                                    Accessible.name: text
                                }
                            }
                        }
                    }

                    // 9. Receptions.
                    // Closed at first: its lines are made when it opens.
                    Uitklapper {
                        id: recepties
                        objectName: "recepties"
                        Layout.fillWidth: true
                        visible: scherm.vm.heeftUurhoekRecepties
                        titel: scherm.s.UurhoekReceptiesHeader
                        Column {
                            width: parent.width
                            Repeater {
                                objectName: "receptieLijst"
                                model: recepties.open ? scherm.vm.uurhoekReceptieRijen : []
                                Label {
                                    required property string modelData
                                    width: parent.width - 8
                                    x: 4
                                    topPadding: 2
                                    bottomPadding: 2
                                    text: modelData
                                    font.pixelSize: Stijl.tekstGrootte
                                    wrapMode: Text.WordWrap
                                }
                            }
                        }
                    }

                    // 10. The judgement.
                    Groep {
                        objectName: "oordeelGroep"
                        title: scherm.s.UurhoekOordeel
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 10
                            Rectangle {
                                id: verdictKaart
                                objectName: "verdictKaart"
                                Layout.fillWidth: true
                                implicitHeight: verdictRij.implicitHeight + 16
                                radius: 4
                                color: scherm.U.Universal.chromeMediumColor
                                RowLayout {
                                    id: verdictRij
                                    x: 12
                                    y: 8
                                    width: parent.width - 24
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: 2
                                        Label {
                                            text: scherm.s.UurhoekOordeelVerdict
                                            font.pixelSize: Stijl.tabelGrootte
                                            opacity: 0.55
                                        }
                                        Label {
                                            objectName: "verdict"
                                            Layout.fillWidth: true
                                            text: scherm.vm.oordeelVerdict
                                            color: Stijl.leesbaar(scherm.vm.oordeelVerdictKleur, verdictKaart.color)
                                            font.pixelSize: 16
                                            font.bold: true
                                            wrapMode: Text.WordWrap
                                        }
                                        Label {
                                            objectName: "verdictReden"
                                            Layout.fillWidth: true
                                            visible: text.length > 0
                                            text: scherm.vm.oordeelReden
                                            font.pixelSize: Stijl.tekstGrootte
                                            wrapMode: Text.WordWrap
                                        }
                                    }
                                    ColumnLayout {
                                        Layout.alignment: Qt.AlignVCenter
                                        spacing: 2
                                        Label {
                                            Layout.alignment: Qt.AlignHCenter
                                            text: scherm.s.UurhoekOordeelSterkte
                                            font.pixelSize: Stijl.tabelGrootte
                                        }
                                        Rectangle {
                                            id: score
                                            objectName: "score"
                                            Layout.alignment: Qt.AlignHCenter
                                            implicitWidth: scoreTekst.implicitWidth + 20
                                            implicitHeight: scoreTekst.implicitHeight + 8
                                            radius: 20
                                            color: Stijl.leesbaar(scherm.vm.oordeelScoreKleur, verdictKaart.color)
                                            Accessible.name: scherm.s.UurhoekOordeelSterkte
                                            Label {
                                                id: scoreTekst
                                                objectName: "scoreTekst"
                                                anchors.centerIn: parent
                                                text: scherm.vm.oordeelScoreTekst
                                                color: Stijl.tekstOp(score.color)
                                                font.pixelSize: Stijl.kopGrootte
                                                font.bold: true
                                            }
                                        }
                                    }
                                }
                            }
                            Row {
                                id: getuigenissen
                                Layout.fillWidth: true
                                spacing: 8
                                TestimonieLijst {
                                    objectName: "voorLijst"
                                    width: (getuigenissen.width - getuigenissen.spacing) / 2
                                    kop: scherm.s.UurhoekOordeelVoor
                                    kleur: Stijl.getuigenisVoor
                                    model: scherm.vm.oordeelVoorItems
                                }
                                TestimonieLijst {
                                    objectName: "tegenLijst"
                                    width: (getuigenissen.width - getuigenissen.spacing) / 2
                                    kop: scherm.s.UurhoekOordeelTegen
                                    kleur: Stijl.getuigenisTegen
                                    model: scherm.vm.oordeelTegenItems
                                }
                            }
                            Label {
                                visible: scherm.vm.oordeelSecties.count > 0
                                text: scherm.s.UurhoekOordeelNarratief
                                font.pixelSize: Stijl.kleinGrootte
                                font.weight: Font.Medium
                                opacity: 0.6
                            }
                            EducatieLijst {
                                objectName: "oordeelSecties"
                                Layout.fillWidth: true
                                items: scherm.vm.oordeelSecties
                            }
                        }
                    }

                    // 11. Fixed stars.
                    Groep {
                        objectName: "sterrenGroep"
                        title: scherm.s.UurhoekVasteSterren
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 8
                            CheckBox {
                                objectName: "toonVasteSterren"
                                text: scherm.s.UurhoekVasteSterrenTonen
                                font.pixelSize: Stijl.tekstGrootte
                                checked: scherm.vm.toonVasteSterren
                                onToggled: scherm.vm.toonVasteSterren = checked
                                Accessible.name: text
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                visible: scherm.vm.toonVasteSterren
                                spacing: 4
                                // Made only while shown, like the rows of a closed expander.
                                Repeater {
                                    objectName: "sterLijst"
                                    model: scherm.vm.toonVasteSterren ? scherm.vm.vasteSterItems : null
                                    RowLayout {
                                        id: ster
                                        required property var modelData
                                        Layout.fillWidth: true
                                        spacing: 4
                                        Column {
                                            Layout.preferredWidth: 120
                                            spacing: 1
                                            Label {
                                                width: 120
                                                text: ster.modelData.sterNaam
                                                color: Stijl.leesbaar(ster.modelData.kleur)
                                                font.pixelSize: Stijl.tekstGrootte
                                                font.weight: Font.Medium
                                                elide: Text.ElideRight
                                            }
                                            Label {
                                                width: 120
                                                text: ster.modelData.kwaliteit
                                                font.pixelSize: Stijl.tabelGrootte
                                                opacity: 0.6
                                                elide: Text.ElideRight
                                            }
                                        }
                                        Label {
                                            Layout.fillWidth: true
                                            text: ster.modelData.significatorSymbool + " " + ster.modelData.significatorNaam
                                            font.pixelSize: Stijl.tekstGrootte
                                        }
                                        Label {
                                            text: ster.modelData.orbTekst
                                            font.pixelSize: Stijl.kleinGrootte
                                            opacity: 0.65
                                        }
                                    }
                                }
                                Leeg {
                                    objectName: "geenSterren"
                                    visible: scherm.vm.vasteSterItems.count === 0
                                    text: scherm.s.UurhoekGeenVasteSterren
                                }
                            }
                        }
                    }

                    // 12. Education, made when first opened (forty-odd topics).
                    Uitklapper {
                        id: educatie
                        objectName: "educatieGroep"
                        Layout.fillWidth: true
                        titel: scherm.s.UurhoekEducatie
                        property bool gemaakt: false
                        onOpenChanged: if (open) gemaakt = true
                        Repeater {
                            model: educatie.gemaakt ? 1 : 0
                            EducatieLijst {
                                objectName: "educatie"
                                width: educatie.width
                                items: scherm.vm.educatieItems
                            }
                        }
                    }

                    Item { Layout.preferredHeight: 4 }
                }
            }
        }
    }
}
