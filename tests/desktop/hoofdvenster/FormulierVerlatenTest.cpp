// A screen with typed data (the entry forms, the notes editor) is left by no way out without
// a yes: every command of the window that replaces the screen asks first, the screen's own
// Back asks, closing the window asks; the commands that work beside the screen ask nothing,
// and a screen without typed data leaves at once.
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/hoofdvenster/CommandoTabel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/invoer/MomentInvoer.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/invoer/RadixBewerkenViewModel.h"
#include "desktop/invoer/soorten/UurhoekSoort.h"
#include "desktop/notities/NotitiesViewModel.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

const QString Vraag = QStringLiteral("Dit formulier bevat gegevens die je hebt ingevoerd. Het formulier verlaten en "
                                     "deze invoer verwerpen?");

// The questions about leaving a form the window has shown.
int Vragen(const HoofdvensterOmgeving& o)
{
    int n = 0;
    for (const auto& d : o.Dialogen.Getoond)
        if (const auto* v = dynamic_cast<const BevestigDialogViewModel*>(d.get()); v && v->vraag() == Vraag) ++n;
    return n;
}

void Beantwoord(HoofdvensterOmgeving& o, bool ja)
{
    o.Dialogen.BeantwoordOpen([ja](DialoogViewModel& d) {
        if (auto* v = dynamic_cast<BevestigDialogViewModel*>(&d)) ja ? v->ja() : v->nee();
    });
    o.Draai();
}

// A window with Anna's natal chart open and the new person form shown with a first name in it.
struct MetFormulier {
    int Afgesloten = 0;
    HoofdvensterOmgeving O{{}, [this](MainWindowViewModel::Diensten& d) { d.Afsluiten = [this] { ++Afgesloten; }; }};
    NieuweKaartViewModel* Formulier = nullptr;

    MetFormulier()
    {
        O.Open(O.Kaarten.Kaart("Anna"));
        O.Vm->Commando("newChartCommand")->execute(QString());
        O.Draai();
        Formulier = qobject_cast<NieuweKaartViewModel*>(O.Vm->currentView());
        Formulier->setPersoonVoornaam(QStringLiteral("Eva"));
    }
};

// Every command of the table that may run: the ones that replace the screen ask and, after a
// No, leave the form where it is; the ones that work beside it (named here, not taken from
// the table) ask nothing.
TEST(FormulierVerlaten, EveryCommandThatReplacesTheScreenAsksFirst)
{
    const std::set<std::string> beside = {
        "wisselSidebarCommand",
        "wisselChartPaneelCommand",
        "openBackupDialogCommand",
        "openBedrijfsgegevensDialogCommand",
        "masterWachtwoordBeherenCommand",
        "stelTaalInCommand",
        "toonOverCommand",
    };
    int gevraagd = 0;
    for (const CommandoRij& rij : HoofdvensterCommandos()) {
        const std::string id(rij.Id);
        SCOPED_TRACE(id);
        MetFormulier m;
        auto& o = m.O;
        ASSERT_NE(m.Formulier, nullptr);
        Command* c = o.Vm->Commando(rij.Id);
        if (!c->canExecute()) continue;
        c->execute(id == "stelTaalInCommand" ? QVariant(QStringLiteral("nl")) : QVariant());
        o.Draai();
        if (beside.contains(id)) {
            EXPECT_EQ(Vragen(o), 0);
            EXPECT_EQ(o.Vm->currentView(), m.Formulier);
            continue;
        }
        ++gevraagd;
        EXPECT_EQ(Vragen(o), 1);
        Beantwoord(o, false);
        ASSERT_EQ(o.Vm->currentView(), m.Formulier) << "a No keeps the form";
        EXPECT_EQ(m.Formulier->persoonVoornaam(), QStringLiteral("Eva"));
        EXPECT_EQ(m.Afgesloten, 0);
    }
    EXPECT_GT(gevraagd, 30) << "the commands that open screens were run";
}

// A Yes goes where the user went, once: a command that runs another one asks a single time;
// a closing window asks and ends the program after a yes.
TEST(FormulierVerlaten, AYesGoesOnWithoutAskingAgain)
{
    {
        MetFormulier m;
        m.O.Vm->Commando("toonHoroscoopgegevensCommand")->execute();
        m.O.Draai();
        ASSERT_EQ(Vragen(m.O), 1);
        Beantwoord(m.O, true);
        EXPECT_EQ(Vragen(m.O), 1);
        EXPECT_NE(m.O.Vm->currentView(), m.Formulier);
        EXPECT_NE(m.O.Vm->currentView(), nullptr);
    }
    {
        MetFormulier m;
        m.O.Vm->Commando("exporteerStatistiekenPdfCommand")->execute();
        m.O.Draai();
        ASSERT_EQ(Vragen(m.O), 1);
        Beantwoord(m.O, true);
        EXPECT_EQ(Vragen(m.O), 1) << "the export it runs asks no second time";
        EXPECT_NE(m.O.Vm->currentView(), m.Formulier);
    }
    {
        MetFormulier m;
        EXPECT_FALSE(m.O.Vm->magSluiten());
        ASSERT_EQ(Vragen(m.O), 1);
        Beantwoord(m.O, false);
        EXPECT_EQ(m.Afgesloten, 0);
        EXPECT_FALSE(m.O.Vm->magSluiten());
        Beantwoord(m.O, true);
        EXPECT_EQ(m.Afgesloten, 1);
    }
    {
        MetFormulier m;
        m.Formulier->setPersoonVoornaam(QString());
        EXPECT_TRUE(m.O.Vm->magSluiten()) << "nothing typed: the window closes at once";
        EXPECT_EQ(Vragen(m.O), 0);
    }
}

