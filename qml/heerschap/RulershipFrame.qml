pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The frame of every rulership screen: the back button and title band with the chart type,
// the badge of chart-specific settings and the symbol legend; the busy bar and the notices
// (birth time unknown, outer planets missing, sect unknown, the house-system hint with its
// button); beside the chart's type the fold of the options, copy and snapshot; a row with the
// switch to the sibling screens; and, while unfolded, the options: the screen's extra lines (`regels`, e.g. a
// reference date), the three rulership switches and the preset strip (six built-in presets,
// the user's own with rename and delete, save). On a low screen (`schermHoogte` below 640,
// the smallest window) the options start folded, so that the tables keep the greater part
// of the height; their button opens them, and the user's choice holds from then on.
ColumnLayout {
    id: frame
    required property RulershipBaseViewModel vm
    default property alias regels: extra.data
    // The height of the screen the frame stands in.
    property real schermHoogte: 800
    spacing: 0

    component Band: Rectangle {
        id: band
        property alias tekst: bandTekst.text
        property color tekstKleur
        default property alias erbij: bandRij.data
        Layout.fillWidth: true
        implicitHeight: bandRij.implicitHeight + 12
        border.width: 1
        RowLayout {
            id: bandRij
            x: 12
            y: 6
            width: band.width - 24
            spacing: 8
            Label {
                id: bandTekst
                Layout.fillWidth: true
                color: band.tekstKleur
                font.pixelSize: Stijl.kleinGrootte
                wrapMode: Text.WordWrap
            }
        }
    }

    SchermKop {
        Layout.fillWidth: true
        titel: frame.vm.schermTitel
        commando: frame.vm.terugCommand
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4
                Label {
                    objectName: "horoscooptype"
                    text: frame.vm.horoscooptypeRegel
                    font.pixelSize: Stijl.kleinGrootte
                    font.weight: Font.DemiBold
                    opacity: 0.7
                }
                Rectangle {
                    objectName: "kaartOverrideBadge"
                    visible: frame.vm.heeftKaartOverride
                    color: Stijl.kaartOverrideBadgeBrush
                    radius: 4
                    implicitWidth: badge.implicitWidth + 12
                    implicitHeight: badge.implicitHeight + 2
                    Label {
                        id: badge
                        anchors.centerIn: parent
                        text: frame.vm.Strings.LabelAangepastVoorKaart
                        font.pixelSize: Stijl.tabelGrootte
                        color: Stijl.tekstOp(Stijl.kaartOverrideBadgeBrush)
                    }
                    ToolTip.visible: badgeHover.hovered
                    ToolTip.text: frame.vm.Strings.TooltipKaartOverride
                    HoverHandler { id: badgeHover }
                }
            }
            // The fold of the options, copy and snapshot, beside the chart's type.
            Knop {
                id: optiesKnop
                objectName: "optiesKnop"
                Layout.alignment: Qt.AlignTop
                text: (checked ? "\u25BE " : "\u25B8 ") + frame.vm.Strings.HeaderOpties
                font.pixelSize: Stijl.tabelGrootte
                padding: 4
                topPadding: 2
                bottomPadding: 2
                checkable: true
                checked: frame.schermHoogte >= 640
                actief: checked
                Accessible.name: frame.vm.Strings.HeaderOpties
            }
            Knop {
                objectName: "kopieer"
                Layout.alignment: Qt.AlignTop
                text: frame.vm.Strings.Kopieren
                font.pixelSize: Stijl.tabelGrootte
                padding: 4
                topPadding: 2
                bottomPadding: 2
                onClicked: frame.vm.kopieerCommand.execute()
            }
            // Saves the screen's tabs as a PNG the user places.
            Knop {
                id: snapshotKnop
                objectName: "snapshot"
                Layout.alignment: Qt.AlignTop
                text: frame.vm.Strings.LabelSnapshotKnop
                font.pixelSize: Stijl.tabelGrootte
                padding: 4
                topPadding: 2
                bottomPadding: 2
                onClicked: frame.vm.maakSnapshot(snapshotKnop)
            }
            SymbolenLegendaPaneel {
                objectName: "legenda"
                Layout.alignment: Qt.AlignTop
                Layout.maximumWidth: 260
                visible: frame.vm.heeftLegenda
                symbolen: Weergaven.symboolRijen(frame.vm.legenda)
            }
        }
    }

    ProgressBar {
        objectName: "bezigBalk"
        Layout.fillWidth: true
        implicitHeight: 2
        indeterminate: true
        visible: frame.vm.isBezig
    }
    Label {
        objectName: "foutmelding"
        Layout.fillWidth: true
        Layout.margins: 6
        visible: frame.vm.heeftFoutmelding
        text: frame.vm.foutmelding
        color: Stijl.foutTekst
        font.pixelSize: Stijl.tekstGrootte
        wrapMode: Text.WordWrap
    }
    Band {
        objectName: "bandTijdOnbekend"
        visible: frame.vm.isTijdOnbekend
        color: Stijl.waarschuwingBand
        border.color: Stijl.waarschuwingBandRand
        tekstKleur: Stijl.waarschuwingBandTekst
        tekst: frame.vm.Strings.BannerGeboortetijdOnbekend
    }
    Band {
        objectName: "bandBuitenplaneten"
        visible: frame.vm.isBuitenplanetenWaarschuwing
        color: Stijl.infoBand
        border.color: Stijl.infoBandRand
        tekstKleur: Stijl.infoBandTekst
        tekst: frame.vm.Strings.HeersersBuitenplanetenOntbrekenBanner
    }
    Band {
        objectName: "bandSectOnbekend"
        visible: frame.vm.sectOnbekend
        color: Stijl.sectBand
        border.color: Stijl.sectBandRand
        tekstKleur: Stijl.sectBandTekst
        tekst: frame.vm.Strings.BannerSectOnbekend
    }
    Band {
        objectName: "bandHuisSysteem"
        visible: frame.vm.toonAanbevolenHuisSysteemHint
        color: Stijl.hintBand
        border.color: Stijl.hintBandRand
        tekstKleur: Stijl.hintBandTekst
        tekst: frame.vm.aanbevolenHuisSysteemHintTekst
        Button {
            objectName: "pasHuisSysteemToe"
            text: frame.vm.Strings.HeersersAanbevolenHuisSysteemToepassen
            font.pixelSize: Stijl.kleinGrootte
            padding: 4
            enabled: frame.vm.pasAanbevolenHuisSysteemToeCommand.canExecute
            onClicked: frame.vm.pasAanbevolenHuisSysteemToeCommand.execute()
            Accessible.name: text
        }
    }

    // The switch to the sibling screens; the one shown is disabled.
    Flow {
        objectName: "schermWissel"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Layout.topMargin: 2
        spacing: 4
        Repeater {
            model: [ { sleutel: "Heerschap", tekst: frame.vm.Strings.MenuHeerschap, huidig: frame.vm.isHeerschapScherm },
                     { sleutel: "Digniteiten", tekst: frame.vm.Strings.MenuDigniteiten, huidig: frame.vm.isDigneiteitenScherm },
                     { sleutel: "Tijdsheren", tekst: frame.vm.Strings.MenuTijdsheren, huidig: frame.vm.isTijdsherenScherm },
                     { sleutel: "Archetypen", tekst: frame.vm.Strings.MenuArchetypen, huidig: frame.vm.isArchetypenScherm } ]
            delegate: Knop {
                required property var modelData
                objectName: "wissel" + modelData.sleutel
                text: modelData.tekst
                font.pixelSize: Stijl.tabelGrootte
                padding: 4
                enabled: !modelData.huidig
                onClicked: frame.vm.navigeerCommand.execute(modelData.sleutel)
                ToolTip.visible: hovered
                ToolTip.text: modelData.tekst
            }
        }
    }

    // The options, shown while unfolded: the screen's extra lines, the rulership switches and
    // the presets.
    ColumnLayout {
        objectName: "opties"
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        Layout.bottomMargin: 6
        visible: optiesKnop.checked
        spacing: 4
        Flow {
            id: extra
            Layout.fillWidth: true
            spacing: 8
        }
        RulershipOpties {
            Layout.fillWidth: true
            vm: frame.vm
        }
        // Presets.
        Flow {
            objectName: "presets"
            Layout.fillWidth: true
            Layout.topMargin: 2
            spacing: 4
            Repeater {
                // The buttons stay when the active preset changes: the model holds only the texts.
                model: [ { nummer: 1, tekst: frame.vm.Strings.PresetKlassiek, tip: "" },
                         { nummer: 2, tekst: "Lilly", tip: "" },
                         { nummer: 3, tekst: "Brennan", tip: "" },
                         { nummer: 4, tekst: frame.vm.Strings.PresetModern, tip: frame.vm.Strings.PresetModernTooltip },
                         { nummer: 5, tekst: frame.vm.Strings.PresetIndiaas, tip: frame.vm.Strings.PresetIndiaasTooltip },
                         { nummer: 6, tekst: frame.vm.Strings.PresetEvolutionair, tip: frame.vm.Strings.PresetEvolutionairTooltip } ]
                delegate: Knop {
                    id: presetKnop
                    required property var modelData
                    objectName: "preset" + modelData.nummer
                    text: modelData.tekst
                    actief: frame.vm.huidigePreset === modelData.nummer
                    font.pixelSize: Stijl.tabelGrootte
                    padding: 4
                    onClicked: frame.vm.laadPresetCommand.execute(modelData.nummer)
                    ToolTip.visible: hovered && modelData.tip.length > 0
                    ToolTip.text: modelData.tip
                }
            }
            Item { width: 12; height: 1 }
            Repeater {
                objectName: "persoonlijkePresets"
                model: frame.vm.persoonlijkePresets
                delegate: Row {
                    id: eigen
                    required property var modelData
                    required property int index
                    spacing: 0
                    Knop {
                        objectName: "eigenPreset" + eigen.index
                        text: eigen.modelData
                        font.pixelSize: Stijl.tabelGrootte
                        padding: 4
                        onClicked: frame.vm.laadPersoonlijkePresetCommand.execute(eigen.modelData)
                        onPressAndHold: frame.vm.hernoemPersoonlijkePresetCommand.execute(eigen.modelData)
                    }
                    ToolButton {
                        objectName: "hernoemPreset" + eigen.index
                        text: "\u270E"
                        font.pixelSize: Stijl.tabelGrootte
                        onClicked: frame.vm.hernoemPersoonlijkePresetCommand.execute(eigen.modelData)
                        ToolTip.visible: hovered
                        ToolTip.text: frame.vm.Strings.TooltipHernoemen
                        Accessible.name: frame.vm.Strings.TooltipHernoemen
                    }
                    ToolButton {
                        objectName: "verwijderPreset" + eigen.index
                        text: "\u2715"
                        font.pixelSize: Stijl.tabelGrootte
                        onClicked: frame.vm.verwijderPersoonlijkePresetCommand.execute(eigen.modelData)
                        ToolTip.visible: hovered
                        ToolTip.text: frame.vm.Strings.TooltipVerwijderen
                        Accessible.name: frame.vm.Strings.TooltipVerwijderen
                    }
                }
            }
            Knop {
                objectName: "presetOpslaan"
                text: "+ " + frame.vm.Strings.PresetOpslaan
                font.pixelSize: Stijl.tabelGrootte
                padding: 4
                onClicked: frame.vm.slaPresetOpCommand.execute()
            }
        }
    }
}
