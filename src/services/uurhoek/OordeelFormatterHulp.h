#pragma once

// What the judgement's testimonies and sections share: the sign of a longitude in the
// wording, a possibly absent list read as empty, the two mirror contacts.

#include "core/base/Lijst.h"
#include "core/enums/AspectType.h"
#include "services/uurhoek/IUurhoekOordeelStrings.h"
#include "services/uurhoek/UurhoekHelpers.h"

#include <optional>
#include <span>
#include <string>

namespace vdv::oordeeltekst {

// The wording's name of the sign of a longitude; empty for a longitude without a sign.
inline std::string Teken(const IUurhoekOordeelStrings& s, double longitude)
{
    const auto teken = UurhoekHelpers::TekenVan(longitude);
    return teken ? s.TekenNaam(AlsGetal(*teken)) : std::string();
}

template <class T> std::span<const T> Of(const std::optional<Lijst<T>>& lijst)
{
    if (!lijst) return {};
    return lijst->Vector();
}

inline bool IsSpiegel(AspectType t) noexcept
{
    return t == AspectType::Antiscion || t == AspectType::ContraAntiscion;
}

} // namespace vdv::oordeeltekst
