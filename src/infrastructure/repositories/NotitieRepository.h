#pragma once

// The dated notes of charts, table Logboeknotities. Every operation opens its own
// connection; every write that changed a row marks the change tracker (when given).

#include "core/interfaces/IDatabaseWijzigingTracker.h"
#include "core/interfaces/IDbConnectionFactory.h"
#include "core/interfaces/INotitieRepository.h"

#include <memory>

namespace vdv {

class NotitieRepository final : public INotitieRepository {
public:
    explicit NotitieRepository(std::shared_ptr<IDbConnectionFactory> factory,
                               std::shared_ptr<IDatabaseWijzigingTracker> tracker = nullptr);

    std::vector<std::shared_ptr<Notitie>> GetByRadix(int radixId, std::stop_token ct = {}) override;
    // A note whose creation moment is unset (the minimum date-time) gets the current
    // UTC time, on the object too.
    std::shared_ptr<Notitie> Add(std::shared_ptr<Notitie> notitie, std::stop_token ct = {}) override;
    // Writes text, title and last-edit moment; the caller stamps the last edit.
    void Update(const Notitie& notitie, std::stop_token ct = {}) override;
    void Delete(int id, std::stop_token ct = {}) override;

private:
    std::shared_ptr<IDbConnectionFactory> factory_;
    std::shared_ptr<IDatabaseWijzigingTracker> tracker_;
};

} // namespace vdv
