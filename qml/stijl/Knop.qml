import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// A button that can be marked as the active one of a row (`actief`): while it is, it is drawn
// in the active colours. Everything else is the plain button.
Button {
    property bool actief: false

    hoverEnabled: true
    highlighted: actief
    U.Universal.accent: Stijl.actiefAchtergrond
    // Undefined gives the foreground back to the theme.
    U.Universal.foreground: actief ? Stijl.actiefTekst : undefined
    Accessible.name: text
}
