/*
 * Turns the records of a horary analysis into rows of finished text, icon and colour. Each
 * constructor takes its wording from the string interfaces passed in and its tone from one palette
 * of five colours. Score bands choose the colours of a significator, and the order of the tests in
 * StatusTekst chooses the one state an aspect row names.
 */
#include "desktop/uurhoek/UurhoekRijen.h"

#include "core/format/Formatteer.h"
#include "core/models/uurhoek/AccidenteelNiveauBepaler.h"
#include "core/values/ZodiacHelper.h"
#include "desktop/kit/QtTekst.h"
#include "localization/astro/AstroTeksten.h"
#include "services/uurhoek/UurhoekTekstOpmaak.h"

#include <QStringList>

namespace vdv {

namespace {

// The palette runs from favourable to unfavourable. A colour added here has to be added to
// UurhoekRijKleuren too, which promises the full set.
const QString Groen = QStringLiteral("#43A047");
const QString Geelgroen = QStringLiteral("#7CB342");
const QString Grijs = QStringLiteral("#9E9E9E");
const QString Oranje = QStringLiteral("#FF9800");
const QString Rood = QStringLiteral("#E53935");

} // namespace

QStringList UurhoekRijKleuren()
{
    return {Groen, Geelgroen, Grijs, Oranje, Rood};
}

namespace {

// No sign for the longitude gives an empty text, so the row is still made.
QString TekenVan(double lengte, const IAppStrings& t)
{
    const auto teken = ZodiacHelper::TekenVan(lengte);
    return teken ? QTekst(AstroTeksten::TekenNaam(*teken, t)) : QString();
}

QString PuntMetSymbool(AstroPoint p, const IAppStrings& t)
{
    return QTekst(AstroTeksten::PuntSymbool(p)) + QLatin1Char(' ') + QTekst(AstroTeksten::PuntNaam(p, t));
}

} // namespace

RadicaliteitRij::RadicaliteitRij(const RadicaliteitCheck& check, const IUurhoekOordeelStrings& s)
    : Omschrijving(QTekst(UurhoekTekstOpmaak::RadicaliteitTekst(check, s))), IsProblematisch(check.IsProblematisch),
      IsWaarschuwing(check.IsWaarschuwing)
{
    // A check with both flags set shows the red "✗", while IsWaarschuwing stays true beside it.
    if (IsProblematisch) {
        Icoon = QStringLiteral("✗");
        IcoonKleur = Rood;
    } else if (IsWaarschuwing) {
        Icoon = QStringLiteral("⚠");
        IcoonKleur = Oranje;
    } else {
        Icoon = QStringLiteral("✓");
        IcoonKleur = Groen;
    }
}

// Tested from high to low, so the first match wins: 10 and up green, 5 to 9 yellow-green, 1 to 4
// grey, 0 to -3 orange, lower red. A score of 0 is thus already orange.
QString SignificatorRij::WaardigheidsKleurVan(int score)
{
    if (score >= 10) return Groen;
    if (score >= 5) return Geelgroen;
    if (score >= 1) return Grijs;
    if (score >= -3) return Oranje;
    return Rood;
}

// Here 0 is grey and 4 yellow-green, where WaardigheidsKleurVan gives orange and grey. The test
// for 0 has to stand before the one for -3, which would also catch it.
QString SignificatorRij::AccidenteelKleurVan(int score)
{
    if (score >= 5) return Groen;
    if (score >= 1) return Geelgroen;
    if (score == 0) return Grijs;
    if (score >= -3) return Oranje;
    return Rood;
}

// The string interfaces are used during construction only; the row keeps finished texts and no
// reference to them.
SignificatorRij::SignificatorRij(const SignificatorInfo& sig, const IUurhoekOordeelStrings& s, const IAppStrings& t,
                                 QString rol)
    : Punt(sig.Punt), Rol(std::move(rol)), Symbool(QTekst(AstroTeksten::PuntSymbool(sig.Punt))),
      Naam(QTekst(AstroTeksten::PuntNaam(sig.Punt, t))), TekenNaam(TekenVan(sig.Longitude, t)),
      Waardigheid(QTekst(UurhoekTekstOpmaak::SignificatorWaardigheden(sig, s))),
      AccidenteelLabel(QTekst(s.AccidenteelNiveauNaam(AccidenteelNiveauBepaler::Bepaal(sig.AccidenteelScore)))),
      WaardigheidsKleur(WaardigheidsKleurVan(sig.WaardigheidsScore)),
      AccidenteelKleur(AccidenteelKleurVan(sig.AccidenteelScore))
{
    if (sig.IsInJoy) AccidenteelLabel += QStringLiteral(" ★");
    // Collected first and joined later, so a single remark has no comma and a point without
    // remarks gets an empty Extra.
    QStringList delen;
    if (sig.IsRetrograde) delen << QTekst(t.UurhoekExtraRetrograde());
    // Cazimi is the heart of the Sun, not a burning: it replaces combustion.
    if (sig.IsCazimi)
        delen << QTekst(t.UurhoekExtraCazimi());
    else if (sig.IsCombust)
        delen << QTekst(t.UurhoekExtraCombust());
    Extra = delen.join(QStringLiteral(", "));
}

// The first match wins, so an aspect with several flags gets one text. Hindrances come before
// plain applying: with IsApplicerand and IsRefranatie both set, the refranation text is given.
// Separating is what remains when no flag is set.
QString PerfectieRij::StatusTekst(const SignificatorAspect& a, const IAppStrings& t)
{
    // Decided by the type alone, before any flag is read.
    if (a.AspectType == AspectType::Antiscion || a.AspectType == AspectType::ContraAntiscion)
        return QTekst(t.PerfectieSpiegelpunt());
    if (a.IsAbscisie) return QTekst(t.PerfectieNaderendAbscisie());
    if (a.IsRefranatie) return QTekst(t.PerfectieNaderendRefranatie());
    if (a.IsGeprohibeerd) return QTekst(t.PerfectieNaderendProhibitie());
    if (a.IsNaderingGestopt) return QTekst(t.PerfectieNaderendGestopt());
    if (a.IsVoorbijEfemeride) return QTekst(t.PerfectieNaderendVoorbijEfemeride());
    if (a.IsReturnPerfectie) return QTekst(t.PerfectieTerugkeer());
    if (a.IsApplicerand) return QTekst(t.PerfectieNaderend());
    return QTekst(t.PerfectieScheidend());
}

// The icon and colour follow HeeftPerfectie, not the status text; the two are decided apart from
// each other.
PerfectieRij::PerfectieRij(const SignificatorAspect& a, const IAppStrings& t) : IsPositief(a.HeeftPerfectie)
{
    const std::string paar = StdTekst(PuntMetSymbool(a.PuntA, t) + QStringLiteral(" — ") + PuntMetSymbool(a.PuntB, t));
    // Glyph, name, orb in brackets and state form the value; the pair is the label. The format
    // text of the language joins them. An orb of 2.31 shows as 2.3 with the decimal sign of the
    // culture.
    const QString aspect = QTekst(AstroTeksten::AspectSymbool(a.AspectType)) + QLatin1Char(' ') +
                           QTekst(AstroTeksten::AspectNaam(a.AspectType, t)) + QStringLiteral(" (") +
                           QTekst(FormatteerGetal(a.Orb, "F1")) + QStringLiteral("°) ") + StatusTekst(a, t);
    SamengesteldeTekst = QTekst(FormatteerTekst(t.LabelMetWaardeFormaat(), paar, StdTekst(aspect)));
    Icoon = IsPositief ? QStringLiteral("✓") : QStringLiteral("✗");
    IcoonKleur = IsPositief ? Groen : Rood;
}

// IsLichtoverdracht is set for every row made from a plain text, whatever the text tells.
PerfectieRij::PerfectieRij(QString tekst, bool positief)
    : Omschrijving(std::move(tekst)), IsPositief(positief), IsLichtoverdracht(true)
{
    Icoon = IsPositief ? QStringLiteral("✓") : QStringLiteral("✗");
    IcoonKleur = IsPositief ? Groen : Rood;
}

// The orb has two decimals here, against one in an aspect row. The colour depends on IsOngunstig
// alone, not on the quality points.
VasteSterRij::VasteSterRij(const VasteSterConjunctie& c, const IUurhoekOordeelStrings& s, const IAppStrings& t)
    : SterNaam(QTekst(s.SterNaam(c.SterNaam))),
      Kwaliteit(QTekst(UurhoekTekstOpmaak::SterKwaliteitTekst(c.KwaliteitPunten, c.Kwaliteit, s))),
      SignificatorSymbool(QTekst(AstroTeksten::PuntSymbool(c.SignificatorPunt))),
      SignificatorNaam(QTekst(AstroTeksten::PuntNaam(c.SignificatorPunt, t))),
      OrbTekst(QTekst(FormatteerGetal(c.Orb, "F2")) + QStringLiteral("°")), Kleur(c.IsOngunstig ? Rood : Groen)
{
}

// A weight of 3 reads "+3" when for and "3" when against; a minus appears only if the weight
// itself is negative.
TestimonieRij::TestimonieRij(const UurhoekTestimonie& t, bool voor)
    : Omschrijving(QTekst(t.Omschrijving)),
      GewichtTekst(voor ? QStringLiteral("+") + QString::number(t.Gewicht) : QString::number(t.Gewicht)),
      Icoon(voor ? QStringLiteral("✓") : QStringLiteral("✗")), Kleur(voor ? Groen : Rood)
{
}

} // namespace vdv
