#include "core/models/uurhoek/UurhoekAnalyse.h"

#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"

#include <algorithm>

namespace vdv {

UurhoekAnalyse UurhoekAnalyse::HuizenOnvolledig(int gevraagdeHuis)
{
    UurhoekAnalyse analyse;
    analyse.RadicaliteitChecks = Lijst<RadicaliteitCheck>{
        RadicaliteitCheck{HuizenOnvolledigTekst, false, true, RadicaliteitCheckSoort::Onbekend}};
    analyse.IsRadicaal = false;
    analyse.GevraagdeHuis = gevraagdeHuis;
    analyse.OrigineelGevraagdeHuis = gevraagdeHuis;
    return analyse;
}

std::string UurhoekAnalyse::TimingIndicatieTekst(double eenheden, Modaliteit vrager, Modaliteit gevraagde)
{
    // Slowest first: fixed, then mutable, then cardinal.
    auto traagheid = [](Modaliteit m) {
        switch (m) {
        case Modaliteit::Vast:
            return 2;
        case Modaliteit::Beweeglijk:
            return 1;
        default:
            return 0;
        }
    };
    const int traagst = std::max(traagheid(vrager), traagheid(gevraagde));
    const char* eenheid = traagst == 2 ? "maanden" : traagst == 1 ? "weken" : "dagen";
    return "~" + FormatteerGetal(eenheden, "F1", Cultuur::Huidig()) + " " + eenheid;
}

} // namespace vdv
