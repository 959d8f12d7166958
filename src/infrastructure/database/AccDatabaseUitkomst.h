#pragma once

// The acceptance build's database choice: the kind, the path to use (the shared path for
// SchemaTeOud and Onleesbaar) and the shared database's user version when it was read.

#include "infrastructure/database/AccDatabaseSoort.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace vdv {

struct AccDatabaseUitkomst {
    AccDatabaseSoort Soort = AccDatabaseSoort::Gedeeld;
    std::string DatabasePad;
    std::optional<std::int64_t> GedeeldeVersie;

    bool IsKopie() const noexcept { return Soort == AccDatabaseSoort::EigenNieuw || Soort == AccDatabaseSoort::Kopie; }
    bool MeldtKopie() const noexcept { return Soort == AccDatabaseSoort::Kopie; }
    bool WeigertHerstel() const noexcept { return Soort == AccDatabaseSoort::Kopie; }

    friend bool operator==(const AccDatabaseUitkomst&, const AccDatabaseUitkomst&) = default;

    friend std::ostream& operator<<(std::ostream& os, const AccDatabaseUitkomst& u)
    {
        os << "AccDatabaseUitkomst { Soort = " << u.Soort << ", DatabasePad = " << u.DatabasePad
           << ", GedeeldeVersie = ";
        if (u.GedeeldeVersie) os << *u.GedeeldeVersie;
        const auto vlag = [](bool b) { return b ? "True" : "False"; };
        return os << ", IsKopie = " << vlag(u.IsKopie()) << ", MeldtKopie = " << vlag(u.MeldtKopie())
                  << ", WeigertHerstel = " << vlag(u.WeigertHerstel()) << " }";
    }
    std::string ToString() const
    {
        std::ostringstream os;
        os << *this;
        return os.str();
    }
};

} // namespace vdv
