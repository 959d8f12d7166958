#include "desktop/locatiezoeker/LunaarLocatieZoekerViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"
#include "core/calculation/LocatieZoekerNietBeschikbaarException.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/diensten/ChartStateCache.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/locatiezoeker/LocatieScoreRij.h"
#include "desktop/locatiezoeker/LunaarLocatieZoekerEducatieContent.h"
#include "desktop/scherm/IHoofdvenster.h"
#include "desktop/weergave/Converters.h"
#include "desktop/weergave/EducatieRij.h"
#include "infrastructure/places/NullGeoService.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/relocatie/DiscepoloRegelTeksten.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <algorithm>
#include <utility>

namespace vdv {

namespace {

std::string Getal(int n)
{
    return FormatteerGetal(static_cast<std::int64_t>(n), {}, Cultuur::Huidig());
}

} // namespace

// ---- The rows --------------------------------------------------------------------------------

LunaarReturnRij::LunaarReturnRij(const LunaarReturnResultaat& resultaat, QObject* ouder)
    : QObject(ouder), resultaat_(resultaat), top_(new ObjectLijst(this))
{
    std::vector<QObject*> rijen;
    int rang = 0;
    for (const LocatieScore& s : resultaat.TopLocaties) rijen.push_back(new LocatieScoreRij(s, ++rang, this));
    top_->Vervang(rijen);
}

QString LunaarReturnRij::DatumTekst() const
{
    return QTekst(FormatteerDatum(resultaat_.MomentUtc.ToUniversalTime(), "yyyy-MM-dd HH:mm", Cultuur::Invariant())) +
           QStringLiteral(" UTC");
}

QString LunaarReturnRij::BesteLocatieTekst() const
{
    if (resultaat_.TopLocaties.empty()) return QStringLiteral("—");
    const LocatieScore& s = resultaat_.TopLocaties.front();
    const QString land = LandnaamConverter::Convert(QTekst(s.Locatie.Land)).toString();
    return QTekst(s.Locatie.Name) + QStringLiteral(" (") + land + QStringLiteral(") ") +
           LocatieScoreRij::MetTeken(s.TotaalScore);
}

void LunaarReturnRij::SetIsUitgeklapt(bool uit)
{
    if (uit == uitgeklapt_) return;
    uitgeklapt_ = uit;
    emit isUitgeklaptChanged();
}

QString LunaarReturnRij::MetNummer(const IAppStrings& teksten, int nummer)
{
    QString kop = QTekst(teksten.KolLrNummer());
    return kop.contains(QLatin1Char('#')) ? kop.replace(QLatin1Char('#'), QString::number(nummer))
                                          : kop + QLatin1Char(' ') + QString::number(nummer);
}

void LunaarReturnRij::VernieuwTeksten(const IAppStrings& teksten)
{
    nummerTekst_ = MetNummer(teksten, resultaat_.Volgnummer);
    for (auto* rij : top_->Als<LocatieScoreRij>()) rij->VernieuwTeksten(teksten);
    emit tekstenChanged();
}

// ---- Opening ---------------------------------------------------------------------------------

void LunaarLocatieZoekerViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    try {
        auto logger = o.Diensten.GeefAlsEr<ISternwaldLogger>();
        std::shared_ptr<IGeoService> geo = o.Diensten.GeefAlsEr<IGeoService>();
        if (!geo) geo = std::make_shared<NullGeoService>();
        Argumenten a;
        a.Evaluator = std::make_shared<const LunaarLocatieEvaluator>(o.Diensten.Geef<IEphemerisService>(),
                                                                     std::move(geo), logger);
        a.Kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
        a.Naam = o.Cache.ActievePersoonNaam();
        a.Instellingen = o.Instellingen;
        a.HuisSysteem = o.Instellingen ? o.Instellingen->HuisSysteem : HouseSystem::Placidus;
        a.Sluiten = o.Terug;
        // The solar finder goes back where this one would.
        a.SolaarZoekerOpenen = [venster = &o.Venster, kaart = o.Kaart, terug = o.Terug] {
            venster->Open("toonSolaarLocatieZoekerCommand", kaart, terug);
        };
        a.Logger = logger;
        auto vm = MaakScherm<LunaarLocatieZoekerViewModel>(std::move(a), o.Uitvoerder);
        const QString titel = vm->SchermTitel();
        gebouwd(SchermMetTitel{std::move(vm), titel});
    } catch (...) {
        mislukt(std::current_exception());
    }
}

