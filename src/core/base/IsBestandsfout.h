#pragma once

// Whether a failure is one of the file itself: it could not be read or written (IoFout,
// SQLite errors included), the file system refused or failed (filesystem_error, access
// refusals included), or its content could not be read (FormaatFout, JSON errors
// included). These are the failures that file-handling code absorbs and logs; anything
// else (a cancellation, a programming error) goes on to the caller.

#include "core/base/Fouten.h"

#include <exception>
#include <filesystem>

namespace vdv {

inline bool IsBestandsfout(const std::exception& e) noexcept
{
    if (dynamic_cast<const GeannuleerdFout*>(&e) != nullptr) return false;
    return dynamic_cast<const IoFout*>(&e) != nullptr || dynamic_cast<const FormaatFout*>(&e) != nullptr ||
           dynamic_cast<const std::filesystem::filesystem_error*>(&e) != nullptr;
}

inline bool IsBestandsfout(const std::exception_ptr& fout) noexcept
{
    if (!fout) return false;
    try {
        std::rethrow_exception(fout);
    } catch (const std::exception& e) {
        return IsBestandsfout(e);
    } catch (...) {
        return false;
    }
}

} // namespace vdv
