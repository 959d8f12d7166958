#include "core/rendering/SymbolSpreider.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace vdv {

namespace {

struct SpreidItem {
    float Hoek = 0.0f;
    int Index = -1; // -1: an obstacle
    bool Vast = false;
};

constexpr int MaxPaarPassen = 30;
constexpr int MaxZoneCycli = 30;
constexpr float MinBeweging = 0.001f;

// A difference folded into [-180, 180).
float Vouw(float x) noexcept
{
    return x - std::floor((x + 180.0f) / 360.0f) * 360.0f;
}

// A difference folded into [-180, 180] by whole turns.
float VouwGesloten(float d) noexcept
{
    while (d > 180.0f) d -= 360.0f;
    while (d < -180.0f) d += 360.0f;
    return d;
}

class Verdeling {
public:
    std::vector<SpreidItem> items;
    std::vector<float> pos, orig, terug, vooruit;
    std::span<const SymbolSpreider::Doos> dozen; // by target index, or empty
    float straal = 0.0f;

    // The separation item w needs after item u: the glyphs' own, or what their boxes need.
    float Scheiding(std::size_t u, std::size_t w, float scheiding) const
    {
        if (dozen.empty() || items[u].Vast || items[w].Vast) return scheiding;
        const auto& a = dozen[static_cast<std::size_t>(items[u].Index)];
        const auto& b = dozen[static_cast<std::size_t>(items[w].Index)];
        return std::max(scheiding, SymbolSpreider::DoosScheiding(a, b, pos[u], straal));
    }

    float RuimteAchteruit(std::size_t i) const { return std::max(0.0f, terug[i] + Vouw(pos[i] - orig[i])); }
    float RuimteVooruit(std::size_t i) const { return std::max(0.0f, vooruit[i] - Vouw(pos[i] - orig[i])); }

