#pragma once

// Writes compact JSON text: no indentation, no line breaks, no blank after ':' or ','.
// Numbers in their shortest round-trip form (an integral double without ".0", a
// single-precision value from its own float value), text with the escaping the
// settings file has always had (see SchrijfTekst), dates in ISO 8601 by their kind.
//
// The writer checks the structure it is asked to produce only as far as commas and
// nesting depth go; it fails with FormaatFout on a non-finite number and on nesting
// deeper than json::MaxDiepte.

#include "core/time/DateTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class JsonSchrijver {
public:
    void BeginObject();
    void EindObject();
    void BeginLijst();
    void EindLijst();

    // A member key inside an object; member keys are plain ASCII and written as they are.
    void Sleutel(std::string_view sleutel);
    // A dictionary key: any text, escaped like a text value.
    void TekstSleutel(std::string_view utf8);

    void Null();
    void Bool(bool waarde);
    void Geheel(std::int64_t waarde);
    void Getal(double waarde);
    void Getal(float waarde);
    void Tekst(std::string_view utf8);
    void DatumTijd(DateTime waarde);

    const std::string& Resultaat() const noexcept { return uit_; }
    std::string NeemResultaat() noexcept { return std::move(uit_); }

    // The escaped form of a text, without the surrounding quotes.
    static void SchrijfTekstInhoud(std::string& uit, std::string_view utf8);

private:
    void VoorWaarde();
    void Open(char teken);
    void Sluit(char teken);

    std::string uit_;
    // Per open container: true while nothing has been written into it.
    std::vector<bool> leeg_;
    bool naSleutel_ = false;
};

} // namespace vdv
