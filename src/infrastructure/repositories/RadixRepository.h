#pragma once

// The charts of persons, table Horoscopen, mapped by RadixMapper. Every operation opens
// its own connection; every write that changed a row marks the change tracker.
//
// Queries by person list the charts by stored type name as text ("Combine" before
// "Composiet" before "Geboortekaart"), then newest first; GetByType matches the stored
// name exactly, so a row whose type text is unknown (and reads as Geboortekaart) is not
// found under Geboortekaart.

#include "core/interfaces/IDatabaseWijzigingTracker.h"
#include "core/interfaces/IDbConnectionFactory.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <memory>

namespace vdv {

class RadixRepository final : public IRadixRepository {
public:
    // `logger` receives the lines about unreadable cells and skipped rows (null discards
    // them).
    explicit RadixRepository(std::shared_ptr<IDbConnectionFactory> factory,
                             std::shared_ptr<IDatabaseWijzigingTracker> tracker = nullptr,
                             std::shared_ptr<ISternwaldLogger> logger = nullptr);

    std::vector<std::shared_ptr<Radix>> GetByPerson(int personId, std::stop_token ct = {}) override;
    std::vector<std::shared_ptr<Radix>> GetByType(ChartType type, std::stop_token ct = {}) override;
    std::shared_ptr<Radix> GetById(int id, std::stop_token ct = {}) override;
    std::shared_ptr<Radix> Add(std::shared_ptr<Radix> chart, std::stop_token ct = {}) override;
    // Writes all 28 stored columns. A chart without rulership override whose row holds
    // an override text that cannot be read keeps that text: it was the user's, and it
    // is only replaced by a new override. Likewise a chart whose creation date could not
    // be read (AangemaaktOp the minimum date-time) keeps the stored text.
    void Update(const Radix& chart, std::stop_token ct = {}) override;
    // Removes the chart's notes and the chart in one transaction and clears every
    // parent reference to a chart that no longer exists.
    void Delete(int id, std::stop_token ct = {}) override;

    // The insert on an open connection (inside the caller's transaction, if any); sets the Id.
    static void VoerInsertUit(const IDbVerbinding& conn, Radix& chart);

    // The chart query by person (also used by the person store).
    static std::vector<std::shared_ptr<Radix>> LeesVanPersoon(const IDbVerbinding& conn, int personId,
                                                              ISternwaldLogger* logger);

private:
    std::shared_ptr<IDbConnectionFactory> factory_;
    std::shared_ptr<IDatabaseWijzigingTracker> tracker_;
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
