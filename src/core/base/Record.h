/*
 * Compares, hashes and prints plain structs from one list of their fields. The macros at the end
 * give a struct its name, its field list as text and Velden(), a tuple of references into the
 * record that is valid only as long as the record lives. Gelijk, Hash and Schrijf walk that tuple
 * and hand each field to VeldGelijk, VeldHash or SchrijfWaarde, where the first branch that fits
 * the field's type decides. Nested records come back in through their own operator==, HashWaarde
 * and operator<<. VeldGelijk and VeldHash must change together, since fields that compare equal
 * have to hash alike.
 */
#pragma once

// Immutable positional records. A record is a plain aggregate struct whose fields are
// listed once more in VDV_RECORD, in declaration order:
//
//   struct HuisCusp {
//       int Huis = 0;
//       double Lengte = 0.0;
//       VDV_RECORD(HuisCusp, Huis, Lengte)
//   };
//
// That gives value equality field by field (floating-point fields are also equal when
// both are NaN; strings and nested records by value; Lijst, shared_ptr and other
// reference fields by instance), a hash that agrees with it (HashWaarde, or the functor
// vdv::RecordHash), and the printed form used in diagnostics:
//   HuisCusp { Huis = 1, Lengte = 12.5 }
// A changed copy is an ordinary copy with fields assigned, or a designated initializer.

#include "core/base/Enum.h"
#include "core/base/Lijst.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace vdv::record {

// These traits match the bare type only: a const or reference-qualified type falls to the false
// case, which is why VeldHash and SchrijfWaarde strip qualifiers into W first.
template <class T> struct IsOptional : std::false_type {
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
};

