/*
 * Checks, resets and replaces folder PINs through dialogs, and writes each outcome to the
 * repositories and the session. A check reads the folder, takes that folder's slot, shows the
 * dialog and then stores the result; a forgotten PIN leads on to the master password. Dialogs can
 * stay open for long, so folder and settings are read again after a wait and before a change is
 * written. The session is unlocked only after the repository write has succeeded.
 */
#include "desktop/beveiliging/DesktopPincodeDialogService.h"

#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/beveiliging/FoutePogingen.h"
#include "desktop/beveiliging/MasterResetDialogViewModel.h"
#include "desktop/beveiliging/PincodeInstellenDialogViewModel.h"
#include "desktop/beveiliging/PincodeInvoerDialogViewModel.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/DialoogWachter.h"
#include "desktop/kit/LocalizedViewModel.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vdv {

namespace {

// One PIN dialog per folder at a time, for the whole process.
struct MapSlot {
    // Guards Bezet and is held only while that flag is read or changed, not while a dialog is
    // open.
    std::mutex Slot;
    // The `_any` variant is needed for the wait that takes a stop token.
    std::condition_variable_any Vrij;
    bool Bezet = false;
};

// Gives every caller with the same id the same slot. The first call for an id finds a null pointer
// and fills it; entries stay in the table for the life of the process.
std::shared_ptr<MapSlot> GeefSlot(int mapId)
{
    static std::mutex tabelSlot;
    static std::unordered_map<int, std::shared_ptr<MapSlot>> tabel;
    std::lock_guard slot(tabelSlot);
    auto& s = tabel[mapId];
    if (!s) s = std::make_shared<MapSlot>();
    return s;
}

class BezetSlot {
public:
    // The wait answers false only when a stop was requested while the slot was still taken. The
    // constructor then throws before setting Bezet, and as no destructor runs for it, the current
    // holder's flag is left alone.
    BezetSlot(std::shared_ptr<MapSlot> slot, std::stop_token ct) : slot_(std::move(slot))
    {
        std::unique_lock wacht(slot_->Slot);
        if (!slot_->Vrij.wait(wacht, ct, [this] { return !slot_->Bezet; })) throw GeannuleerdFout();
        slot_->Bezet = true;
    }
    ~BezetSlot()
    {
        {
            std::lock_guard wacht(slot_->Slot);
            slot_->Bezet = false;
        }
        // Waking one waiter is enough, as only one can take the slot.
        slot_->Vrij.notify_one();
    }
    BezetSlot(const BezetSlot&) = delete;
    BezetSlot& operator=(const BezetSlot&) = delete;

private:
    std::shared_ptr<MapSlot> slot_;
};

std::string Id(int mapId)
{
    return std::to_string(mapId);
}

// An empty hash counts as no PIN, just like a missing one.
bool HeeftPincode(const PersoonMap& map)
{
    return map.PincodeHash.has_value() && !map.PincodeHash->empty();
}

bool MasterIngesteld(const std::shared_ptr<BeveiligingInstellingen>& instellingen)
{
    return instellingen && instellingen->MasterWachtwoordHash.has_value();
}

// Copied out of the dialog's view model for MasterReset. NietVastgelegd counts the wrong passwords
// that still have to be written.
struct ResetUitslag {
    bool Gelukt = false;
    int FoutePogingen = 0;
    int NietVastgelegd = 0;
};

} // namespace

// A null logger becomes a NullSternwaldLogger and an empty clock becomes the system's UTC time, so
// the methods use both without a check. The host and the task runner are held by reference and
// must outlive the service.
DesktopPincodeDialogService::DesktopPincodeDialogService(std::shared_ptr<IMapRepository> mappen,
                                                         std::shared_ptr<IBeveiligingRepository> beveiliging,
                                                         std::shared_ptr<IBeveiligingSessie> sessie,
                                                         std::shared_ptr<ISternwaldLogger> logger, IDialogHost& host,
                                                         ITaakUitvoerder& uitvoerder, PogingDialogViewModel::Klok nu)
    : mappen_(std::move(mappen)), beveiliging_(std::move(beveiliging)), sessie_(std::move(sessie)),
      logger_(NullSternwaldLogger::OfNull(std::move(logger))), host_(host), uitvoerder_(uitvoerder),
      nu_(nu ? std::move(nu) : PogingDialogViewModel::Klok([] { return DateTime::UtcNow(); }))
{
}

