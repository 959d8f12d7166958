/*
 * Computes the Moon dates of one calendar year in the background and shows them as three lists.
 * Laden and SetJaar both lead to Laad, which empties the screen, turns the year into two UTC
 * bounds and starts a run; the outcome comes back through ZetUitslag or Mislukt. uitslag_ and
 * fout_ keep that outcome unformatted, so a language switch can write all texts again without
 * computing. The commands depend on the year, the result and the busy flag, and are refreshed
 * whenever one of these changes.
 */
#include "desktop/maandatums/MaandatumsViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/maandatums/MaandatumsEducatieContent.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"

#include <QStringList>
#include <string>

namespace vdv {

namespace {

// Fills up with spaces on the right and never cuts: "ab" at width 4 becomes "ab" and two spaces,
// while a longer text stays whole and pushes the rest of its line along.
QString Uitgevuld(const QString& tekst, int breedte)
{
    return tekst.leftJustified(breedte, QLatin1Char(' '));
}

// The filled part of the circle is the lit part as seen from the northern hemisphere: none at new
// moon, the right half at first quarter, all at full moon, the left half at last quarter. A value
// outside the four gives an empty text.
QString FaseGlyph(MaanKwartaalFase f)
{
    switch (f) {
    case MaanKwartaalFase::NieuweMaan:
        return QStringLiteral("\u25CB");
    case MaanKwartaalFase::EersteKwartier:
        return QStringLiteral("\u25D1");
    case MaanKwartaalFase::VolleMaan:
        return QStringLiteral("\u25CF");
    case MaanKwartaalFase::LaatstKwartier:
        return QStringLiteral("\u25D0");
    }
    return {};
}

std::string FaseNaam(MaanKwartaalFase f, const IAppStrings& t)
{
    switch (f) {
    case MaanKwartaalFase::NieuweMaan:
        return std::string(t.MaanKwartaalNieuweMaan());
    case MaanKwartaalFase::EersteKwartier:
        return std::string(t.MaanKwartaalEersteKwartier());
    case MaanKwartaalFase::VolleMaan:
        return std::string(t.MaanKwartaalVolleMaan());
    case MaanKwartaalFase::LaatstKwartier:
        return std::string(t.MaanKwartaalLaatsteKwartier());
    }
    return NaamOfGetal(f);
}

// Solar and lunar eclipses share one set of kinds but have their own names. A kind without a case
// of its own falls to the partial name of its group, so a new kind would show as partial until it
// gets a case here.
std::string EclipsType(const EclipsDatum& e, const IAppStrings& t)
{
    if (e.IsZon) {
        switch (e.Soort) {
        case EclipsSoort::Totaal:
            return std::string(t.EclipsTypeZonTotaal());
        case EclipsSoort::Ringvormig:
            return std::string(t.EclipsTypeZonRingvormig());
        case EclipsSoort::RingTotaal:
            return std::string(t.EclipsTypeZonHybride());
        default:
            return std::string(t.EclipsTypeZonGedeeltelijk());
        }
    }
    switch (e.Soort) {
    case EclipsSoort::Totaal:
        return std::string(t.EclipsTypeMaanTotaal());
    case EclipsSoort::Penumbraal:
        return std::string(t.EclipsTypeMaanHalfschaduw());
    default:
        return std::string(t.EclipsTypeMaanGedeeltelijk());
    }
}

} // namespace

// ---- Opening ---------------------------------------------------------------------------------

MaandatumsViewModel::Diensten MaandatumsViewModel::Diensten::Uit(const ServiceContainer& diensten)
{
    return {diensten.Geef<IEphemerisService>(), diensten.GeefAlsEr<ISternwaldLogger>()};
}

void MaandatumsViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten);
    Argumenten a;
    a.Ephemeris = d.Ephemeris;
    // The zone is fixed here for the life of the screen; the year, the bounds and every shown time
    // are derived from it.
    a.Zone = o.Instellingen ? KaartTijdzone::VoorInstellingen(*o.Instellingen, KaartTijdzoneBron::Uit(o.Diensten))
                            : KaartTijdzoneBron::VoorStandaard(&o.Diensten);
    a.OnClose = o.Terug;
    a.Logger = d.Logger;
    auto vm = MaakScherm<MaandatumsViewModel>(std::move(a), o.Uitvoerder);
    // Read while vm still owns the screen; the next line moves it away.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

