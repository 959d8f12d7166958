pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Vededuvezi

// The history of the tradition behind a rulership screen: the introduction, then the
// origin, the key sources, the evolution and the rationale of the modern options, each
// folded at first, and the links to the other rulership screens.
ScrollView {
    id: paneel
    required property HeerschapViewModel vm
    readonly property var data: vm.stromingsgeschiedenis
    clip: true
    contentWidth: availableWidth
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

    component Tekst: Label {
        width: paneel.availableWidth - 24
        font.pixelSize: Stijl.kleinGrootte
        wrapMode: Text.WordWrap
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
                        delegate: Tekst {
                            required property var modelData
                            text: "<b>" + modelData.titel + "</b> — " + modelData.auteur + " (" + modelData.jaartal + ")<br>" + modelData.korteOmschrijving
                            textFormat: Text.StyledText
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
                        delegate: Tekst {
                            required property var modelData
                            text: "<b>" + modelData.toggleNaam + "</b> — " + modelData.wanneerToegevoegd + ", " + modelData.doorWie + "<br>" + modelData.rationale
                                  + (modelData.tegenargument.length > 0 ? "<br><i>" + modelData.tegenargument + "</i>" : "")
                            textFormat: Text.StyledText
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
                    text: modelData.tekst
                    onClicked: paneel.vm.navigeerCommand.execute(modelData.doelScherm)
                }
            }
        }
    }
}
