#include "desktop/heerschap/TijdsherenViewModel.h"

#include "core/base/Fouten.h"
#include "core/calculation/EssentieleDigniteiten.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/settings/AppSettings.h"
#include "core/utilities/HoekWiskunde.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/heerschap/HeersersEducatieContent.h"
#include "desktop/heerschap/RulershipOpening.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/QmlGrens.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/scherm/IHoofdvenster.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/KlassiekeInterpretatieService.h"
#include "services/settings/AppSettingsService.h"
#include "services/tijdsheren/AgesOfManService.h"
#include "services/tijdsheren/BonificatieService.h"
#include "services/tijdsheren/ChronocratorService.h"
#include "services/tijdsheren/CircumambulatieService.h"
#include "services/tijdsheren/DecennialsService.h"
#include "services/tijdsheren/DoryphorieService.h"
#include "services/tijdsheren/FirdariaService.h"
#include "services/tijdsheren/ProfectiesService.h"
#include "services/tijdsheren/QuartersOfMoonService.h"
#include "services/tijdsheren/SectService.h"
#include "services/tijdsheren/TripliciteitTijdsherenService.h"
#include "services/tijdsheren/ZodiacalReleasingService.h"

#include <algorithm>
#include <cmath>
#include <mutex>

namespace vdv {

namespace {

const QString streep = QStringLiteral("\u2014");

QString PuntNaamVan(AstroPoint punt, const IAppStrings& t)
{
    return QTekst(AstroTeksten::PuntNaam(punt, t));
}

QString PuntNaamVan(const std::optional<AstroPoint>& punt, const IAppStrings& t)
{
    return punt ? PuntNaamVan(*punt, t) : streep;
}

// The date of a universal moment on the chart's wall clock.
QString ZoneDatum(const KaartTijdzone& zone, DateTime utc, std::string_view formaat)
{
    return QTekst(FormatteerDatum(zone.WandklokVanUtc(utc), formaat));
}

bool BevatMoment(DateTime start, DateTime eind, DateTime moment)
{
    return start.Ticks() <= moment.Ticks() && moment.Ticks() < eind.Ticks();
}

} // namespace

// What one run hands back; the texts are made on the user-interface thread.
struct TijdsherenViewModel::Uitkomst {
    DateTime Referentie;
    std::vector<HuisHeerserRijHellenistisch> Huizen;
    std::optional<SectSamenvatting> Sect;
    std::vector<BonificatieResultaat> Bonificatie;
    std::vector<DoryphorieResultaat> Doryphorie;
    ProfectieResultaat Profectie;
    Chronocrator ChronoGeboorte;
    Chronocrator ChronoHuidig;
    std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> GeboorteMomenten;
    std::optional<TripliciteitTijdsheerResultaat> Tripl;
    std::shared_ptr<const std::vector<ZRPeriode>> Zr;
    std::vector<AgeOfMan> Leeftijden;
    std::vector<FirdariaPeriode> Firdaria;
    std::vector<Decennial> Decennials;
    std::vector<AstroPoint> OntbrekendVoorDecennials;
    std::vector<MaanKwartaal> Kwartalen;
    std::vector<CircumambulatiePeriode> Circum;
    std::optional<LevensduurResultaat> Levensduur;
    std::optional<double> Ayanamsa; // fetched by this run
    HierarchieUitkomst Hierarchie;
};

void TijdsherenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    OpenRulershipScherm(
        o, std::move(gebouwd), std::move(mislukt),
        [](Argumenten a, const RulershipDiensten& d, RulershipOpeningsGegevens g,
           ITaakUitvoerder& uitvoerder) -> std::shared_ptr<RulershipBaseViewModel> {
            Eigen eigen;
            eigen.Ephemeris = d.Ephemeris;
            eigen.Syzygy = std::move(g.Syzygy);
            if (d.Ephemeris) {
                const DateTimeOffset geboorte = a.Kaart->Kaart()->GeboorteTijdUtc;
                // Asked each time: a change of the ayanamsa in the settings counts at once.
                eigen.Ayanamsa = [efemeris = d.Ephemeris, instellingen = d.Instellingen, geboorte] {
                    return efemeris->BerekenAyanamsaGraden(geboorte, instellingen->Huidig()->Ayanamsa);
                };
                // The true solar arc needs a year of the Sun's motion from the ephemeris: worked
                // out once, on the worker of the first computation that asks for it.
                auto sleutel = std::make_shared<std::function<double(double)>>();
                auto eenmaal = std::make_shared<std::once_flag>();
                eigen.PlacidusSleutel = [efemeris = d.Ephemeris, geboorte, sleutel, eenmaal](double boog) {
                    std::call_once(*eenmaal, [&] { *sleutel = efemeris->BerekenWareZonneboogSleutel(geboorte); });
                    return (*sleutel)(boog);
                };
            }
            return MaakScherm<TijdsherenViewModel>(std::move(a), std::move(eigen), uitvoerder);
        });
}

