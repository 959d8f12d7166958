/*
 * Fills one of two sentence patterns with the local time of the failed backup and its reason.
 */
#include "desktop/onderhoud/MisluktAutomatischeBackupMelding.h"

#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/OpslaanFoutTekst.h"

namespace vdv {

std::string MisluktAutomatischeBackupMelding::Tekst(const MisluktAutomatischeBackup& m, const IAppStrings& t)
{
    const std::string wanneer = DatumOpmaak::DatumTijd(m.TijdstipUtc.ToLocalTime(), false, Cultuur::Huidig());
    // Code 0 means there is no system reason to translate, so the text points to the log file.
    const std::string waarom =
        m.SysteemCode != 0 ? OpslaanFoutTekst::Reden(m.SysteemCode, t) : std::string(t.BackupRedenZieLogboek());
    // Any reason other than Dagelijks gets the exit wording.
    const auto patroon =
        m.Reden == BackupReden::Dagelijks ? t.BackupDagelijksMisluktMelding() : t.BackupAfsluitenMisluktMelding();
    return FormatteerTekst(patroon, wanneer, waarom);
}

} // namespace vdv
