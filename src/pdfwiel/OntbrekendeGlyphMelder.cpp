/*
 * Logs a warning the first time a reporter meets a code point; one lock guards both the set of
 * reported code points and the logger.
 */
#include "pdfwiel/OntbrekendeGlyphMelder.h"

#include "core/interfaces/NullSternwaldLogger.h"

#include <cstdio>
#include <string>

namespace vdv {

void OntbrekendeGlyphMelder::ZetLogger(std::shared_ptr<ISternwaldLogger> logger)
{
    std::lock_guard lock(slot_);
    logger_ = std::move(logger);
}

void OntbrekendeGlyphMelder::Meld(char32_t codePunt, std::source_location waar)
{
    std::shared_ptr<ISternwaldLogger> logger;
    {
        std::lock_guard lock(slot_);
        if (!gemeld_.insert(codePunt).second) return;
        // This copy keeps the logger alive after the lock is released, even if ZetLogger replaces
        // it meanwhile, so logging never holds the lock.
        logger = logger_;
    }
    // U+41 is padded to 0041 and U+1F600 keeps its five digits.
    char hex[16];
    std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(codePunt));
    ISternwaldLogger& doel = logger ? *logger : NullSternwaldLogger::Instance();
    doel.Waarschuwing(std::string("[ParvekPdf] Geen glyph voor U+") + hex +
                          " in de embedded fonts \u2014 teken weggelaten uit de PDF",
                      waar);
}

const std::shared_ptr<OntbrekendeGlyphMelder>& OntbrekendeGlyphMelder::Programma()
{
    static const auto melder = std::make_shared<OntbrekendeGlyphMelder>();
    return melder;
}

} // namespace vdv
