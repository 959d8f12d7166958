#pragma once

// Writes the content stream of one page: graphics state, paths, colours, transparency, text
// and images as content-stream operators, one line each. Every operation returns the canvas
// so calls chain; Finish hands the bytes and the standard fonts used to the page. The canvas
// does no layout: coordinates are PDF user-space units as the caller passes them.
//
// Numbers are written like PdfReal; an operand that is NaN or infinite has no PDF form and is
// refused with an argument error before anything of the operation is written. Colours, alpha
// values and widths are otherwise written unchanged.
//
// Pairings the canvas does not check: SetEmbeddedFont and DrawXObject need the font or image
// registered for the page with PdfDocument::AddPageFont / AddPageImage; ShowGlyphs is for
// embedded fonts and ShowText for standard fonts; q/Q, BT/ET and BDC/EMC must nest.

#include "pdf/canvas/TextEncodingWarning.h"
#include "pdf/core/PdfBytes.h"
#include "pdf/document/PdfPage.h"
#include "pdf/fonts/PdfFontResource.h"
#include "pdf/fonts/PositionedGlyph.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vdv::pdf {

class PdfCanvas {
public:
    explicit PdfCanvas(PdfPage& page) : page_(&page) { buffer_.reserve(4096); }

    PdfCanvas& SaveState();
    PdfCanvas& RestoreState();
    PdfCanvas& ConcatMatrix(double a, double b, double c, double d, double e, double f);
    PdfCanvas& SetLineWidth(double width);
    // The PDF line-cap style: 0 butt, 1 round, 2 projecting square (not validated).
    PdfCanvas& SetLineCap(int style);
    PdfCanvas& SetStrokeRgb(double r, double g, double b);
    PdfCanvas& SetFillRgb(double r, double g, double b);
    PdfCanvas& SetStrokeGray(double gray);
    PdfCanvas& SetFillGray(double gray);
    PdfCanvas& SetDashPattern(std::span<const double> lengths, double phase);
    PdfCanvas& SetDashPattern(std::initializer_list<double> lengths, double phase)
    {
        return SetDashPattern(std::span<const double>(lengths.begin(), lengths.size()), phase);
    }
    PdfCanvas& ClearDashPattern();
    // Through a graphics-state resource of the page ("GS1", "GS2", …), one per distinct value.
    PdfCanvas& SetFillAlpha(double alpha);
    PdfCanvas& SetStrokeAlpha(double alpha);

    PdfCanvas& MoveTo(double x, double y);
    PdfCanvas& LineTo(double x, double y);
    PdfCanvas& CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    // A circular arc from the start to the end angle (radians, counter-clockwise; a negative
    // sweep runs clockwise) as Bézier segments of at most 90°. Writes no move: the current
    // point must be the arc's start. A negative radius is an out-of-range error; a zero
    // radius, a zero or non-finite sweep or a non-finite radius writes nothing.
    PdfCanvas& Arc(double cx, double cy, double radius, double startAngle, double endAngle);
    PdfCanvas& Rectangle(double x, double y, double width, double height);
    PdfCanvas& ClosePath();
    PdfCanvas& Stroke();
    PdfCanvas& Fill();
    PdfCanvas& FillAndStroke();

    PdfCanvas& BeginText();
    PdfCanvas& EndText();
    // Selects a standard font; it becomes one of the page's /Font resources at Finish.
    PdfCanvas& SetFont(const PdfFontResourcePtr& font, double size);
    PdfCanvas& SetEmbeddedFont(std::string_view resourceName, double size);
    PdfCanvas& SetTextMatrix(double a, double b, double c, double d, double e, double f);
    // A UTF-8 text in the standard fonts' single-byte encoding; a character the encoding
    // lacks is written "?" and recorded in Warnings.
    PdfCanvas& ShowText(std::string_view text);
    // Two-byte glyph identifiers of an embedded font (Identity-H).
    PdfCanvas& ShowGlyphs(std::span<const std::uint16_t> glyphs);
    // Shaped glyphs of an embedded font at the size of the current font: one Tj when every
    // glyph sits where its width puts it, else a TJ whose numbers move each glyph by its offset
    // and advance, with the text rise (Ts) for a glyph raised or lowered (put back to 0 after).
    PdfCanvas& ShowPositionedGlyphs(std::span<const PositionedGlyph> glyphs);
    PdfCanvas& DrawXObject(std::string_view resourceName);

    // Marked content for a tagged document: "/tag <</MCID n>> BDC" … "EMC", and content
    // marked as an artifact (page furniture that the structure tree leaves out). The canvas
    // notes the first painting (a path painted, text shown, an XObject drawn) outside any
    // marked content and hands it to the page, for the tagged conformance levels.
    PdfCanvas& BeginMarkedContent(std::string_view tag, int mcid);
    PdfCanvas& BeginArtifact();
    PdfCanvas& EndMarkedContent();

    // Hands the standard fonts used to the page and stores a copy of the content there, with
    // the embedded fonts it selected (a font registered on the page that it never selected is
    // left out of the page's resources).
    PdfBytes Finish();

    const std::vector<TextEncodingWarning>& Warnings() const noexcept { return warnings_; }
    PdfPage& Page() noexcept { return *page_; }

    // The name of the page's graphics state for the key, creating it on first use.
    std::string GetExtGState(const std::string& key, bool setFill, double fillAlpha, bool setStroke,
                             double strokeAlpha);

private:
    void Numbers(std::string_view operation, std::initializer_list<double> values);
    void Operator(std::string_view op);
    void Painted(std::string_view op);
    void Name(std::string_view name);

    PdfPage* page_;
    std::string buffer_;
    std::vector<std::pair<std::string, PdfFontResourcePtr>> standardFonts_;
    PdfFontResourcePtr currentFont_;
    double currentFontSize_ = 0;
    std::unordered_map<std::string, std::string> graphicsStates_;
    int graphicsStateCounter_ = 0;
    std::vector<TextEncodingWarning> warnings_;
    int markedDepth_ = 0;
    std::optional<std::string> unmarked_;
    std::vector<int> mcids_;
    std::set<std::string, std::less<>> embeddedFonts_;
};

} // namespace vdv::pdf
