#pragma once

// The security session of one run: the folders whose PIN the user entered since the
// program started, and a generation that goes up whenever anything is locked again.
// Chart access proofs carry the generation they were issued under, so one lock makes
// every earlier proof lapse. Nothing of it is stored; the next run starts with every
// folder locked. Any thread may call it; the lock is held only for the set and the
// counter, and the log lines are written after it is released.

#include "core/interfaces/IBeveiligingSessie.h"
#include "core/interfaces/ISternwaldLogger.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_set>

namespace vdv {

class BeveiligingSessie final : public IBeveiligingSessie {
public:
    explicit BeveiligingSessie(std::shared_ptr<ISternwaldLogger> logger = nullptr);

    std::int64_t Generatie() override;
    bool IsOntgrendeld(int mapId) override;
    void Ontgrendel(int mapId) override;
    void Vergrendel(int mapId) override;
    void VergrendelAlles() override;

private:
    std::shared_ptr<ISternwaldLogger> logger_;
    std::mutex slot_;
    std::unordered_set<int> ontgrendeld_;
    std::int64_t generatie_ = 0;
};

} // namespace vdv
