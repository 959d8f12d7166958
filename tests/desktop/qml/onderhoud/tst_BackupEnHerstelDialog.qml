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

    function init() { TestFabriek.zetTaal("nl") }
    function cleanup() { TestFabriek.zetTaal("nl") }

    function venster(aantal) { return vensterVoor(OnderhoudFabriek.backupDialoog(aantal)) }
    function vensterVoor(vm) {
        const w = createTemporaryObject(dialoog, null, { vm: vm, visible: true, height: 900 })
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
        TestFabriek.voerWerkUit()
        compare(deel(w, "statusTekst").text, "Database is intact.")
        verify(herstel.enabled)
        mouseClick(deel(w, "sluitenKnop"))
        verify(OnderhoudFabriek.isGesloten(w.vm))
    }

    // Closing the window while a file operation runs is not ignored without a word: the
    // status line says it closes once the work is over, and then it does.
    function test_closingWhileTheWorkRunsClosesOnceItIsOver() {
        const w = venster(0)
        mouseClick(deel(w, "integriteitKnop"))
        w.close()
        verify(!OnderhoudFabriek.isGesloten(w.vm))
        compare(deel(w, "statusTekst").text,
                "Het venster sluit zodra het lopende werk klaar is.")
        TestFabriek.voerWerkUit()
        tryVerify(function () { return OnderhoudFabriek.isGesloten(w.vm) })
    }

    function typ(veld, tekst) {
        mouseClick(veld)
        for (let i = 0; i < tekst.length; ++i)
            keyClick(tekst[i])
    }

    // A location where no backup can be written (a path through a file) is refused when it is
    // saved, with its reason; nothing is stored.
    function test_aLocationThatTakesNoBackupIsRefusedWithItsReason() {
        const w = venster(0)
        const pad = OnderhoudFabriek.padDoorBestand()
        typ(deel(w, "locatie"), pad)
        compare(deel(w, "locatie").text, pad)
        mouseClick(deel(w, "opslaanKnop"))
        TestFabriek.voerWerkUit()
        compare(deel(w, "foutmelding").text, "De backup-locatie " + pad
                + " is niet opgeslagen: de map bestaat niet. Kies een map waarin je mag schrijven.")
        verify(deel(w, "foutmelding").visible)
        verify(!deel(w, "statusTekst").visible)
        compare(OnderhoudFabriek.opgeslagenLocatie(), "")
    }

    // Once a new location is saved, the list is of the backups there, newest first.
    function test_afterANewLocationIsSavedTheListShowsThatFoldersBackups() {
        const w = vensterVoor(OnderhoudFabriek.backupDialoogOpSchijf())
        const lijst = deel(w, "backupLijst")
        tryCompare(lijst, "count", 1)
        compare(findChild(findChild(lijst, "backup_0"), "grootte").text, "10 B")
        typ(deel(w, "locatie"), OnderhoudFabriek.andereBackupMap())
        mouseClick(deel(w, "opslaanKnop"))
        TestFabriek.voerWerkUit()
        compare(deel(w, "statusTekst").text, "Instellingen opgeslagen")
        compare(OnderhoudFabriek.opgeslagenLocatie(), OnderhoudFabriek.andereBackupMap())
        // The list of the folder now stored is read after the save.
        TestFabriek.voerWerkUit()
        tryCompare(lijst, "count", 2)
        waitForRendering(w.contentItem)
        compare(findChild(findChild(lijst, "backup_0"), "grootte").text, "30 B")
        compare(findChild(findChild(lijst, "backup_1"), "grootte").text, "20 B")
    }

    // A backup that fails names the folder and the system's reason; one that is made says where.
    function test_aBackupSaysWhereItWentOrWhyItDidNot() {
        const w = venster(0)
        OnderhoudFabriek.laatBackupFalen("/media/stick/backups", 13) // EACCES
        mouseClick(deel(w, "backupNuKnop"))
        TestFabriek.voerWerkUit()
        compare(deel(w, "foutmelding").text,
                "Er is geen backup gemaakt in /media/stick/backups: je mag in deze map niet schrijven.")
        OnderhoudFabriek.laatBackupFalen("", 0)
        mouseClick(deel(w, "backupNuKnop"))
        TestFabriek.voerWerkUit()
        compare(deel(w, "statusTekst").text, "Backup aangemaakt: /b/vededuvezi_20250314_090000_Handmatig.db")
        verify(!deel(w, "foutmelding").visible)
    }

    // The question before a restore names the backup the user clicked.
    function test_theRestoreQuestionNamesTheBackup() {
        const w = venster(2)
        mouseClick(findChild(deel(w, "backupLijst"), "backup_1"))
        mouseClick(deel(w, "herstelKnop"))
        const vraag = OnderhoudFabriek.laatsteVraag()
        verify(vraag.startsWith("Backup van 11-03-2025 "), vraag)
        verify(vraag.indexOf("(Handmatig)\nvededuvezi_20250311_081500_Handmatig.db\n") > 0, vraag)
        verify(!deel(w, "herstelBestandKnop").enabled, "one file operation at a time")
    }

    // A size in the language's number form and unit, as the file dialog's list writes it:
    // 1234567 bytes grouped by the culture's separator (CLDR: "." nl and de, "," en, the narrow
    // no-break space fr), the unit B, in French o (octet).
    function test_theSizeIsInTheLanguagesFormAndUnit_data() {
        return [
            { tag: "nl", taal: "nl", grootte: "1.234.567 B" },
            { tag: "en", taal: "en", grootte: "1,234,567 B" },
            { tag: "de", taal: "de", grootte: "1.234.567 B" },
            { tag: "fr", taal: "fr", grootte: "1\u202f234\u202f567 o" },
        ]
    }
    function test_theSizeIsInTheLanguagesFormAndUnit(data) {
        TestFabriek.zetTaal(data.taal)
        const w = venster(1)
        compare(findChild(findChild(deel(w, "backupLijst"), "backup_0"), "grootte").text, data.grootte)
    }

    function test_theDaysStayWithinTheirBounds() {
        const w = venster(0)
        const dagen = deel(w, "bewaarDagen")
        compare(dagen.from, 3)
        compare(dagen.to, 365)
        compare(dagen.value, 30)
    }
}
