/*
 * Runs the rulership calculations of a chart on a worker and turns the outcome into rows for the
 * lists on the screen. A run starts on the user-interface thread, where the settings, positions
 * and names are copied. The worker then fills an Uitkomst from those copies alone, and
 * ToonUitkomst makes the texts and replaces the list contents. The option setters change a field,
 * signal it and store the choice through the base. The selected dispositor row is kept in step
 * with the planet selection in the chart's cache, in both directions.
 */
#include "desktop/heerschap/HeerschapViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IPreNatalSyzygyService.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/settings/AppSettings.h"
#include "core/values/ZodiacHelper.h"
#include "desktop/beveiliging/BeveiligingsDiensten.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/diensten/ChartFactory.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/heerschap/HeersersEducatieContent.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/Scherm.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/scherm/IHoofdvenster.h"
#include "desktop/weergave/Converters.h"
#include "desktop/weergave/EducatieRij.h"
#include "desktop/weergave/HeerschapRijen.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/geschiedenis/StromingsgeschiedenisTeksten.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/klassiek/DagNachtBepaling.h"
#include "services/klassiek/HeerschapService.h"
#include "services/klassiek/HuisHeerschappij.h"
#include "services/klassiek/KlassiekeInterpretatieService.h"
#include "services/klassiek/ReceptieDetector.h"
#include "services/klassiek/ReceptieRingLayoutBerekenaar.h"
#include "services/settings/AppSettingsService.h"

namespace vdv {

namespace {

// Translates the dignity of a one-sided reception component into the type a PartieleReceptie
// carries; Herbereken needs it when it builds the network.
ReceptieType NaarReceptieType(DigniteitType type)
{
    switch (type) {
    case DigniteitType::Domicilie:
        return ReceptieType::Domicilie;
    case DigniteitType::Verhoging:
        return ReceptieType::Verhoging;
    case DigniteitType::Tripliciteit:
        return ReceptieType::Tripliciteit;
    case DigniteitType::Term:
        return ReceptieType::Term;
    case DigniteitType::Gezicht:
        return ReceptieType::Gezicht;
    }
    // Reached only by a value outside the five cases above; it then counts as domicile.
    return ReceptieType::Domicilie;
}

} // namespace

// What one run hands back; the texts are made on the user-interface thread.
struct HeerschapViewModel::Uitkomst {
    // Stays empty when the sect is unknown, because the house rulers are not calculated then.
    std::vector<HuisHeerserRijKlassiek> HuisRijen;
    std::vector<std::vector<DispositorStap>> Ketens;
    std::vector<GegroepeerdeReceptie> Recepties;
    // Still null when the run was stopped before the network was built.
    ReceptieNetwerkPtr Netwerk;
    HierarchieUitkomst Hierarchie;
};

// The lambda is the only part specific to this screen: it takes the ephemeris from the services
// and moves the syzygy out of the opening data, so `g` must not be used for it afterwards.
void HeerschapViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    OpenRulershipScherm(o, std::move(gebouwd), std::move(mislukt),
                        [](Argumenten a, const RulershipDiensten& d, RulershipOpeningsGegevens g,
                           ITaakUitvoerder& uitvoerder) -> std::shared_ptr<RulershipBaseViewModel> {
                            return MaakScherm<HeerschapViewModel>(std::move(a), d.Ephemeris, std::move(g.Syzygy),
                                                                  uitvoerder);
                        });
}

// The order in the body matters. The option fields are loaded first, because Herbereken reads
// them, and the calculation is triggered last. The lists are created with this object as their
// parent, so Qt deletes them along with it.
HeerschapViewModel::HeerschapViewModel(Argumenten a, std::shared_ptr<IEphemerisService> ephemeris,
                                       std::optional<PreNatalSyzygyResultaat> syzygy, ITaakUitvoerder& uitvoerder,
                                       QObject* ouder)
    : RulershipBaseViewModel(std::move(a), "Heerschap", HierarchieLensModus::Klassiek, uitvoerder, ouder),
      ephemeris_(std::move(ephemeris)), syzygy_(std::move(syzygy)), huisHeersers_(new WaardeLijst(this)),
      dispositor_(new WaardeLijst(this)), wederzijdse_(new WaardeLijst(this)), eenzijdige_(new WaardeLijst(this)),
      onderschepteTekens_(new WaardeLijst(this)), educatie_(new EducatieNiveaus(this))
{
    // Counted once and kept as sign numbers, so that a language change can rebuild the lines
    // without counting the cusps again.
    const auto [onderschept, gedupliceerd] = HuisHeerschappij::TelCuspenPerTeken(Huizen().Vector());
    onderschept_ = onderschept;
    gedupliceerd_ = gedupliceerd;

    // The fields are set directly instead of through the setters: loading a stored choice must not
    // signal, log or store it again.
    const ReceptieInstellingen r = Recepties();
    toonNetwerk_ = r.ToonNetwerkGraph;
    toonOnderschept_ = r.ToonOnderschepteTekens;
    orbStrictheid_ = r.OrbStrictheid;
    toonAntiscion_ = r.ToonAntiscion;
    antiscionOrb_ = r.AntiscionOrb;
    refranatieStrict_ = HuidigeSchermInstellingen().RefranatieStrict;

    VulOnderschepteTekensIn();
    VulStromingsgeschiedenisIn();
    VulEducatieIn();
    TriggerHerberekening();
}

