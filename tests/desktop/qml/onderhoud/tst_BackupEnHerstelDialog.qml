import QtQuick
import QtQuick.Controls
import QtTest
import Vededuvezi

// The backup dialog over a backup service of the test: the list and its empty line, the
// restore button that follows the choice, and the file actions that wait for each other.
TestCase {
    name: "BackupEnHerstelDialog"
    when: windowShown

    Component { id: dialoog; BackupEnHerstelDialog {} }

    function venster(aantal) {
        const w = createTemporaryObject(dialoog, null, { vm: OnderhoudFabriek.backupDialoog(aantal), visible: true,
                                                     height: 900 })
        TestFabriek.voerWerkUit()
        // The layout places the rows that came in when it draws next.
        waitForRendering(w.contentItem)
        return w
    }
    function deel(w, naam) {
        const d = findChild(w.contentItem, naam)
        verify(d !== null, naam)
        return d
    }

    function test_withoutBackupsTheListGivesWayToItsLine() {
        const w = venster(0)
        verify(!deel(w, "backupLijst").visible)
        verify(deel(w, "geenBackups").visible)
        compare(deel(w, "geenBackups").text, "Geen backups gevonden.")
        verify(!deel(w, "herstelKnop").enabled)
        verify(!deel(w, "statusTekst").visible)
        verify(!deel(w, "foutmelding").visible)
    }

    function test_theRestoreFollowsTheChoiceAndTheActionsWaitForEachOther() {
        const w = venster(2)
        const lijst = deel(w, "backupLijst")
        compare(lijst.count, 2)
        const herstel = deel(w, "herstelKnop")
        verify(!herstel.enabled)
        mouseClick(findChild(lijst, "backup_0"))
        verify(findChild(lijst, "backup_0").highlighted)
        verify(herstel.enabled)
        mouseClick(deel(w, "integriteitKnop"))
        // While the check runs nothing else touches the file, and the dialog stays.
        for (const k of ["backupNuKnop", "exporteerKnop", "integriteitKnop", "herstelKnop", "sluitenKnop"])
            verify(!deel(w, k).enabled, k)
        verify(deel(w, "opslaanKnop").enabled)
        w.close()
        verify(!OnderhoudFabriek.isGesloten(w.vm))
        TestFabriek.voerWerkUit()
        compare(deel(w, "statusTekst").text, "Database is intact.")
        verify(herstel.enabled)
        mouseClick(deel(w, "sluitenKnop"))
        verify(OnderhoudFabriek.isGesloten(w.vm))
    }

    function test_theDaysStayWithinTheirBounds() {
        const w = venster(0)
        const dagen = deel(w, "bewaarDagen")
        compare(dagen.from, 3)
        compare(dagen.to, 365)
        compare(dagen.value, 30)
    }
}
