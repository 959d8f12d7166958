import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal as U

// An expander: a header over the full width with a chevron and its text, and below it the
// content while it is open. Clicking the header, or Space or Enter while it has the focus,
// opens or closes it; `open` follows, and setting `open` opens or closes it. The content is
// what the expander holds (its default property), `inhoudMarge` above it.
//
//   Uitklapper { titel: Strings.HeaderLagen; open: true; Column { … } }
FocusScope {
    id: root
    property string titel
    property bool open: false
    property real inhoudMarge: 6
    property alias kop: kop
    default property alias inhoud: lichaam.data

    // From what the header and the content would like, not from their widths: content that
    // fills the expander's width would otherwise feed its own width back.
    implicitWidth: Math.max(kop.implicitWidth, lichaam.gewensteBreedte)
    implicitHeight: kop.height + (open ? inhoudMarge + lichaam.childrenRect.height : 0)
    activeFocusOnTab: true

    AbstractButton {
        id: kop
        objectName: "uitklapperKop"
        width: parent.width
        focus: true
        hoverEnabled: true
        padding: 6
        leftPadding: 8
        checkable: true
        checked: root.open
        onToggled: root.open = checked
        Accessible.role: Accessible.Button
        Accessible.name: root.titel

        contentItem: Row {
            spacing: 6
            Text {
                text: root.open ? "\u25BE" : "\u25B8"
                font.pixelSize: kop.font.pixelSize
                color: kop.U.Universal.foreground
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "uitklapperTitel"
                text: root.titel
                font: kop.font
                color: kop.U.Universal.foreground
                elide: Text.ElideRight
                width: kop.availableWidth - 20
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        background: Rectangle {
            color: kop.down ? kop.U.Universal.baseMediumLowColor
                 : kop.hovered ? kop.U.Universal.baseLowColor : kop.U.Universal.chromeLowColor
            border.width: kop.visualFocus ? 2 : 0
            border.color: kop.U.Universal.baseHighColor
        }
    }

    Item {
        id: lichaam
        objectName: "uitklapperInhoud"
        y: kop.height + root.inhoudMarge
        readonly property real gewensteBreedte: {
            let w = 0
            for (let i = 0; i < children.length; ++i) w = Math.max(w, children[i].implicitWidth)
            return w
        }
        width: parent.width
        height: childrenRect.height
        visible: root.open
    }
}
