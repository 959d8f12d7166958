// The openers of the screens of the register: their requirements, their three shapes, the
// way back they get, the window as they see it, and what the window takes from the
// program's services.
#include "core/base/FoutBericht.h"
#include "core/base/Fouten.h"
#include "core/interfaces/IAspectEngine.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/IPlaneetPatroonAnalyzer.h"
#include "core/interfaces/IPreNatalSyzygyService.h"
#include "core/interfaces/IPrenataleKaartService.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/interfaces/IUurhoekAnalyseService.h"
#include "desktop/hoofdvenster/KaartToegangsPoort.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/QtTekst.h"

namespace vdv {

MainWindowViewModel::Diensten MainWindowViewModel::Diensten::Uit(std::shared_ptr<const ServiceContainer> programma,
                                                                 BeveiligingsDiensten beveiliging,
                                                                 IDialogHost& dialogen, ITaakUitvoerder& uitvoerder)
{
    const ServiceContainer& c = *programma;
    Diensten d;
    d.Personen = c.Geef<IPersonRepository>();
    d.Kaarten = c.Geef<IRadixRepository>();
    d.Mappen = c.Geef<IMapRepository>();
    d.Instellingen = c.Geef<AppSettingsService>();
    d.Backup = c.GeefAlsEr<IBackupService>();
    d.Platform = c.Geef<IPlatformService>();
    d.Fabriek = ChartFactory::Uit(c);
    d.Logger = c.GeefAlsEr<ISternwaldLogger>();
    d.Programma = std::move(programma);
    d.Beveiliging = std::move(beveiliging);
    d.DialogHost = &dialogen;
    d.Uitvoerder = &uitvoerder;
    return d;
}

bool MainWindowViewModel::VoldoetAan(Vereist v, const Bewijs& kaart)
{
    const ChartStateCache& c = *d_.Cache;
    const std::shared_ptr<Radix> radix = kaart ? kaart->Kaart() : nullptr;
    if (Heeft(v, Vereist::NietBezig) && isBezig_) return false;
    if (Heeft(v, Vereist::Kaart) && !radix) return false;
    if (Heeft(v, Vereist::OpgeslagenKaart) && !(radix && radix->Id > 0)) return false;
    if (Heeft(v, Vereist::Posities) && !c.ActievePosities()) return false;
    if (Heeft(v, Vereist::Huizen) && !c.ActieveHuizen()) return false;
    if (Heeft(v, Vereist::Aspecten) && !c.ActieveAspecten()) return false;
    if (Heeft(v, Vereist::GeenComposiet) && radix && radix->Type == ChartType::Composiet) {
        ZetStatus(QTekst(Teksten().WaarschuwingPrognoseOpComposiet()));
        return false;
    }
    if (Heeft(v, Vereist::GeenHarmonischeComposiet) && BlokkeerAfgeleidSchermVoorHarmonischeComposiet()) return false;
    return true;
}

std::function<void()> MainWindowViewModel::TerugNaar(const Bewijs& kaart)
{
    // Back where the user came from: the live chart for a screen opened from it (whatever
    // chart is still the active one), else the chart the screen was opened for. Without
    // one (an empty window), and for a chart that is no longer open (its folder was locked
    // meanwhile, and it is not asked for again), the way back leads to the live chart of
    // the moment of now, where the program goes whenever it has no chart to show.
    std::shared_ptr<Radix> radix = kaart && !terugNaarLive_ ? kaart->Kaart() : nullptr;
    return [this, radix] {
        // The live chart comes back as it was left: its moment, its place, and whether it
        // followed the clock.
        if (!radix && ToonLiveTerug()) return;
        const std::shared_ptr<Radix> actief = radix ? ActieveRadix() : nullptr;
        if (!actief || (actief != radix && (radix->Id <= 0 || actief->Id != radix->Id))) {
            HuidigeMoment(MeldtFout("[LiveHoroscoop]", "HuidigeMoment"));
            return;
        }
        NavigateToChart(actief, false);
    };
}

bool MainWindowViewModel::ToonLiveTerug()
{
    const Scherm live = d_.Navigatie->TerugScherm();
    const auto* vm = qobject_cast<const LocalizedViewModel*>(live.get());
    if (vm == nullptr || vm->IsDisposed() || isBezig_) return false;
    ZetCurrentView(live);
    d_.Navigatie->ZetTitel(TitelVoorHerstel(live.get(), liveTitel_));
    return true;
}

SchermOpening MainWindowViewModel::Opening(Bewijs kaart, std::function<void()> terug, QVariant parameter)
{
    return SchermOpening{*d_.Programma,       d_.Beveiliging, *d_.Uitvoerder, stappen_,         *d_.DialogHost,
                         *d_.Cache,           *this,          Huidig(),       std::move(kaart), std::move(terug),
                         std::move(parameter)};
}

void MainWindowViewModel::OpenScherm(const SchermRij& rij, Bewijs kaart, std::function<void()> terug,
                                     QVariant parameter, Afgerond fout)
{
    // Whatever the screen's work delivers after the window went is dropped.
    std::weak_ptr<bool> levend = levend_;
    const auto meld = [levend, fout](std::exception_ptr f) {
        if (f && fout && levend.lock()) fout(f);
    };
    if (rij.Maak == nullptr) return;
    if (!kaart) kaart = d_.Cache->ActieveKaart();
    if (!VoldoetAan(rij.Vereisten, kaart)) return;
    const std::optional<ChartStateCache::Slot> slot = rij.Bewaar;
    const vdv::SchermFabriek maak = rij.Maak;
    // Opened while the window works (it may show another chart once done): the way back is
    // the one of the moment the screen is left.
    if (!terug && isBezig_)
        terug = [this, levend] {
            if (levend.lock()) TerugNaar(d_.Cache->ActieveKaart())();
        };
    if (!terug) terug = TerugNaar(kaart);
    // A kept screen is in its slot before it is shown, also when the runner then discards it.
    const auto bewaar = [this, slot, levend](SchermGebouwd gebouwd) -> SchermGebouwd {
        if (!slot) return gebouwd;
        return [this, slot, levend, gebouwd = std::move(gebouwd)](SchermMetTitel s) {
            if (levend.lock()) d_.Cache->ZetLast(*slot, s.View);
            gebouwd(std::move(s));
        };
    };
    try {
        if (rij.Hoe == Opent::Sectie) {
            const SchermNaTonen naTonen = rij.NaTonen;
            // A screen that needs no chart is shown whatever became of the active chart's proof.
            Bewijs bewaakt = Heeft(rij.Vereisten, Vereist::Kaart) ? kaart : nullptr;
            VoerSectieSchermUit(
                std::move(bewaakt),
                [this, maak, kaart, terug = std::move(terug), parameter,
                 bewaar](Bewijs, TerugNaarKaart, std::function<void(SchermMetTitel)> gebouwd, Afgerond mislukt) {
                    maak(Opening(kaart, terug, parameter), bewaar(std::move(gebouwd)), std::move(mislukt));
                },
                naTonen ? NaTonen([naTonen](const Scherm& s, Afgerond klaar) { naTonen(s, std::move(klaar)); })
                        : NaTonen{},
                meld);
            return;
        }
        // At once and after loading: shown when the factory hands it over, no busy mark.
        maak(Opening(kaart, std::move(terug), std::move(parameter)), bewaar([this, levend](SchermMetTitel gebouwd) {
                 if (!levend.lock()) return;
                 ZetCurrentView(gebouwd.View);
                 d_.Navigatie->ZetTitel(gebouwd.Titel);
                 if (isBezig_) geopendTijdensBezig_ = gebouwd.View.get();
             }),
             meld);
    } catch (...) {
        meld(std::current_exception());
    }
}

void MainWindowViewModel::OpenDialoog(const DialoogRij& rij, QVariant parameter, Afgerond fout)
{
    std::weak_ptr<bool> levend = levend_;
    const auto meld = [levend, fout](std::exception_ptr f) {
        if (f && fout && levend.lock()) fout(f);
    };
    if (rij.Maak == nullptr) return;
    try {
        rij.Maak(
            Opening(nullptr, {}, std::move(parameter)),
            [this, levend](std::shared_ptr<DialoogViewModel> dialoog) {
                if (dialoog && levend.lock()) d_.DialogHost->Toon(std::move(dialoog), {});
            },
            meld);
    } catch (...) {
        meld(std::current_exception());
    }
}

MainWindowViewModel::Afgerond MainWindowViewModel::FoutVanScherm(const SchermRij& rij)
{
    QString stam = SchermRegister::TypeNaam(*rij.ViewModel);
    stam.chop(QStringLiteral("ViewModel").size());
    return MeldtFout(rij.Tag, StdTekst(stam) + " openen");
}

// ---- The window as the screens see it ----------------------------------------------------

void MainWindowViewModel::ToonKaart(std::shared_ptr<Radix> kaart)
{
    NavigateToChart(std::move(kaart), false);
}

void MainWindowViewModel::ToonActieveKaart()
{
    ToonChart();
}

void MainWindowViewModel::ToonHuidigeMoment()
{
    HuidigeMoment(MeldtFout("[LiveHoroscoop]", "HuidigeMoment"));
}

void MainWindowViewModel::ToonPersonenLijst()
{
    NavigateToPersonList(MeldtFout("[Personen]", "NavigateToPersonList"));
}

void MainWindowViewModel::HerlaadZijbalk(Afgerond klaar)
{
    const Afgerond meld = MeldtFout("[Personen]", "HerlaadSidebar");
    HerlaadSidebar([meld, klaar](std::exception_ptr fout) {
        meld(fout);
        if (klaar) klaar(fout);
    });
}

void MainWindowViewModel::Open(std::string_view commando, Bewijs kaart, std::function<void()> terug)
{
    const SchermRij* rij = SchermRegister::VoorCommando(commando);
    if (rij == nullptr)
        throw SleutelNietGevondenFout("Geen scherm voor " + std::string(commando) + " in het schermregister.");
    OpenScherm(*rij, std::move(kaart), std::move(terug), {}, FoutVanScherm(*rij));
}

void MainWindowViewModel::ToonScherm(Scherm scherm, QString titel)
{
    ZetCurrentView(std::move(scherm));
    d_.Navigatie->ZetTitel(titel);
}

void MainWindowViewModel::OnthouTerugweg(const Scherm& volgend)
{
    const Scherm huidig = d_.Navigatie->CurrentView();
    if (!huidig) return;
    const ChartStateCache& c = *d_.Cache;
    d_.Navigatie->OnthouTerugkeer(huidig, d_.Navigatie->Title(), c.ActieveKaart(), c.ActievePersoonNaam(),
                                  harmonischeComposiet_, TerugkeerKaartStaat::Vastleggen(c));
    d_.Navigatie->VoegVervolgToe(volgend);
}

void MainWindowViewModel::HoudTerugweg(const Scherm& volgend)
{
    d_.Navigatie->VoegVervolgToe(volgend);
}

bool MainWindowViewModel::GaTerug()
{
    if (!d_.Navigatie->HeeftTerugkeer()) return false;
    TerugNaarVorigeView();
    return true;
}

void MainWindowViewModel::ToonKaartMetTerugweg(Scherm van, std::shared_ptr<Radix> kaart)
{
    if (!van || !kaart) return;
    // The way back as it is before leaving: the screen's title, the chart it was shown for.
    const ChartStateCache& c = *d_.Cache;
    const QString titel = d_.Navigatie->Title();
    const Bewijs bewijs = c.ActieveKaart();
    const std::optional<std::string> persoon = c.ActievePersoonNaam();
    const bool harmonisch = harmonischeComposiet_;
    TerugkeerKaartStaat staat = TerugkeerKaartStaat::Vastleggen(c);
    std::weak_ptr<bool> levend = levend_;
    // The chart screen and the screen shown stay alive through the navigation.
    NavigateToChart(std::move(kaart), true,
                    [this, levend, van, titel, bewijs, persoon, harmonisch, staat](bool getoond) {
                        if (!getoond || !levend.lock()) return;
                        d_.Navigatie->OnthouTerugkeer(van, titel, bewijs, persoon, harmonisch, staat);
                    });
}

void MainWindowViewModel::ZetStatusTekst(QString tekst)
{
    ZetStatus(std::move(tekst));
}

void MainWindowViewModel::VraagKaartToegangOpId(int radixId, std::function<void(Bewijs)> klaar)
{
    poort_->VraagKaartToegangOpId(radixId, std::move(klaar));
}

void MainWindowViewModel::WisActieveKaartAlsNietMeerToegankelijk()
{
    poort_->WisActieveKaartAlsNietMeerToegankelijk([] {});
}

ChartDisplaySettings MainWindowViewModel::WielWeergave() const
{
    return BouwDisplaySettings(*Huidig());
}

PrintExportGegevens MainWindowViewModel::BasisGegevens() const
{
    return MaakBasisGegevens();
}

void MainWindowViewModel::NaHerstel()
{
    OnHerstelVoltooid();
}

void MainWindowViewModel::VoorHerstel()
{
    if (statusTekst_ == QTekst(Teksten().BackupMeldingHersteld())) ZetStatus(QTekst(Teksten().StatusGereed()));
}

} // namespace vdv
