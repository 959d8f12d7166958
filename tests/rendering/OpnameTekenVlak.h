/*
 * Each drawing call fills an Opname and hands it to Neem, which adds the rotation in force, gives
 * gooi its chance to throw and appends the record to opnames in call order. The state calls record
 * no Opname; they change huidig_, through which Map places later points, and save or restore it on
 * stapel_. Tests read the result through opnames, Van and Teksten. Clearing opnames between two
 * renderings resets neither the transformation nor rotaties.
 */
#pragma once

// A drawing surface that records every call with its coordinates mapped through the
// current transformation, so tests can check where the renderer put things. Texts
// measure half their size per character.

#include "core/rendering/IWielTekenVlak.h"
#include "core/text/Utf8.h"
#include "support/VastleggendeLogger.h"

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vdv::test {

// One flat record serves every kind: soort decides which fields mean something, and the rest keep
// their defaults.
struct Opname {
    enum Soort { Lijn, Cirkel, Rechthoek, Boog, Ring, Tekst } soort;
    WielPunt a{}, b{}; // line ends; circle or text anchor in a
    // A ring keeps its inner radius in straal and its outer one in straal2. Angles are stored as
    // passed in, without the rotation in force.
    float straal = 0, straal2 = 0, start = 0, sweep = 0;
    WielVerf verf;
    std::vector<float> streepjes;
    std::string tekst;
    TekstUitlijning uitlijning = TekstUitlijning::Links;
    float grootte = 0;
    float rotatie = 0; // the rotation in force (degrees)
};

class OpnameTekenVlak : public IWielTekenVlak {
public:
    std::vector<Opname> opnames;
    std::vector<float> rotaties;             // every RoteerGraden argument
    std::function<void(Opname::Soort)> gooi; // throws for some kinds when set

    void TekenLijn(WielPunt van, WielPunt naar, const WielVerf& verf, std::span<const float> s = {}) override
    {
        Neem({.soort = Opname::Lijn,
              .a = Map(van),
              .b = Map(naar),
              .verf = verf,
              .streepjes = std::vector<float>(s.begin(), s.end())});
    }
    void TekenCirkel(float cx, float cy, float r, const WielVerf& verf) override
    {
        Neem({.soort = Opname::Cirkel, .a = Map({cx, cy}), .straal = r, .verf = verf});
    }
    void TekenCirkel(WielPunt c, float r, const WielVerf& verf) override { TekenCirkel(c.X, c.Y, r, verf); }
    void TekenRechthoek(const WielRechthoek& r, const WielVerf& verf) override
    {
        // Only these two corners are mapped, so under a rotation a and b need not be the left-top
        // and right-bottom of what is drawn.
        Neem({.soort = Opname::Rechthoek, .a = Map({r.Links, r.Boven}), .b = Map({r.Rechts, r.Onder}), .verf = verf});
    }
    void TekenBoog(const WielRechthoek& o, float start, float sweep, const WielVerf& verf,
                   std::span<const float> s = {}) override
    {
        // The radius comes from the width of the box alone; its height counts only towards the
        // centre.
        Neem({.soort = Opname::Boog,
              .a = Map({(o.Links + o.Rechts) / 2, (o.Boven + o.Onder) / 2}),
              .straal = (o.Rechts - o.Links) / 2,
              .start = start,
              .sweep = sweep,
              .verf = verf,
              .streepjes = std::vector<float>(s.begin(), s.end())});
    }
    void TekenRingSegment(float cx, float cy, float ri, float ro, float start, float sweep,
                          const WielVerf& verf) override
    {
        Neem({.soort = Opname::Ring,
              .a = Map({cx, cy}),
              .straal = ri,
              .straal2 = ro,
              .start = start,
              .sweep = sweep,
              .verf = verf});
    }
    void TekenTekst(std::string_view t, float x, float y, TekstUitlijning u, const WielFont& font,
                    const WielVerf& verf) override
    {
        Neem({.soort = Opname::Tekst,
              .a = Map({x, y}),
              .verf = verf,
              .tekst = std::string(t),
              .uitlijning = u,
              .grootte = font.Grootte});
    }
    float MeetTekst(std::string_view t, const WielFont& font) override
    {
        // Counts decoded characters, not bytes: "Veränderlich" at size 14 gives 0.5 × 14 × 12 =
        // 84.
        return 0.5f * font.Grootte * static_cast<float>(DecodeerUtf8(t).size());
    }
    void BewaarStaat() override { stapel_.push_back(huidig_); }
    void Verplaats(float dx, float dy) override
    {
        // The shift follows the current rotation: after a turn of 90°, Verplaats(10, 0) moves the
        // origin 10 down.
        const WielPunt p = Map({dx, dy});
        huidig_.tx = p.X;
        huidig_.ty = p.Y;
    }
    void RoteerGraden(float graden) override
    {
        rotaties.push_back(graden);
        huidig_.hoek += graden;
    }
    void HerstelStaat() override
    {
        // Needs an earlier BewaarStaat that is still open, since back() on an empty vector is
        // undefined.
        huidig_ = stapel_.back();
        stapel_.pop_back();
    }

    std::vector<Opname> Van(Opname::Soort soort) const
    {
        // Returns copies, which stay valid after opnames is cleared.
        std::vector<Opname> uit;
        for (const Opname& o : opnames)
            if (o.soort == soort) uit.push_back(o);
        return uit;
    }
    std::vector<Opname> Teksten(const std::string& tekst) const
    {
        std::vector<Opname> uit;
        for (const Opname& o : opnames)
            if (o.soort == Opname::Tekst && o.tekst == tekst) uit.push_back(o);
        return uit;
    }
    std::size_t StapelDiepte() const { return stapel_.size(); }

private:
    struct Staat {
        float tx = 0, ty = 0, hoek = 0;
    };
    WielPunt Map(WielPunt p) const
    {
        const float a = huidig_.hoek * 3.14159265358979f / 180.0f;
        // With y pointing down, a positive angle turns clockwise: origin (5, 5) and 90° take (10,
        // 0) to (5, 15).
        return {huidig_.tx + p.X * std::cos(a) - p.Y * std::sin(a), huidig_.ty + p.X * std::sin(a) + p.Y * std::cos(a)};
    }
    void Neem(Opname o)
    {
        o.rotatie = huidig_.hoek;
        // Runs before the append, so a call that throws leaves no record.
        if (gooi) gooi(o.soort);
        opnames.push_back(std::move(o));
    }
    Staat huidig_;
    std::vector<Staat> stapel_;
};

} // namespace vdv::test
