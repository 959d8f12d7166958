#pragma once

// The user's backup choices, the moments of the last automatic backups, and an automatic
// backup that failed and was not yet told.

#include "core/enums/BackupReden.h"
#include "core/serialization/JsonVelden.h"
#include "core/settings/Begrensd.h"
#include "core/time/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vdv {

// An automatic backup (at exit or the daily one) that was not made, kept until the next
// start has told the user: why it was made, when (UTC), in which folder, and the system's
// error number (0 when the failure had none).
class MisluktAutomatischeBackup {
public:
    BackupReden Reden = BackupReden::BijAfsluiten;
    DateTime TijdstipUtc;
    std::string Map;
    std::int32_t SysteemCode = 0;

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(Reden);
        VDV_JSON_VELD(TijdstipUtc);
        VDV_JSON_VELD(Map);
        VDV_JSON_VELD(SysteemCode);
    }
};

class BackupInstellingen {
public:
    // Folder chosen by the user; unset or empty: the platform's default backup folder.
    std::optional<std::string> AangepasteLocatie;
    Begrensd<std::int32_t, 1, 3650> BewaarDagen = 30; // retention in days, at most ten years
    bool BackupBijAfsluiten = true;
    bool DagelijkseBackup = true;
    std::optional<DateTime> LaatsteDagelijkse;                   // local date and time of the last daily backup
    std::optional<DateTime> LaatsteAutomatischeBackupUtc;        // universal time of the last automatic backup
    std::optional<MisluktAutomatischeBackup> MisluktAutomatisch; // not yet told at a start

    // A daily backup is due when daily backups are on and none was made on the local
    // calendar day of `lokaalNu` or later.
    bool DagelijkseBackupNodig(DateTime lokaalNu) const noexcept
    {
        if (!DagelijkseBackup) return false;
        return !LaatsteDagelijkse || LaatsteDagelijkse->Date() < lokaalNu.Date();
    }

    static constexpr json::RecordSoort JsonSoort = json::RecordSoort::LidVoorLid;
    template <class Zelf, class V> static void BezoekVelden(Zelf& r, V& v)
    {
        VDV_JSON_VELD(AangepasteLocatie);
        VDV_JSON_VELD(BewaarDagen);
        VDV_JSON_VELD(BackupBijAfsluiten);
        VDV_JSON_VELD(DagelijkseBackup);
        VDV_JSON_VELD(LaatsteDagelijkse);
        VDV_JSON_VELD(LaatsteAutomatischeBackupUtc);
        VDV_JSON_VELD(MisluktAutomatisch);
    }
};

} // namespace vdv
