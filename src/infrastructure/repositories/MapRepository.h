#pragma once

// The folders of persons, table Mappen. Folders nest through ParentMapId; a folder's PIN
// lock lives in its row and is persisted as the record holds it.
//
// Update refuses a parent that would make a cycle (the folder itself or one of its own
// subfolders) with ArgumentFout naming "map", and changes nothing then.
//
// Delete removes the whole subtree in one immediate transaction, depth first (each
// subtree before its parent; within a folder the notes, charts, persons, then the
// folder row), so databases with and without the cascading foreign keys end alike. A
// folder met twice (a cycle already stored) or a nesting deeper than 100 levels fails
// the deletion, which is then rolled back and logged under "[DB]". After a commit that
// removed the folder, the file is compacted.

#include "core/interfaces/IDatabaseWijzigingTracker.h"
#include "core/interfaces/IDbConnectionFactory.h"
#include "core/interfaces/IMapRepository.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <memory>
#include <unordered_set>

namespace vdv {

class MapRepository final : public IMapRepository {
public:
    static constexpr int MaxNiveaus = 100;

    explicit MapRepository(std::shared_ptr<IDbConnectionFactory> factory,
                           std::shared_ptr<ISternwaldLogger> logger = nullptr,
                           std::shared_ptr<IDatabaseWijzigingTracker> tracker = nullptr);

    std::vector<std::shared_ptr<PersoonMap>> GetAll(std::stop_token ct = {}) override;
    std::shared_ptr<PersoonMap> GetById(int id, std::stop_token ct = {}) override;
    std::shared_ptr<PersoonMap> Add(std::shared_ptr<PersoonMap> map, std::stop_token ct = {}) override;
    void Update(const PersoonMap& map, std::stop_token ct = {}) override;
    std::shared_ptr<PersoonMap> WerkPincodeStandBij(int id, const std::function<void(PersoonMap&)>& wijzig,
                                                    std::stop_token ct = {}) override;
    void Delete(int id, std::stop_token ct = {}) override;

    // One folder with its subtree, inside the caller's transaction; the number of Mappen
    // rows removed for the folder itself (0 or 1).
    static int VerwijderMapRecursief(const IDbVerbinding& conn, int id, int niveau, std::unordered_set<int>& bezocht);

private:
    std::shared_ptr<IDbConnectionFactory> factory_;
    std::shared_ptr<ISternwaldLogger> logger_;
    std::shared_ptr<IDatabaseWijzigingTracker> tracker_;
};

} // namespace vdv
