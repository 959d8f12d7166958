/*
 * Finds figures such as grand trines, T-squares, yods and stellia in a chart's aspects. A Run
 * numbers the relevant points, records which angles join each pair in a table of bits, and then
 * lets a series of finders search that table. The finders add rows through Voeg, which drops
 * repeats; the stellium finder works from longitudes and adds its rows itself. Some finders read
 * rows left by earlier ones, so their order matters. At the end, figures that lie wholly inside
 * certain larger ones are removed.
 */
#include "services/aspects/AspectPatroonZoeker.h"

#include "core/base/Enum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

namespace vdv {
namespace {

// The aspect angles a pattern can use, one bit each in the pair table.
constexpr int HoekBit(int hoek) noexcept
{
    // The result is a bit position, not a mask. Ten positions fit the 16-bit table entries, and -1
    // tells the constructor to ignore an aspect that no pattern uses.
    switch (hoek) {
    case 30:
        return 0;
    case 45:
        return 1;
    case 60:
        return 2;
    case 72:
        return 3;
    case 90:
        return 4;
    case 120:
        return 5;
    case 135:
        return 6;
    case 144:
        return 7;
    case 150:
        return 8;
    case 180:
        return 9;
    default:
        return -1;
    }
}

constexpr std::uint16_t Bit(int hoek) noexcept
{
    // Only for angles that HoekBit knows, since -1 is not a valid shift count. Bit(120) is 1 << 5
    // = 32.
    return static_cast<std::uint16_t>(1u << HoekBit(hoek));
}

// A line between two point indices, not AstroPoint values; Voeg translates them when it stores the
// row.
struct Lijn {
    int A, B, Hoek;
};

// One run over one chart. Points are addressed by their index in the relevant-point
// list; at most 21 points can be relevant, so a figure's point set fits a 32-bit mask.
class Run {
public:
    Run(std::span<const Aspect> aspecten, std::span<const PuntPositie> posities, PatroonPuntKeuze keuze)
        : posities_(posities), keuze_(keuze)
    {
        // Duplicates are checked before the relevance filter, so a repeated point throws even when
        // the chosen set would leave it out.
        std::unordered_set<int> gezienPunt;
        for (const auto& p : posities) {
            if (!gezienPunt.insert(static_cast<int>(p.Punt)).second)
                throw std::invalid_argument("punt " + NaamOfGetal(p.Punt) + " komt twee keer voor in de posities");
            if (!AspectPatroonZoeker::IsRelevantPunt(p.Punt, keuze)) continue;
            // The index is the point's place among the relevant ones, in input order. index_,
            // punten_ and lon_ must grow together, because an index from the first is used in the
            // other two.
            index_[static_cast<int>(p.Punt)] = static_cast<int>(punten_.size());
            punten_.push_back(p.Punt);
            lon_.push_back(p.Longitude);
        }
        n_ = static_cast<int>(punten_.size());
        // A square table, one entry per ordered pair. Without relevant points it is empty and the
        // search loops do not run.
        paren_.assign(static_cast<std::size_t>(n_ * n_), 0);
        for (const auto& a : aspecten) {
            if (a.IsSpiegelpunt()) continue;
            // The numeric value of the aspect type is read as its angle in degrees. Mirror-point
            // contacts have been skipped by now, so their numbers are not read that way.
            const int bit = HoekBit(static_cast<int>(a.Type));
            if (bit < 0) continue;
            const auto ia = index_.find(static_cast<int>(a.PuntA));
            const auto ib = index_.find(static_cast<int>(a.PuntB));
            // Drops aspects to points that were filtered out or have no position, and those of a
            // point with itself. The diagonal of the table therefore stays zero.
            if (ia == index_.end() || ib == index_.end() || ia->second == ib->second) continue;
            // Bits are added rather than assigned, because a pair can hold several aspects at
            // once. Both directions are written so that lookups need not care about the order of
            // the two points.
            paren_[Vak(ia->second, ib->second)] |= static_cast<std::uint16_t>(1u << bit);
            paren_[Vak(ib->second, ia->second)] |= static_cast<std::uint16_t>(1u << bit);
        }
    }

