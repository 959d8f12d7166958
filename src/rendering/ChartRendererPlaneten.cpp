// The glyph rings: planets inside the zodiac, the outer ring beyond it and the two
// mirror-point rings inside the house ring. Each computes the true angles, keeps glyphs
// off cusps and axis ends, lets the spreader move them apart, and draws a tick at the
// true place, a connector and the glyph.

#include "core/base/Enum.h"
#include "core/format/Formatteer.h"
#include "core/rendering/SymbolSpreider.h"
#include "core/utilities/GraadDelen.h"
#include "core/utilities/HoekWiskunde.h"
#include "rendering/ChartRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace vdv {

namespace {

// Turns a width divided by a radius, an angle in radians for short arcs, into degrees: 10 pixels
// on a ring of radius 200 is 0.05, about 2.86 degrees.
constexpr float GradenPerRadiaal = 57.29578f;

// TekenPlaneten drops these four, since TekenAscMc labels them on their axes; TekenAntisciaRing
// keeps them but sets them as text labels.
bool IsAs(AstroPoint p)
{
    return p == AstroPoint::Ascendant || p == AstroPoint::Descendant || p == AstroPoint::Midhemel ||
           p == AstroPoint::ImumCoeli;
}

// |a − t| folded to at most 180.
float Afstand(float a, float t)
{
    // The plain difference can run the long way round the circle: for 350 and 10 it is 340, which
    // folds to 20.
    float d = std::fabs(a - t);
    while (d > 180.0f) d = 360.0f - d;
    return d;
}

// Pads with a zero so that degrees and minutes keep the same width in the label: 5 becomes "05".
std::string TweeCijfers(int waarde)
{
    char tekst[16];
    std::snprintf(tekst, sizeof tekst, "%02d", waarde);
    return tekst;
}

} // namespace

// Sorted by longitude, not by house number, because SchuifWegVanGrens takes each entry and the
// next as the two ends of one house. Without houses the list is empty and longitudes are left
// unshifted.
std::vector<float> ChartRenderer::CuspLijst(const ChartRenderData& data) const
{
    std::vector<float> cusps;
    for (const HuisCusp& c : data.Huizen) cusps.push_back(static_cast<float>(c.Longitude));
    std::sort(cusps.begin(), cusps.end());
    return cusps;
}

// Finds the house that holds the longitude and moves the longitude inward until it lies marge
// degrees from both cusps. The cusps must be in ascending order. With cusps at 10 and 40 and a
// margin of 3, 11 moves to 13, 39 moves to 37 and 25 stays.
double ChartRenderer::SchuifWegVanGrens(std::span<const float> cusps, double lengte, float marge,
                                        ISternwaldLogger& logger)
{
    // A shift can run past the end of the circle: 359.5, just after a cusp at 359, moves by 2.5
    // with a margin of 3 and must come out as 2, not 362.
    auto vouw = [](double x) { return HoekWiskunde::Normaliseer360(x); };
    const std::size_t n = cusps.size();
    if (n == 0) return vouw(lengte);
    const float L = static_cast<float>(lengte);
    float dStart = 0.0f, dEind = 0.0f;
    bool gevonden = false;
    for (std::size_t i = 0; i < n; ++i) {
        const float c0 = cusps[i];
        float c1 = cusps[(i + 1) % n];
        // The last house runs on to the first cusp, across 0. For cusps 340 and 10 the end becomes
        // 370 and a longitude of 5 becomes 365, so the test below holds. In a house from 40 to 70
        // that same 365 falls outside.
        if (c1 < c0) c1 += 360.0f;
        float Lp = L;
        if (Lp < c0) Lp += 360.0f;
        // The start belongs to the house and the end does not, so a longitude exactly on a cusp
        // goes to the house that begins there. Two equal cusps enclose nothing and cannot match.
        if (c0 <= Lp && Lp < c1) {
            dStart = Lp - c0;
            dEind = c1 - Lp;
            gevonden = true;
            break;
        }
    }
    // A list with a single cusp ends up here, for instance, because its house starts and ends at
    // the same place. The glyph is still drawn, at its unshifted longitude.
    if (!gevonden) {
        logger.Waarschuwing("[Render] SchuifWegVanGrens: geen huis gevonden voor lon=" +
                            FormatteerGetal(lengte, "F2", Cultuur::Invariant()) +
                            "° (cusps.Length=" + std::to_string(n) + ")");
        return vouw(lengte);
    }
    float schuif = 0.0f;
    // Must be tested first: in a narrow house, moving away from one cusp would bring the glyph too
    // close to the other. With a margin of 3, and 1 degree after the start and 3 before the end,
    // the shift is 1, to the middle.
    if (2.0f * marge > dStart + dEind) {
        schuif = (dEind - dStart) * 0.5f; // a house narrower than two margins: its middle
    } else if (dStart < marge) {
        schuif = marge - dStart;
    } else if (dEind < marge) {
        schuif = -(marge - dEind);
    }
    return vouw(lengte + static_cast<double>(schuif));
}