HeerschapViewModel::~HeerschapViewModel() = default;

QString HeerschapViewModel::TitelPrefix() const
{
    return QTekst(Teksten().MenuHeerschap());
}

// Settings without a receptions part give the defaults of ReceptieInstellingen, so callers need no
// check of their own.
ReceptieInstellingen HeerschapViewModel::Recepties() const
{
    const HeersersInstellingen h = HuidigeSchermInstellingen();
    return h.Recepties.value_or(ReceptieInstellingen{});
}

void HeerschapViewModel::OnLanguageChanged()
{
    RulershipBaseViewModel::OnLanguageChanged();
    VulOnderschepteTekensIn();
    VulStromingsgeschiedenisIn();
    VulEducatieIn();
}

// ---- The computation ---------------------------------------------------------------------

void HeerschapViewModel::Herbereken()
{
    // What the worker needs is gathered here, on the user-interface thread, and captured by value
    // below. The worker lambda does not capture `this`; only the completion lambda does. New input
    // for the calculation should be captured in the same way.
    const HeersersInstellingen resolver = MaakResolver();
    // False as well when the settings have no essential part.
    const bool moderne = resolver.Essentieel && resolver.Essentieel->GebruikModerneHeersers;
    std::map<AstroPoint, std::string> namen;
    const std::vector<PuntPositie> zichtbaar = ZichtbarePosities();
    // The names are fixed in the language of the moment the run starts and travel with the
    // receptions into the result.
    for (const PuntPositie& p : zichtbaar) namen[p.Punt] = AstroTeksten::PuntNaam(p.Punt, Teksten());

    ReceptieDetectorOpties opties;
    opties.IsDag = IsDagKaart();
    opties.IncludeAntiscion = toonAntiscion_;
    opties.OrbStrictheid = orbStrictheid_;
    opties.AntiscionOrb = antiscionOrb_;
    opties.TripliciteitBeschikbaar = true;
    const auto s = Instellingen()->Huidig();
    // Stays 0 for a tropical chart or without an ephemeris. The worker fills in the real value in
    // its own copy, which is why its lambda is mutable.
    double ayanamsa = 0.0;
    const bool siderisch = s->ZodiacSysteem == ZodiacSystem::Siderisch;
    const DateTimeOffset geboorte = Kaart()->Kaart()->GeboorteTijdUtc;

    StartBerekening<Uitkomst>(
        [posities = Posities(), huizen = Huizen(), zichtbaar, namen, resolver, moderne, opties, siderisch,
         ephemeris = ephemeris_, geboorte, ayanamsa, ayanamsaSoort = s->Ayanamsa, offset = s->ZodiacOffset,
         isDag = IsDagKaart(), isDagVoorLoten = IsDagVoorLoten(), sectBekend = !SectOnbekend(), syzygy = syzygy_,
         hierarchie = MaakHierarchieInvoer(), logger = Logger()](std::stop_token ct) mutable {
            Uitkomst u;
            const HeerschapService dienst(logger);
            // The house rulers depend on day or night, so they are skipped without a sect. The
            // dispositor chains take no sect and are made regardless; the grouping of receptions
            // is told through its last argument whether the sect is known.
            if (sectBekend)
                u.HuisRijen = dienst.BerekenKlassiekeHuisHeersers(posities.Vector(), huizen.Vector(), isDag,
                                                                  isDagVoorLoten, resolver, syzygy.has_value(),
                                                                  syzygy ? syzygy->SignificatorLongitude : 0.0);
            // A stopped run returns what it has so far; the stop is checked between the larger
            // steps, not inside them.
            if (ct.stop_requested()) return u;

            // The loop walks the numeric values of AstroPoint, so it relies on the planets lying
            // consecutively from Zon up to Pluto. With the outer planets as rulers it ends at
            // Pluto, otherwise at Saturnus. Whether the chains follow modern rulers is a separate
            // setting, `moderne`.
            const AstroPoint laatste = resolver.BuitenplanetenAlsHeersers ? AstroPoint::Pluto : AstroPoint::Saturnus;
            for (int p = static_cast<int>(AstroPoint::Zon); p <= static_cast<int>(laatste); ++p) {
                auto keten =
                    HuisHeerschappij::BerekenDispositorKeten(static_cast<AstroPoint>(p), posities.Vector(), moderne);
                // A planet without a chain gets no entry, so a position in Ketens does not tell
                // which planet it belongs to.
                if (!keten.empty()) u.Ketens.push_back(std::move(keten));
            }

            u.Recepties = dienst.GroepeerRecepties(zichtbaar, isDag, resolver, &namen, sectBekend);
            // Starts from the visible points and is completed with the names the receptions carry,
            // so both ends of each reception have a name in the network.
            std::map<AstroPoint, std::string> netwerkNamen = namen;
            std::vector<WederzijdseReceptie> wederzijds;
            std::vector<PartieleReceptie> partieel;
            for (const GegroepeerdeReceptie& r : u.Recepties) {
                netwerkNamen[r.PuntA] = r.NaamA;
                netwerkNamen[r.PuntB] = r.NaamB;
                // A mutual reception becomes one link and its components are not added separately.
                // Otherwise each component becomes a link of its own: a group without a mutual
                // type and with two components gives two partial receptions, from receiver to
                // guest.
                if (r.WederzijdsType) {
                    wederzijds.push_back({r.PuntA, r.NaamA, r.PuntB, r.NaamB, *r.WederzijdsType});
                } else {
                    for (const ReceptieComponent& c : r.Componenten)
                        partieel.push_back({c.OntvangerPunt, c.OntvangerNaam, c.GastPunt, c.GastNaam,
                                            NaarReceptieType(c.DignityType)});
                }
            }
            // Must come before the antiscia are sought, since the detector receives the ayanamsa
            // as an argument.
            if (siderisch && ephemeris) ayanamsa = ephemeris->BerekenAyanamsaGraden(geboorte, ayanamsaSoort);
            const ReceptieDetector detector(logger);
            const auto antiscia = detector.ZoekAntisciaContacten(zichtbaar, opties, ayanamsa, offset);
            // Shared as const: once built, the network is only read, so the worker can hand it
            // over without a copy.
            u.Netwerk = std::make_shared<const ReceptieNetwerkData>(
                ReceptieRingLayoutBerekenaar::BouwNetwerk(wederzijds, partieel, netwerkNamen, antiscia));
            if (ct.stop_requested()) return u;
            u.Hierarchie = BerekenHierarchie(hierarchie);
            return u;
        },
        [this](Uitkomst u) { ToonUitkomst(std::move(u)); });
}

