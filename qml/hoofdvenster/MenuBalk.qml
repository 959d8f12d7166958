pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// The menu bar of the main window, built from the window's menu rows (vm.menu): a menu per
// row with its entries, separators and sub-menus. An entry runs its command with its
// parameter and is enabled while the command can run; a menu is enabled while the window
// property its row names holds. Texts come from the catalogue, the language names as written.
// The bar holds the menus from the start; a menu makes its entries and sub-menus the first
// time it opens (or is asked for them with `vulMenu`), so the start builds none of the
// entries it does not show.
//
// The bar does as desktop menu bars do, and keeps that state itself (`open`, `toetsenbord`):
// - a press on a title opens its menu, a second press closes it; a press on another title
//   closes the open menu and opens that one; while a menu is open, pointing at another title
//   opens that one (and a press on it then keeps it open);
// - Escape closes the menu and leaves no title highlighted; the next press opens again;
// - F10 puts the keyboard on the bar (the first title), Left and Right go along the titles
//   (and, while a menu is open, from menu to menu), Down, Enter and Space open the menu with
//   its first entry chosen, Escape and F10 give the keyboard back where it was, and so does
//   choosing an entry;
// - a menu opens below its title (one taller than the room there scrolls) at its top.
Rectangle {
    id: balk
    objectName: "menuBalk"
    required property MainWindowViewModel vm
    readonly property var s: vm.Strings

    // The menus of the bar in their order, and the number of them.
    property var menus: []
    readonly property int count: menus.length
    // The index of the open menu; -1 while none is.
    property int open: -1
    // The menu was opened by pointing at its title while another was open.
    property bool geopendDoorWijzen: false
    // The keyboard is on the bar (F10): the title with the focus is highlighted.
    property bool toetsenbord: false
    // Where the keyboard was before F10.
    property Item vorigeFocus: null
    // An entry was chosen: the menu that closes for it gives the keyboard back.
    property bool gekozen: false

    // Once the focus has settled after a title lost it: off the bar unless a menu or another
    // title took it.
    Timer {
        id: toetsenbordWegUitstel
        interval: 0
        onTriggered: {
            if (balk.open < 0 && balk.titelMetFocus() < 0)
                balk.toetsenbord = false
        }
    }

    implicitHeight: Math.max(40, titels.implicitHeight)
    implicitWidth: titels.implicitWidth
    color: balk.U.Universal.chromeMediumColor

    // The menu and the title at `i`, as a MenuBar gives them.
    function menuAt(i) {
        return i >= 0 && i < menus.length ? menus[i] : null
    }
    function itemAt(i) {
        return i >= 0 && i < titelHerhaler.count ? titelHerhaler.itemAt(i) : null
    }

    function tekstVan(rij) {
        return rij.letterlijk ? rij.tekst : balk.s[rij.tekst]
    }

    Component {
        id: menuVorm
        VensterMenu {
            id: menuZelf
            required property var rij
            // A menu of the bar rather than a sub-menu.
            property bool opBalk: false
            objectName: rij.naam
            title: balk.tekstVan(rij)
            enabled: rij.aan === "" || balk.vm[rij.aan]
            // A press on its own title is the title's to answer (it closes the menu).
            closePolicy: opBalk ? Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                                : Popup.CloseOnEscape | Popup.CloseOnPressOutside
            onAboutToShow: balk.vulMenu(this)
            onClosed: if (opBalk) balk.menuGesloten(menuZelf)
        }
    }
    // The keys of a menu of the bar, from menu to menu while it is open: shortcuts of the
    // menu itself, so that they count while it is on top. An open sub-menu keeps Left and
    // Right for itself, and so does an entry that opens one (Right opens it). Made for the
    // menus of the bar only: a shortcut inside a sub-menu that has not been shown has no
    // window to be matched against.
    Component {
        id: menuToetsenVorm
        QtObject {
            id: toetsen
            required property VensterMenu menu
            property list<QtObject> sneltoetsen: [
                Shortcut {
                    sequence: "Left"
                    context: Qt.WindowShortcut
                    enabled: toetsen.menu.opened
                    onActivated: balk.openMenu(balk.buur(balk.open, -1), balk.toetsenbord)
                },
                Shortcut {
                    sequence: "Right"
                    context: Qt.WindowShortcut
                    enabled: {
                        if (!toetsen.menu.opened)
                            return false
                        const item = toetsen.menu.itemAt(toetsen.menu.currentIndex)
                        return !(item && item.subMenu)
                    }
                    onActivated: balk.openMenu(balk.buur(balk.open, 1), balk.toetsenbord)
                },
                // F10 leaves the menus as it leaves the bar (the bar's own F10 waits while one is open).
                Shortcut {
                    sequence: "F10"
                    context: Qt.WindowShortcut
                    enabled: toetsen.menu.opened
                    onActivated: balk.geefToetsenbordTerug()
                }
            ]
        }
    }
    Component {
        id: optieVorm
        MenuOptie {
            required property var rij
            text: balk.tekstVan(rij)
            commando: balk.vm.commando(rij.commando)
            parameter: rij.parameter
            onTriggered: balk.gekozen = true
        }
    }
    Component {
        id: scheidingVorm
        MenuSeparator {}
    }

    // Gives a menu of the bar its entries, its sub-menus with theirs, once.
    function vulMenu(menu) {
        if (menu.count === 0 && menu.rij.items.length > 0)
            vul(menu, menu.rij.items)
    }

    function vul(menu, rijen) {
        for (const rij of rijen) {
            if (rij.soort === "scheiding") {
                menu.addItem(scheidingVorm.createObject(balk))
            } else if (rij.soort === "menu") {
                const sub = menuVorm.createObject(balk, { rij: rij })
                vul(sub, rij.items)
                menu.addMenu(sub)
            } else {
                menu.addItem(optieVorm.createObject(balk, { rij: rij }))
            }
        }
    }

    // ---- Opening and closing ------------------------------------------------------------------

    // Opens menu `i` under its title, the open one closed first; `eersteKiezen` chooses its
    // first entry (the keyboard's way in).
    function openMenu(i, eersteKiezen) {
        const menu = menuAt(i)
        const titel = itemAt(i)
        if (!menu || !titel || !menu.enabled)
            return
        if (open >= 0 && open !== i) {
            const vorig = menuAt(open)
            open = -1
            vorig.close()
        }
        open = i
        gekozen = false
        vulMenu(menu)
        // The menu stays below its title: one taller than the room there scrolls.
        menu.topMargin = titel.mapToItem(null, 0, titel.height).y
        menu.popup(titel, 0, titel.height)
        if (eersteKiezen) {
            for (let k = 0; k < menu.count; ++k) {
                const item = menu.itemAt(k)
                if (item && item.enabled && !(item instanceof MenuSeparator)) {
                    menu.currentIndex = k
                    break
                }
            }
        }
    }

    function sluitMenu() {
        if (open < 0)
            return
        const menu = menuAt(open)
        open = -1
        menu.close()
    }

    // A menu of the bar closed, by Escape, by an entry chosen or by a press outside it. After
    // a choice the keyboard leaves the bar; after Escape it is back on the menu's title.
    function menuGesloten(menu) {
        const keuze = gekozen
        gekozen = false
        if (open < 0 || menuAt(open) !== menu)
            return
        const i = open
        open = -1
        geopendDoorWijzen = false
        if (toetsenbord && keuze)
            geefToetsenbordTerug()
        else if (toetsenbord)
            itemAt(i).forceActiveFocus(Qt.ShortcutFocusReason)
    }

    function drukOpTitel(i) {
        if (open === i) {
            // Pointing opened it: the press is the user's choice of it.
            if (geopendDoorWijzen) {
                geopendDoorWijzen = false
                return
            }
            sluitMenu()
            return
        }
        geopendDoorWijzen = false
        openMenu(i, false)
    }

    function wijsTitelAan(i) {
        if (open < 0 || open === i || !menuAt(i).enabled)
            return
        openMenu(i, false)
        geopendDoorWijzen = true
    }

    // ---- The keyboard -----------------------------------------------------------------------

    // The next title from `i` in direction `stap` whose menu can open, round the bar.
    function buur(i, stap) {
        for (let n = 1; n <= count; ++n) {
            const j = ((i + stap * n) % count + count) % count
            if (menuAt(j).enabled)
                return j
        }
        return i
    }

    function neemToetsenbord() {
        const eerste = buur(-1, 1)
        if (count === 0 || !menuAt(eerste).enabled)
            return
        vorigeFocus = Window.window ? Window.window.activeFocusItem : null
        toetsenbord = true
        itemAt(eerste).forceActiveFocus(Qt.ShortcutFocusReason)
    }

    function geefToetsenbordTerug() {
        sluitMenu()
        toetsenbord = false
        // Back to the control that had it, else to the window's content.
        const terug = vorigeFocus
        vorigeFocus = null
        if (terug && (!Window.window || terug !== Window.window.contentItem)) {
            terug.forceActiveFocus(Qt.ShortcutFocusReason)
        } else {
            const titel = titelMetFocus()
            if (titel >= 0)
                itemAt(titel).focus = false
        }
    }

    function titelMetFocus() {
        for (let i = 0; i < count; ++i)
            if (itemAt(i).activeFocus)
                return i
        return -1
    }

    Shortcut {
        sequence: "F10"
        context: Qt.WindowShortcut
        onActivated: balk.toetsenbord || balk.open >= 0 ? balk.geefToetsenbordTerug() : balk.neemToetsenbord()
    }
    Row {
        id: titels
        height: parent.height
        Repeater {
            id: titelHerhaler
            model: balk.menus
            delegate: MenuBarItem {
                id: titel
                required property VensterMenu modelData
                required property int index
                height: titels.height
                menu: modelData
                text: modelData.title
                enabled: modelData.enabled
                focusPolicy: Qt.NoFocus
                highlighted: balk.open === index || (balk.toetsenbord && activeFocus)
                Accessible.name: text
                Accessible.role: Accessible.MenuItem
                onPressed: balk.drukOpTitel(index)
                onHoveredChanged: if (hovered) balk.wijsTitelAan(index)
                Keys.onLeftPressed: balk.itemAt(balk.buur(index, -1)).forceActiveFocus(Qt.ShortcutFocusReason)
                Keys.onRightPressed: balk.itemAt(balk.buur(index, 1)).forceActiveFocus(Qt.ShortcutFocusReason)
                Keys.onDownPressed: balk.openMenu(index, true)
                Keys.onReturnPressed: balk.openMenu(index, true)
                Keys.onEnterPressed: balk.openMenu(index, true)
                Keys.onSpacePressed: balk.openMenu(index, true)
                Keys.onEscapePressed: balk.geefToetsenbordTerug()
                // The keyboard left the bar some other way (a click elsewhere).
                onActiveFocusChanged: {
                    if (!activeFocus && balk.toetsenbord && balk.open < 0 && balk.titelMetFocus() < 0)
                        toetsenbordWegUitstel.restart()
                }
            }
        }
    }

    Component.onCompleted: {
        const gemaakt = []
        for (const rij of vm.menu) {
            const menu = menuVorm.createObject(balk, { rij: rij, opBalk: true })
            menuToetsenVorm.createObject(menu, { menu: menu })
            gemaakt.push(menu)
        }
        menus = gemaakt
    }
}
