#pragma once

// Persons of the user database. Every write marks the database as changed.

#include "core/models/entiteiten/Persoon.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vdv {

class IPersonRepository {
public:
    virtual ~IPersonRepository() = default;

    // Ordered by last name, then first name; each with its charts (by chart type name as
    // text, then newest first).
    virtual std::vector<std::shared_ptr<Persoon>> GetAll(std::stop_token ct = {}) = 0;

    // All persons in GetAll's order, for a list that shows persons and not their charts: an
    // implementation may leave their charts out (the database reads none). This default is
    // GetAll's list.
    virtual std::vector<std::shared_ptr<Persoon>> GetAllZonderHoroscopen(std::stop_token ct = {}) { return GetAll(ct); }

    // The first `hoogstens` persons of one folder (none: those without a folder) in GetAll's
    // order, their charts left out as GetAllZonderHoroscopen may. This default takes them
    // from GetAll's list.
    virtual std::vector<std::shared_ptr<Persoon>> GetByMap(std::optional<int> mapId, std::size_t hoogstens,
                                                           std::stop_token ct = {})
    {
        std::vector<std::shared_ptr<Persoon>> uit;
        for (auto& p : GetAll(ct)) {
            if (uit.size() >= hoogstens) break;
            if (p && p->MapId == mapId) uit.push_back(std::move(p));
        }
        return uit;
    }

    // The person with its charts; null when there is none.
    virtual std::shared_ptr<Persoon> GetById(int id, std::stop_token ct = {}) = 0;

    // Stores a new person and returns it with the Id the database assigned.
    virtual std::shared_ptr<Persoon> Add(std::shared_ptr<Persoon> persoon, std::stop_token ct = {}) = 0;

    // A new person with its first chart, in one transaction: either both are stored or
    // neither is. The chart's PersoonId becomes the person's new Id; both get their Ids and
    // the chart is added to the person's charts.
    virtual std::shared_ptr<Persoon> AddMetKaart(std::shared_ptr<Persoon> persoon, std::shared_ptr<Radix> kaart,
                                                 std::stop_token ct = {}) = 0;

    // Writes the name parts, notes, folder and the missing-time mark; neither the creation
    // moment nor the charts.
    virtual void Update(const Persoon& persoon, std::stop_token ct = {}) = 0;

    // Removes the notes of the person's charts, the charts and the person, then repairs
    // references to removed charts and compacts the database so no readable remains of
    // the deleted rows stay behind.
    virtual void Delete(int id, std::stop_token ct = {}) = 0;

    // The number of persons. This default counts GetAll's list; a database implementation
    // counts in the database.
    virtual int Count(std::stop_token ct = {}) { return static_cast<int>(GetAll(ct).size()); }
};

} // namespace vdv
