/*
 * Parses JSON text into a tree and words the errors for it. Both ParseDocument overloads end in
 * Parse, which strips a byte-order mark, guards the depth through a callback and turns the
 * library's exceptions into FormaatFout. Code that reads values from the tree reports through
 * LeesFout, which spells out a JsonPad chain, and names the kind it found with SoortNaam.
 */
#include "core/serialization/JsonBoom.h"

#include "core/base/Fouten.h"

#include <iterator>
#include <vector>

namespace vdv::json {

const JsonPad& JsonPad::Wortel() noexcept
{
    static const JsonPad wortel;
    return wortel;
}

// Follows the parent pointers up to the root and prints the chain in reverse: root, "heersers", 0,
// "naam" gives $.heersers[0].naam. Parents and key texts are referenced, not owned, so they must
// still be alive here.
std::string JsonPad::Tekst() const
{
    std::vector<const JsonPad*> keten;
    for (const JsonPad* p = this; p != nullptr; p = p->ouder_) keten.push_back(p);
    std::string uit = "$";
    for (auto it = keten.rbegin(); it != keten.rend(); ++it) {
        const JsonPad* p = *it;
        if (p->ouder_ == nullptr) continue;
        if (p->isIndex_) {
            uit += '[';
            uit += std::to_string(p->index_);
            uit += ']';
        } else {
            uit += '.';
            uit += p->sleutel_;
        }
    }
    return uit;
}

void LeesFout(const JsonPad& pad, std::string_view reden)
{
    throw FormaatFout("JSON-leesfout bij " + pad.Tekst() + ": " + std::string(reden));
}

namespace {

JsonBoom Parse(std::string_view tekst)
{
    // The parser reports the depth of the enclosing container when a new one opens,
    // so the root object opens at 0 and a container at `depth` is nested depth + 1 deep.
    JsonBoom::parser_callback_t bewaker = [](int diepte, JsonBoom::parse_event_t gebeurtenis, JsonBoom&) {
        // With MaxDiepte 64, the 64th nested container opens at depth 63 and passes; the 65th
        // opens at 64 and is refused.
        if ((gebeurtenis == JsonBoom::parse_event_t::object_start ||
             gebeurtenis == JsonBoom::parse_event_t::array_start) &&
            diepte + 1 > MaxDiepte) {
            throw FormaatFout("JSON-leesfout: het document is dieper genest dan " + std::to_string(MaxDiepte) +
                              " niveaus");
        }
        // Returning false would drop the value from the tree.
        return true;
    };
    static constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (tekst.substr(0, Bom.size()) == Bom) tekst.remove_prefix(Bom.size());
    try {
        return JsonBoom::parse(tekst.begin(), tekst.end(), bewaker, /*allow_exceptions=*/true,
                               /*ignore_comments=*/false);
    } catch (const JsonBoom::exception& fout) {
        throw FormaatFout(std::string("JSON-leesfout: ") + fout.what());
    }
}

} // namespace

JsonBoom ParseDocument(std::string_view tekst)
{
    return Parse(tekst);
}

JsonBoom ParseDocument(std::istream& invoer)
{
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::string tekst((std::istreambuf_iterator<char>(invoer)), std::istreambuf_iterator<char>());
    if (invoer.bad()) throw IoFout("JSON-leesfout: de invoer kon niet worden gelezen");
    return Parse(tekst);
}

std::string_view SoortNaam(const JsonBoom& waarde) noexcept
{
    switch (waarde.type()) {
    case JsonBoom::value_t::null:
        return "null";
    case JsonBoom::value_t::object:
        return "object";
    case JsonBoom::value_t::array:
        return "array";
    case JsonBoom::value_t::string:
        return "tekst";
    case JsonBoom::value_t::boolean:
        return "true/false";
    // The parser stores 5 as unsigned and -5 as signed, so both share one name; 5.0 is a float and
    // falls under "getal".
    case JsonBoom::value_t::number_integer:
    case JsonBoom::value_t::number_unsigned:
        return "geheel getal";
    case JsonBoom::value_t::number_float:
        return "getal";
    default:
        return "onbekende waarde";
    }
}

} // namespace vdv::json
