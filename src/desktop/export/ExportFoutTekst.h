#pragma once

// The status text of a failed PDF export in the current language. A file that could not be
// written (BestandOpslaanFout, or the file system's own error) names the chosen file and the
// system's reason ("Rapport.pdf kon niet worden opgeslagen: de schijf is vol."); any other
// failure says that the PDF could not be made and points to the log, where the screen writes
// the original message.

#include "desktop/export/OntbrekendeTekens.h"
#include "localization/IAppStrings.h"

#include <exception>
#include <string>

namespace vdv {

class ExportFoutTekst {
public:
    ExportFoutTekst() = delete;

    static std::string Van(const std::exception_ptr& fout, const IAppStrings& teksten);
    // "PDF opgeslagen: <pad>", and after it which characters no font had, when any.
    static std::string Opgeslagen(const std::string& pad, const OntbrekendeTekens* ontbrekend,
                                  const IAppStrings& teksten);
};

} // namespace vdv
