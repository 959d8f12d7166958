// Every number screen shows a longitude through the one formatter: rounded to whole seconds
// first, the sign that of the rounded value. The same table at the sign edges through each
// screen's rows.
#include "desktop/getallen/AntiscionenViewModel.h"
#include "desktop/getallen/DecanatenViewModel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/Taal.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;

struct Rand {
    const char* wat;
    double lengte;
    std::string graad;
    std::string teken;
};

// 29°59'59.5" Virgo is 647999.5": the tie goes to the even count, 648000" = 0° Libra;
// 29°59'59.4" stays in Virgo; 359.99999° = 1295999.964" rounds to 360° = 0° Aries.
const Rand randen[] = {
    {"29°59'59.5\" Maagd", 150.0 + 29.0 + 59.0 / 60 + 59.5 / 3600, "00°00'00\"", "♎"},
    {"29°59'59.4\" Maagd", 150.0 + 29.0 + 59.0 / 60 + 59.4 / 3600, "29°59'59\"", "♍"},
    {"0°", 0.0, "00°00'00\"", "♈"},
    {"359.99999°", 359.99999, "00°00'00\"", "♈"},
};

TEST(GraadRanden, ElkGetallenschermToontDeRandenAlsDeEneOpmaak)
{
    test::Taal taal("nl");
    for (const Rand& r : randen) {
        SCOPED_TRACE(r.wat);
        const std::vector<PuntPositie> posities = {{A::Zon, r.lengte}};

        AntiscionenViewModel::Argumenten a;
        a.Posities = posities;
        const AntiscionenViewModel antiscia(std::move(a));
        const auto spiegel = antiscia.SpiegelpuntLijst()->Als<SpiegelpuntRij>().at(0);
        EXPECT_EQ(spiegel.PositieGetal.toStdString(), r.graad);
        EXPECT_EQ(spiegel.PositieTeken.toStdString(), r.teken);

        DecanatenViewModel::Argumenten d;
        d.Posities = posities;
        const DecanatenViewModel decanaten(std::move(d));
        const auto decanaat = decanaten.RijLijst()->Als<DecanaatRij>().at(0);
        EXPECT_EQ(decanaat.Positie.toStdString(), r.graad);
        EXPECT_EQ(decanaat.Teken.toStdString(), r.teken);
    }
}

} // namespace
} // namespace vdv
