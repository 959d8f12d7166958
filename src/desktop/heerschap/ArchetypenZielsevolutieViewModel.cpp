/*
 * Drives a screen that reads one chart in four separate background computations. Herbereken copies
 * settings, positions and houses into a Lezer, whose Lees fills a Lezing on a worker; ToonLezing
 * then turns that into texts and list rows on the user-interface thread. The generational layers,
 * the world cycles and the planetary nodes run as tasks of their own, with their own results and
 * error path. Option setters change opties_ first, then write the settings through Bewaar, with or
 * without a new run. Orbs live apart in orbs_ and are written after a pause by a timer, against
 * the baseline in vorigeOrbs_.
 */
#include "desktop/heerschap/ArchetypenZielsevolutieViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/settings/AppSettings.h"
#include "core/utilities/GraadNotatie.h"
#include "core/values/ZodiacHelper.h"
#include "desktop/heerschap/ArchetypenRijen.h"
#include "desktop/heerschap/HeersersEducatieContent.h"
#include "desktop/kit/QtMoment.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/Scherm.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/IAppStrings.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/evolutionair/ArchetypaalInterpretatieService.h"
#include "services/evolutionair/EvolutionaireAnalyseService.h"
#include "services/evolutionair/GenerationeleAnalyseService.h"
#include "services/evolutionair/LunatieAnalyseService.h"
#include "services/evolutionair/PlanetenKnopenService.h"
#include "services/evolutionair/ZudoziWereldcyclusService.h"
#include "services/klassiek/HeerschapService.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/KlassiekeInterpretatieService.h"
#include "services/settings/AppSettingsService.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vdv {

namespace {

using A = AstroPoint;

const QString streep = QStringLiteral("\u2014");

// The node points in both variants, north and south. KiesPosities uses the list to recognise the
// nodes that do not belong to the chosen variant.
constexpr std::array<A, 4> knoopFamilie = {A::Knoop, A::Zuidknoop, A::NoordknoopWaar, A::ZuidknoopWaar};

// Falls back to Ram when the helper yields no sign for the longitude, so callers can use the
// result without a check.
Zodiac TekenVan(double lengte)
{
    return ZodiacHelper::TekenVan(lengte).value_or(Zodiac::Ram);
}

std::optional<PuntPositie> Zoek(std::span<const PuntPositie> posities, A punt)
{
    return PuntPositieExtensions::FindByPunt(posities, punt);
}

bool IsHoek(A p)
{
    return p == A::Ascendant || p == A::Descendant || p == A::Midhemel || p == A::ImumCoeli;
}

// An unknown value lands on the mean Black Moon. KiesPosities and LeesPunten both go through this
// mapping, so the point that is fetched is also the point that is read.
A ZwarteMaanPuntVoor(ZwarteMaanVariant v)
{
    switch (v) {
    case ZwarteMaanVariant::Waar:
        return A::ZwarteMaanWaar;
    case ZwarteMaanVariant::Gecorrigeerd:
        return A::ZwarteMaanGecorrigeerd;
    default:
        return A::ZwarteMaanGemiddeld;
    }
}

std::vector<A> KnopenLichamen(PlanetenKnopenSet set)
{
    switch (set) {
    case PlanetenKnopenSet::AlleZeven:
        return {A::Mercurius, A::Venus, A::Mars, A::Jupiter, A::Saturnus, A::Uranus, A::Neptunus, A::Pluto};
    case PlanetenKnopenSet::AlleenBuitenplaneten:
        return {A::Uranus, A::Neptunus, A::Pluto};
    default:
        return {A::Mars, A::Jupiter, A::Saturnus, A::Uranus, A::Neptunus, A::Pluto};
    }
}

// The name of a phase of a cycle or of a Pluto milestone; the world cycles name their squares
// as opening and closing.
QString FaseNaam(WereldcyclusFase fase, bool wereldcyclus, const IAppStrings& t)
{
    // Shorthand that binds the language, so the cases below differ in the aspect and the arrow
    // alone.
    const auto aspect = [&t](AspectType a) { return QTekst(AstroTeksten::AspectNaam(a, t)); };
    switch (fase) {
    case WereldcyclusFase::Conjunctie:
        return aspect(AspectType::Conjunctie);
    case WereldcyclusFase::OpgaandVierkant:
        // The explicit QString gives both arms of the conditional the same type, also where Qt's +
        // yields a string builder instead of a string.
        return wereldcyclus ? QTekst(t.WereldcyclusFaseEersteVierkant())
                            : QString(aspect(AspectType::Kwadrant) + QStringLiteral(" \u2191"));
    case WereldcyclusFase::Oppositie:
        return aspect(AspectType::Oppositie);
    case WereldcyclusFase::NeergaandVierkant:
        return wereldcyclus ? QTekst(t.WereldcyclusFaseLaatsteVierkant())
                            : QString(aspect(AspectType::Kwadrant) + QStringLiteral(" \u2193"));
    // Trines carry their arrow in both uses; `wereldcyclus` changes the names of the squares
    // alone.
    case WereldcyclusFase::OpgaandDriehoek:
        return QString(aspect(AspectType::Trigon) + QStringLiteral(" \u2191"));
    case WereldcyclusFase::NeergaandDriehoek:
        return QString(aspect(AspectType::Trigon) + QStringLiteral(" \u2193"));
    default:
        return streep;
    }
}

QString Graden1(double graden)
{
    return QTekst(FormatteerGetal(graden, "F1")) + QStringLiteral("\u00B0");
}

// The positions at a reference moment of the slow planets the layers and cycles read: Saturn
// to Pluto for the layers, and Jupiter too, which two of the seven world-cycle pairs need.
std::vector<PuntPositie> ReferentiePosities(IEphemerisService& ephemeris, const DateTimeOffset& moment, ZodiacSystem z,
                                            Ayanamsa a, double offset, std::stop_token ct)
{
    const std::array<A, 5> punten = {A::Jupiter, A::Saturnus, A::Uranus, A::Neptunus, A::Pluto};
    return ephemeris.CalculatePositions(moment, punten, z, a, offset, ct);
}

} // namespace

// Two NaN values count as equal here. With plain == a NaN field would make a state differ from its
// own copy, and BewaarAlleOrbs would see a change on each call.
bool ArchetypenZielsevolutieViewModel::OrbStand::operator==(const OrbStand& o) const noexcept
{
    const auto gelijk = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    return gelijk(KnoopAs, o.KnoopAs) && gelijk(SkippedStep, o.SkippedStep) &&
           gelijk(PlutoNaarKnoop, o.PlutoNaarKnoop) && gelijk(PlutoNaarPlaneet, o.PlutoNaarPlaneet) &&
           gelijk(PlutoVierkantKnopen, o.PlutoVierkantKnopen);
}

// The node and Black Moon of the screen's choice at the birth moment, for one key.
struct ArchetypenZielsevolutieViewModel::Keuze {
    MaansknoopVariant Knoop = MaansknoopVariant::Gemiddeld;
    ZwarteMaanVariant ZwarteMaan = ZwarteMaanVariant::Gemiddeld;
    ZodiacSystem Dierenriem = ZodiacSystem::Tropisch;
    vdv::Ayanamsa AyanamsaSoort = vdv::Ayanamsa::Lahiri;
    double Offset = 0.0;
    // The result that goes with the five key fields above. HoortBij leaves it out, so a bare key
    // can be compared with a filled entry.
    std::vector<PuntPositie> Posities;

    // Offset is compared exactly, which suits a value copied unchanged from the settings. The
    // birth moment is not compared, so an entry may be reused only for the chart it was fetched
    // for.
    bool HoortBij(const Keuze& k) const noexcept
    {
        return Knoop == k.Knoop && ZwarteMaan == k.ZwarteMaan && Dierenriem == k.Dierenriem &&
               AyanamsaSoort == k.AyanamsaSoort && Offset == k.Offset;
    }
};

// What a run of the chart's reading hands back; the texts of the rows are made on the
// user-interface thread, the readings (which take the language code) on the worker.
struct ArchetypenZielsevolutieViewModel::Lezing {
    // Null when nothing was fetched or the fetch failed. It is shared and const, so the worker's
    // result and the cache in keuze_ can hold the same entry.
    std::shared_ptr<const Keuze> Gekozen;
    std::vector<PuntPositie> Posities;
    // True when the birth time is known and there are cusps; LeesPunten gives a point its house on
    // this condition.
    bool MetHuizen = false;
    std::optional<PlutoPolariteit> Polariteit;
    std::string PlutoDuiding, VierkantWaarschuwing, EnkelWaarschuwing;
    // Runs parallel to AspectenNaarPlaneten of the polarity, as does AspectWassend: index i in all
    // three is the same aspect.
    std::vector<std::string> AspectDuidingen;
    std::vector<bool> AspectWassend;
    std::optional<KnoopAsAnalyse> KnoopAs;
    PuntPositie Noord;
    std::string KnoopDuiding;
    std::vector<SkippedStep> Skipped;
    std::vector<KortBoogPlaneet> KortBoog;
    // One point with its place. Without Positie the other two stay empty; Huis is also empty when
    // there are no usable houses.
    struct Stand {
        std::optional<PuntPositie> Positie;
        std::optional<int> Huis;
        std::string Duiding;
    };
    Stand Chiron, ZwarteMaan, Vertex;
    std::optional<LunatieAnalyse> Lunatie;
    std::string LunatieDuiding;
    std::vector<HuisHeerserRijKlassiek> HuisRijen;
    // Holds one text per entry of HuisRijen, in the same order and possibly empty, because
    // ToonLezing pairs them by index.
    std::vector<std::string> HuisDuidingen;
    HierarchieUitkomst Hierarchie;
};

// Passes no world-cycle service, so the constructor makes one from the ephemeris. The node service
// is handed on as it is; without it StartKnopen does nothing.
void ArchetypenZielsevolutieViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    auto knopen = o.Diensten.GeefAlsEr<PlanetenKnopenService>();
    OpenRulershipScherm(o, std::move(gebouwd), std::move(mislukt),
                        [knopen](Argumenten a, const RulershipDiensten& d, RulershipOpeningsGegevens g,
                                 ITaakUitvoerder& uitvoerder) -> std::shared_ptr<RulershipBaseViewModel> {
                            return MaakScherm<ArchetypenZielsevolutieViewModel>(
                                std::move(a), d.Ephemeris, knopen, nullptr, std::move(g.Syzygy), uitvoerder);
                        });
}

