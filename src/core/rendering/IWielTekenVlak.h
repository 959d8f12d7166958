#pragma once

// The drawing surface of the chart wheel: the renderer draws every figure through these
// twelve operations, so one drawing routine serves the screen, bitmaps and PDF pages.
//
// Conventions:
// - Coordinates are device-independent pixels in the current coordinate system, x to
//   the right and y down.
// - Angles are degrees from the positive x axis, growing clockwise on screen (y points
//   down); a positive sweep runs clockwise.
// - A dash pattern is a list of on/off lengths in pixels starting with an on length,
//   applied from phase 0; an empty pattern draws a solid line.
// - BewaarStaat pushes the transformation, HerstelStaat pops it; the caller balances them.
// A surface is used by one thread at a time.

#include "core/rendering/TekstUitlijning.h"
#include "core/rendering/WielFont.h"
#include "core/rendering/WielPunt.h"
#include "core/rendering/WielRechthoek.h"
#include "core/rendering/WielVerf.h"

#include <span>
#include <string_view>

namespace vdv {

class IWielTekenVlak {
public:
    virtual ~IWielTekenVlak() = default;

    virtual void TekenLijn(WielPunt van, WielPunt naar, const WielVerf& verf,
                           std::span<const float> streepjes = {}) = 0;
    virtual void TekenCirkel(float cx, float cy, float straal, const WielVerf& verf) = 0;
    virtual void TekenCirkel(WielPunt centrum, float straal, const WielVerf& verf) = 0;
    virtual void TekenRechthoek(const WielRechthoek& rechthoek, const WielVerf& verf) = 0;
    // The arc of the ellipse inscribed in `ovaal`, not joined to the centre.
    virtual void TekenBoog(const WielRechthoek& ovaal, float startGraden, float sweepGraden, const WielVerf& verf,
                           std::span<const float> streepjes = {}) = 0;
    // The part of the ring between two radii from `startGraden` over `sweepGraden`. A
    // stroking paint draws only the outer arc; a filling paint fills the closed band.
    virtual void TekenRingSegment(float cx, float cy, float rBinnen, float rBuiten, float startGraden,
                                  float sweepGraden, const WielVerf& verf) = 0;
    // One line of text whose baseline passes through (x, y), aligned horizontally on x.
    virtual void TekenTekst(std::string_view tekst, float x, float y, TekstUitlijning uitlijning, const WielFont& font,
                            const WielVerf& verf) = 0;
    // The advance width of the text in pixels; the empty text measures 0.
    virtual float MeetTekst(std::string_view tekst, const WielFont& font) = 0;
    virtual void BewaarStaat() = 0;
    virtual void Verplaats(float dx, float dy) = 0;
    // Rotates the coordinate system clockwise about the origin.
    virtual void RoteerGraden(float graden) = 0;
    virtual void HerstelStaat() = 0;
};

} // namespace vdv
