// The live chart, the person list, deleting and locking, the master password, the way
// back, the language, the side bar and the daily backup.
#include "core/base/FoutBericht.h"
#include "core/base/IsGeannuleerd.h"
#include "core/enums/BackupReden.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/time/TimeSpan.h"
#include "desktop/diensten/ExportFoutSanering.h"
#include "desktop/hoofdvenster/KaartToegangsPoort.h"
#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/naslag/AboutWindowViewModel.h"
#include "localization/LocalizationService.h"
#include "services/klassiek/DagNachtBepaling.h"

#include <cmath>

namespace vdv {

// Runs the window's commands that change which chart, person list or status is shown. Reloading is
// chained: VergrendelSessie and OnHerstelVoltooid go through VergrendelEnHerlaad, which reloads
// the list and ends in HuidigeMoment; NavigateToPersonList ends there too when there is no chart
// screen. Slow work goes to stappen_, with one continuation for success and one for failure. The
// methods share the chart cache, the navigation's current screen and title, and the status line,
// so the order in which they write these decides what the user sees last.
void MainWindowViewModel::HuidigeMoment(Afgerond klaar)
{
    // Wraps klaar so that the paths below can answer without testing for an empty callback.
    const auto antwoord = [klaar](std::exception_ptr fout) {
        if (klaar) klaar(fout);
    };
    if (isBezig_) return antwoord(nullptr);
    d_.Logger->Info("[LiveHoroscoop] HuidigeMomentAsync aangeroepen");
    const auto s = Huidig();
    const auto radix = ActieveRadix();
    LiveHoroscoopVerzoek verzoek;
    // Coordinates and names fall back separately: with an active radix the coordinates are its
    // own, while an empty place name or time zone is filled from the settings. Without a radix all
    // four come from the settings, and unset names become empty strings.
    verzoek.Latitude = radix ? radix->Latitude : s->StandaardLatitude;
    verzoek.Longitude = radix ? radix->Longitude : s->StandaardLongitude;
    verzoek.Plaatsnaam = radix && !radix->Plaatsnaam.empty() ? radix->Plaatsnaam : s->StandaardPlaatsnaam.value_or("");
    verzoek.TijdzoneId = radix && !radix->TijdzoneId.empty() ? radix->TijdzoneId : s->StandaardTijdzoneId.value_or("");
    verzoek.Composiet = radix && (radix->Type == ChartType::Composiet || radix->Type == ChartType::Combine);
    verzoek.Weergave = BouwDisplaySettings(*s);
    verzoek.KleurenEditor = [this] {
        if (Command* c = Commando("openKleurenAanpassenCommand"); c->canExecute()) c->execute();
    };
    if (!d_.MaakLiveHoroscoop) return antwoord(nullptr); // the live chart screen is not there yet
    setIsBusy(true);
    // The status texts below are about the live chart: they go when another screen is shown.
    auto getoond = std::make_shared<QPointer<QObject>>();
    const auto fout = [this, antwoord, getoond](std::exception_ptr e) {
        // The screen shows what went wrong; the engine's message is for the log.
        ZetStatusVan(getoond->data(), QTekst(Teksten().TijdAnimatieBerekenMislukt()));
        d_.Logger->Fout("[LiveHoroscoop] HuidigeMomentAsync mislukt", e);
        setIsBusy(false);
        // The failure ends here, in the status line and the log. Callers chained on this method,
        // such as VergrendelEnHerlaad, receive nullptr and go on as after a success.
        antwoord(nullptr);
    };
    try {
        // The first callback delivers the screen, the second tells how the computation ended. The
        // first stores the screen in getoond, which both share, so that the status text set later
        // is tied to that screen; the QPointer turns null if the screen is destroyed before then.
        d_.MaakLiveHoroscoop(
            verzoek,
            [this, getoond](SchermMetTitel scherm) {
                *getoond = scherm.View.get();
                liveScherm_ = scherm.View.get();
                // A screen the user opened meanwhile stays; the live chart is its way back.
                const bool tonen = !GeopendTijdensBezigGetoond();
                if (tonen) ZetCurrentView(scherm.View);
                // Kept for the way back of the screens opened from it; the one before goes.
                d_.Navigatie->HoudTerugScherm(scherm.View);
                // The title is kept even when another screen stays in front; the window title
                // changes only together with the view.
                liveTitel_ = scherm.Titel;
                if (tonen) d_.Navigatie->ZetTitel(scherm.Titel);
            },
            [this, fout, antwoord, getoond](std::exception_ptr e) {
                if (e) return fout(e);
                ZetStatusVan(getoond->data(), QTekst(Teksten().StatusHuidigMomentGeladen()));
                setIsBusy(false);
                antwoord(nullptr);
            });
    } catch (...) {
        // An exception thrown straight from the call takes the same path as a reported failure;
        // otherwise the busy flag set above would stay on and block later calls.
        fout(std::current_exception());
    }
}

// Reloads in two steps: first the list itself, then the charts of the selected person, and the
// second starts only when the first succeeded. Having no person list counts as success.
void MainWindowViewModel::HerlaadSidebar(Afgerond klaar)
{
    IPersonenLijst* lijst = PersonenLijst();
    if (lijst == nullptr) {
        if (klaar) klaar(nullptr);
        return;
    }
    lijst->Laad([this, klaar](std::exception_ptr fout) {
        // Asked for again instead of captured, since the list may have gone while it was loading;
        // in that case klaar gets nullptr.
        IPersonenLijst* l = PersonenLijst();
        if (fout || l == nullptr) {
            if (klaar) klaar(fout);
            return;
        }
        l->HerlaadHoroscopenVanGeselecteerde([klaar](std::exception_ptr f) {
            if (klaar) klaar(f);
        });
    });
}

// Opens the side bar and reloads it before choosing a screen: the existing chart screen if there
// is one, otherwise a new live chart. If the reload fails the current view stays and klaar gets
// the error. While the window is busy nothing happens and klaar is called without an error.
void MainWindowViewModel::NavigateToPersonList(Afgerond klaar)
{
    if (isBezig_) {
        if (klaar) klaar(nullptr);
        return;
    }
    setSidebarVisible(true);
    HerlaadSidebar([this, klaar](std::exception_ptr fout) {
        if (fout) {
            if (klaar) klaar(fout);
            return;
        }
        if (const auto vm = ChartScherm()) {
            ZetCurrentView(vm);
            d_.Navigatie->ZetTitel(vm->SchermTitel());
            // Only starts the lookup of the name; klaar is called without waiting for it, so the
            // header may change a moment later.
            VolgPersoonsnaam();
            if (klaar) klaar(nullptr);
            return;
        }
        HuidigeMoment(klaar);
    });
}

void MainWindowViewModel::VerwijderChart(Afgerond klaar)
{
    const auto radix = ActieveRadix();
    if (!radix) {
        if (klaar) klaar(nullptr);
        return;
    }
    // The job holds its own copy of the service pointer and the id, so it does not need the active
    // radix while it runs. The start screen comes only after the deletion succeeded; on failure
    // the chart stays on screen.
    stappen_.Voer([kaarten = d_.Kaarten, id = radix->Id](std::stop_token ct) { kaarten->Delete(id, ct); },
                  [this, klaar] {
                      ToonStartscherm();
                      ZetStatus(QTekst(Teksten().StatusHoroscoopVerwijderd()));
                      if (klaar) klaar(nullptr);
                  },
                  [this, klaar](std::exception_ptr fout) {
                      // Without a callback nobody would hear of the failure, so it is written to
                      // the log instead.
                      if (klaar)
                          klaar(fout);
                      else
                          d_.Logger->Fout("UnobservedTaskException", fout);
                  });
}

void MainWindowViewModel::VergrendelSessie(Afgerond klaar)
{
    d_.Logger->Info("[Pincode] Sessie vergrendeld \u2014 staat gewist, terug naar huidig moment");
    VergrendelEnHerlaad([this, klaar](std::exception_ptr fout) {
        // Set after the whole chain, because HuidigeMoment writes its own status text before it
        // answers and would replace a message set earlier.
        if (!fout) ZetStatus(QTekst(Teksten().MeldingSessieVergrendeld()));
        if (klaar) klaar(fout);
    });
}

// Leaves the chart first, then locks, and only then reloads the list, so the list is read in the
// locked state. A failed reload stops the chain before the live chart is computed.
void MainWindowViewModel::VergrendelEnHerlaad(Afgerond klaar)
{
    ToonStartscherm();
    d_.Beveiliging.Orchestrator->VergrendelSessie();
    HerlaadSidebar([this, klaar](std::exception_ptr fout) {
        if (fout) {
            if (klaar) klaar(fout);
            return;
        }
        HuidigeMoment(klaar);
    });
}

void MainWindowViewModel::MasterWachtwoordBeheren(Afgerond klaar)
{
    // The dialogs keep the worker thread waiting until the user has answered.
    stappen_.Voer<MasterBeheerResultaat>(
        [orchestrator = d_.Beveiliging.Orchestrator](std::stop_token ct) { return orchestrator->BeheerMaster(ct); },
        [this, klaar](MasterBeheerResultaat uitkomst) {
            switch (uitkomst) {
            // Setting a first password and changing an existing one give the same message.
            case MasterBeheerResultaat::Ingesteld:
            case MasterBeheerResultaat::Gewijzigd:
                ZetStatus(QTekst(Teksten().MeldingMasterWachtwoordIngesteld()));
                break;
            case MasterBeheerResultaat::Verwijderd:
                ZetStatus(QTekst(Teksten().MeldingMasterWachtwoordVerwijderd()));
                break;
            default:
                // For other outcomes the text already shown is passed through ZetStatus again, so
                // its wording does not change.
                ZetStatus(statusTekst_);
                break;
            }
            if (klaar) klaar(nullptr);
        },
        [klaar](std::exception_ptr fout) {
            if (klaar) klaar(fout);
        });
}

void MainWindowViewModel::ToonOver(Afgerond klaar)
{
    AboutWindowViewModel::Toon(d_.Platform, d_.Logger, stappen_, *d_.DialogHost, std::move(klaar));
}

// Computes the prenatal syzygy when the cache has none and stores it there. An answer of nullptr
// does not prove that there is one: it is also given when no radix is active, when the service is
// absent or when the exact syzygy is switched off. A caller has to look in the cache afterwards.
void MainWindowViewModel::EnsureSyzygy(Afgerond klaar)
{
    const auto klaarNu = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    ChartStateCache& c = *d_.Cache;
    if (c.LastSyzygy()) return klaarNu(nullptr);
    const auto radix = ActieveRadix();
    if (!radix || !d_.Fabriek.Syzygy) return klaarNu(nullptr);
    const auto s = Huidig();
    // Settings missing at either level give a default AlmutenInstellingen.
    const AlmutenInstellingen almuten = s->HeersersDigniteiten && s->HeersersDigniteiten->Almuten
                                            ? *s->HeersersDigniteiten->Almuten
                                            : AlmutenInstellingen{};
    // The switch has three states: unset counts as on, and only an explicit false stops the
    // computation.
    if (almuten.GebruikExacteSyzygy && !*almuten.GebruikExacteSyzygy) return klaarNu(nullptr);
    // The syzygy's own significator follows the Sun's altitude at the syzygy; the birth's sect
    // is told from the chart's angles and, beyond the polar circles, its sky.
    const bool dag = c.ActievePosities() &&
                     DagNachtBepaling::IsDagkaart(c.ActievePosities()->Vector(), c.ActieveHorizon()).value_or(false);
    // If the positions are missing or the sect cannot be told, dag is false and the birth counts
    // as nocturnal. The worker gets this flag and a copy of the radix, so it never reads the cache
    // itself.
    stappen_.Voer<std::optional<PreNatalSyzygyResultaat>>(
        [dienst = d_.Fabriek.Syzygy, kaart = *radix, dag, regel = almuten.OppositieRegel, s](std::stop_token ct) {
            return dienst->Bereken(kaart.GeboorteTijdUtc, kaart.Latitude, kaart.Longitude, dag, regel, s->ZodiacSysteem,
                                   s->Ayanamsa, s->ZodiacOffset, ct);
        },
        [this, klaarNu](std::optional<PreNatalSyzygyResultaat> r) {
            d_.Cache->ZetLastSyzygy(std::move(r));
            klaarNu(nullptr);
        },
        klaarNu);
}

// Tells whether the birth time of the active radix's person is marked as unknown. False is also
// the answer without a radix, when the person is not found and when reading fails, so it does not
// prove that the time is known.
void MainWindowViewModel::BepaalActieveTijdOnbekend(std::function<void(bool)> klaar)
{
    const auto radix = ActieveRadix();
    if (!radix) {
        if (klaar) klaar(false);
        return;
    }
    stappen_.Voer<bool>(
        [personen = d_.Personen, id = radix->PersoonId](std::stop_token ct) {
            const auto p = personen->GetById(id, ct);
            return p && p->IsTijdOnbekend;
        },
        [klaar](bool onbekend) {
            if (klaar) klaar(onbekend);
        },
        [this, klaar](std::exception_ptr fout) {
            d_.Logger->Fout("UnobservedTaskException", fout);
            if (klaar) klaar(false);
        });
}

// Changes no orb itself: it brings the chart screen forward with the side panel open at the right
// tab, where the user sets it. Without a chart screen it does nothing.
void MainWindowViewModel::OrbReductie()
{
    const auto vm = ChartScherm();
    if (!vm) return;
    vm->setPaneelZichtbaar(true);
    // The orb control lies on the settings tab of the side panel.
    vm->setActieveTab(ChartViewModel::InstellingenTab);
    ZetCurrentView(vm);
    d_.Navigatie->ZetTitel(vm->SchermTitel());
    ZetStatus(QTekst(Teksten().StatusOrbReductie()));
}

void MainWindowViewModel::DuidingMaken()
{
    ZetStatus(QTekst(Teksten().StatusDuidingNietBeschikbaar()));
}

// ---- The way back ---------------------------------------------------------------------------------

void MainWindowViewModel::TerugNaarVorigeView()
{
    // Takes the snapshot off the way back, so the next call reaches the one before it; with none
    // left the view stays as it is.
    auto snapshot = d_.Navigatie->PopTerugkeer();
    if (!snapshot) return;
    ChartStateCache& c = *d_.Cache;
    // Read before the cache is switched below, since the comparison needs the chart that is being
    // left.
    const auto actief = c.ActieveKaart();
    const auto terug = snapshot->ActieveKaart;
    // The same chart can be recognised by the same Bewijs, the same radix object or the same
    // stored id. The id must be above zero: 12 and 12 match, but two different radixes that both
    // have id 0 do not.
    const bool zelfde = actief && terug &&
                        (actief == terug || actief->Kaart() == terug->Kaart() ||
                         (actief->KaartId() > 0 && actief->KaartId() == terug->KaartId()));
    const QString titel = TitelVoorHerstel(snapshot->View.get(), snapshot->Title);
    d_.Navigatie->ZetCurrentView(snapshot->View);
    d_.Navigatie->ZetTitel(titel);
    // The cache is first set to the chart returned to, or emptied when the snapshot has none. The
    // name and chart state from the snapshot follow, so that the restored values are the last ones
    // written.
    if (terug)
        c.StartLaden(terug);
    else
        c.Wis();
    c.ZetActievePersoonNaam(snapshot->ActievePersoonNaam);
    snapshot->KaartStaat.HerstelIn(c);
    // Visibility follows the settings as they are now, which may have changed since the snapshot
    // was taken.
    if (const auto vm = ChartScherm()) vm->HerlaadZichtbaarheid(*Huidig());
    ZetKaartHerkomst(snapshot->KaartStaat.Herkomst);
    // Derived results belong to the chart that was left and must not be shown with another; for
    // the same chart they still hold and need no new computation.
    if (!zelfde) {
        c.WisAfgeleideCaches();
        // What went wrong with the chart left is not said beside the one come back to.
        if (statusFout_ || composietBlokkade_) ZetStatus(QTekst(Teksten().StatusGereed()));
    }
    harmonischeComposiet_ = snapshot->HarmonischeComposiet;
    VolgPersoonsnaam();
}

// Chooses the name by kind of chart. A composite or combine chart with a label shows that label,
// since it stands for more than one person. Otherwise the bearer's name comes first and the label
// is the fallback: a natal chart labelled "copy" shows its person's name, and "copy" only when
// there is no bearer or the name is empty.
std::string MainWindowViewModel::WeergaveNaam(const Radix& kaart, const Persoon* drager)
{
    const bool gecombineerd = kaart.Type == ChartType::Composiet || kaart.Type == ChartType::Combine;
    if (gecombineerd && !kaart.Label.empty()) return kaart.Label;
    if (drager && !drager->Naam().empty()) return drager->Naam();
    return kaart.Label;
}

void MainWindowViewModel::VolgPersoonsnaam()
{
    // The chart screen came back as it was left; its person may have been renamed meanwhile
    // (persons management), so the header and the window title read the name as it is now.
    const std::shared_ptr<ChartViewModel> vm = ChartScherm();
    const auto bewijs = d_.Cache->ActieveKaart();
    const std::shared_ptr<Radix> radix = bewijs ? bewijs->Kaart() : nullptr;
    // An id of zero or below refers to no stored person, so there is nothing to look up.
    if (!vm || !radix || radix->PersoonId <= 0 || !d_.Personen) return;

    // Held weakly, so that a running lookup does not keep a closed chart screen alive.
    std::weak_ptr<ChartViewModel> scherm = vm;
    stappen_.Voer<std::shared_ptr<Persoon>>(
        [personen = d_.Personen, id = radix->PersoonId](std::stop_token ct) { return personen->GetById(id, ct); },
        [this, scherm, radix](std::shared_ptr<Persoon> persoon) {
            // The answer may come late. It is dropped when the screen has gone, was replaced or
            // disposed, or when the person no longer exists or has no name; the old name then
            // stays.
            const std::shared_ptr<ChartViewModel> getoond = scherm.lock();
            if (!getoond || getoond != ChartScherm() || getoond->IsDisposed() || !persoon || persoon->Naam().empty())
                return;
            const std::string naam = WeergaveNaam(*radix, persoon.get());
            if (d_.Cache->ActievePersoonNaam() == naam) return;
            d_.Cache->ZetActievePersoonNaam(naam);
            getoond->ZetTitelBasis(QTekst(naam));
            d_.Navigatie->ZetTitel(TitelVoorHerstel(getoond.get(), d_.Navigatie->Title()));
        },
        [this](std::exception_ptr fout) { d_.Logger->Fout("[Chart] Naam van de persoon lezen mislukt", fout); });
}

// ---- Language and restore ----------------------------------------------------------------------

void MainWindowViewModel::StelTaalIn(const QString& code, Afgerond opgeslagen)
{
    const std::string c = StdTekst(code);
    LocalizationService::Instance().SetLanguage(c);
    // While the composite block is in force its message stays; otherwise the status becomes the
    // ready text in the new language, signalled only if it differs.
    if (!composietBlokkade_) {
        const QString gereed = QTekst(Teksten().StatusGereed());
        if (gereed != statusTekst_) {
            statusTekst_ = gereed;
            emit statusTekstChanged();
        }
    }
    // Without a settings service the language holds for this run only, and that is reported as
    // success.
    if (!d_.Instellingen) {
        if (opgeslagen) opgeslagen(nullptr);
        return;
    }
    // Quick switches are written one after the other, and only the last language of a burst.
    taalSchrijven_.Schrijf(
        [instellingen = d_.Instellingen, c] {
            // Passes a change instead of a whole settings object, so that only TaalCode is
            // touched.
            return achtergrond::ZonderUitslag(
                [instellingen, c](std::stop_token) { instellingen->WerkBij([c](AppSettings& s) { s.TaalCode = c; }); },
                {});
        },
        [this, opgeslagen, levend = std::weak_ptr<bool>(levend_)](std::exception_ptr fout) {
            // The language shows at once; that it is not kept for the next start the status
            // line says, with the cause.
            if (fout && !IsGeannuleerd(fout) && levend.lock()) {
                d_.Logger->Fout("[Taal] Taalkeuze opslaan mislukt", fout);
                ZetStatus(FoutTekst::Van(fout, &IAppStrings::InstellingenOpslaanMislukt));
            }
            // Called outside the check on levend, so also after the window has gone, and a
            // cancelled write reaches it as an error although it is neither logged nor shown.
            if (opgeslagen) opgeslagen(fout);
        });
}

void MainWindowViewModel::OnHerstelVoltooid(Afgerond klaar)
{
    // Takes the same path as locking, so that the chart, list and caches from before the restore
    // do not stay in view.
    VergrendelEnHerlaad([this, klaar](std::exception_ptr fout) {
        if (fout) {
            d_.Logger->Fout("[Backup] Sidebar herladen na herstel mislukt", fout);
        } else {
            // Said for the screen shown now: it does not stay for what comes after (another
            // screen, a later restore that fails).
            ZetStatusVan(currentView(), QTekst(Teksten().BackupMeldingHersteld()));
            d_.Logger->Info("[Backup] Sidebar + chart-cache gereset na herstel (hot-swap)");
        }
        if (klaar) klaar(fout);
    });
}

// ---- The daily backup ------------------------------------------------------------------------------

void MainWindowViewModel::MaakDagelijkseBackupAlsNodig(AppSettingsService& instellingen, IBackupService& backup,
                                                       ISternwaldLogger& logger, DateTime lokaalNu, DateTime utcNu)
{
    // Two clocks are used: the local date decides whether today's backup is already recorded, UTC
    // decides how old the existing files are.
    const auto s = instellingen.Huidig();
    const BackupInstellingen b = s->Backup.value_or(BackupInstellingen{});
    if (!b.DagelijkseBackup) return;
    if (b.LaatsteDagelijkse) {
        const DateTime laatste = b.LaatsteDagelijkse->Date();
        if (laatste == lokaalNu.Date()) return;
        // A date after today means the clock was moved back: it does not hold the backup off.
        if (laatste > lokaalNu.Date())
            logger.Waarschuwing("[Backup] Datum van de laatste dagelijkse backup ligt in de toekomst; genegeerd");
    }
    try {
        // The window covers the last 24 hours, both ends included. With utcNu at 10:00 on the 5th,
        // a backup from 11:00 on the 4th is recent enough to stop here, one from 09:00 on the 4th
        // is not.
        const DateTime grens = utcNu.Add(TimeSpan::FromHours(-24));
        for (const BackupBestand& bestand : backup.LijstBackups()) {
            // Brought to UTC first, because comparing ticks only makes sense between times of the
            // same kind.
            const DateTime t =
                bestand.Tijdstip.Kind() == DateTimeKind::Utc ? bestand.Tijdstip : bestand.Tijdstip.ToUniversalTime();
            // A recent backup counts; one stamped after now (clock moved back) does not.
            if (t.Ticks() >= grens.Ticks() && t.Ticks() <= utcNu.Ticks()) return;
        }
    } catch (...) {
        // An unreadable list does not hold the backup off; the code goes on and makes one.
        logger.Waarschuwing("[Backup] Backup-lijst ophalen mislukt: " + FoutBericht(std::current_exception()));
    }
    try {
        // The day is marked only after the backup was made, so a failed attempt is tried again at
        // the next call. Old backups are cleared last, once the new one exists.
        backup.MaakBackup(BackupReden::Dagelijks);
        instellingen.MarkeerDagelijkseBackupGedaan(lokaalNu);
        backup.Opruimen();
    } catch (...) {
        const auto fout = std::current_exception();
        // The failure is logged and not passed on, so the caller carries on without a backup.
        logger.Waarschuwing("[Backup] Dagelijkse backup mislukt: " + ExportFoutSanering::TypeNaam(fout) + ": " +
                            FoutBericht(fout));
    }
}

} // namespace vdv
