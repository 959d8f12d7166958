pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi

// The structure of the chart: elements, modalities and polarities among the counted points,
// by sign (predisposition) and by house (development), each as a table and a pie chart.
ScrollView {
    id: tab
    required property ChartViewModel vm
    readonly property var s: vm.Strings
    readonly property var d: vm.dispositor
    contentWidth: availableWidth
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    ColumnLayout {
        width: tab.availableWidth - 12
        x: 6
        y: 6
        spacing: 8

        CheckBox {
            objectName: "optieAscMc"
            text: tab.s.OptieAscMcInStatistiek
            font.pixelSize: Stijl.kleinGrootte
            checked: tab.d.includeAscMc
            onToggled: tab.d.includeAscMc = checked
        }
        CheckBox {
            objectName: "optieChiron"
            text: tab.s.OptieChironInStatistiek
            font.pixelSize: Stijl.kleinGrootte
            checked: tab.d.includeChiron
            onToggled: tab.d.includeChiron = checked
        }
        CheckBox {
            objectName: "optieKnoop"
            text: tab.s.OptieKnoopInStatistiek
            font.pixelSize: Stijl.kleinGrootte
            checked: tab.d.includeKnoop
            onToggled: tab.d.includeKnoop = checked
        }
        Scheiding {}

        SectieKop { text: tab.s.HeaderElementen }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            VerdelingBlok {
                kleuren: taart1.kleuren
                objectName: "elementenAanleg"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kop: tab.s.LabelAanleg
                rijen: [
                    { naam: tab.s.ElementVuur, pct: tab.d.vuurPct, symb: tab.d.vuurSymb },
                    { naam: tab.s.ElementAarde, pct: tab.d.aardePct, symb: tab.d.aardeSymb },
                    { naam: tab.s.ElementLucht, pct: tab.d.luchtPct, symb: tab.d.luchtSymb },
                    { naam: tab.s.ElementWater, pct: tab.d.waterPct, symb: tab.d.waterSymb }]
                ElementenCirkelControl {
                    id: taart1
                    anchors.fill: parent
                    omgeving: tab.vm.wielOmgeving
                    vuur: tab.d.vuurWaarde; aarde: tab.d.aardeWaarde; lucht: tab.d.luchtWaarde; water: tab.d.waterWaarde
                }
            }
            VerdelingBlok {
                kleuren: taart2.kleuren
                objectName: "elementenOntwikkeling"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kop: tab.s.LabelOntwikkeling
                rijen: [
                    { naam: tab.s.ElementVuur, pct: tab.d.vuurPctO, symb: tab.d.vuurSymbO },
                    { naam: tab.s.ElementAarde, pct: tab.d.aardePctO, symb: tab.d.aardeSymbO },
                    { naam: tab.s.ElementLucht, pct: tab.d.luchtPctO, symb: tab.d.luchtSymbO },
                    { naam: tab.s.ElementWater, pct: tab.d.waterPctO, symb: tab.d.waterSymbO }]
                ElementenCirkelControl {
                    id: taart2
                    anchors.fill: parent
                    omgeving: tab.vm.wielOmgeving
                    vuur: tab.d.vuurWaardeO; aarde: tab.d.aardeWaardeO; lucht: tab.d.luchtWaardeO
                    water: tab.d.waterWaardeO
                }
            }
        }
        Scheiding { Layout.topMargin: 2; Layout.bottomMargin: 2 }

        SectieKop { text: tab.s.HeaderModaliteiten }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            VerdelingBlok {
                kleuren: taart3.kleuren
                objectName: "modaliteitenAanleg"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                naamBreedte: 0
                kop: tab.s.LabelAanleg
                rijen: [
                    { naam: tab.s.KwaliteitHoofd, pct: tab.d.hoofdPct, symb: tab.d.hoofdSymb },
                    { naam: tab.s.KwaliteitVast, pct: tab.d.vastPct, symb: tab.d.vastSymb },
                    { naam: tab.s.KwaliteitBeweeglijk, pct: tab.d.beweeglijkPct, symb: tab.d.beweeglijkSymb }]
                ModaliteitCirkelControl {
                    id: taart3
                    anchors.fill: parent
                    omgeving: tab.vm.wielOmgeving
                    hoofd: tab.d.hoofdWaarde; vast: tab.d.vastWaarde; beweeglijk: tab.d.beweeglijkWaarde
                }
            }
            VerdelingBlok {
                kleuren: taart4.kleuren
                objectName: "modaliteitenOntwikkeling"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                naamBreedte: 0
                kop: tab.s.LabelOntwikkeling
                rijen: [
                    { naam: tab.s.KwaliteitHoofd, pct: tab.d.hoofdPctO, symb: tab.d.hoofdSymbO },
                    { naam: tab.s.KwaliteitVast, pct: tab.d.vastPctO, symb: tab.d.vastSymbO },
                    { naam: tab.s.KwaliteitBeweeglijk, pct: tab.d.beweeglijkPctO, symb: tab.d.beweeglijkSymbO }]
                ModaliteitCirkelControl {
                    id: taart4
                    anchors.fill: parent
                    omgeving: tab.vm.wielOmgeving
                    hoofd: tab.d.hoofdWaardeO; vast: tab.d.vastWaardeO; beweeglijk: tab.d.beweeglijkWaardeO
                }
            }
        }
        Scheiding { Layout.topMargin: 2; Layout.bottomMargin: 2 }

        SectieKop { text: tab.s.HeaderPolariteiten }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            VerdelingBlok {
                kleuren: taart5.kleuren
                objectName: "polariteitenAanleg"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kop: tab.s.LabelAanleg
                rijen: [
                    { naam: tab.s.PolariteitPositief, pct: tab.d.positiefPct, symb: tab.d.positiefSymb },
                    { naam: tab.s.PolariteitNegatief, pct: tab.d.negatiefPct, symb: tab.d.negatiefSymb }]
                PolariteitCirkelControl {
                    id: taart5
                    anchors.fill: parent
                    omgeving: tab.vm.wielOmgeving
                    positief: tab.d.positiefWaarde; negatief: tab.d.negatiefWaarde
                }
            }
            VerdelingBlok {
                kleuren: taart6.kleuren
                objectName: "polariteitenOntwikkeling"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                kop: tab.s.LabelOntwikkeling
                rijen: [
                    { naam: tab.s.PolariteitPositief, pct: tab.d.positiefPctO, symb: tab.d.positiefSymbO },
                    { naam: tab.s.PolariteitNegatief, pct: tab.d.negatiefPctO, symb: tab.d.negatiefSymbO }]
                PolariteitCirkelControl {
                    id: taart6
                    anchors.fill: parent
                    omgeving: tab.vm.wielOmgeving
                    positief: tab.d.positiefWaardeO; negatief: tab.d.negatiefWaardeO
                }
            }
        }
        Item { implicitHeight: 6 }
    }
}
