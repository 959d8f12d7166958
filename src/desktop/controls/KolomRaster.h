#pragma once

// A grid of columns side by side, filling its own height: each child sits in the column
// its attached `KolomRaster.kolom` names (0 when not set) and takes that column's width.
// A child spans further columns with `KolomRaster.overspanning`.
// Pixel columns get their width (never less than their minimum); proportional columns
// share the room that is left by their weights, each at least its minimum.
//
//   KolomRaster {
//       kolommen: [ KolomDefinitie {}, KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels },
//                   KolomDefinitie { breedte: 280; eenheid: KolomDefinitie.Pixels; minimum: 200 } ]
//       ChartWheelControl { KolomRaster.kolom: 0 }
//       KolomSplitser { KolomRaster.kolom: 1 }
//       TabInhoud { KolomRaster.kolom: 2 }
//   }
//
// A KolomSplitser between two columns resizes them by dragging.
//
// A wheel beside tables gives way where it would no longer be legible: its column names the
// legible width and its splitter belongs to it,
//
//       kolommen: [ KolomDefinitie { leesbaar: Stijl.wielLeesbaar },
//                   KolomDefinitie { breedte: 4; eenheid: KolomDefinitie.Pixels; hoortBij: 0 },
//                   KolomDefinitie { minimum: 520 } ]
//
// so that in a small window the tables take the whole width.

#include "desktop/controls/KolomDefinitie.h"

#include <QPointer>
#include <QQmlListProperty>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <span>
#include <vector>

namespace vdv {

class KolomRasterAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(int kolom READ Kolom WRITE SetKolom NOTIFY kolomGewijzigd)
    // How many columns the child spans from its own, at least 1.
    Q_PROPERTY(int overspanning READ Overspanning WRITE SetOverspanning NOTIFY kolomGewijzigd)

public:
    explicit KolomRasterAttached(QObject* ouder) : QObject(ouder) {}
    int Kolom() const noexcept { return kolom_; }
    void SetKolom(int kolom);
    int Overspanning() const noexcept { return overspanning_; }
    void SetOverspanning(int aantal);

signals:
    void kolomGewijzigd();

private:
    int kolom_ = 0;
    int overspanning_ = 1;
};

class KolomRaster : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    QML_ATTACHED(vdv::KolomRasterAttached)
    Q_PROPERTY(QQmlListProperty<vdv::KolomDefinitie> kolommen READ Kolommen NOTIFY kolommenGewijzigd)

public:
    explicit KolomRaster(QQuickItem* ouder = nullptr);

    static KolomRasterAttached* qmlAttachedProperties(QObject* object) { return new KolomRasterAttached(object); }
    // The column of an item: its attached value, 0 when it has none.
    static int KolomVan(const QObject* item);
    // The number of columns an item spans: its attached value, 1 when it has none.
    static int OverspanningVan(const QObject* item);

    QQmlListProperty<KolomDefinitie> Kolommen();
    const std::vector<KolomDefinitie*>& Definities() const noexcept { return definities_; }
    void VoegKolomToe(KolomDefinitie* kolom);

    // The widths of the columns at the given total width: pixel columns first, then the
    // proportional ones by weight; every column at least its minimum. A column left less
    // than its legible width gives way (0, with the columns that belong to it); `geweken`,
    // when given, receives which did.
    static std::vector<double> Breedtes(std::span<KolomDefinitie* const> kolommen, double totaal,
                                        std::vector<bool>* geweken = nullptr);
    std::vector<double> ActueleBreedtes() const { return Breedtes(definities_, width()); }
    Q_INVOKABLE double kolomBreedte(int kolom) const;

    // Places the children now (also done after every change).
    void Schik();

signals:
    void kolommenGewijzigd();

protected:
    void geometryChange(const QRectF& nieuw, const QRectF& oud) override;
    void itemChange(ItemChange wijziging, const ItemChangeData& waarde) override;
    void componentComplete() override;

private:
    static void Voeg(QQmlListProperty<KolomDefinitie>* lijst, KolomDefinitie* kolom);
    static qsizetype Aantal(QQmlListProperty<KolomDefinitie>* lijst);
    static KolomDefinitie* Op(QQmlListProperty<KolomDefinitie>* lijst, qsizetype index);
    static void Wis(QQmlListProperty<KolomDefinitie>* lijst);
    void VolgKind(QQuickItem* kind);

    std::vector<KolomDefinitie*> definities_;
};

} // namespace vdv
