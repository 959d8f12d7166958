import QtQuick
import QtQuick.Controls
import Vededuvezi

// The question of a horary chart, bound to its UurhoekSoort `soort`.
GroupBox {
    id: groep
    required property var soort

    title: Strings.UurhoekVraag
    TextArea {
        objectName: "vraag"
        anchors.left: parent.left
        anchors.right: parent.right
        // At least three lines; the group grows with the text.
        implicitHeight: Math.max(72, contentHeight + topPadding + bottomPadding)
        wrapMode: TextEdit.Wrap
        placeholderText: Strings.UurhoekVraagPlaceholder
        Accessible.name: Strings.UurhoekVraag
        text: groep.soort.vraagTekst
        onTextChanged: if (text !== groep.soort.vraagTekst) groep.soort.vraagTekst = text
    }
}
