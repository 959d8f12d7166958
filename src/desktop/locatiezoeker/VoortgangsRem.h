#pragma once

// How often a finder's progress reaches the screen: at most once a tenth of a second, and at
// the end of the search. Every report that reaches the screen moves the bar and rewrites the
// status line, which lays out its text again and asks for a frame; a search that reported
// every few places had the interface thread do that hundreds of times a second, and wait
// for the render thread still drawing the frame before.
//
// One per search, made when the search starts and asked on the search's own thread before
// each report. The clock is the steady clock unless a test gives its own.

#include <chrono>
#include <functional>

namespace vdv {

class VoortgangsRem {
public:
    using Klok = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::milliseconds Tussenpoos{100};

    // Counts from now on `klok` (null: the steady clock).
    explicit VoortgangsRem(Klok klok = {});

    // Whether this report goes out: the last of the search always; another once a tenth of
    // a second has passed since the search started or since the report that went out before.
    bool Laat(bool laatste);

private:
    Klok klok_;
    std::chrono::steady_clock::time_point vorige_;
};

} // namespace vdv
