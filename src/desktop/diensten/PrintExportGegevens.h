#pragma once

// What print and export are given of the active chart: the chart and its person, the
// computed data, the wheel as the chart screen draws it, and the counts of its visible
// points. The chart state cache fills the base record (MaakBasisGegevens); the export
// commands copy it with the computed screens of their sections added.

#include "core/base/Lijst.h"
#include "core/calculation/ElementTelling.h"
#include "core/calculation/HoroscoopStatistieken.h"
#include "core/calculation/ModaliteitTelling.h"
#include "core/calculation/PlaneetverdelingResultaat.h"
#include "core/calculation/PolariteitTelling.h"
#include "core/enums/HouseSystem.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PositieHerkomst.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/entiteiten/Radix.h"
#include "core/rendering/ChartRenderData.h"
#include "core/settings/display/ChartDisplaySettings.h"

#include <QObject>
#include <memory>
#include <optional>
#include <string>

namespace vdv {

struct RapportSectieRijen;

struct PrintExportGegevens {
    std::shared_ptr<Radix> Radix_;
    std::string PersoonNaam;
    Lijst<PuntPositie> Posities;
    Lijst<HuisCusp> Huizen;
    Lijst<Aspect> Aspecten;
    double Asc = 0.0;
    double Mc = 0.0;
    HouseSystem GlobalHuisSysteem = HouseSystem::Placidus;
    PositieHerkomst Herkomst;
    std::shared_ptr<const ChartRenderData> RenderData;
    std::shared_ptr<const ChartDisplaySettings> WielInstellingen;
    ElementTelling ElementenData;
    ModaliteitTelling ModaliteitenData;
    PolariteitTelling PolariteitenData;
    std::optional<PlaneetverdelingResultaat> Planeetverdeling;
    // The spread of the planets over elements, modalities and polarities; the chart export
    // fills it (HoroscoopStatistieken::Bereken), the base record leaves it empty.
    std::optional<HoroscoopStatistieken> Statistieken;
    // The computed screens of the sections; empty in the base record.
    std::shared_ptr<QObject> AspectPatronen;
    std::shared_ptr<QObject> Halfsommen;
    std::shared_ptr<QObject> Levenslijn;
    std::shared_ptr<QObject> Progressies;
    std::shared_ptr<QObject> Transities;
    std::shared_ptr<QObject> Heerschap;
    std::shared_ptr<QObject> Digniteiten;
    std::shared_ptr<QObject> Tijdsheren;
    std::shared_ptr<QObject> Composiet;
    // The rows of those screens copied on their thread (RapportSectieRijen::Van), for a
    // report written on a worker; when absent the report copies them itself, which only the
    // screens' thread may do.
    std::shared_ptr<const RapportSectieRijen> SectieRijen;

    // Lets go of the computed screens (a copy for a worker, after their rows are taken): the
    // screens stay with their own thread.
    void LaatSchermenLos()
    {
        for (std::shared_ptr<QObject>* scherm : {&AspectPatronen, &Halfsommen, &Levenslijn, &Progressies, &Transities,
                                                 &Heerschap, &Digniteiten, &Tijdsheren, &Composiet})
            scherm->reset();
    }
};

} // namespace vdv
