pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The antiscia screen: back button and title band, then the wheel on the left and beside it
// two tabs: the table (each point with its position, antiscion and contra-antiscion and the
// rulers of their signs, classical or modern, then the mirror-point contacts) and the
// education panel of two levels. The table's column header stays in place while the rows
// scroll up and down and follows them sideways. Without a wheel the tabs keep the right half.
Item {
    id: scherm
    objectName: "antiscionenView"
    required property AntiscionenViewModel vm
    readonly property var s: scherm.vm.Strings
    // The columns of the header and of every row: point, position, antiscion, its ruler,
    // contra-antiscion, its ruler; and those of a contact. Each is as wide as its heading and
    // the longest of its texts in the language shown, measured in the fonts the cells are
    // drawn in (a switch of language gives the rows anew).
    readonly property int kolomAfstand: 6
    Kop { id: kopVoorbeeld; visible: false }
    Cel { id: celVoorbeeld; visible: false }
    Cel { id: kleinVoorbeeld; visible: false; font.pixelSize: Stijl.kleinGrootte }
    function kop(tekst) { return Weergaven.tekstBreedte(tekst, kopVoorbeeld.font, Font.DemiBold) }
    function cel(tekst) { return Weergaven.tekstBreedte(tekst, celVoorbeeld.font, Font.Normal) }
    function vet(tekst) { return Weergaven.tekstBreedte(tekst, celVoorbeeld.font, Font.Bold) }
    function klein(tekst) { return Weergaven.tekstBreedte(tekst, kleinVoorbeeld.font, Font.Normal) }
    readonly property var koppen: [ scherm.s.KolPlaneet, scherm.s.KolPositie, scherm.s.KolAntiscion,
                                    scherm.s.KolHeerser, scherm.s.KolContraAntiscion, scherm.s.KolHeerser ]
    property int rijenVersie: 0
    Connections {
        target: scherm.vm.spiegelpunten
        function onModelReset() { ++scherm.rijenVersie }
        function onRowsInserted() { ++scherm.rijenVersie }
    }
    Connections {
        target: scherm.vm.verbindingen
        function onModelReset() { ++scherm.rijenVersie }
        function onRowsInserted() { ++scherm.rijenVersie }
    }
    // The widest of the widths `teksten(rij)` gives over the rows of `lijst`, per column.
    function langste(lijst, kolommen, teksten) {
        const uit = new Array(kolommen).fill(0)
        for (let i = 0; scherm.rijenVersie >= 0 && i < lijst.count; ++i) {
            const rij = teksten(lijst.at(i))
            for (let k = 0; k < kolommen; ++k) uit[k] = Math.max(uit[k], rij[k])
        }
        return uit
    }
    // A degree cell is its number, 4 pixels and its sign in bold; the point is its glyph, 4
    // pixels and its name. Three pixels more for the rounding and the last glyph's overhang.
    // (The fonts are named in the bindings, which are made anew when the texts' font is.)
    readonly property var breedtes: {
        void [kopVoorbeeld.font, celVoorbeeld.font, kleinVoorbeeld.font]
        const graad = (getal, teken) => scherm.cel(getal) + 4 + scherm.vet(teken)
        const cellen = scherm.langste(scherm.vm.spiegelpunten, 6, r => [
            scherm.cel(r.planeetSymbool) + 4 + scherm.cel(r.planeet), graad(r.positieGetal, r.positieTeken),
            graad(r.antiscionGetal, r.antiscionTeken), scherm.klein(r.antiscionHeerser),
            graad(r.contraAntiscionGetal, r.contraAntiscionTeken), scherm.klein(r.contraAntiscionHeerser)])
        return cellen.map((b, k) => Math.ceil(Math.max(b, scherm.kop(scherm.koppen[k]))) + 3)
    }
    readonly property var verbindingBreedtes: {
        void [celVoorbeeld.font]
        const cellen = scherm.langste(scherm.vm.verbindingen, 4, r => [scherm.cel(r.puntA), scherm.cel(r.puntB), scherm.cel(r.type), scherm.cel(r.orb)])
        return cellen.map(b => Math.ceil(b) + 3)
    }
    readonly property real tabelBreedte: Math.max(breedtes.reduce((a, b) => a + b, 0) + 5 * kolomAfstand,
                                                  verbindingBreedtes.reduce((a, b) => a + b, 0) + 3 * 8)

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
    // Degrees within the sign and the sign's glyph in bold.
    component Graad: Row {
        id: graad
        property string getal
        property string teken
        spacing: 4
        opacity: 0.85
        Cel { text: graad.getal }
        Cel { text: graad.teken; font.weight: Font.Bold }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SchermKop {
            titel: scherm.s.MenuAntiscionen
            naam: scherm.vm.naam
            commando: scherm.vm.terugCommand
            regelAfstand: 4
        }

        KolomRaster {
            objectName: "lichaam"
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The table keeps its whole width beside the wheel; where that leaves the wheel
            // less than its legible width, the wheel gives way and the table takes it all.
            kolommen: [ KolomDefinitie { minimum: 0; leesbaar: Stijl.wielLeesbaar },
                        KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
                        KolomDefinitie { minimum: scherm.vm.heeftWiel ? scherm.tabelBreedte + 34 : 0 } ]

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
                    TabKnop { objectName: "tabTabel"; text: scherm.s.MenuAntiscionen }
                    TabKnop { objectName: "tabEducatie"; text: scherm.s.TabEducatie }
                }

                TabInhoud {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.rightMargin: 8
                    Layout.bottomMargin: 8

                    StackLayout {
                        objectName: "tabPaginas"
                        anchors.fill: parent
                        currentIndex: tabs.currentIndex

                        // ---- The table --------------------------------------------------
                        ColumnLayout {
                            objectName: "tabelPagina"
                            spacing: 0

                            Row {
                                objectName: "heerserKeuze"
                                Layout.leftMargin: 8
                                Layout.topMargin: 8
                                Layout.bottomMargin: 6
                                spacing: 12
                                Kop { anchors.verticalCenter: parent.verticalCenter; text: scherm.s.KolHeerser }
                                RadioButton {
                                    objectName: "heersersKlassiek"
                                    text: scherm.s.HeersersKlassiek
                                    font.pixelSize: Stijl.tekstGrootte
                                    checked: !scherm.vm.gebruikModerneHeersers
                                    onToggled: if (checked) scherm.vm.gebruikModerneHeersers = false
                                    Accessible.name: text
                                }
                                RadioButton {
                                    objectName: "heersersModern"
                                    text: scherm.s.HeersersModern
                                    font.pixelSize: Stijl.tekstGrootte
                                    checked: scherm.vm.gebruikModerneHeersers
                                    onToggled: if (checked) scherm.vm.gebruikModerneHeersers = true
                                    Accessible.name: text
                                }
                            }

                            // The header moves sideways with the table below it.
                            Item {
                                Layout.fillWidth: true
                                Layout.leftMargin: 8
                                implicitHeight: kop.implicitHeight + 2
                                clip: true
                                Row {
                                    id: kop
                                    objectName: "kolomKop"
                                    x: -tabel.contentX
                                    spacing: scherm.kolomAfstand
                                    Repeater {
                                        model: scherm.koppen
                                        Kop {
                                            required property string modelData
                                            required property int index
                                            width: scherm.breedtes[index]
                                            text: modelData
                                        }
                                    }
                                }
                            }

                            Flickable {
                                id: tabel
                                objectName: "tabel"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.leftMargin: 8
                                clip: true
                                boundsBehavior: Flickable.StopAtBounds
                                contentWidth: Math.max(width, scherm.tabelBreedte + 8)
                                contentHeight: inhoud.implicitHeight
                                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                                ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

                                Column {
                                    id: inhoud
                                    width: tabel.contentWidth
                                    bottomPadding: 8

                                    Repeater {
                                        objectName: "spiegelpuntRijen"
                                        model: scherm.vm.spiegelpunten
                                        delegate: Row {
                                            id: rij
                                            required property var modelData
                                            required property int index
                                            objectName: "spiegelpuntRij" + index
                                            spacing: scherm.kolomAfstand
                                            topPadding: 2
                                            bottomPadding: 2
                                            Row {
                                                width: scherm.breedtes[0]
                                                spacing: 4
                                                Cel { text: rij.modelData.planeetSymbool }
                                                Cel { text: rij.modelData.planeet }
                                            }
                                            Graad {
                                                width: scherm.breedtes[1]
                                                getal: rij.modelData.positieGetal
                                                teken: rij.modelData.positieTeken
                                            }
                                            Graad {
                                                width: scherm.breedtes[2]
                                                getal: rij.modelData.antiscionGetal
                                                teken: rij.modelData.antiscionTeken
                                            }
                                            Cel {
                                                width: scherm.breedtes[3]
                                                text: rij.modelData.antiscionHeerser
                                                font.pixelSize: Stijl.kleinGrootte
                                                opacity: 0.7
                                            }
                                            Graad {
                                                width: scherm.breedtes[4]
                                                getal: rij.modelData.contraAntiscionGetal
                                                teken: rij.modelData.contraAntiscionTeken
                                            }
                                            Cel {
                                                width: scherm.breedtes[5]
                                                text: rij.modelData.contraAntiscionHeerser
                                                font.pixelSize: Stijl.kleinGrootte
                                                opacity: 0.7
                                            }
                                        }
                                    }

                                    Item { width: 1; height: 16 }
                                    Rectangle {
                                        width: Math.min(inhoud.width, scherm.tabelBreedte)
                                        height: 1
                                        opacity: 0.3
                                        color: scherm.U.Universal.baseMediumColor
                                    }
                                    Item { width: 1; height: 8 }
                                    Kop { text: scherm.s.HeersersVerbindingen; bottomPadding: 4 }
                                    Label {
                                        objectName: "geenVerbindingen"
                                        visible: scherm.vm.geenVerbindingen
                                        text: scherm.s.HeersersGeenVerbindingen
                                        font.pixelSize: Stijl.tekstGrootte
                                        font.italic: true
                                        opacity: 0.5
                                    }
                                    Repeater {
                                        objectName: "verbindingRijen"
                                        model: scherm.vm.verbindingen
                                        delegate: Row {
                                            id: verbinding
                                            required property var modelData
                                            spacing: 8
                                            topPadding: 2
                                            bottomPadding: 2
                                            Cel { width: scherm.verbindingBreedtes[0]; text: verbinding.modelData.puntA }
                                            Cel { width: scherm.verbindingBreedtes[1]; text: verbinding.modelData.puntB }
                                            Cel { width: scherm.verbindingBreedtes[2]; text: verbinding.modelData.type; opacity: 0.75 }
                                            Cel { width: scherm.verbindingBreedtes[3]; text: verbinding.modelData.orb; opacity: 0.6 }
                                        }
                                    }
                                }
                            }
                        }

                        // ---- Education --------------------------------------------------
                        TabPagina {
                            pagina: Component {
                                EducatieTab {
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
}
