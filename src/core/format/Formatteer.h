#pragma once

// Numbers, dates, durations and composite texts written the way the managed runtime's
// format strings describe them, in one of the built-in cultures.
//
// Numbers: the standard formats "D", "E", "F", "G", "N", "P", "R", "X" with an optional
// precision ("F2", "D2", "X2", "N0", "P0", "E3") and the custom formats built from
// "0", "#", ".", ",", "%", "‰", "E+0", quotes, "\" and up to three sections ("0.00",
// "+0;-0", "+#;-#;0", "0.#####"). The default format ("" or "G" or "R" for a double) is
// the shortest text that reads back as the same double. Standard formats round the exact
// binary value correctly (a tie goes to the even digit); custom formats first take 15
// significant digits and then round half away from zero, as the runtime does.
// A tiny negative number rounds to "-0.00" under "F2" (the value was negative), but to
// "0.00" under a custom format: a custom section never puts a minus sign before a zero.
// NaN and the infinities print as the culture's symbols. "C" (currency) is not supported.
//
// Dates: the standard formats "d D f F g G M Y t T o O r R s u U" and the custom
// specifiers "d".."dddd", "M".."MMMM" (with genitive month names beside a day number),
// "y".."yyyyy", "h hh H HH m mm s ss", "f".."fffffff", "F".."FFFFFFF", "t tt", "g",
// "z zz zzz", "K", ":", "/", quotes, "\" and "%". The default format is "G"; for a
// DateTimeOffset it is "G" with " zzz". "z"/"K" of a DateTime of kind Local or
// Unspecified use the machine's offset, as the runtime does.
//
// Durations: "c" (default), "g", "G" and custom formats of "d h m s f F" with literals
// quoted or escaped ("hh\:mm", "d\.hh\:mm\:ss"); custom formats print no sign.
//
// Composite texts: "{index[,width][:format]}", "{{" and "}}" for braces. Arguments may be
// numbers, strings, bool ("True"/"False"), DateTime, DateTimeOffset, TimeSpan, enums of
// the project's enum macro (their member name; "D" gives the number), std::optional
// (empty gives ""), and anything with ToString() or operator<<.
//
// A malformed format string throws FormaatFout.

#include "core/base/Enum.h"
#include "core/format/Cultuur.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace vdv {

namespace formaat_detail {
// An integer as sign and magnitude, with the width of its type for "X" of negative values.
std::string FormatteerGeheel(bool negatief, std::uint64_t grootte, int bits, std::string_view formaat,
                             const Cultuur& cultuur);
} // namespace formaat_detail

std::string FormatteerGetal(double waarde, std::string_view formaat = {}, const Cultuur& cultuur = Cultuur::Huidig());
std::string FormatteerGetal(std::int64_t waarde, std::string_view formaat = {},
                            const Cultuur& cultuur = Cultuur::Huidig());

// Every other integer type, keeping its width (-1 as int under "X" is "FFFFFFFF").
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>) std::string
    FormatteerGetal(T waarde, std::string_view formaat = {}, const Cultuur& cultuur = Cultuur::Huidig())
{
    if constexpr (std::is_signed_v<T>) {
        const auto w = static_cast<std::int64_t>(waarde);
        const auto grootte = w < 0 ? 0 - static_cast<std::uint64_t>(w) : static_cast<std::uint64_t>(w);
        return formaat_detail::FormatteerGeheel(w < 0, grootte, static_cast<int>(sizeof(T) * 8), formaat, cultuur);
    } else {
        return formaat_detail::FormatteerGeheel(false, static_cast<std::uint64_t>(waarde),
                                                static_cast<int>(sizeof(T) * 8), formaat, cultuur);
    }
}

std::string FormatteerDatum(DateTime waarde, std::string_view formaat = {}, const Cultuur& cultuur = Cultuur::Huidig());
std::string FormatteerDatum(const DateTimeOffset& waarde, std::string_view formaat = {},
                            const Cultuur& cultuur = Cultuur::Huidig());
std::string FormatteerTijdsduur(TimeSpan waarde, std::string_view formaat = {},
                                const Cultuur& cultuur = Cultuur::Huidig());

// One argument of a composite text: a reference to the value and the way to write it.
// It lives only as long as the call it is built for.
class FormaatArgument {
public:
    template <class T>
    FormaatArgument(const T& waarde) noexcept // NOLINT: built implicitly from every argument
        : waarde_(&waarde), schrijf_(&Schrijf<T>)
    {
    }

    std::string Formatteer(std::string_view formaat, const Cultuur& cultuur) const
    {
        return schrijf_(waarde_, formaat, cultuur);
    }

    template <class T> static std::string Tekst(const T& w, std::string_view formaat, const Cultuur& cultuur)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return w ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(w));
        } else if constexpr (std::is_same_v<T, char>) {
            return std::string(1, w);
        } else if constexpr (std::is_integral_v<T>) {
            return FormatteerGetal(w, formaat, cultuur);
        } else if constexpr (std::is_floating_point_v<T>) {
            return FormatteerGetal(static_cast<double>(w), formaat, cultuur);
        } else if constexpr (std::is_same_v<T, DateTime> || std::is_same_v<T, DateTimeOffset>) {
            return FormatteerDatum(w, formaat, cultuur);
        } else if constexpr (std::is_same_v<T, TimeSpan>) {
            return FormatteerTijdsduur(w, formaat, cultuur);
        } else if constexpr (VdvEnum<T>) {
            if (formaat == "D" || formaat == "d") return FormatteerGetal(AlsGetal(w), {}, cultuur);
            return NaamOfGetal(w);
        } else if constexpr (std::is_enum_v<T>) {
            return FormatteerGetal(static_cast<std::underlying_type_t<T>>(w), formaat, cultuur);
        } else if constexpr (requires {
                                 w.has_value();
                                 *w;
                                 typename T::value_type;
                             }) {
            return w.has_value() ? Tekst<typename T::value_type>(*w, formaat, cultuur) : std::string();
        } else if constexpr (requires {
                                 {
                                     w.ToString()
                                     } -> std::convertible_to<std::string>;
                             }) {
            return w.ToString();
        } else if constexpr (requires(std::ostream & os) { os << w; }) {
            std::ostringstream os;
            os << w;
            return os.str();
        } else {
            static_assert(sizeof(T) == 0, "this type cannot be written into a composite text");
            return {};
        }
    }

private:
    template <class T> static std::string Schrijf(const void* w, std::string_view formaat, const Cultuur& cultuur)
    {
        return Tekst<T>(*static_cast<const T*>(w), formaat, cultuur);
    }

    const void* waarde_;
    std::string (*schrijf_)(const void*, std::string_view, const Cultuur&);
};

std::string FormatteerTekstLijst(const Cultuur& cultuur, std::string_view patroon,
                                 std::span<const FormaatArgument> argumenten);

template <class... A>
std::string FormatteerTekst(const Cultuur& cultuur, std::string_view patroon, const A&... argumenten)
{
    if constexpr (sizeof...(A) == 0) {
        return FormatteerTekstLijst(cultuur, patroon, {});
    } else {
        const FormaatArgument lijst[] = {FormaatArgument(argumenten)...};
        return FormatteerTekstLijst(cultuur, patroon, lijst);
    }
}

// The same in the current culture.
template <class... A> std::string FormatteerTekst(std::string_view patroon, const A&... argumenten)
{
    return FormatteerTekst(Cultuur::Huidig(), patroon, argumenten...);
}

} // namespace vdv
