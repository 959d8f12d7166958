#pragma once

// The interpretations screen of the active chart: the generated report (an introduction and
// one section per point: its sign, house, Sabian symbol and aspects) on the first tab, the
// narrative on a chosen life theme on the second, the explanations on the third, beside the
// small wheel. The report and the narrative are written for a birth chart or a solar return
// in the tropical zodiac; for any other chart the service says why it has none, and the
// screen shows that reason in place of both.
//
// The points and aspect kinds the wheel hides are left out of the report and the narrative.
// A theme or the choice of modern rulers only remakes the narrative, from the report held; a
// language switch remakes both. Both run on the worker pool through the kit's newest-wins
// runners and are swapped in whole when they come; the rows of the previous inputs are
// cleared when a run starts. A failed run is logged under "[Duidingen]" and shown in the
// error line.
//
// The copy command puts the chart's name and the content of the active tab on the clipboard
// as plain text: the report's and the narrative's inline markup ("[b]", "[i]") is dropped.

#include "core/base/Lijst.h"
#include "core/enums/ChartType.h"
#include "core/enums/HouseSystem.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IDuidingService.h"
#include "core/models/analyse/DuidingAlinea.h"
#include "core/models/analyse/DuidingRapport.h"
#include "core/models/analyse/DuidingSectie.h"
#include "core/models/analyse/DuidingThema.h"
#include "core/models/analyse/DuidingVerhaal.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"
#include "desktop/scherm/WielViewModel.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vdv {

class Command;
class IKlembord;
class ISternwaldLogger;
class ObjectLijst;
class ServiceContainer;
class WaardeLijst;
struct BeveiligingsDiensten;

// A section of the report as shown: "Zon in Ram · 5e huis" and its paragraphs unchanged.
struct DuidingSectieDisplayRij {
    QString Titel;
    Lijst<DuidingAlinea> Alineas;
};

// One line of the report or the narrative as the layout shows it.
class DuidingRegel {
    Q_GADGET
    QML_VALUE_TYPE(duidingRegel)
    // 0 a head ("Inleiding", a section's title), 1 a heading inside a section, 2 a paragraph.
    Q_PROPERTY(int niveau MEMBER Niveau CONSTANT)
    // The report's lines: without markup. The narrative's: its markup.
    Q_PROPERTY(QString tekst MEMBER Tekst CONSTANT)
    // A head that opens a section after the first, with room above it.
    Q_PROPERTY(bool ruimteBoven MEMBER RuimteBoven CONSTANT)

public:
    static constexpr int Kop = 0;
    static constexpr int AlineaKop = 1;
    static constexpr int Alinea = 2;

    int Niveau = Alinea;
    QString Tekst;
    bool RuimteBoven = false;
};

class DuidingenViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The interpretations screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    // "Geboortekaart · Placidus": the chart's type and the house system.
    Q_PROPERTY(QString kaartContext READ KaartContext NOTIFY schermTitelChanged)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData CONSTANT)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    // The report is being made (at opening, after a language switch).
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    // The narrative alone is being made again (another theme, the rulers switched).
    Q_PROPERTY(bool verhaalBezig READ VerhaalBezig NOTIFY verhaalBezigChanged)
    // The last report came and the service could write it; false before, and after a failure.
    Q_PROPERTY(bool beschikbaar READ Beschikbaar NOTIFY rapportChanged)
    // Why not: the service's reason or the screen's own text; empty while available, while
    // the report is made and after a failure (the error line tells that).
    Q_PROPERTY(QString nietBeschikbaarTekst READ NietBeschikbaarTekst NOTIFY rapportChanged)
    // Each a duidingRegel: "Inleiding", the introduction, then each section's title and lines.
    Q_PROPERTY(vdv::WaardeLijst* rapportRegels READ RapportRegels CONSTANT)
    // Each a duidingRegel holding its markup.
    Q_PROPERTY(vdv::WaardeLijst* verhaalRegels READ VerhaalRegels CONSTANT)
    // The thirteen life themes, the full reading first, in the current language.
    Q_PROPERTY(QStringList themaNamen READ ThemaNamen NOTIFY schermTitelChanged)
    Q_PROPERTY(int geselecteerdThema READ GeselecteerdThemaIndex WRITE SetGeselecteerdThemaIndex NOTIFY
                   geselecteerdThemaChanged)
    Q_PROPERTY(bool gebruikModerneHeersers READ GebruikModerneHeersers WRITE SetGebruikModerneHeersers NOTIFY
                   gebruikModerneHeersersChanged)
    // Whether the rulers change the narrative shown (the layout offers the switch only then).
    Q_PROPERTY(bool heersersToggleRelevant READ HeersersToggleRelevant NOTIFY verhaalChanged)
    // 0 the report, 1 the narrative, 2 the explanations.
    Q_PROPERTY(int actieveTabIndex READ ActieveTabIndex WRITE SetActieveTabIndex NOTIFY actieveTabIndexChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)
    // How the last copy went; empty before.
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    // Refused while the report is made or not available.
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    static constexpr int TabRapport = 0;
    static constexpr int TabVerhaal = 1;
    static constexpr int TabEducatie = 2;

    struct Diensten {
        std::shared_ptr<IDuidingService> Duiding;
        std::shared_ptr<ISternwaldLogger> Logger;
        static Diensten Uit(const ServiceContainer& diensten, const BeveiligingsDiensten& beveiliging);
    };

    struct Argumenten {
        std::string Naam; // the person's name, else the chart's label
        Lijst<PuntPositie> Posities;
        Lijst<HuisCusp> Huizen;
        Lijst<Aspect> Aspecten;
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        ChartType KaartType = ChartType::Geboortekaart;
        ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
        // The houses gave way to Porphyry inside the polar circles; the report says so first.
        bool HuizenTeruggevallen = false;
        std::shared_ptr<IDuidingService> Duiding; // required
        std::function<void()> Terug;              // none: the back button does nothing
        ChartRenderDataPtr WielData;              // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings;  // null: the defaults
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        IKlembord* Klembord = nullptr;            // null: the system clipboard
    };

    DuidingenViewModel(Argumenten a, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~DuidingenViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    QString KaartContext() const;
    bool HeeftWiel() const noexcept { return wielData_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    bool IsBezig() const noexcept { return rapportTaak_.IsBezig(); }
    bool VerhaalBezig() const noexcept { return verhaalTaak_.IsBezig(); }
    bool Beschikbaar() const noexcept { return beschikbaar_; }
    QString NietBeschikbaarTekst() const { return nietBeschikbaarTekst_; }
    const std::vector<DuidingAlinea>& Inleiding() const noexcept { return inleiding_; }
    const std::vector<DuidingSectieDisplayRij>& Secties() const noexcept { return secties_; }
    const std::vector<DuidingAlinea>& Verhaal() const noexcept { return verhaal_; }
    WaardeLijst* RapportRegels() const noexcept { return rapportRegels_; }
    WaardeLijst* VerhaalRegels() const noexcept { return verhaalRegels_; }
    QStringList ThemaNamen() const;
    DuidingThema GeselecteerdThema() const noexcept { return thema_; }
    void SetGeselecteerdThema(DuidingThema thema);
    int GeselecteerdThemaIndex() const noexcept { return static_cast<int>(thema_); }
    // An index outside the thirteen themes is ignored.
    void SetGeselecteerdThemaIndex(int index);
    bool GebruikModerneHeersers() const noexcept { return moderneHeersers_; }
    void SetGebruikModerneHeersers(bool aan);
    bool HeersersToggleRelevant() const noexcept { return heersersRelevant_; }
    int ActieveTabIndex() const noexcept { return actieveTab_; }
    void SetActieveTabIndex(int index);
    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }
    QString StatusTekst() const { return statusRegel_.Tekst(); }

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }

    // The filters handed to the service: a point or aspect kind the wheel's maps name as
    // hidden is left out; one they do not name, and everything when a map is empty, is told.
    bool IsPuntZichtbaar(AstroPoint punt) const;
    bool IsAspectZichtbaar(AspectType soort) const;

    // "Zon in Ram · 5e huis", or without the house part for a section without a house.
    static QString BouwSectieTitel(const DuidingSectie& sectie, const IAppStrings& teksten);

    // The chart's name, then per paragraph of the active tab an empty line and its plain
    // text (section and explanation titles on a line of their own above their paragraphs);
    // line feeds, nothing white at the end.
    QString KopieerTekst() const;
    void Kopieer();

signals:
    void schermTitelChanged();
    void isBezigChanged();
    void verhaalBezigChanged();
    void rapportChanged();
    void verhaalChanged();
    void geselecteerdThemaChanged();
    void gebruikModerneHeersersChanged();
    void actieveTabIndexChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;

private:
    struct Uitkomst {
        std::shared_ptr<const DuidingRapport> Rapport;
        DuidingVerhaal Verhaal;
    };

    void HerbouwDuiding();
    void HerbouwVerhaal();
    void ZetRapport(std::shared_ptr<const DuidingRapport> rapport);
    void ZetVerhaal(const DuidingVerhaal* verhaal);
    void VulEducatieIn();

    QString naam_;
    Lijst<PuntPositie> posities_;
    Lijst<HuisCusp> huizen_;
    Lijst<Aspect> aspecten_;
    HouseSystem huisSysteem_;
    ChartType kaartType_;
    ZodiacSystem zodiac_;
    bool huizenTeruggevallen_;
    std::shared_ptr<IDuidingService> dienst_;
    std::function<void()> terug_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;

    std::shared_ptr<const DuidingRapport> rapport_;
    bool beschikbaar_ = false;
    QString nietBeschikbaarTekst_;
    std::vector<DuidingAlinea> inleiding_;
    std::vector<DuidingSectieDisplayRij> secties_;
    std::vector<DuidingAlinea> verhaal_;
    DuidingThema thema_ = DuidingThema::Volledig;
    bool moderneHeersers_ = true;
    bool heersersRelevant_ = false;
    int actieveTab_ = TabRapport;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};

    WaardeLijst* rapportRegels_;
    WaardeLijst* verhaalRegels_;
    ObjectLijst* educatie_;
    Command* terugCommand_;
    Command* kopieerCommand_;

    // Last, so they go first: nothing they still deliver reaches the members above.
    AchtergrondTaak verhaalTaak_;
    AchtergrondTaak rapportTaak_;
};

} // namespace vdv
