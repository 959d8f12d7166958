// What the screen openers, the pipeline and the exports share: the section-screen runner,
// the wheel display settings from the settings, the active chart's aspects after a
// settings change, and the base record of print and export.
#include "core/base/FoutBericht.h"
#include "core/calculation/AspectConfiguratieBouwer.h"
#include "desktop/hoofdvenster/KaartToegangsPoort.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"

namespace vdv {

// Every way out goes through einde, which clears the busy flag and reports to klaar. The factory
// may answer during the call or later, so what the callbacks need is captured by value.
void MainWindowViewModel::VoerSectieSchermUit(Bewijs bewijs, SchermFabriek fabriek, NaTonen naTonen, Afgerond klaar)
{
    setIsBusy(true);
    TerugNaarKaart terug = TerugNaar(bewijs);
    // Busy is cleared before klaar runs, so klaar may start work that requires an idle window.
    // With herstel set, klaar waits until the gate has recovered from the expired bewijs and then
    // gets nullptr, not an error.
    const auto einde = [this, klaar](std::exception_ptr fout, bool herstel) {
        setIsBusy(false);
        if (herstel) {
            poort_->HerstelNaVerlopenBewijs([klaar] {
                if (klaar) klaar(nullptr);
            });
            return;
        }
        if (klaar) klaar(fout);
    };
    try {
        fabriek(
            bewijs, std::move(terug),
            [this, bewijs, naTonen, einde](SchermMetTitel gebouwd) {
                try {
                    if (GeopendTijdensBezigGetoond()) {
                        // The user went on to another screen meanwhile: that one stays.
                        d_.Cache->LaatLos(gebouwd.View);
                        // Disposed only after the cache has let go of it, so that no slot keeps a
                        // disposed screen. The run still counts as ended without error.
                        DisposeScherm(gebouwd.View);
                        einde(nullptr, false);
                        return;
                    }
                    // Tested after the build, because the bewijs can expire while the factory
                    // works. Without a bewijs nothing can expire and the screen is shown.
                    if (!bewijs || !poort_->IsBewijsVerlopen(*bewijs)) {
                        ZetCurrentView(gebouwd.View);
                        d_.Navigatie->ZetTitel(gebouwd.Titel);
                        if (naTonen) {
                            // From here naTonen owns the ending: the window stays busy until it
                            // calls this callback, so it has to do so on success and on failure
                            // alike.
                            naTonen(gebouwd.View, [einde](std::exception_ptr fout) { einde(fout, false); });
                            return;
                        }
                        einde(nullptr, false);
                        return;
                    }
                    d_.Logger->Info("[Pincode] Sectiescherm afgebroken: bewijs verlopen tijdens het bouwen, radixId=" +
                                    std::to_string(bewijs ? bewijs->KaartId() : 0));
                    // The factory may have put the screen into a cache slot.
                    d_.Cache->WisAfgeleideCaches();
                    DisposeScherm(gebouwd.View);
                    einde(nullptr, true);
                } catch (...) {
                    einde(std::current_exception(), false);
                }
            },
            [einde](std::exception_ptr fout) { einde(fout, false); });
    } catch (...) {
        // Catches what the factory throws within this call; the built callback above has its own
        // catch.
        einde(std::current_exception(), false);
    }
}

// Moves visibility from one variant of a point to the other, so the choice between mean and true
// keeps what the user had shown. With gebruikWaar and a visible mean node, the true one goes on
// and the mean one off. If the variant to be replaced is hidden or absent, nothing changes, so a
// hidden point stays hidden.
void MainWindowViewModel::WisselNode(GeordendeMap<AstroPoint, bool>& kaart, AstroPoint gemiddeld, AstroPoint waar,
                                     bool gebruikWaar)
{
    const auto zichtbaar = [&](AstroPoint p) {
        const bool* w = kaart.Zoek(p);
        return w != nullptr && *w;
    };
    if (gebruikWaar && zichtbaar(gemiddeld)) {
        kaart.Zet(waar, true);
        kaart.Zet(gemiddeld, false);
    } else if (!gebruikWaar && zichtbaar(waar)) {
        kaart.Zet(gemiddeld, true);
        kaart.Zet(waar, false);
    }
}

// Starts from the stored wheel display, or the defaults, and lays the current settings over it.
// The steps depend on order: visibility from the lists first, then the node and Black Moon swaps
// that read it.
ChartDisplaySettings MainWindowViewModel::BouwDisplaySettings(const AppSettings& s) const
{
    ChartDisplaySettings d = s.WielWeergave ? s.WielWeergave->ShallowCopy() : ChartDisplaySettings{};
    d.ActiefZodiacSysteem = s.ZodiacSysteem;
    // Sizes under 18 become 20: 17.5 turns into 20, while 18 stays 18.
    if (d.SymbolSize < 18.0f) d.SymbolSize = 20.0f;
    d.Ebertinschijf = s.Ebertinschijf;
    for (const auto* lijst : {&s.Planeten, &s.Objecten})
        if (*lijst)
            for (const PlaneetInstelling& p : **lijst) d.PlanetVisible.Zet(p.Punt, p.TonenInTekening);
    // Only a default: a point that the lists or the stored display already mention keeps its
    // value.
    for (AstroPoint p : {AstroPoint::EastPoint, AstroPoint::WitteMaan, AstroPoint::Caduceuspunt})
        if (!d.PlanetVisible.Bevat(p)) d.PlanetVisible.Zet(p, false);
    WisselNode(d.PlanetVisible, AstroPoint::Knoop, AstroPoint::NoordknoopWaar, s.GebruikWareNode);
    WisselNode(d.PlanetVisible, AstroPoint::Zuidknoop, AstroPoint::ZuidknoopWaar, s.GebruikWareNode);
    WisselNode(d.PlanetVisible, AstroPoint::ZwarteMaanGemiddeld, AstroPoint::ZwarteMaanWaar, s.GebruikWareZwarteMaan);
    // Starts empty, so orbs from the stored display do not survive; AspectVisible, by contrast,
    // keeps its entries for types the lists lack.
    d.OrbOverrides = GeordendeMap<AspectType, double>{};
    for (const auto* lijst : {&s.MajeureAspecten, &s.MineureAspecten}) {
        if (!*lijst) continue;
        for (const AspectInstelling& a : **lijst) {
            d.AspectVisible.Zet(a.Type, a.TonenInTekening);
            d.OrbOverrides->Zet(a.Type, a.GlobaleOrb());
        }
    }
    return d;
}

ChartDisplaySettings MainWindowViewModel::MaakComposietDisplaySettings() const
{
    return BouwDisplaySettings(*Huidig());
}

// Gives a pair: the ayanamsa in degrees for this chart's birth time, then the zodiac offset.
// Outside the sidereal zodiac the ayanamsa is 0.0 and no ephemeris is consulted.
std::pair<double, double> MainWindowViewModel::BerekenSpiegelpuntZodiacTriplet(const Radix& kaart) const
{
    const auto s = Huidig();
    if (s->ZodiacSysteem != ZodiacSystem::Siderisch) return {0.0, s->ZodiacOffset};
    double ayanamsa = 0.0;
    try {
        ayanamsa = d_.Fabriek.Ephemeris->BerekenAyanamsaGraden(kaart.GeboorteTijdUtc.ToUniversalTime(), s->Ayanamsa);
    } catch (...) {
        // The failure goes no further than the log; the caller gets 0.0 with the usual offset.
        d_.Logger->Fout("[Antiscion] ayanamsa berekenen mislukt", std::current_exception());
    }
    return {ayanamsa, s->ZodiacOffset};
}

void MainWindowViewModel::HerberekenActieveAspecten()
{
    ChartStateCache& c = *d_.Cache;
    // Without positions, houses or the aspect calculator, the cached aspects stay as they are.
    if (!c.ActievePosities() || !c.ActieveHuizen() || !d_.Fabriek.Aspects) return;
    const auto s = Huidig();
    const AspectConfiguration configuratie = AspectConfiguratieBouwer::Bouw(*s);
    std::vector<Aspect> aspecten = d_.Fabriek.Aspects->CalculateAspects(
        c.ActievePosities()->Vector(), c.ActieveHuizen()->Vector(), c.ActieveAsc(), c.ActieveMc(), configuratie);
    // Absent mirror-point settings count as Geen, which skips the second calculation.
    const SpiegelpuntModus modus = s->Spiegelpunten ? s->Spiegelpunten->Modus : SpiegelpuntModus::Geen;
    if (modus != SpiegelpuntModus::Geen) {
        const auto radix = ActieveRadix();
        const auto [ayanamsa, offset] =
            radix ? BerekenSpiegelpuntZodiacTriplet(*radix) : std::pair<double, double>{0.0, s->ZodiacOffset};
        const auto spiegel =
            d_.Fabriek.Aspects->CalculateSpiegelpunten(c.ActievePosities()->Vector(), modus, ayanamsa, offset);
        // Mirror-point contacts join the ordinary aspects in one list, behind them, so readers of
        // the cache get both.
        aspecten.insert(aspecten.end(), spiegel.begin(), spiegel.end());
    }
    // Logged before the list is moved into the cache, while its size can still be read.
    d_.Logger->Info("[Aspect] HerberekenActieveAspecten \u2014 " + std::to_string(aspecten.size()) + " aspecten");
    c.ZetAspecten(Lijst<Aspect>(std::move(aspecten)));
}

PrintExportGegevens MainWindowViewModel::MaakBasisGegevens() const
{
    return d_.Cache->MaakBasisGegevens(Huidig()->HuisSysteem);
}

// Saves a change to the composite settings as a background step. Saving is not allowed to hold up
// the caller: klaar gets nullptr on failure too, and the error is only logged.
void MainWindowViewModel::SlaComposietVeilig(std::function<void(ComposietInstellingen&)> wijziging, Afgerond klaar)
{
    stappen_.Voer(
        [instellingen = d_.Instellingen, wijziging](std::stop_token) {
            instellingen->WerkBij([&](AppSettings& s) {
                // The first change ever made finds no composite settings, so defaults are created
                // for wijziging to work on.
                if (!s.Composiet) s.Composiet = ComposietInstellingen{};
                wijziging(*s.Composiet);
            });
        },
        [klaar] {
            if (klaar) klaar(nullptr);
        },
        [this, klaar](std::exception_ptr fout) {
            d_.Logger->Waarschuwing("[Composiet] Instelling opslaan mislukt: " + FoutBericht(fout));
            if (klaar) klaar(nullptr);
        });
}

} // namespace vdv
