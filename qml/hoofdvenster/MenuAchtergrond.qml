import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal

// The background of a menu item: the theme's highlight while pointed at or pressed, nothing
// while disabled (the text greys out), so a disabled item does not read as a grey block.
Rectangle {
    required property var item
    implicitWidth: 200
    implicitHeight: 32
    color: !item.enabled ? "transparent"
         : item.down ? item.Universal.listMediumColor
         : item.highlighted ? item.Universal.listLowColor : "transparent"
}
