// The fixed frame of the wheel: zodiac ring or Ebertin dial, fixed stars, houses, axes
// and the solstice and equinox axes.

#include "core/enums/ZodiacSystem.h"
#include "rendering/ChartRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace vdv {

namespace {

// Converts the atan2 results and the half glyph width in AsLabelGeometrie to degrees.
constexpr float GradenPerRadiaal = 57.29578f;

// The length is a fraction of the wheel's radius r_, so ticks grow with the wheel, while the
// thickness is used as given.
struct Streep {
    float lengte, opaciteit, dikte;
};

// Tens are tested before fives because a multiple of ten is also one of five: 20 gets length 0.07,
// 25 gets 0.05 and 23 gets 0.025. Only the smallest ticks take the caller's opacity and thickness.
Streep StreepVoor(int d, float kleineOpaciteit, float kleineDikte)
{
    if (d % 10 == 0) return {0.07f, 0.9f, 1.2f};
    if (d % 5 == 0) return {0.05f, 0.8f, 1.0f};
    return {0.025f, kleineOpaciteit, kleineDikte};
}

} // namespace

// The one source of label size, radii and offsets for both TekenAscMc, which draws the labels, and
// AsLabelZones, which keeps glyphs off them. For S 20 and an inner zodiac radius of 240, L is 16,
// R1 is 221.2, o1 is 12, R2 is 227.2 and o2 is 16.
ChartRenderer::AsLabelMaten ChartRenderer::AsLabelGeometrie(float S, float Rg) const
{
    AsLabelMaten g;
    const float zi = r_ * settings_.Radii->ZodiacInner;
    g.L = S * 0.8f;
    g.R1 = zi - g.L * 0.8f - 6.0f;
    g.o1 = g.L - 4.0f;
    // The sideways offset seen as an angle from the wheel's centre: 12 pixels at 221.2 is about
    // 3.1 degrees.
    g.delta1 = std::atan2(g.o1, g.R1) * GradenPerRadiaal;
    g.w1 = std::atan2(g.L * 0.9f, std::sqrt(g.R1 * g.R1 + g.o1 * g.o1)) * GradenPerRadiaal;
    g.R2 = zi - g.L * 0.8f;
    g.o2 = g.L;
    g.delta2 = std::atan2(g.L, g.R2) * GradenPerRadiaal;
    g.w2 = std::atan2(g.L * 0.6f, std::sqrt(g.R2 * g.R2 + g.L * g.L)) * GradenPerRadiaal;
    // The one value that depends on Rg, which is why TekenAscMc can pass 0; the test avoids
    // dividing by it.
    g.gh = Rg > 0.0f ? (S / (2.0f * Rg)) * GradenPerRadiaal : 0.0f;
    return g;
}

// Draws sign by sign: fill, outline, dividing line, symbol and ticks. The two circles come after
// the loop so that no later fill covers them.
void ChartRenderer::TekenZodiac(float rotatie)
{
    const float Ro = r_ * settings_.Radii->Outer;
    const float Ri = r_ * settings_.Radii->ZodiacInner;
    const float Z = settings_.ZodiacSignSize;
    // The thirteenth sign needs the mode, the setting and the sidereal system together; otherwise
    // there are twelve signs.
    const bool dertien =
        SlangendragerModus() && settings_.ToonOphiuchus && settings_.ActiefZodiacSysteem == ZodiacSystem::Siderisch;
    const int aantal = dertien ? 13 : 12;
    // 30 degrees for twelve signs, about 27.69 for thirteen equal ones.
    const float f = 360.0f / static_cast<float>(aantal);
    const WielVerf omtrek = MaakLijnVerf(settings_.Colors->RingStroke, 0.8f, 1.0f);
    const WielVerf glyph = WielVerf::Vulling(KleurOfGrijs(settings_.Colors->EffectiefZodiacSymbool()));
    const LayerVisibility& lagen = *settings_.Layers;

    for (int i = 0; i < aantal; ++i) {
        const float a = HoekVoorLengte(static_cast<double>(static_cast<float>(i) * f), rotatie);
        const float am = HoekVoorLengte(static_cast<double>(static_cast<float>(i) * f + f * 0.5f), rotatie);
        const bool ophiuchus = dertien && i == 8;
        // Ophiuchus takes index 8, so the signs behind it sit one place later than their own
        // number: index 9 is sign 8 and index 12 is sign 11, while 7 stays 7.
        const int teken = dertien && i > 8 ? i - 1 : i;
        const WielVerf vulling = WielVerf::Vulling(KleurOfGrijs(ophiuchus ? OphiuchusKleur() : ElementKleur(teken)));
        // The negative sweep follows the zodiac's counter-clockwise direction.
        vlak_.TekenRingSegment(cx_, cy_, Ri, Ro, a, -f, vulling);
        vlak_.TekenRingSegment(cx_, cy_, Ri, Ro, a, -f, omtrek);
        TekenRadialeLijn(omtrek, {}, Ri, Ro, a);
        if (lagen.ZodiacSymbols()) {
            const WielPunt P = PuntOpHoek((Ri + Ro) * 0.5f, am);
            DrawText(ophiuchus ? std::string("⛎") : TekenSymbool(teken), glyph, P.X, P.Y + Z * 0.35f, Z);
        }
        if (lagen.DegreeMarkers()) TekenGraadStreepjes(i, rotatie, Ro, Ri, f);
    }
    TekenRingCirkel(settings_.Colors->RingStroke, Ro, 1.2f);
    TekenRingCirkel(settings_.Colors->RingStroke, Ri, 0.8f);
}

