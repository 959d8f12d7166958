#pragma once

// The process-wide flag "the user database was written in this run". Set by every store
// write that changed a row, read by the exit backup; never reset.

#include "core/interfaces/IDatabaseWijzigingTracker.h"

#include <atomic>

namespace vdv {

class DatabaseWijzigingTracker final : public IDatabaseWijzigingTracker {
public:
    bool IsGewijzigd() override { return gewijzigd_.load(std::memory_order_acquire); }
    void MarkeerGewijzigd() override { gewijzigd_.store(true, std::memory_order_release); }

private:
    std::atomic<bool> gewijzigd_{false};
};

} // namespace vdv
