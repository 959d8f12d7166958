// A message that names a long file or path: its lines break between the parts of the name
// (after "/", "_", "-", "."), never inside one of them, at the width of the message box.
#include "desktop/kit/Afbreekbaar.h"

#include <QFont>
#include <QTextLayout>
#include <gtest/gtest.h>

namespace vdv {
namespace {

const QChar Zwsp(0x200B);

TEST(AfbreekbaarTest, LongNamesGetBreaksAfterTheirSeparatorsOnly)
{
    struct Geval {
        QString In;
        QString Uit; // "|" stands for the zero-width space
    };
    const Geval gevallen[] = {
        // Short words and sentences stay as they are, their full stops too.
        {QStringLiteral("The backup is damaged. Nothing was restored."),
         QStringLiteral("The backup is damaged. Nothing was restored.")},
        {QStringLiteral("The backup vededuvezi_20250314_081500_Dagelijks.db is damaged."),
         QStringLiteral("The backup vededuvezi_|20250314_|081500_|Dagelijks.|db is damaged.")},
        {QStringLiteral("in /home/anna/Documents/Sternwald/backups:"),
         QStringLiteral("in /|home/|anna/|Documents/|Sternwald/|backups:")},
        // Nothing after the last character of a run, and line breaks stay.
        {QStringLiteral("/media/stick-2/backups/\nnext"), QStringLiteral("/|media/|stick-|2/|backups/\nnext")},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.In.toStdString());
        QString verwacht = g.Uit;
        verwacht.replace(QLatin1Char('|'), Zwsp);
        EXPECT_EQ(Afbreekbaar(g.In), verwacht);
    }
}

// Where Qt's layout ends each line of the text at `breedte`.
std::vector<QChar> Regeleinden(const QString& tekst, qreal breedte)
{
    QFont letter;
    letter.setPixelSize(14);
    QTextLayout layout(tekst, letter);
    QTextOption optie;
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(optie);
    layout.beginLayout();
    std::vector<QChar> einden;
    for (QTextLine regel = layout.createLine(); regel.isValid(); regel = layout.createLine()) {
        regel.setLineWidth(breedte);
        const int laatste = regel.textStart() + regel.textLength() - 1;
        if (laatste + 1 < tekst.size()) einden.push_back(tekst.at(laatste));
    }
    layout.endLayout();
    return einden;
}

TEST(AfbreekbaarTest, AMessageBoxBreaksTheNameBetweenItsParts)
{
    // The message box is 380 wide with margins of 28: 324 for the text, at the message's 14 pixels.
    const QString tekst =
        QStringLiteral("The backup vededuvezi_20250314_081500_VoorHerstel_beschadigd_geadopteerd.db in "
                       "/home/anna/Documents/Sternwald/backups is damaged.");
    const auto einden = Regeleinden(Afbreekbaar(tekst), 324);
    ASSERT_FALSE(einden.empty());
    for (const QChar c : einden)
        EXPECT_TRUE(c.isSpace() || c == Zwsp) << "a line ends in a word, at U+" << static_cast<int>(c.unicode());
    // Without the break opportunities the same name is cut somewhere inside a word.
    bool binnenWoord = false;
    for (const QChar c : Regeleinden(tekst, 324)) binnenWoord = binnenWoord || !c.isSpace();
    EXPECT_TRUE(binnenWoord) << "the case does not need the break opportunities";
}

} // namespace
} // namespace vdv
