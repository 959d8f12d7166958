/*
 * Exposes one wheel's display settings to QML as properties, with C++ accessors beside them for
 * the owner. The display values are not cached here: their getters read the shared settings object
 * at each call, and a change signal tells QML to read again. Points, aspects and fixed stars are
 * rows instead, toggle objects grouped in vectors, which QML receives as object lists and C++ as
 * vectors or spans. Requests leave the panel through callbacks, three passed to the constructor
 * and two assigned afterwards as public members. Layout mode and the selected scheme row are
 * fields of the panel itself.
 */
#pragma once

// The side panel beside a chart wheel: colour scheme, glyph sizes and line widths, which
// small diagrams lie on the wheel canvas, which points, aspects and fixed stars are drawn,
// the wheel layers, and the canvas's layout mode. Every change is written at once into the
// panel's ChartDisplaySettings (shared with its owner) and handed to the owner's save
// callback; the orb reduction and the fixed stars also ask for a recalculation once the
// save has been handed over. The panel never writes the settings file itself.
//
// Nothing is saved while the constructor copies the settings in, nor while
// HerlaadZichtbaarheidVanInstellingen takes over visibility that was changed elsewhere.
// User-interface thread only.

#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/AppSettings.h"
#include "core/settings/VasteSterInstelling.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/weergave/AspectToggleViewModel.h"
#include "desktop/weergave/KleurenSchemaItem.h"
#include "desktop/weergave/PlanetToggleViewModel.h"
#include "desktop/weergave/VasteSterToggleViewModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace vdv {