// Gives one box per point in the order of punten, since the spreader receives the boxes beside a
// list of target angles in that same order.
std::vector<SymbolSpreider::Doos> ChartRenderer::GlyphDozen(std::span<const PuntPositie> punten, float grootte)
{
    // The ink of a glyph (about 0.9 of its size wide, from half its size above its centre to
    // 0.4 below) and, to its right, the retrograde mark (TekenRetrograde: from 0.42 of the
    // size, 0.36 wide), with a pixel and a half between neighbours.
    constexpr float Marge = 0.75f;
    std::vector<SymbolSpreider::Doos> dozen;
    dozen.reserve(punten.size());
    for (const PuntPositie& p : punten) {
        // The 0.78 is the mark's offset of 0.42 plus its width of 0.36. At size 20 the ink reaches
        // 15.6 pixels to the right with the mark and 9 without.
        const float rechts = p.IsRetrograde() ? 0.78f * grootte : 0.45f * grootte;
        // Each side carries half of the gap, so two boxes that just touch leave 1.5 pixels between
        // their ink.
        dozen.push_back({0.45f * grootte + Marge, rechts + Marge, 0.5f * grootte + Marge, 0.4f * grootte + Marge});
    }
    return dozen;
}

// The angle that 0.95 of a glyph takes up at this radius, but at least terugval. Size 20 at radius
// 200 gives 19 / 200, about 5.4 degrees. A radius of zero or less cannot be divided by, so
// terugval alone counts there.
float ChartRenderer::MinimaleScheiding(float grootte, float straal, float terugval)
{
    return straal > 0.0f ? std::max(terugval, (grootte * 0.95f / straal) * GradenPerRadiaal) : terugval;
}

// Collects the screen angles of the axis ends for the spreader. The conditions are those under
// which TekenAscMc draws the labels, including that MC and IC also need the houses layer; change
// them together.
std::vector<float> ChartRenderer::AsObstakels(const ChartRenderData& data, float rotatie) const
{
    std::vector<float> obstakels;
    const LayerVisibility& lagen = *settings_.Layers;
    // Only ASC and MC are converted; DSC and IC are taken as the opposite angles, folded back
    // because adding 180 can pass 360.
    const float aAsc = HoekVoorLengte(data.Asc, rotatie);
    const float aMc = HoekVoorLengte(data.Mc, rotatie);
    if (lagen.AscDscAssen()) {
        if (IsZichtbaar(AstroPoint::Ascendant)) obstakels.push_back(aAsc);
        if (IsZichtbaar(AstroPoint::Descendant)) obstakels.push_back(Normaliseer(aAsc + 180.0f));
    }
    if (lagen.McIcAssen() && lagen.Houses()) {
        if (IsZichtbaar(AstroPoint::Midhemel)) obstakels.push_back(aMc);
        if (IsZichtbaar(AstroPoint::ImumCoeli)) obstakels.push_back(Normaliseer(aMc + 180.0f));
    }
    return obstakels;
}

