#pragma once

// The persons, table Personen; each read person comes with its charts. Every operation
// opens its own connection; every write that changed a row marks the change tracker.
//
// GetAll reads the whole list in two queries (persons by surname then first name,
// byte-wise; then all charts) and joins them in memory. One damaged row never makes the
// list unreadable: a chart cell with unreadable JSON is read as described in RadixMapper,
// a person or chart row with another unusable value is skipped or flagged (PersoonMapper,
// RadixMapper), each logged under "[DB]".
//
// GetAllZonderHoroscopen and GetByMap read the persons alone, in one query, for the lists
// that show names: no chart is read.
//
// Delete removes, in one immediate transaction, the notes on the person's charts, the
// charts, the dangling references to them (WeesRadixOpruiming) and the person; then it
// compacts the file so the removed personal data does not linger in it.

#include "core/interfaces/IDatabaseWijzigingTracker.h"
#include "core/interfaces/IDbConnectionFactory.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <memory>

namespace vdv {

class PersonRepository final : public IPersonRepository {
public:
    explicit PersonRepository(std::shared_ptr<IDbConnectionFactory> factory,
                              std::shared_ptr<IDatabaseWijzigingTracker> tracker = nullptr,
                              std::shared_ptr<ISternwaldLogger> logger = nullptr);

    std::vector<std::shared_ptr<Persoon>> GetAll(std::stop_token ct = {}) override;
    std::vector<std::shared_ptr<Persoon>> GetAllZonderHoroscopen(std::stop_token ct = {}) override;
    std::vector<std::shared_ptr<Persoon>> GetByMap(std::optional<int> mapId, std::size_t hoogstens,
                                                   std::stop_token ct = {}) override;
    std::shared_ptr<Persoon> GetById(int id, std::stop_token ct = {}) override;
    std::shared_ptr<Persoon> Add(std::shared_ptr<Persoon> persoon, std::stop_token ct = {}) override;
    std::shared_ptr<Persoon> AddMetKaart(std::shared_ptr<Persoon> persoon, std::shared_ptr<Radix> kaart,
                                         std::stop_token ct = {}) override;
    void Update(const Persoon& persoon, std::stop_token ct = {}) override;
    void Delete(int id, std::stop_token ct = {}) override;
    int Count(std::stop_token ct = {}) override;

    // The insert on an open connection (inside the caller's transaction, if any).
    static void VoerInsertUit(const IDbVerbinding& conn, Persoon& persoon);

private:
    std::shared_ptr<IDbConnectionFactory> factory_;
    std::shared_ptr<IDatabaseWijzigingTracker> tracker_;
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
