pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// Two chart wheels side by side: back button and title band with the print button; per
// side the person, the chart's label, "Other chart…" and the house system over its wheel;
// under the wheels the points that change house (one chart in two house systems) or the
// synastry aspects (two charts). While the person picker is open it lies over the whole
// screen on a dim layer that catches the pointer. Everything it shows and does is the view
// model's.
Item {
    id: scherm
    objectName: "tweeWielenView"
    required property TweeWielenViewModel vm
    readonly property var s: vm.Strings

    // One side: its chart line, its house system, its wheel.
    component Zijde: ColumnLayout {
        id: zijde
        required property string kant
        required property string naam
        required property string label
        required property Command kiesCommand
        required property int huisSysteem
        required property var renderData
        required property var displaySettings
        signal huisSysteemGekozen(int index)
        // The height of what stands over the wheel.
        readonly property real kopHoogte: regel.implicitHeight + 4 + keuze.implicitHeight + 4
        spacing: 0

        // The name and the chart's label in full: each wraps where the half is too narrow.
        RowLayout {
            id: regel
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            Layout.topMargin: 2
            Layout.bottomMargin: 2
            spacing: 6
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                Label {
                    objectName: "naam" + zijde.kant
                    Layout.fillWidth: true
                    text: zijde.naam
                    font.pixelSize: Stijl.tekstGrootte
                    font.weight: Font.Medium
                    wrapMode: Text.Wrap
                }
                Label {
                    objectName: "label" + zijde.kant
                    Layout.fillWidth: true
                    text: zijde.label
                    font.pixelSize: Stijl.kleinGrootte
                    opacity: 0.7
                    wrapMode: Text.Wrap
                }
            }
            Button {
                objectName: "andereRadix" + zijde.kant
                text: scherm.s.TweeWielenAndereRadix
                font.pixelSize: Stijl.tabelGrootte
                leftPadding: 6
                rightPadding: 6
                topPadding: 2
                bottomPadding: 2
                enabled: zijde.kiesCommand.canExecute
                onClicked: zijde.kiesCommand.execute()
                Accessible.name: text
            }
        }
        KeuzeLijst {
            id: keuze
            objectName: "huisSysteem" + zijde.kant
            Layout.fillWidth: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            Layout.bottomMargin: 4
            font.pixelSize: Stijl.tekstGrootte
            model: scherm.vm.huisSysteemNamen
            gekozen: zijde.huisSysteem
            onActivated: index => zijde.huisSysteemGekozen(index)
            Accessible.name: scherm.s.LabelHuissysteem
        }
        Horoscoopwiel {
            objectName: "wiel" + zijde.kant
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: 4
            Layout.rightMargin: 4
            chartData: zijde.renderData
            settings: zijde.displaySettings
            omgeving: scherm.vm.wielOmgeving
        }
    }

    // Lower than the wheels need to stay legible (with the band under them), the screen
    // scrolls as a page.
    SchermScroll {
        anchors.fill: parent
        visible: scherm.vm.exportScherm === null
        minimumHoogte: kop.implicitHeight + Math.max(zijdeLinks.kopHoogte, zijdeRechts.kopHoogte) + Stijl.wielLeesbaar + 8
                       + (huisVerschillenBand.visible ? huisVerschillenBand.implicitHeight + 4 : 0)
                       + (synastrieBand.visible ? synastrieBand.implicitHeight + 4 : 0)
        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            SchermKop {
                id: kop
                titel: scherm.s.TweeWielenTitel
                commando: scherm.vm.terugCommand
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "foutmelding"
                        Layout.fillWidth: true
                        visible: scherm.vm.heeftFoutmelding
                        text: scherm.vm.foutmelding
                        color: Stijl.foutTekst
                        font.pixelSize: Stijl.kleinGrootte
                        wrapMode: Text.Wrap
                    }
                    Item { Layout.fillWidth: true; visible: !scherm.vm.heeftFoutmelding }
                    BusyIndicator {
                        objectName: "bezig"
                        running: scherm.vm.isBezig
                        visible: running
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24
                    }
                    Button {
                        objectName: "afdrukken"
                        text: scherm.s.TweeWielenAfdrukken
                        leftPadding: 8
                        rightPadding: 8
                        topPadding: 4
                        bottomPadding: 4
                        enabled: scherm.vm.afdrukkenCommand.canExecute
                        onClicked: scherm.vm.afdrukkenCommand.execute()
                        Accessible.name: text
                    }
                }
            }

            // The two sides, in two equal columns.
            KolomRaster {
                objectName: "wielen"
                Layout.fillWidth: true
                Layout.fillHeight: true
                kolommen: [ KolomDefinitie {}, KolomDefinitie {} ]
                Item {
                    KolomRaster.kolom: 0
                    Zijde {
                        id: zijdeLinks
                        objectName: "zijdeLinks"
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        anchors.rightMargin: 2
                        anchors.bottomMargin: 4
                        kant: "Links"
                        naam: scherm.vm.naamLinks
                        label: scherm.vm.labelLinks
                        kiesCommand: scherm.vm.kiesAndereRadixLinksCommand
                        huisSysteem: scherm.vm.huisSysteemLinks
                        renderData: scherm.vm.renderDataLinks
                        displaySettings: scherm.vm.displaySettingsLinks
                        onHuisSysteemGekozen: index => scherm.vm.huisSysteemLinks = index
                    }
                }
                Item {
                    KolomRaster.kolom: 1
                    Zijde {
                        id: zijdeRechts
                        objectName: "zijdeRechts"
                        anchors.fill: parent
                        anchors.leftMargin: 2
                        anchors.rightMargin: 4
                        anchors.bottomMargin: 4
                        kant: "Rechts"
                        naam: scherm.vm.naamRechts
                        label: scherm.vm.labelRechts
                        kiesCommand: scherm.vm.kiesAndereRadixRechtsCommand
                        huisSysteem: scherm.vm.huisSysteemRechts
                        renderData: scherm.vm.renderDataRechts
                        displaySettings: scherm.vm.displaySettingsRechts
                        onHuisSysteemGekozen: index => scherm.vm.huisSysteemRechts = index
                    }
                }
            }

            // The points that change house: glyph, house on the left → house on the right.
            Rectangle {
                id: huisVerschillenBand
                objectName: "huisVerschillenBand"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.bottomMargin: 4
                visible: scherm.vm.toonHuisVerschillen
                implicitHeight: verschillen.implicitHeight + 6
                color: "transparent"
                Rectangle { width: parent.width; height: 1; color: scherm.U.Universal.baseMediumLowColor }
                ColumnLayout {
                    id: verschillen
                    y: 6
                    width: parent.width
                    spacing: 0
                    Label {
                        objectName: "huisVerschillenKop"
                        Layout.leftMargin: 4
                        Layout.rightMargin: 4
                        Layout.bottomMargin: 4
                        text: scherm.s.TweeWielenHuisverschillenKop
                        font.pixelSize: Stijl.tekstGrootte
                        font.weight: Font.Medium
                    }
                    Flow {
                        Layout.fillWidth: true
                        Repeater {
                            objectName: "huisVerschillen"
                            model: scherm.vm.huisVerschillen
                            delegate: Rectangle {
                                id: chip
                                required property var modelData
                                objectName: "huisVerschil"
                                implicitWidth: chipRij.implicitWidth + 16 + 6
                                implicitHeight: chipRij.implicitHeight + 8 + 4
                                width: implicitWidth
                                height: implicitHeight
                                color: "transparent"
                                Rectangle {
                                    x: 3; y: 2
                                    width: parent.width - 6
                                    height: parent.height - 4
                                    radius: 4
                                    color: "transparent"
                                    border.width: 1
                                    border.color: scherm.U.Universal.baseMediumLowColor
                                }
                                Row {
                                    id: chipRij
                                    x: 3 + 8
                                    y: 2 + 4
                                    spacing: 6
                                    Label { objectName: "symbool"; text: chip.modelData.symbool; font.pixelSize: Stijl.kopGrootte; anchors.verticalCenter: parent.verticalCenter }
                                    Label { objectName: "huisLinks"; text: chip.modelData.huisLinks; font.pixelSize: Stijl.tekstGrootte; anchors.verticalCenter: parent.verticalCenter }
                                    Label { text: "→"; font.pixelSize: Stijl.tekstGrootte; opacity: 0.6; anchors.verticalCenter: parent.verticalCenter }
                                    Label { objectName: "huisRechts"; text: chip.modelData.huisRechts; font.pixelSize: Stijl.tekstGrootte; anchors.verticalCenter: parent.verticalCenter }
                                }
                            }
                        }
                    }
                }
            }

            // The synastry aspects of two charts: left point, aspect, right point, orb.
            Rectangle {
                id: synastrieBand
                objectName: "synastrieBand"
                Layout.fillWidth: true
                Layout.leftMargin: 8
                Layout.rightMargin: 8
                Layout.bottomMargin: 4
                visible: scherm.vm.toonSynastrieAspecten
                implicitHeight: synastrie.implicitHeight + 6
                color: "transparent"
                Rectangle { width: parent.width; height: 1; color: scherm.U.Universal.baseMediumLowColor }
                ColumnLayout {
                    id: synastrie
                    y: 6
                    width: parent.width
                    spacing: 0
                    Label {
                        objectName: "synastrieKop"
                        Layout.leftMargin: 4
                        Layout.bottomMargin: 4
                        text: scherm.s.TabSynastrieAspecten
                        font.pixelSize: Stijl.tekstGrootte
                        font.weight: Font.Medium
                    }
                    // Four lines of aspects at most; the rest scrolls.
                    ScrollView {
                        objectName: "synastrieRol"
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(synastrieFlow.implicitHeight, 4 * 29)
                        contentWidth: availableWidth
                        clip: true
                        Flow {
                        id: synastrieFlow
                        width: parent.width
                        Repeater {
                            objectName: "synastrieAspecten"
                            model: scherm.vm.synastrieAspecten
                            delegate: Rectangle {
                                id: aspect
                                required property var modelData
                                objectName: "synastrieAspect"
                                implicitWidth: aspectRij.implicitWidth + 16 + 6
                                implicitHeight: aspectRij.implicitHeight + 8 + 4
                                width: implicitWidth
                                height: implicitHeight
                                color: "transparent"
                                Rectangle {
                                    x: 3; y: 2
                                    width: parent.width - 6
                                    height: parent.height - 4
                                    radius: 4
                                    color: "transparent"
                                    border.width: 1
                                    border.color: scherm.U.Universal.baseMediumLowColor
                                }
                                Row {
                                    id: aspectRij
                                    x: 3 + 8
                                    y: 2 + 4
                                    spacing: 5
                                    Label { text: aspect.modelData.puntA; font.pixelSize: Stijl.kopGrootte; anchors.verticalCenter: parent.verticalCenter }
                                    Label { text: aspect.modelData.type; font.pixelSize: Stijl.kopGrootte; anchors.verticalCenter: parent.verticalCenter }
                                    Label { text: aspect.modelData.puntB; font.pixelSize: Stijl.kopGrootte; anchors.verticalCenter: parent.verticalCenter }
                                    Label { text: aspect.modelData.orb; font.pixelSize: Stijl.kleinGrootte; opacity: 0.7; anchors.verticalCenter: parent.verticalCenter }
                                }
                            }
                        }
                    }
                    }
                }
            }
        }
    }

    // The export of both wheels in place of the screen; its back button returns here.
    Repeater {
        model: scherm.vm.exportScherm ? [scherm.vm.exportScherm] : []
        delegate: TweeWielenExportView {
            required property var modelData
            objectName: "exportScherm"
            vm: modelData
            width: scherm.width
            height: scherm.height
        }
    }

    // The picker over everything, the header included.
    Rectangle {
        objectName: "kiezerLaag"
        anchors.fill: parent
        z: 1000
        visible: scherm.vm.persoonKiezerZichtbaar
        color: Stijl.kiezerSluier
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
        Repeater {
            model: scherm.vm.persoonKiezerZichtbaar && scherm.vm.actievePersoonKiezer ? [scherm.vm.actievePersoonKiezer] : []
            delegate: PersoonKiezerView {
                required property var modelData
                vm: modelData
                anchors.centerIn: parent
                width: Math.min(520, scherm.width - 32)
                height: Math.min(480, Math.max(implicitHeight, 250), scherm.height - 32)
            }
        }
    }
}
