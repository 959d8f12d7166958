import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A question or a message line of the persons management screen.
Label {
    Layout.fillWidth: true
    font.pixelSize: 11
    wrapMode: Text.Wrap
}
