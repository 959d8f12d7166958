/*
 * Fills the bundle by asking the container for each service by its interface type. The shared
 * pointers keep the services alive as long as the bundle, and its users must test a member for
 * null before calling it.
 */
#include "desktop/diensten/ChartFactory.h"

namespace vdv {

ChartFactory ChartFactory::Uit(const ServiceContainer& d)
{
    ChartFactory f;
    f.Ephemeris = d.GeefAlsEr<IEphemerisService>();
    f.Aspects = d.GeefAlsEr<IAspectEngine>();
    f.PlaneetPatroonAnalyzer = d.GeefAlsEr<IPlaneetPatroonAnalyzer>();
    f.Geo = d.GeefAlsEr<IGeoService>();
    f.Timezone = d.GeefAlsEr<ITimezoneService>();
    f.LijnBerekening = d.GeefAlsEr<ILocalSpaceLijnBerekening>();
    f.Composiet = d.GeefAlsEr<IComposietCalculator>();
    f.Syzygy = d.GeefAlsEr<IPreNatalSyzygyService>();
    f.Prenataal = d.GeefAlsEr<IPrenataleKaartService>();
    f.UurhoekAnalyse = d.GeefAlsEr<IUurhoekAnalyseService>();
    return f;
}

} // namespace vdv
