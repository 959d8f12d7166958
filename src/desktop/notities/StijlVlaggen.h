#pragma once

// The character styles of a note as one byte: each bit is one tag of the note markup.

#include <cstdint>

namespace vdv {

enum class StijlVlaggen : std::uint8_t {
    Geen = 0,
    Vet = 1,          // "[b]"
    Cursief = 2,      // "[i]"
    Onderstreept = 4, // "[u]"
    Doorgehaald = 8,  // "[s]"
    Alle = 15,
};

constexpr StijlVlaggen operator|(StijlVlaggen a, StijlVlaggen b) noexcept
{
    return static_cast<StijlVlaggen>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
constexpr StijlVlaggen operator&(StijlVlaggen a, StijlVlaggen b) noexcept
{
    return static_cast<StijlVlaggen>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr StijlVlaggen operator^(StijlVlaggen a, StijlVlaggen b) noexcept
{
    return static_cast<StijlVlaggen>(static_cast<std::uint8_t>(a) ^ static_cast<std::uint8_t>(b));
}
constexpr StijlVlaggen operator~(StijlVlaggen a) noexcept
{
    return static_cast<StijlVlaggen>(~static_cast<std::uint8_t>(a) & 15u);
}
constexpr bool Heeft(StijlVlaggen stijl, StijlVlaggen vlag) noexcept
{
    return (stijl & vlag) == vlag && vlag != StijlVlaggen::Geen;
}

// A stretch of equal style: characters Start to Start + Lengte.
struct StijlRun {
    int Start = 0;
    int Lengte = 0;
    StijlVlaggen Stijl = StijlVlaggen::Geen;

    friend bool operator==(const StijlRun&, const StijlRun&) = default;
};

} // namespace vdv
