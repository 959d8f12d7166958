/*
 * Builds JSON text by appending to one string. Each key or value first passes VoorWaarde, which
 * decides on the comma from two pieces of state: a stack with one "still empty" flag per open
 * container, and a flag that a key was just written. Open and Sluit push and pop that stack.
 * Callers must therefore follow each key with one value and close what they open, in order; text
 * goes through SchrijfTekstInhoud for escaping.
 */
#include "core/serialization/JsonSchrijver.h"

#include "core/base/Fouten.h"
#include "core/serialization/DatumTijdTekst.h"
#include "core/serialization/JsonBoom.h"

#include <charconv>
#include <cmath>

namespace vdv {

void JsonSchrijver::VoorWaarde()
{
    // The comma was already placed before the key, so the value after it gets none.
    if (naSleutel_) {
        naSleutel_ = false;
        return;
    }
    if (!leeg_.empty()) {
        // For [1,2] the 1 finds the flag true and only clears it; the 2 finds it false and puts
        // the comma first.
        if (!leeg_.back()) uit_ += ',';
        leeg_.back() = false;
    }
}

void JsonSchrijver::Open(char teken)
{
    // Must come before the push: the comma belongs to the enclosing container, whose flag is still
    // on top of the stack.
    VoorWaarde();
    // leeg_ counts the containers already open, so with 64 open the next one is refused.
    if (static_cast<int>(leeg_.size()) >= json::MaxDiepte) {
        throw FormaatFout("JSON-schrijffout: dieper genest dan " + std::to_string(json::MaxDiepte) + " niveaus");
    }
    uit_ += teken;
    leeg_.push_back(true);
}

void JsonSchrijver::Sluit(char teken)
{
    if (leeg_.empty()) throw OngeldigeBewerkingFout("JsonSchrijver: geen open object of lijst om te sluiten");
    // The parent's flag was cleared when this container opened, so a following sibling gets its
    // comma.
    leeg_.pop_back();
    uit_ += teken;
}

void JsonSchrijver::BeginObject()
{
    Open('{');
}
void JsonSchrijver::EindObject()
{
    Sluit('}');
}
void JsonSchrijver::BeginLijst()
{
    Open('[');
}
void JsonSchrijver::EindLijst()
{
    Sluit(']');
}

void JsonSchrijver::Sleutel(std::string_view sleutel)
{
    VoorWaarde();
    uit_ += '"';
    uit_ += sleutel;
    uit_ += "\":";
    naSleutel_ = true;
}

void JsonSchrijver::TekstSleutel(std::string_view utf8)
{
    VoorWaarde();
    uit_ += '"';
    SchrijfTekstInhoud(uit_, utf8);
    uit_ += "\":";
    naSleutel_ = true;
}

void JsonSchrijver::Null()
{
    VoorWaarde();
    uit_ += "null";
}

void JsonSchrijver::Bool(bool waarde)
{
    VoorWaarde();
    uit_ += waarde ? "true" : "false";
}

void JsonSchrijver::Geheel(std::int64_t waarde)
{
    VoorWaarde();
    uit_ += std::to_string(waarde);
}

namespace {

template <class F> void SchrijfKortste(std::string& uit, F waarde)
{
    // JSON has no form for NaN or infinity. A comma or key may already be in uit_ when this
    // throws, so the text is then incomplete.
    if (!std::isfinite(waarde)) {
        throw FormaatFout("JSON-schrijffout: de waarde " + std::string(std::isnan(waarde) ? "NaN" : "oneindig") +
                          " kan niet als JSON-getal worden geschreven");
    }
    // to_chars without a format gives the shortest text that reads back to the same
    // value, in fixed notation unless the exponent form is shorter: 1, 0.5, 1e+20.
    char buffer[64];
    auto [einde, fout] = std::to_chars(buffer, buffer + sizeof buffer, waarde);
    (void)fout;
    // to_chars writes no terminating zero, so einde marks the end. The longest shortest form of a
    // double takes 24 characters, well within the buffer.
    uit.append(buffer, einde);
}

} // namespace

void JsonSchrijver::Getal(double waarde)
{
    VoorWaarde();
    SchrijfKortste(uit_, waarde);
}

// A separate overload keeps single precision: 0.1f is written as 0.1, where widening it to double
// first would give 0.10000000149011612.
void JsonSchrijver::Getal(float waarde)
{
    VoorWaarde();
    SchrijfKortste(uit_, waarde);
}

void JsonSchrijver::Tekst(std::string_view utf8)
{
    VoorWaarde();
    uit_ += '"';
    SchrijfTekstInhoud(uit_, utf8);
    uit_ += '"';
}

void JsonSchrijver::DatumTijd(DateTime waarde)
{
    VoorWaarde();
    uit_ += '"';
    uit_ += json::DatumTijdNaarTekst(waarde);
    uit_ += '"';
}

namespace {

constexpr char Hex[] = "0123456789ABCDEF";

void SchrijfU(std::string& uit, unsigned eenheid)
{
    uit += "\\u";
    uit += Hex[(eenheid >> 12) & 0xF];
    uit += Hex[(eenheid >> 8) & 0xF];
    uit += Hex[(eenheid >> 4) & 0xF];
    uit += Hex[eenheid & 0xF];
}

// Decodes one UTF-8 sequence at s[i]; returns the code point and advances i. A byte
// that does not start a valid sequence gives U+FFFD and advances by one.
char32_t Decodeer(std::string_view s, std::size_t& i)
{
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int lengte = 0;
    char32_t cp = 0;
    // Smallest code point that needs this length. The bytes C0 AF decode to 0x2F, below 0x80, and
    // are rejected as an overlong form.
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        lengte = 2;
        cp = b0 & 0x1F;
        minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        lengte = 3;
        cp = b0 & 0x0F;
        minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        lengte = 4;
        cp = b0 & 0x07;
        minimum = 0x10000;
    } else {
        ++i;
        return 0xFFFD;
    }
    // A sequence cut off by the end of the text gives one U+FFFD per byte left: E2 82 at the end
    // gives two.
    if (i + static_cast<std::size_t>(lengte) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < lengte; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 starts at 3 and becomes 0xE9.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return 0xFFFD;
    }
    i += static_cast<std::size_t>(lengte);
    return cp;
}

} // namespace

