// How the main window opens the horary screen: the active chart's positions, cusps,
// aspects, angles and wheel from the chart state cache, and, read in the background before
// the screen is shown, what the judgement needs besides (UurhoekInvoer) and the pre-natal
// syzygy (the cached one, else computed).

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPreNatalSyzygyService.h"
#include "core/interfaces/IUurhoekAnalyseService.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/diensten/ChartFactory.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kaart/ChartViewModel.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"
#include "desktop/uurhoek/UurhoekInvoer.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/settings/AppSettingsService.h"

namespace vdv {

namespace {

// What the background step hands by value to the building step. Syzygy is empty when none was
// cached and none could be computed.
struct Gegevens {
    UurhoekInvoer Invoer;
    std::optional<PreNatalSyzygyResultaat> Syzygy;
};

} // namespace

// Works in two parts. Chart, cache and settings are read here first, and a missing chart or
// missing positions, houses or aspects throws straight to the caller without passing through
// mislukt. Stappen then gets two functions: one gathers the Gegevens, the other completes the
// arguments, builds the view model and reports through gebouwd or mislukt.
void UurhoekAnalyseViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging);
    const ChartFactory rekenen = ChartFactory::Uit(o.Diensten);
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities() || !o.Cache.ActieveHuizen() || !o.Cache.ActieveAspecten())
        throw ArgumentNullFout("posities");
    // The settings of the opening go first, then the current ones of the service, then defaults,
    // so the pointer is set in the fallback case too.
    const auto instellingen = o.Instellingen
                                  ? o.Instellingen
                                  : (d.Instellingen ? d.Instellingen->Huidig() : std::make_shared<const AppSettings>());

    Argumenten a;
    a.Kaart = kaart;
    a.Posities = *o.Cache.ActievePosities();
    a.Huizen = *o.Cache.ActieveHuizen();
    a.Aspecten = *o.Cache.ActieveAspecten();
    a.Asc = o.Cache.ActieveAsc();
    a.Mc = o.Cache.ActieveMc();
    a.Terug = o.Terug;
    a.Dienst = d.Uurhoek;
    if (const auto& chart = o.Cache.ActieveChartVm()) {
        a.WielData = chart->RenderData();
        a.DisplaySettings = chart->DisplaySettings();
    }
    a.ZodiacOffset = instellingen->ZodiacOffset;
    a.Zodiac = instellingen->ZodiacSysteem;
    a.Naam = o.Cache.ActievePersoonNaam();
    a.Logger = d.Logger;
    a.Heerschap = instellingen->HeersersHeerschap;
    a.Instellingen = d.Instellingen;
    a.AspectEngine = d.Aspecten ? d.Aspecten : rekenen.Aspects;
    a.Tijdzones = rekenen.Timezone;

    // Must be worked out before a is moved into the building function below. When day or night
    // cannot be decided, the chart counts as not a day chart.
    const bool dag = DagNachtBepaling::IsDagkaart(a.Posities.Vector(), o.Cache.ActieveHorizon()).value_or(false);
    auto log = NullSternwaldLogger::OfNull(d.Logger);
    // The captures are taken by value, except uitvoerder: it is held by reference and has to exist
    // until the second function has run.
    o.Stappen.Voer<Gegevens>(
        [ephemeris = rekenen.Ephemeris, syzygyDienst = rekenen.Syzygy, uurhoek = d.Uurhoek, kaart, instellingen, dag,
         log, bekend = o.Cache.LastSyzygy()](std::stop_token ct) {
            Gegevens g;
            if (ephemeris)
                g.Invoer = UurhoekInvoer::Bereken(*ephemeris, *kaart, *instellingen, uurhoek->BenodigdeVasteSterren(),
                                                  *log, ct);
            // A cached syzygy wins; the service is asked only when there is none.
            g.Syzygy = bekend;
            if (!g.Syzygy && syzygyDienst) {
                // A failure here costs the screen one longitude and nothing else.
                try {
                    g.Syzygy = syzygyDienst->Bereken(kaart->GeboorteTijdUtc, kaart->Latitude, kaart->Longitude, dag,
                                                     SyzygyOppositieRegel::IbnEzraBonatti, instellingen->ZodiacSysteem,
                                                     instellingen->Ayanamsa, instellingen->ZodiacOffset, ct);
                } catch (...) {
                    log->Fout("[SE][Uurhoek] prenatale syzygie berekenen mislukt", std::current_exception());
                }
            }
            return g;
        },
        [a = std::move(a), gebouwd, mislukt, &uitvoerder = o.Uitvoerder,
         wiel = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>()](Gegevens g) mutable {
            try {
                if (g.Invoer.Sterren) a.Sterren = std::move(*g.Invoer.Sterren);
                a.DagMomenten = g.Invoer.DagMomenten;
                a.Obliquiteit = g.Invoer.Obliquiteit;
                a.AyanamsaGraden = g.Invoer.AyanamsaGraden;
                if (g.Syzygy) a.SyzygyLengte = g.Syzygy->SignificatorLongitude;
                // This uses up a, so the function is mutable and can serve one call only.
                auto vm = Maak(std::move(a), uitvoerder);
                vm->VolgWielOmgeving(wiel);
                // Read before vm is moved: initialisers in braces run from left to right, so
                // asking for the title inside them would go through an emptied pointer.
                const QString titel = vm->SchermTitel();
                gebouwd(SchermMetTitel{std::move(vm), titel});
            } catch (...) {
                // Also reached when gebouwd itself throws.
                mislukt(std::current_exception());
            }
        },
        mislukt);
}

} // namespace vdv
