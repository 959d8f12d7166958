/*
 * Converts years of life into days from birth and shows the date reached. The chart type enters
 * only through the rate in DagenPerJaarLeven and through the names; the path is the same for each.
 * BerekenDatum sets the date first and then calls BerekenStatus, which reads it back through
 * Datum().
 */
#include "desktop/invoer/soorten/ProgressieSoort.h"

#include "core/format/DatumOpmaak.h"
#include "desktop/invoer/soorten/SoortHulp.h"
#include "localization/astro/AstroTeksten.h"

namespace vdv {

namespace {

// A synodic month in days per year of life, for the tertiary progressions.
constexpr double TertiairFactor = 12.368266262204719;
// A sidereal month in days per year of life, for the minor progressions.
constexpr double MinEenFactor = 27.32166;

} // namespace

ProgressieSoort::ProgressieSoort(ChartType type, Omgeving& omgeving, QObject* ouder)
    : DirectieSoort(type, omgeving, ouder)
{
}

double ProgressieSoort::DagenPerJaarLeven() const
{
    switch (Type()) {
    case ChartType::TertiaireProgressie:
        return TertiairFactor;
    case ChartType::MinEenProgressie:
        return MinEenFactor;
    // One day for each year: the secondary progression, and any type not named above.
    default:
        return 1.0;
    }
}

void ProgressieSoort::BerekenDatum(const Radix& kaart)
{
    if (directieJaar() == HuidigJaar()) {
        Scherm().ZetBerekendMoment(Scherm().Nu());
        Scherm().ToonBerekendMoment();
    } else {
        ZetJaarDatum(QDate(directieJaar(), 1, 1), QStringLiteral("00:00"));
    }
    BerekenStatus(kaart);
}

void ProgressieSoort::BerekenStatus(const Radix& kaart)
{
    const double leeftijd = LeeftijdJaren(kaart);
    // At age 30 the secondary rate gives 30 days after birth and the minor rate 30 × 27.32166 =
    // 819.65 days; converse counts the same days back before birth.
    const double dagen = (isConversief() ? -1.0 : 1.0) * leeftijd * DagenPerJaarLeven();
    const ChartType type = Type();
    const QDate datum = Datum();
    // Worked out once and captured, so rebuilding the text needs neither the chart nor a new
    // calculation.
    const DateTime geprogresseerd = kaart.GeboorteTijdUtc.AddDays(dagen).KlokTijd();
    StatusBouwer bouwer = [type, datum, leeftijd, geprogresseerd] {
        const auto& t = LocalizedViewModel::Teksten();
        return QTekst(AstroTeksten::ChartTypeNaam(type)) + QStringLiteral(": ") + soorthulp::Datumtekst(datum) +
               QStringLiteral(" — ") + QTekst(t.LabelLeeftijd()) + QStringLiteral(" ") +
               soorthulp::Getal(leeftijd, "F2") + QStringLiteral(" — ") + QTekst(t.LabelGeprogKort()) +
               QStringLiteral(" ") + QTekst(DatumOpmaak::Voluit(geprogresseerd));
    };
    Scherm().ZetStatus(bouwer(), bouwer);
}

QString ProgressieSoort::AutoLabel() const
{
    const auto& t = LocalizedViewModel::Teksten();
    // The secondary name is the starting value, which the two other types overwrite. The label
    // carries the year alone, not the full date.
    std::string_view naam = t.AutoLabelSecundaireDirectie();
    if (Type() == ChartType::TertiaireProgressie) naam = t.AutoLabelTertiaireDirectie();
    if (Type() == ChartType::MinEenProgressie) naam = t.AutoLabelMinEenSysteem();
    return QTekst(naam) + QStringLiteral(" ") + QString::number(directieJaar()) + ConversiefAchtervoegsel();
}

} // namespace vdv
