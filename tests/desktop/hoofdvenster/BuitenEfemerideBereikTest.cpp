// A chart born beyond the years of the ephemeris files, opened as the side bar opens it, on
// the program's own ephemeris: it is not shown with the points the files cannot give left
// out; the status line names the moment and the first and last moments the files cover (to
// 31.12.5399 13:33 UT for the Debian files: swetest computes that minute and refuses the
// next), in the user's language, and the chart shown before stays.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/support/ProgrammaDiensten.h"
#include "services/ephemeris/EphemerisService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(BuitenEfemerideBereikTest, AChartBornIn9999IsNotShownAndTheStatusSaysWhy)
{
    testhulp::HoofdvensterOmgeving o([](ServiceContainer& c) {
        c.RegistreerInstantie<IEphemerisService>(
            std::make_shared<EphemerisService>((testhulp::ProgrammaMap() / "resources" / "ephe").string()));
    });
    const auto anna = o.Kaarten.Kaart("Anna");
    ASSERT_EQ(o.Open(anna), true);
    const auto getoond = o.ChartScherm();
    ASSERT_NE(getoond, nullptr);

    const auto ver = o.Kaarten.Kaart("Ver");
    ver->GeboorteTijdUtc = DateTimeOffset(9999, 6, 15, 12, 0, 0, TimeSpan::Zero());
    struct Geval {
        const char* Taal;
        const char* Melding;
    };
    const Geval gevallen[] = {
        {"en", "The planetary positions for 15/06/9999 12:00 UT cannot be computed: the ephemeris files reach from "
               "30/12/5402 BC 05:23 to 31/12/5399 13:33 UT."},
        {"fr", "Les positions planétaires du 15/06/9999 12:00 UT ne peuvent pas être calculées\u00a0: les fichiers "
               "d'éphémérides vont du 30/12/5402 av. J.-C. 05:23 au 31/12/5399 13:33 UT."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Taal);
        test::Taal taal(g.Taal);
        EXPECT_EQ(o.Open(ver), false);
        EXPECT_EQ(o.Vm->statusTekst().toStdString(), g.Melding);
        EXPECT_EQ(o.ChartScherm(), getoond);
        EXPECT_FALSE(o.Vm->isBezig());
    }
}

} // namespace
} // namespace vdv
