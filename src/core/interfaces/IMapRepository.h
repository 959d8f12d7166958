#pragma once

// Folders of the user database. Every write marks the database as changed.

#include "core/models/entiteiten/PersoonMap.h"

#include <functional>
#include <memory>
#include <stop_token>
#include <vector>

namespace vdv {

class IMapRepository {
public:
    virtual ~IMapRepository() = default;

    // Ordered by name.
    virtual std::vector<std::shared_ptr<PersoonMap>> GetAll(std::stop_token ct = {}) = 0;

    // Null when there is none.
    virtual std::shared_ptr<PersoonMap> GetById(int id, std::stop_token ct = {}) = 0;

    // Stores a new folder and returns it with its new Id.
    virtual std::shared_ptr<PersoonMap> Add(std::shared_ptr<PersoonMap> map, std::stop_token ct = {}) = 0;

    // Writes name, parent, PIN hash, failure count and lock end.
    virtual void Update(const PersoonMap& map, std::stop_token ct = {}) = 0;

    // Reads the folder, lets `wijzig` change it and writes its PIN failure count and lock
    // end, all in one write transaction, so a change made meanwhile by another writer is
    // neither lost nor overwritten. Returns the folder as written; null, with nothing
    // written, when there is no such folder.
    virtual std::shared_ptr<PersoonMap> WerkPincodeStandBij(int id, const std::function<void(PersoonMap&)>& wijzig,
                                                            std::stop_token ct = {}) = 0;

    // Removes the folder with everything under it (sub-folders recursively, their persons,
    // charts and notes), then repairs references to removed charts and compacts the
    // database. On failure everything is rolled back and the error logged under "[DB]".
    virtual void Delete(int id, std::stop_token ct = {}) = 0;
};

} // namespace vdv
