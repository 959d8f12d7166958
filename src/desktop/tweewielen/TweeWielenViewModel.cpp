/*
 * Computes and compares two chart wheels side by side, each side with its own chart, person and
 * house system. Input is gathered in an Invoer, BerekenWiel turns it into a Wiel on the worker,
 * ToonWiel stores that in the side, and BewerkVergelijking then derives the house differences or
 * the synastry from both sides. A change of one side runs through BerekenZijde, while a first load
 * runs both through BerekenBeide, and these two cancel each other's tasks so that they do not
 * compete. The person picker and the PDF export are child screens that this screen creates, owns
 * and disposes.
 */
#include "desktop/tweewielen/TweeWielenViewModel.h"

#include "core/base/Fouten.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/entiteiten/Radix.h"
#include "core/rendering/ChartRenderData.h"
#include "desktop/controls/WielOmgeving.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/weergave/AspectRij.h"
#include "localization/astro/AstroTeksten.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <QPointer>
#include <array>
#include <utility>

namespace vdv {

namespace {

// The points placed in both wheels, in the order in which the calculation is asked for them.
// Punten() hands out a span on this array, which stays valid because the array has static storage.
constexpr std::array punten{
    AstroPoint::Zon,
    AstroPoint::Maan,
    AstroPoint::Mercurius,
    AstroPoint::Venus,
    AstroPoint::Mars,
    AstroPoint::Jupiter,
    AstroPoint::Saturnus,
    AstroPoint::Uranus,
    AstroPoint::Neptunus,
    AstroPoint::Pluto,
    AstroPoint::Chiron,
    AstroPoint::Knoop,
    AstroPoint::ZwarteMaanGemiddeld,
};

// One log line per kind of computation, so that the log tells whether a whole side, only its
// houses or both wheels failed.
constexpr std::string_view regelZijde = "[TweeWielen] HerlaadRadix mislukt";
constexpr std::string_view regelHuizen = "[TweeWielen] HerrekenWiel mislukt";
constexpr std::string_view regelBeide = "[TweeWielen] HerrekenBeideWielen mislukt";

// What one side's computation takes along to the worker.
struct Invoer {
    // Shared ownership keeps the chart alive while the worker runs, even if the side gets another
    // chart meanwhile.
    std::shared_ptr<Radix> Kaart;
    HouseSystem HuisSysteem = HouseSystem::Placidus;
    // One snapshot of the settings for the whole computation, so zodiac, ayanamsa and offset agree
    // between planets, houses and stars.
    std::shared_ptr<const AppSettings> Instellingen;
    // A copy of its own, filled in on the worker for this chart before anyone sees it.
    std::shared_ptr<ChartDisplaySettings> Weergave;
    // Known positions (only the houses are computed anew); none computes them.
    std::optional<Lijst<PuntPositie>> Posities;
    // Belongs to Posities and is read only when those are given; otherwise the calculation
    // supplies both.
    PositieHerkomst Herkomst;
};

// Shared by BerekenWiel and BerekenBeide, so positions computed once for two wheels come from the
// same points and settings as those computed for a single side.
PositieBerekeningResultaat BerekenPosities(IEphemerisService& e, const Radix& kaart, const AppSettings& s,
                                           std::stop_token ct)
{
    return e.BerekenPositiesMetHerkomst(kaart.GeboorteTijdUtc, punten, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
}

// Builds one complete wheel from its input without touching the view model, so it can run on the
// worker. Positions are taken over or computed, while houses, ayanamsa and fixed stars are worked
// out in each call. A requested stop is turned into a GeannuleerdFout, so that no partly built
// wheel is returned. It is a template because the wheel type is supplied by the view model's own
// methods.
template <class Wiel> Wiel BerekenWiel(IEphemerisService& e, Invoer in, std::stop_token ct)
{
    const Radix& kaart = *in.Kaart;
    const AppSettings& s = *in.Instellingen;
    Wiel w;
    // Moving the parts out of `in` is allowed because it is this call's own copy; the references
    // to the chart and the settings stay valid, as those two pointers are not moved.
    if (in.Posities) {
        w.Posities = std::move(*in.Posities);
        w.Herkomst = std::move(in.Herkomst);
    } else {
        auto r = BerekenPosities(e, kaart, s, ct);
        w.Posities = std::move(r.Posities);
        w.Herkomst = std::move(r.Herkomst);
    }
    const GeoLocation plaats{kaart.Latitude, kaart.Longitude, kaart.Hoogte, kaart.Plaatsnaam};
    const HuizenResultaat huizen = e.CalculateHouses(kaart.GeboorteTijdUtc, plaats, in.HuisSysteem, s.ZodiacSysteem,
                                                     s.Ayanamsa, s.ZodiacOffset, ct);
    // Checked between the expensive steps, so a cancelled computation does not go on to the
    // ayanamsa and the stars.
    if (ct.stop_requested()) throw GeannuleerdFout();

    // Written before the object is handed over in w.Weergave; after that it is shared for reading
    // and must not be changed.
    ChartDisplaySettings& weergave = *in.Weergave;
    weergave.ActiefZodiacSysteem = s.ZodiacSysteem;
    // The ayanamsa in degrees depends on the birth moment, so it is computed per chart. In any
    // zodiac other than the sidereal one it is 0.0 and the service is not asked.
    weergave.ActieveAyanamsaGraden =
        s.ZodiacSysteem == ZodiacSystem::Siderisch ? e.BerekenAyanamsaGraden(kaart.GeboorteTijdUtc, s.Ayanamsa) : 0.0;
    weergave.ActieveZodiacOffset = s.ZodiacOffset;

    std::vector<VasteSterPositie> sterren;
    // Three conditions must hold: the display has layers, the star layer is on and the settings
    // hold a star list. If one fails, the wheel simply gets an empty list of stars.
    if (weergave.Layers && weergave.Layers->VasteSterren() && s.VasteSterren) {
        std::vector<VasteSterInstelling> getoond;
        for (const auto& ster : *s.VasteSterren)
            if (ster.Tonen) getoond.push_back(ster);
        // With no star marked to be shown, the calculation is skipped altogether.
        if (!getoond.empty())
            sterren =
                e.BerekenVasteSterren(kaart.GeboorteTijdUtc, getoond, s.ZodiacSysteem, s.Ayanamsa, s.ZodiacOffset, ct);
    }
    if (ct.stop_requested()) throw GeannuleerdFout();

    auto data = std::make_shared<ChartRenderData>();
    // Copied, not moved: the side keeps w.Posities as well, for the comparison and for a later
    // change of house system.
    data->Posities = w.Posities;
    data->Huizen = huizen.Huizen;
    data->Label = kaart.Label;
    data->VasteSterren = Lijst<VasteSterPositie>(std::move(sterren));
    data->Asc = huizen.Asc;
    data->Mc = huizen.Mc;
    w.RenderData = std::move(data);
    w.Weergave = std::move(in.Weergave);
    return w;
}

// Gives null both for an absent proof and for one without a chart, so callers need a single test.
std::shared_ptr<Radix> KaartVan(const TweeWielenViewModel::Bewijs& bewijs)
{
    return bewijs ? bewijs->Kaart() : nullptr;
}

} // namespace

std::span<const AstroPoint> TweeWielenViewModel::Punten()
{
    return punten;
}

// Collects the services from the container. Assigning through the base reference fills only the
// PersonenBronnen part of the struct, and the fields after it are set one by one. LaadKaart and
// OnTerug are not set here; Open adds them.
TweeWielenViewModel::Diensten TweeWielenViewModel::Diensten::Uit(const ServiceContainer& c,
                                                                 const BeveiligingsDiensten& beveiliging,
                                                                 ITaakUitvoerder& uitvoerder)
{
    Diensten d;
    static_cast<PersonenBronnen&>(d) = PersonenBronnen::Uit(c, beveiliging, uitvoerder);
    d.Ephemeris = c.Geef<IEphemerisService>();
    d.Aspecten = c.Geef<IAspectEngine>();
    d.Instellingen = c.Geef<AppSettingsService>();
    d.Logger = c.GeefAlsEr<ISternwaldLogger>();
    d.Platform = c.GeefAlsEr<IPlatformService>();
    return d;
}

// Members are initialised in the order of their declaration, so d_ has to be declared before
// uitvoerder_, and uitvoerder_ before the tasks that are built from it. The constructor sets up
// sides and commands but starts no computation; Laad or NaTonen does that once the charts are in
// place.
TweeWielenViewModel::TweeWielenViewModel(Diensten diensten, QObject* ouder)
    : WielViewModel(ouder), d_(std::move(diensten)), uitvoerder_(d_.UitvoerderOfPool()), links_(uitvoerder_),
      rechts_(uitvoerder_), beide_(uitvoerder_), stappen_(uitvoerder_)
{
    if (!d_.Ephemeris) throw ArgumentNullFout("ephemeris");
    if (!d_.Aspecten) throw ArgumentNullFout("aspecten");
    if (!d_.Instellingen) throw ArgumentNullFout("instellingen");
    // From here on the logger is not null, so the rest of the class dereferences it without a
    // test.
    d_.Logger = NullSternwaldLogger::OfNull(std::move(d_.Logger));

    const auto s = d_.Instellingen->Huidig();
    // Without stored wheel settings the defaults are used. This is the screen's template:
    // computations fill in a copy and leave weergave_ itself as it is.
    weergave_ = s->WielWeergave ? s->WielWeergave->ShallowCopy() : ChartDisplaySettings{};
    weergave_.ActiefZodiacSysteem = s->ZodiacSysteem;
    links_.HuisSysteem = s->HuisSysteem;
    // The right wheel starts with Porphyry whatever the settings say, while the left one follows
    // them. With Porphyry in the settings both wheels start alike.
    rechts_.HuisSysteem = HouseSystem::Porphyry;
    // Each side gets an object of its own, so that a wheel can be drawn with valid settings before
    // its first result replaces them.
    for (Zijde* z : {&links_, &rechts_})
        z->Weergave = std::make_shared<const ChartDisplaySettings>(weergave_.ShallowCopy());

    // The flag passed in is ignored, because one task becoming idle says nothing about the other
    // two; VerversBezig looks at all three.
    for (AchtergrondTaak* t : {&links_.Taak, &rechts_.Taak, &beide_})
        t->ZetBezigGewijzigd([this](bool) { VerversBezig(); });

    kiesLinks_ = new Command([this](const QVariant&) { KiesAndereRadix(true); }, this);
    kiesRechts_ = new Command([this](const QVariant&) { KiesAndereRadix(false); }, this);
    // A handler given from outside replaces the built-in export screen; it does not run in
    // addition to it.
    afdrukken_ = new Command(
        [this](const QVariant&) {
            if (d_.OnAfdrukken)
                d_.OnAfdrukken(*this);
            else
                OpenExport();
        },
        this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (d_.OnTerug) d_.OnTerug();
        },
        this);
}

TweeWielenViewModel::~TweeWielenViewModel() = default;

void TweeWielenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    auto diensten = Diensten::Uit(o.Diensten, o.Beveiliging, o.Uitvoerder);
    IHoofdvenster& venster = o.Venster;
    // The window is captured by reference and used whenever a chart is requested later, so it must
    // outlive this screen.
    diensten.LaadKaart = [&venster](int id, std::function<void(Bewijs)> klaar) {
        venster.VraagKaartToegangOpId(id, std::move(klaar));
    };
    diensten.OnTerug = o.Terug;
    auto wiel = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>();
    const Bewijs kaart = o.Kaart;
    auto radix = KaartVan(kaart);
    // Reported through the callback and not thrown, so the caller has one path for every failed
    // opening.
    if (!radix) {
        mislukt(std::make_exception_ptr(ArgumentNullFout("kaart")));
        return;
    }
    // The chart's person, or a stand-in named as the chart is shown.
    const std::string weergavenaam = o.Cache.ActievePersoonNaam().value_or(radix->Label);
    // Taken out before the call below, because the second lambda moves `diensten` away and the
    // order in which arguments are evaluated is not fixed.
    auto personen = diensten.Personen;
    o.Stappen.Voer<std::shared_ptr<Persoon>>(
        [personen = std::move(personen), id = radix->PersoonId](std::stop_token ct) {
            return personen->GetById(id, ct);
        },
        [diensten = std::move(diensten), wiel = std::move(wiel), kaart, weergavenaam,
         gebouwd = std::move(gebouwd)](std::shared_ptr<Persoon> persoon) mutable {
            if (!persoon) {
                persoon = std::make_shared<Persoon>();
                persoon->Voornaam = weergavenaam;
            }
            auto vm = MaakScherm<TweeWielenViewModel>(std::move(diensten));
            vm->VolgWielOmgeving(std::move(wiel));
            // Both sides begin with the same chart and person, so the first comparison shows house
            // differences and not synastry. Nothing is computed yet; NaTonen starts that.
            vm->links_.Drager = vm->rechts_.Drager = persoon;
            vm->links_.Kaart = vm->rechts_.Kaart = kaart;
            // Read before the return value is built, because the braces below move vm away first.
            const QString titel = vm->SchermTitel();
            gebouwd(SchermMetTitel{std::move(vm), titel});
        },
        std::move(mislukt));
}

