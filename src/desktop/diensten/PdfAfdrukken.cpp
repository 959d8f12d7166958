/*
 * Prints a PDF by rasterising its pages and drawing them on a QPrinter, and runs the whole as a
 * chain of steps. AfdrukTaak::Start makes the PDF and counts its pages on a worker, asks the
 * dialog for a printer, and hands that printer and the same bytes to PdfAfdrukken::DrukAf on a
 * worker. bezig_ stays set over the whole chain, the open dialog included, and each way out clears
 * it through Einde before the owner's callback runs. Errors travel as exceptions up to the `fout`
 * callback.
 */
#include "desktop/diensten/PdfAfdrukken.h"

#include "core/base/Fouten.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <string>

namespace vdv {

namespace {

// The document over its own copy of the bytes (QPdfDocument reads the device lazily).
class Pdf {
public:
    explicit Pdf(const pdf::PdfBytes& bytes)
        : bytes_(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())), buffer_(&bytes_)
    {
        buffer_.open(QIODevice::ReadOnly);
        document_.load(&buffer_);
        // A document without pages is refused as well, so the page count handed to the dialog is
        // at least 1.
        if (document_.status() != QPdfDocument::Status::Ready || document_.pageCount() < 1)
            throw FormaatFout("PDF niet leesbaar (fout " + std::to_string(static_cast<int>(document_.error())) + ")");
    }

    int Paginas() const { return document_.pageCount(); }

    // The page at `dpi` on white paper (QtPdf leaves unpainted parts transparent).
    QImage Raster(int pagina, double dpi)
    {
        const QSizeF punten = document_.pagePointSize(pagina);
        // Points are 1/72 inch: 595 x 842 points at 300 dpi become 2479 x 3508 pixels, which at 4
        // bytes each is about 34.8 million bytes.
        const QSize pixels(std::max(1, static_cast<int>(std::lround(punten.width() * dpi / 72.0))),
                           std::max(1, static_cast<int>(std::lround(punten.height() * dpi / 72.0))));
        QPdfDocumentRenderOptions opties;
        opties.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::None);
        const QImage beeld = document_.render(pagina, pixels, opties);
        if (beeld.isNull()) throw FormaatFout("pagina " + std::to_string(pagina + 1) + " niet gerasterd");
        QImage papier(pixels, QImage::Format_RGB32);
        papier.fill(Qt::white);
        QPainter p(&papier);
        p.drawImage(0, 0, beeld);
        return papier;
    }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfDocument document_;
};

} // namespace

int PdfAfdrukken::TelPaginas(const pdf::PdfBytes& pdf)
{
    return Pdf(pdf).Paginas();
}

int PdfAfdrukken::DrukAf(const pdf::PdfBytes& bytes, QPrinter& printer)
{
    Pdf pdf(bytes);
    int van = 1, tot = pdf.Paginas();
    // Pages count from 1 here and the range is cut to the document: 2 to 9 of a 4-page PDF becomes
    // 2 to 4, and the loop runs over indexes 1, 2 and 3. Without a last page the range runs to the
    // end.
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        van = std::max(1, printer.fromPage());
        tot = std::min(tot, printer.toPage() > 0 ? printer.toPage() : tot);
    }
    // A range that starts past the last page prints nothing. Returning before the painter begins
    // means no print job is opened for it.
    if (van > tot) return 0;
    // Limits the raster, not the printer: at 600 dpi the page is rasterised at 300 and scaled up
    // when drawn, while a 150 dpi printer gets 150.
    const double dpi = std::min(static_cast<double>(printer.resolution()), MaxDpi);
    if (!(dpi > 0)) throw IoFout("Printer zonder resolutie");
    QPainter painter;
    if (!painter.begin(&printer)) throw IoFout("Printer kon niet worden geopend");
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    int gedrukt = 0;
    for (int i = van - 1; i < tot; ++i) {
        // begin() has already opened the first page, so a new one is asked for only from the
        // second on; otherwise the print would start with a blank sheet.
        if (gedrukt > 0 && !printer.newPage()) {
            painter.end();
            throw IoFout("Printer weigert pagina " + std::to_string(i + 1));
        }
        const QImage beeld = pdf.Raster(i, dpi);
        // The page keeps its proportions within the printer's page, centred.
        const QRectF vlak = printer.pageLayout().paintRectPixels(printer.resolution());
        // The painter's origin is the corner of the printable area, so only the size of that area
        // is used. With 4800 x 6800 device pixels and an image of 2479 x 3508, the scale is
        // min(1.936, 1.938) = 1.936: the full width is filled and some 4 pixels stay free above
        // and below.
        const QRectF doel(0, 0, vlak.width(), vlak.height());
        const double schaal = std::min(doel.width() / beeld.width(), doel.height() / beeld.height());
        const QSizeF maat(beeld.width() * schaal, beeld.height() * schaal);
        const QRectF plek(doel.center().x() - maat.width() / 2, doel.center().y() - maat.height() / 2, maat.width(),
                          maat.height());
        painter.drawImage(plek, beeld);
        ++gedrukt;
    }
    // Ending the painter finishes the job, so a failure here is an error even though each page was
    // drawn.
    if (!painter.end()) throw IoFout("Afdrukken niet afgerond");
    return gedrukt;
}

