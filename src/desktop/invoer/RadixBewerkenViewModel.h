#pragma once

// The chart edit screen: corrects the birth data of one stored chart (date, wall time, zone
// and place); everything else of the chart stays. The screen is opened with the proof that
// the chart may be seen.
//
// Saving works on a copy: the new moment and place are written into it, its computed
// positions, cusps and angles are dropped (they belong to the old birth data), the copy is
// stored, and only after the store succeeded does the shared chart take the new values,
// so a failed save leaves both the database and every screen that holds the chart as they
// were. A moment left unchanged is kept exactly; the stored basis comes back (a chart without
// a zone keeps local mean time, one whose offset is not its zone's the typed offset, which
// survives a change of date or time in the same zone); otherwise the wall time is read on
// the basis shown, and a time the clocks skipped or repeated is named in the moment's message. The place search runs
// only from the search button or Enter. User-interface thread; the store on the worker pool.

#include "composition/ServiceContainer.h"
#include "core/interfaces/IGeoService.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/models/entiteiten/GeoResultaat.h"
#include "core/models/entiteiten/Radix.h"
#include "desktop/invoer/MomentInvoer.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/IHeeftInvoer.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/kit/LocalizedViewModel.h"
#include "desktop/scherm/PlaatsInvoer.h"
#include "desktop/scherm/SchermOpening.h"
#include "services/beveiliging/VrijgegevenKaart.h"

#include <QDate>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace vdv {

class RadixBewerkenViewModel : public vdv::LocalizedViewModel, public IHeeftSchermTitel, public IHeeftInvoer {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The chart edit screen is made by the main window.")
    Q_PROPERTY(QString schermTitel READ schermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString persoonNaam READ persoonNaam CONSTANT)
    // Date, time and zone; a kept hand-made offset shows in place of the zone's.
    Q_PROPERTY(vdv::MomentInvoer* moment READ moment CONSTANT)
    // The place; its text: "✓ Utrecht (52,09°, 5,12°)".
    Q_PROPERTY(vdv::PlaatsInvoer* plaats READ plaats CONSTANT)
    // The chart is being saved.
    Q_PROPERTY(bool isBezig READ isBezig NOTIFY isBezigChanged)
    Q_PROPERTY(vdv::Command* opslaanCommand READ opslaanCommand CONSTANT)
    // Leaves the screen without saving.
    Q_PROPERTY(vdv::Command* terugCommand READ terugCommand CONSTANT)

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

        // The chart store and the place services of the program's, the window's pool; the
        // callbacks are the opener's.
        static Diensten Uit(const ServiceContainer& diensten, ITaakUitvoerder& uitvoerder);
    };

    // Opens the editor of the opening's chart at once; a save computes the chart anew,
    // the back button takes the opening's way back.
    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    RadixBewerkenViewModel(std::shared_ptr<const VrijgegevenKaart> kaart, QString persoonNaam, Diensten diensten,
                           QObject* ouder = nullptr);
    ~RadixBewerkenViewModel() override;

    // True when the stored moment carries another offset than its zone's rule gives at that
    // moment (it was entered by hand), or when the zone cannot be resolved. The zone city's mean
    // time that earlier builds gave a zone's first period is the rule's, not the user's.
    static bool BepaalOfHandmatigOffset(const Radix& radix, std::shared_ptr<ITimezoneService> tz);

    QString SchermTitel() const override;
    QString schermTitel() const { return SchermTitel(); }
    QString persoonNaam() const { return persoonNaam_; }
    MomentInvoer* moment() const { return moment_; }
    PlaatsInvoer* plaats() const { return plaats_; }
    bool isBezig() const { return opslaan_.IsBezig(); }
    // The save command's predicate.
    bool kanOpslaan() const;

    Command* opslaanCommand() const { return opslaan_c_; }
    Command* terugCommand() const { return terug_; }

    void KiesPlaats(std::optional<GeoResultaat> plaats) { plaats_->Kies(std::move(plaats)); }

    // The date, the time, the place or the place searched for differs from the stored
    // chart's, and was not stored.
    bool HeeftIngevoerdeGegevens() const override;

signals:
    void schermTitelChanged();
    void isBezigChanged();

protected:
    void OnLanguageChanged() override;
    void Dispose(bool disposing) override;

private:
    // The stored moment as the form shows it (geladen…_), for the constructor; nothing for a
    // lapsed proof.
    void LeesGeladenMoment();
    // The place field, with the stored place chosen.
    void MaakPlaatsInvoer();
    bool OnveranderdMoment() const;
    double GekozenLengtegraad() const;
    // The stored typed offset stands while the zone is the stored one.
    void HerzieGeladenOffset();
    void HerzieKanOpslaan();
    void Opslaan();

    std::shared_ptr<const VrijgegevenKaart> bewijs_;
    std::shared_ptr<Radix> radix_;
    QString persoonNaam_;
    Diensten d_;
    ITaakUitvoerder& uitvoerder_;
    AchtergrondTaak opslaan_;
    MomentInvoer* moment_ = nullptr;
    PlaatsInvoer* plaats_ = nullptr;

    bool disposed_ = false;

    QDate geladenDatum_;
    QString geladenTijd_;
    QString geladenTijdzoneId_;
    bool geladenWasHandmatigOffset_ = false;
    MomentInvoer::TijdBasis geladenBasis_ = MomentInvoer::TijdBasis::Zone;
    TimeSpan geladenOffset_;
    double geladenLengtegraad_ = 0.0;
    // The stored typed offset gave way to another zone's rule (and comes back with the zone).
    bool offsetDoorZoneWissel_ = false;
    std::optional<GeoResultaat> geladenPlaats_;
    QString geladenZoekterm_;
    bool opgeslagen_ = false;

    Command* opslaan_c_;
    Command* terug_;
};

} // namespace vdv
