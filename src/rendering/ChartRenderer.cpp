/*
 * Turns chart data into a wheel by fixing the geometry, resolving colours and fonts, and running
 * the layers in depth order. Render sets r_ and hasOuterRing_ before the first layer, since the
 * drawing methods share them as state, while the rotation travels as an argument. A longitude
 * becomes a screen angle in HoekVoorLengte and a point in PuntOpHoek, which lets the full wheel
 * and the Ebertin dial share drawing code. Colours stay text until KleurOfGrijs makes them ARGB
 * for a paint or a luminance test.
 */
#include "rendering/ChartRenderer.h"

#include "core/base/Enum.h"
#include "core/base/Fouten.h"
#include "core/enums/Zodiac.h"
#include "core/rendering/KleurTekst.h"
#include "core/text/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <exception>

namespace vdv {

namespace {

bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    // The sizes are compared first because this form of std::equal reads as many characters from b
    // as a has. The casts are needed since std::tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

// ---- Pure helpers ---------------------------------------------------------------------

std::string ChartRenderer::TekenSymbool(int tekenIndex)
{
    std::string s;
    // The twelve signs are consecutive code points from U+2648, so the index is an offset. The
    // double modulo also wraps negative indices: -1 becomes 11, giving U+2653, and 12 becomes 0
    // again.
    VoegUtf8Toe(s, static_cast<char32_t>(0x2648 + ((tekenIndex % 12) + 12) % 12));
    return s;
}

std::uint32_t ChartRenderer::ParseKleur(std::string_view tekst)
{
    std::size_t begin = 0;
    while (begin < tekst.size() && tekst[begin] == '#') ++begin;
    const std::string_view rest = tekst.substr(begin);
    auto paar = [&](std::size_t i) -> std::uint32_t {
        std::string_view p = rest.substr(i, 2);
        // A blank before or after a digit of a pair is allowed (" F" or "F ").
        std::uint32_t waarde = 0;
        int cijfers = 0;
        for (char c : p) {
            if (c == ' ') continue;
            const int h = std::isxdigit(static_cast<unsigned char>(c))
                              ? (std::isdigit(static_cast<unsigned char>(c))
                                     ? c - '0'
                                     : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10)
                              : -1;
            if (h < 0) throw FormaatFout("Ongeldige kleur: '" + std::string(tekst) + "'");
            waarde = waarde * 16 + static_cast<std::uint32_t>(h);
            ++cijfers;
        }
        // A pair of two blanks passes the loop without a digit and would otherwise count as 0.
        if (cijfers == 0) throw FormaatFout("Ongeldige kleur: '" + std::string(tekst) + "'");
        return waarde;
    };
    // This also keeps substr in paar within range, since offsets up to 4 are used for six
    // characters and offset 6 needs the eight tested below.
    if (rest.size() < 6) throw FormaatFout("Ongeldige kleur: '" + std::string(tekst) + "'");
    // Eight digits are AARRGGBB, as everywhere else the settings write colours; only
    // reading the first six would take alpha and red for red and green.
    if (rest.size() >= 8 && std::all_of(rest.begin(), rest.begin() + 8,
                                        [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; })) {
        return (paar(0) << 24) | (paar(2) << 16) | (paar(4) << 8) | paar(6);
    }
    return 0xFF000000u | (paar(0) << 16) | (paar(2) << 8) | paar(4);
}

std::uint32_t ChartRenderer::KleurOfGrijs(std::string_view tekst)
{
    return KleurTekst::Parse(tekst).value_or(0xFF808080u);
}

double ChartRenderer::RelatieveLuminantie(std::uint32_t kleur)
{
    auto lin = [](std::uint32_t kanaal) {
        const double c = static_cast<double>(kanaal & 0xFFu) / 255.0;
        // Undoes the sRGB curve, linear near black and a power above it, because the luminance
        // weights apply to linear light. The weights add up to 1, so white gives 1 and black 0.
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The shifts may leave higher channels in place, as lin masks the lowest byte itself.
    return 0.2126 * lin(kleur >> 16) + 0.7152 * lin(kleur >> 8) + 0.0722 * lin(kleur);
}

// ---- Instance -------------------------------------------------------------------------

ChartRenderer::ChartRenderer(const WielContext& context, IWielTekenVlak& vlak, const ChartDisplaySettings& settings,
                             float links, float boven, float rechts, float onder)
    : context_(context), vlak_(vlak), settings_(settings)
{
    const float breedte = rechts - links;
    const float hoogte = onder - boven;
    // The centre follows from the size alone, which is correct because the area starts at (0, 0).
    cx_ = breedte * 0.5f;
    cy_ = hoogte * 0.5f;
    R_ = std::min(breedte, hoogte) * 0.5f;
    // A provisional value for geometry calls made before Render, which sets r_ again once it knows
    // whether there is an outer ring.
    r_ = R_ * 0.96f;
}

float ChartRenderer::HoekVoorLengte(double lengte, float rotatie) const
{
    double a = 0.0;
    if (settings_.Ebertinschijf) {
        // The dial spreads 90° over the whole circle, with 0 at the top (270) and four screen
        // degrees per degree of longitude. Longitude 100 folds to 10 and lands at 230, the same
        // place as 10, 190 and 280.
        const double v = std::fmod(std::fmod(lengte, 90.0) + 90.0, 90.0);
        a = 270.0 - 4.0 * v;
    } else if (settings_.AscOnLeft) {
        // The ascendant passed as rotatie lands at 180, the left side. With 100 as ascendant,
        // longitude 130 comes at 150, below the horizon, so longitudes run counter-clockwise.
        a = 180.0 + static_cast<double>(rotatie) - lengte;
    } else {
        a = 90.0 - lengte;
    }
    // fmod keeps the sign of its argument, hence the added 360 and the second fmod: -90 becomes
    // 270.
    return static_cast<float>(std::fmod(std::fmod(a, 360.0) + 360.0, 360.0));
}

WielPunt ChartRenderer::PuntOpHoek(float straal, float hoekGraden) const
{
    const float a = hoekGraden * 3.14159265358979323846f / 180.0f;
    return WielPunt{cx_ + std::cos(a) * straal, cy_ + std::sin(a) * straal};
}

float ChartRenderer::Normaliseer(float hoek)
{
    return std::fmod(std::fmod(hoek, 360.0f) + 360.0f, 360.0f);
}

float ChartRenderer::CirkelMidden(float a, float b)
{
    // Halves the clockwise way from a to b, so the order of the arguments matters: (350, 10) gives
    // 0, but (10, 350) gives 180. Both angles are expected to be normalised already.
    return Normaliseer(std::fmod(b - a + 360.0f, 360.0f) * 0.5f + a);
}

bool ChartRenderer::IsZichtbaar(AstroPoint punt) const
{
    return settings_.IsPuntZichtbaar(punt);
}

WielVerf ChartRenderer::MaakLijnVerf(std::string_view kleur, float opaciteit, float dikte) const
{
    // Clamping comes before the narrowing, because an opacity of 1.2 gives 306, which would wrap
    // to 50 in eight bits. Fractions are cut off: 0.5 gives 127.
    const auto alpha = static_cast<std::uint8_t>(std::clamp(static_cast<int>(opaciteit * 255.0f), 0, 255));
    WielVerf v = WielVerf::Streek(WielVerf::MetAlpha(KleurOfGrijs(kleur), alpha), dikte);
    return v;
}

std::string ChartRenderer::ElementKleur(int tekenIndex) const
{
    const ColorScheme& c = *settings_.Colors;
    // The elements repeat every four signs, and because 12 is a multiple of 4 the shift for
    // negative indices keeps the element: -1 becomes 11, remainder 3, water.
    switch (((tekenIndex % 12) + 12) % 4) {
    case 0:
        return c.Fire;
    case 1:
        return c.Earth;
    case 2:
        return c.Air;
    default:
        return c.Water;
    }
}

std::string ChartRenderer::OphiuchusKleur() const
{
    const ColorScheme& c = *settings_.Colors;
    // Four equal element colours make a single-colour scheme, which Ophiuchus then joins instead
    // of standing out in its own fixed colour. Case is ignored so that "#ffaa00" equals "#FFAA00".
    if (GelijkZonderHoofdletters(c.Fire, c.Earth) && GelijkZonderHoofdletters(c.Fire, c.Air) &&
        GelijkZonderHoofdletters(c.Fire, c.Water))
        return c.Fire;
    return "#6B21A8";
}

std::string ChartRenderer::PlaneetKleur(AstroPoint punt) const
{
    const ColorScheme& c = *settings_.Colors;
    if (const std::string* k = c.PlanetColors.Zoek(NaamOfGetal(punt))) {
        // all_of is true for an empty range, so an empty entry falls back to TextPrimary just like
        // a blank or missing one.
        if (!std::all_of(k->begin(), k->end(), [](char ch) { return std::isspace(static_cast<unsigned char>(ch)); }))
            return *k;
    }
    return c.TextPrimary;
}

std::string ChartRenderer::TekenKleurMetContrast(int tekenIndex) const
{
    const ColorScheme& schema = *settings_.Colors;
    const std::string c = schema.TekenKleur(NaamOfGetal(static_cast<Zodiac>(tekenIndex)), ElementKleur(tekenIndex));
    // The background decides first: on a light one the sign colour is dropped for the text colour,
    // and the brightening below is reached on darker ones alone.
    if (RelatieveLuminantie(KleurOfGrijs(schema.Background)) > 0.4) return schema.TextPrimary;
    const std::uint32_t k = KleurOfGrijs(c);
    if (RelatieveLuminantie(k) < 0.08) {
        // The cap at 255 keeps a channel from spilling into a third hex digit. As an example,
        // 0x500000 has a luminance of about 0.02 and becomes #A00000.
        auto dubbel = [](std::uint32_t kanaal) { return std::min<std::uint32_t>((kanaal & 0xFFu) * 2, 255); };
        // Seven characters and the terminating zero fill this buffer exactly.
        char tekst[8];
        std::snprintf(tekst, sizeof tekst, "#%02X%02X%02X", dubbel(k >> 16), dubbel(k >> 8), dubbel(k));
        return tekst;
    }
    return c;
}

void ChartRenderer::VeiligTeken(const char* laag, const std::function<void()>& teken)
{
    try {
        // Nothing is rolled back after a failure: hits that a layer appended before it threw
        // remain in the caller's list.
        teken();
    } catch (...) {
        Logger().Fout(laag, std::current_exception());
    }
}

void ChartRenderer::EnsureFontGelogd()
{
    // The first-wheel flag is kept in the shared Lettertypen, since a renderer lives for one
    // drawing and could not remember it.
    if (!context_.Lettertypen->IsEersteWiel()) return;
    const auto& astro = AstroTypeface();
    Logger().Info("AstroTypeface: " + (astro ? astro->Familienaam() : std::string("NULL (fallback)")));
}

void ChartRenderer::DrawText(std::string_view tekst, const WielVerf& verf, float x, float y, float grootte)
{
    try {
        auto typeface = TypefaceVoor(tekst);
        // TekstBreedte uses the same typeface and scale; change both together, or measured widths
        // no longer match the drawn text.
        const WielFont font{typeface, grootte * FontSchaalVoor(typeface), 1.0f, 0.0f};
        vlak_.TekenTekst(tekst, x, y, TekstUitlijning::Midden, font, verf);
    } catch (const std::exception& e) {
        Logger().Waarschuwing("DrawText mislukt voor '" + std::string(tekst) + "': " + e.what());
        // A small dot in the text's colour keeps the position visible when its glyph cannot be
        // drawn.
        vlak_.TekenCirkel(x, y, 2.0f, WielVerf::Vulling(verf.Kleur));
    }
}

float ChartRenderer::TekstBreedte(std::string_view tekst, float grootte)
{
    try {
        auto typeface = TypefaceVoor(tekst);
        return vlak_.MeetTekst(tekst, WielFont{typeface, grootte * FontSchaalVoor(typeface), 1.0f, 0.0f});
    } catch (const std::exception&) {
        return 0.0f;
    }
}

void ChartRenderer::TekenRingCirkel(std::string_view kleur, float straal, float dikte)
{
    vlak_.TekenCirkel(cx_, cy_, straal, MaakLijnVerf(kleur, 1.0f, dikte));
}

void ChartRenderer::TekenRadialeLijn(const WielVerf& verf, std::span<const float> streepjes, float r1, float r2,
                                     float hoek)
{
    vlak_.TekenLijn(PuntOpHoek(r1, hoek), PuntOpHoek(r2, hoek), verf, streepjes);
}

void ChartRenderer::Render(const ChartRenderData& data, std::vector<PlaneetHit>* planeetHits,
                           std::vector<SterHit>* sterHits, std::vector<SpiegelHit>* spiegelHits)
{
    // Emptied once here and not per layer, because two layers receive the same list: planets and
    // outer ring share planeetHits, both mirror rings share spiegelHits.
    if (planeetHits) planeetHits->clear();
    if (sterHits) sterHits->clear();
    if (spiegelHits) spiegelHits->clear();

    hasOuterRing_ = data.HeeftBuitenRing();
    // With R_ = 500 and an outer ring, r_ is 390 and the ring's edge at 1.20 times that is 468,
    // still inside the area.
    r_ = R_ * (hasOuterRing_ ? 0.78f : 0.96f);
    const float rotatie = settings_.AscOnLeft ? static_cast<float>(data.Asc) : 0.0f;
    EnsureFontGelogd();

    const LayerVisibility& lagen = *settings_.Layers;
    const bool planeten = lagen.Planets() || data.ToonAlles;
    // The dial has its own short set of layers and returns before those of the full circle. Its
    // rotation is 0, as HoekVoorLengte ignores it in this mode.
    if (settings_.Ebertinschijf) {
        if (lagen.ZodiacRing()) VeiligTeken("EbertinRing", [&] { TekenEbertinRing(); });
        if (planeten) VeiligTeken("EbertinPlaneten", [&] { TekenPlaneten(data, planeetHits, 0.0f); });
        if (hasOuterRing_ && planeten)
            VeiligTeken("EbertinBuitenRing", [&] { TekenBuitenRing(data, planeetHits, 0.0f); });
        return;
    }

    if (lagen.ZodiacRing()) VeiligTeken("Zodiac", [&] { TekenZodiac(rotatie); });
    if (lagen.VasteSterren() && !data.VasteSterren.empty())
        VeiligTeken("VasteSterren", [&] { TekenVasteSterren(data, sterHits, rotatie); });
    if (lagen.Houses()) VeiligTeken("Huizen", [&] { TekenHuizen(data, rotatie); });
    if (lagen.Aspects() || data.ToonAlles) VeiligTeken("Aspecten", [&] { TekenAspecten(data, rotatie); });
    // This layer and the pattern arcs have no visibility switch; they return by themselves when
    // the data holds nothing for them.
    VeiligTeken("TransitAspect", [&] { TekenTransitAspect(data, rotatie); });
    VeiligTeken("PatroonBogen", [&] { TekenPatroonBogen(data, rotatie); });
    // Drawn after the aspect lines and arcs so that the glyphs lie on top of them.
    if (planeten) VeiligTeken("Planeten", [&] { TekenPlaneten(data, planeetHits, rotatie); });
    VeiligTeken("AscMc", [&] { TekenAscMc(data, rotatie); });
    if (lagen.KreeftSteenbok()) VeiligTeken("KreeftSteenbok", [&] { TekenKreeftSteenbok(rotatie); });
    if (lagen.RamWeegschaal()) VeiligTeken("RamWeegschaal", [&] { TekenRamWeegschaal(rotatie); });
    // The name is the key into AspectColors, the hex text the fallback colour, and the flag
    // selects the kind of mirroring.
    if (lagen.AntisciaLines())
        VeiligTeken("AntisciaLines", [&] { TekenAntisciaLijnen(data, "Antiscion", "#AAAAFF", false, rotatie); });
    if (lagen.AntisciaRing())
        VeiligTeken("AntisciaRing",
                    [&] { TekenAntisciaRing(data, "Antiscion", "#AAAAFF", false, spiegelHits, rotatie); });
    if (lagen.ContraAntisciaLines())
        VeiligTeken("ContraAntisciaLines",
                    [&] { TekenAntisciaLijnen(data, "ContraAntiscion", "#FFAAAA", true, rotatie); });
    if (lagen.ContraAntisciaRing())
        VeiligTeken("ContraAntisciaRing",
                    [&] { TekenAntisciaRing(data, "ContraAntiscion", "#FFAAAA", true, spiegelHits, rotatie); });
    if (hasOuterRing_ && lagen.Planets())
        VeiligTeken("BuitenRing", [&] { TekenBuitenRing(data, planeetHits, rotatie); });
}

} // namespace vdv