// Fonts and the 0.62 have to stay equal to those in TekenAsLabel, or the zones would no longer fit
// the drawn text. The first byte is taken as the first character, which holds for the ASCII labels
// that AsLabelZones passes.
float ChartRenderer::AsLabelBreedte(std::string_view tekst, float grootte) const
{
    // As TekenAsLabel sets it: the first character at full size, the rest at 0.62.
    const std::string_view eerste = tekst.substr(0, std::min<std::size_t>(1, tekst.size()));
    const std::string_view rest = tekst.substr(eerste.size());
    auto tf1 = TypefaceVoor(eerste);
    float breedte = vlak_.MeetTekst(eerste, WielFont{tf1, FontSchaalVoor(tf1) * grootte, 1.0f, 0.0f});
    if (!rest.empty()) {
        auto tf2 = TypefaceVoor(rest);
        breedte += vlak_.MeetTekst(rest, WielFont{tf2, FontSchaalVoor(tf2) * grootte * 0.62f, 1.0f, 0.0f});
    }
    return breedte;
}

// TekenPlaneten hands the result to the spreader. It is empty when neither axis pair is switched
// on or the glyph ring has no positive radius.
std::vector<AsLabelZone> ChartRenderer::AsLabelZones(const ChartRenderData& data, float rotatie, float Rg) const
{
    // Every axis label that is drawn keeps the planet glyphs off it. The zone is found on the
    // screen: the angles on the glyph ring at which a glyph, with a retrograde mark beside it,
    // would touch the label's box. The ASC and DSC labels stand beside their axis on the side
    // of increasing screen angle, the MC and IC labels (the same offset direction, turned a
    // quarter) before and after theirs.
    std::vector<AsLabelZone> zones;
    const LayerVisibility& lagen = *settings_.Layers;
    const bool mcIc = lagen.McIcAssen() && lagen.Houses();
    if ((!lagen.AscDscAssen() && !mcIc) || Rg <= 0.0f) return zones;
    const float S = settings_.SymbolSize;
    const AsLabelMaten g = AsLabelGeometrie(S, Rg);
    constexpr float Rad = 3.14159265358979323846f / 180.0f;
    constexpr float Marge = 1.5f; // pixels between a glyph and a label
    // The glyph's box around its centre: the glyph itself and the retrograde mark to its right.
    const float gLinks = 0.5f * S, gRechts = 0.42f * S + 0.4f * S, gBoven = 0.55f * S, gOnder = 0.4f * S;

    // Places the label's box on the screen, then walks a glyph along the ring up to 45 degrees to
    // either side of it and records the offsets at which the two boxes overlap.
    const auto zone = [&](std::string_view tekst, float asHoek, float straal, float dx, float dy) {
        const WielPunt l = PuntOpHoek(straal, asHoek);
        const float x = l.X + dx, y = l.Y + dy;
        const float half = AsLabelBreedte(tekst, g.L) * 0.5f;
        const float lx1 = x - half - Marge, lx2 = x + half + Marge;
        // Not symmetrical, because a letter reaches further above its centre than below it.
        const float ly1 = y - 0.5f * g.L - Marge, ly2 = y + 0.4f * g.L + Marge;
        // Measured to the label itself, since dx and dy have pushed it off its axis; the search
        // would be lopsided if it started from asHoek.
        const float midden = std::atan2(y - cy_, x - cx_) / Rad;
        // Starting with hoog below laag marks that nothing has been hit; the first overlap brings
        // them in order, and the check after the loop relies on that.
        float laag = 1.0f, hoog = -1.0f;
        for (float d = -45.0f; d <= 45.0f; d += 0.1f) {
            const WielPunt G = PuntOpHoek(Rg, midden + d);
            // Two rectangles overlap when they do so both horizontally and vertically. Edges that
            // merely meet do not count.
            const bool raakt = G.X - gLinks < lx2 && G.X + gRechts > lx1 && G.Y - gBoven < ly2 && G.Y + gOnder > ly1;
            if (!raakt) continue;
            laag = std::min(laag, d);
            hoog = std::max(hoog, d);
        }
        if (hoog < laag) return;
        // The stretch need not be centred on the label, as the retrograde mark widens the glyph on
        // one side. Offsets from -6 to 4 give a centre 1 degree back and a half width of 5.2. The
        // extra 0.2 is more than the 0.1 step, so an edge between two steps is still covered.
        zones.push_back({Normaliseer(midden + (laag + hoog) * 0.5f), (hoog - laag) * 0.5f + 0.2f, Normaliseer(asHoek)});
    };
    const float aAsc = HoekVoorLengte(data.Asc, rotatie);
    const float aMc = HoekVoorLengte(data.Mc, rotatie);
    // These offsets repeat the ones in TekenAscMc and must stay equal to them, or glyphs would
    // avoid a place where no label stands.
    const float adx = std::cos((aAsc + 90.0f) * Rad) * g.o1, ady = std::sin((aAsc + 90.0f) * Rad) * g.o1;
    const float mdx = std::cos((aMc - 90.0f) * Rad) * g.o2, mdy = std::sin((aMc - 90.0f) * Rad) * g.o2;
    if (lagen.AscDscAssen()) {
        if (IsZichtbaar(AstroPoint::Ascendant)) zone("ASC", aAsc, g.R1, adx, ady);
        if (IsZichtbaar(AstroPoint::Descendant)) zone("DSC", aAsc + 180.0f, g.R1, adx, ady);
    }
    if (mcIc) {
        if (IsZichtbaar(AstroPoint::Midhemel)) zone("MC", aMc, g.R2, mdx, mdy);
        if (IsZichtbaar(AstroPoint::ImumCoeli)) zone("IC", aMc + 180.0f, g.R2, mdx, mdy);
    }
    return zones;
}

