import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal
import QtQuick.Layouts
import Vededuvezi

// The main window's frame: the tool bar, the side bar for the person list, the content
// area for the screens and the status line.
ApplicationWindow {
    id: hoofdvenster
    objectName: "hoofdvenster"

    required property MainWindowViewModel vm

    title: vm.title
    width: 1280
    height: 800
    minimumWidth: 900
    minimumHeight: 600

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            Label {
                text: hoofdvenster.vm.title
                font.pixelSize: 18
                font.bold: true
            }
            Item { Layout.fillWidth: true }
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "zijbalk"
            Layout.preferredWidth: 280
            Layout.fillHeight: true
            color: hoofdvenster.Universal.chromeLowColor
        }

        Rectangle {
            objectName: "inhoud"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: hoofdvenster.Universal.background
        }
    }

    footer: Rectangle {
        implicitHeight: statusregel.implicitHeight + 8
        color: hoofdvenster.Universal.chromeLowColor
        Rectangle {
            width: parent.width
            height: 1
            color: hoofdvenster.Universal.chromeDisabledLowColor
        }
        Label {
            id: statusregel
            objectName: "statusregel"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: hoofdvenster.vm.statusText
        }
    }
}
