pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The aspect grid screen: back button and title band (with the copy button), then the wheel
// on the left and beside it two tabs: the grid (a row and a column per point, the aspect of
// two points with its orb in the lower triangle, tinted by its family; it scrolls both ways
// when larger than the tab) and the education panel; under both the legend of the tints.
// Without a wheel the tabs keep the right half.
Item {
    id: scherm
    objectName: "aspectGridView"
    required property AspectGridViewModel vm
    readonly property var s: scherm.vm.Strings
    // The grid keeps a measure of its own: cells of 56 × 44, the header row 28 high.
    readonly property int celBreedte: 56
    readonly property int celHoogte: 44
    readonly property int kopHoogte: 28
    readonly property color lijnKleur: scherm.U.Universal.baseMediumLowColor
    readonly property color tekstKleur: scherm.U.Universal.foreground


    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuAspectenGrid
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
            KopieerBalk {
                commando: scherm.vm.kopieerCommand
                status: scherm.vm.statusTekst
            }
        }

        KolomRaster {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            kolommen: [ KolomDefinitie { minimum: 0; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? Math.min(560, scherm.width * 0.6) : 0 } ]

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
                    Layout.rightMargin: 8
                    TabKnop { objectName: "tabGrid"; text: scherm.s.MenuAspectenGrid }
                    TabKnop { objectName: "tabEducatie"; text: scherm.s.TabEducatie }
                }

                TabInhoud {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.rightMargin: 8

                    StackLayout {
                        objectName: "tabPaginas"
                        anchors.fill: parent
                        currentIndex: tabs.currentIndex

                        ScrollView {
                            id: gridPagina
                            objectName: "gridPagina"
                            clip: true
                            contentWidth: raster.width + 24
                            contentHeight: raster.height + 24
                            // A grid larger than its tab keeps its scroll bars in sight, so the
                            // points beyond the edge are seen to be there.
                            ScrollBar.horizontal.policy: contentWidth > width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                            ScrollBar.vertical.policy: contentHeight > height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded

                            // Only the cells that show something are made, each a tint and two
                            // texts; the grid's lines are drawn once over the whole table.
                            Item {
                                id: raster
                                objectName: "raster"
                                x: 12
                                y: 12
                                readonly property int punten: scherm.vm.kolomKoppen.length
                                width: (punten + 1) * scherm.celBreedte
                                height: scherm.kopHoogte + punten * scherm.celHoogte

                                Repeater {
                                    objectName: "kolomKoppen"
                                    model: scherm.vm.kolomKoppen
                                    Text {
                                        id: kolomKop
                                        required property string modelData
                                        required property int index
                                        x: (kolomKop.index + 1) * scherm.celBreedte
                                        width: scherm.celBreedte
                                        height: scherm.kopHoogte
                                        horizontalAlignment: Text.AlignHCenter
                                        verticalAlignment: Text.AlignVCenter
                                        text: kolomKop.modelData
                                        color: scherm.tekstKleur
                                        font.pixelSize: 13
                                    }
                                }

                                Repeater {
                                    model: scherm.vm.rijen
                                    Item {
                                        id: rij
                                        required property var modelData
                                        required property int index
                                        objectName: "gridRij" + index
                                        y: scherm.kopHoogte + rij.index * scherm.celHoogte
                                        width: raster.width
                                        height: scherm.celHoogte
                                        Text {
                                            objectName: "rijKop"
                                            width: scherm.celBreedte
                                            height: scherm.celHoogte
                                            horizontalAlignment: Text.AlignHCenter
                                            verticalAlignment: Text.AlignVCenter
                                            text: rij.modelData.puntSymbool
                                            color: scherm.tekstKleur
                                            font.pixelSize: 13
                                            HoverHandler { id: kopHover }
                                            ToolTip.visible: kopHover.hovered
                                            ToolTip.delay: 400
                                            ToolTip.text: rij.modelData.puntNaam
                                            Accessible.name: rij.modelData.puntNaam
                                        }
                                        Repeater {
                                            model: rij.modelData.gevuldeCellen
                                            Rectangle {
                                                id: cel
                                                required property var modelData
                                                objectName: "cel" + cel.modelData.kolom
                                                x: (cel.modelData.kolom + 1) * scherm.celBreedte
                                                width: scherm.celBreedte - 1
                                                height: scherm.celHoogte - 1
                                                color: cel.modelData.kleur
                                                Text {
                                                    width: parent.width
                                                    y: cel.modelData.orb === "" ? (parent.height - height) / 2 : 5
                                                    horizontalAlignment: Text.AlignHCenter
                                                    text: cel.modelData.symbool
                                                    color: scherm.tekstKleur
                                                    font.pixelSize: 16
                                                }
                                                Text {
                                                    width: parent.width
                                                    y: 26
                                                    horizontalAlignment: Text.AlignHCenter
                                                    text: cel.modelData.orb
                                                    color: scherm.tekstKleur
                                                    opacity: 0.7
                                                    font.pixelSize: Stijl.tabelGrootte
                                                }
                                            }
                                        }
                                    }
                                }

                                // The lines on the right and under every header and cell.
                                Repeater {
                                    model: raster.punten + 1
                                    Rectangle {
                                        required property int index
                                        x: (index + 1) * scherm.celBreedte - 1
                                        width: 1
                                        height: raster.height
                                        color: scherm.lijnKleur
                                    }
                                }
                                Repeater {
                                    model: raster.punten + 1
                                    Rectangle {
                                        required property int index
                                        y: scherm.kopHoogte + index * scherm.celHoogte - 1
                                        width: raster.width
                                        height: 1
                                        color: scherm.lijnKleur
                                    }
                                }
                            }
                        }

                        TabPagina {
                            pagina: Component {
                                EducatieTab {
                                    objectName: "educatiePagina"
                                    items: scherm.vm.educatieItems
                                }
                            }
                        }
                    }
                }

                Flow {
                    objectName: "legenda"
                    Layout.fillWidth: true
                    Layout.margins: 8
                    spacing: 12
                    Repeater {
                        model: scherm.vm.legenda
                        Row {
                            id: paar
                            required property var modelData
                            spacing: 6
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 14
                                height: 14
                                radius: 2
                                color: paar.modelData.kleur
                                border.width: 1
                                border.color: scherm.lijnKleur
                            }
                            Label {
                                anchors.verticalCenter: parent.verticalCenter
                                text: paar.modelData.tekst
                                font.pixelSize: Stijl.kleinGrootte
                            }
                        }
                    }
                }
            }
        }
    }
}
