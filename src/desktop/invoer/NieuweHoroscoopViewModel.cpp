#include "desktop/invoer/NieuweHoroscoopViewModel.h"

#include "core/base/Fouten.h"
#include "core/enums/Zodiac.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/kaarttijd/WandklokOplossing.h"
#include "core/utilities/GetalInvoer.h"
#include "core/utilities/HoekWiskunde.h"
#include "desktop/diensten/PlaatsZoeker.h"
#include "desktop/invoer/InvoerHulp.h"
#include "desktop/invoer/PrenataleEducatieContent.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/personen/MapSortering.h"
#include "desktop/personen/NaamVolgorde.h"
#include "desktop/weergave/EducatieRij.h"
#include "infrastructure/places/NullGeoService.h"
#include "localization/astro/AstroTeksten.h"
#include "services/timezone/TimezoneService.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace vdv {

namespace {

constexpr double DagenPerJaar = 365.2422;
constexpr double TertiairFactor = 12.368266262204719;
constexpr double MinEenFactor = 27.32166;
constexpr double NaibodSleutel = 0.9856472222222221;
constexpr std::array<IngresSeizoene, 4> Seizoenen = {IngresSeizoene::Lentepunt, IngresSeizoene::Zomerpunt,
                                                     IngresSeizoene::Herfstpunt, IngresSeizoene::Winterpunt};

QString Q(std::string_view s)
{
    return QTekst(s);
}

QString Datumtekst(const QDate& d)
{
    return Q(FormatteerDatum(DateTime(d.year(), d.month(), d.day()), "d MMMM yyyy"));
}

QString Getal(double w, std::string_view formaat)
{
    return Q(FormatteerGetal(w, formaat));
}

QString Foutbericht(std::exception_ptr fout)
{
    return InvoerHulp::Melding(fout, LocalizedViewModel::Teksten());
}

QDate QDatum(const DateTime& d)
{
    return QDate(d.Year(), d.Month(), d.Day());
}

} // namespace

NieuweHoroscoopViewModel::NieuweHoroscoopViewModel(Diensten diensten, ChartType type, QObject* ouder)
    : LocalizedViewModel(ouder), type_(type), d_(std::move(diensten)),
      instellingen_(d_.Instellingen ? *d_.Instellingen : AppSettings{}),
      uitvoerder_(d_.Uitvoerder != nullptr ? *d_.Uitvoerder : WerkPool::Gedeeld()), toegang_(d_.Sessie),
      mapKeuze_(
          uitvoerder_, d_.Pincode, d_.Sessie, d_.Logger, "[NieuweHoroscoop] VerifieerEnFilterAsync mislukt",
          MapPincodeKeuze::Gevolgen{.Terug = [this](std::shared_ptr<PersoonMap> map) { ZetMapStil(std::move(map)); },
                                    .Geopend = [this](std::shared_ptr<PersoonMap> map) { HerbouwEnHerselecteer(map); },
                                    .Vastgesteld = [this] { FilterPersonen(); },
                                    .VraagGewijzigd = {}}),
      laden_(uitvoerder_), standaardDatum_(uitvoerder_), berekening_(uitvoerder_), ingres_(uitvoerder_),
      opslaan_(uitvoerder_)
{
    if (!d_.Geo) d_.Geo = std::make_shared<NullGeoService>();
    if (!d_.Tijdzones) d_.Tijdzones = std::make_shared<TimezoneService>();
    d_.Logger = NullSternwaldLogger::OfNull(d_.Logger);

    allePersonenSentinel_ = std::make_shared<PersoonMap>();
    allePersonenSentinel_->Id = -1;
    allePersonenSentinel_->Naam = std::string(Teksten().OptionAllePersonen());

    const DateTime lokaal = DateTime::Now();
    datum_ = QDatum(lokaal);
    directieJaar_ = lokaal.Year();
    ingresJaar_ = lokaal.Year();

    zoeker_ = InvoerHulp::MaakPlaatsZoeker(
        d_.Geo, suggesties_, uitvoerder_, [this](std::optional<QString> s) { ZetErrorMessage(std::move(s)); },
        [this](bool b) {
            if (b == searching_) return;
            searching_ = b;
            emit isSearchingChanged();
        },
        d_.Logger);
    connect(&suggesties_, &PlaatsSuggesties::countChanged, this,
            &NieuweHoroscoopViewModel::toonPlaceSuggestionsChanged);
    opslaan_.ZetBezigGewijzigd([this](bool) {
        emit isSavingChanged();
        HerzieCanSave();
    });

    terug_ = new Command(
        [this](const QVariant&) {
            if (d_.Terug) d_.Terug();
        },
        this);
    searchPlace_ = new Command([this](const QVariant& p) { zoeker_->ZoekKnop(p.toString()); }, this);
    herstelLabel_ = new Command(
        [this](const QVariant&) {
            labelHandmatig_ = false;
            setLabelTekst(autoLabel_);
        },
        this);
    save_ = new Command([this](const QVariant&) { Save(); }, [this] { return canSave(); }, this);
    vorigJaar_ = new Command([this](const QVariant&) { setDirectieJaar(directieJaar_ - 1); }, this);
    volgendJaar_ = new Command([this](const QVariant&) { setDirectieJaar(directieJaar_ + 1); }, this);
    volgendeReturn_ = new Command(
        [this](const QVariant&) {
            if (!actieveGeboortekaart_ || !d_.Ephemeris || !laatsteReturnMoment_) return;
            const double stap = type_ == ChartType::ZonneReturn ? 30.0 : 5.0;
            BerekenExacteReturn(actieveGeboortekaart_, laatsteReturnMoment_->AddDays(stap), false);
        },
        this);
    vorigeReturn_ = new Command(
        [this](const QVariant&) {
            if (!actieveGeboortekaart_ || !d_.Ephemeris || !laatsteReturnMoment_) return;
            // A lunar month is 27.3 days (sidereal): 45 days back lies between one and two.
            const double terug = type_ == ChartType::ZonneReturn ? 400.0 : 45.0;
            BerekenExacteReturn(actieveGeboortekaart_, laatsteReturnMoment_->AddDays(-terug), true);
        },
        this);

    if (type_ == ChartType::Horary) {
        berekendMoment_ = Nu();
        zetBerekendeWandklok_ = true;
        const DateTime klok = HuidigeZone().NaarKaartTijd(*berekendMoment_).Wandklok;
        datum_ = QDatum(klok);
        tijd_ = Q(FormatteerDatum(klok, "HH:mm"));
        zetBerekendeWandklok_ = false;
    }
    HerberekenOffsetEnAfkorting();
    BerekenEnStelLabelIn();
    VulEducatieIn();
    if (isLocatieNodig() && !d_.Geo->IsBeschikbaar()) ZetErrorMessage(Q(Teksten().FoutGeoDatabaseNietGevonden()));
    if (type_ == ChartType::Ingres) BerekenIngresDatum();
}

NieuweHoroscoopViewModel::~NieuweHoroscoopViewModel() = default;

QString NieuweHoroscoopViewModel::titel() const
{
    const auto& t = Teksten();
    const std::string naam =
        type_ == ChartType::Horary ? std::string(t.MenuUurhoek()) : AstroTeksten::ChartTypeNaam(type_);
    return Q(t.NieuweVoor(type_) + " " + naam);
}

bool NieuweHoroscoopViewModel::isDirectie() const noexcept
{
    switch (type_) {
    case ChartType::SecundaireProgressie:
    case ChartType::SolaireArc:
    case ChartType::PrimaireDirectie:
    case ChartType::TertiaireProgressie:
    case ChartType::MinEenProgressie:
        return true;
    default:
        return false;
    }
}