// Completes all rows before the first list is replaced. The interpretations use the language of
// this moment, not that of the start of the run.
void HeerschapViewModel::ToonUitkomst(Uitkomst u)
{
    const IAppStrings& t = Teksten();
    const std::string taal = LocalizationService::Instance().LanguageCode();
    const KlassiekeInterpretatieService duiding;
    const auto& posities = Posities().Vector();
    const auto& huizen = Huizen().Vector();

    std::vector<HuisHeerserKlassiekDisplayRij> huisRijen;
    for (const HuisHeerserRijKlassiek& r : u.HuisRijen) {
        HuisHeerserKlassiekDisplayRij rij(r, posities, huizen, GekozenDecanaten(), t);
        if (r.KlassiekHeerser) {
            // Without a classical ruler, or without a position for it, the row is still shown, but
            // with no interpretation added here.
            if (const auto pos = PuntPositieExtensions::FindByPunt(posities, *r.KlassiekHeerser)) {
                const Zodiac teken = ZodiacHelper::TekenVan(pos->Longitude).value_or(Zodiac::Ram);
                // Two houses play a part: the one that is ruled and the one where the ruler
                // stands. For the ruler of house 7 placed in house 10, HuisNummer is 7 and
                // BepaalHuis gives 10.
                rij.Interpretatie = QTekst(duiding.InterpreteerHuisHeerser(
                    r.HuisNummer, *r.KlassiekHeerser, teken,
                    HuisHeerschappij::BepaalHuis(huizen, nullptr, pos->Longitude), taal));
                rij.HeerserIsRetrograde = pos->Beweging() == MotionType::Retrograde;
            }
        }
        huisRijen.push_back(std::move(rij));
    }

    const std::vector<DispositorRij> keten = DispositorRijen(u.Ketens, t);

    std::vector<GegroepeerdeReceptieRij> wederzijds;
    std::vector<GegroepeerdeReceptieRij> eenzijdig;
    for (const GegroepeerdeReceptie& r : u.Recepties) {
        // IsWederzijds, set by the row itself, decides both the wording of the interpretation and
        // which of the two lists the row joins.
        GegroepeerdeReceptieRij rij(r, t);
        rij.Interpretatie = QTekst(duiding.InterpreteerReceptie(
            r.NaamA, r.NaamB, StdTekst(rij.SoortVoorInterpretatie()), rij.IsWederzijds, taal));
        (rij.IsWederzijds ? wederzijds : eenzijdig).push_back(std::move(rij));
    }

    huisHeersers_->Vervang(WaardeLijst::Van(huisRijen));
    dispositor_->Vervang(WaardeLijst::Van(keten));
    wederzijdse_->Vervang(WaardeLijst::Van(wederzijds));
    eenzijdige_->Vervang(WaardeLijst::Van(eenzijdig));
    netwerk_ = std::move(u.Netwerk);
    // A new run can give fewer rows. With 7 rows a selected index 8 no longer exists and becomes
    // -1, while an index that still fits is kept. The field is set directly, so the planet
    // selection in the cache is left alone.
    if (geselecteerdeDispositor_ >= dispositor_->count()) geselecteerdeDispositor_ = -1;
    ZetHierarchie(std::move(u.Hierarchie));
    // Signalled only now that lists, network, selection and hierarchy are all in place, because
    // bindings read them again at once.
    emit rijenChanged();
    emit geselecteerdeDispositorChanged();
}