    std::vector<AspectPatroon> Voer()
    {
        // Grand sextiles come first because GroteDriehoek leaves out the trines inside them. The
        // call order is also the order of the rows in the result.
        GrandSextile();
        GroteDriehoek();
        Wig();
        Trapezium();
        Top(AspecPatroonType::TVierkant, 180, 90);
        GrootKruis();
        // Must precede Boomerang, which extends the yod rows.
        Top(AspecPatroonType::Yod, 60, 150);
        Boomerang();
        // Must precede DubbeleYodSleutel, which skips point sets already reported as a Vlinder.
        Vlinder();
        DubbeleYodSleutel();
        // Builds on the grand trines, and must itself run before KleineDriehoek, as must Wieg:
        // small triangles inside either figure are suppressed there.
        Vlieger();
        Wieg();
        KleineDriehoek();
        MystiekRechthoek();
        HardeRechthoek();
        Top(AspecPatroonType::ThorsHamer, 90, 135);
        Irritatiedriehoek();
        // The three angles are apex-y, y-z and apex-z. With the apex at 0 and y at 90, z stands at
        // 210 here, and at 30, 330 and 150 in the three calls that follow.
        Driehoek(AspecPatroonType::PythagorischeDriehoek, 90, 120, 150);
        Driehoek(AspecPatroonType::KleineLeerdriehoek, 90, 60, 30);
        Driehoek(AspecPatroonType::MiddelgroteLeerdriehoek, 90, 120, 30);
        Driehoek(AspecPatroonType::GroteLeerdriehoek, 90, 60, 150);
        Top(AspecPatroonType::GoudenYod, 72, 144);
        Pentagram();
        Stellium();

        // Removal waits until the finders are done, because Boomerang and Vlieger need the yod and
        // trine rows that are dropped here.
        Verwijder({AspecPatroonType::Boomerang, AspecPatroonType::Vlinder, AspecPatroonType::DubbeleYodSleutel},
                  AspecPatroonType::Yod);
        Verwijder({AspecPatroonType::Vliegerdelta}, AspecPatroonType::GrootTrigon);
        Verwijder({AspecPatroonType::Vliegerdelta, AspecPatroonType::MysticRectangle, AspecPatroonType::Wieg},
                  AspecPatroonType::Wig);
        // The rows are moved out, so a Run can be used for one call only.
        return std::move(resultaat_);
    }

private:
    // Row by row: with 5 points, the pair (2, 3) is at 2 * 5 + 3 = 13.
    std::size_t Vak(int i, int j) const noexcept { return static_cast<std::size_t>(i * n_ + j); }
    // True when the pair has this angle, possibly among others. Overlapping orbs can therefore let
    // one pair serve as two different sides.
    bool H(int i, int j, int hoek) const noexcept { return (paren_[Vak(i, j)] & Bit(hoek)) != 0; }
    // True when at least one of the angles in the mask joins the pair.
    bool Verbonden(int i, int j, std::uint16_t hoeken) const noexcept { return (paren_[Vak(i, j)] & hoeken) != 0; }
    static std::uint32_t Masker(std::initializer_list<int> idx) noexcept
    {
        // One bit per index: points 0, 2 and 5 give 1 + 4 + 32 = 37.
        std::uint32_t m = 0;
        for (int i : idx) m |= 1u << i;
        return m;
    }

    // The point sets of the rows of the given kinds found so far.
    std::vector<std::uint32_t> Sets(std::initializer_list<AspecPatroonType> soorten) const
    {
        // A copy of the masks, so the caller can add or move rows while using it.
        std::vector<std::uint32_t> sets;
        for (std::size_t r = 0; r < resultaat_.size(); ++r)
            if (std::find(soorten.begin(), soorten.end(), resultaat_[r].Type) != soorten.end())
                sets.push_back(maskers_[r]);
        return sets;
    }
    static bool LigtIn(std::uint32_t m, const std::vector<std::uint32_t>& sets) noexcept
    {
        // Subset test: no bit of m may fall outside s. Equal sets count as inside, and an empty
        // list gives false.
        return std::any_of(sets.begin(), sets.end(), [m](std::uint32_t s) { return (m & ~s) == 0; });
    }

    // Adds a row unless the same type already has one with the same points. `idx` sets the order
    // in which the points are listed; an apex is stored only when given.
    void Voeg(AspecPatroonType type, const std::vector<int>& idx, const std::vector<Lijn>& lijnen,
              std::optional<int> apex)
    {
        AspectPatroon rij;
        rij.Type = type;
        std::uint32_t m = 0;
        for (int i : idx) {
            rij.Punten.push_back(punten_[static_cast<std::size_t>(i)]);
            m |= 1u << i;
        }
        // The key ignores the order of the points, so a second reading of the same points, even
        // with another apex, is dropped and the first stays. Leaving here has not yet touched the
        // row lists.
        if (!gezien_.insert(AspectPatroonZoeker::Sleutel(type, rij.Punten)).second) return;
        for (const auto& l : lijnen)
            rij.Lijnen.push_back(
                {punten_[static_cast<std::size_t>(l.A)], punten_[static_cast<std::size_t>(l.B)], l.Hoek});
        if (apex) rij.Apex = punten_[static_cast<std::size_t>(*apex)];
        // Row, mask and index list go in together; the same position in the three vectors
        // describes the same figure.
        resultaat_.push_back(std::move(rij));
        maskers_.push_back(m);
        indices_.push_back(idx);
    }

    // Removes rows of kind `weg` whose points all lie in one row of a kind in `bronnen`. `weg`
    // must not be among `bronnen`: a set lies within itself, so all its rows would go.
    void Verwijder(std::initializer_list<AspecPatroonType> bronnen, AspecPatroonType weg)
    {
        const auto sets = Sets(bronnen);
        if (sets.empty()) return;
        // Compacts in place: r reads, w writes, and the remaining rows keep their order.
        std::size_t w = 0;
        for (std::size_t r = 0; r < resultaat_.size(); ++r) {
            if (resultaat_[r].Type == weg && LigtIn(maskers_[r], sets)) continue;
            // Until the first removal both positions are equal, and a row must not be moved onto
            // itself.
            if (w != r) {
                resultaat_[w] = std::move(resultaat_[r]);
                maskers_[w] = maskers_[r];
                indices_[w] = std::move(indices_[r]);
            }
            ++w;
        }
        // The three lists are cut to the same length so their positions keep matching.
        resultaat_.resize(w);
        maskers_.resize(w);
        indices_.resize(w);
    }