ArchetypenZielsevolutieViewModel::ArchetypenZielsevolutieViewModel(Argumenten a,
                                                                   std::shared_ptr<IEphemerisService> ephemeris,
                                                                   std::shared_ptr<PlanetenKnopenService> knopen,
                                                                   std::shared_ptr<ZudoziWereldcyclusService> cycli,
                                                                   std::optional<PreNatalSyzygyResultaat> syzygy,
                                                                   ITaakUitvoerder& uitvoerder, QObject* ouder)
    : RulershipBaseViewModel(std::move(a), "Archetypen", HierarchieLensModus::Evolutionair, uitvoerder, ouder),
      ephemeris_(std::move(ephemeris)), knopenDienst_(std::move(knopen)), cycliDienst_(std::move(cycli)),
      syzygy_(std::move(syzygy)), huisHeersers_(new WaardeLijst(this)), buitenplaneten_(new WaardeLijst(this)),
      plutoNaarKnopen_(new WaardeLijst(this)), plutoNaarPlaneten_(new WaardeLijst(this)),
      opZuid_(new WaardeLijst(this)), opNoord_(new WaardeLijst(this)), skippedVierkant_(new WaardeLijst(this)),
      skippedKortBoog_(new WaardeLijst(this)), planetenKnopen_(new WaardeLijst(this)), lagen_(new WaardeLijst(this)),
      proxies_(new WaardeLijst(this)), zudozi_(new WaardeLijst(this)), educatie_(new EducatieNiveaus(this)),
      lagenTaak_(std::make_unique<AchtergrondTaak>(uitvoerder)),
      zudoziTaak_(std::make_unique<AchtergrondTaak>(uitvoerder)),
      knopenTaak_(std::make_unique<AchtergrondTaak>(uitvoerder))
{
    // Makes the service when none was given. Without an ephemeris it stays null, and StartZudozi
    // returns early on that.
    if (!cycliDienst_ && ephemeris_) cycliDienst_ = std::make_shared<ZudoziWereldcyclusService>(Logger(), ephemeris_);
    // The tasks share one signal, so a listener has to reread the separate busy getters to learn
    // which of them changed.
    for (AchtergrondTaak* t : {lagenTaak_.get(), zudoziTaak_.get(), knopenTaak_.get()})
        t->ZetBezigGewijzigd([this](bool) { emit bezigChanged(); });

    // The info texts show a dash until the first reading arrives in ToonLezing.
    const QString leeg = streep;
    plutoInfo_ = knoopInfo_ = chironInfo_ = zwarteMaanInfo_ = vertexInfo_ = lunatieInfo_ = leeg;

    opties_ = HuidigeSchermInstellingen().Evolutionair.value_or(EvolutionaireInstellingen{});
    // The values go in by position, so their order must follow the field order of OrbStand. A
    // stored orb that is zero, negative or not finite is replaced: a stored 0 for the first
    // becomes 10.
    orbs_ = {OrbOf(opties_.KnoopAsOrb, 10), OrbOf(opties_.SkippedStepOrb, 10), OrbOf(opties_.PlutoNaarKnoopOrb, 8),
             OrbOf(opties_.PlutoNaarPlaneetOrb, 6), OrbOf(opties_.PlutoVierkantKnopenOrb, 8)};
    // The baseline starts equal to the corrected values, so a default put in place of an unusable
    // orb does not count as a change by the user and is not written back.
    vorigeOrbs_ = orbs_;

    // Together with the start in ZetOrb this gives one timeout after the last change, not one per
    // step of a slider.
    orbTimer_.setSingleShot(true);
    orbTimer_.setInterval(OrbWachtMs);
    connect(&orbTimer_, &QTimer::timeout, this, [this] {
        // Saving happens without a recalculation of its own, so the trigger below is the one run
        // for however many orbs moved during the wait.
        BewaarAlleOrbs();
        TriggerHerberekening();
    });

    // These three lists depend on the chart and the language, not on a background run, so they are
    // filled directly; OnLanguageChanged fills them again.
    VulBuitenplanetenIn();
    VulStromingsgeschiedenisIn();
    VulEducatieIn();
    // Comes last because Herbereken reads the options and orbs and starts the tasks set up above.
    TriggerHerberekening();
}

ArchetypenZielsevolutieViewModel::~ArchetypenZielsevolutieViewModel() = default;

QString ArchetypenZielsevolutieViewModel::TitelPrefix() const
{
    return QTekst(Teksten().MenuArchetypen());
}

// The reverse of the mapping in SetPlutoVierkantModusIndex and in the order of PlutoVierkantModi:
// 0 normal, 1 for eight degrees, 2 for five.
int ArchetypenZielsevolutieViewModel::PlutoVierkantIndexVan(PlutoVierkantOrbModus modus) noexcept
{
    switch (modus) {
    case PlutoVierkantOrbModus::Streng5Graden:
        return 2;
    case PlutoVierkantOrbModus::Forrest8Graden:
        return 1;
    default:
        return 0;
    }
}

// NaN, infinities, zero and negative values give `standaard`; OrbOf(7.5, 10) stays 7.5 and
// OrbOf(-1, 10) becomes 10.
double ArchetypenZielsevolutieViewModel::OrbOf(double waarde, double standaard) noexcept
{
    return std::isfinite(waarde) && waarde > 0 ? waarde : standaard;
}

// Decides whether KiesPosities may compute the node and Black Moon at the chart's birth moment.
// For a type not listed, one added later included, the reading keeps the points the chart itself
// holds.
bool ArchetypenZielsevolutieViewModel::HaaltKeuzePositiesOpUitEphemeride(ChartType type) noexcept
{
    switch (type) {
    case ChartType::Geboortekaart:
    case ChartType::Transit:
    case ChartType::ZonneReturn:
    case ChartType::MaanReturn:
    case ChartType::Horary:
    case ChartType::Mundaan:
    case ChartType::Ingres:
    case ChartType::Combine:
    case ChartType::PrenatalSyzygie:
    case ChartType::PrenatalLunatie:
    case ChartType::PrenatalEclips:
        return true;
    default:
        return false;
    }
}

// The orb setters change orbs_ and leave opties_ alone, so the orbs inside opties_ can be stale. A
// computation should take its options from here and not from opties_.
EvolutionaireInstellingen ArchetypenZielsevolutieViewModel::Evolutionair() const
{
    EvolutionaireInstellingen e = opties_;
    e.KnoopAsOrb = orbs_.KnoopAs;
    e.SkippedStepOrb = orbs_.SkippedStep;
    e.PlutoNaarKnoopOrb = orbs_.PlutoNaarKnoop;
    e.PlutoNaarPlaneetOrb = orbs_.PlutoNaarPlaneet;
    e.PlutoVierkantKnopenOrb = orbs_.PlutoVierkantKnopen;
    return e;
}

DateTimeOffset ArchetypenZielsevolutieViewModel::ReferentieMoment() const
{
    // Without a valid reference date the day is today as ZoneVandaag gives it, in the chart's zone
    // and not in that of the machine.
    const QDate d = ReferentieDatum().isValid() ? ReferentieDatum() : ZoneVandaag();
    return Zone().VerschuifNaarLokaleDatum(DateTime(d.year(), d.month(), d.day()), Nu());
}

// ---- The computation ---------------------------------------------------------------------

// One run of the chart's reading on a worker: everything it reads is a copy taken on the
// user-interface thread, each step fills its part of the `Lezing`.
struct ArchetypenZielsevolutieViewModel::Lezer {
    // Herbereken fills the first four members by position, so a new member belongs after E or that
    // initialisation has to change with it.
    Lijst<PuntPositie> Posities;
    Lijst<HuisCusp> Huizen;
    bool TijdOnbekend = false;
    EvolutionaireInstellingen E;
    // The rulers of the polarity point and of the nodes follow the node rulers' choice.
    HeersersInstellingen KnoopResolver;
    // Kept apart from KnoopResolver, because the choice between modern and classical node rulers
    // must not change the house rulers.
    HeersersInstellingen HuisResolver;
    Keuze Sleutel;
    // When false the ephemeris is not used in Lees, which is what allows Ephemeris to be null.
    bool HaalKeuze = false;
    // The cached entry whose key equals Sleutel, or null. With an entry here the run skips the
    // ephemeris call.
    std::shared_ptr<const Keuze> Bekend;
    DateTimeOffset Geboorte;
    std::shared_ptr<IEphemerisService> Ephemeris;
    std::string Taal;
    // Not owned: the string table has to outlive the run. LeesPluto uses it on the worker to name
    // points inside a reading.
    const IAppStrings* AppTeksten = nullptr;
    std::string BmLabel;
    bool SectBekend = false, IsDag = false, IsDagVoorLoten = false;
    std::optional<PreNatalSyzygyResultaat> Syzygy;
    HierarchieInvoer Hierarchie;
    std::shared_ptr<ISternwaldLogger> Logger;

    // KiesPosities has to come first, since the Pluto, node and point steps read l.Posities, and
    // MetHuizen must be set before LeesPunten. After a stop request it returns what has been
    // filled so far.
    Lezing Lees(std::stop_token ct) const
    {
        Lezing l;
        KiesPosities(l, ct);
        l.MetHuizen = !TijdOnbekend && !Huizen.Vector().empty();
        LeesPluto(l);
        if (ct.stop_requested()) return l;
        LeesKnoopAs(l);
        LeesPunten(l);
        if (ct.stop_requested()) return l;
        // Without a known sect HuisRijen stays empty, and ToonLezing then replaces the house table
        // with an empty one.
        if (SectBekend) LeesHuisHeersers(l);
        if (ct.stop_requested()) return l;
        l.Hierarchie = BerekenHierarchie(Hierarchie);
        return l;
    }

    // Checks neither an unknown birth time nor an empty cusp list. LeesPluto and LeesKnoopAs pass
    // TijdOnbekend along with the number, and LeesPunten asks for it only under MetHuizen.
    int HuisVan(double lengte) const { return HuisHeerschappij::BepaalHuis(Huizen.Vector(), nullptr, lengte); }

