#pragma once

// The JSON form of every kind of value of the contract, and the field-list machinery
// through which records are written and read.
//
// Json::Vorm<T> gives, per C++ type, Schrijf (write one value), Lees (read one value
// from the tree, failing with FormaatFout on a wrong kind), Weglaten (the member is
// left out: an empty optional, a null pointer) and Nul (the zero value a member takes
// when its key is absent in a record built in one step).
//
// A record lists its stored members once, in declaration order, in
//
//   static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;  // or InEenStap
//   template <class Zelf, class V>
//   static void BezoekVelden(Zelf& r, V& v)
//   {
//       VDV_JSON_VELD(SettingsVersie);                      // key from the member name
//       v.Veld("HuisSystemeem", r.HuisSysteemOudeNaam);     // an explicit key
//   }
//
// and that one list drives the writer (keys in member order), the reader and the zero
// values, so keys never drift between reading and writing. The visitor calls are
//   v.Veld(key, member)                   written unless Weglaten; read when present
//   v.Verplicht(key, member)              as Veld, and reading fails when the key is absent
//   v.AlleenSchrijven(key, value)         written, never read (a computed member)
//   v.Eigenschap(key, r, &T::Get, &T::Set) a member behind a getter and a setter
//
// Records of kind LidVoorLid are read by default construction and assigning each key
// present (clamping members clamp); records of kind InEenStap start from the zero value
// of every member (json::NulWaarde) and take the keys present. Empty members (an empty
// optional, a null pointer) are left out when written, except those that hold a value
// where reading starts: those are written as null, so that a cleared optional setting
// with a default stays cleared. Texts without such nulls read as they always did. After reading, a record
// with a member function NaLezen() gets it called (for invariants of its own).

#include "core/base/Enum.h"
#include "core/base/Lijst.h"
#include "core/serialization/DatumTijdTekst.h"
#include "core/serialization/IsMildeEnum.h"
#include "core/serialization/JsonBoom.h"
#include "core/serialization/JsonSchrijver.h"
#include "core/serialization/JsonSleutel.h"
#include "core/serialization/JsonVelden.h"
#include "core/settings/GeordendeMap.h"
#include "core/time/DateTime.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace vdv::json {

// The form of one kind of value. The primary template is the "not in the contract" case.
template <class T, class = void> struct Vorm {
    static constexpr bool Geregistreerd = false;
};

template <class T> inline constexpr bool IsGeregistreerd = Vorm<T>::Geregistreerd;

template <class T> bool Weglaten(const T& waarde)
{
    if constexpr (requires { Vorm<T>::Weglaten(waarde); }) {
        return Vorm<T>::Weglaten(waarde);
    } else {
        return false;
    }
}

template <class T> T Nul()
{
    if constexpr (requires { Vorm<T>::Nul(); }) {
        return Vorm<T>::Nul();
    } else {
        return T{};
    }
}

// ---- the visitors over a field list ------------------------------------------------------

class SchrijfVelden {
public:
    // `gevuld`: the keys of the members whose value is not empty in the record as reading
    // starts it (see GevuldeStandaarden).
    SchrijfVelden(JsonSchrijver& w, const std::set<std::string, std::less<>>& gevuld) noexcept : w_(w), gevuld_(gevuld)
    {
    }

    template <class T> void Veld(std::string_view sleutel, const T& waarde)
    {
        if (Weglaten(waarde)) {
            // An empty member is left out, unless leaving it out would read back as a value
            // of its own: an optional setting with a default that the user cleared. That one
            // is written as null, which reads back as empty.
            if (gevuld_.contains(sleutel)) {
                w_.Sleutel(sleutel);
                w_.Null();
            }
            return;
        }
        w_.Sleutel(sleutel);
        Vorm<T>::Schrijf(w_, waarde);
    }
    template <class T> void Verplicht(std::string_view sleutel, const T& waarde) { Veld(sleutel, waarde); }
    template <class T> void AlleenSchrijven(std::string_view sleutel, const T& waarde) { Veld(sleutel, waarde); }
    template <class R, class G, class S> void Eigenschap(std::string_view sleutel, const R& r, G lezer, S)
    {
        Veld(sleutel, (r.*lezer)());
    }

private:
    JsonSchrijver& w_;
    const std::set<std::string, std::less<>>& gevuld_;
};

