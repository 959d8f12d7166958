/*
 * Collects code points under a mutex that every method takes, skipping one already there, and
 * joins them into one string on request.
 */
#include "desktop/export/OntbrekendeTekens.h"

#include "core/text/Utf8.h"

#include <algorithm>

namespace vdv {

void OntbrekendeTekens::Voeg(char32_t codePunt)
{
    const std::lock_guard slot(slot_);
    // The linear search keeps the order of first meeting, which a sorted set would lose.
    if (std::find(tekens_.begin(), tekens_.end(), codePunt) == tekens_.end()) tekens_.push_back(codePunt);
}

bool OntbrekendeTekens::Leeg() const
{
    const std::lock_guard slot(slot_);
    return tekens_.empty();
}

std::string OntbrekendeTekens::Tekst() const
{
    const std::lock_guard slot(slot_);
    std::string tekst;
    for (const char32_t c : tekens_) {
        if (!tekst.empty()) tekst += ' ';
        VoegUtf8Toe(tekst, c);
    }
    return tekst;
}

} // namespace vdv
