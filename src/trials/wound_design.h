// A design on its core, as every row of it shares it: the line's voltage,
// current and frequency with the core's diameters, area and permeability (the
// model's Design), the core's height, the stock core and its material when
// one is named, the saturation flux density the rows are judged by and where
// it comes from, the core's volume and loss, and, when each trial is wound,
// the wire, the fill allowed and the air it cools in. Units are the model's:
// volts, amperes, hertz, inches, square inches, gauss; volumes in cubic
// centimetres, loss densities in watts per cubic metre, temperatures in
// degrees C.
//
// One way to turn a core into a design: a stock core by its part number, or
// a core typed by hand, each with the material when one is known. The
// awkward cases: a material with no saturation flux density on record leaves
// the rows with none to be judged by, and one with no loss model leaves the
// core's loss not known.
#pragma once

#include <optional>

#include "cores/core_catalogue.h"
#include "cores/core_materials.h"
#include "design/design.h"
#include "permeability/powder_curve.h"
#include "thermal/core_loss.h"
#include "winding/wire.h"

namespace ballast {

// The fill a winding may reach when no other is asked for: 40 % of the hole,
// leaving room for the shuttle.
inline constexpr double kDefaultMaxFillPercent = 40;
// The current density the gauge of a winding is chosen at when none is
// given, A/mm2.
inline constexpr double kDefaultCurrentDensity = 3;
// The air around the part, a closed fitting, and the rise allowed above it.
inline constexpr double kDefaultAmbientC = 40;
inline constexpr double kDefaultMaxRiseC = 50;

// The line a ballast runs from: its rms voltage and current and its
// frequency; and the inductance (henries) when it was asked for itself, V
// then following from it (0: the inductance of V, I and freq).
struct Line {
    double V = 0;
    double I = 0;
    double freq = 0;
    double L = 0;
};

// Where the permeability each trial uses comes from: typed, the material's
// initial one held constant, or the material's curve followed at the trial's
// own peak flux density (an AC-flux curve), or at the core's own peak field
// H = B / µ (a DC-bias curve: the usual approximation for an AC winding, which
// errs low).
enum class PermeabilityBasis { Typed, Material, AcFluxCurve, DcBiasCurve };

// Where the saturation flux density the rows are judged by comes from.
enum class BsatBasis { Given, At100C, At25C };

// Where the core's loss comes from: a density given by hand, the material's
// fit, a silicon-steel grade's one figure at 1.5 T and 50 Hz, or nowhere.
enum class CoreLossSource { Given, Fit, GradeFigureOnly, NotKnown };

// The wire each trial is wound with.
struct WindingSpec {
    Wire wire{};
    double maxFillPercent = kDefaultMaxFillPercent;
};

// The air a wound part cools in.
struct HeatSpec {
    double ambientC = kDefaultAmbientC;
    double maxRiseC = kDefaultMaxRiseC;
};

struct WoundDesign {
    Design design;                            // the seven quantities and D
    double height = 0;                        // the core's height, inches
    const CatalogueCore* core = nullptr;      // a stock core, when one is named
    const CoreMaterial* material = nullptr;   // the core's material, when known
    std::optional<double> Bsat;               // gauss; none when not known
    BsatBasis bsatBasis = BsatBasis::Given;
    double coreVolumeCm3 = 0;                 // the stock core's Ve; PI D A of a core typed by hand
    CoreLossFit fit{};                        // the material's; no model without one
    std::optional<double> givenLossDensity;   // W/m3, given by hand
    std::optional<WindingSpec> winding;       // each trial is wound
    HeatSpec heat;
    PermeabilityBasis permeabilityBasis = PermeabilityBasis::Typed;
    const PowderCurve* curve = nullptr;       // followed by each trial, with a curve's basis
    double mui = 0;                           // the curve's initial permeability
    std::optional<double> Imin, Imax;         // the current range asked about, amperes rms
};

// A stock core on `line`: its diameters and height in millimetres as the
// catalogue gives them, in inches; the rectangular section (OD - ID) / 2 *
// height; Ve for its volume; its material and that material's loss fit. `ur`
// is the permeability to use (the material's, or one typed).
WoundDesign stockCoreDesign(const Line& line, const CatalogueCore& core, double ur);

// A core typed by hand: its diameters and area in inches, its permeability,
// its height (inches), and its material when one is named (nullptr when
// none). Its volume is PI D A.
WoundDesign typedCoreDesign(const Line& line, double Dout, double Din, double A, double ur, double height,
                            const CoreMaterial* material);

// Sets the permeability each trial uses: `typed` when there is one, else the
// curve of the core (a stock core's part number may have a fit of its own)
// or of its material when there is one, else the material's µi held
// constant, design.design.ur being left as it was.
void choosePermeability(WoundDesign& design, std::optional<double> typed);

// Sets the saturation flux density the rows are judged by: `givenGauss` when
// there is one, else the material's at 100 C, else at 25 C; none when none of
// them is known.
void judgeSaturationBy(WoundDesign& design, std::optional<double> givenGauss);

// Where the design's core loss comes from.
CoreLossSource coreLossSource(const WoundDesign& design);

// The stock core's rectangular section in square millimetres, (OD - ID) / 2 * height.
double stockCoreAreaMm2(const CatalogueCore& core);

}  // namespace ballast
