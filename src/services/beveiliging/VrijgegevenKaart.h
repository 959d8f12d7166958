#pragma once

// The proof that a chart may be shown: issued only when every PIN-protected folder that
// guards a person the chart involves has been unlocked in this run's security session,
// after asking the user for each PIN still needed. It holds while the session's generation
// is the one it was issued under: any lock, of any folder, makes every earlier proof
// lapse. A lapsed proof gives nothing of its chart (Kaart, Drager and the parents' proofs
// are null, DragerNaam empty), so a screen that kept an old proof cannot show a chart that
// has been locked since; it asks for a new proof, which asks nothing when the chart is
// still reachable.
//
// A chart involves its own person and, for a combined chart, the persons of the charts it
// was made from, followed upward through every level; a chart that is its own ancestor is
// cut off where it repeats.
//
// The three requests block (repository reads, PIN dialogs) and are meant for a worker
// thread; a proof is immutable and may be shared between threads.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPincodeDialogService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "services/beveiliging/BetrokkenPersoon.h"
#include "services/beveiliging/BetrokkenenCache.h"

#include <cstdint>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

namespace vdv {

class VrijgegevenKaart {
public:
    // The charts and persons behind one chart: its own person, then the trees of its
    // first and second parent chart (null where there is none).
    struct Betrokkenen {
        std::shared_ptr<Radix> Kaart;
        std::shared_ptr<Persoon> Drager;
        std::shared_ptr<const Betrokkenen> Bron1;
        std::shared_ptr<const Betrokkenen> Bron2;

        // Reads the tree. A person or parent chart that is not found counts as absent.
        // Null arguments are refused (ArgumentNullFout "kaart", "radices", "personen").
        static std::shared_ptr<const Betrokkenen> Bepaal(const std::shared_ptr<Radix>& kaart,
                                                         const std::shared_ptr<IRadixRepository>& radices,
                                                         const std::shared_ptr<IPersonRepository>& personen,
                                                         BetrokkenenCache* cache, std::stop_token ct = {});

        // Chart, first parent's tree, second parent's tree, depth first; each person once
        // (by Id, the first occurrence stays).
        std::vector<std::shared_ptr<Persoon>> AllePersonen() const;
    };

    // Asks the PIN of every locked folder on the way to each involved person, outermost
    // first, and unlocks them through the PIN dialog service. Null when a PIN is refused
    // (at once: no further folder is asked, folders unlocked before stay unlocked) or when
    // a person stays out of reach (a folder chain that is broken or circular). Repository
    // failures and cancellation end it with that error. Logs one line with the outcome.
    static std::shared_ptr<const VrijgegevenKaart>
    VraagAan(const std::shared_ptr<Radix>& kaart, const std::shared_ptr<IRadixRepository>& radices,
             const std::shared_ptr<IPersonRepository>& personen, const std::shared_ptr<IMapRepository>& mappen,
             const std::shared_ptr<IBeveiligingSessie>& sessie, IPincodeDialogService& pincode,
             std::shared_ptr<ISternwaldLogger> logger, std::stop_token ct = {});

    // Whether every person the chart involves is reachable now; asks nothing.
    static bool IsToegankelijk(const std::shared_ptr<Radix>& kaart, const std::shared_ptr<IRadixRepository>& radices,
                               const std::shared_ptr<IPersonRepository>& personen,
                               const std::shared_ptr<IMapRepository>& mappen,
                               const std::shared_ptr<IBeveiligingSessie>& sessie, std::stop_token ct = {});

    // The involved persons with their folders, in the order of Betrokkenen::AllePersonen.
    static std::vector<BetrokkenPersoon> BetrokkenPersonen(const std::shared_ptr<Radix>& kaart,
                                                           const std::shared_ptr<IRadixRepository>& radices,
                                                           const std::shared_ptr<IPersonRepository>& personen,
                                                           std::stop_token ct = {}, BetrokkenenCache* cache = nullptr);

    // Valid while the session's generation is the one the proof was issued under.
    bool IsNogGeldig(IBeveiligingSessie& sessie) const;
    bool IsNogGeldig() const;

    // Null (empty) once the proof has lapsed.
    std::shared_ptr<Radix> Kaart() const;
    std::shared_ptr<Persoon> Drager() const;
    std::string DragerNaam() const;
    std::shared_ptr<const VrijgegevenKaart> Bron1() const;
    std::shared_ptr<const VrijgegevenKaart> Bron2() const;

    // Always there: the id of the chart (for log lines and to read it again), and whether
    // a PIN was asked while this proof was requested.
    int KaartId() const noexcept { return kaartId_; }
    bool HeeftMapOntgrendeld() const noexcept { return heeftMapOntgrendeld_; }

private:
    VrijgegevenKaart() = default;
    static std::shared_ptr<const VrijgegevenKaart> Bouw(const std::shared_ptr<const Betrokkenen>& boom,
                                                        bool heeftMapOntgrendeld, std::int64_t generatie,
                                                        const std::shared_ptr<IBeveiligingSessie>& sessie);

    std::shared_ptr<Radix> kaart_;
    std::shared_ptr<Persoon> drager_;
    std::shared_ptr<const VrijgegevenKaart> bron1_;
    std::shared_ptr<const VrijgegevenKaart> bron2_;
    int kaartId_ = 0;
    bool heeftMapOntgrendeld_ = false;
    std::int64_t generatie_ = 0;
    std::shared_ptr<IBeveiligingSessie> sessie_;
};

} // namespace vdv
