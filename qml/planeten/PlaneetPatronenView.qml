pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Universal as U
import Vededuvezi

// The planet patterns screen: back button and title band (with the copy button), then the
// wheel on the left with the empty segment drawn and the planets taken into account marked,
// and beside it one scrolling column: the point switches, the shape found with its
// description, the focal planet, the occupied arc and the empty segment, the planets taken
// into account, their elements and modalities, and the explanations (made once scrolled to).
// Without a wheel the column keeps the right half.
Item {
    id: scherm
    objectName: "planeetPatronenView"
    required property PlaneetPatronenViewModel vm
    readonly property var s: scherm.vm.Strings

    component SectieKop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.55
        bottomPadding: 4
        wrapMode: Text.Wrap
    }
    component Kaart: Rectangle {
        id: kaart
        default property alias inhoud: kolom.data
        property alias afstand: kolom.spacing
        property int binnenrand: 12
        width: parent ? parent.width : 0
        implicitHeight: kolom.implicitHeight + 20
        radius: 4
        color: scherm.U.Universal.chromeMediumLowColor
        Column {
            id: kolom
            x: kaart.binnenrand
            y: 10
            width: kaart.width - 2 * kaart.binnenrand
            spacing: 6
        }
    }
    component Optie: CheckBox {
        font.pixelSize: Stijl.tekstGrootte
        Accessible.name: text
    }
    component Telling: Row {
        id: telling
        property alias label: l.text
        property int waarde: 0
        spacing: 8
        Label { id: l; width: 90; font.pixelSize: Stijl.tekstGrootte; opacity: 0.75 }
        Label { text: telling.waarde; font.pixelSize: Stijl.tekstGrootte; font.weight: Font.Medium }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuPlaneetpatronen
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
            KopieerBalk {
                commando: scherm.vm.kopieerCommand
                status: scherm.vm.statusTekst
            }
        }

        Label {
            objectName: "foutmelding"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: scherm.vm.heeftFoutmelding
            text: scherm.vm.foutmelding
            color: Stijl.foutTekst
            font.pixelSize: Stijl.tekstGrootte
            wrapMode: Text.Wrap
        }

        KolomRaster {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            kolommen: [ KolomDefinitie { minimum: 0; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? 380 : 0 } ]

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

            ScrollView {
                id: rol
                objectName: "detailKolom"
                KolomRaster.kolom: 2
                clip: true
                contentWidth: availableWidth
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

                Column {
                    x: 8
                    width: rol.availableWidth - 24
                    topPadding: 8
                    bottomPadding: 8
                    spacing: 12

                    Kaart {
                        objectName: "optiesKaart"
                        binnenrand: 10
                        afstand: 2
                        SectieKop { width: parent.width; text: scherm.s.LabelPuntenInPatronen }
                        Optie {
                            objectName: "gebruikChiron"
                            text: scherm.s.ToggleChironAsteroiden
                            checked: scherm.vm.gebruikChiron
                            onToggled: scherm.vm.gebruikChiron = checked
                        }
                        Optie {
                            objectName: "gebruikAsteroiden"
                            text: scherm.s.ToggleAsteroiden
                            checked: scherm.vm.gebruikAsteroiden
                            onToggled: scherm.vm.gebruikAsteroiden = checked
                        }
                        Optie {
                            objectName: "gebruikHoeken"
                            text: scherm.s.ToggleHoeken
                            checked: scherm.vm.gebruikHoeken
                            onToggled: scherm.vm.gebruikHoeken = checked
                        }
                        Optie {
                            objectName: "gebruikMaansknoop"
                            text: scherm.s.ToggleMaansknoop
                            checked: scherm.vm.gebruikMaansknoop
                            onToggled: scherm.vm.gebruikMaansknoop = checked
                        }
                        MenuSeparator { width: parent.width; topPadding: 4; bottomPadding: 4 }
                        Optie {
                            objectName: "gebruikKlassiekeSet"
                            text: scherm.s.ToggleKlassiekeJonesSet
                            checked: scherm.vm.gebruikKlassiekeSet
                            onToggled: scherm.vm.gebruikKlassiekeSet = checked
                            ToolTip.visible: hovered
                            ToolTip.text: scherm.s.ToelichtingKlassiekeJonesSet
                        }
                        Label {
                            objectName: "toelichtingKlassiekeSet"
                            width: parent.width
                            visible: scherm.vm.gebruikKlassiekeSet
                            text: scherm.s.ToelichtingKlassiekeJonesSet
                            font.pixelSize: Stijl.tabelGrootte
                            opacity: 0.7
                            wrapMode: Text.Wrap
                        }
                        MenuSeparator { width: parent.width; topPadding: 4; bottomPadding: 4 }
                        Optie {
                            objectName: "gebruikStrengHengsel"
                            text: scherm.s.ToggleStrengHengsel
                            checked: scherm.vm.gebruikStrengHengsel
                            onToggled: scherm.vm.gebruikStrengHengsel = checked
                            ToolTip.visible: hovered
                            ToolTip.text: scherm.s.ToelichtingStrengHengsel
                        }
                    }

                    Kaart {
                        objectName: "patroonKaart"
                        SectieKop { width: parent.width; text: scherm.s.LabelPlaneetpatroonTitel }
                        Label {
                            objectName: "patroonNaam"
                            width: parent.width
                            text: scherm.vm.patroonNaam
                            font.pixelSize: 22
                            font.weight: Font.Bold
                            wrapMode: Text.Wrap
                        }
                        Label {
                            objectName: "omschrijving"
                            width: parent.width
                            topPadding: 4
                            text: scherm.vm.omschrijving
                            font.pixelSize: 13
                            opacity: 0.85
                            wrapMode: Text.Wrap
                        }
                    }

                    Kaart {
                        objectName: "detailsKaart"
                        afstand: 8
                        Column {
                            objectName: "focuspunt"
                            width: parent.width
                            visible: scherm.vm.heeftFocuspunt
                            spacing: 2
                            SectieKop { width: parent.width; text: scherm.vm.focuspuntLabel }
                            Label {
                                objectName: "focuspuntNaam"
                                text: scherm.vm.focuspuntNaam
                                font.pixelSize: Stijl.kopGrootte
                                font.weight: Font.Medium
                            }
                        }
                        Row {
                            width: parent.width
                            spacing: 8
                            Column {
                                width: (parent.width - 8) / 2
                                spacing: 2
                                SectieKop { width: parent.width; text: scherm.s.LabelBezetteBoog }
                                Label {
                                    objectName: "bezetteBoog"
                                    text: scherm.vm.bezetteBoogTekst
                                    font.pixelSize: 13
                                }
                            }
                            Column {
                                width: (parent.width - 8) / 2
                                spacing: 2
                                SectieKop { width: parent.width; text: scherm.s.LabelLeegSegment }
                                Label {
                                    objectName: "leegSegment"
                                    width: parent.width
                                    text: scherm.vm.leegSegmentTekst
                                    font.pixelSize: 13
                                    wrapMode: Text.Wrap
                                }
                            }
                        }
                        Column {
                            width: parent.width
                            spacing: 2
                            SectieKop { width: parent.width; text: scherm.s.LabelBetrokkenPlaneten }
                            Label {
                                objectName: "betrokkenPlaneten"
                                width: parent.width
                                text: scherm.vm.betrokkenPlanetenTekst
                                font.pixelSize: Stijl.tekstGrootte
                                opacity: 0.85
                                wrapMode: Text.Wrap
                            }
                        }
                    }

                    Kaart {
                        objectName: "verdelingKaart"
                        visible: scherm.vm.heeftVerdeling
                        Row {
                            width: parent.width
                            spacing: 8
                            Column {
                                objectName: "elementen"
                                width: (parent.width - 8) / 2
                                spacing: 2
                                SectieKop { width: parent.width; text: scherm.s.HeaderElementen }
                                Telling { objectName: "elemVuur"; label: scherm.s.ElementVuur; waarde: scherm.vm.elemVuur }
                                Telling { objectName: "elemAarde"; label: scherm.s.ElementAarde; waarde: scherm.vm.elemAarde }
                                Telling { objectName: "elemLucht"; label: scherm.s.ElementLucht; waarde: scherm.vm.elemLucht }
                                Telling { objectName: "elemWater"; label: scherm.s.ElementWater; waarde: scherm.vm.elemWater }
                            }
                            Column {
                                objectName: "modaliteiten"
                                width: (parent.width - 8) / 2
                                spacing: 2
                                SectieKop { width: parent.width; text: scherm.s.HeaderModaliteiten }
                                Telling { objectName: "modHoofd"; label: scherm.s.KwaliteitHoofd; waarde: scherm.vm.modHoofd }
                                Telling { objectName: "modVast"; label: scherm.s.KwaliteitVast; waarde: scherm.vm.modVast }
                                Telling { objectName: "modBeweeglijk"; label: scherm.s.KwaliteitBeweeglijk; waarde: scherm.vm.modBeweeglijk }
                            }
                        }
                    }

                    MenuSeparator { width: parent.width; topPadding: 12; bottomPadding: 8 }

                    SectieKop { width: parent.width; text: scherm.s.HeersersEducatie }

                    // The explanations are made once the column is scrolled down to them (or
                    // shows them at once), then kept: most openings never reach them.
                    Item {
                        id: educatiePlek
                        objectName: "educatie"
                        property bool bezocht: false
                        // Scrolled, or everything above them fits in the column.
                        readonly property bool inBeeld: rol.ScrollBar.vertical.position > 0
                                                        || (rol.width > 0 && educatiePlek.y > 0 && educatiePlek.y < rol.height)
                        onInBeeldChanged: if (inBeeld) educatiePlek.bezocht = true
                        width: parent.width
                        implicitHeight: educatieLijst.implicitHeight
                        EducatieLijst {
                            id: educatieLijst
                            width: parent.width
                            items: educatiePlek.bezocht ? scherm.vm.educatieItems : null
                        }
                    }
                }
            }
        }
    }
}
