#include "core/models/uurhoek/UurhoekAnalyse.h"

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

TimingIndicatie UurhoekAnalyse::BepaalTiming(double eenheden, Modaliteit vrager, Modaliteit gevraagde)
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
    return {eenheden, traagst == 2   ? TimingEenheid::Maanden
                      : traagst == 1 ? TimingEenheid::Weken
                                     : TimingEenheid::Dagen};
}

} // namespace vdv
