import QtQuick
import QtQuick.Controls
import Vededuvezi

// One row of the place suggestions: the place with its region in the current language and
// its country, and below it, smaller and fainter, its latitude and longitude with three
// decimals (52,370°, 4,890°). Reads the roles `tekst`, `land`, `latitude`, `longitude` of
// the suggestions model.
ItemDelegate {
    id: rij
    required property int index
    required property string tekst
    required property string land
    required property double latitude
    required property double longitude

    width: ListView.view ? ListView.view.width : implicitWidth
    padding: 6
    leftPadding: 8
    // The place, its region and its country, as the first line shows it.
    readonly property string plaatsTekst: (Strings.LanguageCode, rij.tekst + ", " + Weergaven.landnaam(rij.land))
    Accessible.name: plaatsTekst

    contentItem: Column {
        spacing: 1
        Label {
            objectName: "plaatsNaam"
            width: parent.width
            elide: Text.ElideRight
            text: rij.plaatsTekst
        }
        Label {
            objectName: "plaatsCoordinaten"
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.65
            text: (Strings.LanguageCode, Weergaven.getalTekst(rij.latitude, "F3") + "°, "
                   + Weergaven.getalTekst(rij.longitude, "F3") + "°")
        }
    }
}
