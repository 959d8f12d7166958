/*
 * Builds the interface texts that need arguments or assembly, on top of the plain catalogue
 * members inherited from AppTekstLeden. Ordinals go to AstroTeksten with this object passed along,
 * so that the object's own language decides the form. The tooltip and the house-system messages go
 * through VulIn, which reads a catalogue cell with HandCel and puts the caller's texts in its
 * numbered places. Nothing here keeps state; each call builds a new string or list.
 */
#include "localization/IAppStrings.h"

#include "core/format/Formatteer.h"
#include "localization/astro/AstroTeksten.h"

namespace vdv {

std::string IAppStrings::NieuweVoor(ChartType) const
{
    return std::string(LabelNieuwe());
}

std::string IAppStrings::RangtelwoordVoluitVoor(int n) const
{
    if (n >= 1 && n <= 10) return AstroTeksten::RangtelwoordVoluit(n, this);
    return AstroTeksten::Rangtelwoord(n, this);
}

std::string IAppStrings::LunaarEerste() const
{
    return FormatteerTekst(LunaarMetNummer(), AstroTeksten::Rangtelwoord(1, this));
}

std::string IAppStrings::GraadInTekenOpmaak(int graden, std::string_view tekenNaam, int minuten, int seconden) const
{
    // Pads to two digits and puts the sign in front of the padding: 5 gives "05", -5 gives "-05".
    // Widening to long long before negating keeps the smallest int from overflowing.
    auto tweeCijfers = [](int n) {
        std::string s = std::to_string(n < 0 ? -static_cast<long long>(n) : n);
        if (s.size() < 2) s.insert(0, 1, '0');
        return n < 0 ? "-" + s : s;
    };
    std::string tekst = tweeCijfers(graden);
    tekst.append("\u00B0 ").append(tekenNaam).append(" ");
    tekst.append(tweeCijfers(minuten)).append("' ").append(tweeCijfers(seconden)).append("\"");
    return tekst;
}

std::string IAppStrings::TooltipWielPunt(std::string_view naam, std::string_view positie, std::string_view markering,
                                         std::string_view snelheid) const
{
    return VulIn("TooltipWielPunt", {naam, positie, markering, snelheid});
}

std::vector<std::string> IAppStrings::Windrichtingen() const
{
    std::vector<std::string> richtingen;
    const std::string_view cel = HandCel("Windrichtingen");
    std::size_t begin = 0;
    while (begin < cel.size()) {
        std::size_t eind = cel.find(' ', begin);
        if (eind == std::string_view::npos) eind = cel.size();
        // Only a non-empty piece is added, so leading, trailing or doubled spaces in the cell
        // yield no empty entries.
        if (eind > begin) richtingen.emplace_back(cel.substr(begin, eind - begin));
        begin = eind + 1;
    }
    return richtingen;
}

std::string IAppStrings::HeersersAanbevolenHuisSysteemHint(std::string_view aanbevolen, std::string_view huidig) const
{
    return VulIn("HeersersAanbevolenHuisSysteemHint", {aanbevolen, huidig});
}

std::string IAppStrings::HeersersHuisSysteemGewijzigdMelding(std::string_view huisSysteem) const
{
    return VulIn("HeersersHuisSysteemGewijzigdMelding", {huisSysteem});
}

std::string IAppStrings::VulIn(std::string_view lid, std::initializer_list<std::string_view> delen) const
{
    const std::string_view cel = HandCel(lid);
    std::string tekst;
    tekst.reserve(cel.size() + 32);
    for (std::size_t i = 0; i < cel.size(); ++i) {
        const char c = cel[i];
        // A doubled brace stands for one literal brace and must be tested before the places:
        // "{{0}}" becomes "{0}" and is not filled in.
        if ((c == '{' || c == '}') && i + 1 < cel.size() && cel[i + 1] == c) {
            tekst.push_back(c);
            ++i;
            continue;
        }
        if (c == '{') {
            const std::size_t eind = cel.find('}', i);
            if (eind != std::string_view::npos) {
                const std::string_view nummer = cel.substr(i + 1, eind - i - 1);
                std::size_t index = 0;
                bool getal = !nummer.empty();
                for (char d : nummer) {
                    if (d < '0' || d > '9')
                        getal = false;
                    else
                        index = index * 10 + static_cast<std::size_t>(d - '0');
                }
                // Only digits between the braces make a place; "{}" or "{naam}" is copied as it
                // stands. A number past the texts given, such as {2} with two texts, vanishes from
                // the result. Inserted texts are not scanned again, so braces inside them stay.
                if (getal) {
                    if (index < delen.size()) tekst.append(*(delen.begin() + index));
                    i = eind;
                    continue;
                }
            }
        }
        tekst.push_back(c);
    }
    return tekst;
}

} // namespace vdv