bool NieuweHoroscoopViewModel::isPrenataal() const noexcept
{
    return type_ == ChartType::PrenatalSyzygie || type_ == ChartType::PrenatalLunatie ||
           type_ == ChartType::PrenatalEclips;
}

PrenataleVariant NieuweHoroscoopViewModel::Variant() const noexcept
{
    if (type_ == ChartType::PrenatalLunatie) return PrenataleVariant::Lunatie;
    if (type_ == ChartType::PrenatalEclips) return PrenataleVariant::Eclips;
    return PrenataleVariant::Syzygie;
}

DateTimeOffset NieuweHoroscoopViewModel::Nu() const
{
    return d_.NuUtc ? d_.NuUtc() : DateTimeOffset::UtcNow();
}

// ---- Loading, folders and persons -------------------------------------------------------

void NieuweHoroscoopViewModel::Laad(std::function<void(std::exception_ptr)> klaar)
{
    struct Geladen {
        std::vector<std::shared_ptr<PersoonMap>> Mappen;
        std::vector<std::shared_ptr<Persoon>> Personen;
    };
    laden_.Start<Geladen>(
        [mappen = d_.Mappen, personen = d_.Personen](std::stop_token ct) {
            Geladen g;
            if (mappen) g.Mappen = mappen->GetAll(ct);
            g.Personen = personen->GetAll(ct);
            return g;
        },
        [this, klaar](Geladen g) {
            alleMappen_ = std::move(g.Mappen);
            allePersonen_ = std::move(g.Personen);
            if (d_.Mappen) {
                VulMappen();
                ZetMapStil(allePersonenSentinel_);
                mapKeuze_.ZetVorige(allePersonenSentinel_);
            }
            FilterPersonen();
            if (klaar) klaar(nullptr);
        },
        [klaar](std::exception_ptr fout) {
            if (klaar) klaar(fout);
        });
}

void NieuweHoroscoopViewModel::VulMappen()
{
    toegang_.Herbouw(alleMappen_);
    mappen_.clear();
    mappen_.push_back(allePersonenSentinel_);
    for (const auto& m : MapSortering::Zichtbaar(alleMappen_, toegang_)) mappen_.push_back(m);
    emit mappenChanged();
}

QVariantList NieuweHoroscoopViewModel::mappen() const
{
    return InvoerHulp::MapRijen(mappen_);
}

int NieuweHoroscoopViewModel::geselecteerdeMapIndex() const
{
    return InvoerHulp::MapIndex(mappen_, map_);
}

void NieuweHoroscoopViewModel::setGeselecteerdeMapIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(mappen_.size())) KiesMap(mappen_[static_cast<std::size_t>(index)]);
}

void NieuweHoroscoopViewModel::HerbouwEnHerselecteer(const std::shared_ptr<PersoonMap>& teSelecteren)
{
    VulMappen();
    std::shared_ptr<PersoonMap> keuze = allePersonenSentinel_;
    if (teSelecteren) {
        for (const auto& m : mappen_) {
            if (m->Id == teSelecteren->Id) keuze = m;
        }
    }
    ZetMapStil(keuze);
}

void NieuweHoroscoopViewModel::ZetMapStil(std::shared_ptr<PersoonMap> map)
{
    map_ = std::move(map);
    emit geselecteerdeMapChanged();
}

void NieuweHoroscoopViewModel::KiesMap(std::shared_ptr<PersoonMap> map)
{
    if (map == map_) return;
    map_ = map;
    emit geselecteerdeMapChanged();
    // The "all persons" entry has no PIN, so it is never locked.
    mapKeuze_.Gekozen(std::move(map));
}

void NieuweHoroscoopViewModel::FilterPersonen()
{
    personen_.clear();
    const bool hadPersoon = persoon_ != nullptr;
    persoon_ = nullptr;
    geboortekaart_ = nullptr;
    std::optional<int> filter;
    if (map_ && map_->Id != -1) filter = map_->Id;
    bool leeg = false;
    if (d_.Sessie) {
        toegang_.Herbouw(alleMappen_);
        if (filter && !toegang_.IsToegankelijk(filter)) leeg = true;
    }
    if (!leeg) {
        for (const auto& p : allePersonen_) {
            if (filter ? p->MapId == filter : (!d_.Sessie || toegang_.IsToegankelijk(p->MapId))) personen_.push_back(p);
        }
        const NaamVolgorde volgorde;
        std::stable_sort(personen_.begin(), personen_.end(), [&volgorde](const auto& a, const auto& b) {
            const int c = volgorde.Vergelijk(a->Achternaam, b->Achternaam);
            if (c != 0) return c < 0;
            return volgorde.Vergelijk(a->Voornaam, b->Voornaam) < 0;
        });
    }
    emit personenChanged();
    if (hadPersoon) emit geselecteerdePersoonChanged();
    HerzieCanSave();
}

QVariantList NieuweHoroscoopViewModel::personen() const
{
    QVariantList lijst;
    for (const auto& p : personen_) lijst.push_back(QVariantMap{{QStringLiteral("naam"), Q(p->Naam())}});
    return lijst;
}

int NieuweHoroscoopViewModel::geselecteerdePersoonIndex() const
{
    const auto it = std::find(personen_.begin(), personen_.end(), persoon_);
    return it == personen_.end() ? -1 : static_cast<int>(it - personen_.begin());
}

void NieuweHoroscoopViewModel::setGeselecteerdePersoonIndex(int index)
{
    if (index >= 0 && index < static_cast<int>(personen_.size()))
        KiesPersoon(personen_[static_cast<std::size_t>(index)]);
}

void NieuweHoroscoopViewModel::KiesPersoon(std::shared_ptr<Persoon> persoon)
{
    if (persoon == persoon_) return;
    persoon_ = std::move(persoon);
    geboortekaart_ = nullptr;
    emit geselecteerdePersoonChanged();
    StelStandaardDatum(persoon_);
    BerekenEnStelLabelIn();
    HerzieCanSave();
}

std::shared_ptr<Radix> NieuweHoroscoopViewModel::Geboortekaart() const
{
    if (!persoon_) return nullptr;
    if (geboortekaart_) return geboortekaart_;
    for (const auto& r : persoon_->Horoscopen()) {
        if (r->Type == ChartType::Geboortekaart) return r;
    }
    return nullptr;
}

// ---- Zone, offset and the computed moment -----------------------------------------------

double NieuweHoroscoopViewModel::OpgeslagenLengtegraad() const
{
    double waarde = 0.0;
    if (locatieHandmatig_ && GetalInvoer::ProbeerParse(StdTekst(longitudeTekst_), waarde)) return waarde;
    return plaats_ ? plaats_->Longitude : 0.0;
}

KaartTijdzone NieuweHoroscoopViewModel::HuidigeZone() const
{
    return KaartTijdzone::VoorZone(StdTekst(tijdzoneId_), d_.Tijdzones, OpgeslagenLengtegraad());
}

DateTime NieuweHoroscoopViewModel::Wandklok() const
{
    const auto t = InvoerHulp::LeesTijd(tijd_);
    return DateTime(datum_.year(), datum_.month(), datum_.day()) + t.value_or(TimeSpan::Zero());
}

QString NieuweHoroscoopViewModel::FormatOffset(TimeSpan offset)
{
    const bool negatief = offset < TimeSpan::Zero();
    const std::int64_t seconden = std::llabs(offset.Ticks() / TimeSpan::TicksPerSecond);
    const std::int64_t minuten = seconden / 60;
    const QString tekst = QStringLiteral("%1%2:%3")
                              .arg(negatief ? QStringLiteral("-") : QStringLiteral("+"))
                              .arg(minuten / 60, 2, 10, QLatin1Char('0'))
                              .arg(minuten % 60, 2, 10, QLatin1Char('0'));
    // An offset with seconds keeps them, or the chart would be saved up to a minute off.
    if (seconden % 60 == 0) return tekst;
    return tekst + QStringLiteral(":%1").arg(seconden % 60, 2, 10, QLatin1Char('0'));
}

