import QtQuick
import QtQuick.Controls

// The tab row of a screen, aligned left and transparent; its pages sit in a TabInhoud.
TabBar {
    padding: 0
    spacing: 0
    background: Item {}
}
