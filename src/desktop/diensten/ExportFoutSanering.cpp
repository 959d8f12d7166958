/*
 * Turns an exception into one line, "type: message", with the given path cut down to its file
 * name. TypeNaam rethrows the exception to reach its type, so fout must not be null.
 */
#include "desktop/diensten/ExportFoutSanering.h"

#include "core/base/FoutBericht.h"
#include "desktop/kit/QtTekst.h"
#include "services/settings/FoutTypeNaam.h"

#include <QString>
#include <filesystem>

namespace vdv {

std::string ExportFoutSanering::TypeNaam(const std::exception_ptr& fout)
{
    std::string naam;
    try {
        std::rethrow_exception(fout);
    } catch (const std::exception& e) {
        naam = FoutTypeNaam(e);
    } catch (...) {
        return "Fout";
    }
    // Drop namespaces and template arguments: "std::filesystem::__cxx11::filesystem_error".
    if (const auto haak = naam.find('<'); haak != std::string::npos) naam.erase(haak);
    // Template arguments had to go first, or the last "::" could lie inside them: "a::B<c::D>"
    // becomes "a::B" and then "B", not "D>".
    if (const auto scheiding = naam.rfind("::"); scheiding != std::string::npos) naam.erase(0, scheiding + 2);
    return naam;
}

std::string ExportFoutSanering::SaneerExportFoutBericht(const std::exception_ptr& fout, std::string_view pad)
{
    QString bericht = QString::fromStdString(FoutBericht(fout));
    if (!pad.empty()) {
        const std::string naam = std::filesystem::path(pad).filename().string();
        bericht.replace(QTekst(pad), QString::fromStdString(naam), Qt::CaseInsensitive);
    }
    return TypeNaam(fout) + ": " + bericht.toStdString();
}

} // namespace vdv
