/*
 * Lets a panel edit one shared ChartDisplaySettings in place. A setter compares, writes, emits and
 * then saves through TriggerSave, or through SlaOpEnHerbereken when the chart has to be computed
 * again. Point and aspect rows write their changes back into the settings, layers report theirs
 * through a subscription, and star rows keep their own state. The flag initialisatieVoltooid_ is
 * the gate for saving: while it is false, during construction, a rebuild of the scheme list or a
 * reload from AppSettings, changes are shown but not saved.
 */
#include "desktop/weergave/ChartSettingsPanelViewModel.h"

#include "core/interfaces/NullSternwaldLogger.h"
#include "desktop/kit/QtTekst.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace vdv {

namespace {

// The sizes are compared first, which also keeps std::equal from reading past the end of b. The
// casts are needed because std::tolower is undefined for negative char values other than EOF.
bool GelijkZonderHoofdletters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Makes the key under which star names are matched without regard to case.
std::string Klein(std::string_view s)
{
    std::string uit(s);
    for (char& c : uit) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return uit;
}

// The layers by property name, for the panel's check boxes.
struct Laag {
    // The member name as text; zetLaag compares it exactly, case included.
    const char* Naam;
    bool (LayerVisibility::*Lees)() const noexcept;
    void (LayerVisibility::*Zet)(bool);
};

const std::vector<Laag>& Lagen()
{
// Turns each entry of VDV_LAGEN into one row: an entry named Foo would give the text "Foo", the
// reader Foo and the writer ZetFoo. A layer added to that list therefore appears here by itself.
// The list is built once, on the first call.
#define VDV_LAAG_RIJ(Naam, standaard) Laag{#Naam, &LayerVisibility::Naam, &LayerVisibility::Zet##Naam},
    static const std::vector<Laag> lagen{VDV_LAGEN(VDV_LAAG_RIJ)};
#undef VDV_LAAG_RIJ
    return lagen;
}

// A point that is not in the map counts as hidden.
bool Zichtbaar(const GeordendeMap<AstroPoint, bool>& kaart, AstroPoint punt)
{
    const bool* w = kaart.Zoek(punt);
    return w != nullptr && *w;
}

bool Zichtbaar(const GeordendeMap<AspectType, bool>& kaart, AspectType type)
{
    const bool* w = kaart.Zoek(type);
    return w != nullptr && *w;
}

} // namespace

// Stores the value before emitting, so a slot that reads the property sees the new one. The result
// tells the setters whether there is anything to save; a binding that writes the same value back
// ends here.
template <class T, class Sig> bool ChartSettingsPanelViewModel::Zet(T& veld, T waarde, Sig signaal)
{
    if (veld == waarde) return false;
    veld = waarde;
    emit(this->*signaal)();
    return true;
}

