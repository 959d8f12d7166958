pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Universal as U
import Vededuvezi

// The chart data screen: back button and title band, then the small wheel on the left and
// five tabs beside it: the birth data with the time values, the positions, the house cusps,
// the distributions over elements, modalities and polarities, and the explanations. Without
// a wheel the left half stays empty. A double tap on the splitter makes both halves equal.
// Every tab but the first is made when it is first shown and then kept, so the screen's first
// frame waits only for the data tab.
Item {
    id: scherm
    objectName: "horoscoopgegevensView"
    required property HoroscoopgegevensViewModel vm
    readonly property var s: scherm.vm.Strings
    readonly property DispositorViewModel st: scherm.vm.statistiek
    // Room for the longest heading of the four languages ("Déclinaison", "Herrscher (klassisch)").
    readonly property var planeetBreedtes: [26, 120, 113, 46, 22, 80, 36, 62, 50]
    readonly property var huisBreedtes: [50, 113, 150, 150, 50]

    component Kop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
    }
    component Cel: Label {
        font.pixelSize: Stijl.tekstGrootte
        elide: Text.ElideRight
    }
    component GegevensRij: RowLayout {
        id: gegevensRij
        property string label
        property string waarde
        spacing: 0
        Layout.fillWidth: true
        // A label longer than its column ("Système de maisons :") wraps rather than being cut.
        Cel {
            objectName: "label"
            Layout.preferredWidth: 130
            Layout.maximumWidth: 130
            Layout.alignment: Qt.AlignTop
            rightPadding: 6
            text: gegevensRij.label
            elide: Text.ElideNone
            wrapMode: Text.Wrap
        }
        Label {
            objectName: "waarde"
            Layout.fillWidth: true
            text: gegevensRij.waarde
            font.pixelSize: Stijl.tekstGrootte
            wrapMode: Text.Wrap
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuHoroscoopgegevens
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
        }

        KolomRaster {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            kolommen: [ KolomDefinitie { minimum: 160; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: 560 } ]

            Item {
                KolomRaster.kolom: 0
                Horoscoopwiel {
                    objectName: "wiel"
                    anchors.fill: parent
                    anchors.margins: 8
                    visible: scherm.vm.heeftWiel
                    chartData: scherm.vm.wielData
                    settings: scherm.vm.displaySettings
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
                    objectName: "tabs"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    TabKnop { objectName: "tabGegevens"; text: scherm.s.TabGegevens }
                    TabKnop { objectName: "tabPosities"; text: scherm.s.TabPosities }
                    TabKnop { objectName: "tabHuizen"; text: scherm.s.TabHuizen }
                    TabKnop { objectName: "tabStatistieken"; text: scherm.s.TabStatistieken }
                    TabKnop { objectName: "tabEducatie"; text: scherm.s.TabEducatie }
                }

                TabInhoud {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    StackLayout {
                        objectName: "tabPaginas"
                        anchors.fill: parent
                        currentIndex: tabs.currentIndex

                        // ---- Birth data and time values ---------------------------------
                        ScrollView {
                            id: gegevensScroll
                            objectName: "gegevensPagina"
                            clip: true
                            contentWidth: availableWidth
                            ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                            ColumnLayout {
                                x: 14
                                y: 10
                                width: gegevensScroll.availableWidth - 28
                                spacing: 2
                                GegevensRij { objectName: "rijNaam"; label: scherm.s.NieuwePersonNaam; waarde: scherm.vm.naam }
                                GegevensRij {
                                    objectName: "rijHoroscooptype"
                                    opacity: 0.7
                                    label: scherm.s.LabelHoroscooptype
                                    waarde: scherm.vm.horoscooptype
                                }
                                GegevensRij { objectName: "rijPlaats"; label: scherm.s.Geboorteplaats; waarde: scherm.vm.plaats }
                                GegevensRij { objectName: "rijDatum"; label: scherm.s.Geboortedatum; waarde: scherm.vm.datumLokaal }
                                GegevensRij { objectName: "rijBreedte"; label: scherm.s.LabelBreedtegraad; waarde: scherm.vm.breedtegraad }
                                GegevensRij { objectName: "rijLengte"; label: scherm.s.LabelLengtegraad; waarde: scherm.vm.lengtegraad }
                                GegevensRij {
                                    objectName: "rijHuissysteem"
                                    Layout.bottomMargin: 6
                                    label: scherm.s.HuisSysteem
                                    waarde: scherm.vm.huissysteem
                                }
                                Scheiding { Layout.topMargin: 4; Layout.bottomMargin: 4 }
                                GegevensRij { objectName: "rijGmt"; label: scherm.s.LabelGmt; waarde: scherm.vm.gmt }
                                GegevensRij { objectName: "rijSterrentijd"; label: scherm.s.LabelSterrentijd; waarde: scherm.vm.sterrentijd }
                                GegevensRij { objectName: "rijRamc"; label: scherm.s.LabelRamc; waarde: scherm.vm.ramc }
                                GegevensRij { objectName: "rijJulianDay"; label: scherm.s.LabelJulianDay; waarde: scherm.vm.julianDay }
                                GegevensRij { objectName: "rijVertex"; label: scherm.s.LabelVertex; waarde: scherm.vm.vertex }
                                GegevensRij {
                                    objectName: "rijEastPoint"
                                    Layout.bottomMargin: 8
                                    label: scherm.s.LabelEastPoint
                                    waarde: scherm.vm.eastPoint
                                }
                            }
                        }

                        // ---- Positions --------------------------------------------------
                        Item {
                            id: positiesPlek
                            property bool bezocht: false
                            onVisibleChanged: if (visible) bezocht = true
                            Repeater {
                                model: positiesPlek.bezocht ? 1 : 0
                                delegate: ColumnLayout {
                                    width: positiesPlek.width
                                    height: positiesPlek.height
                                    objectName: "positiesPagina"
                                    spacing: 0
                                    Row {
                                        objectName: "positiesKop"
                                        Layout.leftMargin: 14
                                        Layout.topMargin: 4
                                        Layout.bottomMargin: 2
                                        Repeater {
                                            model: [ "", Strings.KolPlaneet, Strings.KolLengte, Strings.KolHuis, Strings.KolR,
                                                     Strings.KolDeclinatie, Strings.LabelOutOfBounds, Strings.KolBreedte,
                                                     Strings.KolITjing ]
                                            Kop {
                                                required property string modelData
                                                required property int index
                                                width: scherm.planeetBreedtes[index]
                                                text: modelData
                                            }
                                        }
                                    }
                                    ListView {
                                        id: posities
                                        objectName: "positiesLijst"
                                        Layout.fillWidth: true
                                        Layout.fillHeight: true
                                        Layout.leftMargin: 14
                                        clip: true
                                        boundsBehavior: Flickable.StopAtBounds
                                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                        model: scherm.vm.planeten
                                        activeFocusOnTab: true
                                        Accessible.name: scherm.s.TabPosities
                                        Accessible.role: Accessible.List
                                        delegate: Row {
                                            id: planeet
                                            required property var modelData
                                            required property int index
                                            objectName: "planeetRij" + index
                                            height: 22
                                            Cel { width: scherm.planeetBreedtes[0]; text: planeet.modelData.symbool; anchors.verticalCenter: parent.verticalCenter }
                                            Cel { width: scherm.planeetBreedtes[1]; text: planeet.modelData.naam; anchors.verticalCenter: parent.verticalCenter }
                                            Row {
                                                width: scherm.planeetBreedtes[2]
                                                spacing: 4
                                                opacity: 0.85
                                                anchors.verticalCenter: parent.verticalCenter
                                                Cel { text: planeet.modelData.lengte }
                                                Cel { text: planeet.modelData.teken; font.weight: Font.Bold }
                                            }
                                            Cel { width: scherm.planeetBreedtes[3]; text: planeet.modelData.huis; anchors.verticalCenter: parent.verticalCenter }
                                            Cel { width: scherm.planeetBreedtes[4]; text: planeet.modelData.retrograde; opacity: 0.7; anchors.verticalCenter: parent.verticalCenter }
                                            Cel {
                                                objectName: "declinatie"
                                                width: scherm.planeetBreedtes[5]
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: planeet.modelData.declinatie
                                                color: planeet.modelData.isOutOfBounds ? Stijl.foutTekst : palette.windowText
                                                opacity: planeet.modelData.isOutOfBounds ? 1 : 0.85
                                            }
                                            Cel {
                                                objectName: "oob"
                                                width: scherm.planeetBreedtes[6]
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: planeet.modelData.isOutOfBounds ? Strings.LabelOutOfBounds : ""
                                                color: Stijl.foutTekst
                                            }
                                            Cel { width: scherm.planeetBreedtes[7]; text: planeet.modelData.breedte; opacity: 0.8; anchors.verticalCenter: parent.verticalCenter }
                                            Cel { width: scherm.planeetBreedtes[8]; text: planeet.modelData.iTjing; opacity: 0.8; anchors.verticalCenter: parent.verticalCenter }
                                        }
                                    }
                                }
                            }
                        }

                        // ---- Houses -----------------------------------------------------
                        Item {
                            id: huizenPlek
                            property bool bezocht: false
                            onVisibleChanged: if (visible) bezocht = true
                            Repeater {
                                model: huizenPlek.bezocht ? 1 : 0
                                delegate: ColumnLayout {
                                    width: huizenPlek.width
                                    height: huizenPlek.height
                                    objectName: "huizenPagina"
                                    spacing: 0
                                    Row {
                                        objectName: "huizenKop"
                                        Layout.leftMargin: 14
                                        Layout.topMargin: 4
                                        Layout.bottomMargin: 2
                                        Repeater {
                                            model: [ Strings.KolHuis, Strings.KolLengte, Strings.HeersersKolKlassiek,
                                                     Strings.HeersersKolModern, Strings.KolITjing ]
                                            Kop {
                                                required property string modelData
                                                required property int index
                                                width: scherm.huisBreedtes[index]
                                                text: modelData
                                            }
                                        }
                                    }
                                    ListView {
                                        objectName: "huizenLijst"
                                        Layout.fillWidth: true
                                        Layout.fillHeight: true
                                        Layout.leftMargin: 14
                                        clip: true
                                        boundsBehavior: Flickable.StopAtBounds
                                        ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                        model: scherm.vm.huizen
                                        activeFocusOnTab: true
                                        Accessible.name: scherm.s.TabHuizen
                                        Accessible.role: Accessible.List
                                        delegate: Row {
                                            id: huis
                                            required property var modelData
                                            required property int index
                                            objectName: "huisRij" + index
                                            height: 22
                                            Cel { width: scherm.huisBreedtes[0]; text: huis.modelData.nummer; anchors.verticalCenter: parent.verticalCenter }
                                            Row {
                                                width: scherm.huisBreedtes[1]
                                                spacing: 4
                                                opacity: 0.85
                                                anchors.verticalCenter: parent.verticalCenter
                                                Cel { text: huis.modelData.lengte }
                                                Cel { text: huis.modelData.teken; font.weight: Font.Bold }
                                            }
                                            Cel { width: scherm.huisBreedtes[2]; text: huis.modelData.heerserKlassiek; opacity: 0.85; anchors.verticalCenter: parent.verticalCenter }
                                            Cel { width: scherm.huisBreedtes[3]; text: huis.modelData.heerserModern; opacity: 0.85; anchors.verticalCenter: parent.verticalCenter }
                                            Cel { width: scherm.huisBreedtes[4]; text: huis.modelData.iTjing; opacity: 0.8; anchors.verticalCenter: parent.verticalCenter }
                                        }
                                    }
                                }
                            }
                        }

                        // ---- Distributions ----------------------------------------------
                        Item {
                            id: statistiekPlek
                            property bool bezocht: false
                            onVisibleChanged: if (visible) bezocht = true
                            Repeater {
                                model: statistiekPlek.bezocht ? 1 : 0
                                delegate: ScrollView {
                                    width: statistiekPlek.width
                                    height: statistiekPlek.height
                                    id: statistiekScroll
                                    objectName: "statistiekPagina"
                                    clip: true
                                    contentWidth: availableWidth
                                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                    ColumnLayout {
                                        x: 14
                                        y: 10
                                        width: statistiekScroll.availableWidth - 28
                                        spacing: 0

                                        Label {
                                            text: scherm.s.HeaderStatistiekOpties
                                            font.pixelSize: Stijl.kleinGrootte
                                            color: U.Universal.baseMediumColor
                                            Layout.bottomMargin: 4
                                        }
                                        Flow {
                                            Layout.fillWidth: true
                                            Layout.bottomMargin: 6
                                            spacing: 12
                                            CheckBox {
                                                objectName: "optieAscMc"
                                                text: scherm.s.OptieAscMcInStatistiek
                                                font.pixelSize: Stijl.tekstGrootte
                                                checked: scherm.st.includeAscMc
                                                onToggled: scherm.st.includeAscMc = checked
                                                Accessible.name: text
                                            }
                                            CheckBox {
                                                objectName: "optieChiron"
                                                text: scherm.s.OptieChironInStatistiek
                                                font.pixelSize: Stijl.tekstGrootte
                                                checked: scherm.st.includeChiron
                                                onToggled: scherm.st.includeChiron = checked
                                                Accessible.name: text
                                            }
                                            CheckBox {
                                                objectName: "optieKnoop"
                                                text: scherm.s.OptieKnoopInStatistiek
                                                font.pixelSize: Stijl.tekstGrootte
                                                checked: scherm.st.includeKnoop
                                                onToggled: scherm.st.includeKnoop = checked
                                                Accessible.name: text
                                            }
                                        }
                                        Scheiding { Layout.topMargin: 4; Layout.bottomMargin: 4 }

                                        SectieKop {
                                            objectName: "kopElementen"
                                            Layout.topMargin: 4
                                            Layout.bottomMargin: 4
                                            text: scherm.s.HeaderElementen
                                        }
                                        RowLayout {
                                            Layout.fillWidth: true
                                            Layout.bottomMargin: 4
                                            spacing: 16
                                            GroteBlok {
                                                kleuren: taart1.kleuren
                                                objectName: "elementenAanleg"
                                                kop: scherm.s.LabelAanleg
                                                rijen: [
                                                    { naam: scherm.s.ElementVuur, pct: scherm.st.vuurPct, symb: scherm.st.vuurSymb },
                                                    { naam: scherm.s.ElementAarde, pct: scherm.st.aardePct, symb: scherm.st.aardeSymb },
                                                    { naam: scherm.s.ElementLucht, pct: scherm.st.luchtPct, symb: scherm.st.luchtSymb },
                                                    { naam: scherm.s.ElementWater, pct: scherm.st.waterPct, symb: scherm.st.waterSymb }]
                                                ElementenCirkelControl {
                                                    id: taart1
                                                    objectName: "elementenTaartAanleg"
                                                    anchors.fill: parent
                                                    omgeving: scherm.vm.wielOmgeving
                                                    vuur: scherm.st.vuurWaarde; aarde: scherm.st.aardeWaarde
                                                    lucht: scherm.st.luchtWaarde; water: scherm.st.waterWaarde
                                                }
                                            }
                                            GroteBlok {
                                                kleuren: taart2.kleuren
                                                objectName: "elementenOntwikkeling"
                                                kop: scherm.s.LabelOntwikkeling
                                                rijen: [
                                                    { naam: scherm.s.ElementVuur, pct: scherm.st.vuurPctO, symb: scherm.st.vuurSymbO },
                                                    { naam: scherm.s.ElementAarde, pct: scherm.st.aardePctO, symb: scherm.st.aardeSymbO },
                                                    { naam: scherm.s.ElementLucht, pct: scherm.st.luchtPctO, symb: scherm.st.luchtSymbO },
                                                    { naam: scherm.s.ElementWater, pct: scherm.st.waterPctO, symb: scherm.st.waterSymbO }]
                                                ElementenCirkelControl {
                                                    id: taart2
                                                    anchors.fill: parent
                                                    omgeving: scherm.vm.wielOmgeving
                                                    vuur: scherm.st.vuurWaardeO; aarde: scherm.st.aardeWaardeO
                                                    lucht: scherm.st.luchtWaardeO; water: scherm.st.waterWaardeO
                                                }
                                            }
                                        }
                                        Scheiding { Layout.topMargin: 6; Layout.bottomMargin: 4 }

                                        SectieKop {
                                            objectName: "kopModaliteiten"
                                            Layout.topMargin: 4
                                            Layout.bottomMargin: 4
                                            text: scherm.s.HeaderModaliteiten
                                        }
                                        RowLayout {
                                            Layout.fillWidth: true
                                            Layout.bottomMargin: 4
                                            spacing: 16
                                            GroteBlok {
                                                kleuren: taart3.kleuren
                                                objectName: "modaliteitenAanleg"
                                                kop: scherm.s.LabelAanleg
                                                rijen: [
                                                    { naam: scherm.s.KwaliteitHoofd, pct: scherm.st.hoofdPct, symb: scherm.st.hoofdSymb },
                                                    { naam: scherm.s.KwaliteitVast, pct: scherm.st.vastPct, symb: scherm.st.vastSymb },
                                                    { naam: scherm.s.KwaliteitBeweeglijk, pct: scherm.st.beweeglijkPct, symb: scherm.st.beweeglijkSymb }]
                                                ModaliteitCirkelControl {
                                                    id: taart3
                                                    anchors.fill: parent
                                                    omgeving: scherm.vm.wielOmgeving
                                                    hoofd: scherm.st.hoofdWaarde; vast: scherm.st.vastWaarde; beweeglijk: scherm.st.beweeglijkWaarde
                                                }
                                            }
                                            GroteBlok {
                                                kleuren: taart4.kleuren
                                                objectName: "modaliteitenOntwikkeling"
                                                kop: scherm.s.LabelOntwikkeling
                                                rijen: [
                                                    { naam: scherm.s.KwaliteitHoofd, pct: scherm.st.hoofdPctO, symb: scherm.st.hoofdSymbO },
                                                    { naam: scherm.s.KwaliteitVast, pct: scherm.st.vastPctO, symb: scherm.st.vastSymbO },
                                                    { naam: scherm.s.KwaliteitBeweeglijk, pct: scherm.st.beweeglijkPctO, symb: scherm.st.beweeglijkSymbO }]
                                                ModaliteitCirkelControl {
                                                    id: taart4
                                                    anchors.fill: parent
                                                    omgeving: scherm.vm.wielOmgeving
                                                    hoofd: scherm.st.hoofdWaardeO; vast: scherm.st.vastWaardeO; beweeglijk: scherm.st.beweeglijkWaardeO
                                                }
                                            }
                                        }
                                        Scheiding { Layout.topMargin: 6; Layout.bottomMargin: 4 }

                                        SectieKop {
                                            objectName: "kopPolariteiten"
                                            Layout.topMargin: 4
                                            Layout.bottomMargin: 4
                                            text: scherm.s.HeaderPolariteiten
                                        }
                                        RowLayout {
                                            Layout.fillWidth: true
                                            Layout.bottomMargin: 4
                                            spacing: 16
                                            GroteBlok {
                                                kleuren: taart5.kleuren
                                                objectName: "polariteitenAanleg"
                                                kop: scherm.s.LabelAanleg
                                                rijen: [
                                                    { naam: scherm.s.PolariteitPositief, pct: scherm.st.positiefPct, symb: scherm.st.positiefSymb },
                                                    { naam: scherm.s.PolariteitNegatief, pct: scherm.st.negatiefPct, symb: scherm.st.negatiefSymb }]
                                                PolariteitCirkelControl {
                                                    id: taart5
                                                    anchors.fill: parent
                                                    omgeving: scherm.vm.wielOmgeving
                                                    positief: scherm.st.positiefWaarde; negatief: scherm.st.negatiefWaarde
                                                }
                                            }
                                            GroteBlok {
                                                kleuren: taart6.kleuren
                                                objectName: "polariteitenOntwikkeling"
                                                kop: scherm.s.LabelOntwikkeling
                                                rijen: [
                                                    { naam: scherm.s.PolariteitPositief, pct: scherm.st.positiefPctO, symb: scherm.st.positiefSymbO },
                                                    { naam: scherm.s.PolariteitNegatief, pct: scherm.st.negatiefPctO, symb: scherm.st.negatiefSymbO }]
                                                PolariteitCirkelControl {
                                                    id: taart6
                                                    anchors.fill: parent
                                                    omgeving: scherm.vm.wielOmgeving
                                                    positief: scherm.st.positiefWaardeO; negatief: scherm.st.negatiefWaardeO
                                                }
                                            }
                                        }
                                        Scheiding { Layout.topMargin: 8 }
                                    }
                                }
                            }
                        }

                        // ---- Education --------------------------------------------------
                        Item {
                            id: educatiePlek
                            property bool bezocht: false
                            onVisibleChanged: if (visible) bezocht = true
                            Repeater {
                                model: educatiePlek.bezocht ? 1 : 0
                                delegate: EducatieTab {
                                    width: educatiePlek.width
                                    height: educatiePlek.height
                                    objectName: "educatiePagina"
                                    niveaus: scherm.vm.educatie
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // A block of the distributions tab, as the chart data screen shows it: names in 100 px (room
    // for "Veränderlich:"), shares in 40, text at the body size and the pie at 160.
    component GroteBlok: VerdelingBlok {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.alignment: Qt.AlignTop
        naamBreedte: 100
        pctBreedte: 40
        tekstGrootte: Stijl.tekstGrootte
        kopGrootte: Stijl.kleinGrootte
        diagramGrootte: 160
    }
}
