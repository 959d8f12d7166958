// The two-wheel export's choices: what a new settings file opens with, the steps and their
// bounds, company details that are not there, an unknown colour scheme, the preview zoom, and
// leaving, which writes only what was changed here.
#include "desktop/tweewielen/TweeWielenExportViewModel.h"

#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

struct Export {
    test::Taal Nl{"nl"};
    testhulp::KaartOmgeving Omgeving;
    HandmatigeUitvoerder Pool;
    int Terug = 0;

    std::unique_ptr<TweeWielenExportViewModel> Open(std::vector<HuisVerschilRij> verschillen = {})
    {
        TweeWielenExportViewModel::Argumenten a;
        a.HuisVerschillen = std::move(verschillen);
        a.OnTerug = [this] { ++Terug; };
        return std::make_unique<TweeWielenExportViewModel>(std::move(a), Omgeving.Instellingen, nullptr, Pool);
    }
    void Zet(std::function<void(TweeWielenExportInstellingen&)> wijzig)
    {
        Omgeving.Instellingen->WerkBij([&](AppSettings& s) {
            TweeWielenExportInstellingen k = s.TweeWielenExport.value_or(TweeWielenExportInstellingen{});
            wijzig(k);
            s.TweeWielenExport = k;
        });
    }
    TweeWielenExportInstellingen Opgeslagen() const { return *Omgeving.Instellingen->Huidig()->TweeWielenExport; }
};

TEST(TweeWielenExport, ANewSettingsFileOpensWithTheDefaults)
{
    Export e;
    auto vm = e.Open();
    EXPECT_EQ(vm->WielSchemaCode(), "print");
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
    EXPECT_FALSE(vm->heeftHuisVerschillen());
    EXPECT_FALSE(vm->bedrijfsgegevensBeschikbaar());
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Sternwald — Twee wielen exporteren"));
    // The page is not drawn yet: no preview, no export.
    EXPECT_FALSE(vm->heeftVoorvertoning());
    EXPECT_FALSE(vm->exporteerPdfCommand()->canExecute());
}

// From a stored value a step moves by its step and stops at its bound; a value the steps
// cannot reach (500) comes back within bounds.
TEST(TweeWielenExport, TheStepsKeepWithinTheirBounds)
{
    const struct {
        int wiel;
        bool groter;
        int verwacht;
    } wielen[] = {{400, true, 400}, {150, false, 150}, {152, false, 150}, {500, true, 400}, {200, true, 205}};
    for (const auto& g : wielen) {
        Export e;
        e.Zet([&](TweeWielenExportInstellingen& k) { k.WielGroottePt = g.wiel; });
        auto vm = e.Open();
        (g.groter ? vm->wielGroterCommand() : vm->wielKleinerCommand())->execute();
        EXPECT_EQ(vm->wielGroottePt(), g.verwacht) << g.wiel;
    }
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
        k.SymboolGrootte = 12.0f;
    });
    auto vm = e.Open({{QStringLiteral("☉"), 12, 1}});
    // No company details stored: they cannot be shown.
    EXPECT_FALSE(vm->toonBedrijfsgegevens());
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
    EXPECT_EQ(vm->PreviewZoomBreedte(), 875.0);
    EXPECT_EQ(vm->PreviewZoomLabel(), QStringLiteral("125%"));
    vm->previewZoomUitCommand()->execute();
    EXPECT_EQ(vm->PreviewZoom(), 1.0);
    for (int i = 0; i < 20; ++i) vm->previewZoomInCommand()->execute();
    EXPECT_EQ(vm->PreviewZoom(), 4.0);
    vm->previewZoomUitCommand()->execute();
    EXPECT_EQ(vm->PreviewZoom(), 3.75);
    vm->previewZoomResetCommand()->execute();
    EXPECT_EQ(vm->PreviewZoom(), 1.0);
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
    e.Zet([](TweeWielenExportInstellingen& k) { k.TekenGrootte = 30.0f; });

    vm->terugCommand()->execute();
    EXPECT_EQ(e.Terug, 0); // not before the write
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(e.Terug, 1);
    const auto k = e.Opgeslagen();
    EXPECT_EQ(k.WielGroottePt, 395);
    EXPECT_TRUE(k.InclUtcTijd);
    EXPECT_EQ(k.KleurSchemaCode, std::optional<std::string>("zwartwit"));
    EXPECT_EQ(k.TekenGrootte, 30.0f);
    EXPECT_EQ(k.SymboolGrootte, 16.0f);
}

} // namespace
} // namespace vdv
