#pragma once

// The form columns of a table: the sentence count, emphasis span and colon each key takes.

#include "Tabellen.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vdv::duidingtabellen {

// A sentence count: "3" is {3, 3}, "1-2" is {1, 2}.
struct ZinBereik {
    int Min = 1;
    int Max = 1;
};

std::optional<ZinBereik> LeesZinBereik(std::string_view waarde);

// What is wrong with the form columns of a table (the values of the keys and their counts).
std::vector<Melding> ControleerVormen(const Tabel& tabel);

} // namespace vdv::duidingtabellen
