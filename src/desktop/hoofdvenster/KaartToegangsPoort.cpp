#include "desktop/hoofdvenster/KaartToegangsPoort.h"

#include "core/base/FoutBericht.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <string>

namespace vdv {

namespace {

QString FoutBijLaden(std::string_view detail)
{
    return QTekst(std::string(LocalizedViewModel::Teksten().FoutBijLaden()) + ": " + std::string(detail));
}

} // namespace

KaartToegangsPoort::KaartToegangsPoort(std::shared_ptr<ISecurityOrchestrator> orchestrator,
                                       std::shared_ptr<IRadixRepository> radices,
                                       std::shared_ptr<IPersonRepository> personen,
                                       std::shared_ptr<IMapRepository> mappen, std::shared_ptr<ISternwaldLogger> logger,
                                       ITaakUitvoerder& uitvoerder, Venster venster)
    : orchestrator_(std::move(orchestrator)), radices_(std::move(radices)), personen_(std::move(personen)),
      mappen_(std::move(mappen)), logger_(NullSternwaldLogger::OfNull(std::move(logger))), uitvoerder_(uitvoerder),
      venster_(std::move(venster))
{
}

KaartToegangsPoort::~KaartToegangsPoort() = default;

void KaartToegangsPoort::OpAchtergrond(std::function<std::function<void()>()> werk)
{
    std::weak_ptr<Anker> zwak = anker_;
    uitvoerder_.Voer([werk = std::move(werk), zwak] {
        auto terug = werk();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [zwak, terug = std::move(terug)] {
                // The gate goes with its main window; what was under way then is dropped.
                if (zwak.lock() && terug) terug();
            },
            Qt::QueuedConnection);
    });
}

void KaartToegangsPoort::ZetStatus(const QString& tekst) const
{
    if (venster_.ZetStatus) venster_.ZetStatus(tekst);
}

void KaartToegangsPoort::VraagKaartToegang(std::shared_ptr<Radix> kaart, std::function<void(Bewijs)> klaar)
{
    // The log lines name this operation, also those written when the answer is back.
    const auto waar = std::source_location::current();
    OpAchtergrond(
        [this, orchestrator = orchestrator_, kaart, klaar = std::move(klaar), waar]() -> std::function<void()> {
            Bewijs bewijs;
            std::exception_ptr fout;
            try {
                bewijs = orchestrator->VraagKaartToegang(kaart);
            } catch (...) {
                fout = std::current_exception();
            }
            return [this, kaart, bewijs, fout, klaar, waar] { RondAanvraagAf(kaart, bewijs, fout, klaar, waar); };
        });
}

void KaartToegangsPoort::RondAanvraagAf(const std::shared_ptr<Radix>& kaart, Bewijs bewijs, std::exception_ptr fout,
                                        std::function<void(Bewijs)> klaar, std::source_location waar)
{
    auto geef = [&klaar](Bewijs b) {
        if (klaar) klaar(std::move(b));
    };
    const std::string id = kaart ? std::to_string(kaart->Id) : std::string("?");
    try {
        if (fout) std::rethrow_exception(fout);
        if (!bewijs) {
            logger_->Info("[Pincode] Navigatie geblokkeerd, radixId=" + id, waar);
            ZetStatus(QTekst(LocalizedViewModel::Teksten().FoutPincodeNietBevestigd()));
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
        ZetStatus(FoutBijLaden(FoutBericht(e)));
        logger_->Fout("[Pincode] Kaartpoort mislukt, radixId=" + id, e, waar);
        geef(nullptr);
        return;
    }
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
    OpAchtergrond([this, radices = radices_, radixId, klaar = std::move(klaar)]() -> std::function<void()> {
        std::shared_ptr<Radix> kaart;
        std::exception_ptr fout;
        try {
            kaart = radices->GetById(radixId);
        } catch (...) {
            fout = std::current_exception();
        }
        return [this, radixId, kaart, fout, klaar] {
            if (fout) {
                ZetStatus(FoutBijLaden(FoutBericht(fout)));
                logger_->Fout("[Pincode] Kaart lezen voor de poort mislukt, radixId=" + std::to_string(radixId), fout);
                if (klaar) klaar(nullptr);
                return;
            }
            if (!kaart) {
                ZetStatus(FoutBijLaden(LocalizedViewModel::Teksten().MeldingNietGevonden()));
                logger_->Waarschuwing("[Pincode] Kaart niet gevonden voor de poort, radixId=" +
                                      std::to_string(radixId));
                if (klaar) klaar(nullptr);
                return;
            }
            VraagKaartToegang(kaart, klaar);
        };
    });
}

std::function<void(int, std::function<void(KaartToegangsPoort::Bewijs)>)> KaartToegangsPoort::ToegangOpIdFunctie()
{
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
    const Bewijs actief = venster_.ActieveKaart ? venster_.ActieveKaart() : nullptr;
    if (!actief) {
        if (klaar) klaar();
        return;
    }
    const int radixId = actief->KaartId();
    OpAchtergrond([this, actief, radixId, klaar, radices = radices_, personen = personen_, mappen = mappen_,
                   sessie = orchestrator_->Sessie()]() -> std::function<void()> {
        std::shared_ptr<Radix> kaart;
        bool bereikbaar = false;
        std::exception_ptr fout;
        try {
            // Read anew: a proof that lapsed with the folder change gives nothing of its chart.
            kaart = radices->GetById(radixId);
            bereikbaar = kaart && VrijgegevenKaart::IsToegankelijk(kaart, radices, personen, mappen, sessie);
        } catch (...) {
            fout = std::current_exception();
        }
        return [this, actief, radixId, kaart, bereikbaar, fout, klaar] {
            const auto nogActief = [this, actief] {
                return venster_.ActieveKaart && venster_.ActieveKaart() == actief;
            };
            const auto wis = [this, radixId] {
                logger_->Info("[Pincode] Actieve kaart niet meer toegankelijk na een mapwijziging, radixId=" +
                              std::to_string(radixId));
                if (venster_.WisActieveKaart) venster_.WisActieveKaart();
            };
            // Another chart was opened (or this one closed) meanwhile: not this check's to judge.
            if (!nogActief()) {
                if (klaar) klaar();
                return;
            }
            if (fout) {
                logger_->Fout("[Pincode] Toegankelijkheid van de actieve kaart vaststellen mislukt; kaart gewist",
                              fout);
                if (venster_.WisActieveKaart) venster_.WisActieveKaart();
            } else if (!bereikbaar) {
                wis();
            } else if (!orchestrator_->IsNogGeldig(*actief)) {
                // Still open to the session, but the change locked some folder and with it every
                // proof: without a new one the chart would stay named as active with nothing of
                // it to show, and every command on it would do nothing.
                VraagKaartToegang(kaart, [this, nogActief, wis, klaar](Bewijs nieuw) {
                    if (nogActief()) {
                        if (!nieuw)
                            wis();
                        else if (venster_.VernieuwActieveKaart)
                            venster_.VernieuwActieveKaart(std::move(nieuw));
                    }
                    if (klaar) klaar();
                });
                return;
            }
            if (klaar) klaar();
        };
    });
}

void KaartToegangsPoort::VerversZijbalkHoroscopen(std::function<void()> klaar)
{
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
