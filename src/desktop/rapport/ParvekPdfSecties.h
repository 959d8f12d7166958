#pragma once

// The technique sections at the end of the chart report, in their fixed order: composite,
// progressions, transits, life line, rulership and receptions, dignities and almuten, time lords,
// midpoints and aspect patterns. Each prints the rows its screen computed (a copy taken on
// the screens' thread, RapportSectieRijen) when its switch is on and the screen was opened;
// a section without its screen prints nothing. Every cell goes through the report's embedded
// fonts, so a sign or planet glyph in a label prints as that glyph.

#include "desktop/rapport/PrintExportOpties.h"
#include "desktop/rapport/RapportOpbouw.h"
#include "desktop/rapport/RapportSectieRijen.h"
#include "localization/IAppStrings.h"

#include <functional>

namespace vdv {

class ParvekPdfSecties {
public:
    // `wiel(d)` draws the report's wheel at diameter d where the top stands (the
    // composite section draws it again); `heeftWiel` tells whether the export has one.
    ParvekPdfSecties(RapportOpbouw& opbouw, const IAppStrings& teksten, const PrintExportOpties& opties, bool heeftWiel,
                     std::function<void(float)> wiel);

    void Schrijf(const RapportSectieRijen& rijen);

    void Composiet(const RapportSectieRijen::ComposietSectie& s);
    void Progressies(const RapportSectieRijen::ProgressiesSectie& s);
    void Transities(const RapportSectieRijen::TransitiesSectie& s);
    // The legend lines of the marks that occur (wrapped to 505 points at 8), then the table.
    void Levenslijn(const RapportSectieRijen::LevenslijnSectie& s);
    void Heerschap(const RapportSectieRijen::HeerschapSectie& s);
    void Digniteiten(const RapportSectieRijen::DigniteitenSectie& s);
    void Tijdsheren(const RapportSectieRijen::TijdsherenSectie& s);
    void Halfsommen(const RapportSectieRijen::HalfsommenSectie& s);
    void AspectPatronen(const RapportSectieRijen::AspectPatronenSectie& s);

private:
    RapportPagina& Pag() { return opbouw_.Pagina(); }
    // One row of a single text outside a table, unshaded, with the page-break rule of rows.
    void EnkeleRij(const std::string& tekst, float breedte, bool zebra = false);
    // One row whose cells wrap within their columns (less 4 points of gap): the lines after a
    // cell's first go on rows of their own under it, on the same band and shading.
    void AfgebrokenRij(TabelSchrijver& tabel, const std::vector<std::string>& cellen,
                       const std::vector<float>& breedtes, bool zebra);

    RapportOpbouw& opbouw_;
    const IAppStrings& t_;
    const PrintExportOpties& o_;
    bool heeftWiel_;
    std::function<void(float)> wiel_;
};

} // namespace vdv
