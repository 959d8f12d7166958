// The main window opens the entry screens: the new-chart command without a kind gives the
// new person screen, with a kind the chart entry screen of that kind; a chart stored there
// opens. The birth-data command edits the active chart, which is computed anew after a save.
#include "core/models/entiteiten/Persoon.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/invoer/MomentInvoer.h"
#include "desktop/invoer/NieuweHoroscoopViewModel.h"
#include "desktop/invoer/NieuweKaartViewModel.h"
#include "desktop/invoer/RadixBewerkenViewModel.h"

#include <functional>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HoofdvensterOmgeving;

TEST(InvoerOpenen, TheNewChartCommandOpensTheScreenOfItsKind)
{
    HoofdvensterOmgeving o;
    ASSERT_TRUE(o.Vm->Commando("newChartCommand")->canExecute());
    o.Vm->Commando("newChartCommand")->execute(QString());
    o.Draai();
    ASSERT_NE(qobject_cast<NieuweKaartViewModel*>(o.Vm->currentView()), nullptr);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 Nieuwe radix"));

    o.Vm->Commando("newChartCommand")->execute(QStringLiteral("Solaar"));
    o.Draai();
    const auto* scherm = qobject_cast<NieuweHoroscoopViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    EXPECT_EQ(scherm->Type(), ChartType::ZonneReturn);
    EXPECT_EQ(o.Vm->titel(), QStringLiteral("Sternwald \u2014 ") + scherm->SchermTitel());
}

// A new form replaces one the user has typed in only after a yes: a No keeps the form with
// what it holds; an untouched form is replaced without a question.
TEST(InvoerOpenen, AFormWithTypedDataAsksBeforeANewOneReplacesIt)
{
    const struct {
        const char* Wat;
        std::function<void(NieuweKaartViewModel&)> Typ; // none: nothing typed
    } gevallen[] = {
        {"nothing typed", {}},
        {"a first name", [](NieuweKaartViewModel& f) { f.setPersoonVoornaam(QStringLiteral("Anna")); }},
        {"a surname", [](NieuweKaartViewModel& f) { f.setPersoonAchternaam(QStringLiteral("Berg")); }},
        {"a birth date", [](NieuweKaartViewModel& f) { f.moment()->setDatum(QDate(1950, 3, 10)); }},
        {"a birth time", [](NieuweKaartViewModel& f) { f.moment()->setTijd(QStringLiteral("07:45")); }},
        {"a place searched", [](NieuweKaartViewModel& f) { f.plaats()->setZoekterm(QStringLiteral("Utr")); }},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.Wat);
        for (const bool ja : {false, true}) {
            HoofdvensterOmgeving o;
            o.Dialogen.Antwoord = [ja](DialoogViewModel& d) {
                auto& vraag = dynamic_cast<BevestigDialogViewModel&>(d);
                if (ja)
                    vraag.ja();
                else
                    vraag.nee();
            };
            o.Vm->Commando("newChartCommand")->execute(QString());
            o.Draai();
            auto* eerste = qobject_cast<NieuweKaartViewModel*>(o.Vm->currentView());
            ASSERT_NE(eerste, nullptr);
            ASSERT_FALSE(eerste->HeeftIngevoerdeGegevens()) << "a fresh form holds nothing typed";
            if (g.Typ) g.Typ(*eerste);

            o.Vm->Commando("newChartCommand")->execute(QString());
            o.Draai();
            if (!g.Typ) {
                EXPECT_TRUE(o.Dialogen.Getoond.empty());
                EXPECT_NE(o.Vm->currentView(), eerste);
                continue;
            }
            ASSERT_EQ(o.Dialogen.Getoond.size(), 1u);
            EXPECT_EQ(o.Dialogen.Laatste<BevestigDialogViewModel>()->vraag(),
                      QStringLiteral("Dit formulier bevat gegevens die je hebt ingevoerd. Een nieuw formulier openen "
                                     "en deze invoer verwerpen?"));
            if (ja) {
                ASSERT_NE(qobject_cast<NieuweKaartViewModel*>(o.Vm->currentView()), nullptr);
                EXPECT_NE(o.Vm->currentView(), eerste);
            } else {
                EXPECT_EQ(o.Vm->currentView(), eerste);
                EXPECT_TRUE(eerste->HeeftIngevoerdeGegevens());
            }
        }
    }
}

TEST(InvoerOpenen, AChartStoredOnTheEntryScreenOpens)
{
    HoofdvensterOmgeving o;
    const auto anna = o.Kaarten.Kaart("Anna");
    o.Vm->Commando("newChartCommand")->execute(QStringLiteral("Harmonische"));
    o.Draai();
    auto* scherm = qobject_cast<NieuweHoroscoopViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    ASSERT_FALSE(scherm->GetoondePersonen().empty());
    scherm->KiesPersoon(scherm->GetoondePersonen().front());
    o.Draai();
    ASSERT_TRUE(scherm->kanOpslaan());
    scherm->opslaanCommand()->execute();
    o.Draai();
    ASSERT_NE(o.ChartScherm(), nullptr);
    EXPECT_EQ(o.Cache->ActieveKaart()->Kaart()->Type, ChartType::Harmonisch);
}

TEST(InvoerOpenen, EditedBirthDataOpenTheChartAgain)
{
    HoofdvensterOmgeving o;
    EXPECT_FALSE(o.Vm->Commando("bewerktGeboortegegevensInChartCommand")->canExecute());
    const auto anna = o.Kaarten.Kaart("Anna");
    o.Open(anna);
    ASSERT_TRUE(o.Vm->Commando("bewerktGeboortegegevensInChartCommand")->canExecute());
    o.Vm->Commando("bewerktGeboortegegevensInChartCommand")->execute();
    o.Draai();
    auto* scherm = qobject_cast<RadixBewerkenViewModel*>(o.Vm->currentView());
    ASSERT_NE(scherm, nullptr);
    scherm->moment()->setTijd(QStringLiteral("07:45"));
    scherm->opslaanCommand()->execute();
    o.Draai();
    ASSERT_NE(o.ChartScherm(), nullptr);
    EXPECT_EQ(o.Cache->ActieveKaart()->Kaart()->Id, anna->Id);
    EXPECT_EQ(scherm->moment()->tijd(), QStringLiteral("07:45"));
}

// A person renamed while the chart is open (in persons management, whose save stores the
// person and the next read gives the new name) is named so in the birth data editor, from
// the tool bar and the menu alike.
TEST(InvoerOpenen, TheBirthDataEditorNamesThePersonAsStoredNow)
{
    for (const char* commando : {"bewerktGeboortegegevensInChartCommand", "radixBewerkenCommand"}) {
        SCOPED_TRACE(commando);
        HoofdvensterOmgeving o;
        const auto anna = o.Kaarten.Kaart("Anna");
        ASSERT_EQ(o.Open(anna), true);
        // The database hands out a new object at every read: the open chart keeps the one it read.
        auto hernoemd = std::make_shared<Persoon>(*o.Kaarten.Personen->GetById(anna->PersoonId));
        hernoemd->Voornaam = "Anna Maria";
        hernoemd->Tussenvoegsels = "van der";
        hernoemd->Achternaam = "Berg";
        o.Kaarten.Personen->Tabel.Voeg(hernoemd);

        o.Vm->Commando(commando)->execute();
        o.Draai();
        auto* scherm = qobject_cast<RadixBewerkenViewModel*>(o.Vm->currentView());
        ASSERT_NE(scherm, nullptr);
        EXPECT_EQ(scherm->persoonNaam(), QStringLiteral("Anna Maria van der Berg"));
    }
}

} // namespace
} // namespace vdv
