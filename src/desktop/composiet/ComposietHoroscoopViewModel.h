#pragma once

// The composite screen: two charts joined into one chart of their relationship, either the
// composite (the midpoint of every pair of points, houses from the averaged cusps) or the
// Davison chart (a real chart for the midpoint in time and space of the two births), fixed
// when the screen is made. Beside the wheel it shows the positions of both source charts
// (each numbered in its own houses) and of the result, the aspects within the result and
// between the three charts, the result's houses and their rulers, a point-by-point
// comparison, element, modality and polarity counts and explanations at two levels.
//
// The calculator does the chart work on the worker pool (newest wins), computing the two
// source charts once and reusing them: an option that changes the chart recomputes it
// (leaving the source tables as they are), so a burst of changes shows only the last run; the orb
// reduction and the major-only switch recompute only the aspects from the kept positions,
// the source-charts switch only the wheel, a source chart's house system only that chart's
// house numbers. A failed run is logged at error level with "[Composiet]" and shown; the
// rows keep the last good result. Each option the user changes is written back into the
// settings' composite part (only the members the user changed, last state wins), so the
// next composite screen starts from it.
//
// Printing sends the report of the composite (its wheel, positions, houses and aspects as
// shown) to the system print dialog; a failure is logged as "[Composiet] Afdrukken mislukt"
// and shown in the error line, the print in the status line.
//
// A language switch relabels the source tables, the result's rows, the aspects, the
// comparison and the rulers from the kept lists without recomputing.

#include "core/enums/HouseSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/IPlatformService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/ComposietInstellingen.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "desktop/composiet/ComposietRijen.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/diensten/CsvUitkomst.h"
#include "desktop/diensten/PdfAfdrukken.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/SchrijfWachtrij.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/WielViewModel.h"
#include "desktop/weergave/EducatieRij.h"
#include "services/beveiliging/VrijgegevenKaart.h"
#include "services/composiet/IComposietCalculator.h"
#include "services/settings/AppSettingsService.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace vdv {

class ComposietHoroscoopViewModel : public vdv::WielViewModel, public IHeeftSchermTitel, public IRapportSectie {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The composite screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(QString naam READ naam NOTIFY tekstenChanged)
    // The title of the top band: a composite or a Davison chart.
    Q_PROPERTY(QString kopTitel READ kopTitel NOTIFY tekstenChanged)
    Q_PROPERTY(QString methodeLabel READ methodeLabel NOTIFY tekstenChanged)
    Q_PROPERTY(QString label1 READ label1 CONSTANT)
    Q_PROPERTY(QString label2 READ label2 CONSTANT)
    Q_PROPERTY(bool isDavison READ isDavison CONSTANT)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(bool heeftResultaat READ heeftResultaat NOTIFY resultaatChanged)
    Q_PROPERTY(QString statusTekst READ statusTekst NOTIFY statusTekstChanged)

    // The options; each change is written into the settings.
    Q_PROPERTY(int orbReductie READ orbReductie WRITE setOrbReductie NOTIFY optiesChanged)
    Q_PROPERTY(bool gebruikMcMiddelpuntMethode READ gebruikMcMiddelpuntMethode WRITE setGebruikMcMiddelpuntMethode
                   NOTIFY optiesChanged)
    Q_PROPERTY(bool gebruikGrootCirkelMiddelpunt READ gebruikGrootCirkelMiddelpunt WRITE setGebruikGrootCirkelMiddelpunt
                   NOTIFY optiesChanged)
    Q_PROPERTY(bool herberekeningArabischeDelen READ herberekeningArabischeDelen WRITE setHerberekeningArabischeDelen
                   NOTIFY optiesChanged)
    Q_PROPERTY(bool toonMidpoints READ toonMidpoints WRITE setToonMidpoints NOTIFY optiesChanged)
    Q_PROPERTY(
        bool alleenMajeureAspecten READ alleenMajeureAspecten WRITE setAlleenMajeureAspecten NOTIFY optiesChanged)
    Q_PROPERTY(
        bool toonBronkaartenInWiel READ toonBronkaartenInWiel WRITE setToonBronkaartenInWiel NOTIFY optiesChanged)
    Q_PROPERTY(int harmonischeFactor READ harmonischeFactor WRITE setHarmonischeFactor NOTIFY optiesChanged)
    Q_PROPERTY(double gewichtP1 READ gewichtP1 WRITE setGewichtP1 NOTIFY optiesChanged)
    Q_PROPERTY(QString gewichtP1Tekst READ gewichtP1Tekst NOTIFY optiesChanged)
    // The ranges of the two number boxes (both from 0) and the orb's step.
    Q_PROPERTY(int harmonischeFactorTot READ harmonischeFactorTot CONSTANT)
    Q_PROPERTY(int orbReductieTot READ orbReductieTot CONSTANT)
    Q_PROPERTY(int orbReductieStap READ orbReductieStap CONSTANT)

