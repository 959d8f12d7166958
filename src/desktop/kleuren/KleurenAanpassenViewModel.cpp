/*
 * Lets the user select, copy, rename, delete and recolour schemes in a working list, and writes
 * the user's own ones to the settings in one update. The constructor fills that list, picks the
 * scheme to start with and thereby builds the colour rows. A row's functions look up geselecteerd_
 * at each call instead of holding a scheme, so they may run only while one is selected. Answers
 * from dialogs arrive later through callbacks that first test the levend_ token. Opslaan copies
 * the list before its background task starts, so editing can go on meanwhile.
 */
#include "desktop/kleuren/KleurenAanpassenViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Enum.h"
#include "core/base/Fouten.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/enums/Zodiac.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/settings/AppSettings.h"
#include "core/text/Unicode.h"
#include "desktop/dialogen/BerichtDialogViewModel.h"
#include "desktop/dialogen/BevestigDialogViewModel.h"
#include "desktop/dialogen/NaamDialogViewModel.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/Scherm.h"
#include "desktop/kleuren/KleurRij.h"
#include "desktop/weergave/KleurenSchemaItem.h"
#include "localization/astro/AstroTeksten.h"
#include "services/settings/AppSettingsService.h"

#include <algorithm>
#include <array>

namespace vdv {

namespace {

// The order of the planet rows. The first place has a meaning: pasToe_ takes the colour of row 0
// and gives it to the others. Each point must have a name, because BouwRijen dereferences
// NaamVan(punt) to get the map key.
constexpr std::array planeetVolgorde{AstroPoint::Zon,
                                     AstroPoint::Maan,
                                     AstroPoint::Mercurius,
                                     AstroPoint::Venus,
                                     AstroPoint::Mars,
                                     AstroPoint::Jupiter,
                                     AstroPoint::Saturnus,
                                     AstroPoint::Uranus,
                                     AstroPoint::Neptunus,
                                     AstroPoint::Pluto,
                                     AstroPoint::Knoop,
                                     AstroPoint::Chiron,
                                     AstroPoint::ZwarteMaanGemiddeld};

// The order of the aspect rows. No place has a special meaning here, but each type needs a name
// for NaamVan, as with the planets.
constexpr std::array aspectVolgorde{AspectType::Conjunctie, AspectType::Sextiel,      AspectType::Kwadrant,
                                    AspectType::Trigon,     AspectType::Quincunx,     AspectType::Oppositie,
                                    AspectType::Vigintiel,  AspectType::SemiSextiel,  AspectType::Deciel,
                                    AspectType::Noviel,     AspectType::SemiKwadrant, AspectType::Septiel,
                                    AspectType::Quintiel,   AspectType::Tredeciel,    AspectType::SesquiKwadrant,
                                    AspectType::BiQuintiel, AspectType::Antiscion,    AspectType::ContraAntiscion};

// What a point or aspect without an entry of its own is drawn in.
constexpr const char* planeetZonderKleur = "#FFFFFF";
constexpr const char* aspectZonderKleur = "#AAAAAA";

// Compares in upper case, so "Rood" and "rood" are the same name. The duplicate check and the
// search for the active scheme both use this; if the check were stricter than the search, two
// schemes could answer to one active name.
bool ZelfdeNaam(std::string_view a, std::string_view b)
{
    return NaarHoofdletters(a) == NaarHoofdletters(b);
}

} // namespace

// ---- One scheme of the list --------------------------------------------------------------------

KleurenSchemaRij::KleurenSchemaRij(std::shared_ptr<ColorScheme> schema, QObject* ouder)
    : QObject(ouder), schema_(std::move(schema))
{
}

// Resolved at each call and not cached, so after a rename or a language change it is enough to
// emit naamChanged.
QString KleurenSchemaRij::naam() const
{
    return KleurenSchemaItem::ResolveerLabel(*schema_, LocalizedViewModel::Teksten());
}

// ---- Opening -------------------------------------------------------------------------------------

KleurenAanpassenViewModel::Diensten KleurenAanpassenViewModel::Diensten::Uit(const ServiceContainer& diensten)
{
    return {diensten.Geef<AppSettingsService>(), diensten.GeefAlsEr<ISternwaldLogger>()};
}

void KleurenAanpassenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten);
    // The callbacks below keep this plain pointer and not the opening itself, so the dialog host
    // must outlive the view model's use of them.
    IDialogHost* host = &o.Dialogen;
    Argumenten a;
    a.Instellingen = d.Instellingen;
    a.Terug = o.Terug;
    a.Logger = d.Logger;
    a.Naam = [host](const QString& begin, NaamCheck check, std::function<void(std::optional<QString>)> antwoord) {
        auto dialoog = std::make_shared<NaamDialogViewModel>(begin, std::move(check));
        // The closing callback holds the dialog as well, so its result can still be read when the
        // host calls back.
        host->Toon(dialoog, [dialoog, antwoord = std::move(antwoord)] { antwoord(dialoog->Resultaat()); });
    };
    a.Vraag = [host](const QString& vraag, std::function<void(bool)> antwoord) {
        auto dialoog = std::make_shared<BevestigDialogViewModel>(vraag);
        host->Toon(dialoog, [dialoog, antwoord = std::move(antwoord)] { antwoord(dialoog->Bevestigd()); });
    };
    a.Bericht = [host](const QString& tekst) { host->Toon(std::make_shared<BerichtDialogViewModel>(tekst), {}); };
    auto vm = MaakScherm<KleurenAanpassenViewModel>(std::move(a), o.Uitvoerder);
    // Fetched before the braces below, where vm is moved from first and could no longer be asked
    // for its title.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

