// The message of a caught failure and whether it was a stop, for every kind of failure a
// background handler can be given.
#include "core/base/FoutBericht.h"

#include "core/base/Fouten.h"
#include "core/base/IsGeannuleerd.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace vdv {
namespace {

TEST(FoutBerichtTest, EachKindOfFailureGivesItsMessageOrTheTextForAnUnknownOne)
{
    struct Geval {
        const char* Wat;
        std::exception_ptr Fout;
        std::string Bericht;     // with the default text for an unknown failure
        std::string BerichtLeeg; // with an empty one
        bool Geannuleerd;
    };
    const Geval gevallen[] = {
        {"runtime_error", std::make_exception_ptr(std::runtime_error("schijf vol")), "schijf vol", "schijf vol", false},
        {"stop", std::make_exception_ptr(GeannuleerdFout()), "De bewerking is geannuleerd.",
         "De bewerking is geannuleerd.", true},
        {"no std::exception", std::make_exception_ptr(42), "onbekende fout", "", false},
        {"no failure", std::exception_ptr(), "onbekende fout", "", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.Wat);
        EXPECT_EQ(FoutBericht(g.Fout), g.Bericht);
        EXPECT_EQ(FoutBericht(g.Fout, ""), g.BerichtLeeg);
        EXPECT_EQ(IsGeannuleerd(g.Fout), g.Geannuleerd);
    }
}

} // namespace
} // namespace vdv
