#pragma once

// The screen on which the user turns the active chart into a multi-page PDF report: the wheel
// with its colour scheme, sizes and layers, the birth-data lines of the header, the
// positions, aspects, houses with their rulers, the statistics and the sections of the
// technique screens computed for this chart. The pages are previewed as the choices change
// (ExportBasisViewModel) and saved through the platform's save dialog; the choices are
// stored as KaartExportBasis describes. What a section of a technique screen is depends on
// the data: a section whose screen was not computed for this chart cannot be chosen.
//
// The report takes the true obliquity of the chart's birth moment (once per chart) and, in a
// sidereal setting, the ayanamsa of that moment with the zodiac offset; a chart without a
// birth moment prints with the mean obliquity 23.4393° (none is computed for the year 1).
// Both are worked out on the worker pool with the report itself.
//
// The statistics command opens the same export as the one-page dashboard
// (DashboardExportViewModel); the register's factory Open makes either.

#include "desktop/export/KaartExportBasis.h"
#include "desktop/rapport/PrintExportOpties.h"
#include "desktop/scherm/SchermOpening.h"

#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace vdv {

class PrintExportViewModel : public vdv::KaartExportBasis {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The PDF export is opened from the Chart menu.")
    Q_PROPERTY(bool inclWiel READ inclWiel WRITE setInclWiel NOTIFY optiesChanged)
    Q_PROPERTY(bool inclAspectenInWiel READ inclAspectenInWiel WRITE setInclAspectenInWiel NOTIFY optiesChanged)
    Q_PROPERTY(bool graadBijPlaneet READ graadBijPlaneet WRITE setGraadBijPlaneet NOTIFY optiesChanged)
    Q_PROPERTY(bool inclDatumTijd READ inclDatumTijd WRITE setInclDatumTijd NOTIFY optiesChanged)
    Q_PROPERTY(bool inclUtcTijd READ inclUtcTijd WRITE setInclUtcTijd NOTIFY optiesChanged)
    Q_PROPERTY(bool inclGeboorteplaats READ inclGeboorteplaats WRITE setInclGeboorteplaats NOTIFY optiesChanged)
    Q_PROPERTY(bool inclExacteLocatie READ inclExacteLocatie WRITE setInclExacteLocatie NOTIFY optiesChanged)
    Q_PROPERTY(bool inclKaartType READ inclKaartType WRITE setInclKaartType NOTIFY optiesChanged)
    Q_PROPERTY(bool inclPosities READ inclPosities WRITE setInclPosities NOTIFY optiesChanged)
    Q_PROPERTY(bool inclAspecten READ inclAspecten WRITE setInclAspecten NOTIFY optiesChanged)
    Q_PROPERTY(bool inclHuizen READ inclHuizen WRITE setInclHuizen NOTIFY optiesChanged)
    Q_PROPERTY(bool inclKlassiekeHeersersInHuizen READ inclKlassiekeHeersersInHuizen WRITE
                   setInclKlassiekeHeersersInHuizen NOTIFY optiesChanged)
    Q_PROPERTY(bool inclModerneHeersersInHuizen READ inclModerneHeersersInHuizen WRITE setInclModerneHeersersInHuizen
                   NOTIFY optiesChanged)
    Q_PROPERTY(bool inclStatistieken READ inclStatistieken WRITE setInclStatistieken NOTIFY optiesChanged)
    Q_PROPERTY(
        bool inclStatistiekenElement READ inclStatistiekenElement WRITE setInclStatistiekenElement NOTIFY optiesChanged)
    Q_PROPERTY(bool inclStatistiekenKwaliteit READ inclStatistiekenKwaliteit WRITE setInclStatistiekenKwaliteit NOTIFY
                   optiesChanged)
    Q_PROPERTY(bool inclStatistiekenPolariteit READ inclStatistiekenPolariteit WRITE setInclStatistiekenPolariteit
                   NOTIFY optiesChanged)
    Q_PROPERTY(bool inclProgressies READ inclProgressies WRITE setInclProgressies NOTIFY optiesChanged)
    Q_PROPERTY(bool inclTransities READ inclTransities WRITE setInclTransities NOTIFY optiesChanged)
    Q_PROPERTY(bool inclLevenslijn READ inclLevenslijn WRITE setInclLevenslijn NOTIFY optiesChanged)
    Q_PROPERTY(bool inclHalfsommen READ inclHalfsommen WRITE setInclHalfsommen NOTIFY optiesChanged)
    Q_PROPERTY(bool inclAspectPatronen READ inclAspectPatronen WRITE setInclAspectPatronen NOTIFY optiesChanged)

