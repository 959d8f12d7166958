#pragma once

// The aspect patterns screen of the active chart: the figures its aspects form (grand trine,
// T-square, yod, kite, stellium and the others of AspectPatroonZoeker), with a choice of
// the points that take part (Chiron, the four big asteroids, the angles, the mean lunar
// nodes), a check box per kind and the aspect school (harmonic: every kind; Ptolemaic: only
// the figures made of conjunctions, sextiles, squares, trines and oppositions). Selecting a
// row draws that figure alone on the small wheel: its aspects, its points highlighted, its
// apex ringed, a stellium's arc along the ring.
//
// The figures come from the chart's aspect list, so they follow the aspect settings: the main
// window hands the screen the recomputed aspects after a settings change (HerlaadAspecten).
// Detection runs on the worker pool; a new point choice or new aspects supersede a running
// one, and only the newest result is shown. A failed detection is logged ("[Patronen]") and
// shown as a warning while the rows of the last successful one stay. The kinds and the school
// only filter the rows found, without a new detection. The screen copies its visible rows as
// text and has an education panel.

#include "core/base/Lijst.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PuntPositie.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"
#include "desktop/scherm/WielViewModel.h"
#include "services/aspects/AspectPatroonZoeker.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vdv {

class Command;
class IKlembord;
class ISternwaldLogger;
class ITaakUitvoerder;
class ObjectLijst;
class PatroonFilter;
class ServiceContainer;
class WaardeLijst;
struct BeveiligingsDiensten;

class AspectPatronenViewModel : public vdv::WielViewModel, public IHeeftSchermTitel, public IRapportSectie {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The aspect patterns screen is opened by the main window.")
    Q_MOC_INCLUDE("desktop/kit/Command.h")
    Q_MOC_INCLUDE("desktop/kit/ObjectLijst.h")
    Q_MOC_INCLUDE("desktop/kit/WaardeLijst.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData NOTIFY wielDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    Q_PROPERTY(bool gebruikChiron READ GebruikChiron WRITE SetGebruikChiron NOTIFY puntKeuzeChanged)
    Q_PROPERTY(bool gebruikAsteroiden READ GebruikAsteroiden WRITE SetGebruikAsteroiden NOTIFY puntKeuzeChanged)
    Q_PROPERTY(bool gebruikHoeken READ GebruikHoeken WRITE SetGebruikHoeken NOTIFY puntKeuzeChanged)
    Q_PROPERTY(bool gebruikMaansknoop READ GebruikMaansknoop WRITE SetGebruikMaansknoop NOTIFY puntKeuzeChanged)
    // The aspect school; true chooses it, false does nothing (the radio button losing the choice).
    Q_PROPERTY(bool isHarmonisch READ IsHarmonisch WRITE SetIsHarmonisch NOTIFY aspectSchoolChanged)
    Q_PROPERTY(bool isPtolemaeisch READ IsPtolemaeisch WRITE SetIsPtolemaeisch NOTIFY aspectSchoolChanged)
    // Each a PatroonFilter, in the order of PatroonSoorten.
    Q_PROPERTY(vdv::ObjectLijst* filters READ FilterLijst CONSTANT)
    // Each an aspectPatroonRij: the rows found that the school and the filters let through,
    // in the order they were found.
    Q_PROPERTY(vdv::WaardeLijst* patronen READ PatroonLijst CONSTANT)
    // A detection has come back and no row passes the filters.
    Q_PROPERTY(bool geenPatronen READ GeenPatronen NOTIFY patronenChanged)
    // The selected row among `patronen`; -1 for none.
    Q_PROPERTY(int geselecteerdeIndex READ GeselecteerdeIndex WRITE SetGeselecteerdeIndex NOTIFY selectieChanged)
    Q_PROPERTY(bool geenPatroonGeselecteerd READ GeenPatroonGeselecteerd NOTIFY selectieChanged)
    // The last detection failed; the rows shown are those of the one before.
    Q_PROPERTY(bool detectieMislukt READ DetectieMislukt NOTIFY detectieMisluktChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* selecteerGeenCommand READ SelecteerGeenCommand CONSTANT)

public:
    using Detectie = std::function<std::vector<AspectPatroon>(std::span<const Aspect>, std::span<const PuntPositie>,
                                                              PatroonPuntKeuze)>;

    struct Diensten {
        std::shared_ptr<ISternwaldLogger> Logger;
        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging);
    };

