import QtQuick
import QtQuick.Controls
import Vededuvezi

// An action button of the persons management screen: runs its command while it may. While
// `toon` is false it keeps its place out of sight and out of reach (see BeheerPlek).
Button {
    required property Command command
    property bool toon: true
    font.pixelSize: Stijl.kleinGrootte
    enabled: toon && command.canExecute
    // Dimmed while its command may not run, as every plain button.
    opacity: !toon ? 0 : enabled ? 1 : 0.35
    onClicked: command.execute()
    Accessible.name: text
    Accessible.ignored: !toon
}