std::optional<TimeSpan> NieuweHoroscoopViewModel::ParseUtcOffset(const QString& tekst)
{
    QString t = tekst.trimmed();
    if (t.isEmpty()) return std::nullopt;
    bool negatief = false;
    if (t.startsWith(QLatin1Char('-'))) {
        negatief = true;
        t.remove(0, 1);
    } else if (t.startsWith(QLatin1Char('+'))) {
        t.remove(0, 1);
    }
    // The invariant time span forms: "d", "h:m", "h:m:s", "d.h:m", "d.h:m:s".
    static const QRegularExpression vorm(QStringLiteral(R"(^(?:(\d+)|(?:(\d+)\.)?(\d+):(\d+)(?::(\d+))?)$)"));
    const auto m = vorm.match(t);
    if (!m.hasMatch()) return std::nullopt;
    std::int64_t seconden = 0;
    if (!m.captured(1).isEmpty()) {
        seconden = m.captured(1).toLongLong() * 86400;
    } else {
        const int uren = m.captured(3).toInt();
        const int minuten = m.captured(4).toInt();
        const int sec = m.captured(5).isEmpty() ? 0 : m.captured(5).toInt();
        if (uren > 23 || minuten > 59 || sec > 59) return std::nullopt;
        seconden = m.captured(2).toLongLong() * 86400 + uren * 3600 + minuten * 60 + sec;
    }
    if (seconden > 14 * 3600) return std::nullopt;
    const TimeSpan w = TimeSpan::FromSeconds(static_cast<double>(seconden));
    return negatief ? -w : w;
}

void NieuweHoroscoopViewModel::HerberekenOffsetEnAfkorting()
{
    if (!offsetHandmatig_ && !tijdzoneId_.isEmpty()) {
        try {
            const TimeSpan offset = d_.Tijdzones->GetOffsetVoorLokaalMoment(StdTekst(tijdzoneId_), Wandklok());
            setUtcOffsetTekst(FormatOffset(offset));
        } catch (const std::exception& e) {
            d_.Logger->Waarschuwing("[Tijdzone] Herberekenen offset mislukt voor '" + StdTekst(tijdzoneId_) +
                                    "': " + e.what());
        }
        emit tijdzoneAfkortingChanged();
    }
    HerzieTijdMelding();
}

QString NieuweHoroscoopViewModel::tijdzoneAfkorting() const
{
    if (offsetHandmatig_ || tijdzoneId_.isEmpty()) return {};
    try {
        const auto [afkorting, zomertijd] = d_.Tijdzones->GetZoneNaam(StdTekst(tijdzoneId_), Wandklok());
        if (afkorting.empty() || afkorting.front() == '+' || afkorting.front() == '-') return {};
        if (zomertijd) return Q(afkorting + " (" + std::string(Teksten().LabelZomertijd()) + ")");
        return Q(afkorting);
    } catch (const std::exception& e) {
        d_.Logger->Waarschuwing("[Tijdzone] Afkorting bepalen mislukt voor '" + StdTekst(tijdzoneId_) +
                                "': " + e.what());
        return {};
    }
}

void NieuweHoroscoopViewModel::HerzieTijdMelding()
{
    // Only a typed wall time in a named zone can fall in a gap or a fold.
    QString melding;
    if (!berekendMoment_ && !offsetHandmatig_ && isDatumInvoerNodig() && !tijdzoneId_.trimmed().isEmpty() &&
        InvoerHulp::LeesTijd(tijd_)) {
        try {
            melding = InvoerHulp::WandklokMelding(WandklokOplossing::Bepaal(HuidigeZone(), Wandklok()), Teksten());
        } catch (const std::exception&) {
        }
    }
    if (melding == tijdMelding_) return;
    tijdMelding_ = melding;
    emit tijdMeldingChanged();
}

void NieuweHoroscoopViewModel::ZetWandklok(const DateTime& klok)
{
    zetBerekendeWandklok_ = true;
    try {
        setDatum(QDatum(klok));
        setTijd(Q(FormatteerDatum(klok, "HH:mm")));
    } catch (...) {
        zetBerekendeWandklok_ = false;
        throw;
    }
    zetBerekendeWandklok_ = false;
}

void NieuweHoroscoopViewModel::ToonBerekendMoment()
{
    if (!berekendMoment_) return;
    DateTime klok;
    const auto typed = offsetHandmatig_ ? ParseUtcOffset(utcOffsetTekst_) : std::nullopt;
    if (typed) {
        klok = (berekendMoment_->UtcDateTime() + *typed).SpecifyKind(DateTimeKind::Unspecified);
    } else {
        klok = HuidigeZone().NaarKaartTijd(*berekendMoment_).Wandklok;
    }
    ZetWandklok(klok);
    if (statusHerbouw_) ZetStatus(statusHerbouw_(), statusHerbouw_);
    BerekenEnStelLabelIn();
}

void NieuweHoroscoopViewModel::ZetMomentVanNu()
{
    berekendMoment_ = Nu();
    ToonBerekendMoment();
}

void NieuweHoroscoopViewModel::setDatum(const QDate& d)
{
    if (!d.isValid() || d == datum_) return;
    datum_ = d;
    emit datumChanged();
    OpDatumGewijzigd();
}

void NieuweHoroscoopViewModel::OpDatumGewijzigd()
{
    if (!zetBerekendeWandklok_) berekendMoment_.reset();
    BerekenEnStelLabelIn();
    HerberekenOffsetEnAfkorting();
    if (!isDirectie()) return;
    if (!updatingDirectieDatum_ && directieJaar_ != datum_.year()) {
        updatingDirectieDatum_ = true;
        setDirectieJaar(datum_.year());
        updatingDirectieDatum_ = false;
    }
    const auto kaart = Geboortekaart();
    if (!kaart) return;
    if (type_ == ChartType::PrimaireDirectie) {
        if (!zetBerekendeWandklok_) primaireDatumHandmatig_ = true;
        HerberekenPrimaireDirectieStatus(*kaart);
    } else {
        BerekenDirectieStatus(*kaart);
    }
}

void NieuweHoroscoopViewModel::setTijd(const QString& t)
{
    if (t == tijd_) return;
    tijd_ = t;
    emit tijdChanged();
    setTijdGeldig(InvoerHulp::LeesTijd(t).has_value());
    OpTijdGewijzigd();
}

void NieuweHoroscoopViewModel::OpTijdGewijzigd()
{
    if (!zetBerekendeWandklok_) {
        berekendMoment_.reset();
        BerekenEnStelLabelIn();
    }
    HerberekenOffsetEnAfkorting();
}

void NieuweHoroscoopViewModel::setTijdGeldig(bool g)
{
    if (g == tijdGeldig_) return;
    tijdGeldig_ = g;
    emit tijdGeldigChanged();
    HerzieCanSave();
}

void NieuweHoroscoopViewModel::setUtcOffsetTekst(const QString& t)
{
    if (t == utcOffsetTekst_) return;
    utcOffsetTekst_ = t;
    emit utcOffsetTekstChanged();
    if (offsetHandmatig_) ToonBerekendMoment();
}

void NieuweHoroscoopViewModel::setBewerkOffsetHandmatig(bool b)
{
    if (b == offsetHandmatig_) return;
    offsetHandmatig_ = b;
    emit bewerkOffsetHandmatigChanged();
    if (b) {
        emit tijdzoneAfkortingChanged();
        HerzieTijdMelding();
    } else {
        HerberekenOffsetEnAfkorting();
    }
    ToonBerekendMoment();
}

