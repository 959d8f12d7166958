#pragma once

// A screen whose title the main window shows while it is the current screen.

#include <QString>

namespace vdv {

class IHeeftSchermTitel {
public:
    virtual ~IHeeftSchermTitel() = default;
    virtual QString SchermTitel() const = 0;
};

} // namespace vdv
