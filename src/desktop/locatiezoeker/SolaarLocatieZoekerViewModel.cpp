#include "desktop/locatiezoeker/SolaarLocatieZoekerViewModel.h"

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
#include "desktop/locatiezoeker/SolaarLocatieZoekerEducatieContent.h"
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

// ---- Opening ---------------------------------------------------------------------------------

void SolaarLocatieZoekerViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    try {
        auto logger = o.Diensten.GeefAlsEr<ISternwaldLogger>();
        Argumenten a;
        // Without a places service the finder runs and says the places database is missing.
        std::shared_ptr<IGeoService> geo = o.Diensten.GeefAlsEr<IGeoService>();
        if (!geo) geo = std::make_shared<NullGeoService>();
        a.Evaluator = std::make_shared<const SolaarLocatieEvaluator>(o.Diensten.Geef<IEphemerisService>(),
                                                                     std::move(geo), logger);
        a.Kaart = o.Kaart ? o.Kaart->Kaart() : nullptr;
        a.Naam = o.Cache.ActievePersoonNaam();
        a.Instellingen = o.Instellingen;
        a.HuisSysteem = o.Instellingen ? o.Instellingen->HuisSysteem : HouseSystem::Placidus;
        a.Sluiten = o.Terug;
        a.Logger = logger;
        auto vm = MaakScherm<SolaarLocatieZoekerViewModel>(std::move(a), o.Uitvoerder);
        const QString titel = vm->SchermTitel();
        gebouwd(SchermMetTitel{std::move(vm), titel});
    } catch (...) {
        mislukt(std::current_exception());
    }
}

// ---- Construction ----------------------------------------------------------------------------

