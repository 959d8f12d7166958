#pragma once

// What a wheel is drawn and explained with besides its chart and display settings: the
// glyph fonts, the logger, the tooltip texts, the number format of the tooltips and the
// Ophiuchus mode. The renderer and the wheel control receive one; nothing of it is
// process-wide, so two screens in different states, or the screens before and after a
// language switch, never see each other's values. A context is immutable once handed
// out: a change (another language, reloaded fonts) is a new context given to the
// controls. Every member has a usable default, so a default context draws with the
// default typeface, logs nothing and explains in the Dutch stand-in texts.

#include "core/format/Cultuur.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/rendering/WielTeksten.h"
#include "rendering/WielLettertypen.h"

#include <memory>

namespace vdv {

struct WielContext {
    std::shared_ptr<const WielLettertypen> Lettertypen = std::make_shared<const WielLettertypen>();
    std::shared_ptr<ISternwaldLogger> Logger{std::shared_ptr<ISternwaldLogger>{}, &NullSternwaldLogger::Instance()};
    std::shared_ptr<const WielTeksten> Teksten = std::make_shared<const WielTeksten>(WielTeksten::Nederlands());
    // The numbers of the tooltips (speeds); the positions come formatted from Teksten.
    const Cultuur* Getallen = &Cultuur::Invariant();
    // "/slangendrager": the sidereal zodiac in thirteen signs with Ophiuchus.
    bool SlangendragerModus = false;
};

} // namespace vdv
