/*
 * Fills the list of persons for the folder selected in the folder panel, keeps one person selected
 * and carries out renaming, deleting and moving. Reads go through laden_, while writes go through
 * the screen's stappen_ as a work step plus a follow-up that gets its result. After a successful
 * write the follow-up updates the panel's own state, reports the change through MeldGewijzigd and
 * calls Herlaad. Herlaad replaces the rows and then matches the selection to them by id. A change
 * of selection passes through ZetGeselecteerdePersoon, which also closes an open edit or delete
 * question and has the charts panel load.
 */
#include "desktop/personen/beheer/PersonenPaneelViewModel.h"

#include "desktop/kit/QtTekst.h"
#include "desktop/personen/PersonenBeheerViewModel.h"
#include "desktop/weergave/PersonenLijsten.h"

#include <string>

namespace vdv {

PersonenPaneelViewModel::PersonenPaneelViewModel(PersonenBeheerViewModel& scherm, QObject* ouder)
    : QObject(ouder), s_(scherm), laden_(scherm.uitvoerder_)
{
    laden_.ZetBezigGewijzigd([this](bool) { emit bezigChanged(); });
    // Wraps an operation without parameter or completion callback; the command's argument is
    // ignored and the panel is the command's parent.
    const auto gewoon = [this](std::function<void()> f) { return new Command([f](const QVariant&) { f(); }, this); };
    cStartPersoonBewerken_ = gewoon([this] { StartPersoonBewerken(); });
    cAnnuleerPersoonBewerking_ = gewoon([this] { AnnuleerPersoonBewerking(); });
    cOpslaanPersoonBewerking_ = s_.StappenCommand(this, "OpslaanPersoonBewerking", [this](const QVariant&, Afgerond k) {
        OpslaanPersoonBewerking(std::move(k));
    });
    cVraagVerwijderPersoon_ = gewoon([this] { VraagVerwijderPersoon(); });
    cAnnuleerPersoonVerwijdering_ = gewoon([this] { AnnuleerPersoonVerwijdering(); });
    cVerwijderPersoonBevestigd_ =
        s_.StappenCommand(this, "VerwijderPersoonBevestigd",
                          [this](const QVariant&, Afgerond k) { VerwijderPersoonBevestigd(std::move(k)); });
    cVerplaatsPersoon_ = s_.StappenCommand(this, "VerplaatsPersoonNaarMap", [this](const QVariant& p, Afgerond k) {
        // A parameter that is not a MapItem becomes a null folder, and VerplaatsPersoonNaarMap
        // then ends without moving anything.
        auto* item = ParameterAls<MapItem>(p);
        VerplaatsPersoonNaarMap(item != nullptr ? item->Map() : nullptr, std::move(k));
    });
}

PersonenPaneelViewModel::~PersonenPaneelViewModel() = default;

void PersonenPaneelViewModel::NaHerladen(Afgerond klaar)
{
    laden_.NaAfloop(std::move(klaar));
}

void PersonenPaneelViewModel::setBewerkVoornaam(const QString& tekst)
{
    if (tekst == bewerkVoornaam_) return;
    bewerkVoornaam_ = tekst;
    emit bewerkVoornaamChanged();
}

void PersonenPaneelViewModel::setBewerkTussenvoegsels(const QString& tekst)
{
    if (tekst == bewerkTussenvoegsels_) return;
    bewerkTussenvoegsels_ = tekst;
    emit bewerkTussenvoegselsChanged();
}

void PersonenPaneelViewModel::setBewerkAchternaam(const QString& tekst)
{
    if (tekst == bewerkAchternaam_) return;
    bewerkAchternaam_ = tekst;
    emit bewerkAchternaamChanged();
}

void PersonenPaneelViewModel::ZetBewerktPersoon(bool waarde)
{
    if (waarde == bewerktPersoon_) return;
    bewerktPersoon_ = waarde;
    emit bewerktPersoonChanged();
}

void PersonenPaneelViewModel::ZetBevestigPersoonVerwijdering(bool waarde)
{
    if (waarde == bevestigPersoonVerwijdering_) return;
    bevestigPersoonVerwijdering_ = waarde;
    emit bevestigPersoonVerwijderingChanged();
}

PersoonRij* PersonenPaneelViewModel::ZoekPersoonRij(int persoonId) const
{
    for (auto* rij : persoonRijen_)
        if (rij->persoonId() == persoonId) return rij;
    return nullptr;
}

// Compares objects, not ids: after a reload geselecteerdePersoon_ must point to the newly read
// object, or no row matches and the result is null although a person is selected.
QObject* PersonenPaneelViewModel::geselecteerdePersoon() const
{
    if (!geselecteerdePersoon_) return nullptr;
    for (auto* rij : persoonRijen_)
        if (rij->Persoon() == geselecteerdePersoon_) return rij;
    return nullptr;
}

int PersonenPaneelViewModel::geselecteerdePersoonIndex() const
{
    return personenLijst_.indexOf(geselecteerdePersoon());
}

// Null, or an object that is not a PersoonRij, clears the selection.
void PersonenPaneelViewModel::setGeselecteerdePersoon(QObject* rij)
{
    auto* persoonRij = qobject_cast<PersoonRij*>(rij);
    ZetGeselecteerdePersoon(persoonRij != nullptr ? persoonRij->Persoon() : nullptr);
}

void PersonenPaneelViewModel::Herlaad(Afgerond klaar)
{
    // Taken before the read starts, so the filter keeps to the folder selected at the time of the
    // call.
    const std::optional<int> mapId =
        s_.mappen_->GeselecteerdeMap() ? std::optional<int>(s_.mappen_->GeselecteerdeMap()->Id) : std::nullopt;
    laden_.Start<std::vector<std::shared_ptr<Persoon>>>(
        [personen = s_.d_.Personen, mapId](std::stop_token ct) {
            auto alle = personen->GetAll(ct);
            // Two empty optionals are equal, so without a selected folder the persons without a
            // folder remain. With folder 3 selected, a person in folder 5 and one without a folder
            // both drop out. Null entries go too, which lets the code below dereference each
            // person unchecked.
            std::erase_if(alle, [&](const auto& p) { return !p || p->MapId != mapId; });
            return alle;
        },
        [this](std::vector<std::shared_ptr<Persoon>> gevonden) {
            std::vector<PersoonRij*> rijen;
            std::shared_ptr<Persoon> zelfde;
            for (auto& p : gevonden) {
                // Every read brings new objects, so the selected person is recognised by id. The
                // selection is looked at when the read ends, not when it began.
                if (geselecteerdePersoon_ && p->Id == geselecteerdePersoon_->Id) zelfde = p;
                rijen.push_back(new PersoonRij(p, {}, this));
            }
            // The rows are replaced before the selection is announced, because
            // geselecteerdePersoon() looks for its row in persoonRijen_.
            VervangRijen(personenLijst_, persoonRijen_, std::move(rijen));
            if (zelfde) {
                // The same person, read anew: it stays selected with its charts.
                geselecteerdePersoon_ = zelfde;
                // Only the signal is sent: ZetGeselecteerdePersoon would see a different object,
                // close an edit in progress and load the charts again.
                emit geselecteerdePersoonChanged();
            } else {
                // The selected person is not in this folder (deleted, moved, or another folder was
                // chosen), so the selection and its charts go as well. Without a selection this
                // does nothing.
                ZetGeselecteerdePersoon(nullptr);
            }
        },
        [this](std::exception_ptr f) { s_.MeldFout("Personen herladen", f); });
    if (klaar) laden_.NaAfloop([klaar](std::exception_ptr f) { klaar(f); });
}

// Another object for the same person counts as a change here. The new selection is stored before
// the charts panel is told, and the edit and the delete question are closed before the signal, so
// listeners find the new state. Loading the charts comes last.
void PersonenPaneelViewModel::ZetGeselecteerdePersoon(std::shared_ptr<Persoon> persoon)
{
    if (persoon == geselecteerdePersoon_) return;
    geselecteerdePersoon_ = std::move(persoon);
    s_.horoscopen_->OpPersoonGewijzigd();
    ZetBevestigPersoonVerwijdering(false);
    // Names typed for one person are never saved onto another.
    ZetBewerktPersoon(false);
    emit geselecteerdePersoonChanged();
    s_.horoscopen_->LaadHoroscopen();
}

void PersonenPaneelViewModel::StartPersoonBewerken()
{
    if (!geselecteerdePersoon_) return;
    // The fields are filled before edit mode opens, so they show this person's names and not what
    // was left from a cancelled edit. A missing middle part becomes an empty text.
    setBewerkVoornaam(QTekst(geselecteerdePersoon_->Voornaam));
    setBewerkTussenvoegsels(QTekst(geselecteerdePersoon_->Tussenvoegsels.value_or(std::string())));
    setBewerkAchternaam(QTekst(geselecteerdePersoon_->Achternaam));
    ZetBewerktPersoon(true);
}

void PersonenPaneelViewModel::AnnuleerPersoonBewerking()
{
    ZetBewerktPersoon(false);
}

void PersonenPaneelViewModel::OpslaanPersoonBewerking(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    // Nothing to save ends without an error, so `klaar` is still called.
    if (!geselecteerdePersoon_ || !bewerktPersoon_) return gedaan(nullptr);
    auto persoon = geselecteerdePersoon_;
    // The changes go into a copy; the person on display keeps the old names when the update fails.
    auto kopie = std::make_shared<Persoon>(*persoon);
    kopie->Voornaam = StdTekst(bewerkVoornaam_.trimmed());
    const QString tussen = bewerkTussenvoegsels_.trimmed();
    // Blank input is stored as no value: " van " becomes "van", and spaces alone become nullopt.
    kopie->Tussenvoegsels = tussen.isEmpty() ? std::nullopt : std::optional<std::string>(StdTekst(tussen));
    kopie->Achternaam = StdTekst(bewerkAchternaam_.trimmed());
    s_.stappen_.Voer([personen = s_.d_.Personen, kopie](std::stop_token ct) { personen->Update(*kopie, ct); },
                     [this, gedaan, persoon, kopie] {
                         persoon->Voornaam = kopie->Voornaam;
                         persoon->Tussenvoegsels = kopie->Tussenvoegsels;
                         persoon->Achternaam = kopie->Achternaam;
                         ZetBewerktPersoon(false);
                         s_.MeldGewijzigd();
                         Herlaad(PersonenBeheerViewModel::ZonderHerlaadFout(gedaan));
                     },
                     gedaan);
}

void PersonenPaneelViewModel::VraagVerwijderPersoon()
{
    if (geselecteerdePersoon_) ZetBevestigPersoonVerwijdering(true);
}

void PersonenPaneelViewModel::AnnuleerPersoonVerwijdering()
{
    ZetBevestigPersoonVerwijdering(false);
}

void PersonenPaneelViewModel::VerwijderPersoonBevestigd(Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    // A person goes with all charts and notes: only after the question was answered.
    if (!geselecteerdePersoon_ || !bevestigPersoonVerwijdering_) return gedaan(nullptr);
    // Closing the question first means a second confirmation does nothing until the question is
    // asked again.
    ZetBevestigPersoonVerwijdering(false);
    // Id and folder are fixed now, since the selection may change before the follow-up runs.
    const int persoonId = geselecteerdePersoon_->Id;
    const std::optional<int> mapId = geselecteerdePersoon_->MapId;

    s_.stappen_.Voer<bool>(
        [mappen = s_.d_.Mappen, personen = s_.d_.Personen, pincodes = s_.d_.PincodeDialogs, persoonId,
         mapId](std::stop_token ct) {
            if (mapId) {
                // The PIN is asked even while the folder is unlocked.
                if (auto map = mappen->GetById(*mapId, ct); map && HeeftPincode(*map)) {
                    if (!pincodes->BevestigMetPincode(*map, ct)) return false;
                }
            }
            personen->Delete(persoonId, ct);
            return true;
        },
        [this, gedaan, persoonId, mapId](bool verwijderd) {
            // A refused PIN ends without an error and leaves person and selection as they were.
            // False comes only from the PIN branch, so mapId has a value here.
            if (!verwijderd) {
                s_.log_->Info("[Pincode] VerwijderPersoon geblokkeerd — bronmap " + std::to_string(mapId.value_or(0)) +
                              " bevestiging mislukt");
                return gedaan(nullptr);
            }
            // Someone else may have been selected in the meantime; that selection stays.
            if (geselecteerdePersoon_ && geselecteerdePersoon_->Id == persoonId) ZetGeselecteerdePersoon(nullptr);
            s_.MeldGewijzigd();
            Herlaad(PersonenBeheerViewModel::ZonderHerlaadFout(gedaan));
        },
        gedaan);
}

void PersonenPaneelViewModel::VerplaatsPersoonNaarMap(std::shared_ptr<PersoonMap> doelMap, Afgerond klaar)
{
    const auto gedaan = [klaar](std::exception_ptr f) {
        if (klaar) klaar(f);
    };
    if (!geselecteerdePersoon_ || !doelMap) return gedaan(nullptr);
    auto persoon = geselecteerdePersoon_;
    // Moving to the folder the person is already in asks no PIN and writes nothing.
    if (persoon->MapId == doelMap->Id) return gedaan(nullptr);

    enum class Uitslag { Verplaatst, BronGeweigerd, DoelGeweigerd };
    auto kopie = std::make_shared<Persoon>(*persoon);
    kopie->MapId = doelMap->Id;
    auto doel = std::make_shared<PersoonMap>(*doelMap);
    s_.stappen_.Voer<Uitslag>(
        [mappen = s_.d_.Mappen, personen = s_.d_.Personen, pincodes = s_.d_.PincodeDialogs, sessie = s_.d_.Sessie,
         bronId = persoon->MapId, doel, kopie](std::stop_token ct) {
            // The source is checked before the target, and a refusal at either ends the step
            // before Update. Unlike deleting, a folder with a PIN that is currently unlocked asks
            // nothing here.
            if (bronId) {
                if (auto bron = mappen->GetById(*bronId, ct); bron && IsVergrendeld(*bron, sessie.get())) {
                    if (!pincodes->VerifieerPincode(*bron, ct)) return Uitslag::BronGeweigerd;
                }
            }
            if (IsVergrendeld(*doel, sessie.get())) {
                if (!pincodes->VerifieerPincode(*doel, ct)) return Uitslag::DoelGeweigerd;
            }
            personen->Update(*kopie, ct);
            return Uitslag::Verplaatst;
        },
        [this, gedaan, persoon, kopie](Uitslag u) {
            if (u == Uitslag::BronGeweigerd) {
                s_.log_->Info("[Pincode] Verplaatsen geblokkeerd — bronmap " +
                              std::to_string(persoon->MapId.value_or(0)) + " vergrendeld");
                return gedaan(nullptr);
            }
            if (u == Uitslag::DoelGeweigerd) {
                s_.log_->Info("[Pincode] Verplaatsen geblokkeerd — doelmap " +
                              std::to_string(kopie->MapId.value_or(0)) + " vergrendeld");
                return gedaan(nullptr);
            }
            // Set only after the update succeeded. With folder 3 still selected, a person moved
            // from 3 to 5 is filtered out by the reload below, which also clears the selection.
            persoon->MapId = kopie->MapId;
            // The side bar lists persons by folder, so it hears of the move too.
            s_.MeldGewijzigd();
            Herlaad(PersonenBeheerViewModel::ZonderHerlaadFout(gedaan));
        },
        gedaan);
}

} // namespace vdv