// ---- Construction ------------------------------------------------------------------------------

KleurenAanpassenViewModel::KleurenAanpassenViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocalizedViewModel(ouder), instellingen_(std::move(a.Instellingen)), terugActie_(std::move(a.Terug)),
      vraagNaam_(std::move(a.Naam)), bevestig_(std::move(a.Vraag)), meld_(std::move(a.Bericht)),
      logger_(NullSternwaldLogger::OfNull(std::move(a.Logger))), opslaan_(uitvoerder)
{
    // Tested before VulSchemas, which dereferences the service without a check of its own.
    if (!instellingen_) throw ArgumentNullFout("instellingen");
    // The conditions of rename, delete and save include IsBezig(), so they must be evaluated again
    // whenever a save starts or ends.
    opslaan_.ZetBezigGewijzigd([this](bool) {
        emit isBezigChanged();
        VerversCommandos();
    });

    // The commands come first, so that the refresh at the end of Selecteer finds them. VulSchemas
    // only returns the scheme to start with; Selecteer makes it the selection and builds the rows.
    MaakCommandos();
    Selecteer(VulSchemas());
}

void KleurenAanpassenViewModel::MaakCommandos()
{
    nieuw_ = new Command(
        [this](const QVariant&) {
            if (!vraagNaam_) return;
            // The answer may come after this object is gone. The token expires in Dispose and in
            // the destructor, and the callback tests it before touching a member.
            std::weak_ptr<bool> levend = levend_;
            vraagNaam_(
                {}, [this](const QString& naam) { return NaamFout(naam, nullptr); },
                [this, levend](std::optional<QString> naam) {
                    if (!levend.lock() || !naam || naam->trimmed().isEmpty()) return;
                    try {
                        if (auto fout = MaakNieuwSchema(*naam); fout && meld_) meld_(*fout);
                    } catch (...) {
                        // Logged here, so that an error does not travel on into the dialog that
                        // delivers the answer.
                        logger_->Fout("[Kleuren] NieuwSchema mislukt", std::current_exception());
                    }
                });
        },
        this);
    hernoem_ = new Command(
        [this](const QVariant&) {
            // Bewerkbaar() also guarantees that geselecteerd_ is not null, which the lines below
            // rely on.
            if (!vraagNaam_ || !Bewerkbaar()) return;
            std::weak_ptr<bool> levend = levend_;
            // Lets NaamFout pass over the scheme itself, so that "rood" can become "Rood". The
            // pointer is only compared, never dereferenced.
            const ColorScheme* zelf = geselecteerd_.get();
            vraagNaam_(
                QTekst(geselecteerd_->Name), [this, zelf](const QString& naam) { return NaamFout(naam, zelf); },
                [this, levend](std::optional<QString> naam) {
                    if (!levend.lock() || !naam || naam->trimmed().isEmpty()) return;
                    try {
                        if (auto fout = HernoemSchema(*naam); fout && meld_) meld_(*fout);
                    } catch (...) {
                        logger_->Fout("[Kleuren] HernoemSchema mislukt", std::current_exception());
                    }
                });
        },
        [this] { return Bewerkbaar() && !IsBezig(); }, this);
    verwijder_ = new Command(
        [this](const QVariant&) {
            if (!bevestig_ || !Bewerkbaar()) return;
            std::weak_ptr<bool> levend = levend_;
            // Held weakly, so an open question does not keep a removed scheme alive. If the scheme
            // has gone and nothing is selected, both sides of the comparison are null, and
            // VerwijderSchema then returns at once.
            std::weak_ptr<ColorScheme> gevraagd = geselecteerd_;
            const QString vraag = QTekst(Teksten().BevestigSchemaVerwijderen())
                                      .replace(QStringLiteral("{0}"), QTekst(geselecteerd_->Name));
            bevestig_(vraag, [this, levend, gevraagd](bool ja) {
                // The answer is for the scheme that was asked about.
                if (!ja || !levend.lock() || gevraagd.lock() != geselecteerd_) return;
                try {
                    VerwijderSchema();
                } catch (...) {
                    logger_->Fout("[Kleuren] VerwijderSchema mislukt", std::current_exception());
                }
            });
        },
        [this] { return Bewerkbaar() && !IsBezig(); }, this);
    pasToe_ = new Command(
        [this](const QVariant&) {
            if (!Bewerkbaar() || planeten_.IsLeeg()) return;
            // The stored colour and not the entry text, so a half-typed "#12" in the first row is
            // not spread. With "#FFCC00" stored there, all thirteen rows receive it through
            // setInvoer as if typed, the first row included, which also restores its entry.
            const QString zon = planeten_.Op<KleurRij>(0)->hexWaarde();
            for (KleurRij* rij : planeten_.Als<KleurRij>()) rij->setInvoer(zon);
        },
        [this] { return Bewerkbaar(); }, this);
    opslaanCommand_ =
        new Command([this](const QVariant&) { Opslaan(); }, [this] { return KanOpslaan() && !IsBezig(); }, this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (terugActie_) terugActie_();
        },
        this);
}

