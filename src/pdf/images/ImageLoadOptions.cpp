/*
 * Renders load options as one line of text, finding the names by linear search in the enum name
 * tables and falling back to the number for unlisted values.
 */
#include "pdf/images/ImageLoadOptions.h"

namespace vdv::pdf {

namespace {

template <typename Table, typename Enum> std::string NameOf(const Table& table, Enum value)
{
    for (const auto& [v, name] : table) {
        if (v == value) return std::string(name);
    }
    return std::to_string(static_cast<int>(value));
}

} // namespace

std::string ImageLoadOptions::ToString() const
{
    return "ImageLoadOptions { BitDepth = " + NameOf(kImageBitDepthNames, BitDepth) +
           ", DecodeMode = " + NameOf(kImageDecodeModeNames, DecodeMode) + " }";
}

} // namespace vdv::pdf
