#pragma once

// A value in one row that the mapping cannot use: an integer beyond 32 bits, a date-time
// text that does not read, a NULL where a value belongs. Such a value is the row's
// problem, not the database's: the stores skip or flag that one row (and log it under
// "[DB]") and go on with the others, so one damaged row never makes a whole list
// unreadable. Database failures and cancellations are not of this kind.

#include "core/base/Fouten.h"

#include <exception>
#include <string>

namespace vdv {

class RijFout {
public:
    RijFout() = delete;

    static bool IsOnleesbareWaarde(const std::exception& e) noexcept
    {
        return dynamic_cast<const OverloopFout*>(&e) != nullptr || dynamic_cast<const FormaatFout*>(&e) != nullptr ||
               dynamic_cast<const ArgumentFout*>(&e) != nullptr;
    }

    // Runs `lees`; an unusable value gives its message through `fout` and false.
    template <class F> static bool Probeer(F&& lees, std::string& fout)
    {
        try {
            lees();
            return true;
        } catch (const std::exception& e) {
            if (!IsOnleesbareWaarde(e)) throw;
            fout = e.what();
            return false;
        }
    }
};

} // namespace vdv