std::shared_ptr<ColorScheme> KleurenAanpassenViewModel::VulSchemas()
{
    // The list: the built-in schemes but the print scheme, then the user's own as copies.
    const std::string afdrukken = ColorScheme::Print().Name;
    std::vector<QObject*> items;
    for (const auto& schema : AppSettings::IngebouwdeSchemas()) {
        if (!schema || schema->Name == afdrukken) continue;
        // Bewerkbaar and Opslaan go by this flag alone: a marked scheme cannot be renamed or
        // deleted and is left out of the save.
        schema->IsIngebouwd = true;
        schemaRijen_.push_back(new KleurenSchemaRij(schema, this));
    }
    const auto huidig = instellingen_->Huidig();
    if (huidig->KleurenSchemas) {
        for (const auto& eigen : *huidig->KleurenSchemas) {
            if (!eigen) continue;
            // A clone, so that edits do not reach the settings object before Opslaan runs. The
            // flag is cleared explicitly because it decides whether the scheme is saved again.
            auto kopie = std::make_shared<ColorScheme>(eigen->Clone());
            kopie->IsIngebouwd = false;
            schemaRijen_.push_back(new KleurenSchemaRij(std::move(kopie), this));
        }
    }
    // The view's list gets the same order as schemaRijen_. GeselecteerdeIndex counts in
    // schemaRijen_, so the two must stay in step at each addition and removal.
    for (KleurenSchemaRij* rij : schemaRijen_) items.push_back(rij);
    schemas_.Vervang(items);

    // The scheme the wheel draws with: the one named active, else the wheel's own colours,
    // else the element scheme (AppSettings::HuidigSchema; a fresh install names none and
    // draws in the element colours).
    const auto zoek = [this](const std::string& naam) -> std::shared_ptr<ColorScheme> {
        for (KleurenSchemaRij* rij : schemaRijen_)
            if (ZelfdeNaam(rij->Schema()->Name, naam)) return rij->Schema();
        return nullptr;
    };
    // Names to try, in order of preference. If the active name is "Mijn Rood" and no listed scheme
    // has it, the search goes on with the wheel's colours and then the element scheme. The
    // built-in schemes stand first in the list, so one of them wins over a user's scheme of the
    // same name.
    std::vector<std::string> namen;
    if (huidig->ActiefSchemaNaam) namen.push_back(*huidig->ActiefSchemaNaam);
    if (huidig->WielWeergave && huidig->WielWeergave->Colors) namen.push_back(huidig->WielWeergave->Colors->Name);
    namen.push_back(ColorScheme::ElementColors().Name);
    for (const std::string& naam : namen)
        if (auto schema = zoek(naam)) return schema;
    // Null only for an empty list; Selecteer then has nothing to do and no rows are built.
    return schemaRijen_.empty() ? nullptr : schemaRijen_.front()->Schema();
}