// ---- Place ------------------------------------------------------------------------------

void NieuweHoroscoopViewModel::setPlaceSearch(const QString& t)
{
    if (t == placeSearch_) return;
    placeSearch_ = t;
    emit placeSearchChanged();
    zoeker_->OnZoektermChanged(t);
}

void NieuweHoroscoopViewModel::kiesPlaats(int index)
{
    if (const auto* r = suggesties_.Op(index)) KiesPlaats(*r);
}

void NieuweHoroscoopViewModel::KiesPlaats(std::optional<GeoResultaat> plaats)
{
    plaats_ = std::move(plaats);
    emit selectedPlaceChanged();
    if (plaats_) {
        const QString zone = Q(plaats_->TijdzoneId);
        if (zone != tijdzoneId_) {
            tijdzoneId_ = zone;
            emit tijdzoneIdChanged();
        }
        if (!locatieHandmatig_) {
            setLatitudeTekst(Getal(plaats_->Latitude, "F6"));
            setLongitudeTekst(Getal(plaats_->Longitude, "F6"));
        }
        HerberekenOffsetEnAfkorting();
        ToonBerekendMoment();
        setPlaceSearch(QString());
    }
    HerzieCanSave();
}

QString NieuweHoroscoopViewModel::plaatsTekst() const
{
    return plaats_ ? InvoerHulp::PlaatsTekst(*plaats_, Teksten()) : QString();
}

void NieuweHoroscoopViewModel::setLatitudeTekst(const QString& t)
{
    if (t == latitudeTekst_) return;
    latitudeTekst_ = t;
    emit latitudeTekstChanged();
}

void NieuweHoroscoopViewModel::setLongitudeTekst(const QString& t)
{
    if (t == longitudeTekst_) return;
    longitudeTekst_ = t;
    emit longitudeTekstChanged();
    if (tijdzoneId_.trimmed().isEmpty()) ToonBerekendMoment();
}

void NieuweHoroscoopViewModel::setBewerkLocatieHandmatig(bool b)
{
    if (b == locatieHandmatig_) return;
    locatieHandmatig_ = b;
    emit bewerkLocatieHandmatigChanged();
    if (tijdzoneId_.trimmed().isEmpty()) ToonBerekendMoment();
}

// ---- Question, label, status ------------------------------------------------------------

void NieuweHoroscoopViewModel::setVraagTekst(const QString& t)
{
    if (t == vraagTekst_) return;
    vraagTekst_ = t;
    emit vraagTekstChanged();
    BerekenEnStelLabelIn();
}

void NieuweHoroscoopViewModel::setLabelTekst(const QString& t)
{
    labelHandmatig_ = t != autoLabel_;
    if (t == labelTekst_) return;
    labelTekst_ = t;
    emit labelTekstChanged();
}

void NieuweHoroscoopViewModel::BerekenEnStelLabelIn()
{
    autoLabel_ = BerekenAutoLabel();
    if (!labelHandmatig_) setLabelTekst(autoLabel_);
}

void NieuweHoroscoopViewModel::ZetStatus(QString tekst, StatusBouwer bouwer)
{
    statusHerbouw_ = std::move(bouwer);
    if (tekst == returnStatus_) return;
    returnStatus_ = std::move(tekst);
    emit returnStatusChanged();
}

void NieuweHoroscoopViewModel::ZetIsBerekend(bool b)
{
    if (b == isBerekend_) return;
    isBerekend_ = b;
    emit isBerekendChanged();
}

void NieuweHoroscoopViewModel::ZetErrorMessage(std::optional<QString> tekst)
{
    if (tekst == errorMessage_) return;
    errorMessage_ = std::move(tekst);
    emit errorMessageChanged();
}

QString NieuweHoroscoopViewModel::MomentTekst(const DateTimeOffset& moment) const
{
    const auto& c = Cultuur::Huidig();
    return Q(KaartTijdzone::FormatteerKaartTijd(HuidigeZone().NaarKaartTijd(moment), "d MMMM yyyy HH:mm:ss", "HH:mm:ss",
                                                "  •  ", " ", &c));
}

QString NieuweHoroscoopViewModel::FormatGraden(double lon)
{
    double binnen = std::fmod(lon, 30.0);
    if (binnen < 0) binnen += 30.0;
    const int graden = static_cast<int>(binnen);
    const int minuten = static_cast<int>((binnen - graden) * 60.0);
    const int teken = HoekWiskunde::TekenIndex(lon).value_or(0);
    return QStringLiteral("%1°%2' %3")
        .arg(graden, 2, 10, QLatin1Char('0'))
        .arg(minuten, 2, 10, QLatin1Char('0'))
        .arg(Q(AstroTeksten::TekenNaam(static_cast<Zodiac>(teken))));
}

// ---- Rules of the kinds -----------------------------------------------------------------

void NieuweHoroscoopViewModel::StelStandaardDatum(std::shared_ptr<Persoon> persoon)
{
    if (!persoon) return;
    standaardDatum_.Start<std::shared_ptr<Radix>>(
        [kaarten = d_.Kaarten, id = persoon->Id](std::stop_token ct) -> std::shared_ptr<Radix> {
            for (auto& r : kaarten->GetByPerson(id, ct)) {
                if (r->Type == ChartType::Geboortekaart) return r;
            }
            return nullptr;
        },
        [this](std::shared_ptr<Radix> kaart) {
            if (!kaart) return;
            geboortekaart_ = kaart;
            try {
                if (isReturn() && d_.Ephemeris) {
                    BerekenExacteReturn(kaart, std::nullopt, false);
                } else if (isPrenataal()) {
                    NatalePlaats(*kaart);
                    BerekenPrenataalMoment(kaart);
                } else if (isDirectie() || isHarmonisch()) {
                    NatalePlaats(*kaart);
                    updatingDirectieDatum_ = true;
                    setDirectieJaar(HuidigeZone().NaarKaartTijd(Nu()).Wandklok.Year());
                    updatingDirectieDatum_ = false;
                    BerekenDirectieDatum();
                } else if (isReturn()) {
                    const KaartTijd geboorte = KaartTijdzone::KaartTijdVanRadix(*kaart, d_.Tijdzones);
                    const DateTime vandaag =
                        KaartTijdzone::VoorRadix(*kaart, d_.Tijdzones).NaarKaartTijd(Nu()).Wandklok;
                    StelBenaderingsDatumIn(geboorte, QDatum(vandaag), type_ == ChartType::MaanReturn);
                }
                BerekenEnStelLabelIn();
            } catch (const std::exception& e) {
                d_.Logger->Fout(std::string("[NieuweHoroscoop] Geboortekaart laden mislukt: ") + e.what(),
                                std::current_exception());
                ZetErrorMessage(Q(Teksten().FoutBijLaden()) + QStringLiteral(": ") + Q(e.what()));
            }
        },
        [this](std::exception_ptr fout) {
            d_.Logger->Fout("[NieuweHoroscoop] Geboortekaart laden mislukt: " + StdTekst(Foutbericht(fout)), fout);
            ZetErrorMessage(Q(Teksten().FoutBijLaden()) + QStringLiteral(": ") + Foutbericht(fout));
        });
}

void NieuweHoroscoopViewModel::NatalePlaats(const Radix& kaart)
{
    GeoResultaat g;
    g.Name = kaart.Plaatsnaam;
    g.TijdzoneId = kaart.TijdzoneId;
    g.Latitude = kaart.Latitude;
    g.Longitude = kaart.Longitude;
    if (Q(kaart.TijdzoneId) != tijdzoneId_) {
        tijdzoneId_ = Q(kaart.TijdzoneId);
        emit tijdzoneIdChanged();
    }
    KiesPlaats(g);
}

