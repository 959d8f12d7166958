import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: hoofdvenster
    objectName: "hoofdvenster"
    title: "Vededuvezi"
    width: 1280
    height: 800
    minimumWidth: 900
    minimumHeight: 600
    visible: true

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 12
            Label {
                text: "Vededuvezi"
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
            color: palette.alternateBase
        }

        Rectangle {
            objectName: "inhoud"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: palette.base
        }
    }
}