KleurenAanpassenViewModel::~KleurenAanpassenViewModel()
{
    // Also needed without a prior Dispose: late answers must find the token expired before the
    // other members are destroyed.
    levend_.reset();
}

void KleurenAanpassenViewModel::Dispose(bool disposing)
{
    if (disposing) {
        // From here on a dialog that is still open gets no effect from its answer.
        levend_.reset();
        opslaan_.Annuleer();
    }
    LocalizedViewModel::Dispose(disposing);
}

// ---- Selection and rows ------------------------------------------------------------------------

QString KleurenAanpassenViewModel::SchermTitel() const
{
    return QTekst(Teksten().TitelKleurenAanpassen());
}

std::vector<std::shared_ptr<ColorScheme>> KleurenAanpassenViewModel::SchemaLijst() const
{
    std::vector<std::shared_ptr<ColorScheme>> uit;
    for (const KleurenSchemaRij* rij : schemaRijen_) uit.push_back(rij->Schema());
    return uit;
}

int KleurenAanpassenViewModel::GeselecteerdeIndex() const
{
    // Compares the objects and not the names, so a rename does not disturb the selection.
    for (std::size_t i = 0; i < schemaRijen_.size(); ++i)
        if (schemaRijen_[i]->Schema() == geselecteerd_) return static_cast<int>(i);
    return -1;
}

void KleurenAanpassenViewModel::SetGeselecteerdeIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(schemaRijen_.size())) {
        Selecteer(nullptr);
        return;
    }
    Selecteer(schemaRijen_[static_cast<std::size_t>(index)]->Schema());
}

void KleurenAanpassenViewModel::Selecteer(std::shared_ptr<ColorScheme> schema)
{
    // Selecting the current scheme again does nothing, unless its rows have not been built yet.
    if (schema == geselecteerd_ && (schema == nullptr || !rijen_.empty())) return;
    // Must precede the rows: Vernieuw reads through geselecteerd_, and would show the previous
    // scheme's colours otherwise. Existing rows are kept and only refreshed; they are built for a
    // first selection and cleared by BouwRijen when there is none.
    geselecteerd_ = std::move(schema);
    if (!geselecteerd_ || rijen_.empty())
        BouwRijen();
    else
        for (KleurRij* rij : rijen_) rij->Vernieuw();
    emit selectieChanged();
    VerversCommandos();
}

