import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The moment of an entry screen, bound to its MomentInvoer `moment`: the date, the time (or
// the mark that it is not known, where the screen allows it), the word on a zone's rule that
// is one city's mean time (with the choice of the place's own), the zone's id where the
// screen shows it, the basis the time is read on (the zone's rule, the local mean time of
// the longitude, a typed offset), the abbreviation and the offset from universal time, the
// message for a skipped or repeated wall time, and the one for a moment past the ephemeris
// files.
//
//   MomentGroep { objectName: "datumGroep"; moment: root.vm.moment }
GroupBox {
    id: groep
    required property MomentInvoer moment

    Layout.fillWidth: true
    title: Strings.HeaderDatumEnTijd

    // Another form's moment in the same layout: its own date and time show, not a text the
    // user left unread in the fields of the form before.
    onMomentChanged: {
        datumVeld.toon()
        tijdVeld.toon()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 8
        DatumKiezer {
            id: datumVeld
            objectName: "datum"
            Layout.fillWidth: true
            // The engine makes the date of the moment a date value; Qt 6.4's qmllint knows no
            // QDate.
            datum: groep.moment.datum // qmllint disable type
            onBewerkt: (d) => groep.moment.datum = d
        }
        TijdVeld {
            id: tijdVeld
            objectName: "tijd"
            Layout.fillWidth: true
            tijd: groep.moment.tijd
            enabled: !groep.moment.isTijdOnbekend
            onBewerkt: (t) => groep.moment.tijd = t
            onGeldigChanged: groep.moment.tijdGeldig = geldig
        }
        // A moment past the ephemeris files: no chart of it can be computed, so none is saved.
        Label {
            objectName: "bereikMelding"
            Layout.fillWidth: true
            visible: text.length > 0
            text: groep.moment.bereikMelding
            color: Stijl.foutTekst
            font.pixelSize: Stijl.tekstGrootte
            wrapMode: Text.Wrap
        }
        CheckBox {
            objectName: "tijdOnbekend"
            visible: groep.moment.kanTijdOnbekend
            text: Strings.GeboortetijdOnbekend
            checked: groep.moment.isTijdOnbekend
            onToggled: groep.moment.isTijdOnbekend = checked
            ToolTip.visible: hovered
            ToolTip.text: Strings.GeboortetijdOnbekendTooltip
            ToolTip.delay: 500
        }
        // Under the time it is about: the zone's rule and the place's own mean time, on the
        // warning band (its colours read the same in both themes).
        Rectangle {
            objectName: "stadstijd"
            Layout.fillWidth: true
            visible: groep.moment.stadstijdMelding.length > 0
            implicitHeight: stadstijdInhoud.implicitHeight + 16
            radius: 4
            color: Stijl.waarschuwingBand
            border.color: Stijl.waarschuwingBandRand
            ColumnLayout {
                id: stadstijdInhoud
                anchors.fill: parent
                anchors.margins: 8
                spacing: 6
                Label {
                    objectName: "stadstijdMelding"
                    Layout.fillWidth: true
                    text: groep.moment.stadstijdMelding
                    color: Stijl.waarschuwingBandTekst
                    font.pixelSize: Stijl.tekstGrootte
                    wrapMode: Text.Wrap
                }
                Button {
                    objectName: "gebruikLmtKnop"
                    Layout.maximumWidth: stadstijdInhoud.width
                    text: Strings.ButtonPlaatselijkeMiddelbareTijd
                    Accessible.name: text
                    // The button goes with the word; the keyboard stays on the choice it made.
                    onClicked: {
                        groep.moment.gebruikLmtCommand.execute()
                        basisLmt.forceActiveFocus()
                    }
                }
            }
        }
        TextField {
            objectName: "tijdzone"
            Layout.fillWidth: true
            visible: groep.moment.toonTijdzoneId
            readOnly: true
            placeholderText: Strings.PlaceholderTijdzone
            Accessible.name: Strings.PlaceholderTijdzone
            text: groep.moment.tijdzoneId
        }
        Label {
            text: Strings.LabelTijdbasis
            font.pixelSize: Stijl.kleinGrootte
            opacity: 0.7
        }
        // One per line, so the longest language keeps each on one line at the narrowest form.
        ColumnLayout {
            objectName: "tijdBasis"
            Layout.fillWidth: true
            spacing: 0
            RadioButton {
                objectName: "basisZone"
                text: Strings.OptionTijdbasisZone
                enabled: groep.moment.kanZone
                checked: groep.moment.tijdBasis === MomentInvoer.Zone
                onToggled: if (checked) groep.moment.tijdBasis = MomentInvoer.Zone
                Accessible.name: text
                UitTip { tekst: Strings.TooltipTijdbasisGeenZone }
            }
            RadioButton {
                id: basisLmt
                objectName: "basisLmt"
                text: Strings.OptionTijdbasisLmt
                checked: groep.moment.tijdBasis === MomentInvoer.Lmt
                onToggled: if (checked) groep.moment.tijdBasis = MomentInvoer.Lmt
                Accessible.name: text
            }
            RadioButton {
                objectName: "basisOffset"
                text: Strings.LabelOffsetHandmatig
                checked: groep.moment.tijdBasis === MomentInvoer.Offset
                onToggled: if (checked) groep.moment.tijdBasis = MomentInvoer.Offset
                Accessible.name: text
            }
        }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: 6
            rowSpacing: 2
            Label { text: Strings.LabelTijdzone; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7; Layout.fillWidth: true }
            Label { text: Strings.LabelUtcAfwijking; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7; Layout.fillWidth: true }
            TextField {
                objectName: "tijdzoneAfkorting"
                Layout.fillWidth: true
                readOnly: true
                text: groep.moment.tijdzoneAfkorting
                Accessible.name: Strings.LabelTijdzone
            }
            TextField {
                objectName: "utcOffset"
                Layout.fillWidth: true
                readOnly: !groep.moment.bewerkOffsetHandmatig
                text: groep.moment.utcOffsetTekst
                Accessible.name: Strings.LabelUtcAfwijking
                onTextEdited: groep.moment.utcOffsetTekst = text
            }
        }
        Label {
            objectName: "tijdMelding"
            Layout.fillWidth: true
            visible: text.length > 0
            text: groep.moment.tijdMelding
            font.pixelSize: Stijl.tekstGrootte
            font.italic: true
            wrapMode: Text.Wrap
        }
    }
}
