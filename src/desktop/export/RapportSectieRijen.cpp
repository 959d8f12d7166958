/*
 * Turns the contents of the open screens into a record of plain strings, numbers and flags that no
 * longer refers to any screen. Van goes through the screens in the export data one by one:
 * SchermVan yields the typed view model or null, null leaves that section empty, and otherwise the
 * rows are converted and stored. Sections with aspects or receptions share the helpers for those
 * lists. A screen on the wrong thread raises an exception that ends the whole copy, so the caller
 * gets no partial record.
 */
#include "desktop/export/RapportSectieRijen.h"

#include "core/base/Fouten.h"
#include "desktop/aspectpatronen/AspectPatronenViewModel.h"
#include "desktop/aspectpatronen/AspectPatroonRij.h"
#include "desktop/composiet/ComposietHoroscoopViewModel.h"
#include "desktop/export/PrintExportGegevens.h"
#include "desktop/getallen/HalfsommenViewModel.h"
#include "desktop/heerschap/DigniteitenRijen.h"
#include "desktop/heerschap/DigniteitenViewModel.h"
#include "desktop/heerschap/HeerschapRijen.h"
#include "desktop/heerschap/HeerschapViewModel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/levenslijn/LevenslijnRij.h"
#include "desktop/levenslijn/LevenslijnViewModel.h"
#include "desktop/progressies/ProgressieRij.h"
#include "desktop/progressies/ProgressiesViewModel.h"
#include "desktop/tijdsheren/TijdsherenRijen.h"
#include "desktop/tijdsheren/TijdsherenViewModel.h"
#include "desktop/transits/TransitiesViewModel.h"
#include "desktop/weergave/AspectRij.h"
#include "desktop/weergave/GebeurtenisRijen.h"
#include "desktop/weergave/HuisCuspRij.h"
#include "desktop/weergave/PuntPositieRij.h"

#include <QThread>

