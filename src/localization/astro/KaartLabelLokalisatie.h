#pragma once

// A stored chart label in the current language. A new natal chart is stored with the word
// for it in the language of that moment ("Radix", "Natal"); such a label reads as that word
// in the current language. Any other label is the user's and is shown as stored.

#include <string>
#include <string_view>

namespace vdv {

class KaartLabelLokalisatie {
public:
    KaartLabelLokalisatie() = delete;

    static std::string Vertaal(std::string_view label);
};

} // namespace vdv
