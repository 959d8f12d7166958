/*
 * Makes the platform service and keeps one database choice for the whole process. The first call
 * that reaches AccDatabaseEenmaal makes the choice, and later calls get the same outcome, whatever
 * function they pass. Wikkel applies it in the acceptance build only and returns the plain service
 * unchanged otherwise.
 */
#include "desktop/shell/PlatformServiceFabriek.h"

#include "desktop/shell/AccHerstart.h"
#include "infrastructure/database/AccDatabaseKeuze.h"
#include "infrastructure/database/AccDatabasePlatformService.h"
#include "platform/linux/LinuxPlatformService.h"
#include "platform/log/SternwaldLog.h"

#include <mutex>

namespace vdv {

namespace {

std::mutex& AccSlot()
{
    static std::mutex slot;
    return slot;
}

// Returns a bare reference without locking: callers hold AccSlot for as long as they use it.
std::optional<AccDatabaseUitkomst>& Keuze()
{
    static std::optional<AccDatabaseUitkomst> keuze;
    return keuze;
}

} // namespace

std::shared_ptr<IPlatformService> PlatformServiceFabriek::MaakKaal()
{
    return std::make_shared<LinuxPlatformService>("Vededuvezi", "Sternwald");
}

std::shared_ptr<IPlatformService> PlatformServiceFabriek::Wikkel(int bouwSoort, std::shared_ptr<IPlatformService> kaal,
                                                                 const KeuzeFunctie& keuze)
{
    if (bouwSoort != AccHerstart::AcceptatieBouw) return kaal;
    return AccDatabasePlatformService::Maak(kaal, AccDatabaseEenmaal(*kaal, keuze));
}

std::optional<AccDatabaseUitkomst> PlatformServiceFabriek::AccKeuze()
{
    std::lock_guard slot(AccSlot());
    return Keuze();
}

std::optional<SchemaBewaking> PlatformServiceFabriek::AccSchemaBewaking(int bouwSoort,
                                                                        const std::optional<AccDatabaseUitkomst>& keuze)
{
    // Only a shared database gets a schema guard; no choice, or one of another kind, gives none.
    if (!keuze || keuze->Soort != AccDatabaseSoort::Gedeeld) return std::nullopt;
    SchemaBewaking bewaking;
    bewaking.VereisteVersie = VereisteSchemaVersie;
    // The build kind is captured by value, since the handler outlives this call. For v = 12 the
    // reason ends in "schema 12".
    bewaking.BijAfwijking = std::make_shared<const SchemaBewaking::Afwijkingshandler>([bouwSoort](std::int64_t v) {
        AccHerstart::HerstartIndienAcc(bouwSoort, "de gedeelde database heeft nu schema " + std::to_string(v));
    });
    return bewaking;
}

AccDatabaseUitkomst PlatformServiceFabriek::AccDatabase(IPlatformService& kaal)
{
    return AccDatabaseEenmaal(kaal, [](IPlatformService& k) {
        return AccDatabaseKeuze::Bepaal(k.GetDatabasePath(), k.GetLokaleDataPath(), VereisteSchemaVersie,
                                        SternwaldLog::Gedeeld());
    });
}

AccDatabaseUitkomst PlatformServiceFabriek::AccDatabaseEenmaal(IPlatformService& kaal, const KeuzeFunctie& keuze)
{
    // The choice runs inside the lock: concurrent callers wait for the one choice.
    std::lock_guard slot(AccSlot());
    // The mutex is not recursive, so the function must not call AccKeuze or AccDatabase itself. If
    // it throws, the slot stays empty and the next call chooses again.
    if (!Keuze()) Keuze() = keuze(kaal);
    return *Keuze();
}

void PlatformServiceFabriek::ZetTerugVoorToets()
{
    std::lock_guard slot(AccSlot());
    Keuze().reset();
}

} // namespace vdv
