#pragma once

#include "core/base/Record.h"
#include "core/enums/ExtraTestimonieCategorie.h"

#include <string>

namespace vdv {

// A further categorised testimony with a weight (positive for, negative against). The
// analysis does not make these yet and leaves the result's list null; read null as
// empty.
struct ExtraTestimonie {
    std::string Beschrijving;
    int Gewicht = 0;
    ExtraTestimonieCategorie Categorie = ExtraTestimonieCategorie::Declinatie;

    VDV_RECORD(ExtraTestimonie, Beschrijving, Gewicht, Categorie)
};

} // namespace vdv
