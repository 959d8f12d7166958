// The document behind the note editor: editing, the typing style, selections, words,
// undo and redo, and the markup it loads and saves.
#include "desktop/notities/RijkeTekstModel.h"

#include <QString>
#include <gtest/gtest.h>

namespace vdv {
namespace {

constexpr auto Geen = StijlVlaggen::Geen;
constexpr auto Vet = StijlVlaggen::Vet;
constexpr auto Cursief = StijlVlaggen::Cursief;

RijkeTekstModel Geladen(const QString& markup)
{
    RijkeTekstModel m;
    m.LaadMarkup(markup);
    return m;
}

TEST(RijkeTekstModelTest, LadenZetCaretAanHetEindEnNeemtDeStijlVanHetLaatsteTeken)
{
    auto m = Geladen(QStringLiteral("[b]ab[/b]c"));
    EXPECT_EQ(m.Tekst(), QStringLiteral("abc"));
    EXPECT_EQ(m.Caret(), 3);
    EXPECT_EQ(m.Anker(), 3);
    EXPECT_EQ(m.TypStijl(), Geen);
    EXPECT_FALSE(m.KanOngedaanMaken());

    EXPECT_EQ(Geladen(QStringLiteral("[i]x")).TypStijl(), Cursief);
}

TEST(RijkeTekstModelTest, BewaartGelijkeBurenOnderEenPaarTags)
{
    // Two parsed segments of the same style become one stretch on saving.
    auto m = Geladen(QStringLiteral("[b]a[/b][B]b[/B]c[i]\\[d[/i]"));
    EXPECT_EQ(m.NaarMarkup(), QStringLiteral("[b]ab[/b]c[i]\\[d[/i]"));
    const std::vector<StijlRun> runs = {{0, 2, Vet}, {2, 1, Geen}, {3, 2, Cursief}};
    EXPECT_EQ(m.Runs(), runs);
    EXPECT_TRUE(RijkeTekstModel().Runs().empty());
    EXPECT_EQ(RijkeTekstModel().NaarMarkup(), QString());
}

TEST(RijkeTekstModelTest, TypenVervangtDeSelectieEnHoudtZichAanDeLimiet)
{
    const QString vol(RijkeTekstModel::MaxKarakters, u'x');

    // Full, nothing selected: nothing goes in, but the attempt is an undo step.
    auto m = Geladen(vol);
    m.Invoegen(u"y");
    EXPECT_EQ(m.Lengte(), RijkeTekstModel::MaxKarakters);
    EXPECT_TRUE(m.KanOngedaanMaken());

    // Full with a selection: the selection goes first, then the typed text fits.
    m.ZetCaret(0, false);
    m.ZetCaret(3, true);
    m.Invoegen(u"ab");
    EXPECT_EQ(m.Lengte(), RijkeTekstModel::MaxKarakters - 1);
    EXPECT_EQ(m.Tekst().left(3), QStringLiteral("abx"));
    EXPECT_EQ(m.Caret(), 2);

    // Ten characters into a text of 19,995: the first five.
    auto p = Geladen(QString(RijkeTekstModel::MaxKarakters - 5, u'x'));
    p.PlakTekst(u"0123456789");
    EXPECT_EQ(p.Lengte(), RijkeTekstModel::MaxKarakters);
    EXPECT_TRUE(p.Tekst().endsWith(QStringLiteral("x01234")));

    // A stored note longer than the limit still loads whole.
    EXPECT_EQ(Geladen(vol + QStringLiteral("zz")).Lengte(), RijkeTekstModel::MaxKarakters + 2);
}

TEST(RijkeTekstModelTest, DeLimietKnipGeenTekenDoormidden)
{
    // One unit of room and an emoji of two: nothing of it goes in.
    auto m = Geladen(QString(RijkeTekstModel::MaxKarakters - 1, u'x'));
    m.Invoegen(u"\U0001F600");
    EXPECT_EQ(m.Lengte(), RijkeTekstModel::MaxKarakters - 1);
    EXPECT_FALSE(m.Tekst().back().isHighSurrogate());
}

TEST(RijkeTekstModelTest, PlakkenMaaktVanElkRegeleindeEenLineFeed)
{
    RijkeTekstModel m;
    m.PlakTekst(u"a\r\nb\rc\n");
    EXPECT_EQ(m.Tekst(), QStringLiteral("a\nb\nc\n"));
}

TEST(RijkeTekstModelTest, TypStijlVolgtDeCaretEnGeldtVoorGetypteTekst)
{
    auto m = Geladen(QStringLiteral("ab"));
    EXPECT_EQ(m.ToggleStijl(Vet), Vet);
    EXPECT_EQ(m.NaarMarkup(), QStringLiteral("ab")) << "without a selection only the typing style changes";
    EXPECT_FALSE(m.KanOngedaanMaken());
    m.Invoegen(u"c");
    m.Invoegen(u"d");
    EXPECT_EQ(m.NaarMarkup(), QStringLiteral("ab[b]cd[/b]"));

    m.ZetCaret(1, false);
    EXPECT_EQ(m.TypStijl(), Geen);
    m.ZetCaret(3, false);
    EXPECT_EQ(m.TypStijl(), Vet);
    m.ZetCaret(0, false);
    EXPECT_EQ(m.TypStijl(), Geen);
}

TEST(RijkeTekstModelTest, StijlOpEenSelectieWordtEerstOveralGezetEnDanOveralWeggehaald)
{
    auto m = Geladen(QStringLiteral("[b]ab[/b]cd"));
    m.SelecteerAlles();
    EXPECT_EQ(m.StijlOpCaret(), Geen);
    m.ToggleStijl(Vet);
    EXPECT_EQ(m.NaarMarkup(), QStringLiteral("[b]abcd[/b]"));
    EXPECT_EQ(m.StijlOpCaret(), Vet);
    m.ToggleStijl(Vet);
    EXPECT_EQ(m.NaarMarkup(), QStringLiteral("abcd"));
    EXPECT_EQ(m.TypStijl(), Geen);

    // What all selected characters share: bold-italic and bold give bold.
    auto g = Geladen(QStringLiteral("[b][i]x[/i]y[/b]"));
    g.SelecteerAlles();
    EXPECT_EQ(g.StijlOpCaret(), Vet);
    EXPECT_EQ(g.BerekenGemeenschappelijkeStijl(1, 1), StijlVlaggen::Alle);

    // An empty text without a selection answers with the typing style.
    RijkeTekstModel leeg;
    leeg.ToggleStijl(Cursief);
    EXPECT_EQ(leeg.StijlOpCaret(), Cursief);
    leeg.SelecteerAlles();
    EXPECT_EQ(leeg.TypStijl(), Geen);
}

TEST(RijkeTekstModelTest, BackspaceEnDeleteAanDeRandVeranderenNiets)
{
    auto m = Geladen(QStringLiteral("ab"));
    m.VerwijderVoor();
    m.ZetCaret(0, false);
    m.VerwijderAchter();
    EXPECT_EQ(m.Tekst(), QStringLiteral("ab"));
    EXPECT_FALSE(m.KanOngedaanMaken());

    m.VerwijderVoor();
    EXPECT_EQ(m.Tekst(), QStringLiteral("b"));
    EXPECT_EQ(m.Caret(), 0);
    m.ZetCaret(1, false);
    m.VerwijderAchter();
    EXPECT_EQ(m.Tekst(), QString());
}

TEST(RijkeTekstModelTest, EenEmojiWordtAlsEenTekenVerwijderdEnOvergestoken)
{
    auto m = Geladen(QString::fromUtf16(u"a\U0001F600b"));
    m.ZetCaret(3, false);
    m.VerwijderAchter();
    EXPECT_EQ(m.Tekst(), QStringLiteral("ab"));

    auto n = Geladen(QString::fromUtf16(u"a\U0001F600b"));
    n.ZetCaret(1, false);
    n.VerplaatsCaret(1, false, false);
    EXPECT_EQ(n.Caret(), 3);
    n.ZetCaret(2, false); // inside the pair: lands before it
    EXPECT_EQ(n.Caret(), 1);
}

TEST(RijkeTekstModelTest, PijltjesZonderShiftKlappenEenSelectieInZonderVerderTeGaan)
{
    auto m = Geladen(QStringLiteral("abcdef"));
    m.ZetCaret(2, false);
    m.ZetCaret(4, true);
    m.VerplaatsCaret(-1, false, false);
    EXPECT_EQ(m.Caret(), 2);
    EXPECT_FALSE(m.HeeftSelectie());

    m.ZetCaret(4, true);
    m.VerplaatsCaret(1, false, false);
    EXPECT_EQ(m.Caret(), 4);
    EXPECT_FALSE(m.HeeftSelectie());

    m.VerplaatsCaret(1, true, false);
    EXPECT_EQ(m.SelectieTekst(), QStringLiteral("e"));
}

TEST(RijkeTekstModelTest, WoordenEnRegels)
{
    // The underscore and the digit belong to the word.
    auto m = Geladen(QStringLiteral("foo_bar2 baz"));
    EXPECT_EQ(m.WoordBeginLinks(5), 0);
    EXPECT_EQ(m.WoordEindeRechts(8), 12);
    EXPECT_EQ(m.WoordEindeRechts(0), 8);

    m.SelecteerWoord(5);
    EXPECT_EQ(m.SelectieTekst(), QStringLiteral("foo_bar2"));
    // On the separator between two words: the word before up to the end of the word after.
    m.SelecteerWoord(8);
    EXPECT_EQ(m.SelectieTekst(), QStringLiteral("foo_bar2 baz"));

    auto r = Geladen(QStringLiteral("een\ntwee drie\nvier"));
    r.ZetCaret(6, false);
    r.NaarBegin(false);
    EXPECT_EQ(r.Caret(), 4);
    r.NaarEinde(true);
    EXPECT_EQ(r.SelectieTekst(), QStringLiteral("twee drie"));

    EXPECT_TRUE(RijkeTekstModel::IsWoordteken(U'é'));
    EXPECT_TRUE(RijkeTekstModel::IsWoordteken(U'ß'));
    EXPECT_FALSE(RijkeTekstModel::IsWoordteken(U'-'));
    EXPECT_FALSE(RijkeTekstModel::IsWoordteken(U'\n'));
}

TEST(RijkeTekstModelTest, OngedaanMakenEnOpnieuwDoen)
{
    RijkeTekstModel m;
    m.Invoegen(u"ab");
    m.ZetCaret(0, false);
    m.ZetCaret(2, true);
    m.ToggleStijl(Vet);
    EXPECT_EQ(m.NaarMarkup(), QStringLiteral("[b]ab[/b]"));

    // Back to before the toggle, with its selection.
    m.OngedaanMaken();
    EXPECT_EQ(m.NaarMarkup(), QStringLiteral("ab"));
    EXPECT_EQ(m.SelectieStart(), 0);
    EXPECT_EQ(m.SelectieEinde(), 2);
    m.OpnieuwDoen();
    EXPECT_EQ(m.NaarMarkup(), QStringLiteral("[b]ab[/b]"));

    // A new edit after an undo empties the redo stack.
    m.OngedaanMaken();
    m.ZetCaret(2, false);
    m.Invoegen(u"c");
    EXPECT_FALSE(m.KanOpnieuwDoen());
}

TEST(RijkeTekstModelTest, DeGeschiedenisHoudtDeHonderdLaatsteStappen)
{
    RijkeTekstModel m;
    for (int i = 0; i < 101; ++i) m.Invoegen(u"x");
    for (int i = 0; i < 100; ++i) m.OngedaanMaken();
    EXPECT_EQ(m.Tekst(), QStringLiteral("x")) << "the step of the first edit fell off the stack";
    EXPECT_FALSE(m.KanOngedaanMaken());
    m.OngedaanMaken();
    EXPECT_EQ(m.Tekst(), QStringLiteral("x"));

    m.LaadMarkup(u"nieuw");
    EXPECT_FALSE(m.KanOngedaanMaken());
    EXPECT_FALSE(m.KanOpnieuwDoen());
}

} // namespace
} // namespace vdv
