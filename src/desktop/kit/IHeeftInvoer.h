#pragma once

// A screen that can hold what the user typed (an entry form, the notes editor): the main
// window asks before any way out replaces it (a chart chosen in the side bar, Back, a menu
// or tool-bar screen, a new form, closing the window), so typed data is not lost to a stray
// press. A screen without typed data leaves without a question.

namespace vdv {

class IHeeftInvoer {
public:
    virtual ~IHeeftInvoer() = default;
    virtual bool HeeftIngevoerdeGegevens() const = 0;
};

} // namespace vdv