// Starts the first computation once the screen is visible. `klaar` gets a null error in every
// case, also for a screen of another type or after a failed computation.
void TweeWielenViewModel::NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar)
{
    auto* vm = qobject_cast<TweeWielenViewModel*>(scherm.get());
    if (vm == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    // The screen has shown and logged a failed computation already.
    vm->BerekenBeide([klaar = std::move(klaar)](std::exception_ptr) {
        if (klaar) klaar(nullptr);
    });
}

// Puts one chart and person on both sides and computes both wheels. A null chart throws before
// anything is changed, while a null person is allowed and shows as an empty name.
void TweeWielenViewModel::Laad(Bewijs kaart, std::shared_ptr<Persoon> persoon,
                               std::function<void(std::exception_ptr)> klaar)
{
    if (!kaart) throw ArgumentNullFout("kaart");
    links_.Drager = rechts_.Drager = std::move(persoon);
    links_.Kaart = rechts_.Kaart = std::move(kaart);
    emit kaartLinksChanged();
    emit kaartRechtsChanged();
    BerekenBeide(std::move(klaar));
}

// The tasks' callbacks capture this object, so they are cancelled before the child screens are
// disposed and before the base class cleans up.
void TweeWielenViewModel::Dispose(bool disposing)
{
    if (disposing) {
        links_.Taak.Annuleer();
        rechts_.Taak.Annuleer();
        beide_.Annuleer();
        stappen_.AnnuleerAlles();
        if (kiezer_) DisposeScherm(kiezer_);
        if (export_) DisposeScherm(export_);
    }
    WielViewModel::Dispose(disposing);
}

// ---- Texts --------------------------------------------------------------------------------

QString TweeWielenViewModel::SchermTitel() const
{
    return QStringLiteral("Sternwald — ") + QTekst(Teksten().TweeWielenTitel());
}

namespace {

// An absent person gives an empty text, which OpenExport uses as the sign to fall back on the
// chart's label.
QString NaamVan(const std::shared_ptr<Persoon>& persoon)
{
    return persoon ? QTekst(persoon->Naam()) : QString();
}

QString LabelVan(const TweeWielenViewModel::Bewijs& kaart)
{
    const auto radix = KaartVan(kaart);
    return radix ? QTekst(radix->Label) : QString();
}

} // namespace

QString TweeWielenViewModel::naamLinks() const
{
    return NaamVan(links_.Drager);
}

QString TweeWielenViewModel::naamRechts() const
{
    return NaamVan(rechts_.Drager);
}

QString TweeWielenViewModel::labelLinks() const
{
    return LabelVan(links_.Kaart);
}

QString TweeWielenViewModel::labelRechts() const
{
    return LabelVan(rechts_.Kaart);
}

QStringList TweeWielenViewModel::huisSysteemNamen() const
{
    QStringList namen;
    for (const auto& lid : LedenVan<HouseSystem>()) namen << QTekst(AstroTeksten::HuisSysteemNaam(lid.Waarde));
    return namen;
}

// Besides the title, the comparison is rebuilt, since its rows hold texts taken from AstroTeksten
// when they were made. The wheels themselves are not computed again.
void TweeWielenViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    BewerkVergelijking();
}

