import QtQuick
import QtQuick.Controls

// A drop-down list that always shows the view model's choice: `gekozen` is the view
// model's index (-1 while nothing is chosen, which shows `plaatshouder`), and the user's
// choice reaches the view model through `activated` alone. A bare ComboBox takes the first
// row by itself when its list fills after it is made (the persons of a form arrive after
// the form is on screen), and would then show a choice the view model does not have; that
// choice is taken back at once here.
//
//   KeuzeLijst { model: vm.personen; textRole: "naam"; gekozen: vm.persoonIndex
//                plaatshouder: Strings.PlaceholderKiesPersoon; onActivated: (i) => vm.persoonIndex = i }
ComboBox {
    id: lijst
    property int gekozen: -1
    property string plaatshouder

    currentIndex: gekozen
    displayText: currentIndex < 0 ? plaatshouder : currentText
    // Taken back only once the event is over: a click in the list sets the index before it
    // reports `activated` with it, and the view model's answer arrives through `gekozen`.
    onCurrentIndexChanged: naHetEvent.restart()
    Timer {
        id: naHetEvent
        interval: 0
        onTriggered: if (lijst.currentIndex !== lijst.gekozen) lijst.currentIndex = Qt.binding(() => lijst.gekozen)
    }
}
