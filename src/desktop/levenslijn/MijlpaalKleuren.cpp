#include "desktop/levenslijn/MijlpaalKleuren.h"

#include "core/base/Fouten.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>

namespace vdv {

namespace {

constexpr std::array<const char*, 32> kleuren = {
    "#A07000", "#684900", // Jupiter return, its end
    "#B03030", "#721F1F", // Saturn return
    "#B03030", "#721F1F", // Saturn square
    "#B03030", "#721F1F", // Saturn opposition
    "#7040B0", "#492A72", // Uranus square
    "#7040B0", "#492A72", // Uranus opposition
    "#7040B0", "#492A72", // Uranus return
    "#2E8B57", "#1E5A39", // Chiron return
    "#708000", "#708000", // nodal return, nodal opposition
    "#C03060", "#803040", // Pluto square
    "#5055A0", "#353870", // Pluto trine
    "#3070B0", "#1F4972", // Neptune square
    "#C06000", "#804000", // progressed new moon, end of its phase
    "#E09020",            // progressed full moon
    "#A07840", "#A07840", // progressed first and last quarter
    "#D05800",            // solar return
    "#3878A0",            // lunar return
    "#7B5C3A",            // firdaria period
};

// The backgrounds a row's text stands on: the window's and the tab's, per theme.
constexpr std::array<const char*, 2> lichteAchtergronden = {"#FFFFFF", "#F2F2F2"};
constexpr std::array<const char*, 2> donkereAchtergronden = {"#1F1F1F", "#2D2D2D"};
constexpr double MinContrast = 4.5;

struct Rgb {
    double R, G, B; // 0..255
};

std::optional<Rgb> Lees(std::string_view hex)
{
    if (hex.size() != 7 || hex[0] != '#') return std::nullopt;
    unsigned r = 0, g = 0, b = 0;
    for (char c : hex.substr(1))
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    if (std::sscanf(std::string(hex.substr(1)).c_str(), "%2x%2x%2x", &r, &g, &b) != 3) return std::nullopt;
    return Rgb{static_cast<double>(r), static_cast<double>(g), static_cast<double>(b)};
}

std::string Schrijf(const Rgb& k)
{
    char buf[8];
    const auto kanaal = [](double v) { return static_cast<unsigned>(std::clamp(std::lround(v), 0L, 255L)); };
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", kanaal(k.R), kanaal(k.G), kanaal(k.B));
    return buf;
}

double Luminantie(const Rgb& k)
{
    const auto lineair = [](double v) {
        const double c = v / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineair(k.R) + 0.7152 * lineair(k.G) + 0.0722 * lineair(k.B);
}

double Verhouding(const Rgb& a, const Rgb& b)
{
    const double la = Luminantie(a);
    const double lb = Luminantie(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

std::string MijlpaalKleuren::VoorType(MijlpaalType t)
{
    const auto i = static_cast<std::int32_t>(t);
    if (i < 0 || i >= static_cast<std::int32_t>(kleuren.size()))
        throw ArgumentBuitenBereikFout("Onbekend MijlpaalType", "t");
    return kleuren[static_cast<std::size_t>(i)];
}

const std::string& MijlpaalKleuren::LeesbaarVoorType(MijlpaalType t, bool donker)
{
    static const auto tabel = [] {
        std::array<std::array<std::string, 2>, kleuren.size()> uit;
        for (std::size_t i = 0; i < kleuren.size(); ++i)
            uit[i] = {Leesbaar(kleuren[i], false), Leesbaar(kleuren[i], true)};
        return uit;
    }();
    VoorType(t); // the range check
    return tabel[static_cast<std::size_t>(t)][donker ? 1 : 0];
}

double MijlpaalKleuren::Contrast(std::string_view a, std::string_view b)
{
    const auto ka = Lees(a);
    const auto kb = Lees(b);
    return ka && kb ? Verhouding(*ka, *kb) : 1.0;
}

std::string MijlpaalKleuren::Leesbaar(std::string_view hex, bool donker)
{
    const std::optional<Rgb> eigen = Lees(hex);
    if (!eigen) return "#808080";
    const auto& achtergronden = donker ? donkereAchtergronden : lichteAchtergronden;
    const double doel = donker ? 255.0 : 0.0;
    const auto leest = [&](const Rgb& k) {
        for (const char* a : achtergronden)
            if (Verhouding(k, *Lees(a)) < MinContrast) return false;
        return true;
    };
    for (int stap = 0; stap <= 20; ++stap) {
        const double f = stap / 20.0;
        const Rgb k{eigen->R + (doel - eigen->R) * f, eigen->G + (doel - eigen->G) * f,
                    eigen->B + (doel - eigen->B) * f};
        // Tested on the colour as written, so what is shown is what reaches the contrast.
        const std::string tekst = Schrijf(k);
        if (leest(*Lees(tekst))) return tekst;
    }
    return donker ? "#FFFFFF" : "#000000";
}

} // namespace vdv
