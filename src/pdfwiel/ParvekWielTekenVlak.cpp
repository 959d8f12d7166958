/*
 * Draws shapes and text on a PDF canvas from coordinates whose y axis points down. Points pass
 * through the top of a stack of translate-and-rotate states, then through the zone offset and a
 * vertical flip into page coordinates; angles change sign for the same flip. Drawing methods set
 * the paint first, build and paint the path or text, and then put the alpha they used back to 1,
 * while colour and line width stay as they were last set. Text is split by the font that has each
 * character, laid out by LineLayout and drawn run by run, and measuring takes the same route.
 */
#include "pdfwiel/ParvekWielTekenVlak.h"

#include "pdf/core/Utf8.h"
#include "pdf/fonts/Standard14Metrics.h"
#include "pdf/text/LineLayout.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <optional>
#include <stdexcept>

namespace vdv {

namespace {

constexpr float kPiFloat = 3.1415927f;

// One step of the code-point walk of a UTF-8 text; an ill-formed sequence or an encoded
// surrogate is an invalid argument, as an unpaired surrogate is in UTF-16.
char32_t VolgendCodePunt(std::string_view tekst, std::size_t& i)
{
    const pdf::utf8::Step stap = pdf::utf8::Decode(tekst, i);
    if (stap.CodePoint == pdf::utf8::kInvalid || pdf::utf8::IsHighSurrogate(stap.CodePoint) ||
        pdf::utf8::IsLowSurrogate(stap.CodePoint)) {
        throw std::invalid_argument("Ongeldige UTF-8 of ongepaard surrogaat in tekst (s)");
    }
    i += stap.Length;
    return stap.CodePoint;
}

// The results are PDF's line cap codes: 0 for butt, 1 for round and 2 for a projecting square.
int NaarPdfLijnCap(LijnEinde einde)
{
    switch (einde) {
    case LijnEinde::Rond:
        return 1;
    case LijnEinde::Vierkant:
        return 2;
    default:
        return 0;
    }
}

std::vector<double> NaarDoubles(std::span<const float> streepjes)
{
    return std::vector<double>(streepjes.begin(), streepjes.end());
}

} // namespace

std::string TransformStaat::ToString() const
{
    char tekst[160];
    std::snprintf(tekst, sizeof tekst, "TransformStaat { Tx = %g, Ty = %g, RotatieGraden = %g }",
                  static_cast<double>(Tx), static_cast<double>(Ty), static_cast<double>(RotatieGraden));
    return tekst;
}

void ParvekWielTekenVlak::ZetLogger(std::shared_ptr<ISternwaldLogger> logger)
{
    // This reaches the program-wide reporter only; a surface built with a reporter of its own
    // keeps that one's logger.
    OntbrekendeGlyphMelder::Programma()->ZetLogger(std::move(logger));
}

ParvekWielTekenVlak::ParvekWielTekenVlak(pdf::PdfCanvas& canvas, float zoneX, float zoneYTop, float paginaHoogte,
                                         pdf::EmbeddedFontHandlePtr sternwald, pdf::EmbeddedFontHandlePtr dejaVu,
                                         pdf::EmbeddedFontHandlePtr noto, pdf::PdfFontResourcePtr helveticaFallback,
                                         Typefaces typefaces, std::shared_ptr<OntbrekendeGlyphMelder> melder)
    : canvas_(canvas), sternwald_(std::move(sternwald)), dejaVu_(std::move(dejaVu)), noto_(std::move(noto)),
      helvetica_(std::move(helveticaFallback)), typefaces_(std::move(typefaces)),
      melder_(melder ? std::move(melder) : OntbrekendeGlyphMelder::Programma()), zoneX_(zoneX), zoneYTop_(zoneYTop),
      paginaHoogte_(paginaHoogte)
{
}

// Rotates about the current origin and then translates. With a rotation of 90 degrees, Tx 10 and
// Ty 20, the point (5, 0) becomes (10, 25).
WielPunt ParvekWielTekenVlak::TransformeerPunt(float x, float y) const
{
    const TransformStaat& t = transforms_.back();
    const float theta = t.RotatieGraden * kPiFloat / 180.0f;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    return {x * c - y * s + t.Tx, x * s + y * c + t.Ty};
}

ParvekWielTekenVlak::PdfPunt ParvekWielTekenVlak::NaarPdfCoordinaten(float x, float y) const
{
    const WielPunt p = TransformeerPunt(x, y);
    // The zone offset is added after the rotation, so it never turns with the drawing. With zoneX
    // 100, zoneYTop 50 and a page height of 800, the transformed point (10, 25) lands at (110,
    // 725).
    const float px = zoneX_ + p.X;
    const float py = paginaHoogte_ - (zoneYTop_ + p.Y);
    return {static_cast<double>(px), static_cast<double>(py)};
}

// Negating the angle makes up for the flipped y axis: 90 degrees points down in drawing
// coordinates, and -pi/2 points down on the page.
double ParvekWielTekenVlak::GradenNaarPdfRadialen(double graden)
{
    return graden * (-std::numbers::pi / 180.0);
}

void ParvekWielTekenVlak::ZetStrokeVerf(const WielVerf& verf)
{
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7, so 0xFF8000 gives 1, about
    // 0.502 and 0. Opacity goes separately through the canvas's alpha.
    canvas_.SetStrokeRgb(((verf.Kleur >> 16) & 0xFF) / 255.0, ((verf.Kleur >> 8) & 0xFF) / 255.0,
                         (verf.Kleur & 0xFF) / 255.0);
    canvas_.SetStrokeAlpha(verf.Alpha() / 255.0);
    canvas_.SetLineWidth(verf.LijnDikte);
    canvas_.SetLineCap(NaarPdfLijnCap(verf.Einde));
}

void ParvekWielTekenVlak::ZetFillVerf(const WielVerf& verf)
{
    canvas_.SetFillRgb(((verf.Kleur >> 16) & 0xFF) / 255.0, ((verf.Kleur >> 8) & 0xFF) / 255.0,
                       (verf.Kleur & 0xFF) / 255.0);
    canvas_.SetFillAlpha(verf.Alpha() / 255.0);
}

// Call this before the first path operator: PDF does not allow colour or other graphics state
// changes between building a path and painting it.
void ParvekWielTekenVlak::ZetVerfVoorStijl(const WielVerf& verf)
{
    if (verf.Vult()) ZetFillVerf(verf);
    if (verf.Lijnt()) ZetStrokeVerf(verf);
}

void ParvekWielTekenVlak::TekenVolgensStijl(const WielVerf& verf)
{
    switch (verf.Stijl) {
    case VerfStijl::Vullen:
        canvas_.Fill();
        break;
    case VerfStijl::Lijn:
        canvas_.Stroke();
        break;
    default:
        canvas_.FillAndStroke();
        break;
    }
}

// Resets just the alphas that ZetVerfVoorStijl set for the same paint, so a translucent shape does
// not make later content on the canvas translucent.
void ParvekWielTekenVlak::HerstelAlphaVoorStijl(const WielVerf& verf)
{
    if (verf.Vult()) canvas_.SetFillAlpha(1);
    if (verf.Lijnt()) canvas_.SetStrokeAlpha(1);
}

void ParvekWielTekenVlak::TekenLijn(WielPunt van, WielPunt naar, const WielVerf& verf, std::span<const float> streepjes)
{
    const PdfPunt p1 = NaarPdfCoordinaten(van);
    const PdfPunt p2 = NaarPdfCoordinaten(naar);
    ZetStrokeVerf(verf);
    // The dash pattern is canvas state, so it is set only when dashes are given and cleared after
    // the stroke; otherwise the next line would be dashed too.
    if (!streepjes.empty()) canvas_.SetDashPattern(NaarDoubles(streepjes), 0);
    canvas_.MoveTo(p1.X, p1.Y).LineTo(p2.X, p2.Y).Stroke();
    if (!streepjes.empty()) canvas_.ClearDashPattern();
    canvas_.SetStrokeAlpha(1);
}

void ParvekWielTekenVlak::TekenCirkel(float cx, float cy, float straal, const WielVerf& verf)
{
    const PdfPunt c = NaarPdfCoordinaten(cx, cy);
    const double r = straal;
    ZetVerfVoorStijl(verf);
    // Only the centre needs transforming, since a rotation leaves a circle unchanged. The path
    // starts at angle 0, exactly where the arc begins, so no connecting line appears.
    canvas_.MoveTo(c.X + r, c.Y).Arc(c.X, c.Y, r, 0, 2 * std::numbers::pi).ClosePath();
    TekenVolgensStijl(verf);
    HerstelAlphaVoorStijl(verf);
}

void ParvekWielTekenVlak::TekenCirkel(WielPunt centrum, float straal, const WielVerf& verf)
{
    TekenCirkel(centrum.X, centrum.Y, straal, verf);
}

void ParvekWielTekenVlak::TekenRechthoek(const WielRechthoek& r, const WielVerf& verf)
{
    // Each corner is transformed by itself, in order around the outline, so the rectangle tilts
    // with the current rotation and its sides do not cross.
    const PdfPunt hoeken[] = {NaarPdfCoordinaten(r.Links, r.Boven), NaarPdfCoordinaten(r.Rechts, r.Boven),
                              NaarPdfCoordinaten(r.Rechts, r.Onder), NaarPdfCoordinaten(r.Links, r.Onder)};
    ZetVerfVoorStijl(verf);
    canvas_.MoveTo(hoeken[0].X, hoeken[0].Y);
    for (int i = 1; i < 4; ++i) canvas_.LineTo(hoeken[i].X, hoeken[i].Y);
    canvas_.ClosePath();
    TekenVolgensStijl(verf);
    HerstelAlphaVoorStijl(verf);
}

void ParvekWielTekenVlak::TekenBoog(const WielRechthoek& ovaal, float startGraden, float sweepGraden,
                                    const WielVerf& verf, std::span<const float> streepjes)
{
    // The bounds are read as those of a circle: half the width is the radius, and the centre is
    // found before the transform.
    const float rho = (ovaal.Rechts - ovaal.Links) / 2;
    const PdfPunt c = NaarPdfCoordinaten(ovaal.Links + rho, ovaal.Boven + (ovaal.Onder - ovaal.Boven) / 2);
    const double g = EffectieveGraden(startGraden);
    const double alpha = GradenNaarPdfRadialen(g);
    // A positive sweep makes beta smaller than alpha, so the arc runs clockwise on the page. If g
    // is 0 and the sweep 90, it goes from 0 to -pi/2.
    const double beta = GradenNaarPdfRadialen(g + sweepGraden);
    ZetStrokeVerf(verf);
    if (!streepjes.empty()) canvas_.SetDashPattern(NaarDoubles(streepjes), 0);
    canvas_.MoveTo(c.X + rho * std::cos(alpha), c.Y + rho * std::sin(alpha));
    canvas_.Arc(c.X, c.Y, rho, alpha, beta).Stroke();
    if (!streepjes.empty()) canvas_.ClearDashPattern();
    canvas_.SetStrokeAlpha(1);
}

void ParvekWielTekenVlak::TekenRingSegment(float cx, float cy, float rBinnen, float rBuiten, float startGraden,
                                           float sweepGraden, const WielVerf& verf)
{
    const PdfPunt c = NaarPdfCoordinaten(cx, cy);
    // A negative sweep is turned into a positive one over the same sector: start 30 with sweep -20
    // becomes start 10 with sweep 20.
    const float s0 = sweepGraden < 0 ? startGraden + sweepGraden : startGraden;
    const double g = EffectieveGraden(s0);
    const double alpha = GradenNaarPdfRadialen(g);
    const double beta = GradenNaarPdfRadialen(g + std::fabs(sweepGraden));
    const double buiten = rBuiten;
    const double binnen = rBinnen;
    // A paint that strokes draws the outer arc alone; the inner radius and the fill play no part
    // then.
    if (verf.Lijnt()) {
        ZetStrokeVerf(verf);
        canvas_.MoveTo(c.X + buiten * std::cos(alpha), c.Y + buiten * std::sin(alpha));
        canvas_.Arc(c.X, c.Y, buiten, alpha, beta).Stroke();
        canvas_.SetStrokeAlpha(1);
        return;
    }
    ZetFillVerf(verf);
    canvas_.MoveTo(c.X + buiten * std::cos(alpha), c.Y + buiten * std::sin(alpha));
    canvas_.Arc(c.X, c.Y, buiten, alpha, beta);
    // The outline crosses to the inner arc at the end angle and follows it backwards to the start
    // angle, where ClosePath adds the other straight side. Running the inner arc forwards would
    // make the sides cross.
    canvas_.LineTo(c.X + binnen * std::cos(beta), c.Y + binnen * std::sin(beta));
    canvas_.Arc(c.X, c.Y, binnen, beta, alpha).ClosePath().Fill();
    canvas_.SetFillAlpha(1);
}

pdf::EmbeddedFontHandle*
ParvekWielTekenVlak::KiesPrimaireHandle(const std::shared_ptr<const WielTypeface>& typeface) const
{
    // Typefaces are matched by pointer identity, not by font content. The null test matters
    // because the stored typeface may be null as well, and two null pointers compare equal. The
    // handle returned can itself be null.
    if (typeface && typeface == typefaces_.SternwaldAstro) return sternwald_.get();
    if (typeface && typeface == typefaces_.Noto) return noto_.get();
    return dejaVu_.get();
}

std::vector<pdf::EmbeddedFontHandle*> ParvekWielTekenVlak::BepaalFallbackHandles(pdf::EmbeddedFontHandle* primair) const
{
    // The primary handle comes first, even when null, because FontVoor skips null entries. The
    // others follow in a fixed order without repeating it: with Noto as primary the order is Noto,
    // DejaVu, Sternwald.
    std::vector<pdf::EmbeddedFontHandle*> handles{primair};
    for (auto* handle : {dejaVu_.get(), sternwald_.get(), noto_.get()}) {
        if (handle && handle != primair) handles.push_back(handle);
    }
    return handles;
}

void ParvekWielTekenVlak::HuidigeTekstMatrixRotatie(double& a, double& b, double& c, double& d) const
{
    // Uses the same sign change as the arcs. At 90 degrees the matrix is about (0, -1, 1, 0), so
    // the baseline (a, b) runs down the page.
    const double phi = transforms_.back().RotatieGraden * (-std::numbers::pi / 180.0);
    a = std::cos(phi);
    b = std::sin(phi);
    c = -std::sin(phi);
    d = std::cos(phi);
}

namespace {

pdf::EmbeddedFontHandle* FontVoor(const std::vector<pdf::EmbeddedFontHandle*>& handles, char32_t codePunt,
                                  std::uint16_t& glyph)
{
    for (auto* handle : handles) {
        if (!handle) continue;
        const int id = handle->Embedder().GetGlyphId(codePunt);
        // Glyph 0 is a font's missing-glyph entry, so it counts as not found and the next font is
        // tried; the first font with a real glyph wins.
        if (id != 0) {
            glyph = static_cast<std::uint16_t>(id);
            return handle;
        }
    }
    return nullptr;
}

} // namespace

ParvekWielTekenVlak::Regel ParvekWielTekenVlak::Verdeel(std::string_view tekst,
                                                        const std::vector<pdf::EmbeddedFontHandle*>& handles,
                                                        ParvekWielTekenVlak* melden)
{
    Regel regel;
    // The loop has no increment because VolgendCodePunt advances i past each sequence it decodes.
    for (std::size_t i = 0; i < tekst.size();) {
        const char32_t codePunt = VolgendCodePunt(tekst, i);
        std::uint16_t glyph = 0;
        auto* handle = FontVoor(handles, codePunt, glyph);
        if (!handle) {
            // Measuring passes null here, so it does not use up the reporter's single warning per
            // code point; drawing does report.
            if (melden) melden->MeldOntbrekendeGlyph(codePunt);
            continue;
        }
        // Both lists grow together and receive only non-null handles, as LineLayout::LayOut
        // demands. A dropped character is missing from both, so it takes no width.
        regel.Tekens.push_back(codePunt);
        regel.Fonts.push_back(handle);
    }
    return regel;
}

float ParvekWielTekenVlak::MeetTekstMetHandles(std::string_view tekst,
                                               const std::vector<pdf::EmbeddedFontHandle*>& handles, float grootte)
{
    const Regel regel = Verdeel(tekst, handles, nullptr);
    // Layout widths are in thousandths of an em: 1500 at size 12 measures 18.
    return static_cast<float>(pdf::LineLayout::Width(pdf::LineLayout::LayOut(regel.Tekens, regel.Fonts)) / 1000.0 *
                              grootte);
}

void ParvekWielTekenVlak::MeldOntbrekendeGlyph(char32_t codePunt)
{
    // The default source location is evaluated here, so the warning names this function as its
    // place.
    melder_->Meld(codePunt);
}

void ParvekWielTekenVlak::TekenTekstMetHelveticaFallback(std::string_view tekst, float x, float y,
                                                         TekstUitlijning uitlijning, const WielFont& font,
                                                         const WielVerf& verf)
{
    if (uitlijning == TekstUitlijning::Midden) {
        // Centring shifts x before the transform, so under a rotation the text moves back along
        // its own baseline rather than horizontally on the page.
        x -= static_cast<float>(pdf::Standard14Metrics::MeasureText(pdf::Standard14::Helvetica, tekst, font.Grootte) /
                                2);
    }
    const PdfPunt p = NaarPdfCoordinaten(x, y);
    double a, b, c, d;
    HuidigeTekstMatrixRotatie(a, b, c, d);
    ZetFillVerf(verf);
    canvas_.BeginText().SetFont(helvetica_, font.Grootte).SetTextMatrix(a, b, c, d, p.X, p.Y).ShowText(tekst).EndText();
    canvas_.SetFillAlpha(1);
}

void ParvekWielTekenVlak::TekenTekst(std::string_view tekst, float x, float y, TekstUitlijning uitlijning,
                                     const WielFont& font, const WielVerf& verf)
{
    if (tekst.empty()) return;
    if (!HeeftEmbeddedFont()) {
        TekenTekstMetHelveticaFallback(tekst, x, y, uitlijning, font, verf);
        return;
    }
    const auto handles = BepaalFallbackHandles(KiesPrimaireHandle(font.Typeface));
    const float grootte = font.Grootte;
    // Ill-formed UTF-8 throws from here, before any paint is set, so the canvas state is
    // unchanged.
    const Regel regel = Verdeel(tekst, handles, this);
    const auto runs = pdf::LineLayout::LayOut(regel.Tekens, regel.Fonts);
    const auto breedte = static_cast<float>(pdf::LineLayout::Width(runs) / 1000.0 * grootte);
    const float x0 = uitlijning == TekstUitlijning::Midden ? x - breedte / 2 : x;
    double a, b, c, d;
    HuidigeTekstMatrixRotatie(a, b, c, d);
    ZetFillVerf(verf);
    // Each run starts where the ones before it end along the turned baseline, as the drawing
    // coordinates place it.
    float opgeteld = 0;
    for (const auto& run : runs) {
        const PdfPunt p = NaarPdfCoordinaten(x0 + opgeteld, y);
        // Passing a single run keeps Draw's own pen at 0, as p already holds the offset. At size
        // 10, runs of 500 and 700 start at 0 and 5.
        pdf::LineLayout::Draw(canvas_, {run}, grootte, p.X, p.Y, a, b, c, d);
        opgeteld += static_cast<float>(run.Width / 1000.0 * grootte);
    }
    canvas_.SetFillAlpha(1);
}

float ParvekWielTekenVlak::MeetTekst(std::string_view tekst, const WielFont& font)
{
    if (tekst.empty()) return 0;
    if (HeeftEmbeddedFont()) {
        // The same handle order as in TekenTekst keeps the measured width equal to the drawn one.
        return MeetTekstMetHandles(tekst, BepaalFallbackHandles(KiesPrimaireHandle(font.Typeface)), font.Grootte);
    }
    return static_cast<float>(pdf::Standard14Metrics::MeasureText(pdf::Standard14::Helvetica, tekst, font.Grootte));
}

void ParvekWielTekenVlak::BewaarStaat()
{
    transforms_.push_back(transforms_.back());
}

void ParvekWielTekenVlak::Verplaats(float dx, float dy)
{
    TransformStaat& t = transforms_.back();
    const float theta = t.RotatieGraden * kPiFloat / 180.0f;
    const float c = std::cos(theta);
    const float s = std::sin(theta);
    // The shift is turned by the current rotation, so it follows the rotated axes: at 90 degrees,
    // dx 5 adds 5 to Ty. The order of calls matters, since a later RoteerGraden turns about the
    // moved origin.
    t = {t.Tx + dx * c - dy * s, t.Ty + dx * s + dy * c, t.RotatieGraden};
}

void ParvekWielTekenVlak::RoteerGraden(float graden)
{
    transforms_.back().RotatieGraden += graden;
}

void ParvekWielTekenVlak::HerstelStaat()
{
    // The bottom state is never popped, so a surplus restore does nothing and transforms_.back()
    // stays valid for the other methods.
    if (transforms_.size() > 1) transforms_.pop_back();
}

} // namespace vdv