// QML can name this type and bind to its properties but cannot create one; the instance has to
// come from C++. A CONSTANT property has no notifier, so QML may go on using the first value it
// read. The toggle rows and commands must therefore exist before QML binds to the panel, and
// availableSchemes hands out one fixed list object whose contents change.
class ChartSettingsPanelViewModel : public vdv::LocalizedViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Het instellingenpaneel hoort bij een wiel.")
    // KleurenSchemaItem rows, refilled in place when the schemes change.
    Q_PROPERTY(vdv::ObjectLijst* availableSchemes READ SchemaLijst CONSTANT)
    Q_PROPERTY(
        vdv::KleurenSchemaItem* selectedScheme READ selectedScheme WRITE setSelectedScheme NOTIFY selectedSchemeChanged)
    Q_PROPERTY(bool ascOnLeft READ ascOnLeft WRITE setAscOnLeft NOTIFY ascOnLeftChanged)
    Q_PROPERTY(double symbolSize READ symbolSize WRITE setSymbolSize NOTIFY symbolSizeChanged)
    Q_PROPERTY(double buitenRingSymboolGrootte READ buitenRingSymboolGrootte WRITE setBuitenRingSymboolGrootte NOTIFY
                   buitenRingSymboolGrootteChanged)
    Q_PROPERTY(double zodiacSignSize READ zodiacSignSize WRITE setZodiacSignSize NOTIFY zodiacSignSizeChanged)
    Q_PROPERTY(int orbReductie READ orbReductie WRITE setOrbReductie NOTIFY orbReductieChanged)
    Q_PROPERTY(bool toonModerneHuisheersers READ toonModerneHuisheersers WRITE setToonModerneHuisheersers NOTIFY
                   toonModerneHuisheersersChanged)
    Q_PROPERTY(bool toonKlassiekeHuisheersers READ toonKlassiekeHuisheersers WRITE setToonKlassiekeHuisheersers NOTIFY
                   toonKlassiekeHuisheersersChanged)
    Q_PROPERTY(
        double huiscuspLijnDikte READ huiscuspLijnDikte WRITE setHuiscuspLijnDikte NOTIFY huiscuspLijnDikteChanged)
    Q_PROPERTY(double huisringDikte READ huisringDikte WRITE setHuisringDikte NOTIFY huisringDikteChanged)
    Q_PROPERTY(
        double huisringBuitenste READ huisringBuitenste WRITE setHuisringBuitenste NOTIFY huisringBuitensteChanged)
    Q_PROPERTY(
        bool toonMiniAspectGrid READ toonMiniAspectGrid WRITE setToonMiniAspectGrid NOTIFY toonMiniAspectGridChanged)
    Q_PROPERTY(double miniAspectGridGrootte READ miniAspectGridGrootte WRITE setMiniAspectGridGrootte NOTIFY
                   miniAspectGridGrootteChanged)
    Q_PROPERTY(bool huisKleurAlsAscMc READ huisKleurAlsAscMc WRITE setHuisKleurAlsAscMc NOTIFY huisKleurAlsAscMcChanged)
    Q_PROPERTY(
        bool toonElementenStaaf READ toonElementenStaaf WRITE setToonElementenStaaf NOTIFY toonElementenStaafChanged)
    Q_PROPERTY(bool toonModaliteitenStaaf READ toonModaliteitenStaaf WRITE setToonModaliteitenStaaf NOTIFY
                   toonModaliteitenStaafChanged)
    Q_PROPERTY(bool toonPolariteitenStaaf READ toonPolariteitenStaaf WRITE setToonPolariteitenStaaf NOTIFY
                   toonPolariteitenStaafChanged)
    Q_PROPERTY(bool toonPlaneetverdelingMini READ toonPlaneetverdelingMini WRITE setToonPlaneetverdelingMini NOTIFY
                   toonPlaneetverdelingMiniChanged)
    Q_PROPERTY(bool schaalTitelsMee READ schaalTitelsMee WRITE setSchaalTitelsMee NOTIFY schaalTitelsMeeChanged)
    Q_PROPERTY(bool planeetverdelingMiniVerticaal READ planeetverdelingMiniVerticaal WRITE
                   setPlaneetverdelingMiniVerticaal NOTIFY planeetverdelingMiniVerticaalChanged)
    Q_PROPERTY(bool toonMiniPaneelPercentages READ toonMiniPaneelPercentages WRITE setToonMiniPaneelPercentages NOTIFY
                   toonMiniPaneelPercentagesChanged)
    Q_PROPERTY(bool layoutAanpassenModus READ layoutAanpassenModus WRITE setLayoutAanpassenModus NOTIFY
                   layoutAanpassenModusChanged)
    Q_PROPERTY(QString layoutAanpassenKnopTekst READ layoutAanpassenKnopTekst NOTIFY layoutAanpassenKnopTekstChanged)
    // The wheel layers by their property names ("Houses", "Aspects", ...); set with zetLaag.
    Q_PROPERTY(QVariantMap lagen READ lagen NOTIFY lagenChanged)
    // MC and IC are the 10th and 4th cusps: they can be shown only with the houses.
    Q_PROPERTY(bool kanMcIcTonen READ kanMcIcTonen NOTIFY lagenChanged)
    Q_PROPERTY(QList<QObject*> planetToggles READ planetToggles CONSTANT)
    Q_PROPERTY(QList<QObject*> asteroideToggles READ asteroideToggles CONSTANT)
    Q_PROPERTY(QList<QObject*> plutoideToggles READ plutoideToggles CONSTANT)
    Q_PROPERTY(QList<QObject*> centaurenToggles READ centaurenToggles CONSTANT)
    Q_PROPERTY(QList<QObject*> maanpuntToggles READ maanpuntToggles CONSTANT)
    Q_PROPERTY(QList<QObject*> lijnachtigeToggles READ lijnachtigeToggles CONSTANT)
    Q_PROPERTY(QList<QObject*> berekendePuntenToggles READ berekendePuntenToggles CONSTANT)
    Q_PROPERTY(QList<QObject*> vasteSterrenToggles READ vasteSterrenToggles CONSTANT)
    Q_PROPERTY(QList<QObject*> majeureAspecten READ majeureAspecten CONSTANT)
    Q_PROPERTY(QList<QObject*> mineureAspecten READ mineureAspecten CONSTANT)
    Q_PROPERTY(QList<QObject*> antisciaAspecten READ antisciaAspecten CONSTANT)
    Q_PROPERTY(vdv::Command* herstellenLayoutCommand READ herstellenLayoutCommand CONSTANT)
    Q_PROPERTY(vdv::Command* openKleurenEditorCommand READ openKleurenEditorCommand CONSTANT)

