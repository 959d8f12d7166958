#include "core/models/uurhoek/UurhoekAnalyse.h"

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

} // namespace vdv
