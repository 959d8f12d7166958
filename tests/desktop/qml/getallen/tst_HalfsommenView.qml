import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "HalfsommenView"

    // The cells shown in column k, line by line.
    function kolom(view, k) {
        const lijst = deel(view, "lijst")
        const uit = []
        for (let i = 0; i < lijst.count; ++i) {
            const cel = deel(lijst.itemAtIndex(i), "cel" + k)
            if (cel.visible)
                uit.push(cel)
        }
        return uit
    }

    function test_drieKolommenEnDeBezetting() {
        const view = open(GetallenFabriek.halfsommen(""), 1280, 800)
        // Three midpoints, one per column, by the points: Sun/Moon, Sun/Mars, Moon/Mars.
        compare(kolom(view, 1).length, 1)
        compare(kolom(view, 2).length, 1)
        compare(kolom(view, 3).length, 1)
        const zonMaan = kolom(view, 1)[0]
        compare(zonMaan.rij.weergave, "\u2609 / \u263D")
        compare(zonMaan.rij.positieTekst, "05°00'00\" \u2648")
        compare(zonMaan.rij.bezettingLabel, "= \u2642")
        verify(deel(zonMaan, "bezetting").visible)
        // Sun/Mars at 28° Pisces has no occupant: the cell is hidden, not blank.
        verify(!deel(kolom(view, 2)[0], "bezetting").visible)
        verify(deel(view, "optieAllemaal").checked)
        verify(deel(view, "sorteerPlaneten").checked)
    }

    // Beside the side bar of the smallest window (900 × 600) the wheel leaves the three
    // cells room for their pairs and positions, and the occupants go under the position.
    function test_inHetKleinsteVensterOverlaptGeenCel() {
        const view = open(GetallenFabriek.halfsommen(""), 670, 488)
        const zonMaan = kolom(view, 1)[0]
        verify(zonMaan.width >= 150, "a cell of " + zonMaan.width)
        verify(!deel(zonMaan, "bezetting").visible)
        const onder = deel(zonMaan, "bezettingOnder")
        verify(onder.visible)
        compare(onder.text, "= \u2642")
        verify(onder.y > 0)
        const tweede = kolom(view, 2)[0]
        verify(tweede.mapToItem(view, 0, 0).x >= zonMaan.mapToItem(view, 0, 0).x + 150)
    }

    function test_filtersSorteringEnTaal() {
        const view = open(GetallenFabriek.halfsommen(""), 1280, 800)
        mouseClick(deel(view, "optieAlleenEchte"))
        verify(view.vm.alleenEchte)
        verify(!deel(view, "optieAllemaal").checked)
        compare(kolom(view, 1).length, 1)
        compare(kolom(view, 2).length, 0)
        mouseClick(deel(view, "optieAllemaal"))
        verify(!view.vm.alleenEchte)
        mouseClick(deel(view, "sorteerGraden"))
        verify(view.vm.sorteringIsGraden)
        verify(!deel(view, "sorteerPlaneten").checked)
        // By degree: 5° Aries, 13° Aries, 28° Pisces.
        compare(kolom(view, 2)[0].rij.positieTekst, "13°00'00\" \u2648")
        mouseClick(deel(view, "optieBezet"))
        verify(view.vm.alleenBezet)
        compare(kolom(view, 1).length + kolom(view, 2).length + kolom(view, 3).length, 1)

        TestFabriek.zetTaal("de")
        compare(deel(view, "optieBezet").text, "Besetzt")
        compare(view.vm.schermTitel, "Halbsummen \u2014 Vera")
        TestFabriek.zetTaal("nl")
        verify(deel(view, "educatie").visible)
        compare(view.vm.educatieItems.count, 4)
    }

    function test_zonderWiel() {
        const view = open(GetallenFabriek.halfsommen("zonder wiel"), 1280, 800)
        verify(!deel(view, "wiel").visible)
        verify(deel(view, "lijst").x > view.width / 3)
    }
}