void MaandatumsViewModel::Laden(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar)
{
    auto* vm = qobject_cast<MaandatumsViewModel*>(scherm.get());
    // qobject_cast gives null for a screen of another class. There is nothing to load then, but
    // klaar is still called so that the opener does not keep waiting.
    if (vm == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    // A failed year is shown in the screen; the opening itself went well.
    vm->Laad([klaar = std::move(klaar)](std::exception_ptr) {
        if (klaar) klaar(nullptr);
    });
}

// ---- Construction ----------------------------------------------------------------------------

MaandatumsViewModel::MaandatumsViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocalizedViewModel(ouder), ephemeris_(std::move(a.Ephemeris)),
      zone_(a.Zone ? std::move(*a.Zone) : KaartTijdzone::AlleenUtc(nullptr)), onClose_(std::move(a.OnClose)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), klembord_(a.Klembord), taak_(uitvoerder)
{
    // Tests the member, because a.Ephemeris was already moved from in the initialiser list.
    if (!ephemeris_) throw ArgumentNullFout("ephemeris");
    const DateTimeOffset nu = a.Nu ? a.Nu() : DateTimeOffset::UtcNow();
    // The year comes from the clock in the zone, not from UTC: at 23:30 UTC on 31 December a zone
    // one hour ahead is already in the new year.
    jaar_ = zone_.NaarKaartTijd(nu).Wandklok.Year();

    datums_ = new WaardeLijst(this);
    eclipsen_ = new WaardeLijst(this);
    voc_ = new WaardeLijst(this);
    educatie_ = new ObjectLijst(this);
    // The callback reaches the commands that are made below. The constructor starts no run, so
    // they exist by the time the busy flag changes.
    taak_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        VerversCommandos();
    });

    // The conditions of the two year commands mirror the limits in SetJaar: at EersteJaar the
    // previous year is off, at LaatsteJaar the next one.
    vorigJaar_ =
        new Command([this](const QVariant&) { SetJaar(jaar_ - 1); }, [this] { return jaar_ > EersteJaar; }, this);
    volgendJaar_ =
        new Command([this](const QVariant&) { SetJaar(jaar_ + 1); }, [this] { return jaar_ < LaatsteJaar; }, this);
    // Copying needs a finished result, so it is off during a run and after a failed one.
    kopieer_ =
        new Command([this](const QVariant&) { Kopieer(); }, [this] { return !taak_.IsBezig() && uitslag_; }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (onClose_) onClose_();
        },
        this);
    EducatieRij::Vul(*educatie_, MaandatumsEducatieContent::Items(Teksten().TaalCode()));
}

MaandatumsViewModel::~MaandatumsViewModel() = default;

void MaandatumsViewModel::Dispose(bool disposing)
{
    // The callbacks of a run hold this and write to its lists, so the run is cancelled before the
    // base class is disposed of.
    if (disposing) taak_.Annuleer();
    LocalizedViewModel::Dispose(disposing);
}

// ---- The computation -------------------------------------------------------------------------

DateTimeOffset MaandatumsViewModel::JaarBegin(int jaar) const
{
    // Midnight of 1 January on the clock of the zone, as UTC. In a zone one hour ahead, 2024
    // begins at 23:00 UTC on 31 December 2023. Laad also asks for the year after, so for 9998 this
    // has to convert 1 January 9999.
    return zone_.NaarUtc(DateTime(jaar, 1, 1));
}

void MaandatumsViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    // The old year's rows and result go at once: neither a load, a failure nor a language
    // switch shows them under the new year.
    ZetUitslag(std::nullopt);
    // Cleared together with the message: a failure left here would be shown again by ToonMislukt
    // at the next language switch, under a year it does not belong to.
    fout_ = nullptr;
    ZetFoutmelding(std::nullopt);
    statusRegel_.Wis();
    // A copy, since jaar_ can change while the run is on its way; result and failure keep the year
    // they were made for.
    const int jaar = jaar_;
    try {
        // Both bounds are worked out before the run starts, so a failing conversion ends in the
        // catch below and not in the worker.
        const DateTimeOffset van = JaarBegin(jaar);
        const DateTimeOffset tot = JaarBegin(jaar + 1);
        taak_.Start<Uitslag>(
            [ephemeris = ephemeris_, van, tot, jaar](std::stop_token ct) {
                return Uitslag{jaar, MaandatumsBerekening::Bereken(*ephemeris, van, tot, ct)};
            },
            [this](Uitslag u) { ZetUitslag(std::move(u)); },
            [this, jaar](std::exception_ptr fout) { Mislukt(jaar, fout); });
    } catch (...) {
        // A year the zone cannot convert: nothing runs, and a run still on its way is dropped.
        taak_.Annuleer();
        Mislukt(jaar, std::current_exception());
        // No run will finish to call klaar, so it is called here with the error; the return keeps
        // it from also being registered below.
        if (klaar) klaar(std::current_exception());
        return;
    }
    if (klaar) taak_.NaAfloop(std::move(klaar));
}

