#pragma once

// What AchtergrondTaak and AchtergrondStappen share: their work as one shape (it runs on a
// worker and returns the step that continues on the user-interface thread), and running it
// with its errors handed on.

#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <stop_token>

namespace vdv::achtergrond {

using Stap = std::function<void()>;
using Werk = std::function<Stap(std::stop_token)>;
using Fout = std::function<void(std::exception_ptr)>;

// Work with a result: the step hands the result to `klaar`.
template <class T> Werk MetUitslag(std::function<T(std::stop_token)> werk, std::function<void(T)> klaar)
{
    return [werk = std::move(werk), klaar = std::move(klaar)](std::stop_token ct) -> Stap {
        auto uitslag = std::make_shared<T>(werk(ct));
        return [uitslag, klaar] {
            if (klaar) klaar(std::move(*uitslag));
        };
    };
}

// Work without a result: the step is `klaar`.
Werk ZonderUitslag(std::function<void(std::stop_token)> werk, Stap klaar);

// Runs the work and gives `lever` the step it returned. What the work throws becomes a step
// that passes it to `fout`; without `fout` the error is written down as
// "UnobservedTaskException" under the caller's name, so no error goes unseen.
void VoerUit(const Werk& werk, std::stop_token token, Fout fout, const std::function<void(Stap)>& lever,
             std::source_location waar = std::source_location::current());

} // namespace vdv::achtergrond
