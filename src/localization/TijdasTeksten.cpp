#include "localization/TijdasTeksten.h"

#include "core/base/Fouten.h"

#include <string>

namespace vdv {

std::string_view TijdasTeksten::MaandKort(int maand, const IAppStrings& t)
{
    switch (maand) {
    case 1:
        return t.MaandKortJan();
    case 2:
        return t.MaandKortFeb();
    case 3:
        return t.MaandKortMrt();
    case 4:
        return t.MaandKortApr();
    case 5:
        return t.MaandKortMei();
    case 6:
        return t.MaandKortJun();
    case 7:
        return t.MaandKortJul();
    case 8:
        return t.MaandKortAug();
    case 9:
        return t.MaandKortSep();
    case 10:
        return t.MaandKortOkt();
    case 11:
        return t.MaandKortNov();
    case 12:
        return t.MaandKortDec();
    default:
        throw ArgumentBuitenBereikFout("Maand " + std::to_string(maand) + " ligt buiten 1..12.", "maand");
    }
}

} // namespace vdv