void SysteemPrintDialoog::Vraag(const QString& documentNaam, int paginas, Gekozen gekozen)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        throw OngeldigeBewerkingFout("Het afdrukvenster van het systeem vraagt een QApplication");
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentNaam);
    printer->setFromTo(1, paginas);
    auto* dialoog = new QPrintDialog(printer.get());
    dialoog->setAttribute(Qt::WA_DeleteOnClose);
    dialoog->setWindowTitle(documentNaam);
    dialoog->setMinMax(1, paginas);
    dialoog->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialoog->setOption(QAbstractPrintDialog::PrintToFile, true);
    dialoog->setWindowModality(Qt::ApplicationModal);
    // Answered once: accepted with the printer, else (rejected or closed) without.
    auto antwoord = std::make_shared<Gekozen>(std::move(gekozen));
    // The dialog has only a raw pointer to the printer; this lambda shares ownership and keeps it
    // alive while the dialog is open. The callback is moved out and cleared before it is called,
    // so a second signal finds nothing to call.
    QObject::connect(dialoog, &QDialog::finished, dialoog, [printer, antwoord](int uitkomst) {
        if (!*antwoord) return;
        const Gekozen g = std::move(*antwoord);
        *antwoord = nullptr;
        g(uitkomst == QDialog::Accepted ? printer : nullptr);
    });
    dialoog->open();
}

AfdrukTaak::AfdrukTaak(ITaakUitvoerder& uitvoerder, std::shared_ptr<IPrintDialoog> dialoog)
    : stappen_(uitvoerder), dialoog_(std::move(dialoog))
{
}

// The print dialog can outlive the task, because it holds the callback given to Vraag. That
// callback looks at this flag through a weak pointer before it touches `this`.
AfdrukTaak::~AfdrukTaak()
{
    *levend_ = false;
}

void AfdrukTaak::Einde()
{
    bezig_ = false;
}

void AfdrukTaak::Start(QString documentNaam, std::function<pdf::PdfBytes()> maakPdf, Klaar klaar, Fout fout)
{
    // A refused start calls neither callback.
    if (bezig_ || !dialoog_ || !maakPdf) return;
    bezig_ = true;
    const auto mislukt = [this, fout](std::exception_ptr e) {
        Einde();
        if (fout) fout(e);
    };
    struct Gemaakt {
        std::shared_ptr<const pdf::PdfBytes> Bytes;
        int Paginas = 0;
    };
    stappen_.Voer<Gemaakt>(
        [maakPdf = std::move(maakPdf)](std::stop_token) {
            auto bytes = std::make_shared<const pdf::PdfBytes>(maakPdf());
            // Counted on the worker too, so that loading the PDF does not hold up the user
            // interface.
            const int paginas = PdfAfdrukken::TelPaginas(*bytes);
            return Gemaakt{std::move(bytes), paginas};
        },
        [this, documentNaam, klaar, mislukt](Gemaakt gemaakt) {
            try {
                dialoog_->Vraag(
                    documentNaam, gemaakt.Paginas,
                    [this, levend = std::weak_ptr<bool>(levend_), bytes = gemaakt.Bytes, klaar,
                     mislukt](std::shared_ptr<QPrinter> printer) {
                        const auto nogDaar = levend.lock();
                        if (!nogDaar || !*nogDaar) return;
                        // No printer means the user cancelled, which is a normal end with 0 pages
                        // and not an error. A chosen range that holds no page also reports 0.
                        if (!printer) {
                            Einde();
                            if (klaar) klaar(0);
                            return;
                        }
                        // The printer and the bytes are captured as shared pointers, which keeps
                        // both alive on the worker after the dialog has gone.
                        stappen_.Voer<int>(
                            [printer, bytes](std::stop_token) { return PdfAfdrukken::DrukAf(*bytes, *printer); },
                            [this, klaar](int paginas) {
                                Einde();
                                if (klaar) klaar(paginas);
                            },
                            mislukt);
                    });
            } catch (...) {
                mislukt(std::current_exception());
            }
        },
        mislukt);
}

} // namespace vdv
