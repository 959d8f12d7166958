// The interpretations screen: the report's sections with their headings in the four
// languages, the reason shown when no interpretation can be written, the copy text of each
// tab (the report's and the narrative's markup dropped), the narrative following the theme
// and the rulers, the wheel's hidden points left out, only the newest run shown, and a
// failed run logged and shown.
#include "desktop/duiding/DuidingenViewModel.h"

#include "core/rendering/ChartRenderData.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/HandmatigeUitvoerder.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "desktop/weergave/EducatieRij.h"
#include "services/duiding/DuidingService.h"
#include "support/VastleggendeLogger.h"

#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>

namespace vdv {
namespace {

using A = AstroPoint;

// A service with a fixed report (its texts marked with the language asked) that records
// what it was asked and can be told to fail.
class NepDuiding final : public IDuidingService {
public:
    DuidingRapport Rapport;
    DuidingVerhaal Verhaal;
    bool Faal = false;

    struct VerhaalVraag {
        DuidingThema Thema;
        bool Moderne;
        std::string Taal;
    };

    DuidingRapport GenereerDuiding(std::span<const PuntPositie>, std::span<const HuisCusp>, std::span<const Aspect>,
                                   ChartType, ZodiacSystem, std::string_view taal, const PuntFilter&,
                                   const AspectFilter&, bool) override
    {
        std::lock_guard slot(slot_);
        rapportTalen_.emplace_back(taal);
        if (Faal) throw std::runtime_error("tabel onleesbaar");
        DuidingRapport r = Rapport;
        if (!r.Inleiding.empty()) {
            std::vector<DuidingAlinea> inleiding(r.Inleiding.begin(), r.Inleiding.end());
            inleiding.front().Tekst = std::string(taal) + ": " + inleiding.front().Tekst;
            r.Inleiding = Lijst<DuidingAlinea>(std::move(inleiding));
        }
        return r;
    }

    DuidingVerhaal GenereerVerhaal(const DuidingRapport&, std::span<const PuntPositie>, std::span<const HuisCusp>,
                                   std::span<const Aspect>, DuidingThema thema, bool moderne,
                                   std::string_view taal) override
    {
        std::lock_guard slot(slot_);
        verhaalVragen_.push_back({thema, moderne, std::string(taal)});
        DuidingVerhaal v = Verhaal;
        v.Thema = thema;
        return v;
    }

    std::vector<std::string> RapportTalen() const
    {
        std::lock_guard slot(slot_);
        return rapportTalen_;
    }
    std::vector<VerhaalVraag> VerhaalVragen() const
    {
        std::lock_guard slot(slot_);
        return verhaalVragen_;
    }

private:
    mutable std::mutex slot_;
    std::vector<std::string> rapportTalen_;
    std::vector<VerhaalVraag> verhaalVragen_;
};

DuidingAlinea Kop(std::string tekst)
{
    return {true, std::move(tekst)};
}
DuidingAlinea Tekst(std::string tekst)
{
    return {false, std::move(tekst)};
}

class DuidingenViewModelTest : public ::testing::Test {
protected:
    DuidingenViewModelTest()
    {
        dienst_->Rapport.Beschikbaar = true;
        dienst_->Rapport.Inleiding = Lijst<DuidingAlinea>({Tekst("Een [b]dagkaart[/b].")});
        dienst_->Rapport.Secties = Lijst<DuidingSectie>(
            {DuidingSectie{
                 A::Zon, Zodiac::Ram, 5,
                 Lijst<DuidingAlinea>({Tekst("Moed [i]voorop[/i]."), Kop("Aspecten"), Tekst("Zon vierkant Maan.")})},
             DuidingSectie{A::Ascendant, Zodiac::Kreeft, std::nullopt, Lijst<DuidingAlinea>({Tekst("Zorgzaam.")})}});
        dienst_->Verhaal.Alineas =
            Lijst<DuidingAlinea>({Tekst("[b]Je kern[/b] is moed."), Tekst("Je huis is je \\[basis].")});
        dienst_->Verhaal.HeersersToggleRelevant = true;
    }