// Reads the folder from the repository at each call; callers handle null as a folder that is gone.
std::shared_ptr<PersoonMap> DesktopPincodeDialogService::LeesMap(int id, std::stop_token ct)
{
    return mappen_->GetById(id, std::move(ct));
}

// Accepts an earlier unlock in this session. Only the Id of `map` is used and the object is not
// updated, so its failure count and hash can be out of date afterwards.
bool DesktopPincodeDialogService::VerifieerPincode(PersoonMap& map, std::stop_token ct)
{
    return VerifieerKern(map, true, std::move(ct));
}

// Ignores an earlier unlock: a folder with a PIN gets the dialog even when it is open in the
// session.
bool DesktopPincodeDialogService::BevestigMetPincode(PersoonMap& map, std::stop_token ct)
{
    return VerifieerKern(map, false, std::move(ct));
}

// True means that no PIN stands in the way, not that one was typed: a folder without a PIN, or one
// no longer found, passes without a dialog and without a change to the session.
bool DesktopPincodeDialogService::VerifieerKern(const PersoonMap& map, bool sessieSnelkoppeling, std::stop_token ct)
{
    const int id = map.Id;
    logger_->Info("[Pincode] Verificatie start, mapId=" + Id(id) +
                  ", cache=" + (sessieSnelkoppeling ? "True" : "False"));
    auto vers = LeesMap(id, ct);
    if (!vers || !HeeftPincode(*vers)) {
        logger_->Info("[Pincode] Geen pincode vereist, mapId=" + Id(id));
        return true;
    }
    if (sessieSnelkoppeling && sessie_->IsOntgrendeld(id)) {
        logger_->Info("[Pincode] Sessie-cache hit, mapId=" + Id(id));
        return true;
    }
    // Held until the dialog, its writes and a possible master reset are done, and released on an
    // exception too. The slot is not reentrant: a check of the same folder started from within
    // would wait for itself.
    BezetSlot slot(GeefSlot(id), ct);
    return VerifieerMetDialog(std::move(vers), ct);
}

bool DesktopPincodeDialogService::VerifieerMetDialog(std::shared_ptr<PersoonMap> map, std::stop_token ct)
{
    const int id = map->Id;
    // Waiting for the slot can take long, and the previous dialog may have counted failures or
    // changed the hash meanwhile.
    if (auto vers = LeesMap(id, ct)) map = std::move(vers);
    auto instellingen = beveiliging_->Get(ct);
    const bool master = MasterIngesteld(instellingen);

    // Each wrong PIN is written as it is typed. The copy in hand keeps counting when the
    // folder was deleted while the dialog was open.
    auto inHand = std::make_shared<PersoonMap>(*map);
    // `registreer` shares inHand with this method, so failures counted on it during the dialog are
    // visible below.
    auto registreer = FoutePogingen::VoorMap(mappen_, inHand, nu_);
    // A separate snapshot for the dialog, because inHand can change on the worker while the dialog
    // is open.
    const PersoonMap getoond = *map;
    const auto uitslag = DialoogWachter::Vraag<PincodeInvoerDialogViewModel, PincodeInvoerDialogViewModel::Uitslag>(
        host_,
        [getoond, master, registreer, nu = nu_, &uitvoerder = uitvoerder_] {
            return std::make_shared<PincodeInvoerDialogViewModel>(getoond, master, uitvoerder, registreer, nu);
        },
        [](PincodeInvoerDialogViewModel& d) { return d.Resultaat(); }, ct);
    if (!uitslag) return false;

    if (uitslag->Gelukt) {
        // The failures typed in this dialog are already in the repository, so `map` is out of date
        // by now. After two wrong PINs and then the right one, a fresh read with PincodeMislukt at
        // 2 leads to a reset and one Update; with 0 failures, no lock-out and no upgrade, nothing
        // is written.
        auto na = LeesMap(id, ct);
        PersoonMap& doel = na ? *na : *inHand;
        bool gewijzigd = false;
        if (uitslag->UpgradeHash) {
            doel.ZetPincode(*uitslag->UpgradeHash);
            gewijzigd = true;
            logger_->Info("[Pincode] Hash opgewaardeerd naar PBKDF2 v2, mapId=" + Id(id));
        } else if (doel.PincodeMislukt > 0 || doel.PincodeVergrendeldTot.has_value()) {
            // Also the wrong PINs typed before the right one in this dialog.
            doel.ResetLockout();
            gewijzigd = true;
        }
        // Stored before the unlock: if the write throws, the folder stays closed in the session.
        if (gewijzigd) mappen_->Update(doel, ct);
        sessie_->Ontgrendel(id);
        logger_->Info("[Pincode] Verificatie gelukt, mapId=" + Id(id));
        return true;
    }

    // A click on "forgotten" counts only when a master password is set; otherwise the dialog
    // simply ended without success.
    if (!(master && uitslag->VergetenGeklikt)) {
        if (uitslag->FoutePogingen > 0) {
            // Only the failures the dialog could not write are added here, in one go. With 3 wrong
            // PINs of which 1 was not written, 1 is added, as the other 2 are counted already.
            if (uitslag->NietVastgelegd > 0)
                FoutePogingen::LegMapVast(*mappen_, *inHand, uitslag->NietVastgelegd, nu_, ct);
            const auto na = LeesMap(id, ct);
            const int totaal = na ? na->PincodeMislukt : inHand->PincodeMislukt;
            logger_->Info("[Pincode] " + std::to_string(uitslag->FoutePogingen) +
                          " foute poging(en); totaal mislukt=" + std::to_string(totaal) + ", mapId=" + Id(id));
            return false;
        }
        logger_->Info("[Pincode] Dialog geannuleerd zonder invoer, mapId=" + Id(id));
        return false;
    }
    return MasterReset(id, std::move(instellingen), ct);
}

