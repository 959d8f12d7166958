#pragma once

// The aspect settings, shown in the main window: whether aspects take the signs into
// account and the colour of each of the 18 aspect kinds (first tab), the major and the
// minor aspects with their use, drawing and orb (second and third tab). The screen edits a
// working copy; nothing reaches the settings before Save, and the default button restores
// the defaults of the open tab only.
//
// Save writes in the background, in one change of the settings service: the sign option,
// both aspect lists (each angle exactly as stored; a row's per-planet orbs unless its orb
// was changed, one orb for all ten planets then) and the colours that were changed. A colour
// text that is not "#RRGGBB" or "#AARRGGBB" is not saved: its kind keeps its last valid
// colour, and the log says so. The colours go into the active colour scheme when it is one
// of the user's own; a built-in scheme cannot hold them, so it is first copied as the user's
// own ("Neutraal (2)") and the copy made active. Only a save that succeeded leaves the screen; a failed one is logged
// with "[Aspecten]" at error level, shown in the error line, and the edits stay.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/AspectInstelling.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/scherm/SchermOpening.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vdv {

class AppSettings;
class AppSettingsService;
class AspectInstellingRij;
class AspectKleurRij;
class ServiceContainer;

class AspectInstellingenViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The aspect settings are opened by the main window.")
    Q_MOC_INCLUDE("desktop/instellingen/AspectInstellingRij.h")
    Q_MOC_INCLUDE("desktop/instellingen/AspectKleurRij.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    // 0 general, 1 major aspects, 2 minor aspects.
    Q_PROPERTY(int actiefTabIndex READ ActiefTabIndex WRITE SetActiefTabIndex NOTIFY actiefTabIndexChanged)
    Q_PROPERTY(bool rekeningHoudenMetTeken READ RekeningHoudenMetTeken WRITE SetRekeningHoudenMetTeken NOTIFY
                   rekeningHoudenMetTekenChanged)
    // AspectKleurRij rows: always the 18 kinds, conjunction first, contra-antiscion last.
    Q_PROPERTY(vdv::ObjectLijst* aspectKleuren READ AspectKleuren CONSTANT)
    // AspectInstellingRij rows in the stored order.
    Q_PROPERTY(vdv::ObjectLijst* majeureAspecten READ MajeureAspecten CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* mineureAspecten READ MineureAspecten CONSTANT)
    // The colour chooser's swatches, "#RRGGBB".
    Q_PROPERTY(QStringList paletKleuren READ PaletKleuren CONSTANT)
    // A save runs.
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)

    Q_PROPERTY(vdv::Command* standaardCommand READ StandaardCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanCommand READ OpslaanCommand CONSTANT)
    // Leaves without saving (the Cancel button).
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<ISternwaldLogger> Logger;

        static Diensten Uit(const ServiceContainer& diensten);
    };

    // Opened at once; leaving goes back to the active chart, else to the chart of now.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // Filled from the service's current settings. A null service is an ArgumentNullFout
    // "instellingen"; a null logger discards.
    AspectInstellingenViewModel(std::shared_ptr<AppSettingsService> instellingen, std::function<void()> terug,
                                std::shared_ptr<ISternwaldLogger> logger, ITaakUitvoerder& uitvoerder,
                                QObject* ouder = nullptr);
    ~AspectInstellingenViewModel() override;

    using LocalizedViewModel::Dispose;

    QString SchermTitel() const override;
    int ActiefTabIndex() const noexcept { return tab_; }
    void SetActiefTabIndex(int index);
    bool RekeningHoudenMetTeken() const noexcept { return teken_; }
    void SetRekeningHoudenMetTeken(bool waarde);
    ObjectLijst* AspectKleuren() const noexcept { return kleuren_; }
    ObjectLijst* MajeureAspecten() const noexcept { return majeur_; }
    ObjectLijst* MineureAspecten() const noexcept { return mineur_; }
    QStringList PaletKleuren() const;
    bool IsBezig() const noexcept { return bezig_; }

    Command* StandaardCommand() const { return standaard_; }
    Command* OpslaanCommand() const { return opslaan_; }
    Command* TerugCommand() const { return terug_; }

    // The rows of the lists, for the tests.
    std::vector<AspectKleurRij*> KleurRijen() const;
    std::vector<AspectInstellingRij*> MajeurRijen() const;
    std::vector<AspectInstellingRij*> MineurRijen() const;

    // The change a save hands to the settings service: the colours by key go into the active
    // scheme (a built-in one copied first).
    static void ZetAspectKleuren(AppSettings& s, const std::map<std::string, std::string>& kleuren);

signals:
    void tekstenChanged();
    void actiefTabIndexChanged();
    void rekeningHoudenMetTekenChanged();
    void isBezigChanged();

protected:
    void OnLanguageChanged() override;

private:
    void Laad(const AppSettings& s);
    void VulAspecten(ObjectLijst& lijst, const std::vector<AspectInstelling>& instellingen, bool mineur);
    void Standaard();
    void Opslaan();
    void ZetBezig(bool bezig);

    std::shared_ptr<AppSettingsService> instellingen_;
    std::function<void()> terugNaar_;
    std::shared_ptr<ISternwaldLogger> logger_;
    AchtergrondStappen stappen_;
    int tab_ = 0;
    bool teken_ = false;
    bool bezig_ = false;
    ObjectLijst* kleuren_;
    ObjectLijst* majeur_;
    ObjectLijst* mineur_;
    Command* standaard_ = nullptr;
    Command* opslaan_ = nullptr;
    Command* terug_ = nullptr;
};

} // namespace vdv
