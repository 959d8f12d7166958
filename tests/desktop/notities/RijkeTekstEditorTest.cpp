// The note editor as a user meets it: typing, shortcuts, the markup it hands out, the
// clipboard, the placeholder, and where clicks and selections land.
#include "desktop/notities/RijkeTekstEditor.h"

#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/support/NepKlembord.h"
#include "desktop/support/QtAfdruk.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

using testhulp::NepKlembord;

class RijkeTekstEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        venster.resize(400, 300);
        editor = new RijkeTekstEditor(venster.contentItem());
        editor->setSize(QSizeF(312, 200)); // 300 pixels for the text
        editor->ZetKlembord(&klembord);
        ander = new QQuickItem(venster.contentItem());
        venster.show();
        venster.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    }

    void Focus()
    {
        editor->forceActiveFocus();
        ASSERT_TRUE(editor->hasActiveFocus());
    }

    void Toets(int toets, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& tekst = {})
    {
        QKeyEvent e(QEvent::KeyPress, toets, mods, tekst);
        QCoreApplication::sendEvent(editor, &e);
    }
    void Typ(const QString& tekst)
    {
        for (const QChar c : tekst) Toets(0, Qt::NoModifier, QString(c));
    }
    void Ctrl(int toets, Qt::KeyboardModifiers extra = Qt::NoModifier) { Toets(toets, Qt::ControlModifier | extra); }

    // Clipboard work retries on timers; whatever it posted runs here.
    static void Lever() { QCoreApplication::processEvents(); }

    QQuickWindow venster;
    RijkeTekstEditor* editor = nullptr;
    QQuickItem* ander = nullptr; // somewhere else to put the focus
    NepKlembord klembord;
};

TEST_F(RijkeTekstEditorTest, TypenSchrijftDeMarkupEenKeerEnDeEchoLaadtNietOpnieuw)
{
    Focus();
    QSignalSpy gewijzigd(editor, &RijkeTekstEditor::markupChanged);
    Typ(QStringLiteral("a"));
    EXPECT_EQ(gewijzigd.count(), 1);
    EXPECT_EQ(editor->Markup(), QStringLiteral("a"));

    // The binding writes the same value back: nothing reloads, the history survives.
    editor->SetMarkup(QStringLiteral("a"));
    EXPECT_EQ(gewijzigd.count(), 1);
    EXPECT_TRUE(editor->Model().KanOngedaanMaken());

    // Another value from outside is a new note: history gone, caret at its end.
    editor->SetMarkup(QStringLiteral("[i]nieuw[/i]"));
    EXPECT_FALSE(editor->Model().KanOngedaanMaken());
    EXPECT_EQ(editor->Model().Caret(), 5);
    EXPECT_TRUE(editor->IsCursiefActief());
}

TEST_F(RijkeTekstEditorTest, CtrlBZonderSelectieVeranderdtAlleenDeTypStijl)
{
    Focus();
    Typ(QStringLiteral("ab"));
    QSignalSpy gewijzigd(editor, &RijkeTekstEditor::markupChanged);
    Ctrl(Qt::Key_B);
    EXPECT_EQ(gewijzigd.count(), 0);
    EXPECT_TRUE(editor->IsVetActief());
    Typ(QStringLiteral("c"));
    EXPECT_EQ(editor->Markup(), QStringLiteral("ab[b]c[/b]"));

    // With a selection that is partly bold: all bold, then none.
    Ctrl(Qt::Key_A);
    EXPECT_FALSE(editor->IsVetActief());
    editor->toggleVet();
    EXPECT_EQ(editor->Markup(), QStringLiteral("[b]abc[/b]"));
    EXPECT_TRUE(editor->IsVetActief());
    editor->toggleVet();
    EXPECT_EQ(editor->Markup(), QStringLiteral("abc"));

    // The format buttons take the focus; the toggle gives it back.
    ander->forceActiveFocus();
    ASSERT_FALSE(editor->hasActiveFocus());
    editor->toggleDoorhaal();
    EXPECT_TRUE(editor->hasActiveFocus());
}

TEST_F(RijkeTekstEditorTest, OngedaanMakenEnOpnieuwDoenMetDeToetsen)
{
    Focus();
    Typ(QStringLiteral("ab"));
    Toets(Qt::Key_Left, Qt::ShiftModifier);
    Ctrl(Qt::Key_U);
    EXPECT_EQ(editor->Markup(), QStringLiteral("a[u]b[/u]"));

    Ctrl(Qt::Key_Z);
    EXPECT_EQ(editor->Markup(), QStringLiteral("ab"));
    EXPECT_EQ(editor->Model().SelectieTekst(), QStringLiteral("b")) << "the selection comes back too";
    Ctrl(Qt::Key_Z, Qt::ShiftModifier);
    EXPECT_EQ(editor->Markup(), QStringLiteral("a[u]b[/u]"));
    Ctrl(Qt::Key_Z);
    Ctrl(Qt::Key_Y);
    EXPECT_EQ(editor->Markup(), QStringLiteral("a[u]b[/u]"));
}

