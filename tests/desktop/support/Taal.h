#pragma once

// The interface language for one test; Dutch again afterwards.

#include "localization/LocalizationService.h"

namespace vdv::test {

class Taal {
public:
    explicit Taal(const char* code = "nl") { LocalizationService::Instance().SetLanguage(code); }
    ~Taal() { LocalizationService::Instance().SetLanguage("nl"); }
    Taal(const Taal&) = delete;
    Taal& operator=(const Taal&) = delete;
};

} // namespace vdv::test
