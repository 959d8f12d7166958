#pragma once

// The local-space screen of the active chart: the compass directions (azimuths) and heights
// of the Sun to Pluto, Chiron, Ceres, Pallas, Juno and Vesta at the moment of birth, seen from
// the birth place or from another place found by the place search, shown on a compass and as
// great circles on the world map. A click on a line names its point, azimuth with its
// sixteen-point compass name and height, and what that direction means. Under the compass the
// user may lay a picture (a floor plan) and fade, turn, zoom and move it; the compass (with
// its picture) is copied to the clipboard or saved as PNG or as a one-page PDF. Explanations
// at two reading levels.
//
// The directions are computed on the worker pool, newest place first: a computation for a
// place chosen meanwhile supersedes the one before it, so the lists shown always belong to the
// place shown. The picture is read on the worker pool at a bounded size (the newest choice
// wins); the exports are written beside their target and renamed over it, one at a time (the
// three buttons are refused while one runs). Every failure is logged with "[LocalSpace]" and
// shown as a text of the screen's own.

#include "core/base/Lijst.h"
#include "core/enums/Ayanamsa.h"
#include "core/enums/ZodiacSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ILocalSpaceLijnBerekening.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/values/GeoLocation.h"
#include "desktop/controls/LocalSpaceWaarden.h"
#include "desktop/dialogen/IDialogHost.h"
#include "desktop/kit/AchtergrondStappen.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vdv {

class Command;
class EducatieNiveaus;
class IKlembord;
class PlaatsInvoer;

class LocalSpaceViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The local-space screen is opened by the main window.")
    Q_MOC_INCLUDE("desktop/kit/Command.h")
    Q_MOC_INCLUDE("desktop/scherm/PlaatsInvoer.h")
    Q_MOC_INCLUDE("desktop/weergave/EducatieRij.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(QString geboorteplaatsLabel READ GeboorteplaatsLabel NOTIFY tekstenChanged)
    Q_PROPERTY(QString actievePlaatsLabel READ ActievePlaatsLabel NOTIFY locatieChanged)
    Q_PROPERTY(bool isGerelokaliseerd READ IsGerelokaliseerd NOTIFY locatieChanged)
    // The place the directions are seen from: x its longitude, y its latitude.
    Q_PROPERTY(QPointF actieveLocatie READ ActieveLocatiePunt NOTIFY locatieChanged)
    // The place search (the button and Enter search; a chosen row becomes the place).
    Q_PROPERTY(vdv::PlaatsInvoer* plaats READ Plaats CONSTANT)
    // A failed place search or a missing places database; empty otherwise.
    Q_PROPERTY(QString plaatsMelding READ PlaatsMelding NOTIFY plaatsMeldingChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(vdv::PuntAzimutLijst azimuten READ Azimuten NOTIFY resultaatChanged)
    Q_PROPERTY(vdv::LocalSpaceLijnLijst kaartlijnen READ Kaartlijnen NOTIFY resultaatChanged)
    Q_PROPERTY(int geselecteerdeLijn READ GeselecteerdeLijn NOTIFY selectieChanged)
    Q_PROPERTY(QString detailKop READ DetailKop NOTIFY selectieChanged)
    Q_PROPERTY(QString detailTekst READ DetailTekst NOTIFY selectieChanged)
    // 0 flat (equirectangular), 1 Web Mercator with the tile server's tiles.
    Q_PROPERTY(int projectie READ Projectie WRITE SetProjectie NOTIFY weergaveChanged)
    Q_PROPERTY(bool toonHulpringen READ ToonHulpringen WRITE SetToonHulpringen NOTIFY weergaveChanged)
    Q_PROPERTY(
        int aantalKompasrichtingen READ AantalKompasrichtingen WRITE SetAantalKompasrichtingen NOTIFY weergaveChanged)
    // The choices of the directions box: 8 and 16.
    Q_PROPERTY(QVariantList kompasrichtingKeuzes READ KompasrichtingKeuzes CONSTANT)
    Q_PROPERTY(vdv::KompasBeeldPtr achtergrond READ Achtergrond NOTIFY achtergrondChanged)
    Q_PROPERTY(bool heeftAchtergrond READ HeeftAchtergrond NOTIFY achtergrondChanged)
    Q_PROPERTY(double achtergrondTransparantie READ AchtergrondTransparantie WRITE SetAchtergrondTransparantie NOTIFY
                   achtergrondWeergaveChanged)
    Q_PROPERTY(double achtergrondRotatie READ AchtergrondRotatie NOTIFY achtergrondWeergaveChanged)
    Q_PROPERTY(double achtergrondZoom READ AchtergrondZoom WRITE SetAchtergrondZoom NOTIFY achtergrondWeergaveChanged)
    Q_PROPERTY(double achtergrondOffsetX READ AchtergrondOffsetX NOTIFY achtergrondWeergaveChanged)
    Q_PROPERTY(double achtergrondOffsetY READ AchtergrondOffsetY NOTIFY achtergrondWeergaveChanged)
    // An export of the compass runs (from its button to the file written).
    Q_PROPERTY(bool isExporteren READ IsExporteren NOTIFY isExporterenChanged)
    // How the last export went when it went well ("Kompas opgeslagen: …", "Gekopieerd").
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    // Parameter: the index of the clicked line, -1 (or none) for none.
    Q_PROPERTY(vdv::Command* selecteerAzimutCommand READ SelecteerAzimutCommand CONSTANT)
    Q_PROPERTY(vdv::Command* resetNaarGeboorteplaatsCommand READ ResetCommand CONSTANT)
    Q_PROPERTY(vdv::Command* zoomInCommand READ ZoomInCommand CONSTANT)
    Q_PROPERTY(vdv::Command* zoomUitCommand READ ZoomUitCommand CONSTANT)
    Q_PROPERTY(vdv::Command* naarActieveLocatieCommand READ NaarActieveLocatieCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kiesAchtergrondCommand READ KiesAchtergrondCommand CONSTANT)
    Q_PROPERTY(vdv::Command* verwijderAchtergrondCommand READ VerwijderAchtergrondCommand CONSTANT)
    Q_PROPERTY(vdv::Command* draaiAchtergrondCommand READ DraaiAchtergrondCommand CONSTANT)
    Q_PROPERTY(vdv::Command* zoomInAchtergrondCommand READ ZoomInAchtergrondCommand CONSTANT)
    Q_PROPERTY(vdv::Command* zoomUitAchtergrondCommand READ ZoomUitAchtergrondCommand CONSTANT)
    Q_PROPERTY(vdv::Command* herstelAchtergrondWeergaveCommand READ HerstelAchtergrondCommand CONSTANT)
    // Parameter of the three: the size of the compass panel as shown (a size in units).
    Q_PROPERTY(vdv::Command* kopieerKompasCommand READ KopieerKompasCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanKompasCommand READ OpslaanKompasCommand CONSTANT)
    Q_PROPERTY(vdv::Command* pdfKompasCommand READ PdfKompasCommand CONSTANT)

public:
    static constexpr double MinAchtergrondZoom = 0.2;
    static constexpr double MaxAchtergrondZoom = 10.0;
    static constexpr double AchtergrondZoomStap = 1.15;

    struct Argumenten {
        std::shared_ptr<IEphemerisService> Ephemeris;              // required
        std::shared_ptr<IGeoService> Geo;                          // null: no places database
        std::shared_ptr<ILocalSpaceLijnBerekening> LijnBerekening; // required
        std::shared_ptr<const Radix> Kaart;                        // required
        Lijst<PuntPositie> Posities;
        std::optional<std::string> Naam; // none: the chart's label
        ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
        vdv::Ayanamsa Ayanamsa = vdv::Ayanamsa::Lahiri;
        double ZodiacOffset = 0.0;
        std::function<void()> Sluiten;
        IDialogHost* Dialogen = nullptr; // null: no file dialogs
        std::shared_ptr<ISternwaldLogger> Logger;
        IKlembord* Klembord = nullptr; // null: the system's
        // Opens a written PDF with the system's viewer (none: BestandOpener).
        std::function<bool(const std::string&)> OpenBestand;
    };

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    LocalSpaceViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~LocalSpaceViewModel() override;

    using LocalizedViewModel::Dispose;

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    QString GeboorteplaatsLabel() const;
    QString ActievePlaatsLabel() const;
    bool IsGerelokaliseerd() const;
    const GeoLocation& Geboorteplaats() const noexcept { return geboorteplaats_; }
    const GeoLocation& ActieveLocatie() const noexcept { return actief_; }
    QPointF ActieveLocatiePunt() const { return {actief_.Longitude, actief_.Latitude}; }
    PlaatsInvoer* Plaats() const noexcept { return plaats_; }
    QString PlaatsMelding() const { return plaatsMelding_.value_or(QString()); }
    bool IsBezig() const noexcept { return taak_.IsBezig(); }
    const PuntAzimutLijst& Azimuten() const noexcept { return azimuten_; }
    const LocalSpaceLijnLijst& Kaartlijnen() const noexcept { return lijnen_; }
    int GeselecteerdeLijn() const noexcept { return geselecteerd_; }
    QString DetailKop() const { return detailKop_; }
    QString DetailTekst() const { return detailTekst_; }
    int Projectie() const noexcept { return projectie_; }
    void SetProjectie(int projectie);
    bool ToonHulpringen() const noexcept { return hulpringen_; }
    void SetToonHulpringen(bool aan);
    int AantalKompasrichtingen() const noexcept { return richtingen_; }
    void SetAantalKompasrichtingen(int n);
    QVariantList KompasrichtingKeuzes() const { return {8, 16}; }
    const KompasBeeldPtr& Achtergrond() const noexcept { return beeld_; }
    bool HeeftAchtergrond() const noexcept { return pad_.has_value(); }
    const std::optional<std::string>& AchtergrondPad() const noexcept { return pad_; }
    double AchtergrondTransparantie() const noexcept { return transparantie_; }
    void SetAchtergrondTransparantie(double v);
    double AchtergrondRotatie() const noexcept { return rotatie_; }
    double AchtergrondZoom() const noexcept { return zoom_; }
    void SetAchtergrondZoom(double v);
    double AchtergrondOffsetX() const noexcept { return offsetX_; }
    double AchtergrondOffsetY() const noexcept { return offsetY_; }
    bool IsExporteren() const noexcept { return exporteren_; }
    QString StatusTekst() const { return status_; }
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }

    Command* TerugCommand() const noexcept { return terug_; }
    Command* SelecteerAzimutCommand() const noexcept { return selecteer_; }
    Command* ResetCommand() const noexcept { return reset_; }
    Command* ZoomInCommand() const noexcept { return zoomIn_; }
    Command* ZoomUitCommand() const noexcept { return zoomUit_; }
    Command* NaarActieveLocatieCommand() const noexcept { return naarLocatie_; }
    Command* KiesAchtergrondCommand() const noexcept { return kiesAchtergrond_; }
    Command* VerwijderAchtergrondCommand() const noexcept { return verwijderAchtergrond_; }
    Command* DraaiAchtergrondCommand() const noexcept { return draai_; }
    Command* ZoomInAchtergrondCommand() const noexcept { return zoomInAchtergrond_; }
    Command* ZoomUitAchtergrondCommand() const noexcept { return zoomUitAchtergrond_; }
    Command* HerstelAchtergrondCommand() const noexcept { return herstelAchtergrond_; }
    Command* KopieerKompasCommand() const noexcept { return kopieer_; }
    Command* OpslaanKompasCommand() const noexcept { return opslaan_; }
    Command* PdfKompasCommand() const noexcept { return pdf_; }

    // The picture's shift while the user drags it on the compass.
    Q_INVOKABLE void verschuifAchtergrond(double offsetX, double offsetY);

    // Computes the directions for the active place (also what the opener waits for).
    void Herbereken();
    // `klaar` once the current computation has come back (at once when none runs).
    void NaBerekening(std::function<void(std::exception_ptr)> klaar);
    // The place chosen from the search; none: nothing happens.
    void KiesLocatie(const std::optional<GeoResultaat>& plaats);
    void ResetNaarGeboorteplaats();
    void SelecteerAzimut(int index);
    // The picture from a file (what the picker chose).
    void ZetAchtergrondPad(std::optional<std::string> pad);
    void DraaiAchtergrond();
    void ZoomInAchtergrond();
    void ZoomUitAchtergrond();
    void HerstelAchtergrondWeergave();

    // The compass panel of that size as the exports draw it.
    QImage KompasBeeld(QSizeF maat) const;

    // Shown at all: the Sun to Pluto, Chiron and the four main asteroids.
    static bool IsLocalSpacePunt(AstroPoint punt);
    // The sixteen-point name of an azimuth in the current language (11.25 gives "N", 33.75 "NE").
    static QString KardinaalRichting(double azimut);

signals:
    void tekstenChanged();
    void locatieChanged();
    void plaatsMeldingChanged();
    void isBezigChanged();
    void resultaatChanged();
    void selectieChanged();
    void weergaveChanged();
    void achtergrondChanged();
    void achtergrondWeergaveChanged();
    void isExporterenChanged();
    void statusTekstChanged();
    // For the map control, which the view model does not hold.
    void kaartZoomInGevraagd();
    void kaartZoomUitGevraagd();
    void kaartNaarLocatieGevraagd();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    enum class Export { Kopie, Png, Pdf };

    // The place field (a choice moves the view there) and the commands, for the constructor.
    void MaakPlaatsInvoer(std::shared_ptr<IGeoService> geo, ITaakUitvoerder& uitvoerder);
    void MaakCommandos();
    void ZetActief(GeoLocation locatie, std::optional<GeoResultaat> gekozen);
    void Fout(std::string_view regel, std::exception_ptr fout, FoutTekst::Lid tekst);
    void Exporteer(Export soort, const QVariant& maat);
    void ZetExporteren(bool aan);
    void ZetStatus(QString tekst);
    void VerversExportCommands();
    void ZetAchtergrondWeergave(double zoom, double offsetX, double offsetY, double rotatie);

    std::shared_ptr<IEphemerisService> ephemeris_;
    std::shared_ptr<ILocalSpaceLijnBerekening> lijnBerekening_;
    std::shared_ptr<const Radix> kaart_;
    Lijst<PuntPositie> posities_;
    QString naam_;
    ZodiacSystem zodiac_;
    vdv::Ayanamsa ayanamsa_;
    double zodiacOffset_;
    std::function<void()> sluiten_;
    IDialogHost* dialogen_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;
    std::function<bool(const std::string&)> openBestand_;
    AchtergrondTaak taak_;
    AchtergrondTaak beeldTaak_;
    AchtergrondStappen stappen_;

    GeoLocation geboorteplaats_;
    GeoLocation actief_;
    std::optional<GeoResultaat> gekozen_;
    std::optional<QString> plaatsMelding_;
    PuntAzimutLijst azimuten_;
    LocalSpaceLijnLijst lijnen_;
    int geselecteerd_ = -1;
    QString detailKop_;
    QString detailTekst_;
    int projectie_ = 0;
    bool hulpringen_ = false;
    int richtingen_ = 16;
    std::optional<std::string> pad_;
    KompasBeeldPtr beeld_;
    double transparantie_ = 0.5;
    double rotatie_ = 0.0;
    double zoom_ = 1.0;
    double offsetX_ = 0.0;
    double offsetY_ = 0.0;
    bool exporteren_ = false;
    QString status_;

    PlaatsInvoer* plaats_;
    EducatieNiveaus* educatie_;
    Command* terug_;
    Command* selecteer_;
    Command* reset_;
    Command* zoomIn_;
    Command* zoomUit_;
    Command* naarLocatie_;
    Command* kiesAchtergrond_;
    Command* verwijderAchtergrond_;
    Command* draai_;
    Command* zoomInAchtergrond_;
    Command* zoomUitAchtergrond_;
    Command* herstelAchtergrond_;
    Command* kopieer_;
    Command* opslaan_;
    Command* pdf_;
};

} // namespace vdv
