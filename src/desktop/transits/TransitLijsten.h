#pragma once

// The lists of the first three tabs of the transits screen and the run that fills them: the
// sign ingresses, the house ingresses (in a house system of their own choice), the transit
// aspects with the stations below them, the selected aspect, the status line and the progress
// of the run. A run searches on the worker pool through the kit's newest-wins runners
// (TransitZoektocht); only the current run writes rows and status. A failed run is logged
// with "[Transits]" at error level and shown in the status line and in the lists, never as an
// empty result. The raw results of the last complete run are kept, so the rows are made anew
// in another language without searching. The rows and the widths of their columns are made on
// the worker beside the search (TransitRijen) and handed over whole, one reset per list, so a
// year of aspects costs the interface thread no more than a week; the layout hands over the
// font its cells are drawn in (`celLettertype`) and binds each column to the width of its
// widest text.

#include "core/enums/AstroPoint.h"
#include "core/enums/HouseSystem.h"
#include "core/interfaces/IEphemerisService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/settings/AppSettings.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/transits/TransitRijen.h"
#include "desktop/transits/TransitStatus.h"
#include "desktop/weergave/GebeurtenisRijen.h"
#include "services/transits/TransitZoektocht.h"

#include <QFont>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vdv {

class ITaakUitvoerder;

class TransitLijsten : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The lists are part of the transits screen.")
    // TransitRij, StatieRij, IngresRij and HuisIngresRij rows.
    Q_PROPERTY(vdv::WaardeLijst* transities READ TransitiesLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* staties READ StatiesLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* ingressen READ IngressenLijst CONSTANT)
    Q_PROPERTY(vdv::WaardeLijst* huisovergangen READ HuisovergangenLijst CONSTANT)
    Q_PROPERTY(bool heeftStaties READ HeeftStaties NOTIFY rijenChanged)
    // The width of the widest cell text of each column of a list, in the cell font (0 for a
    // column without texts of its own, such as the arrow); as the list's delegate shows them.
    Q_PROPERTY(QList<qreal> transitiesBreedtes READ TransitiesBreedtes NOTIFY rijenChanged)
    Q_PROPERTY(QList<qreal> statiesBreedtes READ StatiesBreedtes NOTIFY rijenChanged)
    Q_PROPERTY(QList<qreal> ingressenBreedtes READ IngressenBreedtes NOTIFY rijenChanged)
    Q_PROPERTY(QList<qreal> huisovergangenBreedtes READ HuisovergangenBreedtes NOTIFY rijenChanged)
    // What stands between a glyph and its name in a cell.
    Q_PROPERTY(QString tussen READ Tussen CONSTANT)
    // The font of the lists' cells, as the layout resolves it; the widths are measured in it.
    Q_PROPERTY(QFont celLettertype READ CelLettertype WRITE SetCelLettertype NOTIFY celLettertypeChanged)
    // What an empty list says instead of rows: nothing while a run is busy, the failure when
    // the run failed, else that the period holds none.
    Q_PROPERTY(QString transitiesLeegTekst READ TransitiesLeegTekst NOTIFY leegTekstenChanged)
    Q_PROPERTY(QString ingressenLeegTekst READ IngressenLeegTekst NOTIFY leegTekstenChanged)
    Q_PROPERTY(QString huisovergangenLeegTekst READ HuisovergangenLeegTekst NOTIFY leegTekstenChanged)
    Q_PROPERTY(bool isBezig READ IsBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)
    Q_PROPERTY(bool statusIsFout READ StatusIsFout NOTIFY statusTekstChanged)
    Q_PROPERTY(QString voortgangTekst READ VoortgangTekst NOTIFY voortgangTekstChanged)
    // The selected aspect row; -1 for none.
    Q_PROPERTY(int geselecteerdeTransitIndex READ GeselecteerdeTransitIndex WRITE SetGeselecteerdeTransitIndex NOTIFY
                   geselecteerdeTransitChanged)
    // The house systems by name, in the order of the enumeration, and the chosen one's place.
    Q_PROPERTY(QStringList huissysteemNamen READ HuissysteemNamen NOTIFY tekstenChanged)
    Q_PROPERTY(int gekozenHuissysteemIndex READ GekozenHuissysteemIndex WRITE SetGekozenHuissysteemIndex NOTIFY
                   gekozenHuissysteemChanged)