    // The house systems of the two source tables, as indexes into huisSysteemNamen.
    Q_PROPERTY(QStringList huisSysteemNamen READ huisSysteemNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int huisSysteemKaart1 READ huisSysteemKaart1 WRITE setHuisSysteemKaart1 NOTIFY huisSystemenChanged)
    Q_PROPERTY(int huisSysteemKaart2 READ huisSysteemKaart2 WRITE setHuisSysteemKaart2 NOTIFY huisSystemenChanged)

    Q_PROPERTY(QString davisonDatumTijd READ davisonDatumTijd NOTIFY resultaatChanged)
    Q_PROPERTY(QString davisonLocatie READ davisonLocatie NOTIFY resultaatChanged)
    Q_PROPERTY(vdv::ChartRenderDataPtr renderData READ RenderData NOTIFY renderDataChanged)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings NOTIFY displaySettingsChanged)
    Q_PROPERTY(int geselecteerdTabIndex READ geselecteerdTabIndex WRITE setGeselecteerdTabIndex NOTIFY
                   geselecteerdTabIndexChanged)
    // The wheel beside the tabs: on every tab but the drawing, which has its own.
    Q_PROPERTY(bool toonWielLinks READ toonWielLinks NOTIFY geselecteerdTabIndexChanged)

    // PuntPositieRij rows.
    Q_PROPERTY(vdv::WaardeLijst* posities1 READ posities1 CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* posities2 READ posities2 CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* resultPosities READ resultPosities CONSTANT)
    // AspectRij rows.
    Q_PROPERTY(vdv::WaardeLijst* resultAspecten READ resultAspecten CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* synastrieAspecten READ synastrieAspecten CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* synastrieP1Composiet READ synastrieP1Composiet CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* synastrieP2Composiet READ synastrieP2Composiet CONSTANT)
    // HuisCuspRij, ComposietHeerserRij and VergelijkingRij rows.
    Q_PROPERTY(vdv::WaardeLijst* huizen READ huizen CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* heersers READ heersers CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* vergelijking READ vergelijking CONSTANT)

    // The nine groups (fire, earth, air, water, cardinal, fixed, mutable, positive,
    // negative): their names, the result's percentages and glyphs, and each person's
    // percentages.
    Q_PROPERTY(QStringList groepNamen READ groepNamen NOTIFY tekstenChanged)
    Q_PROPERTY(QStringList resultaatProcent READ resultaatProcent NOTIFY statistiekChanged)
    Q_PROPERTY(QStringList resultaatSymbolen READ resultaatSymbolen NOTIFY statistiekChanged)
    Q_PROPERTY(QStringList p1Procent READ p1Procent NOTIFY statistiekChanged)
    Q_PROPERTY(QStringList p2Procent READ p2Procent NOTIFY statistiekChanged)

    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ educatie CONSTANT)

    Q_PROPERTY(bool kanOpslaan READ kanOpslaan CONSTANT)
    Q_PROPERTY(bool kanExporteren READ kanExporteren CONSTANT)
    Q_PROPERTY(bool kanOpenBronkaart READ kanOpenBronkaart CONSTANT)
    Q_PROPERTY(bool kanAfdrukken READ kanAfdrukken CONSTANT)
    Q_PROPERTY(QString opslaanBijLabel1 READ opslaanBijLabel1 NOTIFY tekstenChanged)
    Q_PROPERTY(QString opslaanBijLabel2 READ opslaanBijLabel2 NOTIFY tekstenChanged)

    Q_PROPERTY(vdv::Command* sluitenCommand READ sluitenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanBijPersoon1Command READ opslaanBijPersoon1Command CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanBijPersoon2Command READ opslaanBijPersoon2Command CONSTANT)
    Q_PROPERTY(vdv::Command* exporteerCsvCommand READ exporteerCsvCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ kopieerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* afdrukkenCommand READ afdrukkenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* openBronkaart1Command READ openBronkaart1Command CONSTANT)
    Q_PROPERTY(vdv::Command* openBronkaart2Command READ openBronkaart2Command CONSTANT)

