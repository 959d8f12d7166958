import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A text field of the persons management screen, named by its placeholder.
TextField {
    Layout.fillWidth: true
    font.pixelSize: 12
    Accessible.name: placeholderText
}
