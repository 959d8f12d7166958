// The chart settings panel: what a change writes into the shared settings object and
// when it asks its owner to save or to recompute.
#include "desktop/weergave/ChartSettingsPanelViewModel.h"

#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"
#include "support/VastleggendeLogger.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace vdv {
namespace {

// Builds a panel around one shared settings object and counts what the panel asks of its owner.
// The callbacks capture this, so a Paneel has to stay at the address where it was constructed.
struct Paneel {
    std::shared_ptr<ChartDisplaySettings> Settings = std::make_shared<ChartDisplaySettings>();
    int Opgeslagen = 0;
    int Herberekend = 0;
    int Vrij = 0;
    int Vast = 0;
    std::shared_ptr<test::VastleggendeLogger> Logger = std::make_shared<test::VastleggendeLogger>();
    // Declared last and therefore destroyed first, while the counters its callbacks write to still
    // exist.
    std::unique_ptr<ChartSettingsPanelViewModel> Vm;

    explicit Paneel(bool wareNode = false, std::optional<std::vector<std::shared_ptr<ColorScheme>>> eigen = {},
                    std::optional<std::vector<VasteSterInstelling>> sterren = {})
    {
        Vm = std::make_unique<ChartSettingsPanelViewModel>(
            Settings, wareNode, false,
            [this](std::function<void()> daarna) {
                // Counts the save and then runs the continuation at once, so work that waits for a
                // save is done before the setter returns. An empty continuation would throw
                // std::bad_function_call here.
                ++Opgeslagen;
                daarna();
            },
            [this] { ++Herberekend; }, nullptr, Logger, std::move(eigen), std::move(sterren));
        // These two hooks are set after construction, so Vrij and Vast count only later layout
        // changes.
        Vm->ActiveerVrijLayout = [this] { ++Vrij; };
        Vm->HerstellenVastLayout = [this] { ++Vast; };
    }
};

// Returns the first row for the point, or nullptr when the panel has none; the panel keeps
// ownership.
PlanetToggleViewModel* Rij(ChartSettingsPanelViewModel& vm, AstroPoint p)
{
    for (auto* r : vm.AllePlanetToggles())
        if (r->AstroPoint() == p) return r;
    return nullptr;
}

TEST(ChartSettingsPanelViewModelTest, ChangesWriteTheSettingsAndSaveOnlyAfterConstruction)
{
    // A point without an entry starts unticked; ticking it adds the entry and saves.
    {
        auto settings = std::make_shared<ChartDisplaySettings>();
        // The entry has to be gone before the panel is built, because the panel takes its starting
        // ticks from these settings.
        settings->PlanetVisible.Verwijder(AstroPoint::Ceres);
        int opgeslagen = 0;
        ChartSettingsPanelViewModel vm(
            settings, false, false, [&](std::function<void()>) { ++opgeslagen; }, {}, {}, nullptr, std::nullopt,
            std::nullopt);
        auto* ceres = Rij(vm, AstroPoint::Ceres);
        ASSERT_NE(ceres, nullptr);
        EXPECT_FALSE(ceres->isVisible());
        EXPECT_EQ(opgeslagen, 0);
        ceres->setIsVisible(true);
        EXPECT_EQ(*settings->PlanetVisible.Zoek(AstroPoint::Ceres), true);
        EXPECT_EQ(opgeslagen, 1);
    }

    Paneel p;
    EXPECT_EQ(p.Opgeslagen, 0);
    p.Vm->setSymbolSize(26);
    EXPECT_FLOAT_EQ(p.Settings->SymbolSize, 26.0f);
    EXPECT_EQ(p.Opgeslagen, 1);
    // The same value again is no change: the count stays at 1.
    p.Vm->setSymbolSize(26);
    EXPECT_EQ(p.Opgeslagen, 1);
    // The orb reduction changes the aspects: saved, then recomputed.
    p.Vm->setOrbReductie(80);
    EXPECT_EQ(p.Settings->OrbReductie, 80);
    // The counters run on through the test: one save for the symbol size, one for the orb
    // reduction, and the layer below makes three.
    EXPECT_EQ(p.Opgeslagen, 2);
    EXPECT_EQ(p.Herberekend, 1);
    p.Vm->zetLaag(QStringLiteral("Houses"), false);
    EXPECT_FALSE(p.Settings->Layers->Houses());
    EXPECT_EQ(p.Vm->lagen().value(QStringLiteral("Houses")).toBool(), false);
    EXPECT_EQ(p.Opgeslagen, 3);
}

TEST(ChartSettingsPanelViewModelTest, LayoutModeSchemesAndTheVerticalDistributionPanel)
{
    Paneel p;
    // The spy is connected before the first switch, so on and off together give the two signals
    // expected below.
    QSignalSpy tekst(p.Vm.get(), &ChartSettingsPanelViewModel::layoutAanpassenKnopTekstChanged);
    p.Vm->setLayoutAanpassenModus(true);
    EXPECT_EQ(p.Vrij, 1);
    EXPECT_EQ(p.Opgeslagen, 0); // switching on does not save
    p.Vm->setLayoutAanpassenModus(false);
    EXPECT_EQ(p.Opgeslagen, 1); // switching off saves the places once
    EXPECT_EQ(tekst.count(), 2);
    p.Vm->HerstellenLayout(); // while off: restores, no second mode change
    EXPECT_EQ(p.Vast, 1);
    EXPECT_EQ(tekst.count(), 2);

    // Every value here is meant to differ from a default layout, so the reset by the vertical
    // switch shows in the comparison.
    p.Settings->PlaneetverdelingMiniLayout = LosseObjectLayout{LayoutModus::Vrij, 0.2, 0.3, 0.1, 0.1, 2};
    p.Vm->setPlaneetverdelingMiniVerticaal(true);
    EXPECT_EQ(p.Settings->PlaneetverdelingMiniLayout, LosseObjectLayout{});

    // The print scheme is never offered; a custom scheme named like a built-in keeps its name.
    auto eigen = std::make_shared<ColorScheme>(ColorScheme::Light());
    // A copy of a built-in scheme that counts as custom: it comes last, at index 4 after the four
    // built-ins, and shows its own name where the built-in shows the translated one.
    eigen->IsIngebouwd = false;
    test::Taal en("en");
    Paneel q(false, std::vector{eigen});
    ASSERT_EQ(q.Vm->Schemas().size(), 5u);
    EXPECT_EQ(q.Vm->Schemas()[1]->label(), QStringLiteral("Light"));
    EXPECT_EQ(q.Vm->Schemas()[4]->label(), QStringLiteral("Licht"));
    for (auto* item : q.Vm->Schemas()) EXPECT_NE(item->Schema()->Name, ColorScheme::Print().Name);
    // The settings' scheme is preselected without being written.
    EXPECT_EQ(q.Vm->selectedScheme(), q.Vm->Schemas()[2]);
    EXPECT_EQ(q.Opgeslagen, 0);
    q.Vm->setSelectedScheme(q.Vm->Schemas()[2]);
    EXPECT_EQ(q.Opgeslagen, 0);
    q.Vm->setSelectedScheme(q.Vm->Schemas()[0]);
    // The stored name stays Dutch although the panel runs in English.
    EXPECT_EQ(q.Settings->Colors->Name, "Neutraal");
    // The settings get their own copy, so changing their colours leaves the offered scheme as it
    // was.
    EXPECT_NE(q.Settings->Colors.get(), q.Vm->Schemas()[0]->Schema().get()); // a clone
    EXPECT_EQ(q.Opgeslagen, 1);
}

TEST(ChartSettingsPanelViewModelTest, VisibilityFromTheSettingsIsTakenOverWithoutSaving)
{
    Paneel p(true, std::nullopt,
             std::vector<VasteSterInstelling>{{"Aldebaran", "Aldebaran", false}, {"Regulus", "Regulus", true}});
    EXPECT_EQ(p.Vm->MaanpuntRijen()[0]->AstroPoint(), AstroPoint::NoordknoopWaar);
    EXPECT_EQ(p.Vm->MaanpuntRijen()[1]->AstroPoint(), AstroPoint::ZuidknoopWaar);

    AppSettings s;
    s.Planeten = std::vector<PlaneetInstelling>{PlaneetInstelling(AstroPoint::Mars, false, 100, 0)};
    // Inverting the row's present state guarantees a real change whatever the default is.
    s.MajeureAspecten->front().TonenInTekening = !p.Vm->MajeureRijen()[0]->isVisible();
    // The key differs from the panel's only in case and still matches. Regulus is absent and keeps
    // its tick, so only Aldebaran goes from false to true and the log reports 1 toggle.
    s.VasteSterren = std::vector<VasteSterInstelling>{{"ALDEBARAN", "Aldebaran", true}};
    p.Vm->HerlaadZichtbaarheidVanInstellingen(s);
    EXPECT_FALSE(*p.Settings->PlanetVisible.Zoek(AstroPoint::Mars));
    EXPECT_EQ(p.Vm->VasteSterRijen()[0]->tonen(), true);
    EXPECT_EQ(p.Opgeslagen, 0);
    EXPECT_EQ(p.Herberekend, 0);
    EXPECT_EQ(p.Logger->Lijnen(),
              (std::vector<std::string>{"INFO [Sterren] 1 toggle(s) gewijzigd vanuit instellingen"}));

    // The user's tick of a star saves and recomputes.
    p.Vm->VasteSterRijen()[1]->setTonen(false);
    // Both counters were still 0 after the reload, so this save and recompute come from the user's
    // tick alone.
    EXPECT_EQ(p.Opgeslagen, 1);
    EXPECT_EQ(p.Herberekend, 1);
    EXPECT_EQ(p.Logger->Lijnen().back(), "INFO [Sterren] Regulus \u2192 False");
}

} // namespace
} // namespace vdv
