/*
 * Translates a stored place label by cutting it at " + " into parts, translating each part and
 * joining the results in the same order. Within a part, the tail after a ", " is turned into a
 * country code, which then serves both the exonym lookup of the place and the translated country
 * name. The language code is read once per label and handed to the exonym lookups, while
 * Landnamen::Vertaal gets only the country code.
 */
#include "localization/plaatsen/PlaatsLabelLokalisatie.h"

#include "core/places/ExoniemenTabel.h"
#include "localization/LocalizationService.h"
#include "localization/plaatsen/Landnamen.h"

#include <optional>
#include <vector>

namespace vdv {

std::string PlaatsLabelLokalisatie::Vertaal(std::string_view label, double latitude, double longitude)
{
    if (label.empty()) return {};
    const std::string taal = LocalizationService::Instance().LanguageCode();
    constexpr std::string_view kPlus = " + ";
    // The parts are views into the caller's text, which must therefore stay alive until the last
    // part is translated.
    std::vector<std::string_view> delen;
    // A label with n separators gives n + 1 parts, which may be empty. "A + B" is cut at index 1,
    // and the next search starts at 1 + 3 = 4.
    for (std::size_t begin = 0;;) {
        const std::size_t plus = label.find(kPlus, begin);
        delen.push_back(label.substr(begin, plus == std::string_view::npos ? std::string_view::npos : plus - begin));
        if (plus == std::string_view::npos) break;
        begin = plus + kPlus.size();
    }
    if (delen.size() == 1) return VertaalDeel(delen[0], taal, false, latitude, longitude);
    std::string uit;
    for (std::size_t i = 0; i < delen.size(); ++i) {
        if (i > 0) uit.append(kPlus);
        uit.append(VertaalDeel(delen[i], taal, true, latitude, longitude));
    }
    return uit;
}

std::string PlaatsLabelLokalisatie::VertaalDeel(std::string_view deel, std::string_view taal, bool samengesteld,
                                                double latitude, double longitude)
{
    const ExoniemenTabel& exoniemen = ExoniemenTabel::Instance();
    constexpr std::string_view kKomma = ", ";
    std::size_t komma = deel.find(kKomma);
    // Without a ", " there is no country to go by, so the whole part is looked up with an empty
    // country code.
    if (komma == std::string_view::npos) return exoniemen.ZoekWeergavenaam(deel, {}, taal, latitude, longitude);
    // The country is the longest tail after a ", " that names one: the place may have commas of
    // its own ("Washington, D.C."), and so may a country name of an earlier table.
    std::optional<std::string> code;
    // Going from left to right tries the longest tail first. In "Washington, D.C., Verenigde
    // Staten" the comma at 10 gives "D.C., Verenigde Staten", which names no country; the one at
    // 16 gives "Verenigde Staten", so the place is the first 16 characters.
    for (; komma != std::string_view::npos; komma = deel.find(kKomma, komma + 1)) {
        code = Landnamen::ZoekCode(deel.substr(komma + kKomma.size()));
        if (code) break;
    }
    if (!code) return std::string(deel);
    const std::string_view plaats = deel.substr(0, komma);
    std::string naam = samengesteld ? exoniemen.ZoekWeergavenaamZonderCoordinaten(plaats, *code, taal)
                                    : exoniemen.ZoekWeergavenaam(plaats, *code, taal, latitude, longitude);
    return naam + ", " + Landnamen::Vertaal(*code);
}

} // namespace vdv
