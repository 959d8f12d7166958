/*
 * Builds a function that runs the save picker and the CSV writer as one background step and hands
 * the outcome to klaar. An exception that escapes the step, such as a cancellation thrown by the
 * writer, reaches klaar as a failed CsvUitkomst.
 */
#include "desktop/diensten/CsvExport.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/diensten/CsvBestandSchrijver.h"
#include "localization/LocalizationService.h"

namespace vdv {

CsvExport MaakCsvExport(std::shared_ptr<IPlatformService> platform, std::shared_ptr<ISternwaldLogger> logger,
                        AchtergrondStappen& stappen)
{
    return [platform = std::move(platform), logger = NullSternwaldLogger::OfNull(std::move(logger)),
            &stappen](QString naam, QString tekst, std::function<void(CsvUitkomst)> klaar) {
        // The texts are converted and copied into the closure here, so the step does not depend on
        // the caller's strings.
        stappen.Voer<CsvUitkomst>(
            [platform, logger, naam = naam.toStdString(), tekst = tekst.toStdString()](std::stop_token ct) {
                const std::string titel(LocalizationService::Instance().Strings().LabelExporteerCsv());
                return CsvBestandSchrijver::SchrijfNaarKeuze(
                    [&] { return platform->PickSaveFile(titel, naam, {"csv"}); }, tekst, *logger, ct);
            },
            [klaar](CsvUitkomst u) { klaar(std::move(u)); },
            [klaar](std::exception_ptr fout) { klaar(CsvUitkomst::Mislukt(std::move(fout))); });
    };
}

} // namespace vdv
