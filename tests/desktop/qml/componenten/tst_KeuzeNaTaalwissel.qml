import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi
import "../gedeeld"

// A choice list whose rows are texts of the language shows the row the view model holds,
// also after a language switch gives it a new list: on the screens with such lists, a row
// other than the first is chosen, the language switches, and the list shows that row in
// the new language.
SchermTest {
    id: test
    name: "KeuzeNaTaalwissel"

    function init() { TestFabriek.zetTaal("nl") }
    function cleanup() { TestFabriek.zetTaal("nl") }

    function test_deKeuzeBlijftNaEenTaalwissel_data() {
        return [
            { tag: "instellingen huissysteem", maak: () => SettingsFabriek.scherm(), lijst: "huisSysteemKeuze", rij: 3 },
            { tag: "instellingen zonneboog", maak: () => SettingsFabriek.scherm(), lijst: "zonneboogHuizenKeuze", rij: 1 },
            { tag: "instellingen kleurenblind", maak: () => SettingsFabriek.scherm(), lijst: "kleurenblindKeuze", rij: 2 },
            { tag: "archetypen knoop", maak: () => ArchetypenFabriek.scherm(), lijst: "maansknoopVariant", rij: 1 },
            { tag: "archetypen Pluto-vierkant", maak: () => ArchetypenFabriek.scherm(), lijst: "plutoVierkantModus", rij: 2 },
            { tag: "heerschap orb", maak: () => HeerschapFabriek.scherm(true), lijst: "orbKeuze", rij: 2 },
            { tag: "digniteiten gezichten", maak: () => DigniteitenFabriek.scherm(), lijst: "gezichtenWeergave", rij: 1 },
            { tag: "tijdsheren profecties", maak: () => TijdsherenFabriek.scherm(), lijst: "instellingProfecties", rij: 1 },
            { tag: "progressies methode", maak: () => ProgressiesFabriek.scherm(false, false), lijst: "primaireMethode", rij: 1 },
            { tag: "retrograde maand", maak: () => RetrogradeFabriek.scherm(), lijst: "maandKeuze", rij: 4 },
            { tag: "live snelheid", maak: () => LiveFabriek.scherm(), lijst: "snelheid", rij: 2 }
        ]
    }

    // The list, on whichever tab of the screen holds it (a tab makes its page when shown).
    function zoekLijst(view, naam) {
        let lijst = findChild(view, naam)
        for (let i = 0; lijst === null && i < 16; ++i) {
            const tab = findChild(view, "tab" + i)
            if (tab === null)
                continue
            // Checked as a click on it checks it (a tab row takes its current tab from
            // that), and clicked for the screens that follow the signal.
            tab.checked = true
            tab.clicked()
            waitForRendering(view)
            lijst = findChild(view, naam)
        }
        verify(lijst !== null, naam)
        return lijst
    }

    function test_deKeuzeBlijftNaEenTaalwissel(rij) {
        const view = open(rij.maak(), 1280, 800)
        werk()
        const lijst = zoekLijst(view, rij.lijst)
        verify(lijst.count > rij.rij, rij.lijst + " has " + lijst.count + " rows")
        // The user's choice reaches the view model, whose index the list shows.
        lijst.activated(rij.rij)
        werk()
        compare(lijst.currentIndex, rij.rij)
        const nederlands = lijst.displayText
        compare(nederlands, lijst.textAt(rij.rij))

        TestFabriek.zetTaal("en")
        werk()
        tryCompare(lijst, "currentIndex", rij.rij)
        compare(lijst.displayText, lijst.textAt(rij.rij))
        verify(lijst.displayText !== lijst.textAt(0), "not the first row: " + lijst.displayText)
        wait(350) // the screens that recompute 300 ms after the last change
        werk()
    }
}