// Draws the ticks inside sign i, placed in whole degrees from its start.
void ChartRenderer::TekenGraadStreepjes(int i, float rotatie, float Ro, float Ri, float f)
{
    const int k = static_cast<int>(std::nearbyint(f)); // ties to even: 30 or 28
    const std::string& kleur = settings_.Colors->EffectiefZodiacSymbool();
    // Starts at 1 because the sign's dividing line already marks 0. With thirteen signs k is 28
    // and the last tick is at 27, still within the 27.69 degrees of the sign.
    for (int d = 1; d < k; ++d) {
        const Streep s = StreepVoor(d, 0.65f, 0.7f);
        const float hoek =
            HoekVoorLengte(static_cast<double>(static_cast<float>(i) * f + static_cast<float>(d)), rotatie);
        const WielVerf verf = MaakLijnVerf(kleur, s.opaciteit, s.dikte);
        // With an outer ring the ticks hang from the outer edge, facing the outer ring's.
        if (hasOuterRing_) {
            TekenRadialeLijn(verf, {}, Ro - r_ * s.lengte, Ro, hoek);
        } else {
            TekenRadialeLijn(verf, {}, Ri, Ri + r_ * s.lengte, hoek);
        }
    }
}

// Spreads 90 degrees over the whole circle, 4 screen degrees to one on the dial, with 0 at the top
// and counting counter-clockwise: 45 lands at 270 - 180 = 90, the bottom. It takes no rotation, so
// the dial stands still.
void ChartRenderer::TekenEbertinRing()
{
    const float Ro = r_ * settings_.Radii->Outer;
    const float Ri = r_ * settings_.Radii->ZodiacInner;
    const float S = settings_.SymbolSize;
    const ColorScheme& c = *settings_.Colors;
    const WielVerf omtrek = MaakLijnVerf(c.RingStroke, 0.8f, 1.0f);
    const float SL = S * 1.1f;
    const float SN = S * 0.55f;
    const WielVerf labelVerf = WielVerf::Vulling(KleurOfGrijs(c.TextPrimary));
    const WielVerf getalVerf = WielVerf::Vulling(KleurOfGrijs(c.TextSecondary));

    struct Sector {
        const std::string* kleur;
        const char* label;
        float start;
    };
    // The labels are these Dutch words in every interface language.
    const Sector sectoren[] = {{&c.Fire, "Kardinaal", 0.0f}, {&c.Earth, "Vast", 30.0f}, {&c.Air, "Beweeglijk", 60.0f}};
    for (const Sector& s : sectoren) {
        // The starts 0, 30 and 60 give 270, 150 and 30. Each sector is 30 dial degrees, hence the
        // sweep of -120.
        const float a = Normaliseer(270.0f - 4.0f * s.start);
        vlak_.TekenRingSegment(cx_, cy_, Ri, Ro, a, -120.0f, WielVerf::Vulling(KleurOfGrijs(*s.kleur)));
        vlak_.TekenRingSegment(cx_, cy_, Ri, Ro, a, -120.0f, omtrek);
        // Half a sector is 15 dial degrees, so the first label stands at 270 - 60 = 210.
        const WielPunt P = PuntOpHoek((Ri + Ro) * 0.5f, Normaliseer(270.0f - 4.0f * (s.start + 15.0f)));
        DrawText(s.label, labelVerf, P.X, P.Y + SL * 0.35f, SL);
    }
    // These are the sector starts computed above and must change along with them. Drawn after the
    // loop, the lines lie over the fills.
    for (float grens : {270.0f, 150.0f, 30.0f}) TekenRadialeLijn(omtrek, {}, Ri, Ro, grens);

    if (settings_.Layers->DegreeMarkers()) {
        for (int d = 0; d < 90; ++d) {
            const Streep s = StreepVoor(d, 0.6f, 0.6f);
            const float hoek = Normaliseer(270.0f - 4.0f * static_cast<float>(d));
            TekenRadialeLijn(MaakLijnVerf(c.TextPrimary, s.opaciteit, s.dikte), {}, Ri, Ri + r_ * s.lengte, hoek);
            // Zero is left without a number, because on this dial it is the same spot as 90; the
            // numbers run from 10 to 80.
            if (d % 10 == 0 && d > 0) {
                const WielPunt P = PuntOpHoek(Ri + r_ * 0.1f, hoek);
                DrawText(std::to_string(d) + "°", getalVerf, P.X, P.Y + SN * 0.35f, SN);
            }
        }
    }
    TekenRingCirkel(c.RingStroke, Ro, 1.2f);
    TekenRingCirkel(c.RingStroke, Ri, 0.8f);
}

