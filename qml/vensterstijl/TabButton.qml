import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Universal

// The Universal tab, in the large light font that Universal's own theme gives it (24, light);
// a tab that sets a font of its own (TabKnop) keeps that.
T.TabButton {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    padding: 12
    spacing: 8
    font.pixelSize: 24
    font.weight: Font.Light

    icon.width: 20
    icon.height: 20
    icon.color: Color.transparent(control.hovered ? control.Universal.baseMediumHighColor : control.Universal.foreground,
                                                    control.checked || control.down || control.hovered ? 1.0 : 0.2)

    contentItem: IconLabel {
        spacing: control.spacing
        mirrored: control.mirrored
        display: control.display

        icon: control.icon
        // As written: an ampersand of the text is no mnemonic mark. The label drops the last
        // ampersand of a run and shows the others, so a run gets one more.
        text: control.text.replace(/&+/g, "$&&")
        font: control.font
        color: Color.transparent(enabled && control.hovered ? control.Universal.baseMediumHighColor : control.Universal.foreground,
                                 control.checked || control.down || (enabled && control.hovered) ? 1.0 : 0.2)
    }
}
