/*
 * Turns one milestone into its label by choosing a template by kind and filling in what that
 * template takes: an ordinal word, an age, both or neither. Voor prepares the age text first and
 * then switches on the kind; a firdaria period goes on to BouwFirdariaLabel, which uses the length
 * of the period instead of the age. The wording comes from the IAppStrings passed in, and nothing
 * is kept between calls.
 */
#include "desktop/levenslijn/LevenslijnLabelContent.h"

#include "core/base/Fouten.h"
#include "core/format/Formatteer.h"
#include "core/text/Unicode.h"
#include "localization/astro/AstroTeksten.h"

namespace vdv {

namespace {

using T = MijlpaalType;

// The age of the label as a whole number, or "" without one.
std::string Leeftijd(const std::optional<std::int32_t>& jaren)
{
    // Presence is tested, not the value: an age of 0 is still formatted as a number.
    return jaren ? FormatteerGetal(*jaren) : std::string();
}

} // namespace

std::string LevenslijnLabelContent::BouwFirdariaLabel(const LevenslijnMijlpaal& m, const IAppStrings& t)
{
    std::string label =
        FormatteerTekst(t.LevenslijnLabelFirdaria(), AstroTeksten::PuntNaam(m.Planeet, t), Leeftijd(m.LabelDuurJaren));
    // An ordinal below 2, 0 included, gets no suffix; 2 appends the cycle text with that number.
    if (m.Ordinaal >= 2) label += FormatteerTekst(t.LevenslijnLabelFirdariaCyclus(), m.Ordinaal);
    return label;
}

std::string LevenslijnLabelContent::Voor(const LevenslijnMijlpaal& m, const IAppStrings& t)
{
    // A lambda, so the ordinal word is looked up only in the branches that use it; a first return,
    // for example, never asks for one.
    const auto woord = [&] { return NaarKleineLetters(AstroTeksten::RangtelwoordVoluit(m.Ordinaal, &t)); };
    const std::string leeftijd = Leeftijd(m.LabelLeeftijd);
    switch (m.Type) {
    case T::JupiterReturn:
    case T::JupiterReturnEinde:
        // The first return has a text used as it stands; any other ordinal, 0 included, takes the
        // numbered one. Start and end kinds share this label.
        return m.Ordinaal == 1 ? std::string(t.LevenslijnLabelJupiterTerugkeerEerste())
                               : FormatteerTekst(t.LevenslijnLabelJupiterTerugkeerNummer(), woord());
    case T::SaturnReturn:
    case T::SaturnReturnEinde:
        return m.Ordinaal == 1 ? FormatteerTekst(t.LevenslijnLabelSaturnusTerugkeerEerste(), leeftijd)
                               : FormatteerTekst(t.LevenslijnLabelSaturnusTerugkeerNummer(), woord(), leeftijd);
    case T::SaturnKwadrant:
    case T::SaturnKwadrantEinde:
        // The sign picks the square: -1 and -2 both read as the third, 0 and above as the first.
        // The size of the number is not shown, so the age is what tells two first squares apart.
        return FormatteerTekst(m.Ordinaal < 0 ? t.LevenslijnLabelSaturnusVierkantDerde()
                                              : t.LevenslijnLabelSaturnusVierkantEerste(),
                               leeftijd);
    case T::SaturnOppositie:
    case T::SaturnOppositieEinde:
        return FormatteerTekst(t.LevenslijnLabelSaturnusOppositie(), leeftijd);
    case T::UranusKwadrant:
    case T::UranusKwadrantEinde:
        // Here the number itself decides, not its sign as for Saturn: 1 is the first square, every
        // other value the third.
        return std::string(m.Ordinaal == 1 ? t.LevenslijnLabelUranusVierkantEerste()
                                           : t.LevenslijnLabelUranusVierkantDerde());
    case T::UranusOppositie:
    case T::UranusOppositieEinde:
        return std::string(t.LevenslijnLabelUranusOppositie());
    case T::UranusReturn:
    case T::UranusReturnEinde:
        return m.Ordinaal == 1 ? FormatteerTekst(t.LevenslijnLabelUranusTerugkeer(), leeftijd)
                               : FormatteerTekst(t.LevenslijnLabelUranusTerugkeerNummer(), woord(), leeftijd);
    case T::ChironReturn:
        // Neither number nor age goes in, and unlike the Jupiter, Saturn and Uranus kinds the end
        // has a text of its own.
        return std::string(t.LevenslijnLabelChironTerugkeer());
    case T::ChironReturnEinde:
        return std::string(t.LevenslijnLabelChironTerugkeerEinde());
    case T::NodalReturn:
        return m.Ordinaal == 1 ? FormatteerTekst(t.LevenslijnLabelKnoopTerugkeerEerste(), leeftijd)
                               : FormatteerTekst(t.LevenslijnLabelKnoopTerugkeerNummer(), woord(), leeftijd);
    case T::NodalOppositie:
        return m.Ordinaal == 1 ? FormatteerTekst(t.LevenslijnLabelKnoopOppositieEerste(), leeftijd)
                               : FormatteerTekst(t.LevenslijnLabelKnoopOppositieNummer(), woord(), leeftijd);
    case T::PlutoKwadrant:
        return FormatteerTekst(t.LevenslijnLabelPlutoVierkant(), leeftijd);
    case T::PlutoKwadrantEinde:
        return FormatteerTekst(t.LevenslijnLabelPlutoVierkantEinde(), leeftijd);
    case T::PlutoDriehoek:
        return FormatteerTekst(t.LevenslijnLabelPlutoDriehoek(), leeftijd);
    case T::PlutoDriehoekEinde:
        return FormatteerTekst(t.LevenslijnLabelPlutoDriehoekEinde(), leeftijd);
    case T::NeptunusKwadrant:
        return FormatteerTekst(t.LevenslijnLabelNeptunusVierkant(), leeftijd);
    case T::NeptunusKwadrantEinde:
        return FormatteerTekst(t.LevenslijnLabelNeptunusVierkantEinde(), leeftijd);
    case T::ProgressiefNieuweMaan:
        // This word and the one in the end case below do not pass through NaarKleineLetters, as
        // woord() does.
        return FormatteerTekst(t.LevenslijnLabelProgNieuweMaan(), t.RangtelwoordVoluitVoor(m.Ordinaal), leeftijd);
    case T::ProgressiefNieuweMaanEinde:
        return FormatteerTekst(t.LevenslijnLabelProgNieuweMaanFase(), AstroTeksten::RangtelwoordVoluit(m.Ordinaal, &t),
                               leeftijd);
    case T::ProgressiefVolleMaan:
        return FormatteerTekst(t.LevenslijnLabelProgVolleMaan(), leeftijd);
    case T::ProgressiefEersteVierkant:
        return FormatteerTekst(t.LevenslijnLabelProgEersteVierkant(), leeftijd);
    case T::ProgressiefLaatsteVierkant:
        return FormatteerTekst(t.LevenslijnLabelProgDerdeVierkant(), leeftijd);
    case T::ZonneReturn:
        return FormatteerTekst(t.SolaarMetNummer(), woord());
    case T::MaanReturn: {
        // The count of the return; a milestone without one (0) reads by its months of age.
        const std::int32_t n = m.Ordinaal > 0 ? m.Ordinaal : m.LabelLeeftijd.value_or(0);
        // With ordinal 0 and a label age of 14, n is 14 and the numbered text is used. With
        // neither, n is 0 and goes the same way.
        return n == 1 ? t.LunaarEerste() : FormatteerTekst(t.LunaarMetNummer(), AstroTeksten::Rangtelwoord(n, &t));
    }
    case T::FirdariaPeriode:
        return BouwFirdariaLabel(m, t);
    }
    // Without a default in the switch, a compiler that checks enum switches can report a kind that
    // has no case; at run time such a value ends up here.
    throw ArgumentBuitenBereikFout("Onbekend MijlpaalType in LevenslijnLabelContent.Voor", "m");
}

} // namespace vdv
