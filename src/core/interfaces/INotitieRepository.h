#pragma once

// Notes on charts. Every write marks the database as changed.

#include "core/models/entiteiten/Notitie.h"

#include <memory>
#include <stop_token>
#include <vector>

namespace vdv {

class INotitieRepository {
public:
    virtual ~INotitieRepository() = default;

    // Newest first: by creation moment, then by Id, both descending.
    virtual std::vector<std::shared_ptr<Notitie>> GetByRadix(int radixId, std::stop_token ct = {}) = 0;

    // Stores a new note and returns it with its new Id.
    virtual std::shared_ptr<Notitie> Add(std::shared_ptr<Notitie> notitie, std::stop_token ct = {}) = 0;

    // Writes text, title and last-edit moment.
    virtual void Update(const Notitie& notitie, std::stop_token ct = {}) = 0;

    virtual void Delete(int id, std::stop_token ct = {}) = 0;
};

} // namespace vdv