ChartSettingsPanelViewModel::ChartSettingsPanelViewModel(
    std::shared_ptr<ChartDisplaySettings> settings, bool gebruikWareNode, bool gebruikWareZwarteMaan, Opslaan onSave,
    Actie onRecalculate, Actie onOpenColorEditor, std::shared_ptr<ISternwaldLogger> logger,
    std::optional<std::vector<std::shared_ptr<ColorScheme>>> customSchemas,
    std::optional<std::vector<VasteSterInstelling>> vasteSterren, QObject* ouder)
    : LocalizedViewModel(ouder), settings_(std::move(settings)), onSave_(std::move(onSave)),
      onRecalculate_(std::move(onRecalculate)), onOpenColorEditor_(std::move(onOpenColorEditor)),
      logger_(std::move(logger))
{
    if (!settings_) settings_ = std::make_shared<ChartDisplaySettings>();
    logger_ = NullSternwaldLogger::OfNull(std::move(logger_));
    // The properties read and write the settings object itself, so there is nothing to copy
    // in. Switching the planet distribution panel between vertical and horizontal puts it
    // back at its fixed place; that is the user's switch only, so a panel the user placed
    // freely keeps its place when a chart screen opens.
    HerbouwSchemaLijst(customSchemas);

    // The panel keeps its own pointer to the layers, so that Dispose cancels the subscription on
    // the very object it was made on. The callback holds this, so it must not outlive the panel.
    lagen_ = settings_->Layers;
    lagenAbonnement_ = lagen_->Abonneer([this](const LayerVisibility&, std::string_view) {
        emit lagenChanged();
        TriggerSave();
    });

    planeten_ = MaakPunten({AstroPoint::Zon, AstroPoint::Maan, AstroPoint::Mercurius, AstroPoint::Venus,
                            AstroPoint::Mars, AstroPoint::Jupiter, AstroPoint::Saturnus, AstroPoint::Uranus,
                            AstroPoint::Neptunus, AstroPoint::Pluto});
    asteroiden_ = MaakPunten({AstroPoint::Ceres, AstroPoint::Pallas, AstroPoint::Juno, AstroPoint::Vesta,
                              AstroPoint::Hygiea, AstroPoint::Eros, AstroPoint::Lilith});
    plutoiden_ = MaakPunten({AstroPoint::Eris, AstroPoint::Haumea, AstroPoint::Makemake});
    centauren_ = MaakPunten({AstroPoint::Chiron, AstroPoint::Pholus, AstroPoint::Nessus});
    // With gebruikWareNode the rows are NoordknoopWaar and ZuidknoopWaar, otherwise Knoop and
    // Zuidknoop; the Black Moon is chosen likewise. The flags are not kept, so another choice
    // needs a new panel.
    maanpunten_ = MaakPunten({gebruikWareNode ? AstroPoint::NoordknoopWaar : AstroPoint::Knoop,
                              gebruikWareNode ? AstroPoint::ZuidknoopWaar : AstroPoint::Zuidknoop,
                              gebruikWareZwarteMaan ? AstroPoint::ZwarteMaanWaar : AstroPoint::ZwarteMaanGemiddeld,
                              AstroPoint::ZwarteMaanGecorrigeerd, AstroPoint::WitteMaan, AstroPoint::Priapus});
    lijnachtig_ =
        MaakPunten({AstroPoint::Ascendant, AstroPoint::Descendant, AstroPoint::Midhemel, AstroPoint::ImumCoeli});
    berekend_ = MaakPunten({AstroPoint::Vertex, AstroPoint::AntiVertex, AstroPoint::EastPoint, AstroPoint::ParsFortunae,
                            AstroPoint::NachtPars, AstroPoint::Caduceuspunt});

    if (vasteSterren) {
        for (const VasteSterInstelling& ster : *vasteSterren) {
            auto* rij = new VasteSterToggleViewModel(ster, this);
            connect(rij, &VasteSterToggleViewModel::tonenChanged, this, [this, rij] {
                // The row has already changed its own state; only the log line, the save and the
                // recomputation wait for the gate. A reload that switches ten stars thus causes no
                // ten recomputations.
                if (!initialisatieVoltooid_) return;
                logger_->Info("[Sterren] " + StdTekst(rij->naam()) + " \u2192 " + (rij->tonen() ? "True" : "False"));
                SlaOpEnHerbereken();
            });
            sterren_.push_back(rij);
        }
    }

    majeur_ = MaakAspecten(MajeureAspectVolgorde);
    mineur_ = MaakAspecten(MineureAspectVolgorde);
    antiscia_ = MaakAspecten(AntisciaAspectVolgorde);

    herstellenLayoutCommand_ = new Command([this](const QVariant&) { HerstellenLayout(); }, this);
    openKleurenEditorCommand_ = new Command([this](const QVariant&) { OpenKleurenEditor(); }, this);
    // Has to stay last: until here TriggerSave returns early, so building the rows cannot save.
    initialisatieVoltooid_ = true;
}

// Makes one row per point, in the order given. The starting state goes in through the constructor,
// before the signal is connected, so making a row writes nothing. Later changes are written to
// PlanetVisible even while the gate is closed; only the save is held back.
std::vector<PlanetToggleViewModel*> ChartSettingsPanelViewModel::MaakPunten(std::initializer_list<AstroPoint> punten)
{
    std::vector<PlanetToggleViewModel*> rijen;
    for (AstroPoint p : punten) {
        auto* rij = new PlanetToggleViewModel(p, Zichtbaar(settings_->PlanetVisible, p), this);
        connect(rij, &PlanetToggleViewModel::isVisibleChanged, this, [this, rij] {
            settings_->PlanetVisible.Zet(rij->AstroPoint(), rij->isVisible());
            TriggerSave();
        });
        rijen.push_back(rij);
    }
    return rijen;
}

