/*
 * Computes the azimuths of a chart's points and holds them for drawing the wind rose. Open copies
 * chart, positions and settings into Argumenten and builds the screen; Laad starts the run, which
 * ends in renderData_ or in storing_. The failure is kept as data and not only as text, so
 * ToonStoring can word it again after a language change. ingehaald_ joins loading to visibility:
 * Laad on a hidden screen only clears it, and OnGetoondChanged then starts the run when the screen
 * is shown.
 */
#include "desktop/windroos/WindroosViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/calculation/OntbrekendePuntenFout.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/values/GeoLocation.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/windroos/WindroosEducatieContent.h"
#include "localization/astro/AstroTeksten.h"

#include <cmath>
#include <utility>

namespace vdv {

namespace {

constexpr std::string_view FoutRegel = "[Windroos] Windroos berekenen mislukt";

// The azimuths of the shown points: a point whose position or horizontal place is not a
// number fails the whole run, named.
std::vector<PuntAzimut> BerekenAzimuten(IEphemerisService& ephemeris, const Radix& kaart,
                                        const std::vector<PuntPositie>& posities, ZodiacSystem zodiac,
                                        Ayanamsa ayanamsa, double offset, std::stop_token ct)
{
    std::vector<AstroPoint> ontbrekend;
    // Checked before the ephemeris is called, and for all points first, so the error names every
    // bad one at once. std::isfinite refuses infinity as well as NaN.
    for (const PuntPositie& p : posities)
        if (!std::isfinite(p.Longitude) || !std::isfinite(p.Latitude)) ontbrekend.push_back(p.Punt);
    if (!ontbrekend.empty()) throw OntbrekendePuntenFout(std::move(ontbrekend));
    const GeoLocation plaats{kaart.Latitude, kaart.Longitude, kaart.Hoogte, std::nullopt};
    std::vector<PuntAzimut> uit =
        ephemeris.BerekenAzimutten(kaart.GeboorteTijdUtc, plaats, posities, zodiac, ayanamsa, offset, ct);
    // Results belong to positions by index alone; the loop below reads posities[i] for uit[i] and
    // needs equal lengths.
    if (uit.size() != posities.size()) throw OngeldigeBewerkingFout("Azimuten: aantal wijkt af van de posities");
    for (std::size_t i = 0; i < uit.size(); ++i)
        if (!std::isfinite(uit[i].Azimut) || !std::isfinite(uit[i].Hoogte)) ontbrekend.push_back(posities[i].Punt);
    if (!ontbrekend.empty()) throw OntbrekendePuntenFout(std::move(ontbrekend));
    return uit;
}

} // namespace

WindroosViewModel::Diensten WindroosViewModel::Diensten::Uit(const ServiceContainer& diensten)
{
    return {diensten.Geef<IEphemerisService>(), diensten.GeefAlsEr<ISternwaldLogger>()};
}

void WindroosViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    if (!kaart) throw ArgumentNullFout("kaart");
    if (!o.Cache.ActievePosities()) throw ArgumentNullFout("posities");
    const Diensten d = Diensten::Uit(o.Diensten);
    Argumenten a;
    // The screen gets its own constant copy, so later changes to the chart in the cache do not
    // reach a run.
    a.Kaart = std::make_shared<const Radix>(*kaart);
    a.Naam = o.Cache.ActievePersoonNaam().value_or(kaart->Label);
    a.Posities = *o.Cache.ActievePosities();
    // Without settings the defaults of Argumenten stand.
    if (o.Instellingen) {
        a.Zodiac = o.Instellingen->ZodiacSysteem;
        a.AyanamsaKeuze = o.Instellingen->Ayanamsa;
        a.ZodiacOffset = o.Instellingen->ZodiacOffset;
    }
    a.Ephemeris = d.Ephemeris;
    a.Logger = d.Logger;
    a.Terug = o.Terug;
    auto vm = MaakScherm<WindroosViewModel>(std::move(a), o.Uitvoerder);
    vm->VolgWielOmgeving(o.Diensten.GeefAlsEr<WielOmgevingPerTaal>());
    // Read before the move below, after which `vm` is empty.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

void WindroosViewModel::Laden(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar)
{
    auto* vm = qobject_cast<WindroosViewModel*>(scherm.get());
    if (vm == nullptr) {
        // A screen of another type loads nothing, but the caller still hears that loading is over.
        if (klaar) klaar(nullptr);
        return;
    }
    // The screen logs and shows its own failure in its language; the window hears only that
    // the run is over (its status line would show the engine's message).
    vm->Laad([klaar = std::move(klaar)](std::exception_ptr) {
        if (klaar) klaar(nullptr);
    });
}

WindroosViewModel::WindroosViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : WielViewModel(ouder), kaart_(std::move(a.Kaart)), posities_(std::move(a.Posities)), zodiac_(a.Zodiac),
      ayanamsa_(a.AyanamsaKeuze), zodiacOffset_(a.ZodiacOffset), ephemeris_(std::move(a.Ephemeris)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), terug_(std::move(a.Terug)),
      educatie_(new EducatieNiveaus(this)), berekening_(uitvoerder)
{
    // Checked before the label is read below. From here on the chart is read through kaart_,
    // because a.Kaart has been moved from.
    if (!kaart_) throw ArgumentNullFout("kaart");
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
    naam_ = QTekst(a.Naam.empty() ? kaart_->Label : a.Naam);
    berekening_.ZetBezigGewijzigd([this](bool) { emit isBezigChanged(); });
    terugCommand_ = new Command(
        [this](const QVariant&) {
            if (terug_) terug_();
        },
        this);
    VulEducatieIn();
}

WindroosViewModel::~WindroosViewModel() = default;

void WindroosViewModel::Dispose(bool disposing)
{
    // The run's callbacks use this object, so it is cancelled before the base class cleans up.
    if (disposing) berekening_.Annuleer();
    WielViewModel::Dispose(disposing);
}

bool WindroosViewModel::IsWeergavePunt(AstroPoint punt)
{
    const int n = AlsGetal(punt);
    // Lets through 0 to 13, 20, 30 and 31: 13 passes, 14 does not, 20 passes, 21 does not, 31
    // passes, 32 does not.
    return n >= 0 && n < 32 && (n <= 13 || n == 20 || n >= 30);
}

QString WindroosViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuWindroos()) + QStringLiteral(" \u2014 ") + naam_;
}

void WindroosViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    if (!IsGetoond()) {
        // Off show: the run waits until the screen is shown again.
        ingehaald_ = false;
        if (klaar) klaar(nullptr);
        return;
    }
    // Set at the start and not on success, so hiding and showing the screen does not repeat a run,
    // not even a failed one.
    ingehaald_ = true;
    std::vector<PuntPositie> getoond;
    for (const PuntPositie& p : posities_)
        if (IsWeergavePunt(p.Punt)) getoond.push_back(p);
    berekening_.Start<std::vector<PuntAzimut>>(
        [ephemeris = ephemeris_, kaart = kaart_, getoond = std::move(getoond), zodiac = zodiac_, ayanamsa = ayanamsa_,
         offset = zodiacOffset_](std::stop_token ct) {
            return BerekenAzimuten(*ephemeris, *kaart, getoond, zodiac, ayanamsa, offset, ct);
        },
        [this](std::vector<PuntAzimut> azimuten) {
            // A success also wipes the failure of an earlier run, or a language change would bring
            // its message back.
            storing_.reset();
            ZetFoutmelding(std::nullopt);
            renderData_ = std::make_shared<const WindroosRenderData>(WindroosRenderData{std::move(azimuten)});
            emit renderDataChanged();
        },
        [this](std::exception_ptr fout) {
            // A cancelled run is no failure: the rose and message that stand are left alone.
            if (IsGeannuleerd(fout)) return;
            logger_->Fout(FoutRegel, fout);
            Storing storing;
            try {
                std::rethrow_exception(fout);
            } catch (const OntbrekendePuntenFout& ontbrekend) {
                storing.Ontbrekend.assign(ontbrekend.Punten().begin(), ontbrekend.Punten().end());
            } catch (...) {
                // An error without a known kind leaves both fields of `storing` empty, which
                // ToonStoring shows as the general message.
                if (FoutTekst::HeeftSoort(fout)) storing.Soort = FoutTekst::Van(fout);
            }
            // Stored before ToonStoring is called, which reads the failure from here.
            storing_ = std::move(storing);
            // No rose of an earlier run stands under the failure.
            renderData_.reset();
            emit renderDataChanged();
            ToonStoring();
        });
    // Asked for after Start, so that it concerns the run just begun.
    if (klaar) berekening_.NaAfloop(std::move(klaar));
}

void WindroosViewModel::ToonStoring()
{
    if (!storing_) {
        ZetFoutmelding(std::nullopt);
        return;
    }
    const IAppStrings& t = Teksten();
    // A known kind of error comes first, then the general message, and last the list of missing
    // points.
    if (storing_->Soort) {
        ZetFoutmelding(*storing_->Soort);
        return;
    }
    if (storing_->Ontbrekend.empty()) {
        ZetFoutmelding(QTekst(t.WindroosBerekenMislukt()));
        return;
    }
    std::string namen;
    // The separator comes before every name but the first, so two points give "A, B".
    for (AstroPoint p : storing_->Ontbrekend) namen += (namen.empty() ? "" : ", ") + AstroTeksten::PuntNaam(p, t);
    ZetFoutmelding(QTekst(FormatteerTekst(t.WindroosPuntenOntbreken(), namen)));
}

void WindroosViewModel::VulEducatieIn()
{
    const auto taal = Teksten().TaalCode();
    educatie_->Vul(WindroosEducatieContent::Astroloog(taal), WindroosEducatieContent::Beginner(taal));
}

void WindroosViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    // The explanations are filled in for one language at a time, so they are loaded anew.
    VulEducatieIn();
    ToonStoring();
}

void WindroosViewModel::OnGetoondChanged()
{
    // Catches up on a Laad that came while the screen was hidden; a screen that has already
    // started its run is left as it is.
    if (IsGetoond() && !ingehaald_) Laad();
}

} // namespace vdv
