#pragma once

// A typeface the wheel draws with. The engine side only names it and asks whether it
// has a glyph for a character; a drawing surface knows its own subclass and draws with
// it. `FontData` holds the font file's bytes when the typeface was made from a file
// (a PDF surface embeds them), and is empty for a typeface of the system.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vdv {

class WielTypeface {
public:
    virtual ~WielTypeface() = default;

    virtual std::string Familienaam() const = 0;
    virtual int GlyphAantal() const = 0;
    // True when the typeface maps the character to a glyph other than glyph 0.
    virtual bool HeeftGlyph(char32_t teken) const = 0;

    const std::shared_ptr<const std::vector<std::uint8_t>>& FontData() const noexcept { return data_; }

protected:
    explicit WielTypeface(std::shared_ptr<const std::vector<std::uint8_t>> data = nullptr) : data_(std::move(data)) {}

private:
    std::shared_ptr<const std::vector<std::uint8_t>> data_;
};

} // namespace vdv
