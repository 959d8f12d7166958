/*
 * Guards a folder choice with a PIN question. Gekozen accepts a folder that is not locked at once
 * and hands a locked one to Vraag, which verifies the PIN in the background and reports through
 * the callbacks. Both keep vorige_, the folder a refusal returns to, and bezig_, which allows one
 * question at a time.
 */
#include "desktop/invoer/MapPincodeKeuze.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/scherm/InvoerHulp.h"

#include <utility>

namespace vdv {

MapPincodeKeuze::MapPincodeKeuze(ITaakUitvoerder& uitvoerder, std::shared_ptr<IPincodeDialogService> pincode,
                                 std::shared_ptr<IBeveiligingSessie> sessie, std::shared_ptr<ISternwaldLogger> logger,
                                 std::string foutRegel, Gevolgen gevolgen)
    : pincode_(std::move(pincode)), sessie_(std::move(sessie)), logger_(NullSternwaldLogger::OfNull(std::move(logger))),
      foutRegel_(std::move(foutRegel)), gevolgen_(std::move(gevolgen)), vraag_(uitvoerder)
{
}

void MapPincodeKeuze::Gekozen(std::shared_ptr<PersoonMap> map)
{
    if (!InvoerHulp::IsVergrendeld(map, sessie_)) {
        vorige_ = std::move(map);
        if (gevolgen_.Vastgesteld) gevolgen_.Vastgesteld();
        return;
    }
    if (bezig_) {
        gevolgen_.Terug(vorige_);
        return;
    }
    Vraag(std::move(map));
}

void MapPincodeKeuze::Vraag(std::shared_ptr<PersoonMap> map)
{
    // Set before the callback, so that a screen reading IsBezig() there already sees the question
    // as open.
    bezig_ = true;
    if (gevolgen_.VraagGewijzigd) gevolgen_.VraagGewijzigd();
    // The work captures the service and the folder by shared pointer and does not touch this
    // object's members.
    vraag_.Start<bool>([pincode = pincode_, map](std::stop_token ct) { return pincode->VerifieerPincode(*map, ct); },
                       [this, map](bool geopend) {
                           bezig_ = false;
                           if (geopend) {
                               vorige_ = map;
                               // vorige_ is already the new folder here, and Vastgesteld follows
                               // only after the screen has rebuilt its list.
                               gevolgen_.Geopend(map);
                               if (gevolgen_.Vastgesteld) gevolgen_.Vastgesteld();
                           } else {
                               gevolgen_.Terug(vorige_);
                           }
                       },
                       [this](std::exception_ptr fout) {
                           bezig_ = false;
                           logger_->Fout(foutRegel_, fout);
                           if (gevolgen_.VraagGewijzigd) gevolgen_.VraagGewijzigd();
                       });
}

} // namespace vdv
