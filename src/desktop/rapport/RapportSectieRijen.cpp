/*
 * Gathers the rows for the report's technique sections into one record that is read-only once
 * returned. Van walks the screens in the export data, and SectieVan finds out whether each can
 * supply rows; those that can write their own part into the shared record. The two list converters
 * turn screen rows into plain std::string rows, so the result holds no QString. Van has to run on
 * the thread of the screens it reads.
 */
#include "desktop/rapport/RapportSectieRijen.h"

#include "core/base/Fouten.h"
#include "desktop/diensten/PrintExportGegevens.h"
#include "desktop/kit/WaardeLijst.h"
#include "desktop/rapport/IRapportSectie.h"
#include "desktop/weergave/AspectRij.h"
#include "desktop/weergave/HeerschapRijen.h"

#include <QThread>
#include <utility>

namespace vdv {

namespace {

std::string S(const QString& tekst)
{
    return tekst.toStdString();
}

// The screen's part of the report, when the record holds a screen that has one; a screen of
// another thread is refused.
const IRapportSectie* SectieVan(const std::shared_ptr<QObject>& object, const char* soort)
{
    // The cast gives null both for an empty pointer and for an object without a report part, so
    // neither reaches the thread check and the caller skips both.
    const auto* sectie = dynamic_cast<const IRapportSectie*>(object.get());
    if (sectie && object->thread() != QThread::currentThread())
        throw OngeldigeBewerkingFout(std::string("De rijen van het scherm ") + soort +
                                     " kunnen alleen op de thread van dat scherm worden gelezen.");
    return sectie;
}

} // namespace

std::vector<RapportSectieRijen::AspectRegel> RapportSectieRijen::AspectRegels(const WaardeLijst& lijst)
{
    std::vector<AspectRegel> uit;
    for (const AspectRij& r : lijst.Als<AspectRij>()) uit.push_back({S(r.PuntA), S(r.Type), S(r.PuntB), S(r.Orb)});
    return uit;
}

std::vector<RapportSectieRijen::ReceptieRegel> RapportSectieRijen::ReceptieRegels(const WaardeLijst& lijst)
{
    std::vector<ReceptieRegel> uit;
    for (const GegroepeerdeReceptieRij& r : lijst.Als<GegroepeerdeReceptieRij>()) {
        // The component list starts empty because each QString in it has to be converted
        // separately below.
        ReceptieRegel regel{S(r.PaarLabel), S(r.TypeLabel), {}};
        for (const QString& component : r.ComponentRegels) regel.ComponentRegels.push_back(S(component));
        uit.push_back(std::move(regel));
    }
    return uit;
}

std::shared_ptr<const RapportSectieRijen> RapportSectieRijen::Van(const PrintExportGegevens& g)
{
    auto r = std::make_shared<RapportSectieRijen>();
    // Holds pointers to the record's own shared_ptr members, so building the table copies no
    // ownership; the name serves only the error text.
    const std::pair<const std::shared_ptr<QObject>*, const char*> schermen[] = {
        {&g.Composiet, "Composiet"},   {&g.Progressies, "Progressies"}, {&g.Transities, "Transities"},
        {&g.Levenslijn, "Levenslijn"}, {&g.Heerschap, "Heerschap"},     {&g.Digniteiten, "Digniteiten"},
        {&g.Tijdsheren, "Tijdsheren"}, {&g.Halfsommen, "Halfsommen"},   {&g.AspectPatronen, "AspectPatronen"},
    };
    for (const auto& [scherm, soort] : schermen)
        if (const IRapportSectie* sectie = SectieVan(*scherm, soort)) sectie->VulRapportSectie(*r);
    return r;
}

} // namespace vdv
