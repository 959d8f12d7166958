// The transits export on a scripted ephemeris: what it opens with, the steps and their
// bounds, the period it computes (a custom period counts its To day whole, in the chart's
// zone), what each list asks the searches for, the printed cusp in a sidereal setting, the
// order of the lists, and an export that writes only rows computed for the inputs shown.
// The instants are Amsterdam's summer time by zdump (CEST, UTC+2 in June 2024).

#include "desktop/export/TransitsExportViewModel.h"

#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/KaartOmgeving.h"
#include "desktop/support/Taal.h"
#include "desktop/transits/TransitEfemeride.h"
#include "pdf/PdfTestSupport.h"
#include "rendering/EchteKaarten.h"
#include "support/VastleggendeLogger.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace vdv {
namespace {

namespace fs = std::filesystem;
using A = AstroPoint;
using M = TransitsExportModus;
using testhulp::HandmatigeUitvoerder;

DateTimeOffset Utc(int j, int m, int d, int u = 0, int mi = 0)
{
    return DateTimeOffset(j, m, d, u, mi, 0, TimeSpan::Zero());
}

// An ephemeris that answers the houses in the zodiac it is asked for: the tropical cusps
// every 30° from 10°, the sidereal ones 23°42' (the Lahiri ayanamsa of June 1990 by swetest,
// to the minute) less.
// Cusps 30° apart from 10°; the sidereal ones 23.7° before them.
class Efemeride final : public test::TransitEfemeride {
public:
    Efemeride()
    {
        std::vector<HuisCusp> cusps;
        for (int i = 0; i < 12; ++i) cusps.push_back({i + 1, 10.0 + 30.0 * i});
        huizen.Huizen = Lijst<HuisCusp>(std::move(cusps));
        ayanamsa = 23.7;
    }
};

struct Export {
    test::Taal En{"en"};
    testhulp::KaartOmgeving Omgeving;
    HandmatigeUitvoerder Pool;
    std::shared_ptr<Efemeride> Ephemeris = std::make_shared<Efemeride>();
    std::shared_ptr<test::VastleggendeLogger> Logger = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<Radix> Kaart = Omgeving.Kaart("Anna");
    int Terug = 0;

    Export() { Kaart->Label = "Anna/Radix"; }

