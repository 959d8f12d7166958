#pragma once

// The pages of a portrait A4 report in progress: the document, its fonts, the current page
// and canvas and the current top offset. Layouts keep vertical positions as top offsets in
// points below the page's top edge and convert only when they draw (PDF y = 842 - top); the
// text runs from x 45 to x 550 (505 wide) and nothing that checks the limit is drawn below
// top 797. The primitives draw table headers and rows, small grey lines, the footer
// ("Sternwald  •  n", centred 20 points above the bottom edge), the company block and the
// provenance lines, and change pages: NieuwePaginaSectie starts a bare page at top 50,
// NieuwePagina one that repeats the table header at 50 with its rows going on at 63.
//
// One object per generation call; not shared between threads.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/settings/BedrijfsgegevensInstellingen.h"
#include "desktop/export/PdfKleur.h"
#include "desktop/export/RapportTekst.h"
#include "localization/IAppStrings.h"
#include "pdf/canvas/PdfCanvas.h"
#include "pdf/document/PdfDocument.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vdv {

// One column of a table: its header (with a smaller second part where the table starts,
// "Heersers" + " (Klassiek)") and its width in points.
struct TabelKolom {
    std::string Titel;
    std::string Subtitel;
    float Breedte = 0;

    TabelKolom() = default;
    TabelKolom(std::string_view titel, std::string_view subtitel, float breedte)
        : Titel(titel), Subtitel(subtitel), Breedte(breedte)
    {
    }
};

class RapportPagina {
public:
    static constexpr float Links = 45;
    static constexpr float Breedte = 505;
    static constexpr float Rechts = 550;
    static constexpr float Onder = 797;
    static constexpr float PaginaHoogte = 842;
    static constexpr float Bovenaan = 50;
    static constexpr float RijHoogte = 11.5f;
    static constexpr float KopHoogte = 13;

    static constexpr PdfKleur KleurTekst = RapportTekst::KleurTekst;
    static constexpr PdfKleur KleurSecundair = PdfKleur::UitBytes(110, 110, 110);
    static constexpr PdfKleur KleurKop = PdfKleur::UitBytes(55, 60, 75);
    static constexpr PdfKleur KleurZebra = PdfKleur::UitBytes(242, 243, 247);
    static constexpr PdfKleur Wit = PdfKleur::UitBytes(255, 255, 255);

    // Makes the first page (the writer's A4) with its fonts and canvas; top 50.
    RapportPagina(pdf::PdfDocument& document, ISternwaldLogger& logger,
                  const RapportTekst::Bronnen& bronnen = RapportTekst::Bronnen::Ingebed(),
                  std::shared_ptr<OntbrekendeTekens> ontbrekend = nullptr);
    RapportPagina(const RapportPagina&) = delete;
    RapportPagina& operator=(const RapportPagina&) = delete;

    static double Y(double top) noexcept { return PaginaHoogte - top; }

    pdf::PdfDocument& Document() noexcept { return document_; }
    RapportTekst& Tekst() noexcept { return *tekst_; }
    pdf::PdfCanvas& Canvas() noexcept { return *canvas_; }
    int AantalPaginas() const noexcept { return static_cast<int>(document_.Pages.size()); }

    float Top = Bovenaan;

    // A line of 8 points in the secondary grey at x 45, baseline top + 9; then top += 12.
    void TekenKlein(std::string_view tekst);
    // The dark header band (13 high) at `top` with the titles in white bold 9 points, each
    // 3 points right of its column's edge; returns top + 13.
    float TekenTabelKop(const std::vector<TabelKolom>& kolommen, float top, bool metSubtitels = false);
    // One row of 9-point cells (11.5 high) at `top`, on a light band when `zebra`; returns
    // top + 11.5.
    float TekenTabelRij(const std::vector<std::string>& cellen, const std::vector<float>& breedtes, bool zebra,
                        float top);
    void TekenVoettekst(int paginaNummer);
    // Footer on the current page, the canvas finished, a new page with the fonts on it.
    void NieuwePaginaSectie();
    // The same, then the table header at 50; top 63.
    void NieuwePagina(const std::vector<TabelKolom>& kolommen);
    // Footer and canvas of the last page.
    void RondAf();
    // The company lines right-aligned to x 550 from top 50 down; nothing without lines.
    void TekenBedrijfsgegevens(const BedrijfsgegevensInstellingen& bedrijf);
    // The provenance warning wrapped to the width at the size, one line per `regelHoogte`,
    // in the secondary grey; no more lines than fit in `beschikbaar`. Returns the height used.
    float TekenHerkomstRegels(const PositieHerkomst& herkomst, const IAppStrings& teksten, bool kort, float x,
                              float top, float maximaleBreedte, float grootte, float regelHoogte, float beschikbaar);

    // Up to two sentences about positions that did not come from the ephemeris files; empty
    // when they all did (or none was computed).
    static std::string HerkomstMetaTekst(const PositieHerkomst& herkomst, const IAppStrings& teksten, bool kort);

private:
    void VulRechthoek(double x, double y, double b, double h, PdfKleur kleur, double alpha = 1);

    pdf::PdfDocument& document_;
    std::unique_ptr<RapportTekst> tekst_;
    pdf::PdfPagePtr pagina_;
    std::unique_ptr<pdf::PdfCanvas> canvas_;
    bool afgerond_ = false;
};

} // namespace vdv
