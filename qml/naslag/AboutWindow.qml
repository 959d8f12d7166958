import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The about window: the logo, the version, the copyright line, then in one scroll area the
// sources of the place data and the components the program ships with their licences, and
// the OK button. Fixed in size; long texts scroll inside, nothing scrolls sideways.
Dialoogvenster {
    id: venster
    required property AboutWindowViewModel vm
    dialoog: vm
    width: 720
    height: Math.min(inhoud.implicitHeight + 64, 760)

    ColumnLayout {
        id: inhoud
        anchors.fill: parent
        anchors.margins: 32
        spacing: 10

        Image {
            objectName: "logo"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 224
            Layout.preferredHeight: 168
            source: "qrc:/qt/qml/Vededuvezi/afbeeldingen/sternwaldlogo.png"
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 448
            smooth: true
        }
        Label {
            objectName: "versieTekst"
            Layout.alignment: Qt.AlignHCenter
            text: venster.vm.versieTekst
            font.pixelSize: 23
            opacity: 0.7
        }
        Label {
            objectName: "copyrightTekst"
            Layout.alignment: Qt.AlignHCenter
            text: venster.vm.copyrightTekst
            font.pixelSize: 16
            opacity: 0.5
        }

        ScrollView {
            id: tekstScroll
            objectName: "tekstScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 8
            Layout.preferredHeight: Math.min(teksten.implicitHeight, 380)
            contentWidth: availableWidth
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            clip: true

            ColumnLayout {
                id: teksten
                width: tekstScroll.availableWidth - 12
                spacing: 6

                ColumnLayout {
                    objectName: "bronnenPaneel"
                    Layout.fillWidth: true
                    visible: venster.vm.toonBronnen
                    spacing: 6
                    Label {
                        objectName: "bronnenKop"
                        text: venster.vm.bronnenKop
                        font.pixelSize: Stijl.kopGrootte
                        font.weight: Font.DemiBold
                        opacity: 0.7
                    }
                    Label {
                        objectName: "bronnenTekst"
                        Layout.fillWidth: true
                        text: venster.vm.bronnenTekst
                        font.pixelSize: Stijl.tekstGrootte
                        opacity: 0.7
                        wrapMode: Text.Wrap
                    }
                }
                Label {
                    objectName: "licentiesKop"
                    Layout.topMargin: 8
                    text: venster.vm.licentiesKop
                    font.pixelSize: Stijl.kopGrootte
                    font.weight: Font.DemiBold
                    opacity: 0.7
                }
                Label {
                    objectName: "licentiesTekst"
                    Layout.fillWidth: true
                    text: venster.vm.licentiesTekst
                    font.pixelSize: Stijl.tekstGrootte
                    opacity: 0.7
                    wrapMode: Text.Wrap
                    lineHeight: 1.15
                }
            }
        }

        Button {
            objectName: "OkKnop"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 100
            Layout.topMargin: 6
            text: venster.vm.okTekst
            focus: true
            Accessible.name: text
            onClicked: venster.vm.ok()
        }
    }

    standaardActie: function () { venster.vm.ok() }
    annuleerActie: function () { venster.vm.ok() }
}
