#pragma once

// The main window at 1280 × 800 on the ephemeris files the program ships, the program's
// worker pool and the embedded glyph fonts, showing the chart screen of a birth in Amsterdam
// (21 June 1990 12:00 unless another moment is given): where the desktop benchmarks open a
// screen from its menu command. Its frames are drawn on the program's renderer (Frame.h):
// a benchmark asks Vereist first, which skips it elsewhere.

#include "Frame.h"
#include "Wachten.h"
#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/WerkPool.h"
#include "desktop/localization/WielOmgevingPerTaal.h"
#include "desktop/shell/VensterFabriek.h"
#include "desktop/support/ProgrammaDiensten.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>
#include <string_view>

namespace vdv {

struct KaartMetMenu {
    // The program's calculation and screen services over persons and charts in memory.
    testhulp::HoofdvensterOmgeving Omgeving{
        [](ServiceContainer& c) { testhulp::VoegProgrammaDienstenToe(c); },
        [](MainWindowViewModel::Diensten& d) { d.Uitvoerder = &WerkPool::Gedeeld(); }};
    std::shared_ptr<WielOmgevingPerTaal> Wiel = Omgeving.Programma->Geef<WielOmgevingPerTaal>();
    QQmlApplicationEngine Engine;
    std::unique_ptr<QQuickWindow> Venster;

    explicit KaartMetMenu(DateTimeOffset geboorte = DateTimeOffset(1990, 6, 21, 12, 0, 0, TimeSpan::FromHours(2)))
    {
        Engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        Venster.reset(VensterFabriek::Maak(Engine, QStringLiteral("hoofdvenster/MainWindow.qml"), Omgeving.Vm.get()));
        if (!Venster) return;
        Venster->resize(1280, 800);
        Venster->show();
        auto kaart = Omgeving.Kaarten.Kaart("Anna");
        kaart->GeboorteTijdUtc = geboorte;
        bool geopend = false;
        Omgeving.Vm->NavigateToChart(kaart, false, [&geopend](bool) { geopend = true; });
        kaartGeopend_ = benchwacht::Tot([&geopend] { return geopend; });
        if (kaartGeopend_) opProgrammaRenderer_ = benchframe::OpProgrammaRenderer(*Venster);
    }

    // The window is there and draws as the program does; otherwise the benchmark is
    // skipped, saying why.
    bool Vereist(benchmark::State& state) const
    {
        if (!Venster) {
            state.SkipWithError("hoofdvenster niet gemaakt");
            return false;
        }
        if (!kaartGeopend_) return benchwacht::Verlopen(state, "de kaart van Anna");
        if (opProgrammaRenderer_) return true;
        state.SkipWithError("frames are timed on the program's renderer (OpenGL): run under Xvfb with a display, "
                            "not offscreen");
        return false;
    }

    // The window's next frame on screen, with what the benchmark changed; false, the
    // benchmark failed naming the wait, when none comes (the caller leaves its loop).
    [[nodiscard]] bool Frame(benchmark::State& state) const { return benchframe::Frame(state, *Venster); }

    // Events handled until `klaar` holds, sleeping until one comes (the pool's results arrive
    // as posted events), so the wait takes no time from the pool. False, the benchmark failed
    // naming `wat`, when it does not hold within the bound of the waits (Wachten.h).
    [[nodiscard]] static bool WachtTot(benchmark::State& state, std::string_view wat,
                                       const std::function<bool()>& klaar)
    {
        return benchwacht::Tot(klaar) || benchwacht::Verlopen(state, wat);
    }

    // The layouts a host let go of (it deletes them later), deleted now (benchwacht::RuimOp;
    // every wait of Wachten.h ends with it, the frame wait begins with it).
    static void RuimOp() { benchwacht::RuimOp(); }

    QObject* Huidig() const { return Omgeving.Navigatie->CurrentView().get(); }

    // The screen of a menu command once it is shown with its rows: the window's busy flag and
    // the screen's are down, and the screen it replaced is gone. Null, the benchmark failed
    // naming the command, when that does not come within the bound of the waits.
    template <class Scherm> Scherm* Open(benchmark::State& state, const char* commando)
    {
        Omgeving.Vm->Commando(commando)->execute({});
        const bool getoond = WachtTot(state, commando, [&] {
            auto* scherm = qobject_cast<Scherm*>(Huidig());
            return scherm != nullptr && !Omgeving.Vm->isBezig() && !scherm->IsBezig();
        });
        RuimOp();
        return getoond ? qobject_cast<Scherm*>(Huidig()) : nullptr;
    }

    // From the screen back to the chart, up to the chart's own frame: what the chart screen
    // redraws on its return, and the screen left, stay out of the next screen's time. False
    // when that frame does not come (the benchmark failed, naming the wait).
    template <class Scherm> [[nodiscard]] bool TerugNaarKaart(benchmark::State& state)
    {
        qobject_cast<Scherm*>(Huidig())->TerugCommand()->execute({});
        if (!WachtTot(state, "terug naar de kaart",
                      [&] { return qobject_cast<Scherm*>(Huidig()) == nullptr && !Omgeving.Vm->isBezig(); }))
            return false;
        RuimOp();
        return Frame(state);
    }

private:
    bool kaartGeopend_ = false;
    bool opProgrammaRenderer_ = false;
};

// One screen of a family whose benchmark opens each from its menu command: `Getoond` says when
// the current view is that screen with its content.
struct SchermVanMenu {
    const char* Commando;
    std::function<bool(const QObject*)> Getoond;
};

// The current view is a screen of `type`.
inline std::function<bool(const QObject*)> VanType(const QMetaObject& type)
{
    return [&type](const QObject* huidig) { return huidig != nullptr && huidig->metaObject() == &type; };
}

// Opening a screen from its menu command up to its first frame, timed; back to the chart
// screen between openings, untimed, as the user goes from the chart to each screen.
inline void OpenVanafKaart(benchmark::State& state, const SchermVanMenu& s)
{
    state.SetLabel(s.Commando);
    KaartMetMenu k;
    if (!k.Vereist(state)) return;
    const auto getoond = [&] { return !k.Omgeving.Vm->isBezig() && s.Getoond(k.Huidig()); };
    const auto open = [&] {
        k.Omgeving.Vm->Commando(s.Commando)->execute({});
        const bool gelukt = KaartMetMenu::WachtTot(state, s.Commando, getoond);
        KaartMetMenu::RuimOp();
        return gelukt;
    };
    if (!open()) return;
    for (auto _ : state) {
        state.PauseTiming();
        k.Huidig()->property("terugCommand").value<Command*>()->execute({});
        if (!KaartMetMenu::WachtTot(state, "terug naar de kaart",
                                    [&] { return !s.Getoond(k.Huidig()) && !k.Omgeving.Vm->isBezig(); }))
            break;
        KaartMetMenu::RuimOp();
        if (!k.Frame(state)) break;
        state.ResumeTiming();
        if (!open() || !k.Frame(state)) break;
    }
}

} // namespace vdv
