import QtQuick
import QtQuick.Controls

// A column header of the chart screen's tables.
Label {
    font.pixelSize: 10
    font.weight: Font.DemiBold
    opacity: 0.7
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
