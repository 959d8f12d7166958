/*
 * Loads a chart's notes on a worker, keeps them as row objects and carries the editor's input
 * through adding, changing and deleting them. Open gathers the services, reads the notes and the
 * birth chart proof in the background and builds the view model from the result. Writes go through
 * one task, schrijven_: the work part touches only the repository and a captured note or id, and
 * the completion updates the rows and the editor and ends in NaSchrijven. bewerkId_ decides
 * whether saving adds or updates. vraagOpen_, sluitNaSchrijven_ and gesloten_ keep a question, a
 * running write and leaving the screen in step.
 */
#include "desktop/notities/NotitiesViewModel.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/utilities/TekstOpmaak.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/diensten/ClipboardHelper.h"
#include "desktop/diensten/KaartTijdzoneBron.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/NotitieOpmaak.h"
#include "localization/astro/AstroTeksten.h"
#include "services/chart/GeboortekaartZoeker.h"

#include <QPointer>
#include <algorithm>
#include <string>

namespace vdv {

namespace {

// A title on one line without control and format characters, as the note's text shows none:
// a line break or a tab pasted into it becomes a space.
QString SchoneTitel(const QString& titel)
{
    // The swap to spaces comes first, so that words on either side of a break stay apart:
    // "Zon\nMaan" is "Zon Maan" by the time the stripping sees it. A "\r\n" pair gives two spaces,
    // as each character is replaced on its own.
    QString regel = titel;
    for (QChar& c : regel)
        if (c == u'\n' || c == u'\r' || c == u'\t') c = u' ';
    return QTekst(TekstOpmaak::VerwijderStuurtekens(StdTekst(regel)));
}

// Compared with a row's index in HerberekeKlapStatus: indexes 0 to 4 are open, 5 and up are
// closed.
constexpr int UitgeklaptAantal = 5;

bool IsBlanco(const QString& tekst)
{
    return tekst.trimmed().isEmpty();
}

// The pattern follows the current culture, so a text made here goes stale when the language or the
// time display changes and has to be made again.
QString MomentTekst(const Radix& kaart)
{
    return QTekst(KaartTijdzone::FormatteerKaartTijd(KaartTijdzoneBron::KaartMoment(kaart),
                                                     DatumOpmaak::DatumTijdPatroon(Cultuur::Huidig()), "HH:mm",
                                                     "  \u2022  ", " ", &Cultuur::Huidig()));
}

} // namespace

std::vector<std::shared_ptr<Notitie>> NotitiesViewModel::LeesNotities(INotitieRepository& repo, int radixId,
                                                                      std::stop_token ct)
{
    // Passes on the repository's order as it is. The open state by index and the insert at the
    // front in Opslaan both count on newest first.
    return repo.GetByRadix(radixId, ct);
}

NotitiesViewModel::Diensten NotitiesViewModel::Diensten::Uit(const ServiceContainer& diensten,
                                                             const BeveiligingsDiensten& beveiliging)
{
    // The logger is fetched with GeefAlsEr because it may be absent; the constructor then puts a
    // null logger in its place, so logger_ is used further on without a check.
    return {diensten.Geef<INotitieRepository>(), diensten.Geef<IRadixRepository>(), beveiliging.Orchestrator,
            diensten.GeefAlsEr<ISternwaldLogger>()};
}

void NotitiesViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt mislukt)
{
    // Carries the worker's results to the callback that builds the view model. Geboorte stays null
    // when the chart is itself a birth chart, when the person has none, or when access is refused.
    struct Gelezen {
        std::vector<std::shared_ptr<Notitie>> Notities;
        Bewijs Geboorte;
    };
    const Diensten d = Diensten::Uit(o.Diensten, o.Beveiliging);
    // Filled from the opening before the background step starts, so the worker needs only d and
    // kaart and leaves the cache and the window alone.
    Argumenten a;
    a.Thema = o.Kaart;
    a.Repo = d.Notities;
    a.OnClose = o.Terug;
    if (const auto& naam = o.Cache.ActievePersoonNaam()) a.PersoonNaam = QTekst(*naam);
    if (const auto chart = o.Cache.ActieveWiel()) a.RenderData = chart->RenderData;
    a.DisplaySettings = std::make_shared<const ChartDisplaySettings>(o.Venster.WielWeergave());
    a.Logger = d.Logger;
    const std::shared_ptr<Radix> kaart = o.Kaart->Kaart();
    o.Stappen.Voer<Gelezen>(
        [d, kaart](std::stop_token ct) {
            Gelezen g;
            g.Notities = LeesNotities(*d.Notities, kaart->Id, ct);
            if (kaart->Type != ChartType::Geboortekaart) {
                // The same person's folder: nothing more to unlock.
                if (const auto r = GeboortekaartZoeker::EersteVan(*d.Kaarten, kaart->PersoonId, ct))
                    g.Geboorte = d.Orchestrator->VraagKaartToegang(r, ct);
            }
            return g;
        },
        [a, &uitvoerder = o.Uitvoerder, &dialogen = o.Dialogen, gebouwd,
         wiel = o.Diensten.GeefAlsEr<WielOmgevingPerTaal>()](Gelezen g) mutable {
            a.PersoonGeboorteRadix = std::move(g.Geboorte);
            auto vm = MaakScherm<NotitiesViewModel>(std::move(a), g.Notities, uitvoerder, dialogen);
            vm->VolgWielOmgeving(std::move(wiel));
            // Taken while vm still holds the screen; the next statement moves vm away.
            const QString titel = vm->SchermTitel();
            gebouwd(SchermMetTitel{std::move(vm), titel});
        },
        mislukt);
}

