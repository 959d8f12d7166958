#pragma once

// Clean-up of free text: one-line display forms and the removal of invisible control
// characters before marked-up text is parsed.

#include <cstddef>
#include <string>
#include <string_view>

namespace vdv {

struct TekstOpmaak {
    // One clean line: every run of white space becomes one blank, leading and trailing
    // blanks go, control and format characters (Cc, Cf) that are not white space are dropped,
    // and the result is cut to `maximumLengte` UTF-16 units.
    static std::string SchoonRegel(std::string_view tekst, std::size_t maximumLengte);

    // The text without control and format characters (Cc, Cf) other than line feed and tab;
    // a carriage return goes too, so "\r\n" becomes "\n".
    static std::string VerwijderStuurtekens(std::string_view tekst);
};

} // namespace vdv