    // The node and Black Moon of the choice (from the ephemeris once per key) in place of
    // the chart's other node variants.
    void KiesPosities(Lezing& l, std::stop_token ct) const
    {
        // Starts from the cached entry; the fetch below runs when there is none and the chart type
        // allows it.
        l.Gekozen = Bekend;
        const auto [noordPunt, zuidPunt] = EvolutionaireAnalyseService::KnoopPuntenVoor(E.MaansknoopKnoopVariant);
        const A zwarteMaanPunt = ZwarteMaanPuntVoor(E.ZwarteMaanVariant);
        if (HaalKeuze && !l.Gekozen) l.Gekozen = HaalKeuzeOp(noordPunt, zuidPunt, zwarteMaanPunt, ct);
        // A view into the entry that l.Gekozen owns, so l.Gekozen must not be replaced while
        // `extra` is in use. After a failed fetch the view is empty and the chart's own points
        // remain.
        const std::span<const PuntPositie> extra =
            HaalKeuze && l.Gekozen ? std::span<const PuntPositie>(l.Gekozen->Posities) : std::span<const PuntPositie>();
        const auto inExtra = [&extra](A p) { return Zoek(extra, p).has_value(); };
        for (const PuntPositie& p : Posities) {
            const bool knoop = std::find(knoopFamilie.begin(), knoopFamilie.end(), p.Punt) != knoopFamilie.end();
            // Leaves one north and one south node. If the chosen points are NoordknoopWaar and
            // ZuidknoopWaar, the chart's Knoop and Zuidknoop are dropped.
            if (knoop && p.Punt != noordPunt && p.Punt != zuidPunt) continue;
            // A fetched point takes the place of the chart's copy; keeping both would put the same
            // point in the list twice.
            if (inExtra(p.Punt)) continue;
            l.Posities.push_back(p);
        }
        for (const PuntPositie& p : extra)
            if (p.Punt == noordPunt || p.Punt == zuidPunt || p.Punt == zwarteMaanPunt) l.Posities.push_back(p);
    }

    std::shared_ptr<const Keuze> HaalKeuzeOp(A noordPunt, A zuidPunt, A zwarteMaanPunt, std::stop_token ct) const
    {
        try {
            // The south node is not requested, since it is derived from the north node below.
            const std::array<A, 2> punten = {noordPunt, zwarteMaanPunt};
            auto k = std::make_shared<Keuze>(Sleutel);
            k->Posities = Ephemeris->CalculatePositions(Geboorte, punten, Sleutel.Dierenriem, Sleutel.AyanamsaSoort,
                                                        Sleutel.Offset, ct);
            if (const auto noord = Zoek(k->Posities, noordPunt)) {
                // A copy, so fields not set below keep the north node's values. Adding to
                // k->Posities cannot disturb `noord`, which is a copy as well.
                PuntPositie zuid = *noord;
                zuid.Punt = zuidPunt;
                // The opposite point, kept below 360: a north node at 200 gives 380 and so 20, one
                // at 30 gives 210.
                zuid.Longitude = std::fmod(noord->Longitude + 180.0, 360.0);
                zuid.Latitude = 0.0;
                zuid.Distance = 0.0;
                k->Posities.push_back(zuid);
            }
            return k;
        } catch (...) {
            // A cancelled run passes its exception on, so it is not logged as a failed fetch.
            // Other errors give null: the reading goes on with the chart's own points, and since
            // nothing is cached the next run tries again.
            if (ct.stop_requested()) throw;
            Logger->Waarschuwing("[Heersers] Knopen/Zwarte Maan van de schermkeuze ophalen mislukt: " +
                                 FoutBericht(std::current_exception()));
            return nullptr;
        }
    }

    // Pluto and its polarity point.
    void LeesPluto(Lezing& l) const
    {
        const std::span<const PuntPositie> pos = l.Posities;
        const auto pluto = Zoek(pos, A::Pluto);
        // Leaves Polariteit empty, which ToonPluto takes as the sign to show the text for a
        // missing Pluto.
        if (!pluto) return;
        const std::span<const HuisCusp> cusps = Huizen.Vector();
        const ArchetypaalInterpretatieService duiding(Logger);
        // The orb field can be changed to zero or NaN after the constructor checked it; both fail
        // the test and give 8, the constructor's own default.
        const double vierkantOrb = E.PlutoVierkantKnopenOrb > 0 ? E.PlutoVierkantKnopenOrb : 8.0;
        l.Polariteit = EvolutionaireAnalyseService(Logger).BerekenPlutoPolariteit(
            *pluto, cusps, pos, KnoopResolver, E.ToonMinorAspecten, E.ToonPlutoNaarAscMc, E.PlutoNaarKnoopOrb,
            E.PlutoNaarPlaneetOrb, vierkantOrb, E.MaansknoopKnoopVariant);
        const PlutoPolariteit& p = *l.Polariteit;
        // A local copy of the pointer, so that the naming function passed below captures just that
        // and not the whole Lezer.
        const IAppStrings* teksten = AppTeksten;
        l.PlutoDuiding = duiding.InterpreteerPlutoPolariteit(
            TekenVan(pluto->Longitude), HuisVan(pluto->Longitude), p.PolariteitsTeken, p.PolariteitsHuis,
            p.HeerserPluto, p.HeerserPolariteit, TijdOnbekend,
            [teksten](A punt) { return AstroTeksten::PuntNaam(punt, *teksten); }, Taal, p.PlutoIsRetrograde);
        // The square has a text field of its own, apart from the conjunctions below, so the two
        // warnings can appear together.
        if (p.PlutoVierkantKnopen)
            l.VierkantWaarschuwing = duiding.InterpreteerPlutoKnoopSignatuur(3, E.SkippedStepTerminologie, Taal);
        // The flags for one node are tested before the general one, which therefore counts only
        // when neither of them is set. -1 means no conjunction and no text.
        const int signatuur = p.PlutoConjunctNoordKnoop  ? 1
                              : p.PlutoConjunctZuidKnoop ? 2
                              : p.PlutoConjunctKnopen    ? 0
                                                         : -1;
        if (signatuur >= 0)
            l.EnkelWaarschuwing = duiding.InterpreteerPlutoKnoopSignatuur(signatuur, E.SkippedStepTerminologie, Taal);
        // The waxing half: the point less than 180° ahead of Pluto, for every point alike.
        for (const Aspect& a : p.AspectenNaarPlaneten) {
            // Pluto may stand on either side of the aspect, so the other point is whichever side
            // is not Pluto.
            const A ander = a.PuntA == A::Pluto ? a.PuntB : a.PuntA;
            const auto punt = Zoek(pos, ander);
            // With Pluto at 350 a point at 20 is 30° ahead and waxing; a point at 200 is 210°
            // ahead and is not. A point without a position counts as not waxing.
            const bool wassend =
                punt && EvolutionaireAnalyseService::IsBoogKleinerDan180(ander, p.Pluto.Longitude, punt->Longitude);
            const bool spanning = a.Type == AspectType::Kwadrant || a.Type == AspectType::SesquiKwadrant ||
                                  a.Type == AspectType::Quincunx || a.Type == AspectType::Oppositie;
            // Both lists get an entry for each aspect, an empty text included. Skipping one would
            // shift the later readings to the wrong row in ToonPluto.
            l.AspectWassend.push_back(wassend);
            // An angle of the chart, or a point without a position, keeps its row but gets no
            // reading.
            l.AspectDuidingen.push_back(punt && !IsHoek(ander)
                                            ? duiding.InterpreteerPlutoAspect(ander, wassend, spanning, Taal)
                                            : std::string());
        }
    }

    // The nodal axis.
    void LeesKnoopAs(Lezing& l) const
    {
        const std::span<const PuntPositie> pos = l.Posities;
        const std::span<const HuisCusp> cusps = Huizen.Vector();
        // The search also reports the variant it found, and that one goes into the analysis below
        // instead of the setting.
        const auto [gevonden, variant, noord] =
            EvolutionaireAnalyseService::ZoekMaansknoop(pos, static_cast<int>(E.MaansknoopKnoopVariant));
        if (!gevonden) return;
        const EvolutionaireAnalyseService analyse(Logger);
        // Kept beside KnoopAs because ToonKnoopAs needs the north node's longitude and takes it
        // from here.
        l.Noord = noord;
        l.KnoopAs = analyse.AnalyseerKnoopAs(noord, cusps, pos, KnoopResolver, variant, E.KnoopAsOrb);
        // Refers into l.KnoopAs, so that optional must not be assigned again before the last use
        // below.
        const PuntPositie& zuid = l.KnoopAs->ZuidKnoop;
        l.KnoopDuiding = ArchetypaalInterpretatieService(Logger).InterpreteerMaansknoopAs(
            TekenVan(zuid.Longitude), HuisVan(zuid.Longitude), TekenVan(noord.Longitude), HuisVan(noord.Longitude),
            TijdOnbekend, Taal);
        // Planets square the axis are searched within the orb of the settings; the short-arc
        // search takes no orb.
        l.Skipped = analyse.ZoekSkippedSteps(zuid, noord, cusps, pos, E.SkippedStepOrb);
        l.KortBoog = analyse.ZoekKortBoogPlaneten(zuid, noord, cusps, pos);
    }

    // Chiron, the Black Moon of the choice and the Vertex: sign, and house where there are
    // houses; the lunation.
    void LeesPunten(Lezing& l) const
    {
        const std::span<const PuntPositie> pos = l.Posities;
        const ArchetypaalInterpretatieService duiding(Logger);
        // Fills one Stand from the chosen positions. The house stays empty without a known time or
        // cusps, and the readings below receive that empty value.
        const auto punt = [&](A p, Lezing::Stand& uit) {
            uit.Positie = Zoek(pos, p);
            if (uit.Positie && l.MetHuizen) uit.Huis = HuisVan(uit.Positie->Longitude);
        };
        punt(A::Chiron, l.Chiron);
        if (l.Chiron.Positie)
            l.Chiron.Duiding = duiding.InterpreteerChiron(TekenVan(l.Chiron.Positie->Longitude), l.Chiron.Huis, Taal);
        // Goes through the chosen variant, so another Black Moon that may stand among the
        // positions is not read.
        punt(ZwarteMaanPuntVoor(E.ZwarteMaanVariant), l.ZwarteMaan);
        if (l.ZwarteMaan.Positie)
            l.ZwarteMaan.Duiding = duiding.InterpreteerZwarteMaan(TekenVan(l.ZwarteMaan.Positie->Longitude),
                                                                  l.ZwarteMaan.Huis, BmLabel, Taal);
        punt(A::Vertex, l.Vertex);
        if (l.Vertex.Positie)
            l.Vertex.Duiding = duiding.InterpreteerVertex(TekenVan(l.Vertex.Positie->Longitude), l.Vertex.Huis, Taal);

        // Computed whatever the setting says, so that ToonLunatie can tell a lunation that is
        // hidden from one that could not be found; the setting governs the reading alone.
        l.Lunatie = LunatieAnalyseService(Logger).Bereken(pos);
        if (l.Lunatie && E.ToonRudhyarLunatie)
            l.LunatieDuiding = duiding.InterpreteerLunatieType(l.Lunatie->Phase, Taal);
    }

