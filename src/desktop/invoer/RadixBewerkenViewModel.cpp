#include "desktop/invoer/RadixBewerkenViewModel.h"

#include "core/base/FoutBericht.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/VensterTitel.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/scherm/InvoerHulp.h"
#include "infrastructure/places/NullGeoService.h"
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"
#include "services/timezone/TimezoneService.h"

namespace vdv {

RadixBewerkenViewModel::Diensten RadixBewerkenViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                                       ITaakUitvoerder& uitvoerder)
{
    Diensten d;
    d.Kaarten = diensten.Geef<IRadixRepository>();
    d.Geo = diensten.GeefAlsEr<IGeoService>();
    d.Tijdzones = diensten.GeefAlsEr<ITimezoneService>();
    d.Logger = diensten.GeefAlsEr<ISternwaldLogger>();
    d.Uitvoerder = &uitvoerder;
    return d;
}

void RadixBewerkenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    Diensten d = Diensten::Uit(o.Diensten, o.Uitvoerder);
    IHoofdvenster& venster = o.Venster;
    // The computed positions went with the old birth data: the chart is computed anew.
    d.Opgeslagen = [&venster](std::shared_ptr<Radix> kaart) { venster.ToonKaart(std::move(kaart)); };
    d.Annuleer = o.Terug;
    const QString bekend = QString::fromStdString(o.Kaart->DragerNaam());
    const std::shared_ptr<Radix> radix = o.Kaart->Kaart();
    const auto personen = o.Diensten.GeefAlsEr<IPersonRepository>();
    const auto bouw = [kaart = o.Kaart, d, gebouwd](QString naam) {
        auto vm = MaakScherm<RadixBewerkenViewModel>(kaart, std::move(naam), d);
        gebouwd(SchermMetTitel{vm, vm->SchermTitel()});
    };
    if (!radix || radix->PersoonId <= 0 || !personen) return bouw(bekend);
    // The person as stored now: the proof holds the person as read when the chart was opened,
    // before a rename in persons management.
    o.Stappen.Voer<std::shared_ptr<Persoon>>(
        [personen, id = radix->PersoonId](std::stop_token ct) { return personen->GetById(id, ct); },
        [bouw, bekend](std::shared_ptr<Persoon> persoon) {
            const std::string naam = persoon ? persoon->Naam() : std::string();
            bouw(naam.empty() ? bekend : QTekst(naam));
        },
        [bouw, bekend, log = NullSternwaldLogger::OfNull(d.Logger)](std::exception_ptr fout) {
            log->Waarschuwing("[RadixBewerken] Naam van de persoon lezen mislukt: " + FoutBericht(fout));
            bouw(bekend);
        });
}

RadixBewerkenViewModel::RadixBewerkenViewModel(std::shared_ptr<const VrijgegevenKaart> kaart, QString persoonNaam,
                                               Diensten diensten, QObject* ouder)
    : LocalizedViewModel(ouder), bewijs_(std::move(kaart)), radix_(bewijs_ ? bewijs_->Kaart() : nullptr),
      persoonNaam_(std::move(persoonNaam)), d_(std::move(diensten)),
      uitvoerder_(d_.Uitvoerder != nullptr ? *d_.Uitvoerder : WerkPool::Gedeeld()), opslaan_(uitvoerder_)
{
    if (!d_.Geo) d_.Geo = std::make_shared<NullGeoService>();
    if (!d_.Tijdzones) d_.Tijdzones = std::make_shared<TimezoneService>();
    d_.Logger = NullSternwaldLogger::OfNull(d_.Logger);

    LeesGeladenMoment();
    moment_ = new MomentInvoer(MomentInvoer::Regels{
                                   .Tijdzones = d_.Tijdzones,
                                   .Logger = d_.Logger,
                                   .KanTijdOnbekend = false,
                                   .ToonTijdzoneId = true,
                                   // A moment left as stored is kept exactly: nothing to name.
                                   .WandklokTelt = [this] { return !OnveranderdMoment(); },
                                   // The stored moment was read from the wall time on the zone's rule too, so the
                                   // word on a city's mean time holds for it as it stands.
                                   .MeldtStadstijd = {},
                                   .Lengtegraad = [this] { return GekozenLengtegraad(); },
                               },
                               geladenDatum_, geladenTijd_, geladenTijdzoneId_, this);
    MaakPlaatsInvoer();
    if (geladenBasis_ == MomentInvoer::TijdBasis::Offset)
        moment_->ZetOffset(geladenOffset_);
    else
        moment_->setTijdBasis(geladenBasis_);

    connect(moment_, &MomentInvoer::tijdGeldigChanged, this, [this] { HerzieKanOpslaan(); });
    connect(plaats_, &PlaatsInvoer::gekozenChanged, this, [this] {
        if (const auto& p = plaats_->Plaats()) moment_->ZetTijdzone(QTekst(p->TijdzoneId));
        HerzieGeladenOffset();
        // Another place in the same zone may keep another mean time.
        moment_->Herbereken();
        HerzieKanOpslaan();
    });
    opslaan_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        HerzieKanOpslaan();
    });

    opslaan_c_ = new Command([this](const QVariant&) { Opslaan(); }, [this] { return kanOpslaan(); }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (d_.Annuleer) d_.Annuleer();
        },
        this);
    moment_->Herbereken();
    HerzieKanOpslaan();
}

