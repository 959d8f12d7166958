/*
 * Writes a PDF content stream as text: drawing calls append their operands and then an operator to
 * one buffer, and return the canvas so that calls can be chained. Alongside the buffer it collects
 * what the page needs to know: fonts used, graphics states, marked-content identifiers and the
 * first painting done outside marked content. Graphics states go to the page at once, the rest in
 * Finish, which therefore comes last. Pairs such as SaveState and RestoreState or BeginText and
 * EndText are the caller's to balance. Text that the encoding can't hold is replaced and reported
 * as a warning.
 */
#include "pdf/canvas/PdfCanvas.h"

#include "pdf/core/PdfErrors.h"
#include "pdf/core/PdfName.h"
#include "pdf/core/PdfNumberFormat.h"
#include "pdf/core/PdfReal.h"
#include "pdf/core/Utf8.h"
#include "pdf/fonts/WinAnsiEncoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

namespace vdv::pdf {

// Gives the code point as UTF-8. For input that could not be decoded this is the replacement
// character U+FFFD, not the original bytes.
std::string TextEncodingWarning::Character() const
{
    std::string out;
    utf8::Append(out, static_cast<char32_t>(CodePoint));
    return out;
}

std::string TextEncodingWarning::ToString() const
{
    return "TextEncodingWarning { Character = " + Character() + ", CodePoint = " + std::to_string(CodePoint) + " }";
}

// Checks every value before writing the first, so a refused operand leaves the buffer as it was.
// Several methods call it with one known bad value just to raise this error. The operation name
// serves only the message.
void PdfCanvas::Numbers(std::string_view operation, std::initializer_list<double> values)
{
    for (const double value : values) {
        if (!std::isfinite(value)) {
            throw ArgumentError("PdfCanvas." + std::string(operation) +
                                    ": a content-stream operand must be a finite number. Got: " + DescribeDouble(value),
                                "value");
        }
    }
    char text[400];
    bool first = true;
    for (const double value : values) {
        if (!first) buffer_.push_back(' ');
        first = false;
        buffer_.append(text, FormatReal(value, text));
    }
}

// Separates the operator from operands before it, but adds no space at the start of a line: "2 w"
// after a number, plain "q" on a new line.
void PdfCanvas::Operator(std::string_view op)
{
    if (!buffer_.empty() && buffer_.back() != '\n') buffer_.push_back(' ');
    buffer_.append(op);
    buffer_.push_back('\n');
}

// Keeps only the first painting operator met outside marked content; Finish passes it to the page.
void PdfCanvas::Painted(std::string_view op)
{
    if (markedDepth_ == 0 && !unmarked_) unmarked_ = std::string(op);
}

// Adds no space after the name; Operator does that, and callers that write more operands push one
// themselves.
void PdfCanvas::Name(std::string_view name)
{
    buffer_ += PdfName::Escape(name);
}

PdfCanvas& PdfCanvas::SaveState()
{
    Operator("q");
    return *this;
}

PdfCanvas& PdfCanvas::RestoreState()
{
    Operator("Q");
    return *this;
}

PdfCanvas& PdfCanvas::ConcatMatrix(double a, double b, double c, double d, double e, double f)
{
    Numbers("ConcatMatrix", {a, b, c, d, e, f});
    Operator("cm");
    return *this;
}

PdfCanvas& PdfCanvas::SetLineWidth(double width)
{
    Numbers("SetLineWidth", {width});
    Operator("w");
    return *this;
}

PdfCanvas& PdfCanvas::SetLineCap(int style)
{
    buffer_ += std::to_string(style);
    Operator("J");
    return *this;
}

PdfCanvas& PdfCanvas::SetStrokeRgb(double r, double g, double b)
{
    Numbers("SetStrokeRgb", {r, g, b});
    Operator("RG");
    return *this;
}

PdfCanvas& PdfCanvas::SetFillRgb(double r, double g, double b)
{
    Numbers("SetFillRgb", {r, g, b});
    Operator("rg");
    return *this;
}

PdfCanvas& PdfCanvas::SetStrokeGray(double gray)
{
    Numbers("SetStrokeGray", {gray});
    Operator("G");
    return *this;
}

PdfCanvas& PdfCanvas::SetFillGray(double gray)
{
    Numbers("SetFillGray", {gray});
    Operator("g");
    return *this;
}

// Lengths 3 and 2 with phase 0 give "[3 2] 0 d".
PdfCanvas& PdfCanvas::SetDashPattern(std::span<const double> lengths, double phase)
{
    for (const double length : lengths) {
        // All values are checked before the bracket is opened, since an error halfway would leave
        // an unfinished array in the stream.
        if (!std::isfinite(length)) Numbers("SetDashPattern", {length});
    }
    if (!std::isfinite(phase)) Numbers("SetDashPattern", {phase});
    buffer_.push_back('[');
    char text[400];
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        if (i > 0) buffer_.push_back(' ');
        buffer_.append(text, FormatReal(lengths[i], text));
    }
    buffer_ += "] ";
    buffer_.append(text, FormatReal(phase, text));
    Operator("d");
    return *this;
}

