#pragma once

// The main window's side of the rule that no chart reaches the screen without an access
// proof: the two requests for a proof (by chart and by chart id), which turn refusals and
// failures into a status text and a log line and hand the caller a proof or nothing; the
// test whether a proof has lapsed; the way back to the live chart after a proof lapsed in
// the middle of an operation; dropping the active chart when a folder change made it
// unreachable; and reloading the side bar's charts after a folder was unlocked.
//
// Everything is called on the user-interface thread and answers through a callback on that
// thread; the PIN dialogs and the repository reads run on the worker pool. The callbacks
// run only while the gate lives. The gate changes nothing of the window's busy state.
//
// What it needs of the main window is handed in as functions (Venster); the chart access
// by id is also what other screens receive (the person management screen, the chart
// pickers, the two-wheel screen).

#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/beveiliging/ISecurityOrchestrator.h"
#include "desktop/hoofdvenster/IKaartPoort.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <source_location>

namespace vdv {

class KaartToegangsPoort final : public IKaartPoort {
public:
    using Afgerond = std::function<void(std::exception_ptr fout)>;

    struct Venster {
        // The status line (the main window's ZetStatus).
        std::function<void(const FoutTekst&)> ZetStatus;
        // Reloads the chart list of the person selected in the side bar; `klaar` with the
        // error when it failed. Empty when there is no side bar.
        std::function<void(Afgerond klaar)> HerlaadZijbalkHoroscopen;
        // Shows the live chart of the present moment (it refuses while the window is busy).
        std::function<void(Afgerond klaar)> HuidigeMoment;
        // The proof of the active chart in the chart state cache, or null.
        std::function<Bewijs()> ActieveKaart;
        // Forgets the active chart: the way back, the cache with its screens, the
        // harmonic-composite flag and the provenance (the calculation warning rebuilt). The
        // current screen stays; the caller decides what is shown next.
        std::function<void()> WisActieveKaart;
        // Names the active chart again under a fresh proof of the same chart; what was
        // computed for it and its screens stay.
        std::function<void(Bewijs)> VernieuwActieveKaart;
    };

    KaartToegangsPoort(std::shared_ptr<ISecurityOrchestrator> orchestrator, std::shared_ptr<IRadixRepository> radices,
                       std::shared_ptr<IPersonRepository> personen, std::shared_ptr<IMapRepository> mappen,
                       std::shared_ptr<ISternwaldLogger> logger, ITaakUitvoerder& uitvoerder, Venster venster);
    ~KaartToegangsPoort() override;

    KaartToegangsPoort(const KaartToegangsPoort&) = delete;
    KaartToegangsPoort& operator=(const KaartToegangsPoort&) = delete;

    // A proof or null, never an error: a refusal sets the status "Geen toegang: …", a
    // failure "Fout bij laden: <message>"; a proof that lapsed while the dialogs were open
    // (the session was locked meanwhile) gives null and leaves the status alone. When a PIN
    // was asked, the side bar's charts are reloaded before the proof is handed over.
    void VraagKaartToegang(std::shared_ptr<Radix> kaart, std::function<void(Bewijs)> klaar) override;
    // As above for the chart with that id; an id without a chart gives null and the status
    // "Fout bij laden: Niet gevonden".
    void VraagKaartToegangOpId(int radixId, std::function<void(Bewijs)> klaar) override;
    // The same request as a function, for the screens that are handed it.
    std::function<void(int radixId, std::function<void(Bewijs)> klaar)> ToegangOpIdFunctie();

    bool IsBewijsVerlopen(const VrijgegevenKaart& bewijs) const override;

    // Shows the live chart instead of one that may no longer be shown. Callers clear the
    // window's busy state first (the live chart refuses to start while it is set). Errors
    // are logged and swallowed.
    void HerstelNaVerlopenBewijs(std::function<void()> klaar) override;

    // After a change of folders or PINs: drops the active chart when one of its persons is
    // no longer reachable under the session (also when that cannot be determined). A chart
    // that is still reachable but whose proof lapsed with the change (any lock lets every
    // proof lapse) is asked for at the gate again, as showing it does, and stays active
    // under the new proof; only a refusal drops it. Nothing is done when another chart
    // became active meanwhile.
    void WisActieveKaartAlsNietMeerToegankelijk(std::function<void()> klaar) override;

    // Errors are logged and swallowed.
    void VerversZijbalkHoroscopen(std::function<void()> klaar) override;

private:
    struct Anker {};
    void RondAanvraagAf(const std::shared_ptr<Radix>& kaart, Bewijs bewijs, std::exception_ptr fout,
                        std::function<void(Bewijs)> klaar, std::source_location waar);
    void ZetStatus(const FoutTekst& tekst) const;

    std::shared_ptr<ISecurityOrchestrator> orchestrator_;
    std::shared_ptr<IRadixRepository> radices_;
    std::shared_ptr<IPersonRepository> personen_;
    std::shared_ptr<IMapRepository> mappen_;
    std::shared_ptr<ISternwaldLogger> logger_;
    Venster venster_;
    std::shared_ptr<Anker> anker_ = std::make_shared<Anker>();
    // The reads and PIN questions on the worker pool; what they hand back is dropped when
    // the gate goes with its main window.
    AchtergrondStappen stappen_;
};

} // namespace vdv
