#pragma once

// Charts of the user database. Every write marks the database as changed.

#include "core/enums/ChartType.h"
#include "core/models/entiteiten/Radix.h"

#include <memory>
#include <stop_token>
#include <vector>

namespace vdv {

class IRadixRepository {
public:
    virtual ~IRadixRepository() = default;

    // Ordered by the stored name of the chart type as text, then newest first.
    virtual std::vector<std::shared_ptr<Radix>> GetByPerson(int personId, std::stop_token ct = {}) = 0;

    // Newest first.
    virtual std::vector<std::shared_ptr<Radix>> GetByType(ChartType type, std::stop_token ct = {}) = 0;

    // Null when there is none.
    virtual std::shared_ptr<Radix> GetById(int id, std::stop_token ct = {}) = 0;

    // Stores a new chart and returns it with its new Id.
    virtual std::shared_ptr<Radix> Add(std::shared_ptr<Radix> chart, std::stop_token ct = {}) = 0;

    // Writes all stored fields.
    virtual void Update(const Radix& chart, std::stop_token ct = {}) = 0;

    // Removes the chart's notes and the chart, then clears every parent reference to a
    // chart that no longer exists; labels and place names of child charts stay.
    virtual void Delete(int id, std::stop_token ct = {}) = 0;
};

} // namespace vdv
