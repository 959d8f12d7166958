#pragma once

// The chart edit screen: corrects the birth data of one stored chart (date, wall time, zone
// and place); everything else of the chart stays. The screen is opened with the proof that
// the chart may be seen.
//
// Saving works on a copy: the new moment and place are written into it, its computed
// positions, cusps and angles are dropped (they belong to the old birth data), the copy is
// stored, and only after the store succeeded does the shared chart take the new values,
// so a failed save leaves both the database and every screen that holds the chart as they
// were. A moment left unchanged is kept exactly; a hand-made offset survives a change of
// date or time in the same zone; otherwise the wall time is read by the zone's rules, and
// a time the clocks skipped or repeated is named in the status line. The place search runs
// only from the search button or Enter. User-interface thread; the store on the worker pool.

#include "core/interfaces/IGeoService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/models/entiteiten/GeoResultaat.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/diensten/PlaatsSuggesties.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QDate>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace vdv {

class PlaatsZoeker;

class RadixBewerkenViewModel : public LocalizedViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chart edit screen is made by the main window.")
    Q_PROPERTY(QString schermTitel READ schermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString persoonNaam READ persoonNaam CONSTANT)
    Q_PROPERTY(QDate datum READ datum WRITE setDatum NOTIFY datumChanged)
    Q_PROPERTY(QString tijd READ tijd WRITE setTijd NOTIFY tijdChanged)
    Q_PROPERTY(bool tijdGeldig READ tijdGeldig WRITE setTijdGeldig NOTIFY tijdGeldigChanged)
    Q_PROPERTY(QString tijdzoneId READ tijdzoneId NOTIFY tijdzoneIdChanged)
    Q_PROPERTY(QString tijdMelding READ tijdMelding NOTIFY tijdMeldingChanged)
    Q_PROPERTY(QString plaatsZoek READ plaatsZoek WRITE setPlaatsZoek NOTIFY plaatsZoekChanged)
    Q_PROPERTY(PlaatsSuggesties* plaatsSuggesties READ plaatsSuggesties CONSTANT)
    Q_PROPERTY(bool toonPlaatsSuggesties READ toonPlaatsSuggesties NOTIFY toonPlaatsSuggestiesChanged)
    Q_PROPERTY(bool plaatsGekozen READ plaatsGekozen NOTIFY geselecteerdePlaatsChanged)
    // "✓ Utrecht (52,09°, 5,12°)".
    Q_PROPERTY(QString gekozenPlaatsTekst READ gekozenPlaatsTekst NOTIFY geselecteerdePlaatsChanged)
    Q_PROPERTY(bool isSearching READ isSearching NOTIFY isSearchingChanged)
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(QString foutmelding READ foutmelding NOTIFY foutmeldingChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)
    Q_PROPERTY(vdv::Command* zoekPlaatsCommand READ zoekPlaatsCommand CONSTANT)
    Q_PROPERTY(vdv::Command* opslaanCommand READ opslaanCommand CONSTANT)
    Q_PROPERTY(vdv::Command* annuleerCommand READ annuleerCommand CONSTANT)

public:
    struct Diensten {
        std::shared_ptr<IRadixRepository> Kaarten;
        std::shared_ptr<IGeoService> Geo;            // null: no places database
        std::shared_ptr<ITimezoneService> Tijdzones; // null: the built-in zone database
        std::shared_ptr<ISternwaldLogger> Logger;    // null: the null logger
        ITaakUitvoerder* Uitvoerder = nullptr;       // null: the program's pool
        // The chart after it was stored and adopted.
        std::function<void(std::shared_ptr<Radix>)> Opgeslagen;
        std::function<void()> Annuleer;
    };

    RadixBewerkenViewModel(std::shared_ptr<const VrijgegevenKaart> kaart, QString persoonNaam, Diensten diensten,
                           QObject* ouder = nullptr);
    ~RadixBewerkenViewModel() override;

    // True when the stored moment carries another offset than its zone gives at that moment
    // (it was entered by hand), or when the zone cannot be resolved.
    static bool BepaalOfHandmatigOffset(const Radix& radix, ITimezoneService& tz);

    QString SchermTitel() const override;
    QString schermTitel() const { return SchermTitel(); }
    QString persoonNaam() const { return persoonNaam_; }
    QDate datum() const { return datum_; }
    void setDatum(const QDate& d);
    QString tijd() const { return tijd_; }
    void setTijd(const QString& t);
    bool tijdGeldig() const { return tijdGeldig_; }
    void setTijdGeldig(bool g);
    QString tijdzoneId() const { return tijdzoneId_; }
    QString tijdMelding() const { return tijdMelding_; }
    QString plaatsZoek() const { return plaatsZoek_; }
    void setPlaatsZoek(const QString& t);
    PlaatsSuggesties* plaatsSuggesties() { return &suggesties_; }
    bool toonPlaatsSuggesties() const { return suggesties_.count() > 0; }
    bool plaatsGekozen() const { return plaats_.has_value(); }
    QString gekozenPlaatsTekst() const;
    bool isSearching() const { return searching_; }
    bool isBezig() const { return opslaan_.IsBezig(); }
    QString foutmelding() const { return foutmelding_.value_or(QString()); }
    bool canSave() const { return plaats_.has_value() && tijdGeldig_ && !opslaan_.IsBezig() && radix_ != nullptr; }

    Command* zoekPlaatsCommand() const { return zoekPlaats_; }
    Command* opslaanCommand() const { return opslaan_c_; }
    Command* annuleerCommand() const { return annuleer_; }

    Q_INVOKABLE void kiesPlaats(int index);
    void KiesPlaats(std::optional<GeoResultaat> plaats);

signals:
    void schermTitelChanged();
    void datumChanged();
    void tijdChanged();
    void tijdGeldigChanged();
    void tijdzoneIdChanged();
    void tijdMeldingChanged();
    void plaatsZoekChanged();
    void toonPlaatsSuggestiesChanged();
    void geselecteerdePlaatsChanged();
    void isSearchingChanged();
    void isBezigChanged();
    void foutmeldingChanged();
    void canSaveChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    std::optional<DateTime> Wandklok() const;
    bool OnveranderdMoment() const;
    void HerzieTijdMelding();
    void HerzieCanSave();
    void ZetFoutmelding(std::optional<QString> tekst);
    void Opslaan();

    std::shared_ptr<const VrijgegevenKaart> bewijs_;
    std::shared_ptr<Radix> radix_;
    QString persoonNaam_;
    Diensten d_;
    ITaakUitvoerder& uitvoerder_;
    PlaatsSuggesties suggesties_;
    std::unique_ptr<PlaatsZoeker> zoeker_;
    AchtergrondTaak opslaan_;

    QDate datum_;
    QString tijd_;
    bool tijdGeldig_ = true;
    QString tijdzoneId_;
    QString tijdMelding_;
    QString plaatsZoek_;
    std::optional<GeoResultaat> plaats_;
    bool searching_ = false;
    std::optional<QString> foutmelding_;
    bool canSave_ = false;
    bool disposed_ = false;

    QDate geladenDatum_;
    QString geladenTijd_;
    QString geladenTijdzoneId_;
    bool geladenWasHandmatigOffset_ = false;

    Command* zoekPlaats_;
    Command* opslaan_c_;
    Command* annuleer_;
};

} // namespace vdv