    // What the data holds: a section without its data cannot be chosen. The calculate command
    // replaces the data with one in which every section screen is computed for the chart.
    Q_PROPERTY(bool heeftProgressies READ HeeftProgressies NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftTransities READ HeeftTransities NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftLevenslijn READ HeeftLevenslijn NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftHalfsommen READ HeeftHalfsommen NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftAspectPatronen READ HeeftAspectPatronen NOTIFY gegevensChanged)
    Q_PROPERTY(bool heeftStatistieken READ HeeftStatistieken NOTIFY gegevensChanged)
    // Whether the screen can compute the section screens itself (the chart report of the
    // active chart), and whether it is doing so.
    Q_PROPERTY(bool kanBerekenSecties READ KanBerekenSecties CONSTANT)
    Q_PROPERTY(bool isBerekenen READ IsBerekenen NOTIFY isBerekenenChanged)

    // Refused while an export runs and while the choices leave nothing to print.
    Q_PROPERTY(vdv::Command* exporteerPdfCommand READ exporteerPdfCommand CONSTANT)
    // Refused while a computation runs and without a way to compute.
    Q_PROPERTY(vdv::Command* berekenSectiesCommand READ berekenSectiesCommand CONSTANT)

public:
    // Computes every section screen of the chart at once and hands over the export data with
    // them (`klaar`), or the failure (`fout`); on the user-interface thread, later or at once.
    using SectieBerekening = std::function<void(std::function<void(PrintExportGegevens)> klaar,
                                                std::function<void(std::exception_ptr)> fout)>;

    // `terug` leaves the screen once the choices are written; without `berekenSecties` the
    // screen offers no computation of the sections.
    PrintExportViewModel(PrintExportGegevens gegevens, std::function<void()> terug, Diensten diensten,
                         ITaakUitvoerder& uitvoerder, SectieBerekening berekenSecties = {}, QObject* ouder = nullptr);
    ~PrintExportViewModel() override;

    // The factory of the screen register: the active chart's export data with the screens
    // computed for it and its statistics; the parameter "statistieken" opens the
    // dashboard (DashboardExportViewModel) instead.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    static constexpr const char* StatistiekenParameter = "statistieken";

    QString SchermTitel() const override;
    bool IsDashboardModus() const noexcept override { return false; }

