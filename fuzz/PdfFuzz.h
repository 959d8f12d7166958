#pragma once

// What the fuzz targets of the PDF writer's readers (fonts, PNG images) share: a malformed
// input may only end in one of the writer's own errors, which carry a clear message. Any
// other exception escapes to the driver, which reports it with the input; a broken promise
// about a result the readers accepted aborts.

#include "pdf/core/PdfErrors.h"

#include <cstdio>
#include <cstdlib>

namespace vdv::fuzz {

// Runs `f`; true when it refused the input with one of the PDF writer's errors.
template <typename F> bool Geweigerd(F&& f)
{
    try {
        f();
        return false;
    } catch (const pdf::PdfError&) {
        return true;
    }
}

[[noreturn]] inline void Gebroken(const char* wat)
{
    std::fprintf(stderr, "fuzz: %s\n", wat);
    std::abort();
}

} // namespace vdv::fuzz
