import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

import "../gedeeld"

SchermTest {
    name: "PlaneetPatronenView"

    function test_deEmmerEnDeSchakelaars() {
        const view = open(PlanetenFabriek.patronen(""), 1280, 800)
        compare(deel(view, "patroonNaam").text, "De Emmer")
        verify(deel(view, "focuspunt").visible)
        compare(deel(view, "focuspuntNaam").text, "Pluto")
        compare(deel(view, "bezetteBoog").text, "160°")
        compare(deel(view, "leegSegment").text, "200° (10° Maagd – 0° Ram)")
        verify(deel(view, "verdelingKaart").visible)
        verify(!deel(view, "toelichtingKlassiekeSet").visible)

        // The strict handle: 104° is not clear of 120°, the focal planet row goes.
        mouseClick(deel(view, "gebruikStrengHengsel"))
        verify(view.vm.gebruikStrengHengsel)
        compare(deel(view, "patroonNaam").text, "De Kom")
        verify(!deel(view, "focuspunt").visible)
        verify(deel(view, "bezetteBoog").visible)

        mouseClick(deel(view, "gebruikKlassiekeSet"))
        verify(deel(view, "toelichtingKlassiekeSet").visible)
        compare(deel(view, "patroonNaam").text, "De Bundel")
        compare(deel(view, "betrokkenPlaneten").text, "Zon, Maan, Mercurius, Venus, Mars, Jupiter, Saturnus")

        TestFabriek.zetTaal("en")
        compare(deel(view, "gebruikHoeken").text, "Angles (ASC/DSC/MC/IC)")
        compare(deel(view, "patroonNaam").text, "The Bundle")
        TestFabriek.zetTaal("nl")
        compare(view.vm.educatieItems.count, 11)

        // The explanations are made once the column is scrolled down to them.
        const educatie = deel(view, "educatie")
        verify(!educatie.bezocht)
        compare(educatie.height, 0)
        deel(view, "detailKolom").ScrollBar.vertical.position = 1
        tryVerify(() => educatie.bezocht)
        tryVerify(() => educatie.height > 100)
    }

    function test_teWeinigPlanetenEnZonderWiel() {
        const weinig = open(PlanetenFabriek.patronen("te weinig"), 1280, 800)
        compare(deel(weinig, "patroonNaam").text, "Onbepaald")
        verify(!deel(weinig, "focuspunt").visible)
        compare(deel(weinig, "bezetteBoog").text, "\u2014")
        verify(deel(weinig, "verdelingKaart").visible)

        const view = open(PlanetenFabriek.patronen("zonder wiel"), 1280, 800)
        verify(!deel(view, "wiel").visible)
        verify(!deel(view, "splitter").visible)
        verify(deel(view, "detailKolom").x > view.width / 3)
    }
}
