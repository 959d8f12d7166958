// The two-wheel export's choices: what a new settings file opens with, the steps and their
// bounds, company details that are not there, an unknown colour scheme, the preview zoom, and
// leaving, which writes only what was changed here.
#include "desktop/tweewielen/TweeWielenExportViewModel.h"

#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "pdf/PdfTestSupport.h"
#include "rendering/EchteKaarten.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

// Drives the export's view model through its commands and setters, over a settings service and a
// pool that runs queued work when VoerUitTotRust is called. Export opens it without charts, which
// is enough for the choices and the zoom; MetKaarten adds computed charts, names, a platform and a
// logger for the PDF and the preview. A test that needs stored choices writes them with Zet before
// Open, then acts, drains the pool and compares the view model with the stored record, the PDF or
// the log. The fixture must outlive the view model, which holds its pool and a callback into it.
struct Export {
    test::Taal Nl{"nl"};
    testhulp::KaartOmgeving Omgeving;
    HandmatigeUitvoerder Pool;
    // Counts the calls of OnTerug, so a test sees both that the way back was taken and that it was
    // taken once.
    int Terug = 0;

    // The null logger and the missing charts and platform are on purpose: the view model has to
    // open without them. The callback captures this, so tests declare the view model after the
    // fixture and it is destroyed first.
    std::unique_ptr<TweeWielenExportViewModel> Open(std::vector<HuisVerschilRij> verschillen = {})
    {
        TweeWielenExportViewModel::Argumenten a;
        a.HuisVerschillen = std::move(verschillen);
        a.OnTerug = [this] { ++Terug; };
        return std::make_unique<TweeWielenExportViewModel>(std::move(a), Omgeving.Instellingen, nullptr, Pool);
    }
    // Reads the stored record, or the defaults when there is none, changes it and writes it back
    // whole, so fields that wijzig does not name keep their value. It serves before Open to seed a
    // choice and after Open to play another screen.
    void Zet(std::function<void(TweeWielenExportInstellingen&)> wijzig)
    {
        Omgeving.Instellingen->WerkBij([&](AppSettings& s) {
            TweeWielenExportInstellingen k = s.TweeWielenExport.value_or(TweeWielenExportInstellingen{});
            wijzig(k);
            s.TweeWielenExport = k;
        });
    }
    // Dereferences the optional unchecked, so a record must have been written first, by Zet or by
    // the view model. It returns a copy, which later writes do not change.
    TweeWielenExportInstellingen Opgeslagen() const { return *Omgeving.Instellingen->Huidig()->TweeWielenExport; }
};

TEST(TweeWielenExport, ANewSettingsFileOpensWithTheDefaults)
{
    Export e;
    auto vm = e.Open();
    EXPECT_EQ(vm->WielSchemaCode(), "print");
    // The index follows the order of the names below: 0 is "print", and 4, used by later tests, is
    // "zwartwit".
    EXPECT_EQ(vm->wielSchemaIndex(), 0);
    EXPECT_EQ(vm->wielSchemaNamen(),
              (QStringList{"Afdrukken", "Huidig scherm", "Licht", "Neutraal (donker)", "Zwart-wit"}));
    EXPECT_EQ(vm->wielGrootteTekst(), QStringLiteral("400 pt"));
    EXPECT_EQ(vm->symboolGrootteTekst(), QStringLiteral("16"));
    EXPECT_EQ(vm->tekenGrootteTekst(), QStringLiteral("26"));
    EXPECT_TRUE(vm->inclAspecten());
    EXPECT_TRUE(vm->inclHuisVerschillen());
    EXPECT_TRUE(vm->inclDatumTijd());
    EXPECT_TRUE(vm->inclGeboorteplaats());
    EXPECT_TRUE(vm->inclKaartType());
    EXPECT_FALSE(vm->inclUtcTijd());
    EXPECT_FALSE(vm->inclExacteLocatie());
    EXPECT_FALSE(vm->graadBijPlaneet());
    EXPECT_FALSE(vm->toonBedrijfsgegevens());
    // Including the house differences is a choice and is on by default; having any is a matter of
    // what Open was given, here an empty list.
    EXPECT_FALSE(vm->heeftHuisVerschillen());
    EXPECT_FALSE(vm->bedrijfsgegevensBeschikbaar());
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Sternwald — Twee wielen exporteren"));
    // Without charts nothing is previewed, and without a save dialog nothing exported.
    e.Pool.VoerUitTotRust();
    EXPECT_FALSE(vm->HeeftPagina());
    EXPECT_FALSE(vm->exporteerPdfCommand()->canExecute());
}