    // Both ends free: each takes half the push, and one takes over what the other
    // has no room for.
    std::pair<float, float> DeelDuw(float duw, std::size_t j, std::size_t k) const
    {
        const float a0 = std::min(duw, RuimteAchteruit(j));
        const float b0 = std::min(duw, RuimteVooruit(k));
        float b = b0;
        if (duw - a0 > 0.0f) b = std::min(b0 + (duw - a0), RuimteVooruit(k));
        float a = a0;
        if (duw - b0 > 0.0f) a = std::min(a0 + (duw - b0), RuimteAchteruit(j));
        return {a, b};
    }
};

// How far glyph i may move backward (terug) or forward before it touches a zone; the
// glyph lies outside every zone.
float ZoneRuimte(const Verdeling& v, std::size_t i, std::span<const AsLabelZone> zones, bool vooruit)
{
    float ruimte = 360.0f;
    const float p = SymbolSpreider::Normaliseer(v.pos[i]);
    for (const AsLabelZone& z : zones) {
        const float rand = vooruit ? z.Centrum - z.HalveBreedte : z.Centrum + z.HalveBreedte;
        ruimte = std::min(ruimte, SymbolSpreider::Normaliseer(vooruit ? rand - p : p - rand));
    }
    return ruimte;
}

// A glyph inside a zone goes to the zone's edge on the side of the axis its true angle lies on.
bool DuwUitZones(Verdeling& v, std::span<const AsLabelZone> zones)
{
    bool verplaatst = false;
    for (std::size_t i = 0; i < v.items.size(); ++i) {
        if (v.items[i].Vast) continue;
        for (const AsLabelZone& z : zones) {
            const float d = VouwGesloten(v.pos[i] - z.Centrum);
            if (std::fabs(d) >= z.HalveBreedte) continue;
            const float kant = VouwGesloten(v.orig[i] - z.As) >= 0.0f ? 1.0f : -1.0f;
            v.pos[i] = SymbolSpreider::Normaliseer(z.Centrum + kant * (z.HalveBreedte + 1.0f));
            verplaatst = true;
        }
    }
    return verplaatst;
}

// The zones of the axis labels: first every glyph is put out of them, then neighbours are
// spaced again in their new order, each move stopping at a zone's edge, so that no push
// carries a glyph back into a label. A glyph with no room left on either side keeps its
// place (the separation gives way before a label is covered).
void SpreidBuitenZones(Verdeling& v, std::span<const AsLabelZone> zones, float scheiding, float obstakelSep)
{
    const std::size_t N = v.items.size();
    const auto inEenZone = [&] {
        for (std::size_t i = 0; i < N; ++i) {
            if (v.items[i].Vast) continue;
            for (const AsLabelZone& z : zones)
                if (std::fabs(VouwGesloten(v.pos[i] - z.Centrum)) < z.HalveBreedte - 0.01f) return true;
        }
        return false;
    };
    std::vector<std::size_t> volgorde(N);
    for (int cyclus = 0; cyclus < MaxZoneCycli; ++cyclus) {
        DuwUitZones(v, zones);
        bool bewogen = false;
        for (int iteratie = 0; iteratie < MaxPaarPassen; ++iteratie) {
            for (float& p : v.pos) p = SymbolSpreider::Normaliseer(p);
            std::iota(volgorde.begin(), volgorde.end(), std::size_t{0});
            std::sort(volgorde.begin(), volgorde.end(),
                      [&](std::size_t a, std::size_t b) { return v.pos[a] < v.pos[b]; });
            bewogen = false;
            for (std::size_t k = 0; k < N && N > 1; ++k) {
                const std::size_t u = volgorde[k];
                const std::size_t w = volgorde[(k + 1) % N];
                const bool uVast = v.items[u].Vast;
                const bool wVast = v.items[w].Vast;
                if (uVast && wVast) continue;
                float gat = v.pos[w] - v.pos[u];
                if (k + 1 == N) gat += 360.0f;
                const float sep = (uVast || wVast) ? obstakelSep : v.Scheiding(u, w, scheiding);
                if (gat >= sep) continue;
                const float terugU = uVast ? 0.0f : std::min(v.RuimteAchteruit(u), ZoneRuimte(v, u, zones, false));
                const float vooruitW = wVast ? 0.0f : std::min(v.RuimteVooruit(w), ZoneRuimte(v, w, zones, true));
                // Each takes half the shortfall, and one takes over what the other has no room for.
                const float tekort = sep - gat + 0.1f;
                float a = std::min(tekort * 0.5f, terugU);
                const float b = std::min(tekort - a, vooruitW);
                a = std::min(tekort - b, terugU);
                if (a > MinBeweging) {
                    v.pos[u] -= a;
                    bewogen = true;
                }
                if (b > MinBeweging) {
                    v.pos[w] += b;
                    bewogen = true;
                }
            }
            if (!bewogen) break;
        }
        // Done once no glyph lies in a zone and the spacing has settled.
        if (!inEenZone() && !bewogen) return;
    }
    DuwUitZones(v, zones);
}

// ---- Glyphs with boxes: the free arcs between the axes and their labels -----------------

struct Blokkade {
    float Begin = 0.0f, Eind = 0.0f; // degrees, Eind − Begin in (0, 360)
    float As = 0.0f;
};

// The intervals no glyph centre may enter: every zone, and every obstacle with its
// separation on either side; overlapping ones merged, each merged interval keeping the axis
// of each of its parts. Sorted by their beginning.
std::vector<std::vector<Blokkade>> Blokkades(std::span<const float> obstakels, std::span<const AsLabelZone> zones,
                                             float obstakelSep)
{
    std::vector<Blokkade> delen;
    for (const AsLabelZone& z : zones) {
        if (z.HalveBreedte <= 0.0f) continue;
        const float b = SymbolSpreider::Normaliseer(z.Centrum - z.HalveBreedte);
        delen.push_back({b, b + 2.0f * z.HalveBreedte, z.As});
    }
    for (float o : obstakels) {
        if (obstakelSep <= 0.0f) continue;
        const float b = SymbolSpreider::Normaliseer(o - obstakelSep);
        delen.push_back({b, b + 2.0f * obstakelSep, SymbolSpreider::Normaliseer(o)});
    }
    std::sort(delen.begin(), delen.end(), [](const Blokkade& a, const Blokkade& b) { return a.Begin < b.Begin; });
    std::vector<std::vector<Blokkade>> groepen;
    float eind = -1.0e9f;
    for (const Blokkade& d : delen) {
        if (!groepen.empty() && d.Begin <= eind) {
            groepen.back().push_back(d);
            eind = std::max(eind, d.Eind);
        } else {
            groepen.push_back({d});
            eind = d.Eind;
        }
    }
    // The last group may run over 0° into the first.
    if (groepen.size() > 1) {
        const float eersteBegin = groepen.front().front().Begin + 360.0f;
        float laatsteEind = -1.0e9f;
        for (const Blokkade& d : groepen.back()) laatsteEind = std::max(laatsteEind, d.Eind);
        if (laatsteEind >= eersteBegin) {
            for (Blokkade d : groepen.front()) {
                d.Begin += 360.0f;
                d.Eind += 360.0f;
                groepen.back().push_back(d);
            }
            groepen.erase(groepen.begin());
        }
    }
    return groepen;
}

float GroepBegin(const std::vector<Blokkade>& g)
{
    float b = g.front().Begin;
    for (const Blokkade& d : g) b = std::min(b, d.Begin);
    return b;
}

float GroepEind(const std::vector<Blokkade>& g)
{
    float e = g.front().Eind;
    for (const Blokkade& d : g) e = std::max(e, d.Eind);
    return e;
}

// Least squares under order: the non-decreasing sequence nearest to `y` (pool adjacent
// violators).
std::vector<float> Monotoon(const std::vector<float>& y)
{
    struct Blok {
        double Som;
        int Aantal;
    };
    std::vector<Blok> blokken;
    for (float v : y) {
        blokken.push_back({v, 1});
        while (blokken.size() > 1) {
            const Blok& b = blokken.back();
            const Blok& a = blokken[blokken.size() - 2];
            if (a.Som / a.Aantal <= b.Som / b.Aantal) break;
            const Blok samen{a.Som + b.Som, a.Aantal + b.Aantal};
            blokken.pop_back();
            blokken.back() = samen;
        }
    }
    std::vector<float> uit;
    uit.reserve(y.size());
    for (const Blok& b : blokken)
        for (int i = 0; i < b.Aantal; ++i) uit.push_back(static_cast<float>(b.Som / b.Aantal));
    return uit;
}

// Each glyph goes to the free arc its true angle lies in, or, where that lies in an axis's
// interval, to the arc on the side of the axis it lies on. In each arc the glyphs keep their
// order and their boxes' separations and move as little as they can (in the least squares
// sense) without leaving the arc; where the arc is too short for them they share it evenly,
// so that the separation gives way before a label is covered.
std::vector<float> SpreidInBogen(std::span<const float> targets, const std::vector<std::vector<Blokkade>>& groepen,
                                 std::span<const SymbolSpreider::Doos> dozen, float straal, float scheiding)
{
    const std::size_t n = targets.size();
    const std::size_t m = groepen.size();
    // Arc k runs from the end of group k to the beginning of group k + 1.
    std::vector<float> boogBegin(m), boogLengte(m);
    for (std::size_t k = 0; k < m; ++k) {
        const float b = GroepEind(groepen[k]);
        float e = GroepBegin(groepen[(k + 1) % m]);
        while (e < b) e += 360.0f;
        if (m == 1) e = GroepBegin(groepen[0]) + 360.0f;
        boogBegin[k] = SymbolSpreider::Normaliseer(b);
        boogLengte[k] = std::max(0.0f, e - b);
    }
    struct Plaats {
        std::size_t Index;
        float U; // from the arc's beginning
    };
    std::vector<std::vector<Plaats>> perBoog(m);
    for (std::size_t i = 0; i < n; ++i) {
        const float t = SymbolSpreider::Normaliseer(targets[i]);
        bool geplaatst = false;
        for (std::size_t k = 0; k < m && !geplaatst; ++k) {
            for (const Blokkade& d : groepen[k]) {
                if (SymbolSpreider::Normaliseer(t - d.Begin) >= d.Eind - d.Begin) continue;
                // In an axis's interval: to the arc after the group, or the one before it.
                // Its place counts from the arc's end it lies beyond, so that glyphs sent to one
                // end keep their order.
                if (VouwGesloten(t - d.As) >= 0.0f) {
                    perBoog[k].push_back({i, VouwGesloten(t - boogBegin[k])});
                } else {
                    const std::size_t vorige = (k + m - 1) % m;
                    const float eind = boogBegin[vorige] + boogLengte[vorige];
                    perBoog[vorige].push_back({i, boogLengte[vorige] + VouwGesloten(t - eind)});
                }
                geplaatst = true;
                break;
            }
        }
        for (std::size_t k = 0; k < m && !geplaatst; ++k) {
            const float u = SymbolSpreider::Normaliseer(t - boogBegin[k]);
            if (u > boogLengte[k]) continue;
            perBoog[k].push_back({i, u});
            geplaatst = true;
        }
        if (!geplaatst) perBoog[0].push_back({i, 0.0f});
    }
    std::vector<float> uit(n, 0.0f);
    for (std::size_t k = 0; k < m; ++k) {
        auto& lijst = perBoog[k];
        if (lijst.empty()) continue;
        std::stable_sort(lijst.begin(), lijst.end(), [](const Plaats& a, const Plaats& b) { return a.U < b.U; });
        const std::size_t aantal = lijst.size();
        const float lengte = boogLengte[k];
        // The separation two boxes need depends on where they stand: worked out at the
        // places found, three times over (the places hardly move after the first).
        std::vector<float> x(aantal);
        for (std::size_t j = 0; j < aantal; ++j) x[j] = std::clamp(lijst[j].U, 0.0f, lengte);
        for (int ronde = 0; ronde < 3; ++ronde) {
            std::vector<float> off(aantal, 0.0f);
            for (std::size_t j = 1; j < aantal; ++j) {
                const float hoek = boogBegin[k] + 0.5f * (x[j - 1] + x[j]);
                const float sep =
                    std::max(scheiding, SymbolSpreider::DoosScheiding(dozen[lijst[j - 1].Index], dozen[lijst[j].Index],
                                                                      hoek, straal));
                off[j] = off[j - 1] + sep;
            }
            const float breedte = off.back();
            if (breedte > lengte) {
                const float f = breedte > 0.0f ? lengte / breedte : 0.0f;
                for (std::size_t j = 0; j < aantal; ++j) x[j] = off[j] * f;
                continue;
            }
            std::vector<float> y(aantal);
            for (std::size_t j = 0; j < aantal; ++j) y[j] = lijst[j].U - off[j];
            const std::vector<float> z = Monotoon(y);
            for (std::size_t j = 0; j < aantal; ++j) x[j] = std::clamp(z[j], 0.0f, lengte - breedte) + off[j];
        }
        for (std::size_t j = 0; j < aantal; ++j) uit[lijst[j].Index] = SymbolSpreider::Normaliseer(boogBegin[k] + x[j]);
    }
    return uit;
}

} // namespace