void KleurenAanpassenViewModel::VerversCommandos()
{
    // The new and back commands have no condition and are not listed. The null test allows a call
    // before MaakCommandos has run.
    for (Command* c : {hernoem_, verwijder_, opslaanCommand_, pasToe_})
        if (c) c->VerversKanUitvoeren();
}

void KleurenAanpassenViewModel::WisRijen()
{
    // The view's lists are emptied before the rows go, so they do not keep pointers to deleted
    // rows. deleteLater waits for the event loop, because a row may still be in use by the call
    // that led here.
    for (ObjectLijst* lijst : {&structuur_, &assen_, &elementen_, &tekens_, &planeten_, &aspecten_}) lijst->Wis();
    for (KleurRij* rij : rijen_) rij->deleteLater();
    rijen_.clear();
}

// Called after HouseStroke (huisrand true) or AscMcStroke (false) was written. If AscMcStroke
// changes while only McIcKleur is set, row 0 is refreshed and row 1 keeps its own colour.
void KleurenAanpassenViewModel::VernieuwTerugvallers(bool huisrand)
{
    // The axes that have no colour of their own show the one they fall back to.
    if (assen_.Grootte() < 4 || !geselecteerd_) return;
    const ColorScheme& s = *geselecteerd_;
    // The numbers are the places in assen_ as BouwRijen fills it; a change of order there must be
    // made here too.
    if (huisrand) {
        if (!s.KreeftSteenbokLijnKleur) assen_.Op<KleurRij>(2)->Vernieuw();
        if (!s.RamWeegschaalLijnKleur) assen_.Op<KleurRij>(3)->Vernieuw();
    } else {
        if (!s.AscDscKleur) assen_.Op<KleurRij>(0)->Vernieuw();
        if (!s.McIcKleur) assen_.Op<KleurRij>(1)->Vernieuw();
    }
}

// Each row goes through here to get into rijen_, where Selecteer and WisRijen find it. The
// KleurRij constructor calls lees at once, so a scheme must already be selected.
KleurRij* KleurenAanpassenViewModel::MaakRij(std::string_view label, std::function<std::string()> lees,
                                             std::function<void(const std::optional<std::string>&)> schrijf,
                                             bool leegWist)
{
    auto* r = new KleurRij(QTekst(label), std::move(lees), std::move(schrijf), leegWist, this);
    rijen_.push_back(r);
    return r;
}

KleurRij* KleurenAanpassenViewModel::VasteRij(std::string_view label, std::string ColorScheme::*lid,
                                              std::function<void()> daarna)
{
    // Looks up the selection at each call, which is why one row can serve every scheme that is
    // selected later.
    const auto s = [this]() -> ColorScheme& { return *geselecteerd_; };
    return MaakRij(
        label, [s, lid] { return s().*lid; },
        [s, lid, daarna](const std::optional<std::string>& k) {
            // A fixed colour cannot be removed, so a call without a value changes nothing.
            if (!k) return;
            s().*lid = *k;
            // After the assignment, so that the rows refreshed by it read the new colour.
            if (daarna) daarna();
        });
}

// Reads and writes different things: it shows the effective colour but sets the scheme's own
// member. Until the user enters a colour the row follows its fallback; afterwards it shows the
// colour entered, and a blank entry does not undo that.
KleurRij* KleurenAanpassenViewModel::OptioneleRij(std::string_view label, std::optional<std::string> ColorScheme::*lid,
                                                  const std::string& (ColorScheme::*effectief)() const)
{
    const auto s = [this]() -> ColorScheme& { return *geselecteerd_; };
    return MaakRij(
        label, [s, effectief] { return (s().*effectief)(); },
        [s, lid](const std::optional<std::string>& k) {
            if (k) s().*lid = *k;
        });
}

