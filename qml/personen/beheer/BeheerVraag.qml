import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// A question or a message line of the persons management screen.
Label {
    Layout.fillWidth: true
    font.pixelSize: Stijl.kleinGrootte
    wrapMode: Text.Wrap
}
