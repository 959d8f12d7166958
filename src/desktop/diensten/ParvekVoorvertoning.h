#pragma once

// Page previews of the reports the export screens show before the user saves or prints:
// the PDF bytes of a report generator rasterised page by page through QtPdf, at 180 dots
// per inch (or the caller's resolution for printing), with anti-aliased text, images and
// paths, without annotations or form fields, on opaque white paper.
//
// Each operation takes the generator with its arguments bound (the export screen passes
// `[&] { return export.GenereerBytes(...); }`) and runs it inside the same guard as the
// rasterising: a failure of either is logged as one warning with the operation's text and
// answered with an empty list (or none for one page); no error reaches the caller.
// Blocking and stateless: the export screens call these from a worker thread.

#include "pdf/core/PdfBytes.h"

#include <QImage>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

namespace vdv {

class ParvekVoorvertoning {
public:
    using PdfBron = std::function<pdf::PdfBytes()>;

    static constexpr double kVoorvertoningDpi = 180.0;

    ParvekVoorvertoning() = delete;

    // The chart report, every page at the preview resolution.
    static std::vector<QImage> RasterPortret(const PdfBron& genereer);
    // The chart report at the given resolution (printing).
    static std::vector<QImage> RasterPortretOpDpi(const PdfBron& genereer, double dpi);
    // The statistics dashboard.
    static std::vector<QImage> RasterDashboard(const PdfBron& genereer);
    // The two-wheel comparison.
    static std::vector<QImage> RasterTweeWielen(const PdfBron& genereer);
    // The combined transits export.
    static std::vector<QImage> RasterGecombineerd(const PdfBron& genereer);

    // Every page of bytes already generated, for a screen that shows the failure itself: bytes
    // that are no PDF or a page that does not render throw (FormaatFout), and a stop asked
    // between two pages throws GeannuleerdFout.
    static std::vector<QImage> RasterAlle(const pdf::PdfBytes& pdf, std::stop_token ct = {},
                                          double dpi = kVoorvertoningDpi);
    // The same for one page (zero-based; one that is not there throws ArgumentBuitenBereikFout)
    // and for the count of pages.
    static QImage RasterPagina(const pdf::PdfBytes& pdf, int pagina, double dpi = kVoorvertoningDpi);
    static int PaginaAantal(const pdf::PdfBytes& pdf);

    // The combined export pages through its preview: the bytes once, the count once and
    // one page per page shown. These two pass a generator failure on; the count of bytes
    // that are no PDF is 0.
    static pdf::PdfBytes GenereerGecombineerdeBytes(const PdfBron& genereer);
    static int TelGecombineerdePaginas(const pdf::PdfBytes& pdf);
    // One page (zero-based); none for bytes that are no PDF or a page that is not there.
    static std::optional<QImage> RasterGecombineerdePagina(const pdf::PdfBytes& pdf, int pagina);
};

} // namespace vdv