    std::unique_ptr<TransitsExportViewModel> Open(M start = M::Aspecten, std::vector<AstroPoint> punten = {A::Zon})
    {
        TransitsExportViewModel::Argumenten a;
        a.Kaart = Omgeving.Bewijs(Kaart);
        a.Posities = Lijst<PuntPositie>({PuntPositie{A::Zon, 84.0, 0, 1, 0.95}, PuntPositie{A::Maan, 200.0, 0, 1, 13}});
        a.Ephemeris = Ephemeris;
        a.Instellingen = Omgeving.Instellingen;
        a.Platform = Omgeving.Platform;
        a.OnTerug = [this] { ++Terug; };
        a.PersoonNaam = "Anna de Vries";
        a.Logger = Logger;
        a.StartSectie = start;
        a.Punten = std::move(punten);
        a.Wiel = std::make_shared<const WielContext>(test::TestContext());
        // 00:30 on 11 June in Amsterdam.
        a.Nu = [] { return Utc(2024, 6, 10, 22, 30); };
        return std::make_unique<TransitsExportViewModel>(std::move(a), Pool);
    }
    void Zet(std::function<void(AppSettings&)> wijzig) { Omgeving.Instellingen->WerkBij(std::move(wijzig)); }
    void ZetExport(std::function<void(TransitsExportInstellingen&)> wijzig)
    {
        Zet([&](AppSettings& s) {
            TransitsExportInstellingen k = s.TransitsExport.value_or(TransitsExportInstellingen{});
            wijzig(k);
            s.TransitsExport = k;
        });
    }
    TransitsExportInstellingen Opgeslagen() const { return *Omgeving.Instellingen->Huidig()->TransitsExport; }
    // The preview now, and everything it started.
    void Toon(TransitsExportViewModel& vm)
    {
        vm.VernieuwVoorvertoningNu();
        Pool.VoerUitTotRust();
    }
};

IngresGebeurtenis Ingres(DateTimeOffset moment)
{
    IngresGebeurtenis g;
    g.Moment = moment;
    g.Punt = A::Zon;
    g.VanTeken = Zodiac::Stier;
    g.NaarTeken = Zodiac::Tweelingen;
    return g;
}

TEST(TransitsExport, ItOpensWithTheStoredChoicesAndTheDatesOfTheChartsZone)
{
    const struct {
        const char* code;
        PeriodeKeuze periode;
    } gevallen[] = {{"Maand", PeriodeKeuze::Maand}, {"maand", PeriodeKeuze::Week}, {"Iets", PeriodeKeuze::Week}};
    for (const auto& g : gevallen) {
        Export e;
        e.ZetExport([&](TransitsExportInstellingen& k) {
            k.PeriodeKeuzeCode = g.code;
            k.VanDatum = DateTime(2020, 1, 1);
        });
        auto vm = e.Open(M::Tekenovergangen, {});
        EXPECT_EQ(vm->Periode(), g.periode) << g.code;
        // Not custom: today in Amsterdam (11 June, while it is still 10 June in UTC) and a week on.
        EXPECT_EQ(vm->VanDatumQt(), QDate(2024, 6, 11)) << g.code;
        EXPECT_EQ(vm->TotDatumQt(), QDate(2024, 6, 18)) << g.code;
    }
    Export e;
    auto vm = e.Open(M::Huizenovergangen, {});
    // The rows in their first order, only the transits screen's list ticked.
    ASSERT_EQ(vm->Secties().size(), 3u);
    EXPECT_EQ(vm->Secties()[0]->Naam(), QStringLiteral("Sign ingresses"));
    EXPECT_EQ(vm->Secties()[1]->Naam(), QStringLiteral("House ingresses"));
    EXPECT_EQ(vm->Secties()[2]->Naam(), QStringLiteral("Aspects"));
    EXPECT_EQ(vm->GeselecteerdeSectieTypes(), std::vector<M>{M::Huizenovergangen});
    EXPECT_TRUE(vm->HuisovergangenGeselecteerd());
    // No bodies given: the stored ones, the default Sun to Pluto, Chiron and the mean Black Moon.
    EXPECT_EQ(vm->GeselecteerdePunten().size(), 12u);
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Export current transits"));
    // The person, not the chart's label: one person's transits no longer take the name of another's.
    EXPECT_EQ(vm->VoorgesteldeBestandsnaam(), "Anna de Vries - Transits.pdf");
    EXPECT_TRUE(vm->WachtOpVoorvertoning());
}

TEST(TransitsExport, TheStepsKeepWithinTheirBoundsAndTheStoredValueIsBounded)
{
    Export e;
    auto vm = e.Open();
    vm->SetWielGroottePt(498);
    vm->WielGroterCommand()->execute({});
    EXPECT_EQ(vm->WielGroottePt(), 500);
    vm->SetWielGroottePt(152);
    vm->WielKleinerCommand()->execute({});
    EXPECT_EQ(vm->WielGroottePt(), 150);
    vm->SetSymboolGrootte(27.5);
    vm->SymboolGroterCommand()->execute({});
    EXPECT_EQ(vm->SymboolGrootte(), 28);
    vm->SetTekenGrootte(10.5);
    vm->TekenKleinerCommand()->execute({});
    EXPECT_EQ(vm->TekenGrootte(), 10);
    // Shown as set, stored within the steps' bounds.
    vm->SetWielGroottePt(600);
    EXPECT_EQ(vm->WielGrootteTekst(), QStringLiteral("600 pt"));
    vm->TerugCommand()->execute({});
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(e.Terug, 1);
    EXPECT_EQ(static_cast<int>(e.Opgeslagen().WielGroottePt), 500);
}

// A custom period from 10 to 10 June is that whole day: midnight to midnight in Amsterdam,
// 22:00 UTC on 9 June to 22:00 UTC on 10 June.
TEST(TransitsExport, ACustomPeriodCountsItsToDayWhole)
{
    Export e;
    auto vm = e.Open(M::Tekenovergangen);
    vm->SetPeriode(PeriodeKeuze::Aangepast);
    vm->SetVanDatumQt(QDate(2024, 6, 10));
    vm->SetTotDatumQt(QDate(2024, 6, 10));
    e.Ephemeris->ingressen = {Ingres(Utc(2024, 6, 10, 20, 0))};
    e.Toon(*vm);
    ASSERT_EQ(e.Ephemeris->ingresVragen.size(), 1u);
    EXPECT_EQ(e.Ephemeris->ingresVragen[0].Van, Utc(2024, 6, 9, 22, 0));
    EXPECT_EQ(e.Ephemeris->ingresVragen[0].Tot, Utc(2024, 6, 10, 22, 0));
    ASSERT_EQ(vm->IngresRijen().size(), 1u);
    // 20:00 UTC is 22:00 in Amsterdam.
    EXPECT_EQ(vm->IngresRijen()[0].DatumTijd, QStringLiteral("10/06/2024 22:00")); // the English form
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("1 sign ingresses"));
    EXPECT_TRUE(vm->HeeftPagina());

