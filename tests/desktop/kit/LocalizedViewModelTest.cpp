// The base of the screen view models: what a language switch and a time display change
// reach, and what disposal ends.
#include "desktop/kit/LocalizedViewModel.h"

#include "desktop/kit/StringsObject.h"
#include "desktop/kit/TijdWeergaveMelder.h"
#include "desktop/support/Taal.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace vdv {
namespace {

// Writes what it hears to a log shared by the screens of a test, so the log also shows their
// order. The log is not owned and must outlive the screen.
class Scherm : public LocalizedViewModel {
public:
    explicit Scherm(std::vector<std::string>* log, std::string naam = "scherm") : log_(log), naam_(std::move(naam))
    {
        connect(this, &LocalizedViewModel::StringsChanged, this, [this] { log_->push_back(naam_ + ":Strings"); });
    }
    std::function<void()> BijTaal;

protected:
    void OnLanguageChanged() override
    {
        // Reading a text here shows which language was in force when the screen was told.
        log_->push_back(naam_ + ":taal " + std::string(Teksten().Ja()));
        // An empty std::function throws when called, and most tests set none.
        if (BijTaal) BijTaal();
    }

private:
    std::vector<std::string>* log_;
    std::string naam_;
};

// A screen whose times are not reformatted (the history pages).
class ZonderTijd final : public Scherm {
public:
    using Scherm::Scherm;

protected:
    // The inherited handling ends in OnLanguageChanged, as the last test shows; this empty
    // override cuts that off.
    void OnTijdWeergaveChanged() override {}
};

TEST(LocalizedViewModelTest, ASwitchReachesEveryScreenOnceTextsFirst)
{
    test::Taal taal;
    std::vector<std::string> log;
    Scherm a(&log, "a"), b(&log, "b");
    LocalizationService::Instance().SetLanguage("en");
    // Each screen gets its signal before its own OnLanguageChanged, and "Yes" shows the texts were
    // already English by then.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Strings", "a:taal Yes", "b:Strings", "b:taal Yes"}));
    EXPECT_EQ(a.Strings(), &StringsObject::Gedeeld());
}

TEST(LocalizedViewModelTest, AChangeOfTheCodeAloneReachesNoScreen)
{
    test::Taal taal;
    std::vector<std::string> log;
    Scherm a(&log);
    // "xx" keeps the Dutch texts: only the language code changes.
    LocalizationService::Instance().SetLanguage("xx");
    EXPECT_TRUE(log.empty());
}

TEST(LocalizedViewModelTest, DisposedAndDestroyedScreensHearNothingAndTheOthersStillDo)
{
    test::Taal taal;
    std::vector<std::string> log;
    Scherm blijft(&log, "blijft");
    auto weg = std::make_unique<Scherm>(&log, "weg");
    Scherm klaar(&log, "klaar");
    klaar.Dispose();
    // A second Dispose must do no harm.
    klaar.Dispose();
    EXPECT_TRUE(klaar.IsDisposed());
    weg.reset(); // never disposed
    LocalizationService::Instance().SetLanguage("de");
    TijdWeergaveMelder::MeldGewijzigd();
    // The last entry comes from the time display change, which rebuilds texts without sending
    // StringsChanged. "Ja" is German here.
    EXPECT_EQ(log, (std::vector<std::string>{"blijft:Strings", "blijft:taal Ja", "blijft:taal Ja"}));
}

TEST(LocalizedViewModelTest, AScreenDisposedDuringASwitchIsNotReachedByIt)
{
    test::Taal taal;
    std::vector<std::string> log;
    Scherm eerste(&log, "eerste");
    auto tweede = std::make_unique<Scherm>(&log, "tweede");
    // Destroys the second screen while the switch is still under way; reaching it afterwards would
    // use a deleted object.
    eerste.BijTaal = [&] { tweede.reset(); };
    LocalizationService::Instance().SetLanguage("fr");
    EXPECT_EQ(log, (std::vector<std::string>{"eerste:Strings", "eerste:taal Oui"}));
}

TEST(LocalizedViewModelTest, ATimeDisplayChangeRebuildsTextsUnlessTheScreenSaysOtherwise)
{
    test::Taal taal;
    std::vector<std::string> log;
    Scherm gewoon(&log, "gewoon");
    ZonderTijd geschiedenis(&log, "geschiedenis");
    TijdWeergaveMelder::MeldGewijzigd();
    EXPECT_EQ(log, (std::vector<std::string>{"gewoon:taal Ja"}));
}

} // namespace
} // namespace vdv
