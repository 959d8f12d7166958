/*
 * Shapes text with HarfBuzz objects that are built once per font and reused, while each call to
 * Shape gets a buffer of its own. The results are copied into plain structs, so no HarfBuzz type
 * reaches the callers.
 */
#include "pdf/fonts/GlyphShaper.h"

#include <hb.h>

namespace vdv::pdf {

struct GlyphShaper::Impl {
    hb_blob_t* Blob = nullptr;
    hb_face_t* Face = nullptr;
    hb_font_t* Font = nullptr;
    ~Impl()
    {
        hb_font_destroy(Font);
        hb_face_destroy(Face);
        hb_blob_destroy(Blob);
    }
};

GlyphShaper::GlyphShaper(const std::uint8_t* data, std::size_t size, unsigned unitsPerEm)
    : impl_(std::make_unique<Impl>())
{
    // The blob refers to the caller's bytes without copying them, and with no destroy callback it
    // never frees them.
    impl_->Blob = hb_blob_create(reinterpret_cast<const char*>(data), static_cast<unsigned>(size),
                                 HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    impl_->Face = hb_face_create(impl_->Blob, 0);
    impl_->Font = hb_font_create(impl_->Face);
    const int scale = static_cast<int>(unitsPerEm);
    // A scale equal to the units per em makes HarfBuzz report advances and offsets in font units.
    hb_font_set_scale(impl_->Font, scale, scale);
}

// Defined here because destroying the unique_ptr needs the complete Impl.
GlyphShaper::~GlyphShaper() = default;

std::vector<GlyphShaper::Glyph> GlyphShaper::Shape(std::u32string_view context, std::size_t begin, std::size_t length,
                                                   bool rightToLeft) const
{
    hb_buffer_t* buffer = hb_buffer_create();
    // Each code point its own cluster unless a ligature joins them, so that every glyph can be
    // traced to the characters it stands for.
    hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
    // The whole context goes in with the run marked by offset and length, so clusters index the
    // context: an "fi" ligature at 3 and 4 reports 3.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(context.data()),
                        static_cast<int>(context.size()), static_cast<unsigned>(begin), static_cast<int>(length));
    hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    // Fills in only what is unset, here script and language; the direction above stays.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(impl_->Font, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds a glyph index.
        glyphs.push_back({static_cast<std::uint16_t>(infos[i].codepoint), infos[i].cluster, positions[i].x_advance,
                          positions[i].x_offset, positions[i].y_offset});
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

} // namespace vdv::pdf