void RadixBewerkenViewModel::LeesGeladenMoment()
{
    // A lapsed proof gives no chart: the form stays empty and cannot be saved.
    if (!radix_) return;
    const Radix& r = *radix_;
    const KaartTijd getoond = KaartTijdzone::KaartTijdVanRadix(r, d_.Tijdzones);
    geladenDatum_ = QDate(getoond.Wandklok.Year(), getoond.Wandklok.Month(), getoond.Wandklok.Day());
    geladenTijd_ = QTekst(FormatteerDatum(getoond.Wandklok, getoond.Wandklok.Second() != 0 ? "HH:mm:ss" : "HH:mm"));
    geladenTijdzoneId_ = QTekst(r.TijdzoneId);
    if (!r.TijdzoneId.empty()) {
        try {
            d_.Tijdzones->GetOffset(r.TijdzoneId, r.GeboorteTijdUtc);
        } catch (const std::exception& e) {
            d_.Logger->Waarschuwing("[RadixBewerken] Tijdzone '" + r.TijdzoneId +
                                    "' niet oplosbaar — toont het opgeslagen offset. " + e.what());
            ZetFoutmelding(FoutTekst(&IAppStrings::MeldingTijdzoneOnbekend));
        }
    }
    geladenWasHandmatigOffset_ = BepaalOfHandmatigOffset(r, d_.Tijdzones);
    geladenOffset_ = r.GeboorteTijdUtc.Offset();
    geladenLengtegraad_ = r.Longitude;
    // A chart without a zone keeps local mean time; one whose offset is not its zone's was
    // entered with a typed offset.
    if (r.TijdzoneId.find_first_not_of(" \t") == std::string::npos)
        geladenBasis_ = MomentInvoer::TijdBasis::Lmt;
    else if (geladenWasHandmatigOffset_)
        geladenBasis_ = MomentInvoer::TijdBasis::Offset;
}

double RadixBewerkenViewModel::GekozenLengtegraad() const
{
    if (plaats_ != nullptr && plaats_->Plaats()) return plaats_->Plaats()->Longitude;
    return radix_ ? radix_->Longitude : 0.0;
}

void RadixBewerkenViewModel::MaakPlaatsInvoer()
{
    plaats_ = new PlaatsInvoer(
        PlaatsInvoer::Regels{
            .Geo = d_.Geo,
            .Logger = d_.Logger,
            .Status = [this](std::optional<QString> s) { ZetFoutmelding(std::move(s)); },
            // Typing alone searches nothing here: the search button and Enter do.
            .ZoektBijTypen = false,
            .WistZoektermNaKeuze = false,
            // The place in the current language, as the chart's header names it (a stored
            // "Den Haag, Nederland" reads "The Hague, Netherlands" in English).
            .Tekst =
                [](const GeoResultaat& p) {
                    return QTekst(FormatteerTekst("✓ {0} ({1:F2}°, {2:F2}°)",
                                                  PlaatsLabelLokalisatie::Vertaal(p.Name, p.Latitude, p.Longitude),
                                                  p.Latitude, p.Longitude));
                },
            .Detail = {},
        },
        uitvoerder_, this);
    if (radix_) {
        const Radix& r = *radix_;
        plaats_->ZetZoekterm(QTekst(PlaatsLabelLokalisatie::Vertaal(r.Plaatsnaam, r.Latitude, r.Longitude)));
        GeoResultaat plaats;
        plaats.Name = r.Plaatsnaam;
        plaats.TijdzoneId = r.TijdzoneId;
        plaats.Latitude = r.Latitude;
        plaats.Longitude = r.Longitude;
        plaats_->Kies(plaats);
    }
    geladenPlaats_ = plaats_->Plaats();
    geladenZoekterm_ = plaats_->zoekterm();
}

RadixBewerkenViewModel::~RadixBewerkenViewModel() = default;

bool RadixBewerkenViewModel::BepaalOfHandmatigOffset(const Radix& radix, std::shared_ptr<ITimezoneService> tz)
{
    if (radix.TijdzoneId.empty()) return false;
    switch (KaartTijdzone::BasisVanRadix(radix, tz)) {
    case KaartTijdBasis::VasteOffset:
        return true;
    case KaartTijdBasis::Utc:
        // A chart of universal time only keeps the offset it was stored with when it is not its zone's.
        try {
            return tz->ToLocal(radix.GeboorteTijdUtc, radix.TijdzoneId).Offset() != radix.GeboorteTijdUtc.Offset();
        } catch (const std::exception&) {
            return true;
        }
    default:
        // The zone's rule, also as it read before the birthplace's own mean time took the
        // place of the zone city's: a changed time is read by the rule as it reads now.
        return false;
    }
}

