import QtQuick
import QtQuick.Controls
import Vededuvezi

// A link to a rulership screen: plain text in the light accent colour that dims while the
// pointer is over it.
Button {
    id: control
    hoverEnabled: true
    padding: 0
    flat: true
    background: Item {}
    contentItem: Text {
        text: control.text
        font.pixelSize: Stijl.kleinGrootte
        color: Stijl.accentLicht1
        opacity: control.hovered ? 0.75 : 1.0
    }
    HoverHandler { cursorShape: Qt.PointingHandCursor }
    Accessible.name: text
}
