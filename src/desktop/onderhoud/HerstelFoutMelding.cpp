/*
 * Rethrows the stored exception to learn its type, which an exception_ptr does not reveal
 * otherwise; `fout` must therefore hold one. Types other than the failed safety copy fall through
 * to the general text.
 */
#include "desktop/onderhoud/HerstelFoutMelding.h"

#include "desktop/kit/FoutTekst.h"
#include "services/backup/BackupService.h"

namespace vdv {

std::string HerstelFoutMelding::Voor(const IAppStrings& teksten, const std::exception_ptr& fout)
{
    try {
        std::rethrow_exception(fout);
    } catch (const VeiligheidsBackupMisluktFout&) {
        return std::string(teksten.BackupMeldingVeiligheidsBackupMislukt());
    } catch (...) {
    }
    return std::string(teksten.BackupMeldingHerstelMislukt()) + "\n" + FoutTekst::Van(fout).In(teksten);
}

} // namespace vdv