    std::unique_ptr<DuidingenViewModel> Scherm(std::shared_ptr<IDuidingService> dienst = nullptr,
                                               ChartDisplaySettingsPtr weergave = nullptr, bool wachten = false)
    {
        DuidingenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = Lijst<PuntPositie>({{A::Zon, 10.0}, {A::Maan, 100.0}});
        a.Huizen = Huizen();
        a.Duiding = dienst ? std::move(dienst) : dienst_;
        a.DisplaySettings = std::move(weergave);
        a.WielData = std::make_shared<ChartRenderData>();
        a.Logger = logger_;
        a.Klembord = &klembord_;
        auto vm = std::make_unique<DuidingenViewModel>(std::move(a), pool_);
        if (!wachten) pool_.VoerUitTotRust();
        return vm;
    }

    // Equal houses from 0° Aries: house n begins at (n − 1) × 30°.
    static Lijst<HuisCusp> Huizen()
    {
        std::vector<HuisCusp> h;
        for (int n = 1; n <= 12; ++n) h.push_back({n, (n - 1) * 30.0});
        return Lijst<HuisCusp>(std::move(h));
    }

    static std::vector<std::string> Titels(const DuidingenViewModel& vm)
    {
        std::vector<std::string> uit;
        for (const DuidingSectieDisplayRij& s : vm.Secties()) uit.push_back(s.Titel.toStdString());
        return uit;
    }

