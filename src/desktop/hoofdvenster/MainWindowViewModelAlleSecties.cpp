// The section screens of the active chart computed at once for its report: each is built by
// its own factory of the screen register (as its command would, with a way back that does
// nothing, since it is not shown), loaded where it loads, and kept in its cache slot, which
// disposes the screen held there. One after the other, on the user-interface thread; the
// first failure ends the run, the screens kept until then stay. A run whose chart is no longer
// the active one (another was opened meanwhile) ends as a failure and keeps nothing more: the
// slots are the new chart's.
#include "core/base/Fouten.h"
#include "core/calculation/HoroscoopStatistieken.h"
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/getallen/HalfsommenViewModel.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/SchermFout.h"
#include "desktop/levenslijn/LevenslijnViewModel.h"
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/transits/TransitiesViewModel.h"

#include <memory>
#include <vector>

namespace vdv {

namespace {

using Slot = ChartStateCache::Slot;

struct SectieStap {
    const QMetaObject* Scherm;
    Slot Bewaar;
    // Kept before its loading (the transits screen, whose export finds it there) or after.
    bool BewaarVoorLaden;
};

const std::vector<SectieStap>& SectieStappen()
{
    static const std::vector<SectieStap> stappen = {
        {&HalfsommenViewModel::staticMetaObject, Slot::Halfsommen, true},
        {&AspectPatronenViewModel::staticMetaObject, Slot::AspectPatronen, true},
        {&LevenslijnViewModel::staticMetaObject, Slot::Levenslijn, false},
        {&ProgressiesViewModel::staticMetaObject, Slot::Progressies, false},
        {&TransitiesViewModel::staticMetaObject, Slot::Transities, true},
    };
    return stappen;
}

// The screen register's row of a step; a step without one is a fault of the program.
const SchermRij& SectieRij(const SectieStap& stap)
{
    const SchermRij* rij = SchermRegister::VoorType(*stap.Scherm);
    if (rij == nullptr || rij->Maak == nullptr)
        throw SleutelNietGevondenFout("Geen scherm " + StdTekst(SchermRegister::TypeNaam(*stap.Scherm)) +
                                      " in het schermregister.");
    return *rij;
}

// The run's chart is no longer the active one.
SchermFout GewijzigdFout()
{
    return SchermFout(SchermFoutSoort::ActieveKaartGewijzigd, "De actieve horoscoop is gewijzigd.");
}

} // namespace

PrintExportGegevens MainWindowViewModel::AlleSectiesGegevens()
{
    ChartStateCache& cache = *d_.Cache;
    PrintExportGegevens g = MaakBasisGegevens();
    g.Halfsommen = cache.Last(Slot::Halfsommen);
    g.AspectPatronen = cache.Last(Slot::AspectPatronen);
    g.Levenslijn = cache.Last(Slot::Levenslijn);
    g.Progressies = cache.Last(Slot::Progressies);
    g.Transities = cache.Last(Slot::Transities);
    // The rulership screens opened for the chart stay in the report as they were.
    g.Heerschap = cache.Last(Slot::Heerschap);
    g.Digniteiten = cache.Last(Slot::Digniteiten);
    g.Tijdsheren = cache.Last(Slot::Tijdsheren);
    g.Statistieken = HoroscoopStatistieken::Bereken(cache.ActievePosities()->Vector(), cache.ActieveHuizen()->Vector());
    return g;
}

// One computation of every section: the steps call each other on; what arrives after the
// window went is dropped, and a change of the active chart ends it.
struct MainWindowViewModel::AlleSectiesRun {
    Bewijs Kaart;
    std::function<void(PrintExportGegevens)> Klaar;
    Afgerond Fout;
    bool Afgelopen = false;
};

void MainWindowViewModel::BerekenAlleSecties(std::function<void(PrintExportGegevens)> klaar, Afgerond fout)
{
    const ChartStateCache& c = *d_.Cache;
    const Bewijs kaart = c.ActieveKaart();
    if (!kaart || !kaart->Kaart() || !c.ActievePosities() || !c.ActieveHuizen() || !c.ActieveAspecten()) {
        fout(std::make_exception_ptr(SchermFout(SchermFoutSoort::GeenActieveKaart, "Geen actieve horoscoop.")));
        return;
    }
    AlleSectiesStap(std::make_shared<AlleSectiesRun>(AlleSectiesRun{kaart, std::move(klaar), std::move(fout)}), 0);
}

bool MainWindowViewModel::AlleSectiesNogActief(const AlleSectiesRun& run) const
{
    return d_.Cache->ActieveKaart() == run.Kaart;
}

void MainWindowViewModel::AlleSectiesMislukt(const std::shared_ptr<AlleSectiesRun>& run, std::exception_ptr fout)
{
    if (run->Afgelopen) return;
    run->Afgelopen = true;
    if (run->Fout) run->Fout(std::move(fout));
}

void MainWindowViewModel::AlleSectiesStap(std::shared_ptr<AlleSectiesRun> run, std::size_t i)
{
    if (run->Afgelopen) return;
    try {
        if (!AlleSectiesNogActief(*run)) throw GewijzigdFout();
        if (i == SectieStappen().size()) {
            PrintExportGegevens g = AlleSectiesGegevens();
            run->Afgelopen = true;
            if (run->Klaar) run->Klaar(std::move(g));
            return;
        }
        const std::weak_ptr<bool> levend = levend_;
        SectieRij(SectieStappen()[i])
            .Maak(
                Opening(run->Kaart, [] {}, {}),
                [this, levend, run, i](SchermMetTitel gebouwd) {
                    if (levend.lock()) AlleSectiesGebouwd(run, i, std::move(gebouwd));
                },
                [this, levend, run](std::exception_ptr fout) {
                    if (levend.lock()) AlleSectiesMislukt(run, std::move(fout));
                });
    } catch (...) {
        AlleSectiesMislukt(run, std::current_exception());
    }
}

void MainWindowViewModel::AlleSectiesGebouwd(std::shared_ptr<AlleSectiesRun> run, std::size_t i, SchermMetTitel gebouwd)
{
    const SectieStap& stap = SectieStappen()[i];
    try {
        if (!AlleSectiesNogActief(*run)) {
            DisposeScherm(gebouwd.View);
            throw GewijzigdFout();
        }
        if (stap.BewaarVoorLaden) d_.Cache->ZetLast(stap.Bewaar, gebouwd.View);
        const SchermNaTonen laad = SectieRij(stap).NaTonen;
        if (laad == nullptr) {
            AlleSectiesStap(std::move(run), i + 1);
            return;
        }
        const Scherm scherm = gebouwd.View;
        const std::weak_ptr<bool> levend = levend_;
        laad(scherm, [this, levend, run, i, scherm](std::exception_ptr fout) {
            if (levend.lock()) AlleSectiesGeladen(run, i, scherm, std::move(fout));
        });
    } catch (...) {
        AlleSectiesMislukt(run, std::current_exception());
    }
}

void MainWindowViewModel::AlleSectiesGeladen(std::shared_ptr<AlleSectiesRun> run, std::size_t i, const Scherm& scherm,
                                             std::exception_ptr fout)
{
    const SectieStap& stap = SectieStappen()[i];
    if (!fout && !AlleSectiesNogActief(*run)) fout = std::make_exception_ptr(GewijzigdFout());
    if (fout) {
        // Not kept: it goes with its failure.
        if (!stap.BewaarVoorLaden) DisposeScherm(scherm);
        AlleSectiesMislukt(run, std::move(fout));
        return;
    }
    if (!stap.BewaarVoorLaden) d_.Cache->ZetLast(stap.Bewaar, scherm);
    AlleSectiesStap(std::move(run), i + 1);
}

} // namespace vdv
