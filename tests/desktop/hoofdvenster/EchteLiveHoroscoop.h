#pragma once

// The live chart as the program makes it, on a test window's own services and pool: what a
// test gives its HoofdvensterOmgeving for the window's services. `omgeving` is set to the
// window once it is made (the live chart is only made later, when the window asks for it).
//
//   testhulp::HoofdvensterOmgeving* omgeving = nullptr;
//   testhulp::HoofdvensterOmgeving o(registreer, testhulp::EchteLiveHoroscoop(omgeving));
//   omgeving = &o;

#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/live/LiveHoroscoopViewModel.h"

#include <functional>
#include <utility>

namespace vdv::testhulp {

inline std::function<void(MainWindowViewModel::Diensten&)> EchteLiveHoroscoop(HoofdvensterOmgeving*& omgeving)
{
    return [&omgeving](MainWindowViewModel::Diensten& d) {
        d.MaakLiveHoroscoop = [&omgeving](const auto& v, auto getoond, auto geladen) {
            LiveHoroscoopViewModel::Argumenten a{v.Plaatsnaam, v.TijdzoneId, v.Latitude,     v.Longitude,
                                                 v.Composiet,  v.Weergave,   v.KleurenEditor};
            auto vm = MaakScherm<LiveHoroscoopViewModel>(
                std::move(a), LiveHoroscoopViewModel::Diensten::Uit(*omgeving->Programma), omgeving->Pool);
            getoond({vm, vm->SchermTitel()});
            vm->Laad([geladen](std::exception_ptr f) {
                if (geladen) geladen(f);
            });
        };
    };
}

} // namespace vdv::testhulp
