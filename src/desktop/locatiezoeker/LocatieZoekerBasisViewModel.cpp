/*
 * Holds the inputs, commands, progress and status that a return-location search screen works with.
 * Zoek checks that nothing is running, resets progress and status, and hands over to StartZoeken;
 * MeldUitkomstZonderPlaatsen and Mislukt turn an outcome without places or an exception into a
 * status. That status is kept as a kind with numbers and points, and StatusTekst words it on each
 * read, so a language change needs no more than a signal. The single task taak_ both blocks a
 * second search and carries the cancellation.
 */
#include "desktop/locatiezoeker/LocatieZoekerBasisViewModel.h"

#include "core/base/IsGeannuleerd.h"
#include "core/calculation/LocatieZoekerNietBeschikbaarException.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/entiteiten/Persoon.h"
#include "core/models/entiteiten/Radix.h"
#include "core/time/DateTimeOffset.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ITaakUitvoerder.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/relocatie/DiscepoloRegelTeksten.h"

#include <QObject>
#include <QVariant>
#include <algorithm>
#include <thread>
#include <utility>

namespace vdv {

// Year 0 stands for the current year, and any year is then clamped to the allowed range.
// maximumTop_ is at least 1 because std::clamp needs a lower bound no higher than the upper: a
// MaximumTop of 0 becomes 1, and top_ is then 1 too. top_ reads maximumTop_, so that member must
// be declared before it.
LocatieZoekerBasisViewModel::LocatieZoekerBasisViewModel(Opties o, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocalizedViewModel(ouder), naam_(std::move(o.Naam)), tijdOnbekend_(o.TijdOnbekend),
      maximumTop_(std::max(1, o.MaximumTop)), sluiten_(std::move(o.Sluiten)),
      logger_(NullSternwaldLogger::OfNull(std::move(o.Logger))), logTag_(std::move(o.LogTag)), klok_(std::move(o.Klok)),
      taak_(uitvoerder),
      jaar_(std::clamp(o.Jaar != 0 ? o.Jaar : DateTimeOffset::Now().Year(), MinimumJaar, MaximumJaar)),
      top_(std::clamp(o.StandaardTop, 1, maximumTop_))
{
    educatie_ = new EducatieNiveaus(this);
    zoek_ = new Command([this](const QVariant&) { Zoek(); }, [this] { return !taak_.IsBezig(); }, this);
    stop_ = new Command([this](const QVariant&) { StopZoeken(); }, this);
    klapUit_ = new Command(
        [](const QVariant& rij) {
            // Both kinds of row (a place, a lunar return) fold through the same property.
            if (QObject* r = rij.value<QObject*>())
                r->setProperty("isUitgeklapt", !r->property("isUitgeklapt").toBool());
        },
        this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (sluiten_) sluiten_();
        },
        this);
    // The search command's availability depends on taak_, so it has to be refreshed whenever the
    // busy state changes; otherwise its button would keep the old state.
    taak_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        zoek_->VerversKanUitvoeren();
    });
}

LocatieZoekerBasisViewModel::~LocatieZoekerBasisViewModel() = default;

// The returned distributor keeps a reference to uitvoerder, which must therefore outlive it.
// hardware_concurrency may return 0 when the number is unknown, hence the minimum of one.
PlaatsVerdeler LocatieZoekerBasisViewModel::Verdeler(ITaakUitvoerder& uitvoerder)
{
    return {[&uitvoerder](std::function<void()> werk) { uitvoerder.Voer(std::move(werk)); },
            static_cast<int>(std::max(1U, std::thread::hardware_concurrency()))};
}

// Calls bouw with whether the chart's person has an unknown birth time. Without a chart, a
// repository or a positive person id there is nothing to look up, and bouw(false) runs at once,
// before this method returns. Otherwise the lookup goes through Stappen.Voer, with bouw as its
// continuation.
void LocatieZoekerBasisViewModel::LeesTijdOnbekend(const SchermOpening& o, std::function<void(bool)> bouw,
                                                   SchermMislukt mislukt)
{
    // An exception from bouw itself also ends up in mislukt, on both paths. mislukt is copied here
    // because the original is moved into Voer below.
    const auto bouwVeilig = [bouw = std::move(bouw), mislukt](bool onbekend) {
        try {
            bouw(onbekend);
        } catch (...) {
            mislukt(std::current_exception());
        }
    };
    const std::shared_ptr<Radix> kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
    auto personen = o.Diensten.GeefAlsEr<IPersonRepository>();
    if (!kaart || !personen || kaart->PersoonId <= 0) {
        bouwVeilig(false);
        return;
    }
    o.Stappen.Voer<bool>(
        [personen = std::move(personen), id = kaart->PersoonId](std::stop_token ct) {
            const auto persoon = personen->GetById(id, ct);
            // A person who is not found counts as having a known time.
            return persoon && persoon->IsTijdOnbekend;
        },
        bouwVeilig, std::move(mislukt));
}