void NieuweHoroscoopViewModel::StelBenaderingsDatumIn(const KaartTijd& lokaalGeboorte, const QDate& vandaag,
                                                      bool lunaar)
{
    const DateTime& g = lokaalGeboorte.Wandklok;
    QDate datum;
    if (!lunaar) {
        datum = QDate(vandaag.year(), g.Month(), g.Day());
        if (datum.isValid() && vandaag < datum) datum = QDate(vandaag.year() - 1, g.Month(), g.Day());
        if (!datum.isValid()) datum = vandaag;
    } else {
        const auto inMaand = [&](QDate eerste) {
            return QDate(eerste.year(), eerste.month(), std::min(g.Day(), eerste.daysInMonth()));
        };
        const QDate eerste(vandaag.year(), vandaag.month(), 1);
        datum = inMaand(eerste);
        if (vandaag < datum) datum = inMaand(eerste.addMonths(-1));
    }
    setDatum(datum);
    setTijd(Q(FormatteerDatum(g, "HH:mm")));
}

double NieuweHoroscoopViewModel::LeeftijdJaren(const Radix& kaart) const
{
    try {
        const DateTimeOffset middernacht = HuidigeZone().NaarUtc(DateTime(datum_.year(), datum_.month(), datum_.day()));
        return std::max(0.0, (middernacht - kaart.GeboorteTijdUtc).TotalDays() / DagenPerJaar);
    } catch (const std::exception&) {
        return 0.0;
    }
}

void NieuweHoroscoopViewModel::BerekenDirectieDatum()
{
    const auto kaart = Geboortekaart();
    if (!kaart) return;
    const int nuJaar = HuidigeZone().NaarKaartTijd(Nu()).Wandklok.Year();
    switch (type_) {
    case ChartType::SecundaireProgressie:
    case ChartType::TertiaireProgressie:
    case ChartType::MinEenProgressie:
        if (directieJaar_ == nuJaar) {
            ZetMomentVanNu();
        } else {
            berekendMoment_.reset();
            setDatum(QDate(directieJaar_, 1, 1));
            setTijd(QStringLiteral("00:00"));
        }
        BerekenDirectieStatus(*kaart);
        break;
    case ChartType::SolaireArc:
        if (directieJaar_ == nuJaar) {
            ZetMomentVanNu();
        } else {
            berekendMoment_.reset();
            const KaartTijd geboorte = KaartTijdzone::KaartTijdVanRadix(*kaart, d_.Tijdzones);
            QDate d(directieJaar_, geboorte.Wandklok.Month(), geboorte.Wandklok.Day());
            if (!d.isValid()) d = QDate(directieJaar_, 1, 1);
            setDatum(d);
            setTijd(Q(FormatteerDatum(geboorte.Wandklok, "HH:mm")));
        }
        BerekenDirectieStatus(*kaart);
        break;
    case ChartType::PrimaireDirectie:
        if (!primaireDatumHandmatig_) ZetMomentVanNu();
        HerberekenPrimaireDirectieStatus(*kaart);
        break;
    case ChartType::Harmonisch: {
        berekendMoment_ = kaart->GeboorteTijdUtc;
        const int factor = harmonieFactor_;
        statusHerbouw_ = [factor] {
            return Q(Teksten().LabelHarmonischeFactor()) + QStringLiteral(" H%1: × %1").arg(factor);
        };
        ToonBerekendMoment();
        break;
    }
    default:
        break;
    }
}

void NieuweHoroscoopViewModel::BerekenDirectieStatus(const Radix& kaart)
{
    const double teken = conversief_ ? -1.0 : 1.0;
    const double leeftijd = LeeftijdJaren(kaart);
    double dagen = 0.0;
    switch (type_) {
    case ChartType::SecundaireProgressie:
        dagen = teken * leeftijd;
        break;
    case ChartType::TertiaireProgressie:
        dagen = teken * leeftijd * TertiairFactor;
        break;
    case ChartType::MinEenProgressie:
        dagen = teken * leeftijd * MinEenFactor;
        break;
    case ChartType::SolaireArc:
        break;
    default:
        return;
    }
    const ChartType type = type_;
    const QDate datum = datum_;
    const DateTime geprogresseerd = kaart.GeboorteTijdUtc.AddDays(dagen).KlokTijd();
    StatusBouwer bouwer = [type, datum, leeftijd, geprogresseerd] {
        const auto& t = Teksten();
        QString s = Q(AstroTeksten::ChartTypeNaam(type)) + QStringLiteral(": ") + Datumtekst(datum) +
                    QStringLiteral(" — ") + Q(t.LabelLeeftijd()) + QStringLiteral(" ") + Getal(leeftijd, "F2");
        if (type == ChartType::SolaireArc)
            return s + QStringLiteral(" (~") + Getal(leeftijd, "F1") + QStringLiteral("°)");
        return s + QStringLiteral(" — ") + Q(t.LabelGeprogKort()) + QStringLiteral(" ") +
               Q(FormatteerDatum(geprogresseerd, "d MMMM yyyy"));
    };
    ZetStatus(bouwer(), bouwer);
}

void NieuweHoroscoopViewModel::HerberekenPrimaireDirectieStatus(const Radix& kaart)
{
    try {
        const double leeftijd = LeeftijdJaren(kaart);
        const double boog = (conversief_ ? -1.0 : 1.0) * leeftijd * NaibodSleutel;
        const QDate datum = datum_;
        const PrimaireDirectieMethode methode = primaireMethode_;
        StatusBouwer bouwer = [this, datum, leeftijd, boog, methode] {
            const auto& t = Teksten();
            const QString kort = methode == PrimaireDirectieMethode::Placidus        ? Q(t.ProgressiePlacidus())
                                 : methode == PrimaireDirectieMethode::Regiomontanus ? Q(t.ProgressieRegiomontanus())
                                                                                     : Q(t.ProgressiePtolemeisch());
            const QString boogTekst = (boog < 0 ? QStringLiteral("-") : QString()) + Getal(std::fabs(boog), "F2");
            return Q(t.MenuPrimaireDirecties()) + QStringLiteral(" (") + kort + QStringLiteral(") → ") +
                   Datumtekst(datum) + QStringLiteral(": ") + Q(t.LabelLeeftijd()) + QStringLiteral(" ") +
                   Getal(leeftijd, "F2") + QStringLiteral(" — ") + boogTekst + QStringLiteral("° ") +
                   Q(t.LabelRaKort());
        };
        ZetStatus(bouwer(), bouwer);
        BerekenEnStelLabelIn();
    } catch (const std::exception& e) {
        d_.Logger->Fout("[NieuweHoroscoop] Primaire directies herberekenen mislukt", std::current_exception());
        ZetStatus(Q(Teksten().Fout()) + QStringLiteral(": ") + Q(e.what()));
    }
}