TEST_F(RijkeTekstEditorTest, TabEnEscapeGaanDoorNaarHetVenster)
{
    Focus();
    for (const int toets : {Qt::Key_Tab, Qt::Key_Escape, Qt::Key_PageDown}) {
        QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier, toets == Qt::Key_Tab ? QStringLiteral("\t") : QString());
        QCoreApplication::sendEvent(editor, &e);
        EXPECT_FALSE(e.isAccepted()) << toets;
    }
    EXPECT_EQ(editor->Markup(), QString());
    // Control with a letter that is no shortcut types nothing.
    Toets(Qt::Key_Q, Qt::ControlModifier, QStringLiteral("\x11"));
    Toets(Qt::Key_Q, Qt::ControlModifier, QStringLiteral("q"));
    EXPECT_EQ(editor->Markup(), QString());
}

TEST_F(RijkeTekstEditorTest, KnippenMetEenWeigerendKlembordLaatAllesStaan)
{
    Focus();
    Typ(QStringLiteral("abc"));
    Ctrl(Qt::Key_A);
    klembord.Bezig = true;
    Ctrl(Qt::Key_X);
    // The helper tries three times, 100 ms apart, before it gives up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return klembord.Pogingen == ClipboardHelper::Pogingen; }, 10000));
    Lever();
    EXPECT_EQ(editor->Model().Tekst(), QStringLiteral("abc"));
    EXPECT_EQ(editor->Model().SelectieLengte(), 3);

    klembord.Bezig = false;
    Ctrl(Qt::Key_X);
    Lever();
    EXPECT_EQ(klembord.Inhoud, QStringLiteral("abc"));
    EXPECT_EQ(editor->Markup(), QString());

    // Paste brings back plain text, with its line ends made line feeds.
    klembord.Inhoud = QStringLiteral("x\r\ny\rz");
    Ctrl(Qt::Key_B);
    Ctrl(Qt::Key_V);
    Lever();
    EXPECT_EQ(editor->Model().Tekst(), QStringLiteral("x\ny\nz"));
    EXPECT_EQ(editor->Markup(), QStringLiteral("[b]x\ny\nz[/b]"));
}

TEST_F(RijkeTekstEditorTest, PlaceholderAlleenLeegEnZonderFocus)
{
    editor->SetPlaceholderText(QStringLiteral("Nieuwe notitie…"));
    EXPECT_TRUE(editor->MoetPlaceholderTonen());
    Focus();
    EXPECT_FALSE(editor->MoetPlaceholderTonen());
    EXPECT_TRUE(editor->CaretZichtbaar());
    // An empty line still has the font's height for the caret.
    EXPECT_GT(editor->CaretRechthoek(0).height(), 10);
    ander->forceActiveFocus();
    ASSERT_FALSE(editor->hasActiveFocus());
    EXPECT_FALSE(editor->CaretZichtbaar());
    editor->SetMarkup(QStringLiteral("tekst"));
    EXPECT_FALSE(editor->MoetPlaceholderTonen());
}

TEST_F(RijkeTekstEditorTest, KlikkenOnderEnLinksVanDeTekst)
{
    editor->SetMarkup(QStringLiteral("eerste regel\ntweede regel"));
    const QRectF tweede = editor->CaretRechthoek(13);
    ASSERT_GT(tweede.top(), editor->CaretRechthoek(0).top()) << "the line feed starts a line";

    // Far below the last line: on the last line, at the x clicked.
    const double xVanW = editor->CaretRechthoek(14).x();
    EXPECT_EQ(editor->HaalPositieVanPunt(QPointF(xVanW, 500)), 14);
    // Left of the text: the start of the line.
    EXPECT_EQ(editor->HaalPositieVanPunt(QPointF(-20, tweede.center().y())), 13);
    // Right of the first line: its end, before the line feed.
    EXPECT_EQ(editor->HaalPositieVanPunt(QPointF(290, 2)), 12);
}

