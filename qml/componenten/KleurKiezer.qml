pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Universal as U

// A palette of colour swatches opened under a swatch of a colour row; a choice hands its
// "#RRGGBB" text to `gekozen` and closes the palette. The swatches come from the screen's
// view model (`kleuren`, the program's palette); what the palette lacks is typed as a hex
// text beside the row's swatch.
//
//   KleurKiezer { id: kiezer; kleuren: vm.paletKleuren; onGekozen: (k) => rij.kleur = k }
//   ... onClicked: kiezer.toonOnder(staal, scherm)
Popup {
    id: kiezer
    objectName: "kleurKiezer"
    property var kleuren: []
    signal gekozen(string kleur)
    padding: 8

    // Opens under `staal`, kept inside `binnen`.
    function toonOnder(staal, binnen) {
        const p = staal.mapToItem(binnen, 0, staal.height + 4)
        kiezer.x = Math.min(p.x, binnen.width - kiezer.width - 8)
        kiezer.y = Math.min(p.y, binnen.height - kiezer.height - 8)
        kiezer.open()
    }

    // The swatches are the popup's content (its one child sizes it).
    Grid {
        columns: 8
        spacing: 4
        Repeater {
            model: kiezer.kleuren
            delegate: AbstractButton {
                id: staal
                required property string modelData
                objectName: "paletStaal"
                implicitWidth: 24
                implicitHeight: 24
                Accessible.name: modelData
                background: Rectangle {
                    radius: 3
                    color: staal.modelData
                    border.width: staal.hovered || staal.activeFocus ? 2 : 1
                    border.color: kiezer.U.Universal.baseMediumColor
                }
                onClicked: {
                    kiezer.gekozen(staal.modelData)
                    kiezer.close()
                }
            }
        }
    }
}
