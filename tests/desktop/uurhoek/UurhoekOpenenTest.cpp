// The horary screen from the main window, as a user reaches it: a horary chart is opened,
// the Chart menu's horary command (enabled for horary charts only) shows the screen with
// its judgement, and a change of the quesited house or of a lot's tradition gives the
// verdict the horary service gives for the same inputs. The chart: "Will I get the job?",
// Amsterdam, 15 March 2023 10:20 CET; from swetest the Ascendant is 22°06' Gemini (Mercury
// for the querent), the Descendant 22°06' Sagittarius (Jupiter) and the Midheaven 15°10'
// Aquarius (Saturn), in every quadrant house system.
//
// And what the opener gathers before the screen shows: each of its four computations fails
// on its own with one error line, the ayanamsa is 0 for the tropical zodiac.
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/uurhoek/UurhoekAnalyseViewModel.h"
#include "desktop/uurhoek/UurhoekInvoer.h"
#include "services/aspects/AspectEngine.h"
#include "services/ephemeris/EphemerisService.h"
#include "services/prenataal/PreNatalSyzygyService.h"
#include "services/uurhoek/UurhoekAnalyseService.h"
#include "services/uurhoek/UurhoekOordeelFormatter.h"
#include "services/uurhoek/UurhoekOordeelStringsNl.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using P = AstroPoint;

class UurhoekOpenenTest : public ::testing::Test {
protected:
    testhulp::HoofdvensterOmgeving o{[](ServiceContainer& c) {
        auto ephemeris = std::make_shared<EphemerisService>("/usr/share/libswe/ephe");
        c.RegistreerInstantie<IEphemerisService>(ephemeris);
        // As the program registers it: the opener carries the syzygy to the screen.
        c.RegistreerInstantie<IPreNatalSyzygyService>(std::make_shared<PreNatalSyzygyService>(ephemeris));
        c.RegistreerInstantie<IAspectEngine>(std::make_shared<AspectEngine>());
        c.RegistreerInstantie<IUurhoekAnalyseService>(std::make_shared<UurhoekAnalyseService>());
    }};

    std::shared_ptr<Radix> Kaart(ChartType type)
    {
        auto kaart = o.Kaarten.Kaart("Sollicitatie", type);
        kaart->GeboorteTijdUtc = DateTimeOffset(2023, 3, 15, 10, 20, 0, TimeSpan::FromHours(1));
        kaart->Vraag = "Krijg ik de baan?";
        return kaart;
    }

    // The prenatal syzygy of the chart: the full Moon of 7 March 2023 at 12:40 UT, after
    // swetest the Sun at 346.67° (16°40' Pisces) and the Moon opposite; the Sun, 31° above
    // Amsterdam's horizon then, gives its degree.
    static constexpr double SyzygyLengte = 346.67;

    // The judgement of the service for the screen's inputs of now: the chart of the cache,
    // the syzygy, the stars, the planetary day and the obliquity at the chart's moment and
    // place.
    UurhoekAnalyse VerwachteAnalyse(UurhoekAnalyseViewModel& vm, std::optional<double> syzygy = SyzygyLengte)
    {
        const auto opties = vm.Opties();
        const auto& c = *o.Cache;
        Radix kaart;
        kaart.GeboorteTijdUtc = DateTimeOffset(2023, 3, 15, 9, 20, 0, TimeSpan::Zero());
        kaart.Latitude = 52.37;
        kaart.Longitude = 4.89;
        EphemerisService ephemeris("/usr/share/libswe/ephe");
        UurhoekAnalyseService dienst;
        test::VastleggendeLogger log;
        const auto invoer =
            UurhoekInvoer::Bereken(ephemeris, kaart, AppSettings{}, dienst.BenodigdeVasteSterren(), log);
        const UurhoekAnalyse a = dienst.Analyseer(
            c.ActievePosities()->Vector(), c.ActieveHuizen()->Vector(), vm.AspectenVoorHuidigeStrategie(),
            c.ActieveAsc(), vm.GeselecteerdHuis(), opties, kaart.GeboorteTijdUtc.UtcDateTime(), kaart.Latitude,
            kaart.Longitude, syzygy, invoer.Sterren.value_or(std::map<std::string, double>{}), invoer.DagMomenten,
            invoer.Obliquiteit);
        return a;
    }
    UurhoekOordeel Verwacht(UurhoekAnalyseViewModel& vm)
    {
        return UurhoekOordeelFormatter::MaakOordeel(VerwachteAnalyse(vm), UurhoekOordeelStringsNl(), vm.Opties());
    }
};

