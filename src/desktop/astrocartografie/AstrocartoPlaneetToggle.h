#pragma once

// One planet of the astrocartography screen's list: its name in the current language and
// whether its lines are shown. A change of either is announced (the screen filters its
// lines anew when one is switched).

#include "core/enums/AstroPoint.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class AstrocartoPlaneetToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A planet of the astrocartography screen's list.")
    Q_PROPERTY(QString naam READ Naam NOTIFY naamChanged)
    Q_PROPERTY(bool zichtbaar READ Zichtbaar WRITE SetZichtbaar NOTIFY zichtbaarChanged)

public:
    AstrocartoPlaneetToggle(AstroPoint punt, QString naam, bool zichtbaar, QObject* ouder = nullptr);

    AstroPoint Punt() const noexcept { return punt_; }
    QString Naam() const { return naam_; }
    void SetNaam(QString naam);
    bool Zichtbaar() const noexcept { return zichtbaar_; }
    void SetZichtbaar(bool zichtbaar);

signals:
    void naamChanged();
    void zichtbaarChanged();

private:
    AstroPoint punt_;
    QString naam_;
    bool zichtbaar_;
};

} // namespace vdv
