#include "desktop/invoer/RadixBewerkenViewModel.h"

#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "desktop/diensten/PlaatsZoeker.h"
#include "desktop/invoer/InvoerHulp.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WerkPool.h"
#include "infrastructure/places/NullGeoService.h"
#include "services/timezone/TimezoneService.h"

namespace vdv {

RadixBewerkenViewModel::RadixBewerkenViewModel(std::shared_ptr<const VrijgegevenKaart> kaart, QString persoonNaam,
                                               Diensten diensten, QObject* ouder)
    : LocalizedViewModel(ouder), bewijs_(std::move(kaart)), radix_(bewijs_ ? bewijs_->Kaart() : nullptr),
      persoonNaam_(std::move(persoonNaam)), d_(std::move(diensten)),
      uitvoerder_(d_.Uitvoerder != nullptr ? *d_.Uitvoerder : WerkPool::Gedeeld()), opslaan_(uitvoerder_)
{
    if (!d_.Geo) d_.Geo = std::make_shared<NullGeoService>();
    if (!d_.Tijdzones) d_.Tijdzones = std::make_shared<TimezoneService>();
    d_.Logger = NullSternwaldLogger::OfNull(d_.Logger);

    zoeker_ = InvoerHulp::MaakPlaatsZoeker(
        d_.Geo, suggesties_, uitvoerder_, [this](std::optional<QString> s) { ZetFoutmelding(std::move(s)); },
        [this](bool b) {
            if (b == searching_) return;
            searching_ = b;
            emit isSearchingChanged();
        },
        d_.Logger);
    connect(&suggesties_, &PlaatsSuggesties::countChanged, this, &RadixBewerkenViewModel::toonPlaatsSuggestiesChanged);
    opslaan_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        HerzieCanSave();
    });

    zoekPlaats_ = new Command([this](const QVariant& p) { zoeker_->ZoekKnop(p.toString()); }, this);
    opslaan_c_ = new Command([this](const QVariant&) { Opslaan(); }, [this] { return canSave(); }, this);
    annuleer_ = new Command(
        [this](const QVariant&) {
            if (d_.Annuleer) d_.Annuleer();
        },
        this);

    // A lapsed proof gives no chart: the form stays empty and cannot be saved.
    if (!radix_) return;
    const Radix& r = *radix_;
    tijdzoneId_ = QTekst(r.TijdzoneId);
    plaatsZoek_ = QTekst(r.Plaatsnaam);
    const KaartTijd getoond = KaartTijdzone::KaartTijdVanRadix(r, d_.Tijdzones);
    datum_ = QDate(getoond.Wandklok.Year(), getoond.Wandklok.Month(), getoond.Wandklok.Day());
    tijd_ = QTekst(FormatteerDatum(getoond.Wandklok, getoond.Wandklok.Second() != 0 ? "HH:mm:ss" : "HH:mm"));
    if (!r.TijdzoneId.empty()) {
        try {
            d_.Tijdzones->GetOffset(r.TijdzoneId, r.GeboorteTijdUtc);
        } catch (const std::exception& e) {
            d_.Logger->Waarschuwing("[RadixBewerken] Tijdzone '" + r.TijdzoneId +
                                    "' niet oplosbaar — toont het opgeslagen offset. " + e.what());
            foutmelding_ = QTekst(Teksten().MeldingTijdzoneOnbekend());
        }
    }
    geladenDatum_ = datum_;
    geladenTijd_ = tijd_;
    geladenTijdzoneId_ = tijdzoneId_;
    geladenWasHandmatigOffset_ = BepaalOfHandmatigOffset(r, *d_.Tijdzones);

    GeoResultaat plaats;
    plaats.Name = r.Plaatsnaam;
    plaats.TijdzoneId = r.TijdzoneId;
    plaats.Latitude = r.Latitude;
    plaats.Longitude = r.Longitude;
    plaats_ = plaats;
    HerzieCanSave();
}

RadixBewerkenViewModel::~RadixBewerkenViewModel() = default;

bool RadixBewerkenViewModel::BepaalOfHandmatigOffset(const Radix& radix, ITimezoneService& tz)
{
    if (radix.TijdzoneId.empty()) return false;
    try {
        return tz.ToLocal(radix.GeboorteTijdUtc, radix.TijdzoneId).Offset() != radix.GeboorteTijdUtc.Offset();
    } catch (const std::exception&) {
        return true;
    }
}

QString RadixBewerkenViewModel::SchermTitel() const
{
    return QStringLiteral("Sternwald — ") + QTekst(Teksten().TitelRadixBewerken());
}

std::optional<DateTime> RadixBewerkenViewModel::Wandklok() const
{
    return InvoerHulp::Wandklok(datum_, InvoerHulp::LeesTijd(tijd_));
}

bool RadixBewerkenViewModel::OnveranderdMoment() const
{
    return datum_ == geladenDatum_ && tijd_ == geladenTijd_ && tijdzoneId_ == geladenTijdzoneId_;
}

void RadixBewerkenViewModel::setDatum(const QDate& d)
{
    if (!d.isValid() || d == datum_) return;
    datum_ = d;
    emit datumChanged();
    HerzieTijdMelding();
}

