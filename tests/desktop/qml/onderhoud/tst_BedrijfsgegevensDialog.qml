import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The company details dialog: the preview follows the typing, the telephone boxes show
// the normalised values, and a save that fails keeps the dialog with its error line.
TestCase {
    name: "BedrijfsgegevensDialog"
    when: windowShown

    Component { id: dialoog; BedrijfsgegevensDialog {} }

    function cleanup() { TestFabriek.zetTaal("nl") }

    function venster(faalt) {
        return createTemporaryObject(dialoog, null, { vm: OnderhoudFabriek.bedrijfsgegevens(faalt), visible: true })
    }
    function deel(w, naam) {
        const d = findChild(w.contentItem, naam)
        verify(d !== null, naam)
        return d
    }
    function typ(veld, tekst) {
        veld.forceActiveFocus()
        veld.selectAll()
        keyClick(Qt.Key_Delete)
        for (const c of tekst)
            keyClick(c)
    }

    // The hints of the name's three boxes show whole in every language, "Tussenvoegsel
    // (optioneel)" and "Namenszusatz (optional)" too.
    function test_theNameBoxesShowTheirHintsWhole_data() {
        return [{ tag: "nl", taal: "nl" }, { tag: "en", taal: "en" }, { tag: "de", taal: "de" }, { tag: "fr", taal: "fr" }]
    }
    function test_theNameBoxesShowTheirHintsWhole(d) {
        TestFabriek.zetTaal(d.taal)
        const w = venster(false)
        waitForRendering(w.contentItem)
        for (const naam of ["voornaam", "tussenvoegsel", "achternaam"]) {
            const veld = deel(w, naam)
            verify(veld.text.length === 0, naam + " shows its hint")
            let hint = null
            for (let i = 0; i < veld.children.length; ++i)
                if (veld.children[i].text === veld.placeholderText) hint = veld.children[i]
            verify(hint !== null, naam + ": its hint")
            verify(!hint.truncated && hint.width >= hint.implicitWidth - 0.5,
                   "\"" + veld.placeholderText + "\": " + hint.width + " of " + hint.implicitWidth)
        }
    }

    // The empty country code box suggests the code of the user's country: the region of the
    // system's locale, else the country of the interface language. The codes are those of
    // ITU-T E.164 (Belgium 32, Austria 43, the United States 1, France 33, Germany 49, the
    // United Kingdom 44, the Netherlands 31).
    function test_theCountryCodeBoxSuggestsTheUsersCountry_data() {
        return [
            { tag: "nl_BE, French interface", systeem: "nl_BE", taal: "fr", code: "+32" },
            { tag: "de_AT, English interface", systeem: "de_AT", taal: "en", code: "+43" },
            { tag: "en_US, Dutch interface", systeem: "en_US", taal: "nl", code: "+1" },
            { tag: "no region, French", systeem: "C", taal: "fr", code: "+33" },
            { tag: "no region, German", systeem: "C", taal: "de", code: "+49" },
            { tag: "no region, English", systeem: "C", taal: "en", code: "+44" },
            { tag: "no region, Dutch", systeem: "C", taal: "nl", code: "+31" },
        ]
    }
    function test_theCountryCodeBoxSuggestsTheUsersCountry(d) {
        TestFabriek.zetTaal(d.taal)
        const w = createTemporaryObject(dialoog, null,
                                        { vm: OnderhoudFabriek.bedrijfsgegevens(false, d.systeem), visible: true })
        const veld = deel(w, "landcode")
        compare(veld.text, "")
        compare(veld.placeholderText, d.code)
        typ(veld, "49")
        compare(veld.text, "+49", "what is typed stays the user's")
    }

    function test_thePreviewFollowsTheTyping() {
        const w = venster(false)
        compare(deel(w, "voorbeeld").text, "\u2014")
        typ(deel(w, "achternaam"), "Jansen")
        compare(deel(w, "voorbeeld").text, "Jansen")
        typ(deel(w, "landcode"), "31")
        compare(deel(w, "landcode").text, "+31")
        typ(deel(w, "nummer"), "06-12345678")
        compare(deel(w, "nummer").text, "0612345678")
        compare(deel(w, "voorbeeld").text, "Jansen\n+31 0612345678")
        mouseClick(deel(w, "toon_naam"))
        compare(deel(w, "voorbeeld").text, "+31 0612345678")
        const grootte = deel(w, "puntGrootte")
        compare(grootte.count, 6)
        compare(grootte.currentIndex, 3) // 10 pt
    }

    function test_aFailedSaveKeepsTheDialogWithItsError() {
        const w = venster(true)
        typ(deel(w, "websiteVeld"), "sterrenwacht.nl")
        mouseClick(deel(w, "opslaanKnop"))
        TestFabriek.voerWerkUit()
        verify(!OnderhoudFabriek.isGesloten(w.vm))
        verify(deel(w, "foutmelding").visible)
        verify(deel(w, "foutmelding").text.startsWith("De bedrijfsgegevens konden niet worden opgeslagen."))
        compare(deel(w, "websiteVeld").text, "sterrenwacht.nl")
    }

    function test_aSaveStoresAndCloses() {
        const w = venster(false)
        typ(deel(w, "websiteVeld"), "maan.nl")
        mouseClick(deel(w, "opslaanKnop"))
        TestFabriek.voerWerkUit()
        verify(OnderhoudFabriek.isGesloten(w.vm))
        compare(OnderhoudFabriek.opgeslagenWebsite(), "maan.nl")
    }
}
