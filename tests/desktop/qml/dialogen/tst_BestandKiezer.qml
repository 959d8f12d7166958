import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.folderlistmodel
import Vededuvezi

// The program's file dialog as a user meets it: typing names and paths into its name field,
// entering folders, answering the question before a file is replaced, reading its list.
// Every test lays out a folder of its own: <tmp>/home with Documenten (the documents folder)
// holding sub/, bestaand.pdf and notitie.txt.
TestCase {
    id: proef
    name: "BestandKiezer"
    when: windowShown
    width: 400
    height: 200

    Component { id: kiezerComponent; BestandKiesDialog {} }
    SignalSpy { id: gesloten; signalName: "gesloten" }

    // A window beneath the dialog, with a control on it.
    Component {
        id: hoofdComponent
        ApplicationWindow {
            width: 500
            height: 400
            visible: true
            property alias vak: vak
            CheckBox { id: vak; x: 20; y: 20; text: "onder" }
        }
    }

    property var map: null

    function init() {
        TestFabriek.zetTaal("nl")
        map = DialoogFabriek.proefMap()
        map.submap("home/Documenten/sub")
        map.bestand("home/Documenten/bestaand.pdf", 3)
        map.bestand("home/Documenten/notitie.txt", 5)
        map.submap("elders")
    }
    function cleanup() { TestFabriek.zetTaal("nl") }

    function home() { return map.pad + "/home" }
    function docs() { return map.pad + "/home/Documenten" }

    function vmVoor(soort, naam, titel, extensies) {
        return DialoogFabriek.kiezer(soort, titel === undefined ? "Exporteer PDF" : titel,
                                     extensies === undefined ? ["pdf"] : extensies,
                                     naam === undefined ? "" : naam, home(), docs())
    }
    function toon(vm) {
        const w = createTemporaryObject(kiezerComponent, null, { vm: vm, visible: true })
        w.requestActivate()
        tryCompare(w, "active", true)
        gesloten.clear()
        gesloten.target = vm
        return w
    }
    function deel(w, naam) {
        const d = findChild(w.contentItem, naam)
        verify(d !== null, naam)
        return d
    }
    function rij(w, bestand) {
        // A row of the list as it stands once the folder is read.
        const lijst = deel(w, "BestandLijst")
        tryVerify(function () {
            const r = findChild(lijst, "Rij_" + bestand)
            return r !== null && r.index >= 0 && lijst.model.status === FolderListModel.Ready
        }, 3000, bestand)
        return findChild(lijst, "Rij_" + bestand)
    }
    function typ(tekst) {
        for (const teken of tekst) keyClick(teken)
    }
    // Empties the name field and types `tekst` into it.
    function vulNaam(w, tekst) {
        const veld = deel(w, "NaamVeld")
        mouseClick(veld)
        veld.selectAll()
        keyClick(Qt.Key_Delete)
        typ(tekst)
    }

    function test_aTypedNameIsPlacedInTheFolderOnShow_data() {
        return [
            { tag: "bare name", getypt: "rapport", verwacht: "/home/Documenten/rapport.pdf" },
            { tag: "with its extension", getypt: "rapport.pdf", verwacht: "/home/Documenten/rapport.pdf" },
            { tag: "extension in capitals", getypt: "RAPPORT.PDF", verwacht: "/home/Documenten/RAPPORT.PDF" },
            { tag: "full stops in the name", getypt: "J. de Vries", verwacht: "/home/Documenten/J. de Vries.pdf" },
            { tag: "another extension", getypt: "kaart.v2", verwacht: "/home/Documenten/kaart.v2.pdf" },
            { tag: "relative", getypt: "sub/rapport", verwacht: "/home/Documenten/sub/rapport.pdf" },
            { tag: "relative upwards", getypt: "../../elders/r", verwacht: "/elders/r.pdf" },
            { tag: "home", getypt: "~/r", verwacht: "/home/r.pdf" },
            { tag: "blanks around", getypt: "  rapport  ", verwacht: "/home/Documenten/rapport.pdf" },
        ]
    }
    function test_aTypedNameIsPlacedInTheFolderOnShow(data) {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "Anna - Horoscoop.pdf")
        const w = toon(vm)
        vulNaam(w, data.getypt)
        keyClick(Qt.Key_Return)
        compare(gesloten.count, 1)
        compare(DialoogFabriek.kiezerResultaat(vm), map.pad + data.verwacht)
    }

    function test_anAbsolutePathIsTakenAsItIs() {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "Anna - Horoscoop.pdf")
        const w = toon(vm)
        vulNaam(w, map.pad + "/elders/x")
        mouseClick(deel(w, "KiesKnop"))
        compare(DialoogFabriek.kiezerResultaat(vm), map.pad + "/elders/x.pdf")
    }

    function test_theOpenPickerTakesATypedPath_data() {
        return [
            { tag: "bare", getypt: "bestaand.pdf", verwacht: "/home/Documenten/bestaand.pdf" },
            { tag: "home", getypt: "~/Documenten/notitie.txt", verwacht: "/home/Documenten/notitie.txt" },
        ]
    }
    function test_theOpenPickerTakesATypedPath(data) {
        const vm = vmVoor(BestandKiesDialogViewModel.Openen, "", "Kies een bestand", ["pdf", "txt"])
        const w = toon(vm)
        // Both kinds listed at first.
        compare(deel(w, "FilterKeuze").currentText, "PDF, TXT (*.pdf *.txt)")
        rij(w, "bestaand.pdf")
        rij(w, "notitie.txt")
        vulNaam(w, data.getypt)
        keyClick(Qt.Key_Return)
        compare(DialoogFabriek.kiezerResultaat(vm), map.pad + data.verwacht)
    }

    // What cannot be taken is said in the dialog, which stays open with the name.
    function test_whatCannotBeTakenIsSaid_data() {
        return [
            { tag: "missing folder", soort: BestandKiesDialogViewModel.Opslaan, getypt: "nergens/x",
              melding: "De map “%1/home/Documenten/nergens” bestaat niet." },
            { tag: "too long", soort: BestandKiesDialogViewModel.Opslaan, getypt: "a".repeat(300),
              melding: "Deze naam is te lang voor het bestandssysteem. Kies een kortere naam." },
            { tag: "no such file to open", soort: BestandKiesDialogViewModel.Openen, getypt: "weg.pdf",
              melding: "Het bestand “weg.pdf” bestaat niet." },
            // A name ending in "/" is a folder, never a file of that name.
            { tag: "missing folder typed as one", soort: BestandKiesDialogViewModel.Opslaan, getypt: "nieuw/",
              melding: "De map “%1/home/Documenten/nieuw” bestaat niet." },
            { tag: "missing folder typed as one, nested", soort: BestandKiesDialogViewModel.Opslaan,
              getypt: "sub/nieuw/", melding: "De map “%1/home/Documenten/sub/nieuw” bestaat niet." },
            { tag: "missing folder typed as one, opening", soort: BestandKiesDialogViewModel.Openen,
              getypt: "nieuw/", melding: "De map “%1/home/Documenten/nieuw” bestaat niet." },
            { tag: "a file typed as a folder", soort: BestandKiesDialogViewModel.Opslaan,
              getypt: "bestaand.pdf/", melding: "De map “%1/home/Documenten/bestaand.pdf” bestaat niet." },
        ]
    }
    function test_whatCannotBeTakenIsSaid(data) {
        const vm = vmVoor(data.soort, "")
        const w = toon(vm)
        vulNaam(w, data.getypt)
        keyClick(Qt.Key_Return)
        compare(gesloten.count, 0)
        compare(deel(w, "FoutText").text, data.melding.replace("%1", map.pad))
        verify(deel(w, "FoutText").visible)
        compare(deel(w, "NaamVeld").text, data.getypt)
    }

    // The folder field takes a missing folder typed with its "/" no more than the name field.
    function test_aMissingFolderTypedIntoTheFolderFieldIsRefused() {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "Anna - Horoscoop.pdf")
        const w = toon(vm)
        const mapVeld = deel(w, "MapVeld")
        mouseClick(mapVeld)
        mapVeld.selectAll()
        keyClick(Qt.Key_Delete)
        typ(docs() + "/nieuw/")
        keyClick(Qt.Key_Return)
        compare(deel(w, "FoutText").text, "De map “" + docs() + "/nieuw” bestaat niet.")
        compare(gesloten.count, 0)
        // An existing one, typed with its "/", is entered.
        mapVeld.selectAll()
        keyClick(Qt.Key_Delete)
        typ(docs() + "/sub/")
        keyClick(Qt.Key_Return)
        tryCompare(mapVeld, "text", docs() + "/sub")
        compare(deel(w, "NaamVeld").text, "Anna - Horoscoop.pdf")
    }

    // Control characters and the marks that turn a text's direction around never reach a file
    // name, however they come into the field: pasted with a copied line, or typed.
    function test_controlCharactersInATypedOrPastedNameAreLeftOut_data() {
        return [
            { tag: "a pasted line with its line break", plak: "Anna de Vries\n", verwacht: "Anna de Vries" },
            { tag: "a tab and a bell pasted", plak: "Anna\tde\u0007 Vries", verwacht: "Annade Vries" },
            { tag: "a right-to-left override pasted", plak: "kaart\u202Efdp.exe", verwacht: "kaartfdp.exe" },
            { tag: "a right-to-left mark typed", typ: "Anna\u200F Bert", verwacht: "Anna Bert" },
        ]
    }
    function test_controlCharactersInATypedOrPastedNameAreLeftOut(data) {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "")
        const w = toon(vm)
        const naam = deel(w, "NaamVeld")
        mouseClick(naam)
        if (data.plak !== undefined) {
            DialoogFabriek.zetKlembord(data.plak)
            keyClick(Qt.Key_V, Qt.ControlModifier)
        } else {
            DialoogFabriek.typ(naam, data.typ)
        }
        compare(naam.text, data.verwacht)
        compare(naam.cursorPosition, data.verwacht.length)
        keyClick(Qt.Key_Return)
        compare(DialoogFabriek.kiezerResultaat(vm), docs() + "/" + data.verwacht + ".pdf")
    }

    // The dialog opens with the stem of the suggestion selected: a whole name typed over it
    // ("Bert.pdf") stands for the suggestion's extension rather than being followed by it.
    function test_aFullNameTypedOverTheSelectedStemDoesNotDoubleTheExtension_data() {
        return [
            { tag: "its own extension", extensies: ["pdf"], getypt: "Bert.pdf", veld: "Bert.pdf" },
            { tag: "in capitals", extensies: ["pdf"], getypt: "Bert.PDF", veld: "Bert.PDF" },
            { tag: "the other kind of the dialog", extensies: ["png", "jpg"], getypt: "Bert.jpg", veld: "Bert.jpg" },
            { tag: "a stem alone", extensies: ["pdf"], getypt: "Bert", veld: "Bert.pdf" },
            { tag: "a stem with a full stop", extensies: ["pdf"], getypt: "J. de Vries", veld: "J. de Vries.pdf" },
            { tag: "another extension", extensies: ["pdf"], getypt: "Bert.v2", veld: "Bert.v2.pdf" },
        ]
    }
    function test_aFullNameTypedOverTheSelectedStemDoesNotDoubleTheExtension(data) {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "Anna - Horoscoop." + data.extensies[0],
                          "Opslaan", data.extensies)
        const w = toon(vm)
        const naam = deel(w, "NaamVeld")
        verify(naam.activeFocus)
        compare(naam.selectedText, "Anna - Horoscoop")
        typ(data.getypt)
        compare(naam.text, data.veld)
        keyClick(Qt.Key_Return)
        compare(DialoogFabriek.kiezerResultaat(vm), docs() + "/" + data.veld)
    }

    // A name in a right-to-left script stands at the start of the name column, as every other
    // name does, not at its far end by the size column.
    function test_aRightToLeftNameStandsAtTheColumnsStart_data() {
        return [
            { tag: "Hebrew", naam: "\u05D0\u05B8\u05E0\u05B8\u05D4 \u05DB\u05D4\u05DF.pdf" },
            { tag: "Arabic", naam: "\u0622\u0645\u0646\u0629 \u0627\u0644\u0639\u0644\u064A.pdf" },
            { tag: "Latin", naam: "Anna.pdf" },
        ]
    }
    function test_aRightToLeftNameStandsAtTheColumnsStart(data) {
        map.bestand("home/Documenten/" + data.naam, 10)
        const w = toon(vmVoor(BestandKiesDialogViewModel.Openen, ""))
        const n = findChild(rij(w, data.naam), "NaamText")
        compare(n.effectiveHorizontalAlignment, Text.AlignLeft)
        verify(n.contentWidth < n.width / 2, "a short name: " + n.contentWidth + " of " + n.width)
    }

    // A picker given "*" (the restore's) offers every file after its own kind.
    function test_aPickerForAnyFileOffersAllFiles() {
        const vm = vmVoor(BestandKiesDialogViewModel.Openen, "", "Herstellen uit een bestand", ["db", "*"])
        const w = toon(vm)
        const filter = deel(w, "FilterKeuze")
        verify(filter.visible)
        compare(filter.model, ["DB (*.db)", "Alle bestanden (*)"])
        compare(filter.currentText, "DB (*.db)")
        compare(findChild(deel(w, "BestandLijst"), "Rij_notitie.txt"), null, "the backups' kind first")
        mouseClick(filter)
        keyClick(Qt.Key_Down)
        keyClick(Qt.Key_Return)
        compare(filter.currentText, "Alle bestanden (*)")
        mouseDoubleClickSequence(rij(w, "notitie.txt"))
        compare(gesloten.count, 1)
        compare(DialoogFabriek.kiezerResultaat(vm), docs() + "/notitie.txt")
    }

    function test_theNameStaysWhenTheFolderChangesAndNoFileIsSelected() {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "Anna - Horoscoop.pdf")
        const w = toon(vm)
        const naam = deel(w, "NaamVeld")
        compare(naam.text, "Anna - Horoscoop.pdf")
        compare(deel(w, "MapVeld").text, docs())
        // The suggestion, kept into a folder and back out of it.
        mouseDoubleClickSequence(rij(w, "sub"))
        tryCompare(deel(w, "MapVeld"), "text", docs() + "/sub")
        compare(naam.text, "Anna - Horoscoop.pdf")
        mouseClick(deel(w, "OmhoogKnop"))
        tryCompare(deel(w, "MapVeld"), "text", docs())
        compare(naam.text, "Anna - Horoscoop.pdf")
        rij(w, "bestaand.pdf")
        compare(w.gekozen, -1)
        verify(deel(w, "KiesKnop").enabled)
        // A typed name, kept too.
        vulNaam(w, "Bert")
        mouseDoubleClickSequence(rij(w, "sub"))
        tryCompare(deel(w, "MapVeld"), "text", docs() + "/sub")
        compare(naam.text, "Bert")
        mouseClick(deel(w, "KiesKnop"))
        compare(DialoogFabriek.kiezerResultaat(vm), docs() + "/sub/Bert.pdf")
    }

    function test_saveIsOfferedAsSoonAsTheFieldHoldsAName() {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "")
        const w = toon(vm)
        const kies = deel(w, "KiesKnop")
        verify(!kies.enabled)
        mouseClick(deel(w, "NaamVeld"))
        keyClick("x")
        verify(kies.enabled, "without Enter")
        keyClick(Qt.Key_Backspace)
        verify(!kies.enabled)
    }

    function test_aTypedFolderIsEntered() {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "Anna - Horoscoop.pdf")
        const w = toon(vm)
        vulNaam(w, "sub")
        keyClick(Qt.Key_Return)
        compare(gesloten.count, 0)
        tryCompare(deel(w, "MapVeld"), "text", docs() + "/sub")
        compare(deel(w, "NaamVeld").text, "Anna - Horoscoop.pdf")
    }

    function test_replacingAFileAsksFirstAndNoReturnsWithTheName_data() {
        return [
            { tag: "the Save button", hoe: "knop" },
            { tag: "Enter", hoe: "enter" },
            { tag: "a double click on the file", hoe: "dubbel" },
        ]
    }
    function test_replacingAFileAsksFirstAndNoReturnsWithTheName(data) {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "bestaand.pdf")
        const w = toon(vm)
        const vraag = deel(w, "VervangVraag")
        const bevestig = function () {
            if (data.hoe === "knop") mouseClick(deel(w, "KiesKnop"))
            else if (data.hoe === "enter") { mouseClick(deel(w, "NaamVeld")); keyClick(Qt.Key_Return) }
            else mouseDoubleClickSequence(rij(w, "bestaand.pdf"))
        }
        bevestig()
        tryCompare(vraag, "opened", true)
        compare(gesloten.count, 0)
        compare(findChild(vraag.contentItem, "VraagText").text,
                "Er bestaat al een bestand met de naam “bestaand.pdf”. Wil je het vervangen?")
        mouseClick(findChild(vraag.contentItem, "NeeKnop"))
        tryCompare(vraag, "opened", false)
        compare(gesloten.count, 0)
        verify(w.visible)
        compare(deel(w, "NaamVeld").text, "bestaand.pdf")
        compare(map.grootte("home/Documenten/bestaand.pdf"), 3)
        bevestig()
        tryCompare(vraag, "opened", true)
        mouseClick(findChild(vraag.contentItem, "JaKnop"))
        compare(gesloten.count, 1)
        compare(DialoogFabriek.kiezerResultaat(vm), docs() + "/bestaand.pdf")
    }

    // The question shows which button has the focus from the start; the arrows move it, and
    // Enter answers what it shows.
    function test_theReplaceQuestionShowsItsFocusAndEnterAnswersIt() {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "bestaand.pdf")
        const w = toon(vm)
        const vraag = deel(w, "VervangVraag")
        mouseClick(deel(w, "KiesKnop"))
        tryCompare(vraag, "opened", true)
        const nee = findChild(vraag.contentItem, "NeeKnop"), ja = findChild(vraag.contentItem, "JaKnop")
        verify(nee.activeFocus)
        verify(findChild(nee, "FocusRand") !== null && findChild(nee, "FocusRand").visible, "on No")
        keyClick(Qt.Key_Left)
        verify(ja.activeFocus)
        verify(findChild(ja, "FocusRand") !== null && findChild(ja, "FocusRand").visible, "on Yes")
        keyClick(Qt.Key_Return)
        compare(gesloten.count, 1)
        compare(DialoogFabriek.kiezerResultaat(vm), docs() + "/bestaand.pdf")
    }

    function test_enterAndEscapeInTheQuestionAnswerNo() {
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "bestaand.pdf")
        const w = toon(vm)
        const vraag = deel(w, "VervangVraag")
        for (const toets of [Qt.Key_Return, Qt.Key_Escape]) {
            mouseClick(deel(w, "KiesKnop"))
            tryCompare(vraag, "opened", true)
            keyClick(toets)
            tryCompare(vraag, "opened", false)
            compare(gesloten.count, 0)
        }
    }

    function test_theQuestionNamesTheFileInTheUsersLanguage_data() {
        return [
            { tag: "en", taal: "en", vraag: "A file named “bestaand.pdf” already exists. Do you want to replace it?" },
            { tag: "de", taal: "de", vraag: "Eine Datei namens „bestaand.pdf“ existiert bereits. Möchten Sie sie ersetzen?" },
            { tag: "fr", taal: "fr",
              vraag: "Un fichier nommé «\u00a0bestaand.pdf\u00a0» existe déjà. Voulez-vous le remplacer\u00a0?" },
        ]
    }
    function test_theQuestionNamesTheFileInTheUsersLanguage(data) {
        TestFabriek.zetTaal(data.taal)
        const w = toon(vmVoor(BestandKiesDialogViewModel.Opslaan, "bestaand"))
        mouseClick(deel(w, "KiesKnop"))
        const vraag = deel(w, "VervangVraag")
        tryCompare(vraag, "opened", true)
        compare(findChild(vraag.contentItem, "VraagText").text, data.vraag)
    }

    // A click on the window beneath neither closes the dialog nor reaches the control there.
    function test_aClickOutsideTheDialogDoesNothing() {
        const hoofd = createTemporaryObject(hoofdComponent, null)
        hoofd.requestActivate()
        tryCompare(hoofd, "active", true)
        // The control answers a click while no dialog is open.
        DialoogFabriek.klikAlsGebruiker(hoofd.vak)
        tryCompare(hoofd.vak, "checked", true)
        const vm = vmVoor(BestandKiesDialogViewModel.Opslaan, "Anna - Horoscoop.pdf")
        const w = createTemporaryObject(kiezerComponent, null, { vm: vm, transientParent: hoofd, visible: true })
        gesloten.clear()
        gesloten.target = vm
        tryVerify(function () { return w.visible })
        DialoogFabriek.klikAlsGebruiker(hoofd.vak)
        wait(50)
        verify(hoofd.vak.checked, "the click reached the window beneath")
        verify(w.visible)
        compare(gesloten.count, 0)
    }

    // The dialog opens in the documents folder of the platform's rule, the folder the
    // database's data folder lies in; without one, in the home folder.
    function test_itOpensInTheDocumentsFolderTheDatabaseFollows() {
        const w = toon(vmVoor(BestandKiesDialogViewModel.Opslaan, "x.pdf"))
        compare(deel(w, "MapVeld").text, docs())
        compare(DialoogFabriek.databaseMap(home(), docs()), docs() + "/Sternwald")
        const zonder = toon(DialoogFabriek.kiezer(BestandKiesDialogViewModel.Openen, "t", ["pdf"], "", home(),
                                                  map.pad + "/bestaat-niet"))
        compare(deel(zonder, "MapVeld").text, home())
        verify(!deel(zonder, "DocumentenKnop").visible)
    }

    function test_theTitleHasNoDots_data() {
        return [
            { tag: "three full stops", titel: "Sla schermafdruk op als...", verwacht: "Sla schermafdruk op als" },
            { tag: "ellipsis", titel: "Exporter statistiques sur 1 A4…", verwacht: "Exporter statistiques sur 1 A4" },
            { tag: "none", titel: "Exporteer CSV", verwacht: "Exporteer CSV" },
        ]
    }
    function test_theTitleHasNoDots(data) {
        const w = toon(vmVoor(BestandKiesDialogViewModel.Opslaan, "x", data.titel))
        compare(w.title, data.verwacht)
    }

    // Sizes and dates in the language's form; the columns never run into each other, and a
    // selected row reads at 4.5:1 or better.
    function test_theListInTheUsersLanguage_data() {
        return [
            { tag: "nl", taal: "nl", grootte: "49.152 B", datum: "31-12-2026 02:00" },
            { tag: "en", taal: "en", grootte: "49,152 B", datum: "31/12/2026 02:00" },
            { tag: "de", taal: "de", grootte: "49.152 B", datum: "31.12.2026 02:00" },
            { tag: "fr", taal: "fr", grootte: "49\u202f152 o", datum: "31/12/2026 02:00" },
        ]
    }
    function test_theListInTheUsersLanguage(data) {
        TestFabriek.zetTaal(data.taal)
        const naam = "Een heel lange naam van een horoscoop ".repeat(4) + ".pdf"
        map.bestand("home/Documenten/" + naam, 49152, new Date(2026, 11, 31, 2, 0, 20))
        const w = toon(vmVoor(BestandKiesDialogViewModel.Opslaan, ""))
        for (const breedte of [480, 1400]) {
            w.width = breedte
            // The list fills the dialog but for its margins and frame.
            tryVerify(function () { return deel(w, "BestandLijst").width === breedte - 26 }, 2000, "" + breedte)
            const r = rij(w, naam)
            compare(r.width, breedte - 26)
            const n = findChild(r, "NaamText"), g = findChild(r, "GrootteText"), d = findChild(r, "DatumText")
            compare(g.text, data.grootte)
            compare(d.text, data.datum)
            verify(n.x + n.width <= g.x, breedte + ": name to " + (n.x + n.width) + ", size from " + g.x)
            verify(g.x + g.width <= d.x, breedte + ": size to " + (g.x + g.width) + ", date from " + d.x)
            verify(d.x + d.width <= r.width, breedte + ": date to " + (d.x + d.width) + " of " + r.width)
            verify(g.contentWidth <= g.width + 0.5, "the size is shown whole")
            verify(d.contentWidth <= d.width + 0.5, "the date is shown whole")
            verify(n.contentWidth <= n.width + 0.5, "the name is cut short, not run on")
        }
        const r = rij(w, naam)
        mouseClick(r)
        const n = findChild(r, "NaamText")
        verify(contrast(n.color, r.color) >= 4.5, "selected: " + n.color + " on " + r.color)
        compare(deel(w, "NaamVeld").text, naam)
    }

    // WCAG 2's relative luminance and contrast ratio.
    function contrast(a, b) {
        const kanaal = function (c) { return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4) }
        const lum = function (k) { return 0.2126 * kanaal(k.r) + 0.7152 * kanaal(k.g) + 0.0722 * kanaal(k.b) }
        const la = lum(a), lb = lum(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function test_aFolderIsChosenFromTheList() {
        const vm = vmVoor(BestandKiesDialogViewModel.Map, "", "Kies een map", [])
        const w = toon(vm)
        verify(!deel(w, "NaamVeld").visible)
        const sub = rij(w, "sub")
        compare(findChild(deel(w, "BestandLijst"), "Rij_bestaand.pdf"), null, "folders only")
        mouseClick(sub)
        mouseClick(deel(w, "KiesKnop"))
        compare(DialoogFabriek.kiezerResultaat(vm), docs() + "/sub")
    }
}
