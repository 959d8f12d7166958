pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Vededuvezi
import QtQuick.Controls.Universal as U

// Two chart wheels side by side: back button and title band with the print button; per
// side the person, the chart's label (and, for a birth time not known, that 12:00 is
// assumed), "Other chart…" and the house system over its wheel; under the wheels the points
// that change house (one chart in two house systems) or the synastry aspects (two charts).
// Where the window leaves the wheels less than their legible size they give way to those.
// While the person picker is open it lies over the whole screen on a dim layer that catches
// the pointer. Everything it shows and does is the view model's.
Item {
    id: scherm
    objectName: "tweeWielenView"
    required property TweeWielenViewModel vm
    readonly property var s: vm.Strings

    // One side's head: its chart line and its house system.
    component ZijdeKop: ColumnLayout {
        id: zijde
        required property string kant
        required property string naam
        required property string label
        required property bool tijdOnbekend
        required property Command kiesCommand
        required property int huisSysteem
        signal huisSysteemGekozen(int index)
        spacing: 0

        // The name and the chart's label in full: each wraps where the half is too narrow;
        // under them, when the person's birth time is not known, that the chart stands on
        // 12:00 assumed, as the chart screen's header says.
        RowLayout {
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
                Label {
                    objectName: "tijdAangenomen" + zijde.kant
                    Layout.fillWidth: true
                    visible: zijde.tijdOnbekend
                    text: scherm.s.KaartTijdAangenomen
                    font.pixelSize: Stijl.kleinGrootte
                    color: Stijl.waarschuwingTekst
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
    }

    SchermScroll {
        anchors.fill: parent
        visible: scherm.vm.exportScherm === null
        // Lower than the heads and the bands, the screen scrolls as a page.
        minimumHoogte: kop.implicitHeight + koppen.implicitHeight + 8
                       + (huisVerschillenBand.visible ? huisVerschillenBand.implicitHeight + 4 : 0)
                       + (synastrieBand.visible ? synastrieBand.implicitHeight + 4 : 0)
        ColumnLayout {
            id: kolom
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

            // The two sides' heads, in two equal columns.
            KolomRaster {
                id: koppen
                objectName: "zijdeKoppen"
                Layout.fillWidth: true
                implicitHeight: Math.max(zijdeLinks.implicitHeight, zijdeRechts.implicitHeight)
                kolommen: [ KolomDefinitie {}, KolomDefinitie {} ]
                Item {
                    KolomRaster.kolom: 0
                    ZijdeKop {
                        id: zijdeLinks
                        objectName: "zijdeLinks"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 4
                        anchors.rightMargin: 2
                        kant: "Links"
                        naam: scherm.vm.naamLinks
                        label: scherm.vm.labelLinks
                        tijdOnbekend: scherm.vm.tijdOnbekendLinks
                        kiesCommand: scherm.vm.kiesAndereRadixLinksCommand
                        huisSysteem: scherm.vm.huisSysteemLinks
                        onHuisSysteemGekozen: index => scherm.vm.huisSysteemLinks = index
                    }
                }
                Item {
                    KolomRaster.kolom: 1
                    ZijdeKop {
                        id: zijdeRechts
                        objectName: "zijdeRechts"
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 2
                        anchors.rightMargin: 4
                        kant: "Rechts"
                        naam: scherm.vm.naamRechts
                        label: scherm.vm.labelRechts
                        tijdOnbekend: scherm.vm.tijdOnbekendRechts
                        kiesCommand: scherm.vm.kiesAndereRadixRechtsCommand
                        huisSysteem: scherm.vm.huisSysteemRechts
                        onHuisSysteemGekozen: index => scherm.vm.huisSysteemRechts = index
                    }
                }
            }

            // The wheels, each in the middle of its half, as large as the half and the height
            // the heads and the bands leave allow; where that is less than a wheel's legible
            // width, both give way (as a wheel beside tables does) and the bands take the room.
            KolomRaster {
                id: wielen
                objectName: "wielen"
                readonly property real ruimte: kolom.height - kop.height - koppen.height - 4
                                               - (huisVerschillenBand.visible ? huisVerschillenBand.implicitHeight + 4 : 0)
                                               - (synastrieBand.visible ? synastrieBand.implicitHeight + 4 : 0)
                readonly property real zijde: Math.max(0, Math.min((width - 16) / 2, ruimte))
                readonly property bool geweken: links.geweken
                Layout.fillWidth: true
                Layout.fillHeight: !geweken
                Layout.preferredHeight: geweken ? 0 : ruimte
                Layout.bottomMargin: geweken ? 0 : 4
                kolommen: [ KolomDefinitie {},
                            KolomDefinitie { id: links; breedte: wielen.zijde; eenheid: KolomDefinitie.Pixels;
                                             leesbaar: Stijl.wielLeesbaar },
                            KolomDefinitie { breedte: 2 },
                            KolomDefinitie { breedte: wielen.zijde; eenheid: KolomDefinitie.Pixels; hoortBij: 1 },
                            KolomDefinitie {} ]
                Horoscoopwiel {
                    objectName: "wielLinks"
                    KolomRaster.kolom: 1
                    chartData: scherm.vm.renderDataLinks
                    settings: scherm.vm.displaySettingsLinks
                    omgeving: scherm.vm.wielOmgeving
                }
                Horoscoopwiel {
                    objectName: "wielRechts"
                    KolomRaster.kolom: 3
                    chartData: scherm.vm.renderDataRechts
                    settings: scherm.vm.displaySettingsRechts
                    omgeving: scherm.vm.wielOmgeving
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

            // The synastry aspects of two charts: left point, aspect, right point, orb. Where
            // the wheels gave way the band takes their room.
            Rectangle {
                id: synastrieBand
                objectName: "synastrieBand"
                Layout.fillWidth: true
                Layout.fillHeight: wielen.geweken
                // No taller than all its aspects.
                Layout.maximumHeight: synastrieKop.implicitHeight + 4 + synastrieFlow.implicitHeight + 6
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
                    height: parent.height - 6
                    spacing: 0
                    Label {
                        id: synastrieKop
                        objectName: "synastrieKop"
                        Layout.leftMargin: 4
                        Layout.bottomMargin: 4
                        text: scherm.s.TabSynastrieAspecten
                        font.pixelSize: Stijl.tekstGrootte
                        font.weight: Font.Medium
                    }
                    // Four lines of aspects at most beside the wheels; the rest scrolls.
                    ScrollView {
                        objectName: "synastrieRol"
                        Layout.fillWidth: true
                        Layout.fillHeight: wielen.geweken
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

            // Where the wheels gave way, what the bands do not take stays empty under them.
            Item {
                Layout.fillHeight: true
                visible: wielen.geweken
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
