#pragma once

// The chart access gate as the main window and its screens see it (KaartToegangsPoort is
// the program's): every operation is called on the user-interface thread and answers
// through its callback on that thread.

#include "core/models/entiteiten/Radix.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <functional>
#include <memory>

namespace vdv {

class IKaartPoort {
public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;

    virtual ~IKaartPoort() = default;

    // A proof, or null after a refusal, a failure or a lapse during the request; never an
    // error.
    virtual void VraagKaartToegang(std::shared_ptr<Radix> kaart, std::function<void(Bewijs)> klaar) = 0;
    virtual void VraagKaartToegangOpId(int radixId, std::function<void(Bewijs)> klaar) = 0;
    virtual bool IsBewijsVerlopen(const VrijgegevenKaart& bewijs) const = 0;
    virtual void HerstelNaVerlopenBewijs(std::function<void()> klaar) = 0;
    virtual void WisActieveKaartAlsNietMeerToegankelijk(std::function<void()> klaar) = 0;
    virtual void VerversZijbalkHoroscopen(std::function<void()> klaar) = 0;
};

} // namespace vdv
