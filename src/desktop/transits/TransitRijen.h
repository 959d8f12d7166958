#pragma once

// The rows of the transits screen's first three tabs made of a run's events, as the lists show
// them: the texts in a language and culture, the times in the chart's zone, and per column the
// width of its widest cell in the layout's cell font, so a column is as wide as its texts
// without the layout reading every row. A year holds thousands of aspects: the rows are made
// on a worker, beside the search, and handed over whole. Everything here reads only what it
// is given (the font a copy of its own), so it runs on any thread.

#include "core/format/Cultuur.h"
#include "core/kaarttijd/KaartTijdzone.h"
#include "localization/IAppStrings.h"
#include "services/transits/TransitZoektocht.h"

#include <QFont>
#include <QList>
#include <QVariant>
#include <string>
#include <vector>

namespace vdv {

class TransitRijen {
public:
    // What the rows are made in. The texts and the culture are the program's singletons of
    // one language; the font is the layout's cell font.
    struct Vorm {
        const IAppStrings* Teksten = nullptr;
        const vdv::Cultuur* Cultuur = nullptr;
        KaartTijdzone Zone = KaartTijdzone::AlleenUtc(nullptr);
        QFont Lettertype;
    };

    // One list: its rows (TransitRij, StatieRij, IngresRij or HuisIngresRij), the width of the
    // widest text of each column (0 for a column of no text of its own, such as the arrow) and
    // the zone's abbreviations at the rows' moments, in the order they first come.
    struct Lijst {
        QList<QVariant> Rijen;
        QList<qreal> Breedtes;
        std::vector<std::string> Afkortingen;
    };
    struct Lijsten {
        Lijst Transities;
        Lijst Staties;
        Lijst Ingressen;
        Lijst Huisovergangen;
    };

    TransitRijen() = delete;

    static Lijsten Bouw(const TransitZoektocht::Uitslag& uitslag, const Vorm& vorm);
    static Lijst BouwHuisovergangen(const std::vector<HuisIngresGebeurtenis>& gebeurtenissen, const Vorm& vorm);

    // What stands between a glyph and its name in a cell (an en space), as the layout writes it.
    static const QString& Tussen();
};

} // namespace vdv
