#pragma once

// The generational layers as a life line of 100 years from the birth: one row per layer with
// its name and a track in the planet's colour, a marker at each moment of its quarter cycle
// that falls in the span (a circle for a return, a square for the squares, a diamond for the
// opposition, a triangle for the trines, all filled, without outline) with the age above it
// (markers whose ages would touch share one label, "~19–21"; with `toonSaturnReturnInfo`
// Saturn's returns are named above it, "Return 1", "Return 2" …), an age scale under the track every quarter of
// the cycle, and a dashed red line at the reference date. Nothing without layers or when the
// track would be narrower than 40 pixels; no markers without a birth.

#include "desktop/controls/DiagramControl.h"
#include "desktop/controls/Tijdlagen.h"

#include <QColor>
#include <QDateTime>
#include <QtQml/qqmlregistration.h>
#include <string>
#include <vector>

namespace vdv {

class GeneratieTijdlijnCanvas : public vdv::DiagramControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(vdv::GeneratieLagenPtr lagen READ Lagen WRITE SetLagen NOTIFY gewijzigd)
    Q_PROPERTY(QDateTime referentieDatum READ ReferentieDatum WRITE SetReferentieDatum NOTIFY gewijzigd)
    Q_PROPERTY(QDateTime geboorteDatum READ GeboorteDatum WRITE SetGeboorteDatum NOTIFY gewijzigd)
    Q_PROPERTY(bool toonSaturnReturnInfo READ ToonSaturnReturnInfo WRITE SetToonSaturnReturnInfo NOTIFY gewijzigd)
    // The age scale's numbers (the theme's secondary text colour); #606060 at first.
    Q_PROPERTY(QColor schaalKleur READ SchaalKleur WRITE SetSchaalKleur NOTIFY gewijzigd)

public:
    static constexpr double SpanJaren = 100.0;
    static constexpr std::uint32_t ReferentieArgb = 0xD0E53935u;
    static constexpr float LabelGrootte = 7.5f;

    // A marker of a row: its x and the age in whole years.
    struct Marker {
        float X;
        int Leeftijd;
    };
    struct AgeLabel {
        std::string Tekst;
        float X;
    };
    // The labels over a row's markers (in date order), centred on x.
    static std::vector<AgeLabel> Labels(IWielTekenVlak& vlak, const std::vector<Marker>& markers);

    explicit GeneratieTijdlijnCanvas(QQuickItem* ouder = nullptr);

    const GeneratieLagenPtr& Lagen() const noexcept { return lagen_; }
    void SetLagen(GeneratieLagenPtr lagen);
    QDateTime ReferentieDatum() const { return referentie_; }
    void SetReferentieDatum(const QDateTime& moment);
    QDateTime GeboorteDatum() const { return geboorte_; }
    void SetGeboorteDatum(const QDateTime& moment);
    bool ToonSaturnReturnInfo() const noexcept { return toonSaturnReturnInfo_; }
    void SetToonSaturnReturnInfo(bool aan);
    QColor SchaalKleur() const { return schaal_; }
    void SetSchaalKleur(const QColor& kleur);

    // The colour of a layer's planet, and its cycle in years.
    static std::uint32_t PlaneetKleur(AstroPoint planeet) noexcept;
    static double CyclusJaren(AstroPoint planeet) noexcept;

    void Teken(IWielTekenVlak& vlak, float breedte, float hoogte) override;

signals:
    void gewijzigd();

private:
    void Gewijzigd();

    GeneratieLagenPtr lagen_;
    QDateTime referentie_;
    QDateTime geboorte_;
    bool toonSaturnReturnInfo_ = true;
    QColor schaal_ = QColor(0x60, 0x60, 0x60);
};

} // namespace vdv
