/*
 * Turns transit events and day groups into display text, using the strings of the current
 * LocalizationService and the current culture at the moment of each call. A row is built by
 * finding the concrete kind of the event and joining its symbols and names with spaces. The
 * heading and the time column share one rule: when the heading already names the day, the time
 * column leaves it out, so the two conditions have to change together. The plain-text form works
 * on any finished text and keeps no state.
 */
#include "localization/transits/TransitSamenvattingOpmaak.h"

#include "core/base/Enum.h"
#include "core/format/DatumOpmaak.h"
#include "core/format/Formatteer.h"
#include "core/models/technieken/HuisIngresGebeurtenisItem.h"
#include "core/models/technieken/IngresGebeurtenisItem.h"
#include "core/models/technieken/MaanFaseGebeurtenisItem.h"
#include "core/models/technieken/MundaanGebeurtenisItem.h"
#include "core/models/technieken/RetourGebeurtenisItem.h"
#include "core/models/technieken/StatieGebeurtenisItem.h"
#include "core/models/technieken/TransitNatalGebeurtenis.h"
#include "localization/LocalizationService.h"
#include "localization/astro/AstroTeksten.h"

#include <algorithm>
#include <initializer_list>

namespace vdv {
namespace {

// Puts one space between parts, also around an empty part, so an empty middle part leaves two
// spaces. The parts are views: temporaries passed in the braces live until the end of the calling
// expression, so the list must not be stored.
std::string Voeg(std::initializer_list<std::string_view> delen)
{
    std::string s;
    bool eerste = true;
    for (std::string_view d : delen) {
        if (!eerste) s.push_back(' ');
        s.append(d);
        eerste = false;
    }
    return s;
}

std::string G(AstroPoint p)
{
    return AstroTeksten::PuntSymbool(p);
}

std::string N(AstroPoint p)
{
    return AstroTeksten::PuntNaam(p);
}

// The glyph and the name; a point whose glyph is the letters of its abbreviation ("MC", "IC",
// "EP") is named once, by its name.
std::string GN(AstroPoint p)
{
    // An empty glyph doesn't count as letters, although all_of is true for an empty range; hence
    // the separate test.
    const std::string g = G(p);
    const bool letters = !g.empty() && std::all_of(g.begin(), g.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
    return letters ? N(p) : g + " " + N(p);
}

// Compares plain ASCII characters, so the result doesn't depend on the locale and bytes of a
// multi-byte UTF-8 character never match.
bool IsSpaties(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

// Tries the event kinds in turn and returns at the first Als that gives a pointer. A new kind
// needs its own branch here, otherwise its row stays empty.
std::string TransitSamenvattingOpmaak::RijTekst(const TransitSamenvattingGebeurtenis* e)
{
    if (e == nullptr) return {};
    const IAppStrings& t = LocalizationService::Instance().Strings();
    if (const auto* g = e->Als<TransitNatalGebeurtenis>()) {
        const TransitGebeurtenis& x = g->Gebeurtenis;
        return Voeg({GN(x.TransitPunt), AstroTeksten::AspectSymbool(x.Aspect), AstroTeksten::AspectNaam(x.Aspect),
                     t.SamenvattingGeboorte(), GN(x.RadixPunt)});
    }
    if (const auto* g = e->Als<MundaanGebeurtenisItem>()) {
        const MundaanAspectGebeurtenis& x = g->Gebeurtenis;
        return Voeg(
            {GN(x.PuntA), AstroTeksten::AspectSymbool(x.Aspect), AstroTeksten::AspectNaam(x.Aspect), GN(x.PuntB)});
    }
    if (const auto* g = e->Als<HuisIngresGebeurtenisItem>()) {
        const HuisIngresGebeurtenis& x = g->Gebeurtenis;
        // The house number fills the placeholder in the localized phrase, so word order is left to
        // the translation.
        return Voeg({GN(x.Punt), FormatteerTekst(t.SamenvattingOpCuspGeboortehuis(), x.NaarHuis)});
    }
    if (const auto* g = e->Als<IngresGebeurtenisItem>()) {
        const IngresGebeurtenis& x = g->Gebeurtenis;
        return Voeg({GN(x.Punt), AstroTeksten::TekenSymbool(x.VanTeken), AstroTeksten::TekenNaam(x.VanTeken), "\u2192",
                     AstroTeksten::TekenSymbool(x.NaarTeken), AstroTeksten::TekenNaam(x.NaarTeken)});
    }
    if (const auto* g = e->Als<StatieGebeurtenisItem>()) {
        const StatieGebeurtenis& x = g->Gebeurtenis;
        // Every station type other than RetrogradeStation gets the "direct" text.
        return Voeg({GN(x.Punt), x.Type == StatieType::RetrogradeStation ? t.SamenvattingKeertRetrograde()
                                                                         : t.SamenvattingKeertDirect()});
    }
    if (const auto* g = e->Als<MaanFaseGebeurtenisItem>()) {
        // The phase event is always shown under the Moon, so the point is fixed here and only the
        // phase comes from the event.
        return Voeg({GN(AstroPoint::Maan), "\u2014", AstroTeksten::MaanKwartaalFaseNaam(g->Gebeurtenis.Fase)});
    }
    if (const auto* g = e->Als<RetourGebeurtenisItem>()) {
        // Only the glyph is used, since the return's name follows it. Any point but the Moon is
        // worded as a solar return.
        return Voeg({G(g->Punt), g->Punt == AstroPoint::Maan ? t.ReturnLunaar() : t.ReturnSolaar()});
    }
    return {};
}

std::string TransitSamenvattingOpmaak::KopTekst(DagBucket groep, DateTime datum, DagGroepering groepering)
{
    // Tested before the switch, because there the same Komende group gets one general heading
    // without a date.
    if (groep == DagBucket::Komende && groepering == DagGroepering::PerKalenderdag) {
        return FormatteerDatum(datum, DatumOpmaak::WeekdagDagMaandPatroon(Cultuur::Huidig()));
    }
    const IAppStrings& t = LocalizationService::Instance().Strings();
    auto metDatum = [&](std::string_view kop) {
        return std::string(kop) + " \u2014 " + FormatteerDatum(datum, DatumOpmaak::DagMaandPatroon(Cultuur::Huidig()));
    };
    switch (groep) {
    case DagBucket::Vandaag:
        return metDatum(t.SamenvattingKopVandaag());
    case DagBucket::Morgen:
        return metDatum(t.SamenvattingKopMorgen());
    case DagBucket::Overmorgen:
        return metDatum(t.SamenvattingKopOvermorgen());
    case DagBucket::Komende:
        return std::string(t.SamenvattingKopKomendeDagen());
    case DagBucket::Verleden:
        return std::string(t.SamenvattingKopRecentVerleden());
    }
    // Reached only for a value outside the listed groups.
    return NaamOfGetal(groep);
}

std::string TransitSamenvattingOpmaak::TijdTekst(DateTime moment, DagBucket groep, DagGroepering groepering)
{
    // True when the heading carries the date. Komende qualifies only when grouped per calendar
    // day; Verleden never does, so its rows show weekday and date before the time.
    const bool dagInKop = groep == DagBucket::Vandaag || groep == DagBucket::Morgen || groep == DagBucket::Overmorgen ||
                          (groep == DagBucket::Komende && groepering == DagGroepering::PerKalenderdag);
    return FormatteerDatum(moment, dagInKop ? std::string("HH:mm")
                                            : DatumOpmaak::WeekdagDagMaandPatroon(Cultuur::Huidig(), true) + " HH:mm");
}

std::string TransitSamenvattingOpmaak::ZonderAstroGlyphs(std::string_view tekst)
{
    // U+E000..U+F8FF is EE 80 80 .. EF A3 BF in UTF-8.
    std::string s;
    s.reserve(tekst.size());
    for (std::size_t i = 0; i < tekst.size();) {
        const auto b0 = static_cast<unsigned char>(tekst[i]);
        // A lead byte without two bytes after it is copied as it is, which keeps the reads within
        // the text.
        if ((b0 == 0xEE || b0 == 0xEF) && i + 2 < tekst.size()) {
            const auto b1 = static_cast<unsigned char>(tekst[i + 1]);
            // With lead byte EE the whole range is private; with EF only second bytes up to A3
            // are. So EF A3 BF (U+F8FF) is dropped and EF A4 80 (U+F900) stays.
            const bool prive = b0 == 0xEE || b1 <= 0xA3;
            if (prive && (b1 & 0xC0) == 0x80) {
                i += 3;
                continue;
            }
        }
        s.push_back(tekst[i]);
        ++i;
    }
    // Runs after the removal, since dropping a glyph between two spaces leaves them side by side.
    // One space goes per pass: three become two, then one.
    std::size_t paar;
    while ((paar = s.find("  ")) != std::string::npos) s.erase(paar, 1);
    std::size_t begin = 0, eind = s.size();
    while (begin < eind && IsSpaties(s[begin])) ++begin;
    while (eind > begin && IsSpaties(s[eind - 1])) --eind;
    return s.substr(begin, eind - begin);
}

} // namespace vdv