// Works in stages: select the points, shift their longitudes off the cusps, convert to screen
// angles, spread, draw. The lists punten, doelen, dozen and hoeken share one index, so points may
// not be dropped after the selection. A null hits skips the recording; otherwise entries are
// appended.
void ChartRenderer::TekenPlaneten(const ChartRenderData& data, std::vector<PlaneetHit>* hits, float rotatie)
{
    const float S = settings_.SymbolSize;
    const LayerVisibility& lagen = *settings_.Layers;
    const bool graden = lagen.PlanetDegrees();
    const float zi = r_ * settings_.Radii->ZodiacInner;
    // Half a glyph and a gap inside the zodiac ring: with zi 240 and S 20 that is 222 with degree
    // labels and 216 without. The lower bound keeps the glyphs clear of the house ring on a small
    // wheel, and TekenAntisciaRing counts on that same radius.
    const float Rg = std::max(zi - S * 0.5f - (graden ? 8.0f : 14.0f), r_ * (settings_.HuisringBuitenste + 0.1f));

    std::vector<PuntPositie> punten;
    for (const PuntPositie& p : data.Posities) {
        if (IsAs(p.Punt)) continue;
        // ToonAlles overrides the visibility of single points, though not the exclusion of the
        // axis ends above.
        if (data.ToonAlles || IsZichtbaar(p.Punt)) punten.push_back(p);
    }

    // Half a glyph as an angle on the ring, plus 0.3 degree of air: about 2.9 degrees for S 20 at
    // radius 222.
    const float marge = (S * 0.5f / Rg) * GradenPerRadiaal + 0.3f;
    float s1 = marge;
    if (graden) {
        const float Ld = S * 0.55f;
        // The label lies further inward, where the same angle spans fewer pixels, so its own
        // radius is needed. For S 20 and Rg 222 that is 199.2; the label then asks 2.69 degrees
        // and the glyph 2.58, so s1 becomes 2.89. The bound of 0.4 Rg keeps the divisor from
        // reaching zero on a small ring.
        const float Rl = std::max(Rg - (S * 0.5f + Ld * 0.5f + 7.3f), Rg * 0.4f);
        s1 = std::max((S * 0.5f / Rg) * GradenPerRadiaal, (Ld * 0.85f / Rl) * GradenPerRadiaal) + 0.2f;
    }
    const std::vector<float> cusps = CuspLijst(data);
    std::vector<float> doelen;
    doelen.reserve(punten.size());
    // The shift is done in longitude, before the conversion to screen angles, because the cusps
    // are longitudes too.
    for (const PuntPositie& p : punten)
        doelen.push_back(HoekVoorLengte(
            static_cast<double>(static_cast<float>(SchuifWegVanGrens(cusps, p.Longitude, marge, Logger()))), rotatie));
    const std::vector<float> obstakels = AsObstakels(data, rotatie);
    const std::vector<AsLabelZone> zones = AsLabelZones(data, rotatie, Rg);
    const std::vector<SymbolSpreider::Doos> dozen = GlyphDozen(punten, S);
    // Neighbours are asked to stay at least twice s1 apart, which also leaves room for the degree
    // labels when they are shown.
    const std::vector<float> hoeken = SymbolSpreider::Spreid(doelen, obstakels, zones, std::nullopt, s1,
                                                             MinimaleScheiding(S, Rg, 2.0f * s1), dozen, Rg);

    for (std::size_t i = 0; i < punten.size(); ++i) {
        const PuntPositie& p = punten[i];
        const float a = hoeken[i];
        // Taken from the unshifted longitude, so the tick stays at the true place while the glyph
        // at angle a may have moved.
        const float t = HoekVoorLengte(p.Longitude, rotatie);
        const WielPunt E = PuntOpHoek(zi - 2.0f, t);
        const WielPunt G = PuntOpHoek(Rg, a);
        const std::string kleur = PlaneetKleur(p.Punt);
        // While points are marked, the others fade to 0.18; lines, glyph, retrograde mark and
        // degree label follow this one value.
        const float alpha = data.Markering && !data.IsGemarkeerd(p.Punt) ? 0.18f : 1.0f;
        const float d = Afstand(a, t);
        // A glyph that moved more than 5 degrees gets a stronger connector, as it is harder to
        // match with its tick.
        vlak_.TekenLijn(E, G, MaakLijnVerf(kleur, (d > 5.0f ? 0.55f : 0.35f) * alpha, 0.5f));
        vlak_.TekenLijn(E, PuntOpHoek(zi + 3.0f, t), MaakLijnVerf(kleur, 0.8f * alpha, 1.2f));
        const WielVerf glyph = WielVerf::Vulling(
            WielVerf::MetAlpha(KleurOfGrijs(kleur), static_cast<std::uint8_t>(static_cast<int>(alpha * 255.0f))));
        DrawText(SymboolVoor(p.Punt), glyph, G.X, G.Y + S * 0.35f, S);
        // Being selected is not enough for the ring: the point must also be among the marked ones.
        if (data.GeselecteerdPunt && *data.GeselecteerdPunt == p.Punt && data.IsGemarkeerd(p.Punt))
            vlak_.TekenCirkel(
                G, S * 0.72f,
                WielVerf::Streek(WielVerf::MetAlpha(KleurOfGrijs(kleur), 0xCC), std::max(r_ * 0.004f, 1.5f)));
        if (p.IsRetrograde()) TekenRetrograde(glyph.Kleur, G, S);
        if (graden) TekenGraadLabel(G, p.Longitude, alpha, S, a);
        // Stores the centre of the glyph, not the tick, so hit testing works on what the user
        // sees.
        if (hits) hits->push_back(PlaneetHit{p, G.X, G.Y});
    }
}

