#pragma once

// The status text of a failed PDF export in the current language. A file that could not be
// written (BestandOpslaanFout, or the file system's own error) names the chosen file and the
// system's reason ("Rapport.pdf kon niet worden opgeslagen: de schijf is vol."); any other
// failure says that the PDF could not be made and points to the log (or the screen's own
// sentence), where the screen writes the original message.

#include "desktop/kit/FoutTekst.h"
#include "desktop/rapport/OntbrekendeTekens.h"
#include "localization/IAppStrings.h"

#include <exception>
#include <string>

namespace vdv {

class ExportFoutTekst {
public:
    ExportFoutTekst() = delete;

    // `anders` is the sentence for a failure other than a file that could not be written (an
    // export of a picture says that, not that a PDF could not be made).
    static std::string Van(const std::exception_ptr& fout, const IAppStrings& teksten,
                           FoutTekst::Lid anders = &AppTekstLeden::PdfMakenMislukt);
    // The same text, written out in whichever language it is shown in (a screen's status
    // line shows it again after a switch).
    static FoutTekst Als(const std::exception_ptr& fout, FoutTekst::Lid anders = &AppTekstLeden::PdfMakenMislukt);
    // "PDF opgeslagen: <pad>", and after it which characters no font had, when any.
    static std::string Opgeslagen(const std::string& pad, const OntbrekendeTekens* ontbrekend,
                                  const IAppStrings& teksten);
};

} // namespace vdv
