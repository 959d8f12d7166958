import QtQuick
import QtQuick.Templates as T
import QtQuick.Controls.impl
import QtQuick.Controls.Universal
import QtQuick.Controls.Universal.impl
import Vededuvezi

// Every window of the program: light or dark as the system's palette is (Thema.donker),
// following it while the program runs; the controls inside take the theme from here.
T.ApplicationWindow {
    id: window

    Universal.theme: Thema.donker ? Universal.Dark : Universal.Light
    color: Universal.background

    // The control with the focus, of whatever kind (the focus frame reads what it offers).
    readonly property var focusControl: window.activeFocusControl

    FocusRectangle {
        parent: window.activeFocusControl
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        visible: window.focusControl && !!window.focusControl.useSystemFocusVisuals && !!window.focusControl.visualFocus
    }
}
