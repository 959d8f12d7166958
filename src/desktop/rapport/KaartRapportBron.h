#pragma once

// The chart report as a screen prints it: the export data and choices bound to what the
// report needs beside them (the true obliquity of the birth moment and, with the sidereal
// zodiac of the settings, the ayanamsa, both computed when the report is made), ready to be
// made on a worker.
//
// Maak takes the rows of the section screens the data holds at once (RapportSectieRijen),
// so call it on the thread of those screens; the function it returns may run on any thread.

#include "core/interfaces/IEphemerisService.h"
#include "core/settings/AppSettings.h"
#include "desktop/diensten/PrintExportGegevens.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/rapport/PrintExportOpties.h"
#include "pdf/core/PdfBytes.h"

#include <functional>
#include <memory>

namespace vdv {

class KaartRapportBron {
public:
    KaartRapportBron() = delete;

    // `ephemeris` null: the mean obliquity and no ayanamsa. A failure of the ayanamsa fails
    // the report (a sidereal chart printed on the tropical frame would mirror wrongly).
    static std::function<pdf::PdfBytes()> Maak(PrintExportGegevens gegevens, PrintExportOpties opties,
                                               const AppSettings& instellingen,
                                               std::shared_ptr<IEphemerisService> ephemeris,
                                               RapportOmgeving omgeving = {});
};

} // namespace vdv
