/*
 * Passes a report once Tussenpoos has gone by since the last one passed, or when it is the final
 * one.
 */
#include "desktop/locatiezoeker/VoortgangsRem.h"

#include <utility>

namespace vdv {

// klok_ is declared before vorige_, so it is already filled when vorige_ calls it.
VoortgangsRem::VoortgangsRem(Klok klok)
    : klok_(klok ? std::move(klok) : Klok([] { return std::chrono::steady_clock::now(); })), vorige_(klok_())
{
}

bool VoortgangsRem::Laat(bool laatste)
{
    const auto nu = klok_();
    if (!laatste && nu - vorige_ < Tussenpoos) return false;
    // A refused report leaves vorige_ alone; otherwise a quick stream of reports would keep
    // postponing the next one.
    vorige_ = nu;
    return true;
}

} // namespace vdv
