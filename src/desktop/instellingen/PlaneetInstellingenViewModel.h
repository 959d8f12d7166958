#pragma once

// The planet settings, shown in the main window: per chart point whether it is used and
// drawn, its orb reduction and its influence, on seven tabs by kind of point (planets,
// asteroids, plutoids, centaurs, lunar points and nodes, angles, computed points); the
// choice between the true and the mean nodes and Black Moon (on the lunar tab); and which
// fixed stars are shown (eighth tab). The screen edits a working copy; nothing reaches the
// settings before Save, and the default button restores the defaults of the open tab only
// (on the lunar tab the two true-position choices as well).
//
// Save writes in the background, in one change of the settings service: both choices, the
// stars, the planets, and the other points grouped as the tabs show them (lunar points,
// centaurs, asteroids, plutoids, angles, computed points). Only a save that succeeded
// leaves the screen; a failed one is logged with "[Planeten]" at error level, shown in the
// error line, and the edits stay.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/PlaneetInstelling.h"
#include "core/settings/VasteSterInstelling.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/scherm/SchermOpening.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace vdv {

class AppSettings;
class AppSettingsService;
class PlaneetInstellingRij;
class ServiceContainer;
class VasteSterInstellingRij;

class PlaneetInstellingenViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The planet settings are opened by the main window.")
    Q_MOC_INCLUDE("desktop/instellingen/PlaneetInstellingRij.h")
    Q_MOC_INCLUDE("desktop/instellingen/VasteSterInstellingRij.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    // 0 planets, 1 asteroids, 2 plutoids, 3 centaurs, 4 lunar points and nodes, 5 angles,
    // 6 computed points, 7 fixed stars.
    Q_PROPERTY(int actiefTabIndex READ ActiefTabIndex WRITE SetActiefTabIndex NOTIFY actiefTabIndexChanged)
    // PlaneetInstellingRij rows.
    Q_PROPERTY(vdv::ObjectLijst* planeten READ Planeten CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* asteroiden READ Asteroiden CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* plutoiden READ Plutoiden CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* centauren READ Centauren CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* maanpunten READ Maanpunten CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* hoeken READ Hoeken CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* berekendePunten READ BerekendePunten CONSTANT)
    // VasteSterInstellingRij rows.
    Q_PROPERTY(vdv::ObjectLijst* vasteSterren READ VasteSterren CONSTANT)
    Q_PROPERTY(bool gebruikWareNode READ GebruikWareNode WRITE SetGebruikWareNode NOTIFY gebruikWareNodeChanged)
    Q_PROPERTY(bool gebruikWareZwarteMaan READ GebruikWareZwarteMaan WRITE SetGebruikWareZwarteMaan NOTIFY
                   gebruikWareZwarteMaanChanged)
    // The fields' limits: orb reduction 0 to 100 % in steps of 5, influence 0 to 30 in steps of 0.5.
    Q_PROPERTY(int orbReductieTot READ OrbReductieTot CONSTANT)
    Q_PROPERTY(double invloedTot READ InvloedTot CONSTANT)
    // A save runs.
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)

    Q_PROPERTY(vdv::Command* standaardCommand READ StandaardCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanCommand READ OpslaanCommand CONSTANT)
    // Leaves without saving (the Cancel button).
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    // The point tabs, in tab order (the stars are tab 7).
    enum class Groep { Planeten, Asteroiden, Plutoiden, Centauren, Maanpunten, Hoeken, BerekendePunten };
    static constexpr std::size_t AantalGroepen = 7;

    struct Diensten {
        std::shared_ptr<AppSettingsService> Instellingen;
        std::shared_ptr<ISternwaldLogger> Logger;

        static Diensten Uit(const ServiceContainer& diensten);
    };

    // Opened at once; leaving goes back to the active chart, else to the chart of now.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // The tab of a point of the settings' object list (never Planeten): the minor bodies and
    // angles by name, every other point among the computed ones.
    static Groep GroepVan(AstroPoint punt);

    // Filled from the service's current settings. A null service is an ArgumentNullFout
    // "instellingen"; a null logger discards.
    PlaneetInstellingenViewModel(std::shared_ptr<AppSettingsService> instellingen, std::function<void()> terug,
                                 std::shared_ptr<ISternwaldLogger> logger, ITaakUitvoerder& uitvoerder,
                                 QObject* ouder = nullptr);
    ~PlaneetInstellingenViewModel() override;

    using LocalizedViewModel::Dispose;

    QString SchermTitel() const override;
    int ActiefTabIndex() const noexcept { return tab_; }
    void SetActiefTabIndex(int index);
    ObjectLijst* Lijst(Groep groep) const noexcept { return groepen_[static_cast<std::size_t>(groep)]; }
    ObjectLijst* Planeten() const noexcept { return Lijst(Groep::Planeten); }
    ObjectLijst* Asteroiden() const noexcept { return Lijst(Groep::Asteroiden); }
    ObjectLijst* Plutoiden() const noexcept { return Lijst(Groep::Plutoiden); }
    ObjectLijst* Centauren() const noexcept { return Lijst(Groep::Centauren); }
    ObjectLijst* Maanpunten() const noexcept { return Lijst(Groep::Maanpunten); }
    ObjectLijst* Hoeken() const noexcept { return Lijst(Groep::Hoeken); }
    ObjectLijst* BerekendePunten() const noexcept { return Lijst(Groep::BerekendePunten); }
    ObjectLijst* VasteSterren() const noexcept { return sterren_; }
    bool GebruikWareNode() const noexcept { return wareNode_; }
    void SetGebruikWareNode(bool waarde);
    bool GebruikWareZwarteMaan() const noexcept { return wareZwarteMaan_; }
    void SetGebruikWareZwarteMaan(bool waarde);
    int OrbReductieTot() const noexcept { return 100; }
    double InvloedTot() const noexcept { return 30.0; }
    bool IsBezig() const noexcept { return bezig_; }

    Command* StandaardCommand() const { return standaard_; }
    Command* OpslaanCommand() const { return opslaan_; }
    Command* TerugCommand() const { return terug_; }

    // The rows, for the tests.
    std::vector<PlaneetInstellingRij*> Rijen(Groep groep) const;
    std::vector<VasteSterInstellingRij*> SterRijen() const;

signals:
    void tekstenChanged();
    void actiefTabIndexChanged();
    void gebruikWareNodeChanged();
    void gebruikWareZwarteMaanChanged();
    void isBezigChanged();

protected:
    void OnLanguageChanged() override;

private:
    void Laad(const AppSettings& s);
    // The rows of `groep` from the points of `lijst` that belong to it (all of them for Planeten).
    void VulGroep(Groep groep, const std::vector<PlaneetInstelling>& lijst);
    void VulSterren(const std::vector<VasteSterInstelling>& sterren);
    void Standaard();
    void Opslaan();
    void ZetBezig(bool bezig);

    std::shared_ptr<AppSettingsService> instellingen_;
    std::function<void()> terugNaar_;
    std::shared_ptr<ISternwaldLogger> logger_;
    AchtergrondStappen stappen_;
    int tab_ = 0;
    bool wareNode_ = false;
    bool wareZwarteMaan_ = false;
    bool bezig_ = false;
    std::array<ObjectLijst*, AantalGroepen> groepen_{};
    ObjectLijst* sterren_;
    Command* standaard_ = nullptr;
    Command* opslaan_ = nullptr;
    Command* terug_ = nullptr;
};

} // namespace vdv
