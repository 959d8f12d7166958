pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The hierarchy tab of the rulership screens: the ruler tree by sign and the connections of
// the houses with the heat-map choice, the Jones pattern of the chart and the tree legend.
ColumnLayout {
    id: tab
    required property RulershipBaseViewModel vm
    spacing: 0

    // The panel's view of a tree: the tree fills it, and where the tree needs more room than
    // the panel has (many points, a deep chain, a narrow window) it keeps that size and scrolls.
    component BoomScroll: Flickable {
        id: boomScroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 260
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        // A tree wider than its place says so with its scroll bar, not only on a drag.
        ScrollBar.horizontal: ScrollBar { policy: boomScroll.contentWidth > boomScroll.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
    }
    component Kop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: 0
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 3
            Layout.margins: 6
            Layout.minimumHeight: 280
            color: "transparent"
            border.color: tab.U.Universal.baseLowColor
            radius: 4
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 1
                spacing: 0
                Kop { Layout.margins: 6; text: tab.vm.Strings.HeersersTekenheerserHierarchie }
                BoomScroll {
                    id: tekenheerserScroll
                    objectName: "tekenheerserScroll"
                    contentWidth: tekenheerserBoom.width
                    contentHeight: tekenheerserBoom.height
                    HierarchieCanvas {
                        id: tekenheerserBoom
                        objectName: "tekenheerserBoom"
                        width: Math.max(tekenheerserScroll.width, inhoudBreedte)
                        height: Math.max(tekenheerserScroll.height, inhoudHoogte)
                        modus: 0
                        voorgrond: tab.U.Universal.foreground
                        kleurenblindModus: tab.vm.kleurenblindModus
                        hoogContrast: tab.vm.hoogContrast
                        lens: tab.vm.lens
                        data: tab.vm.hierarchieData
                        omgeving: tab.vm.wielOmgeving
                    }
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 2
            Layout.margins: 6
            Layout.minimumHeight: 280
            color: "transparent"
            border.color: tab.U.Universal.baseLowColor
            radius: 4
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 1
                spacing: 0
                // The heading beside the heat-map choice; where the panel is too narrow for both
                // (French at the smallest window), the choice under it at the panel's width.
                GridLayout {
                    id: huizenKop
                    Layout.margins: 6
                    Layout.fillWidth: true
                    readonly property bool naastElkaar: width >= huizenTitel.implicitWidth + heatMapKeuze.implicitWidth + 8
                    columns: naastElkaar ? 2 : 1
                    columnSpacing: 8
                    rowSpacing: 4
                    Kop { id: huizenTitel; Layout.fillWidth: true; text: tab.vm.Strings.HeersersHuizenverbanden }
                    KeuzeLijst {
                        id: heatMapKeuze
                        objectName: "heatMapKeuze"
                        // As wide as its longest choice in the language shown.
                        implicitContentWidthPolicy: ComboBox.WidestText
                        Layout.fillWidth: !huizenKop.naastElkaar
                        font.pixelSize: Stijl.tabelGrootte
                        model: tab.vm.heatMapModi
                        gekozen: tab.vm.heatMapModusIndex
                        onActivated: (i) => tab.vm.heatMapModusIndex = i
                        ToolTip.visible: hovered
                        ToolTip.text: tab.vm.Strings.TooltipHuisHeatMap
                        Accessible.name: tab.vm.Strings.TooltipHuisHeatMap
                    }
                }
                BoomScroll {
                    id: huizenScroll
                    objectName: "huizenScroll"
                    contentWidth: huizenBoom.width
                    contentHeight: huizenBoom.height
                    HierarchieCanvas {
                        id: huizenBoom
                        objectName: "huizenBoom"
                        width: Math.max(huizenScroll.width, inhoudBreedte)
                        height: Math.max(huizenScroll.height, inhoudHoogte)
                        modus: 1
                        voorgrond: tab.U.Universal.foreground
                        kleurenblindModus: tab.vm.kleurenblindModus
                        hoogContrast: tab.vm.hoogContrast
                        data: tab.vm.hierarchieData
                        heatMapModus: tab.vm.heatMapModusIndex
                        huisIntensiteiten: tab.vm.huisIntensiteiten
                        omgeving: tab.vm.wielOmgeving
                    }
                }
            }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        implicitHeight: jones.implicitHeight + 10
        color: tab.U.Universal.chromeMediumColor
        radius: 3
        RowLayout {
            id: jones
            x: 10
            y: 5
            width: parent.width - 20
            spacing: 10
            Label { text: tab.vm.Strings.HeersersJonesPatroon; font.pixelSize: Stijl.kleinGrootte; opacity: 0.65 }
            Label {
                objectName: "jonesPatroon"
                text: tab.vm.jonesPatroonTekst
                font.pixelSize: Stijl.tekstGrootte
                font.weight: Font.Medium
            }
            Label { text: "\u2014"; font.pixelSize: Stijl.kleinGrootte; opacity: 0.4 }
            Label {
                Layout.fillWidth: true
                text: tab.vm.jonesPatroonOmschrijving
                font.pixelSize: Stijl.kleinGrootte
                opacity: 0.75
                elide: Text.ElideRight
            }
        }
    }
    Flow {
        Layout.fillWidth: true
        Layout.margins: 8
        spacing: 16
        Label { text: tab.vm.Strings.HeersersLegendaWortel; font.pixelSize: Stijl.tabelGrootte; opacity: 0.7 }
        Label { text: tab.vm.Strings.HeersersLegendaLus; font.pixelSize: Stijl.tabelGrootte; color: Stijl.boomLus; opacity: 0.7 }
        Label { text: tab.vm.Strings.HeersersLegendaPeregrien; font.pixelSize: Stijl.tabelGrootte; color: Stijl.boomPeregrien; opacity: 0.7 }
    }
}