// Collects the keys of the members that are not empty.
class GevuldeVelden {
public:
    template <class T> void Veld(std::string_view sleutel, const T& waarde)
    {
        if (!Weglaten(waarde)) Sleutels.emplace(sleutel);
    }
    template <class T> void Verplicht(std::string_view sleutel, const T& waarde) { Veld(sleutel, waarde); }
    template <class T> void AlleenSchrijven(std::string_view, const T&) {}
    template <class R, class G, class S> void Eigenschap(std::string_view sleutel, const R& r, G lezer, S)
    {
        Veld(sleutel, (r.*lezer)());
    }
    std::set<std::string, std::less<>> Sleutels;
};

class LeesVelden {
public:
    LeesVelden(const JsonBoom& object, const JsonPad& pad) noexcept : object_(object), pad_(pad) {}

    template <class T> void Veld(std::string_view sleutel, T& doel)
    {
        if (const JsonBoom* waarde = Zoek(sleutel)) doel = Vorm<T>::Lees(*waarde, JsonPad(pad_, sleutel));
    }
    template <class T> void Verplicht(std::string_view sleutel, T& doel)
    {
        const JsonBoom* waarde = Zoek(sleutel);
        if (waarde == nullptr) LeesFout(pad_, "het verplichte lid \"" + std::string(sleutel) + "\" ontbreekt");
        doel = Vorm<T>::Lees(*waarde, JsonPad(pad_, sleutel));
    }
    template <class T> void AlleenSchrijven(std::string_view, const T&) {}
    template <class R, class G, class S> void Eigenschap(std::string_view sleutel, R& r, G, S zetter)
    {
        using T = std::remove_cvref_t<decltype((r.*std::declval<G>())())>;
        if (const JsonBoom* waarde = Zoek(sleutel)) (r.*zetter)(Vorm<T>::Lees(*waarde, JsonPad(pad_, sleutel)));
    }

private:
    // Keys match exactly (case-sensitively); the parser keeps the last of duplicate keys.
    const JsonBoom* Zoek(std::string_view sleutel) const
    {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (it.key() == sleutel) return &it.value();
        return nullptr;
    }

    const JsonBoom& object_;
    const JsonPad& pad_;
};

class NulVelden {
public:
    template <class T> void Veld(std::string_view, T& doel) { doel = Nul<T>(); }
    template <class T> void Verplicht(std::string_view, T& doel) { doel = Nul<T>(); }
    template <class T> void AlleenSchrijven(std::string_view, const T&) {}
    template <class R, class G, class S> void Eigenschap(std::string_view, R&, G, S) {}
};

// A record of kind InEenStap with every member at the zero value of its type.
template <IsJsonRecord R> R NulWaarde()
{
    R r{};
    NulVelden nul;
    JsonVelden<R>::Bezoek(r, nul);
    // A record built through a constructor with parameter defaults keeps those.
    if constexpr (requires(R & x) { JsonVelden<R>::ParameterStandaarden(x); }) JsonVelden<R>::ParameterStandaarden(r);
    return r;
}

// The record as reading starts it, before the keys present are applied.
template <IsJsonRecord R> R BeginWaarde()
{
    if constexpr (JsonVelden<R>::Soort == RecordSoort::LidVoorLid) {
        return R{};
    } else {
        return NulWaarde<R>();
    }
}

// The keys of the members that hold a value in BeginWaarde: a key left out of the text
// gives such a member that value back, so an empty one must be written (as null).
template <IsJsonRecord R> const std::set<std::string, std::less<>>& GevuldeStandaarden()
{
    static const std::set<std::string, std::less<>> sleutels = [] {
        const R begin = BeginWaarde<R>();
        GevuldeVelden v;
        JsonVelden<R>::Bezoek(begin, v);
        return std::move(v.Sleutels);
    }();
    return sleutels;
}