// The 0.42 offset and the size are also built into GlyphDozen and AsLabelZones; a change here has
// to be made there too, or the mark will run into its neighbours.
void ChartRenderer::TekenRetrograde(std::uint32_t kleur, WielPunt G, float grootte)
{
    const WielFont font{AstroTypeface(), 0.6f * grootte, 1.0f, 0.0f}; // a null typeface is the surface's default
    vlak_.TekenTekst("℞", G.X + 0.42f * grootte, G.Y - 0.05f * grootte, TekstUitlijning::Links, font,
                     WielVerf::Vulling(kleur));
}

// Sets degrees, sign and minutes as three lines that run inward from the glyph, in a coordinate
// system with its origin at G and turned to the glyph's angle a.
void ChartRenderer::TekenGraadLabel(WielPunt G, double lengte, float alpha, float S, float a)
{
    // Rounded to the minute shown, the sign that of the rounded longitude, as every text has it.
    const LengteDelen delen = GraadDelen::VanLengte(lengte, Boogprecisie::Minuut).value_or(LengteDelen{});
    const int graad = delen.Graden;
    const int minuut = delen.Minuten;
    const int teken = static_cast<int>(delen.Teken);
    const float Ld = S * 0.55f;
    const float Ls = S * 0.9f;

    // Upside-down texts turn half a circle and stack the other way, still inward.
    float draai = 0, richting = 0, stap1 = 0, stap2 = 0;
    const float na = Normaliseer(a + 90.0f);
    // At the top of the wheel a is 270 and na is 0: the text stands upright and inward is down. At
    // the bottom a is 90 and na is 180: the extra half turn makes the text upright again, and
    // inward is now up, hence the negative richting.
    if (na > 90.0f && na < 270.0f) {
        draai = a + 270.0f;
        richting = -1.0f;
        // Text rises from its baseline, so a step upward must clear the line just set and a step
        // downward the line to come. For S 20 the baselines are at 25, 46.85 and 62.35 going down,
        // and at -25, -40.5 and -62.35 going up.
        stap1 = Ls * 0.25f + Ld;
        stap2 = Ld * 0.35f + Ls;
    } else {
        draai = a + 90.0f;
        richting = 1.0f;
        stap1 = Ld * 0.35f + Ls;
        stap2 = Ls * 0.25f + Ld;
    }
    const float y1 = (S * 0.7f + Ld) * richting;
    const float y2 = y1 + stap1 * richting;
    const float y3 = y2 + stap2 * richting;
    const auto a8 = static_cast<std::uint8_t>(static_cast<int>(alpha * 255.0f));
    const ColorScheme& c = *settings_.Colors;

    // Move first and then turn, so that the rotation is about the glyph. The state has to be
    // restored after the last text, or later drawing would be moved and turned as well.
    vlak_.BewaarStaat();
    vlak_.Verplaats(G.X, G.Y);
    vlak_.RoteerGraden(draai);
    DrawText(TweeCijfers(graad) + "°", WielVerf::Vulling(WielVerf::MetAlpha(KleurOfGrijs(c.TextPrimary), a8)), 0.0f, y1,
             Ld);
    DrawText(TekenSymbool(teken), WielVerf::Vulling(WielVerf::MetAlpha(KleurOfGrijs(TekenKleurMetContrast(teken)), a8)),
             0.0f, y2, Ls);
    DrawText(TweeCijfers(minuut) + "'", WielVerf::Vulling(WielVerf::MetAlpha(KleurOfGrijs(c.TextSecondary), a8)), 0.0f,
             y3, Ld);
    vlak_.HerstelStaat();
}

