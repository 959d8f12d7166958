// The road from a chosen chart to the chart screen: the access proof, the computation on
// the worker pool, the chart screen, and the way back to the previous chart when it fails.
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "core/calculation/ComposietNietBeschikbaarException.h"
#include "core/format/Formatteer.h"
#include "desktop/hoofdvenster/KaartToegangsPoort.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"
#include "services/chart/GeboortekaartZoeker.h"

namespace vdv {

namespace {

// Directed, progressed and harmonic charts are computed from the person's birth chart.
bool VraagtGeboortekaart(ChartType t)
{
    // For the other types the pipeline leaves the birth moment and birth place empty.
    return t == ChartType::SecundaireProgressie || t == ChartType::SolaireArc || t == ChartType::PrimaireDirectie ||
           t == ChartType::Harmonisch || t == ChartType::TertiaireProgressie || t == ChartType::MinEenProgressie;
}

// For log lines only; 0 stands for a missing proof.
std::string Id(const std::shared_ptr<const VrijgegevenKaart>& bewijs)
{
    return std::to_string(bewijs ? bewijs->KaartId() : 0);
}

} // namespace

// What the worker hands back in one piece, so that the cache and the screen are filled only after
// the computation has ended. The birth fields stay empty when the chart type needs no birth chart
// or the person has none.
struct MainWindowViewModel::PijplijnUitslag {
    ChartBerekeningResultaat Resultaat;
    std::optional<DateTimeOffset> GeboorteMoment;
    std::optional<GeoLocation> GeboortePlaats;
    std::shared_ptr<Persoon> Drager;
    ChartViewModel::LaadContext Context;
};

// Asks for access first and navigates only with the proof in hand. A refusal, a null chart or a
// busy window answers `klaar` with false. The proof arrives in a callback, so the busy state is
// tested again in NavigeerNaarVrijgegevenKaart.
void MainWindowViewModel::NavigateToChart(std::shared_ptr<Radix> kaart, bool behoudStaat, Uitkomst klaar)
{
    if (isBezig_ || !kaart) {
        if (klaar) klaar(false);
        return;
    }
    poort_->VraagKaartToegang(std::move(kaart), [this, behoudStaat, klaar](Bewijs bewijs) {
        if (!bewijs) {
            if (klaar) klaar(false);
            return;
        }
        NavigeerNaarVrijgegevenKaart(std::move(bewijs), behoudStaat, klaar);
    });
}

// The same road as NavigateToChart for a caller that knows only the id; it always starts afresh,
// without keeping the way back.
void MainWindowViewModel::OpenKaartOpId(int radixId, Uitkomst klaar)
{
    if (isBezig_) {
        if (klaar) klaar(false);
        return;
    }
    poort_->VraagKaartToegangOpId(radixId, [this, klaar](Bewijs bewijs) {
        if (!bewijs) {
            if (klaar) klaar(false);
            return;
        }
        NavigeerNaarVrijgegevenKaart(std::move(bewijs), false, klaar);
    });
}

void MainWindowViewModel::ToonChart(Uitkomst klaar)
{
    if (const auto radix = ActieveRadix()) {
        NavigateToChart(radix, false, std::move(klaar));
    } else if (klaar) {
        klaar(false);
    }
}

// The core of the navigation: it records the present state, marks the window busy, computes on the
// worker and continues in ToonPijplijnResultaat or PijplijnMislukt. Once the window is busy, each
// way out has to pass through RondPijplijnAf, or it would stay busy and refuse the next chart.
void MainWindowViewModel::NavigeerNaarVrijgegevenKaart(Bewijs bewijs, bool behoudStaat, Uitkomst klaar)
{
    const auto antwoord = [klaar](bool getoond) {
        if (klaar) klaar(getoond);
    };
    if (isBezig_) return antwoord(false);
    if (!bewijs || poort_->IsBewijsVerlopen(*bewijs)) {
        d_.Logger->Info("[Pincode] Navigatie geweigerd: bewijs verlopen, radixId=" + Id(bewijs));
        return antwoord(false);
    }
    const std::shared_ptr<Radix> radix = bewijs->Kaart();
    // Branches off before the busy mark and StartLaden, because NavigateSynastrie comes back to
    // this method with the first source chart and would be refused by a busy window.
    if (radix->Type == ChartType::Synastrie) return NavigateSynastrie(std::move(bewijs), behoudStaat, klaar);
    d_.Logger->Info("[Chart] Start: radixId=" + std::to_string(radix->Id));
    // A fresh navigation drops a remembered way back; only a caller that passes `behoudStaat`
    // keeps it.
    if (!behoudStaat && d_.Navigatie->HeeftTerugkeer()) d_.Navigatie->VerwerpTerugkeer();

    ChartStateCache& c = *d_.Cache;
    // Taken before StartLaden and the setters change the cache; RolTerugNaarVorigeStaat puts these
    // values back after a failure.
    VorigeStaat vorige{c.ActieveKaart(),      c.ActievePersoonNaam(), c.ActieveChartVm(), c.ActievePosities(),
                       c.ActieveHuizen(),     c.ActieveAspecten(),    c.ActieveAsc(),     c.ActieveMc(),
                       harmonischeComposiet_, c.ActieveHerkomst(),    c.ActieveHorizon()};
    // Ids count only above 0, since unsaved charts can share 0: two different charts with id 0 are
    // not the same, while a stored chart 7 loaded again as another object is. The answer decides
    // later whether the derived caches survive.
    const bool zelfde = vorige.Kaart && (vorige.Kaart->Kaart() == radix ||
                                         (vorige.Kaart->KaartId() > 0 && vorige.Kaart->KaartId() == radix->Id));

    behoudTerugkeer_ = behoudStaat;
    setIsBusy(true);
    try {
        if (behoudStaat) {
            // Both marks are set before the cache and the view change. RondPijplijnAf takes them
            // back, so they cannot carry over into a later navigation.
            c.BehoudActieveChartVmEenmalig(true);
            d_.Navigatie->BehoudUitgaandeEenmalig(true);
        }
        c.StartLaden(bewijs);
        d_.Logger->Info("[Chart] Settings laden...");
        const std::shared_ptr<const AppSettings> s = Huidig();
        d_.Logger->Info("[Chart] HuisSysteem: " + NaamOfGetal(s->HuisSysteem));
        d_.Logger->Info("[Chart] Planeetposities en huizen berekenen (ChartAssembler)...");
        // Thrown inside the try, so that it ends in PijplijnMislukt with the rollback and the
        // release of the busy mark.
        if (!assembler_) throw OngeldigeBewerkingFout("Geen rekendiensten voor de kaart.");
        // The worker gets a copy of the chart and its own hold on the services and settings. It
        // does not capture the window, so cache and screens are touched only in the callbacks.
        stappen_.Voer<PijplijnUitslag>(
            [kaarten = d_.Kaarten, personen = d_.Personen, assembler = assembler_, ephemeris = d_.Fabriek.Ephemeris,
             kaart = *radix, s](std::stop_token ct) {
                PijplijnUitslag u;
                if (VraagtGeboortekaart(kaart.Type)) {
                    // When no birth chart is found both fields stay empty, and Build is still
                    // called and has to decide what that means for this type.
                    if (const auto r = GeboortekaartZoeker::EersteVan(*kaarten, kaart.PersoonId, ct)) {
                        u.GeboorteMoment = r->GeboorteTijdUtc;
                        u.GeboortePlaats = GeoLocation{r->Latitude, r->Longitude, r->Hoogte, std::nullopt};
                    }
                }
                u.Resultaat = assembler->Build(kaart, *s, AspectConfiguratieBouwer::Bouw(*s), u.GeboorteMoment, ct,
                                               u.GeboortePlaats);
                u.Drager = personen->GetById(kaart.PersoonId, ct);
                u.Context = ChartViewModel::BerekenLaadContext(*ephemeris, kaart, *s, ct);
                return u;
            },
            [this, bewijs, behoudStaat, vorige, zelfde, klaar](PijplijnUitslag u) {
                ToonPijplijnResultaat(bewijs, behoudStaat, vorige, zelfde, std::move(u), klaar);
            },
            [this, vorige, klaar](std::exception_ptr fout) { PijplijnMislukt(vorige, klaar, std::move(fout)); });
    } catch (...) {
        // Catches what fails before the work is handed over, such as StartLaden or the missing
        // assembler; errors of the work itself arrive through the callback above.
        PijplijnMislukt(vorige, klaar, std::current_exception());
    }
}

// The inner try sorts the error: an unavailable composite gets its own block and a warning,
// anything else the general loading message and an error in the log. The outer try is for a
// rollback that fails in turn; that second error goes to RondPijplijnAf, so the busy mark is still
// released.
void MainWindowViewModel::PijplijnMislukt(const VorigeStaat& vorige, Uitkomst klaar, std::exception_ptr fout)
{
    try {
        try {
            std::rethrow_exception(fout);
        } catch (const ComposietNietBeschikbaarException& e) {
            ZetComposietBlokkade(e.Reden());
            d_.Logger->Waarschuwing("[Chart] Composietkaart niet vertrouwd (" + NaamOfGetal(e.Reden()) +
                                    ") \u2014 navigatie afgebroken.");
        } catch (...) {
            ZetStatus(FoutTekst::Van(fout, &IAppStrings::FoutBijLaden));
            d_.Logger->Fout("[Chart] NavigateToChartAsync mislukt", fout);
        }
        RolTerugNaarVorigeStaat(vorige);
        RondPijplijnAf(false, false, nullptr, klaar);
    } catch (...) {
        RondPijplijnAf(false, false, std::current_exception(), klaar);
    }
}

// Fills the cache, builds the screen and shows it, in that order. Until the screen is shown a
// failure rolls everything back to `vorige`; after that the navigation counts as successful,
// whatever goes wrong in the finishing touches.
void MainWindowViewModel::ToonPijplijnResultaat(Bewijs bewijs, bool behoud, const VorigeStaat& vorige, bool zelfde,
                                                PijplijnUitslag u, Uitkomst klaar)
{
    (void)behoud;
    ChartStateCache& c = *d_.Cache;
    if (poort_->IsBewijsVerlopen(*bewijs)) {
        // The session was locked while the chart was computed: nothing of it is shown (a
        // lapsed proof no longer gives its chart, so the screen is not even built). The chart
        // shown before goes with the cache; the content area shows the start screen, not that
        // disposed screen, until the live chart takes its place. Nothing is kept once either.
        d_.Logger->Info("[Pincode] Navigatie afgebroken: bewijs verlopen tijdens het berekenen, radixId=" + Id(bewijs));
        c.BehoudActieveChartVmEenmalig(false);
        d_.Navigatie->BehoudUitgaandeEenmalig(false);
        ToonStartscherm();
        // The second argument asks the gate to recover from the lapsed proof before the caller
        // hears false.
        RondPijplijnAf(false, true, nullptr, klaar);
        return;
    }
    // Declared outside the try so that the handler can dispose a screen that was built but failed
    // while being filled.
    std::shared_ptr<ChartViewModel> vm;
    try {
        const ChartBerekeningResultaat& r = u.Resultaat;
        // The cache now holds the new chart's data while the old screen may still be in view; an
        // error further on is undone from `vorige`.
        c.ZetActievePosities(r.ActievePosities);
        c.ZetActieveHuizen(r.Huizen);
        c.ZetActieveAsc(r.Asc);
        c.ZetActieveMc(r.Mc);
        c.ZetActieveAspecten(r.Aspecten);
        harmonischeComposiet_ = r.IsHarmonischeComposiet;
        ZetKaartHerkomst(r.Herkomst);
        c.ZetActieveHerkomst(r.Herkomst);
        c.ZetActieveHorizon(r.Horizon);
        d_.Logger->Info("[Chart] Posities berekend (incl. hoekpunten, na node-filter): " +
                        std::to_string(r.ActievePosities.size()));
        d_.Logger->Info("[Chart] Aspecten berekend: " + std::to_string(r.Aspecten.size()));
        d_.Logger->Info("[Chart] ChartViewModel aanmaken...");

        const auto s = Huidig();
        vm = MaakChartScherm(bewijs, *s, u.GeboorteMoment, u.GeboortePlaats);
        const std::shared_ptr<Radix> radix = bewijs->Kaart();
        const std::string naam = WeergaveNaam(*radix, u.Drager.get());
        c.ZetActievePersoonNaam(naam);
        vm->ZetTitelBasis(QTekst(naam));
        vm->ZetTijdOnbekend(u.Drager && u.Drager->IsTijdOnbekend);
        vm->PasBerekendDataToe(ChartViewModel::BerekendeKaart{r.ActievePosities, r.Huizen, r.Aspecten, r.Spiegelpunten,
                                                              r.Asc, r.Mc, r.VasteSterren, r.HuizenTeruggevallen},
                               u.Context);
    } catch (...) {
        const auto fout = std::current_exception();
        // Still null when the failure came before or during the building of the screen.
        if (vm) vm->Dispose(); // built but never shown
        ZetStatus(FoutTekst::Van(fout, &IAppStrings::FoutBijLaden));
        d_.Logger->Fout("[Chart] NavigateToChartAsync mislukt", fout);
        try {
            RolTerugNaarVorigeStaat(vorige);
            RondPijplijnAf(false, false, nullptr, klaar);
        } catch (...) {
            RondPijplijnAf(false, false, std::current_exception(), klaar);
        }
        return;
    }

    d_.Logger->Info("[Chart] CurrentView instellen...");
    // A screen the user opened meanwhile stays; the chart screen waits in the cache, for
    // that screen's way back.
    const bool tonen = !GeopendTijdensBezigGetoond();
    if (tonen) ZetCurrentView(vm);
    c.ZetActieveChartVm(vm);
    // The chart is already in place here, so an error in the title, status or side bar is only
    // logged and the caller still gets true.
    try {
        d_.Logger->Info("[Chart] Title instellen...");
        if (tonen) d_.Navigatie->ZetTitel(vm->SchermTitel());
        d_.Logger->Info("[Chart] StatusText instellen...");
        ZetStatus(QTekst(Teksten().StatusGereed()));
        // Reopening the same chart keeps what was derived from it; for another chart those results
        // would belong to the wrong one.
        if (!zelfde) c.WisAfgeleideCaches();
        // The side bar follows: the person of the chart shown is the one selected there, so
        // that its list of charts is that person's (a person just saved included).
        if (IPersonenLijst* lijst = PersonenLijst(); lijst != nullptr && u.Drager)
            lijst->VolgPersoon(u.Drager->Id, MeldtFout("[Personen]", "VolgPersoon"));
    } catch (...) {
        d_.Logger->Fout("[Chart] Afronding na de view-wissel mislukt", std::current_exception());
    }
    d_.Logger->Info("[Chart] Navigatie volledig voltooid");
    RondPijplijnAf(true, false, nullptr, klaar);
}

// The common end of the pipeline: it takes back the marks set at the start, frees the window and
// answers the caller. `fout` is the error of a failed recovery, for the log only.
void MainWindowViewModel::RondPijplijnAf(bool resultaat, bool herstelNodig, std::exception_ptr fout, Uitkomst klaar)
{
    behoudTerugkeer_ = false;
    d_.Cache->BehoudActieveChartVmEenmalig(false);
    d_.Navigatie->BehoudUitgaandeEenmalig(false);
    // Must come before `klaar`: the synastry callback starts loading the outer ring and marks the
    // window busy again, which a later reset would wipe out.
    setIsBusy(false);
    if (fout) d_.Logger->Fout("[Chart] Herstel na een mislukte navigatie mislukt", fout);
    if (herstelNodig) {
        // The answer waits until the recovery is done and is false, whatever `resultaat` says.
        poort_->HerstelNaVerlopenBewijs([klaar] {
            if (klaar) klaar(false);
        });
        return;
    }
    if (klaar) klaar(resultaat);
}

// Puts the cache and the window's own chart fields back as they were before the navigation.
void MainWindowViewModel::RolTerugNaarVorigeStaat(const VorigeStaat& vorige)
{
    ChartStateCache& c = *d_.Cache;
    // The earlier proof may have lapsed during the computation. Its chart may then not return, so
    // the cache is emptied instead, just as when there was no earlier chart.
    if (!vorige.Kaart || poort_->IsBewijsVerlopen(*vorige.Kaart)) {
        c.Wis();
        WisHerkomstEnHarmonisch();
        return;
    }
    // Comes first, as on the way in; the recorded values are then set over whatever it leaves.
    c.StartLaden(vorige.Kaart);
    c.ZetActievePersoonNaam(vorige.PersoonNaam);
    c.ZetActieveChartVm(vorige.ChartVm);
    // Works on the screen restored one line up, since ChartScherm reads it from the cache. The
    // settings are the present ones, which may differ from those it was last drawn with.
    if (const auto vm = ChartScherm()) vm->HerlaadZichtbaarheid(*Huidig());
    c.ZetActievePosities(vorige.Posities);
    c.ZetActieveHuizen(vorige.Huizen);
    c.ZetActieveAspecten(vorige.Aspecten);
    c.ZetActieveAsc(vorige.Asc);
    c.ZetActieveMc(vorige.Mc);
    harmonischeComposiet_ = vorige.HarmonischeComposiet;
    ZetKaartHerkomst(vorige.Herkomst);
    c.ZetActieveHerkomst(vorige.Herkomst);
    c.ZetActieveHorizon(vorige.Horizon);
}

// Null when the cache holds no screen or one of another type, so callers have to test the result.
std::shared_ptr<ChartViewModel> MainWindowViewModel::ChartScherm() const
{
    return std::dynamic_pointer_cast<ChartViewModel>(d_.Cache->ActieveChartVm());
}

std::shared_ptr<ChartViewModel> MainWindowViewModel::MaakChartScherm(Bewijs bewijs, const AppSettings& s,
                                                                     std::optional<DateTimeOffset> geboorteMoment,
                                                                     std::optional<GeoLocation> geboortePlaats)
{
    // Editing the birth data comes with its own screen; the panel's colour button opens the
    // colour scheme editor as the Settings menu does.
    const auto kleuren = [this] {
        // Looked up and tested when the button is pressed, not when the screen is built, so the
        // command's state at that moment counts.
        if (Command* c = Commando("openKleurenAanpassenCommand"); c->canExecute()) c->execute();
    };
    auto scherm = MaakScherm<ChartViewModel>(std::move(bewijs), d_.Fabriek.Ephemeris, d_.Fabriek.Aspects,
                                             d_.Instellingen, BouwDisplaySettings(s), nullptr, kleuren, geboorteMoment,
                                             d_.Logger, geboortePlaats, *d_.Uitvoerder);
    // Lets the wheel follow its environment per language; without the program's services the
    // screen works without it.
    if (d_.Programma) scherm->VolgWielOmgeving(d_.Programma->GeefAlsEr<WielOmgevingPerTaal>());
    return scherm;
}

// A stored synastry is shown in two steps: its first source chart goes through the ordinary
// pipeline as the inner wheel, then the second is loaded around it as the outer ring. Without a
// first source there is nothing to build on, and the status line says so.
void MainWindowViewModel::NavigateSynastrie(Bewijs bewijs, bool behoudStaat, Uitkomst klaar)
{
    if (!bewijs || !bewijs->Bron1()) {
        ZetStatus(QTekst(Teksten().FoutBronkaartenNietGevonden()));
        if (klaar) klaar(false);
        return;
    }
    NavigeerNaarVrijgegevenKaart(bewijs->Bron1(), behoudStaat, [this, bewijs, klaar](bool getoond) {
        if (!getoond) {
            if (klaar) klaar(false);
            return;
        }
        const auto vm = ChartScherm();
        // The inner chart was shown, so the answer is true even though there is no chart screen to
        // take the ring.
        if (!vm) {
            if (klaar) klaar(true);
            return;
        }
        // Without a second source the synastry chart itself serves as the outer ring, under its
        // own label instead of a person's name.
        const Bewijs buiten = bewijs->Bron2() ? bewijs->Bron2() : bewijs;
        const std::string label = bewijs->Bron2() ? bewijs->Bron2()->DragerNaam() : bewijs->Kaart()->Label;
        // `na` receives no error, so the caller also hears true when only the ring failed; that
        // failure appears in the status line and the log.
        LaadBuitenRingIn(vm, buiten, label, "[Chart] Buitenring van de opgeslagen Synastrie laden mislukt", [klaar] {
            if (klaar) klaar(true);
        });
    });
}

// Navigates to the active chart again before adding the ring, so the ring goes into a newly built
// screen. A remembered way back is dropped, as `behoudStaat` is false.
void MainWindowViewModel::ToonMetBuitenRing(Bewijs buiten, std::string naam)
{
    // The active chart may have gone while the picker was open.
    const Bewijs actief = d_.Cache->ActieveKaart();
    if (!actief || !buiten) return;
    NavigeerNaarVrijgegevenKaart(actief, false, [this, buiten, naam](bool getoond) {
        const auto vm = ChartScherm();
        if (!getoond || !vm) return;
        LaadBuitenRingIn(vm, buiten, naam, "[Chart] Buitenring laden mislukt", {});
    });
}

// Keeps the window busy while the ring loads. Both an error thrown at once and one reported later
// go through `fouteRing` and then `rondAf`, which frees the window before it calls `na`.
void MainWindowViewModel::LaadBuitenRingIn(const std::shared_ptr<ChartViewModel>& vm, Bewijs buiten, std::string label,
                                           std::string logTekst, std::function<void()> na)
{
    setIsBusy(true);
    const auto fouteRing = [this, logTekst](std::exception_ptr fout) {
        ZetStatus(FoutTekst::Van(fout, &IAppStrings::FoutBijLaden));
        d_.Logger->Fout(logTekst, fout);
    };
    const auto rondAf = [this, vm, na] {
        // The user may have gone to another screen during the loading; its title must then stay.
        if (currentView() == vm.get()) d_.Navigatie->ZetTitel(vm->SchermTitel());
        setIsBusy(false);
        if (na) na();
    };
    try {
        vm->LaadBuitenRing(
            std::move(buiten), std::move(label),
            [this](std::shared_ptr<Radix> r, ChartViewModel::Afgerond k) { SlaSynastrieOp(r, k); },
            [fouteRing, rondAf](std::exception_ptr fout) {
                // An empty pointer means the ring was loaded; the closing steps follow in both
                // cases.
                if (fout) fouteRing(fout);
                rondAf();
            });
    } catch (...) {
        fouteRing(std::current_exception());
        rondAf();
    }
}

// Handed to the chart screen as its way to store a synastry. The chart is added on the worker,
// then the side bar is reloaded so that it appears there. `klaar` gets the error of either step,
// so an error can also mean that the chart was stored but the reload failed.
void MainWindowViewModel::SlaSynastrieOp(std::shared_ptr<Radix> kaart, Afgerond klaar)
{
    stappen_.Voer<std::shared_ptr<Radix>>(
        [kaarten = d_.Kaarten, kaart](std::stop_token ct) { return kaarten->Add(kaart, ct); },
        [this, klaar](std::shared_ptr<Radix> opgeslagen) {
            // Uses the label of the chart the repository returned, not of the one passed in.
            ZetStatus(QTekst(FormatteerTekst(Teksten().StatusOpgeslagenAlsFormaat(), opgeslagen->Label)));
            HerlaadSidebar([klaar](std::exception_ptr fout) {
                if (klaar) klaar(fout);
            });
        },
        [klaar](std::exception_ptr fout) {
            if (klaar) klaar(fout);
        });
}

} // namespace vdv
