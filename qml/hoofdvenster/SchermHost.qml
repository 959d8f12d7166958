import QtQuick
import QtQuick.Controls
import Vededuvezi

// A content host of the main window: shows `viewModel` with the layout its template names
// (SchermRegister: the layout named after the view model). A next view model of the same type keeps the layout on screen and only
// hands it the new view model; another type gets a new layout; none, or a type whose layout
// is not built, shows nothing.
//
// The host of the work area gives a screen it shows the keyboard while `neemtToetsenbord`
// holds, once what showed it has ended (a menu gives the keyboard back as it closes): the
// screen's first input, a text to type, a list to choose from, a number, a box to tick or a
// tab, in the order Tab goes; else its first control but the way back; else the screen
// itself. So what is typed reaches the new screen, and no longer what had the keyboard
// before (a row of the side bar, which a space would open).
Loader {
    id: host
    property QtObject viewModel
    property bool zijbalk: false
    property bool neemtToetsenbord: false

    function toon() {
        const bron = zijbalk ? SchermRegister.zijbalkLayoutVoor(viewModel) : SchermRegister.layoutVoor(viewModel)
        if (bron.toString() === "") {
            source = ""
        } else if (item !== null && source.toString() === bron.toString()) {
            item.vm = viewModel
        } else {
            setSource(bron, { vm: viewModel })
        }
        if (item !== null)
            Qt.callLater(host.geefToetsenbord)
    }

    function binnen(deel, geheel) {
        for (let i = deel; i !== null; i = i.parent)
            if (i === geheel)
                return true
        return false
    }

    function isInvoer(i) {
        if (i instanceof TextInput || i instanceof TextEdit)
            return !i.readOnly
        if (i instanceof ComboBox || i instanceof SpinBox || i instanceof Slider)
            return true
        return i instanceof AbstractButton && i.checkable
    }

    // The first input of the screen in the order of its tab chain; else its first control
    // that is not its back button; null for a screen without either.
    function eersteInvoer(scherm) {
        let terugval = null
        let i = scherm
        // A screen's chain is walked to its end once at most (a long table stops the walk).
        for (let stap = 0; stap < 400; ++stap) {
            i = i.nextItemInFocusChain(true)
            if (i === null || i === scherm || !binnen(i, scherm))
                break
            if (isInvoer(i))
                return i
            if (terugval === null && i.objectName !== "terugKnop")
                terugval = i
        }
        return terugval
    }

    function geefToetsenbord() {
        geefToetsenbordAan(item)
    }
    function geefToetsenbordAan(scherm) {
        if (!neemtToetsenbord || scherm === null || !scherm.visible || scherm.Window.window === null)
            return
        const doel = eersteInvoer(scherm)
        if (doel !== null)
            doel.forceActiveFocus(Qt.OtherFocusReason)
        else
            scherm.forceActiveFocus(Qt.OtherFocusReason)
    }

    onViewModelChanged: toon()
    Component.onCompleted: toon()
}
