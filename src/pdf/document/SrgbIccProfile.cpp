/*
 * Assembles an ICC profile in memory: a 128-byte header, a tag table and the tag data. The element
 * functions each build one tag's data in a writer of their own; Build works out where each will
 * land, writes header and table, and then appends the data in the same order. Numbers are stored
 * high byte first, as ICC requires. The result depends on no input or clock, which is why one
 * shared copy serves all callers.
 */
#include "pdf/document/SrgbIccProfile.h"

#include <array>
#include <cmath>

namespace vdv::pdf {

using ProfileWriter = SrgbIccProfile::ProfileWriter;

void ProfileWriter::WriteUInt16(std::uint16_t value)
{
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    bytes_.push_back(static_cast<std::uint8_t>(value));
}

void ProfileWriter::WriteUInt32(std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(value >> shift));
}

void ProfileWriter::WriteSignature(std::string_view text)
{
    for (std::size_t i = 0; i < 4; ++i) {
        bytes_.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : static_cast<std::uint8_t>(' '));
    }
}

// Signed fixed point with 16 fraction bits: 0.9642 becomes 63190, or 0x0000F6D6. The step through
// a signed integer gives negative values their two's complement form; the value must lie from
// -32768 to just under 32768.
void ProfileWriter::WriteS15Fixed16(double value)
{
    WriteUInt32(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::nearbyint(value * 65536.0))));
}

// Padding is counted from the start of the buffer, so this aligns correctly only in the writer
// that holds the whole profile.
void ProfileWriter::WriteElement(PdfByteSpan element)
{
    WriteBytes(element);
    while (bytes_.size() % 4 != 0) bytes_.push_back(0);
}

namespace {

PdfBytes XyzElement(double x, double y, double z)
{
    ProfileWriter w;
    w.WriteSignature("XYZ ");
    w.WriteZeros(4);
    w.WriteS15Fixed16(x);
    w.WriteS15Fixed16(y);
    w.WriteS15Fixed16(z);
    return std::move(w.Bytes());
}

// A table of 256 samples that maps an encoded sRGB value to linear light, scaled to 0..65535.
// Sample 10 is 0.0392, still on the straight part, and gives 199; from sample 11 on the power
// curve applies.
PdfBytes CurveElement()
{
    ProfileWriter w;
    w.WriteSignature("curv");
    w.WriteZeros(4);
    w.WriteUInt32(256);
    for (int i = 0; i < 256; ++i) {
        const double v = i / 255.0;
        double linear = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        linear = std::fmin(1.0, std::fmax(0.0, linear));
        w.WriteUInt16(static_cast<std::uint16_t>(std::nearbyint(linear * 65535.0)));
    }
    return std::move(w.Bytes());
}

PdfBytes TextElement(std::string_view text)
{
    ProfileWriter w;
    w.WriteSignature("text");
    w.WriteZeros(4);
    w.WriteBytes(PdfByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    w.WriteZeros(1);
    return std::move(w.Bytes());
}

PdfBytes DescriptionElement(std::string_view text)
{
    ProfileWriter w;
    w.WriteSignature("desc");
    w.WriteZeros(4);
    // The count includes the terminating zero: 17 characters are stored as 18.
    w.WriteUInt32(static_cast<std::uint32_t>(text.size() + 1));
    w.WriteBytes(PdfByteSpan(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    w.WriteZeros(1);
    w.WriteZeros(78); // empty Unicode and ScriptCode descriptions
    return std::move(w.Bytes());
}

} // namespace

PdfBytes SrgbIccProfile::Build()
{
    // Position links this array to the tag names below: an element moved in one must be moved in
    // the other. The three colour channels share the same curve data, stored three times.
    const PdfBytes curve = CurveElement();
    const std::array<PdfBytes, 9> elements = {TextElement("No copyright; sRGB profile of the Vededuvezi PDF library"),
                                              DescriptionElement("sRGB IEC61966-2.1"),
                                              XyzElement(0.9642, 1, 0.8249),
                                              XyzElement(0.4361, 0.2225, 0.0139),
                                              XyzElement(0.3851, 0.7169, 0.0971),
                                              XyzElement(0.1431, 0.0606, 0.7139),
                                              curve,
                                              curve,
                                              curve};
    constexpr std::array<std::string_view, 9> kTags = {"cprt", "desc", "wtpt", "rXYZ", "gXYZ",
                                                       "bXYZ", "rTRC", "gTRC", "bTRC"};
    std::array<std::uint32_t, 9> offsets{};
    // Header, tag count and nine table entries of 12 bytes: the data starts at byte 240.
    std::uint32_t offset = 128 + 4 + 9 * 12;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        offsets[i] = offset;
        // Must round up just as WriteElement pads, or the table would point to the wrong bytes.
        // The first element has 65 bytes and takes 68, so the second starts at 308.
        offset += static_cast<std::uint32_t>((elements[i].size() + 3) / 4 * 4);
    }

    // The fields from here to the 44 zero bytes have to add up to exactly 128 bytes, since the
    // offsets above count on it.
    ProfileWriter w;
    w.WriteUInt32(0); // size, set at the end
    w.WriteSignature("    ");
    const std::uint8_t version[] = {0x02, 0x10, 0x00, 0x00};
    w.WriteBytes(version);
    w.WriteSignature("mntr");
    w.WriteSignature("RGB ");
    w.WriteSignature("XYZ ");
    for (const std::uint16_t part : {2026, 1, 1, 0, 0, 0}) w.WriteUInt16(part);
    w.WriteSignature("acsp");
    w.WriteSignature("    ");
    w.WriteUInt32(0);
    w.WriteSignature("    ");
    w.WriteSignature("    ");
    w.WriteZeros(8);
    w.WriteUInt32(0);
    w.WriteS15Fixed16(0.9642);
    w.WriteS15Fixed16(1);
    w.WriteS15Fixed16(0.8249);
    w.WriteSignature("PRVK");
    w.WriteZeros(44);
    w.WriteUInt32(9);
    for (std::size_t i = 0; i < elements.size(); ++i) {
        w.WriteSignature(kTags[i]);
        w.WriteUInt32(offsets[i]);
        // The table gets the true size, without the padding.
        w.WriteUInt32(static_cast<std::uint32_t>(elements[i].size()));
    }
    for (const auto& element : elements) w.WriteElement(element);
    PdfBytes bytes = std::move(w.Bytes());
    // The total is known only now, so it replaces the four zero bytes at the start, high byte
    // first.
    const auto size = static_cast<std::uint32_t>(bytes.size());
    for (int i = 0; i < 4; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(size >> (24 - 8 * i));
    return bytes;
}

const PdfBytes& SrgbIccProfile::Bytes()
{
    // C++ initialises a local static once, on the first call, even when several threads arrive
    // together. Build itself makes a new copy each time.
    static const PdfBytes bytes = Build();
    return bytes;
}

} // namespace vdv::pdf