PdfCanvas& PdfCanvas::ClearDashPattern()
{
    buffer_ += "[] 0 d\n";
    return *this;
}

// Returns the resource name for a key, creating the state on first use. Asking for the same
// opacity twice gives the same name, such as GS1, so the page holds one entry for it.
std::string PdfCanvas::GetExtGState(const std::string& key, bool setFill, double fillAlpha, bool setStroke,
                                    double strokeAlpha)
{
    if (const auto found = graphicsStates_.find(key); found != graphicsStates_.end()) return found->second;
    // Built before the name is taken, so a refused value leaves no trace.
    auto state = std::make_shared<PdfDictionary>();
    if (setFill) state->Set("ca", MakeReal(fillAlpha));
    if (setStroke) state->Set("CA", MakeReal(strokeAlpha));
    std::string name = "GS" + std::to_string(++graphicsStateCounter_);
    graphicsStates_.emplace(key, name);
    page_->ExtGStates().Set(name, state);
    page_->UsesGraphicsStates = true;
    return name;
}

PdfCanvas& PdfCanvas::SetFillAlpha(double alpha)
{
    // The prefix keeps fill and stroke states apart: "ca:" here, "CA:" for strokes. A non-finite
    // value gets its description added to the key, so it can't match the stored state for 0 and
    // goes on to MakeReal.
    const std::string name = GetExtGState("ca:" + FormatReal(std::isfinite(alpha) ? alpha : 0.0) +
                                              (std::isfinite(alpha) ? "" : DescribeDouble(alpha)),
                                          true, alpha, false, 0);
    Name(name);
    Operator("gs");
    return *this;
}

PdfCanvas& PdfCanvas::SetStrokeAlpha(double alpha)
{
    const std::string name = GetExtGState("CA:" + FormatReal(std::isfinite(alpha) ? alpha : 0.0) +
                                              (std::isfinite(alpha) ? "" : DescribeDouble(alpha)),
                                          false, 0, true, alpha);
    Name(name);
    Operator("gs");
    return *this;
}

PdfCanvas& PdfCanvas::MoveTo(double x, double y)
{
    Numbers("MoveTo", {x, y});
    Operator("m");
    return *this;
}

PdfCanvas& PdfCanvas::LineTo(double x, double y)
{
    Numbers("LineTo", {x, y});
    Operator("l");
    return *this;
}

PdfCanvas& PdfCanvas::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    Numbers("CurveTo", {x1, y1, x2, y2, x3, y3});
    Operator("c");
    return *this;
}

