import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import Vededuvezi

TestCase {
    name: "NotitiesView"
    when: windowShown

    Component {
        id: scherm
        Window {
            property alias view: view
            property NotitiesViewModel model
            width: 1100
            height: 760
            visible: true
            NotitiesView { id: view; anchors.fill: parent; vm: model }
        }
    }

    function open(aantal) {
        const venster = createTemporaryObject(scherm, null, { model: TestFabriek.notitiesScherm(aantal) })
        verify(venster !== null)
        venster.requestActivate()
        tryCompare(venster, "active", true)
        waitForRendering(venster.view)
        return venster.view
    }

    function deel(view, naam) {
        const item = findChild(view, naam)
        verify(item !== null, naam)
        return item
    }

    function test_zonderNotitiesAlleenDeRegelDatErGeenZijn() {
        const view = open(0)
        verify(deel(view, "geenNotitiesTekst").visible)
        verify(!deel(view, "notitieLijst").visible)
        verify(!deel(view, "annuleerKnop").visible)
        verify(!deel(view, "opslaanKnop").enabled)
    }

    function test_vetZonderSelectieVeranderdtAlleenDeTypStijl() {
        const view = open(0)
        const editor = deel(view, "ComposerEditor")
        mouseClick(editor)
        keyClick(Qt.Key_A)
        keyClick(Qt.Key_B)
        compare(view.vm.editorTekst, "ab")

        mouseClick(deel(view, "vetKnop"))
        compare(view.vm.editorTekst, "ab")
        verify(editor.isVetActief)
        verify(editor.activeFocus)
        keyClick(Qt.Key_C)
        compare(view.vm.editorTekst, "ab[b]c[/b]")
        verify(deel(view, "opslaanKnop").enabled)
    }

    function test_vetOpEenDeelsVetteSelectie() {
        const view = open(0)
        const editor = deel(view, "ComposerEditor")
        view.vm.editorTekst = "a[b]b[/b]c"
        mouseClick(editor)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        verify(!editor.isVetActief)
        mouseClick(deel(view, "vetKnop"))
        compare(view.vm.editorTekst, "[b]abc[/b]")
        verify(editor.isVetActief)
        mouseClick(deel(view, "vetKnop"))
        compare(view.vm.editorTekst, "abc")
        mouseClick(deel(view, "doorhaalKnop"))
        compare(view.vm.editorTekst, "[s]abc[/s]")
    }

    function test_deEditorBlijftTussen120En280Hoog() {
        const view = open(0)
        const editor = deel(view, "ComposerEditor")
        compare(editor.height + 2, 120)
        let lang = ""
        for (let i = 0; i < 40; ++i) lang += "regel " + i + "\n"
        view.vm.editorTekst = lang
        waitForRendering(view)
        compare(editor.height + 2, 280)
    }

    function test_deKnoppenVanEenRijWerkenOpDieRij() {
        const view = open(3)
        const lijst = deel(view, "notitieLijst")
        verify(lijst.visible)
        tryCompare(lijst, "count", 3)
        // The newest note was edited; the oldest never was.
        const nieuwste = lijst.itemAtIndex(0)
        const oudste = lijst.itemAtIndex(2)
        verify(findChild(nieuwste, "bewerktTekst").visible)
        verify(!findChild(oudste, "bewerktTekst").visible)

        mouseClick(findChild(oudste, "bewerkKnop"))
        verify(view.vm.isBewerkModus)
        compare(view.vm.editorTekst, "notitie 1")
        verify(deel(view, "annuleerKnop").visible)
        compare(deel(view, "opslaanKnop").text, view.vm.Strings.NotitieOpslaan)

        mouseClick(findChild(nieuwste, "verwijderKnop"))
        TestFabriek.voerWerkUit()
        tryCompare(lijst, "count", 2)
        compare(view.vm.editorTekst, "notitie 1", "the note being edited stays in the editor")
    }

    function test_eenRijKlaptDichtEnOpen() {
        const view = open(1)
        const lijst = deel(view, "notitieLijst")
        tryCompare(lijst, "count", 1)
        const rij = lijst.itemAtIndex(0)
        const lichaam = findChild(rij, "notitieLichaam")
        verify(lichaam.visible)
        compare(findChild(rij, "notitieTekst").text, "notitie 1")
        mouseClick(findChild(rij, "notitieKop"))
        verify(!lichaam.visible)
        mouseClick(findChild(rij, "notitieKop"))
        verify(lichaam.visible)
    }
}
