#pragma once

// The topic of a question by its house and three points of attention for its judgement,
// as Dutch text; the judgement's wording translates them.

#include "core/base/Lijst.h"
#include "core/base/Record.h"

#include <string>

namespace vdv {

class TopicHinter {
public:
    // Equal when the themes are equal and the lists are the same list.
    struct TopicHint {
        std::string Thema;
        Lijst<std::string> Aandachtspunten;
        VDV_RECORD(TopicHint, Thema, Aandachtspunten)
    };

    TopicHinter() = delete;

    // The hint of a house; "Overig" without points outside 1..12. Asking twice for a
    // house gives the same list.
    static TopicHint Hint(int huis);
};

} // namespace vdv
