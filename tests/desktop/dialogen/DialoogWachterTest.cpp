// A worker that waits for a dialog's answer: it gets the answer; when the dialog host closes as
// the program ends, what the dialog closed without an answer gives, or none when it was not
// shown yet.
#include "desktop/dialogen/DialoogWachter.h"

#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/SluitbareDialogHost.h"
#include "desktop/support/Totdat.h"

#include <QCoreApplication>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <thread>

namespace vdv {
namespace {

using testhulp::GescripteDialogHost;
using testhulp::SluitbareDialogHost;
using testhulp::Totdat;

// The question on a thread of its own; the future does not wait for it when a test gives up.
std::future<std::optional<bool>> VraagOpWerker(IDialogHost& host)
{
    std::packaged_task<std::optional<bool>()> taak([&host] {
        return DialoogWachter::Vraag<BevestigDialogViewModel, bool>(
            host, [] { return std::make_shared<BevestigDialogViewModel>(QStringLiteral("Doorgaan?")); },
            [](BevestigDialogViewModel& d) { return d.Bevestigd(); });
    });
    auto uitkomst = taak.get_future();
    std::thread(std::move(taak)).detach();
    return uitkomst;
}

bool Klaar(const std::future<std::optional<bool>>& f, std::chrono::milliseconds wacht = {})
{
    return f.wait_for(wacht) == std::future_status::ready;
}

TEST(DialoogWachterTest, TheWorkerGetsTheAnswerOrIsLetGoWhenTheHostClosesWhateverTheDialogDoes)
{
    enum class Verloop { Beantwoord, NooitBeantwoordEnSluiten, SluitenVoorHetTonen };
    struct Geval {
        const char* naam;
        Verloop verloop;
        std::optional<bool> antwoord;
        std::size_t getoond;
    };
    const Geval gevallen[] = {
        {"answered yes", Verloop::Beantwoord, true, 1},
        // Closed without an answer, as a cancel: the dialog's own reading of that (not yes).
        {"never answered, then the program ends", Verloop::NooitBeantwoordEnSluiten, false, 1},
        {"the program ends before the dialog is shown", Verloop::SluitenVoorHetTonen, std::nullopt, 0},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        GescripteDialogHost gescript;
        SluitbareDialogHost host(gescript);
        if (g.verloop == Verloop::Beantwoord)
            gescript.Antwoord = [](DialoogViewModel& d) { static_cast<BevestigDialogViewModel&>(d).ja(); };
        auto antwoord = VraagOpWerker(host);
        if (g.verloop == Verloop::SluitenVoorHetTonen) {
            // No event is handled in between: the question the worker has most likely posted
            // to this thread by now has not run (and had it not posted yet, it finds the host
            // closed) — as after the program's event loop has ended.
            EXPECT_FALSE(Klaar(antwoord, std::chrono::milliseconds(50)));
            host.Sluit();
            ASSERT_TRUE(Klaar(antwoord, std::chrono::seconds(10))) << "let go without the posted question";
        } else {
            ASSERT_TRUE(Totdat([&] { return gescript.Getoond.size() == 1 || Klaar(antwoord); }));
            if (g.verloop == Verloop::NooitBeantwoordEnSluiten) {
                EXPECT_FALSE(Klaar(antwoord, std::chrono::milliseconds(50))) << "it waits while the dialog is open";
                host.Sluit();
            }
        }
        ASSERT_TRUE(Totdat([&] { return Klaar(antwoord); })) << "the worker still waits";
        EXPECT_EQ(antwoord.get(), g.antwoord);
        // What the posted question does afterwards: it shows nothing once the host closed.
        QCoreApplication::processEvents();
        EXPECT_EQ(gescript.Getoond.size(), g.getoond);
    }
}

} // namespace
} // namespace vdv
