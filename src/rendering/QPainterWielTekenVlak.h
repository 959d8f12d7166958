#pragma once

// The wheel's drawing surface on a QPainter (a widget, a Qt Quick item or a QImage).
// It owns nothing: the painter and its device belong to the caller. Qt measures arc
// angles counter-clockwise and dash lengths in pen widths; this class turns the
// surface's clockwise degrees and pixel dashes into those. Texts are set as glyph runs
// of the typeface's raw font, without shaping or font fallback: the wheel picks the
// typeface per text itself.

#include "core/rendering/IWielTekenVlak.h"

class QPainter;
class QPen;

namespace vdv {

class QPainterWielTekenVlak final : public IWielTekenVlak {
public:
    explicit QPainterWielTekenVlak(QPainter& painter) : painter_(painter) {}

    void TekenLijn(WielPunt van, WielPunt naar, const WielVerf& verf, std::span<const float> streepjes = {}) override;
    void TekenCirkel(float cx, float cy, float straal, const WielVerf& verf) override;
    void TekenCirkel(WielPunt centrum, float straal, const WielVerf& verf) override;
    void TekenRechthoek(const WielRechthoek& rechthoek, const WielVerf& verf) override;
    void TekenBoog(const WielRechthoek& ovaal, float startGraden, float sweepGraden, const WielVerf& verf,
                   std::span<const float> streepjes = {}) override;
    void TekenRingSegment(float cx, float cy, float rBinnen, float rBuiten, float startGraden, float sweepGraden,
                          const WielVerf& verf) override;
    void TekenTekst(std::string_view tekst, float x, float y, TekstUitlijning uitlijning, const WielFont& font,
                    const WielVerf& verf) override;
    float MeetTekst(std::string_view tekst, const WielFont& font) override;
    void BewaarStaat() override;
    void Verplaats(float dx, float dy) override;
    void RoteerGraden(float graden) override;
    void HerstelStaat() override;

    // The pen and brush of a paint, as this surface sets them.
    static QPen PenVoor(const WielVerf& verf, std::span<const float> streepjes = {});

private:
    void ZetVerf(const WielVerf& verf, std::span<const float> streepjes);

    QPainter& painter_;
};

} // namespace vdv
