// The aspect list: the orb as cut-off degrees, minutes and seconds, the two sort orders,
// the aspect type filter, the plain text in its columns, the title and the language switch,
// on a small hand-made set of aspects.
#include "desktop/analyse/TekstlijstViewModel.h"

#include "desktop/analyse/AspectenlijstEducatieContent.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/rapport/ParvekPdfExportService.h"
#include "desktop/support/GescriptePrintDialoog.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/QtAfdruk.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/EducatieRij.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"
#include "pdf/PdfTestSupport.h"
#include "support/VastleggendeLogger.h"

#include <QCoreApplication>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>

namespace vdv {
namespace {

using A = AstroPoint;
using T = AspectType;

// Builds aspect lists through the asynchronous factory and checks what the screen then offers:
// rows, filters, plain text, title, clipboard and print. The factory hands over its view model
// only once the hand-driven pool has run, so each test runs the pool before it touches the list.
// The fixture owns the pool, the fake clipboard and the back counter that the view model refers
// to, and sets English because the expected texts are English. The print tests stand outside the
// fixture and fill the arguments themselves, since they need their own dialog, logger and report
// builder.
Aspect Asp(T type, A a, A b, double orb, bool toepassend = false)
{
    return Aspect{type, a, b, static_cast<double>(static_cast<int>(type)), orb, toepassend};
}

// Stored in this order; the mirror-point contact is dropped by the factory.
std::vector<Aspect> Fixture()
{
    // The stored order follows neither sort order, so both sorts have to move rows. The two
    // Sun–Moon trines tie on points and on type and differ only in orb, which shows whether equal
    // rows keep their stored order.
    return {
        Asp(T::Trigon, A::Zon, A::Maan, 1.5, true),      // 0
        Asp(T::Quintiel, A::Mercurius, A::Jupiter, 0.5), // 1
        Asp(T::Oppositie, A::Zon, A::Mars, 2.0),         // 2
        Asp(T::Antiscion, A::Zon, A::Venus, 0.2),        // mirror point
        Asp(T::Conjunctie, A::Maan, A::Venus, 3.0),      // 3
        Asp(T::Kwadrant, A::Zon, A::Jupiter, 4.0),       // 4
        Asp(T::Trigon, A::Zon, A::Maan, 6.0),            // 5: same points and type as 0
        Asp(T::SemiSextiel, A::Mercurius, A::Venus, 0.1) // 6
    };
}

class TekstlijstViewModelTest : public ::testing::Test {
protected:
    // Runs the factory to its end and returns the finished view model. An absent name and an empty
    // name are different inputs: nullopt lets the title fall back on the chart's label, an empty
    // string does not. With metWiel false, WielData stays null, which is the case without a wheel.
    std::shared_ptr<TekstlijstViewModel> Maak(std::vector<Aspect> aspecten, std::optional<std::string> naam = "Anna",
                                              bool metWiel = true)
    {
        TekstlijstViewModel::Argumenten a;
        a.Basis.Radix_ = std::make_shared<Radix>();
        a.Basis.Radix_->Label = "Radix van Anna";
        a.Aspecten = std::move(aspecten);
        // The callback counts into the fixture through this, so the view model must not be used
        // after the fixture is gone.
        a.Terug = [this] { ++terug; };
        a.PersoonNaam = std::move(naam);
        if (metWiel) a.WielData = std::make_shared<const ChartRenderData>();
        a.Klembord = &klembord;
        std::shared_ptr<TekstlijstViewModel> vm;
        // The success callback writes to the local vm by reference. That holds because the pool is
        // run below, before this method returns; a callback delivered later would write to a dead
        // variable.
        TekstlijstViewModel::MaakAspectenlijst(
            std::move(a), pool, [&](std::shared_ptr<TekstlijstViewModel> v) { vm = std::move(v); },
            [](std::exception_ptr) { ADD_FAILURE() << "the factory failed"; });
        // A view model at this point would mean that the factory had delivered straight away
        // instead of through the pool.
        EXPECT_FALSE(vm) << "filled only after the worker pool ran";
        pool.VoerUitEnLever();
        EXPECT_TRUE(vm);
        return vm;
    }

