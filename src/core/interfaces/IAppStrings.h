#pragma once

// The texts of the user interface in the current language: one member per text, one
// implementation per language (the localization library). Engine code that only passes
// the current texts on needs no more than this contract.

#include <string>
#include <string_view>

namespace vdv {

class IAppStrings {
public:
    virtual ~IAppStrings() = default;

    // The language code of these texts: "nl", "en", "de" or "fr".
    virtual std::string_view TaalCode() const = 0;

    // Tooltip of a planet in the wheel: name and retrograde mark, then the position text
    // and the speed text on lines of their own.
    virtual std::string PlaneetTooltip(std::string_view naam, std::string_view positie, std::string_view retroMarkering,
                                       std::string_view snelheid) const = 0;

    // The thirteenth sign of the Ophiuchus mode.
    virtual std::string_view Slangendrager() const = 0;

    // The words of the mirror-point tooltip.
    virtual std::string_view Antiscion() const = 0;
    virtual std::string_view ContraAntiscion() const = 0;
};

} // namespace vdv
