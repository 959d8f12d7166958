#pragma once

// Reports the characters that none of the wheel's embedded fonts has, each code point once
// per reporter. The program uses one reporter for its whole run (`Programma`), so a missing
// character is logged once however many pages leave it out; a caller that wants its own
// account (a test, a separate export) gives a surface a reporter of its own.

#include "core/interfaces/ISternwaldLogger.h"

#include <memory>
#include <mutex>
#include <source_location>
#include <unordered_set>

namespace vdv {

class OntbrekendeGlyphMelder {
public:
    // The null logger until one is set.
    explicit OntbrekendeGlyphMelder(std::shared_ptr<ISternwaldLogger> logger = nullptr) : logger_(std::move(logger)) {}
    OntbrekendeGlyphMelder(const OntbrekendeGlyphMelder&) = delete;
    OntbrekendeGlyphMelder& operator=(const OntbrekendeGlyphMelder&) = delete;

    void ZetLogger(std::shared_ptr<ISternwaldLogger> logger);
    // Logs the warning for the code point the first time this reporter sees it, from the
    // caller's place; safe to call from several threads.
    void Meld(char32_t codePunt, std::source_location waar = std::source_location::current());

    // The reporter of the running program.
    static const std::shared_ptr<OntbrekendeGlyphMelder>& Programma();

private:
    std::mutex slot_;
    std::unordered_set<char32_t> gemeld_;
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
