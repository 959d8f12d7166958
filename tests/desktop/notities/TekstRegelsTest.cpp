// The lines on screen of the note editor: where the text breaks, and that an edit, which lays
// out again only the lines around the change, leaves the same lines as laying out the whole
// text anew.
#include "desktop/notities/TekstRegels.h"

#include "desktop/support/QtAfdruk.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <cstdint>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace vdv {
namespace {

constexpr double Breedte = 300;

QFont Letter()
{
    QFont f = QGuiApplication::font();
    f.setPixelSize(13);
    return f;
}

struct Lijn {
    int Start;
    int Lengte;
    bool Zacht;
    double Y;
    double Hoogte;
    friend bool operator==(const Lijn&, const Lijn&) = default;
};

std::vector<Lijn> Lijnen(const TekstRegels& r)
{
    std::vector<Lijn> uit;
    for (int i = 0; i < r.Aantal(); ++i) uit.push_back({r[i].Start, r[i].Lengte, r[i].Zacht, r[i].Y, r[i].Hoogte});
    return uit;
}

std::ostream& operator<<(std::ostream& os, const Lijn& l)
{
    return os << "{" << l.Start << "+" << l.Lengte << (l.Zacht ? " wraps" : "") << " y " << l.Y << "}";
}

TEST(TekstRegelsTest, LineFeedsEndLinesAndAnEmptyParagraphIsAnEmptyLine)
{
    TekstRegels r;
    // "eerste regel" is 12 characters, the line feed 1, "tweede" 6: the third paragraph is empty.
    r.Bouw(QStringLiteral("eerste regel\ntweede\n"), {}, Letter(), Breedte);
    const auto l = Lijnen(r);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].Start, 0);
    EXPECT_EQ(l[0].Lengte, 12);
    EXPECT_FALSE(l[0].Zacht);
    EXPECT_EQ(l[1].Start, 13);
    EXPECT_EQ(l[1].Lengte, 6);
    EXPECT_EQ(l[2].Start, 20);
    EXPECT_EQ(l[2].Lengte, 0);
    EXPECT_GT(l[2].Hoogte, 10) << "an empty line has the font's height";
    EXPECT_EQ(l[1].Y, l[0].Hoogte);
    EXPECT_EQ(r.Hoogte(), l[2].Y + l[2].Hoogte);

    // The position before a line feed is on its line; the one after it starts the next.
    EXPECT_EQ(r.RegelVan(12), 0);
    EXPECT_EQ(r.RegelVan(13), 1);
    EXPECT_EQ(r.RegelVan(20), 2);
    EXPECT_EQ(r.RegelOp(-5), 0);
    EXPECT_EQ(r.RegelOp(l[1].Y + 1), 1);
    EXPECT_EQ(r.RegelOp(1000), 2);

    r.Bouw(QString(), {}, Letter(), Breedte);
    ASSERT_EQ(r.Aantal(), 1);
    EXPECT_EQ(r[0].Lengte, 0);
}

// A paragraph wraps after the last word that fits: every line but the last ends in the space
// after a word, fits in the width, and the next word would not have fitted on it.
TEST(TekstRegelsTest, AParagraphWrapsAtTheLastWordThatFits)
{
    const QString tekst = QStringLiteral("Mars vierkant Saturnus in het tiende huis ").repeated(20).trimmed();
    TekstRegels r;
    r.Bouw(tekst, {}, Letter(), Breedte);
    ASSERT_GT(r.Aantal(), 5);
    const QFontMetricsF maat(Letter());
    int verwacht = 0;
    for (int i = 0; i < r.Aantal(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r[i].Start, verwacht) << "the lines follow each other without a gap";
        verwacht = r[i].Einde();
        const QString regel = tekst.mid(r[i].Start, r[i].Lengte);
        EXPECT_LE(maat.horizontalAdvance(regel.trimmed()), Breedte);
        if (i + 1 == r.Aantal()) {
            EXPECT_FALSE(r[i].Zacht);
            continue;
        }
        EXPECT_TRUE(r[i].Zacht);
        EXPECT_TRUE(regel.endsWith(u' ')) << regel.toStdString();
        const int woordEinde = tekst.indexOf(u' ', r[i].Einde());
        const QString metVolgendWoord =
            tekst.mid(r[i].Start, (woordEinde < 0 ? tekst.size() : woordEinde) - r[i].Start);
        EXPECT_GT(maat.horizontalAdvance(metVolgendWoord), Breedte) << metVolgendWoord.toStdString();
    }
    EXPECT_EQ(verwacht, tekst.size());

    // A word wider than the line is cut where the line is full.
    const QString woord(400, u'm');
    r.Bouw(woord, {}, Letter(), Breedte);
    ASSERT_GT(r.Aantal(), 1);
    EXPECT_LE(maat.horizontalAdvance(woord.left(r[0].Lengte)), Breedte);
    EXPECT_GT(maat.horizontalAdvance(woord.left(r[0].Lengte + 1)), Breedte);
}

// Running text of `lengte` characters: words of many lengths in an order that does not repeat.
QString LopendeTekst(int lengte)
{
    static const char* const woorden[] = {"Mars",       "vierkant",   "Saturnus",  "in",       "het",    "tiende",
                                          "huis",       "de",         "Maan",      "driehoek", "Venus",  "oppositie",
                                          "Jupiter",    "conjunctie", "Ascendant", "Medium",   "Coeli",  "sextiel",
                                          "Mercurius",  "retrograde", "Zon",       "Pluto",    "en",     "een",
                                          "stationair", "vijfde",     "twaalfde",  "Neptunus", "Uranus", "Lilith"};
    QString uit;
    std::uint32_t x = 12345;
    while (uit.size() < lengte) {
        x = x * 1103515245u + 12345u;
        uit += QString::fromLatin1(woorden[(x >> 16) % std::size(woorden)]) + u' ';
    }
    return uit.left(lengte);
}