public:
    // The owner's save: it stores the panel's settings and calls `daarna` once the write
    // has been handed over (also when it failed, which the owner logs).
    using Opslaan = std::function<void(std::function<void()> daarna)>;
    using Actie = std::function<void()>;

    // Not sorted by angle: Quincunx stands last, so the order runs 0, 60, 90, 120, 180 and then
    // 150 degrees. The size is part of the type. One entry too many fails to compile, but one too
    // few compiles and leaves a value-initialised AspectType at the end, so change the 6 together
    // with the list.
    static constexpr std::array<AspectType, 6> MajeureAspectVolgorde{AspectType::Conjunctie, AspectType::Sextiel,
                                                                     AspectType::Kwadrant,   AspectType::Trigon,
                                                                     AspectType::Oppositie,  AspectType::Quincunx};
    // Sorted by rising angle, from the vigintile at 18 degrees past the semisextile at 30 to the
    // biquintile at 144. The three groups share no aspect: 6, 10 and 2 entries make 18 different
    // types. Moving an aspect to another group changes two sizes.
    static constexpr std::array<AspectType, 10> MineureAspectVolgorde{
        AspectType::Vigintiel,      AspectType::SemiSextiel, AspectType::Deciel,   AspectType::Noviel,
        AspectType::SemiKwadrant,   AspectType::Septiel,     AspectType::Quintiel, AspectType::Tredeciel,
        AspectType::SesquiKwadrant, AspectType::BiQuintiel};
    // A std::array converts implicitly to the read-only span that MaakAspecten takes, so groups of
    // different lengths fit one function.
    static constexpr std::array<AspectType, 2> AntisciaAspectVolgorde{AspectType::Antiscion,
                                                                      AspectType::ContraAntiscion};

    // A null logger discards; absent callbacks do nothing.
    ChartSettingsPanelViewModel(std::shared_ptr<ChartDisplaySettings> settings, bool gebruikWareNode,
                                bool gebruikWareZwarteMaan, Opslaan onSave, Actie onRecalculate,
                                Actie onOpenColorEditor, std::shared_ptr<ISternwaldLogger> logger,
                                std::optional<std::vector<std::shared_ptr<ColorScheme>>> customSchemas,
                                std::optional<std::vector<VasteSterInstelling>> vasteSterren, QObject* ouder = nullptr);

    // Returns a reference to the panel's own pointer. Copy the shared_ptr to keep the settings
    // alive longer than the panel; a stored reference would dangle.
    const std::shared_ptr<ChartDisplaySettings>& HuidigeInstellingen() const noexcept { return settings_; }

    // Run by the owner: layout mode switched on, and the fixed layout restored.
    Actie ActiveerVrijLayout;
    // Like ActiveerVrijLayout, this is empty until someone assigns it after construction. Calling
    // an empty std::function throws std::bad_function_call, so test it before running it.
    Actie HerstellenVastLayout;

    // The save on its own; use SlaOpEnHerbereken when the change also has to reach the
    // calculation.
    void TriggerSave();
    // The save, then the recalculation once the save has been handed over.
    void SlaOpEnHerbereken();
    // selectedScheme_ is a raw pointer to a row, so a rebuild that removes rows must not leave it
    // pointing at a removed one. The same holds for row pointers a caller took from Schemas()
    // before the rebuild.
    void HerbouwSchemaLijst(const std::optional<std::vector<std::shared_ptr<ColorScheme>>>& customSchemas);
    // Point, aspect and fixed-star visibility from settings changed elsewhere; saves nothing.
    void HerlaadZichtbaarheidVanInstellingen(const AppSettings& s);
    std::vector<PlanetToggleViewModel*> AllePlanetToggles() const;
    // The fixed-star rows as (SwissEphNaam, Tonen) pairs.
    std::vector<std::pair<std::string, bool>> SterParen() const;
    // A reference to the live vector, not a snapshot; it is valid only as long as the panel.
    const std::vector<VasteSterToggleViewModel*>& VasteSterRijen() const noexcept { return sterren_; }
    // The span views the panel's vector without copying. A caller can change a row through its
    // pointer but cannot replace, add or remove rows, and the span becomes invalid if the vector
    // reallocates or the panel is destroyed.
    std::span<PlanetToggleViewModel* const> MaanpuntRijen() const noexcept { return maanpunten_; }
    std::span<AspectToggleViewModel* const> MajeureRijen() const noexcept { return majeur_; }
    std::span<AspectToggleViewModel* const> MineureRijen() const noexcept { return mineur_; }
    const std::vector<KleurenSchemaItem*>& Schemas() const noexcept { return schemas_; }

    // The write side of lagen, which is read-only in QML: changing an entry in the map that lagen
    // returned alters a copy and leaves the wheel as it was.
    Q_INVOKABLE void zetLaag(const QString& naam, bool waarde);
    Q_INVOKABLE void HerstellenLayout();
    Q_INVOKABLE void OpenKleurenEditor();

    // ---- Properties ------------------------------------------------------------------
    QList<QObject*> availableSchemes() const;
    // Null until a scheme has been selected, so bindings that look inside the item must allow for
    // null.
    KleurenSchemaItem* selectedScheme() const { return selectedScheme_; }
    ObjectLijst* SchemaLijst() noexcept { return &schemaLijst_; }
    // Takes a plain QObject, wider than the property's KleurenSchemaItem, so the argument has to
    // be narrowed and may turn out to be another type or null.
    void setSelectedScheme(QObject* item);
    // This getter and the similar ones below dereference settings_ without a check, so the
    // constructor needs a non-null settings object. Code that changes the shared object directly
    // is seen at the next read, but QML bindings keep the old value until the matching signal is
    // emitted.
    bool ascOnLeft() const { return settings_->AscOnLeft; }
    void setAscOnLeft(bool w);
    double symbolSize() const { return settings_->SymbolSize; }
    void setSymbolSize(double w);
    double buitenRingSymboolGrootte() const { return settings_->BuitenRingSymboolGrootte; }
    void setBuitenRingSymboolGrootte(double w);
    double zodiacSignSize() const { return settings_->ZodiacSignSize; }
    void setZodiacSignSize(double w);
    int orbReductie() const { return settings_->OrbReductie; }
    void setOrbReductie(int w);
    bool toonModerneHuisheersers() const { return settings_->ToonModerneHuisheersers; }
    void setToonModerneHuisheersers(bool w);
    bool toonKlassiekeHuisheersers() const { return settings_->ToonKlassiekeHuisheersers; }
    void setToonKlassiekeHuisheersers(bool w);
    double huiscuspLijnDikte() const { return settings_->HuiscuspLijnDikte; }
    void setHuiscuspLijnDikte(double w);
    double huisringDikte() const { return settings_->HuisringDikte; }
    void setHuisringDikte(double w);
    double huisringBuitenste() const { return settings_->HuisringBuitenste; }
    void setHuisringBuitenste(double w);
    bool toonMiniAspectGrid() const { return settings_->ToonMiniAspectGrid; }
    void setToonMiniAspectGrid(bool w);
    double miniAspectGridGrootte() const { return settings_->MiniAspectGridGrootte; }
    void setMiniAspectGridGrootte(double w);
    bool huisKleurAlsAscMc() const { return settings_->HuisKleurAlsAscMc; }
    void setHuisKleurAlsAscMc(bool w);
    bool toonElementenStaaf() const { return settings_->ToonElementenStaaf; }
    void setToonElementenStaaf(bool w);
    bool toonModaliteitenStaaf() const { return settings_->ToonModaliteitenStaaf; }
    void setToonModaliteitenStaaf(bool w);
    bool toonPolariteitenStaaf() const { return settings_->ToonPolariteitenStaaf; }
    void setToonPolariteitenStaaf(bool w);
    bool toonPlaneetverdelingMini() const { return settings_->ToonPlaneetverdelingMini; }
    void setToonPlaneetverdelingMini(bool w);
    bool schaalTitelsMee() const { return settings_->SchaalTitelsMee; }
    void setSchaalTitelsMee(bool w);
    bool planeetverdelingMiniVerticaal() const { return settings_->PlaneetverdelingMiniVerticaal; }
    void setPlaneetverdelingMiniVerticaal(bool w);
    bool toonMiniPaneelPercentages() const { return settings_->ToonMiniPaneelPercentages; }
    void setToonMiniPaneelPercentages(bool w);
    // Read from the panel and not from the settings, so the mode is not part of what a save
    // stores.
    bool layoutAanpassenModus() const { return layoutModus_; }
    void setLayoutAanpassenModus(bool w);
    // Has its own notifier besides that of layoutAanpassenModus, so the text can be refreshed
    // while the mode stays the same.
    QString layoutAanpassenKnopTekst() const;
    // Builds the map by value. One signal covers all layers, so a single change makes QML evaluate
    // every binding on lagen again.
    QVariantMap lagen() const;
    // Looks up the exact key "Houses". A missing key gives an invalid QVariant, which toBool turns
    // into false, so renaming the key in lagen() would silently keep MC and IC unavailable. It
    // shares lagenChanged because it is derived from the same map.
    bool kanMcIcTonen() const { return lagen().value(QStringLiteral("Houses")).toBool(); }
    // Each call builds a new list around the same row objects. Nothing announces a changed row
    // set, as the property is CONSTANT; only changes within a row can reach QML.
    QList<QObject*> planetToggles() const { return Lijst(planeten_); }
    QList<QObject*> asteroideToggles() const { return Lijst(asteroiden_); }
    QList<QObject*> plutoideToggles() const { return Lijst(plutoiden_); }
    QList<QObject*> centaurenToggles() const { return Lijst(centauren_); }
    QList<QObject*> maanpuntToggles() const { return Lijst(maanpunten_); }
    QList<QObject*> lijnachtigeToggles() const { return Lijst(lijnachtig_); }
    QList<QObject*> berekendePuntenToggles() const { return Lijst(berekend_); }
    QList<QObject*> vasteSterrenToggles() const { return Lijst(sterren_); }
    QList<QObject*> majeureAspecten() const { return Lijst(majeur_); }
    QList<QObject*> mineureAspecten() const { return Lijst(mineur_); }
    QList<QObject*> antisciaAspecten() const { return Lijst(antiscia_); }
    Command* herstellenLayoutCommand() const { return herstellenLayoutCommand_; }
    Command* openKleurenEditorCommand() const { return openKleurenEditorCommand_; }

