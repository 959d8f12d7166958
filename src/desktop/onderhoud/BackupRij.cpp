/*
 * Turns one backup into the texts of a list row: local time, size and reason. The texts are made
 * once, in the constructor, with the strings passed in.
 */
#include "desktop/onderhoud/BackupRij.h"

#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/BytesTekst.h"
#include "desktop/kit/QtTekst.h"
#include "localization/IAppStrings.h"

namespace vdv {

// The texts read the member Bestand, as the parameter has been moved from; Bestand must therefore
// stay declared before them in the class.
BackupRij::BackupRij(BackupBestand bestand, const IAppStrings& teksten)
    : Bestand(std::move(bestand)), Tijdstip(TijdstipTekst(Bestand.Tijdstip)),
      Grootte(BytesTekst(Bestand.GrootteBytes, teksten)), Reden(RedenTekst(Bestand.Reden, teksten))
{
    if (Bestand.VanBeschadigdeDatabase)
        Reden = QTekst(FormatteerTekst(teksten.BackupRedenBeschadigdFormaat(), StdTekst(Reden)));
}

// At UTC+1, 2024-01-31 23:30 universal time shows as 2024-02-01 00:30:00, so the day can differ
// from the one in the name.
QString BackupRij::TijdstipTekst(DateTime tijdstip)
{
    // The backup's name holds universal time; the user reads the clock of the machine.
    return QTekst(FormatteerDatum(tijdstip.ToLocalTime(), "yyyy-MM-dd  HH:mm:ss", Cultuur::Invariant()));
}

QString BackupRij::RedenTekst(BackupReden reden, const IAppStrings& teksten)
{
    switch (reden) {
    case BackupReden::Handmatig:
        return QTekst(teksten.BackupRedenHandmatig());
    case BackupReden::BijAfsluiten:
        return QTekst(teksten.BackupRedenBijAfsluiten());
    case BackupReden::Dagelijks:
        return QTekst(teksten.BackupRedenDagelijks());
    case BackupReden::VoorMigratie:
        return QTekst(teksten.BackupRedenVoorUpdate());
    case BackupReden::VoorHerstel:
        return QTekst(teksten.BackupRedenVoorHerstel());
    case BackupReden::VoorImport:
        return QTekst(teksten.BackupRedenVoorImport());
    }
    // Reached only by a value without a case above.
    return QTekst(NaamOfGetal(reden));
}

} // namespace vdv
