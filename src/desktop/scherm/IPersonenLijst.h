#pragma once

// The person list in the side bar as the main window drives it: read it, and read the
// charts of the selected person anew.

#include <exception>
#include <functional>

namespace vdv {

class IPersonenLijst {
public:
    using Afgerond = std::function<void(std::exception_ptr fout)>;
    virtual ~IPersonenLijst() = default;
    virtual void Laad(Afgerond klaar) = 0;
    virtual void HerlaadHoroscopenVanGeselecteerde(Afgerond klaar) = 0;
    // The person of the chart shown becomes the one selected, with that person's charts.
    virtual void VolgPersoon(int persoonId, Afgerond klaar) = 0;
};

} // namespace vdv
