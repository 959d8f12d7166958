#pragma once

// The aspect grid screen of the active chart: the main points (the Sun to Pluto, the mean and
// true nodes, Chiron, the mean and true Black Moon, the Ascendant and the Midheaven, those the
// chart has, in that order) as the rows and the columns of a square table, the aspect of two
// points in the lower triangle with its glyph and its orb to a tenth of a degree, the diagonal
// marked with a dot, and each filled cell tinted by its aspect's family (conjunction, tense,
// harmonious, quincunx, minor). Mirror-point contacts never fill a cell; of two aspects of
// one pair the first in the chart's list is shown. Beside it the chart's small wheel, a
// legend of the tints, a copy of the table as fixed-width text and an education panel.
// The table is made on the user-interface thread (a few hundred cells) and again after a
// language switch.

#include "core/base/Lijst.h"
#include "core/enums/AspectType.h"
#include "core/enums/AstroPoint.h"
#include "core/models/chart/Aspect.h"
#include "core/models/chart/PuntPositie.h"
#include "desktop/controls/ControlWaarden.h"
#include "desktop/kit/IHeeftSchermTitel.h"
#include "desktop/scherm/SchermOpening.h"
#include "desktop/scherm/SchermStatus.h"
#include "desktop/scherm/WielViewModel.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <string>

namespace vdv {

class Command;
class IKlembord;
class ObjectLijst;
class WaardeLijst;

// The family of a cell's aspect, which gives its tint.
enum class AspectKleur { Geen, Conjunctie, Spanning, Harmonie, Quincunx, Mineur };

class AspectCel {
    Q_GADGET
    QML_VALUE_TYPE(aspectCel)
    Q_PROPERTY(QString symbool MEMBER Symbool CONSTANT)
    Q_PROPERTY(QString orb MEMBER Orb CONSTANT)
    Q_PROPERTY(QString kleur READ KleurTekst CONSTANT)
    Q_PROPERTY(bool heeftAspect READ HeeftAspect CONSTANT)
    Q_PROPERTY(int kolom MEMBER Kolom CONSTANT)

public:
    int Kolom = 0;   // the column, counted from 0
    QString Symbool; // the aspect's glyph, "•" on the diagonal, empty without an aspect
    QString Orb;     // "2,3°" in the interface language's culture; empty without an aspect
    AspectKleur Kleur = AspectKleur::Geen;

    bool HeeftAspect() const { return !Symbool.isEmpty() && Symbool != QStringLiteral("\u2022"); }
    // "#AARRGGBB"; fully transparent without an aspect.
    QString KleurTekst() const;
    bool operator==(const AspectCel&) const = default;
};

class AspectGridRij {
    Q_GADGET
    QML_VALUE_TYPE(aspectGridRij)
    Q_PROPERTY(QString puntNaam MEMBER PuntNaam CONSTANT)
    Q_PROPERTY(QString puntSymbool MEMBER PuntSymbool CONSTANT)
    // Each an aspectCel, one per column.
    Q_PROPERTY(QVariantList cellen READ CellenLijst CONSTANT)
    // Each an aspectCel: the cells that show something (the diagonal and the aspects), so a
    // layout makes no items for the empty ones.
    Q_PROPERTY(QVariantList gevuldeCellen READ GevuldeCellen CONSTANT)

public:
    QString PuntNaam;
    QString PuntSymbool;
    std::vector<AspectCel> Cellen;

