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
