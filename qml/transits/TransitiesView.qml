import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// Qt 6.4's ListView makes its header and footer in a context of their own, so this file's
// components cannot be bound to it (pragma ComponentBehavior: Bound, which lets qmllint see
// a component reach the file's ids): the lines of its components that read ids of the file
// say so to the check.

// The transits screen: back button and title band; a band with the reference moment, the
// period, the two switches and the transiting bodies; a line of the chart's facts; the natal
// wheel beside five tabs (sign ingresses, house ingresses, transit aspects with the stations
// below them, the summary by day, education); a status bar with copy and export. The band
// wraps where the window is narrow; every table column is as wide as its texts, and the
// wheel gives up room to the table shown (down to its legible width, below that it gives way).
Item {
    id: scherm
    objectName: "transitiesView"
    required property TransitiesViewModel vm
    readonly property var s: vm.Strings

    component KopTekst: Label {
        font.pixelSize: 11
        font.weight: Font.Bold
        elide: Text.ElideRight
        rightPadding: 6
    }
    component Cel: Label {
        font.pixelSize: 12
        elide: Text.ElideRight
        rightPadding: 6
        verticalAlignment: Text.AlignVCenter
    }
    // The heading band over a list, in the lighter chrome colour.
    component KopBand: Rectangle {
        default property alias inhoud: raster.data
        property alias kolommen: raster.kolommen
        Layout.fillWidth: true
        implicitHeight: 22
        color: scherm.U.Universal.chromeMediumLowColor // qmllint disable unqualified
        KolomRaster {
            id: raster
            x: 14
            y: 3
            width: parent.width - 28
            height: 16
        }
    }
    // What an empty list says, over the list.
    component LeegTekst: Label {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, implicitWidth)
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 12
        opacity: 0.75
    }

    // A table column is as wide as its heading and the longest of its cells in the language
    // shown, so that no name is cut: the lists measure the texts of their cells as the
    // delegates below show them (`…Breedtes`, in the font the cells resolve, handed to them
    // here) when they make their rows; `maten` gives per column the width it needs from those
    // and the headings.
    readonly property string tussen: vm.lijsten.tussen
    Cel { id: celVoorbeeld; visible: false }
    Binding { target: scherm.vm.lijsten; property: "celLettertype"; value: celVoorbeeld.font }
    function maten(breedtes, koppen) {
        // The cell's right padding (6) and three pixels for the rounding and the last glyph's
        // overhang; a heading as wide as the heading itself (its bold face is wider than the
        // metrics of its font say).
        return koppen.map((k, i) => Math.max(breedtes[i] > 0 ? Math.ceil(breedtes[i]) + 9 : 0,
                                             k ? Math.ceil(k.implicitWidth) + 1 : 0))
    }
    function som(lijst) { return lijst.reduce((a, b) => a + b, 0) }
    // Date, body, from sign, (arrow), to sign, direction.
    readonly property var ingressenMaten: maten(vm.lijsten.ingressenBreedtes,
        [ingKop0, ingKop1, ingKop2, null, ingKop4, ingKop5])
    // Date, body, from house, (arrow), to house, cusp, direction.
    readonly property var huizenMaten: maten(vm.lijsten.huisovergangenBreedtes,
        [huisKop0, huisKop1, huisKop2, null, huisKop4, huisKop5, huisKop6])
    // Date, transiting body, aspect, natal point, orb, direction.
    readonly property var transitiesMaten: maten(vm.lijsten.transitiesBreedtes,
        [trKop0, trKop1, trKop2, trKop3, trKop4, trKop5])
    // Date, body, kind of station, position (no headings).
    readonly property var statiesMaten: maten(vm.lijsten.statiesBreedtes, [null, null, null, null])
    // The arrow column between two signs or houses.
    readonly property int pijlBreedte: 20
    // The table of the tab shown with the margins of its rows (14 on either side), of the tab
    // page (1 on either side) and of the tab column (8 on the right): the tab column needs this
    // much (the summary and the education wrap their lines).
    readonly property real tabelNodig: [som(ingressenMaten) + pijlBreedte, som(huizenMaten) + pijlBreedte,
                                        Math.max(som(transitiesMaten), som(statiesMaten))][vm.selectedTabIndex] + 28 + 2 + 8 || 0

    // Lower than its top and 300 pixels for the tabs and their lists, the screen scrolls as a
    // page; the status bar with its copy button stays below it, always in view.
    SchermScroll {
        id: pagina
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: statusBalk.top
        anchors.bottomMargin: 8
        minimumHoogte: titelBand.implicitHeight + invoerBand.implicitHeight + 300
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            // The title band holds the chart's facts: its kind, the birth and place, the zone of the
            // times shown.
            SchermKop {
                id: titelBand
                titel: scherm.s.MenuTransits
                naam: scherm.vm.naam
                commando: scherm.vm.terugCommand
                regelAfstand: 4
                Flow {
                    objectName: "kaartFeiten"
                    Layout.fillWidth: true
                    spacing: 16
                    Label {
                        objectName: "horoscooptype"
                        text: scherm.vm.horoscooptypeRegel
                        font.pixelSize: 11
                        opacity: 0.7
                    }
                    Label {
                        objectName: "geboorte"
                        text: scherm.vm.datumLokaal + "  \u00B7  " + scherm.vm.plaats
                        font.pixelSize: 11
                        opacity: 0.7
                    }
                    Label {
                        objectName: "tijdenInZone"
                        text: scherm.vm.tijdenInZoneTekst
                        font.pixelSize: 11
                        font.italic: true
                        opacity: 0.7
                    }
                }
            }

            // ---- The inputs --------------------------------------------------------------------
            Rectangle {
                id: invoerBand
                objectName: "invoerBand"
                Layout.fillWidth: true
                implicitHeight: invoer.implicitHeight + 12
                color: scherm.U.Universal.chromeMediumColor
                Flow {
                    id: invoer
                    x: 10
                    y: 6
                    width: parent.width - 20
                    spacing: 12

                    Row {
                        spacing: 6
                        Label {
                            text: scherm.s.LabelDatum
                            font.pixelSize: 12
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        DatumKiezer {
                            objectName: "peilDatum"
                            width: Math.max(180, implicitWidth)
                            veld.font.pixelSize: 12
                            datum: scherm.vm.peilDatum // qmllint disable type
                            onBewerkt: (d) => scherm.vm.peilDatum = d
                        }
                        TijdVeld {
                            objectName: "peilTijd"
                            width: 64
                            tijd: scherm.vm.peilTijd
                            font.pixelSize: 12
                            onBewerkt: (t) => scherm.vm.peilTijd = t
                        }
                    }

                    Row {
                        objectName: "periodes"
                        spacing: 4
                        ButtonGroup { id: periodeGroep }
                        Label {
                            text: scherm.s.LabelPeriode
                            font.pixelSize: 12
                            rightPadding: 4
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Repeater {
                            model: [ { naam: "Week", tekst: scherm.s.PeriodeWeek },
                                     { naam: "Maand", tekst: scherm.s.PeriodeMaand },
                                     { naam: "Kwartaal", tekst: scherm.s.PeriodeKwartaal },
                                     { naam: "Jaar", tekst: scherm.s.PeriodeJaar },
                                     { naam: "Aangepast", tekst: scherm.s.PeriodeAangepast } ]
                            RadioButton {
                                required property var modelData
                                objectName: "periode" + modelData.naam
                                text: modelData.tekst
                                font.pixelSize: 12
                                topPadding: 2
                                bottomPadding: 2
                                leftPadding: 2
                                rightPadding: 2
                                ButtonGroup.group: periodeGroep // qmllint disable unqualified
                                checked: scherm.vm.periode === modelData.naam // qmllint disable unqualified
                                onToggled: if (checked) scherm.vm.periode = modelData.naam // qmllint disable unqualified
                                anchors.verticalCenter: parent.verticalCenter
                                Accessible.name: text
                            }
                        }
                    }

                    Row {
                        objectName: "totPaneel"
                        visible: scherm.vm.toonCustomDatums
                        spacing: 6
                        Label {
                            text: scherm.s.LabelTotDatum
                            font.pixelSize: 12
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        DatumKiezer {
                            objectName: "totDatum"
                            width: Math.max(180, implicitWidth)
                            veld.font.pixelSize: 12
                            datum: scherm.vm.totDatum // qmllint disable type
                            onBewerkt: (d) => scherm.vm.totDatum = d
                        }
                    }

                    Row {
                        spacing: 8
                        CheckBox {
                            objectName: "hoekpunten"
                            topPadding: 2
                            bottomPadding: 2
                            text: scherm.s.LabelCuspTransits
                            font.pixelSize: 12
                            checked: scherm.vm.toonCuspTransits
                            onToggled: scherm.vm.toonCuspTransits = checked
                            Accessible.name: text
                        }
                        CheckBox {
                            objectName: "vertex"
                            topPadding: 2
                            bottomPadding: 2
                            text: scherm.s.LabelVertexTransits
                            font.pixelSize: 12
                            checked: scherm.vm.toonVertexTransits
                            onToggled: scherm.vm.toonVertexTransits = checked
                            Accessible.name: text
                        }
                    }

                    Row {
                        spacing: 8
                        Label {
                            text: scherm.s.LabelTransitLichamen
                            font.pixelSize: 12
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        Button {
                            id: lichamenKnop
                            objectName: "lichamenKnop"
                            text: scherm.vm.transitLichamenSamenvatting
                            font.pixelSize: 12
                            width: Math.max(60, implicitWidth)
                            anchors.verticalCenter: parent.verticalCenter
                            Accessible.name: scherm.s.LabelTransitLichamen
                            onClicked: lichamenKeuze.opened ? lichamenKeuze.close() : lichamenKeuze.open()

                            Popup {
                                id: lichamenKeuze
                                objectName: "lichamenKeuze"
                                y: lichamenKnop.height
                                width: 220
                                padding: 8
                                closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent
                                Column {
                                    spacing: 4
                                    Row {
                                        spacing: 6
                                        bottomPadding: 4
                                        Button {
                                            objectName: "allesTonen"
                                            text: scherm.s.KnopAllesTonen
                                            font.pixelSize: 11
                                            padding: 6
                                            topPadding: 3
                                            bottomPadding: 3
                                            enabled: scherm.vm.transitAllesTonenCommand.canExecute
                                            onClicked: scherm.vm.transitAllesTonenCommand.execute()
                                        }
                                        Button {
                                            objectName: "standaard"
                                            text: scherm.s.KnopStandaard
                                            font.pixelSize: 11
                                            padding: 6
                                            topPadding: 3
                                            bottomPadding: 3
                                            enabled: scherm.vm.transitStandaardHerstellenCommand.canExecute
                                            onClicked: scherm.vm.transitStandaardHerstellenCommand.execute()
                                        }
                                    }
                                    ScrollView {
                                        width: 204
                                        height: Math.min(420, groepen.implicitHeight)
                                        clip: true
                                        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                        Column {
                                            id: groepen
                                            width: 190
                                            Repeater {
                                                model: scherm.vm.transitPuntGroepen
                                                Column {
                                                    required property var modelData
                                                    topPadding: 4
                                                    Label {
                                                        text: modelData.titel // qmllint disable unqualified
                                                        font.pixelSize: 10
                                                        font.weight: Font.Medium
                                                        opacity: 0.6
                                                        bottomPadding: 2
                                                    }
                                                    Repeater {
                                                        model: modelData.punten // qmllint disable unqualified
                                                        CheckBox {
                                                            required property var modelData
                                                            objectName: "lichaam_" + modelData.label
                                                            text: modelData.label
                                                            font.pixelSize: 11
                                                            padding: 4
                                                            topPadding: 2
                                                            bottomPadding: 2
                                                            checked: modelData.geselecteerd
                                                            onToggled: modelData.geselecteerd = checked
                                                            Accessible.name: text
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Row {
                        spacing: 8
                        height: lichamenKnop.height
                        visible: scherm.vm.isBezig
                        Label {
                            objectName: "voortgang"
                            text: scherm.vm.voortgangTekst
                            font.pixelSize: 11
                            opacity: 0.7
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        ProgressBar {
                            objectName: "bezigBalk"
                            width: 80
                            height: 4
                            indeterminate: true
                            anchors.verticalCenter: parent.verticalCenter
                        }
                    }
                }
            }

            // ---- Wheel | splitter | tabs --------------------------------------------------------
            // The wheel takes no more width than it can fill (it is round, so no more than the
            // height in view either) and gives up room to the table shown; the tables take the rest.
            // Where that leaves the wheel less than its legible width, the wheel and the
            // splitter give way and the tables take the whole width. A drag on the splitter
            // sets the width by hand; a double tap gives both halves again.
            KolomRaster {
                id: lichaam
                objectName: "lichaam"
                Layout.fillWidth: true
                Layout.fillHeight: true
                // What of the body is in view while the page is at its top: a wheel taller
                // than that is cut by the status bar.
                readonly property real zichtbaar: pagina.height - titelBand.height - invoerBand.height
                readonly property real wielBreedte: !scherm.vm.heeftWiel ? (width - 4) / 2
                                                  : Math.min((width - 4) / 2, height, zichtbaar, width - 4 - scherm.tabelNodig)
                kolommen: [ KolomDefinitie { breedte: lichaam.wielBreedte; eenheid: KolomDefinitie.Pixels;
                                             leesbaar: Stijl.wielLeesbaar },
                            KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                            KolomDefinitie { minimum: 0 } ]

                Item {
                    KolomRaster.kolom: 0
                    Horoscoopwiel {
                        objectName: "wiel"
                        anchors.fill: parent
                        anchors.margins: 8
                        visible: scherm.vm.heeftWiel
                        chartData: scherm.vm.wielData
                        settings: scherm.vm.displaySettings
                        // The selected transit's body is ringed where the outer ring draws it.
                        selectedPlanet: scherm.vm.geselecteerdeTransitPositie
                        omgeving: scherm.vm.wielOmgeving
                    }
                }

                KolomSplitser {
                    objectName: "splitter"
                    KolomRaster.kolom: 1
                    visible: scherm.vm.heeftWiel
                    KolomSplitserHerstel.herstelenOp: 0
                }

                ColumnLayout {
                    objectName: "tabKolom"
                    KolomRaster.kolom: 2
                    spacing: 0

                    TabBalk {
                        id: tabs
                        objectName: "transitiesTabs"
                        Layout.fillWidth: true
                        Layout.leftMargin: 4
                        currentIndex: scherm.vm.selectedTabIndex
                        onCurrentIndexChanged: scherm.vm.selectedTabIndex = currentIndex
                        TabKnop { objectName: "tabTekenovergangen"; text: Strings.TabTekenovergangen }
                        TabKnop { objectName: "tabHuizenovergangen"; text: Strings.TabHuizenovergangen }
                        TabKnop { objectName: "tabAspecten"; text: Strings.TabAspecten }
                        TabKnop { objectName: "tabSamenvatting"; text: Strings.TabSamenvatting }
                        TabKnop { objectName: "tabEducatie"; text: Strings.TabEducatie }
                    }

                    TabInhoud {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.rightMargin: 8

                        StackLayout {
                            anchors.fill: parent
                            anchors.margins: 1
                            currentIndex: tabs.currentIndex

                            // ---- Sign ingresses ------------------------------------------------
                            ColumnLayout {
                                id: tekenovergangenPagina
                                objectName: "tekenovergangenPagina"
                                spacing: 0
                                KopBand {
                                    kolommen: [ KolomDefinitie { breedte: scherm.ingressenMaten[0]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: 1.1; minimum: scherm.ingressenMaten[1] },
                                                KolomDefinitie { breedte: 1; minimum: scherm.ingressenMaten[2] },
                                                KolomDefinitie { breedte: scherm.pijlBreedte; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: 1; minimum: scherm.ingressenMaten[4] },
                                                KolomDefinitie { breedte: scherm.ingressenMaten[5]; eenheid: KolomDefinitie.Pixels } ]
                                    KopTekst { id: ingKop0; KolomRaster.kolom: 0; text: scherm.s.LabelDatumTijd }
                                    KopTekst { id: ingKop1; KolomRaster.kolom: 1; text: scherm.s.KolLichaam }
                                    KopTekst { id: ingKop2; KolomRaster.kolom: 2; text: scherm.s.KolVanTeken }
                                    KopTekst { id: ingKop4; KolomRaster.kolom: 4; text: scherm.s.KolNaarTeken }
                                    KopTekst { id: ingKop5; KolomRaster.kolom: 5; text: "\u211E"; opacity: 0.55 }
                                }
                                ListView {
                                    id: ingressen
                                    objectName: "ingressen"
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                    model: tekenovergangenPagina.visible ? scherm.vm.ingressen : null
                                    delegate: KolomRaster {
                                        required property var modelData
                                        x: 14
                                        width: ingressen.width - 28 // qmllint disable unqualified
                                        height: 22
                                        kolommen: [ KolomDefinitie { breedte: scherm.ingressenMaten[0]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: 1.1; minimum: scherm.ingressenMaten[1] }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: 1; minimum: scherm.ingressenMaten[2] }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: scherm.pijlBreedte; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: 1; minimum: scherm.ingressenMaten[4] }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: scherm.ingressenMaten[5]; eenheid: KolomDefinitie.Pixels } ] // qmllint disable unqualified
                                        Cel { KolomRaster.kolom: 0; text: modelData.datumTijd } // qmllint disable unqualified
                                        Cel { KolomRaster.kolom: 1; text: modelData.puntSymbool + scherm.tussen + modelData.puntLabel } // qmllint disable unqualified
                                        Cel { KolomRaster.kolom: 2; text: modelData.vanTekenSymbool + scherm.tussen + modelData.vanTekenNaam } // qmllint disable unqualified
                                        Cel { KolomRaster.kolom: 3; text: "\u2192"; opacity: 0.6; horizontalAlignment: Text.AlignHCenter }
                                        Cel { KolomRaster.kolom: 4; text: modelData.naarTekenSymbool + scherm.tussen + modelData.naarTekenNaam } // qmllint disable unqualified
                                        Cel { KolomRaster.kolom: 5; text: modelData.richting; opacity: 0.7 } // qmllint disable unqualified
                                    }
                                    LeegTekst {
                                        objectName: "ingressenLeeg"
                                        visible: ingressen.count === 0
                                        text: scherm.vm.lijsten.ingressenLeegTekst
                                    }
                                }
                            }

                            // ---- House ingresses -----------------------------------------------
                            ColumnLayout {
                                id: huizenovergangenPagina
                                objectName: "huizenovergangenPagina"
                                spacing: 0
                                Row {
                                    Layout.leftMargin: 14
                                    Layout.topMargin: 8
                                    Layout.bottomMargin: 6
                                    spacing: 8
                                    Label {
                                        text: scherm.s.LabelHuissysteem
                                        font.pixelSize: 12
                                        anchors.verticalCenter: parent.verticalCenter
                                    }
                                    KeuzeLijst {
                                        objectName: "huissysteem"
                                        width: Math.max(180, implicitWidth)
                                        font.pixelSize: 12
                                        model: scherm.vm.huissysteemNamen
                                        gekozen: scherm.vm.gekozenHuissysteemIndex
                                        onActivated: (i) => scherm.vm.gekozenHuissysteemIndex = i
                                        Accessible.name: scherm.s.LabelHuissysteem
                                    }
                                }
                                // The house numbers need no more than their headings; the cusp
                                // (degree, sign, minutes and seconds) gets the room beside the side bar.
                                KopBand {
                                    kolommen: [ KolomDefinitie { breedte: scherm.huizenMaten[0]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: 1.2; minimum: scherm.huizenMaten[1] },
                                                KolomDefinitie { breedte: 0.5; minimum: scherm.huizenMaten[2] },
                                                KolomDefinitie { breedte: scherm.pijlBreedte; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: 0.5; minimum: scherm.huizenMaten[4] },
                                                KolomDefinitie { breedte: 1.6; minimum: scherm.huizenMaten[5] },
                                                KolomDefinitie { breedte: scherm.huizenMaten[6]; eenheid: KolomDefinitie.Pixels } ]
                                    KopTekst { id: huisKop0; KolomRaster.kolom: 0; text: scherm.s.LabelDatumTijd }
                                    KopTekst { id: huisKop1; KolomRaster.kolom: 1; text: scherm.s.KolLichaam }
                                    KopTekst { id: huisKop2; objectName: "vanHuisKop"; KolomRaster.kolom: 2; text: scherm.s.KolVanHuis }
                                    KopTekst { id: huisKop4; objectName: "naarHuisKop"; KolomRaster.kolom: 4; text: scherm.s.KolNaarHuis }
                                    KopTekst { id: huisKop5; objectName: "cuspKop"; KolomRaster.kolom: 5; text: scherm.s.KolCusp }
                                    KopTekst { id: huisKop6; KolomRaster.kolom: 6; text: "\u211E"; opacity: 0.55 }
                                }
                                ListView {
                                    id: huizen
                                    objectName: "huisovergangen"
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                    model: huizenovergangenPagina.visible ? scherm.vm.huisovergangen : null
                                    delegate: KolomRaster {
                                        required property var modelData
                                        x: 14
                                        width: huizen.width - 28 // qmllint disable unqualified
                                        height: 22
                                        kolommen: [ KolomDefinitie { breedte: scherm.huizenMaten[0]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: 1.2; minimum: scherm.huizenMaten[1] }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: 0.5; minimum: scherm.huizenMaten[2] }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: scherm.pijlBreedte; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: 0.5; minimum: scherm.huizenMaten[4] }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: 1.6; minimum: scherm.huizenMaten[5] }, // qmllint disable unqualified
                                                    KolomDefinitie { breedte: scherm.huizenMaten[6]; eenheid: KolomDefinitie.Pixels } ] // qmllint disable unqualified
                                        Cel { KolomRaster.kolom: 0; text: modelData.datumTijd } // qmllint disable unqualified
                                        Cel { KolomRaster.kolom: 1; text: modelData.puntSymbool + scherm.tussen + modelData.puntLabel } // qmllint disable unqualified
                                        Cel { KolomRaster.kolom: 2; text: modelData.vanHuis } // qmllint disable unqualified
                                        Cel { KolomRaster.kolom: 3; text: "\u2192"; opacity: 0.6; horizontalAlignment: Text.AlignHCenter }
                                        Cel { KolomRaster.kolom: 4; text: modelData.naarHuis } // qmllint disable unqualified
                                        Cel { objectName: "cuspCel"; KolomRaster.kolom: 5; text: modelData.cuspPositie; opacity: 0.7 } // qmllint disable unqualified
                                        Cel { KolomRaster.kolom: 6; text: modelData.richting; opacity: 0.7 } // qmllint disable unqualified
                                    }
                                    LeegTekst {
                                        objectName: "huisovergangenLeeg"
                                        visible: huizen.count === 0
                                        text: scherm.vm.lijsten.huisovergangenLeegTekst
                                    }
                                }
                            }

                            // ---- Transit aspects and stations ----------------------------------
                            ColumnLayout {
                                objectName: "aspectenPagina"
                                spacing: 0
                                KopBand {
                                    kolommen: [ KolomDefinitie { breedte: scherm.transitiesMaten[0]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: 1; minimum: scherm.transitiesMaten[1] },
                                                KolomDefinitie { breedte: 1; minimum: scherm.transitiesMaten[2] },
                                                KolomDefinitie { breedte: 1; minimum: scherm.transitiesMaten[3] },
                                                KolomDefinitie { breedte: scherm.transitiesMaten[4]; eenheid: KolomDefinitie.Pixels },
                                                KolomDefinitie { breedte: scherm.transitiesMaten[5]; eenheid: KolomDefinitie.Pixels } ]
                                    KopTekst { id: trKop0; KolomRaster.kolom: 0; text: scherm.s.LabelDatumTijd }
                                    KopTekst { id: trKop1; KolomRaster.kolom: 1; text: scherm.s.KolTransitPlaneet }
                                    KopTekst { id: trKop2; KolomRaster.kolom: 2; text: scherm.s.KolAspect }
                                    KopTekst { id: trKop3; KolomRaster.kolom: 3; text: scherm.s.KolRadixPunt }
                                    KopTekst { id: trKop4; KolomRaster.kolom: 4; text: scherm.s.KolOrb }
                                    KopTekst { id: trKop5; KolomRaster.kolom: 5; text: "\u00B1"; opacity: 0.55 }
                                }
                                ListView {
                                    id: transities
                                    objectName: "transities"
                                    Layout.fillWidth: true
                                    Layout.fillHeight: true
                                    clip: true
                                    focus: true
                                    activeFocusOnTab: true
                                    boundsBehavior: Flickable.StopAtBounds
                                    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                    model: scherm.vm.transities
                                    Accessible.name: scherm.s.TabAspecten
                                    Keys.onUpPressed: scherm.vm.geselecteerdeTransitIndex = Math.max(0, scherm.vm.geselecteerdeTransitIndex - 1)
                                    Keys.onDownPressed: scherm.vm.geselecteerdeTransitIndex = Math.min(count - 1, scherm.vm.geselecteerdeTransitIndex + 1)
                                    Connections {
                                        target: scherm.vm
                                        function onGeselecteerdeTransitChanged() {
                                            if (scherm.vm.geselecteerdeTransitIndex >= 0)
                                                transities.positionViewAtIndex(scherm.vm.geselecteerdeTransitIndex, ListView.Contain)
                                        }
                                    }
                                    delegate: Rectangle {
                                        id: transitRij
                                        required property var modelData
                                        required property int index
                                        readonly property bool gekozen: index === scherm.vm.geselecteerdeTransitIndex // qmllint disable unqualified
                                        objectName: "transit" + index
                                        width: transities.width // qmllint disable unqualified
                                        height: 22
                                        color: gekozen ? scherm.U.Universal.listMediumColor // qmllint disable unqualified
                                             : rijMuis.containsMouse ? scherm.U.Universal.listLowColor : "transparent"
                                        MouseArea {
                                            id: rijMuis
                                            anchors.fill: parent
                                            hoverEnabled: true
                                            onClicked: {
                                                transities.forceActiveFocus() // qmllint disable unqualified
                                                scherm.vm.geselecteerdeTransitIndex = transitRij.gekozen ? -1 : transitRij.index
                                            }
                                        }
                                        KolomRaster {
                                            x: 14
                                            width: parent.width - 28
                                            height: parent.height
                                            kolommen: [ KolomDefinitie { breedte: scherm.transitiesMaten[0]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: 1; minimum: scherm.transitiesMaten[1] }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: 1; minimum: scherm.transitiesMaten[2] }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: 1; minimum: scherm.transitiesMaten[3] }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: scherm.transitiesMaten[4]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                        KolomDefinitie { breedte: scherm.transitiesMaten[5]; eenheid: KolomDefinitie.Pixels } ] // qmllint disable unqualified
                                            Cel { KolomRaster.kolom: 0; text: transitRij.modelData.datumTijd }
                                            Cel { KolomRaster.kolom: 1; text: transitRij.modelData.transietSymbool + scherm.tussen + transitRij.modelData.transietLabel }
                                            Cel { KolomRaster.kolom: 2; text: transitRij.modelData.aspectSymbool + scherm.tussen + transitRij.modelData.aspectLabel }
                                            Cel { KolomRaster.kolom: 3; text: transitRij.modelData.radixSymbool + scherm.tussen + transitRij.modelData.radixLabel }
                                            Cel { KolomRaster.kolom: 4; text: transitRij.modelData.orb; opacity: 0.7 }
                                            Cel { KolomRaster.kolom: 5; text: transitRij.modelData.richting; font.pixelSize: 11; opacity: 0.65 }
                                        }
                                    }
                                    // The stations scroll with the aspects, below them.
                                    footer: Column {
                                        objectName: "stationsBlok"
                                        width: transities.width // qmllint disable unqualified
                                        visible: scherm.vm.heeftStaties // qmllint disable unqualified
                                        height: visible ? implicitHeight : 0
                                        topPadding: 10
                                        bottomPadding: 4
                                        Label {
                                            x: 14
                                            text: scherm.s.LabelStaties // qmllint disable unqualified
                                            font.pixelSize: 11
                                            font.weight: Font.Medium
                                            opacity: 0.6
                                            bottomPadding: 4
                                        }
                                        Repeater {
                                            model: scherm.vm.staties // qmllint disable unqualified
                                            KolomRaster {
                                                required property var modelData
                                                x: 14
                                                width: transities.width - 28 // qmllint disable unqualified
                                                height: 22
                                                kolommen: [ KolomDefinitie { breedte: scherm.statiesMaten[0]; eenheid: KolomDefinitie.Pixels }, // qmllint disable unqualified
                                                            KolomDefinitie { breedte: 1; minimum: scherm.statiesMaten[1] }, // qmllint disable unqualified
                                                            KolomDefinitie { breedte: 1.1; minimum: scherm.statiesMaten[2] }, // qmllint disable unqualified
                                                            KolomDefinitie { breedte: 1.2; minimum: scherm.statiesMaten[3] } ] // qmllint disable unqualified
                                                Cel { KolomRaster.kolom: 0; text: modelData.datumTijd } // qmllint disable unqualified
                                                Cel { KolomRaster.kolom: 1; text: modelData.puntSymbool + scherm.tussen + modelData.puntLabel } // qmllint disable unqualified
                                                Cel { KolomRaster.kolom: 2; text: modelData.typeLabel; font.italic: true } // qmllint disable unqualified
                                                Cel { KolomRaster.kolom: 3; text: modelData.positie; opacity: 0.7 } // qmllint disable unqualified
                                            }
                                        }
                                    }
                                    LeegTekst {
                                        objectName: "transitiesLeeg"
                                        visible: transities.count === 0
                                        text: scherm.vm.lijsten.transitiesLeegTekst
                                    }
                                }
                            }

                            // ---- Summary ---------------------------------------------------------
                            TransitSamenvattingPagina {
                                samenvatting: scherm.vm.samenvatting
                            }

                            // ---- Education ---------------------------------------------------------
                            EducatieTab {
                                objectName: "educatiePagina"
                                items: scherm.vm.educatieItems
                            }
                        }
                    }
                }
            }
        }
    }

    // ---- Status bar ----------------------------------------------------------------------
    // The status line on the left, the copy and export buttons on the right; a status that
    // does not fit beside them in three lines (a range message in German or French at
    // 900×600) takes the bar's width above them.
    KopieerBalk {
        id: statusBalk
        objectName: "statusBalk"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.bottomMargin: 8
        height: implicitHeight
        statusEerst: true
        statusUitlijning: Text.AlignLeft
        compact: false
        knopZichtbaar: scherm.vm.isKopieerbaar
        statusIsFout: scherm.vm.statusIsFout
        commando: scherm.vm.kopieerCommand
        status: scherm.vm.statusTekst
        Button {
            objectName: "exporteerTransits"
            text: scherm.s.ButtonExporteerTransits
            visible: scherm.vm.isAspectenTab
            enabled: scherm.vm.openExportSchermCommand.canExecute
            onClicked: scherm.vm.openExportSchermCommand.execute()
            Accessible.name: text
        }
        Button {
            objectName: "exporteerTekenovergangen"
            text: scherm.s.ButtonExporteerTekenovergangen
            visible: scherm.vm.isTekenovergangenTab
            enabled: scherm.vm.openExportSchermCommand.canExecute
            onClicked: scherm.vm.openExportSchermCommand.execute()
            Accessible.name: text
        }
        Button {
            objectName: "exporteerHuizenovergangen"
            text: scherm.s.ButtonExporteerHuizenovergangen
            visible: scherm.vm.isHuisovergangenTab
            enabled: scherm.vm.openExportSchermCommand.canExecute
            onClicked: scherm.vm.openExportSchermCommand.execute()
            Accessible.name: text
        }
    }
}
