#pragma once

// What the stored moment of a chart was computed with, read from the moment itself: its
// instant, the offset stored with it (whole minutes) and the chart's zone and longitude.
// Nothing is stored beside the moment; KaartTijdzone::BasisVanRadix reads it off.

namespace vdv {

enum class KaartTijdBasis {
    // The zone's rule as it reads now: the zone's offset at the instant, and in the zone's
    // first period (the database's "LMT") the mean time of the chart's own longitude.
    Zone,
    // In the zone's first period, the mean time of the zone's own city (the database's LMT
    // offset), as the zone's rule read before the birthplace's own mean time took its place.
    StadsLmt,
    // An offset of its own: typed, or from another version of the zone database.
    VasteOffset,
    // No zone: the local mean time of the longitude.
    Lmt,
    // Universal time only (composite and combined charts).
    Utc,
};

} // namespace vdv
