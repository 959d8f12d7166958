pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal as U
import Vededuvezi

// A narrow framed picker: one check box per offered point, OK and Cancel below. Ticking
// writes the box's point at once; only OK hands the choice over.
Item {
    id: scherm
    objectName: "planeetSelectieView"
    required property PlaneetSelectieViewModel vm
    readonly property var s: scherm.vm.Strings
    readonly property color rand: scherm.U.Universal.baseMediumLowColor

    implicitWidth: 180
    implicitHeight: kader.implicitHeight

    Rectangle {
        id: kader
        width: 180
        height: Math.min(parent.height, implicitHeight)
        implicitHeight: lijstRand.implicitHeight + knoppen.implicitHeight + 18
        color: "transparent"
        border.width: 1
        border.color: scherm.rand

        Rectangle {
            id: lijstRand
            x: 1
            y: 1
            width: parent.width - 2
            height: parent.height - knoppen.height - 18
            implicitHeight: punten.implicitHeight + 9
            color: "transparent"
            clip: true
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: scherm.rand
            }
            Column {
                id: punten
                objectName: "punten"
                x: 4
                y: 4
                width: parent.width - 8
                Repeater {
                    objectName: "toggles"
                    model: scherm.vm.planeten
                    delegate: CheckBox {
                        id: vak
                        required property var modelData
                        required property int index
                        objectName: "punt" + index
                        width: punten.width
                        leftPadding: 4
                        rightPadding: 4
                        topPadding: 2
                        bottomPadding: 2
                        font.pixelSize: Stijl.tekstGrootte
                        text: vak.modelData.naam
                        checked: vak.modelData.isGeselecteerd
                        onToggled: vak.modelData.isGeselecteerd = checked
                        Accessible.name: text
                    }
                }
            }
        }

        Row {
            id: knoppen
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            Button {
                objectName: "okKnop"
                width: Math.max(60, implicitWidth)
                text: scherm.s.Ok
                onClicked: scherm.vm.okCommand.execute()
                Accessible.name: text
            }
            Button {
                objectName: "annuleerKnop"
                width: Math.max(90, implicitWidth)
                text: scherm.s.Annuleren
                onClicked: scherm.vm.annuleerCommand.execute()
                Accessible.name: text
            }
        }
    }
}