// Stars stand at their true angle and are not spread, so stars close together can overlap.
void ChartRenderer::TekenVasteSterren(const ChartRenderData& data, std::vector<SterHit>* hits, float rotatie)
{
    const float Ri = r_ * settings_.Radii->ZodiacInner;
    const float Ro = r_ * settings_.Radii->Outer;
    const float w = Ro - Ri;
    // Near the inner edge, to stay below the sign symbols in the middle of the ring. With radii
    // 240 and 300 the star is at 252 and its tick runs from 238 to 244.8.
    const float Rs = Ri + 0.2f * w;
    const float grootte = settings_.ZodiacSignSize * 0.45f;
    const std::string kleur = settings_.Colors->EffectiefVasteSter();
    const WielVerf sterVerf = WielVerf::Vulling(WielVerf::MetAlpha(KleurOfGrijs(kleur), 220));
    const WielVerf streepVerf = MaakLijnVerf(kleur, 0.55f, 0.8f);
    for (const VasteSterPositie& ster : data.VasteSterren) {
        const float t = HoekVoorLengte(static_cast<double>(static_cast<float>(ster.Longitude)), rotatie);
        const WielPunt P = PuntOpHoek(Rs, t);
        DrawText("★", sterVerf, P.X, P.Y + grootte * 0.35f, grootte);
        vlak_.TekenLijn(PuntOpHoek(Ri - 2.0f, t), PuntOpHoek(Ri + 0.08f * w, t), streepVerf);
        if (hits) hits->push_back(SterHit{ster, P.X, P.Y});
    }
}

