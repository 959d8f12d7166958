#pragma once

// Hands out object numbers (1, 2, … without gaps, generation 0), holds the value of each
// numbered object and writes them all as indirect objects in number order.

#include "pdf/core/PdfIndirectReference.h"
#include "pdf/core/PdfObject.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vdv::pdf {

class CrossReferenceBuilder;
class CrossReferenceStreamBuilder;
class PdfWriter;

// Called with an object number before that object is written; the action it returns (if
// any) runs right after the object and its trailing LF.
using ObjectHook = std::function<std::function<void()>(std::int32_t number)>;

class PdfObjectRegistry {
public:
    PdfReference Reserve();
    // A reference outside 1 … Count is an out-of-range error naming "reference".
    void Assign(const PdfReference& reference, PdfObjectPtr value);
    // Reserve and assign in one step.
    PdfReference Register(PdfObjectPtr value);

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(slots_.size()); }
    // The value of a numbered object, or null while it is unassigned.
    const PdfObjectPtr& ValueOf(std::int32_t number) const { return slots_.at(static_cast<std::size_t>(number - 1)); }

    // Calls `visit(object, number)` in ascending number order; an empty slot is an
    // invalid-operation error after the objects before it were visited.
    void ForEachEntry(const std::function<void(const PdfObjectPtr&, std::int32_t)>& visit) const;

    void WriteAll(PdfWriter& writer, CrossReferenceBuilder& xref, const ObjectHook& hook = {}) const;

    // The body of a file with object streams: streams as indirect objects, every other object
    // packed into object streams (a new one for every 65,536 objects, since an object's index
    // in its stream is a 16-bit field). The first object stream takes `objStmNumber`, later
    // ones the numbers after `xrefNumber`.
    CrossReferenceStreamBuilder WriteWithObjectStreams(PdfWriter& writer, std::int32_t objStmNumber,
                                                       std::int32_t xrefNumber) const;

    // "n 0 obj" LF value LF "endobj" LF.
    static void WriteIndirect(PdfWriter& writer, std::int32_t number, const PdfObject& value);
    static std::string UnassignedMessage(std::int32_t number);

private:
    std::vector<PdfObjectPtr> slots_;
};

} // namespace vdv::pdf
