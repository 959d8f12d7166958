#pragma once

// A file the user chose could not be written. It names the chosen path (not the temporary
// file beside it) and the system's reason, as an errno value and as the kind a screen turns
// into a text of its own language; the message, for the log, is Dutch with the system's text.

#include "core/base/Fouten.h"

#include <string>

namespace vdv {

enum class OpslaanReden {
    GeenToegang,  // no permission to write there (EACCES, EPERM)
    AlleenLezen,  // a read-only file system (EROFS)
    SchijfVol,    // no room left, or the quota is used up (ENOSPC, EDQUOT, EFBIG)
    MapOntbreekt, // the folder is not there (ENOENT, ENOTDIR)
    IsMap,        // a folder stands where the file should be (EISDIR)
    NaamTeLang,   // the name or the path is too long (ENAMETOOLONG)
    Anders,       // any other error of the system
};

class BestandOpslaanFout : public IoFout {
public:
    BestandOpslaanFout(std::string pad, int systeemCode);

    const std::string& Pad() const noexcept { return pad_; }
    int SysteemCode() const noexcept { return code_; }
    OpslaanReden Reden() const noexcept { return RedenVan(code_); }

    static OpslaanReden RedenVan(int systeemCode) noexcept;

private:
    std::string pad_;
    int code_;
};

} // namespace vdv