// Draws the three circles, then a line for each cusp and, if that layer is on, the number in the
// middle of the house.
void ChartRenderer::TekenHuizen(const ChartRenderData& data, float rotatie)
{
    const float Rh = r_ * settings_.Radii->HouseOuter;
    const float Rd = r_ * settings_.HuisringDikte;
    const float Rb = r_ * settings_.HuisringBuitenste;
    const ColorScheme& c = *settings_.Colors;
    const std::string& lijnKleur = settings_.HuisKleurAlsAscMc ? c.AscMcStroke : c.HouseStroke;
    const WielVerf cuspVerf = MaakLijnVerf(lijnKleur, 0.8f, settings_.HuiscuspLijnDikte);
    const float cirkelDikte = settings_.HuiscuspLijnDikte * 0.6f;
    const float S = settings_.SymbolSize;
    // Limits the number to 0.8 of the width of its ring. With S 20 it would be 17, but in a ring
    // 15 pixels wide it becomes 12.
    const float Sn = std::min(S * 0.85f, r_ * (settings_.HuisringBuitenste - settings_.HuisringDikte) * 0.8f);
    const WielVerf getalVerf =
        WielVerf::Vulling(KleurOfGrijs(settings_.HuisKleurAlsAscMc ? c.AscMcStroke : c.TextSecondary));

    TekenRingCirkel(lijnKleur, Rh, 0.6f);
    TekenRingCirkel(lijnKleur, Rd, cirkelDikte);
    TekenRingCirkel(lijnKleur, Rb, cirkelDikte);

    const auto& huizen = data.Huizen.Vector();
    for (const HuisCusp& cusp : huizen) {
        TekenRadialeLijn(cuspVerf, {}, Rd, Rh, HoekVoorLengte(cusp.Longitude, rotatie));
        if (!settings_.Layers->HouseNumbers()) continue;
        // House 12 is followed by house 1: 12 % 12 + 1. The next cusp is looked up by number, so
        // the list may be in another order.
        const int volgendNummer = (cusp.Huis % 12) + 1;
        auto volgende =
            std::find_if(huizen.begin(), huizen.end(), [&](const HuisCusp& h) { return h.Huis == volgendNummer; });
        // Falls back to the first cusp when the next number is absent; the list cannot be empty
        // inside this loop.
        const HuisCusp& next = volgende != huizen.end() ? *volgende : huizen.front();
        // The middle has to be taken along the circle: for a house from 350 to 20 it is 5, whereas
        // the plain average of 185 lies on the opposite side.
        const float m = CirkelMidden(static_cast<float>(cusp.Longitude), static_cast<float>(next.Longitude));
        const WielPunt P = PuntOpHoek(r_ * (settings_.HuisringDikte + settings_.HuisringBuitenste) * 0.5f,
                                      HoekVoorLengte(static_cast<double>(m), rotatie));
        DrawText(std::to_string(cusp.Huis), getalVerf, P.X, P.Y + Sn * 0.35f, Sn);
    }
}

// The axis lines follow the layers alone; a label also needs its own point to be visible, so
// hiding the Descendant removes its text but not the line.
void ChartRenderer::TekenAscMc(const ChartRenderData& data, float rotatie)
{
    const LayerVisibility& lagen = *settings_.Layers;
    const bool ascDsc = lagen.AscDscAssen();
    const bool mcIc = lagen.McIcAssen() && lagen.Houses();
    if (!ascDsc && !mcIc) return;
    const float Ro = r_ * settings_.Radii->HouseOuter;
    // Without houses there is no inner ring to stop at and the axes run to the centre.
    const float Ri = lagen.Houses() ? r_ * settings_.HuisringDikte : 0.0f;
    const ColorScheme& c = *settings_.Colors;
    const WielVerf asVerf = MaakLijnVerf(c.AscMcStroke, 0.9f, 1.5f);
    const float aAsc = HoekVoorLengte(data.Asc, rotatie);
    const float aMc = HoekVoorLengte(data.Mc, rotatie);
    if (ascDsc) {
        TekenRadialeLijn(asVerf, {}, Ri, Ro, aAsc);
        TekenRadialeLijn(asVerf, {}, Ri, Ro, aAsc + 180.0f);
    }
    if (mcIc) {
        TekenRadialeLijn(asVerf, {}, Ri, Ro, aMc);
        TekenRadialeLijn(asVerf, {}, Ri, Ro, aMc + 180.0f);
    }

    // The glyph ring plays no part in placing the labels, so a radius of 0 will do.
    const AsLabelMaten g = AsLabelGeometrie(settings_.SymbolSize, 0.0f);
    constexpr float Rad = 3.14159265358979323846f / 180.0f;
    // One offset serves both ends of an axis. With the Ascendant at screen angle 180 it points to
    // 270, so ASC and DSC both stand above the line. The MC offset turns the other way: with the
    // MC at 270 it points to 180, and MC and IC both stand to the left.
    const float adx = std::cos((aAsc + 90.0f) * Rad) * g.o1;
    const float ady = std::sin((aAsc + 90.0f) * Rad) * g.o1;
    const float mdx = std::cos((aMc - 90.0f) * Rad) * g.o2;
    const float mdy = std::sin((aMc - 90.0f) * Rad) * g.o2;
    if (ascDsc) {
        if (IsZichtbaar(AstroPoint::Ascendant))
            TekenAsLabelOpHoek("ASC", c.EffectiefAscDsc(), aAsc, g.R1, adx, ady, g.L);
        if (IsZichtbaar(AstroPoint::Descendant))
            TekenAsLabelOpHoek("DSC", c.EffectiefAscDsc(), aAsc + 180.0f, g.R1, adx, ady, g.L);
    }
    if (mcIc) {
        if (IsZichtbaar(AstroPoint::Midhemel)) TekenAsLabelOpHoek("MC", c.EffectiefMcIc(), aMc, g.R2, mdx, mdy, g.L);
        if (IsZichtbaar(AstroPoint::ImumCoeli))
            TekenAsLabelOpHoek("IC", c.EffectiefMcIc(), aMc + 180.0f, g.R2, mdx, mdy, g.L);
    }
}

