/*
 * Gives a struct equality, a hash and a printed form from one list of its fields. The macro stores
 * that list both as text and as a tuple of references; the writer template joins the names from
 * the text to the values of the tuple by position. The struct itself supplies
 * `RecordAfgeleidenTekst` and `AfgeleideWaarden`, which are joined in the same way. Streaming and
 * `ToString` share the one writer, so their texts agree.
 */
#pragma once

// A record whose printed form also shows members it computes from its fields. Equality
// and the hash cover the stored fields only; the computed members follow them in the
// printed form, in the order given:
//
//   struct Aspect {
//       AspectType Type = AspectType::Conjunctie;
//       ...
//       bool IsSpiegelpunt() const noexcept;
//       static constexpr std::string_view RecordAfgeleidenTekst = "IsSpiegelpunt";
//       auto AfgeleideWaarden() const { return std::make_tuple(IsSpiegelpunt()); }
//       VDV_RECORD_MET_AFGELEIDEN(Aspect, Type, PuntA, PuntB, ExacteHoek, Orb, IsApplying)
//   };
//
// prints  Aspect { Type = Trigon, ..., IsApplying = False, IsSpiegelpunt = False }

#include "core/base/Record.h"

#include <cstddef>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>

namespace vdv::record {

// Names are indexed by the position of the value, with no comparison of the two counts. Each text
// must therefore hold a name for every value in its tuple, in the same order; adding a computed
// member means changing both the text and the tuple.
template <class R> void SchrijfMetAfgeleiden(std::ostream& os, const R& r)
{
    const auto namen = VeldNamen(R::RecordVeldenTekst);
    const auto afgeleideNamen = VeldNamen(R::RecordAfgeleidenTekst);
    os << R::RecordNaam << " { ";
    std::size_t i = 0;
    // The fold over the comma operator runs left to right, so `i` moves on only after its value is
    // written, and names and values stay in step. Only the first field goes without a separator.
    std::apply(
        [&](const auto&... v) { ((os << (i == 0 ? "" : ", ") << namen[i] << " = ", SchrijfWaarde(os, v), ++i), ...); },
        r.Velden());
    // `j` restarts at 0 for the second name list while `i` keeps the number of fields written.
    // With the five fields of `PuntPositie`, `i + j` starts at 5, so the first computed member
    // still gets its comma.
    std::size_t j = 0;
    std::apply(
        [&](const auto&... v) {
            ((os << (i + j == 0 ? "" : ", ") << afgeleideNamen[j] << " = ", SchrijfWaarde(os, v), ++j), ...);
        },
        r.AfgeleideWaarden());
    os << " }";
}

} // namespace vdv::record

// Used inside the struct, with the type first and then its stored fields. A field left out of the
// list still compiles but drops out of equality, the hash and the printed form alike. `Velden`
// returns references into the record, so its tuple must not outlive the record. The hash also
// takes the record's name, not just the field values.
#define VDV_RECORD_MET_AFGELEIDEN(Type, ...)                                                                           \
    static constexpr std::string_view RecordNaam = #Type;                                                              \
    static constexpr std::string_view RecordVeldenTekst = #__VA_ARGS__;                                                \
    auto Velden() const noexcept                                                                                       \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    friend bool operator==(const Type& a, const Type& b)                                                               \
    {                                                                                                                  \
        return ::vdv::record::Gelijk(a.Velden(), b.Velden());                                                          \
    }                                                                                                                  \
    friend std::size_t HashWaarde(const Type& r)                                                                       \
    {                                                                                                                  \
        return ::vdv::record::Hash(RecordNaam, r.Velden());                                                            \
    }                                                                                                                  \
    friend std::ostream& operator<<(std::ostream& os, const Type& r)                                                   \
    {                                                                                                                  \
        ::vdv::record::SchrijfMetAfgeleiden(os, r);                                                                    \
        return os;                                                                                                     \
    }                                                                                                                  \
    std::string ToString() const                                                                                       \
    {                                                                                                                  \
        std::ostringstream os;                                                                                         \
        ::vdv::record::SchrijfMetAfgeleiden(os, *this);                                                                \
        return os.str();                                                                                               \
    }
