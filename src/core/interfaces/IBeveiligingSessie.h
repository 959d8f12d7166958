#pragma once

// Which PIN-locked folders were unlocked in this run. Held in memory only: a new run
// starts with every folder locked. Implementations serialise all members with one lock.

#include <cstdint>

namespace vdv {

class IBeveiligingSessie {
public:
    virtual ~IBeveiligingSessie() = default;

    // Goes up by one on every Vergrendel and VergrendelAlles (also when nothing was
    // unlocked), never on Ontgrendel; callers compare it with a value they kept.
    virtual std::int64_t Generatie() = 0;

    virtual bool IsOntgrendeld(int mapId) = 0;

    // Logs "[Pincode] Sessie-ontgrendeld, mapId=<id>".
    virtual void Ontgrendel(int mapId) = 0;

    // Logs "[Pincode] Sessie-vergrendeld, mapId=<id>" when the folder had been unlocked.
    virtual void Vergrendel(int mapId) = 0;

    // Logs "[Pincode] Sessie volledig vergrendeld (was: <n> ontgrendeld)".
    virtual void VergrendelAlles() = 0;
};

} // namespace vdv
