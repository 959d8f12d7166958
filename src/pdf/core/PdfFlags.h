#pragma once

// The bit-flag enums of the PDF writer (the /P permissions, the /F annotation flags): an enum
// whose values are bits opts in by declaring
//   template <> inline constexpr bool kIsPdfFlags<E> = true;
// and combines with | and is asked with HasAllFlags and HasAnyFlag.

#include <type_traits>

namespace vdv::pdf {

template <typename E> inline constexpr bool kIsPdfFlags = false;

template <typename E>
requires kIsPdfFlags<E>
constexpr E operator|(E a, E b) noexcept
{
    using U = std::underlying_type_t<E>;
    return static_cast<E>(static_cast<U>(a) | static_cast<U>(b));
}

// True when the set holds every bit of `flags`.
template <typename E>
requires kIsPdfFlags<E>
constexpr bool HasAllFlags(E set, E flags) noexcept
{
    using U = std::underlying_type_t<E>;
    return (static_cast<U>(set) & static_cast<U>(flags)) == static_cast<U>(flags);
}

// True when the set holds at least one bit of `flags`.
template <typename E>
requires kIsPdfFlags<E>
constexpr bool HasAnyFlag(E set, E flags) noexcept
{
    using U = std::underlying_type_t<E>;
    return (static_cast<U>(set) & static_cast<U>(flags)) != 0;
}

} // namespace vdv::pdf
