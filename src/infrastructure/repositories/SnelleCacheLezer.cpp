#include "infrastructure/repositories/SnelleCacheLezer.h"

#include "core/base/Enum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <unordered_map>

namespace vdv {

namespace {

class Lezer {
public:
    explicit Lezer(std::string_view t) : t_(t) {}
    bool Eind() const noexcept { return i_ == t_.size(); }
    bool Neem(char c) noexcept
    {
        if (i_ < t_.size() && t_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool Neem(std::string_view s) noexcept
    {
        if (t_.substr(i_, s.size()) != s) return false;
        i_ += s.size();
        return true;
    }
    // A JSON number: -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?. from_chars alone also
    // takes "01", "30." and ".5", which the contract refuses; a damaged cell of that kind
    // must go to the contract, which refuses it, and be computed again.
    bool Getal(double& uit) noexcept
    {
        bool geheel = false;
        const auto lengte = GetalLengte(geheel);
        if (lengte == 0) return false;
        const char* begin = t_.data() + i_;
        // The contract reads "-0" as the integer 0, so as +0.0.
        if (geheel && lengte == 2 && begin[0] == '-' && begin[1] == '0') {
            uit = 0.0;
        } else {
            const auto [p, ec] = std::from_chars(begin, begin + lengte, uit);
            if (ec != std::errc{} || p != begin + lengte || !std::isfinite(uit)) return false;
        }
        i_ += lengte;
        return true;
    }
    bool Geheel(int& uit) noexcept
    {
        bool geheel = false;
        const auto lengte = GetalLengte(geheel);
        // A fraction or exponent is no integer for the contract either.
        if (lengte == 0 || !geheel) return false;
        const char* begin = t_.data() + i_;
        const auto [p, ec] = std::from_chars(begin, begin + lengte, uit);
        if (ec != std::errc{} || p != begin + lengte) return false;
        i_ += lengte;
        return true;
    }
    // A string of plain characters (no escapes).
    bool Tekst(std::string_view& uit) noexcept
    {
        if (!Neem('"')) return false;
        const auto begin = i_;
        while (i_ < t_.size() && t_[i_] != '"') {
            if (t_[i_] == '\\' || static_cast<unsigned char>(t_[i_]) < 0x20) return false;
            ++i_;
        }
        if (i_ == t_.size()) return false;
        uit = t_.substr(begin, i_ - begin);
        ++i_;
        return true;
    }

private:
    // The length of the JSON number at the cursor (0 when there is none); `geheel` tells
    // whether it has neither fraction nor exponent.
    std::size_t GetalLengte(bool& geheel) const noexcept
    {
        const auto cijfer = [&](std::size_t k) { return k < t_.size() && t_[k] >= '0' && t_[k] <= '9'; };
        std::size_t k = i_;
        if (k < t_.size() && t_[k] == '-') ++k;
        if (!cijfer(k)) return 0;
        if (t_[k] == '0') {
            ++k;
        } else {
            while (cijfer(k)) ++k;
        }
        geheel = true;
        if (k < t_.size() && t_[k] == '.') {
            ++k;
            if (!cijfer(k)) return 0;
            while (cijfer(k)) ++k;
            geheel = false;
        }
        if (k < t_.size() && (t_[k] == 'e' || t_[k] == 'E')) {
            ++k;
            if (k < t_.size() && (t_[k] == '+' || t_[k] == '-')) ++k;
            if (!cijfer(k)) return 0;
            while (cijfer(k)) ++k;
            geheel = false;
        }
        // A digit right after a leading zero ("01") ends no number.
        if (cijfer(k)) return 0;
        return k - i_;
    }

    std::string_view t_;
    std::size_t i_ = 0;
};

template <class T, class F> std::optional<std::vector<T>> LeesLijst(std::string_view json, F&& element)
{
    Lezer l(json);
    if (!l.Neem('[')) return std::nullopt;
    std::vector<T> uit;
    uit.reserve(static_cast<std::size_t>(std::count(json.begin(), json.end(), '{')));
    if (l.Neem(']')) return l.Eind() ? std::optional(std::move(uit)) : std::nullopt;
    do {
        T waarde{};
        if (!l.Neem('{') || !element(l, waarde) || !l.Neem('}')) return std::nullopt;
        uit.push_back(waarde);
    } while (l.Neem(','));
    if (!l.Neem(']') || !l.Eind()) return std::nullopt;
    return uit;
}

// The points by name: the enumeration's own lookup walks its table for every position.
std::optional<AstroPoint> PuntUitNaam(std::string_view naam)
{
    static const std::unordered_map<std::string_view, AstroPoint> tabel = [] {
        std::unordered_map<std::string_view, AstroPoint> t;
        for (const auto& lid : LedenVan<AstroPoint>()) t.emplace(lid.Naam, lid.Waarde);
        return t;
    }();
    const auto it = tabel.find(naam);
    if (it == tabel.end()) return std::nullopt;
    return it->second;
}

} // namespace

std::optional<std::vector<PuntPositie>> SnelleCacheLezer::Posities(std::string_view json)
{
    return LeesLijst<PuntPositie>(json, [](Lezer& l, PuntPositie& p) {
        std::string_view naam;
        if (!l.Neem("\"punt\":") || !l.Tekst(naam)) return false;
        const auto punt = PuntUitNaam(naam);
        if (!punt) return false;
        p.Punt = *punt;
        return l.Neem(",\"longitude\":") && l.Getal(p.Longitude) && l.Neem(",\"latitude\":") && l.Getal(p.Latitude) &&
               l.Neem(",\"distance\":") && l.Getal(p.Distance) && l.Neem(",\"speed\":") && l.Getal(p.Speed);
    });
}

std::optional<std::vector<HuisCusp>> SnelleCacheLezer::Huizen(std::string_view json)
{
    return LeesLijst<HuisCusp>(json, [](Lezer& l, HuisCusp& h) {
        return l.Neem("\"huis\":") && l.Geheel(h.Huis) && l.Neem(",\"longitude\":") && l.Getal(h.Longitude);
    });
}

} // namespace vdv
