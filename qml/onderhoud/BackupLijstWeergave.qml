pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The backups of a maintenance window, newest first: one row each with its time, its size
// and why it was made; a click chooses it for a restore. The list shows at most
// `maximaleHoogte` and scrolls beyond that.
ListView {
    id: lijst
    required property BackupLijst backups
    property int maximaleHoogte: 240
    // Every row is as high, so the list knows its height before it has made its rows.
    readonly property int rijHoogte: 30

    objectName: "backupLijst"
    model: backups
    clip: true
    implicitHeight: Math.min(count * rijHoogte, maximaleHoogte)
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
    activeFocusOnTab: true
    Accessible.role: Accessible.List
    Keys.onUpPressed: if (lijst.backups.gekozen > 0) lijst.backups.gekozen = lijst.backups.gekozen - 1
    Keys.onDownPressed: lijst.backups.gekozen = Math.min(lijst.count - 1, lijst.backups.gekozen + 1)

    delegate: ItemDelegate {
        id: rij
        required property var modelData
        required property int index
        objectName: "backup_" + index
        width: lijst.width
        height: lijst.rijHoogte
        highlighted: lijst.backups.gekozen === index
        padding: 4
        leftPadding: 8
        Accessible.name: rij.modelData.omschrijving
        onClicked: {
            lijst.backups.gekozen = rij.index
            lijst.forceActiveFocus()
        }
        contentItem: RowLayout {
            spacing: 8
            Label {
                text: rij.modelData.tijdstip
                font.pixelSize: Stijl.tekstGrootte
                Layout.preferredWidth: 160
            }
            Label {
                objectName: "grootte"
                text: rij.modelData.grootte
                font.pixelSize: Stijl.tekstGrootte
                opacity: 0.6
                horizontalAlignment: Text.AlignRight
                Layout.preferredWidth: 100
            }
            Label {
                text: rij.modelData.reden
                font.pixelSize: Stijl.tekstGrootte
                opacity: 0.6
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignRight
                Layout.fillWidth: true
            }
        }
    }
}
