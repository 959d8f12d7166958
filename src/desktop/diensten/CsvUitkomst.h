#pragma once

// How a CSV export went, as its screen's status line tells it: written (where), cancelled
// (nothing to say), or failed (the file and the system's reason, or the screen's own
// sentence for another failure). Made from a plain yes or no for a caller that knows no more.

#include "localization/IAppStrings.h"

#include <exception>
#include <optional>
#include <string>

namespace vdv {

struct CsvUitkomst {
    bool Gelukt = true;
    // The file written; none when the user cancelled (or the caller does not say).
    std::optional<std::string> Pad;
    std::exception_ptr Fout;

    CsvUitkomst(bool gelukt = true) : Gelukt(gelukt) {} // NOLINT(google-explicit-constructor)
    static CsvUitkomst Geschreven(std::string pad)
    {
        CsvUitkomst u;
        u.Pad = std::move(pad);
        return u;
    }
    static CsvUitkomst Mislukt(std::exception_ptr fout)
    {
        CsvUitkomst u(false);
        u.Fout = std::move(fout);
        return u;
    }

    // "CSV saved: <path>", "<file> could not be saved: <reason>.", or the general failure
    // text; empty for a cancelled export.
    std::string Tekst(const IAppStrings& teksten) const;
};

} // namespace vdv
