// The note editor at its limit: a note of 20,000 characters with a style change every few
// words. Reading the stored markup, writing it back, and what one typed character costs in
// the document (with its undo snapshot) and in the editor (markup published, text laid out
// again and drawn).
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

// One key press in the editor as the user meets it: the model edit, the markup the editor
// publishes, the text laid out again and drawn once (two edits per iteration: the
// character and its removal).
void BM_NotitieEditorToets(benchmark::State& state)
{
    QQuickWindow venster;
    RijkeTekstEditor editor(venster.contentItem());
    editor.setSize(QSizeF(600, 280));
    editor.SetMarkup(LangeNotitie(static_cast<int>(state.range(0))));
    editor.forceActiveFocus();
    QImage beeld(600, 280, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&editor, &x);
        QKeyEvent terug(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(&editor, &terug);
        QPainter p(&beeld);
        editor.paint(&p);
    }
}
BENCHMARK(BM_NotitieEditorToets)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vdv