float SymbolSpreider::Normaliseer(float hoek) noexcept
{
    return std::fmod(std::fmod(hoek, 360.0f) + 360.0f, 360.0f);
}

float SymbolSpreider::DoosScheiding(const Doos& eerste, const Doos& tweede, float hoek, float straal) noexcept
{
    if (straal <= 0.0f) return 0.0f;
    constexpr float Rad = 3.14159265358979323846f / 180.0f;
    // The second lies from the first along the circle's tangent: the boxes are apart once
    // the distance along it clears their widths or their heights, whichever comes first.
    const float tx = -std::sin(hoek * Rad), ty = std::cos(hoek * Rad);
    const float breedte = tx >= 0.0f ? eerste.Rechts + tweede.Links : eerste.Links + tweede.Rechts;
    const float hoogte = ty >= 0.0f ? eerste.Onder + tweede.Boven : eerste.Boven + tweede.Onder;
    float afstand = 2.0f * straal;
    if (std::fabs(tx) > 1e-4f) afstand = std::min(afstand, breedte / std::fabs(tx));
    if (std::fabs(ty) > 1e-4f) afstand = std::min(afstand, hoogte / std::fabs(ty));
    return 2.0f * std::asin(std::min(1.0f, afstand / (2.0f * straal))) / Rad;
}

