import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// A header over a group of the chart export's options.
Label {
    font.pixelSize: Stijl.tabelGrootte
    font.weight: Font.DemiBold
    opacity: 0.55
    Layout.topMargin: 8
    Layout.bottomMargin: 2
}
