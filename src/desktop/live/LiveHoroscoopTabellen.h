#pragma once

// The four tables beside the live chart's wheel, made from one computed chart: the
// positions; the planets with their house, declination, latitude and I-Ching gate and line;
// the aspects; the house cusps. And the rules they rest on: the house that holds a
// longitude, the node and Black Moon variants a chart leaves out, and the texts of the
// planets table.
//
// Only the points that the display settings name as shown are listed (a point they do not
// name is listed nowhere, though the wheel still has it), by point value; the aspects only
// between two such points, of a type shown, heaviest first. Every text is made here, in the
// language given, so the rows of a run can be made on the worker that computed it.
//
// Pure functions; any thread.

#include "core/enums/AstroPoint.h"
#include "core/models/chart/HuisCusp.h"
#include "core/settings/AppSettings.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/weergave/AspectRij.h"
#include "desktop/weergave/GebeurtenisRijen.h"
#include "desktop/weergave/HuisCuspRij.h"
#include "desktop/weergave/PuntPositieRij.h"
#include "localization/IAppStrings.h"
#include "services/chart/LiveHoroscoopBerekening.h"

#include <span>
#include <string>
#include <vector>

namespace vdv {

class LiveHoroscoopTabellen {
public:
    LiveHoroscoopTabellen() = delete;

    struct Rijen {
        std::vector<PuntPositieRij> Posities;
        std::vector<PlanetRij> Planeten;
        std::vector<AspectRij> Aspecten;
        std::vector<HuisCuspRij> Huizen;
    };

    static Rijen Bouw(const LiveHoroscoopBerekening::Uitslag& uitslag, const ChartDisplaySettings& weergave,
                      const AppSettings& instellingen, const IAppStrings& teksten);

    // Whether the chart leaves the point out: the mean nodes while the true ones are used and
    // the other way round, and likewise the mean and the true Black Moon. Every other point
    // (the corrected Black Moon too) stays.
    static bool IsInactieveNode(AstroPoint punt, bool gebruikWareNode, bool gebruikWareZwarteMaan) noexcept;
    // The house of HuisPlaatsing::HuisVan (a longitude on a cusp belongs to the house the
    // cusp opens); 1 when no arc holds it (no cusps).
    static int BepaalHuis(std::span<const HuisCusp> huizen, double lengte);

    // The texts of the planets table, from the one split of an angle (GraadDelen): rounded to
    // the precision shown first, then split, so the parts carry.
    // "DD°MM'SS\"" within the sign: 29°59'59.9" of Virgo reads 00°00'00".
    static std::string FormatLengteLive(double lengte);
    // The glyph of the sign of the longitude as the text above rounds it (Libra for
    // 29°59'59.9" of Virgo).
    static std::string TekenNaamLive(double lengte);
    // " DD°MM'" north, "-DD°MM'" south, the minutes cut off (23.99999° is " 23°59'", -0.01°
    // is "-00°00'"), and exactly zero " 0°00'"; for declinations and ecliptic latitudes.
    static std::string FormatDeclLive(double hoek);
    // "gate/line" of the division of the zodiac from 0° Aries into 64 gates of 5.625° with six
    // lines of 0.9375° each; 360° is gate 64, line 1.
    static std::string BerekITjingLive(double lengte);
};

} // namespace vdv
