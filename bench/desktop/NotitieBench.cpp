// The note editor at its limit: a note of 20,000 characters with a style change every few
// words, as paragraphs, as one paragraph and as one word. Reading the stored markup, writing
// it back, what one typed character costs in the document (with its undo snapshot) and in the
// editor (markup published, lines laid out again and drawn), and opening a stored note, up to
// one of a megabyte. Styled, as the program runs (the editor's text is in the program's font).
//   build/default/bench/vdv_desktop_bench --benchmark_filter=Notitie

#include "Wachten.h"
#include "desktop/notities/RijkeTekstEditor.h"
#include "desktop/notities/RijkeTekstModel.h"
#include "desktop/weergave/NotitieOpmaak.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <utility>
#include <vector>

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

// A note of exactly `lengte` characters of text in one of three shapes: paragraphs of ten
// phrases with styles (0), the same text as one paragraph without a line feed (1), and one
// word without a space, as a pasted link or code is (2).
QString Notitie(int lengte, int vorm)
{
    QString markup;
    if (vorm == 2) {
        markup.reserve(lengte);
        for (int i = 0; markup.size() < lengte; ++i) markup += QChar(u'a' + i % 26);
    } else {
        markup = LangeNotitie(lengte);
        if (vorm == 1) markup.replace(u'\n', u' ');
    }
    std::vector<NotitieSegment> tot;
    qsizetype over = lengte;
    for (auto& segment : NotitieOpmaak::Ontleed(markup)) {
        if (over <= 0) break;
        segment.Tekst.truncate(over);
        over -= segment.Tekst.size();
        tot.push_back(std::move(segment));
    }
    return NotitieOpmaak::BouwMarkup(tot);
}

// An editor of 600 by 280 with the note, focused, the caret after its first character.
void Open(RijkeTekstEditor& editor, const QString& markup)
{
    editor.setSize(QSizeF(600, 280));
    editor.SetMarkup(markup);
    editor.forceActiveFocus();
    for (const auto& [toets, mods] :
         {std::pair{Qt::Key_A, Qt::ControlModifier}, std::pair{Qt::Key_Left, Qt::NoModifier},
          std::pair{Qt::Key_Right, Qt::NoModifier}}) {
        QKeyEvent e(QEvent::KeyPress, toets, mods);
        QCoreApplication::sendEvent(&editor, &e);
    }
}

void Toets(RijkeTekstEditor& editor, Qt::Key toets, const QString& tekst = {})
{
    QKeyEvent e(QEvent::KeyPress, toets, Qt::NoModifier, tekst);
    QCoreApplication::sendEvent(&editor, &e);
}

// One key press in the editor as the user meets it, near the start of a note one key short of
// the typing limit of 20,000 characters (near the start a change moves most of what follows):
// the model edit, the markup the editor publishes, the lines laid out again and the editor
// drawn. Two keys per iteration: a character typed (the note then has 20,000) and removed.
// With `afwerken` 1, after each key the lines it left for later are laid out too, as the
// editor does between keys: all the work a key causes (in one word every break after the key
// moves, so there that is the rest of the paragraph).
void BM_NotitieEditorToets(benchmark::State& state)
{
    QQuickWindow venster;
    RijkeTekstEditor editor(venster.contentItem());
    Open(editor, Notitie(static_cast<int>(state.range(0)) - 1, static_cast<int>(state.range(1))));
    const bool afwerken = state.range(2) != 0;
    QImage beeld(600, 280, QImage::Format_ARGB32_Premultiplied);
    const long long voor = editor.Regels().GebrokenRegels();
    for (auto _ : state) {
        for (const auto toets : {Qt::Key_X, Qt::Key_Backspace}) {
            Toets(editor, toets, toets == Qt::Key_X ? QStringLiteral("x") : QString());
            QPainter p(&beeld);
            editor.paint(&p);
            const QDeadlineTimer einde(benchwacht::Grens);
            while (afwerken && !editor.Regels().Volledig()) {
                if (einde.hasExpired()) {
                    benchwacht::Verlopen(state, "de afgebroken regels van de notitie");
                    return;
                }
                QCoreApplication::processEvents();
            }
        }
    }
    const double toetsen = 2.0 * static_cast<double>(state.iterations());
    state.counters["toetsen"] = benchmark::Counter(toetsen);
    state.counters["regels per toets"] =
        benchmark::Counter(static_cast<double>(editor.Regels().GebrokenRegels() - voor) / toetsen);
}
BENCHMARK(BM_NotitieEditorToets)
    ->ArgNames({"tekens", "vorm", "afwerken"})
    ->Args({2000, 0, 0})
    ->Args({20000, 0, 0})
    ->Args({20000, 1, 0})
    ->Args({20000, 2, 0})
    ->Args({20000, 0, 1})
    ->Args({20000, 1, 1})
    ->Args({20000, 2, 1})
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
