/*
 * Formats computed house rulers and generational layers into display rows. The house row picks the
 * ruler that counts, looks it up among the positions and keeps the dash in the fields it cannot
 * fill. The layer row walks its quarter moments in their given order, makes a nested row for each
 * and remembers the first one after the present for the summary text. Dates go through the chart's
 * zone before formatting, while ages and the comparison with the present use the stored moments.
 */
#include "desktop/heerschap/ArchetypenRijen.h"

#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/kit/QtTekst.h"
#include "localization/IAppStrings.h"
#include "localization/astro/AstroTeksten.h"
#include "services/klassiek/HuisHeerschappij.h"

#include <cmath>

namespace vdv {

namespace {

const QString streep = QStringLiteral("\u2014");

QString Naam(std::optional<AstroPoint> punt, const IAppStrings& teksten)
{
    return punt ? QTekst(AstroTeksten::PuntNaam(*punt, teksten)) : streep;
}

// The shift to wall-clock time comes before the date is cut out, because the calendar day can
// differ: 23:30 UTC on the 4th is already the 5th in a zone one hour ahead.
QString ZoneDatum(const KaartTijdzone& zone, const DateTime& utc)
{
    return QTekst(DatumOpmaak::Datum(zone.WandklokVanUtc(utc)));
}

} // namespace

// ---- House rulers ------------------------------------------------------------------------------

std::optional<AstroPoint> HuisHeerserEvolutionairDisplayRij::TellendeHeerser(const HuisHeerserRijKlassiek& rij)
{
    return rij.ModernHeerser ? rij.ModernHeerser : rij.KlassiekHeerser;
}

// ModernNaam falls back on KlassiekNaam, which works because the class declares KlassiekNaam first
// and members are initialised in declaration order.
HuisHeerserEvolutionairDisplayRij::HuisHeerserEvolutionairDisplayRij(const HuisHeerserRijKlassiek& rij,
                                                                     std::span<const PuntPositie> posities,
                                                                     std::span<const HuisCusp> cusps,
                                                                     const IAppStrings& teksten)
    : Huis(QTekst(FormatteerGetal(std::int64_t{rij.HuisNummer}))),
      Teken(QTekst(AstroTeksten::TekenSymbool(rij.CuspTeken))), KlassiekNaam(Naam(rij.KlassiekHeerser, teksten)),
      ModernNaam(rij.ModernHeerser ? Naam(rij.ModernHeerser, teksten) : KlassiekNaam), HeerserPositie(streep),
      HeerserInHuis(streep), HeeftModerneHeerser(rij.ModernHeerser && rij.ModernHeerser != rij.KlassiekHeerser)
{
    // From here each early return leaves the names filled and the position and house as dashes.
    const auto heerser = TellendeHeerser(rij);
    if (!heerser) return;
    const auto pos = PuntPositieExtensions::FindByPunt(posities, *heerser);
    if (!pos) return;
    HeerserPositie = QTekst(GraadNotatie::FormatteerGraadInTeken(pos->Longitude));
    if (!cusps.empty())
        HeerserInHuis =
            QStringLiteral("H") +
            QTekst(FormatteerGetal(std::int64_t{HuisHeerschappij::BepaalHuis(cusps, nullptr, pos->Longitude)}));
}

// ---- Generational layers -------------------------------------------------------------------

QString KwartCyclusDisplayRij::LeeftijdDisplay() const
{
    // The whole-year age is cut toward zero, so a moment half a year before the birth gives 0 and
    // reads "~0j"; an age of -1 gives an empty text.
    if (LeeftijdJaren < 0) return {};
    return QStringLiteral("~") + QString::number(LeeftijdJaren) + QStringLiteral("j");
}

QString GeneratieLaagDisplayRij::KwartTypeNaam(double graadOffset, const IAppStrings& teksten)
{
    // Rounding absorbs small deviations: 90.4 becomes 90 and reads as the square, while 45 matches
    // no case and prints as "45°".
    switch (static_cast<int>(std::nearbyint(graadOffset))) { // halves to the even neighbour
    case 0:
        return QTekst(AstroTeksten::AspectNaam(AspectType::Conjunctie, teksten));
    case 90:
    case 270:
        return QTekst(AstroTeksten::AspectNaam(AspectType::Kwadrant, teksten));
    case 180:
        return QTekst(AstroTeksten::AspectNaam(AspectType::Oppositie, teksten));
    case 120:
        return QTekst(teksten.KwartTypeDriehoekStijgend());
    case 240:
        return QTekst(teksten.KwartTypeDriehoekDalend());
    default:
        return QTekst(FormatteerGetal(graadOffset, "F0")) + QStringLiteral("\u00B0");
    }
}

int GeneratieLaagDisplayRij::LeeftijdJaren(const DateTime& geboorte, const DateTime& moment)
{
    // Ten years come to 3652.425 days, so 3652 days still give 9 and 3653 days give 10.
    const double dagen = (moment - geboorte).TotalDays();
    return static_cast<int>(std::trunc(dagen / 365.2425));
}

GeneratieLaagDisplayRij::GeneratieLaagDisplayRij(QString planeetNaam, GeneratieLaag bron,
                                                 std::optional<DateTime> geboorte, const KaartTijdzone& zone,
                                                 const DateTime& nu, const IAppStrings& teksten)
    : PlaneetNaam(std::move(planeetNaam)), Bron(std::move(bron))
{
    if (Bron.VolgendeReturn) VolgendeReturnDisplay = ZoneDatum(zone, *Bron.VolgendeReturn);
    VoltooideCyclusDisplay = QTekst(FormatteerTekst("{0:P0}", Bron.VoltooideCyclusFractie));

    KwartCyclusItems.reserve(static_cast<qsizetype>(Bron.KwartCyclusMomenten.size()));
    int returns = 0;
    // Points into the member Bron, whose vector stays unchanged until the pointer is last used
    // below.
    const KwartCyclusMoment* volgende = nullptr;
    for (const KwartCyclusMoment& m : Bron.KwartCyclusMomenten) {
        KwartCyclusDisplayRij r;
        r.KwartTypeDisplay = KwartTypeNaam(m.GraadOffset, teksten);
        r.Datum = m.Datum;
        r.GraadOffset = m.GraadOffset;
        // Offsets 0, 90, 180, 270, 0 give the numbers 1, 0, 0, 0, 2.
        r.ReturnNummer = static_cast<int>(std::nearbyint(m.GraadOffset)) == 0 ? ++returns : 0;
        r.LeeftijdJaren = geboorte ? LeeftijdJaren(*geboorte, m.Datum) : -1;
        r.DatumDisplay = ZoneDatum(zone, m.Datum);
        KwartCyclusItems.push_back(QVariant::fromValue(r));
        // The first match is kept, so this is the nearest coming moment as long as the moments are
        // sorted by date. A moment equal to `nu` counts as past.
        if (!volgende && m.Datum.Ticks() > nu.Ticks()) volgende = &m;
    }
    if (volgende) {
        QString tekst = QTekst(teksten.ArchetypenLabelVolgende()) + QLatin1Char(' ') +
                        KwartTypeNaam(volgende->GraadOffset, teksten) + QLatin1Char(' ') +
                        QTekst(teksten.ArchetypenVoorzetselOp()) + QLatin1Char(' ') + ZoneDatum(zone, volgende->Datum);
        // Without a birth moment the age is -1 and the suffix with the age is left out.
        const int leeftijd = geboorte ? LeeftijdJaren(*geboorte, volgende->Datum) : -1;
        if (leeftijd >= 0) tekst += QStringLiteral(" (~") + QString::number(leeftijd) + QStringLiteral("j)");
        VolgendeAspectDisplay = tekst;
    }
}

} // namespace vdv
