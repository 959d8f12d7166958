#pragma once

// The moment of an entry screen (new person, new chart of any kind, edit birth data): a
// date, a wall time typed as text and whether that text reads as a time, the zone that
// reads it (the chosen place brings it), and what the zone makes of it: its abbreviation,
// the offset from universal time, and the message for a wall time the clocks skipped or
// repeated. The layout shows it with the MomentGroep of qml/invoer.
//
// The screen owns one as a child, exposes it as its `moment` and listens to its signals
// for what follows from a change (a label, a status line, whether it can save). A screen
// may let the user type the offset (`offsetBewerkbaar`: then `bewerkOffsetHandmatig`
// switches between the zone's offset and the typed one) or the mark that the time is not
// known (`kanTijdOnbekend`: the time then counts as noon). A kept offset (a stored moment
// whose offset is not its zone's) takes the zone's place until it is cleared.
//
// A setter stores the value and tells its signal, then brings the zone's offset,
// abbreviation and message up to date, so a screen that reacts to the signal (and decides
// whether the typed time counts) is heard first. User-interface thread only.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

namespace vdv {

class MomentInvoer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The moment belongs to its entry screen.")
    Q_PROPERTY(QDate datum READ datum WRITE setDatum NOTIFY datumChanged)
    // "HH:mm" (seconds allowed). A text that is no time of day is kept but makes tijdGeldig false.
    Q_PROPERTY(QString tijd READ tijd WRITE setTijd NOTIFY tijdChanged)
    Q_PROPERTY(bool tijdGeldig READ tijdGeldig WRITE setTijdGeldig NOTIFY tijdGeldigChanged)
    Q_PROPERTY(bool kanTijdOnbekend READ kanTijdOnbekend CONSTANT)
    Q_PROPERTY(bool isTijdOnbekend READ isTijdOnbekend WRITE setIsTijdOnbekend NOTIFY isTijdOnbekendChanged)
    Q_PROPERTY(QString tijdzoneId READ tijdzoneId NOTIFY tijdzoneIdChanged)
    // Whether the layout shows the zone's id beside its abbreviation.
    Q_PROPERTY(bool toonTijdzoneId READ toonTijdzoneId CONSTANT)
    // "CET", "CEST (Zomertijd)"; empty while the offset is typed or kept, without a zone, and
    // for a zone whose abbreviation is a bare offset.
    Q_PROPERTY(QString tijdzoneAfkorting READ tijdzoneAfkorting NOTIFY tijdzoneAfkortingChanged)
    // "+01:00" (with seconds where it has them): the zone's offset at the wall time, or the
    // typed or kept one.
    Q_PROPERTY(QString utcOffsetTekst READ utcOffsetTekst WRITE setUtcOffsetTekst NOTIFY utcOffsetTekstChanged)
    Q_PROPERTY(bool offsetBewerkbaar READ offsetBewerkbaar CONSTANT)
    Q_PROPERTY(bool bewerkOffsetHandmatig READ bewerkOffsetHandmatig WRITE setBewerkOffsetHandmatig NOTIFY
                   bewerkOffsetHandmatigChanged)
    // The instant a skipped or repeated wall time becomes; empty for an ordinary time.
    Q_PROPERTY(QString tijdMelding READ tijdMelding NOTIFY tijdMeldingChanged)
    // That the moment lies past the ephemeris files' last moment, which it names: no chart
    // of it can be computed. Empty for a moment within them, and while that end is unknown.
    Q_PROPERTY(QString bereikMelding READ bereikMelding NOTIFY bereikMeldingChanged)

public:
    struct Regels {
        std::shared_ptr<ITimezoneService> Tijdzones; // required
        std::shared_ptr<ISternwaldLogger> Logger;    // null: the null logger
        bool OffsetBewerkbaar = false;
        bool KanTijdOnbekend = false;
        bool ToonTijdzoneId = false;
        // Whether the typed wall time is read by the zone now (not when the screen took the
        // moment from a computation, say); absent: always.
        std::function<bool()> WandklokTelt;
        // The longitude a blank zone keeps local mean time for; absent: 0.
        std::function<double()> Lengtegraad;
    };

