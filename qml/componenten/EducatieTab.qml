import QtQuick
import QtQuick.Controls
import Vededuvezi

// The education tab of a screen: its EducatieLijst (`items` for one list, `niveaus` for two
// levels) in a view that scrolls up and down, 12/8/12/12 from the tab's edges.
//
//   EducatieTab { niveaus: vm.educatie }
ScrollView {
    id: tab
    property alias items: lijst.items
    property alias niveaus: lijst.niveaus

    clip: true
    contentWidth: availableWidth
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    EducatieLijst {
        id: lijst
        width: tab.availableWidth
        leftPadding: 12
        rightPadding: 12
        topPadding: 8
        bottomPadding: 12
    }
}