signals:
    // Not the notifier of the availableSchemes property, which is CONSTANT; a listener has to
    // connect to this signal itself.
    void availableSchemesChanged();
    void selectedSchemeChanged();
    void ascOnLeftChanged();
    void symbolSizeChanged();
    void buitenRingSymboolGrootteChanged();
    void zodiacSignSizeChanged();
    void orbReductieChanged();
    void toonModerneHuisheersersChanged();
    void toonKlassiekeHuisheersersChanged();
    void huiscuspLijnDikteChanged();
    void huisringDikteChanged();
    void huisringBuitensteChanged();
    void toonMiniAspectGridChanged();
    void miniAspectGridGrootteChanged();
    void huisKleurAlsAscMcChanged();
    void toonElementenStaafChanged();
    void toonModaliteitenStaafChanged();
    void toonPolariteitenStaafChanged();
    void toonPlaneetverdelingMiniChanged();
    void schaalTitelsMeeChanged();
    void planeetverdelingMiniVerticaalChanged();
    void toonMiniPaneelPercentagesChanged();
    void layoutAanpassenModusChanged();
    void layoutAanpassenKnopTekstChanged();
    // Notifies two properties, lagen and kanMcIcTonen, so the availability of MC and IC follows
    // the houses layer without a signal of its own.
    void lagenChanged();