// The functions keep the pointer `zonder` itself, so it must outlive the rows, as the string
// constants above do. The map is changed only by a write: showing the default does not add an
// entry.
KleurRij* KleurenAanpassenViewModel::MapRij(std::string_view label, ColorScheme::KleurMap ColorScheme::*map,
                                            std::string sleutel, const char* zonder)
{
    const auto s = [this]() -> ColorScheme& { return *geselecteerd_; };
    return MaakRij(
        label,
        [s, map, sleutel, zonder] {
            const auto* k = (s().*map).Zoek(sleutel);
            return k ? *k : std::string(zonder);
        },
        [s, map, sleutel](const std::optional<std::string>& k) {
            if (k) (s().*map).Zet(sleutel, *k);
        });
}

std::vector<KleurRij*> KleurenAanpassenViewModel::TekenRijen(const IAppStrings& t)
{
    const auto s = [this]() -> ColorScheme& { return *geselecteerd_; };
    std::vector<KleurRij*> tekens;
    for (const auto& lid : LedenVan<Zodiac>()) {
        const std::string naam(lid.Naam);
        tekens.push_back(MaakRij(
            AstroTeksten::TekenNaam(lid.Waarde, t),
            [s, naam] {
                // A scheme without the map and a map without this sign look alike to the row: both
                // give an empty text, which is valid here.
                if (!s().DierenriemTekenKleuren) return std::string();
                const auto* k = s().DierenriemTekenKleuren->Zoek(naam);
                return k ? *k : std::string();
            },
            [s, naam](const std::optional<std::string>& k) {
                // The map is created at the first write, even when that write removes a colour.
                // Without this the calls below would dereference an empty optional.
                if (!s().DierenriemTekenKleuren) s().DierenriemTekenKleuren.emplace();
                if (k)
                    s().DierenriemTekenKleuren->Zet(naam, *k);
                else
                    s().DierenriemTekenKleuren->Verwijder(naam);
            },
            true));
    }
    return tekens;
}

// Runs for the first selection, for the loss of the selection and for a change of language. The
// old rows are cleared before the test for a scheme, so that none remains whose functions would
// dereference a null selection.
void KleurenAanpassenViewModel::BouwRijen()
{
    WisRijen();
    if (!geselecteerd_) return;
    const IAppStrings& t = Teksten();
    // The rows read and write the selected scheme, so a new selection only shows them anew;
    // they exist only while a scheme is selected.
    structuur_.Vervang(std::vector<KleurRij*>{
        VasteRij(t.KleurRijAchtergrond(), &ColorScheme::Background),
        VasteRij(t.KleurRijRingachtergrond(), &ColorScheme::RingBackground),
        VasteRij(t.KleurRijRingrand(), &ColorScheme::RingStroke),
        VasteRij(t.KleurRijHuisrand(), &ColorScheme::HouseStroke, [this] { VernieuwTerugvallers(true); }),
        VasteRij(t.KleurRijAscMcLijn(), &ColorScheme::AscMcStroke, [this] { VernieuwTerugvallers(false); }),
    });
    // The first four places are fixed, because VernieuwTerugvallers addresses them by number.
    assen_.Vervang(std::vector<KleurRij*>{
        OptioneleRij(t.LabelAscDsc(), &ColorScheme::AscDscKleur, &ColorScheme::EffectiefAscDsc),
        OptioneleRij(t.LabelMcIc(), &ColorScheme::McIcKleur, &ColorScheme::EffectiefMcIc),
        OptioneleRij(t.KleurRijKreeftSteenbokAs(), &ColorScheme::KreeftSteenbokLijnKleur,
                     &ColorScheme::EffectiefKreeftSteenbok),
        OptioneleRij(t.KleurRijRamWeegschaalAs(), &ColorScheme::RamWeegschaalLijnKleur,
                     &ColorScheme::EffectiefRamWeegschaal),
        OptioneleRij(t.KleurRijZiel(), &ColorScheme::ZielKleur, &ColorScheme::EffectiefZiel),
    });
    elementen_.Vervang(std::vector<KleurRij*>{
        VasteRij(t.MiniElementVuur(), &ColorScheme::Fire),
        VasteRij(t.MiniElementAarde(), &ColorScheme::Earth),
        VasteRij(t.MiniElementLucht(), &ColorScheme::Air),
        VasteRij(t.MiniElementWater(), &ColorScheme::Water),
    });
    tekens_.Vervang(TekenRijen(t));

    std::vector<KleurRij*> planeten;
    for (AstroPoint punt : planeetVolgorde)
        planeten.push_back(MapRij(AstroTeksten::PuntNaam(punt, t), &ColorScheme::PlanetColors,
                                  std::string(*NaamVan(punt)), planeetZonderKleur));
    planeten_.Vervang(planeten);
    std::vector<KleurRij*> aspecten;
    for (AspectType type : aspectVolgorde)
        aspecten.push_back(MapRij(AstroTeksten::AspectNaam(type, t), &ColorScheme::AspectColors,
                                  std::string(*NaamVan(type)), aspectZonderKleur));
    aspecten_.Vervang(aspecten);
}