// Works as MaakPunten does, for aspect types. The panel is the QObject parent that deletes these
// rows; the vector holds plain pointers and owns nothing.
std::vector<AspectToggleViewModel*> ChartSettingsPanelViewModel::MaakAspecten(std::span<const AspectType> types)
{
    std::vector<AspectToggleViewModel*> rijen;
    for (AspectType t : types) {
        auto* rij = new AspectToggleViewModel(t, Zichtbaar(settings_->AspectVisible, t), this);
        connect(rij, &AspectToggleViewModel::isVisibleChanged, this, [this, rij] {
            settings_->AspectVisible.Zet(rij->Type(), rij->isVisible());
            TriggerSave();
        });
        rijen.push_back(rij);
    }
    return rijen;
}

// Passes an empty follow-up, since a change of looks needs nothing after the save. Exceptions are
// logged and stop here, because this runs inside slots and Qt does not support exceptions leaving
// a slot.
void ChartSettingsPanelViewModel::TriggerSave()
{
    if (!initialisatieVoltooid_ || !onSave_) return;
    try {
        onSave_([] {});
    } catch (...) {
        logger_->Fout("ChartSettingsPanelViewModel.onSave mislukt", std::current_exception());
    }
}

// The recomputation goes to onSave_ as its follow-up, so that the callback can run it once the
// settings are stored. The follow-up holds this, so the panel must still exist when it runs.
void ChartSettingsPanelViewModel::SlaOpEnHerbereken()
{
    const auto herbereken = [this] {
        // Has its own try block because onSave_ may run it after SlaOpEnHerbereken has returned,
        // out of reach of the outer one.
        if (!onRecalculate_) return;
        try {
            onRecalculate_();
        } catch (...) {
            logger_->Fout("ChartSettingsPanelViewModel: opslaan of herberekenen mislukt", std::current_exception());
        }
    };
    // A closed gate skips the save but not the recomputation. Callers that want neither have to
    // test initialisatieVoltooid_ themselves, as the star rows and setOrbReductie do.
    if (!initialisatieVoltooid_ || !onSave_) {
        herbereken();
        return;
    }
    try {
        onSave_(herbereken);
    } catch (...) {
        logger_->Fout("ChartSettingsPanelViewModel: opslaan of herberekenen mislukt", std::current_exception());
    }
}

// Lists the built-in schemes first and the custom ones after them, skipping null entries, and then
// selects the row whose name matches the settings.
void ChartSettingsPanelViewModel::HerbouwSchemaLijst(
    const std::optional<std::vector<std::shared_ptr<ColorScheme>>>& customSchemas)
{
    // Deleted later, because the layout or a running handler may still use an item until control
    // is back in the event loop.
    for (KleurenSchemaItem* item : schemas_) item->deleteLater();
    schemas_.clear();
    const std::string print = ColorScheme::Print().Name;
    for (const auto& schema : AppSettings::IngebouwdeSchemas()) {
        if (schema->Name == print) continue; // the print scheme is for paper only
        schemas_.push_back(new KleurenSchemaItem(schema, KleurenSchemaItem::ResolveerLabel(*schema, Teksten()), this));
    }
    if (customSchemas) {
        for (const auto& schema : *customSchemas)
            if (schema)
                schemas_.push_back(
                    new KleurenSchemaItem(schema, KleurenSchemaItem::ResolveerLabel(*schema, Teksten()), this));
    }
    // The first row is the fallback when the settings have no colours or name a scheme outside the
    // list. Of two rows with the same name, case aside, the earlier one is chosen, so a built-in
    // scheme goes before a custom one.
    KleurenSchemaItem* gekozen = schemas_.empty() ? nullptr : schemas_.front();
    if (settings_->Colors) {
        for (KleurenSchemaItem* item : schemas_) {
            if (GelijkZonderHoofdletters(item->Schema()->Name, settings_->Colors->Name)) {
                gekozen = item;
                break;
            }
        }
    }
    // The rows first, so that the selection is found among them when it is announced.
    schemaLijst_.Vervang(schemas_);
    // The old value is put back, not simply true: the constructor calls this while the gate is
    // still closed, and opening it early would let the remaining construction steps save.
    const bool voltooid = initialisatieVoltooid_;
    initialisatieVoltooid_ = false; // the selection follows the settings; it does not replace them
    setSelectedScheme(gekozen);
    initialisatieVoltooid_ = voltooid;
    emit availableSchemesChanged();
}

