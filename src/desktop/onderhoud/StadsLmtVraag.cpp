/*
 * Runs a chain of background steps and dialogs that ends in Klaar, whichever way it goes. Start
 * searches for the charts, makes a backup and computes the Ascendants on the worker; Vraag then
 * shows the rows and waits for the answer. Onthoud recomputes if asked and stores that the
 * question is done, while Meld shows a failure of that last step. Closing the question or failing
 * along the way leaves the setting unset, so the next start asks again.
 */
#include "desktop/onderhoud/StadsLmtVraag.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/values/GeoLocation.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/onderhoud/StadsLmtDialogViewModel.h"
#include "services/beveiliging/MapToegankelijkheid.h"

#include <cmath>
#include <limits>

namespace vdv {

StadsLmtVraag::Diensten StadsLmtVraag::Diensten::Uit(const ServiceContainer& diensten)
{
    Diensten d;
    d.Kaarten = diensten.Geef<StadsLmtKaarten>();
    d.Mappen = diensten.Geef<IMapRepository>();
    d.Sessie = diensten.Geef<IBeveiligingSessie>();
    d.Efemeride = diensten.Geef<IEphemerisService>();
    d.Instellingen = diensten.Geef<AppSettingsService>();
    d.Backup = diensten.Geef<IBackupService>();
    // The logger is optional here; the constructor puts a null logger in its place.
    d.Logger = diensten.GeefAlsEr<ISternwaldLogger>();
    return d;
}

StadsLmtVraag::StadsLmtVraag(Diensten diensten, IDialogHost& host, ITaakUitvoerder& uitvoerder)
    : d_(std::move(diensten)), host_(host), stappen_(uitvoerder)
{
    // These two are used later without a test, so a null is refused at once. Backup, Mappen and
    // Efemeride are tested where they are used.
    if (!d_.Kaarten) throw ArgumentNullFout("kaarten");
    if (!d_.Instellingen) throw ArgumentNullFout("instellingen");
    d_.Logger = NullSternwaldLogger::OfNull(std::move(d_.Logger));
}

void StadsLmtVraag::Start(std::function<void()> klaar)
{
    klaar_ = std::move(klaar);
    const auto instellingen = d_.Instellingen->Huidig();
    if (instellingen->StadsLmtGevraagd) return Klaar();
    // The work gets its own copy of the services and does not touch `this`; the two handlers do.
    stappen_.Voer<Voorstel>(
        [d = d_, instellingen](std::stop_token ct) {
            Voorstel v;
            v.Kaarten = d.Kaarten->Zoek(ct);
            // Returns before the backup, so a database without such charts does not get one for
            // nothing.
            if (v.Kaarten.empty()) return v;
            d.Logger->Info("[Tijdzone] " + std::to_string(v.Kaarten.size()) +
                           " horoscopen berekend met de middelbare tijd van de hoofdplaats van hun tijdzone");
            // The question changes the user's charts: nothing is asked without a backup.
            if (!d.Backup || !d.Backup->MaakBackup(BackupReden::VoorMigratie, ct))
                throw OngeldigeBewerkingFout("Geen back-up gemaakt; de vraag wacht op de volgende start");
            // Decides per chart whether its folder is open, from the session and the folders read
            // here.
            MapToegankelijkheid toegang(d.Sessie);
            if (d.Mappen) toegang.Herbouw(d.Mappen->GetAll(ct));
            const auto ascendant = [&](const StadsLmtKaart& k, const DateTimeOffset& moment) {
                try {
                    return d.Efemeride
                        ->CalculateHouses(moment, GeoLocation{k.Latitude, k.Longitude}, HouseSystem::Equal,
                                          instellingen->ZodiacSysteem, instellingen->Ayanamsa,
                                          instellingen->ZodiacOffset, ct)
                        .Asc;
                } catch (const GeannuleerdFout&) {
                    // Cancellation has to stop the whole step; caught below, it would pass for a
                    // chart whose Ascendant failed.
                    throw;
                } catch (const std::exception& e) {
                    d.Logger->Waarschuwing("[Tijdzone] Ascendant van horoscoop " + std::to_string(k.RadixId) +
                                           " niet berekend: " + e.what());
                    // One chart that cannot be computed still gets its row, with NaN for the
                    // Ascendant.
                    return std::numeric_limits<double>::quiet_NaN();
                }
            };
            // Each pass adds one entry to all three lists, also for hidden charts, because Vraag
            // reads them by the same index as Kaarten.
            for (const StadsLmtKaart& k : v.Kaarten) {
                v.Zichtbaar.push_back(toegang.IsToegankelijk(k.MapId));
                v.OudAsc.push_back(d.Efemeride ? ascendant(k, k.OudMoment) : std::nan(""));
                v.NieuwAsc.push_back(d.Efemeride ? ascendant(k, k.NieuwMoment) : std::nan(""));
            }
            return v;
        },
        [this](Voorstel v) {
            // Nothing found counts as asked: the setting is stored without a dialog, and later
            // starts skip the search.
            if (v.Kaarten.empty()) return Onthoud({});
            Vraag(std::move(v));
        },
        [this](std::exception_ptr fout) {
            d_.Logger->Fout("[Tijdzone] Zoeken naar horoscopen met de middelbare tijd van een hoofdplaats mislukt",
                            fout);
            // Goes on with the start without storing the setting, so a failed search or backup is
            // tried again next time.
            Klaar();
        });
}

void StadsLmtVraag::Vraag(Voorstel v)
{
    std::vector<StadsLmtRij> rijen;
    int verborgen = 0;
    const IAppStrings& t = LocalizedViewModel::Teksten();
    for (std::size_t i = 0; i < v.Kaarten.size(); ++i) {
        if (v.Zichtbaar[i])
            rijen.emplace_back(v.Kaarten[i], v.OudAsc[i], v.NieuwAsc[i], t);
        else
            ++verborgen;
    }
    auto dialoog = std::make_shared<StadsLmtDialogViewModel>(std::move(rijen), verborgen);
    // The callback holds the dialog so that its answer can still be read, and the full chart list.
    // That list includes the hidden charts, so Recompute covers those too: with 5 charts of which
    // 2 are locked, 3 are shown and 5 recomputed.
    host_.Toon(dialoog, [this, dialoog, kaarten = std::move(v.Kaarten)] {
        const auto antwoord = dialoog->Antwoord();
        // No answer is different from "keep": it ends here without Onthoud.
        if (!antwoord) {
            d_.Logger->Info("[Tijdzone] Vraag over de middelbare tijd van de geboorteplaats niet beantwoord");
            return Klaar();
        }
        if (!*antwoord) {
            d_.Logger->Info("[Tijdzone] Horoscopen blijven zoals ze zijn berekend");
            return Onthoud({});
        }
        Onthoud([k = d_.Kaarten, kaarten](std::stop_token ct) { k->Herbereken(kaarten, ct); });
    });
}

void StadsLmtVraag::Onthoud(std::function<void(std::stop_token)> eerst)
{
    stappen_.Voer(
        [instellingen = d_.Instellingen, eerst = std::move(eerst)](std::stop_token ct) {
            // Runs before the setting is written: if it throws, the setting stays unset and the
            // question returns. An empty function means there is only the setting to store.
            if (eerst) eerst(ct);
            instellingen->WerkBij([](AppSettings& s) { s.StadsLmtGevraagd = true; }, ct);
        },
        [this] { Klaar(); }, [this](std::exception_ptr fout) { Meld(fout, "Herberekenen of onthouden mislukt"); });
}

void StadsLmtVraag::Meld(std::exception_ptr fout, const char* wat)
{
    d_.Logger->Fout(std::string("[Tijdzone] ") + wat, fout);
    auto melding = std::make_shared<BerichtDialogViewModel>(
        FoutTekst::Van(fout, FoutTekst(&IAppStrings::StadsLmtMislukt)).Tekst());
    // The start goes on once the message has been closed, not while it is showing.
    host_.Toon(melding, [this] { Klaar(); });
}

void StadsLmtVraag::Klaar()
{
    // The callback is taken out of the member before it runs, so a second call finds nothing and
    // `klaar` runs once per Start. A moved-from std::function has no guaranteed state, hence the
    // explicit null.
    if (auto klaar = std::move(klaar_)) {
        klaar_ = nullptr;
        klaar();
    }
}

} // namespace vdv
