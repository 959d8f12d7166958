pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The settings screen: the fixed title band, and under it a form of at most 560 wide,
// centred, that scrolls as a whole (buttons included): calculation, default layers, the
// Ebertin dial, accessibility, time display and the default place, then Save, Cancel and
// Defaults. Bound to the SettingsViewModel `vm`; it binds and forwards only.
Item {
    id: root
    required property SettingsViewModel vm

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: root.vm.Strings.InstellingenTitel
            metTerugKnop: false
        }

        ScrollView {
            id: scroll
            objectName: "formulierScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            contentHeight: formulier.implicitHeight + 48
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
            clip: true

            ColumnLayout {
                id: formulier
                objectName: "formulier"
                readonly property real breedte: Math.min(scroll.availableWidth, 560)
                width: breedte - 48
                x: (scroll.availableWidth - breedte) / 2 + 24
                y: 24
                spacing: 20

                // ---- Calculation ----------------------------------------------------------
                GroupBox {
                    objectName: "berekeningGroep"
                    Layout.fillWidth: true
                    title: root.vm.Strings.InstellingenBerekening

                    GridLayout {
                        anchors.fill: parent
                        anchors.topMargin: 8
                        columns: 2
                        columnSpacing: 8
                        rowSpacing: 8

                        Label {
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            wrapMode: Text.Wrap
                            text: root.vm.Strings.HuisSysteem
                        }
                        KeuzeLijst {
                            objectName: "huisSysteemKeuze"
                            Layout.fillWidth: true
                            model: root.vm.huisSystemen
                            gekozen: root.vm.huisSysteemIndex
                            onActivated: (i) => root.vm.huisSysteemIndex = i
                            Accessible.name: root.vm.Strings.HuisSysteem
                        }

                        Label {
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            text: root.vm.Strings.LabelZonneboogHuizen
                            wrapMode: Text.Wrap
                        }
                        KeuzeLijst {
                            objectName: "zonneboogHuizenKeuze"
                            Layout.fillWidth: true
                            model: root.vm.zonneboogHuizenNamen
                            gekozen: root.vm.zonneboogHuizenIndex
                            onActivated: (i) => root.vm.zonneboogHuizenIndex = i
                            Accessible.name: root.vm.Strings.LabelZonneboogHuizen
                        }

                        Label {
                            id: gedirigeerdMcLabel
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            text: root.vm.Strings.LabelGedirigeerdMc
                            wrapMode: Text.Wrap
                            HoverHandler { id: gedirigeerdMcHover }
                            ToolTip.visible: gedirigeerdMcHover.hovered
                            ToolTip.text: root.vm.Strings.TooltipGedirigeerdMc
                            ToolTip.delay: 500
                        }
                        KeuzeLijst {
                            id: gedirigeerdMcKeuze
                            objectName: "gedirigeerdMcKeuze"
                            Layout.fillWidth: true
                            model: root.vm.gedirigeerdMcNamen
                            gekozen: root.vm.gedirigeerdMcIndex
                            onActivated: (i) => root.vm.gedirigeerdMcIndex = i
                            Accessible.name: root.vm.Strings.LabelGedirigeerdMc
                            Accessible.description: root.vm.Strings.TooltipGedirigeerdMc
                            ToolTip.visible: hovered
                            ToolTip.text: root.vm.Strings.TooltipGedirigeerdMc
                            ToolTip.delay: 500
                        }

                        Label {
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            wrapMode: Text.Wrap
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 6
                            text: root.vm.Strings.ZodiacSysteem
                        }
                        ColumnLayout {
                            spacing: 4
                            RadioButton {
                                objectName: "tropischKeuze"
                                text: root.vm.Strings.ZsTropisch
                                checked: !root.vm.isSiderisch
                                onToggled: if (checked) root.vm.isSiderisch = false
                                Accessible.name: text
                            }
                            RadioButton {
                                objectName: "siderischKeuze"
                                text: root.vm.Strings.ZsSiderisch
                                checked: root.vm.isSiderisch
                                onToggled: if (checked) root.vm.isSiderisch = true
                                Accessible.name: text
                            }
                        }

                        Label {
                            objectName: "ayanamsaLabel"
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            wrapMode: Text.Wrap
                            visible: root.vm.isSiderisch
                            text: root.vm.Strings.LabelAyanamsa
                        }
                        KeuzeLijst {
                            objectName: "ayanamsaKeuze"
                            Layout.fillWidth: true
                            visible: root.vm.isSiderisch
                            model: root.vm.ayanamsaNamen
                            gekozen: root.vm.ayanamsaIndex
                            onActivated: (i) => root.vm.ayanamsaIndex = i
                            Accessible.name: root.vm.Strings.LabelAyanamsa
                        }

                        Label {
                            objectName: "zodiacOffsetLabel"
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            wrapMode: Text.Wrap
                            visible: root.vm.isSiderisch
                            text: root.vm.Strings.ZodiacOffset
                        }
                        DecimaalSpinBox {
                            objectName: "zodiacOffsetVeld"
                            visible: root.vm.isSiderisch
                            van: root.vm.zodiacOffsetVan
                            tot: root.vm.zodiacOffsetTot
                            stap: root.vm.zodiacOffsetStap
                            decimalen: 1
                            waarde: root.vm.zodiacOffset
                            onBewerkt: (w) => root.vm.zodiacOffset = w
                        }

                        CheckBox {
                            objectName: "ophiuchusKeuze"
                            Layout.columnSpan: 2
                            visible: root.vm.slangendragerBeschikbaar
                            text: root.vm.Strings.ToonSlangendrager
                            checked: root.vm.toonOphiuchus
                            onToggled: root.vm.toonOphiuchus = checked
                            Accessible.name: text
                        }
                    }
                }

                // ---- Default layers -------------------------------------------------------
                GroupBox {
                    objectName: "lagenGroep"
                    Layout.fillWidth: true
                    title: root.vm.Strings.HeaderStandaardLagen

                    GridLayout {
                        anchors.fill: parent
                        anchors.topMargin: 8
                        columns: 2
                        rowSpacing: 4

                        Repeater {
                            objectName: "laagRijen"
                            model: root.vm.laagRijen
                            delegate: CheckBox {
                                id: laag
                                required property var modelData
                                objectName: "laag" + laag.modelData.naam
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                padding: 0
                                text: laag.modelData.tekst
                                checked: root.vm.lagen[laag.modelData.naam] === true
                                enabled: root.vm.lagenActief[laag.modelData.naam] === true
                                onToggled: root.vm.zetLaag(laag.modelData.naam, checked)
                                Accessible.name: text
                                ToolTip.visible: hovered && laag.modelData.tooltip.length > 0
                                ToolTip.text: laag.modelData.tooltip
                                ToolTip.delay: 500
                            }
                        }
                    }
                }

                // ---- Other ----------------------------------------------------------------
                GroupBox {
                    objectName: "overigGroep"
                    Layout.fillWidth: true
                    title: root.vm.Strings.HeaderOverig

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.topMargin: 8
                        spacing: 4
                        CheckBox {
                            objectName: "ebertinKeuze"
                            text: root.vm.Strings.Ebertinschijf
                            checked: root.vm.ebertinschijf
                            onToggled: root.vm.ebertinschijf = checked
                            Accessible.name: text
                        }
                    }
                }

                // ---- Accessibility --------------------------------------------------------
                GroupBox {
                    objectName: "toegankelijkheidGroep"
                    Layout.fillWidth: true
                    title: root.vm.Strings.HeaderToegankelijkheid

                    GridLayout {
                        anchors.fill: parent
                        anchors.topMargin: 8
                        columns: 2
                        columnSpacing: 8
                        rowSpacing: 6

                        Label {
                            Layout.preferredWidth: 160
                            Layout.maximumWidth: 160
                            text: root.vm.Strings.LabelKleurenblindModus
                            wrapMode: Text.Wrap
                            HoverHandler { id: kleurenblindHover }
                            ToolTip.visible: kleurenblindHover.hovered
                            ToolTip.text: root.vm.Strings.TooltipKleurenblindModus
                            ToolTip.delay: 500
                        }
                        KeuzeLijst {
                            objectName: "kleurenblindKeuze"
                            Layout.fillWidth: true
                            model: root.vm.kleurenblindNamen
                            gekozen: root.vm.kleurenblindIndex
                            onActivated: (i) => root.vm.kleurenblindIndex = i
                            Accessible.name: root.vm.Strings.LabelKleurenblindModus
                            Accessible.description: root.vm.Strings.TooltipKleurenblindModus
                            ToolTip.visible: hovered
                            ToolTip.text: root.vm.Strings.TooltipKleurenblindModus
                            ToolTip.delay: 500
                        }
                        CheckBox {
                            objectName: "hoogContrastKeuze"
                            Layout.columnSpan: 2
                            text: root.vm.Strings.LabelHoogContrast
                            checked: root.vm.hoogContrast
                            onToggled: root.vm.hoogContrast = checked
                            Accessible.name: text
                            Accessible.description: root.vm.Strings.TooltipHoogContrast
                            ToolTip.visible: hovered
                            ToolTip.text: root.vm.Strings.TooltipHoogContrast
                            ToolTip.delay: 500
                        }
                    }
                }

                // ---- Time display ---------------------------------------------------------
                GroupBox {
                    objectName: "tijdweergaveGroep"
                    Layout.fillWidth: true
                    title: root.vm.Strings.HeaderTijdweergave

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.topMargin: 8
                        spacing: 4
                        CheckBox {
                            objectName: "utcTijdKeuze"
                            text: root.vm.Strings.ToggleUtcTijd
                            checked: root.vm.toonUtcTijd
                            onToggled: root.vm.toonUtcTijd = checked
                            Accessible.name: text
                        }
                    }
                }

                // ---- Default place --------------------------------------------------------
                GroupBox {
                    objectName: "standaardlocatieGroep"
                    Layout.fillWidth: true
                    title: root.vm.Strings.HeaderStandaardlocatie

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 4
                        spacing: 8

                        PlaatsZoekVeld {
                            objectName: "plaatsZoeken"
                            Layout.fillWidth: true
                            zoekterm: root.vm.plaats.zoekterm
                            suggesties: root.vm.plaats.suggesties
                            toonSuggesties: root.vm.plaats.toonSuggesties
                            onZoektermBewerkt: (t) => root.vm.plaats.zoekterm = t
                            onZoek: (t) => root.vm.plaats.zoekCommand.execute(t)
                            onGekozen: (i) => root.vm.plaats.kies(i)
                        }

                        // The search's progress and the screen's messages.
                        RowLayout {
                            Layout.fillWidth: true
                            visible: root.vm.plaats.isZoeken || root.vm.heeftFoutmelding
                            spacing: 8
                            ProgressBar {
                                id: zoekVoortgang
                                objectName: "zoekVoortgang"
                                Layout.preferredWidth: 60
                                Layout.preferredHeight: 4
                                Layout.alignment: Qt.AlignVCenter
                                indeterminate: true
                                visible: root.vm.plaats.isZoeken
                            }
                            Label {
                                id: foutmelding
                                objectName: "foutmelding"
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignVCenter
                                visible: root.vm.heeftFoutmelding
                                text: root.vm.foutmelding
                                color: Stijl.foutTekst
                                font.pixelSize: Stijl.kleinGrootte
                                wrapMode: Text.Wrap
                            }
                        }

                        GridLayout {
                            Layout.fillWidth: true
                            columns: 2
                            columnSpacing: 8
                            rowSpacing: 4

                            Label {
                                Layout.preferredWidth: 140
                                Layout.maximumWidth: 140
                                wrapMode: Text.Wrap
                                text: root.vm.Strings.LabelPlaatsnaam
                            }
                            TextField {
                                objectName: "plaatsnaamVeld"
                                maximumLength: 200
                                Layout.fillWidth: true
                                selectByMouse: true
                                text: root.vm.standaardPlaatsnaam
                                onTextEdited: root.vm.standaardPlaatsnaam = text
                                Accessible.name: root.vm.Strings.LabelPlaatsnaam
                            }
                            Label {
                                Layout.preferredWidth: 140
                                Layout.maximumWidth: 140
                                wrapMode: Text.Wrap
                                text: root.vm.Strings.LabelBreedtegraad
                            }
                            TextField {
                                objectName: "breedtegraadVeld"
                                maximumLength: 32
                                Layout.fillWidth: true
                                selectByMouse: true
                                text: root.vm.standaardLatitudeTekst
                                onTextEdited: root.vm.standaardLatitudeTekst = text
                                Accessible.name: root.vm.Strings.LabelBreedtegraad
                            }
                            Label {
                                Layout.preferredWidth: 140
                                Layout.maximumWidth: 140
                                wrapMode: Text.Wrap
                                text: root.vm.Strings.LabelLengtegraad
                            }
                            TextField {
                                objectName: "lengtegraadVeld"
                                maximumLength: 32
                                Layout.fillWidth: true
                                selectByMouse: true
                                text: root.vm.standaardLongitudeTekst
                                onTextEdited: root.vm.standaardLongitudeTekst = text
                                Accessible.name: root.vm.Strings.LabelLengtegraad
                            }
                            Label {
                                Layout.preferredWidth: 140
                                Layout.maximumWidth: 140
                                wrapMode: Text.Wrap
                                text: root.vm.Strings.LabelTijdzoneIana
                            }
                            TextField {
                                objectName: "tijdzoneVeld"
                                maximumLength: 64
                                Layout.fillWidth: true
                                selectByMouse: true
                                text: root.vm.standaardTijdzoneId
                                onTextEdited: root.vm.standaardTijdzoneId = text
                                Accessible.name: root.vm.Strings.LabelTijdzoneIana
                            }
                        }
                    }
                }

                // ---- Buttons, at the end of the form, with why a save failed ----------------
                Label {
                    objectName: "opslaanFout"
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: root.vm.opslaanFout
                    color: Stijl.foutTekst
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignRight
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 8
                    Button {
                        objectName: "opslaanKnop"
                        text: root.vm.Strings.Opslaan
                        Accessible.name: text
                        enabled: root.vm.opslaanCommand.canExecute
                        onClicked: root.vm.opslaanCommand.execute()
                    }
                    Button {
                        objectName: "annuleerKnop"
                        text: root.vm.Strings.Annuleren
                        Accessible.name: text
                        enabled: root.vm.terugCommand.canExecute
                        onClicked: root.vm.terugCommand.execute()
                    }
                    Button {
                        objectName: "standaardKnop"
                        text: root.vm.Strings.ButtonStandaard
                        Accessible.name: text
                        enabled: root.vm.resetStandaardCommand.canExecute
                        onClicked: root.vm.resetStandaardCommand.execute()
                    }
                }
            }
        }
    }
}