// Expects settings that are not null; the caller gets here only after MasterIngesteld has
// confirmed that.
bool DesktopPincodeDialogService::MasterReset(int mapId, std::shared_ptr<BeveiligingInstellingen> instellingen,
                                              std::stop_token ct)
{
    logger_->Info("[Pincode] Master-reset gestart, mapId=" + Id(mapId));
    // Slots are per folder, so a dialog for another folder may have counted master failures or
    // started a lock-out since the first read.
    if (auto vers = beveiliging_->Get(ct)) instellingen = std::move(vers);
    if (instellingen->IsMasterVergrendeld(nu_())) {
        logger_->Info("[Pincode] Master-lockout actief, mapId=" + Id(mapId));
        const QString tekst = PogingDialogViewModel::VergrendeldTotTekst(
            LocalizedViewModel::Teksten().MasterVergrendeldTotFormaat(), *instellingen->MasterVergrendeldTot);
        // The message only informs, so its answer is ignored and the reset ends without asking for
        // a password.
        DialoogWachter::Vraag<BerichtDialogViewModel, bool>(
            host_, [tekst] { return std::make_shared<BerichtDialogViewModel>(tekst); },
            [](BerichtDialogViewModel&) { return true; }, ct);
        return false;
    }

    // Same split as for the PIN: inHand keeps counting on the worker, `getoond` is the dialog's
    // own copy.
    auto inHand = std::make_shared<BeveiligingInstellingen>(*instellingen);
    auto registreer = FoutePogingen::VoorMaster(beveiliging_, inHand, nu_);
    const BeveiligingInstellingen getoond = *instellingen;
    const auto uitslag = DialoogWachter::Vraag<MasterResetDialogViewModel, ResetUitslag>(
        host_,
        [getoond, registreer, nu = nu_, &uitvoerder = uitvoerder_] {
            return std::make_shared<MasterResetDialogViewModel>(getoond, uitvoerder, registreer, nu);
        },
        [](MasterResetDialogViewModel& d) {
            return ResetUitslag{d.Gelukt(), d.FoutePogingen(), d.NietVastgelegd()};
        },
        ct);
    if (!uitslag) return false;

    if (!uitslag->Gelukt) {
        if (uitslag->NietVastgelegd > 0)
            FoutePogingen::LegMasterVast(*beveiliging_, *inHand, uitslag->NietVastgelegd, nu_, ct);
        logger_->Info("[Pincode] Master-reset geannuleerd, mapId=" + Id(mapId));
        return false;
    }
    // Clears the wrong passwords typed before the right one, and writes only when there is
    // something to clear.
    if (auto na = beveiliging_->Get(ct); na && (na->MasterMislukt > 0 || na->MasterVergrendeldTot.has_value())) {
        na->ResetMasterLockout();
        beveiliging_->Upsert(*na, ct);
    }
    auto map = LeesMap(mapId, ct);
    if (!map) {
        logger_->Waarschuwing("[Pincode] Map niet meer aanwezig na master-reset, mapId=" + Id(mapId));
        return false;
    }
    // With the PIN removed, later checks of this folder pass without a dialog until a new PIN is
    // set.
    map->VerwijderPincode();
    mappen_->Update(*map, ct);
    sessie_->Ontgrendel(mapId);
    logger_->Info("[Pincode] Master-reset gelukt, mapId=" + Id(mapId));
    return true;
}

