#pragma once

// What a layout calls in a view model (a property it writes, a method it invokes, a timer
// the view model started for it) runs through AanDeGrens: QML cannot take an exception,
// which would end the program, so a failure of `werk` goes to `meld` (the view model's
// MeldFout: logged at error level and shown in the screen) and the program goes on.
//
//   AanDeGrens([&] { SetDatum(AlsDatum(datum)); },
//              [this](std::exception_ptr f) { MeldFout(*logger_, "[Tag] Datum instellen mislukt", f); });

#include <exception>
#include <utility>

namespace vdv {

template <class Werk, class Meld> void AanDeGrens(Werk&& werk, Meld&& meld) noexcept
{
    try {
        std::forward<Werk>(werk)();
    } catch (...) {
        try {
            std::forward<Meld>(meld)(std::current_exception());
        } catch (...) {
            // Nothing further can be told.
        }
    }
}

} // namespace vdv