// Simpler than TekenPlaneten: glyphs are not shifted off cusps and get no label zones, since this
// ring lies outside the houses and axis labels. The check at the top must stay ahead of the loop
// that dereferences BuitenRingPosities.
void ChartRenderer::TekenBuitenRing(const ChartRenderData& data, std::vector<PlaneetHit>* hits, float rotatie)
{
    if (!data.HeeftBuitenRing()) return;
    const WheelRadii& radii = *settings_.Radii;
    const float Ro = r_ * radii.Outer;
    const float Rt = r_ * radii.OuterRingTick;
    const float Rp = r_ * radii.OuterPlanetRing;
    const float Re = r_ * radii.OuterRingOuter;
    const std::string& kleur = settings_.Colors->BuitenRingKleur;
    const WielVerf cirkel = MaakLijnVerf(kleur, 0.35f, 0.7f);
    vlak_.TekenCirkel(cx_, cy_, Rt, cirkel);
    vlak_.TekenCirkel(cx_, cy_, Re, cirkel);
    const float S = settings_.SymbolSize;
    // A size of zero or less means none was set, and 0.85 of the normal symbol size is used.
    const float Sg = settings_.BuitenRingSymboolGrootte > 0.0f ? settings_.BuitenRingSymboolGrootte : S * 0.85f;
    const WielVerf glyph = WielVerf::Vulling(KleurOfGrijs(kleur));

    std::vector<PuntPositie> punten;
    for (const PuntPositie& p : *data.BuitenRingPosities)
        if (IsZichtbaar(p.Punt)) punten.push_back(p);
    std::vector<float> doelen;
    for (const PuntPositie& p : punten) doelen.push_back(HoekVoorLengte(p.Longitude, rotatie));
    const std::vector<SymbolSpreider::Doos> dozen = GlyphDozen(punten, Sg);
    // At least 7 degrees between neighbours. Size 17 at radius 400 would need only about 2.3, so
    // the 7 decides unless the glyphs are large for the ring.
    const std::vector<float> hoeken = SymbolSpreider::Spreid(doelen, AsObstakels(data, rotatie), {}, std::nullopt,
                                                             std::nullopt, MinimaleScheiding(Sg, Rp, 7.0f), dozen, Rp);
    for (std::size_t i = 0; i < punten.size(); ++i) {
        const PuntPositie& p = punten[i];
        // With no cusp shift, the target angle is also the true place and serves for the tick.
        const float t = doelen[i];
        const float a = hoeken[i];
        vlak_.TekenLijn(PuntOpHoek(Ro + 1.0f, t), PuntOpHoek(Rt - 1.0f, t), MaakLijnVerf(kleur, 0.65f, 0.8f));
        const WielPunt G = PuntOpHoek(Rp, a);
        vlak_.TekenLijn(PuntOpHoek(Rt - 1.0f, t), G, MaakLijnVerf(kleur, Afstand(a, t) > 5.0f ? 0.45f : 0.25f, 0.5f));
        DrawText(SymboolVoor(p.Punt), glyph, G.X, G.Y + Sg * 0.35f, Sg);
        if (hits) hits->push_back(PlaneetHit{p, G.X, G.Y});
        if (p.IsRetrograde()) TekenRetrograde(glyph.Kleur, G, Sg);
    }
    if (!data.BuitenRingLabel.empty()) {
        // A caption wider than the drawing (a moment with its place) is set smaller to fit.
        float Sc = S * 0.65f;
        // The caption is centred on cx_, which leaves half a symbol free on either side. With cx_
        // 300 and S 20 there are 580 pixels, and a caption of 725 is set at 0.8 of its size.
        const float ruimte = 2.0f * cx_ - S;
        const float breedte = TekstBreedte(data.BuitenRingLabel, Sc);
        if (breedte > ruimte && ruimte > 0.0f) Sc *= ruimte / breedte;
        // Sits just above the outermost circle, but its baseline stays at least one text size from
        // the top so that the letters are not cut off.
        DrawText(data.BuitenRingLabel, WielVerf::Vulling(WielVerf::MetAlpha(KleurOfGrijs(kleur), 0xA0)), cx_,
                 std::max(cy_ - Re - 0.4f * Sc, Sc), Sc);
    }
}