NotitiesViewModel::NotitiesViewModel(Argumenten a, const std::vector<std::shared_ptr<Notitie>>& notities,
                                     ITaakUitvoerder& uitvoerder, IDialogHost& dialogen, IKlembord* klembord,
                                     QObject* ouder)
    : WielViewModel(ouder), repo_(std::move(a.Repo)), onClose_(std::move(a.OnClose)), thema_(std::move(a.Thema)),
      persoonGeboorteRadix_(std::move(a.PersoonGeboorteRadix)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), dialogen_(dialogen), klembord_(klembord),
      schrijven_(uitvoerder), wielData_(std::move(a.RenderData)), displaySettings_(std::move(a.DisplaySettings))
{
    // A missing proof and a proof without a chart both end as a null kaart_, so one check covers
    // the two. It reads thema_ because a.Thema was moved from in the initialiser list.
    kaart_ = thema_ ? thema_->Kaart() : nullptr;
    if (!kaart_) throw ArgumentNullFout("thema");
    if (!repo_) throw ArgumentNullFout("repo");
    if (!displaySettings_) displaySettings_ = std::make_shared<const ChartDisplaySettings>();
    // PersoonNaam is the one member of a that the initialiser list did not move. Without a name
    // the chart's own label stands in.
    naam_ = a.PersoonNaam ? *a.PersoonNaam : QTekst(kaart_->Label);
    // Settled once, as the properties are constant. A transit-like chart without a birth proof
    // shows just its own date; with a proof it shows both; a birth chart shows only the birth
    // date.
    toonGeboortedatum_ = kaart_->Type == ChartType::Geboortekaart || persoonGeboorteRadix_ != nullptr;
    toonHoroscoopDatum_ = kaart_->Type != ChartType::Geboortekaart;
    BerekenMomentTeksten();
    horoscooptype_ = QTekst(AstroTeksten::ChartTypeNaam(kaart_->Type));

    for (const auto& n : notities) {
        // The view model owns the rows as their QObject parent; notities_ holds plain pointers.
        // Null entries are dropped here, so loops over notities_ can dereference without a check.
        if (n) notities_.push_back(new NotitieRegelVm(*n, this));
    }
    HerberekeKlapStatus();
    lijst_ = new ObjectLijst(this);
    lijst_->Vervang(notities_);

    // The callback uses opslaan_ and verwijderen_, which are made just below. That holds because
    // nothing in the constructor starts a write.
    schrijven_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        opslaan_->VerversKanUitvoeren();
        verwijderen_->VerversKanUitvoeren();
    });

    opslaan_ = new Command([this](const QVariant&) { Opslaan(); }, [this] { return KanOpslaan(); }, this);
    bewerkLaden_ = new Command([this](const QVariant& p) { BewerkLaden(AlsRegel(p)); }, this);
    annuleerBewerken_ = new Command([this](const QVariant&) { AnnuleerBewerken(); }, this);
    kopieer_ = new Command([this](const QVariant& p) { Kopieer(AlsRegel(p)); }, this);
    // Saving and deleting wait for a running write; loading, copying and going back stay available
    // during it.
    verwijderen_ = new Command([this](const QVariant& p) { Verwijderen(AlsRegel(p)); },
                               [this] { return !schrijven_.IsBezig(); }, this);
    terug_ = new Command([this](const QVariant&) { Sluiten(); }, this);
}

NotitiesViewModel::~NotitiesViewModel() = default;

// ---- Texts ---------------------------------------------------------------------------

