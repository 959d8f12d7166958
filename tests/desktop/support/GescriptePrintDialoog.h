#pragma once

// The print dialog as a test scripts it: it answers at once with the printer it was given
// (Qt's PDF printer on a file, so nothing reaches a real printer), with none (the user
// cancelled), or fails; it keeps what it was asked.

#include "core/base/Fouten.h"
#include "desktop/diensten/PdfAfdrukken.h"

#include <QPrinter>
#include <filesystem>
#include <memory>

namespace vdv::testhulp {

class GescriptePrintDialoog final : public IPrintDialoog {
public:
    std::shared_ptr<QPrinter> Printer;
    bool Faalt = false;
    int Gevraagd = 0;
    int GevraagdePaginas = -1;
    QString GevraagdeNaam;

    void Vraag(const QString& naam, int paginas, Gekozen gekozen) override
    {
        ++Gevraagd;
        if (Faalt) throw OngeldigeBewerkingFout("geen afdrukvenster");
        GevraagdeNaam = naam;
        GevraagdePaginas = paginas;
        gekozen(Printer);
    }

    // Qt's PDF printer writing that file, on A4.
    static std::shared_ptr<QPrinter> PdfPrinter(const std::filesystem::path& bestand)
    {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(bestand.string()));
        printer->setPageSize(QPageSize(QPageSize::A4));
        return printer;
    }
};

} // namespace vdv::testhulp
