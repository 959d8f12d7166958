// The transits documents: one list as a document of its own, or the lists the transits export
// chose in their order on shared pages. The page scheme is TransitsPagina's.

#include "core/utilities/TekstOpmaak.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/export/ParvekPdfExportService.h"
#include "desktop/export/PdfBestand.h"
#include "desktop/export/TransitsPagina.h"
#include "localization/LocalizationService.h"
#include "pdf/io/MemoryOutputStream.h"

namespace vdv {

namespace {

// The document with its information and the page scheme over it, from the environment with
// its empty parts filled in.
struct TransitsDocument {
    // Declared before Pagina and so destroyed after it: the page scheme is built over this
    // document and must not outlive it.
    pdf::PdfDocument Document;
    // Shares ownership of the logger, which the page scheme gets only as a reference; it too
    // stands before Pagina, so it is still there while Pagina is destroyed.
    std::shared_ptr<ISternwaldLogger> Logger;
    std::unique_ptr<TransitsPagina> Pagina;

    // Each part of the environment falls back on its own, so a caller may set just the fonts and
    // still get the program's logger, texts, wheel context and time zones. Ontbrekend has no
    // fallback and is passed on as it is, null included.
    TransitsDocument(const PrintExportGegevens& g, const TransitsExportOpties& o, const RapportOmgeving& omgeving)
        : Logger(omgeving.Logger ? omgeving.Logger : ParvekPdfExportService::ProgrammaLogger())
    {
        Document.Info.Title = TekstOpmaak::SchoonRegel(g.PersoonNaam, 80);
        Document.Info.Author = "Sternwald";
        Document.Info.Producer = "Sternwald";
        Pagina = std::make_unique<TransitsPagina>(
            Document, g, o, omgeving.Teksten ? *omgeving.Teksten : LocalizationService::Instance().Strings(), *Logger,
            omgeving.Wiel ? omgeving.Wiel : ParvekPdfExportService::IngebeddeWielContext(),
            omgeving.Tijdzones ? omgeving.Tijdzones : KaartTijdzoneBron::Tijdzones(),
            omgeving.Fonts ? *omgeving.Fonts : RapportTekst::Bronnen::Ingebed(), omgeving.Ontbrekend);
    }

