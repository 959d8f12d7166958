#pragma once

// The lot engine: the table of Arabic lots with their formula per tradition, and the
// lot sum that every lot-like computation of the system uses (the lots of fortune and
// spirit of each chart, the almuten figuris, zodiacal releasing, circumambulation,
// composite angles, horary lots). The table is built once, on first use, and never
// changes, so any thread may read it.

#include "core/enums/ArabischLotSoort.h"
#include "core/enums/LotTraditie.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "services/klassiek/LotDefinitie.h"
#include "services/klassiek/LotUitkomst.h"

#include <optional>
#include <span>
#include <vector>

namespace vdv {

class LotFormules {
public:
    LotFormules() = delete;

    // (basis + plus - min) reduced to [0, 360); NaN when an input is not finite.
    static double Bereken(double basis, double plus, double min) noexcept;

    // All 23 rows in table order; a lot's first row is its fallback formula.
    static const std::vector<LotDefinitie>& Tabel();

    // The rows of one lot by tradition value (equal traditions in table order); empty
    // for a lot without rows.
    static std::vector<LotDefinitie> DefinitiesVoor(ArabischLotSoort lot);

    // The row of the lot in that tradition, else the lot's first row. A lot without
    // rows (Onbekend, an undeclared value) is an OngeldigeBewerkingFout.
    static const LotDefinitie& ZoekDefinitie(ArabischLotSoort lot, LotTraditie traditie);

    // The lot for a chart; none when a term the formula needs is missing (a point, a
    // cusp, the ruler of a cusp) or the sum is not finite. `ascendant` stands for the
    // term Asc; `isDag` chooses the day or night formula.
    static std::optional<LotUitkomst> BerekenUitkomst(ArabischLotSoort lot, LotTraditie traditie,
                                                      std::span<const PuntPositie> posities,
                                                      std::span<const HuisCusp> huizen, bool isDag, double ascendant);
};

} // namespace vdv
