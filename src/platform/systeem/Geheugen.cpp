#include "platform/systeem/Geheugen.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vdv::Geheugen {

void HoudGroteBlokkenApart()
{
#if defined(__GLIBC__)
    // Setting the threshold also switches off its rising.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(GrootBlok));
#endif
}

} // namespace vdv::Geheugen
