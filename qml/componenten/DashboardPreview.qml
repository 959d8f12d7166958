pragma ComponentBehavior: Bound
import QtQuick
import Vededuvezi

// The dashboard page of the export screen in preview: an A4 page in landscape (842 × 595
// points) scaled uniformly into the control, with the wheel and the eight panels on it, each
// in a movable host placed from its layout. In edit mode the pointer moves and resizes the
// hosts, not the panels. When the view model leaves edit mode, the preview writes all nine
// host layouts back to it, moved or not, in the order of the hosts below; entering edit mode
// writes nothing.
//
// `vm` is the dashboard screen's view model (DashboardExportViewModel), read by the names of
// its members; anything without `isEditModus` is no dashboard view model and leaves the
// preview empty, and the preview then no longer follows the old one.
//
//   DashboardPreview { vm: exportVm; anchors.fill: parent; omgeving: vm.wielOmgeving }
Item {
    id: root
    property var vm: null
    property WielOmgeving omgeving: null
    // Set when `vm` changes, not bound: a binding would read `isEditModus` and hand every
    // panel its stored layout again the moment edit mode ends, before it is written back.
    property var exportVm: null
    function kiesVm() { exportVm = vm !== null && vm !== undefined && vm.isEditModus !== undefined ? vm : null }
    onVmChanged: kiesVm()
    Component.onCompleted: kiesVm()
    readonly property bool edit: exportVm !== null && exportVm.isEditModus === true
    property alias pagina: pagina

    // The value of a view-model member, or `standaard` without a view model.
    function lid(naam, standaard) {
        return exportVm !== null && exportVm[naam] !== undefined ? exportVm[naam] : standaard
    }

    // The hosts and the view-model members their layouts belong to, in the order they are
    // written back.
    readonly property var hostLeden: [
        [wielHost, "dashboardWielLayout"], [metadataHost, "dashboardMetadataLayout"],
        [aspectgridHost, "dashboardAspectgridLayout"], [planeetverdelingHost, "dashboardPlaneetverdelingLayout"],
        [planeetpositiesHost, "dashboardPlaneetpositiesLayout"], [polariteitenHost, "dashboardPolariteitenLayout"],
        [elementenHost, "dashboardElementenLayout"], [modaliteitenHost, "dashboardModaliteitenLayout"],
        [bedrijfsgegevensHost, "dashboardBedrijfsgegevensLayout"]]

    function schrijfLayoutsTerug() {
        for (const [host, naam] of hostLeden) exportVm[naam] = host.layout
    }

    Connections {
        target: root.exportVm
        ignoreUnknownSignals: true
        function onIsEditModusChanged() {
            if (!root.exportVm.isEditModus) root.schrijfLayoutsTerug()
        }
    }

    // One panel's host: its layout from the view model member `laag`.
    component Host: MovableObjectHost {
        id: host
        property string laag
        editModus: root.edit
        Binding on layout {
            when: root.exportVm !== null && root.exportVm[host.laag] !== undefined
            value: root.exportVm !== null ? root.exportVm[host.laag] : undefined
            restoreMode: Binding.RestoreNone
        }
    }

    Rectangle {
        id: pagina
        objectName: "dashboardPagina"
        width: 842
        height: 595
        visible: root.exportVm !== null
        transformOrigin: Item.TopLeft
        scale: Math.min(root.width / width, root.height / height)
        x: (root.width - width * scale) / 2
        y: (root.height - height * scale) / 2
        color: root.lid("dashboardAchtergrondKleur", "white")

        Host {
            id: wielHost
            objectName: "WielHost"
            laag: "dashboardWielLayout"
            aspectRatioLock: 1.0
            minimumSize: Qt.size(200, 200)
            Horoscoopwiel {
                anchors.fill: parent
                Binding on chartData {
                    when: root.lid("dashboardEffectiefRenderData", undefined) !== undefined
                    value: root.lid("dashboardEffectiefRenderData", undefined)
                    restoreMode: Binding.RestoreNone
                }
                Binding on settings {
                    when: root.lid("dashboardWielInstellingen", undefined) !== undefined
                    value: root.lid("dashboardWielInstellingen", undefined)
                    restoreMode: Binding.RestoreNone
                }
                omgeving: root.omgeving
            }
        }
        Host {
            id: metadataHost
            objectName: "MetadataHost"
            laag: "dashboardMetadataLayout"
            minimumSize: Qt.size(100, 60)
            Rectangle {
                anchors.fill: parent
                color: "white"
                clip: true
                Column {
                    width: parent.width
                    spacing: 1
                    Text {
                        objectName: "dashboardPersoonNaam"
                        width: parent.width
                        elide: Text.ElideRight
                        text: root.lid("dashboardPersoonNaam", "")
                        font.pixelSize: Stijl.tabelGrootte // 9.5 points; pixel sizes are whole
                        font.bold: true
                        color: root.lid("dashboardTekstKleur", "black")
                    }
                    Text {
                        objectName: "dashboardRadixLabel"
                        width: parent.width
                        elide: Text.ElideRight
                        visible: root.lid("dashboardHeeftRadixLabel", false) === true
                        text: root.lid("dashboardRadixLabel", "")
                        font.pixelSize: 8 // 7.5 points
                        color: root.lid("dashboardGrijsKleur", "gray")
                    }
                    Repeater {
                        model: ["dashboardDatumTijd", "dashboardPlaatsnaam", "dashboardHuisSystemNaam"]
                        Text {
                            required property string modelData
                            objectName: modelData
                            width: parent.width
                            elide: Text.ElideRight
                            text: root.lid(modelData, "")
                            font.pixelSize: 8 // 7.5 points
                            color: root.lid("dashboardGrijsKleur", "gray")
                        }
                    }
                }
            }
        }
        Host {
            id: aspectgridHost
            objectName: "AspectgridHost"
            laag: "dashboardAspectgridLayout"
            aspectRatioLock: 1.0
            minimumSize: Qt.size(150, 150)
            // The grid is never drawn below 220 square (and 8 around it); in a smaller host
            // it is drawn at that size and scaled down, so the page shows all of it. The host
            // sizes its content to itself: the grid sits in a frame of the host's size.
            Item {
                anchors.fill: parent
                MiniAspectGridControl {
                    width: Math.max(parent.width, 236)
                    height: Math.max(parent.height, 236)
                    transformOrigin: Item.TopLeft
                    scale: Math.min(1, parent.width / width, parent.height / height)
                    Binding on chartData {
                        when: root.lid("dashboardRenderData", undefined) !== undefined
                        value: root.lid("dashboardRenderData", undefined)
                        restoreMode: Binding.RestoreNone
                    }
                    Binding on settings {
                        when: root.lid("dashboardWielInstellingen", undefined) !== undefined
                        value: root.lid("dashboardWielInstellingen", undefined)
                        restoreMode: Binding.RestoreNone
                    }
                    grijstinten: root.lid("grijstintenAspectGrid", false) === true
                    omgeving: root.omgeving
                }
            }
        }
        Host {
            id: planeetverdelingHost
            objectName: "PlaneetverdelingHost"
            laag: "dashboardPlaneetverdelingLayout"
            minimumSize: Qt.size(100, 40)
            PlaneetverdelingMiniControl {
                anchors.fill: parent
                Binding on settings {
                    when: root.lid("dashboardWielInstellingen", undefined) !== undefined
                    value: root.lid("dashboardWielInstellingen", undefined)
                    restoreMode: Binding.RestoreNone
                }
                omgeving: root.omgeving
                Binding on resultaat {
                    when: root.lid("dashboardPlaneetverdelingData", undefined) !== undefined
                    value: root.lid("dashboardPlaneetverdelingData", undefined)
                    restoreMode: Binding.RestoreNone
                }
            }
        }
        Host {
            id: planeetpositiesHost
            objectName: "PlaneetpositiesHost"
            laag: "dashboardPlaneetpositiesLayout"
            minimumSize: Qt.size(120, 80)
            PlaneetpositiesControl {
                anchors.fill: parent
                Binding on settings {
                    when: root.lid("dashboardWielInstellingen", undefined) !== undefined
                    value: root.lid("dashboardWielInstellingen", undefined)
                    restoreMode: Binding.RestoreNone
                }
                omgeving: root.omgeving
                Binding on posities {
                    when: root.lid("dashboardPosities", undefined) !== undefined
                    value: root.lid("dashboardPosities", undefined)
                    restoreMode: Binding.RestoreNone
                }
                Binding on huizen {
                    when: root.lid("dashboardHuizen", undefined) !== undefined
                    value: root.lid("dashboardHuizen", undefined)
                    restoreMode: Binding.RestoreNone
                }
            }
        }
        Host {
            id: polariteitenHost
            objectName: "PolariteitenHost"
            laag: "dashboardPolariteitenLayout"
            minimumSize: Qt.size(100, 40)
            PolariteitenStaafControl {
                anchors.fill: parent
                Binding on settings {
                    when: root.lid("dashboardWielInstellingen", undefined) !== undefined
                    value: root.lid("dashboardWielInstellingen", undefined)
                    restoreMode: Binding.RestoreNone
                }
                omgeving: root.omgeving
                Binding on telling {
                    when: root.lid("dashboardPolariteitenData", undefined) !== undefined
                    value: root.lid("dashboardPolariteitenData", undefined)
                    restoreMode: Binding.RestoreNone
                }
            }
        }
        Host {
            id: elementenHost
            objectName: "ElementenHost"
            laag: "dashboardElementenLayout"
            minimumSize: Qt.size(100, 60)
            ElementenStaafControl {
                anchors.fill: parent
                Binding on settings {
                    when: root.lid("dashboardElementenInstellingen", undefined) !== undefined
                    value: root.lid("dashboardElementenInstellingen", undefined)
                    restoreMode: Binding.RestoreNone
                }
                omgeving: root.omgeving
                Binding on telling {
                    when: root.lid("dashboardElementenData", undefined) !== undefined
                    value: root.lid("dashboardElementenData", undefined)
                    restoreMode: Binding.RestoreNone
                }
            }
        }
        Host {
            id: modaliteitenHost
            objectName: "ModaliteitenHost"
            laag: "dashboardModaliteitenLayout"
            minimumSize: Qt.size(100, 50)
            ModaliteitenStaafControl {
                anchors.fill: parent
                Binding on settings {
                    when: root.lid("dashboardWielInstellingen", undefined) !== undefined
                    value: root.lid("dashboardWielInstellingen", undefined)
                    restoreMode: Binding.RestoreNone
                }
                omgeving: root.omgeving
                Binding on telling {
                    when: root.lid("dashboardModaliteitenData", undefined) !== undefined
                    value: root.lid("dashboardModaliteitenData", undefined)
                    restoreMode: Binding.RestoreNone
                }
            }
        }
        Host {
            id: bedrijfsgegevensHost
            objectName: "BedrijfsgegevensHost"
            laag: "dashboardBedrijfsgegevensLayout"
            minimumSize: Qt.size(80, 30)
            visible: root.lid("dashboardBedrijfsgegevensZichtbaar", false) === true
            Text {
                anchors.fill: parent
                clip: true
                wrapMode: Text.NoWrap
                text: root.lid("dashboardBedrijfsgegevensVoorbeeldTekst", "")
                font.pixelSize: 7
                color: root.lid("dashboardGrijsKleur", "gray")
            }
        }
    }
}
