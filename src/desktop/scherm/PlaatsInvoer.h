#pragma once

// The place of an entry screen: the search field with its suggestions (the place search
// of the places database, see PlaatsZoeker) and the place chosen from them. The layout
// shows it with the PlaatsGroep of qml/invoer.
//
// The screen owns one as a child, exposes it as its `plaats`, and listens to
// `gekozenChanged` for what the place brings (its zone for the moment, its coordinates).
// A failed search is shown in the screen's error line through the status setter it gives.
// User-interface thread only; the database is read on the worker pool.

#include "core/interfaces/IGeoService.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/models/entiteiten/GeoResultaat.h"
#include "desktop/diensten/PlaatsSuggesties.h"
#include "desktop/diensten/PlaatsZoeker.h"
#include "desktop/kit/Command.h"
#include "desktop/kit/FoutTekst.h"
#include "desktop/kit/ITaakUitvoerder.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace vdv {

class PlaatsInvoer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The place belongs to its entry screen.")
    Q_PROPERTY(QString zoekterm READ zoekterm WRITE setZoekterm NOTIFY zoektermChanged)
    Q_PROPERTY(vdv::PlaatsSuggesties* suggesties READ suggesties CONSTANT)
    Q_PROPERTY(bool toonSuggesties READ toonSuggesties NOTIFY toonSuggestiesChanged)
    // A search is waiting or running.
    Q_PROPERTY(bool isZoeken READ isZoeken NOTIFY isZoekenChanged)
    Q_PROPERTY(bool gekozen READ gekozen NOTIFY gekozenChanged)
    // The chosen place as the screen names it, and a second line (empty when it has none).
    Q_PROPERTY(QString tekst READ tekst NOTIFY gekozenChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY gekozenChanged)
    // Parameter: the text to search for (the search button, Enter).
    Q_PROPERTY(vdv::Command* zoekCommand READ zoekCommand CONSTANT)

public:
    using Tekstvorm = std::function<QString(const GeoResultaat&)>;

    struct Regels {
        std::shared_ptr<IGeoService> Geo;         // required (the null service: no database)
        std::shared_ptr<ISternwaldLogger> Logger; // null: the null logger
        // The screen's error line: a failed search, a missing places database; none clears it.
        PlaatsZoeker::StatusZetter Status;
        // Typing searches after a pause; without it only the button and Enter do.
        bool ZoektBijTypen = true;
        // The field empties once a place is chosen.
        bool WistZoektermNaKeuze = true;
        Tekstvorm Tekst;  // required
        Tekstvorm Detail; // absent: no second line
    };

    PlaatsInvoer(Regels regels, ITaakUitvoerder& uitvoerder, QObject* ouder);
    ~PlaatsInvoer() override;

    QString zoekterm() const { return zoekterm_; }
    void setZoekterm(const QString& t);
    PlaatsSuggesties* suggesties() { return &suggesties_; }
    bool toonSuggesties() const { return suggesties_.count() > 0; }
    bool isZoeken() const { return zoeken_; }
    bool gekozen() const { return plaats_.has_value(); }
    QString tekst() const;
    QString detail() const;
    Command* zoekCommand() const { return zoek_; }

    // A row of the suggestions becomes the place.
    Q_INVOKABLE void kies(int index);
    void Kies(std::optional<GeoResultaat> plaats);
    const std::optional<GeoResultaat>& Plaats() const noexcept { return plaats_; }
    // The field's text without starting a search (a stored place shown when the screen opens).
    void ZetZoekterm(const QString& t);

    bool IsDatabaseBeschikbaar() const;
    // What the screen says while the database cannot be searched: missing or damaged.
    FoutTekst::Lid GeenDatabaseTekst() const;
    // Stops the search, waiting or running (the screen goes).
    void Annuleer();

    // The texts follow a language switch.
    void VerversTaal() { emit gekozenChanged(); }

signals:
    void zoektermChanged();
    void toonSuggestiesChanged();
    void isZoekenChanged();
    void gekozenChanged();

private:
    Regels r_;
    PlaatsSuggesties suggesties_;
    std::unique_ptr<PlaatsZoeker> zoeker_;
    QString zoekterm_;
    bool zoeken_ = false;
    std::optional<GeoResultaat> plaats_;
    Command* zoek_ = nullptr;
};

} // namespace vdv