// Approximates the arc with Bézier curves of at most a quarter turn each. It writes no starting
// move, so the current point must already be at the start angle. Angles are in radians, and an end
// angle below the start runs the other way round.
PdfCanvas& PdfCanvas::Arc(double cx, double cy, double radius, double startAngle, double endAngle)
{
    if (radius < 0) throw ArgumentOutOfRangeError("Radius must be non-negative.", "radius");
    if (radius == 0) return *this;
    const double sweep = endAngle - startAngle;
    // An empty or non-finite sweep draws nothing, whereas a non-finite centre raises an error.
    // This return also keeps the division below from meeting zero segments.
    if (sweep == 0 || !std::isfinite(sweep) || !std::isfinite(radius)) return *this;
    if (!std::isfinite(cx) || !std::isfinite(cy)) Numbers("Arc", {cx, cy});
    // A sweep of 2 radians divided by a quarter turn is about 1.27, so it takes two segments of 1
    // radian each.
    const int segments = static_cast<int>(std::ceil(std::fabs(sweep) / (std::numbers::pi / 2)));
    const double step = sweep / segments;
    // Length of the control handles relative to the radius; about 0.5523 for a quarter turn. It
    // takes the sign of the step, so reversed arcs need no separate case.
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double t0 = startAngle;
    for (int i = 0; i < segments; ++i) {
        const double t1 = t0 + step;
        const double c0 = std::cos(t0), s0 = std::sin(t0), c1 = std::cos(t1), s1 = std::sin(t1);
        // The handles lie along the tangents at both ends. For radius 10 around the origin, from 0
        // to a quarter turn, the control points are about (10, 5.52) and (5.52, 10), and the end
        // is (0, 10).
        CurveTo(cx + radius * (c0 - k * s0), cy + radius * (s0 + k * c0), cx + radius * (c1 + k * s1),
                cy + radius * (s1 - k * c1), cx + radius * c1, cy + radius * s1);
        t0 += step;
    }
    return *this;
}

PdfCanvas& PdfCanvas::Rectangle(double x, double y, double width, double height)
{
    Numbers("Rectangle", {x, y, width, height});
    Operator("re");
    return *this;
}

PdfCanvas& PdfCanvas::ClosePath()
{
    Operator("h");
    return *this;
}

PdfCanvas& PdfCanvas::Stroke()
{
    Painted("S");
    Operator("S");
    return *this;
}

PdfCanvas& PdfCanvas::Fill()
{
    Painted("f");
    Operator("f");
    return *this;
}

PdfCanvas& PdfCanvas::FillAndStroke()
{
    Painted("B");
    Operator("B");
    return *this;
}

PdfCanvas& PdfCanvas::BeginText()
{
    Operator("BT");
    return *this;
}

PdfCanvas& PdfCanvas::EndText()
{
    Operator("ET");
    return *this;
}

// Font and size are checked before any state changes. The list holds one font per resource name:
// using a name again replaces its font, and Finish hands the list to the page.
PdfCanvas& PdfCanvas::SetFont(const PdfFontResourcePtr& font, double size)
{
    if (!font) throw ArgumentNullError("font");
    if (!std::isfinite(size)) Numbers("SetFont", {size});
    bool replaced = false;
    for (auto& entry : standardFonts_) {
        if (entry.first == font->Name()) {
            entry.second = font;
            replaced = true;
        }
    }
    if (!replaced) standardFonts_.emplace_back(font->Name(), font);
    currentFont_ = font;
    // ShowPositionedGlyphs needs the size to turn vertical offsets into text units.
    currentFontSize_ = size;
    Name(font->Name());
    buffer_.push_back(' ');
    Numbers("SetFont", {size});
    Operator("Tf");
    return *this;
}

PdfCanvas& PdfCanvas::SetEmbeddedFont(std::string_view resourceName, double size)
{
    if (!std::isfinite(size)) Numbers("SetEmbeddedFont", {size});
    // An embedded font is known here by resource name only, so the standard font set earlier must
    // not remain current.
    currentFont_.reset();
    currentFontSize_ = size;
    embeddedFonts_.emplace(resourceName);
    Name(resourceName);
    buffer_.push_back(' ');
    Numbers("SetEmbeddedFont", {size});
    Operator("Tf");
    return *this;
}

PdfCanvas& PdfCanvas::SetTextMatrix(double a, double b, double c, double d, double e, double f)
{
    Numbers("SetTextMatrix", {a, b, c, d, e, f});
    Operator("Tm");
    return *this;
}

