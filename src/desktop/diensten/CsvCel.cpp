/*
 * Decides whether a cell needs an apostrophe or quotes and builds it accordingly.
 */
#include "desktop/diensten/CsvCel.h"

namespace vdv {

bool CsvCel::BegintMetFormuleteken(std::string_view tekst) noexcept
{
    if (tekst.empty()) return false;
    switch (tekst.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\n':
    case '\r':
        return true;
    default:
        return false;
    }
}

std::string CsvCel::Veilig(std::optional<std::string_view> tekst, char scheiding)
{
    if (!tekst || tekst->empty()) return {};
    std::string cel;
    // The apostrophe goes in before the quoting, so it ends up inside the quotes: with separator ;
    // the text =A1;"x" becomes "'=A1;""x""".
    if (BegintMetFormuleteken(*tekst)) cel += '\'';
    cel += *tekst;
    if (cel.find_first_of(std::string{scheiding, '"', '\n', '\r'}) == std::string::npos) return cel;
    std::string gequoot = "\"";
    for (const char c : cel) {
        if (c == '"') gequoot += '"';
        gequoot += c;
    }
    gequoot += '"';
    return gequoot;
}

} // namespace vdv
