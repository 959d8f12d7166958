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

#include <ostream>

namespace vdv::record {

template <class R> void SchrijfMetAfgeleiden(std::ostream& os, const R& r)
{
    os << R::RecordNaam << " { ";
    bool eerste = true;
    SchrijfVelden(os, R::RecordVeldenTekst, r.Velden(), eerste);
    SchrijfVelden(os, R::RecordAfgeleidenTekst, r.AfgeleideWaarden(), eerste);
    os << " }";
}

} // namespace vdv::record

#define VDV_RECORD_MET_AFGELEIDEN(Type, ...)                                                                           \
    VDV_RECORD_VELDEN(Type, __VA_ARGS__)                                                                               \
    VDV_RECORD_GEDRAG(Type, ::vdv::record::SchrijfMetAfgeleiden)