// The offset is added in pixels after the point on the axis is found. AsLabelZones places its
// boxes the same way, so both must agree.
void ChartRenderer::TekenAsLabelOpHoek(std::string_view tekst, std::string_view kleur, float hoek, float straal,
                                       float dx, float dy, float grootte)
{
    const float a = hoek * 3.14159265358979323846f / 180.0f;
    TekenAsLabel(tekst, KleurOfGrijs(kleur), cx_ + std::cos(a) * straal + dx, cy_ + std::sin(a) * straal + dy, grootte);
}

// Takes x and y as the centre of the whole label, measures both parts and sets them from the left,
// so that differing fonts still join up.
void ChartRenderer::TekenAsLabel(std::string_view tekst, std::uint32_t kleur, float x, float y, float grootte)
{
    // The first character at full size, the rest smaller and raised: "A" then "SC".
    std::size_t lengteEerste = 0;
    if (!tekst.empty()) {
        const auto b = static_cast<unsigned char>(tekst[0]);
        // The first byte of a UTF-8 character tells its length: "A" is one byte, "℞" starts with
        // 0xE2 and has three. Cutting inside a character would break both parts. The limit below
        // guards against text that ends too early.
        lengteEerste = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        lengteEerste = std::min(lengteEerste, tekst.size());
    }
    const std::string_view eerste = tekst.substr(0, lengteEerste);
    const std::string_view rest = tekst.substr(lengteEerste);
    auto tf1 = TypefaceVoor(eerste);
    const WielFont font1{tf1, FontSchaalVoor(tf1) * grootte, 1.0f, 0.0f};
    const float w1 = vlak_.MeetTekst(eerste, font1);
    WielFont font2;
    float w2 = 0.0f;
    if (!rest.empty()) {
        auto tf2 = TypefaceVoor(rest);
        font2 = WielFont{tf2, FontSchaalVoor(tf2) * grootte * 0.62f, 1.0f, 0.0f};
        w2 = vlak_.MeetTekst(rest, font2);
    }
    // Widths of 12 and 14 around x 100 start the first part at 87 and the second at 99.
    const float x0 = x - (w1 + w2) * 0.5f;
    const float y1 = y + grootte * 0.35f;
    const WielVerf verf = WielVerf::Vulling(kleur);
    vlak_.TekenTekst(eerste, x0, y1, TekstUitlijning::Links, font1, verf);
    if (!rest.empty()) vlak_.TekenTekst(rest, x0 + w1, y1 - grootte * 0.3f, TekstUitlijning::Links, font2, verf);
}

// Draws the axis as two separate dashed lines, leaving the middle of the wheel free, and lets them
// stick out 4 percent beyond the zodiac ring.
void ChartRenderer::TekenSolsticeAs(float rotatie, double lengte1, double lengte2)
{
    // Starts at the inner house circle, or without houses just off the centre: 14.5 pixels for a
    // radius of 300.
    const float Ri = settings_.Layers->Houses() ? r_ * settings_.HuisringDikte : r_ * 0.045f + 1.0f;
    const float Ro = r_ * settings_.Radii->Outer * 1.04f;
    const WielVerf verf = MaakLijnVerf(settings_.Colors->AscMcStroke, 0.75f, 1.8f);
    static constexpr float streepjes[] = {8.0f, 5.0f};
    TekenRadialeLijn(verf, streepjes, Ri, Ro, HoekVoorLengte(lengte1, rotatie));
    TekenRadialeLijn(verf, streepjes, Ri, Ro, HoekVoorLengte(lengte2, rotatie));
}

// Longitudes 90 and 270 are the starts of Cancer and Capricorn in the tropical zodiac, the
// solstice points.
void ChartRenderer::TekenKreeftSteenbok(float rotatie)
{
    TekenSolsticeAs(rotatie, 90.0, 270.0);
}

// Longitudes 0 and 180 are the starts of Aries and Libra in the tropical zodiac, the equinox
// points.
void ChartRenderer::TekenRamWeegschaal(float rotatie)
{
    TekenSolsticeAs(rotatie, 0.0, 180.0);
}

} // namespace vdv
