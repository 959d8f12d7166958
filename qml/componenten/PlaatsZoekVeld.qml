pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The place search of the entry screens: the search box (`PlaceSearchBox`), the search
// button, and the list of suggestions under it (at most 180 high, then it scrolls), each a
// PlaatsSuggestieRij. Every keystroke is handed on with `zoektermBewerkt`; Enter in the box
// and the button ask for a search at once (`zoek`); choosing a row tells its index
// (`gekozen`), after which the keyboard goes on to `volgendVeld` (the next field of the
// form, where it can take it; else it stays in the search box). The list tells that it
// opened or grew with `suggestiesGetoond`, so a form can bring it into view. The screen's
// view model searches and fills `suggesties`, a model with the roles tekst, land, latitude
// and longitude (the place search's suggestions).
//
//   PlaatsZoekVeld { zoekterm: vm.placeSearch; suggesties: vm.placeSuggestions
//                    toonSuggesties: vm.toonPlaceSuggestions
//                    onZoektermBewerkt: (t) => vm.placeSearch = t
//                    onZoek: (t) => vm.searchPlaceCommand.execute(t)
//                    onGekozen: (i) => vm.kiesPlaats(i) }
ColumnLayout {
    id: root
    property string zoekterm
    property var suggesties: null
    property bool toonSuggesties: false
    property alias veld: veld
    property alias lijst: lijst
    // What takes the keyboard once a suggestion is chosen.
    property Item volgendVeld: null
    signal zoektermBewerkt(string tekst)
    signal zoek(string tekst)
    signal gekozen(int index)
    signal suggestiesGetoond()

    function kies(index) {
        root.gekozen(index)
        naKeuze.restart()
    }
    // Once the chosen row and the list are gone.
    Timer {
        id: naKeuze
        interval: 0
        onTriggered: {
            const v = root.volgendVeld
            if (v !== null && v.visible && v.enabled)
                v.forceActiveFocus(Qt.TabFocusReason)
            else
                veld.forceActiveFocus()
        }
    }

    spacing: 8

    TextField {
        id: veld
        objectName: "PlaceSearchBox"
        Layout.fillWidth: true
        selectByMouse: true
        placeholderText: Strings.PlaceholderZoekStad
        Accessible.name: Strings.PlaceholderZoekStad
        text: root.zoekterm
        onTextEdited: root.zoektermBewerkt(text)
        Keys.onReturnPressed: root.zoek(text)
        Keys.onEnterPressed: root.zoek(text)
        Keys.onDownPressed: if (lijst.visible && lijst.count > 0) { lijst.currentIndex = 0; lijst.forceActiveFocus() }
    }
    Button {
        objectName: "zoekKnop"
        text: Strings.ButtonZoeken
        Accessible.name: Strings.ButtonZoeken
        onClicked: root.zoek(veld.text)
    }
    ListView {
        id: lijst
        objectName: "plaatsSuggesties"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(contentHeight, 180)
        visible: root.toonSuggesties
        clip: true
        model: root.suggesties
        keyNavigationEnabled: true
        // No row is marked until the user moves into the list.
        currentIndex: -1
        ScrollBar.vertical: ScrollBar { policy: lijst.contentHeight > 180 ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }
        onVisibleChanged: if (visible) root.suggestiesGetoond()
        onCountChanged: if (visible) root.suggestiesGetoond()
        // Its rows are laid out after they are counted: the height it then takes counts.
        onHeightChanged: if (visible) root.suggestiesGetoond()
        delegate: PlaatsSuggestieRij {
            highlighted: ListView.isCurrentItem
            onClicked: root.kies(index)
            Keys.onReturnPressed: root.kies(index)
            Keys.onEnterPressed: root.kies(index)
        }
    }
}
