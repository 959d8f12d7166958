import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// Shown instead of the splash when the user database cannot be used: what is wrong, the
// file and the cause, the backups, and the ways out.
ApplicationWindow {
    id: venster
    objectName: "databaseHerstel"
    required property DatabaseHerstelViewModel vm

    title: vm.titel
    width: 640
    height: 560
    minimumWidth: 500
    minimumHeight: 460

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 28
        spacing: 8

        Label {
            objectName: "kop"
            text: venster.vm.kop
            font.pixelSize: Stijl.titelGrootte
            font.weight: Font.DemiBold
            Layout.fillWidth: true
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "uitleg"
            text: venster.vm.uitleg
            visible: text.length > 0
            wrapMode: Text.Wrap
            opacity: 0.8
            Layout.fillWidth: true
        }
        TextEdit {
            objectName: "databasePad"
            text: venster.vm.databasePad
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.WrapAnywhere
            color: palette.text
            font.family: "monospace"
            Layout.fillWidth: true
        }
        Label {
            objectName: "oorzaak"
            text: venster.vm.oorzaak
            visible: text.length > 0
            wrapMode: Text.Wrap
            opacity: 0.75
            Layout.fillWidth: true
        }
        Label {
            objectName: "kolomKop"
            text: Strings.HerstelKolomDatum + "  /  " + Strings.HerstelKolomGrootte + "  /  " + Strings.HerstelKolomReden
            font.weight: Font.DemiBold
            visible: venster.vm.toonHerstel && !venster.vm.geenBackups
            Layout.topMargin: 12
        }
        BackupLijstWeergave {
            objectName: "backupLijst"
            backups: venster.vm.backups
            visible: venster.vm.toonHerstel && !venster.vm.geenBackups
            Accessible.name: Strings.HerstelKnopHerstellen
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.maximumHeight: 240
        }
        Label {
            objectName: "geenBackups"
            text: Strings.HerstelGeenBackupsBeschikbaar
            visible: venster.vm.toonHerstel && venster.vm.geenBackups
            opacity: 0.5
            Layout.topMargin: 8
        }
        // The restore belongs to the list: it takes the row chosen there, or a file.
        Flow {
            spacing: 8
            visible: venster.vm.toonHerstel
            Layout.fillWidth: true
            Button {
                objectName: "herstelKnop"
                text: Strings.HerstelKnopHerstellen
                enabled: venster.vm.herstelCommand.canExecute
                Accessible.name: text
                onClicked: venster.vm.herstelCommand.execute()
            }
            Button {
                objectName: "herstelBestandKnop"
                text: Strings.BackupHerstelBestandKnop
                enabled: venster.vm.herstelBestandCommand.canExecute
                Accessible.name: text
                onClicked: venster.vm.herstelBestandCommand.execute()
            }
        }
        Item { Layout.fillHeight: true }
        Label {
            objectName: "statusTekst"
            text: venster.vm.statusTekst
            visible: text.length > 0
            wrapMode: Text.Wrap
            opacity: 0.75
            Layout.fillWidth: true
        }
        BusyIndicator {
            objectName: "bezig"
            running: venster.vm.isBezig
            visible: running
            implicitWidth: 24
            implicitHeight: 24
        }
        // Right to left: the last choice (quit) stands at the right edge, and what does not
        // fit goes to a line below, also from the right.
        Flow {
            objectName: "knoppen"
            layoutDirection: Qt.RightToLeft
            spacing: 8
            Layout.fillWidth: true
            Layout.topMargin: 4
            Button {
                objectName: "afsluitenKnop"
                text: Strings.HerstelKnopAfsluiten
                enabled: venster.vm.afsluitenCommand.canExecute
                Accessible.name: text
                onClicked: venster.vm.afsluitenCommand.execute()
            }
            Button {
                objectName: "nieuweDatabaseKnop"
                text: Strings.HerstelKnopNieuweDatabase
                visible: venster.vm.toonNieuweDatabase
                enabled: venster.vm.nieuweDatabaseCommand.canExecute
                Accessible.name: text
                onClicked: venster.vm.nieuweDatabaseCommand.execute()
            }
            Button {
                objectName: "logOpenenKnop"
                text: Strings.HerstelKnopLogOpenen
                visible: venster.vm.kanLogOpenen
                enabled: venster.vm.logOpenenCommand.canExecute
                Accessible.name: text
                onClicked: venster.vm.logOpenenCommand.execute()
            }
            Button {
                objectName: "repareerKnop"
                text: Strings.HerstelKnopRepareren
                visible: venster.vm.toonRepareren
                enabled: venster.vm.repareerCommand.canExecute
                Accessible.name: text
                onClicked: venster.vm.repareerCommand.execute()
            }
        }
    }
}