    // The house rulers, on the chart's own positions.
    void LeesHuisHeersers(Lezing& l) const
    {
        const KlassiekeInterpretatieService klassiek;
        // Uses the member Posities and not l.Posities, so the node and Black Moon choice does not
        // enter here. The syzygy goes in as a flag with a longitude, and 0.0 accompanies a false
        // flag.
        l.HuisRijen = HeerschapService(Logger).BerekenKlassiekeHuisHeersers(
            Posities.Vector(), Huizen.Vector(), IsDag, IsDagVoorLoten, HuisResolver, Syzygy.has_value(),
            Syzygy ? Syzygy->SignificatorLongitude : 0.0);
        for (const HuisHeerserRijKlassiek& r : l.HuisRijen) {
            // Stays empty when the house has no ruler or the ruler has no position, but is still
            // added, so HuisDuidingen keeps step with HuisRijen.
            std::string tekst;
            if (const auto heerser = HuisHeerserEvolutionairDisplayRij::TellendeHeerser(r))
                if (const auto hp = Zoek(Posities.Vector(), *heerser))
                    tekst = klassiek.InterpreteerHuisHeerser(r.HuisNummer, *heerser, TekenVan(hp->Longitude),
                                                             HuisVan(hp->Longitude), Taal);
            l.HuisDuidingen.push_back(std::move(tekst));
        }
    }
};

// Collects what the worker needs on the user-interface thread, hands it over, and then starts the
// three time-based tasks with the same options and one shared reference moment.
void ArchetypenZielsevolutieViewModel::Herbereken()
{
    const EvolutionaireInstellingen e = Evolutionair();
    const auto s = Instellingen()->Huidig();
    // Dereferenced without a check, so a run needs a loaded chart.
    const Radix& radix = *Kaart()->Kaart();

    Lezer lezer{Posities(), Huizen(), IsTijdOnbekend(), e};
    lezer.KnoopResolver = HuidigeSchermInstellingen();
    // The optional may be empty, so its value is copied or defaulted, changed and put back. Both
    // switches for modern rulers get the same choice, which keeps the resolver consistent within
    // itself.
    EssentieeleInstellingen essentieel = lezer.KnoopResolver.Essentieel.value_or(EssentieeleInstellingen{});
    essentieel.GebruikModerneHeersers = e.GebruikModerneKnoopHeersers;
    lezer.KnoopResolver.Essentieel = essentieel;
    lezer.KnoopResolver.BuitenplanetenAlsHeersers = e.GebruikModerneKnoopHeersers;
    // The house rulers use the resolver as the base class makes it, without the node choice
    // applied above.
    lezer.HuisResolver = MaakResolver();
    lezer.Sleutel.Knoop = e.MaansknoopKnoopVariant;
    lezer.Sleutel.ZwarteMaan = e.ZwarteMaanVariant;
    lezer.Sleutel.Dierenriem = s->ZodiacSysteem;
    lezer.Sleutel.AyanamsaSoort = s->Ayanamsa;
    lezer.Sleutel.Offset = s->ZodiacOffset;
    // Also false without an ephemeris, which keeps HaalKeuzeOp from using a null pointer.
    lezer.HaalKeuze = HaaltKeuzePositiesOpUitEphemeride(radix.Type) && ephemeris_;
    // A cached entry with another key is not passed on, so after a change of variant, zodiac,
    // ayanamsa or offset the points are fetched again.
    lezer.Bekend = keuze_ && keuze_->HoortBij(lezer.Sleutel) ? keuze_ : nullptr;
    lezer.Geboorte = radix.GeboorteTijdUtc;
    lezer.Ephemeris = ephemeris_;
    lezer.Taal = LocalizationService::Instance().LanguageCode();
    lezer.AppTeksten = &Teksten();
    // The label is made here because it comes from the screen's string table; the worker receives
    // a plain string.
    lezer.BmLabel = ZwarteMaanVariantNaam(e.ZwarteMaanVariant).toStdString();
    lezer.SectBekend = !SectOnbekend();
    lezer.IsDag = IsDagKaart();
    lezer.IsDagVoorLoten = IsDagVoorLoten();
    lezer.Syzygy = syzygy_;
    lezer.Hierarchie = MaakHierarchieInvoer();
    lezer.Logger = Logger();

    // The Lezer moves into the task and must not be used after this statement. The second function
    // receives the finished Lezing, and it alone touches the view model.
    StartBerekening<Lezing>([lezer = std::move(lezer)](std::stop_token ct) { return lezer.Lees(ct); },
                            [this](Lezing l) { ToonLezing(std::move(l)); });

    const DateTimeOffset referentie = ReferentieMoment();
    // Stored so that ReferentieMomentQt reports the moment the layers and cycles were computed
    // for, even if the present has moved on since.
    referentieMoment_ = referentie;
    StartLagen(e, referentie);
    StartZudozi(e, referentie);
    StartKnopen(e);
}

void ArchetypenZielsevolutieViewModel::ToonLezing(Lezing l)
{
    // A run without a fetched entry leaves the old cache in place. That does no harm, because
    // Herbereken compares the key before it reuses the entry.
    if (l.Gekozen) keuze_ = l.Gekozen;
    gebruikt_ = l.Posities;
    ToonPluto(l);
    ToonKnoopAs(l);
    ToonPunten(l);
    ToonLunatie(l);

    const IAppStrings& t = Teksten();
    const std::span<const HuisCusp> cusps = Huizen().Vector();
    QList<QVariant> huizen;
    // Rows and readings are paired by index; the row builds its own texts and takes the reading
    // afterwards.
    for (std::size_t i = 0; i < l.HuisRijen.size(); ++i) {
        HuisHeerserEvolutionairDisplayRij r(l.HuisRijen[i], Posities().Vector(), cusps, t);
        r.Interpretatie = QTekst(l.HuisDuidingen[i]);
        huizen.push_back(QVariant::fromValue(r));
    }
    huisHeersers_->Vervang(std::move(huizen));

    // Sent after the fields and lists of the reading are replaced, so a listener that rereads them
    // does not mix two runs.
    emit lezingChanged();
    ZetHierarchie(std::move(l.Hierarchie));
}

// Pluto, its polarity point and its aspects to the nodes and the planets.
void ArchetypenZielsevolutieViewModel::ToonPluto(const Lezing& l)
{
    const IAppStrings& t = Teksten();
    const auto naam = [&t](A p) { return QTekst(AstroTeksten::PuntNaam(p, t)); };
    // The analysis itself is kept as well, since PlutoHeerserNaam, KnoopAspectLengtes and similar
    // getters read it later.
    polariteit_ = l.Polariteit;
    vierkantWaarschuwing_ = QTekst(l.VierkantWaarschuwing);
    enkelWaarschuwing_ = QTekst(l.EnkelWaarschuwing);
    // Both lists start empty and are handed over at the end in either case, so a chart without
    // Pluto also clears the rows of an earlier run.
    QList<QVariant> naarKnopen, naarPlaneten;
    if (polariteit_) {
        const PlutoPolariteit& p = *polariteit_;
        // With an unknown birth time the house number has no meaning, so the dash goes into the
        // format in its place.
        const QString huis = IsTijdOnbekend() ? streep : QTekst(FormatteerGetal(std::int64_t{p.PolariteitsHuis}));
        plutoInfo_ = QTekst(FormatteerTekst(t.ArchetypenPlutoPolariteitFormaat(),
                                            AstroTeksten::TekenNaam(TekenVan(p.Pluto.Longitude), t),
                                            AstroTeksten::TekenNaam(p.PolariteitsTeken, t), huis.toStdString()));
        plutoDuiding_ = QTekst(l.PlutoDuiding);
        // Builds a row for either table; the caller supplies the waxing flag and the reading,
        // which the aspect itself does not hold.
        const auto rij = [&](const Aspect& a, bool wassend, const std::string& duiding) {
            PlutoAspectDisplayRij r;
            r.PlaneetNaam = naam(a.PuntA == A::Pluto ? a.PuntB : a.PuntA);
            r.AspectNaam = QTekst(AstroTeksten::AspectNaam(a.Type, t));
            r.OrbDisplay = Graden1(a.Orb);
            r.IsIngaand = a.IsApplying;
            r.IsWaxing = wassend;
            r.Interpretatie = QTekst(duiding);
            return QVariant::fromValue(r);
        };
        // Aspects to the nodes have no waxing half and no reading here, hence the fixed false and
        // the empty text.
        for (const Aspect& a : p.AspectenNaarMaansknopen) naarKnopen.push_back(rij(a, false, {}));
        // Relies on the two lists that LeesPluto filled with one entry per aspect.
        for (std::size_t i = 0; i < p.AspectenNaarPlaneten.size(); ++i)
            naarPlaneten.push_back(rij(p.AspectenNaarPlaneten[i], l.AspectWassend[i], l.AspectDuidingen[i]));
    } else {
        plutoInfo_ = QTekst(t.ArchetypenPlutoOntbreekt());
    }
    plutoNaarKnopen_->Vervang(std::move(naarKnopen));
    plutoNaarPlaneten_->Vervang(std::move(naarPlaneten));
}

// The nodal axis: the planets on each node, the skipped steps and the planets of the short arc.
void ArchetypenZielsevolutieViewModel::ToonKnoopAs(const Lezing& l)
{
    const IAppStrings& t = Teksten();
    const auto naam = [&t](A p) { return QTekst(AstroTeksten::PuntNaam(p, t)); };
    const std::span<const HuisCusp> cusps = Huizen().Vector();
    // Kept for the getters of the node rulers and of the points on each node.
    knoopAs_ = l.KnoopAs;
    // Without a nodal axis these four stay empty, and the replacements at the end clear the
    // tables.
    QList<QVariant> zuid, noord, vierkant, kortBoog;
    if (knoopAs_) {
        const KnoopAsAnalyse& k = *knoopAs_;
        knoopInfo_ = QTekst(FormatteerTekst(t.ArchetypenKnoopAsFormaat(),
                                            AstroTeksten::TekenNaam(TekenVan(k.ZuidKnoop.Longitude), t),
                                            AstroTeksten::TekenNaam(TekenVan(l.Noord.Longitude), t)));
        knoopDuiding_ = QTekst(l.KnoopDuiding);
        const auto opKnoop = [&](const PuntPositie& p) {
            return QVariant::fromValue(
                PlaneetOpKnoopRij{naam(p.Punt), QTekst(GraadNotatie::FormatteerGraadInTeken(p.Longitude))});
        };
        for (const PuntPositie& p : k.PlanetenOpZuid) zuid.push_back(opKnoop(p));
        for (const PuntPositie& p : k.PlanetenOpNoord) noord.push_back(opKnoop(p));
        // The sign names of the axis are the same for each row below, so they are made once.
        const std::string zuidTeken = AstroTeksten::TekenNaam(TekenVan(k.ZuidKnoop.Longitude), t);
        const std::string noordTeken = AstroTeksten::TekenNaam(TekenVan(l.Noord.Longitude), t);
        // Serves both tables. The skipped-step text takes planet, sign, house, south sign and
        // north sign; the short-arc text takes the same without the house. The arguments go by
        // position, so their order must match the placeholders in the translations.
        const auto stap = [&](A planeet, Zodiac tk, int huis, bool skipped) {
            SkippedStepDisplayRij r;
            r.PlaneetNaam = naam(planeet);
            r.TekenNaam = QTekst(AstroTeksten::TekenNaam(tk, t));
            r.InTekenDisplay = QTekst(AstroTeksten::InTeken(tk, t));
            r.Huis = huis;
            r.HuisOnbekend = cusps.empty();
            r.HuisDisplay =
                cusps.empty() ? streep : QTekst(FormatteerTekst(t.ArchetypenHuisFormaat(), std::int64_t{huis}));
            r.Beschrijving =
                skipped ? QTekst(FormatteerTekst(t.ArchetypenSkippedStepFormaat(), r.PlaneetNaam.toStdString(),
                                                 r.TekenNaam.toStdString(), std::int64_t{huis}, zuidTeken, noordTeken))
                        : QTekst(FormatteerTekst(t.ArchetypenKortBoogFormaat(), r.PlaneetNaam.toStdString(),
                                                 r.TekenNaam.toStdString(), zuidTeken, noordTeken));
            return QVariant::fromValue(r);
        };
        for (const SkippedStep& s : l.Skipped) vierkant.push_back(stap(s.Planeet, s.Teken, s.Huis, true));
        for (const KortBoogPlaneet& s : l.KortBoog) kortBoog.push_back(stap(s.Planeet, s.Teken, s.Huis, false));
    } else {
        knoopInfo_ = QTekst(t.ArchetypenMaansknoopOntbreekt());
    }
    opZuid_->Vervang(std::move(zuid));
    opNoord_->Vervang(std::move(noord));
    skippedVierkant_->Vervang(std::move(vierkant));
    skippedKortBoog_->Vervang(std::move(kortBoog));
}

