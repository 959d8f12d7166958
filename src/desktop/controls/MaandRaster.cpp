/*
 * Keeps one year and month and derives the title, day names and grid from them on each read. The
 * month changes only in toon(), which the constructor, vorige() and volgende() also use. A
 * language switch leaves the month alone but emits the same signal, so that QML reads the texts
 * again.
 */
#include "desktop/controls/MaandRaster.h"

#include "desktop/kit/QtTekst.h"
#include "desktop/weergave/InvoerTekst.h"

#include <QMetaObject>
#include <QPointer>
#include <QVariantMap>

namespace vdv {

MaandRaster::MaandRaster(QObject* ouder) : QObject(ouder)
{
    toon(QDate::currentDate());
    QPointer<MaandRaster> zelf(this);
    // The notification may come from another thread; AutoConnection then queues the signal to this
    // object's thread. The object can be gone by the time the queued call runs, hence the second
    // check of the pointer.
    abonnement_ = LocalizationService::Instance().AbonneerGewijzigd([zelf](std::string_view eigenschap) {
        if (eigenschap != "Strings" || !zelf) return;
        QMetaObject::invokeMethod(
            zelf.data(),
            [zelf] {
                if (zelf) emit zelf->gewijzigd();
            },
            Qt::AutoConnection);
    });
}

MaandRaster::~MaandRaster()
{
    LocalizationService::Instance().ZegGewijzigdOp(abonnement_);
}

QString MaandRaster::Titel() const
{
    return QTekst(Cultuur::Huidig().MaandNaam(maand_)) + QLatin1Char(' ') + QString::number(jaar_);
}

QStringList MaandRaster::DagNamen() const
{
    QStringList namen;
    const Cultuur& c = Cultuur::Huidig();
    for (int i = 1; i <= 7; ++i) namen.push_back(QTekst(c.KorteDagNaam(i % 7))); // 0 = Sunday, last
    return namen;
}

QList<QDate> MaandRaster::Datums() const
{
    const QDate eerste(jaar_, maand_, 1);
    // June 1990 starts on a Friday (5), so the grid goes back 4 days to 28 May and ends on 8 July.
    // Six weeks always suffice: at most 6 days before the first plus 31 make 37.
    const QDate begin = eerste.addDays(-(eerste.dayOfWeek() - 1)); // Qt: Monday 1 … Sunday 7
    QList<QDate> datums;
    for (int i = 0; i < 42; ++i) datums.push_back(begin.addDays(i));
    return datums;
}

QVariantList MaandRaster::Dagen() const
{
    QVariantList dagen;
    for (const QDate& d : Datums()) {
        // Comparing the month number alone is enough, since 42 days cannot reach the same month of
        // another year.
        dagen.push_back(QVariantMap{{QStringLiteral("dag"), d.day()},
                                    {QStringLiteral("datum"), d},
                                    {QStringLiteral("inMaand"), d.month() == maand_},
                                    {QStringLiteral("inBereik"), InvoerTekst::BinnenBereik(d)}});
    }
    return dagen;
}

void MaandRaster::toon(const QDate& datum)
{
    const QDate d = !datum.isValid()                      ? QDate::currentDate()
                    : datum < InvoerTekst::EersteDatum()  ? InvoerTekst::EersteDatum()
                    : datum > InvoerTekst::LaatsteDatum() ? InvoerTekst::LaatsteDatum()
                                                          : datum;
    // Another date in the shown month changes nothing, so no signal makes QML rebuild the grid.
    if (d.year() == jaar_ && d.month() == maand_) return;
    jaar_ = d.year();
    maand_ = d.month();
    emit gewijzigd();
}

void MaandRaster::vorige()
{
    if (HeeftVorige()) toon(QDate(jaar_, maand_, 1).addMonths(-1));
}

void MaandRaster::volgende()
{
    if (HeeftVolgende()) toon(QDate(jaar_, maand_, 1).addMonths(1));
}

} // namespace vdv