void LocatieZoekerBasisViewModel::Dispose(bool disposing)
{
    // Cancels a running search before the base class is disposed.
    if (disposing) taak_.Annuleer();
    LocalizedViewModel::Dispose(disposing);
}

// ---- Texts -----------------------------------------------------------------------------------

QStringList LocatieZoekerBasisViewModel::ThemaOpties() const
{
    QStringList opties;
    // The position in this list is the enum value, and SetThemaIndex casts it back; both use the
    // range 0 to 5 and must change together.
    for (int i = 0; i <= 5; ++i)
        opties << QTekst(DiscepoloRegelTeksten::ThemaNaam(static_cast<SolaarThema>(i), Teksten()));
    return opties;
}

QString LocatieZoekerBasisViewModel::ThemaUitleg() const
{
    const IAppStrings& t = Teksten();
    switch (thema_) {
    case SolaarThema::Geld:
        return QTekst(t.ThemaGeldUitleg());
    case SolaarThema::Familie:
        return QTekst(t.ThemaFamilieUitleg());
    case SolaarThema::Gezondheid:
        return QTekst(t.ThemaGezondheidUitleg());
    case SolaarThema::Carriere:
        return QTekst(t.ThemaCarriereUitleg());
    case SolaarThema::Liefde:
        return QTekst(t.ThemaLiefdeUitleg());
    // Covers Geen as well as any value without an explanation of its own.
    default:
        return QTekst(t.ThemaGeenUitleg());
    }
}

QString LocatieZoekerBasisViewModel::StatusTekst() const
{
    const IAppStrings& t = Teksten();
    switch (status_.Soort) {
    case StatusSoort::Bezig:
        return QTekst(t.Bezig());
    case StatusSoort::Voortgang:
        return QTekst(VoortgangTekst(status_, t));
    case StatusSoort::Klaar:
        return QTekst(KlaarTekst(status_, t));
    case StatusSoort::Geannuleerd:
        return QTekst(t.LocatieZoekerGeannuleerd());
    case StatusSoort::NietBeschikbaarComposiet:
        return QTekst(t.ComposietGeenLocatiezoekerMelding());
    case StatusSoort::NietBeschikbaarComposietOngeverifieerd:
        return QTekst(t.ComposietLocatiezoekerContextOntbreektMelding());
    case StatusSoort::GeenNatalePunten: {
        // The natal points that could not be had, in the language of the screen.
        std::string punten;
        // The separator is added only once there is a name before it, so one point gives just its
        // name and two give "a, b".
        for (AstroPoint p : status_.Punten) punten += (punten.empty() ? "" : ", ") + AstroTeksten::PuntNaam(p, t);
        return QTekst(FormatteerTekst(t.LocatieZoekerNatalePuntenOntbreken(), punten));
    }
    case StatusSoort::GeenPlaatsendatabase:
        return QTekst(t.FoutGeoDatabaseNietGevonden());
    case StatusSoort::GeenSolaarReturn:
        return QTekst(t.AcgSolaarNietGevonden());
    case StatusSoort::Fout:
        // The year as a year, without a thousands separator.
        return QTekst(FormatteerTekst(t.LocatieZoekerMisluktMelding(), std::to_string(status_.A)));
    default:
        return {};
    }
}

void LocatieZoekerBasisViewModel::OnLanguageChanged()
{
    // The education rows hold texts made for one language, so they are filled anew; the other
    // texts are made on reading and only need their signals.
    VulEducatie(Teksten().TaalCode());
    emit tekstenChanged();
    emit themaUitlegChanged();
    emit statusTekstChanged();
}

// ---- Inputs ----------------------------------------------------------------------------------

void LocatieZoekerBasisViewModel::SetJaar(int jaar)
{
    // Clamped before the comparison, so a value outside the range that lands on the current year
    // sends no signal.
    jaar = std::clamp(jaar, MinimumJaar, MaximumJaar);
    if (jaar == jaar_) return;
    jaar_ = jaar;
    emit optiesChanged();
}