void RadixBewerkenViewModel::setTijd(const QString& t)
{
    if (t == tijd_) return;
    tijd_ = t;
    emit tijdChanged();
    setTijdGeldig(InvoerHulp::LeesTijd(t).has_value());
    HerzieTijdMelding();
}

void RadixBewerkenViewModel::setTijdGeldig(bool g)
{
    if (g == tijdGeldig_) return;
    tijdGeldig_ = g;
    emit tijdGeldigChanged();
    HerzieCanSave();
}

void RadixBewerkenViewModel::HerzieTijdMelding()
{
    // Only a wall time that is read by the zone's rules can fall in a gap or a fold.
    QString melding;
    const bool vasteOffset = tijdzoneId_ == geladenTijdzoneId_ && geladenWasHandmatigOffset_;
    const auto klok = Wandklok();
    if (klok && !OnveranderdMoment() && !vasteOffset)
        melding = InvoerHulp::WandklokMelding(tijdzoneId_, 0.0, *klok, d_.Tijdzones, Teksten());
    if (melding == tijdMelding_) return;
    tijdMelding_ = melding;
    emit tijdMeldingChanged();
}

void RadixBewerkenViewModel::setPlaatsZoek(const QString& t)
{
    // Typing alone searches nothing here: the search button and Enter do.
    if (t == plaatsZoek_) return;
    plaatsZoek_ = t;
    emit plaatsZoekChanged();
}

void RadixBewerkenViewModel::kiesPlaats(int index)
{
    if (const auto* r = suggesties_.Op(index)) KiesPlaats(*r);
}

void RadixBewerkenViewModel::KiesPlaats(std::optional<GeoResultaat> plaats)
{
    plaats_ = std::move(plaats);
    if (plaats_ && QTekst(plaats_->TijdzoneId) != tijdzoneId_) {
        tijdzoneId_ = QTekst(plaats_->TijdzoneId);
        emit tijdzoneIdChanged();
    }
    emit geselecteerdePlaatsChanged();
    HerzieTijdMelding();
    HerzieCanSave();
}

QString RadixBewerkenViewModel::gekozenPlaatsTekst() const
{
    if (!plaats_) return {};
    return QTekst(FormatteerTekst("✓ {0} ({1:F2}°, {2:F2}°)", plaats_->Name, plaats_->Latitude, plaats_->Longitude));
}

void RadixBewerkenViewModel::HerzieCanSave()
{
    const bool nu = canSave();
    if (nu != canSave_) {
        canSave_ = nu;
        emit canSaveChanged();
    }
    opslaan_c_->VerversKanUitvoeren();
}

void RadixBewerkenViewModel::ZetFoutmelding(std::optional<QString> tekst)
{
    if (tekst == foutmelding_) return;
    foutmelding_ = std::move(tekst);
    emit foutmeldingChanged();
}

void RadixBewerkenViewModel::Opslaan()
{
    if (!canSave()) return;
    ZetFoutmelding(std::nullopt);
    auto kopie = std::make_shared<Radix>(*radix_);
    try {
        DateTimeOffset moment = radix_->GeboorteTijdUtc;
        if (!OnveranderdMoment()) {
            const DateTime klok = *Wandklok();
            if (tijdzoneId_ == geladenTijdzoneId_ && geladenWasHandmatigOffset_) {
                moment = DateTimeOffset(klok, radix_->GeboorteTijdUtc.Offset());
            } else {
                const auto zone = KaartTijdzone::VoorZone(StdTekst(tijdzoneId_), d_.Tijdzones, plaats_->Longitude);
                moment = zone.NaarLokaleTijd(zone.NaarUtc(klok));
            }
        }
        kopie->GeboorteTijdUtc = moment;
        kopie->TijdzoneId = StdTekst(tijdzoneId_);
        kopie->Latitude = plaats_->Latitude;
        kopie->Longitude = plaats_->Longitude;
        kopie->Plaatsnaam = InvoerHulp::OpgeslagenPlaatsnaam(*plaats_);
        // The computed positions belong to the old birth data: they go before the write,
        // so the stored chart is computed anew from the new data.
        kopie->WisCache();
    } catch (const std::exception& e) {
        d_.Logger->Fout("[RadixBewerken] Opslaan mislukt", std::current_exception());
        ZetFoutmelding(QTekst(e.what()));
        return;
    }
    opslaan_.Start([kaarten = d_.Kaarten, kopie](std::stop_token ct) { kaarten->Update(*kopie, ct); },
                   [this, kopie] {
                       // Stored: the shared chart takes the new data.
                       *radix_ = *kopie;
                       if (d_.Opgeslagen) d_.Opgeslagen(radix_);
                   },
                   [this](std::exception_ptr fout) {
                       d_.Logger->Fout("[RadixBewerken] Opslaan mislukt", fout);
                       ZetFoutmelding(InvoerHulp::Melding(fout, Teksten()));
                   });
}

void RadixBewerkenViewModel::OnLanguageChanged()
{
    emit schermTitelChanged();
    HerzieTijdMelding();
}

void RadixBewerkenViewModel::Dispose(bool disposing)
{
    if (disposing && !disposed_) {
        disposed_ = true;
        zoeker_->Cancel();
    }
    LocalizedViewModel::Dispose(disposing);
}

} // namespace vdv
