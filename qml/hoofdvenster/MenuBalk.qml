pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vededuvezi

// The menu bar of the main window, built from the window's menu rows (vm.menu): a menu per
// row with its entries, separators and sub-menus. An entry runs its command with its
// parameter and is enabled while the command can run; a menu is enabled while the window
// property its row names holds. Texts come from the catalogue, the language names as written.
// The bar holds the menus from the start; a menu makes its entries and sub-menus the first
// time it opens (or is asked for them with `vulMenu`), so the start builds none of the
// entries it does not show.
MenuBar {
    id: balk
    objectName: "menuBalk"
    required property MainWindowViewModel vm
    readonly property var s: vm.Strings

    delegate: MenuBarItem {
        enabled: menu.enabled
        Accessible.name: text
    }

    function tekstVan(rij) {
        return rij.letterlijk ? rij.tekst : balk.s[rij.tekst]
    }

    Component {
        id: menuVorm
        VensterMenu {
            required property var rij
            objectName: rij.naam
            title: balk.tekstVan(rij)
            enabled: rij.aan === "" || balk.vm[rij.aan]
            onAboutToShow: balk.vulMenu(this)
        }
    }
    Component {
        id: optieVorm
        MenuOptie {
            required property var rij
            text: balk.tekstVan(rij)
            commando: balk.vm.commando(rij.commando)
            parameter: rij.parameter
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

    Component.onCompleted: {
        for (const rij of vm.menu)
            balk.addMenu(menuVorm.createObject(balk, { rij: rij }))
    }
}
