#pragma once

// Restores the two columns beside a splitter on a double-click. A layout gives the
// splitter its restore width as an attached value:
//
//   KolomSplitser { KolomRaster.kolom: 1; KolomSplitserHerstel.herstelenOp: 280 }
//
// Not a number (the default): nothing happens. Above 0: the column after the splitter gets
// that many pixels back and the column before it one proportional share. 0 or less: both
// columns get one proportional share each. The widths replace whatever the user dragged
// or the layout declared; the splitter's own column and the others keep theirs. A splitter
// that is not directly in a KolomRaster, or has no column on one side, changes nothing.

#include <QMetaObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <limits>

namespace vdv {

class KolomSplitserHerstel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("KolomSplitserHerstel is een bijgevoegde eigenschap.")
    QML_ATTACHED(vdv::KolomSplitserHerstel)
    Q_PROPERTY(double herstelenOp READ HerstelenOp WRITE SetHerstelenOp NOTIFY herstelenOpGewijzigd)

public:
    explicit KolomSplitserHerstel(QObject* element);

    static KolomSplitserHerstel* qmlAttachedProperties(QObject* element) { return new KolomSplitserHerstel(element); }
    // The behaviour of an element, made when `maak` asks for it.
    static KolomSplitserHerstel* Van(QObject* element, bool maak);

    double HerstelenOp() const noexcept { return herstelenOp_; }
    void SetHerstelenOp(double waarde);
    // Whether a double-click is listened to: only while the value is a number.
    bool IsGeabonneerd() const { return static_cast<bool>(abonnement_); }

signals:
    void herstelenOpGewijzigd();

private:
    void Herstel();

    QObject* element_;
    double herstelenOp_ = std::numeric_limits<double>::quiet_NaN();
    QMetaObject::Connection abonnement_;
};

} // namespace vdv