// Chiron, the Black Moon and the Vertex.
void ArchetypenZielsevolutieViewModel::ToonPunten(const Lezing& l)
{
    const IAppStrings& t = Teksten();
    // Needs p.Positie to be set; the callers test that first. With a house the format `metHuis` is
    // used, with `achter` as an extra argument when it is not empty. Without a house the result is
    // the sign alone, or the sign followed by `achter` in square brackets.
    const auto plaatsing = [&](const Lezing::Stand& p, std::string_view metHuis, const QString& achter) -> QString {
        const std::string tk = AstroTeksten::TekenNaam(TekenVan(p.Positie->Longitude), t);
        if (p.Huis && achter.isEmpty()) return QTekst(FormatteerTekst(metHuis, tk, std::int64_t{*p.Huis}));
        if (p.Huis) return QTekst(FormatteerTekst(metHuis, tk, std::int64_t{*p.Huis}, achter.toStdString()));
        if (achter.isEmpty()) return QTekst(tk);
        return QTekst(tk) + QStringLiteral(" [") + achter + QStringLiteral("]");
    };
    heeftChiron_ = l.Chiron.Positie.has_value();
    chironInfo_ =
        heeftChiron_ ? plaatsing(l.Chiron, t.ArchetypenChironFormaat(), {}) : QTekst(t.ArchetypenChironOntbreekt());
    chironDuiding_ = QTekst(l.Chiron.Duiding);
    heeftZwarteMaan_ = l.ZwarteMaan.Positie.has_value();
    // The variant's name goes along as the suffix, so the text tells which Black Moon the position
    // belongs to.
    zwarteMaanInfo_ = heeftZwarteMaan_ ? plaatsing(l.ZwarteMaan, t.ArchetypenZwarteMaanFormaat(),
                                                   ZwarteMaanVariantNaam(opties_.ZwarteMaanVariant))
                                       : QTekst(t.ArchetypenZwarteMaanOntbreekt());
    zwarteMaanDuiding_ = QTekst(l.ZwarteMaan.Duiding);
    heeftVertex_ = l.Vertex.Positie.has_value();
    vertexInfo_ =
        heeftVertex_ ? plaatsing(l.Vertex, t.ArchetypenVertexFormaat(), {}) : QTekst(t.ArchetypenVertexOntbreekt());
    vertexDuiding_ = QTekst(l.Vertex.Duiding);
}

// The lunation, while the settings show it.
void ArchetypenZielsevolutieViewModel::ToonLunatie(const Lezing& l)
{
    const IAppStrings& t = Teksten();
    // Needs both a lunation and the setting, while the text below separates the two: a missing
    // lunation gets its own message even when the setting is off.
    heeftLunatie_ = l.Lunatie && opties_.ToonRudhyarLunatie;
    if (!l.Lunatie) {
        lunatieInfo_ = QTekst(t.ArchetypenLunatieOntbreekt());
        lunatieDuiding_.clear();
    } else if (opties_.ToonRudhyarLunatie) {
        lunatieInfo_ = QTekst(FormatteerTekst(
            t.ArchetypenLunatieFormaat(), AstroTeksten::LunatieFaseNaam(l.Lunatie->Phase), l.Lunatie->SeparatieGraden));
        lunatieDuiding_ = QTekst(l.LunatieDuiding);
    }
}

void ArchetypenZielsevolutieViewModel::MeldTijdFout(std::exception_ptr fout)
{
    MeldFout(Log(), "[Archetypen] HerberekenAsync mislukt", fout);
}

void ArchetypenZielsevolutieViewModel::StartLagen(const EvolutionaireInstellingen& e, const DateTimeOffset& referentie)
{
    // Without an ephemeris nothing starts, and the layer and milestone lists stay as they are.
    if (!ephemeris_) return;
    struct Uitkomst {
        std::vector<GeneratieLaag> Lagen;
        // An empty optional means the milestones were not asked for, and the list on screen then
        // keeps its rows. An empty vector means none were found, and the list is cleared.
        std::optional<std::vector<PlutoReturnProxy>> Proxies;
        std::vector<std::string> ProxyDuidingen;
    };
    const auto s = Instellingen()->Huidig();
    const DateTimeOffset geboorte = Kaart()->Kaart()->GeboorteTijdUtc;
    // The natal Pluto comes from the chart's positions; without it the milestones are left out and
    // the layers still run.
    const auto pluto = Zoek(Posities().Vector(), A::Pluto);
    const bool proxies = e.ToonPlutoReturnProxies && pluto.has_value();
    // Everything the worker reads is captured by value, so later changes to the settings or the
    // chart do not reach a running task.
    lagenTaak_->Start<Uitkomst>(
        [ephemeris = ephemeris_, logger = Logger(), posities = Posities(), geboorte, referentie, z = s->ZodiacSysteem,
         a = s->Ayanamsa, offset = s->ZodiacOffset, proxies, pluto,
         taal = LocalizationService::Instance().LanguageCode()](std::stop_token ct) {
            Uitkomst u;
            const std::vector<PuntPositie> ref = ReferentiePosities(*ephemeris, referentie, z, a, offset, ct);
            const GenerationeleAnalyseService dienst(logger, ephemeris);
            u.Lagen = dienst.BerekenStandaard(geboorte, referentie, posities.Vector(), ref, z, a, ct, offset);
            // The check avoids starting the second search when a stop was requested during the
            // first.
            if (proxies && !ct.stop_requested()) {
                // The search runs from the birth to 110 years after it.
                u.Proxies =
                    dienst.BerekenPlutoProxies(geboorte, geboorte.AddYears(110), z, a, ct, pluto->Longitude, offset);
                const ArchetypaalInterpretatieService duiding(logger);
                // Adds one reading per milestone in the same order; the row builder below pairs
                // them by index.
                for (const PlutoReturnProxy& p : *u.Proxies)
                    u.ProxyDuidingen.push_back(duiding.InterpreteerPlutoProxy(p.Soort, taal, p.LeeftijdJaren));
            }
            return u;
        },
        [this, geboorte](Uitkomst u) {
            const IAppStrings& t = Teksten();
            const KaartTijdzone zone = Zone();
            // The present at the time of showing, not the reference moment, since the rows use it
            // to find the next coming quarter.
            const DateTime nu = Nu().UtcDateTime();
            QList<QVariant> lagen;
            // The rows copy each layer, so this loop has to finish before u.Lagen is moved into
            // lagenBron_ below.
            for (const GeneratieLaag& laag : u.Lagen)
                lagen.push_back(QVariant::fromValue(GeneratieLaagDisplayRij(
                    QTekst(AstroTeksten::PuntNaam(laag.Planeet, t)), laag, geboorte.UtcDateTime(), zone, nu, t)));
            lagen_->Vervang(std::move(lagen));
            lagenBron_ = std::make_shared<const std::vector<GeneratieLaag>>(std::move(u.Lagen));
            if (u.Proxies) {
                QList<QVariant> rijen;
                for (std::size_t i = 0; i < u.Proxies->size(); ++i) {
                    const PlutoReturnProxy& p = (*u.Proxies)[i];
                    rijen.push_back(QVariant::fromValue(PlutoProxyDisplayRij{
                        FaseNaam(p.Soort, false, t), QTekst(DatumOpmaak::Datum(zone.WandklokVanUtc(p.Datum))),
                        QStringLiteral("~") + QString::number(static_cast<int>(std::trunc(p.LeeftijdJaren))) +
                            QStringLiteral("j"),
                        QTekst(u.ProxyDuidingen[i])}));
                }
                proxies_->Vervang(std::move(rijen));
            }
            emit tijdRijenChanged();
        },
        [this](std::exception_ptr f) { MeldTijdFout(f); });
}

