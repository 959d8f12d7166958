#pragma once

// A typeface the wheel draws with. The engine side only names it and asks whether it
// has a glyph for a character; a drawing surface knows its own subclass and draws with
// it. `FontData` holds the font file's bytes when the typeface was made from a file
// (a PDF surface embeds them), and is empty for a typeface of the system. A typeface of
// bytes that live as long as the program (a font embedded in it) keeps no copy of them:
// `FontData` copies them while somebody holds the copy (a PDF document being written).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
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

    std::shared_ptr<const std::vector<std::uint8_t>> FontData() const
    {
        if (data_ || vast_.empty()) return data_;
        std::lock_guard slot(kopieSlot_);
        auto kopie = kopie_.lock();
        if (!kopie) {
            kopie = std::make_shared<const std::vector<std::uint8_t>>(vast_.begin(), vast_.end());
            kopie_ = kopie;
        }
        return kopie;
    }

protected:
    explicit WielTypeface(std::shared_ptr<const std::vector<std::uint8_t>> data = nullptr) : data_(std::move(data)) {}
    // Of bytes that outlive every typeface and every copy of its fonts.
    explicit WielTypeface(std::span<const std::uint8_t> vasteData) : vast_(vasteData) {}

private:
    std::shared_ptr<const std::vector<std::uint8_t>> data_;
    std::span<const std::uint8_t> vast_;
    mutable std::mutex kopieSlot_;
    mutable std::weak_ptr<const std::vector<std::uint8_t>> kopie_;
};

} // namespace vdv