// ---- Sides --------------------------------------------------------------------------------

void TweeWielenViewModel::setHuisSysteemLinks(int waarde)
{
    ZetHuisSysteem(true, waarde);
}

void TweeWielenViewModel::setHuisSysteemRechts(int waarde)
{
    ZetHuisSysteem(false, waarde);
}

// Takes the index from the list of names and uses it directly as the enum value, so list order and
// enum values have to match. An index outside the list, such as -1 for no selection, is ignored,
// and so is the present system. Positions do not depend on the house system, hence the `false`
// that lets known ones be used again.
void TweeWielenViewModel::ZetHuisSysteem(bool links, int waarde)
{
    const auto leden = LedenVan<HouseSystem>();
    if (waarde < 0 || waarde >= static_cast<int>(leden.size())) return;
    Zijde& z = Kant(links);
    const auto nieuw = static_cast<HouseSystem>(waarde);
    if (nieuw == z.HuisSysteem) return;
    z.HuisSysteem = nieuw;
    if (links)
        emit huisSysteemLinksChanged();
    else
        emit huisSysteemRechtsChanged();
    BerekenZijde(links, false);
}

// Another chart means other positions, hence the `true`. Name and label change at once, while the
// wheel keeps its former drawing until the new result arrives.
void TweeWielenViewModel::ZetKaart(bool links, std::shared_ptr<Persoon> persoon, Bewijs kaart)
{
    Zijde& z = Kant(links);
    z.Drager = std::move(persoon);
    z.Kaart = std::move(kaart);
    if (links)
        emit kaartLinksChanged();
    else
        emit kaartRechtsChanged();
    BerekenZijde(links, true);
}

