/*
 * Turns one milestone into a finished display row. Maak settles the estimate and repeat flags
 * first, because the date mark and the tooltip both follow from them, then derives the age texts,
 * and last collects the name, theme, label and colours of the kind. Every date passes through one
 * helper that moves it to the chart's zone.
 */
#include "desktop/levenslijn/LevenslijnRij.h"

#include "core/base/Fouten.h"
#include "core/format/Cultuur.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "desktop/kit/QtTekst.h"
#include "desktop/levenslijn/LevenslijnLabelContent.h"
#include "desktop/levenslijn/LevenslijnThemaContent.h"
#include "desktop/levenslijn/MijlpaalKleuren.h"

#include <cmath>
#include <string>

namespace vdv {

namespace {

// The moment is moved to the chart's zone before its date is taken, so near midnight the day can
// change: 23:30 at +00:00 is 00:30 on the next day in a zone at +01:00.
std::string DatumTekst(const DateTimeOffset& moment, const KaartTijdzone& zone)
{
    return DatumOpmaak::Datum(zone.NaarKaartTijd(moment).Wandklok);
}

} // namespace

QString LevenslijnRij::TypeNaam(MijlpaalType t, const IAppStrings& s)
{
    using T = MijlpaalType;
    // Start and end kinds have separate names here, while many of them share a label. A new kind
    // needs a case here and in LevenslijnLabelContent::Voor, since Maak calls both and each throws
    // on a kind it does not know.
    switch (t) {
    case T::JupiterReturn:
        return QTekst(s.LevenslijnTypeJupiterTerugkeer());
    case T::JupiterReturnEinde:
        return QTekst(s.LevenslijnTypeJupiterTerugkeerEinde());
    case T::SaturnReturn:
        return QTekst(s.LevenslijnTypeSaturnusTerugkeer());
    case T::SaturnReturnEinde:
        return QTekst(s.LevenslijnTypeSaturnusTerugkeerEinde());
    case T::SaturnKwadrant:
        return QTekst(s.LevenslijnTypeSaturnusVierkant());
    case T::SaturnKwadrantEinde:
        return QTekst(s.LevenslijnTypeSaturnusVierkantEinde());
    case T::SaturnOppositie:
        return QTekst(s.LevenslijnTypeSaturnusOppositie());
    case T::SaturnOppositieEinde:
        return QTekst(s.LevenslijnTypeSaturnusOppositieEinde());
    case T::UranusKwadrant:
        return QTekst(s.LevenslijnTypeUranusVierkant());
    case T::UranusKwadrantEinde:
        return QTekst(s.LevenslijnTypeUranusVierkantEinde());
    case T::UranusOppositie:
        return QTekst(s.LevenslijnTypeUranusOppositie());
    case T::UranusOppositieEinde:
        return QTekst(s.LevenslijnTypeUranusOppositieEinde());
    case T::UranusReturn:
        return QTekst(s.LevenslijnTypeUranusTerugkeer());
    case T::UranusReturnEinde:
        return QTekst(s.LevenslijnTypeUranusTerugkeerEinde());
    case T::ChironReturn:
        return QTekst(s.LevenslijnTypeChironTerugkeer());
    case T::ChironReturnEinde:
        return QTekst(s.LevenslijnTypeChironTerugkeerEinde());
    case T::NodalReturn:
        return QTekst(s.LevenslijnTypeKnoopTerugkeer());
    case T::NodalOppositie:
        return QTekst(s.LevenslijnTypeKnoopOppositie());
    case T::PlutoKwadrant:
        return QTekst(s.LevenslijnTypePlutoVierkant());
    case T::PlutoKwadrantEinde:
        return QTekst(s.LevenslijnTypePlutoVierkantEinde());
    case T::PlutoDriehoek:
        return QTekst(s.LevenslijnTypePlutoDriehoek());
    case T::PlutoDriehoekEinde:
        return QTekst(s.LevenslijnTypePlutoDriehoekEinde());
    case T::NeptunusKwadrant:
        return QTekst(s.LevenslijnTypeNeptunusVierkant());
    case T::NeptunusKwadrantEinde:
        return QTekst(s.LevenslijnTypeNeptunusVierkantEinde());
    case T::ProgressiefNieuweMaan:
        return QTekst(s.LevenslijnTypeProgNieuweMaan());
    case T::ProgressiefNieuweMaanEinde:
        return QTekst(s.LevenslijnTypeProgNieuweMaanEinde());
    case T::ProgressiefVolleMaan:
        return QTekst(s.LevenslijnTypeProgVolleMaan());
    case T::ProgressiefEersteVierkant:
        return QTekst(s.LevenslijnTypeProgEersteVierkant());
    case T::ProgressiefLaatsteVierkant:
        return QTekst(s.LevenslijnTypeProgDerdeVierkant());
    case T::ZonneReturn:
        return QTekst(s.ReturnSolaar());
    case T::MaanReturn:
        return QTekst(s.ReturnLunaar());
    case T::FirdariaPeriode:
        return QTekst(s.LevenslijnTypeFirdariaPeriode());
    }
    throw ArgumentBuitenBereikFout("Onbekend MijlpaalType", "t");
}

// Answers false for every kind not listed: the end kinds, the nodal, progressed, solar and lunar
// ones and the firdaria periods. The function is noexcept and has a default instead of a throw, so
// a new kind counts as false until it is added.
bool LevenslijnRij::TelDoorgangen(MijlpaalType t) noexcept
{
    using T = MijlpaalType;
    switch (t) {
    case T::JupiterReturn:
    case T::SaturnReturn:
    case T::SaturnKwadrant:
    case T::SaturnOppositie:
    case T::UranusKwadrant:
    case T::UranusOppositie:
    case T::UranusReturn:
    case T::ChironReturn:
    case T::PlutoKwadrant:
    case T::PlutoDriehoek:
    case T::NeptunusKwadrant:
        return true;
    default:
        return false;
    }
}

QString LevenslijnRij::BouwMeerdereDoorgangenTooltip(const LevenslijnMijlpaal& m, const KaartTijdzone& zone,
                                                     const IAppStrings& s)
{
    std::string tekst(s.LevenslijnMeerdereDoorgangenTooltip());
    // The list can be absent or present but empty; either way the tooltip is the explanation
    // alone, without a line of dates.
    if (m.ExacteDoorgangen && !m.ExacteDoorgangen->empty()) {
        std::string data;
        for (const DateTimeOffset& d : *m.ExacteDoorgangen) {
            // The separator goes before each date except the first, so the dates read "a, b, c" in
            // the order the milestone holds them.
            if (!data.empty()) data += ", ";
            data += DatumTekst(d, zone);
        }
        tekst += "\n" + FormatteerTekst(s.LevenslijnExacteDoorgangenFormaat(), data);
    }
    return QTekst(tekst);
}

LevenslijnRij LevenslijnRij::Maak(const LevenslijnMijlpaal& m, const DateTimeOffset& geboorte,
                                  const KaartTijdzone& zone, const IAppStrings& s)
{
    LevenslijnRij r;
    r.IsGeschat = m.IsGeschat;
    // An estimate drops the repeat flag, so the two marks exclude each other.
    r.HeeftMeerdereDoorgangen = m.HeeftMeerdereDoorgangen && !m.IsGeschat;
    // Follows from the kind alone and does not alter the flag above.
    r.OndersteuntMeerdereDoorgangen = TelDoorgangen(m.Type);
    // Kept as the plain fraction of years; the half-day allowance further down goes only into the
    // texts.
    r.LeeftijdD = m.LeeftijdJaren(geboorte);
    const char* merk = r.IsGeschat ? "~" : r.HeeftMeerdereDoorgangen ? "?" : "";
    r.Datum = QTekst(merk + DatumTekst(m.Datum, zone));
    // The tests run in the same order as those for the mark, so tooltip and mark agree. A row with
    // neither flag and no exact passages keeps an empty tooltip.
    if (r.IsGeschat)
        r.TooltipTekst = QTekst(s.LevenslijnGeschatTooltip());
    else if (r.HeeftMeerdereDoorgangen)
        r.TooltipTekst = BouwMeerdereDoorgangenTooltip(m, zone, s);
    else if (m.ExacteDoorgangen && !m.ExacteDoorgangen->empty())
        // A row dated at its orb entry names its one exact passage.
        r.TooltipTekst =
            QTekst(FormatteerTekst(s.LevenslijnExacteDoorgangFormaat(), DatumTekst(m.ExacteDoorgangen->front(), zone)));

    // Whole years and months completed, truncated; an age less than half a day short of a
    // month's end counts as that month reached. A solar return comes minutes or hours before
    // the exact mean year (the Sun's own motion), and is the year completed, not 2y 11m.
    const double leeftijd = r.LeeftijdD + 0.5 / LevenslijnMijlpaal::DagenPerJaar;
    // An age of 1.9995 becomes about 2.0009 with the half day added, giving 2 years and 0 months.
    // Without it the same age would read 1 year and 11 months, as 0.9995 * 12 is 11.994.
    const auto jaren = static_cast<long long>(std::trunc(leeftijd));
    // The fraction comes from the same raised age as the years, so the two parts fit together. For
    // 29.5 years it is about 0.5014, and times 12 that is 6.02: 6 months.
    const auto maanden = static_cast<long long>(std::trunc((leeftijd - static_cast<double>(jaren)) * 12.0));
    r.JarenStr = QTekst(FormatteerGetal(jaren) + std::string(s.LevenslijnJaarAfkorting()));
    r.MaandenStr =
        maanden > 0 ? QTekst(FormatteerGetal(maanden) + std::string(s.LevenslijnMaandAfkorting())) : QString();
    // With no months the space is left out too, so whole years end at the year abbreviation.
    r.LeeftijdStr = r.MaandenStr.isEmpty() ? r.JarenStr : r.JarenStr + QLatin1Char(' ') + r.MaandenStr;

    r.Type = TypeNaam(m.Type, s);
    // The theme takes its language from the same strings object as the name and the label. The
    // planet matters only for a firdaria period.
    r.Thema = QTekst(LevenslijnThemaContent::Voor(m.Type, m.Ordinaal, m.Planeet, s.TaalCode()));
    r.Label = QTekst(LevenslijnLabelContent::Voor(m, s));
    // The three colours depend on the kind alone, not on ordinal or planet; the flag below is
    // false for the shade on a light background and true for the one on a dark background.
    const std::string kleur = MijlpaalKleuren::VoorType(m.Type);
    r.KleurHex = QTekst(kleur);
    r.KleurLicht = QTekst(MijlpaalKleuren::LeesbaarVoorType(m.Type, false));
    r.KleurDonker = QTekst(MijlpaalKleuren::LeesbaarVoorType(m.Type, true));
    return r;
}

} // namespace vdv
