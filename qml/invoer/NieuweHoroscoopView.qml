import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The chart entry screen: the groups the chart kind needs, the person and label, the status
// of a computed moment, date, time and zone, the place, then save. For the pre-natal kinds
// a second tab holds the education panels. Bound to the NieuweHoroscoopViewModel `vm`.
Item {
    id: root
    required property var vm

    component Groep: GroupBox {
        Layout.fillWidth: true
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        TerugKnop {
            objectName: "terugKnop"
            text: Strings.NavTerug
            onClicked: root.vm.terugCommand.execute()
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: titel.implicitHeight + 24
            color: root.Universal.chromeMediumColor
            Label {
                id: titel
                objectName: "titel"
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: root.vm.titel
                font.pixelSize: 18
                font.weight: Font.Medium
            }
        }

        TabBar {
            id: tabs
            objectName: "tabs"
            Layout.fillWidth: true
            visible: root.vm.isPrenataal
            TabButton { objectName: "tabHoroscoop"; text: Strings.PrenatalTabHoroscoop; width: implicitWidth }
            TabButton { objectName: "tabEducatie"; text: Strings.PrenatalTabEducatie; width: implicitWidth }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: root.vm.isPrenataal ? tabs.currentIndex : 0

            ScrollView {
                id: scroll
                contentWidth: availableWidth
                clip: true

                ColumnLayout {
                    width: Math.min(scroll.availableWidth - 48, 560)
                    x: Math.max(24, (scroll.availableWidth - width) / 2)
                    y: 24
                    spacing: 16

                    Groep {
                        objectName: "seizoenGroep"
                        visible: root.vm.isIngres
                        title: Strings.HeaderSeizoen
                        RowLayout {
                            anchors.fill: parent
                            ComboBox {
                                objectName: "seizoen"
                                Layout.fillWidth: true
                                model: root.vm.seizoenNamen
                                currentIndex: root.vm.seizoenIndex
                                Accessible.name: Strings.HeaderSeizoen
                                onActivated: (index) => root.vm.seizoenIndex = index
                            }
                            CompacteSpinBox {
                                objectName: "ingresJaar"
                                Layout.preferredWidth: 130
                                Layout.leftMargin: 8
                                from: 1900
                                to: 2200
                                editable: true
                                value: root.vm.ingresJaar
                                textFromValue: (v) => String(v)
                                onValueModified: root.vm.ingresJaar = value
                            }
                        }
                    }

                    Groep {
                        objectName: "methodeGroep"
                        visible: root.vm.isPrimaireDirectie
                        title: Strings.HeaderBerekeningsmethode
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 6
                            ComboBox {
                                objectName: "methode"
                                Layout.fillWidth: true
                                font.pixelSize: 12
                                model: [Strings.ProgressiePtolemeisch, Strings.ProgressiePlacidus,
                                        Strings.ProgressieRegiomontanus]
                                currentIndex: root.vm.primaireMethodeIndex
                                Accessible.name: Strings.HeaderBerekeningsmethode
                                onActivated: (index) => root.vm.primaireMethodeIndex = index
                            }
                            Label {
                                Layout.fillWidth: true
                                text: root.vm.methodeBeschrijving
                                font.pixelSize: 11
                                opacity: 0.65
                                wrapMode: Text.Wrap
                            }
                        }
                    }

                    Groep {
                        objectName: "directieGroep"
                        visible: root.vm.isDirectie
                        title: Strings.HeaderDirectiejaar
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 8
                            RowLayout {
                                spacing: 8
                                Button {
                                    objectName: "vorigJaar"
                                    text: "◀"
                                    onClicked: root.vm.vorigDirectieJaarCommand.execute()
                                }
                                CompacteSpinBox {
                                    objectName: "directieJaar"
                                    Layout.preferredWidth: 130
                                    from: 1900
                                    to: 2200
                                    editable: true
                                    value: root.vm.directieJaar
                                    textFromValue: (v) => String(v)
                                    onValueModified: root.vm.directieJaar = value
                                }
                                Button {
                                    objectName: "volgendJaar"
                                    text: "▶"
                                    onClicked: root.vm.volgendDirectieJaarCommand.execute()
                                }
                            }
                            CheckBox {
                                objectName: "conversief"
                                text: Strings.LabelConversief
                                font.pixelSize: 12
                                checked: root.vm.isConversief
                                onToggled: root.vm.isConversief = checked
                            }
                        }
                    }

                    Groep {
                        objectName: "harmonischGroep"
                        visible: root.vm.isHarmonisch
                        title: Strings.HeaderHarmonischeFactor
                        CompacteSpinBox {
                            objectName: "harmonieFactor"
                            width: 130
                            from: 2
                            to: 360
                            editable: true
                            value: root.vm.harmonieFactor
                            textFromValue: (v) => String(v)
                            onValueModified: root.vm.harmonieFactor = value
                        }
                    }

                    Groep {
                        objectName: "persoonGroep"
                        title: Strings.HeaderPersoon
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 6
                            RowLayout {
                                spacing: 8
                                visible: root.vm.mappen.length > 0
                                Label {
                                    text: Strings.LabelMap
                                    font.pixelSize: 12
                                }
                                ComboBox {
                                    id: mapKeuze
                                    objectName: "mapKeuze"
                                    Layout.preferredWidth: 260
                                    font.pixelSize: 12
                                    model: root.vm.mappen
                                    textRole: "naam"
                                    currentIndex: root.vm.geselecteerdeMapIndex
                                    Accessible.name: Strings.LabelMap
                                    onActivated: (index) => root.vm.geselecteerdeMapIndex = index
                                    delegate: ItemDelegate {
                                        required property var modelData
                                        required property int index
                                        width: mapKeuze.width
                                        leftPadding: modelData.ingesprongen ? 28 : 12
                                        text: modelData.naam
                                        font.pixelSize: 12
                                        highlighted: mapKeuze.highlightedIndex === index
                                    }
                                }
                            }
                            ComboBox {
                                objectName: "persoonKeuze"
                                Layout.fillWidth: true
                                model: root.vm.personen
                                textRole: "naam"
                                currentIndex: root.vm.geselecteerdePersoonIndex
                                displayText: currentIndex < 0 ? Strings.PlaceholderKiesPersoon : currentText
                                Accessible.name: Strings.HeaderPersoon
                                onActivated: (index) => root.vm.geselecteerdePersoonIndex = index
                            }
                        }
                    }

                    Groep {
                        objectName: "vraagGroep"
                        visible: root.vm.isUurhoek
                        title: Strings.UurhoekVraag
                        TextArea {
                            objectName: "vraag"
                            anchors.left: parent.left
                            anchors.right: parent.right
                            // At least three lines; the group grows with the text.
                            implicitHeight: Math.max(72, contentHeight + topPadding + bottomPadding)
                            wrapMode: TextEdit.Wrap
                            placeholderText: Strings.UurhoekVraagPlaceholder
                            Accessible.name: Strings.UurhoekVraag
                            text: root.vm.vraagTekst
                            onTextChanged: if (text !== root.vm.vraagTekst) root.vm.vraagTekst = text
                        }
                    }

                    Groep {
                        objectName: "labelGroep"
                        title: Strings.KolLabel
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 6
                            RowLayout {
                                Layout.fillWidth: true
                                TextField {
                                    objectName: "label"
                                    Layout.fillWidth: true
                                    placeholderText: Strings.PlaceholderLabel
                                    Accessible.name: Strings.KolLabel
                                    text: root.vm.labelTekst
                                    onTextEdited: root.vm.labelTekst = text
                                }
                                Button {
                                    objectName: "herstelLabel"
                                    Layout.leftMargin: 4
                                    text: "↺"
                                    font.pixelSize: 14
                                    ToolTip.visible: hovered
                                    ToolTip.text: Strings.TooltipLabelHerstel
                                    Accessible.name: Strings.TooltipLabelHerstel
                                    onClicked: root.vm.herstelLabelCommand.execute()
                                }
                            }
                            Label {
                                Layout.fillWidth: true
                                text: Strings.LabelInfoLabelAutomatisch
                                font.pixelSize: 10
                                opacity: 0.55
                                wrapMode: Text.Wrap
                            }
                        }
                    }

                    Rectangle {
                        objectName: "statusBox"
                        Layout.fillWidth: true
                        visible: root.vm.returnStatus.length > 0
                        implicitHeight: statusInhoud.implicitHeight + 16
                        radius: 4
                        color: root.Universal.chromeMediumColor
                        ColumnLayout {
                            id: statusInhoud
                            anchors.fill: parent
                            anchors.margins: 8
                            spacing: 6
                            Label {
                                objectName: "status"
                                Layout.fillWidth: true
                                text: root.vm.returnStatus
                                font.pixelSize: 12
                                font.italic: true
                                wrapMode: Text.Wrap
                            }
                            RowLayout {
                                objectName: "returnKnoppen"
                                visible: root.vm.isReturn
                                spacing: 8
                                Button {
                                    objectName: "vorigeReturn"
                                    text: Strings.ButtonVorige
                                    font.pixelSize: 12
                                    onClicked: root.vm.vorigeReturnCommand.execute()
                                }
                                Button {
                                    objectName: "volgendeReturn"
                                    text: Strings.ButtonVolgende
                                    font.pixelSize: 12
                                    onClicked: root.vm.volgendeReturnCommand.execute()
                                }
                            }
                        }
                    }

                    Groep {
                        objectName: "datumGroep"
                        visible: root.vm.isDatumInvoerNodig
                        title: Strings.HeaderDatumEnTijd
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 8
                            DatumKiezer {
                                objectName: "datum"
                                Layout.fillWidth: true
                                datum: root.vm.datum
                                onBewerkt: (d) => root.vm.datum = d
                            }
                            TijdVeld {
                                objectName: "tijd"
                                Layout.fillWidth: true
                                tijd: root.vm.tijd
                                onBewerkt: (t) => root.vm.tijd = t
                                onGeldigChanged: root.vm.tijdGeldig = geldig
                            }
                            GridLayout {
                                Layout.fillWidth: true
                                columns: 2
                                columnSpacing: 6
                                rowSpacing: 2
                                Label { text: Strings.LabelTijdzone; font.pixelSize: 11; opacity: 0.7; Layout.fillWidth: true }
                                Label { text: Strings.LabelUtcAfwijking; font.pixelSize: 11; opacity: 0.7; Layout.fillWidth: true }
                                TextField {
                                    objectName: "tijdzoneAfkorting"
                                    Layout.fillWidth: true
                                    readOnly: true
                                    text: root.vm.tijdzoneAfkorting
                                    Accessible.name: Strings.LabelTijdzone
                                }
                                TextField {
                                    objectName: "utcOffset"
                                    Layout.fillWidth: true
                                    readOnly: !root.vm.bewerkOffsetHandmatig
                                    text: root.vm.utcOffsetTekst
                                    Accessible.name: Strings.LabelUtcAfwijking
                                    onTextEdited: root.vm.utcOffsetTekst = text
                                }
                            }
                            CheckBox {
                                objectName: "offsetHandmatig"
                                text: Strings.LabelOffsetHandmatig
                                font.pixelSize: 11
                                checked: root.vm.bewerkOffsetHandmatig
                                onToggled: root.vm.bewerkOffsetHandmatig = checked
                            }
                            Label {
                                objectName: "tijdMelding"
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: root.vm.tijdMelding
                                font.pixelSize: 12
                                font.italic: true
                                wrapMode: Text.Wrap
                            }
                        }
                    }

                    Groep {
                        objectName: "locatieGroep"
                        visible: root.vm.isLocatieNodig
                        title: Strings.HeaderLocatie
                        ColumnLayout {
                            anchors.fill: parent
                            spacing: 8
                            PlaatsZoekVeld {
                                objectName: "plaatsZoeken"
                                Layout.fillWidth: true
                                zoekterm: root.vm.placeSearch
                                suggesties: root.vm.placeSuggestions
                                toonSuggesties: root.vm.toonPlaceSuggestions
                                onZoektermBewerkt: (t) => root.vm.placeSearch = t
                                onZoek: (t) => root.vm.searchPlaceCommand.execute(t)
                                onGekozen: (i) => root.vm.kiesPlaats(i)
                            }
                            Label {
                                objectName: "plaatsTekst"
                                visible: root.vm.plaatsGekozen
                                text: root.vm.plaatsTekst
                                font.weight: Font.Medium
                            }
                            GridLayout {
                                Layout.fillWidth: true
                                columns: 2
                                columnSpacing: 6
                                rowSpacing: 2
                                Label { text: Strings.LabelBreedtegraad; font.pixelSize: 11; opacity: 0.7; Layout.fillWidth: true }
                                Label { text: Strings.LabelLengtegraad; font.pixelSize: 11; opacity: 0.7; Layout.fillWidth: true }
                                TextField {
                                    objectName: "breedtegraad"
                                    Layout.fillWidth: true
                                    readOnly: !root.vm.bewerkLocatieHandmatig
                                    text: root.vm.latitudeTekst
                                    Accessible.name: Strings.LabelBreedtegraad
                                    onTextEdited: root.vm.latitudeTekst = text
                                }
                                TextField {
                                    objectName: "lengtegraad"
                                    Layout.fillWidth: true
                                    readOnly: !root.vm.bewerkLocatieHandmatig
                                    text: root.vm.longitudeTekst
                                    Accessible.name: Strings.LabelLengtegraad
                                    onTextEdited: root.vm.longitudeTekst = text
                                }
                            }
                            CheckBox {
                                objectName: "locatieHandmatig"
                                text: Strings.LabelCoordinatenHandmatig
                                font.pixelSize: 11
                                checked: root.vm.bewerkLocatieHandmatig
                                onToggled: root.vm.bewerkLocatieHandmatig = checked
                            }
                        }
                    }

                    Label {
                        objectName: "foutmelding"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: root.vm.errorMessage
                        color: Stijl.foutTekst
                        wrapMode: Text.Wrap
                    }

                    Button {
                        objectName: "opslaanKnop"
                        Layout.alignment: Qt.AlignRight
                        Layout.bottomMargin: 24
                        text: Strings.OpslaanEnBerekenen
                        enabled: root.vm.saveCommand.canExecute && !root.vm.isSaving
                        onClicked: root.vm.saveCommand.execute()
                    }
                }
            }

            ScrollView {
                id: leren
                contentWidth: availableWidth
                clip: true
                ColumnLayout {
                    width: Math.min(leren.availableWidth - 48, 640)
                    x: 24
                    y: 12
                    spacing: 8
                    RowLayout {
                        spacing: 12
                        Layout.bottomMargin: 4
                        RadioButton {
                            objectName: "astroloog"
                            text: Strings.EducatieAstroloog
                            font.pixelSize: 12
                            checked: root.vm.toonAstroloog
                            onClicked: root.vm.toonBeginner = false
                        }
                        RadioButton {
                            objectName: "beginner"
                            text: Strings.EducatieBeginner
                            font.pixelSize: 12
                            checked: root.vm.toonBeginner
                            onClicked: root.vm.toonBeginner = true
                        }
                    }
                    Repeater {
                        model: root.vm.toonBeginner ? root.vm.educatieBeginnerItems : root.vm.educatieAstroloogItems
                        EducatiePaneel {
                            required property var modelData
                            rij: modelData
                            Layout.fillWidth: true
                        }
                    }
                }
            }
        }
    }
}
