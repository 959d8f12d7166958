pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The dispositors screen: back button and title band (the screen's name over the chart's,
// the two rule switches and the copy button), then the wheel on the left and beside it three
// tabs: the dispositor chain with its final-dispositor line, the mutual receptions and the
// education panel. The selected chain row marks its planet on the wheel. Without a wheel the
// tabs take the whole width.
Item {
    id: scherm
    objectName: "dispositoriesView"
    required property DispositoriesViewModel vm
    readonly property var s: scherm.vm.Strings
    // The columns of the chain and of the receptions, header and rows alike: wide enough for
    // the longest sign and planet names of the four languages ("Wassermann", "Sagittaire"),
    // narrow enough that beside the side bar at the smallest window the wheel keeps its room.
    readonly property var ketenBreedtes: [112, 112, 112, 90, 64]
    // A planet's column holds its glyph and name, a sign's the name alone; the kind of
    // reception gets the rest.
    readonly property int receptieBreedte: 120
    readonly property int receptieTekenBreedte: 96

    component Kop: Label {
        font.pixelSize: Stijl.kleinGrootte
        font.weight: Font.DemiBold
        opacity: 0.7
        elide: Text.ElideRight
        rightPadding: 6
    }
    component Cel: Label {
        font.pixelSize: Stijl.tekstGrootte
        elide: Text.ElideRight
        rightPadding: 6
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuDisposities
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4

            Flow {
                Layout.fillWidth: true
                spacing: 12
                CheckBox {
                    objectName: "moderneHeersers"
                    text: scherm.s.LabelModerneHeersers
                    font.pixelSize: Stijl.kleinGrootte
                    checked: scherm.vm.gebruikModerneHeersers
                    onToggled: scherm.vm.gebruikModerneHeersers = checked
                    Accessible.name: text
                }
                CheckBox {
                    objectName: "ptolemaeischeTermen"
                    text: scherm.s.HeersersGebruikPtolemaeischeTermen
                    font.pixelSize: Stijl.kleinGrootte
                    checked: scherm.vm.gebruikPtolemaeischeTermen
                    onToggled: scherm.vm.gebruikPtolemaeischeTermen = checked
                    Accessible.name: text
                }
                KopieerBalk {
                    commando: scherm.vm.kopieerCommand
                    status: scherm.vm.statusTekst
                }
            }
            Label {
                objectName: "foutmelding"
                Layout.fillWidth: true
                visible: scherm.vm.heeftFoutmelding
                text: scherm.vm.foutmelding
                color: Stijl.foutTekst
                font.pixelSize: Stijl.tekstGrootte
                wrapMode: Text.WordWrap
            }
        }

        // Body: wheel | splitter | tabs. A double tap on the splitter makes both halves
        // equal again.
        KolomRaster {
            id: lichaam
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 12
            // The tabs keep room for their columns; the wheel takes what is left.
            kolommen: [ KolomDefinitie { minimum: scherm.vm.heeftWiel ? 120 : 0; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? 510 : 0 } ]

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
                KolomRaster.kolom: scherm.vm.heeftWiel ? 2 : 0
                KolomRaster.overspanning: scherm.vm.heeftWiel ? 1 : 3
                spacing: 0

                TabBalk {
                    id: tabs
                    objectName: "tabs"
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    TabKnop { objectName: "tabKeten"; text: scherm.s.HeersersDispositor }
                    TabKnop { objectName: "tabRecepties"; text: scherm.s.HeersersMutueel }
                    TabKnop { objectName: "tabEducatie"; text: scherm.s.HeersersEducatie }
                }

                TabInhoud {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    StackLayout {
                        objectName: "tabPaginas"
                        anchors.fill: parent
                        currentIndex: tabs.currentIndex

                        // ---- The chain --------------------------------------------------
                        ColumnLayout {
                            objectName: "ketenPagina"
                            spacing: 0
                            Row {
                                objectName: "ketenKop"
                                Layout.leftMargin: 12
                                Layout.topMargin: 6
                                Layout.bottomMargin: 2
                                Repeater {
                                    model: [ scherm.s.KolPlaneet, scherm.s.KolInTeken, scherm.s.KolHeerser,
                                             scherm.s.HeersersEigenTeken, scherm.s.HeersersLus ]
                                    Kop {
                                        required property string modelData
                                        required property int index
                                        width: scherm.ketenBreedtes[index]
                                        text: modelData
                                    }
                                }
                            }
                            ListView {
                                id: keten
                                objectName: "ketenLijst"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                model: scherm.vm.keten
                                currentIndex: scherm.vm.geselecteerdeDispositorIndex
                                activeFocusOnTab: true
                                Accessible.name: scherm.s.HeersersDispositor
                                Accessible.role: Accessible.List
                                Keys.onUpPressed: scherm.vm.geselecteerdeDispositorIndex = Math.max(0, scherm.vm.geselecteerdeDispositorIndex - 1)
                                Keys.onDownPressed: scherm.vm.geselecteerdeDispositorIndex = Math.min(keten.count - 1, scherm.vm.geselecteerdeDispositorIndex + 1)
                                Keys.onEscapePressed: scherm.vm.geselecteerdeDispositorIndex = -1
                                delegate: Item {
                                    id: rij
                                    required property var modelData
                                    required property int index
                                    objectName: "ketenRij" + index
                                    width: keten.width
                                    height: 26
                                    Rectangle {
                                        anchors.fill: parent
                                        visible: rij.index === scherm.vm.geselecteerdeDispositorIndex
                                        color: Stijl.actiefAchtergrond
                                        opacity: 0.25
                                    }
                                    Row {
                                        x: 12
                                        anchors.verticalCenter: parent.verticalCenter
                                        Row {
                                            width: scherm.ketenBreedtes[0]
                                            spacing: 4
                                            Cel { text: rij.modelData.planeetSymbool; rightPadding: 0 }
                                            Cel { text: rij.modelData.planeet; width: Math.min(implicitWidth, scherm.ketenBreedtes[0] - 24) }
                                        }
                                        Cel { width: scherm.ketenBreedtes[1]; text: rij.modelData.inTeken }
                                        Cel { width: scherm.ketenBreedtes[2]; text: rij.modelData.heerser }
                                        Cel { width: scherm.ketenBreedtes[3]; text: rij.modelData.eigenTeken }
                                        Cel { width: scherm.ketenBreedtes[4]; text: rij.modelData.isLus }
                                    }
                                    TapHandler {
                                        onTapped: {
                                            keten.forceActiveFocus()
                                            scherm.vm.geselecteerdeDispositorIndex = rij.index
                                        }
                                    }
                                }
                            }
                            Row {
                                objectName: "eindHeerserRegel"
                                Layout.leftMargin: 12
                                Layout.topMargin: 6
                                Layout.bottomMargin: 4
                                spacing: 6
                                visible: scherm.vm.eindHeersersSamenvatting.length > 0
                                Label { text: scherm.s.HeersersEindHeerser; font.pixelSize: Stijl.tekstGrootte; opacity: 0.6 }
                                Label {
                                    objectName: "eindHeersers"
                                    text: scherm.vm.eindHeersersSamenvatting
                                    font.pixelSize: Stijl.tekstGrootte
                                    font.weight: Font.DemiBold
                                }
                            }
                            BezigTeken { Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 12 }
                        }

                        // ---- Mutual receptions ------------------------------------------
                        ColumnLayout {
                            objectName: "receptiePagina"
                            spacing: 0
                            Row {
                                objectName: "receptieKop"
                                Layout.leftMargin: 12
                                Layout.topMargin: 6
                                Layout.bottomMargin: 2
                                Kop { width: scherm.receptieBreedte; text: scherm.s.KolPlaneetA }
                                Kop { width: scherm.receptieTekenBreedte; text: scherm.s.KolInTeken }
                                Kop { width: scherm.receptieBreedte; text: scherm.s.KolPlaneetB }
                                Kop { width: scherm.receptieTekenBreedte; text: scherm.s.KolInTeken }
                                Kop { text: scherm.s.KolType }
                            }
                            ScrollView {
                                id: receptieScroll
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                clip: true
                                contentWidth: availableWidth
                                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                                Column {
                                    width: receptieScroll.availableWidth
                                    Label {
                                        objectName: "geenRecepties"
                                        visible: scherm.vm.geenRecepties
                                        leftPadding: 12
                                        topPadding: 8
                                        rightPadding: 12
                                        bottomPadding: 8
                                        width: parent.width
                                        text: scherm.s.HeersersGeenRecepties
                                        font.pixelSize: Stijl.tekstGrootte
                                        opacity: 0.5
                                        wrapMode: Text.WordWrap
                                    }
                                    Repeater {
                                        objectName: "receptieRijen"
                                        model: scherm.vm.recepties
                                        delegate: Row {
                                            id: receptie
                                            required property var modelData
                                            x: 12
                                            height: 24
                                            Row {
                                                width: scherm.receptieBreedte
                                                spacing: 4
                                                anchors.verticalCenter: parent.verticalCenter
                                                Cel { text: receptie.modelData.puntASymbool; rightPadding: 0 }
                                                Cel { text: receptie.modelData.puntA; width: Math.min(implicitWidth, scherm.receptieBreedte - 24) }
                                            }
                                            Cel { width: scherm.receptieTekenBreedte; anchors.verticalCenter: parent.verticalCenter; text: receptie.modelData.tekenA }
                                            Row {
                                                width: scherm.receptieBreedte
                                                spacing: 4
                                                anchors.verticalCenter: parent.verticalCenter
                                                Cel { text: receptie.modelData.puntBSymbool; rightPadding: 0 }
                                                Cel { text: receptie.modelData.puntB; width: Math.min(implicitWidth, scherm.receptieBreedte - 24) }
                                            }
                                            Cel { width: scherm.receptieTekenBreedte; anchors.verticalCenter: parent.verticalCenter; text: receptie.modelData.tekenB }
                                            Cel {
                                                width: Math.max(40, receptieScroll.availableWidth - 12
                                                                    - 2 * (scherm.receptieBreedte + scherm.receptieTekenBreedte))
                                                anchors.verticalCenter: parent.verticalCenter
                                                text: receptie.modelData.type
                                                opacity: 0.75
                                            }
                                        }
                                    }
                                }
                            }
                            BezigTeken { Layout.alignment: Qt.AlignHCenter; Layout.bottomMargin: 12 }
                        }

                        // ---- Education --------------------------------------------------
                        EducatieTab {
                            objectName: "educatiePagina"
                            items: scherm.vm.educatieItems
                        }
                    }
                }
            }
        }
    }

    // While the chains are worked out.
    component BezigTeken: ProgressBar {
        objectName: "bezig"
        visible: scherm.vm.isBezig
        implicitWidth: 200
        indeterminate: true
    }
}