// ---- Construction ----------------------------------------------------------------------------

LunaarLocatieZoekerViewModel::LunaarLocatieZoekerViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocalizedViewModel(ouder), evaluator_(std::move(a.Evaluator)), kaart_(std::move(a.Kaart)),
      huisSysteem_(a.HuisSysteem),
      instellingen_(a.Instellingen ? std::move(a.Instellingen) : std::make_shared<const AppSettings>()),
      sluiten_(std::move(a.Sluiten)), solaarOpenen_(std::move(a.SolaarZoekerOpenen)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), taak_(uitvoerder),
      jaar_(a.Jaar != 0 ? a.Jaar : DateTimeOffset::Now().Year())
{
    if (!evaluator_) throw ArgumentNullFout("evaluator");
    if (!kaart_) throw ArgumentNullFout("kaart");
    naam_ = QTekst(a.Naam && !a.Naam->empty() ? *a.Naam : kaart_->Label);
    jaar_ = std::clamp(jaar_, MinimumJaar, MaximumJaar);

    returns_ = new ObjectLijst(this);
    educatie_ = new EducatieNiveaus(this);
    zoek_ =
        new Command([this](const QVariant&) { ZoekBesteLunaarLocaties(); }, [this] { return !taak_.IsBezig(); }, this);
    stop_ = new Command([this](const QVariant&) { StopZoeken(); }, this);
    klapUit_ = new Command(
        [](const QVariant& rij) {
            QObject* o = rij.value<QObject*>();
            if (auto* r = qobject_cast<LunaarReturnRij*>(o)) r->SetIsUitgeklapt(!r->IsUitgeklapt());
            if (auto* r = qobject_cast<LocatieScoreRij*>(o)) r->SetIsUitgeklapt(!r->IsUitgeklapt());
        },
        this);
    solaar_ = new Command(
        [this](const QVariant&) {
            if (solaarOpenen_) solaarOpenen_();
        },
        this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (sluiten_) sluiten_();
        },
        this);
    taak_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        zoek_->VerversKanUitvoeren();
    });
    educatie_->Vul(LunaarLocatieZoekerEducatieContent::Astroloog(Teksten().TaalCode()),
                   LunaarLocatieZoekerEducatieContent::Beginner(Teksten().TaalCode()));
}

LunaarLocatieZoekerViewModel::~LunaarLocatieZoekerViewModel() = default;

void LunaarLocatieZoekerViewModel::Dispose(bool disposing)
{
    if (disposing) taak_.Annuleer();
    LocalizedViewModel::Dispose(disposing);
}

// ---- Texts -----------------------------------------------------------------------------------

QString LunaarLocatieZoekerViewModel::SchermTitel() const
{
    return QTekst(Teksten().LunaarLocatieZoekerSchermTitel()) + QStringLiteral(" — ") + naam_;
}

QStringList LunaarLocatieZoekerViewModel::ThemaOpties() const
{
    QStringList opties;
    for (int i = 0; i <= 5; ++i)
        opties << QTekst(DiscepoloRegelTeksten::ThemaNaam(static_cast<SolaarThema>(i), Teksten()));
    return opties;
}

QString LunaarLocatieZoekerViewModel::ThemaUitleg() const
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
    default:
        return QTekst(t.ThemaGeenUitleg());
    }
}

