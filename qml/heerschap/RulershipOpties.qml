import QtQuick
import QtQuick.Controls
import Vededuvezi

// The three rulership switches every rulership screen shows, in its header and on its
// settings tab; both places write the same view-model members. Compact, so that the header
// of a low window keeps room for the tables.
Flow {
    id: opties
    required property RulershipBaseViewModel vm
    property bool metTooltips: true
    property string naamVoorvoegsel: ""
    spacing: 12

    CheckBox {
        objectName: opties.naamVoorvoegsel + "moderneHeersers"
        text: opties.vm.Strings.LabelModerneHeersers
        font.pixelSize: Stijl.kleinGrootte
        topPadding: 2
        bottomPadding: 2
        checked: opties.vm.gebruikModerneHeersers
        onToggled: opties.vm.gebruikModerneHeersers = checked
        ToolTip.visible: opties.metTooltips && hovered
        ToolTip.text: opties.vm.Strings.HeersersModerneHeersersTooltip
        Accessible.name: text
    }
    CheckBox {
        objectName: opties.naamVoorvoegsel + "buitenplaneten"
        text: opties.vm.Strings.LabelBuitenplanetenAlsHeersers
        font.pixelSize: Stijl.kleinGrootte
        topPadding: 2
        bottomPadding: 2
        checked: opties.vm.buitenplanetenAlsHeersers
        onToggled: opties.vm.buitenplanetenAlsHeersers = checked
        ToolTip.visible: hovered
        ToolTip.text: opties.vm.Strings.HeersersBuitenplanetenTooltip
        Accessible.name: text
    }
    CheckBox {
        objectName: opties.naamVoorvoegsel + "ptolemaeischeTermen"
        text: opties.vm.Strings.HeersersGebruikPtolemaeischeTermen
        font.pixelSize: Stijl.kleinGrootte
        topPadding: 2
        bottomPadding: 2
        checked: opties.vm.gebruikPtolemaeischeTermen
        onToggled: opties.vm.gebruikPtolemaeischeTermen = checked
        ToolTip.visible: opties.metTooltips && hovered
        ToolTip.text: opties.vm.Strings.HeersersTermenTooltip
        Accessible.name: text
    }
}