bool TweeWielenViewModel::IsBezig() const
{
    return links_.Taak.IsBezig() || rechts_.Taak.IsBezig() || beide_.IsBezig();
}

// Signals only when the combined state changes. If the left side finishes while the right one
// still runs, the result stays true and nothing is emitted.
void TweeWielenViewModel::VerversBezig()
{
    const bool bezig = IsBezig();
    if (bezig == wasBezig_) return;
    wasBezig_ = bezig;
    emit isBezigChanged();
}

void TweeWielenViewModel::MeldRekenFout(std::string_view regel, std::exception_ptr fout)
{
    MeldFout(*d_.Logger, regel, fout);
}

// Computes one side, with its positions or with only its houses. A side without a chart is
// skipped.
void TweeWielenViewModel::BerekenZijde(bool links, bool posities)
{
    Zijde& z = Kant(links);
    auto radix = KaartVan(z.Kaart);
    if (!radix) return;
    // A side that changes while both are first computed: the other side goes on alone.
    if (beide_.IsBezig()) {
        // Cancelled before the nested call, which tests beide_ again and has to find it idle.
        // Cancelling also drops the other side's first result, so that side is started separately,
        // with positions.
        beide_.Annuleer();
        Zijde& ander = Kant(!links);
        if (KaartVan(ander.Kaart) && !ander.Taak.IsBezig()) BerekenZijde(!links, true);
    }
    // Positions that were never computed cannot be used again. A change of house system before the
    // first result therefore becomes a full computation, and `regel` below follows from that.
    posities = posities || z.Posities.empty();
    Invoer in{radix,
              z.HuisSysteem,
              d_.Instellingen->Huidig(),
              std::make_shared<ChartDisplaySettings>(weergave_.ShallowCopy()),
              posities ? std::nullopt : std::optional(z.Posities),
              z.Herkomst};
    const std::string_view regel = posities ? regelZijde : regelHuizen;
    z.Taak.Start<Wiel>([e = d_.Ephemeris, in = std::move(in)](
                           std::stop_token ct) mutable { return BerekenWiel<Wiel>(*e, std::move(in), ct); },
                       [this, links](Wiel w) {
                           ToonWiel(links, std::move(w));
                           BewerkVergelijking();
                       },
                       [this, regel](std::exception_ptr fout) { MeldRekenFout(regel, fout); });
}

