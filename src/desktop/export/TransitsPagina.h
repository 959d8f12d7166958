#pragma once

// The pages of a transits document (portrait A4): dated lists of transit aspects, sign
// ingresses and house ingresses of one chart, one after the other on shared pages.
//
// The first page opens with the person's name (bold 12) and, at the right on the same
// baseline, the period with "(page/count)" once there is more than one page; the company
// block at the top right; the meta row (birth moment with its universal time, place, chart
// label, joined by "  •  "); the provenance lines of the positions; the wheel, centred; then
// the first list's table header. Every further page repeats the name and the period with the
// page number, then the table header of the list it continues. A table header is the list's
// title over a rule and a dark band with the column headings in white; a row is 11 points
// high with a thin rule under it, every odd row of the list (counted over the whole list, so
// the striping goes on across pages) on a light band. Nothing is drawn below top 797. The
// footer is "Sternwald", centred 20 points above the bottom edge.
//
// Rows are planned before anything is drawn, since every header shows the page count: the
// first page holds (704.5 − H − W − 31) / 11 rows (H the provenance lines, W the wheel with its
// gap), every further page 62. A list that starts below another one on the same page takes 4
// rows' room for its gap and table header, and starts on the next page when at most 4 rows
// remain; a list without rows is left out.
//
// Every text goes out through RapportTekst (embedded subset fonts). One object per document
// and generation call; not shared between threads.

#include "core/base/Record.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "desktop/export/PdfKleur.h"
#include "desktop/export/PrintExportGegevens.h"
#include "desktop/export/RapportPagina.h"
#include "desktop/export/RapportTekst.h"
#include "desktop/export/TransitsExportOpties.h"
#include "desktop/export/TransitsExportSectie.h"
#include "localization/IAppStrings.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/document/PdfDocument.h"
#include "rendering/WielContext.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vdv {

// How the rows of one list fall on the pages: rows on the first page, on each further page,
// and the number of pages.
struct TransitsPaginering {
    int EersteRijen = 0;
    int RijenPerPagina = 0;
    int Paginas = 1;
    VDV_RECORD(TransitsPaginering, EersteRijen, RijenPerPagina, Paginas)
};

// A run of consecutive rows of one section printed on one page.
struct GecombineerdSectieChunkParvek {
    int SectieIndex = 0;
    int LokaleStart = 0;
    int MaxRegels = 0;
    VDV_RECORD(GecombineerdSectieChunkParvek, SectieIndex, LokaleStart, MaxRegels)
};

// One planned page: its runs from top to bottom (none only on the single page of a document
// without rows) and whether it is the document's first page.
struct GecombineerdePaginaDescrParvek {
    std::vector<GecombineerdSectieChunkParvek> Chunks;
    bool IsDocEerstePagina = false;
    friend bool operator==(const GecombineerdePaginaDescrParvek&, const GecombineerdePaginaDescrParvek&) = default;
};

class TransitsPagina {
public:
    // The portrait page of the chart report; the rows a little closer.
    static constexpr float Links = RapportPagina::Links;
    static constexpr float Breedte = RapportPagina::Breedte;
    static constexpr float Rechts = RapportPagina::Rechts;
    static constexpr float Onder = RapportPagina::Onder;
    static constexpr float PaginaHoogte = RapportPagina::PaginaHoogte;
    static constexpr float RijHoogte = 11;
    static constexpr int RijenPerVervolgPagina = 62;
    static constexpr int MinimaleWielGrootte = 150;

    // The kind of a list, for its title and columns.
    enum class Soort { Aspecten, Tekenovergangen, Huizenovergangen };

    // Makes the first page with its fonts and canvas.
    TransitsPagina(pdf::PdfDocument& document, const PrintExportGegevens& gegevens, const TransitsExportOpties& opties,
                   const IAppStrings& teksten, ISternwaldLogger& logger, std::shared_ptr<const WielContext> wiel,
                   std::shared_ptr<ITimezoneService> tijdzones,
                   const RapportTekst::Bronnen& bronnen = RapportTekst::Bronnen::Ingebed(),
                   std::shared_ptr<OntbrekendeTekens> ontbrekend = nullptr);
    TransitsPagina(const TransitsPagina&) = delete;
    TransitsPagina& operator=(const TransitsPagina&) = delete;

    static double Y(double top) noexcept { return PaginaHoogte - top; }

    // The largest wheel the first page allows above its table header and five rows.
    static float BerekenMaxWielHoogte(float herkomstHoogte) noexcept { return 630.5f - herkomstHoogte; }
    // The wheel's side: the setting raised to 150, limited by the first page.
    static float WielGrootte(const TransitsExportOpties& opties, float herkomstHoogte) noexcept;
    // The width the provenance lines wrap at: 277.75 beside the company block, else 505.
    static float HerkomstBreedte(const TransitsExportOpties& opties) noexcept;
    // The parts the options switch on, joined by "  •  "; a part switched on stays, with its
    // separator, also when its text is empty.
    static std::string MetaRijTekst(const PrintExportGegevens& gegevens, const TransitsExportOpties& opties,
                                    std::shared_ptr<ITimezoneService> tijdzones);
    static Soort SoortVan(const TransitsExportSectie& sectie) noexcept;

    // The height of the provenance lines at 7.5 points, 9.5 a line.
    float HerkomstHoogte();
    TransitsPaginering Paginering(int aantalRijen);
    // The pages of the sections in their order; never empty.
    std::vector<GecombineerdePaginaDescrParvek> PaginaPlan(std::span<const TransitsExportSectie> secties);

    // Page headers; each draws the table header of `soort` and returns the top of the first row.
    float TekenPaginaKop(int paginaNummer, int paginaAantal, Soort soort);
    float TekenVervolgKop(int paginaNummer, int paginaAantal, Soort soort);
    float TekenTabelKop(Soort soort, float top);
    // At most `maximum` rows of the section from row `eerste`, from `top`; returns the number drawn.
    int TekenRijen(const TransitsExportSectie& sectie, int eerste, int maximum, float top);
    void TekenVoettekst();
    // One planned page, footer included.
    void TekenPagina(std::span<const TransitsExportSectie> secties, const GecombineerdePaginaDescrParvek& pagina,
                     int paginaNummer, int paginaAantal);

    // The current canvas finished, a new page with the fonts on it.
    void NieuwePagina();
    // Finishes the last canvas.
    void RondAf();

    RapportTekst& Tekst() noexcept { return *tekst_; }

    // The widths of the house-ingress columns: date 120, body 110, the two house numbers as wide
    // as their headings (60 at least) around the 20 of the arrow, the cusp what is left of the
    // 505 (70 at least, the body giving up the rest), direction 35.
    std::array<float, 7> HuisKolommen();

private:
    void TekenNaamEnPeriode(int paginaNummer, int paginaAantal, bool altijdPagina);
    void TekenBedrijfsgegevens();
    void TekenWiel(float top, float grootte);
    void Regel(double x1, double x2, double top, PdfKleur kleur, double dikte);
    void Vul(double x, double top, double b, double h, PdfKleur kleur);
    void Cel(std::string_view tekst, float x, float top);

    pdf::PdfDocument& document_;
    const PrintExportGegevens& g_;
    const TransitsExportOpties& o_;
    const IAppStrings& t_;
    std::shared_ptr<const WielContext> wiel_;
    std::shared_ptr<ITimezoneService> tijdzones_;
    std::unique_ptr<RapportTekst> tekst_;
    pdf::PdfPagePtr pagina_;
    std::unique_ptr<pdf::PdfCanvas> canvas_;
    bool afgerond_ = false;
};

} // namespace vdv
