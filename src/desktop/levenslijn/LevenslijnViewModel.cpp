/*
 * Turns the inputs of the screen into rows: an option setter or Bereken calls StartRun, which
 * compares the present keys with the kept blocks and starts one background call for the stale
 * ones. Partial reports collect in lopend_; the final result is split over caches_ by BlokVan.
 * ToonRijen merges both, cuts at the horizon and sorts, and ZetRijen makes the rows, flags and
 * column texts in the current language. Status is stored as a kind with a count, so a language
 * switch can render rows and status again without a computation.
 */
#include "desktop/levenslijn/LevenslijnViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/LevenslijnNietBeschikbaarException.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/levenslijn/LevenslijnEducatieContent.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/astro/AstroTeksten.h"
#include "services/levenslijn/AstrologischeLevenslijn.h"
#include "services/settings/AppSettingsService.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vdv {

namespace {

using B = LevenslijnViewModel::Blok;

// Pads on the left: "34" at width 8 becomes six spaces and "34". A text longer than the width is
// returned whole, not cut.
QString Rechts(const QString& tekst, int breedte)
{
    return tekst.rightJustified(breedte, QLatin1Char(' '));
}

// Pads on the right. A text longer than the width stays whole and pushes the rest of its line to
// the right.
QString Links(const QString& tekst, int breedte)
{
    return tekst.leftJustified(breedte, QLatin1Char(' '));
}

// The sort is stable, so milestones of the same date keep the order in which ToonRijen added them:
// the kept blocks in the order of Blok, then the running call's.
void Sorteer(std::vector<LevenslijnMijlpaal>& m)
{
    std::stable_sort(m.begin(), m.end(),
                     [](const LevenslijnMijlpaal& a, const LevenslijnMijlpaal& b) { return a.Datum < b.Datum; });
}

} // namespace

// ---- Opening ---------------------------------------------------------------------------------

LevenslijnViewModel::Diensten LevenslijnViewModel::Diensten::Uit(const ServiceContainer& diensten)
{
    // Logger and settings may be null from here on: the constructor puts a null logger in place of
    // a missing one, and the code that uses the settings tests for them first.
    return {diensten.Geef<IEphemerisService>(), diensten.GeefAlsEr<ISternwaldLogger>(),
            diensten.GeefAlsEr<AppSettingsService>()};
}

void LevenslijnViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten);
    Argumenten a;
    a.Kaart = o.Kaart;
    a.Levenslijn = std::make_shared<const AstrologischeLevenslijn>(d.Ephemeris, d.Logger);
    a.Sluiten = o.Terug;
    a.Naam = o.Cache.ActievePersoonNaam();
    a.Logger = d.Logger;
    a.Instellingen = d.Instellingen;
    auto vm = MaakScherm<LevenslijnViewModel>(std::move(a), o.Uitvoerder);
    // Read before vm is moved from. Inside the braces below, the move comes first in the order of
    // evaluation, and vm would then be called through an emptied pointer.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