    MomentInvoer(Regels regels, QDate datum, QString tijd, QString tijdzoneId, QObject* ouder);

    QDate datum() const { return datum_; }
    void setDatum(const QDate& d);
    QString tijd() const { return tijd_; }
    void setTijd(const QString& t);
    bool tijdGeldig() const { return tijdGeldig_; }
    void setTijdGeldig(bool g);
    bool kanTijdOnbekend() const { return r_.KanTijdOnbekend; }
    bool isTijdOnbekend() const { return tijdOnbekend_; }
    void setIsTijdOnbekend(bool b);
    QString tijdzoneId() const { return tijdzoneId_; }
    bool toonTijdzoneId() const { return r_.ToonTijdzoneId; }
    QString tijdzoneAfkorting() const;
    QString utcOffsetTekst() const { return utcOffsetTekst_; }
    void setUtcOffsetTekst(const QString& t);
    bool offsetBewerkbaar() const { return r_.OffsetBewerkbaar; }
    bool bewerkOffsetHandmatig() const { return offsetHandmatig_; }
    void setBewerkOffsetHandmatig(bool b);
    QString tijdMelding() const { return tijdMelding_; }
    QString bereikMelding() const { return bereikMelding_; }

    // The ephemeris files' last moment (universal time); none: no end is checked.
    void ZetLaatsteMoment(std::optional<DateTimeOffset> laatste);
    // The moment in universal time, read by the zone, the typed or the kept offset; none
    // while the time does not read or the zone cannot read it.
    std::optional<DateTimeOffset> Utc() const;

    // The zone the chosen place brings.
    void ZetTijdzone(const QString& tijdzoneId);
    // An offset that stands for the zone's (none: the zone's again).
    void ZetVasteOffset(std::optional<TimeSpan> offset);
    // Sets date and time together, telling both signals (a moment the screen computed).
    void ZetWandklok(const DateTime& klok, const char* tijdFormaat = "HH:mm");

    // The time of day typed (noon when the time is not known); none for a text that is no time.
    std::optional<TimeSpan> Tijd() const;
    // Date and time; none while the time does not read.
    std::optional<DateTime> Wandklok() const;
    // Date and time, midnight while the time does not read.
    DateTime WandklokOfMiddernacht() const;
    // The zone that reads the wall time (local mean time for a blank zone).
    KaartTijdzone Zone() const;
    // The typed offset when it is typed and reads; none otherwise.
    std::optional<TimeSpan> GetypteOffset() const;
    const std::optional<TimeSpan>& VasteOffset() const noexcept { return vasteOffset_; }

    // Brings offset, abbreviation and message up to date (the screen calls it when what
    // decides them changed outside the moment, the language among them).
    void Herbereken();
    void HerzieTijdMelding();
    void HerzieBereikMelding();

    // "+01:00", "-03:30"; "+01:19:32" for an offset with seconds.
    static QString FormatOffset(TimeSpan offset);
    // A sign, then a time span read in the invariant culture ("5" is five days); at most 14 hours.
    static std::optional<TimeSpan> ParseUtcOffset(const QString& tekst);

signals:
    void datumChanged();
    void tijdChanged();
    void tijdGeldigChanged();
    void isTijdOnbekendChanged();
    void tijdzoneIdChanged();
    void tijdzoneAfkortingChanged();
    void utcOffsetTekstChanged();
    void bewerkOffsetHandmatigChanged();
    void tijdMeldingChanged();
    void bereikMeldingChanged();

private:
    void ZetOffsetTekst(const QString& t);

    Regels r_;
    QDate datum_;
    QString tijd_;
    bool tijdGeldig_ = true;
    bool tijdOnbekend_ = false;
    QString tijdzoneId_;
    QString utcOffsetTekst_;
    bool offsetHandmatig_ = false;
    std::optional<TimeSpan> vasteOffset_;
    QString tijdMelding_;
    std::optional<DateTimeOffset> laatsteMoment_;
    QString bereikMelding_;
};

} // namespace vdv
