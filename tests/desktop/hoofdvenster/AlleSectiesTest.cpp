// The chart export screen's calculate command through the main window: the half sums, the
// aspect patterns, the life line, the progressions and the transits of the active chart are computed, kept
// in their cache slots (a second run disposes the screens of the first) and handed to the
// screen as its sections; the dashboard offers no computation; a failing step ends
// the run with its failure and the screens kept before it stay; without an active chart it
// fails with its own message; another chart opened while it runs ends it, and none of the
// first chart's screens lands in the new chart's slots.

#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/export/DashboardExportViewModel.h"
#include "desktop/export/PrintExportViewModel.h"
#include "desktop/getallen/HalfsommenViewModel.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/Command.h"
#include "desktop/levenslijn/LevenslijnViewModel.h"
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/rapport/RapportSectieRijen.h"
#include "desktop/transits/TransitiesViewModel.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using Slot = ChartStateCache::Slot;

std::shared_ptr<PrintExportViewModel> OpenExport(testhulp::HoofdvensterOmgeving& o, const char* commando)
{
    o.Vm->Commando(commando)->execute();
    o.Draai();
    return std::dynamic_pointer_cast<PrintExportViewModel>(o.Navigatie->CurrentView());
}

bool Disposed(const Scherm& scherm)
{
    const auto* vm = qobject_cast<LocalizedViewModel*>(scherm.get());
    return vm != nullptr && vm->IsDisposed();
}

TEST(AlleSectiesTest, CalculateFillsTheFiveSectionsFromScreensKeptInTheirSlots)
{
    testhulp::HoofdvensterOmgeving o;
    ASSERT_TRUE(o.Open(o.Kaarten.Kaart("Anna")).value_or(false));
    auto scherm = OpenExport(o, "exporteerPdfCommand");
    ASSERT_NE(scherm, nullptr);
    ASSERT_TRUE(scherm->KanBerekenSecties());
    EXPECT_FALSE(scherm->HeeftHalfsommen() || scherm->HeeftAspectPatronen() || scherm->HeeftProgressies() ||
                 scherm->HeeftTransities());

    scherm->berekenSectiesCommand()->execute();
    EXPECT_TRUE(scherm->IsBerekenen());
    o.Draai();
    EXPECT_FALSE(scherm->IsBerekenen());
    EXPECT_TRUE(scherm->StatusTekst().isEmpty()) << scherm->StatusTekst().toStdString();
    EXPECT_EQ(o.Navigatie->CurrentView(), scherm) << "the screens are built for the report, not shown";

    const PrintExportGegevens& g = scherm->Gegevens();
    EXPECT_NE(qobject_cast<HalfsommenViewModel*>(g.Halfsommen.get()), nullptr);
    EXPECT_NE(qobject_cast<AspectPatronenViewModel*>(g.AspectPatronen.get()), nullptr);
    auto* progressies = qobject_cast<ProgressiesViewModel*>(g.Progressies.get());
    auto* transits = qobject_cast<TransitiesViewModel*>(g.Transities.get());
    ASSERT_NE(progressies, nullptr);
    ASSERT_NE(transits, nullptr);
    // Loaded, as their screens would be once shown.
    EXPECT_FALSE(progressies->PositiesLijst()->IsLeeg());
    EXPECT_FALSE(progressies->heeftFoutmelding()) << progressies->foutmelding().toStdString();
    EXPECT_FALSE(transits->heeftFoutmelding()) << transits->foutmelding().toStdString();
    EXPECT_EQ(g.Halfsommen, o.Cache->Last(Slot::Halfsommen));
    EXPECT_EQ(g.AspectPatronen, o.Cache->Last(Slot::AspectPatronen));
    EXPECT_EQ(g.Progressies, o.Cache->Last(Slot::Progressies));
    EXPECT_EQ(g.Transities, o.Cache->Last(Slot::Transities));
    auto* levenslijn = qobject_cast<LevenslijnViewModel*>(g.Levenslijn.get());
    ASSERT_NE(levenslijn, nullptr);
    EXPECT_FALSE(levenslijn->IsBezig()) << "computed before it was kept";
    EXPECT_EQ(g.Levenslijn, o.Cache->Last(Slot::Levenslijn));
    EXPECT_TRUE(g.Statistieken.has_value());
    EXPECT_EQ(g.PersoonNaam, "Anna");
    EXPECT_TRUE(scherm->inclHalfsommen() && scherm->inclAspectPatronen() && scherm->inclProgressies() &&
                scherm->inclTransities());
    EXPECT_TRUE(o.Logger->Met("ERROR").empty()) << o.Logger->Met("ERROR")[0].Tekst;
    // The report reads a section from each of them (a screen that fills no part of the
    // report's record would leave its section out without a word).
    const auto secties = RapportSectieRijen::Van(g);
    EXPECT_TRUE(secties->Halfsommen.has_value());
    EXPECT_TRUE(secties->AspectPatronen.has_value());
    EXPECT_TRUE(secties->Progressies.has_value());
    EXPECT_TRUE(secties->Transities.has_value());
    ASSERT_TRUE(secties->Levenslijn.has_value());
    EXPECT_EQ(secties->Levenslijn->Rijen.size(), levenslijn->Rijen().size());
    EXPECT_FALSE(secties->Levenslijn->Rijen.empty());

    // Again: the screens of the first run are disposed as the new ones take their slots.
    const PrintExportGegevens eerst = g;
    scherm->berekenSectiesCommand()->execute();
    o.Draai();
    for (const Scherm& oud :
         {eerst.Halfsommen, eerst.AspectPatronen, eerst.Levenslijn, eerst.Progressies, eerst.Transities})
        EXPECT_TRUE(Disposed(oud));
    for (Slot slot : {Slot::Halfsommen, Slot::AspectPatronen, Slot::Levenslijn, Slot::Progressies, Slot::Transities}) {
        EXPECT_FALSE(Disposed(o.Cache->Last(slot))) << ChartStateCache::SlotNaam(slot);
        EXPECT_NE(o.Cache->Last(slot), nullptr) << ChartStateCache::SlotNaam(slot);
    }
}

