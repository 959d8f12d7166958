/*
 * Turns PDF bytes into page images by loading them into a QPdfDocument and rendering each page
 * onto white paper. GeladenPdf does the loading and rendering and reports trouble by throwing. The
 * preview operations go through AllePaginas, which also runs the generator and turns a failure
 * into a warning and an empty list. The operations on finished bytes use GeladenPdf directly and
 * load the document anew on each call, so no state is kept between calls.
 */
#include "desktop/diensten/ParvekVoorvertoning.h"

#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "platform/log/SternwaldLog.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <cmath>
#include <memory>
#include <source_location>
#include <string>

namespace vdv {

namespace {

// Built once on first use; initialisation of a local static is thread-safe, so several workers may
// ask for it at the same time.
const QPdfDocumentRenderOptions& VoorvertoningOpties()
{
    // Anti-aliased text, images and paths (no "aliased" flag), no annotations, no
    // rotation, no clipping: the whole page.
    static const QPdfDocumentRenderOptions opties = [] {
        QPdfDocumentRenderOptions o;
        o.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::None);
        o.setRotation(QPdfDocumentRenderOptions::Rotation::None);
        return o;
    }();
    return opties;
}

// The document over its own copy of the bytes (QPdfDocument reads the device lazily).
class GeladenPdf {
public:
    // The byte array is copied, so the caller's bytes may go once this returns, as the temporary
    // result of a generator does. The buffer points at bytes_ and the document reads from the
    // buffer, so the members must stay declared in this order: they are built from bytes to
    // document and destroyed the other way round.
    explicit GeladenPdf(const pdf::PdfBytes& bytes)
        : bytes_(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())), buffer_(&bytes_)
    {
        buffer_.open(QIODevice::ReadOnly);
        document_.load(&buffer_);
        // load() on a device returns before the document is read; it is ready or failed
        // once the status leaves Loading, which for a buffer happens within the call.
        if (document_.status() != QPdfDocument::Status::Ready)
            throw FormaatFout("PDF niet leesbaar (fout " + std::to_string(static_cast<int>(document_.error())) + ")");
    }
    GeladenPdf(const GeladenPdf&) = delete;
    GeladenPdf& operator=(const GeladenPdf&) = delete;

    int Paginas() const { return document_.pageCount(); }

    QImage Raster(int pagina, double dpi)
    {
        if (pagina < 0 || pagina >= document_.pageCount())
            throw ArgumentBuitenBereikFout("pagina " + std::to_string(pagina) + " bestaat niet (" +
                                           std::to_string(document_.pageCount()) + " pagina's)");
        const QSizeF punten = document_.pagePointSize(pagina);
        // PDF sizes are in points of 1/72 inch. A page of 595 x 842 points at 180 dpi gives 1487.5
        // x 2105, rounded to 1488 x 2105 pixels. The minimum of 1 keeps a tiny page from asking
        // for an image without pixels.
        const QSize pixels(std::max(1, static_cast<int>(std::lround(punten.width() * dpi / 72.0))),
                           std::max(1, static_cast<int>(std::lround(punten.height() * dpi / 72.0))));
        const QImage beeld = document_.render(pagina, pixels, VoorvertoningOpties());
        if (beeld.isNull()) throw FormaatFout("pagina " + std::to_string(pagina) + " niet gerasterd");
        // What the page does not paint stays transparent in QtPdf: lay it on white paper.
        QImage papier(pixels, QImage::Format_ARGB32);
        papier.fill(QColor(0xFF, 0xFF, 0xFF, 0xFF));
        {
            QPainter p(&papier);
            p.drawImage(0, 0, beeld);
        }
        // Qt stores the resolution in dots per metre: 180 / 0.0254 = 7086.6, so 7087. With it the
        // image keeps its physical size for whoever reads the resolution.
        const int dpm = static_cast<int>(std::lround(dpi / 0.0254));
        papier.setDotsPerMeterX(dpm);
        papier.setDotsPerMeterY(dpm);
        return papier;
    }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfDocument document_;
};

// All or nothing: when one page fails, the pages already rasterised are dropped with the local
// list, and the caller gets an empty list. `waar` is taken from the calling operation and passed
// on to the log, so that the warning can point there and not at this helper.
std::vector<QImage> AllePaginas(const ParvekVoorvertoning::PdfBron& genereer, double dpi, const char* foutTekst,
                                std::source_location waar)
{
    try {
        // Checked first so that an empty function gives this message in the log instead of the
        // standard library's bad_function_call.
        if (!genereer) throw OngeldigeBewerkingFout("geen PDF-bron");
        GeladenPdf pdf(genereer());
        std::vector<QImage> beelden;
        beelden.reserve(static_cast<std::size_t>(pdf.Paginas()));
        for (int i = 0; i < pdf.Paginas(); ++i) beelden.push_back(pdf.Raster(i, dpi));
        return beelden;
    } catch (...) {
        SternwaldLog::Warn(std::string(foutTekst) + FoutBericht(std::current_exception()), waar);
        return {};
    }
}

} // namespace

