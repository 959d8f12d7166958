#pragma once

// The texts of the user interface in the current language: one member per text, one
// implementation per language. The localization library declares the members with
// their catalogues; engine code that only passes the current texts on (the legend
// lookups) needs no more than this contract.

namespace vdv {

class IAppStrings {
public:
    virtual ~IAppStrings() = default;
};

} // namespace vdv
