import QtQuick
import QtQuick.Dialogs
import Vededuvezi

// The file and folder pickers: Qt's file dialog for opening and saving, its folder
// dialog for folders; cancelling is no answer. open() says whether the picker opened: Qt
// only logs a dialog whose implementation does not load, and the host reports it.
Item {
    id: kiezer
    required property BestandKiesDialogViewModel vm
    property var parentWindow: null

    function open() {
        const dialoog = vm.soort === BestandKiesDialogViewModel.Map ? mapDialoog : bestandDialoog
        dialoog.open()
        return dialoog.visible
    }

    FileDialog {
        id: bestandDialoog
        title: kiezer.vm.titel
        parentWindow: kiezer.parentWindow
        fileMode: kiezer.vm.soort === BestandKiesDialogViewModel.Opslaan ? FileDialog.SaveFile : FileDialog.OpenFile
        nameFilters: kiezer.vm.filters
        defaultSuffix: kiezer.vm.standaardExtensie
        currentFile: kiezer.vm.voorgesteldeNaam.length > 0 ? "file:" + kiezer.vm.voorgesteldeNaam : ""
        onAccepted: kiezer.vm.kies(selectedFile)
        onRejected: kiezer.vm.sluit()
    }
    FolderDialog {
        id: mapDialoog
        title: kiezer.vm.titel
        parentWindow: kiezer.parentWindow
        onAccepted: kiezer.vm.kies(selectedFolder)
        onRejected: kiezer.vm.sluit()
    }
}
