// The local-space screen on the ephemeris files of the system: its azimuth rows against
// swetest, the newest place winning over a computation that ends later, failures shown as
// the screen's own texts, the compass names, the background picture (read at a bounded size,
// the newest choice winning) and the compass exports (written beside the target and renamed,
// one at a time).

#include "desktop/localspace/LocalSpaceViewModel.h"

#include "core/base/Fouten.h"
#include "desktop/controls/KompasAchtergrond.h"
#include "desktop/controls/LocalSpaceKompasControl.h"
#include "desktop/dialogen/BestandKiesDialogViewModel.h"
#include "desktop/diensten/DialogOwner.h"
#include "desktop/kit/Command.h"
#include "desktop/shell/QmlDialogHost.h"
#include "desktop/support/GescripteDialogHost.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/Kaart1990.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"
#include "pdf/PdfTestSupport.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/ephemeris/SwetestUitvoer.h"
#include "services/localspace/LocalSpaceLijnBerekening.h"
#include "support/NepHemel.h"
#include "support/TijdelijkeMap.h"
#include "support/VastleggendeLogger.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSizeF>
#include <QTest>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>

namespace vdv {
namespace {

using testhulp::GescripteDialogHost;
using testhulp::HandmatigeUitvoerder;

// Smallest angle between two directions, 0 to 180. The 540 is half a turn plus a full one, which
// keeps fmod's argument positive for inputs within 0 to 360. With 359.5 and 0.5: 359 + 540 = 899,
// modulo 360 is 179, minus 180 is -1, so the result is 1 and not 359.
double HoekVerschil(double a, double b)
{
    double d = std::fmod(a - b + 540.0, 360.0) - 180.0;
    return std::fabs(d);
}

// Makes every computation fail after the azimuths are asked for. The number in its message lets a
// test check that the exception's own text does not reach the screen.
class GooiendeLijnen final : public ILocalSpaceLijnBerekening {
public:
    Lijst<LocalSpaceLijn> Bereken(const Lijst<PuntAzimut>&, const GeoLocation&) override
    {
        throw IoFout("interne fout 42");
    }
};

// Builds view models whose background work waits in pool_ until a test runs it, so a test can look
// at the state before, between and after computations. Dialogs go to a scripted host, and opened
// files are only noted in geopend_.
class LocalSpaceScherm : public ::testing::Test {
protected:
    LocalSpaceScherm()
    {
        AppSettings instellingen;
        const auto r = testhulp::BerekenKaart1990(instellingen);
        posities_ = r.ActievePosities;
        kaart_ = std::make_shared<Radix>();
        // The slash and backslash cannot stand in a file name, so the export tests can see them
        // replaced in the suggested name and kept in the document's title.
        kaart_->Label = "Anna/Piet\\Test";
        // The same moment as in the swetest call, 21 June 1990 12:00 UT; the two must change
        // together.
        kaart_->GeboorteTijdUtc = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::Zero());
        kaart_->Latitude = 52.37;
        kaart_->Longitude = 4.90;
        kaart_->Plaatsnaam = "Amsterdam, Nederland";
    }

    // A null argument takes the fixture's own object. The view model gets a raw pointer to the
    // dialog host and a callback that captures the fixture, so both must outlive it; a test that
    // passes its own host declares it before the view model.
    std::unique_ptr<LocalSpaceViewModel> Maak(std::shared_ptr<ILocalSpaceLijnBerekening> lijnen = nullptr,
                                              std::shared_ptr<IEphemerisService> ephemeris = nullptr,
                                              IDialogHost* dialogen = nullptr)
    {
        LocalSpaceViewModel::Argumenten a;
        a.Ephemeris = ephemeris ? std::move(ephemeris) : ephemeris_;
        a.LijnBerekening = lijnen ? std::move(lijnen) : std::make_shared<LocalSpaceLijnBerekening>();
        a.Kaart = kaart_;
        a.Posities = posities_;
        a.Dialogen = dialogen != nullptr ? dialogen : &host_;
        a.Logger = logger_;
        // Notes the path and reports success, so no reader is started and a test can check what
        // would have been opened, and how often.
        a.OpenBestand = [this](const std::string& pad) {
            geopend_.push_back(pad);
            return true;
        };
        return std::make_unique<LocalSpaceViewModel>(std::move(a), pool_);
    }

