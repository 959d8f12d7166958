import QtQuick
import QtTest
import Vededuvezi

// The dashboard preview on a stand-in export view model with the standard layout: where
// the hosts stand, that leaving edit mode writes all nine layouts back (and entering it
// none), and that an object which is no export view model leaves the preview empty.
TestCase {
    id: test
    name: "DashboardPreview"
    when: windowShown
    visible: true
    width: 842
    height: 595

    // Stands in for the export screen's view model; `geschreven` lists the layout members
    // in the order they were written.
    Component {
        id: exportVm
        QtObject {
            property bool isEditModus: false
            property bool dashboardBedrijfsgegevensZichtbaar: false
            property string dashboardPersoonNaam: "Anna de Vries"
            property string dashboardPlaatsnaam: "Amsterdam"
            property var geschreven: []
            property var dashboardWielLayout: KaartFabriek.dashboardLayout("Wiel")
            property var dashboardMetadataLayout: KaartFabriek.dashboardLayout("Metadata")
            property var dashboardAspectgridLayout: KaartFabriek.dashboardLayout("Aspectgrid")
            property var dashboardPlaneetverdelingLayout: KaartFabriek.dashboardLayout("Planeetverdeling")
            property var dashboardPlaneetpositiesLayout: KaartFabriek.dashboardLayout("Planeetposities")
            property var dashboardPolariteitenLayout: KaartFabriek.dashboardLayout("Polariteiten")
            property var dashboardElementenLayout: KaartFabriek.dashboardLayout("Elementen")
            property var dashboardModaliteitenLayout: KaartFabriek.dashboardLayout("Modaliteiten")
            property var dashboardBedrijfsgegevensLayout: KaartFabriek.dashboardLayout("Bedrijfsgegevens")
            onDashboardWielLayoutChanged: geschreven.push("Wiel")
            onDashboardMetadataLayoutChanged: geschreven.push("Metadata")
            onDashboardAspectgridLayoutChanged: geschreven.push("Aspectgrid")
            onDashboardPlaneetverdelingLayoutChanged: geschreven.push("Planeetverdeling")
            onDashboardPlaneetpositiesLayoutChanged: geschreven.push("Planeetposities")
            onDashboardPolariteitenLayoutChanged: geschreven.push("Polariteiten")
            onDashboardElementenLayoutChanged: geschreven.push("Elementen")
            onDashboardModaliteitenLayoutChanged: geschreven.push("Modaliteiten")
            onDashboardBedrijfsgegevensLayoutChanged: geschreven.push("Bedrijfsgegevens")
        }
    }
    Component { id: anderObject; QtObject { property string naam: "geen export" } }
    Component { id: preview; DashboardPreview { width: 842; height: 595 } }

    function maak() {
        const vm = createTemporaryObject(exportVm, test)
        const p = createTemporaryObject(preview, test, { vm: vm })
        waitForRendering(p)
        vm.geschreven = []
        return [vm, p]
    }

    function test_hostsStandWhereTheStandardLayoutPutsThem() {
        const [vm, p] = maak()
        compare(p.pagina.scale, 1)
        // The wheel behind everything (z 0), the company details in front (z 3).
        const wiel = findChild(p, "WielHost"), bedrijf = findChild(p, "BedrijfsgegevensHost")
        compare(wiel.z, 0)
        compare(bedrijf.z, 3)
        const posities = findChild(p, "PlaneetpositiesHost")
        // 0.733 × 842 = 617.2, 0.03 × 595 = 17.9, 0.234 × 842 = 197.0, 0.46 × 595 = 273.7.
        fuzzyCompare(posities.x, 617.2, 0.5)
        fuzzyCompare(posities.y, 17.9, 0.5)
        fuzzyCompare(posities.width, 197.0, 0.5)
        fuzzyCompare(posities.height, 273.7, 0.5)
        compare(findChild(p, "dashboardPersoonNaam").text, "Anna de Vries")
        compare(findChild(p, "dashboardPlaatsnaam").text, "Amsterdam")
        // The company details only while they are to be shown.
        verify(!bedrijf.visible)
        vm.dashboardBedrijfsgegevensZichtbaar = true
        verify(bedrijf.visible)
    }

    function test_leavingEditModeWritesAllNineLayoutsBack() {
        const [vm, p] = maak()
        vm.isEditModus = true
        compare(vm.geschreven.length, 0)
        const meta = findChild(p, "MetadataHost")
        verify(meta.editModus)
        // Dragged by a tenth of the page in both directions: 84.2 and 59.5 points (on the
        // page, which stays where it is while the host moves).
        mouseDrag(p.pagina, meta.x + meta.width / 2, meta.y + meta.height / 2, 84.2, 59.5)
        tryVerify(() => Math.abs(KaartFabriek.layoutVelden(meta.layout).x - 0.133) < 0.002)
        compare(vm.geschreven.length, 0) // nothing is written while editing

        vm.isEditModus = false
        compare(vm.geschreven, ["Wiel", "Metadata", "Aspectgrid", "Planeetverdeling", "Planeetposities",
                                "Polariteiten", "Elementen", "Modaliteiten", "Bedrijfsgegevens"])
        const m = KaartFabriek.layoutVelden(vm.dashboardMetadataLayout)
        fuzzyCompare(m.x, 0.133, 0.002)
        fuzzyCompare(m.y, 0.147, 0.002)
        fuzzyCompare(m.breedte, 0.22, 1e-9)
        // The wheel was not moved and comes back as it was.
        const w = KaartFabriek.layoutVelden(vm.dashboardWielLayout)
        fuzzyCompare(w.x, 0.261, 1e-9)
        compare(w.zIndex, 0)
    }

    function test_anObjectThatIsNoExportViewModelLeavesThePreviewEmpty() {
        const [vm, p] = maak()
        verify(p.pagina.visible)
        p.vm = createTemporaryObject(anderObject, test)
        verify(!p.pagina.visible)
        // The old view model is no longer followed.
        vm.isEditModus = true
        vm.isEditModus = false
        compare(vm.geschreven.length, 0)
    }
}