QString LunaarLocatieZoekerViewModel::StatusTekst() const
{
    const IAppStrings& t = Teksten();
    switch (status_) {
    case StatusSoort::Bezig:
        return QTekst(t.Bezig());
    case StatusSoort::Voortgang:
        return LunaarReturnRij::MetNummer(t, statusA_) + QTekst(" — " + Getal(statusB_) + " / " + Getal(statusC_));
    case StatusSoort::Klaar:
        return QTekst(FormatteerTekst(t.LunaarLocatieZoekerStatusFormaat(), Getal(statusA_)));
    case StatusSoort::Geannuleerd:
        return QTekst(t.LocatieZoekerGeannuleerd());
    case StatusSoort::NietBeschikbaarComposiet:
        return QTekst(t.ComposietGeenLocatiezoekerMelding());
    case StatusSoort::NietBeschikbaarComposietOngeverifieerd:
        return QTekst(t.ComposietLocatiezoekerContextOntbreektMelding());
    case StatusSoort::GeenNatalePunten: {
        std::string punten;
        for (AstroPoint p : {AstroPoint::Ascendant, AstroPoint::Midhemel, AstroPoint::Zon, AstroPoint::Maan})
            punten += (punten.empty() ? "" : ", ") + AstroTeksten::PuntNaam(p, t);
        return QTekst(FormatteerTekst(t.TijdAnimatiePuntenOntbreken(), punten));
    }
    case StatusSoort::GeenPlaatsendatabase:
        return QTekst(t.FoutGeoDatabaseNietGevonden());
    case StatusSoort::Fout:
        return QTekst(std::string(t.Fout()) + ": " + statusDetail_);
    default:
        return {};
    }
}

void LunaarLocatieZoekerViewModel::OnLanguageChanged()
{
    educatie_->Vul(LunaarLocatieZoekerEducatieContent::Astroloog(Teksten().TaalCode()),
                   LunaarLocatieZoekerEducatieContent::Beginner(Teksten().TaalCode()));
    for (auto* rij : returns_->Als<LunaarReturnRij>()) rij->VernieuwTeksten(Teksten());
    emit tekstenChanged();
    emit themaUitlegChanged();
    emit statusTekstChanged();
}

// ---- Inputs ----------------------------------------------------------------------------------

void LunaarLocatieZoekerViewModel::SetLunaarJaar(int jaar)
{
    jaar = std::clamp(jaar, MinimumJaar, MaximumJaar);
    if (jaar == jaar_) return;
    jaar_ = jaar;
    emit optiesChanged();
}

void LunaarLocatieZoekerViewModel::SetThemaIndex(int index)
{
    const SolaarThema thema = index >= 0 && index <= 5 ? static_cast<SolaarThema>(index) : SolaarThema::Geen;
    if (thema == thema_) return;
    thema_ = thema;
    emit optiesChanged();
    emit themaUitlegChanged();
}

void LunaarLocatieZoekerViewModel::SetMinInwoners(int n)
{
    n = std::clamp(n, 0, 100000000);
    if (n == minInwoners_) return;
    minInwoners_ = n;
    emit optiesChanged();
}

void LunaarLocatieZoekerViewModel::SetTopPerReturn(int n)
{
    n = std::clamp(n, 1, 1000);
    if (n == topPerReturn_) return;
    topPerReturn_ = n;
    emit optiesChanged();
}

// ---- The search ------------------------------------------------------------------------------

double LunaarLocatieZoekerViewModel::VoortgangVan(int volgnummer, int aantal, int verwerkt, int totaal)
{
    if (aantal <= 0) return 0.0;
    const double deel = totaal > 0 ? static_cast<double>(verwerkt) / totaal : 0.0;
    return std::clamp((volgnummer - 1 + deel) / aantal * 100.0, 0.0, 100.0);
}