void MaandatumsViewModel::Mislukt(int jaar, std::exception_ptr fout)
{
    // A cancelled run is not a failure of the year: it is neither logged nor shown, and fout_
    // stays as it was.
    if (IsGeannuleerd(fout)) return;
    fout_ = fout;
    foutJaar_ = jaar;
    logger_->Fout("[Maandatums] Laden mislukt", fout);
    ToonMislukt();
}

// Builds the sentence from the kept exception, so it can run again in another language; without a
// failure it does nothing. Rethrowing is how the type behind an exception_ptr is found, and both
// catches are here, so nothing gets out.
void MaandatumsViewModel::ToonMislukt()
{
    if (!fout_) return;
    const IAppStrings& t = Teksten();
    // std::to_string adds no digit grouping, so a year reads 2024 and not as an amount.
    const std::string jaar = std::to_string(foutJaar_);
    std::string tekst;
    try {
        std::rethrow_exception(fout_);
    } catch (const MaandatumsFout& f) {
        // The point is named only if the error says one is missing and also carries it; the test
        // on f.Punt() guards the dereference in the next statement. Any other MaandatumsFout gets
        // the eclipse sentence with its moment.
        if (f.Reden() == MaandatumsFoutReden::PuntOntbreekt && f.Punt())
            tekst = FormatteerTekst(t.MaandatumsMisluktPunt(), jaar, AstroTeksten::PuntNaam(*f.Punt(), t),
                                    StdTekst(DatumTijdTekst(f.Moment())));
        else
            tekst = FormatteerTekst(t.MaandatumsMisluktEclips(), jaar, StdTekst(DatumTijdTekst(f.Moment())));
    } catch (...) {
        tekst = FormatteerTekst(t.MaandatumsMislukt(), jaar);
    }
    ZetFoutmelding(QTekst(tekst));
}

// Result, rows and commands change together here. The result must be stored first, because
// VulRijen and the condition of the copy command both read it.
void MaandatumsViewModel::ZetUitslag(std::optional<Uitslag> uitslag)
{
    uitslag_ = std::move(uitslag);
    VulRijen();
    VerversCommandos();
}

// The text has no seconds, so adding 30 of them first turns cutting off into rounding: 10:15:29
// becomes 10:15:59 and shows 10:15, 10:15:30 becomes 10:16:00 and shows 10:16. Adding before the
// zone conversion lets the rounded moment carry over correctly into the next day or a clock
// change.
QString MaandatumsViewModel::DatumTijdTekst(const DateTimeOffset& moment) const
{
    // Shown to the minute: the nearest minute, so the text is never more than 30 s off.
    const DateTime klok = zone_.NaarKaartTijd(moment.AddSeconds(30)).Wandklok;
    return QTekst(DatumOpmaak::DatumTijd(klok));
}

// Without a result the three vectors stay empty and still replace the lists, so this also clears
// the screen.
void MaandatumsViewModel::VulRijen()
{
    std::vector<MaandatumRij> fasen;
    std::vector<EclipsRij> eclipsen;
    std::vector<VocRij> voc;
    if (uitslag_) {
        const IAppStrings& t = Teksten();
        const MaandatumsUitslag& u = uitslag_->Data;
        for (const MaanfaseDatum& f : u.Fasen)
            fasen.push_back({DatumTijdTekst(f.Moment), FaseGlyph(f.Fase), QTekst(FaseNaam(f.Fase, t)),
                             QTekst(GraadOpmaak::TekenEnNaamVoorLengte(f.MaanLengte))});
        for (const EclipsDatum& e : u.Eclipsen)
            eclipsen.push_back({DatumTijdTekst(e.Maximum), QTekst(EclipsType(e, t)),
                                QTekst(GraadOpmaak::TekenEnNaamVoorLengte(e.MaanLengte))});
        for (const VocPeriode& v : u.VoidOfCourse)
            voc.push_back({DatumTijdTekst(v.Begin), DatumTijdTekst(v.Einde),
                           QTekst(AstroTeksten::TekenSymbool(v.Teken) + " " + AstroTeksten::TekenNaam(v.Teken, t))});
    }
    datums_->Vervang(WaardeLijst::Van(fasen));
    eclipsen_->Vervang(WaardeLijst::Van(eclipsen));
    voc_->Vervang(WaardeLijst::Van(voc));
    // The zone line is worked out from uitslag_ when it is read; this signal tells the view to
    // read it again.
    emit rijenChanged();
}

