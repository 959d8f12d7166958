#pragma once

// The outcome of opening the user database at start-up, for the repair window and the
// maintenance screens. Every member takes the service's lock, so Toestand never mixes
// two registrations. Initially Ok, no error and an empty path.

#include "core/enums/DatabaseStatus.h"
#include "core/interfaces/DatabaseToestand.h"

#include <exception>
#include <string>
#include <string_view>

namespace vdv {

class IDatabaseStatusService {
public:
    virtual ~IDatabaseStatusService() = default;

    virtual DatabaseStatus Status() = 0;
    virtual std::exception_ptr LaatsteFout() = 0;
    virtual std::string HuidigPad() = 0;
    virtual DatabaseToestand Toestand() = 0;

    // Replaces all three at once.
    virtual void Registreer(DatabaseStatus status, std::exception_ptr fout, std::string_view pad) = 0;
};

} // namespace vdv
