#pragma once

// The scripted ephemeris of the transits screen's tests lives with the tests of its searches.
#include "services/transits/TransitEfemeride.h"
