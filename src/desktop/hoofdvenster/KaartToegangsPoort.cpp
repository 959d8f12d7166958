/*
 * Runs chart requests on the worker steps and settles each outcome back in a callback as a proof
 * or null. A request by chart id first reads the chart and then joins the request by chart, so
 * both end in RondAanvraagAf, which sorts out error, refusal and lapse. The check after a folder
 * change goes through that same request when it needs a fresh proof. The functions of the window
 * may be empty, and each is tested before it is called. The anchor object tells closures that can
 * outlive the gate whether it still exists.
 */
#include "desktop/hoofdvenster/KaartToegangsPoort.h"

#include "core/base/FoutBericht.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"

#include <string>

namespace vdv {

namespace {

// Gives the general loading text together with the message of this error. The result is an object
// rather than a finished string, so the window can ask for its text again after a language switch.
FoutTekst FoutBijLaden(std::exception_ptr fout)
{
    return FoutTekst::Van(fout, &IAppStrings::FoutBijLaden);
}

} // namespace

KaartToegangsPoort::KaartToegangsPoort(std::shared_ptr<ISecurityOrchestrator> orchestrator,
                                       std::shared_ptr<IRadixRepository> radices,
                                       std::shared_ptr<IPersonRepository> personen,
                                       std::shared_ptr<IMapRepository> mappen, std::shared_ptr<ISternwaldLogger> logger,
                                       ITaakUitvoerder& uitvoerder, Venster venster)
    : orchestrator_(std::move(orchestrator)), radices_(std::move(radices)), personen_(std::move(personen)),
      mappen_(std::move(mappen)), logger_(NullSternwaldLogger::OfNull(std::move(logger))), venster_(std::move(venster)),
      stappen_(uitvoerder)
{
}

// Members go in reverse order of declaration: the running steps first, then the anchor, and only
// after those the window functions and services that the callbacks use. A new member that a
// callback needs belongs above stappen_ in the class.
KaartToegangsPoort::~KaartToegangsPoort() = default;

void KaartToegangsPoort::ZetStatus(const FoutTekst& tekst) const
{
    if (venster_.ZetStatus) venster_.ZetStatus(tekst);
}

void KaartToegangsPoort::VraagKaartToegang(std::shared_ptr<Radix> kaart, std::function<void(Bewijs)> klaar)
{
    // The log lines name this operation, also those written when the answer is back.
    const auto waar = std::source_location::current();
    // The worker part captures the orchestrator itself and not the gate, so it keeps what it uses
    // alive. Answer and error both go to RondAanvraagAf, where a null error means that the
    // orchestrator answered.
    stappen_.Voer<Bewijs>(
        [orchestrator = orchestrator_, kaart](std::stop_token) { return orchestrator->VraagKaartToegang(kaart); },
        [this, kaart, klaar, waar](Bewijs bewijs) { RondAanvraagAf(kaart, std::move(bewijs), nullptr, klaar, waar); },
        [this, kaart, klaar, waar](std::exception_ptr fout) { RondAanvraagAf(kaart, nullptr, fout, klaar, waar); });
}

// The order of the tests matters: first the error, then a null proof (refused), then a proof that
// lapsed, and only then the hand-over. The validity test stands inside the try, so an exception
// from it also ends as a status, a log line and null.
void KaartToegangsPoort::RondAanvraagAf(const std::shared_ptr<Radix>& kaart, Bewijs bewijs, std::exception_ptr fout,
                                        std::function<void(Bewijs)> klaar, std::source_location waar)
{
    // Holds klaar by reference, so it is for use within this call only. The side bar reload below
    // answers later and therefore takes its own copy of klaar.
    auto geef = [&klaar](Bewijs b) {
        if (klaar) klaar(std::move(b));
    };
    const std::string id = kaart ? std::to_string(kaart->Id) : std::string("?");
    try {
        if (fout) std::rethrow_exception(fout);
        if (!bewijs) {
            logger_->Info("[Pincode] Navigatie geblokkeerd, radixId=" + id, waar);
            ZetStatus(FoutTekst(&IAppStrings::FoutPincodeNietBevestigd));
            geef(nullptr);
            return;
        }
        if (!orchestrator_->IsNogGeldig(*bewijs)) {
            // The session was locked while the dialogs were open; the status stays.
            logger_->Info("[Pincode] Bewijs verlopen tijdens de aanvraag, radixId=" + id, waar);
            geef(nullptr);
            return;
        }
    } catch (...) {
        const auto e = std::current_exception();
        ZetStatus(FoutBijLaden(e));
        logger_->Fout("[Pincode] Kaartpoort mislukt, radixId=" + id, e, waar);
        geef(nullptr);
        return;
    }
    // The proof waits inside the callback of the reload. That reload swallows its errors, so a
    // side bar that fails to refresh does not cost the caller the proof.
    if (bewijs->HeeftMapOntgrendeld()) {
        // The side bar shows the charts of the folder that was just unlocked first.
        VerversZijbalkHoroscopen([klaar, bewijs] {
            if (klaar) klaar(bewijs);
        });
        return;
    }
    geef(std::move(bewijs));
}

void KaartToegangsPoort::VraagKaartToegangOpId(int radixId, std::function<void(Bewijs)> klaar)
{
    // With id 42 the chart is read first; if there is none, the caller gets null and no PIN
    // question is started. If it is found, VraagKaartToegang takes over, together with klaar.
    stappen_.Voer<std::shared_ptr<Radix>>(
        [radices = radices_, radixId](std::stop_token ct) { return radices->GetById(radixId, ct); },
        [this, radixId, klaar](std::shared_ptr<Radix> kaart) {
            if (!kaart) {
                // Passed as a function of the texts, so that both halves of the message follow the
                // language in use when it is shown.
                ZetStatus(FoutTekst([](const IAppStrings& t) {
                    return std::string(t.FoutBijLaden()) + ": " + std::string(t.MeldingNietGevonden());
                }));
                logger_->Waarschuwing("[Pincode] Kaart niet gevonden voor de poort, radixId=" +
                                      std::to_string(radixId));
                if (klaar) klaar(nullptr);
                return;
            }
            VraagKaartToegang(kaart, klaar);
        },
        [this, radixId, klaar](std::exception_ptr fout) {
            ZetStatus(FoutBijLaden(fout));
            logger_->Fout("[Pincode] Kaart lezen voor de poort mislukt, radixId=" + std::to_string(radixId), fout);
            if (klaar) klaar(nullptr);
        });
}

std::function<void(int, std::function<void(KaartToegangsPoort::Bewijs)>)> KaartToegangsPoort::ToegangOpIdFunctie()
{
    // The returned function can be kept by a screen that outlives the gate. The weak anchor is
    // tested before the gate is touched; once the gate is gone the caller gets null instead.
    std::weak_ptr<Anker> zwak = anker_;
    return [this, zwak](int radixId, std::function<void(Bewijs)> klaar) {
        if (!zwak.lock()) {
            if (klaar) klaar(nullptr);
            return;
        }
        VraagKaartToegangOpId(radixId, std::move(klaar));
    };
}

bool KaartToegangsPoort::IsBewijsVerlopen(const VrijgegevenKaart& bewijs) const
{
    return !orchestrator_->IsNogGeldig(bewijs);
}

void KaartToegangsPoort::HerstelNaVerlopenBewijs(std::function<void()> klaar)
{
    // One closure ends all three routes: no function given, a normal answer, and an exception
    // thrown at the call itself. When the gate no longer exists it does nothing, and klaar is not
    // called either.
    auto afronden = [this, zwak = std::weak_ptr<Anker>(anker_), klaar](std::exception_ptr fout) {
        if (!zwak.lock()) return;
        if (fout) logger_->Fout("[Pincode] Huidige moment tonen na een verlopen bewijs mislukt", fout);
        if (klaar) klaar();
    };
    if (!venster_.HuidigeMoment) {
        afronden(nullptr);
        return;
    }
    try {
        venster_.HuidigeMoment(afronden);
    } catch (...) {
        afronden(std::current_exception());
    }
}

void KaartToegangsPoort::WisActieveKaartAlsNietMeerToegankelijk(std::function<void()> klaar)
{
    // The proof is taken here, on the calling thread, and kept as the mark of which chart this
    // check is about. The worker then reads, and the verdict falls back on this thread.
    const Bewijs actief = venster_.ActieveKaart ? venster_.ActieveKaart() : nullptr;
    if (!actief) {
        if (klaar) klaar();
        return;
    }
    const int radixId = actief->KaartId();
    struct Gelezen {
        std::shared_ptr<Radix> Kaart;
        bool Bereikbaar = false;
    };
    // Compares the proof objects themselves, not the chart ids: the same chart opened again under
    // another proof also counts as a change.
    const auto nogActief = [this, actief] { return venster_.ActieveKaart && venster_.ActieveKaart() == actief; };
    const auto wis = [this, radixId] {
        logger_->Info("[Pincode] Actieve kaart niet meer toegankelijk na een mapwijziging, radixId=" +
                      std::to_string(radixId));
        if (venster_.WisActieveKaart) venster_.WisActieveKaart();
    };
    stappen_.Voer<Gelezen>(
        [radixId, radices = radices_, personen = personen_, mappen = mappen_,
         sessie = orchestrator_->Sessie()](std::stop_token ct) {
            // Read anew: a proof that lapsed with the folder change gives nothing of its chart.
            Gelezen g;
            g.Kaart = radices->GetById(radixId, ct);
            // A chart that no longer exists fails the first half and counts as unreachable, so it
            // is dropped just like one in a locked folder.
            g.Bereikbaar = g.Kaart && VrijgegevenKaart::IsToegankelijk(g.Kaart, radices, personen, mappen, sessie);
            return g;
        },
        [this, actief, klaar, nogActief, wis](Gelezen g) {
            // Another chart was opened (or this one closed) meanwhile: not this check's to judge.
            if (!nogActief()) {
                if (klaar) klaar();
                return;
            }
            if (!g.Bereikbaar) {
                wis();
            } else if (!orchestrator_->IsNogGeldig(*actief)) {
                // Still open to the session, but the change locked some folder and with it every
                // proof: without a new one the chart would stay named as active with nothing of
                // it to show, and every command on it would do nothing.
                VraagKaartToegang(g.Kaart, [this, nogActief, wis, klaar](Bewijs nieuw) {
                    // Asked a second time, because the PIN question leaves time in which another
                    // chart can become active; that one must be neither cleared nor given this
                    // proof.
                    if (nogActief()) {
                        if (!nieuw)
                            wis();
                        else if (venster_.VernieuwActieveKaart)
                            venster_.VernieuwActieveKaart(std::move(nieuw));
                    }
                    if (klaar) klaar();
                });
                // Here klaar belongs to the answer of the gate. Without this return it would run
                // at once and then again after the PIN question.
                return;
            }
            if (klaar) klaar();
        },
        [this, klaar, nogActief](std::exception_ptr fout) {
            // Not knowing counts as not reachable: after a failed read the chart is cleared, but
            // only if it is still the one that was checked.
            if (nogActief()) {
                logger_->Fout("[Pincode] Toegankelijkheid van de actieve kaart vaststellen mislukt; kaart gewist",
                              fout);
                if (venster_.WisActieveKaart) venster_.WisActieveKaart();
            }
            if (klaar) klaar();
        });
}

void KaartToegangsPoort::VerversZijbalkHoroscopen(std::function<void()> klaar)
{
    // Works like the closure in HerstelNaVerlopenBewijs. RondAanvraagAf hands over its proof in
    // klaar, so klaar must also run after a failed reload.
    auto afronden = [this, zwak = std::weak_ptr<Anker>(anker_), klaar](std::exception_ptr fout) {
        if (!zwak.lock()) return;
        if (fout) logger_->Fout("[Pincode] Zijbalk verversen na ontgrendelen mislukt", fout);
        if (klaar) klaar();
    };
    if (!venster_.HerlaadZijbalkHoroscopen) {
        afronden(nullptr);
        return;
    }
    try {
        venster_.HerlaadZijbalkHoroscopen(afronden);
    } catch (...) {
        afronden(std::current_exception());
    }
}

} // namespace vdv
