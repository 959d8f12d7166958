#pragma once

// The message a screen shows for a restore that failed. When the copy of the current
// database could not be made, the restore stopped before anything was replaced, and the
// message says so in the user's language; any other failure is the general message with
// what went wrong on the next line: the refusal's kind (a damaged backup, a file in use, ...)
// in the user's language, or that the log file holds the details. The failure's own message
// is for the log only.

#include "localization/IAppStrings.h"

#include <exception>
#include <string>

namespace vdv {

class HerstelFoutMelding {
public:
    HerstelFoutMelding() = delete;

    static std::string Voor(const IAppStrings& teksten, const std::exception_ptr& fout);
};

} // namespace vdv