// Each screen that holds typed data, and what the user typed into it: untouched it leaves by
// its own Back and by a menu screen without a question; typed in, both ask, a No keeps it.
TEST(FormulierVerlaten, EveryScreenWithTypedDataAsksOnItsOwnBackAndOnAMenuScreen)
{
    struct Geval {
        const char* Wat;
        // Opens the screen over Anna's chart; returns it.
        std::function<QObject*(HoofdvensterOmgeving&)> Open;
        std::function<void(QObject&)> Typ;
        std::function<void(QObject&)> Terug;
        // The screen's own Back asks a question of its own first (the notes editor).
        bool EigenVraag = false;
    };
    const auto nieuw = [](const char* soort) {
        return [soort](HoofdvensterOmgeving& o) -> QObject* {
            o.Vm->Commando("newChartCommand")->execute(QString::fromLatin1(soort));
            o.Draai();
            return o.Vm->currentView();
        };
    };
    const Geval gevallen[] = {
        {"a new person's surname", nieuw(""),
         [](QObject& s) { qobject_cast<NieuweKaartViewModel*>(&s)->setPersoonAchternaam(QStringLiteral("Vos")); },
         [](QObject& s) { qobject_cast<NieuweKaartViewModel*>(&s)->terugCommand()->execute(); }},
        {"a horary question", nieuw("Uurhoek"),
         [](QObject& s) {
             qobject_cast<NieuweHoroscoopViewModel*>(&s)->Soort<UurhoekSoort>()->setVraagTekst(
                 QStringLiteral("Krijg ik de baan?"));
         },
         [](QObject& s) { qobject_cast<NieuweHoroscoopViewModel*>(&s)->terugCommand()->execute(); }},
        {"a birth time corrected",
         [](HoofdvensterOmgeving& o) -> QObject* {
             o.Vm->Commando("bewerktGeboortegegevensInChartCommand")->execute();
             o.Draai();
             return o.Vm->currentView();
         },
         [](QObject& s) { qobject_cast<RadixBewerkenViewModel*>(&s)->moment()->setTijd(QStringLiteral("07:45")); },
         [](QObject& s) { qobject_cast<RadixBewerkenViewModel*>(&s)->terugCommand()->execute(); }},
        {"a note begun",
         [](HoofdvensterOmgeving& o) -> QObject* {
             o.Vm->Commando("toonNotitiesCommand")->execute();
             o.Draai();
             return o.Vm->currentView();
         },
         [](QObject& s) { qobject_cast<NotitiesViewModel*>(&s)->SetEditorTekst(QStringLiteral("Saturnus keert")); },
         [](QObject& s) { qobject_cast<NotitiesViewModel*>(&s)->TerugCommand()->execute(); }, true},
    };
    const std::function<void(HoofdvensterOmgeving&, QObject&, const Geval&)> wegen[] = {
        [](HoofdvensterOmgeving&, QObject& s, const Geval& g) { g.Terug(s); },
        [](HoofdvensterOmgeving& o, QObject&, const Geval&) { o.Vm->Commando("toonHalfsommenCommand")->execute(); },
    };
    for (const Geval& g : gevallen) {
        for (std::size_t weg = 0; weg < std::size(wegen); ++weg) {
            for (const bool getypt : {false, true}) {
                SCOPED_TRACE(std::string(g.Wat) + (weg == 0 ? ", its own Back" : ", a menu screen") +
                             (getypt ? ", typed" : ", untouched"));
                HoofdvensterOmgeving o;
                o.Open(o.Kaarten.Kaart("Anna"));
                QObject* scherm = g.Open(o);
                ASSERT_NE(scherm, nullptr);
                ASSERT_FALSE(o.ChartScherm());
                if (getypt) g.Typ(*scherm);
                wegen[weg](o, *scherm, g);
                o.Draai();
                if (!getypt) {
                    EXPECT_TRUE(o.Dialogen.Getoond.empty());
                    EXPECT_NE(o.Vm->currentView(), scherm);
                    continue;
                }
                const bool eigen = g.EigenVraag && weg == 0;
                ASSERT_EQ(o.Dialogen.Getoond.size(), 1u);
                EXPECT_EQ(Vragen(o), eigen ? 0 : 1);
                Beantwoord(o, false);
                EXPECT_EQ(o.Vm->currentView(), scherm) << "a No keeps it";
                wegen[weg](o, *scherm, g);
                o.Draai();
                ASSERT_EQ(o.Dialogen.Getoond.size(), 2u);
                Beantwoord(o, true);
                EXPECT_EQ(o.Dialogen.Getoond.size(), 2u) << "one question for one way out";
                EXPECT_NE(o.Vm->currentView(), scherm);
                if (weg == 0) {
                    EXPECT_TRUE(o.ChartScherm()) << "back on the chart";
                }
            }
        }
    }
}

} // namespace
} // namespace vdv