public:
    struct Bron {
        std::shared_ptr<IEphemerisService> Ephemeris;
        std::shared_ptr<const Radix> Kaart;
        Lijst<PuntPositie> RadixPosities;
        std::shared_ptr<const AppSettings> Instellingen;
        std::shared_ptr<ISternwaldLogger> Logger;
        KaartTijdzone Zone = KaartTijdzone::AlleenUtc(nullptr);
        HouseSystem HuisSysteem = HouseSystem::Placidus;
    };

    TransitLijsten(Bron bron, ITaakUitvoerder& uitvoerder, QObject* ouder = nullptr);

    // A run for the chosen bodies over a range (the current run is asked to stop and its rows
    // dropped); Weiger and Mislukt end the current run without one, showing why.
    void Bereken(std::vector<AstroPoint> lichamen, std::pair<DateTimeOffset, DateTimeOffset> bereik,
                 TransitZoektocht::Doelen doelen);
    void Weiger(TransitStatus::Soort reden);
    void Mislukt(std::exception_ptr fout);
    // The house ingresses anew in the chosen system, for the bodies and period of the last run.
    void BerekenHuisovergangen();
    bool IsBerekeningBezig() const noexcept { return berekening_.IsBezig(); }
    // Runs once when the current run (or the one that supersedes it) is over.
    void NaAfloop(std::function<void(std::exception_ptr)> klaar) { berekening_.NaAfloop(std::move(klaar)); }
    void Annuleer();
    // The rows and texts anew in the current language, keeping the selection.
    void Hertaal();

    WaardeLijst* TransitiesLijst() const noexcept { return transities_; }
    WaardeLijst* StatiesLijst() const noexcept { return staties_; }
    WaardeLijst* IngressenLijst() const noexcept { return ingressen_; }
    WaardeLijst* HuisovergangenLijst() const noexcept { return huisovergangen_; }
    std::vector<TransitRij> Transities() const { return transities_->Als<TransitRij>(); }
    std::vector<StatieRij> Staties() const { return staties_->Als<StatieRij>(); }
    std::vector<IngresRij> Ingressen() const { return ingressen_->Als<IngresRij>(); }
    std::vector<HuisIngresRij> Huisovergangen() const { return huisovergangen_->Als<HuisIngresRij>(); }
    bool HeeftStaties() const noexcept { return !staties_->IsLeeg(); }
    QList<qreal> TransitiesBreedtes() const { return breedtes_.Transities; }
    QList<qreal> StatiesBreedtes() const { return breedtes_.Staties; }
    QList<qreal> IngressenBreedtes() const { return breedtes_.Ingressen; }
    QList<qreal> HuisovergangenBreedtes() const { return breedtes_.Huisovergangen; }
    static QString Tussen() { return TransitRijen::Tussen(); }
    QFont CelLettertype() const { return lettertype_; }
    void SetCelLettertype(const QFont& font);
    QString TransitiesLeegTekst() const;
    QString IngressenLeegTekst() const;
    QString HuisovergangenLeegTekst() const;
    // The zone's abbreviations at the moments of every row, in the order they first come
    // (aspects, stations, sign ingresses, house ingresses).
    std::vector<std::string> Afkortingen() const;

    bool IsBezig() const noexcept { return berekening_.IsBezig() || huizen_.IsBezig(); }
    const TransitStatus& Status() const noexcept { return status_; }
    void ZetStatus(TransitStatus status);
    QString StatusTekst() const;
    bool StatusIsFout() const noexcept { return status_.IsFout(); }
    QString VoortgangTekst() const { return voortgang_; }

    int GeselecteerdeTransitIndex() const noexcept { return geselecteerd_; }
    void SetGeselecteerdeTransitIndex(int index);

    QStringList HuissysteemNamen() const;
    HouseSystem GekozenHuissysteem() const noexcept { return huisSysteem_; }
    // Only the choice: what it searches anew is the screen's.
    void SetGekozenHuissysteem(HouseSystem systeem);
    int GekozenHuissysteemIndex() const;
    void SetGekozenHuissysteemIndex(int index);

    // The plain text of a tab's list (0 sign ingresses, 1 house ingresses, else the aspects),
    // in fixed columns.
    QString KopieerTekst(int tab) const;

signals:
    void rijenChanged();
    void leegTekstenChanged();
    void isBezigChanged();
    void statusTekstChanged();
    void voortgangTekstChanged();
    void geselecteerdeTransitChanged();
    void gekozenHuissysteemChanged();
    void celLettertypeChanged();
    // After a language switch (Hertaal).
    void tekstenChanged();

private:
    // A run's events with their rows, made in the form of its start.
    struct Uitkomst {
        TransitZoektocht::Uitslag Uitslag;
        TransitRijen::Lijsten Rijen;
        TransitRijen::Vorm Vorm;
    };
    struct HuisUitslag {
        std::vector<HuisIngresGebeurtenis> HuisIngressen;
        TransitRijen::Lijst Rijen;
        TransitRijen::Vorm Vorm;
    };
    struct BreedtesPerLijst {
        QList<qreal> Transities, Staties, Ingressen, Huisovergangen;
    };
    struct AfkortingenPerLijst {
        std::vector<std::string> Transities, Staties, Ingressen, Huisovergangen;
    };

    // The texts, culture and font of now, for rows made on a worker (the font a copy of its own).
    TransitRijen::Vorm HuidigeVorm() const;
    bool IsHuidig(const TransitRijen::Vorm& vorm) const;
    void WisResultaten();
    void ZetVoortgang(QString tekst);
    void MeldVoortgang(const TransitVoortgang& v);
    // The rows of the kept results anew, here and now (a language switch, another font).
    void VulRijen();
    void ZetRijen(TransitRijen::Lijsten rijen);
    void ZetHuisovergangen(TransitRijen::Lijst rijen);
    void OpUitslag(Uitkomst u, std::vector<AstroPoint> lichamen, std::pair<DateTimeOffset, DateTimeOffset> bereik);

    Bron bron_;
    HouseSystem huisSysteem_;
    TransitStatus status_;
    QString voortgang_;
    int geselecteerd_ = -1;
    // The raw results of the last complete run, kept to rebuild the rows in another language.
    std::optional<TransitZoektocht::Uitslag> uitslag_;
    std::optional<std::vector<AstroPoint>> laatsteLichamen_;
    std::optional<std::pair<DateTimeOffset, DateTimeOffset>> laatstePeriode_;
    std::exception_ptr huisFout_;
    QFont lettertype_;
    BreedtesPerLijst breedtes_;
    AfkortingenPerLijst afkortingen_;

    WaardeLijst* transities_ = nullptr;
    WaardeLijst* staties_ = nullptr;
    WaardeLijst* ingressen_ = nullptr;
    WaardeLijst* huisovergangen_ = nullptr;

    // Last, so they go first: nothing they still deliver reaches the members above.
    AchtergrondTaak berekening_;
    AchtergrondTaak huizen_;
};

} // namespace vdv
