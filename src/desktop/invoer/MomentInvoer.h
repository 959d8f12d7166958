#pragma once

// The moment of an entry screen (new person, new chart of any kind, edit birth data): a
// date, a wall time typed as text and whether that text reads as a time, the zone that
// reads it (the chosen place brings it), and what the zone makes of it: its abbreviation,
// the offset from universal time, and the message for a wall time the clocks skipped or
// repeated. The layout shows it with the MomentGroep of qml/invoer.
//
// The wall time is read on one of three bases (`tijdBasis`): the zone's rule, the local mean
// time of the place's longitude (the chart then keeps no zone), or an offset the user types
// (with seconds where it has them). Where the zone's rule of the day is one city's mean time
// used for a whole region (Stadstijd), `stadstijdMelding` shows it beside the place's own
// mean time, and `gebruikLmtCommand` takes the latter; nothing changes unless the user does.
//
// The screen owns one as a child, exposes it as its `moment` and listens to its signals
// for what follows from a change (a label, a status line, whether it can save). A screen
// may let the user mark that the time is not known (`kanTijdOnbekend`: the time then counts
// as noon).
//
// A setter stores the value and tells its signal, then brings the zone's offset,
// abbreviation and messages up to date, so a screen that reacts to the signal (and decides
// whether the typed time counts) is heard first. User-interface thread only.

#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"
#include "desktop/kit/Command.h"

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
    // Whether the place brings a zone whose rule can read the time.
    Q_PROPERTY(bool kanZone READ kanZone NOTIFY tijdzoneIdChanged)
    // The basis the wall time is read on; local mean time while the place has no zone.
    Q_PROPERTY(TijdBasis tijdBasis READ tijdBasis WRITE setTijdBasis NOTIFY tijdBasisChanged)
    // Whether the layout shows the zone's id beside its abbreviation.
    Q_PROPERTY(bool toonTijdzoneId READ toonTijdzoneId CONSTANT)
    // "CET", "CEST (Zomertijd)", "LMT" on local mean time; empty while the offset is typed and
    // for a zone whose abbreviation is a bare offset.
    Q_PROPERTY(QString tijdzoneAfkorting READ tijdzoneAfkorting NOTIFY tijdzoneAfkortingChanged)
    // "+01:00" (with seconds where it has them): the zone's offset at the wall time (in the
    // zone's first period, its city's mean time, the place's own mean time), the local mean
    // time's, or the typed one.
    Q_PROPERTY(QString utcOffsetTekst READ utcOffsetTekst WRITE setUtcOffsetTekst NOTIFY utcOffsetTekstChanged)
    // The typed offset is the basis (tijdBasis Offset).
    Q_PROPERTY(
        bool bewerkOffsetHandmatig READ bewerkOffsetHandmatig WRITE setBewerkOffsetHandmatig NOTIFY tijdBasisChanged)
    // The instant a skipped or repeated wall time becomes; empty for an ordinary time.
    Q_PROPERTY(QString tijdMelding READ tijdMelding NOTIFY tijdMeldingChanged)
    // The zone's rule beside the place's own mean time, with the universal time of each, where
    // the rule of the day is one city's mean time; empty otherwise.
    Q_PROPERTY(QString stadstijdMelding READ stadstijdMelding NOTIFY stadstijdMeldingChanged)
    // Reads the wall time as the place's own mean time.
    Q_PROPERTY(vdv::Command* gebruikLmtCommand READ gebruikLmtCommand CONSTANT)
    // That the moment lies past the ephemeris files' last moment, which it names: no chart
    // of it can be computed. Empty for a moment within them, and while that end is unknown.
    Q_PROPERTY(QString bereikMelding READ bereikMelding NOTIFY bereikMeldingChanged)

