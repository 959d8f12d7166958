// The technique sections of the chart report print the rows another screen computed, as
// that screen shows them: here the aspect patterns screen over a hand-placed T-square. A
// section whose screen was never opened prints nothing, whatever its switch says.

#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/aspectpatronen/AspectPatroonRij.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "pdf/PdfTestSupport.h"
#include "services/aspects/AspectEngine.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <regex>

namespace vdv {
namespace {

using pdf::test::PdfToText;
using pdf::test::TempFolder;

// Only the point and its longitude vary; the remaining values are the same for each position.
PuntPositie Op(AstroPoint punt, double lengte)
{
    return PuntPositie{punt, lengte, 0.0, 1.0, 1.0};
}

TEST(RapportSectiesTest, AspectPatternsPrintTheRowsOfTheirScreen)
{
    // The same language as the report's texts further down, because the screen's row names are
    // searched for literally in the printed page.
    test::Taal taal{"en"};
    // Sun 0°, Moon 180°, Mars 90°: an opposition with Mars square to both ends.
    const std::vector<PuntPositie> posities{Op(AstroPoint::Zon, 0), Op(AstroPoint::Maan, 180),
                                            Op(AstroPoint::Mars, 90)};
    AspectConfiguration orbs;
    orbs.IncludeAscMc = false;
    // The placed points are exact: 180 - 0 = 180 for the opposition, 90 - 0 and 180 - 90 = 90 for
    // the two squares. They fall within these orbs whatever the widths.
    orbs.Orbs = {{AspectType::Oppositie, 8.0}, {AspectType::Kwadrant, 7.0}};
    orbs.EnabledAspects = {AspectType::Oppositie, AspectType::Kwadrant};
    const auto aspecten = AspectEngine().CalculateAspects(posities, {}, 0.0, 0.0, orbs);

    // Declared before the view model, which is given both this executor and a plain pointer to the
    // clipboard; they are destroyed after it.
    testhulp::HandmatigeUitvoerder pool;
    testhulp::NepKlembord klembord;
    AspectPatronenViewModel::Argumenten a;
    a.Naam = "Vera";
    a.Posities = posities;
    a.Aspecten = aspecten;
    a.Logger = std::make_shared<test::VastleggendeLogger>();
    a.Klembord = &klembord;
    auto vm = std::make_shared<AspectPatronenViewModel>(std::move(a), pool);
    // Runs the work queued on the executor, so the list is read only once that is done.
    pool.VoerUitTotRust();
    const auto rijen = vm->PatroonLijst()->Als<AspectPatroonRij>();
    // An empty list would let the closing loop check nothing.
    ASSERT_FALSE(rijen.empty());

    PrintExportGegevens g;
    auto radix = std::make_shared<Radix>();
    radix->Label = "Vera";
    g.Radix_ = radix;
    g.PersoonNaam = "Vera";
    g.Posities = posities;
    PrintExportOpties o;
    o.AspectPatronen = true;
    RapportOmgeving omgeving;
    omgeving.Teksten = &LocalizationService::StringsFor("en");
    omgeving.Logger = std::make_shared<test::VastleggendeLogger>();

    TempFolder map;
    // Without the screen: no section.
    const std::string zonder = PdfToText(
        map.Write("a.pdf", ParvekPdfExportService::GenereerBytes(g, o, std::nullopt, std::nullopt, 0, omgeving)));
    // The section's switch is already on here. Both reports use the same options and environment,
    // so the view model set below is the only difference between them.
    EXPECT_EQ(zonder.find("Aspect Patterns"), std::string::npos) << zonder;

    g.AspectPatronen = vm;
    // The -layout output pads columns with spaces. Runs of them are reduced to one, so that
    // "Pattern    Points" is found as "Pattern Points"; line breaks stay as they are.
    const std::string met = std::regex_replace(
        PdfToText(
            map.Write("b.pdf", ParvekPdfExportService::GenereerBytes(g, o, std::nullopt, std::nullopt, 0, omgeving)),
            "-layout"),
        std::regex(" +"), " ");
    EXPECT_NE(met.find("Aspect Patterns \u2014 Vera"), std::string::npos) << met;
    EXPECT_NE(met.find("Pattern Points"), std::string::npos) << met;
    // The expected texts come from the screen's own rows, not from fixed pattern names, so the
    // test holds the print to whatever the screen shows.
    for (const AspectPatroonRij& r : rijen) {
        EXPECT_NE(met.find(r.Naam.toStdString()), std::string::npos) << r.Naam.toStdString() << "\n" << met;
        EXPECT_NE(met.find(r.PuntenTekst.toStdString()), std::string::npos) << r.PuntenTekst.toStdString();
    }
}

} // namespace
} // namespace vdv
