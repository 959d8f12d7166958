#pragma once

// Whether a failure is a stop the caller asked for (GeannuleerdFout): the handlers of
// background work end silently on it and report every other failure.

#include "core/base/Fouten.h"

#include <exception>

namespace vdv {

inline bool IsGeannuleerd(const std::exception_ptr& fout) noexcept
{
    if (!fout) return false;
    try {
        std::rethrow_exception(fout);
    } catch (const GeannuleerdFout&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace vdv