TijdsherenViewModel::TijdsherenViewModel(Argumenten a, Eigen eigen, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : RulershipBaseViewModel(std::move(a), "Tijdsheren", HierarchieLensModus::Hellenistisch, uitvoerder, ouder),
      eigen_(std::move(eigen)), zone_(KaartTijdzoneBron::Voor(*Kaart()->Kaart())), huisHeersers_(new WaardeLijst(this)),
      sectRijen_(new WaardeLijst(this)), bonificatieRijen_(new WaardeLijst(this)),
      doryphorieRijen_(new WaardeLijst(this)), zrL1_(new WaardeLijst(this)), zrL2_(new WaardeLijst(this)),
      zrL3_(new WaardeLijst(this)), agesOfMan_(new WaardeLijst(this)), firdaria_(new WaardeLijst(this)),
      decennials_(new WaardeLijst(this)), kwartalen_(new WaardeLijst(this)), circumPerioden_(new WaardeLijst(this)),
      educatie_(new EducatieNiveaus(this))
{
    sectLight_ = chronoGeboorte_ = chronoHuidig_ = streep;
    for (QString& s : profectie_) s = streep;
    for (QString& s : tripl_) s = streep;
    for (QString& s : zrActief_) s = streep;

    simulatieTimer_.setSingleShot(true);
    simulatieTimer_.setInterval(SimulatieWachtMs);
    connect(&simulatieTimer_, &QTimer::timeout, this, [this] {
        AanDeGrens([this] { TriggerHerberekening(); },
                   [this](std::exception_ptr f) { MeldFout(Log(), "[Tijdsheren] Herberekenen mislukt", f); });
    });
    connect(this, &TijdsherenViewModel::optiesTijdsherenChanged, this, &TijdsherenViewModel::sectAggregaatChanged);
    resetCommand_ = new Command([this](const QVariant&) { ResetSimulatieDatum(); }, this);

    simulatieDatum_ = ZoneVandaag();
    // The bounds follow the zodiac of the program's settings; a preset does not change it.
    circumZodiak_ = Instellingen()->Huidig()->ZodiacSysteem == ZodiacSystem::Siderisch ? GrensZodiak::Siderisch
                                                                                       : GrensZodiak::Tropisch;
    LeesOpties(HuidigeSchermInstellingen());
    VulEducatieIn();
    VulStromingsgeschiedenisIn();
    TriggerHerberekening();
}

TijdsherenViewModel::~TijdsherenViewModel() = default;

QString TijdsherenViewModel::TitelPrefix() const
{
    return QTekst(Teksten().MenuTijdsheren());
}

void TijdsherenViewModel::LeesOpties(const HeersersInstellingen& h)
{
    opties_ = h.Tijdsheren.value_or(TijdsherenInstellingen{});
    levensduur_ = h.Evolutionair ? h.Evolutionair->TripliciteitLevensduurJaren
                                 : EvolutionaireInstellingen{}.TripliciteitLevensduurJaren;
    toonAgesOfMan_ = opties_.AgesOfManTonen;
    toonFirdaria_ = opties_.FirdariaTonen;
    toonDecennials_ = opties_.DecennialsTonen;
    toonMaanFases_ = opties_.QuartersOfMoonTonen;
    circumMaxLeeftijd_ = opties_.CircumambulatieMaxLeeftijd;
}

void TijdsherenViewModel::NaPresetGeladen(const HeersersInstellingen& h)
{
    // The preset's record is written whole by the base after this; here only the mirrors.
    LeesOpties(h);
    if (!opties_.ToonSekteTab && ActieveTabIndex() == SekteTab) SetActieveTabIndex(0);
    emit optiesTijdsherenChanged();
}

void TijdsherenViewModel::Dispose(bool disposing)
{
    if (disposing) simulatieTimer_.stop();
    RulershipBaseViewModel::Dispose(disposing);
}

void TijdsherenViewModel::OnLanguageChanged()
{
    RulershipBaseViewModel::OnLanguageChanged();
    VulEducatieIn();
    VulStromingsgeschiedenisIn();
}

void TijdsherenViewModel::VulEducatieIn()
{
    const std::string taal = LocalizationService::Instance().LanguageCode();
    educatie_->Vul(HeersersEducatieContent::Filter(HeersersEducatieContent::Astroloog(taal),
                                                   HeersersEducatieContent::AstroloogTijdsherenPosities()),
                   HeersersEducatieContent::Filter(HeersersEducatieContent::Beginner(taal),
                                                   HeersersEducatieContent::BeginnerTijdsherenPosities()));
}

// ---- The simulation date ---------------------------------------------------------------------

DateTimeOffset TijdsherenViewModel::Nu() const
{
    return eigen_.Nu ? eigen_.Nu() : DateTimeOffset::UtcNow();
}

QDate TijdsherenViewModel::ZoneVandaag() const
{
    const DateTime klok = zone_.NaarKaartTijd(Nu()).Wandklok;
    return QDate(klok.Year(), klok.Month(), klok.Day());
}

void TijdsherenViewModel::SetSimulatieDatum(const QDate& datum)
{
    if (!datum.isValid() || datum == simulatieDatum_) return;
    simulatieDatum_ = datum;
    emit simulatieDatumChanged();
    simulatieTimer_.start();
}

bool TijdsherenViewModel::HeeftSimulatieDatum() const
{
    return simulatieDatum_ != ZoneVandaag();
}

DateTimeOffset TijdsherenViewModel::HuidigSimulatieMoment() const
{
    const DateTime datum(simulatieDatum_.year(), simulatieDatum_.month(), simulatieDatum_.day());
    return zone_.VerschuifNaarLokaleDatum(datum, Nu()).ToUniversalTime();
}

QDateTime TijdsherenViewModel::ZrReferentieDatum() const
{
    const std::int64_t ms = (HuidigSimulatieMoment().UtcTicks() - DateTime::UnixEpochTicks) / 10'000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// ---- The computation ---------------------------------------------------------------------------

void TijdsherenViewModel::Herbereken()
{
    const Radix& radix = *Kaart()->Kaart();
    const DateTimeOffset geboorte = radix.GeboorteTijdUtc;
    const DateTimeOffset referentie = HuidigSimulatieMoment();
    const HeersersInstellingen resolver = MaakResolver();

    struct Invoer {
        Lijst<PuntPositie> Posities;
        Lijst<HuisCusp> Huizen;
        bool IsDag = false;
        bool IsDagVoorLoten = false;
        bool SectBekend = false;
        HeersersInstellingen Resolver;
        TijdsherenInstellingen Opties;
        double Levensduur = 90.0;
        bool ToonLeeftijden = false, ToonFirdaria = false, ToonDecennials = false, ToonKwartalen = false;
        DateTimeOffset Geboorte;
        DateTimeOffset Referentie;
        KaartTijdzone Zone;
        GeoLocation Plaats;
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::optional<PlanetaireUrenBerekening::PlanetaireDagMomenten> GeboorteMomenten;
        std::function<DateTimeOffset()> Nu;
        std::shared_ptr<ISternwaldLogger> Logger;
        HierarchieInvoer Hierarchie;
        // Circumambulation.
        double Ascendant = 0.0, Midhemel = 0.0;
        int SyzygyType = 0;
        bool Siderisch = false;
        double ZodiacOffset = 0.0;
        GrensZodiak Zodiak = GrensZodiak::Tropisch;
        std::optional<double> Ayanamsa;
        std::function<double()> AyanamsaBron;
        BoogNaarJarenFunctie PlacidusSleutel;
        double MaxLeeftijd = 90.0;
    };
    Invoer in{Posities(),
              Huizen(),
              IsDagKaart(),
              IsDagVoorLoten(),
              !SectOnbekend(),
              resolver,
              opties_,
              levensduur_,
              toonAgesOfMan_,
              toonFirdaria_,
              toonDecennials_,
              toonMaanFases_,
              geboorte,
              referentie,
              zone_,
              GeoLocation{radix.Latitude, radix.Longitude, radix.Hoogte, std::nullopt},
              eigen_.Ephemeris,
              geboorteMomenten_,
              eigen_.Nu,
              Logger(),
              MaakHierarchieInvoer()};
    {
        // The chart's angles as the chart screen has them, else the cusps of houses 1 and 10.
        in.Ascendant = Cache().ActieveAsc();
        in.Midhemel = Cache().ActieveMc();
        if (in.Ascendant == 0.0 && in.Midhemel == 0.0) {
            for (const HuisCusp& c : Huizen()) {
                if (c.Huis == 1) in.Ascendant = c.Longitude;
                if (c.Huis == 10) in.Midhemel = c.Longitude;
            }
        }
        const auto& syzygy = eigen_.Syzygy ? eigen_.Syzygy : Cache().LastSyzygy();
        if (syzygy) in.SyzygyType = static_cast<int>(syzygy->Type);
        const auto s = Instellingen()->Huidig();
        in.Siderisch = s->ZodiacSysteem == ZodiacSystem::Siderisch;
        in.ZodiacOffset = s->ZodiacOffset;
        in.Zodiak = circumZodiak_;
        in.Ayanamsa = ayanamsa_;
        in.AyanamsaBron = eigen_.Ayanamsa;
        in.PlacidusSleutel = BoogNaarJarenFunctie(eigen_.PlacidusSleutel);
        in.MaxLeeftijd = circumMaxLeeftijd_;
    }

    StartBerekening<Uitkomst>(
        [in = std::move(in)](std::stop_token ct) {
            Uitkomst u;
            const auto& posities = in.Posities.Vector();
            std::vector<HuisCusp> cusps = in.Huizen.Vector();
            std::stable_sort(cusps.begin(), cusps.end(),
                             [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; });
            const DateTime geboorteUtc = in.Geboorte.UtcDateTime();
            const DateTime referentieUtc = in.Referentie.UtcDateTime();
            u.Referentie = referentieUtc;
            const bool moderne = in.Resolver.Essentieel && in.Resolver.Essentieel->GebruikModerneHeersers;

            // The house rulers, each with the sect its ruler has in this chart.
            for (const HuisCusp& c : cusps) {
                const auto index = HoekWiskunde::TekenIndex(c.Longitude).value_or(0);
                const auto teken = static_cast<Zodiac>(index);
                const auto heerser = EssentieleDigniteiten::TraditioneleHeerser(teken);
                const auto modern = moderne ? EssentieleDigniteiten::ModerneHeerser(teken) : std::nullopt;
                const SectStatus sect = heerser && in.SectBekend ? SectService::StatusVan(*heerser, in.IsDag, posities)
                                                                 : SectStatus::Neutraal;
                u.Huizen.emplace_back(c.Huis, c.Longitude, teken, heerser, modern, std::nullopt, sect, std::nullopt,
                                      false, false);
            }

            if (in.SectBekend) {
                u.Sect = SectService(in.Logger).Bereken(posities, in.IsDag, in.Opties.SectLightOverride, cusps);
                const EssentieeleInstellingen e = in.Resolver.Essentieel.value_or(EssentieeleInstellingen{});
                u.Bonificatie =
                    BonificatieService(in.Logger).Bereken(posities, in.IsDag, u.Sect, e.AspectOrb, e.VazudOrbKolom);
            }
            u.Doryphorie = DoryphorieService(in.Logger).Bereken(posities, in.IsDag);
            u.Profectie = ProfectiesService(in.Logger).Bereken(geboorteUtc, cusps, in.Resolver, referentieUtc,
                                                               in.Opties.Profecties, in.Opties.ProfectiesHuisSysteem);

            // The chronocrators: the planetary day from sunrise where the ephemeris finds one.
            const ChronocratorService chrono(in.Logger);
            if (in.Ephemeris) {
                u.GeboorteMomenten = in.GeboorteMomenten;
                if (!u.GeboorteMomenten)
                    u.GeboorteMomenten =
                        ChronocratorService::HaalPlanetaireDagMomenten(*in.Ephemeris, in.Geboorte, in.Plaats, ct);
                if (ct.stop_requested()) return u;
                const auto vandaag =
                    ChronocratorService::HaalPlanetaireDagMomenten(*in.Ephemeris, in.Referentie, in.Plaats, ct);
                u.ChronoGeboorte = chrono.Bereken(in.Geboorte, *u.GeboorteMomenten, 0, in.Plaats.Longitude);
                u.ChronoHuidig = chrono.Bereken(in.Referentie, vandaag, 0, in.Plaats.Longitude);
            } else {
                u.ChronoGeboorte = ChronocratorService::BerekenVoorKalenderdag(in.Zone.WandklokVanUtc(geboorteUtc));
                u.ChronoHuidig = ChronocratorService::BerekenVoorKalenderdag(in.Zone.WandklokVanUtc(referentieUtc));
            }
            if (ct.stop_requested()) return u;

            if (in.SectBekend) {
                u.Tripl = TripliciteitTijdsherenService(in.Logger).Bereken(posities, cusps, in.IsDag, geboorteUtc,
                                                                           referentieUtc, in.Levensduur);
                const ZodiacalReleasingService zr(in.Logger);
                const double lot =
                    ZodiacalReleasingService::BerekenLotLongitude(posities, cusps, in.IsDagVoorLoten, in.Opties.ZRBron);
                u.Zr = std::make_shared<const std::vector<ZRPeriode>>(zr.Bereken(
                    geboorteUtc, referentieUtc.AddYears(20), in.Opties.ZRNiveauDiepte, in.Opties.ZRLBOpL3L4, lot));
            }
            if (in.ToonLeeftijden) u.Leeftijden = AgesOfManService(in.Logger).Bereken(geboorteUtc, referentieUtc);
            if (in.ToonFirdaria && in.SectBekend)
                u.Firdaria = FirdariaService(in.Logger).Bereken(geboorteUtc, in.IsDag, referentieUtc.AddYears(5));
            if (in.ToonDecennials && in.SectBekend) {
                u.OntbrekendVoorDecennials = DecennialsService::OntbrekendePlaneten(posities);
                const DecennialsKlok klok = in.Opties.DecennialsKlok == DecennialsKlok::DavuviDertigDagen
                                                ? DecennialsKlok::DavuviDertigDagen
                                                : DecennialsKlok::TropischeMaand;
                u.Decennials =
                    DecennialsService(in.Logger).Bereken(in.IsDag ? AstroPoint::Zon : AstroPoint::Maan, posities,
                                                         geboorteUtc, referentieUtc.AddMonths(60), klok);
            }
            if (in.ToonKwartalen) {
                std::function<DateTime()> klok;
                if (in.Nu) klok = [nu = in.Nu] { return nu().UtcDateTime(); };
                u.Kwartalen = QuartersOfMoonService(klok).Bereken(geboorteUtc, referentieUtc);
            }
            // Circumambulation: Chaldean bounds and the length of life need the sect; so do the lots.
            const auto& o = in.Opties;
            if (o.CircumambulatieTonen &&
                (in.SectBekend || (o.CircumambulatieGrenzen != TermenSysteem::Chaldeeuws &&
                                   o.CircumambulatieModus != CircumambulatieModus::Levensduur))) {
                double ayanamsa = in.Ayanamsa.value_or(0.0);
                if ((in.Siderisch || in.Zodiak == GrensZodiak::Siderisch) && !in.Ayanamsa) {
                    ayanamsa = in.AyanamsaBron ? in.AyanamsaBron() : 0.0;
                    u.Ayanamsa = ayanamsa;
                }
                const double kaartAyanamsa = in.Siderisch ? ayanamsa : 0.0;
                std::vector<CircumambulatieLoslater> loslaters;
                for (const auto& lid : LedenVan<CircumambulatieLoslater>()) {
                    const auto& lijst = o.CircumambulatieLoslaters;
                    if (std::find(lijst.begin(), lijst.end(), lid.Waarde) == lijst.end()) continue;
                    const bool lot = lid.Waarde == CircumambulatieLoslater::LotVanFortuin ||
                                     lid.Waarde == CircumambulatieLoslater::LotVanGeest;
                    if (!lot || in.SectBekend) loslaters.push_back(lid.Waarde);
                }
                CircumambulatieOpties opties;
                opties.Loslaters = loslaters;
                opties.Grenzen = o.CircumambulatieGrenzen;
                opties.Sleutel = o.CircumambulatieSleutel;
                opties.Coordinaat = o.CircumambulatieCoordinaat;
                opties.Stralen = o.CircumambulatieStralen;
                opties.Zodiak = in.Zodiak;
                opties.Modus = o.CircumambulatieModus;
                opties.ToonPartners = o.CircumambulatieToonPartners;
                opties.MaxLeeftijd = in.MaxLeeftijd > 0.0 ? in.MaxLeeftijd : 90.0;
                opties.Ayanamsha = in.Zodiak == GrensZodiak::Siderisch ? ayanamsa : 0.0;
                opties.ToonGenesteRonden = o.CircumambulatieToonGenesteRonden;
                opties.PlacidusSleutel = in.PlacidusSleutel;
                const CircumambulatieService circum(in.Logger);
                if (o.CircumambulatieModus == CircumambulatieModus::Levensduur) {
                    u.Levensduur = circum.BepaalLevensduur(posities, in.Geboorte, in.IsDag, in.IsDagVoorLoten, cusps,
                                                           in.SyzygyType, in.Ascendant, in.Midhemel, in.Plaats.Latitude,
                                                           kaartAyanamsa, in.ZodiacOffset, opties);
                    if (u.Levensduur->LevensduurJaren)
                        opties.MaxLeeftijd =
                            std::min(opties.MaxLeeftijd, std::ceil(*u.Levensduur->LevensduurJaren) + 1.0);
                    opties.Loslaters = std::vector<CircumambulatieLoslater>{u.Levensduur->Hyleg.AlsLoslater};
                }
                u.Circum =
                    circum.Bereken(posities, in.Geboorte, in.IsDag, in.IsDagVoorLoten, opties, referentieUtc,
                                   in.Ascendant, in.Midhemel, in.Plaats.Latitude, kaartAyanamsa, in.ZodiacOffset);
            }
            if (ct.stop_requested()) return u;
            u.Hierarchie = BerekenHierarchie(in.Hierarchie);
            return u;
        },
        [this](Uitkomst u) { ToonUitkomst(std::move(u)); });
}

void TijdsherenViewModel::ToonUitkomst(Uitkomst u)
{
    const IAppStrings& t = Teksten();
    const std::string taal = LocalizationService::Instance().LanguageCode();
    const KlassiekeInterpretatieService duiding;
    const auto& posities = Posities().Vector();
    std::vector<HuisCusp> cusps = Huizen().Vector();
    std::stable_sort(cusps.begin(), cusps.end(), [](const HuisCusp& a, const HuisCusp& b) { return a.Huis < b.Huis; });
    referentieUtc_ = u.Referentie;
    if (u.GeboorteMomenten) geboorteMomenten_ = u.GeboorteMomenten;

    std::vector<HuisHeerserHellenistischDisplayRij> huizen;
    for (const HuisHeerserRijHellenistisch& r : u.Huizen) {
        HuisHeerserHellenistischDisplayRij rij(r, GekozenDecanaten(), t);
        if (r.KlassiekHeerser) {
            if (const auto pos = PuntPositieExtensions::FindByPunt(posities, *r.KlassiekHeerser)) {
                const auto teken = static_cast<Zodiac>(HoekWiskunde::TekenIndex(pos->Longitude).value_or(0));
                rij.Interpretatie = QTekst(duiding.InterpreteerHuisHeerser(
                    r.HuisNummer, *r.KlassiekHeerser, teken,
                    HuisHeerschappij::BepaalHuis(cusps, nullptr, pos->Longitude), taal));
                rij.HeerserIsRetrograde = pos->Beweging() == MotionType::Retrograde;
            }
        }
        huizen.push_back(std::move(rij));
    }

    sectLight_ = streep;
    sectAggregaat_ = u.Sect ? std::optional(SectAggregaat::Van(*u.Sect)) : std::nullopt;
    std::vector<SectPlanetDisplayRij> sect;
    if (u.Sect) {
        sectLight_ = PuntNaamVan(u.Sect->SectLight, t) + QStringLiteral(" (") +
                     QTekst(IsDagKaart() ? t.SekteDag() : t.SekteNacht()) + QStringLiteral(")");
        for (const SectPlanetStatus& s : u.Sect->Planeten) {
            SectPlanetDisplayRij rij(s, t);
            // A point of neither sect (the outer planets, the angles) gets no reading: the
            // readings speak of a planet in or against the sect.
            if (s.Status != SectStatus::Neutraal)
                rij.Interpretatie = QTekst(
                    duiding.InterpreteerSect(s.Punt, IsDagKaart(), s.Status == SectStatus::InSekte, s.IsHayyiz, taal));
            sect.push_back(std::move(rij));
        }
    }
    std::vector<BonificatieDisplayRij> bonificatie;
    for (const BonificatieResultaat& b : u.Bonificatie) {
        BonificatieDisplayRij rij(b, t);
        rij.Interpretatie = QTekst(duiding.InterpreteerBonificatie(b.Punt, b.Score, taal));
        bonificatie.push_back(std::move(rij));
    }
    std::vector<DoryphorieDisplayRij> doryphorie;
    for (const DoryphorieResultaat& d : u.Doryphorie) doryphorie.emplace_back(d, t);

    const ProfectieResultaat& p = u.Profectie;
    profectiesIsQuadrant_ = opties_.ProfectiesHuisSysteem == ProfectiesSysteem::QuadrantModernExperimenteel;
    const auto huis = [](const std::optional<std::int32_t>& h) {
        return h ? QStringLiteral("H") + QString::number(*h) : streep;
    };
    profectie_[0] = QTekst(FormatteerGetal(std::int64_t{p.Leeftijdsjaar}));
    profectie_[1] = huis(p.GeprofectedHuisJaar);
    profectie_[2] = PuntNaamVan(p.JaarHeerser, t);
    profectie_[3] = huis(p.GeprofectedHuisMaand);
    profectie_[4] = p.GeprofectedHuisMaand ? PuntNaamVan(p.MaandHeerser, t) : streep;
    profectie_[5] = huis(p.GeprofectedHuisDag);
    profectie_[6] = p.GeprofectedHuisDag ? PuntNaamVan(p.DagHeerser, t) : streep;

    chronoGeboorte_ = PuntNaamVan(u.ChronoGeboorte.UurHeerser, t) + QStringLiteral(" / ") +
                      PuntNaamVan(u.ChronoGeboorte.DagHeerser, t);
    chronoHuidig_ =
        PuntNaamVan(u.ChronoHuidig.UurHeerser, t) + QStringLiteral(" / ") + PuntNaamVan(u.ChronoHuidig.DagHeerser, t);

    for (QString& s : tripl_) s = streep;
    if (u.Tripl) {
        tripl_[0] = PuntNaamVan(u.Tripl->Primair, t);
        tripl_[1] = PuntNaamVan(u.Tripl->Secundair, t);
        tripl_[2] = PuntNaamVan(u.Tripl->Participerend, t);
        tripl_[3] = TriplPeriodeNaam(u.Tripl->ActievePeriode) + QTekst(AstroTeksten::DubbelePunt(t)) +
                    PuntNaamVan(u.Tripl->ActievePlaneet, t);
    }

    // Zodiacal releasing.
    zrRaw_ = u.Zr;
    for (QString& s : zrActief_) s = streep;
    std::vector<ZRPeriodeDisplayRij> zr;
    if (u.Zr) {
        const auto& lijn = *u.Zr;
        for (std::size_t i = 0; i < lijn.size() && i < static_cast<std::size_t>(ZrRijenMax); ++i) {
            ZRPeriodeDisplayRij rij(lijn[i], u.Referentie, zone_, t);
            rij.Interpretatie = QTekst(duiding.InterpreteerReleasingPeriode(
                lijn[i].Teken, lijn[i].Heerser, rij.IsActief, lijn[i].IsLoosingOfBond, taal));
            zr.push_back(std::move(rij));
        }
        std::optional<ZRPeriode> niveau = ZodiacalReleasingService::ZoekActievePeriode(lijn, u.Referentie);
        for (QString& tekst : zrActief_) {
            if (!niveau) break;
            tekst = FormatZRPeriode(*niveau);
            const auto& sub = niveau->SubPeriodes.Vector();
            niveau = ZodiacalReleasingService::ZoekActievePeriode(sub, u.Referentie);
        }
    }

    std::vector<AgeOfManDisplayRij> leeftijden;
    for (const AgeOfMan& a : u.Leeftijden) leeftijden.emplace_back(a, t);
    const auto periode = [&](AstroPoint punt, DateTime start, DateTime eind, std::string_view formaat) {
        return TijdsherenPeriodeRij{PuntNaamVan(punt, t), ZoneDatum(zone_, start, formaat),
                                    ZoneDatum(zone_, eind, formaat), BevatMoment(start, eind, u.Referentie)};
    };
    std::vector<TijdsherenPeriodeRij> firdaria;
    const std::string datum = DatumOpmaak::DatumPatroon(Cultuur::Huidig());
    for (const FirdariaPeriode& f : u.Firdaria) firdaria.push_back(periode(f.Planeet, f.Start, f.Eind, datum));
    std::vector<TijdsherenPeriodeRij> decennials;
    for (std::size_t i = 0; i < u.Decennials.size() && i < static_cast<std::size_t>(DecennialsRijenMax); ++i)
        decennials.push_back(periode(u.Decennials[i].Planeet, u.Decennials[i].Start, u.Decennials[i].Eind, "yyyy-MM"));
    decennialsMelding_.clear();
    if (!u.OntbrekendVoorDecennials.empty()) {
        std::string namen;
        for (AstroPoint punt : u.OntbrekendVoorDecennials)
            namen += (namen.empty() ? "" : ", ") + AstroTeksten::PuntNaam(punt, t);
        decennialsMelding_ = QTekst(FormatteerTekst(t.TijdsherenDecennialsOntbreektMelding(), namen));
    }
    std::vector<TijdsherenPeriodeRij> kwartalen;
    for (const MaanKwartaal& k : u.Kwartalen)
        kwartalen.push_back({QTekst(AstroTeksten::MaanKwartaalFaseNaam(k.Fase)), ZoneDatum(zone_, k.Start, datum),
                             ZoneDatum(zone_, k.Eind, datum), k.IsActief});

    if (u.Ayanamsa) ayanamsa_ = u.Ayanamsa;
    std::vector<CircumambulatiePeriodeRij> circum;
    // The nested rounds follow their period, a level deeper each.
    const std::function<void(const CircumambulatiePeriode&, int)> voegToe = [&](const CircumambulatiePeriode& c,
                                                                                int diepte) {
        circum.emplace_back(c, zone_, diepte, t);
        for (const CircumambulatiePeriode& sub : c.SubPerioden) voegToe(sub, diepte + 1);
    };
    for (const CircumambulatiePeriode& c : u.Circum) voegToe(c, 0);
    hylegSuggestie_ = u.Levensduur ? FormatteerLevensduur(*u.Levensduur) : QString();

    huisHeersers_->Vervang(WaardeLijst::Van(huizen));
    circumPerioden_->Vervang(WaardeLijst::Van(circum));
    sectRijen_->Vervang(WaardeLijst::Van(sect));
    bonificatieRijen_->Vervang(WaardeLijst::Van(bonificatie));
    doryphorieRijen_->Vervang(WaardeLijst::Van(doryphorie));
    agesOfMan_->Vervang(WaardeLijst::Van(leeftijden));
    firdaria_->Vervang(WaardeLijst::Van(firdaria));
    decennials_->Vervang(WaardeLijst::Van(decennials));
    kwartalen_->Vervang(WaardeLijst::Van(kwartalen));

    // The chosen level-1 period stays while the active one keeps its sign; else the active
    // one is chosen. A chosen period that is gone (another source) leaves none chosen.
    const auto vorigeRijen = zrL1_->Als<ZRPeriodeDisplayRij>();
    const std::optional<ZRPeriodeDisplayRij> vorige =
        selectieL1_ >= 0 && selectieL1_ < static_cast<int>(vorigeRijen.size())
            ? std::optional(vorigeRijen[static_cast<std::size_t>(selectieL1_)])
            : std::nullopt;
    const auto vorigeL2 = zrL2_->Als<ZRPeriodeDisplayRij>();
    const std::optional<ZRPeriodeDisplayRij> vorigL2 =
        selectieL2_ >= 0 && selectieL2_ < static_cast<int>(vorigeL2.size())
            ? std::optional(vorigeL2[static_cast<std::size_t>(selectieL2_)])
            : std::nullopt;
    zrL1_->Vervang(WaardeLijst::Van(zr));
    const auto actief = std::find_if(zr.begin(), zr.end(), [](const ZRPeriodeDisplayRij& r) { return r.IsActief; });
    const auto zelfde = [](const ZRPeriodeDisplayRij& a, const ZRPeriodeDisplayRij& b) {
        return a.RawPeriode.Teken == b.RawPeriode.Teken && a.RawPeriode.Start == b.RawPeriode.Start;
    };
    int nieuw = -1;
    bool behoud = false;
    if (actief != zr.end() && (!vorige || vorige->Teken != actief->Teken)) {
        nieuw = static_cast<int>(actief - zr.begin());
    } else if (vorige) {
        const auto terug =
            std::find_if(zr.begin(), zr.end(), [&](const ZRPeriodeDisplayRij& r) { return zelfde(r, *vorige); });
        if (terug != zr.end()) {
            nieuw = static_cast<int>(terug - zr.begin());
            behoud = true;
        }
    }
    selectieL1_ = nieuw;
    VulZrL2();
    if (behoud && vorigL2) {
        const auto l2 = zrL2_->Als<ZRPeriodeDisplayRij>();
        const auto terug =
            std::find_if(l2.begin(), l2.end(), [&](const ZRPeriodeDisplayRij& r) { return zelfde(r, *vorigL2); });
        if (terug != l2.end()) {
            selectieL2_ = static_cast<int>(terug - l2.begin());
            VulZrL3();
        }
    }

    ZetHierarchie(std::move(u.Hierarchie));
    emit rijenChanged();
    emit sectAggregaatChanged();
    emit zrSelectieChanged();
}

QString TijdsherenViewModel::SectAggregaatTekst() const
{
    if (!opties_.ToonSectAggregaatScore || !sectAggregaat_) return {};
    const SectAggregaat& a = *sectAggregaat_;
    const std::string getal = FormatteerGetal(std::int64_t{std::abs(a.Score)});
    const std::string score = a.Score > 0 ? "+" + getal : a.Score < 0 ? "\u2212" + getal : getal;
    return QTekst(
        FormatteerTekst(Teksten().TijdsherenSectAggregaatRegel(), score, a.InSekte, a.InHayyiz, a.ContraSekte));
}

QString TijdsherenViewModel::FormatZRPeriode(const ZRPeriode& p) const
{
    const IAppStrings& t = Teksten();
    QString tekst = QTekst(AstroTeksten::TekenNaam(p.Teken, t)) + QStringLiteral(" (") + PuntNaamVan(p.Heerser, t) +
                    QStringLiteral(") ") + ZoneDatum(zone_, p.Start, DatumOpmaak::DatumPatroon(Cultuur::Huidig())) +
                    QStringLiteral(" \u2013 ") + ZoneDatum(zone_, p.Eind, DatumOpmaak::DatumPatroon(Cultuur::Huidig()));
    if (p.IsLoosingOfBond) tekst += QStringLiteral(" ") + QTekst(t.TijdsherenZrLosmakingMarker());
    return tekst;
}

QString TijdsherenViewModel::TriplPeriodeNaam(const std::string& periode) const
{
    // The service names the third with its bounds, which follow the chosen span of life.
    const IAppStrings& t = Teksten();
    const double derde = levensduur_ / 3.0;
    const auto jaren = [](double j) { return FormatteerGetal(std::round(j), "0"); };
    const auto met = [&](std::string_view naam, std::string bereik) {
        return QTekst(naam) + QStringLiteral(" (") + QTekst(bereik) + QStringLiteral(")");
    };
    if (periode.starts_with("Jeugd"))
        return met(t.TijdsherenTriplNaamJeugd(),
                   FormatteerTekst(t.TijdsherenJarenVanTot(), std::string("0"), jaren(derde)));
    if (periode.starts_with("Volwassenheid"))
        return met(t.TijdsherenTriplNaamVolwassenheid(),
                   FormatteerTekst(t.TijdsherenJarenVanTot(), jaren(derde), jaren(2.0 * derde)));
    if (periode.starts_with("Ouderdom"))
        return met(t.TijdsherenTriplNaamOuderdom(), FormatteerTekst(t.TijdsherenJarenVanaf(), jaren(2.0 * derde)));
    return QTekst(t.TijdsherenTriplPeriodeOnbekend());
}

// ---- The releasing drill-down ----------------------------------------------------------------

void TijdsherenViewModel::SetGeselecteerdeL1Index(int index)
{
    if (index < -1 || index >= zrL1_->count()) index = -1;
    if (index == selectieL1_) return;
    selectieL1_ = index;
    VulZrL2();
    emit zrSelectieChanged();
}

void TijdsherenViewModel::SetGeselecteerdeL2Index(int index)
{
    if (index < -1 || index >= zrL2_->count()) index = -1;
    if (index == selectieL2_) return;
    selectieL2_ = index;
    VulZrL3();
    emit zrSelectieChanged();
}

void TijdsherenViewModel::VulZrL2()
{
    std::vector<ZRPeriodeDisplayRij> rijen;
    if (selectieL1_ >= 0) {
        const auto l1 = zrL1_->Als<ZRPeriodeDisplayRij>();
        for (const ZRPeriode& p : l1[static_cast<std::size_t>(selectieL1_)].RawPeriode.SubPeriodes)
            rijen.emplace_back(p, referentieUtc_, zone_, Teksten());
    }
    const auto actief =
        std::find_if(rijen.begin(), rijen.end(), [](const ZRPeriodeDisplayRij& r) { return r.IsActief; });
    selectieL2_ = actief == rijen.end() ? -1 : static_cast<int>(actief - rijen.begin());
    zrL2_->Vervang(WaardeLijst::Van(rijen));
    VulZrL3();
}

void TijdsherenViewModel::VulZrL3()
{
    std::vector<ZRPeriodeDisplayRij> rijen;
    if (selectieL2_ >= 0) {
        const auto l2 = zrL2_->Als<ZRPeriodeDisplayRij>();
        for (const ZRPeriode& p : l2[static_cast<std::size_t>(selectieL2_)].RawPeriode.SubPeriodes)
            rijen.emplace_back(p, referentieUtc_, zone_, Teksten());
    }
    zrL3_->Vervang(WaardeLijst::Van(rijen));
}

QString TijdsherenViewModel::GeselecteerdeL1Interpretatie() const
{
    if (selectieL1_ < 0 || selectieL1_ >= zrL1_->count()) return {};
    return zrL1_->Als<ZRPeriodeDisplayRij>()[static_cast<std::size_t>(selectieL1_)].Interpretatie;
}

bool TijdsherenViewModel::HeeftZRL2() const
{
    return !zrL2_->IsLeeg();
}

bool TijdsherenViewModel::HeeftZRL3() const
{
    return !zrL3_->IsLeeg();
}

QStringList TijdsherenViewModel::ZrNiveauLabels() const
{
    QStringList uit;
    for (int n = 1; n <= 3; ++n) uit << QTekst(FormatteerTekst(Teksten().TijdsherenZrNiveau(), n));
    return uit;
}

QStringList TijdsherenViewModel::ZrBronnen() const
{
    return {QTekst(Teksten().TijdsherenZRBronGeest()), QTekst(Teksten().TijdsherenZRBronFortuin())};
}

int TijdsherenViewModel::ZrBronIndex() const noexcept
{
    return opties_.ZRBron == ZodiacalReleasingBron::LotVanFortuin ? 1 : 0;
}

void TijdsherenViewModel::SetZrBronIndex(int index)
{
    const ZodiacalReleasingBron bron =
        index == 1 ? ZodiacalReleasingBron::LotVanFortuin : ZodiacalReleasingBron::LotVanGeest;
    if (bron == opties_.ZRBron) return;
    BewaarTijdsheren([bron](TijdsherenInstellingen& o) { o.ZRBron = bron; });
}

// ---- The options -------------------------------------------------------------------------------

void TijdsherenViewModel::BewaarTijdsheren(std::function<void(TijdsherenInstellingen&)> pas)
{
    pas(opties_);
    emit optiesTijdsherenChanged();
    PersisteerSchermInstellingen([pas = std::move(pas)](HeersersInstellingen h) {
        TijdsherenInstellingen o = h.Tijdsheren.value_or(TijdsherenInstellingen{});
        pas(o);
        h.Tijdsheren = o;
        return h;
    });
}

void TijdsherenViewModel::SetToonSekteTab(bool aan)
{
    if (aan == opties_.ToonSekteTab) return;
    LogToggleChange("ToonSekteTab", aan);
    if (!aan && ActieveTabIndex() == SekteTab) SetActieveTabIndex(0);
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.ToonSekteTab = aan; });
}

