pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The chart screen: the title row with the recalculate button and the outer ring, then the
// wheel canvas with its dashboard panels, the splitter and the side panel of six tabs. The
// main window may hand the screen another chart's view model; everything follows it.
Item {
    id: scherm
    objectName: "chartView"
    required property ChartViewModel vm
    readonly property var s: vm.Strings

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 0

        RowLayout {
            objectName: "kop"
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            spacing: 12

            ColumnLayout {
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: !buitenRing.visible
                Layout.maximumWidth: implicitWidth
                spacing: 0
                Label {
                    objectName: "kaartTitel"
                    text: scherm.vm.chartTitle
                    font.pixelSize: Stijl.titelGrootte
                    font.weight: Font.Medium
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Label {
                    objectName: "kaartOndertitel"
                    text: scherm.vm.subTitle
                    font.pixelSize: Stijl.kleinGrootte
                    opacity: 0.6
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                // The time above is one assumed: the birth time is not known.
                Label {
                    objectName: "tijdAangenomen"
                    visible: scherm.vm.isTijdOnbekend
                    text: scherm.s.KaartTijdAangenomen
                    font.pixelSize: Stijl.kleinGrootte
                    color: Stijl.waarschuwingTekst
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
            Button {
                objectName: "herberekenKnop"
                text: scherm.s.Herbereken
                enabled: scherm.vm.berekenOpnieuwCommand.canExecute
                Layout.alignment: Qt.AlignVCenter
                Accessible.name: text
                onClicked: scherm.vm.berekenOpnieuwCommand.execute()
            }
            ProgressBar {
                objectName: "laadBalk"
                indeterminate: true
                visible: scherm.vm.isBezig
                Layout.preferredWidth: 100
                Layout.preferredHeight: 4
                Layout.alignment: Qt.AlignVCenter
            }
            RowLayout {
                id: buitenRing
                objectName: "buitenRing"
                visible: scherm.vm.heeftBuitenRing
                spacing: 6
                Layout.alignment: Qt.AlignVCenter
                Label { text: "+"; font.pixelSize: 16; opacity: 0.5; Layout.alignment: Qt.AlignVCenter }
                ColumnLayout {
                    spacing: 0
                    Layout.alignment: Qt.AlignVCenter
                    Label {
                        objectName: "buitenRingNaam"
                        text: scherm.vm.buitenRingLabelTonen
                        font.pixelSize: 13
                        font.weight: Font.Medium
                    }
                    Label { text: scherm.vm.buitenRingSubTitle; font.pixelSize: Stijl.kleinGrootte; opacity: 0.6 }
                }
                Button {
                    objectName: "buitenRingVerwijderen"
                    text: "✕"
                    font.pixelSize: Stijl.tabelGrootte
                    leftPadding: 4
                    rightPadding: 4
                    topPadding: 2
                    bottomPadding: 2
                    enabled: scherm.vm.verwijderBuitenRingCommand.canExecute
                    hoverEnabled: true
                    ToolTip.visible: hovered && enabled
                    ToolTip.text: scherm.s.TooltipBuitenringVerwijderen
                    Accessible.name: scherm.s.TooltipBuitenringVerwijderen
                    Layout.alignment: Qt.AlignVCenter
                    onClicked: scherm.vm.verwijderBuitenRingCommand.execute()
                }
                Button {
                    objectName: "opslaanBijKnop"
                    text: scherm.vm.opslaanBijLabel1
                    visible: scherm.vm.kanSynastrieOpslaan
                    enabled: scherm.vm.opslaanBijPersoon1Command.canExecute
                    font.pixelSize: Stijl.kleinGrootte
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 2
                    bottomPadding: 2
                    Accessible.name: text
                    Layout.alignment: Qt.AlignVCenter
                    onClicked: scherm.vm.opslaanBijPersoon1Command.execute()
                }
            }
            Item { Layout.fillWidth: true }
        }

        KolomRaster {
            id: chartLayout
            objectName: "ChartLayout"
            Layout.fillWidth: true
            Layout.fillHeight: true
            kolommen: [ KolomDefinitie {}, KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels },
                        KolomDefinitie { breedte: 280; eenheid: KolomDefinitie.Pixels; minimum: 200 } ]

            ColumnLayout {
                objectName: "zijPaneel"
                KolomRaster.kolom: 2
                visible: scherm.vm.paneelZichtbaar
                spacing: 0

                // The six tabs wrap onto a second row where the panel is too narrow for one.
                Flow {
                    id: tabs
                    objectName: "tabs"
                    Layout.fillWidth: true
                    Repeater {
                        model: scherm.vm.tabNamen
                        delegate: TabKnop {
                            required property string modelData
                            required property int index
                            objectName: "tab" + index
                            text: modelData
                            autoExclusive: false
                            checked: scherm.vm.actieveTab === index
                            onClicked: scherm.vm.actieveTab = index
                        }
                    }
                }
                TabInhoud {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // Each tab's page is made when it is first shown.
                    StackLayout {
                        objectName: "tabPaginas"
                        anchors.fill: parent
                        currentIndex: scherm.vm.actieveTab
                        TabPagina { pagina: Component { PositiesTabel { vm: scherm.vm } } }
                        TabPagina { pagina: Component { AspectenTabel { vm: scherm.vm } } }
                        TabPagina { pagina: Component { DeclinatiesTabel { vm: scherm.vm } } }
                        TabPagina { pagina: Component { HuizenTabel { vm: scherm.vm } } }
                        TabPagina { pagina: Component { StatistiekTab { vm: scherm.vm } } }
                        TabPagina {
                            pagina: Component {
                                ChartSettingsPanelView {
                                    objectName: "instellingenPaneel"
                                    vm: scherm.vm.settingsPanelViewModel
                                    omgeving: scherm.vm.wielOmgeving
                                }
                            }
                        }
                    }
                }
            }

            KolomSplitser {
                objectName: "splitter"
                KolomRaster.kolom: 1
                visible: scherm.vm.paneelZichtbaar
                KolomSplitserHerstel.herstelenOp: 280
            }

            Item {
                id: wielCanvas
                objectName: "WielCanvas"
                KolomRaster.kolom: 0
                onWidthChanged: scherm.vm.StelCanvasBoundsIn(width, height)
                onHeightChanged: scherm.vm.StelCanvasBoundsIn(width, height)

                MovableObjectHost {
                    objectName: "wielPaneel"
                    layout: scherm.vm.wielLayoutEffectief
                    minimumSize: Qt.size(200, 200)
                    aspectRatioLock: 1.0
                    Horoscoopwiel {
                        objectName: "wiel"
                        chartData: scherm.vm.renderData
                        settings: scherm.vm.displaySettings
                        omgeving: scherm.vm.wielOmgeving
                        // The screen holds both points; the wheel shows what it holds and
                        // reports what the pointer does.
                        hoveredPlanet: scherm.vm.hoveredPlanet
                        selectedPlanet: scherm.vm.selectedPosition
                        onHoveredPlanetChanged: scherm.vm.hoveredPlanet = hoveredPlanet
                        onPuntAangeklikt: (punt) => scherm.vm.selectedPosition = punt
                    }
                }
                // On the wheel too, whose houses and angles are those of the time assumed.
                Label {
                    objectName: "wielTijdAangenomen"
                    z: 5
                    x: 6
                    y: 6
                    visible: scherm.vm.isTijdOnbekend
                    text: scherm.s.KaartTijdAangenomen
                    font.pixelSize: Stijl.kleinGrootte
                    color: Stijl.waarschuwingBandTekst
                    leftPadding: 6
                    rightPadding: 6
                    topPadding: 2
                    bottomPadding: 2
                    background: Rectangle {
                        radius: 3
                        color: Stijl.waarschuwingBand
                        border.color: Stijl.waarschuwingBandRand
                    }
                }
                MovableObjectHost {
                    objectName: "gridPaneel"
                    visible: scherm.vm.toonMiniAspectGrid
                    layout: scherm.vm.gridLayoutEffectief
                    onLayoutChanged: scherm.vm.gridLayoutEffectief = layout
                    editModus: scherm.vm.settingsPanelViewModel.layoutAanpassenModus
                    minimumSize: Qt.size(220, 220)
                    MiniAspectGridControl {
                        chartData: scherm.vm.renderData
                        settings: scherm.vm.displaySettings
                        omgeving: scherm.vm.wielOmgeving
                    }
                }
                MovableObjectHost {
                    objectName: "elementenPaneel"
                    visible: scherm.vm.toonElementenStaaf
                    layout: scherm.vm.elementenLayoutEffectief
                    onLayoutChanged: scherm.vm.elementenLayoutEffectief = layout
                    editModus: scherm.vm.settingsPanelViewModel.layoutAanpassenModus
                    minimumSize: Qt.size(100, 60)
                    ElementenStaafControl {
                        telling: scherm.vm.elementenData
                        settings: scherm.vm.displaySettings
                        omgeving: scherm.vm.wielOmgeving
                    }
                }
                MovableObjectHost {
                    objectName: "modaliteitenPaneel"
                    visible: scherm.vm.toonModaliteitenStaaf
                    layout: scherm.vm.modaliteitenLayoutEffectief
                    onLayoutChanged: scherm.vm.modaliteitenLayoutEffectief = layout
                    editModus: scherm.vm.settingsPanelViewModel.layoutAanpassenModus
                    minimumSize: Qt.size(100, 50)
                    ModaliteitenStaafControl {
                        telling: scherm.vm.modaliteitenData
                        settings: scherm.vm.displaySettings
                        omgeving: scherm.vm.wielOmgeving
                    }
                }
                MovableObjectHost {
                    objectName: "polariteitenPaneel"
                    visible: scherm.vm.toonPolariteitenStaaf
                    layout: scherm.vm.polariteitenLayoutEffectief
                    onLayoutChanged: scherm.vm.polariteitenLayoutEffectief = layout
                    editModus: scherm.vm.settingsPanelViewModel.layoutAanpassenModus
                    minimumSize: Qt.size(100, 40)
                    PolariteitenStaafControl {
                        telling: scherm.vm.polariteitenData
                        settings: scherm.vm.displaySettings
                        omgeving: scherm.vm.wielOmgeving
                    }
                }
                MovableObjectHost {
                    objectName: "planeetverdelingPaneel"
                    visible: scherm.vm.toonPlaneetverdelingMini
                    layout: scherm.vm.planeetverdelingMiniLayoutEffectief
                    onLayoutChanged: scherm.vm.planeetverdelingMiniLayoutEffectief = layout
                    editModus: scherm.vm.settingsPanelViewModel.layoutAanpassenModus
                    minimumSize: Qt.size(80, 40)
                    PlaneetverdelingMiniControl {
                        resultaat: scherm.vm.planeetverdelingData
                        settings: scherm.vm.displaySettings
                        omgeving: scherm.vm.wielOmgeving
                    }
                }
            }
        }
    }

    ChartPaneelKolommen {
        id: paneelKolommen
        objectName: "paneelKolommen"
        raster: chartLayout
        viewModel: scherm.vm
    }
    onVmChanged: scherm.vm.StelCanvasBoundsIn(wielCanvas.width, wielCanvas.height)
}
