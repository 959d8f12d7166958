#pragma once

// Printing a report: the pages of the PDF the report writer made, each rasterised through
// QtPdf at the printer's resolution (at most 300 dots per inch, which is print quality for
// text and keeps one A4 page near 35 MB) and drawn onto the printer's page, so paper and
// file show the same pages. Only the pages of the printer's chosen range are drawn.
//
// The printer is chosen in the system print dialog (IPrintDialoog; SysteemPrintDialoog is
// Qt's, which needs the program's QApplication). A print runs as an AfdrukTaak: the PDF is
// made on a worker, the dialog is shown on the user-interface thread with the page count,
// and the pages are drawn on a worker (QPainter on a QPrinter may work off the user-interface
// thread).

#include "desktop/kit/AchtergrondStappen.h"
#include "pdf/core/PdfBytes.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QPrinter;

namespace vdv {

class ITaakUitvoerder;

class IPrintDialoog {
public:
    using Gekozen = std::function<void(std::shared_ptr<QPrinter> printer)>;

    virtual ~IPrintDialoog() = default;
    // Asks where and how to print `documentNaam` of `paginas` pages; `gekozen` gets the
    // printer as the user set it up, or null when they cancelled. User-interface thread;
    // returns before the answer. A dialog that cannot be shown throws.
    virtual void Vraag(const QString& documentNaam, int paginas, Gekozen gekozen) = 0;
};

// Qt's print dialog over the window that is active; needs a QApplication.
class SysteemPrintDialoog final : public IPrintDialoog {
public:
    void Vraag(const QString& documentNaam, int paginas, Gekozen gekozen) override;
};

class PdfAfdrukken {
public:
    static constexpr double MaxDpi = 300.0;

    PdfAfdrukken() = delete;

    // Draws the pages onto the printer (those of its page range when it has one, else all)
    // and returns how many. Throws when the bytes are no PDF, a page cannot be rasterised or
    // the printer cannot be opened.
    static int DrukAf(const pdf::PdfBytes& pdf, QPrinter& printer);
    // The number of pages of the PDF; throws when the bytes are no PDF.
    static int TelPaginas(const pdf::PdfBytes& pdf);
};

// One print of a screen from its start to its end. The owner (a view model) holds it as a
// member: what arrives after the owner went is dropped.
class AfdrukTaak {
public:
    // `paginas`: how many were printed; 0 when the user cancelled the dialog.
    using Klaar = std::function<void(int paginas)>;
    using Fout = std::function<void(std::exception_ptr fout)>;

    AfdrukTaak(ITaakUitvoerder& uitvoerder, std::shared_ptr<IPrintDialoog> dialoog);
    ~AfdrukTaak();
    AfdrukTaak(const AfdrukTaak&) = delete;
    AfdrukTaak& operator=(const AfdrukTaak&) = delete;

    bool KanAfdrukken() const noexcept { return dialoog_ != nullptr; }
    bool IsBezig() const noexcept { return bezig_; }

    // `maakPdf` runs on a worker: it captures copies, never the screen. Nothing while a
    // print runs or without a dialog. Exactly one of `klaar` and `fout` is called.
    void Start(QString documentNaam, std::function<pdf::PdfBytes()> maakPdf, Klaar klaar, Fout fout);

private:
    void Einde();

    AchtergrondStappen stappen_;
    std::shared_ptr<IPrintDialoog> dialoog_;
    std::shared_ptr<bool> levend_ = std::make_shared<bool>(true);
    bool bezig_ = false;
};

} // namespace vdv