QList<QObject*> ChartSettingsPanelViewModel::availableSchemes() const
{
    return Lijst(schemas_);
}

// An object of another type turns into null through the cast. Null clears the selection and is
// announced, but leaves the colours in the settings alone and saves nothing.
void ChartSettingsPanelViewModel::setSelectedScheme(QObject* item)
{
    auto* schema = qobject_cast<KleurenSchemaItem*>(item);
    if (schema == selectedScheme_) return;
    selectedScheme_ = schema;
    if (initialisatieVoltooid_ && schema != nullptr) {
        // A clone: later edits of the item's scheme do not reach the settings.
        settings_->Colors = std::make_shared<ColorScheme>(schema->Schema()->Clone());
    }
    emit selectedSchemeChanged();
    if (initialisatieVoltooid_ && schema != nullptr) TriggerSave();
}

// Brings the rows in line with AppSettings without saving. A row whose point, type or star is not
// listed there keeps its state.
void ChartSettingsPanelViewModel::HerlaadZichtbaarheidVanInstellingen(const AppSettings& s)
{
    const bool voltooid = initialisatieVoltooid_;
    initialisatieVoltooid_ = false;
    // Restores the flag in a destructor, so an exception cannot leave saving switched off. It puts
    // back the earlier value, so a call made with the gate closed leaves it closed.
    struct Herstel {
        bool& Vlag;
        bool Waarde;
        ~Herstel() { Vlag = Waarde; }
    } herstel{initialisatieVoltooid_, voltooid};

    // A point or type listed twice: the first entry counts.
    std::map<AstroPoint, bool> punten;
    // emplace does not overwrite, so this order matters across the lists as well: a point that is
    // false in Planeten and true in Objecten ends up hidden.
    for (const auto* lijst : {&s.Planeten, &s.Objecten})
        if (*lijst)
            for (const PlaneetInstelling& p : **lijst) punten.emplace(p.Punt, p.TonenInTekening);
    for (PlanetToggleViewModel* rij : AllePlanetToggles())
        if (const auto it = punten.find(rij->AstroPoint()); it != punten.end()) rij->setIsVisible(it->second);

    // An absent list leaves the map empty, and with it the rows as they are.
    const auto herlaad = [](const std::optional<std::vector<AspectInstelling>>& lijst,
                            const std::vector<AspectToggleViewModel*>& rijen) {
        std::map<AspectType, bool> types;
        if (lijst)
            for (const AspectInstelling& a : *lijst) types.emplace(a.Type, a.TonenInTekening);
        for (AspectToggleViewModel* rij : rijen)
            if (const auto it = types.find(rij->Type()); it != types.end()) rij->setIsVisible(it->second);
    };
    herlaad(s.MajeureAspecten, majeur_);
    herlaad(s.MineureAspecten, mineur_);

    std::map<std::string, bool> sterren;
    if (s.VasteSterren)
        for (const VasteSterInstelling& v : *s.VasteSterren) sterren.emplace(Klein(v.SwissEphNaam), v.Tonen);
    int gewijzigd = 0;
    for (VasteSterToggleViewModel* rij : sterren_) {
        const auto it = sterren.find(Klein(rij->SwissEphNaam()));
        // Rows that already agree are skipped, so gewijzigd counts real changes and the log gets
        // one line for the whole reload, or none.
        if (it == sterren.end() || rij->tonen() == it->second) continue;
        rij->setTonen(it->second);
        ++gewijzigd;
    }
    if (gewijzigd > 0)
        logger_->Info("[Sterren] " + std::to_string(gewijzigd) + " toggle(s) gewijzigd vanuit instellingen");
}

