import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "AntiscionenView"

    function cleanup() { TestFabriek.zetTaal("nl") }

    function rijen(herhaler) {
        const uit = []
        for (let i = 0; i < herhaler.count; ++i)
            uit.push(herhaler.itemAt(i).modelData)
        return uit
    }

    function test_deSpiegelpuntenMetHeersersEnDeVerbinding() {
        const view = open(GetallenFabriek.antiscia(""), 1280, 800)
        const tabel = rijen(deel(view, "spiegelpuntRijen"))
        compare(tabel.length, 2)
        // 25° Virgo: antiscion 5° Aries (Mars), contra-antiscion 5° Libra (Venus).
        compare(tabel[0].planeet, "Zon")
        compare([tabel[0].positieGetal, tabel[0].positieTeken], ["25°00'00\"", "\u264D"])
        compare([tabel[0].antiscionGetal, tabel[0].antiscionTeken, tabel[0].antiscionHeerser],
                ["05°00'00\"", "\u2648", "Mars"])
        compare([tabel[0].contraAntiscionGetal, tabel[0].contraAntiscionTeken, tabel[0].contraAntiscionHeerser],
                ["05°00'00\"", "\u264E", "Venus"])
        compare(tabel[1].antiscionHeerser, "Saturnus")
        verify(deel(view, "spiegelpuntRij0").visible)

        verify(!deel(view, "geenVerbindingen").visible)
        const verbindingen = rijen(deel(view, "verbindingRijen"))
        compare(verbindingen.length, 1)
        compare([verbindingen[0].puntA, verbindingen[0].puntB, verbindingen[0].type, verbindingen[0].orb],
                ["Zon", "Maan", "Spiegelpunt", "0,42°"])
        verify(deel(view, "wiel").visible)
        verify(deel(view, "splitter").visible)
    }

    function test_deModerneSchoolEnDeTaal() {
        const view = open(GetallenFabriek.antiscia(""), 1280, 800)
        const klassiek = deel(view, "heersersKlassiek")
        const modern = deel(view, "heersersModern")
        verify(klassiek.checked && !modern.checked)
        mouseClick(modern)
        verify(view.vm.gebruikModerneHeersers)
        verify(!klassiek.checked)
        // 25° Aquarius under the modern school: Uranus; Mars and Venus stay.
        let tabel = rijen(deel(view, "spiegelpuntRijen"))
        compare(tabel[1].antiscionHeerser, "Uranus")
        compare(tabel[0].antiscionHeerser, "Mars")
        mouseClick(klassiek)
        verify(!view.vm.gebruikModerneHeersers)
        compare(rijen(deel(view, "spiegelpuntRijen"))[1].antiscionHeerser, "Saturnus")

        TestFabriek.zetTaal("fr")
        compare(klassiek.text, "Classique")
        tabel = rijen(deel(view, "spiegelpuntRijen"))
        compare(tabel[0].planeet, "Soleil")
        compare(rijen(deel(view, "verbindingRijen"))[0].type, "Antiscie")
        compare(view.vm.schermTitel, "Antiscies \u2014 Vera")
        TestFabriek.zetTaal("nl")
    }

    // In the smallest window in German and French every heading and cell shows whole and the
    // table fits the screen's width, with no sideways scroll.
    function test_deTabelPastZonderAfkappen_data() {
        return [{ tag: "de", taal: "de" }, { tag: "fr", taal: "fr" }]
    }
    function test_deTabelPastZonderAfkappen(d) {
        TestFabriek.zetTaal(d.taal)
        const view = open(GetallenFabriek.antiscia("gewoon"), 670, 488)
        const tabel = deel(view, "tabel")
        compare(tabel.contentWidth, tabel.width, "no sideways scroll")
        const labels = []
        const verzamel = (item) => {
            if (item.truncated !== undefined && item.visible && item.text !== "") labels.push(item)
            for (let i = 0; i < item.children.length; ++i) verzamel(item.children[i])
        }
        verzamel(deel(view, "kolomKop"))
        verzamel(deel(view, "spiegelpuntRij0"))
        verify(labels.length >= 10)
        for (const l of labels)
            verify(!l.truncated && l.width >= l.implicitWidth - 0.5, "'" + l.text + "': " + l.width + " of " + l.implicitWidth)
    }

    function test_zonderVerbindingenEnZonderWiel() {
        let view = open(GetallenFabriek.antiscia("zonder verbindingen"), 1280, 800)
        verify(deel(view, "geenVerbindingen").visible)
        compare(deel(view, "verbindingRijen").count, 0)

        view = open(GetallenFabriek.antiscia("zonder wiel"), 1280, 800)
        verify(!deel(view, "wiel").visible)
        verify(!deel(view, "splitter").visible)
        // The tabs keep the right-hand half.
        const tabs = deel(view, "tabKolom")
        verify(tabs.x > view.width / 3)
    }

    function test_deKopSchuiftMeeMetDeTabelEnDeEducatie() {
        // Without a wheel the tabs keep the right half, narrower than the table.
        const view = open(GetallenFabriek.antiscia("zonder wiel"), 900, 600)
        const tabel = deel(view, "tabel")
        verify(tabel.contentWidth > tabel.width)
        tabel.contentX = 40
        compare(deel(view, "kolomKop").x, -40)
        tabel.contentY = 10
        compare(deel(view, "kolomKop").x, -40)

        mouseClick(deel(view, "tabEducatie"))
        compare(deel(view, "tabPaginas").currentIndex, 1)
        verify(view.vm.educatie.toonAstroloog)
        compare(view.vm.educatie.astroloogItems.count, 4)
        compare(view.vm.educatie.beginnerItems.count, 3)
    }
}