// The list switches are stored like every other option: the screen opens with the lists
// the user last chose.
void TijdsherenViewModel::SetToonAgesOfMan(bool aan)
{
    if (aan == toonAgesOfMan_) return;
    toonAgesOfMan_ = aan;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.AgesOfManTonen = aan; });
}

void TijdsherenViewModel::SetToonFirdaria(bool aan)
{
    if (aan == toonFirdaria_) return;
    toonFirdaria_ = aan;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.FirdariaTonen = aan; });
}

void TijdsherenViewModel::SetToonDecennials(bool aan)
{
    if (aan == toonDecennials_) return;
    toonDecennials_ = aan;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.DecennialsTonen = aan; });
}

void TijdsherenViewModel::SetToonMaanFases(bool aan)
{
    if (aan == toonMaanFases_) return;
    toonMaanFases_ = aan;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.QuartersOfMoonTonen = aan; });
}

bool TijdsherenViewModel::DecennialsDavuviKlok() const noexcept
{
    return opties_.DecennialsKlok == DecennialsKlok::DavuviDertigDagen;
}

void TijdsherenViewModel::SetDecennialsDavuviKlok(bool aan)
{
    if (aan == DecennialsDavuviKlok()) return;
    const DecennialsKlok klok = aan ? DecennialsKlok::DavuviDertigDagen : DecennialsKlok::TropischeMaand;
    BewaarTijdsheren([klok](TijdsherenInstellingen& o) { o.DecennialsKlok = klok; });
}