public:
    enum class TijdBasis { Zone = 0, Lmt = 1, Offset = 2 };
    Q_ENUM(TijdBasis)

    struct Regels {
        std::shared_ptr<ITimezoneService> Tijdzones; // required
        std::shared_ptr<ISternwaldLogger> Logger;    // null: the null logger
        bool KanTijdOnbekend = false;
        bool ToonTijdzoneId = false;
        // Whether the typed wall time is read by the zone now (not when the screen took the
        // moment from a computation, say); absent: always.
        std::function<bool()> WandklokTelt;
        // Whether the city's mean time is worth a word now: not before a place gives the
        // longitude, nor for a moment the screen computed, whose instant no basis changes;
        // absent: always.
        std::function<bool()> MeldtStadstijd;
        // The longitude of the place, for its local mean time, which also reads a named zone
        // before its first standard time; absent: 0.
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
    bool kanZone() const { return !tijdzoneId_.trimmed().isEmpty(); }
    TijdBasis tijdBasis() const;
    void setTijdBasis(TijdBasis basis);
    bool toonTijdzoneId() const { return r_.ToonTijdzoneId; }
    QString tijdzoneAfkorting() const;
    QString utcOffsetTekst() const { return utcOffsetTekst_; }
    void setUtcOffsetTekst(const QString& t);
    bool bewerkOffsetHandmatig() const { return tijdBasis() == TijdBasis::Offset; }
    void setBewerkOffsetHandmatig(bool b) { setTijdBasis(b ? TijdBasis::Offset : TijdBasis::Zone); }
    QString tijdMelding() const { return tijdMelding_; }
    QString stadstijdMelding() const { return stadstijdMelding_; }
    Command* gebruikLmtCommand() const { return gebruikLmt_; }
    QString bereikMelding() const { return bereikMelding_; }

    // The ephemeris files' last moment (universal time); none: no end is checked.
    void ZetLaatsteMoment(std::optional<DateTimeOffset> laatste);
    // The moment in universal time, read on the basis the time is read on; none
    // while the time does not read or the zone cannot read it.
    std::optional<DateTimeOffset> Utc() const;

    // The zone the chosen place brings.
    void ZetTijdzone(const QString& tijdzoneId);
    // A typed offset as the basis (a stored chart's own).
    void ZetOffset(TimeSpan offset);
    // Sets date and time together, telling both signals (a moment the screen computed).
    void ZetWandklok(const DateTime& klok, const char* tijdFormaat = "HH:mm");

    // The time of day typed (noon when the time is not known); none for a text that is no time.
    std::optional<TimeSpan> Tijd() const;
    // Date and time; none while the time does not read.
    std::optional<DateTime> Wandklok() const;
    // Date and time, midnight while the time does not read.
    DateTime WandklokOfMiddernacht() const;
    // The zone that reads the wall time: local mean time at the longitude on that basis (and
    // for a blank zone), the named zone otherwise (also under a typed offset, for the texts).
    KaartTijdzone Zone() const;
    // The typed offset when it is the basis and reads; none otherwise.
    std::optional<TimeSpan> GetypteOffset() const;

    // What a chart stores of this moment: the instant, with the offset the chart keeps. On
    // the zone's rule that is the zone's, as the zone service gives it (whole minutes cut
    // toward zero, the instant exact); on local mean time zero; on a typed offset the typed
    // one, cut toward zero to whole minutes the same way (the instant exact, seconds and
    // all). `berekend` is an instant the screen computed: the basis only gives its offset.
    // A time that does not read counts as midnight (a screen that needs it asks tijdGeldig
    // first). Fails with SchermFout TijdzoneOnbekend for a zone the database does not know,
    // with ArgumentFout for a typed offset that does not read.
    DateTimeOffset OpslagMoment(const std::optional<DateTimeOffset>& berekend = std::nullopt) const;
    // The zone id the chart keeps: none ("") on local mean time, else the place's zone.
    std::string OpgeslagenTijdzoneId() const;

    // Brings offset, abbreviation and messages up to date (the screen calls it when what
    // decides them changed outside the moment: the longitude, the language).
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
    void tijdBasisChanged();
    void tijdzoneAfkortingChanged();
    void utcOffsetTekstChanged();
    void tijdMeldingChanged();
    void stadstijdMeldingChanged();
    void bereikMeldingChanged();

private:
    void ZetOffsetTekst(const QString& t);
    void HerzieStadstijd();
    double Lengtegraad() const { return r_.Lengtegraad ? r_.Lengtegraad() : 0.0; }

    Regels r_;
    QDate datum_;
    QString tijd_;
    bool tijdGeldig_ = true;
    bool tijdOnbekend_ = false;
    QString tijdzoneId_;
    QString utcOffsetTekst_;
    TijdBasis basis_ = TijdBasis::Zone; // as chosen; tijdBasis() is what it comes to
    QString tijdMelding_;
    QString stadstijdMelding_;
    Command* gebruikLmt_ = nullptr;
    std::optional<DateTimeOffset> laatsteMoment_;
    QString bereikMelding_;
};

} // namespace vdv