    // Every four points a < b < c < d whose pairs are all joined by one of `hoeken`
    // (`opEenNa` allows one pair to be unjoined), in list order.
    template <class F> void VoorElkVierTal(std::uint16_t hoeken, bool opEenNa, F&& f) const
    {
        for (int a = 0; a < n_; ++a)
            for (int b = a + 1; b < n_; ++b) {
                // Counts unjoined pairs as the group grows, so a hopeless pair or triple is
                // abandoned before the inner loops run. Complete groups are judged on all six of
                // their pairs.
                const int ab = Verbonden(a, b, hoeken) ? 0 : 1;
                if (ab > (opEenNa ? 1 : 0)) continue;
                for (int c = b + 1; c < n_; ++c) {
                    const int abc = ab + (Verbonden(a, c, hoeken) ? 0 : 1) + (Verbonden(b, c, hoeken) ? 0 : 1);
                    if (abc > (opEenNa ? 1 : 0)) continue;
                    for (int d = c + 1; d < n_; ++d) {
                        const int alle = abc + (Verbonden(a, d, hoeken) ? 0 : 1) + (Verbonden(b, d, hoeken) ? 0 : 1) +
                                         (Verbonden(c, d, hoeken) ? 0 : 1);
                        if (alle > (opEenNa ? 1 : 0)) continue;
                        f(a, b, c, d);
                    }
                }
            }
    }

    // Closed rings of `k` points joined by `hoek`, each ring once, as the point lists
    // sorted ascending by index and then in list-combination order; `ring` receives the
    // points in longitude order (equal longitudes in list order).
    template <class F> void VoorElkeRing(int k, int hoek, F&& f) const
    {
        if (n_ < k) return;
        // A strict order by longitude, then index. Since a path may only step forward in it, a
        // ring is found from its first point in one direction. Otherwise a ring of six would turn
        // up twelve times, from six starts in two directions.
        const auto voor = [this](int i, int j) { return lon_[i] < lon_[j] || (lon_[i] == lon_[j] && i < j); };
        std::vector<std::vector<int>> ringen;
        std::vector<int> pad;
        // Depth-first extension of `pad`. The lambda receives itself as an argument because it has
        // no name to call itself by.
        const auto zoek = [&](auto&& zelf) -> void {
            const int laatste = pad.back();
            if (static_cast<int>(pad.size()) == k) {
                // A full path counts only if its last point also joins the first.
                if (H(laatste, pad.front(), hoek)) ringen.push_back(pad);
                return;
            }
            for (int q = 0; q < n_; ++q)
                if (voor(laatste, q) && H(laatste, q, hoek)) {
                    pad.push_back(q);
                    zelf(zelf);
                    pad.pop_back();
                }
        };
        for (int p = 0; p < n_; ++p) {
            pad.assign(1, p);
            zoek(zoek);
        }
        // Pairs the sorted indices with the ring itself: the first part fixes the reporting order,
        // the second keeps the points in the order in which the lines connect them.
        std::vector<std::pair<std::vector<int>, std::vector<int>>> opVolgorde;
        for (auto& r : ringen) {
            auto gesorteerd = r;
            std::sort(gesorteerd.begin(), gesorteerd.end());
            opVolgorde.emplace_back(std::move(gesorteerd), std::move(r));
        }
        std::sort(opVolgorde.begin(), opVolgorde.end());
        for (const auto& [_, ring] : opVolgorde) f(ring);
    }

    void Ring(AspecPatroonType type, int k, int hoek)
    {
        VoorElkeRing(k, hoek, [&](const std::vector<int>& s) {
            std::vector<Lijn> lijnen;
            // The modulo closes the ring: for k = 6, point 5 connects back to point 0.
            for (int i = 0; i < k; ++i)
                lijnen.push_back({s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>((i + 1) % k)], hoek});
            Voeg(type, s, lijnen, std::nullopt);
        });
    }

    void GrandSextile() { Ring(AspecPatroonType::GrandSextile, 6, 60); }
    void Pentagram() { Ring(AspecPatroonType::Pentagram, 5, 72); }

    void GroteDriehoek()
    {
        // A grand sextile at 0, 60, 120, 180, 240 and 300 contains the trines 0-120-240 and
        // 60-180-300; such trines are not reported separately.
        const auto sextielen = Sets({AspecPatroonType::GrandSextile});
        for (int a = 0; a < n_; ++a)
            for (int b = a + 1; b < n_; ++b) {
                if (!H(a, b, 120)) continue;
                for (int c = b + 1; c < n_; ++c) {
                    if (!H(b, c, 120) || !H(a, c, 120)) continue;
                    if (LigtIn(Masker({a, b, c}), sextielen)) continue;
                    Voeg(AspecPatroonType::GrootTrigon, {a, b, c}, {{a, b, 120}, {b, c, 120}, {a, c, 120}},
                         std::nullopt);
                }
            }
    }

    void Wig()
    {
        for (int a = 0; a < n_; ++a)
            for (int b = a + 1; b < n_; ++b)
                for (int c = b + 1; c < n_; ++c) {
                    // Each point of the triple takes a turn as m, the one outside the opposition
                    // e-f.
                    const std::array<std::array<int, 3>, 3> keuzes{{{a, b, c}, {a, c, b}, {b, c, a}}};
                    for (const auto& [e, f, m] : keuzes) {
                        if (!H(e, f, 180)) continue;
                        // With e at 0 and f at 180, m at 120 fits this branch and m at 60 the
                        // other. The lines keep track of which end has the trine.
                        if (H(m, e, 120) && H(m, f, 60))
                            Voeg(AspecPatroonType::Wig, {e, f, m}, {{e, f, 180}, {m, e, 120}, {m, f, 60}}, m);
                        else if (H(m, e, 60) && H(m, f, 120))
                            Voeg(AspecPatroonType::Wig, {e, f, m}, {{e, f, 180}, {m, e, 60}, {m, f, 120}}, m);
                    }
                }
    }

