/*
 * Keeps the directed year, the proposed date and the status line in step for the directed kinds. A
 * chosen year goes through setDirectieJaar to the derived kind's BerekenDatum, while a typed date
 * comes in through OpDatumGewijzigd and pulls the year along. The flag volgtDatum_ separates the
 * two routes: while it is set, a year change proposes no date and skips the range check.
 */
#include "desktop/invoer/soorten/DirectieSoort.h"

#include "desktop/invoer/MomentInvoer.h"
#include "desktop/invoer/soorten/SoortHulp.h"

#include <algorithm>

namespace vdv {

DirectieSoort::DirectieSoort(ChartType type, Omgeving& omgeving, QObject* ouder)
    : HoroscoopSoort(type, omgeving, ouder), jaar_(DateTime::Now().Year())
{
    vorig_ = new Command([this](const QVariant&) { setDirectieJaar(jaar_ - 1); },
                         [this] { return JaarGeldig(jaar_ - 1); }, this);
    // At 2200 the next step would be 2201, past JaarTot, so this command is off while the previous
    // one still works.
    volgend_ = new Command([this](const QVariant&) { setDirectieJaar(jaar_ + 1); },
                           [this] { return JaarGeldig(jaar_ + 1); }, this);
}

void DirectieSoort::setDirectieJaar(int jaar)
{
    if (jaar == jaar_ || (!volgtDatum_ && !JaarGeldig(jaar))) return;
    jaar_ = jaar;
    emit directieJaarChanged();
    vorig_->VerversKanUitvoeren();
    volgend_->VerversKanUitvoeren();
    // A year taken from a typed date proposes nothing of its own.
    if (volgtDatum_) return;
    OpJaarGekozen();
    if (const auto kaart = Scherm().Geboortekaart()) BerekenDatum(*kaart);
    Scherm().HerzieLabel();
}

void DirectieSoort::setIsConversief(bool b)
{
    // The date stays as it is; only the label and the status line depend on the direction.
    if (b == conversief_) return;
    conversief_ = b;
    emit isConversiefChanged();
    Scherm().HerzieLabel();
    if (const auto kaart = Scherm().Geboortekaart()) BerekenStatus(*kaart);
}

void DirectieSoort::OpGeboortekaart(const std::shared_ptr<Radix>& kaart)
{
    // The place comes first, because HuidigJaar and the age at midnight read the screen's zone.
    Scherm().NeemGeboorteplaats(*kaart);
    // The present year, in the natal place's zone, without proposing its moment twice.
    volgtDatum_ = true;
    setDirectieJaar(HuidigJaar());
    volgtDatum_ = false;
    BerekenDatum(*kaart);
}

void DirectieSoort::OpDatumGewijzigd(bool getypt)
{
    // A typed date in 2300 makes the year 2300 although a chosen year stops at 2200; both step
    // commands are then off.
    if (!volgtDatum_ && jaar_ != Datum().year()) {
        volgtDatum_ = true;
        setDirectieJaar(Datum().year());
        volgtDatum_ = false;
    }
    const auto kaart = Scherm().Geboortekaart();
    if (!kaart) return;
    if (getypt) OpDatumGetypt();
    BerekenStatus(*kaart);
}

void DirectieSoort::VulKaart(Radix& kaart, const DateTimeOffset& moment) const
{
    const auto natal = Scherm().Geboortekaart();
    if (!natal) return;
    // A moment before birth counts as 0 years; thirty years after it gives 30, or -30 when
    // converse.
    const double jaren = std::max(0.0, (moment - natal->GeboorteTijdUtc).TotalDays() / soorthulp::DagenPerJaar);
    kaart.DirectieWaarde = conversief_ ? -jaren : jaren;
}

double DirectieSoort::LeeftijdJaren(const Radix& kaart) const
{
    try {
        const QDate d = Datum();
        const DateTimeOffset middernacht = Scherm().Zone().NaarUtc(DateTime(d.year(), d.month(), d.day()));
        return std::max(0.0, (middernacht - kaart.GeboorteTijdUtc).TotalDays() / soorthulp::DagenPerJaar);
    } catch (const std::exception&) {
        // A midnight that cannot be converted gives age 0, so the exception does not reach the
        // status line.
        return 0.0;
    }
}

QString DirectieSoort::ConversiefAchtervoegsel() const
{
    if (!conversief_) return {};
    return QStringLiteral(" (") + QTekst(LocalizedViewModel::Teksten().LabelConversief()) + QStringLiteral(")");
}

int DirectieSoort::HuidigJaar() const
{
    return Scherm().Zone().NaarKaartTijd(Scherm().Nu()).Wandklok.Year();
}

void DirectieSoort::ZetJaarDatum(const QDate& datum, const QString& tijd)
{
    // An exact moment computed earlier is dropped first, so that it does not stand beside the new
    // date and time.
    Scherm().ZetBerekendMoment(std::nullopt);
    Scherm().Moment().setDatum(datum);
    Scherm().Moment().setTijd(tijd);
}

} // namespace vdv
