// The planet selection panel: the boxes in the order offered, ticked for the points already
// chosen, OK with the ticked points in list order, Cancel, a point offered twice, and the
// names in the language of the moment.
#include "desktop/planeten/PlaneetSelectieViewModel.h"

#include "desktop/kit/Command.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"

#include <gtest/gtest.h>
#include <optional>

namespace vdv {
namespace {

using A = AstroPoint;

// Bevestigd is optional to keep "OK not pressed" apart from "OK with nothing ticked", which gives
// an empty vector.
struct Antwoorden {
    std::optional<std::vector<AstroPoint>> Bevestigd;
    int Geannuleerd = 0;
};

// The callbacks hold a reference to the caller's Antwoorden, so that object must be declared
// before the panel and outlive it.
std::unique_ptr<PlaneetSelectieViewModel> Paneel(const std::vector<AstroPoint>& aangeboden,
                                                 const std::vector<AstroPoint>& gekozen, Antwoorden& a)
{
    return std::make_unique<PlaneetSelectieViewModel>(
        aangeboden, gekozen, [&a](std::vector<AstroPoint> p) { a.Bevestigd = std::move(p); },
        [&a] { ++a.Geannuleerd; });
}

// These are the panel's live rows: a tick set through them changes what OK returns.
std::vector<PlaneetToggle*> Toggles(const PlaneetSelectieViewModel& vm)
{
    return vm.Planeten()->Als<PlaneetToggle>();
}

TEST(PlaneetSelectieViewModelTest, OkGeeftDeAangevinktePuntenInLijstvolgorde)
{
    test::Taal taal{"nl"};
    Antwoorden a;
    // Chiron is chosen but not offered: ignored.
    const auto vm = Paneel({A::Mars, A::Zon, A::Maan}, {A::Maan, A::Chiron, A::Mars}, a);
    const auto t = Toggles(*vm);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ((std::vector<QString>{t[0]->Naam(), t[1]->Naam(), t[2]->Naam()}),
              (std::vector<QString>{"Mars", "Zon", "Maan"}));
    EXPECT_EQ((std::vector<bool>{t[0]->IsGeselecteerd(), t[1]->IsGeselecteerd(), t[2]->IsGeselecteerd()}),
              (std::vector<bool>{true, false, true}));
    // The ticks go from Mars and Maan to Mars and Zon. Nothing is reported until OK is executed.
    t[1]->SetIsGeselecteerd(true);
    t[2]->SetIsGeselecteerd(false);
    EXPECT_FALSE(a.Bevestigd);
    vm->OkCommand()->execute();
    ASSERT_TRUE(a.Bevestigd);
    // Zon was ticked last but offered second, so it follows Mars by its place in the list, not by
    // the moment of ticking.
    EXPECT_EQ(*a.Bevestigd, (std::vector<AstroPoint>{A::Mars, A::Zon}));
    EXPECT_EQ(a.Geannuleerd, 0);

    LocalizationService::Instance().SetLanguage("fr");
    // The same toggle, fetched before the switch, gives the new name, so the panel need not be
    // rebuilt.
    EXPECT_EQ(t[2]->Naam(), QStringLiteral("Lune"));
}

TEST(PlaneetSelectieViewModelTest, LeegTweemaalAangebodenEnAnnuleren)
{
    Antwoorden a;
    const auto leeg = Paneel({}, {A::Zon}, a);
    // Zon is chosen but nothing is offered, so OK still answers, with an empty list.
    leeg->OkCommand()->execute();
    ASSERT_TRUE(a.Bevestigd);
    EXPECT_TRUE(a.Bevestigd->empty());

    Antwoorden b;
    const auto dubbel = Paneel({A::Venus, A::Venus}, {A::Venus}, b);
    const auto t = Toggles(*dubbel);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_TRUE(t[0]->IsGeselecteerd());
    EXPECT_TRUE(t[1]->IsGeselecteerd());
    dubbel->OkCommand()->execute();
    // Duplicates are not merged: two boxes, both ticked by the single chosen Venus, give Venus
    // twice.
    EXPECT_EQ(*b.Bevestigd, (std::vector<AstroPoint>{A::Venus, A::Venus}));
    dubbel->AnnuleerCommand()->execute();
    EXPECT_EQ(b.Geannuleerd, 1);
}

} // namespace
} // namespace vdv