void LevenslijnViewModel::Laden(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar)
{
    auto* vm = qobject_cast<LevenslijnViewModel*>(scherm.get());
    // A screen of another type has nothing to load and counts as loaded at once, without an error.
    if (vm == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    // A failed run shows and logs its failure in the screen itself; only a stop goes on.
    vm->Bereken([klaar = std::move(klaar)](std::exception_ptr fout) {
        if (klaar) klaar(IsGeannuleerd(fout) ? fout : nullptr);
    });
}

// ---- Construction ----------------------------------------------------------------------------

LevenslijnViewModel::LevenslijnViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocalizedViewModel(ouder), kaart_(std::move(a.Kaart)), levenslijn_(std::move(a.Levenslijn)),
      sluiten_(std::move(a.Sluiten)), logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))),
      instellingen_(std::move(a.Instellingen)), zone_(KaartTijdzone::AlleenUtc(nullptr)),
      maxParallelisme_(a.MaxParallelisme), klembord_(a.Klembord), taak_(uitvoerder), opslaan_(uitvoerder)
{
    // A missing proof and a proof without a chart give the same error. This check must come before
    // the lines below, which dereference radix_.
    radix_ = kaart_ ? kaart_->Kaart() : nullptr;
    if (!radix_) throw ArgumentNullFout("kaart");
    if (!levenslijn_) throw ArgumentNullFout("levenslijn");
    // Tijdzones and Naam are still intact here, because the initialiser list moved only the other
    // members out of the argument.
    const auto tijdzones = a.Tijdzones ? a.Tijdzones : KaartTijdzoneBron::Tijdzones();
    // Until this line zone_ holds a UTC-only stand-by, since the chart's own zone needs a radix_
    // that has been checked.
    zone_ = KaartTijdzone::VoorRadix(*radix_, tijdzones);
    // Only an absent name falls back to the label; a name that is present but empty is kept as it
    // is.
    naam_ = QTekst(a.Naam.value_or(radix_->Label));
    kaartType_ = radix_->Type;
    geboorte_ = AstrologischeLevenslijn::Geboortemoment(*radix_);
    // Without settings, or when they have no current value, wareKnoop_ keeps its default of false.
    if (instellingen_)
        if (const auto s = instellingen_->Huidig()) wareKnoop_ = s->LevenslijnGebruikWareKnoop;

    // The lists, the timer and the commands get this object as parent, so Qt deletes them with it
    // and the raw pointers need no delete.
    mijlpalen_ = new WaardeLijst(this);
    educatie_ = new ObjectLijst(this);
    tussenstand_ = new QTimer(this);
    tussenstand_->setSingleShot(true);
    tussenstand_->setInterval(TussenstandMs);
    connect(tussenstand_, &QTimer::timeout, this, [this] {
        // A timeout that comes when no run is busy draws nothing, since the end of a run sets the
        // rows itself.
        if (taak_.IsBezig()) ToonRijen(&lopendNodig_);
    });
    // The callback uses kopieer_, which is created further down, so no run may start before the
    // commands exist.
    taak_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        kopieer_->VerversKanUitvoeren();
    });
    terug_ = new Command(
        [this](const QVariant&) {
            if (sluiten_) sluiten_();
        },
        this);
    bereken_ = new Command([this](const QVariant&) { Bereken(); }, this);
    // Copying is disabled while a run is busy; the busy callback above has this condition
    // evaluated again at each change.
    kopieer_ = new Command([this](const QVariant&) { Kopieer(); }, [this] { return !taak_.IsBezig(); }, this);
    VulEducatie();
}

LevenslijnViewModel::~LevenslijnViewModel() = default;

// Stops the running computation and any pending saves of the node preference before the base class
// cleans up.
void LevenslijnViewModel::Dispose(bool disposing)
{
    if (disposing) {
        taak_.Annuleer();
        opslaan_.AnnuleerAlles();
    }
    LocalizedViewModel::Dispose(disposing);
}

// ---- Blocks ----------------------------------------------------------------------------------

LevenslijnViewModel::Blok LevenslijnViewModel::BlokVan(MijlpaalType type) noexcept
{
    // Each kind not named here falls into Kern, whose key has no switches. A new optional kind
    // therefore needs its own case: in Kern, its switch would not make the kept result stale, and
    // its milestones would be dropped whenever Kern itself was not computed.
    switch (type) {
    case MijlpaalType::NodalReturn:
    case MijlpaalType::NodalOppositie:
        return B::Nodaal;
    case MijlpaalType::ProgressiefNieuweMaan:
    case MijlpaalType::ProgressiefNieuweMaanEinde:
    case MijlpaalType::ProgressiefVolleMaan:
    case MijlpaalType::ProgressiefEersteVierkant:
    case MijlpaalType::ProgressiefLaatsteVierkant:
        return B::ProgMaan;
    case MijlpaalType::ZonneReturn:
    case MijlpaalType::MaanReturn:
        return B::ZonneMaan;
    case MijlpaalType::FirdariaPeriode:
        return B::Firdaria;
    default:
        return B::Kern;
    }
}