template <IsJsonRecord R> void SchrijfRecord(JsonSchrijver& w, const R& r)
{
    w.BeginObject();
    SchrijfVelden v(w, GevuldeStandaarden<R>());
    JsonVelden<R>::Bezoek(r, v);
    w.EindObject();
}

template <IsJsonRecord R> void LeesLeden(const JsonBoom& object, const JsonPad& pad, R& r)
{
    LeesVelden v(object, pad);
    JsonVelden<R>::Bezoek(r, v);
    if constexpr (requires { r.NaLezen(); }) r.NaLezen();
}

// A record read from an object: default-constructed or zeroed by its kind.
template <IsJsonRecord R> R LeesRecord(const JsonBoom& waarde, const JsonPad& pad)
{
    if (!waarde.is_object()) LeesFout(pad, "object verwacht, " + std::string(SoortNaam(waarde)) + " gevonden");
    R r = BeginWaarde<R>();
    LeesLeden(waarde, pad, r);
    return r;
}

// ---- scalars -----------------------------------------------------------------------------

[[noreturn]] inline void VerkeerdeSoort(const JsonBoom& waarde, const JsonPad& pad, std::string_view verwacht)
{
    LeesFout(pad, std::string(verwacht) + " verwacht, " + std::string(SoortNaam(waarde)) + " gevonden");
}

inline double LeesDouble(const JsonBoom& waarde, const JsonPad& pad)
{
    double d = 0;
    switch (waarde.type()) {
    case JsonBoom::value_t::number_integer:
        d = static_cast<double>(waarde.get<std::int64_t>());
        break;
    case JsonBoom::value_t::number_unsigned:
        d = static_cast<double>(waarde.get<std::uint64_t>());
        break;
    case JsonBoom::value_t::number_float:
        d = waarde.get<double>();
        break;
    default:
        VerkeerdeSoort(waarde, pad, "getal");
    }
    if (!std::isfinite(d)) LeesFout(pad, "getal buiten het bereik van een double");
    return d;
}

inline std::int64_t LeesGeheel(const JsonBoom& waarde, const JsonPad& pad, std::int64_t min, std::int64_t max)
{
    std::int64_t g = 0;
    switch (waarde.type()) {
    case JsonBoom::value_t::number_integer:
        g = waarde.get<std::int64_t>();
        break;
    case JsonBoom::value_t::number_unsigned: {
        const auto u = waarde.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(max)) LeesFout(pad, "geheel getal buiten bereik");
        g = static_cast<std::int64_t>(u);
        break;
    }
    case JsonBoom::value_t::number_float:
        LeesFout(pad, "geheel getal verwacht, getal met breuk of exponent gevonden");
    default:
        VerkeerdeSoort(waarde, pad, "geheel getal");
    }
    if (g < min || g > max) LeesFout(pad, "geheel getal buiten bereik");
    return g;
}

template <> struct Vorm<bool> {
    static constexpr bool Geregistreerd = true;
    static void Schrijf(JsonSchrijver& w, bool b) { w.Bool(b); }
    static bool Lees(const JsonBoom& waarde, const JsonPad& pad)
    {
        if (!waarde.is_boolean()) VerkeerdeSoort(waarde, pad, "true of false");
        return waarde.get<bool>();
    }
};

template <> struct Vorm<std::int32_t> {
    static constexpr bool Geregistreerd = true;
    static void Schrijf(JsonSchrijver& w, std::int32_t g) { w.Geheel(g); }
    static std::int32_t Lees(const JsonBoom& waarde, const JsonPad& pad)
    {
        return static_cast<std::int32_t>(LeesGeheel(waarde, pad, std::numeric_limits<std::int32_t>::min(),
                                                    std::numeric_limits<std::int32_t>::max()));
    }
};

