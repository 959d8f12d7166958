// The chart export screen on a real chart (Amsterdam, 21 June 1990, 12:00 universal time,
// computed with the Swiss Ephemeris files): what a new settings file opens with, the steps
// and their bounds, an unknown colour scheme, the choices as the report takes them, the
// preview of the report's pages and the write of the choices after it, an export that is
// refused while nothing would be printed, the export itself and its failure, and the
// obliquity of a chart without a birth moment.
#include "desktop/export/PrintExportViewModel.h"

#include "core/calculation/HoroscoopStatistieken.h"
#include "core/rendering/DashboardLayoutRecept.h"
#include "desktop/export/DashboardExportViewModel.h"
#include "desktop/export/DvorakKaart.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "pdf/PdfTestSupport.h"
#include "rendering/EchteKaarten.h"
#include "services/chart/NepEfemeride.h"
#include "services/timezone/TimezoneService.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vdv {
namespace {

using testhulp::HandmatigeUitvoerder;

// Asks for the true obliquity are counted; the answer is far from any real value, so a
// report that took it for a chart without a birth moment would show.
class TellendeEfemeride final : public test::NepEfemeride {
public:
    int Vragen = 0;
    double BerekenWareObliquiteit(const DateTimeOffset&, std::stop_token) override
    {
        ++Vragen;
        return 1.0;
    }
};

// The report tests' chart with its statistics.
PrintExportGegevens EchteGegevens()
{
    PrintExportGegevens g = test::DvorakGegevens();
    g.Statistieken = HoroscoopStatistieken::Bereken(g.Posities.Vector(), g.Huizen.Vector());
    return g;
}

std::shared_ptr<ITimezoneService> Tijdzones()
{
    static const auto tijdzones = std::make_shared<TimezoneService>();
    return tijdzones;
}

struct Export {
    test::Taal Nl{"nl"};
    testhulp::KaartOmgeving Omgeving;
    HandmatigeUitvoerder Pool;
    std::shared_ptr<test::VastleggendeLogger> Log = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<TellendeEfemeride> Ephemeris = std::make_shared<TellendeEfemeride>();
    int Terug = 0;