// Joins the seven point groups in a new vector. A new group has to be added here as well, or the
// reload and Dispose will pass it by.
std::vector<PlanetToggleViewModel*> ChartSettingsPanelViewModel::AllePlanetToggles() const
{
    std::vector<PlanetToggleViewModel*> alle;
    for (const auto* groep :
         {&planeten_, &asteroiden_, &plutoiden_, &centauren_, &maanpunten_, &lijnachtig_, &berekend_})
        alle.insert(alle.end(), groep->begin(), groep->end());
    return alle;
}

// The way to read the star choices, which the star rows do not write into the display settings.
std::vector<std::pair<std::string, bool>> ChartSettingsPanelViewModel::SterParen() const
{
    std::vector<std::pair<std::string, bool>> paren;
    for (const VasteSterToggleViewModel* rij : sterren_) paren.emplace_back(rij->SwissEphNaam(), rij->tonen());
    return paren;
}

// An unknown name matches nothing and changes nothing. There is no save here, because the
// subscription made in the constructor emits and saves when the layers report a change. The raw
// pointer is taken since the standard smart pointers have no ->* operator.
void ChartSettingsPanelViewModel::zetLaag(const QString& naam, bool waarde)
{
    const std::string n = StdTekst(naam);
    for (const Laag& laag : Lagen())
        if (n == laag.Naam) (settings_->Layers.get()->*laag.Zet)(waarde);
}

// The keys are the same names that zetLaag accepts.
QVariantMap ChartSettingsPanelViewModel::lagen() const
{
    QVariantMap uit;
    for (const Laag& laag : Lagen())
        uit.insert(QString::fromLatin1(laag.Naam), (settings_->Layers.get()->*laag.Lees)());
    return uit;
}

// The fixed places are restored first, because leaving the mode saves; in the other order the
// places from before the restore would be saved.
void ChartSettingsPanelViewModel::HerstellenLayout()
{
    if (HerstellenVastLayout) HerstellenVastLayout();
    setLayoutAanpassenModus(false);
}

void ChartSettingsPanelViewModel::OpenKleurenEditor()
{
    if (onOpenColorEditor_) onOpenColorEditor_();
}

// Depends on both the mode and the language, so each of the two changes has to emit
// layoutAanpassenKnopTekstChanged.
QString ChartSettingsPanelViewModel::layoutAanpassenKnopTekst() const
{
    return QTekst(layoutModus_ ? Teksten().LabelLayoutGereed() : Teksten().LabelLayoutAanpassen());
}

// Switching on calls the free layout hook and saves nothing yet; switching off saves. Setting the
// mode it already has does neither.
void ChartSettingsPanelViewModel::setLayoutAanpassenModus(bool w)
{
    if (layoutModus_ == w) return;
    layoutModus_ = w;
    emit layoutAanpassenModusChanged();
    emit layoutAanpassenKnopTekstChanged();
    if (w) {
        if (ActiveerVrijLayout) ActiveerVrijLayout();
    } else {
        TriggerSave(); // the places the user dragged the panels to
    }
}

// ---- The settings' own properties -----------------------------------------------------

#define VDV_PANEEL_ZET(Setter, Veld, Type, Signaal)                                                                    \
    void ChartSettingsPanelViewModel::Setter(Type w)                                                                   \
    {                                                                                                                  \
        if (Zet(settings_->Veld, static_cast<decltype(settings_->Veld)>(w), &ChartSettingsPanelViewModel::Signaal))    \
            TriggerSave();                                                                                             \
    }
