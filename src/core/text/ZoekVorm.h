#pragma once

// The form in which texts are sorted and searched: accents and case do not count. The text
// is decomposed (form D), every non-spacing mark dropped, every character lower-cased by the
// culture-independent rules, and the result composed again (form C): "Essentiële" and
// "ESSENTIELE" both become "essentiele", "Übertragung" "ubertragung". Characters without a
// decomposition ("œ", "ß") stay themselves apart from case.

#include <string>
#include <string_view>

namespace vdv {

std::string ZoekVorm(std::string_view tekst);

} // namespace vdv
