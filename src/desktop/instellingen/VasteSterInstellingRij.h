#pragma once

// One fixed star of the planet settings: its name as stored (not translated) and whether it
// is shown. The ephemeris name goes back unchanged.

#include "core/settings/VasteSterInstelling.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class VasteSterInstellingRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A row belongs to the planet settings.")
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool tonen READ Tonen WRITE SetTonen NOTIFY tonenChanged)

public:
    explicit VasteSterInstellingRij(VasteSterInstelling instelling, QObject* ouder = nullptr);

    QString Naam() const;
    bool Tonen() const noexcept { return instelling_.Tonen; }
    void SetTonen(bool waarde);
    VasteSterInstelling NaarInstelling() const { return instelling_; }

signals:
    void tonenChanged();

private:
    VasteSterInstelling instelling_;
};

} // namespace vdv