// Each line makes one setter. A call of setSymbolSize with a new size stores it in
// settings_->SymbolSize, emits symbolSizeChanged and saves; the same size again does nothing. The
// value is cast to the type of the field first, so the comparison is with what would really be
// stored.
VDV_PANEEL_ZET(setAscOnLeft, AscOnLeft, bool, ascOnLeftChanged)
VDV_PANEEL_ZET(setSymbolSize, SymbolSize, double, symbolSizeChanged)
VDV_PANEEL_ZET(setBuitenRingSymboolGrootte, BuitenRingSymboolGrootte, double, buitenRingSymboolGrootteChanged)
VDV_PANEEL_ZET(setZodiacSignSize, ZodiacSignSize, double, zodiacSignSizeChanged)
VDV_PANEEL_ZET(setToonModerneHuisheersers, ToonModerneHuisheersers, bool, toonModerneHuisheersersChanged)
VDV_PANEEL_ZET(setToonKlassiekeHuisheersers, ToonKlassiekeHuisheersers, bool, toonKlassiekeHuisheersersChanged)
VDV_PANEEL_ZET(setHuiscuspLijnDikte, HuiscuspLijnDikte, double, huiscuspLijnDikteChanged)
VDV_PANEEL_ZET(setHuisringDikte, HuisringDikte, double, huisringDikteChanged)
VDV_PANEEL_ZET(setHuisringBuitenste, HuisringBuitenste, double, huisringBuitensteChanged)
VDV_PANEEL_ZET(setToonMiniAspectGrid, ToonMiniAspectGrid, bool, toonMiniAspectGridChanged)
VDV_PANEEL_ZET(setMiniAspectGridGrootte, MiniAspectGridGrootte, double, miniAspectGridGrootteChanged)
VDV_PANEEL_ZET(setHuisKleurAlsAscMc, HuisKleurAlsAscMc, bool, huisKleurAlsAscMcChanged)
VDV_PANEEL_ZET(setToonElementenStaaf, ToonElementenStaaf, bool, toonElementenStaafChanged)
VDV_PANEEL_ZET(setToonModaliteitenStaaf, ToonModaliteitenStaaf, bool, toonModaliteitenStaafChanged)
VDV_PANEEL_ZET(setToonPolariteitenStaaf, ToonPolariteitenStaaf, bool, toonPolariteitenStaafChanged)
VDV_PANEEL_ZET(setToonPlaneetverdelingMini, ToonPlaneetverdelingMini, bool, toonPlaneetverdelingMiniChanged)
VDV_PANEEL_ZET(setSchaalTitelsMee, SchaalTitelsMee, bool, schaalTitelsMeeChanged)
VDV_PANEEL_ZET(setToonMiniPaneelPercentages, ToonMiniPaneelPercentages, bool, toonMiniPaneelPercentagesChanged)
#undef VDV_PANEEL_ZET

void ChartSettingsPanelViewModel::setOrbReductie(int w)
{
    // The gate is tested below because SlaOpEnHerbereken would recompute even while it is closed.
    if (!Zet(settings_->OrbReductie, static_cast<std::int32_t>(w), &ChartSettingsPanelViewModel::orbReductieChanged))
        return;
    // The aspects depend on it: saved, then recomputed.
    if (initialisatieVoltooid_) SlaOpEnHerbereken();
}

// Written out because two fields change together: the layout is reset before the signal, so a
// listener sees the new direction and the default place at once.
void ChartSettingsPanelViewModel::setPlaneetverdelingMiniVerticaal(bool w)
{
    if (settings_->PlaneetverdelingMiniVerticaal == w) return;
    settings_->PlaneetverdelingMiniVerticaal = w;
    settings_->PlaneetverdelingMiniLayout = LosseObjectLayout{};
    emit planeetverdelingMiniVerticaalChanged();
    TriggerSave();
}

// Only the labels are renewed; items and selection stay. The aspect rows renew their own names.
void ChartSettingsPanelViewModel::OnLanguageChanged()
{
    for (KleurenSchemaItem* item : schemas_)
        item->ZetLabel(KleurenSchemaItem::ResolveerLabel(*item->Schema(), Teksten()));
    emit layoutAanpassenKnopTekstChanged();
}

// Cancels the subscription first, so the layers no longer call into a panel that is closing. After
// the reset a second call skips this step. The rows are disposed here but not deleted, and the
// base class comes last.
void ChartSettingsPanelViewModel::Dispose(bool disposing)
{
    if (disposing) {
        if (lagen_) lagen_->Opzeggen(lagenAbonnement_);
        lagen_.reset();
        for (PlanetToggleViewModel* rij : AllePlanetToggles()) rij->Dispose();
        for (const auto* groep : {&majeur_, &mineur_, &antiscia_})
            for (AspectToggleViewModel* rij : *groep) rij->Dispose();
    }
    LocalizedViewModel::Dispose(disposing);
}

} // namespace vdv