template <class T> struct IsSharedPtr : std::false_type {
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {
};

template <class T> struct IsLijst : std::false_type {
};
template <class T> struct IsLijst<Lijst<T>> : std::true_type {
};

// True for a type that has the members VDV_RECORD_VELDEN gives. A type with those members alone
// must still bring its own HashWaarde before it can be hashed as a field of another record.
template <class T>
concept IsRecord = requires(const T& t)
{
    T::RecordNaam;
    t.Velden();
};

// Equality of one field. T is deduced without const, because both parameters are const references,
// so the traits can be applied to it directly.
template <class T> bool VeldGelijk(const T& a, const T& b)
{
    if constexpr (std::is_floating_point_v<T>) {
        // Plain == makes NaN unequal to itself, so a record holding NaN would not equal its own
        // copy; the second test repairs that. +0 and -0 are equal under ==.
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (IsOptional<T>::value) {
        if (a.has_value() != b.has_value()) return false;
        // Two empty optionals are equal. Two filled ones go through VeldGelijk again, so an
        // optional double holding NaN equals another one holding NaN.
        return !a.has_value() || VeldGelijk(*a, *b);
    } else if constexpr (IsSharedPtr<T>::value) {
        // Two pointers to separate objects with the same content are unequal; two null pointers
        // are equal.
        return a.get() == b.get();
    } else {
        // Takes numbers, strings, enums, nested records and Lijst. For Lijst this operator
        // compares the shared instance, not the elements, and VeldHash hashes the same instance to
        // match.
        return a == b;
    }
}

// Both tuples must have the same element types, which holds when they come from Velden() of the
// same record type.
template <class... A> bool Gelijk(const std::tuple<A...>& a, const std::tuple<A...>& b)
{
    return [&]<std::size_t... I>(std::index_sequence<I...>)
    {
        // Compares position by position and stops at the first difference. With no fields the fold
        // over && yields true.
        return (VeldGelijk(std::get<I>(a), std::get<I>(b)) && ...);
    }
    (std::index_sequence_for<A...>{});
}

// Mixes one hash into the running seed. The shifts make the result depend on the order of the
// calls, so the same values in swapped fields generally give another hash.
inline std::size_t Combineer(std::size_t seed, std::size_t h) noexcept
{
    return seed ^ (h + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

// Hash of one field, consistent with VeldGelijk. The branches for pointers and lists use
// addresses, so a hash is meaningful only within the running process and must not be stored.
template <class T> std::size_t VeldHash(const T& v)
{
    using W = std::remove_cvref_t<T>;
    if constexpr (std::is_floating_point_v<W>) {
        // NaN values can differ in their bits while VeldGelijk calls them equal, so they all get
        // one fixed hash.
        if (std::isnan(v)) return 0x7ff8u;
        if (v == 0) return 0; // +0 and -0 are equal, so they hash alike
        return std::hash<W>{}(v);
    } else if constexpr (IsOptional<W>::value) {
        // Mixing with seed 1 keeps a filled optional apart from an empty one even when its value
        // hashes to 0: for 0.0 the result is 1 ^ (constant + 64), which is not 0.
        return v.has_value() ? Combineer(1, VeldHash(*v)) : 0;
    } else if constexpr (IsSharedPtr<W>::value) {
        return std::hash<const void*>{}(v.get());
    } else if constexpr (IsLijst<W>::value) {
        // Hashing the elements here would cost time without separating more records, because
        // equality already looks at the instance alone.
        return std::hash<const void*>{}(v.Instantie());
    } else if constexpr (std::is_enum_v<W>) {
        return std::hash<std::underlying_type_t<W>>{}(static_cast<std::underlying_type_t<W>>(v));
    } else if constexpr (IsRecord<W>) {
        // The friend that VDV_RECORD_GEDRAG defines inside the record is found by
        // argument-dependent lookup, so it need not be declared above this template.
        return HashWaarde(v);
    } else if constexpr (requires { std::hash<W>{}(v); }) {
        return std::hash<W>{}(v);
    } else if constexpr (requires { HashWaarde(v); }) {
        return HashWaarde(v);
    } else {
        // The condition depends on W, so it is evaluated only when a field type reaches this
        // branch; a plain false could be rejected even if no such field exists.
        static_assert(sizeof(W) == 0, "field type has no hash: give it HashWaarde or std::hash");
        return 0;
    }
}

template <class... A> std::size_t Hash(std::string_view naam, const std::tuple<A...>& velden)
{
    // Starting from the name lets two record types with identical field values hash differently.
    std::size_t seed = std::hash<std::string_view>{}(naam);
    // The comma fold runs left to right, so fields are mixed in the order in which they are
    // listed.
    std::apply([&](const auto&... v) { ((seed = Combineer(seed, VeldHash(v))), ...); }, velden);
    return seed;
}

template <class T> void SchrijfWaarde(std::ostream& os, const T& v);

// Writes a number independently of the stream's precision and locale: 12.5 gives "12.5", with a
// point everywhere.
inline void SchrijfDouble(std::ostream& os, double v)
{
    if (std::isnan(v)) {
        os << "NaN";
    } else if (std::isinf(v)) {
        os << (v > 0 ? "Infinity" : "-Infinity");
    } else {
        char buf[64];
        // Without a precision, to_chars writes the shortest text that reads back as the same
        // double. That takes far fewer than 64 characters. It adds no terminating zero, so the
        // length comes from ptr.
        auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
        os << std::string_view(buf, static_cast<std::size_t>(ptr - buf));
    }
}

// Prints one value for diagnostics. The order of the branches matters: bool has to be caught
// before the stream branch, which would print 1 or 0, and strings before they are treated as
// lists.
template <class T> void SchrijfWaarde(std::ostream& os, const T& v)
{
    using W = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<W, bool>) {
        os << (v ? "True" : "False");
    } else if constexpr (std::is_floating_point_v<W>) {
        SchrijfDouble(os, static_cast<double>(v));
    } else if constexpr (IsOptional<W>::value) {
        // An empty optional prints nothing, so the field reads "Naam = " with no value after it; a
        // null shared_ptr below does the same.
        if (v.has_value()) SchrijfWaarde(os, *v);
    } else if constexpr (IsSharedPtr<W>::value) {
        // Prints the object pointed to, while equality and hash look at the address. Two records
        // can therefore print the same text and still be unequal.
        if (v) SchrijfWaarde(os, *v);
    } else if constexpr (IsLijst<W>::value || requires {
                             v.begin();
                             v.end();
                             typename W::value_type;
                         }) {
        // A std::string also has begin, end and value_type. Without this test "Ram" would be
        // printed as a list of its characters, "[R, a, m]".
        if constexpr (std::is_convertible_v<W, std::string_view>) {
            os << std::string_view(v);
        } else {
            os << '[';
            // The separator goes before each element except the first: elements 1 and 2 give "[1,
            // 2]", and an empty list gives "[]".
            bool eerste = true;
            for (const auto& e : v) {
                if (!eerste) os << ", ";
                eerste = false;
                SchrijfWaarde(os, e);
            }
            os << ']';
        }
    } else if constexpr (std::is_enum_v<W> && VdvEnum<W>) {
        // A declared member prints its name, an undeclared value its integer.
        os << NaamOfGetal(v);
    } else if constexpr (std::is_enum_v<W>) {
        // An enum without a member table has no names to look up, so its number is printed.
        os << static_cast<long long>(v);
    } else if constexpr (requires { os << v; }) {
        // Nested records arrive here and print themselves through their own operator<<, as do
        // integers.
        os << v;
    } else {
        // A type that cannot be printed still compiles as a field and shows as a question mark,
        // unlike a type without a hash, which stops the build.
        os << '?';
    }
}

// Splits "A, B, C" (the stringised field list) into names.
inline std::vector<std::string_view> VeldNamen(std::string_view lijst)
{
    // The views point into lijst, so the text must outlive the result; RecordVeldenTekst is static
    // and does. Every comma separates, so the listed fields have to be plain names.
    std::vector<std::string_view> namen;
    while (!lijst.empty()) {
        // For "Huis, Lengte" the comma is at 4: the first part is "Huis", the remainder " Lengte"
        // loses its space, and the next round finds no comma and takes all that is left.
        auto komma = lijst.find(',');
        auto deel = lijst.substr(0, komma);
        while (!deel.empty() && (deel.front() == ' ' || deel.front() == '\n' || deel.front() == '\t'))
            deel.remove_prefix(1);
        while (!deel.empty() && (deel.back() == ' ' || deel.back() == '\n' || deel.back() == '\t'))
            deel.remove_suffix(1);
        namen.push_back(deel);
        // This must come before the removal below: npos + 1 wraps to 0, so nothing would be
        // removed and the loop would never end.
        if (komma == std::string_view::npos) break;
        lijst.remove_prefix(komma + 1);
    }
    return namen;
}

// Writes "A = 1, B = x" for one run of fields; eerste tells whether nothing has been
// written yet, so that a second run (computed members) continues after ", ".
template <class Tuple>
void SchrijfVelden(std::ostream& os, std::string_view namenTekst, const Tuple& waarden, bool& eerste)
{
    // Names and values are paired by position only, and namen[i++] is not range-checked, so
    // namenTekst must hold at least as many names as waarden has elements.
    const auto namen = VeldNamen(namenTekst);
    std::size_t i = 0;
    std::apply(
        [&](const auto&... v) {
            ((os << (eerste ? "" : ", ") << namen[i++] << " = ", SchrijfWaarde(os, v), eerste = false), ...);
        },
        waarden);
}

template <class R> void Schrijf(std::ostream& os, const R& r)
{
    os << R::RecordNaam << " { ";
    bool eerste = true;
    // The text and the tuple come from the same macro arguments, which keeps names and values in
    // step.
    SchrijfVelden(os, R::RecordVeldenTekst, r.Velden(), eerste);
    os << " }";
}

template <class R> std::string NaarTekst(const R& r)
{
    std::ostringstream os;
    Schrijf(os, r);
    return os.str();
}

} // namespace vdv::record

namespace vdv {

// Hash functor for unordered containers keyed by records.
struct RecordHash {
    // HashWaarde is looked up through the argument's type, so one functor serves every record
    // type. The container's default equality uses the record's operator==, which agrees with this
    // hash.
    template <class T> std::size_t operator()(const T& t) const { return HashWaarde(t); }
};

} // namespace vdv

// The name and field list of a record: RecordNaam, RecordVeldenTekst and Velden(), the
// members that record::Gelijk, record::Hash and record::Schrijf read. On its own for
// types that define equality and the printed form elsewhere (record families).
#define VDV_RECORD_VELDEN(Type, ...)                                                                                   \
    static constexpr std::string_view RecordNaam = #Type;                                                              \
    static constexpr std::string_view RecordVeldenTekst = #__VA_ARGS__;                                                \
    auto Velden() const noexcept                                                                                       \
    {                                                                                                                  \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

// Equality, hash and printed form over Velden(), printed by Schrijver(os, record).
#define VDV_RECORD_GEDRAG(Type, Schrijver)                                                                             \
    friend bool operator==(const Type& a, const Type& b)                                                               \
    {                                                                                                                  \
        return ::vdv::record::Gelijk(a.Velden(), b.Velden());                                                          \
    }                                                                                                                  \
    friend std::size_t HashWaarde(const Type& r)                                                                       \
    {                                                                                                                  \
        return ::vdv::record::Hash(RecordNaam, r.Velden());                                                            \
    }                                                                                                                  \
    friend std::ostream& operator<<(std::ostream& os, const Type& r)                                                   \
    {                                                                                                                  \
        Schrijver(os, r);                                                                                              \
        return os;                                                                                                     \
    }                                                                                                                  \
    std::string ToString() const                                                                                       \
    {                                                                                                                  \
        std::ostringstream os;                                                                                         \
        Schrijver(os, *this);                                                                                          \
        return os.str();                                                                                               \
    }

// Lists the fields of a record (all of them, in declaration order) and defines its
// equality, hash and printed form.
#define VDV_RECORD(Type, ...)                                                                                          \
    VDV_RECORD_VELDEN(Type, __VA_ARGS__)                                                                               \
    VDV_RECORD_GEDRAG(Type, ::vdv::record::Schrijf)

// A record without fields.
#define VDV_RECORD_LEEG(Type)                                                                                          \
    static constexpr std::string_view RecordNaam = #Type;                                                              \
    static constexpr std::string_view RecordVeldenTekst = "";                                                          \
    auto Velden() const noexcept                                                                                       \
    {                                                                                                                  \
        return std::tuple<>();                                                                                         \
    }                                                                                                                  \
    friend bool operator==(const Type&, const Type&)                                                                   \
    {                                                                                                                  \
        return true;                                                                                                   \
    }                                                                                                                  \
    friend std::size_t HashWaarde(const Type&)                                                                         \
    {                                                                                                                  \
        return std::hash<std::string_view>{}(RecordNaam);                                                              \
    }                                                                                                                  \
    friend std::ostream& operator<<(std::ostream& os, const Type&)                                                     \
    {                                                                                                                  \
        return os << RecordNaam << " { }";                                                                             \
    }                                                                                                                  \
    std::string ToString() const                                                                                       \
    {                                                                                                                  \
        return std::string(RecordNaam) + " { }";                                                                       \
    }
