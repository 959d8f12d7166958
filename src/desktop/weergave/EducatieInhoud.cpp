#include "desktop/weergave/EducatieInhoud.h"

namespace vdv {

EducatieSecties EducatieVoorTaal(std::string_view taalCode, EducatieSecties (*nl)(), EducatieSecties (*en)(),
                                 EducatieSecties (*de)(), EducatieSecties (*fr)())
{
    if (taalCode == "en") return en();
    if (taalCode == "de") return de();
    if (taalCode == "fr") return fr();
    return nl();
}

} // namespace vdv
