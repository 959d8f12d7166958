#pragma once

// The colour scheme editor: the user picks the active colour scheme of the chart wheel and
// creates, renames, deletes and edits schemes of their own.
//
// The list holds the built-in schemes (all but the print scheme; fresh objects, never
// stored) and then copies of the user's stored schemes. Every edit works on those copies;
// Save writes the user's schemes of the list, in list order, and the selected scheme's name
// as the active one in one change of the settings (on the worker pool) and then leaves the
// screen. Leaving without saving stores nothing.
//
// A colour is stored only when it reads as one ("#RRGGBB" or "#AARRGGBB"): a row keeps its
// last valid colour while its entry holds anything else (KleurRij).
//
// The name prompt, the question and the message are the opener's (the dialogs over the main
// window); without them new, rename and delete do nothing. Names are compared with upper and
// lower case alike, as the settings find the active scheme. A failed save is logged at
// error level with "[Kleuren]", shown in the screen's error line and as a message, and the
// editor stays open with its edits.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/display/ColorScheme.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/weergave/KleurPalet.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class AppSettingsService;
class ITaakUitvoerder;
class KleurRij;
class ServiceContainer;

// One scheme of the editor's list: its name as shown (a built-in scheme's in the current
// language) and whether it is built in.
class KleurenSchemaRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schemes belong to the colour scheme editor.")
    Q_PROPERTY(QString naam READ naam NOTIFY naamChanged)
    Q_PROPERTY(bool isIngebouwd READ isIngebouwd CONSTANT)

public:
    KleurenSchemaRij(std::shared_ptr<ColorScheme> schema, QObject* ouder = nullptr);

    const std::shared_ptr<ColorScheme>& Schema() const noexcept { return schema_; }
    QString naam() const;
    bool isIngebouwd() const { return schema_->IsIngebouwd; }
    // The name changed or the language did.
    void Vernieuw() { emit naamChanged(); }

signals:
    void naamChanged();

private:
    std::shared_ptr<ColorScheme> schema_;
};

class KleurenAanpassenViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The colour scheme editor is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY StringsChanged)
    // The swatches of the colour chooser; other colours are typed as hex.
    Q_PROPERTY(QStringList paletKleuren READ PaletKleuren CONSTANT)
    // KleurenSchemaRij items.
    Q_PROPERTY(vdv::ObjectLijst* schemas READ Schemas CONSTANT)
    // The place of the selected scheme in the list, -1 for none; another value selects none.
    Q_PROPERTY(int geselecteerdeIndex READ GeselecteerdeIndex WRITE SetGeselecteerdeIndex NOTIFY selectieChanged)
    Q_PROPERTY(bool bewerkbaar READ Bewerkbaar NOTIFY selectieChanged)
    Q_PROPERTY(bool kanOpslaan READ KanOpslaan NOTIFY selectieChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    // KleurRij items of the six groups.
    Q_PROPERTY(vdv::ObjectLijst* structuurRijen READ StructuurRijen CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* assEnZielRijen READ AssEnZielRijen CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* elementRijen READ ElementRijen CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* tekenRijen READ TekenRijen CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* planeetRijen READ PlaneetRijen CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* aspectRijen READ AspectRijen CONSTANT)

    Q_PROPERTY(vdv::Command* nieuwSchemaCommand READ NieuwSchemaCommand CONSTANT)
    Q_PROPERTY(vdv::Command* hernoemSchemaCommand READ HernoemSchemaCommand CONSTANT)
    Q_PROPERTY(vdv::Command* verwijderSchemaCommand READ VerwijderSchemaCommand CONSTANT)
    Q_PROPERTY(vdv::Command* pasPlaneetKleurToeOpAlleCommand READ PasPlaneetKleurToeOpAlleCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanCommand READ OpslaanCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    // The name check the prompt applies before it closes: an error text, or none.
    using NaamCheck = std::function<std::optional<QString>(const QString& naam)>;
    // Asks a name (initial text, check); `antwoord` with the name, none when cancelled.
    using VraagNaam = std::function<void(const QString& begin, NaamCheck check,
                                         std::function<void(std::optional<QString>)> antwoord)>;
    // Asks yes or no; `antwoord(true)` for yes.
    using Bevestig = std::function<void(const QString& vraag, std::function<void(bool)> antwoord)>;
    using Meld = std::function<void(const QString& tekst)>;

    struct Argumenten {
        std::shared_ptr<AppSettingsService> Instellingen; // required
        std::function<void()> Terug;
        VraagNaam Naam;
        Bevestig Vraag;
        Meld Bericht;
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
    };

    struct Diensten {
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<ISternwaldLogger> Logger;

        static Diensten Uit(const ServiceContainer& diensten);
    };

    // The editor with the main window's dialogs.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // No settings service fails with ArgumentNullFout "instellingen". Selects the stored
    // active scheme (its name in any letter case), else the first of the list.
    KleurenAanpassenViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~KleurenAanpassenViewModel() override;

    using LocalizedViewModel::Dispose;

    QString SchermTitel() const override;
    QStringList PaletKleuren() const { return KleurPalet(); }
    ObjectLijst* Schemas() noexcept { return &schemas_; }
    int GeselecteerdeIndex() const;
    void SetGeselecteerdeIndex(int index);
    const std::shared_ptr<ColorScheme>& GeselecteerdSchema() const noexcept { return geselecteerd_; }
    bool Bewerkbaar() const { return geselecteerd_ && !geselecteerd_->IsIngebouwd; }
    bool KanOpslaan() const { return geselecteerd_ != nullptr; }
    bool IsBezig() const noexcept { return opslaan_.IsBezig(); }
    ObjectLijst* StructuurRijen() noexcept { return &structuur_; }
    ObjectLijst* AssEnZielRijen() noexcept { return &assen_; }
    ObjectLijst* ElementRijen() noexcept { return &elementen_; }
    ObjectLijst* TekenRijen() noexcept { return &tekens_; }
    ObjectLijst* PlaneetRijen() noexcept { return &planeten_; }
    ObjectLijst* AspectRijen() noexcept { return &aspecten_; }
    // The schemes of the list, in list order.
    std::vector<std::shared_ptr<ColorScheme>> SchemaLijst() const;

    Command* NieuwSchemaCommand() const { return nieuw_; }
    Command* HernoemSchemaCommand() const { return hernoem_; }
    Command* VerwijderSchemaCommand() const { return verwijder_; }
    Command* PasPlaneetKleurToeOpAlleCommand() const { return pasToe_; }
    Command* OpslaanCommand() const { return opslaanCommand_; }
    Command* TerugCommand() const { return terug_; }

    // What the commands do once the user has answered: none on success, else the message.
    // A new scheme is a copy of the selected one (of the first without a selection).
    std::optional<QString> MaakNieuwSchema(const QString& naam);
    std::optional<QString> HernoemSchema(const QString& naam);
    // Deletes the selected scheme of the user's without asking and selects the one before it.
    void VerwijderSchema();
    // The user's schemes and the active name, then the way back; `klaar` when it ended (with
    // the error of a failed write).
    void Opslaan(std::function<void(std::exception_ptr)> klaar = {});

signals:
    void selectieChanged();
    void isBezigChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    void MaakCommandos();
    // The list: the built-in schemes but the print scheme, then copies of the user's own; the
    // scheme to select first (the active one, else the first).
    std::shared_ptr<ColorScheme> VulSchemas();
    void Selecteer(std::shared_ptr<ColorScheme> schema);
    void BouwRijen();
    // The rows of BouwRijen, each reading and writing the selected scheme: any colour, one every
    // scheme has (`daarna` after each change), one that falls back to another while unset, one
    // of a map of the scheme (the default `zonder` while the map has none), and the signs'.
    KleurRij* MaakRij(std::string_view label, std::function<std::string()> lees,
                      std::function<void(const std::optional<std::string>&)> schrijf, bool leegWist = false);
    KleurRij* VasteRij(std::string_view label, std::string ColorScheme::*lid, std::function<void()> daarna = {});
    KleurRij* OptioneleRij(std::string_view label, std::optional<std::string> ColorScheme::*lid,
                           const std::string& (ColorScheme::*effectief)() const);
    KleurRij* MapRij(std::string_view label, ColorScheme::KleurMap ColorScheme::*map, std::string sleutel,
                     const char* zonder);
    std::vector<KleurRij*> TekenRijen(const IAppStrings& t);
    void WisRijen();
    void VernieuwTerugvallers(bool huisrand);
    std::optional<QString> NaamFout(const QString& naam, const ColorScheme* behalve) const;
    void VerversCommandos();

    std::shared_ptr<AppSettingsService> instellingen_;
    std::function<void()> terugActie_;
    VraagNaam vraagNaam_;
    Bevestig bevestig_;
    Meld meld_;
    std::shared_ptr<ISternwaldLogger> logger_;
    AchtergrondTaak opslaan_;

    ObjectLijst schemas_;
    std::vector<KleurenSchemaRij*> schemaRijen_;
    std::shared_ptr<ColorScheme> geselecteerd_;
    ObjectLijst structuur_;
    ObjectLijst assen_;
    ObjectLijst elementen_;
    ObjectLijst tekens_;
    ObjectLijst planeten_;
    ObjectLijst aspecten_;
    std::vector<KleurRij*> rijen_;
    std::shared_ptr<bool> levend_ = std::make_shared<bool>(true);

    Command* nieuw_ = nullptr;
    Command* hernoem_ = nullptr;
    Command* verwijder_ = nullptr;
    Command* pasToe_ = nullptr;
    Command* opslaanCommand_ = nullptr;
    Command* terug_ = nullptr;
};

} // namespace vdv