void TijdsherenViewModel::SetTripliciteitLevensduurJaren(double jaren)
{
    // The thirds need a span the service accepts.
    if (!std::isfinite(jaren)) return;
    jaren = std::clamp(jaren, 3.0, 120.0);
    if (jaren == levensduur_) return;
    levensduur_ = jaren;
    emit optiesTijdsherenChanged();
    PersisteerSchermInstellingen([jaren](HeersersInstellingen h) {
        EvolutionaireInstellingen e = h.Evolutionair.value_or(EvolutionaireInstellingen{});
        e.TripliciteitLevensduurJaren = jaren;
        h.Evolutionair = e;
        return h;
    });
}

void TijdsherenViewModel::SetZrNiveauDiepte(int diepte)
{
    if (diepte < 2 || diepte > 4 || diepte == opties_.ZRNiveauDiepte) return;
    BewaarTijdsheren([diepte](TijdsherenInstellingen& o) { o.ZRNiveauDiepte = diepte; });
}

void TijdsherenViewModel::SetZrTonen(bool aan)
{
    if (aan == opties_.ZRTonen) return;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.ZRTonen = aan; });
}

void TijdsherenViewModel::SetProfectiesSysteemIndex(int index)
{
    for (const auto& lid : LedenVan<ProfectiesSysteem>()) {
        if (static_cast<int>(lid.Waarde) != index || lid.Waarde == opties_.ProfectiesHuisSysteem) continue;
        BewaarTijdsheren([w = lid.Waarde](TijdsherenInstellingen& o) { o.ProfectiesHuisSysteem = w; });
        return;
    }
}