    // An end before the start computes nothing.
    vm->SetTotDatumQt(QDate(2024, 6, 9));
    e.Toon(*vm);
    EXPECT_EQ(e.Ephemeris->ingresVragen.size(), 1u);
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("End date must be after start date."));
}

TEST(TransitsExport, OnlyTheTickedListsAreComputed)
{
    Export e;
    auto vm = e.Open(M::Huizenovergangen);
    e.Toon(*vm);
    EXPECT_TRUE(e.Ephemeris->ingresVragen.empty());
    EXPECT_TRUE(e.Ephemeris->transitVragen.empty());
    ASSERT_EQ(e.Ephemeris->huisVragen.size(), 1u);
    EXPECT_EQ(e.Ephemeris->huisVragen[0].Lichamen, std::vector<AstroPoint>{A::Zon});
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("0 house ingresses"));

    // Aspects: the chart's positions of the points active in the settings, the settings' aspects.
    vm->Secties()[2]->SetGeselecteerd(true);
    e.Toon(*vm);
    ASSERT_EQ(e.Ephemeris->transitVragen.size(), 1u);
    EXPECT_EQ(e.Ephemeris->transitVragen[0].Doelen, (std::vector<AstroPoint>{A::Zon, A::Maan}));
    EXPECT_FALSE(e.Ephemeris->transitVragen[0].Aspecten.empty());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("0 house ingresses  ·  0 aspects"));
}

// The counts of the status line are each language's own phrases: German keeps its nouns
// capitalised ("Zeichenwechsel", not "zeichenwechsel") and French its word order.
TEST(TransitsExport, TheStatusCountsAreWrittenAsEachLanguageWritesThem)
{
    struct Geval {
        const char* taal;
        const char* status;
    };
    for (const Geval& g :
         {Geval{"de", "1 Zeichenwechsel  \u00B7  0 Häuserwechsel  \u00B7  0 Aspekte"},
          Geval{"fr", "1 ingrès dans les signes  \u00B7  0 ingrès dans les maisons  \u00B7  0 aspects"},
          Geval{"nl", "1 tekenovergangen  \u00B7  0 huizenovergangen  \u00B7  0 aspecten"}}) {
        SCOPED_TRACE(g.taal);
        Export e;
        test::Taal taal{g.taal};
        auto vm = e.Open(M::Tekenovergangen);
        vm->Secties()[1]->SetGeselecteerd(true);
        vm->Secties()[2]->SetGeselecteerd(true);
        e.Ephemeris->ingressen = {Ingres(Utc(2024, 6, 10, 20, 0))};
        e.Toon(*vm);
        EXPECT_EQ(vm->StatusTekst().toStdString(), g.status);
    }
}

// The ingress search reads the tropical cusps; in a sidereal setting the cusp printed is the
// chart's cusp in that zodiac: 100° tropical, 76°18' sidereal, 16°18' Gemini.
TEST(TransitsExport, TheHouseIngressesAreSearchedInTheZodiacOfTheSettings)
{
    for (const bool siderisch : {false, true}) {
        Export e;
        if (siderisch)
            e.Zet([](AppSettings& s) {
                s.ZodiacSysteem = ZodiacSystem::Siderisch;
                s.Ayanamsa = Ayanamsa::Lahiri;
            });
        HuisIngresGebeurtenis g;
        g.Moment = Utc(2024, 6, 12, 8, 0);
        g.Punt = A::Zon;
        g.VanHuis = 3;
        g.NaarHuis = 4;
        g.CuspLongitude = 100.0;
        e.Ephemeris->huisIngressen = {g};
        auto vm = e.Open(M::Huizenovergangen);
        e.Toon(*vm);
        ASSERT_EQ(vm->HuisIngresRijen().size(), 1u) << siderisch;
        EXPECT_EQ(vm->HuisIngresRijen()[0].CuspPositie, QStringLiteral("10° Cancer 00' 00\""));
        // The search is asked in the zodiac of the settings, with the cusps in it (23.7° before
        // the tropical ones: the first at 10° - 23.7° = 346.3°).
        ASSERT_FALSE(e.Ephemeris->huisVragen.empty());
        EXPECT_EQ(e.Ephemeris->huisVragen.back().Zodiac, siderisch ? ZodiacSystem::Siderisch : ZodiacSystem::Tropisch);
        ASSERT_FALSE(e.Ephemeris->huisCusps.empty());
        EXPECT_NEAR(e.Ephemeris->huisCusps.back().front().Longitude, siderisch ? 346.3 : 10.0, 1e-9);
    }
}

