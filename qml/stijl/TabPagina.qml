import QtQuick
import QtQuick.Layouts

// A page of a StackLayout that is made when it is first shown and kept from then on, so a
// screen of many tabs opens with only the tab on show built. The page fills it:
//   StackLayout { TabPagina { pagina: Component { ColumnLayout { … } } } }
// (Made by a Repeater, which makes a component of a bound layout in its own context.)
Item {
    id: tab
    property Component pagina
    property bool getoond: false
    readonly property bool opTab: StackLayout.isCurrentItem
    onOpTabChanged: if (opTab) getoond = true
    Component.onCompleted: if (opTab) getoond = true

    Repeater {
        model: tab.getoond ? 1 : 0
        delegate: tab.pagina
        onItemAdded: (index, item) => item.anchors.fill = tab
    }
}
