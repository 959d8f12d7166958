#pragma once

// The side bar of a main window on fakes (HoofdvensterOmgeving): the person list on the
// window's own stores, folder PINs and worker pool, opening a chart through `open` as the
// window hands it over.

#include "desktop/hoofdvenster/HoofdvensterOmgeving.h"
#include "desktop/personen/PersonenLijstViewModel.h"

#include <functional>
#include <memory>

namespace vdv::testhulp {

inline std::shared_ptr<PersonenLijstViewModel> MaakZijbalk(HoofdvensterOmgeving& o, std::function<void(int)> open)
{
    auto& k = o.Kaarten;
    PersonenLijstViewModel::Diensten p;
    p.Personen = k.Personen;
    p.Kaarten = k.Kaarten;
    p.Mappen = k.Mappen;
    p.PincodeDialogs = std::shared_ptr<IPincodeDialogService>(k.Orchestrator, &k.Orchestrator->Pincodes);
    p.Sessie = k.Sessie;
    p.OnOpenKaart = std::move(open);
    p.Uitvoerder = &o.Pool;
    p.DialogHost = &o.Dialogen;
    return std::make_shared<PersonenLijstViewModel>(std::move(p));
}

} // namespace vdv::testhulp
