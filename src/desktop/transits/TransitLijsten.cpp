#include "desktop/transits/TransitLijsten.h"

#include "core/base/Enum.h"
#include "core/base/IsGeannuleerd.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/transits/TransitTekst.h"
#include "localization/astro/AstroTeksten.h"
#include "localization/astro/GraadOpmaak.h"

#include <QLatin1Char>
#include <cmath>
#include <map>

namespace vdv {

namespace {

using transittekst::Uitgevuld;

const IAppStrings& Teksten()
{
    return LocalizedViewModel::Teksten();
}

// A year holds thousands of aspects between a few dozen points: each name and glyph is made
// once and shared by its rows.
class NaamCache {
public:
    explicit NaamCache(const IAppStrings& t) : t_(t) {}
    const std::pair<QString, QString>& Punt(AstroPoint p)
    {
        auto it = punten_.find(p);
        if (it == punten_.end())
            it = punten_
                     .emplace(p, std::pair(QTekst(AstroTeksten::PuntNaam(p, t_)), QTekst(AstroTeksten::PuntSymbool(p))))
                     .first;
        return it->second;
    }
    const std::pair<QString, QString>& Soort(AspectType a)
    {
        auto it = soorten_.find(a);
        if (it == soorten_.end())
            it = soorten_
                     .emplace(
                         a, std::pair(QTekst(AstroTeksten::AspectNaam(a, t_)), QTekst(AstroTeksten::AspectSymbool(a))))
                     .first;
        return it->second;
    }

private:
    const IAppStrings& t_;
    std::map<AstroPoint, std::pair<QString, QString>> punten_;
    std::map<AspectType, std::pair<QString, QString>> soorten_;
};

} // namespace

TransitLijsten::TransitLijsten(Bron bron, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : QObject(ouder), bron_(std::move(bron)), huisSysteem_(bron_.HuisSysteem), berekening_(uitvoerder),
      huizen_(uitvoerder)
{
    transities_ = new WaardeLijst(this);
    staties_ = new WaardeLijst(this);
    ingressen_ = new WaardeLijst(this);
    huisovergangen_ = new WaardeLijst(this);
    auto bezig = [this](bool) {
        emit isBezigChanged();
        emit leegTekstenChanged();
    };
    berekening_.ZetBezigGewijzigd(bezig);
    huizen_.ZetBezigGewijzigd(bezig);
}

void TransitLijsten::Annuleer()
{
    berekening_.Annuleer();
    huizen_.Annuleer();
}

// ---- The run ---------------------------------------------------------------------------------

void TransitLijsten::Weiger(TransitStatus::Soort reden)
{
    huizen_.Annuleer();
    berekening_.Annuleer();
    WisResultaten();
    ZetVoortgang({});
    ZetStatus({reden, 0, {}});
}

void TransitLijsten::Mislukt(std::exception_ptr fout)
{
    huizen_.Annuleer();
    berekening_.Annuleer();
    WisResultaten();
    bron_.Logger->Fout("[Transits] Transit berekening mislukt", fout);
    ZetVoortgang({});
    ZetStatus({TransitStatus::Soort::Fout, 0, fout});
}

void TransitLijsten::Bereken(std::vector<AstroPoint> lichamen, std::pair<DateTimeOffset, DateTimeOffset> bereik,
                             TransitZoektocht::Doelen doelen)
{
    huizen_.Annuleer();
    WisResultaten();
    ZetStatus({TransitStatus::Soort::Berekenen, 0, {}});
    ZetVoortgang({});
    TransitZoektocht::Vraag vraag = TransitZoektocht::Maak(bron_.RadixPosities.Vector(), *bron_.Instellingen, doelen,
                                                           huisSysteem_, lichamen, bereik.first, bereik.second);
    berekening_.StartMetMeldingen<TransitZoektocht::Uitslag, TransitVoortgang>(
        [ephemeris = bron_.Ephemeris, radix = bron_.Kaart,
         vraag = std::move(vraag)](std::stop_token ct, const std::function<void(TransitVoortgang)>& meld) {
            return TransitZoektocht::Zoek(*ephemeris, *radix, vraag, ct,
                                          [&meld](const TransitVoortgang& v) { meld(v); });
        },
        [this](TransitVoortgang v) { MeldVoortgang(v); },
        [this, lichamen = std::move(lichamen), bereik](TransitZoektocht::Uitslag u) {
            OpUitslag(std::move(u), lichamen, bereik);
        },
        [this](std::exception_ptr e) {
            ZetVoortgang({});
            if (IsGeannuleerd(e)) return ZetStatus({});
            bron_.Logger->Fout("[Transits] Transit berekening mislukt", e);
            ZetStatus({TransitStatus::Soort::Fout, 0, e});
            emit leegTekstenChanged();
        });
}

void TransitLijsten::OpUitslag(TransitZoektocht::Uitslag u, std::vector<AstroPoint> lichamen,
                               std::pair<DateTimeOffset, DateTimeOffset> bereik)
{
    if (u.HuisFout) bron_.Logger->Fout("[Transits] Huisovergangen berekenen mislukt", u.HuisFout);
    huisFout_ = u.HuisFout;
    uitslag_ = std::move(u);
    laatsteLichamen_ = std::move(lichamen);
    laatstePeriode_ = bereik;
    VulRijen();
    ZetVoortgang({});
    ZetStatus({TransitStatus::Soort::Gevonden, static_cast<int>(uitslag_->Transits.size()), {}});
}

void TransitLijsten::BerekenHuisovergangen()
{
    if (!laatsteLichamen_ || !laatstePeriode_) return;
    huizen_.StartMetMeldingen<HuisUitslag, TransitVoortgang>(
        [ephemeris = bron_.Ephemeris, radix = bron_.Kaart,
         huizen = TransitZoektocht::HuisZoektocht(huisSysteem_, *bron_.Instellingen), lichamen = *laatsteLichamen_,
         periode = *laatstePeriode_](std::stop_token ct, const std::function<void(TransitVoortgang)>& meld) {
            const IEphemerisService::VoortgangOntvanger voortgang = [&meld](const TransitVoortgang& v) { meld(v); };
            return HuisUitslag{huizen.Zoek(*ephemeris, *radix, lichamen, periode.first, periode.second, ct, voortgang)};
        },
        [this](TransitVoortgang v) { MeldVoortgang(v); },
        [this](HuisUitslag u) {
            huisFout_ = nullptr;
            if (uitslag_) uitslag_->HuisIngressen = std::move(u.HuisIngressen);
            VulHuisovergangen();
            emit rijenChanged();
            ZetVoortgang({});
        },
        [this](std::exception_ptr e) {
            ZetVoortgang({});
            if (IsGeannuleerd(e)) return;
            bron_.Logger->Fout("[Transits] Huisovergangen herberekenen mislukt", e);
            huisFout_ = e;
            if (uitslag_) uitslag_->HuisIngressen.clear();
            VulHuisovergangen();
            emit rijenChanged();
        });
}

void TransitLijsten::WisResultaten()
{
    uitslag_.reset();
    huisFout_ = nullptr;
    VulRijen();
}

// ---- Rows ------------------------------------------------------------------------------------

QString TransitLijsten::DatumTijdTekst(const DateTimeOffset& moment) const
{
    return QTekst(DatumOpmaak::DatumTijd(bron_.Zone.NaarKaartTijd(moment).Wandklok));
}

void TransitLijsten::VulRijen()
{
    const IAppStrings& t = Teksten();
    QList<QVariant> transits, staties, ingressen;
    if (uitslag_) {
        NaamCache namen(t);
        transits.reserve(static_cast<qsizetype>(uitslag_->Transits.size()));
        for (const TransitGebeurtenis& g : uitslag_->Transits) {
            const auto& [transietNaam, transietSymbool] = namen.Punt(g.TransitPunt);
            const auto& [aspectNaam, aspectSymbool] = namen.Soort(g.Aspect);
            const auto& [radixNaam, radixSymbool] = namen.Punt(g.RadixPunt);
            transits.push_back(QVariant::fromValue(TransitRij(
                DatumTijdTekst(g.Moment), transietNaam, transietSymbool, aspectNaam, aspectSymbool, radixNaam,
                radixSymbool, g.Orb, g.IsIngaand, g.TransitPunt, g.RadixPunt, g.Moment, g.Aspect)));
        }
        for (const StatieGebeurtenis& g : uitslag_->Staties)
            staties.push_back(QVariant::fromValue(StatieRij(
                DatumTijdTekst(g.Moment), QTekst(AstroTeksten::PuntNaam(g.Punt, t)),
                QTekst(AstroTeksten::PuntSymbool(g.Punt)),
                QTekst(g.Type == StatieType::RetrogradeStation ? t.TransitStatieRetrograde() : t.TransitStatieDirect()),
                std::isnan(g.Longitude) ? QStringLiteral("\u2014")
                                        : QTekst(GraadOpmaak::LengteInTeken(g.Longitude, t)))));
        for (const IngresGebeurtenis& g : uitslag_->Ingressen)
            ingressen.push_back(QVariant::fromValue(IngresRij(
                DatumTijdTekst(g.Moment), QTekst(AstroTeksten::PuntNaam(g.Punt, t)),
                QTekst(AstroTeksten::PuntSymbool(g.Punt)), QTekst(AstroTeksten::TekenSymbool(g.VanTeken)),
                QTekst(AstroTeksten::TekenNaam(g.VanTeken, t)), QTekst(AstroTeksten::TekenSymbool(g.NaarTeken)),
                QTekst(AstroTeksten::TekenNaam(g.NaarTeken, t)), g.IsRetrograde)));
    }
    if (geselecteerd_ != -1) {
        geselecteerd_ = -1;
        emit geselecteerdeTransitChanged();
    }
    transities_->Vervang(std::move(transits));
    staties_->Vervang(std::move(staties));
    ingressen_->Vervang(std::move(ingressen));
    VulHuisovergangen();
    emit rijenChanged();
}

void TransitLijsten::VulHuisovergangen()
{
    const IAppStrings& t = Teksten();
    QList<QVariant> rijen;
    if (uitslag_)
        for (const HuisIngresGebeurtenis& g : uitslag_->HuisIngressen)
            rijen.push_back(QVariant::fromValue(
                HuisIngresRij(DatumTijdTekst(g.Moment), QTekst(AstroTeksten::PuntNaam(g.Punt, t)),
                              QTekst(AstroTeksten::PuntSymbool(g.Punt)), QTekst(FormatteerGetal(g.VanHuis)),
                              QTekst(FormatteerGetal(g.NaarHuis)),
                              QTekst(GraadOpmaak::LengteInTeken(g.CuspLongitude, t)), g.IsRetrograde)));
    huisovergangen_->Vervang(std::move(rijen));
    emit leegTekstenChanged();
}

void TransitLijsten::Hertaal()
{
    const int selectie = geselecteerd_;
    VulRijen();
    if (selectie >= 0 && selectie < transities_->count()) SetGeselecteerdeTransitIndex(selectie);
    emit tekstenChanged();
    emit statusTekstChanged();
    emit leegTekstenChanged();
}

std::vector<DateTimeOffset> TransitLijsten::Momenten() const
{
    std::vector<DateTimeOffset> momenten;
    if (!uitslag_) return momenten;
    for (const auto& g : uitslag_->Transits) momenten.push_back(g.Moment);
    for (const auto& g : uitslag_->Staties) momenten.push_back(g.Moment);
    for (const auto& g : uitslag_->Ingressen) momenten.push_back(g.Moment);
    for (const auto& g : uitslag_->HuisIngressen) momenten.push_back(g.Moment);
    return momenten;
}

QString TransitLijsten::TransitiesLeegTekst() const
{
    if (berekening_.IsBezig()) return {};
    if (status_.IsReden()) return StatusTekst();
    return uitslag_ ? QTekst(Teksten().TransitsGeenAspecten()) : QString();
}

QString TransitLijsten::IngressenLeegTekst() const
{
    if (berekening_.IsBezig()) return {};
    if (!uitslag_) return TransitiesLeegTekst();
    return QTekst(Teksten().TransitsGeenTekenovergangen());
}

QString TransitLijsten::HuisovergangenLeegTekst() const
{
    if (IsBezig()) return {};
    if (huisFout_) {
        const IAppStrings& t = Teksten();
        return QTekst(FormatteerTekst(t.TransitsHuisovergangenMislukt(), FoutTekst::Van(huisFout_).In(t)));
    }
    if (!uitslag_) return TransitiesLeegTekst();
    return QTekst(Teksten().TransitsGeenHuisovergangen());
}

// ---- Status, selection, house system ---------------------------------------------------------

void TransitLijsten::ZetStatus(TransitStatus status)
{
    status_ = std::move(status);
    emit statusTekstChanged();
    emit leegTekstenChanged();
}

QString TransitLijsten::StatusTekst() const
{
    return status_.Tekst(Teksten());
}

void TransitLijsten::ZetVoortgang(QString tekst)
{
    if (tekst == voortgang_) return;
    voortgang_ = std::move(tekst);
    emit voortgangTekstChanged();
}

void TransitLijsten::MeldVoortgang(const TransitVoortgang& v)
{
    ZetVoortgang(QTekst(FormatteerTekst(Teksten().TransitVoortgangPlanetenFormaat(), v.Voltooid, v.Totaal)));
}

void TransitLijsten::SetGeselecteerdeTransitIndex(int index)
{
    if (index < -1 || index >= transities_->count()) index = -1;
    if (index == geselecteerd_) return;
    geselecteerd_ = index;
    emit geselecteerdeTransitChanged();
}

QStringList TransitLijsten::HuissysteemNamen() const
{
    QStringList namen;
    for (const auto& lid : LedenVan<HouseSystem>()) namen.push_back(QTekst(AstroTeksten::HuisSysteemNaam(lid.Waarde)));
    return namen;
}

int TransitLijsten::GekozenHuissysteemIndex() const
{
    int i = 0;
    for (const auto& lid : LedenVan<HouseSystem>()) {
        if (lid.Waarde == huisSysteem_) return i;
        ++i;
    }
    return -1;
}

void TransitLijsten::SetGekozenHuissysteemIndex(int index)
{
    const auto leden = LedenVan<HouseSystem>();
    if (index < 0 || index >= static_cast<int>(leden.size())) return;
    SetGekozenHuissysteem(leden[static_cast<std::size_t>(index)].Waarde);
}

void TransitLijsten::SetGekozenHuissysteem(HouseSystem systeem)
{
    if (systeem == huisSysteem_) return;
    huisSysteem_ = systeem;
    emit gekozenHuissysteemChanged();
}

// ---- Copy ------------------------------------------------------------------------------------

QString TransitLijsten::KopieerTekst(int tab) const
{
    const IAppStrings& t = Teksten();
    QStringList regels;
    if (tab == 0) {
        for (const IngresRij& r : Ingressen()) {
            QString regel = Uitgevuld(r.DatumTijd, 20) + QLatin1Char(' ') + Uitgevuld(r.PuntLabel, 14) +
                            QLatin1Char(' ') + r.VanTekenSymbool + QLatin1Char(' ') + Uitgevuld(r.VanTekenNaam, 12) +
                            QStringLiteral(" \u2192 ") + r.NaarTekenSymbool + QLatin1Char(' ') + r.NaarTekenNaam;
            if (!r.Richting.isEmpty()) regel += QStringLiteral("  ") + r.Richting;
            regels.push_back(regel);
        }
    } else if (tab == 1) {
        for (const HuisIngresRij& r : Huisovergangen()) {
            QString regel = Uitgevuld(r.DatumTijd, 20) + QLatin1Char(' ') + Uitgevuld(r.PuntLabel, 14) +
                            QLatin1Char(' ') + QTekst(t.KolVanHuis()) + QLatin1Char(' ') + Uitgevuld(r.VanHuis, 3) +
                            QStringLiteral(" \u2192 ") + QTekst(t.KolNaarHuis()) + QLatin1Char(' ') +
                            Uitgevuld(r.NaarHuis, 3) + QLatin1Char(' ') + r.CuspPositie;
            if (!r.Richting.isEmpty()) regel += QStringLiteral("  ") + r.Richting;
            regels.push_back(regel);
        }
    } else {
        for (const TransitRij& r : Transities())
            regels.push_back(Uitgevuld(r.DatumTijd, 20) + QLatin1Char(' ') + Uitgevuld(r.TransietLabel, 22) +
                             QLatin1Char(' ') + Uitgevuld(r.AspectLabel, 18) + QLatin1Char(' ') + r.RadixLabel);
    }
    return regels.join(QLatin1Char('\n'));
}

} // namespace vdv
