import QtQuick
import QtQuick.Controls

// Says why the control it stands in is greyed: while that control is off and the pointer rests
// on it, `tekst` shows as a tool tip. A disabled control still reports the pointer to a
// handler inside it.
Item {
    id: uitTip
    property string tekst
    readonly property bool zichtbaar: zweven.hovered && !parent.enabled && tekst.length > 0
    anchors.fill: parent
    HoverHandler { id: zweven }
    ToolTip.visible: zichtbaar
    ToolTip.text: tekst
}