    // Leaves the altitude unset; the test on going back to the chart's place expects 0.0 for such
    // a place.
    static GeoResultaat Plaats(std::string naam, double lat, double lon)
    {
        GeoResultaat p;
        p.Name = std::move(naam);
        p.Land = "NL";
        p.Latitude = lat;
        p.Longitude = lon;
        return p;
    }

    std::shared_ptr<EphemerisService> ephemeris_ = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    std::shared_ptr<Radix> kaart_;
    Lijst<PuntPositie> posities_;
    HandmatigeUitvoerder pool_;
    GescripteDialogHost host_;
    std::vector<std::string> geopend_;
};

// The rows of the screen for the 1990 chart seen from Amsterdam against swetest's azimuths
// (counted from the south there) and heights, and only the points local space shows.
TEST_F(LocalSpaceScherm, AzimutRijenGelijkAanSwetest)
{
    if (!test::SwetestAanwezig()) GTEST_SKIP() << "swetest ontbreekt";
    auto vm = Maak();
    vm->Herbereken();
    // Busy from the request on, before any work has run; it ends only when the result has been
    // delivered.
    EXPECT_TRUE(vm->IsBezig());
    pool_.VoerUitTotRust();
    EXPECT_FALSE(vm->IsBezig());
    // One row per planet in the order of the digits after -p, with the columns of -fPih: name,
    // azimuth, height. The list volgorde below must follow the same order, as rows and points are
    // matched by index.
    const auto rijen = test::Swetest("-b21.6.1990 -ut12:00:00 -p0123456789 -fPih -geopos4.90,52.37,0");
    ASSERT_EQ(rijen.size(), 10U);
    // Points into the view model's list, so nothing may recompute it before the comparisons are
    // done.
    std::map<AstroPoint, const PuntAzimut*> perPunt;
    for (const auto& a : vm->Azimuten()) {
        EXPECT_TRUE(LocalSpaceViewModel::IsLocalSpacePunt(a.Punt)) << static_cast<int>(a.Punt);
        perPunt[a.Punt] = &a;
    }
    const AstroPoint volgorde[] = {AstroPoint::Zon,      AstroPoint::Maan,    AstroPoint::Mercurius, AstroPoint::Venus,
                                   AstroPoint::Mars,     AstroPoint::Jupiter, AstroPoint::Saturnus,  AstroPoint::Uranus,
                                   AstroPoint::Neptunus, AstroPoint::Pluto};
    for (std::size_t i = 0; i < 10; ++i) {
        // Must stop the test here: for a missing point operator[] would insert a null pointer,
        // which the next lines would dereference.
        ASSERT_TRUE(perPunt.count(volgorde[i])) << rijen[i].at(0);
        // From counted from the south to counted from the north: 0 becomes 180, and 270 becomes
        // 450 and then 90.
        const double azimut = std::fmod(std::stod(rijen[i].at(1)) + 180.0, 360.0);
        EXPECT_LT(HoekVerschil(perPunt[volgorde[i]]->Azimut, azimut), 0.01) << rijen[i].at(0);
        // The altitude without refraction. swetest's is topocentric, the service's geocentric:
        // for the Moon they differ by its parallax in altitude (0.95° · cos 58° ≈ 0.5°).
        const double grens = volgorde[i] == AstroPoint::Maan ? 0.6 : 0.01;
        EXPECT_NEAR(perPunt[volgorde[i]]->Hoogte, std::stod(rijen[i].at(2)), grens) << rijen[i].at(0);
    }
    EXPECT_EQ(vm->Kaartlijnen().size(), vm->Azimuten().size());
}

// Two places chosen one after the other: the first computation, ending last, publishes
// nothing, and the lists shown are the second place's.
TEST_F(LocalSpaceScherm, NieuwstePlaatsWintVanEenLatereBerekening)
{
    auto vm = Maak();
    // Choosing a place queues a computation by itself; no call to Herbereken is needed.
    vm->KiesLocatie(Plaats("Tromsø", 69.65, 18.96));
    vm->KiesLocatie(Plaats("Lima", -12.05, -77.04));
    ASSERT_EQ(pool_.Wachtend(), 2U);
    // Takes Tromsø's work out of the queue without running it, which leaves Lima's as the only one
    // for the next line.
    auto eerste = pool_.Neem();
    pool_.VoerUitEnLever(); // Lima's computation comes back first
    // Run on a thread of its own, as a pool would, and joined so that the work has surely ended.
    // Its result still waits for the Lever call below, which is the moment an outdated result has
    // to be dropped.
    std::thread(std::move(eerste)).join();
    HandmatigeUitvoerder::Lever(); // then Tromsø's
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_DOUBLE_EQ(vm->ActieveLocatie().Latitude, -12.05);
    // Computed directly for Lima, as a reference that does not pass through the view model.
    const auto verwacht =
        ephemeris_->BerekenAzimutten(kaart_->GeboorteTijdUtc, GeoLocation{-12.05, -77.04, 0.0, {}}, posities_.Vector());
    ASSERT_FALSE(vm->Azimuten().empty());
    for (const auto& a : vm->Azimuten()) {
        // Matched by point and not by index, because the screen shows only the points of local
        // space while this list may hold more.
        for (const auto& v : verwacht) {
            if (v.Punt == a.Punt) {
                EXPECT_DOUBLE_EQ(a.Azimut, v.Azimut);
            }
        }
    }
    // A line starts at the place it is drawn from, so its first latitude tells whose computation
    // it belongs to: -12.05 for Lima, 69.65 for Tromsø.
    for (const auto& l : vm->Kaartlijnen()) EXPECT_DOUBLE_EQ(l.Segmenten.front().front().Latitude, -12.05);
}

TEST_F(LocalSpaceScherm, MisluktBerekeningToontEigenTekstEnLogt)
{
    test::Taal taal("en");
    auto vm = Maak(std::make_shared<GooiendeLijnen>());
    vm->Herbereken();
    pool_.VoerUitTotRust();
    EXPECT_EQ(vm->foutmelding().toStdString(), "The directions of the points could not be calculated.");
    // The 42 occurs only in the exception's message; finding it here would mean that internal text
    // is shown to the user.
    EXPECT_EQ(vm->foutmelding().indexOf(QStringLiteral("42")), -1);
    // Exactly one line, with the exception attached: the detail kept from the screen is in the
    // log.
    const auto regels = logger_->Met("ERROR", "[LocalSpace] herberekening mislukt");
    ASSERT_EQ(regels.size(), 1U);
    EXPECT_TRUE(regels[0].HeeftFout);
    EXPECT_TRUE(vm->Azimuten().empty());
    // Without a result there is no compass to copy, so the command is refused.
    EXPECT_FALSE(vm->KopieerKompasCommand()->canExecute());
    // The line is written again in the language switched to.
    LocalizationService::Instance().SetLanguage("de");
    EXPECT_EQ(vm->foutmelding().toStdString(), "Die Richtungen der Punkte konnten nicht berechnet werden.");
}

// An ephemeris that gives the points no direction (the made-up sky answers no azimuths): the
// computation fails naming them, and no row stands at north for them.
TEST_F(LocalSpaceScherm, EenPuntZonderRichtingLaatDeBerekeningMislukken)
{
    test::Taal taal("en");
    auto vm = Maak(nullptr, std::make_shared<test::NepHemel>(kaart_->GeboorteTijdUtc));
    vm->Herbereken();
    pool_.VoerUitTotRust();
    EXPECT_TRUE(vm->Azimuten().empty());
    // Mars stands for the points without a direction; the message has to name them, not just
    // report a failure.
    EXPECT_NE(vm->foutmelding().indexOf(QStringLiteral("Mars")), -1) << vm->foutmelding().toStdString();
    EXPECT_EQ(logger_->Met("ERROR", "[LocalSpace] herberekening mislukt").size(), 1U);
}

TEST_F(LocalSpaceScherm, KompasnamenPerTaal)
{
    struct Geval {
        const char* taal;
        double azimut;
        const char* naam;
    };
    // Sixteen names, each 22.5° wide and centred on its direction. A value halfway between two
    // goes to the even one, counted from north as 0: 11.25 / 22.5 = 0.5 gives 0 (N), 33.75 gives
    // 1.5 and so 2 (NE), 146.25 gives 6.5 and so 6 (ZO). Index 16 is north again, as for 348.75
    // (15.5) and 360, and a negative angle counts back: -22.5 is index 15, NNW.
    const Geval gevallen[] = {{"en", 11.25, "N"},   {"en", 33.75, "NE"}, {"en", 348.75, "N"},  {"en", 360.0, "N"},
                              {"en", -22.5, "NNW"}, {"nl", 90.0, "O"},   {"nl", 146.25, "ZO"}, {"fr", 270.0, "O"},
                              {"fr", 90.0, "E"},    {"de", 112.5, "OSO"}};
    for (const auto& g : gevallen) {
        test::Taal taal(g.taal);
        EXPECT_EQ(LocalSpaceViewModel::KardinaalRichting(g.azimut).toStdString(), g.naam) << g.taal << " " << g.azimut;
    }
}

// The compass's four letters are the language's north, east, south and west.
TEST_F(LocalSpaceScherm, KompasLettersVolgenDeTaal)
{
    struct Geval {
        const char* taal;
        std::array<std::string, 4> letters;
    };
    // Order north, east, south, west. The letter O is east in Dutch and German but west in French,
    // so a letter means nothing without its language.
    const Geval gevallen[] = {{"nl", {"N", "O", "Z", "W"}},
                              {"en", {"N", "E", "S", "W"}},
                              {"de", {"N", "O", "S", "W"}},
                              {"fr", {"N", "E", "S", "O"}}};
    for (const auto& g : gevallen) {
        test::Taal taal(g.taal);
        EXPECT_EQ(LocalSpaceKompasControl::Kardinalen(LocalizationService::Instance().Strings()), g.letters) << g.taal;
        // Made after the switch, so its snapshot has to pick up the current language without being
        // told of a change.
        LocalSpaceKompasControl control;
        EXPECT_EQ(control.Momentopname().Kardinalen, g.letters) << g.taal;
    }
}

TEST_F(LocalSpaceScherm, SelectieNoemtPuntRichtingEnHoogte)
{
    test::Taal taal("en");
    auto vm = Maak();
    vm->Herbereken();
    pool_.VoerUitTotRust();
    ASSERT_FALSE(vm->Azimuten().empty());
    vm->SelecteerAzimutCommand()->execute(0);
    // Refers into the view model's list, so it holds as long as nothing recomputes.
    const PuntAzimut& zon = vm->Azimuten()[0];
    EXPECT_EQ(vm->GeselecteerdeLijn(), 0);
    const QString kop = vm->DetailKop();
    EXPECT_TRUE(kop.startsWith(QStringLiteral("Sun  ·  "))) << kop.toStdString();
    EXPECT_TRUE(kop.contains(LocalSpaceViewModel::KardinaalRichting(zon.Azimut)));
    // Certain for this chart: at 12:00 UTC on 21 June the Sun stands high over Amsterdam.
    EXPECT_TRUE(kop.endsWith(QStringLiteral("(above horizon)"))) << kop.toStdString();
    EXPECT_NE(vm->DetailTekst(), QStringLiteral("Click a line to view its meaning."));
    // An index of -1 clears the selection: the heading goes empty and the hint to click a line
    // returns.
    vm->SelecteerAzimutCommand()->execute(-1);
    EXPECT_TRUE(vm->DetailKop().isEmpty());
    EXPECT_EQ(vm->DetailTekst(), QStringLiteral("Click a line to view its meaning."));
}

TEST_F(LocalSpaceScherm, GelijkePlaatsIsNietGerelokaliseerdEnTerugHerstelt)
{
    auto vm = Maak();
    EXPECT_FALSE(vm->ResetCommand()->canExecute());
    // The chart's coordinates under a shorter name than the chart's own: what counts as relocated
    // is decided by the position, not by the name.
    vm->KiesLocatie(Plaats("Amsterdam", 52.37, 4.90));
    EXPECT_FALSE(vm->IsGerelokaliseerd());
    vm->KiesLocatie(Plaats("Utrecht", 52.09, 5.12));
    EXPECT_TRUE(vm->IsGerelokaliseerd());
    EXPECT_TRUE(vm->ResetCommand()->canExecute());
    EXPECT_DOUBLE_EQ(vm->ActieveLocatie().Altitude, 0.0);
    vm->ResetCommand()->execute();
    EXPECT_FALSE(vm->IsGerelokaliseerd());
    // Going back restores the chart's own place with its full name, not the "Amsterdam" chosen
    // earlier.
    EXPECT_EQ(vm->ActieveLocatie().Name, std::optional<std::string>("Amsterdam, Nederland"));
    // Runs the computations the choices have queued while the view model still exists.
    pool_.VoerUitTotRust();
}

// ---- The background picture ------------------------------------------------------------------

std::string SchrijfBeeld(const test::TijdelijkeMap& map, const std::string& naam, int w, int h, const char* formaat)
{
    QImage beeld(w, h, QImage::Format_RGB32);
    beeld.fill(Qt::darkCyan);
    const std::string pad = map / naam;
    // A failed save is reported, but the path is returned all the same; the reading test then
    // fails on it too.
    EXPECT_TRUE(beeld.save(QString::fromStdString(pad), formaat));
    return pad;
}

TEST(KompasAchtergrondTest, GrootBeeldWordtGeschaaldGelezen)
{
    test::TijdelijkeMap map;
    struct Geval {
        int w, h;
        const char* formaat;
        QSize verwacht;
    };
    // The longest side is brought down to 1600 and the ratio kept: 4000x1000 times 0.4 is
    // 1600x400, and 1000x3999 gives a width of 400.1, so 400. A picture within the bound, such as
    // 1200x800, keeps its size and is not enlarged. JPG and PNG must agree.
    const Geval gevallen[] = {{4000, 1000, "JPG", {1600, 400}},
                              {4000, 1000, "PNG", {1600, 400}},
                              {1200, 800, "PNG", {1200, 800}},
                              {1000, 3999, "JPG", {400, 1600}}};
    int i = 0;
    for (const auto& g : gevallen) {
        // The running number keeps the names apart, as two cases share both size and
        // format-independent stem.
        const auto pad = SchrijfBeeld(map, "b" + std::to_string(i++) + "." + g.formaat, g.w, g.h, g.formaat);
        EXPECT_EQ(KompasAchtergrond::DecodeerGeschaald(pad).size(), g.verwacht) << g.w << "x" << g.h << g.formaat;
    }
    // Scaled by 0.32 the height would be 0.32 and round to 0, an empty picture; it is held at 1.
    EXPECT_EQ(KompasAchtergrond::DoelGrootte({5000, 1}, 1600), QSize(1600, 1));
    EXPECT_THROW(KompasAchtergrond::DecodeerGeschaald(map / "ontbreekt.png"), IoFout);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the next line reads it. A file that exists but holds no picture gives the same exception as
    // a missing one.
    std::ofstream(map / "kapot.png") << "geen afbeelding";
    EXPECT_THROW(KompasAchtergrond::DecodeerGeschaald(map / "kapot.png"), IoFout);
}

TEST_F(LocalSpaceScherm, AchtergrondKiezenToontAlleenDeNieuwste)
{
    test::TijdelijkeMap map;
    const auto eerste = SchrijfBeeld(map, "eerste.png", 300, 200, "PNG");
    const auto tweede = SchrijfBeeld(map, "tweede.png", 3200, 800, "PNG");
    auto vm = Maak();
    std::string antwoord = eerste;
    // The answer is captured by reference: assigning antwoord later changes what the next dialog
    // returns, without a new script.
    host_.Antwoord = [&antwoord](DialoogViewModel& d) {
        static_cast<BestandKiesDialogViewModel&>(d).kies(QUrl::fromLocalFile(QString::fromStdString(antwoord)));
    };
    vm->KiesAchtergrondCommand()->execute();
    antwoord = tweede;
    vm->KiesAchtergrondCommand()->execute();
    ASSERT_EQ(pool_.Wachtend(), 2U);
    // The first picture's loading is held back, run after the second has been delivered, and
    // delivered last; it must not replace the newer choice.
    auto eersteWerk = pool_.Neem();
    pool_.VoerUitEnLever();
    std::thread(std::move(eersteWerk)).join();
    HandmatigeUitvoerder::Lever();
    ASSERT_TRUE(vm->Achtergrond());
    // The second picture, 3200x800, halved to the bound of 1600; the first would show as 300x200.
    EXPECT_EQ(vm->Achtergrond()->size(), QSize(1600, 400));
    EXPECT_TRUE(vm->HeeftAchtergrond());
    EXPECT_TRUE(vm->DraaiAchtergrondCommand()->canExecute());

    // A file that is not a picture: the previous one goes and the screen says so.
    std::ofstream(map / "kapot.png") << "geen afbeelding";
    antwoord = map / "kapot.png";
    test::Taal taal("en");
    vm->KiesAchtergrondCommand()->execute();
    pool_.VoerUitTotRust();
    EXPECT_FALSE(vm->Achtergrond());
    EXPECT_EQ(vm->foutmelding().toStdString(), "The background picture could not be loaded.");
    EXPECT_EQ(logger_->Met("ERROR", "[LocalSpace] achtergrond laden mislukt").size(), 1U);
}

TEST_F(LocalSpaceScherm, AchtergrondZoomDraaiEnHerstel)
{
    auto vm = Maak();
    vm->ZoomInAchtergrond();
    EXPECT_DOUBLE_EQ(vm->AchtergrondZoom(), 1.0); // no picture: nothing
    // The path alone makes the zoom and turn work, before any picture has been read, so a file
    // that does not exist will do here.
    vm->ZetAchtergrondPad("/bestaat/niet.png");
    vm->SetAchtergrondZoom(9.0);
    vm->ZoomInAchtergrond();
    // Zooming in from 9.0 ends at 10.0.
    EXPECT_DOUBLE_EQ(vm->AchtergrondZoom(), 10.0);
    vm->SetAchtergrondZoom(0.2);
    vm->ZoomUitAchtergrond();
    // 0.2 is the lower end: zooming out from there changes nothing.
    EXPECT_DOUBLE_EQ(vm->AchtergrondZoom(), 0.2);
    // Each call is a quarter turn: three give 270, and the fourth comes back to 0 and not to 360.
    for (int i = 0; i < 3; ++i) vm->DraaiAchtergrond();
    EXPECT_DOUBLE_EQ(vm->AchtergrondRotatie(), 270.0);
    vm->DraaiAchtergrond();
    EXPECT_DOUBLE_EQ(vm->AchtergrondRotatie(), 0.0);
    vm->verschuifAchtergrond(12, -5);
    vm->SetAchtergrondTransparantie(0.8);
    vm->HerstelAchtergrondWeergave();
    EXPECT_DOUBLE_EQ(vm->AchtergrondOffsetX(), 0.0);
    EXPECT_DOUBLE_EQ(vm->AchtergrondZoom(), 1.0);
    // Resetting the view puts back position and zoom but leaves the transparency as the user set
    // it.
    EXPECT_DOUBLE_EQ(vm->AchtergrondTransparantie(), 0.8);
    vm->VerwijderAchtergrondCommand()->execute();
    EXPECT_FALSE(vm->HeeftAchtergrond());
    EXPECT_FALSE(vm->ZoomInAchtergrondCommand()->canExecute());
    // Work still queued for the picture runs only now, after its removal.
    pool_.VoerUitTotRust();
}

// ---- Exports ---------------------------------------------------------------------------------

TEST_F(LocalSpaceScherm, PngExportVervangtAtomischEnEenTegelijk)
{
    test::Taal taal("en");
    test::TijdelijkeMap map;
    const std::string doel = map / "kompas.png";
    // Text that is no picture, so reading the target as an image later proves that it was
    // replaced.
    std::ofstream(doel) << "oud";
    auto vm = Maak();
    vm->Herbereken();
    pool_.VoerUitTotRust();
    vm->OpslaanKompasCommand()->execute(QSizeF(640.7, 480.2));
    // No answer is scripted, so the dialog stays open and the state during the choice can be
    // looked at.
    ASSERT_EQ(host_.Getoond.size(), 1U);
    auto* kiezer = host_.Laatste<BestandKiesDialogViewModel>();
    ASSERT_NE(kiezer, nullptr);
    // The slash and the backslash of the label have each become a hyphen.
    EXPECT_EQ(kiezer->voorgesteldeNaam(), QStringLiteral("Anna-Piet-Test - Local space compass.png"));
    // While the first runs the three buttons are refused, and a second click shows nothing.
    EXPECT_TRUE(vm->IsExporteren());
    EXPECT_FALSE(vm->OpslaanKompasCommand()->canExecute());
    EXPECT_FALSE(vm->PdfKompasCommand()->canExecute());
    // Executed although canExecute is false, as a second click might do; the command itself has to
    // refuse, which the unchanged count of dialogs shows.
    vm->OpslaanKompasCommand()->execute(QSizeF(640.7, 480.2));
    EXPECT_EQ(host_.Getoond.size(), 1U);
    kiezer->kies(QUrl::fromLocalFile(QString::fromStdString(doel)));
    // Still exporting after the choice: the writing waits in the pool, and the buttons come back
    // only once it is done.
    EXPECT_TRUE(vm->IsExporteren());
    pool_.VoerUitTotRust();
    EXPECT_FALSE(vm->IsExporteren());
    EXPECT_TRUE(vm->OpslaanKompasCommand()->canExecute());
    QImage geschreven(QString::fromStdString(doel));
    // Fractions are cut off, not rounded: 640.7 becomes 640, where rounding would give 641.
    EXPECT_EQ(geschreven.size(), QSize(640, 480));
    // The temporary file beside the target must be gone after the rename.
    EXPECT_FALSE(std::filesystem::exists(doel + ".tmp"));
    EXPECT_EQ(vm->StatusTekst().toStdString(), "Compass saved: " + doel);
    EXPECT_TRUE(vm->foutmelding().isEmpty());
}

TEST_F(LocalSpaceScherm, MisluktExportLaatBestandStaanEnNoemtBestandsnaam)
{
    test::Taal taal("en");
    test::TijdelijkeMap map;
    // The folder in between is never created, so the write has to fail.
    const std::string doel = (map.Pad() / "ontbreekt" / "kompas.png").string();
    auto vm = Maak();
    vm->Herbereken();
    pool_.VoerUitTotRust();
    host_.Antwoord = [&doel](DialoogViewModel& d) {
        static_cast<BestandKiesDialogViewModel&>(d).kies(QUrl::fromLocalFile(QString::fromStdString(doel)));
    };
    vm->OpslaanKompasCommand()->execute(QSizeF(300, 300));
    pool_.VoerUitTotRust();
    // Why, in the user's words: the file and the system's reason.
    EXPECT_EQ(vm->foutmelding().toStdString(), "kompas.png could not be saved: the folder does not exist.");
    // A failure must release the export as a success does, or the buttons would stay refused.
    EXPECT_FALSE(vm->IsExporteren());
    const auto regels = logger_->Met("ERROR", "[LocalSpace] Kompas opslaan mislukt: ");
    ASSERT_EQ(regels.size(), 1U);
    // The log names the file but leaves out its folder, which may tell something about the user.
    EXPECT_EQ(regels[0].Tekst.find(map.Pad().string()), std::string::npos) << regels[0].Tekst;
    EXPECT_NE(regels[0].Tekst.find("kompas.png"), std::string::npos) << regels[0].Tekst;
}

TEST_F(LocalSpaceScherm, PdfExportSchrijftEenPaginaEnOpentHem)
{
    test::TijdelijkeMap map;
    const std::string doel = map / "kompas.pdf";
    auto vm = Maak();
    vm->Herbereken();
    pool_.VoerUitTotRust();
    // Answers while the dialog is being shown, so the choice is already made when execute returns.
    host_.Antwoord = [&doel](DialoogViewModel& d) {
        static_cast<BestandKiesDialogViewModel&>(d).kies(QUrl::fromLocalFile(QString::fromStdString(doel)));
    };
    vm->PdfKompasCommand()->execute(QSizeF(500, 400));
    // The suggested name follows the language: Dutch here, where the PNG test in English gets
    // "Local space compass".
    EXPECT_EQ(host_.Laatste<BestandKiesDialogViewModel>()->voorgesteldeNaam(),
              QStringLiteral("Anna-Piet-Test - Local-space-kompas.pdf"));
    pool_.VoerUitTotRust();
    QFile pdf(QString::fromStdString(doel));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));
    // Opened exactly once and under the final name, not that of the temporary file.
    EXPECT_EQ(geopend_, std::vector<std::string>{doel});
    EXPECT_FALSE(std::filesystem::exists(doel + ".tmp"));
}

