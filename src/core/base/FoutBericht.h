#pragma once

#include <exception>
#include <string>

namespace vdv {

// The message of a caught error for a log line or a status text.
inline std::string FoutBericht(const std::exception_ptr& fout)
{
    try {
        std::rethrow_exception(fout);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "onbekende fout";
    }
}

} // namespace vdv