QString RadixBewerkenViewModel::SchermTitel() const
{
    return VensterTitel(QTekst(Teksten().TitelRadixBewerken()));
}

bool RadixBewerkenViewModel::OnveranderdMoment() const
{
    if (moment_->datum() != geladenDatum_ || moment_->tijd() != geladenTijd_ ||
        moment_->tijdzoneId() != geladenTijdzoneId_ || moment_->tijdBasis() != geladenBasis_)
        return false;
    switch (geladenBasis_) {
    case MomentInvoer::TijdBasis::Offset:
        return moment_->GetypteOffset() == geladenOffset_;
    case MomentInvoer::TijdBasis::Lmt:
        // Local mean time moves with the place: another longitude reads the clock anew.
        return GekozenLengtegraad() == geladenLengtegraad_;
    case MomentInvoer::TijdBasis::Zone:
        break;
    }
    return true;
}

void RadixBewerkenViewModel::HerzieGeladenOffset()
{
    // A typed offset belongs to the zone it was typed in: a place in another zone reads the
    // time by its rule, and the stored zone again by the stored offset.
    if (geladenBasis_ != MomentInvoer::TijdBasis::Offset) return;
    const bool zelfdeZone = moment_->tijdzoneId() == geladenTijdzoneId_;
    if (!zelfdeZone && moment_->GetypteOffset() == geladenOffset_) {
        moment_->setTijdBasis(MomentInvoer::TijdBasis::Zone);
        offsetDoorZoneWissel_ = true;
    } else if (zelfdeZone && offsetDoorZoneWissel_ && moment_->tijdBasis() == MomentInvoer::TijdBasis::Zone) {
        moment_->ZetOffset(geladenOffset_);
        offsetDoorZoneWissel_ = false;
    }
}

bool RadixBewerkenViewModel::HeeftIngevoerdeGegevens() const
{
    if (radix_ == nullptr || opgeslagen_) return false;
    if (!OnveranderdMoment() || plaats_->zoekterm().trimmed() != geladenZoekterm_.trimmed()) return true;
    const auto& p = plaats_->Plaats();
    const auto& g = geladenPlaats_;
    if (p.has_value() != g.has_value()) return true;
    return p && (p->Name != g->Name || p->Latitude != g->Latitude || p->Longitude != g->Longitude);
}

bool RadixBewerkenViewModel::kanOpslaan() const
{
    return plaats_->gekozen() && moment_->tijdGeldig() && !opslaan_.IsBezig() && radix_ != nullptr;
}

void RadixBewerkenViewModel::HerzieKanOpslaan()
{
    opslaan_c_->VerversKanUitvoeren();
}

void RadixBewerkenViewModel::Opslaan()
{
    if (!kanOpslaan()) return;
    ZetFoutmelding(std::nullopt);
    if (moment_->bewerkOffsetHandmatig() && !moment_->GetypteOffset()) {
        ZetFoutmelding(FoutTekst(&IAppStrings::FoutOngeldigeUtcAfwijking));
        return;
    }
    auto kopie = std::make_shared<Radix>(*radix_);
    const GeoResultaat& plaats = *plaats_->Plaats();
    try {
        const bool onveranderd = OnveranderdMoment();
        kopie->GeboorteTijdUtc = onveranderd ? radix_->GeboorteTijdUtc : moment_->OpslagMoment();
        // An unchanged moment keeps the zone as stored (a blank one too).
        kopie->TijdzoneId = onveranderd ? radix_->TijdzoneId : moment_->OpgeslagenTijdzoneId();
        kopie->Latitude = plaats.Latitude;
        kopie->Longitude = plaats.Longitude;
        kopie->Plaatsnaam = InvoerHulp::OpgeslagenPlaatsnaam(plaats);
        // The computed positions belong to the old birth data: they go before the write,
        // so the stored chart is computed anew from the new data.
        kopie->WisCache();
    } catch (const std::exception&) {
        d_.Logger->Fout("[RadixBewerken] Opslaan mislukt", std::current_exception());
        ZetFoutmelding(FoutTekst::Van(std::current_exception(), &IAppStrings::FoutKaartOpslaan));
        return;
    }
    opslaan_.Start([kaarten = d_.Kaarten, kopie](std::stop_token ct) { kaarten->Update(*kopie, ct); },
                   [this, kopie] {
                       // Stored: the shared chart takes the new data.
                       *radix_ = *kopie;
                       opgeslagen_ = true;
                       if (d_.Opgeslagen) d_.Opgeslagen(radix_);
                   },
                   [this](std::exception_ptr fout) {
                       d_.Logger->Fout("[RadixBewerken] Opslaan mislukt", fout);
                       ZetFoutmelding(FoutTekst::Van(fout, &IAppStrings::FoutKaartOpslaan));
                   });
}

void RadixBewerkenViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    plaats_->VerversTaal();
    moment_->Herbereken();
}

void RadixBewerkenViewModel::Dispose(bool disposing)
{
    if (disposing && !disposed_) {
        disposed_ = true;
        plaats_->Annuleer();
    }
    LocalizedViewModel::Dispose(disposing);
}

} // namespace vdv