void ArchetypenZielsevolutieViewModel::StartZudozi(const EvolutionaireInstellingen& e, const DateTimeOffset& referentie)
{
    // Switched off, the cycles keep their rows until they are on again.
    if (!e.ToonZudoziWereldcycli || !cycliDienst_ || !ephemeris_) return;
    // Duidingen runs parallel to Cycli, with an empty text where a phase has no reading.
    struct Uitkomst {
        std::vector<WereldcyclusPaar> Cycli;
        std::vector<std::string> Duidingen;
    };
    const auto s = Instellingen()->Huidig();
    zudoziTaak_->Start<Uitkomst>(
        [ephemeris = ephemeris_, dienst = cycliDienst_, logger = Logger(), referentie, horizon = e.ZudoziHorizonJaren,
         z = s->ZodiacSysteem, a = s->Ayanamsa, offset = s->ZodiacOffset,
         taal = LocalizationService::Instance().LanguageCode()](std::stop_token ct) {
            Uitkomst u;
            // Computes the reference positions itself, so this task does not have to wait for the
            // layers task, which asks for the same points.
            const std::vector<PuntPositie> ref = ReferentiePosities(*ephemeris, referentie, z, a, offset, ct);
            u.Cycli = dienst->Bereken(ref, referentie, horizon, z, a, ct, offset);
            const ArchetypaalInterpretatieService duiding(logger);
            // The readings exist for the conjunction, the squares and the opposition; for a
            // trine or no phase in orb the service names the phase's code, which no user reads.
            for (const WereldcyclusPaar& p : u.Cycli) {
                // The test uses the numeric values of WereldcyclusFase, so the phases that have a
                // reading must keep the numbers 0 to 3.
                const int fase = static_cast<int>(p.HuidigeFase);
                u.Duidingen.push_back(fase >= 0 && fase <= 3 ? duiding.InterpreteerBuitenplaneetCyclus(
                                                                   p.PlaneetA, p.PlaneetB, p.HuidigeFase, taal)
                                                             : std::string());
            }
            return u;
        },
        [this](Uitkomst u) {
            const IAppStrings& t = Teksten();
            const KaartTijdzone zone = Zone();
            QList<QVariant> rijen;
            for (std::size_t i = 0; i < u.Cycli.size(); ++i) {
                const WereldcyclusPaar& p = u.Cycli[i];
                ZudoziCyclusDisplayRij r;
                r.PlaneetANaam = QTekst(AstroTeksten::PuntNaam(p.PlaneetA, t));
                r.PlaneetBNaam = QTekst(AstroTeksten::PuntNaam(p.PlaneetB, t));
                r.FaseNaam = FaseNaam(p.HuidigeFase, true, t);
                // No phase in orb means there is no orb worth showing, so the text stays empty and
                // the phase name becomes the dash.
                r.OrbDisplay = p.HuidigeFase == WereldcyclusFase::Onbekend ? QString() : Graden1(p.HuidigOrb);
                r.Interpretatie = QTekst(u.Duidingen[i]);
                // The time line is optional; without it the row's list stays empty and
                // HeeftTijdlijn is false.
                if (p.Tijdlijn)
                    for (const WereldcyclusAspect& m : *p.Tijdlijn)
                        r.Tijdlijn.push_back(QVariant::fromValue(ZudoziAspectMomentDisplayRij{
                            QTekst(DatumOpmaak::Datum(zone.WandklokVanUtc(m.Datum))), FaseNaam(m.Fase, true, t)}));
                rijen.push_back(QVariant::fromValue(r));
            }
            zudozi_->Vervang(std::move(rijen));
            // The move comes after the rows are built, because the loop above reads the pairs
            // through references.
            cycliBron_ = std::make_shared<const std::vector<WereldcyclusPaar>>(std::move(u.Cycli));
            emit tijdRijenChanged();
        },
        [this](std::exception_ptr f) { MeldTijdFout(f); });
}

void ArchetypenZielsevolutieViewModel::StartKnopen(const EvolutionaireInstellingen& e)
{
    // A switched-off option or a missing service ends it here, without touching the rows already
    // shown.
    if (!e.ToonPlanetenKnopen || !knopenDienst_) return;
    struct Uitkomst {
        std::vector<PlaneetKnoop> Knopen;
        std::vector<std::string> Duidingen;
    };
    const auto s = Instellingen()->Huidig();
    // Decided here because it reads the view model; the worker gets just the outcome and a copy of
    // the houses.
    const bool metHuizen = !IsTijdOnbekend() && !Huizen().Vector().empty();
    knopenTaak_->Start<Uitkomst>(
        [dienst = knopenDienst_, logger = Logger(), geboorte = Kaart()->Kaart()->GeboorteTijdUtc,
         lichamen = KnopenLichamen(e.PlanetenKnopen), z = s->ZodiacSysteem, a = s->Ayanamsa, offset = s->ZodiacOffset,
         huizen = Huizen(), metHuizen, taal = LocalizationService::Instance().LanguageCode()](std::stop_token ct) {
            Uitkomst u;
            u.Knopen = dienst->BerekenMeerdere(geboorte, lichamen, z, a, ct, offset);
            const ArchetypaalInterpretatieService duiding(logger);
            for (const PlaneetKnoop& k : u.Knopen) {
                // Stays empty without usable houses, so the reading is asked for with the sign
                // alone. The house is that of the ascending node.
                std::optional<int> huis;
                if (metHuizen) huis = HuisHeerschappij::BepaalHuis(huizen.Vector(), nullptr, k.AscendingNodeLongitude);
                u.Duidingen.push_back(duiding.InterpreteerPlaneetKnoop(k.Planeet, k.AscendingTeken, huis, taal));
            }
            return u;
        },
        [this](Uitkomst u) {
            const IAppStrings& t = Teksten();
            QList<QVariant> rijen;
            for (std::size_t i = 0; i < u.Knopen.size(); ++i) {
                const PlaneetKnoop& k = u.Knopen[i];
                PlaneetKnoopDisplayRij r;
                r.PlaneetNaam = QTekst(AstroTeksten::PuntNaam(k.Planeet, t));
                r.AscendingTekenNaam = QTekst(AstroTeksten::TekenNaam(k.AscendingTeken, t));
                r.DescendingTekenNaam = QTekst(AstroTeksten::TekenNaam(k.DescendingTeken, t));
                r.AscendingPositie = QTekst(GraadNotatie::FormatteerGraadInTeken(k.AscendingNodeLongitude));
                r.DescendingPositie = QTekst(GraadNotatie::FormatteerGraadInTeken(k.DescendingNodeLongitude));
                // The row's longitude and Pluto getters read from Bron, so without this copy they
                // would return default values.
                r.Bron = k;
                r.Interpretatie = QTekst(u.Duidingen[i]);
                rijen.push_back(QVariant::fromValue(r));
            }
            planetenKnopen_->Vervang(std::move(rijen));
            emit tijdRijenChanged();
        },
        [this](std::exception_ptr f) { MeldTijdFout(f); });
}

bool ArchetypenZielsevolutieViewModel::IsBezigLagen() const noexcept
{
    return lagenTaak_->IsBezig();
}
bool ArchetypenZielsevolutieViewModel::IsBezigZudozi() const noexcept
{
    return zudoziTaak_->IsBezig();
}
bool ArchetypenZielsevolutieViewModel::IsBezigKnopen() const noexcept
{
    return knopenTaak_->IsBezig();
}

// ---- Derived texts -------------------------------------------------------------------------

bool ArchetypenZielsevolutieViewModel::GeenSkippedStepsVierkant() const
{
    // Follows the rows on screen, so it is also true before the first reading has arrived.
    return skippedVierkant_->count() == 0;
}
bool ArchetypenZielsevolutieViewModel::GeenSkippedStepsKortBoog() const
{
    return skippedKortBoog_->count() == 0;
}
bool ArchetypenZielsevolutieViewModel::GeenPlutoProxies() const
{
    return proxies_->count() == 0;
}

// Made on each call in the current language; the dash means there is no polarity, because Pluto is
// missing or no reading has arrived yet.
QString ArchetypenZielsevolutieViewModel::PlutoHeerserNaam() const
{
    return polariteit_ ? QTekst(AstroTeksten::PuntNaam(polariteit_->HeerserPluto, Teksten())) : streep;
}
QString ArchetypenZielsevolutieViewModel::PolariteitHeerserNaam() const
{
    return polariteit_ ? QTekst(AstroTeksten::PuntNaam(polariteit_->HeerserPolariteit, Teksten())) : streep;
}
QString ArchetypenZielsevolutieViewModel::ZuidKnoopHeerserNaam() const
{
    return knoopAs_ ? QTekst(AstroTeksten::PuntNaam(knoopAs_->HeerserZuid, Teksten())) : streep;
}
QString ArchetypenZielsevolutieViewModel::NoordKnoopHeerserNaam() const
{
    return knoopAs_ ? QTekst(AstroTeksten::PuntNaam(knoopAs_->HeerserNoord, Teksten())) : streep;
}
QString ArchetypenZielsevolutieViewModel::ZuidKnoopCoActorDisplay() const
{
    return knoopAs_ ? CoActor(knoopAs_->HeerserZuid) : streep;
}
QString ArchetypenZielsevolutieViewModel::NoordKnoopCoActorDisplay() const
{
    return knoopAs_ ? CoActor(knoopAs_->HeerserNoord) : streep;
}

// Gives one longitude per aspect from Pluto to a node, in the order of KnoopAspectTypen, so the
// two lists can be read side by side.
QList<double> ArchetypenZielsevolutieViewModel::KnoopAspectLengtes() const
{
    QList<double> uit;
    if (!polariteit_) return uit;
    for (const Aspect& a : polariteit_->AspectenNaarMaansknopen) {
        const A knoop = a.PuntA == A::Pluto ? a.PuntB : a.PuntA;
        // Looks in the positions the analysis kept, not in the chart, since the chosen node
        // variant may differ from the chart's.
        const auto p = Zoek(polariteit_->KnoopPosities.Vector(), knoop);
        // NaN holds the place of a node without a position; leaving it out would shift the later
        // longitudes against their aspect types.
        uit.push_back(p ? p->Longitude : std::numeric_limits<double>::quiet_NaN());
    }
    return uit;
}

QList<int> ArchetypenZielsevolutieViewModel::KnoopAspectTypen() const
{
    QList<int> uit;
    if (polariteit_)
        for (const Aspect& a : polariteit_->AspectenNaarMaansknopen) uit.push_back(static_cast<int>(a.Type));
    return uit;
}

// Hands the points over as the numbers of AstroPoint, so a receiver depends on the numbering of
// that enum.
QList<int> ArchetypenZielsevolutieViewModel::PuntenOpZuid() const
{
    QList<int> uit;
    if (knoopAs_)
        for (const PuntPositie& p : knoopAs_->PlanetenOpZuid) uit.push_back(static_cast<int>(p.Punt));
    return uit;
}

QList<int> ArchetypenZielsevolutieViewModel::PuntenOpNoord() const
{
    QList<int> uit;
    if (knoopAs_)
        for (const PuntPositie& p : knoopAs_->PlanetenOpNoord) uit.push_back(static_cast<int>(p.Punt));
    return uit;
}

QDateTime ArchetypenZielsevolutieViewModel::GeboorteDatum() const
{
    return QtMoment(Kaart()->Kaart()->GeboorteTijdUtc);
}

QDateTime ArchetypenZielsevolutieViewModel::ReferentieMomentQt() const
{
    return QtMoment(referentieMoment_);
}

