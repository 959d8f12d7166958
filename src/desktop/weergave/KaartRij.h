#pragma once

// One chart in a chart list (the side bar, the persons management screen, the person
// picker): the stored chart with its label and place, both masked while a person the
// chart involves (its own person, or for a combined chart a person of a chart it was made
// from) sits in a folder that is not accessible in this run. `compact` chooses the short
// masked label of the side bar.
//
// The texts are read from the current language on every read; a list calls VerversTaal
// after a switch, so a bound view shows the new texts without rebuilding its rows.
//
// Deciding the mask reads persons and charts and so blocks: Bepaal runs on a worker thread
// and the row is made from its answer on the user-interface thread.

#include "core/enums/ChartType.h"
#include "core/interfaces/IPersonRepository.h"
#include "core/interfaces/IRadixRepository.h"
#include "core/models/entiteiten/Radix.h"
#include "services/beveiliging/BetrokkenenCache.h"
#include "services/beveiliging/MapToegankelijkheid.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

namespace vdv {

class KaartRij : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Chart rows are made by the list that shows them.")
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(QString typeNaam READ typeNaam NOTIFY labelChanged)
    Q_PROPERTY(QString label READ label NOTIFY labelChanged)
    Q_PROPERTY(QString plaats READ plaats NOTIFY plaatsChanged)
    // "Geboortehoroscoop · Amsterdam, Nederland": the kind and the place of the row.
    Q_PROPERTY(QString typeEnPlaats READ typeEnPlaats NOTIFY plaatsChanged)
    Q_PROPERTY(bool isAfgeschermd READ isAfgeschermd CONSTANT)

public:
    // What a row needs from the database, decided on a worker thread.
    struct Gegevens {
        std::shared_ptr<Radix> Kaart;
        bool IsAfgeschermd = false;
    };

    // Whether the chart must be masked: a person it involves is in a folder that `toegang`
    // (rebuilt by the caller for the current folders) finds inaccessible. A null chart is an
    // ArgumentNullFout "kaart", a null toegang one "toegang". Repository failures and a stop
    // pass on. Blocking.
    static Gegevens Bepaal(const std::shared_ptr<Radix>& kaart, const std::shared_ptr<IRadixRepository>& radices,
                           const std::shared_ptr<IPersonRepository>& personen, const MapToegankelijkheid* toegang,
                           std::stop_token ct, BetrokkenenCache* cache);
    // The rows of a list, in the given order, sharing one cache so every person and source
    // chart is read once.
    static std::vector<Gegevens> BepaalAlle(const std::vector<std::shared_ptr<Radix>>& kaarten,
                                            const std::shared_ptr<IRadixRepository>& radices,
                                            const std::shared_ptr<IPersonRepository>& personen,
                                            const MapToegankelijkheid& toegang, std::stop_token ct);
    // The rows of the person's charts, in the order the repository gives them.
    static std::vector<Gegevens> VanPersoon(int persoonId, const std::shared_ptr<IRadixRepository>& radices,
                                            const std::shared_ptr<IPersonRepository>& personen,
                                            const MapToegankelijkheid& toegang, std::stop_token ct);

    KaartRij(Gegevens gegevens, bool compact, QObject* ouder = nullptr);

    const std::shared_ptr<Radix>& Kaart() const noexcept { return kaart_; }
    int Id() const noexcept { return kaart_->Id; }
    ChartType Type() const noexcept { return kaart_->Type; }
    bool IsAfgeschermd() const noexcept { return isAfgeschermd_; }
    // Both parent charts of a combined chart are recorded.
    bool HeeftBeideBronkaarten() const noexcept
    {
        return kaart_->OuderRadix1Id.has_value() && kaart_->OuderRadix2Id.has_value();
    }
    std::optional<int> ComposietHarmonischeFactor() const noexcept { return kaart_->ComposietHarmonischeFactor; }

    QString Label() const;
    QString Plaats() const;

    // Announces new label and place texts (after a language switch).
    void VerversTaal();

    int id() const { return Id(); }
    int type() const { return static_cast<int>(Type()); }
    QString typeNaam() const;
    QString label() const { return Label(); }
    QString plaats() const { return Plaats(); }
    QString typeEnPlaats() const;
    bool isAfgeschermd() const { return isAfgeschermd_; }

signals:
    void labelChanged();
    void plaatsChanged();

private:
    std::shared_ptr<Radix> kaart_;
    bool isAfgeschermd_;
    bool compact_;
};

} // namespace vdv