void NieuweHoroscoopViewModel::BerekenExacteReturn(std::shared_ptr<Radix> kaart, std::optional<DateTimeOffset> vanaf,
                                                   bool vorige)
{
    actieveGeboortekaart_ = kaart;
    const bool lunaar = type_ != ChartType::ZonneReturn;
    const auto& teksten = Teksten();
    ZetStatus(vorige
                  ? Q(teksten.StatusVorigeReturnBerekenen())
                  : Q(lunaar ? teksten.StatusExacteMaanpositieBerekenen() : teksten.StatusExacteZonpositieBerekenen()));
    ZetIsBerekend(false);
    if (!vanaf) {
        if (lunaar) {
            vanaf = Nu().AddDays(-30);
        } else {
            const auto zone = KaartTijdzone::VoorRadix(*kaart, d_.Tijdzones);
            const int jaar = zone.NaarKaartTijd(Nu()).Wandklok.Year();
            vanaf = zone.NaarUtc(DateTime(jaar, 1, 1));
        }
    }
    struct Gevonden {
        bool Leeg = true;
        double Longitude = 0.0;
        std::optional<DateTimeOffset> Moment;
    };
    const AstroPoint punt = lunaar ? AstroPoint::Maan : AstroPoint::Zon;
    const auto& s = instellingen_;
    berekening_.Start<Gevonden>(
        [eph = d_.Ephemeris, geboorte = kaart->GeboorteTijdUtc, start = *vanaf, punt, z = s.ZodiacSysteem,
         a = s.Ayanamsa, o = s.ZodiacOffset](std::stop_token ct) {
            Gevonden g;
            const std::array<AstroPoint, 1> punten{punt};
            const auto posities = eph->CalculatePositions(geboorte, punten, z, a, o, ct);
            if (posities.empty()) return g;
            g.Leeg = false;
            g.Longitude = posities.front().Longitude;
            g.Moment = eph->FindReturn(punt, g.Longitude, start, z, a, o, ct);
            return g;
        },
        [this, lunaar, vorige](Gevonden g) {
            if (g.Leeg) return;
            const bool goed = g.Moment && (!vorige || !laatsteReturnMoment_ ||
                                           (*laatsteReturnMoment_ - *g.Moment) > TimeSpan::FromDays(1));
            if (goed) {
                laatsteReturnMoment_ = g.Moment;
                berekendMoment_ = g.Moment;
                const double lon = g.Longitude;
                const DateTimeOffset moment = *g.Moment;
                statusHerbouw_ = [this, lunaar, lon, moment] {
                    const auto& t = Teksten();
                    return Q(lunaar ? t.ReturnLabelMaanOp() : t.ReturnLabelZonOp()) + QStringLiteral(" ") +
                           FormatGraden(lon) + QStringLiteral(" — ") + MomentTekst(moment);
                };
                ToonBerekendMoment();
            } else {
                ZetStatus(vorige ? Q(Teksten().StatusGeenEerdereReturn())
                                 : Q(Teksten().StatusExactMomentNietGevonden()));
            }
            ZetIsBerekend(true);
            BerekenEnStelLabelIn();
        },
        [this](std::exception_ptr fout) {
            d_.Logger->Fout("[NieuweHoroscoop] Geboortekaart laden mislukt: " + StdTekst(Foutbericht(fout)), fout);
            ZetErrorMessage(Q(Teksten().FoutBijLaden()) + QStringLiteral(": ") + Foutbericht(fout));
            ZetStatus(Q(Teksten().StatusExactMomentNietGevonden()));
            ZetIsBerekend(true);
        });
}

QString NieuweHoroscoopViewModel::SeizoenNaam() const
{
    static constexpr std::array<Zodiac, 4> tekens = {Zodiac::Ram, Zodiac::Kreeft, Zodiac::Weegschaal, Zodiac::Steenbok};
    const auto it = std::find(Seizoenen.begin(), Seizoenen.end(), seizoen_);
    if (it == Seizoenen.end()) return Q(Teksten().MenuIngres());
    return Q(Teksten().HeaderSeizoen()) + QStringLiteral(": 0° ") +
           Q(AstroTeksten::TekenNaam(tekens[static_cast<std::size_t>(it - Seizoenen.begin())]));
}

void NieuweHoroscoopViewModel::BerekenIngresDatum()
{
    if (!d_.Ephemeris || type_ != ChartType::Ingres) return;
    const int jaar = ingresJaar_;
    ZetStatus(SeizoenNaam() + QStringLiteral(" %1 ").arg(jaar) + Q(Teksten().MessageBerekenen()));
    ZetIsBerekend(false);
    const auto& s = instellingen_;
    const double doel = static_cast<double>(static_cast<int>(seizoen_));
    ingres_.Start<std::optional<DateTimeOffset>>(
        [eph = d_.Ephemeris, jaar, doel, z = s.ZodiacSysteem, a = s.Ayanamsa, o = s.ZodiacOffset](std::stop_token ct) {
            return eph->FindReturn(AstroPoint::Zon, doel, DateTimeOffset(jaar, 1, 1, 0, 0, 0, TimeSpan::Zero()), z, a,
                                   o, ct);
        },
        [this, jaar](std::optional<DateTimeOffset> moment) {
            if (moment) {
                berekendMoment_ = moment;
                const DateTimeOffset m = *moment;
                statusHerbouw_ = [this, m] { return SeizoenNaam() + QStringLiteral(" — ") + MomentTekst(m); };
                ToonBerekendMoment();
            } else {
                ZetStatus(Q(Teksten().StatusExactMomentNietGevonden()) + QStringLiteral(": ") + SeizoenNaam() +
                          QStringLiteral(" %1").arg(jaar));
            }
            ZetIsBerekend(true);
            BerekenEnStelLabelIn();
        },
        [this, jaar](std::exception_ptr fout) {
            d_.Logger->Fout("[NieuweHoroscoop] Ingres-berekening mislukt", fout);
            ZetErrorMessage(Q(Teksten().Fout()) + QStringLiteral(": ") + Foutbericht(fout));
            ZetStatus(Q(Teksten().StatusExactMomentNietGevonden()) + QStringLiteral(": ") + SeizoenNaam() +
                      QStringLiteral(" %1").arg(jaar));
            ZetIsBerekend(true);
        });
}

void NieuweHoroscoopViewModel::BerekenPrenataalMoment(std::shared_ptr<Radix> kaart)
{
    if (!d_.Prenataal) return;
    ZetStatus(Q(AstroTeksten::ChartTypeNaam(type_)) + QStringLiteral(" ") + Q(Teksten().MessageBerekenen()) +
              QStringLiteral("…"));
    ZetIsBerekend(false);
    berekening_.Start<std::optional<PrenataalMomentResultaat>>(
        [dienst = d_.Prenataal, variant = Variant(), geboorte = kaart->GeboorteTijdUtc](std::stop_token ct) {
            return dienst->BerekenMoment(variant, geboorte, ct);
        },
        [this](std::optional<PrenataalMomentResultaat> r) {
            if (!r) {
                ZetStatus(Q(Teksten().StatusExactMomentNietGevonden()));
                ZetIsBerekend(true);
                return;
            }
            berekendMoment_ = r->Moment;
            const PrenataalMomentResultaat uitslag = *r;
            const ChartType type = type_;
            statusHerbouw_ = [this, uitslag, type] {
                const auto& t = Teksten();
                QString detail;
                if (type == ChartType::PrenatalEclips) {
                    switch (uitslag.Eclips) {
                    case PrenataalEclipsKlasse::ZonsTotaal:
                        detail = Q(t.EclipsTypeZonTotaal());
                        break;
                    case PrenataalEclipsKlasse::ZonsRingvormig:
                        detail = Q(t.EclipsTypeZonRingvormig());
                        break;
                    case PrenataalEclipsKlasse::ZonsGedeeltelijk:
                        detail = Q(t.EclipsTypeZonGedeeltelijk());
                        break;
                    case PrenataalEclipsKlasse::MaansTotaal:
                        detail = Q(t.EclipsTypeMaanTotaal());
                        break;
                    case PrenataalEclipsKlasse::MaansGedeeltelijk:
                        detail = Q(t.EclipsTypeMaanGedeeltelijk());
                        break;
                    default:
                        detail = Q(AstroTeksten::ChartTypeNaam(ChartType::PrenatalEclips));
                    }
                } else {
                    detail = Q(uitslag.Type == SyzygyType::VolleMaan ? t.MaanKwartaalVolleMaan()
                                                                     : t.MaanKwartaalNieuweMaan());
                }
                return detail + QStringLiteral(" — ") + MomentTekst(uitslag.Moment);
            };
            ToonBerekendMoment();
            ZetIsBerekend(true);
            BerekenEnStelLabelIn();
        },
        [this](std::exception_ptr fout) {
            d_.Logger->Fout("[NieuweHoroscoop] Prenatale berekening mislukt", fout);
            ZetErrorMessage(Q(Teksten().Fout()) + QStringLiteral(": ") + Foutbericht(fout));
            ZetStatus(Q(Teksten().StatusExactMomentNietGevonden()));
            ZetIsBerekend(true);
        });
}