void KleurenAanpassenViewModel::OnLanguageChanged()
{
    for (KleurenSchemaRij* rij : schemaRijen_) rij->Vernieuw();
    // A row's label cannot change after construction, so the rows are made anew. The stored
    // colours live in the scheme and survive this; text in an entry that was not a valid colour is
    // lost.
    BouwRijen();
}

// ---- New, rename, delete -------------------------------------------------------------------------

std::optional<QString> KleurenAanpassenViewModel::NaamFout(const QString& naam, const ColorScheme* behalve) const
{
    // Trimmed as the callers trim before storing, so "rood " is refused when "Rood" is in the
    // list, and a name of spaces counts as empty.
    const std::string gezocht = StdTekst(naam.trimmed());
    if (gezocht.empty()) return QTekst(Teksten().FoutSchemaNaamLeeg());
    for (const KleurenSchemaRij* rij : schemaRijen_)
        if (rij->Schema().get() != behalve && ZelfdeNaam(rij->Schema()->Name, gezocht))
            return QTekst(Teksten().FoutSchemaNaamBestaatAl());
    return std::nullopt;
}

std::optional<QString> KleurenAanpassenViewModel::MaakNieuwSchema(const QString& naam)
{
    // Checked again although the prompt has done so, because this method can also be called
    // directly.
    if (auto fout = NaamFout(naam, nullptr)) return fout;
    // A copy of the scheme shown, which is the one in use until the user picks another.
    const ColorScheme bron = geselecteerd_ ? *geselecteerd_ : ColorScheme::ElementColors();
    auto nieuw = std::make_shared<ColorScheme>(bron.Clone());
    nieuw->Name = StdTekst(naam.trimmed());
    nieuw->IsIngebouwd = false;
    auto* rij = new KleurenSchemaRij(nieuw, this);
    schemaRijen_.push_back(rij);
    // The row must be in both lists before Selecteer emits selectieChanged: with six schemes
    // listed, the view then reads index 6, which has to exist.
    schemas_.VoegToe(rij);
    Selecteer(std::move(nieuw));
    return std::nullopt;
}

std::optional<QString> KleurenAanpassenViewModel::HernoemSchema(const QString& naam)
{
    if (!Bewerkbaar()) return QTekst(Teksten().BerichtIngebouwdSchema());
    const std::string nieuw = StdTekst(naam.trimmed());
    if (nieuw.empty()) return QTekst(Teksten().FoutSchemaNaamLeeg());
    // The very same name is a success without a signal. A change of letter case goes on, since the
    // comparison here is exact and NaamFout skips the scheme itself.
    if (nieuw == geselecteerd_->Name) return std::nullopt;
    if (auto fout = NaamFout(naam, geselecteerd_.get())) return fout;
    // The object stays the same, so the selection and the colour rows need no refresh; only the
    // list row has to announce its new name.
    geselecteerd_->Name = nieuw;
    for (KleurenSchemaRij* rij : schemaRijen_)
        if (rij->Schema() == geselecteerd_) rij->Vernieuw();
    return std::nullopt;
}