// Computes both wheels in one task, so they appear together or not at all. If either side lacks a
// chart, nothing is started and `klaar` is called at once with a null error.
void TweeWielenViewModel::BerekenBeide(std::function<void(std::exception_ptr)> klaar)
{
    auto kaartL = KaartVan(links_.Kaart);
    auto kaartR = KaartVan(rechts_.Kaart);
    if (!kaartL || !kaartR) {
        if (klaar) klaar(nullptr);
        return;
    }
    struct Paar {
        Wiel Links;
        Wiel Rechts;
    };
    const auto s = d_.Instellingen->Huidig();
    // The empty last two fields mean that the positions are still to be computed. Both inputs
    // share the snapshot `s`, but each has its own display settings, because the worker writes the
    // chart's ayanamsa into them.
    Invoer inL{kaartL, links_.HuisSysteem, s, std::make_shared<ChartDisplaySettings>(weergave_.ShallowCopy()), {}, {}};
    Invoer inR{kaartR, rechts_.HuisSysteem, s, std::make_shared<ChartDisplaySettings>(weergave_.ShallowCopy()), {}, {}};
    const bool zelfde = kaartL->Id == kaartR->Id;
    // A single-side result arriving later would overwrite half of this pair, so both side tasks
    // are stopped first.
    links_.Taak.Annuleer();
    rechts_.Taak.Annuleer();
    beide_.Start<Paar>(
        [e = d_.Ephemeris, inL = std::move(inL), inR = std::move(inR), zelfde](std::stop_token ct) mutable {
            if (zelfde) {
                // One chart on both sides: its positions once.
                auto r = BerekenPosities(*e, *inL.Kaart, *inL.Instellingen, ct);
                // Copied for the left and moved for the right, in this order, because the move
                // empties `r`. BerekenWiel then finds positions in both inputs and skips computing
                // them.
                inL.Posities = r.Posities;
                inL.Herkomst = r.Herkomst;
                inR.Posities = std::move(r.Posities);
                inR.Herkomst = std::move(r.Herkomst);
            }
            Paar p;
            p.Links = BerekenWiel<Wiel>(*e, std::move(inL), ct);
            p.Rechts = BerekenWiel<Wiel>(*e, std::move(inR), ct);
            return p;
        },
        [this](Paar p) {
            // Both sides are stored before the comparison runs, so it does not set a new wheel
            // against an old one.
            ToonWiel(true, std::move(p.Links));
            ToonWiel(false, std::move(p.Rechts));
            BewerkVergelijking();
        },
        [this](std::exception_ptr fout) { MeldRekenFout(regelBeide, fout); });
    beide_.NaAfloop(std::move(klaar));
}