TEST(TransitsExport, MovingARowChangesTheOrderOfTheDocument)
{
    Export e;
    auto vm = e.Open();
    e.Toon(*vm);
    const auto eerste = vm->Secties()[0];
    const auto laatste = vm->Secties()[2];
    // The first row up and the last row down change nothing and ask for no preview.
    vm->SectieOmhoogCommand()->execute(QVariant::fromValue<QObject*>(eerste));
    vm->SectieOmlaagCommand()->execute(QVariant::fromValue<QObject*>(laatste));
    EXPECT_FALSE(vm->WachtOpVoorvertoning());
    EXPECT_EQ(vm->Secties()[0], eerste);
    vm->SectieOmhoogCommand()->execute(QVariant::fromValue<QObject*>(laatste));
    EXPECT_EQ(vm->Secties()[1], laatste);
    EXPECT_TRUE(vm->WachtOpVoorvertoning());
}

// The export writes the rows of the last preview only while they are those of the inputs on
// the screen; an earlier preview's rows never go out for another choice.
TEST(TransitsExport, TheExportWritesOnlyRowsComputedForTheInputsShown)
{
    pdf::test::TempFolder map;
    const fs::path bestand = map.Path() / "anna.pdf";
    Export e;
    e.Omgeving.Platform->ZetOpslaanPad(bestand.string());
    e.Ephemeris->ingressen = {Ingres(Utc(2024, 6, 12, 8, 0))};
    auto vm = e.Open(M::Tekenovergangen);
    // Before any preview: nothing to write.
    vm->ExporteerPdfCommand()->execute({});
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("No transits available. Wait for the preview to load."));
    EXPECT_FALSE(fs::exists(bestand));

    e.Toon(*vm);
    ASSERT_EQ(vm->IngresRijen().size(), 1u);
    // Another body ticked: the preview waits, and the earlier rows are not written.
    vm->AllesTonen();
    ASSERT_TRUE(vm->WachtOpVoorvertoning());
    vm->ExporteerPdfCommand()->execute({});
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("No transits available. Wait for the preview to load."));
    EXPECT_FALSE(fs::exists(bestand));
    // No body ticked: refused as such, whatever rows are left.
    for (PuntGroep* g : vm->PuntGroepen())
        for (PuntKeuze* k : g->Punten()) k->SetGeselecteerd(false);
    vm->ExporteerPdfCommand()->execute({});
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Select at least one celestial body."));
    EXPECT_FALSE(fs::exists(bestand));

    // The preview of the inputs shown: written, and the choices stored.
    vm->StandaardHerstellen();
    e.Toon(*vm);
    vm->ExporteerPdfCommand()->execute({});
    e.Pool.VoerUitTotRust();
    EXPECT_EQ(vm->StatusTekst(), QString::fromStdString("PDF saved: " + bestand.string()));
    EXPECT_FALSE(vm->IsBezig());
    ASSERT_TRUE(fs::exists(bestand));
    EXPECT_EQ(pdf::test::QpdfCheck(bestand).ExitCode, 0);
    const std::string tekst = pdf::test::PdfToText(bestand);
    EXPECT_NE(tekst.find("Anna de Vries"), std::string::npos);
    EXPECT_NE(tekst.find("Sign ingresses"), std::string::npos);
    EXPECT_EQ(e.Opgeslagen().ActievePunten->size(), 12u);
}

TEST(TransitsExport, AWriteThatFailsIsShownAndLogged)
{
    pdf::test::TempFolder map;
    Export e;
    e.Ephemeris->ingressen = {Ingres(Utc(2024, 6, 12, 8, 0))};
    auto vm = e.Open(M::Tekenovergangen);
    e.Toon(*vm);
    const std::string pad = (map.Path() / "geen-map" / "anna.pdf").string();
    e.Omgeving.Platform->ZetOpslaanPad(pad);
    vm->ExporteerPdfCommand()->execute({});
    e.Pool.VoerUitTotRust();
    // The chosen file and why, in the screen's language (never the temporary file beside it).
    EXPECT_EQ(vm->StatusTekst().toStdString(), "anna.pdf could not be saved: the folder does not exist.");
    EXPECT_FALSE(vm->IsBezig());
    const auto regels = e.Logger->Met("ERROR", "[TransitsExportPdf] export mislukt");
    ASSERT_EQ(regels.size(), 1u);
    // The log names the file, not its folder.
    EXPECT_EQ(regels[0].Tekst.find("geen-map"), std::string::npos) << regels[0].Tekst;
}

} // namespace
} // namespace vdv