// ---- Read-only members ---------------------------------------------------------------------

bool HeerschapViewModel::GeenWederzijdse() const
{
    return wederzijdse_->IsLeeg();
}

bool HeerschapViewModel::GeenPartiele() const
{
    return eenzijdige_->IsLeeg();
}

// End rulers take precedence: with Sun and Mars as end rulers the text is a tick with "Sun, Mars",
// even if other planets form a loop. Planets in a loop are named only when there is no end ruler,
// and with neither the text is empty.
QString HeerschapViewModel::EindHeersersSamenvatting() const
{
    const auto rijen = dispositor_->Als<DispositorRij>();
    QStringList eind;
    QStringList lus;
    for (const DispositorRij& r : rijen) {
        if (r.IsEindHeerser) eind << r.Planeet;
        if (r.IsInLus) lus << r.Planeet;
    }
    if (!eind.isEmpty()) return QStringLiteral("\u2713 ") + eind.join(QStringLiteral(", "));
    if (!lus.isEmpty()) return QStringLiteral("\u21A9 ") + lus.join(QStringLiteral(", "));
    return {};
}

bool HeerschapViewModel::HeeftOnderschepteTekens() const
{
    return !onderschepteTekens_->IsLeeg();
}

QStringList HeerschapViewModel::OrbStrictheden() const
{
    QStringList uit;
    // SetOrbStrictheidIndex compares an index with the numeric value of the member, so a position
    // in this list matches only while the members count up from 0 in this order.
    for (const auto& lid : LedenVan<OrbStrictheid>()) uit << InstellingKeuzeNaamConverter::Naam(lid.Waarde, Teksten());
    return uit;
}

void HeerschapViewModel::VulOnderschepteTekensIn()
{
    const IAppStrings& t = Teksten();
    QList<QVariant> regels;
    // Intercepted signs come first, then the duplicated ones, each with its own arrow. With
    // neither, the list is empty and HeeftOnderschepteTekens gives false.
    for (int teken : onderschept_)
        regels << QStringLiteral("\u2195 ") + QTekst(AstroTeksten::TekenNaam(static_cast<Zodiac>(teken), t)) +
                      QStringLiteral(" (") + QTekst(t.HeerschapOnderschept()) + QStringLiteral(")");
    for (int teken : gedupliceerd_)
        regels << QStringLiteral("\u2194 ") + QTekst(AstroTeksten::TekenNaam(static_cast<Zodiac>(teken), t)) +
                      QStringLiteral(" (") + QTekst(t.HeerschapGedupliceerd()) + QStringLiteral(")");
    onderschepteTekens_->Vervang(std::move(regels));
    emit onderschepteTekensChanged();
}

