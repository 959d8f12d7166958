#pragma once

// The aspect list of the active chart: the aspects as rows (point A, point B, aspect, orb,
// applying or separating) that the user sorts by points or by aspect type and filters by
// aspect type, the same rows as one plain text in fixed columns for the clipboard, the
// chart's wheel beside it and an education panel.
//
// The main window builds it with MaakAspectenlijst from aspects it has already filtered to
// what the wheel shows; the mirror-point contacts are dropped on the worker pool and the
// screen is filled on the user-interface thread. Once filled it stays so: only the filters,
// the sort mode and the language change what it shows.
//
// Printing sends the chart report with the aspect grid and the declinations of these
// aspects to the system print dialog; the status line says when it went to the printer, or
// why it failed (logged as "[Aspect] Afdrukken mislukt").

#include "core/base/Lijst.h"
#include "core/enums/AspectType.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/Aspect.h"
#include "desktop/analyse/AspectFilterItem.h"
#include "desktop/analyse/AspectenRijDisplay.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/diensten/PdfAfdrukken.h"
#include "desktop/diensten/PrintExportGegevens.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/ObjectLijst.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/rapport/PrintExportOpties.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"
#include "desktop/scherm/WielViewModel.h"

#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vdv {

class IKlembord;
class ITaakUitvoerder;

enum class AspectlijstSortering {
    Planeten = 0,   // by point A, then point B
    AspectType = 1, // by aspect type rank, then point A, then point B
};

class TekstlijstViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The aspect list is opened by the main window.")
    Q_PROPERTY(QString inhoud READ Inhoud NOTIFY inhoudChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    Q_PROPERTY(int sortering READ SorteringWaarde NOTIFY sorteringChanged)
    Q_PROPERTY(bool sorteringIsPlaneten READ SorteringIsPlaneten WRITE SetSorteringIsPlaneten NOTIFY sorteringChanged)
    Q_PROPERTY(
        bool sorteringIsAspectType READ SorteringIsAspectType WRITE SetSorteringIsAspectType NOTIFY sorteringChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    // Each an aspectenRijDisplay.
    Q_PROPERTY(vdv::WaardeLijst* aspectRijen READ AspectRijLijst CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* aspectFilters READ AspectFilterLijst CONSTANT)
    Q_PROPERTY(bool toonAspectFilter READ ToonAspectFilter NOTIFY toonAspectFilterChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)
    Q_PROPERTY(bool toonAspectenKolommen READ ToonAspectenKolommen NOTIFY toonAspectenKolommenChanged)
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString titelNaamSuffix READ TitelNaamSuffix CONSTANT)
    // The grid column of the tab control and how many columns it spans: beside the wheel,
    // or over the whole body without one.
    Q_PROPERTY(int tabKolom READ TabKolom CONSTANT)
    Q_PROPERTY(int tabKolomBreed READ TabKolomBreed CONSTANT)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* afdrukkenCommand READ AfdrukkenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    struct Argumenten {
        PrintExportGegevens Basis;   // the chart's label names the screen without a person name
        Lijst<Aspect> Aspecten;      // as the wheel shows them; mirror-point contacts are dropped
        std::function<void()> Terug; // leaves the screen
        std::optional<std::string> PersoonNaam;
        // The chart report of that data with those choices, made later on a worker
        // (KaartRapportBron::Maak); none, or no dialog: no printing.
        std::function<std::function<pdf::PdfBytes()>(PrintExportGegevens, PrintExportOpties)> MaakRapport;
        std::shared_ptr<IPrintDialoog> PrintDialoog;
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        ChartRenderDataPtr WielData;              // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings;  // null: the defaults
        IKlembord* Klembord = nullptr;            // null: the system clipboard
    };
    using Klaar = std::function<void(std::shared_ptr<TekstlijstViewModel>)>;

    // Makes the screen on the user-interface thread, drops the mirror-point contacts on
    // `uitvoerder` and hands the filled screen to `klaar` back on this thread; an error
    // of the work goes to `fout`.
    static void MaakAspectenlijst(Argumenten argumenten, ITaakUitvoerder& uitvoerder, Klaar klaar,
                                  std::function<void(std::exception_ptr)> fout);

    // The aspect list of the opening's chart: its aspects as its chart screen's wheel shows
    // them, beside that wheel, with the print record of the chart.
    static void OpenAspectenlijst(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    // The aspects the list shows: of an enabled type, with both points shown on the wheel
    // (a point the map does not name is shown; no map shows every point), in their order.
    static std::vector<Aspect> AspectenVoorLijst(const std::vector<Aspect>& aspecten,
                                                 const std::set<AspectType>& aanAspecten,
                                                 const ChartDisplaySettings* wiel);

    // Degrees, minutes and seconds of |orb|, rounded to whole seconds
    // (GraadNotatie::FormatteerBoog): 1.5 gives 01°30'00", 12.345 gives 12°20'42".
    static QString FormatOrb(double orb);
    // The place of a type in the order conjunction, opposition, trine, square, sextile,
    // quincunx and the minor aspects; 16 for any other type.
    static int SorteerRangVanType(AspectType type) noexcept;

    ~TekstlijstViewModel() override;

    QString Titel() const { return titel_; }
    QString Inhoud() const { return inhoud_; }
    bool IsBezig() const noexcept { return isBezig_; }
    ChartRenderDataPtr WielData() const { return wielData_; }
    bool HeeftWiel() const noexcept { return wielData_ != nullptr; }
    ChartDisplaySettingsPtr DisplaySettings() const { return displaySettings_; }
    AspectlijstSortering Sortering() const noexcept { return sortering_; }
    void SetSortering(AspectlijstSortering sortering);
    int SorteringWaarde() const noexcept { return static_cast<int>(sortering_); }
    bool SorteringIsPlaneten() const noexcept { return sortering_ == AspectlijstSortering::Planeten; }
    // True selects the mode; false leaves it as it is (a radio button that is unchecked).
    void SetSorteringIsPlaneten(bool ja);
    bool SorteringIsAspectType() const noexcept { return sortering_ == AspectlijstSortering::AspectType; }
    void SetSorteringIsAspectType(bool ja);
    QString StatusTekst() const { return statusRegel_.Tekst(); }
    const std::vector<AspectenRijDisplay>& AspectRijen() const noexcept { return rijen_; }
    QVariantList AspectRijenVoorQml() const;
    WaardeLijst* AspectRijLijst() noexcept { return &aspectRijLijst_; }
    std::vector<AspectFilterItem*> AspectFilters() const { return filters_->Als<AspectFilterItem>(); }
    ObjectLijst* AspectFilterLijst() const noexcept { return filters_; }
    bool ToonAspectFilter() const noexcept { return !filters_->IsLeeg(); }
    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }
    bool ToonAspectenKolommen() const noexcept { return toonAspectenKolommen_; }
    QString SchermTitel() const override;
    QString TitelNaamSuffix() const;
    int TabKolom() const noexcept { return HeeftWiel() ? 2 : 0; }
    int TabKolomBreed() const noexcept { return HeeftWiel() ? 1 : 3; }

    Command* TerugCommand() const { return terug_; }
    Command* AfdrukkenCommand() const { return afdrukken_; }
    Command* KopieerCommand() const { return kopieer_; }

    // Puts the plain text on the clipboard and says in the status line whether it took it.
    void Kopieer();
    // The chart report of the listed aspects through the print dialog.
    void Afdrukken();

signals:
    void schermTitelChanged();
    void inhoudChanged();
    void isBezigChanged();
    void sorteringChanged();
    void statusTekstChanged();
    void aspectRijenChanged();
    void toonAspectFilterChanged();
    void toonAspectenKolommenChanged();

protected:
    void OnLanguageChanged() override;
    // Nothing here shows a time of day.
    void OnTijdWeergaveChanged() override {}
    // A failure shows in the status line.
    void ToonFout(const FoutTekst& tekst) override { statusRegel_.Zet(tekst); }

private:
    WaardeLijst aspectRijLijst_;
    TekstlijstViewModel(Argumenten& argumenten, ITaakUitvoerder& uitvoerder);

    void Vul(std::vector<Aspect> aspecten, const std::string& naam);
    void NeemKolomKoppen();
    void BouwAspectFilters();
    void HerbouwAspectRijen();
    void VulEducatieIn();

    AchtergrondStappen stappen_;
    std::function<void()> terugActie_;
    PrintExportGegevens basis_;
    std::function<std::function<pdf::PdfBytes()>(PrintExportGegevens, PrintExportOpties)> maakRapport_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;

    std::vector<Aspect> aspecten_;
    std::string naam_;
    std::array<QString, 4> kolomKoppen_;
    QString titel_;
    QString inhoud_;
    bool isBezig_ = true;
    bool toonAspectenKolommen_ = false;
    AspectlijstSortering sortering_ = AspectlijstSortering::Planeten;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};
    std::vector<AspectenRijDisplay> rijen_;
    ObjectLijst* filters_ = nullptr;
    ObjectLijst* educatie_ = nullptr;

    Command* terug_ = nullptr;
    Command* afdrukken_ = nullptr;
    Command* kopieer_ = nullptr;

    // Last, so it goes first: no print result reaches the members above once they go.
    AfdrukTaak afdruk_;
};

} // namespace vdv