    bool inclWiel() const { return k_.InclWiel; }
    void setInclWiel(bool aan) { Zet(k_.InclWiel, aan); }
    bool inclAspectenInWiel() const { return k_.InclAspectenInWiel; }
    void setInclAspectenInWiel(bool aan) { Zet(k_.InclAspectenInWiel, aan); }
    bool graadBijPlaneet() const { return k_.GraadBijPlaneet; }
    void setGraadBijPlaneet(bool aan) { Zet(k_.GraadBijPlaneet, aan); }
    bool inclDatumTijd() const { return k_.InclDatumTijd; }
    void setInclDatumTijd(bool aan) { Zet(k_.InclDatumTijd, aan); }
    bool inclUtcTijd() const { return k_.InclUtcTijd; }
    void setInclUtcTijd(bool aan) { Zet(k_.InclUtcTijd, aan); }
    bool inclGeboorteplaats() const { return k_.InclGeboorteplaats; }
    void setInclGeboorteplaats(bool aan) { Zet(k_.InclGeboorteplaats, aan); }
    bool inclExacteLocatie() const { return k_.InclExacteLocatie; }
    void setInclExacteLocatie(bool aan) { Zet(k_.InclExacteLocatie, aan); }
    bool inclKaartType() const { return k_.InclKaartType; }
    void setInclKaartType(bool aan) { Zet(k_.InclKaartType, aan); }
    bool inclPosities() const { return k_.InclPosities; }
    void setInclPosities(bool aan) { Zet(k_.InclPosities, aan); }
    bool inclAspecten() const { return k_.InclAspecten; }
    void setInclAspecten(bool aan) { Zet(k_.InclAspecten, aan); }
    bool inclHuizen() const { return k_.InclHuizen; }
    void setInclHuizen(bool aan) { Zet(k_.InclHuizen, aan); }
    bool inclKlassiekeHeersersInHuizen() const { return k_.InclKlassiekeHeersersInHuizen; }
    void setInclKlassiekeHeersersInHuizen(bool aan) { Zet(k_.InclKlassiekeHeersersInHuizen, aan); }
    bool inclModerneHeersersInHuizen() const { return k_.InclModerneHeersersInHuizen; }
    void setInclModerneHeersersInHuizen(bool aan) { Zet(k_.InclModerneHeersersInHuizen, aan); }
    bool inclStatistieken() const { return k_.InclStatistieken; }
    void setInclStatistieken(bool aan) { Zet(k_.InclStatistieken, aan); }
    bool inclStatistiekenElement() const { return k_.InclStatistiekenElement; }
    void setInclStatistiekenElement(bool aan) { Zet(k_.InclStatistiekenElement, aan); }
    bool inclStatistiekenKwaliteit() const { return k_.InclStatistiekenKwaliteit; }
    void setInclStatistiekenKwaliteit(bool aan) { Zet(k_.InclStatistiekenKwaliteit, aan); }
    bool inclStatistiekenPolariteit() const { return k_.InclStatistiekenPolariteit; }
    void setInclStatistiekenPolariteit(bool aan) { Zet(k_.InclStatistiekenPolariteit, aan); }
    bool inclProgressies() const { return progressies_; }
    void setInclProgressies(bool aan) { Zet(progressies_, aan); }
    bool inclTransities() const { return transities_; }
    void setInclTransities(bool aan) { Zet(transities_, aan); }
    bool inclLevenslijn() const { return levenslijn_; }
    void setInclLevenslijn(bool aan) { Zet(levenslijn_, aan); }
    bool inclHalfsommen() const { return halfsommen_; }
    void setInclHalfsommen(bool aan) { Zet(halfsommen_, aan); }
    bool inclAspectPatronen() const { return aspectPatronen_; }
    void setInclAspectPatronen(bool aan) { Zet(aspectPatronen_, aan); }

    bool HeeftProgressies() const noexcept { return g_.Progressies != nullptr; }
    bool HeeftTransities() const noexcept { return g_.Transities != nullptr; }
    bool HeeftLevenslijn() const noexcept { return g_.Levenslijn != nullptr; }
    bool HeeftHalfsommen() const noexcept { return g_.Halfsommen != nullptr; }
    bool HeeftAspectPatronen() const noexcept { return g_.AspectPatronen != nullptr; }
    bool HeeftStatistieken() const noexcept { return g_.Statistieken.has_value(); }
    bool KanBerekenSecties() const noexcept { return static_cast<bool>(sectieBerekening_); }
    bool IsBerekenen() const noexcept { return berekenen_; }

    Command* exporteerPdfCommand() const { return ExportCommand(); }
    Command* berekenSectiesCommand() const { return berekenSecties_; }

    // The report's choices as the screen shows them now.
    PrintExportOpties BouwOpties() const;
    // Whether those choices print anything besides the header.
    bool HeeftInhoud() const;
    // The chart screen's wheel settings in the chosen colour scheme, with the house rulers
    // and the degree next to each planet as chosen.
    ChartDisplaySettings BouwWielInstellingen() const;
    // The true obliquity the report takes: computed once for the chart's birth moment,
    // none without an ephemeris service or without a birth moment. Blocking; any thread.
    std::optional<double> WareObliquiteit() const;

signals:
    void isBerekenenChanged();

protected:
    PdfBron MaakVoorvertoningBron() override;
    void Dispose(bool disposing) override;
    void Exporteer() override;
    bool KanExporteren() const override { return HeeftInhoud(); }

private:
    struct ObliquiteitCache;
    struct Rapport;

    void BerekenSecties();
    void NeemSectiesOver(PrintExportGegevens gegevens);
    void ZetBerekenen(bool bezig);
    // What a report needs besides the choices, copied for the worker.
    Rapport MaakRapport() const;

    bool progressies_ = false, transities_ = false, levenslijn_ = false, halfsommen_ = false, aspectPatronen_ = false;
    std::shared_ptr<ObliquiteitCache> obliquiteit_;
    SectieBerekening sectieBerekening_;
    bool berekenen_ = false;
    // The computation whose answer is taken; a disposed screen takes none.
    int sectieRun_ = 0;
    Command* berekenSecties_ = nullptr;
};

} // namespace vdv