QString NieuweHoroscoopViewModel::BerekenAutoLabel() const
{
    const auto& t = Teksten();
    const QString conv = conversief_ ? QStringLiteral(" (") + Q(t.LabelConversief()) + QStringLiteral(")") : QString();
    const QString jaar = QString::number(directieJaar_);
    const QString datum = QStringLiteral("%1-%2-%3").arg(datum_.day()).arg(datum_.month()).arg(datum_.year());
    switch (type_) {
    case ChartType::SecundaireProgressie:
        return Q(t.AutoLabelSecundaireDirectie()) + QStringLiteral(" ") + jaar + conv;
    case ChartType::SolaireArc:
        return Q(t.AutoLabelZonneboog()) + QStringLiteral(" ") + jaar + conv;
    case ChartType::TertiaireProgressie:
        return Q(t.AutoLabelTertiaireDirectie()) + QStringLiteral(" ") + jaar + conv;
    case ChartType::MinEenProgressie:
        return Q(t.AutoLabelMinEenSysteem()) + QStringLiteral(" ") + jaar + conv;
    case ChartType::PrimaireDirectie: {
        const QString kort = primaireMethode_ == PrimaireDirectieMethode::Placidus ? Q(t.ProgressiePlacidus())
                             : primaireMethode_ == PrimaireDirectieMethode::Regiomontanus
                                 ? Q(t.ProgressieRegiomontanus())
                                 : Q(t.ProgressiePtolemeisch());
        return Q(t.AutoLabelPrimaireDirectie()) + QStringLiteral(" ") + datum + QStringLiteral(" (") + kort +
               QStringLiteral(")") + conv;
    }
    case ChartType::ZonneReturn:
        if (Geboortekaart()) return Q(t.AutoLabelSolaar()) + QStringLiteral(" %1").arg(datum_.year());
        return Q(t.AutoLabelSolaar());
    case ChartType::MaanReturn:
        return Q(t.AutoLabelLunaar()) + QStringLiteral(" ") +
               Q(FormatteerDatum(DateTime(datum_.year(), datum_.month(), 1), "MMMM")) +
               QStringLiteral(" %1").arg(datum_.year());
    case ChartType::Horary:
        if (!vraagTekst_.trimmed().isEmpty())
            return Q(t.AutoLabelUurhoek()) + QStringLiteral(": ") + vraagTekst_.trimmed();
        return Q(t.AutoLabelUurhoek()) + QStringLiteral(" ") + datum + QStringLiteral(" ") +
               Q(FormatteerDatum(Wandklok(), "HH:mm"));
    case ChartType::Ingres: {
        QString basis;
        switch (seizoen_) {
        case IngresSeizoene::Lentepunt:
            basis = Q(t.AutoLabelLenteIngres());
            break;
        case IngresSeizoene::Zomerpunt:
            basis = Q(t.AutoLabelZomerIngres());
            break;
        case IngresSeizoene::Herfstpunt:
            basis = Q(t.AutoLabelHerfstIngres());
            break;
        case IngresSeizoene::Winterpunt:
            basis = Q(t.AutoLabelWinterIngres());
            break;
        default:
            basis = Q(t.AutoLabelIngres());
        }
        return basis + QStringLiteral(" %1").arg(ingresJaar_);
    }
    case ChartType::Harmonisch:
        return Q(t.AutoLabelHarmonisch()) + QStringLiteral(" H%1").arg(harmonieFactor_);
    case ChartType::PrenatalSyzygie:
    case ChartType::PrenatalLunatie:
    case ChartType::PrenatalEclips:
        return Q(AstroTeksten::ChartTypeNaam(type_)) + QStringLiteral(" ") + datum;
    default:
        return {};
    }
}

// ---- The kinds' own inputs --------------------------------------------------------------

void NieuweHoroscoopViewModel::setDirectieJaar(int jaar)
{
    if (jaar == directieJaar_) return;
    directieJaar_ = jaar;
    emit directieJaarChanged();
    if (updatingDirectieDatum_) return;
    primaireDatumHandmatig_ = false;
    BerekenDirectieDatum();
    BerekenEnStelLabelIn();
}

void NieuweHoroscoopViewModel::setIsConversief(bool b)
{
    if (b == conversief_) return;
    conversief_ = b;
    emit isConversiefChanged();
    BerekenEnStelLabelIn();
    const auto kaart = Geboortekaart();
    if (!isDirectie() || !kaart) return;
    if (type_ == ChartType::PrimaireDirectie)
        HerberekenPrimaireDirectieStatus(*kaart);
    else
        BerekenDirectieStatus(*kaart);
}

void NieuweHoroscoopViewModel::setHarmonieFactor(int f)
{
    if (f == harmonieFactor_) return;
    harmonieFactor_ = f;
    emit harmonieFactorChanged();
    BerekenDirectieDatum();
    BerekenEnStelLabelIn();
}

void NieuweHoroscoopViewModel::setPrimaireMethodeIndex(int index)
{
    if (index < 0 || index > 2 || index == static_cast<int>(primaireMethode_)) return;
    primaireMethode_ = static_cast<PrimaireDirectieMethode>(index);
    emit primaireMethodeChanged();
    BerekenDirectieDatum();
    BerekenEnStelLabelIn();
}

QString NieuweHoroscoopViewModel::methodeBeschrijving() const
{
    const auto& t = Teksten();
    switch (primaireMethode_) {
    case PrimaireDirectieMethode::Ptolemaeisch:
        return Q(t.ProgressieBeschrijvingPtolemeisch());
    case PrimaireDirectieMethode::Placidus:
        return Q(t.ProgressieBeschrijvingPlacidus());
    case PrimaireDirectieMethode::Regiomontanus:
        return Q(t.ProgressieBeschrijvingRegiomontanus());
    }
    return {};
}

QString NieuweHoroscoopViewModel::primaireDirectiesTitelActief() const
{
    const auto& t = Teksten();
    const QString kort = primaireMethode_ == PrimaireDirectieMethode::Placidus        ? Q(t.ProgressiePlacidus())
                         : primaireMethode_ == PrimaireDirectieMethode::Regiomontanus ? Q(t.ProgressieRegiomontanus())
                                                                                      : Q(t.ProgressiePtolemeisch());
    return Q(t.MenuPrimaireDirecties()) + QStringLiteral(" (") + kort + QStringLiteral(")");
}

QStringList NieuweHoroscoopViewModel::seizoenNamen() const
{
    const auto& t = Teksten();
    return {Q(t.AutoLabelLenteIngres()), Q(t.AutoLabelZomerIngres()), Q(t.AutoLabelHerfstIngres()),
            Q(t.AutoLabelWinterIngres())};
}

int NieuweHoroscoopViewModel::seizoenIndex() const
{
    const auto it = std::find(Seizoenen.begin(), Seizoenen.end(), seizoen_);
    return it == Seizoenen.end() ? -1 : static_cast<int>(it - Seizoenen.begin());
}

