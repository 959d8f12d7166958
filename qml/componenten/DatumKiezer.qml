pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// A date picker: a text field showing `datum` as "d MMMM yyyy" in the current language
// (21 juni 1990) with a calendar button that opens a month grid. `datum` is the screen's:
// the picker never sets it. It tells the date the user typed or chose with `bewerkt`, the
// screen writes it to its view model, and the view model's date shows here, also in a field
// the user is typing in (over a text that reads as another date; a text that reads as this
// date or is still being typed is left as it stands). A typed date is read in the current
// language's form or as a numeric date (21-6-1990). A text that is no date marks the field,
// is kept as typed and, once the field is left, says under it that it is no date and that
// the previous one stays in use (the message is part of the picker's height, so it moves
// what follows rather than covering it); clearing the field brings the date back: a date
// picker always holds a date. Typed or chosen, a date lies within the years the program computes
// with (1 to 9999): the calendar goes no further and its days beyond them cannot be chosen.
//
// Its implicit width holds the language's widest date with the calendar button, so a screen
// sizes it by `implicitWidth` (or at least that) and no month is cut in any language.
//
//   DatumKiezer { datum: vm.datum; onBewerkt: (d) => vm.datum = d }
FocusScope {
    id: root
    property date datum: new Date()
    readonly property bool geldig: veld.text.length === 0 || Weergaven.leesDatum(veld.text) !== undefined
    property alias veld: veld
    property alias kalender: kalender
    // The text is no date and the field was left with it: the message shows.
    readonly property bool meldtFout: fout.visible
    signal bewerkt(date datum)

    // The field was left with a text that is no date.
    property bool afgewezen: false

    implicitWidth: rij.implicitWidth
    implicitHeight: rij.implicitHeight + (fout.visible ? fout.implicitHeight + 2 : 0)

    // The widest date of the language: the 28th of each month in a four-digit year.
    readonly property real breedsteDatum: {
        let breedste = 0
        for (let maand = 0; maand < 12; ++maand)
            breedste = Math.max(breedste, maat.advanceWidth((Strings.LanguageCode,
                                                             Weergaven.datumTekst(new Date(2026, maand, 28)))))
        return breedste
    }
    FontMetrics { id: maat; font: veld.font }

    function toon() {
        veld.text = (Strings.LanguageCode, Weergaven.datumTekst(root.datum))
        afgewezen = false
    }
    function kies(d) {
        root.bewerkt(d)
        toon()
    }
    // A new date shows at once; in a field the user is typing in, only over a text that
    // reads as another date (a half-typed text is left to be finished).
    function leestAlsAndereDatum() {
        const d = Weergaven.leesDatum(veld.text)
        return d !== undefined && Weergaven.datumTekst(d) !== Weergaven.datumTekst(root.datum)
    }

    Component.onCompleted: toon()
    onDatumChanged: if (!veld.activeFocus || leestAlsAndereDatum()) toon()
    Connections {
        target: Strings
        function onTaalCodeGewijzigd() { root.toon() }
    }

    RowLayout {
        id: rij
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: implicitHeight
        spacing: 2
        TextField {
            id: veld
            objectName: "datumVeld"
            Layout.fillWidth: true
            focus: true
            selectByMouse: true
            placeholderText: Strings.PlaceholderKiesDatum
            Accessible.name: Strings.PlaceholderKiesDatum
            // The date held when the typing began: a text that ends as no date takes back
            // what a date on the way to it set ("1-1-1000" on the way to "1-1-10000").
            property var voorTypen: null
            // The last date told while typing.
            property var verteld: null
            onTextEdited: {
                if (voorTypen === null)
                    voorTypen = root.datum
                const d = Weergaven.leesDatum(text)
                if (d !== undefined) {
                    root.afgewezen = false
                    verteld = d
                    root.bewerkt(d)
                } else if (verteld !== null && verteld.getTime() !== voorTypen.getTime()) {
                    verteld = voorTypen
                    root.bewerkt(voorTypen)
                }
            }
            // A good text takes the date's own form, an empty one the date back; a text that
            // is no date stays as typed and says so.
            onEditingFinished: {
                voorTypen = null
                verteld = null
                if (root.geldig)
                    root.toon()
                else
                    root.afgewezen = true
            }
            background: Rectangle {
                implicitWidth: Math.max(160, Math.ceil(root.breedsteDatum) + veld.leftPadding + veld.rightPadding + 2)
                implicitHeight: 32
                color: veld.U.Universal.background
                border.width: !root.geldig || veld.activeFocus ? 2 : 1
                border.color: !root.geldig ? Stijl.foutRand
                            : veld.activeFocus ? veld.U.Universal.accent : veld.U.Universal.chromeDisabledLowColor
            }
        }
        DatumKnop {
            id: knop
            objectName: "datumKnop"
            ToolTip.text: Strings.PlaceholderKiesDatum
            onClicked: kalender.open()
        }
    }

    MaandRaster { id: raster }

    // Under the field, in the layout.
    Label {
        id: fout
        objectName: "datumFout"
        y: rij.height + 2
        width: root.width
        visible: root.afgewezen && !root.geldig && veld.visible
        text: Strings.DatumOngeldigMelding
        wrapMode: Text.Wrap
        color: Stijl.foutTekst
        font.pixelSize: Stijl.kleinGrootte
    }

    Popup {
        id: kalender
        objectName: "datumKalender"
        y: root.height + 2
        x: Math.max(0, root.width - width)
        padding: 8
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // Opens on the month of the date it holds.
        onAboutToShow: raster.toon(root.datum)

        ColumnLayout {
            spacing: 6
            RowLayout {
                Layout.fillWidth: true
                Button {
                    objectName: "vorigeMaand"
                    text: "\u25C0"
                    flat: true
                    enabled: raster.heeftVorige
                    onClicked: raster.vorige()
                    Accessible.name: raster.titel
                }
                Label {
                    objectName: "maandTitel"
                    text: raster.titel
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    Layout.fillWidth: true
                }
                Button {
                    objectName: "volgendeMaand"
                    text: "\u25B6"
                    flat: true
                    enabled: raster.heeftVolgende
                    onClicked: raster.volgende()
                    Accessible.name: raster.titel
                }
            }
            // The month's days are made while the calendar is open: a screen with a date
            // picker opens with it closed.
            Grid {
                columns: 7
                spacing: 2
                Repeater {
                    model: kalender.visible ? raster.dagNamen : []
                    Label {
                        required property string modelData
                        width: 32
                        text: modelData
                        font.pixelSize: Stijl.kleinGrootte
                        opacity: 0.7
                        horizontalAlignment: Text.AlignHCenter
                    }
                }
                Repeater {
                    objectName: "dagen"
                    model: kalender.visible ? raster.dagen : []
                    Button {
                        id: dag
                        required property var modelData
                        readonly property bool gekozen: modelData.datum.getFullYear() === root.datum.getFullYear()
                                                        && modelData.datum.getMonth() === root.datum.getMonth()
                                                        && modelData.datum.getDate() === root.datum.getDate()
                        objectName: "dag" + modelData.dag + (modelData.inMaand ? "" : "buiten")
                        width: 32
                        height: 28
                        padding: 0
                        flat: !gekozen
                        highlighted: gekozen
                        text: modelData.dag
                        opacity: modelData.inMaand ? 1.0 : 0.45
                        enabled: modelData.inBereik
                        onClicked: {
                            root.kies(modelData.datum)
                            kalender.close()
                        }
                        Accessible.name: Weergaven.datumTekst(modelData.datum)
                    }
                }
            }
        }
    }
}