TEST(AlleSectiesTest, TheDashboardOffersNoComputation)
{
    testhulp::HoofdvensterOmgeving o;
    ASSERT_TRUE(o.Open(o.Kaarten.Kaart("Anna")).value_or(false));
    o.Vm->Commando("exporteerStatistiekenPdfCommand")->execute();
    o.Draai();
    const auto scherm = std::dynamic_pointer_cast<DashboardExportViewModel>(o.Navigatie->CurrentView());
    ASSERT_NE(scherm, nullptr);
    // The dashboard's screen has no section computation at all.
    EXPECT_LT(scherm->metaObject()->indexOfProperty("berekenSectiesCommand"), 0);
    EXPECT_LT(scherm->metaObject()->indexOfProperty("kanBerekenSecties"), 0);
}

TEST(AlleSectiesTest, AFailingStepEndsTheRunAndWhatWasKeptStays)
{
    testhulp::HoofdvensterOmgeving o;
    ASSERT_TRUE(o.Open(o.Kaarten.Kaart("Anna")).value_or(false));
    auto scherm = OpenExport(o, "exporteerPdfCommand");
    ASSERT_NE(scherm, nullptr);

    // The progressions read the chart's person, which the database now refuses.
    o.Kaarten.Personen->Tabel.Faal = true;
    scherm->berekenSectiesCommand()->execute();
    o.Draai();
    // The database's own message is for the log.
    EXPECT_EQ(scherm->StatusTekst(), QStringLiteral("Er ging iets mis. Het logbestand bevat de details."));
    EXPECT_FALSE(scherm->IsBerekenen());
    EXPECT_FALSE(scherm->HeeftHalfsommen()) << "the screen keeps its old data";
    EXPECT_EQ(o.Logger->Met("ERROR", "[PdfExport] BerekenSecties mislukt").size(), 1u);
    EXPECT_NE(qobject_cast<HalfsommenViewModel*>(o.Cache->Last(Slot::Halfsommen).get()), nullptr);
    EXPECT_NE(qobject_cast<AspectPatronenViewModel*>(o.Cache->Last(Slot::AspectPatronen).get()), nullptr);
    EXPECT_EQ(o.Cache->Last(Slot::Progressies), nullptr);
    EXPECT_EQ(o.Cache->Last(Slot::Transities), nullptr);
}

TEST(AlleSectiesTest, WithoutAnActiveChartItFailsWithItsMessage)
{
    testhulp::HoofdvensterOmgeving o;
    ASSERT_TRUE(o.Open(o.Kaarten.Kaart("Anna")).value_or(false));
    auto scherm = OpenExport(o, "exporteerPdfCommand");
    ASSERT_NE(scherm, nullptr);

    o.Cache->Wis(); // the chart was closed meanwhile
    scherm->berekenSectiesCommand()->execute();
    o.Draai();
    EXPECT_EQ(scherm->StatusTekst(), QStringLiteral("Er is geen horoscoop geopend. Open eerst een horoscoop."));
    EXPECT_FALSE(scherm->IsBerekenen());
    EXPECT_EQ(o.Cache->Last(Slot::Halfsommen), nullptr);
}

TEST(AlleSectiesTest, AnotherChartOpenedMeanwhileEndsTheRunAndGetsNoneOfItsScreens)
{
    testhulp::HoofdvensterOmgeving o;
    ASSERT_TRUE(o.Open(o.Kaarten.Kaart("Anna")).value_or(false));
    auto scherm = OpenExport(o, "exporteerPdfCommand");
    ASSERT_NE(scherm, nullptr);

    scherm->berekenSectiesCommand()->execute();
    // As opening another chart does: the new chart is the active one, its slots empty.
    o.Cache->StartLaden(o.Kaarten.Bewijs(o.Kaarten.Kaart("Bram")));
    o.Cache->WisAfgeleideCaches();
    o.Draai();
    EXPECT_EQ(scherm->StatusTekst(),
              QStringLiteral("De actieve horoscoop is intussen gewijzigd. Probeer het opnieuw."));
    // Said again in the language the user switches to.
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(scherm->StatusTekst(), QStringLiteral("The active chart changed in the meantime. Please try again."));
    LocalizationService::Instance().SetLanguage("nl");
    EXPECT_FALSE(scherm->IsBerekenen());
    EXPECT_FALSE(scherm->HeeftProgressies() || scherm->HeeftTransities());
    for (Slot slot : {Slot::Halfsommen, Slot::AspectPatronen, Slot::Levenslijn, Slot::Progressies, Slot::Transities})
        EXPECT_EQ(o.Cache->Last(slot), nullptr) << ChartStateCache::SlotNaam(slot);
}

} // namespace
} // namespace vdv
