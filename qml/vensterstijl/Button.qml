import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Universal

// The plain button of every window: padding 12,6,12,6, corners rounded by 6 and, while it
// cannot be used, the whole button at opacity 0.35; Enter presses it while it has the focus. A checkable button is a toggle button and
// keeps the Universal look (padding 8,4, square corners, greyed text). A value set on the
// button itself wins: `padding` stays unset here (-1), so a padding set on a button reaches
// all four sides, and a side set on its own wins over both.
T.Button {
    id: control

    readonly property bool gewoneKnop: !checkable

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: -1
    horizontalPadding: padding >= 0 ? padding : gewoneKnop ? 12 : 8
    verticalPadding: padding >= 0 ? padding : gewoneKnop ? 6 : 4
    spacing: 8
    opacity: enabled || !gewoneKnop ? 1.0 : 0.35

    icon.width: 20
    icon.height: 20
    icon.color: Color.transparent(Universal.foreground, enabled || gewoneKnop ? 1.0 : 0.2)

    property bool useSystemFocusVisuals: true

    // Enter presses a plain button that has the keyboard focus, as Space does.
    Keys.onReturnPressed: (event) => control.drukMetToets(event)
    Keys.onEnterPressed: (event) => control.drukMetToets(event)
    function drukMetToets(event) {
        if (!control.gewoneKnop || !control.enabled) {
            event.accepted = false
            return
        }
        event.accepted = true
        control.clicked()
    }

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display

        icon: control.icon
        // As written: an ampersand of the text is no mnemonic mark. The label drops the last
        // ampersand of a run and shows the others, so a run gets one more.
        text: control.text.replace(/&+/g, "$&&")
        font: control.font
        // A disabled plain button is dimmed as a whole, its text is not greyed as well.
        color: Color.transparent(control.Universal.foreground, control.enabled || control.gewoneKnop ? 1.0 : 0.2)
    }

    background: Rectangle {
        implicitWidth: 32
        implicitHeight: 32
        radius: control.gewoneKnop ? 6 : 0

        visible: !control.flat || control.down || control.checked || control.highlighted
        color: control.down ? control.Universal.baseMediumLowColor :
               control.enabled && (control.highlighted || control.checked) ? control.Universal.accent :
                                                                             control.Universal.baseLowColor

        Rectangle {
            width: parent.width
            height: parent.height
            radius: parent.radius
            color: "transparent"
            visible: control.enabled && control.hovered
            border.width: 2
            border.color: control.Universal.baseMediumLowColor
        }
    }
}