// ---- Year --------------------------------------------------------------------------------------

void MaandatumsViewModel::SetJaar(int jaar)
{
    // The year already shown is ignored as well, so setting it again does not start a new run.
    if (jaar == jaar_ || jaar < EersteJaar || jaar > LaatsteJaar) return;
    jaar_ = jaar;
    emit jaarChanged();
    VerversCommandos();
    // Laad takes the year from jaar_, which must therefore be set before this call.
    Laad();
}

// The conditions are functions over the year, the result and the runner; the commands have to be
// told when to ask them again.
void MaandatumsViewModel::VerversCommandos()
{
    vorigJaar_->VerversKanUitvoeren();
    volgendJaar_->VerversKanUitvoeren();
    kopieer_->VerversKanUitvoeren();
}

// ---- Texts -----------------------------------------------------------------------------------

QString MaandatumsViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuMaanfasenEnEclipsen());
}

QString MaandatumsViewModel::EclipsNotitie() const
{
    return QTekst(Teksten().MaandatumsNotitieEclipsen());
}

QString MaandatumsViewModel::TijdenInZoneTekst() const
{
    std::vector<DateTimeOffset> momenten;
    if (uitslag_) {
        for (const MaanfaseDatum& f : uitslag_->Data.Fasen) momenten.push_back(f.Moment);
        for (const VocPeriode& v : uitslag_->Data.VoidOfCourse) momenten.push_back(v.Begin);
        for (const EclipsDatum& e : uitslag_->Data.Eclipsen) momenten.push_back(e.Maximum);
    }
    // The moments go along because one zone can have two offsets within a year, as with summer
    // time.
    return QTekst(FormatteerTekst(Teksten().TijdenInZoneFormaat(), zone_.ZoneTekstVoorMomenten(momenten)));
}

// Works from the rows on the screen, so the copy has the same language and rounding as the lists.
// A list without rows gets no heading either.
QString MaandatumsViewModel::KopieerTekst() const
{
    const IAppStrings& t = Teksten();
    QStringList regels;
    const auto kop = [&](std::string_view naam) {
        return QStringLiteral("=== %1 %2 ===").arg(QTekst(std::string(naam))).arg(jaar_);
    };
    const auto fasen = FaseRijen();
    const auto eclipsen = EclipsRijen();
    const auto voc = VocRijen();
    if (!fasen.empty()) {
        regels << kop(t.MaandatumsTabMaanfasen());
        for (const MaandatumRij& r : fasen)
            regels << Uitgevuld(r.DatumTijd, 16) + QStringLiteral("  ") + Uitgevuld(r.Fase, 20) + QLatin1Char(' ') +
                          r.Teken;
    }
    if (!eclipsen.empty()) {
        // The empty string becomes an empty line in front of the heading once the lines are
        // joined.
        regels << QString() << kop(t.MaandatumsTabEclipsen());
        for (const EclipsRij& r : eclipsen)
            regels << Uitgevuld(r.DatumTijd, 16) + QStringLiteral("  ") + Uitgevuld(r.Type, 24) + QLatin1Char(' ') +
                          r.Teken;
    }
    if (!voc.empty()) {
        regels << QString() << kop(t.MaandatumsTabVoc());
        for (const VocRij& r : voc)
            regels << Uitgevuld(r.Begin, 16) + QStringLiteral(" → ") + Uitgevuld(r.Einde, 16) + QStringLiteral("  ") +
                          r.Teken;
    }
    // Without rows the text is empty, not a lone line break; otherwise the last line is closed
    // with one.
    if (regels.isEmpty()) return {};
    return regels.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void MaandatumsViewModel::Kopieer()
{
    statusRegel_.Kopieer(KopieerTekst(), klembord_);
}

// Rows, explanations and a kept failure are written again from stored data, without a new
// computation. VulRijen also renews the zone line through rijenChanged, while tekstenChanged
// covers the title and the eclipse note.
void MaandatumsViewModel::OnLanguageChanged()
{
    VulRijen();
    EducatieRij::Vul(*educatie_, MaandatumsEducatieContent::Items(Teksten().TaalCode()));
    ToonMislukt();
    // The notice after copying was worded in the former language, so it is wiped.
    statusRegel_.Wis();
    emit tekstenChanged();
}

} // namespace vdv
