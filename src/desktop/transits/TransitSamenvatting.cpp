/*
 * Searches for summary events in the background and keeps them as rows, from which a filtered list
 * grouped by day is derived for display. Laad clears the state and starts the search; partial
 * results are appended to rijen_, and the final result replaces them in OpUitslag. After new rows
 * or a filter change, HerbouwLijst makes items_ anew from rijen_, so changing the filter needs no
 * new search. The work function uses captured values and shared pointers, while the callbacks
 * update the members.
 */
#include "desktop/transits/TransitSamenvatting.h"

#include "core/base/IsGeannuleerd.h"
#include "core/calculation/TransitSamenvattingGroepering.h"
#include "core/models/technieken/HuisIngresGebeurtenisItem.h"
#include "core/models/technieken/RetourGebeurtenisItem.h"
#include "core/models/technieken/TransitNatalGebeurtenis.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/transits/SamenvattingItem.h"
#include "desktop/transits/TransitTekst.h"
#include "localization/transits/TransitSamenvattingOpmaak.h"
#include "services/levenslijn/TransitSamenvattingService.h"

#include <QLatin1Char>
#include <QStringList>

namespace vdv {

TransitSamenvatting::TransitSamenvatting(Bron bron, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : QObject(ouder), bron_(std::move(bron)), zoektocht_(uitvoerder)
{
    items_ = new WaardeLijst(this);
    // The busy state, its indicator and the empty text all depend on the task, so a change there
    // is passed on as gewijzigd.
    zoektocht_.ZetBezigGewijzigd([this](bool) { emit gewijzigd(); });
}

// Resets what a search produced but keeps the filter. It emits neither gewijzigd nor rijenChanged
// itself, so the caller has to signal the change.
void TransitSamenvatting::Wis()
{
    geladen_ = false;
    rijen_.clear();
    fout_.clear();
    items_->Wis();
}

void TransitSamenvatting::Invalideer()
{
    // A load for the old inputs must not fill the list under the new ones.
    zoektocht_.Annuleer();
    Wis();
    emit gewijzigd();
    emit rijenChanged();
}

// Leaves geladen_ false and the error empty, which makes LeegTekst fall through to WaaromNiets
// once the task is idle.
void TransitSamenvatting::LaadNiets()
{
    Wis();
    zoektocht_.Annuleer();
    emit gewijzigd();
}

void TransitSamenvatting::LaadMislukt(std::exception_ptr fout)
{
    Wis();
    zoektocht_.Annuleer();
    bron_.Logger->Fout("[Transits] Transitsamenvatting berekenen mislukt", fout);
    // Must follow Wis, which clears fout_.
    ZetFout(fout);
    emit gewijzigd();
}

void TransitSamenvatting::Laad(std::vector<PuntPositie> posities, TransitSamenvattingOpties opties,
                               const DateTime& vandaag)
{
    Wis();
    // The first function is the background work: it returns all events and passes on partial
    // results through meld. Failed phases are collected in u.Mislukt and so reach OpUitslag beside
    // the events that were found, whereas an exception ends in the last function, where a
    // cancelled search is ignored.
    zoektocht_.StartMetMeldingen<Uitslag, Gebeurtenissen>(
        [ephemeris = bron_.Ephemeris, logger = bron_.Logger, radix = bron_.Kaart, posities = std::move(posities),
         opties = std::move(opties)](std::stop_token ct, const std::function<void(Gebeurtenissen)>& meld) {
            Uitslag u;
            u.Alle = TransitSamenvattingService(ephemeris, logger)
                         .Bereken(
                             posities, *radix, opties, ct, [&meld](const Gebeurtenissen& g) { meld(g); }, &u.Mislukt);
            return u;
        },
        [this, vandaag](Gebeurtenissen deel) {
            for (const auto& g : deel) rijen_.push_back(BouwRij(*g, vandaag));
            HerbouwLijst();
            emit rijenChanged();
        },
        [this, vandaag](Uitslag u) { OpUitslag(u, vandaag); },
        [this](std::exception_ptr e) {
            if (IsGeannuleerd(e)) return;
            bron_.Logger->Fout("[Transits] Transitsamenvatting berekenen mislukt", e);
            ZetFout(e);
            emit gewijzigd();
        });
    emit gewijzigd();
}

void TransitSamenvatting::OpUitslag(const Uitslag& u, const DateTime& vandaag)
{
    // The whole list takes the place of what came phase by phase.
    rijen_.clear();
    rijen_.reserve(u.Alle.size());
    for (const auto& g : u.Alle) rijen_.push_back(BouwRij(*g, vandaag));
    geladen_ = true;
    // A phase that failed leaves the list incomplete: said, not hidden.
    if (!u.Mislukt.empty()) {
        std::string berichten;
        // The separator goes between messages only: "a" and "b" become "a; b".
        for (const std::string& m : u.Mislukt) berichten += (berichten.empty() ? "" : "; ") + m;
        bron_.Logger->Fout("[Transits] Transitsamenvatting berekenen mislukt: " + berichten);
        ZetFout(nullptr);
    }
    // Also emits gewijzigd, which announces geladen_ and fout_, so both must be set before this
    // call.
    HerbouwLijst();
    emit rijenChanged();
}

void TransitSamenvatting::ZetFout(const std::exception_ptr& fout)
{
    // The summary is computed anew after a language switch, so the line is written once.
    fout_ = FoutTekst::Van(fout, &IAppStrings::FoutTransitSamenvatting).Tekst();
}

// The order matters: the bucket follows from the wall clock in the chart's zone, and the time text
// needs both. The person's name is attached for three kinds of event only; otherwise it stays
// unset, and HerbouwLijst turns that into an empty text.
TransitSamenvattingRij TransitSamenvatting::BouwRij(const TransitSamenvattingGebeurtenis& g,
                                                    const DateTime& vandaag) const
{
    TransitSamenvattingRij r;
    r.Moment = g.Moment;
    r.MomentLokaal = bron_.Zone.NaarKaartTijd(g.Moment).Wandklok;
    r.Bucket = TransitSamenvattingGroepering::BepaalDagBucket(r.MomentLokaal, vandaag);
    r.Categorie = g.Categorie;
    r.Frase = TransitSamenvattingOpmaak::RijTekst(&g);
    r.TijdTekst = TransitSamenvattingOpmaak::TijdTekst(r.MomentLokaal, r.Bucket, DagGroepering::PerKalenderdag);
    if (g.Als<TransitNatalGebeurtenis>() || g.Als<HuisIngresGebeurtenisItem>() || g.Als<RetourGebeurtenisItem>())
        r.PersoonNaam = bron_.PersoonNaam;
    return r;
}

void TransitSamenvatting::HerbouwLijst()
{
    const auto groepen = TransitSamenvattingGroepering::GroepeerPerDag(
        TransitSamenvattingGroepering::FilterOpKeuze(rijen_, filter_), DagGroepering::PerKalenderdag);
    QList<QVariant> items;
    for (const TransitLijstItem& item : TransitSamenvattingGroepering::AlsLijst(groepen)) {
        SamenvattingItem uit;
        // AlsLijst gives one flat sequence of headings and rows. An item that is no heading must
        // be a row, or std::get throws.
        if (const auto* kop = std::get_if<TransitKopItem>(&item)) {
            uit.IsKop = true;
            uit.KopTekst = QTekst(TransitSamenvattingOpmaak::KopTekst(kop->Bucket, kop->EersteMomentLokaal,
                                                                      DagGroepering::PerKalenderdag));
        } else {
            const auto& rij = std::get<TransitSamenvattingRij>(item);
            uit.PersoonNaam = rij.PersoonNaam ? QTekst(*rij.PersoonNaam) : QString();
            uit.Frase = QTekst(rij.Frase);
            uit.TijdTekst = QTekst(rij.TijdTekst);
            uit.Kleur = SamenvattingItem::KleurVan(rij.Categorie == TransitCategorie::Maan);
        }
        items.push_back(QVariant::fromValue(uit));
    }
    items_->Vervang(std::move(items));
    emit gewijzigd();
}

QString TransitSamenvatting::FilterNaam() const
{
    return QTekst(NaamOfGetal(filter_));
}

// A name that matches no member is ignored and the current filter stays.
void TransitSamenvatting::SetFilterNaam(const QString& naam)
{
    if (const auto f = transittekst::LidMetNaam<TransitFilterKeuze>(naam)) SetFilter(*f);
}

void TransitSamenvatting::SetFilter(TransitFilterKeuze filter)
{
    if (filter == filter_) return;
    filter_ = filter;
    // Directly connected handlers run before the list is rebuilt and still find the old items.
    emit filterChanged();
    HerbouwLijst();
}

// The tests go by precedence: while busy or after an error there is no text, a finished search
// says that there are no events, and otherwise the reason is asked for, if a function was given.
QString TransitSamenvatting::LeegTekst() const
{
    if (Bezig() || !fout_.isEmpty()) return {};
    if (geladen_) return QTekst(LocalizedViewModel::Teksten().TransitsGeenGebeurtenissen());
    return bron_.WaaromNiets ? bron_.WaaromNiets() : QString();
}

// Taken from rijen_, so rows hidden by the filter count too.
std::vector<DateTimeOffset> TransitSamenvatting::Momenten() const
{
    std::vector<DateTimeOffset> momenten;
    for (const TransitSamenvattingRij& r : rijen_) momenten.push_back(r.Moment);
    return momenten;
}

// Built from the displayed items, so the copied text follows the filter.
QString TransitSamenvatting::KopieerTekst() const
{
    using transittekst::Uitgevuld;
    QStringList regels;
    for (const QVariant& v : items_->Items()) {
        const auto item = v.value<SamenvattingItem>();
        if (item.IsKop) {
            if (!regels.isEmpty()) regels.push_back(QString());
            regels.push_back(item.KopTekst);
        } else {
            // With a time of at most ten characters, the name or phrase starts in column 12, after
            // ten columns and one space.
            QString regel = Uitgevuld(item.TijdTekst, 10) + QLatin1Char(' ');
            if (!item.PersoonNaam.isEmpty()) regel += item.PersoonNaam + QStringLiteral("  ");
            regel += QTekst(TransitSamenvattingOpmaak::ZonderAstroGlyphs(item.Frase.toStdString()));
            regels.push_back(regel);
        }
    }
    return regels.join(QLatin1Char('\n'));
}

} // namespace vdv
