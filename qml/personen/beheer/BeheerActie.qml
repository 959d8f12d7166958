import QtQuick
import QtQuick.Controls
import Vededuvezi

// An action button of the persons management screen: runs its command while it may.
Button {
    required property Command command
    font.pixelSize: Stijl.kleinGrootte
    enabled: command.canExecute
    onClicked: command.execute()
    Accessible.name: text
}
