#pragma once

// The one row of master-password settings, table BeveiligingInstellingen. Upsert updates
// the first row or inserts one (its Id and creation time then come from the table); the
// object's own Id and creation time are never written.

#include "core/interfaces/IBeveiligingRepository.h"
#include "core/interfaces/IDatabaseWijzigingTracker.h"
#include "core/interfaces/IDbConnectionFactory.h"

#include <memory>

namespace vdv {

class BeveiligingRepository final : public IBeveiligingRepository {
public:
    explicit BeveiligingRepository(std::shared_ptr<IDbConnectionFactory> factory,
                                   std::shared_ptr<IDatabaseWijzigingTracker> tracker = nullptr);

    std::shared_ptr<BeveiligingInstellingen> Get(std::stop_token ct = {}) override;
    void Upsert(const BeveiligingInstellingen& instellingen, std::stop_token ct = {}) override;
    std::shared_ptr<BeveiligingInstellingen>
    WerkMasterStandBij(const std::function<void(BeveiligingInstellingen&)>& wijzig, std::stop_token ct = {}) override;
    void Verwijder(std::stop_token ct = {}) override;

private:
    std::shared_ptr<IDbConnectionFactory> factory_;
    std::shared_ptr<IDatabaseWijzigingTracker> tracker_;
};

} // namespace vdv
