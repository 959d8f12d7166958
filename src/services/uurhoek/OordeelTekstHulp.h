#pragma once

// The small pieces the judgement wordings are written with: numbers in the current (or
// the invariant) culture, the signed forms, lower case and concatenation.

#include "core/base/Enum.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/text/Unicode.h"
#include "core/text/Utf8.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vdv::oordeeltekst {

// One and two decimals in the current culture (decimal comma under nl, de and fr).
inline std::string F1(double w)
{
    return FormatteerGetal(w, "F1", Cultuur::Huidig());
}
inline std::string F2(double w)
{
    return FormatteerGetal(w, "F2", Cultuur::Huidig());
}
// The same with a decimal point whatever the culture.
inline std::string F1Invariant(double w)
{
    return FormatteerGetal(w, "F1", Cultuur::Invariant());
}
inline std::string F2Invariant(double w)
{
    return FormatteerGetal(w, "F2", Cultuur::Invariant());
}

// A plain integer in the current culture (its own minus sign).
inline std::string Heel(int w)
{
    return FormatteerGetal(w, "D", Cultuur::Huidig());
}

// A plus sign before zero and positive numbers: +0, +3, -3.
inline std::string MetTeken(int w)
{
    return w >= 0 ? "+" + Heel(w) : Heel(w);
}

// "+#;-#;0": a sign before every number but zero: +3, -3, 0.
inline std::string TekenBehalveNul(int w, const Cultuur& cultuur = Cultuur::Huidig())
{
    return FormatteerGetal(w, "+#;-#;0", cultuur);
}

// "+0.0°;-0.0°": one decimal and the degree sign, a plus sign for zero and positive
// values; a negative value that rounds to zero takes the plus form.
inline std::string DeclinatieTekst(double w)
{
    return FormatteerGetal(w, "+0.0°;-0.0°", Cultuur::Huidig());
}

// A translation table of Dutch texts, compared character for character.
using Vertalingen = std::map<std::string, std::string, std::less<>>;

// The translation of the text, or the text itself when the table has none.
inline std::string Vertaal(const Vertalingen& tabel, std::string_view tekst)
{
    const auto it = tabel.find(tekst);
    return it != tabel.end() ? it->second : std::string(tekst);
}

inline std::string Klein(std::string_view tekst)
{
    return NaarKleineLetters(tekst);
}

// The member name of an enumeration value, the integer for an undeclared one.
template <VdvEnum E> std::string LidNaam(E waarde)
{
    return NaamOfGetal(waarde);
}

inline std::string Plak(std::initializer_list<std::string_view> delen)
{
    std::size_t lengte = 0;
    for (const auto d : delen) lengte += d.size();
    std::string uit;
    uit.reserve(lengte);
    for (const auto d : delen) uit.append(d);
    return uit;
}

// An English aspect name in lower case with its indefinite article: "a square", "an opposition".
inline std::string MetLidwoord(std::string_view aspect)
{
    const std::string naam = Klein(aspect);
    const bool klinker = !naam.empty() && std::string_view("aeiou").find(naam.front()) != std::string_view::npos;
    return Plak({klinker ? "an " : "a ", naam});
}

// `voor` and the clause when there is one, else nothing.
inline std::string Zin(std::optional<std::string_view> zin, std::string_view voor = " — ")
{
    return zin ? Plak({voor, *zin}) : std::string();
}

// The text with its first letter in upper case.
inline std::string MetHoofdletter(std::string_view tekst)
{
    if (tekst.empty()) return std::string();
    std::size_t positie = 0;
    const char32_t eerste = DecodeerVolgende(tekst, positie);
    std::string uit;
    VoegUtf8Toe(uit, NaarHoofdletter(eerste));
    uit.append(tekst.substr(positie));
    return uit;
}

// The texts joined with a separator, nothing before the first or after the last.
template <class Reeks> std::string Verbind(const Reeks& delen, std::string_view tussen)
{
    std::string uit;
    bool eerste = true;
    for (const auto& d : delen) {
        if (!eerste) uit.append(tussen);
        uit.append(d);
        eerste = false;
    }
    return uit;
}

} // namespace vdv::oordeeltekst
