#pragma once

// The place search behind every place field. As the user types it waits for a pause
// (Debounce, 300 ms on every screen) and then asks the places database for at most
// Maximum places; the search button asks at once. Each keystroke and each press replaces
// the search before it: a newer one stops the older, whose answer is dropped. The answer
// replaces the suggestions on the user-interface thread; an answer without places says so
// through the screen's status setter, and failures never leave here, they are logged and
// shown through it.
//
// Everything is called on the user-interface thread; the database is read on the worker
// pool. One PlaatsZoeker belongs to one screen and lives as long as it.

#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "desktop/diensten/PlaatsSuggesties.h"
#include "desktop/kit/AchtergrondTaak.h"
#include "desktop/kit/FoutTekst.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace vdv {

class PlaatsZoeker : public QObject {
    Q_OBJECT
public:
    using StatusZetter = std::function<void(std::optional<QString>)>;
    using BezigZetter = std::function<void(bool)>;
    using TekstBron = std::function<QString()>;

    struct Opties {
        std::chrono::milliseconds Debounce{300};
        int Maximum = 20;
    };

    // The geo service may be the null variant (no places database); a null logger discards.
    PlaatsZoeker(std::shared_ptr<IGeoService> geo, PlaatsSuggesties& suggesties, ITaakUitvoerder& uitvoerder,
                 StatusZetter status, BezigZetter bezig, TekstBron foutTekst, TekstBron nietBeschikbaarTekst,
                 std::shared_ptr<ISternwaldLogger> logger, Opties opties, QObject* ouder = nullptr);
    ~PlaatsZoeker() override;

    bool IsBeschikbaar() const;
    // What a screen says of a places database it cannot search: that it is damaged (there,
    // but it could not be read), else that it was not found.
    static FoutTekst::Lid GeenPlaatsenTekst(IGeoService* geo);

    // Every change of the place field.
    void OnZoektermChanged(const QString& tekst);
    // The search button.
    void ZoekKnop(const QString& tekst);
    // Stops the current search, waiting or running.
    void Cancel();

    // True from a keystroke that starts a search until its answer or error is handled.
    bool IsBezig() const { return wacht_.isActive() || taak_.IsBezig(); }

signals:
    // A search finished and its answer is in the suggestions.
    void suggestiesBijgewerkt();

private:
    static bool TeKort(const QString& tekst);
    // The screen's text for a database it cannot search, or the damaged database's.
    QString NietBeschikbaar() const;
    void Zoek(const QString& tekst, bool knop);
    void ZetStatus(std::optional<QString> tekst);

    std::shared_ptr<IGeoService> geo_;
    PlaatsSuggesties& suggesties_;
    StatusZetter status_;
    BezigZetter bezig_;
    TekstBron foutTekst_;
    TekstBron nietBeschikbaarTekst_;
    std::shared_ptr<ISternwaldLogger> logger_;
    Opties opties_;
    QTimer wacht_;
    QString wachtendeTekst_;
    AchtergrondTaak taak_;
    bool knopBezig_ = false;
};

} // namespace vdv
