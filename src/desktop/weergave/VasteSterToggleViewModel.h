#pragma once

// One fixed star's check box in the chart settings panel, keyed by the star's ephemeris
// name.

#include "core/settings/VasteSterInstelling.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class VasteSterToggleViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("De rijen horen bij het instellingenpaneel.")
    Q_PROPERTY(QString naam READ naam CONSTANT)
    Q_PROPERTY(bool tonen READ tonen WRITE setTonen NOTIFY tonenChanged)

public:
    explicit VasteSterToggleViewModel(const VasteSterInstelling& ster, QObject* ouder = nullptr);

    const std::string& SwissEphNaam() const noexcept { return swissEphNaam_; }
    QString naam() const { return naam_; }
    bool tonen() const { return tonen_; }
    void setTonen(bool waarde);

signals:
    void tonenChanged();

private:
    std::string swissEphNaam_;
    QString naam_;
    bool tonen_;
};

} // namespace vdv
