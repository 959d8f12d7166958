import QtQuick
import QtQuick.Controls
import Vededuvezi

// The content of a TabBalk: its tabs in a row that scrolls where they do not fit, with an
// arrow at either end (TabBalk says what the row does).
Item {
    id: drager
    required property TabBar balk
    // Measured against the whole row, not the list that the arrows narrow.
    readonly property bool looptOver: lijst.contentWidth > drager.width + 1
    onLooptOverChanged: lijst.toonHuidig()
    implicitHeight: lijst.contentHeight
    ListView {
        id: lijst
        objectName: "tabLijst"
        anchors.fill: parent
        anchors.leftMargin: drager.looptOver ? links.width : 0
        anchors.rightMargin: drager.looptOver ? rechts.width : 0
        clip: drager.looptOver
        model: drager.balk.contentModel
        currentIndex: drager.balk.currentIndex
        spacing: drager.balk.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.AutoFlickIfNeeded
        highlightMoveDuration: 100
        highlightRangeMode: drager.looptOver ? ListView.ApplyRange : ListView.NoHighlightRange
        preferredHighlightBegin: 24
        preferredHighlightEnd: width - 24
        // The highlight range follows a change of the current tab; a row that becomes
        // wider or narrower (the window, the language, the tabs' texts) brings it into
        // view again, and a row that fits again starts at its first tab (the range may
        // have moved it while the row was still being laid out).
        // After the arrows, the wheel or a drag moved the row, a change of its measured length
        // (the list view measures tabs as they come into view) leaves it where the user put
        // it; a new current tab or a new width brings the current tab back.
        property bool handmatig: false
        function toonHuidig() {
            if (!drager.looptOver) contentX = originX
            else if (currentIndex >= 0) positionViewAtIndex(currentIndex, ListView.Contain)
        }
        onCurrentIndexChanged: handmatig = false
        onMovementStarted: handmatig = true
        onWidthChanged: {
            handmatig = false
            toonHuidig()
        }
        onContentWidthChanged: if (!handmatig || !drager.looptOver) toonHuidig()
        // Within the row's own extent, which need not start at 0: a list view whose first
        // tabs change width after they are laid out (their texts arrive, a tab is hidden)
        // moves its origin instead of the tabs after them.
        function schuif(stap) {
            handmatig = true
            const maxX = originX + Math.max(0, contentWidth - width)
            contentX = Math.min(maxX, Math.max(originX, contentX + stap))
        }
        WheelHandler {
            acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
            onWheel: (event) => lijst.schuif(-(event.angleDelta.y !== 0 ? event.angleDelta.y : event.angleDelta.x) / 2)
        }
    }
    ToolButton {
        id: links
        objectName: "tabsLinks"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: parent.height
        padding: 0
        visible: drager.looptOver
        enabled: !lijst.atXBeginning
        text: "\u25C0"
        font.pixelSize: Stijl.kleinGrootte
        focusPolicy: Qt.NoFocus
        Accessible.name: Strings.ButtonVorige
        onClicked: lijst.schuif(-lijst.width * 0.75)
    }
    ToolButton {
        id: rechts
        objectName: "tabsRechts"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: parent.height
        padding: 0
        visible: drager.looptOver
        enabled: !lijst.atXEnd
        text: "\u25B6"
        font.pixelSize: Stijl.kleinGrootte
        focusPolicy: Qt.NoFocus
        Accessible.name: Strings.ButtonVolgende
        onClicked: lijst.schuif(lijst.width * 0.75)
    }
}
