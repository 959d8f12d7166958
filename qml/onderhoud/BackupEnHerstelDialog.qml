import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Vededuvezi

// Backup and restore: the backup settings, the actions on the database, and the backups
// with the restore of the chosen one. While a file operation runs the others wait, and the
// dialog stays open (its close control too).
Dialoogvenster {
    id: venster
    objectName: "backupEnHerstel"
    required property BackupEnHerstelDialogViewModel vm

    title: vm.titel
    width: 620
    // Within what the screen has room for: the sections scroll, the outcome and the close
    // button stay in view below them.
    readonly property int ruimte: Screen.desktopAvailableHeight - 80
    height: Math.min(860, ruimte)
    minimumWidth: 520
    maximumWidth: 100000
    minimumHeight: Math.min(540, ruimte)
    maximumHeight: 100000

    // While a file operation runs the window stays and says when it closes.
    onClosing: function (close) {
        if (!venster.vm.sluitenCommand.canExecute)
            close.accepted = false
        venster.vm.vraagSluiten()
    }
    annuleerActie: function () { venster.vm.sluitenCommand.execute() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ScrollView {
            id: rol
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            contentHeight: inhoud.implicitHeight + 40
            // What scrolls stays inside: a long outcome below never covers a button of it.
            clip: true
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

            ColumnLayout {
                id: inhoud
                width: rol.availableWidth - 56
                x: 28
                y: 20
                spacing: 24

                ColumnLayout {
                    spacing: 10
                    Layout.fillWidth: true
                    Label {
                        text: Strings.BackupSectieInstellingen
                        font.pixelSize: Stijl.kopGrootte
                        font.weight: Font.DemiBold
                        Layout.bottomMargin: 4
                    }
                    Label {
                        text: Strings.BackupLocatieLabel
                        opacity: 0.7
                    }
                    RowLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        TextField {
                            id: locatieVeld
                            objectName: "locatie"
                            maximumLength: 4096
                            text: venster.vm.aangepasteLocatie
                            selectByMouse: true
                            Accessible.name: Strings.BackupLocatieLabel
                            Layout.fillWidth: true
                            onTextEdited: venster.vm.aangepasteLocatie = text
                        }
                        Button {
                            objectName: "bladerenKnop"
                            text: Strings.BackupLocatieKnop
                            enabled: venster.vm.bladerenCommand.canExecute
                            Accessible.name: text
                            onClicked: venster.vm.bladerenCommand.execute()
                        }
                    }
                    // What an empty field stands for, under it where it wraps (in the field
                    // the French sentence did not fit beside the button).
                    Label {
                        objectName: "locatieStandaard"
                        Layout.fillWidth: true
                        visible: locatieVeld.text.length === 0
                        text: Strings.BackupLocatiePlaceholder
                        wrapMode: Text.Wrap
                        font.pixelSize: Stijl.kleinGrootte
                        opacity: 0.7
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        Label {
                            text: Strings.BackupBewaarDagenLabel
                            opacity: 0.7
                            Layout.fillWidth: true
                        }
                        CompacteSpinBox {
                            objectName: "bewaarDagen"
                            from: venster.vm.bewaarDagenVan
                            to: venster.vm.bewaarDagenTot
                            value: venster.vm.bewaarDagen
                            editable: true
                            Accessible.name: Strings.BackupBewaarDagenLabel
                            Layout.preferredWidth: 100
                            onValueModified: venster.vm.bewaarDagen = value
                        }
                    }
                    CheckBox {
                        objectName: "bijAfsluiten"
                        text: Strings.BackupBijAfsluitenLabel
                        checked: venster.vm.backupBijAfsluiten
                        Accessible.name: text
                        onToggled: venster.vm.backupBijAfsluiten = checked
                    }
                    CheckBox {
                        objectName: "dagelijks"
                        text: Strings.BackupDagelijksLabel
                        checked: venster.vm.dagelijkseBackup
                        Accessible.name: text
                        onToggled: venster.vm.dagelijkseBackup = checked
                    }
                    Button {
                        objectName: "opslaanKnop"
                        text: Strings.Opslaan
                        enabled: venster.vm.opslaanCommand.canExecute
                        Accessible.name: text
                        Layout.topMargin: 4
                        onClicked: venster.vm.opslaanCommand.execute()
                    }
                }

                MenuSeparator { Layout.fillWidth: true; padding: 0 }

                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true
                    Label {
                        text: Strings.BackupSectieActies
                        font.pixelSize: Stijl.kopGrootte
                        font.weight: Font.DemiBold
                        Layout.bottomMargin: 4
                    }
                    Flow {
                        spacing: 8
                        Layout.fillWidth: true
                        Button {
                            objectName: "backupNuKnop"
                            text: Strings.BackupNuKnop
                            enabled: venster.vm.backupNuCommand.canExecute
                            Accessible.name: text
                            onClicked: venster.vm.backupNuCommand.execute()
                        }
                        Button {
                            objectName: "exporteerKnop"
                            text: Strings.BackupExporterenKnop
                            enabled: venster.vm.exporteerCommand.canExecute
                            Accessible.name: text
                            onClicked: venster.vm.exporteerCommand.execute()
                        }
                        Button {
                            objectName: "integriteitKnop"
                            text: Strings.BackupIntegriteitKnop
                            enabled: venster.vm.integriteitCommand.canExecute
                            Accessible.name: text
                            onClicked: venster.vm.integriteitCommand.execute()
                        }
                        Button {
                            objectName: "openMapKnop"
                            text: Strings.BackupMapOpenenKnop
                            enabled: venster.vm.openMapCommand.canExecute
                            Accessible.name: text
                            onClicked: venster.vm.openMapCommand.execute()
                        }
                    }
                }

                MenuSeparator { Layout.fillWidth: true; padding: 0 }

                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true
                    Label {
                        text: Strings.BackupSectieBackups
                        font.pixelSize: Stijl.kopGrootte
                        font.weight: Font.DemiBold
                        Layout.bottomMargin: 4
                    }
                    BackupLijstWeergave {
                        objectName: "backupLijst"
                        backups: venster.vm.backups
                        maximaleHoogte: 200
                        visible: !venster.vm.geenBackups
                        Accessible.name: Strings.BackupSectieBackups
                        Layout.fillWidth: true
                        Layout.preferredHeight: implicitHeight
                    }
                    Label {
                        objectName: "geenBackups"
                        text: Strings.BackupLeegeLijst
                        visible: venster.vm.geenBackups
                        opacity: 0.5
                    }
                    Flow {
                        spacing: 8
                        Layout.fillWidth: true
                        Button {
                            objectName: "herstelKnop"
                            text: Strings.BackupHerstellenKnop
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
                }
            }
        }

        ColumnLayout {
            spacing: 4
            Layout.fillWidth: true
            Layout.leftMargin: 28
            Layout.rightMargin: 28
            Layout.topMargin: 8
            Layout.bottomMargin: 16
            RowLayout {
                spacing: 8
                Layout.fillWidth: true
                BusyIndicator {
                    objectName: "bezig"
                    running: venster.vm.isBezig || venster.vm.opslaanBezig
                    visible: running
                    implicitWidth: 24
                    implicitHeight: 24
                }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    Label {
                        objectName: "statusTekst"
                        text: venster.vm.statusTekst
                        visible: text.length > 0
                        wrapMode: Text.Wrap
                        opacity: 0.75
                        Layout.fillWidth: true
                    }
                    Label {
                        objectName: "foutmelding"
                        text: venster.vm.foutmelding
                        visible: venster.vm.heeftFoutmelding
                        color: Stijl.foutTekst
                        wrapMode: Text.Wrap
                        Layout.fillWidth: true
                    }
                }
                Button {
                    objectName: "sluitenKnop"
                    text: Strings.BackupSluitenKnop
                    enabled: venster.vm.sluitenCommand.canExecute
                    Accessible.name: text
                    Layout.alignment: Qt.AlignRight | Qt.AlignBottom
                    onClicked: venster.vm.sluitenCommand.execute()
                }
            }
        }
    }
}
