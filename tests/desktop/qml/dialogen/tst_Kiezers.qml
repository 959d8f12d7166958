import QtQuick
import QtTest
import Vededuvezi

// What the program's windows need of this machine: every layout finds the modules it
// imports (the file dialog's folder list among them), and every picker opens.
TestCase {
    id: proef
    name: "Kiezers"
    when: windowShown

    Component { id: kiezer; BestandKiesDialog {} }

    function test_everyLayoutFindsTheModulesItImports() {
        const layouts = DialoogFabriek.layouts()
        verify(layouts.indexOf("qrc:/qt/qml/Vededuvezi/dialogen/BestandKiesDialog.qml") >= 0, layouts.join("\n"))
        verify(layouts.indexOf("qrc:/qt/qml/Vededuvezi/Vensterstijl/Button.qml") >= 0, layouts.join("\n"))
        const fouten = []
        for (const url of layouts) {
            const component = Qt.createComponent(url, Component.PreferSynchronous)
            if (component.status !== Component.Ready) fouten.push(component.errorString())
        }
        compare(fouten.join("\n"), "")
    }

    function test_everyPickerOpens_data() {
        return [
            { tag: "open a file", soort: BestandKiesDialogViewModel.Openen },
            { tag: "save a file", soort: BestandKiesDialogViewModel.Opslaan },
            { tag: "choose a folder", soort: BestandKiesDialogViewModel.Map },
        ]
    }
    function test_everyPickerOpens(data) {
        const vm = DialoogFabriek.bestandKiesDialog(data.soort)
        const w = createTemporaryObject(kiezer, null, { vm: vm, visible: true })
        verify(w !== null, "the picker did not load: see the warnings above")
        verify(w.visible)
        // It opens in a folder of the user's (the suggested name's folder, else the documents
        // or the home folder), not in the folder the program was started from; saving says so.
        compare(findChild(w.contentItem, "MapVeld").text, vm.padVan(vm.beginMap))
        if (data.soort === BestandKiesDialogViewModel.Opslaan)
            compare(findChild(w.contentItem, "KiesKnop").text, Strings.Opslaan)
    }
}
