#pragma once

// The engine's time types in one include.

#include "core/time/DateTime.h"
#include "core/time/DateTimeKind.h"
#include "core/time/DateTimeOffset.h"
#include "core/time/TimeSpan.h"
