/*
 * Runs the transit searches on workers and puts their events and rows into four lists. Bereken
 * clears the old results and starts the full search; OpUitslag keeps the raw events and passes the
 * rows to ZetRijen. BerekenHuisovergangen replaces the house ingresses alone and needs a full run
 * to have finished before, since that leaves the bodies and period it reuses. Both tasks share the
 * progress text and the busy signal. Rows carry the form they were made in, and are rebuilt from
 * the raw events when that form is out of date on arrival.
 */
#include "desktop/transits/TransitLijsten.h"

#include "core/base/Enum.h"
#include "core/base/IsGeannuleerd.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/transits/TransitTekst.h"
#include "localization/astro/AstroTeksten.h"

#include <QLatin1Char>
#include <algorithm>
#include <initializer_list>

namespace vdv {

namespace {

using transittekst::Uitgevuld;

// IsHuidig compares the address of this object to see whether the language is still the same, so a
// language switch must yield another object to be noticed.
const IAppStrings& Teksten()
{
    return LocalizedViewModel::Teksten();
}

// A font no other object shares: a setter gives the copy data of its own, so a worker that
// measures with it touches nothing the interface thread reads.
QFont EigenKopie(const QFont& font)
{
    QFont kopie = font;
    // A QFont is sized in pixels or in points, and pixelSize() is -1 for the latter, so the size
    // is set in the unit the font already has.
    if (font.pixelSize() > 0)
        kopie.setPixelSize(font.pixelSize());
    else
        kopie.setPointSizeF(font.pointSizeF());
    return kopie;
}

// The abbreviations of the lists one after the other, each once.
std::vector<std::string> Samen(std::initializer_list<const std::vector<std::string>*> lijsten)
{
    // The first occurrence decides the place: {CET, CEST} followed by {CEST, EET} gives CET, CEST,
    // EET.
    std::vector<std::string> uit;
    for (const auto* lijst : lijsten)
        for (const std::string& a : *lijst)
            if (std::find(uit.begin(), uit.end(), a) == uit.end()) uit.push_back(a);
    return uit;
}

} // namespace

// huisSysteem_ reads the member bron_, not the parameter that was moved from; this relies on bron_
// being declared before it.
TransitLijsten::TransitLijsten(Bron bron, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : QObject(ouder), bron_(std::move(bron)), huisSysteem_(bron_.HuisSysteem), berekening_(uitvoerder),
      huizen_(uitvoerder)
{
    transities_ = new WaardeLijst(this);
    staties_ = new WaardeLijst(this);
    ingressen_ = new WaardeLijst(this);
    huisovergangen_ = new WaardeLijst(this);
    // Both tasks report here because IsBezig combines them, and the empty texts depend on it too:
    // they stay blank during a run.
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
    // Both tasks are stopped before the results are wiped. The status comes last, as ZetStatus
    // also refreshes the empty texts, which repeat the reason.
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
    // Only the house search is cancelled by hand; the full search is superseded by the new start
    // below. The old rows go now, so they are not shown beside the new run's status.
    huizen_.Annuleer();
    WisResultaten();
    ZetStatus({TransitStatus::Soort::Berekenen, 0, {}});
    ZetVoortgang({});
    // The question is made here, before `lichamen` is moved into the result callback below.
    TransitZoektocht::Vraag vraag = TransitZoektocht::Maak(bron_.RadixPosities.Vector(), *bron_.Instellingen, doelen,
                                                           huisSysteem_, lichamen, bereik.first, bereik.second);
    // The worker's function captures shared pointers and values but not `this`, so it does not
    // depend on this object's lifetime. The three callbacks after it do use `this`.
    berekening_.StartMetMeldingen<Uitkomst, TransitVoortgang>(
        [ephemeris = bron_.Ephemeris, radix = bron_.Kaart, vraag = std::move(vraag),
         vorm = HuidigeVorm()](std::stop_token ct, const std::function<void(TransitVoortgang)>& meld) {
            TransitZoektocht::Uitslag uitslag =
                TransitZoektocht::Zoek(*ephemeris, *radix, vraag, ct, [&meld](const TransitVoortgang& v) { meld(v); });
            TransitRijen::Lijsten rijen = TransitRijen::Bouw(uitslag, vorm);
            return Uitkomst{std::move(uitslag), std::move(rijen), vorm};
        },
        [this](TransitVoortgang v) { MeldVoortgang(v); },
        [this, lichamen = std::move(lichamen), bereik](Uitkomst u) { OpUitslag(std::move(u), lichamen, bereik); },
        [this](std::exception_ptr e) {
            ZetVoortgang({});
            // A cancelled run is no failure: the status goes back to its default and nothing is
            // logged.
            if (IsGeannuleerd(e)) return ZetStatus({});
            bron_.Logger->Fout("[Transits] Transit berekening mislukt", e);
            ZetStatus({TransitStatus::Soort::Fout, 0, e});
            emit leegTekstenChanged();
        });
}

void TransitLijsten::OpUitslag(Uitkomst u, std::vector<AstroPoint> lichamen,
                               std::pair<DateTimeOffset, DateTimeOffset> bereik)
{
    // A failed house search arrives inside the result instead of as an exception, so the other
    // lists are still filled. It must be read before the result is moved into uitslag_.
    if (u.Uitslag.HuisFout) bron_.Logger->Fout("[Transits] Huisovergangen berekenen mislukt", u.Uitslag.HuisFout);
    // Set before the rows, because ZetHuisovergangen signals the empty texts and
    // HuisovergangenLeegTekst reads this error first.
    huisFout_ = u.Uitslag.HuisFout;
    uitslag_ = std::move(u.Uitslag);
    laatsteLichamen_ = std::move(lichamen);
    laatstePeriode_ = bereik;
    // The language or the cells' font changed while the rows were made: made anew here.
    if (IsHuidig(u.Vorm))
        ZetRijen(std::move(u.Rijen));
    else
        VulRijen();
    ZetVoortgang({});
    // The number counts the aspects only, not the stations or ingresses.
    ZetStatus({TransitStatus::Soort::Gevonden, static_cast<int>(uitslag_->Transits.size()), {}});
}

void TransitLijsten::BerekenHuisovergangen()
{
    // Both values are set in OpUitslag and survive WisResultaten, so uitslag_ may be empty when
    // this search ends; the callbacks check for that.
    if (!laatsteLichamen_ || !laatstePeriode_) return;
    huizen_.StartMetMeldingen<HuisUitslag, TransitVoortgang>(
        [ephemeris = bron_.Ephemeris, radix = bron_.Kaart,
         huizen = TransitZoektocht::HuisZoektocht(huisSysteem_, *bron_.Instellingen), lichamen = *laatsteLichamen_,
         periode = *laatstePeriode_,
         vorm = HuidigeVorm()](std::stop_token ct, const std::function<void(TransitVoortgang)>& meld) {
            // Wraps `meld` in the callback type of the ephemeris service.
            const IEphemerisService::VoortgangOntvanger voortgang = [&meld](const TransitVoortgang& v) { meld(v); };
            auto gebeurtenissen =
                huizen.Zoek(*ephemeris, *radix, lichamen, periode.first, periode.second, ct, voortgang);
            TransitRijen::Lijst rijen = TransitRijen::BouwHuisovergangen(gebeurtenissen, vorm);
            return HuisUitslag{std::move(gebeurtenissen), std::move(rijen), vorm};
        },
        [this](TransitVoortgang v) { MeldVoortgang(v); },
        [this](HuisUitslag u) {
            // A success removes an earlier house error; otherwise the empty list would go on
            // showing it.
            huisFout_ = nullptr;
            if (uitslag_) uitslag_->HuisIngressen = std::move(u.HuisIngressen);
            if (IsHuidig(u.Vorm))
                ZetHuisovergangen(std::move(u.Rijen));
            else
                VulRijen();
            // ZetHuisovergangen signals only the empty texts, so the bindings on the column widths
            // need this as well.
            emit rijenChanged();
            ZetVoortgang({});
        },
        [this](std::exception_ptr e) {
            ZetVoortgang({});
            // After a cancel the house rows and any earlier error stay as they were.
            if (IsGeannuleerd(e)) return;
            bron_.Logger->Fout("[Transits] Huisovergangen herberekenen mislukt", e);
            huisFout_ = e;
            // The raw events go too, or the next VulRijen would bring back rows of the previous
            // house system. The status line keeps the outcome of the full run.
            if (uitslag_) uitslag_->HuisIngressen.clear();
            ZetHuisovergangen({});
            emit rijenChanged();
        });
}

void TransitLijsten::WisResultaten()
{
    // With uitslag_ empty, VulRijen puts empty lists in place and thereby drops the selection as
    // well.
    uitslag_.reset();
    huisFout_ = nullptr;
    VulRijen();
}

// ---- Rows ------------------------------------------------------------------------------------

TransitRijen::Vorm TransitLijsten::HuidigeVorm() const
{
    return {&Teksten(), &Cultuur::Huidig(), bron_.Zone, EigenKopie(lettertype_)};
}

bool TransitLijsten::IsHuidig(const TransitRijen::Vorm& vorm) const
{
    // Texts and culture are compared by address, the font by value because each form holds its own
    // copy. The zone is not compared, as bron_ does not change after construction.
    return vorm.Teksten == &Teksten() && vorm.Cultuur == &Cultuur::Huidig() && vorm.Lettertype == lettertype_;
}

void TransitLijsten::SetCelLettertype(const QFont& font)
{
    if (font == lettertype_) return;
    lettertype_ = font;
    emit celLettertypeChanged();
    // During a full run uitslag_ is empty and nothing is rebuilt here; OpUitslag then finds that
    // the font differs and makes the rows anew.
    if (uitslag_) VulRijen();
}

void TransitLijsten::VulRijen()
{
    ZetRijen(uitslag_ ? TransitRijen::Bouw(*uitslag_, HuidigeVorm()) : TransitRijen::Lijsten{});
}

void TransitLijsten::ZetRijen(TransitRijen::Lijsten rijen)
{
    // The index belongs to the old rows, so it is dropped before they are replaced. Hertaal, which
    // wants to keep it, saves it beforehand.
    if (geselecteerd_ != -1) {
        geselecteerd_ = -1;
        emit geselecteerdeTransitChanged();
    }
    breedtes_.Transities = std::move(rijen.Transities.Breedtes);
    breedtes_.Staties = std::move(rijen.Staties.Breedtes);
    breedtes_.Ingressen = std::move(rijen.Ingressen.Breedtes);
    afkortingen_.Transities = std::move(rijen.Transities.Afkortingen);
    afkortingen_.Staties = std::move(rijen.Staties.Afkortingen);
    afkortingen_.Ingressen = std::move(rijen.Ingressen.Afkortingen);
    transities_->Vervang(std::move(rijen.Transities.Rijen));
    staties_->Vervang(std::move(rijen.Staties.Rijen));
    ingressen_->Vervang(std::move(rijen.Ingressen.Rijen));
    ZetHuisovergangen(std::move(rijen.Huisovergangen));
    // Sent after all four lists, their widths and abbreviations are in place, so a reader never
    // gets the widths of one run with the rows of another.
    emit rijenChanged();
}

void TransitLijsten::ZetHuisovergangen(TransitRijen::Lijst rijen)
{
    breedtes_.Huisovergangen = std::move(rijen.Breedtes);
    afkortingen_.Huisovergangen = std::move(rijen.Afkortingen);
    huisovergangen_->Vervang(std::move(rijen.Rijen));
    emit leegTekstenChanged();
}

void TransitLijsten::Hertaal()
{
    // VulRijen resets the selection. The same events are laid out again, so the saved index is put
    // back if it still falls within the list.
    const int selectie = geselecteerd_;
    VulRijen();
    if (selectie >= 0 && selectie < transities_->count()) SetGeselecteerdeTransitIndex(selectie);
    emit tekstenChanged();
    emit statusTekstChanged();
    emit leegTekstenChanged();
}

std::vector<std::string> TransitLijsten::Afkortingen() const
{
    return Samen(
        {&afkortingen_.Transities, &afkortingen_.Staties, &afkortingen_.Ingressen, &afkortingen_.Huisovergangen});
}

QString TransitLijsten::TransitiesLeegTekst() const
{
    // Looks at the full run alone: a recalculation of the house ingresses does not blank this
    // text.
    if (berekening_.IsBezig()) return {};
    if (status_.IsReden()) return StatusTekst();
    return uitslag_ ? QTekst(Teksten().TransitsGeenAspecten()) : QString();
}

QString TransitLijsten::IngressenLeegTekst() const
{
    if (berekening_.IsBezig()) return {};
    // Without results this list says the same as the aspects: the reason in the status, or
    // nothing.
    if (!uitslag_) return TransitiesLeegTekst();
    return QTekst(Teksten().TransitsGeenTekenovergangen());
}

QString TransitLijsten::HuisovergangenLeegTekst() const
{
    // Either task can fill this list, so both must be idle. The house error comes before the check
    // on uitslag_, since it can exist beside a successful full run.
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
    // Progress reports that give the same text send no signal.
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
    // An index outside the rows means no selection: with 5 rows, both 5 and -7 become -1.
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
        // The position is counted in the order of LedenVan, the same order as HuissysteemNamen, so
        // it fits the names shown.
        if (lid.Waarde == huisSysteem_) return i;
        ++i;
    }
    return -1;
}

void TransitLijsten::SetGekozenHuissysteemIndex(int index)
{
    const auto leden = LedenVan<HouseSystem>();
    // An index outside the enumeration, such as -1 for no choice, leaves the house system as it
    // is.
    if (index < 0 || index >= static_cast<int>(leden.size())) return;
    SetGekozenHuissysteem(leden[static_cast<std::size_t>(index)].Waarde);
}

void TransitLijsten::SetGekozenHuissysteem(HouseSystem systeem)
{
    // Setting the same system again sends no signal, so nothing that listens starts work for it.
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
            // Texts that fit their width line up: 20 + 1 + 14 + 1 puts the first sign symbol after
            // 36 characters. The last name is not padded.
            QString regel = Uitgevuld(r.DatumTijd, 20) + QLatin1Char(' ') + Uitgevuld(r.PuntLabel, 14) +
                            QLatin1Char(' ') + r.VanTekenSymbool + QLatin1Char(' ') + Uitgevuld(r.VanTekenNaam, 12) +
                            QStringLiteral(" \u2192 ") + r.NaarTekenSymbool + QLatin1Char(' ') + r.NaarTekenNaam;
            // The direction is added only when there is one, so other lines do not end in blanks.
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
        // Every other tab number ends up here. The aspect starts after 20 + 1 + 22 + 1 = 44
        // characters and the radix label after 63; the stations are not copied.
        for (const TransitRij& r : Transities())
            regels.push_back(Uitgevuld(r.DatumTijd, 20) + QLatin1Char(' ') + Uitgevuld(r.TransietLabel, 22) +
                             QLatin1Char(' ') + Uitgevuld(r.AspectLabel, 18) + QLatin1Char(' ') + r.RadixLabel);
    }
    // There is no line break after the last row, and an empty list gives an empty text.
    return regels.join(QLatin1Char('\n'));
}

} // namespace vdv
