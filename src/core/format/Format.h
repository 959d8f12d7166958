#pragma once

// Cultures, formatting, number parsing and rounding in one include.

#include "core/format/Afronding.h"
#include "core/format/Cultuur.h"
#include "core/format/Formatteer.h"
#include "core/format/Getal.h"
