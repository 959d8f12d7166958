#pragma once

#include <QImage>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vdv {

// What a map tile must be before it is cached or drawn: a PNG (by its Content-Type, when
// the server sends one, and by its signature) of at most 1 MiB that decodes into an image
// of at most 1024 × 1024 pixels. So a captive portal's page, a proxy's error or a
// decompression bomb never reaches a cache.
class TegelPng {
public:
    TegelPng() = delete;

    static constexpr std::size_t MaxBytes = 1024U * 1024U;
    static constexpr int MaxZijde = 1024;

    static bool IsGeldigePng(std::span<const std::uint8_t> bytes);
    // True when the answer must be rejected: a Content-Type other than image/png (any
    // letter case), or bytes without the PNG signature, or more than MaxBytes.
    static bool MoetTegelAfkeuren(std::optional<std::string_view> contentType, std::span<const std::uint8_t> bytes);
    // The decoded tile, or nothing when the bytes are no PNG, declare a size beyond
    // MaxZijde in their header, or fail to decode.
    static std::optional<QImage> Decodeer(std::span<const std::uint8_t> bytes);
};

} // namespace vdv