std::vector<QImage> ParvekVoorvertoning::RasterPortret(const PdfBron& genereer)
{
    return AllePaginas(genereer, kVoorvertoningDpi,
                       "[ParvekPdf] Portret-voorvertoning raster mislukt: ", std::source_location::current());
}

std::vector<QImage> ParvekVoorvertoning::RasterPortretOpDpi(const PdfBron& genereer, double dpi)
{
    // Written as !(dpi > 0.0) because NaN fails every comparison and so ends up here too; infinity
    // passes that test and is caught by isfinite. The generator is not run for a refused
    // resolution.
    if (!(dpi > 0.0) || !std::isfinite(dpi)) {
        SternwaldLog::Warn("[ParvekPdf] Portret-afdruk raster mislukt: ongeldige resolutie " + std::to_string(dpi));
        return {};
    }
    return AllePaginas(genereer, dpi, "[ParvekPdf] Portret-afdruk raster mislukt: ", std::source_location::current());
}

std::vector<QImage> ParvekVoorvertoning::RasterDashboard(const PdfBron& genereer)
{
    return AllePaginas(genereer, kVoorvertoningDpi,
                       "[ParvekPdf] Dashboard-voorvertoning raster mislukt: ", std::source_location::current());
}

std::vector<QImage> ParvekVoorvertoning::RasterTweeWielen(const PdfBron& genereer)
{
    return AllePaginas(genereer, kVoorvertoningDpi,
                       "[ParvekPdf] Twee-wielen-voorvertoning raster mislukt: ", std::source_location::current());
}

std::vector<QImage> ParvekVoorvertoning::RasterGecombineerd(const PdfBron& genereer)
{
    return AllePaginas(genereer, kVoorvertoningDpi, "[ParvekPdf] Gecombineerde-export-voorvertoning raster mislukt: ",
                       std::source_location::current());
}

std::vector<QImage> ParvekVoorvertoning::RasterAlle(const pdf::PdfBytes& pdf, std::stop_token ct, double dpi)
{
    GeladenPdf document(pdf);
    std::vector<QImage> beelden;
    beelden.reserve(static_cast<std::size_t>(document.Paginas()));
    for (int i = 0; i < document.Paginas(); ++i) {
        // Asked before each page, so a stop during a page takes effect once that page is done.
        // After the last page it is not asked again, and the full list is returned.
        if (ct.stop_requested()) throw GeannuleerdFout();
        beelden.push_back(document.Raster(i, dpi));
    }
    return beelden;
}

QImage ParvekVoorvertoning::RasterPagina(const pdf::PdfBytes& pdf, int pagina, double dpi)
{
    GeladenPdf document(pdf);
    return document.Raster(pagina, dpi);
}

int ParvekVoorvertoning::PaginaAantal(const pdf::PdfBytes& pdf)
{
    return GeladenPdf(pdf).Paginas();
}

pdf::PdfBytes ParvekVoorvertoning::GenereerGecombineerdeBytes(const PdfBron& genereer)
{
    if (!genereer) throw OngeldigeBewerkingFout("geen PDF-bron");
    return genereer();
}

int ParvekVoorvertoning::TelGecombineerdePaginas(const pdf::PdfBytes& pdf)
{
    try {
        return GeladenPdf(pdf).Paginas();
    } catch (const FormaatFout&) {
        // Only unreadable bytes count as zero pages; another error, such as running out of memory,
        // still reaches the caller.
        return 0;
    }
}

std::optional<QImage> ParvekVoorvertoning::RasterGecombineerdePagina(const pdf::PdfBytes& pdf, int pagina)
{
    try {
        // A negative page is refused before the document is loaded. A page past the end is found
        // by Raster; both end in the catch below as a warning and no image.
        if (pagina < 0) throw ArgumentBuitenBereikFout("negatieve pagina " + std::to_string(pagina));
        GeladenPdf document(pdf);
        return document.Raster(pagina, kVoorvertoningDpi);
    } catch (...) {
        SternwaldLog::Warn("[ParvekPdf] Gecombineerde-export-paginanavigatie raster mislukt: " +
                           FoutBericht(std::current_exception()));
        return std::nullopt;
    }
}

} // namespace vdv
