#pragma once

// The XMP metadata packet of a document: the information texts, the time stamp and, for a
// conformance level, the PDF/A-2 or PDF/UA-1 identification.

#include "pdf/core/PdfBytes.h"
#include "pdf/document/PdfConformance.h"
#include "pdf/document/PdfDateTimeOffset.h"
#include "pdf/document/PdfDocumentInfo.h"

#include <optional>
#include <string>
#include <string_view>

namespace vdv::pdf {

class XmpMetadata {
public:
    // The packet as UTF-8 bytes (no byte-order mark in front).
    static PdfBytes Build(const PdfDocumentInfo& info, PdfConformance conformance, const PdfDateTimeOffset& timestamp,
                          const std::optional<std::string>& language);
    // Control characters other than TAB, LF and CR dropped; & < > and " replaced by entities.
    static std::string Escape(std::string_view text);
};

// The producer named when the caller sets none.
inline constexpr std::string_view kDefaultProducer = "ParvekPdf";

// Leading and trailing white space removed.
std::string_view TrimWhiteSpace(std::string_view text) noexcept;

} // namespace vdv::pdf
