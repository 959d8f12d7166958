/*
 * Screens the bytes of a tile, then decodes them. Decodeer repeats the size and signature checks,
 * so it does not depend on MoetTegelAfkeuren having run first.
 */
#include "rendering/wereldkaart/TegelPng.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <cctype>

namespace vdv {

namespace {

constexpr std::array<std::uint8_t, 8> Handtekening{0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};

// Reads four bytes, most significant first: 00 00 01 00 gives 256. The caller must make sure that
// `at + 3` lies within the span.
std::uint32_t BigEndian(std::span<const std::uint8_t> b, std::size_t at)
{
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) |
           std::uint32_t{b[at + 3]};
}

} // namespace

bool TegelPng::IsGeldigePng(std::span<const std::uint8_t> bytes)
{
    return bytes.size() >= Handtekening.size() && std::equal(Handtekening.begin(), Handtekening.end(), bytes.begin());
}

bool TegelPng::MoetTegelAfkeuren(std::optional<std::string_view> contentType, std::span<const std::uint8_t> bytes)
{
    // Without a Content-Type the bytes alone decide. With one, the whole value must match:
    // "IMAGE/PNG" passes, but anything after the type makes the length differ and is rejected.
    if (contentType) {
        constexpr std::string_view png = "image/png";
        const bool gelijk = contentType->size() == png.size() &&
                            std::equal(png.begin(), png.end(), contentType->begin(),
                                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
        if (!gelijk) return true;
    }
    return bytes.size() > MaxBytes || !IsGeldigePng(bytes);
}

std::optional<QImage> TegelPng::Decodeer(std::span<const std::uint8_t> bytes)
{
    // The signature, then the IHDR chunk: length 13, type "IHDR", width and height.
    if (bytes.size() > MaxBytes || bytes.size() < 33 || !IsGeldigePng(bytes)) return std::nullopt;
    if (BigEndian(bytes, 8) != 13 || bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R')
        return std::nullopt;
    // Read before any decoding, so an oversized image is refused cheaply. The values are unsigned,
    // so a huge one cannot pass as negative.
    const auto breedte = BigEndian(bytes, 16), hoogte = BigEndian(bytes, 20);
    if (breedte == 0 || hoogte == 0 || breedte > MaxZijde || hoogte > MaxZijde) return std::nullopt;
    // Wraps the caller's bytes without copying, so they must stay valid until the reading below is
    // done.
    QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lezer(&buffer, "png");
    // Keeps the reader to the PNG format named above instead of guessing from the content.
    lezer.setDecideFormatFromContent(false);
    const QSize grootte = lezer.size();
    if (!grootte.isValid() || grootte.width() > MaxZijde || grootte.height() > MaxZijde) return std::nullopt;
    QImage beeld;
    if (!lezer.read(&beeld) || beeld.isNull()) return std::nullopt;
    // Drawn often, so in the painter's fastest format.
    return beeld.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace vdv