void KleurenAanpassenViewModel::VerwijderSchema()
{
    if (!Bewerkbaar()) return;
    const auto it = std::find_if(schemaRijen_.begin(), schemaRijen_.end(),
                                 [this](const KleurenSchemaRij* r) { return r->Schema() == geselecteerd_; });
    if (it == schemaRijen_.end()) return;
    const std::size_t plaats = static_cast<std::size_t>(it - schemaRijen_.begin());
    KleurenSchemaRij* weg = *it;
    schemaRijen_.erase(it);
    // The view loses the row before its deletion is scheduled. geselecteerd_ still holds the
    // removed scheme until Selecteer replaces it.
    schemas_.Vervang(std::vector<KleurenSchemaRij*>(schemaRijen_.begin(), schemaRijen_.end()));
    weg->deleteLater();
    if (schemaRijen_.empty()) {
        Selecteer(nullptr);
        return;
    }
    // Counted in the shortened list. Deleting C from A, B, C, D has plaats 2 and gives 1, so B;
    // deleting the first gives 0, the scheme that moved up.
    const std::size_t volgende = plaats == 0 ? 0 : std::min(plaats - 1, schemaRijen_.size() - 1);
    Selecteer(schemaRijen_[volgende]->Schema());
}

// ---- Save ------------------------------------------------------------------------------------------

void KleurenAanpassenViewModel::Opslaan(std::function<void(std::exception_ptr)> klaar)
{
    // klaar gets null here too, as after a successful write, so its argument alone does not show
    // that something was stored.
    if (!KanOpslaan() || IsBezig()) {
        if (klaar) klaar(nullptr);
        return;
    }
    // What is stored is what the list holds now; later edits are not part of this save.
    AppSettings::SchemaLijst eigen;
    // Cloned before the task starts, so the worker does not read the objects the user can go on
    // editing. The built-in schemes are skipped.
    for (const KleurenSchemaRij* rij : schemaRijen_)
        if (!rij->Schema()->IsIngebouwd) eigen.push_back(std::make_shared<ColorScheme>(rij->Schema()->Clone()));
    // KanOpslaan above guarantees a selection. It may be a built-in scheme: only its name is then
    // stored.
    std::string actief = geselecteerd_->Name;
    ZetFoutmelding(std::nullopt);
    // The task owns its list, its name and a share in the service, and does not use this object.
    opslaan_.Start(
        [dienst = instellingen_, eigen = std::move(eigen), actief = std::move(actief)](std::stop_token ct) {
            dienst->WerkBij(
                [&eigen, &actief](AppSettings& s) {
                    // The settings receive clones of their own and `eigen` stays intact. The
                    // stored list is replaced whole, which is how a deleted scheme disappears from
                    // the settings.
                    AppSettings::SchemaLijst kopie;
                    for (const auto& schema : eigen) kopie.push_back(std::make_shared<ColorScheme>(schema->Clone()));
                    s.KleurenSchemas = std::move(kopie);
                    s.ActiefSchemaNaam = actief;
                },
                ct);
        },
        [this, klaar] {
            // Only a successful write leaves the screen. After a failure the working list is
            // untouched, so the user can save again.
            if (terugActie_) terugActie_();
            if (klaar) klaar(nullptr);
        },
        [this, klaar](std::exception_ptr fout) {
            MeldFout(*logger_, "[Kleuren] Kleurenschema opslaan mislukt", fout);
            if (meld_) meld_(QTekst(Teksten().FoutBijOpslaan()));
            if (klaar) klaar(fout);
        });
}

} // namespace vdv
