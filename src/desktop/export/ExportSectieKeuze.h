#pragma once

// One row of the list of sections on the transits export: a kind of list, its name in the
// language of the moment the row was made, and whether it goes into the document.

#include "desktop/rapport/TransitsExportModus.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class ExportSectieKeuze : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A section row comes from the transits export.")
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool geselecteerd READ Geselecteerd WRITE SetGeselecteerd NOTIFY geselecteerdChanged)

public:
    ExportSectieKeuze(TransitsExportModus type, QString naam, QObject* ouder = nullptr)
        : QObject(ouder), type_(type), naam_(std::move(naam))
    {
    }

    TransitsExportModus Type() const noexcept { return type_; }
    QString Naam() const { return naam_; }
    bool Geselecteerd() const noexcept { return geselecteerd_; }
    // The same value changes nothing and tells nobody.
    void SetGeselecteerd(bool ja)
    {
        if (ja == geselecteerd_) return;
        geselecteerd_ = ja;
        emit geselecteerdChanged();
    }

signals:
    void geselecteerdChanged();

private:
    TransitsExportModus type_;
    QString naam_;
    bool geselecteerd_ = false;
};

} // namespace vdv
