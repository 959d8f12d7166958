import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The repair window over a backup service of the test: the list and its empty line, the
// ways out each state shows, and a restore that waits for a chosen row.
TestCase {
    name: "DatabaseHerstelWindow"
    when: windowShown

    Component { id: herstel; DatabaseHerstelWindow {} }

    function init() {
        TestFabriek.zetTaal("nl")
    }
    function cleanup() {
        TestFabriek.zetTaal("nl")
    }

    function venster(status, aantal) {
        const vm = OnderhoudFabriek.herstel(status, "/home/a/Documents/Sternwald/vededuvezi.db",
                                            "database disk image is malformed", "/tmp/debug.log", aantal)
        const w = createTemporaryObject(herstel, null, { vm: vm, visible: true })
        TestFabriek.voerWerkUit()
        return w
    }
    function deel(w, naam) {
        const d = findChild(w.contentItem, naam)
        verify(d !== null, naam)
        return d
    }

    function test_aDamagedDatabaseOffersEveryWayAndRestoresTheChosenRow() {
        const w = venster(2, 2)
        const lijst = deel(w, "backupLijst")
        verify(lijst.visible)
        compare(lijst.count, 2)
        verify(!deel(w, "geenBackups").visible)
        verify(!deel(w, "statusTekst").visible)
        for (const k of ["repareerKnop", "herstelKnop", "logOpenenKnop", "nieuweDatabaseKnop", "afsluitenKnop"])
            verify(deel(w, k).visible, k)
        const herstelKnop = deel(w, "herstelKnop")
        verify(!herstelKnop.enabled)
        // The size with the culture's digit grouping: 1234568 bytes for the second row.
        const rij = findChild(lijst, "backup_1")
        verify(rij !== null)
        compare(rij.modelData.grootte, "1.234.568 B")
        compare(rij.modelData.reden, "Handmatig")
        mouseClick(rij)
        verify(rij.highlighted)
        verify(herstelKnop.enabled)
        mouseClick(herstelKnop)
        verify(!herstelKnop.enabled, "refused while the restore runs")
        verify(!deel(w, "repareerKnop").enabled)
        verify(!deel(w, "nieuweDatabaseKnop").enabled)
        verify(deel(w, "afsluitenKnop").enabled)
        TestFabriek.voerWerkUit()
        compare(OnderhoudFabriek.hersteld(), "/b/vededuvezi_20250311_081500_Handmatig.db")
        compare(OnderhoudFabriek.herstelResultaat(w.vm), 1)
    }

    function test_aLockedDatabaseWithoutBackupsOffersNoRepairAndNoNewDatabase() {
        const w = venster(3, 0)
        compare(deel(w, "kop").text, "Database vergrendeld")
        verify(!deel(w, "backupLijst").visible)
        verify(deel(w, "geenBackups").visible)
        compare(deel(w, "geenBackups").text, "Geen backups beschikbaar.")
        verify(!deel(w, "repareerKnop").visible)
        verify(!deel(w, "nieuweDatabaseKnop").visible)
        verify(!deel(w, "herstelKnop").enabled)
        mouseClick(deel(w, "afsluitenKnop"))
        compare(OnderhoudFabriek.herstelResultaat(w.vm), 3)
    }

    // A database in a folder that cannot be written is said to be so, not called damaged, and
    // nothing that would replace the user's data is offered: no restore, no empty database.
    function test_aFolderThatCannotBeWrittenOffersNothingThatReplacesTheData() {
        const w = venster(5, 2)
        compare(deel(w, "kop").text, "Map van de database niet beschrijfbaar")
        verify(deel(w, "uitleg").text.indexOf("Je gegevens zijn niet beschadigd") >= 0, deel(w, "uitleg").text)
        for (const k of ["backupLijst", "geenBackups", "kolomKop", "herstelKnop", "herstelBestandKnop",
                         "repareerKnop", "nieuweDatabaseKnop"])
            verify(!deel(w, k).visible, k)
        for (const k of ["logOpenenKnop", "afsluitenKnop"])
            verify(deel(w, k).visible, k)
    }

    // A missing database can also be restored from a file: the button is there beside the list's.
    function test_aMissingDatabaseOffersARestoreFromAFile() {
        const w = venster(1, 0)
        verify(deel(w, "herstelBestandKnop").visible)
        verify(deel(w, "herstelBestandKnop").enabled)
        compare(deel(w, "herstelBestandKnop").text, "Herstellen uit een bestand…")
    }

    function test_theSizeFollowsTheCultureOfTheLanguage() {
        TestFabriek.zetTaal("en")
        const w = venster(1, 1)
        compare(findChild(deel(w, "backupLijst"), "backup_0").modelData.grootte, "1,234,567 B")
        compare(deel(w, "herstelKnop").text, "Restore from backup")
    }
}
