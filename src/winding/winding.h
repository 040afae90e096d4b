// The winding of a trial through the toroid's hole: how many layers its turns
// need, how much of the hole they fill, and the copper's length, resistance,
// loss and voltage drop at 20 degrees C, and the current density in it.
// Lengths in inches and feet, areas in square millimetres for the current
// density, ohms and watts.
//
// The awkward case: a wire absurdly thin for the hole, or turns beyond
// counting. The layers are laid one by one, but never more than kMostLayers
// of them, and turns that the hole's area could not hold, or more than a
// double counts exactly, do not go through at all: the answer comes at once
// whatever the numbers.
#pragma once

#include "design/design.h"
#include "winding/wire.h"

namespace ballast {

// Resistivity of annealed copper at 20 degrees C by the International
// Annealed Copper Standard, ohm metres: the figure magnet wire tables use.
inline constexpr double kCopperResistivity = 1.7241e-8;
// Density of annealed copper at 20 degrees C by the same standard, g/cm3:
// the copper's mass is its volume times this.
inline constexpr double kCopperDensity = 8.89;

// The most layers a winding is laid in; more do not go through the hole.
inline constexpr int kMostLayers = 10000;
// The most turns a winding is laid with, 2^53: a double counts every whole
// number up to it exactly, and more do not go through the hole.
inline constexpr double kMostTurns = 9007199254740992.0;

struct Winding {
    double turnsWound;     // the turns as printed: N rounded half away from zero
    int layers;            // the layers needed; 0 when the turns do not go through the hole
    double fillPercent;    // 100 * turns * d^2 / Din^2, d the insulated diameter
    double copperFillPercent;  // 100 * turns * bare^2 / Din^2: the copper over the hole's area
    bool fits;             // the layers hold the turns and the fill is at most the limit
    double lengthFeet;     // the wire's length; NaN when the turns do not go through
    double resistance;     // ohms at 20 degrees C, NaN likewise
    double copperLoss;     // I^2 R, watts, NaN likewise
    double voltageDrop;    // I R, volts, NaN likewise
    double currentDensity; // I over the copper's area, A/mm2
};

// Winds the trial `trial` of `design` with `wire` on a core `height` inches
// high. Layer k (from 1) holds floor(PI * (Din - (2k - 1) * d) / d) turns of
// the insulated diameter d, and a turn in it is (Dout - Din) + 2 height +
// 2 PI (k - 1/2) d long (a rectangular section).
Winding computeWinding(const Design& design, double height, const Trial& trial, const Wire& wire,
                       double maxFillPercent);

// The copper's volume of `winding`, wound with `wire`: its length times the
// bare copper's area, PI / 4 * bare^2 * length, in cubic centimetres; NaN when
// the turns do not go through the hole.
double copperVolumeCm3(const Winding& winding, const Wire& wire);

// The height of a core of rectangular section whose area is A: 2A / (Dout - Din).
double heightFromArea(const Design& design);

}  // namespace ballast