// Builds the text in steps and stops where data ends: a dash without a ruler, the name alone when
// the ruler has no position, then name and position, and finally a suffix such as " H5".
QString ArchetypenZielsevolutieViewModel::CoActor(std::optional<AstroPoint> heerser) const
{
    if (!heerser) return streep;
    QString tekst = QTekst(AstroTeksten::PuntNaam(*heerser, Teksten()));
    const auto pos = Zoek(Posities().Vector(), *heerser);
    if (!pos) return tekst;
    tekst += QStringLiteral(" \u2014 ") + QTekst(GraadNotatie::FormatteerGraadInTeken(pos->Longitude));
    const auto cusps = Huizen().Vector();
    if (!cusps.empty()) {
        const int huis = HuisHeerschappij::BepaalHuis(cusps, nullptr, pos->Longitude);
        // A house number of zero or less is treated as no house and gets no suffix.
        if (huis > 0) tekst += QStringLiteral(" H") + QString::number(huis);
    }
    return tekst;
}

// The named variants return inside the switch, so the line after it serves a value outside the
// enum and shows its number.
QString ArchetypenZielsevolutieViewModel::ZwarteMaanVariantNaam(ZwarteMaanVariant variant)
{
    const IAppStrings& t = Teksten();
    switch (variant) {
    case ZwarteMaanVariant::Gemiddeld:
        return QTekst(t.ZwarteMaanVariantGemiddeld());
    case ZwarteMaanVariant::Waar:
        return QTekst(t.ZwarteMaanVariantWaar());
    case ZwarteMaanVariant::Gecorrigeerd:
        return QTekst(t.ZwarteMaanVariantGecorrigeerd());
    }
    return QString::number(static_cast<int>(variant));
}

QString ArchetypenZielsevolutieViewModel::PlanetenKnopenSetNaam(PlanetenKnopenSet set)
{
    const IAppStrings& t = Teksten();
    switch (set) {
    case PlanetenKnopenSet::GeldigeBaanknopen:
        return QTekst(t.PlanetenKnopenSetGeldig());
    case PlanetenKnopenSet::AlleZeven:
        return QTekst(t.PlanetenKnopenSetVolledig());
    case PlanetenKnopenSet::AlleenBuitenplaneten:
        return QTekst(t.PlanetenKnopenSetBuitenplaneten());
    }
    return QString::number(static_cast<int>(set));
}

// The order fixes the index: 0 for mean and 1 for true, as in MaansknoopVariantIndex and its
// setter.
QStringList ArchetypenZielsevolutieViewModel::MaansknoopVarianten() const
{
    return {QTekst(Teksten().ArchetypenMaansknoopVariantGemiddeld()),
            QTekst(Teksten().ArchetypenMaansknoopVariantWaar())};
}
// The order has to match TerminologieIndex, where 1 stands for GreenCanonisch and 0 for anything
// else.
QStringList ArchetypenZielsevolutieViewModel::Terminologieen() const
{
    return {QTekst(Teksten().ArchetypenTerminologieDidactisch()),
            QTekst(Teksten().ArchetypenTerminologieGreenCanonisch())};
}
// Index 0, 1 and 2 lead to 10, 8 and 5 degrees in SetPlutoVierkantModusIndex, so a change of order
// here has to be made there too.
QStringList ArchetypenZielsevolutieViewModel::PlutoVierkantModi() const
{
    return {QTekst(Teksten().ArchetypenPlutoVierkantNormaal()), QTekst(Teksten().ArchetypenPlutoVierkantForrest8()),
            QTekst(Teksten().ArchetypenPlutoVierkantStreng())};
}
// The setter casts the chosen index straight to ZwarteMaanVariant, so the names must stand in the
// numeric order of that enum.
QStringList ArchetypenZielsevolutieViewModel::ZwarteMaanVarianten() const
{
    return {ZwarteMaanVariantNaam(ZwarteMaanVariant::Gemiddeld), ZwarteMaanVariantNaam(ZwarteMaanVariant::Waar),
            ZwarteMaanVariantNaam(ZwarteMaanVariant::Gecorrigeerd)};
}
// As with the Black Moon, the index is cast to the enum, and the order here must follow its
// numeric values.
QStringList ArchetypenZielsevolutieViewModel::PlanetenKnopenSets() const
{
    return {PlanetenKnopenSetNaam(PlanetenKnopenSet::GeldigeBaanknopen),
            PlanetenKnopenSetNaam(PlanetenKnopenSet::AlleZeven),
            PlanetenKnopenSetNaam(PlanetenKnopenSet::AlleenBuitenplaneten)};
}

// ---- Fixed tables, education, language ------------------------------------------------------

void ArchetypenZielsevolutieViewModel::VulBuitenplanetenIn()
{
    const IAppStrings& t = Teksten();
    const std::span<const PuntPositie> posities = Posities().Vector();
    const std::span<const HuisCusp> cusps = Huizen().Vector();
    // True as soon as one of the three is missing from the chart.
    ontbrekendeBuitenplaneet_ = !Zoek(posities, A::Uranus) || !Zoek(posities, A::Neptunus) || !Zoek(posities, A::Pluto);
    struct Regel {
        A Planeet;
        Zodiac Teken;
        A CoHeerser;
        std::string_view Tekst;
    };
    // One line per row on screen, in this order: the planet, its sign, the classical co-ruler and
    // the description in the current language.
    const Regel regels[] = {{A::Uranus, Zodiac::Waterman, A::Saturnus, t.ArchetypenUranusAquariusTekst()},
                            {A::Neptunus, Zodiac::Vissen, A::Jupiter, t.ArchetypenNeptunusVissenTekst()},
                            {A::Pluto, Zodiac::Schorpioen, A::Mars, t.ArchetypenPlutoSchorpioenTekst()}};
    QList<QVariant> rijen;
    for (const Regel& r : regels) {
        BuitenplanetenRulership b;
        b.ModernHeerserNaam = QTekst(AstroTeksten::PuntNaam(r.Planeet, t));
        b.TekenNaam = QTekst(AstroTeksten::TekenNaam(r.Teken, t));
        b.KlassiekCoHeerserNaam = QTekst(AstroTeksten::PuntNaam(r.CoHeerser, t));
        b.ArchetypeBeschrijving = QTekst(r.Tekst);
        // A planet missing from the chart keeps its row with the fixed texts; just the position
        // stays empty and HeeftActuelePositie false.
        if (const auto p = Zoek(posities, r.Planeet)) {
            b.ActuelePositie = QTekst(GraadNotatie::FormatteerGraadInTeken(p->Longitude));
            if (!cusps.empty()) {
                const int huis = HuisHeerschappij::BepaalHuis(cusps, nullptr, p->Longitude);
                if (huis > 0) b.ActuelePositie += QStringLiteral(" H") + QString::number(huis);
            }
            b.HeeftActuelePositie = true;
        }
        rijen.push_back(QVariant::fromValue(b));
    }
    buitenplaneten_->Vervang(std::move(rijen));
}

// Reads the language code afresh, so calling it again after a language change is enough to replace
// both levels.
void ArchetypenZielsevolutieViewModel::VulEducatieIn()
{
    const std::string taal = LocalizationService::Instance().LanguageCode();
    educatie_->Vul(HeersersEducatieContent::Filter(HeersersEducatieContent::Astroloog(taal),
                                                   HeersersEducatieContent::AstroloogArchetypenPosities()),
                   HeersersEducatieContent::Filter(HeersersEducatieContent::Beginner(taal),
                                                   HeersersEducatieContent::BeginnerArchetypenPosities()));
}

void ArchetypenZielsevolutieViewModel::OnLanguageChanged()
{
    // The base class goes first; then the lists whose texts were fixed when they were filled are
    // built again in the new language.
    RulershipBaseViewModel::OnLanguageChanged();
    VulEducatieIn();
    VulStromingsgeschiedenisIn();
    VulBuitenplanetenIn();
}

void ArchetypenZielsevolutieViewModel::Dispose(bool disposing)
{
    // An active timer means an orb was changed but not yet written. Stopping it and writing at
    // once keeps that change when the screen closes during the wait, and it happens before the
    // base class is disposed.
    if (disposing && orbTimer_.isActive()) {
        orbTimer_.stop();
        BewaarAlleOrbs();
    }
    RulershipBaseViewModel::Dispose(disposing);
}

// ---- Options -------------------------------------------------------------------------------

void ArchetypenZielsevolutieViewModel::Bewaar(std::function<void(EvolutionaireInstellingen&)> wijziging,
                                              bool herbereken)
{
    // Works on the settings it is given and not on opties_, so values written elsewhere survive.
    // The change is applied to a copy, or to defaults when the screen has no evolutionary settings
    // yet. Callers capture their values by copy, because the function can outlive the setter.
    Mutator m = [wijziging = std::move(wijziging)](HeersersInstellingen h) {
        EvolutionaireInstellingen e = h.Evolutionair.value_or(EvolutionaireInstellingen{});
        wijziging(e);
        h.Evolutionair = e;
        return h;
    };
    if (herbereken)
        PersisteerSchermInstellingen(std::move(m));
    else
        PersisteerSchermInstellingenZonderHerberekening(std::move(m));
}

// Shared by the tab switches: `veld` names the boolean field, so the same pointer serves the copy
// in opties_ and the stored settings.
void ArchetypenZielsevolutieViewModel::ZetTab(bool EvolutionaireInstellingen::*veld, bool aan, int tabIndex)
{
    // An unchanged value causes no write and no signal.
    if (opties_.*veld == aan) return;
    opties_.*veld = aan;
    // A tab that is switched off while it is open would leave the screen on a hidden page, so the
    // first tab is opened instead.
    if (!aan && ActieveTabIndex() == tabIndex) SetActieveTabIndex(0);
    Bewaar([veld, aan](EvolutionaireInstellingen& e) { e.*veld = aan; }, false);
    emit optiesEvolutionairChanged();
}

// opties_ changes before the save, because the recalculation that follows takes its options from
// Evolutionair, which copies opties_.
void ArchetypenZielsevolutieViewModel::ZetOptieEnHerbereken(bool EvolutionaireInstellingen::*veld, bool aan)
{
    if (opties_.*veld == aan) return;
    opties_.*veld = aan;
    Bewaar([veld, aan](EvolutionaireInstellingen& e) { e.*veld = aan; }, true);
    emit optiesEvolutionairChanged();
}

void ArchetypenZielsevolutieViewModel::SetToonPlutoPolariteitTab(bool aan)
{
    ZetTab(&EvolutionaireInstellingen::ToonPlutoPolariteit, aan, TabIndexPlutoPolariteit);
}
void ArchetypenZielsevolutieViewModel::SetToonMaansknoopAsTab(bool aan)
{
    ZetTab(&EvolutionaireInstellingen::ToonMaansknoopAsEvolutionair, aan, TabIndexMaansknoopAs);
}
void ArchetypenZielsevolutieViewModel::SetToonSkippedStepsTab(bool aan)
{
    ZetTab(&EvolutionaireInstellingen::ToonSkippedSteps, aan, TabIndexSkippedSteps);
}
void ArchetypenZielsevolutieViewModel::SetToonWondVerlangenTab(bool aan)
{
    ZetTab(&EvolutionaireInstellingen::ToonWondVerlangen, aan, TabIndexWondVerlangen);
}
void ArchetypenZielsevolutieViewModel::SetToonGenerationeleLagenTab(bool aan)
{
    ZetTab(&EvolutionaireInstellingen::ToonGenerationeleLagen, aan, TabIndexGenerationeel);
}
void ArchetypenZielsevolutieViewModel::SetToonZudoziWereldcycliTab(bool aan)
{
    ZetTab(&EvolutionaireInstellingen::ToonZudoziWereldcycli, aan, TabIndexZudozi);
}