    // Tests the points in the order round the rectangle, with w-y and x-z as diagonals. The sides
    // must alternate; t receives the angle of w-x and y-z, u that of x-y and z-w. Both are written
    // only when the result is true. Points at 0, 60, 180 and 240 give t = 60 and u = 120.
    bool IsMystiekRechthoek(int w, int x, int y, int z, int& t, int& u) const noexcept
    {
        if (!H(w, y, 180) || !H(x, z, 180)) return false;
        if (H(w, x, 120) && H(x, y, 60) && H(y, z, 120) && H(z, w, 60)) {
            t = 120, u = 60;
            return true;
        }
        if (H(w, x, 60) && H(x, y, 120) && H(y, z, 60) && H(z, w, 120)) {
            t = 60, u = 120;
            return true;
        }
        return false;
    }

    // The four points `p` taken in the order `o` (positions 0 to 3).
    static std::array<int, 4> Volgens(const std::array<int, 4>& p, const std::array<int, 4>& o) noexcept
    {
        return {p[static_cast<std::size_t>(o[0])], p[static_cast<std::size_t>(o[1])], p[static_cast<std::size_t>(o[2])],
                p[static_cast<std::size_t>(o[3])]};
    }

    // Orders round a rectangle. Between them they cover the three ways to split four points into
    // two diagonals.
    static constexpr std::array<std::array<int, 4>, 4> RechthoekOrden{
        {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}, {0, 1, 3, 2}}};

    bool VormtMystiekRechthoek(const std::array<int, 4>& p) const noexcept
    {
        // Only the yes or no matters here, so the side angles are thrown away.
        int t = 0, u = 0;
        return std::any_of(RechthoekOrden.begin(), RechthoekOrden.end(), [&](const auto& o) {
            const auto [w, x, y, z] = Volgens(p, o);
            return IsMystiekRechthoek(w, x, y, z, t, u);
        });
    }