// Edits of every kind. An edit breaks the lines that cover the change, and at most
// TekstRegels::Voorraad after them (a change can move the breaks of the rest of its
// paragraph: a word pushed onto the next line pushes on as long as no line has room for it,
// and in a word wider than a line every break after the change moves); so a key costs the
// same few lines however long its paragraph. The lines it leaves for later are broken when
// they are asked for (a position, a height) or in steps; then the lines are those of the
// whole text laid out anew.
TEST(TekstRegelsTest, AnEditBreaksTheLinesAroundItAndInTheEndTheLinesOfTheWholeTextAnew)
{
    struct Bewerking {
        const char* wat;
        int positie;
        int weg;
        QString erin;
        StijlVlaggen stijl = StijlVlaggen::Geen;
        // The lines the change covers, with the line before it and the one it ends in.
        int dekt = 3;
    };
    const QString zinnen = LopendeTekst(20000);
    const int spatie = static_cast<int>(zinnen.indexOf(u' ', 100));
    QString alineas = zinnen;
    for (int i = 300; i < alineas.size(); i += 300) alineas[i] = u'\n';
    struct Geval {
        const char* naam;
        QString tekst;
        std::vector<Bewerking> bewerkingen;
    };
    // Lines of 300 pixels hold some 45 characters: 600 characters are 14 lines, 40 one.
    const Geval gevallen[] = {
        {"one paragraph of 20,000 characters",
         zinnen,
         {
             {"a letter at the start", 0, 0, QStringLiteral("x")},
             {"a letter in the middle", 10000, 0, QStringLiteral("x")},
             {"a letter at the end", 20001, 0, QStringLiteral("x")},
             {"a space taken away: two words become one", spatie, 1, QString()},
             {"a word typed", 300, 0, QStringLiteral("Jupiter ")},
             {"a line feed typed", 9000, 0, QStringLiteral("\n")},
             {"that line feed taken away", 9000, 1, QString()},
             {"a stretch made bold", 500, 40, QString(), StijlVlaggen::Vet, 4},
             {"a long stretch pasted", 2000, 0, QStringLiteral("Venus driehoek Mars ").repeated(30), StijlVlaggen::Geen,
              17},
             {"a long stretch taken away", 1000, 3000, QString()},
         }},
        {"paragraphs",
         alineas,
         {
             {"a letter in a paragraph", 450, 0, QStringLiteral("x")},
             {"a line feed taken away: two paragraphs become one", 600, 1, QString()},
             {"everything taken away", 0, -1, QString(), StijlVlaggen::Geen, 1},
             {"text typed into the empty note", 0, 0, QStringLiteral("nieuw"), StijlVlaggen::Geen, 1},
         }},
        {"one word of 20,000 characters",
         QString(20000, u'm'),
         {
             {"a letter at the end", 20000, 0, QStringLiteral("x")},
             {"a letter at the start", 0, 0, QStringLiteral("x")},
             {"a space typed in the middle", 10000, 0, QStringLiteral(" ")},
         }},
    };
    int afwerking = 0;
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        QString tekst = g.tekst;
        std::vector<StijlVlaggen> vlaggen(static_cast<std::size_t>(tekst.size()), StijlVlaggen::Geen);
        TekstRegels r;
        r.Bouw(tekst, vlaggen, Letter(), Breedte);
        for (const Bewerking& b : g.bewerkingen) {
            SCOPED_TRACE(b.wat);
            const int weg = b.weg < 0 ? static_cast<int>(tekst.size()) - b.positie : b.weg;
            if (b.stijl != StijlVlaggen::Geen) {
                for (int i = b.positie; i < b.positie + weg; ++i) vlaggen[static_cast<std::size_t>(i)] = b.stijl;
            } else {
                tekst.replace(b.positie, weg, b.erin);
                vlaggen.erase(vlaggen.begin() + b.positie, vlaggen.begin() + b.positie + weg);
                vlaggen.insert(vlaggen.begin() + b.positie, static_cast<std::size_t>(b.erin.size()),
                               StijlVlaggen::Geen);
            }
            const long long voor = r.GebrokenRegels();
            r.WerkBij(tekst, vlaggen);
            const long long gebroken = r.GebrokenRegels() - voor;
            EXPECT_GE(gebroken, 1);
            EXPECT_LE(gebroken, b.dekt + TekstRegels::Voorraad);

            // What is left is broken when asked for, in the three ways in turn.
            switch (afwerking++ % 3) {
            case 0:
                r.RegelVan(static_cast<int>(tekst.size()));
                break;
            case 1:
                r.RegelOp(1.0e9);
                break;
            default:
                for (int stap = 0; !r.Volledig() && stap < 10000; ++stap) r.WerkAf(7);
                break;
            }
            EXPECT_TRUE(r.Volledig());
            TekstRegels opnieuw;
            opnieuw.Bouw(tekst, vlaggen, Letter(), Breedte);
            ASSERT_EQ(Lijnen(r), Lijnen(opnieuw));
        }
    }
}

} // namespace
} // namespace vdv
