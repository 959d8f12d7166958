// Suggested file names: the person first, one pattern for every kind, safe for the file
// system and no longer than it takes.
#include "desktop/kit/BestandsNaam.h"

#include <gtest/gtest.h>

namespace vdv {
namespace {

TEST(BestandsNaamTest, ThePeopleThenTheKindThenTheExtension)
{
    struct Geval {
        QStringList Namen;
        QStringList Soorten;
        QString Verwacht;
    };
    const Geval gevallen[] = {
        {{QStringLiteral("Anna Jansen")}, {QStringLiteral("Transits")}, QStringLiteral("Anna Jansen - Transits.pdf")},
        {{QStringLiteral("Anna"), QStringLiteral("Bert")},
         {QStringLiteral("Composite chart")},
         QStringLiteral("Anna & Bert - Composite chart.pdf")},
        {{QStringLiteral("Anna")},
         {QStringLiteral("Direction table"), QStringLiteral("Naibod")},
         QStringLiteral("Anna - Direction table - Naibod.pdf")},
        // No person: the kind alone.
        {{QString()}, {QStringLiteral("Dignities")}, QStringLiteral("Dignities.pdf")},
        {{QStringLiteral(" \t ")}, {QStringLiteral("Dignities")}, QStringLiteral("Dignities.pdf")},
        {{QStringLiteral("Anna"), QString()}, {QStringLiteral("Two wheels")}, QStringLiteral("Anna - Two wheels.pdf")},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(BestandsNaam::Voorstel(g.Namen, g.Soorten, QStringLiteral("pdf")), g.Verwacht)
            << g.Verwacht.toStdString();
}

TEST(BestandsNaamTest, WhatAFileSystemCannotHoldOrWouldShowMirroredIsLeftOut)
{
    const std::pair<QString, QString> gevallen[] = {
        {QStringLiteral("A/B\\C"), QStringLiteral("A-B-C")},
        {QStringLiteral("Zoë Ümit"), QStringLiteral("Zoë Ümit")},
        // Line breaks and tabs are blanks; other controls go.
        {QStringLiteral("An\tna\nJan\u0001sen\u007f\u0085"), QStringLiteral("An na Jansen")},
        // Marks that turn the text around ("fdp.annA" on screen) go.
        {QStringLiteral("\u202eAnna\u202c \u2067Bert\u2069\u200f"), QStringLiteral("Anna Bert")},
        // What other systems forbid.
        {QStringLiteral("a:b*c?d\"e<f>g|h"), QStringLiteral("a-b-c-d-e-f-g-h")},
        // No hidden file, no trailing full stops or blanks, one blank for a run of them.
        {QStringLiteral("..Anna   Jansen. . "), QStringLiteral("Anna Jansen")},
    };
    for (const auto& [naam, verwacht] : gevallen) EXPECT_EQ(BestandsNaam::Veilig(naam), verwacht);
}

TEST(BestandsNaamTest, ALongNameIsCutAtAWholeCharacterToWhatTheFileSystemTakes)
{
    // " - X.png" is 8 bytes; 255 - 8 = 247 bytes are left for the name.
    struct Geval {
        QString Teken; // repeated 300 times
        int Aantal;    // how many of them fit
    };
    const Geval gevallen[] = {
        {QStringLiteral("a"), 247},         // one byte each
        {QStringLiteral("é"), 123},         // two bytes: 247 / 2 = 123.5
        {QStringLiteral("\U0001F600"), 61}, // four bytes: 247 / 4 = 61.75
    };
    for (const Geval& g : gevallen) {
        const QString naam = BestandsNaam::Voorstel(g.Teken.repeated(300), QStringLiteral("X"), QStringLiteral("png"));
        EXPECT_EQ(naam, g.Teken.repeated(g.Aantal) + QStringLiteral(" - X.png"));
        EXPECT_LE(naam.toUtf8().size(), 255);
    }
}

} // namespace
} // namespace vdv
