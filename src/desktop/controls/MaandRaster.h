#pragma once

// The month grid of the date picker: six weeks of seven days from the Monday on or before
// the first of the month, the month's title and the short day names in the current
// language's culture. QML shows `dagen` (each with `dag`, `datum`, `inMaand` and
// `inBereik`) and moves with vorige() and volgende(); a language switch renames title and
// days. The grid keeps to the dates the program computes with (InvoerTekst::EersteDatum to
// LaatsteDatum): it shows no month outside them, goes no further than January of year 1
// and December 9999, and marks the days of the grid that lie beyond them.

#include "localization/LocalizationService.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class MaandRaster : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int jaar READ Jaar NOTIFY gewijzigd)
    Q_PROPERTY(int maand READ Maand NOTIFY gewijzigd)
    Q_PROPERTY(QString titel READ Titel NOTIFY gewijzigd)
    Q_PROPERTY(QStringList dagNamen READ DagNamen NOTIFY gewijzigd)
    Q_PROPERTY(QVariantList dagen READ Dagen NOTIFY gewijzigd)
    Q_PROPERTY(bool heeftVorige READ HeeftVorige NOTIFY gewijzigd)
    Q_PROPERTY(bool heeftVolgende READ HeeftVolgende NOTIFY gewijzigd)

public:
    explicit MaandRaster(QObject* ouder = nullptr);
    ~MaandRaster() override;

    int Jaar() const noexcept { return jaar_; }
    int Maand() const noexcept { return maand_; }
    // "juni 1990".
    QString Titel() const;
    // Monday to Sunday, short.
    QStringList DagNamen() const;
    QVariantList Dagen() const;
    // The 42 dates of the grid.
    QList<QDate> Datums() const;

    bool HeeftVorige() const noexcept { return jaar_ > 1 || maand_ > 1; }
    bool HeeftVolgende() const noexcept { return jaar_ < 9999 || maand_ < 12; }

    // The month of a date (an invalid date: today's month; one outside the range: the
    // nearest month within it).
    Q_INVOKABLE void toon(const QDate& datum);
    Q_INVOKABLE void vorige();
    Q_INVOKABLE void volgende();

signals:
    void gewijzigd();

private:
    int jaar_ = 2000, maand_ = 1;
    LocalizationService::AbonnementId abonnement_ = 0;
};

} // namespace vdv
