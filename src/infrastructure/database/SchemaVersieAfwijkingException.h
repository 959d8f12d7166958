/*
 * Carries the required and the found version as numbers, so a handler need not take them from the
 * message.
 */
#pragma once

// A connection found another schema version than the schema guard requires.

#include "core/base/Fouten.h"

#include <cstdint>
#include <exception>
#include <string>

namespace vdv {

class SchemaVersieAfwijkingException : public OngeldigeBewerkingFout {
public:
    // The required version comes first, though the text names the found one first: (21, 22) reads
    // "heeft schema 22, vereist is 21".
    SchemaVersieAfwijkingException(std::int64_t vereist, std::int64_t gevonden)
        : OngeldigeBewerkingFout("De database heeft schema " + std::to_string(gevonden) + ", vereist is " +
                                 std::to_string(vereist) + ": de verbinding wordt niet gebruikt."),
          vereist_(vereist), gevonden_(gevonden)
    {
    }
    SchemaVersieAfwijkingException() : OngeldigeBewerkingFout("De schemaversie van de database wijkt af.") {}
    explicit SchemaVersieAfwijkingException(const std::string& bericht) : OngeldigeBewerkingFout(bericht) {}
    SchemaVersieAfwijkingException(const std::string& bericht, std::exception_ptr binnen)
        : OngeldigeBewerkingFout(bericht), binnen_(std::move(binnen))
    {
    }

    std::int64_t Vereist() const noexcept { return vereist_; }
    std::int64_t Gevonden() const noexcept { return gevonden_; }
    const std::exception_ptr& Binnen() const noexcept { return binnen_; }

private:
    // Both versions stay 0 with the text-only constructors, so 0 does not prove that a version was
    // read.
    std::int64_t vereist_ = 0;
    std::int64_t gevonden_ = 0;
    // Null unless the constructor with `binnen` was given one; test it before rethrowing.
    std::exception_ptr binnen_;
};

} // namespace vdv
