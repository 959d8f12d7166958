// Positions with their provenance: values against swetest, the provenance with complete,
// partial and empty data folders, derived and midpoint points, the sidereal zodiac, and
// the single-point functions of the period searches.
#include "core/base/Fouten.h"
#include "core/calculation/PointCatalog.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/HoekWiskunde.h"
#include "services/ephemeris/EfemerideTestOmgeving.h"
#include "services/ephemeris/OntbrekendeAsteroiden.h"
#include "services/ephemeris/SweAanroep.h"
#include "services/ephemeris/SwetestUitvoer.h"

#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <stop_token>
#include <vector>

namespace vdv {
namespace {

using test::EfemerideTest;
using test::HoekAfstand;

const DateTimeOffset J2000(2000, 1, 1, 12, 0, 0, TimeSpan::Zero());

struct Verwacht {
    AstroPoint Punt;
    double Lengte, Breedte, Afstand, Snelheid;
};

// swetest -edir/usr/share/libswe/ephe -b1.1.2000 -ut12:00:00 -p0123456789mtABcDEFGHI -fPlbRs -head -g,
const std::vector<Verwacht>& J2000Tropisch()
{
    static const std::vector<Verwacht> v = {
        {AstroPoint::Zon, 280.3689187, 0.0002274, 0.983327625, 1.0194342},
        {AstroPoint::Maan, 223.3237512, 5.1707406, 0.002689989, 12.0213038},
        {AstroPoint::Mercurius, 271.8892770, -0.9948286, 1.415469448, 1.5562581},
        {AstroPoint::Venus, 241.5657884, 2.0663491, 1.137579213, 1.2090430},
        {AstroPoint::Mars, 327.9633026, -1.0677855, 1.849687837, 0.7756740},
        {AstroPoint::Jupiter, 25.2530878, -1.2621908, 4.621175069, 0.0407612},
        {AstroPoint::Saturnus, 40.3956635, -2.4448547, 8.652796338, -0.0199451},
        {AstroPoint::Uranus, 314.8091867, -0.6583325, 20.727171081, 0.0503435},
        {AstroPoint::Neptunus, 303.1930118, 0.2349926, 31.024497132, 0.0355701},
        {AstroPoint::Pluto, 251.4547772, 10.8552337, 31.064362594, 0.0351529},
        {AstroPoint::Knoop, 125.0406461, 0.0000000, 0.002569555, -0.0529518},
        {AstroPoint::NoordknoopWaar, 123.9540239, 0.0000000, 0.002445482, -0.0547385},
        {AstroPoint::ZwarteMaanGemiddeld, 263.4643327, 3.4197150, 0.002710625, 0.1113277},
        {AstroPoint::ZwarteMaanWaar, 252.9953824, 4.0745796, 0.002713869, 1.6379275},
        {AstroPoint::ZwarteMaanGecorrigeerd, 259.1639366, 3.6850724, 0.002717090, -0.0159001},
        {AstroPoint::Chiron, 251.6176213, 4.0717299, 10.663524469, 0.1143070},
        {AstroPoint::Pholus, 215.4914012, 24.0628304, 15.080903369, 0.0482189},
        {AstroPoint::Ceres, 184.4530250, 11.8376003, 2.256817635, 0.2196610},
        {AstroPoint::Pallas, 134.0430916, -48.3509004, 1.437143351, -0.1955793},
        {AstroPoint::Juno, 277.9960802, 9.4510349, 4.084437421, 0.3723753},
        {AstroPoint::Vesta, 245.9719484, 4.2520395, 2.898534658, 0.5201208},
    };
    return v;
}

void VergelijkMet(const std::vector<PuntPositie>& posities, const std::vector<Verwacht>& verwacht)
{
    ASSERT_EQ(posities.size(), verwacht.size());
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        SCOPED_TRACE(NaamOfGetal(verwacht[i].Punt));
        EXPECT_EQ(posities[i].Punt, verwacht[i].Punt);
        EXPECT_NEAR(HoekAfstand(posities[i].Longitude, verwacht[i].Lengte), 0.0, 1e-6);
        EXPECT_NEAR(posities[i].Latitude, verwacht[i].Breedte, 1e-6);
        EXPECT_NEAR(posities[i].Distance, verwacht[i].Afstand, 1e-8);
        EXPECT_NEAR(posities[i].Speed, verwacht[i].Snelheid, 1e-6);
    }
}

std::vector<AstroPoint> PuntenVan(const std::vector<Verwacht>& v)
{
    std::vector<AstroPoint> p;
    for (const Verwacht& x : v) p.push_back(x.Punt);
    return p;
}

class EphemerisServicePositie : public EfemerideTest {};

TEST_F(EphemerisServicePositie, BodiesAtJ2000MatchSwetestAndComeFromTheFiles)
{
    EphemerisService service(test::DebianEphe, logger_);
    const auto punten = PuntenVan(J2000Tropisch());
    const PositieBerekeningResultaat r = service.BerekenPositiesMetHerkomst(J2000, punten);
    VergelijkMet(r.Posities.Vector(), J2000Tropisch());

    EXPECT_EQ(r.Herkomst.AantalUitBestanden, 21);
    EXPECT_EQ(r.Herkomst.AantalUitBenadering, 0);
    EXPECT_EQ(r.Herkomst.AantalMislukt, 0);
    EXPECT_FALSE(r.Herkomst.BestandenOnleesbaar);
    EXPECT_FALSE(r.Herkomst.GezochteBestanden.has_value());
    EXPECT_TRUE(r.Herkomst.IsVolledigUitBestanden());
    EXPECT_TRUE(logger_->Met("WARN", "").empty());
    // The same list through the positions-only member.
    EXPECT_EQ(service.CalculatePositions(J2000, punten), r.Posities.Vector());
}

TEST_F(EphemerisServicePositie, SiderealLahiriAndTheExtraOffset)
{
    EphemerisService service(test::DebianEphe, logger_);
    // swetest -edir/usr/share/libswe/ephe -b1.1.2000 -ut12:00:00 -p0123456789 -fPlbRs -head -g, -sid1
    const std::vector<Verwacht> lahiri = {
        {AstroPoint::Zon, 256.5156962, 0.0002274, 0.983327625, 1.0193939},
        {AstroPoint::Maan, 199.4705287, 5.1707406, 0.002689989, 12.0212639},
        {AstroPoint::Mercurius, 248.0360545, -0.9948286, 1.415469448, 1.5562179},
        {AstroPoint::Venus, 217.7125659, 2.0663491, 1.137579213, 1.2090029},
        {AstroPoint::Mars, 304.1100801, -1.0677855, 1.849687837, 0.7756338},
        {AstroPoint::Jupiter, 1.3998653, -1.2621908, 4.621175069, 0.0407210},
        {AstroPoint::Saturnus, 16.5424410, -2.4448547, 8.652796338, -0.0199852},
        {AstroPoint::Uranus, 290.9559642, -0.6583325, 20.727171081, 0.0503033},
        {AstroPoint::Neptunus, 279.3397893, 0.2349926, 31.024497132, 0.0355299},
        {AstroPoint::Pluto, 227.6015547, 10.8552337, 31.064362594, 0.0351131},
    };
    const auto punten = PuntenVan(lahiri);
    VergelijkMet(service.CalculatePositions(J2000, punten, ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 0.0), lahiri);

    // 30 degrees more; Jupiter at 1.4 and Saturn at 16.5 stay below 360.
    std::vector<Verwacht> verschoven = lahiri;
    for (Verwacht& v : verschoven) v.Lengte = std::fmod(v.Lengte + 30.0, 360.0);
    VergelijkMet(service.CalculatePositions(J2000, punten, ZodiacSystem::Siderisch, Ayanamsa::Lahiri, 30.0),
                 verschoven);
    // -30 takes Jupiter below 0 Aries: it wraps to 331.4.
    const auto terug = service.CalculatePositions(J2000, punten, ZodiacSystem::Siderisch, Ayanamsa::Lahiri, -30.0);
    EXPECT_NEAR(terug[5].Longitude, 331.3998653, 1e-6);

    // The tropical zodiac ignores both the ayanamsa and the offset.
    VergelijkMet(
        service.CalculatePositions(J2000, PuntenVan(J2000Tropisch()), ZodiacSystem::Tropisch, Ayanamsa::Raman, 30.0),
        J2000Tropisch());
    // A value outside the table computes as Lahiri.
    VergelijkMet(service.CalculatePositions(J2000, punten, ZodiacSystem::Siderisch, static_cast<Ayanamsa>(99), 0.0),
                 lahiri);
}

TEST_F(EphemerisServicePositie, MissingAsteroidFilesFailAndAreNamed)
{
    EphemerisService service(test::DebianEphe, logger_);
    const std::vector<AstroPoint> punten = {AstroPoint::Zon,  AstroPoint::Nessus, AstroPoint::Lilith,
                                            AstroPoint::Eros, AstroPoint::Hygiea, AstroPoint::Eris,
                                            AstroPoint::Maan, AstroPoint::Haumea, AstroPoint::Makemake};
    const PositieBerekeningResultaat r = service.BerekenPositiesMetHerkomst(J2000, punten);

    ASSERT_EQ(r.Posities.size(), 2U);
    EXPECT_EQ(r.Posities[0].Punt, AstroPoint::Zon);
    EXPECT_EQ(r.Posities[1].Punt, AstroPoint::Maan);
    EXPECT_EQ(r.Herkomst.AantalUitBestanden, 2);
    EXPECT_EQ(r.Herkomst.AantalMislukt, 7);
    EXPECT_EQ(r.Herkomst.AantalUitBenadering, 0);
    EXPECT_TRUE(r.Herkomst.HeeftMislukking());
    EXPECT_FALSE(r.Herkomst.IsVolledigUitBestanden());
    // The Sun and Moon files are fine, so the files as such are readable.
    EXPECT_FALSE(r.Herkomst.BestandenOnleesbaar);
    // The first four distinct file names, in the order they were looked for.
    EXPECT_EQ(r.Herkomst.GezochteBestanden, "se07066s.se1, se01181s.se1, se00433s.se1, se00010s.se1");

    // swetest: "error: SwissEph file 'se00010s.se1' not found in PATH '/usr/share/libswe/ephe/'"
    const auto mislukt = logger_->Met("WARN", "[SE] swe_calc_ut mislukt: Hygiea (seId=10010): ");
    ASSERT_EQ(mislukt.size(), 1U);
    EXPECT_NE(mislukt[0].Tekst.find("SwissEph file 'se00010s.se1' not found in PATH '/usr/share/libswe/ephe/'"),
              std::string::npos);
    // One line per missing file, with the place the library looks for it first.
    EXPECT_EQ(logger_->Met("WARN", "[SE] /usr/share/libswe/ephe/ast0/se00010s.se1").size(), 1U);
    EXPECT_EQ(logger_->Met("WARN", "[SE] /usr/share/libswe/ephe/ast136/s136199s.se1").size(), 1U);
    EXPECT_EQ(logger_->Met("WARN", "[SE] /usr/share/libswe/ephe/ast7/se07066s.se1").size(), 1U);
    EXPECT_TRUE(logger_->Met("WARN", "De meegeleverde ephemeridebestanden").empty());
}

TEST_F(EphemerisServicePositie, AMissingAsteroidFileIsLookedForOnceAndTheFilesTestedOnce)
{
    EphemerisService service(test::DebianEphe, logger_);
    const std::vector<AstroPoint> punten = {AstroPoint::Zon,    AstroPoint::Nessus, AstroPoint::Maan,
                                            AstroPoint::Lilith, AstroPoint::Eros,   AstroPoint::Chiron};
    const auto eerste = service.BerekenPositiesMetHerkomst(J2000, punten);
    const std::size_t regels = logger_->Regels().size();
    for (int kaart = 1; kaart <= 5; ++kaart) {
        const std::int64_t aanroepen = SweAanroepRegistratie::Aantal();
        const auto r = service.BerekenPositiesMetHerkomst(J2000.AddDays(kaart), punten);
        // Only the three bodies with files reach the library; the readability test, which
        // the failures call for, is not run again.
        EXPECT_EQ(SweAanroepRegistratie::Aantal() - aanroepen, 3);
        EXPECT_EQ(r.Posities.size(), 3U);
        EXPECT_EQ(r.Herkomst.AantalMislukt, 3);
        EXPECT_EQ(r.Herkomst.AantalUitBestanden, 3);
        EXPECT_FALSE(r.Herkomst.BestandenOnleesbaar);
        EXPECT_EQ(r.Herkomst.GezochteBestanden, eerste.Herkomst.GezochteBestanden);
    }
    EXPECT_EQ(eerste.Herkomst.GezochteBestanden, "se07066s.se1, se01181s.se1, se00433s.se1");
    // The failures and the places looked in were logged with the first chart only.
    EXPECT_EQ(logger_->Regels().size(), regels);
    EXPECT_EQ(logger_->Met("WARN", "[SE] /usr/share/libswe/ephe/ast7/se07066s.se1").size(), 1U);
    EXPECT_EQ(logger_->Met("WARN", "[SE] swe_calc_ut mislukt: Nessus").size(), 1U);
    // The single-point functions fail the same way, without asking the library.
    const std::int64_t aanroepen = SweAanroepRegistratie::Aantal();
    EXPECT_TRUE(
        std::isnan(service.BerekenLongitude(AstroPoint::Eros, J2000, EphemerisService::TropischeVlaggen, 0, false)));
    EXPECT_EQ(SweAanroepRegistratie::Aantal() - aanroepen, 0);
}

TEST(OntbrekendeAsteroiden, OnlyTheBodysOwnMissingFileIsKept)
{
    const struct {
        int Lichaam;
        const char* Fout;
        bool Onthouden;
    } gevallen[] = {
        {SE_AST_OFFSET + 7066, "SwissEph file 'se07066s.se1' not found in PATH '/a/'", true},
        {SE_AST_OFFSET + 136199, "SwissEph file 's136199s.se1' not found in PATH '/a/'", true},
        // The planet files the asteroid needs, and the range of its own file: by date.
        {SE_AST_OFFSET + 10, "SwissEph file 'seplm48.se1' not found in PATH '/a/'", false},
        {SE_AST_OFFSET + 10, "asteroid No. 10 (se00010.se1): jd 1000000.5 < lower limit 2268932.5;", false},
        // Another body's file, and a body without the asteroid offset.
        {SE_AST_OFFSET + 433, "SwissEph file 'se07066s.se1' not found in PATH '/a/'", false},
        {SE_CHIRON, "SwissEph file 'seas_18.se1' not found in PATH '/a/'", false},
    };
    for (const auto& g : gevallen) {
        OntbrekendeAsteroiden ontbrekend;
        EXPECT_EQ(ontbrekend.Onthoud(g.Lichaam, g.Fout), g.Onthouden) << g.Fout;
        EXPECT_EQ(ontbrekend.Zoek(g.Lichaam).has_value(), g.Onthouden) << g.Fout;
        if (g.Onthouden) {
            EXPECT_EQ(*ontbrekend.Zoek(g.Lichaam), g.Fout);
        }
    }
}

// The shipped asteroid files: on a path of two folders, and in the program's own
// ephemeris folder of this build tree, where they sit beside the distribution's files.
TEST_F(EphemerisServicePositie, ShippedAsteroidFiles)
{
    // swetest -edir/usr/share/libswe/ephe:data/ephe -b1.1.2000 -ut12:00:00 -ps -xs<n> -fPlbRs -head -g,
    const std::vector<Verwacht> verwacht = {
        {AstroPoint::Hygiea, 227.8826122, -3.1123837, 3.281266849, 0.3704959},
        {AstroPoint::Eris, 18.5912828, -15.6035611, 97.026627449, -0.0009872},
        {AstroPoint::Haumea, 187.5649711, 25.8418981, 51.351261401, 0.0016905},
        {AstroPoint::Makemake, 166.3840054, 29.1591683, 51.137453942, -0.0061499},
    };
    const std::string tweeMappen = std::string(test::DebianEphe) + ":" + test::EpheExtra();
    for (const std::string& pad : {tweeMappen, std::string(test::ProgrammaEphe)}) {
        SCOPED_TRACE(pad);
        logger_->Wis();
        EphemerisService service(pad, logger_);
        std::vector<AstroPoint> punten = PuntenVan(verwacht);
        punten.push_back(AstroPoint::Nessus);
        const PositieBerekeningResultaat r = service.BerekenPositiesMetHerkomst(J2000, punten);
        VergelijkMet(r.Posities.Vector(), verwacht);
        EXPECT_EQ(r.Herkomst.AantalUitBestanden, 4);
        EXPECT_EQ(r.Herkomst.AantalMislukt, 1); // Nessus has no file
        EXPECT_EQ(r.Herkomst.GezochteBestanden, "se07066s.se1");
        // The planets still come from the distribution's files, not the analytic theory.
        const auto zon = service.BerekenPositiesMetHerkomst(J2000, std::vector{AstroPoint::Zon, AstroPoint::Chiron});
        EXPECT_EQ(zon.Herkomst.AantalUitBestanden, 2);
        EXPECT_TRUE(logger_->Met("WARN", "De meegeleverde ephemeridebestanden").empty());
    }
    // On the path of two folders Nessus is looked for in both.
    logger_->Wis();
    EphemerisService service(tweeMappen, logger_);
    service.BerekenPositiesMetHerkomst(J2000, std::vector{AstroPoint::Nessus});
    EXPECT_EQ(logger_->Met("WARN", "[SE] /usr/share/libswe/ephe/ast7/se07066s.se1").size(), 1U);
    EXPECT_EQ(logger_->Met("WARN", "[SE] " + test::EpheExtra() + "/ast7/se07066s.se1").size(), 1U);
}

TEST_F(EphemerisServicePositie, EmptyFolderFallsBackAndWarnsOncePerService)
{
    EphemerisService service(test::LegeMap(), logger_);
    const std::vector<AstroPoint> punten = {AstroPoint::Zon,   AstroPoint::Maan,   AstroPoint::Mars,
                                            AstroPoint::Knoop, AstroPoint::Chiron, AstroPoint::Ceres};
    const PositieBerekeningResultaat r = service.BerekenPositiesMetHerkomst(J2000, punten);

    // The analytic theory still gives the planets; the mean node needs no file at all;
    // Chiron and Ceres need the asteroid file.
    ASSERT_EQ(r.Posities.size(), 4U);
    EXPECT_NEAR(HoekAfstand(r.Posities[0].Longitude, 280.3689187), 0.0, 1e-5);
    EXPECT_EQ(r.Herkomst.AantalUitBenadering, 3);
    EXPECT_EQ(r.Herkomst.AantalUitBestanden, 1);
    EXPECT_EQ(r.Herkomst.AantalMislukt, 2);
    EXPECT_TRUE(r.Herkomst.BestandenOnleesbaar);
    EXPECT_EQ(r.Herkomst.GezochteBestanden, "sepl_18.se1, seas_18.se1");

    const auto onleesbaar = logger_->Met("WARN", "[SE] De meegeleverde ephemeridebestanden zijn niet te lezen");
    ASSERT_EQ(onleesbaar.size(), 1U);
    EXPECT_EQ(onleesbaar[0].Tekst,
              "[SE] De meegeleverde ephemeridebestanden zijn niet te lezen: de proefberekening op 2000-01-01 uit de "
              "sepl-bestanden viel terug op de analytische theorie. Reden: SwissEph file 'sepl_18.se1' not found in "
              "PATH '" +
                  test::LegeMap() + "'  using Moshier eph.;. Deze melding verschijnt eenmaal per EphemerisService.");
    EXPECT_FALSE(logger_->Met("WARN", "[SE] " + test::LegeMap() + "sepl_18.se1").empty());
    EXPECT_FALSE(logger_->Met("WARN", "[SE] " + test::LegeMap() + "seas_18.se1").empty());

    // A second computation of the same service does not warn again; a new service does.
    service.BerekenPositiesMetHerkomst(J2000, punten);
    EXPECT_EQ(logger_->Met("WARN", "De meegeleverde ephemeridebestanden").size(), 1U);
    EphemerisService ander(test::LegeMap(), logger_);
    EXPECT_FALSE(ander.ZijnBestandenLeesbaar());
    EXPECT_EQ(logger_->Met("WARN", "De meegeleverde ephemeridebestanden").size(), 2U);
}

TEST_F(EphemerisServicePositie, DerivedAndMidpointPoints)
{
    EphemerisService service(test::DebianEphe, logger_);
    // Only the White Moon: the mean Black Moon is computed but not listed.
    auto r = service.BerekenPositiesMetHerkomst(J2000, std::vector{AstroPoint::WitteMaan});
    ASSERT_EQ(r.Posities.size(), 1U);
    EXPECT_EQ(r.Posities[0].Punt, AstroPoint::WitteMaan);
    // mean Apogee 263.4643327, 3.4197150, 0.002710625, 0.1113277 (swetest above)
    EXPECT_NEAR(r.Posities[0].Longitude, 83.4643327, 1e-6);
    EXPECT_NEAR(r.Posities[0].Latitude, -3.4197150, 1e-6);
    EXPECT_NEAR(r.Posities[0].Distance, 0.002710625, 1e-9);
    EXPECT_NEAR(r.Posities[0].Speed, 0.1113277, 1e-6);
    EXPECT_EQ(r.Herkomst.AantalUitBestanden, 1);

    // Priapus opposite the osculating apogee 252.9953824.
    r = service.BerekenPositiesMetHerkomst(J2000, std::vector{AstroPoint::Priapus, AstroPoint::ZwarteMaanWaar});
    ASSERT_EQ(r.Posities.size(), 2U);
    EXPECT_NEAR(r.Posities[0].Longitude, 72.9953824, 1e-6);
    EXPECT_EQ(r.Posities[1].Punt, AstroPoint::ZwarteMaanWaar);

    // The Sun-Moon midpoint on the shorter arc between 280.3689187 and 223.3237512.
    r = service.BerekenPositiesMetHerkomst(J2000, std::vector{AstroPoint::MidpointZonMaan});
    ASSERT_EQ(r.Posities.size(), 1U);
    EXPECT_NEAR(r.Posities[0].Longitude, (280.3689187 + 223.3237512) / 2, 1e-6);
    EXPECT_EQ(r.Posities[0].Latitude, 0.0);
    EXPECT_EQ(r.Posities[0].Distance, 0.0);
    EXPECT_EQ(r.Posities[0].Speed, 0.0);
    EXPECT_EQ(r.Herkomst.AantalUitBestanden, 2);

    // Jupiter 25.2530878 and Saturn 40.3956635; the midpoint of Moon and Chiron needs both.
    r = service.BerekenPositiesMetHerkomst(
        J2000, std::vector{AstroPoint::MidpointJupiterSaturnus, AstroPoint::Zon, AstroPoint::MidpointJupiterSaturnus});
    ASSERT_EQ(r.Posities.size(), 3U);
    EXPECT_NEAR(r.Posities[0].Longitude, (25.2530878 + 40.3956635) / 2, 1e-6);
    EXPECT_EQ(r.Posities[1].Punt, AstroPoint::Zon);
    EXPECT_EQ(r.Posities[2], r.Posities[0]);
}

TEST_F(EphemerisServicePositie, PointsFromHousesAreSilentlyLeftOut)
{
    EphemerisService service(test::DebianEphe, logger_);
    const auto r = service.BerekenPositiesMetHerkomst(
        J2000, std::vector{AstroPoint::Zuidknoop, AstroPoint::Vertex, AstroPoint::Ascendant, AstroPoint::ParsFortunae});
    EXPECT_TRUE(r.Posities.Vector().empty());
    EXPECT_EQ(r.Herkomst.AantalGemeten(), 0);
    EXPECT_TRUE(logger_->Met("WARN", "").empty());
    EXPECT_TRUE(logger_->Met("ERROR", "").empty());
}

TEST_F(EphemerisServicePositie, CancelledBeforeTheWorkStarts)
{
    EphemerisService service(test::DebianEphe, logger_);
    std::stop_source bron;
    bron.request_stop();
    EXPECT_THROW(service.BerekenPositiesMetHerkomst(J2000, std::vector{AstroPoint::Zon}, ZodiacSystem::Tropisch,
                                                    Ayanamsa::Lahiri, 0.0, bron.get_token()),
                 GeannuleerdFout);
    EXPECT_THROW(service.BerekenLongitude(AstroPoint::Zon, J2000, EphemerisService::TropischeVlaggen, 0, false,
                                          bron.get_token()),
                 GeannuleerdFout);
}

TEST_F(EphemerisServicePositie, StandardPointsOfAChart)
{
    // The catalogue's 40 standard points: those that need the three asteroid files no
    // package ships (Nessus, Lilith, Eros) fail; the house points come from elsewhere.
    EphemerisService service(test::DebianEphe, logger_);
    const auto& punten = PointCatalog::StandaardPunten();
    const auto r = service.BerekenPositiesMetHerkomst(J2000, punten);
    for (const PuntPositie& p : r.Posities) {
        SCOPED_TRACE(NaamOfGetal(p.Punt));
        EXPECT_TRUE(EphemerisService::IsBerekenbaarPunt(p.Punt));
        EXPECT_TRUE(std::isfinite(p.Longitude));
        EXPECT_GE(p.Longitude, 0.0);
        EXPECT_LT(p.Longitude, 360.0);
    }
    for (AstroPoint ontbreekt : {AstroPoint::Nessus, AstroPoint::Lilith, AstroPoint::Eros})
        EXPECT_EQ(std::count_if(r.Posities.begin(), r.Posities.end(),
                                [ontbreekt](const PuntPositie& p) { return p.Punt == ontbreekt; }),
                  0);
    EXPECT_GE(r.Herkomst.AantalMislukt, 3);
}

TEST_F(EphemerisServicePositie, MomentsAndSiderealModesAgainstSwetest)
{
    if (!test::SwetestAanwezig()) GTEST_SKIP() << "swetest is not installed";
    EphemerisService service(test::DebianEphe, logger_);
    // The bodies in swetest's letters, in the same order.
    const std::string letters = "0123456789mtABcDEFGHI";
    const auto punten = PuntenVan(J2000Tropisch());
    const std::vector<DateTimeOffset> momenten = {
        DateTimeOffset(1100, 3, 1, 0, 0, 0, TimeSpan::Zero()),
        DateTimeOffset(1850, 6, 15, 6, 30, 0, TimeSpan::Zero()),
        DateTimeOffset(1987, 4, 12, 3, 21, 45, TimeSpan::Zero()),
        DateTimeOffset(2075, 11, 3, 18, 45, 0, TimeSpan::Zero()),
        DateTimeOffset(3210, 7, 4, 9, 15, 0, TimeSpan::Zero()),
    };
    struct Zodiak {
        ZodiacSystem Systeem;
        Ayanamsa Aya;
        const char* Sid;
    };
    const std::vector<Zodiak> zodiakken = {
        {ZodiacSystem::Tropisch, Ayanamsa::Lahiri, ""},
        {ZodiacSystem::Siderisch, Ayanamsa::Lahiri, " -sid1"},
        {ZodiacSystem::Siderisch, Ayanamsa::Fagan_Bradley, " -sid0"},
        {ZodiacSystem::Siderisch, Ayanamsa::DeLuce, " -sid2"},
        {ZodiacSystem::Siderisch, Ayanamsa::Raman, " -sid3"},
        {ZodiacSystem::Siderisch, Ayanamsa::Usha_Shashi, " -sid4"},
        {ZodiacSystem::Siderisch, Ayanamsa::Krishnamurti, " -sid5"},
    };
    for (const DateTimeOffset& m : momenten) {
        for (const Zodiak& z : zodiakken) {
            SCOPED_TRACE(m.ToString() + z.Sid);
            char jd[64];
            std::snprintf(jd, sizeof jd, "-bj%.10f -ut", HoekWiskunde::NaarJulianDag(m));
            const auto rijen = test::Swetest(std::string(jd) + " -p" + letters + " -fPlbRs" + z.Sid);
            const auto posities = service.CalculatePositions(m, punten, z.Systeem, z.Aya, 0.0);
            ASSERT_EQ(rijen.size(), punten.size());
            for (std::size_t i = 0; i < punten.size(); ++i) {
                SCOPED_TRACE(rijen[i].at(0));
                const auto p = PuntPositieExtensions::FindByPunt(posities, punten[i]);
                // swetest prints zeros for a body the library cannot compute at that date
                // (the interpolated apogee ends in the 30th century); we leave it out.
                if (std::stod(rijen[i].at(1)) == 0.0 && std::stod(rijen[i].at(3)) == 0.0) {
                    EXPECT_FALSE(p.has_value());
                    continue;
                }
                ASSERT_TRUE(p.has_value());
                EXPECT_NEAR(HoekAfstand(p->Longitude, std::stod(rijen[i].at(1))), 0.0, 2e-7);
                EXPECT_NEAR(p->Latitude, std::stod(rijen[i].at(2)), 2e-7);
                EXPECT_NEAR(p->Distance, std::stod(rijen[i].at(3)), 2e-9 * std::max(1.0, p->Distance));
                EXPECT_NEAR(p->Speed, std::stod(rijen[i].at(4)), 2e-7);
            }
        }
    }
}

// ---- Single-point functions ----------------------------------------------------------

TEST_F(EphemerisServicePositie, SinglePointFunctions)
{
    EphemerisService service(test::DebianEphe, logger_);
    // Venus 241.5657884 (1.2090430/day), Mars 327.9633026 (0.7756740/day).
    const auto [lengte, snelheid] = service.BerekenLongitudeEnSnelheid(AstroPoint::MidpointVenusMars, J2000,
                                                                       EphemerisService::TropischeVlaggen, 0, false);
    EXPECT_NEAR(lengte, (241.5657884 + 327.9633026) / 2, 1e-6);
    EXPECT_NEAR(snelheid, (1.2090430 + 0.7756740) / 2, 1e-6);

    // White Moon: opposite the mean apogee, with its speed.
    const auto wit =
        service.BerekenLongitudeEnSnelheid(AstroPoint::WitteMaan, J2000, EphemerisService::TropischeVlaggen, 0, false);
    EXPECT_NEAR(wit.first, 83.4643327, 1e-6);
    EXPECT_NEAR(wit.second, 0.1113277, 1e-6);

    // Sidereal flags add the offset; without them the sidereal mode set on the entry
    // does not matter and no offset is added.
    EXPECT_NEAR(
        service.BerekenLongitude(AstroPoint::Zon, J2000, EphemerisService::SiderischeVlaggen, 1, true, {}, 10.0),
        266.5156962, 1e-6);
    EXPECT_NEAR(service.BerekenLongitude(AstroPoint::Zon, J2000, EphemerisService::TropischeVlaggen, 1, true, {}, 10.0),
                280.3689187, 1e-6);

    {
        EphemerisSessionPool::Lening entry(service.Pool());
        const auto s = EphemerisService::BerekenSnelheidMetFlagsIntern(*entry, AstroPoint::MidpointVenusMars, J2000,
                                                                       EphemerisService::TropischeVlaggen, *logger_);
        EXPECT_TRUE(s.first);
        EXPECT_NEAR(s.second, (1.2090430 + 0.7756740) / 2, 1e-6);
    }

    // A point without mapping is logged by the single-point functions.
    EXPECT_TRUE(
        std::isnan(service.BerekenLongitude(AstroPoint::Vertex, J2000, EphemerisService::TropischeVlaggen, 0, false)));
    EXPECT_EQ(logger_->Met("WARN", "[SE] Onbekend punt zonder SwissEph-mapping: Vertex").size(), 1U);
    // A failing body: NaN and the library's reason with the Julian day.
    EXPECT_TRUE(
        std::isnan(service.BerekenLongitude(AstroPoint::Nessus, J2000, EphemerisService::TropischeVlaggen, 0, false)));
    EXPECT_EQ(logger_->Met("WARN", "[SE] swe_calc_ut mislukt voor Nessus op JD 2451545.00000: SwissEph file").size(),
              1U);
}

TEST_F(EphemerisServicePositie, ComputablePoints)
{
    for (AstroPoint p : {AstroPoint::Zon, AstroPoint::Eris, AstroPoint::WitteMaan, AstroPoint::Priapus,
                         AstroPoint::MidpointMaanChiron, AstroPoint::Caduceuspunt})
        EXPECT_TRUE(EphemerisService::IsBerekenbaarPunt(p)) << NaamOfGetal(p);
    for (AstroPoint p : {AstroPoint::Zuidknoop, AstroPoint::Vertex, AstroPoint::Ascendant, AstroPoint::ParsFortunae,
                         static_cast<AstroPoint>(999)})
        EXPECT_FALSE(EphemerisService::IsBerekenbaarPunt(p)) << NaamOfGetal(p);
}

} // namespace
} // namespace vdv
