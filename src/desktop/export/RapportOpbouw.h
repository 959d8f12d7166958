#pragma once

// How the sections of a chart report follow each other over its pages: where a section
// begins (right under the header for the first, else after a gap of 16, 12 or 8 points that
// leaves room for the section's estimated height, else on a new page), its heading (11-point
// bold over a rule), and its tables with the page-break rule of every row: a row that would
// reach below top 797 goes to a new page that repeats the table's header at top 50.
//
// One object per report, on the report's pages; not shared between threads.

#include "desktop/export/RapportPagina.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vdv {

class RapportOpbouw {
public:
    explicit RapportOpbouw(RapportPagina& pagina) : p_(pagina) {}
    RapportOpbouw(const RapportOpbouw&) = delete;
    RapportOpbouw& operator=(const RapportOpbouw&) = delete;

    // The height a heading with a table of n rows takes: n × 11.5 + 41.
    static float Tabel(std::size_t n) { return static_cast<float>(n) * RapportPagina::RijHoogte + 41; }

    RapportPagina& Pagina() noexcept { return p_; }
    void BeginSectie(float hoogte);
    // The heading, cleaned to 120 characters; a new page first when the heading (22 points)
    // with a table header and one row under it (46.5 points in all) does not fit.
    void H2(std::string_view tekst);
    // A new bare page first when `hoogte` does not fit under the current top.
    void RuimteVoor(float hoogte);

private:
    RapportPagina& p_;
    bool eersteSectie_ = false;
};

// One table: its header where it starts, on a new page when no row fits under it there
// (two-part titles with `metSubtitels`, joined
// titles on a repeated header), then rows counted for the zebra order from 0 (the first row
// plain). `naKop` draws over a header band it is given the top of, where it starts and on
// every repeat. A table made ZonderKop has no header where it starts, and a page change
// inside it starts with an empty header band.
class TabelSchrijver {
public:
    TabelSchrijver(RapportPagina& p, std::vector<TabelKolom> kolommen, bool metSubtitels = false,
                   std::function<void(float)> naKop = {});
    // A table whose rows set their own widths and banding.
    static TabelSchrijver ZonderKop(RapportPagina& p) { return TabelSchrijver(p); }

    // One row in the table's widths and zebra order; returns the row's top.
    float Rij(const std::vector<std::string>& cellen);
    // One row of its own widths, banded as told; the zebra order does not move.
    float Rij(const std::vector<std::string>& cellen, const std::vector<float>& breedtes, bool zebra);
    // The left edge of a column: 45 and the widths before it.
    float X(std::size_t kolom) const;

private:
    explicit TabelSchrijver(RapportPagina& p) : p_(p) {}
    void PaginaCheck();

    RapportPagina& p_;
    std::vector<TabelKolom> kolommen_;
    std::vector<float> breedtes_;
    std::function<void(float)> naKop_;
    int rij_ = 0;
};

} // namespace vdv