bool LevenslijnViewModel::Sleutel::operator==(const Sleutel& b) const noexcept
{
    // NaN does not equal itself, so two NaN offsets are matched explicitly. Otherwise a key with a
    // NaN offset would differ from its own copy and its block would be computed again on each run.
    const bool offset = ZodiacOffset == b.ZodiacOffset || (std::isnan(ZodiacOffset) && std::isnan(b.ZodiacOffset));
    return Zodiac == b.Zodiac && Ayanamsa == b.Ayanamsa && offset && A == b.A && B == b.B;
}

bool LevenslijnViewModel::BlokCache::IsGeldigVoor(const Sleutel& sleutel, int horizon) const
{
    // A longer horizon covers a shorter one: a result kept for 90 years serves 60, but not 95. An
    // empty list of milestones is a valid result; only an absent one is not.
    return Resultaat && SleutelWaarde && *SleutelWaarde == sleutel && HoogsteHorizon >= horizon;
}

// Reads the settings anew at each run, so a changed zodiac makes all five blocks stale at once.
// Without settings the defaults of Sleutel hold.
std::array<LevenslijnViewModel::Sleutel, LevenslijnViewModel::AantalBlokken> LevenslijnViewModel::Sleutels() const
{
    Sleutel basis;
    if (instellingen_)
        if (const auto s = instellingen_->Huidig()) {
            basis.Zodiac = s->ZodiacSysteem;
            basis.Ayanamsa = s->Ayanamsa;
            basis.ZodiacOffset = s->ZodiacOffset;
        }
    const auto met = [&basis](bool a, bool b) {
        Sleutel k = basis;
        k.A = a;
        k.B = b;
        return k;
    };
    // The order must be that of Blok, because the position is used as the index into caches_. Each
    // switch sits only in the key of the block it affects: the node choice makes Nodaal stale and
    // leaves the other four alone.
    return {met(false, false), met(wareKnoop_, false), met(progNieuweMaan_, progVierkanten_),
            met(zonneReturns_, maanReturns_), met(firdaria_, false)};
}

DateTimeOffset LevenslijnViewModel::Grens() const
{
    // Counted in calendar years from the birth moment, not in a fixed number of days.
    return geboorte_.AddYears(aantalJaren_);
}

// ---- The computation -------------------------------------------------------------------------

void LevenslijnViewModel::Bereken(std::function<void(std::exception_ptr)> klaar)
{
    // The run starts first, so that `klaar` is attached to this run and not to the one it
    // replaces.
    StartRun();
    if (klaar) taak_.NaAfloop(std::move(klaar));
}