void TijdsherenViewModel::SetToonSectAggregaatScore(bool aan)
{
    if (aan == opties_.ToonSectAggregaatScore) return;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.ToonSectAggregaatScore = aan; });
}

// ---- Circumambulation -------------------------------------------------------------------------

QString TijdsherenViewModel::FormatteerLevensduur(const LevensduurResultaat& r) const
{
    const IAppStrings& t = Teksten();
    const std::string hyleg = AstroTeksten::PuntNaam(r.Hyleg.Hyleg, t);
    const std::string loslater = StdTekst(CircumambulatiePeriodeRij::LoslaterNaamVan(r.Hyleg.AlsLoslater, t));
    if (r.EersteAnareta && r.LevensduurJaren)
        return QTekst(FormatteerTekst(t.CircumLevensduurFormaat(), hyleg, loslater, *r.LevensduurJaren,
                                      AstroTeksten::PuntNaam(r.EersteAnareta->Punt, t),
                                      AstroTeksten::AspectNaam(r.EersteAnareta->ViaAspect, t)));
    return QTekst(FormatteerTekst(t.CircumLevensduurGeenAnaretaFormaat(), hyleg, loslater));
}

void TijdsherenViewModel::SetToonCircumambulatie(bool aan)
{
    if (aan == opties_.CircumambulatieTonen) return;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.CircumambulatieTonen = aan; });
}