// Converts UTF-8 to single-byte codes and writes them as a literal string. What can't be encoded
// becomes "?" with a warning, so the call still succeeds and the caller finds the losses in the
// warnings.
PdfCanvas& PdfCanvas::ShowText(std::string_view text)
{
    Painted("Tj");
    // The units of the text as UTF-16 would hold them, so a character above U+FFFF becomes
    // the two "?" of its surrogate pair, as a reader counting code units expects.
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const utf8::Step step = utf8::Decode(text, i);
        i += step.Length;
        const char32_t c = step.CodePoint;
        std::uint8_t code = 0;
        if (c == utf8::kInvalid) {
            bytes.push_back('?');
            warnings_.push_back({0xFFFD});
        } else if (c > 0xFFFF) {
            bytes += "??";
            warnings_.push_back({static_cast<std::int32_t>(c)});
        } else if (utf8::IsHighSurrogate(c) || utf8::IsLowSurrogate(c)) {
            // An encoded surrogate: a pair of them is one supplementary character.
            if (utf8::IsHighSurrogate(c) && i < text.size()) {
                // Looks ahead without moving on; only a matching low surrogate is consumed.
                // Otherwise the next character is handled in its own round.
                const utf8::Step next = utf8::Decode(text, i);
                if (utf8::IsLowSurrogate(next.CodePoint)) {
                    i += next.Length;
                    bytes += "??";
                    // The pair D83D DE00 gives 10000 + F400 + 200 = 1F600 in hexadecimal, so there
                    // is one warning for the whole character.
                    warnings_.push_back(
                        {static_cast<std::int32_t>(0x10000 + (c - 0xD800) * 1024 + (next.CodePoint - 0xDC00))});
                    continue;
                }
            }
            // A surrogate without its partner stands for no character, so it is reported as
            // U+FFFD.
            bytes.push_back('?');
            warnings_.push_back({0xFFFD});
        } else if (WinAnsiEncoding::TryEncode(static_cast<char16_t>(c), code)) {
            bytes.push_back(static_cast<char>(code));
        } else {
            bytes.push_back('?');
            warnings_.push_back({static_cast<std::int32_t>(c)});
        }
    }
    if (!buffer_.empty() && buffer_.back() != '\n') buffer_.push_back(' ');
    buffer_.push_back('(');
    for (const char ch : bytes) {
        // Parentheses and the backslash have a meaning inside a literal string and get a backslash
        // in front. Line ends are escaped because a PDF reader would turn a raw carriage return
        // into a line feed.
        switch (ch) {
        case '\n':
            buffer_ += "\\n";
            break;
        case '\r':
            buffer_ += "\\r";
            break;
        case '(':
        case ')':
        case '\\':
            buffer_.push_back('\\');
            buffer_.push_back(ch);
            break;
        default:
            buffer_.push_back(ch);
        }
    }
    buffer_ += ") Tj\n";
    return *this;
}

namespace {

// A glyph identifier as four hexadecimal digits.
void AppendGlyph(std::string& buffer, std::uint16_t glyph)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    buffer.push_back(kHex[(glyph >> 12) & 0xF]);
    buffer.push_back(kHex[(glyph >> 8) & 0xF]);
    buffer.push_back(kHex[(glyph >> 4) & 0xF]);
    buffer.push_back(kHex[glyph & 0xF]);
}

} // namespace

// Writes two bytes per glyph, so glyph 42 becomes 002A. The current font has to read its codes as
// two-byte glyph identifiers.
PdfCanvas& PdfCanvas::ShowGlyphs(std::span<const std::uint16_t> glyphs)
{
    Painted("Tj");
    buffer_.push_back('<');
    for (const std::uint16_t glyph : glyphs) AppendGlyph(buffer_, glyph);
    buffer_ += "> Tj\n";
    return *this;
}

