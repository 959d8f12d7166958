#pragma once

// The status line of the transits screen as a kind with its facts, written in the language
// of the moment: a run under way, what it found, why nothing was searched, a failure (as its
// kind, FoutTekst), or the answer of the clipboard.

#include "localization/IAppStrings.h"

#include <QString>
#include <exception>

namespace vdv {

struct TransitStatus {
    enum class Soort { Geen, Berekenen, Gevonden, FoutPeriode, GeenLichaam, Fout, Gekopieerd, KlembordBezet };

    Soort Aard = Soort::Geen;
    int Aantal = 0;          // for Gevonden
    std::exception_ptr Fout; // for Fout

    // Nothing was searched or the search failed: the status says why the lists are empty.
    bool IsReden() const noexcept
    {
        return Aard == Soort::FoutPeriode || Aard == Soort::GeenLichaam || Aard == Soort::Fout;
    }
    bool IsFout() const noexcept { return Aard == Soort::Fout; }
    QString Tekst(const IAppStrings& t) const;
};

} // namespace vdv
