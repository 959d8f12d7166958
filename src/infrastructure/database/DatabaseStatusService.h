#pragma once

// The outcome of the database initialisation at start-up: status, last error and the
// path in use, for the repair window and the maintenance screens. One lock guards the
// three values, so Toestand never mixes two registrations.

#include "core/interfaces/IDatabaseStatusService.h"

#include <mutex>

namespace vdv {

class DatabaseStatusService final : public IDatabaseStatusService {
public:
    DatabaseStatus Status() override
    {
        std::lock_guard slot(slot_);
        return toestand_.Status;
    }
    std::exception_ptr LaatsteFout() override
    {
        std::lock_guard slot(slot_);
        return toestand_.LaatsteFout;
    }
    std::string HuidigPad() override
    {
        std::lock_guard slot(slot_);
        return toestand_.HuidigPad;
    }
    DatabaseToestand Toestand() override
    {
        std::lock_guard slot(slot_);
        return toestand_;
    }
    void Registreer(DatabaseStatus status, std::exception_ptr fout, std::string_view pad) override
    {
        std::lock_guard slot(slot_);
        toestand_ = DatabaseToestand{status, std::move(fout), std::string(pad)};
    }

private:
    std::mutex slot_;
    DatabaseToestand toestand_;
};

} // namespace vdv