// Keys and horizon are fixed here and travel with the run, so later changes of the options cannot
// alter what its result is stored under. On the first run all five caches are empty and all blocks
// are needed. Turning the firdaria on afterwards changes only the last key from (false, false) to
// (true, false), and only that block is needed.
void LevenslijnViewModel::StartRun()
{
    const std::array<Sleutel, AantalBlokken> sleutels = Sleutels();
    const int horizon = aantalJaren_;
    std::array<bool, AantalBlokken> nodig{};
    bool ietsNodig = false;
    for (std::size_t i = 0; i < AantalBlokken; ++i) {
        nodig[i] = !caches_[i].IsGeldigVoor(sleutels[i], horizon);
        ietsNodig = ietsNodig || nodig[i];
    }
    // Reports and a pending redraw of an earlier run must not mix with the rows of this one.
    lopend_.clear();
    tussenstand_->stop();
    if (!ietsNodig) {
        // Everything is kept: what runs for older inputs is dropped, and the rows are cut anew.
        taak_.Annuleer();
        lopendNodig_ = {};
        ToonRijen(nullptr);
        // Comes after ToonRijen, which fills laatste_; the count is that of the rows shown, after
        // the cut at the horizon.
        ZetStatus(StatusSoort::Klaar, static_cast<int>(laatste_.size()));
        return;
    }

    const auto i = [](B b) { return static_cast<std::size_t>(b); };
    LevenslijnVerzoek v;
    v.AantalJaren = horizon;
    // All keys share the same zodiac fields, so those of the first block stand for the whole
    // request.
    v.Zodiac = sleutels[0].Zodiac;
    v.Ayanamsa = sleutels[0].Ayanamsa;
    v.ZodiacOffset = sleutels[0].ZodiacOffset;
    v.BerekenKern = nodig[i(B::Kern)];
    v.BerekenNodaal = nodig[i(B::Nodaal)];
    v.GebruikWareKnoop = wareKnoop_;
    // A needed block is asked for with all its switches that are on, because its kept result is
    // replaced as a whole. With new moons on, turning the squares on requests both kinds again. A
    // block whose switches are all off is requested with none and then keeps an empty result.
    v.InclNieuweEMaan = nodig[i(B::ProgMaan)] && progNieuweMaan_;
    v.InclVierkanten = nodig[i(B::ProgMaan)] && progVierkanten_;
    v.InclZonneReturns = nodig[i(B::ZonneMaan)] && zonneReturns_;
    v.InclMaanReturns = nodig[i(B::ZonneMaan)] && maanReturns_;
    v.ToonFirdaria = nodig[i(B::Firdaria)] && firdaria_;
    v.MaxParallelisme = maxParallelisme_;

    lopendNodig_ = nodig;
    // Hides the old results of the blocks being computed, while the blocks that are still valid
    // stay on screen.
    ToonRijen(&nodig);
    ZetStatus(StatusSoort::Berekenen);
    ++berekeningen_;
    // The work captures shared pointers and a copy of the request, not `this`: it reads no fields
    // of the screen, and the engine and chart stay alive for as long as it runs.
    taak_.StartMetMeldingen<Uitslag, std::vector<LevenslijnMijlpaal>>(
        [levenslijn = levenslijn_, radix = radix_,
         v](std::stop_token ct, const std::function<void(std::vector<LevenslijnMijlpaal>)>& meld) {
            Uitslag u;
            u.Mijlpalen = levenslijn->Bereken(
                *radix, v, ct, [&meld](const std::vector<LevenslijnMijlpaal>& nieuw) { meld(nieuw); }, &u.Ontbrekend);
            return u;
        },
        [this](std::vector<LevenslijnMijlpaal> nieuw) {
            // The first family's rows at once; what follows together, a moment later.
            const bool eerste = lopend_.empty();
            lopend_.insert(lopend_.end(), nieuw.begin(), nieuw.end());
            if (eerste)
                ToonRijen(&lopendNodig_);
            else if (!tussenstand_->isActive())
                tussenstand_->start();
        },
        [this, sleutels, horizon, nodig](Uitslag u) {
            for (std::size_t b = 0; b < AantalBlokken; ++b) {
                // Blocks that were not requested have no milestones in this result; storing them
                // would replace a good cache with an empty one.
                if (!nodig[b]) continue;
                std::vector<LevenslijnMijlpaal> deel;
                for (const LevenslijnMijlpaal& m : u.Mijlpalen)
                    if (static_cast<std::size_t>(BlokVan(m.Type)) == b) deel.push_back(m);
                // Stored under the key and horizon of the start of the run. A block without
                // milestones is stored too, so it is not requested again.
                caches_[b] = BlokCache{sleutels[b], horizon, std::move(deel)};
            }
            // Points are added without duplicates and stay across runs: a later run for one block
            // does not drop a point reported by an earlier run for another.
            for (AstroPoint p : u.Ontbrekend)
                if (std::find(ontbrekend_.begin(), ontbrekend_.end(), p) == ontbrekend_.end()) ontbrekend_.push_back(p);
            tussenstand_->stop();
            // Must precede ToonRijen: the same milestones are now in the caches, and each would
            // otherwise appear twice.
            lopend_.clear();
            lopendNodig_ = {};
            ToonRijen(nullptr);
            ZetStatus(StatusSoort::Klaar, static_cast<int>(laatste_.size()));
        },
        [this](std::exception_ptr fout) { Mislukt(fout); });
}

