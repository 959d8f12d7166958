#pragma once

// The in-memory JSON tree of the contract: an nlohmann ordered_json, so members keep
// the order in which they were read or written. Parsing is strict: no comments, no
// trailing commas, valid UTF-8 only, at most 64 levels of nesting; a leading UTF-8
// byte-order mark is accepted. Every failure is a FormaatFout naming the place.

#include <cstddef>
#include <istream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vdv {

using JsonBoom = nlohmann::ordered_json;

namespace json {

// Deepest nesting of objects and arrays that is read or written.
inline constexpr int MaxDiepte = 64;

// The place of a value in a document, for error messages: $.heersers.aangepastePresets[0].naam.
// A chain of stack frames; nothing is allocated until an error is reported.
class JsonPad {
public:
    static const JsonPad& Wortel() noexcept;
    JsonPad(const JsonPad& ouder, std::string_view sleutel) noexcept : ouder_(&ouder), sleutel_(sleutel) {}
    JsonPad(const JsonPad& ouder, std::size_t index) noexcept : ouder_(&ouder), index_(index), isIndex_(true) {}

    std::string Tekst() const;

private:
    JsonPad() noexcept = default;
    const JsonPad* ouder_ = nullptr;
    std::string_view sleutel_;
    std::size_t index_ = 0;
    bool isIndex_ = false;
};

// Throws FormaatFout("JSON-leesfout bij <pad>: <reden>").
[[noreturn]] void LeesFout(const JsonPad& pad, std::string_view reden);

// Parses a whole document.
JsonBoom ParseDocument(std::string_view tekst);
JsonBoom ParseDocument(std::istream& invoer);

// The JSON kind of a value in words, for messages ("tekst", "getal", "object", ...).
std::string_view SoortNaam(const JsonBoom& waarde) noexcept;

} // namespace json
} // namespace vdv