    // An isosceles trapezium: the opposition w-z and the trine x-y are its parallel sides,
    // the semi-sextiles w-x and y-z its legs, the quincunxes w-y and x-z its diagonals.
    void Trapezium()
    {
        // Example: w = 0, x = 30, y = 150, z = 180 has the opposition 0-180, the trine 30-150,
        // legs of 30 and diagonals of 150.
        VoorElkVierTal(Bit(180) | Bit(120) | Bit(30) | Bit(150), false, [&](int a, int b, int c, int d) {
            const std::array<int, 4> p{a, b, c, d};
            // Wide orbs can let the same four points fit both figures; they are then left to
            // MystiekRechthoek.
            if (VormtMystiekRechthoek(p)) return;
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    if (i == j) continue;
                    const int w = p[static_cast<std::size_t>(i)], z = p[static_cast<std::size_t>(j)];
                    if (!H(w, z, 180)) continue;
                    // The two points outside the opposition. Both assignments are tried below,
                    // because x must be the one next to w.
                    std::array<int, 2> rest{};
                    int r = 0;
                    for (int k = 0; k < 4; ++k)
                        if (k != i && k != j) rest[static_cast<std::size_t>(r++)] = p[static_cast<std::size_t>(k)];
                    for (int o = 0; o < 2; ++o) {
                        const int x = rest[static_cast<std::size_t>(o)], y = rest[static_cast<std::size_t>(1 - o)];
                        if (H(x, y, 120) && H(w, x, 30) && H(y, z, 30) && H(w, y, 150) && H(x, z, 150)) {
                            Voeg(AspecPatroonType::Trapezium, {w, x, y, z},
                                 {{w, z, 180}, {x, y, 120}, {w, x, 30}, {y, z, 30}, {w, y, 150}, {x, z, 150}},
                                 std::nullopt);
                            // Leaves the lambda, so a group of four gives at most one trapezium.
                            return;
                        }
                    }
                }
        });
    }

    // A pair a-b in `basis`, and every other point e for which `test(a, b, e)` holds.
    template <class F> void VoorElkPaarMetTop(int basis, F&& test)
    {
        for (int a = 0; a < n_; ++a)
            for (int b = a + 1; b < n_; ++b) {
                if (!H(a, b, basis)) continue;
                // The apex runs over the whole list rather than from b + 1, as it may stand before
                // or between the base points. The base itself is taken in one order only, so
                // callers must test both ends themselves.
                for (int e = 0; e < n_; ++e)
                    if (e != a && e != b) test(a, b, e);
            }
    }

    // A base pair in `basis` and an apex in `hoek` with both ends: the T-square, yod,
    // Thor's hammer and golden yod. The apex is listed first; the T-square writes its
    // apex first in its lines too.
    void Top(AspecPatroonType type, int basis, int hoek)
    {
        const bool topVoorop = type == AspecPatroonType::TVierkant;
        VoorElkPaarMetTop(basis, [&](int a, int b, int e) {
            // For a yod, base points at 0 and 60 put the apex at 210, 150 from both. For a
            // T-square, 0 and 180 put it at 90 or 270.
            if (!H(a, e, hoek) || !H(b, e, hoek)) return;
            if (topVoorop)
                Voeg(type, {e, a, b}, {{a, b, basis}, {e, a, hoek}, {e, b, hoek}}, e);
            else
                Voeg(type, {e, a, b}, {{a, b, basis}, {a, e, hoek}, {b, e, hoek}}, e);
        });
    }

    void GrootKruis()
    {
        VoorElkVierTal(Bit(180) | Bit(90), false, [&](int a, int b, int c, int d) {
            // The three ways to split four points into two oppositions; the four cross pairs must
            // then be squares.
            const std::array<std::array<int, 4>, 3> paren{{{a, c, b, d}, {a, b, c, d}, {a, d, b, c}}};
            for (const auto& [w, x, y, z] : paren)
                if (H(w, x, 180) && H(y, z, 180) && H(w, y, 90) && H(w, z, 90) && H(x, y, 90) && H(x, z, 90)) {
                    Voeg(AspecPatroonType::GrootKruis, {a, b, c, d},
                         {{w, x, 180}, {y, z, 180}, {w, y, 90}, {w, z, 90}, {x, y, 90}, {x, z, 90}}, std::nullopt);
                    return;
                }
        });
    }

    void Boomerang()
    {
        // Voeg appends to the list being walked, so the loop is bounded by its length at the
        // start.
        const std::size_t aantal = resultaat_.size();
        for (std::size_t r = 0; r < aantal; ++r) {
            if (resultaat_[r].Type != AspecPatroonType::Yod) continue;
            // A copy, not a reference: Voeg can make indices_ reallocate while these values are
            // still in use.
            const auto idx = indices_[r];
            // Top lists the apex first, so b is the yod's apex and d and f are its base.
            const int b = idx[0], d = idx[1], f = idx[2];
            for (int m = 0; m < n_; ++m) {
                if (m == b || m == d || m == f) continue;
                // For a yod with base 0 and 60 and apex 210, m stands at 30: opposite the apex and
                // 30 from both base points.
                if (H(m, b, 180) && H(m, d, 30) && H(m, f, 30))
                    Voeg(AspecPatroonType::Boomerang, {b, d, f, m},
                         {{d, f, 60}, {b, d, 150}, {b, f, 150}, {m, b, 180}, {m, d, 30}, {m, f, 30}}, b);
            }
        }
    }

    // The nine ways to pick a base pair (x, y) and two further points (s1, s2) from four.
    static constexpr std::array<std::array<int, 4>, 9> BasisOrden{{{0, 1, 2, 3},
                                                                   {0, 1, 3, 2},
                                                                   {0, 2, 1, 3},
                                                                   {0, 2, 3, 1},
                                                                   {0, 3, 1, 2},
                                                                   {0, 3, 2, 1},
                                                                   {1, 2, 0, 3},
                                                                   {1, 3, 0, 2},
                                                                   {2, 3, 0, 1}}};

    // A sextile base x-y with two wings: s1 in quincunx with x and square y, s2 in
    // quincunx with y and square x; the wings trine each other, so the two quincunxes
    // cross over the base.
    void Vlinder()
    {
        VoorElkVierTal(Bit(60) | Bit(150) | Bit(90) | Bit(120), false, [&](int a, int b, int c, int d) {
            const std::array<int, 4> p{a, b, c, d};
            for (const auto& o : BasisOrden) {
                const auto [x, y, eerste, tweede] = Volgens(p, o);
                int s1 = eerste, s2 = tweede;
                if (!H(x, y, 60) || !H(s1, s2, 120)) continue;
                // BasisOrden holds some bases with their other two points in one order only, so a
                // mirrored fit is swapped into the expected roles. For x = 0 and y = 60, s1 is at
                // 150 and s2 at 270.
                if (H(s2, x, 150) && H(s2, y, 90) && H(s1, y, 150) && H(s1, x, 90)) std::swap(s1, s2);
                if (H(s1, x, 150) && H(s1, y, 90) && H(s2, y, 150) && H(s2, x, 90)) {
                    Voeg(AspecPatroonType::Vlinder, {x, y, s1, s2},
                         {{x, y, 60}, {s1, x, 150}, {s1, y, 90}, {s2, y, 150}, {s2, x, 90}, {s1, s2, 120}},
                         std::nullopt);
                    return;
                }
            }
        });
    }

    void DubbeleYodSleutel()
    {
        // Taken after Vlinder has run. Both figures have four points, so an equal mask means the
        // same group.
        const auto vlinders = Sets({AspecPatroonType::Vlinder});
        // One pair may be unjoined because s1 and s2 both stand near the point 150 from each base
        // end. With a base of 0 and 60 that is 210, so they may be at 209 and 212, with no usable
        // angle between them.
        VoorElkVierTal(Bit(60) | Bit(150), true, [&](int a, int b, int c, int d) {
            const std::uint32_t m = Masker({a, b, c, d});
            if (std::find(vlinders.begin(), vlinders.end(), m) != vlinders.end()) return;
            const std::array<int, 4> p{a, b, c, d};
            for (const auto& o : BasisOrden) {
                const auto [x, y, s1, s2] = Volgens(p, o);
                if (H(x, y, 60) && H(s1, x, 150) && H(s1, y, 150) && H(s2, x, 150) && H(s2, y, 150)) {
                    Voeg(AspecPatroonType::DubbeleYodSleutel, {x, y, s1, s2},
                         {{x, y, 60}, {s1, x, 150}, {s1, y, 150}, {s2, x, 150}, {s2, y, 150}}, std::nullopt);
                    return;
                }
            }
        });
    }

    // Measures the sextile from the longitudes instead of the table, so a kite does not depend on
    // sextiles being present in the aspect list. Longitudes 350 and 52 differ by 298, folded to
    // 62, which is 2 off.
    bool SextielOpLengte(int i, int j) const noexcept
    {
        double d = std::fmod(std::fabs(lon_[static_cast<std::size_t>(i)] - lon_[static_cast<std::size_t>(j)]), 360.0);
        if (d > 180.0) d = 360.0 - d;
        return std::fabs(d - 60.0) <= AspectPatroonZoeker::VliegerSextielOrb;
    }

    void Vlieger()
    {
        // Bounded by the starting length, since kites are appended during the walk. Trines
        // suppressed inside a grand sextile have no row here and so yield no kite.
        const std::size_t aantal = resultaat_.size();
        for (std::size_t r = 0; r < aantal; ++r) {
            if (resultaat_[r].Type != AspecPatroonType::GrootTrigon) continue;
            // Copied for the same reason as in Boomerang: adding a row can reallocate indices_.
            const auto t = indices_[r];
            // Each corner in turn is x, the one opposite the fourth point. For a trine at 0, 120
            // and 240 with x = 0, u stands at 180, 60 from both other corners.
            const std::array<std::array<int, 3>, 3> hoeken{
                {{t[0], t[1], t[2]}, {t[1], t[0], t[2]}, {t[2], t[0], t[1]}}};
            for (const auto& [x, y, z] : hoeken)
                for (int u = 0; u < n_; ++u) {
                    if (u == t[0] || u == t[1] || u == t[2]) continue;
                    if (H(u, x, 180) && SextielOpLengte(u, y) && SextielOpLengte(u, z))
                        Voeg(AspecPatroonType::Vliegerdelta, {t[0], t[1], t[2], u},
                             {{t[0], t[1], 120},
                              {t[1], t[2], 120},
                              {t[0], t[2], 120},
                              {u, x, 180},
                              {u, y, 60},
                              {u, z, 60}},
                             u);
                }
        }
    }

    void Wieg()
    {
        // Half of the 24 orders of four points: a chain read backwards is the same figure, so its
        // reverse is left out.
        static constexpr std::array<std::array<int, 4>, 12> ketens{{{0, 1, 2, 3},
                                                                    {0, 1, 3, 2},
                                                                    {0, 2, 1, 3},
                                                                    {0, 2, 3, 1},
                                                                    {0, 3, 1, 2},
                                                                    {0, 3, 2, 1},
                                                                    {1, 0, 2, 3},
                                                                    {1, 0, 3, 2},
                                                                    {1, 2, 0, 3},
                                                                    {1, 3, 0, 2},
                                                                    {2, 0, 1, 3},
                                                                    {2, 1, 0, 3}}};
        VoorElkVierTal(Bit(60) | Bit(120) | Bit(180), false, [&](int a, int b, int c, int d) {
            const std::array<int, 4> p{a, b, c, d};
            for (const auto& o : ketens) {
                const auto [w, x, y, z] = Volgens(p, o);
                // Three sextiles in a row, for example 0, 60, 120 and 180; the ends are then in
                // opposition and points two steps apart in trine.
                if (H(w, x, 60) && H(x, y, 60) && H(y, z, 60) && H(w, y, 120) && H(x, z, 120) && H(w, z, 180)) {
                    Voeg(AspecPatroonType::Wieg, {w, x, y, z},
                         {{w, x, 60}, {x, y, 60}, {y, z, 60}, {w, y, 120}, {x, z, 120}, {w, z, 180}}, std::nullopt);
                    return;
                }
            }
        });
    }

    void KleineDriehoek()
    {
        // Only kites and cradles found earlier in the run can suppress a triangle here.
        const auto groter = Sets({AspecPatroonType::Vliegerdelta, AspecPatroonType::Wieg});
        for (int a = 0; a < n_; ++a)
            for (int b = a + 1; b < n_; ++b)
                for (int c = b + 1; c < n_; ++c) {
                    // The first of each order is the apex, which has the two sextiles: for 0, 60
                    // and 120 it is the point at 60.
                    const std::array<std::array<int, 3>, 3> keuzes{{{a, b, c}, {b, a, c}, {c, a, b}}};
                    for (const auto& [x, y, z] : keuzes) {
                        if (!(H(y, z, 120) && H(x, y, 60) && H(x, z, 60))) continue;
                        if (!LigtIn(Masker({a, b, c}), groter))
                            Voeg(AspecPatroonType::KleineDriehoek, {x, y, z}, {{y, z, 120}, {x, y, 60}, {x, z, 60}}, x);
                        // The first fitting apex settles the triple, whether it was reported or
                        // suppressed.
                        break;
                    }
                }
    }

    void MystiekRechthoek()
    {
        VoorElkVierTal(Bit(180) | Bit(120) | Bit(60), false, [&](int a, int b, int c, int d) {
            const std::array<int, 4> p{a, b, c, d};
            for (const auto& o : RechthoekOrden) {
                const auto [w, x, y, z] = Volgens(p, o);
                // Filled by the test and then used for the side lines, so these carry the angles
                // in the order in which they were matched.
                int t = 0, u = 0;
                if (IsMystiekRechthoek(w, x, y, z, t, u)) {
                    Voeg(AspecPatroonType::MysticRectangle, {w, x, y, z},
                         {{w, y, 180}, {x, z, 180}, {w, x, t}, {x, y, u}, {y, z, t}, {z, w, u}}, std::nullopt);
                    return;
                }
            }
        });
    }

    void HardeRechthoek()
    {
        VoorElkVierTal(Bit(180) | Bit(45) | Bit(135), false, [&](int a, int b, int c, int d) {
            const std::array<int, 4> p{a, b, c, d};
            for (const auto& o : RechthoekOrden) {
                const auto [w, x, y, z] = Volgens(p, o);
                if (!H(w, y, 180) || !H(x, z, 180)) continue;
                int t = 0, u = 0;
                // The same layout as the mystic rectangle with other side angles, for example 0,
                // 45, 180 and 225. Sides that do not alternate move on to the next order.
                if (H(w, x, 45) && H(x, y, 135) && H(y, z, 45) && H(z, w, 135))
                    t = 45, u = 135;
                else if (H(w, x, 135) && H(x, y, 45) && H(y, z, 135) && H(z, w, 45))
                    t = 135, u = 45;
                else
                    continue;
                Voeg(AspecPatroonType::HardeRechthoek, {w, x, y, z},
                     {{w, y, 180}, {x, z, 180}, {w, x, t}, {x, y, u}, {y, z, t}, {z, w, u}}, std::nullopt);
                return;
            }
        });
    }

    void Irritatiedriehoek()
    {
        // The apex divides the opposition unevenly: with a at 0 and b at 180, e at 45 fits the
        // first branch and e at 135 the second.
        VoorElkPaarMetTop(180, [&](int a, int b, int e) {
            if (H(a, e, 45) && H(b, e, 135))
                Voeg(AspecPatroonType::Irritatiedriehoek, {e, a, b}, {{a, b, 180}, {a, e, 45}, {b, e, 135}}, e);
            else if (H(a, e, 135) && H(b, e, 45))
                Voeg(AspecPatroonType::Irritatiedriehoek, {e, a, b}, {{a, b, 180}, {a, e, 135}, {b, e, 45}}, e);
        });
    }

    // Apex x in `xy` with y and in `xz` with z, y and z in `yz`; the first of the six
    // orders of a triple that fits is reported.
    void Driehoek(AspecPatroonType type, int xy, int yz, int xz)
    {
        for (int a = 0; a < n_; ++a)
            for (int b = a + 1; b < n_; ++b)
                for (int c = b + 1; c < n_; ++c) {
                    // Six orders are needed because the three sides have different angles; for
                    // figures with two equal sides, trying each apex once is enough.
                    const std::array<std::array<int, 3>, 6> orden{
                        {{a, b, c}, {a, c, b}, {b, a, c}, {b, c, a}, {c, a, b}, {c, b, a}}};
                    for (const auto& [x, y, z] : orden)
                        if (H(x, y, xy) && H(y, z, yz) && H(x, z, xz)) {
                            // The lines in the order apex-y, apex-z, y-z, except that the
                            // Pythagorean triangle lists y-z second.
                            if (type == AspecPatroonType::PythagorischeDriehoek)
                                Voeg(type, {x, y, z}, {{x, y, xy}, {y, z, yz}, {x, z, xz}}, x);
                            else
                                Voeg(type, {x, y, z}, {{x, y, xy}, {x, z, xz}, {y, z, yz}}, x);
                            // Ends only the loop over the orders; the search goes on with the next
                            // triple.
                            break;
                        }
                }
    }

    // Groups points by longitude alone, without using the aspect table. Rows are built here rather
    // than in Voeg because they carry a ring arc and no lines.
    void Stellium()
    {
        std::vector<const PuntPositie*> lijst;
        for (const auto& p : posities_)
            if (AspectPatroonZoeker::IsRelevantPunt(p.Punt, keuze_)) lijst.push_back(&p);
        if (static_cast<int>(lijst.size()) < AspectPatroonZoeker::StelliumMinPunten) return;
        // The grouping below relies on ascending longitudes. The stable sort keeps points at equal
        // longitude in input order.
        std::stable_sort(lijst.begin(), lijst.end(),
                         [](const PuntPositie* a, const PuntPositie* b) { return a->Longitude < b->Longitude; });

        constexpr double spanne = AspectPatroonZoeker::StelliumMaxSpanne;
        // A point already in a group does not start another one, though a later group may still
        // take it in.
        std::unordered_set<int> geplaatst;
        for (std::size_t i = 0; i < lijst.size(); ++i) {
            if (geplaatst.count(static_cast<int>(lijst[i]->Punt)) != 0) continue;
            const double s = lijst[i]->Longitude;
            std::vector<const PuntPositie*> groep{lijst[i]};
            for (std::size_t j = i + 1; j < lijst.size() && lijst[j]->Longitude - s <= spanne; ++j)
                groep.push_back(lijst[j]);
            // Marks the boundary in groep: entries before it were reached going forward, those
            // after it lie on the other side of 0 Aries.
            const std::size_t eigen = groep.size();
            // Lets a group that starts just after 0 Aries reach back past it. If the span were 8
            // and s were 3, points from 355 onwards would join. The find keeps a point from
            // entering twice.
            if (s <= spanne)
                for (const auto* p : lijst)
                    if (p->Longitude >= 360.0 - (spanne - s) && std::find(groep.begin(), groep.end(), p) == groep.end())
                        groep.push_back(p);
            // A group that is too small marks nothing as placed, so its next point can still start
            // a group of its own.
            if (static_cast<int>(groep.size()) < AspectPatroonZoeker::StelliumMinPunten) continue;

            AspectPatroon rij;
            rij.Type = AspecPatroonType::Stellium;
            for (const auto* p : groep) rij.Punten.push_back(p->Punt);
            // Uses the same key set as Voeg, and a repeated group is skipped before its points are
            // marked.
            if (!gezien_.insert(AspectPatroonZoeker::Sleutel(rij.Type, rij.Punten)).second) continue;
            for (const auto* p : groep) geplaatst.insert(static_cast<int>(p->Punt));

            // The ring arc runs forward from the group's first point to its last; a group
            // that takes in points before 0 Aries starts at the earliest of those.
            double van = groep.front()->Longitude, tot = groep.front()->Longitude;
            // Only the forward part may set the end. With points at 356, 358, 2 and 5 the arc must
            // end at 5, not at 358.
            for (std::size_t k = 0; k < eigen; ++k) tot = std::max(tot, groep[k]->Longitude);
            if (groep.size() > eigen) {
                // For those same points the start becomes 356, the earliest one before 0 Aries.
                van = groep[eigen]->Longitude;
                for (std::size_t k = eigen; k < groep.size(); ++k) van = std::min(van, groep[k]->Longitude);
            } else {
                for (std::size_t k = 0; k < eigen; ++k) van = std::min(van, groep[k]->Longitude);
            }
            // The + 360 handles an arc across 0 Aries: 5 - 356 + 360 = 9. A group no wider than
            // half a degree gets no arc.
            const double breedte = std::fmod(tot - van + 360.0, 360.0);
            if (breedte > 0.5) rij.RingBogen.push_back(PatroonBoog{van, tot, PatroonBoogStijl::Cluster});
            resultaat_.push_back(std::move(rij));
            std::uint32_t m = 0;
            std::vector<int> idx;
            for (const auto* p : groep) {
                // The lookup finds every member, because lijst was filtered with the same
                // relevance rule as index_.
                const int k = index_.at(static_cast<int>(p->Punt));
                m |= 1u << k;
                idx.push_back(k);
            }
            // Keeps the mask and index lists in step with the row added above, as Voeg does.
            maskers_.push_back(m);
            indices_.push_back(std::move(idx));
        }
    }

    // A view of the caller's array, which Stellium also points into; it must outlive the Run.
    std::span<const PuntPositie> posities_;
    PatroonPuntKeuze keuze_;
    // Indexed alike with lon_; n_ is the length of both.
    std::vector<AstroPoint> punten_;
    std::vector<double> lon_;
    // From the number of an AstroPoint to its index in punten_.
    std::unordered_map<int, int> index_;
    int n_ = 0;
    // n_ by n_ entries with one bit per angle, symmetric, and unchanged after the constructor.
    std::vector<std::uint16_t> paren_;
    // This vector, maskers_ and indices_ run in parallel: a change to one must be made to all
    // three.
    std::vector<AspectPatroon> resultaat_;
    std::vector<std::uint32_t> maskers_;
    std::vector<std::vector<int>> indices_;
    // Keys of the rows added so far. Verwijder does not take keys out, so a removed figure would
    // not be accepted again.
    std::unordered_set<std::string> gezien_;
};

} // namespace

