/*
 * Lays out a forest of rulers or houses and draws it from the roots down. Indeling gives each node
 * a centre, kept in a map by the node's address; the drawing methods then go over the same tree
 * for the connecting lines, for the nodes, and finally for the arcs between roots of one loop.
 * InhoudMaat reckons with the same slots, level heights and margins as the drawing, so these must
 * change together. Setters emit gewijzigd, which the constructor connects to a redraw.
 */
#include "desktop/controls/HierarchieCanvas.h"

#include "core/palettes/ToegankelijkheidsPalet.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/settings/ToegankelijkheidsInstellingen.h"
#include "core/utilities/GraadDelen.h"
#include "rendering/ChartRenderer.h"
#include "rendering/WielContext.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace vdv {

namespace {

constexpr std::uint32_t lusKleur = 0xFF4A148C;
constexpr std::uint32_t knoopRingKleur = 0xFF78909C;
constexpr std::uint32_t peregrienKleur = 0xFFBD422A;
constexpr std::uint32_t wortelGlyphKleur = 0xFF2E7D32;
constexpr float streepjes[] = {4.0f, 3.0f};

// The number of leaf slots a subtree takes. A node without children counts as one, so a node with
// one leaf and one child that has three leaves takes 1 + 3 = 4. The recursion needs children that
// never lead back to an ancestor; loops are expressed by roots that share a LusGroep.
template <class K> int Bladeren(const K& knoop)
{
    if (knoop.Kinderen.empty()) return 1;
    int n = 0;
    for (const auto& kind : knoop.Kinderen) n += Bladeren(*kind);
    return n;
}

// The number of levels below the node: 0 for a leaf, 1 for a node with only leaves under it. Maat
// multiplies it by the level height to get from the root's centre to the deepest one.
template <class K> int Diepte(const K& knoop)
{
    int d = 0;
    for (const auto& kind : knoop.Kinderen) d = std::max(d, 1 + Diepte(*kind));
    return d;
}

// The room around the tree for what is drawn beyond the centres of its outer nodes: the
// largest disc with its rings at the sides and the top, and the degree label at the bottom.
struct Rand {
    float Zijkant;
    float Boven;
    float Onder;
};

Rand RandVan(int modus, bool evolutionair)
{
    // Planets: a pulse ring at 28 + 7, else a loop ring at 20 + 4 or a peregrine ring at
    // 20 + 5; below, the label's baseline 10 + 8 · 0.35 under the disc and its descent.
    // Houses: discs of 16, no label.
    if (modus == 1) return {20.0f, HierarchieCanvas::Boven, 20.0f};
    const float buiten = evolutionair ? 36.0f : 26.0f;
    // In the evolutionary lens this gives 36 at the sides and 28 + 18 = 46 below. The label's
    // baseline lies at 28 + 10 + 2.8 = 40.8 under the centre, which leaves about 5 pixels for its
    // descent. Larger discs or rings in TekenPlaneten need larger numbers here.
    return {buiten, std::max(HierarchieCanvas::Boven, buiten + 4.0f), (evolutionair ? 28.0f : 20.0f) + 18.0f};
}

// Centres by node, children placed from their parent's x in list order.
template <class K>
void Plaats(const K& knoop, int diepte, float& x, float boven, float slot, float niveau,
            std::map<const K*, WielPunt>& posities)
{
    const int bladeren = Bladeren(knoop);
    // Centred over the node's own leaves: from x 20, with three leaves in slots of 30, the centre
    // is 20 + 45 = 65.
    posities[&knoop] = {x + static_cast<float>(bladeren) * slot / 2.0f, boven + static_cast<float>(diepte) * niveau};
    // A copy, because the children start at the same left edge as their parent and move their own
    // position along.
    float kindX = x;
    for (const auto& kind : knoop.Kinderen) Plaats(*kind, diepte + 1, kindX, boven, slot, niveau, posities);
    // Moves the caller's position past this whole subtree, so the next sibling or root starts
    // where this one ends.
    x += static_cast<float>(bladeren) * slot;
}

// Equal slots for the leaves across the width less the room at both sides, at least
// `minimumSlot` each; a tree that needs more runs past the right edge (the layout gives the
// canvas its `inhoudBreedte` and scrolls it).
template <class K>
std::map<const K*, WielPunt> Indeling(const Lijst<std::shared_ptr<K>>& wortels, float breedte, float minimumSlot,
                                      float niveau, const Rand& rand)
{
    int totaal = 0;
    for (const auto& w : wortels) totaal += Bladeren(*w);
    const float binnen = breedte - 2.0f * rand.Zijkant;
    // A width of 400 with margins of 26 leaves 348, so four leaves get 87 each. Twenty leaves
    // would get 17.4, so they take the minimum of 30 and run on to 626. The inner maximum avoids a
    // division by zero when there are no leaves.
    const float slot = std::max(binnen / static_cast<float>(std::max(totaal, 1)), minimumSlot);
    // The lower bound of zero keeps a tree that is too wide starting at the left margin instead of
    // moving out of view on that side.
    float x = rand.Zijkant + std::max(0.0f, (binnen - slot * static_cast<float>(totaal)) / 2.0f);
    std::map<const K*, WielPunt> posities;
    for (const auto& w : wortels) Plaats(*w, 0, x, rand.Boven, slot, niveau, posities);
    return posities;
}

// The width and height the tree needs at its smallest slots, with its room around it.
template <class K>
QSizeF Maat(const Lijst<std::shared_ptr<K>>& wortels, float minimumSlot, float niveau, const Rand& rand)
{
    // Without roots the size is zero, margins included.
    if (wortels.empty()) return {0.0, 0.0};
    int bladeren = 0;
    int diepte = 0;
    for (const auto& w : wortels) {
        bladeren += Bladeren(*w);
        diepte = std::max(diepte, Diepte(*w));
    }
    // The deepest branch sets the height and the sum of the leaves the width: four leaves at 30
    // with margins of 26 need 120 + 52 = 172.
    return {minimumSlot * static_cast<float>(bladeren) + 2.0f * rand.Zijkant,
            rand.Boven + niveau * static_cast<float>(diepte) + rand.Onder};
}

// The smallest slot of a leaf in the planet tree: 30, and in the evolutionary lens, whose
// discs are larger (up to 20 for a leaf, 28 for Pluto on top), 48 so that neighbours do not
// overlap.
float PlaneetSlot(bool evolutionair)
{
    return evolutionair ? 48.0f : 30.0f;
}

// Pluto and the nodes carry the pulse ring of the evolutionary lens.
bool IsEvolutionairPuls(AstroPoint punt)
{
    return punt == AstroPoint::Pluto || punt == AstroPoint::Knoop || punt == AstroPoint::Zuidknoop;
}

// The arc joining two roots of one loop, above them (a quadratic curve, drawn in pieces).
void TekenBoog(IWielTekenVlak& vlak, const WielVerf& verf, WielPunt a, WielPunt b, float straal, float minimumY)
{
    const WielPunt start{a.X, a.Y - straal};
    const WielPunt einde{b.X, b.Y - straal};
    // The control point lies 45 above the higher of the two ends, but not above `minimumY`. The
    // curve itself rises half as far: with both ends at y 100 and a minimum of 12, the control
    // point is at 55 and the top of the arc at 77.5.
    const WielPunt controle{(a.X + b.X) / 2.0f, std::max(std::min(start.Y, einde.Y) - 45.0f, minimumY)};
    WielPunt vorig = start;
    constexpr int stukken = 24;
    // Starts at 1 because the first piece runs from `start`; at the last step t is exactly 1, so
    // the arc ends on `einde`.
    for (int i = 1; i <= stukken; ++i) {
        const float t = static_cast<float>(i) / stukken;
        const float u = 1.0f - t;
        const WielPunt p{u * u * start.X + 2 * u * t * controle.X + t * t * einde.X,
                         u * u * start.Y + 2 * u * t * controle.Y + t * t * einde.Y};
        vlak.TekenLijn(vorig, p, verf);
        vorig = p;
    }
}

// Marks a tree without roots with a dash. This differs from having no data at all, where Teken
// leaves the surface untouched.
void TekenLeeg(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    vlak.TekenTekst("\u2014", breedte / 2.0f, hoogte / 2.0f, TekstUitlijning::Midden, WielFont{.Grootte = 13.0f},
                    WielVerf::Vulling(0xFF808080u));
}

} // namespace

