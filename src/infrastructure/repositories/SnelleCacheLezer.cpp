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
    bool Getal(double& uit) noexcept
    {
        const char* begin = t_.data() + i_;
        const auto [p, ec] = std::from_chars(begin, t_.data() + t_.size(), uit);
        if (ec != std::errc{} || !std::isfinite(uit)) return false;
        i_ += static_cast<std::size_t>(p - begin);
        return true;
    }
    bool Geheel(int& uit) noexcept
    {
        const char* begin = t_.data() + i_;
        const auto [p, ec] = std::from_chars(begin, t_.data() + t_.size(), uit);
        if (ec != std::errc{}) return false;
        i_ += static_cast<std::size_t>(p - begin);
        // A fraction or exponent after the digits is no integer for the contract either.
        return i_ == t_.size() || (t_[i_] != '.' && t_[i_] != 'e' && t_[i_] != 'E');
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
