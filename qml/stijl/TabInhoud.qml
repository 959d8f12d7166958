import QtQuick
import QtQuick.Controls
import Vededuvezi

// The content of a tab row: a bordered frame in the tab content colour.
Frame {
    padding: 0
    background: Rectangle {
        color: Stijl.tabContentBg
        border.width: 1
        border.color: Stijl.tabBorderBrush
    }
}
