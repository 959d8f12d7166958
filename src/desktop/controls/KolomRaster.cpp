/*
 * Places child items side by side in columns. Schik gets the widths from Breedtes, tells each
 * column whether it gave way, and then positions the children by their attached column and span.
 * It runs again when a column definition, a child's attached values or the grid's size changes,
 * and when a child or column is added. The columns are held as plain pointers, which leave the
 * list when their object is destroyed.
 */
#include "desktop/controls/KolomRaster.h"

#include <QQmlEngine>
#include <algorithm>
#include <cstddef>
#include <numeric>

namespace vdv {

void KolomRasterAttached::SetKolom(int kolom)
{
    // Schik turns this number into an unsigned index, so a negative one is stored as 0.
    kolom = std::max(kolom, 0);
    if (kolom == kolom_) return;
    kolom_ = kolom;
    emit kolomGewijzigd();
}

void KolomRasterAttached::SetOverspanning(int aantal)
{
    aantal = std::max(aantal, 1);
    if (aantal == overspanning_) return;
    overspanning_ = aantal;
    emit kolomGewijzigd();
}

KolomRaster::KolomRaster(QQuickItem* ouder) : QQuickItem(ouder) {}

int KolomRaster::OverspanningVan(const QObject* item)
{
    // With false no attached object is made for a child that has none; such a child counts as
    // column 0 with a span of 1.
    auto* a = qobject_cast<KolomRasterAttached*>(qmlAttachedPropertiesObject<KolomRaster>(item, false));
    return a ? a->Overspanning() : 1;
}

int KolomRaster::KolomVan(const QObject* item)
{
    auto* a = qobject_cast<KolomRasterAttached*>(qmlAttachedPropertiesObject<KolomRaster>(item, false));
    return a ? a->Kolom() : 0;
}

QQmlListProperty<KolomDefinitie> KolomRaster::Kolommen()
{
    return QQmlListProperty<KolomDefinitie>(this, nullptr, &KolomRaster::Voeg, &KolomRaster::Aantal, &KolomRaster::Op,
                                            &KolomRaster::Wis);
}

void KolomRaster::VoegKolomToe(KolomDefinitie* kolom)
{
    if (!kolom) return;
    definities_.push_back(kolom);
    connect(kolom, &KolomDefinitie::gewijzigd, this, &KolomRaster::Schik);
    // By the time `destroyed` arrives the column part of the object is gone, so the pointer is
    // only compared. It must leave the list before Schik reads the columns.
    connect(kolom, &QObject::destroyed, this, [this, kolom] {
        std::erase(definities_, kolom);
        Schik();
    });
    Schik();
    emit kolommenGewijzigd();
}

void KolomRaster::Voeg(QQmlListProperty<KolomDefinitie>* lijst, KolomDefinitie* kolom)
{
    static_cast<KolomRaster*>(lijst->object)->VoegKolomToe(kolom);
}

qsizetype KolomRaster::Aantal(QQmlListProperty<KolomDefinitie>* lijst)
{
    return static_cast<qsizetype>(static_cast<KolomRaster*>(lijst->object)->definities_.size());
}

KolomDefinitie* KolomRaster::Op(QQmlListProperty<KolomDefinitie>* lijst, qsizetype index)
{
    const auto& d = static_cast<KolomRaster*>(lijst->object)->definities_;
    return index >= 0 && index < static_cast<qsizetype>(d.size()) ? d[static_cast<std::size_t>(index)] : nullptr;
}

void KolomRaster::Wis(QQmlListProperty<KolomDefinitie>* lijst)
{
    auto* raster = static_cast<KolomRaster*>(lijst->object);
    // Without this a column taken from the list would still start a layout at each change.
    for (KolomDefinitie* k : raster->definities_) disconnect(k, nullptr, raster, nullptr);
    raster->definities_.clear();
    raster->Schik();
    emit raster->kolommenGewijzigd();
}

namespace {

// The widths with the columns marked in `weg` at 0.
std::vector<double> Verdeel(std::span<KolomDefinitie* const> kolommen, double totaal, const std::vector<bool>& weg)
{
    std::vector<double> b(kolommen.size(), 0.0);
    double rest = std::max(totaal, 0.0);
    std::vector<std::size_t> sterren;
    for (std::size_t i = 0; i < kolommen.size(); ++i) {
        const KolomDefinitie& k = *kolommen[i];
        if (weg[i]) continue;
        if (k.IsSter()) {
            sterren.push_back(i);
        } else {
            // Pixel columns do not shrink: when together they exceed the total, the proportional
            // ones fall to their minimum and the row runs past the right edge.
            b[i] = std::max(k.Breedte(), k.Minimum());
            rest -= b[i];
        }
    }
    rest = std::max(rest, 0.0);
    // A share below its column's minimum is fixed at the minimum and taken off the room
    // of the others, until every remaining share fits.
    std::vector<bool> vast(kolommen.size(), false);
    // Two columns of one share each in 300 pixels, the first with a minimum of 200: the first pass
    // gives 150 and 150 and fixes the first at 200, the second pass gives the other 100. Each
    // repeat has fixed at least one more column, so the loop ends.
    for (bool opnieuw = true; opnieuw;) {
        opnieuw = false;
        double gewicht = 0.0, ruimte = rest;
        for (std::size_t i : sterren) {
            if (vast[i]) {
                ruimte -= b[i];
            } else {
                gewicht += kolommen[i]->Breedte();
            }
        }
        ruimte = std::max(ruimte, 0.0);
        for (std::size_t i : sterren) {
            if (vast[i]) continue;
            // When the free columns' shares add up to 0 they get no width, which also avoids
            // dividing by zero.
            b[i] = gewicht > 0 ? ruimte * kolommen[i]->Breedte() / gewicht : 0.0;
            if (b[i] < kolommen[i]->Minimum()) {
                b[i] = kolommen[i]->Minimum();
                vast[i] = true;
                opnieuw = true;
            }
        }
    }
    return b;
}

} // namespace

// Starts from all columns present at each call, so one that gave way returns once there is room.
// Take a column of one share, legible from 300, its 6 pixel splitter and a second column of one
// share, in 500 pixels: the first gets 247, so it and the splitter go to 0 and the other takes all
// 500.
std::vector<double> KolomRaster::Breedtes(std::span<KolomDefinitie* const> kolommen, double totaal,
                                          std::vector<bool>* geweken)
{
    const std::size_t n = kolommen.size();
    std::vector<bool> weg(n, false);
    std::vector<double> b = Verdeel(kolommen, totaal, weg);
    // Each round takes away the columns that are left too narrow, with what belongs to them;
    // what is left then has more room, so the rounds end.
    for (bool opnieuw = true; opnieuw;) {
        opnieuw = false;
        for (std::size_t i = 0; i < n; ++i) {
            // A whole round judges by the same widths, so two columns that are both too narrow go
            // together, even if one would have fitted after the other left.
            if (weg[i] || kolommen[i]->Leesbaar() <= 0.0 || b[i] >= kolommen[i]->Leesbaar()) continue;
            weg[i] = true;
            for (std::size_t j = 0; j < n; ++j)
                if (kolommen[j]->HoortBij() == static_cast<int>(i)) weg[j] = true;
            opnieuw = true;
        }
        if (opnieuw) b = Verdeel(kolommen, totaal, weg);
    }
    if (geweken) *geweken = weg;
    return b;
}

double KolomRaster::kolomBreedte(int kolom) const
{
    const auto b = ActueleBreedtes();
    return kolom >= 0 && kolom < static_cast<int>(b.size()) ? b[static_cast<std::size_t>(kolom)] : 0.0;
}

void KolomRaster::Schik()
{
    std::vector<bool> geweken;
    const auto b = Breedtes(definities_, width(), &geweken);
    for (std::size_t i = 0; i < definities_.size(); ++i) definities_[i]->ZetGeweken(geweken[i]);
    std::vector<double> links(b.size(), 0.0);
    // Left edges are running sums: widths 100, 6 and 200 start at 0, 100 and 106.
    for (std::size_t i = 1; i < b.size(); ++i) links[i] = links[i - 1] + b[i - 1];
    for (QQuickItem* kind : childItems()) {
        const auto k = static_cast<std::size_t>(KolomVan(kind));
        // A child whose column does not exist is shrunk to nothing; without any columns that holds
        // for every child.
        if (k >= b.size()) {
            kind->setSize(QSizeF(0, 0));
            continue;
        }
        // A span stops at the last column: column 1 with a span of 5 in a grid of three covers
        // columns 1 and 2.
        const std::size_t tot = std::min(b.size(), k + static_cast<std::size_t>(OverspanningVan(kind)));
        double breedte = 0.0;
        for (std::size_t i = k; i < tot; ++i) breedte += b[i];
        kind->setPosition(QPointF(links[k], 0));
        kind->setSize(QSizeF(breedte, height()));
    }
}

void KolomRaster::VolgKind(QQuickItem* kind)
{
    // Here true does create the attached object, so there is a signal to follow when a column is
    // assigned later. A child can pass here twice, on being added and on completion; the unique
    // connection keeps that to one layout per change.
    if (auto* a = qobject_cast<KolomRasterAttached*>(qmlAttachedPropertiesObject<KolomRaster>(kind, true)))
        connect(a, &KolomRasterAttached::kolomGewijzigd, this, &KolomRaster::Schik, Qt::UniqueConnection);
}

void KolomRaster::geometryChange(const QRectF& nieuw, const QRectF& oud)
{
    QQuickItem::geometryChange(nieuw, oud);
    // Children are placed relative to the grid, so a mere move needs no layout.
    if (nieuw.size() != oud.size()) Schik();
}

void KolomRaster::itemChange(ItemChange wijziging, const ItemChangeData& waarde)
{
    QQuickItem::itemChange(wijziging, waarde);
    if (wijziging == ItemChildAddedChange) {
        VolgKind(waarde.item);
        Schik();
    }
}

void KolomRaster::componentComplete()
{
    QQuickItem::componentComplete();
    for (QQuickItem* kind : childItems()) VolgKind(kind);
    Schik();
}

} // namespace vdv
