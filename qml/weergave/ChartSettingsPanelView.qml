pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The side panel in which the user decides how the wheel looks: colour scheme, wheel layers,
// mini panels, the points, fixed stars and aspects drawn, and the sizes. Fourteen expanders
// in a vertical scroll area that takes the panel's width; the colour scheme, layers, mini
// panels and "other" sections start open, the lists closed. Every control is bound to the
// ChartSettingsPanelViewModel `vm`, which stores, saves and recomputes; the panel keeps no
// copy of any value.
//
//   ChartSettingsPanelView { vm: kaartVm.settingsPanelViewModel; omgeving: kaartVm.wielOmgeving }
//
// `omgeving` is the wheel's context: the point glyphs are drawn in the wheel's own glyph
// fonts (without it each glyph would look for a font among all the system's on its first
// paint, and be drawn in whichever it found).
ScrollView {
    id: root
    property ChartSettingsPanelViewModel vm: null
    property WielOmgeving omgeving: null

    contentWidth: availableWidth
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    clip: true

    // A number field under its label: 90 wide, compact, the value in the culture's notation.
    component Getal: Column {
        id: getal
        property alias label: getalLabel.text
        property alias van: box.van
        property alias tot: box.tot
        property alias stap: box.stap
        property alias decimalen: box.decimalen
        property alias waarde: box.waarde
        property string tip
        property alias box: box
        property alias veldAan: box.enabled
        signal bewerkt(real waarde)
        spacing: 2
        Label {
            id: getalLabel
            font.pixelSize: Stijl.kleinGrootte
        }
        DecimaalSpinBox {
            id: box
            width: 90
            onBewerkt: (w) => getal.bewerkt(w)
            Accessible.name: getalLabel.text
            ToolTip.visible: getal.tip.length > 0 && hovered
            ToolTip.text: getal.tip
            ToolTip.delay: 500
        }
    }

    // One wheel layer by its name in `vm.lagen`.
    component Laag: CheckBox {
        property string laag
        objectName: "laag" + laag
        checked: root.vm !== null && root.vm.lagen[laag] === true
        onToggled: root.vm.zetLaag(laag, checked)
        Accessible.name: text
        topPadding: 2
        bottomPadding: 2
    }

    // A long label wraps within the panel's width instead of running past its edge.
    component Vink: CheckBox {
        id: vink
        Accessible.name: text
        topPadding: 2
        bottomPadding: 2
        Layout.fillWidth: true
        contentItem: Label {
            objectName: "vinkTekst"
            text: vink.text
            font: vink.font
            wrapMode: Text.Wrap
            leftPadding: vink.indicator.width + vink.spacing
            verticalAlignment: Text.AlignVCenter
        }
    }

    component Scheiding: Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 2
        Layout.bottomMargin: 2
        implicitHeight: 1
        color: U.Universal.chromeDisabledLowColor
    }

    // A check box per point: its glyph and its name; in "Hoeken & Assen" the name wraps.
    component PuntRij: CheckBox {
        id: puntRij
        required property var modelData
        property bool wrap: false
        width: ListView.view ? ListView.view.width : implicitWidth
        topPadding: 2
        bottomPadding: 2
        checked: modelData.isVisible
        onToggled: modelData.isVisible = checked
        // With a text the style puts the indicator at the start; the row below shows it.
        text: modelData.label
        Accessible.name: modelData.label
        contentItem: RowLayout {
            spacing: 6
            PlanetGlyphControl {
                objectName: "puntGlyph"
                omgeving: root.omgeving
                punt: puntRij.modelData.astroPoint
                kleur: puntRij.U.Universal.foreground
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                // The indicator stands before the content.
                Layout.leftMargin: puntRij.indicator.width + puntRij.spacing
                Layout.alignment: Qt.AlignVCenter
            }
            Label {
                objectName: "puntNaam"
                text: puntRij.modelData.label
                wrapMode: puntRij.wrap ? Text.Wrap : Text.NoWrap
                elide: puntRij.wrap ? Text.ElideNone : Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    component SterRij: CheckBox {
        required property var modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        topPadding: 2
        bottomPadding: 2
        text: modelData.naam
        checked: modelData.tonen
        onToggled: modelData.tonen = checked
        Accessible.name: text
    }

    // The aspect's check box with its glyph and name, and its angle at the right, 44 wide.
    component AspectRij: Item {
        id: aspectRij
        required property var modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        implicitHeight: vink.implicitHeight
        CheckBox {
            id: vink
            objectName: "aspectVink"
            width: parent.width - 44
            topPadding: 2
            bottomPadding: 2
            checked: aspectRij.modelData.isVisible
            onToggled: aspectRij.modelData.isVisible = checked
            text: aspectRij.modelData.label
            Accessible.name: aspectRij.modelData.label
            contentItem: Row {
                leftPadding: vink.indicator.width + vink.spacing
                spacing: 4
                Label {
                    text: aspectRij.modelData.symbool
                    font.pixelSize: Stijl.tekstGrootte
                    opacity: 0.7
                    width: Math.max(16, implicitWidth)
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    text: aspectRij.modelData.label
                    font.pixelSize: Stijl.tekstGrootte
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
        }
        Label {
            objectName: "aspectHoek"
            x: parent.width - 44
            width: 44
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignRight
            text: aspectRij.modelData.hoekDisplay
            font.pixelSize: Stijl.tabelGrootte
            opacity: 0.55
        }
    }

    // A section holding one list of the view model. The list is as high as all its rows, so
    // it makes every row: it does so only while the section is open.
    component Lijst: Uitklapper {
        id: lijstSectie
        property var rijen: []
        property Component rij
        Layout.fillWidth: true
        ListView {
            objectName: "lijst"
            width: lijstSectie.width
            height: contentHeight
            interactive: false
            model: lijstSectie.open ? lijstSectie.rijen : []
            delegate: lijstSectie.rij
        }
    }

    ColumnLayout {
        id: secties
        width: root.availableWidth - 16
        x: 8
        y: 8
        spacing: 12

        Uitklapper {
            objectName: "sectieKleurenschema"
            Layout.fillWidth: true
            titel: Strings.HeaderKleurenschema
            open: true
            ColumnLayout {
                width: parent.width
                spacing: 6
                ComboBox {
                    id: schemaKeuze
                    objectName: "schemaKeuze"
                    Layout.fillWidth: true
                    model: root.vm !== null ? root.vm.availableSchemes : null
                    // The rows are the scheme objects themselves (modelData).
                    displayText: root.vm !== null && root.vm.selectedScheme !== null ? root.vm.selectedScheme.label : ""
                    delegate: ItemDelegate {
                        required property var modelData
                        required property int index
                        width: ListView.view ? ListView.view.width : implicitWidth
                        text: modelData.label
                        highlighted: schemaKeuze.highlightedIndex === index
                    }
                    currentIndex: root.vm !== null && root.vm.availableSchemes.count > 0
                                  ? root.vm.availableSchemes.indexOf(root.vm.selectedScheme) : -1
                    onActivated: (i) => root.vm.selectedScheme = root.vm.availableSchemes.at(i)
                    Accessible.name: Strings.HeaderKleurenschema
                }
                Button {
                    objectName: "kleurenAanpassen"
                    text: Strings.ButtonKleurenAanpassen
                    Accessible.name: text
                    enabled: root.vm !== null && root.vm.openKleurenEditorCommand.canExecute
                    onClicked: root.vm.openKleurenEditorCommand.execute()
                }
            }
        }

        Uitklapper {
            objectName: "sectieLagen"
            Layout.fillWidth: true
            titel: Strings.HeaderLagen
            open: true
            Column {
                width: parent.width
                spacing: 4
                Laag { laag: "ZodiacRing"; text: Strings.LaagDierenriem }
                Laag { laag: "ZodiacSymbols"; text: Strings.LaagTekenSymbolen }
                Laag { laag: "DegreeMarkers"; text: Strings.LaagGraadStrepen }
                Laag { laag: "Houses"; text: Strings.LaagHuizen }
                Laag { laag: "HouseNumbers"; text: Strings.LaagHuisnummers }
                Vink {
                    objectName: "huisKleurAlsAscMc"
                    text: Strings.LabelHuisKleurAlsAscMc
                    checked: root.vm !== null && root.vm.huisKleurAlsAscMc
                    onToggled: root.vm.huisKleurAlsAscMc = checked
                }
                // MC and IC are the 10th and 4th cusps: without houses there is no such axis.
                // The box keeps and shows its state while disabled; the tooltip says why,
                // from a hover on the row since a disabled box gets none.
                Item {
                    width: parent.width
                    implicitHeight: mcIc.implicitHeight
                    ToolTip.visible: mcIcHover.hovered
                    ToolTip.text: Strings.TooltipMcIcAsAfhankelijk
                    ToolTip.delay: 500
                    HoverHandler { id: mcIcHover }
                    Laag {
                        id: mcIc
                        laag: "McIcAssen"
                        text: Strings.LabelMcIc
                        enabled: root.vm !== null && root.vm.kanMcIcTonen
                        Accessible.description: Strings.TooltipMcIcAsAfhankelijk
                    }
                }
                Laag { laag: "AscDscAssen"; text: Strings.LabelAscDsc }
                Laag { laag: "Planets"; text: Strings.LaagPlaneten }
                Laag { laag: "PlanetDegrees"; text: Strings.LaagGraadBijPlaneet }
                Laag { laag: "Aspects"; text: Strings.LaagAspecten }
                Laag { laag: "AntisciaRing"; text: Strings.LaagAntisciaRing }
                Laag { laag: "AntisciaLines"; text: Strings.LaagAntisciaLijnen }
                Laag { laag: "ContraAntisciaRing"; text: Strings.LaagContraAntisciaRing }
                Laag { laag: "ContraAntisciaLines"; text: Strings.LaagContraAntisciaLijnen }
                Laag { laag: "KreeftSteenbok"; text: Strings.LayerKreeftSteenbok }
                Laag { laag: "RamWeegschaal"; text: Strings.LayerRamWeegschaal }
                Laag { laag: "VasteSterren"; text: Strings.LaagVasteSterren }
            }
        }

        Uitklapper {
            objectName: "sectieMiniPanelen"
            Layout.fillWidth: true
            titel: Strings.LabelMiniPanelen
            open: true
            ColumnLayout {
                width: parent.width
                spacing: 6
                Vink {
                    objectName: "toonMiniAspectGrid"
                    text: Strings.LabelMiniAspectGrid
                    checked: root.vm !== null && root.vm.toonMiniAspectGrid
                    onToggled: root.vm.toonMiniAspectGrid = checked
                }
                Getal {
                    objectName: "miniAspectGridGrootte"
                    label: Strings.LabelMiniAspectGridGrootte
                    van: 220; tot: 1200; stap: 10; decimalen: 0
                    waarde: root.vm !== null ? root.vm.miniAspectGridGrootte : 220
                    veldAan: root.vm !== null && root.vm.toonMiniAspectGrid
                    onBewerkt: (w) => root.vm.miniAspectGridGrootte = w
                }
                Scheiding {}
                Label {
                    text: Strings.HintAlleenChartView
                    font.pixelSize: Stijl.tabelGrootte
                    font.italic: true
                    opacity: 0.6
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Vink {
                    objectName: "toonElementenStaaf"
                    text: Strings.ToggleElementenStaaf
                    checked: root.vm !== null && root.vm.toonElementenStaaf
                    onToggled: root.vm.toonElementenStaaf = checked
                }
                Vink {
                    objectName: "toonModaliteitenStaaf"
                    text: Strings.ToggleModaliteitenStaaf
                    checked: root.vm !== null && root.vm.toonModaliteitenStaaf
                    onToggled: root.vm.toonModaliteitenStaaf = checked
                }
                Vink {
                    objectName: "toonPolariteitenStaaf"
                    text: Strings.TogglePolariteitenStaaf
                    checked: root.vm !== null && root.vm.toonPolariteitenStaaf
                    onToggled: root.vm.toonPolariteitenStaaf = checked
                }
                Vink {
                    objectName: "toonPlaneetverdelingMini"
                    text: Strings.TogglePlaneetverdelingMini
                    checked: root.vm !== null && root.vm.toonPlaneetverdelingMini
                    onToggled: root.vm.toonPlaneetverdelingMini = checked
                }
                Vink {
                    objectName: "planeetverdelingMiniVerticaal"
                    Layout.leftMargin: 20
                    text: Strings.TogglePlaneetverdelingMiniVerticaal
                    enabled: root.vm !== null && root.vm.toonPlaneetverdelingMini
                    checked: root.vm !== null && root.vm.planeetverdelingMiniVerticaal
                    onToggled: root.vm.planeetverdelingMiniVerticaal = checked
                }
                Vink {
                    objectName: "toonMiniPaneelPercentages"
                    text: Strings.ToggleMiniPaneelPercentages
                    checked: root.vm !== null && root.vm.toonMiniPaneelPercentages
                    onToggled: root.vm.toonMiniPaneelPercentages = checked
                }
                Vink {
                    objectName: "schaalTitelsMee"
                    text: Strings.ToggleSchaalTitelsMee
                    checked: root.vm !== null && root.vm.schaalTitelsMee
                    onToggled: root.vm.schaalTitelsMee = checked
                }
                Scheiding {}
                RowLayout {
                    spacing: 6
                    Button {
                        objectName: "layoutAanpassen"
                        checkable: true
                        text: root.vm !== null ? root.vm.layoutAanpassenKnopTekst : ""
                        checked: root.vm !== null && root.vm.layoutAanpassenModus
                        onToggled: root.vm.layoutAanpassenModus = checked
                        Accessible.name: text
                    }
                    Button {
                        objectName: "layoutHerstellen"
                        text: Strings.LabelLayoutHerstellen
                        visible: root.vm !== null && root.vm.layoutAanpassenModus
                        onClicked: root.vm.herstellenLayoutCommand.execute()
                        Accessible.name: text
                    }
                }
            }
        }

        Component { id: puntSjabloon; PuntRij {} }
        Component { id: hoekRij; PuntRij { wrap: true } }
        Component { id: sterRij; SterRij {} }
        Component { id: aspectSjabloon; AspectRij {} }

        Lijst {
            objectName: "sectiePlaneten"
            titel: Strings.HeaderPlaneten
            rijen: root.vm !== null ? root.vm.planetToggles : []
            rij: puntSjabloon
        }
        Lijst {
            objectName: "sectieAsteroiden"
            titel: Strings.HeaderAsteroiden
            rijen: root.vm !== null ? root.vm.asteroideToggles : []
            rij: puntSjabloon
        }
        Lijst {
            objectName: "sectiePlutoiden"
            titel: Strings.Plutoiden
            rijen: root.vm !== null ? root.vm.plutoideToggles : []
            rij: puntSjabloon
        }
        Lijst {
            objectName: "sectieCentauren"
            titel: Strings.HeaderCentauren
            rijen: root.vm !== null ? root.vm.centaurenToggles : []
            rij: puntSjabloon
        }
        Lijst {
            objectName: "sectieMaanpunten"
            titel: Strings.HeaderMaangerelateerd
            rijen: root.vm !== null ? root.vm.maanpuntToggles : []
            rij: puntSjabloon
        }
        Lijst {
            objectName: "sectieLijnachtig"
            titel: Strings.HeaderLijnachtigePunten
            rijen: root.vm !== null ? root.vm.lijnachtigeToggles : []
            rij: hoekRij
        }
        Lijst {
            objectName: "sectieBerekend"
            titel: Strings.HeaderBerekendePunten
            rijen: root.vm !== null ? root.vm.berekendePuntenToggles : []
            rij: puntSjabloon
        }
        Lijst {
            objectName: "sectieVasteSterren"
            titel: Strings.HeaderVasteSterren
            rijen: root.vm !== null ? root.vm.vasteSterrenToggles : []
            rij: sterRij
        }
        Lijst {
            objectName: "sectieMajeureAspecten"
            titel: Strings.HeaderMajeureAspecten
            rijen: root.vm !== null ? root.vm.majeureAspecten : []
            rij: aspectSjabloon
        }
        Lijst {
            objectName: "sectieMineureAspecten"
            titel: Strings.HeaderMineureAspecten
            rijen: root.vm !== null ? root.vm.mineureAspecten : []
            rij: aspectSjabloon
        }

        Uitklapper {
            objectName: "sectieOverig"
            Layout.fillWidth: true
            titel: Strings.HeaderOverig
            open: true
            ColumnLayout {
                width: parent.width
                spacing: 6
                Vink {
                    objectName: "ascOnLeft"
                    text: Strings.LabelAscLinks
                    checked: root.vm !== null && root.vm.ascOnLeft
                    onToggled: root.vm.ascOnLeft = checked
                }
                Vink {
                    objectName: "toonModerneHuisheersers"
                    text: Strings.LabelToonModerneHuisheersers
                    checked: root.vm !== null && root.vm.toonModerneHuisheersers
                    onToggled: root.vm.toonModerneHuisheersers = checked
                }
                Vink {
                    objectName: "toonKlassiekeHuisheersers"
                    text: Strings.LabelToonKlassiekeHuisheersers
                    checked: root.vm !== null && root.vm.toonKlassiekeHuisheersers
                    onToggled: root.vm.toonKlassiekeHuisheersers = checked
                }
                Getal {
                    objectName: "symbolSize"
                    label: Strings.LabelSymboolgrootte
                    van: 8; tot: 40; stap: 1; decimalen: 0
                    waarde: root.vm !== null ? root.vm.symbolSize : 8
                    onBewerkt: (w) => root.vm.symbolSize = w
                }
                Getal {
                    objectName: "buitenRingSymboolGrootte"
                    label: Strings.LabelBuitenringSymboolgrootte
                    van: 0; tot: 40; stap: 1; decimalen: 0
                    tip: Strings.TipBuitenringSymboolAutomatisch
                    waarde: root.vm !== null ? root.vm.buitenRingSymboolGrootte : 0
                    onBewerkt: (w) => root.vm.buitenRingSymboolGrootte = w
                }
                Getal {
                    objectName: "zodiacSignSize"
                    label: Strings.LabelTekenGrootte
                    van: 8; tot: 60; stap: 1; decimalen: 0
                    waarde: root.vm !== null ? root.vm.zodiacSignSize : 8
                    onBewerkt: (w) => root.vm.zodiacSignSize = w
                }
                Getal {
                    objectName: "huisringDikte"
                    label: Strings.LabelHuisringDikte
                    van: 0.30; tot: 0.55; stap: 0.01; decimalen: 2
                    tip: Strings.TooltipInMiddenVanWiel
                    waarde: root.vm !== null ? root.vm.huisringDikte : 0.30
                    onBewerkt: (w) => root.vm.huisringDikte = w
                }
                Getal {
                    objectName: "huisringBuitenste"
                    label: Strings.LabelHuisringBuitenste
                    van: 0.45; tot: 0.78; stap: 0.01; decimalen: 2
                    tip: Strings.TooltipInMiddenVanWiel
                    waarde: root.vm !== null ? root.vm.huisringBuitenste : 0.45
                    onBewerkt: (w) => root.vm.huisringBuitenste = w
                }
                Getal {
                    objectName: "orbReductie"
                    label: Strings.LabelOrbReductie
                    van: 10; tot: 100; stap: 5; decimalen: 0
                    waarde: root.vm !== null ? root.vm.orbReductie : 100
                    onBewerkt: (w) => root.vm.orbReductie = Math.round(w)
                }
            }
        }
        Item { Layout.preferredHeight: 8 }
    }
}
