#pragma once

// The side bar's person list as the main window drives it: the person list view model
// with the two loads the main window calls.

#include "desktop/hoofdvenster/MainWindowViewModel.h"
#include "desktop/personen/PersonenLijstViewModel.h"

namespace vdv {

class ZijbalkPersonenLijst final : public PersonenLijstViewModel, public IPersonenLijst {
public:
    using PersonenLijstViewModel::PersonenLijstViewModel;

    void Laad(IPersonenLijst::Afgerond klaar) override { PersonenLijstViewModel::Laad(std::move(klaar)); }
    void HerlaadHoroscopenVanGeselecteerde(IPersonenLijst::Afgerond klaar) override
    {
        PersonenLijstViewModel::HerlaadHoroscopenVanGeselecteerde(std::nullopt, std::move(klaar));
    }
};

} // namespace vdv
