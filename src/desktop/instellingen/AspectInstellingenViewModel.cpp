/*
 * Fills three lists of rows from the current settings, lets them be edited and hands the result
 * back to the settings service. Laad builds the rows and Standaard resets those of the open tab.
 * Opslaan first reads the rows into plain values, which a background step then gives to the
 * service, where ZetAspectKleuren places the colours in a scheme. bezig_ ties these together: it
 * is set before the step starts, blocks the three commands while it runs, and is cleared by the
 * success or the failure callback.
 */
#include "desktop/instellingen/AspectInstellingenViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/settings/AppSettings.h"
#include "core/text/Unicode.h"
#include "desktop/instellingen/AspectInstellingRij.h"
#include "desktop/instellingen/AspectKleurRij.h"
#include "desktop/instellingen/TerugNaarKaartOfNu.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/Scherm.h"
#include "desktop/weergave/KleurPalet.h"
#include "services/settings/AppSettingsService.h"

#include <algorithm>
#include <set>

namespace vdv {

namespace {

// The colour list's kinds, in the order the screen shows them.
constexpr AspectType kleurVolgorde[] = {
    AspectType::Conjunctie, AspectType::Sextiel,         AspectType::Kwadrant,       AspectType::Trigon,
    AspectType::Quincunx,   AspectType::Oppositie,       AspectType::Vigintiel,      AspectType::SemiSextiel,
    AspectType::Deciel,     AspectType::Noviel,          AspectType::SemiKwadrant,   AspectType::Septiel,
    AspectType::Quintiel,   AspectType::Tredeciel,       AspectType::SesquiKwadrant, AspectType::BiQuintiel,
    AspectType::Antiscion,  AspectType::ContraAntiscion,
};

constexpr const char* GeenKleur = "#888888";

// The rows a list held are let go once the list shows the new ones.
void VervangRijen(ObjectLijst& lijst, const std::vector<QObject*>& nieuw)
{
    // The old rows are copied out before Vervang, since the list no longer gives them afterwards.
    // deleteLater puts off the deletion until control is back in the event loop, so code still
    // handling a signal of an old row does not lose it halfway.
    const std::vector<QObject*> oud = lijst.Items();
    lijst.Vervang(nieuw);
    for (QObject* rij : oud) rij->deleteLater();
}

// A name no scheme has yet (case ignored): the name itself, else "name (2)", "name (3)" ...
std::string VrijeSchemaNaam(const AppSettings& s, const std::string& basis)
{
    // Names are gathered and compared in capitals, while the result keeps the spelling of the
    // given name. With "Neutraal" and "NEUTRAAL (2)" taken, the counter passes 2 and the answer is
    // "Neutraal (3)". The set does not grow during the search, so a free number is always reached.
    std::set<std::string> namen;
    for (const auto& schema : s.AlleSchemas())
        if (schema) namen.insert(NaarHoofdletters(schema->Name));
    std::string kandidaat = basis;
    for (int teller = 2; namen.contains(NaarHoofdletters(kandidaat)); ++teller)
        kandidaat = basis + " (" + std::to_string(teller) + ")";
    return kandidaat;
}

} // namespace

AspectInstellingenViewModel::Diensten AspectInstellingenViewModel::Diensten::Uit(const ServiceContainer& diensten)
{
    return {diensten.Geef<AppSettingsService>(), diensten.GeefAlsEr<ISternwaldLogger>()};
}

void AspectInstellingenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten);
    auto vm = MaakScherm<AspectInstellingenViewModel>(d.Instellingen, TerugNaarKaartOfNu(o), d.Logger, o.Uitvoerder);
    // Read before vm is moved: a braced list is evaluated from left to right, so asking for the
    // title inside it would go through a pointer that has already been emptied.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

