#pragma once

// Real charts for the rendering tests: assembled by the chart assembler with the Swiss
// Ephemeris files of Debian's swe-standard-data and the aspect engine, and turned into
// render data as the chart screen does. The glyph fonts come from data/fonts.

#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/models/entiteiten/Radix.h"
#include "core/rendering/ChartRenderData.h"
#include "core/settings/AppSettings.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "rendering/ChartRenderer.h"
#include "rendering/GlyphLettertypen.h"
#include "rendering/WielContext.h"
#include "services/aspects/AspectEngine.h"
#include "services/chart/ChartAssembler.h"
#include "services/ephemeris/EphemerisService.h"

#include <memory>
#include <string>

namespace vdv::test {

// The three glyph fonts of data/fonts, as a new set (with its own empty cache and
// first-wheel flag).
inline std::shared_ptr<const WielLettertypen> TestLettertypen()
{
    return GlyphLettertypen::LaadUitMap(std::string(VDV_SOURCE_DIR) + "/data/fonts", NullSternwaldLogger::Instance());
}

// A wheel context with the test fonts and the given logger (none: the null logger).
inline WielContext TestContext(std::shared_ptr<ISternwaldLogger> logger = nullptr)
{
    WielContext c;
    c.Lettertypen = TestLettertypen();
    if (logger) c.Logger = std::move(logger);
    return c;
}

struct KaartInvoer {
    const char* naam;
    int jaar, maand, dag, uur, minuut; // universal time
    double breedte, lengte;
    ZodiacSystem zodiac = ZodiacSystem::Tropisch;
    ChartType type = ChartType::Geboortekaart;
    double directieWaarde = 0.0;
};

struct EchteKaart {
    ChartBerekeningResultaat resultaat;
    ChartRenderData data;
    ChartDisplaySettings settings;
};

inline ChartAssembler& Assembler()
{
    static ChartAssembler assembler(std::make_shared<EphemerisService>("/usr/share/libswe/ephe"),
                                    std::make_shared<AspectEngine>());
    return assembler;
}

inline EchteKaart MaakKaart(const KaartInvoer& in)
{
    Radix radix;
    radix.Type = in.type;
    radix.Label = in.naam;
    radix.GeboorteTijdUtc = DateTimeOffset(in.jaar, in.maand, in.dag, in.uur, in.minuut, 0, TimeSpan::Zero());
    radix.Latitude = in.breedte;
    radix.Longitude = in.lengte;
    radix.DirectieWaarde = in.directieWaarde;
    AppSettings instellingen;
    instellingen.ZodiacSysteem = in.zodiac;
    const AspectConfiguration configuratie = AspectConfiguratieBouwer::Bouw(instellingen);
    EchteKaart k;
    k.resultaat = Assembler().Build(radix, instellingen, configuratie);
    k.data.Posities = k.resultaat.ActievePosities;
    k.data.Huizen = k.resultaat.Huizen;
    k.data.Aspecten = k.resultaat.Aspecten;
    k.data.Asc = k.resultaat.Asc;
    k.data.Mc = k.resultaat.Mc;
    k.data.Label = in.naam;
    k.data.VasteSterren = k.resultaat.VasteSterren;
    k.settings = ChartDisplaySettings::Default().ShallowCopy();
    k.settings.ActiefZodiacSysteem = in.zodiac;
    // The bitmap is cleared to white, so the light scheme is the one to look at.
    k.settings.Colors = std::make_shared<ColorScheme>(ColorScheme::Light());
    // The axis labels follow the visibility of the four angles, which are off by default.
    for (AstroPoint as : {AstroPoint::Ascendant, AstroPoint::Descendant, AstroPoint::Midhemel, AstroPoint::ImumCoeli})
        k.settings.PlanetVisible.Zet(as, true);
    return k;
}

} // namespace vdv::test
