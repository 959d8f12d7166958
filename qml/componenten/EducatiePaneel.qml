pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// One education panel: a toggle over the full width with "▶" (closed) or "▼" (open) and the
// title, and while open a box (corner radius 3, the theme's lighter neutral background) with
// its paragraphs: selectable texts at size 12, headings as AlineaKop. `rij` is the panel's
// EducatieRij (`titel`, `isGeopend`, `alineas`); the toggle writes its `isGeopend`. Items placed
// inside the panel (`voorTekst`, its default property) stand above the paragraphs while the panel
// is open (a picture with its caption); they are the caller's own, made in the caller's context.
//
//   Repeater { model: vm.educatieAstroloogItems
//              EducatiePaneel { required property var modelData; rij: modelData; width: parent.width } }
Column {
    id: root
    property var rij: null
    default property alias voorTekst: voorTekstPlek.data
    readonly property bool geopend: rij !== null && rij.isGeopend
    readonly property string titel: rij !== null ? rij.titel : ""

    spacing: 0
    topPadding: 2
    bottomPadding: 2

    Button {
        id: knop
        objectName: "educatieKnop"
        width: root.width
        checkable: true
        checked: root.geopend
        onToggled: if (root.rij !== null) root.rij.isGeopend = checked
        leftPadding: 8
        rightPadding: 8
        topPadding: 6
        bottomPadding: 6
        Accessible.name: root.titel
        contentItem: Row {
            spacing: 6
            Text {
                objectName: "educatiePijl"
                text: root.geopend ? "\u25BC" : "\u25B6"
                font.pixelSize: Stijl.tabelGrootte
                color: knop.U.Universal.foreground
                anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                objectName: "educatieTitel"
                text: root.titel
                font.pixelSize: Stijl.tekstGrootte
                color: knop.U.Universal.foreground
                width: knop.availableWidth - 22
                wrapMode: Text.Wrap
            }
        }
        background: Rectangle {
            color: knop.down ? knop.U.Universal.baseMediumLowColor
                 : knop.hovered ? knop.U.Universal.baseLowColor : knop.U.Universal.chromeLowColor
            border.width: knop.visualFocus ? 2 : 0
            border.color: knop.U.Universal.baseHighColor
        }
    }

    Item { width: 1; height: 4; visible: root.geopend }

    Rectangle {
        objectName: "educatieInhoud"
        visible: root.geopend
        width: root.width
        height: alineaKolom.implicitHeight + 16
        radius: 3
        color: knop.U.Universal.chromeMediumLowColor
        Column {
            id: alineaKolom
            x: 12
            y: 8
            width: parent.width - 24
            spacing: 0
            Column {
                id: voorTekstPlek
                objectName: "educatieVoorTekst"
                width: alineaKolom.width
                visible: root.geopend
            }
            // The paragraphs are made while the row is open: most rows of a list stay closed.
            Repeater {
                model: root.geopend ? root.rij.alineas : []
                Item {
                    id: alinea
                    required property var modelData
                    width: alineaKolom.width
                    height: (modelData.isKop ? kop.implicitHeight : tekst.implicitHeight) + 4
                    AlineaKop {
                        id: kop
                        objectName: "educatieKop"
                        visible: alinea.modelData.isKop
                        width: parent.width
                        text: alinea.modelData.tekst
                        font.pixelSize: Stijl.tekstGrootte
                        opacity: 0.85
                    }
                    TextEdit {
                        id: tekst
                        objectName: "educatieAlinea"
                        visible: !alinea.modelData.isKop
                        width: parent.width
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        text: alinea.modelData.tekst
                        font.pixelSize: Stijl.tekstGrootte
                        opacity: 0.85
                        color: knop.U.Universal.foreground
                    }
                }
            }
        }
    }
}