TEST_F(UurhoekOpenenTest, DeUurhoekKaartGeeftHetOordeelVanDeDienst)
{
    ASSERT_TRUE(o.Open(Kaart(ChartType::Geboortekaart)).value_or(false));
    Command* commando = o.Vm->Commando("toonUurhoekAnalyseCommand");
    ASSERT_NE(commando, nullptr);
    EXPECT_FALSE(commando->canExecute());

    ASSERT_TRUE(o.Open(Kaart(ChartType::Horary)).value_or(false));
    ASSERT_TRUE(commando->canExecute());
    commando->execute({});
    o.Draai();
    auto vm = std::dynamic_pointer_cast<UurhoekAnalyseViewModel>(o.Navigatie->CurrentView());
    ASSERT_NE(vm, nullptr);
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Uurhoekanalyse — Sollicitatie"));
    EXPECT_EQ(vm->Vraag(), QStringLiteral("Krijg ik de baan?"));
    ASSERT_TRUE(vm->HeeftResultaat()) << vm->foutmelding().toStdString();
    EXPECT_TRUE(o.Logger->Met("ERROR").empty());

    const auto& a = vm->HuidigeUitslag()->Analyse;
    ASSERT_TRUE(a.VragerSignificator && a.GevraagdeSignificator);
    EXPECT_EQ(a.VragerSignificator->Punt, P::Mercurius);
    EXPECT_EQ(a.GevraagdeSignificator->Punt, P::Jupiter);
    EXPECT_EQ(vm->OordeelVerdict().toStdString(), Verwacht(*vm).Verdict);
    // The syzygy reached the screen: its Almuten Figuris is the one of the chart with that
    // syzygy, and it is named in the judgement's context.
    const auto metSyzygy = VerwachteAnalyse(*vm);
    ASSERT_TRUE(metSyzygy.AlmutenFigurisNaam);
    EXPECT_EQ(a.AlmutenFiguris, metSyzygy.AlmutenFiguris);
    EXPECT_EQ(a.AlmutenFigurisScore, metSyzygy.AlmutenFigurisScore);
    EXPECT_NE(a.AlmutenFigurisScore, VerwachteAnalyse(*vm, std::nullopt).AlmutenFigurisScore);
    const auto& secties = vm->HuidigeUitslag()->Oordeel.Secties;
    EXPECT_NE(secties[static_cast<std::size_t>(OordeelSectieSoort::Context)].Inhoud.find("Almuten Figuris"),
              std::string::npos);

    // The job is the 10th house: Saturn; then the Part of Marriage after another tradition.
    vm->SetGeselecteerdHuisIndex(9);
    o.Draai();
    EXPECT_EQ(vm->HuidigeUitslag()->Analyse.GevraagdeSignificator->Punt, P::Saturnus);
    EXPECT_EQ(vm->OordeelVerdict().toStdString(), Verwacht(*vm).Verdict);
    EXPECT_EQ(vm->OordeelScoreTekst().toStdString(), [&] {
        const int t = Verwacht(*vm).TotaalGewicht;
        return (t >= 0 ? "+" : "") + std::to_string(t);
    }());

    vm->SetGeselecteerdHuisIndex(6);
    auto* huwelijk = vm->LotTraditieRijen()->Op<LotTraditieRij>(1);
    huwelijk->SetGekozenIndex(huwelijk->GekozenIndex() == 0 ? 1 : 0);
    o.Draai();
    EXPECT_EQ(vm->OordeelVerdict().toStdString(), Verwacht(*vm).Verdict);
    ASSERT_TRUE(vm->HuidigeUitslag()->Analyse.RelevantLot);
    EXPECT_EQ(vm->HuidigeUitslag()->Analyse.RelevantLot->Soort, ArabischLotSoort::Huwelijk);

    vm->TerugCommand()->execute({});
    o.Draai();
    EXPECT_NE(o.ChartScherm(), nullptr);
}

// Stars that fail, and two stars of one name.
class SterrenEfemeride final : public test::NepEfemeride {
public:
    bool Faal = false;
    std::vector<VasteSterPositie> BerekenVasteSterren(const DateTimeOffset&, std::span<const VasteSterInstelling>,
                                                      ZodiacSystem, Ayanamsa, double, std::stop_token) override
    {
        if (Faal) throw std::runtime_error("sterrenbestand ontbreekt");
        return {{"Regulus", 149.5, 0.0}, {"Spica", 203.5, 0.0}, {"Regulus", 150.0, 0.0}};
    }
};

TEST(UurhoekInvoerTest, ElkeBerekeningFaaltOpZichZelf)
{
    SterrenEfemeride e;
    test::VastleggendeLogger log;
    Radix kaart;
    kaart.GeboorteTijdUtc = DateTimeOffset(2023, 3, 15, 9, 20, 0, TimeSpan::Zero());
    kaart.Latitude = 52.37;
    kaart.Longitude = 4.89;
    AppSettings tropisch;

    auto uit = UurhoekInvoer::Bereken(e, kaart, tropisch, {}, log);
    ASSERT_TRUE(uit.Sterren);
    EXPECT_EQ(uit.Sterren->size(), 2u);
    EXPECT_EQ(uit.Sterren->at("Regulus"), 150.0);
    EXPECT_EQ(uit.Obliquiteit, 23.44);
    // Tropical: 0, present, not the ephemeris's value.
    EXPECT_EQ(uit.AyanamsaGraden, 0.0);

    e.Faal = true;
    AppSettings sideraal;
    sideraal.ZodiacSysteem = ZodiacSystem::Siderisch;
    uit = UurhoekInvoer::Bereken(e, kaart, sideraal, {}, log);
    EXPECT_FALSE(uit.Sterren);
    EXPECT_EQ(uit.Obliquiteit, 23.44);
    EXPECT_EQ(uit.AyanamsaGraden, 24.0);
    const auto fouten = log.Met("ERROR");
    ASSERT_EQ(fouten.size(), 1u);
    EXPECT_NE(fouten[0].Tekst.find("[SE][Uurhoek] vaste sterren berekenen mislukt"), std::string::npos);
}

} // namespace
} // namespace vdv
