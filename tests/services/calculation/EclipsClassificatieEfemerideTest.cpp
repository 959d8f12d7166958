// The eclipse class of every new and full moon from 2019 to 2024, from the Swiss Ephemeris'
// own eclipse search, against the published list of the eclipses of those years (13 solar,
// 14 lunar; kinds as in the NASA Five Millennium Canons). The Moon's latitude at conjunction
// would mislabel several of them (see EclipsClassificatie.h).
#include "core/calculation/EclipsClassificatie.h"

#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <swephexp.h>

namespace vdv {
namespace {

constexpr const char* EpheMap = "/usr/share/libswe/ephe";

double Elongatie(double jd)
{
    double zon[6] = {}, maan[6] = {};
    char fout[AS_MAXCH] = {};
    swe_calc_ut(jd, SE_SUN, SEFLG_SWIEPH, zon, fout);
    swe_calc_ut(jd, SE_MOON, SEFLG_SWIEPH, maan, fout);
    return std::fmod(maan[0] - zon[0] + 720.0, 360.0);
}

// The kind that the ephemeris reports, as the ephemeris service passes it on.
std::optional<EclipsSoort> SoortUitVlaggen(int vlaggen)
{
    if (vlaggen <= 0) return std::nullopt;
    if (vlaggen & SE_ECL_ANNULAR_TOTAL) return EclipsSoort::RingTotaal;
    if (vlaggen & SE_ECL_TOTAL) return EclipsSoort::Totaal;
    if (vlaggen & SE_ECL_ANNULAR) return EclipsSoort::Ringvormig;
    if (vlaggen & SE_ECL_PARTIAL) return EclipsSoort::Partieel;
    if (vlaggen & SE_ECL_PENUMBRAL) return EclipsSoort::Penumbraal;
    return std::nullopt;
}

TEST(EclipsClassificatieEfemeride, EveryEclipseOf2019To2024)
{
    using K = PrenataalEclipsKlasse;
    const std::map<std::string, K> verwacht = {
        {"2019-01-06", K::ZonsGedeeltelijk},
        {"2019-01-21", K::MaansTotaal},
        {"2019-07-02", K::ZonsTotaal},
        {"2019-07-16", K::MaansGedeeltelijk},
        {"2019-12-26", K::ZonsRingvormig},
        {"2020-06-21", K::ZonsRingvormig},
        {"2020-12-14", K::ZonsTotaal},
        {"2021-05-26", K::MaansTotaal},
        {"2021-06-10", K::ZonsRingvormig},
        {"2021-11-19", K::MaansGedeeltelijk},
        {"2021-12-04", K::ZonsTotaal},
        {"2022-04-30", K::ZonsGedeeltelijk},
        {"2022-05-16", K::MaansTotaal},
        {"2022-10-25", K::ZonsGedeeltelijk},
        {"2022-11-08", K::MaansTotaal},
        {"2023-04-20", K::ZonsTotaal}, // hybrid, total at greatest eclipse
        {"2023-10-14", K::ZonsRingvormig},
        {"2023-10-28", K::MaansGedeeltelijk},
        {"2024-04-08", K::ZonsTotaal},
        {"2024-09-18", K::MaansGedeeltelijk},
        {"2024-10-02", K::ZonsRingvormig},
        // Penumbral lunar eclipses: the umbra is not touched, no class of their own.
        {"2020-01-10", K::Geen},
        {"2020-06-05", K::Geen},
        {"2020-07-05", K::Geen},
        {"2020-11-30", K::Geen},
        {"2023-05-05", K::Geen},
        {"2024-03-25", K::Geen},
    };

    swe_set_ephe_path(const_cast<char*>(EpheMap));
    const double begin = swe_julday(2019, 1, 1, 0.0, SE_GREG_CAL);
    const double einde = swe_julday(2025, 1, 1, 0.0, SE_GREG_CAL);
    int syzygieen = 0;
    int gevonden = 0;
    for (double jd = begin; jd < einde; jd += 0.5) {
        for (const double doel : {0.0, 180.0}) {
            auto afwijking = [doel](double t) { return std::fmod(Elongatie(t) - doel + 540.0, 360.0) - 180.0; };
            const double a = afwijking(jd), b = afwijking(jd + 0.5);
            if (!(a < 0 && b >= 0 && b - a < 90)) continue;
            double lo = jd, hi = jd + 0.5;
            for (int i = 0; i < 40; ++i) {
                const double m = (lo + hi) / 2;
                (afwijking(m) < 0 ? lo : hi) = m;
            }
            ++syzygieen;
            const bool nieuweMaan = doel == 0.0;
            double tret[10] = {};
            char fout[AS_MAXCH] = {};
            int vlaggen = nieuweMaan ? swe_sol_eclipse_when_glob(lo - 1.0, SEFLG_SWIEPH, 0, tret, 0, fout)
                                     : swe_lun_eclipse_when(lo - 1.0, SEFLG_SWIEPH, 0, tret, 0, fout);
            ASSERT_GE(vlaggen, 0) << fout;
            // The search returns the next eclipse; it belongs to this syzygy only when its
            // maximum lies within a day of it.
            if (std::fabs(tret[0] - lo) > 1.0) vlaggen = 0;

            int j = 0, m = 0, d = 0;
            double uur = 0;
            swe_revjul(lo, SE_GREG_CAL, &j, &m, &d, &uur);
            char datum[16];
            std::snprintf(datum, sizeof datum, "%04d-%02d-%02d", j, m, d);
            const auto it = verwacht.find(datum);
            const K klasse = EclipsClassificatie::Bepaal(nieuweMaan, SoortUitVlaggen(vlaggen));
            if (it == verwacht.end()) {
                EXPECT_EQ(klasse, K::Geen) << datum;
            } else {
                ++gevonden;
                EXPECT_EQ(klasse, it->second) << datum;
            }
        }
    }
    swe_close();
    EXPECT_EQ(gevonden, static_cast<int>(verwacht.size()));
    // Six years hold 74 or 75 syzygies of each kind.
    EXPECT_GE(syzygieen, 146);
    EXPECT_LE(syzygieen, 150);
}

} // namespace
} // namespace vdv