HierarchieCanvas::HierarchieCanvas(QQuickItem* ouder) : DiagramControl(ouder)
{
    // The one place that asks for a redraw on a property change, so a setter that emits gewijzigd
    // needs no update() of its own.
    connect(this, &HierarchieCanvas::gewijzigd, this, [this] { update(); });
}

// The slots and level heights, 85 for planets and 38 by 75 for houses, must equal those given to
// Indeling by the drawing methods, or the tree would be cut off or leave empty room when scrolled.
// Another mode has no size and draws nothing.
QSizeF HierarchieCanvas::InhoudMaat() const
{
    if (!data_) return {0.0, 0.0};
    const Rand rand = RandVan(modus_, lens_ == Evolutionair);
    if (modus_ == 0) return Maat(data_->Wortels, PlaneetSlot(lens_ == Evolutionair), 85.0f, rand);
    if (modus_ == 1) return Maat(data_->HuisWortels, 38.0f, 75.0f, rand);
    return {0.0, 0.0};
}

void HierarchieCanvas::SetData(HierarchieDataPtr data)
{
    // Not compared with the old value: setting the same tree again also redraws and emits.
    data_ = std::move(data);
    emit gewijzigd();
}

void HierarchieCanvas::SetModus(int modus)
{
    if (modus == modus_) return;
    modus_ = modus;
    emit gewijzigd();
}

