/*
 * Opens one page in a document, sets text on it by offsets from the top edge, and closes its
 * canvas exactly once. The constructor builds the text helper and the canvas over the new page,
 * and both drawing methods need the two together, so they belong before RondAf.
 */
#include "desktop/export/LandschapPagina.h"

#include "desktop/export/RapportPagina.h"
#include "pdf/document/PdfRectangle.h"

#include <string>
#include <vector>

namespace vdv {

LandschapPagina::LandschapPagina(pdf::PdfDocument& document, ISternwaldLogger& logger,
                                 const RapportTekst::Bronnen& bronnen, std::shared_ptr<OntbrekendeTekens> ontbrekend)
    : document_(document)
{
    pagina_ = document_.AddPage(pdf::PdfRectangle{0, 0, Breedte, Hoogte});
    tekst_ = std::make_unique<RapportTekst>(document_, *pagina_, logger, bronnen, std::move(ontbrekend));
    canvas_ = std::make_unique<pdf::PdfCanvas>(*pagina_);
}

LandschapPagina::~LandschapPagina()
{
    // An exception that left a destructor would end the program, so a failing Finish stops here.
    try {
        RondAf();
    } catch (...) {
        // the document is given up anyway
    }
}

void LandschapPagina::RondAf()
{
    if (afgerond_) return;
    // Set before Finish: when Finish throws, the destructor's own call returns at once instead of
    // finishing the canvas a second time.
    afgerond_ = true;
    canvas_->Finish();
}

float LandschapPagina::TekenHerkomstRegels(const PositieHerkomst& herkomst, const IAppStrings& teksten, bool kort,
                                           float x, float top, float maximaleBreedte, float grootte, float regelHoogte,
                                           float beschikbaar)
{
    const std::string tekst = RapportPagina::HerkomstMetaTekst(herkomst, teksten, kort);
    if (tekst.empty()) return 0;
    float gebruikt = 0;
    for (const std::string& regel : tekst_->AfbreekRegels(tekst, maximaleBreedte, grootte)) {
        // Checked before drawing, so no line is cut off: with 25 available and lines of 10, two
        // are drawn, the third would need 30, and 20 is returned.
        if (beschikbaar < gebruikt + regelHoogte) break;
        tekst_->Teken(*canvas_, regel, KleurSecundair, x, YL(top + gebruikt + grootte), grootte);
        gebruikt += regelHoogte;
    }
    return gebruikt;
}

void LandschapPagina::TekenBedrijfsgegevensRechtsboven(const BedrijfsgegevensInstellingen& bedrijf, float rechterMarge,
                                                       float bovenMarge)
{
    const std::vector<std::string> regels = bedrijf.FormatteerRegels();
    const float s = static_cast<float>(static_cast<std::int32_t>(bedrijf.PuntGrootte));
    float top = bovenMarge + s;
    for (const std::string& regel : regels) {
        const double b = tekst_->Meet(regel, s);
        // Measured per line, so each ends at the same right edge: a width of 100 with a margin of
        // 40 starts at 702.
        tekst_->Teken(*canvas_, regel, KleurBedrijf, Breedte - rechterMarge - b, YL(top), s);
        top += s + 2.5f;
    }
}

} // namespace vdv