// From a stored value a step moves by its step and stops at its bound; a value the steps
// cannot reach (500) comes back within bounds.
TEST(TweeWielenExport, TheStepsKeepWithinTheirBounds)
{
    // The wheel moves by 5 between 150 and 400. From 152 down gives 147, held at 150; from 500 up
    // gives 505, held at 400; from 200 up gives 205, free of both bounds.
    const struct {
        int wiel;
        bool groter;
        int verwacht;
    } wielen[] = {{400, true, 400}, {150, false, 150}, {152, false, 150}, {500, true, 400}, {200, true, 205}};
    for (const auto& g : wielen) {
        // A fresh fixture for each case, so the size stored for one case does not carry over to
        // the next.
        Export e;
        e.Zet([&](TweeWielenExportInstellingen& k) { k.WielGroottePt = g.wiel; });
        auto vm = e.Open();
        (g.groter ? vm->wielGroterCommand() : vm->wielKleinerCommand())->execute();
        EXPECT_EQ(vm->wielGroottePt(), g.verwacht) << g.wiel;
    }
    // Both sizes move by 1: the symbol between 8 and 28, the sign between 10 and 48. The first two
    // rows start on a bound and stay there; the last two go from 12 and 20 to 13 and 21, or to 11
    // and 19. Whole numbers are exact in float and double, so they can be compared for equality.
    const struct {
        float symbool, teken;
        bool groter;
        double symboolNa, tekenNa;
    } groottes[] = {{28, 48, true, 28, 48}, {8, 10, false, 8, 10}, {12, 20, true, 13, 21}, {12, 20, false, 11, 19}};
    for (const auto& g : groottes) {
        Export e;
        e.Zet([&](TweeWielenExportInstellingen& k) {
            k.SymboolGrootte = g.symbool;
            k.TekenGrootte = g.teken;
        });
        auto vm = e.Open();
        (g.groter ? vm->symboolGroterCommand() : vm->symboolKleinerCommand())->execute();
        (g.groter ? vm->tekenGroterCommand() : vm->tekenKleinerCommand())->execute();
        EXPECT_EQ(vm->symboolGrootte(), g.symboolNa) << g.symbool;
        EXPECT_EQ(vm->tekenGrootte(), g.tekenNa) << g.teken;
    }
}

TEST(TweeWielenExport, StoredChoicesThatCannotHoldAreCorrected)
{
    Export e;
    e.Zet([](TweeWielenExportInstellingen& k) {
        k.ToonBedrijfsgegevens = true;
        k.KleurSchemaCode = "paars";
        // A value within its bounds, to show that correcting the other two choices leaves a good
        // one alone.
        k.SymboolGrootte = 12.0f;
    });
    // One row is enough to make heeftHuisVerschillen true: the Sun in house 12 on the left and
    // house 1 on the right.
    auto vm = e.Open({{QStringLiteral("☉"), 12, 1}});
    // No company details stored: they cannot be shown.
    EXPECT_FALSE(vm->toonBedrijfsgegevens());
    // The unknown code falls back to the default scheme instead of being kept or failing the
    // opening.
    EXPECT_EQ(vm->WielSchemaCode(), "print");
    EXPECT_EQ(vm->symboolGrootteTekst(), QStringLiteral("12"));
    EXPECT_TRUE(vm->heeftHuisVerschillen());
}