// With a mask, the marked blocks are left out because their kept results belong to older inputs;
// with null, all kept blocks are shown.
void LevenslijnViewModel::ToonRijen(const std::array<bool, AantalBlokken>* nodig)
{
    std::vector<LevenslijnMijlpaal> alle;
    for (std::size_t b = 0; b < AantalBlokken; ++b) {
        if (nodig && (*nodig)[b]) continue;
        if (caches_[b].Resultaat) alle.insert(alle.end(), caches_[b].Resultaat->begin(), caches_[b].Resultaat->end());
    }
    alle.insert(alle.end(), lopend_.begin(), lopend_.end());
    const DateTimeOffset grens = Grens();
    // A cache may reach further than the chosen age: after a run for 90 years, lowering to 60 only
    // removes rows here. A milestone exactly on the limit stays.
    std::erase_if(alle, [&grens](const LevenslijnMijlpaal& m) { return m.Datum > grens; });
    Sorteer(alle);
    ZetRijen(std::move(alle));
}

// Takes the milestones by value and keeps them in laatste_, from which the rows can be made again
// in another language. An empty list clears rows and flags.
void LevenslijnViewModel::ZetRijen(std::vector<LevenslijnMijlpaal> mijlpalen)
{
    laatste_ = std::move(mijlpalen);
    const IAppStrings& t = Teksten();
    std::vector<LevenslijnRij> rijen;
    rijen.reserve(laatste_.size());
    bool geschat = false, meerdere = false, ongeteld = false;
    QStringList typen, themas;
    for (const LevenslijnMijlpaal& m : laatste_) {
        const LevenslijnRij& r = rijen.emplace_back(LevenslijnRij::Maak(m, geboorte_, zone_, t));
        geschat = geschat || r.IsGeschat;
        meerdere = meerdere || r.HeeftMeerdereDoorgangen;
        // The flag is the reverse of the row's field: it is set as soon as one row is of a kind
        // that does not support multiple passes.
        ongeteld = ongeteld || !r.OndersteuntMeerdereDoorgangen;
        if (!typen.contains(r.Type)) typen << r.Type;
        if (!themas.contains(r.Thema)) themas << r.Thema;
    }
    // The column widths are measured again only when the texts they are measured on change.
    typen.sort();
    themas.sort();
    // Both lists are distinct and sorted, so the same texts in another row order compare equal and
    // emit nothing.
    if (typen != typeTeksten_ || themas != themaTeksten_) {
        typeTeksten_ = std::move(typen);
        themaTeksten_ = std::move(themas);
        emit kolomTekstenChanged();
    }
    mijlpalen_->Vervang(WaardeLijst::Van(rijen));
    heeftGeschat_ = geschat;
    heeftMeerdere_ = meerdere;
    heeftOngeteld_ = ongeteld;
    // Emitted after the three flags are set, since their properties share this signal and are read
    // again on it.
    emit rijenChanged();
}

