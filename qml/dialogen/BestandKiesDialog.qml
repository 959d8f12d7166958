import QtQuick
import QtQuick.Dialogs
import Vededuvezi

// The file and folder pickers: Qt's file dialog for opening and saving, its folder
// dialog for folders; cancelling is no answer. open() says whether the picker opened, and
// the host reports one that did not. Qt's dialog is its own implementation in QML, which
// imports modules of its own (Qt.labs.folderlistmodel): without them Qt only logs the
// failure and the dialog stays shut, or (a file dialog of Qt 6.4) ends the program. So the
// implementation is loaded here first, from where Qt loads it, and the dialog opened only
// when it loads.
Item {
    id: kiezer
    required property BestandKiesDialogViewModel vm
    property var parentWindow: null

    // The dialogs themselves, for the layout tests.
    readonly property alias bestandDialoog: bestandDialoog
    readonly property alias mapDialoog: mapDialoog

    readonly property string implementaties: "qrc:/qt-project.org/imports/QtQuick/Dialogs/quickimpl/qml/"

    function open() {
        const isMap = vm.soort === BestandKiesDialogViewModel.Map
        const implementatie = Qt.createComponent(implementaties + (isMap ? "FolderDialog.qml" : "FileDialog.qml"))
        if (implementatie.status !== Component.Ready) {
            console.warn(implementatie.errorString())
            return false
        }
        const dialoog = isMap ? mapDialoog : bestandDialoog
        dialoog.open()
        return dialoog.visible
    }

    FileDialog {
        id: bestandDialoog
        title: kiezer.vm.titel
        parentWindow: kiezer.parentWindow
        fileMode: kiezer.vm.soort === BestandKiesDialogViewModel.Opslaan ? FileDialog.SaveFile : FileDialog.OpenFile
        // Qt 6.4's own dialog says "Open" in either mode.
        acceptLabel: kiezer.vm.soort === BestandKiesDialogViewModel.Opslaan ? Strings.Opslaan : ""
        nameFilters: kiezer.vm.filters
        defaultSuffix: kiezer.vm.standaardExtensie
        currentFolder: kiezer.vm.beginMap
        currentFile: kiezer.vm.voorgesteldBestand
        onAccepted: kiezer.vm.kies(selectedFile, currentFolder)
        onRejected: kiezer.vm.sluit()
    }
    FolderDialog {
        id: mapDialoog
        title: kiezer.vm.titel
        parentWindow: kiezer.parentWindow
        currentFolder: kiezer.vm.beginMap
        onAccepted: kiezer.vm.kies(selectedFolder)
        onRejected: kiezer.vm.sluit()
    }
}