// Takes over a finished wheel, clears an earlier error message and signals the redraw. It leaves
// the comparison alone; callers run BewerkVergelijking once every side they computed is stored.
void TweeWielenViewModel::ToonWiel(bool links, Wiel w)
{
    Zijde& z = Kant(links);
    z.Posities = std::move(w.Posities);
    z.Herkomst = std::move(w.Herkomst);
    z.RenderData = std::move(w.RenderData);
    z.Weergave = std::move(w.Weergave);
    ZetFoutmelding(std::nullopt);
    if (links)
        emit renderDataLinksChanged();
    else
        emit renderDataRechtsChanged();
}

// ---- The comparison -----------------------------------------------------------------------

void TweeWielenViewModel::BewerkVergelijking()
{
    // Both lists start empty and both are replaced at the end, so at most one holds rows. Going
    // from one chart to two different ones thus clears the house differences, and as long as one
    // wheel is absent both lists stay empty.
    std::vector<HuisVerschilRij> verschillen;
    std::vector<Aspect> synastrie;
    const auto radixL = KaartVan(links_.Kaart);
    const auto radixR = KaartVan(rechts_.Kaart);
    const bool beideWielen = links_.RenderData && rechts_.RenderData;
    // Charts are compared by Id and not by pointer, so the same chart loaded twice still counts as
    // one.
    const bool zelfdeKaart = (!radixL && !radixR) || (radixL && radixR && radixL->Id == radixR->Id);
    if (beideWielen && zelfdeKaart && !links_.Posities.empty()) {
        // One chart has one set of positions, so the left longitudes serve for both wheels and
        // only the house division differs. A point in house 3 on the left and house 4 on the right
        // gives a row {symbol, 3, 4}; one in house 3 on both sides gives none.
        for (const PuntPositie& p : links_.Posities) {
            const int l = HuisHeerschappij::BepaalHuis(links_.RenderData->Huizen, d_.Logger.get(), p.Longitude);
            const int r = HuisHeerschappij::BepaalHuis(rechts_.RenderData->Huizen, d_.Logger.get(), p.Longitude);
            if (l != r) verschillen.push_back({QTekst(AstroTeksten::PuntSymbool(p.Punt)), l, r});
        }
    } else if (beideWielen && !zelfdeKaart) {
        synastrie = d_.Aspecten->CalculateSynastry(links_.Posities, rechts_.Posities,
                                                   AspectConfiguratieBouwer::Bouw(*d_.Instellingen->Huidig()));
    }
    huisVerschillen_.Vervang(WaardeLijst::Van(verschillen));
    emit huisVerschillenChanged();
    std::vector<AspectRij> rijen;
    rijen.reserve(synastrie.size());
    for (const Aspect& a : synastrie) rijen.emplace_back(a, &AstroTeksten::PuntSymbool, &AstroTeksten::AspectSymbool);
    // Moved only after the rows are built from it; the loop above would find an empty list
    // otherwise.
    synastrie_ = std::move(synastrie);
    synastrieAspecten_.Vervang(WaardeLijst::Van(rijen));
    emit synastrieAspectenChanged();
}