// Clears the rows but not the caches, so the next run can still use the blocks whose keys match.
void LevenslijnViewModel::Mislukt(std::exception_ptr fout)
{
    // What the failed run showed on its way goes with it.
    tussenstand_->stop();
    lopend_.clear();
    lopendNodig_ = {};
    ZetRijen({});
    // A stop is no failure: it leaves an empty status, without a log line or an error text.
    if (IsGeannuleerd(fout)) {
        ZetStatus(StatusSoort::Geen);
        return;
    }
    try {
        // Rethrowing is the way to get at the type in an exception_ptr. A chart that cannot carry
        // a life line gets its own message and is not logged; everything else falls through to the
        // general path below.
        std::rethrow_exception(fout);
    } catch (const LevenslijnNietBeschikbaarException& e) {
        ZetStatus(e.Reden() == LevenslijnOnbeschikbaarReden::OngeverifieerdeContext
                      ? StatusSoort::NietBeschikbaarOudComposiet
                      : StatusSoort::NietBeschikbaarComposiet);
        return;
    } catch (...) {
    }
    logger_->Fout("[Levenslijn] Berekening mislukt", fout);
    // Must be set before ZetStatus, which reads it. For an error without a kind of its own it
    // stays empty, as the Berekenen status at the start of the run reset it, and the general text
    // is shown.
    if (FoutTekst::HeeftSoort(fout)) statusFout_ = FoutTekst::Van(fout);
    ZetStatus(StatusSoort::Mislukt);
}

// ---- Options ---------------------------------------------------------------------------------

void LevenslijnViewModel::SetAantalJaren(int jaren)
{
    // Values outside the range move to its edge: 150 becomes 120 and 10 becomes 20. There is no
    // rounding to JarenStap, so 47 stays 47.
    jaren = std::clamp(jaren, MinimumJaren, MaximumJaren);
    if (jaren == aantalJaren_) return;
    aantalJaren_ = jaren;
    emit optiesChanged();
    StartRun();
}

// One setter body for the switches that differ only in name and field. Setting the present value
// again does nothing. The field is assigned before StartRun, because Sleutels reads it there.
#define VDV_LEVENSLIJN_OPTIE(Naam, veld)                                                                               \
    void LevenslijnViewModel::Set##Naam(bool aan)                                                                      \
    {                                                                                                                  \
        if (aan == veld) return;                                                                                       \
        veld = aan;                                                                                                    \
        emit optiesChanged();                                                                                          \
        StartRun();                                                                                                    \
    }
VDV_LEVENSLIJN_OPTIE(ToonProgNieuweEMaan, progNieuweMaan_)
VDV_LEVENSLIJN_OPTIE(ToonProgVierkanten, progVierkanten_)
VDV_LEVENSLIJN_OPTIE(ToonZonneReturns, zonneReturns_)
VDV_LEVENSLIJN_OPTIE(ToonMaanReturns, maanReturns_)
VDV_LEVENSLIJN_OPTIE(ToonFirdaria, firdaria_)
#undef VDV_LEVENSLIJN_OPTIE

void LevenslijnViewModel::SetGebruikWareKnoop(bool aan)
{
    // Written out rather than made with the macro, because this option is also saved. The run uses
    // wareKnoop_ itself and does not wait for the save.
    if (aan == wareKnoop_) return;
    wareKnoop_ = aan;
    emit optiesChanged();
    BewaarKnoopVoorkeur(aan);
    StartRun();
}

void LevenslijnViewModel::BewaarKnoopVoorkeur(bool ware)
{
    // Without settings the choice lasts as long as this screen.
    if (!instellingen_) return;
    opslaan_.Voer(
        [instellingen = instellingen_, ware](std::stop_token ct) {
            // The change is passed as a function that touches one field, so this code does not
            // write back a copy of the other settings.
            instellingen->WerkBij([ware](AppSettings& s) { s.LevenslijnGebruikWareKnoop = ware; }, ct);
        },
        [] {},
        [logger = logger_](std::exception_ptr fout) {
            // A failed save is only a warning in the log; the choice on screen and its rows stay.
            if (IsGeannuleerd(fout)) return;
            logger->Waarschuwing("[Levenslijn] Knoop-voorkeur opslaan mislukt: " + FoutBericht(fout));
        });
}

