pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vededuvezi

// The education rows of a screen, one EducatiePaneel per EducatieRij, in either form:
// - one list: `items`, the view model's ObjectLijst of rows (or an array of them);
// - two levels: `niveaus`, the view model's EducatieNiveaus: the radio buttons "for the
//   astrologer" and "for beginners" over the list of the level chosen; only the other list
//   is hidden, a choice writes `toonBeginner` and nothing else.
// The rows keep their own open state; the list keeps none. EducatieTab puts it in a tab.
Column {
    id: lijst
    property var items: null
    property var niveaus: null

    component Rijen: Column {
        id: rijen
        property var model: null
        Repeater {
            model: rijen.model
            EducatiePaneel {
                required property var modelData
                rij: modelData
                width: rijen.width
            }
        }
    }

    readonly property real breedte: width - leftPadding - rightPadding
    spacing: 0

    Row {
        objectName: "educatieNiveaus"
        visible: !!lijst.niveaus
        spacing: 12
        bottomPadding: 4
        // Not checkable of their own: the view model's choice checks them, a click asks for it.
        RadioButton {
            objectName: "educatieAstroloog"
            text: Strings.EducatieAstroloog
            font.pixelSize: Stijl.tekstGrootte
            checkable: false
            autoExclusive: false
            checked: !!lijst.niveaus && lijst.niveaus.toonAstroloog
            onClicked: lijst.niveaus.toonBeginner = false
            Accessible.name: text
        }
        RadioButton {
            objectName: "educatieBeginner"
            text: Strings.EducatieBeginner
            font.pixelSize: Stijl.tekstGrootte
            checkable: false
            autoExclusive: false
            checked: !!lijst.niveaus && lijst.niveaus.toonBeginner
            onClicked: lijst.niveaus.toonBeginner = true
            Accessible.name: text
        }
    }
    Rijen {
        objectName: "educatieRijen"
        width: lijst.breedte
        visible: !lijst.niveaus
        model: lijst.niveaus ? null : lijst.items
    }
    Rijen {
        objectName: "educatieAstroloogRijen"
        width: lijst.breedte
        visible: !!lijst.niveaus && lijst.niveaus.toonAstroloog
        // Each level's rows are made while it is shown.
        model: !!lijst.niveaus && lijst.niveaus.toonAstroloog ? lijst.niveaus.astroloogItems : null
    }
    Rijen {
        objectName: "educatieBeginnerRijen"
        width: lijst.breedte
        visible: !!lijst.niveaus && lijst.niveaus.toonBeginner
        model: !!lijst.niveaus && lijst.niveaus.toonBeginner ? lijst.niveaus.beginnerItems : null
    }
}