// Shows glyphs with their own advances and offsets, given in thousandths of the font size. Set the
// font first, because the rise is computed from the current size.
PdfCanvas& PdfCanvas::ShowPositionedGlyphs(std::span<const PositionedGlyph> glyphs)
{
    // When no glyph departs from its natural width and position, a plain glyph string does the
    // same. An empty span also takes this path.
    const bool plain = std::all_of(glyphs.begin(), glyphs.end(), [](const PositionedGlyph& g) {
        return g.Advance == g.Width && g.XOffset == 0 && g.YOffset == 0;
    });
    if (plain) {
        std::vector<std::uint16_t> ids;
        ids.reserve(glyphs.size());
        for (const auto& g : glyphs) ids.push_back(g.Glyph);
        return ShowGlyphs(ids);
    }
    for (const auto& g : glyphs) {
        for (const double value : {g.Width, g.Advance, g.XOffset, g.YOffset})
            if (!std::isfinite(value)) Numbers("ShowPositionedGlyphs", {value}); // refuses it
    }
    Painted("TJ");
    char number[400];
    // A TJ number n moves the pen by -n/1000 of the size: before each glyph its own offset and
    // what the previous glyph's advance differs from its width.
    double pending = 0;
    double rise = 0;
    bool open = false;
    bool first = true;
    for (const auto& g : glyphs) {
        // A change of rise is an operator of its own and can't stand inside an array, so the open
        // one is closed first. An offset of 200 at size 12 gives a rise of 2.4.
        if (g.YOffset != rise) {
            if (open) buffer_ += "] TJ\n";
            open = false;
            rise = g.YOffset;
            Numbers("ShowPositionedGlyphs", {rise / 1000.0 * currentFontSize_});
            Operator("Ts");
        }
        if (!open) {
            buffer_.push_back('[');
            open = true;
            first = true;
        }
        // The sign is reversed in a TJ array: an XOffset of 30 with nothing pending writes -30 and
        // moves the glyph to the right.
        const double move = pending - g.XOffset;
        if (move != 0) {
            if (!first) buffer_.push_back(' ');
            buffer_.append(number, FormatReal(move, number));
            first = false;
        }
        if (!first) buffer_.push_back(' ');
        first = false;
        buffer_.push_back('<');
        AppendGlyph(buffer_, g.Glyph);
        buffer_.push_back('>');
        // Takes the offset back and corrects the width for the next glyph. Width 500, advance 520
        // and no offset leave -20, which moves the next glyph 20 thousandths further on.
        pending = g.XOffset + g.Width - g.Advance;
    }
    if (open) buffer_ += "] TJ\n";
    // The rise stays in force in the text state, so without this reset later text would be shifted
    // too.
    if (rise != 0) {
        Numbers("ShowPositionedGlyphs", {0});
        Operator("Ts");
    }
    return *this;
}

PdfCanvas& PdfCanvas::DrawXObject(std::string_view resourceName)
{
    Name(resourceName);
    Painted("Do");
    Operator("Do");
    return *this;
}

// The identifier is checked before anything is written. Identifiers are kept in the order of the
// calls, duplicates included.
PdfCanvas& PdfCanvas::BeginMarkedContent(std::string_view tag, int mcid)
{
    if (mcid < 0) throw ArgumentOutOfRangeError("A marked-content identifier must be 0 or more.", "mcid");
    Name(tag);
    buffer_ += " <</MCID " + std::to_string(mcid) + ">>";
    Operator("BDC");
    ++markedDepth_;
    mcids_.push_back(mcid);
    return *this;
}

// Counts towards the same depth as tagged content, so painting inside an artifact is not recorded
// as unmarked, but it adds no identifier.
PdfCanvas& PdfCanvas::BeginArtifact()
{
    buffer_ += "/Artifact BMC\n";
    ++markedDepth_;
    return *this;
}

PdfCanvas& PdfCanvas::EndMarkedContent()
{
    Operator("EMC");
    // The depth stops at zero, so a surplus end can't make later unmarked painting look marked.
    if (markedDepth_ > 0) --markedDepth_;
    return *this;
}

// Hands the collected results to the page and returns the same bytes. Call it once: the buffer is
// not cleared, and each call appends the standard fonts to the page's list again.
PdfBytes PdfCanvas::Finish()
{
    for (const auto& entry : standardFonts_) page_->StandardFontUses().push_back(entry);
    PdfBytes content(buffer_.begin(), buffer_.end());
    page_->SetDrawnContent(content, PdfContentMarks{unmarked_, mcids_}, embeddedFonts_);
    return content;
}

} // namespace vdv::pdf
