// The aspect grid screen on small charts placed by hand: which points make rows and columns
// and in what order, what a cell holds (the first aspect of a pair, never a mirror-point
// contact, the orb to a tenth in the language's culture, the tint of its family), the copy
// text, and a language switch.
#include "desktop/aspectraster/AspectGridViewModel.h"

#include "core/rendering/ChartRenderData.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/Taal.h"
#include "localization/LocalizationService.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

using A = AstroPoint;
using T = AspectType;

const QString conjunctie = QStringLiteral("\u260C");
const QString oppositie = QStringLiteral("\u260D");
const QString stip = QStringLiteral("\u2022");

class AspectGridViewModelTest : public ::testing::Test {
protected:
    std::unique_ptr<AspectGridViewModel> Scherm(std::vector<PuntPositie> posities, std::vector<Aspect> aspecten,
                                                bool metWiel = true)
    {
        AspectGridViewModel::Argumenten a;
        a.Naam = "Vera";
        a.Posities = posities;
        a.Aspecten = aspecten;
        if (metWiel) {
            auto wiel = std::make_shared<ChartRenderData>();
            wiel->Posities = posities;
            a.WielData = wiel;
        }
        a.Klembord = &klembord_;
        return std::make_unique<AspectGridViewModel>(std::move(a));
    }
    static std::vector<std::string> Namen(const AspectGridViewModel& vm)
    {
        std::vector<std::string> uit;
        for (const AspectGridRij& r : vm.RijLijst()->Als<AspectGridRij>()) uit.push_back(r.PuntNaam.toStdString());
        return uit;
    }
    // An empty cell of that column.
    static AspectCel Leeg(int kolom)
    {
        AspectCel c;
        c.Kolom = kolom;
        return c;
    }
    static AspectCel Cel(const AspectGridViewModel& vm, int rij, int kolom)
    {
        return vm.RijLijst()->at(rij).value<AspectGridRij>().Cellen.at(static_cast<std::size_t>(kolom));
    }

    test::Taal taal_{"nl"};
    testhulp::NepKlembord klembord_;
};

// Points outside the grid (an asteroid, the vertex, the descendant, the imum coeli, the lot of
// Fortune) never show, whatever aspects they have; the rest go by their number: the Sun, the
// Moon, Mars, the mean node, the true node, the mean Black Moon, the Ascendant, the Midheaven.
TEST_F(AspectGridViewModelTest, TheGridHoldsTheMainPointsInTheirOrder)
{
    const auto vm =
        Scherm({{A::Midhemel, 280.0},
                {A::Ceres, 15.0},
                {A::Maan, 100.0},
                {A::NoordknoopWaar, 52.0},
                {A::Zon, 10.0},
                {A::Vertex, 190.0},
                {A::Knoop, 50.0},
                {A::Descendant, 200.0},
                {A::ImumCoeli, 100.0},
                {A::ParsFortunae, 130.0},
                {A::ZwarteMaanGemiddeld, 300.0},
                {A::Mars, 190.0},
                {A::Ascendant, 20.0}},
               {{T::Conjunctie, A::Zon, A::Ceres, 0.0, 5.0}, {T::Oppositie, A::Vertex, A::Zon, 180.0, 0.0}});
    EXPECT_EQ(Namen(*vm), (std::vector<std::string>{"Zon", "Maan", "Mars", "Noordknoop", "Noordknoop", "Zwarte Maan",
                                                    "Ascendant", "Midhemel"}));
    ASSERT_EQ(vm->KolomKoppen().size(), 8);
    EXPECT_EQ(vm->KolomKoppen()[3], vm->KolomKoppen()[4]) << "the mean and the true node share a glyph";
    for (const AspectGridRij& r : vm->RijLijst()->Als<AspectGridRij>()) {
        ASSERT_EQ(r.Cellen.size(), 8u);
        for (const AspectCel& c : r.Cellen) EXPECT_FALSE(c.HeeftAspect());
    }
}

TEST_F(AspectGridViewModelTest, TheLowerTriangleHoldsTheFirstAspectOfEachPair)
{
    const auto vm = Scherm({{A::Zon, 10.0}, {A::Maan, 12.3}, {A::Mars, 190.04}},
                           {{T::Antiscion, A::Maan, A::Zon, 0.0, 0.1},
                            {T::Conjunctie, A::Maan, A::Zon, 0.0, 2.3},
                            {T::SemiSextiel, A::Zon, A::Maan, 30.0, 1.0},
                            {T::Oppositie, A::Mars, A::Zon, 180.0, 0.04},
                            {T::ContraAntiscion, A::Mars, A::Maan, 0.0, 0.5}});
    // Moon row, Sun column: the conjunction, not the antiscion before it nor the
    // semi-sextile after it.
    const AspectCel maanZon = Cel(*vm, 1, 0);
    EXPECT_EQ(maanZon.Symbool, conjunctie);
    EXPECT_EQ(maanZon.Orb.toStdString(), "2,3\u00B0");
    EXPECT_EQ(maanZon.Kleur, AspectKleur::Conjunctie);
    EXPECT_TRUE(maanZon.HeeftAspect());
    // Mars row: the opposition to the Sun with 0.04 shown as 0,0; nothing with the Moon,
    // whose only contact is a contra-antiscion.
    EXPECT_EQ(Cel(*vm, 2, 0).Symbool, oppositie);
    EXPECT_EQ(Cel(*vm, 2, 0).Orb.toStdString(), "0,0\u00B0");
    EXPECT_EQ(Cel(*vm, 2, 1), Leeg(1));
    // The diagonal is a dot without an aspect; the upper triangle stays empty.
    EXPECT_EQ(Cel(*vm, 1, 1).Symbool, stip);
    EXPECT_FALSE(Cel(*vm, 1, 1).HeeftAspect());
    EXPECT_EQ(Cel(*vm, 0, 1), Leeg(1));
    EXPECT_EQ(Cel(*vm, 0, 1).KleurTekst().toStdString(), "#00FFFFFF");
}