AspectInstellingenViewModel::AspectInstellingenViewModel(std::shared_ptr<AppSettingsService> instellingen,
                                                         std::function<void()> terug,
                                                         std::shared_ptr<ISternwaldLogger> logger,
                                                         ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocalizedViewModel(ouder), instellingen_(std::move(instellingen)), terugNaar_(std::move(terug)),
      logger_(NullSternwaldLogger::OfNull(std::move(logger))), stappen_(uitvoerder), kleuren_(new ObjectLijst(this)),
      majeur_(new ObjectLijst(this)), mineur_(new ObjectLijst(this))
{
    if (!instellingen_) throw ArgumentNullFout("instellingen");
    // One condition shared by the three commands, so a save in progress blocks resetting, saving
    // again and leaving. It reads bezig_ at the moment it is asked, which is why ZetBezig has to
    // tell the commands to ask again.
    const auto magWerken = [this] { return !bezig_; };
    standaard_ = new Command([this](const QVariant&) { Standaard(); }, magWerken, this);
    opslaan_ = new Command([this](const QVariant&) { Opslaan(); }, magWerken, this);
    terug_ = new Command(
        [this](const QVariant&) {
            if (terugNaar_) terugNaar_();
        },
        magWerken, this);
    Laad(*instellingen_->Huidig());
}

AspectInstellingenViewModel::~AspectInstellingenViewModel() = default;

QString AspectInstellingenViewModel::SchermTitel() const
{
    return QTekst(Teksten().TitelAspectInstellingen());
}

QStringList AspectInstellingenViewModel::PaletKleuren() const
{
    return KleurPalet();
}

std::vector<AspectKleurRij*> AspectInstellingenViewModel::KleurRijen() const
{
    return kleuren_->Als<AspectKleurRij>();
}

std::vector<AspectInstellingRij*> AspectInstellingenViewModel::MajeurRijen() const
{
    return majeur_->Als<AspectInstellingRij>();
}

std::vector<AspectInstellingRij*> AspectInstellingenViewModel::MineurRijen() const
{
    return mineur_->Als<AspectInstellingRij>();
}

void AspectInstellingenViewModel::SetActiefTabIndex(int index)
{
    if (index == tab_) return;
    tab_ = index;
    emit actiefTabIndexChanged();
}

void AspectInstellingenViewModel::SetRekeningHoudenMetTeken(bool waarde)
{
    if (waarde == teken_) return;
    teken_ = waarde;
    emit rekeningHoudenMetTekenChanged();
}

void AspectInstellingenViewModel::Laad(const AppSettings& s)
{
    SetRekeningHoudenMetTeken(s.RekeningHoudenMetTeken);
    // A list the settings do not hold gives an empty tab, not the default aspects; those come with
    // the default button.
    VulAspecten(*majeur_, s.MajeureAspecten.value_or(std::vector<AspectInstelling>{}), false);
    VulAspecten(*mineur_, s.MineureAspecten.value_or(std::vector<AspectInstelling>{}), true);

    // The colours the wheel draws with: those of the active scheme.
    const auto schema = s.HuidigSchema();
    const ColorScheme::KleurMap standaard = ColorScheme::DefaultAspectColors();
    std::vector<QObject*> rijen;
    for (AspectType type : kleurVolgorde) {
        // The colour comes from the active scheme, else from the default table, else it is
        // GeenKleur. The row takes whichever was found as its starting text, so a kind that shows
        // a fallback is not written to the scheme at a save unless its colour is changed.
        const std::string sleutel = NaamOfGetal(type);
        const std::string* eigen = schema ? schema->AspectColors.Zoek(sleutel) : nullptr;
        const std::string* terugval = standaard.Zoek(sleutel);
        rijen.push_back(new AspectKleurRij(type, eigen ? *eigen : terugval ? *terugval : GeenKleur, this));
    }
    VervangRijen(*kleuren_, rijen);
}

void AspectInstellingenViewModel::VulAspecten(ObjectLijst& lijst, const std::vector<AspectInstelling>& instellingen,
                                              bool mineur)
{
    std::vector<QObject*> rijen;
    rijen.reserve(instellingen.size());
    // The view model is the parent of its rows: a row goes when VervangRijen replaces it, or at
    // the latest together with the view model.
    for (const AspectInstelling& a : instellingen) rijen.push_back(new AspectInstellingRij(a, mineur, this));
    VervangRijen(lijst, rijen);
}

void AspectInstellingenViewModel::Standaard()
{
    const AppSettings standaard = AppSettings::Standaard();
    switch (tab_) {
    case 0: {
        // The colour rows are reset in place rather than made anew. IsGewijzigd compares with the
        // text a row was made with, so a fresh row holding the default colour would count as
        // unchanged and the save would leave the old colour in the scheme. The aspect tabs below
        // can replace their rows, because a save writes those in full.
        SetRekeningHoudenMetTeken(standaard.RekeningHoudenMetTeken);
        const ColorScheme::KleurMap kleuren = ColorScheme::DefaultAspectColors();
        for (AspectKleurRij* rij : KleurRijen())
            if (const std::string* k = kleuren.Zoek(rij->Sleutel())) rij->SetKleurHex(QTekst(*k));
        break;
    }
    case 1:
        VulAspecten(*majeur_, AppSettings::MaakStandaardMajeur(), false);
        break;
    case 2:
        VulAspecten(*mineur_, AppSettings::MaakStandaardMineur(), true);
        break;
    default:
        break;
    }
}

void AspectInstellingenViewModel::ZetAspectKleuren(AppSettings& s, const std::map<std::string, std::string>& kleuren)
{
    // Without this return a save that changed no colour would still copy a built-in scheme and
    // make the copy active.
    if (kleuren.empty()) return;
    if (!s.KleurenSchemas) s.KleurenSchemas = AppSettings::SchemaLijst{};
    std::shared_ptr<ColorScheme> schema = s.HuidigSchema();
    // Only the user's own schemes keep edits: a built-in one, or the display's copy of one
    // while no scheme was chosen yet, would be put back by the next load.
    const bool vanGebruiker =
        std::find(s.KleurenSchemas->begin(), s.KleurenSchemas->end(), schema) != s.KleurenSchemas->end();
    // The search above compares pointers, not names: a scheme with the same name that is another
    // object does not count as the user's own.
    if (!vanGebruiker) {
        auto eigen = std::make_shared<ColorScheme>(schema->Clone());
        eigen->IsIngebouwd = false;
        // ActiefSchemaNaam points to a scheme by its name, so the copy needs one that no other
        // scheme has. A copy of "Neutraal" becomes "Neutraal (2)" when that is free.
        eigen->Name = VrijeSchemaNaam(s, schema->Name);
        s.KleurenSchemas->push_back(eigen);
        s.ActiefSchemaNaam = eigen->Name;
        schema = std::move(eigen);
    }
    for (const auto& [sleutel, kleur] : kleuren) schema->AspectColors.Zet(sleutel, kleur);
    // The wheel draws from the display's copy of the active scheme.
    if (!s.WielWeergave) s.WielWeergave = ChartDisplaySettings{};
    // When the display shares the scheme object it already has the new colours. Otherwise it gets
    // a clone, taken after the loop above so that the edits are in it.
    if (s.WielWeergave->Colors != schema) s.WielWeergave->Colors = std::make_shared<ColorScheme>(schema->Clone());
}

void AspectInstellingenViewModel::Opslaan()
{
    // Also guards a call that does not come through the command. From here on everything is read
    // from the rows before the step starts, so the background work touches no QObject of the
    // screen.
    if (bezig_) return;
    const bool teken = teken_;
    std::vector<AspectInstelling> majeur, mineur;
    for (const AspectInstellingRij* rij : MajeurRijen()) majeur.push_back(rij->NaarInstelling());
    for (const AspectInstellingRij* rij : MineurRijen()) mineur.push_back(rij->NaarInstelling());
    std::map<std::string, std::string> kleuren;
    for (const AspectKleurRij* rij : KleurRijen()) {
        // An invalid text does not rule out a save of the row. Made with "#FF0000", then given
        // "#00FF00" and finally "#00F", it is logged here and still saves "#00FF00". IsGewijzigd
        // is true only when there is a last valid colour, which makes the dereference below it
        // sound.
        if (!rij->IsGeldig())
            logger_->Waarschuwing(
                "[Aspecten] Kleur '" + StdTekst(rij->KleurHex()) + "' van " + rij->Sleutel() +
                " is geen #RRGGBB of #AARRGGBB en wordt niet opgeslagen; de laatste geldige kleur blijft");
        if (rij->IsGewijzigd()) kleuren.emplace(rij->Sleutel(), *rij->OpslagKleur());
    }

    ZetFoutmelding(std::nullopt);
    ZetBezig(true);
    // The work captures the service by shared pointer and the values by move, not the view model;
    // ZetAspectKleuren can be called from it because it is static.
    stappen_.Voer(
        [dienst = instellingen_, teken, majeur = std::move(majeur), mineur = std::move(mineur),
         kleuren = std::move(kleuren)](std::stop_token) {
            // The service may apply the change again while others are open: it holds its own copies.
            dienst->WerkBij([teken, majeur, mineur, kleuren](AppSettings& s) {
                s.RekeningHoudenMetTeken = teken;
                s.MajeureAspecten = majeur;
                s.MineureAspecten = mineur;
                ZetAspectKleuren(s, kleuren);
            });
        },
        [this] {
            // The busy state is cleared first and leaving comes last, so no member is used once
            // the screen has been left.
            ZetBezig(false);
            if (terugNaar_) terugNaar_();
        },
        [this](std::exception_ptr fout) {
            ZetBezig(false);
            MeldFout(*logger_, "[Aspecten] Aspect-instellingen opslaan mislukt", fout);
        });
}

void AspectInstellingenViewModel::ZetBezig(bool bezig)
{
    if (bezig == bezig_) return;
    bezig_ = bezig;
    emit isBezigChanged();
    // The commands do not watch bezig_ themselves. It has its new value before they are refreshed,
    // or they would come to the old answer again.
    standaard_->VerversKanUitvoeren();
    opslaan_->VerversKanUitvoeren();
    terug_->VerversKanUitvoeren();
}

void AspectInstellingenViewModel::OnLanguageChanged()
{
    // The rows hold their names as finished text, so each has to fetch them again. Edited values
    // are left alone, and a change of language in the middle of editing loses nothing.
    for (AspectKleurRij* rij : KleurRijen()) rij->VerversNaam();
    for (AspectInstellingRij* rij : MajeurRijen()) rij->VerversTeksten();
    for (AspectInstellingRij* rij : MineurRijen()) rij->VerversTeksten();
    emit tekstenChanged();
}

} // namespace vdv
