#pragma once

// The one page of a landscape A4 document (842 x 595 points: the dashboard, the two-wheel
// comparison) with its fonts and canvas. Layouts keep vertical positions as top offsets
// below the page's top edge and convert only when they draw (PDF y = 595 - top). Besides
// the canvas and the text it draws the provenance lines and the company lines in the top
// right corner.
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

namespace vdv {

class LandschapPagina {
public:
    static constexpr float Breedte = 842;
    static constexpr float Hoogte = 595;

    static constexpr PdfKleur KleurTekst = RapportTekst::KleurTekst;
    static constexpr PdfKleur KleurSecundair = PdfKleur::UitBytes(110, 110, 110);
    static constexpr PdfKleur KleurBedrijf = PdfKleur::UitBytes(90, 90, 90);

    // Adds the page (exactly 842 x 595) to the document with its fonts and canvas.
    LandschapPagina(pdf::PdfDocument& document, ISternwaldLogger& logger,
                    const RapportTekst::Bronnen& bronnen = RapportTekst::Bronnen::Ingebed(),
                    std::shared_ptr<OntbrekendeTekens> ontbrekend = nullptr);
    LandschapPagina(const LandschapPagina&) = delete;
    LandschapPagina& operator=(const LandschapPagina&) = delete;
    // Finishes the canvas when RondAf did not.
    ~LandschapPagina();

    static double YL(double top) noexcept { return Hoogte - top; }

    pdf::PdfDocument& Document() noexcept { return document_; }
    const pdf::PdfPage& Pagina() const noexcept { return *pagina_; }
    RapportTekst& Tekst() noexcept { return *tekst_; }
    pdf::PdfCanvas& Canvas() noexcept { return *canvas_; }

    // The provenance warning wrapped to the width at the size, one line per `regelHoogte`
    // (the first baseline at top + size), in the secondary grey; no more lines than fit in
    // `beschikbaar`. Returns the height used.
    float TekenHerkomstRegels(const PositieHerkomst& herkomst, const IAppStrings& teksten, bool kort, float x,
                              float top, float maximaleBreedte, float grootte, float regelHoogte, float beschikbaar);
    // The company lines in grey, right-aligned to the right margin, the first baseline at
    // the top margin plus the point size; nothing without lines.
    void TekenBedrijfsgegevensRechtsboven(const BedrijfsgegevensInstellingen& bedrijf, float rechterMarge,
                                          float bovenMarge);
    // Ends the page's content; once.
    void RondAf();

private:
    pdf::PdfDocument& document_;
    pdf::PdfPagePtr pagina_;
    std::unique_ptr<RapportTekst> tekst_;
    std::unique_ptr<pdf::PdfCanvas> canvas_;
    bool afgerond_ = false;
};

} // namespace vdv