void ArchetypenZielsevolutieViewModel::SetToonPlanetenKnopen(bool aan)
{
    if (opties_.ToonPlanetenKnopen == aan) return;
    opties_.ToonPlanetenKnopen = aan;
    LogToggleChange("ToonPlanetenKnopen", aan);
    bool herbereken = false;
    if (aan) {
        // Rows that are still present need no new run; switching off clears them, so after that
        // switching on computes again.
        herbereken = planetenKnopen_->count() == 0;
    } else {
        // The nodes stop and go; what the rest of the run was computing is asked for afresh,
        // so that no list keeps the rows of an earlier run.
        knopenTaak_->Annuleer();
        // Comes after the cancellation, so that the stopped task does not fill the list again
        // after it was emptied.
        planetenKnopen_->Wis();
        // Leaves the tab that is about to disappear, as ZetTab does for the others.
        if (ActieveTabIndex() == TabIndexPlanetenKnopen) SetActieveTabIndex(0);
        herbereken = true;
    }
    Bewaar([aan](EvolutionaireInstellingen& e) { e.ToonPlanetenKnopen = aan; }, herbereken);
    emit optiesEvolutionairChanged();
}

void ArchetypenZielsevolutieViewModel::SetToonRudhyarLunatie(bool aan)
{
    ZetOptieEnHerbereken(&EvolutionaireInstellingen::ToonRudhyarLunatie, aan);
}
void ArchetypenZielsevolutieViewModel::SetToonMinorAspecten(bool aan)
{
    ZetOptieEnHerbereken(&EvolutionaireInstellingen::ToonMinorAspecten, aan);
}
void ArchetypenZielsevolutieViewModel::SetToonPlutoNaarAscMc(bool aan)
{
    ZetOptieEnHerbereken(&EvolutionaireInstellingen::ToonPlutoNaarAscMc, aan);
}
void ArchetypenZielsevolutieViewModel::SetToonSaturnReturnInfo(bool aan)
{
    ZetOptieEnHerbereken(&EvolutionaireInstellingen::ToonSaturnReturnInfo, aan);
}
void ArchetypenZielsevolutieViewModel::SetGebruikModerneKnoopHeersers(bool aan)
{
    ZetOptieEnHerbereken(&EvolutionaireInstellingen::GebruikModerneKnoopHeersers, aan);
}

void ArchetypenZielsevolutieViewModel::SetToonPlutoReturnProxies(bool aan)
{
    if (opties_.ToonPlutoReturnProxies == aan) return;
    opties_.ToonPlutoReturnProxies = aan;
    emit optiesEvolutionairChanged();
}

void ArchetypenZielsevolutieViewModel::SetToonKlassiekeCoHeersers(bool aan)
{
    if (toonCoHeersers_ == aan) return;
    toonCoHeersers_ = aan;
    emit optiesEvolutionairChanged();
}

int ArchetypenZielsevolutieViewModel::MaansknoopVariantIndex() const noexcept
{
    return opties_.MaansknoopKnoopVariant == MaansknoopVariant::Waar ? 1 : 0;
}

void ArchetypenZielsevolutieViewModel::SetMaansknoopVariantIndex(int index)
{
    // An index other than 1, including the -1 of a list without a selection, selects the mean
    // node.
    const MaansknoopVariant v = index == 1 ? MaansknoopVariant::Waar : MaansknoopVariant::Gemiddeld;
    if (v == opties_.MaansknoopKnoopVariant) return;
    opties_.MaansknoopKnoopVariant = v;
    Bewaar([v](EvolutionaireInstellingen& e) { e.MaansknoopKnoopVariant = v; }, true);
    emit optiesEvolutionairChanged();
}

int ArchetypenZielsevolutieViewModel::TerminologieIndex() const noexcept
{
    return opties_.SkippedStepTerminologie == AspectTerminologie::GreenCanonisch ? 1 : 0;
}

void ArchetypenZielsevolutieViewModel::SetTerminologieIndex(int index)
{
    const AspectTerminologie v = index == 1 ? AspectTerminologie::GreenCanonisch : AspectTerminologie::Didactisch;
    if (v == opties_.SkippedStepTerminologie) return;
    opties_.SkippedStepTerminologie = v;
    Bewaar([v](EvolutionaireInstellingen& e) { e.SkippedStepTerminologie = v; }, true);
    emit optiesEvolutionairChanged();
}

void ArchetypenZielsevolutieViewModel::SetZwarteMaanVariantIndex(int index)
{
    // The cast below would turn an index outside the list into a value without a name, so such an
    // index is ignored instead of mapped to a default.
    if (index < 0 || index > 2) return;
    const auto v = static_cast<ZwarteMaanVariant>(index);
    if (v == opties_.ZwarteMaanVariant) return;
    opties_.ZwarteMaanVariant = v;
    Bewaar([v](EvolutionaireInstellingen& e) { e.ZwarteMaanVariant = v; }, true);
    emit optiesEvolutionairChanged();
}

void ArchetypenZielsevolutieViewModel::SetPlanetenKnopenSetIndex(int index)
{
    // Ignores an index outside the three sets, including -1, before the cast.
    if (index < 0 || index > 2) return;
    const auto v = static_cast<PlanetenKnopenSet>(index);
    if (v == opties_.PlanetenKnopen) return;
    opties_.PlanetenKnopen = v;
    Bewaar([v](EvolutionaireInstellingen& e) { e.PlanetenKnopen = v; }, true);
    emit optiesEvolutionairChanged();
}

void ArchetypenZielsevolutieViewModel::SetPlutoVierkantModusIndex(int index)
{
    // An index other than 1 or 2 gives the normal mode, and the orb below follows the same split.
    const PlutoVierkantOrbModus modus = index == 1   ? PlutoVierkantOrbModus::Forrest8Graden
                                        : index == 2 ? PlutoVierkantOrbModus::Streng5Graden
                                                     : PlutoVierkantOrbModus::Normaal10Graden;
    const double orb = index == 1 ? 8.0 : index == 2 ? 5.0 : 10.0;
    // Both are compared, because the orb can be moved on its own: with the eight-degree mode and
    // the orb at 6.5, choosing index 1 again puts it back to 8.
    if (modus == opties_.PlutoVierkantModus && orb == orbs_.PlutoVierkantKnopen) return;
    opties_.PlutoVierkantModus = modus;
    orbs_.PlutoVierkantKnopen = orb;
    // The orb goes with the mode, so a later write of the orbs leaves it alone.
    vorigeOrbs_.PlutoVierkantKnopen = orb;
    Bewaar(
        [modus, orb](EvolutionaireInstellingen& e) {
            e.PlutoVierkantModus = modus;
            e.PlutoVierkantKnopenOrb = orb;
        },
        true);
    // Two signals, because this setter changes an orb as well as an option.
    emit orbsChanged();
    emit optiesEvolutionairChanged();
}

// Used by the five orb setters, with `veld` naming the field. The new orb shows at once; the write
// and the recalculation wait for the timer.
void ArchetypenZielsevolutieViewModel::ZetOrb(double OrbStand::*veld, double orb)
{
    const double oud = orbs_.*veld;
    // Without the NaN test a field holding NaN would seem changed on each call and restart the
    // timer again and again.
    if (oud == orb || (std::isnan(oud) && std::isnan(orb))) return;
    orbs_.*veld = orb;
    emit orbsChanged();
    // Starting a running timer begins the wait again: dragging from 8 through 7 to 6 leads to one
    // write, of 6.
    orbTimer_.start();
}

void ArchetypenZielsevolutieViewModel::SetKnoopAsOrb(double orb)
{
    ZetOrb(&OrbStand::KnoopAs, orb);
}
void ArchetypenZielsevolutieViewModel::SetSkippedStepOrb(double orb)
{
    ZetOrb(&OrbStand::SkippedStep, orb);
}
void ArchetypenZielsevolutieViewModel::SetPlutoNaarKnoopOrb(double orb)
{
    ZetOrb(&OrbStand::PlutoNaarKnoop, orb);
}
void ArchetypenZielsevolutieViewModel::SetPlutoNaarPlaneetOrb(double orb)
{
    ZetOrb(&OrbStand::PlutoNaarPlaneet, orb);
}
void ArchetypenZielsevolutieViewModel::SetPlutoVierkantKnopenOrb(double orb)
{
    ZetOrb(&OrbStand::PlutoVierkantKnopen, orb);
}

// Called when the timer fires and when the screen is disposed of. It saves without a
// recalculation, since the first caller triggers one itself and the second needs none.
void ArchetypenZielsevolutieViewModel::BewaarAlleOrbs()
{
    const OrbStand nieuw = orbs_;
    const OrbStand oud = vorigeOrbs_;
    // The baseline moves on before the write, so a second call without a new change ends at the
    // comparison below. An orb moved away and back within the wait also ends there.
    vorigeOrbs_ = nieuw;
    if (nieuw == oud) return;
    // Only the orbs moved since the last write: one the user left keeps what the settings hold.
    Bewaar(
        [nieuw, oud](EvolutionaireInstellingen& e) {
            // Writes a field only when it differs from the baseline, with two NaN values as equal.
            // If KnoopAs went from 10 to 8 and the rest stood still, just KnoopAsOrb becomes 8.
            const auto zet = [](double& doel, double n, double o) {
                if (!(n == o || (std::isnan(n) && std::isnan(o)))) doel = n;
            };
            zet(e.KnoopAsOrb, nieuw.KnoopAs, oud.KnoopAs);
            zet(e.SkippedStepOrb, nieuw.SkippedStep, oud.SkippedStep);
            zet(e.PlutoNaarKnoopOrb, nieuw.PlutoNaarKnoop, oud.PlutoNaarKnoop);
            zet(e.PlutoNaarPlaneetOrb, nieuw.PlutoNaarPlaneet, oud.PlutoNaarPlaneet);
            zet(e.PlutoVierkantKnopenOrb, nieuw.PlutoVierkantKnopen, oud.PlutoVierkantKnopen);
        },
        false);
}

} // namespace vdv
