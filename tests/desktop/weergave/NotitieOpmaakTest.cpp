// The note markup: what a stored note means, and that what we write reads back the same.
#include "desktop/weergave/NotitieOpmaak.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace vdv {
namespace {

// A compact way to write expected segments: "V" bold, "C" italic, "O" underline,
// "D" strike-through, "" plain.
NotitieSegment Seg(const char16_t* tekst, std::string stijl = {})
{
    NotitieSegment s;
    s.Tekst = QString::fromUtf16(tekst);
    s.Vet = stijl.find('V') != std::string::npos;
    s.Cursief = stijl.find('C') != std::string::npos;
    s.Onderstreept = stijl.find('O') != std::string::npos;
    s.Doorgehaald = stijl.find('D') != std::string::npos;
    return s;
}

std::string Toon(const std::vector<NotitieSegment>& segmenten)
{
    std::string uit;
    for (const auto& s : segmenten) {
        uit += "{" + s.Tekst.toStdString() + "|";
        if (s.Vet) uit += "V";
        if (s.Cursief) uit += "C";
        if (s.Onderstreept) uit += "O";
        if (s.Doorgehaald) uit += "D";
        uit += "}";
    }
    return uit;
}

struct OntleedGeval {
    const char16_t* markup;
    std::vector<NotitieSegment> verwacht;
};

TEST(NotitieOpmaakTest, OntleedtTagsEscapesEnLosseHaken)
{
    const std::vector<OntleedGeval> gevallen = {
        {u"", {}},
        {u"gewoon", {Seg(u"gewoon")}},
        {u"[b]", {}},
        // A tag that ends exactly at the end of the text still counts.
        {u"abc[b]", {Seg(u"abc")}},
        {u"a[b][/b]c", {Seg(u"a"), Seg(u"c")}},
        {u"[B]x[/b]", {Seg(u"x", "V")}},
        {u"[b]x[/B]y", {Seg(u"x", "V"), Seg(u"y")}},
        // Depth per style: the inner closing tag leaves bold open.
        {u"[b][b]a[/b]b[/b]c", {Seg(u"a", "V"), Seg(u"b", "V"), Seg(u"c")}},
        // Styles need not close in reverse order.
        {u"[b]a[i]b[/b]c[/i]d", {Seg(u"a", "V"), Seg(u"b", "VC"), Seg(u"c", "C"), Seg(u"d")}},
        {u"[u][s]x", {Seg(u"x", "OD")}},
        {u"x[/i]", {Seg(u"x[/i]")}},
        {u"[x][/x][b ][bold][color=red]", {Seg(u"[x][/x][b ][bold][color=red]")}},
        {u"a[/b", {Seg(u"a[/b")}},
        {u"\\[b]", {Seg(u"[b]")}},
        {u"\\\\[b]x", {Seg(u"\\"), Seg(u"x", "V")}},
        {u"a\\b", {Seg(u"a\\b")}},
        {u"eind\\", {Seg(u"eind\\")}},
        {u"a]b", {Seg(u"a]b")}},
        {u"regel 1\nregel 2", {Seg(u"regel 1\nregel 2")}},
        // Markup never means more than text: an HTML tag is literal.
        {u"<img src=\"http://x/y.png\">", {Seg(u"<img src=\"http://x/y.png\">")}},
    };
    for (const auto& g : gevallen) {
        const auto markup = QString::fromUtf16(g.markup);
        EXPECT_EQ(Toon(NotitieOpmaak::Ontleed(markup)), Toon(g.verwacht)) << markup.toStdString();
        QString plat;
        for (const auto& s : g.verwacht) plat += s.Tekst;
        EXPECT_EQ(NotitieOpmaak::NaarPlatteTekst(markup), plat) << markup.toStdString();
    }
}

TEST(NotitieOpmaakTest, BouwtMarkupMetVasteTagvolgordeEnEscapes)
{
    struct Geval {
        std::vector<NotitieSegment> segmenten;
        const char16_t* verwacht;
    };
    const std::vector<Geval> gevallen = {
        {{}, u""},
        {{Seg(u"")}, u""},
        {{Seg(u"a[1]", "VO")}, u"[b][u]a\\[1][/u][/b]"},
        {{Seg(u"x", "DOCV")}, u"[b][i][u][s]x[/s][/u][/i][/b]"},
        // Every segment gets its own tags, even when it matches its neighbour.
        {{Seg(u"a", "V"), Seg(u"b", "V"), Seg(u"c")}, u"[b]a[/b][b]b[/b]c"},
        {{Seg(u"pad\\naar]")}, u"pad\\\\naar]"},
    };
    for (const auto& g : gevallen) {
        EXPECT_EQ(NotitieOpmaak::BouwMarkup(g.segmenten), QString::fromUtf16(g.verwacht));
    }
}

TEST(NotitieOpmaakTest, GebouwdeMarkupLeestTerugAlsDezelfdeSegmenten)
{
    const std::vector<NotitieSegment> segmenten = {
        Seg(u"[b]nep[/b] \\[ \\\\", "V"),
        Seg(u"tekst met ] en \\", "CD"),
        Seg(u"[/i]"),
        Seg(u"\\", "O"),
        Seg(u"\n", "V"),
    };
    EXPECT_EQ(Toon(NotitieOpmaak::Ontleed(NotitieOpmaak::BouwMarkup(segmenten))), Toon(segmenten));
}

TEST(NotitieOpmaakTest, OntledenEnBouwenNormaliseert)
{
    // Empty tags vanish, upper case becomes lower case, a stray closing tag gains a backslash.
    const auto markup = QStringLiteral("[B]vet[/B][i][/i] los[/u]");
    EXPECT_EQ(NotitieOpmaak::BouwMarkup(NotitieOpmaak::Ontleed(markup)), QStringLiteral("[b]vet[/b] los\\[/u]"));
}

TEST(NotitieOpmaakTest, MatchtVergelijktZonderHoofdlettersEnBinnenDeTekst)
{
    EXPECT_TRUE(NotitieOpmaak::Matcht(u"x[B]", 1, u"[b]"));
    EXPECT_TRUE(NotitieOpmaak::Matcht(u"[/S]", 0, u"[/s]"));
    EXPECT_FALSE(NotitieOpmaak::Matcht(u"[b", 0, u"[b]"));
    EXPECT_FALSE(NotitieOpmaak::Matcht(u"[b]", 1, u"[b]"));
    EXPECT_FALSE(NotitieOpmaak::Matcht(u"[c]", 0, u"[b]"));
}

} // namespace
} // namespace vdv