// 1.0 → + 1.25 (875 wide, zoomed) → + … up to 4.0; − at 1.25 gives 1.0; fit gives 1.0.
TEST(TweeWielenExport, ThePreviewZoomStepsByAQuarterBetweenOneAndFour)
{
    Export e;
    auto vm = e.Open();
    EXPECT_EQ(vm->PreviewZoomLabel(), QStringLiteral("100%"));
    EXPECT_FALSE(vm->IsPreviewZoomed());
    vm->previewZoomInCommand()->execute();
    EXPECT_EQ(vm->PreviewZoom(), 1.25);
    EXPECT_TRUE(vm->IsPreviewZoomed());
    // The width is the zoom times 700: 1.25 × 700 = 875.
    EXPECT_EQ(vm->PreviewZoomBreedte(), 875.0);
    EXPECT_EQ(vm->PreviewZoomLabel(), QStringLiteral("125%"));
    vm->previewZoomUitCommand()->execute();
    EXPECT_EQ(vm->PreviewZoom(), 1.0);
    // From 1.0 to 4.0 takes 12 steps of 0.25; the other eight have to stay at the bound.
    for (int i = 0; i < 20; ++i) vm->previewZoomInCommand()->execute();
    EXPECT_EQ(vm->PreviewZoom(), 4.0);
    vm->previewZoomUitCommand()->execute();
    // The steps past the bound are not saved up: one step back from 4.0 shows at once. Quarters
    // are exact in binary, so plain equality holds.
    EXPECT_EQ(vm->PreviewZoom(), 3.75);
    vm->previewZoomResetCommand()->execute();
    EXPECT_EQ(vm->PreviewZoom(), 1.0);
    // A zoom that is set directly need not lie on a quarter; 1.1 is kept as it is and the label
    // gives it in whole percents.
    vm->SetPreviewZoom(1.1);
    EXPECT_EQ(vm->PreviewZoomLabel(), QStringLiteral("110%"));
}

// Leaving writes what changed here (the wheel size and the UTC line) over the stored record,
// and keeps what another screen changed meanwhile (the sign size).
TEST(TweeWielenExport, LeavingWritesOnlyWhatWasChangedHere)
{
    Export e;
    auto vm = e.Open();
    vm->wielKleinerCommand()->execute();
    vm->setInclUtcTijd(true);
    vm->setWielSchemaIndex(4);
    // Written after Open, while the view model still holds the 26 it opened with.
    e.Zet([](TweeWielenExportInstellingen& k) { k.TekenGrootte = 30.0f; });

    vm->terugCommand()->execute();
    EXPECT_EQ(e.Terug, 0); // not before the write
    // Draining the pool does the write and then delivers the callback, which is why Terug changes
    // here and not at the command.
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(e.Terug, 1);
    const auto k = e.Opgeslagen();
    EXPECT_EQ(k.WielGroottePt, 395);
    EXPECT_TRUE(k.InclUtcTijd);
    EXPECT_EQ(k.KleurSchemaCode, std::optional<std::string>("zwartwit"));
    // Writing back the whole record as it was opened would have put 26 here again.
    EXPECT_EQ(k.TekenGrootte, 30.0f);
    EXPECT_EQ(k.SymboolGrootte, 16.0f);
}

// The export of two real charts (computed with the Swiss Ephemeris files of Debian's
// swe-standard-data): Anna's chart in Placidus and Bert's, each with its own wheel.
struct MetKaarten : Export {
    test::EchteKaart links = test::MaakKaart({"Anna", 1990, 6, 21, 12, 0, 52.3667, 4.9});
    test::EchteKaart rechts = test::MaakKaart({"Bert", 1985, 3, 10, 8, 30, 48.8566, 2.3522});
    std::shared_ptr<test::VastleggendeLogger> Log = std::make_shared<test::VastleggendeLogger>();
    // Initialised from links, so it has to be declared after it: members are built in the order of
    // declaration.
    ChartDisplaySettings Weergave = links.settings.ShallowCopy();