void TijdsherenViewModel::SetCircumModus(int modus)
{
    for (const auto& lid : LedenVan<CircumambulatieModus>()) {
        if (static_cast<int>(lid.Waarde) != modus || lid.Waarde == opties_.CircumambulatieModus) continue;
        BewaarTijdsheren([w = lid.Waarde](TijdsherenInstellingen& o) { o.CircumambulatieModus = w; });
        return;
    }
}

void TijdsherenViewModel::SetCircumMaxLeeftijd(double jaren)
{
    if (!std::isfinite(jaren) || jaren == circumMaxLeeftijd_) return;
    circumMaxLeeftijd_ = jaren;
    const double bewaard = jaren > 0.0 ? jaren : 90.0;
    BewaarTijdsheren([bewaard](TijdsherenInstellingen& o) { o.CircumambulatieMaxLeeftijd = bewaard; });
}

bool TijdsherenViewModel::IsCircumLoslater(CircumambulatieLoslater loslater) const
{
    const auto& lijst = opties_.CircumambulatieLoslaters;
    return std::find(lijst.begin(), lijst.end(), loslater) != lijst.end();
}

QVariantList TijdsherenViewModel::CircumLoslaters() const
{
    QVariantList uit;
    for (const auto& lid : LedenVan<CircumambulatieLoslater>()) uit << IsCircumLoslater(lid.Waarde);
    return uit;
}

