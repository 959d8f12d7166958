import QtQuick
import QtQuick.Controls

// The tab row of a screen, aligned left and transparent; its pages sit in a TabInhoud.
// Where the tabs do not fit (a narrow window, a long language) the row scrolls: an arrow at
// either end moves it by most of its width, a drag or the wheel moves it too, and the
// selected tab is always brought into view.
TabBar {
    id: balk
    padding: 0
    spacing: 0
    background: Item {}

    // Whether the tabs are wider than the row, which then scrolls.
    readonly property bool looptOver: (contentItem as TabRij)?.looptOver ?? false

    contentItem: TabRij { balk: balk }
}
