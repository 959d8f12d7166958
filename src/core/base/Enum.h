#pragma once

// Closed sets of the domain. Every enumeration is declared once with VDV_ENUM, which
// gives the `enum class` (32-bit signed, fixed values) and a constexpr table of its
// members with their persisted names. The names are written to the settings file and
// the database, so they are spelled exactly as declared, underscores included.
//
//   #define VDV_ZODIAC_LEDEN(X) X(Ram, 0) X(Stier, 1) ...
//   VDV_ENUM(Zodiac, VDV_ZODIAC_LEDEN)
//
// Values that are not declared (read from a newer or damaged file) are still valid
// values of the type: NaamOfGetal writes them as their integer so they survive a
// round trip.

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace vdv {

template <class E> struct EnumLid {
    E Waarde;
    std::string_view Naam;
};

#define VDV_ENUM_LID_(naam, waarde) naam = (waarde),
#define VDV_ENUM_RIJ_(naam, waarde) ::vdv::EnumLid<E_>{E_::naam, #naam},

// Declares `enum class Naam` at namespace scope with its member table. Use it in
// namespace vdv (the table is found by argument-dependent lookup).
#define VDV_ENUM(Naam, LEDEN)                                                                                          \
    enum class Naam : std::int32_t { LEDEN(VDV_ENUM_LID_) };                                                           \
    struct Naam##_EnumTabel {                                                                                          \
        using E_ = Naam;                                                                                               \
        static constexpr ::vdv::EnumLid<Naam> Leden[] = {LEDEN(VDV_ENUM_RIJ_)};                                        \
    };                                                                                                                 \
    constexpr std::span<const ::vdv::EnumLid<Naam>> EnumLeden(Naam) noexcept                                           \
    {                                                                                                                  \
        return Naam##_EnumTabel::Leden;                                                                                \
    }                                                                                                                  \
    inline std::ostream& operator<<(std::ostream& os, Naam waarde)                                                     \
    {                                                                                                                  \
        return os << ::vdv::NaamOfGetal(waarde);                                                                       \
    }

template <class E>
concept VdvEnum = std::is_enum_v<E> && requires(E e)
{
    {
        EnumLeden(e)
        } -> std::convertible_to<std::span<const EnumLid<E>>>;
};

template <VdvEnum E> constexpr std::span<const EnumLid<E>> LedenVan() noexcept
{
    return EnumLeden(E{});
}

template <class E> constexpr std::int32_t AlsGetal(E waarde) noexcept
{
    return static_cast<std::int32_t>(waarde);
}

// The persisted name of a declared member; empty for an undeclared value.
template <VdvEnum E> constexpr std::optional<std::string_view> NaamVan(E waarde) noexcept
{
    for (const auto& lid : LedenVan<E>())
        if (lid.Waarde == waarde) return lid.Naam;
    return std::nullopt;
}

template <VdvEnum E> constexpr bool IsGedefinieerd(E waarde) noexcept
{
    return NaamVan(waarde).has_value();
}

// The member name, or the decimal integer for an undeclared value.
template <VdvEnum E> std::string NaamOfGetal(E waarde)
{
    if (auto naam = NaamVan(waarde)) return std::string(*naam);
    return std::to_string(AlsGetal(waarde));
}

// The member with exactly this name (case-sensitive).
template <VdvEnum E> constexpr std::optional<E> EnumUitNaam(std::string_view naam) noexcept
{
    for (const auto& lid : LedenVan<E>())
        if (lid.Naam == naam) return lid.Waarde;
    return std::nullopt;
}

// A member name, or a decimal integer (declared or not), as NaamOfGetal writes them.
template <VdvEnum E> std::optional<E> EnumUitNaamOfGetal(std::string_view tekst) noexcept
{
    if (auto lid = EnumUitNaam<E>(tekst)) return lid;
    std::int32_t getal = 0;
    const char* begin = tekst.data();
    const char* end = tekst.data() + tekst.size();
    if (!tekst.empty() && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, getal);
    if (ec != std::errc{} || ptr != end || begin == end) return std::nullopt;
    return static_cast<E>(getal);
}

} // namespace vdv
