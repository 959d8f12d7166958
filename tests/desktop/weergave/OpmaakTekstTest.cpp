// Note markup shown in a read-only text: the styles land on the right characters, and the
// text is only ever text.
#include "desktop/weergave/OpmaakTekst.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace vdv {
namespace {

struct Weergave {
    QQmlEngine engine;
    std::unique_ptr<QObject> tekst;

    // `begin`: the markup the text is made with, as a layout binds it.
    explicit Weergave(const QString& begin = {})
    {
        QQmlComponent component(&engine);
        engine.rootContext()->setContextProperty(QStringLiteral("begin"), begin);
        component.setData(R"(
            import QtQuick
            import Vededuvezi
            TextEdit {
                property string bron: begin
                OpmaakTekst.markup: bron
                readOnly: true; selectByMouse: true; wrapMode: TextEdit.Wrap; width: 300
                color: "black"; font.pixelSize: 13
            })",
                          QUrl());
        tekst.reset(component.create());
        EXPECT_NE(tekst, nullptr) << component.errorString().toStdString();
    }

    void Toon(const QString& markup) { tekst->setProperty("bron", markup); }

    QTextDocument* Document() const
    {
        return tekst->property("textDocument").value<QQuickTextDocument*>()->textDocument();
    }

    QTextCharFormat FormaatVan(int positie) const
    {
        QTextCursor c(Document());
        c.setPosition(positie + 1); // the format of the character before the cursor
        return c.charFormat();
    }
};

TEST(OpmaakTekstTest, ZetDeStijlenOpDeJuisteTekens)
{
    Weergave w;
    w.Toon(QStringLiteral("a[b]v[/b][i][u]c[/u][/i][s]d[/s]\te\nf"));
    EXPECT_EQ(w.Document()->toPlainText(), QStringLiteral("avcd\te\nf"));
    EXPECT_EQ(w.FormaatVan(0).fontWeight(), QFont::Normal);
    EXPECT_EQ(w.FormaatVan(1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(w.FormaatVan(2).fontItalic());
    EXPECT_TRUE(w.FormaatVan(2).fontUnderline());
    EXPECT_FALSE(w.FormaatVan(2).fontStrikeOut());
    EXPECT_TRUE(w.FormaatVan(3).fontStrikeOut());
    EXPECT_EQ(w.FormaatVan(4).fontWeight(), QFont::Normal);
}

TEST(OpmaakTekstTest, DeStijlenStaanOokAlsDeMarkupBijHetMakenKomt)
{
    // The binding is evaluated while the text's own properties (font, colour) are still
    // being set; the styles must survive that.
    Weergave w(QStringLiteral("a[b]v[/b][i]c[/i]"));
    EXPECT_EQ(w.Document()->toPlainText(), QStringLiteral("avc"));
    EXPECT_EQ(w.FormaatVan(1).fontWeight(), QFont::Bold);
    EXPECT_TRUE(w.FormaatVan(2).fontItalic());
}

TEST(OpmaakTekstTest, HtmlInEenNotitieBlijftTekst)
{
    Weergave w;
    const auto html = QStringLiteral("<img src=\"file:///etc/passwd\"><b>x</b>&amp;");
    w.Toon(html + QStringLiteral("[b]y[/b]"));
    EXPECT_EQ(w.Document()->toPlainText(), html + QStringLiteral("y"));
    EXPECT_EQ(w.tekst->property("textFormat").toInt(), 0) << "the host must read plain text";
    EXPECT_EQ(w.FormaatVan(3).fontWeight(), QFont::Normal) << "the <b> of the note is not bold";
}

TEST(OpmaakTekstTest, VerbergtStuurtekensEnMaaktLeegBijLegeMarkup)
{
    Weergave w;
    // A carriage return and a zero-width space do not show; tab and line feed do.
    w.Toon(QString::fromUtf16(u"a\r\nb\u200Bc\td"));
    EXPECT_EQ(w.Document()->toPlainText(), QStringLiteral("a\nbc\td"));

    w.Toon(QString());
    EXPECT_EQ(w.Document()->toPlainText(), QString());
}

} // namespace
} // namespace vdv
