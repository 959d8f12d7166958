/*
 * Turns computed results into rows of ready text for display. Each row constructor takes one
 * result with the texts of the language and fills its fields at once, with names and symbols from
 * AstroTeksten and numbers and dates from the Formatteer functions. The text is fixed from then
 * on, so another language or time zone needs new rows. Helpers in the unnamed namespaces share the
 * dash for missing values and the split of an age into years and months. A circumambulation row
 * builds its partner rows itself.
 */
#include "desktop/heerschap/TijdsherenRijen.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/QtTekst.h"
#include "localization/IAppStrings.h"
#include "localization/astro/AstroTeksten.h"

#include <QStringList>
#include <cmath>
#include <string_view>
#include <tuple>

namespace vdv {

namespace {

// Stands for an absent ruler, an empty list of names or a sum over nothing, so that the cell is
// not blank.
const QString streep = QStringLiteral("\u2014");

QString Naam(AstroPoint punt, const IAppStrings& teksten)
{
    return QTekst(AstroTeksten::PuntNaam(punt, teksten));
}

// Adds one name per aspect in the order given, so a planet that occurs in two aspects is named
// twice.
QString Namen(const Lijst<BonificatieAspect>& aspecten, const IAppStrings& teksten)
{
    QStringList namen;
    for (const BonificatieAspect& a : aspecten) namen << Naam(a.VanPunt, teksten);
    return namen.isEmpty() ? streep : namen.join(QStringLiteral(", "));
}

// An empty list gives the dash, which keeps "no aspects" apart from aspects that add up to 0. The
// caller supplies the sign for a positive total, as a negative one brings its own minus: 2 and 1
// with "+" give "+3", -2 and -1 with an empty prefix give "-3".
QString Som(const Lijst<BonificatieAspect>& aspecten, std::string_view voorteken)
{
    if (aspecten.empty()) return streep;
    int som = 0;
    for (const BonificatieAspect& a : aspecten) som += a.BijdrageScore;
    return QTekst(voorteken) + QString::number(som);
}

// The name of an age in the interface's language; the service names them in Dutch.
QString LeeftijdNaam(const std::string& naam, const IAppStrings& t)
{
    // The comparison is exact, capitals included. A name not listed here is shown as it came, so a
    // renamed age loses its translation but not its text.
    if (naam == "Kindertijd") return QTekst(t.TijdsherenLeeftijdKindertijd());
    if (naam == "Jeugd") return QTekst(t.TijdsherenLeeftijdJeugd());
    if (naam == "Adolescentie") return QTekst(t.TijdsherenLeeftijdAdolescentie());
    if (naam == "Volwassenheid") return QTekst(t.TijdsherenLeeftijdVolwassenheid());
    if (naam == "Rijpheid") return QTekst(t.TijdsherenLeeftijdRijpheid());
    if (naam == "Ouderdom") return QTekst(t.TijdsherenLeeftijdOuderdom());
    if (naam == "Hoge ouderdom") return QTekst(t.TijdsherenLeeftijdHogeOuderdom());
    return QTekst(naam);
}

} // namespace

QString SectSymboolVan(SectStatus status)
{
    switch (status) {
    case SectStatus::InSekte:
        return QStringLiteral("\u2605");
    case SectStatus::ContraSekte:
        return QStringLiteral("\u2715");
    case SectStatus::Neutraal:
        break;
    }
    // Neutraal leaves the switch to end here, and so would a value outside the enum, so there is a
    // symbol in every case.
    return QStringLiteral("\u2013");
}

HuisHeerserHellenistischDisplayRij::HuisHeerserHellenistischDisplayRij(const HuisHeerserRijHellenistisch& rij,
                                                                       DecanatenSysteem decanaten,
                                                                       const IAppStrings& teksten)
    : Huis(QString::number(rij.HuisNummer)), Teken(QTekst(AstroTeksten::TekenSymbool(rij.CuspTeken))),
      KlassiekNaam(rij.KlassiekHeerser ? Naam(*rij.KlassiekHeerser, teksten) : streep),
      SectSymbool(SectSymboolVan(rij.SectGewicht))
{
    // At most one of the two flags is true; with both false BepaalDecanaat gets neither the modern
    // nor the Indian system. The decan follows from the exact longitude of the cusp, while the
    // sign symbol comes from CuspTeken.
    const auto decanaat = EssentieleDigniteiten::BepaalDecanaat(
        decanaten == DecanatenSysteem::Modern, decanaten == DecanatenSysteem::Indisch, rij.CuspLongitude);
    DecanaatNaam = decanaat ? Naam(decanaat->Heerser, teksten) : streep;
}

// Without hayyiz the text is empty and not the dash, so the mark stands out only where it applies.
SectPlanetDisplayRij::SectPlanetDisplayRij(const SectPlanetStatus& status, const IAppStrings& teksten)
    : Planeet(Naam(status.Punt, teksten)), Status(SectSymboolVan(status.Status)),
      Hayyiz(status.IsHayyiz ? QStringLiteral("H") : QString()), IsInSekte(status.Status == SectStatus::InSekte)
{
}

// Totaal shows the Score of the result itself and is not added up from the two columns. Zero
// counts as positive here and reads "+0".
BonificatieDisplayRij::BonificatieDisplayRij(const BonificatieResultaat& r, const IAppStrings& teksten)
    : Planeet(Naam(r.Punt, teksten)), BonScore(Som(r.Bonificerend, "+")), MalScore(Som(r.Maltreatend, "")),
      Totaal((r.Score >= 0 ? QStringLiteral("+") : QString()) + QString::number(r.Score)),
      Bonificerend(Namen(r.Bonificerend, teksten)), Maltreatend(Namen(r.Maltreatend, teksten))
{
}

DoryphorieDisplayRij::DoryphorieDisplayRij(const DoryphorieResultaat& r, const IAppStrings& teksten)
    : Significator(Naam(r.Significator, teksten))
{
    QStringList delen;
    // The marker is joined directly to the number, so a space between them has to come from the
    // marker text. The degrees get one decimal: 12.34 ends as 12.3 with the degree sign.
    for (const DoryphoreSatelliet& s : r.Satellieten)
        delen << Naam(s.Punt, teksten) + QStringLiteral(" (") +
                     QTekst(s.IsOosterling ? teksten.DoryphorieOostMarker() : teksten.DoryphorieWestMarker()) +
                     QTekst(FormatteerGetal(s.Graad, "F1")) + QStringLiteral("\u00B0)");
    Satellieten = delen.isEmpty() ? streep : delen.join(QStringLiteral(", "));
}

// A period is active from its start up to, but not including, its end, so a moment on the border
// of two adjoining periods belongs to the later one only. The test compares UTC ticks; the time
// zone affects just the dates shown.
ZRPeriodeDisplayRij::ZRPeriodeDisplayRij(const ZRPeriode& p, DateTime referentieUtc, const KaartTijdzone& zone,
                                         const IAppStrings& teksten)
    : Teken(QTekst(AstroTeksten::TekenNaam(p.Teken, teksten))), Heerser(Naam(p.Heerser, teksten)),
      Start(LokaleDatum(zone, p.Start)), Eind(LokaleDatum(zone, p.Eind)),
      IsActief(p.Start.Ticks() <= referentieUtc.Ticks() && referentieUtc.Ticks() < p.Eind.Ticks()),
      IsLoosingOfBond(p.IsLoosingOfBond), HeeftSubPeriodes(!p.SubPeriodes.empty()), RawPeriode(p)
{
}

// Converts to the chart's wall clock before cutting down to the month, since the month itself can
// differ: 31 January 23:30 UTC is already February in a zone one hour ahead.
QString ZRPeriodeDisplayRij::LokaleDatum(const KaartTijdzone& zone, DateTime utc)
{
    return QTekst(FormatteerDatum(zone.WandklokVanUtc(utc), "yyyy-MM"));
}

// Planeet calls AstroTeksten directly because the member Naam hides the helper of that name inside
// this class. An end of 120 or more counts as open and shows only the starting year; an end of 119
// still gives a range.
AgeOfManDisplayRij::AgeOfManDisplayRij(const AgeOfMan& a, const IAppStrings& teksten)
    : Naam(LeeftijdNaam(a.Naam, teksten)), Planeet(QTekst(AstroTeksten::PuntNaam(a.Planeet, teksten))),
      Jaren(QTekst(a.TotJaar >= 120 ? FormatteerTekst(teksten.TijdsherenJarenVanaf(), a.VanJaar)
                                    : FormatteerTekst(teksten.TijdsherenJarenVanTot(), a.VanJaar, a.TotJaar))),
      IsActief(a.IsActief)
{
}

namespace {

// Whole years and months, the months rounded half away from zero and 12 carried.
std::pair<int, int> JarenEnMaanden(double jaren)
{
    // Needs a finite age that fits an int. For 34.5 this gives 34 years and 6 months; for 34.98
    // the months come to 11.76, round to 12 and carry to 35 years and 0 months.
    int heel = static_cast<int>(std::floor(jaren));
    int maanden = static_cast<int>(std::round((jaren - heel) * 12.0));
    if (maanden >= 12) {
        maanden = 0;
        ++heel;
    }
    return {heel, maanden};
}

} // namespace

// The months are always shown, in two digits: 6 becomes "06" and 0 becomes "00".
QString CircumambulatiePeriodeRij::FormatLeeftijd(double jaren, const IAppStrings& t)
{
    const auto [heel, maanden] = JarenEnMaanden(jaren);
    return QTekst(FormatteerTekst(t.TijdsherenJarenKort(), heel)) + QStringLiteral(" ") +
           QTekst(FormatteerTekst(t.TijdsherenMaandenKort(), FormatteerGetal(std::int64_t{maanden}, "D2")));
}

// Gives the two halves apart, and unlike FormatLeeftijd leaves the months empty when they are 0
// and adds no leading zero.
std::pair<QString, QString> CircumambulatiePeriodeRij::SplitLeeftijd(double jaren, const IAppStrings& t)
{
    const auto [heel, maanden] = JarenEnMaanden(jaren);
    return {QTekst(FormatteerTekst(t.TijdsherenJarenKort(), heel)),
            maanden == 0 ? QString() : QTekst(FormatteerTekst(t.TijdsherenMaandenKort(), maanden))};
}

QString CircumambulatiePeriodeRij::LoslaterNaamVan(CircumambulatieLoslater l, const IAppStrings& t)
{
    switch (l) {
    case CircumambulatieLoslater::Ascendant:
        return QTekst(t.CircumLoslaterNaamAscendant());
    case CircumambulatieLoslater::Midhemel:
        return QTekst(t.CircumLoslaterNaamMidhemel());
    case CircumambulatieLoslater::Zon:
        return QTekst(t.CircumLoslaterNaamZon());
    case CircumambulatieLoslater::Maan:
        return QTekst(t.CircumLoslaterNaamMaan());
    case CircumambulatieLoslater::LotVanFortuin:
        return QTekst(t.CircumLoslaterNaamFortuin());
    case CircumambulatieLoslater::LotVanGeest:
        return QTekst(t.CircumLoslaterNaamGeest());
    }
    // Reached by a value outside the six, which a stored list may hold since zetCircumLoslater
    // keeps such entries.
    return QTekst(NaamOfGetal(l));
}

// The age goes through the same FormatLeeftijd as the limits of the period, so a contact can be
// compared with them by eye.
CircumambulatiePartnerRij::CircumambulatiePartnerRij(const PartnerContact& c, const IAppStrings& t)
    : PlaneetSymbool(QTekst(AstroTeksten::PuntSymbool(c.Planeet))),
      AspectSymbool(QTekst(AstroTeksten::AspectSymbool(c.ViaAspect))),
      DexterSinisterMarker(QTekst(c.IsDexter ? t.CircumDexterMarker() : t.CircumSinisterMarker())),
      LeeftijdTekst(CircumambulatiePeriodeRij::FormatLeeftijd(c.Leeftijd, t)), Raw(c)
{
}

// `diepte` is the nesting level given by the caller. It sets the indent at 14 units a level, so
// level 0 starts at the margin and level 2 at 28.
CircumambulatiePeriodeRij::CircumambulatiePeriodeRij(const CircumambulatiePeriode& p, const KaartTijdzone& zone,
                                                     int diepte, const IAppStrings& t)
    : Loslater(p.Loslater), LoslaterNaam(LoslaterNaamVan(p.Loslater, t)), Teken(static_cast<int>(p.Teken)),
      TekenSymbool(QTekst(AstroTeksten::TekenSymbool(p.Teken))), Verdeler(p.Verdeler),
      VerdelerNaam(Naam(p.Verdeler, t)), VerdelerSymbool(QTekst(AstroTeksten::PuntSymbool(p.Verdeler))),
      VanLeeftijd(p.VanLeeftijd), TotLeeftijd(p.TotLeeftijd), VanLeeftijdTekst(FormatLeeftijd(p.VanLeeftijd, t)),
      TotLeeftijdTekst(FormatLeeftijd(p.TotLeeftijd, t)),
      Periode(ZRPeriodeDisplayRij::LokaleDatum(zone, p.Start) + QStringLiteral(" \u2013 ") +
              ZRPeriodeDisplayRij::LokaleDatum(zone, p.Eind)),
      IsActief(p.IsActief), Diepte(diepte), Inspringing(diepte * 14.0)
{
    // The cast drops the fraction and does not round, so 5.9 reads "05" and 29.99 stays "29" and
    // does not become "30".
    const auto graad = [](double g) { return QTekst(FormatteerGetal(std::int64_t{static_cast<int>(g)}, "D2")); };
    GrensTekst = graad(p.VanGraad) + QStringLiteral("\u00B0\u2013") + graad(p.TotGraad) + QStringLiteral("\u00B0");
    // SplitLeeftijd returns a pair, and tie assigns its halves to two existing members, which is
    // why this happens in the body and not in the initializer list.
    std::tie(VanJarenStr, VanMaandenStr) = SplitLeeftijd(p.VanLeeftijd, t);
    std::tie(TotJarenStr, TotMaandenStr) = SplitLeeftijd(p.TotLeeftijd, t);
    // Each partner is wrapped in a QVariant to fit the list; a period without partners leaves the
    // list empty.
    for (const PartnerContact& c : p.Partners) Partners << QVariant::fromValue(CircumambulatiePartnerRij(c, t));
}

} // namespace vdv
