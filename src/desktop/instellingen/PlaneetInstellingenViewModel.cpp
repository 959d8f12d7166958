/*
 * Spreads the stored points over one list of rows per group, with a further list for the fixed
 * stars, and gathers them again for a save. GroepVan decides the tab of a point from the objects
 * list; Laad and Standaard both fill the tabs through VulGroep, which does the filtering. Opslaan
 * reads the rows back in the fixed order of objectVolgorde and gives plain values to a background
 * step. While that runs, bezig_ blocks the commands, and both callbacks clear it.
 */
#include "desktop/instellingen/PlaneetInstellingenViewModel.h"

#include "composition/ServiceContainer.h"
#include "core/base/Fouten.h"
#include "core/interfaces/NullSternwaldLogger.h"
#include "core/settings/AppSettings.h"
#include "desktop/instellingen/PlaneetInstellingRij.h"
#include "desktop/instellingen/TerugNaarKaartOfNu.h"
#include "desktop/instellingen/VasteSterInstellingRij.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/kit/Scherm.h"
#include "services/settings/AppSettingsService.h"

#include <algorithm>

namespace vdv {

namespace {

using G = PlaneetInstellingenViewModel::Groep;

// The lunar tab's order; a lunar point without a place here would come last.
int MaanRang(AstroPoint p)
{
    // The ranks serve only for comparison in VulGroep. Points that share 99 keep their stored
    // order among themselves, because the sort there is stable.
    switch (p) {
    case AstroPoint::Knoop:
        return 0;
    case AstroPoint::Zuidknoop:
        return 1;
    case AstroPoint::ZwarteMaanGemiddeld:
        return 2;
    case AstroPoint::ZwarteMaanGecorrigeerd:
        return 3;
    case AstroPoint::Priapus:
        return 4;
    case AstroPoint::WitteMaan:
        return 5;
    default:
        return 99;
    }
}

void VervangRijen(ObjectLijst& lijst, const std::vector<QObject*>& nieuw)
{
    // The list must show the new rows before the old ones go, and deleteLater waits for the event
    // loop, so a handler still busy with an old row can finish.
    const std::vector<QObject*> oud = lijst.Items();
    lijst.Vervang(nieuw);
    for (QObject* rij : oud) rij->deleteLater();
}

// The other points are written back in this order of their tabs.
constexpr G objectVolgorde[] = {G::Maanpunten, G::Centauren, G::Asteroiden,
                                G::Plutoiden,  G::Hoeken,    G::BerekendePunten};

} // namespace

PlaneetInstellingenViewModel::Diensten PlaneetInstellingenViewModel::Diensten::Uit(const ServiceContainer& diensten)
{
    return {diensten.Geef<AppSettingsService>(), diensten.GeefAlsEr<ISternwaldLogger>()};
}

void PlaneetInstellingenViewModel::Open(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    const Diensten d = Diensten::Uit(o.Diensten);
    auto vm = MaakScherm<PlaneetInstellingenViewModel>(d.Instellingen, TerugNaarKaartOfNu(o), d.Logger, o.Uitvoerder);
    // The title is taken while vm still owns the screen; the move in the next statement empties
    // it.
    const QString titel = vm->SchermTitel();
    gebouwd(SchermMetTitel{std::move(vm), titel});
}

PlaneetInstellingenViewModel::Groep PlaneetInstellingenViewModel::GroepVan(AstroPoint punt)
{
    using P = AstroPoint;
    // Each point falls in exactly one group, and the six groups returned here are the six of
    // objectVolgorde. That keeps a save complete: a group returned here but absent there would get
    // no rows from Laad, and its points would be gone from the settings after the next save.
    switch (punt) {
    case P::Ceres:
    case P::Pallas:
    case P::Juno:
    case P::Vesta:
    case P::Hygiea:
    case P::Eros:
    case P::Lilith:
        return G::Asteroiden;
    case P::Eris:
    case P::Haumea:
    case P::Makemake:
        return G::Plutoiden;
    case P::Chiron:
    case P::Pholus:
    case P::Nessus:
        return G::Centauren;
    case P::Knoop:
    case P::Zuidknoop:
    case P::ZwarteMaanGemiddeld:
    case P::ZwarteMaanGecorrigeerd:
    case P::Priapus:
    case P::WitteMaan:
        return G::Maanpunten;
    case P::Ascendant:
    case P::Descendant:
    case P::Midhemel:
    case P::ImumCoeli:
        return G::Hoeken;
    // Any point not named above lands here, so a new kind of point still gets a row. G::Planeten
    // is never returned, as the planets come from a list of their own.
    default:
        return G::BerekendePunten;
    }
}

PlaneetInstellingenViewModel::PlaneetInstellingenViewModel(std::shared_ptr<AppSettingsService> instellingen,
                                                           std::function<void()> terug,
                                                           std::shared_ptr<ISternwaldLogger> logger,
                                                           ITaakUitvoerder& uitvoerder, QObject* ouder)
    : LocalizedViewModel(ouder), instellingen_(std::move(instellingen)), terugNaar_(std::move(terug)),
      logger_(NullSternwaldLogger::OfNull(std::move(logger))), stappen_(uitvoerder), sterren_(new ObjectLijst(this))
{
    if (!instellingen_) throw ArgumentNullFout("instellingen");
    // The lists have to exist before Laad runs at the end of the constructor, because VulGroep
    // looks them up and fills them.
    for (auto& lijst : groepen_) lijst = new ObjectLijst(this);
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

PlaneetInstellingenViewModel::~PlaneetInstellingenViewModel() = default;

QString PlaneetInstellingenViewModel::SchermTitel() const
{
    return QTekst(Teksten().TitelPlaneetInstellingen());
}

void PlaneetInstellingenViewModel::SetActiefTabIndex(int index)
{
    if (index == tab_) return;
    tab_ = index;
    emit actiefTabIndexChanged();
}

void PlaneetInstellingenViewModel::SetGebruikWareNode(bool waarde)
{
    if (waarde == wareNode_) return;
    wareNode_ = waarde;
    emit gebruikWareNodeChanged();
}

void PlaneetInstellingenViewModel::SetGebruikWareZwarteMaan(bool waarde)
{
    if (waarde == wareZwarteMaan_) return;
    wareZwarteMaan_ = waarde;
    emit gebruikWareZwarteMaanChanged();
}

std::vector<PlaneetInstellingRij*> PlaneetInstellingenViewModel::Rijen(Groep groep) const
{
    return Lijst(groep)->Als<PlaneetInstellingRij>();
}

std::vector<VasteSterInstellingRij*> PlaneetInstellingenViewModel::SterRijen() const
{
    return sterren_->Als<VasteSterInstellingRij>();
}

void PlaneetInstellingenViewModel::Laad(const AppSettings& s)
{
    SetGebruikWareNode(s.GebruikWareNode);
    SetGebruikWareZwarteMaan(s.GebruikWareZwarteMaan);
    VulSterren(s.VasteSterren.value_or(std::vector<VasteSterInstelling>{}));
    VulGroep(G::Planeten, s.Planeten.value_or(std::vector<PlaneetInstelling>{}));
    const std::vector<PlaneetInstelling> objecten = s.Objecten.value_or(std::vector<PlaneetInstelling>{});
    // Each call gets the whole objects list and picks out its own group, so the stored list may
    // have the groups mixed.
    for (G groep : objectVolgorde) VulGroep(groep, objecten);
}

void PlaneetInstellingenViewModel::VulGroep(Groep groep, const std::vector<PlaneetInstelling>& lijst)
{
    // Pointers into the caller's list avoid copying settings while sorting. They are not kept
    // beyond this call; the rows take over the values.
    std::vector<const PlaneetInstelling*> gekozen;
    for (const PlaneetInstelling& p : lijst)
        if (groep == G::Planeten || GroepVan(p.Punt) == groep) gekozen.push_back(&p);
    // The other groups keep the stored order. Here Priapus (4), WitteMaan (5) and Knoop (0) become
    // Knoop, Priapus, WitteMaan, and a save then stores them in that order.
    if (groep == G::Maanpunten)
        std::stable_sort(gekozen.begin(), gekozen.end(), [](const PlaneetInstelling* a, const PlaneetInstelling* b) {
            return MaanRang(a->Punt) < MaanRang(b->Punt);
        });
    std::vector<QObject*> rijen;
    rijen.reserve(gekozen.size());
    for (const PlaneetInstelling* p : gekozen) rijen.push_back(new PlaneetInstellingRij(*p, this));
    VervangRijen(*Lijst(groep), rijen);
}

void PlaneetInstellingenViewModel::VulSterren(const std::vector<VasteSterInstelling>& sterren)
{
    std::vector<QObject*> rijen;
    rijen.reserve(sterren.size());
    for (const VasteSterInstelling& s : sterren) rijen.push_back(new VasteSterInstellingRij(s, this));
    VervangRijen(*sterren_, rijen);
}

void PlaneetInstellingenViewModel::Standaard()
{
    // SetActiefTabIndex accepts any number, so the range is checked here, before the index is
    // turned into a Groep. Tab 7, the fixed stars, has no Groep and is dealt with first; 0 to 6
    // are cast directly, which ties the order of the tabs to the values of the enum.
    if (tab_ < 0 || tab_ > 7) return;
    if (tab_ == 7) {
        VulSterren(AppSettings::MaakStandaardVasteSterren());
        return;
    }
    const auto groep = static_cast<Groep>(tab_);
    if (groep == G::Planeten) {
        VulGroep(groep, AppSettings::MaakStandaardPlaneten());
        return;
    }
    // The complete default list goes in, but VulGroep takes only the points of the open tab, so
    // edits in the other tabs stay.
    VulGroep(groep, AppSettings::MaakStandaardObjecten());
    // These two switches are reset along with the lunar points and with no other tab.
    if (groep == G::Maanpunten) {
        const AppSettings standaard = AppSettings::Standaard();
        SetGebruikWareNode(standaard.GebruikWareNode);
        SetGebruikWareZwarteMaan(standaard.GebruikWareZwarteMaan);
    }
}

void PlaneetInstellingenViewModel::Opslaan()
{
    // Keeps a second save from starting when the call does not come through the command. The rows
    // are read before the step starts, since the background work should not touch objects of the
    // screen.
    if (bezig_) return;
    const bool wareNode = wareNode_;
    const bool wareZwarteMaan = wareZwarteMaan_;
    std::vector<VasteSterInstelling> sterren;
    for (const VasteSterInstellingRij* rij : SterRijen()) sterren.push_back(rij->NaarInstelling());
    std::vector<PlaneetInstelling> planeten;
    for (const PlaneetInstellingRij* rij : Rijen(G::Planeten)) planeten.push_back(rij->NaarInstelling());
    std::vector<PlaneetInstelling> objecten;
    // The single objects list is put together group by group, whatever order it was loaded in: a
    // stored Ceres, Chiron, Knoop comes back as Knoop, Chiron, Ceres.
    for (G groep : objectVolgorde)
        for (const PlaneetInstellingRij* rij : Rijen(groep)) objecten.push_back(rij->NaarInstelling());

    ZetFoutmelding(std::nullopt);
    ZetBezig(true);
    // The work holds the service by shared pointer and does not capture the view model; the two
    // callbacks do, as they change its state.
    stappen_.Voer(
        [dienst = instellingen_, wareNode, wareZwarteMaan, sterren = std::move(sterren), planeten = std::move(planeten),
         objecten = std::move(objecten)](std::stop_token) {
            // The service may apply the change again while others are open: it holds its own copies.
            dienst->WerkBij([wareNode, wareZwarteMaan, sterren, planeten, objecten](AppSettings& s) {
                // All five values are set in one change, so the switches, stars, planets and
                // objects of one save belong together.
                s.GebruikWareNode = wareNode;
                s.GebruikWareZwarteMaan = wareZwarteMaan;
                s.VasteSterren = sterren;
                s.Planeten = planeten;
                s.Objecten = objecten;
            });
        },
        [this] {
            // Leaving is the last act, after the commands are released, so nothing here uses a
            // member afterwards.
            ZetBezig(false);
            if (terugNaar_) terugNaar_();
        },
        [this](std::exception_ptr fout) {
            // The rows are left as they were, so after a failure the user can save again without
            // repeating the edits.
            ZetBezig(false);
            MeldFout(*logger_, "[Planeten] Planeet-instellingen opslaan mislukt", fout);
        });
}

void PlaneetInstellingenViewModel::ZetBezig(bool bezig)
{
    if (bezig == bezig_) return;
    bezig_ = bezig;
    emit isBezigChanged();
    // Each command has to be told, because its condition reads bezig_ only when asked; the new
    // value is therefore stored first.
    standaard_->VerversKanUitvoeren();
    opslaan_->VerversKanUitvoeren();
    terug_->VerversKanUitvoeren();
}

void PlaneetInstellingenViewModel::OnLanguageChanged()
{
    // Covers the planets as well as the six object groups. VerversNaam replaces the name alone, so
    // values edited but not yet saved survive a change of language.
    for (ObjectLijst* lijst : groepen_)
        for (PlaneetInstellingRij* rij : lijst->Als<PlaneetInstellingRij>()) rij->VerversNaam();
    emit tekstenChanged();
}

} // namespace vdv