    struct Argumenten {
        std::string Naam; // the person's name, else the chart's label
        Lijst<Aspect> Aspecten;
        Lijst<PuntPositie> Posities;
        std::function<void()> Terug;              // none: the back button does nothing
        ChartRenderDataPtr WielData;              // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings;  // null: the defaults
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        IKlembord* Klembord = nullptr;            // null: the system clipboard
        Detectie Detecteer;                       // none: AspectPatroonZoeker::Detecteer
    };

    AspectPatronenViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~AspectPatronenViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    QString SchermTitel() const override;
    // The rows of its section of the chart report, as it shows them now.
    void VulRapportSectie(RapportSectieRijen& rijen) const override;
    QString Naam() const { return naam_; }
    bool HeeftWiel() const noexcept { return basisWiel_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    bool GebruikChiron() const noexcept { return keuze_.Chiron; }
    void SetGebruikChiron(bool aan);
    bool GebruikAsteroiden() const noexcept { return keuze_.Asteroiden; }
    void SetGebruikAsteroiden(bool aan);
    bool GebruikHoeken() const noexcept { return keuze_.Hoeken; }
    void SetGebruikHoeken(bool aan);
    bool GebruikMaansknoop() const noexcept { return keuze_.Maansknoop; }
    void SetGebruikMaansknoop(bool aan);
    bool IsPtolemaeisch() const noexcept { return ptolemaeisch_; }
    bool IsHarmonisch() const noexcept { return !ptolemaeisch_; }
    void SetIsPtolemaeisch(bool aan);
    void SetIsHarmonisch(bool aan);
    ObjectLijst* FilterLijst() const noexcept { return filters_; }
    WaardeLijst* PatroonLijst() const noexcept { return patronen_; }
    bool GeenPatronen() const;
    int GeselecteerdeIndex() const noexcept;
    void SetGeselecteerdeIndex(int index);
    bool GeenPatroonGeselecteerd() const noexcept { return geselecteerd_ < 0; }
    bool DetectieMislukt() const noexcept { return detectieMislukt_; }
    bool IsBezig() const noexcept { return taak_.IsBezig(); }
    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }
    QString StatusTekst() const { return statusRegel_.Tekst(); }

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }
    Command* SelecteerGeenCommand() const noexcept { return selecteerGeenCommand_; }

    // The chart's aspects after the settings changed: the figures are found anew and the
    // small wheel shows the new aspects.
    void HerlaadAspecten(Lijst<Aspect> aspecten);
    // The figures shown, in the order of `patronen`.
    const std::vector<AspectPatroon>& ZichtbarePatronen() const noexcept { return zichtbaar_; }
    // What the wheel draws for one figure: the chart's aspects that are its lines, its points
    // highlighted, its apex ringed; a stellium keeps every aspect and gets its arc.
    static ChartRenderData WielVoorPatroon(const ChartRenderData& basis, std::span<const Aspect> aspecten,
                                           const AspectPatroon& patroon);

    // A line per visible row: the kind's name, a tab and the points; no line end after the last.
    QString KopieerTekst() const;
    void Kopieer();

signals:
    void schermTitelChanged();
    void wielDataChanged();
    void puntKeuzeChanged();
    void aspectSchoolChanged();
    void patronenChanged();
    void selectieChanged();
    void detectieMisluktChanged();
    void isBezigChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;

private:
    void Herbereken();
    void Herfilter();
    void ZetKeuze(bool PatroonPuntKeuze::*veld, bool aan);
    void ZetDetectieMislukt(bool mislukt);
    void VerversWiel();

    QString naam_;
    Lijst<Aspect> aspecten_;
    Lijst<PuntPositie> posities_;
    std::function<void()> terug_;
    ChartRenderDataPtr basisWiel_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;
    Detectie detecteer_;

    PatroonPuntKeuze keuze_;
    bool ptolemaeisch_ = false;
    bool gevonden_ = false; // a detection has come back
    bool detectieMislukt_ = false;
    std::vector<AspectPatroon> alle_;
    std::vector<AspectPatroon> zichtbaar_;
    std::vector<int> zichtbaarIndex_; // place of each visible row in alle_
    int geselecteerd_ = -1;           // place in alle_
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};

    std::vector<PatroonFilter*> filterItems_;
    ObjectLijst* filters_;
    WaardeLijst* patronen_;
    ObjectLijst* educatie_;
    Command* terugCommand_;
    Command* kopieerCommand_;
    Command* selecteerGeenCommand_;

    // Last, so it goes first: nothing it still delivers reaches the members above.
    AchtergrondTaak taak_;
};

} // namespace vdv
