/*
 * Writes the XMP packet as text, piece by piece, and returns its bytes. Build opens one
 * rdf:Description, declares the namespaces it will need, and adds a property for each text that is
 * set. Every caller-supplied text passes through Escape first, so it cannot break the XML. The
 * trimming helper is shared with the structure tree code.
 */
#include "pdf/document/XmpMetadata.h"

namespace vdv::pdf {

// The result is a view into the argument and must not outlive it. Only ASCII white space is
// removed; a text of nothing else gives an empty view.
std::string_view TrimWhiteSpace(std::string_view text) noexcept
{
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

std::string XmpMetadata::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // XML 1.0 does not allow these characters even as references, so they are dropped. The
        // unsigned byte matters: where char is signed, UTF-8 bytes from 0x80 up would be negative
        // and be dropped as well.
        if (byte < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
        switch (c) {
        // Each input character is handled once, so the ampersand of an added entity is not escaped
        // again: "A<B" becomes "A&lt;B".
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return out;
}

PdfBytes XmpMetadata::Build(const PdfDocumentInfo& info, PdfConformance conformance, const PdfDateTimeOffset& timestamp,
                            const std::optional<std::string>& language)
{
    // An empty text counts as not set, but one of spaces is still written.
    const auto set = [](const std::optional<std::string>& text) { return text && !text->empty(); };
    const bool isUa = conformance == PdfConformance::PdfUA1;
    // Any level other than none and PDF/UA-1 is treated as PDF/A, so a new level added to the
    // enumeration would land here.
    const bool isA = conformance != PdfConformance::None && !isUa;
    std::string x;
    // The escaped bytes are U+FEFF in UTF-8, the XMP marker for the packet's encoding. It belongs
    // inside the attribute and is no byte-order mark of the stream.
    x += "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n";
    x += "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n";
    x += "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n";
    x += "  <rdf:Description rdf:about=\"\"\n";
    x += "    xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n";
    x += "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\"\n";
    x += "    xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\"";
    // Declared under the same condition as the property that uses the prefix further down; an
    // undeclared prefix would make the XML invalid.
    if (isUa) x += "\n    xmlns:pdfuaid=\"http://www.aiim.org/pdfua/ns/id/\"";
    if (isA) x += "\n    xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\"";
    x += ">\n";
    if (set(info.Title)) {
        x += "    <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">" + Escape(*info.Title) +
             "</rdf:li></rdf:Alt></dc:title>\n";
    }
    if (set(info.Author))
        x += "    <dc:creator><rdf:Seq><rdf:li>" + Escape(*info.Author) + "</rdf:li></rdf:Seq></dc:creator>\n";
    if (set(info.Subject)) {
        x += "    <dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">" + Escape(*info.Subject) +
             "</rdf:li></rdf:Alt></dc:description>\n";
    }
    if (language && !TrimWhiteSpace(*language).empty()) {
        x += "    <dc:language><rdf:Bag><rdf:li>" + Escape(*language) + "</rdf:li></rdf:Bag></dc:language>\n";
    }
    if (set(info.Creator)) x += "    <xmp:CreatorTool>" + Escape(*info.Creator) + "</xmp:CreatorTool>\n";
    // One text for both dates, so creation and modification always agree.
    const std::string date = timestamp.ToXmpText();
    x += "    <xmp:CreateDate>" + date + "</xmp:CreateDate>\n";
    x += "    <xmp:ModifyDate>" + date + "</xmp:ModifyDate>\n";
    // Written in every packet, with the default when the producer is missing or empty.
    x += "    <pdf:Producer>" + Escape(set(info.Producer) ? *info.Producer : std::string(kDefaultProducer)) +
         "</pdf:Producer>\n";
    if (set(info.Keywords)) x += "    <pdf:Keywords>" + Escape(*info.Keywords) + "</pdf:Keywords>\n";
    if (isA) {
        // B is the fallback for each PDF/A level that is neither U nor A.
        const char* letter = conformance == PdfConformance::PdfA2U   ? "U"
                             : conformance == PdfConformance::PdfA2A ? "A"
                                                                     : "B";
        x += "    <pdfaid:part>2</pdfaid:part>\n";
        x += std::string("    <pdfaid:conformance>") + letter + "</pdfaid:conformance>\n";
    }
    if (isUa) x += "    <pdfuaid:part>1</pdfuaid:part>\n";
    // The "r" marks the packet as read-only: it has no padding for editing in place.
    x += "  </rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"r\"?>";
    return BytesOf(x);
}

} // namespace vdv::pdf