    test::Taal taal_{"nl"};
    std::shared_ptr<NepDuiding> dienst_ = std::make_shared<NepDuiding>();
    std::shared_ptr<test::VastleggendeLogger> logger_ = std::make_shared<test::VastleggendeLogger>();
    testhulp::NepKlembord klembord_;
    testhulp::HandmatigeUitvoerder pool_;
};

// The headings as the screen writes them: point, the word for "in", sign and, for a section
// with a house, the house in that language's form; none for the Ascendant.
TEST_F(DuidingenViewModelTest, SectionHeadingsNamePointSignAndHouseInEachLanguage)
{
    struct Geval {
        const char* Taal;
        std::vector<std::string> Titels;
        const char* Context;
    };
    const Geval gevallen[] = {
        {"nl", {"Zon in Ram \u00B7 5e huis", "Ascendant in Kreeft"}, "Geboortekaart \u00B7 Placidus"},
        {"en", {"Sun in Aries \u00B7 House 5", "Ascendant in Cancer"}, "Natal chart \u00B7 Placidus"},
        {"de", {"Sonne in Widder \u00B7 5. Haus", "Aszendent in Krebs"}, "Geburtshoroskop \u00B7 Placidus"},
        {"fr", {"Soleil en Bélier \u00B7 Maison 5", "Ascendant en Cancer"}, "Thème natal \u00B7 Placidus"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Taal);
        test::Taal taal(g.Taal);
        auto vm = Scherm();
        EXPECT_EQ(Titels(*vm), g.Titels);
        EXPECT_EQ(vm->KaartContext().toStdString(), g.Context);
        ASSERT_EQ(vm->Secties().size(), 2u);
        EXPECT_EQ(vm->Secties()[0].Alineas.size(), 3u);
    }
}

TEST_F(DuidingenViewModelTest, TheReportShowsItsLinesWithoutMarkupAndTheTitleNamesTheChart)
{
    auto vm = Scherm();
    EXPECT_EQ(vm->SchermTitel(), QStringLiteral("Horoscoopduidingen \u2014 Vera"));
    EXPECT_TRUE(vm->Beschikbaar());
    EXPECT_TRUE(vm->NietBeschikbaarTekst().isEmpty());
    EXPECT_FALSE(vm->IsBezig());
    std::vector<std::string> regels;
    for (const DuidingRegel& r : vm->RapportRegels()->Als<DuidingRegel>())
        regels.push_back(std::to_string(r.Niveau) + (r.RuimteBoven ? "+" : " ") + r.Tekst.toStdString());
    EXPECT_EQ(regels, (std::vector<std::string>{"0 Inleiding", "2 nl: Een dagkaart.", "0+Zon in Ram \u00B7 5e huis",
                                                "2 Moed voorop.", "1 Aspecten", "2 Zon vierkant Maan.",
                                                "0+Ascendant in Kreeft", "2 Zorgzaam."}));
    // The narrative keeps its markup for the layout, which formats it.
    ASSERT_EQ(vm->VerhaalRegels()->count(), 2);
    EXPECT_EQ(vm->VerhaalRegels()->at(0).value<DuidingRegel>().Tekst, QStringLiteral("[b]Je kern[/b] is moed."));
    EXPECT_TRUE(vm->HeersersToggleRelevant());
    EXPECT_TRUE(vm->KopieerCommand()->canExecute());
    EXPECT_EQ(vm->EducatieLijst()->count(), 9);
}

// Without a reason of its own the service's refusal shows the screen's text in the current
// language; with one, that reason. No rows and no copy either way.
TEST_F(DuidingenViewModelTest, AnUnavailableReportShowsItsReasonOrTheScreensOwnText)
{
    dienst_->Rapport.Beschikbaar = false;
    dienst_->Rapport.Inleiding = {};
    dienst_->Rapport.Secties = {};
    struct Geval {
        const char* Taal;
        std::optional<std::string> Reden;
        const char* Getoond;
    };
    const Geval gevallen[] = {
        {"nl", std::nullopt, "Horoscoopduidingen zijn voor deze kaart niet beschikbaar."},
        {"en", std::nullopt, "Interpretations are not available for this chart."},
        {"de", std::nullopt, "Deutungen sind für dieses Horoskop nicht verfügbar."},
        {"fr", std::nullopt, "Les interprétations ne sont pas disponibles pour ce thème."},
        {"nl", "Siderisch: geen duiding.", "Siderisch: geen duiding."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Getoond);
        test::Taal taal(g.Taal);
        dienst_->Rapport.RedenNietBeschikbaar = g.Reden;
        auto vm = Scherm();
        EXPECT_FALSE(vm->Beschikbaar());
        EXPECT_EQ(vm->NietBeschikbaarTekst().toStdString(), g.Getoond);
        EXPECT_TRUE(vm->RapportRegels()->IsLeeg());
        EXPECT_FALSE(vm->KopieerCommand()->canExecute());
        EXPECT_FALSE(vm->heeftFoutmelding());
    }
}

// Each tab copies the chart's name and its own paragraphs, one per line after an empty line,
// as plain text: the report's and the narrative's tags go, an escaped bracket stays a bracket.
TEST_F(DuidingenViewModelTest, CopyGivesTheActiveTabAsPlainText)
{
    auto vm = Scherm();
    EXPECT_EQ(vm->KopieerTekst().toStdString(), "Vera\n"
                                                "\n"
                                                "nl: Een dagkaart.\n"
                                                "\n"
                                                "Zon in Ram \u00B7 5e huis\n"
                                                "Moed voorop.\n"
                                                "Aspecten\n"
                                                "Zon vierkant Maan.\n"
                                                "\n"
                                                "Ascendant in Kreeft\n"
                                                "Zorgzaam.");
    vm->SetActieveTabIndex(DuidingenViewModel::TabVerhaal);
    EXPECT_EQ(vm->KopieerTekst().toStdString(), "Vera\n\nJe kern is moed.\n\nJe huis is je [basis].");
    vm->SetActieveTabIndex(DuidingenViewModel::TabEducatie);
    const std::string educatie = vm->KopieerTekst().toStdString();
    EXPECT_EQ(educatie.rfind("Vera\n\nWat je hier ziet\nDit scherm schrijft", 0), 0u) << educatie;
    EXPECT_NE(educatie.find("\n\nHoe je een duiding leest\n"), std::string::npos);

    vm->SetActieveTabIndex(DuidingenViewModel::TabRapport);
    vm->KopieerCommand()->execute();
    pool_.VoerUitTotRust();
    ASSERT_TRUE(klembord_.Inhoud.has_value());
    EXPECT_TRUE(klembord_.Inhoud->startsWith(QStringLiteral("Vera\n\nnl: Een dagkaart.\n\nZon in Ram")))
        << klembord_.Inhoud->toStdString();
    EXPECT_EQ(vm->StatusTekst(), QStringLiteral("Gekopieerd"));
}

TEST_F(DuidingenViewModelTest, AnEmptyReportCopiesTheNameAlone)
{
    dienst_->Rapport.Inleiding = {};
    dienst_->Rapport.Secties = {};
    dienst_->Verhaal.Alineas = {};
    auto vm = Scherm();
    EXPECT_EQ(vm->KopieerTekst(), QStringLiteral("Vera"));
    vm->SetActieveTabIndex(DuidingenViewModel::TabVerhaal);
    EXPECT_EQ(vm->KopieerTekst(), QStringLiteral("Vera"));
}

// Another theme or the rulers remake the narrative alone; the same value again asks nothing.
TEST_F(DuidingenViewModelTest, TheNarrativeFollowsThemeAndRulersAndOnlyWhenTheyChange)
{
    auto vm = Scherm();
    ASSERT_EQ(dienst_->VerhaalVragen().size(), 1u);
    EXPECT_EQ(dienst_->VerhaalVragen()[0].Thema, DuidingThema::Volledig);
    EXPECT_TRUE(dienst_->VerhaalVragen()[0].Moderne);

    vm->SetGeselecteerdThemaIndex(0);
    vm->SetGeselecteerdThemaIndex(13);
    vm->SetGeselecteerdThemaIndex(-1);
    pool_.VoerUitTotRust();
    EXPECT_EQ(dienst_->VerhaalVragen().size(), 1u);
    EXPECT_EQ(vm->GeselecteerdThema(), DuidingThema::Volledig);

    dienst_->Verhaal.HeersersToggleRelevant = false;
    vm->SetGeselecteerdThemaIndex(7);
    EXPECT_TRUE(vm->VerhaalRegels()->IsLeeg()) << "the old theme's narrative is not left under the new theme";
    pool_.VoerUitTotRust();
    vm->SetGebruikModerneHeersers(false);
    pool_.VoerUitTotRust();
    const auto vragen = dienst_->VerhaalVragen();
    ASSERT_EQ(vragen.size(), 3u);
    EXPECT_EQ(vragen[1].Thema, DuidingThema::LiefdeRelaties);
    EXPECT_TRUE(vragen[1].Moderne);
    EXPECT_EQ(vragen[2].Thema, DuidingThema::LiefdeRelaties);
    EXPECT_FALSE(vragen[2].Moderne);
    EXPECT_FALSE(vm->HeersersToggleRelevant());
    EXPECT_EQ(vm->VerhaalRegels()->count(), 2);
    EXPECT_EQ(dienst_->RapportTalen().size(), 1u) << "the report is not made again";
    EXPECT_EQ(vm->ThemaNamen().at(7), QStringLiteral("Liefde & relaties"));
}

// Only the newest run shows: a language switch while the first report is still being made
// gives the report in the new language alone, and the busy flag stays until it has come. A
// theme chosen meanwhile goes with the report's run.
TEST_F(DuidingenViewModelTest, OnlyTheNewestRunPublishes)
{
    auto vm = Scherm(nullptr, nullptr, true);
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_FALSE(vm->Beschikbaar());
    vm->SetGeselecteerdThemaIndex(2);
    LocalizationService::Instance().SetLanguage("en");
    // The first two runs were superseded; the third is the current one.
    pool_.Neem()();
    pool_.Neem()();
    testhulp::HandmatigeUitvoerder::Lever();
    EXPECT_TRUE(vm->IsBezig());
    EXPECT_TRUE(vm->RapportRegels()->IsLeeg());
    pool_.VoerUitTotRust();
    EXPECT_FALSE(vm->IsBezig());
    ASSERT_GT(vm->RapportRegels()->count(), 1);
    EXPECT_EQ(vm->RapportRegels()->at(0).value<DuidingRegel>().Tekst, QStringLiteral("Introduction"));
    EXPECT_EQ(vm->RapportRegels()->at(1).value<DuidingRegel>().Tekst, QStringLiteral("en: Een dagkaart."));
    EXPECT_EQ(vm->Secties()[0].Titel, QStringLiteral("Sun in Aries \u00B7 House 5"));
    const auto vragen = dienst_->VerhaalVragen();
    ASSERT_FALSE(vragen.empty());
    EXPECT_EQ(vragen.back().Thema, DuidingThema::GeldBezit);
    EXPECT_EQ(vragen.back().Taal, "en");
    EXPECT_EQ(vm->EducatieLijst()->Als<EducatieRij>().front()->Titel(), QStringLiteral("What you see here"));
}

TEST_F(DuidingenViewModelTest, AFailedRunIsLoggedAndShownAndLeavesNoRows)
{
    dienst_->Faal = true;
    auto vm = Scherm();
    EXPECT_FALSE(vm->IsBezig());
    EXPECT_FALSE(vm->Beschikbaar());
    EXPECT_TRUE(vm->RapportRegels()->IsLeeg());
    EXPECT_TRUE(vm->heeftFoutmelding());
    EXPECT_EQ(vm->foutmelding(), FoutTekst::Algemeen().Tekst()) << "the failure's own message is for the log";
    const auto regels = logger_->Met("ERROR", "[Duidingen] Duiding maken mislukt");
    ASSERT_EQ(regels.size(), 1u);
    EXPECT_TRUE(regels[0].HeeftFout);
    EXPECT_FALSE(vm->KopieerCommand()->canExecute());

    // The next language's run succeeds and clears the error line.
    dienst_->Faal = false;
    LocalizationService::Instance().SetLanguage("de");
    pool_.VoerUitTotRust();
    EXPECT_TRUE(vm->Beschikbaar());
    EXPECT_FALSE(vm->heeftFoutmelding());
}

// With the real service: the Sun at 10° Aries and Mars at 100° (10° Cancer) in equal houses
// from 0° Aries stand in houses 1 and 4. With Mars switched off in the wheel his section is
// gone; with the map empty every point is told.
TEST_F(DuidingenViewModelTest, PointsHiddenInTheWheelAreLeftOut)
{
    auto dienst = std::make_shared<DuidingService>();
    const auto scherm = [&](ChartDisplaySettingsPtr weergave) {
        DuidingenViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = Lijst<PuntPositie>({{A::Zon, 10.0}, {A::Mars, 100.0}});
        a.Huizen = Huizen();
        a.Duiding = dienst;
        a.DisplaySettings = std::move(weergave);
        auto vm = std::make_unique<DuidingenViewModel>(std::move(a), pool_);
        pool_.VoerUitTotRust();
        return vm;
    };
    auto leeg = std::make_shared<ChartDisplaySettings>();
    leeg->PlanetVisible = {};
    EXPECT_EQ(Titels(*scherm(leeg)),
              (std::vector<std::string>{"Zon in Ram \u00B7 1e huis", "Mars in Kreeft \u00B7 4e huis"}));
    auto zonderMars = std::make_shared<ChartDisplaySettings>();
    zonderMars->PlanetVisible = {};
    zonderMars->PlanetVisible[A::Mars] = false;
    EXPECT_EQ(Titels(*scherm(zonderMars)), (std::vector<std::string>{"Zon in Ram \u00B7 1e huis"}));
    EXPECT_FALSE(scherm(zonderMars)->IsPuntZichtbaar(A::Mars));
    EXPECT_TRUE(scherm(zonderMars)->IsPuntZichtbaar(A::Venus));
}

} // namespace
} // namespace vdv