void TijdsherenViewModel::zetCircumLoslater(int index, bool aan)
{
    const auto leden = LedenVan<CircumambulatieLoslater>();
    if (index < 0 || index >= static_cast<int>(leden.size())) return;
    const CircumambulatieLoslater gekozen = leden[static_cast<std::size_t>(index)].Waarde;
    if (aan == IsCircumLoslater(gekozen)) return;
    // The six in their order, each kept as it was but the one changed; then what the old
    // list held beyond them.
    BewaarTijdsheren([gekozen, aan](TijdsherenInstellingen& o) {
        const LoslaterLijst oud = o.CircumambulatieLoslaters;
        const auto had = [&](CircumambulatieLoslater l) { return std::find(oud.begin(), oud.end(), l) != oud.end(); };
        std::vector<CircumambulatieLoslater> nieuw;
        for (const auto& lid : LedenVan<CircumambulatieLoslater>())
            if (lid.Waarde == gekozen ? aan : had(lid.Waarde)) nieuw.push_back(lid.Waarde);
        for (CircumambulatieLoslater l : oud)
            if (std::none_of(LedenVan<CircumambulatieLoslater>().begin(), LedenVan<CircumambulatieLoslater>().end(),
                             [l](const auto& lid) { return lid.Waarde == l; }))
                nieuw.push_back(l);
        o.CircumambulatieLoslaters = LoslaterLijst(Lijst<CircumambulatieLoslater>(std::move(nieuw)));
    });
}

