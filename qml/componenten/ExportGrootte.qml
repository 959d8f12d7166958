import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// A size of an export screen: its label and value, a slider within the size's bounds that
// snaps to its step (`maat`, the view model's exportMaat), and − and + on the screen's
// commands. The slider hands a chosen value to `gekozen`. `compact` is the tighter form of a
// panel with many sizes (the dashboard's).
ColumnLayout {
    id: grootte
    required property string naam
    required property string label
    required property string waardeTekst
    required property real waarde
    required property exportMaat maat
    required property Command kleiner
    required property Command groter
    property string tip: ""
    property bool compact: false
    signal gekozen(real waarde)
    spacing: compact ? 1 : 2
    Layout.fillWidth: true

    RowLayout {
        Layout.fillWidth: true
        Label {
            text: grootte.label
            Layout.fillWidth: true
            font.pixelSize: Stijl.tabelGrootte
            font.weight: grootte.compact ? Font.Normal : Font.DemiBold
            opacity: 0.55
            elide: Text.ElideRight
        }
        Label {
            objectName: grootte.naam + "Tekst"
            text: grootte.waardeTekst
            font.pixelSize: Stijl.tabelGrootte
            opacity: 0.65
        }
    }
    Slider {
        objectName: grootte.naam + "Schuif"
        Layout.fillWidth: true
        from: grootte.maat.min
        to: grootte.maat.max
        stepSize: grootte.maat.stap
        snapMode: Slider.SnapAlways
        value: grootte.waarde
        onMoved: grootte.gekozen(value)
        Accessible.name: grootte.label
        ToolTip.visible: hovered && grootte.tip.length > 0
        ToolTip.text: grootte.tip
    }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: grootte.compact ? 4 : 6
        Button {
            objectName: grootte.naam + "Kleiner"
            text: "−"
            font.pixelSize: grootte.compact ? Stijl.tekstGrootte : Stijl.kopGrootte
            leftPadding: grootte.compact ? 8 : 10
            rightPadding: grootte.compact ? 8 : 10
            topPadding: grootte.compact ? 2 : 4
            bottomPadding: grootte.compact ? 2 : 4
            enabled: grootte.kleiner.canExecute
            onClicked: grootte.kleiner.execute()
            Accessible.name: grootte.label + " −"
        }
        Button {
            objectName: grootte.naam + "Groter"
            text: "+"
            font.pixelSize: grootte.compact ? Stijl.tekstGrootte : Stijl.kopGrootte
            leftPadding: grootte.compact ? 8 : 10
            rightPadding: grootte.compact ? 8 : 10
            topPadding: grootte.compact ? 2 : 4
            bottomPadding: grootte.compact ? 2 : 4
            enabled: grootte.groter.canExecute
            onClicked: grootte.groter.execute()
            Accessible.name: grootte.label + " +"
        }
    }
}
