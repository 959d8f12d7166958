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
// "[ActiveAstro]"). An empty list never stands for any of these. The options, the status
// line and the commands they share with the lunar finder are LocatieZoekerBasisViewModel's.

#include "core/enums/HouseSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/AppSettings.h"
#include "desktop/locatiezoeker/LocatieScoreRij.h"
#include "desktop/locatiezoeker/LocatieZoekerBasisViewModel.h"
#include "desktop/locatiezoeker/VoortgangsRem.h"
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

class ObjectLijst;
class LocatieScoreRij;

class SolaarLocatieZoekerViewModel : public vdv::LocatieZoekerBasisViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The solar-return location finder is opened by the main window.")
    Q_MOC_INCLUDE("desktop/kit/ObjectLijst.h")
    Q_PROPERTY(int solaarJaar READ SolaarJaar WRITE SetSolaarJaar NOTIFY optiesChanged)
    Q_PROPERTY(int topN READ TopN WRITE SetTopN NOTIFY optiesChanged)
    // LocatieScoreRij rows, best first.
    Q_PROPERTY(vdv::ObjectLijst* resultaten READ Resultaten CONSTANT)
    Q_PROPERTY(vdv::Command* zoekBesteLocatiesCommand READ ZoekBesteLocatiesCommand CONSTANT)

public:
    static constexpr int StandaardMinInwoners = 30000;
    static constexpr int StandaardTopN = 500;

    struct Argumenten {
        std::shared_ptr<const SolaarLocatieEvaluator> Evaluator; // required
        std::shared_ptr<const Radix> Kaart;                      // required
        std::optional<std::string> Naam;                         // none: the chart's label
        bool TijdOnbekend = false;                               // the person's birth time is unknown
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        std::shared_ptr<const AppSettings> Instellingen; // null: the defaults (tropical)
        std::function<void()> Sluiten;
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        int Jaar = 0;                             // 0: this year
        VoortgangsRem::Klok Klok;                 // null: the steady clock, which paces the progress
    };

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    // No evaluator fails with ArgumentNullFout "evaluator", no chart with "kaart". Nothing is
    // searched until the search command.
    SolaarLocatieZoekerViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~SolaarLocatieZoekerViewModel() override;

    QString SchermTitel() const override;
    int SolaarJaar() const noexcept { return Jaar(); }
    void SetSolaarJaar(int jaar) { SetJaar(jaar); }
    int TopN() const noexcept { return Top(); }
    void SetTopN(int n) { SetTop(n); }
    StatusSoort Status() const noexcept { return StatusKind(); }
    ObjectLijst* Resultaten() const noexcept { return resultaten_; }

    Command* ZoekBesteLocatiesCommand() const noexcept { return ZoekCommand(); }

    void ZoekBesteLocaties() { Zoek(); }

protected:
    void StartZoeken() override;
    void VulEducatie(std::string_view taal) override;
    std::string VoortgangTekst(const StatusStand& status, const IAppStrings& t) const override;
    std::string KlaarTekst(const StatusStand& status, const IAppStrings& t) const override;
    void OnLanguageChanged() override;

private:
    struct Uitslag {
        LocatieZoekVerloop Verloop;
        int Aantal = 0; // the places that got a score
        // The rows' contents, made on the worker in the language of the search's start.
        std::vector<LocatieScoreRijInhoud> Rijen;
    };
    struct Stand {
        int Verwerkt = 0;
        int Totaal = 0;
    };

    void Klaar(Uitslag uitslag);
    void VervangRijen(std::vector<LocatieScoreRij*> rijen);

    std::shared_ptr<const SolaarLocatieEvaluator> evaluator_;
    std::shared_ptr<const Radix> kaart_;
    HouseSystem huisSysteem_;
    std::shared_ptr<const AppSettings> instellingen_;

    ObjectLijst* resultaten_;
};

} // namespace vdv
