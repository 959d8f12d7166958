#pragma once

// A file's size as the screens show it: the whole number of bytes with the digit grouping of
// the current language's culture and the language's unit ("49.152 B", "49,152 B",
// "49 152 o"). The one place a size in bytes is written (the file dialog's list, the backup
// lists).

#include <QString>
#include <cstdint>

namespace vdv {

class IAppStrings;

QString BytesTekst(std::int64_t bytes, const IAppStrings& teksten);

} // namespace vdv
