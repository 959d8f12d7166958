// The chart wheel on an A4 page as PDF: drawn by the chart renderer through the PDF surface
// with the wheel's three glyph fonts embedded as subsets, and saved by our writer; the same
// with Helvetica instead of the glyph fonts; and, as the peer figure, the same renderer
// through a cairo PDF surface with the same three font files (loaded into FreeType once,
// subset and embedded by cairo). All write to memory; the byte counts are the "bytes"
// counters. VDV_WIEL_PDF=<folder> also leaves the files there to look at.

#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "pdf/document/PdfDocument.h"
#include "pdf/io/MemoryOutputStream.h"
#include "pdfwiel/ParvekWielLettertypen.h"
#include "pdfwiel/ParvekWielTekenVlak.h"
#include "rendering/ChartRenderer.h"

#include <benchmark/benchmark.h>
#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <cstdlib>
#include <fstream>
#include <map>
#include <numbers>
#include <string>

namespace vdv {

// One wheel goes to PDF along two routes that share the chart data, the layer settings and the
// ChartRenderer. WielPdf draws through the PDF surface into a document and saves it to memory,
// with or without the glyph fonts; WielPdfCairo draws through a small cairo adapter whose output
// arrives in a byte vector by callback. The cairo fonts are loaded once per process from the
// typefaces of the shared glyph context. Each benchmark prepares its data before the loop, keeps
// the last PDF for the byte counter, and may store it on disk after timing has ended.
ChartRenderData VolleData();           // WielBench.cpp
ChartDisplaySettings AlleLagen();      // WielBench.cpp
const WielContext& BenchWielContext(); // WielBench.cpp

namespace {

// Side of the square the wheel is drawn in. Both routes compute their left offset as (505 -
// kDiameter) / 2 + 45, which gives 45 here; a value of 405 would give 95 and keep the wheel
// centred in the same strip.
constexpr float kDiameter = 505;

// The wheel's font files as cairo font faces through FreeType, made once per process as an
// application would at start-up; a text is set in the face of the typeface the renderer
// chose, the astrology font when it chose none.
class CairoLettertypen {
public:
    CairoLettertypen()
    {
        FT_Init_FreeType(&library_);
        const auto& fonts = *BenchWielContext().Lettertypen;
        for (const auto& typeface :
             {fonts.AstroTypeface(), fonts.SternwaldAstroTypeface(), fonts.NotoAstroTypeface()}) {
            // A typeface that is absent, has no data or is refused by FreeType gets no entry in
            // the map, and Voor then falls back to the astrology face.
            if (!typeface || !typeface->FontData()) continue;
            FT_Face face = nullptr;
            const auto& data = *typeface->FontData();
            // FreeType reads from this buffer without copying it, so the typeface data must stay
            // alive as long as the face is used.
            if (FT_New_Memory_Face(library_, data.data(), static_cast<FT_Long>(data.size()), 0, &face) != 0) continue;
            // The key is the address of the typeface object, so a lookup succeeds for that same
            // object and not for another one with equal content.
            faces_[typeface.get()] = cairo_ft_font_face_create_for_ft_face(face, 0);
        }
        // Counting first keeps operator[] from inserting an empty entry when the astrology font
        // was not loaded.
        astro_ = faces_.count(fonts.AstroTypeface().get()) ? faces_[fonts.AstroTypeface().get()] : nullptr;
    }
    // An unknown or null typeface yields the astrology face. That can be null as well, and Font
    // then leaves the current face in place.
    cairo_font_face_t* Voor(const std::shared_ptr<const WielTypeface>& typeface) const
    {
        const auto gevonden = faces_.find(typeface.get());
        return gevonden != faces_.end() ? gevonden->second : astro_;
    }

private:
    FT_Library library_ = nullptr;
    std::map<const WielTypeface*, cairo_font_face_t*> faces_;
    cairo_font_face_t* astro_ = nullptr;
};

const CairoLettertypen& CairoFonts()
{
    static const CairoLettertypen fonts;
    return fonts;
}

// IWielTekenVlak over a cairo context, as small as the wheel needs.
class CairoTekenVlak final : public IWielTekenVlak {
public:
    // The context is borrowed: the caller creates it and destroys it after drawing.
    explicit CairoTekenVlak(cairo_t* cr) : cr_(cr) {}
    void TekenLijn(WielPunt van, WielPunt naar, const WielVerf& verf, std::span<const float> streepjes = {}) override
    {
        Kleur(verf);
        Streek(verf, streepjes);
        cairo_move_to(cr_, van.X, van.Y);
        cairo_line_to(cr_, naar.X, naar.Y);
        cairo_stroke(cr_);
        // The dash pattern is context state that outlives the stroke, so it is set back to solid.
        cairo_set_dash(cr_, nullptr, 0, 0);
    }
    void TekenCirkel(float cx, float cy, float straal, const WielVerf& verf) override
    {
        // cairo_arc draws a line from the current point to the start of the arc if there is one,
        // and cairo_show_text leaves such a point behind. A new sub-path prevents that stray line.
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, cx, cy, straal, 0, 2 * std::numbers::pi);
        Vul(verf);
    }
    void TekenCirkel(WielPunt c, float straal, const WielVerf& verf) override { TekenCirkel(c.X, c.Y, straal, verf); }
    void TekenRechthoek(const WielRechthoek& r, const WielVerf& verf) override
    {
        cairo_rectangle(cr_, r.Links, r.Boven, r.Breedte(), r.Hoogte());
        Vul(verf);
    }
    void TekenBoog(const WielRechthoek& ovaal, float start, float sweep, const WielVerf& verf,
                   std::span<const float> streepjes = {}) override
    {
        // The radius comes from the width alone, so the result is a circular arc, which matches
        // the oval when the box is square.
        const double r = ovaal.Breedte() / 2;
        const double a0 = start * std::numbers::pi / 180, a1 = (start + sweep) * std::numbers::pi / 180;
        cairo_new_sub_path(cr_);
        // cairo_arc raises the end angle by full turns until it is past the start, so a sweep of
        // -30 would come out as 330 degrees. The negative variant runs the short way back.
        if (sweep >= 0) {
            cairo_arc(cr_, ovaal.Links + r, ovaal.Boven + ovaal.Hoogte() / 2, r, a0, a1);
        } else {
            cairo_arc_negative(cr_, ovaal.Links + r, ovaal.Boven + ovaal.Hoogte() / 2, r, a0, a1);
        }
        Kleur(verf);
        Streek(verf, streepjes);
        cairo_stroke(cr_);
        cairo_set_dash(cr_, nullptr, 0, 0);
    }
    void TekenRingSegment(float cx, float cy, float binnen, float buiten, float start, float sweep,
                          const WielVerf& verf) override
    {
        // Puts the smaller angle first whatever the direction of the sweep: start 10 with sweep
        // -30 becomes an arc from -20 to 10 degrees.
        const double a0 = (sweep < 0 ? start + sweep : start) * std::numbers::pi / 180;
        const double a1 = a0 + std::fabs(sweep) * std::numbers::pi / 180;
        cairo_new_sub_path(cr_);
        cairo_arc(cr_, cx, cy, buiten, a0, a1);
        if (verf.Lijnt()) {
            Kleur(verf);
            Streek(verf, {});
            cairo_stroke(cr_);
            return;
        }
        // Walks back along the inner circle. cairo joins the two arcs with a straight side, and
        // closing the path adds the other side, so the fill covers the ring segment and not the
        // whole sector.
        cairo_arc_negative(cr_, cx, cy, binnen, a1, a0);
        cairo_close_path(cr_);
        Kleur(verf);
        cairo_fill(cr_);
    }
    void TekenTekst(std::string_view tekst, float x, float y, TekstUitlijning uitlijning, const WielFont& font,
                    const WielVerf& verf) override
    {
        if (tekst.empty()) return;
        // A string_view need not end in a zero byte, while cairo expects a C string.
        const std::string t(tekst);
        // Centred text starts half its advance to the left: a width of 40 at x = 100 starts at 80.
        if (uitlijning == TekstUitlijning::Midden) x -= MeetTekst(tekst, font) / 2;
        Font(font);
        Kleur(verf);
        cairo_move_to(cr_, x, y);
        cairo_show_text(cr_, t.c_str());
    }
    float MeetTekst(std::string_view tekst, const WielFont& font) override
    {
        const std::string t(tekst);
        Font(font);
        cairo_text_extents_t e;
        cairo_text_extents(cr_, t.c_str(), &e);
        // The advance, unlike the ink width, also counts spaces and side bearings, which is what
        // centring a run of text needs.
        return static_cast<float>(e.x_advance);
    }
    void BewaarStaat() override { cairo_save(cr_); }
    void Verplaats(float dx, float dy) override { cairo_translate(cr_, dx, dy); }
    void RoteerGraden(float graden) override { cairo_rotate(cr_, graden * std::numbers::pi / 180); }
    void HerstelStaat() override { cairo_restore(cr_); }

private:
    void Font(const WielFont& font)
    {
        if (cairo_font_face_t* face = CairoFonts().Voor(font.Typeface)) cairo_set_font_face(cr_, face);
        cairo_set_font_size(cr_, font.Grootte);
    }
    void Kleur(const WielVerf& verf)
    {
        // Unpacks eight bits per channel with red highest: 0xFF8000 gives 1.0, about 0.5 and 0.
        // Opacity comes from Alpha().
        cairo_set_source_rgba(cr_, ((verf.Kleur >> 16) & 0xFF) / 255.0, ((verf.Kleur >> 8) & 0xFF) / 255.0,
                              (verf.Kleur & 0xFF) / 255.0, verf.Alpha() / 255.0);
    }
    void Streek(const WielVerf& verf, std::span<const float> streepjes)
    {
        cairo_set_line_width(cr_, verf.LijnDikte);
        // cairo takes doubles, hence the copy; an empty span gives a count of zero, which turns
        // dashing off.
        std::vector<double> d(streepjes.begin(), streepjes.end());
        cairo_set_dash(cr_, d.data(), static_cast<int>(d.size()), 0);
    }
    void Vul(const WielVerf& verf)
    {
        Kleur(verf);
        // cairo_fill discards the path, so it is preserved when an outline still has to be stroked
        // along it.
        if (verf.Vult()) verf.Lijnt() ? cairo_fill_preserve(cr_) : cairo_fill(cr_);
        if (verf.Lijnt()) {
            Streek(verf, {});
            cairo_stroke(cr_);
        }
    }
    cairo_t* cr_;
};

// Writes nothing unless the environment variable is set. The folder must already exist, because
// ofstream does not create it.
void Bewaar(const char* naam, const pdf::PdfBytes& bytes)
{
    if (const char* map = std::getenv("VDV_WIEL_PDF")) {
        std::ofstream(std::string(map) + "/" + naam, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

pdf::PdfBytes WielPdf(const ChartRenderData& data, const ChartDisplaySettings& settings, bool glyphFonts)
{
    pdf::PdfDocument document;
    document.Info.Title = "Radix";
    auto page = document.AddPage();
    pdf::PdfCanvas canvas(*page);
    ParvekWielLettertypen fonts;
    // Without glyph fonts this object stays default-constructed and no font is registered; the
    // renderer still receives the same glyph context, so both variants draw from the same input.
    if (glyphFonts) {
        const auto& typefaces = *BenchWielContext().Lettertypen;
        fonts = ParvekWielLettertypen::Registreer(document, *page, typefaces.AstroTypeface(),
                                                  typefaces.SternwaldAstroTypeface(), typefaces.NotoAstroTypeface());
    }
    ParvekWielTekenVlak vlak(canvas, (505 - kDiameter) / 2 + 45, 100, 842, fonts.SternwaldAstro, fonts.DejaVu,
                             fonts.Noto, document.GetStandardFont(pdf::Standard14::Helvetica), fonts.Typefaces);
    std::vector<PlaneetHit> hits;
    ChartRenderer(BenchWielContext(), vlak, settings, 0, 0, kDiameter, kDiameter).Render(data, &hits);
    canvas.Finish();
    pdf::MemoryOutputStream out(1 << 18);
    document.Save(out);
    return out.TakeBytes();
}

// cairo delivers the PDF in pieces, which are appended in order of arrival; doel must point to a
// vector that lives until the surface is finished.
cairo_status_t Verzamel(void* doel, const unsigned char* data, unsigned int lengte)
{
    auto* bytes = static_cast<pdf::PdfBytes*>(doel);
    bytes->insert(bytes->end(), data, data + lengte);
    return CAIRO_STATUS_SUCCESS;
}

pdf::PdfBytes WielPdfCairo(const ChartRenderData& data, const ChartDisplaySettings& settings)
{
    pdf::PdfBytes bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Verzamel, &bytes, 595.28, 841.89);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, (505 - kDiameter) / 2 + 45, 100);
    // Makes sure the one-time font loading is done before drawing starts; later calls just return
    // the existing object.
    CairoFonts();
    {
        CairoTekenVlak vlak(cr);
        std::vector<PlaneetHit> hits;
        ChartRenderer(BenchWielContext(), vlak, settings, 0, 0, kDiameter, kDiameter).Render(data, &hits);
    }
    cairo_destroy(cr);
    // Finishing writes out what is still pending, through Verzamel, so bytes is complete only
    // after this call.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

void BM_WielPdfPagina(benchmark::State& state)
{
    const ChartRenderData data = VolleData();
    const ChartDisplaySettings settings = AlleLagen();
    pdf::PdfBytes bytes;
    // Each pass replaces the previous PDF, so the size and the saved file are those of the last
    // one.
    for (auto _ : state) bytes = WielPdf(data, settings, true);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    Bewaar("wiel.pdf", bytes);
}
BENCHMARK(BM_WielPdfPagina)->Unit(benchmark::kMillisecond);

void BM_WielPdfPaginaHelvetica(benchmark::State& state)
{
    const ChartRenderData data = VolleData();
    const ChartDisplaySettings settings = AlleLagen();
    pdf::PdfBytes bytes;
    for (auto _ : state) bytes = WielPdf(data, settings, false);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    Bewaar("wiel-helvetica.pdf", bytes);
}
BENCHMARK(BM_WielPdfPaginaHelvetica)->Unit(benchmark::kMillisecond);

void BM_WielPdfPaginaCairo(benchmark::State& state)
{
    const ChartRenderData data = VolleData();
    const ChartDisplaySettings settings = AlleLagen();
    pdf::PdfBytes bytes;
    for (auto _ : state) bytes = WielPdfCairo(data, settings);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    Bewaar("wiel-cairo.pdf", bytes);
}
BENCHMARK(BM_WielPdfPaginaCairo)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
