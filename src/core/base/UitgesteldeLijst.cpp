/*
 * Hashes a field's address onto one of 61 static mutexes, so different fields can share one.
 */
#include "core/base/UitgesteldeLijst.h"

#include <array>
#include <functional>

namespace vdv::uitgesteld {

std::mutex& SlotVoor(const void* veld) noexcept
{
    static std::array<std::mutex, 61> sloten;
    return sloten[std::hash<const void*>{}(veld) % sloten.size()];
}

} // namespace vdv::uitgesteld