void HierarchieCanvas::SetLens(int lens)
{
    if (lens == lens_) return;
    lens_ = lens;
    emit gewijzigd();
}

void HierarchieCanvas::SetHeatMapModus(int modus)
{
    if (modus == heatMap_) return;
    heatMap_ = modus;
    emit gewijzigd();
}

void HierarchieCanvas::SetVoorgrond(const QColor& kleur)
{
    if (kleur == voorgrond_) return;
    voorgrond_ = kleur;
    emit gewijzigd();
}

void HierarchieCanvas::SetKleurenblindModus(int modus)
{
    if (modus == kleurenblind_) return;
    kleurenblind_ = modus;
    emit gewijzigd();
}

void HierarchieCanvas::SetHoogContrast(bool aan)
{
    if (aan == hoogContrast_) return;
    hoogContrast_ = aan;
    emit gewijzigd();
}

void HierarchieCanvas::SetHuisIntensiteiten(HuisIntensiteitenPtr intensiteiten)
{
    intensiteiten_ = std::move(intensiteiten);
    emit gewijzigd();
}

std::string HierarchieCanvas::RomeinsCijfer(int n)
{
    static const char* const cijfers[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    // A number outside 1 to 12 is written in ordinary digits, so the table is not read past its
    // ends.
    return n >= 1 && n <= 12 ? cijfers[n - 1] : std::to_string(n);
}

// Degrees within the sign, the sign's glyph and the minutes: a longitude of 45.5 is 15 degrees 30
// minutes of the second sign and reads 15, the Taurus glyph, 30.
std::string HierarchieCanvas::FormatLongitudeKort(double lengte)
{
    static const char* const tekens[] = {"\u2648", "\u2649", "\u264A", "\u264B", "\u264C", "\u264D",
                                         "\u264E", "\u264F", "\u2650", "\u2651", "\u2652", "\u2653"};
    // Rounded to the minute shown before it is split, so 29°59.7' of a sign reads 00 of the next.
    const auto delen = GraadDelen::VanLengte(lengte, Boogprecisie::Minuut);
    // A longitude that cannot be split gives an empty text, and the node then has no visible
    // label.
    if (!delen) return {};
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", delen->Graden);
    std::string uit = buf;
    uit += tekens[static_cast<int>(delen->Teken)];
    std::snprintf(buf, sizeof buf, "%02d", delen->Minuten);
    return uit + buf;
}

void HierarchieCanvas::Teken(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    if (!data_) return;
    if (modus_ == 0) TekenPlaneten(vlak, breedte, hoogte);
    if (modus_ == 1) TekenHuizen(vlak, breedte, hoogte);
}

void HierarchieCanvas::TekenPlaneten(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    const auto& wortels = data_->Wortels;
    if (wortels.empty()) return TekenLeeg(vlak, breedte, hoogte);
    const bool evolutionair = lens_ == Evolutionair;
    // The keys are addresses of nodes owned by data_. The lookups with at() below succeed because
    // they go over the same roots and children that were placed here.
    const auto posities = Indeling(wortels, breedte, PlaneetSlot(evolutionair), 85.0f, RandVan(0, evolutionair));
    const ToegankelijkheidsInstellingen palet = Palet(kleurenblind_, hoogContrast_);
    // The evolutionary lens fills each disc with the point's colour at half strength, and
    // rings Pluto and the nodes with a dashed ring seven pixels out in a stronger shade.
    const auto vulling = [&](const TekenheerserKnoop& k, WielPunt p, float r) {
        const std::uint32_t kleur = ChartRenderer::ParseKleur(ToegankelijkheidsPalet::PlaneetKleur(k.Punt, palet));
        vlak.TekenCirkel(p, r, WielVerf::Vulling(WielVerf::MetAlpha(kleur, 0x80)));
    };
    const auto puls = [&](const TekenheerserKnoop& k, WielPunt p, float r) {
        static constexpr float pulsStreepjes[] = {5.0f, 3.0f};
        const std::uint32_t kleur = ChartRenderer::ParseKleur(ToegankelijkheidsPalet::PlaneetKleur(k.Punt, palet));
        vlak.TekenBoog({p.X - r - 7.0f, p.Y - r - 7.0f, p.X + r + 7.0f, p.Y + r + 7.0f}, 0.0f, 360.0f,
                       WielVerf::Streek(WielVerf::MetAlpha(kleur, 0xB0), 1.8f), pulsStreepjes);
    };
    // The disc's radius, by point and by whether it is an end point. The lines, rings, labels and
    // arcs all start from it, and its largest values, 20 and 28, are the ones RandVan makes room
    // for.
    const auto straal = [evolutionair](const TekenheerserKnoop& k) {
        const bool eind = k.IsEindpunt;
        if (!evolutionair) return eind ? 20.0f : 14.0f;
        switch (k.Punt) {
        case AstroPoint::Saturnus:
            return eind ? 22.0f : 15.0f;
        case AstroPoint::Uranus:
        case AstroPoint::Neptunus:
            return eind ? 24.0f : 17.0f;
        case AstroPoint::Pluto:
            return eind ? 28.0f : 20.0f;
        case AstroPoint::Knoop:
        case AstroPoint::Zuidknoop:
            return eind ? 22.0f : 15.0f;
        default:
            return eind ? 20.0f : 14.0f;
        }
    };
    // Counts the roots of each loop. A group number that only one root carries is not shown as a
    // loop, so that root keeps the ordinary colours.
    std::map<int, int> perLus;
    for (const auto& w : wortels)
        if (w->LusGroep > 0) ++perLus[w->LusGroep];
    const auto& letters = *Context()->Lettertypen;
    const std::uint32_t lijnKleur = voorgrond_.rgba();
    const std::uint32_t knoopGlyphKleur = WielVerf::MetAlpha(lijnKleur, 0xD8);
    const std::uint32_t labelKleur = WielVerf::MetAlpha(lijnKleur, 0xAA);
    const WielVerf lijn = WielVerf::Streek(lijnKleur, 1.2f);

    // A std::function held by name, because the lambda has to call itself for the children.
    const std::function<void(const TekenheerserKnoop&)> lijnen = [&](const TekenheerserKnoop& k) {
        const WielPunt p = posities.at(&k);
        for (const auto& kind : k.Kinderen) {
            const WielPunt c = posities.at(kind.get());
            // From the bottom of the parent's disc to the top of the child's, so no line shows
            // through the half-transparent fills.
            vlak.TekenLijn({p.X, p.Y + straal(k)}, {c.X, c.Y - straal(*kind)}, lijn);
            lijnen(*kind);
        }
    };
    for (const auto& w : wortels) lijnen(*w);

    const std::function<void(const TekenheerserKnoop&)> knopen = [&](const TekenheerserKnoop& k) {
        const WielPunt p = posities.at(&k);
        const float r = straal(k);
        const std::string glyph = letters.SymboolVoor(k.Punt);
        // A node below an end point shows being peregrine by the colour and weight of its single
        // ring; an end point gets an extra dashed ring instead. In both cases the fill comes first
        // and the glyph after it, so the glyph stays readable.
        if (!k.IsEindpunt) {
            if (evolutionair) {
                vulling(k, p, r);
                if (IsEvolutionairPuls(k.Punt)) puls(k, p, r);
            }
            vlak.TekenCirkel(
                p, r, WielVerf::Streek(k.IsPeregrien ? peregrienKleur : knoopRingKleur, k.IsPeregrien ? 1.4f : 1.2f));
            // Text is placed by its baseline; 0.35 of the size, here 4.2 pixels, brings the
            // glyph's middle to about the centre of the disc.
            vlak.TekenTekst(glyph, p.X, p.Y + 0.35f * 12.0f, TekstUitlijning::Midden,
                            WielFont{.Typeface = letters.TypefaceVoor(glyph), .Grootte = 12.0f},
                            WielVerf::Vulling(knoopGlyphKleur));
            vlak.TekenTekst(FormatLongitudeKort(k.Longitude), p.X, p.Y + r + 8.0f + 0.35f * 8.0f,
                            TekstUitlijning::Midden, WielFont{.Grootte = 8.0f}, WielVerf::Vulling(labelKleur));
        } else {
            // The test for a positive group comes first, so the map is not asked about nodes
            // outside a loop.
            const bool inLus = k.LusGroep > 0 && perLus[k.LusGroep] >= 2;
            const std::uint32_t ring = inLus ? lusKleur : lijnKleur;
            if (evolutionair) vulling(k, p, r);
            vlak.TekenCirkel(p, r, WielVerf::Streek(ring, 1.8f));
            // The extra rings have distances of their own and can appear together: around a disc
            // of 20 the loop ring lies at 24, the peregrine ring at 25 and the pulse ring at 27.
            if (inLus) vlak.TekenCirkel(p, r + 4.0f, WielVerf::Streek(ring, 1.8f));
            if (evolutionair && IsEvolutionairPuls(k.Punt)) puls(k, p, r);
            if (k.IsPeregrien) {
                // A dashed ring, drawn as an arc of dashes.
                vlak.TekenBoog({p.X - r - 5.0f, p.Y - r - 5.0f, p.X + r + 5.0f, p.Y + r + 5.0f}, 0.0f, 360.0f,
                               WielVerf::Streek(peregrienKleur, 1.4f), streepjes);
            }
            const float grootte = evolutionair && k.Punt == AstroPoint::Pluto ? 18.0f : 15.0f;
            vlak.TekenTekst(glyph, p.X, p.Y + 0.35f * grootte, TekstUitlijning::Midden,
                            WielFont{.Typeface = letters.TypefaceVoor(glyph), .Grootte = grootte},
                            WielVerf::Vulling(inLus ? lusKleur : wortelGlyphKleur));
            vlak.TekenTekst(FormatLongitudeKort(k.Longitude), p.X, p.Y + r + 10.0f + 0.35f * 8.0f,
                            TekstUitlijning::Midden, WielFont{.Grootte = 8.0f}, WielVerf::Vulling(labelKleur));
        }
        for (const auto& kind : k.Kinderen) knopen(*kind);
    };
    for (const auto& w : wortels) knopen(*w);

    for (std::size_t i = 0; i < wortels.size(); ++i)
        for (std::size_t j = i + 1; j < wortels.size(); ++j) {
            // Zero or less means no loop. Each pair of roots is visited once, so a loop of two
            // gets one arc and a loop of three gets three.
            if (wortels[i]->LusGroep <= 0 || wortels[i]->LusGroep != wortels[j]->LusGroep) continue;
            const float r = std::max(straal(*wortels[i]), straal(*wortels[j]));
            TekenBoog(vlak, lijn, posities.at(wortels[i].get()), posities.at(wortels[j].get()), r,
                      posities.at(wortels[i].get()).Y - r);
        }
}

void HierarchieCanvas::TekenHuizen(IWielTekenVlak& vlak, float breedte, float hoogte)
{
    const auto& wortels = data_->HuisWortels;
    if (wortels.empty()) return TekenLeeg(vlak, breedte, hoogte);
    const auto posities = Indeling(wortels, breedte, 38.0f, 75.0f, RandVan(1, false));
    const std::uint32_t lijnKleur = voorgrond_.rgba();
    const std::uint32_t knoopGlyphKleur = WielVerf::MetAlpha(lijnKleur, 0xD8);
    const WielVerf lijn = WielVerf::Streek(lijnKleur, 1.2f);
    // The heat map needs both the mode and a filled table; otherwise the houses are drawn as
    // outlines alone.
    const bool warmte = heatMap_ != 0 && intensiteiten_ && !intensiteiten_->empty();
    const ToegankelijkheidsInstellingen palet = Palet(kleurenblind_, hoogContrast_);

    const std::function<void(const HuisKnoop&)> lijnen = [&](const HuisKnoop& k) {
        const WielPunt p = posities.at(&k);
        for (const auto& kind : k.Kinderen) {
            const WielPunt c = posities.at(kind.get());
            vlak.TekenLijn({p.X, p.Y + 16.0f}, {c.X, c.Y - 16.0f}, lijn);
            lijnen(*kind);
        }
    };
    for (const auto& w : wortels) lijnen(*w);

    const std::function<void(const HuisKnoop&)> knopen = [&](const HuisKnoop& k) {
        const WielPunt p = posities.at(&k);
        const float r = k.IsEindpunt ? 16.0f : 13.0f;
        if (warmte) {
            const auto it = intensiteiten_->find(k.Huis);
            // A house that is missing from the table or has intensity zero stays unfilled instead
            // of taking the palette's lowest colour.
            if (it != intensiteiten_->end() && it->second > 0.0)
                vlak.TekenCirkel(p, r,
                                 WielVerf::Vulling(ChartRenderer::ParseKleur(
                                     ToegankelijkheidsPalet::KleurVoorFractie(palet, it->second))));
        }
        // Drawn after the fill, so the outline and the numeral lie on top of the heat colour.
        vlak.TekenCirkel(p, r, WielVerf::Streek(lijnKleur, 1.5f));
        vlak.TekenTekst(RomeinsCijfer(k.Huis), p.X, p.Y + 0.35f * 10.0f, TekstUitlijning::Midden,
                        WielFont{.Grootte = 10.0f}, WielVerf::Vulling(knoopGlyphKleur));
        for (const auto& kind : k.Kinderen) knopen(*kind);
    };
    for (const auto& w : wortels) knopen(*w);

    for (std::size_t i = 0; i < wortels.size(); ++i)
        for (std::size_t j = i + 1; j < wortels.size(); ++j) {
            if (wortels[i]->LusGroep <= 0 || wortels[i]->LusGroep != wortels[j]->LusGroep) continue;
            // House end points have a radius of 16, so the arc starts at the top of their discs;
            // its control point stays at y 12 or lower on the surface.
            TekenBoog(vlak, lijn, posities.at(wortels[i].get()), posities.at(wortels[j].get()), 16.0f, 12.0f);
        }
}

} // namespace vdv
