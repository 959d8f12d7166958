#pragma once

// The decans screen of the active chart: for each point its position within the sign, the
// decan (first, second or third ten degrees of the sign) and the decan's ruler under one of
// three systems: the Chaldean faces (classical), the triplicity decans with the traditional
// rulers (Indian) or with the modern ones (Western modern, the default). By default the
// twelve main points (the Sun to Pluto, Ascendant, Midheaven) in that order; "all visible
// points" lists every point the wheel shows, by longitude. Selecting a row marks its decan on
// the small wheel. The screen copies its rows as plain text and has an education panel.
//
// The position, the sign, the decan and the marked arc all come from the longitude rounded
// to whole seconds (GraadDelen), so a point at 29°59'59.6" of Virgo reads 00°00'00" Libra in
// Libra's first decan. The rows are table look-ups made on the user-interface thread.

#include "core/base/Lijst.h"
#include "core/enums/DecanatenSysteem.h"
#include "core/models/chart/PuntPositie.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/weergave/EducatieRij.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <string>

namespace vdv {

class IAppStrings;
class IKlembord;

class DecanaatRij {
    Q_GADGET
    QML_VALUE_TYPE(decanaatRij)
    Q_PROPERTY(int punt READ PuntWaarde CONSTANT)
    Q_PROPERTY(QString planeetSymbool MEMBER PlaneetSymbool CONSTANT)
    Q_PROPERTY(QString planeet MEMBER Planeet CONSTANT)
    Q_PROPERTY(QString positie MEMBER Positie CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString decanaat MEMBER Decanaat CONSTANT)
    Q_PROPERTY(QString heerserSymbool MEMBER HeerserSymbool CONSTANT)
    Q_PROPERTY(QString heerser MEMBER Heerser CONSTANT)

public:
    int PuntWaarde() const noexcept { return static_cast<int>(Punt); }

    AstroPoint Punt = AstroPoint::Zon;
    double Longitude = 0.0; // rounded to whole seconds
    QString PlaneetSymbool;
    QString Planeet;
    QString Positie;  // "05°30'00\""
    QString Teken;    // the sign's glyph
    QString Decanaat; // "1", "2" or "3"
    QString HeerserSymbool;
    QString Heerser;
};

class DecanatenViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The decans screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData NOTIFY wielDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    // Each a decanaatRij.
    Q_PROPERTY(vdv::WaardeLijst* rijen READ RijLijst CONSTANT)
    Q_PROPERTY(bool isKlassiek READ IsKlassiek WRITE SetIsKlassiek NOTIFY systeemChanged)
    Q_PROPERTY(bool isIndisch READ IsIndisch WRITE SetIsIndisch NOTIFY systeemChanged)
    Q_PROPERTY(bool isModern READ IsModern WRITE SetIsModern NOTIFY systeemChanged)
    Q_PROPERTY(bool toonAlleZichtbarePunten READ ToonAlleZichtbarePunten WRITE SetToonAlleZichtbarePunten NOTIFY
                   toonAlleZichtbarePuntenChanged)
    // The selected row; -1 for none. Cleared whenever the rows are made anew.
    Q_PROPERTY(int geselecteerdeIndex READ GeselecteerdeIndex WRITE SetGeselecteerdeIndex NOTIFY selectieChanged)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)
    // How the last copy went; empty before.
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    struct Argumenten {
        std::string Naam;
        Lijst<PuntPositie> Posities;
        std::function<void()> Terug;
        ChartRenderDataPtr WielData;             // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings; // null: the defaults
        IKlembord* Klembord = nullptr;           // null: the system clipboard
    };

    explicit DecanatenViewModel(Argumenten a, QObject* ouder = nullptr);
    ~DecanatenViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // The row of one point under a system; none for a longitude without a value.
    static std::optional<DecanaatRij> MaakRij(const PuntPositie& positie, DecanatenSysteem systeem,
                                              const IAppStrings& teksten);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    bool HeeftWiel() const noexcept { return basisWiel_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    WaardeLijst* RijLijst() const noexcept { return rijen_; }
    DecanatenSysteem Systeem() const noexcept { return systeem_; }
    void SetSysteem(DecanatenSysteem systeem);
    bool IsKlassiek() const noexcept { return systeem_ == DecanatenSysteem::Klassiek; }
    bool IsIndisch() const noexcept { return systeem_ == DecanatenSysteem::Indisch; }
    bool IsModern() const noexcept { return systeem_ == DecanatenSysteem::Modern; }
    // True chooses that system; false does nothing (the radio button that loses the choice).
    void SetIsKlassiek(bool aan);
    void SetIsIndisch(bool aan);
    void SetIsModern(bool aan);
    bool ToonAlleZichtbarePunten() const noexcept { return alleZichtbaar_; }
    void SetToonAlleZichtbarePunten(bool aan);
    int GeselecteerdeIndex() const noexcept { return geselecteerd_; }
    void SetGeselecteerdeIndex(int index);
    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }
    QString StatusTekst() const { return statusRegel_.Tekst(); }

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }

    // A line per row: the point in 20 characters, the position in 15, the sign in 15, the
    // decan, " — " and the ruler; no line end after the last.
    QString KopieerTekst() const;
    void Kopieer();

signals:
    void schermTitelChanged();
    void wielDataChanged();
    void systeemChanged();
    void toonAlleZichtbarePuntenChanged();
    void selectieChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;

private:
    void Herbereken();
    void VerversWiel();

    QString naam_;
    Lijst<PuntPositie> posities_;
    std::function<void()> terug_;
    ChartRenderDataPtr basisWiel_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    IKlembord* klembord_;
    DecanatenSysteem systeem_ = DecanatenSysteem::Modern;
    bool alleZichtbaar_ = false;
    int geselecteerd_ = -1;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};

    WaardeLijst* rijen_;
    ObjectLijst* educatie_;
    Command* terugCommand_;
    Command* kopieerCommand_;
};

} // namespace vdv
