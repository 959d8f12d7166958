#pragma once

// An entry form that can hold what the user typed: the main window asks before a new form
// takes its place, so typed data is not lost to a stray press.

namespace vdv {

class IHeeftInvoer {
public:
    virtual ~IHeeftInvoer() = default;
    virtual bool HeeftIngevoerdeGegevens() const = 0;
};

} // namespace vdv
