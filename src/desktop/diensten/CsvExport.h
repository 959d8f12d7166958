#pragma once

// The CSV export of a screen: the platform's save picker titled "Exporteer CSV" (in the
// interface language) with the suggested name and the extension "csv", then the writer
// (CsvBestandSchrijver), both on the worker pool; `klaar` hears on the user-interface
// thread how it went (CsvUitkomst: where it was written, nothing for a cancelled picker, or
// the failure, which the writer logs).

#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/diensten/CsvUitkomst.h"
#include "desktop/kit/AchtergrondStappen.h"

#include <QString>
#include <functional>
#include <memory>

namespace vdv {

using CsvExport = std::function<void(QString naam, QString tekst, std::function<void(CsvUitkomst)> klaar)>;

// The steps must outlive the export (the window's do); a null logger logs nothing.
CsvExport MaakCsvExport(std::shared_ptr<IPlatformService> platform, std::shared_ptr<ISternwaldLogger> logger,
                        AchtergrondStappen& stappen);

} // namespace vdv
