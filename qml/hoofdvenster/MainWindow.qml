import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The main window: the menu bar, the tool bar, the calculation-method warning, the status
// strip, the person side bar and the host of the current screen. Everything binds to the
// window's view model; the hosts pick a screen's layout from SchermRegister and keep the
// layout on screen when the next view model is of the same type.
ApplicationWindow {
    id: hoofdvenster
    objectName: "hoofdvenster"

    required property MainWindowViewModel vm
    readonly property var s: vm.Strings

    title: vm.titel
    // 1280 x 800 at first, or the screen's free area where that is smaller (on a 1366 x 768
    // laptop the status strip stays above the task bar; 40 px are left for the title bar the
    // window manager adds), never below the smallest size the screens are laid out for.
    width: Math.max(minimumWidth, Math.min(1280, Screen.desktopAvailableWidth))
    height: Math.max(minimumHeight, Math.min(800, Screen.desktopAvailableHeight - 40))
    minimumWidth: 900
    minimumHeight: 600
    // Centred, but on a screen smaller than the window its top left corner stays on the screen,
    // with the menu bar and the side bar.
    x: Math.max(0, (Screen.width - width) / 2)
    y: Math.max(0, (Screen.height - height) / 2)

    // A form that holds typed data asks before the window closes with it.
    onClosing: (sluiten) => sluiten.accepted = hoofdvenster.vm.magSluiten()

    menuBar: MenuBalk { vm: hoofdvenster.vm }

    header: Column {
        Rectangle {
            objectName: "werkbalk"
            width: parent.width
            implicitHeight: werkbalkRij.implicitHeight + 12
            color: hoofdvenster.U.Universal.chromeMediumColor

            RowLayout {
                id: werkbalkRij
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                anchors.topMargin: 6
                anchors.bottomMargin: 6
                spacing: 8

                WerkbalkKnop {
                    objectName: "persoonPaneelKnop"
                    geometrie: Stijl.persoonIcoonGeometry
                    tip: hoofdvenster.s.ToolbarPersonen
                    commando: hoofdvenster.vm.commando("wisselSidebarCommand")
                }
                WerkbalkKnop {
                    objectName: "nieuweRadixKnop"
                    geometrie: Stijl.nieuweRadixIcoonGeometry
                    tip: hoofdvenster.s.TooltipNieuweRadix
                    commando: hoofdvenster.vm.commando("newChartCommand")
                }
                Button {
                    objectName: "terugKnop"
                    text: hoofdvenster.s.NavTerug
                    visible: hoofdvenster.vm.kanTerug
                    enabled: hoofdvenster.vm.commando("terugNaarVorigeViewCommand").canExecute
                    Accessible.name: text
                    onClicked: hoofdvenster.vm.commando("terugNaarVorigeViewCommand").execute()
                }
                WerkbalkScheiding {}
                WerkbalkKnop {
                    objectName: "huidigMomentKnop"
                    geometrie: Stijl.nuIcoonGeometry
                    tip: hoofdvenster.s.MenuHuidigeDateijdEnPlaats
                    commando: hoofdvenster.vm.commando("huidigeMomentCommand")
                }
                WerkbalkKnop {
                    objectName: "kaartMetTransitsKnop"
                    geometrie: Stijl.transitsIcoonGeometry
                    tip: hoofdvenster.s.MenuHoroscoopPlusTransits
                    commando: hoofdvenster.vm.commando("kaartMetTransitsCommand")
                    visible: hoofdvenster.vm.isChartOfTransitView
                }
                WerkbalkKnop {
                    objectName: "synastrieKnop"
                    geometrie: Stijl.synastrieIcoonGeometry
                    tip: hoofdvenster.s.MenuSynastrie
                    commando: hoofdvenster.vm.commando("toonSynastrieCommand")
                    visible: hoofdvenster.vm.isChartView
                }
                WerkbalkScheiding {}
                Label {
                    objectName: "actieveKaartLabel"
                    text: hoofdvenster.vm.activeChartLabel
                    visible: hoofdvenster.vm.hasActiveChart
                    font.weight: Font.Medium
                    opacity: 0.75
                    elide: Text.ElideRight
                    Layout.maximumWidth: 420
                    Layout.alignment: Qt.AlignVCenter
                }
                ProgressBar {
                    objectName: "bezigBalk"
                    indeterminate: true
                    visible: hoofdvenster.vm.isBezig
                    Layout.preferredWidth: 120
                    Layout.preferredHeight: 4
                    Layout.alignment: Qt.AlignVCenter
                }
                Item { Layout.fillWidth: true }
                WerkbalkKnop {
                    objectName: "geboortegegevensKnop"
                    geometrie: Stijl.geboortegegevensIcoonGeometry
                    tip: hoofdvenster.s.ButtonGeboortegegevensWijzigen
                    commando: hoofdvenster.vm.commando("bewerktGeboortegegevensInChartCommand")
                    visible: hoofdvenster.vm.isChartView
                }
                WerkbalkKnop {
                    objectName: "kaartPaneelKnop"
                    geometrie: Stijl.paneelIcoonGeometry
                    tip: hoofdvenster.s.ToolbarPaneel
                    commando: hoofdvenster.vm.commando("wisselChartPaneelCommand")
                    visible: hoofdvenster.vm.heeftChartPaneel
                }
            }
        }

        // The active chart's warning, over the screens of that chart only.
        WaarschuwingsBand {
            objectName: "rekenwijzeBanner"
            tekstNaam: "rekenwijzeTekst"
            width: parent.width
            tekst: hoofdvenster.vm.heeftRekenwijzeWaarschuwing ? hoofdvenster.vm.rekenwijzeWaarschuwing : ""
        }
    }

    footer: Rectangle {
        objectName: "statusStrook"
        implicitHeight: statusregel.implicitHeight + 6
        color: hoofdvenster.U.Universal.chromeMediumColor
        Label {
            id: statusregel
            objectName: "statusregel"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: hoofdvenster.vm.statusTekst
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.6
            elide: Text.ElideRight
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            objectName: "zijbalk"
            visible: hoofdvenster.vm.sidebarVisible
            Layout.preferredWidth: 230
            Layout.fillHeight: true

            SchermHost {
                objectName: "zijbalkHost"
                anchors.fill: parent
                anchors.rightMargin: 1
                viewModel: hoofdvenster.vm.sidebarVm
                zijbalk: true
            }
            Rectangle {
                anchors.right: parent.right
                width: 1
                height: parent.height
                color: hoofdvenster.U.Universal.baseMediumLowColor
            }
        }

        SchermHost {
            objectName: "inhoud"
            Layout.fillWidth: true
            Layout.fillHeight: true
            viewModel: hoofdvenster.vm.currentView
            // A chart chosen in the side bar leaves the keyboard there, and so does the start;
            // every other screen takes it.
            neemtToetsenbord: hoofdvenster.vm.schermNeemtToetsenbord
        }
    }
}
