#include "core/kaarttijd/WandklokOplossing.h"

namespace vdv {

namespace {

DateTime Onbepaald(const DateTime& d)
{
    return d.SpecifyKind(DateTimeKind::Unspecified);
}

} // namespace

bool WandklokOplossing::DagOvergeslagen() const
{
    return Soort == WandklokSoort::Overgeslagen && Genomen.Wandklok - Wandklok >= TimeSpan::FromDays(1);
}

WandklokOplossing WandklokOplossing::Bepaal(const KaartTijdzone& zone, const DateTime& wandklok)
{
    const DateTime klok = Onbepaald(wandklok);
    WandklokOplossing uit;
    uit.Wandklok = klok;
    uit.Moment = zone.NaarUtc(klok);
    uit.Genomen = zone.NaarKaartTijd(uit.Moment);
    if (zone.Modus() != KaartTijdzoneModus::Zone || uit.Genomen.AlleenUtc) return uit;

    if (uit.Genomen.Wandklok != klok) {
        uit.Soort = WandklokSoort::Overgeslagen;
        return uit;
    }
    // A fold: the offset after the instant is smaller, and the wall time read with that
    // offset is an instant that the zone shows with the same wall time. Changes of the clocks
    // lie far more than a day apart, so the offset a day later is the one after the change.
    const KaartTijd dagLater = zone.NaarKaartTijd(uit.Moment.AddDays(1));
    if (dagLater.Offset < uit.Genomen.Offset) {
        const DateTimeOffset ander(klok - dagLater.Offset, TimeSpan::Zero());
        const KaartTijd anderGetoond = zone.NaarKaartTijd(ander);
        if (anderGetoond.Wandklok == klok && anderGetoond.Offset == dagLater.Offset) {
            uit.Soort = WandklokSoort::Dubbel;
            uit.Later = anderGetoond;
        }
    }
    return uit;
}

} // namespace vdv
