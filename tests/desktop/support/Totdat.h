#pragma once

// Handles the user-interface thread's events until the condition holds, for at most ten
// seconds: for a test whose other threads post their work to it. False when the time ran out.

#include <QCoreApplication>
#include <chrono>

namespace vdv::testhulp {

template <class F> bool Totdat(F voorwaarde)
{
    const auto einde = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!voorwaarde()) {
        if (std::chrono::steady_clock::now() > einde) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

} // namespace vdv::testhulp
