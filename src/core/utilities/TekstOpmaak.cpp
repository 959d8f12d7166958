#include "core/utilities/TekstOpmaak.h"

#include "core/text/Unicode.h"
#include "core/text/Utf8.h"

namespace vdv {

namespace {

bool IsStuurOfOpmaakTeken(char32_t c) noexcept
{
    const auto categorie = AlgemeneCategorie(c);
    return categorie == UnicodeCategory::Control || categorie == UnicodeCategory::Format;
}

} // namespace

std::string TekstOpmaak::SchoonRegel(std::string_view tekst, std::size_t maximumLengte)
{
    std::string uit;
    uit.reserve(tekst.size());
    bool inWitruimte = false;
    std::size_t pos = 0;
    while (pos < tekst.size()) {
        const char32_t c = DecodeerVolgende(tekst, pos);
        if (IsWhiteSpace(c)) {
            inWitruimte = true;
            continue;
        }
        // Dropped without ending a run: "a \u200B b" still has one blank.
        if (IsStuurOfOpmaakTeken(c)) continue;
        if (inWitruimte && !uit.empty()) uit += ' ';
        inWitruimte = false;
        VoegUtf8Toe(uit, c);
    }
    // Trailing white space was never written, so there are no trailing blanks to remove.
    if (Utf16Lengte(uit) > maximumLengte) return Utf16Begin(uit, maximumLengte);
    return uit;
}

std::string TekstOpmaak::VerwijderStuurtekens(std::string_view tekst)
{
    std::string uit;
    uit.reserve(tekst.size());
    std::size_t pos = 0;
    while (pos < tekst.size()) {
        const char32_t c = DecodeerVolgende(tekst, pos);
        if (c != U'\n' && c != U'\t' && IsStuurOfOpmaakTeken(c)) continue;
        VoegUtf8Toe(uit, c);
    }
    return uit;
}

} // namespace vdv