// ---- Texts -----------------------------------------------------------------------------------

QString LevenslijnViewModel::HoroscooptypeRegel() const
{
    const IAppStrings& t = Teksten();
    return QTekst(t.LabelHoroscooptype()) + QTekst(AstroTeksten::DubbelePunt(t)) +
           QTekst(AstroTeksten::ChartTypeNaam(kaartType_, t));
}

QString LevenslijnViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuLevenslijn()) + QStringLiteral(" \u2014 ") + naam_;
}

QString LevenslijnViewModel::GeboorteDatum() const
{
    // The date is that of the wall clock in the chart's zone: a birth at 23:30 UTC on 4 May, in a
    // zone two hours ahead, shows as 5 May.
    return QTekst(DatumOpmaak::Datum(zone_.NaarKaartTijd(geboorte_).Wandklok));
}

bool LevenslijnViewModel::IsFoutSoort(StatusSoort soort) noexcept
{
    // Decides between the two lines: these kinds go to the error line, the others to the status
    // line. An unavailable clipboard is thus a status, not an error.
    return soort == StatusSoort::Mislukt || soort == StatusSoort::NietBeschikbaarComposiet ||
           soort == StatusSoort::NietBeschikbaarOudComposiet;
}

// Keeps the kind and the count, not the text, so that OnLanguageChanged can call it again with the
// same values.
void LevenslijnViewModel::ZetStatus(StatusSoort soort, int aantal)
{
    status_ = soort;
    statusAantal_ = aantal;
    // Any other status drops the specific error text; repeating Mislukt after a language switch
    // keeps it.
    if (soort != StatusSoort::Mislukt) statusFout_.reset();
    // A failure shows in the error line alone; the status line is then empty.
    if (soort == StatusSoort::Mislukt && statusFout_)
        ZetFoutmelding(*statusFout_);
    else
        ZetFoutmelding(IsFoutSoort(soort) ? std::optional<QString>(Tekst(soort)) : std::nullopt);
    // The message about missing points shares this signal, so ontbrekend_ has to be up to date
    // before ZetStatus is called.
    emit statusTekstChanged();
}

QString LevenslijnViewModel::StatusTekst() const
{
    return IsFoutSoort(status_) ? QString() : Tekst(status_);
}

QString LevenslijnViewModel::Tekst(StatusSoort soort) const
{
    const IAppStrings& t = Teksten();
    switch (soort) {
    case StatusSoort::Geen:
        return {};
    case StatusSoort::Berekenen:
        return QTekst(t.MessageBerekenen());
    case StatusSoort::Gekopieerd:
        return QTekst(t.StatusGekopieerd());
    case StatusSoort::KlembordNietBeschikbaar:
        return QTekst(t.StatusKlembordNietBeschikbaar());
    case StatusSoort::Klaar:
        // The only kind that uses the count; the other callers leave it at 0.
        return QTekst(FormatteerTekst(t.StatusMijlpalenFormaat(), statusAantal_));
    case StatusSoort::NietBeschikbaarComposiet:
        return QTekst(t.ComposietGeenLevenslijnMelding());
    case StatusSoort::NietBeschikbaarOudComposiet:
        return QTekst(t.ComposietLevenslijnContextOntbreektMelding());
    case StatusSoort::Mislukt:
        return QTekst(t.LevenslijnBerekeningMislukt());
    }
    // Reached only for a value outside the enumerators. Leaving out a default case lets compilers
    // warn when a new kind has no text.
    return {};
}

QString LevenslijnViewModel::OntbrekendMelding() const
{
    if (ontbrekend_.empty()) return {};
    const IAppStrings& t = Teksten();
    std::string namen;
    // Names are looked up at each call and therefore follow the language; two points give "A, B".
    for (AstroPoint p : ontbrekend_) {
        if (!namen.empty()) namen += ", ";
        namen += AstroTeksten::PuntNaam(p, t);
    }
    return QTekst(FormatteerTekst(t.LevenslijnPuntenOntbreken(), namen));
}