void LocatieZoekerBasisViewModel::SetThemaIndex(int index)
{
    // An index outside the list, such as the -1 of an empty selection, becomes Geen.
    const SolaarThema thema = index >= 0 && index <= 5 ? static_cast<SolaarThema>(index) : SolaarThema::Geen;
    if (thema == thema_) return;
    thema_ = thema;
    emit optiesChanged();
    emit themaUitlegChanged();
}

void LocatieZoekerBasisViewModel::SetMinInwoners(int n)
{
    n = std::clamp(n, 0, 100000000);
    if (n == minInwoners_) return;
    minInwoners_ = n;
    emit optiesChanged();
}

void LocatieZoekerBasisViewModel::SetTop(int n)
{
    // The upper bound is the screen's own maximum, which the constructor keeps at 1 or more.
    n = std::clamp(n, 1, maximumTop_);
    if (n == top_) return;
    top_ = n;
    emit optiesChanged();
}

// ---- The search ------------------------------------------------------------------------------

void LocatieZoekerBasisViewModel::Zoek()
{
    if (taak_.IsBezig()) return;
    // The year is fixed for the whole search: the user may change jaar_ while it runs, but a
    // failure message must name the year that was searched.
    zoekJaar_ = jaar_;
    ZetVoortgang(0.0);
    ZetStatus(StatusSoort::Bezig);
    // Comes last, so that a status set while starting replaces Bezig and is not overwritten by it.
    StartZoeken();
}

void LocatieZoekerBasisViewModel::StopZoeken()
{
    // Without this check, stopping while idle would replace the result of a finished search with
    // the cancelled text.
    if (!taak_.IsBezig()) return;
    taak_.Annuleer();
    ZetStatus(StatusSoort::Geannuleerd);
}

// Returns true when the outcome has been reported here and there are no places to show. False
// leaves the status untouched, and the caller must handle the outcome itself.
bool LocatieZoekerBasisViewModel::MeldUitkomstZonderPlaatsen(LocatieZoekUitkomst uitkomst,
                                                             const std::vector<AstroPoint>& ontbrekend)
{
    switch (uitkomst) {
    case LocatieZoekUitkomst::NatalePuntenOnberekenbaar:
        ZetStatus(StatusSoort::GeenNatalePunten);
        // Must follow ZetStatus, which clears the points. Its signal went out while the list was
        // still empty, so a second one is needed to show the names.
        status_.Punten = ontbrekend;
        emit statusTekstChanged();
        return true;
    case LocatieZoekUitkomst::GeenPlaatsenDatabase:
        ZetStatus(StatusSoort::GeenPlaatsendatabase);
        return true;
    case LocatieZoekUitkomst::GeenReturnGevonden:
        ZetStatus(StatusSoort::GeenSolaarReturn, zoekJaar_);
        return true;
    default:
        return false;
    }
}

// Sorts a failure into a status: cancellation first, as that is no error, then a search that is
// not available for this chart, then everything else. fout must hold an exception, because
// rethrowing an empty pointer is undefined.
void LocatieZoekerBasisViewModel::Mislukt(std::exception_ptr fout)
{
    if (IsGeannuleerd(fout)) {
        ZetStatus(StatusSoort::Geannuleerd);
        return;
    }
    try {
        // Rethrowing is the way to reach the type inside an exception_ptr; other types fall
        // through the empty handler to the log and the general message.
        std::rethrow_exception(fout);
    } catch (const LocatieZoekerNietBeschikbaarException& e) {
        ZetStatus(e.Reden() == LocatieZoekerOnbeschikbaarReden::OngeverifieerdeContext
                      ? StatusSoort::NietBeschikbaarComposietOngeverifieerd
                      : StatusSoort::NietBeschikbaarComposiet);
        return;
    } catch (...) {
    }
    // The engine's own words are for the log; the screen says what failed in the user's language.
    logger_->Fout(logTag_ + " Zoeken mislukt", fout);
    ZetStatus(StatusSoort::Fout, zoekJaar_);
}

void LocatieZoekerBasisViewModel::ZetStatus(StatusSoort soort, int a, int b, int c)
{
    // Replaces the whole status, so numbers and points of an earlier one cannot linger. It signals
    // even when the kind stays the same, since the numbers may differ.
    status_ = StatusStand{soort, a, b, c, {}};
    emit statusTekstChanged();
}

void LocatieZoekerBasisViewModel::ZetVoortgang(double procent)
{
    procent = std::clamp(procent, 0.0, 100.0);
    // An exact comparison is enough, as the stored value was clamped in the same way: 100 followed
    // by 104 sends one signal.
    if (procent == voortgang_) return;
    voortgang_ = procent;
    emit voortgangChanged();
}

} // namespace vdv