// ---- The export ---------------------------------------------------------------------------

void TweeWielenViewModel::OpenExport()
{
    // Without both charts and both drawn wheels there is nothing to export, and the command does
    // nothing.
    if (!KaartVan(links_.Kaart) || !KaartVan(rechts_.Kaart) || !links_.RenderData || !rechts_.RenderData) return;
    struct Wielen {
        ChartRenderDataPtr Links, Rechts;
    };
    // Each wheel with its own aspects, in the aspects of the current settings.
    stappen_.Voer<Wielen>(
        [aspecten = d_.Aspecten, s = d_.Instellingen->Huidig(), l = links_.RenderData,
         r = rechts_.RenderData](std::stop_token) {
            const AspectConfiguration config = AspectConfiguratieBouwer::Bouw(*s);
            const auto metAspecten = [&](const ChartRenderDataPtr& bron) {
                // A copy, because the source object is shared with the wheel on the screen and
                // must not change while the worker runs. A field added to ChartRenderData has to
                // be copied here too, or it will be absent from the export.
                auto kopie = std::make_shared<ChartRenderData>();
                kopie->Posities = bron->Posities;
                kopie->Huizen = bron->Huizen;
                kopie->Asc = bron->Asc;
                kopie->Mc = bron->Mc;
                kopie->Label = bron->Label;
                kopie->VasteSterren = bron->VasteSterren;
                kopie->Aspecten = Lijst<Aspect>(
                    aspecten->CalculateAspects(bron->Posities, bron->Huizen, bron->Asc, bron->Mc, config));
                return ChartRenderDataPtr(std::move(kopie));
            };
            return Wielen{metAspecten(l), metAspecten(r)};
        },
        [this](Wielen w) {
            TweeWielenExportViewModel::Argumenten a;
            a.KaartLinks = links_.Kaart;
            a.KaartRechts = rechts_.Kaart;
            a.HuisSysteemLinks = links_.HuisSysteem;
            a.HuisSysteemRechts = rechts_.HuisSysteem;
            // The person's name, else the chart's label.
            const auto naam = [](const Zijde& z) {
                // A person with an empty name is treated like no person: the chart's label takes
                // over.
                const QString n = NaamVan(z.Drager);
                return n.isEmpty() ? LabelVan(z.Kaart) : n;
            };
            a.NaamLinks = naam(links_);
            a.NaamRechts = naam(rechts_);
            a.RenderDataLinks = std::move(w.Links);
            a.RenderDataRechts = std::move(w.Rechts);
            a.HuisVerschillen = HuisVerschillen();
            a.Weergave = weergave_.ShallowCopy();
            a.HerkomstLinks = links_.Herkomst;
            a.HerkomstRechts = rechts_.Herkomst;
            a.Platform = d_.Platform;
            if (const WielOmgeving* wiel = wielOmgeving()) a.Wiel = wiel->Context();
            // After the export's own handler has ended.
            a.OnTerug = [this] {
                QMetaObject::invokeMethod(
                    this, [this] { SluitExport(); }, Qt::QueuedConnection);
            };
            // An export screen that is still open is replaced, so it is disposed first; assigning
            // over it would skip its Dispose.
            if (export_) DisposeScherm(export_);
            export_ = MaakScherm<TweeWielenExportViewModel>(std::move(a), d_.Instellingen, d_.Logger, uitvoerder_);
            emit exportSchermChanged();
        },
        [this](std::exception_ptr fout) { MeldFout(*d_.Logger, "[TweeWielen] Afdrukken mislukt", fout); });
}

