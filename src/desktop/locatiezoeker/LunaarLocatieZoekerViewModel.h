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
// stop keeps the rows already shown. The options, the status line and the commands it
// shares with the solar finder are LocatieZoekerBasisViewModel's.

#include "core/calculation/LunaarReturnResultaat.h"
#include "core/enums/HouseSystem.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/settings/AppSettings.h"
#include "desktop/locatiezoeker/LocatieZoekerBasisViewModel.h"
#include "desktop/locatiezoeker/VoortgangsRem.h"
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

class IAppStrings;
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
    Q_PROPERTY(QString datumTekst READ DatumTekst NOTIFY tekstenChanged)
    Q_PROPERTY(QString besteLocatieTekst READ BesteLocatieTekst NOTIFY tekstenChanged)
    Q_PROPERTY(vdv::ObjectLijst* topLocaties READ TopLocaties CONSTANT)
    Q_PROPERTY(bool isUitgeklapt READ IsUitgeklapt WRITE SetIsUitgeklapt NOTIFY isUitgeklaptChanged)

public:
    LunaarReturnRij(const LunaarReturnResultaat& resultaat, QObject* ouder = nullptr);

    int Volgnummer() const noexcept { return resultaat_.Volgnummer; }
    QString NummerTekst() const { return nummerTekst_; }
    // The heading of the number column with `nummer` in place of its "#".
    static QString MetNummer(const IAppStrings& teksten, int nummer);
    // The return's moment in universal time, in the language's numeric form ("05-03-2026 14:22"
    // in Dutch, "05.03.2026 14:22" in German); the column heading says UTC.
    QString DatumTekst() const { return datumTekst_; }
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
    QString datumTekst_;
    bool uitgeklapt_ = false;
};

class LunaarLocatieZoekerViewModel : public vdv::LocatieZoekerBasisViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lunar-return location finder is opened by the main window.")
    Q_MOC_INCLUDE("desktop/kit/ObjectLijst.h")
    Q_PROPERTY(int lunaarJaar READ LunaarJaar WRITE SetLunaarJaar NOTIFY optiesChanged)
    Q_PROPERTY(int topPerReturn READ TopPerReturn WRITE SetTopPerReturn NOTIFY optiesChanged)
    // LunaarReturnRij rows in the order of the year.
    Q_PROPERTY(vdv::ObjectLijst* returns READ Returns CONSTANT)
    Q_PROPERTY(vdv::Command* zoekBesteLunaarLocatiesCommand READ ZoekCommand CONSTANT)
    Q_PROPERTY(vdv::Command* solaarZoekerOpenenCommand READ SolaarZoekerOpenenCommand CONSTANT)

public:
    struct Argumenten {
        std::shared_ptr<const LunaarLocatieEvaluator> Evaluator; // required
        std::shared_ptr<const Radix> Kaart;                      // required
        std::optional<std::string> Naam;                         // none: the chart's label
        bool TijdOnbekend = false;                               // the person's birth time is unknown
        HouseSystem HuisSysteem = HouseSystem::Placidus;
        std::shared_ptr<const AppSettings> Instellingen; // null: the defaults
        std::function<void()> Sluiten;
        std::function<void()> SolaarZoekerOpenen; // null: the button does nothing
        std::shared_ptr<ISternwaldLogger> Logger;
        int Jaar = 0;             // 0: this year
        VoortgangsRem::Klok Klok; // null: the steady clock, which paces the progress
    };

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    LunaarLocatieZoekerViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~LunaarLocatieZoekerViewModel() override;

    QString SchermTitel() const override;
    int LunaarJaar() const noexcept { return Jaar(); }
    void SetLunaarJaar(int jaar) { SetJaar(jaar); }
    int TopPerReturn() const noexcept { return Top(); }
    void SetTopPerReturn(int n) { SetTop(n); }
    StatusSoort Status() const noexcept { return StatusKind(); }
    ObjectLijst* Returns() const noexcept { return returns_; }

    Command* SolaarZoekerOpenenCommand() const noexcept { return solaar_; }

    void ZoekBesteLunaarLocaties() { Zoek(); }

    // The bar for the return `volgnummer` of `aantal`, `verwerkt` of `totaal` places judged.
    static double VoortgangVan(int volgnummer, int aantal, int verwerkt, int totaal);

protected:
    void StartZoeken() override;
    void VulEducatie(std::string_view taal) override;
    std::string VoortgangTekst(const StatusStand& status, const IAppStrings& t) const override;
    std::string KlaarTekst(const StatusStand& status, const IAppStrings& t) const override;
    void OnLanguageChanged() override;

private:
    struct Melding {
        int Volgnummer = 0;
        int Aantal = 0;
        int Verwerkt = 0;
        int Totaal = 0;
        std::optional<LunaarReturnResultaat> Resultaat; // a return whose places are judged
    };

    void WisRijen();

    std::shared_ptr<const LunaarLocatieEvaluator> evaluator_;
    std::shared_ptr<const Radix> kaart_;
    HouseSystem huisSysteem_;
    std::shared_ptr<const AppSettings> instellingen_;
    std::function<void()> solaarOpenen_;

    ObjectLijst* returns_;
    Command* solaar_;
};

} // namespace vdv