    KaartExportBasis::Diensten Diensten()
    {
        KaartExportBasis::Diensten d;
        d.Instellingen = Omgeving.Instellingen;
        d.Ephemeris = Ephemeris;
        d.Platform = Omgeving.Platform;
        d.Logger = Log;
        d.Tijdzones = Tijdzones();
        return d;
    }
    std::unique_ptr<PrintExportViewModel> Open(PrintExportGegevens g = EchteGegevens())
    {
        return std::make_unique<PrintExportViewModel>(
            std::move(g), [this] { ++Terug; }, Diensten(), Pool);
    }
    std::unique_ptr<DashboardExportViewModel> OpenDashboard(PrintExportGegevens g = EchteGegevens())
    {
        return std::make_unique<DashboardExportViewModel>(
            std::move(g), [this] { ++Terug; }, Diensten(), Pool);
    }
    void Zet(std::function<void(PrintExportInstellingen&)> wijzig)
    {
        Omgeving.Instellingen->WerkBij([&](AppSettings& s) {
            PrintExportInstellingen k = s.PrintExport.value_or(PrintExportInstellingen{});
            wijzig(k);
            s.PrintExport = k;
        });
    }
    PrintExportInstellingen Opgeslagen() const { return *Omgeving.Instellingen->Huidig()->PrintExport; }
};

TEST(PrintExport, ANewSettingsFileOpensWithTheDefaults)
{
    Export e;
    auto vm = e.Open();
    auto dashboard = e.OpenDashboard();
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Sternwald — Exporteer PDF"));
    EXPECT_EQ(vm->RadixNaam(), QStringLiteral("Antonín Dvořák"));
    // 14:00 in Amsterdam's summer time by zdump.
    EXPECT_EQ(vm->GeboorteInfo(), QStringLiteral("21-06-1990 14:00 CEST · Amsterdam"));
    // The date in the numeric form of the language shown.
    for (const auto& [taal, info] :
         {std::pair{"de", "21.06.1990 14:00 CEST · Amsterdam"}, std::pair{"fr", "21/06/1990 14:00 CEST · Amsterdam"}}) {
        LocalizationService::Instance().SetLanguage(taal);
        EXPECT_EQ(vm->GeboorteInfo(), QString::fromUtf8(info)) << taal;
        EXPECT_EQ(dashboard->DashboardDatumTijd(), QString::fromUtf8(info)
                                                       .section(QStringLiteral(" · "), 0, 0)
                                                       .replace(QStringLiteral(" 14:00"), QStringLiteral("  14:00")))
            << taal;
    }
    LocalizationService::Instance().SetLanguage("nl");
    EXPECT_EQ(vm->GeselecteerdWielSchema().Code, "print");
    EXPECT_EQ(vm->WielSchemaNamen(),
              (QStringList{"Afdrukken", "Huidig scherm", "Licht", "Neutraal (donker)", "Zwart-wit"}));
    EXPECT_EQ(vm->WielGrootteTekst(), QStringLiteral("480 pt"));
    EXPECT_EQ(vm->SymboolGrootteTekst(), QStringLiteral("16"));
    EXPECT_EQ(vm->TekenGrootteTekst(), QStringLiteral("26"));

    const PrintExportOpties o = vm->BouwOpties();
    EXPECT_TRUE(o.Wiel && o.WielAspecten && o.Posities && o.Aspecten && o.Huizen && o.Statistieken);
    EXPECT_TRUE(o.InclDatumTijd && o.InclGeboorteplaats && o.InclKaartType);
    EXPECT_FALSE(o.InclUtcTijd || o.InclExacteLocatie || o.ToonBedrijfsgegevens);
    // No technique screen was computed for the chart: none of their sections.
    EXPECT_FALSE(o.Progressies || o.Transities || o.Levenslijn || o.Halfsommen || o.AspectPatronen);
    EXPECT_FALSE(o.Heerschap || o.Digniteiten || o.Tijdsheren || o.Composiet);
    EXPECT_FALSE(vm->HeeftProgressies());
    EXPECT_FALSE(vm->BedrijfsgegevensBeschikbaar());
    EXPECT_EQ(o.WielGroottePt, 480);
    EXPECT_FLOAT_EQ(o.BuitenRingSymboolGrootte, 0.0f);
}

TEST(PrintExport, TheStepsKeepToTheirBounds)
{
    Export e;
    auto vm = e.Open();
    vm->SetWielGroottePt(517);
    vm->wielGroterCommand()->execute();
    EXPECT_EQ(vm->WielGroottePt(), 520);
    vm->wielGroterCommand()->execute();
    EXPECT_EQ(vm->WielGroottePt(), 520);
    vm->SetWielGroottePt(152);
    vm->wielKleinerCommand()->execute();
    EXPECT_EQ(vm->WielGroottePt(), 150);

    vm->SetSymboolGrootte(28);
    vm->symboolGroterCommand()->execute();
    EXPECT_DOUBLE_EQ(vm->SymboolGrootte(), 28.0);
    vm->SetTekenGrootte(10);
    vm->tekenKleinerCommand()->execute();
    EXPECT_DOUBLE_EQ(vm->TekenGrootte(), 10.0);

    // The outer ring unset at a symbol size of 16 starts from 0.85 × 16 = 13.6.
    vm->SetSymboolGrootte(16);
    vm->buitenRingSymboolGroterCommand()->execute();
    EXPECT_NEAR(vm->BuitenRingSymboolGrootte(), 14.6, 1e-5);
    vm->SetBuitenRingSymboolGrootte(0);
    vm->buitenRingSymboolKleinerCommand()->execute();
    EXPECT_NEAR(vm->BuitenRingSymboolGrootte(), 12.6, 1e-5);
    vm->SetBuitenRingSymboolGrootte(6.5);
    vm->buitenRingSymboolKleinerCommand()->execute();
    EXPECT_DOUBLE_EQ(vm->BuitenRingSymboolGrootte(), 6.0);
}

TEST(PrintExport, StoredChoicesOpenAsStoredAndAnUnknownSchemeIsPrint)
{
    Export e;
    e.Zet([](PrintExportInstellingen& k) {
        k.KleurSchemaCode = "sepia";
        k.WielGroottePt = 300;
        k.InclPosities = false;
        k.InclUtcTijd = true;
        k.ToonBedrijfsgegevens = true; // but there are no company details
    });
    auto vm = e.Open();
    EXPECT_EQ(vm->WielSchemaIndex(), 0);
    EXPECT_EQ(vm->WielGroottePt(), 300);
    EXPECT_FALSE(vm->inclPosities());
    EXPECT_TRUE(vm->inclUtcTijd());
    EXPECT_FALSE(vm->toonBedrijfsgegevens());

    e.Zet([](PrintExportInstellingen& k) { k.KleurSchemaCode = "neutraal"; });
    EXPECT_EQ(e.Open()->GeselecteerdWielSchema().Code, "neutraal");
}

TEST(PrintExport, TheWheelTakesTheChosenScheme)
{
    Export e;
    PrintExportGegevens g = EchteGegevens();
    auto wiel = std::make_shared<ChartDisplaySettings>(g.WielInstellingen->ShallowCopy());
    ColorScheme donker = ColorScheme::Neutral(); // light text on a dark ring
    donker.Fire = "#112233";
    donker.AspectColors.Zet("Vierkant", "#ABCDEF");
    wiel->Colors = std::make_shared<ColorScheme>(donker);
    g.WielInstellingen = wiel;
    auto vm = e.Open(g);

    // Print: the print scheme with the user's aspect colours.
    ChartDisplaySettings s = vm->BouwWielInstellingen();
    EXPECT_EQ(s.Colors->Background, ColorScheme::Print().Background);
    ASSERT_NE(s.Colors->AspectColors.Zoek("Vierkant"), nullptr);
    EXPECT_EQ(*s.Colors->AspectColors.Zoek("Vierkant"), "#ABCDEF");
    EXPECT_EQ(s.Colors->Fire, ColorScheme::Print().Fire);
    // The current screen's dark scheme: its sign colours on the print page, white lines.
    vm->SetWielSchemaIndex(1);
    s = vm->BouwWielInstellingen();
    EXPECT_EQ(s.Colors->Fire, "#112233");
    EXPECT_EQ(s.Colors->RingStroke, "#FFFFFF");
    EXPECT_EQ(s.Colors->Background, ColorScheme::Print().Background);
    vm->SetWielSchemaIndex(4);
    EXPECT_EQ(vm->BouwWielInstellingen().Colors->Name, ColorScheme::ZwartWitLicht().Name);

    // Light text (#E8E8F0, luminance 0.91) is for a dark background; dark text is not.
    ColorScheme licht = ColorScheme::Light();
    EXPECT_TRUE(WielSchemaKeuze::IsSchemaVoorDonkereAchtergrond(ColorScheme::Neutral()));
    licht.TextPrimary = "#202020";
    EXPECT_FALSE(WielSchemaKeuze::IsSchemaVoorDonkereAchtergrond(licht));
    licht.TextPrimary = "geen kleur";
    EXPECT_FALSE(WielSchemaKeuze::IsSchemaVoorDonkereAchtergrond(licht));

    // The house rulers and the degrees follow the screen.
    vm->setInclKlassiekeHeersersInHuizen(true);
    vm->setGraadBijPlaneet(true);
    s = vm->BouwWielInstellingen();
    EXPECT_TRUE(s.ToonKlassiekeHuisheersers);
    EXPECT_FALSE(s.ToonModerneHuisheersers);
    EXPECT_TRUE(s.Layers->PlanetDegrees());
}

TEST(PrintExport, ThePreviewShowsTheReportAndTheChoicesAreWrittenAfterIt)
{
    Export e;
    auto vm = e.Open();
    EXPECT_TRUE(vm->WachtOpVoorvertoning()); // asked for at once, made after the wait
    vm->VernieuwVoorvertoningNu();
    e.Pool.VoerUitTotRust();
    EXPECT_GE(vm->PaginaAantal(), 2);
    EXPECT_EQ(vm->PaginaLabel().left(4), QStringLiteral("1 / "));
    EXPECT_FALSE(vm->heeftFoutmelding());

    // A choice asks for a new preview, which writes the choice.
    vm->setInclPosities(false);
    EXPECT_TRUE(vm->WachtOpVoorvertoning());
    EXPECT_TRUE(e.Opgeslagen().InclPosities);
    vm->VernieuwVoorvertoningNu();
    e.Pool.VoerUitTotRust();
    EXPECT_FALSE(e.Opgeslagen().InclPosities);
    // Only what changed here: a value written elsewhere meanwhile stays.
    e.Zet([](PrintExportInstellingen& k) { k.InclExacteLocatie = true; });
    vm->SetWielGroottePt(400);
    vm->VernieuwVoorvertoningNu();
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(e.Opgeslagen().WielGroottePt, 400);
    EXPECT_TRUE(e.Opgeslagen().InclExacteLocatie);
    EXPECT_TRUE(e.Log->Met("ERROR").empty());
}

TEST(PrintExport, TheExportIsRefusedWhileNothingWouldBePrinted)
{
    Export e;
    auto vm = e.Open();
    EXPECT_TRUE(vm->exporteerPdfCommand()->canExecute());
    vm->setInclWiel(false);
    vm->setInclPosities(false);
    vm->setInclAspecten(false);
    vm->setInclHuizen(false);
    EXPECT_TRUE(vm->exporteerPdfCommand()->canExecute()); // the statistics are still there
    vm->setInclStatistieken(false);
    EXPECT_FALSE(vm->exporteerPdfCommand()->canExecute());
    const std::string pad = e.Omgeving.Map.Pad() / "leeg.pdf";
    e.Omgeving.Platform->ZetOpslaanPad(pad);
    vm->exporteerPdfCommand()->execute();
    e.Pool.VoerUitTotRust();
    EXPECT_FALSE(std::filesystem::exists(pad));
    vm->setInclHuizen(true);
    EXPECT_TRUE(vm->exporteerPdfCommand()->canExecute());

    // Without a save dialog there is no export.
    PrintExportViewModel::Diensten d;
    PrintExportViewModel zonder(EchteGegevens(), {}, d, e.Pool);
    EXPECT_FALSE(zonder.exporteerPdfCommand()->canExecute());
}

TEST(PrintExport, TheExportWritesTheReportAndTellsWhere)
{
    Export e;
    auto vm = e.Open();
    const std::string pad = e.Omgeving.Map.Pad() / "dvorak.pdf";
    e.Omgeving.Platform->ZetOpslaanPad(pad);
    vm->setInclExacteLocatie(true);
    vm->exporteerPdfCommand()->execute();
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Bezig..."));
    e.Pool.VoerUitTotRust();
    EXPECT_FALSE(vm->IsBezig());
    ASSERT_TRUE(std::filesystem::exists(pad));
    EXPECT_EQ(vm->StatusTekst().toStdString(), "PDF opgeslagen: " + pad);
    EXPECT_EQ(pdf::test::QpdfCheck(pad).ExitCode, 0);
    const std::string tekst = pdf::test::PdfToText(pad);
    EXPECT_NE(tekst.find("Antonín Dvořák"), std::string::npos);
    // 52.3667 N is 52°22', 4.9 E is 04°54' (truncated minutes).
    EXPECT_NE(tekst.find("52°22'N"), std::string::npos);
    EXPECT_EQ(e.Log->Met("INFO", "[Pdf] Export gestart").size(), 1u);
    EXPECT_EQ(e.Log->Met("INFO", "[Pdf] Export voltooid: ").size(), 1u);
    EXPECT_TRUE(e.Opgeslagen().InclExacteLocatie);
}

TEST(PrintExport, AFailedExportIsShownAndLoggedWithoutThePath)
{
    Export e;
    auto vm = e.Open();
    // A folder that is not there: the file cannot be written.
    const std::string pad = e.Omgeving.Map.Pad() / "geen-map" / "rapport.pdf";
    e.Omgeving.Platform->ZetOpslaanPad(pad);
    vm->exporteerPdfCommand()->execute();
    e.Pool.VoerUitTotRust();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_EQ(vm->StatusTekst().toStdString(), "rapport.pdf kon niet worden opgeslagen: de map bestaat niet.");
    const auto fouten = e.Log->Met("ERROR", "[PdfExport] export mislukt — ");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_EQ(fouten[0].Tekst.find(e.Omgeving.Map.Pad().string()), std::string::npos) << fouten[0].Tekst;
    EXPECT_FALSE(std::filesystem::exists(pad));
}

TEST(PrintExport, AChartWithoutABirthMomentTakesTheMeanObliquity)
{
    Export e;
    // With a birth moment the true obliquity of that moment, asked for once.
    auto vm = e.Open();
    EXPECT_EQ(vm->WareObliquiteit(), std::optional<double>(1.0));
    EXPECT_EQ(vm->WareObliquiteit(), std::optional<double>(1.0));
    EXPECT_EQ(e.Ephemeris->Vragen, 1);

    // Without one none is computed (the year 1 would give 23.695°): the report takes the
    // mean obliquity of J2000, 23°26'21.4" = 23.4393°.
    PrintExportGegevens g = EchteGegevens();
    auto radix = std::make_shared<Radix>(*g.Radix_);
    radix->GeboorteTijdUtc = DateTimeOffset();
    g.Radix_ = radix;
    auto zonder = e.Open(g);
    EXPECT_EQ(zonder->WareObliquiteit(), std::nullopt);
    EXPECT_EQ(e.Ephemeris->Vragen, 1);
    EXPECT_DOUBLE_EQ(ParvekPdfExportService::StandaardObliquiteit, 23.4393);
}

// ---- The dashboard ---------------------------------------------------------------------------

LosseObjectLayout Zone(double x, double y, double breedte, double hoogte, int z = 2)
{
    return DashboardLayoutRecept::Pos(x, y, breedte, hoogte, z);
}

TEST(PrintExportDashboard, OpensAsTheOneLandscapePage)
{
    Export e;
    auto vm = e.OpenDashboard();
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Sternwald — Export naar PDF met statistieken op 1 A4"));
    EXPECT_FALSE(vm->IsEditModus());
    EXPECT_EQ(vm->LayoutKnopLabel(), QStringLiteral("✏ Indeling bewerken"));
    // The standard zones: the wheel behind the others, the company details in front.
    EXPECT_EQ(vm->DashboardWielLayout(), Zone(0.261, 0, 0.46, 0.66, 0));
    EXPECT_EQ(vm->DashboardBedrijfsgegevensLayout(), Zone(0.261, 0.81, 0.46, 0.15, 3));
    EXPECT_EQ(vm->DashboardAspectgridGrootteTekst(), QStringLiteral("185 pt"));
    vm->VernieuwVoorvertoningNu();
    e.Pool.VoerUitTotRust();
    ASSERT_EQ(vm->PaginaAantal(), 1);
    // A4 landscape: 595 high on 842 wide.
    EXPECT_NEAR(vm->PaginaVerhouding(), 595.0 / 842.0, 1e-3);
    EXPECT_TRUE(e.Log->Met("ERROR").empty());
    // The chart data as the designer shows them: 14:00 summer time in Amsterdam (zdump),
    // the label beside the name, the house system by name.
    EXPECT_EQ(vm->DashboardDatumTijd(), QStringLiteral("21-06-1990  14:00 CEST"));
    EXPECT_TRUE(vm->DashboardHeeftRadixLabel());
    EXPECT_EQ(vm->DashboardHuisSystemNaam(), QStringLiteral("Placidus"));
    PrintExportGegevens g = EchteGegevens();
    auto radix = std::make_shared<Radix>(*g.Radix_);
    radix->Label = g.PersoonNaam;
    g.Radix_ = radix;
    EXPECT_FALSE(e.OpenDashboard(g)->DashboardHeeftRadixLabel());
}

TEST(PrintExportDashboard, AStoredLayoutWithAWheelTooLargeGivesTheStandardZones)
{
    struct Geval {
        double Breedte, Hoogte;
        bool Standaard;
    };
    for (const Geval& c :
         {Geval{0.6, 0.5, true}, Geval{0.59, 0.5, false}, Geval{0.4, 0.9, true}, Geval{0.4, 0.89, false}}) {
        Export e;
        const LosseObjectLayout metadata = Zone(0.5, 0.5, 0.2, 0.2);
        e.Zet([&](PrintExportInstellingen& k) {
            DashboardZoneLayout d;
            d.Wiel = Zone(0.1, 0.0, c.Breedte, c.Hoogte, 0);
            d.Metadata = metadata;
            d.Elementen.reset(); // a zone the file does not hold
            k.Dashboard = d;
        });
        auto vm = e.OpenDashboard();
        const DashboardZoneLayout standaard = DashboardLayoutRecept::Standaard();
        if (c.Standaard) {
            EXPECT_EQ(vm->DashboardWielLayout(), *standaard.Wiel) << c.Breedte << " " << c.Hoogte;
            EXPECT_EQ(vm->DashboardMetadataLayout(), *standaard.Metadata) << c.Breedte << " " << c.Hoogte;
        } else {
            EXPECT_EQ(vm->DashboardWielLayout(), Zone(0.1, 0.0, c.Breedte, c.Hoogte, 0));
            EXPECT_EQ(vm->DashboardMetadataLayout(), metadata);
        }
        EXPECT_EQ(vm->DashboardElementenLayout(), *standaard.Elementen);
    }
}

TEST(PrintExportDashboard, TheSizesKeepToTheirBoundsAndTheGridSetsItsZone)
{
    Export e;
    auto vm = e.OpenDashboard();
    vm->SetDashboardAspectgridGrootte(395);
    vm->dashboardGridGroterCommand()->execute();
    EXPECT_DOUBLE_EQ(vm->DashboardAspectgridGrootte(), 400);
    vm->dashboardGridGroterCommand()->execute();
    EXPECT_DOUBLE_EQ(vm->DashboardAspectgridGrootte(), 400);
    vm->SetDashboardAspectgridGrootte(155);
    vm->dashboardGridKleinerCommand()->execute();
    EXPECT_DOUBLE_EQ(vm->DashboardAspectgridGrootte(), 150);
    vm->SetDashboardSymboolGrootte(28);
    vm->dashboardSymboolGroterCommand()->execute();
    EXPECT_DOUBLE_EQ(vm->DashboardSymboolGrootte(), 28);
    vm->SetDashboardTekenGrootte(10);
    vm->dashboardTekenKleinerCommand()->execute();
    EXPECT_DOUBLE_EQ(vm->DashboardTekenGrootte(), 10);

    // The grid's zone is as wide as the grid on the 842-point page: 195 / 842.
    vm->SetDashboardAspectgridGrootte(195);
    EXPECT_DOUBLE_EQ(vm->DashboardAspectgridLayout().Breedte, 0.23159144893111638);
    EXPECT_DOUBLE_EQ(vm->DashboardAspectgridLayout().X, 0.033);
    EXPECT_EQ(vm->DashboardWielInstellingen()->MiniAspectGridGrootte, 195.0f);
    vm->VernieuwVoorvertoningNu();
    e.Pool.VoerUitTotRust();
    EXPECT_DOUBLE_EQ(e.Opgeslagen().Dashboard->Aspectgrid->Breedte, 0.23159144893111638);
    EXPECT_FLOAT_EQ(e.Opgeslagen().DashboardAspectgridGrootte, 195.0f);
}

TEST(PrintExportDashboard, LeavingEditModeKeepsTheZonesTheDesignerHandsBack)
{
    Export e;
    auto vm = e.OpenDashboard();
    vm->VernieuwVoorvertoningNu();
    e.Pool.VoerUitTotRust();
    const LosseObjectLayout verschoven = Zone(0.3, 0.05, 0.4, 0.55, 0);
    // As the designer does: it writes its zones back once it hears that edit mode ended.
    QObject::connect(vm.get(), &DashboardExportViewModel::isEditModusChanged, vm.get(), [&] {
        if (!vm->IsEditModus()) vm->SetDashboardWielLayout(verschoven);
    });

    vm->SetIsEditModus(true);
    EXPECT_EQ(vm->LayoutKnopLabel(), QStringLiteral("✏ Indeling opslaan"));
    EXPECT_TRUE(vm->resetDashboardLayoutCommand()->canExecute());
    // While the designer is open a zone change makes no new page.
    vm->SetDashboardElementenLayout(Zone(0.7, 0.6, 0.25, 0.2));
    EXPECT_FALSE(vm->WachtOpVoorvertoning());
    vm->resetDashboardLayoutCommand()->execute();
    EXPECT_EQ(vm->DashboardElementenLayout(), *DashboardLayoutRecept::Standaard().Elementen);

    vm->SetIsEditModus(false);
    EXPECT_FALSE(vm->resetDashboardLayoutCommand()->canExecute());
    EXPECT_EQ(vm->DashboardWielLayout(), verschoven);
    e.Pool.VoerUitTotRust();
    // The zones the designer handed back are stored, and the page made with them.
    EXPECT_EQ(*e.Opgeslagen().Dashboard->Wiel, verschoven);
    EXPECT_EQ(vm->PaginaAantal(), 1);
    EXPECT_TRUE(e.Log->Met("ERROR").empty());
}

TEST(PrintExportDashboard, PresetAndStatisticsStyleChooseTheColours)
{
    Export e;
    auto vm = e.OpenDashboard();
    EXPECT_TRUE(vm->WielKleurPastel());
    vm->SetWielKleurPastel(false); // writing false chooses nothing
    EXPECT_TRUE(vm->WielKleurPastel());
    EXPECT_FALSE(vm->GrijstintenAspectGrid());

    vm->SetWielKleurHeldereKleuren(true);
    auto wiel = vm->DashboardWielInstellingen();
    EXPECT_EQ(wiel->Colors->Fire, "#C04000");
    EXPECT_EQ(wiel->Colors->Water, "#0B3B6E");
    EXPECT_FALSE(vm->GrijstintenAspectGrid());

    // A black-and-white wheel with coloured bars still draws the aspect grid in greys.
    vm->SetWielKleurZwartWit(true);
    EXPECT_TRUE(vm->StatistiekKleur());
    EXPECT_TRUE(vm->GrijstintenAspectGrid());
    EXPECT_TRUE(vm->BouwDashboardOpties().GrijstintenAspectGrid);
    EXPECT_EQ(vm->DashboardWielInstellingen()->Colors->Fire, "#FFFFFF");
    EXPECT_EQ(vm->DashboardElementenInstellingen()->Colors->Fire, "#D93C3C");
    vm->SetStatistiekZwartWit(true);
    EXPECT_EQ(vm->DashboardElementenInstellingen()->Colors->Fire, "#555555");
    EXPECT_EQ(vm->BouwDashboardOpties().StatistiekStijl, DashboardStatistiekStijl::ZwartWit);

    // The panel colours: the wheel scheme's with their own alpha; a colour that does not read
    // is transparent.
    EXPECT_EQ(DashboardExportViewModel::ParseBrush("#FF102030", 160), QColor(0x10, 0x20, 0x30, 160));
    EXPECT_EQ(DashboardExportViewModel::ParseBrush("geen kleur", 200), QColor(255, 255, 255, 0));

    vm->VernieuwVoorvertoningNu();
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(e.Opgeslagen().WielKleurPreset, DashboardWielKleurPreset::ZwartWit);
    EXPECT_EQ(e.Opgeslagen().StatistiekStijl, DashboardStatistiekStijl::ZwartWit);
}

TEST(PrintExportDashboard, TheAspectsOfTheWheelFollowTheirCheckBox)
{
    Export e;
    auto vm = e.OpenDashboard();
    const auto metAspecten = vm->DashboardEffectiefRenderData().value<ChartRenderDataPtr>();
    ASSERT_TRUE(metAspecten);
    EXPECT_FALSE(metAspecten->Aspecten.empty());
    vm->SetInclDashboardAspecten(false);
    EXPECT_TRUE(vm->WachtOpVoorvertoning());
    const auto zonder = vm->DashboardEffectiefRenderData().value<ChartRenderDataPtr>();
    ASSERT_TRUE(zonder);
    EXPECT_TRUE(zonder->Aspecten.empty());
    EXPECT_EQ(zonder->Posities.size(), metAspecten->Posities.size());
    EXPECT_FALSE(vm->BouwDashboardOpties().InclAspectenInWiel);
}

TEST(PrintExportDashboard, TheExportWritesThePageAndAFailureIsShown)
{
    Export e;
    auto vm = e.OpenDashboard();
    const std::string pad = e.Omgeving.Map.Pad() / "dashboard.pdf";
    e.Omgeving.Platform->ZetOpslaanPad(pad);
    vm->exporteerDashboardCommand()->execute();
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_FALSE(vm->exporteerDashboardCommand()->canExecute());
    e.Pool.VoerUitTotRust();
    EXPECT_FALSE(vm->IsBezig());
    ASSERT_TRUE(std::filesystem::exists(pad));
    EXPECT_EQ(vm->StatusTekst().toStdString(), "PDF opgeslagen: " + pad);
    EXPECT_EQ(pdf::test::QpdfCheck(pad).ExitCode, 0);
    const std::string tekst = pdf::test::PdfToText(pad);
    EXPECT_NE(tekst.find("Antonín Dvořák"), std::string::npos);
    EXPECT_NE(tekst.find("21-06-1990 14:00 CEST"), std::string::npos);
    EXPECT_EQ(e.Log->Met("INFO", "[Pdf] Dashboard export gestart").size(), 1u);
    EXPECT_EQ(e.Log->Met("INFO", "[Pdf] Dashboard export voltooid: ").size(), 1u);

    const std::string fout = e.Omgeving.Map.Pad() / "geen-map" / "dashboard.pdf";
    e.Omgeving.Platform->ZetOpslaanPad(fout);
    vm->exporteerDashboardCommand()->execute();
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(vm->StatusTekst().toStdString(), "dashboard.pdf kon niet worden opgeslagen: de map bestaat niet.");
    ASSERT_EQ(e.Log->Met("ERROR", "[DashboardExport] export mislukt — ").size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(fout));
}

TEST(PrintExport, GoingBackWritesTheChoicesFirst)
{
    Export e;
    auto vm = e.Open();
    vm->setInclAspecten(false);
    vm->terugCommand()->execute();
    EXPECT_EQ(e.Terug, 0);
    e.Pool.VoerUitTotRust();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(e.Terug, 1);
    EXPECT_FALSE(e.Opgeslagen().InclAspecten);
}

} // namespace
} // namespace vdv
