#pragma once

// The lunar-return location finder of the active chart: for a chosen year, theme, smallest
// population and number of places kept per return, every lunar return of the year is found
// and the places of the places database judged for it by the relocation rules; one row per
// return with its best place, unfolding into its best places and each of those into its
// rules. A warning band says that lunar returns work inside the solar return, with a button
// to the solar-return finder. Explanations at two reading levels beside it.
//
// The search runs on the worker pool; each return's row appears as soon as its places are
// judged. The progress bar is divided by the number of returns of the year (thirteen or
// fourteen), so it never passes 100 %. Every way a search ends has its own status line; a
// stop keeps the rows already shown.

#include "core/calculation/LunaarReturnResultaat.h"
#include "core/calculation/SolaarThema.h"
#include "core/enums/HouseSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/AppSettings.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/scherm/SchermOpening.h"
#include "services/locatiezoeker/LocatieEvaluatoren.h"

#include <QObject>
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

// One lunar return of the search: its number, its moment, its best place, and its best
// places as LocatieScoreRij rows.
class LunaarReturnRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A lunar return row belongs to its finder.")
    Q_MOC_INCLUDE("desktop/kit/ObjectLijst.h")
    Q_PROPERTY(int volgnummer READ Volgnummer CONSTANT)
    // "LR 3" ("MR 3" in German, "RL 3" in French): the column heading with its number.
    Q_PROPERTY(QString nummerTekst READ NummerTekst NOTIFY tekstenChanged)
    Q_PROPERTY(QString datumTekst READ DatumTekst CONSTANT)
    Q_PROPERTY(QString besteLocatieTekst READ BesteLocatieTekst NOTIFY tekstenChanged)
    Q_PROPERTY(vdv::ObjectLijst* topLocaties READ TopLocaties CONSTANT)
    Q_PROPERTY(bool isUitgeklapt READ IsUitgeklapt WRITE SetIsUitgeklapt NOTIFY isUitgeklaptChanged)

public:
    LunaarReturnRij(const LunaarReturnResultaat& resultaat, QObject* ouder = nullptr);

    int Volgnummer() const noexcept { return resultaat_.Volgnummer; }
    QString NummerTekst() const { return nummerTekst_; }
    // The heading of the number column with `nummer` in place of its "#".
    static QString MetNummer(const IAppStrings& teksten, int nummer);
    // "2026-03-05 14:22 UTC".
    QString DatumTekst() const;
    // "Lima (PE) +12", "—" without places.
    QString BesteLocatieTekst() const;
    ObjectLijst* TopLocaties() const noexcept { return top_; }
    bool IsUitgeklapt() const noexcept { return uitgeklapt_; }
    void SetIsUitgeklapt(bool uit);
    void VernieuwTeksten(const IAppStrings& teksten);

signals:
    void isUitgeklaptChanged();
    void tekstenChanged();

private:
    LunaarReturnResultaat resultaat_;
    ObjectLijst* top_;
    QString nummerTekst_;
    bool uitgeklapt_ = false;
};

class LunaarLocatieZoekerViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lunar-return location finder is opened by the main window.")
    Q_MOC_INCLUDE("desktop/kit/Command.h")
    Q_MOC_INCLUDE("desktop/kit/ObjectLijst.h")
    Q_MOC_INCLUDE("desktop/weergave/EducatieRij.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(int lunaarJaar READ LunaarJaar WRITE SetLunaarJaar NOTIFY optiesChanged)
    Q_PROPERTY(int minJaar READ MinJaar CONSTANT)
    Q_PROPERTY(int maxJaar READ MaxJaar CONSTANT)
    Q_PROPERTY(int thema READ ThemaIndex WRITE SetThemaIndex NOTIFY optiesChanged)
    Q_PROPERTY(QStringList themaOpties READ ThemaOpties NOTIFY tekstenChanged)
    Q_PROPERTY(QString themaUitleg READ ThemaUitleg NOTIFY themaUitlegChanged)
    Q_PROPERTY(int minInwoners READ MinInwoners WRITE SetMinInwoners NOTIFY optiesChanged)
    Q_PROPERTY(int topPerReturn READ TopPerReturn WRITE SetTopPerReturn NOTIFY optiesChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(double voortgang READ Voortgang NOTIFY voortgangChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    // LunaarReturnRij rows in the order of the year.
    Q_PROPERTY(vdv::ObjectLijst* returns READ Returns CONSTANT)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

    Q_PROPERTY(vdv::Command* zoekBesteLunaarLocatiesCommand READ ZoekCommand CONSTANT)
    Q_PROPERTY(vdv::Command* stopZoekenCommand READ StopZoekenCommand CONSTANT)
    // Its parameter is a lunar return row, or a place row: that row folds out or in.
    Q_PROPERTY(vdv::Command* klapUitCommand READ KlapUitCommand CONSTANT)
    Q_PROPERTY(vdv::Command* solaarZoekerOpenenCommand READ SolaarZoekerOpenenCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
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
        Fout,
    };

    struct Argumenten {
        std::shared_ptr<const LunaarLocatieEvaluator> Evaluator; // required
        std::shared_ptr<const Radix> Kaart;                      // required
        std::optional<std::string> Naam;                         // none: the chart's label
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        std::shared_ptr<const AppSettings> Instellingen; // null: the defaults
        std::function<void()> Sluiten;
        std::function<void()> SolaarZoekerOpenen; // null: the button does nothing
        std::shared_ptr<ISternwaldLogger> Logger;
        int Jaar = 0; // 0: this year
    };

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    LunaarLocatieZoekerViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~LunaarLocatieZoekerViewModel() override;

    using LocalizedViewModel::Dispose;

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    int LunaarJaar() const noexcept { return jaar_; }
    void SetLunaarJaar(int jaar);
    int MinJaar() const noexcept { return MinimumJaar; }
    int MaxJaar() const noexcept { return MaximumJaar; }
    int ThemaIndex() const noexcept { return static_cast<int>(thema_); }
    void SetThemaIndex(int index);
    QStringList ThemaOpties() const;
    QString ThemaUitleg() const;
    int MinInwoners() const noexcept { return minInwoners_; }
    void SetMinInwoners(int n);
    int TopPerReturn() const noexcept { return topPerReturn_; }
    void SetTopPerReturn(int n);
    bool IsBezig() const noexcept { return taak_.IsBezig(); }
    double Voortgang() const noexcept { return voortgang_; }
    QString StatusTekst() const;
    StatusSoort Status() const noexcept { return status_; }
    ObjectLijst* Returns() const noexcept { return returns_; }
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }

    Command* ZoekCommand() const noexcept { return zoek_; }
    Command* StopZoekenCommand() const noexcept { return stop_; }
    Command* KlapUitCommand() const noexcept { return klapUit_; }
    Command* SolaarZoekerOpenenCommand() const noexcept { return solaar_; }
    Command* TerugCommand() const noexcept { return terug_; }

    void ZoekBesteLunaarLocaties();
    void StopZoeken();

    // The bar for the return `volgnummer` of `aantal`, `verwerkt` of `totaal` places judged.
    static double VoortgangVan(int volgnummer, int aantal, int verwerkt, int totaal);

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
    struct Melding {
        int Volgnummer = 0;
        int Aantal = 0;
        int Verwerkt = 0;
        int Totaal = 0;
        std::optional<LunaarReturnResultaat> Resultaat; // a return whose places are judged
    };

    void ZetStatus(StatusSoort soort, int a = 0, int b = 0, int c = 0, std::string detail = {});
    void ZetVoortgang(double procent);
    void Mislukt(std::exception_ptr fout);
    void WisRijen();

    std::shared_ptr<const LunaarLocatieEvaluator> evaluator_;
    std::shared_ptr<const Radix> kaart_;
    QString naam_;
    HouseSystem huisSysteem_;
    std::shared_ptr<const AppSettings> instellingen_;
    std::function<void()> sluiten_;
    std::function<void()> solaarOpenen_;
    std::shared_ptr<ISternwaldLogger> logger_;
    AchtergrondTaak taak_;

    int jaar_;
    SolaarThema thema_ = SolaarThema::Geen;
    int minInwoners_ = 30000;
    int topPerReturn_ = 25;
    double voortgang_ = 0.0;
    StatusSoort status_ = StatusSoort::Geen;
    int statusA_ = 0;
    int statusB_ = 0;
    int statusC_ = 0;
    std::string statusDetail_;

    ObjectLijst* returns_;
    EducatieNiveaus* educatie_;
    Command* zoek_;
    Command* stop_;
    Command* klapUit_;
    Command* solaar_;
    Command* terug_;
};

} // namespace vdv