QString NotitiesViewModel::SchermTitel() const
{
    return QTekst(Teksten().MenuNotities()) + QStringLiteral(" \u2014 ") + naam_;
}

QString NotitiesViewModel::OpslaanKnopTekst() const
{
    return QTekst(IsBewerkModus() ? Teksten().NotitieOpslaan() : Teksten().NotitieToevoegen());
}

// A birth chart's own moment is the birth date and leaves the horoscope date empty. For another
// chart its moment is the horoscope date, and the birth date comes from the proof or stays empty.
// Nothing is emitted here: once the texts are bound, the caller has to send kopTekstenChanged.
void NotitiesViewModel::BerekenMomentTeksten()
{
    const QString eigen = MomentTekst(*kaart_);
    if (kaart_->Type == ChartType::Geboortekaart) {
        geboortedatum_ = eigen;
        horoscoopDatum_.clear();
    } else {
        horoscoopDatum_ = eigen;
        const auto geboorte = persoonGeboorteRadix_ ? persoonGeboorteRadix_->Kaart() : nullptr;
        geboortedatum_ = geboorte ? MomentTekst(*geboorte) : QString();
    }
}

// Rebuilds the texts that are kept as strings. The screen title and the save caption are composed
// when read, so for them the signal alone is enough.
void NotitiesViewModel::OnLanguageChanged()
{
    horoscooptype_ = QTekst(AstroTeksten::ChartTypeNaam(kaart_->Type));
    for (auto* r : notities_) r->HerlaadStrings();
    emit bewerkIdChanged(); // the save button's caption
    emit schermTitelChanged();
    emit kopTekstenChanged();
}

void NotitiesViewModel::OnTijdWeergaveChanged()
{
    OnLanguageChanged();
    // The shared refresh above does not touch the dates, so they are rebuilt here and
    // kopTekstenChanged is sent once more for bindings to read the new values.
    BerekenMomentTeksten();
    emit kopTekstenChanged();
}

// ---- Editor --------------------------------------------------------------------------

void NotitiesViewModel::SetEditorTekst(const QString& tekst)
{
    if (tekst == editorTekst_) return;
    editorTekst_ = tekst;
    emit editorTekstChanged();
    opslaan_->VerversKanUitvoeren();
}

void NotitiesViewModel::SetEditorTitel(const QString& titel)
{
    const QString schoon = SchoneTitel(titel);
    if (schoon == editorTitel_) {
        // A title typed or pasted with what it may not hold shows as it is kept.
        if (schoon != titel) emit editorTitelChanged();
        return;
    }
    // KanOpslaan looks only at the text, so a new title needs no refresh of the save command,
    // unlike SetEditorTekst.
    editorTitel_ = schoon;
    emit editorTitelChanged();
}

void NotitiesViewModel::ZetBewerkId(std::optional<int> id)
{
    if (id == bewerkId_) return;
    bewerkId_ = id;
    emit bewerkIdChanged();
}

void NotitiesViewModel::ResetEditor()
{
    SetEditorTekst(QString());
    SetEditorTitel(QString());
    // Last, so that whoever hears bewerkIdChanged finds the editor already empty.
    ZetBewerkId(std::nullopt);
}

bool NotitiesViewModel::KanOpslaan() const
{
    // The markup is reduced to plain text before the test, so style marks around nothing but
    // spaces do not make a note.
    return !schrijven_.IsBezig() && !IsBlanco(NotitieOpmaak::NaarPlatteTekst(editorTekst_));
}

bool NotitiesViewModel::HeeftConceptDieVerlorenGaat(const NotitieRegelVm* doel) const
{
    // In adding mode bewerkId_ is empty and equals no id, so any text or title then counts as
    // input that would be lost.
    if (doel != nullptr && bewerkId_ == doel->Id()) return false;
    return !IsBlanco(NotitieOpmaak::NaarPlatteTekst(editorTekst_)) || !IsBlanco(editorTitel_);
}

bool NotitiesViewModel::HeeftOnopgeslagenInvoer() const
{
    if (bewerkId_) {
        const auto* regel = ZoekRegel(*bewerkId_);
        if (regel == nullptr) return false;
        // The row holds the last version known to be stored. Its title passes through SchoneTitel
        // because SetEditorTitel did the same on loading; otherwise a stored title with a tab in
        // it would count as changed without any edit.
        return editorTekst_.trimmed() != regel->Markup() || editorTitel_.trimmed() != SchoneTitel(regel->Titel());
    }
    return HeeftConceptDieVerlorenGaat(nullptr);
}

// ---- Rows ----------------------------------------------------------------------------