std::vector<float> SymbolSpreider::Spreid(std::span<const float> targets, std::span<const float> obstakels,
                                          std::span<const AsLabelZone> zones,
                                          std::optional<std::span<const Grens>> limits,
                                          std::optional<float> obstakelScheiding, float scheiding)
{
    return Spreid(targets, obstakels, zones, limits, obstakelScheiding, scheiding, {}, 0.0f);
}

std::vector<float> SymbolSpreider::Spreid(std::span<const float> targets, std::span<const float> obstakels,
                                          std::span<const AsLabelZone> zones,
                                          std::optional<std::span<const Grens>> limits,
                                          std::optional<float> obstakelScheiding, float scheiding,
                                          std::span<const Doos> dozen, float straal)
{
    const std::size_t n = targets.size();
    if (n == 0) return {};
    if (n == 1 && obstakels.empty() && zones.empty()) return {Normaliseer(targets[0])};

    const bool metGrenzen = limits && limits->size() == n;
    const float obstakelSep = obstakelScheiding.value_or(scheiding);
    if (!metGrenzen && dozen.size() == n && straal > 0.0f && (!obstakels.empty() || !zones.empty())) {
        const auto groepen = Blokkades(obstakels, zones, obstakelSep);
        if (!groepen.empty()) return SpreidInBogen(targets, groepen, dozen, straal, scheiding);
    }

    std::vector<SpreidItem> ongesorteerd;
    ongesorteerd.reserve(n + obstakels.size());
    for (std::size_t i = 0; i < n; ++i) ongesorteerd.push_back({Normaliseer(targets[i]), static_cast<int>(i), false});
    for (float o : obstakels) ongesorteerd.push_back({Normaliseer(o), -1, true});
    std::stable_sort(ongesorteerd.begin(), ongesorteerd.end(),
                     [](const SpreidItem& a, const SpreidItem& b) { return a.Hoek < b.Hoek; });

    Verdeling v;
    v.items = std::move(ongesorteerd);
    if (dozen.size() == n && straal > 0.0f) {
        v.dozen = dozen;
        v.straal = straal;
    }
    const std::size_t N = v.items.size();
    v.pos.resize(N);
    v.orig.resize(N);
    v.terug.resize(N);
    v.vooruit.resize(N);
    for (std::size_t i = 0; i < N; ++i) {
        const SpreidItem& it = v.items[i];
        v.pos[i] = v.orig[i] = it.Hoek;
        if (it.Vast) {
            v.terug[i] = v.vooruit[i] = 0.0f;
        } else if (metGrenzen) {
            const Grens& g = (*limits)[static_cast<std::size_t>(it.Index)];
            v.terug[i] = std::max(0.0f, g.first);
            v.vooruit[i] = std::max(0.0f, g.second);
        } else {
            v.terug[i] = v.vooruit[i] = 360.0f;
        }
    }

    // Neighbour pairs in sorted order, the last with the first across 0°.
    for (int pass = 0; pass < MaxPaarPassen; ++pass) {
        bool bewogen = false;
        for (std::size_t j = 0; j < N; ++j) {
            const std::size_t k = (j + 1) % N;
            float gat = v.pos[k] - v.pos[j];
            if (k == 0) gat += 360.0f;
            const bool jVast = v.items[j].Vast;
            const bool kVast = v.items[k].Vast;
            const float sep = (jVast || kVast) ? obstakelSep : v.Scheiding(j, k, scheiding);
            if (gat >= sep) continue;
            const float duw = (sep - gat) * 0.5f + 0.1f;
            if (!jVast && !kVast) {
                auto [a, b] = v.DeelDuw(duw, j, k);
                if (a > MinBeweging) {
                    v.pos[j] -= a;
                    bewogen = true;
                }
                if (b > MinBeweging) {
                    v.pos[k] += b;
                    bewogen = true;
                }
            } else if (jVast && !kVast) {
                const float d = std::min(2.0f * duw, v.RuimteVooruit(k));
                if (d > MinBeweging) {
                    v.pos[k] += d;
                    bewogen = true;
                }
            } else if (!jVast && kVast) {
                const float d = std::min(2.0f * duw, v.RuimteAchteruit(j));
                if (d > MinBeweging) {
                    v.pos[j] -= d;
                    bewogen = true;
                }
            }
        }
        if (!bewogen) break;
    }

    if (!zones.empty()) SpreidBuitenZones(v, zones, scheiding, obstakelSep);

    std::vector<float> resultaat(n, 0.0f);
    for (std::size_t i = 0; i < N; ++i) {
        if (v.items[i].Vast) continue;
        resultaat[static_cast<std::size_t>(v.items[i].Index)] = Normaliseer(v.pos[i]);
    }
    return resultaat;
}

} // namespace vdv