// Draws one ring of mirrored points; contra picks the kind of mirror in SpiegelLengte and travels
// along in the hits. Axis ends take part here, unlike in TekenPlaneten.
void ChartRenderer::TekenAntisciaRing(const ChartRenderData& data, const char* naam, const char* standaardKleur,
                                      bool contra, std::vector<SpiegelHit>* hits, float rotatie)
{
    const float S = settings_.SymbolSize;
    const float Rb = r_ * settings_.HuisringBuitenste;
    const float Rt = Rb + 5.0f;
    // The second bound stays below the smallest radius that TekenPlaneten allows its glyphs, so
    // the two rings keep apart on a small wheel.
    const float Rg = std::min(Rt + S * 0.55f, r_ * (settings_.HuisringBuitenste + 0.1f) - S * 0.35f);
    const float Sg = S * 0.7f;
    // A colour set under this name goes before the caller's standard colour, which is used when
    // the lookup gives null.
    const std::string* eigen = settings_.Colors->AspectColors.Zoek(naam);
    const std::string kleur = eigen ? *eigen : std::string(standaardKleur);
    const WielVerf glyph = WielVerf::Vulling(KleurOfGrijs(kleur));
    const WielVerf streep = MaakLijnVerf(kleur, 0.7f, 1.2f);
    const WielVerf verbinding = MaakLijnVerf(kleur, 0.3f, 0.5f);

    std::vector<PuntPositie> punten;
    for (const PuntPositie& p : data.Posities) {
        // A point without an entry counts as visible; only an explicit false hides it.
        const bool* w = settings_.PlanetVisible.Zoek(p.Punt);
        if (!w || *w) punten.push_back(p);
    }
    const float marge = (Sg * 0.5f / Rg) * GradenPerRadiaal + 0.3f;
    const std::vector<float> cusps = CuspLijst(data);
    std::vector<double> spiegels;
    std::vector<float> doelen;
    for (const PuntPositie& p : punten) {
        const double m = SpiegelLengte(p.Longitude, contra);
        // The exact mirror longitude is kept beside the shifted target, because the tick and the
        // hit need the former and the spreader the latter.
        spiegels.push_back(m);
        doelen.push_back(HoekVoorLengte(
            static_cast<double>(static_cast<float>(SchuifWegVanGrens(cusps, m, marge, Logger()))), rotatie));
    }
    // No boxes are passed here, so the spacing rests on angles alone, with at least twice the cusp
    // margin between neighbours.
    const std::vector<float> hoeken = SymbolSpreider::Spreid(doelen, AsObstakels(data, rotatie), {}, std::nullopt,
                                                             marge, MinimaleScheiding(Sg, Rg, 2.0f * marge));
    for (std::size_t i = 0; i < punten.size(); ++i) {
        const PuntPositie& p = punten[i];
        const double m = spiegels[i];
        const float t = HoekVoorLengte(static_cast<double>(static_cast<float>(m)), rotatie);
        const float a = hoeken[i];
        vlak_.TekenLijn(PuntOpHoek(Rb, t), PuntOpHoek(Rt, t), streep);
        const WielPunt G = PuntOpHoek(Rg, a);
        // Within 1 degree the glyph stands practically above its tick and a connector would add
        // nothing.
        if (Afstand(a, t) > 1.0f) vlak_.TekenLijn(PuntOpHoek(Rt, t), G, verbinding);
        // TekenAsLabel takes the centre of the text and lowers the baseline itself; DrawText needs
        // that 0.35 added by the caller.
        if (IsAs(p.Punt)) {
            TekenAsLabel(SymboolVoor(p.Punt), glyph.Kleur, G.X, G.Y, Sg);
        } else {
            DrawText(SymboolVoor(p.Punt), glyph, G.X, G.Y + Sg * 0.35f, Sg);
        }
        if (hits) hits->push_back(SpiegelHit{m, contra, p, G.X, G.Y});
    }
}

} // namespace vdv
