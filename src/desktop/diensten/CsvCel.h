#pragma once

// One cell of a CSV export as it must stand in the file. A spreadsheet treats a cell
// that begins with "=", "+", "-", "@", a tab, a line feed or a carriage return as a
// formula, so such a cell gets an apostrophe in front (a negative number too: "'-5");
// a cell holding the separator, a double quote or a line break is then quoted, with its
// double quotes doubled. Vertical tab and form feed start no formula.

#include <optional>
#include <string>
#include <string_view>

namespace vdv {

class CsvCel {
public:
    CsvCel() = delete;

    // False for an empty text.
    static bool BegintMetFormuleteken(std::string_view tekst) noexcept;

    // An absent or empty text is the empty cell.
    static std::string Veilig(std::optional<std::string_view> tekst, char scheiding);
};

} // namespace vdv
