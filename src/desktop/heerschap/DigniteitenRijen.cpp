/*
 * Turns the results of the dignity calculations into rows of finished text that QML reads as value
 * types. The constructors do the conversion: they take raw results and the current texts, look up
 * in EssentieleDigniteiten what the input lacks, and store strings. A row keeps no link to its
 * source, so another language or another rulership setting needs newly built rows. The small
 * helpers at the top decide how absent, switched-off and signed values look, so the tables agree
 * with each other. Interpretatie stays empty here and is filled in by the caller.
 */
#include "desktop/heerschap/DigniteitenRijen.h"

#include "core/calculation/EssentieleDigniteiten.h"
#include "core/models/chart/PuntPositieExtensions.h"
#include "core/utilities/GraadNotatie.h"
#include "desktop/kit/QtTekst.h"
#include "localization/IAppStrings.h"
#include "localization/astro/AstroTeksten.h"

namespace vdv {

namespace {

// Marks an absent value. The en dash in SectTeken and in the term ranges is a different character.
const QString streep = QStringLiteral("\u2014");

// Takes the optional as the lookups return it, so a constructor can pass a result on without
// testing it first.
QString Naam(const std::optional<AstroPoint>& punt, const IAppStrings& teksten)
{
    return punt ? QTekst(AstroTeksten::PuntNaam(*punt, teksten)) : streep;
}

// A flag that is off gives an empty cell, not the dash: the dash means there is no value, an empty
// cell means the condition does not hold. The mark must be a null-terminated UTF-16 literal,
// because fromUtf16 is given no length.
QString Als(bool aan, const char16_t* teken)
{
    return aan ? QString::fromUtf16(teken) : QString();
}

} // namespace

QString GetekendeScore(int score)
{
    // QString::number already writes the minus, so only zero and positive scores need a sign
    // added.
    return score >= 0 ? QStringLiteral("+") + QString::number(score) : QString::number(score);
}

QString EssentieleScoreTekst(int score)
{
    return score == 0 ? streep : GetekendeScore(score);
}

// ---- Essential dignities of a sign -------------------------------------------------------------

QString WaardigheidRij::FormatTermen(int teken, TermenSysteem systeem, const IAppStrings& teksten)
{
    QString uit;
    // A term stores only where it ends, so its start is the end of the one before. Ends of 6 and
    // 12 give 0–6 and 6–12. This relies on the terms arriving in ascending order.
    int begin = 0;
    for (const EssentieleDigniteiten::Term& t : EssentieleDigniteiten::TermenVoorTeken(teken, systeem, true)) {
        if (!uit.isEmpty()) uit += QStringLiteral(" | ");
        uit += QTekst(AstroTeksten::PuntNaam(t.Heerser, teksten)) + QLatin1Char(' ') + QString::number(begin) +
               QStringLiteral("\u2013") + QString::number(t.Einde) + QStringLiteral("\u00B0");
        begin = t.Einde;
    }
    return uit;
}

// The modern-rulers flag reaches the domicile alone. The opposite sign for the detriment lies six
// indices further, wrapped at twelve: index 9 gives 15 % 12 = 3.
WaardigheidRij::WaardigheidRij(Zodiac teken, bool moderneHeersers, TermenSysteem termen, const IAppStrings& teksten)
    : Teken(QTekst(AstroTeksten::TekenNaam(teken, teksten))),
      Domicilie(Naam(moderneHeersers ? EssentieleDigniteiten::ModerneHeerser(teken)
                                     : EssentieleDigniteiten::TraditioneleHeerser(teken),
                     teksten)),
      Verhoging(Naam(EssentieleDigniteiten::VerhogingsHeerser(teken), teksten)),
      Vernietiging(
          Naam(EssentieleDigniteiten::TraditioneleHeerser(static_cast<Zodiac>((static_cast<int>(teken) + 6) % 12)),
               teksten)),
      Val(Naam(EssentieleDigniteiten::ValPlaneet(teken), teksten)), TriplicDag(streep), TriplicNacht(streep),
      Termen(FormatTermen(static_cast<int>(teken), termen, teksten))
{
    // Without triplicity rulers both cells keep the dash from the initializer list.
    if (const auto trip = EssentieleDigniteiten::TriplicititeitsHeersers(teken)) {
        TriplicDag = Naam(trip->Dag, teksten);
        TriplicNacht = Naam(trip->Nacht, teksten);
    }
}

// ---- Accidental dignities of a planet ------------------------------------------------------------

QString AccidenteelRij::SectTeken(AstroPoint punt, bool isDag, bool mercuriusOriental)
{
    const QString vanSekte = QStringLiteral("\u2605");
    const QString nietVanSekte = QStringLiteral("\u2715");
    bool dagPlaneet = false;
    switch (punt) {
    case AstroPoint::Zon:
    case AstroPoint::Jupiter:
    case AstroPoint::Saturnus:
        dagPlaneet = true;
        break;
    case AstroPoint::Maan:
    case AstroPoint::Venus:
    case AstroPoint::Mars:
        dagPlaneet = false;
        break;
    case AstroPoint::Mercurius:
        dagPlaneet = mercuriusOriental;
        break;
    default:
        // Returns before the comparison below, which would otherwise give a point without a sect a
        // star or a cross.
        return QStringLiteral("\u2013");
    }
    // A match on either side counts. Mars in a night chart compares false with false and gets the
    // star; the Sun in that chart compares true with false and gets the cross.
    return dagPlaneet == isDag ? vanSekte : nietVanSekte;
}

AccidenteelRij::AccidenteelRij(const AccidenteleWaardigheid& w, const IAppStrings& teksten, int essentieelScore,
                               std::optional<Zodiac> navamsa, bool isDag)
    : Punt(w.Punt), Planeet(QTekst(AstroTeksten::PuntNaam(w.Punt, teksten))), Huis(QString::number(w.HuisNummer)),
      NabijHoek(Als(w.IsNabijHoekig, u"\u25C7")), Cazimi(Als(w.IsCazimi, u"\u2605")),
      Verbrand(Als(w.IsVerbrand, u"\u2715")), OnderStralen(Als(w.IsOnderDeStralen, u"~")),
      Vreugde(Als(w.IsInVreugde, u"\u266A")), Hayyiz(Als(w.IsHayyiz, u"H")),
      Sect(SectTeken(w.Punt, isDag, w.IsMercuriusOriental)), Peregrien(Als(w.IsPeregrien, u"\u25EF")),
      EssentieelScore(EssentieleScoreTekst(essentieelScore)), Score(GetekendeScore(w.Score)),
      Navamsa(navamsa ? QTekst(AstroTeksten::TekenSymbool(*navamsa)) : QString())
{
    // Any house type other than angular and succedent reads as cadent, so a new enum value would
    // end up there unnoticed.
    switch (w.Huispositie) {
    case HuisType::Hoekig:
        Huispositie = QTekst(teksten.AccidenteelHoekig());
        break;
    case HuisType::Succedeent:
        Huispositie = QTekst(teksten.AccidenteelSuccedent());
        break;
    default:
        Huispositie = QTekst(teksten.AccidenteelCadent());
        break;
    }
    // Retrograde wins over stationary: a planet with both flags shows only the retrograde sign.
    Retrograde = w.IsRetrograde ? QStringLiteral("\u211E") : (w.IsStationair ? QStringLiteral("S") : QString());
    // For the other planets the cell stays empty, since the flag concerns Mercury alone.
    if (w.Punt == AstroPoint::Mercurius) Oriental = w.IsMercuriusOriental ? QStringLiteral("E") : QStringLiteral("W");
    Snelheid = w.IsSnel ? QStringLiteral("\u2191") : (w.IsLangzaam ? QStringLiteral("\u2193") : QString());
}

// ---- House rulers with the cusp's almuten ----------------------------------------------------------

HuisHeerserAlmutenDisplayRij::HuisHeerserAlmutenDisplayRij(const HuisHeerserRijAlmuten& rij,
                                                           std::span<const PuntPositie> posities,
                                                           DecanatenSysteem decanaten, const IAppStrings& teksten)
    : Huis(QString::number(rij.HuisNummer)), Teken(QTekst(AstroTeksten::TekenSymbool(rij.CuspTeken))),
      KlassiekNaam(Naam(rij.KlassiekHeerser, teksten)), KlassiekPos(streep),
      ModernNaam(rij.ModernHeerser ? Naam(rij.ModernHeerser, teksten) : KlassiekNaam),
      EssentieelScore(EssentieleScoreTekst(rij.EssentieelScore)), AlmutenNaam(Naam(rij.AlmutenCusp, teksten))
{
    // The position keeps its dash when there is no classical ruler or when that ruler is not among
    // the positions. ModernNaam falls back on KlassiekNaam in the initializer list, so
    // KlassiekNaam has to stay declared before it.
    if (rij.KlassiekHeerser)
        if (const auto pos = PuntPositieExtensions::FindByPunt(posities, *rij.KlassiekHeerser))
            KlassiekPos = QTekst(GraadNotatie::FormatteerGraadInTeken(pos->Longitude));
    // The decan system travels as two flags; any system other than Modern and Indisch is passed as
    // false, false.
    const auto decanaat = EssentieleDigniteiten::BepaalDecanaat(
        decanaten == DecanatenSysteem::Modern, decanaten == DecanatenSysteem::Indisch, rij.CuspLongitude);
    DecanaatNaam = decanaat ? Naam(decanaat->Heerser, teksten) : streep;
}

// ---- Almuten of a cusp, candidates ---------------------------------------------------------------

AlmutenCuspDisplayRij::AlmutenCuspDisplayRij(const AlmutenCuspDetail& d, const IAppStrings& teksten)
    : Huis(QString::number(d.HuisNummer)), Teken(QTekst(AstroTeksten::TekenSymbool(d.CuspTeken))),
      AlmutenNaam(Naam(d.AlmutenPunt, teksten)), Score(EssentieleScoreTekst(d.AlmutenScore))
{
}

// The tooltip arrives finished, because the Figuris candidates and the Lord of the Geniture
// explain their scores in different ways.
AlmutenScoreRij::AlmutenScoreRij(AstroPoint planeet, int score, QString tooltip, const IAppStrings& teksten)
    : Punt(planeet), Planeet(QTekst(AstroTeksten::PuntNaam(planeet, teksten))), Score(GetekendeScore(score)),
      TooltipTekst(std::move(tooltip))
{
}

} // namespace vdv