    QVariantList CellenLijst() const;
    QVariantList GevuldeCellen() const;
};

// One swatch of the legend: its tint and the family's name.
class AspectKleurLegenda {
    Q_GADGET
    QML_VALUE_TYPE(aspectKleurLegenda)
    Q_PROPERTY(QString kleur MEMBER Kleur CONSTANT)
    Q_PROPERTY(QString tekst MEMBER Tekst CONSTANT)

public:
    QString Kleur;
    QString Tekst;
};

class AspectGridViewModel : public vdv::WielViewModel, public IHeeftSchermTitel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The aspect grid screen is opened by the main window.")
    Q_MOC_INCLUDE("desktop/kit/Command.h")
    Q_MOC_INCLUDE("desktop/kit/ObjectLijst.h")
    Q_MOC_INCLUDE("desktop/kit/WaardeLijst.h")
    Q_PROPERTY(QString schermTitel READ SchermTitel NOTIFY schermTitelChanged)
    Q_PROPERTY(QString naam READ Naam CONSTANT)
    Q_PROPERTY(bool heeftWiel READ HeeftWiel CONSTANT)
    Q_PROPERTY(vdv::ChartRenderDataPtr wielData READ WielData CONSTANT)
    Q_PROPERTY(vdv::ChartDisplaySettingsPtr displaySettings READ DisplaySettings CONSTANT)
    // The glyphs of the grid's points, in column order.
    Q_PROPERTY(QStringList kolomKoppen READ KolomKoppen NOTIFY rijenChanged)
    // Each an aspectGridRij, in the same order.
    Q_PROPERTY(vdv::WaardeLijst* rijen READ RijLijst CONSTANT)
    // Each an aspectKleurLegenda: conjunction, harmonious, tense, inconjunction, minor.
    Q_PROPERTY(vdv::WaardeLijst* legenda READ LegendaLijst CONSTANT)
    Q_PROPERTY(vdv::ObjectLijst* educatieItems READ EducatieLijst CONSTANT)
    Q_PROPERTY(QString statusTekst READ StatusTekst NOTIFY statusTekstChanged)

    Q_PROPERTY(vdv::Command* terugCommand READ TerugCommand CONSTANT)
    Q_PROPERTY(vdv::Command* kopieerCommand READ KopieerCommand CONSTANT)

public:
    struct Argumenten {
        std::string Naam; // the person's name, else the chart's label
        Lijst<PuntPositie> Posities;
        Lijst<Aspect> Aspecten;
        std::function<void()> Terug;             // none: the back button does nothing
        ChartRenderDataPtr WielData;             // null: no wheel
        ChartDisplaySettingsPtr DisplaySettings; // null: the defaults
        IKlembord* Klembord = nullptr;           // null: the system clipboard
    };

    explicit AspectGridViewModel(Argumenten a, QObject* ouder = nullptr);
    ~AspectGridViewModel() override;

    static void Open(const SchermOpening& opening, SchermGebouwd gebouwd, SchermMislukt mislukt);

    static bool IsGridPunt(AstroPoint punt) noexcept;
    static AspectKleur KleurVanAspect(AspectType type) noexcept;
    // "#AARRGGBB" of a family's tint.
    static QString KleurTekst(AspectKleur kleur);

    QString SchermTitel() const override;
    QString Naam() const { return naam_; }
    bool HeeftWiel() const noexcept { return wielData_ != nullptr; }
    const ChartRenderDataPtr& WielData() const noexcept { return wielData_; }
    const ChartDisplaySettingsPtr& DisplaySettings() const noexcept { return displaySettings_; }
    const QStringList& KolomKoppen() const noexcept { return kolomKoppen_; }
    WaardeLijst* RijLijst() const noexcept { return rijen_; }
    WaardeLijst* LegendaLijst() const noexcept { return legenda_; }
    ObjectLijst* EducatieLijst() const noexcept { return educatie_; }
    QString StatusTekst() const { return statusRegel_.Tekst(); }

    Command* TerugCommand() const noexcept { return terugCommand_; }
    Command* KopieerCommand() const noexcept { return kopieerCommand_; }

    // 20 blanks and each column's glyph right-aligned in 6 after a blank; then a line per row:
    // the point's name right-aligned in 20 and each cell (glyph and orb) right-aligned in 6
    // after a blank. Every line ends in a line feed.
    QString KopieerTekst() const;
    void Kopieer();

signals:
    void schermTitelChanged();
    void rijenChanged();
    void statusTekstChanged();

protected:
    void OnLanguageChanged() override;

private:
    void VulRijen();
    void VulLegenda();

    QString naam_;
    Lijst<PuntPositie> posities_;
    Lijst<Aspect> aspecten_;
    std::function<void()> terug_;
    ChartRenderDataPtr wielData_;
    ChartDisplaySettingsPtr displaySettings_;
    IKlembord* klembord_;
    QStringList kolomKoppen_;
    SchermStatus statusRegel_{this, [this] { emit statusTekstChanged(); }};

    WaardeLijst* rijen_;
    WaardeLijst* legenda_;
    ObjectLijst* educatie_;
    Command* terugCommand_;
    Command* kopieerCommand_;
};

} // namespace vdv

Q_DECLARE_METATYPE(vdv::AspectCel)
Q_DECLARE_METATYPE(vdv::AspectGridRij)
Q_DECLARE_METATYPE(vdv::AspectKleurLegenda)
