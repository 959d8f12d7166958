import QtQuick
import QtQuick.Shapes

// One of the style's icon geometries, drawn in `kleur` and scaled from its 24 × 24 grid.
Item {
    id: icoon
    property string geometrie
    property color kleur: "black"
    implicitWidth: 16
    implicitHeight: 16
    // Qt 6.4 has only the geometry renderer; multisampling smooths its edges.
    layer.enabled: true
    layer.samples: 4

    Shape {
        anchors.fill: parent
        transform: Scale { xScale: icoon.width / 24; yScale: icoon.height / 24 }
        ShapePath {
            fillColor: icoon.kleur
            strokeColor: "transparent"
            PathSvg { path: icoon.geometrie }
        }
    }
}
