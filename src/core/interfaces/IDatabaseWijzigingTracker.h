#pragma once

// Whether anything was written to the user database in this run. The flag starts
// false, turns true at the first write and never turns back; implementations read and
// set it atomically. The exit backup is skipped when it is still false.

namespace vdv {

class IDatabaseWijzigingTracker {
public:
    virtual ~IDatabaseWijzigingTracker() = default;

    virtual bool IsGewijzigd() = 0;
    virtual void MarkeerGewijzigd() = 0;
};

} // namespace vdv
