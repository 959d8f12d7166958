// The half sums' section of the chart report: the screen's three columns joined in their
// order (the report sorts them).
#include "desktop/getallen/HalfsommenViewModel.h"
#include "desktop/kit/WaardeLijst.h"

namespace vdv {

void HalfsommenViewModel::VulRapportSectie(RapportSectieRijen& rijen) const
{
    const auto S = [](const QString& tekst) { return tekst.toStdString(); };
    RapportSectieRijen::HalfsommenSectie s;
    s.Naam = S(Naam());
    for (const WaardeLijst* kolom : {Kolom1(), Kolom2(), Kolom3()})
        for (const HalfsomRij& h : kolom->Als<HalfsomRij>())
            s.Rijen.push_back(
                {S(h.SymboolA), S(h.NaamA), S(h.SymboolB), S(h.NaamB), S(h.LengteTekst), S(h.TekenSymbool), h.Positie});
    rijen.Halfsommen = std::move(s);
}

} // namespace vdv
