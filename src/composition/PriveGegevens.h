#pragma once

// Once per start, before the database is opened: the folders that hold the user's data
// (the database's folder, the backups, the settings and the log) and this program's files
// in them are made accessible to the user alone, as the program now creates them. Older
// versions made them readable for everyone who could reach the home folder. One log line
// says what was tightened; nothing is logged when everything already was private.
//
// A backup location the user chose keeps its own folder mode: only the backups in it are
// tightened.

#include "composition/ServiceContainer.h"
#include "core/bestanden/PriveOpslag.h"

#include <string>

namespace vdv {

class PriveGegevens {
public:
    PriveGegevens() = delete;

    // `logMap` is the folder of the log file (empty: none). Never throws: a folder that
    // cannot be read is left as it is.
    static PriveOpslag::Aanscherping ScherpAan(ServiceContainer& diensten, const std::string& logMap);
};

} // namespace vdv