// As the user saves it: PDF… opens the program's file dialog, a name typed into its field is
// saved with the kind's extension in the folder on show, and the document's title (what a
// reader's window shows) is the person, as poppler's pdfinfo reads it.
TEST_F(LocalSpaceScherm, TheCompassPdfIsSavedUnderTheTypedNameWithThePersonAsItsTitle)
{
    test::Taal taal("en");
    test::TijdelijkeMap map;
    QQuickWindow hoofd;
    hoofd.setGeometry(40, 30, 1200, 800);
    hoofd.show();
    // The owner keeps a bare pointer to this local window, so it is cleared again further down,
    // before the window is destroyed.
    DialogOwner::ZetHoofdvenster(&hoofd);
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // Takes the place of the scripted host. It is declared after the engine and before the view
    // model, so destruction in reverse order takes down each user before what it uses.
    QmlDialogHost echt(engine);
    auto vm = Maak(nullptr, nullptr, &echt);
    vm->Herbereken();
    pool_.VoerUitTotRust();
    vm->PdfKompasCommand()->execute(QSizeF(500, 400));
    // The command returns with the dialog open instead of waiting for it, so the test can find the
    // window and type into it.
    auto* kiezer = qobject_cast<QQuickWindow*>(QGuiApplication::modalWindow());
    ASSERT_NE(kiezer, nullptr);
    auto* naam = kiezer->findChild<QQuickItem*>(QStringLiteral("NaamVeld"));
    ASSERT_NE(naam, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kiezer));
    kiezer->requestActivate();
    // Keys go to the item with the focus, so typing before the field has it would lose the first
    // characters.
    ASSERT_TRUE(QTest::qWaitFor([&] { return naam->hasActiveFocus(); }));
    // Selects the suggested name, so that what is typed replaces it instead of being added to it.
    QTest::keyClick(kiezer, Qt::Key_A, Qt::ControlModifier);
    const std::filesystem::path praktijk = map.Pad() / "praktijk";
    std::filesystem::create_directories(praktijk);
    // A whole path is typed, without extension: the folder before the last slash decides where the
    // file goes, and ".pdf" is added on saving.
    for (const char teken : praktijk.string() + "/kompas Anna") QTest::keyClick(kiezer, teken);
    QTest::keyClick(kiezer, Qt::Key_Return);
    pool_.VoerUitTotRust();
    DialogOwner::ZetHoofdvenster(nullptr);
    const std::string doel = (praktijk / "kompas Anna.pdf").string();
    // Stops here with the screen's own message if nothing was saved, since pdfinfo would have no
    // file to read.
    ASSERT_EQ(geopend_, std::vector<std::string>{doel}) << vm->foutmelding().toStdString();
    EXPECT_EQ(vm->StatusTekst().toStdString(), "Compass saved: " + doel);
    const auto info = pdf::test::Run("pdfinfo " + pdf::test::Quoted(doel));
    ASSERT_EQ(info.ExitCode, 0) << info.Output;
    std::smatch titel;
    // The matches point into info.Output, which therefore has to stay alive and unchanged until
    // the title has been compared.
    ASSERT_TRUE(std::regex_search(info.Output, titel, std::regex("Title: +([^\\n]*)"))) << info.Output;
    // The title keeps the slash and backslash that a file name cannot hold.
    EXPECT_EQ(titel[1].str(), "Anna/Piet\\Test") << info.Output;
}

TEST_F(LocalSpaceScherm, GeannuleerdeDialoogSchrijftNiets)
{
    auto vm = Maak();
    vm->Herbereken();
    pool_.VoerUitTotRust();
    // Closes the dialog without choosing a file.
    host_.Antwoord = [](DialoogViewModel& d) { d.sluit(); };
    vm->PdfKompasCommand()->execute(QSizeF(500, 400));
    pool_.VoerUitTotRust();
    // Cancelling also has to end the export; otherwise no later one could start.
    EXPECT_FALSE(vm->IsExporteren());
    EXPECT_TRUE(geopend_.empty());
    // Cancelling is not an error: nothing is logged at any level, and the status line stays empty.
    EXPECT_TRUE(logger_->Regels().empty());
    EXPECT_TRUE(vm->StatusTekst().isEmpty());
}

} // namespace
} // namespace vdv
