import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// A screen is called by its menu's name: chosen from its menu, the screen's title band and
// the window's title (the program's name before it, and the person where the screen is of a
// chart) read the entry's text, in each language.
TestCase {
    id: test
    name: "SchermNamen"
    when: windowShown

    Component { id: hoofd; MainWindow {} }

    function cleanup() { TestFabriek.zetTaal("nl") }

    function test_hetSchermHeetNaarZijnMenu_data() {
        const uit = []
        // Menu 3 is Settings, menu 4 View; the entries are counted with their separators.
        for (const taal of ["nl", "en", "de", "fr"])
            // (The chart wheel settings and chart + transits take services the fakes of this
            // window lack; their own tests hold their titles.)
            for (const r of [{ naam: "symbolen", menu: 3, item: 2, persoon: false },
                             { naam: "aspecten", menu: 3, item: 4, persoon: false },
                             { naam: "kleuren", menu: 3, item: 6, persoon: false }])
                uit.push({ tag: r.naam + " " + taal, taal: taal, menu: r.menu, item: r.item, persoon: r.persoon })
        return uit
    }
    function test_hetSchermHeetNaarZijnMenu(d) {
        const w = createTemporaryObject(hoofd, null, { vm: HoofdvensterFabriek.venster("Geboortekaart", true), visible: true })
        waitForRendering(w.contentItem)
        HoofdvensterFabriek.zetTaal(d.taal)
        HoofdvensterFabriek.draai()
        const menu = w.menuBar.menuAt(d.menu)
        w.menuBar.vulMenu(menu)
        const item = menu.itemAt(d.item)
        const naam = item.text.replace(/(\u2026|\.\.\.)$/, "")
        item.triggered()
        // Some screens open after their loading, on the window's pool.
        tryVerify(() => {
            HoofdvensterFabriek.draai()
            return findChild(w.contentItem, "titel") !== null
        }, 5000, "a title band")
        const titel = findChild(w.contentItem, "titel")
        tryCompare(titel, "text", naam)
        const bijnaam = d.persoon ? " \u2014 Anna Jansen" : ""
        compare(w.title, "Sternwald \u2014 " + naam + bijnaam)
        if (d.persoon)
            compare(findChild(w.contentItem, "naam").text, "Anna Jansen")
    }
}