    // The rows as "A-B type" with English point and aspect names, for reading the order.
    static std::vector<std::string> Volgorde(const TekstlijstViewModel& vm)
    {
        // The orb is part of each text because it alone tells the two Sun–Moon trines apart.
        std::vector<std::string> uit;
        for (const auto& r : vm.AspectRijen())
            uit.push_back((r.NaamA + "-" + r.NaamB + " " + r.AspectNaam + " " + r.Orb).toStdString());
        return uit;
    }

    test::Taal en{"en"};
    testhulp::HandmatigeUitvoerder pool;
    testhulp::NepKlembord klembord;
    int terug = 0;
};

// Rounding has to carry into the minutes and degrees: 2.0166666° is 7259.99976 seconds, rounds to
// 7260 and reads 02°01'00", never 60 seconds. The sign is dropped, so -0.25° reads 00°15'00".
// Degrees are padded to two digits but may take three, as 150 shows.
TEST(TekstlijstOrbTest, DeOrbIsAfgerondOpHeleSeconden)
{
    struct Geval {
        double orb;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {1.5, "01°30'00\""},
        {-0.25, "00°15'00\""},
        // 0.0166666° is 0'59.99976": rounded to 1'00", never cut to 00'59".
        {2.0166666, "02°01'00\""},
        // 7.999999° is 7°59'59.9964".
        {7.999999, "08°00'00\""},
        // 0.345° = 20.7' = 20'42".
        {12.345, "12°20'42\""},
        {150.0, "150°00'00\""},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(TekstlijstViewModel::FormatOrb(g.orb), QString::fromUtf8(g.tekst)) << g.orb;
}

TEST_F(TekstlijstViewModelTest, NaDeFabriekGevuldEnNietMeerBezig)
{
    auto vm = Maak(Fixture());
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_TRUE(vm->ToonAspectenKolommen());
    // Eight aspects go in and seven rows come out.
    EXPECT_EQ(vm->AspectRijen().size(), 7u) << "the antiscion contact is not in the list";
    EXPECT_EQ(vm->Titel(), QStringLiteral("Aspect list \u2014 Anna"));
    EXPECT_EQ(vm->SchermTitel(), vm->Titel());
    EXPECT_TRUE(vm->HeeftWiel());
    // Beside a wheel the tab takes one column, starting at column 2. Without a wheel it starts at
    // column 0 and spans three, as a later test checks.
    EXPECT_EQ(vm->TabKolom(), 2);
    EXPECT_EQ(vm->TabKolomBreed(), 1);
    EXPECT_FALSE(vm->EducatieLijst()->IsLeeg());
    vm->TerugCommand()->execute();
    EXPECT_EQ(terug, 1);
}

TEST_F(TekstlijstViewModelTest, DeTitelNaamKomtVanDePersoonOfAndersVanDeKaart)
{
    // No person name was given, so the title takes the label that Maak puts on the radix.
    EXPECT_EQ(Maak({}, std::nullopt)->Titel(), QStringLiteral("Aspect list \u2014 Radix van Anna"));
    // An empty string counts as a given name: the label is not used, and the suffix with its dash
    // disappears as a whole.
    auto leeg = Maak({}, std::string());
    EXPECT_EQ(leeg->Titel(), QStringLiteral("Aspect list")) << "no dash without a name";
    EXPECT_TRUE(leeg->TitelNaamSuffix().isEmpty());
}

TEST_F(TekstlijstViewModelTest, ZonderWielNeemtDeLijstDeHeleBreedte)
{
    auto vm = Maak(Fixture(), "Anna", false);
    EXPECT_FALSE(vm->HeeftWiel());
    EXPECT_EQ(vm->TabKolom(), 0);
    EXPECT_EQ(vm->TabKolomBreed(), 3);
    // The settings must exist even when no chart screen supplied them, so that users of the view
    // model need no null check here.
    ASSERT_TRUE(vm->DisplaySettings()) << "default display settings without the chart screen's";
}

TEST_F(TekstlijstViewModelTest, OpPuntenEnOpAspectType)
{
    auto vm = Maak(Fixture());
    // By point A then point B (Sun 0, Moon 1, Mercury 2, Venus 3, Mars 4, Jupiter 5); the two
    // Sun-Moon trines keep their stored order.
    EXPECT_EQ(Volgorde(*vm), (std::vector<std::string>{
                                 "Sun-Moon Trine 01°30'00\"",
                                 "Sun-Moon Trine 06°00'00\"",
                                 "Sun-Mars Opposition 02°00'00\"",
                                 "Sun-Jupiter Square 04°00'00\"",
                                 "Moon-Venus Conjunction 03°00'00\"",
                                 "Mercury-Venus Semi-sextile 00°06'00\"",
                                 "Mercury-Jupiter Quintile 00°30'00\"",
                             }));

    // The change of order acts on the rows at once, without another run of the pool.
    vm->SetSorteringIsAspectType(true);
    EXPECT_EQ(vm->Sortering(), AspectlijstSortering::AspectType);
    EXPECT_TRUE(vm->SorteringIsAspectType());
    EXPECT_FALSE(vm->SorteringIsPlaneten());
    // Conjunction, opposition, trine, square, then semi-sextile (rank 6) before quintile (13).
    EXPECT_EQ(Volgorde(*vm), (std::vector<std::string>{
                                 "Moon-Venus Conjunction 03°00'00\"",
                                 "Sun-Mars Opposition 02°00'00\"",
                                 "Sun-Moon Trine 01°30'00\"",
                                 "Sun-Moon Trine 06°00'00\"",
                                 "Sun-Jupiter Square 04°00'00\"",
                                 "Mercury-Venus Semi-sextile 00°06'00\"",
                                 "Mercury-Jupiter Quintile 00°30'00\"",
                             }));

    // Unchecking a radio button is no choice.
    vm->SetSorteringIsAspectType(false);
    // Passing false to either setter leaves the order alone. Otherwise the button that loses its
    // check when the other is chosen could undo that choice.
    EXPECT_EQ(vm->Sortering(), AspectlijstSortering::AspectType);
    vm->SetSorteringIsPlaneten(false);
    EXPECT_EQ(vm->Sortering(), AspectlijstSortering::AspectType);
    vm->SetSorteringIsPlaneten(true);
    // Back in point order the 1.5° trine again comes before the 6° one, so sorting by type in
    // between has not disturbed their order.
    EXPECT_EQ(Volgorde(*vm).front(), "Sun-Moon Trine 01°30'00\"");
}

TEST_F(TekstlijstViewModelTest, DeRangVanDeAspecttypen)
{
    const T volgorde[] = {T::Conjunctie,  T::Oppositie,    T::Trigon,         T::Kwadrant,  T::Sextiel, T::Quincunx,
                          T::SemiSextiel, T::SemiKwadrant, T::SesquiKwadrant, T::Vigintiel, T::Deciel,  T::Noviel,
                          T::Septiel,     T::Quintiel,     T::Tredeciel,      T::BiQuintiel};
    // The array holds the sixteen types in rank order, so the index is the expected rank: 0 for
    // the conjunction up to 15 for the biquintile. Both mirror-point types share rank 16, behind
    // all of these.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(TekstlijstViewModel::SorteerRangVanType(volgorde[i]), i);
    EXPECT_EQ(TekstlijstViewModel::SorteerRangVanType(T::Antiscion), 16);
    EXPECT_EQ(TekstlijstViewModel::SorteerRangVanType(T::ContraAntiscion), 16);
}

TEST_F(TekstlijstViewModelTest, FiltersPerAspecttypeInRangorde)
{
    auto vm = Maak(Fixture());
    const auto filters = vm->AspectFilters();
    std::vector<T> typen;
    for (auto* f : filters) typen.push_back(f->Type());
    // Only types that occur in the list get a filter, once each: the two trines share one and the
    // antiscion has none. The positions follow the rank, and the steps below rely on them: 0 is
    // the conjunction, 2 the trine.
    EXPECT_EQ(typen,
              (std::vector<T>{T::Conjunctie, T::Oppositie, T::Trigon, T::Kwadrant, T::SemiSextiel, T::Quintiel}));
    EXPECT_TRUE(vm->ToonAspectFilter());
    EXPECT_EQ(filters[2]->Naam(), QStringLiteral("Trine"));

    // Hiding the trines takes away both Sun–Moon rows, so five of the seven remain. The plain text
    // follows the same filter as the rows.
    filters[2]->SetZichtbaar(false); // no trines
    EXPECT_EQ(vm->AspectRijen().size(), 5u);
    for (const auto& r : vm->AspectRijen()) EXPECT_NE(r.AspectNaam, QStringLiteral("Trine"));
    EXPECT_FALSE(vm->Inhoud().contains(QStringLiteral("Trine")));

    // With every type hidden the text keeps its header and separator, so an empty list still has
    // its column titles.
    for (auto* f : filters) f->SetZichtbaar(false);
    EXPECT_TRUE(vm->AspectRijen().empty());
    const QStringList regels = vm->Inhoud().split('\n');
    // The empty first line, the header, the separator and the empty rest after the last "\n".
    ASSERT_EQ(regels.size(), 4);
    EXPECT_TRUE(regels[1].startsWith(QStringLiteral("Point A")));
    EXPECT_EQ(regels[2], QString(76, QChar(0x2500)));

    // Showing one type again brings back that type alone; the other five stay hidden.
    filters[0]->SetZichtbaar(true);
    EXPECT_EQ(Volgorde(*vm), (std::vector<std::string>{"Moon-Venus Conjunction 03°00'00\""}));
}

TEST_F(TekstlijstViewModelTest, ZonderAspectenAlleenDeKop)
{
    // An empty input and one with nothing but a mirror-point contact must give the same screen: no
    // rows, no filter bar, and a text that ends after the separator.
    for (auto aspecten : {std::vector<Aspect>{}, std::vector<Aspect>{Asp(T::ContraAntiscion, A::Zon, A::Maan, 0.1)}}) {
        auto vm = Maak(aspecten);
        EXPECT_FALSE(vm->ToonAspectFilter());
        EXPECT_TRUE(vm->AspectRijen().empty());
        // "Point A" and "Point B" padded to 22, "Aspect" to 20, "Angle" right-aligned in 10.
        const QString kop = QStringLiteral("Point A") + QString(15, ' ') + ' ' + QStringLiteral("Point B") +
                            QString(15, ' ') + ' ' + QStringLiteral("Aspect") + QString(14, ' ') + ' ' +
                            QString(5, ' ') + QStringLiteral("Angle");
        EXPECT_EQ(vm->Inhoud(), '\n' + kop + '\n' + QString(76, QChar(0x2500)) + '\n');
    }
}

TEST_F(TekstlijstViewModelTest, EenRegelVanDePlatteTekst)
{
    auto vm = Maak({Asp(T::Trigon, A::Zon, A::Maan, 1.5, true)});
    const QString zon = QString::fromStdString(AstroTeksten::PuntSymbool(A::Zon));
    const QString maan = QString::fromStdString(AstroTeksten::PuntSymbool(A::Maan));
    const QString trigon = QString::fromStdString(AstroTeksten::AspectSymbool(T::Trigon));
    // "Sun ☉" is 5 UTF-16 units when the glyph is one, padded to 22; "Moon ☽" 6; "Trine △" 7
    // in 20; the orb, 9 characters, right-aligned in 10. No direction arrow in the text.
    const QString regel = (QStringLiteral("Sun ") + zon).leftJustified(22) + ' ' +
                          (QStringLiteral("Moon ") + maan).leftJustified(22) + ' ' +
                          (QStringLiteral("Trine ") + trigon).leftJustified(20) + ' ' + QStringLiteral(" 01°30'00\"");
    const QStringList regels = vm->Inhoud().split('\n');
    // Five parts for one aspect: the empty first line, the header, the separator, the row at index
    // 3 and the empty rest after the last line break.
    ASSERT_EQ(regels.size(), 5);
    EXPECT_EQ(regels[3], regel);
    EXPECT_EQ(regels[3].size(), 22 + 1 + 22 + 1 + 20 + 1 + 10);

    const AspectenRijDisplay r = vm->AspectRijen().front();
    // The arrow comes from the last argument of Asp: true gives the upward arrow, false the
    // downward one. It belongs to the row on screen only and is left out of the plain text.
    EXPECT_EQ(r.Richting, QStringLiteral("\u2197"));
    EXPECT_EQ(r.SymboolA, zon);
    EXPECT_EQ(r.AspectSymbool, trigon);
    EXPECT_EQ(Maak({Asp(T::Trigon, A::Zon, A::Maan, 1.5, false)})->AspectRijen().front().Richting,
              QStringLiteral("\u2198"));
}

TEST_F(TekstlijstViewModelTest, TaalwisselBehoudtVerborgenTypenEnSortering)
{
    auto vm = Maak(Fixture());
    // Sort order and hidden type are both moved off their defaults before the switch, so a rebuild
    // that lost either of them would be noticed.
    vm->SetSortering(AspectlijstSortering::AspectType);
    vm->AspectFilters()[1]->SetZichtbaar(false); // oppositions
    // Kept for its address only: after the switch it is compared with the new row and not read.
    auto* eersteEducatie = vm->EducatieLijst()->Op<EducatieRij>(0);

    LocalizationService::Instance().SetLanguage("nl");
    EXPECT_EQ(vm->Titel(), QStringLiteral("Aspectenlijst \u2014 Anna"));
    EXPECT_EQ(vm->Sortering(), AspectlijstSortering::AspectType);
    // The filters are fetched again after the switch instead of reusing pointers from before it,
    // since the view model may have replaced them.
    const auto filters = vm->AspectFilters();
    ASSERT_EQ(filters.size(), 6u);
    EXPECT_EQ(filters[1]->Naam(), QStringLiteral("Oppositie"));
    EXPECT_FALSE(filters[1]->Zichtbaar());
    EXPECT_TRUE(filters[0]->Zichtbaar());
    EXPECT_EQ(vm->AspectRijen().size(), 6u);
    // The conjunction comes first only when sorting by type; in point order a Sun–Moon trine would
    // lead. Six rows are left because the one opposition is still hidden.
    EXPECT_EQ(vm->AspectRijen().front().AspectNaam, QStringLiteral("Conjunctie"));
    EXPECT_TRUE(vm->Inhoud().contains(QStringLiteral("Punt A")));
    EXPECT_FALSE(vm->Inhoud().contains(QStringLiteral("Oppositie")));
    auto* nieuweEducatie = vm->EducatieLijst()->Op<EducatieRij>(0);
    EXPECT_NE(nieuweEducatie, eersteEducatie) << "the education panel is made anew in the new language";
    EXPECT_EQ(nieuweEducatie->Titel().toStdString(), AspectenlijstEducatieContent::ItemsNl().front().Titel);
}

TEST_F(TekstlijstViewModelTest, KopierenZetDePlatteTekstOpHetKlembord)
{
    auto vm = Maak(Fixture());
    vm->KopieerCommand()->execute();
    // The fake holds nothing until something is copied, so this must pass before the content is
    // read.
    ASSERT_TRUE(klembord.Inhoud);
    EXPECT_EQ(*klembord.Inhoud, vm->Inhoud());
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Copied"));

    // A clipboard that stays busy: three tries 100 ms apart, then the status says so.
    klembord.Bezig = true;
    vm->KopieerCommand()->execute();
    // The retries need a running event loop, hence processEvents. The loop ends as soon as the
    // status changes, or after 400 rounds of 5 ms, about two seconds, which leaves ample room for
    // tries 100 ms apart and keeps a failure from hanging the test.
    for (int i = 0; i < 400 && vm->StatusTekst() == QStringLiteral("Copied"); ++i) {
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Clipboard not available \u2014 please try again"));
}

} // namespace
} // namespace vdv

namespace vdv {
namespace {

// Printing the list: the chart report of the listed aspects (the mirror-point contact left
// out) with only its aspect section switched on, through the print dialog onto the printer;
// the status line says it went, and a printer that cannot be opened is logged with the
// screen's tag and shown in the status line.
TEST(TekstlijstAfdrukkenTest, HetRapportVanDeLijstGaatNaarDePrinter)
{
    test::Taal en{"en"};
    pdf::test::TempFolder map;
    struct Geval {
        const char* naam;
        std::filesystem::path bestand;
        bool gelukt;
    };
    // The second path lies in a folder that is not created, so the printer cannot open its file
    // there.
    const Geval gevallen[] = {{"printed", map.Path() / "lijst.pdf", true},
                              {"the printer fails", map.Path() / "geen-map" / "lijst.pdf", false}};
    for (const Geval& g : gevallen) {
        testhulp::HandmatigeUitvoerder pool;
        auto dialoog = std::make_shared<testhulp::GescriptePrintDialoog>();
        dialoog->Printer = testhulp::GescriptePrintDialoog::PdfPrinter(g.bestand);
        auto log = std::make_shared<test::VastleggendeLogger>();
        // These stay empty until the report builder is called, which lets the test see both
        // whether it was called and with what.
        std::optional<PrintExportGegevens> gegeven;
        std::optional<PrintExportOpties> gekozen;
        TekstlijstViewModel::Argumenten a;
        a.Basis.Radix_ = std::make_shared<Radix>();
        a.Basis.PersoonNaam = "Anna";
        a.Aspecten = Fixture();
        a.PersoonNaam = "Anna";
        a.PrintDialoog = dialoog;
        a.Logger = log;
        // The builder only records its input and returns the work as a function. That function
        // runs later on the pool, so it captures the data, options and surroundings by value;
        // references to the parameters would be dead by then.
        a.MaakRapport = [&](PrintExportGegevens d, PrintExportOpties o) -> std::function<pdf::PdfBytes()> {
            gegeven = d;
            gekozen = o;
            RapportOmgeving omgeving;
            omgeving.Teksten = &LocalizationService::StringsFor("en");
            omgeving.Logger = std::make_shared<test::VastleggendeLogger>();
            return [d, o, omgeving] {
                return ParvekPdfExportService::GenereerBytes(d, o, std::nullopt, std::nullopt, 0, omgeving);
            };
        };
        std::shared_ptr<TekstlijstViewModel> vm;
        TekstlijstViewModel::MaakAspectenlijst(
            std::move(a), pool, [&](std::shared_ptr<TekstlijstViewModel> v) { vm = std::move(v); },
            [](std::exception_ptr) { ADD_FAILURE(); });
        pool.VoerUitEnLever();
        ASSERT_TRUE(vm) << g.naam;
        ASSERT_TRUE(vm->AfdrukkenCommand()->canExecute()) << g.naam;

        vm->AfdrukkenCommand()->execute();
        // The command is blocked from the moment it starts until the pool has run. The report
        // builder has already been called by now, before any pool work, so its input can be
        // checked here.
        EXPECT_FALSE(vm->AfdrukkenCommand()->canExecute()) << "one print at a time: " << g.naam;
        ASSERT_TRUE(gegeven && gekozen) << g.naam;
        EXPECT_EQ(gegeven->Aspecten.size(), 7u) << g.naam;
        for (const Aspect& x : gegeven->Aspecten) EXPECT_FALSE(x.IsSpiegelpunt()) << g.naam;
        EXPECT_TRUE(gekozen->Aspecten);
        EXPECT_FALSE(gekozen->Wiel || gekozen->Posities || gekozen->Huizen || gekozen->Statistieken);
        // The print itself happens here; the dialog, the file and the status are checked only
        // afterwards.
        pool.VoerUitTotRust();

        EXPECT_EQ(dialoog->GevraagdeNaam, QStringLiteral("Aspect list \u2014 Anna")) << g.naam;
        EXPECT_EQ(std::filesystem::exists(g.bestand), g.gelukt) << g.naam;
        if (g.gelukt) {
            EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Sent to the printer"));
            EXPECT_TRUE(log->Met("ERROR").empty());
        } else {
            EXPECT_EQ(vm->StatusTekst(), FoutTekst::Algemeen().Tekst()) << "the printer's own message is for the log";
            // Exactly one error line carries the details, while the screen shows just the general
            // message.
            EXPECT_EQ(log->Met("ERROR", "[Aspect] Afdrukken mislukt").size(), 1u);
        }
        // The command must come free after a failure too, or one bad printer would block printing
        // for as long as the screen is open.
        EXPECT_TRUE(vm->AfdrukkenCommand()->canExecute()) << g.naam;
    }
}

TEST(TekstlijstAfdrukkenTest, ZonderAfdrukvensterKanDeLijstNietAfdrukken)
{
    test::Taal en{"en"};
    testhulp::HandmatigeUitvoerder pool;
    TekstlijstViewModel::Argumenten a;
    a.Basis.Radix_ = std::make_shared<Radix>();
    a.Aspecten = Fixture();
    // A report builder is supplied, so that its absence cannot be what disables the command. The
    // empty function it returns is not called, because the command is never executed.
    a.MaakRapport = [](PrintExportGegevens, PrintExportOpties) { return std::function<pdf::PdfBytes()>(); };
    std::shared_ptr<TekstlijstViewModel> vm;
    TekstlijstViewModel::MaakAspectenlijst(
        std::move(a), pool, [&](std::shared_ptr<TekstlijstViewModel> v) { vm = std::move(v); },
        [](std::exception_ptr) { ADD_FAILURE(); });
    pool.VoerUitEnLever();
    ASSERT_TRUE(vm);
    EXPECT_FALSE(vm->AfdrukkenCommand()->canExecute());
}

} // namespace
} // namespace vdv
