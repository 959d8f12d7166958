#pragma once

// A standard font as a page resource: the name pages use for it ("F1", "F2", …) and the font.

#include "pdf/core/PdfDictionary.h"
#include "pdf/fonts/Standard14.h"

#include <array>
#include <memory>
#include <string>

namespace vdv::pdf {

class PdfFontResource {
public:
    PdfFontResource(std::string name, Standard14 font) : name_(std::move(name)), font_(font) {}

    const std::string& Name() const noexcept { return name_; }
    Standard14 Font() const noexcept { return font_; }

    static constexpr const std::array<std::string_view, 14>& BaseFontNames = kStandard14BaseFontNames;

    // /Type /Font /Subtype /Type1 /BaseFont, and /Encoding /WinAnsiEncoding except for Symbol
    // and ZapfDingbats, which keep their built-in encodings.
    PdfDictionaryPtr ToFontDictionary() const;

private:
    std::string name_;
    Standard14 font_;
};

using PdfFontResourcePtr = std::shared_ptr<const PdfFontResource>;

} // namespace vdv::pdf
