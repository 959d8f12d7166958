pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// The summary tab of the transits screen (its part TransitSamenvatting): the four filters,
// the error line of an incomplete or failed search, the events by day under a heading per
// day, what the empty list says, and the indicator of a recalculation over a filled list.
ColumnLayout {
    id: pagina
    objectName: "samenvattingPagina"
    required property TransitSamenvatting samenvatting
    spacing: 0
    // The filters wrap where the tab is narrow (French at the smallest window); their own
    // width never widens the tab.
    Flow {
        objectName: "samenvattingFilters"
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        Layout.topMargin: 8
        Layout.bottomMargin: 6
        spacing: 16
        ButtonGroup { id: filterGroep }
        Repeater {
            model: [ { naam: "Alles", tekst: Strings.TransitFilterAlles },
                     { naam: "Persoon", tekst: Strings.TransitFilterPersoon },
                     { naam: "Planeten", tekst: Strings.TransitFilterPlaneten },
                     { naam: "Maan", tekst: Strings.TransitFilterMaan } ]
            RadioButton {
                required property var modelData
                objectName: "filter" + modelData.naam
                text: modelData.tekst
                font.pixelSize: 12
                ButtonGroup.group: filterGroep
                checked: pagina.samenvatting.filter === modelData.naam
                onToggled: if (checked) pagina.samenvatting.filter = modelData.naam
                Accessible.name: text
            }
        }
    }
    Label {
        objectName: "samenvattingFout"
        Layout.fillWidth: true
        Layout.leftMargin: 14
        Layout.rightMargin: 14
        Layout.bottomMargin: 4
        visible: !pagina.samenvatting.isLeeg && pagina.samenvatting.foutmelding.length > 0
        text: pagina.samenvatting.foutmelding
        color: Stijl.foutTekst
        wrapMode: Text.Wrap
        font.pixelSize: 12
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        ListView {
            id: lijst
            objectName: "samenvatting"
            anchors.fill: parent
            visible: !pagina.samenvatting.isLeeg
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            model: pagina.samenvatting.items
            // A year holds thousands of lines and a filter change makes the visible ones
            // anew: plain texts, reused.
            reuseItems: true
            delegate: Item {
                id: item
                required property var modelData
                readonly property bool isKop: modelData.isKop
                width: lijst.width
                height: isKop ? kop.implicitHeight + 16 : Math.max(22, frase.implicitHeight + 4)
                Text {
                    id: kop
                    objectName: "samenvattingKop"
                    visible: item.isKop
                    x: 14
                    y: 12
                    width: parent.width - 28
                    text: item.isKop ? item.modelData.kopTekst : ""
                    color: pagina.U.Universal.foreground
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    opacity: 0.9
                    elide: Text.ElideRight
                }
                Text {
                    id: persoon
                    objectName: "samenvattingPersoon"
                    visible: !item.isKop && text.length > 0
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.isKop ? "" : item.modelData.persoonNaam
                    font.pixelSize: 10
                    font.weight: Font.DemiBold
                    color: Stijl.transitPersoon
                }
                Text {
                    id: frase
                    objectName: "samenvattingFrase"
                    visible: !item.isKop
                    x: persoon.visible ? persoon.x + persoon.implicitWidth + 8 : 14
                    width: parent.width - x - 14 - 70
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.isKop ? "" : item.modelData.frase
                    font.pixelSize: 12
                    // The category colours are bright: on a light ground the style
                    // darkens them as far as it takes.
                    color: item.isKop ? "transparent" : Stijl.leesbaar(item.modelData.kleur)
                    wrapMode: Text.Wrap
                }
                Text {
                    visible: !item.isKop
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    anchors.verticalCenter: parent.verticalCenter
                    width: 70
                    text: item.isKop ? "" : item.modelData.tijdTekst
                    color: pagina.U.Universal.foreground
                    font.pixelSize: 11
                    opacity: 0.65
                    horizontalAlignment: Text.AlignRight
                }
            }
        }
        Column {
            objectName: "samenvattingLeeg"
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 6
            visible: pagina.samenvatting.isLeeg
            Label {
                objectName: "samenvattingWordtBerekend"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: pagina.samenvatting.bezig
                text: Strings.TransitSamenvattingWordtBerekend
                font.pixelSize: 12
                opacity: 0.7
            }
            Label {
                objectName: "samenvattingLeegFout"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: pagina.samenvatting.foutmelding.length > 0
                text: pagina.samenvatting.foutmelding
                color: Stijl.foutTekst
                wrapMode: Text.Wrap
                font.pixelSize: 12
            }
            Label {
                objectName: "samenvattingLeegTekst"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: text.length > 0
                text: pagina.samenvatting.leegTekst
                font.pixelSize: 12
                opacity: 0.7
            }
        }
    }
    Row {
        objectName: "samenvattingIndicator"
        Layout.leftMargin: 14
        Layout.topMargin: 6
        Layout.bottomMargin: 4
        spacing: 8
        visible: pagina.samenvatting.toonBezigIndicator
        ProgressBar {
            width: 60
            height: 4
            indeterminate: true
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            text: Strings.TransitSamenvattingWordtBerekend
            font.pixelSize: 11
            opacity: 0.6
        }
    }
}
