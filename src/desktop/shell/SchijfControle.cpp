/*
 * Picks the disk to warn about from paths and query functions the caller passes in, so the
 * decision itself reads neither disk nor clock.
 */
#include "desktop/shell/SchijfControle.h"

#include <QString>
#include <vector>

namespace vdv {

bool SchijfControle::VandaagAlGewaarschuwd(const std::optional<DateTime>& laatsteUtc, const DateTime& nuUtc)
{
    // Compares whole dates, not elapsed time: 23:59 and 00:01 the next day differ, so a new
    // warning may follow two minutes later.
    return laatsteUtc.has_value() && laatsteUtc->Date().Ticks() == nuUtc.Date().Ticks();
}

std::optional<SchijfControle::Waarschuwing> SchijfControle::Bepaal(const std::string& databasePad,
                                                                   const std::string& logPad,
                                                                   const VrijeRuimteFunctie& vrijeRuimte,
                                                                   const RootFunctie& root)
{
    std::vector<std::string> paden{databasePad};
    const std::string logRoot = root(logPad);
    if (!logRoot.empty() &&
        QString::fromStdString(logRoot).compare(QString::fromStdString(root(databasePad)), Qt::CaseInsensitive) != 0) {
        paden.push_back(logPad);
    }
    std::optional<Waarschuwing> kleinste;
    for (const auto& pad : paden) {
        const auto vrij = vrijeRuimte(pad);
        // A failed query is skipped, not counted as zero bytes free, so an unreadable disk gives
        // no warning.
        if (!vrij || *vrij > Grens) continue;
        if (!kleinste || *vrij < kleinste->VrijeBytes) kleinste = Waarschuwing{*vrij, pad};
    }
    return kleinste;
}

std::string SchijfControle::LogRegel(const Waarschuwing& w, const RootFunctie& root)
{
    // Integer division rounds down: 104'857'600 bytes gives 100, one byte less gives 99.
    return "[Schijf] Weinig ruimte: " + std::to_string(w.VrijeBytes / 1'048'576) + " MB vrij op " + root(w.Pad);
}

} // namespace vdv
