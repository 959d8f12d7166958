import QtQuick
import Vededuvezi

// A content host of the main window: shows `viewModel` with the layout its template names
// (SchermRegister: the layout named after the view model). A next view model of the same type keeps the layout on screen and only
// hands it the new view model; another type gets a new layout; none, or a type whose layout
// is not built, shows nothing.
Loader {
    id: host
    property QtObject viewModel
    property bool zijbalk: false

    function toon() {
        const bron = zijbalk ? SchermRegister.zijbalkLayoutVoor(viewModel) : SchermRegister.layoutVoor(viewModel)
        if (bron.toString() === "") {
            source = ""
        } else if (item !== null && source.toString() === bron.toString()) {
            item.vm = viewModel
        } else {
            setSource(bron, { vm: viewModel })
        }
    }

    onViewModelChanged: toon()
    Component.onCompleted: toon()
}
