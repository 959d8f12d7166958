#pragma once

// A consistent snapshot of the database status service: the status, the error that led
// to it (may be null) and the path of the database file it refers to.

#include "core/base/Record.h"
#include "core/enums/DatabaseStatus.h"

#include <cstddef>
#include <exception>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace vdv {

struct DatabaseToestand {
    DatabaseStatus Status = DatabaseStatus::Ok;
    std::exception_ptr LaatsteFout; // compared by instance
    std::string HuidigPad;

    static constexpr std::string_view RecordNaam = "DatabaseToestand";

    friend bool operator==(const DatabaseToestand& a, const DatabaseToestand& b)
    {
        return a.Status == b.Status && a.LaatsteFout == b.LaatsteFout && a.HuidigPad == b.HuidigPad;
    }

    // std::exception_ptr exposes no address to hash; leaving it out keeps the hash in
    // agreement with equality.
    friend std::size_t HashWaarde(const DatabaseToestand& t)
    {
        std::size_t seed = std::hash<std::string_view>{}(RecordNaam);
        seed = record::Combineer(seed, record::VeldHash(t.Status));
        return record::Combineer(seed, std::hash<std::string>{}(t.HuidigPad));
    }

    // The error prints as its message.
    friend std::ostream& operator<<(std::ostream& os, const DatabaseToestand& t)
    {
        os << RecordNaam << " { Status = " << t.Status << ", LaatsteFout = ";
        if (t.LaatsteFout) {
            try {
                std::rethrow_exception(t.LaatsteFout);
            } catch (const std::exception& e) {
                os << e.what();
            } catch (...) {
                os << '?';
            }
        }
        return os << ", HuidigPad = " << t.HuidigPad << " }";
    }

    std::string ToString() const
    {
        std::ostringstream os;
        os << *this;
        return os.str();
    }
};

} // namespace vdv