void NotitiesViewModel::ToonRijen()
{
    // Needed after each change to notities_, since the list on screen is handed its rows here and
    // does not follow the vector by itself.
    lijst_->Vervang(notities_);
    emit notitiesChanged();
}

NotitieRegelVm* NotitiesViewModel::ZoekRegel(int id) const
{
    const auto it = std::find_if(notities_.begin(), notities_.end(), [id](auto* r) { return r->Id() == id; });
    return it == notities_.end() ? nullptr : *it;
}

NotitieRegelVm* NotitiesViewModel::AlsRegel(const QVariant& parameter)
{
    // A parameter that is not a row gives nullptr, which BewerkLaden, Kopieer and Verwijderen turn
    // away at their start.
    return qobject_cast<NotitieRegelVm*>(parameter.value<QObject*>());
}

void NotitiesViewModel::HerberekeKlapStatus()
{
    // Sets the state by position, also for rows opened or closed by hand. With five rows, a new
    // one at index 0 pushes the old fifth to index 5, which closes it.
    for (std::size_t i = 0; i < notities_.size(); ++i) notities_[i]->SetIsUitgeklapt(i < UitgeklaptAantal);
}

// ---- Commands ------------------------------------------------------------------------

void NotitiesViewModel::Opslaan()
{
    const QString markup = editorTekst_.trimmed();
    // Tested here as well as in the command, because Opslaan is public and can be called without
    // it.
    if (schrijven_.IsBezig() || IsBlanco(NotitieOpmaak::NaarPlatteTekst(markup))) return;
    const int radixId = kaart_->Id;

    // Holds all that is written, taken from the editor before the start, so typing during the
    // write does not alter what is stored.
    auto notitie = std::make_shared<Notitie>();
    notitie->RadixId = radixId;
    notitie->Tekst = StdTekst(markup);
    notitie->Titel = StdTekst(editorTitel_.trimmed());

    // The write gets no stop token: once started it completes, whatever the screen does.
    if (bewerkId_) {
        auto* regel = ZoekRegel(*bewerkId_);
        if (regel == nullptr) {
            ResetEditor();
            return;
        }
        notitie->Id = regel->Id();
        // This is a fresh Notitie, so the creation date has to be carried over from the row;
        // Werkbij later takes over the same object.
        notitie->AangemaaktOp = regel->AangemaaktOp();
        notitie->LaatstGewijzigdOp = DateTime::UtcNow();
        ZetFoutmelding(std::nullopt);
        // The work captures the repository and the note as shared pointers and not the screen, so
        // it does not lean on the view model while it runs. Only the completions use it.
        schrijven_.Start([repo = repo_, notitie](std::stop_token) { repo->Update(*notitie); },
                         [this, notitie, radixId] {
                             // Looked up again by id, as the row or the editor may have changed
                             // while the write ran. The editor is emptied only if it still holds
                             // this note.
                             if (auto* r = ZoekRegel(notitie->Id)) r->Werkbij(*notitie);
                             logger_->Info("[Notities] Bewerkt id=" + std::to_string(notitie->Id) +
                                           " radixId=" + std::to_string(radixId));
                             if (bewerkId_ == notitie->Id) ResetEditor();
                             NaSchrijven();
                         },
                         [this](std::exception_ptr fout) {
                             // The editor keeps its input after a failure, so the user can save
                             // again.
                             MeldFout(*logger_, "[Notities] Bewerken mislukt", fout);
                             NaSchrijven();
                         });
        return;
    }

    notitie->AangemaaktOp = DateTime::UtcNow();
    ZetFoutmelding(std::nullopt);
    schrijven_.Start<std::shared_ptr<Notitie>>(
        [repo = repo_, notitie](std::stop_token) { return repo->Add(notitie); },
        [this, radixId](std::shared_ptr<Notitie> opgeslagen) {
            if (opgeslagen) {
                // At the front, which keeps newest first without reading the notes again. The open
                // state is set before ToonRijen, so the list gets rows that are already right.
                notities_.insert(notities_.begin(), new NotitieRegelVm(*opgeslagen, this));
                HerberekeKlapStatus();
                ToonRijen();
                logger_->Info("[Notities] Toegevoegd id=" + std::to_string(opgeslagen->Id) +
                              " radixId=" + std::to_string(radixId));
            }
            // Only the note that was written leaves the editor; a new note started while it
            // was being written stays.
            if (!bewerkId_) ResetEditor();
            NaSchrijven();
        },
        [this](std::exception_ptr fout) {
            MeldFout(*logger_, "[Notities] Toevoegen mislukt", fout);
            NaSchrijven();
        });
}

