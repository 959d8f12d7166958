pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vededuvezi
import QtQuick.Controls.Universal as U

// The history of the tradition behind a rulership screen: the introduction, then the
// origin, the key sources, the evolution and the rationale of the modern options, each
// folded at first, and the links to the other rulership screens.
ScrollView {
    id: paneel
    required property RulershipBaseViewModel vm
    readonly property var data: vm.stromingsgeschiedenis
    clip: true
    contentWidth: availableWidth
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    component Tekst: Label {
        width: paneel.availableWidth - 24
        font.pixelSize: Stijl.kleinGrootte
        wrapMode: Text.WordWrap
        textFormat: Text.PlainText
    }

    Column {
        width: paneel.availableWidth
        padding: 12
        spacing: 8
        Label {
            objectName: "stromingOntbreekt"
            visible: !paneel.vm.heeftStromingsgeschiedenis
            text: paneel.vm.Strings.StromingsgeschiedenisOntbreekt
            font.pixelSize: Stijl.tekstGrootte
            font.italic: true
            opacity: 0.6
        }
        Column {
            visible: paneel.vm.heeftStromingsgeschiedenis
            spacing: 8
            Tekst {
                objectName: "stromingIntroductie"
                text: paneel.data.korteIntroductie ?? ""
                font.pixelSize: 13
                font.italic: true
                opacity: 0.9
            }
            Uitklapper {
                width: paneel.availableWidth - 24
                titel: paneel.vm.Strings.StromingsOorsprong
                Tekst { text: paneel.data.oorsprongTekst ?? "" }
            }
            Uitklapper {
                width: paneel.availableWidth - 24
                titel: paneel.vm.Strings.StromingsBronnen
                Column {
                    spacing: 6
                    Repeater {
                        model: paneel.data.bronnen ?? []
                        delegate: Column {
                            id: bron
                            required property var modelData
                            objectName: "bron"
                            spacing: 1
                            Tekst {
                                objectName: "bronTitel"
                                text: bron.modelData.kop
                                font.weight: Font.Medium
                            }
                            Tekst {
                                text: bron.modelData.korteOmschrijving
                                font.pixelSize: Stijl.tabelGrootte
                                opacity: 0.8
                            }
                        }
                    }
                }
            }
            Uitklapper {
                width: paneel.availableWidth - 24
                titel: paneel.vm.Strings.StromingsEvolutieTitel
                Tekst { text: paneel.data.evolutieTekst ?? "" }
            }
            Uitklapper {
                width: paneel.availableWidth - 24
                titel: paneel.vm.Strings.StromingsOnderbouwingTitel
                Column {
                    spacing: 6
                    Repeater {
                        model: paneel.data.onderbouwingen ?? []
                        delegate: Column {
                            id: onderbouwing
                            required property var modelData
                            objectName: "onderbouwing"
                            spacing: 2
                            bottomPadding: 4
                            Tekst { text: onderbouwing.modelData.toggleNaam; font.weight: Font.Medium }
                            Tekst {
                                text: paneel.vm.Strings.LabelToegevoegd + " " + onderbouwing.modelData.wanneerToegevoegd
                                font.pixelSize: Stijl.tabelGrootte
                                opacity: 0.8
                            }
                            Tekst {
                                text: paneel.vm.Strings.LabelDoor + " " + onderbouwing.modelData.doorWie
                                font.pixelSize: Stijl.tabelGrootte
                                opacity: 0.8
                            }
                            Tekst { text: onderbouwing.modelData.rationale; font.pixelSize: Stijl.tabelGrootte }
                            Tekst {
                                objectName: "tegenargument"
                                visible: text.length > 0
                                text: onderbouwing.modelData.tegenargument
                                font.pixelSize: Stijl.tabelGrootte
                                font.italic: true
                                opacity: 0.7
                            }
                            // A rule under each.
                            Rectangle {
                                width: paneel.availableWidth - 24
                                height: 1
                                color: paneel.U.Universal.baseLowColor
                            }
                        }
                    }
                }
            }
            Label {
                topPadding: 8
                text: paneel.vm.Strings.StromingsCrossReferences
                font.pixelSize: Stijl.tekstGrootte
                font.weight: Font.Medium
            }
            Repeater {
                model: paneel.data.crossReferences ?? []
                delegate: HeersersLink {
                    required property var modelData
                    objectName: "verwijzing"
                    text: modelData.tekst
                    // A reference without a screen to go to is shown but cannot be followed.
                    enabled: modelData.doelScherm.length > 0
                    onClicked: paneel.vm.navigeerCommand.execute(modelData.doelScherm)
                    Accessible.name: text
                }
            }
        }
    }
}