void LevenslijnViewModel::VulEducatie()
{
    EducatieRij::Vul(*educatie_, LevenslijnEducatieContent::Items(Teksten().TaalCode()));
}

void LevenslijnViewModel::OnLanguageChanged()
{
    emit tekstenChanged();
    // Passes a copy, as the parameter is taken by value, so ZetRijen can move it back into
    // laatste_. Rows shown halfway through a run are translated as they stand.
    ZetRijen(laatste_);
    VulEducatie();
    ZetStatus(status_, statusAantal_);
}

std::vector<LevenslijnRij> LevenslijnViewModel::Rijen() const
{
    // Read back from the list model, so the copied table holds the same rows as the screen.
    return mijlpalen_->Als<LevenslijnRij>();
}

// ---- Copy ------------------------------------------------------------------------------------

QString LevenslijnViewModel::KopieerTekst() const
{
    const IAppStrings& t = Teksten();
    const std::vector<LevenslijnRij> rijen = Rijen();
    const QString kolType = QTekst(t.KolType());
    const QString kolThema = QTekst(t.KolThema());
    qsizetype typeBreedte = kolType.size();
    qsizetype themaBreedte = kolThema.size();
    for (const LevenslijnRij& r : rijen) {
        typeBreedte = std::max(typeBreedte, r.Type.size());
        themaBreedte = std::max(themaBreedte, r.Thema.size());
    }
    // The widest cell or header plus two: a longest type of 18 characters gives a column of 20.
    // Date and age have fixed widths of 14 and 8.
    const int tb = static_cast<int>(typeBreedte) + 2;
    const int mb = static_cast<int>(themaBreedte) + 2;
    QStringList regels;
    // The label comes last and is not padded, so its length does not affect the alignment.
    regels << Links(QTekst(t.KolDatum()), 14) + QLatin1Char(' ') + Rechts(QTekst(t.KolLeeftijd()), 8) +
                  QStringLiteral("  ") + Links(kolType, tb) + QLatin1Char(' ') + Links(kolThema, mb) +
                  QLatin1Char(' ') + QTekst(t.KolLabel());
    bool geschat = false, meerdere = false, ongeteld = false;
    for (const LevenslijnRij& r : rijen) {
        regels << Links(r.Datum, 14) + QLatin1Char(' ') + Rechts(r.LeeftijdStr, 8) + QStringLiteral("  ") +
                      Links(r.Type, tb) + QLatin1Char(' ') + Links(r.Thema, mb) + QLatin1Char(' ') + r.Label;
        geschat = geschat || r.IsGeschat;
        meerdere = meerdere || r.HeeftMeerdereDoorgangen;
        ongeteld = ongeteld || !r.OndersteuntMeerdereDoorgangen;
    }
    QStringList legenda;
    if (geschat) legenda << QTekst(t.LevenslijnLegendaGeschat());
    if (meerdere) legenda << QTekst(t.LevenslijnLegendaMeerdereDoorgangen());
    if (ongeteld) legenda << QTekst(t.LevenslijnLegendaBeperkteDekking());
    // The empty string makes the blank line before the legend. Without marks nothing is added, and
    // without rows the text is the header alone.
    if (!legenda.isEmpty()) regels << QString() << legenda;
    return regels.join(QLatin1Char('\n'));
}

// Copies whatever rows are shown at the moment; only the command, not this method, is held back
// during a run. The outcome replaces the status, including a count shown before.
void LevenslijnViewModel::Kopieer()
{
    ClipboardHelper::KopieerMetStatus(
        KopieerTekst(), this,
        [this](bool gelukt, QString) {
            ZetStatus(gelukt ? StatusSoort::Gekopieerd : StatusSoort::KlembordNietBeschikbaar);
        },
        klembord_);
}

} // namespace vdv