TEST_F(RijkeTekstEditorTest, EenSelectieOverDrieRegelsIsDrieBanden)
{
    // Enough words to wrap onto at least three lines of 300 pixels.
    editor->SetMarkup(QStringLiteral("woord ").repeated(40));
    const int eind = editor->Model().Lengte() - 1;
    const QRectF eerste = editor->CaretRechthoek(0);
    // From inside the first line to inside the third.
    int derdeRegel = 0;
    while (editor->CaretRechthoek(derdeRegel).top() < eerste.top() + 2 * eerste.height() - 1) ++derdeRegel;
    ASSERT_LT(derdeRegel + 3, eind);
    const int start = 3;
    const int einde = derdeRegel + 3;
    const auto banden = editor->BerekenSelectieRecten(start, einde - start);
    ASSERT_EQ(banden.size(), 3u);
    const QRectF a = editor->CaretRechthoek(start);
    const QRectF b = editor->CaretRechthoek(einde);
    EXPECT_EQ(banden[0], QRectF(a.x(), a.top(), 300 - a.x(), a.height()));
    EXPECT_EQ(banden[1], QRectF(0, a.top() + a.height(), 300, a.height()));
    EXPECT_EQ(banden[2], QRectF(0, b.top(), b.x(), b.height()));

    EXPECT_TRUE(editor->BerekenSelectieRecten(2, 0).empty());
}

TEST_F(RijkeTekstEditorTest, EenLangeNotitieScroltMetDeCaret)
{
    Focus();
    for (int i = 0; i < 40; ++i) Toets(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_GT(editor->Scroll(), 0);
    EXPECT_EQ(editor->Model().Tekst(), QString(40, u'\n'));
    EXPECT_GT(editor->implicitHeight(), editor->height());
    Ctrl(Qt::Key_A);
    Toets(Qt::Key_Left);
    EXPECT_EQ(editor->Scroll(), 0);
}

// Keys in a note of 20,000 characters in one paragraph: each lays out again the lines around
// it and at most TekstRegels::Voorraad after them, however long the paragraph; the rest is
// laid out between the keys, and then the lines are those of the whole note laid out anew,
// styles and undo included.
TEST_F(RijkeTekstEditorTest, EenToetsInEenLangeAlineaLegtAlleenDeRegelsErombijOpnieuwUit)
{
    const QString zin = QStringLiteral("Mars vierkant Saturnus in het tiende huis ");
    editor->SetMarkup(zin.repeated(20000 / zin.size()));
    Focus();
    Ctrl(Qt::Key_A);
    Toets(Qt::Key_Left); // the caret at the start, where a change moves most of what follows
    ASSERT_GT(editor->Regels().Aantal(), 100);
    const auto zelfdeAlsOpnieuw = [&] {
        for (int i = 0; i < 1000 && !editor->Regels().Volledig(); ++i) QCoreApplication::processEvents();
        TekstRegels opnieuw;
        opnieuw.Bouw(editor->Model().Tekst(), editor->Model().Vlaggen(), editor->Font(), 300);
        const TekstRegels& r = editor->Regels();
        if (r.Aantal() != opnieuw.Aantal()) return false;
        for (int i = 0; i < r.Aantal(); ++i) {
            if (r[i].Start != opnieuw[i].Start || r[i].Lengte != opnieuw[i].Lengte || r[i].Y != opnieuw[i].Y)
                return false;
        }
        return true;
    };
    const auto toets = [&](auto&& doe, const char* wat) {
        const long long voor = editor->Regels().GebrokenRegels();
        doe();
        // The line before the change, the changed one and the one it ends in, and the rest later.
        EXPECT_LE(editor->Regels().GebrokenRegels() - voor, 3 + TekstRegels::Voorraad) << wat;
        EXPECT_TRUE(zelfdeAlsOpnieuw()) << wat;
    };
    toets([&] { Typ(QStringLiteral("x")); }, "a letter");
    toets(
        [&] {
            Ctrl(Qt::Key_B);
            Typ(QStringLiteral("y"));
        },
        "a bold letter");
    toets([&] { Toets(Qt::Key_Backspace); }, "Backspace");
    toets([&] { Ctrl(Qt::Key_Z); }, "undo");
    toets([&] { Toets(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); }, "Enter");
    EXPECT_EQ(editor->Model().Tekst().left(4), QStringLiteral("xy\nM"));
}

// At the right of a line that wraps the caret stays on that line.
TEST_F(RijkeTekstEditorTest, RechtsVanEenAfgebrokenRegelBlijftDeCaretOpDieRegel)
{
    editor->SetMarkup(QStringLiteral("woord ").repeated(40));
    const QRectF eerste = editor->CaretRechthoek(0);
    const int positie = editor->HaalPositieVanPunt(QPointF(299, eerste.center().y()));
    EXPECT_GT(positie, 0);
    EXPECT_EQ(editor->CaretRechthoek(positie).top(), eerste.top());
    EXPECT_GT(editor->CaretRechthoek(positie + 1).top(), eerste.top()) << "the next position starts the next line";
}

} // namespace
} // namespace vdv