    pdf::PdfBytes Bewaar()
    {
        // The page scheme is ended first, since Save writes the document as it stands at that
        // moment.
        Pagina->RondAf();
        pdf::MemoryOutputStream uit(64 * 1024);
        Document.Save(uit);
        // Hands the stream's buffer over instead of keeping it; meant as the last step, after
        // which this object is done.
        return uit.TakeBytes();
    }
};

// One list: the first page as many rows as it holds, then 62 a page, every page with the
// list's own table header (also on the single page of an empty list).
pdf::PdfBytes EenLijst(const PrintExportGegevens& g, const TransitsExportSectie& sectie, const TransitsExportOpties& o,
                       const RapportOmgeving& omgeving)
{
    TransitsDocument d(g, o, omgeving);
    TransitsPagina& p = *d.Pagina;
    const TransitsPagina::Soort soort = TransitsPagina::SoortVan(sectie);
    // Worked out before anything is drawn, because the first page's header already needs the total
    // number of pages.
    const TransitsPaginering paginering = p.Paginering(static_cast<int>(sectie.Aantal()));
    float top = p.TekenPaginaKop(1, paginering.Paginas, soort);
    // From here on `rij` is the index of the next row to draw. TekenRijen gets a start and a
    // maximum and its result is added up, so that result has to be the number of rows it drew.
    int rij = p.TekenRijen(sectie, 0, paginering.EersteRijen, top);
    p.TekenVoettekst();
    // Starts at 2 because page 1 is drawn above; with a single page the loop does not run. If the
    // first page takes 50 of 150 rows, page 2 starts at row 50 and page 3 at row 112, with 38
    // left.
    for (int n = 2; n <= paginering.Paginas; ++n) {
        // The order within a page matters: the new page comes first, the header then gives the top
        // offset at which the rows start, and the footer is drawn before the next round moves on
        // to another page.
        p.NieuwePagina();
        top = p.TekenVervolgKop(n, paginering.Paginas, soort);
        rij += p.TekenRijen(sectie, rij, paginering.RijenPerPagina, top);
        p.TekenVoettekst();
    }
    return d.Bewaar();
}

} // namespace

pdf::PdfBytes ParvekPdfExportService::GenereerTransitsBytes(const PrintExportGegevens& gegevens,
                                                            const Lijst<TransitRij>& rijen,
                                                            const TransitsExportOpties& opties,
                                                            const RapportOmgeving& omgeving)
{
    // Wrapping the rows in a section type is what tells the lists apart: EenLijst derives the kind
    // from it with SoortVan, and the headers follow that kind.
    return EenLijst(gegevens, TransitsExportSectie::Aspecten{rijen}, opties, omgeving);
}

pdf::PdfBytes ParvekPdfExportService::GenereerIngressenBytes(const PrintExportGegevens& gegevens,
                                                             const Lijst<IngresRij>& rijen,
                                                             const TransitsExportOpties& opties,
                                                             const RapportOmgeving& omgeving)
{
    // Same path as the transits list, but as a Tekenovergangen section, so the table gets that
    // kind's header.
    return EenLijst(gegevens, TransitsExportSectie::Tekenovergangen{rijen}, opties, omgeving);
}

pdf::PdfBytes ParvekPdfExportService::GenereerHuisovergangenBytes(const PrintExportGegevens& gegevens,
                                                                  const Lijst<HuisIngresRij>& rijen,
                                                                  const TransitsExportOpties& opties,
                                                                  const RapportOmgeving& omgeving)
{
    // The Huizenovergangen section selects the third kind; paging and saving stay those of
    // EenLijst.
    return EenLijst(gegevens, TransitsExportSectie::Huizenovergangen{rijen}, opties, omgeving);
}

void ParvekPdfExportService::GenereerTransitsPdf(const std::string& pad, const PrintExportGegevens& gegevens,
                                                 const Lijst<TransitRij>& rijen, const TransitsExportOpties& opties,
                                                 const RapportOmgeving& omgeving)
{
    // The bytes are complete before SchrijfAtomisch is called, so an exception during generation
    // reaches the caller before anything is done with `pad`.
    PdfBestand::SchrijfAtomisch(pad, GenereerTransitsBytes(gegevens, rijen, opties, omgeving));
}

void ParvekPdfExportService::GenereerIngressenPdf(const std::string& pad, const PrintExportGegevens& gegevens,
                                                  const Lijst<IngresRij>& rijen, const TransitsExportOpties& opties,
                                                  const RapportOmgeving& omgeving)
{
    PdfBestand::SchrijfAtomisch(pad, GenereerIngressenBytes(gegevens, rijen, opties, omgeving));
}

void ParvekPdfExportService::GenereerHuisovergangenPdf(const std::string& pad, const PrintExportGegevens& gegevens,
                                                       const Lijst<HuisIngresRij>& rijen,
                                                       const TransitsExportOpties& opties,
                                                       const RapportOmgeving& omgeving)
{
    PdfBestand::SchrijfAtomisch(pad, GenereerHuisovergangenBytes(gegevens, rijen, opties, omgeving));
}

pdf::PdfBytes ParvekPdfExportService::GenereerGecombineerdeBytes(const PrintExportGegevens& gegevens,
                                                                 std::span<const TransitsExportSectie> secties,
                                                                 const TransitsExportOpties& opties,
                                                                 const RapportOmgeving& omgeving)
{
    // Needs the same set-up as a single list, but the sections' kinds play no part until the plan
    // is made.
    TransitsDocument d(gegevens, opties, omgeving);
    TransitsPagina& p = *d.Pagina;
    // The whole division over pages is fixed before drawing, so every page can be given the total
    // and sections can share a page. An empty plan skips the loop and the document is saved
    // without a TekenPagina call.
    const std::vector<GecombineerdePaginaDescrParvek> plan = p.PaginaPlan(secties);
    const int aantal = static_cast<int>(plan.size());
    for (int k = 1; k <= aantal; ++k) {
        // The page scheme starts out on its first page, so a new one is asked for only from the
        // second on; without the test the document would begin with an unused page.
        if (k > 1) p.NieuwePagina();
        // Page numbers count from 1 and the plan from 0, so page 1 takes plan[0]. Unlike in
        // EenLijst, no header, row or footer calls stand here: the page is drawn from its plan
        // entry in this one call.
        p.TekenPagina(secties, plan[static_cast<std::size_t>(k - 1)], k, aantal);
    }
    return d.Bewaar();
}

void ParvekPdfExportService::GenereerGecombineerdePdf(const std::string& pad, const PrintExportGegevens& gegevens,
                                                      std::span<const TransitsExportSectie> secties,
                                                      const TransitsExportOpties& opties,
                                                      const RapportOmgeving& omgeving)
{
    // As with the single lists, generation runs to its end first and only finished bytes go to the
    // file.
    PdfBestand::SchrijfAtomisch(pad, GenereerGecombineerdeBytes(gegevens, secties, opties, omgeving));
}

} // namespace vdv
