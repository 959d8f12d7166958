// The three ways a screen of the register opens, each with a store that fails as it opens:
// the status line names the failure, the log has an error line with the screen's area tag
// and the operation, the window is not left busy, and a screen that could not load is not
// shown. Then what the register's rows promise of every screen.
#include "desktop/hoofdvenster/CommandoTabel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/hoofdvenster/SchermRegister.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/kaart/ChartViewModel.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

// The status line belongs to the screen shown: the live chart's "loaded" goes when another
// screen takes its place, and does not come back over it.
TEST(SchermOpenenTest, TheLiveChartsStatusGoesWithTheLiveChart)
{
    const auto nu = MaakScherm<LocalizedViewModel>();
    HoofdvensterOmgeving o({}, testhulp::LiveStandIn(nu));
    o.Vm->Commando("huidigeMomentCommand")->execute({});
    o.Draai();
    ASSERT_EQ(o.Vm->currentView(), nu.get());
    EXPECT_EQ(o.Vm->statusTekst(), QStringLiteral("Huidige datum en tijd geladen"));

    o.Vm->Commando("toonRetrogradePeriodesCommand")->execute({});
    o.Draai();
    ASSERT_NE(o.Vm->currentView(), nu.get());
    ASSERT_NE(o.Vm->currentView(), nullptr);
    EXPECT_EQ(o.Vm->statusTekst(), QStringLiteral("Gereed"));
}

TEST(SchermOpenenTest, AStoreThatFailsWhileAScreenOpensIsShownAndLogged)
{
    struct Geval {
        const char* Vorm;
        const char* Commando;
        QVariant Parameter;
        void (*Faal)(HoofdvensterOmgeving&);
        const char* Melding;
        const char* Regel;
        // The screen that is current afterwards: the one that opened, or the chart screen.
        bool NieuwSchermGetoond;
    };
    const Geval gevallen[] = {
        // At once: the new person's screen is shown and then cannot read its folders.
        {"at once", "newChartCommand", QVariant(), [](HoofdvensterOmgeving& o) { o.Kaarten.Mappen->Tabel.Faal = true; },
         "Er ging iets mis. Het logbestand bevat de details.", "[Invoer] NewChart mislukt", true},
        // After loading: persons management cannot read its folders and is never shown.
        {"after loading", "personenBeheerCommand", QVariant(),
         [](HoofdvensterOmgeving& o) { o.Kaarten.Mappen->Tabel.Faal = true; },
         "Er ging iets mis. Het logbestand bevat de details.", "[Personen] PersonenBeheer mislukt", false},
        // Behind the busy mark: the notes cannot be read; the screen is not built.
        {"section", "toonNotitiesCommand", QVariant(), [](HoofdvensterOmgeving& o) { o.Notities->leesFaal = true; },
         "Er ging iets mis. Het logbestand bevat de details.", "[Notities] ToonNotities mislukt", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Vorm);
        HoofdvensterOmgeving o;
        ASSERT_EQ(o.Open(o.Kaarten.Kaart("Anna")), true);
        QObject* kaartScherm = o.Vm->currentView();
        g.Faal(o);
        Command* c = o.Vm->Commando(g.Commando);
        ASSERT_TRUE(c->canExecute());
        c->execute(g.Parameter);
        o.Draai();

        EXPECT_EQ(o.Vm->statusTekst(), QString::fromUtf8(g.Melding));
        const auto regels = o.Logger->Met("ERROR", g.Regel);
        EXPECT_EQ(regels.size(), 1u);
        if (!regels.empty()) {
            EXPECT_EQ(regels[0].Tekst, g.Regel);
            EXPECT_TRUE(regels[0].HeeftFout) << "the line carries the error";
        }
        EXPECT_FALSE(o.Vm->isBezig());
        EXPECT_EQ(o.Vm->currentView() != kaartScherm, g.NieuwSchermGetoond);
    }
}

TEST(SchermOpenenTest, EveryRowOfTheRegisterIsReachedAsItSays)
{
    std::set<std::string_view> zonderDaad;
    for (const CommandoRij& rij : HoofdvensterCommandos())
        if (rij.Doet == nullptr) zonderDaad.insert(rij.Id);
    std::set<std::string_view> commandos;
    std::set<QString> typen;
    for (const SchermRij& rij : SchermRegister::Rijen()) {
        const QString type = SchermRegister::TypeNaam(*rij.ViewModel);
        SCOPED_TRACE(type.toStdString());
        EXPECT_TRUE(typen.insert(type).second) << "one row per screen";
        EXPECT_TRUE(type.endsWith(QStringLiteral("ViewModel")));
        EXPECT_FALSE(rij.Tag.empty());
        EXPECT_TRUE(rij.Tag.starts_with("[") && rij.Tag.ends_with("]"));
        if (!rij.Commando.empty()) {
            // A command with a deed of its own would never open the screen.
            EXPECT_TRUE(zonderDaad.contains(rij.Commando)) << rij.Commando;
            EXPECT_TRUE(commandos.insert(rij.Commando).second) << rij.Commando << " opens one screen";
            EXPECT_NE(rij.Maak, nullptr) << "a command needs a factory";
        }
        if (rij.NaTonen != nullptr) {
            EXPECT_EQ(rij.Hoe, Opent::Sectie) << "only the busy shape has a step after";
        }
    }
}

} // namespace
} // namespace vdv
