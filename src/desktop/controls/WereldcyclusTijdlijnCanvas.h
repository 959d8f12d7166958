#pragma once

// The world cycles of up to seven outer-planet pairs in a window of `horizonJaren` around the
// reference date: one row per pair with its two planets (a label column as wide as the widest
// pair of names, 80 to two fifths of the width, a longer name shortened), an axis, a highlight in the middle
// while the pair is within 4° of its phase, and a marker at each moment of its time line (a
// filled circle for the conjunction, a square for the squares, a ring for the opposition, a
// triangle for the trines), and a dashed line at the reference date in the middle. Nothing
// without cycles or when the track would be narrower than 40 pixels.

#include "desktop/controls/DiagramControl.h"
#include "desktop/controls/Tijdlagen.h"

#include <QColor>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>

namespace vdv {

class WereldcyclusTijdlijnCanvas : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::WereldcycliPtr cycli READ Cycli WRITE SetCycli NOTIFY gewijzigd)
    // The centre of the window; the present until it is set.
    Q_PROPERTY(QDateTime referentieDatum READ ReferentieDatum WRITE SetReferentieDatum NOTIFY gewijzigd)
    Q_PROPERTY(int horizonJaren READ HorizonJaren WRITE SetHorizonJaren NOTIFY gewijzigd)
    // The row labels (the theme's secondary text colour); #555555 at first.
    Q_PROPERTY(QColor labelKleur READ LabelKleur WRITE SetLabelKleur NOTIFY gewijzigd)

public:
    static constexpr std::uint32_t MarkerArgb = 0xFF3D5AFEu;
    static constexpr std::uint32_t AsArgb = 0xFFBDBDBDu;
    static constexpr std::uint32_t ReferentieArgb = 0xCC78909Cu;
    static constexpr std::uint32_t MiddenArgb = 0x283D5AFEu;

    explicit WereldcyclusTijdlijnCanvas(QQuickItem* ouder = nullptr);

    const WereldcycliPtr& Cycli() const noexcept { return cycli_; }
    void SetCycli(WereldcycliPtr cycli);
    QDateTime ReferentieDatum() const { return referentie_; }
    void SetReferentieDatum(const QDateTime& moment);
    int HorizonJaren() const noexcept { return horizon_; }
    void SetHorizonJaren(int jaren);
    QColor LabelKleur() const { return label_; }
    void SetLabelKleur(const QColor& kleur);

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void gewijzigd();

private:
    void Gewijzigd();

    WereldcycliPtr cycli_;
    QDateTime referentie_;
    int horizon_ = 20;
    QColor label_ = QColor(0x55, 0x55, 0x55);
};

} // namespace vdv