void NotitiesViewModel::BewerkLaden(NotitieRegelVm* regel)
{
    if (regel == nullptr || vraagOpen_) return;
    // A delete that was already running can finish while the question is open and take this row
    // with it. The pointer then turns null and laad does nothing.
    QPointer<NotitieRegelVm> doel(regel);
    auto laad = [this, doel] {
        if (doel == nullptr) return;
        SetEditorTekst(doel->Markup());
        SetEditorTitel(doel->Titel());
        ZetBewerkId(doel->Id());
    };
    if (!HeeftConceptDieVerlorenGaat(regel)) {
        laad();
        return;
    }
    // Without a window to ask over, the note loads without the question.
    Vraag(QTekst(Teksten().BevestigNotitieInvoerVerwerpen()), [laad](bool ja, bool gevraagd) {
        if (ja || !gevraagd) laad();
    });
}

void NotitiesViewModel::Kopieer(NotitieRegelVm* regel)
{
    if (regel == nullptr) return;
    ClipboardHelper::SetText(
        NotitieOpmaak::NaarPlatteTekst(regel->Markup()), [](bool) {}, {},
        klembord_ != nullptr ? klembord_ : ClipboardHelper::Get());
}

void NotitiesViewModel::Verwijderen(NotitieRegelVm* regel)
{
    if (regel == nullptr || vraagOpen_ || schrijven_.IsBezig()) return;
    // Only the id goes along into the callbacks, which look the row up as it is by then.
    const int id = regel->Id();
    Vraag(QTekst(Teksten().BevestigNotitieVerwijderen()), [this, id](bool ja, bool) {
        // Asked a second time because Opslaan does not look at vraagOpen_: a save may have started
        // while the question was open, and the deletion is then dropped.
        if (!ja || schrijven_.IsBezig()) return;
        const int radixId = kaart_->Id;
        ZetFoutmelding(std::nullopt);
        schrijven_.Start([repo = repo_, id](std::stop_token) { repo->Delete(id); },
                         [this, id, radixId] {
                             if (auto* r = ZoekRegel(id)) {
                                 notities_.erase(std::find(notities_.begin(), notities_.end(), r));
                                 HerberekeKlapStatus();
                                 ToonRijen();
                                 // Only after the row has left notities_ and the list. deleteLater
                                 // puts its destruction off to the event loop, so code still busy
                                 // with it now does not meet a dead object.
                                 r->deleteLater();
                             }
                             if (bewerkId_ == id) ResetEditor();
                             logger_->Info("[Notities] Verwijderd id=" + std::to_string(id) +
                                           " radixId=" + std::to_string(radixId));
                             NaSchrijven();
                         },
                         [this](std::exception_ptr fout) {
                             MeldFout(*logger_, "[Notities] Verwijderen mislukt", fout);
                             NaSchrijven();
                         });
    });
}

void NotitiesViewModel::Sluiten()
{
    if (gesloten_ || vraagOpen_) return;
    if (schrijven_.IsBezig()) {
        // Leave once the write is through; a failed write leaves its input in the editor,
        // and the question below then applies to it.
        sluitNaSchrijven_ = true;
        return;
    }
    auto verlaat = [this] {
        // Set before onClose_ runs, so that HeeftIngevoerdeGegevens answers no and the main window
        // does not ask again, and a second Sluiten returns at once.
        gesloten_ = true;
        if (onClose_) onClose_();
    };
    if (!HeeftOnopgeslagenInvoer()) {
        verlaat();
        return;
    }
    Vraag(QTekst(Teksten().BevestigNotitieInvoerVerwerpen()), [verlaat](bool ja, bool gevraagd) {
        if (ja || !gevraagd) verlaat();
    });
}

void NotitiesViewModel::NaSchrijven()
{
    if (!sluitNaSchrijven_) return;
    // Cleared before Sluiten, which decides afresh. This relies on schrijven_ no longer being busy
    // when its completions run; otherwise Sluiten would only set the flag again and wait.
    sluitNaSchrijven_ = false;
    Sluiten();
}

void NotitiesViewModel::Vraag(QString vraag, std::function<void(bool, bool)> verder)
{
    // Set before the dialog is called: should the answer come within that call, setting it
    // afterwards would leave it true and block loading, deleting and leaving.
    vraagOpen_ = true;
    BevestigDialogViewModel::Vraag(dialogen_, std::move(vraag), this,
                                   [this, verder = std::move(verder)](bool ja, bool gevraagd) {
                                       // Cleared before verder, so that the follow-up starts with
                                       // no question open and may ask another.
                                       vraagOpen_ = false;
                                       verder(ja, gevraagd);
                                   });
}

} // namespace vdv
