#pragma once

// Recomputes a stored composite or Davison chart from its two parent charts with the
// current settings and writes it back. The new values are computed into a copy of the
// chart, stored, and only then taken over by the chart object the proof holds, so a
// failed write leaves memory and database alike. Blocking: for a worker thread.

#include "core/base/Enum.h"
#include "core/interfaces/IRadixRepository.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/composiet/IComposietCalculator.h"
#include "services/settings/AppSettingsService.h"

#include <memory>
#include <optional>
#include <stop_token>

namespace vdv {

#define VDV_COMPOSIETHERSTELFOUT_LEDEN(X) X(GeenComposiet, 0) X(BronnenOntbreken, 1)
VDV_ENUM(ComposietHerstelFout, VDV_COMPOSIETHERSTELFOUT_LEDEN)

struct ComposietHerstelResultaat {
    bool Succes = false;
    std::shared_ptr<Radix> Bijgewerkt;
    std::optional<ComposietHerstelFout> Fout;

    static ComposietHerstelResultaat Gelukt(std::shared_ptr<Radix> kaart) { return {true, std::move(kaart), {}}; }
    static ComposietHerstelResultaat Mislukt(ComposietHerstelFout fout) { return {false, nullptr, fout}; }
    friend bool operator==(const ComposietHerstelResultaat&, const ComposietHerstelResultaat&) = default;
};

class IComposietHerstelService {
public:
    virtual ~IComposietHerstelService() = default;
    virtual ComposietHerstelResultaat Herstel(const std::shared_ptr<const VrijgegevenKaart>& vrijgegeven,
                                              std::stop_token ct = {}) = 0;
};

class ComposietHerstelService final : public IComposietHerstelService {
public:
    ComposietHerstelService(std::shared_ptr<IRadixRepository> radices, std::shared_ptr<IComposietCalculator> calculator,
                            std::shared_ptr<AppSettingsService> instellingen);

    // A null proof is an ArgumentNullFout "vrijgegeven", a lapsed one an ArgumentFout.
    // Calculator and repository failures and cancellation pass on.
    ComposietHerstelResultaat Herstel(const std::shared_ptr<const VrijgegevenKaart>& vrijgegeven,
                                      std::stop_token ct = {}) override;

private:
    std::shared_ptr<IRadixRepository> radices_;
    std::shared_ptr<IComposietCalculator> calculator_;
    std::shared_ptr<AppSettingsService> instellingen_;
};

} // namespace vdv