// The member is emptied before the signal, so listeners reading it no longer find the old screen,
// and the disposal comes last, when they have let go of it. SluitKiezer keeps the same order.
void TweeWielenViewModel::SluitExport()
{
    auto oud = std::exchange(export_, nullptr);
    emit exportSchermChanged();
    if (oud) DisposeScherm(oud);
}

// ---- The picker ---------------------------------------------------------------------------

void TweeWielenViewModel::KiesAndereRadix(bool links)
{
    // Prepares the picker for one side but shows it only when its persons are loaded. A failed
    // load leaves the screen as it was, apart from the message.
    PersoonKiezerViewModel::Diensten k;
    static_cast<PersonenBronnen&>(k) = static_cast<const PersonenBronnen&>(d_);
    k.LaadKaart = d_.LaadKaart;
    k.OnBevestigd = [this, links](std::shared_ptr<Persoon> persoon, Bewijs kaart) {
        SluitKiezer();
        ZetKaart(links, std::move(persoon), std::move(kaart));
    };
    k.OnAnnuleer = [this] { SluitKiezer(); };
    // A function and not a fixed text, so the title can be fetched again in the language then in
    // use.
    k.Titel = [links] {
        const IAppStrings& t = Teksten();
        return QTekst(links ? t.PersoonKiezerTitelLinkerWiel() : t.PersoonKiezerTitelRechterWiel());
    };
    k.Logger = d_.Logger;
    // The person of the side's chart comes chosen, with that person's charts to choose from.
    if (const auto& drager = links ? links_.Drager : rechts_.Drager) k.BeginPersoonId = drager->Id;
    auto kiezer = MaakScherm<PersoonKiezerViewModel>(std::move(k));
    // Loading can outlast this screen. The guarded pointer becomes null when the view model is
    // destroyed, and the callback then stops before touching it.
    QPointer<TweeWielenViewModel> zelf(this);
    kiezer->Laad([zelf, kiezer](std::exception_ptr fout) {
        if (!zelf) return;
        if (fout) {
            zelf->MeldFout(*zelf->d_.Logger, "[TweeWielen] Personen laden mislukt", fout);
            return;
        }
        // With two requests in quick succession the picker whose loading ends last stays, and the
        // one already shown is disposed.
        if (zelf->kiezer_) DisposeScherm(zelf->kiezer_);
        zelf->kiezer_ = kiezer;
        zelf->kiezerZichtbaar_ = true;
        emit zelf->persoonKiezerChanged();
    });
}

void TweeWielenViewModel::SluitKiezer()
{
    kiezerZichtbaar_ = false;
    auto oud = std::exchange(kiezer_, nullptr);
    emit persoonKiezerChanged();
    if (oud) DisposeScherm(oud);
}

} // namespace vdv