template <> struct Vorm<double> {
    static constexpr bool Geregistreerd = true;
    static void Schrijf(JsonSchrijver& w, double d) { w.Getal(d); }
    static double Lees(const JsonBoom& waarde, const JsonPad& pad) { return LeesDouble(waarde, pad); }
};

template <> struct Vorm<float> {
    static constexpr bool Geregistreerd = true;
    static void Schrijf(JsonSchrijver& w, float f) { w.Getal(f); }
    static float Lees(const JsonBoom& waarde, const JsonPad& pad)
    {
        // The tree holds the number as a double; its shortest text is the number as it
        // stood in the input (for up to 15 significant digits), so reading that text as a
        // float rounds once, to the float nearest to the input.
        const double d = LeesDouble(waarde, pad);
        char tekst[64];
        auto [einde, schrijfFout] = std::to_chars(tekst, tekst + sizeof tekst, d);
        (void)schrijfFout;
        float f = 0;
        auto [rest, fout] = std::from_chars(tekst, einde, f);
        (void)rest;
        if (fout == std::errc::result_out_of_range) {
            if (std::fabs(d) < 1.0) return d < 0 ? -0.0f : 0.0f; // underflow rounds to zero
            LeesFout(pad, "getal buiten het bereik van een float");
        }
        return f;
    }
};

template <> struct Vorm<std::string> {
    static constexpr bool Geregistreerd = true;
    static void Schrijf(JsonSchrijver& w, const std::string& s) { w.Tekst(s); }
    // A text member that may not be null reads null as the empty text.
    static std::string Lees(const JsonBoom& waarde, const JsonPad& pad)
    {
        if (waarde.is_null()) return {};
        if (!waarde.is_string()) VerkeerdeSoort(waarde, pad, "tekst");
        return waarde.get_ref<const std::string&>();
    }
};

template <> struct Vorm<DateTime> {
    static constexpr bool Geregistreerd = true;
    static void Schrijf(JsonSchrijver& w, DateTime d) { w.DatumTijd(d); }
    static DateTime Lees(const JsonBoom& waarde, const JsonPad& pad)
    {
        if (!waarde.is_string()) VerkeerdeSoort(waarde, pad, "datum en tijd (tekst)");
        auto d = TekstNaarDatumTijd(waarde.get_ref<const std::string&>());
        if (!d) LeesFout(pad, "geen datum en tijd in ISO 8601-vorm: \"" + waarde.get<std::string>() + "\"");
        return *d;
    }
};

// A wrapper that keeps an invariant on a value of another form (a clamped number, a
// list that is never null): it declares `using JsonKern = ...;`, `NaarKern()` and
// `static T UitKern(JsonKern)`, and reads and writes as its core value.
template <class T>
concept IsJsonOmhulsel = requires(const T& t)
{
    typename T::JsonKern;
    {t.NaarKern()};
    {
        T::UitKern(std::declval<typename T::JsonKern>())
        } -> std::same_as<T>;
};

// ---- enumerations ------------------------------------------------------------------------

namespace detail {

inline std::string_view TrimAscii(std::string_view s) noexcept
{
    auto wit = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!s.empty() && wit(s.front())) s.remove_prefix(1);
    while (!s.empty() && wit(s.back())) s.remove_suffix(1);
    return s;
}

inline bool GelijkZonderHoofdletters(std::string_view a, std::string_view b) noexcept
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto klein = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (klein(a[i]) != klein(b[i])) return false;
    }
    return true;
}

