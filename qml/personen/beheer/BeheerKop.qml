import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The heading above a list of the persons management screen.
Label {
    font.pixelSize: 13
    font.weight: 500
    Layout.bottomMargin: 4
}