SolaarLocatieZoekerViewModel::SolaarLocatieZoekerViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocalizedViewModel(ouder), evaluator_(std::move(a.Evaluator)), kaart_(std::move(a.Kaart)),
      huisSysteem_(a.HuisSysteem),
      instellingen_(a.Instellingen ? std::move(a.Instellingen) : std::make_shared<const AppSettings>()),
      sluiten_(std::move(a.Sluiten)), logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), taak_(uitvoerder),
      jaar_(a.Jaar != 0 ? a.Jaar : DateTimeOffset::Now().Year())
{
    if (!evaluator_) throw ArgumentNullFout("evaluator");
    if (!kaart_) throw ArgumentNullFout("kaart");
    naam_ = QTekst(a.Naam && !a.Naam->empty() ? *a.Naam : kaart_->Label);
    jaar_ = std::clamp(jaar_, MinimumJaar, MaximumJaar);

    resultaten_ = new ObjectLijst(this);
    educatie_ = new EducatieNiveaus(this);
    zoek_ = new Command([this](const QVariant&) { ZoekBesteLocaties(); }, [this] { return !taak_.IsBezig(); }, this);
    stop_ = new Command([this](const QVariant&) { StopZoeken(); }, this);
    klapUit_ = new Command(
        [](const QVariant& rij) {
            if (auto* r = qobject_cast<LocatieScoreRij*>(rij.value<QObject*>())) r->SetIsUitgeklapt(!r->IsUitgeklapt());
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
    educatie_->Vul(SolaarLocatieZoekerEducatieContent::Astroloog(Teksten().TaalCode()),
                   SolaarLocatieZoekerEducatieContent::Beginner(Teksten().TaalCode()));
}

SolaarLocatieZoekerViewModel::~SolaarLocatieZoekerViewModel() = default;

void SolaarLocatieZoekerViewModel::Dispose(bool disposing)
{
    if (disposing) taak_.Annuleer();
    LocalizedViewModel::Dispose(disposing);
}

// ---- Texts -----------------------------------------------------------------------------------

QString SolaarLocatieZoekerViewModel::SchermTitel() const
{
    return QTekst(Teksten().SolaarLocatieZoekerSchermTitel()) + QStringLiteral(" — ") + naam_;
}

QStringList SolaarLocatieZoekerViewModel::ThemaOpties() const
{
    QStringList opties;
    for (int i = 0; i <= 5; ++i)
        opties << QTekst(DiscepoloRegelTeksten::ThemaNaam(static_cast<SolaarThema>(i), Teksten()));
    return opties;
}

QString SolaarLocatieZoekerViewModel::ThemaUitleg() const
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

QString SolaarLocatieZoekerViewModel::StatusTekst() const
{
    const IAppStrings& t = Teksten();
    switch (status_) {
    case StatusSoort::Bezig:
        return QTekst(t.Bezig());
    case StatusSoort::Voortgang:
        return QTekst(Getal(statusA_) + " / " + Getal(statusB_));
    case StatusSoort::Klaar:
        return QTekst(FormatteerTekst(t.SolaarLocatieZoekerStatusFormaat(), Getal(statusA_), Getal(statusB_)));
    case StatusSoort::Geannuleerd:
        return QTekst(t.LocatieZoekerGeannuleerd());
    case StatusSoort::NietBeschikbaarComposiet:
        return QTekst(t.ComposietGeenLocatiezoekerMelding());
    case StatusSoort::NietBeschikbaarComposietOngeverifieerd:
        return QTekst(t.ComposietLocatiezoekerContextOntbreektMelding());
    case StatusSoort::GeenNatalePunten: {
        // The four natal points the rules cannot do without, in the language of the screen.
        std::string punten;
        for (AstroPoint p : {AstroPoint::Ascendant, AstroPoint::Midhemel, AstroPoint::Zon, AstroPoint::Maan})
            punten += (punten.empty() ? "" : ", ") + AstroTeksten::PuntNaam(p, t);
        return QTekst(FormatteerTekst(t.TijdAnimatiePuntenOntbreken(), punten));
    }
    case StatusSoort::GeenPlaatsendatabase:
        return QTekst(t.FoutGeoDatabaseNietGevonden());
    case StatusSoort::GeenSolaarReturn:
        return QTekst(t.AcgSolaarNietGevonden());
    case StatusSoort::Fout:
        return QTekst(std::string(t.Fout()) + ": " + statusDetail_);
    default:
        return {};
    }
}

void SolaarLocatieZoekerViewModel::OnLanguageChanged()
{
    educatie_->Vul(SolaarLocatieZoekerEducatieContent::Astroloog(Teksten().TaalCode()),
                   SolaarLocatieZoekerEducatieContent::Beginner(Teksten().TaalCode()));
    for (auto* rij : resultaten_->Als<LocatieScoreRij>()) rij->VernieuwTeksten(Teksten());
    emit tekstenChanged();
    emit themaUitlegChanged();
    emit statusTekstChanged();
}

// ---- Inputs ----------------------------------------------------------------------------------

void SolaarLocatieZoekerViewModel::SetSolaarJaar(int jaar)
{
    jaar = std::clamp(jaar, MinimumJaar, MaximumJaar);
    if (jaar == jaar_) return;
    jaar_ = jaar;
    emit optiesChanged();
}

void SolaarLocatieZoekerViewModel::SetThemaIndex(int index)
{
    const SolaarThema thema = index >= 0 && index <= 5 ? static_cast<SolaarThema>(index) : SolaarThema::Geen;
    if (thema == thema_) return;
    thema_ = thema;
    emit optiesChanged();
    emit themaUitlegChanged();
}

void SolaarLocatieZoekerViewModel::SetMinInwoners(int n)
{
    n = std::clamp(n, 0, 100000000);
    if (n == minInwoners_) return;
    minInwoners_ = n;
    emit optiesChanged();
}

void SolaarLocatieZoekerViewModel::SetTopN(int n)
{
    n = std::clamp(n, 1, 10000);
    if (n == topN_) return;
    topN_ = n;
    emit optiesChanged();
}

// ---- The search ------------------------------------------------------------------------------

void SolaarLocatieZoekerViewModel::ZoekBesteLocaties()
{
    if (taak_.IsBezig()) return;
    VervangRijen({});
    ZetVoortgang(0.0);
    ZetStatus(StatusSoort::Bezig);

    const AppSettings& s = *instellingen_;
    taak_.StartMetMeldingen<Uitslag, Stand>(
        [evaluator = evaluator_, kaart = kaart_, jaar = jaar_, thema = thema_, huizen = huisSysteem_,
         minInwoners = minInwoners_, topN = topN_, zodiac = s.ZodiacSysteem, ayanamsa = s.Ayanamsa,
         offset = s.ZodiacOffset](std::stop_token ct, const std::function<void(Stand)>& meld) {
            Uitslag u;
            BesteLocaties beste(topN);
            int gemeld = -1;
            u.Verloop = evaluator->Zoek(
                *kaart, jaar, thema, huizen, minInwoners,
                [&](int verwerkt, int totaal) {
                    // About two hundred reports for the whole list, and always the last.
                    const int stap = std::max(1, totaal / 200);
                    if (verwerkt == totaal || verwerkt - gemeld >= stap) {
                        gemeld = verwerkt;
                        meld(Stand{verwerkt, totaal});
                    }
                },
                [&](const LocatieScore& score) {
                    ++u.Aantal;
                    beste.Voeg(score);
                },
                zodiac, ayanamsa, offset, ct);
            u.Beste = beste.Scores();
            return u;
        },
        [this](Stand stand) {
            ZetVoortgang(stand.Totaal <= 0 ? 0.0 : 100.0 * stand.Verwerkt / stand.Totaal);
            ZetStatus(StatusSoort::Voortgang, stand.Verwerkt, stand.Totaal);
        },
        [this](Uitslag u) { Klaar(std::move(u)); }, [this](std::exception_ptr fout) { Mislukt(fout); });
}

void SolaarLocatieZoekerViewModel::StopZoeken()
{
    if (!taak_.IsBezig()) return;
    taak_.Annuleer();
    ZetStatus(StatusSoort::Geannuleerd);
}

void SolaarLocatieZoekerViewModel::Klaar(Uitslag u)
{
    switch (u.Verloop.Uitkomst) {
    case LocatieZoekUitkomst::NatalePuntenOnberekenbaar:
        ZetStatus(StatusSoort::GeenNatalePunten);
        return;
    case LocatieZoekUitkomst::GeenPlaatsenDatabase:
        ZetStatus(StatusSoort::GeenPlaatsendatabase);
        return;
    case LocatieZoekUitkomst::GeenReturnGevonden:
        ZetStatus(StatusSoort::GeenSolaarReturn, jaar_);
        return;
    default:
        break;
    }
    std::vector<LocatieScoreRij*> rijen;
    rijen.reserve(u.Beste.size());
    int rang = 0;
    for (const LocatieScore& s : u.Beste) {
        auto* rij = new LocatieScoreRij(s, ++rang, this);
        rij->VernieuwTeksten(Teksten());
        rijen.push_back(rij);
    }
    VervangRijen(std::move(rijen));
    ZetStatus(StatusSoort::Klaar, u.Aantal, static_cast<int>(u.Beste.size()));
    ZetVoortgang(100.0);
}

void SolaarLocatieZoekerViewModel::Mislukt(std::exception_ptr fout)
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
    logger_->Fout("[ActiveAstro] Zoeken mislukt", fout);
    ZetStatus(StatusSoort::Fout, 0, 0, FoutBericht(fout));
}

void SolaarLocatieZoekerViewModel::VervangRijen(std::vector<LocatieScoreRij*> rijen)
{
    const auto oud = resultaten_->Items();
    resultaten_->Vervang(rijen);
    for (QObject* o : oud)
        if (std::find(rijen.begin(), rijen.end(), o) == rijen.end()) o->deleteLater();
}

void SolaarLocatieZoekerViewModel::ZetStatus(StatusSoort soort, int a, int b, std::string detail)
{
    status_ = soort;
    statusA_ = a;
    statusB_ = b;
    statusDetail_ = std::move(detail);
    emit statusTekstChanged();
}

void SolaarLocatieZoekerViewModel::ZetVoortgang(double procent)
{
    procent = std::clamp(procent, 0.0, 100.0);
    if (procent == voortgang_) return;
    voortgang_ = procent;
    emit voortgangChanged();
}

} // namespace vdv
