// The note editor at its limit: a note of 20,000 characters with a style change every few
// words, as paragraphs, as one paragraph and as one word. Reading the stored markup, writing
// it back, what one typed character costs in the document (with its undo snapshot) and in the
// editor (markup published, lines laid out again and drawn), and opening a stored note, up to
// one of a megabyte. Styled, as the program runs (the editor's text is in the program's font).
//   build/default/bench/vdv_desktop_bench --benchmark_filter=Notitie

#include "desktop/notities/NotitieOpmaak.h"
#include "desktop/notities/RijkeTekstEditor.h"
#include "desktop/notities/RijkeTekstModel.h"

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

namespace vdv {
namespace {

// About `lengte` characters of text in which every third phrase is bold, italic or
// underlined, with a line break now and then.
QString LangeNotitie(int lengte)
{
    static const char* stijlen[] = {"b", "i", "u", "s"};
    QString markup;
    int tekst = 0;
    for (int i = 0; tekst < lengte; ++i) {
        const QString stuk = QStringLiteral("Mars vierkant Saturnus %1 ").arg(i);
        if (i % 3 == 0) {
            const QString tag = QString::fromLatin1(stijlen[(i / 3) % 4]);
            markup += u'[' + tag + u']' + stuk + QStringLiteral("[/") + tag + u']';
        } else {
            markup += stuk;
        }
        if (i % 10 == 9) markup += u'\n';
        tekst += static_cast<int>(stuk.size());
    }
    return markup;
}

void BM_NotitieOntleed(benchmark::State& state)
{
    const QString markup = LangeNotitie(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(NotitieOpmaak::Ontleed(markup));
}
BENCHMARK(BM_NotitieOntleed)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_NotitieNaarMarkup(benchmark::State& state)
{
    RijkeTekstModel model;
    model.LaadMarkup(LangeNotitie(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(model.NaarMarkup());
}
BENCHMARK(BM_NotitieNaarMarkup)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// One character typed in the middle of the note, with its undo snapshot.
void BM_NotitieModelTypen(benchmark::State& state)
{
    RijkeTekstModel model;
    model.LaadMarkup(LangeNotitie(static_cast<int>(state.range(0))));
    model.ZetCaret(model.Lengte() / 2, false);
    for (auto _ : state) {
        model.Invoegen(u"x");
        model.VerwijderAchter();
    }
}
BENCHMARK(BM_NotitieModelTypen)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

// The shapes of a note of `lengte` characters: paragraphs of ten phrases with styles (0), the
// same text as one paragraph without a line feed (1), and one word without a space, as a
// pasted link or code is (2).
QString Notitie(int lengte, int vorm)
{
    if (vorm == 2) {
        QString woord;
        woord.reserve(lengte);
        for (int i = 0; woord.size() < lengte; ++i) woord += QChar(u'a' + i % 26);
        return woord;
    }
    QString markup = LangeNotitie(lengte);
    if (vorm == 1) markup.replace(u'\n', u' ');
    return markup;
}

// One key press in the editor as the user meets it, with the caret at the start of the note
// (where a change moves most of what follows): the model edit, the markup the editor
// publishes, the lines laid out again and the editor drawn once (two keys per iteration: the
// character and its removal).
void BM_NotitieEditorToets(benchmark::State& state)
{
    QQuickWindow venster;
    RijkeTekstEditor editor(venster.contentItem());
    editor.setSize(QSizeF(600, 280));
    editor.SetMarkup(Notitie(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    editor.forceActiveFocus();
    QKeyEvent alles(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::sendEvent(&editor, &alles);
    QKeyEvent links(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(&editor, &links);
    QImage beeld(600, 280, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&editor, &x);
        QKeyEvent terug(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(&editor, &terug);
        QPainter p(&beeld);
        editor.paint(&p);
    }
    state.counters["toetsen"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()));
}
BENCHMARK(BM_NotitieEditorToets)
    ->ArgNames({"tekens", "vorm"})
    ->Args({2000, 0})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Args({20000, 2})
    ->Unit(benchmark::kMillisecond);

// Opening a stored note: the markup loaded into the editor, laid out and drawn once. A note
// that was stored longer than the typing limit (a megabyte of text) still opens whole.
void BM_NotitieOpenen(benchmark::State& state)
{
    QQuickWindow venster;
    QImage beeld(600, 280, QImage::Format_ARGB32_Premultiplied);
    const QString markup = Notitie(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state) {
        RijkeTekstEditor editor(venster.contentItem());
        editor.setSize(QSizeF(600, 280));
        editor.SetMarkup(markup);
        QPainter p(&beeld);
        editor.paint(&p);
    }
}
BENCHMARK(BM_NotitieOpenen)
    ->ArgNames({"tekens", "vorm"})
    ->Args({20000, 0})
    ->Args({1 << 20, 0})
    ->Args({1 << 20, 1})
    ->Args({1 << 20, 2})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
