#pragma once

// The characters that a report left out because no font had them, each once, in the order
// they were met. A screen hands one to the generation of a file and, once it is saved, says
// which characters could not be printed. Safe to fill from the worker and read afterwards.

#include <mutex>
#include <string>
#include <vector>

namespace vdv {

class OntbrekendeTekens {
public:
    void Voeg(char32_t codePunt);
    bool Leeg() const;
    // The characters as UTF-8, separated by single spaces.
    std::string Tekst() const;

private:
    mutable std::mutex slot_;
    std::vector<char32_t> tekens_;
};

} // namespace vdv
