import QtQuick
import QtQuick.Controls
import Vededuvezi

// A column header of the chart screen's tables.
Label {
    font.pixelSize: Stijl.tabelGrootte
    font.weight: Font.DemiBold
    opacity: 0.7
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
}
