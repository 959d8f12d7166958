#pragma once

// The short theme of each life-line row, in Dutch, English, German and French: a few words
// that name what the period is about, by the kind of milestone, for some kinds by which
// one of its series it is (`ordinaal`), for a firdaria period by its ruler. "en", "de" and
// "fr" choose their language (compared exactly); every other code Dutch. A kind outside
// the table, and a firdaria ruler without a theme, give "".
//
// No state; callable from any thread.

#include "core/enums/AstroPoint.h"
#include "core/enums/MijlpaalType.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vdv {

class LevenslijnThemaContent {
public:
    LevenslijnThemaContent() = delete;

    static std::string Voor(MijlpaalType type, std::int32_t ordinaal, AstroPoint planeet, std::string_view taalCode);

    static std::string VoorNl(MijlpaalType type, std::int32_t ordinaal);
    static std::string VoorEn(MijlpaalType type, std::int32_t ordinaal);
    static std::string VoorDe(MijlpaalType type, std::int32_t ordinaal);
    static std::string VoorFr(MijlpaalType type, std::int32_t ordinaal);

    static std::string FirdariaNl(AstroPoint planeet);
    static std::string FirdariaEn(AstroPoint planeet);
    static std::string FirdariaDe(AstroPoint planeet);
    static std::string FirdariaFr(AstroPoint planeet);
};

} // namespace vdv
