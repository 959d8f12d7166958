/*
 * Answers a calling-code query from a constant table built into the program, so a lookup reads no
 * file and allocates nothing. The table is kept in code order, a compile-time check guards that
 * order, and Van relies on it for a binary search. To add a country, put its row in its
 * alphabetical place.
 */
#include "core/places/TelefoonLandnummers.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vdv {

namespace {

// Sorted by country code.
constexpr std::pair<std::string_view, std::string_view> nummers[] = {
    {"AD", "376"}, {"AE", "971"}, {"AF", "93"},  {"AG", "1"},   {"AL", "355"}, {"AM", "374"}, {"AR", "54"},
    {"AT", "43"},  {"AU", "61"},  {"AW", "297"}, {"AZ", "994"}, {"BA", "387"}, {"BD", "880"}, {"BE", "32"},
    {"BF", "226"}, {"BG", "359"}, {"BH", "973"}, {"BJ", "229"}, {"BO", "591"}, {"BR", "55"},  {"BT", "975"},
    {"BW", "267"}, {"BY", "375"}, {"CA", "1"},   {"CD", "243"}, {"CG", "242"}, {"CH", "41"},  {"CI", "225"},
    {"CL", "56"},  {"CM", "237"}, {"CN", "86"},  {"CO", "57"},  {"CR", "506"}, {"CU", "53"},  {"CW", "599"},
    {"CY", "357"}, {"CZ", "420"}, {"DE", "49"},  {"DJ", "253"}, {"DK", "45"},  {"DO", "1"},   {"DZ", "213"},
    {"EC", "593"}, {"EE", "372"}, {"EG", "20"},  {"ER", "291"}, {"ES", "34"},  {"ET", "251"}, {"FI", "358"},
    {"FJ", "679"}, {"FO", "298"}, {"FR", "33"},  {"GA", "241"}, {"GB", "44"},  {"GE", "995"}, {"GF", "594"},
    {"GH", "233"}, {"GL", "299"}, {"GP", "590"}, {"GR", "30"},  {"GT", "502"}, {"HK", "852"}, {"HN", "504"},
    {"HR", "385"}, {"HT", "509"}, {"HU", "36"},  {"ID", "62"},  {"IE", "353"}, {"IL", "972"}, {"IN", "91"},
    {"IQ", "964"}, {"IR", "98"},  {"IS", "354"}, {"IT", "39"},  {"JO", "962"}, {"JP", "81"},  {"KE", "254"},
    {"KG", "996"}, {"KH", "855"}, {"KR", "82"},  {"KW", "965"}, {"KZ", "7"},   {"LA", "856"}, {"LB", "961"},
    {"LI", "423"}, {"LK", "94"},  {"LT", "370"}, {"LU", "352"}, {"LV", "371"}, {"LY", "218"}, {"MA", "212"},
    {"MC", "377"}, {"ME", "382"}, {"MG", "261"}, {"MK", "389"}, {"ML", "223"}, {"MM", "95"},  {"MN", "976"},
    {"MQ", "596"}, {"MT", "356"}, {"MU", "230"}, {"MV", "960"}, {"MX", "52"},  {"MY", "60"},  {"NA", "264"},
    {"NC", "687"}, {"NE", "227"}, {"NG", "234"}, {"NI", "505"}, {"NL", "31"},  {"NO", "47"},  {"NP", "977"},
    {"NU", "683"}, {"NZ", "64"},  {"OM", "968"}, {"PA", "507"}, {"PE", "51"},  {"PF", "689"}, {"PG", "675"},
    {"PH", "63"},  {"PK", "92"},  {"PL", "48"},  {"PR", "1"},   {"PT", "351"}, {"PY", "595"}, {"QA", "974"},
    {"RE", "262"}, {"RO", "40"},  {"RS", "381"}, {"RU", "7"},   {"RW", "250"}, {"SA", "966"}, {"SC", "248"},
    {"SD", "249"}, {"SE", "46"},  {"SG", "65"},  {"SI", "386"}, {"SK", "421"}, {"SM", "378"}, {"SN", "221"},
    {"SO", "252"}, {"SR", "597"}, {"SS", "211"}, {"SV", "503"}, {"SY", "963"}, {"TG", "228"}, {"TH", "66"},
    {"TJ", "992"}, {"TM", "993"}, {"TN", "216"}, {"TO", "676"}, {"TR", "90"},  {"TW", "886"}, {"TZ", "255"},
    {"UA", "380"}, {"UG", "256"}, {"US", "1"},   {"UY", "598"}, {"UZ", "998"}, {"VE", "58"},  {"VN", "84"},
    {"VU", "678"}, {"WS", "685"}, {"YE", "967"}, {"ZA", "27"},  {"ZM", "260"}, {"ZW", "263"},
};

// The binary search in Van gives wrong answers on an unsorted table, so a misplaced row stops the
// build instead of making some countries unfindable at run time. Two rows with the same code would
// pass this check, since neither sorts before the other; Van would then return the first.
static_assert(std::is_sorted(std::begin(nummers), std::end(nummers),
                             [](const auto& a, const auto& b) { return a.first < b.first; }));

} // namespace

// The match is exact and case-sensitive: "nl" or " NL" finds nothing, so the caller supplies the
// code trimmed and in upper case.
std::optional<std::string_view> TelefoonLandnummers::Van(std::string_view land)
{
    // Finds the first row whose code is not less than the one asked for, which need not be a
    // match: "GG" stops at the row of "GH".
    const auto* it = std::lower_bound(std::begin(nummers), std::end(nummers), land,
                                      [](const auto& rij, std::string_view code) { return rij.first < code; });
    // The end test comes first because a code sorting after "ZW" leaves no row to read. The
    // comparison then turns a near miss into none; an empty code stops at "AD" and is rejected
    // here too.
    if (it == std::end(nummers) || it->first != land) return std::nullopt;
    // The view points into a string literal, so it stays valid for the whole run and the caller
    // need not copy it.
    return it->second;
}

} // namespace vdv
