// A chart born beyond the years of the ephemeris files, opened as the side bar opens it, on
// the program's own ephemeris: it is not shown with the points the files cannot give left
// out; the status line names the year and the years the files cover (5401 BC to 5399 for
// the Debian files: swetest computes 31.12.5399 and refuses 1.1.5400), in the user's
// language, and the chart shown before stays.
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
        {"en", "The planetary positions for the year 9999 cannot be computed: the ephemeris files cover the years "
               "5401 BC to 5399."},
        {"fr", "Les positions planétaires de l'année 9999 ne peuvent pas être calculées\u00a0: les fichiers "
               "d'éphémérides couvrent les années 5401 av. J.-C. à 5399."},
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
