import QtQuick
import QtQuick.Controls
import Vededuvezi

// The window every modal dialog is built on: fixed size, the dialog's title, and its
// close control as "no answer". The view model is the dialog's DialoogViewModel.
ApplicationWindow {
    id: venster
    property DialoogViewModel dialoog

    title: dialoog ? dialoog.titel : ""
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    flags: Qt.Dialog

    onClosing: if (dialoog) dialoog.sluit()
}
