#pragma once

// The inputs band of the transits screen: the reference moment (a date and a time of day,
// wall clock of the chart's zone), the period choice with its custom end date, and the two
// switches for transits to the angles and to vertex and east point. It holds these and the
// instants they stand for; what a change starts is the screen's, which listens to the
// signals.
//
// A custom period ends at the end of its end date (midnight after it, in the chart's zone),
// and it is valid exactly when that end does not lie before the reference moment: the check
// and the searches use the same two instants.

#include "core/enums/PeriodeKeuze.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "core/time/DateTime.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <exception>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

namespace vdv {

class TransitInvoer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The inputs are part of the transits screen.")
    // The reference moment: a date and a time of day "HH:mm".
    Q_PROPERTY(QDate peilDatum READ PeilDatumQt WRITE SetPeilDatumQt NOTIFY peilMomentChanged)
    Q_PROPERTY(QString peilTijd READ PeilTijdTekst WRITE SetPeilTijdTekst NOTIFY peilMomentChanged)
    // The member name of the period choice ("Week", "Maand", "Kwartaal", "Jaar", "Aangepast");
    // a name that is no member changes nothing.
    Q_PROPERTY(QString periode READ PeriodeNaam WRITE SetPeriodeNaam NOTIFY periodeChanged)
    Q_PROPERTY(bool toonCustomDatums READ ToonCustomDatums NOTIFY periodeChanged)
    Q_PROPERTY(QDate totDatum READ TotDatumQt WRITE SetTotDatumQt NOTIFY totDatumChanged)
    Q_PROPERTY(bool isPeriodeGeldig READ IsPeriodeGeldig NOTIFY periodeGeldigChanged)
    Q_PROPERTY(bool toonCuspTransits READ ToonCuspTransits WRITE SetToonCuspTransits NOTIFY toonCuspTransitsChanged)
    Q_PROPERTY(
        bool toonVertexTransits READ ToonVertexTransits WRITE SetToonVertexTransits NOTIFY toonVertexTransitsChanged)

public:
    // A failure at the boundary to the layout: the log line and the error.
    using MeldFout = std::function<void(std::string_view, std::exception_ptr)>;

    // The reference moment is `nu` in the chart's zone, to the minute; the custom end a week later.
    TransitInvoer(KaartTijdzone zone, const DateTimeOffset& nu, MeldFout meldFout, QObject* ouder = nullptr);

    QDate PeilDatumQt() const;
    void SetPeilDatumQt(const QDate& datum);
    QString PeilTijdTekst() const;
    // "HH:mm" or "HH:mm:ss"; a text that is no time changes nothing.
    void SetPeilTijdTekst(const QString& tijd);
    // The wall clock of the reference moment in the chart's zone.
    DateTime PeilWandklok() const { return peilDatum_.Add(peilTijd_); }
    void SetPeilWandklok(const DateTime& wandklok);
    PeriodeKeuze Periode() const noexcept { return periode_; }
    void SetPeriode(PeriodeKeuze periode);
    QString PeriodeNaam() const;
    void SetPeriodeNaam(const QString& naam);
    bool ToonCustomDatums() const noexcept { return periode_ == PeriodeKeuze::Aangepast; }
    // The custom end date (midnight, wall clock of the chart's zone).
    const std::optional<DateTime>& TotDatum() const noexcept { return totDatum_; }
    void SetTotDatum(std::optional<DateTime> datum);
    QDate TotDatumQt() const;
    void SetTotDatumQt(const QDate& datum);
    bool ToonCuspTransits() const noexcept { return toonCusp_; }
    void SetToonCuspTransits(bool ja);
    bool ToonVertexTransits() const noexcept { return toonVertex_; }
    void SetToonVertexTransits(bool ja);

    // The instants of the period: its start (the reference moment) and, for a custom period,
    // the end of its end date. NaarUtc's error when the zone cannot give them.
    DateTimeOffset PeilMoment() const;
    std::optional<DateTimeOffset> TotMoment() const;
    bool IsPeriodeGeldig() const;
    // The searched range: start and end as the searches get them.
    std::pair<DateTimeOffset, DateTimeOffset> Bereik() const;

signals:
    void peilMomentChanged();
    void periodeChanged();
    void totDatumChanged();
    void periodeGeldigChanged();
    void toonCuspTransitsChanged();
    void toonVertexTransitsChanged();

private:
    KaartTijdzone zone_;
    MeldFout meldFout_;
    DateTime peilDatum_; // midnight of the reference date, wall clock
    TimeSpan peilTijd_;
    PeriodeKeuze periode_ = PeriodeKeuze::Week;
    std::optional<DateTime> totDatum_;
    bool toonCusp_ = true;
    bool toonVertex_ = false;
};

} // namespace vdv