bool AspectPatroonZoeker::IsRelevantPunt(AstroPoint punt, PatroonPuntKeuze keuze) noexcept
{
    const int v = static_cast<int>(punt);
    // Numbers 0 to 9 count regardless of the choice. With the optional groups below that makes 10
    // + 1 + 4 + 4 + 2 = 21 points. Extending this list beyond 32 would overflow the masks used by
    // Run.
    if (v >= 0 && v <= 9) return true;
    switch (punt) {
    case AstroPoint::Chiron:
        return keuze.Chiron;
    case AstroPoint::Ceres:
    case AstroPoint::Pallas:
    case AstroPoint::Juno:
    case AstroPoint::Vesta:
        return keuze.Asteroiden;
    case AstroPoint::Ascendant:
    case AstroPoint::Descendant:
    case AstroPoint::Midhemel:
    case AstroPoint::ImumCoeli:
        return keuze.Hoeken;
    case AstroPoint::Knoop:
    case AstroPoint::Zuidknoop:
        return keuze.Maansknoop;
    default:
        // Points not listed take no part in any pattern, whatever the choice.
        return false;
    }
}

// Builds a text that is equal for equal type and point set. Points numbered 4, 0 and 12 give the
// type's name followed by ":0,4,12", in whatever order they are passed.
std::string AspectPatroonZoeker::Sleutel(AspecPatroonType type, std::span<const AstroPoint> punten)
{
    std::vector<int> nummers;
    for (auto p : punten) nummers.push_back(static_cast<int>(p));
    std::sort(nummers.begin(), nummers.end());
    std::string sleutel = NaamOfGetal(type) + ":";
    for (std::size_t i = 0; i < nummers.size(); ++i) {
        // The separator keeps different sets apart: without it 1,12 and 11,2 would both read 112.
        if (i > 0) sleutel += ",";
        sleutel += std::to_string(nummers[i]);
    }
    return sleutel;
}

std::vector<AspectPatroon> AspectPatroonZoeker::Detecteer(std::span<const Aspect> aspecten,
                                                          std::span<const PuntPositie> posities, PatroonPuntKeuze keuze)
{
    // A fresh Run per call, so no state carries over between charts. Its constructor throws
    // std::invalid_argument when a point occurs twice in the positions, and that passes on to the
    // caller.
    return Run(aspecten, posities, keuze).Voer();
}

} // namespace vdv
