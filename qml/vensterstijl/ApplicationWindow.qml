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

    // Shown after the keyboard moved the focus (Tab), or always on a control that asks for it
    // with a property `toonFocusAltijd` that is true (the buttons of a question, where Enter
    // answers the one with the focus).
    FocusRectangle {
        objectName: "FocusRand"
        parent: window.activeFocusControl
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        visible: window.focusControl && !!window.focusControl.useSystemFocusVisuals
                 && (!!window.focusControl.visualFocus || window.focusControl.toonFocusAltijd === true)
    }
}