// Escapes one code point at a time and leaves pure ASCII. In the switch, continue moves on to the
// next code point, while break falls through to the range checks below.
void JsonSchrijver::SchrijfTekstInhoud(std::string& uit, std::string_view utf8)
{
    std::size_t i = 0;
    while (i < utf8.size()) {
        const std::size_t begin = i;
        const char32_t cp = Decodeer(utf8, i);
        switch (cp) {
        case U'\\':
            uit += "\\\\";
            continue;
        case U'\b':
            uit += "\\b";
            continue;
        case U'\f':
            uit += "\\f";
            continue;
        case U'\n':
            uit += "\\n";
            continue;
        case U'\r':
            uit += "\\r";
            continue;
        case U'\t':
            uit += "\\t";
            continue;
        case U'"':
        case U'&':
        case U'\'':
        case U'+':
        case U'<':
        case U'>':
        case U'`':
            SchrijfU(uit, static_cast<unsigned>(cp));
            continue;
        default:
            break;
        }
        if (cp < 0x20 || cp >= 0x7F) {
            if (cp >= 0x10000) {
                const char32_t v = cp - 0x10000;
                SchrijfU(uit, static_cast<unsigned>(0xD800 + (v >> 10)));
                SchrijfU(uit, static_cast<unsigned>(0xDC00 + (v & 0x3FF)));
            } else {
                SchrijfU(uit, static_cast<unsigned>(cp));
            }
            continue;
        }
        uit.append(utf8.substr(begin, i - begin));
    }
}

} // namespace vdv