void NieuweHoroscoopViewModel::setSeizoenIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(Seizoenen.size())) return;
    const IngresSeizoene s = Seizoenen[static_cast<std::size_t>(index)];
    if (s == seizoen_) return;
    seizoen_ = s;
    emit seizoenChanged();
    BerekenEnStelLabelIn();
    BerekenIngresDatum();
}

void NieuweHoroscoopViewModel::setIngresJaar(int jaar)
{
    if (jaar == ingresJaar_) return;
    ingresJaar_ = jaar;
    emit ingresJaarChanged();
    BerekenEnStelLabelIn();
    BerekenIngresDatum();
}

void NieuweHoroscoopViewModel::VulEducatieIn()
{
    if (!isPrenataal()) return;
    for (auto* lijst : {&educatieAstroloog_, &educatieBeginner_}) {
        for (const auto& v : *lijst) {
            if (auto* rij = v.value<QObject*>()) rij->deleteLater();
        }
        lijst->clear();
    }
    const std::string_view taal = Teksten().TaalCode();
    for (const auto& [kop, tekst] : PrenataleEducatieContent::Astroloog(taal))
        educatieAstroloog_.push_back(QVariant::fromValue<QObject*>(new EducatieRij(kop, tekst, this)));
    for (const auto& [kop, tekst] : PrenataleEducatieContent::Beginner(taal))
        educatieBeginner_.push_back(QVariant::fromValue<QObject*>(new EducatieRij(kop, tekst, this)));
    emit educatieChanged();
}

void NieuweHoroscoopViewModel::setToonBeginner(bool b)
{
    if (b == toonBeginner_) return;
    toonBeginner_ = b;
    emit toonBeginnerChanged();
}

// ---- Saving -----------------------------------------------------------------------------

bool NieuweHoroscoopViewModel::canSave() const
{
    const bool plaatsNodig = isLocatieNodig();
    // A computed moment does not excuse a time field that does not read: the user typed
    // over it, and saving would store a moment the field does not show.
    const bool tijd = !isDatumInvoerNodig() || tijdGeldig_;
    return persoon_ && (!plaatsNodig || plaats_) && tijd && !opslaan_.IsBezig();
}

void NieuweHoroscoopViewModel::HerzieCanSave()
{
    const bool nu = canSave();
    if (nu != canSave_) {
        canSave_ = nu;
        emit canSaveChanged();
    }
    save_->VerversKanUitvoeren();
}

void NieuweHoroscoopViewModel::Save()
{
    if (!canSave()) return;
    ZetErrorMessage(std::nullopt);
    const auto& t = Teksten();
    std::shared_ptr<Radix> kaart;
    try {
        DateTimeOffset moment;
        if (offsetHandmatig_) {
            const auto offset = ParseUtcOffset(utcOffsetTekst_);
            if (!offset) {
                ZetErrorMessage(Q(t.FoutOngeldigeUtcAfwijking()));
                return;
            }
            moment = berekendMoment_ ? berekendMoment_->ToOffset(*offset)
                                     : DateTimeOffset(Wandklok().SpecifyKind(DateTimeKind::Unspecified), *offset);
        } else {
            const auto zone = HuidigeZone();
            moment =
                berekendMoment_ ? zone.NaarLokaleTijd(*berekendMoment_) : zone.NaarLokaleTijd(zone.NaarUtc(Wandklok()));
        }

        double directie = 0.0;
        if (isDirectie() && persoon_) {
            if (const auto natal = Geboortekaart()) {
                directie = std::max(0.0, (moment - natal->GeboorteTijdUtc).TotalDays() / DagenPerJaar);
                if (conversief_) directie = -directie;
            }
        } else if (isHarmonisch()) {
            directie = harmonieFactor_;
        }

        double lat = plaats_ ? plaats_->Latitude : 0.0;
        double lon = plaats_ ? plaats_->Longitude : 0.0;
        if (locatieHandmatig_) {
            double la = 0.0;
            double lo = 0.0;
            if (!GetalInvoer::ProbeerParse(StdTekst(latitudeTekst_), la) ||
                !GetalInvoer::ProbeerParse(StdTekst(longitudeTekst_), lo) || la < -90.0 || la > 90.0 || lo < -180.0 ||
                lo > 180.0) {
                ZetErrorMessage(Q(t.FoutOngeldigeCoordinaten()));
                return;
            }
            lat = la;
            lon = lo;
        }

        kaart = std::make_shared<Radix>();
        kaart->PersoonId = persoon_->Id;
        kaart->Label = StdTekst(labelTekst_);
        kaart->Type = type_;
        kaart->GeboorteTijdUtc = moment;
        kaart->TijdzoneId = StdTekst(tijdzoneId_);
        kaart->Latitude = lat;
        kaart->Longitude = lon;
        kaart->Plaatsnaam = plaats_ ? InvoerHulp::OpgeslagenPlaatsnaam(*plaats_) : std::string();
        kaart->DirectieWaarde = directie;
        if (type_ == ChartType::PrimaireDirectie) kaart->DirectieMethode = std::string(*NaamVan(primaireMethode_));
        if (type_ == ChartType::Horary && !vraagTekst_.trimmed().isEmpty())
            kaart->Vraag = StdTekst(vraagTekst_.trimmed());
    } catch (const std::exception& e) {
        d_.Logger->Fout(std::string("[NieuweHoroscoop] Opslaan mislukt: ") + e.what(), std::current_exception());
        ZetErrorMessage(Q(t.Fout()) + QStringLiteral(": ") + Q(e.what()));
        return;
    }
    opslaan_.Start<std::shared_ptr<Radix>>(
        [kaarten = d_.Kaarten, kaart](std::stop_token ct) { return kaarten->Add(kaart, ct); },
        [this](std::shared_ptr<Radix> opgeslagen) {
            if (d_.Opgeslagen) d_.Opgeslagen(std::move(opgeslagen));
        },
        [this](std::exception_ptr fout) {
            const QString bericht = Foutbericht(fout);
            d_.Logger->Fout("[NieuweHoroscoop] Opslaan mislukt: " + StdTekst(bericht), fout);
            ZetErrorMessage(Q(Teksten().Fout()) + QStringLiteral(": ") + bericht);
        });
}

// ---- Language and disposal --------------------------------------------------------------

void NieuweHoroscoopViewModel::OnLanguageChanged()
{
    emit titelChanged();
    if (statusHerbouw_) ZetStatus(statusHerbouw_(), statusHerbouw_);
    const bool wasAlle = map_ == allePersonenSentinel_;
    auto nieuw = std::make_shared<PersoonMap>();
    nieuw->Id = -1;
    nieuw->Naam = std::string(Teksten().OptionAllePersonen());
    std::replace(mappen_.begin(), mappen_.end(), allePersonenSentinel_, nieuw);
    if (mapKeuze_.Vorige() == allePersonenSentinel_) mapKeuze_.ZetVorige(nieuw);
    allePersonenSentinel_ = nieuw;
    emit mappenChanged();
    if (wasAlle) ZetMapStil(allePersonenSentinel_);
    emit primaireMethodeChanged();
    emit seizoenNamenChanged();
    emit tijdzoneAfkortingChanged();
    if (plaats_) emit selectedPlaceChanged();
    HerzieTijdMelding();
    VulEducatieIn();
}

void NieuweHoroscoopViewModel::Dispose(bool disposing)
{
    if (disposing && !disposed_) {
        disposed_ = true;
        zoeker_->Cancel();
        laden_.Annuleer();
        mapKeuze_.Annuleer();
        standaardDatum_.Annuleer();
        berekening_.Annuleer();
        ingres_.Annuleer();
    }
    LocalizedViewModel::Dispose(disposing);
}

} // namespace vdv
