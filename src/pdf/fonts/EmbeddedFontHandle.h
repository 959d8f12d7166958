#pragma once

// What PdfDocument::EmbedFont hands out for a font file; callers reach the font's glyph
// lookup and measuring through Embedder, and register the handle for each page that uses it
// (PdfDocument::AddPageFont).

#include "pdf/fonts/TrueTypeFontEmbedder.h"

#include <memory>
#include <string>

namespace vdv::pdf {

class EmbeddedFontHandle {
public:
    explicit EmbeddedFontHandle(std::shared_ptr<TrueTypeFontEmbedder> embedder) : embedder_(std::move(embedder)) {}

    TrueTypeFontEmbedder& Embedder() const noexcept { return *embedder_; }
    const std::string& ResourceName() const noexcept { return embedder_->ResourceName(); }

private:
    std::shared_ptr<TrueTypeFontEmbedder> embedder_;
};

using EmbeddedFontHandlePtr = std::shared_ptr<EmbeddedFontHandle>;

} // namespace vdv::pdf
