#pragma once

// The solar-return location finder of the active chart: for a chosen year, theme, smallest
// population and number of places kept, every place of the places database is judged for
// the solar return of that year by the relocation rules, and the best places are listed,
// highest total first, each unfolding into the rules that made its score. Explanations at
// two reading levels beside it.
//
// The search runs on the worker pool through the kit's newest-wins runner, with a progress
// bar and a stop button; only the best places are kept while it runs. Every way a search
// ends has its own status line: the count of places judged, "stopped", a composite chart
// that cannot be searched (two reasons), natal points that cannot be computed, a missing
// places database, a year without a solar return, and a failure (logged with
// "[ActiveAstro]"). An empty list never stands for any of these.

#include "core/calculation/SolaarThema.h"
#include "core/enums/HouseSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/AppSettings.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/scherm/SchermOpening.h"
#include "services/locatiezoeker/LocatieEvaluatoren.h"

#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace vdv {

class Command;
class EducatieNiveaus;
class ObjectLijst;
class ServiceContainer;

class SolaarLocatieZoekerViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The solar-return location finder is opened by the main window.")
    Q_MOC_INCLUDE("desktop/kit/Command.h")
    Q_MOC_INCLUDE("desktop/kit/ObjectLijst.h")
    Q_MOC_INCLUDE("desktop/weergave/EducatieRij.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(int solaarJaar READ SolaarJaar WRITE SetSolaarJaar NOTIFY optiesChanged)
    Q_PROPERTY(int minJaar READ MinJaar CONSTANT)
    Q_PROPERTY(int maxJaar READ MaxJaar CONSTANT)
    // The theme's value, 0 (none) to 5 (love): the index in themaOpties.
    Q_PROPERTY(int thema READ ThemaIndex WRITE SetThemaIndex NOTIFY optiesChanged)
    Q_PROPERTY(QStringList themaOpties READ ThemaOpties NOTIFY tekstenChanged)
    Q_PROPERTY(QString themaUitleg READ ThemaUitleg NOTIFY themaUitlegChanged)
    Q_PROPERTY(int minInwoners READ MinInwoners WRITE SetMinInwoners NOTIFY optiesChanged)
    Q_PROPERTY(int topN READ TopN WRITE SetTopN NOTIFY optiesChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    // Percent, 0 to 100.
    Q_PROPERTY(double voortgang READ Voortgang NOTIFY voortgangChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    // LocatieScoreRij rows, best first.
    Q_PROPERTY(vdv::ObjectLijst* resultaten READ Resultaten CONSTANT)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

    Q_PROPERTY(vdv::Command* zoekBesteLocatiesCommand READ ZoekBesteLocatiesCommand CONSTANT)
    Q_PROPERTY(vdv::Command* stopZoekenCommand READ StopZoekenCommand CONSTANT)
    // Its parameter is a result row: that row folds out or in.
    Q_PROPERTY(vdv::Command* klapUitCommand READ KlapUitCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    static constexpr int StandaardMinInwoners = 30000;
    static constexpr int StandaardTopN = 500;
    static constexpr int MinimumJaar = 1800;
    static constexpr int MaximumJaar = 2400;

    enum class StatusSoort {
        Geen,
        Bezig,
        Voortgang,
        Klaar,
        Geannuleerd,
        NietBeschikbaarComposiet,
        NietBeschikbaarComposietOngeverifieerd,
        GeenNatalePunten,
        GeenPlaatsendatabase,
        GeenSolaarReturn,
        Fout,
    };

    struct Argumenten {
        std::shared_ptr<const SolaarLocatieEvaluator> Evaluator; // required
        std::shared_ptr<const Radix> Kaart;                      // required
        std::optional<std::string> Naam;                         // none: the chart's label
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        std::shared_ptr<const AppSettings> Instellingen; // null: the defaults (tropical)
        std::function<void()> Sluiten;
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        int Jaar = 0;                             // 0: this year
    };

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // No evaluator fails with ArgumentNullFout "evaluator", no chart with "kaart". Nothing is
    // searched until the search command.
    SolaarLocatieZoekerViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~SolaarLocatieZoekerViewModel() override;

    using LocalizedViewModel::Dispose;

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    int SolaarJaar() const noexcept { return jaar_; }
    void SetSolaarJaar(int jaar);
    int MinJaar() const noexcept { return MinimumJaar; }
    int MaxJaar() const noexcept { return MaximumJaar; }
    SolaarThema Thema() const noexcept { return thema_; }
    int ThemaIndex() const noexcept { return static_cast<int>(thema_); }
    void SetThemaIndex(int index);
    QStringList ThemaOpties() const;
    QString ThemaUitleg() const;
    int MinInwoners() const noexcept { return minInwoners_; }
    void SetMinInwoners(int n);
    int TopN() const noexcept { return topN_; }
    void SetTopN(int n);
    bool IsBezig() const noexcept { return taak_.IsBezig(); }
    double Voortgang() const noexcept { return voortgang_; }
    QString StatusTekst() const;
    StatusSoort Status() const noexcept { return status_; }
    ObjectLijst* Resultaten() const noexcept { return resultaten_; }
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }

    Command* ZoekBesteLocatiesCommand() const noexcept { return zoek_; }
    Command* StopZoekenCommand() const noexcept { return stop_; }
    Command* KlapUitCommand() const noexcept { return klapUit_; }
    Command* TerugCommand() const noexcept { return terug_; }

    // Starts a search with the present inputs; nothing while one runs.
    void ZoekBesteLocaties();
    void StopZoeken();

signals:
    void tekstenChanged();
    void optiesChanged();
    void themaUitlegChanged();
    void isBezigChanged();
    void voortgangChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    struct Uitslag {
        LocatieZoekVerloop Verloop;
        int Aantal = 0; // the places that got a score
        std::vector<LocatieScore> Beste;
    };
    struct Stand {
        int Verwerkt = 0;
        int Totaal = 0;
    };

    void ZetStatus(StatusSoort soort, int a = 0, int b = 0, std::string detail = {});
    void ZetVoortgang(double procent);
    void Klaar(Uitslag uitslag);
    void Mislukt(std::exception_ptr fout);
    void VervangRijen(std::vector<class LocatieScoreRij*> rijen);

    std::shared_ptr<const SolaarLocatieEvaluator> evaluator_;
    std::shared_ptr<const Radix> kaart_;
    QString naam_;
    HouseSystem huisSysteem_;
    std::shared_ptr<const AppSettings> instellingen_;
    std::function<void()> sluiten_;
    std::shared_ptr<ISternwaldLogger> logger_;
    AchtergrondTaak taak_;

    int jaar_;
    SolaarThema thema_ = SolaarThema::Geen;
    int minInwoners_ = StandaardMinInwoners;
    int topN_ = StandaardTopN;
    double voortgang_ = 0.0;
    StatusSoort status_ = StatusSoort::Geen;
    int statusA_ = 0;
    int statusB_ = 0;
    std::string statusDetail_;

    ObjectLijst* resultaten_;
    EducatieNiveaus* educatie_;
    Command* zoek_;
    Command* stop_;
    Command* klapUit_;
    Command* terug_;
};

} // namespace vdv