TEST_F(AspectGridViewModelTest, EachFamilyHasItsTint)
{
    struct Geval {
        T Type;
        AspectKleur Kleur;
        const char* Tint;
    };
    const Geval gevallen[] = {
        {T::Conjunctie, AspectKleur::Conjunctie, "#40FFDC32"}, {T::Sextiel, AspectKleur::Harmonie, "#4050C850"},
        {T::Trigon, AspectKleur::Harmonie, "#4050C850"},       {T::Kwadrant, AspectKleur::Spanning, "#40FF5050"},
        {T::Oppositie, AspectKleur::Spanning, "#40FF5050"},    {T::Quincunx, AspectKleur::Quincunx, "#40FF8800"},
        {T::SemiKwadrant, AspectKleur::Mineur, "#209696FF"},   {T::Quintiel, AspectKleur::Mineur, "#209696FF"},
        {T::SemiSextiel, AspectKleur::Mineur, "#209696FF"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(static_cast<int>(g.Type));
        const auto vm = Scherm({{A::Zon, 0.0}, {A::Maan, 0.0}}, {{g.Type, A::Zon, A::Maan, 0.0, 1.0}});
        EXPECT_EQ(Cel(*vm, 1, 0).Kleur, g.Kleur);
        EXPECT_EQ(Cel(*vm, 1, 0).KleurTekst().toStdString(), g.Tint);
    }
    // The legend names the five families with the cells' own tints.
    const auto vm = Scherm({}, {});
    std::vector<std::string> legenda;
    for (const AspectKleurLegenda& l : vm->LegendaLijst()->Als<AspectKleurLegenda>())
        legenda.push_back(l.Kleur.toStdString() + " " + l.Tekst.toStdString());
    EXPECT_EQ(legenda, (std::vector<std::string>{"#40FFDC32 Conjunctie", "#4050C850 Harmonieus", "#40FF5050 Gespannen",
                                                 "#40FF8800 Inconjunctie", "#209696FF Mineur"}));
}

TEST_F(AspectGridViewModelTest, CopyWritesTheGridInFixedColumns)
{
    const auto leeg = Scherm({{A::Ceres, 10.0}}, {});
    EXPECT_EQ(leeg->KopieerTekst(), QString(20, QLatin1Char(' ')) + QLatin1Char('\n'));

    const auto vm = Scherm({{A::Zon, 10.0}, {A::Maan, 190.0}}, {{T::Oppositie, A::Zon, A::Maan, 180.0, 1.26}});
    const QString z = vm->KolomKoppen()[0];
    const QString m = vm->KolomKoppen()[1];
    // 20 blanks, then each glyph right-aligned in six after a blank; a line per row with the
    // name right-aligned in twenty. "☍1,3°" is five characters, so one blank leads it.
    const QString verwacht = QString(20, ' ') + "      " + z + "      " + m + "\n" + QString(17, ' ') + "Zon" +
                             "      " + stip + "       \n" + QString(16, ' ') + "Maan" + "  " + oppositie +
                             "1,3\u00B0" + "      " + stip + "\n";
    EXPECT_EQ(vm->KopieerTekst(), verwacht);
    vm->KopieerCommand()->execute({});
    EXPECT_EQ(klembord_.Inhoud, verwacht);
}

TEST_F(AspectGridViewModelTest, ALanguageSwitchRenamesTheRowsAndTheOrbsFollowTheCulture)
{
    const auto vm = Scherm({{A::Zon, 10.0}, {A::Maan, 12.3}}, {{T::Conjunctie, A::Zon, A::Maan, 0.0, 2.3}}, false);
    EXPECT_FALSE(vm->HeeftWiel());
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Aspecten (grid) \u2014 Vera");
    LocalizationService::Instance().SetLanguage("en");
    EXPECT_EQ(Namen(*vm), (std::vector<std::string>{"Sun", "Moon"}));
    EXPECT_EQ(Cel(*vm, 1, 0).Orb.toStdString(), "2.3\u00B0");
    EXPECT_EQ(vm->SchermTitel().toStdString(), "Aspects (grid) \u2014 Vera");
    EXPECT_EQ(vm->EducatieLijst()->count(), 4);
}

} // namespace
} // namespace vdv
