#pragma once

// One piece of a note with one combination of the four character styles. The text has
// its escapes resolved; a parsed note never holds a segment with an empty text.

#include <QString>

namespace vdv {

struct NotitieSegment {
    QString Tekst;
    bool Vet = false;
    bool Cursief = false;
    bool Onderstreept = false;
    bool Doorgehaald = false;

    friend bool operator==(const NotitieSegment&, const NotitieSegment&) = default;
};

} // namespace vdv
