#pragma once

// Small text helpers the parts of the transits screen share: a choice by its member name and
// a cell of a copied list padded to its column.

#include "core/base/Enum.h"

#include <QLatin1Char>
#include <QString>
#include <optional>
#include <string>

namespace vdv::transittekst {

template <VdvEnum E> std::optional<E> LidMetNaam(const QString& naam)
{
    const std::string n = naam.toStdString();
    for (const auto& lid : LedenVan<E>())
        if (lid.Naam == n) return lid.Waarde;
    return std::nullopt;
}

inline QString Uitgevuld(const QString& tekst, int breedte)
{
    return tekst.leftJustified(breedte, QLatin1Char(' '));
}

} // namespace vdv::transittekst