QStringList TijdsherenViewModel::CircumLoslaterNamen() const
{
    QStringList uit;
    for (const auto& lid : LedenVan<CircumambulatieLoslater>())
        uit << CircumambulatiePeriodeRij::LoslaterNaamVan(lid.Waarde, Teksten());
    return uit;
}

void TijdsherenViewModel::SetCircumGrenzen(int index)
{
    for (const auto& lid : LedenVan<TermenSysteem>()) {
        if (static_cast<int>(lid.Waarde) != index || lid.Waarde == opties_.CircumambulatieGrenzen) continue;
        BewaarTijdsheren([w = lid.Waarde](TijdsherenInstellingen& o) { o.CircumambulatieGrenzen = w; });
        return;
    }
}

QStringList TijdsherenViewModel::CircumGrenzenNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.HeersersTermenEgyptisch()), QTekst(t.HeersersTermenPtolemaeisch()),
            QTekst(t.HeersersTermenDavuvi()), QTekst(t.HeersersTermenChaldeeuws())};
}

void TijdsherenViewModel::SetCircumSleutel(int index)
{
    for (const auto& lid : LedenVan<CircumambulatieSleutel>()) {
        if (static_cast<int>(lid.Waarde) != index || lid.Waarde == opties_.CircumambulatieSleutel) continue;
        BewaarTijdsheren([w = lid.Waarde](TijdsherenInstellingen& o) { o.CircumambulatieSleutel = w; });
        return;
    }
}

QStringList TijdsherenViewModel::CircumSleutelNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.CircumSleutelPtolemeisch()), QTekst(t.CircumSleutelNaibod()), QTekst(t.CircumSleutelPlacidus())};
}

void TijdsherenViewModel::SetCircumCoordinaat(int index)
{
    for (const auto& lid : LedenVan<DirectieCoordinaat>()) {
        if (static_cast<int>(lid.Waarde) != index || lid.Waarde == opties_.CircumambulatieCoordinaat) continue;
        BewaarTijdsheren([w = lid.Waarde](TijdsherenInstellingen& o) { o.CircumambulatieCoordinaat = w; });
        return;
    }
}

QStringList TijdsherenViewModel::CircumCoordinaatNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.CircumCoordinaatInZodiaco()), QTekst(t.CircumCoordinaatInMundoMetBreedte()),
            QTekst(t.CircumCoordinaatInMundoZonderBreedte())};
}

void TijdsherenViewModel::SetCircumStralen(int index)
{
    for (const auto& lid : LedenVan<PartnerStralen>()) {
        if (static_cast<int>(lid.Waarde) != index || lid.Waarde == opties_.CircumambulatieStralen) continue;
        BewaarTijdsheren([w = lid.Waarde](TijdsherenInstellingen& o) { o.CircumambulatieStralen = w; });
        return;
    }
}

QStringList TijdsherenViewModel::CircumStralenNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.CircumStralenZodiakaal()), QTekst(t.CircumStralenMundaan())};
}

QStringList TijdsherenViewModel::CircumZodiakNamen() const
{
    const IAppStrings& t = Teksten();
    return {QTekst(t.CircumZodiakTropisch()), QTekst(t.CircumZodiakSiderisch())};
}

void TijdsherenViewModel::SetCircumToonPartners(bool aan)
{
    if (aan == opties_.CircumambulatieToonPartners) return;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.CircumambulatieToonPartners = aan; });
}

void TijdsherenViewModel::SetCircumToonGenesteRonden(bool aan)
{
    if (aan == opties_.CircumambulatieToonGenesteRonden) return;
    BewaarTijdsheren([aan](TijdsherenInstellingen& o) { o.CircumambulatieToonGenesteRonden = aan; });
}

QStringList TijdsherenViewModel::ProfectiesSystemen() const
{
    return {QTekst(Teksten().TijdsherenProfectiesHeleTekens()), QTekst(Teksten().TijdsherenProfectiesKwadrant())};
}

} // namespace vdv