void LunaarLocatieZoekerViewModel::ZoekBesteLunaarLocaties()
{
    if (taak_.IsBezig()) return;
    WisRijen();
    ZetVoortgang(0.0);
    ZetStatus(StatusSoort::Bezig);

    const AppSettings& s = *instellingen_;
    taak_.StartMetMeldingen<LunaarZoekVerloop, Melding>(
        [evaluator = evaluator_, kaart = kaart_, jaar = jaar_, thema = thema_, huizen = huisSysteem_,
         minInwoners = minInwoners_, top = topPerReturn_, zodiac = s.ZodiacSysteem, ayanamsa = s.Ayanamsa,
         offset = s.ZodiacOffset](std::stop_token ct, const std::function<void(Melding)>& meld) {
            int gemeld = -1;
            int laatsteReturn = 0;
            return evaluator->ZoekJaar(
                *kaart, jaar, thema, huizen, minInwoners, top,
                [&](int k, int n, int verwerkt, int totaal) {
                    if (k != laatsteReturn) {
                        laatsteReturn = k;
                        gemeld = -1;
                    }
                    const int stap = std::max(1, totaal / 50);
                    if (verwerkt == totaal || verwerkt - gemeld >= stap) {
                        gemeld = verwerkt;
                        meld(Melding{k, n, verwerkt, totaal, std::nullopt});
                    }
                },
                [&](const LunaarReturnResultaat& r) {
                    meld(Melding{r.Volgnummer, 0, 0, 0, r});
                },
                zodiac, ayanamsa, offset, ct);
        },
        [this](Melding m) {
            if (m.Resultaat) {
                auto* rij = new LunaarReturnRij(*m.Resultaat, this);
                rij->VernieuwTeksten(Teksten());
                returns_->VoegToe(rij);
                return;
            }
            ZetVoortgang(VoortgangVan(m.Volgnummer, m.Aantal, m.Verwerkt, m.Totaal));
            ZetStatus(StatusSoort::Voortgang, m.Volgnummer, m.Verwerkt, m.Totaal);
        },
        [this](LunaarZoekVerloop v) {
            switch (v.Uitkomst) {
            case LocatieZoekUitkomst::NatalePuntenOnberekenbaar:
                ZetStatus(StatusSoort::GeenNatalePunten);
                return;
            case LocatieZoekUitkomst::GeenPlaatsenDatabase:
                ZetStatus(StatusSoort::GeenPlaatsendatabase);
                return;
            default:
                break;
            }
            ZetStatus(StatusSoort::Klaar, static_cast<int>(returns_->Grootte()));
            ZetVoortgang(100.0);
        },
        [this](std::exception_ptr fout) { Mislukt(fout); });
}

void LunaarLocatieZoekerViewModel::StopZoeken()
{
    if (!taak_.IsBezig()) return;
    taak_.Annuleer();
    ZetStatus(StatusSoort::Geannuleerd);
}

void LunaarLocatieZoekerViewModel::Mislukt(std::exception_ptr fout)
{
    if (IsGeannuleerd(fout)) {
        ZetStatus(StatusSoort::Geannuleerd);
        return;
    }
    try {
        std::rethrow_exception(fout);
    } catch (const LocatieZoekerNietBeschikbaarException& e) {
        ZetStatus(e.Reden() == LocatieZoekerOnbeschikbaarReden::OngeverifieerdeContext
                      ? StatusSoort::NietBeschikbaarComposietOngeverifieerd
                      : StatusSoort::NietBeschikbaarComposiet);
        return;
    } catch (...) {
    }
    logger_->Fout("[Discepolo][LR] Zoeken mislukt", fout);
    ZetStatus(StatusSoort::Fout, 0, 0, 0, FoutBericht(fout));
}

void LunaarLocatieZoekerViewModel::WisRijen()
{
    const auto oud = returns_->Items();
    returns_->Wis();
    for (QObject* o : oud) o->deleteLater();
}

void LunaarLocatieZoekerViewModel::ZetStatus(StatusSoort soort, int a, int b, int c, std::string detail)
{
    status_ = soort;
    statusA_ = a;
    statusB_ = b;
    statusC_ = c;
    statusDetail_ = std::move(detail);
    emit statusTekstChanged();
}

void LunaarLocatieZoekerViewModel::ZetVoortgang(double procent)
{
    procent = std::clamp(procent, 0.0, 100.0);
    if (procent == voortgang_) return;
    voortgang_ = procent;
    emit voortgangChanged();
}

} // namespace vdv
