// The settings of the wheel and its colours open while the window works (a screen of the
// chart being made, another chart being computed), as every other settings screen waits for
// it: the screen opened is the one the user chose last, so the work that made the window
// busy does not put its screen over it once done, and leaving the settings goes to the
// chart that is active by then.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/instellingen/SettingsViewModel.h"
#include "desktop/kleuren/KleurenAanpassenViewModel.h"
#include "desktop/notities/NotitiesViewModel.h"
#include "support/VastePlaatsen.h"

#include <gtest/gtest.h>
#include <optional>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

// A window whose settings screen can search places (none found).
void MetPlaatsen(ServiceContainer& c)
{
    c.RegistreerInstantie<IGeoService>(std::make_shared<test::VastePlaatsen>());
}

struct Instellingenscherm {
    const char* Commando;
    const QMetaObject* Type;
};
const Instellingenscherm schermen[] = {
    {"openSettingsCommand", &SettingsViewModel::staticMetaObject},
    {"openKleurenAanpassenCommand", &KleurenAanpassenViewModel::staticMetaObject},
};

bool IsVan(const QObject* scherm, const QMetaObject& type)
{
    return scherm != nullptr && scherm->metaObject()->inherits(&type);
}

// The screen's own back button.
void Terug(QObject* scherm)
{
    auto* terug = scherm->property("terugCommand").value<Command*>();
    ASSERT_NE(terug, nullptr);
    terug->execute();
}

TEST(InstellingenTijdensWerk, TheSettingsOpenWhileAScreenOfTheChartIsBeingMade)
{
    for (const auto& s : schermen) {
        SCOPED_TRACE(s.Commando);
        HoofdvensterOmgeving o(MetPlaatsen);
        const auto anna = o.Kaarten.Kaart("Anna");
        ASSERT_EQ(o.Open(anna), true);

        // The notes read in the background: the window is busy until they are shown.
        o.Vm->Commando("toonNotitiesCommand")->execute();
        ASSERT_TRUE(o.Vm->isBezig());
        Command* openen = o.Vm->Commando(s.Commando);
        ASSERT_TRUE(openen->canExecute());
        openen->execute();
        QObject* instellingen = o.Vm->currentView();
        ASSERT_TRUE(IsVan(instellingen, *s.Type));

        o.Draai();
        EXPECT_FALSE(o.Vm->isBezig());
        EXPECT_EQ(o.Vm->currentView(), instellingen) << "the notes wait, the settings stay";
        EXPECT_FALSE(qobject_cast<LocalizedViewModel*>(instellingen)->IsDisposed());

        Terug(instellingen);
        o.Draai();
        ASSERT_NE(o.ChartScherm(), nullptr);
        EXPECT_EQ(o.ChartScherm()->Kaart()->Id, anna->Id);

        // Not busy, the notes open as before.
        o.Vm->Commando("toonNotitiesCommand")->execute();
        o.Draai();
        EXPECT_TRUE(IsVan(o.Vm->currentView(), NotitiesViewModel::staticMetaObject));
    }
}

TEST(InstellingenTijdensWerk, TheSettingsOpenWhileAnotherChartIsComputedAndLeadBackToIt)
{
    for (const auto& s : schermen) {
        SCOPED_TRACE(s.Commando);
        HoofdvensterOmgeving o(MetPlaatsen);
        const auto anna = o.Kaarten.Kaart("Anna");
        const auto bert = o.Kaarten.Kaart("Bert");
        ASSERT_EQ(o.Open(anna), true);

        std::optional<bool> getoond;
        o.Vm->NavigateToChart(bert, false, [&](bool g) { getoond = g; });
        // The proof first; then the window is busy while the chart is computed.
        while (!o.Vm->isBezig() && o.Pool.Wachtend() > 0) o.Pool.VoerUitEnLever();
        ASSERT_TRUE(o.Vm->isBezig());
        o.Vm->Commando(s.Commando)->execute();
        QObject* instellingen = o.Vm->currentView();
        ASSERT_TRUE(IsVan(instellingen, *s.Type));
        const QString titel = o.Vm->titel();

        o.Draai();
        EXPECT_EQ(getoond, true);
        EXPECT_FALSE(o.Vm->isBezig());
        EXPECT_EQ(o.Cache->ActieveRadix(), bert) << "Bert's chart is the active one";
        EXPECT_EQ(o.Vm->currentView(), instellingen) << "but the settings stay on show";
        EXPECT_EQ(o.Vm->titel(), titel);

        Terug(instellingen);
        o.Draai();
        ASSERT_NE(o.ChartScherm(), nullptr);
        EXPECT_EQ(o.ChartScherm()->Kaart()->Id, bert->Id);
        EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Bert"));
    }
}

} // namespace
} // namespace vdv
