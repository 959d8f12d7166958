import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

TestCase {
    id: test
    name: "Hoofdvenster"
    when: windowShown

    Component { id: hoofd; MainWindow {} }

    function venster(soort, opgeslagen) {
        const w = createTemporaryObject(hoofd, null, { vm: HoofdvensterFabriek.venster(soort, opgeslagen), visible: true })
        waitForRendering(w.contentItem)
        return w
    }
    function deel(w, naam) {
        return findChild(w.contentItem.parent, naam)
    }

    // The menu bar as the window's menu table gives it: per menu its text member and the
    // member its enabled state binds to, and per entry "-" (separator), a sub-menu
    // {sub, aan, items} or [text member, command, parameter, enabled member].
    readonly property var tabel: [
        { tekst: "MenuBestand", aan: "", items: [
            ["MenuPersonenBeheren", "personenBeheerCommand", undefined, ""],
            ["MenuMasterWachtwoordBeheren", "masterWachtwoordBeherenCommand", undefined, ""],
            ["MenuVergrendelSessie", "vergrendelSessieCommand", undefined, ""],
            "-",
            ["MenuDatabaseBackupEnHerstel", "openBackupDialogCommand", undefined, ""],
            "-",
            ["MenuBedrijfsgegevens", "openBedrijfsgegevensDialogCommand", undefined, ""],
            "-",
            ["MenuAfsluiten", "exitCommand", undefined, ""]] },
        { tekst: "MenuHoroscoop", aan: "", items: [
            { sub: "MenuNieuweHoroscoop", aan: "", items: [
                ["MenuRadix", "newChartCommand", "Radix", ""],
                "-",
                ["MenuSolaar", "newChartCommand", "Solaar", ""],
                ["MenuLunaar", "newChartCommand", "Lunaar", ""],
                ["MenuIngres", "newChartCommand", "Ingres", ""],
                "-",
                ["MenuHarmonische", "newChartCommand", "Harmonische", ""],
                ["MenuUurhoek", "newChartCommand", "Uurhoek", ""],
                "-",
                ["MenuPrimaireDirecties", "newChartCommand", "PrimaireDirecties", ""],
                ["MenuSecundaireDirecties", "newChartCommand", "SecundaireDirecties", ""],
                ["MenuTertiaireDirecties", "newChartCommand", "TertiaireDirecties", ""],
                ["MenuZonneboogDirecties", "newChartCommand", "ZonneboogDirecties", ""],
                ["MenuMinEenSysteemDirecties", "newChartCommand", "MinEenSysteemDirecties", ""],
                "-",
                { sub: "MenuPrenatalHoroscoop", aan: "", items: [
                    ["MenuPrenatalSyzygie", "newChartCommand", "PrenatalSyzygie", ""],
                    ["MenuPrenatalLunatie", "newChartCommand", "PrenatalLunatie", ""],
                    ["MenuPrenatalEclips", "newChartCommand", "PrenatalEclips", ""]] }] },
            "-",
            { sub: "MenuHoroscopenCombineren", aan: "hasActiveChart", items: [
                ["MenuSynastrie", "toonSynastrieCommand", undefined, ""],
                ["MenuComposiet", "combineerCommand", "Composiet", ""],
                ["MenuCombineDavison", "combineerCommand", "Combine", ""]] },
            "-",
            ["MenuVergelijkHoroscopen", "toonTweeWielenCommand", undefined, "hasActiveChart"],
            "-",
            ["MenuComposietCombineWeergave", "toonComposietCombineViewCommand", undefined, "isComposietOfCombine"],
            ["MenuUurhoekAnalyse", "toonUurhoekAnalyseCommand", undefined, "isUurhoekActief"],
            "-",
            ["MenuExporteerPdf", "exporteerPdfCommand", undefined, "hasActiveChart"],
            ["MenuExporteerStatistieken", "exporteerStatistiekenPdfCommand", undefined, "hasActiveChart"],
            "-",
            ["MenuAiDuiding", "toonAiDuidingCommand", undefined, "hasActiveChart"],
            "-",
            ["MenuNotities", "toonNotitiesCommand", undefined, "hasActiveOpgeslagenChart"]] },
        { tekst: "MenuOverzicht", aan: "hasActiveChart", items: [
            ["MenuHoroscoopgegevens", "toonHoroscoopgegevensCommand", undefined, ""],
            ["MenuDuidingen", "toonDuidingenCommand", undefined, "duidingBeschikbaar"],
            "-",
            ["MenuDecanaten", "toonDecanatenCommand", undefined, ""],
            ["MenuDisposities", "toonDispositorCommand", undefined, ""],
            ["MenuHalfsommen", "toonHalfsommenCommand", undefined, ""],
            ["MenuHarmonics", "toonHarmonicsCommand", undefined, ""],
            { sub: "MenuHeersers", aan: "", items: [
                ["MenuHeerschap", "toonHeerschapCommand", undefined, ""],
                ["MenuDigniteiten", "toonDigniteitenCommand", undefined, ""],
                ["MenuTijdsheren", "toonTijdsherenCommand", undefined, ""],
                ["MenuArchetypen", "toonArchetypenZielsevolutieCommand", undefined, ""]] },
            ["MenuPlaneetpatronen", "toonPlaneetPatronenCommand", undefined, ""],
            ["MenuPlaneetverdeling", "toonPlaneetverdelingCommand", undefined, ""],
            ["MenuPlaneetwaardering", "toonPlaneetwaarderingCommand", undefined, ""],
            ["MenuAntiscionen", "toonAntiscionenCommand", undefined, "hasActiveChart"],
            "-",
            ["MenuAspectenlijst", "toonAspectenlijstCommand", undefined, ""],
            ["MenuAspectenGrid", "toonAspectenCommand", undefined, ""],
            ["MenuAspectpatronen", "toonAspectPatronenCommand", undefined, ""],
            "-",
            ["MenuActueleTransits", "toonTransitiesCommand", undefined, ""],
            ["MenuActueleProgressies", "toonProgressiesCommand", undefined, ""],
            "-",
            ["MenuLevenslijn", "toonLevenslijnCommand", undefined, ""]] },
        { tekst: "MenuInstellingen", aan: "", items: [
            ["MenuHoroscoopwiel", "openSettingsCommand", undefined, ""],
            "-",
            ["MenuSymbolen", "openPlaneetInstellingenCommand", undefined, ""],
            "-",
            ["MenuAspecten", "openAspectInstellingenCommand", undefined, ""],
            "-",
            ["MenuKleuren", "openKleurenAanpassenCommand", undefined, ""]] },
        { tekst: "MenuWeergave", aan: "", items: [
            ["MenuTekening", "toonChartCommand", undefined, "hasActiveChart"],
            ["MenuHoroscoopAspectenGrid", "toonAspectenCommand", undefined, "hasActiveChart"],
            ["MenuHoroscoopPlusTransits", "combineerDubbeleTekeningCommand", undefined, "hasActiveChart"],
            "-",
            ["MenuTweeWielen", "toonTweeWielenCommand", undefined, "hasActiveChart"],
            "-",
            ["MenuAstrocartografie", "toonAstrocartografieCommand", undefined, "hasActiveChart"],
            ["AcgSolaarZoekerKnop", "toonSolaarLocatieZoekerCommand", undefined, "hasActiveChart"],
            ["AcgLunaarZoekerKnop", "toonLunaarLocatieZoekerCommand", undefined, "hasActiveChart"],
            ["MenuLocalSpace", "toonLocalSpaceCommand", undefined, "hasActiveChart"],
            ["MenuWindroos", "toonWindroosCommand", undefined, "hasActiveChart"],
            "-",
            ["MenuHuidigeDateijdEnPlaats", "huidigeMomentCommand", undefined, ""],
            ["MenuMaanfasenEnEclipsen", "toonMaandatumsCommand", undefined, ""],
            ["MenuRetrogradePeriodes", "toonRetrogradePeriodesCommand", undefined, ""]] },
        { tekst: "MenuHelp", aan: "", items: [
            ["MenuAstrologischeBegrippen", "toonAstrologischeBegrippenCommand", undefined, ""],
            ["MenuGeschiedenis", "toonGeschiedenisCommand", undefined, ""],
            "-",
            ["MenuOver", "toonOverCommand", undefined, ""]] },
        { tekst: "MenuTaal", aan: "", items: [
            ["=Nederlands", "stelTaalInCommand", "nl", ""],
            ["=English", "stelTaalInCommand", "en", ""],
            ["=Deutsch", "stelTaalInCommand", "de", ""],
            ["=Français", "stelTaalInCommand", "fr", ""]] }
    ]

    function tekstVan(lid) {
        return lid.startsWith("=") ? lid.substring(1) : Strings[lid]
    }
    function aan(vm, lid) {
        return lid === "" ? true : vm[lid]
    }

    // Walks one menu against its table rows; returns the counts {items, scheidingen, subs}.
    // An entry of a disabled menu of the bar is disabled whatever its command says (a
    // sub-menu keeps its own state).
    function loopMenu(vm, menu, rijen, pad, telling, menuAan) {
        compare(menu.count, rijen.length, pad + ": number of entries")
        for (let i = 0; i < rijen.length; ++i) {
            const rij = rijen[i]
            const item = menu.itemAt(i)
            const waar = pad + " #" + (i + 1)
            if (rij === "-") {
                verify(item instanceof MenuSeparator, waar + " is a separator")
                ++telling.scheidingen
            } else if (rij.sub !== undefined) {
                ++telling.items
                ++telling.subs
                verify(item.subMenu, waar + " opens a sub-menu")
                compare(item.subMenu.title, Strings[rij.sub], waar)
                compare(item.subMenu.enabled, aan(vm, rij.aan), waar + " enabled")
                loopMenu(vm, item.subMenu, rij.items, pad + " > " + rij.sub, telling, aan(vm, rij.aan))
            } else {
                ++telling.items
                compare(item.text, tekstVan(rij[0]), waar + " text")
                verify(vm.commando(rij[1]) !== null, waar + ": " + rij[1] + " is a command of the table")
                verify(item.commando === vm.commando(rij[1]), waar + " runs " + rij[1])
                compare(item.parameter, rij[2], waar + " parameter")
                compare(item.enabled, menuAan && aan(vm, rij[3]) && vm.commando(rij[1]).canExecute, waar + " enabled")
                compare(item.icon.source.toString(), "", waar + " has no icon")
                if (!item.enabled)
                    compare(item.background.color, Qt.rgba(0, 0, 0, 0), waar + ": no grey block while disabled")
                verify(!item.checkable, waar + " is not a toggle")
            }
        }
    }

    function loopMenuBalk(w) {
        const balk = w.menuBar
        compare(balk.count, tabel.length)
        const telling = { items: 0, scheidingen: 0, subs: 0 }
        for (let m = 0; m < tabel.length; ++m) {
            const menu = balk.menuAt(m)
            compare(menu.title, Strings[tabel[m].tekst])
            compare(menu.enabled, aan(w.vm, tabel[m].aan), tabel[m].tekst + " enabled")
            balk.vulMenu(menu)
            loopMenu(w.vm, menu, tabel[m].items, tabel[m].tekst, telling, aan(w.vm, tabel[m].aan))
        }
        return telling
    }

    function test_menuBarHoldsEveryMenuItemAndSeparatorOfTheTable_data() {
        // The states of the main window: the bound members as the window's rules give them.
        return [
            { tag: "no chart", soort: "", opgeslagen: true,
              actief: false, opgeslagenKaart: false, uurhoek: false, composiet: false, duiding: false },
            { tag: "stored natal chart", soort: "Geboortekaart", opgeslagen: true,
              actief: true, opgeslagenKaart: true, uurhoek: false, composiet: false, duiding: true },
            { tag: "natal chart not stored", soort: "Geboortekaart", opgeslagen: false,
              actief: true, opgeslagenKaart: false, uurhoek: false, composiet: false, duiding: true },
            { tag: "horary chart", soort: "Horary", opgeslagen: true,
              actief: true, opgeslagenKaart: true, uurhoek: true, composiet: false, duiding: false },
            { tag: "Davison chart", soort: "Combine", opgeslagen: true,
              actief: true, opgeslagenKaart: true, uurhoek: false, composiet: true, duiding: false },
        ]
    }
    function test_menuBarHoldsEveryMenuItemAndSeparatorOfTheTable(d) {
        const w = venster(d.soort, d.opgeslagen)
        compare(w.vm.hasActiveChart, d.actief)
        compare(w.vm.hasActiveOpgeslagenChart, d.opgeslagenKaart)
        compare(w.vm.isUurhoekActief, d.uurhoek)
        compare(w.vm.isComposietOfCombine, d.composiet)
        compare(w.vm.duidingBeschikbaar, d.duiding)
        const telling = loopMenuBalk(w)
        compare(telling.items, 77)
        compare(telling.scheidingen, 24)
        compare(telling.subs, 4)
    }

    function test_choosingAnItemRunsItsCommandAndALanguageRenamesTheMenus() {
        const w = venster("", true)
        const taal = w.menuBar.menuAt(6)
        for (const m of [taal, w.menuBar.menuAt(3), w.menuBar.menuAt(4)])
            w.menuBar.vulMenu(m)
        taal.itemAt(2).triggered() // "Deutsch"
        HoofdvensterFabriek.draai()
        compare(w.menuBar.menuAt(0).title, "Datei")
        compare(w.menuBar.menuAt(1).title, "Horoskop")
        compare(taal.title, "Sprache")
        compare(taal.itemAt(0).text, "Nederlands")
        compare(taal.itemAt(3).text, "Français")
        // Two texts that read alike in English are two members.
        compare(w.menuBar.menuAt(3).itemAt(0).text, "Horoskoprad")
        compare(w.menuBar.menuAt(4).itemAt(0).text, "Horoskopzeichnung")
        compare(deel(w, "nieuweRadixKnop").tip, "Neues Radixhoroskop")
        taal.itemAt(0).triggered()
        HoofdvensterFabriek.draai()
        compare(w.menuBar.menuAt(0).title, "Bestand")
        compare(deel(w, "nieuweRadixKnop").tip, "Nieuwe radix")
        compare(deel(w, "terugKnop").text, "← Terug")
    }

    // The start builds the menus of the bar but none of their entries; a menu makes its own,
    // with those of its sub-menus, the first time it opens, and keeps them.
    function test_aMenuMakesItsEntriesWhenItFirstOpens() {
        const w = venster("", true)
        const balk = w.menuBar
        compare(balk.count, tabel.length)
        for (let m = 0; m < tabel.length; ++m)
            compare(balk.menuAt(m).count, 0, tabel[m].tekst + " has no entries before it opens")
        const horoscoop = balk.menuAt(1)
        for (let keer = 0; keer < 2; ++keer) {
            mouseClick(balk.itemAt(1))
            tryVerify(() => horoscoop.opened)
            compare(horoscoop.count, tabel[1].items.length)
            const nieuw = horoscoop.itemAt(0).subMenu
            verify(nieuw, "the first entry opens the sub-menu of new charts")
            compare(nieuw.count, tabel[1].items[0].items.length)
            compare(nieuw.itemAt(0).text, Strings["MenuRadix"])
            keyClick(Qt.Key_Escape)
            tryVerify(() => !horoscoop.opened)
        }
        compare(balk.menuAt(0).count, 0, "the other menus wait for their own first opening")
    }

    function test_aDisabledMenuCannotBeOpened() {
        const w = venster("", true)
        const overzicht = w.menuBar.menuAt(2)
        verify(!overzicht.enabled)
        const kop = w.menuBar.itemAt(2)
        mouseClick(kop)
        verify(!overzicht.opened)
        mouseClick(w.menuBar.itemAt(0))
        tryVerify(() => w.menuBar.menuAt(0).opened)
        keyClick(Qt.Key_Escape)
    }

    // A press on a title opens its menu and a second press closes it; Escape closes it and
    // leaves no title highlighted, so that the next press opens it again, every time. The
    // pointer rests on the title meanwhile, as the user's does.
    function test_aMenuOpensAtEveryPressAfterEscape() {
        const w = venster("", true)
        const balk = w.menuBar
        const kop = balk.itemAt(1)
        const menu = balk.menuAt(1)
        for (let keer = 0; keer < 3; ++keer) {
            mouseMove(kop)
            mouseClick(kop)
            tryVerify(() => menu.opened, 5000, "open at press " + (keer + 1))
            verify(kop.highlighted)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menu.visible)
            verify(!kop.highlighted, "no title highlighted after Escape")
        }
        mouseClick(kop)
        tryVerify(() => menu.opened)
        mouseClick(kop)
        tryVerify(() => !menu.visible, 5000, "a second press closes it")
        verify(!kop.highlighted)
    }

    // While a menu is open, a press on another title closes it and opens that one.
    function test_aPressOnAnotherTitleOpensItsMenu() {
        const w = venster("", true)
        const balk = w.menuBar
        mouseClick(balk.itemAt(0))
        tryVerify(() => balk.menuAt(0).opened)
        mouseMove(balk.itemAt(1))
        mouseClick(balk.itemAt(1))
        tryVerify(() => balk.menuAt(1).opened)
        tryVerify(() => !balk.menuAt(0).visible)
        verify(balk.itemAt(1).highlighted)
        verify(!balk.itemAt(0).highlighted)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !balk.menuAt(1).visible)
    }

    // F10 puts the keyboard on the menu bar, as desktop programs do: Left and Right go along
    // the titles (a menu that cannot open is passed), Down opens a menu with its first entry
    // chosen, Right goes on to the next menu, Escape closes it back to its title and Escape
    // again gives the keyboard back.
    function test_F10BringsTheKeyboardToTheMenuBar() {
        const w = venster("", true)
        const balk = w.menuBar
        keyClick(Qt.Key_F10)
        verify(balk.itemAt(0).activeFocus)
        verify(balk.itemAt(0).highlighted)
        keyClick(Qt.Key_Right)
        verify(balk.itemAt(1).activeFocus)
        keyClick(Qt.Key_Right)
        verify(!balk.menuAt(2).enabled)
        verify(balk.itemAt(3).activeFocus, "the closed Overview menu is passed")
        keyClick(Qt.Key_Left)
        keyClick(Qt.Key_Left)
        verify(balk.itemAt(0).activeFocus)
        keyClick(Qt.Key_Down)
        tryVerify(() => balk.menuAt(0).opened)
        compare(balk.menuAt(0).currentIndex, 0)
        keyClick(Qt.Key_Right)
        tryVerify(() => balk.menuAt(1).opened)
        tryVerify(() => !balk.menuAt(0).visible)
        keyClick(Qt.Key_Escape)
        tryVerify(() => !balk.menuAt(1).visible)
        verify(balk.itemAt(1).activeFocus)
        verify(balk.itemAt(1).highlighted)
        keyClick(Qt.Key_Escape)
        for (let i = 0; i < balk.count; ++i) {
            verify(!balk.itemAt(i).activeFocus, "title " + i)
            verify(!balk.itemAt(i).highlighted, "title " + i)
        }
        // F10 once more, and F10 again leaves as well.
        keyClick(Qt.Key_F10)
        verify(balk.itemAt(0).activeFocus)
        keyClick(Qt.Key_F10)
        verify(!balk.itemAt(0).activeFocus)
    }

    // A choice made with the keyboard gives the keyboard back, as Escape and F10 do: no title
    // stays highlighted and none keeps the focus.
    function test_aChoiceWithTheKeyboardLeavesNoTitleHighlighted() {
        const w = venster("", true)
        const balk = w.menuBar
        const taal = balk.count - 1 // the languages, last
        compare(balk.menuAt(taal).title, Strings.MenuTaal)
        keyClick(Qt.Key_F10)
        for (let n = 0; n < balk.count && !balk.itemAt(taal).activeFocus; ++n)
            keyClick(Qt.Key_Right)
        verify(balk.itemAt(taal).activeFocus)
        keyClick(Qt.Key_Down)
        tryVerify(() => balk.menuAt(taal).opened)
        compare(balk.menuAt(taal).currentIndex, 0)
        keyClick(Qt.Key_Return) // "Nederlands"
        tryVerify(() => !balk.menuAt(taal).visible)
        HoofdvensterFabriek.draai()
        verify(!balk.toetsenbord)
        for (let i = 0; i < balk.count; ++i) {
            verify(!balk.itemAt(i).highlighted, "title " + i)
            verify(!balk.itemAt(i).activeFocus, "title " + i)
        }
    }

    // At the smallest window in German the Overview menu is taller than the room below its
    // title: it stays below the title and scrolls, and it opens at its first entry again
    // after it was scrolled to its end.
    function test_aLongMenuOpensBelowItsTitleAtItsFirstEntry() {
        const w = venster("Geboortekaart", true)
        w.width = 900
        w.height = 600
        HoofdvensterFabriek.zetTaal("de")
        HoofdvensterFabriek.draai()
        const balk = w.menuBar
        const kop = balk.itemAt(2)
        const menu = balk.menuAt(2)
        compare(menu.title, "Übersicht")
        const onderTitel = kop.mapToItem(null, 0, kop.height).y
        for (let keer = 0; keer < 2; ++keer) {
            mouseClick(kop)
            tryVerify(() => menu.opened)
            const lijst = menu.contentItem
            tryVerify(() => lijst.interactive, 5000, "the menu scrolls at 900 x 600")
            verify(menu.background.mapToItem(null, 0, 0).y >= onderTitel - 0.5, "below its title")
            verify(menu.background.mapToItem(null, 0, menu.background.height).y <= w.height + 0.5)
            compare(lijst.contentY, lijst.originY, "opened at its first entry (" + keer + ")")
            verify(menu.itemAt(0).mapToItem(null, 0, 0).y >= onderTitel - 0.5)
            // Scrolled to the end before it closes.
            lijst.contentY = lijst.originY + lijst.contentHeight - lijst.height
            keyClick(Qt.Key_Escape)
            tryVerify(() => !menu.visible)
        }
    }

    function test_toolBarShowsWhatTheCurrentScreenAllows() {
        const leeg = venster("", true)
        // The test screen (800 x 800) is smaller than the first size of 1280 x 800: the window
        // opens no wider than its smallest width and leaves 40 px of the screen's height for
        // the title bar, not past the screen's edge.
        compare(leeg.Screen.desktopAvailableWidth, 800)
        compare(leeg.Screen.desktopAvailableHeight, 800)
        compare(leeg.width, 900)
        compare(leeg.height, 760)
        compare(leeg.minimumWidth, 900)
        compare(leeg.minimumHeight, 600)
        for (const naam of ["kaartPaneelKnop", "geboortegegevensKnop", "kaartMetTransitsKnop", "synastrieKnop",
                            "actieveKaartLabel", "terugKnop", "bezigBalk", "rekenwijzeBanner"])
            verify(!deel(leeg, naam).visible, naam + " hidden without a chart")
        for (const naam of ["persoonPaneelKnop", "nieuweRadixKnop", "huidigMomentKnop"])
            verify(deel(leeg, naam).visible, naam + " always shown")

        const kaart = venster("Geboortekaart", true)
        for (const naam of ["kaartPaneelKnop", "geboortegegevensKnop", "kaartMetTransitsKnop", "synastrieKnop"])
            verify(deel(kaart, naam).visible, naam + " shown on the chart screen")
        compare(deel(kaart, "actieveKaartLabel").text, kaart.vm.activeChartLabel)
        verify(deel(kaart, "actieveKaartLabel").visible)
        // The chart-panel button is the rightmost, the edit button stands left of it.
        const paneel = deel(kaart, "kaartPaneelKnop")
        const bewerk = deel(kaart, "geboortegegevensKnop")
        verify(bewerk.x + bewerk.width <= paneel.x - 8)
        compare(paneel.contentItem.width, 32)
        compare(paneel.contentItem.height, 32)
    }

    // The tool bar's items, by name.
    readonly property var werkbalkDelen: ["persoonPaneelKnop", "nieuweRadixKnop", "terugKnop", "huidigMomentKnop",
        "kaartMetTransitsKnop", "synastrieKnop", "actieveKaartLabel", "geboortegegevensKnop", "kaartPaneelKnop"]
    function werkbalkStand(w) {
        const balk = deel(w, "werkbalk")
        const stand = {}
        for (const naam of werkbalkDelen)
            stand[naam] = findChild(balk, naam).visible
        stand.label = findChild(balk, "actieveKaartLabel").text
        return stand
    }
    function vergelijkWerkbalk(w, verwacht, waar) {
        const stand = werkbalkStand(w)
        for (const naam in verwacht)
            compare(stand[naam], verwacht[naam], waar + ": " + naam)
    }
    // The buttons on show that read "Back", in the tool bar and in the screen.
    function terugKnoppen(item) {
        // (a button's label says the same, so the button is known by its signal)
        let n = item.visible && item.text === Strings.NavTerug && typeof item.clicked === "function" ? 1 : 0
        if (!item.visible) return 0
        for (let i = 0; i < item.children.length; ++i)
            n += terugKnoppen(item.children[i])
        return n
    }
    function kies(w, persoonId) {
        const kiezer = findChild(deel(w, "inhoud"), "PersoonKiezerView")
        verify(kiezer, "the person picker is shown")
        tryVerify(() => findChild(kiezer, "persoon_" + persoonId) !== null, 5000, "the person's card")
        mouseClick(findChild(kiezer, "persoon_" + persoonId))
        HoofdvensterFabriek.draai()
        const ok = findChild(kiezer, "Ok")
        tryVerify(() => ok.enabled)
        mouseClick(ok)
        HoofdvensterFabriek.draai()
    }

    function binnen(item, ouder) {
        for (let i = item; i !== null; i = i.parent)
            if (i === ouder) return true
        return false
    }

    // The person picker in the work area beside the side bar: its own size (at most 500
    // wide, its own height) in the middle, not the whole area; it keeps the keyboard, Tab and
    // Shift+Tab going round its controls and never to the tool bar behind it; Enter on its
    // closed chart list is Ok.
    function test_thePersonPickerKeepsItsSizeAndTheKeyboard() {
        const w = venster("Geboortekaart", true)
        w.requestActivate()
        tryCompare(w, "active", true)
        const bram = HoofdvensterFabriek.persoonMetKaart("Bram de Vries")
        w.vm.commando("combineerCommand").execute("Composiet")
        HoofdvensterFabriek.draai()
        const inhoud = deel(w, "inhoud")
        const kiezer = findChild(inhoud, "PersoonKiezerView")
        verify(kiezer, "the person picker is shown")
        const kader = findChild(kiezer, "kiezer")
        compare(kader.width, 500)
        verify(kader.height < inhoud.height - 100, "not the whole height")
        const midden = kader.mapToItem(inhoud, kader.width / 2, kader.height / 2)
        verify(Math.abs(midden.x - inhoud.width / 2) <= 0.5, "x " + midden.x)
        verify(Math.abs(midden.y - inhoud.height / 2) <= 0.5, "y " + midden.y)

        tryVerify(() => findChild(kiezer, "persoon_" + bram) !== null, 5000, "the person's card")
        mouseClick(findChild(kiezer, "persoon_" + bram))
        HoofdvensterFabriek.draai()
        tryVerify(() => findChild(kiezer, "Ok").enabled)
        // Each control is reached (the list of persons through its chosen card).
        const delen = ["MapKeuze", "PersonenKaarten", "HoroscoopKeuze", "Ok", "Annuleer"]
        const gezien = {}
        for (const toets of [Qt.Key_Tab, Qt.Key_Backtab]) {
            for (let i = 1; i <= 10; ++i) {
                keyClick(toets)
                const focus = w.activeFocusItem
                verify(binnen(focus, kiezer), (toets === Qt.Key_Tab ? "Tab " : "Shift+Tab ") + i
                       + " stays in the picker, not on " + focus)
                for (const naam of delen)
                    if (binnen(focus, findChild(kiezer, naam))) gezien[naam] = true
            }
        }
        for (const naam of delen)
            verify(gezien[naam], naam + " is reached with the keyboard")

        findChild(kiezer, "HoroscoopKeuze").forceActiveFocus()
        keyClick(Qt.Key_Return)
        HoofdvensterFabriek.draai()
        tryVerify(() => findChild(deel(w, "inhoud"), "composietHoroscoopView") !== null, 5000,
                  "Enter on the chart list opens the composite")
    }

    // After the person picker the combination screens show the tool bar of any other screen
    // opened from the chart (here the aspect grid): one Back, the screen's own, and the
    // active chart's label; the outer ring comes back to the chart screen with its buttons.
    function test_combinationScreensKeepTheToolBarOfEveryOtherScreen_data() {
        return [
            { tag: "composite", modus: "Composiet", scherm: "composietHoroscoopView" },
            { tag: "Davison", modus: "Combine", scherm: "composietHoroscoopView" },
            { tag: "outer ring", modus: "", scherm: "" },
        ]
    }
    function test_combinationScreensKeepTheToolBarOfEveryOtherScreen(d) {
        const w = venster("Geboortekaart", true)
        const bram = HoofdvensterFabriek.persoonMetKaart("Bram de Vries")
        const opKaart = werkbalkStand(w)
        w.vm.commando("toonAspectenCommand").execute()
        HoofdvensterFabriek.draai()
        verify(!w.vm.isChartView)
        const opAnderScherm = werkbalkStand(w)
        compare(terugKnoppen(w.contentItem.parent), 1, "the aspect grid's own Back")
        w.vm.commando("toonChartCommand").execute()
        HoofdvensterFabriek.draai()
        verify(w.vm.isChartView)

        w.vm.commando("combineerCommand").execute(d.modus)
        HoofdvensterFabriek.draai()
        vergelijkWerkbalk(w, opAnderScherm, "the picker")
        compare(terugKnoppen(w.contentItem.parent), 0, "the picker leaves with Cancel")
        kies(w, bram)
        if (d.scherm === "") {
            verify(w.vm.isChartView)
            vergelijkWerkbalk(w, opKaart, "the chart screen with its outer ring")
            return
        }
        tryVerify(() => findChild(deel(w, "inhoud"), d.scherm) !== null)
        vergelijkWerkbalk(w, opAnderScherm, d.tag + " screen")
        compare(terugKnoppen(w.contentItem.parent), 1, "one Back, the screen's own")
    }

    function test_sideBarHidesAndComesBackAtItsWidth() {
        const w = venster("", true)
        const zijbalk = deel(w, "zijbalk")
        const inhoud = deel(w, "inhoud")
        compare(zijbalk.width, 230)
        compare(inhoud.x, 230)
        mouseClick(deel(w, "persoonPaneelKnop"))
        verify(!zijbalk.visible)
        tryCompare(inhoud, "x", 0)
        compare(inhoud.width, w.width)
        mouseClick(deel(w, "persoonPaneelKnop"))
        verify(zijbalk.visible)
        tryCompare(inhoud, "x", 230)
    }

    function test_warningBannerAndStatusStrip() {
        // The warning is the chart's: it shows over the chart screen.
        const w = venster("Geboortekaart", true)
        const banner = deel(w, "rekenwijzeBanner")
        verify(!banner.visible)
        const zonderBanner = deel(w, "inhoud").mapToItem(null, 0, 0).y
        // Two of twelve positions from the analytic model.
        HoofdvensterFabriek.zetHerkomst(10, 2)
        verify(banner.visible)
        compare(deel(w, "rekenwijzeTekst").text, w.vm.rekenwijzeWaarschuwing)
        verify(w.vm.rekenwijzeWaarschuwing.length > 0)
        tryVerify(() => deel(w, "inhoud").mapToItem(null, 0, 0).y >= zonderBanner + banner.height)
        // The warning (about 180 characters of 12 px) fits one line of a wide window; at the
        // smallest width it wraps and pushes the screen down by the lines it gained.
        const tekst = deel(w, "rekenwijzeTekst")
        const bovenkant = () => deel(w, "inhoud").mapToItem(null, 0, 0).y
        w.width = 2400
        tryCompare(tekst, "lineCount", 1)
        const eenRegel = banner.height
        const bovenkantBijEenRegel = bovenkant()
        w.width = 900
        tryVerify(() => tekst.lineCount >= 2, 5000, "lineCount " + tekst.lineCount)
        tryVerify(() => banner.height >= eenRegel + (tekst.lineCount - 1) * tekst.font.pixelSize)
        tryVerify(() => Math.abs(bovenkant() - (bovenkantBijEenRegel + banner.height - eenRegel)) < 0.5)
        HoofdvensterFabriek.zetHerkomst(12, 0)
        verify(!banner.visible)

        HoofdvensterFabriek.zetStatus("Kaart van Anna geladen")
        compare(deel(w, "statusregel").text, "Kaart van Anna geladen")
    }

    // Every screen of the register is shown by the layout named after its view model, View
    // for ViewModel, without exception; the layout is in the module and loads. The side
    // bar's host follows the same rule, and neither host knows the other's screens.
    function test_everyScreenIsShownByTheLayoutNamedAfterItsViewModel() {
        const typen = SchermRegister.viewModelTypen
        verify(typen.length > 0)
        for (const type of typen) {
            verify(type.endsWith("ViewModel"), type)
            const naam = SchermRegister.layoutNaam(type)
            compare(naam, type.replace(/ViewModel$/, "View"), type)
            const bron = SchermRegister.layoutVoorType(type)
            verify(bron.toString().endsWith("/" + naam + ".qml"), type + " is shown by " + naam + ".qml")
            const component = Qt.createComponent(bron)
            compare(component.status, Component.Ready, type + ": " + component.errorString())
        }
        compare(SchermRegister.layoutVoorType("OnbekendViewModel").toString(), "")
        compare(SchermRegister.layoutVoorType("PersonenLijstViewModel").toString(), "", "the side bar's screen")

        const w = venster("", true)
        const zijbalk = SchermRegister.zijbalkLayoutVoor(PersonenFabriek.personenLijst()).toString()
        verify(zijbalk.endsWith("/PersonenLijstView.qml"), zijbalk)
        compare(SchermRegister.zijbalkLayoutVoor(w.vm).toString(), "")
    }
}
