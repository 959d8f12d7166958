import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

TestCase {
    name: "Stijl"
    when: windowShown
    width: 400
    height: 300

    Component { id: compact; CompacteSpinBox {} }
    Component { id: gewoon; SpinBox {} }
    Component {
        id: tabs
        TabBalk {
            TabKnop { text: "Posities" }
            TabKnop { text: "Aspecten" }
        }
    }
    Component { id: label; Label { text: "\u2648 Ram" } }

    function cleanup() { TestFabriek.zetDonker(false) }

    function test_tabColoursFollowTheSystemTheme() {
        TestFabriek.zetDonker(true)
        tryCompare(Stijl, "donker", true)
        compare(Stijl.tabContentBg, Qt.color("#2D2D2D"))
        compare(Stijl.tabBorderBrush, Qt.color("#4A4A4A"))
        TestFabriek.zetDonker(false)
        tryCompare(Stijl, "donker", false)
        compare(Stijl.tabContentBg, Qt.color("#F2F2F2"))
        compare(Stijl.tabHoverBg, Qt.color("#E4E4E4"))
    }

    function test_selectedTabIsSemiBoldAboveItsNeighboursOverlappingTheContent() {
        const balk = createTemporaryObject(tabs, this)
        const gekozen = balk.itemAt(0), ander = balk.itemAt(1)
        compare(balk.currentIndex, 0)
        compare(gekozen.font.weight, Font.DemiBold)
        compare(ander.font.weight, Font.Normal)
        verify(gekozen.z > ander.z)
        compare(gekozen.bottomInset, -1)
        compare(gekozen.font.pixelSize, 11)
    }

    // The semi-bold text of the selected tab is wider; every tab keeps that width, so a
    // selection moves no tab.
    function test_selectingATabChangesNoWidth() {
        const balk = createTemporaryObject(tabs, this)
        const breedte0 = balk.itemAt(0).width, breedte1 = balk.itemAt(1).width
        balk.currentIndex = 1
        compare(balk.itemAt(1).font.weight, Font.DemiBold)
        compare(balk.itemAt(0).width, breedte0)
        compare(balk.itemAt(1).width, breedte1)
    }

    // The selected tab's semi-bold text stands in the room the tab measured for it, in the
    // font it is drawn in, and no tab is wider than its text needs: the room of each text is
    // what the drawn text item itself lays out (its implicit width), in both weights.
    Component {
        id: langeTabs
        TabBalk {
            TabKnop { text: "Zeichenwechsel" }
            TabKnop { text: "Ingrès dans les maisons" }
            TabKnop { text: "Primaire directies" }
            TabKnop { text: "Zodiacal Releasing" }
        }
    }
    function test_theSelectedTabsTextFitsItsRoom() {
        const balk = createTemporaryObject(langeTabs, this, { width: 900 })
        for (let i = 0; i < balk.count; ++i) {
            const tab = balk.itemAt(i)
            balk.currentIndex = (i + 1) % balk.count
            const gewoon = tab.contentItem.implicitWidth
            balk.currentIndex = i
            const vet = tab.contentItem.implicitWidth
            verify(vet > gewoon, tab.text + ": semi-bold is wider")
            verify(tab.contentItem.width >= vet - 0.5,
                   tab.text + ": " + vet + " px of semi-bold text in " + tab.contentItem.width + " px")
            verify(tab.width <= Math.max(gewoon + 20, vet + 12) + 2,
                   tab.text + ": " + tab.width + " px wide for " + gewoon + " px of text")
        }
    }

    function test_compactNumberBoxIsLowWithNarrowSpinners() {
        const klein = createTemporaryObject(compact, this)
        compare(klein.height, 26)
        compare(klein.up.indicator.width, 12)
        compare(klein.down.indicator.width, 12)
        const groot = createTemporaryObject(gewoon, this)
        verify(groot.height !== 26)
        verify(groot.up.indicator.width > 12)
    }

    // Both spinner buttons can be seen: stacked at the trailing edge, clear of the number.
    function test_compactNumberBoxShowsBothArrowsStackedBesideTheNumber() {
        const klein = createTemporaryObject(compact, this, { width: 90, value: 5, to: 10 })
        const op = klein.up.indicator, neer = klein.down.indicator
        compare(op.x, neer.x)
        verify(op.y + op.height <= neer.y)
        verify(op.x + op.width <= klein.width)
        verify(klein.contentItem.x + klein.contentItem.width <= op.x)
    }

    function test_everyLabelUsesTheGlyphFontList() {
        const l = createTemporaryObject(label, this)
        // The application font: the glyph font-family list, its regular face first.
        compare(l.font.family, "Inter")
    }
}
