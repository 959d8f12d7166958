import QtQuick
import QtQuick.Layouts
import Vededuvezi

// The persons management screen: the folders on the left, on the right the persons of the
// selected folder above the charts of the selected person, each panel a layout of its own
// in beheer/ bound to its panel of the view model. Every action sits under the list it acts
// on, and every question is asked in place: a panel with the question and its two buttons
// takes the place of the action buttons. PIN questions are the view model's.
Item {
    id: root
    objectName: "PersonenBeheerView"
    required property PersonenBeheerViewModel vm

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: Strings.PersonenBeheren
            commando: root.vm.terugCommand
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
            Layout.topMargin: 8
            spacing: 0

            MappenPaneelView {
                Layout.preferredWidth: 220
                Layout.maximumWidth: 220
                Layout.fillHeight: true
                Layout.rightMargin: 8
                paneel: root.vm.mappenPaneel
                foutmelding: root.vm.foutmelding
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                PersonenPaneelView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    paneel: root.vm.personenPaneel
                    mappen: root.vm.mappenPaneel.mappen
                }

                HoroscopenPaneelView {
                    Layout.fillWidth: true
                    paneel: root.vm.horoscopenPaneel
                    metPersoon: root.vm.personenPaneel.heeftGeselecteerdePersoon
                }
            }
        }
    }
}
