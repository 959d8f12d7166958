#pragma once

// The retrograde periods screen: for one calendar year, every retrograde period of the
// planets Mercury to Pluto that touches the year, with its stations, their longitudes and
// the shadow around them, on two timelines (the year, and a window of one month), in a
// table, as a copy text, and with explanations at two reading levels.
//
// The screen needs no chart. Years and months are taken in the program's standard chart
// zone, and every date is shown there.
//
// A change of year starts a new computation on the worker pool through the kit's
// newest-wins runner: the rows of the old year go at once, only the current run writes the
// new ones and clears the busy flag, and a failed run is logged with "[Retrograde]" at error
// level and shown in the screen's error line (never an empty table that looks like a year
// without periods). A change of month only moves the month window.

#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "desktop/controls/RetrogradePeriode.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"
#include "desktop/weergave/EducatieRij.h"

#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace vdv {

class IKlembord;
class ITaakUitvoerder;
class ServiceContainer;

// One table row: the texts of one period, formatted for the current language.
class RetrogradePeriodeRij {
    Q_GADGET
    QML_VALUE_TYPE(retrogradePeriodeRij)
    Q_PROPERTY(QString planeetSymbool MEMBER PlaneetSymbool CONSTANT)
    Q_PROPERTY(QString planeetNaam MEMBER PlaneetNaam CONSTANT)
    Q_PROPERTY(QString rxDatum MEMBER RxDatum CONSTANT)
    Q_PROPERTY(QString rxPositie MEMBER RxPositie CONSTANT)
    Q_PROPERTY(QString directDatum MEMBER DirectDatum CONSTANT)
    Q_PROPERTY(QString directPositie MEMBER DirectPositie CONSTANT)
    Q_PROPERTY(QString duur MEMBER Duur CONSTANT)
    Q_PROPERTY(QString boog MEMBER Boog CONSTANT)
    Q_PROPERTY(QString schaduw MEMBER Schaduw CONSTANT)
    Q_PROPERTY(QString kleur MEMBER Kleur CONSTANT)

public:
    AstroPoint Punt = AstroPoint::Mercurius;
    QString PlaneetSymbool;
    QString PlaneetNaam;
    QString RxDatum;
    QString RxPositie;
    QString DirectDatum;
    QString DirectPositie;
    QString Duur;
    QString Boog;
    QString Schaduw;
    QString Kleur; // "#C83C3C"

    bool operator==(const RetrogradePeriodeRij&) const = default;
};

class RetrogradePeriodesViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The retrograde periods screen is opened by the main window.")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY tekstenChanged)
    Q_PROPERTY(int jaar READ Jaar WRITE SetJaar NOTIFY jaarChanged)
    Q_PROPERTY(int maand READ Maand WRITE SetMaand NOTIFY maandChanged)
    // 0..11; another value changes nothing.
    Q_PROPERTY(int maandIndex READ MaandIndex WRITE SetMaandIndex NOTIFY maandChanged)
    Q_PROPERTY(QStringList maandNamen READ MaandNamen NOTIFY tekstenChanged)
    // The month window in universal time: local midnight of the 1st of the month and of the next.
    Q_PROPERTY(QDateTime maandStart READ MaandStartQt NOTIFY maandVensterChanged)
    Q_PROPERTY(QDateTime maandEinde READ MaandEindeQt NOTIFY maandVensterChanged)
    // Both for the month timeline, in the zone's offset (empty for a year out of range).
    Q_PROPERTY(vdv::TijdVenster maandVenster READ MaandVenster NOTIFY maandVensterChanged)
    // The same for the year.
    Q_PROPERTY(QDateTime jaarStart READ JaarStartQt NOTIFY jaarChanged)
    Q_PROPERTY(QDateTime jaarEinde READ JaarEindeQt NOTIFY jaarChanged)
    Q_PROPERTY(vdv::RetrogradePerioden tijdlijnPerioden READ TijdlijnPerioden NOTIFY periodenChanged)
    // RetrogradePeriodeRij rows.
    Q_PROPERTY(vdv::WaardeLijst* perioden READ PeriodenLijst CONSTANT)
    // Maps with `symbool`, `naam` and `kleur`, one per lane in lane order.
    Q_PROPERTY(QVariantList planeetLabels READ PlaneetLabels NOTIFY tekstenChanged)
    Q_PROPERTY(QString tijdenInZoneTekst READ TijdenInZoneTekst NOTIFY periodenChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    // A notice after copying ("Gekopieerd"); empty otherwise.
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(vdv::EducatieNiveaus* educatie READ Educatie CONSTANT)

    Q_PROPERTY(vdv::Command* vorigJaarCommand READ VorigJaarCommand CONSTANT)
    Q_PROPERTY(vdv::Command* volgendJaarCommand READ VolgendJaarCommand CONSTANT)
    Q_PROPERTY(vdv::Command* vorigeMaandCommand READ VorigeMaandCommand CONSTANT)
    Q_PROPERTY(vdv::Command* volgendeMaandCommand READ VolgendeMaandCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)
    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)

