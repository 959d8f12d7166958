#pragma once

// The engine values that view models hand to the drawing controls through QML bindings.
// QML carries them as opaque values: a view model declares a property of one of these
// types, the layout binds it to the control property of the same type
// (`chartData: vm.renderData`), and the control reads the C++ value. Every re-emitted
// change signal writes the value again, so settings changed in place redraw as well.
//
// Data and settings travel as shared pointers to const: what is drawn is never changed
// by the control, and a drawing keeps its own reference while it runs.

#include "core/base/Lijst.h"
#include "core/calculation/ElementTelling.h"
#include "core/calculation/ModaliteitTelling.h"
#include "core/calculation/PlaneetverdelingResultaat.h"
#include "core/calculation/PolariteitTelling.h"
#include "core/models/chart/HuisCusp.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/SymboolRij.h"
#include "core/rendering/ChartRenderData.h"
#include "core/rendering/VerdelingsSector.h"
#include "core/settings/display/ChartDisplaySettings.h"
#include "core/settings/display/LosseObjectLayout.h"

#include <QMetaType>
#include <memory>
#include <optional>

namespace vdv {

using ChartRenderDataPtr = std::shared_ptr<const ChartRenderData>;
using ChartDisplaySettingsPtr = std::shared_ptr<const ChartDisplaySettings>;
using OptionelePuntPositie = std::optional<PuntPositie>;
using PuntPositieLijst = Lijst<PuntPositie>;
using HuisCuspLijst = Lijst<HuisCusp>;
using VerdelingsSectorLijst = Lijst<VerdelingsSector>;
using SymboolRijLijst = Lijst<SymboolRij>;

} // namespace vdv

Q_DECLARE_METATYPE(vdv::ChartRenderDataPtr)
Q_DECLARE_METATYPE(vdv::ChartDisplaySettingsPtr)
Q_DECLARE_METATYPE(vdv::OptionelePuntPositie)
Q_DECLARE_METATYPE(vdv::PuntPositieLijst)
Q_DECLARE_METATYPE(vdv::HuisCuspLijst)
Q_DECLARE_METATYPE(vdv::VerdelingsSectorLijst)
Q_DECLARE_METATYPE(vdv::SymboolRijLijst)
Q_DECLARE_METATYPE(vdv::ElementTelling)
Q_DECLARE_METATYPE(vdv::ModaliteitTelling)
Q_DECLARE_METATYPE(vdv::PolariteitTelling)
Q_DECLARE_METATYPE(vdv::PlaneetverdelingResultaat)
Q_DECLARE_METATYPE(vdv::LosseObjectLayout)
