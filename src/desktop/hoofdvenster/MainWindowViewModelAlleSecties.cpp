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

void MainWindowViewModel::BerekenAlleSecties(std::function<void(PrintExportGegevens)> klaar, Afgerond fout)
{
    const ChartStateCache& c = *d_.Cache;
    const Bewijs kaart = c.ActieveKaart();
    if (!kaart || !kaart->Kaart() || !c.ActievePosities() || !c.ActieveHuizen() || !c.ActieveAspecten()) {
        fout(std::make_exception_ptr(SchermFout(SchermFoutSoort::GeenActieveKaart, "Geen actieve horoscoop.")));
        return;
    }

    // The steps call each other on; what arrives after the window went is dropped.
    struct Run {
        Bewijs Kaart;
        std::function<void(PrintExportGegevens)> Klaar;
        Afgerond Fout;
        std::function<void(std::size_t)> Stap;
    };
    auto run = std::make_shared<Run>(Run{kaart, std::move(klaar), std::move(fout), {}});
    // Whether the run's chart is still the one the cache holds.
    const auto nogActief = [this](const Run& r) { return d_.Cache->ActieveKaart() == r.Kaart; };
    std::weak_ptr<bool> levend = levend_;
    std::weak_ptr<Run> zwak = run;
    run->Stap = [this, levend, zwak, nogActief](std::size_t i) {
        const auto r = zwak.lock();
        if (!r || !levend.lock()) return;
        // The run's steps hold it; its end lets it go.
        const auto eindig = [r] { r->Stap = nullptr; };
        const auto mislukt = [this, levend, r, eindig](std::exception_ptr f) {
            if (!levend.lock()) return;
            const Afgerond meld = r->Fout;
            eindig();
            if (meld) meld(f);
        };
        try {
            if (!nogActief(*r)) throw GewijzigdFout();
            if (i == SectieStappen().size()) {
                PrintExportGegevens g = AlleSectiesGegevens();
                const auto uit = r->Klaar;
                eindig();
                if (uit) uit(std::move(g));
                return;
            }
            const SectieStap stap = SectieStappen()[i];
            const SchermRij* rij = &SectieRij(stap);
            const SchermNaTonen laad = rij->NaTonen;
            const auto verder = [this, levend, r, i] {
                if (!levend.lock() || !r->Stap) return;
                const auto volgende = r->Stap;
                volgende(i + 1);
            };
            rij->Maak(
                Opening(r->Kaart, [] {}, {}),
                [this, levend, r, nogActief, stap, laad, verder, mislukt](SchermMetTitel gebouwd) {
                    if (!levend.lock()) return;
                    try {
                        if (!nogActief(*r)) {
                            DisposeScherm(gebouwd.View);
                            throw GewijzigdFout();
                        }
                        if (stap.BewaarVoorLaden) d_.Cache->ZetLast(stap.Bewaar, gebouwd.View);
                        if (laad == nullptr) {
                            verder();
                            return;
                        }
                        const Scherm scherm = gebouwd.View;
                        laad(scherm, [levend, r, nogActief, stap, scherm, verder, mislukt, this](std::exception_ptr f) {
                            if (!levend.lock()) return;
                            if (!f && !nogActief(*r)) f = std::make_exception_ptr(GewijzigdFout());
                            if (f) {
                                // Not kept: it goes with its failure.
                                if (!stap.BewaarVoorLaden) DisposeScherm(scherm);
                                mislukt(f);
                                return;
                            }
                            if (!stap.BewaarVoorLaden) d_.Cache->ZetLast(stap.Bewaar, scherm);
                            verder();
                        });
                    } catch (...) {
                        mislukt(std::current_exception());
                    }
                },
                mislukt);
        } catch (...) {
            mislukt(std::current_exception());
        }
    };
    const auto begin = run->Stap;
    begin(0);
}

} // namespace vdv
