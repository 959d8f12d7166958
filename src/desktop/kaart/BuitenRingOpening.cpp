#include "desktop/kaart/BuitenRingOpening.h"

#include "core/models/entiteiten/Persoon.h"
#include "desktop/scherm/PersoonKiezerViewModel.h"

namespace vdv {

void OpenBuitenRing(const SchermOpening& o, SchermGebouwd gebouwd, SchermMislukt)
{
    // The window shows the active chart again, as it is when the chart is chosen, and loads
    // the ring there; a refused PIN hands over nothing and leaves the chart as it was.
    IHoofdvenster& venster = o.Venster;
    auto kiezer = PersoonKiezerViewModel::VoorTweedeKaart(
        o, std::nullopt, [&venster](std::shared_ptr<Persoon> persoon, SchermOpening::Bewijs kaart) {
            if (!kaart || !kaart->Kaart()) return;
            venster.ToonMetBuitenRing(std::move(kaart), persoon ? persoon->Naam() : kaart->DragerNaam());
        });
    const QString titel = kiezer->SchermTitel();
    gebouwd(SchermMetTitel{std::move(kiezer), titel});
}

} // namespace vdv