public:
    using LocalizedViewModel::Dispose;

protected:
    void OnLanguageChanged() override;
    // Declaring this overload would hide any other Dispose of the base class from name lookup. The
    // public using-declaration above brings those back, while this one stays protected.
    void Dispose(bool disposing) override;

private:
    // Widens typed row pointers to QObject pointers in the same order, because a QList of a
    // derived pointer type does not convert to one of the base type. T must derive from QObject
    // and be a complete type here. Ownership of the rows does not move, and an empty vector gives
    // an empty list.
    template <class T> static QList<QObject*> Lijst(const std::vector<T*>& rijen)
    {
        QList<QObject*> uit;
        for (T* r : rijen) uit.push_back(r);
        return uit;
    }
    // T is deduced from both veld and waarde, so their types must match exactly: a double field
    // with an int argument does not compile. The body is not in the class, so only code that sees
    // its definition can instantiate it.
    template <class T, class Sig> bool Zet(T& veld, T waarde, Sig signaal);
    std::vector<PlanetToggleViewModel*> MaakPunten(std::initializer_list<AstroPoint> punten);
    // The span does not own the types, so it must not be kept beyond the call unless the array
    // behind it lives on.
    std::vector<AspectToggleViewModel*> MaakAspecten(std::span<const AspectType> types);

    // Shared with the owner, so a write here is visible there before any save runs.
    std::shared_ptr<ChartDisplaySettings> settings_;
    // The recalculation of SlaOpEnHerbereken hangs on this callback running its daarna argument:
    // an owner that skipped it after a failed write would lose the recalculation too.
    Opslaan onSave_;
    Actie onRecalculate_;
    Actie onOpenColorEditor_;
    std::shared_ptr<ISternwaldLogger> logger_;
    // Starts false, so that values copied in during construction can be told apart from changes by
    // the user.
    bool initialisatieVoltooid_ = false;
    // Holding the shared_ptr keeps this layer set alive even if the settings later point to
    // another one. The subscription number below belongs to this object, so the two have to change
    // together.
    std::shared_ptr<LayerVisibility> lagen_; // the layer set the panel listens to
    std::uint64_t lagenAbonnement_ = 0;
    bool layoutModus_ = false;
    // Does not own the row; it must be null or point to a row that still exists.
    KleurenSchemaItem* selectedScheme_ = nullptr;
    std::vector<KleurenSchemaItem*> schemas_;
    // A member rather than an allocated object: its address is what the CONSTANT property returns,
    // so it stays the same for the panel's whole life while rows come and go.
    ObjectLijst schemaLijst_;
    // The seven groups stay separate because each backs a QML list of its own.
    std::vector<PlanetToggleViewModel*> planeten_, asteroiden_, plutoiden_, centauren_, maanpunten_, lijnachtig_,
        berekend_;
    std::vector<VasteSterToggleViewModel*> sterren_;
    std::vector<AspectToggleViewModel*> majeur_, mineur_, antiscia_;
    Command* herstellenLayoutCommand_ = nullptr;
    Command* openKleurenEditorCommand_ = nullptr;
};

} // namespace vdv
