/*
 * Gives the printed form as a string, through the stream operator.
 */
#include "core/kaarttijd/KaartTijd.h"

#include <sstream>

namespace vdv {

std::string KaartTijd::ToString() const
{
    std::ostringstream os;
    os << *this;
    return os.str();
}

} // namespace vdv