// Returns the new hash and stores nothing; that is left to the caller. The result is nested: an
// empty outer value means no dialog result, an empty inner one that no new PIN was set, and both
// reach the caller as nullopt.
std::optional<std::string> DesktopPincodeDialogService::VraagNieuwePincode(int mapId, std::stop_token ct)
{
    logger_->Info("[Pincode] VraagNieuwePincode start, mapId=" + Id(mapId));
    // Without a master password a forgotten PIN cannot be reset, and the dialog is told so through
    // `!master`.
    const bool master = MasterIngesteld(beveiliging_->Get(ct));
    const auto uitslag = DialoogWachter::Vraag<PincodeInstellenDialogViewModel, std::optional<std::string>>(
        host_,
        [mapId, master, &uitvoerder = uitvoerder_] {
            return std::make_shared<PincodeInstellenDialogViewModel>(mapId, !master, uitvoerder);
        },
        [](PincodeInstellenDialogViewModel& d) { return d.NieuweHash(); }, ct);
    if (!uitslag) return std::nullopt;
    logger_->Info(std::string("[Pincode] VraagNieuwePincode gesloten, hash=") +
                  (uitslag->has_value() ? "ingesteld" : "geannuleerd"));
    return *uitslag;
}

// Confirms the old PIN, asks for the new one, stores it and locks the folder. The confirmation
// also succeeds through a master reset, so a user who forgot the old PIN can go straight on to a
// new one.
bool DesktopPincodeDialogService::StelPincodeIn(int mapId, std::stop_token ct)
{
    logger_->Info("[Pincode] StelPincodeIn start, mapId=" + Id(mapId));
    auto map = LeesMap(mapId, ct);
    if (!map) {
        logger_->Waarschuwing("[Pincode] Map niet gevonden, mapId=" + Id(mapId));
        return false;
    }
    // Replacing a PIN needs the current one, even when the folder is open in this session.
    if (HeeftPincode(*map) && !BevestigMetPincode(*map, ct)) {
        logger_->Info("[Pincode] StelPincodeIn afgebroken — bevestiging mislukt, mapId=" + Id(mapId));
        return false;
    }
    const auto hash = VraagNieuwePincode(mapId, ct);
    if (!hash) {
        logger_->Info("[Pincode] StelPincodeIn geannuleerd, mapId=" + Id(mapId));
        return false;
    }
    // The confirmation may have changed the stored folder (counts cleared, hash upgraded, PIN
    // removed), and the folder may have been deleted during the dialog. Writing back the first
    // copy would undo such changes.
    map = LeesMap(mapId, ct);
    if (!map) {
        logger_->Waarschuwing("[Pincode] Map niet meer aanwezig na dialog, mapId=" + Id(mapId));
        return false;
    }
    // The new hash starts without failures and lock-out, and the folder is closed again:
    // whoever opens it next enters the new PIN.
    map->ZetPincode(*hash);
    mappen_->Update(*map, ct);
    // The confirmation above has just unlocked the folder, so without this call it would stay open
    // under the new PIN.
    sessie_->Vergrendel(mapId);
    logger_->Info("[Pincode] StelPincodeIn voltooid, mapId=" + Id(mapId));
    return true;
}

} // namespace vdv