public:
    using Bewijs = std::shared_ptr<const VrijgegevenKaart>;
    using Afgerond = std::function<void(std::exception_ptr fout)>;

    struct Argumenten {
        Bewijs Bron1; // required, with its chart
        Bewijs Bron2; // required, with its chart
        bool IsDavison = false;
        bool GebruikWareNode = false;
        bool GebruikWareZwarteMaan = false;
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        // The options the screen starts with.
        ComposietInstellingen Opties;
        // The wheel as the chart screen draws it.
        ChartDisplaySettings Weergave;
        std::function<void()> Sluiten; // required
        // Stores the new chart; `klaar` with the error when it failed. Absent: no saving.
        std::function<void(std::shared_ptr<Radix> kaart, Afgerond klaar)> SlaOp;
        // Shows a source chart. Absent: the two buttons are hidden.
        std::function<void(std::shared_ptr<Radix> kaart)> OpenBronkaart;
        // Lets the user choose a file and writes the text; `klaar` false when it failed.
        // Absent: no export.
        std::function<void(QString naam, QString tekst, std::function<void(CsvUitkomst)> klaar)> ExporteerCsv;
    };

    struct Diensten {
        std::shared_ptr<IComposietCalculator> Calculator; // required
        std::shared_ptr<IEphemerisService> Ephemeris;     // null: mean obliquity, no ayanamsa
        std::shared_ptr<AppSettingsService> Instellingen; // null: tropical, nothing written
        std::shared_ptr<ISternwaldLogger> Logger;         // null: none
        std::shared_ptr<IPrintDialoog> PrintDialoog;      // null: no printing

        static Diensten Uit(const ServiceContainer& diensten);
    };

    // The combining command's composite ("Composiet") and Davison ("Combine") modes: the
    // second chart is chosen in the person picker, then the screen of the active chart and
    // that chart is shown and computed.
    static void OpenCombineer(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    // A stored composite or Davison chart reopened from its two source charts (after their
    // PINs), without saving.
    static void OpenOpgeslagen(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    // After it is shown: the first computation. Its failure shows in the screen.
    static void NaTonen(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar);

    // Computes nothing yet (Bereken does). Null proofs, lapsed proofs and a missing
    // calculator or close action fail with ArgumentNullFout.
    ComposietHoroscoopViewModel(Argumenten argumenten, Diensten diensten, ITaakUitvoerder& uitvoerder,
                                QObject* ouder = nullptr);
    ~ComposietHoroscoopViewModel() override;

    // One full computation; `klaar` once it came to rest (the screen shows a failure itself).
    void Bereken(Afgerond klaar = {});

    QString SchermTitel() const override { return naam(); }
    // The rows of its section of the chart report, as it shows them now.
    void VulRapportSectie(RapportSectieRijen& rijen) const override;
    QString naam() const;
    QString methodeLabel() const;
    QString label1() const { return label1_; }
    QString label2() const { return label2_; }
    bool isDavison() const noexcept { return a_.IsDavison; }
    QString kopTitel() const;
    bool isBezig() const noexcept;
    bool heeftResultaat() const noexcept { return laatste_.has_value(); }
    QString statusTekst() const { return status_; }

    int orbReductie() const noexcept { return o_.OrbReductie; }
    void setOrbReductie(int w);
    bool gebruikMcMiddelpuntMethode() const noexcept { return o_.GebruikMcMiddelpuntMethode; }
    void setGebruikMcMiddelpuntMethode(bool w);
    bool gebruikGrootCirkelMiddelpunt() const noexcept { return o_.GebruikGrootCirkelMiddelpunt; }
    void setGebruikGrootCirkelMiddelpunt(bool w);
    bool herberekeningArabischeDelen() const noexcept { return o_.HerberekeningArabischeDelen; }
    void setHerberekeningArabischeDelen(bool w);
    bool toonMidpoints() const noexcept { return o_.ToonMidpoints; }
    void setToonMidpoints(bool w);
    bool alleenMajeureAspecten() const noexcept { return o_.AlleenMajeureAspectenSynastrie; }
    void setAlleenMajeureAspecten(bool w);
    bool toonBronkaartenInWiel() const noexcept { return o_.ToonBronkaartenInWiel; }
    void setToonBronkaartenInWiel(bool w);
    int harmonischeFactor() const noexcept { return o_.HarmonischeFactor; }
    void setHarmonischeFactor(int w);
    double gewichtP1() const noexcept { return o_.GewichtP1; }
    void setGewichtP1(double w);
    QString gewichtP1Tekst() const;
    static constexpr int harmonischeFactorTot() noexcept { return 12; }
    static constexpr int orbReductieTot() noexcept { return 100; }
    static constexpr int orbReductieStap() noexcept { return 5; }

    QStringList huisSysteemNamen() const;
    int huisSysteemKaart1() const noexcept { return static_cast<int>(huisSysteem1_); }
    void setHuisSysteemKaart1(int index);
    int huisSysteemKaart2() const noexcept { return static_cast<int>(huisSysteem2_); }
    void setHuisSysteemKaart2(int index);

    QString davisonDatumTijd() const;
    QString davisonLocatie() const;
    ChartRenderDataPtr RenderData() const { return renderData_; }
    ChartDisplaySettingsPtr DisplaySettings() const { return displaySettings_; }
    int geselecteerdTabIndex() const noexcept { return tab_; }
    void setGeselecteerdTabIndex(int index);
    bool toonWielLinks() const noexcept { return tab_ != 0; }

    WaardeLijst* posities1() const noexcept { return posities1_; }
    WaardeLijst* posities2() const noexcept { return posities2_; }
    WaardeLijst* resultPosities() const noexcept { return resultPosities_; }
    WaardeLijst* resultAspecten() const noexcept { return resultAspecten_; }
    WaardeLijst* synastrieAspecten() const noexcept { return synastrie_; }
    WaardeLijst* synastrieP1Composiet() const noexcept { return synastrieP1_; }
    WaardeLijst* synastrieP2Composiet() const noexcept { return synastrieP2_; }
    WaardeLijst* huizen() const noexcept { return huizen_; }
    WaardeLijst* heersers() const noexcept { return heersers_; }
    WaardeLijst* vergelijking() const noexcept { return vergelijking_; }

    QStringList groepNamen() const;
    QStringList resultaatProcent() const;
    QStringList resultaatSymbolen() const;
    QStringList p1Procent() const;
    QStringList p2Procent() const;
    EducatieNiveaus* educatie() const noexcept { return educatie_; }

    bool kanOpslaan() const noexcept { return static_cast<bool>(a_.SlaOp); }
    bool kanExporteren() const noexcept { return static_cast<bool>(a_.ExporteerCsv); }
    bool kanOpenBronkaart() const noexcept { return static_cast<bool>(a_.OpenBronkaart); }
    bool kanAfdrukken() const noexcept { return afdruk_.KanAfdrukken(); }
    QString opslaanBijLabel1() const;
    QString opslaanBijLabel2() const;

    Command* sluitenCommand() const { return sluiten_; }
    Command* opslaanBijPersoon1Command() const { return opslaan1_; }
    Command* opslaanBijPersoon2Command() const { return opslaan2_; }
    Command* exporteerCsvCommand() const { return exporteer_; }
    Command* kopieerCommand() const { return kopieer_; }
    Command* afdrukkenCommand() const { return afdrukken_; }
    Command* openBronkaart1Command() const { return open1_; }
    Command* openBronkaart2Command() const { return open2_; }

    // The chart saving stores under that person (the new chart, not yet stored); none
    // without a result.
    std::shared_ptr<Radix> BouwOpTeSlaanKaart(int persoonId) const;
    // The CSV export's file name and content; the content needs a result.
    QString CsvBestandsNaam() const;
    std::string CsvInhoud() const;
    // The plain text of the tables, as the copy command puts it on the clipboard.
    QString KlembordTekst() const;
    // The report printed: the result as a chart with the screen's wheel and the composite's
    // rows, nothing else; none without a result.
    std::optional<std::function<pdf::PdfBytes()>> Rapport() const;
    void Afdrukken();
    const std::optional<ComposietResultaat>& Resultaat() const noexcept { return laatste_; }

signals:
    void tekstenChanged();
    void isBezigChanged();
    void resultaatChanged();
    void statusTekstChanged();
    void optiesChanged();
    void huisSystemenChanged();
    void renderDataChanged();
    void displaySettingsChanged();
    void geselecteerdTabIndexChanged();
    void statistiekChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    // What one run computed beside the calculator's result: the true obliquity and the
    // ayanamsa of the source charts and of the result, and the zodiac read with them.
    struct Hemel {
        double Obliquiteit1 = IEphemerisService::GemiddeldeObliquiteitGraden;
        double Obliquiteit2 = IEphemerisService::GemiddeldeObliquiteitGraden;
        double ObliquiteitR = IEphemerisService::GemiddeldeObliquiteitGraden;
        double Ayanamsa1 = 0.0, Ayanamsa2 = 0.0, AyanamsaR = 0.0;
        ZodiacSystem Zodiac = ZodiacSystem::Tropisch;
        double ZodiacOffset = 0.0;
    };
    struct Uitkomst {
        ComposietResultaat Resultaat;
        struct Hemel Lucht;
    };
    enum Lid : unsigned {
        LidOrb = 1u << 0,
        LidMc = 1u << 1,
        LidGrootCirkel = 1u << 2,
        LidPars = 1u << 3,
        LidMidpoints = 1u << 4,
        LidMajeur = 1u << 5,
        LidBronkaarten = 1u << 6,
        LidHarmonisch = 1u << 7,
        LidGewicht = 1u << 8,
    };

    ComposietBerekenOpties BouwOpties() const;
    void Toon(Uitkomst run);
    void ToonAspecten(const ComposietAspectenResultaat& aspecten);
    void BouwRijen();
    void BouwBronRijen(int bron, std::span<const HuisCusp> cusps);
    void BouwRenderData();
    bool IsBerekendPunt(AstroPoint punt) const;
    bool IsWeergavePunt(AstroPoint punt) const;
    std::vector<PuntPositieRij> Rijen(std::span<const PuntPositie> posities, double obliquiteit, double ayanamsa,
                                      std::span<const HuisCusp> huizen) const;
    void VulEducatie();
    // An option changed: written into the settings, then what it changes.
    void Gewijzigd(Lid lid);
    void Herbereken();
    void HerberekenAspecten();
    void HertelHuizen(int bron);
    void Opslaan(int bron);
    void ExporteerCsv();
    void Kopieer();
    void ZetStatus(QString tekst);
    void VerversKanUitvoeren();

    Argumenten a_;
    Diensten d_;
    std::shared_ptr<Radix> kaart1_;
    std::shared_ptr<Radix> kaart2_;
    QString label1_;
    QString label2_;
    ComposietInstellingen o_;
    unsigned gewijzigd_ = 0;
    HouseSystem huisSysteem1_;
    HouseSystem huisSysteem2_;
    int tab_ = 0;
    bool opslaanBezig_ = false;
    QString status_;
    ChartDisplaySettingsPtr displaySettings_;
    ChartRenderDataPtr renderData_;
    std::optional<ComposietResultaat> laatste_;
    // The source charts the calculator keeps for the next computation of this pair.
    std::shared_ptr<ComposietBronnen> bronnen_ = std::make_shared<ComposietBronnen>();
    // The cusps each source table is numbered in (its own house system).
    std::array<std::vector<HuisCusp>, 2> bronHuizen_;
    Hemel hemel_;
    ComposietVerdeling verdeling_;
    ComposietVerdeling verdeling1_;
    ComposietVerdeling verdeling2_;

    AchtergrondTaak berekening_;
    AchtergrondTaak aspecten_;
    AchtergrondTaak huizen1_;
    AchtergrondTaak huizen2_;
    SchrijfWachtrij opslag_;

    WaardeLijst* posities1_;
    WaardeLijst* posities2_;
    WaardeLijst* resultPosities_;
    WaardeLijst* resultAspecten_;
    WaardeLijst* synastrie_;
    WaardeLijst* synastrieP1_;
    WaardeLijst* synastrieP2_;
    WaardeLijst* huizen_;
    WaardeLijst* heersers_;
    WaardeLijst* vergelijking_;
    EducatieNiveaus* educatie_;

    Command* sluiten_ = nullptr;
    Command* opslaan1_ = nullptr;
    Command* opslaan2_ = nullptr;
    Command* exporteer_ = nullptr;
    Command* kopieer_ = nullptr;
    Command* open1_ = nullptr;
    Command* open2_ = nullptr;
    Command* afdrukken_ = nullptr;

    // Last, so it goes first: no print result reaches the members above once they go.
    AfdrukTaak afdruk_;
};

} // namespace vdv
