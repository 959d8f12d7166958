#pragma once

// The stored charts that earlier builds computed with the mean time of their zone's city
// where the birthplace kept its own mean time (KaartTijdBasis::StadsLmt): found once, at the
// first start of a build that reads a zone's first period in the birthplace's own mean time,
// and, when the user says so, computed again from the clock time that was typed.
//
// Only charts whose moment is a clock time typed by the user are found: natal, horary,
// transit and mundane charts, and the harmonic charts that carry a natal chart's moment. A
// chart with an offset of its own (typed) reads VasteOffset and is never found; nor is a
// chart another program wrote into the database (the import tool leaves its creation time to
// the column's default, SQLite's "2024-03-01 12:34:56", where this program writes
// "2024-03-01T12:34:56.1234567Z"). Directed, progressed, return, ingress and pre-natal charts
// carry a computed instant, and composite, Davison and synastry charts a saved computation
// of their parent charts: they keep what they hold.

#include "core/enums/ChartType.h"
#include "core/interfaces/IDatabaseWijzigingTracker.h"
#include "core/interfaces/IDbConnectionFactory.h"
#include "core/interfaces/ISternwaldLogger.h"
#include "core/interfaces/ITimezoneService.h"
#include "infrastructure/repositories/StadsLmtKaart.h"

#include <memory>
#include <stop_token>
#include <string_view>
#include <vector>

namespace vdv {

class StadsLmtKaarten {
public:
    // A null factory or time-zone service is an ArgumentNullFout; a null logger discards.
    StadsLmtKaarten(std::shared_ptr<IDbConnectionFactory> factory, std::shared_ptr<ITimezoneService> tijdzones,
                    std::shared_ptr<IDatabaseWijzigingTracker> tracker = nullptr,
                    std::shared_ptr<ISternwaldLogger> logger = nullptr);

    // The charts, by the person's surname and first name, then in the order they were made.
    // A row whose values do not read is left out (and logged).
    std::vector<StadsLmtKaart> Zoek(std::stop_token ct = {}) const;

    // Stores each chart's NieuwMoment and drops its computed positions, cusps and angles, all
    // in one transaction (nothing is written when any write fails). A chart whose moment,
    // zone or longitude is no longer what was found is left as it is. Returns how many were
    // written.
    int Herbereken(const std::vector<StadsLmtKaart>& kaarten, std::stop_token ct = {});

    // Whether a chart of the type carries a clock time the user typed.
    static bool IsGetypteSoort(ChartType type) noexcept;
    // Whether a creation time is in the form this program writes.
    static bool IsEigenAanmaakTekst(std::string_view tekst) noexcept;

private:
    std::shared_ptr<IDbConnectionFactory> factory_;
    std::shared_ptr<ITimezoneService> tijdzones_;
    std::shared_ptr<IDatabaseWijzigingTracker> tracker_;
    std::shared_ptr<ISternwaldLogger> logger_;
};

} // namespace vdv