namespace vdv {

namespace {

// Gives UTF-8 bytes in a string of its own, so the record shares no text data with the screen.
std::string S(const QString& tekst)
{
    return tekst.toStdString();
}

// The screen of that kind, when the record holds one; a screen of another thread is refused.
template <class VM> const VM* SchermVan(const std::shared_ptr<QObject>& object, const char* soort)
{
    // The cast gives null both for an empty pointer and for an object of another class; callers
    // treat the two alike and leave the section out.
    const auto* vm = qobject_cast<const VM*>(object.get());
    // This compares Qt's thread affinity and takes no lock. The copy relies on the screen changing
    // its rows on that same thread, which cannot happen while this call occupies it.
    if (vm && vm->thread() != QThread::currentThread())
        throw OngeldigeBewerkingFout(std::string("De rijen van het scherm ") + soort +
                                     " kunnen alleen op de thread van dat scherm worden gelezen.");
    return vm;
}

// The braces fill AspectRegel by position, in the order PuntA, Type, PuntB, Orb. All four are
// strings, so a changed field order in the struct would still compile and put texts in the wrong
// place; the same holds for the other row types filled this way.
std::vector<RapportSectieRijen::AspectRegel> Aspecten(const WaardeLijst& lijst)
{
    std::vector<RapportSectieRijen::AspectRegel> uit;
    for (const AspectRij& r : lijst.Als<AspectRij>()) uit.push_back({S(r.PuntA), S(r.Type), S(r.PuntB), S(r.Orb)});
    return uit;
}

std::vector<RapportSectieRijen::ReceptieRegel> Recepties(const WaardeLijst& lijst)
{
    std::vector<RapportSectieRijen::ReceptieRegel> uit;
    for (const GegroepeerdeReceptieRij& r : lijst.Als<GegroepeerdeReceptieRij>()) {
        // The component list starts empty and is filled one by one, because each QString needs its
        // own conversion; the finished row is then moved, which avoids copying its strings again.
        RapportSectieRijen::ReceptieRegel regel{S(r.PaarLabel), S(r.TypeLabel), {}};
        for (const QString& component : r.ComponentRegels) regel.ComponentRegels.push_back(S(component));
        uit.push_back(std::move(regel));
    }
    return uit;
}

} // namespace

// Does not check the thread itself. Van calls it after SchermVan has done so; a direct caller has
// to be on the screen's thread already.
RapportSectieRijen::ComposietSectie RapportSectieRijen::UitComposiet(const ComposietHoroscoopViewModel& vm)
{
    ComposietSectie s;
    s.Titel = S(vm.SchermTitel());
    // The Davison texts are copied whatever this flag says, so a reader should decide by IsDavison
    // and not by whether the texts are empty.
    s.IsDavison = vm.isDavison();
    s.DavisonDatumTijd = S(vm.davisonDatumTijd());
    s.DavisonLocatie = S(vm.davisonLocatie());
    for (const PuntPositieRij& p : vm.resultPosities()->Als<PuntPositieRij>())
        s.Posities.push_back({S(p.Motion), S(p.PuntNaam), S(p.LengteTekst)});
    for (const HuisCuspRij& h : vm.huizen()->Als<HuisCuspRij>()) s.Huizen.push_back({S(h.Label), S(h.Position)});
    s.Aspecten = Aspecten(*vm.resultAspecten());
    return s;
}

std::shared_ptr<const RapportSectieRijen> RapportSectieRijen::Van(const PrintExportGegevens& g)
{
    // Filled through a mutable pointer and returned as pointer to const, so that holders on
    // several threads can read it without a lock.
    auto r = std::make_shared<RapportSectieRijen>();

    if (const auto* vm = SchermVan<ComposietHoroscoopViewModel>(g.Composiet, "Composiet"))
        r->Composiet = UitComposiet(*vm);

    if (const auto* vm = SchermVan<ProgressiesViewModel>(g.Progressies, "Progressies")) {
        // The section is built in a local and moved into the record when complete; a section that
        // is present therefore has all its parts. The sections below follow the same pattern.
        ProgressiesSectie s;
        s.Naam = S(vm->Naam());
        for (const ProgressieRij& p : vm->PositiesLijst()->Als<ProgressieRij>())
            s.Posities.push_back({S(p.PuntNaam), S(p.LengteTekst), S(p.RadixLengte)});
        s.Aspecten = Aspecten(*vm->AspectenLijst());
        r->Progressies = std::move(s);
    }

    if (const auto* vm = SchermVan<TransitiesViewModel>(g.Transities, "Transities")) {
        TransitiesSectie s;
        s.Naam = S(vm->Naam());
        // Rows keep the order of the screen's list; nothing is sorted or filtered here.
        for (const TransitRij& t : vm->TransitiesLijst()->Als<TransitRij>())
            s.Rijen.push_back({S(t.DatumTijd), S(t.TransietLabel), S(t.AspectLabel), S(t.RadixLabel)});
        r->Transities = std::move(s);
    }

    if (const auto* vm = SchermVan<LevenslijnViewModel>(g.Levenslijn, "Levenslijn")) {
        LevenslijnSectie s;
        s.Naam = S(vm->Naam());
        // This screen hands out its rows already typed, so there is no Als conversion as with the
        // lists of the other screens.
        for (const LevenslijnRij& rij : vm->Rijen())
            s.Rijen.push_back({S(rij.Datum), S(rij.LeeftijdStr), S(rij.Type), S(rij.Thema), S(rij.Label)});
        // The flags come from the screen and are not derived from the copied rows. Taking them in
        // the same call keeps them in step with those rows.
        s.HeeftGeschatteRijen = vm->HeeftGeschatteRijen();
        s.HeeftMeerdereDoorgangenRijen = vm->HeeftMeerdereDoorgangenRijen();
        s.HeeftOngeteldeTypen = vm->HeeftOngeteldeTypen();
        r->Levenslijn = std::move(s);
    }

    if (const auto* vm = SchermVan<HeerschapViewModel>(g.Heerschap, "Heerschap")) {
        HeerschapSectie s;
        s.Naam = S(vm->Naam());
        // The fifth value goes into Vijfde, here KlassiekInHuis. The dignities section puts
        // EssentieelScore in the same place, so a change to HuisHeerserRegel has to be made in
        // both lists.
        for (const HuisHeerserKlassiekDisplayRij& h : vm->HuisHeersersLijst()->Als<HuisHeerserKlassiekDisplayRij>())
            s.HuisHeersers.push_back(
                {S(h.Huis), S(h.Teken), S(h.KlassiekNaam), S(h.KlassiekPos), S(h.KlassiekInHuis), S(h.AlmutenNaam)});
        // Both kinds of reception have the same row shape, so only the list they are stored in
        // tells them apart.
        s.Wederzijds = Recepties(*vm->WederzijdseLijst());
        s.Eenzijdig = Recepties(*vm->EenzijdigeLijst());
        r->Heerschap = std::move(s);
    }

    if (const auto* vm = SchermVan<DigniteitenViewModel>(g.Digniteiten, "Digniteiten")) {
        DigniteitenSectie s;
        s.Naam = S(vm->Naam());
        for (const HuisHeerserAlmutenDisplayRij& h :
             vm->HuisHeersersAlmutenLijst()->Als<HuisHeerserAlmutenDisplayRij>())
            s.HuisHeersers.push_back(
                {S(h.Huis), S(h.Teken), S(h.KlassiekNaam), S(h.KlassiekPos), S(h.EssentieelScore), S(h.AlmutenNaam)});
        for (const AlmutenScoreRij& a : vm->AlmutenFigurisLijst()->Als<AlmutenScoreRij>())
            s.AlmutenFiguris.push_back({S(a.Planeet), S(a.Score)});
        s.LordOfGeniture = S(vm->LordOfGenitureTekst());
        r->Digniteiten = std::move(s);
    }

    if (const auto* vm = SchermVan<TijdsherenViewModel>(g.Tijdsheren, "Tijdsheren")) {
        TijdsherenSectie s;
        s.Naam = S(vm->Naam());
        for (const SectPlanetDisplayRij& p : vm->SectRijen()->Als<SectPlanetDisplayRij>())
            s.Sekte.push_back({S(p.Planeet), S(p.Status), S(p.Hayyiz)});
        s.ProfectieLeeftijdsjaar = S(vm->ProfectieLeeftijdsjaar());
        s.ProfectieHuisJaar = S(vm->ProfectieHuisJaar());
        s.ProfectieJaarHeerser = S(vm->ProfectieJaarHeerser());
        s.TriplPrimair = S(vm->TriplPrimairTekst());
        s.TriplSecundair = S(vm->TriplSecundairTekst());
        s.TriplPart = S(vm->TriplPartTekst());
        s.TriplActief = S(vm->TriplActieveTekst());
        s.ZrL1 = S(vm->ZrActieveL1Tekst());
        s.ZrL2 = S(vm->ZrActieveL2Tekst());
        s.ZrL3 = S(vm->ZrActieveL3Tekst());
        // The rows below are copied even when this flag is false, so a filled AgesOfMan does not
        // by itself mean that the table is to be shown.
        s.ToonAgesOfMan = vm->ToonAgesOfMan();
        for (const AgeOfManDisplayRij& a : vm->AgesOfManRijen()->Als<AgeOfManDisplayRij>())
            s.AgesOfMan.push_back({S(a.Naam), S(a.Planeet), S(a.Jaren)});
        r->Tijdsheren = std::move(s);
    }

    if (const auto* vm = SchermVan<HalfsommenViewModel>(g.Halfsommen, "Halfsommen")) {
        HalfsommenSectie s;
        s.Naam = S(vm->Naam());
        // Columns are appended whole: with 10, 10 and 9 rows, the first row of the second column
        // gets index 10 of 29. Positie stays a number beside its text, since formatted positions
        // do not sort by value.
        for (const WaardeLijst* kolom : {vm->Kolom1(), vm->Kolom2(), vm->Kolom3()})
            for (const HalfsomRij& h : kolom->Als<HalfsomRij>())
                s.Rijen.push_back({S(h.SymboolA), S(h.NaamA), S(h.SymboolB), S(h.NaamB), S(h.LengteTekst),
                                   S(h.TekenSymbool), h.Positie});
        r->Halfsommen = std::move(s);
    }

    if (const auto* vm = SchermVan<AspectPatronenViewModel>(g.AspectPatronen, "AspectPatronen")) {
        AspectPatronenSectie s;
        s.Naam = S(vm->Naam());
        for (const AspectPatroonRij& p : vm->PatroonLijst()->Als<AspectPatroonRij>())
            s.Rijen.push_back({S(p.Naam), S(p.PuntenTekst)});
        r->AspectPatronen = std::move(s);
    }
    // From here on the screens may refresh or close without touching the record.
    return r;
}

} // namespace vdv
