#pragma once

// One backup in the lists of the backup dialog and the repair window: when it was made
// (local time, "yyyy-MM-dd  HH:mm:ss"), its size in bytes as every size is shown
// (BytesTekst: "1.234.567 B", "1 234 567 o"), and why it was made in the user's language,
// marked when it was copied from a damaged database.

#include "core/settings/BackupBestand.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class IAppStrings;

class BackupRij {
    Q_GADGET
    QML_VALUE_TYPE(backupRij)
    Q_PROPERTY(QString tijdstip MEMBER Tijdstip CONSTANT)
    Q_PROPERTY(QString grootte MEMBER Grootte CONSTANT)
    Q_PROPERTY(QString reden MEMBER Reden CONSTANT)
    // The three as one line, the row's accessible name.
    Q_PROPERTY(QString omschrijving READ Omschrijving CONSTANT)

public:
    BackupRij() = default;
    BackupRij(BackupBestand bestand, const IAppStrings& teksten);

    static QString TijdstipTekst(DateTime tijdstip);
    static QString RedenTekst(BackupReden reden, const IAppStrings& teksten);

    QString Omschrijving() const { return Tijdstip + QStringLiteral(", ") + Grootte + QStringLiteral(", ") + Reden; }

    BackupBestand Bestand;
    QString Tijdstip;
    QString Grootte;
    QString Reden;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::BackupRij)
