#pragma once

// The rows and texts of the composite screen that need no view model: the comparison row
// (one point in both source charts and in the result), the house-ruler row, the element,
// modality and polarity counts of the ten planets, and the CSV export with its file name.

#include "core/enums/AstroPoint.h"
#include "core/models/chart/PuntPositie.h"
#include "core/models/technieken/HuisHeerser.h"
#include "desktop/weergave/AspectRij.h"
#include "desktop/weergave/PuntPositieRij.h"

#include <QMetaType>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <array>
#include <span>
#include <string>
#include <vector>

namespace vdv {

class VergelijkingRij {
    Q_GADGET
    QML_VALUE_TYPE(vergelijkingRij)
    Q_PROPERTY(QString puntNaam MEMBER PuntNaam CONSTANT)
    Q_PROPERTY(QString p1Positie MEMBER P1Positie CONSTANT)
    Q_PROPERTY(QString p2Positie MEMBER P2Positie CONSTANT)
    Q_PROPERTY(QString resultaatPositie MEMBER ResultaatPositie CONSTANT)

public:
    AstroPoint Punt = AstroPoint::Zon;
    QString PuntNaam;
    QString P1Positie; // "–" when the chart lacks the point
    QString P2Positie;
    QString ResultaatPositie;
};

// One house of the result with its classical and its modern ruler and where each stands;
// a ruler missing from the chart shows "–" for its place and house.
class ComposietHeerserRij {
    Q_GADGET
    QML_VALUE_TYPE(composietHeerserRij)
    Q_PROPERTY(QString huis MEMBER Huis CONSTANT)
    Q_PROPERTY(QString teken MEMBER Teken CONSTANT)
    Q_PROPERTY(QString klassiekNaam MEMBER KlassiekNaam CONSTANT)
    Q_PROPERTY(QString klassiekPos MEMBER KlassiekPos CONSTANT)
    Q_PROPERTY(QString klassiekHuis MEMBER KlassiekHuis CONSTANT)
    Q_PROPERTY(QString modernNaam MEMBER ModernNaam CONSTANT)
    Q_PROPERTY(QString modernPos MEMBER ModernPos CONSTANT)
    Q_PROPERTY(QString modernHuis MEMBER ModernHuis CONSTANT)

public:
    ComposietHeerserRij() = default;
    explicit ComposietHeerserRij(const HuisHeerser& heerser);

    QString Huis;
    QString Teken;
    QString KlassiekNaam;
    QString KlassiekPos;
    QString KlassiekHuis;
    QString ModernNaam;
    QString ModernPos;
    QString ModernHuis;
};

// How the ten planets (Sun to Pluto) fall over the elements (fire, earth, air, water), the
// modalities (cardinal, fixed, mutable) and the polarities (positive, negative): the nine
// groups in that order. A percentage is count × 100 / planets, the remainder dropped.
struct ComposietVerdeling {
    static constexpr int Groepen = 9;
    int Planeten = 0;
    std::array<int, Groepen> Aantal{};
    // The glyphs of each group's planets in list order, joined by single spaces.
    std::array<std::string, Groepen> Symbolen{};

    static bool IsStatistiekPunt(AstroPoint punt) noexcept;
    static ComposietVerdeling Tel(std::span<const PuntPositie> posities);
    // "30%"; "–" for every group when no planet was counted.
    std::string Procent(int groep) const;
};

// The tables of a computed screen, as the CSV export writes them.
struct ComposietCsvInhoud {
    std::string Naam;
    std::string Methode;
    bool IsDavison = false;
    std::string LabelDatumTijd;
    std::string DavisonDatumTijd;
    std::string LabelLocatie;
    std::string DavisonLocatie;
    std::string KolPunt, Label1, Label2, KolPositie;
    std::vector<PuntPositieRij> Posities1, Posities2, Result;
    std::string TabAspecten, KolPuntA, KolAspect, KolPuntB, KolOrb;
    std::vector<AspectRij> Aspecten;
    std::string TabSynastrie;
    std::vector<AspectRij> Synastrie;
};

class ComposietCsv {
public:
    ComposietCsv() = delete;

    // Cells separated by ";", every cell made safe for a spreadsheet (quoted when it holds
    // the separator, a quote or a line break; a leading formula sign neutralised); lines
    // end with a line feed. The position lines are joined by point: the result's points in
    // their order, then the points only a source chart has, each with an empty cell where
    // a chart lacks it.
    static std::string Bouw(const ComposietCsvInhoud& inhoud);
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::VergelijkingRij)
Q_DECLARE_METATYPE(vdv::ComposietHeerserRij)
