#pragma once

// The astrocartography map's opaque values (see ControlWaarden.h): lines and parans as
// shared immutable lists, handed from a view model's property to the map control.

#include "rendering/wereldkaart/AstrocartoTekening.h"

#include <QMetaType>

Q_DECLARE_METATYPE(vdv::LijnenPtr)
Q_DECLARE_METATYPE(vdv::ParansPtr)