void HeerschapViewModel::VulEducatieIn()
{
    const std::string taal = LocalizationService::Instance().LanguageCode();
    educatie_->Vul(HeersersEducatieContent::AstroloogHeerschap(taal), HeersersEducatieContent::BeginnerHeerschap(taal));
}

// ---- The screen's own options -----------------------------------------------------------------

void HeerschapViewModel::SetToonReceptiesNetwerk(bool aan)
{
    // An unchanged value ends here, so a binding that writes its own value back causes no signal,
    // log line or storing.
    if (aan == toonNetwerk_) return;
    toonNetwerk_ = aan;
    emit schermOptiesChanged();
    LogToggleChange("ToonReceptiesNetwerk", aan);
    // The change is applied to the settings passed in, and only this one field is replaced; the
    // other reception choices survive. The network itself is calculated whether it is shown or
    // not.
    PersisteerSchermInstellingen([aan](HeersersInstellingen h) {
        ReceptieInstellingen r = h.Recepties.value_or(ReceptieInstellingen{});
        r.ToonNetwerkGraph = aan;
        h.Recepties = r;
        return h;
    });
}

void HeerschapViewModel::SetToonOnderschepteTekens(bool aan)
{
    if (aan == toonOnderschept_) return;
    toonOnderschept_ = aan;
    emit schermOptiesChanged();
    LogToggleChange("ToonOnderschepteTekens", aan);
    // The tab that goes away is not left selected.
    if (!aan && ActieveTabIndex() == OnderschepteTekensTab) SetActieveTabIndex(0);
    PersisteerSchermInstellingen([aan](HeersersInstellingen h) {
        ReceptieInstellingen r = h.Recepties.value_or(ReceptieInstellingen{});
        r.ToonOnderschepteTekens = aan;
        h.Recepties = r;
        return h;
    });
}

void HeerschapViewModel::SetOrbStrictheidIndex(int index)
{
    for (const auto& lid : LedenVan<OrbStrictheid>()) {
        // An index that belongs to no member, such as -1, and the current choice both run through
        // the loop without effect.
        if (static_cast<int>(lid.Waarde) != index || lid.Waarde == orbStrictheid_) continue;
        // Set before the choice is stored, so that a run started from here on already reads the
        // new strictness.
        orbStrictheid_ = lid.Waarde;
        emit schermOptiesChanged();
        PersisteerSchermInstellingen([w = lid.Waarde](HeersersInstellingen h) {
            ReceptieInstellingen r = h.Recepties.value_or(ReceptieInstellingen{});
            r.OrbStrictheid = w;
            h.Recepties = r;
            return h;
        });
        return;
    }
}

void HeerschapViewModel::SetRefranatieStrict(bool aan)
{
    if (aan == refranatieStrict_) return;
    refranatieStrict_ = aan;
    emit schermOptiesChanged();
    PersisteerSchermInstellingen([aan](HeersersInstellingen h) {
        // This choice sits directly in the rulership settings, not in the receptions part, so no
        // default part has to be made first.
        h.RefranatieStrict = aan;
        return h;
    });
}

// ---- Selection, both ways --------------------------------------------------------------------

void HeerschapViewModel::SetGeselecteerdeDispositorIndex(int index)
{
    // An index outside the list counts as no selection: with 7 rows, 0 to 6 are valid and 7
    // becomes -1.
    if (index < -1 || index >= dispositor_->count()) index = -1;
    // This check also ends the round trip. The field is already set when the cache is told, so if
    // the cache reports the same planet back, the second call stops here.
    if (index == geselecteerdeDispositor_) return;
    geselecteerdeDispositor_ = index;
    emit geselecteerdeDispositorChanged();
    // Only a real row is passed on; clearing the row here does not clear the planet selected in
    // the cache.
    if (index >= 0) Cache().SelecteerPlaneet(dispositor_->Als<DispositorRij>()[static_cast<std::size_t>(index)].Punt);
}

void HeerschapViewModel::OnGeselecteerdePlaneetVeranderd(std::optional<AstroPoint> planeet)
{
    // No planet clears the row. A planet that has no row in the list leaves the current selection
    // as it is, because the loop then ends without a call.
    if (!planeet) return SetGeselecteerdeDispositorIndex(-1);
    const auto rijen = dispositor_->Als<DispositorRij>();
    for (std::size_t i = 0; i < rijen.size(); ++i)
        if (rijen[i].Punt == *planeet) return SetGeselecteerdeDispositorIndex(static_cast<int>(i));
}

} // namespace vdv