    // Hides the base class's Open rather than overriding it, so a MetKaarten test gets this one.
    // With charts, a platform and a logger in place the PDF command can execute and a preview page
    // can be made.
    std::unique_ptr<TweeWielenExportViewModel> Open(QString naamLinks = QStringLiteral("Anna"),
                                                    QString naamRechts = QStringLiteral("Bert"))
    {
        TweeWielenExportViewModel::Argumenten a;
        a.KaartLinks = Omgeving.Bewijs(Omgeving.Kaart("Anna"));
        a.KaartRechts = Omgeving.Bewijs(Omgeving.Kaart("Bert"));
        a.NaamLinks = std::move(naamLinks);
        a.NaamRechts = std::move(naamRechts);
        // The render data is copied into a shared constant, so the view model does not depend on
        // the fixture's own chart object.
        a.RenderDataLinks = std::make_shared<const ChartRenderData>(links.data);
        a.RenderDataRechts = std::make_shared<const ChartRenderData>(rechts.data);
        a.HuisVerschillen = {{QStringLiteral("☉"), 10, 11}};
        a.Weergave = Weergave.ShallowCopy();
        a.Platform = Omgeving.Platform;
        a.Wiel = std::make_shared<const WielContext>(test::TestContext());
        a.OnTerug = [this] { ++Terug; };
        return std::make_unique<TweeWielenExportViewModel>(std::move(a), Omgeving.Instellingen, Log, Pool);
    }
};

