#pragma once

// The in-memory model of PDF objects. Every byte of a file body (apart from the header, the
// cross-reference data and the trailer keywords) comes from the WriteTo of one of these
// objects. Objects are shared through PdfObjectPtr; all kinds but PdfName and
// PdfIndirectReference compare by identity.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

namespace vdv::pdf {

class PdfWriter;
class PdfObject;
using PdfObjectPtr = std::shared_ptr<PdfObject>;

enum class PdfObjectKind {
    Null,
    Boolean,
    Integer,
    Real,
    Name,
    LiteralString,
    HexString,
    Array,
    Dictionary,
    Stream,
    IndirectReference,
    IndirectObject,
};

// Old object number → new object number.
using PdfRenumbering = std::unordered_map<std::int32_t, std::int32_t>;

class PdfObject {
public:
    virtual ~PdfObject() = default;
    PdfObject(const PdfObject&) = delete;
    PdfObject& operator=(const PdfObject&) = delete;

    virtual PdfObjectKind Kind() const noexcept = 0;
    virtual void WriteTo(PdfWriter& writer) const = 0;
    // The object's bytes as text, for diagnostics and tests.
    virtual std::string ToString() const;

    bool IsStream() const noexcept { return Kind() == PdfObjectKind::Stream; }

    // The object with its indirect references renumbered: references in the map get the new
    // number (generation 0), others stay the same object; dictionaries and arrays are new
    // copies; streams stay the same object with their dictionary changed in place.
    static PdfObjectPtr RemapReferences(const PdfObjectPtr& object, const PdfRenumbering& map);

protected:
    PdfObject() = default;
};

} // namespace vdv::pdf
