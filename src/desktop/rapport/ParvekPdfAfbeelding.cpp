// One picture on a portrait A4 page (595 x 842): centred, scaled down to fit within 28-point
// margins (539 x 786) and never enlarged, one pixel being one point at scale 1.

#include "core/utilities/TekstOpmaak.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/PdfBestand.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/document/PdfRectangle.h"
#include "pdf/images/PngImageLoader.h"
#include "pdf/io/MemoryOutputStream.h"

#include <algorithm>
#include <utility>

namespace vdv {

// Builds the whole document in memory and returns its bytes. A title that is empty after cleaning
// is not set in the document's information.
pdf::PdfBytes ParvekPdfExportService::GenereerAfbeeldingBytes(pdf::PdfByteSpan png, const std::string& titel)
{
    constexpr double breedte = 595, hoogte = 842, marge = 28;
    pdf::PdfDocument document;
    if (std::string schoon = TekstOpmaak::SchoonRegel(titel, 80); !schoon.empty())
        document.Info.Title = std::move(schoon);
    document.Info.Author = "Sternwald";
    document.Info.Producer = "Sternwald";
    const auto pagina = document.AddPage(pdf::PdfRectangle{0, 0, breedte, hoogte});
    pdf::PdfCanvas canvas(*pagina);
    const auto afbeelding = pdf::PngImageLoader::Load(png, pdf::ImageLoadOptions{});
    const double w = afbeelding->Width(), h = afbeelding->Height();
    // The tightest of the two fits and 1 wins. A picture of 1078 x 786 gives 0.5, 1 and 1, so it
    // is drawn at 539 x 393 with its lower left corner at 28, 224.5.
    const double schaal = std::min({(breedte - 2 * marge) / w, (hoogte - 2 * marge) / h, 1.0});
    const std::string naam = document.AddPageImage(*pagina, afbeelding, "Afbeelding");
    // An image in PDF fills a unit square, so the matrix carries the full drawn size as well as
    // the offset. The saved state keeps that matrix from later drawing.
    canvas.SaveState()
        .ConcatMatrix(w * schaal, 0, 0, h * schaal, (breedte - w * schaal) / 2, (hoogte - h * schaal) / 2)
        .DrawXObject(naam)
        .RestoreState();
    canvas.Finish();
    pdf::MemoryOutputStream uit(static_cast<std::size_t>(png.size()) + 16 * 1024);
    document.Save(uit);
    return uit.TakeBytes();
}

void ParvekPdfExportService::GenereerAfbeeldingPdf(const std::string& pad, pdf::PdfByteSpan png,
                                                   const std::string& titel)
{
    // The bytes are complete before the file is touched, so a picture that fails to load leaves an
    // existing file as it was.
    const pdf::PdfBytes bytes = GenereerAfbeeldingBytes(png, titel);
    PdfBestand::SchrijfAtomisch(std::filesystem::path(pad), bytes);
}

} // namespace vdv
