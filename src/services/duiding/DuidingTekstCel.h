#pragma once

// The cells of the interpretation text tables, compiled into the program from the files of
// data/interpretation/ (the build generates the definition). Nothing is read at run time.

#include "services/duiding/DuidingTabelSleutels.h"

#include <functional>
#include <string_view>

namespace vdv {

// The text of cell `index` (DuidingTabelSleutels gives the index of a key) in language `taal`
// (0 nl, 1 en, 2 de, 3 fr). `deel` 1 is the interpretation of a Sabian symbol; 0 its image and
// every other text. Empty when the table has no column for the language, the cell is not
// written yet or the index is outside the table.
std::string_view DuidingTekstCel(DuidingTabel tabel, int taal, int index, int deel = 0) noexcept;

// Where a reader of the tables takes its cells: DuidingTekstCel, or in a test a stand-in.
using DuidingCellen = std::function<std::string_view(DuidingTabel tabel, int taal, int index, int deel)>;

} // namespace vdv
