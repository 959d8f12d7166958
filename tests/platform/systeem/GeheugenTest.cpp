// Large blocks stay apart from the heap once the program has fixed the threshold: each is a
// mapping of its own that goes back to the system as it is freed, also after a larger one was
// freed before it (which makes the C library raise its threshold). Checked in a process of
// its own, as the setting is the whole process's. Under AddressSanitizer the sanitizer's own
// allocator serves malloc and free: the C library's heap, its threshold and the mappings that
// mallinfo2 counts are not in play there, so both tests say so and measure nothing.
#include "platform/systeem/Geheugen.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace vdv {
namespace {

#if defined(__GLIBC__)

#if defined(__SANITIZE_ADDRESS__)
constexpr bool OnderAddressSanitizer = true;
#else
constexpr bool OnderAddressSanitizer = false;
#endif

constexpr const char* NietDeHeapVanDeCBibliotheek =
    "AddressSanitizer serves malloc from an allocator of its own: the C library's mapping threshold and the "
    "mappings mallinfo2 counts, which this test measures, are not in play";

// The bytes the C library holds in mappings of their own.
std::size_t InMappingen()
{
    return mallinfo2().hblkhd;
}

// Where the blocks are kept, so that their allocation is not optimised away.
void* volatile bewaard = nullptr;

// A block of `grootte` bytes, every page of it touched.
void Neem(std::size_t grootte)
{
    bewaard = std::malloc(grootte);
    if (bewaard != nullptr) std::memset(bewaard, 1, grootte);
}

void GeefTerug()
{
    std::free(bewaard);
    bewaard = nullptr;
}

// A block of 4 MiB freed, then blocks of the given sizes, each freed in turn: 0 when each was
// a mapping of its own and went back to the system as it was freed, else the number of the
// first that the heap held.
int GroteBlokken(bool vastgezet, std::initializer_list<std::size_t> groottes)
{
    if (vastgezet) Geheugen::HoudGroteBlokkenApart();
    Neem(4u << 20);
    GeefTerug();
    int nummer = 0;
    for (const std::size_t grootte : groottes) {
        ++nummer;
        const std::size_t voor = InMappingen();
        Neem(grootte);
        const bool apart = InMappingen() >= voor + grootte;
        GeefTerug();
        if (!apart || InMappingen() != voor) return nummer;
    }
    return 0;
}

// Each in a process of its own, started afresh (the threadsafe style runs the test binary
// again): a heap that earlier tests left with free room would serve the blocks from it.
TEST(Geheugen, LargeBlocksGoBackAsTheyAreFreedAlsoAfterALargerOne)
{
    if (OnderAddressSanitizer) GTEST_SKIP() << NietDeHeapVanDeCBibliotheek;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The picture of a wheel, a glyph cache's copy, a block just above the threshold.
    EXPECT_EXIT(std::_Exit(GroteBlokken(true, {1665204, 655360, Geheugen::GrootBlok + 4096})),
                ::testing::ExitedWithCode(0), "");
}

// Without the fixed threshold the C library serves them from the heap once a larger block
// was freed: what the setting mends, seen on this C library.
TEST(Geheugen, WithoutItTheHeapHoldsThemAfterALargerOneWasFreed)
{
    if (OnderAddressSanitizer) GTEST_SKIP() << NietDeHeapVanDeCBibliotheek;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(GroteBlokken(false, {1665204})), ::testing::ExitedWithCode(1), "");
}

#endif

} // namespace
} // namespace vdv