// A decimal integer with an optional sign, within 32 bits.
inline std::optional<std::int32_t> TekstAlsInt32(std::string_view s) noexcept
{
    if (s.empty()) return std::nullopt;
    bool negatief = false;
    if (s.front() == '+' || s.front() == '-') {
        negatief = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    std::int64_t g = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        g = g * 10 + (c - '0');
        if (g > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
    }
    if (negatief) g = -g;
    if (g < std::numeric_limits<std::int32_t>::min() || g > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(g);
}

} // namespace detail

// The member name (any letter case, surrounding white space allowed) or a decimal
// integer (declared as a member or not).
template <VdvEnum E> std::optional<E> EnumUitTekst(std::string_view tekst)
{
    tekst = detail::TrimAscii(tekst);
    for (const auto& lid : LedenVan<E>())
        if (detail::GelijkZonderHoofdletters(lid.Naam, tekst)) return lid.Waarde;
    if (auto getal = detail::TekstAlsInt32(tekst)) return static_cast<E>(*getal);
    return std::nullopt;
}

template <VdvEnum E> E LeesStandaardEnum(const JsonBoom& waarde, const JsonPad& pad)
{
    if (waarde.is_string()) {
        if (auto e = EnumUitTekst<E>(waarde.get_ref<const std::string&>())) return *e;
        LeesFout(pad, "\"" + waarde.get<std::string>() + "\" is geen lid van de opsomming");
    }
    if (waarde.is_number()) {
        return static_cast<E>(LeesGeheel(waarde, pad, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()));
    }
    VerkeerdeSoort(waarde, pad, "naam van een lid van de opsomming");
}

template <VdvEnum E> struct Vorm<E> {
    static constexpr bool Geregistreerd = true;
    static void Schrijf(JsonSchrijver& w, E e)
    {
        if (auto naam = NaamVan(e)) {
            w.Tekst(*naam);
        } else if constexpr (IsMildeEnum<E>::value) {
            w.Tekst(std::to_string(AlsGetal(e)));
        } else {
            w.Geheel(AlsGetal(e));
        }
    }
    static E Lees(const JsonBoom& waarde, const JsonPad& pad)
    {
        if constexpr (IsMildeEnum<E>::value) {
            return LeesMildeEnum(waarde);
        } else {
            return LeesStandaardEnum<E>(waarde, pad);
        }
    }
    static E Nul() { return static_cast<E>(0); }

    // Never fails: a declared member when the value names one, else the first member.
    // A text may also be a comma-separated list of member names, whose values are OR-ed.
    static E LeesMildeEnum(const JsonBoom& waarde)
    {
        const E eerste = static_cast<E>(0);
        std::optional<std::int32_t> getal;
        if (waarde.is_string()) {
            getal = MildeTekstAlsGetal(waarde.get_ref<const std::string&>());
        } else if (waarde.is_number_integer() || waarde.is_number_unsigned()) {
            if (waarde.is_number_unsigned()) {
                const auto u = waarde.get<std::uint64_t>();
                if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
                    getal = static_cast<std::int32_t>(u);
            } else {
                const auto g = waarde.get<std::int64_t>();
                if (g >= std::numeric_limits<std::int32_t>::min() && g <= std::numeric_limits<std::int32_t>::max())
                    getal = static_cast<std::int32_t>(g);
            }
        }
        if (getal && IsGedefinieerd(static_cast<E>(*getal))) return static_cast<E>(*getal);
        return eerste;
    }

private:
    static std::optional<std::int32_t> MildeTekstAlsGetal(std::string_view tekst)
    {
        const std::string_view kern = detail::TrimAscii(tekst);
        if (auto g = detail::TekstAlsInt32(kern)) return g;
        std::int32_t samen = 0;
        bool ietsGevonden = false;
        while (true) {
            const auto komma = tekst.find(',');
            const std::string_view deel = detail::TrimAscii(tekst.substr(0, komma));
            bool gevonden = false;
            for (const auto& lid : LedenVan<E>()) {
                if (detail::GelijkZonderHoofdletters(lid.Naam, deel)) {
                    samen |= AlsGetal(lid.Waarde);
                    gevonden = true;
                    break;
                }
            }
            if (!gevonden) return std::nullopt;
            ietsGevonden = true;
            if (komma == std::string_view::npos) break;
            tekst.remove_prefix(komma + 1);
        }
        if (!ietsGevonden) return std::nullopt;
        return samen;
    }
};

// ---- optional values, pointers, records ---------------------------------------------------

template <class T> struct Vorm<std::optional<T>> {
    static constexpr bool Geregistreerd = IsGeregistreerd<T> || IsJsonRecord<T>;
    static bool Weglaten(const std::optional<T>& o) { return !o.has_value(); }
    static void Schrijf(JsonSchrijver& w, const std::optional<T>& o)
    {
        if (!o) {
            w.Null();
        } else {
            Vorm<T>::Schrijf(w, *o);
        }
    }
    static std::optional<T> Lees(const JsonBoom& waarde, const JsonPad& pad)
    {
        if (waarde.is_null()) {
            // The lenient enumerations take null as their first member, also when optional.
            if constexpr (IsMildeEnum<T>::value) return Vorm<T>::LeesMildeEnum(waarde);
            return std::nullopt;
        }
        return Vorm<T>::Lees(waarde, pad);
    }
    static std::optional<T> Nul() { return std::nullopt; }
};

// A record by value: built by its kind (see RecordSoort).
template <IsJsonRecord R> struct Vorm<R> {
    static constexpr bool Geregistreerd = true;
    static void Schrijf(JsonSchrijver& w, const R& r) { SchrijfRecord(w, r); }
    static R Lees(const JsonBoom& waarde, const JsonPad& pad) { return LeesRecord<R>(waarde, pad); }
    static R Nul() { return BeginWaarde<R>(); }
};

// A record held by a shared pointer (a mutable record that is shared by reference).
template <IsJsonRecord R> struct Vorm<std::shared_ptr<R>> {
    static constexpr bool Geregistreerd = true;
    static bool Weglaten(const std::shared_ptr<R>& p) { return p == nullptr; }
    static void Schrijf(JsonSchrijver& w, const std::shared_ptr<R>& p)
    {
        if (!p) {
            w.Null();
        } else {
            SchrijfRecord(w, *p);
        }
    }
    static std::shared_ptr<R> Lees(const JsonBoom& waarde, const JsonPad& pad)
    {
        if (waarde.is_null()) return nullptr;
        return std::make_shared<R>(LeesRecord<R>(waarde, pad));
    }
    static std::shared_ptr<R> Nul() { return nullptr; }
};

template <IsJsonOmhulsel T> struct Vorm<T> {
    using Kern = typename T::JsonKern;
    static constexpr bool Geregistreerd = IsGeregistreerd<Kern>;
    static bool Weglaten(const T& t) { return json::Weglaten<Kern>(t.NaarKern()); }
    static void Schrijf(JsonSchrijver& w, const T& t) { Vorm<Kern>::Schrijf(w, t.NaarKern()); }
    static T Lees(const JsonBoom& waarde, const JsonPad& pad) { return T::UitKern(Vorm<Kern>::Lees(waarde, pad)); }
    static T Nul() { return T::UitKern(json::Nul<Kern>()); }
};

// ---- collections -------------------------------------------------------------------------

template <class T> void SchrijfElementen(JsonSchrijver& w, const T& reeks)
{
    using E = typename T::value_type;
    w.BeginLijst();
    for (const auto& e : reeks) Vorm<E>::Schrijf(w, e);
    w.EindLijst();
}

template <class E> std::vector<E> LeesElementen(const JsonBoom& waarde, const JsonPad& pad)
{
    if (!waarde.is_array()) VerkeerdeSoort(waarde, pad, "array");
    std::vector<E> uit;
    uit.reserve(waarde.size());
    std::size_t i = 0;
    for (const auto& element : waarde) {
        JsonPad elementPad(pad, i++);
        if constexpr (requires { Vorm<E>::Weglaten(std::declval<const E&>()); }) {
            uit.push_back(Vorm<E>::Lees(element, elementPad));
        } else {
            // An element that cannot be empty may not be null.
            if (element.is_null()) LeesFout(elementPad, "null is hier geen geldig element");
            uit.push_back(Vorm<E>::Lees(element, elementPad));
        }
    }
    return uit;
}

template <class E> struct Vorm<std::vector<E>> {
    static constexpr bool Geregistreerd = IsGeregistreerd<E>;
    static void Schrijf(JsonSchrijver& w, const std::vector<E>& v) { SchrijfElementen(w, v); }
    static std::vector<E> Lees(const JsonBoom& waarde, const JsonPad& pad) { return LeesElementen<E>(waarde, pad); }
};

// A shared read-only list. It cannot be null: null reads as the empty list. An array
// reads as a new list even when it is empty, so a record read back never shares the
// list of the record that was written (lists compare by identity).
template <class E> struct Vorm<Lijst<E>> {
    static constexpr bool Geregistreerd = IsGeregistreerd<E>;
    static void Schrijf(JsonSchrijver& w, const Lijst<E>& l) { SchrijfElementen(w, l); }
    static Lijst<E> Lees(const JsonBoom& waarde, const JsonPad& pad)
    {
        if (waarde.is_null()) return Lijst<E>();
        return Lijst<E>::Nieuw(LeesElementen<E>(waarde, pad));
    }
};

// Dictionary keys: a text as it is; an enumeration by member name (any case) or integer.
template <class K> struct MapSleutel;

template <> struct MapSleutel<std::string> {
    static void Schrijf(JsonSchrijver& w, const std::string& k) { w.TekstSleutel(k); }
    static std::string Lees(const std::string& k, const JsonPad&) { return k; }
};

template <VdvEnum E> struct MapSleutel<E> {
    static void Schrijf(JsonSchrijver& w, E k) { w.TekstSleutel(NaamOfGetal(k)); }
    static E Lees(const std::string& k, const JsonPad& pad)
    {
        if (auto e = EnumUitTekst<E>(k)) return *e;
        LeesFout(pad, "de sleutel \"" + k + "\" is geen lid van de opsomming");
    }
};

template <class K, class V> struct Vorm<GeordendeMap<K, V>> {
    static constexpr bool Geregistreerd = IsGeregistreerd<V>;
    static void Schrijf(JsonSchrijver& w, const GeordendeMap<K, V>& m)
    {
        w.BeginObject();
        for (const auto& [k, waarde] : m) {
            MapSleutel<K>::Schrijf(w, k);
            Vorm<V>::Schrijf(w, waarde);
        }
        w.EindObject();
    }
    // A dictionary that cannot be null reads null as an empty dictionary.
    static GeordendeMap<K, V> Lees(const JsonBoom& waarde, const JsonPad& pad)
    {
        GeordendeMap<K, V> m;
        if (waarde.is_null()) return m;
        if (!waarde.is_object()) VerkeerdeSoort(waarde, pad, "object");
        for (auto it = waarde.begin(); it != waarde.end(); ++it) {
            JsonPad lidPad(pad, it.key());
            m.Zet(MapSleutel<K>::Lees(it.key(), lidPad), Vorm<V>::Lees(it.value(), lidPad));
        }
        return m;
    }
};

// ---- whole documents ---------------------------------------------------------------------

template <class T> std::string SchrijfTekst(const T& waarde)
{
    static_assert(IsGeregistreerd<T>, "type is not in the JSON contract");
    JsonSchrijver w;
    Vorm<T>::Schrijf(w, waarde);
    return w.NeemResultaat();
}

template <class T> T LeesBoom(const JsonBoom& boom)
{
    static_assert(IsGeregistreerd<T>, "type is not in the JSON contract");
    return Vorm<T>::Lees(boom, JsonPad::Wortel());
}

template <class T> T LeesTekst(std::string_view tekst)
{
    return LeesBoom<T>(ParseDocument(tekst));
}

// The tree of a value has exactly the keys and value forms of its text.
template <class T> JsonBoom NaarBoom(const T& waarde)
{
    return ParseDocument(SchrijfTekst(waarde));
}

} // namespace vdv::json