TEST(TweeWielenExport, TheExportWritesTheChosenFileAndSaysWhere)
{
    MetKaarten e;
    auto vm = e.Open();
    const std::string pad = (std::filesystem::path(e.Omgeving.Map.Pad()) / "Anna - Bert.pdf").string();
    // Stands for the user's answer to the save dialog.
    e.Omgeving.Platform->ZetOpslaanPad(pad);
    vm->setInclUtcTijd(true);
    ASSERT_TRUE(vm->exporteerPdfCommand()->canExecute());
    vm->exporteerPdfCommand()->execute();
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(vm->statusTekst(), QString::fromStdString("PDF opgeslagen: " + pad));
    EXPECT_FALSE(vm->isBezig());
    EXPECT_TRUE(vm->exporteerPdfCommand()->canExecute());
    // qpdf exits with 0 when it finds neither errors nor warnings in the file's structure.
    EXPECT_EQ(pdf::test::QpdfCheck(pad).ExitCode, 0);
    const std::string tekst = pdf::test::PdfToText(pad);
    EXPECT_NE(tekst.find("Anna"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Bert"), std::string::npos) << tekst;
    // The UTC line chosen here is on the page and in the stored choices.
    EXPECT_NE(tekst.find(" UTC"), std::string::npos) << tekst;
    EXPECT_TRUE(e.Opgeslagen().InclUtcTijd);
    EXPECT_EQ(e.Log->Met("INFO", "[Pdf] Twee-wielen export gestart").size(), 1u);
    EXPECT_EQ(e.Log->Met("INFO", "[Pdf] Twee-wielen export voltooid: ").size(), 1u);
    // The temporary name beside the target must be gone once the export is complete.
    EXPECT_FALSE(std::filesystem::exists(pad + ".tmp"));
}

TEST(TweeWielenExport, ACancelledSaveDialogChangesNothing)
{
    MetKaarten e;
    auto vm = e.Open();
    // No path is how the dialog reports that the user cancelled.
    e.Omgeving.Platform->ZetOpslaanPad(std::nullopt);
    vm->exporteerPdfCommand()->execute();
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(vm->statusTekst(), QString());
    EXPECT_FALSE(vm->isBezig());
    // Not even the start line is logged: the export begins after a path has been chosen.
    EXPECT_TRUE(e.Log->Met("INFO", "[Pdf]").empty());
}

TEST(TweeWielenExport, AFailedExportIsShownAndLoggedWithTheFileNameOnly)
{
    MetKaarten e;
    auto vm = e.Open();
    // This folder is not created anywhere, so writing into it has to fail.
    const auto map = std::filesystem::path(e.Omgeving.Map.Pad()) / "bestaat-niet";
    e.Omgeving.Platform->ZetOpslaanPad((map / "vergelijking.pdf").string());
    vm->exporteerPdfCommand()->execute();
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(vm->statusTekst().toStdString(), "vergelijking.pdf kon niet worden opgeslagen: de map bestaat niet.");
    EXPECT_FALSE(vm->isBezig());
    const auto fouten = e.Log->Met("ERROR", "[TweeWielenExport] export mislukt \u2014 ");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_NE(fouten[0].Tekst.find("vergelijking.pdf"), std::string::npos) << fouten[0].Tekst;
    // The folder must not appear in the log line; the file name alone identifies the export.
    EXPECT_EQ(fouten[0].Tekst.find(map.string()), std::string::npos) << fouten[0].Tekst;
    // The line carries its text without an exception attached.
    EXPECT_FALSE(fouten[0].HeeftFout);
}

TEST(TweeWielenExport, ThePreviewIsThePageAndWritesTheChoices)
{
    MetKaarten e;
    // The slash would split the file name into a folder and a file; the suggested name has a
    // hyphen in its place.
    auto vm = e.Open(QStringLiteral("Anna/de Vries"), QStringLiteral("Bert"));
    EXPECT_EQ(vm->VoorgesteldeBestandsnaam(), QStringLiteral("Anna-de Vries & Bert - Twee wielen.pdf"));
    EXPECT_TRUE(vm->WachtOpVoorvertoning());
    vm->setInclKaartType(false);
    // Makes the waiting page at once. The same run stores the choices, which is why the record can
    // be read below.
    vm->VernieuwVoorvertoningNu();
    e.Pool.VoerUitTotRust();
    ASSERT_TRUE(vm->HeeftPagina());
    EXPECT_EQ(vm->PaginaAantal(), 1);
    // A landscape A4 page: 595 high over 842 wide.
    EXPECT_NEAR(vm->PaginaVerhouding(), 595.0 / 842.0, 0.01);
    EXPECT_FALSE(e.Opgeslagen().InclKaartType);
    // What is not a choice asks for no new page.
    vm->SetPreviewZoom(1.5);
    EXPECT_FALSE(vm->WachtOpVoorvertoning());
    {
        // The switch to English lasts for this block. The scheme names follow the language at
        // once, yet the switch by itself asks for no new page.
        test::Taal engels{"en"};
        EXPECT_FALSE(vm->WachtOpVoorvertoning());
        EXPECT_EQ(vm->wielSchemaNamen().front(), QStringLiteral("Print"));
    }
    vm->setGraadBijPlaneet(true);
    EXPECT_TRUE(vm->WachtOpVoorvertoning());
}

TEST(TweeWielenExport, ThePageTakesTheChosenColoursDegreesAndCompanyDetails)
{
    MetKaarten e;
    e.Omgeving.Instellingen->WerkBij([](AppSettings& s) {
        BedrijfsgegevensInstellingen b;
        b.Bedrijfsnaam = "Sterrenwacht Noord";
        s.Bedrijfsgegevens = b;
    });
    auto vm = e.Open();
    EXPECT_TRUE(vm->bedrijfsgegevensBeschikbaar());
    // Details that are available are not yet chosen: they stay off the page until the setter below
    // turns them on.
    EXPECT_FALSE(vm->BouwOpties().ToonBedrijfsgegevens);
    vm->setToonBedrijfsgegevens(true);
    const TweeWielenExportOpties o = vm->BouwOpties();
    EXPECT_TRUE(o.ToonBedrijfsgegevens);
    ASSERT_TRUE(o.Bedrijf);
    EXPECT_EQ(o.Bedrijf->Bedrijfsnaam, std::optional<std::string>("Sterrenwacht Noord"));

    vm->setGraadBijPlaneet(true);
    vm->setWielSchemaIndex(4);
    // The degrees and the colours must land in the clone alone. If the clone shared its Layers or
    // Colors with Gegevens, the last two checks would see the change there.
    const ChartDisplaySettings s = vm->KloonMetSchema(vm->BouwSchema());
    EXPECT_TRUE(s.Layers->PlanetDegrees());
    EXPECT_EQ(s.Colors->Name, "Zwart-wit (licht)");
    // The two-wheel screen's own settings stay as they were.
    EXPECT_FALSE(vm->Gegevens().Weergave.Layers->PlanetDegrees());
    EXPECT_EQ(vm->Gegevens().Weergave.Colors->Name, e.Weergave.Colors->Name);
}

} // namespace
} // namespace vdv
