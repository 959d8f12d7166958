#pragma once

// The wheel's drawing surface on one PDF page: every operation of IWielTekenVlak becomes
// content-stream operators on the page's PdfCanvas, so the chart renderer and the mini aspect
// grid draw the same figure on paper as on screen.
//
// Drawing units are points; drawing coordinates keep the screen convention (origin at the top
// left of the drawing area, y down, angles clockwise) and are turned into page space (origin
// bottom left, y up) before they are written. The surface never writes q, Q or cm: its own
// transform stack moves and turns the coordinates. Every operation sets the colour, alpha,
// width and cap it needs and afterwards puts alpha back to 1 and clears a dash it set.
//
// Text goes out in the embedded glyph fonts by glyph id (runs of one font form one text
// object), laid out by pdf::LineLayout (an Arabic or Hebrew name joined and right to left); a character that none of
// them has is left out and reported through the surface's reporter, once per code point (the program's reporter by
// default, so once per run). With no embedded font at all, text is written in the standard font Helvetica.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/rendering/IWielTekenVlak.h"
#include "core/rendering/WielTypeface.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/fonts/EmbeddedFontHandle.h"
#include "pdf/fonts/PdfFontResource.h"
#include "pdfwiel/OntbrekendeGlyphMelder.h"

#include <memory>
#include <string>
#include <vector>

namespace vdv {

struct TransformStaat {
    float Tx = 0;
    float Ty = 0;
    float RotatieGraden = 0; // clockwise on the page
    bool operator==(const TransformStaat&) const = default;
    std::string ToString() const;
};

class ParvekWielTekenVlak final : public IWielTekenVlak {
public:
    // The typefaces by which the renderer asks for the product's astro font and for Noto Sans
    // Symbols 2 (compared by identity); any other typeface draws with DejaVu first.
    struct Typefaces {
        std::shared_ptr<const WielTypeface> SternwaldAstro;
        std::shared_ptr<const WielTypeface> Noto;
    };

    // `zoneX`, `zoneYTop`: the drawing area's top-left corner on the page, from the page's top
    // left, in points. The handles may be null (a font that failed to load). Missing
    // characters go to `melder`, or to the program's reporter when it is null.
    ParvekWielTekenVlak(pdf::PdfCanvas& canvas, float zoneX, float zoneYTop, float paginaHoogte,
                        pdf::EmbeddedFontHandlePtr sternwald, pdf::EmbeddedFontHandlePtr dejaVu,
                        pdf::EmbeddedFontHandlePtr noto, pdf::PdfFontResourcePtr helveticaFallback,
                        Typefaces typefaces = {}, std::shared_ptr<OntbrekendeGlyphMelder> melder = nullptr);

    void TekenLijn(WielPunt van, WielPunt naar, const WielVerf& verf, std::span<const float> streepjes = {}) override;
    void TekenCirkel(float cx, float cy, float straal, const WielVerf& verf) override;
    void TekenCirkel(WielPunt centrum, float straal, const WielVerf& verf) override;
    void TekenRechthoek(const WielRechthoek& rechthoek, const WielVerf& verf) override;
    void TekenBoog(const WielRechthoek& ovaal, float startGraden, float sweepGraden, const WielVerf& verf,
                   std::span<const float> streepjes = {}) override;
    void TekenRingSegment(float cx, float cy, float rBinnen, float rBuiten, float startGraden, float sweepGraden,
                          const WielVerf& verf) override;
    void TekenTekst(std::string_view tekst, float x, float y, TekstUitlijning uitlijning, const WielFont& font,
                    const WielVerf& verf) override;
    float MeetTekst(std::string_view tekst, const WielFont& font) override;
    void BewaarStaat() override;
    void Verplaats(float dx, float dy) override;
    void RoteerGraden(float graden) override;
    void HerstelStaat() override;

    const TransformStaat& HuidigeStaat() const noexcept { return transforms_.back(); }

    // Where the program's reporter sends the missing-glyph warnings; the null logger until the
    // application sets one.
    static void ZetLogger(std::shared_ptr<ISternwaldLogger> logger);

private:
    struct PdfPunt {
        double X;
        double Y;
    };
    PdfPunt NaarPdfCoordinaten(float x, float y) const;
    PdfPunt NaarPdfCoordinaten(WielPunt punt) const { return NaarPdfCoordinaten(punt.X, punt.Y); }
    WielPunt TransformeerPunt(float x, float y) const;
    float EffectieveGraden(float graden) const { return graden + transforms_.back().RotatieGraden; }
    static double GradenNaarPdfRadialen(double graden);
    void ZetStrokeVerf(const WielVerf& verf);
    void ZetFillVerf(const WielVerf& verf);
    void ZetVerfVoorStijl(const WielVerf& verf);
    void TekenVolgensStijl(const WielVerf& verf);
    void HerstelAlphaVoorStijl(const WielVerf& verf);
    pdf::EmbeddedFontHandle* KiesPrimaireHandle(const std::shared_ptr<const WielTypeface>& typeface) const;
    std::vector<pdf::EmbeddedFontHandle*> BepaalFallbackHandles(pdf::EmbeddedFontHandle* primair) const;
    void HuidigeTekstMatrixRotatie(double& a, double& b, double& c, double& d) const;
    struct Regel {
        std::u32string Tekens;
        std::vector<pdf::EmbeddedFontHandle*> Fonts;
    };
    // The code points that a handle has, each with the first handle that has it; the others
    // go to `melden`'s reporter when it is given.
    static Regel Verdeel(std::string_view tekst, const std::vector<pdf::EmbeddedFontHandle*>& handles,
                         ParvekWielTekenVlak* melden);
    static float MeetTekstMetHandles(std::string_view tekst, const std::vector<pdf::EmbeddedFontHandle*>& handles,
                                     float grootte);
    void MeldOntbrekendeGlyph(char32_t codePunt);
    void TekenTekstMetHelveticaFallback(std::string_view tekst, float x, float y, TekstUitlijning uitlijning,
                                        const WielFont& font, const WielVerf& verf);
    bool HeeftEmbeddedFont() const noexcept { return sternwald_ || dejaVu_ || noto_; }

    pdf::PdfCanvas& canvas_;
    pdf::EmbeddedFontHandlePtr sternwald_;
    pdf::EmbeddedFontHandlePtr dejaVu_;
    pdf::EmbeddedFontHandlePtr noto_;
    pdf::PdfFontResourcePtr helvetica_;
    Typefaces typefaces_;
    std::shared_ptr<OntbrekendeGlyphMelder> melder_;
    float zoneX_;
    float zoneYTop_;
    float paginaHoogte_;
    std::vector<TransformStaat> transforms_{TransformStaat{}};
};

} // namespace vdv
