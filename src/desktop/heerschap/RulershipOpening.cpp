/*
 * Opens a rulership screen in two stages: it gathers the view model's arguments from the chart
 * state cache, then runs a cancellable step for what must be looked up or computed, and builds the
 * screen from both. The step finds whether the birth time is unknown and which syzygy applies. Its
 * result goes to the factory the caller passed, and the finished screen goes to `gebouwd`. The
 * view model also gets a callback that opens its sister screens with the same chart and way back.
 */
#include "desktop/heerschap/RulershipOpening.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPreNatalSyzygyService.h"
#include "core/settings/AppSettings.h"
#include "desktop/diensten/ChartFactory.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/kit/Scherm.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/settings/AppSettingsService.h"

namespace vdv {

namespace {

// The commands that open the screens of the family, by the screens' fixed key.
const char* CommandoVoorSleutel(const QString& sleutel)
{
    if (sleutel == QStringLiteral("Heerschap")) return "toonHeerschapCommand";
    if (sleutel == QStringLiteral("Digniteiten")) return "toonDigniteitenCommand";
    if (sleutel == QStringLiteral("Tijdsheren")) return "toonTijdsherenCommand";
    // The command name is not simply the key between "toon" and "Command", so the names are listed
    // instead of composed.
    if (sleutel == QStringLiteral("Archetypen")) return "toonArchetypenZielsevolutieCommand";
    return nullptr;
}

} // namespace

// The values fill the result by position, so their order must follow its fields.
RulershipDiensten RulershipDiensten::Uit(const ServiceContainer& diensten)
{
    const ChartFactory rekenen = ChartFactory::Uit(diensten);
    return {diensten.Geef<AppSettingsService>(),
            rekenen.PlaneetPatroonAnalyzer,
            rekenen.Ephemeris,
            rekenen.Syzygy,
            diensten.GeefAlsEr<IPersonRepository>(),
            diensten.GeefAlsEr<ISternwaldLogger>()};
}

// A missing chart, positions or houses throws straight to the caller; `mislukt` hears only of
// failures from the step onwards.
void OpenRulershipScherm(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt, RulershipFabriek maak)
{
    const RulershipDiensten d = RulershipDiensten::Uit(o.Diensten);
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities() || !o.Cache.ActieveHuizen()) throw ArgumentNullFout("posities");

    RulershipBaseViewModel::Argumenten a(o.Cache.ActieveHorizon());
    a.Kaart = o.Kaart;
    a.Posities = *o.Cache.ActievePosities();
    a.Huizen = *o.Cache.ActieveHuizen();
    a.Analyzer = d.Analyzer;
    a.Cache = &o.Cache;
    a.Instellingen = d.Instellingen;
    a.Terug = o.Terug;
    a.Naam = o.Cache.ActievePersoonNaam();
    if (const auto chart = o.Cache.ActieveWiel()) a.WielData = chart->RenderData;
    a.DisplaySettings = std::make_shared<const ChartDisplaySettings>(o.Venster.WielWeergave());
    a.Logger = d.Logger;
    a.Dialogen = &o.Dialogen;
    // Holds the chart by shared pointer but the window by reference, so the window must outlive
    // the screen. An unknown key opens nothing.
    a.Navigeer = [&venster = o.Venster, bewijs = o.Kaart, terug = o.Terug](const QString& scherm) {
        if (const char* commando = CommandoVoorSleutel(scherm)) venster.Open(commando, bewijs, terug);
    };

    // Read before `a` is moved into the closure below. An undecided sect counts as night here.
    const bool dag = DagNachtBepaling::IsDagkaart(a.Posities.Vector(), a.Horizon).value_or(false);
    const auto instellingen = o.Instellingen ? o.Instellingen : d.Instellingen->Huidig();
    o.Stappen.Voer<RulershipOpeningsGegevens>(
        [d, kaart, dag, instellingen, bekend = o.Cache.LastSyzygy()](std::stop_token ct) {
            RulershipOpeningsGegevens g;
            // Without a repository, a positive person id or a stored person, the flag keeps its
            // default.
            if (d.Personen && kaart->PersoonId > 0)
                if (const auto p = d.Personen->GetById(kaart->PersoonId, ct)) g.TijdOnbekend = p->IsTijdOnbekend;
            g.Syzygy = bekend;
            // A syzygy already in the cache wins; a composite gets no computed one.
            if (!g.Syzygy && d.Syzygy && kaart->Type != ChartType::Composiet) {
                const AlmutenInstellingen almuten =
                    instellingen->HeersersDigniteiten && instellingen->HeersersDigniteiten->Almuten
                        ? *instellingen->HeersersDigniteiten->Almuten
                        : AlmutenInstellingen{};
                // An unset option counts as on: only an explicit false skips the computation.
                if (!almuten.GebruikExacteSyzygy || *almuten.GebruikExacteSyzygy)
                    g.Syzygy = d.Syzygy->Bereken(kaart->GeboorteTijdUtc, kaart->Latitude, kaart->Longitude, dag,
                                                 almuten.OppositieRegel, instellingen->ZodiacSysteem,
                                                 instellingen->Ayanamsa, instellingen->ZodiacOffset, ct);
            }
            return g;
        },
        [a = std::move(a), d, gebouwd, mislukt, maak = std::move(maak), &uitvoerder = o.Uitvoerder,
         wiel = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>()](RulershipOpeningsGegevens g) mutable {
            // Also catches what `gebouwd` throws, so a failure while showing the screen reaches
            // `mislukt` too.
            try {
                a.TijdOnbekend = g.TijdOnbekend;
                // Moves the captured arguments out, so this closure can build only one screen.
                auto vm = maak(std::move(a), d, std::move(g), uitvoerder);
                vm->VolgWielOmgeving(wiel);
                const QString titel = vm->SchermTitel();
                gebouwd({vm, titel});
            } catch (...) {
                mislukt(std::current_exception());
            }
        },
        mislukt);
}

} // namespace vdv