public:
    struct Argumenten {
        std::shared_ptr<IEphemerisService> Ephemeris; // required
        std::optional<KaartTijdzone> Zone;            // none: universal time
        std::function<void()> OnClose;
        std::shared_ptr<ISternwaldLogger> Logger; // null: none
        std::function<DateTimeOffset()> Nu;       // null: the clock
        IKlembord* Klembord = nullptr;            // null: the system clipboard
    };

    // What the screen takes from the program's services.
    struct Diensten {
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<ISternwaldLogger> Logger;

        static Diensten Uit(const ServiceContainer& diensten);
    };

    // The screen in the standard chart zone of the settings; its loading is Laden.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);
    // The opener's step after showing: the first year's periods, `klaar` when they are there.
    static void Laden(const Scherm& scherm, std::function<void(std::exception_ptr)> klaar);

    // No ephemeris fails with ArgumentNullFout "ephemeris". Year and month are those of now in
    // the zone; nothing is computed until Laad.
    RetrogradePeriodesViewModel(Argumenten argumenten, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);
    ~RetrogradePeriodesViewModel() override;

    using LocalizedViewModel::Dispose;

    // Computes the periods of the year; `klaar` runs once the screen is at rest (with the
    // error of a failed run, null otherwise).
    void Laad(std::function<void(std::exception_ptr)> klaar = {});

    QString SchermTitel() const override;
    int Jaar() const noexcept { return jaar_; }
    void SetJaar(int jaar);
    int Maand() const noexcept { return maand_; }
    void SetMaand(int maand);
    int MaandIndex() const noexcept { return maand_ - 1; }
    void SetMaandIndex(int index);
    QStringList MaandNamen() const;
    // Universal time; fail for a year the zone cannot convert.
    DateTimeOffset MaandStart() const;
    DateTimeOffset MaandEinde() const;
    DateTimeOffset JaarStart() const;
    DateTimeOffset JaarEinde() const;
    TijdVenster MaandVenster() const;
    QDateTime MaandStartQt() const;
    QDateTime MaandEindeQt() const;
    QDateTime JaarStartQt() const;
    QDateTime JaarEindeQt() const;
    RetrogradePerioden TijdlijnPerioden() const { return perioden_; }
    WaardeLijst* PeriodenLijst() const noexcept { return rijen_; }
    std::vector<RetrogradePeriodeRij> Rijen() const { return rijen_->Als<RetrogradePeriodeRij>(); }
    QVariantList PlaneetLabels() const;
    QString TijdenInZoneTekst() const;
    bool IsBezig() const noexcept { return taak_.IsBezig(); }
    QString StatusTekst() const { return statusRegel_.Tekst(); }
    EducatieNiveaus* Educatie() const noexcept { return educatie_; }

    Command* VorigJaarCommand() const { return vorigJaar_; }
    Command* VolgendJaarCommand() const { return volgendJaar_; }
    Command* VorigeMaandCommand() const { return vorigeMaand_; }
    Command* VolgendeMaandCommand() const { return volgendeMaand_; }
    Command* KopieerCommand() const { return kopieer_; }
    Command* TerugCommand() const { return terug_; }

    // The text the copy command puts on the clipboard.
    QString KopieerTekst() const;

signals:
    void tekstenChanged();
    void jaarChanged();
    void maandChanged();
    void maandVensterChanged();
    void periodenChanged();
    void isBezigChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    DateTimeOffset Middernacht(int jaar, int maand) const;
    void ZetPerioden(RetrogradePerioden perioden);
    void VulRijen();
    void Mislukt(std::exception_ptr fout);
    void ToonMislukt();
    void Kopieer();
    QString DatumTijdTekst(const DateTimeOffset& moment) const;
    QString DatumTekst(const DateTimeOffset& moment) const;

    std::shared_ptr<IEphemerisService> ephemeris_;
    KaartTijdzone zone_;
    std::function<void()> onClose_;
    std::shared_ptr<ISternwaldLogger> logger_;
    IKlembord* klembord_;
    int jaar_ = 2000;
    int maand_ = 1;
    RetrogradePerioden perioden_;
    // The failure of the current year's run, kept to be shown again in a new language.
    std::exception_ptr fout_;
    int foutJaar_ = 0;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};
    WaardeLijst* rijen_ = nullptr;
    EducatieNiveaus* educatie_ = nullptr;
    Command* vorigJaar_ = nullptr;
    Command* volgendJaar_ = nullptr;
    Command* vorigeMaand_ = nullptr;
    Command* volgendeMaand_ = nullptr;
    Command* kopieer_ = nullptr;
    Command* terug_ = nullptr;
    AchtergrondTaak taak_;
};

} // namespace vdv
